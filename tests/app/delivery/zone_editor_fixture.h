#pragma once
// The zone editor of the current branch (r2) in a window, against the fake server: a map with
// a square of the zone "Центр", a triangle of "Восток", a part of a switched-off zone and the
// branch point in the square's middle. The saves answer the map as it then stands.

#include "../state/controller_fixture.h"
#include "async/shared_task.h"
#include "await_task.h"
#include "beside_navigation.h"
#include "i18n/common/strings.h"
#include "screen_harness.h"
#include "ui/common/message_area.h"
#include "ui/delivery/zone_editor_screen.h"
#include "widgets/map_view.h"
#include "widgets/overlay.h"

#include <QJsonArray>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

namespace zone_test {

inline const QString kBase = QStringLiteral("/api/v1");
inline const QString kMapPath = QStringLiteral("/api/v1/restaurants/r2/delivery-map");
inline const QString kLocationPath = QStringLiteral("/api/v1/restaurants/r2/location");

inline QJsonArray ring(std::initializer_list<std::pair<double, double>> points) {
    QJsonArray out;
    for (const auto& [lat, lng] : points)
        out.append(QJsonArray{lat, lng});
    return out;
}

inline QJsonObject zoneJson(const QString& id, const QString& code, const QString& name, const QString& color) {
    return {{"id", id}, {"code", code}, {"name", name}, {"color", color}, {"fee", "500.00"}};
}

inline QJsonObject sampleMap() {
    return QJsonObject{
        {"restaurantName", "Достык"},
        {"cityName", "Алматы"},
        {"geoProvider", "OSM"},
        {"editable", true},
        {"center", QJsonObject{{"lat", 43.24}, {"lng", 76.92}}},
        {"tiles", QJsonObject{{"urlTemplate", ""}, {"subdomains", QJsonArray()}, {"attribution", "Тест"},
                              {"crs", "EPSG:3857"}}},
        {"zones", QJsonArray{zoneJson("z1", "NEAR", "Центр", "#56DB40"), zoneJson("z2", "EAST", "Восток", "#1E98FF")}},
        {"inactiveZones", QJsonArray{zoneJson("z3", "OLD", "Пригород", "#B51EFF")}},
        {"areas",
         QJsonArray{
             QJsonObject{{"zoneId", "z1"},
                         {"polygon", ring({{43.19, 76.87}, {43.29, 76.87}, {43.29, 76.97}, {43.19, 76.97}})}},
             QJsonObject{{"zoneId", "z2"}, {"polygon", ring({{43.20, 77.00}, {43.28, 77.00}, {43.24, 77.06}})}},
             QJsonObject{{"zoneId", "z3"},
                         {"polygon", ring({{43.20, 76.80}, {43.28, 76.80}, {43.28, 76.84}, {43.20, 76.84}})}}}}};
}

struct EditorPage : ScreenHarness {
    std::unique_ptr<ControllerFixture> f = std::make_unique<ControllerFixture>(QStringLiteral("ru"));
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QPointer<ZoneEditorScreen> screen;
    QJsonObject map = sampleMap();

    // The user changes the branch's zones unless rights say otherwise.
    explicit EditorPage(QSize size = {1200, 800}, QJsonObject given = sampleMap(),
                        const QStringList& rights = {QStringLiteral("delivery.view"), QStringLiteral("geo.manage")})
        : ScreenHarness(nullptr) {
        map = std::move(given);
        f->server.on("GET", "/api/v1/me", FakeResponse::json(sampleMeWith(rights)));
        f->server.on("GET", kMapPath, [this](const FakeRequest&) { return FakeResponse::json(map); });
        // The saves keep what they were sent, as the server does.
        f->server.on("PUT", kMapPath, [this](const FakeRequest& request) {
            const QJsonObject body = request.json().toObject();
            map.insert("areas", body.value("areas"));
            if (body.value("location").isObject())
                map.insert("center", point(body.value("location").toObject()));
            return FakeResponse::json(map);
        });
        f->server.on("PUT", kLocationPath, [this](const FakeRequest& request) {
            map.insert("center", point(request.json().toObject()));
            return FakeResponse::json(map);
        });
        awaitTask(f->signIn());
        setAppStrings(stringsFor(QStringLiteral("ru")));
        auto* layout = new QVBoxLayout(window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        window->resize(size);
        setRoot(window.get());
    }
    ~EditorPage() {
        (void)allAnswered(*f->controller->api().client());
        window.reset();
    }
    static QJsonObject point(const QJsonObject& location) {
        return {{"lat", location.value("latitude")}, {"lng", location.value("longitude")}};
    }

    void open() {
        screen = new ZoneEditorScreen(*f->controller, QStringLiteral("r2"));
        window->layout()->addWidget(screen);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QTRY_VERIFY(screen->_map.has_value());
        QTRY_VERIFY(screen->mapView()->isVisible());
    }
    TabroMapView* view() const { return screen->mapView(); }

    // Where the marker of that key is on the map view, or (-1, -1).
    QPoint at(const QString& key) const {
        const std::optional<int> index = view()->markerIndex(key);
        if (!index)
            return {-1, -1};
        return view()->toViewPosition(view()->markers()[*index].point).toPoint();
    }
    QPoint at(const GeoPoint& point) const {
        return view()->toViewPosition({.lat = point.lat, .lng = point.lng}).toPoint();
    }
    // A press on the marker, the moves in even steps to the place, the release there.
    mutable TabroMapPoint dropped;
    void drag(const QString& key, QPoint to, int moves = 5) const {
        const QPoint from = at(key);
        QVERIFY2(from.x() >= 0, qPrintable(key));
        QTest::mousePress(view(), Qt::LeftButton, {}, from);
        for (int i = 1; i <= moves; ++i)
            QTest::mouseMove(view(), from + (to - from) * i / moves);
        // Where the release lands on the map, in the page's layout of that moment.
        dropped = view()->toMapPoint(to);
        QTest::mouseRelease(view(), Qt::LeftButton, {}, to);
        settle();
    }
    // Until the border check of the last change has answered (it runs off the window's thread).
    void settle() const { QTRY_VERIFY(!screen->_checkingBorder()); }
    void tap(QPoint where) const { QTest::mouseClick(view(), Qt::LeftButton, {}, where); }

    // The message on show where the editor says things.
    QString message() const {
        MessageArea* area = MessageArea::of(screen->_say());
        return area && area->shown() ? area->shown()->text : QString();
    }
    const std::optional<PageMessage>& shownMessage() const { return MessageArea::of(screen->_say())->shown(); }
    // The control of that name in a dialog still open (a closed one fades out for a while).
    static QWidget* inOpenDialog(const QString& key) {
        for (QWidget* w : QApplication::allWidgets()) {
            const TabroRoute* route = w->objectName() == key && w->isVisible() ? TabroRoute::of(w) : nullptr;
            if (route && !route->isClosed())
                return w;
        }
        return nullptr;
    }
    // Presses a control of an open dialog.
    void answer(const QString& key) const {
        QTRY_VERIFY2(inOpenDialog(key), qPrintable(key));
        pressControl(inOpenDialog(key));
    }
    QList<FakeRequest> writes() const { return requestlog::writes(f->server); }
    // Every step of the editor's content and history that a refused action must leave alone.
    struct Kept {
        QList<ZoneArea> areas;
        std::optional<GeoPoint> point;
        qsizetype undo;
        qsizetype redo;
    };
    Kept kept() const {
        return {screen->_areas, screen->_branchPoint, screen->_undoStack.size(), screen->_redoStack.size()};
    }
};

} // namespace zone_test
