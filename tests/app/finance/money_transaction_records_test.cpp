// Money transactions, their version history and management categories read from the server's
// objects: full, with members missing, of another type or out of range (read as none), codes
// kept as they came and times as instants.
#include "state/finance/money_transaction_records.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;

namespace {
using Obj = QJsonObject;
using Arr = QJsonArray;
using Text = std::optional<QString>;

// The result carries the UTC time spec as well as the right instant, which matters because
// transactions() compares the spec separately. The text should end in Z or an offset: ISO text
// without one is parsed as local time, so the expected instant would then shift with the machine's
// time zone.
QDateTime utc(const QString& text) {
    return QDateTime::fromString(text, Qt::ISODate).toUTC();
}

// Starts from a default-constructed record and lets the callback set just the members a row is
// about, so whatever it leaves alone is expected at the record's own default. Record has to be
// named at the call, as in made<T>(...), because it cannot be deduced from a lambda passed for a
// std::function.
template <typename Record> Record made(const std::function<void(Record&)>& fill) {
    Record r;
    fill(r);
    return r;
}
} // namespace

// Qt Test pairs each slot with the one of the same name ending in _data and runs it once per row
// that one adds. A row holds a JSON object and the record expected from it; the slot parses the
// object with the record's fromJson and compares the two as a whole. A new member therefore needs
// a place in the "full" row, or nothing here shows that it is read. Q_OBJECT in a .cpp is why the
// .moc file has to be included after the class.
class MoneyTransactionRecordsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The column names are looked up as text by QFETCH and QTEST in transactions(), and each row
    // must stream its values in the order in which the columns are added. A wrong name or type
    // shows up when the test runs, not when it is built.
    void transactions_data() {
        QTest::addColumn<Obj>("json");
        QTest::addColumn<MoneyTransaction>("want");
        // The revision and latest columns hold what the methods of those names answer. They are
        // kept apart from the expected record because they give an answer even where the member
        // behind them was not read.
        QTest::addColumn<qint64>("revision");
        QTest::addColumn<bool>("latest");
        using T = MoneyTransaction;
        // The latest version is expected here because latestRevisionId "t2" equals the record's
        // own id, and revision() gives the 3 of revisionNo.
        QTest::newRow("full") << Obj{{"id", "t2"},
                                     {"type", "EXPENSE"},
                                     {"status", "POSTED"},
                                     {"occurredAt", "2024-03-10T20:30:00Z"},
                                     {"amount", "1500.10"},
                                     {"fromAccountId", "a1"},
                                     {"toAccountId", "a2"},
                                     {"categoryId", "c1"},
                                     {"categoryName", "Аренда"},
                                     {"cashOperationTypeId", "ct1"},
                                     {"cashOperationTypeName", "Хозрасходы"},
                                     {"counterparty", "ТОО Свет"},
                                     {"documentRef", "№ 12"},
                                     {"reason", "за март"},
                                     {"reversible", false},
                                     {"sourceType", "PAYMENT"},
                                     {"deleted", true},
                                     {"revisionNo", 3},
                                     {"revisionOfId", "t1"},
                                     {"latestRevisionId", "t2"},
                                     {"reversalOf", "t0"},
                                     {"restaurantName", "Абая"},
                                     {"accountName", "Касса"},
                                     {"description", "Лампы"},
                                     {"orderId", "ord-7"}}
                              << made<T>([](T& t) {
                                     t = T{.id = u"t2"_s,
                                           .type = u"EXPENSE"_s,
                                           .status = u"POSTED"_s,
                                           .occurredAt = utc(u"2024-03-10T20:30:00Z"_s),
                                           .amount = u"1500.10"_s,
                                           .fromAccountId = u"a1"_s,
                                           .toAccountId = u"a2"_s,
                                           .categoryId = u"c1"_s,
                                           .categoryName = u"Аренда"_s,
                                           .cashOperationTypeId = u"ct1"_s,
                                           .cashOperationTypeName = u"Хозрасходы"_s,
                                           .counterparty = u"ТОО Свет"_s,
                                           .documentRef = u"№ 12"_s,
                                           .reason = u"за март"_s,
                                           .reversible = false,
                                           .sourceType = u"PAYMENT"_s,
                                           .deleted = true,
                                           .revisionNo = 3,
                                           .revisionOfId = u"t1"_s,
                                           .latestRevisionId = u"t2"_s,
                                           .reversalOf = u"t0"_s,
                                           .restaurantName = u"Абая"_s,
                                           .accountName = u"Касса"_s,
                                           .description = u"Лампы"_s,
                                           .orderId = u"ord-7"_s};
                                 })
                              << qint64(3) << true;
        // Without a revisionNo the transaction counts as version 1, and without a latestRevisionId
        // it counts as the latest one, so an object with just an id still gives usable answers.
        QTest::newRow("members missing")
            << Obj{{"id", "t1"}} << made<T>([](T& t) { t.id = u"t1"_s; }) << qint64(1) << true;
        // Numbers become text without padding or rounding: 1500.5 gives "1500.5", not "1500.50".
        // The latest version is compared after that conversion, so 8 against the id 7 makes this
        // an older version.
        QTest::newRow("numbers for ids and the amount keep their digits")
            << Obj{{"id", 7}, {"amount", 1500.5}, {"categoryId", 3}, {"latestRevisionId", 8}, {"orderId", 77}}
            << made<T>([](T& t) {
                   t.id = u"7"_s;
                   t.orderId = u"77"_s;
                   t.amount = u"1500.5"_s;
                   t.categoryId = u"3"_s;
                   t.latestRevisionId = u"8"_s;
               })
            << qint64(1) << false;
        // Nothing is coerced: the text "2" is not taken as version 2, so revision() stays at 1,
        // and the text "true" sets neither flag. Numbers are accepted for some members only;
        // status, sourceType and reversalOf drop them, while id and categoryId in the row above
        // keep them. The array in latestRevisionId counts as no id, which leaves the transaction
        // the latest.
        QTest::newRow("members of other types") << Obj{{"id", "t1"},
                                                       {"type", true},
                                                       {"status", 5},
                                                       {"occurredAt", 5},
                                                       {"amount", Obj{}},
                                                       {"reversible", "true"},
                                                       {"deleted", "true"},
                                                       {"revisionNo", "2"},
                                                       {"sourceType", 3},
                                                       {"latestRevisionId", Arr{}},
                                                       {"revisionOfId", Obj{}},
                                                       {"reversalOf", 4},
                                                       {"reason", true},
                                                       {"description", QJsonValue()},
                                                       {"orderId", true}}
                                                << made<T>([](T& t) { t.id = u"t1"_s; }) << qint64(1) << true;
        // A version of 2.5 is dropped rather than cut to 2 or rounded to 3. An order id of 7.5 is
        // dropped too, although an amount may have a fraction.
        QTest::newRow("a fraction or an out-of-range version number; a null or fractional order")
            << Obj{{"id", "t1"}, {"revisionNo", 2.5}, {"orderId", 7.5}}
            << made<T>([](T& t) { t.id = u"t1"_s; }) << qint64(1) << true;
        // 1e30 is a whole number but far above the largest qint64, about 9.2e18. Converting such a
        // double to an integer is undefined in C++, so the range has to be checked before the
        // conversion.
        QTest::newRow("version number beyond 64 bits")
            << Obj{{"id", "t1"}, {"revisionNo", 1e30}} << made<T>([](T& t) { t.id = u"t1"_s; }) << qint64(1)
            << true;
        QTest::newRow("unknown codes stay")
            << Obj{{"id", "t1"}, {"type", "NEW_TYPE"}, {"status", "ARCHIVED"}, {"sourceType", "ROBOT"}}
            << made<T>([](T& t) {
                   t.id = u"t1"_s;
                   t.type = u"NEW_TYPE"_s;
                   t.status = u"ARCHIVED"_s;
                   t.sourceType = u"ROBOT"_s;
               })
            << qint64(1) << true;
        // An offset names an instant; a time without one stays the local time it names.
        QTest::newRow("a time with an offset")
            << Obj{{"id", "t1"}, {"occurredAt", "2024-03-10T20:30:00+05:00"}} << made<T>([](T& t) {
                   t.id = u"t1"_s;
                   // 20:30 at +05:00 is 15:30 in UTC, and the time read must also carry the UTC
                   // spec.
                   t.occurredAt = utc(u"2024-03-10T15:30:00Z"_s);
               })
            << qint64(1) << true;
        QTest::newRow("a time without an offset")
            << Obj{{"id", "t1"}, {"occurredAt", "2024-03-10T20:30:00"}} << made<T>([](T& t) {
                   t.id = u"t1"_s;
                   // Built from a date and a time, this is local time in whatever zone the test
                   // runs, so the expectation holds on any machine. Going through utc() would
                   // change the spec and fail the comparison.
                   t.occurredAt = QDateTime(QDate(2024, 3, 10), QTime(20, 30));
               })
            << qint64(1) << true;
        // The number is given here, so the revisionNo member itself must hold 1; in the rows
        // without a readable number it stays unset and only revision() answers 1.
        QTest::newRow("an older version")
            << Obj{{"id", "t1"}, {"latestRevisionId", "t3"}, {"revisionNo", 1}} << made<T>([](T& t) {
                   t.id = u"t1"_s;
                   t.latestRevisionId = u"t3"_s;
                   t.revisionNo = 1;
               })
            << qint64(1) << false;
    }
    void transactions() {
        QFETCH(Obj, json);
        QFETCH(MoneyTransaction, want);
        const MoneyTransaction got = MoneyTransaction::fromJson(json);
        QCOMPARE(got.occurredAt, want.occurredAt);
        // Two QDateTime values are equal when they name the same instant, whatever their spec, so
        // the comparison above would accept a local time in place of a UTC one. A missing time
        // stands as UTC on both sides; a time missing on one side only has already failed above,
        // since QCOMPARE leaves the function on a mismatch.
        QCOMPARE(got.occurredAt ? got.occurredAt->timeSpec() : Qt::UTC,
                 want.occurredAt ? want.occurredAt->timeSpec() : Qt::UTC);
        QVERIFY(got == want);
        QTEST(got.revision(), "revision");
        QTEST(got.latest(), "latest");
    }

    void history_data() {
        QTest::addColumn<Obj>("json");
        QTest::addColumn<MoneyRevisionHistory>("want");
        // Shared by two rows: the first expects it read into beforeRecord, the second expects it
        // dropped because its counterpart is no object.
        const Obj before{{"amount", "1500.00"},
                         {"occurredAt", "2024-03-10T20:30:00Z"},
                         {"categoryId", "c1"},
                         {"categoryName", "Аренда"},
                         {"comment", "за март"}};
        const MoneyTransactionSnapshot beforeRecord{.amount = u"1500.00"_s,
                                                    .occurredAt = utc(u"2024-03-10T20:30:00Z"_s),
                                                    .categoryId = u"c1"_s,
                                                    .categoryName = u"Аренда"_s,
                                                    .comment = u"за март"_s};
        // The "after" object is only partly readable: the number 1200 becomes "1200" and the
        // boolean comment is dropped. It still counts as a snapshot, so the revision keeps both
        // sides of the change.
        QTest::newRow("full") << Obj{{"items", Arr{Obj{{"revisionNo", 2},
                                                       {"action", "SAVE"},
                                                       {"versionId", "t2"},
                                                       {"createdAt", "2024-03-11T04:00:00Z"},
                                                       {"actorName", "Ким Дмитрий"},
                                                       {"reason", "ошибка"},
                                                       {"before", before},
                                                       {"after", Obj{{"amount", 1200}, {"comment", true}}}}}}}
                              << MoneyRevisionHistory{
                                     .items = {MoneyRevision{
                                         .revisionNo = 2,
                                         .action = u"SAVE"_s,
                                         .versionId = u"t2"_s,
                                         .createdAt = utc(u"2024-03-11T04:00:00Z"_s),
                                         .actorName = u"Ким Дмитрий"_s,
                                         .reason = u"ошибка"_s,
                                         .before = beforeRecord,
                                         .after = MoneyTransactionSnapshot{.amount = u"1200"_s}}}};
        // A snapshot that is no map leaves the revision without a change to show; an entry that
        // is no map is left out.
        QTest::newRow("one snapshot only, odd entries")
            << Obj{{"items", Arr{Obj{{"action", "RESTORE_ALL"},
                                     {"revisionNo", "3"},
                                     {"before", before},
                                     {"after", "x"}},
                                 5, "x"}}}
            << MoneyRevisionHistory{.items = {MoneyRevision{.action = u"RESTORE_ALL"_s}}};
        QTest::newRow("no items") << Obj{} << MoneyRevisionHistory{};
        // An object under "items" gives an empty history; its values are not taken for entries.
        QTest::newRow("items of another type") << Obj{{"items", Obj{{"a", 1}}}} << MoneyRevisionHistory{};
    }
    void history() {
        QFETCH(Obj, json);
        QFETCH(MoneyRevisionHistory, want);
        const MoneyRevisionHistory got = MoneyRevisionHistory::fromJson(json);
        // Comparing the sizes first makes a wrongly kept or dropped entry show as two counts,
        // where the check below says only that the histories differ.
        QCOMPARE(got.items.size(), want.items.size());
        QVERIFY(got == want);
        // Applies to the row whose revisionNo is the text "3": it is not read, and revision()
        // falls back to 1 as it does for a transaction.
        if (!got.items.isEmpty() && !got.items.first().revisionNo)
            QCOMPARE(got.items.first().revision(), qint64(1));
    }

    void categories_data() {
        QTest::addColumn<Obj>("json");
        QTest::addColumn<MoneyCategory>("want");
        // The expected category does not set active, so this row also relies on the default
        // matching a JSON true.
        QTest::newRow("full") << Obj{{"id", "c1"}, {"name", "Аренда"}, {"kind", "OPEX"}, {"active", true},
                                     {"parentId", "c0"}, {"system", true}}
                              << MoneyCategory{.id = u"c1"_s, .name = u"Аренда"_s, .kind = u"OPEX"_s,
                                               .parentId = u"c0"_s, .system = true};
        QTest::newRow("switched off")
            << Obj{{"id", "c2"}, {"active", false}} << MoneyCategory{.id = u"c2"_s, .active = false};
        // Only a JSON false switches a category off.
        QTest::newRow("active of another type")
            << Obj{{"id", 4}, {"name", 5}, {"kind", "NEW_KIND"}, {"active", "false"}, {"system", "true"}}
            << MoneyCategory{.id = u"4"_s, .kind = u"NEW_KIND"_s};
        // A parent is read as an id is, so a parent written as a number still finds its category.
        QTest::newRow("parents") << Obj{{"id", "c5"}, {"parentId", 4}} << MoneyCategory{.id = u"c5"_s, .parentId = u"4"_s};
        // An empty parentId must give the same record as a missing one, and a null system must
        // leave the default.
        QTest::newRow("no parent") << Obj{{"id", "c6"}, {"parentId", ""}, {"system", QJsonValue::Null}}
                                   << MoneyCategory{.id = u"c6"_s};
        // An unreadable parent costs the category only its parent; the id is still read.
        QTest::newRow("parent of another type") << Obj{{"id", "c7"}, {"parentId", Obj{}}} << MoneyCategory{.id = u"c7"_s};
    }
    void categories() {
        QFETCH(Obj, json);
        QFETCH(MoneyCategory, want);
        QVERIFY(MoneyCategory::fromJson(json) == want);
    }
};

TABRO_TEST(MoneyTransactionRecordsTest)
#include "money_transaction_records_test.moc"
