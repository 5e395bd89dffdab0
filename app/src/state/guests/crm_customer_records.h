#pragma once
// The guest list and the segment rules as the CRM screens read them, once from the answer.

#include "state/common/record_info.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// One guest of the list.
struct CustomerListEntry {
    QString id;
    QString name;
    std::optional<QString> phone;
    // The lifecycle segment's code and the flags' codes, as they came.
    QString lifecycle;
    QStringList flags;
    qint64 ordersCount = 0;
    std::optional<QString> revenue;
    std::optional<QString> lastOrderAt;
    QString mainRestaurantName;

    bool operator==(const CustomerListEntry&) const = default;
    RECORD_FIELDS(CustomerListEntry)
};

// A page of the list: at most the asked number of guests, of `total` that match.
struct CustomerList {
    QList<CustomerListEntry> items;
    std::optional<qint64> total;
    // When the figures were last worked out.
    std::optional<QString> metricsAsOf;

    bool operator==(const CustomerList&) const = default;
    RECORD_FIELDS(CustomerList)
};

// A built-in segment of the guests ("VIP", "SLEEPING" …) with its rule in words.
struct SystemSegment {
    QString code;
    QString name;
    std::optional<QString> rule;
    // How many guests it holds, as the server wrote it.
    std::optional<QString> size;

    bool operator==(const SystemSegment&) const = default;
    RECORD_FIELDS(SystemSegment)
};

// A segment the network made itself.
struct OwnSegment {
    QString id;
    QString name;
    std::optional<QString> size;

    bool operator==(const OwnSegment&) const = default;
    RECORD_FIELDS(OwnSegment)
};

// A guest of the sample a segment's count lists.
struct SegmentSampleGuest {
    // "" when missing or no text.
    QString name;
    QString phone;

    bool operator==(const SegmentSampleGuest&) const = default;
    RECORD_FIELDS(SegmentSampleGuest)
};

// The server's count of a segment definition not saved yet, with some of its guests.
struct SegmentPreview {
    // As the server wrote it: a number's whole digits or a text; "" for anything else.
    QString size;
    QList<SegmentSampleGuest> sample;

    bool operator==(const SegmentPreview&) const = default;
    RECORD_FIELDS(SegmentPreview)
};

struct CrmSegments {
    QList<SystemSegment> system;
    // The guests without orders, which the list offers among the built-in ones.
    std::optional<SystemSegment> noOrders;
    QList<OwnSegment> items;
    std::optional<QString> metricsAsOf;

    bool operator==(const CrmSegments&) const = default;
    RECORD_FIELDS(CrmSegments)
};

// A contact audience picked from a segment, with its test and control parts.
struct CrmAudience {
    QString id;
    QString name;
    std::optional<QString> createdAt;
    std::optional<QString> treatmentCount;
    std::optional<QString> controlCount;
    std::optional<QString> channel;

    bool operator==(const CrmAudience&) const = default;
    RECORD_FIELDS(CrmAudience)
};

// One group of an audience's result: the test group's code or "CONTROL", with its figures.
// Counts and the conversion are the text the server wrote (a number by its shortest digits),
// "" when missing; the amounts are none when missing.
struct AudienceResultGroup {
    QString group;
    QString customers;
    QString buyers;
    // Percent.
    QString conversion;
    std::optional<QString> revenue;
    std::optional<QString> margin;

    bool operator==(const AudienceResultGroup&) const = default;
    RECORD_FIELDS(AudienceResultGroup)
};

// Guests left out of an audience for one reason ("NO_CONSENT" or another code, as it came).
struct AudienceExclusion {
    QString reason;
    QString count;

    bool operator==(const AudienceExclusion&) const = default;
};

// How an audience did against its control group.
struct AudienceResult {
    QString name;
    QString attributionDays;
    std::optional<QString> attributionEndsAt;
    // Only a JSON true: otherwise the window still runs.
    bool final = false;
    QList<AudienceExclusion> exclusions;
    QList<AudienceResultGroup> groups;
    // Percentage points; none while a group has no guests.
    std::optional<QString> conversionUplift;
    std::optional<QString> revenuePerCustomerUplift;

    bool operator==(const AudienceResult&) const = default;
    RECORD_FIELDS(AudienceResult)
};
