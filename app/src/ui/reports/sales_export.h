#pragma once
// The sales breakdown as the printed page and the spreadsheet carry it: the columns shown, the
// rows (an open station followed by its dishes), the total, the delivery and revenue lines, and
// the period, place and filters it was asked with.

#include "ui/reports/pivot_export.h"
#include "ui/reports/sales_breakdown.h"

#include <QList>

class SalesExport {
public:
    SalesExport(const ReportsTexts& texts, const SalesBreakdownInputs& inputs,
                const SalesBreakdownState& state);

    // The rows in the order shown.
    PivotTable table(const QList<SalesRow>& rows) const;

private:
    bool noRevenue() const { return _s.docTypes.contains(QStringLiteral("NO_REVENUE")); }
    bool profit() const { return _in.mode == u"product" && _s.view == u"profit"; }

    const ReportsTexts& _t;
    const SalesBreakdownInputs& _in;
    const SalesBreakdownState& _s;
};
