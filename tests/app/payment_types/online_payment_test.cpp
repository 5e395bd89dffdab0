// The online payment page over the fake server: notices, tiles and what their actions send,
// the branches' choices, the creation form's code check and body, rights, and closing the page
// while its calls are under way.
#include "app_language.h"
#include "kept_widgets.h"
#include "payment_pages.h"
#include "screen_harness.h"
#include "test_main.h"

#include "i18n/settings/online_payment_texts.h"
#include "ui/finance/settings/online_payment_screen.h"
#include "ui/finance/settings/payment_types_screen.h"
#include "ui/settings/network_settings.h"

#include <QPushButton>

namespace {

using Obj = QJsonObject;

// Name, code and account name are derived from the ids, so expected texts can be worked out: "pc2"
// gets the code "CODE_PC2", and the account "a-bank" is shown as "Счёт a-bank".
Obj connection(const QString& id, const QString& status, bool network, const QString& accountId,
               bool keys = true, const QString& environment = "PRODUCTION") {
    return {{"id", id},
            {"name", QString("Halyk ").append(id)},
            {"status", status},
            {"network", network},
            {"environment", environment},
            {"credentialsCode", QString("CODE_").append(id.toUpper())},
            {"keysFound", keys},
            {"accountId", accountId},
            {"accountName", QString("Счёт ").append(accountId)}};
}

// Three connections and three branches that differ on purpose: pc1 is the network's, pc2 is paused
// without keys, pc3 takes money to a branch account. r1 has no choice of its own and gets pc1, r2
// chose pc3, and r3 points to "pc-gone", which is not in the list. QJsonValue() is a JSON null, so
// the key stays in the object.
Obj sampleData(bool enabled = true, bool serverTerminal = false) {
    return {{"enabled", enabled},
            {"serverTerminal", serverTerminal},
            {"items", QJsonArray{connection("pc1", "ACTIVE", true, "a-bank"),
                                 connection("pc2", "PAUSED", false, "a-bank", false, "SANDBOX"),
                                 connection("pc3", "ACTIVE", false, "a-bank-r1")}},
            {"branches", QJsonArray{Obj{{"restaurantId", "r1"}, {"connectionId", QJsonValue()},
                                        {"effectiveConnectionId", "pc1"}},
                                    Obj{{"restaurantId", "r2"}, {"connectionId", "pc3"},
                                        {"effectiveConnectionId", "pc3"}},
                                    Obj{{"restaurantId", "r3"}, {"connectionId", QJsonValue()},
                                        {"effectiveConnectionId", "pc-gone"}}}}};
}

// Only the network rights vary; the first list given to financeFixture stays empty. The GET route
// gives the same data on every read, so a change sent by a test does not show after a reload
// unless the test replaces the route.
std::unique_ptr<ControllerFixture> fixture(const QStringList& networkRights = {"finance.transaction.create"},
                                           const Obj& data = sampleData()) {
    auto f = financeFixture({}, networkRights);
    f->server.on("GET", kBase + "/payment-connections", FakeResponse::json(data));
    accountRoutes(f->server);
    f->server.on("PATCH", kBase + "/payment-connections/*", FakeResponse::json(Obj{}));
    f->server.on("POST", kBase + "/payment-connections", FakeResponse::json(Obj{{"id", "pc9"}}, 201));
    return f;
}

using Page = PageWindow<OnlinePaymentScreen>;

// Returns the page once its accounts were asked for and its loading has ended. The checks sit in
// lambdas because QVERIFY leaves with a plain return, which a function with a result cannot have.
// A failed check therefore marks the test as failed but still hands back the page.
std::unique_ptr<Page> opened(ControllerFixture& f) {
    auto page = std::make_unique<Page>(*f.controller, 1100);
    [&] { QVERIFY(f.server.waitForRequest("GET", kBase + "/financial-accounts")); }();
    [&] { QTRY_VERIFY(page->screen->loaded() && !page->screen->loading()); }();
    return page;
}

// A missing button gives an empty list, so the comparison with a one-label list fails cleanly and
// no null pointer is followed.
QStringList buttonLabel(Page& page, const QString& key) {
    auto* button = page.find<TabroButton>(key);
    return button ? QStringList{button->params().label} : QStringList{};
}

} // namespace

class OnlinePaymentTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void noticesInOrder() {
        auto f = fixture({"network.settings"}, sampleData(false, true));
        Page page(*f->controller, 1100);
        QTRY_VERIFY(page.shows("gatewayOff"));
        QVERIFY(page.shows("serverTerminal"));
        // Both positions are mapped to the window, because y() alone is relative to each widget's
        // own parent and could not be compared.
        QVERIFY(page.find("gatewayOff")->mapTo(&page.window, QPoint()).y() <
                page.find("serverTerminal")->mapTo(&page.window, QPoint()).y());
        auto plain = fixture();
        Page quiet(*plain->controller, 1100);
        // Waiting for a tile first proves the data has arrived; before that, the notices would be
        // absent anyway.
        QTRY_VERIFY(quiet.shows("connection-pc1"));
        QVERIFY(!quiet.shows("gatewayOff"));
        QVERIFY(!quiet.shows("serverTerminal"));
    }

    void tilesAndTheirChanges() {
        auto f = fixture();
        auto page = opened(*f);
        // The branch account of pc3 is not the page's: it comes first, and choosing it sends nothing.
        auto* own = page->find<TabroSelect>("account-pc3");
        QCOMPARE(offered(own), (QStringList{"Счёт a-bank-r1", "Счёт a-bank"}));
        QCOMPARE(own->shownText(), QStringLiteral("Счёт a-bank-r1"));
        choose(own, "Счёт a-bank-r1");
        // Lets any call that was sent by mistake finish, so that the zero below means something.
        QVERIFY(allAnswered(*f->controller->api().client()));
        QCOMPARE(f->server.count("PATCH", kBase + "/payment-connections/pc3"), 0);

        QCOMPARE(buttonLabel(*page, "toggle-pc1"), QStringList{"Выключить"});
        QCOMPARE(buttonLabel(*page, "toggle-pc2"), QStringList{"Включить"});
        // pc1 already is the network's connection, so only the others can be offered that role.
        QVERIFY(!page->shows("makeNetwork-pc1"));
        QVERIFY(page->shows("makeNetwork-pc2"));
        QCOMPARE(page->find<TabroChip>("keys-pc2")->text(), QStringLiteral("Ключей пока нет"));

        // Each body holds just the changed field. A toggle sends the opposite of the current
        // status: ACTIVE pc1 sends PAUSED, PAUSED pc2 sends ACTIVE.
        const struct {
            QString key;
            QString id;
            Obj body;
        } actions[] = {{"toggle-pc1", "pc1", Obj{{"status", "PAUSED"}}},
                       {"toggle-pc2", "pc2", Obj{{"status", "ACTIVE"}}},
                       {"makeNetwork-pc2", "pc2", Obj{{"network", true}}}};
        for (const auto& action : actions) {
            // Both counts are taken before the click. pc2 is changed twice in this loop, so
            // waiting for "a PATCH" would be met at once by the earlier one; sent + 1 demands a
            // new one.
            const int loads = f->server.count("GET", kBase + "/payment-connections");
            const int sent = f->server.count("PATCH", kBase + "/payment-connections/" + action.id);
            page->click(action.key);
            QVERIFY(f->server.waitForRequest("PATCH", kBase + "/payment-connections/" + action.id, sent + 1));
            QCOMPARE(f->server.requests("PATCH", kBase + "/payment-connections/" + action.id).last().json().toObject(),
                     action.body);
            QVERIFY(f->server.waitForRequest("GET", kBase + "/payment-connections", loads + 1));
            // The reload brings the same sample data back, so the button returns unchanged. The
            // next round must wait for that before it clicks.
            QTRY_VERIFY(page->shows(action.key));
        }
        choose(page->find<TabroSelect>("account-pc3"), "Счёт a-bank");
        QVERIFY(f->server.waitForRequest("PATCH", kBase + "/payment-connections/pc3"));
        QCOMPARE(f->server.requests("PATCH", kBase + "/payment-connections/pc3").last().json().toObject(),
                 (Obj{{"accountId", "a-bank"}}));
    }

    void branchChoices() {
        auto f = fixture();
        Obj answer = sampleData();
        QJsonArray branches = answer.value("branches").toArray();
        // toArray() gives a copy, so the edited array has to be inserted back. Only r1 differs
        // from the data loaded at first, which makes the new text below traceable to the PUT's
        // answer.
        branches[0] = Obj{{"restaurantId", "r1"}, {"connectionId", "pc2"}, {"effectiveConnectionId", "pc2"}};
        answer.insert("branches", branches);
        f->server.on("PUT", kBase + "/restaurants/r1/payment-connection", FakeResponse::json(answer));
        f->server.on("PUT", kBase + "/restaurants/r2/payment-connection",
                     FakeResponse::error(403, "FORBIDDEN", "Нет доступа"));
        auto page = opened(*f);
        // r1's text comes from its effective connection, since its own is null. r3's effective id
        // matches no connection in the list, so it reads as having no online payment.
        QCOMPARE(page->text("branchPays-r1"), QStringLiteral("Платит через «Halyk pc1»"));
        QCOMPARE(page->text("branchPays-r3"), QStringLiteral("Онлайн-оплаты нет"));
        QCOMPARE(offered(page->find<TabroSelect>("branchConnection-r1")),
                 (QStringList{"Как у сети", "Halyk pc1", "Halyk pc2", "Halyk pc3"}));

        const int loads = f->server.count("GET", kBase + "/payment-connections");
        choose(page->find<TabroSelect>("branchConnection-r1"), "Halyk pc2");
        QVERIFY(f->server.waitForRequest("PUT", kBase + "/restaurants/r1/payment-connection"));
        QCOMPARE(f->server.requests("PUT", kBase + "/restaurants/r1/payment-connection").last().json().toObject(),
                 (Obj{{"connectionId", "pc2"}}));
        QTRY_COMPARE(page->text("branchPays-r1"), QStringLiteral("Платит через «Halyk pc2»"));
        // The page takes the new state from the PUT's answer and does not read the list again; the
        // GET route would still have said pc1.
        QCOMPARE(f->server.count("GET", kBase + "/payment-connections"), loads);

        choose(page->find<TabroSelect>("branchConnection-r2"), "Как у сети");
        QVERIFY(f->server.waitForRequest("PUT", kBase + "/restaurants/r2/payment-connection"));
        // Going back to the network's choice is sent as an explicit null, not as a missing key.
        QCOMPARE(f->server.requests("PUT", kBase + "/restaurants/r2/payment-connection").last().json().toObject(),
                 (Obj{{"connectionId", QJsonValue()}}));
        // After the 403 the drop-down must return to pc3, or it would show a choice the server
        // refused.
        QTRY_COMPARE(page->find<TabroSelect>("branchConnection-r2")->shownText(), QStringLiteral("Halyk pc3"));
    }

    // The same connections read again in the new language keep the page: every tile, chip and
    // drop-down stays, the one a user is on keeps its focus, and all take the new words.
    void aLanguageSwitchKeepsTheDropDowns() {
        auto f = fixture();
        auto page = opened(*f);
        // A widget has keyboard focus only in an active window, so the focus check further down
        // depends on this.
        page->window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&page->window));
        // QPointer turns null when its widget is deleted. Together with the comparison by address
        // below, this tells a drop-down that was kept from one deleted or replaced by another of
        // the same name.
        const QPointer<TabroSelect> account = page->find<TabroSelect>("account-pc1");
        const QPointer<TabroSelect> branch = page->find<TabroSelect>("branchConnection-r1");
        QVERIFY(account && branch);
        account->combo()->setFocus(Qt::TabFocusReason);
        const QString asNetwork = offered(branch).first();
        const int loads = f->server.count("GET", kBase + "/payment-connections");
        // Has to be taken before the switch, as it is what the page's widgets are compared with
        // afterwards.
        const KeptWidgets kept(page->screen);

        setAppStrings(stringsFor(QStringLiteral("kk")));
        awaitTask(f->controller->language().choose(QStringLiteral("kk")));
        tabroAnnounceLanguage();
        // Runs on every way out, including the early return of a failed check. Without it, the
        // tests that follow would compare Russian texts with Kazakh ones.
        const auto russianAgain = qScopeGuard([&] {
            setAppStrings(stringsFor(QStringLiteral("ru")));
            awaitTask(f->controller->language().choose(QStringLiteral("ru")));
            tabroAnnounceLanguage();
        });
        QVERIFY(f->server.waitForRequest("GET", kBase + "/payment-connections", loads + 1));
        QTRY_VERIFY(page->screen->loaded() && !page->screen->loading());
        QCoreApplication::processEvents();

        QVERIFY2(account && page->find<TabroSelect>("account-pc1") == account.data(), "the account choice was made anew");
        QVERIFY2(branch && page->find<TabroSelect>("branchConnection-r1") == branch.data(), "the branch choice was made anew");
        QTRY_VERIFY(account->combo()->hasFocus());
        // The account's name is server data, so it stays as it was; the branch's first choice is
        // the app's own wording and must change.
        QCOMPARE(account->shownText(), QStringLiteral("Счёт a-bank"));
        QCOMPARE(branch->shownText(), offered(branch).first());
        QVERIFY(offered(branch).first() != asNetwork);
        QVERIFY2(kept.gone().isEmpty(), qPrintable(kept.gone().join(u", ")));
        QCOMPARE(page->find<TabroChip>("keys-pc2")->text(), stringsFor(QStringLiteral("kk")).onlinePayment().keysMissing());
        // Refilling the drop-downs must not count as a user's choice. Apart from reads, only the
        // saving of the language itself may have been sent.
        for (const FakeRequest& r : f->server.requests())
            QVERIFY2(r.method == "GET" || r.path.endsWith(u"/me/language"), qPrintable(r.path));
    }

    void creationCodes_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("one letter") << "M" << false;
        QTest::newRow("leading digit") << "1MAIN" << false;
        QTest::newRow("leading underscore") << "_MAIN" << false;
        QTest::newRow("hyphen") << "MA-IN" << false;
        // The fourth character is a Cyrillic letter that looks like the Latin H, so a check by eye
        // would let it through.
        QTest::newRow("cyrillic") << "MAIНN" << false;
        // One over the limit; the last row, with 32, is the longest code accepted.
        QTest::newRow("33 characters") << QString(33, 'a') << false;
        // Blanks around a code are forgiven, as the next row shows, but a line break at its end is
        // expected to be refused.
        QTest::newRow("final line break") << "MAIN\n" << false;
        QTest::newRow("two letters in blanks") << "  ma  " << true;
        QTest::newRow("32 small letters") << QString(32, 'q') << true;
    }
    void creationCodes() {
        QFETCH(QString, code);
        QFETCH(bool, enabled);
        auto f = fixture();
        auto page = opened(*f);
        page->click("newConnection");
        QTRY_VERIFY(anywhere<QLineEdit>("connectionName"));
        anywhere<QLineEdit>("connectionName")->setText("  ИП Абая ");
        anywhere<QLineEdit>("connectionCode")->setText(code);
        QAbstractButton* create = anywhere<TabroButton>("createConnection")->face();
        QTRY_COMPARE(create->isEnabled(), enabled);
        // The refused rows end here, with nothing to send.
        if (!enabled)
            return;
        // Picks PRODUCTION. Left untouched, the form sends SANDBOX, as chosenAccountIsSent shows.
        pressAnywhere("modeLive");
        QVERIFY(queuedWorkDone());
        press(create);
        QVERIFY(f->server.waitForRequest("POST", kBase + "/payment-connections"));
        // Name and code go out trimmed and the code in capitals, so "  ma  " becomes "MA". No
        // accountId is sent, because the account choice was left on creating a new one.
        QCOMPARE(f->server.requests("POST", kBase + "/payment-connections").last().json().toObject(),
                 (Obj{{"name", "ИП Абая"}, {"environment", "PRODUCTION"}, {"credentialsCode", code.trimmed().toUpper()}}));
        QTRY_VERIFY(!anywhere("createConnection"));
    }

    void chosenAccountIsSent() {
        auto f = fixture();
        auto page = opened(*f);
        page->click("newConnection");
        QTRY_VERIFY(anywhere<TabroSelect>("connectionAccount"));
        // Only the network's account is offered next to the new one; a-bank-r1, which pc3 uses,
        // must not be in the list.
        QCOMPARE(offered(anywhere<TabroSelect>("connectionAccount")),
                 (QStringList{"Новый счёт «Банк Halyk» для этого подключения", "Счёт a-bank"}));
        anywhere<QLineEdit>("connectionName")->setText("Сеть");
        anywhere<QLineEdit>("connectionCode")->setText("MAIN");
        choose(anywhere<TabroSelect>("connectionAccount"), "Счёт a-bank");
        // Counted before the press, so that the last check sees the reload caused by the creation
        // and not the page's first load.
        const int loads = f->server.count("GET", kBase + "/payment-connections");
        pressAnywhere("createConnection");
        QVERIFY(f->server.waitForRequest("POST", kBase + "/payment-connections"));
        QCOMPARE(f->server.requests("POST", kBase + "/payment-connections").last().json().toObject(),
                 (Obj{{"name", "Сеть"}, {"environment", "SANDBOX"}, {"credentialsCode", "MAIN"}, {"accountId", "a-bank"}}));
        QVERIFY(f->server.waitForRequest("GET", kBase + "/payment-connections", loads + 1));
    }

    void readOnlyOffersNoAction() {
        auto f = fixture({});
        Page page(*f->controller, 1100);
        QTRY_VERIFY(page.shows("connection-pc1"));
        for (const char* key : {"newConnection", "account-pc1", "toggle-pc1", "makeNetwork-pc2"})
            QVERIFY2(!page.shows(key), qPrintable(key));
        // The branch choice stays visible for reading, unlike the actions above, and is only
        // disabled.
        QVERIFY(!page.find("branchConnection-r1")->isEnabled());
        bool accountText = false;
        // Without the right to change it, the account is shown as a sentence in a label instead of
        // a drop-down, so the labels are searched by their text.
        for (QLabel* label : page.window.findChildren<QLabel*>())
            accountText = accountText || label->text() == "Выручка на счёт «Счёт a-bank»";
        QVERIFY(accountText);
    }

    // The network settings open these pages, for those the pages are for.
    void networkSettingsOpenThePages_data() {
        QTest::addColumn<QStringList>("network");
        QTest::addColumn<QStringList>("built");
        // The two pages have different rules: network.settings opens both, while
        // finance.transaction.create opens online payment alone.
        QTest::newRow("administrator without the money section")
            << QStringList{"network.settings"} << QStringList{"paymentTypes", "onlinePayment"};
        QTest::newRow("network accountant") << QStringList{"finance.transaction.create"}
                                            << QStringList{"onlinePayment"};
        QTest::newRow("neither") << QStringList{} << QStringList{};
    }
    void networkSettingsOpenThePages() {
        QFETCH(QStringList, network);
        QFETCH(QStringList, built);
        auto f = fixture(network);
        QWidget context;
        QStringList found;
        for (const ContentsGroup& group : networkSettingsContents(&context, *f->controller)) {
            for (const ContentsItem& item : group.items) {
                if (item.id != "paymentTypes" && item.id != "onlinePayment")
                    continue;
                // The test owns the page it had made, so each one is destroyed at the end of its
                // round, possibly with its first calls still open.
                std::unique_ptr<QWidget> page(item.page());
                // The cast checks that the entry builds the real screen and not some other widget
                // under the same id.
                const bool real = item.id == "paymentTypes" ? qobject_cast<PaymentTypesScreen*>(page.get()) != nullptr
                                                            : qobject_cast<OnlinePaymentScreen*>(page.get()) != nullptr;
                QVERIFY2(real, qPrintable(item.id));
                found << item.id;
            }
        }
        QCOMPARE(found, built);
        // Calls started by the destroyed pages have to end before the fixture is torn down.
        QTRY_VERIFY(f->controller->api().client()->inFlight() == 0);
    }

    void closedMidLoadAndMidChange() {
        auto f = fixture();
        FakeHold load;
        f->server.on("GET", kBase + "/payment-connections", FakeResponse::json(sampleData()).held(load));
        auto page = std::make_unique<Page>(*f->controller, 1100);
        // Makes sure the load has reached the server before the page is destroyed; otherwise there
        // might be no call to outlive it.
        QVERIFY(load.waitForRequest());
        page.reset();
        load.release();
        QVERIFY(allAnswered(*f->controller->api().client()));

        // Replaces the held route, so the second page can load fully before its change is cut off.
        f->server.on("GET", kBase + "/payment-connections", FakeResponse::json(sampleData()));
        FakeHold change;
        f->server.on("PATCH", kBase + "/payment-connections/pc1", FakeResponse::json(Obj{}).held(change));
        page = opened(*f);
        page->click("toggle-pc1");
        QVERIFY(change.waitForRequest());
        // The same for a change: the page is gone when the PATCH is answered, and the client must
        // still come down to no open calls.
        page.reset();
        change.release();
        QTRY_VERIFY(f->controller->api().client()->inFlight() == 0);
    }
};

TABRO_TEST(OnlinePaymentTest)
#include "online_payment_test.moc"
