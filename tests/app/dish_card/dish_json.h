#pragma once
// A dish and its sizes as the server sends them, for the dish card's tests.

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

// A saved size; a kitchen size is cooked at station "st1".
inline QJsonObject size(const QString& id, const QString& name, const QString& label, bool kitchen,
                        QJsonObject extra = {}) {
    QJsonObject s{{"id", id},
                  {"version", 1},
                  {"name", name},
                  {"sizeLabel", label},
                  {"productionRequired", kitchen},
                  {"active", true}};
    if (kitchen)
        s.insert("stationId", "st1");
    for (auto it = extra.begin(); it != extra.end(); ++it)
        s.insert(it.key(), it.value());
    return s;
}

// Product "p1" in category "cat1", version 4.
inline QJsonObject dish(const QList<QJsonObject>& sizes, const QString& name = "Плов") {
    QJsonArray variants;
    for (const QJsonObject& s : sizes)
        variants.append(s);
    return {{"id", "p1"},           {"version", 4},   {"name", name},
            {"categoryId", "cat1"}, {"active", true}, {"variants", variants}};
}
