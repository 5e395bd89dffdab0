// The items tab over the stand-in server's sample warehouse: the stock marks, what the filters
// and switches show, scans on a clock of the test's own, the first pick and the card keys.
#include "app_language.h"
#include "kit_test_theme.h"
#include "menu_fixture.h"
#include "shown_texts.h"
#include "test_main.h"

#include "async/spawn.h"
#include "ui/common/leave_guard.h"
#include "ui/common/page.h"
#include "ui/stock/item_card.h"
#include "ui/stock/items_tab.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/master_detail.h"

#include <QComboBox>
#include <QJsonArray>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

namespace {

QStringList stockRights() {
    return menuRights() + QStringList{"stock.view", "inventory.post"};
}

struct TestClock {
    std::shared_ptr<qint64> ms = std::make_shared<qint64>(0);
    ScanWatch::Clock clock() const {
        // The lambda copies the shared pointer, not the number, so a clock handed to the tab at
        // construction sees later changes to ms and keeps the counter alive for as long as the
        // clock exists.
        return [ms = ms] { return QDateTime::fromMSecsSinceEpoch(1'700'000'000'000 + *ms, Qt::UTC); };
    }
};

const Warehouse kWarehouse = Warehouse::fromJson({{"id", "wh-abay-main"}, {"name", "Основной склад"}});

// One window with the tab inside, driven through widget names. The window owns the ItemsTab, so
// tab is a QPointer that turns null with it. The load starts by itself once the tab is built, so
// rights and server answers have to be set before a Tab is made, and tests wait on loaded() or
// cardKey() before reading rows.
struct Tab {
    QWidget window;
    QPointer<ItemsTab> tab;
    TestClock time;
    Tab(BusinessController& c, int width, std::optional<QString> folderId = std::nullopt) {
        window.resize(width, 760);
        // The tests' 1280 makes a wide page, 600 and 420 do not. The scope is made ahead of the
        // ItemsTab, so it is in place when the tab's constructor runs.
        new PageScope(&window, PageScopeData{.title = QStringLiteral("Склад"), .wide = width >= 1000});
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        tab =
            new ItemsTab(c, {.warehouse = kWarehouse, .folderId = folderId, .clock = time.clock()}, &window);
        layout->addWidget(tab);
        window.show();
    }
    template <typename T = QWidget> T* find(const QString& name) const { return window.findChild<T*>(name); }
    // isVisibleTo asks only whether the widget or a parent below the window is hidden. A missing
    // widget counts as not shown, so !shows() holds both for a hidden one and for one never built.
    bool shows(const QString& name) const {
        QWidget* w = find(name);
        return w && w->isVisibleTo(&window);
    }
    void click(const QString& name) const {
        QWidget* w = find(name);
        // A failed QVERIFY2 returns from click() alone: the failure is recorded and the calling
        // test runs on to its next line.
        QVERIFY2(w, qPrintable(name));
        if (auto* button = qobject_cast<TabroButton*>(w))
            QTest::mouseClick(button->face(), Qt::LeftButton);
        else
            QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(4, w->height() / 2));
    }
    QLineEdit* search() const { return find<QLineEdit>("itemsSearch"); }
    // Typed with the clock standing still (a scanner) or a second per key (a person).
    void type(const QString& text, bool scanner) const {
        // The clock moves before the key, so by hand 13 digits arrive 1000 ms apart, while a
        // scanned code has all its keys at the same millisecond.
        for (const QChar ch : text) {
            if (!scanner)
                *time.ms += 1000;
            // The cast to char keeps one byte, so text has to be ASCII, as the digit codes are.
            QTest::keyClick(search(), char(ch.unicode()));
        }
    }
    void enter() const { QTest::keyClick(search(), Qt::Key_Return); }
    ItemRows* list() const { return find<ItemRows>("itemsRows"); }
    // The ids of the listed rows, top to bottom.
    QStringList rows() const {
        QStringList ids;
        if (list()->isVisibleTo(&window)) {
            for (const ItemRows::Row& row : list()->rows())
                ids << row.id;
        }
        return ids;
    }
    // The chip of a listed item; empty without one.
    QString mark(const QString& id) const {
        const ItemRows::Row* row = list()->row(id);
        // The bracketed text keeps an absent row apart from a row with no chip: comparing with
        // QString() fails for an item that is not listed.
        return row ? row->mark : QStringLiteral("(not listed)");
    }
    QString cardKey() const { return tab->card() ? tab->card()->objectName() : QString(); }
    void chooseKind(const QString& shown) const {
        QComboBox* combo = find<TabroSelect>("itemsKind")->combo();
        const int index = combo->findText(shown);
        QVERIFY2(index >= 0, qPrintable(shown));
        // setCurrentIndex does not emit activated, which QComboBox sends only for a user's choice,
        // so the signal is emitted by hand to play the user's pick.
        combo->setCurrentIndex(index);
        Q_EMIT combo->activated(index);
    }
};

InventoryItem item(const QString& id, bool active = true, const QString& type = QStringLiteral("RAW")) {
    return InventoryItem::fromJson(
        {{"id", id}, {"name", id}, {"type", type}, {"baseUnit", "g"}, {"active", active}});
}

} // namespace

// Qt Test feeds marks, visibility and gallery from the _data slot of the same name. The first
// tests call itemMark and shownItems on hand-made ItemsData with no server; the others build a
// MenuFixture, then a Tab on it, and go through the widgets. The Tab is declared after the
// fixture, so it is destroyed before the fixture that supplied its controller.
class ItemsTabTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The rows fix which state wins when several apply: out of use beats a running count, and a
    // count beats the amount. Inactive and counted gives unused; counted with 0 on hand gives
    // counting, not out.
    void marks_data() {
        QTest::addColumn<QJsonValue>("onHand"); // undefined: no balance row
        QTest::addColumn<QString>("minQty");    // empty: no minimum
        QTest::addColumn<bool>("active");
        QTest::addColumn<bool>("hidden");
        QTest::addColumn<int>("mark");
        QTest::newRow("no balance row")
            << QJsonValue(QJsonValue::Undefined) << "" << true << false << int(ItemMark::out);
        QTest::newRow("a row without a value")
            << QJsonValue(QJsonValue::Null) << "" << true << false << int(ItemMark::out);
        QTest::newRow("0.000") << QJsonValue("0.000") << "" << true << false << int(ItemMark::out);
        QTest::newRow("-1") << QJsonValue("-1") << "" << true << false << int(ItemMark::out);
        // Amounts are compared as numbers, not text: 1000 against 1000.000 is equal, and equal is
        // still enough. One thousandth less, 999.999 against 1000, is low.
        QTest::newRow("equal to the minimum")
            << QJsonValue("1000") << "1000.000" << true << false << int(ItemMark::fine);
        QTest::newRow("0.001 below the minimum")
            << QJsonValue("999.999") << "1000" << true << false << int(ItemMark::low);
        QTest::newRow("a number from the server")
            << QJsonValue(12.5) << "13" << true << false << int(ItemMark::low);
        QTest::newRow("no minimum") << QJsonValue("0.001") << "" << true << false << int(ItemMark::fine);
        QTest::newRow("hidden above its minimum")
            << QJsonValue("5000") << "10" << true << true << int(ItemMark::counting);
        QTest::newRow("hidden and empty") << QJsonValue("0") << "" << true << true << int(ItemMark::counting);
        QTest::newRow("inactive and hidden")
            << QJsonValue("5") << "" << false << true << int(ItemMark::unused);
    }
    void marks() {
        QFETCH(QJsonValue, onHand);
        QFETCH(QString, minQty);
        QFETCH(bool, active);
        QFETCH(bool, hidden);
        QFETCH(int, mark);
        ItemsData data;
        data.items = {item("x", active)};
        if (!onHand.isUndefined())
            data.balances.insert("x",
                                 StockBalance::fromJson(QJsonObject{{"itemId", "x"}, {"onHand", onHand}}));
        if (!minQty.isEmpty())
            data.minQty.insert("x", minQty);
        if (hidden)
            data.counting.insert("x");
        QCOMPARE(int(itemMark(data, data.items.first())), mark);
    }

    // Of the kinds tried here, UNUSED alone picks inactive items, and it ignores the switches. The
    // two switches add up: low alone gives low, out alone gives out and semi, both give all three.
    // The counting item is listed only while both are off. A kind narrows the result further, so
    // RAW with the out switch drops semi.
    void visibility_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("low");
        QTest::addColumn<bool>("out");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("all") << "" << false << false << QStringList{"counting", "fine", "low", "out", "semi"};
        QTest::newRow("a kind") << "SEMI_FINISHED" << false << false << QStringList{"semi"};
        QTest::newRow("out of use only") << "UNUSED" << false << false << QStringList{"unused"};
        QTest::newRow("out of use ignores the switches") << "UNUSED" << true << true << QStringList{"unused"};
        QTest::newRow("running low") << "" << true << false << QStringList{"low"};
        QTest::newRow("out of stock") << "" << false << true << QStringList{"out", "semi"};
        QTest::newRow("either switch") << "" << true << true << QStringList{"low", "out", "semi"};
        QTest::newRow("a kind and a switch") << "RAW" << false << true << QStringList{"out"};
    }
    void visibility() {
        QFETCH(QString, kind);
        QFETCH(bool, low);
        QFETCH(bool, out);
        QFETCH(QStringList, shown);
        ItemsData data;
        data.items = {item("semi", true, "SEMI_FINISHED"),
                      item("unused", false),
                      item("fine"),
                      item("low"),
                      item("out"),
                      item("counting")};
        // Three items have 10 on hand. A minimum of 11 makes low run low, and membership in
        // counting takes that item out of both switches. Nothing is stored for semi and out, so
        // both are out of stock.
        for (const char* id : {"fine", "low", "counting"})
            data.balances.insert(id, StockBalance{.onHand = QStringLiteral("10")});
        data.minQty.insert("low", "11");
        data.counting.insert("counting");
        QStringList ids;
        for (const InventoryItem& each : shownItems(data, {.kind = kind, .low = low, .out = out}, "ru"))
            ids << each.id;
        QCOMPARE(ids, shown);
    }

    // The search looks in the name, the Kazakh name and the barcode, whatever the language; the
    // order follows the shown names.
    void searchAndOrder() {
        ItemsData data;
        data.items = {
            InventoryItem::fromJson({{"id", "a"}, {"name", "Яблоко"}, {"nameKk", "Алма"}, {"active", true}}),
            InventoryItem::fromJson(
                {{"id", "b"}, {"name", "апельсин"}, {"barcode", 4870001}, {"active", true}}),
            InventoryItem::fromJson({{"id", "c"}, {"name", "Банан"}, {"active", true}})};
        data.balances.insert("a", StockBalance{.onHand = QStringLiteral("1")});
        const auto ids = [&](const QString& query, const QString& lang) {
            QStringList found;
            for (const InventoryItem& each : shownItems(data, {.query = query}, lang))
                found << each.id;
            return found;
        };
        QCOMPARE(ids("алм", "ru"), QStringList{"a"});
        // The barcode came as the number 4870001 and is matched as text, here in the middle.
        QCOMPARE(ids("700", "ru"), QStringList{"b"});
        // In Russian the order is апельсин, Банан, Яблоко; by character codes the capital Б would
        // come ahead of the small а.
        QCOMPARE(ids("", "ru"), (QStringList{"b", "c", "a"}));
        // In Kazakh the first item sorts as Алма, and the two without nameKk keep their plain
        // names.
        QCOMPARE(ids("", "kk"), (QStringList{"a", "b", "c"}));
    }

    // The sample warehouse: marks, counters and the out-of-use choice as the user sees them.
    void loadsTheWarehouse() {
        MenuFixture m(stockRights());
        Tab t(m.c(), 600);
        // Read straight after construction, before a QTRY macro runs the event loop and lets the
        // answers in.
        QVERIFY(t.shows("itemsLoading"));
        QVERIFY(!t.shows("itemsKind"));
        QTRY_VERIFY(t.tab->loaded());
        QVERIFY(t.rows().contains("itm-flour"));
        QVERIFY(!t.rows().contains("itm-margarine"));
        QCOMPARE(t.mark("itm-milk"), QStringLiteral("Заканчивается"));
        QCOMPARE(t.mark("itm-egg"), QStringLiteral("Нет на складе"));
        QCOMPARE(t.mark("itm-box"), QStringLiteral("Нет на складе"));
        QCOMPARE(t.mark("i-rice"), QStringLiteral("Идёт инвентаризация"));
        QCOMPARE(t.mark("i-cola"), QString()); // equal to its minimum
        QCOMPARE(t.find<QPushButton>("itemsLow")->text(), QStringLiteral("Заканчивается: 1"));
        QComboBox* kinds = t.find<TabroSelect>("itemsKind")->combo();
        QCOMPARE(kinds->itemText(kinds->count() - 1), QStringLiteral("Не в работе: 1"));

        // The switches narrow the list; the counting item goes while either is on.
        t.find<QPushButton>("itemsLow")->click();
        QTRY_COMPARE(t.rows(), QStringList{"itm-milk"});
        // Switched off again, so that the return to all kinds below is not narrowed to the one low
        // item.
        t.find<QPushButton>("itemsLow")->click();
        t.chooseKind(QStringLiteral("Не в работе: 1"));
        QTRY_COMPARE(t.rows(), QStringList{"itm-margarine"});
        QVERIFY(!t.shows("itemsLow"));
        QCOMPARE(t.mark("itm-margarine"), QStringLiteral("Не в работе"));
        t.chooseKind(QStringLiteral("Все виды"));
        QTRY_VERIFY(t.rows().size() > 5);

        QTest::keyClicks(t.search(), QStringLiteral("zzzz"));
        QTRY_COMPARE(t.find<QLabel>("itemsEmpty")->text(), QStringLiteral("Ничего не нашлось"));
    }

    // A minimum-level failure is quiet: nothing is low, the rest shows.
    void minimumsFailQuietly() {
        MenuFixture m(stockRights());
        // Queued before the Tab exists, because building the tab is what starts the requests.
        m.server().queue("GET", MenuFixture::path("/warehouses/wh-abay-main/min-levels"),
                         FakeResponse::error(500, "INTERNAL_ERROR", "boom"));
        Tab t(m.c(), 600);
        QTRY_VERIFY(t.tab->loaded());
        QCOMPARE(t.mark("itm-milk"), QString());
        QCOMPARE(t.find<QPushButton>("itemsLow")->text(), QStringLiteral("Заканчивается: 0"));
        QVERIFY(!t.find("messageArea") || !t.shows("errorText"));
    }

    // The steps share one Tab, and each leaves the state the next one needs: a code typed by hand,
    // a known scan, an unknown scan, then a new item from the notice. What tells a scan from
    // typing is the time between keys, set by type().
    void scans() {
        MenuFixture m(stockRights());
        Tab t(m.c(), 1280); // the list stays beside the card
        QTRY_COMPARE(t.cardKey(), QStringLiteral("itemCard-i-cola"));
        // Cola is already open from the first pick, so flour is opened to give the later scan of
        // cola something to change.
        spawn(t.tab->select(QStringLiteral("itm-flour")));
        QTRY_COMPARE(t.cardKey(), QStringLiteral("itemCard-itm-flour"));
        // An unknown code typed by hand is no scan: no notice.
        t.type(QStringLiteral("4600000000017"), false);
        t.enter();
        QVERIFY(!t.shows("barcodeNotFound"));
        // Scanned, a code opens the item and empties the field, also past a filter that hides it.
        t.search()->clear();
        t.chooseKind(QStringLiteral("Упаковка"));
        t.type(QStringLiteral("5449000000996"), true);
        t.enter();
        QTRY_COMPARE(t.cardKey(), QStringLiteral("itemCard-i-cola"));
        // The emptied field matters for the next scan, which types its code without a clear()
        // before it.
        QCOMPARE(t.search()->text(), QString());
        // An unknown code shows the notice; typing removes it.
        t.type(QStringLiteral("4600000000017"), true);
        t.enter();
        QTRY_VERIFY(t.shows("barcodeNotFound"));
        QTest::keyClick(t.search(), Qt::Key_Backspace);
        QTRY_VERIFY(!t.shows("barcodeNotFound"));
        t.search()->clear();
        t.type(QStringLiteral("4600000000017"), true);
        t.enter();
        QTRY_VERIFY(t.shows("createWithBarcode"));
        t.click("createWithBarcode");
        QTRY_COMPARE(t.cardKey(), QStringLiteral("itemCard-new"));
        QCOMPARE(t.tab->card()->params().barcode, std::optional<QString>("4600000000017"));
        QVERIFY(t.shows("item-new"));
        QVERIFY(!t.shows("barcodeNotFound"));
    }

    // A change of language re-words the not-found notice in place: its button stays the same.
    void theNoticeFollowsALanguageChange() {
        MenuFixture m(stockRights());
        Tab t(m.c(), 1280);
        QTRY_VERIFY(t.tab->loaded());
        const QString code = QStringLiteral("4600000000017");
        t.type(code, true);
        t.enter();
        QTRY_VERIFY(t.shows("createWithBarcode"));
        // A QPointer turns null if the notice is rebuilt and the old button deleted. The check
        // below needs both a live button and the same address, so a rebuilt notice fails it.
        const QPointer<TabroButton> create = t.find<TabroButton>("createWithBarcode");
        const auto back = switchAppLanguage(QStringLiteral("kk"));
        const ItemsTexts& kk = stringsFor(QStringLiteral("kk")).items();
        QVERIFY(create && create == t.find<TabroButton>("createWithBarcode"));
        QCOMPARE(create->params().label, kk.createWithBarcode());
        QVERIFY(shownTexts(t.find("barcodeNotFound")).contains(kk.barcodeNotFound(code)));
    }

    void inactiveItemScanned() {
        MenuFixture m(stockRights());
        m.server().on(
            "GET", MenuFixture::path("/inventory-items"),
            FakeResponse::json(QJsonObject{
                {"items", QJsonArray{QJsonObject{{"id", "old"},
                                                 {"name", "Старое"},
                                                 {"barcode", "12345678"},
                                                 {"active", false}},
                                     QJsonObject{{"id", "new"}, {"name", "Новое"}, {"active", true}}}}}));
        Tab t(m.c(), 600);
        QTRY_VERIFY(t.tab->loaded());
        QCOMPARE(t.rows(), QStringList{"new"});
        t.type(QStringLiteral("12345678"), true);
        t.enter();
        QTRY_COMPARE(t.cardKey(), QStringLiteral("itemCard-old"));
    }

    // Wide, the first item in name order opens once; after going back it stays closed.
    void firstPickOnce() {
        MenuFixture m(stockRights());
        Tab t(m.c(), 1280);
        QTRY_VERIFY(t.tab->card());
        QCOMPARE(t.cardKey(), QStringLiteral("itemCard-i-cola")); // Latin before Cyrillic
        // The tab goes in as a parameter and not a capture. The coroutine keeps copies of its
        // parameters in its own frame, whereas captures live in the lambda, a temporary that is
        // gone once this statement ends, while the task may still be waiting.
        spawn([](QPointer<ItemsTab> tab) -> QCoro::Task<void> {
            auto backCall = tab->select(std::nullopt);
            co_await std::move(backCall);
        }(t.tab));
        QTRY_VERIFY(!t.tab->card());
        t.window.resize(1300, 760);
        awaitTask(t.tab->load());
        // Neither a resize nor a finished reload may pick the first item a second time. awaitTask
        // returns only when the load is done, so the check does not come too early.
        QVERIFY(!t.tab->card());
        // "Позиция" twice makes one new card.
        t.click("newItem");
        QTRY_COMPARE(t.cardKey(), QStringLiteral("itemCard-new"));
        QPointer<ItemCard> card = t.tab->card();
        t.click("newItem");  // refused at once: a new card is open
        // The pointers are compared and not cardKey(), since a second new card would carry the
        // same name, itemCard-new.
        QCOMPARE(t.tab->card(), card.data());
    }

    // The painted rows open their items by a click and from the keyboard, and mark the chosen one.
    void rowsOpenTheirItems() {
        MenuFixture m(stockRights());
        Tab t(m.c(), 1280);
        QTRY_COMPARE(t.cardKey(), QStringLiteral("itemCard-i-cola"));
        // The rows are painted by one widget and have none of their own, so a row is clicked
        // through its rectangle in the list.
        const QRect flour = t.list()->rowRect(QStringLiteral("itm-flour"));
        QVERIFY(!flour.isEmpty());
        QTest::mouseClick(t.list(), Qt::LeftButton, {}, flour.center());
        QTRY_COMPARE(t.cardKey(), QStringLiteral("itemCard-itm-flour"));
        QTRY_VERIFY(t.list()->row(QStringLiteral("itm-flour"))->selected);
        QVERIFY(!t.list()->row(QStringLiteral("i-cola"))->selected);
        // A press that leaves its row taps nothing.
        const QRect cola = t.list()->rowRect(QStringLiteral("i-cola"));
        // Flour is the open card, so an unchanged key shows that the press on cola did not open
        // it.
        QTest::mousePress(t.list(), Qt::LeftButton, {}, cola.center());
        QTest::mouseRelease(t.list(), Qt::LeftButton, {}, flour.center());
        QCOMPARE(t.cardKey(), QStringLiteral("itemCard-itm-flour"));
        // The arrow keys move on from the clicked row; Enter opens.
        const int at = int(t.rows().indexOf(QStringLiteral("itm-flour")));
        // There must be a row under flour: Down needs somewhere to go, and at(at + 1) below must
        // stay in range.
        QVERIFY(at + 1 < t.rows().size());
        QTest::keyClick(t.list(), Qt::Key_Down);
        QTest::keyClick(t.list(), Qt::Key_Return);
        QTRY_COMPARE(t.cardKey(), QStringLiteral("itemCard-") + t.rows().at(at + 1));
    }

    // A name too long for the column wraps: its row grows and the next one starts below it.
    void longNamesWrap() {
        MenuFixture m(stockRights());
        const QString longName = QStringLiteral("Соус томатный острый с базиликом и чесноком, ведро пять литров");
        m.server().on("GET", MenuFixture::path("/inventory-items"),
                      FakeResponse::json(QJsonObject{
                          {"items", QJsonArray{QJsonObject{{"id", "a"}, {"name", longName}, {"active", true}},
                                               QJsonObject{{"id", "b"}, {"name", "Тмин"}, {"active", true}}}}}));
        Tab t(m.c(), 420);
        QTRY_COMPARE(t.rows(), (QStringList{"a", "b"}));
        const QRect wrapped = t.list()->rowRect(QStringLiteral("a"));
        const QRect single = t.list()->rowRect(QStringLiteral("b"));
        QVERIFY2(wrapped.height() > single.height(), qPrintable(QString::number(wrapped.height())));
        // QRect::bottom() is top + height - 1, so touching rows differ by one: a row with top 0
        // and height 40 ends at 39 and the next begins at 40.
        QCOMPARE(single.top(), wrapped.bottom() + 1);
    }

    void withoutEditRight() {
        MenuFixture m(QStringList{"stock.view"});
        m.server().on("GET", MenuFixture::path("/inventory-items"),
                      FakeResponse::json(QJsonObject{{"items", QJsonArray{}}}));
        Tab t(m.c(), 600);
        QTRY_VERIFY(t.tab->loaded());
        QVERIFY(!t.shows("newItem"));
        QCOMPARE(t.find<QLabel>("itemsEmpty")->text(), QStringLiteral("Позиций пока нет"));
    }

    // A focus request set before the tab opens chooses its item.
    void takesTheFocusRequest() {
        MenuFixture m(stockRights());
        m.c().focusRequest =
            QPair<QString, QString>(QStringLiteral("inventory_item"), QStringLiteral("itm-egg"));
        Tab t(m.c(), 600);
        QTRY_COMPARE(t.cardKey(), QStringLiteral("itemCard-itm-egg"));
    }

    // Closed with its load in flight, the tab is not touched again.
    void closedMidLoad() {
        MenuFixture m(stockRights());
        m.slow("GET", "/inventory-items", QJsonObject{{"items", QJsonArray{}}}, 200);
        auto t = std::make_unique<Tab>(m.c(), 600);
        // Without the wait the tab could be gone before its request was sent, and nothing would be
        // in flight.
        QTRY_VERIFY(!m.server().requests().isEmpty());
        t.reset();
        // Waiting runs the event loop until no call is left, so anything that resumed on the
        // destroyed tab would do so inside this test.
        QTRY_COMPARE(m.c().api().client()->inFlight(), 0);
    }

    // A load that ends after a newer one never overwrites the newer data.
    void newestLoadWins() {
        MenuFixture m(stockRights());
        FakeHold older = m.held(
            "GET", "/inventory-items",
            QJsonObject{{"items", QJsonArray{QJsonObject{{"id", "stale"}, {"name", "Старое"}, {"active", true}}}}});
        Tab t(m.c(), 600);
        // The first load must have taken the held answer before the second starts; otherwise the
        // second could be the one that waits.
        QVERIFY(older.waitForRequest());
        spawn(t.tab->load());
        QTRY_VERIFY(t.tab->loaded());
        QTRY_COMPARE(m.server().requests("GET", MenuFixture::path("/inventory-items")).size(), 2);
        older.release();
        QVERIFY(m.answered());
        // Read only after the older answer is let go and m.answered() holds; earlier, the stale
        // item would be absent in any case.
        QVERIFY(!t.rows().contains("stale"));
        QVERIFY(t.rows().contains("itm-flour"));
    }

    void gallery_data() { Gallery::rows(); }
    void gallery() {
        QFETCH(bool, dark);
        const Gallery g(dark, QColor(0x1f, 0x6f, 0xeb));
        MenuFixture m(stockRights());
        {
            // The wide tab lives in its own block and is gone before the narrow one is built.
            // Wide, the picture waits for the first card to open; narrow, it waits only for the
            // loaded list.
            Tab t(m.c(), 1280);
            QTRY_VERIFY(t.tab->card());
            QVERIFY(g.shoot(&t.window, QStringLiteral("items_tab_wide")));
        }
        Tab t(m.c(), 420);
        QTRY_VERIFY(t.tab->loaded());
        QVERIFY(g.shoot(&t.window, QStringLiteral("items_tab_narrow")));
    }
};

TABRO_TEST(ItemsTabTest)
#include "items_tab_test.moc"
