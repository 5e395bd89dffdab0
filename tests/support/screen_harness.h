#pragma once
// Driving a screen as the user does, by the object names of its controls, and reading what
// reached the fake server. One set of helpers for every screen test, so a change in how a kit
// control takes a click is mended in one place.

#include "connect/pinned_client_io.h"
#include "fake_server.h"
#include "test_waits.h"
#include "widgets/controls.h"
#include "widgets/overlay.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

// Typing into a field character by character: QTest knows only ASCII keys, so other characters
// are inserted as the keyboard would put them in.
inline void typeInto(QLineEdit* field, const QString& text) {
    for (const QChar ch : text) {
        if (ch.unicode() < 0x80)
            QTest::keyClick(field, char(ch.unicode()));
        else
            field->insert(QString(ch));
    }
}

// The fake server's log as screen tests read it.
namespace requestlog {

// "METHOD path" of each request under base, the base cut off, in order.
inline QStringList paths(const QList<FakeRequest>& requests, const QString& base = {}) {
    QStringList out;
    for (const FakeRequest& r : requests)
        if (r.path.startsWith(base))
            out << QString::fromLatin1(r.method) + u' ' + r.path.mid(base.size());
    return out;
}
inline QStringList paths(const FakeServer& server, const QString& base = {}) {
    return paths(server.requests(), base);
}

// Every request that is not a read, in order; only those whose path ends so, when given.
inline QList<FakeRequest> writes(const FakeServer& server, const QString& pathEnd = {}) {
    QList<FakeRequest> out;
    for (const FakeRequest& r : server.requests())
        if (r.method != "GET" && r.path.endsWith(pathEnd))
            out << r;
    return out;
}

// Every request to exactly this path, whatever its method.
inline QList<FakeRequest> to(const FakeServer& server, const QString& path) {
    QList<FakeRequest> out;
    for (const FakeRequest& r : server.requests())
        if (r.path == path)
            out << r;
    return out;
}

// The JSON object bodies of requests.
inline QList<QJsonObject> bodies(const QList<FakeRequest>& requests) {
    QList<QJsonObject> out;
    for (const FakeRequest& r : requests)
        out << r.json().toObject();
    return out;
}

} // namespace requestlog

// The visible widget of that name anywhere in the application (a dialog, a sheet, a full
// page over the window), or nullptr.
inline QWidget* visibleNamed(const QString& name) {
    for (QWidget* w : QApplication::allWidgets())
        if (w->isVisible() && w->objectName() == name)
            return w;
    return nullptr;
}

// The visible one of that name (any name when empty) under the root: a page made anew, or a
// closed dialog, lingers beside the shown one until it is deleted.
template <typename T = QWidget> T* shownIn(const QObject* root, const QString& name = {}) {
    for (T* w : root->findChildren<T*>(name))
        if (w->isVisible())
            return w;
    return nullptr;
}

// A window of that size holding only the widget, edge to edge, shown and exposed.
inline std::unique_ptr<QWidget> windowAround(QWidget* widget, QSize size) {
    auto window = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(window.get());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(widget);
    window->resize(size);
    window->show();
    (void)QTest::qWaitForWindowExposed(window.get());
    return window;
}

// The body of that kind of a dialog now open in the application, or null.
template <typename T> T* openDialogBody() {
    for (QWidget* widget : QApplication::allWidgets()) {
        auto* body = qobject_cast<T*>(widget);
        const TabroRoute* route = body ? TabroRoute::of(body) : nullptr;
        if (route && !route->isClosed())
            return body;
    }
    return nullptr;
}

// Runs the event loop until work queued at zero delay from now on has run, and with it every such
// work queued before (a zero-delay single shot is a posted call; posted calls run in order). The
// event after which a test may say that a step a screen defers to the event loop did nothing.
[[nodiscard]] inline bool queuedWorkDone(int timeoutMs = 30000) {
    QObject context;
    bool reached = false;
    QTimer::singleShot(0, &context, [&reached] { reached = true; });
    return tabroWaitFor([&reached] { return reached; }, timeoutMs);
}

// Runs the event loop until the client has no exchange in flight and the zero-delay work the
// answers queued has run: every answer the server sent has reached whoever awaited it (answers
// are handed on as the reply finishes). The event after which a test may say that a late answer
// changed nothing, or that nothing was sent.
[[nodiscard]] inline bool allAnswered(const TabroPinnedClient& client, int timeoutMs = 30000) {
    const QDeadlineTimer deadline(timeoutMs);
    do {
        if (!tabroWaitFor([&client] { return client.inFlight() == 0; }, int(deadline.remainingTime())) ||
            !queuedWorkDone(int(deadline.remainingTime())))
            return false;
    } while (client.inFlight() > 0);  // the queued work sent more
    return true;
}

// Presses a control as the user does: a kit button on its face, a plain button, anything else
// (a pressable row or tile) near its left edge.
inline void pressControl(QWidget* control) {
    if (auto* kit = qobject_cast<TabroButton*>(control))
        QTest::mouseClick(kit->face(), Qt::LeftButton);
    else if (auto* plain = qobject_cast<QAbstractButton*>(control))
        plain->click();
    else
        QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(10, control->height() / 2));
}

// Finds, presses and types in the controls under one root widget by their object names, as the
// user does. A fixture that holds the window derives from it. The actions fail the test with the
// control's name when it is missing; need() does the same for a control the test goes on to use.
class ScreenHarness {
public:
    explicit ScreenHarness(QWidget* root = nullptr) : _root(root) {}

    // The root may still be under construction: only its address is kept here.
    void setRoot(QWidget* root) { _root = root; }
    QWidget* root() const { return _root; }

    // The visible control with that name under the root, or null.
    template <typename T = QWidget> T* shown(const QString& name) const {
        return _root ? shownIn<T>(_root, name) : nullptr;
    }
    // The open dialog's body of that kind, which becomes the root the controls are found under.
    template <typename T> T* openDialog() {
        T* body = openDialogBody<T>();
        if (body)
            setRoot(body);
        return body;
    }

    // The control with that name, or null.
    template <typename T = QWidget> T* find(const QString& name) const {
        return _root ? _root->findChild<T*>(name) : nullptr;
    }
    // The control with that name; the test fails with the name when there is none (check the
    // result with QVERIFY before using it).
    template <typename T = QWidget> T* need(const QString& name) const {
        T* found = find<T>(name);
        if (!found)
            QTest::qFail(qPrintable(QStringLiteral("no control named \"%1\"").arg(name)), __FILE__, __LINE__);
        return found;
    }
    // There and shown on the root.
    bool shows(const QString& name) const {
        const QWidget* w = find(name);
        return w && w->isVisibleTo(_root);
    }
    // A kit button with its action (a kit button without one is shown disabled), or any other
    // enabled control.
    bool enabled(const QString& name) const {
        const QWidget* w = find(name);
        if (const auto* kit = qobject_cast<const TabroButton*>(w))
            return bool(kit->params().action);
        return w && w->isEnabled();
    }
    // What a label, button or field with that name shows.
    QString text(const QString& name) const {
        QWidget* w = find(name);
        if (auto* label = qobject_cast<QLabel*>(w))
            return label->text();
        if (auto* kit = qobject_cast<TabroButton*>(w))
            return kit->params().label;
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            return button->text();
        if (auto* field = qobject_cast<QLineEdit*>(w))
            return field->text();
        return {};
    }

    void press(const QString& name) const {
        if (QWidget* w = need(name))
            pressControl(w);
    }
    // Replaces the field's text as the user does: select all, delete, type.
    void type(const QString& name, const QString& text) const {
        auto* field = need<QLineEdit>(name);
        if (!field)
            return;
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        typeInto(field, text);
    }
    void pressKey(const QString& name, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const {
        if (QWidget* w = need(name))
            QTest::keyClick(w, key, modifiers);
    }

private:
    QWidget* _root;
};
