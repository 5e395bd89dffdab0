/*
 * Checks the outer shape of server answers, so that callers work with objects and lists only. The
 * strict readers throw FormatException, and one lenient reader skips what does not fit.
 */
#include "state/common/answers.h"

#include "api/api_exception.h"

#include <QJsonArray>

QJsonObject answerObject(const QJsonValue& answer) {
    if (!answer.isObject())
        throw FormatException(QStringLiteral("the answer is not an object"));
    return answer.toObject();
}

QJsonObject answerObjectOrEmpty(const QJsonValue& answer) {
    return answer.isNull() || answer.isUndefined() ? QJsonObject() : answerObject(answer);
}

// An empty list is a valid answer, but a missing "items" throws.
QList<QJsonObject> answerItems(const QJsonValue& answer) {
    const QJsonValue items = answerObject(answer).value(QStringLiteral("items"));
    if (!items.isArray())
        throw FormatException(QStringLiteral("the answer has no list of items"));
    QList<QJsonObject> list;
    for (const QJsonValue& item : items.toArray()) {
        if (!item.isObject())
            throw FormatException(QStringLiteral("an item of the answer is not an object"));
        list.append(item.toObject());
    }
    return list;
}

// For an object, a 3 and another object this gives two entries, where answerItems would throw.
QList<QJsonObject> objectsIn(const QJsonValue& value) {
    QList<QJsonObject> list;
    for (const QJsonValue& entry : value.toArray())
        if (entry.isObject())
            list.append(entry.toObject());
    return list;
}
