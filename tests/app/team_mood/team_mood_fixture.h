/*
 * Supplies canned server answers and the windows that the mood and shift QR tests drive. A test
 * builds MoodTab or QrPage, sets answers with moodRoutes or qrRoutes, then calls open(), which
 * creates the screen, places it in the window and normally waits for its first load. Answers must
 * be set before open(), since the screen asks for them as it loads. Both windows share
 * ScreenWindow, which owns the signed-in controller and swaps the clock behind staffNow(). That
 * clock is shared by the whole program, so it is put back when the window is destroyed.
 */
#pragma once
// The team mood tab and the shift QR page in a shown window of a page scope, over a signed-in
// central state (current branch "r2", Asia/Almaty) against the fake server. "Today" on the
// machine is 7 March 2026 unless a test says otherwise.

#include "../staff/staff_fixture.h"
#include "page_message.h"
#include "screen_harness.h"
#include "ui/common/page.h"
#include "ui/staff/shift_qr_tab.h"
#include "ui/staff/staff_time.h"
#include "ui/staff/team_mood_tab.h"

#include <QJsonArray>
#include <QPointer>
#include <QVBoxLayout>

#include <memory>

// A Saturday in the week that starts on Monday 2 March, the second of the two weeks in moodAnswer,
// so that week is still running.
inline const QDate kMoodToday(2026, 3, 7);

inline QJsonObject moodSettings(bool canManage = true, bool enabled = true, bool showNames = false) {
    return QJsonObject{{"enabled", enabled}, {"showNames", showNames}, {"canManage", canManage}};
}

inline QJsonObject moodPoint(const QString& period, const QJsonValue& average, int answers, double hardPct) {
    // The average is a QJsonValue, so null can be passed as well as a number.
    return QJsonObject{{"period", period}, {"average", average}, {"answers", answers}, {"hardPct", hardPct}};
}

// A weekly answer: two weeks, one branch with a single point and one with two, a position,
// a comment with names and one without position or employee.
inline QJsonObject moodAnswer(double total = 3.86) {
    // Only the overall average can be varied. By default it is 3.86 against 4.02 before, a fall of
    // 0.16; moodAnswer(4.02) gives no change. "showNames" is true here although moodSettings() has
    // it false by default, so a test that needs the two to agree must pass its own settings.
    return QJsonObject{
        {"by", "week"},
        {"total", QJsonObject{{"average", total}, {"answers", 214}, {"hardPct", 12.6}}},
        {"previous", QJsonObject{{"average", 4.02}, {"answers", 198}}},
        {"series", QJsonArray{moodPoint("2026-02-23", 4.1, 51, 7.8), moodPoint("2026-03-02", 2.96, 58, 31.0)}},
        {"restaurants",
         QJsonArray{QJsonObject{{"restaurantId", "r3"}, {"name", "Мангилик"}, {"answers", 9}, {"average", 2.89},
                                {"hardPct", 33.3}, {"series", QJsonArray{moodPoint("2026-03-02", 2.89, 9, 33.3)}}},
                    QJsonObject{{"restaurantId", "r2"}, {"name", "Достык"}, {"answers", 88}, {"average", 3.75},
                                {"hardPct", 14.8},
                                {"series", QJsonArray{moodPoint("2026-02-23", 4.05, 21, 9.5),
                                                      moodPoint("2026-03-02", 3.41, 23, 21.7)}}}}},
        {"positions", QJsonArray{QJsonObject{{"positionId", "pos-cook"}, {"name", "Повар"}, {"answers", 72},
                                             {"average", 3.9}, {"hardPct", 11.1}}}},
        {"comments",
         QJsonArray{QJsonObject{{"id", "c1"}, {"comment", "Не хватало курьеров"}, {"score", 2},
                                {"businessDate", "2026-03-06"}, {"restaurantName", "Достык"},
                                {"positionName", "Курьер"}, {"employeeName", "Серикбаев Данияр"}},
                    QJsonObject{{"id", "c2"}, {"comment", "Спокойно"}, {"score", 4}, {"businessDate", "2026-03-05"},
                                {"restaurantName", "Абая"}}}},
        {"showNames", true}};
}

inline void moodRoutes(FakeServer& s, const QJsonObject& answer = moodAnswer(),
                       const QJsonObject& settings = moodSettings()) {
    s.on("GET", kStaffBase + "/team-mood", FakeResponse::json(answer));
    s.on("GET", kStaffBase + "/team-mood/settings", FakeResponse::json(settings));
}

inline void fixMoodToday(const QDateTime& now = QDateTime(kMoodToday, QTime(12, 0))) {
    // staffNow() gives access to a replaceable function. The lambda keeps its own copy of the
    // moment, so time stands still until the function is replaced again.
    staffNow() = [now] { return now; };
}

// The fixture is declared before the window, so it is built first and destroyed last: the
// controller outlives the screens that refer to it.
struct ScreenWindow : ScreenHarness {
    std::unique_ptr<ControllerFixture> f;
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();

    // The clock is fixed before any screen exists, so a screen sees the test date from its first
    // use. A test wanting another day calls fixMoodToday() after building the window and before
    // open().
    explicit ScreenWindow(const QStringList& rights) : f(staffFixture(rights)) {
        setRoot(window.get());
        auto* layout = new QVBoxLayout(window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        fixMoodToday();
    }
    ~ScreenWindow() {
        // The window and its screens go first, while the controller and the fixed clock are still
        // in place. The real clock then comes back, or the next test in the same program would
        // keep the date of this one.
        window.reset();
        staffNow() = [] { return QDateTime::currentDateTime(); };
    }
    FakeServer& server() { return f->server; }
    BusinessController& c() { return *f->controller; }
    void place(QWidget* screen, int width) {
        window->resize(width, 900);
        // The scope is created before the screen is added, so the screen finds it as soon as it
        // joins the window. A window counts as wide from 900: 1280 is wide, 899 is not.
        new PageScope(window.get(), PageScopeData{.title = QStringLiteral("Сотрудники"), .wide = width >= 900});
        window->layout()->addWidget(screen);
        window->show();
    }
    QString message() const { return messageText(window.get()); }
    QList<FakeRequest> requests(const QByteArray& method, const QString& path) const {
        // The path is given without the staff base, as "/devices".
        return f->server.requests(method, kStaffBase + path);
    }
    // The text of a label by its name; empty when there is none.
    QString text(const QString& name) const {
        const auto* label = find<QLabel>(name);
        return label ? label->text() : QString();
    }
};

struct MoodTab : ScreenWindow {
    // Turns null if the tab is deleted, by a test or together with the window.
    QPointer<TeamMoodTab> tab;
    explicit MoodTab(const QStringList& rights = {QStringLiteral("employee.manage")}) : ScreenWindow(rights) {}
    // Opens the tab and waits for its first load unless told not to.
    TeamMoodTab* open(int width = 1280, bool wait = true) {
        tab = new TeamMoodTab(c());
        place(tab, width);
        // A failing QTRY check does a plain return, which cannot compile in a function returning a
        // pointer, hence the lambda. A failure leaves only the lambda, so open() still returns the
        // tab.
        if (wait)
            [&] {
                // An error ends the wait too, so a test of a failed load does not run into the
                // time limit.
                QTRY_VERIFY(tab->data() || tab->error());
                QVERIFY(queuedWorkDone());
            }();
        return tab;
    }
};

inline QJsonObject qrSettings(const QString& mode = QStringLiteral("DYNAMIC"), int version = 7) {
    // The default version 7 is the one tests expect on the page before a new code is issued.
    return QJsonObject{{"mode", mode}, {"version", version}};
}

inline QJsonObject checkinPoint(const QString& id, const QString& name, bool paired,
                                const QString& lastSeenAt = {}) {
    QJsonObject point{{"id", id}, {"restaurantId", "r2"}, {"kind", "CHECKIN_POINT"}, {"name", name},
                      {"active", true}, {"paired", paired}};
    // Without a time the member is left out altogether, rather than sent as empty text, so the
    // page meets a point that has never been in contact.
    if (!lastSeenAt.isEmpty())
        point.insert("lastSeenAt", lastSeenAt);
    return point;
}

// Can be called again during a test: the new answers replace the earlier ones, which is how a list
// changes between two reads.
inline void qrRoutes(FakeServer& s, const QJsonObject& settings = qrSettings(), const QJsonArray& points = {}) {
    s.on("GET", kStaffBase + "/restaurants/r2/shift-qr", FakeResponse::json(settings));
    s.on("GET", kStaffBase + "/devices", FakeResponse::json(QJsonObject{{"items", points}}));
}

struct QrPage : ScreenWindow {
    QPointer<ShiftQrTab> page;
    // Both rights are given by default. Leaving out "device.manage" opens the page without its
    // points.
    explicit QrPage(const QStringList& rights = {QStringLiteral("employee.manage"), QStringLiteral("device.manage")})
        : ScreenWindow(rights) {}
    ShiftQrTab* open(int width = 1280, bool wait = true) {
        page = new ShiftQrTab(c());
        place(page, width);
        if (wait)
            [&] {
                // The settings are awaited first because the points are asked for only after them.
                QTRY_VERIFY(page->settings());
                // Without the device right the points never arrive, and waiting for them would
                // fail after the time limit.
                if (c().canManageDevices())
                    QTRY_VERIFY(page->points());
                QVERIFY(queuedWorkDone());
            }();
        return page;
    }
};
