// The finance rights checks against sets of rights, and the list and scope helpers of the
// finance calls through the fake server.
#include "finance_fixture.h"
#include "state/finance/finance_api.h"
#include "state/purchase/supplier_debts_api.h"
#include "test_main.h"

#include <QTest>

namespace {
using Getter = bool (FinanceApi::*)() const;
// Pairs each getter with its name so that a data row can list getters as plain strings and a
// failure can say which one differed. A getter is checked only if it is listed here. A name
// misspelt in a row is not reported as such: the getter it meant is then expected to be false.
const std::vector<std::pair<const char*, Getter>>& getters() {
    static const std::vector<std::pair<const char*, Getter>> all{
        {"canSeePnl", &FinanceApi::canSeePnl},
        {"canSeeFinance", &FinanceApi::canSeeFinance},
        {"canSeeTillReports", &FinanceApi::canSeeTillReports},
        {"canSeeCustody", &FinanceApi::canSeeCustody},
        {"canSeeDds", &FinanceApi::canSeeDds},
        {"canCreateTransactions", &FinanceApi::canCreateTransactions},
        {"canAcceptWholeTills", &FinanceApi::canAcceptWholeTills},
        {"canAcceptTills", &FinanceApi::canAcceptTills},
        {"canSeePayroll", &FinanceApi::canSeePayroll},
        {"canConfirmCourierTransfers", &FinanceApi::canConfirmCourierTransfers},
        {"canManagePayroll", &FinanceApi::canManagePayroll},
        {"readsMoney", &FinanceApi::readsMoney},
        {"canCloseReconciliation", &FinanceApi::canCloseReconciliation},
        {"canAdjustMoney", &FinanceApi::canAdjustMoney},
        {"canSeeCategories", &FinanceApi::canSeeCategories},
        {"canClosePeriod", &FinanceApi::canClosePeriod},
        {"canManageBudget", &FinanceApi::canManageBudget},
        {"canSeeEmployeeDebts", &FinanceApi::canSeeEmployeeDebts},
        {"canSeeAccountantDay", &FinanceApi::canSeeAccountantDay},
        {"canListPaymentTypes", &FinanceApi::canListPaymentTypes},
        {"canManageEmployeeDebts", &FinanceApi::canManageEmployeeDebts},
        {"canAdjustPayroll", &FinanceApi::canAdjustPayroll},
        {"canAdjustCustody", &FinanceApi::canAdjustCustody},
        {"canConfirmTillTypes", &FinanceApi::canConfirmTillTypes},
        {"canAttachCashPhoto", &FinanceApi::canAttachCashPhoto},
    };
    return all;
}
// Routes are registered with this prefix, while the calls take the path without it: _items("/pnl")
// reaches the route b + "/pnl".
const QString b = QStringLiteral("/api/v1");
} // namespace

// Each test builds its own fixture, so routes, rights and request counts do not carry over. Qt
// Test runs the private slots and uses a slot ending in _data to supply the rows of the slot it is
// named after.
class FinanceApiTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row: the user's rights, and every getter that must hold for them; all others fail.
    void rightsAgainstEveryGetter_data() {
        // The column names and types must match the QFETCH lines below, and each row streams its
        // values in this order. The first two columns share a type, so swapping branch and network
        // rights in a row still compiles.
        QTest::addColumn<QStringList>("rights");
        QTest::addColumn<QStringList>("networkRights");
        QTest::addColumn<QJsonObject>("modules");
        QTest::addColumn<QStringList>("holding");
        const QJsonObject none;
        QTest::newRow("nothing") << QStringList() << QStringList() << none << QStringList();
        // Taking a till and taking a whole till are separate rights: this row holds canAcceptTills
        // without canAcceptWholeTills, and the till.accept_full row holds the reverse.
        QTest::newRow("till.accept alone")
            << QStringList{"till.accept"} << QStringList() << none
            << QStringList{"canSeeTillReports", "canSeeCustody", "canAcceptTills", "canAttachCashPhoto"};
        // Switching the module off takes away canSeePayroll only; the same right still opens
        // canSeeFinance.
        QTest::newRow("payroll.view, module off")
            << QStringList{"payroll.view"} << QStringList() << QJsonObject{{"payroll", false}}
            << QStringList{"canSeeFinance"};
        // A module missing from the map counts as on. Only an explicit false, as in the row above,
        // closes it.
        QTest::newRow("payroll.view, module unlisted")
            << QStringList{"payroll.view"} << QStringList() << QJsonObject{{"loyalty", false}}
            << QStringList{"canSeeFinance", "canSeePayroll"};
        // The same string counts only in the network list: here it gives canListPaymentTypes, in
        // the next row, as a branch right, it gives nothing.
        QTest::newRow("network.settings as a network right")
            << QStringList() << QStringList{"network.settings"} << none << QStringList{"canListPaymentTypes"};
        QTest::newRow("network.settings as a branch right")
            << QStringList{"network.settings"} << QStringList() << none << QStringList();
        QTest::newRow("dds.view") << QStringList{"dds.view"} << QStringList() << none
                                  << QStringList{"canSeeFinance",       "canSeeTillReports",
                                                 "canSeeCustody",       "canSeeDds",
                                                 "readsMoney",          "canSeeCategories",
                                                 "canSeeAccountantDay", "canListPaymentTypes"};
        QTest::newRow("finance.transaction.create")
            << QStringList{"finance.transaction.create"} << QStringList() << none
            << QStringList{"canSeeFinance",         "canSeeTillReports",          "canSeeCustody",
                           "canCreateTransactions", "canConfirmCourierTransfers", "readsMoney",
                           "canSeeAccountantDay",   "canListPaymentTypes",        "canConfirmTillTypes",
                           "canAttachCashPhoto"};
        QTest::newRow("till.accept_full") << QStringList{"till.accept_full"} << QStringList() << none
                                          << QStringList{"canSeeTillReports", "canSeeCustody",
                                                         "canAcceptWholeTills", "canConfirmTillTypes"};
        // A row with several rights expects the union of what they give, so it cannot show which
        // right opened which getter. Note that readsMoney holds here while canSeeTillReports does
        // not.
        QTest::newRow("reconciliation, adjust, period, budget")
            << QStringList{"reconciliation.close", "finance.adjust", "period.close", "budget.manage"}
            << QStringList() << none
            << QStringList{"canSeeFinance",   "readsMoney",         "canCloseReconciliation",
                           "canAdjustMoney",  "canSeeCategories",   "canClosePeriod",
                           "canManageBudget", "canSeeAccountantDay"};
        // Managing or adjusting payroll does not include seeing it: canSeePayroll and
        // canSeeFinance stay false here, although payroll.view alone gives both.
        QTest::newRow("debts, payroll, custody")
            << QStringList{"employee.debt.manage", "payroll.manage", "payroll.adjust", "till.custody.adjust"}
            << QStringList() << none
            << QStringList{"canSeeCustody",          "canManagePayroll", "canSeeEmployeeDebts",
                           "canManageEmployeeDebts", "canAdjustPayroll", "canAdjustCustody"};
        // Viewing employee debts does not bring canManageEmployeeDebts, which therefore has to
        // stay out of this list.
        QTest::newRow("cash.operation, payment.create, employee.debt.view")
            << QStringList{"cash.operation", "payment.create", "employee.debt.view"} << QStringList() << none
            << QStringList{"canConfirmCourierTransfers", "canSeeEmployeeDebts", "canListPaymentTypes",
                           "canAttachCashPhoto"};
        // No prefix or wildcard matching.
        QTest::newRow("near misses") << QStringList{"pnl", "pnl.view.all", "till.*", "PNL.VIEW"}
                                     << QStringList() << none << QStringList();
    }
    void rightsAgainstEveryGetter() {
        QFETCH(QStringList, rights);
        QFETCH(QStringList, networkRights);
        QFETCH(QJsonObject, modules);
        QFETCH(QStringList, holding);
        const auto f = financeFixture(rights, networkRights, modules);
        const FinanceApi api(*f->controller);
        // The comparison works both ways: a getter outside the list must be false, so a right that
        // opens too much fails as well. For till.accept, 4 of the 25 getters must hold and the
        // other 21 must not.
        for (const auto& [name, getter] : getters())
            QVERIFY2((api.*getter)() == holding.contains(QString::fromLatin1(name)), name);
        // has() compares whole strings, so even the near misses are found as themselves: "till.*"
        // is present as that text while it opens no getter.
        for (const QString& right : rights)
            QVERIFY(api.has(right));
        // Several rows hold rights that begin with "till."; the bare prefix must still not count
        // as a right.
        QVERIFY(!api.has(QStringLiteral("till")));
    }

    // Nothing is cached: a change of rights shows at the next call.
    void rightsAreReadAtEachCall() {
        const auto f = financeFixture({"pnl.view"});
        // Built once, before the rights change. The checks after the second sign-in go through
        // this same object, so a copy of the rights taken at construction would fail them.
        const FinanceApi api(*f->controller);
        QVERIFY(api.canSeePnl());
        QJsonObject me = sampleMe();
        // insert replaces the value under an existing key, so pnl.view is gone afterwards and not
        // merely joined by dds.view.
        me.insert("permissions", QJsonArray{"dds.view"});
        // The new answer must be in place before signing in again, because that is when the
        // changed rights reach the controller.
        f->server.on("GET", b + "/me", FakeResponse::json(me));
        awaitTask(f->signIn());
        QVERIFY(!api.canSeePnl());
        QVERIFY(api.canSeeDds());
    }

    void scopeAndItemsThroughTheServer() {
        const auto f = financeFixture({"dds.view"});
        BusinessController& c = *f->controller;
        const QString branch = c.currentBranch()->id;
        // One extra without a value and one with: the first must vanish from the query altogether,
        // not be sent as an empty status.
        const FinanceQueryExtras extras{{"status", std::nullopt}, {"from", QString("2026-03-01")}};
        // With false the current branch comes first, followed by the extras in their given order.
        QCOMPARE(FinanceApi(c)._scope(false, extras),
                 (ApiQuery{{"restaurantId", branch}, {"from", "2026-03-01"}}));
        // With true the branch is left out and the extras stay; without extras the query is empty.
        QCOMPARE(FinanceApi(c)._scope(true, extras), (ApiQuery{{"from", "2026-03-01"}}));
        QCOMPARE(FinanceApi(c)._scope(true), ApiQuery());

        f->server.on("GET", b + "/cash-operations",
                     FakeResponse::json(QJsonObject{{"items", QJsonArray{QJsonObject{{"id", "o1"}}}}}));
        const auto items =
            awaitTask(FinanceApi(c)._items("/cash-operations", FinanceApi(c)._scope(false, extras)));
        QCOMPARE(items.size(), 1);
        QCOMPARE(items[0].value("id").toString(), QStringLiteral("o1"));
        const FakeRequest sent = f->server.requests().last();
        QCOMPARE(sent.path, b + "/cash-operations");
        // The raw target is compared, not a parsed query, so the order of the parameters counts
        // too, and nothing may follow the last one.
        QVERIFY2(sent.rawTarget.endsWith(
                     QByteArray("/cash-operations?restaurantId=" + branch.toUtf8() + "&from=2026-03-01")),
                 sent.rawTarget.constData());

        // Counted before the three failing calls. The total of before + 3 at the end shows that
        // each was sent once and that none was repeated after its failure.
        const qsizetype before = f->server.requests().size();
        // An answer without "items" is a format error and must not pass for an empty list.
        f->server.on("GET", b + "/pnl", FakeResponse::json(QJsonObject{{"rows", QJsonArray()}}));
        QVERIFY_THROWS_EXCEPTION(FormatException, awaitTask(FinanceApi(c)._items("/pnl")));
        // One element that is not an object spoils the whole list: the valid object before the 2
        // is not returned on its own.
        f->server.on("GET", b + "/pnl",
                     FakeResponse::json(QJsonObject{{"items", QJsonArray{QJsonObject(), 2}}}));
        QVERIFY_THROWS_EXCEPTION(FormatException, awaitTask(FinanceApi(c)._items("/pnl")));
        // A refusal by the server keeps its own exception type, so callers can tell it from an
        // answer they could not read.
        f->server.on("GET", b + "/pnl", FakeResponse::error(409, "CONFLICT", "Занято"));
        QVERIFY_THROWS_EXCEPTION(ApiException, awaitTask(FinanceApi(c)._items("/pnl")));
        QCOMPARE(f->server.requests().size(), before + 3);
    }

    void noRequestWithoutABranch() {
        ControllerFixture f;
        BusinessController& c = *f.controller;
        QVERIFY(!c.currentBranch());
        // Without a branch the scope throws instead of leaving restaurantId out, since a query
        // without it is what the true case below builds on purpose.
        QVERIFY_THROWS_EXCEPTION(std::logic_error, FinanceApi(c)._scope(false));
        QCOMPARE(FinanceApi(c)._scope(true, {{"from", QString("2026-01-01")}}),
                 (ApiQuery{{"from", "2026-01-01"}}));
        QCOMPARE(f.server.requests().size(), 0);
    }

    void similarNamesAskOnlyForThreeCharacters() {
        const auto f = financeFixture({});
        BusinessController& c = *f->controller;
        const qsizetype before = f->server.requests().size();
        // The length is taken after trimming: six typed characters leave "ab", which is too short,
        // so the result is an empty list and nothing is sent.
        QCOMPARE(awaitTask(SupplierDebtsApi(c).similarFinanceNames("  ab  ")).size(), 0);
        QCOMPARE(f->server.requests().size(), before);
        f->server.on("GET", b + "/finance-names-similar",
                     FakeResponse::json(QJsonObject{{"items", QJsonArray{QJsonObject{{"name", "Аренда"}}}}}));
        // Only the outer blanks go. The inner space stays and the name is sent as seven
        // characters, which the decoded query value below confirms.
        const auto found = awaitTask(SupplierDebtsApi(c).similarFinanceNames(" Аре нда "));
        QCOMPARE(found.size(), 1);
        QCOMPARE(f->server.requests().last().query.queryItemValue("name", QUrl::FullyDecoded), u"Аре нда"_qs);
    }
};

// The .moc include below holds the generated code for the Q_OBJECT class and needs its full
// definition, so it must stay after the class.
TABRO_TEST(FinanceApiTest)
#include "finance_api_test.moc"
