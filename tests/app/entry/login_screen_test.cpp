// The root view's sign-in screen end to end: the real kit screen, the central state and the
// stand-in server's sample data on the fake server.
#include "api/api_exception.h"
#include "app_start.h"
#include "await_task.h"
#include "business_app.h"
#include "connect/connection_settings.h"
#include "connect/entry_layout.h"
#include "connect/network_directory.h"
#include "connect/remember_me.h"
#include "fake_server.h"
#include "held_updates.h"
#include "i18n/common/strings.h"
#include "i18n/tabro_language.h"
#include "i18n/tabro_strings.h"
#include "log_capture.h"
#include "native/memory_secure_storage.h"
#include "screen_harness.h"
#include "stand_in_routes.h"
#include "state/common/business_controller.h"
#include "test_main.h"
#include "test_secure_storage.h"
#include "theme/network_theme.h"
#include "ui/common/controller_texts.h"
#include "ui/common/error_message.h"
#include "ui/entry/login_screen.h"
#include "widgets/controls.h"
#include "widgets/sign_in.h"

#include <QCheckBox>
#include <QFile>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <stdexcept>

namespace {
const QString b = QStringLiteral("/api/v1");
const QString phone = QStringLiteral("+77010000001");

struct Entry {
    const DevServer dev;
    FakeServer server;
    std::shared_ptr<SettingsStore> store;
    TabroMemorySecureStorage secure;
    // The keyring the program is given, and how long it waits for one of its answers.
    TabroSecureStorage* keyring = &secure;
    std::chrono::milliseconds keyringWait = kTabroSecureStoreWait;
    QTemporaryDir updates;
    std::shared_ptr<int> checkArmed = std::make_shared<int>(-1);
    std::unique_ptr<BusinessRoot> root;

    explicit Entry(bool savedAddress = true, std::shared_ptr<SettingsStore> preferences = nullptr,
                   const QString& data = standInData())
        : dev(data), store(preferences ? std::move(preferences) : std::make_shared<MemoryStore>()) {
        server.setFallback([this](const FakeRequest& r) { return dev.answer(r); });
        // The screens after the sign-in: the sample user's data policy as already accepted.
        server.on("GET", b + "/me/data-policy",
                  FakeResponse::json(QJsonObject{{"version", "2026-12"}, {"title", "Политика"}, {"accepted", true}}));
        server.listen();
        if (savedAddress)
            awaitTask(store->write("coreUrl", server.url(b)));
    }
    // A request still under way when the client goes would never resume its waits.
    void settle() const {
        if (root && root->controller())
            (void)tabroWaitFor([this] { return root->controller()->api().client()->inFlight() == 0; },
                                  5000);
    }
    ~Entry() { settle(); }
    // A fresh start of the program over the same preferences and secure store.
    // beforeShow: what the root view built, before its first frame.
    void start(const std::function<void()>& beforeShow = {}) {
        settle();
        root.reset();
        BusinessStartOptions options{store, keyring, QStringLiteral("ru"),
                                     heldUpdateOptions(updates, checkArmed), std::nullopt};
        options.secureStoreWait = keyringWait;
        root = std::make_unique<BusinessRoot>(std::move(options));
        awaitTask(root->start());
        // The first update check ends at once (its manifest is never fetched); nothing stays in flight.
        (void)tabroWaitFor([this] { return *checkArmed >= 0; }, kTabroTestWaitMs);
        if (beforeShow)
            beforeShow();
        root->resize(1280, 720);
        root->show();
        (void)QTest::qWaitForWindowExposed(root.get());
    }
    // Signed in, with the network theme that follows the sign-in loaded, so nothing is in flight
    // when the program goes.
    void reachedHome() const {
        QTRY_COMPARE(app().screen(), BusinessApp::Screen::home);
        QTRY_COMPARE(root->themeController()->theme().companyId, QStringLiteral("co-zorizezo"));
    }
    BusinessController& controller() const { return *root->controller(); }
    BusinessApp& app() const { return *root->app(); }
    TabroSignInScreen* screen() const { return app().findChild<TabroSignInScreen*>(); }
    TabroButton* button(QWidget* in, const QString& key) const { return in->findChild<TabroButton*>(key); }
    void type(QLineEdit* field, const QString& text) const {
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, text);
    }
    void signIn(const QString& password) const {
        type(screen()->loginField(), phone);
        type(screen()->passwordField(), password);
        QTest::mouseClick(button(screen(), QStringLiteral("signIn"))->face(), Qt::LeftButton);
    }
    bool formUsable() const { return button(screen(), QStringLiteral("signIn"))->face()->isEnabled(); }
    // The sample user, with the server's remember-me rule.
    void rememberRule(bool allowed, bool byDefault) {
        QFile file((tabroSourceDir() + QStringLiteral("/tools/devserver/data/me.json")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QJsonObject me = QJsonDocument::fromJson(file.readAll()).object();
        QJsonObject features = me.value(u"features").toObject();
        features.insert(u"rememberMeAllowed", allowed);
        features.insert(u"rememberMeDefault", byDefault);
        me.insert(u"features", features);
        server.on("GET", b + "/me", FakeResponse::json(me));
    }
    // The next start loads the network theme afresh, so reachedHome sees that load end.
    void forgetTheme() const {
        for (const QString& key : {NetworkThemeController::themeKey, NetworkThemeController::logoKey})
            awaitTask(store->write(key, std::nullopt));
    }
    QString label(const QString& name) const {
        auto* l = screen()->findChild<QLabel*>(name);
        return l && l->isVisibleTo(screen()) ? l->text() : QString();
    }
};

} // namespace

class LoginScreenTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void signingInLeavesForTheNextScreen() {
        Entry e;
        e.start();
        QCOMPARE(e.app().screen(), BusinessApp::Screen::login);
        e.signIn(QStringLiteral("demo1234"));
        e.reachedHome();
        QVERIFY(!e.app().findChild<TabroSignInScreen*>());

        QCOMPARE(e.server.count("POST", b + "/auth/login"), 1);
        const QJsonObject body = e.server.requests("POST", b + "/auth/login").first().json().toObject();
        QCOMPARE(body.value(u"login").toString(), phone);
        QCOMPARE(body.value(u"password").toString(), QStringLiteral("demo1234"));
        for (const QString& path : {u"/me"_qs, u"/restaurants"_qs, u"/me/view-settings"_qs})
            QVERIFY2(e.server.count("GET", b + path) >= 1, qPrintable(path));
        QCOMPARE(awaitTask(e.store->read("coreUrl")), std::optional<QString>(e.server.url(b)));
    }

    void aWrongPasswordStaysWithItsTextUnderTheField() {
        Entry e;
        e.start();
        e.signIn(QStringLiteral("nope"));
        QTRY_COMPARE(e.label(u"passwordError"_qs), QStringLiteral("Неверный номер или пароль"));
        QVERIFY(!e.screen()->busy());
        QCOMPARE(e.app().screen(), BusinessApp::Screen::login);
        QVERIFY(e.label(u"signInProblem"_qs).isEmpty());
        QCOMPARE(e.server.count("GET", b + "/me"), 0);

        // The root view re-texts the same screen; what was typed stays.
        TabroSignInScreen* screen = e.screen();
        const QString typed = screen->loginField()->text();
        awaitTask(e.controller().language().choose(QStringLiteral("kk")));
        QCOMPARE(e.screen(), screen);
        QCOMPARE(screen->loginField()->text(), typed);
        QCOMPARE(e.label(u"signInSubtitle"_qs),
                 QStringLiteral("Телефон нөміріңіз бен құпиясөзіңізбен кіріңіз"));
    }

    void aRememberedSessionResumesAtTheNextStart() {
        Entry e;
        e.start();
        auto* tick = e.screen()->findChild<QCheckBox*>(u"rememberMe"_qs);
        QVERIFY(tick && !tick->isChecked());
        tick->click();
        QTRY_COMPARE(e.controller().rememberMe().effectiveChoice(), std::optional<bool>(true));
        e.signIn(QStringLiteral("demo1234"));
        e.reachedHome();
        awaitTask(e.controller().rememberWritesIdle());

        // The next start loads the network theme afresh, so reachedHome sees that load end.
        for (const QString& key : {NetworkThemeController::themeKey, NetworkThemeController::logoKey})
            awaitTask(e.store->write(key, std::nullopt));
        // Slow enough to see the screen busy while the session is resumed.
        e.server.on(
            "POST", b + "/auth/refresh",
            FakeResponse::json(QJsonObject{{"accessToken", "a2"}, {"refreshToken", "r2"}}).delayHead(400));
        e.start();
        QCOMPARE(e.app().screen(), BusinessApp::Screen::login);
        QTRY_VERIFY(!e.button(e.screen(), u"signIn"_qs)->face()->isEnabled());
        e.reachedHome();
        QCOMPARE(e.server.count("POST", b + "/auth/refresh"), 1);
        QCOMPARE(e.server.count("POST", b + "/auth/login"), 1);
    }

    void rememberingForbiddenShowsNoTickAndNeverResumes() {
        Entry e;
        e.start();
        auto* tick = e.screen()->findChild<QCheckBox*>(u"rememberMe"_qs);
        QVERIFY(tick);
        tick->click();
        QTRY_COMPARE(e.controller().rememberMe().choice(), std::optional<bool>(true));
        e.rememberRule(false, true);
        e.signIn(QStringLiteral("demo1234"));
        e.reachedHome();
        awaitTask(e.controller().rememberWritesIdle());

        e.forgetTheme();
        bool usableAtOnce = false;
        e.start([&] { usableAtOnce = e.formUsable(); });
        QVERIFY(usableAtOnce);
        QVERIFY(!e.screen()->findChild<QCheckBox*>(u"rememberMe"_qs));
        QVERIFY(allAnswered(*e.controller().api().client()));
        QVERIFY(e.formUsable());
        QCOMPARE(e.server.count("POST", b + "/auth/refresh"), 0);
    }

    // The server's default stands in for a choice never made: busy from the first frame, then
    // resumed; a resume that fails ends the wait without a word.
    void aDefaultOnResumesFromTheFirstFrame_data() {
        QTest::addColumn<bool>("resumes");
        QTest::newRow("resumed") << true;
        QTest::newRow("refused") << false;
    }
    void aDefaultOnResumesFromTheFirstFrame() {
        QFETCH(bool, resumes);
        Entry e;
        e.rememberRule(true, true);
        e.start();
        QCOMPARE(e.controller().rememberMe().choice(), std::nullopt);
        e.signIn(QStringLiteral("demo1234"));
        e.reachedHome();
        awaitTask(e.controller().rememberWritesIdle());
        QCOMPARE(e.controller().rememberMe().effectiveChoice(), std::optional<bool>(true));
        // The server's rule is learned after the first session's token came, so that token
        // was not kept; the next start knows the rule, and its sign-in keeps the token.
        e.forgetTheme();
        bool busyFirst = false;
        e.start([&] { busyFirst = !e.formUsable(); });
        QVERIFY(busyFirst);
        QTRY_VERIFY(e.formUsable());
        e.signIn(QStringLiteral("demo1234"));
        e.reachedHome();
        awaitTask(e.controller().rememberWritesIdle());

        e.forgetTheme();
        FakeResponse refresh =
            resumes ? FakeResponse::json(QJsonObject{{"accessToken", "a2"}, {"refreshToken", "r2"}})
                    : FakeResponse::error(401, u"UNAUTHORIZED"_qs, u"Сессия истекла"_qs);
        e.server.on("POST", b + "/auth/refresh", refresh.delayHead(300));
        bool busyAtOnce = false;
        e.start([&] { busyAtOnce = !e.formUsable(); });
        QVERIFY(busyAtOnce);
        QVERIFY(!e.formUsable());
        if (resumes) {
            e.reachedHome();
        } else {
            QTRY_VERIFY(e.formUsable());
            QCOMPARE(e.app().screen(), BusinessApp::Screen::login);
            QCOMPARE(e.screen()->failure(), std::nullopt);
            QVERIFY(e.label(u"signInProblem"_qs).isEmpty());
        }
        QCOMPARE(e.server.count("POST", b + "/auth/refresh"), 1);
    }

    // Under a network link the address starts empty; a saved address replaces the link, and the
    // sign-in that goes there reads an unreachable server as the branch computer.
    void aSavedAddressReplacesTheNetworkLink() {
        Entry e(false);
        const NetworkLink link{.networkId = u"n1"_qs, .name = u"Зоризезо"_qs, .serverUrl = e.server.url(b)};
        awaitTask(e.store->write("tabro.networkLink", link.toJsonText()));
        e.start();
        QCOMPARE(e.controller().join().link(), std::optional<NetworkLink>(link));
        auto opened = openConnectionSettings(e.app().findChild<LoginScreen*>(), e.controller());
        TabroConnectionSettingsScreen* settings = nullptr;
        QTRY_VERIFY((settings = e.root->window()->findChild<TabroConnectionSettingsScreen*>()));
        QCOMPARE(settings->addressField()->text(), QString());
        e.type(settings->addressField(), e.server.url(QString()).remove(u"http://"_qs));
        QTest::mouseClick(e.button(settings, u"saveConnection"_qs)->face(), Qt::LeftButton);
        QVERIFY(awaitTask(std::move(opened)));
        QCOMPARE(e.controller().join().link(), std::nullopt);
        QCOMPARE(awaitTask(e.store->read("coreUrl")), std::optional<QString>(e.server.url(b)));

        e.server.on("POST", b + "/auth/login", FakeResponse::gatewayPage(503));
        QTRY_VERIFY(e.screen());
        e.signIn(QStringLiteral("demo1234"));
        QTRY_VERIFY(e.screen()->failure().has_value());
        QCOMPARE(e.screen()->failure()->message, TabroStrings::of().branchSilent());
        QVERIFY(e.screen()->failure()->retry);
    }

    void fiveTapsOpenTheConnectionSettings() {
        Entry e(false);
        e.start();
        QWidget* logo = e.screen()->entryLayout()->fiveTaps();
        for (int i = 0; i < 5; ++i)
            QTest::mouseClick(logo, Qt::LeftButton);
        TabroConnectionSettingsScreen* settings = nullptr;
        QTRY_VERIFY((settings = e.root->window()->findChild<TabroConnectionSettingsScreen*>()));
        // The built-in address of this machine, in its short form.
        QCOMPARE(settings->addressField()->text(), QStringLiteral("127.0.0.1"));

        e.type(settings->addressField(), u"   "_qs);
        QTest::mouseClick(e.button(settings, u"saveConnection"_qs)->face(), Qt::LeftButton);
        QTRY_COMPARE(settings->error(),
                     std::optional<QString>(stringsOf(e.controller()).serverAddressEmpty()));

        const QString address = e.server.url(QString()).remove(u"http://"_qs);
        e.type(settings->addressField(), address);
        QPointer<TabroConnectionSettingsScreen> page(settings);
        QTest::mouseClick(e.button(settings, u"saveConnection"_qs)->face(), Qt::LeftButton);
        QTRY_VERIFY(!page);
        QCOMPARE(e.controller().api().baseUrl(), e.server.url(b));
        QCOMPARE(awaitTask(e.store->read("coreUrl")), std::optional<QString>(e.server.url(b)));

        // And the sign-in goes there.
        e.signIn(QStringLiteral("demo1234"));
        e.reachedHome();
    }
};

// Where the keyring is missing or silent (no D-Bus session, a keyring waiting on its own
// password prompt), the start and the sign-in go on with nothing remembered on this machine,
// and no token is kept anywhere else instead.
class KeyringlessSignInTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void signsInWithNothingRemembered_data() {
        QTest::addColumn<TestSecureStorage::Mode>("mode");
        QTest::addColumn<bool>("fromTheStart");
        QTest::newRow("every call fails") << TestSecureStorage::Mode::fails << true;
        QTest::newRow("no call ever answers") << TestSecureStorage::Mode::silent << true;
        QTest::newRow("writes stop answering after the start") << TestSecureStorage::Mode::silent << false;
    }
    void signsInWithNothingRemembered() {
        QFETCH(TestSecureStorage::Mode, mode);
        QFETCH(bool, fromTheStart);
        using namespace std::chrono_literals;
        TempSettings settings;
        const QString ini = settings.path() + QStringLiteral("/prefs.ini");
        TestSecureStorage keyring(fromTheStart ? mode : TestSecureStorage::Mode::answers);
        Entry e(true, std::make_shared<PrefsStore>(ini));
        e.keyring = &keyring;
        e.keyringWait = 50ms;
        LogCapture log;
        e.start();
        QCOMPARE(e.app().screen(), BusinessApp::Screen::login);
        auto* tick = e.screen()->findChild<QCheckBox*>(u"rememberMe"_qs);
        if (fromTheStart) {
            // Remember-me acts as not allowed: the tick is not offered.
            QVERIFY(!tick);
        } else {
            // Ticked while the keyring still answered, so the sign-in means to keep its token.
            QVERIFY(tick);
            tick->click();
            QTRY_COMPARE(e.controller().rememberMe().effectiveChoice(), std::optional<bool>(true));
            QTRY_COMPARE(keyring.values().value(u"tabro.remember.choice"_qs), u"true"_qs);
            keyring.setMode(mode);
        }

        e.signIn(QStringLiteral("demo1234"));
        e.reachedHome();
        QCOMPARE(e.server.count("POST", b + "/auth/logout"), 0);
        QCOMPARE(e.controller().rememberMe().effectiveChoice(), std::nullopt);
        QCOMPARE(log.lines(u"nothing is remembered on this machine"_qs), 1);

        // Signing out and leaving the network do not wait on the keyring either; its answers,
        // when they come at last, change nothing.
        keyring.answerLate(u"true"_qs);
        awaitTask(e.controller().logout(), 2000);
        awaitTask(e.controller().leaveNetwork(), 2000);
        QCOMPARE(e.app().screen(), BusinessApp::Screen::login);
        QTRY_VERIFY(e.screen());
        QVERIFY(!e.screen()->findChild<QCheckBox*>(u"rememberMe"_qs));

        // The session's tokens are nowhere else: not in the preferences file, the log or the keyring.
        QFile prefs(ini);
        QVERIFY(prefs.open(QIODevice::ReadOnly));
        const QByteArray prefsText = prefs.readAll();
        QVERIFY(!prefsText.isEmpty());
        for (const char* token : {"dev-refresh-token", "dev-access-token"}) {
            QVERIFY2(!prefsText.contains(token), token);
            QVERIFY2(!log.text().contains(QLatin1String(token)), token);
            for (const QString& value : keyring.values())
                QVERIFY2(!value.contains(QLatin1String(token)), token);
        }
    }
};

// How a failure of the central state's sign-in operations reaches the screen.
class SignInFailureTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void failuresMapToTheirPlace_data() {
        QTest::addColumn<int>("kind"); // 0 offline, 1 refusal, 2 anything else
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("rule");
        QTest::addColumn<bool>("byAddress");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QList<bool>>("flags"); // field, retry, restart
        const QString ovelka = QStringLiteral(
            "Не получается связаться с Ovelka. Проверьте интернет или Wi-Fi и попробуйте ещё раз");
        const QString branch = QStringLiteral(
            "Компьютер филиала не отвечает. Проверьте, что он включён и устройство в Wi-Fi филиала");
        QTest::newRow("offline") << 0 << 0 << QString() << QString() << false << ovelka
                                 << QList<bool>{false, true, false};
        QTest::newRow("offline by address")
            << 0 << 0 << QString() << QString() << true << branch << QList<bool>{false, true, false};
        QTest::newRow("expired challenge") << 1 << 400 << u"AUTH"_qs << u"SECOND_FACTOR_CHALLENGE_EXPIRED"_qs
                                           << false << u"Отказ"_qs << QList<bool>{false, false, true};
        QTest::newRow("401") << 1 << 401 << u"UNAUTHORIZED"_qs << QString() << false << u"Отказ"_qs
                             << QList<bool>{true, false, false};
        QTest::newRow("locked") << 1 << 423 << u"AUTH"_qs << u"ACCOUNT_LOCKED"_qs << false << QString()
                                << QList<bool>{true, false, false};
        QTest::newRow("validation") << 1 << 422 << u"VALIDATION_FAILED"_qs << QString() << false
                                    << u"Отказ"_qs << QList<bool>{true, false, false};
        QTest::newRow("other refusal") << 1 << 409 << u"CONFLICT"_qs << QString() << true << u"Отказ"_qs
                                       << QList<bool>{false, false, false};
        QTest::newRow("anything else")
            << 2 << 0 << QString() << QString() << false << QString() << QList<bool>{false, false, false};
    }
    void failuresMapToTheirPlace() {
        QFETCH(int, kind);
        QFETCH(int, status);
        QFETCH(QString, code);
        QFETCH(QString, rule);
        QFETCH(bool, byAddress);
        QFETCH(QString, message);
        QFETCH(QList<bool>, flags);
        std::exception_ptr error;
        if (kind == 0)
            error = std::make_exception_ptr(OfflineException(u"refused"_qs));
        else if (kind == 1)
            error = std::make_exception_ptr(ApiException(
                status, code, u"Отказ"_qs, rule.isEmpty() ? QJsonObject() : QJsonObject{{"rule", rule}}));
        else
            error = std::make_exception_ptr(std::runtime_error("broken"));
        const TabroSignInFailed failed = signInFailure(error, appStrings(), byAddress);
        // Without a text of its own the row expects the app's message for the error.
        const QString expected = message.isEmpty() ? errorMessage(error, appStrings()) : message;
        QCOMPARE(failed.message, expected);
        QCOMPARE((QList<bool>{failed.field, failed.retry, failed.restart}), flags);
    }
};

// A new network's first run on the stand-in server's first-run sample: signed in without a
// branch, the wizard adds one and finishing opens the home screen.
class FirstRunTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void fromSignInToTheHomeScreen() {
        Entry e(true, nullptr, (tabroSourceDir() + QStringLiteral("/tools/devserver/first-run")));
        e.start();
        e.signIn(QStringLiteral("demo1234"));
        QTRY_COMPARE(e.app().screen(), BusinessApp::Screen::onboarding);
        QVERIFY(e.controller().branches().isEmpty());
        QWidget* app = &e.app();
        const auto button = [app](const QString& key) { return app->findChild<TabroButton*>(key); };
        QCOMPARE(button(u"onboardingLater"_qs)->params().label, QStringLiteral("Выйти"));
        auto* name = app->findChild<QLineEdit*>(u"networkName"_qs);
        name->insert(QStringLiteral("Дом"));
        QTest::mouseClick(button(u"onboardingNext"_qs)->face(), Qt::LeftButton);
        QLineEdit* city = nullptr;
        QTRY_VERIFY((city = app->findChild<QLineEdit*>(u"branchCity"_qs)));
        city->insert(QStringLiteral("Алматы"));
        app->findChild<QLineEdit*>(u"branchName"_qs)->insert(QStringLiteral("Абая"));
        QTRY_VERIFY(button(u"branchAdd"_qs)->face()->isVisible());
        QTest::mouseClick(button(u"branchAdd"_qs)->face(), Qt::LeftButton);
        QTRY_COMPARE(e.controller().branches().size(), 1);
        QTRY_COMPARE(button(u"onboardingLater"_qs)->params().label, QStringLiteral("Продолжить позже"));
        QWidget* summary = app->findChild<QWidget*>(u"onboardingStep-summary"_qs);
        QTRY_VERIFY(summary->isEnabled());
        QTest::mouseClick(summary, Qt::LeftButton);
        QTRY_VERIFY(app->findChild<QWidget*>(u"onboarding-summary"_qs));
        QTRY_VERIFY(button(u"onboardingNext"_qs)->face()->isEnabled());
        QCOMPARE(button(u"onboardingNext"_qs)->params().label, QStringLiteral("Начать работу"));
        QTest::mouseClick(button(u"onboardingNext"_qs)->face(), Qt::LeftButton);
        e.reachedHome();
        QCOMPARE(e.server.count("POST", b + "/onboarding/finish"), 1);
        QVERIFY(!e.controller().onboarding()->due);
    }
};

TABRO_TEST(LoginScreenTest)
TABRO_TEST(FirstRunTest)
TABRO_TEST(KeyringlessSignInTest)
TABRO_TEST(SignInFailureTest)
#include "login_screen_test.moc"
