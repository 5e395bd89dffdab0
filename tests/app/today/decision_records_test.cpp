// The waiting decisions answer read into its record: a full answer of every kind, counts and the
// total as whole numbers only, members missing or of another type read as none, codes kept as
// they came, the document groups read as far as they go, and the required members of each kind.
#include "state/common/decision_records.h"
#include "state/common/model_reader.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTest>

#include <limits>

using namespace Qt::StringLiterals;

namespace {

using Obj = QJsonObject;
using Arr = QJsonArray;

// Builds one group of the answer. The count is a QJsonValue and is not tied to the items, so a row
// can pass a count that differs from the number of items, such as 2 with one item.
Obj kind(const QJsonValue& count, const Arr& items = {}) {
    return Obj{{"count", count}, {"items", items}};
}

// Stands for an empty optional in the text tables. It keeps "no value" apart from an empty string:
// an empty guest name is expected as this marker, while a severity of another type is expected as
// a plain empty QString.
const QString kNone = u"<none>"_s;

// Turns an optional into a table cell, so a present value and an absent one can both be compared
// as a plain QString.
QString shown(const std::optional<QString>& text) {
    return text.value_or(kNone);
}

// One member of the first item of a kind, as text.
QString memberOf(const Decisions& d, const QString& member) {
    // The members have different types, so each branch converts its own to text and one test
    // function can serve the whole table. value(0) gives a default-constructed record when the
    // list is empty, so a group that was read without items does not index out of range.
    if (member == u"chat.guestName")
        return shown(d.chats.items.value(0).guestName);
    if (member == u"chat.unanswered")
        return QString::number(d.chats.items.value(0).unanswered);
    if (member == u"review.orderNo")
        return QString::number(d.reviews.items.value(0).orderNo);
    if (member == u"review.food")
        return shown(d.reviews.items.value(0).food);
    if (member == u"problem.severity")
        return d.problems.items.value(0).severity;
    if (member == u"problem.title")
        return shown(d.problems.items.value(0).title);
    // This member is an optional whole number, not optional text, so shown() does not fit and the
    // none case is spelled out here.
    if (member == u"recipe.versionNo") {
        const std::optional<qint64> number = d.recipes.items.value(0).versionNo;
        return number ? QString::number(*number) : kNone;
    }
    if (member == u"recipe.costDeltaPct")
        return shown(d.recipes.items.value(0).costDeltaPct);
    if (member == u"draft.totalAmount")
        return shown(d.stockDrafts.items.value(0).totalAmount);
    if (member == u"draft.id")
        return d.stockDrafts.items.value(0).id;
    // The number of records actually read, not the count member that came with the group; the two
    // can differ when entries are passed over.
    if (member == u"drafts")
        return QString::number(d.stockDrafts.items.size());
    // No row expects this text, so a mistyped member name in the table fails the comparison
    // instead of passing unnoticed.
    return u"?"_s;
}

} // namespace

// Qt Test runs each private slot as a test and pairs it by name with the slot ending in _data,
// which fills its table. Renaming one of a pair without the other leaves the test without its
// rows, and QFETCH then finds no data.
class DecisionRecordsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Reads one answer that has every kind in it, then checks the records group by group. The
    // input mixes numbers and text for amounts and document numbers on purpose of coverage: both
    // forms must end up as text.
    void fullAnswer() {
        // The problems and stockDrafts groups say 2 but carry a single item each, so the count
        // checks below show that the number comes from the count member and not from the length of
        // the list.
        const Obj answer{
            {"total", 12},
            {"failed", Arr{"reviews"}},
            {"problems", kind(2, {Obj{{"id", "p1"},
                                      {"title", "Холодильник"},
                                      {"typeName", "Техника"},
                                      {"restaurantName", "Абая"},
                                      {"severity", "P1"},
                                      {"ownerName", "Ким"}}})},
            {"tillRequests", kind(1, {Obj{{"id", "tr1"},
                                          {"kind", "SHIFT_CLOSE"},
                                          {"restaurantName", "Абая"},
                                          {"orderNumber", 15},
                                          {"requestedByName", "Ким"}}})},
            {"payroll",
             kind(1, {Obj{{"period", Obj{{"id", "pp1"},
                                         {"name", "Март"},
                                         {"startDate", "2026-03-01"},
                                         {"endDate", "2026-03-15"}}},
                          {"totals", Obj{{"employees", 5}, {"payable", 504149.10}}},
                          {"warnings", Arr{Obj{{"code", "PROBLEM_SHIFTS"},
                                               {"details", Obj{{"shiftIds", Arr{"s1", "s2"}}}}}}}}})},
            {"expenses", kind(1, {Obj{{"id", "e1"}, {"amount", "1200.50"}, {"categoryName", "Аренда"}}})},
            {"payments",
             kind(1, {Obj{{"id", "pm1"}, {"kind", "RENT"}, {"amount", 300000}, {"title", "Аренда"}}})},
            {"recipes", kind(1, {Obj{{"versionId", "v1"},
                                     {"name", "Плов"},
                                     {"versionNo", 3},
                                     {"changeReason", "Дороже рис"},
                                     {"unitCost", 850.25},
                                     {"costDeltaPct", -3.5}}})},
            {"courierTransfers", kind(1, {Obj{{"id", "cs1"},
                                              {"restaurantId", "r1"},
                                              {"courierUserId", "u9"},
                                              {"courierName", "Асет"},
                                              {"method", "KASPI_GOLD_TRANSFER"},
                                              {"amount", "4150.50"},
                                              {"status", "PENDING"},
                                              {"createdAt", "2026-03-15T06:05:00Z"}}})},
            {"tills", kind(1, {Obj{{"id", "ts1"},
                                   {"restaurantId", "r1"},
                                   {"status", "NEEDS_REVIEW"},
                                   {"cashierName", "Дана"}}})},
            {"chats", kind(1, {Obj{{"id", "c1"},
                                   {"guestName", "Алия"},
                                   {"phone", "+77010000001"},
                                   {"restaurantName", "Абая"},
                                   {"unanswered", 2}}})},
            {"reviews", kind(1, {Obj{{"id", "r1"},
                                     {"orderNo", 1042},
                                     {"food", 2},
                                     {"restaurantName", "Абая"},
                                     {"comment", "Холодно"}}})},
            {"returnedOrders", kind(1, {Obj{{"id", "o1"},
                                            {"number", 3001},
                                            {"status", "RETURNED"},
                                            {"total", "5400.00"},
                                            {"returnReason", "Нет дома"},
                                            {"deliveryAddress", Obj{{"text", "Абая 1"}}}}})},
            {"stockDrafts", kind(2, {Obj{{"id", "d1"},
                                         {"type", "RECEIPT"},
                                         {"docNo", 12},
                                         {"supplierName", "Ромашка"},
                                         {"totalAmount", 12500.5},
                                         {"createdByName", "Айгерим"}}})},
            {"sent", kind(1, {Obj{{"id", "d3"}, {"type", "TRANSFER"}, {"docNo", "4"}}})},
        };
        const Decisions d = Decisions::fromJson(answer);
        QCOMPARE(d.total, 12);
        // The list of failed kinds becomes one flag: the single entry "reviews" makes it true. The
        // reviews group is still read as usual, as the checks on it further down show.
        QVERIFY(d.failed);
        // The record also keeps the whole answer it was read from, equal to the input member for
        // member.
        QCOMPARE(d.answer, answer);

        QCOMPARE(d.problems.count, std::optional(2));
        // value(0) returns a copy, and binding it to a const reference keeps that copy alive until
        // the end of the function. The same holds for the other references below.
        const DecisionProblem& problem = d.problems.items.value(0);
        QCOMPARE(problem.id, u"p1"_s);
        QCOMPARE(problem.title, std::optional(u"Холодильник"_s));
        QCOMPARE(problem.typeName, std::optional(u"Техника"_s));
        QCOMPARE(problem.restaurantName, std::optional(u"Абая"_s));
        QCOMPARE(problem.severity, u"P1"_s);
        QCOMPARE(problem.ownerName, std::optional(u"Ким"_s));

        QCOMPARE(d.tillRequests.items.value(0).id, u"tr1"_s);
        // The number 15 came as a JSON number and is held as text.
        QCOMPARE(d.tillRequests.items.value(0).orderNumber, std::optional(u"15"_s));

        const DecisionPayroll& payroll = d.payroll.items.value(0);
        QCOMPARE(payroll.period.id, u"pp1"_s);
        // Period dates stay the text that was sent; they are not parsed into a date type.
        QCOMPARE(payroll.period.startDate, u"2026-03-01"_s);
        QCOMPARE(payroll.totals.employees, 5);
        // Amounts in their exact digits.
        QCOMPARE(payroll.totals.payable, std::optional(u"504149.1"_s));
        // The input has one PROBLEM_SHIFTS warning whose details list the shifts s1 and s2, so the
        // figure is the number of shift ids, 2, and not the number of warnings, 1.
        QCOMPARE(payroll.problemShifts, 2);

        // An amount sent as text keeps its trailing zero, "1200.50". One sent as a number has no
        // such zero to keep, so 504149.10 above reads as "504149.1", and 300000 below must come
        // out as plain digits without an exponent.
        QCOMPARE(d.expenses.items.value(0).amount, std::optional(u"1200.50"_s));
        QCOMPARE(d.payments.items.value(0).amount, std::optional(u"300000"_s));

        const DecisionRecipe& recipe = d.recipes.items.value(0);
        QCOMPARE(recipe.versionId, u"v1"_s);
        QCOMPARE(recipe.versionNo, std::optional<qint64>(3));
        QCOMPARE(recipe.unitCost, std::optional(u"850.25"_s));
        // The minus sign has to survive the conversion from number to text.
        QCOMPARE(recipe.costDeltaPct, std::optional(u"-3.5"_s));

        const DecisionTransfer& transfer = d.courierTransfers.items.value(0);
        // The item is flat in the JSON, but the record splits it: the restaurant id sits on the
        // transfer itself, while the id, amount and time are read into the nested settlement.
        QCOMPARE(transfer.restaurantId, u"r1"_s);
        QCOMPARE(transfer.settlement.id, u"cs1"_s);
        QCOMPARE(transfer.settlement.amount, u"4150.50"_s);
        // Compared as a moment in UTC, so the result does not depend on the time zone of the
        // machine that runs the test.
        QCOMPARE(transfer.settlement.createdAt.toUTC(), QDateTime(QDate(2026, 3, 15), QTime(6, 5), Qt::UTC));

        QCOMPARE(d.tills.items.value(0).cashierName, std::optional(u"Дана"_s));

        const DecisionChat& chat = d.chats.items.value(0);
        QCOMPARE(chat.phone, std::optional(u"+77010000001"_s));
        QCOMPARE(chat.unanswered, 2);

        const DecisionReview& review = d.reviews.items.value(0);
        QCOMPARE(review.orderNo, 1042);
        // The mark was sent as the number 2 and is held as optional text, so an absent mark stays
        // distinct from a mark of zero.
        QCOMPARE(review.food, std::optional(u"2"_s));
        QCOMPARE(review.comment, std::optional(u"Холодно"_s));

        const ReturnedOrder& order = d.returnedOrders.items.value(0);
        QCOMPARE(order.number, 3001);
        // The address is lifted out of the nested deliveryAddress object, from its text member.
        QCOMPARE(order.address, std::optional(u"Абая 1"_s));

        QCOMPARE(d.stockDrafts.count, std::optional(2));
        const DecisionDocument& draft = d.stockDrafts.items.value(0);
        // Document numbers are text in the record whichever way they come: 12 as a number here,
        // "4" as text in the sent group below.
        QCOMPARE(draft.docNo, u"12"_s);
        QCOMPARE(draft.supplierName, std::optional(u"Ромашка"_s));
        QCOMPARE(draft.totalAmount, std::optional(u"12500.5"_s));
        QCOMPARE(draft.createdByName, std::optional(u"Айгерим"_s));
        QCOMPARE(d.sent.items.value(0).docNo, u"4"_s);
        // The sent document has no totalAmount, and the missing member must read as none, not as
        // "0" or an empty string.
        QCOMPARE(d.sent.items.value(0).totalAmount, std::optional<QString>());
    }

    // Counts and the total are whole numbers: anything else is none (the total 0), a negative one
    // 0, a huge one the largest int, one beyond 64 bits none.
    void counts_data() {
        // "count" is the expected number and "present" tells whether the optional count of a group
        // holds it. Both are needed because 0 appears for a negative value, which is present, and
        // for a fraction, which is not.
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("present");
        QTest::newRow("whole") << QJsonValue(7) << 7 << true;
        // A real without a fractional part is still a whole number, so 7.0 is accepted as 7, while
        // 2.5 in the next row is refused rather than rounded.
        QTest::newRow("whole as real") << QJsonValue(7.0) << 7 << true;
        QTest::newRow("fraction") << QJsonValue(2.5) << 0 << false;
        QTest::newRow("text") << QJsonValue(u"4"_s) << 0 << false;
        QTest::newRow("negative") << QJsonValue(-3) << 0 << true;
        // 2^40 is 1099511627776, which fits 64 bits but not an int, so it is clamped to
        // 2147483647. The cast comes before the shift because shifting a 32-bit int by 40 is
        // undefined.
        QTest::newRow("above int") << QJsonValue(qint64(1) << 40) << std::numeric_limits<int>::max() << true;
        // 1e19 is above the largest qint64, about 9.22e18, so there is no whole number to clamp
        // and the count is none.
        QTest::newRow("beyond 64 bits") << QJsonValue(1e19) << 0 << false;
        QTest::newRow("null") << QJsonValue(QJsonValue::Null) << 0 << false;
    }
    void counts() {
        QFETCH(QJsonValue, value);
        QFETCH(int, count);
        QFETCH(bool, present);
        // The same value goes into the total, a decision group and a document group, so one row
        // checks all three. The groups have no items member, which must not make the reading fail.
        const Decisions d = Decisions::fromJson(
            Obj{{"total", value}, {"chats", Obj{{"count", value}}}, {"sent", Obj{{"count", value}}}});
        // The total is a plain int with no none state, so a refused value shows as 0 here, while
        // the group counts below show it as an empty optional.
        QCOMPARE(d.total, count);
        QCOMPARE(d.chats.count, present ? std::optional(count) : std::nullopt);
        QCOMPARE(d.sent.count, present ? std::optional(count) : std::nullopt);
    }

    void members_data() {
        QTest::addColumn<Obj>("answer");
        QTest::addColumn<QString>("member");
        QTest::addColumn<QString>("expected");
        // Wraps a single item into an answer with only that kind, so each row shows just the
        // members it is about. The items carry the id their kind needs, otherwise the reading
        // would throw before the member is compared.
        const auto one = [](const char* kindKey, const Obj& item) { return Obj{{kindKey, kind(1, {item})}}; };
        QTest::newRow("name as number")
            << one("chats", {{"id", "c1"}, {"guestName", 5}}) << u"chat.guestName"_s << u"5"_s;
        QTest::newRow("name of another type")
            << one("chats", {{"id", "c1"}, {"guestName", true}}) << u"chat.guestName"_s << kNone;
        QTest::newRow("name empty") << one("chats", {{"id", "c1"}, {"guestName", ""}}) << u"chat.guestName"_s
                                    << kNone;
        QTest::newRow("name missing") << one("chats", {{"id", "c1"}}) << u"chat.guestName"_s << kNone;
        QTest::newRow("unanswered as text")
            << one("chats", {{"id", "c1"}, {"unanswered", "2"}}) << u"chat.unanswered"_s << u"0"_s;
        QTest::newRow("unanswered negative")
            << one("chats", {{"id", "c1"}, {"unanswered", -2}}) << u"chat.unanswered"_s << u"0"_s;
        // Clamped like the counts: 2^40 becomes the largest int. A fraction in the same member is
        // not tolerated and throws, as the malformed table shows.
        QTest::newRow("order number out of range")
            << one("reviews", {{"id", "r1"}, {"orderNo", qint64(1) << 40}}) << u"review.orderNo"_s
            << u"2147483647"_s;
        QTest::newRow("food as text")
            << one("reviews", {{"id", "r1"}, {"orderNo", 1}, {"food", "4"}}) << u"review.food"_s << u"4"_s;
        QTest::newRow("unknown severity kept")
            << one("problems", {{"id", "p1"}, {"severity", "P9"}}) << u"problem.severity"_s << u"P9"_s;
        // Unlike the guest name, where 5 becomes "5", a number is not turned into a code. The
        // severity is a plain QString, so the result is empty text and not the none marker.
        QTest::newRow("severity of another type")
            << one("problems", {{"id", "p1"}, {"severity", 1}}) << u"problem.severity"_s << QString();
        // A default-constructed QJsonValue is JSON null, so this row covers a member that is there
        // but null.
        QTest::newRow("title null") << one("problems", {{"id", "p1"}, {"title", QJsonValue()}})
                                    << u"problem.title"_s << kNone;
        // The version has to be a JSON number; the text "3" is not parsed. Amounts and the cost
        // delta differ, since text is accepted for them and kept digit for digit.
        QTest::newRow("version as text")
            << one("recipes", {{"versionId", "v1"}, {"versionNo", "3"}}) << u"recipe.versionNo"_s << kNone;
        QTest::newRow("version a fraction")
            << one("recipes", {{"versionId", "v1"}, {"versionNo", 3.5}}) << u"recipe.versionNo"_s << kNone;
        QTest::newRow("delta as text") << one("recipes", {{"versionId", "v1"}, {"costDeltaPct", "12.50"}})
                                       << u"recipe.costDeltaPct"_s << u"12.50"_s;
        QTest::newRow("delta of another type")
            << one("recipes", {{"versionId", "v1"}, {"costDeltaPct", true}}) << u"recipe.costDeltaPct"_s
            << kNone;
        // The item has no id and is still read, because document groups do not demand one.
        QTest::newRow("document amount as text")
            << Obj{{"stockDrafts", kind(1, {Obj{{"totalAmount", "1200.00"}}})}} << u"draft.totalAmount"_s
            << u"1200.00"_s;
        QTest::newRow("document amount of another type")
            << Obj{{"stockDrafts", kind(1, {Obj{{"totalAmount", Obj{}}}})}} << u"draft.totalAmount"_s
            << kNone;
        // A document id may be a number and becomes text, while a chat id sent as a number makes
        // the whole reading throw.
        QTest::newRow("document id as number")
            << Obj{{"stockDrafts", kind(1, {Obj{{"id", 17}}})}} << u"draft.id"_s << u"17"_s;
        // The document groups are the today screen's own: what is no object is passed over.
        QTest::newRow("document that is no object")
            << Obj{{"stockDrafts", kind(2, {"d1", Obj{{"id", "d2"}}})}} << u"drafts"_s << u"1"_s;
        // A group that is text instead of an object reads as an empty group and does not throw.
        QTest::newRow("document group no object") << Obj{{"stockDrafts", "d1"}} << u"drafts"_s << u"0"_s;
    }
    void members() {
        QFETCH(Obj, answer);
        QFETCH(QString, member);
        // QTEST takes the expected value straight from the named column, so that column is not
        // fetched above.
        QTEST(memberOf(Decisions::fromJson(answer), member), "expected");
    }

    // What the eleven kinds require beyond what the waiting list's own test covers.
    void malformed_data() {
        // There is no column for a result: each row must make the reading throw.
        QTest::addColumn<Obj>("answer");
        QTest::newRow("till request without id")
            << Obj{{"tillRequests", kind(1, {Obj{{"kind", "SHIFT_CLOSE"}}})}};
        // The required id lies one level down, in the period object; having a name there does not
        // make up for it.
        QTest::newRow("period without id")
            << Obj{{"payroll", kind(1, {Obj{{"period", Obj{{"name", "Март"}}}}})}};
        QTest::newRow("chat id as number") << Obj{{"chats", kind(1, {Obj{{"id", 5}}})}};
        QTest::newRow("order number a fraction")
            << Obj{{"reviews", kind(1, {Obj{{"id", "r1"}, {"orderNo", 1.5}}})}};
        // In a decision group, items that are not a list are an error, and the document groups'
        // leniency does not apply.
        QTest::newRow("items no list") << Obj{{"problems", Obj{{"items", "p1"}}}};
    }
    void malformed() {
        QFETCH(Obj, answer);
        // Passes only if a ModelReadError is thrown. One bad item therefore rejects the whole
        // answer, and no partly filled record comes back.
        QVERIFY_THROWS_EXCEPTION(ModelReadError, Decisions::fromJson(answer));
    }
};

// The moc include after this line has to stay, because the class with Q_OBJECT is declared in a
// .cpp file and its generated meta-object code must be compiled together with it.
TABRO_TEST(DecisionRecordsTest)
#include "decision_records_test.moc"
