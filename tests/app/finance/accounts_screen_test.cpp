// The money accounts page against the fake server: the petty-cash page, groups with exact
// totals, the first pick on wide windows only, the card's key by generation, the new-account
// form's rule and body, a network without a current branch, the newest load winning and a page
// closed while its load runs.
#include "accounts_fixture.h"
#include "app_language.h"
#include "kit_test_theme.h"
#include "test_main.h"
#include "i18n/common/strings.h"
#include "ui/finance/finance_screen.h"

#include <QLineEdit>

using namespace acc;

namespace {
using Obj = QJsonObject;

// Keys of group headers and accounts together, in the order shown, so one comparison checks
// grouping, order and absence of extra rows.
QStringList rowKeys(const AccountRows* rows) {
    QStringList out;
    for (const AccountRows::Row& r : rows->rows())
        out << r.key;
    return out;
}

// The pointer belongs to the screen's current rows, so look a row up again after anything that may
// rebuild them.
const AccountRows::Row* rowOf(const AccountsPage& page, const QString& key) {
    return page.screen->rows()->row(key);
}
} // namespace

class AccountsScreenTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { kitTestTheme(); }

    void pettyPageShowsOnlyPettyCash() {
        // The server sends a bank account too; the page itself has to leave it out of the rows.
        AccountsPage page(accountsFixture(kBoth), true, 1200, [](FakeServer& s) {
            s.on("GET", b + "/money-dashboard",
                 FakeResponse::json(dashboard({account("b1", "BANK", "1000.00"),
                                               account("p1", "PETTY_CASH", "300.00", {{"holderName", "Жанар"}})},
                                              "1300.00")));
        });
        QVERIFY(page.loaded());
        QCOMPARE(rowKeys(page.screen->rows()), (QStringList{"accountGroup-PETTY_CASH", "account-p1"}));
        QCOMPARE(rowOf(page, "account-p1")->subtitle, u"У кого: Жанар"_qs);
        QVERIFY(page.shows("pettyNote"));
        QVERIFY(!page.shows("accountsTotal"));
    }

    // Groups follow the first occurrence of each type; a total adds exact tiyn and skips a
    // missing balance, which its row shows as "нет".
    void groupsAndTotals() {
        // The types are interleaved on purpose: s2 comes after b1 but must still stand under SAFE,
        // the group opened by s1. ODD_TYPE stands for a type the page has no title for.
        AccountsPage page(accountsFixture(kBoth), false, 1200, [](FakeServer& s) {
            s.on("GET", b + "/money-dashboard",
                 FakeResponse::json(dashboard({account("s1", "SAFE", "0.10"), account("b1", "BANK", "-1000.05"),
                                               account("s2", "SAFE", "0.20"), account("b2", "BANK", std::nullopt),
                                               account("x1", "ODD_TYPE", "1.00")},
                                              "-999.75")));
        });
        QVERIFY(page.loaded());
        QCOMPARE(rowKeys(page.screen->rows()),
                 (QStringList{"accountGroup-SAFE", "account-s1", "account-s2", "accountGroup-BANK", "account-b1",
                              "account-b2", "accountGroup-ODD_TYPE", "account-x1"}));
        // 0.10 + 0.20 must give 0.30 exactly, which sums in binary floating point don't guarantee.
        QCOMPARE(rowOf(page, "accountGroup-SAFE")->value, tenge(u"0.30"_qs));
        // b2 has no balance, so the group's total is that of b1 alone.
        QCOMPARE(rowOf(page, "accountGroup-BANK")->value, tenge(u"-1000.05"_qs));
        // An unknown type still gets its own group, with an empty title, and its account is not
        // lost.
        QCOMPARE(rowOf(page, "accountGroup-ODD_TYPE")->title, QString());
        QCOMPARE(rowOf(page, "account-b2")->value, u"нет"_qs);
        QVERIFY(rowOf(page, "account-b1")->negative);
        // The rows add up to -998.75 while the answer says -999.75, so this passes only if the
        // label shows the server's total and not a sum made on the page.
        QCOMPARE(page.need<QLabel>("accountsTotal")->text(), tenge(u"-999.75"_qs));
        QVERIFY(!page.shows("pettyNote"));
    }

    // A balance that is no amount is none: the row says so and the group's sum goes on without it
    // (adding it broke the whole page).
    void aBalanceThatIsNoAmount() {
        // Both kinds of bad text are sent: "1.2.3" as an account's balance and "x" as the total of
        // the whole page.
        AccountsPage page(accountsFixture(kBoth), false, 1200, [](FakeServer& s) {
            s.on("GET", b + "/money-dashboard",
                 FakeResponse::json(
                     dashboard({account("s1", "SAFE", "1.2.3"), account("s2", "SAFE", "5.00")}, "x")));
        });
        QVERIFY(page.loaded());
        QCOMPARE(rowOf(page, "account-s1")->value, u"нет"_qs);
        QCOMPARE(rowOf(page, "accountGroup-SAFE")->value, tenge(u"5.00"_qs));
        QCOMPARE(page.need<QLabel>("accountsTotal")->text(), u"нет"_qs);
    }

    // A balance longer than Money holds is no amount: "нет", also on a language change, which
    // shows the rows again.
    void aBalanceBeyondMoneyOverALanguageChange() {
        // The balance of s1 goes through the extra keys because account() takes only text, and
        // here it has to be a JSON number. Of the four balances only that of s3 is an amount, so
        // the group must come to 5.00.
        AccountsPage page(accountsFixture(kBoth), false, 1200, [](FakeServer& s) {
            s.on("GET", b + "/money-dashboard",
                 FakeResponse::json(dashboard({account("s1", "SAFE", std::nullopt, Obj{{"balance", 1e36}}),
                                               account("s2", "SAFE", "9999999999999999999999999999999999999.00"),
                                               account("s3", "SAFE", "5.00"), account("s4", "SAFE", "7.00\n")})));
        });
        QVERIFY(page.loaded());
        // Gives nullopt for a missing row, so the comparison fails with a message instead of
        // reading through a null pointer.
        const auto value = [&page](const char* key) {
            const AccountRows::Row* row = rowOf(page, QString::fromLatin1(key));
            return row ? std::optional<QString>(row->value) : std::optional<QString>();
        };
        const auto back = switchAppLanguage(u"kk"_s);
        // The expected word is taken from the strings of the new language, so the checks below
        // look at rows shown after the switch.
        const QString none = stringsFor(u"kk"_s).finance().none();
        QCOMPARE(value("account-s1"), std::optional(none));
        QCOMPARE(value("account-s2"), std::optional(none));
        // The whole text is the amount: a final line feed makes none.
        QCOMPARE(value("account-s4"), std::optional(none));
        QCOMPARE(value("accountGroup-SAFE"), std::optional(tenge(u"5.00"_qs)));
    }

    // The answer has no "accounts" key and a null total: the load still counts as done, the list
    // shows its empty text, and with nothing to pick there is no card.
    void missingAccountsShowEmptyText() {
        AccountsPage page(accountsFixture(kBoth), false, 1200, [](FakeServer& s) {
            s.on("GET", b + "/money-dashboard", FakeResponse::json(Obj{{"totalSystem", QJsonValue()}}));
        });
        QVERIFY(page.loaded());
        QVERIFY(page.shows("accountsEmpty"));
        QCOMPARE(page.need<QLabel>("accountsEmpty")->text(), u"Счетов нет"_qs);
        QCOMPARE(page.need<QLabel>("accountsTotal")->text(), u"нет"_qs);
        QVERIFY(!page.screen->card());
    }

    // Wide: the first account once after the first load, and again after a scope switch;
    // narrow: never.
    void firstPick() {
        {
            // The route with the query answers the branch scope and the plain one the whole
            // network. Their first accounts differ, s1 against b9, so the selection tells which
            // answer the pick was made from.
            AccountsPage page(accountsFixture(kBoth), false, 1200, [](FakeServer& s) {
                s.on("GET", b + "/money-dashboard",
                     FakeResponse::json(dashboard({account("b9", "BANK", "2.00"), account("s1", "SAFE", "1.00")})));
                s.on("GET", b + "/money-dashboard?restaurantId=r2",
                     FakeResponse::json(dashboard({account("s1", "SAFE", "1.00"), account("b1", "BANK", "2.00")})));
            });
            QVERIFY(page.loaded());
            QTRY_COMPARE(page.screen->selected(), std::optional<QString>(u"s1"_qs));
            QTRY_VERIFY(page.screen->card());
            QVERIFY(page.screen->card()->objectName().startsWith(u"account-s1-"_qs));
            // Moves the selection off the first account, so the pick after the switch has to
            // replace a choice made by hand.
            page.screen->select(u"b1"_qs);
            page.press("scope-true");
            QVERIFY(page.screen->network());
            QTRY_COMPARE(page.screen->selected(), std::optional<QString>(u"b9"_qs));
            // The network scope is asked for by leaving restaurantId out of the query.
            QVERIFY(!page.server().requests("GET", b + "/money-dashboard").last().query.hasQueryItem("restaurantId"));
        }
        {
            AccountsPage page(accountsFixture(kBoth), false, 700);
            QVERIFY(page.loaded());
            // Waits until the client has no open requests; otherwise the two checks below could
            // pass just because a pick had not happened yet.
            QVERIFY(allAnswered(*page.f->controller->api().client()));
            QVERIFY(!page.screen->selected());
            QVERIFY(!page.screen->card());
            // Only the automatic pick is missing on a narrow window: an explicit selection opens
            // the card as usual.
            page.screen->select(u"b1"_qs);
            QTRY_VERIFY(page.screen->card());
        }
    }

    // A load with "again" (the card's reload) gives a fresh card; a language reload keeps it.
    void cardKeyFollowsAgainLoads() {
        AccountsPage page(accountsFixture(kBoth), false, 1200);
        QVERIFY(page.loaded());
        QTRY_VERIFY(page.screen->card());
        const int generation = page.screen->generation();
        // A QPointer turns null when its card is deleted. A plain pointer could compare equal to a
        // new card placed at the same address and make the check for a fresh card fail by chance.
        QPointer<AccountCard> first = page.screen->card();
        QCOMPARE(first->objectName(), u"account-b1-"_qs + QString::number(generation));
        // With false the rows are loaded anew but the generation stays, so the same card object
        // must survive.
        awaitTask(page.screen->_load(false));
        QCOMPARE(page.screen->generation(), generation);
        QCOMPARE(page.screen->card(), first.data());
        // The default argument means "again": the generation grows by one and, as part of the
        // card's key, forces a new card for the same account b1.
        awaitTask(page.screen->_load());
        QCOMPARE(page.screen->generation(), generation + 1);
        QVERIFY(page.screen->card() != first.data());
        QCOMPARE(page.screen->card()->objectName(), u"account-b1-"_qs + QString::number(generation + 1));
        // A failed dashboard keeps the card as it was.
        page.server().on("GET", b + "/money-dashboard", FakeResponse::error(500, "INTERNAL_ERROR", "сбой"));
        QPointer<AccountCard> second = page.screen->card();
        awaitTask(page.screen->_load());
        // The generation grows only with an answer that arrived, so after the 500 it is still one
        // above the start and the second card stays.
        QCOMPARE(page.screen->generation(), generation + 1);
        QCOMPARE(page.screen->card(), second.data());
    }

    // The form's rule and the body it sends, by page, scope, type and holder.
    void newAccount_data() {
        QTest::addColumn<bool>("petty");
        QTest::addColumn<bool>("network");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("holder");
        QTest::addColumn<bool>("branchSwitchOff");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<Obj>("body");
        // Placeholder for rows whose button stays disabled: the test returns before it compares a
        // body.
        const Obj none;
        // The length is taken after trimming: " a " is three characters typed but one that counts,
        // and that is too few.
        QTest::newRow("one character") << false << false << "BANK" << " a " << false << false << false << none;
        // The name is sent trimmed, the bank is OTHER when nobody picks one, and the account
        // belongs to the chosen branch r2.
        QTest::newRow("bank of the branch")
            << false << false << "BANK" << " Halyk зал " << false << false << true
            << Obj{{"type", "BANK"}, {"name", "Halyk зал"}, {"bank", "OTHER"}, {"restaurantId", "r2"}};
        // A type other than BANK sends no "bank" key, and turning the branch switch off drops
        // "restaurantId" from the body.
        QTest::newRow("company account in transit, no bank")
            << false << false << "MONEY_IN_TRANSIT" << "Инкассация" << false << true << true
            << Obj{{"type", "MONEY_IN_TRANSIT"}, {"name", "Инкассация"}};
        // The switch isn't touched here: in the network scope it starts off, so the body has no
        // "restaurantId".
        QTest::newRow("network scope starts as a company account")
            << false << true << "AGGREGATOR_CLEARING" << "Wolt" << false << false << true
            << Obj{{"type", "AGGREGATOR_CLEARING"}, {"name", "Wolt"}};
        // The name is long enough, so it is the missing holder alone that keeps the button
        // disabled.
        QTest::newRow("petty without holder") << true << false << "PETTY_CASH" << "Подотчёт" << false << false
                                              << false << none;
        // With the name left empty, picking the holder fills it in as "Подотчёт: Жанар Т". Petty
        // cash has no branch switch, and r2 is sent even though the page shows the whole network.
        QTest::newRow("petty in network scope belongs to the branch")
            << true << true << "PETTY_CASH" << "" << true << false << true
            << Obj{{"type", "PETTY_CASH"}, {"name", "Подотчёт: Жанар Т"}, {"holderUserId", "u7"}, {"restaurantId", "r2"}};
        // The name is typed before the holder is picked, and the pick must not overwrite it.
        QTest::newRow("a typed name stays")
            << true << false << "PETTY_CASH" << "Касса Жанар" << true << false << true
            << Obj{{"type", "PETTY_CASH"}, {"name", "Касса Жанар"}, {"holderUserId", "u7"}, {"restaurantId", "r2"}};
    }
    void newAccount() {
        QFETCH(bool, petty);
        QFETCH(bool, network);
        QFETCH(QString, type);
        QFETCH(QString, name);
        QFETCH(bool, holder);
        QFETCH(bool, branchSwitchOff);
        QFETCH(bool, enabled);
        QFETCH(Obj, body);
        AccountsPage page(accountsFixture(kBoth), petty, 1200, [](FakeServer& s) {
            // The second employee has no userId, so no sign-in; the note checked below says such
            // people are not in the list.
            s.on("GET", b + "/restaurants/r2/till-employees",
                 items({Obj{{"userId", "u7"}, {"fullName", "Жанар Т"}, {"position", "Кассир"}},
                        Obj{{"fullName", "Без входа"}}}));
            s.on("POST", b + "/financial-accounts", FakeResponse::json(Obj{{"id", "new1"}}));
        });
        QVERIFY(page.loaded());
        if (network) {
            page.press("scope-true");
            // The new scope starts another load, so the form is opened only once the page is in
            // the network scope and that load has ended.
            QTRY_VERIFY(page.loaded() && page.screen->network());
        }
        page.press("newAccount");
        QTRY_VERIFY(visibleNamed("createAccount"));
        // The form opens with PETTY_CASH on the petty-cash page and BANK on the other, so a type
        // is chosen only when the row wants a different one.
        if (type != (petty ? u"PETTY_CASH" : u"BANK"))
            page.choose("accountType", *appStrings().finance().accountTypes().value(type));
        // The fields follow the type: the bank for BANK only, the holder for PETTY_CASH only, the
        // branch switch for everything but PETTY_CASH.
        QCOMPARE(bool(visibleNamed("accountBank")), type == u"BANK");
        QCOMPARE(bool(visibleNamed("newAccountHolder")), type == u"PETTY_CASH");
        QCOMPARE(bool(visibleNamed("accountOfBranch")), type != u"PETTY_CASH");
        if (!name.isEmpty())
            Hosted::typeAnywhere("accountName", name);
        if (holder) {
            QCOMPARE(Hosted::textAnywhere("newAccountHolderNote"),
                     u"В списке действующие сотрудники, у которых есть вход в приложение. Счёт подотчёта всегда счёт филиала."_qs);
            // An entry is the full name and the position joined by a comma. This step comes after
            // typing the name, which the rows about the filled-in and the kept name depend on.
            page.choose("newAccountHolder", u"Жанар Т, Кассир"_qs);
        }
        if (branchSwitchOff)
            pressControl(visibleNamed("accountOfBranch"));
        QCOMPARE(Hosted::enabledAnywhere("createAccount"), enabled);
        // A disabled button is the whole expectation of such a row; nothing is sent.
        if (!enabled)
            return;
        Hosted::pressAnywhere("createAccount");
        QTRY_COMPARE(page.bodiesTo("/financial-accounts").size(), 1);
        // The whole object is compared, so an extra key fails the row as much as a missing one.
        QCOMPARE(page.bodiesTo("/financial-accounts").first(), body);
        // The id comes from the answer to the POST. The dashboard here never lists new1, so
        // neither the old selection nor a first pick could give this result.
        QTRY_COMPARE(page.screen->selected(), std::optional<QString>(u"new1"_qs));
        QTRY_VERIFY(page.message().has_value());
        QCOMPARE(page.message()->text, u"Счёт создан. Остаток появится из операций: ввести его нельзя"_qs);
    }

    void refusedCreationStaysInTheDialog() {
        AccountsPage page(accountsFixture(kBoth), false, 1200, [](FakeServer& s) {
            // The refusal names the field "name" with its own reason, and the dialog has to show
            // it at that field.
            QJsonObject refusal{{"error", Obj{{"code", "VALIDATION_FAILED"},
                                             {"message", "Проверьте поля"},
                                             {"details", Obj{{"fields", QJsonArray{Obj{
                                                                            {"field", "name"},
                                                                            {"reasons", QJsonArray{Obj{{"message", "Такой счёт уже есть"}}}}}}}}}}}};
            s.on("POST", b + "/financial-accounts", FakeResponse::json(refusal, 422));
        });
        QVERIFY(page.loaded());
        // Counted before the dialog opens, to show later that a refused creation doesn't reload
        // the page.
        const int dashboards = page.server().count("GET", b + "/money-dashboard");
        page.press("newAccount");
        QTRY_VERIFY(visibleNamed("createAccount"));
        // No holders without the branch's employees: the note says nobody can hold petty cash.
        page.choose("accountType", u"Подотчёт"_qs);
        QCOMPARE(Hosted::textAnywhere("newAccountHolderNote"),
                 u"Нет сотрудников со входом в приложение: подотчёт выдать некому."_qs);
        // Back to a bank account, since petty cash without a holder could not be sent at all.
        page.choose("accountType", u"Банк"_qs);
        Hosted::typeAnywhere("accountName", u"Касса"_qs);
        Hosted::pressAnywhere("createAccount");
        // The error appears at the field while the dialog stays open, so what was typed can be
        // corrected and sent again.
        QTRY_VERIFY(visibleNamed("fieldError.name"));
        QVERIFY(visibleNamed("createAccount"));
        QCOMPARE(page.server().count("GET", b + "/money-dashboard"), dashboards);
        Hosted::pressAnywhere("formCancel");
        QTRY_VERIFY(!visibleNamed("createAccount"));
    }

    // Without a current branch (a state before sign-in: a signed-in network always has one) the
    // branch scope fails before sending and keeps its progress; the whole network loads.
    void noCurrentBranch() {
        // Built without accountsFixture(), which signs in and so gets a branch; that is why the
        // standard routes are added by hand.
        auto fixture = std::make_unique<ControllerFixture>(u"ru"_qs);
        standardRoutes(fixture->server);
        QVERIFY(!fixture->controller->currentBranch());
        AccountsPage page(std::move(fixture), false, 1200);
        QTRY_VERIFY(page.message().has_value());
        QCOMPARE(page.message()->tone, PageMessage::Tone::error);
        QVERIFY(!page.screen->dashboard());
        QVERIFY(page.shows("accountsLoading"));
        // Zero requests show that the error comes from the missing branch and not from an answer
        // of the server.
        QCOMPARE(page.server().count("GET", b + "/money-dashboard"), 0);
        // As the switch does (the error message stands over it now).
        page.screen->setNetwork(true);
        QVERIFY(page.loaded());
        QVERIFY(!page.shows("accountsLoading"));
        QVERIFY(!page.server().requests("GET", b + "/money-dashboard").last().query.hasQueryItem("restaurantId"));
    }

    // The card gets the bank accounts of the shown list first, the network's once they come.
    void cardTakesTheNetworksBanks() {
        // Declared before the page and so destroyed after it: the held answer refers to this gate.
        // The other tests with a gate keep the same order.
        FakeHold gate;
        AccountsPage page(accountsFixture(kBoth), false, 1200, [&gate](FakeServer& s) {
            // The shown list has only a clearing account, so until the held read is answered the
            // card knows no bank.
            s.on("GET", b + "/money-dashboard",
                 FakeResponse::json(dashboard({account("acq", "ACQUIRING_CLEARING", "10.00")})));
            s.on("GET", b + "/financial-accounts",
                 items({account("b1", "BANK", "1.00"), account("b2", "BANK", "1.00", {{"status", "ARCHIVED"}})}).held(gate));
        });
        // The request has reached the server and is held, so the checks that follow see the state
        // before the network's banks are known.
        QVERIFY(gate.waitForRequest());
        QTRY_VERIFY(page.screen->card() && page.screen->card()->arrivals());
        ArrivalsPanel* panel = page.screen->card()->arrivals();
        QTRY_VERIFY(panel->data().has_value());
        QVERIFY(page.shows("arrivalsNoBank"));
        QPointer<AccountCard> card = page.screen->card();
        gate.release();
        QTRY_VERIFY(page.shows("arrivalsBank"));
        // The banks are handed to the open card. Building a new one would lose whatever the user
        // had begun in it.
        QCOMPARE(page.screen->card(), card.data());
        QVERIFY(!page.shows("arrivalsNoBank"));
        // Two banks arrive, but b2 is archived and is not offered.
        QCOMPARE(page.need<TabroSelect>("arrivalsBank")->combo()->count(), 1);
    }

    void newestLoadWins() {
        FakeHold gate;
        AccountsPage page(accountsFixture(kBoth), false, 1200, [&gate](FakeServer& s) {
            s.on("GET", b + "/money-dashboard", FakeResponse::json(dashboard({account("net", "BANK", "2.00")})));
            // Only the branch answer is held, so the network load, started later, finishes first.
            s.on("GET", b + "/money-dashboard?restaurantId=r2",
                 FakeResponse::json(dashboard({account("old", "SAFE", "1.00")})).held(gate));
        });
        // The older load must be under way before the scope changes, or there would be no late
        // answer to ignore.
        QVERIFY(gate.waitForRequest());
        page.press("scope-true");
        QTRY_VERIFY(page.screen->dashboard().has_value());
        gate.release();
        QVERIFY(allAnswered(*page.c().api().client()));
        // Lets work queued by the late answer run; without it the rows could be checked before a
        // wrong overwrite had happened.
        QCoreApplication::processEvents();
        // Had the older answer won, the rows would be the SAFE group with "old".
        QCOMPARE(rowKeys(page.screen->rows()), (QStringList{"accountGroup-BANK", "account-net"}));
    }

    // The finance section builds the page for both of its ids.
    void sectionOpensBothPages() {
        auto f = accountsFixture({kCreate, kAdjust, u"dds.view"_qs});
        FinanceScreen section(*f->controller);
        section.resize(1200, 800);
        section.show();
        QVERIFY(FinanceScreen::open(section.contents(), u"accounts"_qs));
        QTRY_VERIFY(section.findChild<AccountsScreen*>(u"accountsScreen"_qs));
        QTRY_VERIFY(section.findChild<AccountsScreen*>(u"accountsScreen"_qs)->isVisible());
        QVERIFY(FinanceScreen::open(section.contents(), u"pettyCash"_qs));
        QTRY_VERIFY(section.findChild<AccountsScreen*>(u"pettyCashScreen"_qs));
        // Both ids open the same class under different object names, so pettyCash() is what shows
        // that the second was built in the right mode.
        QVERIFY(section.findChild<AccountsScreen*>(u"pettyCashScreen"_qs)->pettyCash());
        QVERIFY(allAnswered(*f->controller->api().client()));
    }

    void closedWhileLoading() {
        FakeHold gate;
        AccountsPage page(accountsFixture(kBoth), false, 1200, [&gate](FakeServer& s) {
            s.on("GET", b + "/money-dashboard", FakeResponse::json(dashboard({account("b1", "BANK", "1.00")})).held(gate));
        });
        // Makes sure the load is waiting on the server when the screen is deleted; deleting it
        // earlier would not test a load in progress.
        QVERIFY(gate.waitForRequest());
        // The answer then comes to a load whose screen is gone, and its continuation must not
        // touch the widget. The window and the controller live on, so the request itself can still
        // finish.
        delete page.screen.data();
        gate.release();
        QVERIFY(allAnswered(*page.c().api().client()));
        // The QPointer in AccountsPage was cleared by the deletion, and the page's destructor
        // doesn't use it.
        QVERIFY(!page.screen);
    }
};

TABRO_TEST(AccountsScreenTest)
#include "accounts_screen_test.moc"
