#pragma once
// One guest's full card as the server answers it, read once: the figures stay the texts they
// came as (counts, days and amounts), dates are the answer's ISO texts, and what is missing or of
// another kind is none, so the card shows "нет" for it.

#include "state/common/record_info.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// A name with how often it came: a favourite category, product, modifier, channel or discount.
struct Customer360Tally {
    QString name;
    std::optional<QString> count;

    bool operator==(const Customer360Tally&) const = default;
    RECORD_FIELDS(Customer360Tally)
};

struct Customer360Order {
    std::optional<QString> orderNo;
    std::optional<QString> createdAt;
    QString source;
    QString restaurantName;
    std::optional<QString> total;

    bool operator==(const Customer360Order&) const = default;
    RECORD_FIELDS(Customer360Order)
};

struct Customer360Consent {
    QString channel;
    bool granted = false;
    std::optional<QString> at;

    bool operator==(const Customer360Consent&) const = default;
    RECORD_FIELDS(Customer360Consent)
};

struct Customer360Task {
    // Set for a task the system made; the reason names the others.
    std::optional<QString> autoCause;
    QString reason;
    QString status;
    QString assigneeName;
    std::optional<QString> dueAt;

    bool operator==(const Customer360Task&) const = default;
    RECORD_FIELDS(Customer360Task)
};

struct Customer360Address {
    QString cityName;
    QString text;

    bool operator==(const Customer360Address&) const = default;
    RECORD_FIELDS(Customer360Address)
};

// What the old site knew of the guest, per source.
struct Customer360ArchiveSummary {
    QString source;
    std::optional<QString> ordersCount;
    std::optional<QString> ordersTotal;
    std::optional<QString> firstOrderAt;
    std::optional<QString> lastOrderAt;

    bool operator==(const Customer360ArchiveSummary&) const = default;
    RECORD_FIELDS(Customer360ArchiveSummary)
};

struct Customer360ArchiveOrder {
    std::optional<QString> orderedAt;
    std::optional<QString> externalNo;
    std::optional<QString> items;
    std::optional<QString> total;

    bool operator==(const Customer360ArchiveOrder&) const = default;
    RECORD_FIELDS(Customer360ArchiveOrder)
};

struct Customer360Archive {
    QList<Customer360ArchiveSummary> summaries;
    QList<Customer360ArchiveOrder> orders;
    // How many orders the archive holds, of which `orders` are the first.
    qint64 ordersInArchive = 0;

    bool operator==(const Customer360Archive&) const = default;
    bool empty() const { return summaries.isEmpty() && orders.isEmpty(); }
    RECORD_FIELDS(Customer360Archive)
};

struct Customer360Merged {
    QString phone;
    QString name;
    std::optional<QString> mergedAt;
    QString reason;

    bool operator==(const Customer360Merged&) const = default;
    RECORD_FIELDS(Customer360Merged)
};

struct Customer360Metrics {
    std::optional<QString> ordersCount;
    std::optional<QString> revenue;
    std::optional<QString> avgCheck;
    std::optional<QString> firstOrderAt;
    std::optional<QString> lastOrderAt;
    std::optional<QString> daysSinceLastOrder;
    std::optional<QString> avgIntervalDays;
    std::optional<QString> mainCity;
    std::optional<QString> mainRestaurant;
    std::optional<QString> mainZone;
    std::optional<QString> preferredChannel;

    bool operator==(const Customer360Metrics&) const = default;
    RECORD_FIELDS(Customer360Metrics)
};

struct Customer360Rfm {
    std::optional<QString> recency;
    std::optional<QString> frequency;
    std::optional<QString> monetary;

    bool operator==(const Customer360Rfm&) const = default;
    RECORD_FIELDS(Customer360Rfm)
};

struct Customer360 {
    // After a merge the surviving guest, which every action goes to.
    QString id;
    // The answer names the guest asked for: the card shown is another one it was merged into.
    bool requestedOther = false;
    QString name;
    QString phone;
    std::optional<QString> createdAt;
    // The lifecycle segment first, then the flags.
    QStringList segments;
    Customer360Metrics metrics;
    QList<Customer360Tally> favoriteCategories;
    QList<Customer360Tally> favoriteProducts;
    QList<Customer360Tally> typicalModifiers;
    // The name is the order channel's code.
    QList<Customer360Tally> channels;
    // The name is the discount's reason.
    QList<Customer360Tally> discounts;
    Customer360Rfm rfm;
    QList<Customer360Order> recentOrders;
    // The phone-level details (birth date, addresses) may be shown.
    bool piiVisible = false;
    std::optional<QString> birthDate;
    qint64 version = 0;
    QList<Customer360Consent> consents;
    QList<Customer360Task> tasks;
    QList<Customer360Address> addresses;
    std::optional<Customer360Archive> archive;
    QList<Customer360Merged> merged;

    bool operator==(const Customer360&) const = default;
    RECORD_FIELDS(Customer360)
};

// One line of a guest's consent history: a consent given or withdrawn, or a policy accepted.
struct ConsentEvent {
    bool policy = false;
    QString channel;
    bool granted = false;
    std::optional<QString> at;
    std::optional<QString> policyPublishedAt;
    QString source;
    std::optional<QString> comment;

    bool operator==(const ConsentEvent&) const = default;
    RECORD_FIELDS(ConsentEvent)
};

// A note on a guest; a hidden one keeps when and why it was hidden.
struct GuestNote {
    QString id;
    // "COMPLAINT" or another kind.
    QString kind;
    QString text;
    QString authorName;
    std::optional<QString> createdAt;
    std::optional<QString> hiddenAt;
    QString hiddenReason;

    bool operator==(const GuestNote&) const = default;
    bool hidden() const { return hiddenAt.has_value(); }
    RECORD_FIELDS(GuestNote)
};

// A guest's notes with the counts of no-shows, complaints and hidden notes.
struct GuestNotes {
    QList<GuestNote> notes;
    int noShowCount = 0;
    int complaintCount = 0;
    // The hidden notes, counted also when they are not asked for.
    int hiddenCount = 0;

    bool operator==(const GuestNotes&) const = default;
    RECORD_FIELDS(GuestNotes)
};
