/*
 * Runs the document editor in a real window and lets a test work it by widget keys, with the fake
 * server answering its requests. EditorFixture signs in first, then adds the shared routes and
 * after them the test's own. open() starts the editor as a coroutine that outlives the call, and
 * the outcome lands in a shared result that waitClosed() watches. Between the two, a test presses,
 * types and chooses, then reads what was sent through sentBody(). The clock is held by a separate
 * EditorClock, which has to exist before the editor opens if dates matter.
 */
#pragma once
// The document editor over a signed-in central state and the fake server: the branch's clock
// stands at noon, 10 March 2025 (UTC+5), and the server holds a small set of items, units,
// warehouses, reasons, categories, dishes and add-ons.

#include "../stock_api/stock_fixture.h"
#include "async/spawn.h"
#include "i18n/common/strings.h"
#include "screen_harness.h"
#include "ui/common/branch_clock.h"
#include "ui/stock/document_editor_screen.h"
#include "widgets/controls.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

inline QDateTime editorNow() {
    // Kept in UTC: 07:00 plus the branch's five hours gives 12:00.
    return QDateTime(QDate(2025, 3, 10), QTime(7, 0), QTimeZone::utc());
}

inline QJsonObject jsonItems(const QJsonArray& items) {
    return QJsonObject{{"items", items}};
}

// The items differ on purpose-relevant points: milk tracks lot and expiry, and the salt's base
// unit, box, is missing from the units served below.
inline QJsonArray editorItems() {
    return {QJsonObject{{"id", "i-flour"}, {"name", "Мука"}, {"type", "RAW"}, {"baseUnit", "g"}},
            QJsonObject{{"id", "i-milk"},
                        {"name", "Молоко"},
                        {"type", "RAW"},
                        {"baseUnit", "ml"},
                        {"trackLot", true},
                        {"trackExpiry", true}},
            QJsonObject{{"id", "i-egg"}, {"name", "Яйцо"}, {"type", "RAW"}, {"baseUnit", "pcs"}},
            QJsonObject{{"id", "i-salt"}, {"name", "Соль"}, {"type", "RAW"}, {"baseUnit", "box"}}};
}

// The same answer serves creating a draft, replacing its lines and patching it, so the version
// stays 2 whatever was sent. A test that needs the version to move must set its own route.
inline const QJsonObject kSavedDraft{
    {"id", "d9"}, {"version", 2}, {"status", "DRAFT"}, {"type", "WRITE_OFF"}};

// Call it after sign-in and before a test's own routes. The star in a path stands for the document
// or item id.
inline void editorRoutes(FakeServer& server) {
    const QString b = kBase;
    server.on("GET", b + "/inventory-items", FakeResponse::json(jsonItems(editorItems())));
    // Factors are strings and lead to the base unit: 2.5 kg is 2.5 × 1000 = 2500 g.
    server.on("GET", b + "/units",
              FakeResponse::json(
                  jsonItems({QJsonObject{{"code", "g"}, {"baseCode", "g"}, {"factorToBase", "1"}},
                             QJsonObject{{"code", "kg"}, {"baseCode", "g"}, {"factorToBase", "1000"}},
                             QJsonObject{{"code", "ml"}, {"baseCode", "ml"}, {"factorToBase", "1"}},
                             QJsonObject{{"code", "l"}, {"baseCode", "ml"}, {"factorToBase", "1000"}},
                             QJsonObject{{"code", "pcs"}, {"baseCode", "pcs"}, {"factorToBase", "1"}}})));
    server.on(
        "GET", b + "/warehouses",
        FakeResponse::json(jsonItems({QJsonObject{{"id", "w1"}, {"name", "Кухня"}, {"active", true}},
                                      QJsonObject{{"id", "w2"}, {"name", "Бар"}, {"active", true}},
                                      QJsonObject{{"id", "w3"}, {"name", "Старый"}, {"active", false}}})));
    // SPOILAGE points to the category mc-spoil served below, while DAMAGE has no category, so both
    // cases can be tried.
    server.on("GET", b + "/write-off-reasons",
              FakeResponse::json(jsonItems(
                  {QJsonObject{{"code", "SPOILAGE"}, {"title", "Порча"}, {"categoryId", "mc-spoil"}},
                   QJsonObject{{"code", "DAMAGE"}, {"title", "Бой"}}})));
    // Only mc-off says whether it is active; the other two leave the field out, which differs from
    // sending true.
    server.on("GET", b + "/management-categories",
              FakeResponse::json(jsonItems(
                  {QJsonObject{{"id", "mc-spoil"}, {"name", "Порча продуктов"}, {"kind", "WRITE_OFF"}},
                   QJsonObject{{"id", "mc-other"}, {"name", "Прочие списания"}, {"kind", "WRITE_OFF"}},
                   QJsonObject{
                       {"id", "mc-off"}, {"name", "Закрытая"}, {"kind", "WRITE_OFF"}, {"active", false}}})));
    server.on("GET", b + "/products",
              FakeResponse::json(jsonItems(
                  {QJsonObject{{"id", "p1"},
                               {"name", "Пицца"},
                               {"variants", QJsonArray{QJsonObject{{"id", "v1"}, {"name", "30 см"}}}}}})));
    server.on("GET", b + "/modifiers",
              FakeResponse::json(
                  jsonItems({QJsonObject{{"id", "m1"}, {"name", "Сыр"}, {"kind", "ADD"}},
                             QJsonObject{{"id", "m2"}, {"name", "Без лука"}, {"kind", "EXCLUDE"}}})));
    server.on("GET", b + "/inventory-items/*/conversions", FakeResponse::json(jsonItems({})));
    server.on("POST", b + "/stock-documents", FakeResponse::json(kSavedDraft, 201));
    server.on("POST", b + "/stock-documents/*/save",
              FakeResponse::json(QJsonObject{{"id", "d1"}, {"version", 3}}));
    // The correction answers with d10, an id of its own, so a test can tell it from the d1 that
    // saving returns.
    server.on("POST", b + "/stock-documents/*/correct", FakeResponse::json(QJsonObject{{"id", "d10"}}));
    server.on("PUT", b + "/stock-documents/*/lines", FakeResponse::json(kSavedDraft));
    server.on("PATCH", b + "/stock-documents/*", FakeResponse::json(kSavedDraft));
}

inline QStringList editorRights() {
    return kStockRights + QStringList{"writeoff.category.change", "recipe.view"};
}


// The controller is declared before the window, so it outlives the widgets that use it. One
// fixture has one result, so a second open() on it would write to the same place.
struct EditorFixture {
    std::unique_ptr<ControllerFixture> f;
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    // Turns null when the editor is deleted, so check it before use once the editor may have
    // closed.
    QPointer<DocumentEditorScreen> editor;
    // Set once the opener's wait ends: what the editor closed with.
    std::shared_ptr<std::optional<std::optional<DocumentEditorResult>>> result =
        std::make_shared<std::optional<std::optional<DocumentEditorResult>>>();

    struct Setup {
        QStringList rights = editorRights();
        // Runs after the shared routes, with the server already signed in to, so it can add
        // answers or put others in place of the shared ones.
        std::function<void(FakeServer&)> routes{};
        // When true, the features of sampleMe() stay as they are. When false, the whole features
        // object is replaced by one with this single flag.
        bool reasonRequired = true;
    };
    explicit EditorFixture(const QStringList& rights = editorRights(),
                           std::function<void(FakeServer&)> routes = {})
        : EditorFixture(Setup{.rights = rights, .routes = std::move(routes)}) {}
    explicit EditorFixture(Setup setup) : f(std::make_unique<ControllerFixture>(QStringLiteral("ru"))) {
        QJsonObject me = sampleMe();
        me.insert("permissions", QJsonArray::fromStringList(setup.rights));
        if (!setup.reasonRequired)
            me.insert("features", QJsonObject{{"stockReasonRequired", false}});
        // The rights have to be in the /me answer before signIn(), since a later change to the
        // route would not reach a session already signed in.
        f->server.on("GET", kBase + "/me", FakeResponse::json(me));
        awaitTask(f->signIn());
        // The queue's flush is waited out before the editor's routes go in, so its requests do not
        // mix with those of the editor.
        awaitTask(f->controller->stockQueue().flush().wait());
        editorRoutes(f->server);
        if (setup.routes)
            setup.routes(f->server);
        window->resize(1100, 900);
        window->show();
    }
    ~EditorFixture() {
        // The window goes first, while the controller still lives. If the editor is still open,
        // run() ends through its catch, and the events processed next let that happen before the
        // members are destroyed.
        window.reset();
        QCoreApplication::processEvents();
    }

    BusinessController& c() { return *f->controller; }

    // Static, with its arguments held in the coroutine's frame, so it does not depend on the
    // fixture's this. The shared pointer keeps the result's storage alive even if the fixture is
    // gone when the wait ends. Exceptions other than TabroFlowEnded pass through.
    static QCoro::Task<void> run(QWidget* context, BusinessController* c, DocumentEditorInputs inputs,
                                 std::shared_ptr<std::optional<std::optional<DocumentEditorResult>>> into) {
        auto openCall = DocumentEditorScreen::open(context, *c, std::move(inputs));
        try {
            *into = co_await std::move(openCall);
        } catch (const TabroFlowEnded&) {
            // The window went: the opener's flow ends with it and gives nothing.
            *into = std::optional<DocumentEditorResult>();
        }
    }

    // Opens the editor and waits for its lists (unless told not to).
    DocumentEditorScreen* open(DocumentEditorInputs inputs, bool waitLoaded = true) {
        spawn(run(window.get(), f->controller.get(), std::move(inputs), result));
        // QTRY_VERIFY contains a bare return, which does not compile in a function that returns a
        // pointer. The lambda gives it a void function to leave.
        [&] { QTRY_VERIFY(window->findChild<DocumentEditorScreen*>()); }();
        editor = window->findChild<DocumentEditorScreen*>();
        if (waitLoaded)
            [&] { QTRY_VERIFY(editor->loaded()); }();
        QCoreApplication::processEvents();
        return editor;
    }

    // Searches all descendants of the window by object name and gives null if there is no widget
    // of type T with that name.
    template <typename T = QWidget> T* find(const QString& key) const { return window->findChild<T*>(key); }
    bool shown(const QString& key) const {
        // A widget added to a shown layout shows from the event loop.
        QCoreApplication::processEvents();
        QWidget* w = find(key);
        // Visible relative to the window: a widget inside a hidden parent counts as not shown,
        // even if it was not hidden itself.
        return w && w->isVisibleTo(window.get());
    }
    // Types are tried in order and the first match wins. An empty string can mean an empty text or
    // no such widget.
    QString text(const QString& key) const {
        if (auto* label = find<QLabel>(key))
            return label->text();
        if (auto* kit = find<TabroButton>(key))
            return kit->params().label;
        if (auto* button = find<QAbstractButton>(key))
            return button->text();
        if (auto* line = find<QLineEdit>(key))
            return line->text();
        return {};
    }

    // Presses whatever control has the key: a kit button, a pressable row or a plain button.
    bool press(const QString& key) {
        QCoreApplication::processEvents();
        QWidget* w = find(key);
        if (!w || !w->isVisibleTo(window.get()))
            return false;
        if (auto* kit = qobject_cast<TabroButton*>(w)) {
            // A kit button without an action counts as disabled, so press() reports false instead
            // of sending a click that does nothing.
            if (!kit->params().action)
                return false;
            kit->face()->click();
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            button->click();
        } else {
            // A pressable row is no button, so it gets a real mouse click. The point is near the
            // top left corner, where QTest would by default take the centre.
            QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(10, 10));
        }
        QCoreApplication::processEvents();
        // True means that the click was sent, not that it had an effect. Check the effect
        // separately.
        return true;
    }
    // Waits for the control, then presses it.
    void pressWhenShown(const QString& key) {
        // A failed check leaves this helper alone: the failure is recorded, but the calling test
        // goes on to its next line. The same holds for the other void helpers here.
        QTRY_VERIFY2(shown(key), qPrintable(key));
        QVERIFY2(press(key), qPrintable(key));
    }
    // Knows kit buttons only; a key that belongs to another kind of widget gives false.
    bool enabled(const QString& key) const {
        auto* kit = find<TabroButton>(key);
        return kit && bool(kit->params().action);
    }
    void type(const QString& key, const QString& text) {
        auto* field = find<QLineEdit>(key);
        QVERIFY2(field, qPrintable(key));
        // As typing does; key clicks cannot carry Cyrillic letters.
        field->setText(text);
        // setText() emits textChanged but not textEdited, so code that listens for the user's
        // edits would miss the text without this.
        Q_EMIT field->textEdited(text);
        QCoreApplication::processEvents();
    }
    // Picks the option with that label in a select.
    void choose(const QString& key, const QString& label) {
        auto* select = find<TabroSelect>(key);
        QVERIFY2(select, qPrintable(key));
        // The label must match in full, including case, in the language of the fixture's strings.
        const int index = select->combo()->findText(label);
        QVERIFY2(index >= 0, qPrintable(label));
        select->combo()->setCurrentIndex(index);
        // Setting the index from code does not emit activated, the signal of a user's choice, so
        // it is sent by hand.
        Q_EMIT select->combo()->activated(index);
        QCoreApplication::processEvents();
    }
    QString selected(const QString& key) const {
        auto* select = find<TabroSelect>(key);
        return select ? select->combo()->currentText() : QString();
    }

    // Adds an item line through the picker and the line dialog.
    void addItem(const QString& itemId, const QString& qty, const QString& addKey = u"addLine"_s,
                 bool askKind = false) {
        QVERIFY(press(addKey));
        // For add buttons that first ask what kind of line to add; the item kind is picked here
        // before the picker opens.
        if (askKind)
            pressWhenShown(u"kind-ITEM"_s);
        pressWhenShown(u"pick-"_s + itemId);
        QTRY_VERIFY(shown(u"lineQty"_s));
        // The dialog is left open with the quantity filled in, so a test can set a lot or a price
        // before it calls confirmLine().
        type(u"lineQty"_s, qty);
    }
    void confirmLine() {
        QVERIFY(enabled(u"saveLine"_s));
        QVERIFY(press(u"saveLine"_s));
        // A closed dialog is the sign that the line was accepted.
        QTRY_VERIFY(!shown(u"saveLine"_s));
    }
    QJsonObject sentBody(int index = -1) const {
        const QList<QJsonObject> writes = requestlog::bodies(requestlog::writes(f->server));
        // A negative index means the last write: with three writes, -1 becomes 2. With no writes,
        // or an index past the end, value() gives an empty object instead of failing.
        return writes.value(index < 0 ? writes.size() - 1 : index);
    }
    // Returns without waiting for the server; follow it with waitClosed() when the editor should
    // close.
    void save() {
        QVERIFY(enabled(u"saveDocument"_s));
        QVERIFY(press(u"saveDocument"_s));
    }
    // The outer optional says that the wait is over. The inner one can still be empty, so look
    // inside it for what the editor gave.
    void waitClosed() { QTRY_VERIFY(result->has_value()); }
};

// The clock of the branch and of the stock views stands still for a test.
struct EditorClock {
    // Read by the member initialiser, before the constructor's body replaces the clock. Nested
    // clocks must end in reverse order, or the wrong one is put back.
    std::function<QDateTime()> before = BranchClock::menuNow();
    explicit EditorClock(QDateTime now = editorNow()) {
        BranchClock::menuNow() = [now] { return now; };
    }
    ~EditorClock() { BranchClock::menuNow() = before; }
};
