#pragma once
// A size's row in the current branch's POS menu, with its dish's "availableFrom", as the menu's
// stop rules read it. Read once; a member of another type reads as none, the availability code
// stays as it came.

#include "state/common/record_info.h"

#include <QJsonObject>
#include <QString>

struct MenuAvailability {
    // "ACTIVE" when the size sells; "INACTIVE" or another code for an automatic stop.
    QString availability;
    // Stopped because add-ons are: only a JSON true.
    bool stoppedByModifiers = false;
    // A reason of the stop is given (any value but null).
    bool stopReason = false;
    // The dish sells only from a time on (any value but null).
    bool availableFrom = false;
    QJsonObject raw;

    // The row of the snapshot, whose dish's time is its "productAvailableFrom".
    RECORD_FIELDS(MenuAvailability)
    bool operator==(const MenuAvailability&) const = default;
    // A row with the dish's time given apart, in a map under "availableFrom".
    static MenuAvailability of(const QJsonObject& productAvailability, const QJsonObject& row);
    bool sells() const { return availability == u"ACTIVE"; }
};
