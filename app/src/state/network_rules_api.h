#pragma once
// The network's rules, for the whole network, a city or a restaurant, with scheduled changes.

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <QCoro/QCoroTask>

#include <optional>

class BusinessController;

// A call group is made for a call and is often gone before the call ends: each public member
// hands the central state and its arguments by value to a static coroutine, which never
// touches the group.
// A rule's new value: for the whole network unless a city or a branch is named, from now
// unless a moment is.
struct NetworkRuleChange {
    QString rule;
    QJsonValue value;
    std::optional<QString> cityId{};
    std::optional<QString> restaurantId{};
    std::optional<QString> effectiveFrom{};
};

class NetworkRulesApi {
public:
    explicit NetworkRulesApi(BusinessController& controller) : _c(controller) {}

    bool canSeeRules() const;
    QCoro::Task<QJsonObject> networkRules(std::optional<QString> cityId = std::nullopt,
                                          std::optional<QString> restaurantId = std::nullopt) {
        return _rules(_c, std::move(cityId), std::move(restaurantId));
    }
    QCoro::Task<QJsonObject> setNetworkRule(NetworkRuleChange change) { return _setRule(_c, std::move(change)); }
    QCoro::Task<QJsonObject> cancelScheduledRule(QString rule, QString scheduledId) {
        return _cancelScheduled(_c, std::move(rule), std::move(scheduledId));
    }
    QCoro::Task<QList<QJsonObject>> networkRuleHistory(QString rule, std::optional<QString> cityId,
                                                       std::optional<QString> restaurantId) {
        return _history(_c, std::move(rule), std::move(cityId), std::move(restaurantId));
    }

private:
    static QCoro::Task<QJsonObject> _rules(BusinessController& c, std::optional<QString> cityId,
                                           std::optional<QString> restaurantId);
    static QCoro::Task<QJsonObject> _setRule(BusinessController& c, NetworkRuleChange change);
    static QCoro::Task<QJsonObject> _cancelScheduled(BusinessController& c, QString rule,
                                                     QString scheduledId);
    static QCoro::Task<QList<QJsonObject>> _history(BusinessController& c, QString rule,
                                                    std::optional<QString> cityId,
                                                    std::optional<QString> restaurantId);

    BusinessController& _c;
};
