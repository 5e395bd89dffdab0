// The sign-in screen driven with QTest: typing, the steps the replies lead to, the local checks
// of a new password, busy states, the hidden gesture, and a full sign-in over the fake server.
#include "test_main.h"

#include "sign_in_support.h"

#include "i18n/tabro_language.h"
#include "i18n/tabro_strings.h"
#include "store/settings_store.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/second_factor.h"
#include "widgets/sign_in.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <QCoroSignal>

#include <memory>

namespace {
// Types and clicks through the real sign-in screen and checks what it shows and what it sends.
// Most tests feed it from a `Script`, a queue of prepared replies that also records the calls; one
// goes through the fake servers instead. `Screen` wraps the widget with its language, store and
// clock, and finds child widgets by object name. A `Script` or rig must be declared before the
// `Screen` that uses it, so that it is destroyed later. Replies arrive through the event loop,
// hence the waiting `QTRY_` checks after each submit.
const TabroStrings& ru() {
    return TabroStrings::forLanguage(QStringLiteral("ru"));
}

// Holds replies back until the test opens it.
class Gate : public QObject {
    Q_OBJECT
public:
    // A signal isn't remembered: opening while no reply waits has no effect on a later one. Tests
    // first wait for the call to be counted, then open.
    void open() { Q_EMIT opened(); }
Q_SIGNALS:
    void opened();
};

// The replies a scripted sign-in hands out, in order; each call is counted.
struct Script {
    QList<std::optional<TabroSignInReply>> replies;
    QList<QPair<QString, QString>> calls;
    bool hold = false; // keep each reply back until the gate opens
    std::shared_ptr<Gate> gate = std::make_shared<Gate>();

    std::function<TabroReplyTask(QString, QString)> signIn() {
        // Not a coroutine itself: it passes its captured pointer on as an argument, which the
        // coroutine copies into its frame. The screen may then destroy this function object while
        // a reply is still held.
        return [this](QString login, QString password) { return answer(this, login, password); };
    }
    static TabroReplyTask answer(Script* script, QString login, QString password) {
        // Counted before the wait, and nothing in between returns to the event loop. Once a test
        // sees the call, the coroutine is already waiting at the gate.
        script->calls << qMakePair(login, password);
        if (script->hold) {
            // The coroutine's own share keeps the gate alive for as long as it waits on it.
            std::shared_ptr<Gate> gate = script->gate;
            co_await qCoro(gate.get(), &Gate::opened);
        }
        // Each reply is used once. When the queue has run out the answer is empty, which the
        // screen takes as a finished sign-in.
        co_return script->replies.isEmpty() ? std::nullopt : script->replies.takeFirst();
    }
};

// Shows a sign-in screen with everything it needs around it. The store, language and clock are
// declared before or beside the widget and handed over by pointer or through `this`, so the object
// must not move; the screen, settings counter and clock value belong to one test run and are never
// shared.
struct Screen {
    MemoryStore store;
    TabroLanguage language{QStringLiteral("ru"), false, store};
    std::unique_ptr<TabroSignInScreen> screen;
    int settingsOpened = 0;
    // In microseconds, and standing still unless a test moves it, so tap timing doesn't depend on
    // the speed of the machine.
    qint64 now = 1'000'000'000;

    explicit Screen(std::function<TabroReplyTask(QString, QString)> signIn,
                    std::optional<NetworkLink> link = std::nullopt,
                    std::optional<bool> remember = std::nullopt) {
        TabroSignInScreen::Params p;
        p.subtitle = QStringLiteral("Вход в back office");
        p.signIn = std::move(signIn);
        p.link = std::move(link);
        p.onSettings = [this] { ++settingsOpened; };
        p.language = &language;
        p.remember = remember;
        p.onRemember = [](bool) {};
        p.clock = [this] { return now; };
        screen = std::make_unique<TabroSignInScreen>(std::move(p));
        screen->resize(480, 820);
        screen->show();
        (void)QTest::qWaitForWindowExposed(screen.get());
    }
    template <typename T = QWidget> T* find(const QString& name) const { return screen->findChild<T*>(name); }
    TabroButton* button(const QString& key) const { return find<TabroButton>(key); }
    void press(const QString& key) const { QTest::mouseClick(button(key)->face(), Qt::LeftButton); }
    // False for a missing button as well as for a disabled one, so a negative check alone doesn't
    // prove that the button exists.
    bool enabled(const QString& key) const { return button(key) && button(key)->face()->isEnabled(); }
    // Sends real key events, so the phone is formatted while it is typed: 87012345678 becomes +7
    // 701 234 56 78. Text put in with `setText` stays as given. Keys are added to what the field
    // already holds.
    void type(QLineEdit* field, const QString& text) const {
        field->setFocus();
        QTest::keyClicks(field, text);
    }
    void signInWith(const QString& login, const QString& password) const {
        type(screen->loginField(), login);
        type(screen->passwordField(), password);
        press(QStringLiteral("signIn"));
    }
    // Gives an empty string for a label that is missing or hidden, so a test can compare with the
    // text a user would see.
    QString labelText(const QString& name) const {
        auto* label = find<QLabel>(name);
        return label && label->isVisibleTo(screen.get()) ? label->text() : QString();
    }
};

TabroSignInReply failed(QString message, bool field, bool retry = false, bool restart = false) {
    return {TabroSignInFailed{std::move(message), field, retry, restart}};
}

// A reply for the new password step that accepts every password and notes what was saved. The list
// is held by pointer and must outlive the screen.
TabroSignInReply newPasswordReply(QList<QPair<QString, std::optional<QString>>>* saved,
                                  bool withCode = false) {
    TabroSignInNewPassword reply;
    reply.withCode = withCode;
    reply.networkName = QStringLiteral("Донер");
    reply.save = [saved](QString password,
                         std::optional<QString> code) -> QCoro::Task<std::optional<TabroNewPasswordProblem>> {
        saved->append(qMakePair(password, code));
        co_return std::nullopt;
    };
    return {reply};
}
} // namespace

class SignInScreenTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Typing the phone and password into the real screen signs in over the directory and the
    // network's server; the app's side receives the server and the session.
    void signsInAgainstTheFakeServer() {
        SignInRig rig;
        rig.directoryNames({rig.server()});
        rig.network.on("POST", QStringLiteral("/api/v1/auth/login"), [](const FakeRequest& request) {
            const QJsonObject body = request.json().toObject();
            if (body.value(u"login").toString() == u"+77012345678" &&
                body.value(u"password").toString() == u"Parol-2024!")
                return FakeResponse::json(signedAnswer(
                    u"access-1"_qs, QJsonObject{{u"id"_qs, u"n1"_qs}, {u"name"_qs, u"Донер"_qs}}));
            return FakeResponse::error(401, u"UNAUTHORIZED"_qs, u"Нет"_qs);
        });
        TabroPhoneSignIn* phone = rig.phone.get();
        const TabroSignInSteps steps = rig.steps();
        // Captures the phone pointer and a copy of the steps. The lambda only returns the task of
        // the real sign-in, so the wait inside doesn't depend on the lambda's captures.
        Screen s([phone, steps](QString login, QString password) {
            return tabroPhoneSignIn(*phone, login, password, std::nullopt, std::nullopt, ru(), steps);
        });

        // A wrong password first: the text under the password field, no banner.
        s.signInWith(u"87012345678"_qs, u"wrong"_qs);
        QCOMPARE(s.screen->loginField()->text(), u"+7 701 234 56 78"_qs);
        // Waits for the outcome and not for the busy state to end, which might not have begun yet.
        QTRY_VERIFY(s.screen->failure().has_value());
        QCOMPARE(s.labelText(u"passwordError"_qs), ru().wrongPhoneOrPassword());
        // Its font is measured only once an error shows: a long one still stops at three lines.
        const auto* error = s.screen->findChild<QLabel*>(u"passwordError"_qs);
        // With a line spacing of 16 pixels, for example, the limit is 16 * 3 + 2 = 50.
        QCOMPARE(error->maximumHeight(), QFontMetrics(error->font()).lineSpacing() * 3 + 2);
        QVERIFY(!s.find(u"signInProblem"_qs));
        QVERIFY(rig.opened.isEmpty());

        // Typing adds to the field, so without this the second attempt would send the wrong
        // password followed by the right one.
        s.screen->passwordField()->clear();
        s.type(s.screen->passwordField(), u"Parol-2024!"_qs);
        // Return in the password field has to submit just like the button.
        QTest::keyClick(s.screen->passwordField(), Qt::Key_Return);
        QTRY_COMPARE(rig.opened.size(), 1);
        QCOMPARE(rig.opened.first().server, rig.server());
        QCOMPARE(rig.opened.first().answer.value(u"accessToken").toString(), u"access-1"_qs);
        QCOMPARE(rig.opened.first().network->name, u"Донер"_qs);
        QTRY_VERIFY(!s.screen->busy());
        QVERIFY(!s.screen->failure());
        // The field shows the phone with spaces, but the directory gets it without them.
        QCOMPARE(rig.directoryServer.requests().last().json().toObject().value(u"phone").toString(),
                 u"+77012345678"_qs);
    }

    void blankLoginOrPasswordSendsNothing() {
        Script script;
        Screen s(script.signIn());
        // Three attempts that must all stay local: both fields empty, a login of spaces only, and
        // a login without a password.
        s.press(u"signIn"_qs);
        s.type(s.screen->loginField(), u"   "_qs);
        s.type(s.screen->passwordField(), u"secret"_qs);
        QTest::keyClick(s.screen->passwordField(), Qt::Key_Return);
        s.screen->loginField()->setText(u"+77012345678"_qs);
        s.screen->passwordField()->clear();
        s.press(u"signIn"_qs);
        // Lets queued work run first; otherwise the check could pass simply because a call had not
        // been made yet.
        QCoreApplication::processEvents();
        QVERIFY(script.calls.isEmpty());
        // Untrimmed texts go out as typed.
        s.type(s.screen->passwordField(), u" pass "_qs);
        s.press(u"signIn"_qs);
        QTRY_COMPARE(script.calls.size(), 1);
        // Blank is judged on the trimmed text, but the password itself is sent with its spaces,
        // since they may be part of it.
        QCOMPARE(script.calls.first().second, u" pass "_qs);
    }

    void connectionFailureOffersRetryUnlessBusy() {
        Script script;
        // The first reply offers a retry; the empty second one lets the repeated sign-in succeed.
        script.replies = {failed(ru().directoryDown(), false, true), std::nullopt};
        Screen s(script.signIn());
        s.signInWith(u"+77012345678"_qs, u"secret"_qs);
        QTRY_VERIFY(s.find(u"signInProblem"_qs));
        QCOMPARE(s.find<QLabel>(u"entryProblemText"_qs)->text(), ru().directoryDown());
        QVERIFY(s.labelText(u"passwordError"_qs).isEmpty());
        QVERIFY(s.button(u"entryProblemRetry"_qs));
        // Set only now, so the first failure came through at once and just the retry is held in
        // its busy state.
        script.hold = true;
        s.press(u"entryProblemRetry"_qs);
        // Also makes sure the reply is waiting at the gate before the gate is opened below.
        QTRY_COMPARE(script.calls.size(), 2);
        // While busy: no banner (the failure is cleared), the button says so and is disabled.
        QVERIFY(s.screen->busy());
        QVERIFY(!s.button(u"entryProblemRetry"_qs));
        QCOMPARE(s.button(u"signIn"_qs)->params().label, ru().signingIn());
        QVERIFY(!s.enabled(u"signIn"_qs));
        script.gate->open();
        QTRY_VERIFY(!s.screen->busy());
    }

    void busyFromOutsideBlocksTheFirstStep() {
        Script script;
        // A value for `remember` is passed so that the tick exists and its disabled state can be
        // checked.
        Screen s(script.signIn(), std::nullopt, true);
        s.screen->setBusyFromOutside(true);
        QCOMPARE(s.button(u"signIn"_qs)->params().label, ru().signingIn());
        QVERIFY(!s.enabled(u"signIn"_qs));
        QVERIFY(!s.find<QCheckBox>(u"rememberMe"_qs)->isEnabled());
        auto* forgot = s.screen->findChild<TabroQuietLink*>();
        QVERIFY(!forgot->button()->isEnabled());
        s.screen->loginField()->setText(u"+77012345678"_qs);
        s.screen->passwordField()->setText(u"secret"_qs);
        // Return doesn't go through the disabled button, so the screen has to block this way of
        // submitting separately.
        QTest::keyClick(s.screen->passwordField(), Qt::Key_Return);
        QCoreApplication::processEvents();
        QVERIFY(script.calls.isEmpty());
        s.screen->setBusyFromOutside(false);
        QVERIFY(s.enabled(u"signIn"_qs));
        QVERIFY(s.find<QCheckBox>(u"rememberMe"_qs)->isEnabled());
        // Being busy only disables the tick; its value survives.
        QVERIFY(s.find<QCheckBox>(u"rememberMe"_qs)->isChecked());
    }

    void rememberTickHiddenWithoutAValue() {
        Script script;
        Screen s(script.signIn());
        QVERIFY(!s.find<QCheckBox>(u"rememberMe"_qs));
        // It is having a value that shows the tick, not the value being true.
        s.screen->setRemember(false);
        QVERIFY(s.find<QCheckBox>(u"rememberMe"_qs));
    }

    void backFromTheCodeStepKeepsTheLogin() {
        Script script;
        QList<QString> codes;
        TabroSignInCode code;
        code.networkName = u"Донер"_qs;
        // The reply fails on each code, so the screen stays on the code step; `codes` proves that
        // a typed code was sent exactly once.
        code.submit = [&codes](QString typed) -> TabroReplyTask {
            codes << typed;
            co_return TabroSignInReply{TabroSignInFailed{u"Неверный код"_qs, true, false, false}};
        };
        script.replies = {TabroSignInReply{code}};
        Screen s(script.signIn());
        s.signInWith(u"87012345678"_qs, u"secret"_qs);
        QTRY_COMPARE(s.screen->step(), TabroSignInScreen::Step::code);
        QCOMPARE(s.labelText(u"stepNetwork"_qs), ru().network(u"Донер"_qs));
        // A wrong code shows under the code field, not in a banner.
        QTest::keyClicks(s.screen->codeField()->input(), u"123456"_qs);
        // No button is pressed: the sixth digit submits the code by itself.
        QTRY_COMPARE(codes, QList<QString>{u"123456"_qs});
        QTRY_COMPARE(s.screen->codeField()->findChild<QLabel*>(u"codeError"_qs)->text(), u"Неверный код"_qs);
        QVERIFY(!s.find(u"signInProblem"_qs));
        s.press(u"signInBack"_qs);
        QCOMPARE(s.screen->step(), TabroSignInScreen::Step::password);
        // Going back keeps the phone as formatted, while the password and the failure are cleared.
        QCOMPARE(s.screen->loginField()->text(), u"+7 701 234 56 78"_qs);
        QVERIFY(s.screen->passwordField()->text().isEmpty());
        QVERIFY(!s.screen->failure());
    }

    void newPasswordChecksStayLocal_data() {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("repeat");
        QTest::addColumn<QString>("newPasswordError");
        QTest::addColumn<QString>("repeatError");
        // The two accepted bounds. The rows with 9 and 129 characters lie one step outside them,
        // so a limit that is off by one fails a row.
        const QString p10(10, u'a'), p128(128, u'b');
        QTest::newRow("9") << QString(9, u'a') << QString(9, u'a') << ru().newPasswordLength() << QString();
        QTest::newRow("129") << QString(129, u'a') << QString(129, u'a') << ru().newPasswordLength()
                             << QString();
        QTest::newRow("10") << p10 << p10 << QString() << QString();
        QTest::newRow("128") << p128 << p128 << QString() << QString();
        // The password equals the one used to sign in below and the repeat doesn't match it, so
        // both messages have to appear together.
        QTest::newRow("same as temporary, repeat differs")
            << u"temporary-1"_qs << u"temporary-2"_qs << ru().newPasswordSame() << ru().passwordsDiffer();
    }
    void newPasswordChecksStayLocal() {
        QFETCH(QString, password);
        QFETCH(QString, repeat);
        QFETCH(QString, newPasswordError);
        QFETCH(QString, repeatError);
        QList<QPair<QString, std::optional<QString>>> saved;
        Script script;
        script.replies = {newPasswordReply(&saved)};
        Screen s(script.signIn());
        // The password typed here is the temporary one that the new password is compared with.
        s.signInWith(u"+77012345678"_qs, u"temporary-1"_qs);
        QTRY_COMPARE(s.screen->step(), TabroSignInScreen::Step::newPassword);
        QVERIFY(s.screen->newPasswordField()->hasFocus());
        s.screen->newPasswordField()->setText(password);
        s.type(s.screen->repeatField(), repeat);
        // Submits from the last field; all local checks run before anything is saved.
        QTest::keyClick(s.screen->repeatField(), Qt::Key_Return);
        QCOMPARE(s.labelText(u"newPasswordError"_qs), newPasswordError);
        QCOMPARE(s.labelText(u"repeatError"_qs), repeatError);
        if (newPasswordError.isEmpty() && repeatError.isEmpty()) {
            QTRY_COMPARE(saved.size(), 1);
            QCOMPARE(saved.first().first, password);
            // The reply didn't ask for a code, so the save gets none rather than an empty one.
            QVERIFY(!saved.first().second);
        } else {
            // Gives a save that was wrongly started the chance to show up.
            QCoreApplication::processEvents();
            QVERIFY(saved.isEmpty());
            // Typing in a field drops its error at once.
            QTest::keyClick(s.screen->repeatField(), Qt::Key_X);
            // Bites in the last row, where the repeat field had an error; in the two length rows
            // this label was empty before the key.
            QVERIFY(s.labelText(u"repeatError"_qs).isEmpty());
        }
    }

    void serverProblemOfTheNewPassword() {
        Script script;
        TabroSignInNewPassword reply;
        reply.withCode = true;
        reply.save = [](QString,
                        std::optional<QString> code) -> QCoro::Task<std::optional<TabroNewPasswordProblem>> {
            // Takes only 123456, so the 000000 typed below comes back as an error for the code
            // field.
            if (code == u"123456")
                co_return std::nullopt;
            co_return TabroNewPasswordProblem{{{u"code"_qs, u"Неверный код"_qs}}, std::nullopt};
        };
        script.replies = {TabroSignInReply{reply}};
        Screen s(script.signIn());
        s.signInWith(u"+77012345678"_qs, u"temporary-1"_qs);
        QTRY_COMPARE(s.screen->step(), TabroSignInScreen::Step::newPassword);
        QVERIFY(s.screen->codeNeeded());
        s.screen->newPasswordField()->setText(u"new-password-1"_qs);
        s.screen->repeatField()->setText(u"new-password-1"_qs);
        s.type(s.screen->newPasswordCodeField(), u"000000"_qs);
        s.press(u"newPasswordSave"_qs);
        // The server's problem is keyed by field, and the key `code` decides which label shows it.
        QTRY_COMPARE(s.labelText(u"codeError"_qs), u"Неверный код"_qs);
        // The cursor goes to the field to correct, though both password fields come before it.
        QVERIFY(s.screen->newPasswordCodeField()->hasFocus());
    }

    void chooseCardsAndRestart() {
        Script script;
        int picked = -1;
        TabroSignInChoose choose;
        choose.networks = {TabroLoginNetwork{u"a"_qs, u"Альфа"_qs, {}, {}},
                           TabroLoginNetwork{u"b"_qs, u"бета"_qs, {}, {}}};
        // Leads on to a codes reply whose `done` fails with `restart`, so one click on a card
        // opens the whole chain up to the forced return.
        choose.choose = [&picked](int index) -> TabroReplyTask {
            picked = index;
            TabroSignInBackupCodes codes;
            codes.codes = {u"AAAA-1111"_qs};
            codes.done = []() -> TabroReplyTask {
                co_return TabroSignInReply{TabroSignInFailed{u"Сессия истекла"_qs, false, false, true}};
            };
            co_return TabroSignInReply{codes};
        };
        script.replies = {TabroSignInReply{choose}};
        Screen s(script.signIn());
        s.signInWith(u"+77012345678"_qs, u"secret"_qs);
        QTRY_COMPARE(s.screen->step(), TabroSignInScreen::Step::choose);
        // Cards are named by position, so `network-1` is the second entry and its click has to
        // pass index 1.
        auto* second = s.find<TabroCard>(u"network-1"_qs);
        QVERIFY(second);
        QVERIFY(second->height() >= 64);
        QTest::mouseClick(second, Qt::LeftButton);
        QTRY_COMPARE(s.screen->step(), TabroSignInScreen::Step::codes);
        QCOMPARE(picked, 1);
        // The codes step offers no way back; it is left through the saved button.
        QVERIFY(!s.button(u"signInBack"_qs));
        s.press(u"backupSaved"_qs);
        // A failure with restart: back to the first step with the password emptied.
        QTRY_COMPARE(s.screen->step(), TabroSignInScreen::Step::password);
        QVERIFY(s.screen->passwordField()->text().isEmpty());
        // The failure isn't tied to a field, so its text shows in the banner and remains after the
        // return to the first step.
        QCOMPARE(s.find<QLabel>(u"entryProblemText"_qs)->text(), u"Сессия истекла"_qs);
    }

    void fiveTapsOpenSettingsOnlyOnTheFirstStep() {
        Script script;
        script.replies = {
            TabroSignInReply{TabroSignInCode{[](QString) -> TabroReplyTask { co_return std::nullopt; }, {}}}};
        Screen s(script.signIn());
        QWidget* logo = s.screen->entryLayout()->fiveTaps();
        for (int i = 0; i < 5; ++i) {
            QTest::mouseClick(logo, Qt::LeftButton);
            // 100 ms per click puts the fifth 400 ms after the first, inside the time the gesture
            // allows.
            s.now += 100'000;
        }
        QCOMPARE(s.settingsOpened, 1);
        s.signInWith(u"+77012345678"_qs, u"secret"_qs);
        QTRY_COMPARE(s.screen->step(), TabroSignInScreen::Step::code);
        // The clock stands still here, so these five clicks fall at one moment. They would count
        // as a gesture if the step allowed it, so the timing can't be what keeps the settings
        // closed.
        for (int i = 0; i < 5; ++i)
            QTest::mouseClick(s.screen->entryLayout()->fiveTaps(), Qt::LeftButton);
        QCOMPARE(s.settingsOpened, 1);
    }

    void headerShowsTheLinkedNetwork() {
        Script script;
        NetworkLink link;
        link.networkId = u"n1"_qs;
        link.name = u"Донер"_qs;
        link.serverUrl = u"https://doner.example/api/v1"_qs;
        Screen s(script.signIn(), link);
        QCOMPARE(s.labelText(u"signInNetwork"_qs), ru().network(u"Донер"_qs));
        // The network's name takes the place of the subtitle, which isn't even created, so the
        // lookup gives null.
        QVERIFY(!s.find(u"signInSubtitle"_qs));
        Screen plain(script.signIn());
        QCOMPARE(plain.labelText(u"signInSubtitle"_qs), u"Вход в back office"_qs);
    }

    void revealShowsBothPasswords() {
        Script script;
        Screen s(script.signIn());
        QCOMPARE(s.screen->passwordField()->echoMode(), QLineEdit::Password);
        // The eye is an action inside the field, found by name among its children.
        auto* reveal = s.screen->passwordField()->findChild<QAction*>(u"passwordReveal"_qs);
        QVERIFY(reveal);
        QCOMPARE(reveal->toolTip(), ru().showPassword());
        reveal->trigger();
        QCOMPARE(s.screen->passwordField()->echoMode(), QLineEdit::Normal);
        // One action switches the fields of both steps. The new password field exists from the
        // start, so it can be read while the first step is showing.
        QCOMPARE(s.screen->newPasswordField()->echoMode(), QLineEdit::Normal);
        QCOMPARE(reveal->toolTip(), ru().hidePassword());
    }

    void languageSwitchReTextsTheScreen() {
        Script script;
        Screen s(script.signIn());
        // Put in before the switch to show that new texts don't rebuild the field or lose its
        // content.
        s.screen->loginField()->setText(u"+77012345678"_qs);
        QTest::mouseClick(s.find<QPushButton>(u"language.kk"_qs), Qt::LeftButton);
        // Choosing a language runs as a task, so the new value is waited for after the click.
        QTRY_COMPARE(s.language.value(), u"kk"_qs);
        const TabroStrings& kk = TabroStrings::forLanguage(u"kk"_qs);
        QCOMPARE(s.button(u"signIn"_qs)->params().label, kk.signIn());
        QCOMPARE(s.screen->loginField()->text(), u"+77012345678"_qs);
        // Also changed from outside the screen, without its buttons: the texts have to follow the
        // language object itself.
        awaitTask(s.language.choose(u"ru"_qs));
        QCOMPARE(s.button(u"signIn"_qs)->params().label, ru().signIn());
    }

    // The screen closes while a reply is awaited: the reply is dropped (checked under ASan).
    void replyAfterTheScreenClosedIsDropped() {
        Script script;
        script.hold = true;
        script.replies = {failed(u"поздно"_qs, false)};
        auto s = std::make_unique<Screen>(script.signIn());
        s->signInWith(u"+77012345678"_qs, u"secret"_qs);
        // The coroutine is now waiting at the gate, so the screen below closes in the middle of a
        // sign-in.
        QTRY_COMPARE(script.calls.size(), 1);
        // Destroys the screen but not the script, which is declared outside it because the resumed
        // coroutine still takes its reply from there.
        s.reset();
        script.gate->open();
        // The queue is emptied only when the held coroutine resumes, so this proves that the late
        // reply was really produced.
        QTRY_VERIFY(script.replies.isEmpty());
        // One more turn of the event loop, so that anything still queued for the closed screen
        // runs inside this test.
        QCoreApplication::processEvents();
    }
};

TABRO_TEST(SignInScreenTest)
#include "sign_in_screen_test.moc"
