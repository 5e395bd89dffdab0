// The account menu's own actions against the fake server: the password change, the till PIN row
// and sheets, what a refused PIN save shows, and leaving the network on this device.
#include "../home/home_fixture.h"
#include "request_bodies.h"

#include "api/api_exception.h"
#include "async/spawn.h"
#include "connect/network_directory.h"
#include "i18n/common/strings.h"
#include "i18n/settings/settings_texts.h"
#include "state/staff/staff_api.h"
#include "test_main.h"
#include "ui/entry/password_dialog.h"
#include "ui/entry/till_pin.h"
#include "widgets/controls.h"
#include "widgets/overlay.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

namespace {

const QString kPassword = kApi + QStringLiteral("/auth/password");

// Builds the 422 answer with the entries under error.details.fields, the place from which the
// dialog takes its texts for single fields. The general message "Проверьте поля" is there for
// refusals whose entries give no usable text.
FakeResponse refusal(const QJsonArray& fields) {
    return FakeResponse::json(
        QJsonObject{{"error", QJsonObject{{"code", "VALIDATION_FAILED"},
                                          {"message", "Проверьте поля"},
                                          {"details", QJsonObject{{"fields", fields}}}}}},
        422);
}

// One entry names a field and lists its reasons, each an object with a message. The tests use it
// both inside a server answer and directly as exception details.
QJsonObject field(const QString& name, const QStringList& messages) {
    QJsonArray reasons;
    for (const QString& m : messages)
        reasons.append(QJsonObject{{"message", m}});
    return {{"field", name}, {"reasons", reasons}};
}

// The text of the shown label of that name, or empty while none shows.
QString shownText(const Home& h, const QString& name) {
    // A label that shows an empty text gives the same result as no label. The callers poll for an
    // exact text, so a label that appears late is still caught.
    QLabel* label = h.find<QLabel>(name);
    return label ? label->text() : QString();
}

// Checks the password change on two levels: the local rules as a plain function call, then one
// dialog kept open through a chain of server answers.
class PasswordChangeTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theLocalChecks_data() {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("fresh");
        QTest::addColumn<QString>("repeat");
        QTest::addColumn<QStringList>("failing");
        // The limits are inclusive: 10 and 128 characters pass, 9 and 129 fail.
        const QString ten(10, u'a'), nine(9, u'a'), top(128, u'b'), over(129, u'b');
        QTest::newRow("9 fails") << "old" << nine << nine << QStringList{"newPassword"};
        QTest::newRow("10 passes") << "old" << ten << ten << QStringList{};
        QTest::newRow("128 passes") << "old" << top << top << QStringList{};
        QTest::newRow("129 fails") << "old" << over << over << QStringList{"newPassword"};
        // A current password of three spaces counts as filled in, so this field is not trimmed
        // before the check for empty.
        QTest::newRow("spaces count as typed") << "   " << ten << ten << QStringList{};
        QTest::newRow("empty current") << "" << ten << ten << QStringList{"currentPassword"};
        QTest::newRow("same as current") << ten << ten << ten << QStringList{"newPassword"};
        // Two fields can fail at once. QMap returns its keys sorted, so a row with several names
        // has to list them alphabetically.
        QTest::newRow("short and mismatched") << "old" << nine << "x" << QStringList{"newPassword", "repeat"};
    }
    void theLocalChecks() {
        QFETCH(QString, current);
        QFETCH(QString, fresh);
        QFETCH(QString, repeat);
        QFETCH(QStringList, failing);
        const SettingsTexts texts;
        const QMap<QString, QString> errors = passwordCheck(current, fresh, repeat, texts);
        QCOMPARE(errors.keys(), failing);
        // Wrapping the tag in QByteArray compares the characters; two plain char pointers would be
        // compared by address. The text is checked for this row because a wrong length is reported
        // under the same newPassword key.
        if (QTest::currentDataTag() == QByteArray("same as current"))
            QCOMPARE(errors.value("newPassword"), u"Новый пароль совпадает с текущим"_qs);
    }

    // Through the account menu: a code demand, two reasons, the offline text, a second Enter.
    void theDialogAgainstTheServer() {
        Home h;
        h.start();
        h.home()->account();
        h.click(u"changePassword"_qs);
        QTRY_VERIFY(h.find(u"changePasswordDialog"_qs));
        // Looks the field up anew on each use. The code field does not exist at first, and the
        // look-up then gives null, which the next check relies on.
        const auto input = [&h](const char* key) { return h.find<QLineEdit>(QString::fromLatin1(key)); };
        QVERIFY(!input("code"));
        QTest::keyClicks(input("currentPassword"), "old password");
        QTest::keyClicks(input("newPassword"), " new password ");
        QTest::keyClicks(input("repeat"), " new password ");

        // Each new registration sets the answer for the next submit. The dialog stays open
        // throughout, so the steps below depend on what the earlier ones typed and must keep their
        // order.
        h.server.on("POST", kPassword, refusal({field("code", {"Нужен код из приложения"})}));
        QTest::keyClick(input("repeat"), Qt::Key_Return);
        QTRY_VERIFY(input("code"));
        QTRY_COMPARE(shownText(h, u"codeError"_qs), u"Нужен код из приложения"_qs);
        QCOMPARE(bodiesTo(h.server, "POST", kPassword).size(), 1);
        // A password goes out exactly as typed, with its outer spaces. Trimming it would set a
        // password other than the one the user entered.
        QCOMPARE(bodiesTo(h.server, "POST", kPassword).front().value("newPassword").toString(),
                 u" new password "_qs);
        // Until the server asks for a code the key is absent from the body, not sent empty.
        QVERIFY(!bodiesTo(h.server, "POST", kPassword).front().contains("code"));

        // Unlike the password, the code is trimmed on sending: " 123456 " arrives as 123456, while
        // the input keeps the spaces, as a later check shows.
        QTest::keyClicks(input("code"), " 123456 ");
        h.server.on("POST", kPassword, refusal({field("newPassword", {"Слишком простой", "Был раньше"})}));
        QTest::keyClick(input("code"), Qt::Key_Return);
        // Several reasons for one field become one line, joined by a full stop and a space.
        QTRY_COMPARE(shownText(h, u"newPasswordError"_qs), u"Слишком простой. Был раньше"_qs);
        QCOMPARE(bodiesTo(h.server, "POST", kPassword).last().value("code").toString(), u"123456"_qs);
        // Typing clears that field's error at once.
        QTest::keyClicks(input("newPassword"), "x");
        // Checked without waiting, since the error has to go with the keystroke itself and not
        // after another answer.
        QVERIFY(!h.find<QLabel>(u"newPasswordError"_qs));
        // Takes the extra "x" away again so that the later comparison with " new password " holds.
        QTest::keyClick(input("newPassword"), Qt::Key_Backspace);

        // The dialog has no input called login, so the message moves to the general error instead
        // of being lost.
        h.server.on("POST", kPassword, refusal({field("login", {"Совпадает с логином"})}));
        QTest::keyClick(input("repeat"), Qt::Key_Return);
        QTRY_COMPARE(shownText(h, u"passwordError"_qs), u"Совпадает с логином"_qs);

        // Details of a shape nobody reads name no field: the refusal's own message shows, and
        // what was typed stays.
        h.server.on(
            "POST", kPassword,
            FakeResponse::json(
                QJsonObject{{"error", QJsonObject{{"code", "VALIDATION_FAILED"},
                                                  {"message", "Пароль не принят"},
                                                  {"details", QJsonObject{{"fields", "newPassword"}}}}}},
                422));
        QTest::keyClick(input("repeat"), Qt::Key_Return);
        QTRY_COMPARE(shownText(h, u"passwordError"_qs), u"Пароль не принят"_qs);
        // The bare string happens to spell a field's name, yet it must not be taken for an entry
        // about that field.
        QVERIFY(!h.find<QLabel>(u"newPasswordError"_qs));
        QCOMPARE(input("newPassword")->text(), u" new password "_qs);
        QCOMPARE(input("code")->text(), u" 123456 "_qs);

        // A gateway's own 503 page is shown as a lost connection, not as a refusal of the
        // password.
        h.server.on("POST", kPassword, FakeResponse::gatewayPage(503));
        QTest::keyClick(input("repeat"), Qt::Key_Return);
        QTRY_COMPARE(shownText(h, u"passwordError"_qs),
                     u"Нет связи. Пароль не изменён, попробуйте ещё раз"_qs);
        QCOMPARE(input("currentPassword")->text(), u"old password"_qs);

        const qsizetype before = bodiesTo(h.server, "POST", kPassword).size();
        // The delayed answer keeps the first submit in flight while the second Enter arrives.
        // Without the delay the dialog might already be closed, and the test would prove nothing
        // about double sending.
        h.server.on("POST", kPassword, FakeResponse::json(QJsonObject()).delayHead(300));
        QTest::keyClick(input("repeat"), Qt::Key_Return);
        QTest::keyClick(input("repeat"), Qt::Key_Return);
        QTRY_VERIFY(!h.find(u"changePasswordDialog"_qs));
        // Counted against the number taken just before, because the earlier steps have already
        // sent several requests.
        QCOMPARE(bodiesTo(h.server, "POST", kPassword).size(), before + 1);
        h.settle();
    }
};

// Covers the till PIN from error mapping to the sheets for one's own and for an employee's PIN,
// and ends with leaving the network.
class TillPinTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void pinSaveProblems_data() {
        QTest::addColumn<QJsonArray>("fields");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("field");
        QTest::newRow("pin") << QJsonArray{field("pin", {"Слишком простой"})} << "Слишком простой"
                             << "pin";
        QTest::newRow("code") << QJsonArray{field("code", {"Нужен код"})} << "Нужен код"
                              << "code";
        // The first entry's message is the number 5, not a text, so the entry is skipped and the
        // next one supplies both the message and the field.
        QTest::newRow("second field has the text")
            << QJsonArray{QJsonObject{{"field", "pin"}, {"reasons", QJsonArray{QJsonObject{{"message", 5}}}}},
                          field("password", {"Неверный пароль"})}
            << "Неверный пароль"
            << "password";
        // The message is kept although its field is not in the sheet. The empty string in this
        // column means that no field is named.
        QTest::newRow("other field is general") << QJsonArray{field("login", {"Нельзя"})} << "Нельзя"
                                                << "";
        // An entry without reasons gives no text, so the exception's own message is used.
        QTest::newRow("no usable message") << QJsonArray{QJsonObject{{"field", "pin"}}} << "Проверьте поля"
                                           << "";
    }
    void pinSaveProblems() {
        QFETCH(QJsonArray, fields);
        QFETCH(QString, message);
        QFETCH(QString, field);
        const Strings strings;
        const ApiException refusal(422, "VALIDATION_FAILED", "Проверьте поля",
                                   QJsonObject{{"fields", fields}});
        // The function takes an exception pointer, so the mapping can be tested without a server
        // or a window.
        const TabroPinSaveProblem problem = pinSaveProblem(std::make_exception_ptr(refusal), strings);
        QCOMPARE(problem.message, message);
        // An absent field is read as an empty string to match the data rows. This cannot tell it
        // from a field that is present but empty.
        QCOMPARE(problem.field.value_or(QString()), field);
        const TabroPinSaveProblem offline =
            pinSaveProblem(std::make_exception_ptr(OfflineException("down")), strings);
        QCOMPARE(offline.message, u"Нет связи. Повторите, когда появится интернет"_qs);
        QVERIFY(!offline.field);
    }

    void offlineTheRowShowsItsTitleAndOpensSetPin() {
        Home h;
        h.server.on("GET", kApi + "/me/offline-pin", FakeResponse::gatewayPage(503));
        h.start();
        h.home()->account();
        QTRY_VERIFY(h.find(u"tillPin"_qs));
        // Let the failed state request finish first. Checked earlier, an absent label could just
        // mean that the answer was still on its way.
        h.settle();
        QVERIFY(!h.find(u"tillPinState"_qs));
        // Its title starts where the navigation rows around it start theirs (16 px in).
        QWidget* pinRow = h.find(u"tillPin"_qs);
        QWidget* passwordRow = h.find(u"changePassword"_qs);
        QLabel* pinTitle = nullptr;
        for (QLabel* l : pinRow->findChildren<QLabel*>())
            if (l->text() == u"PIN для кассы")
                pinTitle = l;
        QVERIFY(pinTitle && passwordRow);
        // Both positions are converted to the root's coordinates, because x values inside two
        // different rows cannot be compared directly.
        QCOMPARE(pinTitle->mapTo(h.root.get(), QPoint()).x(), passwordRow->mapTo(h.root.get(), QPoint(16, 0)).x());
        h.click(u"tillPin"_qs);
        QTRY_VERIFY(h.find(u"pinPassword"_qs));
        QVERIFY(h.root->findChild<QLabel*>() != nullptr);
        // With the state unknown, the sheet opens as if no PIN were set and still asks for the
        // password.
        bool titled = false;
        for (QLabel* l : h.root->findChildren<QLabel*>())
            titled = titled || (l->isVisible() && l->text() == u"Задать PIN");
        QVERIFY(titled);
    }

    void theOwnPinShowsItsStateAndSavesWithThePassword() {
        Home h;
        // This answer puts "Задан" on the row; the PUT route below accepts the new PIN.
        h.server.on("GET", kApi + "/me/offline-pin", FakeResponse::json(QJsonObject{{"isSet", true}}));
        h.server.on("PUT", kApi + "/me/offline-pin", FakeResponse::json(QJsonObject()));
        h.start();
        h.home()->account();
        QTRY_VERIFY(h.find<QLabel>(u"tillPinState"_qs));
        QCOMPARE(shownText(h, u"tillPinState"_qs), u"Задан"_qs);
        h.click(u"tillPin"_qs);
        QTRY_VERIFY(h.find<QLineEdit>(u"newPin"_qs));
        QTest::keyClicks(h.find<QLineEdit>(u"newPin"_qs), "4321");
        QTest::keyClicks(h.find<QLineEdit>(u"pinPassword"_qs), "secret");
        QTest::keyClick(h.find<QLineEdit>(u"pinPassword"_qs), Qt::Key_Return);
        QTRY_COMPARE(bodiesTo(h.server, "PUT", kApi + "/me/offline-pin").size(), 1);
        // The whole body is compared, so an additional key next to pin and password would fail the
        // test.
        QCOMPARE(bodiesTo(h.server, "PUT", kApi + "/me/offline-pin").front(),
                 (QJsonObject{{"pin", "4321"}, {"password", "secret"}}));
        // The sheet closes by itself after a successful save.
        QTRY_VERIFY(!h.find(u"newPin"_qs));
    }

    void anEmployeesPinAsksNoPasswordAndSendsOnlyThePin() {
        Home h;
        h.server.on("PUT", kApi + "/employees/e1/pin", FakeResponse::json(QJsonObject()));
        h.start();
        bool saved = false;
        // The lambda is a coroutine and captures nothing. Its parameters are copied into the
        // coroutine frame, while captures would live in the temporary lambda object and could be
        // gone when it resumes. The flag is passed by address, so it must outlive the task; the
        // wait for it below sees to that when the save succeeds.
        spawn(
            [](HomeScreen* home, BusinessController* c, bool* result) -> QCoro::Task<void> {
                auto pinCall = setEmployeeTillPin(home, *c, u"e1"_qs);
                *result = co_await std::move(pinCall);
            }(h.home(), &h.controller(), &saved),
            u"employee pin"_qs);
        QTRY_VERIFY(h.find<QLineEdit>(u"newPin"_qs));
        // Setting someone else's PIN shows no password field, and the body below has no password
        // key either.
        QVERIFY(!h.find(u"pinPassword"_qs));
        QTest::keyClicks(h.find<QLineEdit>(u"newPin"_qs), "1234");
        QTest::keyClick(h.find<QLineEdit>(u"newPin"_qs), Qt::Key_Return);
        QTRY_VERIFY(saved);
        // Comparing the full list checks the content and also that exactly one request was sent.
        QCOMPARE(bodiesTo(h.server, "PUT", kApi + "/employees/e1/pin"),
                 (QList<QJsonObject>{QJsonObject{{"pin", "1234"}}}));
    }

    void theNetworkChangeSignsOutAndForgetsTheLink() {
        Home h;
        h.start();
        // The device has to be joined to a network first, or there would be no link to forget. The
        // name given here returns in the confirmation text as «Демо».
        awaitTask(h.controller().join().joined(NetworkLink{
            .code = u"demo"_qs, .networkId = u"n1"_qs, .name = u"Демо"_qs, .serverUrl = h.server.url(kApi)}));
        h.home()->account();
        h.click(u"changeNetwork"_qs);
        QTRY_VERIFY(h.find(u"confirmChangeNetwork"_qs));
        bool named = false;
        for (QLabel* l : h.root->findChildren<QLabel*>())
            named =
                named || (l->isVisible() && l->text().startsWith(u"Приложение выйдет и забудет сеть «Демо»"));
        QVERIFY(named);
        // The click is sent to the button's inner face, not to the TabroButton found by name.
        h.click(h.find<TabroButton>(u"confirmChangeNetwork"_qs)->face());
        QTRY_VERIFY(!h.controller().signedIn());
        QTRY_VERIFY(!h.controller().join().link());
        // An empty link in memory is not enough. The stored entry is read as well, since a value
        // left there would outlast the running app.
        const auto saved = awaitTask(h.store->read(QString::fromLatin1(kTabroNetworkLinkKey)));
        QVERIFY(!saved);
        h.settle();
    }
};

} // namespace

TABRO_TEST(PasswordChangeTest)
TABRO_TEST(TillPinTest)

#include "account_actions_test.moc"
