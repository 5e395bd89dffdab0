// Every write that creates or moves money goes to the server once, however often it is made
// again before the server answers: the answer lost, the same write after a restart (a new
// program on the same stored preferences) goes under its first key; the stored request can be
// sent again as it was; a definite refusal frees the write, and the next one has a new key.
#include "../finance/finance_fixture.h"
#include "api/core_api.h"
#include "api/operation_keys.h"
#include "await_task.h"
#include "state/delivery/dispatch_api.h"
#include "state/finance/cash_operation_records.h"
#include "state/finance/finance_api.h"
#include "state/finance/money_account_records.h"
#include "state/finance/money_transaction_records.h"
#include "state/finance/payment_calendar_records.h"
#include "state/guests/campaign_records.h"
#include "state/purchase/supplier_payment_records.h"
#include "state/guests/loyalty_api.h"
#include "state/purchase/purchase_api.h"
#include "state/purchase/supplier_debts_api.h"
#include "test_main.h"

#include <QJsonArray>
#include <QSet>
#include <QTest>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

using Obj = QJsonObject;
// The fake server matches on the full path, while the kept record holds the path without this
// prefix. So the tests add it for the server and compare the record with the bare path.
const QString kBase = u"/api/v1"_s;

// One list serves every row, and the fixture gets the same list before and after the restart, so
// the two starts differ only in the preferences handed over.
const QStringList kRights{u"finance.transaction.create"_s, u"finance.adjust"_s, u"finance.payroll"_s,
                          u"finance.payroll.manage"_s, u"finance.manage"_s, u"finance.view"_s,
                          u"finance.planning"_s, u"loyalty.manage"_s, u"campaign.manage"_s,
                          u"campaign.send"_s, u"customer.bonus.adjust"_s, u"purchase.manage"_s,
                          u"supplier.pay"_s, u"orders.manage"_s, u"delivery.manage"_s};

// One row of the table: how to make a write, and what must be seen of it at the server and in the
// kept operations. A new kind of write is covered by adding a row to writes(); the test body needs
// no change.
struct KeptWrite {
    const char* label;
    // Called up to four times per row, on two different controllers, so it must build the same
    // request each time and keep nothing from an earlier call.
    std::function<QCoro::Task<void>(BusinessController&)> send;
    // The name the write is kept under. It must equal the one the API method uses itself,
    // otherwise unanswered() finds nothing after the restart and the row fails.
    QString subject;
    // Without the /api/v1 prefix, as the kept record stores it.
    QString path;
    // The body of the successful reply. It has to carry enough for the method under test to finish
    // without an exception.
    QJsonValue answer;
};

// Turns a task with a result into Task<void>, so that methods with different return types fit the
// one signature of KeptWrite::send. Methods that already return Task<void> are passed on without
// it. An exception from the inner task still comes out of the co_await, which the failure checks
// depend on.
template <typename T>
QCoro::Task<void> dropping(QCoro::Task<T> task) {
    co_await std::move(task);
}

const QJsonObject kWallet{{"customerId", "g1"}, {"balance", "400"}, {"movements", QJsonArray()}};

// Builds the table afresh on each call. The test finds its row by index, so the order must be the
// same from call to call.
QList<KeptWrite> writes() {
    // Shared by the three supplier rows, whose subjects and paths differ. The lambdas capture it
    // by copy because they outlive this function.
    const Obj supplierBody{{"supplierId", "s1"}, {"amount", "100.00"}, {"accountId", "a1"}};
    return {
        {"expense",
         [](BusinessController& c) {
             return dropping(FinanceApi(c).createExpense(
                 {.fromAccountId = "a1", .amount = Money::parse("777"), .categoryId = "c1"}));
         },
         FinanceApi::expenseSubject(), "/financial-transactions/expenses", Obj{{"id", "t1"}}},
        {"transfer",
         [](BusinessController& c) {
             return dropping(FinanceApi(c).transfer(
                 {.fromAccountId = "a1", .toAccountId = "a2", .amount = Money::parse("5000")}));
         },
         FinanceApi::transferSubject(), "/financial-transactions/transfers", Obj{{"id", "t1"}}},
        {"payroll adjustment",
         [](BusinessController& c) {
             // The subject names both period and employee, though the path holds only the period:
             // p1 with e1 and p1 with another employee would share a path but be kept apart.
             return FinanceApi(c).payrollAdjustment(
                 "p1", {.employeeId = "e1", .kind = "PENALTY", .amount = Money::parse("500"), .reason = "опоздание"});
         },
         FinanceApi::payrollAdjustmentSubject("p1", "e1"), "/payroll-periods/p1/adjustments", Obj{}},
        {"salary payout",
         [](BusinessController& c) {
             return FinanceApi(c).salaryPayout(
                 "a1", {.typeId = "ct1", .lines = {{.employeeId = "e1", .amount = Money::parse("1500")}}});
         },
         FinanceApi::salaryPayoutSubject("a1"), "/financial-accounts/a1/salary-payouts", Obj{}},
        {"custody correction",
         [](BusinessController& c) {
             // The amount is negative here, so a correction downwards is covered too. Account and
             // user appear in the subject but not in the path.
             return FinanceApi(c).correctTillCustody(
                 {.accountId = "a1", .userId = "u7", .amount = Money::parse("-250"), .reason = "пересчёт"});
         },
         FinanceApi::custodySubject("a1", "u7"), "/till-custody/corrections", Obj{}},
        {"safe deposit",
         [](BusinessController& c) {
             return FinanceApi(c).safeDeposit("r1", {.amount = "100", .reason = "сдача"});
         },
         FinanceApi::safeDepositSubject("r1"), "/restaurants/r1/safe-deposits", Obj{}},
        {"cash check",
         [](BusinessController& c) {
             return dropping(FinanceApi(c).checkCashOperation("o1", {.status = "QUESTION", .comment = "чек?"}));
         },
         FinanceApi::cashCheckSubject("o1"), "/cash-operations/o1/checks",
         Obj{{"id", "o1"}, {"direction", "OUT"}, {"amount", "100.00"}}},
        {"supplier payment",
         [supplierBody](BusinessController& c) {
             // The caller hands the subject over here, so the same expression has to stand in the
             // call and in the row's subject field.
             return SupplierDebtsApi(c).paySupplier(supplierBody, SupplierDebtsApi::paySubject("s1"));
         },
         SupplierDebtsApi::paySubject("s1"), "/supplier-payments", Obj{{"id", "sp1"}}},
        {"advance closure",
         [supplierBody](BusinessController& c) {
             return SupplierDebtsApi(c).closeAdvance(supplierBody, SupplierDebtsApi::advanceCloseSubject("s1"));
         },
         SupplierDebtsApi::advanceCloseSubject("s1"), "/supplier-advance-closures", Obj{{"id", "ac1"}}},
        {"payment order",
         [supplierBody](BusinessController& c) {
             return dropping(
                 SupplierDebtsApi(c).createPaymentOrder(supplierBody, SupplierDebtsApi::paymentOrderSubject("s1")));
         },
         SupplierDebtsApi::paymentOrderSubject("s1"), "/payment-orders",
         Obj{{"id", "po1"}, {"supplierId", "s1"}, {"status", "DRAFT"}, {"amount", "100.00"}}},
        {"promo code batch",
         [](BusinessController& c) {
             return dropping(LoyaltyApi(c).createPromoCodes({.promotionId = "p1", .count = 10}));
         },
         LoyaltyApi::promoCodesSubject(), "/promo-codes", Obj{{"items", QJsonArray{Obj{{"id", "c1"}}}}}},
        {"bonus adjustment",
         [](BusinessController& c) { return dropping(LoyaltyApi(c).adjustBonus("g1", "-100", "Жалоба")); },
         LoyaltyApi::bonusAdjustmentSubject("g1"), "/loyalty/customers/g1/adjustments", kWallet},
        {"opening bonus",
         [](BusinessController& c) { return dropping(LoyaltyApi(c).openingBonus("g1", "500", "CARD-7", "Перенос")); },
         LoyaltyApi::openingBonusSubject("g1"), "/loyalty/customers/g1/opening-balance", kWallet},
        {"message template",
         [](BusinessController& c) {
             return LoyaltyApi(c).createTemplate(
                 {.name = "Привет", .channel = "SMS", .kind = "MARKETING", .body = "Текст"});
         },
         LoyaltyApi::templateSubject(), "/message-templates", Obj{{"id", "m1"}}},
        {"purchase orders from requests",
         [](BusinessController& c) { return dropping(PurchaseApi(c).ordersFromRequests({"l1", "l2"})); },
         u"purchase-orders-from-requests"_s, "/purchase-orders/from-requests",
         Obj{{"purchaseOrderIds", QJsonArray{"po1"}}}},
        {"payment obligation",
         [](BusinessController& c) {
             // The subject of this row is written out as a literal, so a change of the name inside
             // the API has to be repeated here.
             return dropping(FinanceApi(c).createObligation({.title = "Аренда",
                                                             .kind = "RENT",
                                                             .amount = Money::parse("250000"),
                                                             .dueDate = QDate(2027, 1, 10),
                                                             .priority = "HIGH"}));
         },
         u"payment-obligation"_s, "/payment-obligations", Obj{{"id", "ob1"}, {"amount", "250000.00"}}},
        {"expected receipt",
         [](BusinessController& c) {
             return dropping(FinanceApi(c).createReceipt(
                 {.title = "Кейтеринг", .kind = "OTHER", .amount = Money::parse("90000"), .expectedDate = QDate(2027, 1, 12)}));
         },
         u"expected-receipt"_s, "/expected-receipts", Obj{{"id", "er1"}, {"amount", "90000.00"}}},
        {"order sold to staff",
         [](BusinessController& c) { return DispatchApi(c).sellToStaff("o1", "u3", "обед"); },
         u"sell-to-staff:o1"_s, "/orders/o1/sell-to-staff", Obj{{"id", "o1"}}},
        {"campaign send",
         [](BusinessController& c) { return dropping(LoyaltyApi(c).sendCampaign("k1")); },
         u"campaign-send:k1"_s, "/campaigns/k1/send", Obj{{"campaignId", "k1"}, {"status", "SENDING"}}},
        {"money account",
         [](BusinessController& c) {
             return dropping(FinanceApi(c).createAccount({.type = "CASH", .name = "Касса 2"}));
         },
         u"money-account"_s, "/financial-accounts", Obj{{"id", "a9"}, {"type", "CASH"}, {"name", "Касса 2"}}},
    };
}

// Gives the raw header bytes; a key from the store is a string and has to be converted before it
// is compared with this.
QByteArray keyOf(const FakeRequest& request) {
    return request.header("Idempotency-Key");
}

} // namespace

class KeptWritesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test pairs this with the test function by the _data suffix. Only the row number goes
    // through the data table; the label names the row in the output.
    void eachWriteGoesOnceAcrossARestart_data() {
        QTest::addColumn<int>("row");
        for (int i = 0; i < writes().size(); ++i)
            QTest::newRow(writes()[i].label) << i;
    }
    // Runs one write through its life: answer lost, restart, sent again and answered, refused,
    // sent once more. The steps build on each other: the second fixture's request list grows from
    // the repeat onwards, and each later key is compared with an earlier one.
    void eachWriteGoesOnceAcrossARestart() {
        QFETCH(int, row);
        const KeptWrite w = writes()[row];
        auto f = financeFixture(kRights);
        const QString path = kBase + w.path;
        f->server.on("POST", path, FakeResponse::dropped());
        // Any exception will do for a lost answer, whereas the refusal below has to be an
        // ApiException.
        QVERIFY_THROWS_EXCEPTION(std::exception, awaitTask(w.send(*f->controller)));
        // The request did reach the server; only the reply was lost. That is the case where a new
        // key could book the money twice.
        QVERIFY(!f->server.requests("POST", path).isEmpty());
        const QByteArray first = keyOf(f->server.requests("POST", path).first());
        QVERIFY(!first.isEmpty());
        // The client may have tried more than once by itself before giving up, so every request
        // that arrived is checked, not just the first.
        for (const FakeRequest& r : f->server.requests("POST", path))
            QCOMPARE(keyOf(r), first);

        // The program starts again on the same preferences: the write is still there to check.
        const std::shared_ptr<MemoryStore> store = f->store;
        // The old program is gone before the new one starts, so the two never work on the store at
        // once. The local pointer keeps the store alive in between.
        f.reset();
        // The fixture brings a new server with an empty request list, which is why exactly one
        // request is expected after the repeat.
        f = financeFixture(kRights, {}, {}, store);
        const QList<KeptOperation> unanswered = awaitTask(f->controller->api().keys()->unanswered(w.subject));
        QCOMPARE(unanswered.size(), 1);
        QCOMPARE(unanswered.first().key.toLatin1(), first);
        QCOMPARE(unanswered.first().path, w.path);

        // Made again the same way, it goes under its first key: one booking at the server.
        f->server.on("POST", path, FakeResponse::json(w.answer));
        // Nothing passes the old key in: the call is the same as the first one, and the key has to
        // be found through the store.
        awaitTask(w.send(*f->controller));
        QCOMPARE(f->server.requests("POST", path).size(), 1);
        QCOMPARE(keyOf(f->server.requests("POST", path).first()), first);
        // A successful answer closes the record; if it stayed, the next intended write would go
        // under the used key.
        QVERIFY(awaitTask(f->controller->api().keys()->unanswered(w.subject)).isEmpty());

        // Answered, the same write again is a new operation; a definite refusal frees its key.
        f->server.on("POST", path, FakeResponse::error(422, "VALIDATION_FAILED", "нет"));
        QVERIFY_THROWS_EXCEPTION(ApiException, awaitTask(w.send(*f->controller)));
        // The list still begins with the answered request, so the newest one has to be taken from
        // the end.
        const QByteArray refused = keyOf(f->server.requests("POST", path).last());
        QVERIFY(refused != first);
        QVERIFY(awaitTask(f->controller->api().keys()->unanswered(w.subject)).isEmpty());
        f->server.on("POST", path, FakeResponse::json(w.answer));
        awaitTask(w.send(*f->controller));
        // With keys K1 for the answered write and K2 for the refused one, this send must not carry
        // K2, or the server could take it for the refused request.
        QVERIFY(keyOf(f->server.requests("POST", path).last()) != refused);
    }

    // The stored request goes again as it was sent, under its key, also after a restart; the
    // server's answer closes it.
    void theStoredRequestGoesAgainAsItWasSent() {
        auto f = financeFixture(kRights);
        const QString path = kBase + "/financial-transactions/expenses";
        f->server.on("POST", path, FakeResponse::dropped());
        // The comment is filled in as well, so that the comparison of bodies below also covers an
        // optional text.
        const Expense expense{.fromAccountId = "a1", .amount = Money::parse("777"), .categoryId = "c1",
                              .comment = "свет"};
        QVERIFY_THROWS_EXCEPTION(std::exception, awaitTask(FinanceApi(*f->controller).createExpense(expense)));
        // Taken as a copy, because the server that recorded it goes away with the fixture.
        const FakeRequest sent = f->server.requests("POST", path).first();
        const std::shared_ptr<MemoryStore> store = f->store;
        f.reset();
        f = financeFixture(kRights, {}, {}, store);
        f->server.on("POST", path, FakeResponse::json(Obj{{"id", "t1"}}));
        const QList<KeptOperation> unanswered =
            awaitTask(f->controller->api().keys()->unanswered(FinanceApi::expenseSubject()));
        QCOMPARE(unanswered.size(), 1);
        // Only the kept record is passed, not the expense, so path, body and key must all come
        // from what was stored before the restart.
        awaitTask(f->controller->api().resend(unanswered.first()));
        const FakeRequest again = f->server.requests("POST", path).first();
        QCOMPARE(keyOf(again), keyOf(sent));
        // Compared as parsed JSON, so the contents have to agree, not the bytes.
        QCOMPARE(again.json(), sent.json());
        QVERIFY(awaitTask(f->controller->api().keys()->unanswered(FinanceApi::expenseSubject())).isEmpty());
        // Another subject's writes are not offered on this one.
        QVERIFY(awaitTask(f->controller->api().keys()->unanswered(FinanceApi::transferSubject())).isEmpty());
    }
};

// The .moc include after this is needed because a class with Q_OBJECT is defined in a .cpp file.
TABRO_TEST(KeptWritesTest)
#include "kept_writes_test.moc"
