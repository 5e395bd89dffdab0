#pragma once
// The work calendar over the fake server: a user who may keep the calendar, with network, city
// or no wider scope, the branch Достык (r2, city c1 unless the test takes its city away) chosen,
// and month answers made for the month asked, which a test may replace or hold per month.

#include "../finance/accounts_fixture.h"
#include "ui/branch/calendar_screen.h"

#include <QHash>
#include <QJsonArray>
#include <QUrlQuery>

namespace cal {
using namespace acc;
using Obj = QJsonObject;
inline const QString kHours = QStringLiteral("restaurant.hours.manage");
inline const QString kCalendar = b + "/calendar";

inline Obj mark(const char* kind, const char* level, Obj more = {}) {
    Obj m{{"kind", kind},
          {"level", level},
          {"movedDayOff", false},
          {"note", QJsonValue()},
          {"opensAt", QJsonValue()},
          {"closesAt", QJsonValue()},
          {"lastPickupAt", QJsonValue()},
          {"lastDeliveryAt", QJsonValue()}};
    for (auto it = more.begin(); it != more.end(); ++it)
        m.insert(it.key(), it.value());
    return m;
}

inline Obj day(const QString& date, const Obj& effective, std::optional<Obj> own = std::nullopt,
               const QJsonArray& overridden = {}) {
    return {{"date", date},
            {"effective", effective},
            {"own", own ? QJsonValue(*own) : QJsonValue()},
            {"overridden", overridden}};
}

inline Obj calEvent(const char* id, const char* name, const QString& date, const char* level) {
    return {{"id", id}, {"name", name}, {"date", date}, {"level", level}};
}

// An empty month a manager may change, today on its 15th.
inline Obj monthAnswer(const QString& month, Obj more = {}) {
    Obj m{{"month", month},
          {"today", QString(month + "-15")},
          {"canManage", true},
          {"days", QJsonArray{}},
          {"events", QJsonArray{}},
          {"country", QJsonValue()},
          {"countryName", QJsonValue()},
          {"countries", QJsonArray{Obj{{"code", "KZ"}, {"name", "Казахстан"}}}}};
    for (auto it = more.begin(); it != more.end(); ++it)
        m.insert(it.key(), it.value());
    return m;
}

// A signed-in user with the given scope ("NETWORK", "CITY" or none) and the calendar right.
inline std::unique_ptr<ControllerFixture> calendarFixture(const QString& scope, bool branchHasCity = true) {
    auto f = std::make_unique<ControllerFixture>(QStringLiteral("ru"));
    Obj me = sampleMe();
    me.insert("permissions", QJsonArray{kHours});
    QJsonArray roles;
    if (!scope.isEmpty())
        roles.append(Obj{{"scopeType", scope}, {"role", Obj{{"code", "m"}, {"name", "Управляющий"}}}});
    else
        roles.append(
            Obj{{"scopeType", "RESTAURANT"}, {"role", Obj{{"code", "a"}, {"name", "Администратор"}}}});
    me.insert("roleAssignments", roles);
    f->server.on("GET", b + "/me", FakeResponse::json(me));
    if (!branchHasCity)
        f->server.on("GET", b + "/restaurants",
                     items({Obj{{"id", "r2"}, {"name", "Достык"}, {"timezone", "Asia/Almaty"}}}));
    awaitTask(f->signIn());
    return f;
}

// The calendar's clock for as long as it lives.
struct FixedCalendarNow {
    std::function<QDateTime()> before = calendarNow();
    explicit FixedCalendarNow(QDate day) {
        calendarNow() = [day] { return QDateTime(day, QTime(12, 0)); };
    }
    ~FixedCalendarNow() { calendarNow() = before; }
};

// The day dialog's place for as long as it lives: it answers with the result given, and keeps
// what it was given.
struct DayDialogSeam {
    DayDialogOpener before = dayDialogOpener();
    std::shared_ptr<std::optional<DayResult>> answer = std::make_shared<std::optional<DayResult>>();
    std::shared_ptr<QList<DayDialogRequest>> asked = std::make_shared<QList<DayDialogRequest>>();
    DayDialogSeam() {
        dayDialogOpener() = [answer = answer, asked = asked](
                                QWidget*, DayDialogRequest request) -> QCoro::Task<std::optional<DayResult>> {
            asked->append(request);
            co_return *answer;
        };
    }
    ~DayDialogSeam() { dayDialogOpener() = before; }
};

// The page in a window. Months come from answers(): the month map a test set, else an empty one;
// a month with a gate waits at it.
struct CalendarPage : Hosted {
    QPointer<WorkCalendarScreen> screen;
    std::shared_ptr<QHash<QString, Obj>> months = std::make_shared<QHash<QString, Obj>>();
    std::shared_ptr<QHash<QString, FakeHold>> gates = std::make_shared<QHash<QString, FakeHold>>();
    FixedCalendarNow now;

    CalendarPage(const QString& scope, QDate today, int width = 1100, bool branchHasCity = true,
                 const std::function<void(CalendarPage&)>& before = {})
        : Hosted(calendarFixture(scope, branchHasCity)), now(today) {
        f->server.on("GET", kCalendar, [months = months, gates = gates](const FakeRequest& r) {
            const QString month = r.query.queryItemValue("month");
            // The level asked goes with the key: "2024-03" for the network, "2024-03/r2" for the branch.
            const QString where = r.query.hasQueryItem("restaurantId")
                                      ? "/" + r.query.queryItemValue("restaurantId")
                                  : r.query.hasQueryItem("cityId") ? "/" + r.query.queryItemValue("cityId")
                                                                   : QString();
            const Obj answer = months->value(month + where, months->value(month, monthAnswer(month)));
            FakeResponse response = FakeResponse::json(answer);
            if (gates->contains(month + where))
                response.held(gates->value(month + where));
            return response;
        });
        if (before)
            before(*this);
        screen = new WorkCalendarScreen(*f->controller, window.get());
        layout->addWidget(screen);
        showAt(width);
    }
    bool showsMonth(const QString& month) {
        return tabroWaitFor(
            [this, month] {
                return screen && screen->loadedMonth() &&
                       screen->loadedMonth()->month == month;
            },
            30000);
    }
    QStringList monthsAsked() const {
        QStringList asked;
        for (const FakeRequest& r : f->server.requests("GET", kCalendar)) {
            QString text = r.query.queryItemValue("month");
            for (const char* key : {"cityId", "restaurantId"})
                if (r.query.hasQueryItem(key))
                    text += QStringLiteral(" %1=%2").arg(key, r.query.queryItemValue(key));
            asked << text;
        }
        return asked;
    }
    CalendarMonthGrid* grid() const { return find<CalendarMonthGrid>("calendarGrid"); }
    // A painted row of the marked days ("calendarDayRows") or the events ("calendarEventRows").
    int rowOf(const QString& list, const QString& key) const {
        auto* rows = find<CalendarRows>(list);
        return rows ? rows->indexOf(key) : -1;
    }
    bool rowTappable(const QString& list, const QString& key) const {
        const int row = rowOf(list, key);
        return row >= 0 && find<CalendarRows>(list)->tappable(row);
    }
    bool rowRemovable(const QString& list, const QString& key) const {
        const int row = rowOf(list, key);
        return row >= 0 && find<CalendarRows>(list)->removable(row);
    }
    QString rowLine(const QString& list, const QString& key) const {
        const int row = rowOf(list, key);
        return row >= 0 ? find<CalendarRows>(list)->rows()[size_t(row)].subtitle : QString();
    }
    // Clicks the row near its left edge, or its remove button.
    void pressRow(const QString& list, const QString& key, bool remove = false) const {
        const int row = rowOf(list, key);
        QVERIFY2(row >= 0, qPrintable(key));
        auto* rows = find<CalendarRows>(list);
        const QRect box = remove ? rows->removeRect(row) : rows->rowRect(row);
        QVERIFY2(!box.isEmpty(), qPrintable(key));
        QTest::mouseClick(rows, Qt::LeftButton, {},
                          remove ? box.center() : QPoint(box.left() + 10, box.center().y()));
    }
    // A day of the painted month ("calendarDay-" + date), where it stands in the grid.
    std::optional<TabroFoundPart> day(const QString& key) const {
        CalendarMonthGrid* month = grid();
        return month ? month->day(key) : std::nullopt;
    }
    bool tappable(const QString& name) const {
        const auto found = day(name);
        return found && found->enabled;
    }
    // A day of the month is clicked in its cell; any other control as the user presses it.
    void press(const QString& name) const {
        if (!name.startsWith(u"calendarDay-"))
            return Hosted::press(name);
        const auto found = day(name);
        QVERIFY2(found, qPrintable(name));
        QTest::mouseClick(grid(), Qt::LeftButton, {}, found->box.center());
    }
};

} // namespace cal
