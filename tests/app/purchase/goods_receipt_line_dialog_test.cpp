// The goods receipt line dialog: its rules as a table of typed values, and against the fake
// server the last receipt's price hint, the body a save sends for a receipt of three lines, the
// fields that only some values call for, the batch field, the expiry picker's days and a save
// refused for a stale version.
#include "goods_receipt_fixture.h"
#include "test_main.h"
#include "ui/purchase/goods_receipt_line_dialog.h"

#include <QCalendarWidget>
#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;
using namespace receipt_test;

namespace {

// One case of theRules: required, line and hint set the form up, the fields from received to
// expiry are what the user typed, and valid is the expected verdict.
struct Typed {
    const char* label;
    bool required;
    Obj line;
    QString received;
    QString overReason;
    QString rejected;
    QString rejectReason;
    QString price;
    // The price from the last receipt, which stands in when the typed price is empty.
    std::optional<QString> hint;
    std::optional<QDate> expiry;
    bool valid;
};

// The list is static, so the reference and the labels handed to QTest stay good for the whole run,
// and both theRules_data and theRules see the same order.
const QList<Typed>& typedRows() {
    const Obj plain = lineJson(1);
    const Obj tracked = lineJson(1, {{"trackExpiry", true}});
    // Each row is meant to fail or pass for one cause. "1.1234567" is below the 10 ordered, so no
    // reason is missing and only its decimals can refuse it; "1234567890" has a reason, so only
    // its digits can. Reasons are judged without outer spaces: " ab " counts as two characters and
    // is refused, and a single character is refused even when no reason is required. A typed
    // rejected quantity of 0 is refused while a blank one passes. A tracked line needs a date for
    // 5 received, but not for 0.
    static const QList<Typed> rows{
        {"12,5 over 10 without a reason, required", true, plain, u"12,5"_s, {}, {}, {}, u"1200"_s, {}, {}, false},
        {"12,5 over 10 with a reason, required", true, plain, u"12,5"_s, u" Акция "_s, {}, {}, u"1200"_s, {}, {}, true},
        {"12,5 over 10 without a reason, not required", false, plain, u"12,5"_s, {}, {}, {}, u"1200"_s, {}, {}, true},
        {"a reason of one character, not required", false, plain, u"12,5"_s, u"a"_s, {}, {}, u"1200"_s, {}, {}, false},
        {"a reason of two characters, required", true, plain, u"12,5"_s, u" ab "_s, {}, {}, u"1200"_s, {}, {}, false},
        {"rejected 0", true, plain, u"10"_s, {}, u"0"_s, {}, u"1200"_s, {}, {}, false},
        {"rejected empty", true, plain, u"10"_s, {}, u"  "_s, {}, u"1200"_s, {}, {}, true},
        {"rejected without what is wrong", true, plain, u"10"_s, {}, u"2"_s, {}, u"1200"_s, {}, {}, false},
        {"rejected with what is wrong", true, plain, u"10"_s, {}, u"2"_s, u"Мокрые"_s, u"1200"_s, {}, {}, true},
        {"1 000,5 with a space", true, plain, u"1 000,5"_s, u"Акция"_s, {}, {}, u"1200"_s, {}, {}, true},
        {"seven decimals", true, plain, u"1.1234567"_s, {}, {}, {}, u"1200"_s, {}, {}, false},
        {"ten whole digits", true, plain, u"1234567890"_s, u"Акция"_s, {}, {}, u"1200"_s, {}, {}, false},
        {"received empty", true, plain, QString(), {}, {}, {}, u"1200"_s, {}, {}, false},
        {"price 0", true, plain, u"10"_s, {}, {}, {}, u"0"_s, {}, {}, false},
        {"price with three decimals", true, plain, u"10"_s, {}, {}, {}, u"1,005"_s, {}, {}, false},
        {"price empty with a hint", true, plain, u"10"_s, {}, {}, {}, QString(), u"1150"_s, {}, true},
        {"price empty without a hint", true, plain, u"10"_s, {}, {}, {}, QString(), {}, {}, false},
        {"tracked, received 5 without a date", true, tracked, u"5"_s, {}, {}, {}, u"1200"_s, {}, {}, false},
        {"tracked, received 5 with a date", true, tracked, u"5"_s, {}, {}, {}, u"1200"_s, {}, QDate(2025, 9, 1), true},
        {"tracked, received 0 without a date", true, tracked, u"0"_s, {}, {}, {}, u"1200"_s, {}, {}, true},
    };
    return rows;
}

// The body of the PUT of the lines.
QJsonArray sentLines(const ReceiptWindow& w) {
    const QList<FakeRequest> puts = w.f->server.requests("PUT", kReceiptPath + u"/lines"_s);
    // With no PUT sent the result is an empty array, so a size check fails plainly. With several,
    // the last one counts.
    return puts.isEmpty() ? QJsonArray() : puts.last().json().toObject().value("lines").toArray();
}

} // namespace

// The window tests follow one path: build a ReceiptWindow, tap a line, wait for a dialog field,
// type, then look at the widgets or at what the fake server received.
class GoodsReceiptLineDialogTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theRules_data() {
        // The column carries only an index into typedRows, and theRules looks the case up there.
        QTest::addColumn<int>("row");
        for (int i = 0; i < typedRows().size(); ++i)
            QTest::newRow(typedRows()[i].label) << i;
    }
    void theRules() {
        QFETCH(int, row);
        const Typed& t = typedRows()[row];
        // The form starts from the line and every typed field is then overwritten, blanks
        // included. The line's own received 10 and price 1200 therefore do not help a row pass;
        // its ordered quantity and expiry tracking still count.
        ReceiptLineForm form = ReceiptLineForm::of(GoodsReceiptLine::fromJson(t.line), t.hint, t.required);
        form.received = t.received;
        form.overReason = t.overReason;
        form.rejected = t.rejected;
        form.rejectReason = t.rejectReason;
        form.price = t.price;
        form.expiry = t.expiry;
        QCOMPARE(form.valid(), t.valid);
    }

    void theExpiryDays() {
        QCOMPARE(receiptExpiryBounds(QDate(2025, 6, 10)), qMakePair(QDate(2024, 1, 1), QDate(2030, 1, 1)));
        // Two days of the same year give the same bounds, so the day within the year must not
        // shift them.
        QCOMPARE(receiptExpiryBounds(QDate(2025, 12, 31)), qMakePair(QDate(2024, 1, 1), QDate(2030, 1, 1)));
    }

    // The line's own unit gives its price; another unit goes through the base cost, rounded to
    // whole tiyn; without the factor there is no hint.
    void thePriceHint_data() {
        QTest::addColumn<Obj>("last");
        QTest::addColumn<QJsonValue>("factor");
        QTest::addColumn<QString>("placeholder");
        QTest::addColumn<QString>("note");
        // The input unit differs from the line's, so its price of 99 must not appear anywhere. The
        // hint is 10.005 × 12 = 120.06; rounding the base cost before multiplying would give
        // 120.12 or 120.00 instead.
        const Obj other{{"occurredAt", "2025-05-20T06:00:00Z"}, {"supplierName", "Алма"}, {"inputUnit", "kg"},
                        {"inputUnitPrice", "99"}, {"baseUnitCost", "10.005"}};
        Obj same = other;
        same.insert("inputUnit", "мешок");
        same.insert("inputUnitPrice", "1150.5");
        const QString said = u"Прошлый приход 20.05.2025, Алма"_s;
        // The placeholder is written as a user would type it, without grouping, while the note
        // groups the thousands with a no-break space and adds the currency sign.
        QTest::newRow("the same unit") << same << QJsonValue("12") << u"1150,5"_s << said + u": 1\u00A0150,5\u00A0₸"_s;
        QTest::newRow("another unit") << other << QJsonValue("12") << u"120,06"_s << said + u": 120,06\u00A0₸"_s;
        // The note still tells the date and the supplier; only the price is left out of it.
        QTest::newRow("no factor") << other << QJsonValue() << QString() << said;
    }
    void thePriceHint() {
        QFETCH(Obj, last);
        QFETCH(QJsonValue, factor);
        QFETCH(QString, placeholder);
        QFETCH(QString, note);
        // The line has no price of its own, so the field starts empty and the hint can show as its
        // placeholder.
        Obj line = lineJson(1, {{"unitPrice", QJsonValue::Null}});
        // For the row without a factor the key is left out of the line altogether.
        if (!factor.isNull())
            line.insert("baseQtyPerPurchaseUnit", factor);
        ReceiptWindow w(receiptJson(u"DRAFT"_s, Arr{line}));
        w.f->server.on("GET", kBase + "/inventory-items/i1/last-receipt", FakeResponse::json(Obj{{"receipt", last}}));
        w.tapLine(u"receiptLine-1"_s);
        QTRY_VERIFY(w.shows(u"receiptPrice"_s));
        QCOMPARE(w.need<QLineEdit>(u"receiptPrice"_s)->placeholderText(), placeholder);
        // value(0) gives an empty request when none was sent, so a missing look-up fails the
        // comparison without reading past the list. The look-up must be narrowed to the receipt's
        // supplier.
        QCOMPARE(w.f->server.requests("GET", kBase + "/inventory-items/i1/last-receipt").value(0).query.toString(),
                 u"supplierId=s1"_s);
        // 06:00 UTC is the same day in the branch.
        QCOMPARE(w.text(u"lastReceiptHint"_s), note);
        // The line has 10 received of 10 ordered, so the price is all that can hold the save back:
        // with a hint it is offered, without one it is not.
        QCOMPARE(w.enabled(u"saveReceiptLine"_s), !placeholder.isEmpty());
    }

    // A failed look-up is no hint and says nothing.
    void aFailedLookUpIsNoHint() {
        ReceiptWindow w(receiptJson(u"DRAFT"_s, Arr{lineJson(1, {{"unitPrice", QJsonValue::Null}})}));
        w.f->server.on("GET", kBase + "/inventory-items/i1/last-receipt", FakeResponse::error(500, u"BROKEN"_s));
        w.tapLine(u"receiptLine-1"_s);
        QTRY_VERIFY(w.shows(u"receiptPrice"_s));
        // The label must be absent, not merely empty.
        QVERIFY(!w.find<QLabel>(u"lastReceiptHint"_s));
        QCOMPARE(w.message(), QString());
        QVERIFY(!w.enabled(u"saveReceiptLine"_s));
    }

    // Saving one line sends every line in order, none with its id or number; the edited one
    // with what was typed, the hint as its price, and without the keys it has no value for.
    void aSaveSendsEveryLine() {
        // Each line tests another part of the body: the first a rejected quantity of zero, the
        // second the edit, the third null values on a line nobody touched.
        const Arr lines{lineJson(1, {{"rejectedQty", "0.000"}, {"lotNo", "A-1"}}),
                        lineJson(2, {{"rejectedQty", "1"}, {"rejectReason", "Мокрые"}, {"unitPrice", QJsonValue::Null},
                                     {"baseQtyPerPurchaseUnit", "12"}, {"expiryDate", "2025-07-01"}}),
                        lineJson(3, {{"receivedQty", QJsonValue::Null}, {"supplierProductId", QJsonValue::Null}})};
        ReceiptWindow w(receiptJson(u"CHECKING"_s, lines));
        // ReceiptWindow serves the look-up for i1 only, and the line tapped here is i2.
        w.f->server.on("GET", kBase + "/inventory-items/i2/last-receipt",
                       FakeResponse::json(Obj{{"receipt", Obj{{"occurredAt", "2025-05-20T06:00:00Z"},
                                                              {"inputUnit", "kg"}, {"baseUnitCost", "10.005"}}}}));
        // Version 4 in the answer is how the test knows that the save has landed and the screen
        // took the new receipt.
        Obj answer = receiptJson(u"CHECKING"_s, lines, {{"version", 4}});
        w.f->server.on("PUT", kReceiptPath + u"/lines"_s, FakeResponse::json(answer));
        w.tapLine(u"receiptLine-2"_s);
        QTRY_VERIFY(w.shows(u"receivedQty"_s));
        // The line comes with 1 rejected, so its reason field is open from the start.
        QVERIFY(w.shows(u"rejectReason"_s));
        // 1000.5 is more than the 10 ordered, which brings up the field for the reason.
        w.type(u"receivedQty"_s, u"1 000,5"_s);
        QVERIFY(w.shows(u"overReason"_s));
        w.type(u"overReason"_s, u"  Акция  "_s);
        // Clearing the quantity hides its reason, and "Мокрые", though it was on the line, must
        // not be sent either.
        w.type(u"rejectedQty"_s, QString());
        QVERIFY(!w.shows(u"rejectReason"_s));
        w.type(u"receiptLot"_s, u" Б-7 "_s);
        QVERIFY(w.enabled(u"saveReceiptLine"_s));
        w.press(u"saveReceiptLine"_s);
        // The requests are looked at only after this wait, since the save runs asynchronously.
        QTRY_COMPARE(w.screen->receipt()->receipt.version, std::optional<qint64>(4));
        QCOMPARE(w.f->server.requests("PUT", kReceiptPath + u"/lines"_s).value(0).header("If-Match"), QByteArray("\"3\""));
        const QJsonArray sent = sentLines(w);
        QCOMPARE(sent.size(), 3);
        // The zero rejected quantity is left out of the body. The extra parentheses keep the
        // commas inside the braces from splitting the macro's arguments.
        QCOMPARE(sent[0].toObject(), (Obj{{"supplierProductId", "sp1"}, {"receivedQty", "10"}, {"unitPrice", "1200"},
                                          {"lotNo", "A-1"}, {"purchaseOrderLineId", "pol1"}}));
        // "1 000,5" goes out as 1000.5 and the reason and lot are trimmed. The price was never
        // typed: it is the hint, 12 × 10.005 = 120.06. The expiry date was not touched and must be
        // kept.
        QCOMPARE(sent[1].toObject(), (Obj{{"supplierProductId", "sp2"}, {"receivedQty", "1000.5"},
                                          {"overReceiptReason", "Акция"}, {"unitPrice", "120.06"},
                                          {"lotNo", "Б-7"}, {"expiryDate", "2025-07-01"},
                                          {"purchaseOrderLineId", "pol2"}}));
        // These two keys are sent as null where other missing values are omitted, so the untouched
        // line is not given a quantity it never had.
        QCOMPARE(sent[2].toObject(), (Obj{{"supplierProductId", QJsonValue::Null}, {"receivedQty", QJsonValue::Null},
                                          {"unitPrice", "1200"}, {"purchaseOrderLineId", "pol3"}}));
        QTRY_VERIFY(!w.shows(u"saveReceiptLine"_s));
        QCOMPARE(w.message(), u"Сохранено"_s);
        // A line save does not tell the host.
        QCOMPARE(w.changed, 0);
    }

    void reasonsNotRequiredAreMarkedOptional() {
        ReceiptWindow w(receiptJson(u"DRAFT"_s), {.reasonsRequired = false});
        w.tapLine(u"receiptLine-1"_s);
        QTRY_VERIFY(w.shows(u"receivedQty"_s));
        // Received equals ordered at first, so there is nothing to explain yet.
        QVERIFY(!w.shows(u"overReason"_s));
        w.type(u"receivedQty"_s, u"12,5"_s);
        QCOMPARE(w.text(u"overReasonLabel"_s), u"Почему больше заказанного (необязательно)"_s);
        QVERIFY(w.enabled(u"saveReceiptLine"_s));
    }

    // Without the right to draft a receipt the line opens, but its save is not offered.
    void aLineSaveAsksTheDraftRight() {
        // Reasons are switched off so that 12,5 of 10 is a valid entry, the same one that enables
        // the save in the test above. The missing right is then the only thing that can disable
        // it.
        ReceiptWindow w(receiptJson(u"DRAFT"_s), {.rights = {u"po.send"_s}, .reasonsRequired = false});
        w.tapLine(u"receiptLine-1"_s);
        QTRY_VERIFY(w.shows(u"receivedQty"_s));
        w.type(u"receivedQty"_s, u"12,5"_s);
        QVERIFY(!w.enabled(u"saveReceiptLine"_s));
    }

    // The batch field keeps the dialog as it is: an error shown stays. A stale version is shown,
    // the receipt is read again, and the next save carries its version and what was typed.
    void aStaleVersionIsNotRefusedForever() {
        ReceiptWindow w(receiptJson(u"DRAFT"_s));
        w.f->server.on("PUT", kReceiptPath + u"/lines"_s,
                       FakeResponse::json(Obj{{"error", Obj{{"code", "CONFLICT"},
                                                            {"message", "Приёмку уже изменили"},
                                                            {"details", Obj{{"expectedVersion", 3},
                                                                            {"currentVersion", 5}}}}}},
                                          409));
        w.tapLine(u"receiptLine-1"_s);
        QTRY_VERIFY(w.shows(u"receivedQty"_s));
        w.type(u"receivedQty"_s, u"9"_s);
        // Served before the press, because the refused save makes the screen read the receipt
        // again and that read has to find version 5.
        w.f->server.on("GET", kReceiptPath, FakeResponse::json(receiptJson(u"DRAFT"_s, Arr{lineJson(1)}, {{"version", 5}})));
        w.press(u"saveReceiptLine"_s);
        QTRY_VERIFY(w.shows(u"formError"_s));
        // Kept to check that the very same text is still there after more typing.
        const QString refused = w.text(u"formError"_s);
        QVERIFY(!refused.isEmpty());
        QTRY_COMPARE(w.screen->receipt()->receipt.version, std::optional<qint64>(5));
        w.type(u"receiptLot"_s, u"Б-1"_s);
        QVERIFY(w.shows(u"formError"_s));
        QCOMPARE(w.text(u"formError"_s), refused);
        // The receipt just read again says 10, so a dialog refilled from it would lose the typed
        // 9.
        QCOMPARE(w.need<QLineEdit>(u"receivedQty"_s)->text(), u"9"_s);
        w.f->server.on("PUT", kReceiptPath + u"/lines"_s,
                       FakeResponse::json(receiptJson(u"DRAFT"_s, Arr{lineJson(1)}, {{"version", 6}})));
        w.press(u"saveReceiptLine"_s);
        QTRY_COMPARE(w.screen->receipt()->receipt.version, std::optional<qint64>(6));
        const QList<FakeRequest> puts = w.f->server.requests("PUT", kReceiptPath + u"/lines"_s);
        // One PUT for each press: the refused save is not repeated by itself.
        QCOMPARE(puts.size(), 2);
        QCOMPARE(puts[1].header("If-Match"), QByteArray("\"5\""));
        QCOMPARE(sentLines(w)[0].toObject().value("receivedQty").toString(), u"9"_s);
        QCOMPARE(sentLines(w)[0].toObject().value("lotNo").toString(), u"Б-1"_s);
    }

    // From today in the branch, 10 June 2025: no day before 1 January 2024 nor after 1 January
    // 2030; a picked day is what the line then needs and sends.
    void theExpiryPicker() {
        // A tracked line without a date: everything else on it is valid, so the date alone holds
        // the save back.
        ReceiptWindow w(receiptJson(u"DRAFT"_s, Arr{lineJson(1, {{"trackExpiry", true}})}));
        w.tapLine(u"receiptLine-1"_s);
        QTRY_VERIFY(w.shows(u"receiptExpiry"_s));
        QCOMPARE(w.text(u"receiptExpiryCaptionLabel"_s), u"Годен до: обязательно для этой позиции"_s);
        QCOMPARE(w.text(u"receiptExpiry"_s), u"Выбрать дату"_s);
        QVERIFY(!w.enabled(u"saveReceiptLine"_s));
        w.press(u"receiptExpiry"_s);
        QTRY_VERIFY(w.find<QCalendarWidget>(u"datePickerCalendar"_s));
        auto* calendar = w.find<QCalendarWidget>(u"datePickerCalendar"_s);
        // The same bounds as theExpiryDays checks, here as they reach the calendar.
        QCOMPARE(calendar->minimumDate(), QDate(2024, 1, 1));
        QCOMPARE(calendar->maximumDate(), QDate(2030, 1, 1));
        // With no date on the line the calendar starts at today by the fixed clock of
        // ReceiptWindow, not by the machine's.
        QCOMPARE(calendar->selectedDate(), QDate(2025, 6, 10));
        // Selecting a day in the calendar is followed by the done button, and only then is the
        // field's text expected to change.
        calendar->setSelectedDate(QDate(2025, 9, 1));
        w.press(u"datePickerDone"_s);
        QTRY_COMPARE(w.text(u"receiptExpiry"_s), u"01.09.2025"_s);
        QVERIFY(w.enabled(u"saveReceiptLine"_s));
    }
};

TABRO_TEST(GoodsReceiptLineDialogTest)
#include "goods_receipt_line_dialog_test.moc"
