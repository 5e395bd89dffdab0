// The mapping tab through the fake server: the queue cards and their wording, the chooser and
// the table of one connection, what the rights leave, the pairing dialog's options and what it
// sends, a new choice clearing the table, the newest choice winning, and a tab closed mid-way.
#include "integrations_fixture.h"
#include "kit_test_theme.h"
#include "screen_harness.h"
#include "test_main.h"
#include "ui/integrations/card_list.h"
#include "ui/integrations/integration_words.h"
#include "ui/integrations/mapping_tab.h"
#include "widgets/controls.h"
#include "widgets/overlay.h"
#include "widgets/table.h"

#include <QLabel>
#include <QPointer>
#include <QScopeGuard>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

using Obj = QJsonObject;
using Arr = QJsonArray;

// Drives MappingTab through scripted answers and checks what it shows and what it sends. The
// helpers here build the JSON; Tab registers it on the fake server before open() creates the
// screen, so a test can replace an answer between the two. Reads go through the painted queue, the
// table and the dialog, and writes are compared with the body the server recorded. Tests that hold
// an answer open without waiting, then release it to fix the order of events.
Obj position(const QString& id, const Obj& more = {}) {
    // The sku and name are derived from the id: "m1" gives "SKU-m1" and "Позиция m1". The defaults
    // describe a dish not yet paired, with its targets as JSON null.
    Obj json{{"id", id},
             {"externalSku", QString(u"SKU-"_s + id)},
             {"externalName", QString(u"Позиция "_s + id)},
             {"kind", "PRODUCT"},
             {"productVariantId", QJsonValue()},
             {"productVariantName", QJsonValue()},
             {"modifierId", QJsonValue()},
             {"modifierName", QJsonValue()},
             {"status", "UNMAPPED"},
             {"seenCount", 3},
             {"integrationCode", "WOLT"},
             {"waitingOrders", 2},
             {"lastSeenAt", "2026-03-05T08:20:00Z"}};
    // insert() replaces a key that is already there, so a test names only what differs:
    // position("e2", {kind: MODIFIER}) keeps the other defaults. Passing QJsonValue() turns a
    // field into null.
    for (auto it = more.begin(); it != more.end(); ++it)
        json.insert(it.key(), it.value());
    return json;
}

// Wraps a list in the "items" object that the list answers carry.
Obj items(const Arr& list) {
    return Obj{{"items", list}};
}

// The order matters: wolt comes first, and the tests expect the tab to choose it by itself and
// Glovo to stand at index 1 of the chooser. The ids also form the paths of the mappings requests.
const Obj kConnections = items(Arr{Obj{{"id", "wolt"}, {"version", 1}, {"code", "WOLT"}, {"provider", "wolt"}, {"name", "Wolt Алматы"}},
                                   Obj{{"id", "glovo"}, {"version", 1}, {"code", "GLOVO"}, {"provider", "glovo"}, {"name", "Glovo"}}});

// Laid out flat, the sizes are v30, v40, vx and b5 at indexes 0 to 3. The three pizza sizes share
// one name and differ in the label: already in the name, different from it, and missing. The soups
// stand last so that a test can drop b5 by removing the last category.
const Obj kMenu{{"categories",
                 Arr{Obj{{"name", "Пицца"},
                         {"products", Arr{Obj{{"name", "Маргарита"},
                                              {"variants", Arr{Obj{{"id", "v30"}, {"name", "Маргарита 30 см"}, {"sizeLabel", "30 см"}},
                                                               Obj{{"id", "v40"}, {"name", "Маргарита 30 см"}, {"sizeLabel", "40 см"}},
                                                               Obj{{"id", "vx"}, {"name", "Маргарита 30 см"}}}}}}}},
                     Obj{{"name", "Супы"},
                         {"products", Arr{Obj{{"name", "Борщ"}, {"variants", Arr{Obj{{"id", "b5"}, {"name", "Борщ"}, {"sizeLabel", "500 мл"}}}}}}}}}}};

// The mapping tab in a window with a complete set of answers: two queue positions, two
// connections, four wolt rows, one glovo row, the menu and the modifiers. Only e1 and m1 have a
// scripted PUT; a test that saves another position adds its own.
struct Tab : TabWindow<MappingTab> {
    explicit Tab(const QStringList& rights = kAllIntegrationRights) : TabWindow(rights) {
        f->server.on("GET", kBase + "/integration-exceptions",
                     FakeResponse::json(items(Arr{position("e1"), position("e2", Obj{{"kind", "MODIFIER"}})})));
        f->server.on("GET", kBase + "/integrations", FakeResponse::json(kConnections));
        // Each row stands for one case of the table: m1 a paired dish, m2 an ignored one without a
        // name, m3 a paired add-on, m4 an unpaired dish whose count is null. Tests address them by
        // row, so edit(0) opens m1 and edit(3) opens m4.
        f->server.on("GET", kBase + "/integrations/wolt/mappings",
                     FakeResponse::json(items(Arr{position("m1", Obj{{"status", "MAPPED"}, {"productVariantId", "b5"},
                                                                     {"productVariantName", "Борщ 500 мл"}, {"seenCount", 128}}),
                                                  position("m2", Obj{{"status", "IGNORED"}, {"externalName", QJsonValue()}}),
                                                  position("m3", Obj{{"kind", "MODIFIER"}, {"modifierId", "c1"},
                                                                     {"modifierName", "Сырный соус"}, {"status", "MAPPED"}}),
                                                  position("m4", Obj{{"status", "UNMAPPED"}, {"seenCount", QJsonValue()}})})));
        f->server.on("GET", kBase + "/integrations/glovo/mappings", FakeResponse::json(items(Arr{position("g1")})));
        f->server.on("GET", kBase + "/menu", FakeResponse::json(kMenu));
        f->server.on("GET", kBase + "/modifiers",
                     FakeResponse::json(items(Arr{Obj{{"id", "c1"}, {"name", "Сырный соус"}, {"code", "SYR"}},
                                                  Obj{{"id", "c2"}, {"name", "Чесночный"}, {"code", "GAR"}}})));
        f->server.on("PUT", kBase + "/integration-mappings/e1", FakeResponse::json(Obj{}));
        f->server.on("PUT", kBase + "/integration-mappings/m1", FakeResponse::json(Obj{}));
    }
    TabroTable* table() const { return h.find<TabroTable>(u"mappingTable"_s); }
    IntegrationCardList* queue() const { return h.find<IntegrationCardList>(u"exceptionsList"_s); }
    QString cardText(const QString& id, const QString& key) const {
        // A card is keyed "exception-" plus the position's id, and its lines have keys of their
        // own, such as exceptionTitle.
        return queue()->lineText(u"exception-"_s + id, key);
    }
    void pressQueue(const QString& key) const { QVERIFY2(pressCardPart(queue(), key), qPrintable(key)); }
    // Null while no dialog is in the window. A dismissed dialog can still be found for a moment,
    // so tests wait for null before opening the next.
    MapDialog* dialog() const { return window->findChild<MapDialog*>(); }
    // Opens the dialog from the row of the table and waits for its options.
    MapDialog* edit(int row) const {
        // Cell 6 is the action column. It has no parts when the user may not pair, and the method
        // then gives null instead of pressing.
        const std::vector<TabroCellPart>& parts = table()->row(row).styles.at(6).parts;
        if (parts.empty() || !parts.front().onPress)
            return nullptr;
        parts.front().onPress();
        // The options arrive after the dialog, so its presence alone is not enough. A failed load
        // also sets them, to an empty list, so this wait ends in that case as well.
        if (!tabroWaitFor([this] { return dialog() && dialog()->options(); }))
            return nullptr;
        return dialog();
    }
    // Counts the reads made so far; tests take it before an action and compare after it to see a
    // reload.
    int gets(const QString& path) const { return f->server.count("GET", kBase + path); }
};

// setCurrentIndex() alone does not emit activated(), which Qt keeps for a choice made by the user,
// so the signal is sent by hand.
void choose(TabroSelect* select, int index) {
    select->combo()->setCurrentIndex(index);
    Q_EMIT select->combo()->activated(index);
}

} // namespace

class MappingTabTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this before every test and every data row. The known integrations and the
    // strings are global, so each run starts with an empty list and Russian.
    void init() {
        knownIntegrations().clear();
        setAppStrings(stringsFor(u"ru"_s));
    }

    // Covers the Russian plural after a number: 3 and 22 take "раза", 1 and 21 take "раз", and so
    // do 11 and 12, although 12 ends in 2. A rule that looked only at the last digit would fail on
    // 12.
    void theQueueCardsCountTheirTimes_data() {
        QTest::addColumn<int>("seen");
        QTest::addColumn<QString>("word");
        for (const auto& [seen, word] : std::vector<std::pair<int, QString>>{
                 {1, u"раз"_s}, {3, u"раза"_s}, {5, u"раз"_s}, {11, u"раз"_s}, {12, u"раз"_s}, {21, u"раз"_s}, {22, u"раза"_s}})
            QTest::addRow("%d", seen) << seen << word;
    }
    void theQueueCardsCountTheirTimes() {
        QFETCH(int, seen);
        QFETCH(QString, word);
        const KitScope kit({.reducedMotion = true});
        Tab t;
        // Replaces the queue set by Tab before open() makes the tab ask for it. The null name
        // brings out the title's fallback wording, with the sku after it.
        t.f->server.on("GET", kBase + "/integration-exceptions",
                       FakeResponse::json(items(Arr{position("e1", Obj{{"seenCount", seen}, {"externalName", QJsonValue()}})})));
        t.open();
        QCOMPARE(t.cardText(u"e1"_s, u"exceptionTitle"_s), u"Без названия · код SKU-e1"_s);
        // The time comes from lastSeenAt, 08:20 UTC, read in the branch's zone six hours ahead:
        // 14:20. The two waiting orders are the default of position().
        QCOMPARE(t.cardText(u"e1"_s, u"exceptionLine"_s),
                 u"Wolt · блюдо · встречалась %1 %2 · ждут заказов: 2 · последний раз 05.03.2026 14:20"_s.arg(seen).arg(word));
    }

    // Checks the wording of both halves after the first load, from the default choice of
    // connection to each cell of the four rows.
    void theQueueAndTheTable() {
        const KitScope kit({.reducedMotion = true});
        Tab t;
        t.open();
        QVERIFY(t.queue()->part(u"mapException-e1"_s));
        QVERIFY(t.cardText(u"e2"_s, u"exceptionLine"_s).startsWith(u"Wolt · добавка ·"_s));
        // The first connection is chosen; the chooser offers every one by name.
        QCOMPARE(t.tab->chosen(), std::optional<QString>(u"wolt"_s));
        auto* chooser = t.h.find<TabroSelect>(u"mappingIntegration"_s);
        QVERIFY(chooser->isVisible());
        QCOMPARE(chooser->combo()->count(), 2);
        QCOMPARE(chooser->combo()->itemText(1), u"Glovo"_s);
        QCOMPARE(t.table()->rowCount(), 4);
        // The last cell has no text, since its action is a painted part. A null name and a missing
        // target each get their own words, m4's null count reads as 0, and m2 and m3 show the
        // default count of 3.
        const QList<QStringList> cells{
            {u"SKU-m1"_s, u"Позиция m1"_s, u"Блюдо"_s, u"Борщ 500 мл"_s, u"Связана с меню"_s, u"128"_s, QString()},
            {u"SKU-m2"_s, u"без названия"_s, u"Блюдо"_s, u"не выбрано"_s, u"Не продаём"_s, u"3"_s, QString()},
            {u"SKU-m3"_s, u"Позиция m3"_s, u"Добавка"_s, u"Сырный соус"_s, u"Связана с меню"_s, u"3"_s, QString()},
            {u"SKU-m4"_s, u"Позиция m4"_s, u"Блюдо"_s, u"не выбрано"_s, u"Не связана"_s, u"0"_s, QString()}};
        for (int i = 0; i < 4; ++i)
            QCOMPARE(t.table()->row(i).cells, cells[i]);
        QVERIFY(t.table()->part(u"map-m1"_s));
    }

    // The queue's cards and the table are painted from words taken when they were set: a change
    // of language words them again in place, the chooser the user reached keeps the focus.
    void aSwitchRewordsTheQueueAndTheTable() {
        const KitScope kit({.reducedMotion = true});
        Tab t;
        t.open();
        auto* chooser = t.h.find<TabroSelect>(u"mappingIntegration"_s);
        chooser->combo()->setFocus();
        // Kept from before the switch, to prove that the card's words did change.
        const QString line = t.cardText(u"e2"_s, u"exceptionLine"_s);
        // Runs when the test is left, also after a failed check, so Russian comes back in any
        // case. It is declared after t and therefore runs while the fixture still exists.
        const auto back = qScopeGuard([&t] { chooseLanguage(*t.f, u"ru"_s); });

        QCOMPARE(goneOver(t.tab, [&t] { chooseLanguage(*t.f, u"kk"_s); }), QStringList());
        QCOMPARE(t.window->focusWidget(), chooser->combo());
        const SitesTexts& kk = stringsFor(u"kk"_s).sites();
        QVERIFY(t.cardText(u"e2"_s, u"exceptionLine"_s) != line);
        QVERIFY(t.cardText(u"e2"_s, u"exceptionLine"_s).startsWith(u"Wolt · "_s));
        // Row 1 is m2, nameless and ignored, so both cells hold words of the language and not data
        // from the server. They are compared with the Kazakh strings themselves.
        QCOMPARE(t.table()->row(1).cells.value(1), kk.noName());
        QCOMPARE(t.table()->row(1).cells.value(4), kk.mappingStatus(u"IGNORED"_s));
    }

    // With the view right alone the same data is listed, but neither the queue card nor the table
    // row has a part to press.
    void aViewerOnlyReads() {
        const KitScope kit({.reducedMotion = true});
        Tab t({"integration.view"});
        t.open();
        QCOMPARE(t.queue()->indexOf(u"exception-e1"_s), 0);
        QVERIFY(!t.queue()->part(u"mapException-e1"_s));
        QVERIFY(t.table()->row(0).styles.at(6).parts.empty());
    }

    // Without connections: no chooser, no mappings asked; before its answer the queue shows progress.
    void noConnectionsAndAnEmptyQueue() {
        const KitScope kit({.reducedMotion = true});
        Tab t;
        FakeHold hold;
        // The held answer keeps the queue in its loading state for as long as the test needs to
        // look at it.
        t.f->server.on("GET", kBase + "/integration-exceptions", FakeResponse::json(items({})).held(hold));
        t.f->server.on("GET", kBase + "/integrations", FakeResponse::json(items({})));
        // Opened without settling: waiting for all answers here would wait on the one the test
        // itself holds.
        t.open(false);
        QVERIFY(hold.waitForRequest());
        // Progress and the empty note exclude each other: until the answer comes an empty queue
        // must not be claimed, and after it the progress is gone.
        QVERIFY(t.h.shows(u"exceptionsProgress"_s));
        QVERIFY(!t.h.shows(u"noExceptions"_s));
        hold.release();
        QVERIFY(allAnswered(*t.f->controller->api().client()));
        QVERIFY(t.h.shows(u"noExceptions"_s));
        QVERIFY(!t.h.shows(u"exceptionsProgress"_s));
        QVERIFY(!t.h.shows(u"mappingIntegration"_s));
        QVERIFY(!t.h.shows(u"mappingTable"_s) && !t.h.shows(u"noMappings"_s));
        QVERIFY(!t.tab->chosen());
        // With no connection chosen there is no id to ask for, so not one request may have a
        // mappings path.
        for (const FakeRequest& r : t.f->server.requests())
            QVERIFY2(!r.path.endsWith(u"/mappings"_s), qPrintable(r.path));
    }

    // The size label is added only when the name does not carry it yet: "Маргарита 30 см" with "30
    // см" stays as it is, with "40 см" gets it appended, and without a label nothing is added.
    void theMenuSizeLabels() {
        const auto label = [](const QString& name, std::optional<QString> size) {
            return MapDialog::sizeOption(
                {.id = u"v"_s, .category = u"Пицца"_s, .name = name, .sizeLabel = size});
        };
        QCOMPARE(label(u"Маргарита 30 см"_s, u"30 см"_s), u"Пицца · Маргарита 30 см"_s);
        QCOMPARE(label(u"Маргарита 30 см"_s, u"40 см"_s), u"Пицца · Маргарита 30 см 40 см"_s);
        QCOMPARE(label(u"Маргарита 30 см"_s, std::nullopt), u"Пицца · Маргарита 30 см"_s);
    }

    // A size no longer in the menu: nothing selected, yet "Сопоставить" sends it again.
    void aPairingMissingFromTheMenuIsSentAgain() {
        const KitScope kit({.reducedMotion = true});
        Tab t;
        t.open();
        MapDialog* d = t.edit(0);
        QVERIFY(d);
        QCOMPARE(d->options()->size(), 4);
        QCOMPARE(d->options()->at(1).second, u"Пицца · Маргарита 30 см 40 см"_s);
        QCOMPARE(d->options()->at(3), (std::pair{u"b5"_s, u"Супы · Борщ 500 мл"_s}));
        // b5 is listed: shown selected; a menu without it shows none.
        QCOMPARE(t.h.find<TabroSelect>(u"mapTarget"_s)->combo()->currentIndex(), 3);
        // Closing the dialog without a choice must leave the pairing alone, hence no PUT below.
        TabroOverlay::of(t.window.get())->top()->dismiss();
        QVERIFY(allAnswered(*t.f->controller->api().client()));
        QCOMPARE(t.f->server.count("PUT", kBase + "/integration-mappings/m1"), 0);

        Obj menu = kMenu;
        Arr categories = menu.value("categories").toArray();
        // Takes out the soups and b5 with them, leaving the three pizza sizes.
        categories.removeLast();
        menu.insert("categories", categories);
        t.f->server.on("GET", kBase + "/menu", FakeResponse::json(menu));
        // Until the first dialog is gone, edit() could find it and return its old options in place
        // of the new ones.
        QTRY_VERIFY(!t.dialog());
        d = t.edit(0);
        QVERIFY(d);
        QCOMPARE(d->options()->size(), 3);
        // The choice comes from the mapping and not from the list: it stays b5 while the select,
        // having no such entry, stands at -1. Saving therefore remains possible.
        QCOMPARE(d->choice(), std::optional<QString>(u"b5"_s));
        QCOMPARE(t.h.find<TabroSelect>(u"mapTarget"_s)->combo()->currentIndex(), -1);
        QVERIFY(t.h.enabled(u"mapSave"_s) && t.h.enabled(u"mapIgnore"_s));
        // Taken before the press, so that exactly one reload of the queue can be seen after the
        // save.
        const int loads = t.gets(u"/integration-exceptions"_s);
        t.h.press(u"mapSave"_s);
        QVERIFY(allAnswered(*t.f->controller->api().client()));
        const QList<FakeRequest> sent = t.f->server.requests("PUT", kBase + "/integration-mappings/m1");
        QCOMPARE(sent.size(), 1);
        // The whole body is compared, so a further key beside productVariantId would fail as well.
        QCOMPARE(sent[0].json(), QJsonValue(Obj{{"productVariantId", "b5"}}));
        QTRY_COMPARE(t.message(), u"Сопоставлено. Заказы, которые ждали этот товар: «Импортировать снова» во вкладке «Заказы»"_s);
        QTRY_COMPARE(t.gets(u"/integration-exceptions"_s), loads + 1);
    }

    // An add-on lists "name (code)"; a choice is sent as the one modifier key; "Не продаём" only ignore.
    void anAddOnAndNotSold() {
        const KitScope kit({.reducedMotion = true});
        Tab t;
        t.open();
        t.pressQueue(u"mapException-e2"_s);
        QTRY_VERIFY(t.dialog() && t.dialog()->options());
        QVERIFY(!t.dialog()->product());
        QCOMPARE(t.dialog()->options()->at(0).second, u"Сырный соус (SYR)"_s);
        QVERIFY(!t.h.enabled(u"mapSave"_s));
        // For an add-on the dialog must offer modifiers only, so the menu is not asked for at all.
        QCOMPARE(t.f->server.count("GET", kBase + "/menu"), 0);
        // Index 1 is c2, the id expected in the body below. Before this choice nothing is paired
        // and saving is disabled.
        choose(t.h.find<TabroSelect>(u"mapTarget"_s), 1);
        QVERIFY(t.h.enabled(u"mapSave"_s));
        t.f->server.on("PUT", kBase + "/integration-mappings/e2", FakeResponse::json(Obj{}));
        t.h.press(u"mapSave"_s);
        QVERIFY(allAnswered(*t.f->controller->api().client()));
        QCOMPARE(t.f->server.requests("PUT", kBase + "/integration-mappings/e2").value(0).json(),
                 QJsonValue(Obj{{"modifierId", "c2"}}));

        QTRY_VERIFY(!t.dialog());
        t.pressQueue(u"mapException-e1"_s);
        QTRY_VERIFY(t.dialog() && t.dialog()->options());
        // Saving needs a choice, but ignoring does not: mapIgnore is pressed with nothing
        // selected.
        QVERIFY(!t.h.enabled(u"mapSave"_s));
        t.h.press(u"mapIgnore"_s);
        QVERIFY(allAnswered(*t.f->controller->api().client()));
        const QList<FakeRequest> sent = t.f->server.requests("PUT", kBase + "/integration-mappings/e1");
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent[0].json(), QJsonValue(Obj{{"ignore", true}}));
        QTRY_COMPARE(t.message(), u"Позиция помечена «не продаём»: заказы с ней ждут решения, откажите им во вкладке «Заказы»"_s);
    }

    // A failed options load leaves an empty list; cancel sends nothing.
    void aFailedOptionsLoad() {
        const KitScope kit({.reducedMotion = true});
        Tab t;
        // The menu is read when a dialog opens, so this failure leaves the tab's own load
        // untouched.
        t.f->server.on("GET", kBase + "/menu", FakeResponse::error(500, u"boom"_s));
        t.open();
        MapDialog* d = t.edit(3);
        QVERIFY(d);
        QVERIFY(d->options()->isEmpty());
        // Row 3 is unpaired, so there is no earlier choice to send again, unlike m1, whose pairing
        // keeps saving enabled without a match in the list.
        QVERIFY(!t.h.enabled(u"mapSave"_s));
        t.h.press(u"mapCancel"_s);
        QVERIFY(allAnswered(*t.f->controller->api().client()));
        QTRY_VERIFY(!t.dialog());
        for (const FakeRequest& r : t.f->server.requests())
            QVERIFY(r.method != "PUT");
    }

    // A new choice clears the table at once and loads all again; the older choice's answer is dropped.
    void aNewChoiceWins() {
        const KitScope kit({.reducedMotion = true});
        Tab t;
        FakeHold first;
        // Holds wolt's mappings, so that the second choice is made while the first is still on its
        // way.
        t.f->server.queue("GET", kBase + "/integrations/wolt/mappings", FakeResponse::json(items(Arr{position("m1")})).held(first));
        t.open(false);
        QVERIFY(first.waitForRequest());
        const int queueLoads = t.gets(u"/integration-exceptions"_s);
        // Picks Glovo. The checks right after it run without waiting: the old rows must be gone at
        // once and not only when the new answer arrives.
        choose(t.h.find<TabroSelect>(u"mappingIntegration"_s), 1);
        QVERIFY(!t.tab->mappings());
        QVERIFY(!t.h.shows(u"mappingTable"_s));
        // Glovo's answer arrives while wolt's is still held; only then is the older one released.
        // Were the late answer taken, the table would show m1 instead of g1.
        QTRY_VERIFY(t.tab->mappings());
        first.release();
        QVERIFY(allAnswered(*t.f->controller->api().client()));
        QCOMPARE(t.tab->chosen(), std::optional<QString>(u"glovo"_s));
        QCOMPARE(t.tab->mappings()->size(), 1);
        QCOMPARE(t.tab->mappings()->first().id, u"g1"_s);
        // The new choice reloads the queue too, and just once.
        QCOMPARE(t.gets(u"/integration-exceptions"_s), queueLoads + 1);
        // The choice stays over a reload.
        t.tab->_load();
        QVERIFY(allAnswered(*t.f->controller->api().client()));
        QCOMPARE(t.tab->chosen(), std::optional<QString>(u"glovo"_s));
    }

    // Destroys the window while a request is under way, first during the load and then during a
    // save. The answer is released afterwards and awaited, so whatever runs on it runs inside the
    // test, with the tab already gone.
    void closedMidLoadAndMidPairing() {
        const KitScope kit({.reducedMotion = true});
        {
            Tab t;
            FakeHold hold;
            t.f->server.on("GET", kBase + "/integrations", FakeResponse::json(kConnections).held(hold));
            t.open(false);
            QVERIFY(hold.waitForRequest());
            // Deletes the tab with its window but keeps the fixture, so the client can still
            // receive the held answer. From here on h and dialog() have no window to look in.
            t.window.reset();
            hold.release();
            QVERIFY(allAnswered(*t.f->controller->api().client()));
            QVERIFY(!t.tab);
        }
        {
            Tab t;
            FakeHold hold;
            t.f->server.on("PUT", kBase + "/integration-mappings/e1", FakeResponse::json(Obj{}).held(hold));
            t.open();
            t.pressQueue(u"mapException-e1"_s);
            QTRY_VERIFY(t.dialog() && t.dialog()->options());
            t.h.press(u"mapIgnore"_s);
            QVERIFY(hold.waitForRequest());
            // Here the open dialog goes together with the tab, between the sending of the ignore
            // and its answer.
            t.window.reset();
            hold.release();
            QVERIFY(allAnswered(*t.f->controller->api().client()));
            QVERIFY(!t.tab);
        }
    }
};

TABRO_TEST(MappingTabTest)
#include "mapping_tab_test.moc"
