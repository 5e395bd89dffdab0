// The controller's plain server calls shared by several features: thin requests that change
// nothing in the central state.
#include "state/answers.h"
#include "state/business_controller.h"
#include "state/menu_api.h"
#include "state/record_calls.h"

#include <stdexcept>

namespace {

// The current branch's id; the calls that need one fail before any request without it.
QString branchId(const std::optional<Branch>& branch) {
    // Thrown inside a coroutine, the exception is kept in its task and reaches the caller at
    // co_await, with no request sent.
    if (!branch)
        throw std::logic_error("no current branch");
    return branch->id;
}

// An empty reason is still sent, as an empty text, and not left out.
QJsonObject reasonBody(const QString& reason) {
    return {{QStringLiteral("reason"), reason}};
}

} // namespace

// Not a coroutine itself: it hands on the task of answerRecords, so a failure reaches the caller
// through that task.
QCoro::Task<QList<MenuCategory>> BusinessController::menuCategories() {
    return answerRecords<MenuCategory>(MenuApi(*this).menuCategoryList());
}

QCoro::Task<QList<QJsonObject>> BusinessController::printers() {
    // The branch is read before the first suspension, so switching branches while the request runs
    // does not change which printers are asked for.
    const ApiQuery query{{QStringLiteral("restaurantId"), branchId(_currentBranch)}};
    auto printersCall = _api->get(QStringLiteral("/printers"), query);
    const QJsonValue answer = co_await std::move(printersCall);
    co_return answerItems(answer);
}

// Both texts are taken by value, so the coroutine owns its copies and the caller's strings may go
// away while the request is pending.
QCoro::Task<QJsonObject> BusinessController::deactivateDevice(QString deviceId, QString reason) {
    const QString path = apiPath({QStringLiteral("devices"), deviceId, QStringLiteral("deactivate")});
    auto deactivateCall = _api->post(path, reasonBody(reason));
    const QJsonValue answer = co_await std::move(deactivateCall);
    co_return answerObject(answer);
}

QCoro::Task<QJsonObject> BusinessController::newPairingCode(QString deviceId) {
    const QString path = apiPath({QStringLiteral("devices"), deviceId, QStringLiteral("pairing-code")});
    // The device is named by the path alone; the body is an empty object.
    auto codeCall = _api->post(path, QJsonObject());
    const QJsonValue answer = co_await std::move(codeCall);
    co_return answerObject(answer);
}

// Bound to the current branch and failing without one, unlike stations(), which sends no branch
// and so works before one is chosen.
QCoro::Task<QList<QJsonObject>> BusinessController::kitchenStations() {
    const ApiQuery query{{QStringLiteral("restaurantId"), branchId(_currentBranch)}};
    auto stationsCall = _api->get(QStringLiteral("/kds/stations"), query);
    const QJsonValue answer = co_await std::move(stationsCall);
    co_return answerItems(answer);
}

QCoro::Task<QList<QJsonObject>> BusinessController::stations() {
    auto stationsCall = _api->get(QStringLiteral("/production-stations"));
    const QJsonValue answer = co_await std::move(stationsCall);
    co_return answerItems(answer);
}

// The code and name are sent even when empty, the other two texts only when filled: with nameKk ""
// and description "Hot" the body holds code, name and description.
QCoro::Task<QJsonObject> BusinessController::createStation(QString code, StationFields fields) {
    QJsonObject body{{QStringLiteral("code"), code}, {QStringLiteral("name"), fields.name}};
    if (!fields.nameKk.isEmpty())
        body.insert(QStringLiteral("nameKk"), fields.nameKk);
    if (!fields.description.isEmpty())
        body.insert(QStringLiteral("description"), fields.description);
    auto createCall = _api->post(QStringLiteral("/production-stations"), body);
    const QJsonValue answer = co_await std::move(createCall);
    // An answer that is no object becomes an empty object here, so the caller must expect missing
    // members.
    co_return answer.toObject();
}

// All three texts always, so clearing one clears it on the server; never the code.
QCoro::Task<void> BusinessController::updateStation(QString id, StationFields fields) {
    const QJsonObject body{{QStringLiteral("name"), fields.name},
                           {QStringLiteral("nameKk"), fields.nameKk},
                           {QStringLiteral("description"), fields.description}};
    // The answer's content is dropped, but the await must stay: a failed request is thrown from
    // it.
    auto updateCall = _api->patch(apiPath({QStringLiteral("production-stations"), id}), body);
    co_await std::move(updateCall);
}

// Patches the same path as updateStation but sends "active" alone, so the station's texts are not
// part of the request.
QCoro::Task<QJsonObject> BusinessController::setStationActive(QString id, bool active) {
    auto switchCall = _api->patch(apiPath({QStringLiteral("production-stations"), id}),
                                  QJsonObject{{QStringLiteral("active"), active}});
    const QJsonValue answer = co_await std::move(switchCall);
    co_return answer.toObject();
}

QCoro::Task<void> BusinessController::setTillPin(QString pin, QString password, std::optional<QString> code) {
    QJsonObject body{{QStringLiteral("pin"), pin}, {QStringLiteral("password"), password}};
    // Only an absent code is left out; a present but empty one is sent as "".
    if (code)
        body.insert(QStringLiteral("code"), *code);
    auto pinCall = _api->put(QStringLiteral("/me/offline-pin"), body);
    co_await std::move(pinCall);
}

// True only for a JSON true: a missing member, null, 1 or "true" gives false. A failed request
// throws, so false does not stand for "could not ask".
QCoro::Task<bool> BusinessController::tillPinSet() {
    auto pinRead = _api->get(QStringLiteral("/me/offline-pin"));
    const QJsonValue answer = co_await std::move(pinRead);
    const QJsonValue isSet = answer.toObject().value(QStringLiteral("isSet"));
    co_return isSet.isBool() && isSet.toBool();
}

