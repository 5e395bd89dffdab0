#pragma once
// What the menu list shows of the view's place: an entry of the availability summary (a dish or a
// category stopped or switched off on a channel in how many branches, and which) and a size's
// scope price with the own prices set below the place. Read once; a member of another type reads
// as none, counts are range-checked, amounts are exact decimal texts, codes stay as they came.

#include "state/common/record_info.h"

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// One channel of a summary entry.
struct MenuChannelOff {
    // Branches where the channel is off; 0 when the entry gives no whole number in range.
    int off = 0;
    // Those branches' ids, when the server lists them.
    QStringList offIn;

    bool operator==(const MenuChannelOff&) const = default;

    RECORD_FIELDS(MenuChannelOff)
};

struct MenuSummaryEntry {
    // Text, or a whole number's digits; "" for none.
    QString id;
    // Branches where it is stopped, read as a channel's count.
    int stopOff = 0;
    // By channel code, as the server sent them.
    QHash<QString, MenuChannelOff> channels;
    // The entry as it came.
    QJsonObject raw;

    RECORD_FIELDS(MenuSummaryEntry)
    // The branches where it is off: stopped (no channel) or with the channel switched off.
    int offIn(const std::optional<QString>& channel) const;
    // The branches where the channel is off, as listed.
    QStringList offBranches(const QString& channel) const;
    // What a card compares to see that it changed.
    bool operator==(const MenuSummaryEntry& other) const { return sameRecord(*this, other); }
};

// A hash of the entry, for keys that change whenever the entry does.
size_t qHash(const MenuSummaryEntry& entry, size_t seed = 0);

// An own price below the place.
struct MenuOwnPrice {
    // "CITY", "RESTAURANT" or another scope as it came.
    QString scopeType;
    // Texts, or whole numbers' digits.
    std::optional<QString> cityId;
    std::optional<QString> restaurantId;
    std::optional<QString> price;

    RECORD_FIELDS(MenuOwnPrice)
    bool operator==(const MenuOwnPrice&) const = default;
    bool city() const { return scopeType == u"CITY"; }
};

struct MenuScopePrice {
    QString variantId;
    // Exact decimal text; none when the size has no price at the place.
    std::optional<QString> price;
    // An entry that is not an object is left out.
    QList<MenuOwnPrice> ownIn;

    RECORD_FIELDS(MenuScopePrice)
    bool operator==(const MenuScopePrice&) const = default;
};
