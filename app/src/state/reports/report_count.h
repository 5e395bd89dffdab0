#pragma once
// A count of a report answer (receipts, people, an hour of the day), which servers send as a
// whole number or as its digits; and a report value as the decimal text the screens take.

#include <QJsonValue>
#include <QString>

#include <optional>

// A whole number within the 64-bit range, or a text of such a number's digits (spaces around
// allowed); none for a fraction, other words or anything else.
std::optional<qint64> reportCount(const QJsonValue& value);
// The same of a text already read.
std::optional<qint64> reportCount(const QString& text);

// A server value as text: a decimal text as it is, a number in its shortest plain digits; none
// for a missing or null value and any other type.
std::optional<QString> reportValueText(const QJsonValue& value);
