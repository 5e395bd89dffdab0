/*
 * Turns the window sizes into compact JSON text and back, rounding to whole pixels only on
 * writing.
 */
#include "state/common/window_sizes.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

QHash<QString, QSizeF> readWindowSizes(const QString& text) {
    QHash<QString, QSizeF> sizes;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    // Empty or malformed text gives a document that is no object, hence no sizes.
    if (!document.isObject())
        return sizes;
    const QJsonObject object = document.object();
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (!it.value().isArray() || it.value().toArray().size() != 2)
            continue;
        const QJsonArray pair = it.value().toArray();
        // Keys come sorted, so a bad pair under "b" keeps "a" and loses "c".
        if (!pair[0].isDouble() || !pair[1].isDouble())
            break;
        sizes.insert(it.key(), QSizeF(pair[0].toDouble(), pair[1].toDouble()));
    }
    return sizes;
}

QString writeWindowSizes(const QHash<QString, QSizeF>& sizes) {
    QJsonObject object;
    // A width of 640.5 is written as 641.
    for (auto it = sizes.begin(); it != sizes.end(); ++it)
        object.insert(it.key(),
                      QJsonArray{qint64(std::llround(it->width())), qint64(std::llround(it->height()))});
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}
