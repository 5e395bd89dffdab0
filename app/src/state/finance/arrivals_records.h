#pragma once
// What came onto a clearing account day by day, as GET /financial-accounts/{id}/arrivals
// answers it. Read once; a member of another type reads as none, amounts are the exact decimal
// text the server sent (a number by its shortest digits), days stay the texts the server wrote.

#include "state/common/record_info.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

struct ArrivalDay {
    // "YYYY-MM-DD"; "" when absent.
    QString day;
    std::optional<QString> amount;
    std::optional<QString> settled;
    std::optional<QString> left;
    // None when absent, null or empty.
    std::optional<QString> expectedOn;
    // Only a JSON true.
    bool late = false;

    RECORD_FIELDS(ArrivalDay)
    bool operator==(const ArrivalDay&) const = default;
};

struct AccountArrivals {
    // An entry that is no object reads as a day without members.
    QList<ArrivalDay> days;
    // None when absent: the panel reads it as "0".
    std::optional<QString> suggested;
    std::optional<QString> late;
    bool closed = false;

    RECORD_FIELDS(AccountArrivals)
    bool operator==(const AccountArrivals&) const = default;
};
