#pragma once
// Campaigns, their audiences and message texts as the loyalty calls answer them. Read strictly:
// a record without its id, or with a member of another type, fails the whole answer, naming
// where (the lists say which entry).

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

    static CampaignSummary fromJson(const QJsonObject& json);
};

// A listed guest of the preview.
struct AudiencePerson {
    QString id;
    std::optional<QString> name;
    QString phone;
    QString state;
    bool manual = false;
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
    static AudiencePreview fromJson(const QJsonObject& json);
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

    static MessageTemplate fromJson(const QJsonObject& json);
    bool whatsApp() const { return channel == u"WHATSAPP"; }
    // An active WhatsApp template whose approval is marked by hand and not yet marked.
    bool approvable() const;
};
