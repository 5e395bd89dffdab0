#include "ui/reports/cashiers_report.h"

#include "async/spawn.h"
#include "i18n/reports.h"
#include "i18n/strings.h"
#include "state/analytics_api.h"
#include "state/money.h"
#include "ui/common/branch_time.h"
#include "ui/common/value_texts.h"
#include "ui/reports/report_cells.h"
#include "ui/reports/report_export.h"
#include "ui/reports/report_orders.h"
#include "widgets/charts.h"
#include "widgets/table.h"

#include <QJsonArray>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

std::optional<QString> amount(const QJsonObject& o, QLatin1StringView key) {
    return report::valueText(o.value(key));
}

// An amount below the goal, compared in tiyn; a missing one is never below.
bool belowGoal(const std::optional<QString>& avg, const std::optional<QString>& goal) {
    if (!avg || !goal)
        return false;
    return tiynOf(*avg) < tiynOf(*goal);
}

QString hm(const QDateTime& at) {
    return at.toString(u"HH:mm"_s);
}

QString shiftKey(const QJsonObject& shift) {
    const QJsonValue id = shift.value("shiftId"_L1);
    return id.isString() ? id.toString() : u"none"_s;
}

QString countLine(const ReportsTexts& t, qint64 orders, const std::optional<QString>& avg) {
    return QString::number(orders) + u' ' + t.ordersWord(orders) + u" \u00B7 "_s +
           t.avgCheckOf(moneyWhole(avg));
}

} // namespace

CashiersReport::CashiersReport(BusinessController& controller, QWidget* parent)
    : LoadedReport(
          controller, u"cashiersReport"_s,
          [c = &controller](ReportFilter filter) { return AnalyticsApi::cashiers(*c, std::move(filter)); },
          parent) {
    redraw();
}

ReportFilterBarParams CashiersReport::bar() {
    ReportFilterBarParams params{.controller = &controller(), .channels = true};
    if (loader()->data())
        params.onExcel = [this] { _excel(); };
    return params;
}

QString CashiersReport::_shift(const QJsonObject& shift, const ReportsTexts& t) {
    if (!shift.value("shiftId"_L1).isString())
        return t.offShift();
    const std::optional<QDateTime> start = branchTime(shift.value("startedAt"_L1).toVariant());
    if (!start)
        return t.colShift();
    const std::optional<QDateTime> end = branchTime(shift.value("endedAt"_L1).toVariant());
    return t.shift(dmyDate(start->date()), hm(*start), end ? std::optional<QString>(hm(*end)) : std::nullopt);
}

std::vector<ReportRow> CashiersReport::lines(const QJsonObject& data, const QSet<QString>& open,
                                             const ReportsTexts& t, const QColor& attention,
                                             CashiersReport* screen) {
    const std::optional<QString> goal = amount(data, "avgCheckTarget"_L1);
    std::vector<ReportRow> rows;
    for (const QJsonObject& e : reportObjects(data.value("rows"_L1))) {
        const QString userId = e.value("userId"_L1).toString();
        const QString name = e.value("name"_L1).toString();
        const qint64 orders = countOf(e.value("orders"_L1));
        const std::optional<QString> revenue = amount(e, "revenue"_L1);
        const std::optional<QString> avg = amount(e, "avgCheck"_L1);
        const QList<QJsonObject> shifts = reportObjects(e.value("shifts"_L1));
        const int counted = int(std::count_if(shifts.begin(), shifts.end(), [](const QJsonObject& s) {
            return s.value("shiftId"_L1).isString();
        }));
        const bool below = belowGoal(avg, goal);
        const bool isOpen = open.contains(userId);
        report::ReportCell nameCell = report::foldCell(name, isOpen, t.shiftsCount(counted));
        ReportRow row{
            .id = u"cashier-"_s + userId,
            .cells = {nameCell, report::numCell(QString::number(orders)),
                      report::numCell(moneyWhole(revenue), std::nullopt, true),
                      report::numCell(moneyWhole(avg),
                                      below ? std::optional<QColor>(attention) : std::nullopt, below),
                      report::numCell(moneyWhole(amount(e, "discounts"_L1)))},
            .title = name,
            .subtitle = countLine(t, orders, avg),
            .value = moneyWhole(revenue)};
        if (screen)
            row.onTap = [screen, userId] { screen->toggle(userId); };
        rows.push_back(std::move(row));
        if (!isOpen)
            continue;
        for (const QJsonObject& s : shifts) {
            const QString label = _shift(s, t);
            const std::optional<QString> shiftAvg = amount(s, "avgCheck"_L1);
            const qint64 shiftOrders = countOf(s.value("orders"_L1));
            ReportRow line{.id = u"shift-"_s + userId + u'-' + shiftKey(s),
                           .cells = {report::ReportCell{.text = label, .indent = TabroTableCellStyle::kMarkWidth},
                                     report::numCell(QString::number(shiftOrders)),
                                     report::numCell(moneyWhole(amount(s, "revenue"_L1))),
                                     report::numCell(moneyWhole(shiftAvg)), report::numCell(QString())},
                           .title = label,
                           .subtitle = countLine(t, shiftOrders, shiftAvg),
                           .value = moneyWhole(amount(s, "revenue"_L1)),
                           .indent = 16};
            if (screen)
                line.onTap = [screen, userId, name, s] { screen->_shiftOrders(userId, name, s); };
            rows.push_back(std::move(line));
        }
    }
    return rows;
}

void CashiersReport::body(QVBoxLayout* box, const QJsonObject& data) {
    const ReportsTexts& t = Strings::of(this).reports();
    box->addWidget(
        new ReportHeading(t.cashiersTitle(), t.cashiersNote(moneyWhole(amount(data, "avgCheckTarget"_L1)))));
    _table = new ReportTable(
        {.columns = {{t.colEmployeeAndShift(), 2.4, false},
                     {t.colOrders(), 0.7, true},
                     {t.colRevenue(), 1, true},
                     {t.colAvgCheck(), 1, true},
                     {t.colDiscounts(), 1, true}},
         .rows = lines(data, _open, t, theme().status(TabroStatus::attention).foreground, this),
         .gap = 10,
         .emptyText = t.noTillOrders()});
    _table->setObjectName(u"cashiersTable"_s);
    box->addWidget(new TabroPanel({.child = _table, .padding = QMargins(16, 6, 16, 8)}));
}

void CashiersReport::toggle(const QString& userId) {
    if (!_open.remove(userId))
        _open.insert(userId);
    if (!_table || !loader()->data())
        return;
    ReportTableParams params = _table->params();
    params.rows = lines(*loader()->data(), _open, Strings::of(this).reports(),
                        theme().status(TabroStatus::attention).foreground, this);
    _table->setParams(std::move(params));
}

void CashiersReport::_shiftOrders(const QString& userId, const QString& name, const QJsonObject& shift) {
    const QString label = _shift(shift, Strings::of(this).reports());
    spawn(showReportOrders(this, controller(), filterNow(), name + u": "_s + label,
                           {.filters = QJsonObject{{"cashier", userId}, {"shift", shiftKey(shift)}}}),
          u"cashier shift orders"_s);
}

void CashiersReport::_excel() {
    if (!loader()->data())
        return;
    const ReportsTexts& t = Strings::of(this).reports();
    QList<QVariantList> rows;
    for (const QJsonObject& e : reportObjects(loader()->data()->value("rows"_L1))) {
        const QString name = e.value("name"_L1).toString();
        rows.append({name, t.totalRow(), QString::number(countOf(e.value("orders"_L1))),
                     excelNumber(e.value("revenue"_L1)), excelNumber(e.value("avgCheck"_L1))});
        for (const QJsonObject& s : reportObjects(e.value("shifts"_L1)))
            rows.append({name, _shift(s, t), QString::number(countOf(s.value("orders"_L1))),
                         excelNumber(s.value("revenue"_L1)), excelNumber(s.value("avgCheck"_L1))});
    }
    spawn(exportExcel(this, controller(), t.cashiersFile(),
                      {t.colEmployee(), t.colShift(), t.colOrders(), t.colRevenue(), t.colAvgCheck()}, rows),
          u"cashiers spreadsheet"_s);
}
