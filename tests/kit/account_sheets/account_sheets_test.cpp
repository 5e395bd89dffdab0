// The account menu's kit parts: the till PIN sheet with its form check and save problems, the
// deletion request sent to the fake server, and the about card with the running version.
#include "async/awaiters.h"
#include "await_task.h"
#include "fake_server.h"
#include "reply_finished.h"
#include "test_main.h"

#include "i18n/tabro_strings.h"
#include "update/tabro_update.h"
#include "update/update_bar.h"
#include "widgets/about_card.h"
#include "widgets/account_deletion.h"
#include "widgets/controls.h"
#include "widgets/till_pin_sheet.h"

#include <QJsonDocument>
#include <QLabel>
#include <QSignalSpy>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTest>

namespace {

// Shown from the constructor, so sheets opened on it can become visible and take simulated clicks
// and keys. It lives on the stack and deletes the children still attached when the test function
// ends; whatever those children use must be declared before it.
struct Window : QWidget {
    Window() {
        resize(1280, 800);
        show();
    }
};

// Looks up by object name at any depth and gives null when there is no such button, so callers
// that skip the check must know it exists.
TabroButton* buttonOf(QWidget* root, const QString& key) {
    return root->findChild<TabroButton*>(key);
}
// Clicks the button's inner face, after waiting for it to become enabled, so a press right after a
// save can't land while the button is still busy. A failed check here returns only from this
// helper: the failure is recorded, but the calling test runs on.
void press(QWidget* root, const QString& key) {
    TabroButton* b = buttonOf(root, key);
    QVERIFY2(b, qPrintable(key));
    QTRY_VERIFY2(b->face()->isEnabled(), qPrintable(key));
    QTest::mouseClick(b->face(), Qt::LeftButton);
}
// For click targets that are not a TabroButton, such as the sheets' close areas. It doesn't wait,
// so the widget must exist already.
void pressArea(QWidget* root, const QString& key) {
    QWidget* w = root->findChild<QWidget*>(key);
    QVERIFY2(w, qPrintable(key));
    QTest::mouseClick(w, Qt::LeftButton);
}
QString textOf(QWidget* root, const QString& key) {
    auto* l = root->findChild<QLabel*>(key);
    return l && l->isVisibleTo(root) ? l->text() : QStringLiteral("<none>");
}
// Hidden labels are included, unlike in textOf: finding a text here proves that a label holds it,
// not that the user sees it.
QStringList textsOf(QWidget* root) {
    QStringList all;
    for (QLabel* l : root->findChildren<QLabel*>())
        all.append(l->text());
    return all;
}

// The arguments of one save. A null password or code means none was sent, which the tests keep
// apart from an empty string.
struct PinCall {
    QString pin;
    std::optional<QString> password;
    std::optional<QString> code;
};

// The server's refusal as the app's POST would raise it.
struct Refused : std::runtime_error {
    // Kept apart from what(), which is the fixed word "refused"; messageOf hands this text to the
    // sheet.
    QString message;
    explicit Refused(QString m) : std::runtime_error("refused"), message(std::move(m)) {}
};

// Takes the address and body by value because the coroutine outlives the call: references to the
// caller's temporaries would dangle after the first suspension. The manager is only pointed to and
// must live until the reply ends. A status of 400 or more becomes Refused; a body that is not a
// JSON object reads as an empty one.
QCoro::Task<QJsonValue> postJson(QNetworkAccessManager* net, QUrl url, QJsonObject body) {
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/json"));
    QNetworkReply* reply = net->post(request, QJsonDocument(body).toJson(QJsonDocument::Compact));
    co_await replyFinished(reply);
    // Deletion waits for the event loop, and nothing below suspends, so the reply can still be
    // read. Asking for it before the throw frees the reply on both ways out.
    reply->deleteLater();
    const QJsonValue answer = QJsonDocument::fromJson(reply->readAll()).object();
    if (reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() >= 400)
        throw Refused(answer.toObject().value("error").toObject().value("message").toString());
    co_return answer;
}

// Rethrows to learn the type, since an exception_ptr can't be inspected directly. It must not be
// null. Anything but Refused gives "?", so an unexpected exception can't pass for the server's
// message.
QString messageOf(std::exception_ptr e) {
    try {
        std::rethrow_exception(e);
    } catch (const Refused& r) {
        return r.message;
    } catch (...) {
        return QStringLiteral("?");
    }
}

} // namespace

// Drives the sheet through a save function that answers from memory, without a network. The
// sheet's task gives true once a save returns no problem and false when the user closes it.
class TillPinSheetTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs before every test function and data row. The language is shared by the whole process
    // and the expected texts are Russian.
    void init() { tabroSetStringsLanguage(QStringLiteral("ru")); }

    // "typed" is what the keys send and "kept" what the input lets through: the seventh digit and
    // the letters are dropped while typing, so only a PIN that is too short can reach the form
    // check and fail it.
    void formCheck_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<bool>("passes");
        QTest::newRow("three digits") << "123"
                                      << "123" << false;
        QTest::newRow("seven digits cannot be typed") << "1234567"
                                                      << "123456" << true;
        QTest::newRow("four digits") << "1234"
                                     << "1234" << true;
        QTest::newRow("letters refused") << "12ab34"
                                         << "1234" << true;
    }
    void formCheck() {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(bool, passes);
        Window window;
        QList<PinCall> calls;
        // The captures live in the lambda object and not in the coroutine's frame, so both it and
        // calls must outlive the sheet's task. Returning nullopt means the PIN was saved.
        TabroPinSave save =
            [&](QString pin, std::optional<QString> password,
                std::optional<QString> code) -> QCoro::Task<std::optional<TabroPinSaveProblem>> {
            calls.append({pin, password, code});
            co_return std::nullopt;
        };
        // Holding the task lets the test ask whether the sheet has finished without awaiting it.
        // The last argument is whether a password is asked for: false here, so no pinPassword
        // input may exist.
        TabroSharedTask<bool> result(
            showTabroTillPinSheet(&window, save, TabroStrings::of().setPin(), false));
        // Looked up without waiting: the sheet must have built its inputs by the time the call
        // above returns.
        auto* pin = window.findChild<QLineEdit*>("newPin");
        QVERIFY(pin);
        QCOMPARE(pin->echoMode(), QLineEdit::Password);
        QVERIFY(!window.findChild<QLineEdit*>("pinPassword"));
        QTest::keyClicks(pin, typed);
        QCOMPARE(pin->text(), kept);
        QTest::keyClick(pin, Qt::Key_Return); // without a password input, Enter saves
        // A PIN that is too short must leave the sheet open with its error and never reach save.
        // Closing it then ends the task with false.
        if (!passes) {
            QCOMPARE(textOf(&window, "newPinError"), QStringLiteral("PIN: от 4 до 6 цифр"));
            QVERIFY(calls.isEmpty());
            QVERIFY(!result.isDone());
            pressArea(&window, "closePinSheet");
            QTRY_VERIFY(result.isDone());
            QVERIFY(!result.result());
            return;
        }
        QTRY_VERIFY(result.isDone());
        QVERIFY(result.result());
        QCOMPARE(calls.size(), 1);
        QCOMPARE(calls[0].pin, kept);
        // Inputs that weren't offered must arrive as null, not as empty strings.
        QVERIFY(!calls[0].password && !calls[0].code);
    }

    // A save that needs a code: the first answer asks for it, the second accepts. In between the
    // sheet must keep what was typed, so that the user adds only the code.
    void problemsAndTheCodeInput() {
        Window window;
        QList<PinCall> calls;
        // One answer for each expected save, in order. The second member names the input the
        // message belongs to; "code" also brings up the code input.
        QList<std::optional<TabroPinSaveProblem>> answers{
            TabroPinSaveProblem{QStringLiteral("Нужен код из приложения"), QStringLiteral("code")},
            std::nullopt};
        TabroPinSave save =
            [&](QString pin, std::optional<QString> password,
                std::optional<QString> code) -> QCoro::Task<std::optional<TabroPinSaveProblem>> {
            calls.append({pin, password, code});
            // The list holds two answers and takeFirst needs a non-empty list, so a third save
            // would break the test here.
            co_return answers.takeFirst();
        };
        TabroSharedTask<bool> result(
            showTabroTillPinSheet(&window, save, TabroStrings::of().changePin(), true));
        auto* pin = window.findChild<QLineEdit*>("newPin");
        auto* password = window.findChild<QLineEdit*>("pinPassword");
        QVERIFY(pin && password);
        // The code input exists from the start and is merely hidden, so the check is for
        // visibility and not for a null pointer.
        QVERIFY(!window.findChild<QLineEdit*>("pinCode")->isVisibleTo(&window));
        QTest::keyClicks(pin, "4826");
        // An empty password: saving does nothing and says nothing.
        press(&window, "savePin");
        QVERIFY(calls.isEmpty());
        QCOMPARE(textOf(&window, "newPinError"), QStringLiteral("<none>"));

        QTest::keyClicks(password, "secret");
        QTest::keyClick(password, Qt::Key_Return);
        QTRY_COMPARE(calls.size(), 1);
        QVERIFY(!calls[0].code); // no code input yet
        auto* code = window.findChild<QLineEdit*>("pinCode");
        QTRY_VERIFY(code->isVisibleTo(&window));
        QCOMPARE(textOf(&window, "pinCodeError"), QStringLiteral("Нужен код из приложения"));
        QCOMPARE(pin->text(), QStringLiteral("4826"));
        QCOMPARE(password->text(), QStringLiteral("secret"));

        // The spaces are deliberate: the save below must receive "123456" without them.
        QTest::keyClicks(code, "  123456 ");
        QTest::keyClick(code, Qt::Key_Return);
        QTRY_VERIFY(result.isDone());
        QVERIFY(result.result());
        QCOMPARE(calls.size(), 2);
        QCOMPARE(calls[1].password, std::optional<QString>(QStringLiteral("secret")));
        QCOMPARE(calls[1].code, std::optional<QString>(QStringLiteral("123456")));
    }

    // Walks through the three places a problem can appear: under the PIN input, under the code
    // input, and, when no field is named, in a general message. None of them closes the sheet.
    void formProblemAndClosing() {
        Window window;
        int calls = 0;
        // Starts as something other than null, so the later comparison with nullopt can hold only
        // if a save has written to it.
        std::optional<QString> lastCode = QStringLiteral("unset");
        TabroPinSave save =
            [&](QString, std::optional<QString>,
                std::optional<QString> code) -> QCoro::Task<std::optional<TabroPinSaveProblem>> {
            ++calls;
            lastCode = code;
            if (calls == 1)
                co_return TabroPinSaveProblem{QStringLiteral("Такой PIN уже у другого кассира"),
                                              QStringLiteral("pin")};
            if (calls == 2)
                co_return TabroPinSaveProblem{QStringLiteral("Нужен код"), QStringLiteral("code")};
            // The third save and any later one fail without naming a field.
            co_return TabroPinSaveProblem{QStringLiteral("Сервер недоступен"), std::nullopt};
        };
        TabroSharedTask<bool> result(
            showTabroTillPinSheet(&window, save, TabroStrings::of().setPin(), false));
        QTest::keyClicks(window.findChild<QLineEdit*>("newPin"), "1111");
        press(&window, "savePin");
        QTRY_COMPARE(textOf(&window, "newPinError"), QStringLiteral("Такой PIN уже у другого кассира"));
        press(&window, "savePin");
        QTRY_VERIFY(window.findChild<QLineEdit*>("pinCode")->isVisibleTo(&window));
        press(&window, "savePin"); // a blank code input sends no code
        QTRY_COMPARE(calls, 3);
        QCOMPARE(lastCode, std::nullopt);
        QTRY_VERIFY(window.findChild<QWidget*>("pinSaveProblem"));
        QVERIFY(textsOf(&window).contains(QStringLiteral("Сервер недоступен")));
        // The PIN error from the first save must not linger beside a later, unrelated problem.
        QCOMPARE(textOf(&window, "newPinError"), QStringLiteral("<none>"));
        QVERIFY(window.findChild<QLineEdit*>("pinCode")->isVisibleTo(&window)); // stays shown
        pressArea(&window, "closePinSheet");
        QTRY_VERIFY(result.isDone());
        QVERIFY(!result.result());
    }
};

// Requests travel through postJson to a fake server, so the tests also see how many were sent and
// what they carried.
class AccountDeletionTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() {
        tabroSetStringsLanguage(QStringLiteral("ru"));
        // The sign in this notation is reversed: UTC-3 is ahead of UTC, so 06:30Z is shown as
        // 09:30.
        qputenv("TZ", "UTC-3"); // three hours east of UTC, without a history
    }

    // A missing or unreadable requestedAt falls back to params.now: 14:05 UTC on 21 December,
    // shown as 17:05 local time.
    void requestFromTheRow_data() {
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<QString>("shown");
        QTest::newRow("UTC time shown locally")
            << QJsonObject{{"requestedAt", "2026-03-05T06:30:00Z"}}
            << "Просьба отправлена 5 марта 09:30. Руководитель сети закроет вход и удалит данные.";
        QTest::newRow("no time: now")
            << QJsonObject{{"ok", true}}
            << "Просьба отправлена 21 декабря 17:05. Руководитель сети закроет вход и удалит данные.";
        QTest::newRow("not a date: now")
            << QJsonObject{{"requestedAt", "скоро"}}
            << "Просьба отправлена 21 декабря 17:05. Руководитель сети закроет вход и удалит данные.";
    }
    void requestFromTheRow() {
        QFETCH(QJsonObject, answer);
        QFETCH(QString, shown);
        FakeServer server;
        QVERIFY(server.listen());
        server.on("POST", "/api/v1/me/account-deletion-request", FakeResponse::json(answer));
        QNetworkAccessManager net;
        Window window;
        int menusClosed = 0;
        TabroAccountDeletionParams params;
        // A plain lambda, not a coroutine: it uses its references only until it returns, and
        // postJson keeps its own copies of the address and body.
        params.post = [&](const QString& path, const QJsonObject& body) {
            return postJson(&net, QUrl(server.url("/api/v1") + path), body);
        };
        params.messageOf = messageOf;
        // A fixed clock given in UTC, so the fallback rows also check the conversion to local
        // time.
        params.now = [] { return QDateTime(QDate(2026, 12, 21), QTime(14, 5), Qt::UTC); };
        auto* menu = new QWidget(&window);
        // The row is a child of the menu, and its callback deletes that menu. The sheet therefore
        // has to open on the window and must not depend on the row staying alive.
        auto* row = new TabroAccountDeletionRow(
            params,
            [&] {
                ++menusClosed;
                menu->deleteLater(); // the menu goes with the row in it
            },
            menu);
        menu->show();
        QCOMPARE(row->objectName(), QStringLiteral("deleteAccount"));
        QCOMPARE(row->accessibleName(), QStringLiteral("Удалить аккаунт"));
        QTest::mouseClick(row, Qt::LeftButton);
        // Checked without waiting: the callback must run within the click itself.
        QCOMPARE(menusClosed, 1);
        QTRY_VERIFY(window.findChild<QWidget*>("deleteAccountSheet"));
        QWidget* sheet = window.findChild<QWidget*>("deleteAccountSheet");
        QCOMPARE(textOf(sheet, "deleteAccountText"), TabroStrings::of().deleteAccountText());
        QVERIFY(textsOf(sheet).contains(TabroStrings::of().deleteAccountTitle()));
        QCOMPARE(buttonOf(sheet, "confirmDeleteAccount")->params().kind, TabroButtonKind::danger);
        press(sheet, "confirmDeleteAccount");
        QTRY_VERIFY(sheet->findChild<QWidget*>("deleteAccountSent"));
        QVERIFY(textsOf(sheet).contains(shown));
        QVERIFY(textsOf(sheet).contains(QStringLiteral("Просьба отправлена руководителю сети")));
        QCOMPARE(server.count("POST", "/api/v1/me/account-deletion-request"), 1);
        QCOMPARE(server.requests().first().json(), QJsonValue(QJsonObject{}));
        // Turns null when the sheet is deleted; the raw pointer would dangle and couldn't be
        // tested.
        QPointer<QWidget> gone = sheet;
        press(sheet, "deleteAccountDone");
        QTRY_VERIFY(!gone);
    }

    void failureKeepsTheRequestView() {
        FakeServer server;
        QVERIFY(server.listen());
        // The queued refusal answers the first request, and the standing answer set next takes the
        // second, so a retry succeeds.
        server.queue("POST", "/api/v1/me/account-deletion-request",
                     FakeResponse::error(503, "UNAVAILABLE", "Сервер занят"));
        server.on("POST", "/api/v1/me/account-deletion-request", FakeResponse::json(QJsonObject{}));
        QNetworkAccessManager net;
        Window window;
        TabroAccountDeletionParams params;
        params.post = [&](const QString& path, const QJsonObject& body) {
            return postJson(&net, QUrl(server.url("/api/v1") + path), body);
        };
        params.messageOf = messageOf;
        TabroSharedTask<void> closed(showAccountDeletion(&window, params));
        QWidget* sheet = window.findChild<QWidget*>("deleteAccountSheet");
        QVERIFY(sheet);
        press(sheet, "confirmDeleteAccount");
        QTRY_VERIFY(sheet->findChild<QWidget*>("deleteAccountError"));
        // The text comes from the error body through Refused and messageOf, which shows that the
        // sheet uses the server's own words.
        QVERIFY(textsOf(sheet).contains(QStringLiteral("Сервер занят")));
        QVERIFY(!sheet->findChild<QWidget*>("deleteAccountSent"));
        press(sheet, "confirmDeleteAccount"); // enabled again
        QTRY_VERIFY(sheet->findChild<QWidget*>("deleteAccountSent"));
        QVERIFY(!sheet->findChild<QWidget*>("deleteAccountError"));
        // Success alone doesn't end the task; it ends when the user closes the sheet.
        QVERIFY(!closed.isDone());
        pressArea(sheet, "closeDeleteAccount");
        QTRY_VERIFY(closed.isDone());
    }

    // Closes the sheet while its request is under way. The answer then arrives for a deleted
    // widget, and the code resuming after it must not touch that widget.
    void closedWhileSending() {
        FakeServer server;
        QVERIFY(server.listen());
        FakeHold answer;
        server.on("POST", "/api/v1/me/account-deletion-request",
                  FakeResponse::json(QJsonObject{}).held(answer));
        QNetworkAccessManager net;
        Window window;
        TabroAccountDeletionParams params;
        params.post = [&](const QString& path, const QJsonObject& body) {
            return postJson(&net, QUrl(server.url("/api/v1") + path), body);
        };
        params.messageOf = messageOf;
        TabroSharedTask<void> closed(showAccountDeletion(&window, params));
        QWidget* sheet = window.findChild<QWidget*>("deleteAccountSheet");
        press(sheet, "confirmDeleteAccount");
        QVERIFY(!buttonOf(sheet, "confirmDeleteAccount")->face()->isEnabled()); // busy
        pressArea(sheet, "closeDeleteAccount");
        QTRY_VERIFY(closed.isDone());
        // The request goes out on its own time, so the count is only meaningful once the server
        // has it.
        QVERIFY(answer.waitForRequest());
        QCOMPARE(server.count("POST", "/api/v1/me/account-deletion-request"), 1);
        // Set up before the release, so the finished signal can't be missed.
        QSignalSpy answered(&net, &QNetworkAccessManager::finished);
        answer.release(); // to a sheet that is gone
        // Keeps the manager and server alive until the late answer has come in. There is no result
        // to compare: the test is that the program survives it.
        QTRY_COMPARE_WITH_TIMEOUT(answered.count(), 1, 30000);
    }
};

class AboutCardTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { tabroSetStringsLanguage(QStringLiteral("ru")); }

    // The version row needs both an updater in scope and a non-empty version. The build number is
    // added only when it isn't 0.
    void rows_data() {
        QTest::addColumn<bool>("scoped");
        QTest::addColumn<QString>("version");
        QTest::addColumn<qint64>("build");
        QTest::addColumn<QString>("shownVersion"); // empty: no version row
        QTest::newRow("this app") << true << "1.0.1" << qint64(18) << "1.0.1, сборка 18";
        QTest::newRow("build 0") << true << "1.0.1" << qint64(0) << "1.0.1";
        QTest::newRow("empty version") << true << "" << qint64(18) << "";
        QTest::newRow("no updater") << false << "1.0.1" << qint64(18) << "";
    }
    void rows() {
        QFETCH(bool, scoped);
        QFETCH(QString, version);
        QFETCH(qint64, build);
        QFETCH(QString, shownVersion);
        // Declared before root so that it outlives the scope, which holds a pointer to it.
        TabroUpdate updater({version, build, TabroInstallSource::unknown, {}},
                            []() -> QCoro::Task<QJsonValue> { co_return QJsonValue(); });
        const TabroStrings& s = TabroStrings::of();
        // Three kinds of value: one with outer spaces to be trimmed, one blank and one missing.
        // Only the first may give a row. The count of 2 selects the plural label, "Роли".
        auto* card = new TabroAboutCard({{s.aboutRole(2), QStringLiteral("  Управляющая, Кассир  ")},
                                         {QStringLiteral("Филиал"), QStringLiteral("   ")},
                                         {QStringLiteral("Телефон"), std::nullopt}});
        std::unique_ptr<QWidget> root;
        if (scoped)
            root = std::make_unique<TabroUpdateScope>(&updater, card);
        else {
            root = std::make_unique<QWidget>();
            // The same card under a plain parent has no updater to find, so it must leave out the
            // version.
            card->setParent(root.get());
        }
        root->resize(500, 400);
        root->show();
        std::vector<std::pair<QString, QString>> expected{
            {QStringLiteral("Роли"), QStringLiteral("Управляющая, Кассир")}};
        if (!shownVersion.isEmpty())
            expected.emplace_back(QStringLiteral("Версия"), shownVersion);
        QCOMPARE(card->shownRows(), expected);
        QCOMPARE(textOf(card, "about-Роли"), QStringLiteral("Управляющая, Кассир"));
        QCOMPARE(textOf(card, "about-Версия"),
                 shownVersion.isEmpty() ? QStringLiteral("<none>") : shownVersion);
        QCOMPARE(textOf(card, "about-Филиал"), QStringLiteral("<none>"));
    }

    // Pins the width at which label and value share a line: 340 is enough, 339 is not. The limit
    // grows with besideAt's second argument: 340 × 1.5 = 510, so 509 is too narrow.
    void labelBesideOrAbove() {
        TabroAboutCard card({{QStringLiteral("Роль"), QStringLiteral("Кассир")}});
        card.resize(340, 100);
        card.show();
        QVERIFY(card.beside());
        card.resize(339, 100);
        QVERIFY(!card.beside());
        QVERIFY(!TabroAboutCard::besideAt(509, 1.5));
        QVERIFY(TabroAboutCard::besideAt(510, 1.5));
        QLabel* value = card.findChild<QLabel*>("about-Роль");
        QTRY_VERIFY(value->isVisible());
        QVERIFY(value->y() > 20); // under its label
    }
};

// The classes above use Q_OBJECT inside a .cpp, so the .moc include below has to stay: it supplies
// their meta-object code.
TABRO_TEST(TillPinSheetTest)
TABRO_TEST(AccountDeletionTest)
TABRO_TEST(AboutCardTest)
#include "account_sheets_test.moc"
