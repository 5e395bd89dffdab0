#pragma once
// Loyalty and promotions: the server calls of the bonus program, promotions, promo codes,
// campaigns, message texts and a guest's bonus wallet, and who may use which.
// Writes get a new idempotency key per call (kept for the client's own retries) unless the
// caller gives one; no call sends If-Match. List calls read each object of "items" into its
// record (one that cannot be read fails the answer, naming which); a write whose answer nobody
// reads only checks that an object came.

#include "state/common/record_info.h"

#include "state/common/business_controller.h"
#include "state/common/keyed_numbers.h"
#include "state/common/rights.h"
#include "state/guests/campaign_records.h"
#include "state/guests/customer_360_records.h"
#include "state/guests/loyalty_write_records.h"
#include "state/guests/promotion_records.h"

#include <QDate>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>

#include <QCoro/QCoroTask>

#include <optional>
#include <utility>

struct BonusExpiry {
    std::optional<QString> amount;
    QString expiresAt;
    bool operator==(const BonusExpiry&) const = default;
    RECORD_FIELDS(BonusExpiry)
};

struct BonusMovement {
    QString occurredAt;
    QString type;
    // Negative for a movement that takes bonuses away.
    std::optional<QString> amount;
    QString sourceType;
    std::optional<QString> reason;
    bool operator==(const BonusMovement&) const = default;
    RECORD_FIELDS(BonusMovement)
};

// A guest's bonus wallet as the server counts it; nothing here is computed.
struct BonusWallet {
    std::optional<QString> balance;
    std::optional<QString> available;
    QList<BonusExpiry> expiring;
    // In the server's order.
    QList<BonusMovement> history;

    // Whether the balance of the old system was brought over (an "OPENING" anywhere).
    bool hasOpening() const;
    bool operator==(const BonusWallet&) const = default;
    RECORD_FIELDS(BonusWallet)
};

// One guest tier of a bonus program version; numbers as the server's decimal texts.
struct BonusTier {
    QString name;
    QString minOrders;
    QString cashbackPercent;
    // Guests in the tier at the last recount; none when the server counted none.
    std::optional<qint64> guests;
    bool operator==(const BonusTier&) const = default;
    RECORD_FIELDS(BonusTier)
};

// The bonus program version now in force. Numbers stay the server's decimal texts (a JSON
// number in its shortest exact digits); a value the server left out is none.
struct BonusProgramVersion {
    qint64 versionNo = 0;
    std::optional<QString> createdAt;
    QString lifetimeDays;
    QString spendMaxPercent;
    std::optional<QString> welcomePoints;
    std::optional<QString> reviewPoints;
    std::optional<QString> expiryReminderDays;
    std::optional<QString> tierWindowDays;
    bool earnWithSpend = true;
    bool spendWithPromotions = true;
    bool earnOnAggregators = false;
    QList<BonusTier> tiers;
    std::optional<QString> tiersComputedOn;
    qint64 guestsWithoutTier = 0;
    bool operator==(const BonusProgramVersion&) const = default;
    RECORD_FIELDS(BonusProgramVersion)
};

// What the settings calls answer: the current version ("current").
struct LoyaltySettings {
    BonusProgramVersion current;
    bool operator==(const LoyaltySettings&) const = default;
    RECORD_FIELDS(LoyaltySettings)
};

// A new bonus program version as it is sent: the values the form checked, each in the form the
// server takes (whole numbers as numbers, amounts and percents as decimal texts).
struct BonusProgramDraft {
    struct Tier {
        QString name;
        qint64 minOrders = 0;
        QString cashbackPercent;
        bool operator==(const Tier&) const = default;
        RECORD_FIELDS(Tier)
    };
    qint64 lifetimeDays = 0;
    QString spendMaxPercent;
    bool earnWithSpend = true;
    bool spendWithPromotions = true;
    bool earnOnAggregators = false;
    QString welcomePoints;
    QString reviewPoints;
    qint64 expiryReminderDays = 0;
    qint64 tierWindowDays = 0;
    QList<Tier> tiers;
    QString comment;

    QJsonObject toJson() const;
    bool operator==(const BonusProgramDraft&) const = default;
    RECORD_FIELDS(BonusProgramDraft)
};

struct CashbackRule {
    QString id;
    QString code;
    QString name;
    std::optional<QString> percent;
    std::optional<QString> fixedAmount;
    std::optional<QString> minAmount;
    // Empty: every channel.
    QStringList channels;
    qint64 versionNo = 0;
    QString effectiveFrom;
    bool operator==(const CashbackRule&) const = default;
    RECORD_FIELDS(CashbackRule)
};

// A new cashback rule as it is sent: a percent or a fixed amount (the value as a decimal text),
// the minimum order and the channels only when given.
struct NewCashbackRule {
    QString code;
    QString name;
    bool fixed = false;
    QString value;
    std::optional<QString> minAmount;
    QStringList channels;

    QJsonObject toJson() const;
};

// A ready-made promotion as the server lists it. The numbers are kept as their plain text,
// the known keys in a fixed order first (the parsed answer no longer holds the server's order).
struct PromotionTemplate {
    QString code;
    QString caption;
    QString summary;
    // Live promotions made from it.
    qint64 active = 0;
    QStringList activeIds;
    // The network's own numbers, else the maker's suggestion.
    bool ownValues = false;
    QList<std::pair<QString, QString>> values;
    qint64 version = 0;
    // The version fields the builder starts from.
    PromotionVersion draft;

    // The four keys whose numbers are amounts; every other key is a whole number.
    static bool amountKey(const QString& key);
    bool operator==(const PromotionTemplate&) const = default;
    RECORD_FIELDS(PromotionTemplate)
};

class LoyaltyApi {
public:
    explicit LoyaltyApi(BusinessController& controller) : _c(controller) {}

    // The section is listed for the bonus program's or the campaigns' managers.
    static bool canSeeLoyalty(const BusinessController& c) {
        return holdsAny(c.permissions(), {"loyalty.manage", "campaign.manage"});
    }
    bool canManageLoyalty() const;
    bool canManageCampaigns() const;
    bool canSendCampaigns() const;
    bool canAdjustBonus() const;

    // The bonus program.
    QCoro::Task<LoyaltySettings> loyaltySettings();
    // The caller's key, kept for the user's retries: a retry after a lost answer must not make a
    // second version.
    QCoro::Task<LoyaltySettings> newLoyaltySettings(BonusProgramDraft draft, QString key);
    QCoro::Task<QList<CashbackRule>> cashbackRules();
    QCoro::Task<void> createCashbackRule(NewCashbackRule rule);
    QCoro::Task<void> archiveCashbackRule(QString ruleId, QString reason);

    // Promotions and their templates.
    QCoro::Task<QList<Promotion>> promotions();
    // Days travel as yyyy-MM-dd, each only when given.
    QCoro::Task<PromotionEconomics> promotionEconomics(QString promotionId, std::optional<QDate> from,
                                                       std::optional<QDate> to);
    // A new promotion goes with its code, made once by the caller and kept for every attempt.
    QCoro::Task<void> createPromotion(PromotionVersion version, QString code);
    QCoro::Task<void> promotionVersion(QString promotionId, PromotionVersion version);
    QCoro::Task<void> archivePromotion(QString promotionId, QString reason);
    QCoro::Task<QList<PromotionTemplate>> promotionTemplates();
    // The version goes inside the body, not as If-Match.
    QCoro::Task<void> savePromotionTemplate(QString templateId, QList<KeyedNumber> values, qint64 version);
    QCoro::Task<QList<PromotionProduct>> products();

    // Promo codes.
    QCoro::Task<QList<PromoCode>> promoCodes();
    // How many codes were made (the length of the list answered). Kept on the promotion until
    // the server answers (CoreApi::postKept): the same request again, from a reopened form or
    // after a restart, must not make the codes twice.
    QCoro::Task<qsizetype> createPromoCodes(NewPromoCodes codes);
    static QString promoCodesSubject();
    QCoro::Task<void> deactivatePromoCode(QString codeId, QString reason);

    // Campaigns, audiences and message texts.
    QCoro::Task<QList<CampaignSummary>> campaigns();
    QCoro::Task<CampaignResult> campaign(QString campaignId);
    QCoro::Task<CampaignCreated> createCampaign(NewCampaign campaign);
    QCoro::Task<CampaignSendResult> sendCampaign(QString campaignId);
    QCoro::Task<void> cancelCampaign(QString campaignId, QString reason);
    QCoro::Task<AudiencePreview> previewAudience(AudiencePreviewQuery query);
    QCoro::Task<QList<MessageTemplate>> messageTemplates();
    // Kept until answered, as createPromoCodes.
    QCoro::Task<void> createTemplate(NewMessageTemplate text);
    static QString templateSubject();
    QCoro::Task<void> approveTemplate(QString templateId);
    QCoro::Task<void> deactivateTemplate(QString templateId, QString reason);

    // A guest's wallet; the two changes answer the wallet as it then stands. Both are kept on
    // the guest until answered (CoreApi::postKept): the same change again, from a reopened form
    // or after a restart, must not add or deduct the bonuses twice.
    QCoro::Task<BonusWallet> wallet(QString customerId);
    QCoro::Task<BonusWallet> openingBonus(QString customerId, QString amount, QString externalRef,
                                          QString reason);
    QCoro::Task<BonusWallet> adjustBonus(QString customerId, QString amount, QString reason);
    static QString openingBonusSubject(const QString& customerId);
    static QString bonusAdjustmentSubject(const QString& customerId);

    // A guest's consents and policy acceptances as recorded, in the server's order ("items").
    QCoro::Task<QList<ConsentEvent>> consentHistory(QString customerId);

private:
    static QCoro::Task<QJsonObject> _object(QCoro::Task<QJsonValue> call);
    static QCoro::Task<void> _done(QCoro::Task<QJsonValue> call);
    static QCoro::Task<QList<QJsonObject>> _items(QCoro::Task<QJsonValue> call);
    static QCoro::Task<BonusWallet> _wallet(QCoro::Task<QJsonValue> call);
    static QCoro::Task<LoyaltySettings> _settings(QCoro::Task<QJsonValue> call);
    static QCoro::Task<QList<CashbackRule>> _rules(QCoro::Task<QJsonValue> call);
    // The reasoned switch-offs: any answer (an empty one too) is success; it is not read.
    QCoro::Task<void> _withReason(QString path, QString reason);
    static QCoro::Task<void> _answered(QCoro::Task<QJsonValue> call);

    BusinessController& _c;
};
