#pragma once
// Loyalty and promotions: the server calls of the bonus program, promotions, promo codes,
// campaigns, message texts and a guest's bonus wallet, and who may use which.
// Writes get a new idempotency key per call (kept for the client's own retries) unless the
// caller gives one; no call sends If-Match. Items calls answer the objects of "items".

#include "state/business_controller.h"
#include "state/customer_360_record.h"
#include "state/promotion_record.h"
#include "state/rights.h"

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
};

struct BonusMovement {
    QString occurredAt;
    QString type;
    // Negative for a movement that takes bonuses away.
    std::optional<QString> amount;
    QString sourceType;
    std::optional<QString> reason;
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
    static BonusWallet fromJson(const QJsonObject& json);
};

// One guest tier of a bonus program version; numbers as the server's decimal texts.
struct BonusTier {
    QString name;
    QString minOrders;
    QString cashbackPercent;
    // Guests in the tier at the last recount; none when the server counted none.
    std::optional<qint64> guests;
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
};

// What the settings calls answer: the current version ("current").
struct LoyaltySettings {
    BonusProgramVersion current;
    static LoyaltySettings fromJson(const QJsonObject& json);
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
    static CashbackRule fromJson(const QJsonObject& json);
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
    static PromotionTemplate fromJson(const QJsonObject& json);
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
    QCoro::Task<LoyaltySettings> newLoyaltySettings(QJsonObject body, QString key);
    QCoro::Task<QList<CashbackRule>> cashbackRules();
    QCoro::Task<QJsonObject> createCashbackRule(QJsonObject body);
    QCoro::Task<QJsonValue> archiveCashbackRule(QString ruleId, QString reason);

    // Promotions and their templates.
    QCoro::Task<QList<QJsonObject>> promotions();
    // The same list read into records.
    QCoro::Task<QList<Promotion>> promotionRecords();
    // Days travel as yyyy-MM-dd, each only when given.
    QCoro::Task<PromotionEconomics> promotionEconomics(QString promotionId, std::optional<QDate> from,
                                                       std::optional<QDate> to);
    QCoro::Task<QJsonObject> createPromotion(QJsonObject body);
    QCoro::Task<QJsonObject> promotionVersion(QString promotionId, QJsonObject body);
    QCoro::Task<QJsonValue> archivePromotion(QString promotionId, QString reason);
    QCoro::Task<QList<QJsonObject>> promotionTemplates();
    // The version goes inside the body, not as If-Match.
    QCoro::Task<QJsonObject> savePromotionTemplate(QString templateId, QJsonObject values, qint64 version);
    QCoro::Task<QList<PromotionProduct>> products();

    // Promo codes.
    QCoro::Task<QList<QJsonObject>> promoCodes();
    // The codes made.
    QCoro::Task<QList<QJsonObject>> createPromoCodes(QJsonObject body);
    // The same under the caller's key, kept for the user's retries of one form: a retry after a
    // lost answer must not make the codes twice.
    QCoro::Task<QList<QJsonObject>> createPromoCodes(QJsonObject body, QString key);
    QCoro::Task<QJsonValue> deactivatePromoCode(QString codeId, QString reason);

    // Campaigns, audiences and message texts.
    QCoro::Task<QList<QJsonObject>> campaigns();
    QCoro::Task<QJsonObject> campaign(QString campaignId);
    QCoro::Task<QJsonObject> createCampaign(QJsonObject body);
    QCoro::Task<QJsonObject> sendCampaign(QString campaignId);
    QCoro::Task<QJsonValue> cancelCampaign(QString campaignId, QString reason);
    QCoro::Task<QJsonObject> previewAudience(QJsonObject body);
    QCoro::Task<QList<QJsonObject>> messageTemplates();
    QCoro::Task<QJsonObject> createTemplate(QJsonObject body);
    // Under the caller's key, as createPromoCodes.
    QCoro::Task<QJsonObject> createTemplate(QJsonObject body, QString key);
    QCoro::Task<QJsonObject> approveTemplate(QString templateId);
    QCoro::Task<QJsonValue> deactivateTemplate(QString templateId, QString reason);

    // A guest's wallet; the two changes answer the wallet as it then stands. Both take the
    // caller's key, kept for the user's retries of one form: a retry after a lost answer must
    // not add or deduct the bonuses twice.
    QCoro::Task<BonusWallet> wallet(QString customerId);
    QCoro::Task<BonusWallet> openingBonus(QString customerId, QString amount, QString externalRef, QString key,
                                          QString reason);
    QCoro::Task<BonusWallet> adjustBonus(QString customerId, QString amount, QString reason, QString key);

    // A guest's consents and policy acceptances as recorded, in the server's order ("items").
    QCoro::Task<QList<ConsentEvent>> consentHistory(QString customerId);

private:
    static QCoro::Task<QJsonObject> _object(QCoro::Task<QJsonValue> call);
    static QCoro::Task<QList<QJsonObject>> _items(QCoro::Task<QJsonValue> call);
    static QCoro::Task<BonusWallet> _wallet(QCoro::Task<QJsonValue> call);
    static QCoro::Task<LoyaltySettings> _settings(QCoro::Task<QJsonValue> call);
    static QCoro::Task<QList<CashbackRule>> _rules(QCoro::Task<QJsonValue> call);
    QCoro::Task<QJsonValue> _withReason(QString path, QString reason);

    BusinessController& _c;
};
