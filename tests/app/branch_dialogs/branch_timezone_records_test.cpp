// The time zone check and the busy refusal's details read from the server's objects: in full,
// members missing or of another type, counts out of range.
#include "state/settings/branch_timezone_records.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
using Obj = QJsonObject;
using Arr = QJsonArray;
} // namespace

// Compares the time zone check and the busy details, each read by its fromJson(), with structs
// written by hand. Every _data() method fills the rows for the test of the same name, which
// fetches one object and one expected struct and compares them whole. The rows also fix how
// numbers are treated: some become text, and counts are cut to whole numbers within int. The
// metatype declarations let QTest hold both structs in its columns.
Q_DECLARE_METATYPE(TimezoneCheck)
Q_DECLARE_METATYPE(TimezoneBusy)

class BranchTimezoneRecordsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // An order number may come as a number or as text: 1041 reads as "1041" and "A-7" stays as it
    // is.
    void checks_data() {
        QTest::addColumn<Obj>("json");
        QTest::addColumn<TimezoneCheck>("read");
        QTest::newRow("full") << Obj{{"canChange", true},
                                     {"blockers", Arr{"Смена кассы открыта"}},
                                     {"warning", "Предзаказы сдвинутся"},
                                     {"preorders",
                                      Arr{Obj{{"orderNo", 1041}, {"before", "10:00"}, {"after", "11:00"}},
                                          Obj{{"orderNo", "A-7"}, {"before", "12:00"}, {"after", "13:00"}}}}}
                              << TimezoneCheck{.canChange = true,
                                               .blockers = {u"Смена кассы открыта"_s},
                                               .warning = u"Предзаказы сдвинутся"_s,
                                               .preorders = {{u"1041"_s, u"10:00"_s, u"11:00"_s},
                                                             {u"A-7"_s, u"12:00"_s, u"13:00"_s}}};
        QTest::newRow("nothing") << Obj{} << TimezoneCheck{};
        // The two lists treat bad content differently. Blockers drop what is no text, so three
        // items leave only "Смена". A preorder that is an object stays in the list even when
        // nothing in it can be read: 10.5 is no whole order number and 9 is no text, which leaves
        // one blank preorder. The text "true" does not set canChange.
        QTest::newRow("members of another type")
            << Obj{{"canChange", "true"},
                   {"blockers", Arr{"Смена", 5, Obj{}}},
                   {"warning", 1},
                   {"preorders", Arr{Obj{{"orderNo", 10.5}, {"before", 9}}}}}
            << TimezoneCheck{.blockers = {u"Смена"_s}, .preorders = {{}}};
    }
    void checks() {
        QFETCH(Obj, json);
        QFETCH(TimezoneCheck, read);
        QVERIFY(TimezoneCheck::fromJson(json) == read);
    }

    // In the full row the order numbers 1041 and "1042" both become text and true is dropped,
    // while 3.7 staff on shift is cut to 3. The "rule" member has no counterpart in the expected
    // struct.
    void busy_data() {
        QTest::addColumn<Obj>("details");
        QTest::addColumn<TimezoneBusy>("read");
        QTest::newRow("full") << Obj{{"rule", "BRANCH_TIMEZONE_BUSY"},
                                     {"orders", 2},
                                     {"orderNumbers", Arr{1041, "1042", true}},
                                     {"tillSessions", 1},
                                     {"staffOnShift", 3.7},
                                     {"edgeNotSent", true}}
                              << TimezoneBusy{.orders = 2,
                                              .orderNumbers = {u"1041"_s, u"1042"_s},
                                              .tillSessions = 1,
                                              .staffOnShift = 3,
                                              .edgeNotSent = true};
        // A count of -4 and the text "2" leave their members at the default, while 1e12 is held at
        // the largest int instead of overflowing. The number 1 does not count as true for
        // edgeNotSent.
        QTest::newRow("counts below zero, past int, of another type")
            << Obj{{"orders", -4}, {"tillSessions", 1e12}, {"staffOnShift", "2"}, {"edgeNotSent", 1}}
            << TimezoneBusy{.tillSessions = std::numeric_limits<int>::max()};
        QTest::newRow("nothing") << Obj{} << TimezoneBusy{};
    }
    void busy() {
        QFETCH(Obj, details);
        QFETCH(TimezoneBusy, read);
        QVERIFY(TimezoneBusy::fromJson(details) == read);
    }
};

TABRO_TEST(BranchTimezoneRecordsTest)
#include "branch_timezone_records_test.moc"
