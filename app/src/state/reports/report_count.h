#pragma once
// A count of a report answer (receipts, people, an hour of the day), which servers send as a
// whole number or as its digits.

#include <QJsonValue>
#include <QString>

#include <optional>

// A whole number within the 64-bit range, or a text of such a number's digits (spaces around
// allowed); none for a fraction, other words or anything else.
std::optional<qint64> reportCount(const QJsonValue& value);
