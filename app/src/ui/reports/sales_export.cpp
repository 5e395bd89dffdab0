/*
 * Turns sales rows and the breakdown's current state into one pivot table: title, header, body
 * rows and a list of filter labels with their values. Mode and view choose one of three line
 * layouts, and the total passes through the same layout as the rows above it. The header comes
 * from the row maker while the cells are placed here by position, so a column changed on one side
 * must be changed on the other. Numbers travel as raw texts tagged with a measure, not as
 * formatted words.
 */
#include "ui/reports/sales_export.h"

#include "format/display_forms.h"
#include "i18n/common/strings.h"
#include "ui/reports/sales_breakdown_forms.h"
#include "ui/reports/sales_filter_words.h"
#include "ui/reports/sales_row_maker.h"

using namespace Qt::StringLiterals;
using namespace sales_forms;

namespace {

// Works for decimal texts and for counts, since valueOf has an overload for each: a count of 12
// becomes "12", a money text passes unchanged. A missing value stays missing and does not turn
// into 0.
template <typename T> PivotNumber num(const QString& measure, const std::optional<T>& value) {
    return PivotNumber{.measure = measure, .value = valueOf(value)};
}
QVariant cell(const PivotNumber& n) {
    return QVariant::fromValue(n);
}

} // namespace

SalesExport::SalesExport(const ReportsTexts& texts, const SalesBreakdownInputs& inputs,
                         const SalesBreakdownState& state)
    : _t(texts), _in(inputs), _s(state) {}

// Keeps the order of the rows it is given; the total, delivery and revenue come from the answer in
// the state.
PivotTable SalesExport::table(const QList<SalesRow>& rows) const {
    const ReportsTexts& t = _t;
    const SalesRowMaker maker(_t, _in, _s, {});
    const SalesFilterWords words(_t, _s);
    PivotTable table;
    table.title = t.salesExcelTitle(_in.mode);
    for (const ReportColumn& column : maker.columns())
        table.header.append(column.label);
    const bool station = _in.mode == u"station";
    // The extra last column names the dish on the rows nested under a station.
    if (station)
        table.header.append(t.colDish());
    // Net sits at index 7 here, which the delivery and revenue rows below rely on.
    auto stationLine = [&](const QString& name, const SalesRow& r) {
        return QVariantList{name,
                            cell(num(u"count"_s, r.dishes)),
                            cell(num(u"count"_s, r.quantity)),
                            cell(num(u"money"_s, r.gross)),
                            cell(num(u"money"_s, r.discounts)),
                            cell(num(u"count"_s, r.refundCount)),
                            cell(num(u"money"_s, r.refunds)),
                            cell(num(u"money"_s, r.net)),
                            cell(num(u"pct"_s, r.share))};
    };
    auto profitLine = [&](const QString& name, const SalesRow& r) {
        return QVariantList{name,
                            cell(num(u"count"_s, r.quantity)),
                            cell(num(u"money"_s, r.averageGrossPrice)),
                            cell(num(u"money"_s, r.averagePrice)),
                            cell(num(u"money"_s, r.net)),
                            cell(num(u"money"_s, r.cost)),
                            cell(num(u"money"_s, r.grossProfit)),
                            cell(num(u"pct"_s, r.markup)),
                            cell(num(u"pct"_s, r.share))};
    };
    auto salesLine = [&](const QString& name, const SalesRow& r) {
        QVariantList line{name,
                          maker.stationsOf(r),
                          cell(num(u"count"_s, r.quantity)),
                          cell(num(u"money"_s, r.gross)),
                          cell(num(u"money"_s, r.discounts)),
                          cell(num(u"count"_s, r.refundCount)),
                          cell(num(u"money"_s, r.refunds)),
                          cell(num(u"count"_s, r.cancelled))};
        // This optional cell moves net from index 8 to 9.
        if (noRevenue())
            line.append(cell(num(u"money"_s, r.noRevenue)));
        line.append(cell(num(u"money"_s, r.net)));
        line.append(cell(num(u"money"_s, r.averagePrice)));
        return line;
    };
    for (const SalesRow& row : rows) {
        if (station) {
            table.rows.append(stationLine(maker.stationName(row), row));
            const auto open = _s.expanded.constFind(stationKey(row));
            // A key without a value is a station whose dishes are still loading, so only its own
            // line is written.
            if (open == _s.expanded.cend() || !open->has_value())
                continue;
            for (qsizetype d = 0; d < (*open)->rows.size(); ++d) {
                const SalesRow& dish = (*open)->rows.at(d);
                // The station's name is repeated on each dish line, so a line still tells its
                // station when read alone.
                QVariantList line = stationLine(maker.stationName(row), dish);
                // Index 1 is the count of dishes, left blank on a line that is itself one dish.
                line[1] = QVariant();
                // Becomes the tenth cell, index 9, after the nine of a station line.
                line.append(dish.name);
                table.rows.append(line);
            }
        } else {
            table.rows.append(profit() ? profitLine(maker.rowName(row), row)
                                       : salesLine(maker.rowName(row), row));
        }
    }
    // Without an answer the total line is still written, with the values of a default row.
    const SalesRow total = _s.answer ? _s.answer->total : SalesRow();
    table.rows.append(station    ? stationLine(t.salesTotalRow(), total)
                      : profit() ? profitLine(t.salesTotalRow(), total)
                                 : salesLine(t.salesTotalRow(), total));
    if (_s.answer && _s.answer->hasDelivery && !profit()) {
        // The index of net in the layout in use: 7 by station, otherwise 8, or 9 with the
        // no-revenue column. It must follow any change to the cells of stationLine or salesLine.
        const int netAt = station ? 7 : (noRevenue() ? 9 : 8);
        for (const auto& [title, amount] : {std::pair{t.salesDeliveryRow(), _s.answer->delivery},
                                            std::pair{t.salesRevenueRow(), _s.answer->revenue}}) {
            QVariantList line{title};
            // Blank cells up to the header's width come first, because assigning by index needs
            // the cell to exist.
            while (line.size() < table.header.size())
                line.append(QVariant());
            line[netAt] = cell(num(u"money"_s, amount));
            table.rows.append(line);
        }
    }
    const QDate from = QDate::fromString(_in.from, Qt::ISODate);
    const QDate to = QDate::fromString(_in.to, Qt::ISODate);
    // A period of one day shows a single date, not the same date twice.
    table.meta.append(
        {t.salesExcelPeriod(), from == to ? dmyDate(from) : dmyDate(from) + u" - "_s + dmyDate(to)});
    table.meta.append({t.salesExcelPlace(), _in.placeName});
    table.meta.append({t.salesWorkshop(), words.station()});
    table.meta.append({t.colCategory(), words.category()});
    table.meta.append({t.colDish(), words.dish()});
    table.meta.append({t.salesDocTypes(), words.docs()});
    if (!station) {
        QStringList chosen;
        // Walks the fixed list because a QSet has no order of its own: gifts and combos chosen in
        // either order read combos first.
        for (const QString& option : kRowOptions)
            if (_s.rowOptions.contains(option))
                chosen.append(t.salesRowOption(option));
        table.meta.append({t.salesRows(), chosen.isEmpty() ? t.none() : chosen.join(u", "_s)});
    }
    return table;
}
