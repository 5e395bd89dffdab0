#pragma once
// The words of the sales breakdown's filter bar: each menu's caption for what is chosen, and the
// entries each menu offers as (label, value).

#include "ui/reports/sales_breakdown.h"

#include <QList>
#include <QString>

#include <utility>

class SalesFilterWords {
public:
    SalesFilterWords(const ReportsTexts& texts, const SalesBreakdownState& state);

    QString station() const;
    QString category() const;
    QString dish() const;
    QString docs() const;
    QString rows() const;
    QList<std::pair<QString, QString>> stationItems() const;
    QList<std::pair<QString, QString>> categoryItems() const;
    // The dishes of the chosen category, all without one.
    QList<std::pair<QString, QString>> dishItems() const;

private:
    const ReportsTexts& _t;
    const SalesBreakdownState& _s;
};
