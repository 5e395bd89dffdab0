// The cash acceptance block: which face a shift shows, what the count form refuses and how the
// difference reads, what is sent, the server's refusals at their fields, an acceptance already
// recorded, and a block or a count gone while the other lives on.
#include "test_main.h"
#include "till_fixture.h"
#include "ui/finance/till/cash_accept_block.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>

using namespace till;

namespace {
// A closed shift whose count equals the expected sum. Keys in extra replace those of the same
// name, so a case states only what differs; a key that must be absent is removed by the test
// afterwards.
QJsonObject closedShift(QJsonObject extra = {}) {
    QJsonObject s{{"id", "s1"},
                  {"status", "CLOSED"},
                  {"restaurantId", "r1"},
                  {"cashRequired", true},
                  {"closingCounted", "1200.00"},
                  {"closingExpected", "1200.00"},
                  {"closingDifference", "0.00"}};
    for (auto it = extra.begin(); it != extra.end(); ++it)
        s.insert(it.key(), it.value());
    return s;
}

// The shape the form takes field refusals from: error.details.fields, each with the field's name
// and a list of reasons. The names are the keys of the request body, countedAmount and comment.
QJsonObject validation() {
    const auto entry = [](const char* field, const char* message) {
        return QJsonObject{{"field", field}, {"reasons", QJsonArray{QJsonObject{{"message", message}}}}};
    };
    return {{"error", QJsonObject{{"code", "VALIDATION_FAILED"},
                                  {"message", "Проверьте поля"},
                                  {"details", QJsonObject{{"fields", QJsonArray{entry("countedAmount", "Больше ожидаемого"),
                                                                                entry("comment", "Слишком коротко")}}}}}}};
}
} // namespace

class CashAcceptBlockTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // An empty refusal means that the count is accepted, an empty difference that its line is
    // hidden. For faces other than the form these columns and the amount are not used.
    void faces_data() {
        QTest::addColumn<QJsonObject>("shift");
        QTest::addColumn<QStringList>("rights");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("comment");
        QTest::addColumn<QString>("face");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QString>("difference");
        QTest::addColumn<bool>("deduct");
        const QStringList accept{"till.accept"};
        const QString needComment = QStringLiteral("Напишите комментарий к пересчёту");
        const QString wrong = QStringLiteral("Сумма: число больше нуля");
        // Without the cashier's count the field starts empty, but closingExpected stays, so a
        // difference can still be worked out: 500 - 1200 = -700.
        QJsonObject noCount = closedShift();
        noCount.remove("closingCounted");
        QTest::newRow("no count: empty field") << noCount << accept << "" << "" << "cashBlockForm" << wrong << ""
                                               << false;
        QTest::newRow("no count: any other amount needs a comment")
            << noCount << accept << "500" << "" << "cashBlockForm" << needComment << "Расхождение с кассой: −700\u00a0₸"
            << false;
        // Zero is the one amount that needs no comment here, though the difference is the whole
        // 1200.
        QTest::newRow("no count: zero passes") << noCount << accept << "0" << "" << "cashBlockForm" << ""
                                               << "Расхождение с кассой: −1\u00a0200\u00a0₸" << false;
        // The grouping space is dropped when the amount is read, so "1 200" equals the cashier's
        // 1200.00 and no comment is needed.
        QTest::newRow("the cashier's count passes") << closedShift() << accept << "1 200" << "" << "cashBlockForm"
                                                    << "" << "Расхождение с кассой: 0\u00a0₸" << false;
        // 1000 - 1200 = -200. The amount departs from the cashier's count and passes only because
        // a comment is given.
        QTest::newRow("1000 against 1200.00") << closedShift() << accept << "1000" << "Недостача" << "cashBlockForm"
                                              << "" << "Расхождение с кассой: −200\u00a0₸" << false;
        // A shift under review needs a comment even when the amounts agree. Its length is taken
        // after trimming: the spaces go, two letters remain, and at least three are required, as
        // the next row shows.
        QTest::newRow("NEEDS_REVIEW: trimmed comment of 2") << closedShift({{"status", "NEEDS_REVIEW"}}) << accept
                                                            << "1200" << "  ок  " << "cashBlockForm" << needComment
                                                            << "Расхождение с кассой: 0\u00a0₸" << false;
        QTest::newRow("NEEDS_REVIEW: comment of 3") << closedShift({{"status", "NEEDS_REVIEW"}}) << accept << "1200"
                                                    << "нет" << "cashBlockForm" << "" << "Расхождение с кассой: 0\u00a0₸"
                                                    << false;
        // This amount and the two after it cannot be read as money: a minus sign, or three digits
        // after the point or the comma. No difference is shown for them.
        QTest::newRow("-5") << closedShift() << accept << "-5" << "" << "cashBlockForm" << wrong << "" << false;
        QTest::newRow("1.234") << closedShift() << accept << "1.234" << "" << "cashBlockForm" << wrong << "" << false;
        QTest::newRow("12,345") << closedShift() << accept << "12,345" << "" << "cashBlockForm" << wrong << ""
                                << false;
        // The offer to deduct needs both a shift closed by someone else and a negative closing
        // difference. It does not depend on the new count, which here agrees with the expected sum
        // and gives 0.
        QTest::newRow("closed by another with a shortage")
            << closedShift({{"closedByOther", true}, {"closingDifference", "-150.00"}}) << accept << "1200" << ""
            << "cashBlockForm" << "" << "Расхождение с кассой: 0\u00a0₸" << true;
        QTest::newRow("closed by another without one")
            << closedShift({{"closedByOther", true}, {"closingDifference", "0.00"}}) << accept << "1200" << ""
            << "cashBlockForm" << "" << "Расхождение с кассой: 0\u00a0₸" << false;
        // Without till.accept the form is not offered, not even to a holder of the right over the
        // whole shift; the two waiting rows differ only in the text they show.
        QTest::newRow("the whole shift's right alone") << closedShift() << QStringList{"till.accept_full"} << "1200"
                                                       << "" << "cashWaiting" << "" << "" << false;
        QTest::newRow("nobody's step") << closedShift() << QStringList{} << "1200" << "" << "cashWaiting" << "" << ""
                                       << false;
        QJsonObject noCash = closedShift();
        noCash.remove("cashRequired");
        QTest::newRow("no cash required") << noCash << accept << "1200" << "" << "cashNoCash" << "" << "" << false;
        // 05:00 UTC is shown as 10:00, so the time is turned to a zone five hours ahead, and the
        // first name is cut to its initial.
        QTest::newRow("accepted") << closedShift({{"status", "CASH_ACCEPTED"},
                                                  {"cashAcceptedAt", "2026-12-19T05:00:00Z"},
                                                  {"cashAcceptedByName", "Ким Дмитрий"},
                                                  {"cashCounted", "1000.00"},
                                                  {"cashDifference", "-200.00"}})
                                  << accept << "1200" << "" << "cashAccepted" << "" << "" << false;
    }
    void faces() {
        QFETCH(QJsonObject, shift);
        QFETCH(QStringList, rights);
        QFETCH(QString, amount);
        QFETCH(QString, comment);
        QFETCH(QString, face);
        QFETCH(QString, refusal);
        QFETCH(QString, difference);
        QFETCH(bool, deduct);
        Signed s(rights);
        auto* block = s.show(
            new CashAcceptBlock(s.c(), CashAcceptParams{.shift = TillShift::fromJson(shift)}), {700, 600});
        // Goes through all four faces, so the expected one must be shown and the other three must
        // not.
        for (const QString key : {"cashBlockForm", "cashWaiting", "cashNoCash", "cashAccepted"})
            QCOMPARE(s.ui.shows(key), key == face);
        if (face == u"cashWaiting")
            QCOMPARE(s.ui.text("cashWaiting"), rights.isEmpty()
                                                   ? QStringLiteral("Ждёт приёма наличных администратором")
                                                   : QStringLiteral("Наличные принимаются вместе со сменой во вкладке «Кассовые отчёты»"));
        if (face == u"cashNoCash")
            QCOMPARE(s.ui.text("cashNoCash"), QStringLiteral("В смене не было наличных: бухгалтер принимает смену сразу"));
        if (face == u"cashAccepted") {
            QCOMPARE(s.ui.text("cashAccepted"), QStringLiteral("Наличные принял Ким Д., 19.12, 10:00"));
            QCOMPARE(s.ui.text("cashAcceptedLine"),
                     QStringLiteral("пересчитали 1\u00a0000\u00a0₸ · Расхождение с кассой: −200\u00a0₸"));
        }
        if (face != u"cashBlockForm")
            return;
        // Read before the amount is replaced, as it checks what the block itself put in: the
        // cashier's count, grouped and without ".00", or nothing when there was none.
        QCOMPARE(s.ui.text("cashCounted"), shift.contains("closingCounted") ? QStringLiteral("1 200") : QString());
        // Set as a paste the formatter would refuse could leave it: the check still refuses it.
        block->count().amount()->setText(amount);
        block->count().comment()->setPlainText(comment);
        // check() returns no value when the count is fine, which value_or turns into the empty
        // refusal of the table.
        QCOMPARE(block->count().check(TillShift::fromJson(shift), appStrings().finance()).value_or(QString()),
                 refusal);
        QCOMPARE(s.ui.shows("cashDifference"), !difference.isEmpty());
        if (!difference.isEmpty()) {
            QCOMPARE(s.ui.text("cashDifference"), difference);
            const QColor shown = s.ui.need<QLabel>("cashDifference")->palette().color(QPalette::WindowText);
            const TabroTheme& theme = TabroTheme::of(block);
            // The space before the 0 matters: "−200 ₸" also ends in "0 ₸", and without that space
            // a shortage would be expected in the neutral colour.
            QCOMPARE(shown, difference.endsWith(u" 0\u00a0₸") ? theme.neutrals.text : theme.problem.foreground);
        }
        QCOMPARE(s.ui.shows("cashDeduct"), deduct);
        // The note about the other person comes and goes together with the deduct box.
        QCOMPARE(s.ui.shows("cashOtherNote"), deduct);
        s.ui.press("cashAccept");
        if (!refusal.isEmpty()) {
            QCOMPARE(s.ui.text("cashError"), refusal);
            QVERIFY(allAnswered(*s.c().api().client()));
            // A count refused by the form must not reach the server. The wait before this line
            // leaves time for a request that should not have been sent to show up.
            QCOMPARE(s.server().count("POST", b + "/till-sessions/s1/cash-accept"), 0);
        }
    }

    // The two fields side by side from 560 wide, the comment under the count below that.
    void fieldsSideBySide_data() {
        // One pixel on either side of the change, so a limit that is off by one fails in one of
        // the rows.
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("side");
        QTest::newRow("559") << 559 << false;
        QTest::newRow("560") << 560 << true;
    }
    void fieldsSideBySide() {
        QFETCH(int, width);
        QFETCH(bool, side);
        Signed s({"till.accept"});
        auto* block =
            s.show(new CashAcceptBlock(s.c(), CashAcceptParams{.shift = TillShift::fromJson(closedShift())}),
                   {width, 600});
        // The width has to arrive and the queued layout has to run before the positions mean
        // anything.
        QTRY_COMPARE(block->width(), width);
        QVERIFY(queuedWorkDone());
        // Both corners are turned into the block's own coordinates, since positions taken from
        // different parents could not be compared.
        const QPoint amount = block->count().amount()->mapTo(block, QPoint(0, 0));
        const QPoint comment = block->count().comment()->mapTo(block, QPoint(0, 0));
        QCOMPARE(comment.x() > amount.x(), side);
        // The reverse of the line above: side by side the comment must not stand lower than the
        // amount, and stacked it must not stand further right.
        QCOMPARE(comment.y() > amount.y(), !side);
    }

    // What is sent, as the exactly-once acceptance of that shift, and what happens with the answer.
    void sends() {
        Signed s({"till.accept"});
        const QJsonObject answer = closedShift({{"status", "CASH_ACCEPTED"}});
        s.server().on("POST", b + "/till-sessions/s1/cash-accept", FakeResponse::json(answer));
        std::optional<TillShift> accepted;
        auto* block = s.show(
            new CashAcceptBlock(
                s.c(), CashAcceptParams{.shift = TillShift::fromJson(closedShift(
                                            {{"closedByOther", true}, {"closingDifference", "-150.00"}})),
                                        .onAccepted = [&](const TillShift& a) { accepted = a; }}),
            {700, 600});
        // 1000 is not the cashier's 1200, so the comment set next is what lets this count through.
        s.ui.type("cashCounted", "1000");
        block->count().comment()->setPlainText(QStringLiteral("  Пересчитали дважды  "));
        s.ui.need<QCheckBox>("cashDeduct")->setChecked(true);
        s.ui.press("cashAccept");
        QTRY_VERIFY(accepted.has_value());
        // The callback gets the shift read from the server's answer, not the one the block was
        // made with, so its holder can take over the new status.
        QCOMPARE(*accepted, TillShift::fromJson(answer));
        const FakeRequest sent = s.server().requests("POST", b + "/till-sessions/s1/cash-accept").first();
        // The amount goes out as text with two decimals and the comment without its outer spaces.
        // "deductShortage" is there because the box is checked and the other person's closing left
        // a shortage of 150.
        QCOMPARE(sent.json().toObject(), (QJsonObject{{"countedAmount", "1000.00"},
                                                      {"comment", "Пересчитали дважды"},
                                                      {"deductShortage", true}}));
        // The key lets a repeated request be recognised as the same acceptance instead of being
        // recorded twice.
        QVERIFY(!sent.header("Idempotency-Key").isEmpty());
        QCOMPARE(s.message()->text, QStringLiteral("Наличные смены приняты"));

        // Nothing to deduct when the other one left no shortage; no empty comment.
        auto* plain = new CashAcceptBlock(s.c(),
                                          CashAcceptParams{.shift = TillShift::fromJson(closedShift(
                                                               {{"id", "s2"}, {"closedByOther", true}}))},
                                          s.window.get());
        s.server().on("POST", b + "/till-sessions/s2/cash-accept", FakeResponse::json(answer));
        // Set past the form, because this shift's closing difference is 0.00 and gives no deduct
        // box. The flag alone must not put "deductShortage" into the body.
        plain->count().deduct = true;
        // Two blocks now stand in the window and both have a "cashAccept" button, so it is looked
        // up inside this block and its action is called directly.
        plain->findChild<TabroButton*>("cashAccept")->params().action();
        QVERIFY(s.server().waitForRequest("POST", b + "/till-sessions/s2/cash-accept"));
        // Only the count filled in from the shift is sent; an empty comment is left out, not sent
        // as an empty text.
        QCOMPARE(s.server().requests("POST", b + "/till-sessions/s2/cash-accept").first().json().toObject(),
                 (QJsonObject{{"countedAmount", "1200.00"}}));
    }

    // Field refusals stand under their fields and go with the next edit; another refusal is one
    // message; an acceptance already recorded says so and reloads the holder's record.
    void refusals() {
        Signed s({"till.accept"});
        int refreshed = 0;
        auto* block =
            s.show(new CashAcceptBlock(s.c(), CashAcceptParams{.shift = TillShift::fromJson(closedShift()),
                                                               .refresh = [&]() -> QCoro::Task<void> {
                                                                   // Only counts the calls, then returns a finished
                                                                   // task, so the block's wait for the reload ends at
                                                                   // once.
                                                                   ++refreshed;
                                                                   return doneTask();
                                                               }}),
                   {700, 600});
        const QString path = b + "/till-sessions/s1/cash-accept";
        // The prefilled 1200 passes the form's own check, so the press does reach the server and
        // the refusal shown is the server's.
        s.server().queue("POST", path, FakeResponse::json(validation(), 422));
        s.ui.press("cashAccept");
        QTRY_COMPARE(s.ui.text("cashCountedError"), QStringLiteral("Больше ожидаемого"));
        QCOMPARE(s.ui.text("cashCommentError"), QStringLiteral("Слишком коротко"));
        QVERIFY(!s.ui.shows("cashError"));
        QCOMPARE(s.ui.text("cashCounted"), QStringLiteral("1 200"));
        // Typing the same amount again is still an edit, and the edit alone takes the error away,
        // before anything is sent.
        s.ui.type("cashCounted", "1 200");
        QVERIFY(!s.ui.shows("cashCountedError"));

        // This refusal names no field, so the server's message goes to the block's common error
        // line.
        s.server().queue("POST", path, FakeResponse::error(500, "INTERNAL", "Сервер занят"));
        s.ui.press("cashAccept");
        QTRY_COMPARE(s.ui.text("cashError"), QStringLiteral("Сервер занят"));

        s.server().queue("POST", path, FakeResponse::error(409, "IDEMPOTENCY_KEY_REUSED"));
        s.ui.press("cashAccept");
        // A reused key means that the acceptance was already recorded. It is reported as a message
        // of the app, not as an error of the form; the holder's reload runs once and the block is
        // free again.
        QTRY_VERIFY(s.message() && s.message()->key == u"operationRecorded");
        QCOMPARE(refreshed, 1);
        QVERIFY(!s.ui.shows("cashError"));
        QVERIFY(!block->busy());
    }

    // A block closed while its acceptance runs delivers nothing; a count given by its holder
    // outlives the block that showed it, and the block outlives nothing of its own.
    void lifetimes() {
        Signed s({"till.accept"});
        FakeHold gate;
        s.server().on("POST", b + "/till-sessions/s1/cash-accept", FakeResponse::json(closedShift()).held(gate));
        bool called = false;
        auto* block =
            s.show(new CashAcceptBlock(
                       s.c(), CashAcceptParams{.shift = TillShift::fromJson(closedShift()),
                                               .onAccepted = [&](const TillShift&) { called = true; }}),
                   {700, 600});
        s.ui.press("cashAccept");
        QVERIFY(gate.waitForRequest());
        // Deleted after the server has the request but before it answers, so the answer finds no
        // block and onAccepted must stay silent.
        delete block;
        gate.release();
        // The answer must have come in before called is looked at; otherwise false would prove
        // nothing.
        QVERIFY(allAnswered(*s.c().api().client()));
        QVERIFY(!called);

        auto count = std::make_unique<CashCount>(TillShift::fromJson(closedShift()));
        // Watches the field itself, to show when it is really deleted.
        QPointer<QLineEdit> amount = count->amount();
        auto* holding = new CashAcceptBlock(
            s.c(), CashAcceptParams{.shift = TillShift::fromJson(closedShift()), .count = count.get()},
            s.window.get());
        // With a count handed in, the acceptance belongs to the holder: the block hides its own
        // button and tells the user that the count goes in with the whole shift.
        QVERIFY(!holding->findChild<TabroButton*>("cashAccept")->isVisibleTo(holding));
        QCOMPARE(holding->findChild<QLabel*>("cashWithShift")->text(),
                 QStringLiteral("Пересчёт войдёт в приём смены: проверьте сумму и нажмите «Принять смену»"));
        count->amount()->setText(QStringLiteral("900"));
        // Qt deletes the children of a deleted widget, so the block has to let go of the count's
        // fields first. If they were still its children, amount would be null on the next line and
        // the 900 lost.
        delete holding;
        QVERIFY(amount);
        QCOMPARE(count->amountText(), QStringLiteral("900"));
        // The fields belong to the count and go with it. This comes after the block's deletion
        // because the block was given only a plain pointer to the count.
        count.reset();
        QVERIFY(!amount);
    }
};

TABRO_TEST(CashAcceptBlockTest)
#include "cash_accept_block_test.moc"
