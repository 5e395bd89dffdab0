#pragma once
// The network's goals and analysis parameters (GET /analytics/settings and the answer of its
// save), read once: each goal's value by its key and whether the user may change them.

#include <QHash>
#include <QJsonObject>
#include <QString>

#include <optional>

struct AnalyticsSettings {
    // Only a JSON true lets the user change the goals.
    bool canManage = false;
    // Every other member that is a number (by its shortest digits) or a text (as it came);
    // a member of another type is left out.
    QHash<QString, QString> goals;

    // The goal's value; none when the server sent none.
    std::optional<QString> goal(const QString& key) const;

    static AnalyticsSettings fromJson(const QJsonObject& json);
    bool operator==(const AnalyticsSettings&) const = default;
};
