#pragma once
// A branch's availability row of a dish size or an add-on: whether it is stopped by hand, not
// sold there or on sale, on which channel, why and since when; and a size's state in the
// branch's menu. Read once; a member of another type reads as none, codes stay as they came.

#include "state/common/record_info.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <optional>

struct MenuStop {
    // Text, or a whole number's digits; "" for none.
    QString productVariantId;
    QString modifierId;
    // "STOP_LIST" (by hand), "INACTIVE" (not sold there), "ACTIVE" or another status as it came.
    QString status;
    // "" or "*" for every channel; text only.
    QString channel;
    QString reason;
    std::optional<QDateTime> updatedAt;

    RECORD_FIELDS(MenuStop)
    bool operator==(const MenuStop&) const = default;
    bool byHand() const { return status == u"STOP_LIST"; }
    // The one channel it holds for; none for every channel.
    std::optional<QString> onlyChannel() const;
};

// A size as the branch's menu sells it now.
struct SizeAvailability {
    QString id;
    // What the guest pays there, exact decimal text; none when it has no price.
    std::optional<QString> price;
    // "ACTIVE" when it sells, another state as it came; "" for none.
    QString availability;
    // Why it does not sell by itself (out of stock); "" for none (out of its schedule).
    QString stopReason;
    // It comes back on sale with an add-on, not by itself. Only a JSON true.
    bool stoppedByModifiers = false;

    RECORD_FIELDS(SizeAvailability)
    bool operator==(const SizeAvailability&) const = default;
    bool sells() const { return availability == u"ACTIVE"; }
};
