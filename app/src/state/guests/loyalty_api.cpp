#include "state/guests/loyalty_api.h"

#include "api/api_paths.h"
#include "api/core_api.h"
#include "state/common/answers.h"
#include "state/common/model_reader.h"
#include "state/common/money.h"
#include "state/common/record_answers.h"
#include "state/finance/finance_api.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace {

// Each object of a list answer read into its record; one that cannot be read fails the whole
// answer, naming its place.
template <class Record> QCoro::Task<QList<Record>> itemRecords(QCoro::Task<QList<QJsonObject>> call) {
    const QList<QJsonObject> items = co_await std::move(call);
    QList<Record> out;
    out.reserve(items.size());
    for (qsizetype i = 0; i < items.size(); ++i)
        out << JsonFields::within(u"items[%1]"_s.arg(i), [&] { return Record::fromJson(items[i]); });
    co_return out;
}

QCoro::Task<qsizetype> itemCount(QCoro::Task<QList<QJsonObject>> call) {
    const QList<QJsonObject> items = co_await std::move(call);
    co_return items.size();
}

QString day(const QDate& date) {
    return date.toString(u"yyyy-MM-dd"_s);
}

BonusExpiry readExpiry(const QJsonObject& json) {
    const JsonFields f(json);
    return BonusExpiry{.amount = f.optDecimal(u"amount"_s), .expiresAt = f.optText(u"expiresAt"_s).value_or(QString())};
}

BonusMovement readMovement(const QJsonObject& json) {
    const JsonFields f(json);
    return BonusMovement{.occurredAt = f.optText(u"occurredAt"_s).value_or(QString()),
                         .type = f.optText(u"type"_s).value_or(QString()),
                         .amount = f.optDecimal(u"amount"_s),
                         .sourceType = f.optText(u"sourceType"_s).value_or(QString()),
                         .reason = f.optText(u"reason"_s)};
}

// A whole number the server may send as a number or a decimal text.
std::optional<qint64> optWhole(const JsonFields& f, const QString& key) {
    const std::optional<QString> text = f.optDecimal(key);
    if (!text)
        return std::nullopt;
    bool ok = false;
    const qint64 value = text->toLongLong(&ok);
    if (!ok)
        f.fail(key, u"not a whole number"_s);
    return value;
}

qint64 whole(const JsonFields& f, const QString& key) {
    const std::optional<qint64> value = optWhole(f, key);
    if (!value)
        f.fail(key, u"missing"_s);
    return *value;
}

BonusTier readTier(const QJsonObject& json) {
    const JsonFields f(json);
    return BonusTier{.name = f.optText(u"name"_s).value_or(QString()),
                     .minOrders = f.optDecimal(u"minOrders"_s).value_or(QString()),
                     .cashbackPercent = f.optDecimal(u"cashbackPercent"_s).value_or(QString()),
                     .guests = optWhole(f, u"guests"_s)};
}

BonusProgramVersion readVersion(const QJsonObject& json) {
    const JsonFields f(json);
    BonusProgramVersion v{.versionNo = whole(f, u"versionNo"_s),
                          .createdAt = f.optText(u"createdAt"_s),
                          .lifetimeDays = f.decimal(u"lifetimeDays"_s),
                          .spendMaxPercent = f.decimal(u"spendMaxPercent"_s),
                          .welcomePoints = f.optDecimal(u"welcomePoints"_s),
                          .reviewPoints = f.optDecimal(u"reviewPoints"_s),
                          .expiryReminderDays = f.optDecimal(u"expiryReminderDays"_s),
                          .tierWindowDays = f.optDecimal(u"tierWindowDays"_s),
                          .earnWithSpend = f.truth(u"earnWithSpend"_s),
                          .spendWithPromotions = f.truth(u"spendWithPromotions"_s),
                          .earnOnAggregators = f.truth(u"earnOnAggregators"_s),
                          .tiers = f.optRecords(u"tiers"_s, readTier),
                          .tiersComputedOn = f.optText(u"tiersComputedOn"_s),
                          .guestsWithoutTier = optWhole(f, u"guestsWithoutTier"_s).value_or(0)};
    return v;
}

} // namespace

QJsonObject BonusProgramDraft::toJson() const {
    QJsonArray tierList;
    for (const Tier& tier : tiers)
        tierList.append(QJsonObject{{u"name"_s, tier.name},
                                    {u"minOrders"_s, tier.minOrders},
                                    {u"cashbackPercent"_s, tier.cashbackPercent}});
    return QJsonObject{{u"lifetimeDays"_s, lifetimeDays},
                       {u"spendMaxPercent"_s, spendMaxPercent},
                       {u"earnWithSpend"_s, earnWithSpend},
                       {u"spendWithPromotions"_s, spendWithPromotions},
                       {u"earnOnAggregators"_s, earnOnAggregators},
                       {u"welcomePoints"_s, welcomePoints},
                       {u"reviewPoints"_s, reviewPoints},
                       {u"expiryReminderDays"_s, expiryReminderDays},
                       {u"tierWindowDays"_s, tierWindowDays},
                       {u"tiers"_s, tierList},
                       {u"comment"_s, comment}};
}

QJsonObject NewCashbackRule::toJson() const {
    QJsonObject body{{u"code"_s, code}, {u"name"_s, name}};
    body.insert(fixed ? u"fixedAmount"_s : u"percent"_s, value);
    if (minAmount)
        body.insert(u"minAmount"_s, *minAmount);
    if (!channels.isEmpty())
        body.insert(u"channels"_s, QJsonArray::fromStringList(channels));
    return body;
}

LoyaltySettings LoyaltySettings::fromJson(const QJsonObject& json) {
    return LoyaltySettings{.current = JsonFields(json).record(u"current"_s, readVersion)};
}

CashbackRule CashbackRule::fromJson(const QJsonObject& json) {
    const JsonFields f(json);
    QStringList channels;
    for (const QJsonValue& channel : f.optList(u"channels"_s).value_or(QJsonArray()))
        if (channel.isString())
            channels.append(channel.toString());
    return CashbackRule{.id = f.text(u"id"_s),
                        .code = f.optText(u"code"_s).value_or(QString()),
                        .name = f.optText(u"name"_s).value_or(QString()),
                        .percent = f.optDecimal(u"percent"_s),
                        .fixedAmount = f.optDecimal(u"fixedAmount"_s),
                        .minAmount = f.optDecimal(u"minAmount"_s),
                        .channels = channels,
                        .versionNo = optWhole(f, u"versionNo"_s).value_or(0),
                        .effectiveFrom = f.optText(u"effectiveFrom"_s).value_or(QString())};
}

bool BonusWallet::hasOpening() const {
    for (const BonusMovement& movement : history)
        if (movement.type == u"OPENING")
            return true;
    return false;
}

BonusWallet BonusWallet::fromJson(const QJsonObject& json) {
    const JsonFields f(json);
    BonusWallet wallet{.balance = f.optDecimal(u"balance"_s), .available = f.optDecimal(u"available"_s)};
    if (f.optList(u"expiring"_s))
        wallet.expiring = f.records(u"expiring"_s, readExpiry);
    if (f.optList(u"history"_s))
        wallet.history = f.records(u"history"_s, readMovement);
    return wallet;
}

bool PromotionTemplate::amountKey(const QString& key) {
    return key == u"percent" || key == u"amount" || key == u"minCheck" || key == u"referrerPoints";
}

PromotionTemplate PromotionTemplate::fromJson(const QJsonObject& json) {
    const JsonFields f(json);
    PromotionTemplate t{.code = f.text(u"code"_s),
                        .caption = f.optText(u"caption"_s).value_or(QString()),
                        .summary = f.optText(u"summary"_s).value_or(QString()),
                        .active = f.optInteger(u"active"_s).value_or(0),
                        .ownValues = f.optTruth(u"ownValues"_s).value_or(false),
                        .version = f.optInteger(u"version"_s).value_or(0),
                        .draft =
                            PromotionVersion::fromJson(f.optJsonObject(u"draft"_s).value_or(QJsonObject()))};
    for (const QJsonValue& id : f.optList(u"activeIds"_s).value_or(QJsonArray()))
        t.activeIds << (id.isString() ? id.toString() : jsonDecimalText(id));
    const QJsonObject values = f.optJsonObject(u"values"_s).value_or(QJsonObject());
    static const QStringList known{u"percent"_s,    u"amount"_s,    u"minCheck"_s,  u"referrerPoints"_s,
                                   u"withinDays"_s, u"daysBefore"_s, u"daysAfter"_s, u"inactiveDays"_s};
    QStringList keys;
    for (const QString& key : known)
        if (values.contains(key))
            keys << key;
    for (const QString& key : values.keys())
        if (!known.contains(key))
            keys << key;
    for (const QString& key : keys)
        t.values.append({key, jsonDecimalText(values.value(key))});
    return t;
}

bool LoyaltyApi::canManageLoyalty() const {
    return FinanceApi(_c).has(u"loyalty.manage"_s);
}

bool LoyaltyApi::canManageCampaigns() const {
    return FinanceApi(_c).has(u"campaign.manage"_s);
}

bool LoyaltyApi::canSendCampaigns() const {
    return FinanceApi(_c).has(u"campaign.send"_s);
}

bool LoyaltyApi::canAdjustBonus() const {
    return FinanceApi(_c).has(u"loyalty.adjust"_s);
}

QCoro::Task<QJsonObject> LoyaltyApi::_object(QCoro::Task<QJsonValue> call) {
    const QJsonValue answer = co_await std::move(call);
    co_return answerObject(answer);
}

QCoro::Task<void> LoyaltyApi::_done(QCoro::Task<QJsonValue> call) {
    const QJsonValue answer = co_await std::move(call);
    answerObject(answer);
}

QCoro::Task<QList<QJsonObject>> LoyaltyApi::_items(QCoro::Task<QJsonValue> call) {
    const QJsonValue answer = co_await std::move(call);
    co_return answerItems(answer);
}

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
    for (const QJsonObject& rule : answerItems(answer))
        rules.append(CashbackRule::fromJson(rule));
    co_return rules;
}

QCoro::Task<void> LoyaltyApi::_withReason(QString path, QString reason) {
    return _answered(_c.api().post(std::move(path), QJsonObject{{u"reason"_s, reason}}));
}

QCoro::Task<void> LoyaltyApi::_answered(QCoro::Task<QJsonValue> call) {
    co_await std::move(call);
}

// ---- the bonus program ----------------------------------------------------------------------

QCoro::Task<LoyaltySettings> LoyaltyApi::loyaltySettings() {
    return _settings(_c.api().get(u"/loyalty/settings"_s));
}

QCoro::Task<LoyaltySettings> LoyaltyApi::newLoyaltySettings(BonusProgramDraft draft, QString key) {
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
    return answerRecord<PromotionEconomics>(
        _object(_c.api().get(apiPath({u"promotions"_s, promotionId, u"economics"_s}),
                             query.isEmpty() ? std::nullopt : std::optional<ApiQuery>(query))));
}

QCoro::Task<void> LoyaltyApi::createPromotion(QJsonObject body) {
    return _done(_c.api().post(u"/promotions"_s, body));
}

QCoro::Task<void> LoyaltyApi::promotionVersion(QString promotionId, QJsonObject body) {
    return _done(_c.api().post(apiPath({u"promotions"_s, promotionId, u"versions"_s}), body));
}

QCoro::Task<void> LoyaltyApi::archivePromotion(QString promotionId, QString reason) {
    return _withReason(apiPath({u"promotions"_s, promotionId, u"archive"_s}), reason);
}

QCoro::Task<QList<PromotionTemplate>> LoyaltyApi::promotionTemplates() {
    return itemRecords<PromotionTemplate>(_items(_c.api().get(u"/promotion-templates"_s)));
}

QCoro::Task<void> LoyaltyApi::savePromotionTemplate(QString templateId, QJsonObject values, qint64 version) {
    return _done(_c.api().put(apiPath({u"promotion-templates"_s, templateId}),
                              QJsonObject{{u"values"_s, values}, {u"version"_s, version}}));
}

QCoro::Task<QList<PromotionProduct>> LoyaltyApi::products() {
    return answerRecords<PromotionProduct>(_items(_c.api().get(u"/products"_s)));
}

// ---- promo codes ----------------------------------------------------------------------------

QCoro::Task<QList<PromoCode>> LoyaltyApi::promoCodes() {
    return itemRecords<PromoCode>(_items(_c.api().get(u"/promo-codes"_s)));
}

QString LoyaltyApi::promoCodesSubject() {
    return u"promo-codes"_s;
}

QCoro::Task<qsizetype> LoyaltyApi::createPromoCodes(QJsonObject body) {
    return itemCount(_items(_c.api().postKept(u"/promo-codes"_s, body, promoCodesSubject())));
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

QCoro::Task<CampaignCreated> LoyaltyApi::createCampaign(QJsonObject body) {
    return answerRecord<CampaignCreated>(_object(_c.api().post(u"/campaigns"_s, body)));
}

QCoro::Task<CampaignSendResult> LoyaltyApi::sendCampaign(QString campaignId) {
    return answerRecord<CampaignSendResult>(
        _object(_c.api().postKept(apiPath({u"campaigns"_s, campaignId, u"send"_s}), QJsonObject{},
                                  u"campaign-send:"_s + campaignId)));
}

QCoro::Task<void> LoyaltyApi::cancelCampaign(QString campaignId, QString reason) {
    return _withReason(apiPath({u"campaigns"_s, campaignId, u"cancel"_s}), reason);
}

QCoro::Task<AudiencePreview> LoyaltyApi::previewAudience(QJsonObject body) {
    return answerRecord<AudiencePreview>(_object(_c.api().post(u"/crm/audiences/preview"_s, body)));
}

QCoro::Task<QList<MessageTemplate>> LoyaltyApi::messageTemplates() {
    return itemRecords<MessageTemplate>(_items(_c.api().get(u"/message-templates"_s)));
}

QString LoyaltyApi::templateSubject() {
    return u"message-template"_s;
}

QCoro::Task<void> LoyaltyApi::createTemplate(QJsonObject body) {
    return _done(_c.api().postKept(u"/message-templates"_s, body, templateSubject()));
}

QCoro::Task<void> LoyaltyApi::approveTemplate(QString templateId) {
    return _done(_c.api().post(apiPath({u"message-templates"_s, templateId, u"approve"_s}), QJsonObject{}));
}

QCoro::Task<void> LoyaltyApi::deactivateTemplate(QString templateId, QString reason) {
    return _withReason(apiPath({u"message-templates"_s, templateId, u"deactivate"_s}), reason);
}

// ---- a guest's wallet -----------------------------------------------------------------------

QCoro::Task<BonusWallet> LoyaltyApi::wallet(QString customerId) {
    return _wallet(_c.api().get(apiPath({u"loyalty"_s, u"customers"_s, customerId, u"wallet"_s})));
}

QString LoyaltyApi::openingBonusSubject(const QString& customerId) {
    return u"bonus-opening:"_s + customerId;
}

QString LoyaltyApi::bonusAdjustmentSubject(const QString& customerId) {
    return u"bonus-adjustment:"_s + customerId;
}

QCoro::Task<BonusWallet> LoyaltyApi::openingBonus(QString customerId, QString amount, QString externalRef,
                                                  QString reason) {
    return _wallet(_c.api().postKept(
        apiPath({u"loyalty"_s, u"customers"_s, customerId, u"opening-balance"_s}),
        QJsonObject{{u"amount"_s, amount}, {u"externalRef"_s, externalRef}, {u"reason"_s, reason}},
        openingBonusSubject(customerId)));
}

QCoro::Task<BonusWallet> LoyaltyApi::adjustBonus(QString customerId, QString amount, QString reason) {
    return _wallet(_c.api().postKept(apiPath({u"loyalty"_s, u"customers"_s, customerId, u"adjustments"_s}),
                                     QJsonObject{{u"amount"_s, amount}, {u"reason"_s, reason}},
                                     bonusAdjustmentSubject(customerId)));
}

QCoro::Task<QList<ConsentEvent>> LoyaltyApi::consentHistory(QString customerId) {
    auto itemsCall = _items(_c.api().get(apiPath({u"crm"_s, u"customers"_s, customerId, u"consent-history"_s})));
    const QList<QJsonObject> items = co_await std::move(itemsCall);
    QList<ConsentEvent> events;
    events.reserve(items.size());
    for (const QJsonObject& item : items)
        events << ConsentEvent::fromJson(item);
    co_return events;
}
