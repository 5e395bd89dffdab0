/*
 * Sends the four network rule requests through the controller's API client and unpacks the
 * answers. Each coroutine builds its path, query or body from parameters held in its own frame,
 * awaits the call and returns the unpacked object or list. Reading and history share idsQuery for
 * the optional city and restaurant.
 */
#include "state/network_rules_api.h"

#include "state/answers.h"
#include "state/business_controller.h"

namespace {

// With no id it returns none, not an empty query. Given both ids it sends both, city first, and
// leaves the choice between them to the server.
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

bool NetworkRulesApi::canSeeRules() const {
    return _c.canSeeRules();
}

QCoro::Task<QJsonObject> NetworkRulesApi::_rules(BusinessController& c, std::optional<QString> cityId,
                                                 std::optional<QString> restaurantId) {
    auto rulesCall = c.api().get(QStringLiteral("/network-rules"), idsQuery(cityId, restaurantId));
    const QJsonValue answer = co_await std::move(rulesCall);
    co_return answerObject(answer);
}

QCoro::Task<QJsonObject> NetworkRulesApi::_setRule(BusinessController& c, NetworkRuleChange change) {
    // Only the value is sent unconditionally. An unset city, restaurant or moment is left out of
    // the body, not sent as null, so a change with just a city gives "value" and "cityId".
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
    co_return answerObject(answer);
}

QCoro::Task<QJsonObject> NetworkRulesApi::_cancelScheduled(BusinessController& c, QString rule,
                                                           QString scheduledId) {
    // Names both the rule and the scheduled change, as in network-rules/R/scheduled/S/cancel; the
    // body is an empty object because the path says it all.
    const QString path = apiPath({QStringLiteral("network-rules"), rule, QStringLiteral("scheduled"),
                                  scheduledId, QStringLiteral("cancel")});
    auto cancelCall = c.api().post(path, QJsonObject());
    const QJsonValue answer = co_await std::move(cancelCall);
    co_return answerObject(answer);
}

QCoro::Task<QList<QJsonObject>> NetworkRulesApi::_history(BusinessController& c, QString rule,
                                                          std::optional<QString> cityId,
                                                          std::optional<QString> restaurantId) {
    const QString path = apiPath({QStringLiteral("network-rules"), rule, QStringLiteral("history")});
    auto historyCall = c.api().get(path, idsQuery(cityId, restaurantId));
    const QJsonValue answer = co_await std::move(historyCall);
    // Unlike the other calls, history unpacks a list of records.
    co_return answerItems(answer);
}
