#pragma once
// The signed-in user's notifications (GET /me/notifications and the answer of a read request),
// read once: the notifications in the server's order and the unread count. A member of another
// type reads as absent (texts as "", truth values as false).

#include "state/common/record_info.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

struct Notification {
    QString id;
    // Codes as they came.
    QString kind;
    bool important = false;
    QString title;
    // None for null or anything but a text.
    std::optional<QString> body;
    // The instant as the server wrote it.
    QString createdAt;
    // No "readAt" (absent or null) yet.
    bool unread = false;
    QString entityType;
    QString entityId;
    // The branch the notification is about; none for null or anything but a text.
    std::optional<QString> restaurantId;

    bool operator==(const Notification&) const = default;
    RECORD_FIELDS(Notification)
};

struct NotificationInbox {
    // Every entry, in the server's order (one that is no object reads as empty).
    QList<Notification> items;
    // The number cut to a whole one and into int; 0 when absent, beyond 64 bits or no number.
    int unread = 0;

    RECORD_FIELDS(NotificationInbox)
};
