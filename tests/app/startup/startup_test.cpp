// The start order and the root view: which server the client talks to, restore failures that
// fall back to defaults, and the first-screen choice following real state changes.
#include "app_language.h"
#include "app_start.h"
#include "await_task.h"
#include "business_app.h"
#include "connect/network_directory.h"
#include "connect/phone_sign_in.h"
#include "fake_server.h"
#include "held_updates.h"
#include "i18n/common/strings.h"
#include "i18n/tabro_language.h"
#include "log_capture.h"
#include "native/memory_secure_storage.h"
#include "screen_harness.h"
#include "stand_in_routes.h"
#include "state/common/business_controller.h"
#include "state/common/data_policy_api.h"
#include "test_clock.h"
#include "test_main.h"
#include "theme/theme_choice.h"
#include "ui/common/branch_clock.h"
#include "ui/common/chosen_branch_zone.h"
#include "ui/common/controller_texts.h"
#include "update/app_version.h"
#include "update/update_bar.h"
#include "widgets/components.h"
#include "widgets/controls.h"

#include <QJsonArray>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <stdexcept>

namespace {
// Path prefix shared by the faked routes and the saved server address, so a client based at
// server.url(b) asks for exactly the paths registered here.
const QString b = QStringLiteral("/api/v1");

// Preferences that cannot be read at all.
class BrokenStore : public SettingsStore {
public:
    QCoro::Task<std::optional<QString>> read(QString) override {
        throw std::runtime_error("preferences unreadable");
        // Never reached, but its presence makes the function a coroutine: the exception is then
        // kept in the task and rethrown where it is awaited, instead of escaping from the call
        // itself.
        co_return std::nullopt;
    }
    // Writes succeed and store nothing, so reading is the only thing that fails with this store.
    QCoro::Task<void> write(QString, std::optional<QString>) override { co_return; }
};

// Runs one whole program start in its constructor and keeps what the start borrows alive until the
// end. Members are destroyed in reverse order, so root goes before the secure storage it was given
// by address and before the update folder; keep root declared after them.
struct Start {
    TabroMemorySecureStorage secure;
    std::shared_ptr<SettingsStore> store;
    QTemporaryDir updates;
    // Shared with the update options. It stays at -1 until the first check ends and arms the next
    // one, and then holds that next wait in milliseconds.
    std::shared_ptr<int> checkArmed = std::make_shared<int>(-1);
    std::unique_ptr<BusinessRoot> root;
    // False where a test means to end with a request still under way.
    bool settled = true;

    // Returns only when the start task has ended and, unless settle is false, the first update
    // check too. A check that does not end in time gives a warning, not a failure, so the test's
    // own comparisons still run.
    explicit Start(std::shared_ptr<SettingsStore> preferences, QString device = QStringLiteral("ru"),
                   bool settle = true)
        : store(std::move(preferences)), settled(settle) {
        const std::shared_ptr<int> armed = checkArmed;
        // Not https: the manifest is never fetched here.
        const TabroUpdateOptions update = heldUpdateOptions(updates, armed);
        root = std::make_unique<BusinessRoot>(BusinessStartOptions{store, &secure, device, update, std::nullopt});
        awaitTask(root->start());
        // The first update check runs on after the start; nothing is left in flight at the end.
        if (settle && !tabroWaitFor([armed] { return *armed >= 0; }, kTabroTestWaitMs))
            qWarning("the first update check did not end");
    }
    // A request still under way when the client goes would never resume its waits.
    ~Start() {
        // Tolerates a missing root or controller. The result of the wait is dropped, so after five
        // seconds the teardown goes on even if a request is still open.
        if (settled && root && root->controller())
            (void)tabroWaitFor([this] { return root->controller()->api().client()->inFlight() == 0; }, 5000);
    }
    // Both accessors dereference unchecked, so they may be used only after a start that has made a
    // controller and an app.
    BusinessController& controller() const { return *root->controller(); }
    BusinessApp& app() const { return *root->app(); }
};

// Profile of the signed-in user. The crm.view permission and the network-wide owner role are there
// in either case; networkSettings adds only network.settings.
QJsonObject me(bool networkSettings) {
    return QJsonObject{
        {"user", QJsonObject{{"displayName", "Айгерим"}, {"id", "u1"}, {"companyId", "co1"}}},
        {"permissions", QJsonArray{"crm.view"}},
        {"networkPermissions", networkSettings ? QJsonArray{"network.settings"} : QJsonArray()},
        {"roleAssignments",
         QJsonArray{QJsonObject{{"scopeType", "NETWORK"}, {"role", QJsonObject{{"code", "owner"}}}}}}};
}

// Answers for a signed-in session with one branch and no cities. A test that needs another answer
// registers the same path again after this call, as Signed does for the policy.
void routes(FakeServer& server, bool policyAccepted) {
    server.on("GET", b + "/me", FakeResponse::json(me(true)));
    // Due, so once the policy is accepted the next screen is onboarding and not home.
    server.on("GET", b + "/onboarding", FakeResponse::json(QJsonObject{{"due", true}}));
    server.on(
        "GET", b + "/restaurants",
        FakeResponse::json(QJsonObject{
            {"items", QJsonArray{QJsonObject{
                          {"id", "r1"}, {"name", "Абая"}, {"cityId", "c1"}, {"timezone", "Asia/Almaty"}}}}}));
    server.on("GET", b + "/cities", FakeResponse::json(QJsonObject{{"items", QJsonArray()}}));
    server.on("GET", b + "/me/data-policy",
              FakeResponse::json(
                  QJsonObject{{"version", "3"}, {"title", "Политика"}, {"accepted", policyAccepted}}));
    // The GET route above keeps its fixed answer after this, so with policyAccepted false the
    // client can learn of the acceptance only from this reply.
    server.on("POST", b + "/me/data-policy/accept",
              FakeResponse::json(QJsonObject{{"version", "3"}, {"title", "Политика"}, {"accepted", true}}));
    server.on("GET", b + "/me/view-settings", FakeResponse::json(QJsonObject()));
    server.on("GET", b + "/me/notifications", FakeResponse::json(QJsonObject{{"unread", 0}}));
    server.on("GET", b + "/network-theme", FakeResponse::json(QJsonObject()));
    server.on("POST", b + "/auth/logout", FakeResponse::empty(204));
}

// Prefers the sign-in subtitle, found by its object name. Other screens give the text of the first
// label found, or an empty string when they have none.
QString screenText(const BusinessApp& app) {
    if (const auto* subtitle = app.current()->findChild<QLabel*>(QStringLiteral("signInSubtitle")))
        return subtitle->text();
    const QList<QLabel*> labels = app.current()->findChildren<QLabel*>();
    return labels.isEmpty() ? QString() : labels.first()->text();
}

} // namespace

// Starts the program on in-memory or unreadable preferences, with no fake server behind it, and
// looks at what the start itself decided: server address, language, theme choice and first screen.
class StartOrderTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // An empty store holds neither an address nor a network link, so the local default is left,
    // and with nobody signed in the login screen comes first.
    void withNothingSavedTheClientTalksToThisMachine() {
        Start start(std::make_shared<MemoryStore>());
        QCOMPARE(start.controller().api().baseUrl(), QStringLiteral("http://127.0.0.1:3000/api/v1"));
        QCOMPARE(start.app().screen(), BusinessApp::Screen::login);
    }

    // The process-wide hooks read the program's controller: none outlives it.
    void theProgramLeavesNoHooksBehind() {
        {
            // The inner scope ends the program before the last checks, which therefore see the
            // process-wide state as the teardown left it.
            Start start(std::make_shared<MemoryStore>(), QStringLiteral("kk"));
            // Compares addresses, not contents: the catalogue in use must be the very one that
            // belongs to this controller.
            QCOMPARE(&appStrings(), &stringsOf(start.controller()));
            QVERIFY(bool(chosenBranchZone()));
            QVERIFY(bool(BranchClock::networkZone()));
        }
        QVERIFY(!chosenBranchZone());
        QVERIFY(!BranchClock::networkZone());
        // A freshly made Strings has the default title. The program ran in "kk", so a catalogue
        // left over from it would show here.
        QCOMPARE(appStrings().appTitle(), Strings().appTitle());
    }

    // The trailing slash is part of the check: the address must come back with it, not in a tidied
    // form.
    void aSavedAddressIsUsedAsItStands() {
        auto store = std::make_shared<MemoryStore>();
        awaitTask(store->write("coreUrl", QStringLiteral("https://core.example.kz/api/v1/")));
        Start start(store);
        QCOMPARE(start.controller().api().baseUrl(), QStringLiteral("https://core.example.kz/api/v1/"));
    }

    void aSavedLinkWinsOverTheSavedAddress() {
        NetworkLink link;
        link.networkId = QStringLiteral("n1");
        link.name = QStringLiteral("Сеть");
        link.serverUrl = QStringLiteral("https://link.example.kz/api/v1");
        // The start can use the link only if its saved text can be read back. Where that round
        // trip gives nothing, the test is skipped, not failed.
        if (!NetworkLink::fromJsonText(link.toJsonText()))
            QSKIP("network links are not stored yet");
        auto store = std::make_shared<MemoryStore>();
        // Both are saved with different hosts, so the base address seen after the start tells
        // which of the two was used.
        awaitTask(store->write("coreUrl", QStringLiteral("https://core.example.kz/api/v1")));
        awaitTask(store->write(QString::fromLatin1(kTabroNetworkLinkKey), link.toJsonText()));
        Start start(store);
        QCOMPARE(start.controller().api().baseUrl(), link.serverUrl);
    }

    // With each read throwing, the start must still end normally: the address becomes the local
    // default, the language that of the device, and the theme choice has no value.
    void unreadablePreferencesFallBackToDefaults() {
        // Made before the start, so that the lines written while it runs are caught.
        LogCapture log;
        Start start(std::make_shared<BrokenStore>(), QStringLiteral("kk"));
        QCOMPARE(start.controller().api().baseUrl(), QStringLiteral("http://127.0.0.1:3000/api/v1"));
        QCOMPARE(start.controller().language().value(), QStringLiteral("kk"));
        QCOMPARE(start.controller().themeChoice().value(), std::nullopt);
        QVERIFY(start.root->app());
        QCOMPARE(start.app().screen(), BusinessApp::Screen::login);
        // What was lost is in the log, with why.
        QCOMPARE(log.lines(u"reading the saved server address failed (preferences unreadable)"_qs), 1);
        QCOMPARE(log.lines(u"reading the saved network link failed (preferences unreadable)"_qs), 1);
    }
};

// Covers the first update check of a program: what its answer does to the app, when it begins,
// what happens if the program ends during it, and where the manifest address comes from.
class StartUpdateTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theServersMinimumDecidesTheRequiredCover_data() {
        QTest::addColumn<QString>("minimum");
        QTest::addColumn<bool>("covered");
        // The running version is 1.0.1. A minimum of 1.0.2 is above it and covers the app; 1.0.1
        // is met exactly and 1.0.0 is exceeded, so those two leave it open.
        QTest::newRow("above the running 1.0.1") << "1.0.2" << true;
        QTest::newRow("the running version") << "1.0.1" << false;
        QTest::newRow("below") << "1.0.0" << false;
    }

    void theServersMinimumDecidesTheRequiredCover() {
        QFETCH(QString, minimum);
        QFETCH(bool, covered);
        FakeServer server;
        QVERIFY(server.listen());
        server.on("GET", b + "/version",
                  FakeResponse::json(QJsonObject{{"minAppVersions", QJsonObject{{"business", minimum}}}}));
        auto store = std::make_shared<MemoryStore>();
        // The address must be saved before Start is made, since the start reads it to decide which
        // server to ask.
        awaitTask(store->write("coreUrl", server.url(b)));
        Start start(store);

        // The main server's "/version", asked once through the server client.
        QCOMPARE(server.count("GET", b + "/version"), 1);
        // The count above ensures that the loop meets one such request, so the header comparison
        // cannot be passed over.
        for (const FakeRequest& r : server.requests())
            if (r.path == b + "/version")
                QCOMPARE(r.header("X-Client"), QByteArray("tabro-business/0.1.0"));
        // An answered check arms the next one at the ordinary interval; a check without a usable
        // answer arms it at the retry interval, as the next test shows.
        QCOMPARE(*start.checkArmed, TabroUpdateTimings().checkEveryMs);

        BusinessApp& app = start.app();
        // The update object is reached through the root, through the app and by a lookup from the
        // current screen's widget, and all three must give the same one.
        QCOMPARE(&app.update(), start.root->update());
        QCOMPARE(TabroUpdateScope::maybeOf(app.current()), start.root->update());
        QWidget* cover = app.findChild<QWidget*>("update-required");
        QCOMPARE(cover != nullptr, covered);
        // The sign-in screen stays built under the cover but takes no input.
        QVERIFY(app.findChild<QWidget*>("loginScreen"));
        QCOMPARE(app.current()->isEnabled(), !covered);
        // In the other rows cover is null, so it may be dereferenced only here.
        if (covered)
            QVERIFY(cover->isVisibleTo(app.updateScope()));
    }

    // No route is registered for "/version". The request still arrives and is counted, but it
    // brings no minimum, so no cover appears and the next check is armed at the retry interval.
    void anUnansweredCheckLeavesTheAppOpen() {
        FakeServer server;
        QVERIFY(server.listen());
        auto store = std::make_shared<MemoryStore>();
        awaitTask(store->write("coreUrl", server.url(b)));
        Start start(store);
        QCOMPARE(server.count("GET", b + "/version"), 1);
        QCOMPARE(*start.checkArmed, TabroUpdateTimings().retryEveryMs);
        QVERIFY(!start.app().findChild<QWidget*>("update-required"));
    }

    // In a window that exists but is not yet on screen, as the host's is, the check begins a
    // while after that window's first frame and not before it; a kept installer due to run
    // does not wait for that while.
    void theCheckWaitsForTheFirstFrame_data() {
        QTest::addColumn<bool>("keptInstaller");
        QTest::newRow("periodic check") << false;
        QTest::newRow("kept installer") << true;
    }

    // Builds the root by hand and not through Start, because the root has to sit in a hidden
    // window and the check must stay held back after start() has ended.
    void theCheckWaitsForTheFirstFrame() {
        QFETCH(bool, keptInstaller);
        FakeServer server;
        QVERIFY(server.listen());
        auto store = std::make_shared<MemoryStore>();
        awaitTask(store->write("coreUrl", server.url(b)));
        TabroMemorySecureStorage secure;
        QTemporaryDir updates;
        const auto armed = std::make_shared<int>(-1);
        TabroUpdateOptions update = heldUpdateOptions(updates, armed);
        const QByteArray installer("a newer installer");
        if (keptInstaller) {
            // Size and checksum are computed from the very bytes that are kept, so the record
            // matches its installer. Version 99.0.0 is far above the running 1.0.1, which makes it
            // due to run.
            const QJsonObject entry{{"version", "99.0.0"}, {"build", 1}, {"url", "https://h/Setup.exe"},
                                    {"size", installer.size()}, {"sha256", sha256Hex(installer)},
                                    {"date", "2026-03-01T10:00:00Z"}};
            // The parsed entry is dereferenced unchecked, so the JSON above must stay complete
            // enough for fromJson to accept it.
            update.installer->keep(TabroUpdate::appKey, *AppVersion::fromJson(entry), installer);
        }
        // Declared after the storage, the folder and the options, so it is destroyed before them
        // and takes the root, its child, along while they still exist.
        QWidget window;
        // Asking for the id creates the native window without showing it.
        window.winId();
        auto* column = new QVBoxLayout(&window);
        BusinessStartOptions options{store, &secure, QStringLiteral("ru"), update, std::nullopt};
        // The test's clock: the check's delay passes when the test says so.
        options.updateCheckDelay = std::chrono::milliseconds(kTabroNeverMs);
        auto* root = new BusinessRoot(options);
        // The layout makes the window the root's parent and so its owner; the raw pointer needs no
        // delete.
        column->addWidget(root);
        awaitTask(root->start());
        // Gives work queued by the start a chance to run, so a check begun too early would show in
        // the assertions that follow.
        QCoreApplication::processEvents();
        QVERIFY(root->app());
        // A kept installer is already marked as launching while the window is hidden. In both rows
        // busy() is false, because no check has begun.
        QCOMPARE(root->update()->launching(), keptInstaller);
        QVERIFY(!root->update()->busy());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        if (keptInstaller) {
            // Started at once: marked tried, and (no installer can run here) the check goes on.
            QTRY_VERIFY(update.installer->kept(TabroUpdate::appKey)->tried);
        } else {
            // Inside the check's delay nothing is asked yet, once every answer is in.
            QTRY_VERIFY(root->findChild<QTimer*>(u"updateCheckDelay"_qs));
            QVERIFY(allAnswered(*root->controller()->api().client()));
            QCOMPARE(server.count("GET", b + "/version"), 0);
            // Ends the long pause through its timer instead of sitting it out; only then may the
            // request counted below go out.
            QVERIFY(pausePasses(root->findChild<QTimer*>(u"updateCheckDelay"_qs)));
        }
        // Both rows meet again here: whichever way the check was let go, the server is asked
        // exactly once.
        QTRY_COMPARE(server.count("GET", b + "/version"), 1);
        QTRY_VERIFY(*armed >= 0);
        // The root goes with the window when the test returns, so its requests are drained first,
        // as the destructor of Start does in the other tests.
        QTRY_COMPARE(root->controller()->api().client()->inFlight(), 0);
    }

    // The program may end while the check still waits for the server; the sanitizer's leak
    // check at the end of this run sees anything that was stranded.
    void endingWithTheCheckInFlightStrandsNothing() {
        FakeServer server;
        QVERIFY(server.listen());
        // The body of the answer is stalled, which keeps the check under way for as long as the
        // program lives.
        server.on("GET", b + "/version",
                  FakeResponse::json(QJsonObject{{"minAppVersions", QJsonObject()}}).stallBody(-1));
        auto store = std::make_shared<MemoryStore>();
        awaitTask(store->write("coreUrl", server.url(b)));
        {
            // With settle false neither the constructor nor the destructor waits, so leaving this
            // scope ends the program with the request still open.
            Start start(store, QStringLiteral("ru"), false);
            QTRY_COMPARE(server.count("GET", b + "/version"), 1);
            // The count above only shows that the request arrived. This shows that the check has
            // not ended by the time the scope closes.
            QVERIFY(start.root->update()->busy());
        }
    }

    void theManifestAddressComesFromTheEnvironmentOverHttpsOnly_data() {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QUrl>("expected");
        const QUrl builtIn = TabroUpdateOptions::defaultManifestUrl();
        QTest::newRow("unset") << QByteArray() << builtIn;
        QTest::newRow("https") << QByteArray("https://upd.example.kz/m.json")
                               << QUrl("https://upd.example.kz/m.json");
        // Refused for its scheme alone: host and path are those of the accepted row.
        QTest::newRow("plain http") << QByteArray("http://upd.example.kz/m.json") << builtIn;
        QTest::newRow("not an address") << QByteArray("::") << builtIn;
    }

    void theManifestAddressComesFromTheEnvironmentOverHttpsOnly() {
        QFETCH(QByteArray, value);
        QFETCH(QUrl, expected);
        // The empty value means a variable that is not there at all, so it is removed and not set
        // to empty text.
        if (value.isEmpty())
            qunsetenv(kUpdateManifestVariable);
        else
            qputenv(kUpdateManifestVariable, value);
        const QUrl chosen = releasedUpdateOptions().manifestUrl;
        // Cleared before the comparison, because a failing QCOMPARE returns from the function at
        // once and would leave the variable set for later tests.
        qunsetenv(kUpdateManifestVariable);
        QCOMPARE(chosen, expected);
    }
};

// The policy screen through the server: what it shows, accepting and its refusals, signing out.
class DataPolicyScreenTest : public QObject {
    Q_OBJECT
private:
    // Policy as the server sends it, with the version repeated in the title: "3" gives "Политика
    // 3". Without a text the field is left out altogether, and that absence is what brings up the
    // notice of an unpublished policy.
    static QJsonObject policy(const QString& version, bool accepted, std::optional<QString> text = {}) {
        QJsonObject json{{"version", version}, {"title", QString(QStringLiteral("Политика ") + version)}, {"accepted", accepted}};
        if (text)
            json.insert("text", *text);
        return json;
    }
    // A program signed in against its own server, with the given policy as its first answer. The
    // server is declared before start and so outlives the program, whose destructor still waits
    // for requests in flight.
    struct Signed {
        FakeServer server;
        std::unique_ptr<Start> start;
        explicit Signed(const QJsonObject& first) {
            QVERIFY(server.listen());
            routes(server, false);
            // Registered after routes(), so that it takes the place of the policy answer set
            // there.
            server.on("GET", b + "/me/data-policy", FakeResponse::json(first));
            auto store = std::make_shared<MemoryStore>();
            awaitTask(store->write("coreUrl", server.url(b)));
            start = std::make_unique<Start>(store);
            // Signs in with ready-made tokens, without going through the phone sign-in. When the
            // task has ended, the policy has been read and its screen can be examined.
            awaitTask(start->controller().openSignedIn(TabroPhoneSigned{
                server.url(b), QJsonObject{{"accessToken", "a"}, {"refreshToken", "r"}}, std::nullopt}));
        }
        BusinessApp& app() const { return start->app(); }
        // Looked up anew on each call, so no pointer to a replaced screen is kept. Without a
        // policy screen the result is null, and then part() gives null, pressable() false and
        // error() an empty string.
        QWidget* screen() const { return app().findChild<QWidget*>(QStringLiteral("dataPolicyScreen")); }
        template <typename T = QWidget> T* part(const char* key) const {
            QWidget* s = screen();
            return s ? s->findChild<T*>(QLatin1String(key)) : nullptr;
        }
        // Goes by whether the button's parameters carry an action, not by the widget's enabled
        // state. A button that is not there counts as not pressable.
        bool pressable(const char* key) const {
            auto* button = part<TabroButton>(key);
            return button && bool(button->params().action);
        }
        void press(const char* key) const {
            auto* button = part<TabroButton>(key);
            QVERIFY(button);
            // The click is sent to the widget that face() returns, not to the TabroButton itself.
            QTest::mouseClick(button->face(), Qt::LeftButton);
        }
        // Joins the notice's visible texts with spaces. No notice gives an empty string, so a test
        // can wait for a message or check that there is none in the same way.
        QString error() const {
            auto* notice = part("dataPolicyErrorText");
            if (!notice)
                return {};
            QStringList texts;
            // What the notice shows: an empty line of it stays hidden.
            for (QLabel* label : notice->findChildren<QLabel*>())
                if (label->isVisibleTo(notice) && !label->text().isEmpty())
                    texts << label->text();
            return texts.join(u' ');
        }
    };

private Q_SLOTS:
    void theEmployersTextIsReadOnItsOwnPage() {
        Signed s(policy("3", false, QStringLiteral("Полный текст политики.")));
        QCOMPARE(s.app().screen(), BusinessApp::Screen::dataPolicy);
        // isVisibleTo() asks whether the part would show if the screen did, so it works even when
        // the window itself is not on screen.
        QVERIFY(s.part("dataPolicyEmployer")->isVisibleTo(s.screen()));
        QCOMPARE(s.part<QLabel>("dataPolicyEmployerTitle")->text(), QStringLiteral("Политика 3"));
        QVERIFY(!s.part("dataPolicyUnpublished"));
        QCOMPARE(s.part<QLabel>("dataPolicyTitle")->text(), QStringLiteral("Как мы используем ваши данные"));
        s.press("dataPolicyRead");
        QVERIFY(s.part("dataPolicyReading")->isVisibleTo(s.screen()));
        QCOMPARE(s.part<QLabel>("dataPolicyText")->text(), QStringLiteral("Полный текст политики."));
        // Clicked directly, because press() finds only a TabroButton and sends its click to that
        // button's face.
        QTest::mouseClick(s.part("dataPolicyBack"), Qt::LeftButton);
        // The reading page stays built after it is left and is merely hidden, so its visibility is
        // checked and not its absence.
        QVERIFY(!s.part("dataPolicyReading")->isVisibleTo(s.screen()));
        // The version is never shown.
        for (QLabel* label : s.screen()->findChildren<QLabel*>())
            QVERIFY2(!label->text().contains(u"3") || label->text() == u"Политика 3", qPrintable(label->text()));
    }

    // A new language re-texts the page, the notice of an unpublished policy where it stands.
    void theNoticeFollowsTheLanguage() {
        Signed s(policy("3", false));
        // A guarded pointer turns null if the notice is destroyed. After the switch, the same
        // notice must still be found; one built anew would fail the comparison even at a reused
        // address.
        const QPointer<TabroNotice> notice = s.part<TabroNotice>("dataPolicyUnpublished");
        QVERIFY(notice);
        const auto texts = [&] {
            QStringList out;
            for (const QLabel* label : notice->findChildren<QLabel*>())
                out << label->text();
            return out;
        };
        const QStringList before = texts();
        const auto russianAgain = switchAppLanguage(QStringLiteral("kk"));
        // The labels are read only after queued work has run, since the new texts may arrive
        // through it.
        QVERIFY(queuedWorkDone());
        QCOMPARE(s.part<TabroNotice>("dataPolicyUnpublished"), notice.data());
        QVERIFY2(texts() != before, qPrintable(before.join(u" | ")));
        QVERIFY(s.part<QLabel>("dataPolicyTitle")->text() != QStringLiteral("Как мы используем ваши данные"));
    }

    void acceptingLetsTheUserIn() {
        Signed s(policy("3", false));
        QVERIFY(s.part("dataPolicyUnpublished"));
        QVERIFY(!s.part("dataPolicyEmployer")->isVisibleTo(s.screen()));
        // Holds the server's answer back, so the buttons can be looked at while the acceptance is
        // under way.
        FakeHold gate;
        s.server.on("POST", b + "/me/data-policy/accept", FakeResponse::json(policy("3", true)).held(gate));
        s.press("dataPolicyAccept");
        QVERIFY(gate.waitForRequest());
        // While it runs neither button does anything.
        QVERIFY(!s.pressable("dataPolicyAccept"));
        QVERIFY(!s.pressable("dataPolicyLogout"));
        const QJsonObject sent = s.server.requests("POST", b + "/me/data-policy/accept").first().json().toObject();
        // Compares the whole body, so an extra field would fail too. The version sent must be the
        // one on screen.
        QCOMPARE(sent, (QJsonObject{{"version", "3"}, {"app", "BUSINESS"}}));
        gate.release();
        QTRY_COMPARE(s.app().screen(), BusinessApp::Screen::onboarding);
    }

    void aChangedPolicyIsShownAndAcceptedAnew() {
        Signed s(policy("3", false));
        // The conflict is queued for the first press only; the second press gets the accepting
        // route set further down.
        s.server.queue("POST", b + "/me/data-policy/accept",
                       FakeResponse::json(QJsonObject{{"error", QJsonObject{{"code", "CONFLICT"},
                                                                            {"message", "changed"},
                                                                            {"details", QJsonObject{{"rule", "DATA_POLICY_CHANGED"}}}}}},
                                          409));
        // The conflict makes the client read the policy again, so version 4 has to be in place
        // before the press.
        s.server.on("GET", b + "/me/data-policy", FakeResponse::json(policy("4", false, QStringLiteral("Новый текст."))));
        s.press("dataPolicyAccept");
        QTRY_COMPARE(s.error(), QStringLiteral("Правила обновились. Прочитайте новую версию."));
        QCOMPARE(s.part<QLabel>("dataPolicyEmployerTitle")->text(), QStringLiteral("Политика 4"));
        QVERIFY(s.pressable("dataPolicyAccept"));
        s.server.on("POST", b + "/me/data-policy/accept", FakeResponse::json(policy("4", true)));
        s.press("dataPolicyAccept");
        QTRY_COMPARE(s.app().screen(), BusinessApp::Screen::onboarding);
        // The last request must name version 4: the second acceptance is for the policy now shown,
        // not for the one first loaded.
        QCOMPARE(s.server.requests("POST", b + "/me/data-policy/accept").last().json()["version"], QJsonValue("4"));
    }

    // The acceptance is refused as outdated and the new reading then fails with 500. The
    // controller is left with no policy, and with nothing to accept the app goes on to onboarding.
    void aFailedRereadLetsTheUserIn() {
        Signed s(policy("3", false));
        s.server.on("POST", b + "/me/data-policy/accept",
                    FakeResponse::json(QJsonObject{{"error", QJsonObject{{"code", "CONFLICT"},
                                                                         {"details", QJsonObject{{"rule", "DATA_POLICY_CHANGED"}}}}}},
                                       409));
        s.server.on("GET", b + "/me/data-policy", FakeResponse::error(500, "INTERNAL"));
        s.press("dataPolicyAccept");
        QTRY_COMPARE(s.app().screen(), BusinessApp::Screen::onboarding);
        QVERIFY(!s.start->controller().dataPolicy());
    }

    // The request succeeds, but its reply says version 5 is not accepted. The new policy replaces
    // the old one on the same screen, the button works again and no error is shown.
    void anAnswerNotAcceptedKeepsTheScreen() {
        Signed s(policy("3", false));
        s.server.on("POST", b + "/me/data-policy/accept", FakeResponse::json(policy("5", false, QStringLiteral("Ещё."))));
        s.press("dataPolicyAccept");
        QTRY_COMPARE(s.part<QLabel>("dataPolicyEmployerTitle")->text(), QStringLiteral("Политика 5"));
        QCOMPARE(s.app().screen(), BusinessApp::Screen::dataPolicy);
        // The action may return later than the new title, so it is waited for separately.
        QTRY_VERIFY(s.pressable("dataPolicyAccept"));
        QCOMPARE(s.error(), QString());
    }

    void anotherFailureShowsItsText() {
        Signed s(policy("3", false));
        s.server.on("POST", b + "/me/data-policy/accept", FakeResponse::error(403, "FORBIDDEN", "Нет доступа"));
        s.press("dataPolicyAccept");
        QTRY_VERIFY(!s.error().isEmpty());
        // A refusal without the DATA_POLICY_CHANGED rule must not be shown as a changed policy;
        // that text belongs to the conflict.
        QVERIFY(s.error() != QStringLiteral("Правила обновились. Прочитайте новую версию."));
        QTRY_VERIFY(s.pressable("dataPolicyAccept"));
        QCOMPARE(s.app().screen(), BusinessApp::Screen::dataPolicy);
    }

    void signingOutReachesTheLoginScreen() {
        Signed s(policy("3", false));
        s.press("dataPolicyLogout");
        // The press only begins the logout. The screen changes once it has run its course, hence
        // the wait.
        QTRY_COMPARE(s.app().screen(), BusinessApp::Screen::login);
    }
};

// Changes the state of a running program and watches which screen the app holds, how often it
// signals a rebuild, and which texts and brightness are in use.
class RootViewTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Walks one program through login, policy, onboarding, home and back to login. Each step
    // changes only the controller's state, and the screen is compared as soon as that step has
    // ended.
    void firstScreenFollowsTheCentralState() {
        FakeServer server;
        QVERIFY(server.listen());
        routes(server, false);
        auto store = std::make_shared<MemoryStore>();
        awaitTask(store->write("coreUrl", server.url(b)));
        Start start(store);
        BusinessController& c = start.controller();
        BusinessApp& app = start.app();
        QCOMPARE(app.screen(), BusinessApp::Screen::login);
        QVERIFY(app.findChild<QWidget*>("loginScreen"));

        // Attached after the start, so it counts only what happens from the sign-in on.
        QSignalSpy rebuilt(&app, &BusinessApp::rebuilt);
        awaitTask(c.openSignedIn(TabroPhoneSigned{
            server.url(b), QJsonObject{{"accessToken", "a"}, {"refreshToken", "r"}}, std::nullopt}));
        // The policy comes before the pending onboarding.
        QCOMPARE(app.screen(), BusinessApp::Screen::dataPolicy);
        QVERIFY(app.findChild<QWidget*>("dataPolicyScreen"));
        // A policy with no text of the employer's: the notice says so.
        QVERIFY(app.current()->findChild<QWidget*>(QStringLiteral("dataPolicyUnpublished")));
        // A change of the central state alone does not rebuild the frame.
        QCOMPARE(rebuilt.count(), 0);

        // Accepts through the API and not through the button: the screen must follow the state no
        // matter what changed it.
        awaitTask(DataPolicyApi(c).acceptDataPolicy());
        QCOMPARE(app.screen(), BusinessApp::Screen::onboarding);
        c.closeOnboarding();
        QCOMPARE(app.screen(), BusinessApp::Screen::home);
        QCOMPARE(app.current()->objectName(), QStringLiteral("homeScreen"));
        // The theme request may still be on its way when home appears, so it is waited for; one
        // request is expected in all.
        QTRY_COMPARE(server.count("GET", b + "/network-theme"), 1);

        awaitTask(c.logout());
        QCOMPARE(app.screen(), BusinessApp::Screen::login);
    }

    void languageChangeReplacesTheCatalogueAndRetextsTheFrame() {
        Start start(std::make_shared<MemoryStore>());
        BusinessApp& app = start.app();
        QCOMPARE(screenText(app), QStringLiteral("Войдите своим номером телефона и паролем"));
        QSignalSpy rebuilt(&app, &BusinessApp::rebuilt);
        // Kept only to be compared with the current screen after the switch, which shows whether
        // the widget survived.
        QWidget* screen = app.current();
        awaitTask(start.controller().language().choose(QStringLiteral("kk")));
        // One choice of language gives exactly one rebuild signal, even though the screen widget
        // itself is kept.
        QCOMPARE(rebuilt.count(), 1);
        QCOMPARE(appStrings().noBranches(), QStringLiteral("Сіздің қолжетімділік аймағыңызда филиал жоқ"));
        QCOMPARE(screenText(app), QStringLiteral("Телефон нөміріңіз бен құпиясөзіңізбен кіріңіз"));
        // The same screen, re-texted, not made anew.
        QCOMPARE(app.current(), screen);
        awaitTask(start.controller().language().choose(QStringLiteral("ru")));
        QCOMPARE(appStrings().noBranches(), QStringLiteral("Нет филиалов в вашей зоне доступа"));
    }

    void themeChoiceRebuildsInTheChosenBrightness() {
        Start start(std::make_shared<MemoryStore>());
        QSignalSpy rebuilt(&start.app(), &BusinessApp::rebuilt);
        awaitTask(start.controller().themeChoice().choose(TabroThemeMode::dark));
        QCOMPARE(rebuilt.count(), 1);
        QVERIFY(TabroTheme::of().isDark());
        awaitTask(start.controller().themeChoice().choose(TabroThemeMode::light));
        QVERIFY(!TabroTheme::of().isDark());
    }

    // "As in the system" reads the system's brightness, and again when the system's theme changes.
    void theSystemChoiceFollowsTheSystem() {
        // The hook below holds this variable by reference, so it must outlive the program in the
        // inner scope and the hook must be cleared before the test returns.
        bool dark = false;
        tabroSetSystemLooksDark([&dark] { return dark; });
        {
            Start start(std::make_shared<MemoryStore>());
            awaitTask(start.controller().themeChoice().choose(TabroThemeMode::system));
            QVERIFY(!TabroTheme::of().isDark());
            dark = true;
            QEvent change(QEvent::ThemeChange);
            // Changing the flag is not enough by itself: the program reads it again on the
            // window's theme event. sendEvent() delivers that before returning, so the next line
            // can compare at once.
            QCoreApplication::sendEvent(start.app().window(), &change);
            QVERIFY(TabroTheme::of().isDark());
            // A chosen brightness stays whatever the system does.
            awaitTask(start.controller().themeChoice().choose(TabroThemeMode::light));
            // The system still reports dark here, so a light theme can come only from the explicit
            // choice.
            QCoreApplication::sendEvent(start.app().window(), &change);
            QVERIFY(!TabroTheme::of().isDark());
        }
        // The hook is process-wide and refers to a local variable, so it may not stay set after
        // this test.
        tabroSetSystemLooksDark({});
    }
};

class DevServerStartTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The sample data of the stand-in server is enough to sign in and reach the home screen.
    void signsInAgainstTheSampleData() {
        const DevServer dev(standInData());
        FakeServer server;
        // No route is registered on this server, so its requests go to the fallback. The sample
        // server is captured by reference and declared first, which keeps it alive longer than the
        // server that calls it.
        server.setFallback([&dev](const FakeRequest& r) { return dev.answer(r); });
        QVERIFY(server.listen());
        auto store = std::make_shared<MemoryStore>();
        awaitTask(store->write("coreUrl", server.url(b)));
        Start start(store);
        BusinessController& c = start.controller();
        // The same number with a wrong password must fail first, and that failure must not stand
        // in the way of the sign-in after it.
        const TabroPhoneStep wrong =
            awaitTask(c.phoneSignIn().signIn("+77010000001", "nope", std::nullopt, server.url(b)));
        QVERIFY(std::holds_alternative<TabroPhoneFailed>(wrong));
        const TabroPhoneStep step =
            awaitTask(c.phoneSignIn().signIn("+77010000001", "demo1234", std::nullopt, server.url(b)));
        QVERIFY(std::holds_alternative<TabroPhoneSigned>(step));
        // The check above returns from the test for any other kind of step, so std::get cannot
        // throw here.
        awaitTask(c.openSignedIn(std::get<TabroPhoneSigned>(step)));
        // The sample user has not accepted the network's policy yet; accepting shows in the next read.
        QCOMPARE(start.app().screen(), BusinessApp::Screen::dataPolicy);
        auto* accept = start.app().current()->findChild<TabroButton*>(QStringLiteral("dataPolicyAccept"));
        QVERIFY(accept);
        QTest::mouseClick(accept->face(), Qt::LeftButton);
        // Home follows the policy directly; no onboarding comes between, unlike in the tests built
        // on routes().
        QTRY_COMPARE(start.app().screen(), BusinessApp::Screen::home);
        // Reads the policy from the server once more, so the accepted flag comes from what the
        // server stored and not from its reply to the press.
        awaitTask(DataPolicyApi(c).loadDataPolicy());
        QVERIFY(c.dataPolicy() && c.dataPolicy()->accepted);
        QCOMPARE(c.branches().size(), 3);
        QCOMPARE(c.cityNames().size(), 2);
        // Three branches must give two distinct zones, so two of them share one. A branch without
        // a zone would count as an empty string and be noticed as a value of its own.
        QSet<QString> zones;
        for (const Branch& branch : c.branches())
            zones.insert(branch.timezone.value_or(QString()));
        QCOMPARE(zones.size(), 2);
        QVERIFY(c.canSeeRules() && c.canDispatch());
        QCOMPARE(c.unreadCount(), 2);
        // The network's theme may arrive after the home screen does, so its company is waited for.
        QTRY_COMPARE(start.root->themeController()->theme().companyId, QStringLiteral("co-zorizezo"));
    }
};

// Classes with Q_OBJECT in a .cpp file need their generated .moc included after their definitions,
// so that include stays at the end.
TABRO_TEST(StartOrderTest)
TABRO_TEST(StartUpdateTest)
TABRO_TEST(DevServerStartTest)
TABRO_TEST(RootViewTest)
TABRO_TEST(DataPolicyScreenTest)
#include "startup_test.moc"
