// A stored window reference read back: the full one, members missing and of another type.
#include "state/finance/finance_window_ref.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTest>
#include <QTimeZone>

using namespace Qt::StringLiterals;

namespace {
using Obj = QJsonObject;
using Arr = QJsonArray;
} // namespace

// Feeds stored JSON objects to FinanceWindowRef::fromJson and compares the result with the
// reference expected for each. The data function fills two columns, and Qt Test calls the test
// once per row, which parses the first column and compares it with the second. The metatype
// declaration is what lets the reference travel as a table column.
Q_DECLARE_METATYPE(FinanceWindowRef)

class FinanceWindowRefTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void read_data() {
        QTest::addColumn<Obj>("json");
        QTest::addColumn<FinanceWindowRef>("read");
        // The stored text ends in Z, so the expected start is built in UTC; local midnight would
        // be another instant on a machine in another zone.
        const QDateTime from(QDate(2026, 3, 1), QTime(0, 0), QTimeZone::utc());
        QTest::newRow("full") << Obj{{"id", "o7"},
                                     {"ids", Arr{"s1", "s2"}},
                                     {"shifts", "№ 4, № 5"},
                                     {"account", Obj{{"id", "acc1"}}},
                                     {"from", "2026-03-01T00:00:00.000Z"},
                                     {"number", 1042}}
                              << FinanceWindowRef{.id = u"o7"_s,
                                                  .ids = {u"s1"_s, u"s2"_s},
                                                  .shifts = u"№ 4, № 5"_s,
                                                  .account = MoneyAccount{.id = u"acc1"_s},
                                                  .from = from,
                                                  .to = std::nullopt,
                                                  .number = QJsonValue(1042)};
        QTest::newRow("nothing") << Obj{} << FinanceWindowRef{};
        // Ids as numbers keep their digits; a null number stays, unlike a missing one.
        QTest::newRow("numbers, a null number")
            << Obj{{"id", 31}, {"ids", Arr{12, "s7"}}, {"number", QJsonValue()}}
            << FinanceWindowRef{.id = u"31"_s, .ids = {u"12"_s, u"s7"_s}, .number = QJsonValue()};
        // A string for the list, a list for the account, text that is no date, a number for the
        // end and an object for the shifts: the outcome equals a reference read from an empty
        // object.
        QTest::newRow("other types")
            << Obj{{"ids", "s1"}, {"account", Arr{}}, {"from", "вчера"}, {"to", 5}, {"shifts", Obj{}}}
            << FinanceWindowRef{};
    }
    void read() {
        QFETCH(Obj, json);
        QFETCH(FinanceWindowRef, read);
        const FinanceWindowRef got = FinanceWindowRef::fromJson(json);
        // Members are compared one at a time first because QCOMPARE prints both values on a
        // mismatch, while the closing QVERIFY can only say that the whole differs.
        QCOMPARE(got.id, read.id);
        QCOMPARE(got.ids, read.ids);
        QCOMPARE(got.shifts, read.shifts);
        QCOMPARE(got.account.has_value(), read.account.has_value());
        QVERIFY(got == read);
    }
};

TABRO_TEST(FinanceWindowRefTest)
#include "finance_window_ref_test.moc"
