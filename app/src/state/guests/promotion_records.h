#pragma once
// A promotion of the network as GET /promotions lists it, its current version, and the version
// fields the builder sends (one writer). Read once; a member of another type reads as absent and
// codes stay as they came. Numbers the screens show "in their plain form" are kept as the text
// the server wrote (a number by its shortest exact digits); the writer turns the whole ones back
// into numbers.

#include "state/common/record_info.h"

#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// One step of a threshold: from an order sum, a percent off.
struct PromotionStep {
    std::optional<QString> from;
    std::optional<QString> percent;
    // The step as it came; a loaded step goes back unchanged.
    QJsonObject loaded;

    bool operator==(const PromotionStep&) const = default;
    RECORD_FIELDS(PromotionStep)
};

struct PromotionBundleItem {
    QString productId;
    // None: one of it.
    std::optional<qint64> quantity;

    bool operator==(const PromotionBundleItem&) const = default;
    RECORD_FIELDS(PromotionBundleItem)
};

// The mechanic's parameters; which of them count depends on the mechanic.
struct PromotionParams {
    std::optional<QString> percent;
    std::optional<QString> amount;
    std::optional<QString> n;
    std::optional<QString> m;
    std::optional<QString> variantId;
    QList<PromotionStep> steps;
    QList<PromotionBundleItem> items;
    std::optional<QString> price;

    RECORD_FIELDS(PromotionParams)

    bool operator==(const PromotionParams&) const = default;
};

struct PromotionHours {
    QString from;
    QString to;

    bool operator==(const PromotionHours&) const = default;
    RECORD_FIELDS(PromotionHours)
};

struct PromotionBirthdayDays {
    QString before;
    QString after;

    bool operator==(const PromotionBirthdayDays&) const = default;
    RECORD_FIELDS(PromotionBirthdayDays)
};

struct PromotionConditions {
    // Ids as text (a whole number by its digits).
    QStringList restaurantIds;
    QStringList categoryIds;
    // Present when the member is (an empty list included); days as their plain text.
    std::optional<QStringList> weekdays;
    std::optional<PromotionHours> hours;
    // None: every channel.
    std::optional<QStringList> channels;
    std::optional<QString> minCheck;
    std::optional<QString> systemSegment;
    std::optional<qint64> orderNo;
    std::optional<QString> repeatWithinDays;
    std::optional<PromotionBirthdayDays> birthdayDays;
    std::optional<QString> inactiveDays;
    // The conditions as they came: the members the builder does not edit (the branches among
    // them) go back unchanged, those above are written from their fields.
    QJsonObject others;

    RECORD_FIELDS(PromotionConditions)

    bool operator==(const PromotionConditions&) const = default;
};

// A version's fields as listed and as the builder writes them.
struct PromotionVersion {
    QString name;
    std::optional<qint64> versionNo;
    // As the server wrote them; the instants read from them (a text without an offset is local).
    std::optional<QString> validFrom;
    std::optional<QString> validTo;
    std::optional<QDateTime> validFromAt;
    std::optional<QDateTime> validToAt;
    QString mechanic;
    PromotionParams params;
    PromotionConditions conditions;
    std::optional<QString> priority;
    std::optional<QString> compatibilityGroup;
    // Shown in its plain form, sent back as it was loaded.
    std::optional<QString> usageLimitTotal;
    std::optional<QJsonValue> usageLimitTotalLoaded;
    std::optional<QString> usageLimitPerCustomer;
    bool requiresCode = false;
    bool exclusive = false;
    bool combinableWithManual = false;
    // Allowed unless the server says false.
    bool allowBonusSpend = true;
    std::optional<QString> templateCode;

    RECORD_FIELDS(PromotionVersion)
    // The body of a new promotion or version: params by the mechanic, each optional member only
    // when set, whole numbers from their digits (0 when they are none).
    QJsonObject toJson() const;

    bool operator==(const PromotionVersion&) const = default;
};

struct Promotion {
    QString id;
    QString code;
    // "ARCHIVED" once finished by hand, "ACTIVE" while live; others kept as they came.
    QString status;
    PromotionVersion current;

    bool archived() const { return status == QStringLiteral("ARCHIVED"); }
    RECORD_FIELDS(Promotion)

    bool operator==(const Promotion&) const = default;
};

// A product the builder offers for a bundle, its variants for a gift.
struct PromotionProductVariant {
    QString id;
    QString name;

    bool operator==(const PromotionProductVariant&) const = default;
    RECORD_FIELDS(PromotionProductVariant)
};

struct PromotionProduct {
    // Ids as text (a number by its digits).
    QString id;
    QString name;
    QList<PromotionProductVariant> variants;

    bool operator==(const PromotionProduct&) const = default;
    RECORD_FIELDS(PromotionProduct)
};

// What a promotion brought over a period, as the server counted it.
struct PromotionEconomics {
    std::optional<qint64> orders;
    std::optional<QString> discountCost;
    std::optional<QString> revenue;
    std::optional<QString> grossProfit;
    std::optional<QString> avgCheck;
    std::optional<qint64> promoCodeUses;

    RECORD_FIELDS(PromotionEconomics)

    bool operator==(const PromotionEconomics&) const = default;
};

// A promo code as the list answers it.
struct PromoCode {
    QString id;
    QString code;
    bool active = false;
    QString promotionName;
    qint64 used = 0;
    std::optional<qint64> maxUsesTotal;
    std::optional<qint64> maxUsesPerCustomer;
    std::optional<QString> validTo;

    bool operator==(const PromoCode&) const = default;
    RECORD_FIELDS(PromoCode)
};
