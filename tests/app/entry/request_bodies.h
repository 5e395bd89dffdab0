#pragma once
// The JSON bodies the fake server received for one method and path, in order.

#include "fake_server.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QList>

inline QList<QJsonObject> bodiesTo(const FakeServer& server, const QByteArray& method, const QString& path) {
    QList<QJsonObject> bodies;
    for (const FakeRequest& r : server.requests())
        if (r.method == method && r.path == path)
            bodies.append(QJsonDocument::fromJson(r.body).object());
    return bodies;
}
