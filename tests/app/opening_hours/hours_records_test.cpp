// The opening hours read from the server's object: the week (entries of no weekday from 1 to 7
// left out), the special days, members missing or of another type read as none.
#include "state/settings/hours_records.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTest>

using namespace Qt::StringLiterals;

// QTest keeps column values through Qt's meta-type system, and this makes the record type known to
// it.
Q_DECLARE_METATYPE(BranchHours)

class HoursRecordsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row pairs a server object with the record expected from it. Members left out of the
    // expected record keep their defaults, which is how a row says that a value was read as none.
    void hours_data() {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<BranchHours>("hours");
        // JSON has one number type, so 7.0 is weekday 7. Its null opening and its absent times
        // read alike, as none. A special day is flat in JSON, while the record keeps the date
        // apart and puts the rest in its mark.
        QTest::newRow("full") << QJsonObject{{"configured", true},
                                             {"week", QJsonArray{QJsonObject{{"weekday", 1},
                                                                             {"opensAt", "10:00"},
                                                                             {"closesAt", "22:00"},
                                                                             {"lastPickupAt", "21:30"},
                                                                             {"lastDeliveryAt", "21:00"}},
                                                                 QJsonObject{{"weekday", 7.0},
                                                                             {"opensAt", QJsonValue::Null}}}},
                                             {"specialDays", QJsonArray{QJsonObject{{"date", "2027-01-07"},
                                                                                    {"kind", "SHORT"},
                                                                                    {"level", "NETWORK"},
                                                                                    {"note", "Рождество"},
                                                                                    {"opensAt", "12:00"},
                                                                                    {"closesAt", "18:00"}}}}}
                              << BranchHours{.configured = true,
                                             .week = {{.weekday = 1,
                                                       .hours = {.opensAt = u"10:00"_s,
                                                                 .closesAt = u"22:00"_s,
                                                                 .lastPickupAt = u"21:30"_s,
                                                                 .lastDeliveryAt = u"21:00"_s}},
                                                      {.weekday = 7}},
                                             .specialDays = {{.date = u"2027-01-07"_s,
                                                              .mark = {.kind = u"SHORT"_s,
                                                                       .level = u"NETWORK"_s,
                                                                       .note = u"Рождество"_s,
                                                                       .opensAt = u"12:00"_s,
                                                                       .closesAt = u"18:00"_s}}}};
        // An empty object is no error: it equals a default record, not configured and with both
        // lists empty.
        QTest::newRow("missing") << QJsonObject{} << BranchHours{};
        // Eight entries go in and one comes out. 0 and 8 lie outside the week, 2.5 is no whole
        // number, "3" and "4" are strings, 1e300 is far beyond an int, and one object has no
        // weekday. Weekday 4 stays, but its opening, the number 10, reads as none.
        QTest::newRow("weekdays out of range or of another type")
            << QJsonObject{{"week", QJsonArray{QJsonObject{{"weekday", 0}}, QJsonObject{{"weekday", 8}},
                                               QJsonObject{{"weekday", 2.5}}, QJsonObject{{"weekday", "3"}},
                                               QJsonObject{{"weekday", 1e300}}, QJsonObject{}, "4",
                                               QJsonObject{{"weekday", 4}, {"opensAt", 10}}}}}
            << BranchHours{.week = {{.weekday = 4}}};
        // The string "true" does not set the flag, and an object in place of the week gives no
        // days. Of the two special days one is left, with an empty date: a bad member empties that
        // member, while an element that is no object is dropped.
        QTest::newRow("wrong types") << QJsonObject{{"configured", "true"},
                                                    {"week", QJsonObject()},
                                                    {"specialDays", QJsonArray{1, QJsonObject{{"date", 5}}}}}
                                     << BranchHours{.specialDays = {{}}};
    }
    void hours() {
        QFETCH(QJsonObject, json);
        QFETCH(BranchHours, hours);
        const BranchHours read = BranchHours::fromJson(json);
        // The sizes are compared first because a failed QCOMPARE prints both numbers; the equality
        // check further down could only say that the records differ.
        QCOMPARE(read.week.size(), hours.week.size());
        QCOMPARE(read.specialDays.size(), hours.specialDays.size());
        // The full comparison, so a value read into the wrong member fails even when the sizes
        // agree.
        QVERIFY(read == hours);
    }
};

TABRO_TEST(HoursRecordsTest)
#include "hours_records_test.moc"
