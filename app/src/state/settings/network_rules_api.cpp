#include "state/settings/network_rules_api.h"

#include "state/common/answers.h"
#include "state/common/business_controller.h"
#include "format/json_number.h"

#include <QJsonArray>

namespace {

RuleValue optionalValue(const QJsonObject& json, const QString& key) {
    const auto found = json.constFind(key);
    if (found == json.constEnd() || found->isUndefined())
        return std::nullopt;
    return *found;
}


std::optional<ApiQuery> idsQuery(const std::optional<QString>& cityId,
                                 const std::optional<QString>& restaurantId) {
    ApiQuery query;
    if (cityId)
        query.append({QStringLiteral("cityId"), *cityId});
    if (restaurantId)
        query.append({QStringLiteral("restaurantId"), *restaurantId});
    if (query.isEmpty())
        return std::nullopt;
    return query;
}

} // namespace

NetworkRule NetworkRule::fromJson(const QJsonObject& json) {
    NetworkRule rule{
        .key = json.value(u"key").toString(),
        .section = json.value(u"section").toString(),
        .sectionTitle = json.value(u"sectionTitle").toString(),
        .title = json.value(u"title").toString(),
        .hint = json.value(u"hint").toString(),
        .type = json.value(u"type").toString(),
        .value = optionalValue(json, QStringLiteral("value")),
        .unit = json.value(u"unit").toString(),
        .unitCode = json.value(u"unitCode").toString(),
        .min = jsonInteger(json.value(u"min")),
        .max = jsonInteger(json.value(u"max")),
        .setHere = json.value(u"setHere") == QJsonValue(true),
        .source = json.value(u"source").toString(),
        .inheritedFrom = json.value(u"inheritedFrom").toString(),
        .inherited = optionalValue(json, QStringLiteral("inherited")),
        .canChange = json.value(u"canChange") == QJsonValue(true),
        .editor = json.value(u"editor").toString(),
        .money = json.value(u"money") == QJsonValue(true),
        .comingSoon = json.value(u"comingSoon") == QJsonValue(true),
    };
    if (rule.key.isEmpty())
        rule.key = json.value(u"id").toString();
    for (const QJsonObject& option : objectsIn(json.value(u"options")))
        rule.options.append({.value = option.value(u"value"), .title = option.value(u"title").toString()});
    for (const QJsonObject& change : objectsIn(json.value(u"scheduled")))
        rule.scheduled.append({.id = change.value(u"id").toString(),
                               .effectiveDate = change.value(u"effectiveDate").toString(),
                               .value = optionalValue(change, QStringLiteral("value"))});
    for (const QJsonValue& level : json.value(u"levels").toArray())
        if (level.isString())
            rule.levels.append(level.toString());
    return rule;
}

RuleHistoryEntry RuleHistoryEntry::fromJson(const QJsonObject& json) {
    return {
        .changedAtLocal = json.value(u"changedAtLocal").toString(),
        .level = json.value(u"level").toString(),
        .placeName = json.value(u"placeName").toString(),
        .previous = optionalValue(json, QStringLiteral("previous")),
        .value = optionalValue(json, QStringLiteral("value")),
        .source = json.value(u"source").toString(),
        .changedByName = json.value(u"changedByName").toString(),
        .cancelsScheduled = json.value(u"cancelsScheduled") == QJsonValue(true),
        .effectiveDate = json.value(u"effectiveDate").toString(),
    };
}

bool NetworkRulesApi::canSeeRules() const {
    return _c.canSeeRules();
}

QCoro::Task<NetworkRuleList> NetworkRulesApi::_rules(BusinessController& c, std::optional<QString> cityId,
                                                     std::optional<QString> restaurantId) {
    auto rulesCall = c.api().get(QStringLiteral("/network-rules"), idsQuery(cityId, restaurantId));
    const QJsonValue answer = co_await std::move(rulesCall);
    NetworkRuleList list;
    for (const QJsonObject& item : answerItems(answer))
        list.rules.append(NetworkRule::fromJson(item));
    const QJsonValue today = answerObject(answer).value(u"today");
    if (today.isString())
        list.today = today.toString();
    co_return list;
}

QCoro::Task<NetworkRule> NetworkRulesApi::_setRule(BusinessController& c, NetworkRuleChange change) {
    QJsonObject body{{QStringLiteral("value"), change.value}};
    if (change.cityId)
        body.insert(QStringLiteral("cityId"), *change.cityId);
    if (change.restaurantId)
        body.insert(QStringLiteral("restaurantId"), *change.restaurantId);
    if (change.effectiveFrom)
        body.insert(QStringLiteral("effectiveFrom"), *change.effectiveFrom);
    const QString path = apiPath({QStringLiteral("network-rules"), change.rule});
    auto ruleCall = c.api().put(path, body);
    const QJsonValue answer = co_await std::move(ruleCall);
    co_return NetworkRule::fromJson(answerObject(answer));
}

QCoro::Task<NetworkRule> NetworkRulesApi::_cancelScheduled(BusinessController& c, QString rule,
                                                           QString scheduledId) {
    const QString path = apiPath({QStringLiteral("network-rules"), rule, QStringLiteral("scheduled"),
                                  scheduledId, QStringLiteral("cancel")});
    auto cancelCall = c.api().post(path, QJsonObject());
    const QJsonValue answer = co_await std::move(cancelCall);
    co_return NetworkRule::fromJson(answerObject(answer));
}

QCoro::Task<QList<RuleHistoryEntry>> NetworkRulesApi::_history(BusinessController& c, QString rule,
                                                          std::optional<QString> cityId,
                                                          std::optional<QString> restaurantId) {
    const QString path = apiPath({QStringLiteral("network-rules"), rule, QStringLiteral("history")});
    auto historyCall = c.api().get(path, idsQuery(cityId, restaurantId));
    const QJsonValue answer = co_await std::move(historyCall);
    QList<RuleHistoryEntry> entries;
    for (const QJsonObject& item : answerItems(answer))
        entries.append(RuleHistoryEntry::fromJson(item));
    co_return entries;
}
