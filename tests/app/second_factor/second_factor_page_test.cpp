// The second-factor page and the code controls bound to the real server client, against the
// fake server: turning the factor on with a first code and the backup codes, turning it off,
// the status the page shows, and signing in with an app or backup code.
#include "await_task.h"
#include "fake_server.h"
#include "screen_harness.h"
#include "test_main.h"

#include "api/api_exception.h"
#include "api/core_api.h"
#include "async/spawn.h"
#include "i18n/tabro_strings.h"
#include "native/tabro_clipboard.h"
#include "widgets/controls.h"
#include "widgets/second_factor.h"

#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

// The prefix is part of the address given to the client, so client calls leave it out, while
// answers and counts on the fake server need the full path.
const QString base = QStringLiteral("/api/v1");

// Turns a caught error into the words the page shows: the server's message for an ApiException, a
// general opening with the exception's text for other standard ones. The pointer must not be null,
// and something thrown that is no std::exception passes through. ApiException is caught first so
// that the wider handler can't take it.
QString messageOf(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const ApiException& e) {
        return e.message;
    } catch (const std::exception& e) {
        return QStringLiteral("Не получилось: ") + QString::fromUtf8(e.what());
    }
}

// The server is declared before the client, so it is made first and destroyed last. A page made
// from calls() must go before the Rig, which the tests get by declaring the Rig first.
struct Rig {
    FakeServer server;
    CoreApi api;
    // The comma runs listen() before url(), so the server is already listening when its address is
    // taken for the client.
    Rig() : api((server.listen(), server.url(base))) {
        // Puts a signed-in session into the client; its access token is what the Authorization
        // header of later requests carries.
        api.accept(QJsonObject{{"accessToken", "access-1"}, {"refreshToken", "refresh-1"}});
    }
    // The callbacks keep a pointer to this Rig and use its client at each call, so they are good
    // only while the Rig lives.
    TabroCoreSecondFactor calls() {
        return TabroCoreSecondFactor(
            [this](const QString& path) { return api.get(path); },
            [this](const QString& path, const QJsonObject& body) { return api.post(path, body); }, messageOf);
    }
    // Sets the standing answer, so a call later in a test changes what the page reads at its next
    // load, not what it shows already.
    void status(const QJsonObject& answer) {
        server.on("GET", base + "/me/second-factor", FakeResponse::json(answer));
    }
    QList<FakeRequest> sent(const QString& path) const { return server.requests("POST", base + path); }
};

// Looks the button up afresh on each pass, since the page may replace it while events run, and
// waits until its face is enabled. After five seconds it gives null, which makes click() return
// false.
TabroButton* waitButton(QWidget* root, const QString& key) {
    TabroButton* found = nullptr;
    QDeadlineTimer deadline(5000);
    while (!deadline.hasExpired()) {
        found = root->findChild<TabroButton*>(key);
        if (found && found->face()->isEnabled())
            return found;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return nullptr;
}

bool click(QWidget* root, const QString& key) {
    TabroButton* button = waitButton(root, key);
    if (!button)
        return false;
    // The mouse goes to the face, the inner widget whose enabled state was waited for, and not to
    // the button around it.
    QTest::mouseClick(button->face(), Qt::LeftButton);
    return true;
}

QString labelText(QWidget* root, const QString& key) {
    auto* label = root->findChild<QLabel*>(key);
    return label ? label->text() : QStringLiteral("<none>");
}

QString stateText(QWidget* page) {
    auto* pill = page->findChild<QWidget*>("secondFactorState");
    return pill ? pill->accessibleName() : QStringLiteral("<none>");
}

const QJsonObject setupAnswer{
    {"otpauthUri", "otpauth://totp/Ovelka:Aigerim?secret=JBFHX9CSUMMI2IFV&issuer=Ovelka"},
    {"key", "JBSW Y3DP EHPK 3PXP"},
    {"account", "Aigerim"}};

// Ten fixed, distinct codes, so a test can build the same list again to compare. For i = 3 the two
// numbers are 3 and 21, padded to three digits: "C003D021".
QJsonArray tenCodes() {
    QJsonArray codes;
    for (int i = 0; i < 10; ++i)
        codes.append(
            QStringLiteral("C%1D%2").arg(i, 3, 10, QLatin1Char('0')).arg(i * 7, 3, 10, QLatin1Char('0')));
    return codes;
}

} // namespace

class SecondFactorPageTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs before each test: the Russian words are compared literally, so the language is set each
    // time, and the list of copied texts starts empty. The writer catches what would otherwise go
    // to the clipboard.
    void init() {
        tabroSetStringsLanguage(QStringLiteral("ru"));
        copied.clear();
        TabroClipboard::setWriter([this](const QString& text) { copied.append(text); });
    }
    // The writer holds a pointer to this object, so it is taken out again after each test.
    void cleanup() { TabroClipboard::setWriter({}); }

    void enrolmentWithAFirstCodeAndBackupCodes() {
        Rig rig;
        rig.status({{"enabled", false}, {"available", true}});
        rig.server.on("POST", base + "/me/second-factor/setup", FakeResponse::json(setupAnswer));
        // Only one code is accepted, so the same handler serves both the wrong first try and the
        // right second one.
        rig.server.on("POST", base + "/me/second-factor/confirm", [](const FakeRequest& r) {
            if (r.json().toObject().value("code") != QJsonValue("123456"))
                return FakeResponse::error(400, "INVALID_CODE", "Неверный код");
            return FakeResponse::json(QJsonObject{{"backupCodes", tenCodes()}});
        });
        TabroSecondFactorPage page(rig.calls());
        page.resize(600, 900);
        page.show();
        QCOMPARE(labelText(&page, "secondFactorTitle"), QStringLiteral("Вход с кодом из приложения"));
        QTRY_COMPARE(stateText(&page), QStringLiteral("Выключен"));

        QVERIFY(click(&page, "turnOnSecondFactor"));
        QTRY_COMPARE(page.stage(), TabroSecondFactorPage::Stage::setup);
        QVERIFY(page.findChild<TabroQrCode*>("totpQr"));
        QCOMPARE(page.findChild<TabroQrCode*>("totpQr")->text(), setupAnswer["otpauthUri"].toString());
        // The focus must go to the code field by itself when the setup stage opens. The cast gives
        // both sides one type, as QCOMPARE needs.
        QTRY_COMPARE(page.focusWidget(), static_cast<QWidget*>(page.findChild<QLineEdit*>("totpCode")));
        QVERIFY(click(&page, "copyTotpKey"));
        // The key is shown in groups of four but copied without the spaces.
        QCOMPARE(copied.last(), QStringLiteral("JBFHX9CSUMMI2IFV"));

        // A wrong first code: the error stands under the field, which is empty again.
        QLineEdit* code = page.findChild<QLineEdit*>("totpCode");
        QVERIFY(code);
        // No key is pressed after the digits: the sixth one sends the code by itself.
        QTest::keyClicks(code, "111111");
        QTRY_COMPARE(labelText(&page, "codeError"), QStringLiteral("Неверный код"));
        QCOMPARE(page.stage(), TabroSecondFactorPage::Stage::setup);
        // The field is looked up again in case the error made a new one, and the test waits until
        // it takes input; digits typed into a disabled field would be lost.
        code = page.findChild<QLineEdit*>("totpCode");
        QTRY_VERIFY(code->isEnabled());
        QVERIFY(code->text().isEmpty());
        QCOMPARE(page.focusWidget(), static_cast<QWidget*>(code));
        QTest::keyClicks(code, "123456");
        QTRY_COMPARE(page.stage(), TabroSecondFactorPage::Stage::codes);

        const QStringList codes = [] {
            QStringList l;
            for (const QJsonValue& v : tenCodes())
                l.append(v.toString());
            return l;
        }();
        QWidget* box = page.findChild<QWidget*>("backupCodes");
        QVERIFY(box);
        // Each code must be the whole text of some label, not a part of a longer text.
        for (const QString& c : codes)
            QVERIFY(
                std::ranges::any_of(box->findChildren<QLabel*>(), [&](QLabel* l) { return l->text() == c; }));
        QVERIFY(click(&page, "copyBackupCodes"));
        QCOMPARE(copied.last(), codes.join('\n'));

        // Changed before the click, because leaving the codes makes the page load the status again
        // and it must then find the factor on.
        rig.status({{"enabled", true}, {"backupCodesLeft", 10}});
        QVERIFY(click(&page, "backupSaved"));
        QTRY_COMPARE(stateText(&page), QStringLiteral("Включён"));
        QCOMPARE(labelText(&page, "backupLeft"), QStringLiteral("Осталось резервных кодов: 10"));
        // The codes are gone with their stage.
        QVERIFY(!std::ranges::any_of(page.findChildren<QLabel*>(),
                                     [&](QLabel* l) { return l->text() == codes[0]; }));

        QCOMPARE(rig.sent("/me/second-factor/setup").size(), 1);
        // The setup request carries an empty JSON object, not an empty body.
        QCOMPARE(rig.sent("/me/second-factor/setup")[0].json(), QJsonValue(QJsonObject{}));
        const auto confirms = rig.sent("/me/second-factor/confirm");
        QCOMPARE(confirms.size(), 2);
        QCOMPARE(confirms[0].json(), QJsonValue(QJsonObject{{"code", "111111"}}));
        QCOMPARE(confirms[1].json(), QJsonValue(QJsonObject{{"code", "123456"}}));
        QCOMPARE(confirms[1].header("Authorization"), QByteArray("Bearer access-1"));
        // Two reads of the status: one when the page opens and one after the codes are saved.
        // Neither the setup nor the wrong code causes another.
        QCOMPARE(rig.server.count("GET", base + "/me/second-factor"), 2);
    }

    void turningOffKeepsInputsOnARefusal() {
        Rig rig;
        rig.status({{"enabled", true}, {"required", false}, {"backupCodesLeft", 4}});
        // The queued refusal answers the first attempt only; the second gets the standing answer.
        rig.server.queue("POST", base + "/me/second-factor/disable",
                         FakeResponse::error(400, "INVALID_CODE", "Код не подошёл"));
        rig.server.on("POST", base + "/me/second-factor/disable",
                      FakeResponse::json(QJsonObject{{"ok", true}}));
        TabroSecondFactorPage page(rig.calls());
        page.resize(600, 900);
        page.show();
        // Cancel goes back without a call.
        QVERIFY(click(&page, "turnOffSecondFactor"));
        // Compared without waiting, since going to this stage and back asks the server for
        // nothing.
        QCOMPARE(page.stage(), TabroSecondFactorPage::Stage::off);
        QVERIFY(click(&page, "cancelTurnOff"));
        QCOMPARE(page.stage(), TabroSecondFactorPage::Stage::status);
        QVERIFY(click(&page, "turnOffSecondFactor"));
        // Both pointers are used up to the end, even after the page is back at the status, so the
        // page has to clear these fields and not destroy them.
        auto* password = page.findChild<QLineEdit*>("offPassword");
        auto* code = page.findChild<QLineEdit*>("offCode");
        QVERIFY(password && code);
        QCOMPARE(password->echoMode(), QLineEdit::Password);
        QTest::keyClicks(password, " secret ");
        QTest::keyClicks(code, " ab12cd34 ");
        QVERIFY(click(&page, "confirmTurnOff"));
        QTRY_COMPARE(labelText(&page, "entryProblemText"), QStringLiteral("Код не подошёл"));
        QCOMPARE(page.stage(), TabroSecondFactorPage::Stage::off);
        // After a refusal both texts stay as typed, outer spaces included. The trimming touches
        // only what is sent.
        QCOMPARE(password->text(), QStringLiteral(" secret "));
        QCOMPARE(code->text(), QStringLiteral(" ab12cd34 "));

        // Set before the second attempt, because success leads to a new load of the status.
        rig.status({{"enabled", false}});
        QTest::keyClick(code, Qt::Key_Return); // submitting the code field turns off too
        QTRY_COMPARE(page.stage(), TabroSecondFactorPage::Stage::status);
        QTRY_COMPARE(stateText(&page), QStringLiteral("Выключен"));
        QVERIFY(password->text().isEmpty() && code->text().isEmpty());
        const auto sent = rig.sent("/me/second-factor/disable");
        // The refused and the accepted attempt; cancelling sent none.
        QCOMPARE(sent.size(), 2);
        // The password as typed, the code trimmed.
        QCOMPARE(sent[1].json(), QJsonValue(QJsonObject{{"password", " secret "}, {"code", "ab12cd34"}}));
    }

    // Each row is one status answer and the parts it must bring up. What the answer leaves out has
    // a meaning: no "enabled" is off, no "available" is available, no count is 0.
    void statusShown_data() {
        QTest::addColumn<QJsonObject>("status");
        QTest::addColumn<bool>("turnOn");
        QTest::addColumn<bool>("turnOff");
        QTest::addColumn<bool>("unavailable");
        QTest::addColumn<bool>("required");
        QTest::addColumn<QString>("left"); // "<none>" when not shown
        QTest::newRow("off, nothing said") << QJsonObject{} << true << false << false << false << "<none>";
        QTest::newRow("off, unavailable")
            << QJsonObject{{"available", false}} << false << false << true << false << "<none>";
        // The count may come as 7.0 and must still read 7, without a decimal part.
        QTest::newRow("on, codes as 7.0") << QJsonObject{{"enabled", true}, {"backupCodesLeft", 7.0}} << false
                                          << true << false << false << "Осталось резервных кодов: 7";
        QTest::newRow("on, count missing") << QJsonObject{{"enabled", true}} << false << true << false
                                           << false << "Осталось резервных кодов: 0";
        // A required factor can't be turned off here, so a note takes the place of the button
        // while the codes left are still shown.
        QTest::newRow("on and required")
            << QJsonObject{{"enabled", true}, {"required", true}, {"backupCodesLeft", 3}} << false << false
            << false << true << "Осталось резервных кодов: 3";
        QTest::newRow("true as a text is not true")
            << QJsonObject{{"enabled", "true"}} << true << false << false << false << "<none>";
    }
    void statusShown() {
        QFETCH(QJsonObject, status);
        QFETCH(bool, turnOn);
        QFETCH(bool, turnOff);
        QFETCH(bool, unavailable);
        QFETCH(bool, required);
        QFETCH(QString, left);
        Rig rig;
        rig.status(status);
        TabroSecondFactorPage page(rig.calls());
        page.show();
        // Only the state is waited for; the other parts must be there with it, so they are checked
        // at once.
        QTRY_VERIFY(page.findChild<QWidget*>("secondFactorState"));
        QCOMPARE(bool(page.findChild<TabroButton*>("turnOnSecondFactor")), turnOn);
        QCOMPARE(bool(page.findChild<TabroButton*>("turnOffSecondFactor")), turnOff);
        QCOMPARE(bool(page.findChild<QWidget*>("secondFactorUnavailable")), unavailable);
        QCOMPARE(bool(page.findChild<QWidget*>("secondFactorRequired")), required);
        QCOMPARE(labelText(&page, "backupLeft"), left);
    }

    void failedLoadsAndSetups() {
        Rig rig;
        rig.server.on("GET", base + "/me/second-factor",
                      FakeResponse::error(500, "INTERNAL_ERROR", "Сервер устал"));
        TabroSecondFactorPage page(rig.calls());
        page.show();
        // No events have been handled since the page was shown, so no answer can have come and the
        // loading sign must still stand.
        QVERIFY(page.findChild<QWidget*>("secondFactorLoading"));
        QTRY_VERIFY(page.findChild<QWidget*>("secondFactorLoadError"));
        QCOMPARE(labelText(&page, "entryProblemText"), QStringLiteral("Сервер устал"));
        QVERIFY(!page.findChild<QWidget*>("secondFactorState"));

        // The standing answer is replaced first, so the retry finds a working server.
        rig.status({{"enabled", false}});
        QVERIFY(click(&page, "entryProblemRetry"));
        QTRY_VERIFY(page.findChild<QWidget*>("secondFactorState"));

        // A setup answer without its key fails like a server error, under the content.
        rig.server.on("POST", base + "/me/second-factor/setup",
                      FakeResponse::json(QJsonObject{{"otpauthUri", "otpauth://totp/x"}, {"account", "a"}}));
        QVERIFY(click(&page, "turnOnSecondFactor"));
        QTRY_VERIFY(page.findChild<QWidget*>("secondFactorProblem"));
        // The failed setup leaves the page at the status with its content in place; the button
        // below must work again for another try.
        QCOMPARE(page.stage(), TabroSecondFactorPage::Stage::status);
        QVERIFY(waitButton(&page, "turnOnSecondFactor")); // enabled again
    }

    void closingWithARequestInFlight() {
        Rig rig;
        rig.status({{"enabled", false}});
        FakeHold answer;
        rig.server.on("POST", base + "/me/second-factor/setup", FakeResponse::json(setupAnswer).held(answer));
        // Made on the heap so that it can be deleted in the middle of a request.
        auto* page = new TabroSecondFactorPage(rig.calls());
        page->show();
        QVERIFY(click(page, "turnOnSecondFactor"));
        // Waits until the request has reached the server, so the deletion falls between request
        // and answer and not before the sending.
        QVERIFY(answer.waitForRequest());
        QCOMPARE(rig.server.count("POST", base + "/me/second-factor/setup"), 1);
        // The count is compared with its value before the deletion and not with zero, so failures
        // counted earlier don't matter.
        const int failures = spawnFailures();
        delete page;
        answer.release(); // to a page that is gone
        QVERIFY(allAnswered(*rig.api.client()));
        QCOMPARE(spawnFailures(), failures);
    }

    // The sign-in screen's code step: the same field, bound to the sign-in calls.
    void signingInWithAnAppOrBackupCode() {
        Rig rig;
        // The new token contains the accepted code, so the session shows which of the two codes
        // signed in.
        rig.server.on("POST", base + "/auth/login/second-factor", [](const FakeRequest& r) {
            const QString code = r.json().toObject().value("code").toString();
            if (code != "654321" && code != "AB12CD34")
                return FakeResponse::error(401, "INVALID_CODE", "Неверный код");
            return FakeResponse::json(
                QJsonObject{{"accessToken", QString(QStringLiteral("a-") + code)}, {"refreshToken", "r"}});
        });
        std::optional<QString> error;
        TabroCodeField* fieldPtr = nullptr;
        // Builds the params afresh from the current error. The field doesn't watch that variable,
        // so after a change the params have to be handed over again.
        const auto params = [&]() {
            TabroCodeFieldParams p;
            p.error = error;
            p.backupAllowed = true;
            p.onCode = [&](const QString& code) {
                // The code is copied into the inner lambda, because the sign-in goes on after the
                // callback has returned and its reference may be gone. The other captures refer to
                // locals, which have to outlive the call.
                spawn([&, code]() -> QCoro::Task<void> {
                    try {
                        auto signInCall = rig.api.loginWithCode("challenge-1", code);
                        co_await std::move(signInCall);
                        error.reset();
                    } catch (...) {
                        error = messageOf(std::current_exception());
                    }
                });
            };
            return p;
        };
        TabroCodeField field(params());
        fieldPtr = &field;
        field.show();
        QTest::keyClicks(field.findChild<QLineEdit*>("totpCode"), "111111");
        QTRY_VERIFY(error.has_value());
        // Brings the new error into the same field; until then the field can't know that the
        // sign-in failed.
        fieldPtr->setParams(params());
        QCOMPARE(labelText(&field, "codeError"), QStringLiteral("Неверный код"));
        // Typed without clearing the field first. The token checked next holds just these six
        // digits, so nothing of the wrong code may be left over.
        QTest::keyClicks(field.findChild<QLineEdit*>("totpCode"), "654321");
        QTRY_COMPARE(rig.api.session()->accessToken, QStringLiteral("a-654321"));

        QVERIFY(click(&field, "switchCodeKind"));
        QTest::keyClicks(field.findChild<QLineEdit*>("backupCode"), "ab12cd34");
        // A backup code is sent with Return, whereas the app code goes off by itself at its last
        // digit. Typed in small letters, it is sent in capitals.
        QTest::keyClick(field.findChild<QLineEdit*>("backupCode"), Qt::Key_Return);
        QTRY_COMPARE(rig.api.session()->accessToken, QStringLiteral("a-AB12CD34"));
        const auto sent = rig.server.requests("POST", base + "/auth/login/second-factor");
        // One request each for the wrong code, the right one and the backup code; switching the
        // kind of code sends nothing.
        QCOMPARE(sent.size(), 3);
        QCOMPARE(sent[2].json(), QJsonValue(QJsonObject{{"challenge", "challenge-1"}, {"code", "AB12CD34"}}));
    }

private:
    // The texts the page copied during the current test, oldest first.
    QStringList copied;
};

TABRO_TEST(SecondFactorPageTest)
#include "second_factor_page_test.moc"
