/*
 * Turns loyalty, promotion, campaign and wallet requests into calls on the controller's API and
 * reads the answers into records. A public method builds its path and body, then passes the
 * pending call to a small static coroutine that awaits it and checks the answer's shape; records
 * are read from what that returns. The RECORD_TABLE entries tie JSON fields to members, and the
 * kinds at the top handle values that need their own reading. Writes that must not run twice go
 * through postKept with a subject text, or postDraft with the caller's key. The one piece of state
 * is the controller reference, so the controller must outlive this object.
 */
#include "state/guests/loyalty_api.h"

#include "api/api_paths.h"
#include "api/core_api.h"
#include "format/json_number.h"
#include "state/common/answers.h"
#include "state/common/loose_fields.h"
#include "state/common/loose_kinds.h"
#include "state/common/model_reader.h"
#include "state/common/money.h"
#include "state/common/record_answers.h"
#include "state/common/record_fields.h"
#include "state/finance/finance_api.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace {

// Each object of a list answer read into its record; one that cannot be read fails the whole
// answer, naming its place.
template <class Record> QCoro::Task<QList<Record>> itemRecords(QCoro::Task<QList<QJsonObject>> call) {
    // QCoro::Task can only be moved. Taken by value, it lives in this coroutine's frame until the
    // answer arrives.
    const QList<QJsonObject> items = co_await std::move(call);
    QList<Record> out;
    out.reserve(items.size());
    // The index is there for the error text: when the third object cannot be read, the failure
    // names items[2].
    for (qsizetype i = 0; i < items.size(); ++i)
        out << JsonFields::within(u"items[%1]"_s.arg(i), [&] { return Record::fromJson(items[i]); });
    co_return out;
}

// Counts the objects without reading them into records, so a field of an unexpected kind inside
// one does not matter here.
QCoro::Task<qsizetype> itemCount(QCoro::Task<QList<QJsonObject>> call) {
    const QList<QJsonObject> items = co_await std::move(call);
    co_return items.size();
}

// Pads month and day with zeros, so 5 March 2024 becomes 2024-03-05. An invalid QDate gives an
// empty text, so callers pass a day that exists.
QString day(const QDate& date) {
    return date.toString(u"yyyy-MM-dd"_s);
}

// A whole number the server may send as a number or a decimal text.
struct DecimalWhole : KindOf<qint64> {
    static qint64 read(const QJsonValue& value) {
        bool ok = false;
        // Going through the decimal text lets 12 and "12" both read as 12. The conversion refuses
        // a fraction such as "12.5", an empty text and a number outside the qint64 range, and ok
        // then stays false.
        const qint64 whole = Decimal::read(value).toLongLong(&ok);
        if (!ok)
            record_fields::fail(u"not a whole number"_s);
        return whole;
    }
};

// Ids as texts, a number by its exact digits.
struct IdOrDigits : KindOf<QStringList> {
    static QStringList read(const QJsonValue& value) {
        if (!value.isArray())
            record_fields::fail(u"must be a list, not "_s + jsonKindName(value));
        QStringList ids;
        // Works per element, so a list may mix both forms: ["a1", 42] becomes "a1", "42". Order
        // and duplicates are kept.
        for (const QJsonValue& id : value.toArray())
            ids << (id.isString() ? id.toString() : jsonDecimalText(id));
        return ids;
    }
    // Ids go back as texts, including those that arrived as numbers.
    static QJsonValue write(const QStringList& ids) { return Texts::write(ids); }
};

// A template's numbers as their plain text: the known keys in a fixed order first (the parsed
// answer no longer holds the server's order), then the others.
struct TemplateValues : KindOf<QList<std::pair<QString, QString>>> {
    // Collects the keys in two passes, then reads the numbers in that order. With amount, zeta and
    // percent in the answer, the result is percent, amount, zeta: the list of known keys decides
    // the first two places.
    static Value read(const QJsonValue& value) {
        if (!value.isObject())
            record_fields::fail(u"must be an object, not "_s + jsonKindName(value));
        const QJsonObject values = value.toObject();
        // The order of this list is the order of the result. The first four keys are the ones
        // PromotionTemplate::amountKey calls amounts, so a new amount key belongs in both places.
        static const QStringList known{u"percent"_s,    u"amount"_s,     u"minCheck"_s,  u"referrerPoints"_s,
                                       u"withinDays"_s, u"daysBefore"_s, u"daysAfter"_s, u"inactiveDays"_s};
        QStringList keys;
        // A known key missing from the answer is skipped, not filled with a zero.
        for (const QString& key : known)
            if (values.contains(key))
                keys << key;
        // Unknown keys are kept too, so a number the server adds later still reaches the caller.
        // QJsonObject hands out its keys sorted, which makes their order repeatable.
        for (const QString& key : values.keys())
            if (!known.contains(key))
                keys << key;
        Value out;
        for (const QString& key : keys)
            out.append({key, jsonDecimalText(values.value(key))});
        return out;
    }
    // The numbers are written as texts, so 10 read from the server goes back as "10". The order of
    // the pairs is lost, since a QJsonObject sorts its keys; read puts it back.
    static QJsonValue write(const Value& values) {
        QJsonObject out;
        for (const auto& [key, number] : values)
            out.insert(key, number);
        return out;
    }
};

} // namespace

// minOrders is a whole number on the way out, while BonusTier keeps the same value as a decimal
// text when it is read back.
RECORD_TABLE(BonusProgramDraft::Tier, FIELD(name, Text), FIELD(minOrders, Whole),
             FIELD(cashbackPercent, Decimal))

RECORD_TABLE(BonusProgramDraft, FIELD(lifetimeDays, Whole), FIELD(spendMaxPercent, Decimal),
             FIELD(earnWithSpend, Truth), FIELD(spendWithPromotions, Truth), FIELD(earnOnAggregators, Truth),
             FIELD(welcomePoints, Decimal), FIELD(reviewPoints, Decimal), FIELD(expiryReminderDays, Whole),
             FIELD(tierWindowDays, Whole), FIELD(tiers, Records<R::Tier>), FIELD(comment, Text))

QJsonObject BonusProgramDraft::toJson() const {
    return recordBody(*this);
}

// Written by hand: the value goes under "fixedAmount" or "percent" as the rule is.
QJsonObject NewCashbackRule::toJson() const {
    // With fixed set and the value "500" the body holds fixedAmount "500" and no percent. The two
    // keys never go together.
    QJsonObject body{{u"code"_s, code}, {u"name"_s, name}};
    body.insert(fixed ? u"fixedAmount"_s : u"percent"_s, value);
    if (minAmount)
        body.insert(u"minAmount"_s, *minAmount);
    // An empty list is left out of the body instead of being sent as an empty array; in
    // CashbackRule an empty list stands for every channel.
    if (!channels.isEmpty())
        body.insert(u"channels"_s, QJsonArray::fromStringList(channels));
    return body;
}

// Amounts stay texts from here on, so no digits are lost through a floating-point number.
RECORD_TABLE(BonusExpiry, FIELD(amount, Decimal), FIELD(expiresAt, Text).orDefault())

RECORD_TABLE(BonusMovement, FIELD(occurredAt, Text).orDefault(), FIELD(type, Text).orDefault(),
             FIELD(amount, Decimal), FIELD(sourceType, Text).orDefault(), FIELD(reason, Text))

RECORD_TABLE(BonusTier, FIELD(name, Text).orDefault(), FIELD(minOrders, Decimal).orDefault(),
             FIELD(cashbackPercent, Decimal).orDefault(), FIELD(guests, DecimalWhole))

RECORD_TABLE(BonusProgramVersion, FIELD(versionNo, DecimalWhole), FIELD(createdAt, Text),
             FIELD(lifetimeDays, Decimal), FIELD(spendMaxPercent, Decimal), FIELD(welcomePoints, Decimal),
             FIELD(reviewPoints, Decimal), FIELD(expiryReminderDays, Decimal), FIELD(tierWindowDays, Decimal),
             FIELD(earnWithSpend, Truth), FIELD(spendWithPromotions, Truth), FIELD(earnOnAggregators, Truth),
             FIELD(tiers, Records<BonusTier>).orDefault(), FIELD(tiersComputedOn, Text),
             FIELD(guestsWithoutTier, DecimalWhole).orDefault())

RECORD_TABLE(LoyaltySettings, FIELD(current, Nested<BonusProgramVersion>))

RECORD_TABLE(CashbackRule, FIELD(id, Id), FIELD(code, Text).orDefault(), FIELD(name, Text).orDefault(),
             FIELD(percent, Decimal), FIELD(fixedAmount, Decimal), FIELD(minAmount, Decimal),
             FIELD(channels, ListTexts).orDefault(), FIELD(versionNo, DecimalWhole).orDefault(),
             FIELD(effectiveFrom, Text).orDefault())

RECORD_TABLE(BonusWallet, FIELD(balance, Decimal), FIELD(available, Decimal),
             FIELD(expiring, Records<BonusExpiry>).orDefault(),
             FIELD(history, Records<BonusMovement>).orDefault())

bool BonusWallet::hasOpening() const {
    // Looks through the whole history, since the opening may stand at any place in it. The type
    // must match exactly, case included; an empty history gives false.
    for (const BonusMovement& movement : history)
        if (movement.type == u"OPENING")
            return true;
    return false;
}

// Exact, case-sensitive match. A key that is not listed, such as withinDays, counts as a whole
// number.
bool PromotionTemplate::amountKey(const QString& key) {
    return key == u"percent" || key == u"amount" || key == u"minCheck" || key == u"referrerPoints";
}

// The values use TemplateValues to get a fixed order, and activeIds accepts ids sent as numbers.
// The draft is a full PromotionVersion nested in the template.
RECORD_TABLE(PromotionTemplate, FIELD(code, Text), FIELD(caption, Text).orDefault(),
             FIELD(summary, Text).orDefault(), FIELD(active, Whole).orDefault(),
             FIELD(activeIds, IdOrDigits).orDefault(), FIELD(ownValues, Truth).orDefault(),
             FIELD(values, TemplateValues).orDefault(), FIELD(version, Whole).orDefault(),
             FIELD(draft, Nested<PromotionVersion>).orDefault())

bool LoyaltyApi::canManageLoyalty() const {
    // Only answers whether the right is held. The calls below do not ask it themselves, so the
    // caller checks before offering the action.
    return FinanceApi(_c).has(u"loyalty.manage"_s);
}

bool LoyaltyApi::canManageCampaigns() const {
    return FinanceApi(_c).has(u"campaign.manage"_s);
}

bool LoyaltyApi::canSendCampaigns() const {
    // Separate from campaign.manage: holding this right alone does not make canSeeLoyalty true.
    return FinanceApi(_c).has(u"campaign.send"_s);
}

bool LoyaltyApi::canAdjustBonus() const {
    return FinanceApi(_c).has(u"loyalty.adjust"_s);
}

// Static, like the other answer helpers, so a waiting call does not depend on the LoyaltyApi
// object that started it.
QCoro::Task<QJsonObject> LoyaltyApi::_object(QCoro::Task<QJsonValue> call) {
    const QJsonValue answer = co_await std::move(call);
    co_return answerObject(answer);
}

QCoro::Task<void> LoyaltyApi::_done(QCoro::Task<QJsonValue> call) {
    const QJsonValue answer = co_await std::move(call);
    // The result is dropped on purpose; the call is made for its check that an object came.
    answerObject(answer);
}

QCoro::Task<QList<QJsonObject>> LoyaltyApi::_items(QCoro::Task<QJsonValue> call) {
    const QJsonValue answer = co_await std::move(call);
    co_return answerItems(answer);
}

// Shared by the plain read and both balance changes, so each of them gives the wallet in the same
// form.
QCoro::Task<BonusWallet> LoyaltyApi::_wallet(QCoro::Task<QJsonValue> call) {
    const QJsonValue answer = co_await std::move(call);
    co_return BonusWallet::fromJson(answerObject(answer));
}

QCoro::Task<LoyaltySettings> LoyaltyApi::_settings(QCoro::Task<QJsonValue> call) {
    const QJsonValue answer = co_await std::move(call);
    co_return LoyaltySettings::fromJson(answerObject(answer));
}

QCoro::Task<QList<CashbackRule>> LoyaltyApi::_rules(QCoro::Task<QJsonValue> call) {
    const QJsonValue answer = co_await std::move(call);
    QList<CashbackRule> rules;
    // Rules keep the order of the answer. The list is returned only after the last one has been
    // read, so a caller does not get part of it.
    for (const QJsonObject& rule : answerItems(answer))
        rules.append(CashbackRule::fromJson(rule));
    co_return rules;
}

QCoro::Task<void> LoyaltyApi::_withReason(QString path, QString reason) {
    // Goes through _answered and not _done, because _done would refuse an empty answer that counts
    // as success here.
    return _answered(_c.api().post(std::move(path), QJsonObject{{u"reason"_s, reason}}));
}

QCoro::Task<void> LoyaltyApi::_answered(QCoro::Task<QJsonValue> call) {
    // The answer is ignored, but an exception from the call still passes through to whoever awaits
    // this task.
    co_await std::move(call);
}

// ---- the bonus program ----------------------------------------------------------------------

QCoro::Task<LoyaltySettings> LoyaltyApi::loyaltySettings() {
    return _settings(_c.api().get(u"/loyalty/settings"_s));
}

QCoro::Task<LoyaltySettings> LoyaltyApi::newLoyaltySettings(BonusProgramDraft draft, QString key) {
    // The body is built before the task is returned, so the draft need not live while the call is
    // pending.
    return _settings(_c.api().postDraft(u"/loyalty/settings/versions"_s, draft.toJson(), key));
}

QCoro::Task<QList<CashbackRule>> LoyaltyApi::cashbackRules() {
    return _rules(_c.api().get(u"/loyalty/cashback-rules"_s));
}

QCoro::Task<void> LoyaltyApi::createCashbackRule(NewCashbackRule rule) {
    return _done(_c.api().post(u"/loyalty/cashback-rules"_s, rule.toJson()));
}

QCoro::Task<void> LoyaltyApi::archiveCashbackRule(QString ruleId, QString reason) {
    return _withReason(apiPath({u"loyalty"_s, u"cashback-rules"_s, ruleId, u"archive"_s}), reason);
}

// ---- promotions -----------------------------------------------------------------------------

QCoro::Task<QList<Promotion>> LoyaltyApi::promotions() {
    return itemRecords<Promotion>(_items(_c.api().get(u"/promotions"_s)));
}

QCoro::Task<PromotionEconomics> LoyaltyApi::promotionEconomics(QString promotionId, std::optional<QDate> from,
                                                               std::optional<QDate> to) {
    ApiQuery query;
    if (from)
        query.append({u"from"_s, day(*from)});
    if (to)
        query.append({u"to"_s, day(*to)});
    // Without days the call gets no query at all instead of an empty one. The second branch names
    // std::optional explicitly because nullopt and ApiQuery have no common type for the
    // conditional.
    return answerRecord<PromotionEconomics>(
        _object(_c.api().get(apiPath({u"promotions"_s, promotionId, u"economics"_s}),
                             query.isEmpty() ? std::nullopt : std::optional<ApiQuery>(query))));
}

QCoro::Task<void> LoyaltyApi::createPromotion(PromotionVersion version, QString code) {
    QJsonObject body = version.toJson();
    // Inserted after the version's fields, so this code would replace one already in the body.
    body.insert(u"code"_s, code);
    return _done(_c.api().post(u"/promotions"_s, body));
}

QCoro::Task<void> LoyaltyApi::promotionVersion(QString promotionId, PromotionVersion version) {
    // The body carries no code, since the promotion is already named by the path.
    return _done(_c.api().post(apiPath({u"promotions"_s, promotionId, u"versions"_s}), version.toJson()));
}

QCoro::Task<void> LoyaltyApi::archivePromotion(QString promotionId, QString reason) {
    return _withReason(apiPath({u"promotions"_s, promotionId, u"archive"_s}), reason);
}

QCoro::Task<QList<PromotionTemplate>> LoyaltyApi::promotionTemplates() {
    return itemRecords<PromotionTemplate>(_items(_c.api().get(u"/promotion-templates"_s)));
}

QCoro::Task<void> LoyaltyApi::savePromotionTemplate(QString templateId, QList<KeyedNumber> values, qint64 version) {
    return _done(_c.api().put(apiPath({u"promotion-templates"_s, templateId}),
                              QJsonObject{{u"values"_s, keyedNumbersBody(values)}, {u"version"_s, version}}));
}

QCoro::Task<QList<PromotionProduct>> LoyaltyApi::products() {
    return answerRecords<PromotionProduct>(_items(_c.api().get(u"/products"_s)));
}

// ---- promo codes ----------------------------------------------------------------------------

QCoro::Task<QList<PromoCode>> LoyaltyApi::promoCodes() {
    return itemRecords<PromoCode>(_items(_c.api().get(u"/promo-codes"_s)));
}

// Takes no id, so the subject is the same whichever promotion the codes are for.
QString LoyaltyApi::promoCodesSubject() {
    return u"promo-codes"_s;
}

QCoro::Task<qsizetype> LoyaltyApi::createPromoCodes(NewPromoCodes codes) {
    return itemCount(_items(_c.api().postKept(u"/promo-codes"_s, recordBody(codes), promoCodesSubject())));
}

QCoro::Task<void> LoyaltyApi::deactivatePromoCode(QString codeId, QString reason) {
    return _withReason(apiPath({u"promo-codes"_s, codeId, u"deactivate"_s}), reason);
}

// ---- campaigns and message texts ------------------------------------------------------------

QCoro::Task<QList<CampaignSummary>> LoyaltyApi::campaigns() {
    return itemRecords<CampaignSummary>(_items(_c.api().get(u"/campaigns"_s)));
}

QCoro::Task<CampaignResult> LoyaltyApi::campaign(QString campaignId) {
    return answerRecord<CampaignResult>(_object(_c.api().get(apiPath({u"campaigns"_s, campaignId}))));
}

QCoro::Task<CampaignCreated> LoyaltyApi::createCampaign(NewCampaign campaign) {
    return answerRecord<CampaignCreated>(_object(_c.api().post(u"/campaigns"_s, recordBody(campaign))));
}

QCoro::Task<CampaignSendResult> LoyaltyApi::sendCampaign(QString campaignId) {
    // The subject includes the id, for example campaign-send:42, so sends of different campaigns
    // are kept apart. The body is an empty object, as the path says everything.
    return answerRecord<CampaignSendResult>(_object(_c.api().postKept(
        apiPath({u"campaigns"_s, campaignId, u"send"_s}), QJsonObject{}, u"campaign-send:"_s + campaignId)));
}

QCoro::Task<void> LoyaltyApi::cancelCampaign(QString campaignId, QString reason) {
    return _withReason(apiPath({u"campaigns"_s, campaignId, u"cancel"_s}), reason);
}

QCoro::Task<AudiencePreview> LoyaltyApi::previewAudience(AudiencePreviewQuery query) {
    return answerRecord<AudiencePreview>(
        _object(_c.api().post(u"/crm/audiences/preview"_s, recordBody(query))));
}

QCoro::Task<QList<MessageTemplate>> LoyaltyApi::messageTemplates() {
    return itemRecords<MessageTemplate>(_items(_c.api().get(u"/message-templates"_s)));
}

// One fixed text, because a template being created has no id yet.
QString LoyaltyApi::templateSubject() {
    return u"message-template"_s;
}

QCoro::Task<void> LoyaltyApi::createTemplate(NewMessageTemplate text) {
    return _done(_c.api().postKept(u"/message-templates"_s, recordBody(text), templateSubject()));
}

QCoro::Task<void> LoyaltyApi::approveTemplate(QString templateId) {
    // Unlike deactivateTemplate, this needs an object in the answer; an empty one is not taken as
    // success.
    return _done(_c.api().post(apiPath({u"message-templates"_s, templateId, u"approve"_s}), QJsonObject{}));
}

QCoro::Task<void> LoyaltyApi::deactivateTemplate(QString templateId, QString reason) {
    return _withReason(apiPath({u"message-templates"_s, templateId, u"deactivate"_s}), reason);
}

// ---- a guest's wallet -----------------------------------------------------------------------

QCoro::Task<BonusWallet> LoyaltyApi::wallet(QString customerId) {
    return _wallet(_c.api().get(apiPath({u"loyalty"_s, u"customers"_s, customerId, u"wallet"_s})));
}

// The prefix keeps the two kinds of change apart for one guest: guest 7 has bonus-opening:7 here
// and bonus-adjustment:7 for an adjustment. The id keeps guests apart.
QString LoyaltyApi::openingBonusSubject(const QString& customerId) {
    return u"bonus-opening:"_s + customerId;
}

QString LoyaltyApi::bonusAdjustmentSubject(const QString& customerId) {
    return u"bonus-adjustment:"_s + customerId;
}

QCoro::Task<BonusWallet> LoyaltyApi::openingBonus(QString customerId, QString amount, QString externalRef,
                                                  QString reason) {
    // The subject must come from openingBonusSubject, so that a repeated attempt and any code
    // asking about the kept request use the same text.
    return _wallet(_c.api().postKept(
        apiPath({u"loyalty"_s, u"customers"_s, customerId, u"opening-balance"_s}),
        QJsonObject{{u"amount"_s, amount}, {u"externalRef"_s, externalRef}, {u"reason"_s, reason}},
        openingBonusSubject(customerId)));
}

QCoro::Task<BonusWallet> LoyaltyApi::adjustBonus(QString customerId, QString amount, QString reason) {
    // The amount text is sent unchanged, so its sign and digits are the caller's.
    return _wallet(_c.api().postKept(apiPath({u"loyalty"_s, u"customers"_s, customerId, u"adjustments"_s}),
                                     QJsonObject{{u"amount"_s, amount}, {u"reason"_s, reason}},
                                     bonusAdjustmentSubject(customerId)));
}

QCoro::Task<QList<ConsentEvent>> LoyaltyApi::consentHistory(QString customerId) {
    // This method is itself a coroutine, so customerId is taken by value. The controller is used
    // only here, before the first wait.
    auto itemsCall =
        _items(_c.api().get(apiPath({u"crm"_s, u"customers"_s, customerId, u"consent-history"_s})));
    const QList<QJsonObject> items = co_await std::move(itemsCall);
    QList<ConsentEvent> events;
    events.reserve(items.size());
    for (const QJsonObject& item : items)
        events << ConsentEvent::fromJson(item);
    co_return events;
}
