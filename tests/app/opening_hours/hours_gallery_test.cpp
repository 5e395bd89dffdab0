// Screenshots of the opening hours over the stand-in server's own samples (as make run shows
// them), wide and narrow, with the copy dialog and the day dialog, light and dark
// (build/<preset>/screenshots/opening_hours_*.png); and the samples as the stand-in keeps them.
#include "hours_fixture.h"
#include "kit_test_theme.h"
#include "stand_in_routes.h"
#include "test_main.h"

#include <QCheckBox>
#include <QJsonDocument>

using namespace hrs;

namespace {
const QString kData = standInData();

// Asks a DevServer directly, with no network in between. A content type goes along just when there
// is a body, and the status is not looked at: an answer that is no JSON object comes back as an
// empty one.
Obj standIn(const DevServer& dev, const QByteArray& method, const QString& path, const Obj& body = {}) {
    FakeRequest request{.method = method, .path = u"/api/v1"_s + path};
    if (!body.isEmpty()) {
        request.body = QJsonDocument(body).toJson(QJsonDocument::Compact);
        request.headers.insert("content-type", "application/json");
    }
    const FakeResponse answer = dev.answer(request);
    return QJsonDocument::fromJson(answer.body).object();
}
} // namespace

class HoursGalleryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // One sample branch has every kind and level of special day, one never set its hours; a
    // saved week is kept and set, a copy answers the branches it reached.
    void standInKeepsTheHours() {
        // A new server starts from the sample data, so the order below matters: the samples are
        // read first, then changed by the save and the copy.
        const DevServer dev(kData);
        const Obj abay = standIn(dev, "GET", u"/restaurants/r-abay/hours"_s);
        QCOMPARE(abay.value("configured"), QJsonValue(true));
        // Sets drop repeats, so the samples may have several days of one kind or level and the
        // comparison still asks for the exact range of values.
        QSet<QString> kinds, levels;
        for (const QJsonValue& d : abay.value("specialDays").toArray()) {
            kinds.insert(d.toObject().value("kind").toString());
            levels.insert(d.toObject().value("level").toString());
            QVERIFY(QDate::fromString(d.toObject().value("date").toString(), Qt::ISODate).isValid());
        }
        QCOMPARE(kinds, (QSet<QString>{"REGULAR", "HOLIDAY", "SHORT", "CLOSED"}));
        // The empty string stands for a sample day without a level, since a missing member reads
        // as an empty string.
        QCOMPARE(levels, (QSet<QString>{"COUNTRY", "NETWORK", "CITY", "RESTAURANT", QString()}));
        // This branch has to be unconfigured before the save, or the later check that saving sets
        // the flag would prove nothing.
        QCOMPARE(standIn(dev, "GET", u"/restaurants/r-dostyk/hours"_s).value("configured"),
                 QJsonValue(false));

        QJsonArray week;
        for (int d = 1; d <= 7; ++d)
            week.append(weekDay(d, "09:00", "21:00"));
        const Obj saved = standIn(dev, "PUT", u"/restaurants/r-dostyk/hours"_s, Obj{{"week", week}});
        QCOMPARE(saved.value("week").toArray(), week);
        QCOMPARE(saved.value("configured"), QJsonValue(true));
        // The answer to the save could merely repeat the request; a separate read shows that the
        // server kept the week.
        QCOMPARE(standIn(dev, "GET", u"/restaurants/r-dostyk/hours"_s).value("week").toArray(), week);
        const Obj copied = standIn(dev, "POST", u"/restaurants/r-abay/hours/copy"_s,
                                   Obj{{"restaurantIds", QJsonArray{"r-mangilik"}}, {"specialDays", true}});
        // The copy answers the ids of the branches it reached, which the page counts for its
        // message.
        QCOMPARE(copied.value("restaurantIds").toArray(), (QJsonArray{"r-mangilik"}));
        // Abay's own record is untouched by the save of another branch.
        QCOMPARE(standIn(dev, "GET", u"/restaurants/r-abay/hours"_s).value("week"), abay.value("week"));
    }

    void pages_data() { Gallery::rows(); }
    void pages() {
        QFETCH(bool, dark);
        // Lives through the whole test, so the pages and dialogs below are shot in the row's light
        // or dark theme.
        Gallery gallery(dark, QColor(0x1f, 0x7a, 0x5c));
        const DevServer dev(kData);
        const Obj abay = standIn(dev, "GET", u"/restaurants/r-abay/hours"_s);
        // The 900 below just tells these two widths apart: 1100 has to give the wide layout and
        // 600 the narrow one, and the picture's name follows the same split.
        for (const int width : {1100, 600}) {
            HoursPage p(abay, width, u"ru"_s, true);
            QVERIFY(p.loaded());
            p.window->resize(width, 1500);
            // The layout switches after the resize has been handled, so the shot waits for the
            // switch and then for queued work.
            QTRY_COMPARE(p.screen->wide(), width > 900);
            QVERIFY(queuedWorkDone());
            QVERIFY(gallery.shoot(p.window.get(),
                                  width > 900 ? u"opening_hours_wide"_s : u"opening_hours_narrow"_s));
        }
        {
            // The braces end this page before the next is built. It shows an unconfigured week
            // with one typed time, 930, standing as typed among empty fields.
            HoursPage p(standIn(dev, "GET", u"/restaurants/r-dostyk/hours"_s), 1100);
            QVERIFY(p.loaded());
            p.window->resize(1100, 1100);
            p.typeAt(1, "opensAt", u"930"_s);
            QVERIFY(gallery.shoot(p.window.get(), u"opening_hours_not_set"_s));
        }
        // HoursPage serves whatever record it is given as that of r2, so the sample of another
        // branch appears here under Достык and the copy dialog offers r3.
        HoursPage p(abay, 1100);
        QVERIFY(p.loaded());
        p.window->resize(1100, 900);
        p.press(u"toOtherBranches"_s);
        QTRY_VERIFY(visibleNamed(u"copyTo-r3"_s));
        qobject_cast<QCheckBox*>(visibleNamed(u"copyTo-r3"_s))->setChecked(true);
        QVERIFY(gallery.shoot(p.window.get(), u"opening_hours_copy"_s));
        Hosted::pressAnywhere(u"copyBack"_s);
        // The dialog has to be gone before the calendar opens, or it could still be on screen in
        // the next steps.
        QTRY_VERIFY(!visibleNamed(u"copyBack"_s));

        // The 16th has the network's own working holiday with hours, a last delivery and a note,
        // over the country's closed day, so the picture shows filled fields together with a line
        // for what is replaced.
        CalendarPage calendar(u"NETWORK"_s, QDate(2026, 12, 5), 1100, true, [](CalendarPage& page) {
            page.months->insert(
                u"2026-12"_s,
                monthAnswer(u"2026-12"_s,
                            {{"today", "2026-12-05"},
                             {"days", QJsonArray{day(u"2026-12-16"_s, mark("HOLIDAY", "NETWORK"),
                                                     Obj{{"dayId", "d1"},
                                                         {"kind", "HOLIDAY"},
                                                         {"opensAt", "12:00"},
                                                         {"closesAt", "20:00"},
                                                         {"lastPickupAt", QJsonValue()},
                                                         {"lastDeliveryAt", "19:00"},
                                                         {"note", "Сокращённая смена"}},
                                                     QJsonArray{mark("CLOSED", "COUNTRY",
                                                                     {{"note", "День Независимости"}})})}}}));
        });
        QVERIFY(calendar.showsMonth(u"2026-12"_s));
        calendar.window->resize(1100, 900);
        calendar.press(u"calendarDay-2026-12-16"_s);
        QTRY_VERIFY(visibleNamed(u"daySave"_s));
        QVERIFY(queuedWorkDone());
        QVERIFY(gallery.shoot(calendar.window.get(), u"opening_hours_day_dialog"_s));
        Hosted::pressAnywhere(u"dayCancel"_s);
        // Waits for the dialog to leave, so it does not outlast the calendar page that is
        // destroyed at the end of this slot.
        QTRY_VERIFY(!visibleNamed(u"dayCancel"_s));
    }
};

TABRO_TEST(HoursGalleryTest)
#include "hours_gallery_test.moc"
