/*
 * Builds dashboard answers and the window that board tests run in. The answer builder reuses one
 * set of six figures for the scope and its children, and the routes serve it for the network and
 * for city c1. The window installs those routes, then the test's own, sets the period and place,
 * and clears the server's log. A test then calls open() and waits with settled(); the board
 * pointer is null before open(), and request counts start from the cleared log.
 */
#pragma once
// The control board over the fake server: a network and a city answer to start from, the side
// requests answered empty, and a window that holds the board.

#include "../overview/overview_fixture.h"

#include "state/common/view_settings.h"
#include "ui/control/board_tab.h"

#include <QJsonArray>

namespace board {

using overview::Window;

inline const QStringList kMoney{"control.view", "pnl.view"};
inline const QString kBoard = u"/api/v1/control/dashboard"_s;
inline const QString kBreakdown = u"/api/v1/pnl/breakdown"_s;
inline const QString kProblems = u"/api/v1/problems"_s;
inline const QString kHints = u"/api/v1/analytics/hints"_s;

inline QJsonObject kpi(const QString& code, const QString& name, const QString& unit, const QString& value,
                       const QString& status = u"OK"_s) {
    return {{"code", code}, {"name", name}, {"unit", unit}, {"value", value}, {"status", status}};
}

inline QJsonArray ownerKpis() {
    return {kpi(u"NET_REVENUE"_s, u"Выручка"_s, u"MONEY"_s, u"4820000"_s),
            kpi(u"ORDERS"_s, u"Заказы"_s, u"COUNT"_s, u"1264"_s),
            kpi(u"AVG_CHECK"_s, u"Средний чек"_s, u"MONEY"_s, u"3813"_s),
            kpi(u"DELIVERY_SLA_PCT"_s, u"Доставка в срок"_s, u"PERCENT"_s, u"86"_s, u"WARN"_s),
            kpi(u"FOOD_COST_PCT"_s, u"Себестоимость"_s, u"PERCENT"_s, u"31.4"_s),
            kpi(u"OWN_CHANNELS_SHARE"_s, u"Свои каналы"_s, u"PERCENT"_s, u"64"_s)};
}

// A board answer: the network (cities as children) or a city (branches).
inline QJsonObject boardAnswer(const QString& name = u"Вся сеть"_s, bool network = true,
                               QJsonObject period = {}, QJsonObject more = {}) {
    // A period passed in replaces the default as a whole and is not merged with it: a caller that
    // gives only from, to and comparison gets an answer without the previous dates.
    if (period.isEmpty())
        period = {{"from", "2024-03-15"},
                  {"to", "2024-03-15"},
                  {"comparison", "вчера"},
                  {"previousFrom", "2024-03-14"},
                  {"previousTo", "2024-03-14"}};
    QJsonArray children;
    // City c2 leaves openP1 out, c1 has 2 and the branch r1 has 0, so the children cover a
    // missing, a positive and a zero count.
    if (network)
        children = {
            QJsonObject{
                {"id", "c1"}, {"name", "Алматы"}, {"level", "CITY"}, {"openP1", 2}, {"kpis", ownerKpis()}},
            QJsonObject{{"id", "c2"}, {"name", "Астана"}, {"level", "CITY"}, {"kpis", ownerKpis()}}};
    else
        children = {QJsonObject{
            {"id", "r1"}, {"name", "Абая"}, {"level", "RESTAURANT"}, {"openP1", 0}, {"kpis", ownerKpis()}}};
    QJsonObject a{{"scope", QJsonObject{{"level", network ? "NETWORK" : "CITY"}, {"name", name}}},
                  {"period", period},
                  {"kpis", ownerKpis()},
                  {"children", children},
                  {"problems", QJsonObject{{"P1", 1}, {"P2", 2}, {"overdue", 1}}}};
    // Keys in more overwrite those of the same name at the top level only. Passing "problems", for
    // example, replaces the whole object with its three counts.
    for (auto it = more.begin(); it != more.end(); ++it)
        a.insert(it.key(), it.value());
    return a;
}

inline QJsonObject problemItem(const QString& id, const QString& restaurantId = u"r1"_s) {
    return {{"id", id},
            {"severity", "P1"},
            {"title", QString(u"Проблема "_s + id)},
            {"typeName", "Касса"},
            {"restaurantId", restaurantId},
            {"restaurantName", "Абая"},
            {"detectedAt", "2024-03-15T11:00:00+05:00"}};
}

// Routes of a board over the network answer, with empty side data.
inline void boardRoutes(ControllerFixture& f) {
    // The plain path answers any query, while the next route answers requests that carry cityId=c1
    // among their parameters.
    f.server.on("GET", kBoard, FakeResponse::json(boardAnswer()));
    f.server.on("GET", kBoard + u"?cityId=c1"_s, FakeResponse::json(boardAnswer(u"Алматы"_s, false)));
    f.server.on("GET", kBreakdown, FakeResponse::json(QJsonObject{{"rows", QJsonArray{}}}));
    f.server.on("GET", kProblems, FakeResponse::json(QJsonObject{{"items", QJsonArray{}}}));
    f.server.on("GET", kHints, FakeResponse::json(QJsonObject{{"items", QJsonArray{}}}));
}

// A board in a window on the network place; width 1280 is the wide layout.
struct BoardWindow : Window {
    explicit BoardWindow(const QStringList& rights = kMoney,
                         const std::function<void(ControllerFixture&)>& routes = {}, int width = 1280,
                         const ViewPlace& place = ViewPlace::network())
        : Window(
              rights,
              [&routes](ControllerFixture& f) {
                  // The default routes go in first so that the test's routes can replace them. The
                  // routes argument is captured by reference, so it must be used while the
                  // constructor runs.
                  boardRoutes(f);
                  if (routes)
                      routes(f);
              },
              width) {
        // Period and place are set before the board exists, so its first load already asks for
        // them.
        f->controller->setPeriod(ViewPeriod::of(u"TODAY"_s));
        awaitTask(f->controller->setPlace(place));
        // Drops the requests made during set-up; tests compare exact counts that begin with the
        // board's first load.
        f->server.clearLog();
    }
    BoardTab* open() {
        board = put(new BoardTab(*f->controller));
        return board;
    }
    // The board shows an answer and no load is out.
    bool settled() {
        // Both conditions matter: the answer is there before its side data are in, and after a
        // failed first load nothing is loading though no answer exists. In that second case this
        // waits out its time and returns false.
        return tabroWaitFor([this] { return board->answer() && !board->loading(); }, kTabroTestWaitMs);
    }
    QUrlQuery lastQuery(const QString& path = kBoard) const {
        // Needs at least one logged request for the path, as last() may not be called on an empty
        // list.
        return f->server.requests("GET", path).last().query;
    }
    BoardTab* board = nullptr;
};

} // namespace board
