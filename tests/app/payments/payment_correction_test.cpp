// The payment correction dialog over the fake server, driven as the user drives it: what it
// opens with, the checks in their order and the sums per type, the lines and their layout, the
// payment types' four states, sending with one idempotency key per dialog, the ways a correction
// may be booked without an answer to show, and a window closed mid-send.
#include "payments_fixture.h"

#include <QApplication>
#include <QProgressBar>
#include <QScopeGuard>

namespace {

using Lines = QList<std::pair<QString, QString>>; // type id, amount text

// Fills the dialog's lines: as many as given, each with its type (empty: none) and amount.
void fill(CorrectionWindow& w, const Lines& lines) {
    // Lines are only added here, never removed: a dialog that already has more lines than given
    // keeps the extra ones as they were. A dialog opens with one line, so two given entries add
    // one.
    while (w.dialog()->lineCount() < lines.size())
        w.addLine();
    for (int i = 0; i < lines.size(); ++i) {
        w.pick(i, lines.at(i).first);
        w.amount(i, lines.at(i).second);
    }
}

} // namespace

// Qt Test runs each private slot as a test and feeds it the rows of the slot with the same name
// plus _data. A test builds its own CorrectionWindow, so no input carries over from row to row.
// Q_OBJECT in a .cpp file is why the .moc file is included at the end.
class PaymentCorrectionTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The one line holds before in plain form and no type; the name is made once.
    void opening_data() {
        // The column names and types must match the QFETCH calls in opening() exactly, since a
        // mismatch stops the test at run time.
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("plain");
        // Plain form drops the decimals only when both are zero: 5000.00 becomes 5000, while
        // 1234.50 keeps its last zero and does not turn into 1234.5.
        QTest::newRow("whole tenge") << u"5000.00"_s << u"5000"_s;
        QTest::newRow("with tiyn") << u"1234.50"_s << u"1234.50"_s;
        QTest::newRow("tiyn only") << u"0.05"_s << u"0.05"_s;
    }
    void opening() {
        QFETCH(QString, amount);
        QFETCH(QString, plain);
        CorrectionWindow w(orderWith({payment(u"p1"_s, u"CASH"_s, amount, u"t-cash"_s)}));
        // The types are loaded over the network, so the test has to let events run until the
        // dialog is ready. A plain QVERIFY would look too early.
        QTRY_VERIFY(w.ready());
        QCOMPARE(w.dialog()->lineCount(), 1);
        QCOMPARE(w.text(u"correctAmount-0"_s), plain);
        // Index -1 is a combo box with nothing selected: the payment's own type t-cash is not
        // carried over to the line, although its amount is.
        QCOMPARE(w.need<TabroSelect>(u"correctWay-0"_s)->combo()->currentIndex(), -1);
        QVERIFY(w.dialog()->operationName().startsWith(u"payment-correction:"_s));
        QCOMPARE(w.dialog()->operationName().size(), QString(u"payment-correction:"_s).size() + 36);
        QVERIFY(w.find<QCheckBox>(u"correctFrom-p1"_s)->isChecked());
        // missing() already gives the first failed check before any press, while shownMissing() is
        // read after the press that puts it on screen. The button can be pressed with a check
        // failing, but nothing is sent.
        QCOMPARE(w.missing(), std::optional<QString>(u"Выберите способ оплаты"_s));
        w.press(u"correctSubmit"_s);
        QCOMPARE(w.shownMissing(), u"Выберите способ оплаты"_s);
        QVERIFY(w.sent().isEmpty());
        // Kept before the dialog closes, to compare with a second dialog below: two dialogs must
        // not share an operation name, or two separate corrections could pass for one.
        const QString first = w.dialog()->operationName();
        w.press(u"correctBack"_s);
        QTRY_VERIFY(w.opened.isDone());
        // Going back still finishes the opener's future, with an empty optional, so code that
        // waits for it goes on and can tell this from a sent correction.
        QCOMPARE(w.opened.result(), std::nullopt);
        CorrectionWindow again(cashOrder());
        QTRY_VERIFY(again.ready());
        QVERIFY(again.dialog()->operationName() != first);
        again.press(u"correctBack"_s);
    }

    // The check's first message for one 5 000 ₸ cash payment of the cash type, and the sum
    // block's state under it.
    void checks_data() {
        QTest::addColumn<Lines>("lines");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("missing");
        QTest::addColumn<QString>("state");
        const QString noAmount = u"Укажите сумму каждого способа"_s;
        // The group separator and the gap before the sign are no-break spaces (U+00A0). An
        // ordinary space in the expected text would fail the comparison, though it looks the same.
        const QString shortAll = u"Не хватает 5\u00A0000\u00A0₸"_s;
        // The message and the sum state are worked out apart: here the sums agree, yet the
        // correction is refused because the split per type has not changed.
        QTest::newRow("the same type and sum")
            << Lines{{u"t-cash"_s, u"5000"_s}} << u"Ошибся кассир"_s
            << u"Стало совпадает с было: исправлять нечего"_s << u"Сумма сходится"_s;
        QTest::newRow("two other types") << Lines{{u"t-kaspi"_s, u"3000"_s}, {u"t-halyk"_s, u"2000"_s}}
                                         << u"Ошибся кассир"_s << QString() << u"Сумма сходится"_s;
        // 4 999,5 reads as 499950 tiyn and 0,50 ₸ as 50, together 500000, which is exactly the 5
        // 000 ₸ paid.
        QTest::newRow("a typed comma and blanks")
            << Lines{{u"t-kaspi"_s, u"4 999,5"_s}, {u"t-halyk"_s, u"0,50 ₸"_s}} << u"Ошибся кассир"_s
            << QString() << u"Сумма сходится"_s;
        // Zero is a readable amount for correctionAmount, unlike the negative and three-decimal
        // entries below, but a line may not hold it, so it gets the same message.
        QTest::newRow("zero") << Lines{{u"t-kaspi"_s, u"0"_s}} << u"Ошибся"_s << noAmount << shortAll;
        QTest::newRow("negative") << Lines{{u"t-kaspi"_s, u"-100"_s}} << u"Ошибся"_s << noAmount << shortAll;
        QTest::newRow("three decimals")
            << Lines{{u"t-kaspi"_s, u"12,345"_s}} << u"Ошибся"_s << noAmount << shortAll;
        QTest::newRow("empty") << Lines{{u"t-kaspi"_s, QString()}} << u"Ошибся"_s << noAmount << shortAll;
        QTest::newRow("thirteen whole digits")
            << Lines{{u"t-kaspi"_s, u"1000000000000"_s}} << u"Ошибся"_s << noAmount << shortAll;
        // One unreadable line makes the whole new sum count as 0, not just its own share: 5000
        // plus an empty line still shows all 5 000 ₸ as short.
        QTest::newRow("one line empty of two") << Lines{{u"t-kaspi"_s, u"5000"_s}, {u"t-halyk"_s, QString()}}
                                               << u"Ошибся"_s << noAmount << shortAll;
        QTest::newRow("less") << Lines{{u"t-kaspi"_s, u"4000"_s}} << u"Ошибся"_s
                              << u"Стало должно быть равно было"_s << u"Не хватает 1\u00A0000\u00A0₸"_s;
        // One tiyn is enough to refuse: 500001 against 500000 leaves 1 over, shown as 0,01 ₸.
        // There is no rounding or tolerance.
        QTest::newRow("more") << Lines{{u"t-kaspi"_s, u"5000,01"_s}} << u"Ошибся"_s
                              << u"Стало должно быть равно было"_s << u"Лишние 0,01\u00A0₸"_s;
        // Both checks fail on this line, so the row fixes their order: the type is asked for
        // first, then the amount.
        QTest::newRow("no type before no amount")
            << Lines{{QString(), QString()}} << u"Ошибся"_s << u"Выберите способ оплаты"_s << shortAll;
        // The blanks around the reason do not count. Untrimmed it is four characters long and
        // would pass a minimum of three; trimmed it is two and fails.
        QTest::newRow("a reason of two letters")
            << Lines{{u"t-kaspi"_s, u"5000"_s}} << u" ок "_s << u"Напишите причину: хотя бы 3 буквы"_s
            << u"Сумма сходится"_s;
    }
    void checks() {
        QFETCH(Lines, lines);
        QFETCH(QString, reason);
        QFETCH(QString, missing);
        QFETCH(QString, state);
        CorrectionWindow w(cashOrder());
        QTRY_VERIFY(w.ready());
        fill(w, lines);
        w.type(u"correctReason"_s, reason);
        // No message at all is compared as an empty string, so the rows that may be sent give
        // QString() in this column.
        QCOMPARE(w.missing().value_or(QString()), missing);
        QCOMPARE(w.text(u"correctSumState"_s), state);
        // Picks the rows where nothing was counted, so the totals must show 0 as the new sum. The
        // row "less" is short by 1 000 and does not match this prefix.
        if (state.startsWith(u"Не хватает 5"))
            QCOMPARE(w.text(u"correctTotals"_s), u"Было 5\u00A0000\u00A0₸, стало 0\u00A0₸"_s);
        w.press(u"correctBack"_s);
        QTRY_VERIFY(w.opened.isDone());
    }

    // A typed amount as tiyn: blanks and the sign dropped, a comma read as the point.
    void typedAmounts_data() {
        QTest::addColumn<QString>("typed");
        // An empty optional means the text could not be read as an amount, which is kept apart
        // from a readable zero.
        QTest::addColumn<std::optional<qint64>>("tiyns");
        QTest::newRow("grouped with a comma") << u"1 500,5"_s << std::optional<qint64>(150050);
        QTest::newRow("no-break space and sign") << u"2\u00A0000 ₸"_s << std::optional<qint64>(200000);
        QTest::newRow("zero") << u"0"_s << std::optional<qint64>(0);
        QTest::newRow("negative") << u"-100"_s << std::optional<qint64>();
        QTest::newRow("three decimals") << u"12,345"_s << std::optional<qint64>();
        QTest::newRow("empty") << QString() << std::optional<qint64>();
        QTest::newRow("letters") << u"сто"_s << std::optional<qint64>();
        // The limit is on the digits, not on the integer type: twelve whole digits give
        // 99999999999999 tiyn, and a thirteenth is refused although the result would still fit in
        // 64 bits.
        QTest::newRow("twelve whole digits") << u"999999999999,99"_s << std::optional<qint64>(99999999999999);
        QTest::newRow("thirteen whole digits") << u"1000000000000"_s << std::optional<qint64>();
        // Twenty nines exceed the qint64 maximum of about 9.2e18. The answer must be none, not a
        // number that has wrapped around.
        QTest::newRow("beyond 64 bits") << u"99999999999999999999"_s << std::optional<qint64>();
    }
    void typedAmounts() {
        QFETCH(QString, typed);
        QFETCH(std::optional<qint64>, tiyns);
        QCOMPARE(correctionAmount(typed), tiyns);
    }

    // Unticking every payment: before is 0 and nothing is chosen to correct.
    void nothingTicked() {
        CorrectionWindow w(orderWith({payment(u"p1"_s, u"CASH"_s, u"1000.00"_s, u"t-cash"_s),
                                      payment(u"p2"_s, u"CASH"_s, u"2000.00"_s, u"t-cash"_s)}));
        QTRY_VERIFY(w.ready());
        QCOMPARE(w.dialog()->before(), Tiyn(300000));
        w.press(u"correctFrom-p1"_s);
        QCOMPARE(w.dialog()->before(), Tiyn(200000));
        // The first line's amount does not follow the ticks.
        QCOMPARE(w.text(u"correctAmount-0"_s), u"3000"_s);
        w.press(u"correctFrom-p2"_s);
        QCOMPARE(w.dialog()->before(), Tiyn(0));
        // The line has no type yet either, so this also fixes the order: the ticked payments are
        // checked before the lines' types.
        QCOMPARE(w.missing(), std::optional<QString>(u"Отметьте, какую оплату исправить"_s));
        // A line without a type still counts in the new sum, so its 3000 stands against a before
        // of 0 and shows as 3 000 ₸ over.
        QCOMPARE(w.text(u"correctTotals"_s), u"Было 0\u00A0₸, стало 3\u00A0000\u00A0₸"_s);
        QCOMPARE(w.text(u"correctSumState"_s), u"Лишние 3\u00A0000\u00A0₸"_s);
        w.press(u"correctBack"_s);
        QTRY_VERIFY(w.opened.isDone());
    }

    // Sums are compared per type: two cash payments against one cash line of their sum are the
    // same; the same sum over two types is a correction. Untyped payments count under "".
    void splits_data() {
        QTest::addColumn<Lines>("lines");
        QTest::addColumn<bool>("same");
        QTest::newRow("one line of their type") << Lines{{u"t-cash"_s, u"3000"_s}} << true;
        // The lines are added up per type before comparing: 2500 and 500 under t-cash make 300000
        // tiyn, the same as the payments of 1000 and 2000.
        QTest::newRow("two lines of their type")
            << Lines{{u"t-cash"_s, u"2500"_s}, {u"t-cash"_s, u"500"_s}} << true;
        // The total is 3000 on both sides, so comparing totals alone would call this unchanged.
        // Only the split shows that 2000 moved to another type.
        QTest::newRow("two types") << Lines{{u"t-cash"_s, u"1000"_s}, {u"t-kaspi"_s, u"2000"_s}} << false;
        QTest::newRow("another type") << Lines{{u"t-kaspi"_s, u"3000"_s}} << false;
    }
    void splits() {
        QFETCH(Lines, lines);
        QFETCH(bool, same);
        CorrectionWindow w(orderWith({payment(u"p1"_s, u"CASH"_s, u"1000.00"_s, u"t-cash"_s),
                                      payment(u"p2"_s, u"CASH"_s, u"2000.00"_s, u"t-cash"_s)}));
        QTRY_VERIFY(w.ready());
        fill(w, lines);
        w.type(u"correctReason"_s, u"Ошибся кассир"_s);
        QCOMPARE(w.dialog()->chosenSplit(), (PaymentSplit{{u"t-cash"_s, Tiyn(300000)}}));
        QCOMPARE(w.missing(), same ? std::optional<QString>(u"Стало совпадает с было: исправлять нечего"_s)
                                   : std::nullopt);
        w.press(u"correctBack"_s);
        QTRY_VERIFY(w.opened.isDone());
        // This dialog is built directly, without a window or a wait for the types: the split comes
        // from the order's payments alone. It is a temporary without a parent and is gone at the
        // end of the statement.
        QCOMPARE(PaymentCorrectionDialog(*w.f->controller,
                                         Order::fromJson(orderWith({payment(u"p3"_s, u"CASH"_s, u"5.00"_s)})),
                                         nullptr)
                     .chosenSplit(),
                 (PaymentSplit{{QString(), Tiyn(500)}}));
    }

    // With a message shown or not, a short reason takes the focus when submit is pressed.
    void shortReasonTakesTheFocus() {
        CorrectionWindow w(cashOrder());
        QTRY_VERIFY(w.ready());
        w.type(u"correctReason"_s, u"ок"_s);
        // The focus is put elsewhere first, so that finding it in the reason field afterwards
        // proves that the press moved it.
        w.find<QLineEdit>(u"correctAmount-0"_s)->setFocus();
        w.press(u"correctSubmit"_s);
        // The message and the focus may point to different fields: the text names the first failed
        // check, the type, while the focus goes to the short reason.
        QCOMPARE(w.shownMissing(), u"Выберите способ оплаты"_s);
        QTRY_COMPARE(QApplication::focusWidget(), w.find(u"correctReason"_s));
        fill(w, {{u"t-kaspi"_s, u"5000"_s}});
        w.find<QLineEdit>(u"correctAmount-0"_s)->setFocus();
        w.press(u"correctSubmit"_s);
        QCOMPARE(w.shownMissing(), u"Напишите причину: хотя бы 3 буквы"_s);
        QTRY_COMPARE(QApplication::focusWidget(), w.find(u"correctReason"_s));
        // A long enough reason leaves the focus where it is.
        w.type(u"correctReason"_s, u"Ошибся"_s);
        // The two lines add up to 5000, but the second has no type, so a check still fails while
        // the reason is long enough.
        fill(w, {{u"t-kaspi"_s, u"2500"_s}, {QString(), u"2500"_s}});
        w.find<QLineEdit>(u"correctAmount-0"_s)->setFocus();
        w.press(u"correctSubmit"_s);
        QCOMPARE(w.shownMissing(), u"Выберите способ оплаты"_s);
        // The focus could move in a queued call, so pending work has to run first. Checking at
        // once would pass even if the focus were about to jump.
        QVERIFY(queuedWorkDone());
        QVERIFY(QApplication::focusWidget() != w.find(u"correctReason"_s));
        QVERIFY(w.sent().isEmpty());
        w.press(u"correctBack"_s);
        QTRY_VERIFY(w.opened.isDone());
    }

    // Up to ten lines; a single line has no cross; removing renumbers the keys.
    void lines() {
        CorrectionWindow w(cashOrder());
        QTRY_VERIFY(w.ready());
        QVERIFY(!w.shows(u"correctRemove-0"_s));
        // The opening line plus nine added ones make ten. The button is checked before each
        // addition, so it must stay enabled up to the ninth and go off only at ten.
        for (int i = 1; i < 10; ++i) {
            QVERIFY(w.enabled(u"correctAddWay"_s));
            w.addLine();
        }
        QCOMPARE(w.dialog()->lineCount(), 10);
        QVERIFY(!w.enabled(u"correctAddWay"_s));
        QTRY_VERIFY(w.shows(u"correctRemove-9"_s));
        QCOMPARE(w.text(u"correctAmount-9"_s), QString());
        w.amount(2, u"222"_s);
        w.press(u"correctRemove-1"_s);
        QTRY_COMPARE(w.dialog()->lineCount(), 9);
        QCOMPARE(w.text(u"correctAmount-1"_s), u"222"_s);
        // After a removal the last key may belong to no widget or to a hidden one. Both are
        // accepted, as long as the user can't see a tenth line.
        QVERIFY(!w.find(u"correctAmount-9"_s) || !w.find(u"correctAmount-9"_s)->isVisible());
        QVERIFY(w.enabled(u"correctAddWay"_s));
        while (w.dialog()->lineCount() > 1) {
            const int last = w.dialog()->lineCount() - 1;
            w.press(u"correctRemove-"_s + QString::number(last));
            QTRY_COMPARE(w.dialog()->lineCount(), last);
        }
        QTRY_VERIFY(!w.shows(u"correctRemove-0"_s));
        QCOMPARE(w.text(u"correctAmount-0"_s), u"5000"_s);
        w.press(u"correctBack"_s);
        QTRY_VERIFY(w.opened.isDone());
    }

    // From 420 px of content a line is one row; narrower, the type stands above the amount.
    void lineLayout_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("row");
        QTest::newRow("wide") << 900 << true;
        // The width is the window's, not the content's: at 430 px the margins leave less than 420
        // px for the content, so the line is stacked.
        QTest::newRow("narrow") << 430 << false;
    }
    void lineLayout() {
        QFETCH(int, width);
        QFETCH(bool, row);
        CorrectionWindow w(cashOrder(), FakeResponse::json(typesAnswer()), width);
        QTRY_VERIFY(w.ready());
        w.addLine();
        QWidget* way = w.need(u"correctWay-0"_s);
        QWidget* amount = w.need(u"correctAmount-0"_s);
        // A widget has no useful position until the layout has run, so wait until the amount is
        // visible and has a width before measuring.
        QTRY_VERIFY(amount->isVisible() && amount->width() > 0);
        // The two fields may have different parents, so their own y values can't be compared. Both
        // are mapped to the window.
        const auto top = [&w](QWidget* x) { return x->mapTo(w.window.get(), QPoint()).y(); };
        // In a row the amount stands beside the type; else under it.
        QTRY_COMPARE(top(amount) < top(way) + way->height(), row);
        QCOMPARE(amount->width(), 150);
        if (row)
            QVERIFY(way->width() > 150);
        w.press(u"correctBack"_s);
        QTRY_VERIFY(w.opened.isDone());
    }

    // The checkbox names a payment by its type's name, else by its method.
    void paymentNames_data() {
        QTest::addColumn<QJsonObject>("record");
        QTest::addColumn<QString>("text");
        QTest::newRow("type name") << payment(u"p1"_s, u"CARD"_s, u"1200.00"_s, {},
                                              {{"paymentTypeName", "Халык"}})
                                   << u"Халык 1\u00A0200\u00A0₸"_s;
        QTest::newRow("display name")
            << payment(u"p1"_s, u"CARD"_s, u"1200.00"_s, {}, {{"displayName", "Терминал"}})
            << u"Терминал 1\u00A0200\u00A0₸"_s;
        QTest::newRow("nameless cash")
            << payment(u"p1"_s, u"CASH"_s, u"1200.00"_s, u"t-x"_s) << u"Наличные 1\u00A0200\u00A0₸"_s;
        // An empty name is treated like a missing one and falls through to the method. The
        // decimals appear here because 1200.50 is not a whole sum.
        QTest::newRow("an empty name") << payment(u"p1"_s, u"KASPI"_s, u"1200.50"_s, {}, {{"name", ""}})
                                       << u"Kaspi 1\u00A0200,50\u00A0₸"_s;
    }
    void paymentNames() {
        QFETCH(QJsonObject, record);
        QFETCH(QString, text);
        CorrectionWindow w(orderWith({record}));
        // Waiting for the dialog is enough here: the checkbox texts come from the order, not from
        // the loaded payment types.
        QTRY_VERIFY(w.dialog());
        QCOMPARE(w.text(u"correctFrom-p1"_s), text);
        w.press(u"correctBack"_s);
        QTRY_VERIFY(w.opened.isDone());
    }

    // Only the payments that may be corrected are offered, in the order's order.
    void correctableOnly() {
        // Each refused payment differs from a good one in a single field: a failed status, a
        // refund of only 1.00 out of 100.00, or a provider.
        QJsonObject failed = payment(u"f"_s, u"CASH"_s, u"100.00"_s);
        failed.insert("status", "FAILED");
        QJsonObject refunded = payment(u"r"_s, u"CASH"_s, u"100.00"_s);
        refunded.insert("refunded", "1.00");
        QJsonObject online = payment(u"o"_s, u"CARD"_s, u"100.00"_s);
        online.insert("provider", "site");
        CorrectionWindow w(orderWith({payment(u"b"_s, u"CARD"_s, u"700.00"_s), failed, refunded, online,
                                      payment(u"a"_s, u"CASH"_s, u"300.00"_s)}));
        QTRY_VERIFY(w.dialog());
        QCOMPARE(w.dialog()->payments().size(), 2);
        QVERIFY(w.find(u"correctFrom-b"_s) && w.find(u"correctFrom-a"_s));
        QVERIFY(!w.find(u"correctFrom-f"_s) && !w.find(u"correctFrom-r"_s) && !w.find(u"correctFrom-o"_s));
        w.press(u"correctBack"_s);
        QTRY_VERIFY(w.opened.isDone());
    }

    // The types a cashier picks by hand.
    void typeFilter_data() {
        QTest::addColumn<QJsonObject>("record");
        QTest::addColumn<bool>("offered");
        QTest::newRow("cash") << type(u"a"_s, u"Н"_s, u"CASH"_s, u"CASH"_s) << true;
        QTest::newRow("card") << type(u"a"_s, u"Н"_s, u"CARD"_s, u"CARD"_s) << true;
        QTest::newRow("kaspi") << type(u"a"_s, u"Н"_s, u"CARD"_s, u"KASPI"_s) << true;
        QTest::newRow("halyk") << type(u"a"_s, u"Н"_s, u"CARD"_s, u"HALYK"_s) << true;
        // Only an explicit false hides a type; a record without the key counts as active.
        QTest::newRow("no active key")
            << type(u"a"_s, u"Н"_s, u"CASH"_s, u"CASH"_s, QJsonValue::Undefined) << true;
        QTest::newRow("inactive") << type(u"a"_s, u"Н"_s, u"CASH"_s, u"CASH"_s, false) << false;
        // Kind and method are both checked: an online kind is refused even with a card method, and
        // a card kind is refused with an online method.
        QTest::newRow("online kind") << type(u"a"_s, u"Н"_s, u"ONLINE"_s, u"CARD"_s) << false;
        QTest::newRow("aggregator kind") << type(u"a"_s, u"Н"_s, u"AGGREGATOR"_s, u"CASH"_s) << false;
        QTest::newRow("online method") << type(u"a"_s, u"Н"_s, u"CARD"_s, u"ONLINE"_s) << false;
        QTest::newRow("no method") << QJsonObject{{"id", "a"}, {"kind", "CASH"}} << false;
    }
    void typeFilter() {
        QFETCH(QJsonObject, record);
        QFETCH(bool, offered);
        QCOMPARE(correctionTypes({PaymentType::fromJson(record)}).size(), offered ? 1 : 0);
    }

    // The types while loading (submit disabled), failed (the notice and its refresh), empty (no
    // lines), and loaded; only the offered types in the server's order, by name.
    void typeStates() {
        // The gate holds the answer back, so the loading state can be examined for as long as
        // needed. The answer behind it is a 500, so releasing it leads straight to the failed
        // state.
        FakeHold gate;
        CorrectionWindow w(cashOrder(), FakeResponse::error(500, "INTERNAL", "сбой").held(gate));
        QVERIFY(gate.waitForRequest());
        QTRY_VERIFY(w.dialog());
        QVERIFY(w.shows(u"correctTypesLoading"_s));
        QVERIFY(!w.enabled(u"correctSubmit"_s));
        QVERIFY(!w.shows(u"correctAmount-0"_s));
        QVERIFY(!w.f->server.requests("GET", kTypes).first().query.hasQueryItem(u"includeInactive"_s));
        gate.release();
        QTRY_VERIFY(w.dialog()->typesFailed());
        QVERIFY(w.shows(u"correctTypesFailed"_s));
        QVERIFY(!w.shows(u"correctTypesLoading"_s));
        QVERIFY(!w.enabled(u"correctSubmit"_s));

        // The new answer has to be set before the refresh is pressed, as the press sends the
        // request.
        w.f->server.on("GET", kTypes, FakeResponse::json(QJsonObject{{"items", QJsonArray{}}}));
        w.press(u"correctTypesRetry"_s);
        // A loaded but empty list has a value, which sets it apart from types that are loading or
        // have failed.
        QTRY_VERIFY(w.dialog()->paymentTypes().has_value());
        QVERIFY(w.shows(u"correctNoWays"_s));
        QVERIFY(!w.shows(u"correctTypesFailed"_s));
        QVERIFY(!w.shows(u"correctAmount-0"_s));
        QVERIFY(!w.shows(u"correctAddWay"_s));

        w.f->server.on("GET", kTypes, FakeResponse::json(typesAnswer()));
        // The failure notice and its refresh are hidden in the empty state, so the load is started
        // directly.
        w.dialog()->_loadTypes();
        QTRY_COMPARE(w.dialog()->paymentTypes()->size(), 3);
        QVERIFY(!w.shows(u"correctNoWays"_s));
        QVERIFY(w.shows(u"correctAmount-0"_s));
        QVERIFY(w.enabled(u"correctSubmit"_s));
        QComboBox* combo = w.need<TabroSelect>(u"correctWay-0"_s)->combo();
        QCOMPARE(combo->count(), 3);
        QCOMPARE(combo->itemText(0), u"Наличные"_s);
        QCOMPARE(combo->itemText(1), u"Kaspi QR"_s);
        QCOMPARE(combo->itemText(2), u"Терминал Halyk"_s);
        w.press(u"correctBack"_s);
        QTRY_VERIFY(w.opened.isDone());
    }

    // The POST: the chosen payments in the order's order, the lines in line order with two
    // decimals, the reason trimmed; the answer closes the dialog as its result.
    void sendsTheCorrection() {
        CorrectionWindow w(orderWith({payment(u"p1"_s, u"CASH"_s, u"1500.00"_s, u"t-cash"_s),
                                      payment(u"p2"_s, u"CASH"_s, u"100.00"_s, u"t-cash"_s),
                                      payment(u"p3"_s, u"CARD"_s, u"3500.00"_s, u"t-halyk"_s)}));
        QTRY_VERIFY(w.ready());
        // Without p2 the sum before is 1500 + 3500 = 5000, which the two lines of 3000 and 2000
        // match.
        w.press(u"correctFrom-p2"_s);
        fill(w, {{u"t-kaspi"_s, u"3000"_s}, {u"t-cash"_s, u"2000"_s}});
        w.type(u"correctReason"_s, u"  Гость платил Kaspi  "_s);
        QCOMPARE(w.missing(), std::nullopt);
        w.press(u"correctSubmit"_s);
        QTRY_VERIFY(w.opened.isDone());
        QCOMPARE(w.opened.result(), std::optional<PaymentCorrectionDone>(PaymentCorrectionDone::fromJson(correctionAnswer())));
        QCOMPARE(w.sent().size(), 1);
        // The whole body is compared, so an extra field fails the test as well as a wrong one.
        // Amounts travel as strings with two decimals, not as JSON numbers.
        QCOMPARE(w.lastBody(),
                 (QJsonObject{
                     {"paymentIds", QJsonArray{"p1", "p3"}},
                     {"lines", QJsonArray{QJsonObject{{"paymentTypeId", "t-kaspi"}, {"amount", "3000.00"}},
                                          QJsonObject{{"paymentTypeId", "t-cash"}, {"amount", "2000.00"}}}},
                     {"reason", "Гость платил Kaspi"}}));
        QVERIFY(!w.sent().first().header("Idempotency-Key").isEmpty());
        // With an answer to return, the order is not reloaded on this path, unlike when the
        // outcome is booked without one.
        QCOMPARE(w.reloads, 0);
    }

    // The key across presses of one dialog: kept after an unreachable server and after a 503,
    // dropped after a 422, so the press after it is a new operation.
    void keys() {
        CorrectionWindow w(cashOrder());
        QTRY_VERIFY(w.ready());
        fill(w, {{u"t-kaspi"_s, u"5000"_s}});
        w.type(u"correctReason"_s, u"Ошибся кассир"_s);
        // A gateway's page says nothing about whether the server booked the correction, so the
        // dialog must offer a repeat of the same operation.
        w.f->server.on("POST", kCorrection, FakeResponse::gatewayPage(503));
        w.press(u"correctSubmit"_s);
        QTRY_COMPARE(w.text(u"correctError"_s), u"Сервер не подтвердил исправление: оно могло пройти. Повторите его же — оно не задвоится"_s);
        QVERIFY(w.shows(u"correctError"_s));
        QVERIFY(!w.dialog()->sending());
        QCOMPARE(w.text(u"correctReason"_s), u"Ошибся кассир"_s);

        w.f->server.on("POST", kCorrection, FakeResponse::error(503, "UNAVAILABLE", "Сервис занят"));
        w.press(u"correctSubmit"_s);
        // The request is counted when it reaches the server, before the dialog has handled the
        // answer. The error text is only final once sending() is false again.
        QTRY_COMPARE(w.sent().size(), 2);
        QTRY_VERIFY(!w.dialog()->sending());
        QVERIFY(w.text(u"correctError"_s).contains(u"Сервис занят"_s));
        // Key and body must both repeat: the server can recognise the second request as the same
        // operation only if nothing in it has changed.
        QCOMPARE(w.sent().at(1).header("Idempotency-Key"), w.sent().at(0).header("Idempotency-Key"));
        QCOMPARE(w.sent().at(1).body, w.sent().at(0).body);

        w.f->server.on("POST", kCorrection,
                       FakeResponse::error(422, "VALIDATION_FAILED", "Оплата уже исправлена"));
        w.press(u"correctSubmit"_s);
        QTRY_COMPARE(w.sent().size(), 3);
        QTRY_VERIFY(!w.dialog()->sending());
        QVERIFY(w.text(u"correctError"_s).contains(u"Оплата уже исправлена"_s));
        // The press that gets the 422 still carries the old key, since the key is dropped on that
        // answer. The new one is first seen on the fourth request.
        QCOMPARE(w.sent().at(2).header("Idempotency-Key"), w.sent().at(0).header("Idempotency-Key"));

        w.f->server.on("POST", kCorrection, FakeResponse::json(correctionAnswer()));
        w.press(u"correctSubmit"_s);
        QTRY_VERIFY(w.opened.isDone());
        QCOMPARE(w.sent().size(), 4);
        QVERIFY(w.sent().at(3).header("Idempotency-Key") != w.sent().at(0).header("Idempotency-Key"));
        QCOMPARE(w.opened.result(), std::optional<PaymentCorrectionDone>(PaymentCorrectionDone::fromJson(correctionAnswer())));
    }

    // Booked without an answer to show: the dialog closes without a result, never offering a
    // retry; the opener reloads the order and shows the recorded message with its action.
    void mayBeBooked_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QJsonObject>("answer");
        // The server has already seen this key, so an earlier attempt may have been booked. This
        // is handled as recorded, not as an error to try again.
        QTest::newRow("already recorded")
            << 409
            << QJsonObject{
                   {"error", QJsonObject{{"code", "IDEMPOTENCY_KEY_REUSED"}, {"message", "уже записано"}}}};
        // A success status means the correction went through even if the answer can't be used, so
        // a missing or null number must not lead to a second sending.
        QTest::newRow("a success without number") << 200 << QJsonObject{{"id", "pc-1"}};
        QTest::newRow("a null number") << 200 << QJsonObject{{"id", "pc-1"}, {"number", QJsonValue::Null}};
    }
    void mayBeBooked() {
        QFETCH(int, status);
        QFETCH(QJsonObject, answer);
        CorrectionWindow w(cashOrder());
        QTRY_VERIFY(w.ready());
        w.f->server.on("POST", kCorrection, FakeResponse::json(answer, status));
        fill(w, {{u"t-kaspi"_s, u"5000"_s}});
        w.type(u"correctReason"_s, u"Ошибся кассир"_s);
        w.press(u"correctSubmit"_s);
        w.verifyClosedAsRecorded();
    }

    // While the correction is on its way nothing dismisses the dialog; the answer then closes it.
    void sendingCannotBeDismissed() {
        CorrectionWindow w(cashOrder());
        QTRY_VERIFY(w.ready());
        FakeHold gate;
        w.f->server.on("POST", kCorrection, FakeResponse::json(correctionAnswer()).held(gate));
        fill(w, {{u"t-kaspi"_s, u"5000"_s}});
        w.type(u"correctReason"_s, u"Ошибся кассир"_s);
        w.press(u"correctSubmit"_s);
        // The request must have reached the server and be held there before the checks below, or
        // they could run before or after the sending state.
        QVERIFY(gate.waitForRequest());
        QVERIFY(w.dialog()->sending());
        QCOMPARE(w.submit()->params().label, u"Исправляем"_s);
        QVERIFY(!w.enabled(u"correctSubmit"_s));
        QVERIFY(!w.enabled(u"correctBack"_s));
        QVERIFY(!w.enabled(u"correctAddWay"_s));
        w.verifyHeldUntilAnswered(gate, correctionAnswer());
    }

    // Another language: the texts change, what was typed, ticked and picked stays.
    void languageKeepsInput() {
        CorrectionWindow w(orderWith({payment(u"p1"_s, u"CASH"_s, u"1000.00"_s, u"t-cash"_s),
                                      payment(u"p2"_s, u"CASH"_s, u"2000.00"_s, u"t-cash"_s)}));
        QTRY_VERIFY(w.ready());
        w.press(u"correctFrom-p2"_s);
        fill(w, {{u"t-kaspi"_s, u"600"_s}, {u"t-halyk"_s, u"400"_s}});
        w.type(u"correctReason"_s, u"Ошибся кассир"_s);
        // The strings are shared by the whole process, and a failed QCOMPARE returns from the test
        // early. Without the guard the tests after it would run in Kazakh.
        const auto russianAgain = qScopeGuard([] {
            setAppStrings(stringsFor(u"ru"_s));
            tabroAnnounceLanguage();
        });
        // The strings are replaced before the announcement, because widgets that refresh on it
        // would otherwise read the old ones.
        setAppStrings(stringsFor(u"kk"_s));
        tabroAnnounceLanguage();
        auto* frame = w.dialog()->findChild<TabroDialogFrame*>();
        QTRY_COMPARE(frame->titleLabel()->text(), u"Төлемді түзету: № 52 тапсырыс"_s);
        QCOMPARE(w.submit()->params().label, u"Түзету"_s);
        QCOMPARE(w.text(u"correctAmount-0"_s), u"600"_s);
        QCOMPARE(w.text(u"correctAmount-1"_s), u"400"_s);
        // Type names come from the server, not from the app's strings, so the picked name reads
        // the same in both languages.
        QCOMPARE(w.need<TabroSelect>(u"correctWay-1"_s)->combo()->currentText(), u"Терминал Halyk"_s);
        QCOMPARE(w.text(u"correctReason"_s), u"Ошибся кассир"_s);
        QCOMPARE(w.dialog()->chosen(), QSet<QString>{u"p1"_s});
        // Only p1 is ticked, so 1000 before is matched by 600 + 400. If a tick, a type or an
        // amount had been lost, a message would appear here.
        QCOMPARE(w.missing(), std::nullopt);
        setAppStrings(stringsFor(u"ru"_s));
        tabroAnnounceLanguage();
        QCOMPARE(w.submit()->params().label, u"Исправить"_s);
        w.press(u"correctBack"_s);
        QTRY_VERIFY(w.opened.isDone());
    }

    // The window goes while the correction or the types are on their way: nothing touches the
    // gone dialog.
    void closedMidSend() {
        auto w = std::make_unique<CorrectionWindow>(cashOrder());
        QTRY_VERIFY(w->ready());
        FakeHold gate;
        w->f->server.on("POST", kCorrection, FakeResponse::json(correctionAnswer()).held(gate));
        fill(*w, {{u"t-kaspi"_s, u"5000"_s}});
        w->type(u"correctReason"_s, u"Ошибся кассир"_s);
        w->press(u"correctSubmit"_s);
        QVERIFY(gate.waitForRequest());
        w->verifyClosedMidSend(gate);
    }
    void closedMidTypes() {
        FakeHold gate;
        auto w =
            std::make_unique<CorrectionWindow>(cashOrder(), FakeResponse::json(typesAnswer()).held(gate));
        QVERIFY(gate.waitForRequest());
        // Only the window is destroyed. The fixture's server and controller live on in w, so the
        // held request can still be answered.
        w->window.reset();
        // The opener's future has to finish even when the window disappears under the dialog, or
        // its caller would wait forever.
        QTRY_VERIFY(w->opened.isDone());
        gate.release();
        // Waits until the late answer has been dealt with. Ending the test sooner would miss a
        // callback that touches the destroyed dialog.
        QVERIFY(allAnswered(*w->f->controller->api().client()));
    }
};

TABRO_TEST(PaymentCorrectionTest)
#include "payment_correction_test.moc"
