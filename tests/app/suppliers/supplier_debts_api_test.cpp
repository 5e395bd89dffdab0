// The supplier debt calls through the fake server: what each sends and with which key, named
// operations keeping their key only while the server has not settled them, the answers read
// into records, and the rights as a table.
#include "../purchase/purchase_fixture.h"
#include "../state/api_wire.h"
#include "api/api_exception.h"
#include "api/operation_keys.h"
#include "state/common/model_reader.h"
#include "state/purchase/supplier_debts_api.h"
#include "test_main.h"

#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

using Obj = QJsonObject;
using Arr = QJsonArray;

using namespace api_wire;

SupplierDebtsApi api(BusinessController& c) {
    return SupplierDebtsApi(c);
}

const QDate kFrom(2025, 3, 1);
const QDate kTo(2025, 3, 31);
const Obj kPayBody{{"supplierId", "s1"}, {"amount", "1500.00"}};
const Arr kLines{Obj{{"supplierId", "s1"}, {"amount", "100.00"}}};
const OpeningDebtDraft kDraft{.asOf = QDate(2025, 1, 1), .lines = {{.supplierId = u"s1"_s, .amount = u"100.00"_s}}};

const QList<Wire>& wires() {
    static const QList<Wire> rows{
        // Reading.
        {"supplierBalances, no day", [](auto& c) { run(api(c).supplierBalances()); }, "GET", "/supplier-debts", "",
         QJsonValue::Undefined, Key::None, {}, {}},
        {"supplierBalances, a day", [](auto& c) { run(api(c).supplierBalances(QDate(2025, 3, 7))); }, "GET",
         "/supplier-debts", "date=2025-03-07", QJsonValue::Undefined, Key::None, {}, {}},
        {"supplierOperations", [](auto& c) { run(api(c).supplierOperations(u"s 1"_s, kFrom, kTo)); }, "GET",
         "/supplier-debts/s%201/operations", "from=2025-03-01&to=2025-03-31", QJsonValue::Undefined, Key::None, {}, {}},
        {"reconciliationAct", [](auto& c) { run(api(c).reconciliationAct(u"s1"_s, kFrom, kTo)); }, "GET",
         "/supplier-debts/s1/reconciliation-act", "from=2025-03-01&to=2025-03-31", QJsonValue::Undefined, Key::None,
         {}, {}},
        {"supplierOpenItems", [](auto& c) { run(api(c).supplierOpenItems(u"s1"_s)); }, "GET",
         "/supplier-debts/s1/open-items", "", QJsonValue::Undefined, Key::None, {}, {}},
        {"supplierDebtInvoices, no query", [](auto& c) { run(api(c).supplierDebtInvoices(false)); }, "GET",
         "/supplier-debt-invoices", "", QJsonValue::Undefined, Key::None, {}, {}},
        {"supplierDebtInvoices, supplier and paid", [](auto& c) { run(api(c).supplierDebtInvoices(true, u"s1"_s)); },
         "GET", "/supplier-debt-invoices", "supplierId=s1&showPaid=true", QJsonValue::Undefined, Key::None, {}, {}},
        {"supplierPaymentCheck", [](auto& c) { run(api(c).supplierPaymentCheck(kFrom, kTo)); }, "GET",
         "/supplier-payment-check", "from=2025-03-01&to=2025-03-31", QJsonValue::Undefined, Key::None, {}, {}},
        {"paymentOrders, none", [](auto& c) { run(api(c).paymentOrders()); }, "GET", "/payment-orders", "",
         QJsonValue::Undefined, Key::None, {}, {}},
        {"paymentOrders, both", [](auto& c) { run(api(c).paymentOrders(u"DRAFT"_s, u"s1"_s)); }, "GET",
         "/payment-orders", "status=DRAFT&supplierId=s1", QJsonValue::Undefined, Key::None, {}, {}},
        {"supplier", [](auto& c) { run(api(c).supplier(u"s1"_s)); }, "GET", "/suppliers/s1", "", QJsonValue::Undefined,
         Key::None, {}, {}},
        {"tillSuppliers", [](auto& c) { run(api(c).tillSuppliers()); }, "GET", "/suppliers-from-till", "",
         QJsonValue::Undefined, Key::None, {}, {}},
        {"openingDebts, no query", [](auto& c) { run(api(c).openingDebts()); }, "GET", "/supplier-opening-debts", "",
         QJsonValue::Undefined, Key::None, {}, {}},
        {"openingDebts, deleted", [](auto& c) { run(api(c).openingDebts(true)); }, "GET", "/supplier-opening-debts",
         "deleted=true", QJsonValue::Undefined, Key::None, {}, {}},
        {"openingDebt", [](auto& c) { run(api(c).openingDebt(u"od1"_s)); }, "GET", "/supplier-opening-debts/od1", "",
         QJsonValue::Undefined, Key::None, {}, {}},
        {"openingDebtRevisions", [](auto& c) { run(api(c).openingDebtRevisions(u"od1"_s)); }, "GET",
         "/supplier-opening-debts/od1/revisions", "", QJsonValue::Undefined, Key::None, {}, {}},
        {"findSuppliers, untrimmed", [](auto& c) { run(api(c).template findSuppliers<SupplierRecord>(u" Алма "_s)); }, "GET", "/suppliers",
         "q=%20%D0%90%D0%BB%D0%BC%D0%B0%20", QJsonValue::Undefined, Key::None, {}, {}},
        {"similarSuppliers, phone only", [](auto& c) { run(api(c).similarSuppliers(u"  "_s, u" 7701 "_s)); }, "GET",
         "/suppliers-similar", "phone=7701", QJsonValue::Undefined, Key::None, {}, {}},
        {"similarSuppliers, both blank", [](auto& c) { run(api(c).similarSuppliers(u" "_s, u""_s)); }, "GET",
         "/suppliers-similar", "", QJsonValue::Undefined, Key::None, {}, {}},
        {"similarSuppliers, both", [](auto& c) { run(api(c).similarSuppliers(u" Алма "_s, u"7701"_s)); }, "GET",
         "/suppliers-similar", "name=%D0%90%D0%BB%D0%BC%D0%B0&phone=7701", QJsonValue::Undefined, Key::None, {}, {}},
        {"similarFinanceNames, three letters", [](auto& c) { run(api(c).similarFinanceNames(u"  abc "_s)); }, "GET",
         "/finance-names-similar", "name=abc", QJsonValue::Undefined, Key::None, {}, {}},
        {"similarFinanceNames, two letters", [](auto& c) { run(api(c).similarFinanceNames(u" ab "_s)); }, "", "", "",
         QJsonValue::Undefined, Key::None, {}, {}},
        // Changing.
        {"paySupplier", [](auto& c) { run(api(c).paySupplier(kPayBody, u"supplier-pay:p1"_s)); }, "POST",
         "/supplier-payments", "", kPayBody, Key::Kept, "supplier-pay:p1", {}},
        {"closeAdvance", [](auto& c) { run(api(c).closeAdvance(kPayBody, u"advance-close:a1"_s)); }, "POST",
         "/supplier-advance-closures", "", kPayBody, Key::Kept, "advance-close:a1", {}},
        {"createPaymentOrder", [](auto& c) { run(api(c).createPaymentOrder(kPayBody, u"payment-order:o1"_s)); },
         "POST", "/payment-orders", "", kPayBody, Key::Kept, "payment-order:o1", {}},
        {"payPaymentOrder", [](auto& c) { run(api(c).payPaymentOrder(u"po1"_s, QDate(2025, 3, 7))); }, "POST",
         "/payment-orders/po1/pay", "", Obj{{"date", "2025-03-07"}}, Key::Named, "payment-order-pay:po1", {}},
        {"cancelPaymentOrder", [](auto& c) { run(api(c).cancelPaymentOrder(u"po1"_s, u"Ошибка"_s)); }, "POST",
         "/payment-orders/po1/cancel", "", Obj{{"reason", "Ошибка"}}, Key::Fresh, {}, {}},
        {"exportPaymentOrders", [](auto& c) { run(api(c).exportPaymentOrders({u"po1"_s, u"po2"_s})); }, "POST",
         "/payment-orders/export", "", Obj{{"ids", Arr{"po1", "po2"}}}, Key::Fresh, {}, {}},
        {"setSupplierBankDetails, versioned",
         [](auto& c) { run(api(c).setSupplierBankDetails(SupplierRecord::fromJson(Obj{{"id", "s1"}, {"version", 4}}), SupplierBankDetails{.taxId = u"990140000123"_s, .iban = u"KZ1"_s, .bankBic = u"HSBKKZKX"_s, .bankName = u"Халык"_s, .beneficiaryCode = u"17"_s})); },
         "PATCH", "/suppliers/s1", "", Obj{{"taxId", "990140000123"}, {"iban", "KZ1"}, {"bankBic", "HSBKKZKX"}, {"bankName", "Халык"}, {"beneficiaryCode", "17"}}, Key::Fresh, {}, "\"4\""},
        {"setSupplierBankDetails, no version",
         [](auto& c) { run(api(c).setSupplierBankDetails(SupplierRecord::fromJson(Obj{{"id", "s1"}}), SupplierBankDetails{.taxId = u"990140000123"_s, .iban = u"KZ1"_s, .bankBic = u"HSBKKZKX"_s, .bankName = u"Халык"_s, .beneficiaryCode = u"17"_s})); }, "PATCH",
         "/suppliers/s1", "", Obj{{"taxId", "990140000123"}, {"iban", "KZ1"}, {"bankBic", "HSBKKZKX"}, {"bankName", "Халык"}, {"beneficiaryCode", "17"}}, Key::Fresh, {}, {}},
        {"setAccountBankDetails",
         [](auto& c) {
             run(api(c).setAccountBankDetails(u"a1"_s, {.holderName = u"ТОО Ромашка"_s, .holderTaxId = u"990140000123"_s,
                                                        .iban = u"KZ2"_s, .bankBic = u"X"_s, .bankName = u"Халык"_s,
                                                        .holderCode = u"17"_s}));
         },
         "PATCH", "/financial-accounts/a1/bank-details", "",
         Obj{{"holderName", "ТОО Ромашка"}, {"holderTaxId", "990140000123"}, {"iban", "KZ2"}, {"bankBic", "X"},
             {"bankName", "Халык"}, {"holderCode", "17"}},
         Key::Fresh, {}, {}},
        {"mergeSupplier, a reason", [](auto& c) { run(api(c).mergeSupplier(u"s9"_s, u"s1"_s, u"Дубль"_s)); }, "POST",
         "/suppliers/s9/merge", "", Obj{{"intoSupplierId", "s1"}, {"reason", "Дубль"}}, Key::Named,
         "supplier-merge:s9:s1", {}},
        {"mergeSupplier, no reason", [](auto& c) { run(api(c).mergeSupplier(u"s9"_s, u"s1"_s)); }, "POST",
         "/suppliers/s9/merge", "", Obj{{"intoSupplierId", "s1"}}, Key::Named, "supplier-merge:s9:s1", {}},
        {"completeTillSupplier, no changes",
         [](auto& c) { run(api(c).completeTillSupplier(SupplierRecord::fromJson(Obj{{"id", "s9"}, {"version", 2}}), {})); }, "POST",
         "/suppliers/s9/review", "", Obj{}, Key::Fresh, {}, {}},
        {"createOpeningDebt", [](auto& c) { run(api(c).createOpeningDebt(kDraft, u"k-1"_s)); },
         "POST", "/supplier-opening-debts", "", Obj{{"asOf", "2025-01-01"}, {"lines", kLines}}, Key::Caller, "k-1", {}},
        {"saveOpeningDebt, version in the body",
         [](auto& c) {
             run(api(c).saveOpeningDebt(OpeningDebt::fromJson(Obj{{"id", "od1"}, {"version", 3}}), kDraft));
         },
         "PUT", "/supplier-opening-debts/od1", "", Obj{{"version", 3}, {"asOf", "2025-01-01"}, {"lines", kLines}},
         Key::Fresh, {}, {}},
        {"reviseOpeningDebt", [](auto& c) { run(api(c).reviseOpeningDebt(u"od1"_s, kDraft)); }, "POST",
         "/supplier-opening-debts/od1/save", "", Obj{{"asOf", "2025-01-01"}, {"lines", kLines}}, Key::Named, "opening-debt-save:od1", {}},
        {"postOpeningDebt", [](auto& c) { run(api(c).postOpeningDebt(u"od1"_s)); }, "POST",
         "/supplier-opening-debts/od1/post", "", Obj{}, Key::Named, "opening-debt-post:od1", {}},
        {"unpostOpeningDebt", [](auto& c) { run(api(c).unpostOpeningDebt(u"od1"_s)); }, "POST",
         "/supplier-opening-debts/od1/unpost", "", Obj{}, Key::Named, "opening-debt-unpost:od1", {}},
        {"reverseOpeningDebt", [](auto& c) { run(api(c).reverseOpeningDebt(u"od1"_s, u"Ошибка"_s)); }, "POST",
         "/supplier-opening-debts/od1/reverse", "", Obj{{"reason", "Ошибка"}}, Key::Named, "opening-debt-reverse:od1",
         {}},
        {"deleteOpeningDebt", [](auto& c) { run(api(c).deleteOpeningDebt(u"od1"_s, u"Дубль"_s)); }, "POST",
         "/supplier-opening-debts/od1/delete", "", Obj{{"reason", "Дубль"}}, Key::Named, "opening-debt-delete:od1",
         {}},
        {"restoreOpeningDebt", [](auto& c) { run(api(c).restoreOpeningDebt(u"od1"_s)); }, "POST",
         "/supplier-opening-debts/od1/restore", "", Obj{}, Key::Named, "opening-debt-restore:od1", {}},
        {"cancelOpeningDebt", [](auto& c) { run(api(c).cancelOpeningDebt(u"od1"_s, u"Черновик"_s)); }, "POST",
         "/supplier-opening-debts/od1/cancel", "", Obj{{"reason", "Черновик"}}, Key::Fresh, {}, {}},
    };
    return rows;
}

QString pathOf(const FakeRequest& r) {
    return requestlog::rawPath(r, kBase);
}

void answerEverything(FakeServer& server) {
    // A list and a record at once: the supplier record needs its id.
    const Obj items{{"id", "x"},
                    {"items", Arr{Obj{{"id", "x"}, {"supplierId", "s1"}, {"name", "Алма"}, {"date", "2025-03-01"},
                                      {"kind", "DUPLICATE"}}}}};
    for (const char* method : {"GET", "POST", "PUT", "PATCH"})
        server.on(method, kBase + "/**", FakeResponse::json(items));
}

} // namespace

class SupplierDebtsApiTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyCallSendsWhatItShould_data() {
        QTest::addColumn<int>("row");
        for (int i = 0; i < wires().size(); ++i)
            QTest::newRow(wires()[i].label) << i;
    }
    void everyCallSendsWhatItShould() {
        QFETCH(int, row);
        const Wire& wire = wires()[row];
        auto f = purchaseFixture();
        answerEverything(f->server);
        check(wire, *f->controller, f->server, kBase);
    }

    // The changes go first, versioned, and the review after them.
    void completingWithChangesPatchesThenReviews() {
        auto f = purchaseFixture();
        answerEverything(f->server);
        const int before = int(f->server.requests().size());
        awaitTask(api(*f->controller).completeTillSupplier(SupplierRecord::fromJson(Obj{{"id", "s9"}, {"version", 2}}), {.name = u"Алма"_s}));
        const QList<FakeRequest> sent = f->server.requests().mid(before);
        QCOMPARE(sent.size(), 2);
        QCOMPARE(sent[0].method, "PATCH");
        QCOMPARE(pathOf(sent[0]), u"/suppliers/s9"_s);
        QCOMPARE(sent[0].json(), QJsonValue(Obj{{"name", "Алма"}}));
        QCOMPARE(sent[0].header("If-Match"), "\"2\"");
        QCOMPARE(sent[1].method, "POST");
        QCOMPARE(pathOf(sent[1]), u"/suppliers/s9/review"_s);
        QCOMPARE(sent[1].json(), QJsonValue(Obj{}));
    }

    // A version that is no whole number refuses the change before any request: sent without it,
    // the change would go through unconditionally.
    void anUnreadableVersionSendsNoChange() {
        auto f = purchaseFixture();
        answerEverything(f->server);
        const int before = int(f->server.requests().size());
        for (const QJsonValue& version : {QJsonValue("4"), QJsonValue(2.5), QJsonValue(true)}) {
            const SupplierRecord supplier = SupplierRecord::fromJson(Obj{{"id", "s9"}, {"version", version}});
            QVERIFY_THROWS_EXCEPTION(FormatException,
                                     awaitTask(api(*f->controller).setSupplierBankDetails(supplier, {.iban = u"KZ1"_s})));
            QVERIFY_THROWS_EXCEPTION(FormatException,
                                     awaitTask(api(*f->controller).completeTillSupplier(supplier, {.name = u"Алма"_s})));
        }
        QCOMPARE(int(f->server.requests().size()), before);
    }

    // After no answer, a 5xx or a 429 the same payment goes again under its key; after success
    // or a definite refusal the name is free and the next payment under it is a new operation.
    void aNamedPaymentKeepsItsKeyUntilSettled_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("keepsKey");
        QTest::newRow("503") << 503 << true;
        QTest::newRow("429") << 429 << true;
        QTest::newRow("422") << 422 << false;
        QTest::newRow("success") << 200 << false;
    }
    void aNamedPaymentKeepsItsKeyUntilSettled() {
        QFETCH(int, status);
        QFETCH(bool, keepsKey);
        auto f = purchaseFixture();
        const QString path = kBase + "/supplier-payments";
        f->server.queue("POST", path,
                        status == 200 ? FakeResponse::json(Obj{{"id", "pay1"}})
                                      : FakeResponse::error(status, u"REFUSED"_s));
        f->server.on("POST", path, FakeResponse::json(Obj{{"id", "pay2"}}));
        const auto pay = [&] { return api(*f->controller).paySupplier(kPayBody, u"supplier-pay:p1"_s); };
        if (status == 200)
            awaitTask(pay());
        else
            QVERIFY_THROWS_EXCEPTION(std::exception, awaitTask(pay()));
        const QByteArray first = f->server.requests("POST", path).last().header("Idempotency-Key");
        const int sentBefore = f->server.count("POST", path);
        awaitTask(pay());
        QCOMPARE(f->server.count("POST", path), sentBefore + 1);
        const QByteArray second = f->server.requests("POST", path).last().header("Idempotency-Key");
        QVERIFY(!first.isEmpty());
        QCOMPARE(second == first, keepsKey);
    }

    void twoPaymentNamesAreTwoOperations() {
        auto f = purchaseFixture();
        const QString path = kBase + "/supplier-payments";
        f->server.on("POST", path, FakeResponse::error(503, u"DOWN"_s));
        for (const QString& name : {u"supplier-pay:a"_s, u"supplier-pay:b"_s, u"supplier-pay:a"_s})
            QVERIFY_THROWS_EXCEPTION(std::exception, awaitTask(api(*f->controller).paySupplier(kPayBody, name)));
        const QList<FakeRequest> sent = f->server.requests("POST", path);
        const QByteArray a = sent.first().header("Idempotency-Key");
        const QByteArray again = sent.last().header("Idempotency-Key");
        QCOMPARE(again, a);
        bool other = false;
        for (const FakeRequest& r : sent)
            other = other || r.header("Idempotency-Key") != a;
        QVERIFY(other);
    }

    // A merge the server did not settle and that is then made into another supplier must not come back
    // as the first merge already recorded.
    void aMergeIntoAnotherSupplierIsAnotherOperation() {
        auto f = purchaseFixture();
        const QString path = kBase + "/suppliers/s9/merge";
        f->server.queue("POST", path, FakeResponse::error(503, u"DOWN"_s));
        f->server.on("POST", path, FakeResponse::json(Obj{}));
        QVERIFY_THROWS_EXCEPTION(std::exception, awaitTask(api(*f->controller).mergeSupplier(u"s9"_s, u"s1"_s)));
        const QByteArray first = f->server.requests("POST", path).last().header("Idempotency-Key");
        awaitTask(api(*f->controller).mergeSupplier(u"s9"_s, u"s2"_s));
        QVERIFY(f->server.requests("POST", path).last().header("Idempotency-Key") != first);
    }

    void answersAreReadIntoRecords() {
        auto f = purchaseFixture();
        const Obj act{{"name", "Алма"},
                      {"from", "2025-03-01"},
                      {"to", "2025-03-31"},
                      {"opening", "1000.00"},
                      {"closing", -250.5},
                      {"totalIncrease", "0.00"},
                      {"totalDecrease", "1250.50"},
                      {"networkName", "Сеть"},
                      {"items", Arr{Obj{{"date", "2025-03-05"},
                                        {"title", "Оплата"},
                                        {"decrease", "1250.50"},
                                        {"balance", "-250.50"},
                                        {"supplierName", "Алма-2"}}}}};
        f->server.on("GET", kBase + "/supplier-debts/s1/reconciliation-act", FakeResponse::json(act));
        const SupplierLedger ledger = awaitTask(api(*f->controller).reconciliationAct(u"s1"_s, kFrom, kTo));
        QCOMPARE(ledger.closing, std::optional<QString>(u"-250.5"_s));
        QCOMPARE(ledger.networkName, std::optional<QString>(u"Сеть"_s));
        QVERIFY(!ledger.taxId);
        QCOMPARE(ledger.items.size(), 1);
        QCOMPARE(ledger.items[0].supplierName, u"Алма-2"_s);
        QVERIFY(!ledger.items[0].increase);
        QVERIFY(!ledger.items[0].restaurantName);
        QVERIFY(ledger.mergedNames.isEmpty());

        f->server.on("GET", kBase + "/supplier-debts",
                     FakeResponse::json(Obj{{"date", "2025-03-31"},
                                            {"total", "10.00"},
                                            {"items", Arr{Obj{{"supplierId", "s1"}, {"name", "Алма"},
                                                              {"fromTill", true}, {"balance", "10.00"}}}}}));
        const SupplierBalances balances = awaitTask(api(*f->controller).supplierBalances());
        QCOMPARE(balances.items.size(), 1);
        QVERIFY(balances.items[0].fromTill);
        QCOMPARE(balances.receiptsWithoutSupplier, 0);

        f->server.on("GET", kBase + "/supplier-debt-invoices",
                     FakeResponse::json(Obj{{"items", Arr{Obj{{"id", "d1"}, {"kind", "OPENING"}, {"remaining", "5"}}}}}));
        const SupplierInvoices invoices = awaitTask(api(*f->controller).supplierDebtInvoices(false));
        QCOMPARE(invoices.soonDays, 7);
        QCOMPARE(invoices.items[0].openItem().kind, u"OPENING"_s);
    }

    void wrongShapesFail_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QJsonValue>("answer");
        QTest::addColumn<int>("call");
        QTest::newRow("till suppliers without items") << u"/suppliers-from-till"_s << QJsonValue(Obj{}) << 0;
        QTest::newRow("payment orders without items") << u"/payment-orders"_s << QJsonValue(Obj{{"rows", Arr{}}}) << 1;
        QTest::newRow("opening debts as a list") << u"/supplier-opening-debts"_s << QJsonValue(Arr{}) << 2;
        QTest::newRow("found suppliers without items") << u"/suppliers"_s << QJsonValue(Obj{}) << 3;
        QTest::newRow("balances without items") << u"/supplier-debts"_s << QJsonValue(Obj{}) << 4;
        QTest::newRow("a balance row without a name")
            << u"/supplier-debts"_s << QJsonValue(Obj{{"items", Arr{Obj{{"supplierId", "s1"}}}}}) << 4;
    }
    void wrongShapesFail() {
        QFETCH(QString, path);
        QFETCH(QJsonValue, answer);
        QFETCH(int, call);
        auto f = purchaseFixture();
        f->server.on("GET", kBase + path, FakeResponse::json(answer));
        SupplierDebtsApi a(*f->controller);
        const std::function<void()> calls[] = {
            [&] { awaitTask(a.tillSuppliers()); }, [&] { awaitTask(a.paymentOrders()); },
            [&] { awaitTask(a.openingDebts()); }, [&] { awaitTask(a.findSuppliers<SupplierRecord>(u"x"_s)); },
            [&] { awaitTask(a.supplierBalances()); }};
        bool failed = false;
        try {
            calls[call]();
        } catch (const FormatException&) {
            failed = true;
        }
        QVERIFY(failed);
    }

    void rightsFollowThePermissions_data() {
        QTest::addColumn<QStringList>("rights");
        QTest::addColumn<QString>("held"); // the getters that hold, in the order below
        QTest::newRow("none") << QStringList{} << u""_s;
        QTest::newRow("debt view") << QStringList{u"supplier.debt.view"_s} << u"debts till"_s;
        QTest::newRow("pay") << QStringList{u"finance.transaction.create"_s} << u"pay"_s;
        QTest::newRow("act") << QStringList{u"supplier.reconciliation.view"_s} << u"act"_s;
        QTest::newRow("opening") << QStringList{u"supplier.opening_debt.manage"_s} << u"opening"_s;
        QTest::newRow("merge") << QStringList{u"supplier.merge"_s} << u"till merge"_s;
        QTest::newRow("manage") << QStringList{u"supplier.manage"_s} << u"till"_s;
        QTest::newRow("adjust") << QStringList{u"finance.adjust"_s} << u"advances"_s;
        QTest::newRow("unrelated") << QStringList{u"po.create"_s, u"finance.view"_s} << u""_s;
    }
    void rightsFollowThePermissions() {
        QFETCH(QStringList, rights);
        QFETCH(QString, held);
        auto f = purchaseFixture(rights);
        const SupplierDebtsApi a(*f->controller);
        QStringList got;
        if (a.canSeeSupplierDebts())
            got << u"debts"_s;
        if (a.canPaySuppliers())
            got << u"pay"_s;
        if (a.canSeeReconciliationAct())
            got << u"act"_s;
        if (a.canManageOpeningDebts())
            got << u"opening"_s;
        if (a.canSeeTillSuppliers())
            got << u"till"_s;
        if (a.canMergeSuppliers())
            got << u"merge"_s;
        if (a.canCloseAdvances())
            got << u"advances"_s;
        QCOMPARE(got.join(u' '), held);
    }
};

TABRO_TEST(SupplierDebtsApiTest)
#include "supplier_debts_api_test.moc"
