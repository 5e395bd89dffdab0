#pragma once
// The sales breakdown's table in words and cells: its columns, and the rows of the dishes, the
// stations with their dishes, the profit view and the delivery lines, for the inputs and state
// shown. A row's tap goes back to the breakdown.

#include "ui/reports/sales_breakdown.h"

#include <functional>
#include <optional>
#include <vector>

struct SalesRowTaps {
    // The sheet of the single sales lines behind a row (of a station, when one is given).
    std::function<void(const QString& title, const SalesRow& row, const std::optional<QString>& station)>
        lines;
    // A station opens into its dishes or closes.
    std::function<void(const QString& key)> toggleStation;
};

class SalesRowMaker {
public:
    SalesRowMaker(const ReportsTexts& texts, const SalesBreakdownInputs& inputs,
                  const SalesBreakdownState& state, SalesRowTaps taps);

    std::vector<ReportColumn> columns() const;
    QString rowName(const SalesRow& row) const;
    QString stationName(const SalesRow& row) const;
    QString stationsOf(const SalesRow& row) const;
    ReportRow dishRow(const SalesRow& row, const std::optional<QString>& station = std::nullopt,
                      bool total = false, int indent = 0) const;
    ReportRow profitRow(const SalesRow& row, bool total = false) const;
    ReportRow stationRow(const SalesRow& row, bool total = false) const;
    ReportRow nestedDish(const SalesRow& row, const QString& station) const;
    // The delivery and revenue lines under the total; none without delivery.
    std::vector<ReportRow> pnlRows() const;

private:
    std::optional<QString> noRevenueOf(const SalesRow& row) const;
    bool noRevenue() const { return _s.docTypes.contains(QStringLiteral("NO_REVENUE")); }
    bool profit() const { return _in.mode == u"product" && _s.view == u"profit"; }

    const ReportsTexts& _t;
    const SalesBreakdownInputs& _in;
    const SalesBreakdownState& _s;
    SalesRowTaps _taps;
};
