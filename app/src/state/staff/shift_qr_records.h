#pragma once
// The branch's shift QR code and its check-in points, read once from the server's answers.

#include "state/common/record_info.h"

#include <QJsonObject>
#include <QString>

// The code's mode ("DYNAMIC", "STATIC" or another, as it came) and how often it was replaced.
struct ShiftQrSettings {
    QString mode;
    int version = 0;

    bool operator==(const ShiftQrSettings&) const = default;
    RECORD_FIELDS(ShiftQrSettings)
};

// An active check-in point of the branch; the moment it was last seen stays the server's text.
struct CheckinPoint {
    QString id;
    QString name;
    // The device's kind ("CHECKIN_POINT") and whether it is active, as the server said.
    QString kind;
    bool active = false;
    bool paired = false;
    QString lastSeenAt;

    bool operator==(const CheckinPoint&) const = default;
    RECORD_FIELDS(CheckinPoint)
};
