// The stand-in server's sample supplier debts through the real calls: every answer reads into
// its record, each ledger runs from its opening to its closing, and the balances, the invoices
// and the open items agree.
#include "../purchase/purchase_fixture.h"
#include "stand_in_routes.h"
#include "state/common/money.h"
#include "state/purchase/supplier_debts_api.h"
#include "test_main.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// An amount that is not there counts as zero. A text that can't be read has no such fallback, so a
// malformed answer can't pass for 0 in the sums below.
Tiyn tiyn(const SupplierMoney& value) {
    return tryTiynOf(value.value_or(u"0"_s)).value();
}

} // namespace

class SupplierStandInTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theSampleDebtsAddUp() {
        // Declared before the fixture because the server's handlers hold a reference to it: locals
        // are destroyed in reverse order, so the fixture goes first.
        const DevServer dev(standInData());
        auto f = std::make_unique<ControllerFixture>();
        QJsonObject me = sampleMe();
        // Replaces the sample user's rights with the ones this test works under.
        me.insert("permissions",
                  QJsonArray{"supplier.debt.view", "supplier.reconciliation.view", "po.create"});
        f->server.on("GET", kBase + "/me", FakeResponse::json(me));
        f->server.setFallback([&dev](const FakeRequest& request) { return dev.answer(request); });
        awaitTask(f->signIn());
        const SupplierDebtsApi api(*f->controller);

        const SupplierBalances balances = awaitTask(api.supplierBalances());
        // Without this an empty list would skip the loop below and the test would pass having
        // checked nothing.
        QVERIFY(balances.items.size() >= 3);
        // The day is taken from the answer and not from the clock, so the periods below end on the
        // very day the balances are given for.
        const QDate today = QDate::fromString(balances.date, Qt::ISODate);
        QVERIFY(today.isValid());
        const SupplierInvoices invoices = awaitTask(api.supplierDebtInvoices(false));
        for (const SupplierBalanceRow& row : balances.items) {
            // The operations and the act must tell the same story, so both go through the same
            // checks for the same 30 days.
            for (const bool act : {false, true}) {
                const SupplierLedger ledger =
                    awaitTask(act ? api.reconciliationAct(row.supplierId, today.addDays(-30), today)
                                  : api.supplierOperations(row.supplierId, today.addDays(-30), today));
                // A ledger may leave its name empty; if it has one, it must be the name in the
                // balances.
                QCOMPARE(ledger.name.isEmpty() ? row.name : ledger.name, row.name);
                // Recomputes the balance row by row: an opening of 1000 and an increase of 500
                // must show 1500 on that row. Both sides are turned back into text by the same
                // function, so the amounts are compared and not their spelling.
                Tiyn running = tiyn(ledger.opening);
                for (const SupplierLedgerEntry& e : ledger.items) {
                    running = running + tiyn(e.increase) - tiyn(e.decrease);
                    QCOMPARE(moneyOfTiyn(tiyn(e.balance)), moneyOfTiyn(running));
                }
                QCOMPARE(moneyOfTiyn(tiyn(ledger.closing)), moneyOfTiyn(running));
                // Ties the ledger to the balances: both are as of the same day.
                QCOMPARE(moneyOfTiyn(tiyn(ledger.closing)), moneyOfTiyn(tiyn(row.balance)));
                if (act)
                    QVERIFY(ledger.networkName.has_value());
            }
            // What is left to pay of its documents is its debt.
            Tiyn left(0);
            for (const SupplierInvoice& i : invoices.items)
                if (i.supplierId == row.supplierId)
                    left = left + tiyn(i.remaining);
            // Compared with the debt and not with the balance, since an advance lowers the balance
            // but leaves the unpaid documents as they are.
            QCOMPARE(moneyOfTiyn(left), moneyOfTiyn(tiyn(row.debt)));
            Tiyn open(0);
            for (const SupplierOpenItem& item : awaitTask(api.supplierOpenItems(row.supplierId)).items)
                open = open + tiyn(item.remaining);
            // The same debt once more, this time from the call that lists one supplier's open
            // items.
            QCOMPARE(moneyOfTiyn(open), moneyOfTiyn(tiyn(row.debt)));
        }
    }

    // Orders in every status; what the page sends shows in the next read: an exported one sent to
    // the bank, a paid one paid, a cancelled one cancelled, a new one a draft of its supplier.
    void theSampleOrdersFollowTheirChanges() {
        const DevServer dev(standInData());
        auto f = std::make_unique<ControllerFixture>();
        QJsonObject me = sampleMe();
        me.insert("permissions", QJsonArray{"supplier.debt.view", "finance.transaction.create"});
        f->server.on("GET", kBase + "/me", FakeResponse::json(me));
        f->server.setFallback([&dev](const FakeRequest& request) { return dev.answer(request); });
        // The writes go to the stand-in too, not to the fixture's blanket answer.
        for (const QString& route : QStringList{kBase + "/payment-orders", kBase + "/payment-orders/**"})
            f->server.on("POST", route, [&dev](const FakeRequest& request) { return dev.answer(request); });
        awaitTask(f->signIn());
        const SupplierDebtsApi api(*f->controller);
        const auto statuses = [&api] {
            QMap<QString, QString> out;
            for (const PaymentOrder& order : awaitTask(api.paymentOrders()))
                out.insert(order.id, order.status);
            return out;
        };
        const QMap<QString, QString> first = statuses();
        // The set is built from the map's values, so repeated statuses fall together. It must
        // equal the four exactly: a missing status fails, and so does a fifth.
        QCOMPARE(QSet<QString>(first.cbegin(), first.cend()),
                 (QSet<QString>{"DRAFT", "SENT", "PAID", "CANCELLED"}));
        const PaymentOrderBankFile file = awaitTask(api.exportPaymentOrders({u"po-5"_s}));
        QVERIFY(!file.fileName.isEmpty());
        QVERIFY(file.content.startsWith(u"1CClientBankExchange"_s));
        // The export, the payment and the cancellation each touch a different order, so one read
        // afterwards can check all three. The ids must exist in the sample data.
        awaitTask(api.payPaymentOrder(u"po-4"_s, QDate(2026, 5, 30)));
        awaitTask(api.cancelPaymentOrder(u"po-3"_s, u"Повтор"_s));
        QMap<QString, QString> now = statuses();
        QCOMPARE(now.value("po-5"), u"SENT"_s);
        QCOMPARE(now.value("po-4"), u"PAID"_s);
        QCOMPARE(now.value("po-3"), u"CANCELLED"_s);
        const PaymentOrder created = awaitTask(api.createPaymentOrder(
            QJsonObject{{"accountId", "fa-bank"}, {"supplierId", "sup-arman"}, {"amount", "100.00"}, {"date", "2026-05-30"}},
            u"payment-order:t1"_s));
        // The request holds just the supplier's id, so the name has to be filled in by the answer.
        QCOMPARE(created.supplierName, u"ТОО «Арман Продукт»"_s);
        QCOMPARE(statuses().value(created.id), u"DRAFT"_s);
    }
};

TABRO_TEST(SupplierStandInTest)
#include "supplier_stand_in_test.moc"
