// The till shift and cash desk calls through the fake server: what each sends, how the named
// ones keep their keys, and how their answers are read.
#include "finance_calls.h"
#include "state/finance/account_card_records.h"
#include "state/finance/cash_book_records.h"
#include "state/finance/cash_order_records.h"
#include "state/finance/cash_type_change_records.h"
#include "state/finance/daily_expense_records.h"
#include "state/finance/till_consumption_records.h"
#include "state/finance/till_custody_records.h"
#include "state/finance/till_journal_records.h"
#include "state/finance/till_receipts_records.h"
#include "state/finance/till_shift_list_records.h"
#include "test_main.h"

#include <QTest>
#include <QTimeZone>

using namespace Qt::Literals::StringLiterals;

namespace {
using Obj = QJsonObject;
// Also the day of the custody correction below; both dates are written out as text in the expected
// queries.
const QDate d1(2026, 3, 1);
const QDate d2(2026, 3, 31);
// An id from outside: it stays one segment of the path.
const QString oddId = QStringLiteral("a/../b?c");

// The columns are those of a wire row: name, call, method, path, query, body and the name of the
// key. After them may come a key chosen by the caller, then raw bytes and their media type. Till
// sessions, custody and checks go unscoped by default, so the branch r2 appears where network is
// set to false; cashOperations sends it unless the network is asked for.
const QList<FinanceWire>& tillRows() {
    static const QList<FinanceWire> rows{
        {"tillSessions unscoped by default",
         [](FinanceApi& f) { awaitTask(f.tillSessions({.from = d1, .to = d2})); }, "GET", "/till-sessions",
         "from=2026-03-01&to=2026-03-31"},
        {"tillSessions of the branch",
         [](FinanceApi& f) { awaitTask(f.tillSessions({.from = d1, .network = false})); }, "GET",
         "/till-sessions", "restaurantId=r2&from=2026-03-01"},
        {"tillSession of an odd id", [](FinanceApi& f) { awaitTask(f.tillSession(oddId)); }, "GET",
         "/till-sessions/a%2F..%2Fb%3Fc", ""},
        {"printTillSession", [](FinanceApi& f) { awaitTask(f.printTillSession(oddId)); }, "POST",
         "/till-sessions/a%2F..%2Fb%3Fc/print", "", Obj{}},
        {"tillOperations",
         [](FinanceApi& f) {
             // The filter is passed as names and values, and the space in "p 1" is encoded as %20,
             // not as a plus sign.
             awaitTask(f.tillOperations("s1", {{"paymentTypeId", "p 1"}}));
         },
         "GET", "/till-sessions/s1/operations", "paymentTypeId=p%201"},
        {"tillReceipts", [](FinanceApi& f) { awaitTask(f.tillReceipts("s1")); }, "GET",
         "/till-sessions/s1/receipts", ""},
        {"tillSummary",
         [](FinanceApi& f) {
             // Several sessions travel in one parameter, joined by a comma that is itself encoded:
             // s1 and s2 become ids=s1%2Cs2.
             awaitTask(f.tillSummary({"s1", "s2"}));
         },
         "GET", "/till-sessions/summary", "ids=s1%2Cs2"},
        {"tillJournal", [](FinanceApi& f) { awaitTask(f.tillJournal({"s1"})); }, "GET",
         "/till-sessions/journal", "ids=s1"},
        {"tillJournal by payment type",
         [](FinanceApi& f) {
             // The flag is sent when it is true; in the row above, where it is not given, the
             // parameter is missing rather than false.
             awaitTask(f.tillJournal({"s1", "s2"}, true));
         },
         "GET", "/till-sessions/journal", "ids=s1%2Cs2&byPaymentType=true"},
        {"tillConsumption", [](FinanceApi& f) { awaitTask(f.tillConsumption({"s1"})); }, "GET",
         "/till-sessions/consumption", "ids=s1"},
        {"tillConsumptionLines",
         [](FinanceApi& f) {
             // The lines of one item across the chosen sessions: the list of ids is joined as
             // before and the item has its own parameter.
             awaitTask(f.tillConsumptionLines({"s1", "s2"}, "i1"));
         },
         "GET", "/till-sessions/consumption/lines", "ids=s1%2Cs2&itemId=i1"},
        {"confirmTillType without allocations",
         [](FinanceApi& f) { awaitTask(f.confirmTillType("s1", "p1", {}, "key-1")); }, "POST",
         "/till-sessions/s1/payment-types/p1/confirm", "", Obj{}, "", "key-1"},
        {"confirmTillType with allocations",
         [](FinanceApi& f) {
             // The payment type's id is encoded as a segment too, p/1 becoming p%2F1. The amount
             // 1500.5 is expected as "1500.50". Without allocations, as in the row above, the body
             // is an empty object and not an empty list. The key is the caller's own, so the
             // column for a name stays empty.
             awaitTask(f.confirmTillType("s1", "p/1", {{.accountId = "a1", .amount = Money::parse("1500.5")}},
                                         "key-2"));
         },
         "POST", "/till-sessions/s1/payment-types/p%2F1/confirm", "",
         Obj{{"allocations", QJsonArray{Obj{{"accountId", "a1"}, {"amount", "1500.50"}}}}}, "", "key-2"},
        {"cashAcceptTill of zero",
         [](FinanceApi& f) { awaitTask(f.cashAcceptTill("s1", {.countedAmount = Money::zero})); }, "POST",
         "/till-sessions/s1/cash-accept", "", Obj{{"countedAmount", "0.00"}}, "till-cash-accept:s1"},
        {"cashAcceptTill with all",
         [](FinanceApi& f) {
             // With everything given all three fields are sent. In the row above, the counted
             // amount of zero is sent as "0.00": a till counted as empty is not the same as a till
             // not counted, which in acceptTillSession leaves the field out.
             awaitTask(f.cashAcceptTill(
                 "s1", {.countedAmount = Money::parse("10"), .comment = "мало", .deductShortage = true}));
         },
         "POST", "/till-sessions/s1/cash-accept", "",
         Obj{{"countedAmount", "10.00"}, {"comment", "мало"}, {"deductShortage", true}},
         "till-cash-accept:s1"},
        {"acceptTillSession with nothing given", [](FinanceApi& f) { awaitTask(f.acceptTillSession("s1")); },
         "POST", "/till-sessions/s1/accept", "", Obj{}, "till-accept:s1"},
        {"acceptTillSession with all",
         [](FinanceApi& f) {
             // The key's name is "till-accept:s1" here and in the row without any details alike:
             // it is made from the session and not from what was filled in.
             awaitTask(f.acceptTillSession(
                 "s1", {.countedAmount = Money::parse("99.9"), .comment = "ок", .deductShortage = true}));
         },
         "POST", "/till-sessions/s1/accept", "",
         Obj{{"countedAmount", "99.90"}, {"comment", "ок"}, {"deductShortage", true}}, "till-accept:s1"},
        {"cancelDeduction", [](FinanceApi& f) { awaitTask(f.cancelDeduction("dd1", "FOUND", "нашлись")); },
         "POST", "/payroll-deductions/dd1/cancel", "", Obj{{"outcome", "FOUND"}, {"reason", "нашлись"}},
         "deduction-cancel:dd1"},
        {"tillHandover", [](FinanceApi& f) { awaitTask(f.tillHandover("h1")); }, "GET", "/till-handovers/h1",
         ""},
        {"tillCustody of the network", [](FinanceApi& f) { awaitTask(f.tillCustody()); }, "GET",
         "/till-custody", ""},
        {"tillCustody of a branch", [](FinanceApi& f) { awaitTask(f.tillCustody("r3")); }, "GET",
         "/till-custody", "restaurantId=r3"},
        {"tillCustodyEntries", [](FinanceApi& f) { awaitTask(f.tillCustodyEntries("a1", "u7")); }, "GET",
         "/till-custody/entries", "accountId=a1&userId=u7"},
        {"correctTillCustody",
         [](FinanceApi& f) {
             // Half past nine at five hours ahead of UTC is expected as 04:30 with milliseconds
             // and a Z, so the moment is converted and not just relabelled. The amount may be
             // negative, and an empty comment is sent as empty text because it was given. The key
             // is named after the account and the person together.
             awaitTask(f.correctTillCustody({.accountId = "a1",
                                             .userId = "u7",
                                             .amount = Money::parse("-250"),
                                             .occurredAt = QDateTime(d1, QTime(9, 30), QTimeZone(5 * 3600)),
                                             .reason = "пересчёт",
                                             .comment = ""}));
         },
         "POST", "/till-custody/corrections", "",
         Obj{{"accountId", "a1"},
             {"userId", "u7"},
             {"amount", "-250.00"},
             {"occurredAt", "2026-03-01T04:30:00.000Z"},
             {"reason", "пересчёт"},
             {"comment", ""}},
         "till-custody:a1:u7"},
        {"tillChecks unscoped by default", [](FinanceApi& f) { awaitTask(f.tillChecks()); }, "GET",
         "/till-payment-checks", ""},
        {"tillChecks of the branch with all",
         [](FinanceApi& f) {
             // Setting network to false brings in the fixture's branch, placed first in the query;
             // the row above, with no arguments, sends no query.
             awaitTask(f.tillChecks({.from = d1, .to = d2, .accountId = "a1", .network = false}));
         },
         "GET", "/till-payment-checks", "restaurantId=r2&from=2026-03-01&to=2026-03-31&accountId=a1"},
        {"cashJournal with nothing", [](FinanceApi& f) { awaitTask(f.cashJournal()); }, "GET",
         "/cash-operations", ""},
        {"cashJournal in its order",
         [](FinanceApi& f) {
             // Each filter is set, so the row fixes the names and the order they are written in.
             // The restaurant r1 is the caller's; with nothing given, as above, the journal is
             // asked with no branch at all.
             awaitTask(f.cashJournal({.tillSessionId = "s1",
                                      .from = d1,
                                      .to = d2,
                                      .restaurantId = "r1",
                                      .direction = "OUT",
                                      .checkStatus = "QUESTION",
                                      .withoutPhoto = true,
                                      .number = 17}));
         },
         "GET", "/cash-operations",
         "tillSessionId=s1&from=2026-03-01&to=2026-03-31&restaurantId=r1&direction=OUT&checkStatus=QUESTION&"
         "withoutPhoto=true&number=17"},
        {"cashOperations of the branch", [](FinanceApi& f) { awaitTask(f.cashOperations({.to = d2})); },
         "GET", "/cash-operations", "restaurantId=r2&to=2026-03-31"},
        {"cashOperations of the network",
         [](FinanceApi& f) { awaitTask(f.cashOperations({.from = d1, .network = true})); }, "GET",
         "/cash-operations", "from=2026-03-01"},
        {"checkCashOperation without an amount",
         [](FinanceApi& f) { awaitTask(f.checkCashOperation("o1", {.status = "CHECKED"})); }, "POST",
         "/cash-operations/o1/checks", "", Obj{{"status", "CHECKED"}}, "cash-check:o1"},
        {"checkCashOperation with an amount",
         [](FinanceApi& f) {
             // A comment that is given but empty is still sent, whereas the row above, which gives
             // none, expects no such field.
             awaitTask(f.checkCashOperation(
                 "o1", {.status = "CHECKED", .comment = "", .actualAmount = Money::parse("1500")}));
         },
         "POST", "/cash-operations/o1/checks", "",
         Obj{{"status", "CHECKED"}, {"comment", ""}, {"actualAmount", "1500.00"}}, "cash-check:o1"},
        {"checkCashOperation with another amount",
         [](FinanceApi& f) {
             // The key's name stays "cash-check:o1" although the amount is now 1400: the name
             // tells the operation checked, not the content of the check.
             awaitTask(
                 f.checkCashOperation("o1", {.status = "CHECKED", .actualAmount = Money::parse("1400")}));
         },
         "POST", "/cash-operations/o1/checks", "", Obj{{"status", "CHECKED"}, {"actualAmount", "1400.00"}},
         "cash-check:o1"},
        {"attachCashPhoto",
         [](FinanceApi& f) {
             // The length is stated as six: two bytes written as escapes and four letters. The
             // body is the raw bytes with their media type, and Undefined in the JSON column sets
             // it apart from the calls that send an empty object.
             awaitTask(f.attachCashPhoto("o1", QByteArray("\xff\xd8jpeg", 6), "image/jpeg"));
         },
         "POST", "/cash-operations/o1/photos", "", QJsonValue::Undefined, "", "",
         QByteArray("\xff\xd8jpeg", 6), "image/jpeg"},
        {"cashPhoto asks 400", [](FinanceApi& f) { awaitTask(f.cashPhoto("ph1")); }, "GET",
         "/cash-operation-photos/ph1/400", ""},
        {"cashPhoto full", [](FinanceApi& f) { awaitTask(f.cashPhoto("ph1", 1600)); }, "GET",
         "/cash-operation-photos/ph1/1600", ""},
        {"cashOrder", [](FinanceApi& f) { awaitTask(f.cashOrder("o1")); }, "GET",
         "/cash-operations/o1/cash-order", ""},
        {"cashBook", [](FinanceApi& f) { awaitTask(f.cashBook("r1", {.from = d1, .to = d2})); }, "GET",
         "/restaurants/r1/cash-book", "from=2026-03-01&to=2026-03-31"},
        {"cashTypeChanges", [](FinanceApi& f) { awaitTask(f.cashTypeChanges({.from = d1, .to = d2})); },
         "GET", "/cash-operation-types/category-changes", "from=2026-03-01&to=2026-03-31"},
        {"tillBlindCount", [](FinanceApi& f) { awaitTask(f.tillBlindCount()); }, "GET", "/company-settings",
         ""},
        {"setTillBlindCount", [](FinanceApi& f) { awaitTask(f.setTillBlindCount(false)); }, "PATCH",
         "/company-settings", "", Obj{{"tillBlindCount", false}}},
        {"tillMixupTolerance", [](FinanceApi& f) { awaitTask(f.tillMixupTolerance()); }, "GET",
         "/company-settings", ""},
        {"setTillMixupTolerance",
         [](FinanceApi& f) { awaitTask(f.setTillMixupTolerance(Money::parse("50"))); }, "PATCH",
         "/company-settings", "", Obj{{"tillMixupTolerance", "50.00"}}},
    };
    return rows;
}
} // namespace

// The table rows cover what is sent; the other slots script answers and refusals for single calls,
// each on a fixture of its own.
class FinanceTillCallsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void eachCallSendsWhatItsRowSays() { checkFinanceWire(tillRows()); }

    // Named rows here range from "till-cash-accept:s1" to "till-custody:a1:u7". The two
    // confirmations carry the caller's key instead of a name.
    void namedCallsKeepTheirKeysUntilAnswered() { checkFinanceOnce(tillRows()); }

    // The caller's key goes with every repeat of the same confirmation.
    void aConfirmationSentTwiceKeepsTheCallersKey() {
        const auto f = financeFixture(kFinanceRights);
        const QString path = kFinanceBase + "/till-sessions/s1/payment-types/p1/confirm";
        // An unavailable server leaves the outcome open, which is when the caller has to repeat
        // the confirmation.
        f->server.on("POST", path, FakeResponse::error(503, "UNAVAILABLE"));
        QVERIFY_THROWS_EXCEPTION(
            ApiException, awaitTask(FinanceApi(*f->controller).confirmTillType("s1", "p1", {}, "key-9")));
        // Replaces the refusal on the same path, so the repeat gets through and its answer can be
        // read.
        f->server.on("POST", path, FakeResponse::json(Obj{{"id", "s1"}, {"status", "CLOSED"}}));
        // A new FinanceApi is made for the repeat, so nothing held in the first object can account
        // for the key being the same.
        QCOMPARE(awaitTask(FinanceApi(*f->controller).confirmTillType("s1", "p1", {}, "key-9")).status,
                 u"CLOSED"_s);
        // Picked by method and path, so requests made by the fixture do not count; exactly two are
        // expected.
        const QList<FakeRequest> sent = f->server.requests("POST", path);
        QCOMPARE(sent.size(), 2);
        QCOMPARE(sent[0].header("Idempotency-Key"), QByteArray("key-9"));
        QCOMPARE(sent[1].header("Idempotency-Key"), QByteArray("key-9"));
    }

    // Which refusals free a name: a definite one does, an uncertain one keeps the key.
    void refusalsThatFreeTheName_data() {
        // Rows from 400 to 499 free the name, except 408 and 429. A freed name means the next
        // attempt is a new operation with a new key.
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("freed");
        QTest::newRow("400") << 400 << true;
        QTest::newRow("404") << 404 << true;
        QTest::newRow("409") << 409 << true;
        // The upper edge of the range that frees the name.
        QTest::newRow("499") << 499 << true;
        // A timeout and a limit on requests are 4xx answers too, but they do not settle the
        // operation, so a repeat has to carry the old key, as after a 500.
        QTest::newRow("408") << 408 << false;
        QTest::newRow("429") << 429 << false;
        QTest::newRow("500") << 500 << false;
    }
    void refusalsThatFreeTheName() {
        QFETCH(int, status);
        QFETCH(bool, freed);
        const auto f = financeFixture(kFinanceRights);
        const QString path = kFinanceBase + "/till-sessions/s1/accept";
        // The status comes from the row, while the error code is the same throughout, so the
        // difference in behaviour is due to the status alone.
        f->server.on("POST", path, FakeResponse::error(status, "REFUSED"));
        // The two attempts use separate FinanceApi objects over one controller, so a key that is
        // kept must outlive the object that sent it.
        QVERIFY_THROWS_EXCEPTION(ApiException, awaitTask(FinanceApi(*f->controller).acceptTillSession("s1")));
        // Read before the second attempt, which would otherwise be the last request on this path.
        const QByteArray first = f->server.requests("POST", path).last().header("Idempotency-Key");
        f->server.on("POST", path, FakeResponse::json(Obj{}));
        awaitTask(FinanceApi(*f->controller).acceptTillSession("s1"));
        // Compares "the key has changed" with the expected flag: after 409 it must differ, after
        // 429 it must be the same.
        QCOMPARE(f->server.requests("POST", path).last().header("Idempotency-Key") != first, freed);
    }

    void settingsAnswers() {
        const auto f = financeFixture(kFinanceRights);
        const QString path = kFinanceBase + "/company-settings";
        FinanceApi api(*f->controller);
        // The setting reads as true for the JSON value true and for nothing else in this list: the
        // text "true" and the number 1 both give false. Undefined stands for an answer without the
        // field.
        const QList<std::pair<QJsonValue, bool>> blind{
            {true, true}, {"true", false}, {1, false}, {false, false}, {QJsonValue::Undefined, false}};
        for (const auto& [value, expected] : blind) {
            Obj answer;
            // Leaves the object empty for that last case, so the answer really lacks the field.
            if (!value.isUndefined())
                answer.insert("tillBlindCount", value);
            f->server.on("GET", path, FakeResponse::json(answer));
            f->server.on("PATCH", path, FakeResponse::json(answer));
            QCOMPARE(awaitTask(api.tillBlindCount()), expected);
            // The result of the change is what the answer says and not what was asked: true is
            // sent each time, yet four of the five answers give false.
            QCOMPARE(awaitTask(api.setTillBlindCount(true)), expected);
        }

        // An amount given as text comes back as that same text.
        f->server.on("GET", path, FakeResponse::json(Obj{{"tillMixupTolerance", "250.00"}}));
        QCOMPARE(awaitTask(api.tillMixupTolerance()), u"250.00"_s);
        // Neither null nor the number 250 is accepted as an amount, so both fall back to the
        // default "100.00"; the number is not turned into "250.00".
        for (const QJsonValue& none : {QJsonValue(QJsonValue::Null), QJsonValue(250)}) {
            f->server.on("GET", path, FakeResponse::json(Obj{{"tillMixupTolerance", none}}));
            QCOMPARE(awaitTask(api.tillMixupTolerance()), u"100.00"_s);
        }
        // A company without the setting gets the same default.
        f->server.on("GET", path, FakeResponse::json(Obj{}));
        QCOMPARE(awaitTask(api.tillMixupTolerance()), u"100.00"_s);
        f->server.on("PATCH", path, FakeResponse::json(Obj{{"tillMixupTolerance", "75.00"}}));
        QCOMPARE(awaitTask(api.setTillMixupTolerance(Money::parse("75"))), u"75.00"_s);
        // Reading falls back to a default, but a change does not: an answer that lacks the
        // tolerance is an error, since the caller would otherwise be told an amount the server
        // never confirmed.
        f->server.on("PATCH", path, FakeResponse::json(Obj{{"tillBlindCount", true}}));
        QVERIFY_THROWS_EXCEPTION(FormatException, awaitTask(api.setTillMixupTolerance(Money::parse("75"))));
    }

    void listAndPhotoAnswers() {
        const auto f = financeFixture(kFinanceRights);
        FinanceApi api(*f->controller);
        const QString sessions = kFinanceBase + "/till-sessions";
        // The first answer has no "items"; the second has a text after a good object. Both fail as
        // a whole, so a list is not shown with sessions silently left out.
        for (const Obj& bad : {Obj{{"rows", QJsonArray()}}, Obj{{"items", QJsonArray{Obj{}, "s2"}}}}) {
            f->server.on("GET", sessions, FakeResponse::json(bad));
            QVERIFY_THROWS_EXCEPTION(FormatException, awaitTask(api.tillSessions()));
        }
        // The smallest accepted answer: a session with just an id is enough, the other fields may
        // be missing.
        f->server.on("GET", sessions, FakeResponse::json(Obj{{"items", QJsonArray{Obj{{"id", "s1"}}}}}));
        // value(0) returns an empty record if the list is empty, so the comparison fails without
        // reading past the end.
        QCOMPARE(awaitTask(api.tillSessions()).value(0).shift.id, u"s1"_s);

        // The size 400 in the path is the one asked for when the caller names none.
        const QString photo = kFinanceBase + "/cash-operation-photos/ph1/400";
        // Exactly as many bytes as the limit allows, to check the edge: this many still pass.
        const QByteArray full(FinanceApi::cashPhotoLimit, 'j');
        f->server.on("GET", photo, FakeResponse::text(full, 200, "image/jpeg"));
        QCOMPARE(awaitTask(api.cashPhoto("ph1")).size(), FinanceApi::cashPhotoLimit);
        // One byte over the limit is refused, and the photo is not cut down to size.
        f->server.on("GET", photo, FakeResponse::text(full + 'j', 200, "image/jpeg"));
        QVERIFY_THROWS_EXCEPTION(FormatException, awaitTask(api.cashPhoto("ph1")));
    }

    // The calls hand back their answers read into records; one whose answer nobody reads still
    // fails on a refusal.
    void answersAsRecords() {
        const auto f = financeFixture(kFinanceRights);
        FinanceApi api(*f->controller);
        // The second operation has its number as a JSON number and the first has none, so one
        // answer covers a plain id and a converted field.
        f->server.on("GET", kFinanceBase + "/cash-operations",
                     FakeResponse::json(
                         Obj{{"items", QJsonArray{Obj{{"id", "o1"}}, Obj{{"id", "o2"}, {"number", 12}}}}}));
        const CashOperations operations = awaitTask(api.cashJournal());
        QCOMPARE(operations.size(), 2);
        // The number 12 is read as the text "12", wrapped in an optional because the field may be
        // absent.
        QCOMPARE(operations.at(1).number, std::optional(u"12"_s));

        f->server.on("GET", kFinanceBase + "/till-sessions/summary",
                     FakeResponse::json(Obj{{"salesNet", 1200}}));
        // A sum sent as a number is read as its text "1200", without the two decimals that sent
        // amounts get.
        QCOMPARE(awaitTask(api.tillSummary({"s1"})).salesNet, std::optional(u"1200"_s));

        // Nothing of this call's answer is read on success, so the refusal is the one thing that
        // tells the caller the correction was not made.
        f->server.on("POST", kFinanceBase + "/till-custody/corrections",
                     FakeResponse::error(422, "VALIDATION_ERROR", "нет причины"));
        QVERIFY_THROWS_EXCEPTION(
            ApiException, awaitTask(api.correctTillCustody(
                              {.accountId = "a1", .userId = "u1", .amount = Money::parse("5")})));
    }

    // An id the client would not send as one segment fails before anything is sent.
    void anUnsendableIdSendsNothing() {
        const auto f = financeFixture(kFinanceRights);
        // Taken once the fixture is ready, as the comparison at the end is about the two calls
        // below and nothing earlier.
        const qsizetype before = f->server.requests().size();
        // Encoding does not help here: ".." has no character to escape and would still climb the
        // path, unlike the odd id above, whose slashes are encoded. The call also has a named key,
        // and the refusal comes before any request.
        QVERIFY_THROWS_EXCEPTION(FormatException,
                                 awaitTask(FinanceApi(*f->controller).acceptTillSession("..")));
        // An empty id would leave the path pointing at the list of sessions instead of one
        // session.
        QVERIFY_THROWS_EXCEPTION(FormatException, awaitTask(FinanceApi(*f->controller).tillSession("")));
        QCOMPARE(f->server.requests().size(), before);
    }
};

// Registers the class; the moc output included after it is needed because Q_OBJECT is used in a
// source file.
TABRO_TEST(FinanceTillCallsTest)
#include "finance_till_calls_test.moc"
