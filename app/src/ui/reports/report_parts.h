#pragma once
// The report bodies' parts drawn through DrawnParts: made on a drawing, given their new words
// on a re-text (a change of language), so the tiles, headings and tables keep their widgets.

#include "ui/common/retext.h"
#include "ui/reports/report_page.h"
#include "widgets/charts.h"
#include "widgets/table.h"

#include <QString>

#include <optional>

inline TabroMetricCard* tilePart(DrawnParts& parts, TabroMetricCard::Params params) {
    return parts.part<TabroMetricCard>([&] { return new TabroMetricCard(params); },
                                       [&](TabroMetricCard* card) {
                                           card->setTexts({.label = params.label,
                                                           .value = params.value,
                                                           .note = params.note,
                                                           .tapHint = params.tapHint});
                                       });
}

inline ReportHeading* headingPart(DrawnParts& parts, const QString& title, const std::optional<QString>& subtitle = {}) {
    return parts.part<ReportHeading>([&] { return new ReportHeading(title, subtitle); },
                                     [&](ReportHeading* heading) { heading->setTexts(title, subtitle.value_or(QString())); });
}

inline ReportTable* tablePart(DrawnParts& parts, ReportTableParams params, const QString& key) {
    return parts.part<ReportTable>(
        [&] {
            auto* table = new ReportTable(params);
            table->setObjectName(key);
            return table;
        },
        [&](ReportTable* table) { table->setParams(std::move(params)); });
}

// The kit's painted table, named key.
inline TabroTable* gridPart(DrawnParts& parts, TabroTable::Params params, const QString& key) {
    return parts.part<TabroTable>(
        [&] {
            auto* table = new TabroTable(params);
            table->setObjectName(key);
            return table;
        },
        [&](TabroTable* table) { table->setParams(std::move(params)); });
}
