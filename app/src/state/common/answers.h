#pragma once
// Reading the shapes the server calls answer with; a different shape is a FormatException.

#include <QJsonObject>
#include <QJsonValue>
#include <QList>

QJsonObject answerObject(const QJsonValue& answer);
// The same, where an answer without a body (null) is an empty object.
QJsonObject answerObjectOrEmpty(const QJsonValue& answer);
// The answer's "items": a list of objects, all of them.
QList<QJsonObject> answerItems(const QJsonValue& answer);
// The objects of a list, other entries left out; no list gives none.
QList<QJsonObject> objectsIn(const QJsonValue& value);
