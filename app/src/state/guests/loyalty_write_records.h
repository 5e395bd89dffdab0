#pragma once
// What the loyalty screens send: who a campaign goes to, the count of that audience, a new
// campaign, promo codes and a message text. Each is a record with a member table, and the call
// writes its body from it.

#include "state/common/record_info.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The audience of a campaign: everyone, chosen groups or guests named by hand, with guests added
// and removed by hand. The groups go only for "GROUPS", the added guests for all but "ALL".
struct CampaignAudience {
    QString scope;
    std::optional<QStringList> segmentIds;
    std::optional<QStringList> systemSegments;
    std::optional<QStringList> addCustomerIds;
    QStringList removeCustomerIds;

    bool operator==(const CampaignAudience&) const = default;
    RECORD_FIELDS(CampaignAudience)
};

// The count of an audience, with one page of those who will or will not receive the message.
struct AudiencePreviewQuery {
    CampaignAudience pick;
    QString channel;
    // "RECEIVE" or the list of those left out.
    QString list;
    qint64 limit = 0;
    std::optional<QString> controlPercent;
    std::optional<QString> q;

    bool operator==(const AudiencePreviewQuery&) const = default;
    RECORD_FIELDS(AudiencePreviewQuery)
};

// A new campaign. Its audience is one segment (by id or system code) or a whole pick; its text
// a template (with the WhatsApp parameters) or a body of its own; its offer none, bonuses or a
// promo code.
struct NewCampaign {
    QString name;
    std::optional<QString> systemSegment;
    std::optional<QString> segmentId;
    std::optional<CampaignAudience> audience;
    QString channel;
    std::optional<QString> templateId;
    std::optional<QString> body;
    std::optional<QStringList> params;
    QString controlPercent;
    qint64 attributionDays = 0;
    QString offerType;
    std::optional<QString> bonusAmount;
    std::optional<qint64> bonusLifetimeDays;
    std::optional<QString> promoCodeId;

    bool operator==(const NewCampaign&) const = default;
    RECORD_FIELDS(NewCampaign)
};

// Promo codes of a promotion: a batch of a count, or one code with its total limit; either
// with a limit per guest.
struct NewPromoCodes {
    QString promotionId;
    std::optional<qint64> count;
    std::optional<QString> code;
    std::optional<qint64> maxUsesTotal;
    std::optional<qint64> maxUsesPerCustomer;

    bool operator==(const NewPromoCodes&) const = default;
    RECORD_FIELDS(NewPromoCodes)
};

// A message text; the members of other channels, and empty optional ones, are left unset.
struct NewMessageTemplate {
    QString name;
    QString channel;
    QString kind;
    std::optional<QString> title;
    std::optional<QString> waName;
    QString body;
    std::optional<QString> bodyKk;

    bool operator==(const NewMessageTemplate&) const = default;
    RECORD_FIELDS(NewMessageTemplate)
};
