// The stand-in server's sample supplier debts through the real calls: every answer reads into
// its record, each ledger runs from its opening to its closing, and the balances, the invoices
// and the open items agree.
#include "../purchase/purchase_fixture.h"
#include "dev_server.h"
#include "state/money.h"
#include "state/supplier_debts_api.h"
#include "test_main.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

Tiyn tiyn(const SupplierMoney& value) {
    return tryTiynOf(value.value_or(u"0"_s)).value();
}

} // namespace

class SupplierStandInTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theSampleDebtsAddUp() {
        const DevServer dev(tabroSourceDir() + u"/tools/devserver/data"_s);
        auto f = std::make_unique<ControllerFixture>();
        QJsonObject me = sampleMe();
        me.insert("permissions",
                  QJsonArray{"supplier.debt.view", "supplier.reconciliation.view", "po.create"});
        f->server.on("GET", kBase + "/me", FakeResponse::json(me));
        f->server.setFallback([&dev](const FakeRequest& request) { return dev.answer(request); });
        awaitTask(f->signIn());
        const SupplierDebtsApi api(*f->controller);

        const SupplierBalances balances = awaitTask(api.supplierBalances());
        QVERIFY(balances.items.size() >= 3);
        const QDate today = QDate::fromString(balances.date, Qt::ISODate);
        QVERIFY(today.isValid());
        const SupplierInvoices invoices = awaitTask(api.supplierDebtInvoices(false));
        for (const SupplierBalanceRow& row : balances.items) {
            for (const bool act : {false, true}) {
                const SupplierLedger ledger =
                    awaitTask(act ? api.reconciliationAct(row.supplierId, today.addDays(-30), today)
                                  : api.supplierOperations(row.supplierId, today.addDays(-30), today));
                QCOMPARE(ledger.name.isEmpty() ? row.name : ledger.name, row.name);
                Tiyn running = tiyn(ledger.opening);
                for (const SupplierLedgerEntry& e : ledger.items) {
                    running = running + tiyn(e.increase) - tiyn(e.decrease);
                    QCOMPARE(moneyOfTiyn(tiyn(e.balance)), moneyOfTiyn(running));
                }
                QCOMPARE(moneyOfTiyn(tiyn(ledger.closing)), moneyOfTiyn(running));
                QCOMPARE(moneyOfTiyn(tiyn(ledger.closing)), moneyOfTiyn(tiyn(row.balance)));
                if (act)
                    QVERIFY(ledger.networkName.has_value());
            }
            // What is left to pay of its documents is its debt.
            Tiyn left(0);
            for (const SupplierInvoice& i : invoices.items)
                if (i.supplierId == row.supplierId)
                    left = left + tiyn(i.remaining);
            QCOMPARE(moneyOfTiyn(left), moneyOfTiyn(tiyn(row.debt)));
            Tiyn open(0);
            for (const QJsonValue& item :
                 awaitTask(api.supplierOpenItems(row.supplierId)).value(u"items").toArray())
                open = open + tiyn(item.toObject().value(u"remaining").toString());
            QCOMPARE(moneyOfTiyn(open), moneyOfTiyn(tiyn(row.debt)));
        }
    }

};

TABRO_TEST(SupplierStandInTest)
#include "supplier_stand_in_test.moc"
