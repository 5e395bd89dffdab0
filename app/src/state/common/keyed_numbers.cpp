/*
 * Builds one JSON object from keyed numbers; a repeated key keeps its last value.
 */
#include "state/common/keyed_numbers.h"

#include <QJsonValue>

QJsonObject keyedNumbersBody(const QList<KeyedNumber>& numbers) {
    QJsonObject out;
    for (const KeyedNumber& number : numbers)
        out.insert(number.key, number.decimal ? QJsonValue(*number.decimal) : QJsonValue(number.whole));
    return out;
}
