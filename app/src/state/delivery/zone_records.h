#pragma once
// Delivery map, zones and zone files as the server answers them, and the points and
// polygons written back with coordinates rounded to six decimals.

#include "state/common/record_info.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

struct GeoPoint {
    double lat = 0;
    double lng = 0;

    bool operator==(const GeoPoint&) const = default;
    RECORD_FIELDS(GeoPoint)
    // [latitude, longitude], each rounded to six decimals.
    QJsonArray toPair() const;
};

// A coordinate in whole millionths of a degree, rounded as the writers round it (the number's
// shortest digits, half away from zero). Beyond ±1000 degrees, or no number, it is held at ±1000
// degrees: never an earth point, and products of two differences still fit 64 bits.
qint64 microDegrees(double value);
// Two points that are written the same, to six decimals.
bool writtenAlike(const GeoPoint& a, const GeoPoint& b);
// A border without a point written the same as the one before it (a double click, a vertex
// dragged onto its neighbour), also at its ends: the same border, with no side of no length. A
// ring closed by its first point once stays closed.
QList<GeoPoint> withoutRepeats(QList<GeoPoint> points);

struct Zone {
    QString id;
    QString code;
    QString name;
    std::optional<QString> color;
    QString fee;
    std::optional<qint64> slaMinutes;
    std::optional<qint64> promisedMinutes;
    std::optional<QString> minOrder;
    std::optional<QString> freeFrom;
    std::optional<QString> cityId;
    // Checked when read, not used.
    std::optional<qint64> sortOrder;
    // False in the inactive list, whatever the server said there.
    std::optional<bool> active;

    bool operator==(const Zone&) const = default;
    RECORD_FIELDS(Zone)
};

struct ZoneArea {
    QString zoneId;
    QList<GeoPoint> polygon;

    bool operator==(const ZoneArea&) const = default;
    RECORD_FIELDS(ZoneArea)
    QJsonObject toJson() const;
};

struct DeliveryMap {
    QString restaurantName;
    QString cityName;
    std::optional<GeoPoint> center;
    std::optional<GeoPoint> view;
    QString urlTemplate;
    QStringList subdomains;
    QString attribution;
    QString crs;
    QList<Zone> zones;
    QList<Zone> inactiveZones;
    QList<ZoneArea> areas;
    bool editable = false;
    // Checked when read, not used.
    std::optional<QString> cityId;
    QString geoProvider;

    bool operator==(const DeliveryMap&) const = default;
    RECORD_FIELDS(DeliveryMap)
    // An active zone by id; inactive zones are not looked at.
    std::optional<Zone> zone(const QString& id) const;
};

struct ProposedZone {
    QString name;
    std::optional<QString> color;
    std::optional<QString> fee;

    bool operator==(const ProposedZone&) const = default;
    RECORD_FIELDS(ProposedZone)
};

struct ParsedPolygon {
    QString name;
    std::optional<QString> text;
    std::optional<QString> fee;
    std::optional<QString> color;
    std::optional<QString> zoneId;
    std::optional<ProposedZone> newZone;
    QList<GeoPoint> polygon;
    std::optional<QString> problem;
    // Checked when read, not used.
    std::optional<QString> zoneCode;
    qint64 verticesInFile = 0;

    bool operator==(const ParsedPolygon&) const = default;
    RECORD_FIELDS(ParsedPolygon)
};

struct ParsedZoneFile {
    QList<ParsedPolygon> items;
    std::optional<GeoPoint> branchPoint;
    std::optional<QString> branchPointName;

    bool operator==(const ParsedZoneFile&) const = default;
    RECORD_FIELDS(ParsedZoneFile)
};

// The optional terms of a new zone: times in whole minutes, sums as decimal texts in tenge.
struct ZoneTerms {
    std::optional<qint64> slaMinutes{};
    std::optional<qint64> promisedMinutes{};
    std::optional<QString> minOrder{};
    std::optional<QString> freeFrom{};
};

// A change of a zone's terms: name and colour only when the user changed them.
struct ZoneChange {
    std::optional<QString> name{};
    std::optional<QString> color{};
    QString fee;
    ZoneTerms terms{};
    QString reason;
};
