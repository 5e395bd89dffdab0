#pragma once
// The program started against the stand-in server over a data folder and signed in as one of
// its users, who accepts the network's data policy first as every user does once. The walks of
// the whole program and the rights test drive it.

#include "app_start.h"
#include "await_task.h"
#include "business_app.h"
#include "connect/phone_sign_in.h"
#include "fake_server.h"
#include "held_updates.h"
#include "native/memory_secure_storage.h"
#include "policy_accept.h"
#include "screen_harness.h"
#include "stand_in_routes.h"
#include "state/common/business_controller.h"
#include "store/settings_store.h"
#include "test_main.h"
#include "ui/shell/home_screen.h"

#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

class StandInProgram {
public:
    static inline const QString api = QStringLiteral("/api/v1");
    static QString sampleData() { return standInData(); }

    // Sees every request with the stand-in's answer, before it goes out.
    using Watch = std::function<void(const FakeRequest& request, const FakeResponse& answer)>;

    explicit StandInProgram(const QString& dataDir = sampleData(), Watch watch = {}) : _dev(dataDir) {
        _server.setFallback([this, watch = std::move(watch)](const FakeRequest& r) {
            FakeResponse answer = _dev.answer(r);
            if (watch)
                watch(r, answer);
            return answer;
        });
    }
    ~StandInProgram() { settle(); }

    // The window's size when it starts.
    QSize windowSize{1280, 720};

    // Starts the program, signs in and waits for the home screen; false when any step fails.
    bool start(const QString& login = QStringLiteral("+77010000001"),
               const QString& password = QStringLiteral("demo1234")) {
        if (!_server.listen())
            return false;
        awaitTask(_store->write(QStringLiteral("coreUrl"), _server.url(api)));
        BusinessStartOptions options{_store, &_secure, QStringLiteral("ru"), heldUpdateOptions(_updates, _checkArmed),
                                     std::nullopt};
        _root = std::make_unique<BusinessRoot>(std::move(options));
        awaitTask(_root->start());
        (void)tabroWaitFor([this] { return *_checkArmed >= 0; }, kTabroTestWaitMs);
        _root->resize(windowSize);
        _root->show();
        if (!QTest::qWaitForWindowExposed(_root.get()))
            return false;
        _root->activateWindow();
        (void)QTest::qWaitForWindowActive(_root.get());
        const TabroPhoneStep step =
            awaitTask(controller().phoneSignIn().signIn(login, password, std::nullopt, _server.url(api)));
        if (!std::holds_alternative<TabroPhoneSigned>(step))
            return false;
        awaitTask(controller().openSignedIn(std::get<TabroPhoneSigned>(step)));
        acceptDataPolicyIn(_root.get());
        if (!tabroWaitFor([this] { return home() != nullptr; }, kTabroTestWaitMs))
            return false;
        settle();
        return true;
    }

    BusinessController& controller() const { return *_root->controller(); }
    HomeScreen* home() const { return _root ? _root->findChild<HomeScreen*>() : nullptr; }
    FakeServer& server() { return _server; }
    QWidget* root() const { return _root.get(); }

    // Until no request of the program is under way for a few turns of the event loop: a page
    // may ask again once its first answers are in.
    void settle() const {
        if (!_root || !_root->controller())
            return;
        for (int turn = 0; turn < 4; ++turn)
            if (!allAnswered(*controller().api().client(), kTabroTestWaitMs))
                return;
    }

private:
    const DevServer _dev;
    FakeServer _server;
    std::shared_ptr<SettingsStore> _store = std::make_shared<MemoryStore>();
    TabroMemorySecureStorage _secure;
    QTemporaryDir _updates;
    std::shared_ptr<int> _checkArmed = std::make_shared<int>(-1);
    std::unique_ptr<BusinessRoot> _root;
};
