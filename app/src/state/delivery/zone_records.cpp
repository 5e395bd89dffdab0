#include "state/delivery/zone_records.h"

#include "state/common/model_reader.h"
#include "state/common/money.h"
#include "state/common/record_fields.h"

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

const QString earthProblem = u"must be a latitude from -90 to 90 and a longitude from -180 to 180"_s;

// A point on the earth: a latitude within ±90 and a longitude within ±180. Anything else would
// send the map's camera beyond its plane.
bool onEarth(double lat, double lng) {
    return std::abs(lat) <= 90 && std::abs(lng) <= 180;
}

struct Real : KindOf<double> {
    static double read(const QJsonValue& value) {
        if (!value.isDouble())
            record_fields::fail(u"must be a number, not "_s + jsonKindName(value));
        return value.toDouble();
    }
};

// The point's latitude, once both halves are read: a point off the earth fails as a whole.
struct EarthLatitude : KindOf<double> {
    static double read(const QJsonValue& point) {
        const double lat = point[u"lat"_s].toDouble();
        if (!onEarth(lat, point[u"lng"_s].toDouble()))
            record_fields::fail(earthProblem);
        return lat;
    }
};

// A polygon is a list of [latitude, longitude] lists, written back rounded to six decimals.
struct Polygon : KindOf<QList<GeoPoint>> {
    static QList<GeoPoint> read(const QJsonValue& value) {
        if (!value.isArray())
            record_fields::fail(u"must be a list, not "_s + jsonKindName(value));
        const QJsonArray points = value.toArray();
        QList<GeoPoint> out;
        out.reserve(points.size());
        for (qsizetype i = 0; i < points.size(); ++i) {
            const QString path = u"[%1]"_s.arg(i);
            const QJsonArray pair = points.at(i).toArray();
            if (!points.at(i).isArray() || pair.size() < 2 || !pair.at(0).isDouble() || !pair.at(1).isDouble())
                throw ModelReadError(path, u"must be a list of a latitude and a longitude"_s);
            const GeoPoint point{pair.at(0).toDouble(), pair.at(1).toDouble()};
            if (!onEarth(point.lat, point.lng))
                throw ModelReadError(path, earthProblem);
            out.append(point);
        }
        return withoutRepeats(std::move(out));
    }
    static QJsonValue write(const QList<GeoPoint>& polygon) {
        QJsonArray points;
        for (const GeoPoint& point : polygon)
            points.append(point.toPair());
        return points;
    }
};

// The tiles' address template; "tiles" itself must be there, an object.
struct TilesUrl : KindOf<QString> {
    static QString read(const QJsonValue& tiles) {
        if (!tiles.isObject())
            record_fields::fail(u"must be an object, not "_s + jsonKindName(tiles));
        return JsonFields(tiles.toObject()).text(u"urlTemplate"_s);
    }
    static QJsonValue write(const QString& url) { return QJsonObject{{u"urlTemplate"_s, url}}; }
};

// The inactive list may omit "active" or even say true; being in it is what counts.
struct InactiveZones : Records<Zone> {
    static Value read(const QJsonValue& value) {
        QJsonArray zones = value.toArray();
        for (qsizetype i = 0; value.isArray() && i < zones.size(); ++i)
            if (zones.at(i).isObject()) {
                QJsonObject zone = zones.at(i).toObject();
                zone.insert(u"active"_s, false);
                zones.replace(i, zone);
            }
        return Records<Zone>::read(value.isArray() ? QJsonValue(zones) : value);
    }
};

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

RECORD_TABLE(GeoPoint, FIELD(lat, Real), FIELD(lng, Real), member<&R::lat, EarthLatitude>("").readOnly())

QJsonArray GeoPoint::toPair() const {
    return pairOf(lat, lng);
}

RECORD_TABLE(Zone, FIELD(id, Text), FIELD(code, Text), FIELD(name, Text), FIELD(color, Text), FIELD(fee, Decimal),
             FIELD(slaMinutes, Number), FIELD(promisedMinutes, Number), FIELD(minOrder, Decimal),
             FIELD(freeFrom, Decimal), FIELD(cityId, Text), FIELD(sortOrder, Whole), FIELD(active, Truth))

RECORD_TABLE(ZoneArea, FIELD(zoneId, Text), FIELD(polygon, Polygon))

QJsonObject ZoneArea::toJson() const {
    return recordBody(*this);
}

RECORD_TABLE(DeliveryMap, FIELD(restaurantName, Text), FIELD(cityName, Text), FIELD(center, Nested<GeoPoint>),
             FIELD(view, Nested<GeoPoint>), member<&R::urlTemplate, TilesUrl>("tiles"),
             member<&R::subdomains, Texts>("tiles.subdomains"), member<&R::attribution, Text>("tiles.attribution"),
             member<&R::crs, Text>("tiles.crs").orElse("EPSG:3857"), FIELD(zones, Records<Zone>),
             FIELD(inactiveZones, InactiveZones).orDefault(), FIELD(areas, Records<ZoneArea>),
             FIELD(editable, Truth), FIELD(cityId, Text), FIELD(geoProvider, Text))

std::optional<Zone> DeliveryMap::zone(const QString& id) const {
    for (const Zone& z : zones) {
        if (z.id == id)
            return z;
    }
    return std::nullopt;
}

RECORD_TABLE(ProposedZone, FIELD(name, Text), FIELD(color, Text), FIELD(fee, Decimal))

RECORD_TABLE(ParsedPolygon, FIELD(name, Text), FIELD(text, Text), FIELD(fee, Decimal), FIELD(color, Text),
             FIELD(zoneId, Text), FIELD(newZone, Nested<ProposedZone>), FIELD(polygon, Polygon),
             FIELD(problem, Text), FIELD(zoneCode, Text), FIELD(verticesInFile, Number))

RECORD_TABLE(ParsedZoneFile, FIELD(items, Records<ParsedPolygon>), FIELD(branchPoint, Nested<GeoPoint>),
             member<&R::branchPointName, Text>("branchPoint.name"))
