#pragma once
// A floating window the user pinned, as the user's view settings keep it ("pinnedWindows"):
// which kind of window, the kind's own reference, where it stood as fractions of the room, and
// whether it was minimised. Read once; a member of another type reads as absent.

#include "state/common/record_info.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

struct PinnedWindowBox {
    // Fractions of the room: x and w of its width, y and h of its height; a member that is no
    // number counts as 0.
    double x = 0;
    double y = 0;
    double w = 0;
    double h = 0;

    bool operator==(const PinnedWindowBox&) const = default;
    RECORD_FIELDS(PinnedWindowBox)
};

struct PinnedWindow {
    // Texts only; none else.
    std::optional<QString> id;
    std::optional<QString> kind;
    // The kind's own reference, read by the kind's window factory; none when it is no object.
    std::optional<QJsonObject> ref;
    // None when it is no object.
    std::optional<PinnedWindowBox> box;
    // A JSON true only.
    bool minimized = false;
    // When it was pinned (UTC, ISO 8601) as it came; the save never writes it.
    std::optional<QString> pinnedAt;
    // The entry as it came, none for one made here: an entry this build cannot show goes back
    // to the server unchanged.
    std::optional<QJsonObject> raw;

    bool operator==(const PinnedWindow&) const = default;
    RECORD_FIELDS(PinnedWindow)
    // The entry as it came, or, for one made here, its "id", "kind", "ref", "box" and "minimized".
    QJsonObject toJson() const;
};

// The entries as the central state keeps them (the object items of the view settings'
// "pinnedWindows"; none when that is no list), and back.
std::optional<QList<PinnedWindow>> pinnedWindowsOf(const std::optional<QList<QJsonObject>>& entries);
QList<QJsonObject> pinnedWindowsJson(const QList<PinnedWindow>& windows);
