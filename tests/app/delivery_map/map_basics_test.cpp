// What every map stands on: projections, the self-crossing test, zone colours and names,
// and the attribution label with its link.
#include "held_pool.h"
#include "i18n/common/strings.h"
#include "native/tabro_host.h"
#include "test_main.h"
#include "ui/delivery/map_copyright.h"
#include "ui/delivery/map_projection.h"
#include "ui/delivery/zone_colors.h"
#include "ui/delivery/zone_geometry.h"

#include <QAccessible>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace Qt::StringLiterals;

namespace {
QList<GeoPoint> border(std::initializer_list<std::pair<double, double>> latLng) {
    QList<GeoPoint> points;
    for (const auto& [lat, lng] : latLng)
        points.append({.lat = lat, .lng = lng});
    return points;
}

// The plain answer the sweep must give: every pair of sides that share no vertex, by the
// border check's rule (touching counts), on the points as they are kept: whole micro-degrees,
// a point repeated right after itself (also across the ring's ends) counted once.
struct Micro {
    qint64 lat = 0;
    qint64 lng = 0;
    bool operator==(const Micro&) const = default;
};
int turn(const Micro& a, const Micro& b, const Micro& c) {
    const qint64 v = (b.lng - a.lng) * (c.lat - a.lat) - (b.lat - a.lat) * (c.lng - a.lng);
    return v == 0 ? 0 : (v > 0 ? 1 : -1);
}
bool within(const Micro& a, const Micro& b, const Micro& c) {
    return std::min(a.lat, b.lat) <= c.lat && c.lat <= std::max(a.lat, b.lat) && std::min(a.lng, b.lng) <= c.lng &&
           c.lng <= std::max(a.lng, b.lng);
}
bool sidesMeet(const Micro& p1, const Micro& p2, const Micro& p3, const Micro& p4) {
    const int o1 = turn(p3, p4, p1), o2 = turn(p3, p4, p2), o3 = turn(p1, p2, p3), o4 = turn(p1, p2, p4);
    if (o1 * o2 < 0 && o3 * o4 < 0)
        return true;
    return (o1 == 0 && within(p3, p4, p1)) || (o2 == 0 && within(p3, p4, p2)) || (o3 == 0 && within(p1, p2, p3)) ||
           (o4 == 0 && within(p1, p2, p4));
}
bool everyPairCrosses(const QList<GeoPoint>& given) {
    QList<Micro> points;
    for (const GeoPoint& point : given) {
        const Micro m{.lat = microDegrees(point.lat), .lng = microDegrees(point.lng)};
        if (points.isEmpty() || !(points.last() == m))
            points.append(m);
    }
    while (points.size() > 1 && points.first() == points.last())
        points.removeLast();
    const qsizetype n = points.size();
    for (qsizetype i = 0; n >= 4 && i < n; ++i)
        for (qsizetype j = i + 2; j < n; ++j)
            if (!(i == 0 && j == n - 1) && sidesMeet(points[i], points[(i + 1) % n], points[j], points[(j + 1) % n]))
                return true;
    return false;
}

QList<GeoPoint> reversed(QList<GeoPoint> points) {
    std::reverse(points.begin(), points.end());
    return points;
}

// A wavy ring of that many points around Almaty, simple unless told to cross.
QList<GeoPoint> wavyRing(int points, bool crossing = false) {
    QList<GeoPoint> ring;
    for (int i = 0; i < points; ++i) {
        const double a = 2 * std::numbers::pi * i / points;
        ring.append({.lat = 43.2 + 0.1 * std::sin(a) * (1 + 0.01 * std::sin(37 * a)), .lng = 76.9 + 0.15 * std::cos(a)});
    }
    // Two points a hundred apart swapped: sides that cross by far more than the micro-degree
    // the points are kept to (two neighbours swapped cross by less and are kept as no crossing).
    if (crossing)
        std::swap(ring[points / 3], ring[points / 3 + 100]);
    return ring;
}
} // namespace

class MapBasicsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void projectionChosenByCode_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("world mercator") << u"EPSG:3395"_s << u"EPSG:3395"_s;
        QTest::newRow("web mercator") << u"EPSG:3857"_s << u"EPSG:3857"_s;
        QTest::newRow("lower case is not the code") << u"epsg:3395"_s << u"EPSG:3857"_s;
        QTest::newRow("other text") << u"EPSG:4326"_s << u"EPSG:3857"_s;
        QTest::newRow("none") << QString() << u"EPSG:3857"_s;
    }
    void projectionChosenByCode() {
        QFETCH(QString, code);
        QFETCH(QString, chosen);
        QCOMPARE(mapCrs(code)->code(), chosen);
    }

    void ellipticalMercator() {
        // The pole is clamped to the limit, a hair above π·R.
        const QPointF pole = EllipticalMercator::projectXY(90, 0);
        QCOMPARE(pole, EllipticalMercator::projectXY(85.0840591556, 0));
        QVERIFY(std::abs(pole.y() - 20037508.48) < 0.01);
        QVERIFY(pole.y() > EllipticalMercator::planeBound);
        QCOMPARE(EllipticalMercator::projectXY(-90, 0).y(), -pole.y());

        const QPointF origin = EllipticalMercator::projectXY(0, 0);
        QVERIFY(std::abs(origin.x()) < 1e-9);
        QVERIFY(std::abs(origin.y()) < 1e-9);

        // Almaty: far from the equator, where the ellipsoid differs from the sphere.
        const QPointF almaty = EllipticalMercator::projectXY(43.238, 76.945);
        const double sphericalY = EllipticalMercator::R * std::log(std::tan(std::numbers::pi / 4 + 43.238 * std::numbers::pi / 360));
        QVERIFY(std::abs(almaty.y() - sphericalY) > 10000);
        const GeoPoint back = EllipticalMercator::unprojectXY(almaty);
        QVERIFY2(std::abs(back.lat - 43.238) < 1e-9, qPrintable(QString::number(back.lat, 'g', 17)));
        QVERIFY(std::abs(back.lng - 76.945) < 1e-9);

        const GeoPoint far = EllipticalMercator::unprojectXY({3 * std::numbers::pi * EllipticalMercator::R, 0});
        QCOMPARE(far.lng, 180.0);
        QCOMPARE(EllipticalMercator::unprojectXY({-3 * std::numbers::pi * EllipticalMercator::R, 0}).lng, -180.0);
    }

    void worldMercatorPixels() {
        const auto projection = mapCrs(u"EPSG:3395"_s);
        QCOMPARE(projection->latLngToXY({.lat = 0, .lng = 0}, 256), QPointF(128, 128));
        QCOMPARE(projection->getProjectedBounds(0), QRectF(0, 0, 256, 256));
        QCOMPARE(projection->getProjectedBounds(2), QRectF(0, 0, 1024, 1024));
        // North is up: a northern point lies above the middle, an eastern one right of it.
        const QPointF almaty = projection->latLngToXY({.lat = 43.238, .lng = 76.945}, 256 * 4096);
        QVERIFY(almaty.y() < 128 * 4096);
        QVERIFY(almaty.x() > 128 * 4096);
        const TabroMapPoint back = projection->pointToLatLng(almaty, 12);
        QVERIFY(std::abs(back.lat - 43.238) < 1e-9);
        QVERIFY(std::abs(back.lng - 76.945) < 1e-9);
        // The same place lies further south on the ellipsoidal plane than on the spherical one.
        const QPointF spherical = mapCrs(u"EPSG:3857"_s)->latLngToXY({.lat = 43.238, .lng = 76.945}, 256 * 4096);
        QVERIFY(almaty.y() > spherical.y() + 10);
        QCOMPARE(almaty.x(), spherical.x());
    }

    void selfCrossingBorders_data() {
        QTest::addColumn<QList<GeoPoint>>("points");
        QTest::addColumn<bool>("crossing");
        QTest::newRow("triangle") << border({{0, 0}, {0, 1}, {1, 0}}) << false;
        QTest::newRow("collinear triangle") << border({{0, 0}, {0, 1}, {0, 2}}) << false;
        QTest::newRow("square") << border({{0, 0}, {0, 1}, {1, 1}, {1, 0}}) << false;
        QTest::newRow("bow tie") << border({{0, 0}, {1, 1}, {1, 0}, {0, 1}}) << true;
        // Point 3 lies on side 0–1, which is not next to it.
        QTest::newRow("vertex on a far side") << border({{0, 0}, {0, 2}, {1, 2}, {0, 1}, {-1, 1}}) << true;
        QTest::newRow("pinched") << border({{0, 0}, {1, 1}, {2, 0}, {2, 2}, {1, 1}, {0, 2}}) << true;
        QTest::newRow("four collinear") << border({{0, 0}, {0, 1}, {0, 2}, {0, 3}}) << true;
        // Points are kept to six decimals: point 3 within rounding of side 0–1 lies on it and
        // touches; one micro-degree off it does not.
        QTest::newRow("within rounding of a side touches")
            << border({{0, 0}, {2, 2}, {3, 1}, {1 + 4e-7, 1}, {1, -1}}) << true;
        QTest::newRow("one micro-degree off the side") << border({{0, 0}, {2, 2}, {3, 1}, {1 + 1e-6, 1}, {1, -1}}) << false;
        QTest::newRow("clearly off the side") << border({{0, 0}, {2, 2}, {3, 1}, {1.001, 1}, {1, -1}}) << false;
        // The closing side, from point 4 back to point 0, cuts side 1–2.
        QTest::newRow("closing side cuts the first's neighbour")
            << border({{0, 0}, {0, 4}, {2, 4}, {3, 2}, {1.5, 6}}) << true;
        QTest::newRow("convex pentagon") << border({{0, 0}, {0, 4}, {2, 5}, {4, 4}, {4, 0}}) << false;
        // A border that repeats its first point is a closed ring, no crossing of its own.
        QTest::newRow("closed ring") << border({{0, 0}, {0, 1}, {1, 1}, {1, 0}, {0, 0}}) << false;
        QTest::newRow("closed triangle") << border({{0, 0}, {0, 1}, {1, 0}, {0, 0}}) << false;
        QTest::newRow("closed bow tie") << border({{0, 0}, {1, 1}, {1, 0}, {0, 1}, {0, 0}}) << true;
        // What a sweep cannot see by itself: a point passed twice, a side turning back on the last.
        QTest::newRow("a point passed twice") << border({{0, 0}, {0, 2}, {1, 1}, {2, 2}, {2, 0}, {1, 1}}) << true;
        QTest::newRow("turns back along the side before")
            << border({{0, 0}, {1, 1}, {2, 0}, {0, 2}}) << true;
        // A point repeated right after itself (a double click, a vertex dragged onto its
        // neighbour) is one point, wherever it stands in the ring.
        QTest::newRow("a vertex repeated right after itself")
            << border({{43.20, 76.90}, {43.20, 76.95}, {43.20, 76.95}, {43.25, 76.90}}) << false;
        QTest::newRow("repeated at the start")
            << border({{0, 0}, {0, 0}, {0, 1}, {1, 1}, {1, 0}}) << false;
        QTest::newRow("repeated at the end of a closed ring")
            << border({{0, 0}, {0, 1}, {1, 1}, {1, 0}, {1, 0}, {0, 0}, {0, 0}}) << false;
        QTest::newRow("equal to six decimals")
            << border({{43.20, 76.90}, {43.20, 76.95}, {43.2000001, 76.95}, {43.25, 76.90}}) << false;
        // A vertex exactly on a far side across a continent, where the products of degrees lose
        // digits in floating point: it touches, walked either way.
        QTest::newRow("on a long side, eastward")
            << border({{-15.470163, 6.911881}, {-1.400175, -31.516715}, {2.442685, -30.109716},
                       {-8.435169, -12.302417}, {-11.627303, 8.318880}})
            << true;
        QTest::newRow("on a long side, northward")
            << border({{32.180068, 78.856919}, {41.221156, 63.966407}, {42.710207, 64.870516},
                       {36.700612, 71.411663}, {33.669119, 79.761028}})
            << true;
    }
    void selfCrossingBorders() {
        QFETCH(QList<GeoPoint>, points);
        QFETCH(bool, crossing);
        QCOMPARE(selfCrossing(points), crossing);
        // The direction a border is walked never changes the answer, nor does every pair's.
        QCOMPARE(selfCrossing(reversed(points)), crossing);
        QCOMPARE(everyPairCrosses(points), crossing);
    }

    // The sweep answers as every pair of sides would, on small borders over a coarse grid where
    // points repeat, sides overlap and vertices lie on other sides.
    void theSweepAnswersAsEveryPair() {
        quint32 seed = 176;
        const auto next = [&seed](int below) {
            seed = seed * 1664525u + 1013904223u;
            return int((seed >> 16) % quint32(below));
        };
        int crossing = 0;
        for (int round = 0; round < 30000; ++round) {
            const int grid = 2 + round % 5;
            QList<GeoPoint> points;
            for (int i = 0, n = 4 + round % 6; i < n; ++i)
                points.append({.lat = double(next(grid + 1)), .lng = double(next(grid + 1))});
            const bool expected = everyPairCrosses(points);
            crossing += expected;
            QVERIFY2(selfCrossing(points) == expected, qPrintable(QString::number(round)));
        }
        // Both answers were asked many times.
        QVERIFY(crossing > 1000 && crossing < 29000);
    }

    // 40 000 points are checked on the thread pool, never on the awaiting thread: with the pool
    // held the answer does not come, once it is let go the right one does.
    void aDetailedBorderIsCheckedOffTheWindowsThread() {
        HeldPool pool;
        std::optional<QList<bool>> answer;
        const auto check = [&answer]() -> QCoro::Task<void> {
            auto checkCall = selfCrossingOffThread({wavyRing(40000), wavyRing(40000, true), wavyRing(4)});
            answer = co_await std::move(checkCall);
        };
        auto checking = check();
        QCoreApplication::processEvents();
        QVERIFY(!answer);
        pool.release();
        QTRY_VERIFY(answer.has_value());
        QCOMPARE(*answer, (QList<bool>{false, true, false}));
    }

    void zoneColors_data() {
        QTest::addColumn<std::optional<QString>>("text");
        QTest::addColumn<QRgb>("painted");
        const QRgb grey = 0xFF9E9E9E;
        QTest::newRow("none") << std::optional<QString>() << grey;
        QTest::newRow("red") << std::optional(u"#ED4543"_s) << QRgb(0xFFED4543);
        QTest::newRow("lower-case digits") << std::optional(u"#ed4543"_s) << QRgb(0xFFED4543);
        QTest::newRow("black stays opaque") << std::optional(u"#000000"_s) << QRgb(0xFF000000);
        QTest::newRow("empty") << std::optional(QString()) << grey;
        QTest::newRow("no mark") << std::optional(u"ED4543"_s) << grey;
        QTest::newRow("short") << std::optional(u"#FFF"_s) << grey;
        QTest::newRow("with alpha") << std::optional(u"#80ED4543"_s) << grey;
        QTest::newRow("not hexadecimal") << std::optional(u"#GGGGGG"_s) << grey;
        QTest::newRow("named") << std::optional(u"red"_s) << grey;
        QTest::newRow("trailing newline") << std::optional(u"#ED4543\n"_s) << grey;
    }
    void zoneColors() {
        QFETCH(std::optional<QString>, text);
        QFETCH(QRgb, painted);
        QCOMPARE(zoneColor(text).rgba(), painted);
    }

    void zoneColorNames() {
        const QStringList russian{u"Зелёный"_s, u"Голубой"_s, u"Фиолетовый"_s, u"Розовый"_s,  u"Красный"_s,
                                  u"Оранжевый"_s, u"Жёлтый"_s, u"Синий"_s,   u"Тёмно-зелёный"_s, u"Серый"_s};
        const DeliveryTexts& ru = stringsFor(u"ru"_s).delivery();
        const DeliveryTexts& kk = stringsFor(u"kk"_s).delivery();
        QCOMPARE(zoneColorCodes().size(), 10);
        QCOMPARE(zoneColorCodes().first(), u"#56DB40"_s);
        QStringList kazakh;
        for (int i = 0; i < zoneColorCodes().size(); ++i) {
            const QString& code = zoneColorCodes().at(i);
            QCOMPARE(ru.colorName(code), russian.at(i));
            QVERIFY2(kk.colorName(code) != russian.at(i), qPrintable(code));
            QVERIFY(!kk.colorName(code).startsWith(u"Түс"_s));
            QCOMPARE(zoneColor(code).name(QColor::HexRgb).toUpper(), code);
            kazakh.append(kk.colorName(code));
        }
        QCOMPARE(QSet<QString>(kazakh.begin(), kazakh.end()).size(), 10);
        QCOMPARE(ru.colorName(u"#ed4543"_s), u"Цвет #ed4543"_s);
        QVERIFY(kk.colorName(u"#ed4543"_s).endsWith(u" #ed4543"_s));
        QVERIFY(kk.colorName(u"#ed4543"_s) != kk.colorName(u"#ED4543"_s));
    }

    void attributionLabel_data() {
        QTest::addColumn<QString>("attribution");
        QTest::addColumn<QString>("shown");
        QTest::newRow("names OpenStreetMap") << u"© OpenStreetMap contributors"_s << u"© OpenStreetMap contributors"_s;
        QTest::newRow("names it inside") << u"Tiles © Carto, data OpenStreetMap"_s
                                         << u"Tiles © Carto, data OpenStreetMap"_s;
        QTest::newRow("another source keeps its credit") << u"© 2GIS"_s << u"© 2GIS · © OpenStreetMap"_s;
        QTest::newRow("empty") << QString() << u"© OpenStreetMap"_s;
        QTest::newRow("blank") << u"  "_s << u"© OpenStreetMap"_s;
    }
    void attributionLabel() {
        QFETCH(QString, attribution);
        QFETCH(QString, shown);
        MapCopyright label(attribution);
        QCOMPARE(label.text(), shown);
        QVERIFY(label.sizeHint().width() > 40);
    }

    void attributionOpensTheLicencePage() {
        QStringList opened;
        const ExternalLinkOpener before = openExternalLink();
        openExternalLink() = [&opened](const QString& link) { opened.append(link); };
        {
            MapCopyright label(u"© 2GIS"_s);
            label.resize(label.sizeHint());
            label.show();
            QVERIFY(QTest::qWaitForWindowExposed(&label));
            QTest::mouseClick(&label, Qt::LeftButton);
            QCOMPARE(opened, QStringList{u"https://www.openstreetmap.org/copyright"_s});

            QAccessibleInterface* node = QAccessible::queryAccessibleInterface(&label);
            QVERIFY(node);
            QCOMPARE(node->role(), QAccessible::Link);
            QCOMPARE(node->text(QAccessible::Name), u"© 2GIS · © OpenStreetMap"_s);
            QVERIFY(node->actionInterface());
            node->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            QCOMPARE(opened.size(), 2);
        }
        openExternalLink() = before;
    }

    void hostOpenerTakesOnlySafeLinks() {
        class Recorder : public TabroLinkOpener {
        public:
            bool open(const QString& url) override {
                opened.append(url);
                return true;
            }
            QStringList opened;
        } host;
        const ExternalLinkOpener opener = externalLinkOpenerOver(host);
        opener(u"https://www.openstreetmap.org/copyright"_s);
        opener(u"http://127.0.0.1:3000/x"_s);
        opener(u"http://example.com/"_s);
        opener(u"file:///etc/passwd"_s);
        opener(u"javascript:alert(1)"_s);
        QCOMPARE(host.opened, (QStringList{u"https://www.openstreetmap.org/copyright"_s, u"http://127.0.0.1:3000/x"_s}));
    }
};

TABRO_TEST(MapBasicsTest)
#include "map_basics_test.moc"
