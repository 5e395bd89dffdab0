// The finance form dialog driven as a user would, against the fake server: messages at the
// field and below, edits clearing them, refusals that let the form send again, a send that
// cannot be cancelled, an already recorded operation and a caller gone mid-send.
#include "api/core_api.h"
#include "await_task.h"
#include "async/shared_task.h"
#include "fake_server.h"
#include "kit_test_theme.h"
#include "test_main.h"
#include "ui/common/message_area.h"
#include "ui/common/form_dialog.h"
#include "widgets/controls.h"

#include <QJsonArray>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

namespace {
// Opens the form dialog in a real window with a CoreApi client pointed at a fake server, then
// types, clicks and waits. OpenForm does the whole setup in its constructor; a test sets the next
// answer with server.on, sends, and watches the messages or the shared task. That task gives true
// when a write went through, false when the form closed without one, and throws TabroFlowEnded
// when the calling page is gone. The amount, the errors and the refresh count are shared between
// the form's callbacks and the test, so both sides see the same values.
const QString b = QStringLiteral("/api/v1");

// A refusal that names two fields. "amount.value" belongs to the form's "amount" field and its
// message is shown there; "comment" has no field in this form, so its message goes below.
QJsonObject validation() {
    const auto entry = [](const char* field, const char* message) {
        return QJsonObject{{"field", field}, {"reasons", QJsonArray{QJsonObject{{"message", message}}}}};
    };
    return {
        {"error", QJsonObject{{"code", "VALIDATION_FAILED"},
                              {"message", "Проверьте поля"},
                              {"details",
                               QJsonObject{{"fields", QJsonArray{entry("amount.value", "Слишком много"),
                                                                 entry("comment", "Нужен комментарий")}}}}}}};
}

// Sends a fixed amount whatever was typed, so tests using it can check how many writes were sent
// but not what they held.
QCoro::Task<void> sendOperation(CoreApi* api) {
    const QJsonObject body{{"amount", "100.00"}};
    auto sendCall = api->postOnce(QStringLiteral("/ops"), body, QStringLiteral("op"));
    co_await std::move(sendCall);
}

// The amount is taken by value: the copy lives in the coroutine, so an edit in the field during
// the send cannot change what goes out.
QCoro::Task<void> sendKept(CoreApi* api, QString amount) {
    auto sendCall = api->postKept(QStringLiteral("/ops"), QJsonObject{{"amount", amount}}, QStringLiteral("op"));
    co_await std::move(sendCall);
}

// A window with a caller page, a client of the fake server and an open form with one amount
// field, whose result is kept.
struct OpenForm {
    FakeServer server;
    CoreApi* api;
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    // Created as a child of the window, which must therefore be declared earlier. The QPointer
    // turns null when a test deletes the page or the window.
    QPointer<QWidget> page = new QWidget(window.get());
    std::shared_ptr<FormErrors> errors = std::make_shared<FormErrors>();
    // Shared because the form's callbacks hold their own copies, which stay valid however long the
    // dialog keeps them. The text outlives one dialog too, and a reopened form is given the same
    // one.
    std::shared_ptr<QString> amount = std::make_shared<QString>();
    int refreshed = 0;
    // Keeps the outcome of the dialog so that a test can poll isDone() and read the result after
    // the dialog itself has disappeared.
    TabroSharedTask<bool> result;
    // Empty unless a test passes a question; the form then sends without asking.
    std::function<QCoro::Task<bool>(QWidget*)> confirm;
    // The form's write kept on the subject "op" (CoreApi::postKept).
    bool kept = false;

    // The order matters: the server listens before its address is given to the client, and the
    // window is exposed before the dialog opens in it, so sizes and clicks refer to a window
    // already on screen.
    explicit OpenForm(std::function<QCoro::Task<bool>(QWidget*)> ask = {}, QSize size = {900, 700},
                      bool keptWrite = false)
        : confirm(std::move(ask)), kept(keptWrite) {
        server.listen();
        api = new CoreApi(server.url(b));
        auto* layout = new QVBoxLayout(window.get());
        layout->addWidget(page);
        window->resize(size);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        result = TabroSharedTask<bool>(formDialog(page, params()));
    }
    // Waits up to five seconds for running requests, then removes the window with its dialog, and
    // the client last, because the submit callbacks hold a plain pointer to it.
    ~OpenForm() {
        (void)tabroWaitFor([this] { return api->client()->inFlight() == 0; }, 5000);
        window.reset();
        delete api;
    }

    // Called for each opening. The callbacks are new every time but refer to the same amount,
    // errors and client, and the choice between the plain and the kept write follows the flag
    // given to the constructor.
    FormDialogParams params() {
        return FormDialogParams{
            .actionLabel = QStringLiteral("Провести"),
            .actionKey = QStringLiteral("sendOp"),
            .title = QStringLiteral("Изъятие"),
            .body = [errors = errors, amount = amount](QWidget*, const FormEdit& edit) -> QList<QWidget*> {
                auto* field = new QLineEdit;
                field->setObjectName(QStringLiteral("amountField"));
                // textEdited fires for typing and not for text set by code. The new amount is
                // stored inside edit(), so the form learns of the change and can clear its
                // messages and check validity again.
                QObject::connect(field, &QLineEdit::textEdited, field,
                                 [edit, amount](const QString& text) { edit([&] { *amount = text; }); });
                // The error line listens under the name "amount", which is how the refusal for
                // "amount.value" finds its place.
                return {field, new FormFieldError(errors, QStringLiteral("amount"))};
            },
            .valid = [amount = amount] { return !amount->isEmpty(); },
            .confirm = confirm,
            .errors = errors,
            .refresh = [this]() -> QCoro::Task<void> {
                ++refreshed;
                co_return;
            },
            .submit = kept ? std::function<QCoro::Task<void>()>([api = api, amount = amount] { return sendKept(api, *amount); })
                           : std::function<QCoro::Task<void>()>([api = api] { return sendOperation(api); }),
            .kept = kept ? std::optional(FormKept{.api = api, .subject = QStringLiteral("op")}) : std::nullopt};
    }
    // Replaces the earlier result, so read that one first. Wait until the old dialog is gone as
    // well, since the lookups below go by object name and could find the old widgets.
    void reopen() { result = TabroSharedTask<bool>(formDialog(page, params())); }
    QWidget* notice() const { return window->findChild<QWidget*>(QStringLiteral("keptUnanswered")); }
    // False both when the notice does not exist and when it exists but is hidden.
    bool noticeShown() const { return notice() && notice()->isVisibleTo(window.get()); }
    // One key for each POST in order of arrival, repeats made by the client included, so equal
    // keys show that the same write was sent again.
    QList<QByteArray> keys() const {
        QList<QByteArray> out;
        for (const FakeRequest& r : server.requests())
            if (r.method == "POST")
                out << r.header("Idempotency-Key");
        return out;
    }

    QWidget* dialog() const { return window->findChild<QWidget*>(QStringLiteral("formDialog")); }
    QLineEdit* field() const { return window->findChild<QLineEdit*>(QStringLiteral("amountField")); }
    // Returns the clickable part inside the button. There is no check for null, so the dialog must
    // be open when this is called.
    QAbstractButton* action() const {
        return window->findChild<TabroButton*>(QStringLiteral("sendOp"))->face();
    }
    QAbstractButton* cancel() const {
        return window->findChild<TabroButton*>(QStringLiteral("formCancel"))->face();
    }
    QWidget* fieldError() const { return window->findChild<QWidget*>(QStringLiteral("fieldError.amount")); }
    QLabel* formError() const { return window->findChild<QLabel*>(QStringLiteral("formError")); }
    QString fieldErrorText() const { return fieldError()->findChild<QLabel*>()->text(); }
    // Counts what reached the server, not how often the form was sent: a dropped connection that
    // the client tries again adds more than one.
    int posts() const {
        int n = 0;
        for (const FakeRequest& r : server.requests())
            n += r.method == "POST";
        return n;
    }
    // The text is typed after whatever the field already holds. The button has to be enabled by
    // then, otherwise the helper returns without sending.
    void typeAndSend(const QString& text) {
        QTest::keyClicks(field(), text);
        QVERIFY(action()->isEnabled());
        action()->click();
    }
};
} // namespace

class FormDialogTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { kitTestTheme(); }

    void validationAtTheFieldAndBelow() {
        OpenForm f;
        QVERIFY(f.dialog());
        // The amount is still empty, so valid() is false and there is nothing to send yet.
        QVERIFY(!f.action()->isEnabled());
        QVERIFY(f.fieldError()->isHidden());
        QVERIFY(f.formError()->isHidden());
        f.server.on("POST", b + "/ops", FakeResponse::json(validation(), 400));
        f.typeAndSend(QStringLiteral("100"));
        QTRY_VERIFY(!f.fieldError()->isHidden());
        QCOMPARE(f.fieldErrorText(), QStringLiteral("Слишком много"));
        // The amount's message shows once, at the field; the comment has no field.
        QCOMPARE(f.formError()->text(), QStringLiteral("Нужен комментарий"));
        QVERIFY(!f.formError()->isHidden());
        QVERIFY(f.action()->isEnabled());
        // Any edit clears every message.
        QTest::keyClick(f.field(), Qt::Key_0);
        QVERIFY(f.fieldError()->isHidden());
        QVERIFY(f.formError()->isHidden());
        // The key adds a zero to the "100" typed before, which shows that the edit that cleared
        // the messages was stored too.
        QCOMPARE(*f.amount, QStringLiteral("1000"));
        // A refusal leaves the dialog open: its task may finish only by a successful send or by
        // leaving the form.
        QVERIFY(!f.result.isDone());
    }

    // The form is 420 wide where the window has room for it, and fits a narrower window whole.
    void fitsItsWindow_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("field");
        QTest::newRow("900") << 900 << 420;
        // The field should get 420 - 32 - 48 = 340 here, while the wider window leaves it the full
        // 420.
        QTest::newRow("420") << 420 << 420 - 2 * 16 - 48;
    }
    void fitsItsWindow() {
        QFETCH(int, width);
        QFETCH(int, field);
        OpenForm f({}, QSize(width, 700));
        QVERIFY(f.dialog());
        // The layout settles through the event loop, so the width is polled and not read once.
        QTRY_COMPARE(f.field()->width(), field);
        // The dialog's own position is relative to its parent; it is mapped to the window before
        // asking whether it lies inside.
        const QRect shown(f.dialog()->mapTo(f.window.get(), QPoint(0, 0)), f.dialog()->size());
        QVERIFY2(f.window->rect().contains(shown), qPrintable(u"%1,%2 %3x%4"_qs.arg(shown.x()).arg(shown.y()).arg(shown.width()).arg(shown.height())));
        QVERIFY(f.action()->isVisible() && f.cancel()->isVisible());
        QVERIFY(f.window->rect().contains(QRect(f.action()->mapTo(f.window.get(), QPoint(0, 0)), f.action()->size())));
        f.cancel()->click();
        QTRY_VERIFY(f.result.isDone());
    }

    void refusalsShowTheGeneralMessageAndTheFormSendsAgain() {
        OpenForm f;
        f.server.on("POST", b + "/ops", FakeResponse::error(409, "CONFLICT", "Запись изменилась"));
        f.typeAndSend(QStringLiteral("100"));
        QTRY_VERIFY(!f.formError()->isHidden());
        // Kept to prove that the lost connection below gets a message of its own and not the text
        // of the conflict.
        const QString conflict = f.formError()->text();
        QVERIFY(!conflict.isEmpty());
        QVERIFY(f.fieldError()->isHidden());
        QVERIFY(f.action()->isEnabled());

        f.server.on("POST", b + "/ops", FakeResponse::dropped());
        f.action()->click();
        QTRY_VERIFY(!f.formError()->isHidden());
        QVERIFY(f.formError()->text() != conflict);
        QVERIFY(f.action()->isEnabled());
        // The client tries a dropped connection again by itself; the form sent once.
        const int sentSoFar = f.posts();

        f.server.on("POST", b + "/ops", FakeResponse::json(QJsonObject{{"id", "op1"}}, 201));
        f.action()->click();
        QTRY_VERIFY(f.result.isDone());
        QCOMPARE(f.result.result(), true);
        QCOMPARE(f.posts(), sentSoFar + 1);
    }

    void cancelAndEscapeDoNothingWhileSending() {
        OpenForm f;
        FakeResponse slow = FakeResponse::json(QJsonObject{{"id", "op1"}}, 201);
        // The answer is held back for 700 ms so that the checks below run while the write is still
        // on its way.
        slow.headDelayMs = 700;
        f.server.on("POST", b + "/ops", slow);
        f.typeAndSend(QStringLiteral("5"));
        // Once the server has the request, the form is certain to be in its sending state.
        QTRY_COMPARE(f.posts(), 1);
        QVERIFY(!f.cancel()->isEnabled());
        QVERIFY(!f.action()->isEnabled());
        f.cancel()->click();
        QTest::keyClick(f.field(), Qt::Key_Escape);
        TabroRoute* route = TabroRoute::of(f.dialog());
        // The third way out is a click near the corner of the route that carries the dialog; it
        // must stay open as well.
        QTest::mouseClick(route, Qt::LeftButton, {}, QPoint(3, 3));
        QVERIFY(!route->isClosed());
        QTRY_VERIFY(f.result.isDone());
        // The write still ends with true, so none of the three attempts to leave has changed its
        // outcome.
        QCOMPARE(f.result.result(), true);
    }

    void cancelAndEscapeCloseWithFalse() {
        OpenForm f;
        f.cancel()->click();
        QTRY_VERIFY(f.result.isDone());
        QCOMPARE(f.result.result(), false);
        // A second form is needed because the first has already ended with its cancel button.
        OpenForm g;
        QTest::keyClick(g.field(), Qt::Key_Escape);
        QTRY_VERIFY(g.result.isDone());
        QCOMPARE(g.result.result(), false);
        QCOMPARE(g.posts(), 0);
    }

    // The form is sent only when its question answers yes.
    void aConfirmationComesFirst() {
        // The answer and the counter are shared with the question's coroutine, so the test can
        // change the reply between two presses on the same form.
        auto answer = std::make_shared<bool>(false);
        auto asked = std::make_shared<int>(0);
        OpenForm f([answer, asked](QWidget* dialog) -> QCoro::Task<bool> {
            ++*asked;
            co_return dialog != nullptr&&* answer;
        });
        f.server.on("POST", b + "/ops", FakeResponse::json(QJsonObject{{"id", "op1"}}, 201));
        f.typeAndSend(QStringLiteral("100"));
        QTRY_COMPARE(*asked, 1);
        QVERIFY(f.action()->isEnabled());
        // After the first "no" the question was asked once and nothing was sent; the form stays
        // open. After the "yes" the totals are two questions and one write.
        QCOMPARE(f.posts(), 0);
        *answer = true;
        f.action()->click();
        QTRY_VERIFY(f.result.isDone());
        QCOMPARE(f.result.result(), true);
        QCOMPARE(*asked, 2);
        QCOMPARE(f.posts(), 1);
    }

    void anAlreadyRecordedOperationClosesAndTheCallerReloads() {
        OpenForm f;
        // The same 409 status as an ordinary conflict, but this code means that the operation is
        // already recorded. The form closes with false instead of showing an error, the caller
        // reloads once, and the message appears in the caller's own area.
        f.server.on("POST", b + "/ops", FakeResponse::error(409, "IDEMPOTENCY_KEY_REUSED"));
        f.typeAndSend(QStringLiteral("100"));
        QTRY_VERIFY(f.result.isDone());
        QCOMPARE(f.result.result(), false);
        QCOMPARE(f.refreshed, 1);
        MessageArea* area = MessageArea::of(f.page);
        QTRY_VERIFY(area->shown().has_value());
        QCOMPARE(area->shown()->key, QStringLiteral("operationRecorded"));
        QCOMPARE(area->shown()->actionKey, QStringLiteral("newOperation"));
        QTRY_VERIFY(!f.dialog());
    }

    // A kept write without an answer: the form says so and offers it; left, the caller reads its
    // data again; opened again, the form offers the unanswered write, which goes as it was sent
    // under its key and ends the form as its own send would; the check button reads the caller's
    // data; while a send runs the notice's buttons do nothing.
    void anUnansweredWriteIsOfferedWhenTheFormOpensAgain() {
        // The last argument switches to the kept write. The form and the write name the same
        // subject "op", which is how a later form finds the unanswered one.
        OpenForm f({}, {900, 700}, true);
        f.server.on("POST", b + "/ops", FakeResponse::dropped());
        QVERIFY(!f.noticeShown());
        f.typeAndSend(QStringLiteral("100"));
        QTRY_VERIFY(f.noticeShown());
        QVERIFY(f.formError()->isVisibleTo(f.window.get()));
        // While the form stays open the caller's data is not read again; leaving it with Escape
        // raises the count to one.
        QCOMPARE(f.refreshed, 0);
        QTest::keyClick(f.field(), Qt::Key_Escape);
        QTRY_VERIFY(f.result.isDone());
        QCOMPARE(f.result.result(), false);
        QCOMPARE(f.refreshed, 1);
        QTRY_VERIFY(!f.dialog());

        f.reopen();
        QTRY_VERIFY(f.noticeShown());
        f.window->findChild<TabroButton*>(QStringLiteral("keptCheck"))->face()->click();
        QTRY_COMPARE(f.refreshed, 2);
        // The answer waits until release(), which gives the test a steady moment in the middle of
        // the send to look at the buttons.
        FakeHold gate;
        f.server.on("POST", b + "/ops", FakeResponse::json(QJsonObject{{"id", "op1"}}).held(gate));
        // Includes the client's own repeats of the lost write, so the resend is recognised by one
        // more POST.
        const int lost = f.posts();
        f.window->findChild<TabroButton*>(QStringLiteral("keptResend"))->face()->click();
        QTRY_COMPARE(f.posts(), lost + 1);
        // The action itself is looked at instead of clicking: while the send runs, both buttons of
        // the notice have none.
        QVERIFY(!f.window->findChild<TabroButton*>(QStringLiteral("keptResend"))->params().action);
        QVERIFY(!f.window->findChild<TabroButton*>(QStringLiteral("keptCheck"))->params().action);
        gate.release();
        QTRY_VERIFY(f.result.isDone());
        QCOMPARE(f.result.result(), true);
        // Still two, one from leaving the form and one from the check button; a successful resend
        // does not reload through this callback.
        QCOMPARE(f.refreshed, 2);
        const QList<QByteArray> keys = f.keys();
        // In a set, equal keys collapse into one, so a size of one proves that the first send, its
        // repeats and the resend all used the same key.
        QCOMPARE(QSet<QByteArray>(keys.begin(), keys.end()).size(), 1);
        QCOMPARE(f.server.requests().last().json(), QJsonValue(QJsonObject{{"amount", "100"}}));

        // Answered, nothing is offered.
        QTRY_VERIFY(!f.dialog());
        f.reopen();
        // The dialog must be up before its notice is found missing, or the check would pass simply
        // because nothing is open yet.
        QTRY_VERIFY(f.dialog());
        QVERIFY(awaitTask(f.api->keys()->unanswered(QStringLiteral("op"))).isEmpty());
        QVERIFY(!f.noticeShown());
    }

    void theCallerGoneMidSend() {
        OpenForm f;
        // This answer would normally reload the caller and leave a message, so a refresh count of
        // zero shows that neither is attempted for a page that is gone.
        FakeResponse slow = FakeResponse::error(409, "IDEMPOTENCY_KEY_REUSED");
        slow.headDelayMs = 400;
        f.server.on("POST", b + "/ops", slow);
        f.typeAndSend(QStringLiteral("100"));
        QTRY_COMPARE(f.posts(), 1);
        // Only the page goes here; the window and the client stay, and the delayed answer can
        // still arrive.
        delete f.page.data();
        // The dialog's flow ends with its caller: nothing comes back to a page that is gone.
        QTRY_VERIFY(f.result.isDone());
        // The ended flow is reported as an exception, so it cannot be mistaken for a form closed
        // with false.
        QVERIFY_THROWS_EXCEPTION(TabroFlowEnded, f.result.result());
        QCOMPARE(f.refreshed, 0);

        // The whole window gone with the dialog open and its send in flight.
        OpenForm g;
        g.server.on("POST", b + "/ops", slow);
        g.typeAndSend(QStringLiteral("100"));
        QTRY_COMPARE(g.posts(), 1);
        g.window.reset();
        QTRY_VERIFY(g.result.isDone());
        QVERIFY_THROWS_EXCEPTION(TabroFlowEnded, g.result.result());
        // The request must not be left hanging in the client once the window that started it is
        // gone.
        QTRY_COMPARE(g.api->client()->inFlight(), 0);
    }
};

TABRO_TEST(FormDialogTest)
#include "form_dialog_test.moc"
