#pragma once
// The current branch's delivery map and zones, and the street renames and the address check of
// its city. Calls are thin: each hands the controller to a coroutine of its own, so a temporary
// group may end while its call runs. A call that needs a branch (or its city) fails before any
// request without one.

#include "state/common/business_controller.h"
#include "state/delivery/address_check_records.h"
#include "state/delivery/street_rename_records.h"
#include "state/delivery/zone_records.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

#include <QCoro/QCoroTask>

class DeliveryZonesApi {
public:
    explicit DeliveryZonesApi(BusinessController& controller) : _c(controller) {}

    QCoro::Task<DeliveryMap> deliveryMap() const;
    // The current branch's areas with the reason, and its branch point when given; the server's
    // map after the save.
    QCoro::Task<DeliveryMap> saveMap(QList<ZoneArea> areas, QString reason,
                                     std::optional<GeoPoint> location) const;
    QCoro::Task<DeliveryMap> saveBranchPoint(GeoPoint point) const;
    QCoro::Task<QList<Zone>> zones() const;
    // A new zone of the current branch; the optional terms go only when given.
    QCoro::Task<Zone> createZone(std::optional<QString> color, QString fee, QString name,
                                 ZoneTerms terms = {}) const;
    // The zone's terms over a fresh copy of it: an untouched name or colour goes as the server
    // now holds it; the times and sums go as given (an empty one as null, the target left out).
    QCoro::Task<Zone> updateZone(Zone zone, ZoneChange change) const;
    QCoro::Task<void> reorderZones(QStringList zoneIds, QString reason) const;
    // The text of a zone file as the server reads it.
    QCoro::Task<ParsedZoneFile> parseZoneFile(QString content) const;
    // A zone switched on or off with the reason; the body carries none of its other terms.
    QCoro::Task<Zone> setZoneActive(Zone zone, bool active, QString reason) const;

    QCoro::Task<StreetRenames> streetRenames() const;
    // The rename as recorded, and as it stands after its revoke.
    QCoro::Task<StreetRename> addStreetRename(QJsonObject rename) const;
    QCoro::Task<StreetRename> revokeStreetRename(QString id, QString reason) const;
    QCoro::Task<AddressCheck> addressCheck(std::optional<QString> kind, int offset) const;

private:
    BusinessController& _c;
};
