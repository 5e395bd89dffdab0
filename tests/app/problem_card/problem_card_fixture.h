#pragma once
// A signed-in central state over the fake server whose user may work problems and see staff,
// a fixed clock for the card, and a window holding one card.

#include "../control_core/control_fixture.h"
#include "kit_test_theme.h"
#include "stand_in_routes.h"
#include "ui/common/branch_clock.h"
#include "ui/control/problem_card.h"

#include <QJsonArray>
#include <QTest>

inline const QStringList kWorker{"control.view", "problem.manage", "employee.manage"};

// 15 March 2024 at 00:10 on the branch's clock (the fixture chooses no branch: the fallback zone).
inline QDateTime cardNow() {
    return BranchClock().at(2024, 3, 15, 0, 10);
}
inline QString at(int minutesFromNow) {
    return cardNow().addSecs(minutesFromNow * 60).toString(Qt::ISODate);
}

inline QJsonObject problemRecord(QJsonObject more = {}) {
    QJsonObject p{{"id", "p1"},
                  {"status", "OPEN"},
                  {"severity", "P1"},
                  {"domain", "MONEY"},
                  {"typeName", "Касса"},
                  {"summary", "Расхождение 12 500 ₸"},
                  {"restaurantId", "r1"},
                  {"restaurantName", "Абая"},
                  {"ownerUserId", QJsonValue()},
                  {"detectedAt", at(-90)},
                  {"dueAt", at(-20)},
                  {"events", QJsonArray{}},
                  {"actions", QJsonArray{"TAKE", "ASSIGN", "RESOLVE", "COMMENT", "TASK"}}};
    for (auto it = more.begin(); it != more.end(); ++it) {
        if (it.value().isUndefined())
            p.remove(it.key());
        else
            p.insert(it.key(), it.value());
    }
    return p;
}

// The fixed clock for as long as it lives.
struct FixedNow {
    std::function<QDateTime()> before = problemsNow();
    explicit FixedNow(QDateTime now = cardNow()) {
        problemsNow() = [now] { return now; };
    }
    ~FixedNow() { problemsNow() = before; }
};

// A window of the given width with one card over the fake server's record.
struct CardWindow : ScreenHarness {
    QWidget window;
    ProblemDetail* card = nullptr;
    std::unique_ptr<ControllerFixture> f;
    FixedNow now;
    QStringList order;

    explicit CardWindow(QJsonObject record = problemRecord(), int width = 1000, QStringList rights = kWorker,
                        bool page = false, bool callbacks = true) {
        f = controlFixture(rights);
        f->server.on("GET", "/api/v1/problems/p1", FakeResponse::json(record));
        setRoot(&window);
        window.resize(width, 800);
        ProblemDetailParams params{.id = u"p1"_s, .page = page};
        if (callbacks) {
            params.onChanged = [this]() -> QCoro::Task<void> {
                order << u"changed"_s;
                co_return;
            };
            params.onResolved = [this] { order << u"resolved"_s; };
        }
        card = new ProblemDetail(*f->controller, params, &window);
        card->resize(width, 800);
        card->setTextMeasure([](const QString& label) { return int(label.size()) * 8; });
        window.show();
        (void)QTest::qWaitForWindowExposed(&window);
    }
    bool loaded() {
        return tabroWaitFor([this] { return card && card->problem().has_value(); }, kTabroTestWaitMs);
    }
    ~CardWindow() {
        if (TabroOverlay* overlay = TabroOverlay::find(&window))
            for (TabroRoute* route : overlay->routes())
                route->dismiss();
        (void)queuedWorkDone();
    }
};

// Signed in over the stand-in server's own sample data, its problems' writes included (past the
// fixture's answer to any write).
// Signed in as the sample user, or as the stand-in's user of that id (who then reads as "вы").
inline std::unique_ptr<ControllerFixture> standInFixture(const DevServer& dev,
                                                         const QString& userId = QString()) {
    auto f = std::make_unique<ControllerFixture>();
    QJsonObject me = sampleMe();
    if (!userId.isEmpty()) {
        QJsonObject user = me.value("user").toObject();
        user.insert("id", userId);
        me.insert("user", user);
    }
    me.insert("permissions", QJsonArray::fromStringList(kWorker));
    f->server.on("GET", "/api/v1/me", FakeResponse::json(me));
    routeToStandIn(f->server, {.methods = {"POST"}, .paths = {u"/problems/**"_s}}, standInAnswers(dev));
    awaitTask(f->signIn());
    return f;
}
