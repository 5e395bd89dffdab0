// The receipt templates page against the fake server: starting levels and one-shot requests,
// switching, the block editor's rules, dirty state and leaving, save and reset bodies, the
// debounced preview with only its newest answer shown, closing mid-call, and the gallery.
#include "../state/controller_fixture.h"
#include "app_language.h"
#include "await_task.h"
#include "beside_navigation.h"
#include "i18n/common/strings.h"
#include "kit_test_theme.h"
#include "page_message.h"
#include "screen_harness.h"
#include "test_main.h"
#include "ui/branch/kitchen_ticket_block.h"
#include "ui/common/leave_guard.h"
#include "ui/receipts/receipt_paper.h"
#include "ui/receipts/receipt_settings_tab.h"
#include "ui/receipts/receipts_screen.h"
#include "ui/settings/network_settings.h"
#include "widgets/controls.h"
#include "widgets/kit_widget.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
// Drives the receipt templates page the way a user would, against a fake server, and checks the
// widgets shown, the page's working copy and the requests sent. Small builders make the server's
// JSON, and `TemplatesPage` puts it behind fake routes, signs in and shows the page when a test
// calls `open()`. Whatever the first load should see, such as another answer, a requested level or
// a held response, has to be set before `open()`. Answers arrive through the event loop, so their
// effects are awaited with the QTRY macros, while edits to the working copy can mostly be checked
// at once.
const QString kBase = u"/api/v1"_s;

// Builds a block with its six common members spelled out, so that a whole block can be compared
// with one in a sent body. `extra` goes in last: a key already there is replaced, a new one such
// as "details" is added.
QJsonObject block(const QString& type, QJsonObject extra = {}) {
    QJsonObject b{{"type", type},     {"size", "NORMAL"}, {"bold", false},
                  {"inverse", false}, {"align", "LEFT"},  {"after", "NONE"}};
    for (auto it = extra.begin(); it != extra.end(); ++it)
        b.insert(it.key(), it.value());
    return b;
}

// The answer to a template request. Its three blocks take positions 0 to 2, so the first block a
// test adds is number 3, and version 3 is what a save has to send back. `extra` replaces whole
// top-level members and does not merge them: a test that passes its own "template" must repeat the
// feed, cut and copies it wants.
QJsonObject answerOf(QJsonObject extra = {}) {
    QJsonObject a{
        {"template", QJsonObject{{"blocks", QJsonArray{block("NUMBER"), block("TYPE"), block("ITEMS")}},
                                 {"feedLines", 4},
                                 {"cut", "PARTIAL"},
                                 {"copies", 2}}},
        {"version", 3},
        {"own", true},
        {"blocks", QJsonArray{"NUMBER", "TYPE", "ITEMS", "QR", "TEXT"}},
        {"required", QJsonArray{"NUMBER"}},
        {"details", QJsonArray{"MODIFIERS", "ITEM_COMMENT"}}};
    for (auto it = extra.begin(); it != extra.end(); ++it)
        a.insert(it.key(), it.value());
    return a;
}

// One line of text, by which a test can tell one preview answer from another. It names no width,
// so the paper's width is left to the page's choice.
QJsonObject previewOf(const QString& text) {
    return QJsonObject{{"lines", QJsonArray{QJsonObject{{"kind", "TEXT"}, {"text", text}}}},
                       {"feedLines", 2}};
}

// The signed-in user's rights: `network` goes into "networkPermissions" and `branch` into
// "permissions" of the user's record. With `withBranch` false the sign-in is skipped, which leaves
// the controller without a current branch.
struct Rights {
    QStringList network{};
    QStringList branch{};
    bool withBranch = true;
};

// One page with its own server, controller and window, so two can live in the same test. The
// fixture comes first because the page works on its controller, and the window comes before the
// harness that takes its pointer. The route handlers read `answer` and `preview` at the time of
// each request, so a test may change either later, and the next request sees it. They hold `this`,
// so the object must stay where it was built.
struct TemplatesPage {
    std::unique_ptr<ControllerFixture> f = std::make_unique<ControllerFixture>(u"ru"_s);
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    ScreenHarness x{window.get()};
    ReceiptsScreen* screen = nullptr;
    QJsonObject answer = answerOf();
    QJsonObject preview = previewOf(u"№ 1042"_s);

    // The default right lets the user write on both documents, for tests that are not about
    // rights. The routes are set up before the sign-in, so that whatever it asks for finds its
    // answer.
    explicit TemplatesPage(Rights rights = {.network = {"network.settings"}}) {
        QJsonObject me = sampleMe();
        me.insert("networkPermissions", QJsonArray::fromStringList(rights.network));
        me.insert("permissions", QJsonArray::fromStringList(rights.branch));
        FakeServer& s = f->server;
        s.on("GET", kBase + "/me", FakeResponse::json(me));

        s.on("GET", kBase + "/kds/stations",
             FakeResponse::json(
                 QJsonObject{{"items", QJsonArray{QJsonObject{{"id", "st1"}, {"name", "Горячий"}}}}}));
        // The printers differ so that each document offers a known set of levels. The kitchen
        // ticket gets p1, which has no "active" and still counts as switched on, but not p3, which
        // is switched off. The guest receipt gets p2. Printer p4 serves neither.
        s.on(
            "GET", kBase + "/printers",
            FakeResponse::json(QJsonObject{
                {"items",
                 QJsonArray{
                     QJsonObject{{"id", "p1"}, {"name", "Кухня"}, {"purpose", "KITCHEN"}},
                     QJsonObject{{"id", "p2"}, {"name", "Касса"}, {"purpose", "RECEIPT"}, {"active", true}},
                     QJsonObject{{"id", "p3"}, {"name", "Старый"}, {"purpose", "KITCHEN"}, {"active", false}},
                     QJsonObject{{"id", "p4"}, {"name", "Этикетки"}, {"purpose", "LABEL"}}}}}));
        s.on("GET", kBase + "/receipt-templates/*",
             [this](const FakeRequest&) { return FakeResponse::json(answer); });
        s.on("PUT", kBase + "/receipt-templates/*",
             [this](const FakeRequest&) { return FakeResponse::json(answer); });
        // A reset answers with the stock template marked as not own and ignores `answer`, so a
        // template a test put there does not come back after a reset.
        s.on("DELETE", kBase + "/receipt-templates/*", [this](const FakeRequest&) {
            return FakeResponse::json(answerOf({{"own", false}}));
        });
        // The standing answer. A response a test puts in with `queue` for the same path is used up
        // first, one request each, and then this one takes over again.
        s.on("POST", kBase + "/receipt-templates/*/preview",
             [this](const FakeRequest&) { return FakeResponse::json(preview); });
        // This path is in the singular and names no document, so the patterns above do not match
        // it and it needs an answer of its own.
        s.on("POST", kBase + "/receipt-template/preview",
             FakeResponse::json(QJsonObject{{"lines", QJsonArray{}}, {"seller", QJsonValue::Null}}));
        // A signed-in network always has a current branch: without one is the state before.
        if (rights.withBranch)
            awaitTask(f->signIn());
        QCOMPARE(bool(f->controller->currentBranch()), rights.withBranch);
        // Messages are compared with the current strings, so the language is fixed here and does
        // not depend on what an earlier test left behind.
        setAppStrings(stringsFor(u"ru"_s));
        auto* layout = new QVBoxLayout(window.get());
        // Without margins the page is as wide as the window; the width test adds a left margin
        // itself.
        layout->setContentsMargins(0, 0, 0, 0);
        window->resize(1200, 900);
    }
    ~TemplatesPage() {
        // The window goes first and takes the page with it while the controller still exists,
        // since the page works on a reference to it. The calls still under way are then waited out
        // before the fixture and its client go.
        window.reset();
        (void)allAnswered(*f->controller->api().client());
    }
    BusinessController& c() const { return *f->controller; }
    // Returns once the load has ended, well or badly, though the first preview may still be on its
    // way. The layout makes the page a child of the window, which then owns it. A test may delete
    // `screen` and call this again to open a fresh page on the same controller.
    void open() {
        screen = new ReceiptsScreen(c());
        window->layout()->addWidget(screen);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QTRY_VERIFY(screen->answer() || screen->loadFailed());
    }
    // The path is given without the common prefix. Requests come in the order they were sent, so
    // `last()` is the newest.
    QList<FakeRequest> sent(const QByteArray& method, const QString& path) const {
        return f->server.requests(method, kBase + path);
    }
    // Counts for the document now shown, so the number starts afresh after a switch to the other
    // document.
    int previews() const {
        return int(sent("POST", u"/receipt-templates/"_s + screen->document() + u"/preview"_s).size());
    }
    // There has to be at least one preview request already, because `last()` must not be called on
    // an empty list. Wait on `previews()` first.
    QJsonObject lastPreviewBody() const {
        return sent("POST", u"/receipt-templates/"_s + screen->document() + u"/preview"_s)
            .last()
            .json()
            .toObject();
    }
    QString message() const { return messageText(window.get()); }
    // Reads the working copy with its unsaved edits, not the server's answer. An index past the
    // end gives an empty object instead of failing.
    QJsonObject blockAt(int i) const { return screen->working().toJson().value("blocks").toArray().at(i).toObject(); }
    // Clicks a segment of a choice by its key.
    void choose(const QString& key) const {
        // The wait runs the event loop, in which the form may be rebuilt, so the button is looked
        // up anew for the click.
        QTRY_VERIFY2(x.find<QAbstractButton>(key), qPrintable(key));
        x.find<QAbstractButton>(key)->click();
    }
    void openEditor(int i) const {
        x.press(u"blockEdit-"_s + QString::number(i));
        QTRY_VERIFY(x.find(u"blockEditor"_s));
    }
    // Works only for a type the menu offers. The menu and then the new block's editor appear in
    // later turns, so each is awaited before the next step, and the editor is open on return.
    void add(const QString& type) const {
        x.press(u"blockAdd"_s);
        QTRY_VERIFY(x.find(u"addBlock-"_s + type));
        x.press(u"addBlock-"_s + type);
        QTRY_VERIFY(x.find(u"blockEditor"_s));
    }
    // The page opened with a text block added, "Rakhmet" typed in its field, which has the focus.
    QPlainTextEdit* typedInANewTextBlock() {
        open();
        add(u"TEXT"_s);
        auto* text = x.need<QPlainTextEdit>(u"blockText"_s);
        // The focus is set so that the switch tests can check that it stays. Callers keep the
        // returned field in a QPointer, which turns null if the page replaces the widget.
        text->setFocus();
        QTest::keyClicks(text, u"Rakhmet"_s);
        return text;
    }
    // For questions and confirmations, which may stand in a window of their own outside the
    // page's.
    void pressWhenShown(const QString& key) const {
        QTRY_VERIFY2(shownButton(key), qPrintable(key));
        pressControl(shownButton(key));
    }
    // Looks through all top-level windows for a visible widget of that name. The visibility check
    // matters because a closed question can linger hidden until it is deleted. Null means that
    // none is shown, which tests use to wait until a question has gone.
    QWidget* shownButton(const QString& key) const {
        for (QWidget* top : QApplication::topLevelWidgets())
            for (QWidget* w : top->findChildren<QWidget*>(key))
                if (w->isVisible())
                    return w;
        return nullptr;
    }
};
} // namespace

class ReceiptsScreenTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs this before each test and each row. The guard is shared by the whole program,
    // so one left by an earlier page would otherwise take part in the next test.
    void init() { LeaveGuard::set(nullptr); }

    // The preview stands beside the form on a wide page and under it otherwise, judged on the
    // page beside the navigation (a 1024 window leaves it some 760 px, at 1.25 of text 1000 px
    // are 800); a resize within the class moves nothing.
    void thePreviewFollowsThePagesWidthClass_data() {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<double>("scale");
        QTest::addColumn<bool>("beside");
        QTest::addColumn<int>("within");
        // `within` is a second window width of the same class. With the navigation of 264 px taken
        // off, 1024 and 1150 leave the page 760 and 886 px, and the preview stays under the form
        // in both.
        QTest::newRow("1024x640") << QSize(1024, 640) << 1.0 << false << 1150;
        QTest::newRow("1600x1000") << QSize(1600, 1000) << 1.0 << true << 1400;
        // The page gets 1000 px, which at a text scale of 1.25 counts as 800. After the resize
        // 1330 leaves 1066 px, which counts as about 853, so the preview still stands under the
        // form although the page is over 1000 px wide.
        QTest::newRow("1000 px at 1.25") << QSize(1264, 800) << 1.25 << false << 1330;
    }
    void thePreviewFollowsThePagesWidthClass() {
        QFETCH(QSize, window);
        QFETCH(double, scale);
        QFETCH(bool, beside);
        QFETCH(int, within);
        TemplatesPage p;
        // The left margin stands in for the navigation, so the page gets the width it would have
        // beside it.
        p.window->layout()->setContentsMargins(kNavigationWidth, 0, 0, 0);
        tabroSetTextScale(p.window.get(), scale);
        p.window->resize(window);
        p.open();
        // The width arrives with the layout, and the page may move the preview in a later turn, so
        // both are waited for before the placement is judged.
        QTRY_COMPARE(p.screen->width(), window.width() - kNavigationWidth);
        QVERIFY(queuedWorkDone());
        // The side column must be visible exactly when the preview is meant to be beside the form,
        // and the preview must sit inside the matching holder. Visibility alone would not show
        // which of the two holds it.
        const auto placed = [&p](bool side) {
            QWidget* preview = p.x.need(u"receiptPreview"_s);
            QWidget* column = p.x.need(u"receiptsSide"_s);
            QWidget* form = p.x.need(u"receiptsForm"_s);
            return preview->isVisible() && column->isVisible() == side &&
                   (side ? column : form)->isAncestorOf(preview);
        };
        QVERIFY(placed(beside));
        // A QPointer turns null when its widget is destroyed. The checks after the resize
        // therefore prove that the same preview still sits in the same parent, and not that an
        // identical one was built in its place.
        const QPointer<QWidget> preview = p.x.need(u"receiptPreview"_s);
        const QPointer<QWidget> holder = preview->parentWidget();
        p.window->resize(within, window.height());
        QTRY_COMPARE(p.screen->width(), within - kNavigationWidth);
        QVERIFY(queuedWorkDone());
        QVERIFY(placed(beside));
        QVERIFY(preview && holder);
        QCOMPARE(p.x.need(u"receiptPreview"_s), preview.data());
        QCOMPARE(preview->parentWidget(), holder.data());
    }

    void startingLevel_data() {
        QTest::addColumn<QStringList>("network");
        QTest::addColumn<QStringList>("branch");
        QTest::addColumn<bool>("withBranch");
        QTest::addColumn<bool>("onBranch");
        QTest::addColumn<bool>("writes");
        QTest::newRow("branch device manager starts on the branch")
            << QStringList{} << QStringList{"device.manage"} << true << true << true;
        QTest::newRow("without a branch only the network, read-only")
            << QStringList{} << QStringList{"ert.manage"} << false << false << false;
        QTest::newRow("a network writer starts on the network")
            << QStringList{"device.manage"} << QStringList{} << true << false << true;
    }
    void startingLevel() {
        QFETCH(QStringList, network);
        QFETCH(QStringList, branch);
        QFETCH(bool, withBranch);
        QFETCH(bool, onBranch);
        QFETCH(bool, writes);
        TemplatesPage p({.network = network, .branch = branch, .withBranch = withBranch});
        p.open();
        // With no request made beforehand, the page starts on the kitchen ticket, whatever the
        // rights.
        QCOMPARE(p.screen->document(), u"KITCHEN"_s);
        if (withBranch) {
            // Network, branch, the station and the active kitchen printer.
            QCOMPARE(p.screen->_levelsOf(u"KITCHEN"_s).size(), 4);
            // The guest receipt has no station: its levels are the network, the branch and printer
            // p2, with the printer last.
            QCOMPARE(p.screen->_levelsOf(u"RECEIPT"_s).size(), 3);
            QCOMPARE(p.screen->_levelsOf(u"RECEIPT"_s).last().level.printerId,
                     std::optional<QString>(u"p2"_s));
        } else {
            QCOMPARE(p.screen->_levelsOf(u"KITCHEN"_s).size(), 1);
        }
        // A level with nothing set is the network itself.
        const ReceiptLevel expected =
            onBranch ? ReceiptLevel{.restaurantId = p.c().currentBranch()->id} : ReceiptLevel{};
        QVERIFY(*p.screen->level() == expected);
        QCOMPARE(p.screen->_canWrite(), writes);
        // On reading, the level travels in the query: empty for the network, the branch's id
        // otherwise.
        QCOMPARE(p.sent("GET", u"/receipt-templates/KITCHEN"_s).last().query.query(),
                 onBranch ? u"restaurantId="_s + p.c().currentBranch()->id : QString());
        // Without the right to write the save button is not built at all, as opposed to being
        // shown disabled.
        QCOMPARE(p.x.find(u"receiptSave"_s) != nullptr, writes);
    }

    void requestsTakenOnce() {
        TemplatesPage p({.network = {"network.settings"}});
        const QString branch = p.c().currentBranch()->id;
        // The kitchen ticket block's request: the kitchen ticket on that branch.
        setReceiptsLevel(p.c(), ReceiptLevel{.restaurantId = branch});
        p.open();
        QVERIFY(*p.screen->level() == ReceiptLevel{.restaurantId = branch});
        // Opening the page took the request. One that stayed behind would turn the next opening to
        // this branch as well.
        QVERIFY(!takeReceiptsLevel(p.c()));
        delete p.screen;
        // The receipt settings' request: the guest receipt on the network.
        setReceiptsRequest(p.c(), u"RECEIPT"_s);
        p.open();
        QCOMPARE(p.screen->document(), u"RECEIPT"_s);
        QVERIFY(*p.screen->level() == ReceiptLevel{});
        QVERIFY(!takeReceiptsRequest(p.c()));
        delete p.screen;
        // A third opening with nothing asked falls back to the kitchen ticket, so the request for
        // the guest receipt has not stuck.
        p.open();
        QCOMPARE(p.screen->document(), u"KITCHEN"_s);
    }

    void stationToGuestReceipt() {
        TemplatesPage p({.network = {"network.settings"}});
        const QString branch = p.c().currentBranch()->id;
        setReceiptsLevel(p.c(), ReceiptLevel{.restaurantId = branch, .stationId = u"st1"_s});
        p.open();
        QCOMPARE(p.screen->level()->stationId, std::optional<QString>(u"st1"_s));
        p.choose(u"receiptDocument-RECEIPT"_s);
        QTRY_COMPARE(p.screen->document(), u"RECEIPT"_s);
        // The guest receipt offers no station level, so the switch drops the station and keeps its
        // branch instead of going up to the network.
        QVERIFY(*p.screen->level() == ReceiptLevel{.restaurantId = branch});
        // The document changes before its answer is there, so the request is read only after the
        // new answer has come.
        QTRY_VERIFY(p.screen->answer());
        QCOMPARE(p.sent("GET", u"/receipt-templates/RECEIPT"_s).last().query.query(),
                 u"restaurantId="_s + branch);
    }

    void addMenuRules() {
        TemplatesPage p;
        p.open();
        p.x.press(u"blockAdd"_s);
        QTRY_VERIFY(p.x.find(u"addMenu"_s));
        // Only absent types and "TEXT"; "NUMBER" is already there.
        QVERIFY(!p.x.find(u"addBlock-NUMBER"_s));
        QVERIFY(p.x.find(u"addBlock-QR"_s));
        p.x.press(u"addBlock-QR"_s);
        QTRY_VERIFY(p.x.find(u"qrLink"_s));
        // The whole object is compared: a new QR block is centred, unlike the stock blocks, has an
        // empty "text" and carries no "textKk".
        QCOMPARE(p.blockAt(3), (QJsonObject{{"type", "QR"},
                                            {"size", "NORMAL"},
                                            {"bold", false},
                                            {"inverse", false},
                                            {"align", "CENTER"},
                                            {"after", "NONE"},
                                            {"text", ""}}));
        // Text blocks may repeat. After the three stock blocks and the QR at 3, these two take 4
        // and 5.
        p.add(u"TEXT"_s);
        p.add(u"TEXT"_s);
        QCOMPARE(p.blockAt(5).value("textKk"), QJsonValue(QJsonValue::Null));
        p.x.press(u"blockAdd"_s);
        QTRY_VERIFY(p.x.find(u"addMenu"_s));
        // The QR block is now on the receipt, so the menu no longer offers it, while text stays on
        // offer.
        QVERIFY(!p.x.find(u"addBlock-QR"_s));
        QVERIFY(p.x.find(u"addBlock-TEXT"_s));

        // Every listed type present and "TEXT" not listed: no add button.
        TemplatesPage q;
        q.answer.insert("blocks", QJsonArray{"NUMBER", "TYPE"});
        q.open();
        QVERIFY(q.x.find(u"blockAdd"_s)); // "TEXT" is always addable
        QVERIFY(q.x.find(u"blockRemove-1"_s));
        QVERIFY(!q.x.find(u"blockRemove-0"_s)); // required
        QVERIFY(q.x.find(u"blockRequired-0"_s));
    }

    void textAndLinks() {
        TemplatesPage p;
        p.open();
        p.add(u"TEXT"_s);
        // Both blank: refused, nothing sent.
        p.x.press(u"receiptSave"_s);
        QTRY_COMPARE(p.message(), Strings::of().receipts().textEmpty());
        QVERIFY(p.sent("PUT", u"/receipt-templates/KITCHEN"_s).isEmpty());
        // Spaces only in Kazakh store null; Kazakh text alone saves.
        auto* kk = p.x.need<QPlainTextEdit>(u"blockTextKk"_s);
        QVERIFY(kk);
        // Spaces alone count as no text and are stored as null, the same value a new text block
        // starts with.
        kk->setPlainText(u"   "_s);
        QCOMPARE(p.blockAt(3).value("textKk"), QJsonValue(QJsonValue::Null));
        kk->setPlainText(u"Рахмет"_s);
        QCOMPARE(p.blockAt(3).value("textKk"), QJsonValue(u"Рахмет"_s));
        p.x.press(u"receiptSave"_s);
        QTRY_COMPARE(p.sent("PUT", u"/receipt-templates/KITCHEN"_s).size(), 1);
        // The save's own "saved" would otherwise replace the refusal checked next.
        QVERIFY(allAnswered(*p.c().api().client()));

        // The save was answered with the three stock blocks, and the page took that answer over,
        // so the text block is gone and the QR lands at 3 again, not at 4.
        p.add(u"QR"_s);
        p.x.press(u"receiptSave"_s);
        QTRY_COMPARE(p.message(), Strings::of().receipts().qrEmpty());
        // The link is stored without the spaces around it.
        p.x.type(u"qrLink"_s, u"  https://ovelka.kz/r  "_s);
        QCOMPARE(p.blockAt(3).value("text"), QJsonValue(u"https://ovelka.kz/r"_s));
        // The card's title follows the link as it is typed, the field keeps its focus.
        QCOMPARE(p.x.text(u"blockTitle-3"_s), u"QR-код: https://ovelka.kz/r"_s);
    }

    // A new language words the form where it stands: the open editor's field with its typed text
    // and focus, the block cards and the buttons stay the same widgets, in the new words.
    void aLanguageSwitchKeepsTheForm() {
        TemplatesPage p;
        const QPointer<QPlainTextEdit> text = p.typedInANewTextBlock();
        // The pointers turn null if the switch rebuilds any of these widgets, which would lose the
        // typed text and the focus.
        const QList<QPointer<QWidget>> kept{text.data(), p.x.find(u"block-0"_s), p.x.find(u"blockEditor"_s),
                                            p.x.find(u"receiptSave"_s), p.x.find(u"receiptCut"_s)};
        const auto back = switchAppLanguage(u"kk"_s);
        const ReceiptTexts& kk = stringsFor(u"kk"_s).receipts();
        // The new words may be set in a later turn of the event loop, so the queued work is let
        // through before anything is read.
        QVERIFY(queuedWorkDone());
        for (const QPointer<QWidget>& widget : kept)
            QVERIFY(widget);
        QCOMPARE(p.x.find(u"blockText"_s), text.data());
        QCOMPARE(text->toPlainText(), u"Rakhmet"_s);
        QCOMPARE(QApplication::focusWidget(), text.data());
        QCOMPARE(p.x.need<TabroButton>(u"receiptSave"_s)->params().label, kk.save());
        // The card's title is put together from the block's name in the new language and the text
        // as typed, which is not translated.
        QCOMPARE(p.x.text(u"blockTitle-3"_s), kk.block(u"TEXT"_s) + u": Rakhmet"_s);
        QCOMPARE(p.x.text(u"blockTitle-0"_s), kk.block(u"NUMBER"_s));
    }

    // A new theme colours the form where it stands: the open editor's field keeps its typed text
    // and focus, the block cards, the head and the buttons stay, and a title takes the new ink.
    void aThemeSwitchKeepsTheForm() {
        // Declared before the page so that it is destroyed after it: the theme holds for the
        // page's whole life.
        KitScope kit({.theme = kitTheme(), .reducedMotion = true});
        TemplatesPage p;
        const QPointer<QPlainTextEdit> text = p.typedInANewTextBlock();
        const QStringList keys{u"blockText"_s, u"block-0"_s, u"blockEditor"_s, u"receiptSave"_s,
                               u"receiptCut"_s, u"receiptsIntro"_s, u"blockTitle-0"_s};
        QList<QPointer<QWidget>> kept;
        for (const QString& key : keys)
            kept << p.x.find(key);
        // Tells a widget that was missing from the start from one lost in the switch.
        QVERIFY(!kept.contains(nullptr));

        kit.apply({.theme = kitTheme(TabroBrightness::dark)});
        QVERIFY(queuedWorkDone());
        // Two conditions: the widget is still alive, and the lookup by name still finds that one,
        // not a second widget built beside it.
        for (qsizetype i = 0; i < keys.size(); ++i)
            QVERIFY2(kept[i] && kept[i] == p.x.find(keys[i]), qPrintable(keys[i]));
        QCOMPARE(text->toPlainText(), u"Rakhmet"_s);
        QCOMPARE(QApplication::focusWidget(), text.data());
        // A kept widget could also keep its old colours, so the title's own palette is compared
        // with the text colour of the new theme.
        QCOMPARE(p.x.need<QLabel>(u"blockTitle-0"_s)->palette().color(QPalette::WindowText).rgb(),
                 TabroTheme::of(text).neutrals.text.rgb());
    }

    void cleanAgain() {
        TemplatesPage p;
        p.open();
        QVERIFY(!p.x.enabled(u"receiptSave"_s));
        QVERIFY(!p.x.shows(u"receiptUndo"_s));
        // No guard is set while there is nothing to lose; it comes and goes with the dirty state.
        QVERIFY(!LeaveGuard::current());
        p.openEditor(1);
        p.x.press(u"blockBold"_s);
        QVERIFY(p.screen->dirty());
        QVERIFY(LeaveGuard::current());
        QVERIFY(p.x.enabled(u"receiptSave"_s));
        // A second press brings the block back to what was loaded, and the page is clean again.
        // Dirty therefore means "differs from the loaded template", not "something was pressed".
        p.x.press(u"blockBold"_s);
        QVERIFY(!p.screen->dirty());
        QVERIFY(!LeaveGuard::current());
        p.choose(u"blockSize-BIG"_s);
        QVERIFY(p.screen->dirty());
        QTRY_VERIFY(p.x.shows(u"receiptUndo"_s));
        p.x.press(u"receiptUndo"_s);
        QVERIFY(!p.screen->dirty());
        QVERIFY(!p.x.enabled(u"receiptSave"_s));
        // Undo also closes the editor, which the press on the bold button had left open.
        QVERIFY(!p.screen->openBlock());
    }

    void paperControls() {
        TemplatesPage p;
        // Feed 11 is one step below the limit of 12, so a single press reaches it and must switch
        // the plus button off.
        p.answer.insert("template", QJsonObject{{"blocks", QJsonArray{block("NUMBER")}},
                                                {"feedLines", 11},
                                                {"cut", "PARTIAL"},
                                                {"copies", 2}});
        p.open();
        QVERIFY(p.x.enabled(u"feedPlus"_s));
        p.x.press(u"feedPlus"_s);
        QTRY_COMPARE(p.x.text(u"feedCount"_s), u"12"_s);
        QVERIFY(!p.x.enabled(u"feedPlus"_s));
        p.choose(u"receiptCut-FULL"_s);
        auto* copies = p.x.need<TabroSelect>(u"receiptCopies"_s);
        QVERIFY(copies);
        // The combo box emits `activated` for a user's choice and not for an index set from code,
        // so the signal is sent by hand. Entry 0 stands for no number of copies.
        Q_EMIT copies->combo()->activated(0);
        QTRY_COMPARE(p.screen->working().toJson().value("copies"), QJsonValue(QJsonValue::Null));
        p.x.press(u"receiptSave"_s);
        QTRY_COMPARE(p.sent("PUT", u"/receipt-templates/KITCHEN"_s).size(), 1);
        const FakeRequest put = p.sent("PUT", u"/receipt-templates/KITCHEN"_s).first();
        // The template's members lie at the top level of the body with the version beside them.
        // The network is the level here, so no branch or printer is named.
        QCOMPARE(put.json().toObject(), (QJsonObject{{"blocks", QJsonArray{block("NUMBER")}},
                                                     {"feedLines", 12},
                                                     {"cut", "FULL"},
                                                     {"copies", QJsonValue::Null},
                                                     {"version", 3}}));
        // The version goes in the body alone, not in a header as well.
        QVERIFY(!put.hasHeader("if-match"));
        QTRY_COMPARE(p.message(), Strings::of().receipts().saved());
        QVERIFY(!p.screen->dirty());

        TemplatesPage q;
        // The template leaves out the cut and the copies, which the records fill in or read as
        // none. Feed 1 is one step above the lower limit of 0.
        q.answer.insert("template", QJsonObject{{"blocks", QJsonArray{}}, {"feedLines", 1}});
        q.open();
        q.x.press(u"feedMinus"_s);
        QTRY_COMPARE(q.x.text(u"feedCount"_s), u"0"_s);
        QVERIFY(!q.x.enabled(u"feedMinus"_s));
    }

    void levelBodies() {
        TemplatesPage p({.network = {"network.settings"}});
        const QString branch = p.c().currentBranch()->id;
        setReceiptsLevel(p.c(), ReceiptLevel{.printerId = u"p1"_s, .restaurantId = branch});
        p.open();
        // Some edit is needed first, because a clean page keeps its save button disabled.
        p.x.press(u"feedPlus"_s);
        p.x.press(u"receiptSave"_s);
        QTRY_COMPARE(p.sent("PUT", u"/receipt-templates/KITCHEN"_s).size(), 1);
        const QJsonObject body = p.sent("PUT", u"/receipt-templates/KITCHEN"_s).first().json().toObject();
        // On saving, the level goes into the body, where reading and resetting put it in the
        // query. The printer is sent together with its branch.
        QCOMPARE(body.value("restaurantId"), QJsonValue(branch));
        QCOMPARE(body.value("printerId"), QJsonValue(u"p1"_s));
        // Reset: confirmed, then DELETE with {} and the level as query, in its order.
        p.x.press(u"receiptReset"_s);
        p.pressWhenShown(u"resetConfirm"_s);
        QTRY_COMPARE(p.sent("DELETE", u"/receipt-templates/KITCHEN"_s).size(), 1);
        const FakeRequest reset = p.sent("DELETE", u"/receipt-templates/KITCHEN"_s).first();
        // The branch comes before the printer, whatever order the level was written in above.
        QCOMPARE(reset.query.query(), u"restaurantId="_s + branch + u"&printerId=p1"_s);
        QCOMPARE(reset.json(), QJsonValue(QJsonObject()));
        QTRY_COMPARE(p.message(), Strings::of().receipts().resetDone());
    }

    void readOnly() {
        // The guest receipt without the network settings right.
        TemplatesPage p({.network = {"device.manage"}, .branch = {"device.manage"}});
        setReceiptsRequest(p.c(), u"RECEIPT"_s);
        p.open();
        QVERIFY(!p.screen->_canWrite());
        // Controls that would change the blocks, save, reset or fill in the seller are left out
        // altogether, while those for the paper below stay visible but disabled.
        for (const QString& key : {u"receiptSave"_s, u"blockHandle-0"_s, u"blockRemove-1"_s, u"blockEdit-0"_s,
                                   u"blockAdd"_s, u"receiptReset"_s, u"fillSeller"_s})
            QVERIFY2(!p.x.find(key), qPrintable(key));
        QVERIFY(!p.x.enabled(u"feedPlus"_s));
        QVERIFY(!p.x.find(u"receiptCut"_s)->isEnabled());
        QVERIFY(p.x.find(u"whoseNotice"_s)->findChild<QLabel*>(QString(), Qt::FindChildrenRecursively));
        const QList<QLabel*> labels = p.x.find(u"whoseNotice"_s)->findChildren<QLabel*>();
        // The notice may hold several labels, so one with the right words is enough, wherever it
        // stands.
        QVERIFY(std::any_of(labels.cbegin(), labels.cend(),
                            [](QLabel* l) { return l->text() == Strings::of().receipts().readOnlyGuest(); }));
        // The seller notice: no seller for this branch.
        QTRY_VERIFY(p.x.find(u"sellerNotice"_s));
    }

    void sellerNotice() {
        TemplatesPage p({.network = {"network.settings"}});
        QString opened;
        // The handler writes to a local variable, so a press on the button can be checked without
        // any settings page being opened.
        p.c().openPlace = [&opened](const QString& place, bool) { opened = place; };
        setReceiptsRequest(p.c(), u"RECEIPT"_s);
        p.open();
        QTRY_VERIFY(p.x.find(u"fillSeller"_s));
        p.x.press(u"fillSeller"_s);
        QCOMPARE(opened, u"settings/till"_s);
        // `opened` is destroyed before the page, since it was declared later. Clearing the handler
        // keeps it from writing to a variable that no longer exists.
        p.c().openPlace = nullptr;
    }

    void askedBeforeLeaving() {
        TemplatesPage p;
        p.open();
        p.x.press(u"feedPlus"_s);
        QVERIFY(p.screen->dirty());
        p.choose(u"receiptDocument-RECEIPT"_s);
        p.pressWhenShown(u"stayOnCard"_s);
        // Waits until the first question has gone, or the next search could find a button of the
        // old one.
        QTRY_VERIFY(!p.shownButton(u"stayOnCard"_s));
        // Staying keeps both the document and the unsaved edit.
        QCOMPARE(p.screen->document(), u"KITCHEN"_s);
        QVERIFY(p.screen->dirty());
        // Leaving the page asks the same.
        auto leaveCall = LeaveGuard::allow();
        bool left = true;
        bool ended = false;
        // The call waits for the user's answer, so it runs in a small coroutine that reports its
        // end through `ended`. The lambda captures nothing and takes pointers instead: arguments
        // are copied into the coroutine's frame, whereas captures would live in the lambda object,
        // which is gone after this statement.
        auto waiting = [](QCoro::Task<bool> call, bool* left, bool* ended) -> QCoro::Task<void> {
            *left = co_await std::move(call);
            *ended = true;
        }(std::move(leaveCall), &left, &ended);
        p.pressWhenShown(u"discardChanges"_s);
        QTRY_VERIFY(ended);
        QVERIFY(left);
        QTRY_VERIFY(!p.shownButton(u"discardChanges"_s));
        // Being allowed to leave did not undo the edit, so the switch of the document asks once
        // more.
        p.choose(u"receiptDocument-RECEIPT"_s);
        p.pressWhenShown(u"discardChanges"_s);
        QTRY_COMPARE(p.screen->document(), u"RECEIPT"_s);
        QVERIFY(!p.screen->dirty());
        QVERIFY(!LeaveGuard::current());
    }

    void modifiersOff() {
        TemplatesPage p;
        // The block is bold false while its detail is bold true, so the detail's look is its own
        // and not taken from the block.
        p.answer.insert(
            "template",
            QJsonObject{
                {"blocks",
                 QJsonArray{block("ITEMS", {{"details", QJsonArray{QJsonObject{{"type", "MODIFIERS"},
                                                                               {"size", "NORMAL"},
                                                                               {"bold", true},
                                                                               {"inverse", false}}}}})}}});
        p.open();
        p.openEditor(0);
        // On the kitchen ticket, switching the modifiers off asks first. The detail stays in the
        // working copy until the question is answered.
        p.x.find<QCheckBox>(u"detail-MODIFIERS"_s)->click();
        p.pressWhenShown(u"cancelAction"_s);
        QTRY_VERIFY(!p.shownButton(u"cancelAction"_s));
        QCOMPARE(p.blockAt(0).value("details").toArray().size(), 1);
        // The form may be rebuilt after the question, so the box is waited for and looked up again
        // before the second click.
        QTRY_VERIFY(p.x.find<QCheckBox>(u"detail-MODIFIERS"_s));
        p.x.find<QCheckBox>(u"detail-MODIFIERS"_s)->click();
        p.pressWhenShown(u"modifiersOffConfirm"_s);
        QTRY_COMPARE(p.blockAt(0).value("details").toArray().size(), 0);
        // Switching on takes the block's size and weight.
        QTRY_VERIFY(p.x.find<QCheckBox>(u"detail-ITEM_COMMENT"_s));
        p.x.find<QCheckBox>(u"detail-ITEM_COMMENT"_s)->click();
        QCOMPARE(p.blockAt(0).value("details").toArray(),
                 (QJsonArray{QJsonObject{
                     {"type", "ITEM_COMMENT"}, {"size", "NORMAL"}, {"bold", false}, {"inverse", false}}}));

        // On the guest receipt no question.
        TemplatesPage q;
        // The server's answer still has the modifiers on: switching them off above changed the
        // first page's working copy, not the answer.
        q.answer = p.answer;
        setReceiptsRequest(q.c(), u"RECEIPT"_s);
        q.open();
        q.openEditor(0);
        q.x.find<QCheckBox>(u"detail-MODIFIERS"_s)->click();
        // Checked without waiting, since no question stands between the click and the change.
        QCOMPARE(q.blockAt(0).value("details").toArray().size(), 0);
    }

    void dragToEachPosition_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        // Three positions give six moves once those onto the same place are left out.
        for (int from = 0; from < 3; ++from)
            for (int to = 0; to < 3; ++to)
                if (from != to)
                    QTest::addRow("%d to %d", from, to) << from << to;
    }
    void dragToEachPosition() {
        QFETCH(int, from);
        QFETCH(int, to);
        TemplatesPage p;
        p.open();
        const QStringList before{"NUMBER", "TYPE", "ITEMS"};
        // Handles and cards are named by position, so both are looked up before the drop changes
        // the order.
        auto* handle = p.x.need(u"blockHandle-"_s + QString::number(from));
        auto* target = p.x.need(u"block-"_s + QString::number(to));
        QVERIFY(handle && target);
        // The rebuilt list is shown and laid out a turn after the load.
        QTRY_VERIFY(handle->isVisible() && target->isVisible());
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        // The point lies 3 px beyond the middle of the target card in the direction of the move:
        // below it when dragging down, above it when dragging up. The exact middle would leave
        // open on which side the block is dropped.
        const QPoint centre = target->mapToGlobal(target->rect().center() + QPoint(0, to > from ? 3 : -3));
        QTest::mousePress(handle, Qt::LeftButton, {}, QPoint(5, 5));
        // The handle received the press, so it receives the release too, and the point is given in
        // its coordinates although it lies over another card.
        QTest::mouseRelease(handle, Qt::LeftButton, {}, handle->mapFromGlobal(centre));
        QStringList expected = before;
        // The block is taken out and put back, not swapped: from 0 to 2 the order becomes TYPE,
        // ITEMS, NUMBER.
        expected.move(from, to);
        QTRY_COMPARE(p.screen->working().toJson().value("blocks").toArray().at(to).toObject().value("type").toString(),
                     expected[to]);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(p.blockAt(i).value("type").toString(), expected[i]);
        QVERIFY(p.screen->dirty());
    }

    void previewAtOnceAndDebounced() {
        TemplatesPage p;
        p.open();
        // Opening the page sends one preview by itself, without waiting for an edit.
        QTRY_COMPARE(p.previews(), 1);
        QCOMPARE(p.lastPreviewBody().value("width"), QJsonValue(48));
        QCOMPARE(p.lastPreviewBody().value("lang"), QJsonValue(u"ru"_s));
        // The preview shows the working copy, so that whole copy goes along with the request.
        QCOMPARE(p.lastPreviewBody().value("template").toObject(), p.screen->working().toJson());
        QTRY_VERIFY(p.x.find<ReceiptPaper>(u"receiptPaper"_s));
        // Width and language go at once.
        p.choose(u"previewWidth-32"_s);
        QTRY_COMPARE(p.previews(), 2);
        QCOMPARE(p.lastPreviewBody().value("width"), QJsonValue(32));
        p.choose(u"previewLang-kk"_s);
        QTRY_COMPARE(p.previews(), 3);
        QCOMPARE(p.lastPreviewBody().value("lang"), QJsonValue(u"kk"_s));
        // Changing the language keeps the width chosen just before.
        QCOMPARE(p.lastPreviewBody().value("width"), QJsonValue(32));
        // Three edits in a burst: each restarts the wait, and one request goes after it. The
        // wait is lengthened here so that a slow machine cannot end it between two presses.
        QCOMPARE(p.screen->previewDelay(), 150);
        // With a minute to wait, the timer surely still runs after the three presses, and no
        // request can have gone yet.
        p.screen->setPreviewDelay(60000);
        p.x.press(u"feedPlus"_s);
        p.x.press(u"feedPlus"_s);
        p.x.press(u"feedPlus"_s);
        QVERIFY(p.screen->previewTimer()->isActive());
        QCOMPARE(p.screen->previewTimer()->interval(), 60000);
        QCOMPARE(p.previews(), 3);
        // Setting the interval of a running timer restarts it with the new value, so the wait ends
        // in the next turn of the event loop.
        p.screen->previewTimer()->setInterval(0);
        QTRY_COMPARE(p.previews(), 4);
        QVERIFY(!p.screen->previewTimer()->isActive());
        // The feed went from 4 to 7 in three presses, and the single request carries the final
        // state.
        QCOMPARE(p.lastPreviewBody().value("template").toObject().value("feedLines"), QJsonValue(7));
    }

    void onlyTheNewestPreview() {
        TemplatesPage p;
        FakeHold slow;
        // The queued answer goes to the first preview request and is held back; later requests get
        // the standing one.
        p.f->server.queue("POST", kBase + "/receipt-templates/KITCHEN/preview",
                          FakeResponse::json(previewOf(u"old"_s)).held(slow));
        p.preview = previewOf(u"new"_s);
        p.open();
        // The first request must have taken the held answer before the second is sent, or the
        // second would get the "old" text.
        QVERIFY(slow.waitForRequest());
        p.choose(u"previewWidth-32"_s);
        // The newer answer shows while the older one is still held, so the page does not wait for
        // the requests to end in order.
        QTRY_VERIFY(p.screen->preview());
        QCOMPARE(p.screen->preview()->lines.at(0).text, u"new"_s);
        slow.release();
        // The old answer has now arrived as well. Without this wait the next check would pass
        // simply because it came too early.
        QTRY_VERIFY(allAnswered(*p.c().api().client()));
        QCOMPARE(p.screen->preview()->lines.at(0).text, u"new"_s);

        // An older failure is dropped; the newest one shows.
        FakeHold failing;
        p.f->server.queue("POST", kBase + "/receipt-templates/KITCHEN/preview",
                          FakeResponse::error(500, "BOOM").held(failing));
        p.choose(u"previewLang-kk"_s);
        QVERIFY(failing.waitForRequest());
        p.choose(u"previewLang-ru"_s);
        // The four requests are the opening, width 32, Kazakh and Russian, so the failing answer
        // belongs to the third and is no longer the newest.
        QTRY_COMPARE(p.previews(), 4);
        failing.release();
        QTRY_VERIFY(allAnswered(*p.c().api().client()));
        QVERIFY(!p.screen->previewFailed());
        // Now the failure answers the newest request, and nothing later replaces it.
        p.f->server.queue("POST", kBase + "/receipt-templates/KITCHEN/preview",
                          FakeResponse::error(500, "BOOM"));
        p.choose(u"previewWidth-48"_s);
        QTRY_VERIFY(p.screen->previewFailed());
        QTRY_VERIFY(p.x.find(u"previewFailed"_s));
    }

    void paperWidthOfTheAnswer_data() {
        QTest::addColumn<QJsonValue>("paperWidth");
        QTest::addColumn<int>("width");
        QTest::newRow("absent") << QJsonValue(QJsonValue::Undefined) << 48;
        // The preview offers two widths, 32 and 48. An answer of 40 is shown at 48 and one of 24
        // at 32, and without any width the page starts at 48.
        QTest::newRow("40") << QJsonValue(40) << 48;
        QTest::newRow("32") << QJsonValue(32) << 32;
        QTest::newRow("24") << QJsonValue(24) << 32;
    }
    void paperWidthOfTheAnswer() {
        QFETCH(QJsonValue, paperWidth);
        QFETCH(int, width);
        TemplatesPage p;
        // An undefined value stands for an answer that does not have the member at all.
        if (!paperWidth.isUndefined())
            p.answer.insert("paperWidth", paperWidth);
        p.open();
        QCOMPARE(p.screen->previewWidth(), width);
        QTRY_COMPARE(p.previews(), 1);
        QCOMPARE(p.lastPreviewBody().value("width"), QJsonValue(width));
    }

    // The answer's width and feed are drawn only within the printers' range (32 to 48
    // characters, 0 to 12 lines): beyond it the tape takes the chosen width and the usual feed.
    void previewWithinThePrintersRange_data() {
        QTest::addColumn<QJsonValue>("width");
        QTest::addColumn<QJsonValue>("feed");
        QTest::addColumn<int>("drawnWidth");
        QTest::addColumn<int>("drawnFeed");
        // The greatest 32-bit int: taken as a width, it would overflow as soon as it is multiplied
        // by the width of a character.
        QTest::newRow("width 2147483647") << QJsonValue(2147483647) << QJsonValue(2) << 48 << 2;
        QTest::newRow("width 100000") << QJsonValue(100000) << QJsonValue(2) << 48 << 2;
        QTest::newRow("width -5") << QJsonValue(-5) << QJsonValue(2) << 48 << 2;
        QTest::newRow("width 40") << QJsonValue(40) << QJsonValue(2) << 40 << 2;
        QTest::newRow("width 32, feed 12") << QJsonValue(32) << QJsonValue(12) << 32 << 12;
        // An unusable feed is drawn as 4 lines, the same default a template has, while the width
        // from the same answer is still used.
        QTest::newRow("feed 2147483647") << QJsonValue(32) << QJsonValue(2147483647) << 32 << 4;
    }
    void previewWithinThePrintersRange() {
        QFETCH(QJsonValue, width);
        QFETCH(QJsonValue, feed);
        QFETCH(int, drawnWidth);
        QFETCH(int, drawnFeed);
        TemplatesPage p;
        p.preview.insert("width", width);
        p.preview.insert("feedLines", feed);
        p.open();
        QTRY_VERIFY(p.window->findChild<ReceiptPaper*>());
        const ReceiptPaper* tape = p.window->findChild<ReceiptPaper*>();
        // A second paper is built from the expected numbers and the sizes are compared. It needs
        // the same lines, because they count towards the height too.
        const ReceiptPaper drawn({.lines = ReceiptPreview::fromJson(p.preview).lines, .width = drawnWidth, .feedLines = drawnFeed});
        QCOMPARE(tape->sizeHint(), drawn.sizeHint());
        QCOMPARE(tape->minimumSizeHint(), drawn.minimumSizeHint());
    }

    void closedMidCall() {
        {
            TemplatesPage p;
            FakeHold gate;
            p.f->server.queue("POST", kBase + "/receipt-templates/KITCHEN/preview",
                              FakeResponse::json(p.preview).held(gate));
            p.open();
            QVERIFY(gate.waitForRequest());
            // The page goes while its preview is still under way. The answer released next must
            // not reach the deleted page.
            delete p.screen;
            gate.release();
            QTRY_VERIFY(allAnswered(*p.c().api().client()));
        }
        {
            TemplatesPage p;
            FakeHold gate;
            p.f->server.on("PUT", kBase + "/receipt-templates/KITCHEN",
                           FakeResponse::json(answerOf()).held(gate));
            p.open();
            p.x.press(u"feedPlus"_s);
            // A pending preview timer too.
            QVERIFY(p.screen->previewTimer()->isActive());
            p.x.press(u"receiptSave"_s);
            QVERIFY(gate.waitForRequest());
            delete p.screen;
            // The unsaved edit had set the guard, and the page has to take it back when it is
            // destroyed. Otherwise leaving would ask a page that no longer exists.
            QVERIFY(!LeaveGuard::current());
            gate.release();
            QTRY_VERIFY(allAnswered(*p.c().api().client()));
        }
    }

    void reachedFromSettingsAndTheKitchenBlock() {
        // The rights are on the branch alone, so the page opened from the kitchen block has to
        // start there.
        TemplatesPage p({.network = {}, .branch = {"device.manage"}});
        // The network settings' page "receipts".
        std::unique_ptr<QWidget> page;
        for (const ContentsGroup& group : networkSettingsContents(p.window.get(), p.c()))
            for (const ContentsItem& item : group.items)
                if (item.id == u"receipts"_s)
                    page.reset(item.page());
        QVERIFY(qobject_cast<ReceiptsScreen*>(page.get()));
        // Gone before the next part, which looks for a page in the window and must find the one
        // opened by the button.
        page.reset();
        // The kitchen ticket block of a user who does not see the network settings: the page
        // over the window, turned to the branch.
        auto* block = new KitchenTicketBlock(p.c());
        p.window->layout()->addWidget(block);
        p.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(p.window.get()));
        p.x.press(u"openReceipts"_s);
        ReceiptsScreen* opened = nullptr;
        // The lookup is inside the awaited condition, so it is repeated until the page exists. Its
        // answer is asked for only once the pointer is set.
        QTRY_VERIFY((opened = p.window->findChild<ReceiptsScreen*>()) && opened->answer());
        QVERIFY(*opened->level() == ReceiptLevel{.restaurantId = p.c().currentBranch()->id});
    }

    void gallery_data() { Gallery::rows(); }
    void gallery() {
        QFETCH(bool, dark);
        Gallery g(dark, QColor("#187256"));
        TemplatesPage p;
        // A template that is not the level's own but inherited from the network, so the pictures
        // show that state of the page.
        p.answer = answerOf({{"own", false}, {"inheritedFrom", "NETWORK"}});
        p.preview = QJsonObject{
            {"lines",
             QJsonArray{
                 QJsonObject{{"kind", "TEXT"},
                             {"text", "  ГОРЯЧИЙ ЦЕХ           "},
                             {"size", "BIG"},
                             {"bold", true},
                             {"inverse", true}},
                 QJsonObject{{"kind", "TEXT"}, {"text", "№ 1042                                  18:04"}},
                 QJsonObject{{"kind", "TEXT"}, {"text", QString(48, u'-')}},
                 QJsonObject{{"kind", "TEXT"}, {"text", "2 x Пицца Маргарита"}, {"bold", true}},
                 QJsonObject{{"kind", "TEXT"}, {"text", "   + Сырный бортик"}},
                 QJsonObject{{"kind", "QR"}, {"text", "https://ovelka.kz/feedback"}, {"size", "NORMAL"}},
                 QJsonObject{{"kind", "TEXT"}, {"text", "       Не является фискальным чеком"}}}},
            {"feedLines", 3},
            {"cut", "FULL"},
            {"copies", 2}};
        p.open();
        QTRY_VERIFY(p.x.find<ReceiptPaper>(u"receiptPaper"_s));
        p.openEditor(1);
        QVERIFY(g.shoot(p.window.get(), u"receipts_wide"_s));
        p.window->resize(820, 1100);
        // The preview moves under the form after the resize, so the second picture waits until the
        // side column is hidden.
        QTRY_VERIFY(!p.x.find(u"receiptsSide"_s)->isVisible());
        QVERIFY(g.shoot(p.window.get(), u"receipts_narrow"_s));
    }
};

TABRO_TEST(ReceiptsScreenTest)
#include "receipts_screen_test.moc"
