/*
 * Puts the opening hours screen in a window over the fake server and builds the JSON that its
 * tests serve and expect. hoursFixture stocks the answers and signs in; HoursPage then serves the
 * record, creates the screen and shows it, after which a test waits for loaded() before it touches
 * a field. Fields and day switches are reached by names made from the weekday, 1 to 7. App strings
 * are shared by the whole test program, so a page sets its language first and puts Russian back
 * when destroyed.
 */
#pragma once
// The opening hours over the fake server: a user who may keep the hours, the branch Достык (r2)
// chosen among Абая (r1) and Мангилик Ел (r3), and an hours record the test gives.

#include "../work_calendar/calendar_fixture.h"
#include "i18n/common/strings.h"
#include "ui/branch/day_dialog.h"
#include "ui/branch/hours_screen.h"
#include "ui/common/page.h"

#include <QLineEdit>

namespace hrs {
using namespace cal;
inline const QString kHoursPath = b + "/restaurants/r2/hours";

inline Obj weekDay(int weekday, QJsonValue opens = {}, QJsonValue closes = {}, QJsonValue pickup = {},
                   QJsonValue delivery = {}) {
    // An undefined value put into a JSON object removes its key. Turning it into null keeps all
    // five members present, which the exact comparisons of week bodies rely on.
    const auto orNull = [](const QJsonValue& v) {
        return v.isUndefined() ? QJsonValue(QJsonValue::Null) : v;
    };
    return {{"weekday", weekday},
            {"opensAt", orNull(opens)},
            {"closesAt", orNull(closes)},
            {"lastPickupAt", orNull(pickup)},
            {"lastDeliveryAt", orNull(delivery)}};
}

// Every day 10:00 to 22:00 without last pickup or delivery.
inline Obj hoursRecord(bool configured = true, QJsonArray specialDays = {}) {
    // A record that was not configured still lists seven weekdays, with null times.
    QJsonArray week;
    for (int d = 1; d <= 7; ++d)
        week.append(configured ? weekDay(d, "10:00", "22:00") : weekDay(d));
    return {{"configured", configured}, {"week", week}, {"specialDays", specialDays}};
}

inline std::unique_ptr<ControllerFixture> hoursFixture(const QString& language = QStringLiteral("ru"),
                                                       bool oneBranch = false) {
    auto f = std::make_unique<ControllerFixture>(language);
    Obj me = sampleMe();
    me.insert("language", language);
    me.insert("permissions", QJsonArray{kHours});
    // These answers replace the usual ones and must be in place before signIn below. A single
    // branch leaves nothing to copy the hours to.
    f->server.on("GET", b + "/me", FakeResponse::json(me));
    if (oneBranch)
        f->server.on("GET", b + "/restaurants",
                     items({Obj{{"id", "r2"}, {"name", "Достык"}, {"timezone", "Asia/Almaty"}}}));
    awaitTask(f->signIn());
    return f;
}

// The page in a window, under a page scope that can open places when asked for one.
struct HoursPage : Hosted {
    // Tests delete the screen while its window lives on; the guarded pointer then turns null and
    // loaded() can check it.
    QPointer<HoursScreen> screen;
    // Shared with the scope's callback. The scope belongs to the window in the base class, which
    // outlives this struct's own members.
    std::shared_ptr<QStringList> opened = std::make_shared<QStringList>();

    explicit HoursPage(const Obj& record, int width = 1100, const QString& language = QStringLiteral("ru"),
                       bool scoped = false, bool oneBranch = false)
        : Hosted(hoursFixture(language, oneBranch)) {
        setAppStrings(stringsFor(language));
        server().on("GET", kHoursPath, FakeResponse::json(record));
        if (scoped)
            new PageScope(window.get(), PageScopeData{.open = [opened = opened](const QString& place) {
                              opened->append(place);
                          }});
        screen = new HoursScreen(c(), window.get());
        layout->addWidget(screen);
        showAt(width, 2400);
    }
    ~HoursPage() { setAppStrings(stringsFor(u"ru"_s)); }
    bool loaded() {
        // The record alone is not enough: the week's widgets must exist as well before fields can
        // be looked up.
        return tabroWaitFor([this] { return screen && screen->record() && find(u"hoursWeek"_s); }, 30000);
    }
    QLineEdit* field(int weekday, const char* name) const {
        return find<QLineEdit>(u"hours-"_s + QString::number(weekday) + u'-' + QString::fromLatin1(name));
    }
    void typeAt(int weekday, const char* name, const QString& text) const {
        type(u"hours-"_s + QString::number(weekday) + u'-' + QString::fromLatin1(name), text);
    }
    void toggle(int weekday) const { press(u"hoursOpen-"_s + QString::number(weekday)); }
    QList<Obj> weeksSent() const { return bodiesTo(u"/restaurants/r2/hours"_s); }
};

} // namespace hrs
