#pragma once
// A finance reference page in a shown window, over a signed-in central state whose user holds
// the given rights, against the fake server; helpers to press, read and answer its dialogs.

#include "../state/controller_fixture.h"
#include "await_task.h"
#include "fake_server.h"
#include "kit_test_theme.h"
#include "page_message.h"
#include "screen_harness.h"
#include "widgets/controls.h"

#include <QAbstractButton>
#include <QApplication>
#include <QJsonArray>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

inline const QString kApi = QStringLiteral("/api/v1");

struct PageFixture {
    std::unique_ptr<ControllerFixture> f = std::make_unique<ControllerFixture>();
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();

    // routes: the feature's answers, set before the sign-in so that the first load finds them.
    // store: the preferences of an earlier run.
    explicit PageFixture(const QStringList& rights, const std::function<void(FakeServer&)>& routes = {},
                         std::shared_ptr<MemoryStore> store = nullptr) {
        if (store)
            f = std::make_unique<ControllerFixture>(QStringLiteral("ru"), std::move(store));
        f->server.on("GET", kApi + "/me", FakeResponse::json(sampleMeWith(rights)));
        if (routes)
            routes(f->server);
        awaitTask(f->signIn());
        auto* layout = new QVBoxLayout(window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        window->resize(1280, 800);
    }
    ~PageFixture() {
        // Dialogs hang off the window: they go with it, before the central state.
        window.reset();
    }

    FakeServer& server() { return f->server; }
    BusinessController& controller() { return *f->controller; }

    template <typename Screen> Screen* open(int width = 1280) {
        auto* screen = new Screen(*f->controller, window.get());
        window->layout()->addWidget(screen);
        window->resize(width, 800);
        window->show();
        [&] { QVERIFY(QTest::qWaitForWindowExposed(window.get())); }();
        return screen;
    }

    template <typename T = QWidget> T* find(const QString& key = {}) const { return window->findChild<T*>(key); }
    // A kit button's face, or a plain button, by key.
    QAbstractButton* button(const QString& key) const {
        if (auto* kit = find<TabroButton>(key))
            return kit->face();
        return find<QAbstractButton>(key);
    }
    bool press(const QString& key) const {
        QAbstractButton* b = button(key);
        if (!b || !b->isEnabled())
            return false;
        b->click();
        return true;
    }
    // The short message at the bottom, or empty.
    QString message() const { return messageText(window.get()); }
    QString messageKey() const {
        const auto& shown = MessageArea::of(window.get())->shown();
        return shown ? shown->key : QString();
    }
    int gets(const QString& path) const { return f->server.count("GET", kApi + path); }
    QList<QJsonObject> bodies(const QByteArray& method, const QString& path) const {
        return requestlog::bodies(f->server.requests(method, kApi + path));
    }
};

// Closes the page while its request waits at the gate, then lets the answer come: nothing may
// run into the gone page (AddressSanitizer watches).
inline bool closedWhileHeld(QWidget* page, const FakeHold& hold) {
    if (!hold.waitForRequest())
        return false;
    delete page;
    FakeHold(hold).release();
    return queuedWorkDone();
}

inline QJsonObject items(const QJsonArray& list) {
    return QJsonObject{{"items", list}};
}

inline QJsonObject validationOf(const char* field, const char* message) {
    return {{"error",
             QJsonObject{{"code", "VALIDATION_FAILED"},
                         {"message", "Проверьте поля"},
                         {"details", QJsonObject{{"fields", QJsonArray{QJsonObject{
                                                                {"field", field},
                                                                {"reasons", QJsonArray{QJsonObject{
                                                                                {"message", message}}}}}}}}}}}};
}
