/*
 * Turns sales figures into the columns and rows of a breakdown by dish, by profit or by station.
 * The columns and the row builders are tied by position alone: a cell stands under whatever
 * heading has the same index, so a change on one side needs the same change on the other. Beside
 * its cells a row carries a title, a subtitle joined from parts and a value. The texts, inputs and
 * state are references read afresh at each call, so they must outlive the maker, and columns and
 * rows belong together only when made under the same state.
 */
#include "ui/reports/sales_row_maker.h"

#include "format/display_forms.h"
#include "i18n/common/strings.h"
#include "ui/common/report_cells.h"
#include "ui/common/value_texts.h"
#include "ui/reports/sales_breakdown_forms.h"
#include "widgets/table.h"

using namespace Qt::StringLiterals;
using namespace sales_forms;

SalesRowMaker::SalesRowMaker(const ReportsTexts& texts, const SalesBreakdownInputs& inputs,
                             const SalesBreakdownState& state, SalesRowTaps taps)
    : _t(texts), _in(inputs), _s(state), _taps(std::move(taps)) {}

// Station mode is tested first, then the profit view, and everything else falls through to the
// dish table. The station and profit tables have nine columns; the dish table has ten, or eleven
// when noRevenue() holds. The number in an entry is its relative width, the flag marks a numeric
// column.
std::vector<ReportColumn> SalesRowMaker::columns() const {
    const ReportsTexts& t = _t;
    if (_in.mode == u"station")
        return {{t.salesWorkshop(), 1.8, false},  {t.salesColDishes(), 0.6, true},
                {t.salesColPieces(), 0.9, true},  {t.salesColSum(), 1.1, true},
                {t.colDiscounts(), 1.0, true},    {t.salesColRefundCount(), 0.8, true},
                {t.salesColRefunds(), 1.1, true}, {t.salesColNet(), 1.1, true},
                {t.colShare(), 0.7, true}};
    if (profit())
        return {{t.colDish(), 1.9, false},
                {t.salesColSold(), 0.8, true},
                {t.salesColGrossPrice(), 1.0, true},
                {t.salesColAvgPrice(), 1.0, true},
                {t.salesColNet(), 1.1, true},
                {t.colCost(), 1.1, true},
                {t.salesColProfit(), 1.1, true},
                {t.salesColMarkup(), 0.8, true},
                {t.colShare(), 0.7, true}};
    std::vector<ReportColumn> columns{{t.colDish(), 1.9, false},        {t.salesWorkshop(), 1.1, false},
                                      {t.salesColSold(), 0.8, true},    {t.salesColSum(), 1.1, true},
                                      {t.colDiscounts(), 1.0, true},    {t.salesColRefundCount(), 0.8, true},
                                      {t.salesColRefunds(), 1.1, true}, {t.salesColCancelled(), 0.8, true}};
    // The column goes between cancelled and net, the same place where dishRow pushes its cell
    // under the same test. If only one of the two changed, net and the average price would stand
    // one column off.
    if (noRevenue())
        columns.push_back({t.colNoRevenue(), 1.1, true});
    columns.push_back({t.salesColNet(), 1.1, true});
    columns.push_back({t.salesColAvgPrice(), 1.0, true});
    return columns;
}

// Only GIFT and MODIFIER get their own wording; a row of another kind, or of an empty one, shows
// its plain name.
QString SalesRowMaker::rowName(const SalesRow& row) const {
    const QString kind = row.kind;
    const QString name = row.name;
    if (kind == u"GIFT")
        return _t.salesGiftRow(name);
    if (kind == u"MODIFIER")
        return _t.salesModifierRow(name);
    return name;
}

// The missing key decides, not an empty name: whatever name such a row carries is ignored.
QString SalesRowMaker::stationName(const SalesRow& row) const {
    if (!row.key)
        return _t.salesNoWorkshop();
    return row.name;
}

// A dish sold at two stations reads like "Bar, Grill"; an empty list gives the same words as a row
// without a station.
QString SalesRowMaker::stationsOf(const SalesRow& row) const {
    return row.stations.isEmpty() ? _t.salesNoWorkshop() : row.stations.join(u", "_s);
}

// An empty result means that the subtitle gets no such part. An amount needs the NO_REVENUE
// document type in the state and must differ from the text "0.00". The comparison is one of text,
// not of numbers: "0.00" gives nothing, "150.00" gives a part.
std::optional<QString> SalesRowMaker::noRevenueOf(const SalesRow& row) const {
    const std::optional<QString>& amount = row.noRevenue;
    if (!noRevenue() || !amount || *amount == u"0.00")
        return std::nullopt;
    return _t.salesNoRevenueOf(money(amount));
}

namespace {
// The shared parts of the detail lines: discounts and refunds.
void moneyParts(const ReportsTexts& t, const SalesRow& row, QStringList& parts) {
    const std::optional<QString>& discounts = row.discounts;
    if (discounts && *discounts != u"0.00")
        parts.append(t.salesDiscountsOf(money(discounts)));
    // The count decides here, not the amount: a missing count is taken as 0 and adds nothing,
    // while a count of 2 adds the part whatever the refund sum is.
    const qint64 refunds = row.refundCount.value_or(0);
    if (refunds > 0)
        parts.append(t.salesRefundsOf(int(refunds), moneyOf(row.refunds)));
}
report::ReportCell moneyCell(const std::optional<QString>& value, bool strong) {
    return report::numCell(moneyOf(value), std::nullopt, strong);
}
report::ReportCell countCell(const std::optional<qint64>& value, bool strong) {
    return report::numCell(groupedOf(value), std::nullopt, strong);
}
} // namespace

// Serves a dish of the whole table, the total line, and nestedDish, which reworks the result. The
// total drops the category, the station names and the tap. A given station drops the station names
// too, as the row then belongs to that one station.
ReportRow SalesRowMaker::dishRow(const SalesRow& row, const std::optional<QString>& station, bool total,
                                 int indent) const {
    const ReportsTexts& t = _t;
    const QString title = total ? t.salesTotalRow() : rowName(row);
    QStringList parts;
    const QString category = row.categoryName;
    if (!total && !category.isEmpty())
        parts.append(category);
    if (!total && !station)
        parts.append(stationsOf(row));
    parts.append(t.pcs(groupedOf(row.quantity)));
    moneyParts(t, row, parts);
    const qint64 cancelled = row.cancelled.value_or(0);
    if (cancelled > 0)
        parts.append(t.salesCancelledOf(grouped(cancelled)));
    if (const auto noRevenue = noRevenueOf(row))
        parts.append(*noRevenue);
    std::vector<report::ReportCell> cells;
    report::ReportCell name =
        total ? report::numCell(title, std::nullopt, true) : report::nameCell(title, noneIfEmpty(category));
    cells.push_back(name);
    cells.push_back(report::numCell(total || station ? QString() : stationsOf(row)));
    cells.push_back(countCell(row.quantity, total));
    cells.push_back(moneyCell(row.gross, total));
    cells.push_back(moneyCell(row.discounts, total));
    cells.push_back(countCell(row.refundCount, total));
    cells.push_back(moneyCell(row.refunds, total));
    cells.push_back(countCell(row.cancelled, total));
    if (noRevenue())
        cells.push_back(moneyCell(row.noRevenue, total));
    // Net is strong on every row, the other figures only on the total.
    cells.push_back(moneyCell(row.net, true));
    cells.push_back(moneyCell(row.averagePrice, total));
    // With station "S" and row id "7" the id is "dish-S-7", without a station it is "dish--7". The
    // station in it keeps the rows of one dish apart when it is listed under two stations.
    ReportRow out{.id = total ? u"total"_s : u"dish-"_s + station.value_or(QString()) + u"-"_s + rowId(row),
                  .cells = std::move(cells),
                  .title = title,
                  .subtitle = joinParts(parts),
                  .value = moneyOf(row.net),
                  .highlighted = total,
                  .indent = indent};
    // The tap holds copies of the callback, title, row and station, not the maker: the references
    // passed in may be gone by the time someone taps.
    if (!total)
        out.onTap = [lines = _taps.lines, title, row, station] { lines(title, row, station); };
    return out;
}

ReportRow SalesRowMaker::profitRow(const SalesRow& row, bool total) const {
    const ReportsTexts& t = _t;
    const QString title = total ? t.salesTotalRow() : rowName(row);
    const QString category = row.categoryName;
    QStringList parts;
    if (!total && !category.isEmpty())
        parts.append(category);
    parts.append(t.pcs(groupedOf(row.quantity)));
    parts.append(t.costOf(moneyOf(row.cost)));
    parts.append(t.salesProfitOf(moneyOf(row.grossProfit)));
    // A row without a markup gets no markup part, but its cell below is still pushed, so the nine
    // cells keep their places.
    if (row.markup)
        parts.append(t.salesMarkupOf(percentOf(row.markup, &t)));
    if (const auto noRevenue = noRevenueOf(row))
        parts.append(*noRevenue);
    // Here the gross profit is the figure that is strong on every row. The total's share is a
    // fixed text, and its own share field is not read.
    std::vector<report::ReportCell> cells{
        total ? report::numCell(title, std::nullopt, true) : report::nameCell(title, noneIfEmpty(category)),
        countCell(row.quantity, total),
        moneyCell(row.averageGrossPrice, total),
        moneyCell(row.averagePrice, total),
        moneyCell(row.net, total),
        moneyCell(row.cost, total),
        moneyCell(row.grossProfit, true),
        report::numCell(percentOf(row.markup, &t), std::nullopt, total),
        report::numCell(total ? u"100 %"_s : percentOf(row.share, &t), std::nullopt, total)};
    ReportRow out{.id = total ? u"total"_s : u"profit-"_s + rowId(row),
                  .cells = std::move(cells),
                  .title = title,
                  .subtitle = joinParts(parts),
                  .value = moneyOf(row.net),
                  .highlighted = total};
    if (!total)
        out.onTap = [lines = _taps.lines, title, row] { lines(title, row, std::nullopt); };
    return out;
}

ReportRow SalesRowMaker::stationRow(const SalesRow& row, bool total) const {
    const ReportsTexts& t = _t;
    // One key does three jobs: it looks up the open state in expanded, ends the row's id, and goes
    // back through toggleStation. The three must keep the same form, or a tap would open a station
    // that the row does not find again.
    const QString key = stationKey(row);
    const QString title = total ? t.salesTotalRow() : stationName(row);
    const bool inactive = row.inactive;
    QStringList parts;
    if (inactive)
        parts.append(t.salesWorkshopOff());
    parts.append(t.salesDishes(groupedOf(row.dishes)));
    parts.append(t.pcs(groupedOf(row.quantity)));
    moneyParts(t, row, parts);
    if (!total && row.share)
        parts.append(t.shareOfPct(percentOf(row.share, &t)));
    if (const auto noRevenue = noRevenueOf(row))
        parts.append(*noRevenue);
    report::ReportCell name = report::numCell(title, std::nullopt, true);
    if (!total) {
        // The arrow shows whether the station is open.
        name = report::foldCell(title, _s.expanded.contains(key),
                                inactive ? std::optional<QString>(t.salesWorkshopOff()) : std::nullopt);
    }
    std::vector<report::ReportCell> cells{
        name,
        countCell(row.dishes, total),
        countCell(row.quantity, total),
        moneyCell(row.gross, total),
        moneyCell(row.discounts, total),
        countCell(row.refundCount, total),
        moneyCell(row.refunds, total),
        moneyCell(row.net, true),
        report::numCell(total ? u"100 %"_s : percentOf(row.share, &t), std::nullopt, total)};
    ReportRow out{.id = total ? u"total"_s : u"station-"_s + key,
                  .cells = std::move(cells),
                  .title = title,
                  .subtitle = joinParts(parts),
                  .value = moneyOf(row.net),
                  .highlighted = total};
    if (!total)
        out.onTap = [toggle = _taps.toggleStation, key] { toggle(key); };
    return out;
}

// Keeps the id, title, subtitle, value and tap from dishRow but replaces its cells, because those
// follow the dish table while this row stands among the nine station columns. The second cell, a
// count of dishes in a station's row, stays empty for a single dish.
ReportRow SalesRowMaker::nestedDish(const SalesRow& row, const QString& station) const {
    ReportRow out = dishRow(row, station, false, 24);
    const QString category = row.categoryName;
    report::ReportCell name = report::nameCell(out.title, noneIfEmpty(category));
    // The name under the station's name, past its fold icon.
    name.indent = TabroTableCellStyle::kMarkWidth;
    out.cells = {name,
                 report::numCell(QString()),
                 countCell(row.quantity, false),
                 moneyCell(row.gross, false),
                 moneyCell(row.discounts, false),
                 countCell(row.refundCount, false),
                 moneyCell(row.refunds, false),
                 moneyCell(row.net, false),
                 report::numCell(percentOf(row.share, &_t))};
    out.highlighted = false;
    out.indent = 24;
    return out;
}

std::vector<ReportRow> SalesRowMaker::pnlRows() const {
    if (!_s.answer || !_s.answer->hasDelivery)
        return {};
    const ReportsTexts& t = _t;
    const int width = int(columns().size());
    auto make = [&](const QString& id, const QString& title, const QString& note,
                    const std::optional<QString>& amount, bool strong) {
        std::vector<report::ReportCell> cells{report::nameCell(title, note)};
        // The blanks push the amount to the last column but one. With nine station columns that is
        // the name, six blanks for i = 1 to 6, the amount under net at index 7 and a blank under
        // the share. With ten dish columns it lands at index 8, which is net again.
        for (int i = 1; i < width - 2; ++i)
            cells.push_back(report::numCell(QString()));
        cells.push_back(moneyCell(amount, true));
        cells.push_back(report::numCell(QString()));
        return ReportRow{.id = id,
                         .cells = std::move(cells),
                         .title = title,
                         .subtitle = note,
                         .value = moneyOf(amount),
                         .highlighted = strong};
    };
    return {make(u"delivery"_s, t.salesDeliveryRow(), t.salesDeliveryNote(), _s.answer->delivery, false),
            make(u"revenue"_s, t.salesRevenueRow(), t.salesRevenueNote(), _s.answer->revenue, true)};
}
