#include "state/delivery/zone_records.h"

#include "state/common/model_reader.h"
#include "state/common/money.h"

#include <QLocale>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Whole millionths, half away from zero, on the number's shortest decimal digits: the digits a
// person reads, so 0.0000005 rounds up even though its binary value lies a hair below.
qint64 millionths(double value) {
    constexpr double limit = 1000;
    if (!(std::abs(value) <= limit))
        return value < 0 ? qint64(-limit * 1e6) : qint64(limit * 1e6);
    QString text = QString::number(value, 'f', QLocale::FloatingPointShortest);
    const bool negative = text.startsWith(u'-');
    if (negative)
        text.remove(0, 1);
    const qsizetype point = text.indexOf(u'.');
    const QString whole = point < 0 ? text : text.left(point);
    QString fraction = point < 0 ? QString() : text.mid(point + 1);
    const bool up = fraction.size() > 6 && fraction.at(6).unicode() >= u'5';
    fraction = fraction.left(6).leftJustified(6, u'0');
    qint64 out = 0;
    for (QChar c : QString(whole + fraction))
        out = out * 10 + (c.unicode() - u'0');
    if (up)
        out += 1;
    return negative ? -out : out;
}

// Rounds to six decimals as above; a number with no more decimals stays as it is. Beyond
// ±1000 degrees no point is read, so the limit of millionths never applies to what is written.
double six(double value) {
    const QString text = QString::number(value, 'f', QLocale::FloatingPointShortest);
    const qsizetype point = text.indexOf(u'.');
    if (point < 0 || text.size() - point - 1 <= 6 || !(std::abs(value) <= 1000))
        return value;
    // A division of two exact doubles rounds once: the double nearest the six-decimal text.
    return double(millionths(value)) / 1e6;
}

QJsonArray pairOf(double lat, double lng) {
    return QJsonArray{six(lat), six(lng)};
}

// A point on the earth: a latitude within ±90 and a longitude within ±180. Anything else would
// send the map's camera beyond its plane.
GeoPoint earthPoint(double lat, double lng, const QString& path) {
    if (!(std::abs(lat) <= 90) || !(std::abs(lng) <= 180))
        throw ModelReadError(path, u"must be a latitude from -90 to 90 and a longitude from -180 to 180"_s);
    return GeoPoint{lat, lng};
}

// A polygon is a list of [latitude, longitude] lists.
QList<GeoPoint> polygonOf(const JsonFields& f, const QString& key) {
    const QJsonArray points = f.list(key);
    QList<GeoPoint> out;
    out.reserve(points.size());
    for (qsizetype i = 0; i < points.size(); ++i) {
        const QString path = f.pathOf(key) + u"[%1]"_s.arg(i);
        const QJsonArray pair = points.at(i).toArray();
        if (!points.at(i).isArray() || pair.size() < 2 || !pair.at(0).isDouble() || !pair.at(1).isDouble())
            throw ModelReadError(path, u"must be a list of a latitude and a longitude"_s);
        out.append(earthPoint(pair.at(0).toDouble(), pair.at(1).toDouble(), path));
    }
    return withoutRepeats(std::move(out));
}

} // namespace

qint64 microDegrees(double value) {
    return millionths(value);
}

bool writtenAlike(const GeoPoint& a, const GeoPoint& b) {
    return microDegrees(a.lat) == microDegrees(b.lat) && microDegrees(a.lng) == microDegrees(b.lng);
}

QList<GeoPoint> withoutRepeats(QList<GeoPoint> points) {
    QList<GeoPoint> out;
    out.reserve(points.size());
    for (const GeoPoint& point : points)
        if (out.isEmpty() || !writtenAlike(out.last(), point))
            out.append(point);
    return out;
}

GeoPoint GeoPoint::fromJson(const QJsonObject& json) {
    const JsonFields f(json);
    // The reader of the record puts the record's own path in front.
    return earthPoint(f.real(u"lat"_s), f.real(u"lng"_s), QString());
}

QJsonArray GeoPoint::toPair() const {
    return pairOf(lat, lng);
}

Zone Zone::fromJson(const QJsonObject& json) {
    const JsonFields f(json);
    Zone out;
    out.id = f.text(u"id"_s);
    out.code = f.text(u"code"_s);
    out.name = f.text(u"name"_s);
    out.color = f.optText(u"color"_s);
    out.fee = f.decimal(u"fee"_s);
    out.slaMinutes = f.optNumber(u"slaMinutes"_s);
    out.promisedMinutes = f.optNumber(u"promisedMinutes"_s);
    out.minOrder = f.optDecimal(u"minOrder"_s);
    out.freeFrom = f.optDecimal(u"freeFrom"_s);
    out.cityId = f.optText(u"cityId"_s);
    f.optInteger(u"sortOrder"_s);
    f.optTruth(u"active"_s);
    return out;
}

ZoneArea ZoneArea::fromJson(const QJsonObject& json) {
    const JsonFields f(json);
    ZoneArea out;
    out.zoneId = f.text(u"zoneId"_s);
    out.polygon = polygonOf(f, u"polygon"_s);
    return out;
}

QJsonObject ZoneArea::toJson() const {
    QJsonArray points;
    for (const GeoPoint& point : polygon)
        points.append(point.toPair());
    return QJsonObject{{u"zoneId"_s, zoneId}, {u"polygon"_s, points}};
}

DeliveryMap DeliveryMap::fromJson(const QJsonObject& json) {
    const JsonFields f(json);
    DeliveryMap out;
    out.restaurantName = f.text(u"restaurantName"_s);
    out.cityName = f.text(u"cityName"_s);
    out.center = f.optRecord(u"center"_s, GeoPoint::fromJson);
    out.view = f.optRecord(u"view"_s, GeoPoint::fromJson);
    const JsonFields tiles = f.fields(u"tiles"_s);
    out.urlTemplate = tiles.text(u"urlTemplate"_s);
    const QJsonArray subdomains = tiles.list(u"subdomains"_s);
    for (qsizetype i = 0; i < subdomains.size(); ++i) {
        if (!subdomains.at(i).isString())
            throw ModelReadError(tiles.pathOf(u"subdomains"_s) + u"[%1]"_s.arg(i), u"must be a text"_s);
        out.subdomains.append(subdomains.at(i).toString());
    }
    out.attribution = tiles.text(u"attribution"_s);
    out.crs = tiles.optText(u"crs"_s).value_or(u"EPSG:3857"_s);
    out.zones = f.records(u"zones"_s, Zone::fromJson);
    // The inactive list may omit "active" or even say true; being in it is what counts.
    out.inactiveZones = f.optRecords(u"inactiveZones"_s, [](QJsonObject zone) {
        zone.insert(u"active"_s, false);
        return Zone::fromJson(zone);
    });
    out.areas = f.records(u"areas"_s, ZoneArea::fromJson);
    out.editable = f.truth(u"editable"_s);
    f.optText(u"cityId"_s);
    f.text(u"geoProvider"_s);
    return out;
}

std::optional<Zone> DeliveryMap::zone(const QString& id) const {
    for (const Zone& z : zones) {
        if (z.id == id)
            return z;
    }
    return std::nullopt;
}

ProposedZone ProposedZone::fromJson(const QJsonObject& json) {
    const JsonFields f(json);
    ProposedZone out;
    out.name = f.text(u"name"_s);
    out.color = f.optText(u"color"_s);
    out.fee = f.optDecimal(u"fee"_s);
    return out;
}

ParsedPolygon ParsedPolygon::fromJson(const QJsonObject& json) {
    const JsonFields f(json);
    ParsedPolygon out;
    out.name = f.text(u"name"_s);
    out.text = f.optText(u"text"_s);
    out.fee = f.optDecimal(u"fee"_s);
    out.color = f.optText(u"color"_s);
    out.zoneId = f.optText(u"zoneId"_s);
    out.newZone = f.optRecord(u"newZone"_s, ProposedZone::fromJson);
    out.polygon = polygonOf(f, u"polygon"_s);
    out.problem = f.optText(u"problem"_s);
    f.optText(u"zoneCode"_s);
    f.number(u"verticesInFile"_s);
    return out;
}

ParsedZoneFile ParsedZoneFile::fromJson(const QJsonObject& json) {
    const JsonFields f(json);
    ParsedZoneFile out;
    out.items = f.records(u"items"_s, ParsedPolygon::fromJson);
    if (const auto point = f.optFields(u"branchPoint"_s)) {
        out.branchPoint = earthPoint(point->real(u"lat"_s), point->real(u"lng"_s), f.pathOf(u"branchPoint"_s));
        out.branchPointName = point->optText(u"name"_s);
    }
    return out;
}
