// Screenshots of the work calendar over the stand-in server's own sample month (as make run shows
// it), wide and narrow, with the add-event dialog and the day dialog, light and dark
// (build/<preset>/screenshots/work_calendar_*.png); and the sample month as the stand-in answers it.
#include "calendar_fixture.h"
#include "kit_test_theme.h"
#include "stand_in_routes.h"
#include "test_main.h"

#include <QJsonDocument>
#include <QTimeZone>

using namespace cal;

namespace {
// Both tests build their DevServer from this data, so the month that is checked and the month in
// the screenshots have the same source.
const QString kData = standInData();

// Meant for CalendarPage's before hook, which runs after the fixture has set its own month answer
// and before the screen is made, so even the first load gets the sample. The handler holds its own
// share of the server.
void standIn(CalendarPage& page, const std::shared_ptr<DevServer>& dev) {
    page.server().on("GET", kCalendar, [dev](const FakeRequest& r) { return dev->answer(r); });
}
} // namespace

class CalendarGalleryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The stand-in answers any month asked with its marks on that month's days.
    void standInAnswersTheMonthAsked() {
        const DevServer dev(kData);
        FakeRequest request{.method = "GET", .path = u"/api/v1/calendar"_s};
        request.query.setQueryItems({{u"month"_s, u"2024-02"_s}, {u"restaurantId"_s, u"r-abay"_s}});
        const FakeResponse answer = dev.answer(request);
        QCOMPARE(answer.status, 200);
        const Obj month = QJsonDocument::fromJson(answer.body).object();
        QCOMPARE(month.value("month").toString(), u"2024-02"_s);
        // Without this check an empty list would pass, since the loop below would compare nothing.
        QVERIFY(!month.value("days").toArray().isEmpty());
        for (const QJsonValue& d : month.value("days").toArray())
            QVERIFY(d.toObject().value("date").toString().startsWith(u"2024-02-"_s));
        QCOMPARE(month.value("events").toArray().first().toObject().value("date").toString(),
                 u"2024-02-18"_s);
        // The sample's "today" is the network's day (Asia/Almaty).
        QCOMPARE(QDate::fromString(month.value("today").toString(), Qt::ISODate),
                 QDateTime::currentDateTimeUtc().toTimeZone(QTimeZone("Asia/Almaty")).date());
    }

    void pages_data() { Gallery::rows(); }
    void pages() {
        QFETCH(bool, dark);
        Gallery gallery(dark, QColor(0x1f, 0x7a, 0x5c));
        auto dev = std::make_shared<DevServer>(kData);
        const QDate today = QDateTime::currentDateTimeUtc().date();
        const QString month = today.toString(u"yyyy-MM"_s);
        // One width for each layout; the layout and screenshot name expected come from
        // kWideWidthFrom, so both follow if that limit moves.
        for (const int width : {1100, 600}) {
            CalendarPage p(u"NETWORK"_s, today, width, true,
                           [&dev](CalendarPage& page) { standIn(page, dev); });
            QVERIFY(p.showsMonth(month));
            p.window->resize(width, 1700);
            // Lets the work queued by the resize finish before the layout is read and shot.
            QVERIFY(queuedWorkDone());
            QCOMPARE(p.screen->wide(), width >= kWideWidthFrom);
            QVERIFY(gallery.shoot(p.window.get(),
                                  width >= kWideWidthFrom ? u"work_calendar_wide"_s : u"work_calendar_narrow"_s));
        }
        // An empty scope gives the user a RESTAURANT role, so this page has the branch level only.
        CalendarPage p(QString(), today, 1100, true, [&dev](CalendarPage& page) { standIn(page, dev); });
        QVERIFY(p.showsMonth(month));
        p.window->resize(1100, 900);
        p.press(u"addEvent"_s);
        QTRY_VERIFY(visibleNamed("eventName"));
        Hosted::typeAnywhere("eventName", u"Концерт на площади"_s);
        QVERIFY(gallery.shoot(p.window.get(), u"work_calendar_event"_s));
        Hosted::pressAnywhere("cancelEvent");
        // The first dialog must be gone before the day is pressed, or it could stand in the next
        // screenshot.
        QTRY_VERIFY(!visibleNamed("eventName"));
        // Every month has a 15th, so the key is valid whenever the test runs. No DayDialogSeam is
        // set here, so the real dialog opens.
        p.press(u"calendarDay-"_s + month + u"-15"_s);
        QTRY_VERIFY(visibleNamed("dayCancel"));
        QVERIFY(gallery.shoot(p.window.get(), u"work_calendar_day"_s));
        Hosted::pressAnywhere("dayCancel");
        QTRY_VERIFY(!visibleNamed("dayCancel"));
    }
};

TABRO_TEST(CalendarGalleryTest)
#include "calendar_gallery_test.moc"
