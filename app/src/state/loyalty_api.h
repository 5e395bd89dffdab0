#pragma once
// Loyalty and promotions: the server calls of the bonus program, promotions, promo codes,
// campaigns, message texts and a guest's bonus wallet, and who may use which.
// Writes get a new idempotency key per call (kept for the client's own retries) unless the
// caller gives one; no call sends If-Match. Items calls answer the objects of "items".

#include "state/business_controller.h"
#include "state/rights.h"

#include <QDate>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <QCoro/QCoroTask>

#include <optional>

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
    QCoro::Task<QJsonObject> loyaltySettings();
    QCoro::Task<QJsonObject> newLoyaltySettings(QJsonObject body, QString key);
    QCoro::Task<QList<QJsonObject>> cashbackRules();
    QCoro::Task<QJsonObject> createCashbackRule(QJsonObject body);
    QCoro::Task<QJsonValue> archiveCashbackRule(QString ruleId, QString reason);

    // Promotions and their templates.
    QCoro::Task<QList<QJsonObject>> promotions();
    // Days travel as yyyy-MM-dd, each only when given.
    QCoro::Task<QJsonObject> promotionEconomics(QString promotionId, std::optional<QDate> from,
                                                std::optional<QDate> to);
    QCoro::Task<QJsonObject> createPromotion(QJsonObject body);
    QCoro::Task<QJsonObject> promotionVersion(QString promotionId, QJsonObject body);
    QCoro::Task<QJsonValue> archivePromotion(QString promotionId, QString reason);
    QCoro::Task<QList<QJsonObject>> promotionTemplates();
    // The version goes inside the body, not as If-Match.
    QCoro::Task<QJsonObject> savePromotionTemplate(QString templateId, QJsonObject values, qint64 version);
    QCoro::Task<QList<QJsonObject>> products();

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
    QCoro::Task<QList<QJsonObject>> consentHistory(QString customerId);

private:
    static QCoro::Task<QJsonObject> _object(QCoro::Task<QJsonValue> call);
    static QCoro::Task<QList<QJsonObject>> _items(QCoro::Task<QJsonValue> call);
    static QCoro::Task<BonusWallet> _wallet(QCoro::Task<QJsonValue> call);
    QCoro::Task<QJsonValue> _withReason(QString path, QString reason);

    BusinessController& _c;
};
