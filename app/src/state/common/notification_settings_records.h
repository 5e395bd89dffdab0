#pragma once
// The signed-in user's notification settings (GET /me/notification-settings and the save's
// answer), read once: the kinds with whether each is on, the channels, the branches to choose
// from, the chosen branches and the quiet hours. A member of another type reads as absent
// (texts as "", truth values as false).

#include "state/common/record_info.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

struct NotificationSettings {
    struct Kind {
        QString kind;
        QString name;
        QString description;
        bool important = false;
        // The kind reaches the user on some channel now.
        bool on = false;

        bool operator==(const Kind&) const = default;
        RECORD_FIELDS(Kind)
    };
    struct Channel {
        QString channel;
        QString name;
        bool available = false;
        QString note;
        bool selected = false;

        bool operator==(const Channel&) const = default;
        RECORD_FIELDS(Channel)
    };
    struct Branch {
        QString id;
        QString name;

        bool operator==(const Branch&) const = default;
        RECORD_FIELDS(Branch)
    };
    // Every entry of the lists, in the server's order (one that is no object reads as empty).
    QList<Kind> kinds;
    QList<Channel> channels;
    QList<Branch> restaurants;
    // None: every branch.
    std::optional<QStringList> restaurantIds;
    // Texts only; none for quiet hours off.
    std::optional<QString> quietFrom;
    std::optional<QString> quietTo;

    bool operator==(const NotificationSettings&) const = default;
    RECORD_FIELDS(NotificationSettings)
};

// What the user saves (PUT /me/notification-settings): the chosen kinds and channels, the
// branches (none: every branch) and the quiet hours (none: off).
struct NotificationSubscription {
    QStringList kinds;
    QStringList channels;
    std::optional<QStringList> restaurantIds;
    std::optional<QString> quietFrom;
    std::optional<QString> quietTo;

    // Every key present: null for every branch and for quiet hours off.
    QJsonObject toJson() const;
};
