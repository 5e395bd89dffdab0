// The delivery heat map against the fake server: the map read once with the first good answer,
// the markers by share and layer, the zones and where the map is centred, a cell's orders in
// their sheet and an order opened over it.
#include "settings_fixture.h"

#include "ui/ratings/delivery_heatmap_tab.h"
#include "ui/common/page_loading.h"
#include "ui/delivery/zone_colors.h"
#include "widgets/overlay.h"
#include "widgets/painted_list.h"

#include <QAccessible>
#include <QJsonArray>

namespace {

// Each point becomes a [lat, lng] pair, latitude first. The ring is sent as given: the first point
// is not repeated at the end, so the triangles below reach the parser as three points.
QJsonArray ring(const QList<std::pair<double, double>>& points) {
    QJsonArray out;
    for (const auto& [lat, lng] : points)
        out.append(QJsonArray{lat, lng});
    return out;
}

// The id doubles as code and name, since these tests tell zones apart by id and colour alone. The
// fee is a string, as the order totals further down are.
QJsonObject zone(const QString& id, const QString& color) {
    return {{"id", id}, {"code", id}, {"name", id}, {"color", color}, {"fee", "0.00"}};
}

// The three areas cover the three ways an area can meet the zones: z1 is active, z3 is listed only
// as inactive, and "gone" has no zone at all. Keys in `more` replace the defaults.
QJsonObject mapJson(QJsonObject more = {}) {
    QJsonObject map{{"restaurantName", "Абая"},
                    {"cityName", "Алматы"},
                    {"geoProvider", "OSM"},
                    {"editable", false},
                    {"center", QJsonObject{{"lat", 43.24}, {"lng", 76.92}}},
                    {"tiles", QJsonObject{{"urlTemplate", ""}, {"subdomains", QJsonArray()}, {"attribution", "Тест"}}},
                    {"zones", QJsonArray{zone("z1", "#56DB40")}},
                    {"inactiveZones", QJsonArray{zone("z3", "#B51EFF")}},
                    {"areas", QJsonArray{QJsonObject{{"zoneId", "z1"}, {"polygon", ring({{43.1, 76.8}, {43.3, 76.8}, {43.3, 77}})}},
                                         QJsonObject{{"zoneId", "z3"}, {"polygon", ring({{43.2, 76.8}, {43.28, 76.8}, {43.28, 76.84}})}},
                                         QJsonObject{{"zoneId", "gone"}, {"polygon", ring({{43.2, 76.9}, {43.21, 76.9}, {43.21, 76.91}})}}}}};
    // Replacement is per top-level key and whole: a new "center" does not merge with the old one.
    // A key can be overwritten here but not taken out, so a caller who needs one absent must
    // remove it from the result.
    for (auto it = more.begin(); it != more.end(); ++it)
        map.insert(it.key(), it.value());
    return map;
}

// The total is passed separately and not summed from the cells, so a caller has to keep the two in
// step, as with 10 + 0 + 5 and 15.
QJsonObject cellsJson(QJsonArray cells, int total) {
    return {{"cells", cells}, {"total", total}};
}

QJsonObject cell(double lat, double lng, int count) {
    return {{"lat", lat}, {"lng", lng}, {"count", count}};
}

// Noon at a fixed UTC+5 is 07:00 UTC, so the calendar date is the same in both and the expected
// from and to dates do not depend on the machine's own zone.
QDateTime at(int year, int month, int day) {
    return QDateTime(QDate(year, month, day), QTime(12, 0), QTimeZone(5 * 3600));
}

const QStringList kRights{u"guest.rating.view"_s, u"analytics.view"_s};

// The path holds the current branch's id, which is read from a built page. That is why the tests
// register the map's answer after constructing SettingsPage and not in its setup function.
QString mapPath(SettingsPage& p) {
    return kBase + u"/restaurants/"_s + p.c().currentBranch()->id + u"/delivery-map"_s;
}

// Returns the latest request with its query, so the parameters and their order can be compared. It
// calls last() on the list, so at least one request for the path must already have been made.
QString lastTarget(SettingsPage& p, const QString& path) {
    return QString::fromUtf8(p.server().requests("GET", kBase + path).last().rawTarget);
}

} // namespace

// Qt Test runs each private slot as a separate test. Those that load the tab build their own
// SettingsPage, so registered answers and request counts start fresh.
class HeatmapTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void looks() {
        struct Case {
            double share;
            double diameter;
            double opacity;
        };
        // The expected values lie on straight lines between the two ends: a share of 0.5 gives 22
        // + 0.5 × 26 = 35 for the diameter and 0.35 + 0.5 × 0.45 = 0.575 for the opacity.
        for (const Case& c : QList<Case>{{1, 48, 0.8}, {0, 22, 0.35}, {0.5, 35, 0.575}}) {
            QCOMPARE(spotLook(c.share).diameter, c.diameter);
            QCOMPARE(spotLook(c.share).opacity, c.opacity);
        }
        const TabroTheme& t = TabroTheme::of();
        QCOMPARE(heatmapColor(u"ALL"_s, t), t.palette.color);
        QCOMPARE(heatmapColor(u"LATE"_s, t), t.status(TabroStatus::problem).foreground);
        QCOMPARE(heatmapColor(u"LOW_RATING"_s, t), t.status(TabroStatus::problem).foreground);

        // The first area on top; an inactive or missing zone grey, never its own colour.
        const QList<TabroMapPolygon> zones = heatmapZones(DeliveryMap::fromJson(mapJson()));
        // The areas come out in reverse: z1 is first in the JSON and last here, z3 is in the
        // middle, and "gone" is first. The area without a zone is still drawn, which makes three.
        QCOMPARE(zones.size(), 3);
        QCOMPARE(zones[2].border, QColor(u"#56DB40"_s));
        // The tolerance leaves room for a rounded alpha: 0.08 held in 8 bits is 20/255, about
        // 0.0784, which is 0.0016 away.
        QVERIFY(qAbs(zones[2].fill.alphaF() - 0.08) < 0.002);
        QCOMPARE(zones[2].borderWidth, 2.0);
        QCOMPARE(zones[1].border, zoneColor(std::nullopt));
        QCOMPARE(zones[0].border, zoneColor(std::nullopt));
    }

    // The first order lacks a total and a date, and each is written as "нет", while missing
    // lateness and food rating add nothing. In the second, 12500.50 rounds up to 12 501, 75.9
    // minutes drop the fraction to give 1 h 15 min, and 20:30 UTC on 1 March is already 2 March in
    // Almaty.
    void orderLines() {
        const Strings& s = stringsFor(u"ru"_s);
        const std::optional<QString> zone = u"Asia/Almaty"_s;
        struct Case {
            QJsonObject order;
            QString title;
            QString subtitle;
        };
        const QList<Case> cases{
            {{{"orderId", "o1"}, {"orderNumber", 7}, {"restaurantName", "Абая"}}, u"Заказ № 7 · нет"_s, u"Абая, нет"_s},
            {{{"orderId", "o2"}, {"orderNumber", 8}, {"total", "12500.50"}, {"restaurantName", "Абая"},
              {"createdAt", "2026-03-01T20:30:00Z"}, {"lateMinutes", 75.9}, {"food", 2}},
             u"Заказ № 8 · 12\u00A0501\u00A0₸"_s, u"Абая, 02.03.2026 · опоздание 1\u00A0ч 15\u00A0мин · оценка еды 2"_s}};
        for (const Case& c : cases) {
            const CellOrderLine line = cellOrderLine(HeatmapOrder::fromJson(c.order), s, zone);
            QCOMPARE(line.title, c.title);
            QCOMPARE(line.subtitle, c.subtitle);
        }
    }

    void markersAndTheMapReadOnce() {
        SettingsPage p(kRights, [](FakeServer& server) {
            server.on("GET", kBase + "/analytics/delivery-heatmap",
                      FakeResponse::json(cellsJson({cell(43.24, 76.92, 10), cell(43.25, 76.93, 0), cell(43.23, 76.91, 5)}, 15)));
            // Answers the TODAY period, whose range starts on the clock's own date. The default
            // range starts on 2026-01-31 and so gets the answer above; the two totals, 15 and 0,
            // show which one the tab has taken.
            server.on("GET", kBase + "/analytics/delivery-heatmap?from=2026-03-01",
                      FakeResponse::json(cellsJson({}, 0)));
        });
        p.server().on("GET", mapPath(p), FakeResponse::json(mapJson()));
        auto* tab = new DeliveryHeatmapTab(p.c(), [] { return at(2026, 3, 1); });
        p.show(tab);
        QTRY_VERIFY(tab->data());
        // With the clock at 1 March 2026 the default range is 30 days with both ends counted: 31
        // January, the 28 days of February and 1 March.
        QCOMPARE(lastTarget(p, u"/analytics/delivery-heatmap"_s),
                 kBase + u"/analytics/delivery-heatmap?from=2026-01-31&to=2026-03-01&restaurantId="_s +
                     p.c().currentBranch()->id + u"&layer=ALL"_s);
        QCOMPARE(p.label(u"heatmapSummary"_s),
                 u"Абая: заказов 15. Точка показывает квартал около 200 м, не адрес гостя. Нажмите на точку, чтобы открыть заказы."_s);
        // The cell with no orders still gets a marker, at the smallest size and faintest opacity.
        QCOMPARE(tab->mapView()->markers().size(), 3);
        QCOMPARE(tab->spots()[0].look.diameter, 48.0);
        QCOMPARE(tab->spots()[1].look.diameter, 22.0);
        QCOMPARE(tab->spots()[1].look.opacity, 0.35);
        // The share is measured against the fullest cell, not the total: 5 of 10 is 0.5, where 5
        // of 15 would be a third.
        QCOMPARE(tab->spots()[2].share, 0.5);
        QCOMPARE(tab->mapView()->markers()[0].spoken, u"Заказов: 10"_s);
        // The markers are buttons to a reader.
        QAccessibleInterface* map = QAccessible::queryAccessibleInterface(tab->mapView());
        QCOMPARE(map->childCount(), 3);
        QCOMPARE(map->child(2)->text(QAccessible::Name), u"Заказов: 5"_s);
        QCOMPARE(map->child(2)->role(), QAccessible::Button);

        // Another layer and period: new answers, the same map, no markers for no cells.
        tab->chooseLayer(u"LATE"_s);
        // LATE gets the same cells as ALL, so the data cannot show the change; only the request's
        // target can. Waiting here also checks the layer by itself before the period changes.
        QTRY_VERIFY(lastTarget(p, u"/analytics/delivery-heatmap"_s).endsWith(u"layer=LATE"_s));
        tab->choosePeriod(u"TODAY"_s);
        // data() is dereferenced on every poll, so this relies on the tab keeping its earlier
        // answer while the next one loads.
        QTRY_COMPARE(tab->data()->total, 0);
        QVERIFY(tab->mapView()->markers().isEmpty());
        QVERIFY(p.label(u"heatmapSummary"_s).startsWith(u"Абая: заказов 0."_s));
        QCOMPARE(p.server().count("GET", mapPath(p)), 1);
    }

    void whereTheMapStands() {
        struct Case {
            QJsonObject more;
            TabroMapPoint centre;
            double zoom;
        };
        // The first case carries both a view and a centre, and the view wins. The second falls
        // back to the centre at the same zoom. With neither, the map stands at 0, 0 and zoom 2.
        const QList<Case> cases{
            {{{"view", QJsonObject{{"lat", 43.3}, {"lng", 76.95}}}}, {.lat = 43.3, .lng = 76.95}, 12},
            {{}, {.lat = 43.24, .lng = 76.92}, 12},
            {{{"center", QJsonValue::Null}}, {.lat = 0, .lng = 0}, 2}};
        for (const Case& c : cases) {
            SettingsPage p(kRights, [](FakeServer& server) {
                server.on("GET", kBase + "/analytics/delivery-heatmap", FakeResponse::json(cellsJson({}, 0)));
            });
            QJsonObject map = mapJson(c.more);
            // The null in the case only marks the key for removal: the map sent has no "center" at
            // all, not a null one.
            if (c.more.contains("center"))
                map.remove("center");
            p.server().on("GET", mapPath(p), FakeResponse::json(map));
            auto* tab = new DeliveryHeatmapTab(p.c(), [] { return at(2026, 3, 1); });
            p.show(tab);
            QTRY_VERIFY(tab->data());
            QCOMPARE(tab->mapView()->zoom(), c.zoom);
            QCOMPARE(tab->mapView()->center().lat, c.centre.lat);
            QCOMPARE(tab->mapView()->center().lng, c.centre.lng);
        }
    }

    void aFailedFirstLoadReadsTheMapAgain() {
        bool failing = true;
        SettingsPage p(kRights, [](FakeServer& server) {
            server.on("GET", kBase + "/analytics/delivery-heatmap", FakeResponse::json(cellsJson({}, 0)));
        });
        // The flag is captured by reference, so one registered answer turns from failure to
        // success when the test flips it. It is declared before the page and therefore outlives
        // it.
        p.server().on("GET", mapPath(p), [&failing](const FakeRequest&) {
            return failing ? FakeResponse::error(503, u"DOWN"_s) : FakeResponse::json(mapJson());
        });
        auto* tab = new DeliveryHeatmapTab(p.c(), [] { return at(2026, 3, 1); });
        p.show(tab);
        PageLoading* loading = tab->findChild<PageLoading*>();
        QTRY_VERIFY(loading->waiting() == 1);
        // The cells are answered normally throughout, so it is the failed map alone that keeps the
        // tab without data.
        QVERIFY(!tab->data());
        failing = false;
        loading->retry();
        QTRY_VERIFY(tab->data());
        QCOMPARE(p.server().count("GET", mapPath(p)), 2);
        tab->chooseLayer(u"LOW_RATING"_s);
        QTRY_VERIFY(lastTarget(p, u"/analytics/delivery-heatmap"_s).endsWith(u"layer=LOW_RATING"_s));
        // Comes before the count so that a third map request still under way would not be missed.
        QVERIFY(allAnswered(*p.c().api().client()));
        QCOMPARE(p.server().count("GET", mapPath(p)), 2);
    }

    void aCellListsItsOrders() {
        // More digits than the request carries: the expected target below has 43.2389123456789,
        // which is 15 significant digits. Formatting with six would send 43.2389 and ask about a
        // different point.
        const double lat = 43.238912345678901;
        SettingsPage p(kRights, [lat](FakeServer& server) {
            server.on("GET", kBase + "/analytics/delivery-heatmap",
                      FakeResponse::json(cellsJson({cell(lat, 76.9286, 2)}, 2)));
            server.on("GET", kBase + "/analytics/delivery-heatmap/orders",
                      FakeResponse::json(QJsonObject{
                          {"items", QJsonArray{QJsonObject{{"orderId", "o-7"}, {"orderNumber", 7}, {"restaurantName", "Абая"}},
                                               QJsonObject{{"orderId", "o-8"}, {"orderNumber", 8}, {"total", "5300.00"},
                                                           {"restaurantName", "Абая"}}}}}));
        });
        p.server().on("GET", mapPath(p), FakeResponse::json(mapJson()));
        p.window->resize(1000, 800);
        auto* tab = new DeliveryHeatmapTab(p.c(), [] { return at(2026, 3, 1); });
        p.show(tab);
        QTRY_VERIFY(tab->data());
        // A tap on the marker, not a drag.
        TabroMapView* view = tab->mapView();
        const QPoint spot = view->markerBox(0).center().toPoint();
        QTest::mouseClick(view, Qt::LeftButton, {}, spot);
        QTRY_VERIFY(tab->cellSheet());
        QVERIFY(lastTarget(p, u"/analytics/delivery-heatmap/orders"_s)
                    .endsWith(u"layer=ALL&lat=43.2389123456789&lng=76.9286"_s));
        // The label may not be found, and the fallback to an empty string turns that into a failed
        // comparison instead of a null dereference.
        QCOMPARE(p.shown<QLabel>(u"cellOrdersTitle"_s) ? p.shown<QLabel>(u"cellOrdersTitle"_s)->text() : QString(),
                 u"Заказы в этом месте"_s);
        QWidget* sheet = tab->cellSheet()->body();
        auto* list = sheet->findChild<TabroRowList*>(u"cellOrdersList"_s);
        QCOMPARE(list->rows().size(), size_t(2));
        QCOMPARE(list->rows()[0].title, u"Заказ № 7 · нет"_s);

        // The order opens over the sheet and goes back to it.
        list->rows()[1].onTap();
        QTRY_VERIFY(sheet->window()->findChild<QWidget*>(u"ratingOrder"_s));
        // The second row was tapped, so the request must be for o-8. Only the request is checked,
        // not what the order shows.
        QTRY_VERIFY(p.server().count("GET", kBase + "/orders/o-8") >= 1);
        TabroRoute* page = TabroRoute::of(sheet->window()->findChild<QWidget*>(u"ratingOrder"_s));
        // The order must have a route of its own. If it shared the sheet's, the dismiss below
        // would close the sheet as well.
        QVERIFY(page && page != tab->cellSheet());
        page->dismiss();
        QTRY_VERIFY(!sheet->window()->findChild<QWidget*>(u"ratingOrder"_s));
        QVERIFY(tab->cellSheet() && !tab->cellSheet()->isClosed());
        QVERIFY(allAnswered(*p.c().api().client()));
    }

    void closedMidLoadAndMidCell() {
        FakeHold held;
        SettingsPage p(kRights, [&](FakeServer& server) {
            server.on("GET", kBase + "/analytics/delivery-heatmap", FakeResponse::json(cellsJson({cell(43.24, 76.92, 3)}, 3)));
            server.on("GET", kBase + "/analytics/delivery-heatmap/orders",
                      FakeResponse::json(QJsonObject{{"items", QJsonArray()}}).held(held));
        });
        FakeHold mapHeld;
        p.server().on("GET", mapPath(p), FakeResponse::json(mapJson()).held(mapHeld));
        auto* first = new DeliveryHeatmapTab(p.c(), [] { return at(2026, 3, 1); });
        p.show(first);
        // The tab is deleted only once its request has reached the server, so an answer is truly
        // outstanding. Releasing it afterwards delivers the map to a tab that no longer exists,
        // and the answer must be dropped without touching it.
        QVERIFY(mapHeld.waitForRequest());
        delete first;
        mapHeld.release();
        QVERIFY(allAnswered(*p.c().api().client()));

        // Registers the map again without the hold, so that the second tab can finish loading and
        // has a cell to open.
        p.server().on("GET", mapPath(p), FakeResponse::json(mapJson()));
        auto* tab = new DeliveryHeatmapTab(p.c(), [] { return at(2026, 3, 1); });
        p.show(tab);
        QTRY_VERIFY(tab->data());
        // Opens the cell directly, with no click. Its orders are held, so the deletion below
        // happens while the cell's own request is pending, after the tab's load has finished.
        tab->openCell(0);
        QVERIFY(held.waitForRequest());
        delete tab;
        held.release();
        QVERIFY(allAnswered(*p.c().api().client()));
    }
};

TABRO_TEST(HeatmapTest)
#include "heatmap_test.moc"
