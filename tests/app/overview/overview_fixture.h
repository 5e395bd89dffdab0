/*
 * Builds ready-made JSON answers for branch r1 and serves them from a fake server to whichever
 * screen a test puts in the window. liveAnswer and pauseRecord start from a complete answer and
 * let the caller override top-level keys. Window signs in, registers the default answers, lets the
 * test change routes and then prepares an empty laid-out window. The test builds its screen on
 * f->controller, hands it to put, and checks the result through message() and count().
 */
#pragma once
// The branch view and the online orders pieces over the fake server: a live card answer, a
// BRANCH dashboard and an online pause record to start from, and a window holding a screen.

#include "../control_core/control_fixture.h"
#include "kit_test_theme.h"
#include "ui/common/message_area.h"
#include "ui/control/branch_tab.h"
#include "ui/control/online_pause_panel.h"
#include "widgets/overlay.h"

#include <QJsonArray>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QVBoxLayout>

namespace overview {

inline const QStringList kPausing{"control.view", "online.pause"};

// Pass in more just the keys a test is about; the rest keep the sample values.
inline QJsonObject liveAnswer(QJsonObject more = {}) {
    QJsonObject a{
        {"name", "Абая 52"},
        {"state", "WORKING"},
        {"businessDate", "2024-03-15"},
        {"ordersToday", 148},
        {"revenueToday", "1284500.00"},
        {"cashRegister", "186400.50"},
        {"ordersInProgress", 12},
        {"ordersInKitchen", 7},
        {"kitchenTasks", 22},
        {"oldestOrder", QJsonObject{{"number", "1042"}, {"ageMinutes", 47}, {"late", true}}},
        {"lateOrders", 2},
        {"late", QJsonArray{QJsonObject{{"number", "1042"}, {"lateMinutes", 12}},
                            QJsonObject{{"number", "1047"}, {"lateMinutes", 5}}}},
        {"couriers", QJsonObject{{"available", 1}, {"busy", 2}, {"unavailable", 0}}},
        {"onShift", QJsonArray{QJsonObject{{"name", "Дана"}, {"position", "кассир"}}}},
        {"devices", QJsonArray{QJsonObject{{"kind", "BRANCH_EDGE"}, {"name", "Касса"}, {"online", true}},
                               QJsonObject{{"kind", "PRINT"}, {"name", "Кухня"}, {"online", false}}}},
        {"problems", QJsonArray{QJsonObject{{"id", "pb1"},
                                            {"severity", "P1"},
                                            {"title", "Расхождение"},
                                            {"typeName", "Касса"},
                                            {"restaurantName", "Абая 52"}},
                                QJsonObject{{"id", "pb2"}, {"severity", "P2"}, {"title", "Опоздания"}},
                                QJsonObject{{"id", "pb3"}, {"severity", "P3"}, {"title", "Сливки"}}}}};
    // insert replaces the value of a key that exists and adds one that does not. Nested objects
    // are not merged: {"couriers": {"busy": 5}} leaves a couriers object without available and
    // unavailable.
    for (auto it = more.begin(); it != more.end(); ++it)
        a.insert(it.key(), it.value());
    return a;
}

// The code doubles as the name, and the value is passed as a string, as the money in liveAnswer
// is.
inline QJsonObject kpi(const QString& code, const QString& value) {
    return {{"code", code}, {"name", code}, {"unit", "COUNT"}, {"value", value}, {"status", "OK"}};
}

// Both ends default to liveAnswer's businessDate, so the card and the tiles describe the same day.
inline QJsonObject dashboardAnswer(const QString& from = u"2024-03-15"_s,
                                   const QString& to = u"2024-03-15"_s) {
    return {{"period", QJsonObject{{"from", from}, {"to", to}, {"comparison", "вчера"}}},
            {"kpis", QJsonArray{kpi(u"ORDERS"_s, u"148"_s), kpi(u"GUESTS"_s, u"120"_s)}}};
}

// The sample moment is 12:00 at +05:00: option 15 ends at 12:15 and 60 at 13:00. There are no
// channels by default, so a test that needs one passes its own array.
inline QJsonObject pauseRecord(QJsonObject more = {}) {
    QJsonObject r{
        {"channels", QJsonArray{}},
        {"pauseOptions",
         QJsonArray{
             QJsonObject{{"option", "15"}, {"until", "2024-03-15T12:15:00+05:00"}, {"untilText", "12:15"}},
             QJsonObject{{"option", "60"}, {"until", "2024-03-15T13:00:00+05:00"}, {"untilText", "13:00"}},
             QJsonObject{
                 {"option", "END_OF_DAY"}, {"until", "2024-03-15T23:00:00+05:00"}, {"untilText", "23:00"}}}},
        {"extraOptions", QJsonArray{QJsonObject{{"option", "10"}, {"minutes", 10}, {"untilText", "13:00"}},
                                    QJsonObject{{"option", "21"}, {"minutes", 21}, {"untilText", "13:00"}}}}};
    for (auto it = more.begin(); it != more.end(); ++it)
        r.insert(it.key(), it.value());
    return r;
}

// Shared by the routes below and by tests that count requests. The live and pause paths name r1,
// so a screen has to be opened for that branch to reach them.
inline const QString kLive = u"/api/v1/control/live/r1"_s;
inline const QString kDashboard = u"/api/v1/control/dashboard"_s;
inline const QString kPause = u"/api/v1/restaurants/r1/online-pause"_s;

// A screen in a window with a message area, over a signed-in fixture.
struct Window : ScreenHarness {
    // Declared before window, so it is destroyed after it: a screen in the window can rely on the
    // controller until its own end.
    std::unique_ptr<ControllerFixture> f;
    QWidget window;

    explicit Window(const QStringList& rights = kPausing,
                    const std::function<void(ControllerFixture&)>& routes = {}, int width = 1000) {
        f = controlFixture(rights);
        f->server.on("GET", kLive, FakeResponse::json(liveAnswer()));
        f->server.on("GET", kDashboard, FakeResponse::json(dashboardAnswer()));
        f->server.on("GET", kPause, FakeResponse::json(pauseRecord()));
        f->server.on("GET", "/api/v1/online-pauses",
                     FakeResponse::json(QJsonObject{{"items", QJsonArray{}}}));
        // Runs after the defaults, so a test's registrations come last, and before a screen
        // exists, so no request of a screen can precede them.
        if (routes)
            routes(*f);
        setRoot(&window);
        MessageArea::host(&window);
        window.resize(width, 900);
        // Constructed with the window as parent, the layout installs itself there; put relies on
        // window.layout() not being null.
        new QVBoxLayout(&window);
        window.layout()->setContentsMargins(0, 0, 0, 0);
    }
    // The body runs before the members are destroyed, so open overlay routes are dismissed while
    // the window and controller still exist, and the work this queues gets its turn. find gives
    // null when the window has no overlay.
    ~Window() {
        if (TabroOverlay* overlay = TabroOverlay::find(&window))
            for (TabroRoute* route : overlay->routes())
                route->dismiss();
        (void)queuedWorkDone();
    }
    // The layout reparents the screen to the window, which then deletes it, so pass an object made
    // with new and do not delete it.
    template <typename T> T* put(T* screen) {
        window.layout()->addWidget(screen);
        window.show();
        (void)QTest::qWaitForWindowExposed(&window);
        return screen;
    }
    // An empty string is what a test sees when no message is shown.
    QString message() {
        const std::optional<PageMessage>& m = MessageArea::of(&window)->shown();
        return m ? m->text : QString();
    }
    // Counts the GETs received so far, so a refresh is checked as the difference between two
    // calls.
    int count(const QString& path) const { return int(f->server.requests("GET", path).size()); }
};

} // namespace overview
