// A cash operation of a till read from the server's object: a full one, members missing or of
// another type (read as none), unknown codes kept, which mark counts as the newest for the shift's
// step and which as the operation's check status for the journal, and the shift it names; a list
// answer of them, read operation by operation.
#include "state/finance/cash_operation_records.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
using Obj = QJsonObject;
using Arr = QJsonArray;
using Text = std::optional<QString>;

// Baseline for the tests below, which change or remove single members. Two details matter to them:
// the first entry of checks is CHECKED, so the operation counts as checked until checks itself is
// changed, and there is no tillSessionId, so the shift comes from tillSession.
Obj fullOperation() {
    return Obj{{"id", "o1"},
               {"number", 117},
               {"typeName", "Инкассация"},
               {"occurredAt", "2026-12-19T05:12:00Z"},
               {"restaurantId", "r-abay"},
               {"createdByName", "Ким Дмитрий"},
               {"comment", "В банк"},
               {"amount", "5000.00"},
               {"status", "POSTED"},
               {"restaurantName", "Абая"},
               {"direction", "OUT"},
               {"transactionType", "EXPENSE"},
               {"photoRequired", true},
               {"photos", Arr{Obj{{"id", "p1"}, {"uploadedByName", "Ким Дмитрий"}, {"createdAt", "2026-12-19T06:00:00Z"}}}},
               {"categoryChange", Obj{{"beforeName", "Прочее"},
                                      {"afterName", "Хозтовары"},
                                      {"byName", "Сарсенова Айгерим"},
                                      {"at", "2026-12-19T07:00:00Z"}}},
               {"tillSession", Obj{{"id", "s1"}, {"number", 412}, {"cashierName", "Ахметова Дана"}}},
               {"categoryId", "c1"},
               {"categoryName", "Хозтовары"},
               {"accountDisplayName", "Касса Абая"},
               {"accountName", "Касса"},
               {"counterparty", "ИП Ким"},
               {"approvedByName", "Иванов Пётр"},
               {"checks", Arr{Obj{{"id", "k2"},
                                  {"status", "CHECKED"},
                                  {"actualAmount", "4990.00"},
                                  {"createdByName", "Сарсенова Айгерим"},
                                  {"createdAt", "2026-12-19T08:00:00Z"},
                                  {"comment", "Сверено"}},
                              Obj{{"id", "k1"}, {"status", "QUESTION"}}}}};
}

// Builds the expected times. The result is in UTC, as the times read from the object are compared
// in UTC; Latin-1 is enough because ISO dates are plain ASCII.
QDateTime utc(const char* text) {
    return QDateTime::fromString(QString::fromLatin1(text), Qt::ISODate).toUTC();
}
} // namespace

// Qt Test runs the private slots and pairs a test with its rows by name: oddMembers runs once per
// row of oddMembers_data. Renaming one without the other leaves the test with no rows to fetch
// from.
class CashOperationRecordTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void fullOperationReadsEveryMember() {
        const CashOperation o = CashOperation::fromJson(fullOperation());
        QCOMPARE(o.id, u"o1"_s);
        // The JSON number 117 becomes text, so numbers sent as digits or as a string end up alike.
        QCOMPARE(o.number, Text(u"117"_s));
        QCOMPARE(o.typeName, u"Инкассация"_s);
        QCOMPARE(o.occurredAt,
                 std::optional(QDateTime::fromString(u"2026-12-19T05:12:00Z"_s, Qt::ISODate).toUTC()));
        QCOMPARE(o.restaurantId, Text(u"r-abay"_s));
        QCOMPARE(o.createdByName, Text(u"Ким Дмитрий"_s));
        QCOMPARE(o.comment, Text(u"В банк"_s));
        // The amount stays the text the server sent, with both decimals; turning it into a
        // floating number would lose them.
        QCOMPARE(o.amount, Text(u"5000.00"_s));
        QCOMPARE(o.status, u"POSTED"_s);
        // Stands before the calls that reach into the list: a failed QCOMPARE leaves the method,
        // so newestCheck() and first() below are not used on an empty list.
        QCOMPARE(o.checks.size(), 2);
        // The first entry is the newest: k2 with 4990.00, not k1, which stands after it.
        QCOMPARE(o.newestCheck()->actualAmount, Text(u"4990.00"_s));
        QVERIFY(o.checked());
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments. The map flag records that the entry came as a JSON object, which entries of
        // other types do not get to claim.
        QCOMPARE(o.checks.first(), (CashOperationCheck{.id = u"k2"_s,
                                                       .status = u"CHECKED"_s,
                                                       .actualAmount = u"4990.00"_s,
                                                       .createdByName = u"Сарсенова Айгерим"_s,
                                                       .createdAt = utc("2026-12-19T08:00:00Z"),
                                                       .comment = u"Сверено"_s,
                                                       .map = true}));
        QCOMPARE(o.restaurantName, Text(u"Абая"_s));
        QCOMPARE(o.direction, u"OUT"_s);
        QCOMPARE(o.transactionType, u"EXPENSE"_s);
        QVERIFY(o.photoRequired);
        QCOMPARE(o.photos, (QList<CashOperationPhoto>{{.id = u"p1"_s,
                                                       .uploadedByName = u"Ким Дмитрий"_s,
                                                       .createdAt = utc("2026-12-19T06:00:00Z")}}));
        QCOMPARE(o.categoryChange, std::optional(CashCategoryChange{.beforeName = u"Прочее"_s,
                                                                    .afterName = u"Хозтовары"_s,
                                                                    .byName = u"Сарсенова Айгерим"_s,
                                                                    .at = utc("2026-12-19T07:00:00Z")}));
        QCOMPARE(o.tillSession, std::optional(CashOperationShift{
                                    .id = u"s1"_s, .number = u"412"_s, .cashierName = u"Ахметова Дана"_s}));
        // With no tillSessionId in the object, the id within tillSession is the answer.
        QCOMPARE(o.shiftId(), u"s1"_s);
        QCOMPARE(o.categoryId, Text(u"c1"_s));
        QCOMPARE(o.categoryName, Text(u"Хозтовары"_s));
        QCOMPARE(o.accountDisplayName, Text(u"Касса Абая"_s));
        QCOMPARE(o.accountName, Text(u"Касса"_s));
        QCOMPARE(o.counterparty, Text(u"ИП Ким"_s));
        QCOMPARE(o.approvedByName, Text(u"Иванов Пётр"_s));
        QCOMPARE(o.lastCheck(), Text(u"CHECKED"_s));
    }

    // One member changed at a time; what it reads as, and whether the operation counts as checked.
    void oddMembers_data() {
        QTest::addColumn<QString>("member");
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<QString>("read"); // "none" for none
        QTest::addColumn<bool>("checked");
        // Undefined marks a member to be removed. It differs from a default QJsonValue(), which is
        // null and is inserted as such, so a row can tell a missing member from a null one.
        const QJsonValue missing(QJsonValue::Undefined);
        QTest::newRow("number missing") << u"number"_s << missing << u"none"_s << true;
        QTest::newRow("number as text") << u"number"_s << QJsonValue("117") << u"117"_s << true;
        // A number is written out as it is, 5000.5, and not padded to two decimals.
        QTest::newRow("amount a number") << u"amount"_s << QJsonValue(5000.5) << u"5000.5"_s << true;
        QTest::newRow("amount null") << u"amount"_s << QJsonValue() << u"none"_s << true;
        QTest::newRow("unknown status kept") << u"status"_s << QJsonValue("ON_HOLD") << u"ON_HOLD"_s << true;
        // Status is a plain string, not an optional, so a value of the wrong type reads as empty
        // and not as "none". It is not turned into "1" either, unlike the operation's number.
        QTest::newRow("status a number") << u"status"_s << QJsonValue(1) << QString() << true;
        // Text that is no date gives no time at all, so callers need not test for an invalid
        // QDateTime.
        QTest::newRow("time unreadable") << u"occurredAt"_s << QJsonValue("утром") << u"none"_s << true;
        // An id must come as text: 4 is not turned into "4", while a number in accountName below
        // is.
        QTest::newRow("branch a number names none")
            << u"restaurantId"_s << QJsonValue(4) << u"none"_s << true;
        QTest::newRow("no marks") << u"checks"_s << missing << u"0"_s << false;
        // A lone object is not taken as a list of one, so its CHECKED counts for nothing.
        QTest::newRow("marks not a list")
            << u"checks"_s << QJsonValue(Obj{{"status", "CHECKED"}}) << u"0"_s << false;
        // The older CHECKED at index 1 does not help: the first entry, a question, decides.
        QTest::newRow("a later question unchecks")
            << u"checks"_s << QJsonValue(Arr{Obj{{"status", "QUESTION"}}, Obj{{"status", "CHECKED"}}})
            << u"2"_s << false;
        // The stray string keeps its place in the list, hence a size of 2. As the first entry it
        // decides the shift's step, and the CHECKED object behind it is not consulted.
        QTest::newRow("a newest mark that is no map")
            << u"checks"_s << QJsonValue(Arr{"CHECKED", Obj{{"status", "CHECKED"}}}) << u"2"_s << false;
        QTest::newRow("unknown mark kept")
            << u"checks"_s << QJsonValue(Arr{Obj{{"status", "DOUBT"}}}) << u"1"_s << false;
        QTest::newRow("unknown direction kept") << u"direction"_s << QJsonValue("SIDEWAYS") << u"SIDEWAYS"_s << true;
        QTest::newRow("direction a number") << u"direction"_s << QJsonValue(1) << QString() << true;
        QTest::newRow("effect missing") << u"transactionType"_s << missing << QString() << true;
        // Only a JSON true asks for a photo; the text "true" reads as false.
        QTest::newRow("photo asked as text") << u"photoRequired"_s << QJsonValue("true") << u"false"_s << true;
        QTest::newRow("photos not a list") << u"photos"_s << QJsonValue(Obj{{"id", "p1"}}) << u"0"_s << true;
        // Photos differ from checks here: "p0" is dropped, not kept as an empty entry. One photo
        // remains, so the test shows its id, the number 7 read as "7", in place of the count.
        QTest::newRow("a photo that is no map left out")
            << u"photos"_s << QJsonValue(Arr{"p0", Obj{{"id", 7}}}) << u"7"_s << true;
        QTest::newRow("no category change") << u"categoryChange"_s << missing << u"none"_s << true;
        QTest::newRow("category change no map") << u"categoryChange"_s << QJsonValue("Хозтовары") << u"none"_s << true;
        // An object is enough for a change to exist, even with a null name in it; the name is then
        // none, giving "after " plus "none".
        QTest::newRow("category change without names")
            << u"categoryChange"_s << QJsonValue(Obj{{"beforeName", QJsonValue()}}) << u"after none"_s << true;
        QTest::newRow("no shift") << u"tillSession"_s << missing << u"none"_s << true;
        QTest::newRow("shift a list") << u"tillSession"_s << QJsonValue(Arr{}) << u"none"_s << true;
        // The shift itself is still there, without a number, which sets this row apart from the
        // two above where there is no shift.
        QTest::newRow("shift number missing") << u"tillSession"_s << QJsonValue(Obj{{"id", "s1"}}) << u"no number"_s << true;
        QTest::newRow("account name a number") << u"accountName"_s << QJsonValue(1010) << u"1010"_s << true;
        // Numbers are taken as text for a name, true and false are not.
        QTest::newRow("account name a truth value") << u"accountName"_s << QJsonValue(true) << u"none"_s << true;
        QTest::newRow("counterparty null") << u"counterparty"_s << QJsonValue() << u"none"_s << true;
    }
    // Takes the full operation, swaps in the row's value, reads the whole object and compares the
    // one member the row names, along with the checked state.
    void oddMembers() {
        QFETCH(QString, member);
        QFETCH(QJsonValue, value);
        QFETCH(QString, read);
        Obj json = fullOperation();
        if (value.isUndefined())
            json.remove(member);
        else
            json.insert(member, value);
        const CashOperation o = CashOperation::fromJson(json);
        const auto text = [](const Text& v) { return v ? *v : u"none"_s; };
        // Turns the members under test into text so that one string column can hold the expected
        // value of them all. A new row needs its member listed here: a missing key gives an empty
        // string, which equals the expected value of rows such as "status a number".
        const QHash<QString, QString> got{
            {u"number"_s, text(o.number)},
            {u"amount"_s, text(o.amount)},
            {u"status"_s, o.status},
            {u"occurredAt"_s, o.occurredAt ? o.occurredAt->toString(Qt::ISODate) : u"none"_s},
            {u"restaurantId"_s, text(o.restaurantId)},
            {u"checks"_s, QString::number(o.checks.size())},
            {u"direction"_s, o.direction},
            {u"transactionType"_s, o.transactionType},
            {u"photoRequired"_s, o.photoRequired ? u"true"_s : u"false"_s},
            {u"photos"_s, o.photos.size() == 1 ? o.photos.first().id : QString::number(o.photos.size())},
            {u"categoryChange"_s, o.categoryChange ? u"after "_s + text(o.categoryChange->afterName) : u"none"_s},
            {u"tillSession"_s, o.tillSession ? o.tillSession->number.value_or(u"no number"_s) : u"none"_s},
            {u"accountName"_s, text(o.accountName)},
            {u"counterparty"_s, text(o.counterparty)}};
        QCOMPARE(got.value(member), read);
        QTEST(o.checked(), "checked");
        // One odd member must not spoil the reading of the others, so the id still reads o1 unless
        // the row changes the id itself.
        if (member != u"id")
            QCOMPARE(o.id, u"o1"_s);
    }

    // A list answer holds every object, one without an id too, and reads each when asked; what
    // the list is grouped and found by reads alike from the object alone and from the operation
    // read whole; a copy with one operation replaced leaves the list it came from as it was.
    void listOfOperations_data() {
        QTest::addColumn<QString>("member");
        QTest::addColumn<QJsonValue>("value");
        const QJsonValue missing(QJsonValue::Undefined);
        // Writes the comment the operation already has, so this row runs on the unchanged object.
        QTest::newRow("full") << u"comment"_s << QJsonValue("В банк");
        QTest::newRow("id missing") << u"id"_s << missing;
        QTest::newRow("id a number") << u"id"_s << QJsonValue(7);
        QTest::newRow("time unreadable") << u"occurredAt"_s << QJsonValue("утром");
        QTest::newRow("time missing") << u"occurredAt"_s << missing;
        QTest::newRow("branch a number") << u"restaurantId"_s << QJsonValue(4);
    }
    void listOfOperations() {
        QFETCH(QString, member);
        QFETCH(QJsonValue, value);
        Obj json = fullOperation();
        if (value.isUndefined())
            json.remove(member);
        else
            json.insert(member, value);
        // The empty object behind the operation must keep its place, so the list has two entries
        // and indexes match the server's answer.
        const CashOperations list = cashOperations({json, Obj{}});
        QCOMPARE(list.size(), 2);
        // Has to come before at(0), which reads the operation; after that the question would have
        // a different answer.
        QVERIFY(!list.readAlready(0));
        // Taken while the operation is unread, so its id, time and branch come from the JSON
        // object alone. The comparisons below then prove that both ways of reading agree on odd
        // values too.
        const CashOperationPlace unread = CashOperationPlace::of(list, 0);
        QCOMPARE(CashOperationPlace::idOf(list, 0), unread.id);
        // A reference into the list, used until the end of the method, so the list has to stay in
        // place that long.
        const CashOperation& whole = list.at(0);
        QCOMPARE(whole, CashOperation::fromJson(json));
        QCOMPARE(unread.id, whole.id);
        QCOMPARE(unread.occurredAt, whole.occurredAt);
        QCOMPARE(unread.restaurantId, whole.restaurantId);
        // Asked again now that the operation has been read; the time must not depend on which
        // source it came from.
        QCOMPARE(CashOperationPlace::of(list, 0).occurredAt, whole.occurredAt);
        QCOMPARE(list.at(1).id, QString());

        // A copy by value: the new comment is set on it without touching the operation in the
        // list.
        CashOperation changed = whole;
        changed.comment = u"Исправлено"_s;
        const CashOperations copy = list.replaced(0, changed);
        QCOMPARE(copy.at(0).comment, changed.comment);
        QCOMPARE(list.at(0), whole);
        // The entry that was not replaced is still readable through the copy.
        QCOMPARE(copy.at(1).id, QString());
    }

    // The journal and the card count the marks that came as maps; the shift's step takes the
    // first entry whatever it is. The shift named directly wins over the one within.
    void marksAndShift_data() {
        QTest::addColumn<QJsonValue>("checks");
        QTest::addColumn<QJsonValue>("direct");
        QTest::addColumn<QString>("lastCheck"); // "none" for none
        QTest::addColumn<int>("marks");
        QTest::addColumn<QString>("shiftId");
        const QJsonValue missing(QJsonValue::Undefined);
        // Both rules in one row: the journal skips the string and finds QUESTION as its one mark,
        // while the first entry, the string, leaves the operation unchecked.
        QTest::newRow("newest no map") << QJsonValue(Arr{"CHECKED", Obj{{"status", "QUESTION"}}}) << missing
                                       << u"QUESTION"_s << 1 << u"s1"_s;
        // Neither entry is an object, so there is no status and no mark. The directly named s9
        // wins over s1 within tillSession.
        QTest::newRow("no map at all") << QJsonValue(Arr{1, "CHECKED"}) << QJsonValue("s9") << u"none"_s << 0
                                       << u"s9"_s;
        // A shift id that is a number reads as none, so the answer falls back to s1 from
        // tillSession.
        QTest::newRow("none") << missing << QJsonValue(5) << u"none"_s << 0 << u"s1"_s;
    }
    void marksAndShift() {
        QFETCH(QJsonValue, checks);
        QFETCH(QJsonValue, direct);
        Obj json = fullOperation();
        // The baseline's own checks go first; a row with Undefined then leaves the operation
        // without the member.
        json.remove(u"checks"_s);
        if (!checks.isUndefined())
            json.insert(u"checks"_s, checks);
        if (!direct.isUndefined())
            json.insert(u"tillSessionId"_s, direct);
        const CashOperation o = CashOperation::fromJson(json);
        QTEST(o.lastCheck().value_or(u"none"_s), "lastCheck");
        // The cast matches the column's type, as QTEST compares values of one type and size()
        // returns a wider integer.
        QTEST(int(o.marks().size()), "marks");
        QTEST(o.shiftId(), "shiftId");
        // Holds for the three rows: the first entry is a string, a number or absent, and none of
        // these is a CHECKED object.
        QVERIFY(!o.checked());
    }
};

TABRO_TEST(CashOperationRecordTest)
#include "cash_operation_record_test.moc"
