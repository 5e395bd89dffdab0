#pragma once
// A signed-in program over the stand-in server's sample data on the fake server, with the home
// screen shown. Rights and view settings can be replaced per test; the navigation the program
// stores is kept by the fake server, so a restart reads it back.

#include "app_start.h"
#include "await_task.h"
#include "business_app.h"
#include "connect/phone_sign_in.h"
#include "fake_server.h"
#include "i18n/common/strings.h"
#include "held_updates.h"
#include "native/memory_secure_storage.h"
#include "screen_harness.h"
#include "stand_in_routes.h"
#include "state/common/business_controller.h"
#include "store/settings_store.h"
#include "test_main.h"
#include "ui/common/branch_clock.h"
#include "ui/common/chosen_branch_zone.h"
#include "ui/shell/home_screen.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

inline const QString kApi = QStringLiteral("/api/v1");

// The program sets process-wide hooks over its controller (the strings, the branch's zone) and
// leaves them when it ends; a test class that starts it puts them back unset for the classes
// after it in the same run.
struct ProgramHooksRestored {
    ~ProgramHooksRestored() {
        setAppStrings(stringsFor(std::nullopt));
        chosenBranchZone() = {};
        BranchClock::networkZone() = {};
    }
};

inline QJsonObject sampleFile(const QString& name) {
    QFile file((tabroSourceDir() + QStringLiteral("/tools/devserver/data/")) + name);
    file.open(QIODevice::ReadOnly);
    return QJsonDocument::fromJson(file.readAll()).object();
}

struct Home {
    const DevServer dev{standInData()};
    FakeServer server;
    std::shared_ptr<SettingsStore> store = std::make_shared<MemoryStore>();
    TabroMemorySecureStorage secure;
    QTemporaryDir updates;
    std::shared_ptr<int> checkArmed = std::make_shared<int>(-1);
    std::unique_ptr<BusinessRoot> root;
    // What the server keeps of the view settings; the navigation written is merged in.
    QJsonObject viewSettings = sampleFile(QStringLiteral("me/view-settings.json"));

    Home() {
        server.setFallback([this](const FakeRequest& r) { return dev.answer(r); });
        // The screens after the sign-in: the sample user's policy as already accepted.
        QJsonObject policy = sampleFile(QStringLiteral("me/data-policy.json"));
        policy.insert(QStringLiteral("accepted"), true);
        server.on("GET", kApi + "/me/data-policy", FakeResponse::json(policy));
        server.on("GET", kApi + "/me/view-settings",
                  [this](const FakeRequest&) { return FakeResponse::json(viewSettings); });
        server.on("PUT", kApi + "/me/view-settings/nav", [this](const FakeRequest& r) {
            QJsonObject nav = QJsonDocument::fromJson(r.body).object();
            nav.remove(QStringLiteral("app"));
            nav.insert(QStringLiteral("hidden"),
                       viewSettings.value(QStringLiteral("nav")).toObject().value(u"hidden"));
            viewSettings.insert(QStringLiteral("nav"), nav);
            return FakeResponse::json(QJsonObject());
        });
        server.on("PUT", kApi + "/me/hidden-sections", [this](const FakeRequest& r) {
            QJsonObject nav = viewSettings.value(QStringLiteral("nav")).toObject();
            nav.insert(QStringLiteral("hidden"), QJsonDocument::fromJson(r.body).object().value(u"sections"));
            viewSettings.insert(QStringLiteral("nav"), nav);
            return FakeResponse::json(QJsonObject());
        });
        server.listen();
        awaitTask(store->write(QStringLiteral("coreUrl"), server.url(kApi)));
    }
    ~Home() { settle(); }

    // Replaces the user's rights (both sets) in the sample answer of "/me".
    void rights(const QStringList& permissions, const QStringList& network = {}) {
        QJsonObject me = sampleFile(QStringLiteral("me.json"));
        me.insert(QStringLiteral("permissions"), QJsonArray::fromStringList(permissions));
        me.insert(QStringLiteral("networkPermissions"), QJsonArray::fromStringList(network));
        server.on("GET", kApi + "/me", FakeResponse::json(me));
    }
    // Every answer in and the work it queued run (on a busy machine that can take long).
    void settle() const {
        if (root && root->controller())
            (void)allAnswered(*root->controller()->api().client());
    }
    // Starts the program and signs in; the home screen is shown at the given size.
    void start(QSize size = {1280, 720}) {
        settle();
        root.reset();
        BusinessStartOptions options{store, &secure, QStringLiteral("ru"),
                                     heldUpdateOptions(updates, checkArmed), std::nullopt};
        root = std::make_unique<BusinessRoot>(std::move(options));
        awaitTask(root->start());
        (void)tabroWaitFor([this] { return *checkArmed >= 0; }, kTabroTestWaitMs);
        root->resize(size);
        root->show();
        (void)QTest::qWaitForWindowExposed(root.get());
        awaitTask(controller().openSignedIn(TabroPhoneSigned{
            server.url(kApi), QJsonObject{{"accessToken", "a"}, {"refreshToken", "r"}}, std::nullopt}));
        QTRY_VERIFY(home());
        QTRY_VERIFY(find(size.width() >= 900 ? QStringLiteral("classicTree") : QStringLiteral("sections")));
        QTRY_VERIFY(find(QStringLiteral("nav-today")));
        settle();
    }
    BusinessController& controller() const { return *root->controller(); }
    // Every answer in and the work it queued run.
    [[nodiscard]] bool answered() const { return allAnswered(*controller().api().client()); }
    BusinessApp& app() const { return *root->app(); }
    HomeScreen* home() const { return root->findChild<HomeScreen*>(); }
    template <typename T = QWidget> T* find(const QString& name) const {
        return shownIn<T>(root.get(), name);
    }
    // The ids of the tree's section rows, top to bottom.
    QStringList treeRows() const {
        QStringList ids;
        QWidget* tree = find(QStringLiteral("classicTree"));
        if (!tree)
            return ids;
        QList<QPair<int, QString>> rows;
        for (QWidget* w : tree->findChildren<QWidget*>()) {
            if (w->objectName().startsWith(u"nav-") && w->isVisible())
                rows.append({w->mapTo(tree, QPoint()).y(), w->objectName().mid(4)});
        }
        std::sort(rows.begin(), rows.end());
        for (const auto& row : rows)
            ids.append(row.second);
        return ids;
    }
    QStringList tabs() const { return home()->openTabs(); }
    // Clicks the named widget once it shows.
    void click(const QString& name) const {
        QTRY_VERIFY(find(name));
        click(find(name));
    }
    void click(QWidget* w) const {
        QVERIFY(w);
        if (auto* kit = qobject_cast<TabroButton*>(w))
            w = kit->face();
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    }
};
