// Risk events and the exceptions answer read from the server's
// objects: full objects, members missing or of another type (read as none), numbers out of
// range, unknown codes kept as they came.
#include "state/control/risk_records.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
using Obj = QJsonObject;
using Arr = QJsonArray;
using Text = std::optional<QString>;

// The baseline for most tests below: every member is there with a type the reader takes. The texts
// all differ, so two members read into each other's place fail the comparison. amount and
// details.amount differ by the sign alone (1500.50 and -1500.50), which tells the event's own sum
// from the change. Both flags are true; the rows that turn one of them to text tell them apart.
Obj fullEvent() {
    return Obj{{"id", "e1"},
               {"kind", "CUSTODY_CORRECTION"},
               {"afterKitchen", true},
               {"details",
                Obj{{"failed", true}, {"amount", "-1500.50"}, {"cashierUserId", "u9"}, {"accountId", "a1"}}},
               {"occurredAt", "2025-03-04T09:30:00Z"},
               {"userId", "u7"},
               {"userName", "Марат"},
               {"approvedByName", "Айгерим"},
               {"restaurantId", "r1"},
               {"restaurantName", "Абая"},
               {"reason", "Ошибка"},
               {"orderId", "o1"},
               {"orderNumber", "A-17"},
               {"amount", "1500.50"},
               {"entityType", "till_custody_entry"},
               {"entityId", "ce1"}};
}

// Keeps an absent value apart from an empty one: nullopt becomes "none", an empty text stays
// empty. An event text that is itself "none" would look absent, so the events here do not use that
// word.
QString shown(const Text& text) {
    return text.value_or(u"none"_s);
}

QString shown(bool flag) {
    return flag ? u"true"_s : u"false"_s;
}

// Every member of the event by its key ("details." before the members of the details).
QHash<QString, QString> members(const RiskEvent& e) {
    // id, kind, occurredAt and restaurantName go in without shown(): they are plain strings, for
    // which missing means empty, not none. A member added to RiskEvent is checked only once it has
    // a key here and in the expected map below.
    return {{u"id"_s, e.id},
            {u"kind"_s, e.kind},
            {u"afterKitchen"_s, shown(e.afterKitchen)},
            {u"details.failed"_s, shown(e.failed)},
            {u"details.amount"_s, shown(e.change)},
            {u"details.cashierUserId"_s, shown(e.cashierUserId)},
            {u"details.accountId"_s, shown(e.accountId)},
            {u"occurredAt"_s, e.occurredAt},
            {u"userId"_s, shown(e.userId)},
            {u"userName"_s, shown(e.userName)},
            {u"approvedByName"_s, shown(e.approvedByName)},
            {u"restaurantId"_s, shown(e.restaurantId)},
            {u"restaurantName"_s, e.restaurantName},
            {u"reason"_s, shown(e.reason)},
            {u"orderId"_s, shown(e.orderId)},
            {u"orderNumber"_s, shown(e.orderNumber)},
            {u"amount"_s, shown(e.amount)},
            {u"entityType"_s, shown(e.entityType)},
            {u"entityId"_s, shown(e.entityId)}};
}
} // namespace

// Each slot stands alone and needs no server or window: objects go straight into fromJson. Qt Test
// takes the rows for a slot from the slot of the same name ending in _data.
class RiskRecordsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void fullEventReadsEveryMember() {
        // Whole maps are compared, so a key too many or too few fails as surely as a wrong value.
        const QHash<QString, QString> read = members(RiskEvent::fromJson(fullEvent()));
        const QHash<QString, QString> expected{{u"id"_s, u"e1"_s},
                                               {u"kind"_s, u"CUSTODY_CORRECTION"_s},
                                               {u"afterKitchen"_s, u"true"_s},
                                               {u"details.failed"_s, u"true"_s},
                                               {u"details.amount"_s, u"-1500.50"_s},
                                               {u"details.cashierUserId"_s, u"u9"_s},
                                               {u"details.accountId"_s, u"a1"_s},
                                               {u"occurredAt"_s, u"2025-03-04T09:30:00Z"_s},
                                               {u"userId"_s, u"u7"_s},
                                               {u"userName"_s, u"Марат"_s},
                                               {u"approvedByName"_s, u"Айгерим"_s},
                                               {u"restaurantId"_s, u"r1"_s},
                                               {u"restaurantName"_s, u"Абая"_s},
                                               {u"reason"_s, u"Ошибка"_s},
                                               {u"orderId"_s, u"o1"_s},
                                               {u"orderNumber"_s, u"A-17"_s},
                                               {u"amount"_s, u"1500.50"_s},
                                               {u"entityType"_s, u"till_custody_entry"_s},
                                               {u"entityId"_s, u"ce1"_s}};
        QCOMPARE(read, expected);
        // Nothing at all reads as none, and never throws.
        const QHash<QString, QString> empty = members(RiskEvent::fromJson(Obj{}));
        // Nothing has three forms by the type of the member: empty for plain strings, "none" for
        // optionals, "false" for flags. The key is the failure message, so it names the member
        // that read otherwise.
        for (auto it = empty.cbegin(); it != empty.cend(); ++it)
            QVERIFY2(it.value().isEmpty() || it.value() == u"none"_s || it.value() == u"false"_s,
                     qPrintable(it.key()));
    }

    // One member changed at a time; every other member reads as in the full event.
    void oddEventMembers_data() {
        QTest::addColumn<QString>("member");
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<QString>("read"); // the member as read, "none" for none
        // Undefined means the key is not in the object at all, while QJsonValue() is a null that
        // stays in it. The test removes the key for the first and inserts the second, so both ways
        // of sending nothing are covered.
        const QJsonValue missing = QJsonValue(QJsonValue::Undefined);
        QTest::newRow("unknown kind kept") << u"kind"_s << QJsonValue("NEW_KIND") << u"NEW_KIND"_s;
        QTest::newRow("kind a number") << u"kind"_s << QJsonValue(3) << QString();
        QTest::newRow("id a number") << u"id"_s << QJsonValue(5) << QString();
        // The flags take a JSON true and nothing that resembles it: the text "true" and the number
        // 1 both read as false.
        QTest::newRow("after kitchen as text") << u"afterKitchen"_s << QJsonValue("true") << u"false"_s;
        QTest::newRow("after kitchen as 1") << u"afterKitchen"_s << QJsonValue(1) << u"false"_s;
        QTest::newRow("failed as text") << u"details.failed"_s << QJsonValue("true") << u"false"_s;
        // A sum may come as text or as a number: -200.5 becomes the text "-200.5". An object is
        // neither, so it reads as none.
        QTest::newRow("change a number") << u"details.amount"_s << QJsonValue(-200.5) << u"-200.5"_s;
        QTest::newRow("change an object") << u"details.amount"_s << QJsonValue(Obj{}) << u"none"_s;
        // Unlike userId and entityId below, where a number reads as none, the ids in the details
        // may be numbers if they are whole and fit 64 bits: 42 becomes "42", while 4.5 and 1e30
        // give none.
        QTest::newRow("cashier a whole number") << u"details.cashierUserId"_s << QJsonValue(42) << u"42"_s;
        QTest::newRow("cashier a fraction") << u"details.cashierUserId"_s << QJsonValue(4.5) << u"none"_s;
        QTest::newRow("account beyond 64 bits") << u"details.accountId"_s << QJsonValue(1e30) << u"none"_s;
        QTest::newRow("occurred at a number") << u"occurredAt"_s << QJsonValue(1700000000) << QString();
        QTest::newRow("user id a number") << u"userId"_s << QJsonValue(7) << u"none"_s;
        QTest::newRow("user name null") << u"userName"_s << QJsonValue() << u"none"_s;
        QTest::newRow("approver missing") << u"approvedByName"_s << missing << u"none"_s;
        QTest::newRow("branch name missing") << u"restaurantName"_s << missing << QString();
        QTest::newRow("reason a list") << u"reason"_s << QJsonValue(Arr{"a"}) << u"none"_s;
        QTest::newRow("order number a number") << u"orderNumber"_s << QJsonValue(1017) << u"1017"_s;
        QTest::newRow("order number a truth value") << u"orderNumber"_s << QJsonValue(true) << u"none"_s;
        QTest::newRow("amount a number") << u"amount"_s << QJsonValue(2100.5) << u"2100.5"_s;
        // A sum sent as text must stay text. These 25 digits would not survive a double, which
        // keeps about 17 at best.
        QTest::newRow("amount beyond 64 bits kept exact")
            << u"amount"_s << QJsonValue("123456789012345678901234.5") << u"123456789012345678901234.5"_s;
        QTest::newRow("amount null") << u"amount"_s << QJsonValue() << u"none"_s;
        QTest::newRow("unknown entity type kept") << u"entityType"_s << QJsonValue("refund") << u"refund"_s;
        QTest::newRow("entity id a number") << u"entityId"_s << QJsonValue(9) << u"none"_s;
    }
    void oddEventMembers() {
        QFETCH(QString, member);
        QFETCH(QJsonValue, value);
        QFETCH(QString, read);
        Obj json = fullEvent();
        // toObject() gives a copy, so a change to details does not reach json until it is put back
        // below.
        Obj details = json.value("details"_L1).toObject();
        const bool inDetails = member.startsWith(u"details."_s);
        // Picks which object to edit; mid(8) then drops "details.". So "details.amount" changes
        // amount inside the details, and "amount" changes the one on the event itself.
        Obj& target = inDetails ? details : json;
        const QString key = inDetails ? member.mid(8) : member;
        if (value.isUndefined())
            target.remove(key);
        else
            target.insert(key, value);
        // Without this a row about the details would compare an unchanged event.
        json.insert("details"_L1, details);
        // The expectation is the full reading with one entry replaced, so an odd value that
        // disturbs another member fails too. A row must use a key that members() returns:
        // operator[] would add a misspelt one and the maps would differ.
        QHash<QString, QString> expected = members(RiskEvent::fromJson(fullEvent()));
        expected[member] = read;
        QCOMPARE(members(RiskEvent::fromJson(json)), expected);
    }

    // All four members of the details fall back together, while the event's own amount still reads
    // 1500.50, so it does not depend on the details.
    void detailsNotAnObject() {
        Obj json = fullEvent();
        json.insert("details"_L1, "PIN");
        const RiskEvent e = RiskEvent::fromJson(json);
        QVERIFY(!e.failed);
        QCOMPARE(e.change, std::nullopt);
        QCOMPARE(e.cashierUserId, std::nullopt);
        QCOMPARE(e.accountId, std::nullopt);
        QCOMPARE(e.amount, Text(u"1500.50"_s));
    }

    // The journal's list: what it looks at in every event agrees before and after the event is
    // read; anything but a list of items is an empty journal.
    void journalList() {
        // Holds one trouble for each question the list answers: a userId of another type, no
        // userName and an empty reason.
        Obj second{{"id", "e2"}, {"kind", "DISCOUNT"}, {"userId", 3}, {"reason", ""}};
        const RiskEvents events = RiskEvents::fromJson(Obj{{"items", Arr{fullEvent(), second}}});
        QCOMPARE(events.size(), 2);
        // at() is called at the end of the first pass, so that pass asks before the events are
        // read and the second asks after. The answers must not depend on which came first.
        for (int pass = 0; pass < 2; ++pass) {
            QCOMPARE(events.userIdOf(0), Text(u"u7"_s));
            QCOMPARE(events.userNameOf(0), Text(u"Марат"_s));
            QVERIFY(events.hasReason(0));
            QCOMPARE(events.userIdOf(1), std::nullopt);
            QCOMPARE(events.userNameOf(1), std::nullopt);
            QVERIFY(!events.hasReason(1)); // an empty reason is none to show
            (void)events.at(0);
            (void)events.at(1);
        }
        QCOMPARE(events.at(1).kind, u"DISCOUNT"_s);
        QCOMPARE(RiskEvents::fromJson(Obj{{"items", "none"}}).size(), 0);
        QCOMPARE(RiskEvents::fromJson(Obj{}).size(), 0);
    }

    void exceptionsAnswer() {
        // Good and odd entries share one answer, so an odd one must not spoil its neighbours.
        // Three entries are sent as employees and three as kinds of the first; "junk" is no object
        // and is dropped from both, which leaves two and two.
        const ExceptionsAnswer a = ExceptionsAnswer::fromJson(Obj{
            {"factor", 1.5},
            {"networkSharePct", "2.44"},
            {"employees", Arr{Obj{{"userId", "u1"},
                                  {"name", "Айгерим"},
                                  {"amount", "3200.00"},
                                  {"revenue", 120000},
                                  {"sharePct", 2.67},
                                  {"flagged", true},
                                  {"kinds", Arr{Obj{{"kind", "CANCEL"}, {"count", 3}},
                                                Obj{{"kind", "SOMETHING_NEW"}, {"count", "2"}}, "junk"}}},
                              Obj{{"userId", 7},
                                  {"name", "Без выручки"},
                                  {"sharePct", QJsonValue()},
                                  {"flagged", "true"},
                                  {"kinds", "CANCEL"}},
                              "junk"}},
            {"online", Obj{{"amount", "500"}, {"kinds", Arr{Obj{{"kind", "REFUND"}, {"count", 1}}}}}},
            {"approvers", Arr{Obj{{"userId", "u2"}, {"name", "Марат"}, {"count", 4}, {"amount", 800.5}}}}});
        // Numbers and texts end in the same form: 1.5 becomes "1.5", and "3200.00" keeps its zeros
        // because text is left as sent.
        QCOMPARE(a.factor, Text(u"1.5"_s));
        QCOMPARE(a.networkSharePct, Text(u"2.44"_s));
        // The size is checked before the entries are used: a failed QCOMPARE leaves the slot, so
        // the indexes below cannot run past the end.
        QCOMPARE(a.employees.size(), 2);
        const ExceptionLine& first = a.employees[0];
        QCOMPARE(first.userId, u"u1"_s);
        QCOMPARE(first.amount, Text(u"3200.00"_s));
        QCOMPARE(first.revenue, Text(u"120000"_s));
        QCOMPARE(first.sharePct, Text(u"2.67"_s));
        QVERIFY(first.flagged);
        QCOMPARE(first.kinds.size(), 2);
        QCOMPARE(first.kinds[1].kind, u"SOMETHING_NEW"_s);
        QCOMPARE(first.kinds[1].count, Text(u"2"_s));
        // Sums the whole counts of the kinds: 3 sent as a number and 2 sent as the text "2" make
        // 5.
        QCOMPARE(first.operations(), 5);
        // An id of another type, no share, a flag as text and kinds that are no list.
        const ExceptionLine& second = a.employees[1];
        QCOMPARE(second.userId, QString());
        QCOMPARE(second.sharePct, std::nullopt);
        QVERIFY(!second.flagged);
        QVERIFY(second.kinds.isEmpty());
        // Has to come before the arrows below, since reading through an empty optional is
        // undefined.
        QVERIFY(a.online);
        QCOMPARE(a.online->amount, Text(u"500"_s));
        QCOMPARE(a.online->operations(), 1);
        QCOMPARE(a.approvers.size(), 1);
        QCOMPARE(a.approvers[0].count, Text(u"4"_s));
        QCOMPARE(a.approvers[0].amount, Text(u"800.5"_s));

        // A text in place of the online object gives no line at all, not a line of empty members.
        // A truth value is neither number nor text, so factor is none.
        const ExceptionsAnswer bare = ExceptionsAnswer::fromJson(Obj{{"online", "site"}, {"factor", true}});
        QVERIFY(bare.employees.isEmpty());
        QVERIFY(bare.approvers.isEmpty());
        QCOMPARE(bare.online, std::nullopt);
        QCOMPARE(bare.factor, std::nullopt);
        QCOMPARE(bare.networkSharePct, std::nullopt);
    }

    // A kind's count is shown as sent and summed as a whole number; anything else adds nothing.
    void kindCounts_data() {
        QTest::addColumn<QJsonValue>("value");
        // The text to show and the number to sum are kept apart, so a count that cannot be summed
        // can still be shown.
        QTest::addColumn<Text>("count");
        QTest::addColumn<qint64>("whole");
        QTest::newRow("whole") << QJsonValue(3) << Text(u"3"_s) << qint64(3);
        QTest::newRow("whole text") << QJsonValue("12") << Text(u"12"_s) << qint64(12);
        // This is 1152921504606846976, above 2^53, where doubles stop holding every whole number.
        // The text must have all its digits and the sum must get the same number.
        QTest::newRow("beyond double's exact range")
            << QJsonValue(qint64(1) << 60) << Text(QString::number(qint64(1) << 60)) << (qint64(1) << 60);
        // Not rounded to 2 or 3: a fraction is shown and adds 0.
        QTest::newRow("fraction") << QJsonValue(2.5) << Text(u"2.5"_s) << qint64(0);
        // Written out in full and not as 1e+30. It adds nothing, as qint64 ends near 9.22e18.
        QTest::newRow("beyond 64 bits")
            << QJsonValue(1e30) << Text(u"1000000000000000000000000000000"_s) << qint64(0);
        QTest::newRow("text beyond 64 bits")
            << QJsonValue("123456789012345678901234") << Text(u"123456789012345678901234"_s) << qint64(0);
        QTest::newRow("not a number") << QJsonValue("many") << Text(u"many"_s) << qint64(0);
        QTest::newRow("truth value") << QJsonValue(true) << Text() << qint64(0);
        QTest::newRow("missing") << QJsonValue(QJsonValue::Undefined) << Text() << qint64(0);
    }
    void kindCounts() {
        QFETCH(QJsonValue, value);
        QFETCH(Text, count);
        QFETCH(qint64, whole);
        Obj json{{"kind", "CANCEL"}};
        // The row without a value leaves the key out, so the reader meets a missing count and not
        // a null one.
        if (!value.isUndefined())
            json.insert("count"_L1, value);
        const RiskKindCount read = RiskKindCount::fromJson(json);
        QCOMPARE(read.count, count);
        QCOMPARE(read.whole, whole);
    }
};

// The class with Q_OBJECT is declared in a .cpp, so moc's output has to be included below it,
// after the whole class.
TABRO_TEST(RiskRecordsTest)
#include "risk_records_test.moc"
