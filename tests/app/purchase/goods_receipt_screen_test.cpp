// The goods receipt screen against the fake server: what each status offers to which rights, the
// step road with its reason question, cancelling with and without required reasons, a second
// press during a step, the line texts as a table, the layout switch, when the host is told, and
// closing the screen mid-step or with a dialog open.
#include "goods_receipt_fixture.h"
#include "app_language.h"
#include "kit_test_theme.h"
#include "shown_texts.h"
#include "test_main.h"
#include "ui/stock/document_screen.h"
#include "widgets/components.h"
#include "widgets/controls.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;
using namespace receipt_test;

namespace {

// Every row of whatEachStatusOffers goes through this whole list, and a key missing from the row's
// expected buttons must be hidden. A button that is not listed here is therefore not checked for
// being absent.
const QStringList kButtons{u"checkReceipt"_s, u"readyReceipt"_s, u"postReceipt"_s,
                           u"backReceipt"_s,  u"cancelReceipt"_s, u"receiptDocument"_s};
// Each list is the user's entire set of rights in a row, so a button that appears under one list
// and not under another shows which right it hangs on.
const QStringList kCreateOnly{u"po.create"_s};
const QStringList kPostOnly{u"receipt.post"_s};
const QStringList kNeither{u"stock.view"_s};

// Builds an error reply whose rule sits in error.details, apart from the general code. The tests
// keep the code RULE_VIOLATION and vary the rule, because the rule decides whether the screen asks
// for a reason.
FakeResponse refusal(int status, const QString& code, const QString& message, const Obj& details) {
    return FakeResponse::json(Obj{{"error", Obj{{"code", code}, {"message", message}, {"details", details}}}}, status);
}

// Each step is a POST to this path with its name appended: check, ready, return, post or cancel.
// The button backReceipt sends return, so key and path differ there.
const QString kStepPath = kReceiptPath + u"/"_s;

} // namespace

class GoodsReceiptScreenTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void whatEachStatusOffers_data() {
        // A row gives a status and the user's rights, then the buttons expected to show, the badge
        // text and whether a line can be tapped. Buttons outside the expected list must be hidden.
        QTest::addColumn<QString>("status");
        QTest::addColumn<QStringList>("rights");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("badge");
        QTest::addColumn<bool>("tappable");
        const QStringList none;
        QTest::newRow("draft, create only") << u"DRAFT"_s << kCreateOnly
                                            << QStringList{u"checkReceipt"_s, u"cancelReceipt"_s} << u"Черновик"_s << true;
        QTest::newRow("checking, create only") << u"CHECKING"_s << kCreateOnly
                                               << QStringList{u"backReceipt"_s, u"cancelReceipt"_s} << u"Проверка"_s << true;
        QTest::newRow("ready, create only") << u"READY_TO_POST"_s << kCreateOnly
                                            << QStringList{u"backReceipt"_s, u"cancelReceipt"_s}
                                            << u"Готова к проведению"_s << false;
        // The same status as the create-only row above, and readyReceipt is the one button the
        // posting right adds. Going back and cancelling are offered under either right.
        QTest::newRow("checking, post") << u"CHECKING"_s << kPostOnly
                                        << QStringList{u"readyReceipt"_s, u"backReceipt"_s, u"cancelReceipt"_s}
                                        << u"Проверка"_s << true;
        QTest::newRow("ready, post") << u"READY_TO_POST"_s << kPostOnly
                                     << QStringList{u"postReceipt"_s, u"backReceipt"_s, u"cancelReceipt"_s}
                                     << u"Готова к проведению"_s << false;
        QTest::newRow("posted, post") << u"POSTED"_s << kPostOnly << QStringList{u"receiptDocument"_s} << u"Проведена"_s
                                      << false;
        // The stock document button needs neither the create nor the post right: a user who holds
        // stock.view alone gets it too.
        QTest::newRow("posted, neither") << u"POSTED"_s << kNeither << QStringList{u"receiptDocument"_s}
                                         << u"Проведена"_s << false;
        QTest::newRow("draft, neither") << u"DRAFT"_s << kNeither << none << u"Черновик"_s << true;
        QTest::newRow("cancelled") << u"CANCELLED"_s << kPostOnly << none << u"Отменена"_s << false;
        // A status the screen does not know gets a neutral badge and loses the step buttons, but
        // it can still be cancelled. The lines are closed to tapping and no note is shown.
        QTest::newRow("unknown status") << u"LOST"_s << kPostOnly << QStringList{u"cancelReceipt"_s}
                                        << u"Статус уточняется"_s << false;
    }
    void whatEachStatusOffers() {
        QFETCH(QString, status);
        QFETCH(QStringList, rights);
        QFETCH(QStringList, shown);
        QFETCH(QString, badge);
        QFETCH(bool, tappable);
        // The POSTED rows alone carry a document id and a posting time, which belong to the
        // document button and the posting fact checked for that status.
        const Obj extra = status == u"POSTED" ? Obj{{"stockDocumentId", "sd1"}, {"postedAt", "2025-03-02T10:00:00Z"}} : Obj{};
        ReceiptWindow w(receiptJson(status, Arr{lineJson(1)}, extra), {.rights = rights});
        // Comparing visibility with membership checks both directions at once: a missing button
        // fails, and so does an extra one. The key is the failure message, since the loop would
        // otherwise not tell which button was wrong.
        for (const QString& key : kButtons)
            QVERIFY2(w.shows(key) == shown.contains(key), qPrintable(key));
        QCOMPARE(w.need<StatusBadge>(u"receiptStatus"_s)->label()->text(), badge);
        // A line is open for editing exactly when its row has a tap handler. In the table that is
        // so for DRAFT and CHECKING, whatever the rights, and no longer from READY_TO_POST on.
        QCOMPARE(w.table()->row(0).onTap != nullptr, tappable);
        QCOMPARE(w.shows(u"receiptNote"_s), status != u"CANCELLED" && status != u"LOST");
        if (status == u"POSTED") {
            QCOMPARE(w.text(u"receiptNote"_s),
                     u"Приёмка проведена и не меняется. Вернуть товар можно возвратом поставщику на складе"_s);
            QVERIFY(w.shows(u"factPostedAt"_s));
        }
    }

    void headerFacts() {
        ReceiptWindow w(receiptJson(u"CANCELLED"_s, Arr{lineJson(1)}, Obj{{"supplierName", QJsonValue::Null},
                                                                           {"cancelReason", "Поставщик не приехал"}}));
        // A fact holds two labels, the caption first and the value second. Any other number of
        // labels yields an empty string, so the comparisons with a real value below fail instead
        // of reading past the list.
        const auto value = [&](const QString& key) {
            const QList<QLabel*> labels = w.need<QWidget>(key)->findChildren<QLabel*>();
            return labels.size() == 2 ? labels[1]->text() : QString();
        };
        // No supplier on the receipt: none of the order either here, so empty.
        QCOMPARE(value(u"factSupplier"_s), QString());
        QCOMPARE(value(u"factWarehouse"_s), u"Основной"_s);
        // 04:05 UTC in a zone six hours ahead.
        QCOMPARE(value(u"factAcceptedAt"_s), u"01.03.2025 10:05"_s);
        QCOMPARE(value(u"factCancelReason"_s), u"Поставщик не приехал"_s);
        // These two facts have no widget at all on this receipt, whereas the supplier fact above
        // stays in place with an empty value.
        QVERIFY(!w.find<QWidget>(u"factPostedAt"_s) && !w.find<QWidget>(u"factReadyReason"_s));
    }

    // Readiness refused for want of a reason asks it with the server's words and sends it with
    // the step again; two characters are not enough.
    void readinessAsksTheReasonTheServerWants() {
        ReceiptWindow w(receiptJson(u"CHECKING"_s));
        // The rule in the details, not the 422 by itself, brings up the question. The same status
        // with another rule is shown as a plain message in otherRefusalsAreShownWithoutAQuestion.
        w.f->server.on("POST", kStepPath + u"ready"_s,
                       refusal(422, u"RULE_VIOLATION"_s, u"Приёмка без заказа: укажите причину"_s,
                               Obj{{"rule", "NO_ORDER_REASON_REQUIRED"}}));
        w.press(u"readyReceipt"_s);
        QTRY_VERIFY(w.shows(u"reason"_s));
        QCOMPARE(w.text(u"reasonNote"_s), u"Приёмка без заказа: укажите причину"_s);
        // The step counts as running for as long as its question is open, so the screen stays busy
        // between the refused request and the repeated one.
        QVERIFY(w.screen->busy());
        w.type(u"reason"_s, u"ок"_s);
        QVERIFY(!w.enabled(u"confirmReason"_s));
        // The reply for the same path is replaced before the reason is confirmed. Set any later,
        // the repeated step could meet the refusal again and reopen the question.
        w.f->server.on("POST", kStepPath + u"ready"_s, FakeResponse::json(receiptJson(u"READY_TO_POST"_s)));
        w.type(u"reason"_s, u"Срочно"_s);
        QVERIFY(w.enabled(u"confirmReason"_s));
        w.press(u"confirmReason"_s);
        QTRY_COMPARE(w.screen->receipt()->status(), u"READY_TO_POST"_s);
        // Both requests are kept in the order they were sent. The first must lack the reason key
        // altogether, and the second must carry the typed text.
        const QList<FakeRequest> sent = w.f->server.requests("POST", kStepPath + u"ready"_s);
        QCOMPARE(sent.size(), 2);
        QVERIFY(!sent[0].json().toObject().contains("reason"));
        QCOMPARE(sent[1].json().toObject().value("reason").toString(), u"Срочно"_s);
        QCOMPARE(w.message(), u"Приёмка готова к проведению"_s);
        // Two requests went out but the host hears of one change, because the refused attempt
        // altered nothing.
        QCOMPARE(w.changed, 1);
        QVERIFY(!w.screen->busy());
        QVERIFY(w.shows(u"postReceipt"_s));
    }

    // The question needs both the ready step and a rule that wants a reason. Each row takes away
    // one half: the first has the right step with another rule, the second has a reason rule on
    // the check step.
    void otherRefusalsAreShownWithoutAQuestion_data() {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("rule");
        QTest::newRow("ready, another rule") << u"CHECKING"_s << u"readyReceipt"_s << u"ready"_s << u"LINES_MISSING"_s;
        QTest::newRow("check, a reason rule") << u"DRAFT"_s << u"checkReceipt"_s << u"check"_s
                                              << u"NO_ORDER_REASON_REQUIRED"_s;
    }
    void otherRefusalsAreShownWithoutAQuestion() {
        QFETCH(QString, status);
        QFETCH(QString, button);
        QFETCH(QString, step);
        QFETCH(QString, rule);
        ReceiptWindow w(receiptJson(status));
        w.f->server.on("POST", kStepPath + step, refusal(422, u"RULE_VIOLATION"_s, u"Нельзя"_s, Obj{{"rule", rule}}));
        w.press(button);
        // The message marks the end of the refused step, so waiting for it keeps the checks below
        // from running before the reply has arrived. They expect the old status, an enabled button
        // and a host that was not told.
        QTRY_VERIFY(!w.message().isEmpty());
        QVERIFY(!w.shows(u"reason"_s));
        QCOMPARE(w.screen->receipt()->status(), status);
        QVERIFY(!w.screen->busy());
        QVERIFY(w.enabled(button));
        QCOMPARE(w.changed, 0);
    }

    void backingOutOfTheQuestionEndsQuietly() {
        ReceiptWindow w(receiptJson(u"CHECKING"_s));
        // A second rule that asks for a reason, next to the missing order of the readiness test
        // above. Both lead to the same question.
        w.f->server.on("POST", kStepPath + u"ready"_s,
                       refusal(422, u"RULE_VIOLATION"_s, u"Цена выросла"_s, Obj{{"rule", "PRICE_SPIKE_REASON_REQUIRED"}}));
        w.press(u"readyReceipt"_s);
        QTRY_VERIFY(w.shows(u"reason"_s));
        w.press(u"reasonBack"_s);
        QTRY_VERIFY(!w.screen->busy());
        // The client must have nothing outstanding before requests are counted, or a repeated step
        // still on its way would be missed. The count of 1 is the refused request itself.
        QVERIFY(allAnswered(*w.f->controller->api().client()));
        QCOMPARE(w.f->server.count("POST", kStepPath + u"ready"_s), 1);
        // The server's words were already shown in the question, so backing out does not repeat
        // them as a message.
        QCOMPARE(w.message(), QString());
        QVERIFY(w.enabled(u"readyReceipt"_s));
    }

    // A step already recorded reloads the receipt and says so.
    void aRecordedStepReloads() {
        ReceiptWindow w(receiptJson(u"DRAFT"_s));
        w.f->server.on("POST", kStepPath + u"check"_s, FakeResponse::error(409, u"IDEMPOTENCY_KEY_REUSED"_s));
        // The window has already loaded the receipt as DRAFT, and from here on a read returns
        // CHECKING. The step's own reply is an error without a receipt, so the new status can come
        // from a second read alone.
        w.f->server.on("GET", kReceiptPath, FakeResponse::json(receiptJson(u"CHECKING"_s)));
        w.press(u"checkReceipt"_s);
        QTRY_COMPARE(w.screen->receipt()->status(), u"CHECKING"_s);
        QTRY_COMPARE(w.message(), u"Предыдущая операция уже записана: данные обновлены, проверьте их"_s);
        // One read opened the window and one followed the refused step.
        QCOMPARE(w.receiptReads(), 2);
        QCOMPARE(w.changed, 1);
    }

    // While a step runs neither another step nor a cancel starts; the stock document still opens.
    void aSecondPressDuringAStepDoesNothing() {
        // The document id is put on a receipt still in CHECKING so that the document button stands
        // beside the step buttons and can be pressed while a step runs.
        ReceiptWindow w(receiptJson(u"CHECKING"_s, Arr{lineJson(1)}, Obj{{"stockDocumentId", "sd1"}}));
        w.f->server.on("GET", kBase + u"/stock-documents/sd1"_s,
                       FakeResponse::json(Obj{{"id", "sd1"}, {"type", "RECEIPT"}, {"status", "POSTED"}, {"lines", Arr{}}}));
        // The gate holds back the server's reply. Waiting until the request has arrived makes sure
        // the step is really in flight when the buttons are pressed.
        FakeHold gate;
        w.f->server.on("POST", kStepPath + u"return"_s, FakeResponse::json(receiptJson(u"DRAFT"_s)).held(gate));
        w.press(u"backReceipt"_s);
        QVERIFY(gate.waitForRequest());
        // The button of the running step is among the three, so this covers a double press as well
        // as a press on a different action.
        for (const QString& key : {u"backReceipt"_s, u"readyReceipt"_s, u"cancelReceipt"_s}) {
            QVERIFY2(!w.enabled(key), qPrintable(key));
            w.press(key);
        }
        // Lets queued work run first. A dialog or request started by the presses would otherwise
        // appear after the check and go unnoticed.
        QVERIFY(queuedWorkDone());
        QVERIFY(!w.shows(u"reason"_s));
        QVERIFY(w.enabled(u"receiptDocument"_s));
        w.press(u"receiptDocument"_s);
        // The lambda is run again until it finds the screen or time runs out. It searches all
        // widgets of the application, so it does not matter which window the document opens in.
        QTRY_VERIFY([] {
            for (QWidget* widget : QApplication::allWidgets())
                if (qobject_cast<DocumentScreen*>(widget))
                    return true;
            return false;
        }());
        gate.release();
        QTRY_COMPARE(w.screen->receipt()->status(), u"DRAFT"_s);
        // Counted after the held reply has been applied, so these numbers cover the whole time the
        // step was running: one return and no cancel.
        QCOMPARE(w.f->server.requests("POST", kStepPath + u"return"_s).size(), 1);
        QCOMPARE(w.f->server.count("POST", kStepPath + u"cancel"_s), 0);
        QVERIFY(w.enabled(u"checkReceipt"_s));
    }

    void posting() {
        // Posting takes two presses: the step button opens a confirmation, and the button inside
        // it leads to the POSTED receipt.
        ReceiptWindow w(receiptJson(u"READY_TO_POST"_s));
        // The reply itself brings the document id that this receipt lacked before, and the
        // document button must appear from it.
        w.f->server.on("POST", kStepPath + u"post"_s,
                       FakeResponse::json(receiptJson(u"POSTED"_s, Arr{lineJson(1)}, Obj{{"stockDocumentId", "sd1"}})));
        w.press(u"postReceipt"_s);
        QTRY_VERIFY(w.shows(u"confirmPostReceipt"_s));
        w.press(u"confirmPostReceipt"_s);
        QTRY_COMPARE(w.screen->receipt()->status(), u"POSTED"_s);
        QCOMPARE(w.message(), u"Приёмка проведена"_s);
        QVERIFY(w.shows(u"receiptDocument"_s));
        QCOMPARE(w.changed, 1);
    }

    // The flag says whether the company demands reasons. The first row types one because it must,
    // the second confirms with the field left empty.
    void cancelling_data() {
        QTest::addColumn<bool>("required");
        QTest::addColumn<QString>("reason");
        QTest::newRow("reasons required") << true << u"Дубль приёмки"_s;
        QTest::newRow("not required, left empty") << false << QString();
    }
    void cancelling() {
        QFETCH(bool, required);
        QFETCH(QString, reason);
        ReceiptWindow w(receiptJson(u"DRAFT"_s), {.reasonsRequired = required});
        w.f->server.on("POST", kStepPath + u"cancel"_s, FakeResponse::json(receiptJson(u"CANCELLED"_s)));
        w.press(u"cancelReceipt"_s);
        QTRY_VERIFY(w.shows(u"reason"_s));
        // No step starts while the question is open.
        QVERIFY(!w.enabled(u"checkReceipt"_s));
        // With reasons optional the confirm button is usable as soon as the question opens. With
        // reasons required it waits for text.
        QCOMPARE(w.enabled(u"confirmReason"_s), !required);
        w.type(u"reason"_s, reason);
        QVERIFY(w.enabled(u"confirmReason"_s));
        w.press(u"confirmReason"_s);
        QTRY_COMPARE(w.screen->receipt()->status(), u"CANCELLED"_s);
        // value(0) returns a default request when the list is empty, where an index operator would
        // read out of range.
        const Obj body = w.f->server.requests("POST", kStepPath + u"cancel"_s).value(0).json().toObject();
        // An empty reason is left out of the body and not sent as an empty string.
        QCOMPARE(body.contains("reason"), required);
        if (required)
            QCOMPARE(body.value("reason").toString(), reason);
        QCOMPARE(w.changed, 1);
        // Unlike readiness and posting, a cancel ends without a message; the changed status and
        // the vanished button show the result.
        QCOMPARE(w.message(), QString());
        QVERIFY(!w.shows(u"cancelReceipt"_s));
    }

    // The difference is received minus ordered, and the order is for 10: 12.5 gives +2,5 and 9.25
    // gives −0,75. Texts use a decimal comma, a true minus sign and no-break spaces in the price,
    // so an ordinary space or hyphen in an expected text would not match.
    void lineTexts_data() {
        QTest::addColumn<Obj>("line");
        QTest::addColumn<QString>("rejected");
        QTest::addColumn<QString>("difference");
        QTest::addColumn<QString>("expiry");
        QTest::addColumn<QString>("cardMore");
        const auto l = [](const Obj& extra) { return lineJson(1, extra); };
        QTest::newRow("over") << l({{"receivedQty", "12.5"}}) << QString() << u"+2,5"_s << u"нет"_s
                              << u"Цена 1\u00A0200\u00A0₸"_s;
        // Quantities are compared as numbers, not as text: 10.000 is no difference from 10, and a
        // rejected 0.000 leaves the cell empty just as a missing value does.
        QTest::newRow("as ordered, written longer") << l({{"receivedQty", "10.000"}, {"rejectedQty", "0.000"}})
                                                    << QString() << u"нет"_s << u"нет"_s << u"Цена 1\u00A0200\u00A0₸"_s;
        QTest::newRow("short") << l({{"receivedQty", "9.25"}, {"rejectedQty", "1.500"}}) << u"1,5"_s << u"−0,75"_s
                               << u"нет"_s << u"Цена 1\u00A0200\u00A0₸ · брак 1,5"_s;
        // Without an ordered quantity there is nothing to subtract from, so the difference reads
        // as none and not as the whole received amount. A missing price is likewise written out.
        QTest::newRow("nothing ordered") << l({{"orderedQty", QJsonValue::Null}, {"unitPrice", QJsonValue::Null}})
                                         << QString() << u"нет"_s << u"нет"_s << u"Цена нет"_s;
        // With nothing received the table does not ask for an expiry date, though the card still
        // mentions that one is needed. In the next row 3 units have arrived, and both layouts ask.
        QTest::newRow("tracked, received 0") << l({{"receivedQty", "0"}, {"trackExpiry", true}}) << QString()
                                             << u"−10"_s << u"нет"_s << u"Цена 1\u00A0200\u00A0₸ · нужен срок годности"_s;
        QTest::newRow("tracked, received 3") << l({{"receivedQty", "3"}, {"trackExpiry", true}}) << QString()
                                             << u"−7"_s << u"нужен срок"_s << u"Цена 1\u00A0200\u00A0₸ · нужен срок годности"_s;
        QTest::newRow("with a date") << l({{"expiryDate", "2025-09-01"}, {"trackExpiry", true}}) << QString()
                                     << u"нет"_s << u"01.09.2025"_s << u"Цена 1\u00A0200\u00A0₸ · годен до 01.09.2025"_s;
    }
    void lineTexts() {
        QFETCH(Obj, line);
        QFETCH(QString, rejected);
        QFETCH(QString, difference);
        QFETCH(QString, expiry);
        QFETCH(QString, cardMore);
        // The same line is opened in two windows, since one window shows either the table or the
        // cards. The default width gives the table, 600 gives the cards.
        ReceiptWindow wide(receiptJson(u"DRAFT"_s, Arr{line}));
        const TabroTableRow& row = wide.table()->row(0);
        QCOMPARE(row.key, u"receiptLine-1"_s);
        // Cells are picked by column position, so inserting or moving a table column shifts these
        // three indexes: rejected, difference and expiry.
        QCOMPARE(row.cells[3], rejected);
        QCOMPARE(row.cells[4], difference);
        QCOMPARE(row.cells[6], expiry);
        ReceiptWindow narrow(receiptJson(u"DRAFT"_s, Arr{line}), {.width = 600});
        QCOMPARE(narrow.cards()->item(u"receiptLine-1-more"_s)->text, cardMore);
        QCOMPARE(narrow.cards()->item(u"receiptLine-1-difference"_s)->text, difference);
    }

    // Each pair of rows sits on both sides of a limit by one pixel: a page turns to the table at
    // 900, an embedded screen at kMediumWidthFrom.
    void theLayoutFollowsTheWidth_data() {
        QTest::addColumn<bool>("embedded");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("wide");
        QTest::newRow("page 899") << false << 899 << false;
        QTest::newRow("page 900") << false << 900 << true;
        QTest::newRow("embedded below medium") << true << kMediumWidthFrom - 1 << false;
        QTest::newRow("embedded medium") << true << kMediumWidthFrom << true;
    }
    void theLayoutFollowsTheWidth() {
        QFETCH(bool, embedded);
        QFETCH(int, width);
        QFETCH(bool, wide);
        ReceiptWindow w(receiptJson(u"DRAFT"_s), {.embedded = embedded, .width = width});
        QTRY_COMPARE(w.table() != nullptr, wide);
        QCOMPARE(w.cards() != nullptr, !wide);
        QCOMPARE(w.find<QWidget>(u"receiptTitle"_s) != nullptr, !embedded);
        // Across the switch the other way, once.
        w.window.resize(wide ? width - 1 : width + 1, 800);
        QTRY_COMPARE(w.table() != nullptr, !wide);
    }

    // A change of language re-words the receipt in place, in either layout: the step button the
    // user had reached keeps its focus, and the screen reads as one opened in the new language.
    void aLanguageSwitchKeepsTheFocus_data() {
        QTest::addColumn<int>("width");
        QTest::newRow("table") << 1200;
        QTest::newRow("cards") << 600;
    }
    void aLanguageSwitchKeepsTheFocus() {
        QFETCH(int, width);
        const Obj receipt = receiptJson(u"DRAFT"_s, Arr{lineJson(1), lineJson(2, Obj{{"receivedQty", "8"}})});
        // Collects what the user can read into one list. The texts of the table and the cards are
        // taken from their own data and added to those shownTexts finds, so both layouts can be
        // compared in the same way.
        const auto read = [](ReceiptWindow& w) {
            QStringList seen = shownTexts(w.screen);
            if (const TabroTable* table = w.table()) {
                for (const TabroTableColumn& column : table->params().columns)
                    seen << column.caption;
                for (int i = 0; i < table->rowCount(); ++i)
                    seen << table->row(i).cells << table->row(i).styles[0].detail;
            }
            if (const TabroCardColumn* cards = w.cards())
                for (const TabroCardValues& card : cards->cards())
                    for (const TabroCardLine& line : card.lines)
                        for (const TabroCardText& text : line.texts)
                            seen << text.text;
            return seen;
        };
        ReceiptWindow w(receipt, {.width = width});
        auto* check = w.need<TabroButton>(u"checkReceipt"_s);
        check->face()->setFocus();
        QCOMPARE(w.window.focusWidget(), check->face());
        const QStringList russian = read(w);

        const auto language = switchAppLanguage(u"kk"_s);
        // Comparing pointers shows that the button is the same object. A rebuilt button could
        // carry the right text and would still have dropped the focus.
        QCOMPARE(w.need<TabroButton>(u"checkReceipt"_s), check);
        QCOMPARE(w.window.focusWidget(), check->face());
        const QStringList switched = read(w);
        // Opened after the switch, so it is worded in the new language from the start and serves
        // as the expected result.
        ReceiptWindow fresh(receipt, {.width = width});
        QCOMPARE(switched, read(fresh));
        // Without this, a switch that changed no text at all would pass, as both windows would
        // read the same Russian.
        QVERIFY(switched != russian);
    }

    // A change of theme re-colours the receipt in place: the focused step button stays, the
    // facts and the lines take the new theme's colours.
    void aThemeSwitchKeepsTheFocus() {
        const KitScope scope({.theme = kitTheme(TabroBrightness::light)});
        ReceiptWindow w(receiptJson(u"DRAFT"_s, Arr{lineJson(1), lineJson(2, Obj{{"receivedQty", "8"}})}));
        auto* check = w.need<TabroButton>(u"checkReceipt"_s);
        check->face()->setFocus();
        QCOMPARE(w.window.focusWidget(), check->face());
        // The guarded pointer turns null if the table is destroyed, so the comparison after the
        // switch fails when the table was rebuilt instead of re-coloured.
        const QPointer<TabroTable> table = w.table();
        QVERIFY(table);
        scope.apply({.theme = kitTheme(TabroBrightness::dark)});
        QCOMPARE(w.need<TabroButton>(u"checkReceipt"_s), check);
        QCOMPARE(w.window.focusWidget(), check->face());
        QCOMPARE(w.table(), table.data());
        const QList<QLabel*> fact = w.need<QWidget>(u"factWarehouse"_s)->findChildren<QLabel*>();
        QCOMPARE(fact.size(), 2);
        // The expected colours are read from the theme after the switch, so they are the dark
        // ones. A label that kept its light colour fails here.
        QCOMPARE(fact[0]->palette().color(QPalette::WindowText), TabroTheme::of().neutrals.muted);
        QCOMPARE(fact[1]->palette().color(QPalette::WindowText), TabroTheme::of().neutrals.text);
        // Cells without a colour of their own are passed over. Those that have one store it in the
        // row data, which must be refreshed with the theme as well.
        for (int i = 0; i < table->rowCount(); ++i)
            for (const TabroTableCellStyle& style : table->row(i).styles)
                if (style.color)
                    QVERIFY(*style.color == TabroTheme::of().neutrals.muted ||
                            *style.color == TabroTheme::of().attention.foreground);
    }

    // Told after a reload of a receipt already shown, never after the first load.
    void theHostIsToldOfReloads() {
        ReceiptWindow w(receiptJson(u"DRAFT"_s));
        QCOMPARE(w.changed, 0);
        // Runs the load a second time without any step, so the one notice counted below comes from
        // the reload itself.
        awaitTask(w.screen->_load());
        QCOMPARE(w.changed, 1);
    }

    void closedMidStep() {
        ReceiptWindow w(receiptJson(u"DRAFT"_s));
        FakeHold gate;
        w.f->server.on("POST", kStepPath + u"check"_s, FakeResponse::json(receiptJson(u"CHECKING"_s)).held(gate));
        w.press(u"checkReceipt"_s);
        QVERIFY(gate.waitForRequest());
        // The order matters: the request has reached the server, then the screen goes, and only
        // then is the reply let through. It arrives with no screen left to take it and must not
        // reach the host either.
        delete w.screen.data();
        gate.release();
        QVERIFY(allAnswered(*w.f->controller->api().client()));
        QCOMPARE(w.changed, 0);
    }

    // The question or the line dialog left open by a screen that went: going back sends nothing.
    void closedWithADialogOpen_data() {
        QTest::addColumn<bool>("line");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("back");
        QTest::newRow("the cancel question") << false << u"reason"_s << u"reasonBack"_s;
        QTest::newRow("the line dialog") << true << u"receivedQty"_s << u"formCancel"_s;
    }
    void closedWithADialogOpen() {
        QFETCH(bool, line);
        QFETCH(QString, field);
        QFETCH(QString, back);
        ReceiptWindow w(receiptJson(u"DRAFT"_s));
        if (line)
            w.tapLine(u"receiptLine-1"_s);
        else
            w.press(u"cancelReceipt"_s);
        QTRY_VERIFY(w.shows(field));
        delete w.screen.data();
        QVERIFY(queuedWorkDone());
        // The dialog may have gone together with its screen, so the button is pressed only if it
        // is still visible.
        if (QWidget* button = visibleNamed(back))
            pressControl(button);
        QVERIFY(allAnswered(*w.f->controller->api().client()));
        // Both paths are checked in either row: the question would send a cancel, and the line
        // dialog would save with a PUT of the lines.
        QCOMPARE(w.f->server.count("POST", kStepPath + u"cancel"_s), 0);
        QCOMPARE(w.f->server.count("PUT", kReceiptPath + u"/lines"_s), 0);
    }
};

TABRO_TEST(GoodsReceiptScreenTest)
#include "goods_receipt_screen_test.moc"
