// The receipts page: drafts listed once (and never hidden past the first hundred), the queries
// it sends, the newest load winning, and the question before unsaved edits are left.
#include "receipt_fixture.h"
#include "test_main.h"

#include "ui/common/message_area.h"
#include "ui/stock/doc_frame.h"
#include "ui/stock/doc_list.h"
#include "ui/purchase/goods_receipt_screen.h"
#include "ui/stock/receipts_tab.h"

#include "closed_port.h"
#include "state/stock/stock_api.h"
#include "state/stock/stock_queue.h"

namespace {
// Rows made here differ just by id and status, so a test that compares ids is not swayed by other
// fields.
QJsonObject receipt(const QString& id, const QString& status) {
    return QJsonObject{{"id", id},
                       {"type", "RECEIPT"},
                       {"status", status},
                       {"version", 1},
                       {"docNo", 5},
                       {"warehouseId", "w1"},
                       {"supplierName", "Фермер"},
                       {"occurredAt", "2024-03-14T09:30:00Z"},
                       {"lines", QJsonArray{}}};
}
// Wraps documents in the "items" object the list endpoints answer with; the goods receipt list
// uses it as well.
QJsonObject page(const QList<QJsonObject>& docs) {
    QJsonArray items;
    for (const QJsonObject& d : docs)
        items.append(d);
    return QJsonObject{{"items", items}};
}

// One tab with its own host and window. Call serve() before open(), because the tab begins loading
// when it is made; serve() may be called again later to change what the next load gets. The tab is
// held by a QPointer, which turns null if something else deletes it first.
struct Page {
    ReceiptHost h;
    std::unique_ptr<QWidget> window;
    QPointer<ReceiptsTab> tab;

    // The drafts query has its own route and every other query on the path gets the plain one. The
    // delay applies to the plain list alone, so a load can have its drafts and still be waiting
    // for the rest.
    void serve(const QList<QJsonObject>& drafts, const QList<QJsonObject>& all, int delayAll = 0) {
        h.server().on("GET", kBase + "/stock-documents", FakeResponse::json(page(all)).delayHead(delayAll));
        h.server().on("GET", kBase + "/stock-documents?status=DRAFT", FakeResponse::json(page(drafts)));
        h.server().on("GET", kBase + "/inventory-items",
                      FakeResponse::json(QJsonObject{{"items", QJsonArray{}}}));
        h.server().on("GET", kBase + "/units", FakeResponse::json(QJsonObject{{"items", QJsonArray{}}}));
    }
    // Returns once the first load has ended, so callers can read the rows straight away.
    void open() {
        window = std::make_unique<QWidget>();
        window->resize(1200, 900);
        auto* layout = new QVBoxLayout(window.get());
        tab = new ReceiptsTab(h.c(), Warehouse::fromJson({{"id", "w1"}, {"name", "Кухня"}}), nullptr, window.get());
        layout->addWidget(tab);
        window->show();
        QTRY_VERIFY(tab->loaded());
    }
    // The tab goes first, then its window, and the host with the controller last as a member.
    // Deleting through a null QPointer does nothing, so a test may delete the tab itself
    // beforehand.
    ~Page() {
        delete tab.data();
        window.reset();
    }
    // Reads the rows handed to the list widget, after merging. Rows not yet set count as none.
    QStringList ids() const {
        QStringList seen;
        for (const DocRow& r : tab->list()->params().rows.value_or(QList<DocRow>()))
            seen << r.id;
        return seen;
    }
};
} // namespace

class ReceiptsTabTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void rows() {
        Page p;
        // d1 is on both lists; d200 is a draft past the drafts query's hundred.
        p.serve({receipt("d1", "DRAFT")}, {receipt("d1", "DRAFT"), receipt("p1", "POSTED"),
                                           receipt("d200", "DRAFT"), receipt("c1", "CANCELLED")});
        p.open();
        // d1 is merged into one row, and d200 stays although the drafts answer lacks it: a draft
        // found just in the full list must still be shown.
        QCOMPARE(p.ids(), (QStringList{"d1", "p1", "d200", "c1"}));
    }

    void deletedOnlyOnAllReceipts() {
        Page p;
        p.serve({}, {});
        p.open();
        QCOMPARE(p.tab->list()->params().emptyText, u"Приходных накладных пока нет"_s);
        // Clears the first load's requests, so the two counted below come from the switch.
        p.h.server().clearLog();
        auto* deleted = p.tab->findChild<TabroSwitchRow*>(u"showDeleted"_s);
        QVERIFY(deleted);
        QTRY_VERIFY(deleted->isVisible());
        QTest::mouseClick(deleted, Qt::LeftButton, {}, QPoint(10, deleted->height() / 2));
        // The count is by path and so takes in both queries: flipping the switch reloads the
        // drafts and the full list.
        QTRY_COMPARE(p.h.server().requests("GET", kBase + "/stock-documents").size(), 2);
        for (const FakeRequest& r : p.h.server().requests("GET", kBase + "/stock-documents")) {
            // The two requests may come in either order, so each is recognised by its status. The
            // full list carries "deleted" and a limit of 30; the drafts query has no "deleted" and
            // a limit of 100.
            const bool drafts = r.query.queryItemValue("status") == u"DRAFT";
            QCOMPARE(r.query.hasQueryItem("deleted"), !drafts);
            QCOMPARE(r.query.queryItemValue("limit"), drafts ? u"100"_s : u"30"_s);
        }
    }

    // Two loads overlap and the one started first ends last. Its rows must be thrown away, or the
    // page would go back to old data.
    void olderLoadDropped() {
        Page p;
        p.serve({}, {receipt("p1", "POSTED")});
        p.open();
        // The full list now answers 400 ms late, which keeps the first of the two loads open while
        // the second runs.
        p.serve({}, {receipt("old", "POSTED")}, 400);
        // The task is kept and not awaited, so the next load can start beside it.
        auto slowCall = p.tab->load();
        p.serve({}, {receipt("new", "POSTED")});
        awaitTask(p.tab->load());
        QCOMPARE(p.ids(), QStringList{"new"});
        // Lets the slow load finish; the rows are compared again after it, because that is when an
        // old answer would overwrite them.
        awaitTask(std::move(slowCall));
        QCOMPARE(p.ids(), QStringList{"new"});
    }

    // Leaving a card with edits puts select() on hold until the user answers. Choosing to stay
    // must leave both the selection and the card as they were.
    void unsavedEditsAsk() {
        Page p;
        p.serve({receipt("d1", "DRAFT")}, {receipt("p1", "POSTED")});
        p.open();
        awaitTask(p.tab->select(ReceiptsTab::Pick{ReceiptsTab::Kind::fresh}));
        auto* card = qobject_cast<ReceiptCard*>(p.tab->detail());
        QVERIFY(card);
        card->addLine(InventoryItem::fromJson(receiptItem("egg", "Яйцо")));
        // The added line counts as an unsaved edit, and the guard that asks is registered some
        // time after it.
        QTRY_VERIFY(LeaveGuard::current());
        // Not awaited yet: the task ends after the question is answered, so waiting here would
        // block the press that answers it.
        auto switchCall = p.tab->select(ReceiptsTab::Pick{ReceiptsTab::Kind::document, u"p1"_s});
        QTRY_VERIFY(shownWidget(u"stayOnCard"_s));
        press(shownWidget(u"stayOnCard"_s));
        awaitTask(std::move(switchCall));
        QCOMPARE(p.tab->selection()->kind, ReceiptsTab::Kind::fresh);
        // The same widget, not a new card of the same kind, which would have lost the added line.
        QCOMPARE(p.tab->detail(), static_cast<QWidget*>(card));
    }

    // The new card that saved its first draft goes on editing it while the list selects it.
    void savedDraftKeepsItsCard() {
        Page p;
        p.serve({}, {});
        p.h.serveDrafts();
        p.open();
        awaitTask(p.tab->select(ReceiptsTab::Pick{ReceiptsTab::Kind::fresh}));
        auto* card = qobject_cast<ReceiptCard*>(p.tab->detail());
        QVERIFY(card);
        // Unticked so that saving leaves a draft instead of going on to post it.
        card->findChild<QCheckBox*>(u"postNowBox"_s)->setChecked(false);
        card->addLine(InventoryItem::fromJson(receiptItem("egg", "Яйцо")));
        // The object names end in the line's index, and the one added line is 0.
        auto* qty = card->findChild<NumField*>(u"lineQty-0"_s);
        auto* price = card->findChild<NumField*>(u"linePrice-0"_s);
        typeInto(qty, u"2"_s);
        typeInto(price, u"50"_s);
        // Waits until nothing is in flight, so that what follows the click comes from the save.
        QTRY_COMPARE(p.h.c().api().client()->inFlight(), 0);
        card->findChild<TabroButton*>(u"saveReceipt"_s)->face()->click();
        // The save gives the card an id, and the selection moves from the fresh receipt to
        // document d1.
        QTRY_VERIFY(p.tab->selection() && p.tab->selection()->kind == ReceiptsTab::Kind::document);
        QCOMPARE(p.tab->selection()->id.value_or(QString()), u"d1"_s);
        // The pointer must be the same: rebuilding the card on this change of selection would drop
        // its focus and typed state.
        QCOMPARE(p.tab->detail(), static_cast<QWidget*>(card));
        QCOMPARE(p.ids(), QStringList{"d1"});
        // With everything saved there is nothing left to ask about, so the guard goes away.
        QTRY_VERIFY(!LeaveGuard::current());
    }

    // A posting that could not be sent waits in the queue. While it waits, the list must not offer
    // to post the draft again, or one receipt could be posted by two presses.
    void aDraftWhosePostingWaitsIsNotPostedAgain() {
        Page p;
        p.serve({receipt("d1", "DRAFT")}, {});
        p.open();
        // The same row is tested before and after, so the difference in its actions comes from the
        // queue and not from newly loaded data.
        const DocRow row = p.tab->list()->params().rows->first();
        QVERIFY(p.tab->list()->params().actsOf(row).contains(DocAction{u"post"_s}));
        QVERIFY(p.tab->list()->params().canPost(row));
        // Nothing listens on this address, so the posting cannot reach a server.
        p.h.c().api().setBaseUrl(closedPortUrl());
        // PressKept reports that the press was stored for later, which is the expected end here.
        // The wait on the queue below is the real check.
        try {
            awaitTask(StockApi(p.h.c()).postStockDocument(u"d1"_s, StockPosting{.type = u"RECEIPT"_s}));
        } catch (const PressKept&) {
        }
        QTRY_VERIFY(p.h.c().stockQueue().postOf(u"d1"_s));
        const DocActs acts = p.tab->list()->params().actsOf(row);
        // The action may be missing or may be listed with a reason that blocks it. What must not
        // occur is a "post" without a reason.
        QVERIFY(std::none_of(acts.begin(), acts.end(),
                             [](const DocAction& a) { return a.id == u"post" && !a.reason; }));
        QVERIFY(!p.tab->list()->params().canPost(row));
    }

    // A purchase order's goods receipt asked for this warehouse opens and the request is taken;
    // one for another warehouse is left to its page.
    void takesTheGoodsReceiptRequestOfItsWarehouse() {
        for (const QString& warehouse : {u"w1"_s, u"w2"_s}) {
            Page p;
            p.serve({}, {});
            // Set before the tab exists, as a page that sends the user here would do.
            p.h.c().receiptRequest = BusinessController::ReceiptRequest{
                .purchaseOrderId = u"po1"_s, .goodsReceiptId = u"g1"_s, .warehouseId = warehouse};
            p.open();
            if (warehouse == u"w1") {
                QCOMPARE(p.tab->selection(), std::optional(ReceiptsTab::Pick{ReceiptsTab::Kind::order, u"g1"_s}));
                // Taking the request clears it, so it cannot open the same receipt a second time.
                QVERIFY(!p.h.c().receiptRequest);
                QTRY_VERIFY(p.tab->detail() && p.tab->detail()->objectName() == u"card-order-g1"_s);
            } else {
                QVERIFY(!p.tab->selection());
                // For w2 the request stays where it is, ready for the tab of that warehouse.
                QVERIFY(p.h.c().receiptRequest);
                QVERIFY(!p.tab->detail());
            }
        }
    }

    // The receipt of an order shows in the tab's place with the tab's warehouse and the listed
    // supplier; a step it takes reloads the list.
    void embedsTheGoodsReceiptOfAnOrder() {
        Page p;
        p.serve({}, {});
        // The supplier appears in this list answer and not in the receipt's own below, so the name
        // shown on the screen must have been handed over from the list.
        p.h.server().on("GET", kBase + "/goods-receipts",
                        FakeResponse::json(QJsonObject{{"items", QJsonArray{QJsonObject{
                                                                     {"id", "g1"}, {"status", "DRAFT"},
                                                                     {"supplierName", "Алма"},
                                                                     {"occurredAt", "2024-03-14T04:15:00Z"}}}}}));
        p.h.server().on("GET", kBase + "/goods-receipts/g1",
                        FakeResponse::json(QJsonObject{{"id", "g1"}, {"version", 1}, {"status", "DRAFT"},
                                                       {"lines", QJsonArray{}}}));
        p.h.server().on("POST", kBase + "/goods-receipts/g1/check",
                        FakeResponse::json(QJsonObject{{"id", "g1"}, {"version", 2}, {"status", "CHECKING"},
                                                       {"lines", QJsonArray{}}}));
        p.h.c().receiptRequest = BusinessController::ReceiptRequest{
            .purchaseOrderId = u"po1"_s, .goodsReceiptId = u"g1"_s, .warehouseId = u"w1"_s};
        p.open();
        QTRY_VERIFY(qobject_cast<GoodsReceiptScreen*>(p.tab->detail()));
        auto* screen = qobject_cast<GoodsReceiptScreen*>(p.tab->detail());
        // The screen exists before its receipt has loaded, so both are waited for.
        QTRY_VERIFY(screen->receipt());
        // The second label inside a fact holds its value. value(1) gives null when there are fewer
        // labels, and the fact then reads as empty.
        const auto fact = [&](const QString& key) {
            const QList<QLabel*> labels = screen->findChild<QWidget*>(key)->findChildren<QLabel*>();
            return labels.value(1) ? labels[1]->text() : QString();
        };
        QCOMPARE(fact(u"factSupplier"_s), u"Алма"_s);
        // No answer names the warehouse; "Кухня" comes from the tab's own Warehouse.
        QCOMPARE(fact(u"factWarehouse"_s), u"Кухня"_s);
        const int lists = p.h.server().count("GET", kBase + "/stock-documents");
        pressControl(screen->findChild<QWidget*>(u"checkReceipt"_s));
        QTRY_COMPARE(screen->receipt()->status(), u"CHECKING"_s);
        // Compared with "more than", because one reload sends two requests to this path, the
        // drafts and the full list.
        QTRY_VERIFY(p.h.server().count("GET", kBase + "/stock-documents") > lists);
        // The reload of the list must not replace the screen that caused it.
        QCOMPARE(p.tab->detail(), static_cast<QWidget*>(screen));
    }

    // The receipt of an order posted on its own page (the order's page pushes one when the
    // section cannot take it): the warehouse's list reads the open receipts again and drops it.
    void aReceiptPostedElsewhereLeavesTheList() {
        Page p;
        p.serve({}, {});
        const QJsonObject open{{"id", "g1"},          {"status", "READY_TO_POST"}, {"purchaseOrderId", "po1"},
                               {"supplierId", "s1"},  {"supplierName", "Алма"},    {"warehouseId", "w1"},
                               {"version", 1},        {"occurredAt", "2024-03-14T04:15:00Z"},
                               {"lines", QJsonArray{}}};
        p.h.server().on("GET", kBase + "/goods-receipts", FakeResponse::json(page({open})));
        p.h.server().on("GET", kBase + "/goods-receipts/g1", FakeResponse::json(open));
        p.open();
        // An open goods receipt is listed among the stock documents under its own id.
        QTRY_VERIFY(p.ids().contains(u"g1"_s));
        // A second window beside the tab, on the same controller. It is declared after the page,
        // so it and its screen are destroyed before that controller.
        QWidget elsewhere;
        new QVBoxLayout(&elsewhere);
        MessageArea::host(&elsewhere);
        auto* screen = new GoodsReceiptScreen(p.h.c(), {.goodsReceiptId = u"g1"_s});
        elsewhere.layout()->addWidget(screen);
        elsewhere.resize(1000, 700);
        elsewhere.show();
        QTRY_VERIFY(screen->receipt());
        // The count is taken after all answers are in; a read still under way would otherwise be
        // mistaken for the reload.
        QVERIFY(allAnswered(*p.h.c().api().client()));
        const int reads = p.h.server().count("GET", kBase + "/goods-receipts");
        QJsonObject posted = open;
        posted.insert("status", "POSTED");
        p.h.server().on("POST", kBase + "/goods-receipts/g1/post", FakeResponse::json(posted));
        // The list still returns g1, now as POSTED, so the tab has to drop it by its status and
        // cannot rely on the server leaving it out.
        p.h.server().on("GET", kBase + "/goods-receipts", FakeResponse::json(page({posted})));
        pressControl(screen->findChild<QWidget*>(u"postReceipt"_s));
        ScreenHarness other(&elsewhere);
        QTRY_VERIFY(other.shows(u"confirmPostReceipt"_s));
        other.press(u"confirmPostReceipt"_s);
        QTRY_COMPARE(screen->receipt()->status(), u"POSTED"_s);
        QVERIFY(allAnswered(*p.h.c().api().client()));
        // Exactly one more read: the posting made the tab look again, and did so once.
        QCOMPARE(p.h.server().count("GET", kBase + "/goods-receipts"), reads + 1);
        QVERIFY(!p.ids().contains(u"g1"_s));
    }

    // The tab is deleted between a request and its answer. The answer must then find nothing to
    // update and must not touch the deleted tab.
    void closedMidLoad() {
        Page p;
        p.serve({}, {});
        FakeHold drafts;
        // Replaces the drafts route from serve() with one whose answer is held back until
        // release().
        p.h.server().on("GET", kBase + "/stock-documents?status=DRAFT", FakeResponse::json(page({})).held(drafts));
        // Built by hand, because open() waits for the load to end and this one cannot end while
        // the answer is held.
        p.window = std::make_unique<QWidget>();
        p.tab =
            new ReceiptsTab(p.h.c(), Warehouse::fromJson({{"id", "w1"}, {"name", "Кухня"}}), nullptr, p.window.get());
        // Makes sure the request has reached the server, so the deletion falls in the middle of
        // the load.
        QVERIFY(drafts.waitForRequest());
        delete p.tab.data();
        drafts.release(); // to a tab that is gone
        // Waits for the late answer to be handled, since the trouble would show at that point and
        // not at the deletion.
        QVERIFY(allAnswered(*p.h.c().api().client()));
    }
};

TABRO_TEST(ReceiptsTabTest)
#include "receipts_tab_test.moc"
