// The controller's calls of the city map's helpers: zones switched on and off, street renames
// and the address check.
#include "api/api_exception.h"
#include "api/no_branch.h"
#include "state/answers.h"
#include "state/business_controller.h"

using namespace Qt::StringLiterals;

namespace {
// No current branch, a branch without a city id and an empty id all end in the same
// BranchWithoutCity. Callers use it while building the query or body, so the failure comes before
// a request is made and "cityId" is never sent empty.
QString cityOf(const BusinessController& c) {
    const std::optional<Branch>& branch = c.currentBranch();
    if (!branch || !branch->cityId || branch->cityId->isEmpty())
        throw BranchWithoutCity();
    return *branch->cityId;
}
} // namespace

// Sends the zone's own code, name, colour and fee back with the new state. The `active` argument
// decides, and the zone's current state is not looked at. The city is the zone's own, not the
// current branch's, so no branch has to be chosen. The result is read from the answer, not from
// the zone passed in.
QCoro::Task<Zone> BusinessController::setZoneActive(Zone zone, bool active, QString reason) {
    const QString path = apiPath({u"delivery-zones"_s, zone.code});
    QJsonObject body;
    if (zone.cityId)
        body.insert(u"cityId"_s, *zone.cityId);
    body.insert(u"name"_s, zone.name);
    if (zone.color)
        body.insert(u"color"_s, *zone.color);
    body.insert(u"fee"_s, zone.fee);
    body.insert(u"active"_s, active);
    body.insert(u"reason"_s, reason);
    auto switchCall = _api->put(path, body);
    const QJsonValue answer = co_await std::move(switchCall);
    co_return Zone::fromJson(answerObject(answer));
}

QCoro::Task<QJsonObject> BusinessController::streetRenames() {
    const ApiQuery query{{u"cityId"_s, cityOf(*this)}};
    auto renamesCall = _api->get(u"/geo/street-renames"_s, query);
    const QJsonValue answer = co_await std::move(renamesCall);
    co_return answerObject(answer);
}

QCoro::Task<QJsonObject> BusinessController::addStreetRename(QJsonObject rename) {
    // "cityId" first, then the dialog's entries in their order.
    QJsonObject body{{u"cityId"_s, cityOf(*this)}};
    // insert() replaces an existing key, so a "cityId" in the rename would override the current
    // branch's. With branch city "3" and a rename holding "cityId": "7", the body keeps "3".
    for (auto it = rename.begin(); it != rename.end(); ++it)
        if (it.key() != u"cityId")
            body.insert(it.key(), it.value());
    auto addCall = _api->post(u"/geo/street-renames"_s, body);
    const QJsonValue answer = co_await std::move(addCall);
    co_return answerObject(answer);
}

// The id alone picks the rename, so unlike the other rename calls this one works without a current
// branch.
QCoro::Task<QJsonObject> BusinessController::revokeStreetRename(QString id, QString reason) {
    const QString path = apiPath({u"geo"_s, u"street-renames"_s, id, u"revoke"_s});
    auto revokeCall = _api->post(path, QJsonObject{{u"reason"_s, reason}});
    const QJsonValue answer = co_await std::move(revokeCall);
    co_return answerObject(answer);
}

QCoro::Task<QJsonObject> BusinessController::addressCheck(std::optional<QString> kind, int offset) {
    ApiQuery query{{u"cityId"_s, cityOf(*this)}};
    // An absent kind leaves the parameter out, while a present but empty one is still sent.
    if (kind)
        query.append({u"kind"_s, *kind});
    // The offset goes out as given and the page size is fixed at 100, so a caller steps 0, 100,
    // 200.
    query.append({u"offset"_s, QString::number(offset)});
    query.append({u"limit"_s, u"100"_s});
    auto checkCall = _api->get(u"/geo/address-check"_s, query);
    const QJsonValue answer = co_await std::move(checkCall);
    co_return answerObject(answer);
}
