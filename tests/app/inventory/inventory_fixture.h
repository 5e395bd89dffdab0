/*
 * Runs an inventory screen in a real window against a fake server and lets a test drive it by
 * object name. The free functions build the JSON replies. InventoryFixture signs in, hosts the
 * screen, clicks and types in it, and reads back what it shows and what it sent. A test builds the
 * fixture, registers replies through server(), then calls show(), so that the screen's first
 * requests already find their answers. Answers arrive through the event loop, so a test has to
 * wait for a state before it checks one.
 */
#pragma once
// A signed-in user (id "u1", branch "r2" in Asia/Almaty) over the fake server, a window to show
// the inventory screens in, and counts made to order.

#include "../stock_api/stock_fixture.h"
#include "i18n/common/strings.h"
#include "page_message.h"
#include "screen_harness.h"
#include "ui/stock/inventory_session_screen.h"
#include "widgets/controls.h"

#include <QAbstractButton>
#include <QApplication>
#include <QJsonArray>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// Has no base address in it: callers write kBase + kCount. The last part has to match the id that
// countJson() gives.
inline const QString kCount = u"/inventory-sessions/s1"_s;

inline QJsonObject attemptJson(const QString& id, int no, const QString& qty) {
    return {{"id", id}, {"attemptNo", no}, {"actualQty", qty}, {"countedAt", "2025-03-10T04:00:00Z"}};
}

// The text n ties the ids together: "2" gives line "l2" of item "i2", and tests build part keys
// such as countInline-i2 from the latter.
inline QJsonObject lineJson(const QString& n, QJsonArray attempts = {}, QJsonObject extra = {}) {
    QJsonObject line{{"id", QString(u"l"_s + n)},
                     {"itemId", QString(u"i"_s + n)},
                     {"itemName", QString(u"Позиция "_s + n)},
                     {"baseUnit", "g"},
                     {"attempts", attempts},
                     {"provisionalSystemQty", "1000"}};
    // Merged last, and insert() replaces a key that is there, so a caller can override a default:
    // {"baseUnit", "ml"} turns the "g" above into "ml".
    for (auto it = extra.begin(); it != extra.end(); ++it)
        line.insert(it.key(), it.value());
    return line;
}

inline QJsonObject countJson(const QString& status, QJsonArray lines = {}, QJsonObject extra = {}) {
    QJsonObject count{{"id", "s1"},
                      {"version", 7},
                      {"status", status},
                      {"kind", "FULL"},
                      {"blind", false},
                      {"lines", lines},
                      {"startedAt", "2025-03-10T03:00:00Z"},
                      {"counterIds", QJsonArray{"u9"}}};
    // As in lineJson(), extra wins over the defaults: a caller passes {"blind", true} or {"kind",
    // "CYCLE"} to change just that member.
    for (auto it = extra.begin(); it != extra.end(); ++it)
        count.insert(it.key(), it.value());
    return count;
}

// Grams and kilograms share the base "g" and pieces stand on their own. Tests wait for exactly
// three units, so adding one here means changing those waits.
inline QJsonObject unitsJson() {
    return {{"items", QJsonArray{QJsonObject{{"code", "g"}, {"baseCode", "g"}},
                                 QJsonObject{{"code", "kg"}, {"baseCode", "g"}},
                                 QJsonObject{{"code", "pcs"}, {"baseCode", "pcs"}}}}};
}

struct InventoryFixture {
    std::unique_ptr<ControllerFixture> f;
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();

    explicit InventoryFixture(const QStringList& rights, bool reasonsRequired = true) {
        f = std::make_unique<ControllerFixture>(u"ru"_s);
        QJsonObject me = sampleMe();
        me.insert("permissions", QJsonArray::fromStringList(rights));
        // toObject() returns a copy, so the changed features have to be put back into me to take
        // effect.
        QJsonObject features = me.value("features").toObject();
        features.insert("stockReasonRequired", reasonsRequired);
        me.insert("features", features);
        // Both replies are in place before signIn(), so requests made while signing in get the
        // rights and the reasons setting chosen for this test.
        f->server.on("GET", kBase + "/me", FakeResponse::json(me));
        f->server.on("GET", kBase + "/units", FakeResponse::json(unitsJson()));
        awaitTask(f->signIn());
        // Waits for the stock queue's flush to end, so that it does not run on into the test's own
        // steps.
        awaitTask(f->controller->stockQueue().flush().wait());
        setAppStrings(stringsFor(u"ru"_s));
        auto* layout = new QVBoxLayout(window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        window->resize(1200, 900);
    }
    ~InventoryFixture() {
        (void)answered();
        // Deletes the screens with their window while the controller in f is still alive, because
        // they were built with a reference to it.
        window.reset();
    }
    BusinessController& c() const { return *f->controller; }
    FakeServer& server() const { return f->server; }
    // Every answer sent so far has reached the screen.
    [[nodiscard]] bool answered() const { return allAnswered(*f->controller->api().client()); }

    // The layout makes the window the screen's parent, so the window deletes it; the returned
    // pointer is valid until the fixture goes. Pass a screen made with new and do not delete it.
    template <typename Screen> Screen* show(Screen* screen) {
        window->layout()->addWidget(screen);
        window->show();
        (void)QTest::qWaitForWindowExposed(window.get());
        window->activateWindow();
        (void)QTest::qWaitForWindowActive(window.get());
        return screen;
    }
    // Searches the whole widget tree under the window and gives null when no child has both the
    // name and the type.
    template <typename T = QWidget> T* find(const QString& key) const { return window->findChild<T*>(key); }
    QAbstractButton* face(const QString& key) const {
        auto* button = find<TabroButton>(key);
        return button ? button->face() : nullptr;
    }
    // isVisibleTo() asks whether the widget would show if the window did, so the answer does not
    // depend on the window being on screen. A missing widget counts as not visible.
    bool visible(const QString& key) const {
        QWidget* w = find(key);
        return w && w->isVisibleTo(window.get());
    }
    // A missing button also gives false, so a false result alone does not prove that the button is
    // there and disabled.
    bool enabled(const QString& key) const { return face(key) && face(key)->isEnabled(); }
    // The mouse click lands in the middle of the face, so this first waits up to three seconds
    // until the face is visible and has a width from the layout.
    void click(const QString& key) const {
        (void)tabroWaitFor([&] { return face(key) && face(key)->isVisible() && face(key)->width() > 0; },
                              3000);
        QTest::mouseClick(face(key), Qt::LeftButton);
    }
    // For buttons that carry the name themselves, where click() looks for a TabroButton and
    // presses its face.
    void clickPlain(const QString& key) const {
        (void)tabroWaitFor(
            [&] { return find<QAbstractButton>(key) && find<QAbstractButton>(key)->isVisible(); }, 3000);
        QTest::mouseClick(find<QAbstractButton>(key), Qt::LeftButton);
    }
    void type(const QString& key, const QString& text) const {
        auto* field = find<QLineEdit>(key);
        field->setFocus();
        // With the old text selected, insert() replaces it instead of adding to it.
        field->selectAll();
        field->insert(text);
    }
    // A part of a count's painted positions pressed with the mouse, once it shows.
    void press(CountLines* lines, const QString& key) const {
        (void)tabroWaitFor([&] { return lines->shows(key); }, 3000);
        // A painted part is no widget and cannot be found by name, so the click goes to the list
        // widget at the centre of the part's rectangle.
        QTest::mouseClick(lines, Qt::LeftButton, {}, lines->partRect(key).center());
    }
    // Typed into a position's field in the list, pressed first as the user does.
    void typeIn(CountLines* lines, const QString& itemId, const QString& text) const {
        // One key names both the painted part and the QLineEdit that type() looks up straight
        // after the press.
        press(lines, u"countInline-"_s + itemId);
        type(u"countInline-"_s + itemId, text);
    }
    // A missing label and an empty one both give an empty string.
    QString text(const QString& key) const {
        auto* label = find<QLabel>(key);
        return label ? label->text() : QString();
    }
    QString message() const { return messageText(window.get()); }
    QList<FakeRequest> writes(const QString& path) const { return server().requests("POST", kBase + path); }
    int gets(const QString& path) const { return server().count("GET", kBase + path); }
};
