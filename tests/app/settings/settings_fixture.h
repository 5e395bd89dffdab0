/*
 * The constructor registers the profile answer and the test's own routes first, because the
 * sign-in that follows already talks to the server. Only after the sign-in has finished are the
 * Russian strings set and the window laid out. A test then passes its page to show(), acts on it
 * by widget key, and reads back labels, messages or request bodies. The window's layout takes the
 * page over, so the page is tracked by a QPointer that turns null once it is deleted.
 */
#pragma once
// A signed-in user with the given rights over the fake server, and a window that holds one
// settings page at a time.

#include "../state/controller_fixture.h"
#include "await_task.h"
#include "i18n/common/strings.h"
#include "page_message.h"
#include "screen_harness.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

inline const QString kBase = u"/api/v1"_s;

struct SettingsPage : ScreenHarness {
    std::unique_ptr<ControllerFixture> f = std::make_unique<ControllerFixture>(u"ru"_s);
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QPointer<QWidget> page;

    explicit SettingsPage(const QStringList& rights, const std::function<void(FakeServer&)>& routes = {}) {
        setRoot(window.get());
        f->server.on("GET", kBase + "/me", FakeResponse::json(sampleMeWith(rights)));
        if (routes)
            routes(f->server);
        awaitTask(f->signIn());
        setAppStrings(stringsFor(u"ru"_s));
        auto* layout = new QVBoxLayout(window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        window->resize(900, 800);
    }
    // Resetting the window here destroys the page while the controller it was built on still
    // exists.
    ~SettingsPage() {
        (void)allAnswered(*f->controller->api().client());
        window.reset();
    }
    FakeServer& server() { return f->server; }
    BusinessController& c() { return *f->controller; }
    void show(QWidget* shown) {
        page = shown;
        window->layout()->addWidget(shown);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    QString label(const QString& key) const {
        auto* l = shown<QLabel>(key);
        return l ? l->text() : QString();
    }
    // A button counts as on when its parameters carry an action. A missing button also reads as
    // off, so `!on(key)` alone does not prove that the button is there.
    bool on(const QString& key) const {
        auto* b = shown<TabroButton>(key);
        return b && bool(b->params().action);
    }
    void click(const QString& key) const {
        QWidget* w = shown(key);
        QVERIFY2(w, qPrintable(key));
        pressControl(w);
    }
    void typeIn(const QString& key, const QString& text) const {
        auto* field = shown<QLineEdit>(key);
        QVERIFY2(field, qPrintable(key));
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        typeInto(field, text);
    }
    QString message() const { return messageText(window.get()); }
    QList<QJsonObject> sent(const QByteArray& method, const QString& path) const {
        return requestlog::bodies(f->server.requests(method, kBase + path));
    }
    bool idle() const { return allAnswered(*f->controller->api().client()); }
};
