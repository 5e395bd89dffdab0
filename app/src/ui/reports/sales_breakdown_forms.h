#pragma once
// How the sales breakdown writes its amounts, counts and shares, and the ids of its rows.

#include "format/display_forms.h"
#include "state/reports/sales_records.h"
#include "ui/common/report_cells.h"
#include "ui/common/value_texts.h"

#include <QString>
#include <QStringList>

#include <optional>

class ReportsTexts;

namespace sales_forms {

// The document types in the order the filter names them.
inline const QStringList kDocOrder{QStringLiteral("SALE"), QStringLiteral("REFUND"),
                                   QStringLiteral("NO_REVENUE")};
// The optional rows in the order the filter names them.
inline const QStringList kRowOptions{QStringLiteral("combos"), QStringLiteral("modifiers"),
                                     QStringLiteral("gifts")};

inline QString moneyOf(const std::optional<QString>& amount) {
    return money(amount);
}
inline QString groupedOf(const std::optional<qint64>& count) {
    return grouped(count.value_or(0));
}
// The printed page's numbers: the pivot export carries them as texts, a count by its digits.
inline std::optional<QString> valueOf(const std::optional<QString>& text) {
    return text;
}
inline std::optional<QString> valueOf(const std::optional<qint64>& count) {
    return count ? std::optional(QString::number(*count)) : std::nullopt;
}
inline QString percentOf(const std::optional<QString>& share, const ReportsTexts* t) {
    return report::percent(share, t);
}
inline QString joinParts(const QStringList& parts) {
    return parts.join(QStringLiteral(" · "));
}
inline std::optional<QString> noneIfEmpty(const QString& value) {
    return value.isEmpty() ? std::nullopt : std::optional<QString>(value);
}
inline QString rowIdOf(const QString& kind, const std::optional<QString>& key) {
    const QString id = key.value_or(QString());
    if (kind == u"GIFT")
        return QStringLiteral("gift-") + id;
    if (kind == u"MODIFIER")
        return QStringLiteral("modifier-") + id;
    return id;
}
inline QString rowId(const SalesRow& row) {
    return rowIdOf(row.kind, row.key);
}
inline QString stationKey(const SalesRow& row) {
    return row.key.value_or(QStringLiteral("NONE"));
}

} // namespace sales_forms
