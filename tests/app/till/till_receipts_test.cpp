// The full receipts report of one shift against the fake server: the notes of a receipt, the
// sections with their receipts, refunds and totals on screen, the print and the spreadsheet
// material with their signs, an empty shift, counts that are no whole numbers, and the page
// closed while it reads.
#include "app_language.h"
#include "i18n/finance/finance_texts.h"
#include "kit_test_theme.h"
#include "test_main.h"
#include "till_windows_fixture.h"
#include "ui/finance/till/till_receipts_page.h"

#include <QApplication>
#include <QPointer>

using namespace till;

namespace {
// The id s1 in the path must match the one the tests open the page with, or the page would ask for
// an address that has no answer set here.
const QString path = b + "/till-sessions/s1/receipts";

// A receipt with the usual members, changed or extended by extra. A key present in both takes the
// value from extra: p2 in cashSection() turns 6500.00 into 2500.00 this way.
QJsonObject receipt(const QString& id, QJsonObject extra) {
    QJsonObject made{{"paymentId", id}, {"at", "2026-03-05T05:12:00Z"}, {"orderNo", 4802},
                     {"cashierName", "Ким Дмитрий"}, {"amount", "6500.00"}};
    for (auto it = extra.begin(); it != extra.end(); ++it)
        made.insert(it.key(), it.value());
    return made;
}

// The sums agree with the entries: sales 6500 + 2500 = 9000, refunds 1200 + 500 = 1700, total 9000
// - 1700 = 7300. Keep them in step when an entry changes, as the tests expect these figures.
// Refund r1 has no reason and r2 has one, which covers both forms of the note.
QJsonObject cashSection() {
    return {{"paymentTypeId", "pt-cash"},
            {"name", "Наличные"},
            {"salesCount", 2},
            {"salesSum", "9000.00"},
            {"refundsCount", 2},
            {"refundsSum", "1700.00"},
            {"total", "7300.00"},
            {"receipts", QJsonArray{receipt("p1", {{"orderType", "DINE_IN"}, {"table", 7}}),
                                    receipt("p2", {{"amount", "2500.00"}, {"otherTypes", QJsonArray{"Kaspi QR"}}})}},
            {"refunds", QJsonArray{QJsonObject{{"refundId", "r1"},
                                               {"at", "2026-03-05T08:30:00Z"},
                                               {"orderNo", 4802},
                                               {"byName", "Ким Дмитрий"},
                                               {"amount", "1200.00"}},
                                   QJsonObject{{"refundId", "r2"},
                                               {"at", "2026-03-05T09:00:00Z"},
                                               {"orderNo", 4805},
                                               {"byName", "Сейтова Алия"},
                                               {"amount", "500.00"},
                                               {"reason", "Холодное"}}}}};
}

// The count 2 and the total 7300.00 are fixed to suit one cashSection(); they are not worked out
// from the sections passed in. An empty list therefore still reports 7300.00, which emptyShift()
// relies on.
QJsonObject report(const QJsonArray& sections, QJsonObject extra = {}) {
    QJsonObject made{{"number", 12},
                     {"businessDate", "2026-03-05"},
                     {"companyName", "Ovelka"},
                     {"restaurantName", "Абая"},
                     {"cashierName", "Ким Дмитрий"},
                     {"openedAt", "2026-03-05T03:00:00Z"},
                     {"closedAt", "2026-03-05T15:30:00Z"},
                     {"acceptedByName", "Сейтова Алия"},
                     {"sections", sections},
                     {"salesCount", 2},
                     {"total", "7300.00"}};
    for (auto it = extra.begin(); it != extra.end(); ++it)
        made.insert(it.key(), it.value());
    return made;
}

// Opens the page on a given answer and returns once the report has been read, so a test can look
// at the screen straight away.
struct Receipts {
    Signed s{{}};
    TillReceiptsPage* page = nullptr;
    explicit Receipts(const QJsonObject& answer) {
        // The answer is set before the page is shown, so that it is there when the page sends its
        // request.
        s.server().on("GET", path, FakeResponse::json(answer));
        page = s.show(new TillReceiptsPage(s.c(), u"s1"_qs));
        // The reply comes through the event loop; QTRY_VERIFY keeps the loop running until the
        // page has its data.
        QTRY_VERIFY(page->data().has_value());
    }
};
} // namespace

class TillReceiptsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row adds members to the plain receipt of 6500.00 and lists the notes expected, one
    // entry for each line of notes.
    void notes_data() {
        QTest::addColumn<QJsonObject>("extra");
        QTest::addColumn<QStringList>("notes");
        // These four parts share one line, joined by commas. The order's total is named because
        // 9000 differs from the 6500 paid.
        QTest::newRow("type, table, prepaid, other total")
            << QJsonObject{{"orderType", "DELIVERY"}, {"table", "12А"}, {"prepaid", true}, {"orderTotal", "9000.00"}}
            << QStringList{u"доставка, стол 12А, Предоплата, итог заказа 9\u00a0000\u00a0₸"_qs};
        // "6500" and "6500.00" are the same amount though different texts, so the order's total is
        // not repeated. TAKEAWAY adds no word, and with prepaid false no note is left at all.
        QTest::newRow("total equal to the amount, unknown type")
            << QJsonObject{{"orderType", "TAKEAWAY"}, {"orderTotal", "6500"}, {"prepaid", false}} << QStringList{};
        // Each discount has a line of its own. PROMO_CODE adds a word and STAFF adds none. People
        // are cut to surname and first initial, so a patronymic is dropped: "Сейтова Алия
        // Маратовна" becomes "Сейтова А.".
        QTest::newRow("discounts")
            << QJsonObject{{"discounts",
                            QJsonArray{QJsonObject{{"name", "Стажёр"}, {"kind", "STAFF"}},
                                       QJsonObject{{"name", "Весна"},
                                                   {"kind", "PROMO_CODE"},
                                                   {"amount", "900.00"},
                                                   {"appliedByName", "Ким Дмитрий"},
                                                   {"approvedByName", "Сейтова Алия Маратовна"}}}}}
            << QStringList{u"Скидка «Стажёр»: −нет"_qs,
                           u"Скидка «Весна», промокод: −900\u00a0₸, дал Ким Д., разрешил Сейтова А."_qs};
        QTest::newRow("mixed payment") << QJsonObject{{"otherTypes", QJsonArray{"Kaspi QR", "Glovo"}}}
                                       << QStringList{u"Смешанная оплата: ещё Kaspi QR, Glovo"_qs};
    }
    // Calls notes() with no page and no server. The receipt goes through fromJson() first, so the
    // rows also depend on how its members are read.
    void notes() {
        QFETCH(QJsonObject, extra);
        QTEST(TillReceiptsPage::notes(TillReceipt::fromJson(receipt("p", extra)), Strings::of().finance()),
              "notes");
    }

    // Sections on screen: receipts with their notes, the refunds with the minus sign, the totals.
    void screen() {
        Receipts r(report({cashSection()}));
        ScreenHarness& ui = r.s.ui;
        QCOMPARE(ui.text(u"rcHead"_qs), u"Смена № 12 за 5 марта"_qs);
        // The order counts as well as the words. Times are shown five hours ahead of the UTC sent:
        // 03:00 becomes 08:00 and 15:30 becomes 20:30.
        QCOMPARE(r.page->facts(),
                 (QList<std::pair<QString, QString>>{{u"Сеть"_qs, u"Ovelka, Абая"_qs},
                                                     {u"Кассир"_qs, u"Ким Дмитрий"_qs},
                                                     {u"Открыта"_qs, u"05.03, 08:00"_qs},
                                                     {u"Закрыта"_qs, u"05.03, 20:30"_qs},
                                                     {u"Принял"_qs, u"Сейтова Алия"_qs}}));
        // The ids of a section's parts end in its paymentTypeId, here pt-cash, and those of single
        // lines in the payment's or refund's own id.
        auto* lines = ui.need<TillLineList>(u"rcLines-pt-cash"_qs);
        QVERIFY(lines);
        const TillLine* first = lineOf(lines, u"rcReceipt-p1"_qs);
        QVERIFY(first);
        // Sent as 05:12 UTC.
        QCOMPARE(first->lead, u"10:12"_qs);
        QCOMPARE(first->title, u"№ 4802 · Ким Д."_qs);
        QCOMPARE(first->value, u"6\u00a0500\u00a0₸"_qs);
        QCOMPARE(first->notes, QStringList{u"в зале, стол 7"_qs});
        // The refunds stand in the same list as the receipts, under a line of their own.
        QVERIFY(lineOf(lines, u"rcRefunds-pt-cash"_qs));
        const TillLine* refund = lineOf(lines, u"rcRefund-r1"_qs);
        QVERIFY(refund);
        QCOMPARE(refund->title, u"№ 4802"_qs);
        // The server sends refunds as positive sums and the page adds the sign. On screen it is
        // the minus character "−", while the print uses the plain hyphen "-", so the two expected
        // texts are not interchangeable.
        QCOMPARE(refund->value, u"−1\u00a0200\u00a0₸"_qs);
        QCOMPARE(refund->notes, QStringList{u"вернул Ким Д."_qs});
        QCOMPARE(lineOf(lines, u"rcRefund-r2"_qs)->notes, QStringList{u"вернул Сейтова А., Холодное"_qs});
        // The section's sum of refunds, 1200 + 500, has the minus sign too. The endings Value and
        // Label pick out the two halves of a total's row.
        QCOMPARE(ui.text(u"rcRefundsLine-pt-cashValue"_qs), u"−1\u00a0700\u00a0₸"_qs);
        QCOMPARE(ui.text(u"rcTotal-pt-cashValue"_qs), u"7\u00a0300\u00a0₸"_qs);
        QCOMPARE(ui.text(u"rcGrandTotalLabel"_qs), u"Итого по смене, 2 чек."_qs);
        QVERIFY(ui.shows(u"rcPrint"_qs) && ui.shows(u"rcExcel"_qs));
    }

    // A new language: the page's parts take their words in place; the focused list keeps the
    // focus and nothing is read again.
    void aLanguageSwitchKeepsThePage() {
        Receipts r(report({cashSection()}));
        ScreenHarness& ui = r.s.ui;
        // A QPointer turns null when its object is deleted, which is how the test notices a list
        // that was rebuilt instead of updated.
        const QPointer<TillLineList> lines = ui.need<TillLineList>(u"rcLines-pt-cash"_qs);
        lines->setFocus(Qt::TabFocusReason);
        // Focus may arrive only after the window becomes active, so it is waited for.
        QTRY_VERIFY(lines->hasFocus());
        const QString head = ui.text(u"rcHead"_qs);
        const QString refundNote = lineOf(lines, u"rcRefund-r1"_qs)->notes.value(0);
        // Counted after the first load, so any request beyond this number was caused by the
        // language switch.
        const qsizetype sent = r.s.server().requests().size();

        const auto language = switchAppLanguage(u"kk"_qs);
        // The expected words are taken from the Kazakh texts themselves, so rewording a
        // translation does not break the test.
        const FinanceTexts& kk = stringsFor(u"kk"_qs).finance();
        QVERIFY(lines);
        // The list found by its id must be the very object from before; a new one under the same
        // id would fail here.
        QCOMPARE(ui.need<TillLineList>(u"rcLines-pt-cash"_qs), lines.data());
        QCOMPARE(QApplication::focusWidget(), lines.data());
        // The heading and the refund's note are only checked to have changed, not for their exact
        // words.
        QVERIFY(ui.text(u"rcHead"_qs) != head);
        QCOMPARE(lineOf(lines, u"rcRefunds-pt-cash"_qs)->title, kk.rcRefunds());
        QVERIFY(lineOf(lines, u"rcRefund-r1"_qs)->notes.value(0) != refundNote);
        QVERIFY(ui.text(u"rcGrandTotalLabel"_qs).startsWith(kk.rcGrandTotal()));
        QCOMPARE(ui.find(u"rcPrint"_qs)->toolTip(), kk.print());
        QCOMPARE(r.s.server().requests().size(), sent);
    }

    // The print: the title, text amounts and the refunds' "-" inside the amount, the reason after
    // "Возвраты"; the spreadsheet: the same rows with numbers, refunds negative.
    // A new theme re-colours the page in place: the lines, the head and the totals stay, the
    // focused list keeps the focus, and nothing is read again.
    void aThemeChangeKeepsThePage() {
        // Starts from the light theme explicitly, so that the switch to dark below is a real
        // change whatever theme was set before.
        const KitScope scope({.theme = kitTheme(TabroBrightness::light)});
        Receipts r(report({cashSection()}));
        ScreenHarness& ui = r.s.ui;
        // Guarded pointers to one part of each kind: the list, the heading, a section's total and
        // the shift's total. Each would turn null if the page threw that part away.
        const QPointer<QWidget> lines = ui.need<TillLineList>(u"rcLines-pt-cash"_qs);
        const QPointer<QWidget> head = ui.find(u"rcHead"_qs);
        const QPointer<QWidget> total = ui.find(u"rcTotal-pt-cash"_qs);
        const QPointer<QWidget> grand = ui.find(u"rcGrandTotalValue"_qs);
        lines->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(lines->hasFocus());
        const qsizetype sent = r.s.server().requests().size();

        scope.apply({.theme = kitTheme(TabroBrightness::dark)});
        // Comes first because the comparisons below use data() and the palettes, which need living
        // widgets.
        QVERIFY(lines && head && total && grand);
        QCOMPARE(ui.find(u"rcLines-pt-cash"_qs), lines.data());
        QCOMPARE(ui.find(u"rcHead"_qs), head.data());
        QCOMPARE(ui.find(u"rcTotal-pt-cash"_qs), total.data());
        QCOMPARE(QApplication::focusWidget(), lines.data());
        // TabroTheme::of() is read after the switch, so the expected colour is the dark theme's. A
        // label that kept its old palette would fail here even though it survived.
        QCOMPARE(head->palette().color(QPalette::WindowText), TabroTheme::of().neutrals.text);
        QCOMPARE(grand->palette().color(QPalette::WindowText), TabroTheme::of().neutrals.text);
        QCOMPARE(r.s.server().requests().size(), sent);
    }

    // Checks the rows first, then the two files made from them by pressing the page's own buttons.
    void printAndSpreadsheet() {
        Receipts r(report({cashSection()}));
        QCOMPARE(r.page->title(), u"Полный отчёт смены. Смена № 12 за 5 марта"_qs);
        // With false the amounts come as finished text, such as "6 500 ₸", ready for the print.
        const QList<QVariantList> printed = r.page->tableRows(false);
        // Seven rows: the section's name, two receipts, two refunds, the section's total and the
        // shift's total.
        QCOMPARE(printed.size(), 7);
        // Rows are filled up to five cells with empty values, so the amount stays in the fourth
        // column and the note in the fifth.
        QCOMPARE(printed[0], (QVariantList{u"Наличные"_qs, QVariant(), QVariant(), QVariant(), QVariant()}));
        QCOMPARE(printed[1], (QVariantList{u"10:12"_qs, u"№ 4802"_qs, u"Ким Д."_qs, u"6\u00a0500\u00a0₸"_qs,
                                           u"в зале, стол 7"_qs}));
        QCOMPARE(printed[3], (QVariantList{u"13:30"_qs, u"№ 4802"_qs, u"Ким Д."_qs, u"-1\u00a0200\u00a0₸"_qs,
                                           u"Возвраты"_qs}));
        // The reason is joined to the word for refunds in the last cell; the row before, whose
        // refund has no reason, holds the word alone.
        QCOMPARE(printed[4][4], QVariant(u"Возвраты: Холодное"_qs));
        QCOMPARE(printed[5], (QVariantList{u"Итого"_qs, u"Наличные"_qs, u"2 чек."_qs, u"7\u00a0300\u00a0₸"_qs, QVariant()}));
        QCOMPARE(printed[6], (QVariantList{u"Итого по смене"_qs, QVariant(), u"2 чек."_qs, u"7\u00a0300\u00a0₸"_qs,
                                           QVariant()}));

        SavedFiles files(r.s.c());
        // The file's name is set before the button is pressed, because the save takes it from
        // there.
        const QString page = files.next(u"receipts.html"_qs);
        r.s.ui.press(u"rcPrint"_qs);
        QTRY_VERIFY(QFile::exists(page));
        // Only the beginning is compared: the title and a space, with more text free to follow.
        QVERIFY(files.suggested().startsWith(u"Полный отчёт смены. Смена № 12 за 5 марта "_qs));
        const QString html = QString::fromUtf8(SavedFiles::read(page));
        QVERIFY(html.contains(u"<h1>Полный отчёт смены. Смена № 12 за 5 марта</h1>"_qs));
        // The shift's facts go into the print as paragraphs above or beside the table's own cells,
        // with the label in bold.
        QVERIFY(html.contains(u"<p><b>Принял:</b> Сейтова Алия</p>"_qs));
        QVERIFY(html.contains(u"<td>-1\u00a0200\u00a0₸</td>"_qs));

        const QString sheetFile = files.next(u"receipts.xlsx"_qs);
        r.s.ui.press(u"rcExcel"_qs);
        QTRY_VERIFY(QFile::exists(sheetFile));
        const Sheet sheet = readSheet(SavedFiles::read(sheetFile));
        // One row more than the print's seven, so each printed row n is found here at n + 1: the
        // first receipt moves from 1 to 2, the first refund from 3 to 4 and the shift's total from
        // 6 to 7.
        QCOMPARE(sheet.rows.size(), 8);
        // Column D is the fourth, the amount. It holds the bare figure, without the spaces and the
        // currency sign of the print.
        QCOMPARE(cellsOf(sheet.rows[2]).value("D"), (ReadCell{u"6500.00"_qs, true}));
        QCOMPARE(cellsOf(sheet.rows[4]).value("D"), (ReadCell{u"-1200.00"_qs, true}));
        QCOMPARE(cellsOf(sheet.rows[7]).value("D"), (ReadCell{u"7300.00"_qs, true}));
    }

    // No payments: the empty text and the grand total; the print holds the shift row alone. A
    // count that is no whole number leaves its "чек." out; an open, unaccepted shift says so.
    void emptyShift() {
        // The extra 2.5 replaces the usual count of 2. The keys of closing and acceptance are then
        // taken out, as in a shift that is still open.
        QJsonObject data = report({}, {{"salesCount", 2.5}});
        data.remove("closedAt");
        data.remove("acceptedByName");
        Receipts r(data);
        QCOMPARE(r.s.ui.text(u"rcEmpty"_qs), u"В смене нет оплат"_qs);
        QCOMPARE(r.s.ui.text(u"rcGrandTotalLabel"_qs), u"Итого по смене"_qs);
        // The count's cell is left empty, not dropped, so the total keeps its place in the fourth
        // column.
        QCOMPARE(r.page->tableRows(false),
                 (QList<QVariantList>{{u"Итого по смене"_qs, QVariant(), QVariant(), u"7\u00a0300\u00a0₸"_qs, QVariant()}}));
        // Four facts instead of five: the closing time goes away when it is missing, while the
        // acceptance stays and says that it has not happened.
        QCOMPARE(r.page->facts().size(), 4);
        QCOMPARE(r.page->facts().last(), (std::pair<QString, QString>{u"Принял"_qs, u"ещё не принята"_qs}));
    }

    void countText_data() {
        QTest::addColumn<QJsonValue>("count");
        QTest::addColumn<QString>("shown");
        QTest::newRow("whole") << QJsonValue(3) << u"3 чек."_qs;
        // JSON has one kind of number, so 4.0 counts as whole.
        QTest::newRow("whole as real") << QJsonValue(4.0) << u"4 чек."_qs;
        QTest::newRow("fraction") << QJsonValue(2.5) << QString();
        QTest::newRow("text") << QJsonValue(u"3"_qs) << QString();
        QTest::newRow("beyond int") << QJsonValue(1e12) << QString();
        // Putting an Undefined value into a QJsonObject leaves the key out, so this row tests a
        // missing member.
        QTest::newRow("absent") << QJsonValue(QJsonValue::Undefined) << QString();
    }
    void countText() {
        QFETCH(QJsonValue, count);
        QFETCH(QString, shown);
        // Counts are read as the report's section reads them.
        const std::optional<int> read =
            TillReceiptSection::fromJson(QJsonObject{{"salesCount", count}}).salesCount;
        // No text and an empty text are treated alike here; the rows expect an empty string where
        // there is no count to show.
        QCOMPARE(TillReceiptsPage::countText(read, Strings::of().finance()).value_or(QString()), shown);
    }

    void closedMidLoad() {
        Signed s({});
        // The gate holds the reply back, which lets the test choose the moment when it arrives.
        FakeHold gate;
        s.server().on("GET", path, FakeResponse::json(report({cashSection()})).held(gate));
        auto* page = s.show(new TillReceiptsPage(s.c(), u"s1"_qs));
        // The page is deleted only after its request has reached the server; deleted sooner, there
        // might be no reply left to arrive late.
        QVERIFY(gate.waitForRequest());
        delete page;
        // The reply is let go when the page no longer exists, so whatever handles it must not
        // reach for the page.
        gate.release();
        // Waits here for the client's outstanding replies, so that the late one is dealt with
        // inside this test and not in a later one.
        QVERIFY(allAnswered(*s.c().api().client()));
    }
};

TABRO_TEST(TillReceiptsTest)
#include "till_receipts_test.moc"
