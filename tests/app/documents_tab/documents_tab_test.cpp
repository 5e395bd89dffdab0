// The documents page of one type and warehouse against the fake server: what a load asks per
// page type, the newest load winning, drafts and pages, documents kept offline, rights, the
// document area and the editor's answers, the filters kept over loads and a change of language.
#include "../doc_card/doc_card_fixture.h"
#include "async/spawn.h"
#include "i18n/stock/goods_texts.h"
#include "i18n/common/strings.h"
#include "app_language.h"
#include "test_main.h"

#include "ui/common/windows/floating_windows.h"
#include "ui/orders/order_card_dialog.h"
#include "ui/stock/document_editor_screen.h"
#include "ui/stock/documents_tab.h"
#include "ui/stock/kept_document_screen.h"
#include "widgets/controls.h"

#include <QComboBox>

namespace {

const QString kDocs = kBase + "/stock-documents";

// The body is that of a write-off draft whatever the type; only status and type are replaced. That
// is enough for the list, which the tests check by id, state and actions.
QJsonObject doc(const QString& id, const QString& status, const QString& type = u"WRITE_OFF"_s) {
    return with(writeOffDraft(id), {{"status", status}, {"type", type}});
}

// The cursor is left out when empty, and a page without it is the last one: the list then reports
// no more pages.
QJsonObject pageOf(const QList<QJsonObject>& docs, const QString& next = {}) {
    QJsonArray items;
    for (const QJsonObject& d : docs)
        items.append(d);
    QJsonObject page{{"items", items}};
    if (!next.isEmpty())
        page.insert("nextCursor", next);
    return page;
}

QJsonObject keptWriteOff() {
    return QJsonObject{{"type", "WRITE_OFF"},
                       {"warehouseId", "w1"},
                       {"reasonCode", "SPOIL"},
                       {"occurredAt", "2024-03-14T09:30:00Z"},
                       {"lines", QJsonArray{QJsonObject{{"itemId", "i1"}, {"qty", "1500"}}}}};
}

// Holds one documents page with its server, controller and window. The fixture is declared first
// and so destroyed last, which keeps the controller alive while the page and its requests come to
// an end.
struct Tab {
    std::unique_ptr<ControllerFixture> f;
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QPointer<DocumentsTab> tab;

    explicit Tab(const QStringList& rights = kCardRights) : f(stockFixture(rights)) {
        f->server.on("GET", kBase + "/warehouses",
                     FakeResponse::json(QJsonObject{
                         {"items", QJsonArray{QJsonObject{{"id", "w1"}, {"name", "Кухня"}, {"active", true}},
                                              QJsonObject{{"id", "w2"}, {"name", "Бар"}, {"active", true}}}}}));
    }
    // The page goes first, then its window, and then the requests still under way are waited for
    // while the controller exists. A test may have deleted the page itself: the QPointer is then
    // null and the delete does nothing.
    ~Tab() {
        delete tab.data();
        window.reset();
        QTRY_VERIFY(c().api().client()->inFlight() == 0);
    }
    BusinessController& c() { return *f->controller; }
    FakeServer& server() { return f->server; }
    // Drafts and pages by the query: a handler per kind of request.
    void serve(const QList<QJsonObject>& drafts, const QJsonObject& page) {
        // The handler keeps its own copies of both answers. Calling serve again gives the next
        // loads a new set, which lets a test change the data between two loads.
        server().on("GET", kDocs, [drafts, page](const FakeRequest& r) {
            if (r.query.queryItemValue("status") == u"DRAFT")
                return FakeResponse::json(pageOf(drafts));
            return FakeResponse::json(page);
        });
    }
    // Returns without waiting for the load, for tests that need the page while its requests are
    // still open. The window is the page's parent and owns it.
    void open(const QString& type, int width = 1200) {
        window->resize(width, 800);
        auto* layout = new QVBoxLayout(window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        tab = new DocumentsTab(c(), Warehouse{.id = u"w1"_s, .name = u"Кухня"_s}, type, nullptr, window.get());
        layout->addWidget(tab);
        window->show();
    }
    void openLoaded(const QString& type, int width = 1200) {
        open(type, width);
        QTRY_VERIFY(tab->loaded());
        // Being loaded does not mean that nothing is under way, so the client is waited for too.
        // Requests counted after this call then belong to the test's own steps.
        QTRY_VERIFY(c().api().client()->inFlight() == 0);
    }
    QStringList rowIds() const {
        QStringList ids;
        for (const DocRow& row : tab->_rows())
            ids << row.id;
        return ids;
    }
    // The list's requests in order: "drafts", "page", "warehouses".
    QStringList asked() const {
        QStringList seen;
        for (const FakeRequest& r : f->server.requests()) {
            if (r.method != "GET")
                continue;
            // The path is compared whole, so reading a single document or posting one does not
            // count as a load of the list.
            if (r.path == kDocs)
                seen << (r.query.queryItemValue("status") == u"DRAFT" ? u"drafts"_s : u"page"_s);
            else if (r.path.endsWith("/warehouses"))
                seen << u"warehouses"_s;
        }
        return seen;
    }
    // The list's loads so far, as the server saw them: each asks for one page.
    int loads() const { return int(asked().count(u"page"_s)); }
    // Points the client at a closed port, so that the creation fails to reach a server and is kept
    // in the stock queue. PressKept is the expected outcome and is swallowed; another exception
    // would leave this method and fail the test. The client stays offline until reconnect is
    // called.
    void keepWriteOff() {
        c().api().setBaseUrl(closedPortUrl());
        try {
            awaitTask(StockApi(c()).createStockDocument(u"op1"_s, keptWriteOff()));
        } catch (const PressKept&) {
        }
        QTRY_VERIFY(c().api().client()->inFlight() == 0);
    }
    // Only restores the address. What was kept is sent when the test flushes the queue.
    void reconnect() { c().api().setBaseUrl(f->server.url(kBase)); }
};


} // namespace

class DocumentsTabTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { setAppStrings(stringsFor(u"ru"_s)); }

    // The expected lists are in the order in which the requests reach the server, one entry for
    // each request, so a repeated or missing one fails the row.
    void aLoadAsksPerPageType_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("noRevenue");
        QTest::addColumn<QStringList>("asked");
        QTest::newRow("write-offs") << u"WRITE_OFF"_s << false << QStringList{"drafts", "page"};
        // This page kind has no drafts, so its load asks for the page alone.
        QTest::newRow("no revenue") << u"WRITE_OFF"_s << true << QStringList{"page"};
        // Transfers and processing also load the warehouses; the other types do not ask for them.
        QTest::newRow("transfers") << u"TRANSFER"_s << false << QStringList{"drafts", "page", "warehouses"};
        QTest::newRow("processing") << u"PROCESSING"_s << false << QStringList{"drafts", "page", "warehouses"};
        QTest::newRow("opening balances") << u"OPENING_BALANCE"_s << false << QStringList{"drafts", "page"};
    }
    void aLoadAsksPerPageType() {
        QFETCH(QString, type);
        QFETCH(bool, noRevenue);
        QFETCH(QStringList, asked);
        Tab t;
        t.serve({}, pageOf({}));
        t.openLoaded(type);
        if (noRevenue) {
            // The page has already loaded once as write-offs. Clearing the log leaves only the
            // requests made by the change of kind.
            t.server().clearLog();
            t.tab->_setKind(u"NO_REVENUE"_s);
            // Checked before the event loop runs again: the change must drop the loaded state at
            // once, or the wait below would pass on the old load.
            QVERIFY(!t.tab->loaded());
            QTRY_VERIFY(t.tab->loaded());
            QVERIFY(!t.tab->findChild<QWidget*>(u"showDeleted"_s));
            QCOMPARE(t.tab->list()->params().emptyText, u"Заказов за счёт заведения пока нет"_s);
            QVERIFY(t.tab->list()->params().onNew);
        }
        QCOMPARE(t.asked(), asked);
        for (const FakeRequest& r : t.server().requests("GET", kDocs)) {
            QCOMPARE(r.query.queryItemValue("warehouseId"), u"w1"_s);
            QCOMPARE(r.query.queryItemValue("type"), noRevenue ? u"NO_REVENUE"_s : type);
            // Drafts are asked for up to 100 at once and have no paging of their own, while the
            // documents come 30 to a page.
            QCOMPARE(r.query.queryItemValue("limit"),
                     r.query.queryItemValue("status") == u"DRAFT" ? u"100"_s : u"30"_s);
        }
    }

    // The page's own filters are made once: a load they start and a change of language keep the
    // pressed switch, its focus and the chosen kind; their texts follow the language, and the
    // change sends nothing.
    void theFiltersOutliveLoadsAndALanguageChange() {
        Tab t;
        t.serve({}, pageOf({}));
        t.openLoaded(u"WRITE_OFF"_s);
        // A QPointer turns null when its widget is deleted, so it reveals a filter that was
        // rebuilt. Looking the widget up again later also reveals a second one made beside the
        // first.
        const QPointer<TabroSwitchRow> deleted = t.tab->findChild<TabroSwitchRow*>(u"showDeleted"_s);
        const QPointer<TabroSelect> kind = t.tab->findChild<TabroSelect*>(u"writeOffKind"_s);
        QVERIFY(deleted && kind);
        deleted->setFocus(Qt::TabFocusReason);
        QTest::keyClick(deleted, Qt::Key_Space);
        // One load from opening the page and one from the switch.
        QTRY_COMPARE(t.loads(), 2);
        QTRY_VERIFY(t.c().api().client()->inFlight() == 0);
        // Queued work is let run before the widgets are checked, so that a deletion put off to the
        // event loop would show here.
        QVERIFY(queuedWorkDone());
        QCOMPARE(t.server().requests("GET", kDocs).last().query.queryItemValue("deleted"), u"true"_s);
        QCOMPARE(t.tab->findChild<TabroSwitchRow*>(u"showDeleted"_s), deleted.data());
        QCOMPARE(t.tab->findChild<TabroSelect*>(u"writeOffKind"_s), kind.data());
        QVERIFY(deleted->hasFocus());
        const QString title = deleted->titleLabel()->text();
        const QString acts = kind->combo()->itemText(0);
        // The number of requests before the language changes; the same number at the end proves
        // that new texts need no new load.
        const qsizetype sent = t.server().requests().size();

        const auto russianAgain = switchAppLanguage(u"kk"_s);
        QVERIFY(queuedWorkDone());
        QVERIFY(deleted && kind);
        QCOMPARE(t.tab->findChild<TabroSwitchRow*>(u"showDeleted"_s), deleted.data());
        QVERIFY(deleted->hasFocus());
        // The same widget must show another text: keeping the filter is not enough if its language
        // stays behind.
        QVERIFY(deleted->titleLabel()->text() != title);
        QVERIFY(kind->combo()->itemText(0) != acts);
        QCOMPARE(kind->shownText(), Strings::of(kind).goods().filterActs());
        QCOMPARE(t.server().requests().size(), sent);
    }

    // Covers two races: an older search that answers after a newer one, and a next page that
    // answers after a reload. In both, the late answer must change nothing.
    void theNewestLoadWinsAndAnOvertakenPageIsDropped() {
        Tab t;
        FakeHold oldSearch, nextPage;
        // The order of the checks matters. Drafts are answered at once in every case, so that only
        // the old search and the next page are held back; a request matching none of the checks
        // gets the current first page with a cursor.
        t.server().on("GET", kDocs, [oldSearch, nextPage](const FakeRequest& r) {
            if (r.query.queryItemValue("status") == u"DRAFT")
                return FakeResponse::json(pageOf({}));
            if (r.query.queryItemValue("q") == u"старый")
                return FakeResponse::json(pageOf({doc(u"old"_s, u"POSTED"_s)})).held(oldSearch);
            if (r.query.hasQueryItem("cursor"))
                return FakeResponse::json(pageOf({doc(u"late"_s, u"POSTED"_s)})).held(nextPage);
            return FakeResponse::json(pageOf({doc(u"new"_s, u"POSTED"_s)}, u"c2"_s));
        });
        t.openLoaded(u"WRITE_OFF"_s);
        t.tab->list()->params().onSearch(u"старый"_s);
        // The old search must be at the server before the new one starts, or there would be no
        // older answer to arrive late.
        QVERIFY(oldSearch.waitForRequest());
        t.tab->list()->params().onSearch(QString());
        QTRY_COMPARE(t.rowIds(), QStringList{"new"});
        oldSearch.release(); // the older search answers last
        // A check that nothing changed means something only after the late answer has been
        // delivered, so all the answers are waited for first.
        QVERIFY(allAnswered(*t.c().api().client()));
        QCOMPARE(t.rowIds(), QStringList{"new"});

        // A next page overtaken by a load adds nothing.
        spawn(t.tab->_more(), u"more"_s);
        QVERIFY(nextPage.waitForRequest());
        QVERIFY(t.tab->list()->params().loadingMore);
        awaitTask(t.tab->_load());
        nextPage.release();
        QVERIFY(allAnswered(*t.c().api().client()));
        QCOMPARE(t.rowIds(), QStringList{"new"});
        // The overtaken request must also clear its loading mark, or the list would go on showing
        // a next page that is not coming.
        QVERIFY(!t.tab->list()->params().loadingMore);
    }

    // Drafts found on the documents' page are dropped, since the drafts' query already supplies
    // them. With 100 drafts and a page of d100 and p1, the list has 100 + 1 = 101 rows; the next
    // page brings d101 and p2 and adds one more, 102.
    void draftsComeFromTheirOwnQueryOnly() {
        Tab t;
        QList<QJsonObject> drafts;
        for (int i = 0; i < 100; ++i)
            drafts << doc(u"d"_s + QString::number(i), u"DRAFT"_s);
        // The hundred-and-first draft is on the documents' page only.
        t.serve(drafts, pageOf({doc(u"d100"_s, u"DRAFT"_s), doc(u"p1"_s, u"POSTED"_s)}, u"c2"_s));
        t.openLoaded(u"WRITE_OFF"_s);
        QStringList ids = t.rowIds();
        QCOMPARE(ids.size(), 101);
        QVERIFY(!ids.contains(u"d100"_s));
        QCOMPARE(ids.last(), u"p1"_s);
        // Answers the next page whatever the query. It has no cursor, so the list must end here.
        t.server().on("GET", kDocs, [](const FakeRequest&) {
            return FakeResponse::json(pageOf({doc(u"d101"_s, u"DRAFT"_s), doc(u"p2"_s, u"POSTED"_s)}));
        });
        awaitTask(t.tab->_more());
        ids = t.rowIds();
        QCOMPARE(ids.size(), 102);
        QVERIFY(!ids.contains(u"d101"_s));
        QCOMPARE(ids.last(), u"p2"_s);
        QVERIFY(!t.tab->list()->params().hasMore);
    }

    // Follows one write-off made offline: listed first as waiting, then refused by the server,
    // then dismissed and gone.
    void aWriteOffKeptOfflineIsListedFirstUntilSent() {
        Tab t;
        t.serve({doc(u"d1"_s, u"DRAFT"_s)}, pageOf({doc(u"p1"_s, u"POSTED"_s)}));
        t.openLoaded(u"WRITE_OFF"_s);
        const int loads = t.loads();
        t.keepWriteOff();
        // One kept row, the draft and the posted document. The kept row comes from the queue and
        // not from the server, which cannot be reached now.
        QTRY_COMPARE(t.rowIds().size(), 3);
        QVERIFY(t.rowIds().first().startsWith(u"kept-"_s));
        QCOMPARE(t.tab->_rows().first().state, DocState::waiting);
        // A kept write-off has no document on the server yet, so opening it is the only action
        // offered.
        QCOMPARE(t.tab->list()->params().actsOf(t.tab->_rows().first()), (DocActs{DocAction{u"open"_s}}));
        // The kept row opens the kept screen.
        t.tab->_act(t.tab->_rows().first(), u"open"_s);
        QTRY_VERIFY(qobject_cast<KeptDocumentScreen*>(t.tab->place()->document()));
        t.tab->_back();

        t.reconnect();
        // A refusal does not remove the write-off from the queue: it stays listed as refused until
        // it is dismissed.
        t.server().on("POST", kDocs, FakeResponse::error(422, "VALIDATION_FAILED", "Нет склада"));
        awaitTask(t.c().stockQueue().flush().wait());
        QTRY_COMPARE(t.tab->_rows().first().state, DocState::refused);
        awaitTask(t.c().stockQueue().dismiss(t.c().stockQueue().presses().first().id));
        QTRY_COMPARE(t.rowIds(), (QStringList{"d1", "p1"}));
        // Back reloaded once (its page comes after the reconnection); the queue's changes alone
        // reloaded nothing.
        QTRY_VERIFY(!t.tab->loading());
        QCOMPARE(t.loads(), loads + 1);
    }

    // Each row states what a set of rights gives on a page: the button for a new document, the
    // title of the sum column, and posting of several drafts at once.
    void rightsDecideNewSumsAndBulkPosting_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QStringList>("rights");
        QTest::addColumn<bool>("newButton");
        QTest::addColumn<QString>("sum");
        QTest::addColumn<bool>("bulk");
        const QStringList all = kCardRights;
        // A copy, so that the rows using all the rights keep the right to see costs.
        QStringList noCost = all;
        noCost.removeAll(u"stock.cost.view"_s);
        QTest::newRow("write-offs") << u"WRITE_OFF"_s << all << true << u"Себестоимость"_s << true;
        QTest::newRow("without costs") << u"WRITE_OFF"_s << noCost << true << QString() << true;
        QTest::newRow("viewing only") << u"WRITE_OFF"_s << QStringList{"stock.view"} << false << QString()
                                      << false;
        // The same rights as for write-offs, but drafts of this type cannot be posted in bulk; the
        // type decides here and not the right.
        QTest::newRow("transfers") << u"TRANSFER"_s << all << true << u"Себестоимость"_s << false;
        QTest::newRow("opening balances") << u"OPENING_BALANCE"_s << all << true << u"Себестоимость"_s << false;
    }
    void rightsDecideNewSumsAndBulkPosting() {
        QFETCH(QString, type);
        QFETCH(QStringList, rights);
        QFETCH(bool, newButton);
        QFETCH(QString, sum);
        QFETCH(bool, bulk);
        Tab t(rights);
        t.serve({doc(u"d1"_s, u"DRAFT"_s, type)}, pageOf({}));
        t.openLoaded(type);
        const DocListParams& p = t.tab->list()->params();
        QCOMPARE(bool(p.onNew), newButton);
        // A page without a sum column has no title at all; it is turned into an empty string to be
        // compared with the data row.
        QCOMPARE(p.sumTitle.value_or(QString()), sum);
        QCOMPARE(p.canPost(t.tab->_rows().first()), bulk);
    }

    // Once a posting waits in the queue, the draft must not be offered for posting a second time,
    // neither from its row nor in bulk.
    void aDraftWhosePostingWaitsIsNotPostedAgain() {
        Tab t;
        t.serve({doc(u"d1"_s, u"DRAFT"_s)}, pageOf({}));
        t.openLoaded(u"WRITE_OFF"_s);
        // The row is copied before the posting and used for both checks. Its data does not change,
        // so a different answer can come only from the queue.
        const DocRow row = t.tab->_rows().first();
        QVERIFY(t.tab->list()->params().actsOf(row).contains(DocAction{u"post"_s}));
        QVERIFY(t.tab->list()->params().canPost(row));
        t.c().api().setBaseUrl(closedPortUrl());
        try {
            awaitTask(StockApi(t.c()).postStockDocument(u"d1"_s, StockPosting{.type = u"WRITE_OFF"_s}));
        } catch (const PressKept&) {
        }
        // The row's actions depend on the queue, so the posting has to be found there before they
        // are asked for again.
        QTRY_VERIFY(t.c().stockQueue().postOf(u"d1"_s));
        const DocActs acts = t.tab->list()->params().actsOf(row);
        // The action may stay in the list if it carries a reason why it is blocked. Only a post
        // without a reason would be one the user can press.
        QVERIFY(std::none_of(acts.begin(), acts.end(),
                             [](const DocAction& a) { return a.id == u"post" && !a.reason; }));
        QVERIFY(!t.tab->list()->params().canPost(row));
    }

    // The first row comes from an order and opens the order's card, o5, in place of a document. An
    // ordinary row opens its document card.
    void rowsOpenTheirCardOrTheOrder() {
        Tab t;
        const QJsonObject fromOrder =
            with(doc(u"n1"_s, u"POSTED"_s, u"NO_REVENUE"_s), {{"sourceType", "ORDER"}, {"sourceId", "o5"}});
        t.serve({}, pageOf({fromOrder, doc(u"p1"_s, u"POSTED"_s)}));
        t.openLoaded(u"WRITE_OFF"_s);
        t.tab->_act(t.tab->_rows().first(), u"open"_s);
        QTRY_VERIFY(shownWidget(u"orderCard-o5"_s));
        QVERIFY(!t.tab->place()->document());

        t.serve({}, pageOf({doc(u"p1"_s, u"POSTED"_s)}));
        // The card reads its own document from the server, so this answer has to be there before
        // the row is acted on.
        t.server().on("GET", kDocs + "/p1", FakeResponse::json(doc(u"p1"_s, u"POSTED"_s)));
        t.tab->_act(t.tab->_rows().last(), u"reverse"_s);
        QTRY_VERIFY(t.tab->place()->document());
        // The key names the requested action as well as the document, so a card opened for
        // reversing differs from one that is merely opened.
        QCOMPARE(t.tab->place()->document()->property("placeKey").toString(), u"doc-p1-reverse"_s);
        auto* card = qobject_cast<DocumentScreen*>(t.tab->place()->document());
        QVERIFY(card);
    }

    // The editor closes with one of two results. A kept press opens its kept screen without a new
    // load; a created document opens its card and reloads the list once.
    void theEditorsAnswerOpensTheKeptOrTheNewDocument() {
        Tab t;
        t.serve({}, pageOf({}));
        t.openLoaded(u"WRITE_OFF"_s);
        spawn(t.tab->_new(), u"new"_s);
        QTRY_VERIFY(openEditor());
        const int loads = t.loads();
        // Only the id of a press is given back. The screen is expected to open for that id even
        // though the test put no such press in the queue.
        closeWindowOf(openEditor(), QVariant::fromValue(DocumentEditorResult{.kept = u"p3"_s}));
        QTRY_VERIFY(qobject_cast<KeptDocumentScreen*>(t.tab->place()->document()));
        QCOMPARE(qobject_cast<KeptDocumentScreen*>(t.tab->place()->document())->pressId(), u"p3"_s);
        QTRY_VERIFY(!openEditor());
        QVERIFY(!t.tab->loading());
        // The server has nothing new to tell about a document that never reached it, so the number
        // of loads stays the same.
        QCOMPARE(t.loads(), loads);

        t.tab->_back();
        QTRY_VERIFY(!t.tab->place()->document());
        t.server().on("GET", kDocs + "/d5", FakeResponse::json(doc(u"d5"_s, u"DRAFT"_s)));
        // Going back starts a load of its own. It must be over before the loads are counted again,
        // or it would be taken for the one the editor causes.
        QTRY_VERIFY(!t.tab->loading());
        spawn(t.tab->_new(), u"new"_s);
        QTRY_VERIFY(openEditor());
        const int before = t.loads();
        closeWindowOf(openEditor(), QVariant::fromValue(DocumentEditorResult{.document = StockDocument::fromJson(doc(u"d5"_s, u"DRAFT"_s))}));
        QTRY_VERIFY(qobject_cast<DocumentScreen*>(t.tab->place()->document()));
        QCOMPARE(t.tab->place()->document()->objectName(), u"documentScreen-d5"_s);
        QTRY_VERIFY(!t.tab->loading());
        QCOMPARE(t.loads(), before + 1);
    }

    // The page is deleted while its first load is held. The page is opened without waiting,
    // because that load cannot finish until it is released.
    void closedWithALoadInFlight() {
        Tab t;
        FakeHold load;
        t.server().on("GET", kDocs, FakeResponse::json(pageOf({})).held(load));
        t.open(u"TRANSFER"_s);
        QVERIFY(load.waitForRequest());
        // The QPointer becomes null here, so the destructor of the helper does not delete the page
        // a second time.
        delete t.tab.data();
        load.release(); // to a tab that is gone
        // Waits until the released answers have come in, so that a failure caused by them would
        // happen inside this test.
        QVERIFY(allAnswered(*t.c().api().client()));
    }
};

TABRO_TEST(DocumentsTabTest)
#include "documents_tab_test.moc"
