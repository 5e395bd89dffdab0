// The controller's plain server calls shared by several features: thin requests that change
// nothing in the central state.
#include "state/answers.h"
#include "state/business_controller.h"

#include <stdexcept>

namespace {

// The current branch's id; the calls that need one fail before any request without it.
QString branchId(const std::optional<Branch>& branch) {
    if (!branch)
        throw std::logic_error("no current branch");
    return branch->id;
}

QJsonObject reasonBody(const QString& reason) {
    return {{QStringLiteral("reason"), reason}};
}

} // namespace

QCoro::Task<QJsonObject> BusinessController::crmSegments() {
    auto pending17 = _api->get(QStringLiteral("/crm/segments"));
    const QJsonValue answer = co_await std::move(pending17);
    co_return answerObject(answer);
}

QCoro::Task<QJsonObject> BusinessController::crmCustomers(std::optional<QString> search,
                                                          std::optional<QString> segment,
                                                          std::optional<QString> segmentId, QString sort) {
    ApiQuery query;
    if (search)
        query.append({QStringLiteral("q"), *search});
    if (segment)
        query.append({QStringLiteral("segment"), *segment});
    if (segmentId)
        query.append({QStringLiteral("segmentId"), *segmentId});
    query.append({QStringLiteral("sort"), sort});
    query.append({QStringLiteral("limit"), QStringLiteral("100")});
    auto pending18 = _api->get(QStringLiteral("/crm/customers"), query);
    const QJsonValue answer = co_await std::move(pending18);
    co_return answerObject(answer);
}

QCoro::Task<QList<QJsonObject>> BusinessController::menuCategories() {
    auto pending19 = _api->get(QStringLiteral("/menu-categories"));
    const QJsonValue answer = co_await std::move(pending19);
    co_return answerItems(answer);
}

QCoro::Task<QList<QJsonObject>> BusinessController::printers() {
    const ApiQuery query{{QStringLiteral("restaurantId"), branchId(_currentBranch)}};
    auto pending20 = _api->get(QStringLiteral("/printers"), query);
    const QJsonValue answer = co_await std::move(pending20);
    co_return answerItems(answer);
}

QCoro::Task<QJsonObject> BusinessController::deactivateDevice(QString deviceId, QString reason) {
    const QString path = apiPath({QStringLiteral("devices"), deviceId, QStringLiteral("deactivate")});
    auto pending21 = _api->post(path, reasonBody(reason));
    const QJsonValue answer = co_await std::move(pending21);
    co_return answerObject(answer);
}

QCoro::Task<QJsonObject> BusinessController::newPairingCode(QString deviceId) {
    const QString path = apiPath({QStringLiteral("devices"), deviceId, QStringLiteral("pairing-code")});
    auto pending22 = _api->post(path, QJsonObject());
    const QJsonValue answer = co_await std::move(pending22);
    co_return answerObject(answer);
}

QCoro::Task<QJsonObject> BusinessController::confirmSettlement(QString settlementId) {
    const QString path =
        apiPath({QStringLiteral("courier-cash-settlements"), settlementId, QStringLiteral("confirm")});
    auto pending23 = _api->post(path, QJsonObject());
    const QJsonValue answer = co_await std::move(pending23);
    co_return answerObject(answer);
}

QCoro::Task<QJsonObject> BusinessController::rejectSettlement(QString settlementId, QString reason) {
    const QString path =
        apiPath({QStringLiteral("courier-cash-settlements"), settlementId, QStringLiteral("reject")});
    auto pending24 = _api->post(path, reasonBody(reason));
    const QJsonValue answer = co_await std::move(pending24);
    co_return answerObject(answer);
}

QCoro::Task<QList<CourierSettlement>>
BusinessController::pendingSettlements(std::optional<QString> restaurantId) {
    const ApiQuery query{
        {QStringLiteral("restaurantId"), restaurantId ? *restaurantId : branchId(_currentBranch)},
        {QStringLiteral("status"), QStringLiteral("PENDING")}};
    auto pending25 = _api->get(QStringLiteral("/courier-cash-settlements"), query);
    const QJsonValue answer = co_await std::move(pending25);
    QList<CourierSettlement> settlements;
    for (const QJsonObject& item : answerItems(answer))
        settlements.append(CourierSettlement::fromJson(item));
    co_return settlements;
}

QCoro::Task<QList<QJsonObject>> BusinessController::kitchenStations() {
    const ApiQuery query{{QStringLiteral("restaurantId"), branchId(_currentBranch)}};
    auto pending26 = _api->get(QStringLiteral("/kds/stations"), query);
    const QJsonValue answer = co_await std::move(pending26);
    co_return answerItems(answer);
}

QCoro::Task<void> BusinessController::setTillPin(QString pin, QString password, std::optional<QString> code) {
    QJsonObject body{{QStringLiteral("pin"), pin}, {QStringLiteral("password"), password}};
    if (code)
        body.insert(QStringLiteral("code"), *code);
    auto pending27 = _api->put(QStringLiteral("/me/offline-pin"), body);
    co_await std::move(pending27);
}

QCoro::Task<bool> BusinessController::tillPinSet() {
    auto pending28 = _api->get(QStringLiteral("/me/offline-pin"));
    const QJsonValue answer = co_await std::move(pending28);
    const QJsonValue isSet = answer.toObject().value(QStringLiteral("isSet"));
    co_return isSet.isBool() && isSet.toBool();
}

QCoro::Task<DeliveryMap> BusinessController::deliveryMap() {
    const QString path =
        apiPath({QStringLiteral("restaurants"), branchId(_currentBranch), QStringLiteral("delivery-map")});
    auto pending29 = _api->get(path);
    const QJsonValue answer = co_await std::move(pending29);
    co_return DeliveryMap::fromJson(answerObject(answer));
}

QCoro::Task<QList<Zone>> BusinessController::zones() {
    const ApiQuery query{{QStringLiteral("restaurantId"), branchId(_currentBranch)}};
    auto pending30 = _api->get(QStringLiteral("/delivery-zones"), query);
    const QJsonValue answer = co_await std::move(pending30);
    QList<Zone> zones;
    for (const QJsonObject& item : answerItems(answer))
        zones.append(Zone::fromJson(item));
    co_return zones;
}
