/*
 * Builds problem lists from a running index and shows a ProblemsTab over them in a real window.
 * listItem makes one record, listAnswer gathers n of them with counts, and upTo turns that into a
 * handler that reads the limit of each request. ProblemsWindow registers its routes, lets the
 * caller add others, and creates the tab last, so the first request already finds them. loaded()
 * is the wait that ties a request to the tab having taken its answer.
 */
#pragma once
// The problems section over the fake server: a list answer made from a count of problems, a
// fixed clock, and a window holding the section at a width.

#include "../problem_card/problem_card_fixture.h"
#include "ui/common/message_area.h"
#include "ui/control/problems_tab.h"
#include "widgets/painted_list.h"
#include "widgets/table.h"

#include <QJsonArray>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

namespace problems {

// Status and severity follow i % 3: p0 is OPEN and P1, p1 is IN_PROGRESS and P2, p2 is OPEN and
// P3, then the cycle repeats.
inline QJsonObject listItem(int i, QJsonObject more = {}) {
    QJsonObject p{{"id", u"p%1"_s.arg(i)},
                  {"status", i % 3 == 1 ? "IN_PROGRESS" : "OPEN"},
                  {"severity", i % 3 == 0   ? "P1"
                               : i % 3 == 1 ? "P2"
                                            : "P3"},
                  {"typeName", u"Проблема %1"_s.arg(i)},
                  {"summary", u"Расхождение 12 500 ₸ № %1"_s.arg(i)},
                  {"restaurantName", "Абая 52"},
                  {"detectedAt", at(-30)},
                  {"dueAt", at(60)},
                  {"overdue", false}};
    // insert() replaces a value already under the key, so the caller's fields win. A field can't
    // be left out this way.
    for (auto it = more.begin(); it != more.end(); ++it)
        p.insert(it.key(), it.value());
    return p;
}

// The first n problems, as many as asked for, and their counts.
inline QJsonObject listAnswer(int n, int overdue = 2) {
    QJsonArray items;
    for (int i = 0; i < n; ++i)
        items.append(listItem(i));
    // The severity counts stay 3, 4 and 5 whatever n is, so a label made from them can be told
    // from the number of rows.
    return {{"items", items}, {"counts", QJsonObject{{"P1", 3}, {"P2", 4}, {"P3", 5}, {"overdue", overdue}}}};
}

// The server holds `total` problems and answers as many as the limit asks.
inline FakeHandler upTo(int total) {
    return [total](const FakeRequest& r) {
        // A missing limit reads as 0 and gives an empty list. With total 30 and limit 100 the
        // answer has 30 items.
        const int limit = r.query.queryItemValue("limit").toInt();
        return FakeResponse::json(listAnswer(std::min(total, limit)));
    };
}

struct ProblemsWindow : ScreenHarness {
    std::unique_ptr<ControllerFixture> f;
    FixedNow now;
    // Declared after f and so destroyed before it: the tab goes with its window while its
    // controller still exists.
    QWidget window;
    // Turns null when a test deletes the tab itself, which loaded() checks for.
    QPointer<ProblemsTab> tab;

    explicit ProblemsWindow(int width = 1400, const std::function<void(ControllerFixture&)>& routes = {},
                            std::optional<QString> focus = std::nullopt) {
        f = controlFixture(kWorker);
        f->server.on("GET", "/api/v1/problems", upTo(30));
        f->server.on("GET", "/api/v1/problems/*", [](const FakeRequest& r) {
            return FakeResponse::json(problemRecord({{"id", r.path.section(u'/', -1)}}));
        });
        if (routes)
            routes(*f);
        if (focus)
            f->controller->focusRequest = qMakePair(u"problem"_s, *focus);
        setRoot(&window);
        MessageArea::host(&window);
        window.resize(width, 900);
        auto* box = new QVBoxLayout(&window);
        box->setContentsMargins(0, 0, 0, 0);
        tab = new ProblemsTab(*f->controller, &window);
        box->addWidget(tab);
        window.show();
        (void)QTest::qWaitForWindowExposed(&window);
    }
    ~ProblemsWindow() {
        // Open routes are dismissed and queued work is run while the members are still alive.
        if (TabroOverlay* overlay = TabroOverlay::find(&window))
            for (TabroRoute* route : overlay->routes())
                route->dismiss();
        (void)queuedWorkDone();
    }
    bool loaded(int loads = 1) {
        // loads is the total since the window was made, not the number of further loads. The
        // request arriving isn't enough, since the tab takes the answer later.
        return f->server.waitForRequest("GET", "/api/v1/problems", loads) &&
               tabroWaitFor([this] { return tab && tab->answer().has_value() && !tab->loading(); }, kTabroTestWaitMs);
    }
    QUrlQuery lastQuery() const { return f->server.requests("GET", "/api/v1/problems").last().query; }
    QString message() {
        const std::optional<PageMessage>& m = MessageArea::of(&window)->shown();
        return m ? m->text : QString();
    }
    template <typename T> T* list(const QString& name) const { return find<T>(name); }
    // Taps the painted row or card of that key.
    void tapRow(const QString& listName, const QString& key) {
        auto* rows = find<ProblemRows>(listName);
        QVERIFY(rows);
        const QRect box = rows->rowRect(key);
        QVERIFY(!box.isEmpty());
        QTest::mouseClick(rows, Qt::LeftButton, {}, box.center());
    }
};

} // namespace problems
