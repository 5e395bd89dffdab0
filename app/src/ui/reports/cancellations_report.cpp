/*
 * Shows cancelled orders grouped by reason, with a total above the table, and opens the orders
 * behind a reason when its row is tapped. The constructor supplies the request, take() keeps its
 * answer, and the heading, the table and the spreadsheet are all made from that kept answer.
 * Without an answer the page body stays empty and no export is offered. A tapped row sends a
 * second request for its reason over the current filter, and the result is listed in a dialog
 * where a tap on an order opens its card.
 */
#include "ui/reports/cancellations_report.h"

#include "async/spawn.h"
#include "i18n/common/strings.h"
#include "i18n/reports/reports_texts.h"
#include "state/control/receipts_control_api.h"
#include "ui/common/bound_texts.h"
#include "ui/common/branch_clock.h"
#include "ui/common/branch_time.h"
#include "ui/common/guard.h"
#include "ui/common/report_cells.h"
#include "ui/common/report_export.h"
#include "ui/common/value_texts.h"
#include "ui/orders/order_card_dialog.h"
#include "widgets/charts.h"
#include "widgets/controls.h"

#include <QHash>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Both the report and the orders behind a row go through this conversion, so the two requests read
// dates, city and restaurant from a filter in the same way.
ControlPeriod periodOf(const ReportFilter& f) {
    return ControlPeriod{
        .from = f.from, .to = f.to, .cityId = f.scope.cityId, .restaurantId = f.scope.restaurantId};
}

QString countWords(const ReportsTexts& t, qint64 count) {
    return QString::number(count) + u' ' + t.ordersWord(count);
}

} // namespace

CancellationsReport::CancellationsReport(BusinessController& controller, QWidget* parent)
    : LoadedReportOf(
          controller, u"cancellationsReport"_s,
          [c = &controller](ReportFilter filter) {
              return ReceiptsControlApi::cancelReport(*c, periodOf(filter));
          },
          parent) {
    // Called from this constructor's body because virtual calls reach this class's overrides only
    // here; from a base constructor they would not.
    redraw();
}

ReportFilterBarParams CancellationsReport::bar() {
    // The channel choice is off, in line with periodOf(), which passes no channel to the server.
    ReportFilterBarParams params{.controller = &controller(), .channels = false};
    if (_answer)
        params.onExcel = [this] { _excel(); };
    return params;
}

std::optional<QString> CancellationsReport::note(const Strings& s) const {
    return s.reports().cancelsNote();
}

// An empty answer replaces the earlier one too, so old figures are not kept for the page or the
// export.
void CancellationsReport::take(const std::optional<CancelReport>& answer) {
    _answer = answer;
}

// Passes the flag on as an optional, so the wording can tell a missing flag from false. The cell
// colour in lines() cannot: there a missing flag counts as false and is muted.
QString CancellationsReport::_kind(const CancelReason& row, const ReportsTexts& t) {
    return t.cancelKind(row.writeOff);
}

// Without a screen the rows carry the same texts but no tap handler.
std::vector<ReportRow> CancellationsReport::lines(const CancelReport& data, const ReportsTexts& t,
                                                  const QColor& problem, const QColor& muted,
                                                  CancellationsReport* screen) {
    std::vector<ReportRow> rows;
    QHash<QString, int> seen;
    for (const CancelReason& r : data.rows) {
        // The reason's id wins over its code, and "none" stands in when both are missing.
        QString id = u"cancel-"_s + r.reasonId.value_or(r.reasonCode.value_or(u"none"_s));
        // Keys stay distinct, so that two reasons without id and code keep their own rows.
        const int n = ++seen[id];
        // The first row keeps the plain key and repeats get their number: two reasons without id
        // and code become "cancel-none" and "cancel-none-2".
        if (n > 1)
            id += u'-' + QString::number(n);
        const QString& name = r.name;
        const qint64 orders = r.orders.value_or(0);
        const QString kind = _kind(r, t);
        const QString sum = moneyWhole(r.amount);
        // The cells must follow the column order set in _tableParams(): reason, kind, orders, sum.
        // The title, subtitle and value repeat the same data as text.
        ReportRow row{.id = id,
                      .cells = {report::nameCell(name),
                                report::numCell(kind, r.writeOff.value_or(false) ? problem : muted),
                                report::numCell(QString::number(orders)),
                                report::numCell(sum, std::nullopt, true)},
                      .title = name,
                      .subtitle = countWords(t, orders) + u" \u00B7 "_s + kind,
                      .value = sum};
        // The reason is captured by copy, because the loop reference points into an answer that
        // the next load may replace.
        if (screen)
            row.onTap = [screen, r] { screen->_orders(r); };
        rows.push_back(std::move(row));
    }
    return rows;
}

void CancellationsReport::body(QVBoxLayout* box) {
    if (!_answer)
        return;
    BoundTexts& texts = boundTexts(this);
    // The count as the server sent it, for the heading's own rule.
    auto* heading = new ReportHeading(QString(), QString());
    // The binding holds its own copies of the count and amount, so filling in the words again does
    // not depend on _answer.
    texts.bind(heading, [heading, orders = _answer->orders.value_or(u"0"_s),
                         amount = _answer->amount](const Strings& s) {
        heading->setTexts(s.reports().cancelsTitle(), s.reports().cancelsTotal(orders, moneyWhole(amount)));
    });
    box->addWidget(heading);
    _table = wordedTable([this](const Strings& s) { return _tableParams(s.reports()); });
    _table->setObjectName(u"cancellationsTable"_s);
    box->addWidget(new TabroPanel({.child = _table, .padding = QMargins(16, 6, 16, 8)}));
}

// Reads _answer without a check, so an answer must be present; body() returns early when there is
// none.
ReportTableParams CancellationsReport::_tableParams(const ReportsTexts& t) {
    return {.columns = {{t.colReason(), 2.4, false},
                        {t.colProducts(), 1.4, false},
                        {t.colOrders(), 0.7, true},
                        {t.colSum(), 1, true}},
            .rows = lines(*_answer, t, theme().status(TabroStatus::problem).foreground, theme().neutrals.muted, this),
            .gap = 10,
            .emptyText = t.noCancels()};
}

// The period comes from the filter at the moment of the tap. The query and the row are copied into
// the task, since the caller's reference may be gone by the time the server answers.
void CancellationsReport::_orders(const CancelReason& row) {
    const CancelOrdersQuery query{
        .period = periodOf(filterNow()), .reasonCode = row.reasonCode, .reasonId = row.reasonId};
    calls().run(u"orders"_s, [this, query, row](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        auto ordersCall =
            guard(this, [c, query] { return ReceiptsControlApi::cancelReportOrders(*c, query); });
        // No value ends the task without a dialog, while an empty list still opens one with the
        // empty-period text.
        const std::optional<QList<CancelledOrder>> orders = co_await ticket.step(ordersCall);
        if (!orders)
            co_return;
        // The texts are fetched after the wait, so the dialog uses the language in force when it
        // opens.
        const ReportsTexts& t = Strings::of(this).reports();
        const QString title = row.name;
        // The count is the length of the list just received, not the row's own figure, so it
        // agrees with what the dialog shows.
        const QString subtitle = countWords(t, orders->size()) + u" \u00B7 "_s + _kind(row, t);
        const QList<CancelledOrder> list = *orders;
        showTabroDialog(
            this,
            [c, list, title, subtitle](TabroRoute* route) -> QWidget* {
                auto* content = new QWidget;
                auto* column = new QVBoxLayout(content);
                column->setContentsMargins(24, 4, 24, 20);
                if (list.isEmpty()) {
                    QLabel* empty = tabroMakeLabel(content, Strings::of(content).reports().emptyPeriod());
                    empty->setObjectName(u"cancelOrdersEmpty"_s);
                    column->addWidget(empty, 0, Qt::AlignLeft);
                } else {
                    column->addWidget(new CancelOrdersList(
                        CancelOrdersList::lines(list, Strings::of(content).reports()),
                        [c](QWidget* over, const QString& id) {
                            spawn(openOrderCard(over, *c, id), u"cancelled order card"_s);
                        }));
                }
                auto* frame = new TabroDialogFrame({.title = title,
                                                    .subtitle = subtitle,
                                                    .titleSize = 24,
                                                    .content = content,
                                                    .onClose = [route] { route->pop(QVariant()); }});
                frame->setObjectName(u"cancelOrders"_s);
                return frame;
            },
            720);
    });
}

void CancellationsReport::_excel() {
    if (!_answer)
        return;
    const ReportsTexts& t = Strings::of(this).reports();
    QList<QVariantList> rows;
    // The values follow the header order below. A missing order count is handed on as missing,
    // whereas the table shows it as 0.
    for (const CancelReason& r : _answer->rows)
        rows.append({r.name, _kind(r, t),
                     excelNumber(r.orders ? std::optional(QString::number(*r.orders)) : std::nullopt),
                     excelNumber(r.amount)});
    spawn(exportExcel(this, controller(), t.cancelsTitle(),
                      {t.colReason(), t.colProducts(), t.colOrders(), t.colSum()}, rows),
          u"cancellations spreadsheet"_s);
}

std::vector<ReportRow> CancelOrdersList::lines(const QList<CancelledOrder>& orders, const ReportsTexts& t) {
    std::vector<ReportRow> rows;
    rows.reserve(size_t(orders.size()));
    // One clock for the whole list: a dialog may hold thousands of orders.
    BranchWallClock wall{chosenBranchClock()};
    for (const CancelledOrder& o : orders) {
        const std::optional<BranchWallClock::Wall> at = wall.of(o.cancelledAt);
        QStringList second{at ? dmyDate(at->date) + u", "_s + at->time.toString(u"HH:mm"_s) : QString()};
        if (o.cancelledBy)
            second << *o.cancelledBy;
        second << o.reason;
        // The constructor's tap handler cuts this prefix off to recover the order id, so the two
        // literals must stay equal.
        rows.push_back({.id = u"cancelOrder-"_s + o.orderId,
                        .title = t.numberOf(o.number.value_or(QString())) + u" \u00B7 "_s + o.restaurantName +
                                 u" \u00B7 "_s + moneyWhole(o.total),
                        .subtitle = second.join(u" \u00B7 "_s)});
    }
    return rows;
}

CancelOrdersList::CancelOrdersList(std::vector<ReportRow> rows,
                                   std::function<void(QWidget*, const QString&)> open, QWidget* parent)
    : TabroControl(parent), _rows(std::move(rows)), _open(std::move(open)) {
    setObjectName(u"cancelOrdersList"_s);
    // Small taps, kept inside each function object: a list may hold thousands.
    for (size_t i = 0; i < _rows.size(); ++i)
        _rows[i].onTap = [this, i] {
            static const qsizetype prefix = u"cancelOrder-"_s.size();
            // The prefix is 12 characters long, so "cancelOrder-57" opens order "57".
            _open(this, _rows[i].id.mid(prefix));
        };
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // Created after the loop, so that the rows handed over already have their tap handlers.
    _list = new ReportRowList(_rows, true, this);
    column->addWidget(_list);
}

#include "moc_cancellations_report.cpp"
