#pragma once
// Campaigns, their audiences and message texts as the loyalty calls answer them. Read strictly:
// a record without its id, or with a member of another type, fails the whole answer, naming
// where (the lists say which entry).

#include "state/common/record_info.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

// A campaign as the list answers it.
struct CampaignSummary {
    QString id;
    QString name;
    QString channel;
    QString status;
    qint64 treatment = 0;
    qint64 control = 0;
    QString offerType;
    std::optional<QString> bonusAmount;
    std::optional<qint64> bonusLifetimeDays;

    bool operator==(const CampaignSummary&) const = default;
    RECORD_FIELDS(CampaignSummary)
};

// What a sent campaign brought (GET /campaigns/{id}). Unlike the lists, read as far as it goes:
// the window shows each figure as it came, a missing one as missing. Counts are the server's
// text or a number's digits; money figures and the uplift the decimal text, none when absent.
struct CampaignMessageCounts {
    QString sent;
    QString delivered;
    QString opened;
    QString clicked;
    QString deferred;
    QString skipped;
    QString failed;

    bool operator==(const CampaignMessageCounts&) const = default;
    RECORD_FIELDS(CampaignMessageCounts)
};

struct CampaignResultGroup {
    // "CONTROL" for the control group; any other code as it came.
    QString group;
    QString customers;
    QString buyers;
    QString orders;
    std::optional<QString> revenue;
    std::optional<QString> grossProfit;
    std::optional<QString> avgCheck;
    QString repeatBuyers;
    std::optional<QString> discountCost;
    std::optional<QString> redeemedBonus;

    bool operator==(const CampaignResultGroup&) const = default;
    RECORD_FIELDS(CampaignResultGroup)
};

struct CampaignResult {
    std::optional<QString> name;
    CampaignMessageCounts messages;
    QString attributionDays;
    std::optional<QString> attributionEndsAt;
    QList<CampaignResultGroup> groups;
    // Percentage points; none without a control group.
    std::optional<QString> conversionUplift;

    bool operator==(const CampaignResult&) const = default;
    RECORD_FIELDS(CampaignResult)
};

// The sizes of the groups the server built for a new campaign; 0 where one is missing.
struct CampaignCreated {
    qint64 treatment = 0;
    qint64 control = 0;

    bool operator==(const CampaignCreated&) const = default;
    RECORD_FIELDS(CampaignCreated)
};

// What a send did: the counts of the answer's "messages", 0 where one is missing.
struct CampaignSendResult {
    qint64 sent = 0;
    qint64 deferred = 0;
    qint64 skipped = 0;

    bool operator==(const CampaignSendResult&) const = default;
    RECORD_FIELDS(CampaignSendResult)
};

// A listed guest of the preview.
struct AudiencePerson {
    QString id;
    std::optional<QString> name;
    QString phone;
    QString state;
    bool manual = false;
    bool operator==(const AudiencePerson&) const = default;
    RECORD_FIELDS(AudiencePerson)
};

// The server's count of an audience and the guests it lists.
struct AudiencePreview {
    qint64 receive = 0;
    qint64 later = 0;
    qint64 control = 0;
    qint64 noConsent = 0;
    qint64 contactLimit = 0;
    qint64 removed = 0;
    QList<AudiencePerson> people;
    bool hasMore = false;

    qint64 notReceiving() const { return noConsent + contactLimit + removed; }
    bool operator==(const AudiencePreview&) const = default;
    RECORD_FIELDS(AudiencePreview)
};

// A message template as the list answers it.
struct MessageTemplate {
    QString id;
    QString name;
    QString channel;
    QString kind;
    QString body;
    std::optional<QString> title;
    std::optional<QString> waName;
    std::optional<QString> bodyKk;
    bool active = false;
    std::optional<QString> approvalBy;
    std::optional<QString> approvedAt;
    std::optional<QString> metaStatus;
    int paramsCount = 0;

    bool operator==(const MessageTemplate&) const = default;
    RECORD_FIELDS(MessageTemplate)
    bool whatsApp() const { return channel == u"WHATSAPP"; }
    // An active WhatsApp template whose approval is marked by hand and not yet marked.
    bool approvable() const;
};
