// The statements as "make run" shows them: the bank account's register opens the statements
// list of the stand-in server, which opens its March statement with its lines.
#include "../account_register/register_fixture.h"
#include "stand_in_routes.h"
#include "state/finance/bank_statement_records.h"
#include "state/finance/statement_format_records.h"
#include "test_main.h"
#include "ui/finance/accounts/bank_statements_screen.h"
#include "ui/finance/accounts/statement_screen.h"

#include <QFile>
#include <QJsonDocument>

using namespace reg;

// Walks the real screens from the register to the list to one statement, with the calls answered
// by the development server's routes instead of answers written in the test. It then calls two API
// methods directly and closes the pages from the top down.
class StatementsStandInTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theRegisterReachesTheSampleStatement() {
        // Pins the day to 15 March 2026, 10:00 at UTC+5, so what is shown does not depend on when
        // the test runs. It has to live as long as the screens do.
        const FixedFinanceDay day{QDateTime(QDate(2026, 3, 15), QTime(10, 0), QTimeZone(5 * 3600))};
        resetRecentRegisterSides();
        Hosted host(accountsFixture(kBoth));
        // Forwards only GET and POST on the listed paths, with the fallback off. The handler is
        // kept in a variable because PATCH on the formats is added with it later in the test.
        const FakeHandler forward = routeToStandIn(
            host.server(), {.fallback = false,
                            .methods = {"GET", "POST"},
                            .paths = {u"/financial-accounts"_s, u"/financial-accounts/**"_s,
                                      u"/management-categories"_s, u"/suppliers"_s, u"/bank-statements/**"_s,
                                      u"/bank-statement-formats"_s, u"/bank-statement-lines/**"_s},
                            .base = b});
        // The account comes from the development server's own data, so its id is one those routes
        // know. A missing fa-bank leaves the object empty and stops the test before any screen is
        // made.
        QFile file((tabroSourceDir() + QStringLiteral("/tools/devserver/data/financial-accounts.json")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QJsonObject bank;
        for (const QJsonValue& each : QJsonDocument::fromJson(file.readAll()).object().value("items").toArray())
            if (each["id"].toString() == u"fa-bank"_s)
                bank = each.toObject();
        QVERIFY(!bank.isEmpty());
        auto* screen = new AccountRegisterScreen(host.c(), MoneyAccount::fromJson(bank), std::nullopt,
                                                 std::nullopt, host.window.get());
        host.layout->addWidget(screen);
        host.showAt(1280);
        QTRY_VERIFY(host.shows(u"registerStatements"_s));
        host.press(u"registerStatements"_s);
        StatementsScreen* list = nullptr;
        // The assignment sits inside the wait and runs on each retry, so the variable holds the
        // screen that was found as soon as the wait passes.
        QTRY_VERIFY((list = host.window->findChild<StatementsScreen*>()));
        QTRY_VERIFY(list->statements().has_value());
        QVERIFY(list->statements()->size() >= 2);
        QTRY_VERIFY(visibleNamed(u"statement-bst-march"_s));
        pressControl(visibleNamed(u"statement-bst-march"_s));
        StatementScreen* opened = nullptr;
        QTRY_VERIFY((opened = host.window->findChild<StatementScreen*>()));
        QTRY_VERIFY(opened->statement().has_value());
        QVERIFY(!opened->_lines().isEmpty());
        // A line action answers with the statement as it now stands: one line fewer to sort out.
        const StatementLine first = opened->_lines().first();
        const int open = opened->statement()->open;
        // Without an open line the expected count would be -1, so sample data that has been fully
        // sorted out fails here with a clear cause.
        QVERIFY(open > 0);
        auto matchCall = opened->_match(first, u"ftx-exp-rent"_s);
        // Starts the match without blocking; it proceeds while the next comparison runs the event
        // loop and retries.
        spawn(std::move(matchCall), u"match"_s);
        QTRY_COMPARE(opened->statement()->open, open - 1);
        // The upload and a format's save answer as the server would.
        const BankStatement uploaded = awaitTask(
            FinanceApi(host.c()).uploadStatement(u"fa-bank"_s, {.fileName = u"x.txt"_s, .bytes = "abc"}));
        QCOMPARE(uploaded.id, u"bst-upload"_s);
        QCOMPARE(uploaded.fileName, u"x.txt"_s);
        // PATCH is not among the forwarded methods above, so saving a format needs this route to
        // be in place first.
        host.server().on("PATCH", b + u"/bank-statement-formats/**"_s, forward);
        const StatementFormatRecord saved =
            awaitTask(FinanceApi(host.c()).saveStatementFormat(u"bsf-kaspi"_s, {.name = u"Kaspi"_s,
                                                                                .encoding = u"UTF-8"_s,
                                                                                .delimiter = u";"_s,
                                                                                .skipRows = 1,
                                                                                .dateFormat = u"DD.MM.YYYY"_s,
                                                                                .decimalComma = true,
                                                                                .dateColumn = 1,
                                                                                .inColumn = 5,
                                                                                .outColumn = 6}));
        QCOMPARE(saved.name, u"Kaspi"_s);
        // The statement lies over the list, so it is dismissed first, and each dismissal is waited
        // for before the next.
        TabroRoute::of(opened)->dismiss();
        QTRY_VERIFY(!host.window->findChild<StatementScreen*>());
        TabroRoute::of(list)->dismiss();
        QTRY_VERIFY(!host.window->findChild<StatementsScreen*>());
    }
};

TABRO_TEST(StatementsStandInTest)

#include "statements_stand_in_test.moc"
