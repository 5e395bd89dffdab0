// The payroll, employee debt and finance reference list calls through the fake server: what
// each sends, how the named ones keep their keys, and how their answers are read.
#include "finance_calls.h"
#include "state/finance/cash_operation_type_records.h"
#include "state/finance/employee_debt_records.h"
#include "state/finance/payment_type_records.h"
#include "state/finance/payroll_records.h"
#include "state/settings/payment_connection_records.h"
#include "test_main.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {
using Obj = QJsonObject;
// The first and last day of one month, used for the new period and for the debt operations filter;
// the rows expect them as "2026-03-01" and "2026-03-31".
const QDate d1(2026, 3, 1);
const QDate d2(2026, 3, 31);
// An id with characters that mean something in a URL. Sent raw, its slashes would add path
// segments and its question mark would start a query. The rows expect "a%2F..%2Fb%3Fc": slash and
// question mark are escaped, while dots may stand as they are.
const QString oddId = QStringLiteral("a/../b?c");

// Shared by the salaryPayout row and the test of two payouts, so changing it touches both. The
// sums are written unevenly on purpose of the check: "1500" must go out as "1500.00" and "2000.5"
// as "2000.50".
const SalaryPayout payout{.typeId = "ct1",
                          .lines = {{.employeeId = "e1", .amount = Money::parse("1500")},
                                    {.employeeId = "e2", .amount = Money::parse("2000.5")}},
                          .comment = "март"};

// Each row gives a title, the call, the HTTP method, the path, the query and, where there is one,
// the expected body and the name the call goes under. An empty query is a claim too:
// payrollPeriod("p1") must add restaurantId=r2 by itself, while the same call with true must add
// nothing. Calculate, approve and close expect an empty object as their body. The list is static,
// so it is built once and the returned reference stays valid for both tests that use it.
const QList<FinanceWire>& payrollRows() {
    static const QList<FinanceWire> rows{
        {"payrollPeriods", [](FinanceApi& f) { awaitTask(f.payrollPeriods()); }, "GET", "/payroll-periods",
         ""},
        {"payrollPeriod of the branch by default", [](FinanceApi& f) { awaitTask(f.payrollPeriod("p1")); },
         "GET", "/payroll-periods/p1", "restaurantId=r2"},
        {"payrollPeriod of the network, odd id",
         [](FinanceApi& f) { awaitTask(f.payrollPeriod(oddId, true)); }, "GET",
         "/payroll-periods/a%2F..%2Fb%3Fc", ""},
        {"createPayrollPeriod",
         [](FinanceApi& f) {
             // Days go out as plain ISO dates with no time or zone, so QDate(2026, 3, 31) has to
             // arrive as "2026-03-31".
             awaitTask(f.createPayrollPeriod({.name = "Март", .startDate = d1, .endDate = d2}));
         },
         "POST", "/payroll-periods", "",
         Obj{{"name", "Март"}, {"startDate", "2026-03-01"}, {"endDate", "2026-03-31"}}},
        {"calculatePayroll", [](FinanceApi& f) { awaitTask(f.calculatePayroll("p1")); }, "POST",
         "/payroll-periods/p1/calculate", "", Obj{}},
        {"approvePayroll", [](FinanceApi& f) { awaitTask(f.approvePayroll("p1")); }, "POST",
         "/payroll-periods/p1/approve", "", Obj{}},
        {"closePayroll", [](FinanceApi& f) { awaitTask(f.closePayroll("p1")); }, "POST",
         "/payroll-periods/p1/close", "", Obj{}},
        {"reopenPayroll", [](FinanceApi& f) { awaitTask(f.reopenPayroll("p1", "ошибка")); }, "POST",
         "/payroll-periods/p1/reopen", "", Obj{{"reason", "ошибка"}}},
        {"payrollLine of odd ids", [](FinanceApi& f) { awaitTask(f.payrollLine("p1", oddId)); }, "GET",
         "/payroll-periods/p1/lines/a%2F..%2Fb%3Fc", ""},
        {"payrollAdjustment",
         [](FinanceApi& f) {
             // A penalty is sent as a positive sum, "500" becoming "500.00", and only the kind
             // tells that it is one. The expected name is made of the period and the employee, p1
             // and e1; the other members show up in the body alone.
             awaitTask(f.payrollAdjustment("p1", {.employeeId = "e1",
                                                  .kind = "PENALTY",
                                                  .amount = Money::parse("500"),
                                                  .reason = "опоздание",
                                                  .restaurantId = "r1"}));
         },
         "POST", "/payroll-periods/p1/adjustments", "",
         Obj{{"employeeId", "e1"},
             {"kind", "PENALTY"},
             {"amount", "500.00"},
             {"reason", "опоздание"},
             {"restaurantId", "r1"}},
         "payroll-adjustment:p1:e1"},
        {"payrollControl", [](FinanceApi& f) { awaitTask(f.payrollControl("p1")); }, "GET",
         "/payroll-periods/p1/control", ""},
        {"payrollCsv of the branch", [](FinanceApi& f) { awaitTask(f.payrollCsv("p1")); }, "GET",
         "/payroll-periods/p1/export", "restaurantId=r2"},
        {"payrollCsv of the network", [](FinanceApi& f) { awaitTask(f.payrollCsv("p1", true)); }, "GET",
         "/payroll-periods/p1/export", ""},
        {"salaryPayout", [](FinanceApi& f) { awaitTask(f.salaryPayout("a1", payout)); }, "POST",
         "/financial-accounts/a1/salary-payouts", "",
         Obj{{"typeId", "ct1"},
             {"lines", QJsonArray{Obj{{"employeeId", "e1"}, {"amount", "1500.00"}},
                                  Obj{{"employeeId", "e2"}, {"amount", "2000.50"}}}},
             {"comment", "март"}},
         "salary-payout:a1"},

        {"employeeDebts", [](FinanceApi& f) { awaitTask(f.employeeDebts()); }, "GET", "/employee-debts", ""},
        {"employeeDebtOperations",
         [](FinanceApi& f) { awaitTask(f.employeeDebtOperations(oddId, {.from = d1, .to = d2})); }, "GET",
         "/employee-debts/a%2F..%2Fb%3Fc/operations", "from=2026-03-01&to=2026-03-31"},
        {"recordEmployeeDebt without a statement line",
         [](FinanceApi& f) {
             // With no statement line the body leaves bankStatementLineId out altogether, yet the
             // name keeps a place for it, filled with the word null:
             // "employee-debt:e1:a1:700.00:null:недостача". The sum stands in the name in its
             // two-digit form, the same as in the body.
             awaitTask(f.recordEmployeeDebt({.employeeId = "e1",
                                             .accountId = "a1",
                                             .amount = Money::parse("700"),
                                             .reason = "недостача"}));
         },
         "POST", "/employee-debts", "",
         Obj{{"employeeId", "e1"}, {"accountId", "a1"}, {"amount", "700.00"}, {"reason", "недостача"}},
         "employee-debt:e1:a1:700.00:null:недостача"},
        {"recordEmployeeDebt from a statement line",
         [](FinanceApi& f) {
             // Here the line id goes both into the body and into the place where the row above has
             // null. Two debts of the same employee, account, sum and reason are therefore still
             // told apart when they come from different statement lines.
             awaitTask(f.recordEmployeeDebt({.employeeId = "e1",
                                             .accountId = "a1",
                                             .amount = Money::parse("700"),
                                             .reason = "аванс",
                                             .bankStatementLineId = "bl4"}));
         },
         "POST", "/employee-debts", "",
         Obj{{"employeeId", "e1"},
             {"accountId", "a1"},
             {"amount", "700.00"},
             {"reason", "аванс"},
             {"bankStatementLineId", "bl4"}},
         "employee-debt:e1:a1:700.00:bl4:аванс"},
        // Each outcome sends its own member only, whatever else the caller left filled.
        {"resolveEmployeeDebt returned",
         [](FinanceApi& f) {
             // The account, the category and the till session are all filled in here and in the
             // next three rows, so each row also proves what is dropped. For RETURNED only
             // accountId may remain. The name is made of the employee, outcome, sum and reason,
             // and the account is not part of it.
             awaitTask(f.resolveEmployeeDebt("e1", {.outcome = "RETURNED",
                                                    .amount = Money::parse("100"),
                                                    .restaurantId = "r1",
                                                    .reason = "вернул",
                                                    .accountId = "a1",
                                                    .categoryId = "mc1",
                                                    .tillSessionId = "ts1"}));
         },
         "POST", "/employee-debts/e1/resolve", "",
         Obj{{"outcome", "RETURNED"},
             {"amount", "100.00"},
             {"restaurantId", "r1"},
             {"reason", "вернул"},
             {"accountId", "a1"}},
         "employee-debt-resolve:e1:RETURNED:100.00:вернул"},
        {"resolveEmployeeDebt written off",
         [](FinanceApi& f) {
             // The same input with WRITE_OFF: now categoryId remains, and the account and the till
             // session must be gone.
             awaitTask(f.resolveEmployeeDebt("e1", {.outcome = "WRITE_OFF",
                                                    .amount = Money::parse("100"),
                                                    .restaurantId = "r1",
                                                    .reason = "списать",
                                                    .accountId = "a1",
                                                    .categoryId = "mc1",
                                                    .tillSessionId = "ts1"}));
         },
         "POST", "/employee-debts/e1/resolve", "",
         Obj{{"outcome", "WRITE_OFF"},
             {"amount", "100.00"},
             {"restaurantId", "r1"},
             {"reason", "списать"},
             {"categoryId", "mc1"}},
         "employee-debt-resolve:e1:WRITE_OFF:100.00:списать"},
        {"resolveEmployeeDebt against a surplus",
         [](FinanceApi& f) {
             // With SURPLUS it is tillSessionId that remains, naming the till session whose
             // surplus is set against the debt.
             awaitTask(f.resolveEmployeeDebt("e1", {.outcome = "SURPLUS",
                                                    .amount = Money::parse("100"),
                                                    .restaurantId = "r1",
                                                    .reason = "излишек",
                                                    .accountId = "a1",
                                                    .categoryId = "mc1",
                                                    .tillSessionId = "ts1"}));
         },
         "POST", "/employee-debts/e1/resolve", "",
         Obj{{"outcome", "SURPLUS"},
             {"amount", "100.00"},
             {"restaurantId", "r1"},
             {"reason", "излишек"},
             {"tillSessionId", "ts1"}},
         "employee-debt-resolve:e1:SURPLUS:100.00:излишек"},
        {"resolveEmployeeDebt deducted",
         [](FinanceApi& f) {
             // DEDUCT has no member of its own, so the body stops at the four that all outcomes
             // share: outcome, amount, restaurantId and reason.
             awaitTask(f.resolveEmployeeDebt("e1", {.outcome = "DEDUCT",
                                                    .amount = Money::parse("100"),
                                                    .restaurantId = "r1",
                                                    .reason = "удержать",
                                                    .accountId = "a1",
                                                    .categoryId = "mc1",
                                                    .tillSessionId = "ts1"}));
         },
         "POST", "/employee-debts/e1/resolve", "",
         Obj{{"outcome", "DEDUCT"}, {"amount", "100.00"}, {"restaurantId", "r1"}, {"reason", "удержать"}},
         "employee-debt-resolve:e1:DEDUCT:100.00:удержать"},
        {"tillSurpluses", [](FinanceApi& f) { awaitTask(f.tillSurpluses()); }, "GET", "/till-surpluses", ""},
        {"keepSurplus", [](FinanceApi& f) { awaitTask(f.keepSurplus(oddId, "оставить")); }, "POST",
         "/till-surpluses/a%2F..%2Fb%3Fc/keep", "", Obj{{"reason", "оставить"}},
         "till-surplus-keep:" + oddId},
        {"shortageDecision",
         [](FinanceApi& f) {
             // The session goes into the path and not into the body, and no sum is sent with the
             // decision. The name joins session, decision and reason, as in
             // "till-shortage:ts1:WRITE_OFF:бой"; the category is in the body only.
             awaitTask(
                 f.shortageDecision("ts1", {.decision = "WRITE_OFF", .reason = "бой", .categoryId = "mc2"}));
         },
         "POST", "/till-sessions/ts1/shortage", "",
         Obj{{"decision", "WRITE_OFF"}, {"reason", "бой"}, {"categoryId", "mc2"}},
         "till-shortage:ts1:WRITE_OFF:бой"},

        {"paymentTypes with the switched-off by default", [](FinanceApi& f) { awaitTask(f.paymentTypes()); },
         "GET", "/payment-types", "includeInactive=true"},
        {"paymentTypes of the active only", [](FinanceApi& f) { awaitTask(f.paymentTypes(false)); }, "GET",
         "/payment-types", ""},
        {"savePaymentType of a new type",
         [](FinanceApi& f) {
             // No id means a new type, sent with POST. The blanks around " Kaspi " have to be
             // trimmed. The caller sets neither terminal nor combinable, yet the body must hold
             // "CARD" and true, so this row also pins what the call fills in by itself. There is
             // no receiptName or active in a creation.
             awaitTask(f.savePaymentType(std::nullopt, {.kind = "CARD", .name = " Kaspi "}, {}));
         },
         "POST", "/payment-types", "",
         Obj{{"name", "Kaspi"}, {"kind", "CARD"}, {"terminal", "CARD"}, {"combinable", true}}},
        {"savePaymentType of a type edited",
         [](FinanceApi& f) {
             // An id turns the same call into a PATCH on that type. The kind is given but must not
             // be sent, so an edit cannot change it. The receipt name was left empty and goes as
             // an explicit null, where a creation simply leaves it out.
             awaitTask(f.savePaymentType(oddId, {.kind = "CARD", .name = "Kaspi", .active = false},
                                         {.update = true}));
         },
         "PATCH", "/payment-types/a%2F..%2Fb%3Fc", "",
         Obj{{"name", "Kaspi"}, {"receiptName", QJsonValue::Null}, {"active", false}, {"combinable", true}}},
        {"paymentConnections", [](FinanceApi& f) { awaitTask(f.paymentConnections()); }, "GET",
         "/payment-connections", ""},
        {"createPaymentConnection",
         [](FinanceApi& f) {
             awaitTask(f.createPaymentConnection(
                 {.name = "Эквайринг", .environment = "TEST", .credentialsCode = "acq1", .accountId = "a1"}));
         },
         "POST", "/payment-connections", "",
         Obj{{"name", "Эквайринг"},
             {"environment", "TEST"},
             {"credentialsCode", "acq1"},
             {"accountId", "a1"}}},
        {"updatePaymentConnection",
         [](FinanceApi& f) {
             // The caller hands over a ready JSON object and it goes out as it is, so a member
             // that is left out here is left out of the request as well.
             awaitTask(f.updatePaymentConnection("pc1", Obj{{"name", "Новое"}}));
         },
         "PATCH", "/payment-connections/pc1", "", Obj{{"name", "Новое"}}},
        {"setBranchPaymentConnection",
         [](FinanceApi& f) { awaitTask(f.setBranchPaymentConnection(oddId, "pc1")); }, "PUT",
         "/restaurants/a%2F..%2Fb%3Fc/payment-connection", "", Obj{{"connectionId", "pc1"}}},
        {"setBranchPaymentConnection to follow the network",
         [](FinanceApi& f) { awaitTask(f.setBranchPaymentConnection("r1", std::nullopt)); }, "PUT",
         "/restaurants/r1/payment-connection", "", Obj{{"connectionId", QJsonValue()}}},

        {"categories without the switched-off by default", [](FinanceApi& f) { awaitTask(f.categories()); },
         "GET", "/management-categories", ""},
        {"categories with the switched-off", [](FinanceApi& f) { awaitTask(f.categories(true)); }, "GET",
         "/management-categories", "includeInactive=true"},
        {"createMoneyCategory",
         [](FinanceApi& f) { awaitTask(f.createMoneyCategory({.name = "Аренда", .kind = "EXPENSE"})); },
         "POST", "/management-categories", "", Obj{{"name", "Аренда"}, {"kind", "EXPENSE"}}},
        {"createMoneyCategory under a parent",
         [](FinanceApi& f) {
             // parentId is in the body only when a parent is given; the row before this one
             // expects it to be absent rather than null.
             awaitTask(f.createMoneyCategory({.name = "Аренда", .kind = "EXPENSE", .parentId = "mc0"}));
         },
         "POST", "/management-categories", "",
         Obj{{"name", "Аренда"}, {"kind", "EXPENSE"}, {"parentId", "mc0"}}},
        {"updateMoneyCategory with only active",
         [](FinanceApi& f) { awaitTask(f.updateMoneyCategory(oddId, {.active = false})); }, "PATCH",
         "/management-categories/a%2F..%2Fb%3Fc", "", Obj{{"active", false}}},
        {"updateMoneyCategory with both",
         [](FinanceApi& f) { awaitTask(f.updateMoneyCategory("mc1", {.name = "Аренда", .active = true})); },
         "PATCH", "/management-categories/mc1", "", Obj{{"name", "Аренда"}, {"active", true}}},
        {"deleteMoneyCategory", [](FinanceApi& f) { awaitTask(f.deleteMoneyCategory(oddId)); }, "DELETE",
         "/management-categories/a%2F..%2Fb%3Fc", ""},
        {"cashOperationTypes with the switched-off by default",
         [](FinanceApi& f) { awaitTask(f.cashOperationTypes()); }, "GET", "/cash-operation-types",
         "includeInactive=true"},
        {"cashOperationTypes of the active only",
         [](FinanceApi& f) { awaitTask(f.cashOperationTypes(false)); }, "GET", "/cash-operation-types", ""},
        {"saveCashOperationType of a new type",
         [](FinanceApi& f) {
             // Only the category, the name and the photo flag are set, and the rest of the
             // expected body is what the call adds: direction "OUT", counterparty "NONE" and the
             // other flags as false. Flags are sent even when false, while the limit and the
             // description, left empty, are not sent for a new type.
             awaitTask(
                 f.saveCashOperationType({.categoryId = "c1", .name = "Хозрасходы", .photoRequired = true}));
         },
         "POST", "/cash-operation-types", "",
         Obj{{"name", "Хозрасходы"},
             {"categoryId", "c1"},
             {"direction", "OUT"},
             {"counterpartyKind", "NONE"},
             {"commentRequired", false},
             {"photoRequired", true},
             {"approvalRequired", false},
             {"smallPurchase", false},
             {"sourceChoice", false}}},
        {"saveCashOperationType of a type edited",
         [](FinanceApi& f) {
             // A type with an id makes this an edit. The target "SAFE" goes out as branchSafe
             // true, and categoryId, direction and counterpartyKind are not sent. Unlike a
             // creation, empty values are written out: amountLimit and description as null,
             // restaurantIds as an empty array. Saving with one of them unfilled therefore sends
             // an emptied value instead of staying silent about it.
             awaitTask(f.saveCashOperationType({.type = CashOperationType{.id = oddId},
                                                .target = "SAFE",
                                                .name = "Размен",
                                                .active = false}));
         },
         "PATCH", "/cash-operation-types/a%2F..%2Fb%3Fc", "",
         Obj{{"name", "Размен"},
             {"branchSafe", true},
             {"commentRequired", false},
             {"photoRequired", false},
             {"approvalRequired", false},
             {"smallPurchase", false},
             {"sourceChoice", false},
             {"amountLimit", QJsonValue::Null},
             {"active", false},
             {"description", QJsonValue::Null},
             {"restaurantIds", QJsonArray{}}}},
    };
    return rows;
}
} // namespace

// The first two tests run over the whole table in payrollRows(), so a row added there comes under
// both. The others set up their own server answers, because they look at what a single request
// cannot show: a key that outlives a lost answer, a call that must not be made, and how answers
// are read or refused.
class FinancePayrollCallsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void eachCallSendsWhatItsRowSays() { checkFinanceWire(payrollRows()); }

    // Takes the same table unfiltered; the last column of a row is what marks a call as named.
    void namedCallsKeepTheirKeysUntilAnswered() { checkFinanceOnce(payrollRows()); }

    // A payout is named by what it pays: after a lost answer a different payout with the same
    // account, type, line count and comment is sent under its own key, and the first payout
    // sent again still carries the first key.
    void twoPayoutsOfOneCommentGoUnderTwoKeys() {
        const auto f = financeFixture(kFinanceRights);
        const QString path = kFinanceBase + "/financial-accounts/a1/salary-payouts";
        FinanceApi api(*f->controller);
        // A copy keeps the type and the comment, and the two lines are replaced by two others. All
        // that differs is who is paid and how much, so a key chosen by account, type, line count
        // and comment would wrongly be the same.
        SalaryPayout other = payout;
        other.lines = {{.employeeId = "e3", .amount = Money::parse("10")},
                       {.employeeId = "e4", .amount = Money::parse("20")}};
        // The request reaches the fake server but gets no answer, so the client cannot know
        // whether the payout was made. That is the case in which the key has to be kept for
        // another try.
        f->server.on("POST", path, FakeResponse::dropped());
        QVERIFY_THROWS_EXCEPTION(OfflineException, awaitTask(api.salaryPayout("a1", payout)));
        // Read now, because last() will mean another request as soon as the second payout is sent.
        const QByteArray first = f->server.requests("POST", path).last().header("Idempotency-Key");
        // Setting an answer for the same method and path again replaces the dropped one, so this
        // payout gets through.
        f->server.on("POST", path, FakeResponse::json(Obj{{"id", "sp2"}}));
        awaitTask(api.salaryPayout("a1", other));
        // Held by value, so the checks below do not depend on what the server's list holds later.
        const FakeRequest second = f->server.requests("POST", path).last();
        QVERIFY(second.header("Idempotency-Key") != first);
        // Makes sure the request looked at really is the other payout, with e3 on its first line;
        // otherwise the differing key above would prove little.
        QCOMPARE(second.json()["lines"].toArray().first()["employeeId"].toString(), u"e3"_s);
        f->server.on("POST", path, FakeResponse::json(Obj{{"id", "sp1"}}));
        // Sent through the same api and the same signed-in state as the first try, with another
        // payout answered in between. That success must not have cleared the first payout's key.
        awaitTask(api.salaryPayout("a1", payout));
        QCOMPARE(f->server.requests("POST", path).last().header("Idempotency-Key"), first);
        // The list now holds three requests: the lost payout, the other one and the repeat. Last
        // against first shows that the repeated key comes with an unchanged body.
        QCOMPARE(f->server.requests("POST", path).last().json(), f->server.requests("POST", path).first().json());
    }

    // Without the rights to list payment types nothing is asked; a branch copy of the network
    // right is not that right.
    void paymentTypesAskOnlyWithTheRights_data() {
        QTest::addColumn<QStringList>("rights");
        QTest::addColumn<QStringList>("networkRights");
        QTest::addColumn<bool>("asks");
        QTest::newRow("none") << QStringList{"payroll.view"} << QStringList{} << false;
        // This row and the next hold the same right and differ only in the list it stands in:
        // among the branch rights it must not count, among the network rights it must.
        QTest::newRow("network settings as a branch right")
            << QStringList{"network.settings"} << QStringList{} << false;
        QTest::newRow("network settings on the network")
            << QStringList{} << QStringList{"network.settings"} << true;
        // This right is enough as a plain branch right, with the network list empty.
        QTest::newRow("order payment correction")
            << QStringList{"order.payment.correct"} << QStringList{} << true;
    }
    void paymentTypesAskOnlyWithTheRights() {
        QFETCH(QStringList, rights);
        QFETCH(QStringList, networkRights);
        QFETCH(bool, asks);
        const auto f = financeFixture(rights, networkRights);
        // The answer is set up even for the rows that may not ask. If such a call did go out, it
        // would come back with a type, so an empty list below can only mean that the server was
        // not asked.
        f->server.on("GET", kFinanceBase + "/payment-types",
                     FakeResponse::json(Obj{{"items", QJsonArray{Obj{{"id", "pt1"}}}}}));
        // The FinanceApi here is a temporary. It lives to the end of the full expression, and
        // awaitTask finishes within it, so the task never outlives the object.
        const QList<PaymentType> types = awaitTask(FinanceApi(*f->controller).paymentTypes());
        QCOMPARE(f->server.requests("GET", kFinanceBase + "/payment-types").size(), asks ? 1 : 0);
        // Without the rights the call still ends normally and gives an empty list; an exception
        // would fail the row.
        QCOMPARE(types.size(), asks ? 1 : 0);
    }

    // Goes through several calls on one signed-in state, setting a new answer before each try.
    // Where awaitTask stands alone, not throwing is the check.
    void answers() {
        const auto f = financeFixture(kFinanceRights);
        FinanceApi api(*f->controller);

        const QString csv = kFinanceBase + "/payroll-periods/p1/export";
        // The first three bytes are the UTF-8 byte order mark. The text handed back must begin
        // with "ФИО", with the mark taken off and the semicolon and line end kept.
        f->server.on("GET", csv,
                     FakeResponse::text("\xEF\xBB\xBF"
                                        "ФИО;Сумма\n",
                                        200, "text/csv"));
        QCOMPARE(awaitTask(api.payrollCsv("p1")), u"ФИО;Сумма\n"_s);

        const QString category = kFinanceBase + "/management-categories/mc1";
        // A deletion takes an empty answer and any other; only a refusal fails it.
        f->server.on("DELETE", category, FakeResponse::empty());
        awaitTask(api.deleteMoneyCategory("mc1"));
        f->server.on("DELETE", category, FakeResponse::json(Obj{{"archived", true}}));
        awaitTask(api.deleteMoneyCategory("mc1"));
        // The status alone makes the difference: the two answers before this one had different
        // bodies and both passed, while 409 has to surface as ApiException.
        f->server.on("DELETE", category, FakeResponse::error(409, "CATEGORY_IN_USE"));
        QVERIFY_THROWS_EXCEPTION(ApiException, awaitTask(api.deleteMoneyCategory("mc1")));

        // A write whose answer no page shows still fails on an answer that is no object.
        const QString approve = kFinanceBase + "/payroll-periods/p1/approve";
        // An empty array is valid JSON but not an object, so it has to fail as FormatException
        // even though the server reported success.
        f->server.on("POST", approve, FakeResponse::json(QJsonArray{}));
        QVERIFY_THROWS_EXCEPTION(FormatException, awaitTask(api.approvePayroll("p1")));
        // On the same path a refusal must come out as ApiException, so a caller can tell it from
        // an answer that could not be read.
        f->server.on("POST", approve, FakeResponse::error(409, "PERIOD_CLOSED"));
        QVERIFY_THROWS_EXCEPTION(ApiException, awaitTask(api.approvePayroll("p1")));
        // No body at all is accepted, unlike the array above: an empty answer counts as done, not
        // as badly formed.
        f->server.on("POST", approve, FakeResponse::empty());
        awaitTask(api.approvePayroll("p1"));

        // The item carries nothing but its id, so reading it must also cope with the other members
        // being absent.
        const Obj connections{{"items", QJsonArray{Obj{{"id", "pc1"}}}}, {"networkConnectionId", "pc1"}};
        f->server.on("GET", kFinanceBase + "/payment-connections", FakeResponse::json(connections));
        const PaymentConnections read = awaitTask(api.paymentConnections());
        QCOMPARE(read.items.size(), 1);
        QCOMPARE(read.items[0].id, u"pc1"_s);
    }
};

TABRO_TEST(FinancePayrollCallsTest)
#include "finance_payroll_calls_test.moc"
