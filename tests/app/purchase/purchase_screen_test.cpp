// The purchasing section against the fake server: the need list's marks, filters, counters,
// awaited orders and the making of orders; the order page's actions as a table, its steps
// pressed twice, the receipts it could not read, the copies and the hand-off of a receipt; the
// quantity and date texts as tables.
#include "purchase_fixture.h"
#include "app_language.h"
#include "i18n/common/strings.h"
#include "i18n/tabro_strings.h"
#include "kit_test_theme.h"
#include "native/tabro_clipboard.h"
#include "screen_harness.h"
#include "shown_texts.h"
#include "test_main.h"
#include "ui/common/message_area.h"
#include "ui/common/page.h"
#include "ui/purchase/purchase_screen.h"
#include "widgets/charts.h"
#include "widgets/controls.h"
#include "widgets/overlay.h"
#include "widgets/kit_widget.h"
#include "widgets/painted_list.h"
#include "widgets/painted_text.h"
#include "widgets/screen_parts.h"
#include "widgets/table.h"

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include <tuple>

using namespace Qt::StringLiterals;

namespace {

using Obj = QJsonObject;
using Arr = QJsonArray;

// The item's id is also its name and the warehouse is "w-" plus the branch, so the key of a row
// can be written by hand: branch r1 and item Мука give r1|w-r1|Мука. The quantities are fixed,
// since the tests vary only the supplier, the number of suppliers offering, the request lines, the
// hidden mark and the quantity on its way.
Obj needRow(const QString& branch, const QString& item, const QJsonValue& supplier, const QJsonValue& suppliers,
            const Arr& lines, bool hidden = false, const QString& onWay = u"0"_s) {
    return Obj{{"restaurantId", branch},
               {"restaurantName", branch == u"r1" ? u"Абая"_s : u"Достык"_s},
               {"warehouseId", QString(u"w-"_s + branch)},
               {"itemId", item},
               {"itemName", item},
               {"baseUnit", "g"},
               {"requestedQty", "1500"},
               {"onHand", "250"},
               {"avgDailyUse", "100"},
               {"openOrderQty", onWay},
               {"requestLineIds", lines},
               {"supplier", supplier},
               {"suppliers", suppliers},
               {"hiddenByCount", hidden}};
}

Obj supplierOf(const QString& id, const QString& name) {
    return Obj{{"supplierId", id}, {"supplierName", name}};
}

// Two branches: marked by default only the first two (a supplier, not hidden by a count).
Arr sampleRows() {
    // The lines add up to 7 over six rows (l1 and l2 share one), and the last row has none and is
    // dropped. Of the three rows without a chosen supplier, Яйца has 3 offering and counts as
    // "choose", Перец has an unknown number and counts as "none", Чай has exactly 1 and counts in
    // neither. Many expected numbers below rest on these rows, so a changed row moves several
    // tests.
    return Arr{needRow("r1", "Мука", supplierOf("s1", "Алма"), 1, Arr{"l1", "l2"}, false, "500"),
               needRow("r2", "Соль", supplierOf("s2", "Сүт"), 1, Arr{"l3"}),
               needRow("r1", "Масло", supplierOf("s1", "Алма"), 1, Arr{"l4"}, true),
               needRow("r1", "Яйца", QJsonValue::Null, 3, Arr{"l5"}),
               needRow("r2", "Перец", QJsonValue::Null, QJsonValue::Null, Arr{"l6"}),
               needRow("r2", "Чай", QJsonValue::Null, 1, Arr{"l7"}),
               needRow("r1", "Пусто", supplierOf("s1", "Алма"), 1, Arr{})};
}

// Builds the least an order needs on these screens. The number is derived from the id, so "po1"
// reads as ЗП-po1 in the page's title.
Obj orderJson(const QString& id, const QString& status, const Arr& lines = {}, const Obj& extra = {}) {
    Obj o{{"id", id},
          {"number", QString(u"ЗП-"_s + id)},
          {"status", status},
          {"supplierName", "Алма"},
          {"warehouseId", "w-r1"},
          {"warehouseName", "Основной"},
          {"lines", lines}};
    // The extra fields go in last and insert replaces an existing key, so a caller can override
    // any of the defaults as well as add new fields.
    for (auto it = extra.begin(); it != extra.end(); ++it)
        o.insert(it.key(), it.value());
    return o;
}

// Makes n orders that are awaited, with ids "0" to n-1, APPROVED at even places and SENT at odd
// ones, and then two that are not: a draft and a received one. The awaited list must filter those
// out, so openOrders(6) answers with 8 orders of which 6 are shown.
Arr openOrders(int n) {
    Arr list;
    for (int i = 0; i < n; ++i)
        list.append(orderJson(QString::number(i), i % 2 ? "SENT" : "APPROVED"));
    list.append(orderJson("d", "DRAFT"));
    list.append(orderJson("x", "RECEIVED"));
    return list;
}

// Calls back on every paint of the widget it filters.
class PaintProbe : public QObject {
public:
    explicit PaintProbe(std::function<void()> onPaint) : _onPaint(std::move(onPaint)) {}
    // The filter runs before the widget handles the event, so the callback sees the state just
    // ahead of the paint. Returning false lets the paint go on; true would swallow it.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            _onPaint();
        return false;
    }

private:
    std::function<void()> _onPaint;
};

// The fixture is declared before the window, so on destruction the window and the tab in it go
// first, while the controller the tab refers to is still alive. Keep that order when adding
// members.
struct NeedWindow : ScreenHarness {
    std::unique_ptr<ControllerFixture> f;
    QWidget window;
    NeedTab* tab = nullptr;
    QStringList opened;

    // The answers are set before the tab exists, because the tab reads its rows without being
    // asked. The clock is fixed at 09:05, the time the subtitle is later expected to show.
    explicit NeedWindow(const Arr& rows = sampleRows(), const Arr& orders = openOrders(2), int width = 1200)
        : f(purchaseFixture()) {
        setRoot(&window);
        f->server.on("GET", kBase + "/supply-dashboard", FakeResponse::json(Obj{{"rows", rows}}));
        f->server.on("GET", kBase + "/purchase-orders", FakeResponse::json(Obj{{"items", orders}}));
        purchaseNow() = [] { return QDateTime(QDate(2025, 3, 1), QTime(9, 5)); };
        auto* layout = new QVBoxLayout(&window);
        MessageArea::host(&window);
        window.resize(width, 800);
        tab = new NeedTab(*f->controller, [this](const QString& id) { opened << id; });
        layout->addWidget(tab);
        window.show();
        // Two waits in one: the rows come first and the awaited orders are asked only after the
        // list is painted. Waiting for the rows alone would let a test start with the order list
        // still empty.
        QVERIFY(tabroWaitFor([this] { return tab->rows().has_value() && !tab->ordersPending(); }));
    }
    // Gives an empty text when there is no such tile, so a comparison fails with a readable
    // difference instead of a null pointer.
    QString tile(const QString& name) const {
        // The tile shows its value and label; its value is the first line of its accessible text.
        const auto* card = find<TabroMetricCard>(u"needStat-"_s + name);
        return card ? card->property("shown").toString().section(u'|', 0, 0) : QString();
    }
    // A line of the one painted table, by its key.
    bool hasLine(const QString& key) const {
        const TabroTable* table = tab->table();
        for (int i = 0; i < table->rowCount(); ++i)
            if (table->row(i).key == key)
                return true;
        return false;
    }
    QStringList groupTitles() const {
        QStringList titles;
        for (const NeedTab::Group& g : tab->groups())
            titles << g.title;
        return titles;
    }
};

} // namespace

class NeedTabTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { TabroClipboard::setWriter({}); }

    // The expected values follow from sampleRows. Масло has a supplier but is hidden by a count,
    // so it is not marked; Чай stands in the same group as Перец, yet only Перец is counted by the
    // "none" tile. One row, Мука with 500, has something on its way.
    void loadMarksTheDefaultRowsAndCounts() {
        NeedWindow w;
        // The row without request lines is left out everywhere.
        QCOMPARE(w.tab->rows()->size(), 6);
        QCOMPARE(w.tab->selection(), (QSet<QString>{u"r1|w-r1|Мука"_s, u"r2|w-r2|Соль"_s}));
        QCOMPARE(w.groupTitles(), (QStringList{u"Алма"_s, u"Сүт"_s, u"Без выбранного поставщика"_s, u"Нет поставщика"_s}));
        QCOMPARE(w.tile(u"lines"_s), u"7"_s);
        QCOMPARE(w.tile(u"onWay"_s), u"1"_s);
        QCOMPARE(w.tile(u"choose"_s), u"1"_s);
        // A row with exactly one offering supplier counts in neither.
        QCOMPARE(w.tile(u"none"_s), u"1"_s);
        QCOMPARE(w.text(u"makeOrders"_s), u"Сформировать заказы (2)"_s);
        QCOMPARE(w.text(u"needSummaryTitle"_s), u"Выбрано строк: 2 · поставщиков: 2"_s);
        QCOMPARE(w.text(u"needSubtitle"_s), u"Заявки кухонь ваших филиалов · обновлено 09:05"_s);
        QVERIFY(w.hasLine(u"needGroup-Нет поставщика"_s));
        QVERIFY(w.hasLine(u"r1|w-r1|Мука"_s));
        QVERIFY(!w.hasLine(u"r1|w-r1|Пусто"_s));
    }

    void aHandChangeOutlivesAReload() {
        NeedWindow w;
        // A row hidden by a count is only left out of the default marks; by hand it can be marked.
        // Together with unmarking Соль this gives a selection that differs from the defaults in
        // both directions, so a reload that restored either would be noticed.
        w.tab->setMarked(u"r1|w-r1|Масло"_s, true);
        w.tab->setMarked(u"r2|w-r2|Соль"_s, false);
        // A row without a supplier is never marked.
        w.tab->setMarked(u"r1|w-r1|Яйца"_s, true);
        const QSet<QString> marked{u"r1|w-r1|Мука"_s, u"r1|w-r1|Масло"_s};
        QCOMPARE(w.tab->selection(), marked);
        // The count is taken before the reload starts, so that the wait below cannot be satisfied
        // by the read made when the window opened.
        const int reads = w.f->server.count("GET", kBase + "/supply-dashboard");
        w.tab->_load();
        QVERIFY(tabroWaitFor([&] { return w.f->server.count("GET", kBase + "/supply-dashboard") > reads && !w.tab->isHidden(); }));
        // One read of the orders belongs to the opening and the second to the reload. The orders
        // are asked last, so by then the reloaded rows are in place and the selection can be
        // judged.
        QVERIFY(tabroWaitFor([&] { return w.f->server.count("GET", kBase + "/purchase-orders") >= 2; }));
        QVERIFY(w.tab->changedByHand());
        QCOMPARE(w.tab->selection(), marked);
    }

    // A reload that changes a counter's tone changes it on the tile as it stands.
    void aReloadRetonesTheTilesInPlace() {
        NeedWindow w;
        // The pointer becomes null if the tile is destroyed. A reload that rebuilt the tiles would
        // therefore be caught below even if the new tile looked right.
        const QPointer<TabroMetricCard> none = w.need<TabroMetricCard>(u"needStat-none"_s);
        QCOMPARE(none->borderColor(), TabroTheme::of().problem.foreground);
        // The steps go from the opened list to an empty one and back: the count falls from 1 to 0
        // and the border turns neutral, then it returns to 1 and the problem colour. Both
        // directions are needed, since a tone could be set and never cleared.
        for (const auto& [rows, value, border] :
             {std::tuple{Arr{}, u"0"_s, TabroTheme::of().neutrals.border},
              std::tuple{sampleRows(), u"1"_s, TabroTheme::of().problem.foreground}}) {
            w.f->server.on("GET", kBase + "/supply-dashboard", FakeResponse::json(Obj{{"rows", rows}}));
            const int reads = w.f->server.count("GET", kBase + "/supply-dashboard");
            w.tab->_load();
            QVERIFY(tabroWaitFor([&] { return w.f->server.count("GET", kBase + "/supply-dashboard") > reads; }));
            // The request is counted before its answer has reached the tile, so the value is
            // polled rather than compared at once.
            QTRY_COMPARE(w.tile(u"none"_s), value);
            QVERIFY(none && none == w.find<TabroMetricCard>(u"needStat-none"_s));
            QCOMPARE(none->borderColor(), border);
        }
    }

    void branchAndSearchChangeTheButtonNotTheCounters() {
        NeedWindow w;
        auto* branches = w.need<TabroSegmented>(u"needBranch"_s);
        // Three segments for two branches: the third stands for all of them and has an empty key,
        // which is what the call with QString() chooses further down.
        QCOMPARE(int(branches->params().segments.size()), 3);
        // In branch r2 only Соль is marked, so the button falls to 1 and the groups to two. The
        // tile still says 7, since the counters describe the whole list and not the filtered view.
        branches->params().onChanged(u"r2"_s);
        QCOMPARE(w.text(u"makeOrders"_s), u"Сформировать заказы (1)"_s);
        QCOMPARE(w.groupTitles(), (QStringList{u"Сүт"_s, u"Нет поставщика"_s}));
        QCOMPARE(w.tile(u"lines"_s), u"7"_s);
        branches->params().onChanged(QString());
        // "алм" matches the supplier Алма without regard to case. It leaves two rows of that
        // supplier, of which only Мука is marked, hence 1 line and 1 supplier.
        w.type(u"needSearch"_s, u"алм"_s);
        // The supplier's name is searched too.
        QCOMPARE(w.text(u"makeOrders"_s), u"Сформировать заказы (1)"_s);
        QCOMPARE(w.text(u"needSummaryTitle"_s), u"Выбрано строк: 1 · поставщиков: 1"_s);
        QCOMPARE(w.tile(u"none"_s), u"1"_s);
        w.type(u"needSearch"_s, u"нет такого"_s);
        QVERIFY(w.shows(u"noRequests"_s));
        QVERIFY(!w.enabled(u"makeOrders"_s));
    }

    void awaitedShowsSixAndTheRest_data() {
        QTest::addColumn<int>("open");
        QTest::addColumn<bool>("more");
        // Six is the last number shown without a remainder; the seventh order is not listed but
        // counted, as "ещё 1".
        QTest::newRow("six") << 6 << false;
        QTest::newRow("seven") << 7 << true;
    }
    void awaitedShowsSixAndTheRest() {
        QFETCH(int, open);
        QFETCH(bool, more);
        NeedWindow w(sampleRows(), openOrders(open));
        QCOMPARE(int(w.need<TabroRowList>(u"awaitedList"_s)->rows().size()), 6);
        QCOMPARE(w.shows(u"awaitedMore"_s), more);
        if (more)
            QCOMPARE(w.text(u"awaitedMore"_s), u"ещё 1 · все заказы"_s);
        // The tap goes through the row's own handler. The first row is the order with id "0", the
        // first in the server's list, and the id alone is handed to the callback.
        w.need<TabroRowList>(u"awaitedList"_s)->rows()[0].onTap();
        QCOMPARE(w.opened, QStringList{u"0"_s});
    }

    // The awaited orders are asked only once the list has been painted: thousands of them decoded
    // before would hold up its first frame. A tab that is not shown asks at once.
    void ordersAreAskedAfterTheListIsPainted() {
        auto f = purchaseFixture();
        f->server.on("GET", kBase + "/supply-dashboard", FakeResponse::json(Obj{{"rows", sampleRows()}}));
        f->server.on("GET", kBase + "/purchase-orders", FakeResponse::json(Obj{{"items", openOrders(2)}}));
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        window.resize(1200, 800);
        // The window is put together by hand because NeedWindow shows itself and waits in its
        // constructor, which would leave no moment to install the probe before the first paint.
        auto* tab = new NeedTab(*f->controller, [](const QString&) {});
        layout->addWidget(tab);
        // Minus one means that no fitting paint has been seen. If none ever came, the comparison
        // with 0 below would fail instead of passing by accident.
        int askedAtPaint = -1;
        PaintProbe probe([&] {
            // Paints that come while the table is still shorter than its size hint are passed
            // over, and only the first one at full height is recorded. The number kept is how many
            // times the orders had been asked at that moment.
            if (askedAtPaint < 0 && tab->table()->height() >= tab->table()->sizeHint().height())
                askedAtPaint = f->server.count("GET", kBase + "/purchase-orders");
        });
        tab->table()->installEventFilter(&probe);
        window.show();
        QVERIFY(tabroWaitFor([&] { return tab->rows().has_value() && !tab->ordersPending(); }));
        QCOMPARE(askedAtPaint, 0);
        QCOMPARE(f->server.count("GET", kBase + "/purchase-orders"), 1);
        QCOMPARE(int(tab->findChild<TabroRowList*>(u"awaitedList"_s)->rows().size()), 2);

        // This tab is never shown and so gets no paint to wait for. Were it to wait all the same,
        // ordersPending would stay true and the wait below would run out.
        NeedTab hidden(*f->controller, [](const QString&) {});
        QVERIFY(tabroWaitFor([&] { return hidden.rows().has_value() && !hidden.ordersPending(); }));
        QCOMPARE(int(hidden.findChild<TabroRowList*>(u"awaitedList"_s)->rows().size()), 2);
    }

    // Closed after its rows came but before the list was painted: the load ends quietly.
    void closedBeforeTheListIsPainted() {
        auto f = purchaseFixture();
        f->server.on("GET", kBase + "/supply-dashboard", FakeResponse::json(Obj{{"rows", sampleRows()}}));
        f->server.on("GET", kBase + "/purchase-orders", FakeResponse::json(Obj{{"items", openOrders(2)}}));
        auto window = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(window.get());
        window->resize(1200, 800);
        auto* tab = new NeedTab(*f->controller, [](const QString&) {});
        layout->addWidget(tab);
        // With updates off the widget receives no paint events, which holds the load at the point
        // between the rows and the orders for as long as the test needs.
        tab->table()->setUpdatesEnabled(false); // never painted
        window->show();
        QVERIFY(tabroWaitFor([&] { return tab->rows().has_value(); }));
        // Lets the posted work run before looking. If the orders were asked without a paint, it
        // would show here or in the final count.
        QCoreApplication::processEvents();
        QVERIFY(tab->ordersPending());
        window.reset();
        QCoreApplication::processEvents();
        // Deferred deletions are not carried out by processEvents when no event loop is running
        // around it, so they are sent explicitly. Anything still due to be torn down with the tab
        // is then gone before the count is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(f->server.count("GET", kBase + "/purchase-orders"), 0);
    }

    void aFailedOrderListSaysSo_data() {
        QTest::addColumn<QString>("answer");
        QTest::newRow("refused") << u"refused"_s;
        // Read on the work pool: an answer that is no JSON, or an order without its id, is told
        // the same way.
        QTest::newRow("not JSON") << u"not JSON"_s;
        QTest::newRow("an order without id") << u"no id"_s;
    }
    void aFailedOrderListSaysSo() {
        QFETCH(QString, answer);
        NeedWindow w;
        // The window has already loaded its orders well, so the failure meets a filled list: the
        // reload must replace it with the message rather than leave the old orders standing.
        w.f->server.on("GET", kBase + "/purchase-orders",
                       answer == u"refused" ? FakeResponse::error(500, u"BROKEN"_s)
                       : answer == u"not JSON"
                           ? FakeResponse::text("<html>", 200, "application/json")
                           : FakeResponse::json(QJsonObject{{"items", QJsonArray{QJsonObject{{"status", "SENT"}}}}}));
        w.tab->_load();
        QVERIFY(tabroWaitFor([&] { return w.text(u"awaitedEmpty"_s) == u"Не удалось загрузить заказы в пути"_s; }));
        QVERIFY(w.shows(u"awaitedEmpty"_s));
        // A failure must also end the pending state; otherwise the tab would look as if it were
        // still loading.
        QVERIFY(!w.tab->ordersPending());
    }

    // None made and every line skipped: the sheet says so, offers no order, and the reload
    // marks the defaults again; a second press while the first runs sends nothing.
    void makingOrdersThatMakeNone() {
        NeedWindow w;
        // Leaves Мука as the only marked row, so the request must carry exactly its lines l1 and
        // l2. It also makes the selection a hand-made one, which the reload at the end has to
        // undo.
        w.tab->setMarked(u"r2|w-r2|Соль"_s, false);
        // The answer is kept back until release, which gives the test a stretch of time where the
        // first press is surely still running.
        FakeHold gate;
        w.f->server.on("POST", kBase + "/purchase-orders/from-requests",
                       FakeResponse::json(Obj{{"purchaseOrderIds", Arr{}}, {"skipped", Arr{Obj{{"message", "нет цены"}}}}})
                           .held(gate));
        w.press(u"makeOrders"_s);
        QVERIFY(gate.waitForRequest());
        QVERIFY(!w.enabled(u"makeOrders"_s));
        w.press(u"makeOrders"_s);
        gate.release();
        // The sheet is searched for among all widgets of the application, because it need not lie
        // under the root that the harness looks in.
        QVERIFY(tabroWaitFor([] {
            for (QWidget* top : QApplication::allWidgets())
                if (top->objectName() == u"madeHeading" && top->isVisible())
                    return true;
            return false;
        }));
        const QList<FakeRequest> sent = w.f->server.requests("POST", kBase + "/purchase-orders/from-requests");
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent[0].json().toObject().value("requestLineIds"), QJsonValue(Arr{"l1", "l2"}));
        QLabel* heading = nullptr;
        bool skipped = false, openButton = false;
        for (QWidget* top : QApplication::allWidgets()) {
            if (top->objectName() == u"madeHeading")
                heading = qobject_cast<QLabel*>(top);
            skipped = skipped || (top->objectName() == u"skippedLine" &&
                                  qobject_cast<QLabel*>(top)->text() == u"Не вошла строка: нет цены");
            openButton = openButton || top->objectName() == u"openFirstOrder";
        }
        // No ids came back, so the heading says that no orders were made and the button to open
        // the first one must not exist at all. The skipped line carries the server's own message.
        QCOMPARE(heading->text(), u"Заказы не созданы"_s);
        QVERIFY(skipped);
        QVERIFY(!openButton);
        // After orders are made the marks are no longer the user's: the hand change is forgotten,
        // and Соль, unmarked above, is marked again along with Мука.
        QVERIFY(tabroWaitFor([&] { return !w.tab->changedByHand() && w.tab->selection().size() == 2; }));
    }

    // An order takes the tabs' place under its own key; closing it brings the tabs back with a
    // need list that loads again.
    void theSectionOpensAnOrderAndComesBack() {
        auto f = purchaseFixture();
        f->server.on("GET", kBase + "/supply-dashboard", FakeResponse::json(Obj{{"rows", sampleRows()}}));
        f->server.on("GET", kBase + "/purchase-orders", FakeResponse::json(Obj{{"items", openOrders(2)}}));
        // Order "0" is the first one openOrders makes, so the tap on the first awaited row opens
        // an order the server can answer for.
        f->server.on("GET", kBase + "/purchase-orders/0", FakeResponse::json(orderJson("0", "APPROVED", {})));
        f->server.on("GET", kBase + "/goods-receipts", FakeResponse::json(Obj{{"items", Arr{}}}));
        QWidget window;
        ScreenHarness h(&window);
        MessageArea::host(&window);
        window.resize(1200, 800);
        auto* screen = new PurchaseScreen(*f->controller, &window);
        new QVBoxLayout(&window);
        window.layout()->addWidget(screen);
        window.show();
        QVERIFY(tabroWaitFor([&] { return h.find<TabroRowList>(u"awaitedList"_s) &&
                                             !h.find<TabroRowList>(u"awaitedList"_s)->rows().empty(); }));
        h.find<TabroRowList>(u"awaitedList"_s)->rows()[0].onTap();
        QVERIFY(tabroWaitFor([&] { return h.find<QWidget>(u"po-0"_s) && h.find<PurchaseOrderView>(u"orderView"_s); }));
        QVERIFY(tabroWaitFor([&] { return h.shows(u"sendOrder"_s); }));
        // Counted while the order is open, so the single extra read expected after closing is the
        // one made by the need list that returns.
        const int reads = f->server.count("GET", kBase + "/supply-dashboard");
        h.press(u"backToPurchase"_s);
        QVERIFY(tabroWaitFor([&] { return !h.find<QWidget>(u"po-0"_s) && h.find<QWidget>(u"purchaseTabs"_s); }));
        QVERIFY(tabroWaitFor([&] { return f->server.count("GET", kBase + "/supply-dashboard") == reads + 1; }));
    }

    void quantityTexts_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("text");
        // Grams and millilitres turn into the larger unit from 1000 up: 1000 g is 1 кг, 999.5 g
        // stays in grams. The digits are kept, so 12000.5 g is 12,0005 кг and is not rounded. A
        // negative amount is judged by its size, -2500 ml giving 2,5 л with a true minus sign, and
        // a missing value reads as 0. Kilograms are left as they are, even at 2500.
        QTest::newRow("1000 g") << u"1000"_s << u"g"_s << u"1 кг"_s;
        QTest::newRow("1500 g") << u"1500"_s << u"g"_s << u"1,5 кг"_s;
        QTest::newRow("999.5 g") << u"999.5"_s << u"g"_s << u"999,5 г"_s;
        QTest::newRow("12000.5 g") << u"12000.5"_s << u"g"_s << u"12,0005 кг"_s;
        QTest::newRow("2500 kg") << u"2500"_s << u"kg"_s << u"2500 кг"_s;
        QTest::newRow("no value") << QString() << u"g"_s << u"0 г"_s;
        QTest::newRow("-2500 ml") << u"-2500"_s << u"ml"_s << u"\u22122,5 л"_s;
    }
    void quantityTexts() {
        QFETCH(QString, value);
        QFETCH(QString, unit);
        QFETCH(QString, text);
        QCOMPARE(qtyText(TabroStrings::of(), value, unit), text);
    }

    void shortDatesInTheBranchsZone() {
        auto f = purchaseFixture(); // the current branch six hours ahead of UTC
        // Six hours on from 20:07 is 02:07 of the next day, so the date moves as well as the time.
        // The next case crosses the year in the same way: 18:30 on 31 December becomes 00:30 on 1
        // January.
        QCOMPARE(Purchasing::_dm(u"2025-03-01T20:07:00Z"_s), u"02.03 02:07"_s);
        QCOMPARE(Purchasing::_dm(u"2025-12-31T18:30:00Z"_s), u"01.01 00:30"_s);
        // A text that is no date and a missing one both give an empty text, so the caller needs no
        // check of its own.
        QCOMPARE(Purchasing::_dm(u"не дата"_s), QString());
        QCOMPARE(Purchasing::_dm(QString()), QString());
    }

    // A long text in a narrow column of figures is drawn at a readable size: where other
    // columns have room it gets what it needs, else it is elided and read whole in its tooltip.
    void aHiddenBalanceIsReadableInItsCell_data() {
        QTest::addColumn<int>("width");
        QTest::newRow("1024") << 1024;
        QTest::newRow("1600") << 1600;
    }
    void aHiddenBalanceIsReadableInItsCell() {
        QFETCH(int, width);
        NeedWindow w(sampleRows(), openOrders(2), width);
        const QString hidden = appStrings().menu().stockHidden();
        QList<TabroDrawnText> drawn;
        // The watcher in place before is kept and put back right after the window is drawn. The
        // lambda holds references to local variables, so it must not stay installed beyond this
        // test.
        const TabroTextWatcher was = tabroWatchDrawnText([&](const TabroDrawnText& t) {
            if (t.text == hidden)
                drawn << t;
        });
        (void)w.window.grab();
        tabroWatchDrawnText(was);
        QVERIFY(!drawn.isEmpty());
        for (const TabroDrawnText& t : drawn) {
            // Two conditions for each drawing of the text: it is not shrunk below the smallest
            // readable size, and it is either complete or visibly elided, never simply cut off.
            QVERIFY2(t.pixelSize >= kTabroSmallestText, qPrintable(QString::number(t.pixelSize)));
            QVERIFY(t.whole || t.elided);
        }
        const TabroTable* table = w.tab->table();
        for (int i = 0; i < table->rowCount(); ++i)
            if (table->row(i).cells.value(4) == hidden) {
                const QString tip = table->cutCellText(i, 4);
                // The cell's tooltip text is empty when the whole text was drawn, and is the full
                // text when it was elided. So a shortened cell can always be read, and a complete
                // one does not repeat itself.
                QVERIFY(tip.isEmpty() == drawn.front().whole);
                QVERIFY(tip.isEmpty() || tip == hidden);
            }
    }

    void wideFromTheWideWidth_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("wide");
        // The two widths lie on both sides of the limit: one pixel less is narrow, the limit
        // itself is already wide.
        QTest::newRow("below wide") << kWideWidthFrom - 1 << false;
        QTest::newRow("wide") << kWideWidthFrom << true;
    }
    void wideFromTheWideWidth() {
        QFETCH(int, width);
        QFETCH(bool, wide);
        NeedWindow w(sampleRows(), openOrders(2), width);
        // The tab's own width is judged, inside the window's margins.
        w.window.resize(width + w.window.width() - w.tab->width(), 800);
        QTRY_COMPARE(w.tab->width(), width);
        QCOMPARE(Purchasing::_wideOf(w.tab), wide);
        QCOMPARE(w.shows(u"needSummary"_s), wide);
        // The narrow form drops columns as well as the summary, going from eight to three. Code
        // that addresses a cell by its column number has to know which form is shown.
        QCOMPARE(int(w.tab->table()->params().columns.size()), wide ? 8 : 3);
    }
};

namespace {

// One case of PurchaseOrderView::offerOf: what the order and the user bring, then what must be
// offered. The three rights and the known flag are all plain bools passed by position, so a
// swapped pair would still compile and show up only as failing rows.
struct Matrix {
    const char* label;
    QString status;
    bool send, create, draft;
    QString remaining;
    QStringList receipts; // statuses
    // Whether the receipts could be read. An empty list with true means that there are none; with
    // false it means that nobody knows, and then neither receiving nor cancelling is offered.
    bool known;
    QString step; // empty: none
    bool receive, cancel;
};

// The rows change a condition at a time. Receiving needs something left to receive, the right to
// draft a receipt and a status past DRAFT. Cancelling needs the create right and is stopped by a
// draft receipt but not by a cancelled one. The steps of approved and sent orders need the send
// right, which is why the create-only row has none. Finished and unknown statuses offer nothing,
// whatever the rights.
const QList<Matrix>& matrix() {
    static const QList<Matrix> rows{
        {"draft, both rights", "DRAFT", true, true, true, "5", {}, true, "approveOrder", false, true},
        {"approved, send only", "APPROVED", true, false, false, "5", {}, true, "sendOrder", false, false},
        {"sent, create only", "SENT", false, true, true, "5", {}, true, "", true, true},
        {"confirmed: receive is the main one", "CONFIRMED", true, true, true, "5", {}, true, "", true, true},
        {"partly: close short beside receive", "PARTIALLY_RECEIVED", true, true, true, "2", {"POSTED"}, true, "closeShort",
         true, false},
        {"nothing left to receive", "SENT", true, true, true, "0", {}, true, "confirmOrder", false, true},
        {"a draft receipt stops cancelling", "SENT", true, true, true, "5", {"DRAFT"}, true, "confirmOrder", true, false},
        {"a cancelled receipt does not", "APPROVED", true, true, true, "5", {"CANCELLED"}, true, "sendOrder", true, true},
        {"receipts unknown", "SENT", true, true, true, "5", {}, false, "confirmOrder", false, false},
        {"received", "RECEIVED", true, true, true, "0", {"POSTED"}, true, "", false, false},
        {"closed short", "CLOSED_SHORT", true, true, true, "3", {}, true, "", false, false},
        {"cancelled", "CANCELLED", true, true, true, "3", {}, true, "", false, false},
        {"unknown status", "LOST", true, true, true, "3", {}, true, "", false, false},
    };
    return rows;
}

// The fixture is declared first so that it outlives the window and the page in it. The page is
// held by a QPointer because a test may delete it while the window stands.
struct OrderWindow : ScreenHarness {
    std::unique_ptr<ControllerFixture> f;
    QWidget window;
    QPointer<PurchaseOrderView> view;
    int closed = 0;

    // With show set to false the page is not built yet, so a test can replace an answer first and
    // then call open(). The answers set here are only defaults: an order, its message, and no
    // receipts.
    explicit OrderWindow(const Obj& order, const QStringList& rights = kAllPurchaseRights, bool show = true)
        : f(purchaseFixture(rights)) {
        setRoot(&window);
        f->server.on("GET", kBase + "/purchase-orders/po1", FakeResponse::json(order));
        f->server.on("GET", kBase + "/purchase-orders/po1/message",
                     FakeResponse::json(Obj{{"text", "Здравствуйте, заказ"}, {"whatsappUrl", "https://wa.me/1?text=x"}}));
        f->server.on("GET", kBase + "/goods-receipts", FakeResponse::json(Obj{{"items", Arr{}}}));
        new QVBoxLayout(&window);
        MessageArea::host(&window);
        window.resize(1200, 900);
        if (show)
            open();
    }
    // Building the page starts its reading, so whatever the server should say must be in place by
    // now. Returns once the order is there.
    void open() {
        view = new PurchaseOrderView(*f->controller, u"po1"_s, [this] { ++closed; });
        window.layout()->addWidget(view);
        window.show();
        QVERIFY(tabroWaitFor([this] { return view->order().has_value(); }));
    }
    // Gives an empty text when no message is shown. The cast is needed only because the lookup
    // takes a non-const widget; nothing is changed through it.
    QString message() const {
        const auto& m = MessageArea::of(const_cast<QWidget*>(&window))->shown();
        return m ? m->text : QString();
    }
};

// Only the remaining quantity varies. The ordered 10 and the received 0 stay as they are, so the
// three numbers need not add up: what is offered is judged by the remaining one.
Arr linesLeft(const QString& remaining) {
    return Arr{Obj{{"id", "ln1"}, {"name", "Мука"}, {"purchaseUnit", "мешок"}, {"qty", "10"}, {"receivedQty", "0"},
                   {"remainingQty", remaining}}};
}

} // namespace

class OrderViewTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The clipboard writer is shared by the whole process and one test below installs a lambda
    // that refers to its own local variable. Resetting before each test keeps that lambda from
    // being called after a test that ended early.
    void init() { TabroClipboard::setWriter({}); }

    void whatTheOrderOffers_data() {
        QTest::addColumn<int>("row");
        for (int i = 0; i < matrix().size(); ++i)
            QTest::newRow(matrix()[i].label) << i;
    }
    void whatTheOrderOffers() {
        QFETCH(int, row);
        const Matrix& m = matrix()[row];
        QList<GoodsReceipt> receipts;
        for (const QString& s : m.receipts)
            receipts.append(GoodsReceipt::fromJson(Obj{{"id", QString(u"g"_s + s)}, {"status", s}, {"purchaseOrderId", "po1"}}));
        const PurchaseOrder order = PurchaseOrder::fromJson(orderJson("po1", m.status, linesLeft(m.remaining)));
        const PurchaseOrderView::Offer offer =
            PurchaseOrderView::offerOf(order, receipts, m.known, m.send, m.create, m.draft);
        // The function returns no step as an empty optional and the table writes it as an empty
        // text; value_or brings the two to one form.
        QCOMPARE(offer.step.value_or(QString()), m.step);
        QCOMPARE(offer.receive, m.receive);
        QCOMPARE(offer.cancel, m.cancel);
    }

    // The page shows the same: the step turns secondary beside receive, which reads by the
    // open receipt.
    void thePageShowsItsOffer() {
        OrderWindow w(orderJson("po1", "PARTIALLY_RECEIVED", linesLeft("2")));
        // No receipts exist in this window and the user has every purchasing right, so it is the
        // status alone that takes cancelling away once part of the goods has come.
        QVERIFY(w.shows(u"closeShort"_s) && w.shows(u"receiveOrder"_s) && !w.shows(u"cancelOrder"_s));
        QCOMPARE(w.need<TabroButton>(u"closeShort"_s)->params().kind, TabroButtonKind::secondary);
        QCOMPARE(w.text(u"receiveOrder"_s), u"Принять поставку"_s);
        QCOMPARE(w.text(u"orderTitle"_s), u"Заказ поставщику ЗП-po1"_s);
    }

    void stripAndHistory() {
        const Arr events{Obj{{"toStatus", "DRAFT"}, {"occurredAt", "2025-03-01T04:00:00Z"}, {"actorName", "Айгерим"}},
                         Obj{{"toStatus", "APPROVED"}, {"occurredAt", "2025-03-01T05:00:00Z"}},
                         Obj{{"occurredAt", "2025-03-01T06:00:00Z"}, {"comment", "звонок"}}};
        const PurchaseOrder order = PurchaseOrder::fromJson(orderJson("po1", "CANCELLED", {}, Obj{{"events", events}}));
        // The steps count from DRAFT as 0. The order is now cancelled, which is not a step of the
        // strip, so the place is taken from the events: the furthest status reached was APPROVED,
        // giving 1. The third event has no status and does not count.
        QCOMPARE(PurchaseOrderView::reachedStep(order), 1);
        QCOMPARE(PurchaseOrderView::reachedStep(PurchaseOrder::fromJson(orderJson("po1", "DRAFT"))), 0);
        OrderWindow w(orderJson("po1", "CANCELLED", {}, Obj{{"events", events}}));
        const auto& rows = w.need<QWidget>(u"orderHistory"_s)->findChild<TabroRowList*>()->rows();
        QCOMPARE(rows.size(), size_t(3));
        // The history runs newest first, so the event without a status, the last in the JSON,
        // stands on top under a general title. Its time, 06:00 UTC, reads as 12:00 in the branch's
        // zone.
        QCOMPARE(rows[0].title, u"Изменение"_s);
        QCOMPARE(rows[0].subtitle, u"01.03 12:00 · звонок"_s);
        QCOMPARE(rows[2].title, u"Черновик"_s);
    }

    // A change of language re-words the open page in place: the place scrolled to stays, and
    // the page reads as one opened in the new language.
    void aLanguageSwitchKeepsThePlace() {
        const Arr events{Obj{{"toStatus", "DRAFT"}, {"occurredAt", "2025-03-01T04:00:00Z"}, {"actorName", "Айгерим"}},
                         Obj{{"toStatus", "APPROVED"}, {"occurredAt", "2025-03-01T05:00:00Z"}},
                         Obj{{"toStatus", "SENT"}, {"occurredAt", "2025-03-01T06:00:00Z"}},
                         Obj{{"occurredAt", "2025-03-01T07:00:00Z"}, {"comment", "звонок"}}};
        const Obj order = orderJson("po1", "PARTIALLY_RECEIVED", linesLeft("2"), Obj{{"events", events}});
        // Collects what the page says for comparison. Besides the shown texts it takes the
        // status's accessible name, the table's captions and the history's titles one by one, so
        // that words a widget keeps in its parameters are compared too.
        const auto read = [](OrderWindow& w) {
            auto* page = w.need<QScrollArea>(u"orderPage"_s)->widget();
            QStringList seen = shownTexts(page);
            seen << w.need<QWidget>(u"orderStatus"_s)->accessibleName();
            for (const TabroTableColumn& column : w.need<TabroTable>(u"orderLines"_s)->params().columns)
                seen << column.caption;
            for (const TabroRowValues& row : w.need<QWidget>(u"orderHistory"_s)->findChild<TabroRowList*>()->rows())
                seen << row.title;
            return seen;
        };
        OrderWindow w(order);
        // The height is cut to 420 so that the page does not fit and there is a place to lose.
        // Without a scroll range, a position of 0 before and after would prove nothing.
        w.window.resize(1200, 420);
        QScrollBar* bar = w.need<QScrollArea>(u"orderPage"_s)->verticalScrollBar();
        QVERIFY(tabroWaitFor([&] { return bar->maximum() > 0; }));
        bar->setValue(bar->maximum());
        const int place = bar->value();
        QWidget* page = w.need<QScrollArea>(u"orderPage"_s)->widget();
        const QStringList russian = read(w);

        const auto language = switchAppLanguage(u"kk"_s);
        // The same widget must still be inside the scroll area; a page built anew could show the
        // right words and would still have lost the scroll position.
        QCOMPARE(w.need<QScrollArea>(u"orderPage"_s)->widget(), page);
        QCOMPARE(bar->value(), place);
        const QStringList switched = read(w);
        // A page opened after the switch serves as the standard for the re-worded one, so no
        // translated text is written out here. The last check makes sure that the words did
        // change, since two pages both left in Russian would also be equal.
        OrderWindow fresh(order);
        QCOMPARE(switched, read(fresh));
        QVERIFY(switched != russian);
    }

    // A change of theme re-colours the open page in place and a change of language re-words it:
    // the page, its parts and the focused button stay.
    void aThemeOrLanguageSwitchKeepsThePage() {
        const KitScope scope({.theme = kitTheme(TabroBrightness::light)});
        OrderWindow w(orderJson("po1", "SENT", linesLeft("4")));
        QWidget* page = w.need<QScrollArea>(u"orderPage"_s)->widget();
        // These pointers turn null when their widget is destroyed, so the checks after each switch
        // prove that the parts were re-coloured or re-worded and not replaced.
        const QPointer<QLabel> facts = w.need<QLabel>(u"orderFacts"_s);
        const QPointer<TabroTable> lines = w.need<TabroTable>(u"orderLines"_s);
        const QPointer<QWidget> face = w.need<TabroButton>(u"copyMessage"_s)->face();
        w.window.activateWindow();
        // A widget has the keyboard focus only in an active window, so the test waits for that
        // before setting the focus.
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        face->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(face->hasFocus());
        const QColor lightAttention = TabroTheme::of().attention.foreground;
        QCOMPARE(lines->row(0).styles[4].color, std::optional(lightAttention));

        scope.apply({.theme = kitTheme(TabroBrightness::dark)});
        QCOMPARE(w.need<QScrollArea>(u"orderPage"_s)->widget(), page);
        QVERIFY(facts && lines && face && face->hasFocus());
        QCOMPARE(facts->palette().color(QPalette::WindowText), TabroTheme::of().neutrals.muted);
        // Makes sure that the two themes differ in this colour. If they did not, the next
        // comparison would hold even for a table that kept its old styles.
        QVERIFY(TabroTheme::of().attention.foreground != lightAttention);
        QCOMPARE(lines->row(0).styles[4].color, std::optional(TabroTheme::of().attention.foreground));

        const QString russianFacts = facts->text();
        const auto language = switchAppLanguage(u"kk"_s);
        QCOMPARE(w.need<QScrollArea>(u"orderPage"_s)->widget(), page);
        QVERIFY(facts && lines && face && face->hasFocus());
        QVERIFY(facts->text() != russianFacts);
        // Re-wording rebuilds texts, and the cell's highlight must survive that in the colour of
        // the current, dark theme.
        QCOMPARE(lines->row(0).styles[4].color, std::optional(TabroTheme::of().attention.foreground));
    }

    // A package code reads in its words, a supplier's own unit text as it came.
    void theLinesWordTheirPackages() {
        Arr lines = linesLeft("2");
        // The second line is a copy of the first with another id and unit, so the two rows differ
        // only in what is tested: "pack" is a known code and gets its word, "мешок" is not and
        // passes through.
        Obj coded = lines.at(0).toObject();
        coded.insert("id", "ln2");
        coded.insert("purchaseUnit", "pack");
        lines.append(coded);
        OrderWindow w(orderJson("po1", "SENT", lines));
        auto* table = w.need<TabroTable>(u"orderLines"_s);
        QCOMPARE(table->row(0).cells[1], u"мешок"_s);
        QCOMPARE(table->row(1).cells[1], u"упаковка"_s);
    }

    void aDraftHighlightsNothingToAwait() {
        for (const QString& status : {u"DRAFT"_s, u"SENT"_s}) {
            OrderWindow w(orderJson("po1", status, linesLeft("4")));
            auto* table = w.need<TabroTable>(u"orderLines"_s);
            // Both orders have 4 left on their line. Only the sent one is highlighted, since goods
            // of a draft are not on their way yet.
            QCOMPARE(table->row(0).styles[4].color.has_value(), status != u"DRAFT");
        }
    }

    void aStepPressedTwiceRunsOnce() {
        OrderWindow w(orderJson("po1", "DRAFT", linesLeft("4")));
        FakeHold gate;
        w.f->server.on("POST", kBase + "/purchase-orders/po1/approve", FakeResponse::json(Obj{{"id", "po1"}}).held(gate));
        w.press(u"approveOrder"_s);
        QVERIFY(gate.waitForRequest());
        QVERIFY(!w.enabled(u"approveOrder"_s));
        w.press(u"approveOrder"_s);
        // Replaced while the step is still held, so that the reading after the step finds the
        // approved order. Set after the release, it could come too late and the page would show
        // the draft again.
        w.f->server.on("GET", kBase + "/purchase-orders/po1", FakeResponse::json(orderJson("po1", "APPROVED", linesLeft("4"))));
        gate.release();
        // The optional is tested first because the page may have no order at a given moment of the
        // wait.
        QVERIFY(tabroWaitFor([&] { return w.view->order() && w.view->order()->status == u"APPROVED"; }));
        QCOMPARE(w.f->server.count("POST", kBase + "/purchase-orders/po1/approve"), 1);
        QCOMPARE(w.message(), u"Заказ утверждён"_s);
        QVERIFY(w.shows(u"sendOrder"_s));
    }

    void receivingPressedTwiceMakesOneReceipt() {
        OrderWindow w(orderJson("po1", "SENT", linesLeft("4")));
        FakeHold gate;
        w.f->server.on("POST", kBase + "/goods-receipts", FakeResponse::json(Obj{{"id", "gr9"}, {"status", "DRAFT"}}).held(gate));
        w.press(u"receiveOrder"_s);
        QVERIFY(gate.waitForRequest());
        w.press(u"receiveOrder"_s);
        gate.release();
        // The new receipt opens under an object name made from its id, which shows that the id
        // from the server's answer was used.
        QVERIFY(tabroWaitFor([] {
            for (QWidget* top : QApplication::allWidgets())
                if (top->objectName() == u"goodsReceipt-gr9")
                    return true;
            return false;
        }));
        const QList<FakeRequest> sent = w.f->server.requests("POST", kBase + "/goods-receipts");
        QCOMPARE(sent.size(), 1);
        const Obj body = sent[0].json().toObject();
        QCOMPARE(body.value("purchaseOrderId").toString(), u"po1"_s);
        QCOMPARE(body.value("warehouseId").toString(), u"w-r1"_s);
        // The document id is made by the client and differs from run to run, so only its presence
        // is checked. It matters because receiveOrder names its operation key after it.
        QVERIFY(!body.value("clientDocumentId").toString().isEmpty());
    }

    // Receipts that could not be read offer neither a second receipt nor cancelling.
    void unreadReceiptsOfferNeitherReceiveNorCancel() {
        OrderWindow w(orderJson("po1", "SENT", linesLeft("4")), kAllPurchaseRights, false);
        w.f->server.on("GET", kBase + "/goods-receipts", FakeResponse::error(500, u"BROKEN"_s));
        w.open();
        QVERIFY(w.shows(u"receiptsNotLoaded"_s));
        QVERIFY(!w.shows(u"receiveOrder"_s) && !w.shows(u"cancelOrder"_s));
        // Confirming does not depend on the receipts, so it stays available while the two actions
        // that do are withdrawn.
        QVERIFY(w.shows(u"confirmOrder"_s));
        w.f->server.on("GET", kBase + "/goods-receipts", FakeResponse::json(Obj{{"items", Arr{}}}));
        // The reload reads the receipts again, this time with an empty list. That now counts as
        // known, so both actions come back without the page being opened anew.
        w.press(u"reloadOrder"_s);
        QVERIFY(tabroWaitFor([&] { return w.shows(u"receiveOrder"_s); }));
        QVERIFY(w.shows(u"cancelOrder"_s));
    }

    void theMessageIsCopiedNeverOpened() {
        QString copied;
        // The lambda replaces the real clipboard and refers to a local variable, so it is taken
        // out again at the end of the test.
        TabroClipboard::setWriter([&copied](const QString& text) { copied = text; });
        OrderWindow w(orderJson("po1", "APPROVED", linesLeft("4")));
        w.press(u"copyMessage"_s);
        QCOMPARE(copied, u"Здравствуйте, заказ"_s);
        QCOMPARE(w.message(), u"Текст скопирован"_s);
        w.press(u"copyWhatsapp"_s);
        QCOMPARE(copied, u"https://wa.me/1?text=x"_s);
        QCOMPARE(w.message(), u"Ссылка скопирована: откройте её в браузере"_s);
        TabroClipboard::setWriter({});
    }

    // Inside the section frame, with the stock right and the order's warehouse in the branch,
    // the receipt is handed to the stock section; without the frame it opens as a page.
    void anOpenReceiptGoesToTheStockSection() {
        OrderWindow w(orderJson("po1", "SENT", linesLeft("4")), kAllPurchaseRights, false);
        w.f->server.on("GET", kBase + "/goods-receipts",
                       FakeResponse::json(Obj{{"items", Arr{Obj{{"id", "gr1"}, {"status", "CHECKING"}, {"purchaseOrderId", "po1"}}}}}));
        w.f->server.on("GET", kBase + "/warehouses", FakeResponse::json(Obj{{"items", Arr{Obj{{"id", "w-r1"}, {"name", "Основной"}, {"restaurantId", "r2"}, {"active", true}}}}}));
        QStringList places;
        // The window owns the scope, and it must be there before the page is opened, since the
        // hand-off goes through the open callback it carries. The places asked for are collected
        // in the list.
        new PageScope(&w.window, PageScopeData{.wide = true, .open = [&places](const QString& p) { places << p; }});
        w.open();
        QCOMPARE(w.text(u"receiveOrder"_s), u"Продолжить приёмку"_s);
        w.press(u"receiveOrder"_s);
        QVERIFY(tabroWaitFor([&] { return !places.isEmpty(); }));
        QCOMPARE(places, QStringList{u"stock"_s});
        // The request left on the controller is what the stock section is to pick up: the
        // receipt's id together with its warehouse. The order already had an open receipt, so no
        // new one may be sent.
        QVERIFY(w.f->controller->receiptRequest.has_value());
        QCOMPARE(w.f->controller->receiptRequest->goodsReceiptId, u"gr1"_s);
        QCOMPARE(w.f->controller->receiptRequest->warehouseId, u"w-r1"_s);
        QCOMPARE(w.f->server.count("POST", kBase + "/goods-receipts"), 0);
    }

    // Closed while a step waits for its answer, and while the need list makes its orders.
    void closedMidStep() {
        OrderWindow w(orderJson("po1", "DRAFT", linesLeft("4")));
        FakeHold gate;
        w.f->server.on("POST", kBase + "/purchase-orders/po1/approve", FakeResponse::json(Obj{{"id", "po1"}}).held(gate));
        w.press(u"approveOrder"_s);
        QVERIFY(gate.waitForRequest());
        // The page is destroyed while its request is under way, and the answer is let through only
        // afterwards. What resumes then must not touch the page; the wait for nothing in flight
        // makes sure that the answer has really arrived within the test.
        delete w.view;
        gate.release();
        QVERIFY(tabroWaitFor([&] { return w.f->controller->api().client()->inFlight() == 0; }));

        NeedWindow n;
        FakeHold made;
        n.f->server.on("POST", kBase + "/purchase-orders/from-requests",
                       FakeResponse::json(Obj{{"purchaseOrderIds", Arr{"p1"}}}).held(made));
        n.press(u"makeOrders"_s);
        QVERIFY(made.waitForRequest());
        // The tab leaves the window's layout as it is destroyed. The harness still holds the old
        // plain pointer, so nothing after this line may use n.tab.
        delete n.tab;
        made.release();
        QVERIFY(tabroWaitFor([&] { return n.f->controller->api().client()->inFlight() == 0; }));
    }

    // Closed while its order is read: nothing resumes into the page.
    void closedMidLoad() {
        OrderWindow w(orderJson("po1", "SENT", linesLeft("4")), kAllPurchaseRights, false);
        FakeHold gate;
        w.f->server.on("GET", kBase + "/purchase-orders/po1", FakeResponse::json(orderJson("po1", "SENT")).held(gate));
        // Built by hand because open() waits for the order to be read, and here the order is held
        // back on purpose until the page is gone.
        auto* view = new PurchaseOrderView(*w.f->controller, u"po1"_s, [] {});
        w.window.layout()->addWidget(view);
        QVERIFY(gate.waitForRequest());
        delete view;
        gate.release();
        QVERIFY(tabroWaitFor([&] { return w.f->controller->api().client()->inFlight() == 0; }));
    }
};

TABRO_TEST(NeedTabTest)
TABRO_TEST(OrderViewTest)
#include "purchase_screen_test.moc"
