#pragma once
// The guests who ordered a dish, a page at a time, read once: each guest with the orders that
// held the dish and whether and when the guest came back. Counts are whole numbers (0 or none for
// anything else); quantities are the decimal texts the server sent; dates stay the texts the
// server wrote.

#include "state/common/record_info.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

struct RepeatGuestOrder {
    QString id;
    std::optional<QString> quantity;
    std::optional<QString> orderNo; // a text, or a number by its digits
    QString restaurantName;
    QString businessDate;

    RECORD_FIELDS(RepeatGuestOrder)
    bool operator==(const RepeatGuestOrder&) const = default;
};

struct RepeatGuest {
    QString customerId;
    QString name;
    QString phone;
    QString firstDate;
    bool repeated = false;
    // Days from the first order to the next one; none when no whole number came.
    std::optional<qint64> daysToRepeat;
    QList<RepeatGuestOrder> orders;

    RECORD_FIELDS(RepeatGuest)
    bool operator==(const RepeatGuest&) const = default;
};

// One page; the count and the figures are those of the whole set.
struct RepeatGuestsPage {
    qint64 count = 0;
    qint64 guests = 0;
    qint64 repeatedCount = 0;
    qint64 repeatDays = 0;
    QString repeatLastFirstDay;
    bool fullPhones = false;
    QList<RepeatGuest> items;

    RECORD_FIELDS(RepeatGuestsPage)
    bool operator==(const RepeatGuestsPage&) const = default;
};
