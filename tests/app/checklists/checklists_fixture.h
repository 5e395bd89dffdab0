/*
 * Supplies the canned JSON and the host window that tests put a checklist screen into.
 * checklistsFixture registers the server's answers and then signs in, and ChecklistsWindow owns
 * the result together with the widget that holds the screen. A test adds its own answers through
 * server(), builds a screen on c() and hands it to place(), which shows the window. The JSON
 * builders give plausible defaults, and those taking an extra object let it override them. The
 * clock behind staffNow() is shared state: the window fixes it on construction and its destructor
 * puts the real one back.
 */
#pragma once
// The checklist screens over a signed-in central state against the fake server: the user holds
// "checklist.manage", the current branch is "r2", its zone is fixed five hours ahead of UTC,
// and "today" in the branch is 1 March 2025 at noon unless a test says otherwise.

#include "../state/controller_fixture.h"
#include "await_task.h"
#include "page_message.h"
#include "screen_harness.h"
#include "ui/common/branch_clock.h"
#include "ui/common/page.h"
#include "ui/staff/staff_time.h"

#include <QJsonArray>
#include <QTimeZone>
#include <QHBoxLayout>

#include <memory>

inline const QString kBase = QStringLiteral("/api/v1");
inline const QDate kToday(2025, 3, 1);

inline BranchClock plusFive() {
    return BranchClock(QStringLiteral("UTC+05:00"));
}

// Both answers are registered before signIn() runs, so the sign-in can already be served. With
// signIn false they stay ready for a test that starts the sign-in itself.
inline std::unique_ptr<ControllerFixture> checklistsFixture(bool signIn = true) {
    auto f = std::make_unique<ControllerFixture>(QStringLiteral("ru"));
    QJsonObject me = sampleMe();
    me.insert("permissions", QJsonArray{"checklist.manage"});
    f->server.on("GET", kBase + "/me", FakeResponse::json(me));
    f->server.on("GET", kBase + "/restaurants",
                 FakeResponse::json(QJsonObject{{"items", QJsonArray{branchJson("r1", "Абая", "c1", "UTC+05:00"),
                                                                     branchJson("r2", "Достык", "c1", "UTC+05:00")}}}));
    if (signIn)
        awaitTask(f->signIn());
    return f;
}

// Noon of the day in the branch.
inline void fixChecklistToday(QDate day = kToday) {
    // The lambda outlives this call, so it holds the day by value. Noon at an offset of 5 * 3600 =
    // 18000 seconds is 07:00 UTC.
    staffNow() = [day] { return QDateTime(day, QTime(12, 0), QTimeZone(5 * 3600)); };
}

inline QJsonObject templateItem(int position, const QString& title, const QString& kind, bool required = true,
                                const QJsonObject& extra = {}) {
    QJsonObject item{{"position", position}, {"title", title}, {"kind", kind}, {"required", required}};
    // Inserting an existing key replaces its value, so extra can override a default as well as add
    // a field.
    for (auto it = extra.begin(); it != extra.end(); ++it)
        item.insert(it.key(), it.value());
    return item;
}

inline QJsonObject assignmentJson(const QString& id, const QString& branch, const QString& target,
                                  const QJsonArray& days, const QString& time) {
    return QJsonObject{{"id", id}, {"restaurantId", branch}, {"targetName", target}, {"days", days}, {"dueTime", time}};
}

inline QJsonObject templateJson(const QString& id, const QString& name, bool editable, const QJsonArray& items,
                                const QJsonArray& assignments = {}) {
    return QJsonObject{{"id", id}, {"name", name}, {"editable", editable}, {"items", items}, {"assignments", assignments}};
}

inline QJsonObject runEntry(const QString& id, const QString& title, const QJsonObject& extra = {}) {
    // Due at 05:00 UTC, which is 10:00 in the branch and two hours before the fixed noon. The
    // overdue flag is a separate value here, not derived from the time, so a test wanting an
    // overdue run passes it in extra.
    QJsonObject run{{"id", id},         {"title", title},   {"manual", false},     {"targetName", "Все на смене"},
                    {"dueAt", "2025-03-01T05:00:00Z"}, {"doneCount", 1}, {"itemCount", 3}, {"completedAt", QJsonValue::Null},
                    {"completedByName", QJsonValue::Null}, {"outOfRangeCount", 0}, {"overdue", false}};
    for (auto it = extra.begin(); it != extra.end(); ++it)
        run.insert(it.key(), it.value());
    return run;
}

struct ChecklistsWindow : ScreenHarness {
    std::unique_ptr<ControllerFixture> f;
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();

    explicit ChecklistsWindow(bool signIn = true) : f(checklistsFixture(signIn)) {
        setRoot(window.get());
        auto* layout = new QHBoxLayout(window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        fixChecklistToday();
    }
    // The window and the screen in it go first, while the controller they use still exists. The
    // clock is restored afterwards, as the replaced one would otherwise stay for later tests in
    // the process.
    ~ChecklistsWindow() {
        window.reset();
        staffNow() = [] { return QDateTime::currentDateTime(); };
    }
    FakeServer& server() { return f->server; }
    BusinessController& c() { return *f->controller; }
    // The screen fills the window, or stands beside a navigation column that wide.
    void place(QWidget* screen, int width, int height = 900, int navigation = 0) {
        window->resize(width, height);
        // The wide flag follows the whole window, not the space left for the screen: at width 1000
        // with a navigation of 200 the scope is still wide.
        new PageScope(window.get(), PageScopeData{.title = QStringLiteral("Сотрудники"), .wide = width >= 900});
        if (navigation > 0) {
            auto* nav = new QWidget;
            nav->setFixedWidth(navigation);
            window->layout()->addWidget(nav);
        }
        // QLayout::addWidget takes no stretch, hence the cast, which holds because the constructor
        // installs a QHBoxLayout. Stretch 1 gives the screen the width the navigation leaves.
        static_cast<QBoxLayout*>(window->layout())->addWidget(screen, 1);
        window->show();
    }
    QString message() const { return messageText(window.get()); }
    QList<FakeRequest> requests(const QByteArray& method, const QString& path) const {
        return f->server.requests(method, kBase + path);
    }
};
