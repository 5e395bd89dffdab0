// Selling schedules read from the server's objects: a full answer, members missing or of another
// type (read as none), weekdays out of range, unknown channel codes kept; and the schedule body
// the editor sends.
#include "state/menu/menu_schedule_records.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
using Obj = QJsonObject;
using Arr = QJsonArray;
} // namespace

// The four record types read here share one rule: a member that is absent or of the wrong type
// gives an empty value and stops nothing else from being read. The paired _data slots list the odd
// inputs, and the slot of the same name runs once for each row.
class MenuScheduleRecordsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void fullAnswer() {
        const MenuScheduleAnswer a = MenuScheduleAnswer::fromJson(
            Obj{{"schedule",
                 Obj{{"channels", Arr{"POS", "KIOSK"}},
                     {"intervals", Arr{Obj{{"days", Arr{5, 6}}, {"from", "22:00"}, {"to", "04:00"}}}}}},
                {"inherited",
                 Obj{{"channels", Arr{"WEB"}},
                     {"intervals", Arr{Obj{{"days", Arr{1, 2, 3}}, {"from", "12:00"}, {"to", "15:00"}}}},
                     {"targetName", "Ланчи"}}},
                {"preview", Arr{Obj{{"restaurantId", "r1"}, {"restaurantName", "Абая"}, {"open", true}},
                                Obj{{"restaurantId", 7},
                                    {"restaurantName", "Сатпаева"},
                                    {"open", false},
                                    {"text", "Доступно с 12:00"}}}}});
        // "filled" tells an answer with content from an empty object; whether a schedule exists is
        // a separate question, answered by the two optionals.
        QVERIFY(a.filled);
        QVERIFY(a.schedule && a.inherited);
        // A channel the program does not know stays as it came.
        QCOMPARE(a.schedule->channels, (QStringList{"POS", "KIOSK"}));
        QCOMPARE(a.schedule->intervals.size(), 1);
        // The outer parentheses are needed: the preprocessor does not treat braces as grouping, so
        // a bare comma in the list would split the macro's arguments.
        QCOMPARE(a.schedule->intervals[0].days, (QList<int>{5, 6}));
        QCOMPARE(a.schedule->intervals[0].from, u"22:00"_s);
        // "to" is earlier than "from", an interval running past midnight. The reader keeps both
        // texts as they came and neither swaps them nor splits the interval.
        QCOMPARE(a.schedule->intervals[0].to, u"04:00"_s);
        QCOMPARE(a.inherited->targetName, u"Ланчи"_s);
        QCOMPARE(a.preview.size(), 2);
        QCOMPARE(a.preview[0].restaurantId, u"r1"_s);
        QVERIFY(a.preview[0].open);
        // The id came as the number 7 and is read as the text "7", so ids compare as text
        // whichever way they were sent.
        QCOMPARE(a.preview[1].restaurantId, u"7"_s);
        QCOMPARE(a.preview[1].restaurantName, u"Сатпаева"_s);
        QVERIFY(!a.preview[1].open);
        QCOMPARE(a.preview[1].text, u"Доступно с 12:00"_s);
    }

    void oddAnswers_data() {
        QTest::addColumn<Obj>("json");
        QTest::addColumn<bool>("filled");
        QTest::addColumn<bool>("own");
        QTest::addColumn<bool>("inherited");
        QTest::addColumn<int>("preview");
        QTest::newRow("empty") << Obj{} << false << false << false << 0;
        // Explicit nulls still make the answer filled, though both optionals stay empty; the
        // object without members in the row above does not.
        QTest::newRow("nulls") << Obj{{"schedule", QJsonValue::Null}, {"inherited", QJsonValue::Null}} << true
                               << false << false << 0;
        QTest::newRow("wrong types") << Obj{{"schedule", "daily"}, {"inherited", Arr{}}, {"preview", Obj{}}}
                                     << true << false << false << 0;
        // Entries that are not objects are dropped: of 1, "r1" and one object, just the object is
        // left, so the size is 1.
        QTest::newRow("preview entries not objects")
            << Obj{{"preview", Arr{1, "r1", Obj{{"restaurantId", "r2"}}}}} << true << false << false << 1;
    }
    void oddAnswers() {
        QFETCH(Obj, json);
        QFETCH(bool, filled);
        QFETCH(bool, own);
        QFETCH(bool, inherited);
        QFETCH(int, preview);
        const MenuScheduleAnswer a = MenuScheduleAnswer::fromJson(json);
        QCOMPARE(a.filled, filled);
        QCOMPARE(a.schedule.has_value(), own);
        QCOMPARE(a.inherited.has_value(), inherited);
        QCOMPARE(a.preview.size(), preview);
        // No row says "open": true, so an entry that leaves it out must read as closed.
        for (const SchedulePreviewEntry& entry : a.preview)
            QVERIFY(!entry.open);
    }

    void oddIntervals_data() {
        QTest::addColumn<Obj>("json");
        QTest::addColumn<QList<int>>("days");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::newRow("missing") << Obj{} << QList<int>{} << ""
                                 << "";
        // Times are not converted the way ids are: the number 12 gives an empty text, not "12".
        // The text "1-5" is not parsed into weekdays either.
        QTest::newRow("wrong types") << Obj{{"days", "1-5"}, {"from", 12}, {"to", true}} << QList<int>{} << ""
                                     << "";
        // Weekdays run from 1 to 7. 0, 8 and -1 lie outside, 2.5 is not whole, "3" is text, and
        // 2^40 and 1e300 are far too large; 1 and 7 are left, in the order given. 2^40 matters
        // because cutting it to 32 bits would give 0 rather than an obvious overflow.
        QTest::newRow("days out of range")
            << Obj{{"days", Arr{0, 1, 7, 8, -1, 2.5, "3", qint64(1) << 40, 1e300}},
                   {"from", "12:00"},
                   {"to", "24:00"}}
            << QList<int>{1, 7} << "12:00"
            << "24:00";
    }
    void oddIntervals() {
        QFETCH(Obj, json);
        QFETCH(QList<int>, days);
        QFETCH(QString, from);
        QFETCH(QString, to);
        const ScheduleInterval i = ScheduleInterval::fromJson(json);
        QCOMPARE(i.days, days);
        QCOMPARE(i.from, from);
        QCOMPARE(i.to, to);
    }

    void scheduleMembersOfWrongType() {
        // Bad elements are dropped one by one. The channels lose 3 and null and keep POS and APP;
        // the intervals lose the text but keep the empty object, which becomes an interval without
        // days. The numeric name reads as empty, not as "5".
        const MenuSchedule s =
            MenuSchedule::fromJson(Obj{{"channels", Arr{"POS", 3, QJsonValue::Null, "APP"}},
                                       {"intervals", Arr{"12:00", Obj{}}},
                                       {"targetName", 5}});
        QCOMPARE(s.channels, (QStringList{"POS", "APP"}));
        QCOMPARE(s.intervals.size(), 1);
        QCOMPARE(s.targetName, QString());
        // When the whole member has the wrong type, the list is empty: a lone "POS" is not taken
        // as a list of one.
        const MenuSchedule none = MenuSchedule::fromJson(Obj{{"channels", "POS"}, {"intervals", Obj{}}});
        QVERIFY(none.channels.isEmpty() && none.intervals.isEmpty());
    }

    void sentBody() {
        // The expected object below must match exactly, so an extra member such as targetName
        // would fail the comparison. Object members compare without regard to order, while the
        // channels, the days and the intervals must keep theirs.
        const MenuSchedule s{.channels = {"POS", "WEB"},
                             .intervals = {{.days = {1, 2, 3, 4, 5}, .from = "12:00", .to = "15:00"},
                                           {.days = {5, 6}, .from = "22:00", .to = "04:00"}},
                             .targetName = "Ланчи"};
        // The category's name is the server's own: it is not sent back.
        QCOMPARE(s.toJson(),
                 (Obj{{"channels", Arr{"POS", "WEB"}},
                      {"intervals", Arr{Obj{{"days", Arr{1, 2, 3, 4, 5}}, {"from", "12:00"}, {"to", "15:00"}},
                                        Obj{{"days", Arr{5, 6}}, {"from", "22:00"}, {"to", "04:00"}}}}}));
    }

    void outOfScheduleSetting_data() {
        QTest::addColumn<Obj>("json");
        QTest::addColumn<QString>("value");
        QTest::newRow("hide") << Obj{{"outOfSchedule", "HIDE"}} << "HIDE";
        // Codes are not checked against a known set: BLINK comes through unchanged, and only a
        // missing or non-text value turns into empty text.
        QTest::newRow("unknown code kept") << Obj{{"outOfSchedule", "BLINK"}} << "BLINK";
        QTest::newRow("missing") << Obj{} << "";
        QTest::newRow("wrong type") << Obj{{"outOfSchedule", true}} << "";
    }
    void outOfScheduleSetting() {
        QFETCH(Obj, json);
        QFETCH(QString, value);
        QCOMPARE(OutOfScheduleSetting::fromJson(json).outOfSchedule, value);
    }
};

TABRO_TEST(MenuScheduleRecordsTest)
#include "menu_schedule_records_test.moc"
