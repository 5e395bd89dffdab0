/*
 * Reads the network's rules and their history, and sends changes and cancellations, over the
 * controller's API. Each request is a static coroutine that builds its path and its query or body,
 * awaits the answer and turns the JSON into records through the tables. Both reads share idsQuery
 * to name the level, while a change names it in its body. The two writes return the rule as the
 * answer gives it, not as the caller asked for it.
 */
#include "state/settings/network_rules_api.h"

#include "state/common/answers.h"
#include "state/common/business_controller.h"
#include "format/json_number.h"
#include "state/common/loose_kinds.h"
#include "state/common/record_fields.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace {

// The rule's "key", or its "id" where the key is empty.
struct KeyOrId : KindOf<QString, true> {
    static QString read(const QJsonValue& rule) {
        // A rule that is no object, or a key that is no text, comes out as "" here, so the
        // fallback covers those too: a key of 5 with the id "a" gives "a". With neither usable the
        // result is "".
        const QString key = rule.toObject().value("key"_L1).toString();
        return key.isEmpty() ? rule.toObject().value("id"_L1).toString() : key;
    }
};

// Names the level a read is for. With neither id there is no query at all, which asks for the
// whole network; with both, both are sent. Only presence counts, so an id that is present but
// empty is still added.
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

// An option's value is a plain QJsonValue, while the rule values below are optional and use
// KeptValue to tell absent from null.
RECORD_TABLE(RuleOption, FIELD(value, AnyValue), FIELD(title, LooseString))

RECORD_TABLE(ScheduledRuleChange, FIELD(id, LooseString), FIELD(effectiveDate, LooseString), FIELD(value, KeptValue))

RECORD_TABLE(NetworkRule, FIELD(key, LooseString), member<&R::key, KeyOrId>("").readOnly(), FIELD(section, LooseString),
             FIELD(sectionTitle, LooseString), FIELD(title, LooseString), FIELD(hint, LooseString),
             FIELD(type, LooseString), FIELD(value, KeptValue), FIELD(unit, LooseString), FIELD(unitCode, LooseString),
             FIELD(min, LooseWhole), FIELD(max, LooseWhole), FIELD(options, LooseObjects<RuleOption>),
             FIELD(setHere, LooseTrue), FIELD(source, LooseString), FIELD(inheritedFrom, LooseString),
             FIELD(inherited, KeptValue), FIELD(scheduled, LooseObjects<ScheduledRuleChange>),
             FIELD(canChange, LooseTrue), FIELD(levels, LooseTexts), FIELD(editor, LooseString),
             FIELD(money, LooseTrue), FIELD(comingSoon, LooseTrue))

// A history entry's values tell null from absent, which a written body cannot carry: they are
// only read (nothing sends an entry back).
RECORD_TABLE(RuleHistoryEntry, FIELD(changedAtLocal, LooseString), FIELD(level, LooseString),
             FIELD(placeName, LooseString), FIELD(previous, KeptValue).readOnly(), FIELD(value, KeptValue).readOnly(),
             FIELD(source, LooseString), FIELD(changedByName, LooseString), FIELD(cancelsScheduled, LooseTrue),
             FIELD(effectiveDate, LooseString))

bool NetworkRulesApi::canSeeRules() const {
    // Asked anew at each call and not stored, so a change in the controller's answer shows at
    // once.
    return _c.canSeeRules();
}

// The ids are held by value in the coroutine and outlast the caller's; the controller is only a
// reference and must live until the task ends.
QCoro::Task<NetworkRuleList> NetworkRulesApi::_rules(BusinessController& c, std::optional<QString> cityId,
                                                     std::optional<QString> restaurantId) {
    auto rulesCall = c.api().get(QStringLiteral("/network-rules"), idsQuery(cityId, restaurantId));
    const QJsonValue answer = co_await std::move(rulesCall);
    NetworkRuleList list;
    for (const QJsonObject& item : answerItems(answer))
        list.rules.append(NetworkRule::fromJson(item));
    // The day stands beside the items in the same answer. If it is absent, null or no text, it
    // stays none and does not become an empty text.
    const QJsonValue today = answerObject(answer).value(u"today");
    if (today.isString())
        list.today = today.toString();
    co_return list;
}

QCoro::Task<NetworkRule> NetworkRulesApi::_setRule(BusinessController& c, NetworkRuleChange change) {
    // A null value is still written as null, but the members below are added only when present, so
    // an absent one is left out of the body. The value true for the city "7" gives {"value": true,
    // "cityId": "7"}.
    QJsonObject body{{QStringLiteral("value"), change.value}};
    if (change.cityId)
        body.insert(QStringLiteral("cityId"), *change.cityId);
    if (change.restaurantId)
        body.insert(QStringLiteral("restaurantId"), *change.restaurantId);
    if (change.effectiveFrom)
        body.insert(QStringLiteral("effectiveFrom"), *change.effectiveFrom);
    // The rule's key goes only into the path; the body does not repeat it.
    const QString path = apiPath({QStringLiteral("network-rules"), change.rule});
    auto ruleCall = c.api().put(path, body);
    const QJsonValue answer = co_await std::move(ruleCall);
    co_return NetworkRule::fromJson(answerObject(answer));
}

QCoro::Task<NetworkRule> NetworkRulesApi::_cancelScheduled(BusinessController& c, QString rule,
                                                           QString scheduledId) {
    // The path names both the rule and its scheduled change, so the body below can stay an empty
    // object.
    const QString path = apiPath({QStringLiteral("network-rules"), rule, QStringLiteral("scheduled"),
                                  scheduledId, QStringLiteral("cancel")});
    auto cancelCall = c.api().post(path, QJsonObject());
    const QJsonValue answer = co_await std::move(cancelCall);
    co_return NetworkRule::fromJson(answerObject(answer));
}

QCoro::Task<QList<RuleHistoryEntry>> NetworkRulesApi::_history(BusinessController& c, QString rule,
                                                          std::optional<QString> cityId,
                                                          std::optional<QString> restaurantId) {
    // The rule is named in the path and the level in the query, with the same ids as the list of
    // rules uses.
    const QString path = apiPath({QStringLiteral("network-rules"), rule, QStringLiteral("history")});
    auto historyCall = c.api().get(path, idsQuery(cityId, restaurantId));
    const QJsonValue answer = co_await std::move(historyCall);
    // Entries stay in the order answerItems gives them; no items give an empty list.
    QList<RuleHistoryEntry> entries;
    for (const QJsonObject& item : answerItems(answer))
        entries.append(RuleHistoryEntry::fromJson(item));
    co_return entries;
}
