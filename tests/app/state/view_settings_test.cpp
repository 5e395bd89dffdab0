// The view's place, period and navigation layout as values: reading what the server kept,
// period arithmetic on calendar days, and ordering by a key list. Also the recent places.
#include "await_task.h"
#include "state/common/model_reader.h"
#include "state/common/recent_places.h"
#include "state/common/view_settings.h"
#include "test_main.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>
#include <QTimeZone>

namespace {

QDate d(int y, int m, int day) {
    return QDate(y, m, day);
}

// Noon of a day in a fixed offset zone: the database's history does not matter here.
QDateTime at(int y, int m, int day) {
    // The offset is given in seconds: 5 * 3600 is UTC+05:00. At noon, the date is far from
    // midnight on either side.
    return QDateTime(d(y, m, day), QTime(12, 0), QTimeZone(5 * 3600));
}

// Parses a literal into an object or an array. Text that does not parse gives an empty array and
// no error, so a typo in a literal shows up as an odd comparison further on.
QJsonValue json(const char* text) {
    const QJsonDocument doc = QJsonDocument::fromJson(text);
    return doc.isObject() ? QJsonValue(doc.object()) : QJsonValue(doc.array());
}

} // namespace

// Tests periods as plain values. The current moment is passed into range(), step() and matching(),
// so the expected dates do not depend on the day the tests run. Both ends of a range are included.
class ViewPeriodTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void rangesOfPresets_data() {
        QTest::addColumn<QString>("preset");
        QTest::addColumn<QDateTime>("moment");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::newRow("today") << "TODAY" << at(2024, 3, 15) << d(2024, 3, 15) << d(2024, 3, 15);
        // The day before 1 March 2024 is 29 February, as it is a leap year.
        QTest::newRow("yesterday over a month")
            << "YESTERDAY" << at(2024, 3, 1) << d(2024, 2, 29) << d(2024, 2, 29);
        // Today counts as one of the seven days: 9 to 15 March, so the start is six days back.
        QTest::newRow("7 days") << "DAYS_7" << at(2024, 3, 15) << d(2024, 3, 9) << d(2024, 3, 15);
        // 15 to 29 February makes 15 days and 1 to 15 March another 15, together 30.
        QTest::newRow("30 days") << "DAYS_30" << at(2024, 3, 15) << d(2024, 2, 15) << d(2024, 3, 15);
        // The current month ends today and not on the 31st; the steps below rely on this
        // difference.
        QTest::newRow("this month") << "THIS_MONTH" << at(2024, 3, 15) << d(2024, 3, 1) << d(2024, 3, 15);
        QTest::newRow("last month over a year")
            << "LAST_MONTH" << at(2024, 1, 10) << d(2023, 12, 1) << d(2023, 12, 31);
    }
    void rangesOfPresets() {
        QFETCH(QString, preset);
        QFETCH(QDateTime, moment);
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QCOMPARE(ViewPeriod::of(preset).range(moment), qMakePair(from, to));
    }

    // Days with a clock change are days like any other (the zone's history matters here).
    void clockChangeDaysCountAsOneDay() {
        const QTimeZone berlin("Europe/Berlin");
        // The zone comes from the system's time zone data; without it the dates below would mean
        // nothing, so the test stops here.
        QVERIFY(berlin.isValid());
        // 31 March 2024 had 23 hours in Berlin.
        const QDateTime morning(d(2024, 4, 1), QTime(0, 30), berlin);
        // Shows why days must be counted on the calendar. 24 hours before 00:30 on 1 April is
        // 23:30 on 30 March, since the clock change took an hour out of the 31st, and "yesterday"
        // would be a day off.
        QCOMPARE(ViewPeriod::of("YESTERDAY").range(morning), qMakePair(d(2024, 3, 31), d(2024, 3, 31)));
        QCOMPARE(ViewPeriod::of("DAYS_7").range(morning), qMakePair(d(2024, 3, 26), d(2024, 4, 1)));
        // A week back over the change stays a week and still lands on the preset a day later.
        const ViewPeriod back = ViewPeriod::of("DAYS_7").step(-1, morning);
        QCOMPARE(back, ViewPeriod::custom(d(2024, 3, 19), d(2024, 3, 25)));
        const QDateTime nextDay(d(2024, 4, 2), QTime(0, 30), berlin);
        QCOMPARE(ViewPeriod::matching(d(2024, 3, 27), d(2024, 4, 2), nextDay), ViewPeriod::of("DAYS_7"));
    }

    // A step moves a period by its own length, or by whole months if it is a month. The result is
    // a preset again when its dates match one at that moment, and a custom period otherwise.
    void steps_data() {
        QTest::addColumn<ViewPeriod>("period");
        QTest::addColumn<int>("n");
        QTest::addColumn<QDateTime>("moment");
        QTest::addColumn<ViewPeriod>("expected");
        // On 15 March this month covers 1 to 15, yet a step back gives all of February and not its
        // first 15 days.
        QTest::newRow("this month back is last month")
            << ViewPeriod::of("THIS_MONTH") << -1 << at(2024, 3, 15) << ViewPeriod::of("LAST_MONTH");
        QTest::newRow("last month back in March") << ViewPeriod::of("LAST_MONTH") << -1 << at(2024, 3, 15)
                                                  << ViewPeriod::custom(d(2024, 1, 1), d(2024, 1, 31));
        // The result runs to 31 March, past today. THIS_MONTH would end on the 15th, so the period
        // stays custom.
        QTest::newRow("last month on is the whole month")
            << ViewPeriod::of("LAST_MONTH") << 1 << at(2024, 3, 15)
            << ViewPeriod::custom(d(2024, 3, 1), d(2024, 3, 31));
        // On the 31st the whole month and the month up to today have the same dates, and the
        // preset is recognised.
        QTest::newRow("on the last day that is this month")
            << ViewPeriod::of("LAST_MONTH") << 1 << at(2024, 3, 31) << ViewPeriod::of("THIS_MONTH");
        QTest::newRow("yesterday on is today")
            << ViewPeriod::of("YESTERDAY") << 1 << at(2024, 3, 15) << ViewPeriod::of("TODAY");
        // 9 to 15 March moves back by seven days to 2 to 8 March, with no gap and no overlap.
        QTest::newRow("7 days back") << ViewPeriod::of("DAYS_7") << -1 << at(2024, 3, 15)
                                     << ViewPeriod::custom(d(2024, 3, 2), d(2024, 3, 8));
        QTest::newRow("custom ten days on")
            << ViewPeriod::custom(d(2024, 3, 1), d(2024, 3, 10)) << 1 << at(2024, 6, 15)
            << ViewPeriod::custom(d(2024, 3, 11), d(2024, 3, 20));
        // Moving by length would shift 29 days and end on 29 March. A custom period that covers a
        // whole month is treated as a month and reaches the 31st.
        QTest::newRow("a custom whole month moves by months")
            << ViewPeriod::custom(d(2024, 2, 1), d(2024, 2, 29)) << 1 << at(2024, 6, 15)
            << ViewPeriod::custom(d(2024, 3, 1), d(2024, 3, 31));
    }
    void steps() {
        QFETCH(ViewPeriod, period);
        QFETCH(int, n);
        QFETCH(QDateTime, moment);
        QFETCH(ViewPeriod, expected);
        QCOMPARE(period.step(n, moment), expected);
    }

    void matchingPrefersTheFirstPreset() {
        // The 1st to today on the 1st is "TODAY", not "THIS_MONTH".
        QCOMPARE(ViewPeriod::matching(d(2024, 3, 1), d(2024, 3, 1), at(2024, 3, 1)), ViewPeriod::of("TODAY"));
        // On the 5th the dates 1 to 5 March are the month so far; starting one day later, as in
        // the next check, fits no preset and stays custom.
        QCOMPARE(ViewPeriod::matching(d(2024, 3, 1), d(2024, 3, 5), at(2024, 3, 5)),
                 ViewPeriod::of("THIS_MONTH"));
        QCOMPARE(ViewPeriod::matching(d(2024, 3, 2), d(2024, 3, 5), at(2024, 3, 5)),
                 ViewPeriod::custom(d(2024, 3, 2), d(2024, 3, 5)));
    }

    void readsAndWritesTheServerForm() {
        QCOMPARE(ViewPeriod::fromJson(json(R"({"preset":"CUSTOM","from":"2024-03-01","to":"2024-03-10"})")),
                 ViewPeriod::custom(d(2024, 3, 1), d(2024, 3, 10)));
        // One unreadable date makes the whole custom period nullopt; no half-filled period comes
        // out.
        QCOMPARE(ViewPeriod::fromJson(json(R"({"preset":"CUSTOM","from":"2024-03-01","to":"soon"})")),
                 std::nullopt);
        // A preset works out its own dates, so a stray "from" is ignored, even an unreadable one.
        QCOMPARE(ViewPeriod::fromJson(json(R"({"preset":"DAYS_7","from":"x"})")), ViewPeriod::of("DAYS_7"));
        QCOMPARE(ViewPeriod::fromJson(json(R"({"preset":"WEEK"})")), std::nullopt);
        QCOMPARE(ViewPeriod::custom(d(2024, 3, 1), d(2024, 3, 10)).toJson(),
                 json(R"({"preset":"CUSTOM","from":"2024-03-01","to":"2024-03-10"})").toObject());
        // Presets are written without dates, which would be out of date by the next day.
        QCOMPARE(ViewPeriod::of("TODAY").toJson(), json(R"({"preset":"TODAY"})").toObject());
        QVERIFY(ViewPeriod::custom(d(2024, 3, 1), d(2024, 3, 10)) !=
                ViewPeriod::custom(d(2024, 3, 1), d(2024, 3, 11)));
    }
};

// Tests the place and the navigation layout in both directions, from the server's JSON and back.
// Places are strict about their id, while the layout passes over much of what it cannot use.
class ViewPlaceAndNavTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void placesFromTheServer() {
        // The network needs no id, so a leftover cityId is dropped and the value equals a plain
        // network().
        QCOMPARE(ViewPlace::fromJson(json(R"({"scope":"NETWORK","cityId":"c1"})")), ViewPlace::network());
        QCOMPARE(ViewPlace::fromJson(json(R"({"scope":"CITY","cityId":"c1"})")), ViewPlace::city("c1"));
        QCOMPARE(ViewPlace::fromJson(json(R"({"scope":"CITY"})")), std::nullopt);
        // A numeric id is not converted to text; the place is unreadable and gives nullopt.
        QCOMPARE(ViewPlace::fromJson(json(R"({"scope":"RESTAURANT","restaurantId":7})")), std::nullopt);
        QCOMPARE(ViewPlace::restaurant("r1").toJson(),
                 json(R"({"scope":"RESTAURANT","restaurantId":"r1"})").toObject());
    }

    void layoutRoundTripAndLooseReading() {
        // Mixes usable and unusable entries: a number among the groups, a number among the section
        // orders, a group without sections, a repeated group and a pinned value that is no list.
        const NavView nav = NavView::fromJson(json(R"({
            "groupOrder": ["money", 3, "stock"],
            "sectionOrder": [{"group": "money", "sections": ["tills", "accounts"]}, 5,
                             {"group": "stock"}, {"group": "money", "sections": ["pnl"]}],
            "collapsed": ["stock", "money"], "pinned": "not a list", "hidden": ["crm"]})").toObject());
        QCOMPARE(nav.groupOrder, QStringList({"money", "stock"}));
        // "money" appears twice. The later sections win, but the group keeps its first position,
        // as the next check shows.
        QCOMPARE(nav.sectionsOf("money"), QStringList{"pnl"});
        QCOMPARE(nav.sectionOrder.first().first, QStringLiteral("money"));
        QCOMPARE(nav.pinned, QStringList());
        QCOMPARE(nav.hidden, QSet<QString>{"crm"});
        // The collapsed groups are written in sorted order, whatever order they came in. The
        // hidden ones are read from the server but are not part of the body sent back.
        QCOMPARE(recordBody(nav), json(R"({"groupOrder":["money","stock"],
            "sectionOrder":[{"group":"money","sections":["pnl"]},{"group":"stock","sections":[]}],
            "collapsed":["money","stock"],"pinned":[]})")
                                   .toObject());
        QCOMPARE(NavView::fromJson(QJsonObject()), NavView());
        try {
            (void)NavView::fromJson(json(R"({"sectionOrder":[5,{"group":"g","sections":"x"}]})").toObject());
            QFAIL("read");
        } catch (const ModelReadError& error) {
            QCOMPARE(error.path(), QStringLiteral("sectionOrder[1].sections"));
        }
    }

    void orderedByKeys() {
        const std::function<QString(const QString&)> key = [](const QString& s) { return s; };
        // Listed keys come first in the order of the list, X matches no item and is passed over,
        // and the unlisted B follows at the end.
        QCOMPARE(NavView::ordered<QString>({"A", "B", "C"}, {"C", "X", "A"}, key),
                 QStringList({"C", "A", "B"}));
        // A key listed twice places its item twice; the list of keys is not freed of repeats here.
        QCOMPARE(NavView::ordered<QString>({"A", "B"}, {"B", "B"}, key), QStringList({"B", "B", "A"}));
    }
};

// Tests the list of recent places with an in-memory store. The test shares the store with the
// list, so it can prepare stored text and look at what was written.
class RecentPlacesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void newestFirstWithoutRepeats() {
        auto store = std::make_shared<MemoryStore>();
        RecentPlaces recent(store);
        awaitTask(recent.signedIn(QStringLiteral("co"), QStringLiteral("u1")));
        recent.visit("stock", QStringLiteral("balances"));
        recent.visit("money", std::nullopt);
        // Visiting the same page again moves its entry to the front and adds no second one.
        recent.visit("stock", QStringLiteral("balances"));
        recent.thing("staff", std::nullopt, "employee", "e1", "Аня");
        recent.thing("staff", std::nullopt, "employee", "e2", "Боря");
        recent.document("d1", "RECEIPT", "12");
        // The same document with a new number replaces its entry. From the front the list is now
        // d1, e2, e1, stock, money: five entries, with "balances" at index 3.
        recent.document("d1", "RECEIPT", "13");
        QCOMPARE(recent.entries().size(), 5);
        QCOMPARE(recent.entries()[0].number, QStringLiteral("13"));
        QCOMPARE(recent.entries()[3].page, QStringLiteral("balances"));
        for (int i = 0; i < 12; ++i)
            recent.visit("reports", QString::number(i));
        // Twelve different pages on top of five entries are cut to the newest ten, so page 11
        // leads and the earlier entries have dropped out.
        QCOMPARE(recent.entries().size(), 10);
        QCOMPARE(recent.entries().first().page, QStringLiteral("11"));
        // The write to the store finishes later than the visit, so the check waits for the key to
        // appear. The key is built from both ids passed to signedIn.
        QTRY_VERIFY(store->values().contains("business.recent.co.u1"));
    }

    void storedListsLoadWholeOrNotAtAll() {
        auto store = std::make_shared<MemoryStore>();
        QJsonArray twelve;
        for (int i = 0; i < 12; ++i)
            twelve.append(QJsonObject{{"section", "reports"}, {"page", QString::number(i)}});
        // An entry without a section is left out, while the twelve before it still load.
        twelve.append(QJsonObject{{"page", "x"}});
        awaitTask(store->write("business.recent.co.u1", QString::fromUtf8(QJsonDocument(twelve).toJson())));
        // Here the second entry has a name of the wrong type. That discards the whole list,
        // including the first entry, which is fine by itself.
        awaitTask(store->write("business.recent.co.u2",
                               QStringLiteral(R"([{"section":"a"},{"section":"b","name":5}])")));
        RecentPlaces recent(store);
        // Attached before the first sign-in, so that the signal from loading is counted as well.
        QSignalSpy changed(&recent, &RecentPlaces::changed);
        awaitTask(recent.signedIn(QStringLiteral("co"), QStringLiteral("u1")));
        // Loading does not apply the limit of ten; the next visit does, taking 12 stored entries
        // and a new one down to 10.
        QCOMPARE(recent.entries().size(), 12);
        recent.visit("money", std::nullopt);
        QCOMPARE(recent.entries().size(), 10);
        awaitTask(recent.signedIn(QStringLiteral("co"), QStringLiteral("u2")));
        QCOMPARE(recent.entries().size(), 0);
        // Two sign-ins and one visit make three signals, so loading a list that comes out empty is
        // announced too.
        QCOMPARE(changed.count(), 3);
        // Without a user the list works in memory only.
        awaitTask(recent.signedIn(QStringLiteral("co"), std::nullopt));
        recent.visit("money", std::nullopt);
        // With no user there is no key to store under, so the visit above has nowhere to be
        // written.
        QCOMPARE(recent.storageKey(), std::nullopt);
    }
};

TABRO_TEST(ViewPeriodTest)
TABRO_TEST(ViewPlaceAndNavTest)
TABRO_TEST(RecentPlacesTest)
#include "view_settings_test.moc"
