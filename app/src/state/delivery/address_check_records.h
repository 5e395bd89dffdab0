#pragma once
// The city map's address check as GET /geo/address-check gives it: the last check with its
// problem counts, the earlier checks and one page of problems. Figures and codes are kept as
// the server wrote them (a number by its shortest digits); a member of another type reads as
// none.

#include "state/common/record_info.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

struct AddressCheckIssue {
    // A problem kind, as it came.
    QString kind;
    QString address;
    // "" when absent.
    QString query;
    QString distanceM;
    QString fix;
    QString osmUrl;
    // The point's coordinates as the server wrote them; "" when absent.
    QString lat;
    QString lng;
    // Map objects found, as "n1 w2 r3".
    QString found;

    bool operator==(const AddressCheckIssue&) const = default;
    RECORD_FIELDS(AddressCheckIssue)
};

struct AddressCheckCount {
    QString kind;
    QString count;

    bool operator==(const AddressCheckCount&) const = default;
};

// An earlier check.
struct AddressCheckEarlier {
    QString build;
    QString percent;

    bool operator==(const AddressCheckEarlier&) const = default;
    RECORD_FIELDS(AddressCheckEarlier)
};

struct AddressCheckRun {
    QString found;
    QString houses;
    QString percent;
    QString build;
    QString toleranceM;
    QString minPercent;
    // Only a JSON true.
    bool passed = false;
    // Kinds in the order of the object as read (Qt sorts its keys).
    QList<AddressCheckCount> counts;

    bool operator==(const AddressCheckRun&) const = default;
    RECORD_FIELDS(AddressCheckRun)
};

struct AddressCheck {
    // None before any check ran.
    std::optional<AddressCheckRun> run;
    QList<AddressCheckEarlier> previous;
    // Problems of the chosen kind; 0 when absent or no whole number.
    qint64 total = 0;
    QList<AddressCheckIssue> issues;

    bool operator==(const AddressCheck&) const = default;
    RECORD_FIELDS(AddressCheck)
};
