// The stock section: the warehouse load and choice, the page list by rights, the first page,
// the balances page's flows, and a rebuilt page after another warehouse is chosen.
#include "../doc_card/doc_card_fixture.h"
#include "app_language.h"
#include "async/spawn.h"
#include "kit_test_theme.h"
#include "screen_harness.h"
#include "test_main.h"

#include "state/common/recent_places.h"
#include "ui/common/page.h"
#include "ui/common/windows/floating_windows.h"
#include "ui/stock/balances_tab.h"
#include "ui/stock/document_editor_screen.h"
#include "ui/stock/documents_tab.h"
#include "ui/stock/nomenclature_page.h"
#include "ui/stock/receipts_tab.h"
#include "ui/stock/stock_screen.h"
#include "widgets/kit_control.h"

#include <QComboBox>
#include <QPushButton>

namespace {

// The kind is what the default choice depends on: a BRANCH warehouse is preferred, and without one
// the first in the list is taken.
QJsonObject warehouse(const QString& id, const QString& name, const QString& kind) {
    return QJsonObject{{"id", id}, {"name", name}, {"kind", kind}, {"restaurantId", "r2"}, {"active", true}};
}

// Everything one test needs for a stock section: the fixture with its server and controller, a
// window and the screen in it. Answers and page requests have to be set before open(), because the
// screen starts loading from then on. The fixture is declared first, so it is destroyed last,
// after the widgets that use its controller. The screen belongs to the window and is only watched
// here, which lets a test delete it early.
struct Section {
    std::unique_ptr<ControllerFixture> f;
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QPointer<StockScreen> screen;

    // Answers the document list with no items, so a page can load without more setup; a test that
    // needs documents registers its own answer over this one.
    explicit Section(const QStringList& rights = kCardRights) : f(stockFixture(rights)) {
        f->server.on("GET", kBase + "/stock-documents", FakeResponse::json(QJsonObject{{"items", QJsonArray{}}}));
    }
    // The screen and window go first, then this waits until no request is in flight, while the
    // controller and server still exist. Deleting is harmless when a test already removed the
    // screen, as the pointer is null by then.
    ~Section() {
        delete screen.data();
        window.reset();
        QTRY_VERIFY(c().api().client()->inFlight() == 0);
    }
    BusinessController& c() { return *f->controller; }
    // Registering again replaces the earlier answer, which is how a test changes the list between
    // two loads.
    void warehouses(const QJsonArray& list) {
        f->server.on("GET", kBase + "/warehouses", FakeResponse::json(QJsonObject{{"items", list}}));
    }
    // The list's answers wait until the test releases them.
    FakeHold heldWarehouses(const QJsonArray& list) {
        // The response and the caller get copies of one gate, so releasing the returned one lets
        // the held answer go.
        FakeHold gate;
        f->server.on("GET", kBase + "/warehouses", FakeResponse::json(QJsonObject{{"items", list}}).held(gate));
        return gate;
    }
    // Doesn't wait for any load, so a test can look at the screen while the warehouses are still
    // on their way. It gives the window a layout, and a widget takes only one, so opening a second
    // time needs a new window.
    void open(int width = 1200) {
        window->resize(width, 800);
        auto* layout = new QVBoxLayout(window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        screen = new StockScreen(c(), window.get());
        layout->addWidget(screen);
        window->show();
    }
    void openLoaded(int width = 1200) {
        open(width);
        // The load has two possible ends: the contents when there is a warehouse, or the note when
        // there is none.
        QTRY_VERIFY(screen->contents() || screen->findChild<QWidget*>(u"noWarehouse"_s));
    }
    // Finds the page by its type and gives null when another page is shown. After a rebuild the
    // old page may live a little longer, so tests first wait for a guarded pointer to it to clear.
    template <typename T> T* page() const { return screen->findChild<T*>(); }
    // Null when there is just one warehouse and so nothing to choose.
    TabroSelect* select() const { return screen->findChild<TabroSelect*>(u"warehouse"_s); }
};

// The branch warehouse stands second on purpose: a default of w2 can't be mistaken for simply
// taking the first entry.
const QJsonArray kTwo{warehouse(u"w1"_s, u"Склад бара"_s, u"BAR"_s), warehouse(u"w2"_s, u"Кухня"_s, u"BRANCH"_s)};


QStringList idsOf(const ContentsGroup& group) {
    QStringList ids;
    for (const ContentsItem& item : group.items)
        ids << item.id;
    return ids;
}

} // namespace

// Most tests go through a Section and read the result off the live widgets. Loads and rebuilds
// finish in the event loop, so checks that depend on them poll with QTRY macros, and QPointers
// tell a page that was rebuilt from one that stayed.
class StockScreenTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { setAppStrings(stringsFor(u"ru"_s)); }

    // "request" is the warehouse of a pending goods receipt, empty for none; "choice" tells
    // whether a warehouse selector is expected, and "first" which page opens.
    void theWarehouseChoiceAndItsDefault_data() {
        QTest::addColumn<QJsonArray>("list");
        QTest::addColumn<QString>("request");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<bool>("choice");
        QTest::addColumn<QString>("first");
        QTest::newRow("one warehouse") << QJsonArray{warehouse(u"w1"_s, u"Кухня"_s, u"BAR"_s)} << QString()
                                       << u"w1"_s << false << u"writeOffs"_s;
        QTest::newRow("no branch warehouse")
            << QJsonArray{warehouse(u"w1"_s, u"Бар"_s, u"BAR"_s), warehouse(u"w2"_s, u"Цех"_s, u"SHOP"_s)}
            << QString() << u"w1"_s << true << u"writeOffs"_s;
        QTest::newRow("the branch warehouse") << kTwo << QString() << u"w2"_s << true << u"writeOffs"_s;
        // The request asks for w1, which is not the default of this list, so the case shows that
        // it decides both the warehouse and the page.
        QTest::newRow("a goods-receipt request") << kTwo << u"w1"_s << u"w1"_s << true << u"receipts"_s;
    }
    void theWarehouseChoiceAndItsDefault() {
        QFETCH(QJsonArray, list);
        QFETCH(QString, request);
        QFETCH(QString, chosen);
        QFETCH(bool, choice);
        QFETCH(QString, first);
        Section s;
        s.warehouses(list);
        // Set in every case, also together with a receipt request, which must win over it and open
        // the receipts page.
        s.c().tabRequest = u"writeOffs"_s;
        if (!request.isEmpty())
            s.c().receiptRequest =
                BusinessController::ReceiptRequest{.purchaseOrderId = u"po1"_s, .goodsReceiptId = u"g1"_s,
                                                   .warehouseId = request};
        s.openLoaded();
        QCOMPARE(s.screen->chosen().value_or(QString()), chosen);
        QTRY_COMPARE(s.screen->contents()->openId().value_or(QString()), first);
        if (first == u"receipts") {
            QTRY_VERIFY(s.page<ReceiptsTab>());
        } else {
            QTRY_VERIFY(s.page<DocumentsTab>());
            QCOMPARE(s.page<DocumentsTab>()->warehouse().id, chosen);
            QCOMPARE(s.page<DocumentsTab>()->type(), u"WRITE_OFF"_s);
            // The key is made of the page, the warehouse and the generation of the page, for
            // instance "goods-writeOffs-w2-0" for the first build. Another warehouse or a rebuild
            // gives a different key.
            QCOMPARE(s.page<DocumentsTab>()->property("pageKey").toString(),
                     u"goods-writeOffs-"_s + chosen + u"-0"_s);
        }
        QCOMPARE(s.select() != nullptr, choice);
        // The page the section opened with must also be the newest entry among the recent places,
        // without the user choosing it.
        QCOMPARE(s.c().recent().entries().first().page.value_or(QString()), first);
    }

    // Each inner list is one group in the order shown. The reasons group appears only with the
    // right to manage reasons, and no empty group is left in its place without it.
    void groupsAndPagesFollowTheRights_data() {
        QTest::addColumn<QStringList>("rights");
        QTest::addColumn<QList<QStringList>>("groups");
        const QStringList base{"stock.view"};
        QTest::newRow("stock only")
            << base
            << QList<QStringList>{{"items", "semis"},
                                  {"receipts", "writeOffs", "processing", "cooking", "transfers", "returns",
                                   "inventory"},
                                  {"balances", "movement", "usage"}};
        QTest::newRow("recipes and reasons")
            << QStringList{"stock.view", "recipe.view", "writeoff.reason.manage"}
            << QList<QStringList>{{"items", "semis", "recipes"},
                                  {"receipts", "writeOffs", "processing", "cooking", "transfers", "returns",
                                   "inventory"},
                                  {"balances", "movement", "usage"},
                                  {"reasons"}};
        // The one case without stock.view: the reports are still listed, while "cooking" drops out
        // of the documents group.
        QTest::newRow("no production right")
            << QStringList{"receipt.post"}
            << QList<QStringList>{{"items", "semis"},
                                  {"receipts", "writeOffs", "processing", "transfers", "returns", "inventory"},
                                  {"balances", "movement", "usage"}};
    }
    void groupsAndPagesFollowTheRights() {
        QFETCH(QStringList, rights);
        QFETCH(QList<QStringList>, groups);
        auto f = stockFixture(rights);
        // The contents are built from the controller's rights alone, with no screen and no widget.
        const std::vector<ContentsGroup> contents = stockContents(nullptr, *f->controller);
        QList<QStringList> ids;
        for (const ContentsGroup& group : contents)
            ids << idsOf(group);
        QCOMPARE(ids, groups);
        // The heading is optional, and reading it here relies on the first group having one. The
        // comparison above has already left the slot if the groups differ.
        QCOMPARE(*contents.front().heading, u"Номенклатура"_s);
        QCOMPARE(contents.at(1).items.at(1).label, u"Акты списания"_s);
    }

    void pageLabels_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("label");
        QTest::newRow("items") << u"items"_s << u"Номенклатура"_s;
        QTest::newRow("semis") << u"semis"_s << u"Полуфабрикаты"_s;
        QTest::newRow("usage") << u"usage"_s << u"Отчёт о вхождении"_s;
        QTest::newRow("transfers") << u"transfers"_s << u"Внутренние перемещения"_s;
        QTest::newRow("cooking") << u"cooking"_s << u"Акты приготовления"_s;
        // An id that is not a known page comes back unchanged, so a label is never empty for it.
        QTest::newRow("other") << u"stock/other"_s << u"stock/other"_s;
    }
    void pageLabels() {
        QFETCH(QString, id);
        QFETCH(QString, label);
        // With no widget to ask, the strings are those set for the application in initTestCase().
        QCOMPARE(stockPageLabel(Strings::of(nullptr), id), label);
    }

    // The note goes to the balances tab at any width: the tab shows it in the bars of its medium
    // and wide forms, never in the narrow one.
    void theAccountantNoteAndTheBalancesActions_data() {
        QTest::addColumn<QStringList>("rights");
        QTest::addColumn<int>("width");
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<bool>("note");
        QTest::newRow("all rights") << kCardRights << 1200
                                    << QStringList{"balancesNewWriteOff", "balancesOpening", "balancesWarehouses"}
                                    << false;
        // The same rights at two widths must give the same actions and the same note, which shows
        // that the section itself doesn't decide by width.
        QTest::newRow("receipts only, wide")
            << QStringList{"stock.view", "receipt.post", "stock.document.create"} << 1200
            << QStringList{"balancesNewWriteOff"} << true;
        QTest::newRow("receipts only, narrow")
            << QStringList{"stock.view", "receipt.post", "stock.document.create"} << 700
            << QStringList{"balancesNewWriteOff"} << true;
    }
    void theAccountantNoteAndTheBalancesActions() {
        QFETCH(QStringList, rights);
        QFETCH(int, width);
        QFETCH(QStringList, actions);
        QFETCH(bool, note);
        Section s(rights);
        s.warehouses(kTwo);
        s.c().tabRequest = u"balances"_s;
        s.openLoaded(width);
        QTRY_VERIFY(s.page<BalancesTab>());
        // An action that isn't offered is an empty function, so testing each one tells what the
        // tab received without running it.
        const BalancesActions& given = s.page<BalancesTab>()->actions();
        QStringList shown;
        if (given.newWriteOff)
            shown << u"balancesNewWriteOff"_s;
        if (given.openingBalances)
            shown << u"balancesOpening"_s;
        if (given.branchWarehouses)
            shown << u"balancesWarehouses"_s;
        QCOMPARE(shown, actions);
        QCOMPARE(bool(given.note), note);
        // The note is a function of the string table, not a finished text, so it can be worded in
        // whatever language is current when it is shown.
        if (note)
            QCOMPARE(given.note(Strings::of(s.screen)), u"Приход и инвентаризацию проводит бухгалтер"_s);
    }

    // Follows the whole chain: the action opens an editor window, its result opens the card of the
    // new document, and closing the card rebuilds the balances page. The generation counts those
    // rebuilds.
    void aNewWriteOffOpensItsCardThenTheBalancesPageIsBuiltAfresh() {
        Section s;
        s.warehouses(kTwo);
        // The card that opens after the editor loads its document from the server, so the answer
        // must be in place before the chain starts.
        s.f->server.on("GET", kBase + "/stock-documents/d9", FakeResponse::json(writeOffDraft(u"d9"_s)));
        s.c().tabRequest = u"balances"_s;
        s.openLoaded();
        QTRY_VERIFY(s.page<BalancesTab>());
        // The guarded pointer clears when the old page is deleted, which proves the page was built
        // afresh; a lookup by type alone would find either one.
        QPointer<BalancesTab> before = s.page<BalancesTab>();
        before->actions().newWriteOff();
        QTRY_VERIFY(openEditor());
        // Closes the editor the way a finished edit does, by handing the written document back as
        // the window's result.
        closeWindowOf(openEditor(), QVariant::fromValue(DocumentEditorResult{.document = StockDocument::fromJson(writeOffDraft(u"d9"_s))}));
        QTRY_VERIFY(shownWidget(u"documentScreen-d9"_s));
        // The page must not be rebuilt while the card is still open, since the document can still
        // change there. Only dismissing the card takes the generation from 0 to 1.
        QCOMPARE(s.screen->generation(), 0);
        TabroRoute::of(shownWidget(u"documentScreen-d9"_s))->dismiss();
        QTRY_COMPARE(s.screen->generation(), 1);
        QTRY_VERIFY(!before);
        QTRY_VERIFY(s.page<BalancesTab>());
        // Same page, same default warehouse w2, but generation 1 instead of 0.
        QCOMPARE(s.page<BalancesTab>()->property("pageKey").toString(), u"goods-balances-w2-1"_s);
    }

    void anotherWarehouseRebuildsTheShownPage() {
        Section s;
        s.warehouses(kTwo);
        s.c().tabRequest = u"writeOffs"_s;
        s.openLoaded();
        QTRY_VERIFY(s.page<DocumentsTab>());
        QPointer<DocumentsTab> before = s.page<DocumentsTab>();
        QCOMPARE(before->warehouse().id, u"w2"_s);
        s.select()->combo()->setCurrentIndex(0);
        // QComboBox emits activated() only when a user picks an entry, not when the index is set
        // from code, so the test sends it itself. Index 0 is w1, the warehouse that is not the
        // default.
        Q_EMIT s.select()->combo()->activated(0);
        // Waits until the old page is gone, or the next lookup might still find it with w2.
        QTRY_VERIFY(!before);
        QTRY_VERIFY(s.page<DocumentsTab>());
        QCOMPARE(s.page<DocumentsTab>()->warehouse().id, u"w1"_s);
        QCOMPARE(s.screen->contents()->openId().value_or(QString()), u"writeOffs"_s);
        // Items and semis carry the choice above the page.
        awaitTask(s.screen->contents()->choose(u"items"_s));
        QTRY_VERIFY(s.page<NomenclaturePage>());
        // The selector is searched for from the page's parent, as it stands beside the page and
        // not inside it.
        auto* above = s.page<NomenclaturePage>()->parentWidget()->findChild<TabroSelect*>(u"warehouse"_s);
        QVERIFY(above);
        QVERIFY(above->maximumWidth() <= 360);
    }

    // An empty list is a valid answer, not a failure: the section explains it and offers to load
    // again, and a list that has been filled since then brings up the contents.
    void withoutAWarehouseANoteWithTheBranch() {
        Section s;
        s.warehouses(QJsonArray{});
        s.openLoaded();
        QWidget* note = s.screen->findChild<QWidget*>(u"noWarehouse"_s);
        QVERIFY(note);
        // Checks only the start, because the branch's own name follows the opening quote.
        QVERIFY(note->findChild<QLabel*>()->text().startsWith(u"У филиала «"_s));
        // The new answer has to be registered before the button is pressed, as the press sends the
        // request.
        s.warehouses(kTwo);
        press(s.screen->findChild<QWidget*>(u"loadWarehousesAgain"_s));
        QTRY_VERIFY(s.screen->contents());
    }

    // A new language words the note and its button in place.
    void theNoteFollowsTheLanguage() {
        Section s;
        s.warehouses(QJsonArray{});
        s.openLoaded();
        // Guarded pointers, so a note or button that was deleted and made again would show up as
        // null even if the new one has the same name.
        const QPointer<QWidget> note = s.screen->findChild<QWidget*>(u"noWarehouse"_s);
        const QPointer<TabroButton> again = s.screen->findChild<TabroButton*>(u"loadWarehousesAgain"_s);
        QVERIFY(note && again);
        const QString russian = note->findChild<QLabel*>()->text();
        const auto back = switchAppLanguage(u"kk"_s);
        // Runs the deletions put off with deleteLater(), so a replaced widget is really gone
        // before the pointers are checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(note && note == s.screen->findChild<QWidget*>(u"noWarehouse"_s) && again);
        const QString kazakh = note->findChild<QLabel*>()->text();
        QVERIFY(kazakh != russian && !kazakh.isEmpty());
        QCOMPARE(again->params().label, stringsFor(u"kk"_s).common().retry());
    }

    // Two loads overlap and the older one is answered last. Its list must be thrown away, or the
    // section would go back to a warehouse set the newer load has already replaced.
    void theNewestWarehouseLoadWins() {
        Section s;
        FakeHold older = s.heldWarehouses(QJsonArray{warehouse(u"old"_s, u"Старый"_s, u"BRANCH"_s)});
        s.open();
        // The first request must have reached the server before the answer is changed, otherwise
        // it would receive the new list and nothing would be left to arrive late.
        QVERIFY(older.waitForRequest());
        s.warehouses(kTwo);
        awaitTask(s.screen->_loadWarehouses());
        QCOMPARE(s.screen->chosen().value_or(QString()), u"w2"_s);
        older.release();
        QVERIFY(allAnswered(*s.c().api().client()));
        // The late list has one warehouse and the newer one two, so the size tells which of them
        // the screen kept.
        QCOMPARE(s.screen->warehouses()->size(), 2);
        QCOMPARE(s.screen->chosen().value_or(QString()), u"w2"_s);
    }

    // The screen is deleted while its request is open. The answer then arrives with no receiver,
    // and the task that waited for it must not touch the deleted screen.
    void closedDuringItsWarehouseLoad() {
        Section s;
        FakeHold load = s.heldWarehouses(kTwo);
        s.open();
        QVERIFY(load.waitForRequest());
        // Confirms that the screen is still loading, so the deletion really falls in the middle of
        // it.
        QVERIFY(s.screen->findChild<QLabel*>(u"loadingStock"_s));
        delete s.screen.data();
        load.release(); // to a screen that is gone
        QVERIFY(allAnswered(*s.c().api().client()));
    }

    // In Kazakh the section's tabs and menus read in Kazakh, with their icons, and the page
    // shown stays the same widget.
    void theTabsFollowTheLanguage() {
        Section s;
        s.warehouses(kTwo);
        s.c().tabRequest = u"writeOffs"_s;
        // A wide page: underlined tabs with their icons.
        new PageScope(s.window.get(), PageScopeData{.title = u"Товары и склады"_s, .wide = true});
        s.openLoaded(1400);
        QTRY_VERIFY(s.page<DocumentsTab>());
        QPointer<DocumentsTab> page = s.page<DocumentsTab>();
        // Reads tabs and menus alike by the prefix of their object names and skips hidden buttons.
        // The icon is noted in the text, so a tab that lost its icon on the switch fails the same
        // comparison as a wrong word.
        const auto tabs = [&s] {
            QStringList names;
            for (const QPushButton* b : s.screen->findChildren<QPushButton*>())
                if (b->isVisibleTo(s.screen) && (b->objectName().startsWith(u"contents:"_s) ||
                                                  b->objectName().startsWith(u"contentsMenu:"_s)))
                    names << b->text() + (b->icon().isNull() ? u""_s : u" +icon"_s);
            return names;
        };
        // Written from the string table, so one list serves both languages. The documents menu
        // also names the page that is open, here the write-offs, after a colon.
        const auto expected = [](const Strings& t) {
            const GoodsTexts& g = t.goods();
            return QStringList{g.secItems() + u" +icon"_s, g.secSemis() + u" +icon"_s,
                               g.groupDocuments() + u": "_s + t.docs().kinds(u"WRITE_OFF"_s).value_or(QString()) +
                                   u" +icon"_s,
                               g.groupReports() + u" +icon"_s};
        };
        QTRY_COMPARE(tabs(), expected(stringsFor(u"ru"_s)));
        // As the program's language object does on a switch.
        setAppStrings(stringsFor(u"kk"_s));
        // The strings are swapped before the announcement, because widgets word themselves anew
        // when they hear it and would otherwise read the old table.
        awaitTask(s.c().language().choose(u"kk"_s));
        tabroAnnounceLanguage();
        QTRY_COMPARE(tabs(), expected(stringsFor(u"kk"_s)));
        // Makes sure the two languages really differ here; with equal words the comparison above
        // would pass without any change.
        QVERIFY(tabs() != expected(stringsFor(u"ru"_s)));
        // The same pointer as before the switch: the page was reworded in place, so what the user
        // had on it isn't lost.
        QCOMPARE(s.page<DocumentsTab>(), page.data());
        // The application's strings outlive this test, and the ones after it expect Russian.
        setAppStrings(stringsFor(u"ru"_s));
        awaitTask(s.c().language().choose(u"ru"_s));
    }

    void gallery_data() { Gallery::rows(); }
    void gallery() {
        QFETCH(bool, dark);
        Gallery gallery(dark, QColor("#1F6FEB"));
        Section s;
        s.warehouses(QJsonArray{warehouse(u"w1"_s, u"Кухня"_s, u"BRANCH"_s),
                                warehouse(u"w2"_s, u"Склад бара"_s, u"BAR"_s)});
        // The answer is worked out for each request: a query for drafts gets one draft, any other
        // gets two posted documents, one of them reversed, so the picture shows rows in different
        // states.
        s.f->server.on(
            "GET", kBase + "/stock-documents", [](const FakeRequest& r) {
                if (r.query.queryItemValue("status") == u"DRAFT")
                    return FakeResponse::json(QJsonObject{{"items", QJsonArray{writeOffDraft(u"d1"_s)}}});
                return FakeResponse::json(QJsonObject{
                    {"items", QJsonArray{with(writeOffDraft(u"p1"_s), {{"status", "POSTED"}, {"docNo", 12}, {"totalAmount", "1140.50"}}),
                                         with(writeOffDraft(u"p2"_s), {{"status", "POSTED"},
                                                                       {"docNo", 11},
                                                                       {"totalAmount", "305.00"},
                                                                       {"reversedByDocumentId", "r1"}})}}});
            });
        s.c().tabRequest = u"writeOffs"_s;
        // The two widths lie on either side of the 900 that picks the picture's name below: 1280
        // gives the wide one, 760 the narrow one.
        for (const int width : {1280, 760}) {
            s.openLoaded(width);
            QTRY_VERIFY(s.page<DocumentsTab>() && s.page<DocumentsTab>()->loaded());
            QTest::qWait(50); // gallery: lets layouts and pictures settle before the shot; nothing is asserted on it
            gallery.shoot(s.window.get(), width > 900 ? u"stock_write_offs_wide"_s : u"stock_write_offs_narrow"_s);
            // open() puts a layout on the window, so the next width needs a fresh one. The screen
            // is deleted first, and the page request is set again for the next screen to open on
            // the write-offs.
            delete s.screen.data();
            s.window = std::make_unique<QWidget>();
            s.c().tabRequest = u"writeOffs"_s;
        }
    }
};

TABRO_TEST(StockScreenTest)
#include "stock_screen_test.moc"
