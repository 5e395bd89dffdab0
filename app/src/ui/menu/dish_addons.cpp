#include "ui/menu/dish_addons.h"

#include <QRegularExpression>

QString addonPriceText(const QJsonValue& value) {
    QString raw;
    if (value.isString())
        raw = value.toString();
    else if (value.isDouble())
        raw = QString::number(value.toDouble(), 'f', 2);
    else
        return {};
    const qsizetype point = raw.indexOf(u'.');
    if (point < 0)
        return raw;
    const QString whole = raw.left(point);
    const QString fraction = raw.mid(point + 1);
    static const QRegularExpression significant(QStringLiteral("[1-9]"));
    return fraction.contains(significant) ? whole + u',' + fraction : whole;
}
