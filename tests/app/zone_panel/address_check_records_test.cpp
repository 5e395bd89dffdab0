// The address check read from the server's object: the full answer, members missing or of another
// type (read as none), numbers out of range, unknown kinds kept as they came.
#include "state/delivery/address_check_records.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
using Obj = QJsonObject;
using Arr = QJsonArray;
} // namespace

// Runs a set of JSON answers through AddressCheck::fromJson and compares the result with a record
// written out by hand. answer_data fills a table with two columns, the JSON and the expected
// record, and Qt Test calls answer once for each row. A default AddressCheck{} is the expected
// reading for an answer with nothing usable in it. The rows differ in how far the damage reaches:
// a bad member blanks that member, while a bad run blanks the whole run.
class AddressCheckRecordsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The column names and types here must match the QFETCH calls in answer, which look the values
    // up by name.
    void answer_data() {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<AddressCheck>("read");
        // Measures and counts are kept as text whether they came as a number or a string: 900
        // becomes "900", "1000" stays, 90.5 becomes "90.5". The total stays an integer, and the
        // nested point is flattened into lat and lng.
        QTest::newRow("full")
            << Obj{{"run", Obj{{"found", 900},
                               {"houses", "1000"},
                               {"percent", 90.5},
                               {"build", "2026-12-01"},
                               {"toleranceM", 60},
                               {"minPercent", 85},
                               {"passed", true},
                               {"counts", Obj{{"NOT_FOUND", 12}, {"SOMETHING_NEW", "3"}}}}},
                   {"previous", Arr{Obj{{"build", "2026-11-01"}, {"percent", 88}}}},
                   {"total", 15},
                   {"issues", Arr{Obj{{"kind", "SOMETHING_NEW"},
                                      {"address", "ул. Абая, 1"},
                                      {"query", "Абая 1"},
                                      {"distanceM", 120.5},
                                      {"fix", "Исправьте"},
                                      {"osmUrl", "https://osm.example/way/1"},
                                      {"point", Obj{{"lat", 43.25}, {"lng", 76.9}}},
                                      {"found", "n1 w2"}}}}}
            << AddressCheck{.run = AddressCheckRun{.found = u"900"_s,
                                                   .houses = u"1000"_s,
                                                   .percent = u"90.5"_s,
                                                   .build = u"2026-12-01"_s,
                                                   .toleranceM = u"60"_s,
                                                   .minPercent = u"85"_s,
                                                   .passed = true,
                                                   .counts = {{.kind = u"NOT_FOUND"_s, .count = u"12"_s},
                                                              {.kind = u"SOMETHING_NEW"_s, .count = u"3"_s}}},
                            .previous = {{.build = u"2026-11-01"_s, .percent = u"88"_s}},
                            .total = 15,
                            .issues = {{.kind = u"SOMETHING_NEW"_s,
                                        .address = u"ул. Абая, 1"_s,
                                        .query = u"Абая 1"_s,
                                        .distanceM = u"120.5"_s,
                                        .fix = u"Исправьте"_s,
                                        .osmUrl = u"https://osm.example/way/1"_s,
                                        .lat = u"43.25"_s,
                                        .lng = u"76.9"_s,
                                        .found = u"n1 w2"_s}}};
        QTest::newRow("empty") << Obj{} << AddressCheck{};
        QTest::newRow("no check yet") << Obj{{"run", QJsonValue::Null}, {"total", 0}} << AddressCheck{};
        // The run is an object, so it counts as present even though none of its members can be
        // read. Bad list entries keep their place as blank records: the bare 7 and the broken
        // object give two blank issues. A total sent as the string "15" is not accepted, unlike
        // the measures.
        QTest::newRow("wrong types")
            << Obj{{"run", Obj{{"found", true}, {"passed", "true"}, {"counts", Arr{1}}}},
                   {"previous", Arr{"x"}},
                   {"total", "15"},
                   {"issues", Arr{7, Obj{{"kind", Obj{}}, {"point", "43.25,76.9"}, {"fix", Arr{}}}}}}
            << AddressCheck{.run = AddressCheckRun{},
                            .previous = {AddressCheckEarlier{}},
                            .issues = {AddressCheckIssue{}, AddressCheckIssue{}}};
        // Compare the row above: here the run is not an object at all, so there is no run rather
        // than a blank one.
        QTest::newRow("a run that is no object") << Obj{{"run", "yesterday"}} << AddressCheck{};
        // 1e20 is past the largest 64-bit integer, about 9.2e18, and C++ leaves such a conversion
        // undefined, so the expected total is the default.
        QTest::newRow("total out of range") << Obj{{"total", 1e20}} << AddressCheck{};
        // A fraction is neither cut to 2 nor rounded to 3; the total falls back to the default.
        QTest::newRow("total with a fraction") << Obj{{"total", 2.5}} << AddressCheck{};
    }
    void answer() {
        QFETCH(QJsonObject, json);
        QFETCH(AddressCheck, read);
        const AddressCheck check = AddressCheck::fromJson(json);
        // Presence is compared first, since a failed QCOMPARE leaves the function and so keeps the
        // code below from reading a run that is not there.
        QCOMPARE(check.run.has_value(), read.run.has_value());
        if (read.run) {
            QCOMPARE(check.run->percent, read.run->percent);
            QCOMPARE(check.run->passed, read.run->passed);
            QVERIFY(check.run->counts == read.run->counts);
        }
        QCOMPARE(check.total, read.total);
        // Equal sizes make the index below valid in both lists.
        QCOMPARE(check.issues.size(), read.issues.size());
        for (qsizetype i = 0; i < read.issues.size(); ++i) {
            QCOMPARE(check.issues[i].kind, read.issues[i].kind);
            QCOMPARE(check.issues[i].distanceM, read.issues[i].distanceM);
            QCOMPARE(check.issues[i].lat, read.issues[i].lat);
        }
        // The comparisons above exist to name the field that differs. This one covers the rest,
        // such as houses, previous and address, so a failure here alone points to one of those.
        QVERIFY(check == read);
    }
};

// A Q_OBJECT class declared in a .cpp file needs its moc output included after the class, hence
// the next line.
TABRO_TEST(AddressCheckRecordsTest)
#include "address_check_records_test.moc"
