#pragma once
// Numbers a form sends under keys it learns at run time (a template's numbers, the report
// goals): each an exact decimal text or a whole number. The call writes them as one object.

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

struct KeyedNumber {
    QString key;
    // Set: the decimal text goes as it is; otherwise the whole number.
    std::optional<QString> decimal;
    qint64 whole = 0;

    bool operator==(const KeyedNumber&) const = default;
};

// The numbers as members of one object, in the given order.
QJsonObject keyedNumbersBody(const QList<KeyedNumber>& numbers);
