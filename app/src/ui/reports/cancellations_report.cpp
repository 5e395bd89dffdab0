#include "ui/reports/cancellations_report.h"

#include "async/spawn.h"
#include "i18n/reports.h"
#include "i18n/strings.h"
#include "state/receipts_control_api.h"
#include "ui/common/branch_clock.h"
#include "ui/common/branch_time.h"
#include "ui/common/guard.h"
#include "ui/common/value_texts.h"
#include "ui/orders/order_card_dialog.h"
#include "ui/reports/report_cells.h"
#include "ui/reports/report_export.h"
#include "widgets/charts.h"
#include "widgets/controls.h"

#include <QHash>
#include <QJsonArray>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

std::optional<QString> textOf(const QJsonObject& o, QLatin1StringView key) {
    return report::valueText(o.value(key));
}

std::optional<QString> keyOf(const QJsonObject& o, QLatin1StringView key) {
    const QJsonValue v = o.value(key);
    if (v.isString() && !v.toString().isEmpty())
        return v.toString();
    return std::nullopt;
}

std::optional<bool> writeOffOf(const QJsonObject& row) {
    const QJsonValue v = row.value("writeOff"_L1);
    return v.isBool() ? std::optional<bool>(v.toBool()) : std::nullopt;
}

ControlPeriod periodOf(const ReportFilter& f) {
    return ControlPeriod{
        .from = f.from, .to = f.to, .cityId = f.scope.cityId, .restaurantId = f.scope.restaurantId};
}

QString countWords(const ReportsTexts& t, qint64 count) {
    return QString::number(count) + u' ' + t.ordersWord(count);
}

// The count as the server sent it, for the heading's own rule.
QString sentCount(const QJsonValue& v) {
    return report::valueText(v).value_or(u"0"_s);
}

} // namespace

CancellationsReport::CancellationsReport(BusinessController& controller, QWidget* parent)
    : LoadedReport(
          controller, u"cancellationsReport"_s,
          [c = &controller](ReportFilter filter) {
              return ReceiptsControlApi::cancelReport(*c, periodOf(filter));
          },
          parent) {
    redraw();
}

ReportFilterBarParams CancellationsReport::bar() {
    ReportFilterBarParams params{
        .controller = &controller(), .channels = false, .note = Strings::of(this).reports().cancelsNote()};
    if (loader()->data())
        params.onExcel = [this] { _excel(); };
    return params;
}

QString CancellationsReport::_kind(const QJsonObject& row, const ReportsTexts& t) {
    return t.cancelKind(writeOffOf(row));
}

std::vector<ReportRow> CancellationsReport::lines(const QJsonObject& data, const ReportsTexts& t,
                                                  const QColor& problem, const QColor& muted,
                                                  CancellationsReport* screen) {
    std::vector<ReportRow> rows;
    QHash<QString, int> seen;
    for (const QJsonValue& value : data.value("rows"_L1).toArray()) {
        const QJsonObject r = value.toObject();
        QString id =
            u"cancel-"_s + keyOf(r, "reasonId"_L1).value_or(keyOf(r, "reasonCode"_L1).value_or(u"none"_s));
        // Keys stay distinct, so that two reasons without id and code keep their own rows.
        const int n = ++seen[id];
        if (n > 1)
            id += u'-' + QString::number(n);
        const QString name = r.value("name"_L1).toString();
        const qint64 orders = countOf(r.value("orders"_L1));
        const QString kind = _kind(r, t);
        const QString sum = moneyWhole(textOf(r, "amount"_L1));
        ReportRow row{.id = id,
                      .cells = {report::nameCell(name),
                                report::numCell(kind, writeOffOf(r).value_or(false) ? problem : muted),
                                report::numCell(QString::number(orders)),
                                report::numCell(sum, std::nullopt, true)},
                      .title = name,
                      .subtitle = countWords(t, orders) + u" \u00B7 "_s + kind,
                      .value = sum};
        if (screen)
            row.onTap = [screen, r] { screen->_orders(r); };
        rows.push_back(std::move(row));
    }
    return rows;
}

void CancellationsReport::body(QVBoxLayout* box, const QJsonObject& data) {
    const ReportsTexts& t = Strings::of(this).reports();
    box->addWidget(
        new ReportHeading(t.cancelsTitle(), t.cancelsTotal(sentCount(data.value("orders"_L1)),
                                                           moneyWhole(textOf(data, "amount"_L1)))));
    _table = new ReportTable({.columns = {{t.colReason(), 2.4, false},
                                          {t.colProducts(), 1.4, false},
                                          {t.colOrders(), 0.7, true},
                                          {t.colSum(), 1, true}},
                              .rows = lines(data, t, theme().status(TabroStatus::problem).foreground,
                                            theme().neutrals.muted, this),
                              .gap = 10,
                              .emptyText = t.noCancels()});
    _table->setObjectName(u"cancellationsTable"_s);
    box->addWidget(new TabroPanel({.child = _table, .padding = QMargins(16, 6, 16, 8)}));
}

void CancellationsReport::_orders(const QJsonObject& row) {
    const CancelOrdersQuery query{.period = periodOf(filterNow()),
                                  .reasonCode = keyOf(row, "reasonCode"_L1),
                                  .reasonId = keyOf(row, "reasonId"_L1)};
    calls().run(u"orders"_s, [this, query, row](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        auto ordersCall =
            guard(this, [c, query] { return ReceiptsControlApi::cancelReportOrders(*c, query); });
        const std::optional<QList<QJsonObject>> orders = co_await ticket.step(ordersCall);
        if (!orders)
            co_return;
        const ReportsTexts& t = Strings::of(this).reports();
        const QString title = row.value("name"_L1).toString();
        const QString subtitle = countWords(t, orders->size()) + u" \u00B7 "_s + _kind(row, t);
        const QList<QJsonObject> list = *orders;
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
    if (!loader()->data())
        return;
    const ReportsTexts& t = Strings::of(this).reports();
    QList<QVariantList> rows;
    for (const QJsonValue& value : loader()->data()->value("rows"_L1).toArray()) {
        const QJsonObject r = value.toObject();
        rows.append({r.value("name"_L1).toString(), _kind(r, t), excelNumber(r.value("orders"_L1)),
                     excelNumber(r.value("amount"_L1))});
    }
    spawn(exportExcel(this, controller(), t.cancelsTitle(),
                      {t.colReason(), t.colProducts(), t.colOrders(), t.colSum()}, rows),
          u"cancellations spreadsheet"_s);
}

std::vector<ReportRow> CancelOrdersList::lines(const QList<QJsonObject>& orders, const ReportsTexts& t) {
    std::vector<ReportRow> rows;
    rows.reserve(size_t(orders.size()));
    // One clock for the whole list: a dialog may hold thousands of orders.
    BranchWallClock wall{chosenBranchClock()};
    for (const QJsonObject& o : orders) {
        const std::optional<BranchWallClock::Wall> at = wall.of(o.value("cancelledAt"_L1));
        QStringList second{at ? dmyDate(at->date) + u", "_s + at->time.toString(u"HH:mm"_s) : QString()};
        if (const std::optional<QString> by = keyOf(o, "cancelledBy"_L1))
            second << *by;
        second << o.value("reason"_L1).toString();
        rows.push_back({.id = u"cancelOrder-"_s + o.value("orderId"_L1).toString(),
                        .title = t.numberOf(textOf(o, "number"_L1).value_or(QString())) + u" \u00B7 "_s +
                                 o.value("restaurantName"_L1).toString() + u" \u00B7 "_s +
                                 moneyWhole(textOf(o, "total"_L1)),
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
            _open(this, _rows[i].id.mid(prefix));
        };
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    _list = new ReportRowList(_rows, true, this);
    column->addWidget(_list);
}
