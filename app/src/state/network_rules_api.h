#pragma once
// The network's rules, for the whole network, a city or a restaurant, with scheduled changes.

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <QCoro/QCoroTask>

#include <optional>

class BusinessController;

class NetworkRulesApi {
public:
    explicit NetworkRulesApi(BusinessController& controller) : _c(controller) {}

    bool canSeeRules() const;
    QCoro::Task<QJsonObject> networkRules(std::optional<QString> cityId = std::nullopt,
                                          std::optional<QString> restaurantId = std::nullopt);
    QCoro::Task<QJsonObject> setNetworkRule(QString rule, QJsonValue value,
                                            std::optional<QString> cityId = std::nullopt,
                                            std::optional<QString> restaurantId = std::nullopt,
                                            std::optional<QString> effectiveFrom = std::nullopt);
    QCoro::Task<QJsonObject> cancelScheduledRule(QString rule, QString scheduledId);
    QCoro::Task<QList<QJsonObject>> networkRuleHistory(QString rule, std::optional<QString> cityId,
                                                       std::optional<QString> restaurantId);

private:
    BusinessController& _c;
};
