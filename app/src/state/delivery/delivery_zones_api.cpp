// The delivery map, the zones, the street renames and the address check, each call a coroutine
// of its own over the controller.
#include "state/delivery/delivery_zones_api.h"

#include "api/api_exception.h"
#include "api/api_paths.h"
#include "api/no_branch.h"
#include "state/common/answers.h"
#include "state/common/chosen_branch.h"
#include "state/common/record_answers.h"

#include <QJsonArray>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// The street and address calls work per city, not per branch. No chosen branch, a branch without a
// city and an empty city id all end in BranchWithoutCity, thrown before a request is made.
QString cityOf(const BusinessController& c) {
    const std::optional<Branch>& branch = c.currentBranch();
    if (!branch || !branch->cityId || branch->cityId->isEmpty())
        throw BranchWithoutCity();
    return *branch->cityId;
}

// A text or null: the empty field clears the server's value.
QJsonValue textOrNull(const std::optional<QString>& text) {
    return text ? QJsonValue(*text) : QJsonValue(QJsonValue::Null);
}

// {"latitude", "longitude"}, rounded to six decimals as every coordinate sent.
QJsonObject locationOf(const GeoPoint& point) {
    // The pair holds latitude first, then longitude; swapping the indexes would send a different
    // place without any error here.
    const QJsonArray pair = point.toPair();
    return {{QStringLiteral("latitude"), pair.at(0)}, {QStringLiteral("longitude"), pair.at(1)}};
}

// Like the other tasks here, a free function that takes the controller by reference and the rest
// by value: the DeliveryZonesApi object may go away while the answer is awaited, the controller
// may not.
QCoro::Task<DeliveryMap> deliveryMapTask(BusinessController& c) {
    const QString path =
        apiPath({QStringLiteral("restaurants"), chosenBranchId(c), QStringLiteral("delivery-map")});
    auto mapCall = c.api().get(path);
    const QJsonValue answer = co_await std::move(mapCall);
    co_return DeliveryMap::fromJson(answerObject(answer));
}

// Sends the full list of areas in the given order, an empty array when there are none. The
// returned map is the one read from the server's answer, not the one that was sent.
QCoro::Task<DeliveryMap> saveMapTask(BusinessController& c, QList<ZoneArea> areas, QString reason,
                                     std::optional<GeoPoint> location) {
    const QString path =
        apiPath({QStringLiteral("restaurants"), chosenBranchId(c), QStringLiteral("delivery-map")});
    QJsonArray list;
    for (const ZoneArea& area : std::as_const(areas))
        list.append(area.toJson());
    QJsonObject body{{QStringLiteral("areas"), list}, {QStringLiteral("reason"), reason}};
    // Without a new point the key is left out rather than sent as null, so the request says
    // nothing about the location.
    if (location)
        body.insert(QStringLiteral("location"), locationOf(*location));
    auto saveCall = c.api().put(path, body);
    const QJsonValue answer = co_await std::move(saveCall);
    co_return DeliveryMap::fromJson(answerObject(answer));
}

// Here the point is the whole body, with no areas and no reason, and it goes to a path of its own.
// The answer is again a full map, so the caller can replace its map as after saveMap.
QCoro::Task<DeliveryMap> saveBranchPointTask(BusinessController& c, GeoPoint point) {
    const QString path = apiPath({QStringLiteral("restaurants"), chosenBranchId(c), QStringLiteral("location")});
    auto saveCall = c.api().put(path, locationOf(point));
    const QJsonValue answer = co_await std::move(saveCall);
    co_return DeliveryMap::fromJson(answerObject(answer));
}

// Also the first step of updateZoneTask, which needs the current state of a zone before writing
// it.
QCoro::Task<QList<Zone>> zonesTask(BusinessController& c) {
    const ApiQuery query{{QStringLiteral("restaurantId"), chosenBranchId(c)}};
    auto zonesCall = c.api().get(QStringLiteral("/delivery-zones"), query);
    const QJsonValue answer = co_await std::move(zonesCall);
    QList<Zone> zones;
    for (const QJsonObject& item : answerItems(answer))
        zones.append(Zone::fromJson(item));
    co_return zones;
}

// Terms that were not given are left out of the body. An update differs: it sends null for the
// promised time, the minimum order and the free-delivery sum, because there a value may have to be
// cleared.
QCoro::Task<Zone> createZoneTask(BusinessController& c, std::optional<QString> color, QString fee,
                                 QString name, ZoneTerms terms) {
    QJsonObject body{{QStringLiteral("restaurantId"), chosenBranchId(c)}, {QStringLiteral("name"), name}};
    if (color)
        body.insert(QStringLiteral("color"), *color);
    body.insert(QStringLiteral("fee"), fee);
    if (terms.slaMinutes)
        body.insert(QStringLiteral("slaMinutes"), *terms.slaMinutes);
    if (terms.promisedMinutes)
        body.insert(QStringLiteral("promisedMinutes"), *terms.promisedMinutes);
    if (terms.minOrder)
        body.insert(QStringLiteral("minOrder"), *terms.minOrder);
    if (terms.freeFrom)
        body.insert(QStringLiteral("freeFrom"), *terms.freeFrom);
    auto createCall = c.api().post(QStringLiteral("/delivery-zones"), body);
    const QJsonValue answer = co_await std::move(createCall);
    co_return Zone::fromJson(answerObject(answer));
}

// Reads the branch's zones again, finds this one by id, and builds the body from the fresh zone
// with the change laid over it. It therefore costs two requests, and if the first fails nothing is
// written.
QCoro::Task<Zone> updateZoneTask(BusinessController& c, Zone zone, ZoneChange change) {
    const QString path = apiPath({QStringLiteral("delivery-zones"), zone.code});
    auto zonesCall = zonesTask(c);
    const QList<Zone> fresh = co_await std::move(zonesCall);
    // The caller's copy is the fallback when the fresh list does not hold the id.
    Zone now = zone;
    for (const Zone& candidate : fresh)
        if (candidate.id == zone.id) {
            // From here the untouched fields come from the server. If the caller's copy says
            // "North", the server now says "North 2" and the change has no name, "North 2" is sent
            // and the other user's rename survives.
            now = candidate;
            break;
        }
    QJsonObject body;
    if (now.cityId)
        body.insert(QStringLiteral("cityId"), *now.cityId);
    body.insert(QStringLiteral("name"), change.name.value_or(now.name));
    // The changed colour wins, then the fresh one; when neither exists the key is left out.
    if (const std::optional<QString> color = change.color ? change.color : now.color)
        body.insert(QStringLiteral("color"), *color);
    body.insert(QStringLiteral("fee"), change.fee);
    // Left out when not given, whereas the three terms after it are always present in the body.
    if (change.terms.slaMinutes)
        body.insert(QStringLiteral("slaMinutes"), *change.terms.slaMinutes);
    // 45 is sent as 45 and no value as null, which clears the promised time. Both branches are
    // spelled as QJsonValue because an integer and a JSON null have no common type otherwise.
    body.insert(QStringLiteral("promisedMinutes"), change.terms.promisedMinutes
                                                       ? QJsonValue(*change.terms.promisedMinutes)
                                                       : QJsonValue(QJsonValue::Null));
    body.insert(QStringLiteral("minOrder"), textOrNull(change.terms.minOrder));
    body.insert(QStringLiteral("freeFrom"), textOrNull(change.terms.freeFrom));
    body.insert(QStringLiteral("reason"), change.reason);
    auto updateCall = c.api().put(path, body);
    const QJsonValue answer = co_await std::move(updateCall);
    co_return Zone::fromJson(answerObject(answer));
}

// The position in zoneIds is the new order, so the list must reach the body unsorted. The answer
// is not read, but awaiting it lets a refusal reach the caller.
QCoro::Task<void> reorderZonesTask(BusinessController& c, QStringList zoneIds, QString reason) {
    const QJsonObject body{{QStringLiteral("restaurantId"), chosenBranchId(c)},
                           {QStringLiteral("zoneIds"), QJsonArray::fromStringList(zoneIds)},
                           {QStringLiteral("reason"), reason}};
    auto orderCall = c.api().put(QStringLiteral("/delivery-zones/order"), body);
    co_await std::move(orderCall);
}

// The file's text travels as a string inside a JSON body, so the caller has to have decoded it to
// a QString already. The answer is a ParsedZoneFile, not the branch's map.
QCoro::Task<ParsedZoneFile> parseZoneFileTask(BusinessController& c, QString content) {
    const QString path = apiPath({QStringLiteral("restaurants"), chosenBranchId(c), QStringLiteral("delivery-map"),
                                  QStringLiteral("parse")});
    auto parseCall = c.api().post(path, QJsonObject{{QStringLiteral("content"), content}});
    const QJsonValue answer = co_await std::move(parseCall);
    co_return ParsedZoneFile::fromJson(answerObject(answer));
}
// Writes to the same path as updateZoneTask but without reading the zones first: city, name,
// colour and fee come from the caller's zone, so pass one that was read recently. Neither the
// times nor the order sums are part of this body.
QCoro::Task<Zone> setZoneActiveTask(BusinessController& c, Zone zone, bool active, QString reason) {
    const QString path = apiPath({u"delivery-zones"_s, zone.code});
    QJsonObject body;
    if (zone.cityId)
        body.insert(u"cityId"_s, *zone.cityId);
    body.insert(u"name"_s, zone.name);
    if (zone.color)
        body.insert(u"color"_s, *zone.color);
    body.insert(u"fee"_s, zone.fee);
    // Sent for both directions, true as well as false, so one call switches a zone on or off.
    body.insert(u"active"_s, active);
    body.insert(u"reason"_s, reason);
    auto switchCall = c.api().put(path, body);
    const QJsonValue answer = co_await std::move(switchCall);
    co_return Zone::fromJson(answerObject(answer));
}

// Returns the bare object; the public method turns it into a record through answerRecord, as it
// does for the other street and address calls.
QCoro::Task<QJsonObject> streetRenamesTask(BusinessController& c) {
    const ApiQuery query{{u"cityId"_s, cityOf(c)}};
    auto renamesCall = c.api().get(u"/geo/street-renames"_s, query);
    const QJsonValue answer = co_await std::move(renamesCall);
    co_return answerObject(answer);
}

QCoro::Task<QJsonObject> addStreetRenameTask(BusinessController& c, QJsonObject rename) {
    // "cityId" first, then the dialog's entries in their order.
    QJsonObject body{{u"cityId"_s, cityOf(c)}};
    // insert() replaces the value of an existing key, so without this test a "cityId" among the
    // dialog's entries would override the city of the current branch.
    for (auto it = rename.begin(); it != rename.end(); ++it)
        if (it.key() != u"cityId")
            body.insert(it.key(), it.value());
    auto addCall = c.api().post(u"/geo/street-renames"_s, body);
    const QJsonValue answer = co_await std::move(addCall);
    co_return answerObject(answer);
}

// The rename is addressed by its id alone, so this works without a city, unlike listing or adding
// renames.
QCoro::Task<QJsonObject> revokeStreetRenameTask(BusinessController& c, QString id, QString reason) {
    const QString path = apiPath({u"geo"_s, u"street-renames"_s, id, u"revoke"_s});
    auto revokeCall = c.api().post(path, QJsonObject{{u"reason"_s, reason}});
    const QJsonValue answer = co_await std::move(revokeCall);
    co_return answerObject(answer);
}

// Fetches one page of at most 100 entries starting at offset: 0 asks for the first hundred, 100
// for the next. Without a kind the parameter is left out and the check is not narrowed.
QCoro::Task<QJsonObject> addressCheckTask(BusinessController& c, std::optional<QString> kind, int offset) {
    ApiQuery query{{u"cityId"_s, cityOf(c)}};
    if (kind)
        query.append({u"kind"_s, *kind});
    query.append({u"offset"_s, QString::number(offset)});
    query.append({u"limit"_s, u"100"_s});
    auto checkCall = c.api().get(u"/geo/address-check"_s, query);
    const QJsonValue answer = co_await std::move(checkCall);
    co_return answerObject(answer);
}

} // namespace

QCoro::Task<DeliveryMap> DeliveryZonesApi::deliveryMap() const {
    return deliveryMapTask(_c);
}

// The arguments are moved on into the task's own parameters, which keep them alive until the
// answer has come; the same holds for the forwarding methods below.
QCoro::Task<DeliveryMap> DeliveryZonesApi::saveMap(QList<ZoneArea> areas, QString reason,
                                                   std::optional<GeoPoint> location) const {
    return saveMapTask(_c, std::move(areas), std::move(reason), std::move(location));
}

QCoro::Task<DeliveryMap> DeliveryZonesApi::saveBranchPoint(GeoPoint point) const {
    return saveBranchPointTask(_c, point);
}

QCoro::Task<QList<Zone>> DeliveryZonesApi::zones() const {
    return zonesTask(_c);
}

QCoro::Task<Zone> DeliveryZonesApi::createZone(std::optional<QString> color, QString fee, QString name,
                                               ZoneTerms terms) const {
    return createZoneTask(_c, std::move(color), std::move(fee), std::move(name), std::move(terms));
}

// Takes the zone as the caller knows it: its code forms the path and its id finds the fresh state,
// so both must be filled in.
QCoro::Task<Zone> DeliveryZonesApi::updateZone(Zone zone, ZoneChange change) const {
    return updateZoneTask(_c, std::move(zone), std::move(change));
}

QCoro::Task<void> DeliveryZonesApi::reorderZones(QStringList zoneIds, QString reason) const {
    return reorderZonesTask(_c, std::move(zoneIds), std::move(reason));
}

QCoro::Task<ParsedZoneFile> DeliveryZonesApi::parseZoneFile(QString content) const {
    return parseZoneFileTask(_c, std::move(content));
}

QCoro::Task<Zone> DeliveryZonesApi::setZoneActive(Zone zone, bool active, QString reason) const {
    return setZoneActiveTask(_c, std::move(zone), active, std::move(reason));
}

// The inner task delivers a checked JSON object and answerRecord makes the StreetRenames of it, so
// request building and record reading stay apart.
QCoro::Task<StreetRenames> DeliveryZonesApi::streetRenames() const {
    return answerRecord<StreetRenames>(streetRenamesTask(_c));
}

QCoro::Task<StreetRename> DeliveryZonesApi::addStreetRename(QJsonObject rename) const {
    return answerRecord<StreetRename>(addStreetRenameTask(_c, std::move(rename)));
}

QCoro::Task<StreetRename> DeliveryZonesApi::revokeStreetRename(QString id, QString reason) const {
    return answerRecord<StreetRename>(revokeStreetRenameTask(_c, std::move(id), std::move(reason)));
}

// An offset of 0 starts at the beginning. The number is passed on unchecked, so the caller keeps
// it from going negative.
QCoro::Task<AddressCheck> DeliveryZonesApi::addressCheck(std::optional<QString> kind, int offset) const {
    return answerRecord<AddressCheck>(addressCheckTask(_c, std::move(kind), offset));
}
