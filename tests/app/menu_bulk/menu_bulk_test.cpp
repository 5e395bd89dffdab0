// The menu page's selection band and its bulk actions over the stand-in's sample menu: which
// controls each set of rights gets, what every action asks and sends, the message with its
// undo, the bulk approval of recipe drafts under its own operation name, and what stays after a
// failure or once the page is gone.
#include "../menu_cards/card_host.h"
#include "kit_test_theme.h"
#include "test_main.h"

#include "async/spawn.h"
#include "i18n/common/strings.h"
#include "ui/common/message_area.h"
#include "ui/common/page.h"
#include "ui/menu/bulk_button.h"
#include "ui/menu/menu_screen.h"
#include "widgets/context_menu.h"

#include <QJsonArray>

namespace {

using Obj = QJsonObject;

// 900 wide by default: too narrow for a card beside the list, whose own loads would mix with the band's.
struct Page {
    CardHost host;
    // Some tests delete the screen while the window lives on. The QPointer then turns null instead
    // of dangling.
    QPointer<MenuScreen> screen;
    Page(BusinessController& c, int width = 900, int height = 760) {
        host.window.resize(width, height);
        new PageScope(&host.window, PageScopeData{.title = QStringLiteral("Меню"), .wide = true});
        screen = host.show(new MenuScreen(c, &host.window));
    }
    // Selects dishes through the screen's own data, without clicks. Each looked-up product is
    // dereferenced at once, so the data must be loaded (see settle) and the ids must exist in the
    // sample menu.
    void pick(const QStringList& ids) const {
        QList<Dish> dishes;
        for (const QString& id : ids)
            dishes.append(*screen->data()->product(id));
        screen->bulk().pickAll(dishes);
    }
    // Clicks a control once the band around it was laid out: a click lands where it is drawn.
    void press(const QString& key) const {
        // The key is looked up again on each try, so a control that is created late or rebuilt is
        // still found. A failed check returns from this helper, not from the test that called it.
        QTRY_VERIFY2(host.find(key) && host.find(key)->isVisible(), qPrintable(key));
        QCoreApplication::processEvents();
        host.press(key);
    }
    // A button counts as enabled when it has a tap handler. A missing button gives false too, so a
    // negative check alone does not prove that the button is there.
    bool enabled(const QString& key) const {
        auto* button = host.find<MenuBulkButton>(key);
        return button && button->hasTap();
    }
    // Opens a list of the band and picks one of its entries.
    void choose(const QString& list, const QString& entry) const {
        press(list);
        QTRY_VERIFY(host.find<TabroMenuPoint>(entry) && host.find<TabroMenuPoint>(entry)->isVisible());
        // From the keyboard: the popup may still be moving into place under the pointer.
        QTest::keyClick(host.find<TabroMenuPoint>(entry), Qt::Key_Space);
        // Closed before anything else: a later choice must not land on this popup while it goes.
        QTRY_VERIFY(!host.find<TabroMenuPoint>(entry) || !host.find<TabroMenuPoint>(entry)->isVisible());
    }
    // Returns a pointer into the optional kept by the message area, or null when nothing is shown.
    // Ask for it again after each step instead of keeping it, since a new message may replace the
    // old one.
    const PageMessage* message() const {
        const std::optional<PageMessage>& shown =
            MessageArea::of(const_cast<QWidget*>(&host.window))->shown();
        return shown ? &*shown : nullptr;
    }
    // Gives empty text when there is no message, so a polling comparison can start before the
    // message appears.
    QString messageText() const { return message() ? message()->text : QString(); }
};

using requestlog::writes;

// True once the products were requested since the log was last cleared. It tells something about
// an action only if the log was cleared before it, as settle does.
bool reloaded(const FakeServer& server) {
    return !server.requests("GET", MenuFixture::path("/products")).isEmpty();
}

// Climbs from any widget inside a dialog to the nearest dialog frame. A null or frameless widget
// gives an empty title, so the comparison fails instead of crashing.
QString dialogTitle(QWidget* inside) {
    for (QWidget* w = inside; w; w = w->parentWidget())
        if (auto* frame = qobject_cast<TabroDialogFrame*>(w))
            return frame->titleLabel()->text();
    return {};
}

// Builds a signed-in fixture. The special answers are registered before signIn, so they already
// apply to whatever signing in requests.
std::unique_ptr<MenuFixture> fixture(bool reasonRequired = true, const QStringList& rights = menuRights()) {
    auto m = std::make_unique<MenuFixture>(rights, false);
    if (!reasonRequired) {
        m->server().on(
            "GET", MenuFixture::path("/me"),
            FakeResponse::json(sampleMeWith(rights, {{"features", Obj{{"stockReasonRequired", false}}}})));
    }
    // Recipes the sample keeps no versions of have none, so the open dish card reports nothing.
    m->server().on("GET", MenuFixture::path("/recipes/*/versions"), [stand = m->stand](const FakeRequest& r) {
        const FakeResponse answer = stand->answer(r);
        return answer.status == 404 ? FakeResponse::json(Obj{{"items", QJsonArray()}}) : answer;
    });
    m->signIn();
    return m;
}

// The page loaded and quiet, with an empty log.
void settle(MenuFixture& m, const Page& page) {
    QTRY_VERIFY(page.screen->data());
    QTRY_VERIFY(page.screen->prices());
    QTRY_COMPARE(m.c().api().client()->inFlight(), 0);
    m.server().clearLog();
}

// Kept in menu order, the order in which the page sends ids whatever the picking order was.
const QStringList kSoups{"p-borsch", "p-lagman", "p-sorpa"};

} // namespace

// Each test makes its own fixture first and its Page second. Locals are destroyed in reverse
// order, so the page goes before the controller it refers to. The usual path is settle, pick,
// press, then a look at the request log, the message and the remaining selection.
class MenuBulkTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The expected titles and messages are compared as literal Russian text, so the language is
    // fixed before the first test.
    void initTestCase() { setAppStrings(stringsFor(u"ru"_qs)); }

    // ---- The band -------------------------------------------------------------------------

    void bandForRights_data() {
        QTest::addColumn<QStringList>("rights");
        QTest::addColumn<QStringList>("controls");
        // The order counts: the test compares this list with the buttons in the order they are
        // found in the band.
        const QStringList edit{"bulkHide", "bulkReturn", "bulkChannels", "bulkAddons", "bulkCategory"};
        QTest::newRow("all") << menuRights()
                             << QStringList{"bulkHide",   "bulkReturn",   "bulkStop",    "bulkChannels",
                                            "bulkAddons", "bulkCategory", "bulkApprove", "bulkApproveAll"};
        QTest::newRow("editor") << QStringList{"recipe.view", "recipe.edit"} << edit;
        QTest::newRow("approver with stops") << QStringList{"recipe.approve", "stoplist.manage"}
                                             << QStringList{"bulkStop", "bulkApprove", "bulkApproveAll"};
        // The right to manage stops gives bulkStop only next to another right, as in the row
        // above. Alone it gives no selection mode at all, hence the empty list.
        QTest::newRow("stops only") << QStringList{"stoplist.manage"} << QStringList{};
    }
    void bandForRights() {
        QFETCH(QStringList, rights);
        QFETCH(QStringList, controls);
        auto m = fixture(true, rights);
        Page page(m->c());
        settle(*m, page);
        if (controls.isEmpty()) {
            QVERIFY(!page.host.find("menuSelect"));
            // Picking from code skips the missing select button, and even then no band may appear.
            page.pick(kSoups);
            QVERIFY(!page.host.find("bulkBand"));
            return;
        }
        page.press("menuSelect");
        QTRY_VERIFY(page.host.find("bulkBand"));
        QStringList shown;
        for (const MenuBulkButton* button : page.host.find("bulkActions")->findChildren<MenuBulkButton*>())
            shown.append(button->objectName());
        QCOMPARE(shown, controls);
        // Nothing selected: only "approve all drafts" can run.
        for (const QString& key : controls)
            QCOMPARE(page.enabled(key), key == u"bulkApproveAll");
        page.pick({"p-borsch"});
        QTRY_VERIFY(page.host.find<QLabel>("menuChosen"));
        QCOMPARE(page.host.find<QLabel>("menuChosen")->text(), QStringLiteral("Выбрано: 1"));
        for (const QString& key : controls)
            QVERIFY2(page.enabled(key), qPrintable(key));
        // "By filter" adds the rest; the one already picked is counted once.
        page.press("pickByFilter");
        // p-borsch is already picked. If it were counted twice, the size would be one more than
        // the number of dishes the filter gives.
        QTRY_COMPARE(page.screen->bulk().picked().size(),
                     MenuRules::byFilter(page.screen->view(), *page.screen->data()).size());
    }

    void listsOfTheBand() {
        auto m = fixture();
        Page page(m->c());
        settle(*m, page);
        page.pick({"p-borsch"});
        QStringList channels;
        page.press("bulkChannels");
        QTRY_VERIFY(page.host.find<TabroMenuPoint>("bulkChannel-POS-true"));
        // Searches the whole window, so the exact comparison below also proves that no entry of
        // another list is present. Entry names end in true for selling and false for not selling.
        for (const TabroMenuPoint* entry : page.host.window.findChildren<TabroMenuPoint*>())
            channels.append(entry->objectName() + u' ' + entry->item().label);
        QCOMPARE(
            channels,
            (QStringList{"bulkChannel-POS-true Касса: продавать", "bulkChannel-POS-false Касса: не продавать",
                         "bulkChannel-WEB-true Сайт: продавать", "bulkChannel-WEB-false Сайт: не продавать",
                         "bulkChannel-APP-true Приложение: продавать",
                         "bulkChannel-APP-false Приложение: не продавать",
                         "bulkChannel-AGGREGATOR-true Агрегаторы: продавать",
                         "bulkChannel-AGGREGATOR-false Агрегаторы: не продавать"}));
        // A second press closes the list.
        page.press("bulkChannels");
        QTRY_VERIFY(!page.host.find<TabroMenuPoint>("bulkChannel-POS-true"));
        // The inactive group is not offered.
        page.press("bulkAddons");
        QTRY_VERIFY(page.host.find<TabroMenuPoint>("bulkAttach-g-sauces"));
        QCOMPARE(page.host.find<TabroMenuPoint>("bulkDetach-g-sauces")->item().label,
                 QStringLiteral("Отвязать «Соусы»"));
        // Checked after an active group's entry has appeared, so the absence cannot come from a
        // list that is not open yet.
        QVERIFY(!page.host.find<TabroMenuPoint>("bulkAttach-g-old"));
    }

    // ---- Actions --------------------------------------------------------------------------

    void hideConfirmsThenUndoes() {
        // Hiding asks for confirmation first, while bulkReturn in the later tests sends its
        // request straight from the press.
        auto m = fixture();
        Page page(m->c());
        settle(*m, page);
        page.pick({"p-sorpa", "p-borsch", "p-lagman"});
        page.press("bulkHide");
        QTRY_VERIFY(page.host.find("confirmBulkHide"));
        QCOMPARE(dialogTitle(page.host.find("confirmAction.text")), QStringLiteral("Убрать из меню: 3"));
        page.press("confirmBulkHide");
        QTRY_VERIFY(page.message() && page.message()->key == u"menuDone");
        const QList<FakeRequest> sent = writes(m->server(), "/menu/bulk");
        // Exactly one request for three dishes: the ids travel together, not one call per dish.
        QCOMPARE(sent.size(), 1);
        // In menu order, whatever the picking order.
        QCOMPARE(sent[0].json().toObject(),
                 (Obj{{"action", "HIDE"}, {"productIds", QJsonArray{"p-borsch", "p-lagman", "p-sorpa"}}}));
        QCOMPARE(page.message()->text, QStringLiteral("3 блюда убраны из меню"));
        QCOMPARE(page.message()->actionLabel, QStringLiteral("Отменить · 30 с"));
        // Success empties the selection, reloads the dishes and clears the busy state.
        // failureKeepsTheSelection checks the opposite for the first two.
        QVERIFY(page.screen->bulk().picked().isEmpty());
        QVERIFY(reloaded(m->server()));
        QVERIFY(!page.screen->bulk().busy());

        // The reload after hiding must finish before the log is cleared. A late request from it
        // would otherwise pass for the reload that undo has to cause.
        QTRY_COMPARE(m->c().api().client()->inFlight(), 0);
        m->server().clearLog();
        page.press("menuUndo");
        QTRY_COMPARE(page.messageText(), QStringLiteral("Отменено"));
        // Undo names the change by its id in the path and does not send the dishes again.
        QCOMPARE(writes(m->server(), "/undo").first().path, MenuFixture::path("/menu/changes/ch-bulk/undo"));
        QVERIFY(reloaded(m->server()));
    }

    // The same 21 dishes go through both directions of the stop. Lifting sends at once, and
    // stopping waits for a reason.
    void stopInABranchAsksAReasonLiftAsksNothing() {
        auto m = fixture();
        // Chosen before the page is created. The branch becomes the scope of the stop request and
        // is named in the messages.
        awaitTask(m->c().setPlace(ViewPlace::restaurant(QStringLiteral("r1"))));
        Page page(m->c());
        settle(*m, page);
        page.screen->bulk().pickAll(page.screen->data()->dishes());
        QCOMPARE(page.screen->bulk().selectedDishes().size(), 21);

        // The names run opposite ways: bulkStopOff takes the dishes off the stop and sends "on":
        // true, while bulkStopOn sends "on": false.
        page.choose("bulkStop", "bulkStopOff");
        QTRY_COMPARE(writes(m->server(), "/menu/availability").size(), 1);
        // Looked for after the request has gone out, when a reason dialog would already have been
        // in the way.
        QVERIFY(!page.host.find("reason"));
        const Obj lifted = writes(m->server(), "/menu/availability")[0].json().toObject();
        QCOMPARE(lifted.value("on"), QJsonValue(true));
        QVERIFY(!lifted.contains("reason"));
        QTRY_VERIFY(page.message());
        QCOMPARE(page.message()->text, QStringLiteral("21 блюдо: снято со стопа в филиале «Абая»"));

        // Lets the requests that follow the lift finish, so the second selection is made from
        // settled data.
        QTRY_COMPARE(m->c().api().client()->inFlight(), 0);
        page.screen->bulk().pickAll(page.screen->data()->dishes());
        page.choose("bulkStop", "bulkStopOn");
        QTRY_VERIFY(page.host.find<QLineEdit>("reason"));
        QCOMPARE(dialogTitle(page.host.find("reason")), QStringLiteral("На стоп: 21 блюдо"));
        QCOMPARE(page.host.find<QLabel>("reasonNote")->text(),
                 QStringLiteral("Филиалы: Абая. Вернуть можно «Снять со стопа» или «Отменить» 30 с."));
        // The reason is required here: two letters do not confirm.
        page.host.type("reason", "no");
        QVERIFY(!page.host.enabled("confirmReason"));
        page.host.type("reason", "нет мяса");
        page.press("confirmReason");
        QTRY_COMPARE(writes(m->server(), "/menu/availability").size(), 2);
        // The log was not cleared in between, so the lift is still entry 0 and the stop is entry
        // 1.
        const Obj stopped = writes(m->server(), "/menu/availability")[1].json().toObject();
        QCOMPARE(stopped.value("kind"), QJsonValue("STOP"));
        QCOMPARE(stopped.value("on"), QJsonValue(false));
        QCOMPARE(stopped.value("reason"), QJsonValue("нет мяса"));
        // A branch is named in the scope. For the whole network the scope is an empty object, as
        // in the next test.
        QCOMPARE(stopped.value("scope"), QJsonValue(Obj{{"restaurantId", "r1"}}));
        QCOMPARE(stopped.value("productIds").toArray().size(), 21);
        QTRY_COMPARE(page.messageText(), QStringLiteral("21 блюдо: на стопе в филиале «Абая»"));
    }

    void channelOffForTheNetwork() {
        auto m = fixture();
        awaitTask(m->c().setPlace(ViewPlace::network()));
        Page page(m->c());
        settle(*m, page);
        page.pick({"p-borsch", "p-lagman", "p-sorpa", "p-okroshka", "p-solyanka"});
        page.choose("bulkChannels", "bulkChannel-WEB-false");
        QTRY_VERIFY(page.message());
        // The whole body is compared, so an extra key such as a reason would fail the test as
        // well.
        QCOMPARE(
            writes(m->server(), "/menu/availability")[0].json().toObject(),
            (Obj{{"productIds", QJsonArray{"p-borsch", "p-lagman", "p-sorpa", "p-okroshka", "p-solyanka"}},
                 {"scope", Obj{}},
                 {"kind", "CHANNEL"},
                 {"channels", QJsonArray{"WEB"}},
                 {"on", false}}));
        // The count picks the Russian plural form: "5 блюд" here, "3 блюда" after hiding and "21
        // блюдо" for the stop.
        QCOMPARE(page.message()->text, QStringLiteral("5 блюд: сайт выключен для всей сети"));
    }

    void groupAndMoveBodies_data() {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("path");
        QTest::addColumn<Obj>("body");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("undo");
        // Menu order again. The test picks p-plov first, and the body must still start with
        // p-borsch.
        const QJsonArray ids{"p-borsch", "p-plov"};
        // The stand-in answers the attach with the group, which names no change to undo.
        QTest::newRow("attach") << "bulkAddons"
                                << "bulkAttach-g-sauces"
                                << "/modifier-groups/g-sauces/attach" << Obj{{"productIds", ids}}
                                << "«Соусы» привязана: 2 блюда" << false;
        // Detaching goes through the common bulk path with the group in the body, while attaching
        // has a path of its own that carries the group id.
        QTest::newRow("detach") << "bulkAddons"
                                << "bulkDetach-g-sauces"
                                << "/menu/bulk"
                                << Obj{{"action", "DETACH_GROUP"},
                                       {"productIds", ids},
                                       {"groupId", "g-sauces"}}
                                << "«Соусы» отвязана: 2 блюда" << true;
        QTest::newRow("move") << "bulkCategory"
                              << "bulkMove-cat-drinks"
                              << "/menu/bulk"
                              << Obj{{"action", "MOVE"}, {"productIds", ids}, {"categoryId", "cat-drinks"}}
                              << "2 блюда перенесены в «Напитки»" << true;
    }
    void groupAndMoveBodies() {
        QFETCH(QString, list);
        QFETCH(QString, entry);
        QFETCH(QString, path);
        QFETCH(Obj, body);
        QFETCH(QString, message);
        QFETCH(bool, undo);
        auto m = fixture();
        Page page(m->c());
        settle(*m, page);
        page.pick({"p-plov", "p-borsch"});
        page.choose(list, entry);
        QTRY_VERIFY(page.message());
        const QList<FakeRequest> sent = writes(m->server(), path);
        QCOMPARE(sent.size(), 1);
        // The log search above also accepts the tail of a path, so the full path is compared
        // separately.
        QCOMPARE(sent[0].path, MenuFixture::path(path));
        QCOMPARE(sent[0].json().toObject(), body);
        QCOMPARE(page.message()->text, message);
        // The message's action and the visible undo button must agree: both present, or both
        // absent as for attach.
        QCOMPARE(bool(page.message()->onAction), undo);
        QCOMPARE(page.host.find("menuUndo") != nullptr, undo);
    }

    // After a server error the three dishes stay picked and the button works again, so the user
    // can retry without selecting anew. Nothing is reloaded, as nothing changed.
    void failureKeepsTheSelection() {
        auto m = fixture();
        Page page(m->c());
        settle(*m, page);
        page.pick(kSoups);
        m->server().queue("POST", MenuFixture::path("/menu/bulk"), FakeResponse::error(500, "X", "boom"));
        page.press("bulkReturn");
        QTRY_VERIFY(page.message() && page.message()->key == u"errorText");
        QCOMPARE(page.screen->bulk().picked().size(), 3);
        QVERIFY(!page.screen->bulk().busy());
        QTRY_VERIFY(page.enabled("bulkReturn"));
        QVERIFY(!reloaded(m->server()));
    }

    // The message lives with the window and not with the screen, so its undo button outlasts the
    // page. The undo must still reach the server, but the deleted page may neither reload nor
    // report it.
    void undoAfterLeavingIsStillSent() {
        auto m = fixture();
        Page page(m->c());
        settle(*m, page);
        page.pick(kSoups);
        page.press("bulkReturn");
        QTRY_VERIFY(page.message() && page.message()->key == u"menuDone");
        QCOMPARE(page.message()->text, QStringLiteral("3 блюда вернулись в меню"));
        QTRY_COMPARE(m->c().api().client()->inFlight(), 0);
        delete page.screen.data();
        // Cleared after the deletion, so the single request counted below can come only from the
        // undo press.
        m->server().clearLog();
        page.press("menuUndo");
        QTRY_COMPARE(writes(m->server(), "/undo").size(), 1);
        // Waiting for quiet gives a wrongly started reload time to show up in the log before the
        // requests are counted.
        QTRY_COMPARE(m->c().api().client()->inFlight(), 0);
        QCOMPARE(m->server().requests().size(), 1);
        QVERIFY(!page.message() || page.message()->text != u"Отменено");
    }

    // ---- Approval -------------------------------------------------------------------------

    void approveSelectedDrafts() {
        auto m = fixture(false);
        Page page(m->c());
        settle(*m, page);
        page.pick({"p-tea", "p-shashlyk", "p-beshbarmak"});
        page.press("bulkApprove");
        QTRY_VERIFY(page.host.find<QLineEdit>("reason"));
        // The page is busy from the press until the reason dialog is answered. That keeps a second
        // approval from starting behind the open dialog.
        QVERIFY(page.screen->bulk().busy());
        QVERIFY(!page.enabled("bulkApproveAll"));
        // One versions request per recipe of the picked sizes, in the recipes' order.
        QStringList asked;
        for (const FakeRequest& r : m->server().requests())
            if (r.path.endsWith(u"/versions"))
                asked.append(r.path.section(u'/', -2, -2));
        QCOMPARE(asked, (QStringList{"rc-besh", "rc-shash", "rc-tea"}));
        QCOMPARE(dialogTitle(page.host.find("reason")), QStringLiteral("Утвердить техкарты"));
        QCOMPARE(page.host.find<QLabel>("reasonNote")->text(),
                 QStringLiteral("Одна причина на все. Сначала утвердятся полуфабрикаты, потом блюда"));
        // Reasons are not required by this network: an empty one confirms and is left out.
        page.press("confirmReason");
        QTRY_VERIFY(page.host.find("approveReport"));
        const QList<FakeRequest> sent = writes(m->server(), "/recipe-versions/approve-many");
        QCOMPARE(sent.size(), 1);
        // Three recipes were asked about but two versions are sent, because p-tea has no draft.
        // The empty reason leaves no changeReason key in the body.
        QCOMPARE(sent[0].json().toObject(), (Obj{{"versionIds", QJsonArray{"v-besh-1", "v-shash-2"}}}));
        QVERIFY(!sent[0].header("Idempotency-Key").isEmpty());
        QVERIFY(page.screen->bulk().picked().isEmpty());
        QVERIFY(!page.screen->bulk().busy());
        // Polled, because the reload may start after the report is already shown.
        QTRY_VERIFY(reloaded(m->server()));
        // Select mode toggled: the report goes.
        page.press("menuSelect");
        QTRY_VERIFY(!page.host.find("approveReport"));
    }

    // p-tea alone has no draft, so the action ends with a message before any reason is asked. The
    // selection stays and the busy state is cleared.
    void noDraftsAmongTheSelected() {
        auto m = fixture();
        Page page(m->c());
        settle(*m, page);
        page.pick({"p-tea"});
        page.press("bulkApprove");
        QTRY_VERIFY(page.message());
        QCOMPARE(page.message()->text, QStringLiteral("У выбранных позиций нет черновиков техкарт"));
        QVERIFY(!page.host.find("reason"));
        QVERIFY(!page.screen->bulk().busy());
        QCOMPARE(page.screen->bulk().picked().size(), 1);
        QVERIFY(writes(m->server(), "/approve-many").isEmpty());
    }

    // Both rounds send the same body, so only the key tells them apart. With a repeated
    // Idempotency-Key a server may take the second approval for a retry of the first.
    void everyApprovalIsItsOwnOperation() {
        auto m = fixture();
        Page page(m->c());
        settle(*m, page);
        QByteArrayList keys;
        for (int round = 0; round < 2; ++round) {
            page.press("menuSelect");
            // Nothing is picked here: approving all drafts needs select mode but no selection.
            QTRY_VERIFY(page.enabled("bulkApproveAll"));
            page.press("bulkApproveAll");
            QTRY_VERIFY(page.host.find<QLineEdit>("reason"));
            page.host.type("reason", "Сезонное меню");
            page.press("confirmReason");
            QTRY_VERIFY(page.host.find("approveReport"));
            QTRY_COMPARE(m->c().api().client()->inFlight(), 0);
            const QList<FakeRequest> sent = writes(m->server(), "/recipe-versions/approve-many");
            // The log is kept across the rounds, so it holds one request after the first and two
            // after the second.
            QCOMPARE(sent.size(), round + 1);
            QCOMPARE(sent.last().json().toObject(),
                     (Obj{{"allDrafts", true}, {"changeReason", "Сезонное меню"}}));
            keys.append(sent.last().header("Idempotency-Key"));
            // The next round must not find this round's dialog while it closes.
            QTRY_VERIFY(!page.host.find("reason"));
            // Leaves select mode, which removes the report. Otherwise the next round would find
            // the old report at once, and its first press would switch select mode off instead of
            // on.
            page.press("menuSelect");
        }
        QVERIFY(keys[0] != keys[1]);
    }

    void dismissedApprovalSendsNothing() {
        auto m = fixture();
        Page page(m->c());
        settle(*m, page);
        page.press("menuSelect");
        QTRY_VERIFY(page.enabled("bulkApproveAll"));
        page.press("bulkApproveAll");
        QTRY_VERIFY(page.host.find<QLineEdit>("reason"));
        // Dismissed: nothing sent, busy again cleared.
        page.press("reasonBack");
        // Opening the dialog made the page busy, so going back has to clear that too, or the band
        // would stay locked.
        QTRY_VERIFY(!page.screen->bulk().busy());
        QVERIFY(writes(m->server(), "/approve-many").isEmpty());
        QVERIFY(!page.host.find("approveReport"));
    }

    // ---- Lifetimes ------------------------------------------------------------------------

    void leftMidBulk_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("slowPath");
        QTest::newRow("bulk run") << "bulkReturn"
                                  << "/menu/bulk";
        QTest::newRow("drafts") << "bulkApprove"
                                << "/recipes/rc-borsch-300/versions";
    }
    void leftMidBulk() {
        QFETCH(QString, button);
        QFETCH(QString, slowPath);
        auto m = fixture();
        Page page(m->c());
        settle(*m, page);
        page.pick(kSoups);
        // The method follows from the path: "/recipes/rc-borsch-300/versions" is read with GET and
        // "/menu/bulk" is sent with POST. The same empty list serves as the answer to both.
        FakeHold answer = m->held(slowPath.endsWith(u"versions") ? "GET" : "POST", slowPath, Obj{{"items", QJsonArray{}}});
        page.press(button);
        // The page may be deleted only after the request has arrived. Deleted sooner, it would not
        // be waiting for an answer, and the case would not be tested.
        QVERIFY(answer.waitForRequest());
        delete page.screen.data();
        answer.release(); // to a page that is gone
        QVERIFY(m->answered());
        // A reload here would mean that code of the deleted page went on after the answer came.
        QVERIFY(!reloaded(m->server()));
    }

    // ---- Pictures -------------------------------------------------------------------------

    void gallery_data() { Gallery::rows(); }
    void gallery() {
        QFETCH(bool, dark);
        Gallery gallery(dark, QColor("#1F6FEB"));
        // One wide and one narrow picture, each with a fresh fixture and page, so nothing carries
        // over from the first shot to the second.
        for (const auto& [width, name] :
             {std::pair{1280, "menu_bulk_band"}, std::pair{560, "menu_bulk_band_narrow"}}) {
            auto m = fixture();
            Page page(m->c(), width, 720);
            settle(*m, page);
            page.pick(kSoups);
            QTRY_VERIFY(page.host.find("bulkBand"));
            QTest::qWait(50); // gallery: lets layouts and pictures settle before the shot; nothing is asserted on it
            QVERIFY(gallery.shoot(&page.host.window, QString::fromLatin1(name)));
        }
    }
};

// The class with Q_OBJECT is defined in this .cpp, so the generated .moc has to be included after
// it.
TABRO_TEST(MenuBulkTest)
#include "menu_bulk_test.moc"
