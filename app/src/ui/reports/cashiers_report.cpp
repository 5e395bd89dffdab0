/*
 * Builds a table of sales per employee that folds open into till shifts, and writes the same
 * answer to a spreadsheet. take() keeps the loaded answer in _answer, and bar(), body() and
 * _excel() work from that copy. The visible lines come from _answer together with _open, the set
 * of unfolded employees, so toggle() changes the set and calls retable() without touching the
 * answer. lines() turns both into rows, whose taps lead back to toggle() or on to the orders of
 * one shift.
 */
#include "ui/reports/cashiers_report.h"

#include "async/spawn.h"
#include "i18n/common/strings.h"
#include "i18n/reports/reports_texts.h"
#include "state/common/money.h"
#include "state/reports/analytics_api.h"
#include "ui/common/bound_texts.h"
#include "ui/common/branch_time.h"
#include "ui/common/report_cells.h"
#include "ui/common/report_export.h"
#include "ui/common/value_texts.h"
#include "ui/reports/report_orders.h"
#include "widgets/charts.h"
#include "widgets/table.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// An amount below the goal, compared in tiyn; a missing one is never below.
bool belowGoal(const std::optional<QString>& avg, const std::optional<QString>& goal) {
    if (!avg || !goal)
        return false;
    // Strictly less, so an average equal to the goal is not marked.
    return tiynOf(*avg) < tiynOf(*goal);
}

QString hm(const QDateTime& at) {
    return at.toString(u"HH:mm"_s);
}

QString countLine(const ReportsTexts& t, qint64 orders, const std::optional<QString>& avg) {
    return QString::number(orders) + u' ' + t.ordersWord(orders) + u" \u00B7 "_s +
           t.avgCheckOf(moneyWhole(avg));
}

} // namespace

CashiersReport::CashiersReport(BusinessController& controller, QWidget* parent)
    : LoadedReportOf(
          controller, u"cashiersReport"_s,
          [c = &controller](ReportFilter filter) { return AnalyticsApi::cashiers(*c, std::move(filter)); },
          parent) {
    // Called here because virtual calls made while the base is being constructed would not reach
    // this class's bar(), take() and body().
    redraw();
}

ReportFilterBarParams CashiersReport::bar() {
    ReportFilterBarParams params{.controller = &controller(), .channels = true};
    if (_answer)
        params.onExcel = [this] { _excel(); };
    return params;
}

void CashiersReport::take(const std::optional<CashiersAnswer>& answer) {
    _answer = answer;
}

// Falls back step by step: no shift id gives the off-shift text, a start that cannot be read gives
// the bare column word, and a missing end passes no end time to the shift text.
QString CashiersReport::_shift(const CashierShift& shift, const ReportsTexts& t) {
    if (!shift.shiftId)
        return t.offShift();
    const auto variant = [](const std::optional<QString>& text) {
        return text ? QVariant(*text) : QVariant();
    };
    const std::optional<QDateTime> start = branchTime(variant(shift.startedAt));
    if (!start)
        return t.colShift();
    const std::optional<QDateTime> end = branchTime(variant(shift.endedAt));
    // The day is the start's alone: a shift from 22:00 on 5 March to 02:00 on 6 March is given as
    // 5 March with 22:00 and 02:00.
    return t.shift(dmyDate(start->date()), hm(*start), end ? std::optional<QString>(hm(*end)) : std::nullopt);
}

// Keeps the answer's order, an open employee's shifts following directly. With a null screen the
// rows get no tap actions.
std::vector<ReportRow> CashiersReport::lines(const CashiersAnswer& data, const QSet<QString>& open,
                                             const ReportsTexts& t, const QColor& attention,
                                             CashiersReport* screen) {
    const std::optional<QString>& goal = data.avgCheckTarget;
    std::vector<ReportRow> rows;
    for (const CashierLine& e : data.rows) {
        const QString& userId = e.userId;
        const QString& name = e.name;
        const qint64 orders = e.orders;
        const std::optional<QString>& revenue = e.revenue;
        const std::optional<QString>& avg = e.avgCheck;
        const QList<CashierShift>& shifts = e.shifts;
        // Entries without a shift id are orders taken off shift. They still get a line when the
        // employee is open, but are not counted: three entries, one without an id, read as two
        // shifts.
        const int counted = int(std::count_if(shifts.begin(), shifts.end(),
                                              [](const CashierShift& s) { return s.shiftId.has_value(); }));
        const bool below = belowGoal(avg, goal);
        const bool isOpen = open.contains(userId);
        report::ReportCell nameCell = report::foldCell(name, isOpen, t.shiftsCount(counted));
        ReportRow row{
            .id = u"cashier-"_s + userId,
            .cells = {nameCell, report::numCell(QString::number(orders)),
                      report::numCell(moneyWhole(revenue), std::nullopt, true),
                      report::numCell(moneyWhole(avg),
                                      below ? std::optional<QColor>(attention) : std::nullopt, below),
                      report::numCell(moneyWhole(e.discounts))},
            .title = name,
            .subtitle = countLine(t, orders, avg),
            .value = moneyWhole(revenue)};
        // The id is copied into the action, since a tap comes after this call has returned and the
        // answer may have been replaced by then.
        if (screen)
            row.onTap = [screen, userId] { screen->toggle(userId); };
        rows.push_back(std::move(row));
        if (!isOpen)
            continue;
        for (const CashierShift& s : shifts) {
            const QString label = _shift(s, t);
            const std::optional<QString>& shiftAvg = s.avgCheck;
            const qint64 shiftOrders = s.orders;
            // The id joins employee and shift key, so one shift listed under two employees still
            // gives two different row ids. The empty last cell fills the discounts column, keeping
            // five cells for the five columns of _tableParams().
            ReportRow line{
                .id = u"shift-"_s + userId + u'-' + s.key(),
                .cells = {report::ReportCell{.text = label, .indent = TabroTableCellStyle::kMarkWidth},
                          report::numCell(QString::number(shiftOrders)),
                          report::numCell(moneyWhole(s.revenue)), report::numCell(moneyWhole(shiftAvg)),
                          report::numCell(QString())},
                .title = label,
                .subtitle = countLine(t, shiftOrders, shiftAvg),
                .value = moneyWhole(s.revenue),
                .indent = 16};
            if (screen)
                line.onTap = [screen, userId, name, s] { screen->_shiftOrders(userId, name, s); };
            rows.push_back(std::move(line));
        }
    }
    return rows;
}

void CashiersReport::body(QVBoxLayout* box) {
    // _tableParams() dereferences _answer, so the table may be made only past this check.
    if (!_answer)
        return;
    BoundTexts& texts = boundTexts(this);
    auto* heading = new ReportHeading(QString(), QString());
    texts.bind(heading, [heading, target = _answer->avgCheckTarget](const Strings& s) {
        heading->setTexts(s.reports().cashiersTitle(), s.reports().cashiersNote(moneyWhole(target)));
    });
    box->addWidget(heading);
    _table = wordedTable([this](const Strings& s) { return _tableParams(s.reports()); });
    _table->setObjectName(u"cashiersTable"_s);
    box->addWidget(new TabroPanel({.child = _table, .padding = QMargins(16, 6, 16, 8)}));
}

ReportTableParams CashiersReport::_tableParams(const ReportsTexts& t) {
    return {.columns = {{t.colEmployeeAndShift(), 2.4, false},
                        {t.colOrders(), 0.7, true},
                        {t.colRevenue(), 1, true},
                        {t.colAvgCheck(), 1, true},
                        {t.colDiscounts(), 1, true}},
            .rows = lines(*_answer, _open, t, theme().status(TabroStatus::attention).foreground, this),
            .gap = 10,
            .emptyText = t.noTillOrders()};
}

void CashiersReport::toggle(const QString& userId) {
    // remove() returns false when the id was not in the set, so one call closes an open employee
    // and opens a closed one.
    if (!_open.remove(userId))
        _open.insert(userId);
    retable();
}

void CashiersReport::_shiftOrders(const QString& userId, const QString& name, const CashierShift& shift) {
    const QString label = _shift(shift, Strings::of(this).reports());
    spawn(showReportOrders(this, controller(), filterNow(), name + u": "_s + label,
                           {.filters = FigureFilters().id(u"cashier"_s, userId).id(u"shift"_s, shift.key())}),
          u"cashier shift orders"_s);
}

void CashiersReport::_excel() {
    if (!_answer)
        return;
    const ReportsTexts& t = Strings::of(this).reports();
    QList<QVariantList> rows;
    // A total row per employee, then a row per shift, whatever is unfolded on screen: two
    // employees with 2 and 3 shifts give 7 rows. The five values must stay in the order of the
    // headings passed to exportExcel() below.
    for (const CashierLine& e : _answer->rows) {
        rows.append({e.name, t.totalRow(), QString::number(e.orders), excelNumber(e.revenue),
                     excelNumber(e.avgCheck)});
        for (const CashierShift& s : e.shifts)
            rows.append({e.name, _shift(s, t), QString::number(s.orders), excelNumber(s.revenue),
                         excelNumber(s.avgCheck)});
    }
    spawn(exportExcel(this, controller(), t.cashiersFile(),
                      {t.colEmployee(), t.colShift(), t.colOrders(), t.colRevenue(), t.colAvgCheck()}, rows),
          u"cashiers spreadsheet"_s);
}

#include "moc_cashiers_report.cpp"
