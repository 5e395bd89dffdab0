#pragma once
// What the document card's files share: the document's type and lines, and its plain labels.

#include <QJsonObject>
#include <QList>
#include <QString>

class QColor;
class QLabel;

namespace docparts {

QString typeOf(const QJsonObject& d);
QList<QJsonObject> linesOf(const QJsonObject& d);
// A wrapping label of plain text (never markup), with its key when given.
QLabel* plainLabel(const QString& text, double size, int weight, const QColor& color, const QString& key = {});

} // namespace docparts
