#pragma once
// Sums of opening-balance lines, exact: each line's quantity times its price is rounded half up
// to whole tiyn before the lines are added, so a document's sum is always the sum of its shown
// line sums.

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

// "1234.56" for 123456 tiyn, "-0.05" for -5.
QString tiynText(qint64 tiyn);
// The line's amount as money text, or none when the quantity or the price is missing or is no
// plain decimal (digits, an optional point and decimals; no sign).
std::optional<QString> lineSum(const QJsonValue& qty, const QJsonValue& unitPrice);
// The sum over the lines' "qty" and "unitPrice"; a line without an amount adds nothing.
QString documentSum(const QList<QJsonObject>& lines);
