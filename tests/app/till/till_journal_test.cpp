// The receipt journal of chosen shifts against the fake server: the query of each mode and the
// newer mode's answer winning, the totals and an empty journal, the line texts in the table and
// in the cards on either side of 900, the spreadsheet read back, the first load failing into the
// retry, and the page closed while it reads.
#include "app_language.h"
#include "i18n/finance/finance_texts.h"
#include "kit_test_theme.h"
#include "test_main.h"
#include "till_windows_fixture.h"
#include "ui/common/page_loading.h"
#include "ui/finance/till/till_journal_page.h"
#include "widgets/screen_parts.h"
#include "widgets/table.h"

#include <QApplication>
#include <QPointer>

using namespace till;

namespace {
const QString path = b + "/till-sessions/journal";

QJsonObject line(const QString& id, const QString& kind, QJsonObject extra) {
    QJsonObject made{{"id", id},
                     {"kind", kind},
                     {"businessDate", "2026-12-19"},
                     {"at", "2026-12-19T03:05:00Z"},
                     {"sessionNumber", 117},
                     {"restaurantName", "Абая"},
                     {"cashierName", "Ким Дмитрий"},
                     {"problems", 0}};
    for (auto it = extra.begin(); it != extra.end(); ++it)
        made.insert(it.key(), it.value());
    return made;
}

QJsonObject journal(const QJsonArray& rows, QJsonObject extra = {}) {
    QJsonObject made{{"rows", rows},         {"total", "9375.00"},   {"salesSum", "11875.00"}, {"salesCount", 2},
                     {"refundsSum", "2500.00"}, {"cashIn", "20000.00"}, {"cashOut", "0.00"}};
    for (auto it = extra.begin(); it != extra.end(); ++it)
        made.insert(it.key(), it.value());
    return made;
}

// A cash-in without an order, a sale with a whole percent and one with a fraction.
QJsonArray threeLines() {
    return {line("l1", "CASH_IN", {{"name", "Размен"}, {"total", "20000.00"}, {"paymentTypes", QJsonArray{"Наличные"}}}),
            line("l2", "SALE",
                 {{"orderId", "o2"},
                  {"orderNo", 4802},
                  {"at", "2026-12-19T05:12:00Z"},
                  {"fullAmount", "10000.00"},
                  {"discountAmount", "1500.00"},
                  {"discountPercent", "15.00"},
                  {"total", "8500.00"},
                  {"paymentTypes", QJsonArray{"Наличные", "Kaspi QR"}},
                  {"authorizedBy", QJsonArray{"Сейтова Алия Маратовна"}},
                  {"problems", 2}}),
            line("l3", "REFUND",
                 {{"orderId", "o3"},
                  {"orderNo", 4803},
                  {"fullAmount", "=1+2"},
                  {"discountAmount", "125.00"},
                  {"discountPercent", "12.50"},
                  {"total", "875.00"}})};
}

struct Journal {
    Signed s{{}};
    TillJournalPage* page = nullptr;
    explicit Journal(const QJsonObject& answer, int width = 1280) {
        s.server().on("GET", path, FakeResponse::json(answer));
        page = s.show(new TillJournalPage(s.c(), {u"s1"_qs, u"s2"_qs}), {width, 800});
        QTRY_VERIFY(page->journal().has_value());
    }
};
} // namespace

class TillJournalTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each mode asks as it is; a late answer of the mode left behind is dropped.
    void modes() {
        Signed s({});
        FakeHold late;
        s.server().on("GET", path, [late](const FakeRequest& request) {
            const bool byType = request.query.hasQueryItem(u"byPaymentType"_qs);
            FakeResponse answer = FakeResponse::json(journal({}, {{"total", byType ? "2.00" : "1.00"}}));
            return byType ? answer.held(late) : answer;
        });
        auto* page = s.show(new TillJournalPage(s.c(), {u"s1"_qs, u"s2"_qs}));
        QTRY_VERIFY(page->journal().has_value());
        const QUrlQuery first = s.server().requests("GET", path).first().query;
        QCOMPARE(first.queryItemValue(u"ids"_qs, QUrl::FullyDecoded), u"s1,s2"_qs);
        QVERIFY(!first.hasQueryItem(u"byPaymentType"_qs));
        QCOMPARE(s.ui.text(u"jrOf"_qs), u"Смен в отчёте: 2"_qs);

        s.ui.press(u"jrMode-true"_qs);
        QVERIFY(late.waitForRequest());
        QCOMPARE(s.server().requests("GET", path).last().query.queryItemValue(u"byPaymentType"_qs), u"true"_qs);
        s.ui.press(u"jrMode-false"_qs);
        QVERIFY(s.server().waitForRequest("GET", path, 3));
        QVERIFY(!s.server().requests("GET", path).last().query.hasQueryItem(u"byPaymentType"_qs));
        QTRY_VERIFY(!page->byPaymentType());
        late.release();
        QVERIFY(allAnswered(*s.c().api().client()));
        QCoreApplication::processEvents();
        QCOMPARE(page->journal()->total, std::optional(u"1.00"_qs));
        QCOMPARE(s.ui.text(u"jrTotalValue"_qs), u"1\u00a0₸"_qs);
    }

    // No lines: the tiles, the empty text, and a file of the header alone; without a whole
    // count of orders the sales tile leaves it out.
    void emptyJournal() {
        Journal j(journal({}, {{"salesCount", "много"}}));
        ScreenHarness& ui = j.s.ui;
        QCOMPARE(ui.text(u"jrEmpty"_qs), u"В выбранных сменах нет операций"_qs);
        QCOMPARE(ui.text(u"jrTotalValue"_qs), u"9\u00a0375\u00a0₸"_qs);
        QCOMPARE(ui.text(u"jrSalesValue"_qs), u"11\u00a0875\u00a0₸"_qs);
        QCOMPARE(ui.text(u"jrRefundsValue"_qs), u"2\u00a0500\u00a0₸"_qs);
        QCOMPARE(ui.text(u"jrCashInValue"_qs), u"20\u00a0000\u00a0₸"_qs);
        QCOMPARE(ui.text(u"jrCashOutValue"_qs), u"0\u00a0₸"_qs);
        QVERIFY(!ui.find(u"jrSalesOrders"_qs));
        QVERIFY(!j.page->table() && !j.page->cards());

        SavedFiles files(j.s.c());
        const QString file = files.next(u"empty.xlsx"_qs);
        ui.press(u"jrExcel"_qs);
        QTRY_VERIFY(QFile::exists(file));
        QVERIFY(files.suggested().startsWith(u"Отчёт по чекам "_qs));
        const Sheet sheet = readSheet(SavedFiles::read(file));
        QCOMPARE(sheet.rows.size(), 1);
        QCOMPARE(sheet.rows[0].size(), 12);
        QCOMPARE(sheet.rows[0][0].text, u"День"_qs);
        QCOMPARE(sheet.rows[0][11].text, u"Опасные операции"_qs);
    }

    void ordersCount() {
        Journal j(journal({}));
        QCOMPARE(j.s.ui.text(u"jrSalesOrders"_qs), u"заказов: 2"_qs);
    }

    // From 900 the table; its cells: the percent without ".00", no count of no problems, only
    // lines with an order open one.
    void table() {
        Journal j(journal(threeLines()), 900);
        TabroTable* table = j.page->table();
        QVERIFY(table);
        QVERIFY(!j.page->cards());
        QCOMPARE(table->rowCount(), 3);
        QVERIFY(table->width() >= 900 - 32);
        QVERIFY(table->minimumWidth() >= 1500);
        const TabroTableRow& sale = table->row(1);
        QCOMPARE(sale.key, u"jrRow-l2"_qs);
        QCOMPARE(sale.cells, (QStringList{u"19 декабря"_qs, u"Смена № 117, Абая"_qs, u"10:12"_qs, u"Продажа"_qs,
                                          u"№ 4802"_qs, u"Ким Д."_qs, u"10\u00a0000\u00a0₸"_qs,
                                          u"1\u00a0500\u00a0₸ (15 %)"_qs, u"8\u00a0500\u00a0₸"_qs,
                                          u"Наличные, Kaspi QR"_qs, u"Сейтова А."_qs, u"2"_qs}));
        QVERIFY(sale.onTap);
        QCOMPARE(table->row(2).cells[7], u"125\u00a0₸ (12.50 %)"_qs);
        QCOMPARE(table->row(2).cells[11], QString());
        const TabroTableRow& cashIn = table->row(0);
        QCOMPARE(cashIn.cells[3], u"Внесение"_qs);
        QCOMPARE(cashIn.cells[4], u"Размен"_qs);
        QVERIFY(!cashIn.onTap);
    }

    // Below 900 a card per line; the cash-in card names it and cannot be tapped.
    void cards() {
        Journal j(journal(threeLines()), 899);
        QVERIFY(!j.page->table());
        const TillLine* cashIn = lineOf(j.page->cards(), u"jrRow-l1"_qs);
        QVERIFY(cashIn);
        QCOMPARE(cashIn->title, u"Внесение · Размен"_qs);
        QCOMPARE(cashIn->value, u"20\u00a0000\u00a0₸"_qs);
        QCOMPARE(cashIn->notes, (QStringList{u"19 декабря, 08:05 · Смена № 117 · Ким Д."_qs, u"Наличные"_qs}));
        QVERIFY(!cashIn->onTap);
        const TillLine* sale = lineOf(j.page->cards(), u"jrRow-l2"_qs);
        QVERIFY(sale && sale->onTap);
        QCOMPARE(sale->notes.value(1), u"Наличные, Kaspi QR · Скидка 1\u00a0500\u00a0₸ (15 %)"_qs);
        // Wider again: the table.
        j.s.window->resize(1000, 800);
        QTRY_VERIFY(j.page->table());
    }

    // The page's width class decides, over the text scale, beside the navigation; a resize within
    // the class keeps the lines as they are.
    void theLinesFollowThePagesWidthClass_data() { widthClassRows(); }
    void theLinesFollowThePagesWidthClass() {
        QFETCH(QSize, window);
        QFETCH(double, scale);
        QFETCH(bool, wide);
        QFETCH(int, within);
        Signed s{{}};
        s.server().on("GET", path, FakeResponse::json(journal(threeLines())));
        auto* page = s.showBeside(new TillJournalPage(s.c(), {u"s1"_qs, u"s2"_qs}), window, scale);
        QTRY_VERIFY(page->journal().has_value());
        QVERIFY(queuedWorkDone());
        QCOMPARE(page->table() != nullptr, wide);
        QCOMPARE(page->cards() != nullptr, !wide);
        const QPointer<QWidget> lines = wide ? static_cast<QWidget*>(page->table()) : page->cards();
        s.window->resize(within, window.height());
        QTRY_COMPARE(page->width(), within - 264);
        QVERIFY(queuedWorkDone());
        QVERIFY(lines);
        QCOMPARE(wide ? static_cast<QWidget*>(page->table()) : page->cards(), lines.data());
    }

    // A new language, wide and narrow: the table or the cards stay with the focus and take the new
    // words, the head too; nothing is read again.
    void aLanguageSwitchKeepsTheLines_data() {
        QTest::addColumn<int>("width");
        QTest::newRow("table") << 900;
        QTest::newRow("cards") << 899;
    }
    void aLanguageSwitchKeepsTheLines() {
        QFETCH(int, width);
        Journal j(journal(threeLines()), width);
        const bool wide = width >= 900;
        const QPointer<QWidget> lines = wide ? static_cast<QWidget*>(j.page->table()) : j.page->cards();
        QVERIFY(lines);
        lines->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(lines->hasFocus());
        const QString of = j.s.ui.text(u"jrOf"_qs);
        const qsizetype sent = j.s.server().requests().size();

        const auto language = switchAppLanguage(u"kk"_qs);
        const FinanceTexts& kk = stringsFor(u"kk"_qs).finance();
        QVERIFY(lines);
        QCOMPARE(wide ? static_cast<QWidget*>(j.page->table()) : j.page->cards(), lines.data());
        QCOMPARE(QApplication::focusWidget(), lines.data());
        QCOMPARE(j.s.ui.text(u"jrOf"_qs), kk.jrOf(2));
        QVERIFY(j.s.ui.text(u"jrOf"_qs) != of);
        const QString kind = wide ? j.page->table()->row(0).cells[3]
                                  : lineOf(j.page->cards(), u"jrRow-l1"_qs)->title.section(u" · "_qs, 0, 0);
        QVERIFY(kind != u"Внесение"_qs);
        QVERIFY(!kind.isEmpty());
        QCOMPARE(j.s.server().requests().size(), sent);
    }

    // A new theme re-colours the page in place, wide and narrow: the lines and the head stay and
    // the focused lines keep the focus.
    void aThemeChangeKeepsTheLines_data() { aLanguageSwitchKeepsTheLines_data(); }
    void aThemeChangeKeepsTheLines() {
        QFETCH(int, width);
        const KitScope scope({.theme = kitTheme(TabroBrightness::light)});
        Journal j(journal(threeLines()), width);
        const bool wide = width >= 900;
        const QPointer<QWidget> lines = wide ? static_cast<QWidget*>(j.page->table()) : j.page->cards();
        const QPointer<QWidget> of = j.s.ui.find(u"jrOf"_qs);
        QVERIFY(lines && of);
        lines->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(lines->hasFocus());
        const qsizetype sent = j.s.server().requests().size();

        scope.apply({.theme = kitTheme(TabroBrightness::dark)});
        QVERIFY(lines && of);
        QCOMPARE(wide ? static_cast<QWidget*>(j.page->table()) : j.page->cards(), lines.data());
        QCOMPARE(j.s.ui.find(u"jrOf"_qs), of.data());
        QCOMPARE(QApplication::focusWidget(), lines.data());
        QCOMPARE(of->palette().color(QPalette::WindowText), TabroTheme::of().neutrals.muted);
        QCOMPARE(j.s.server().requests().size(), sent);
    }

    // The file's amounts are numbers, a text the server sent in an amount stays text, and the
    // names are written in full.
    void spreadsheet() {
        Journal j(journal(threeLines()));
        SavedFiles files(j.s.c());
        const QString file = files.next(u"journal.xlsx"_qs);
        j.s.ui.press(u"jrExcel"_qs);
        QTRY_VERIFY(QFile::exists(file));
        const Sheet sheet = readSheet(SavedFiles::read(file));
        QCOMPARE(sheet.rows.size(), 4);
        const auto sale = cellsOf(sheet.rows[2]);
        QCOMPARE(sale.value("A"), (ReadCell{u"19 декабря"_qs, false}));
        QCOMPARE(sale.value("E"), (ReadCell{u"№ 4802"_qs, false}));
        QCOMPARE(sale.value("G"), (ReadCell{u"10000.00"_qs, true}));
        QCOMPARE(sale.value("H"), (ReadCell{u"1500.00"_qs, true}));
        QCOMPARE(sale.value("I"), (ReadCell{u"8500.00"_qs, true}));
        QCOMPARE(sale.value("K"), (ReadCell{u"Сейтова Алия Маратовна"_qs, false}));
        QCOMPARE(sale.value("L"), (ReadCell{u"2"_qs, true}));
        const auto refund = cellsOf(sheet.rows[3]);
        QCOMPARE(refund.value("G"), (ReadCell{u"=1+2"_qs, false}));
        QVERIFY(!refund.contains("L"));
        const auto cashIn = cellsOf(sheet.rows[1]);
        QVERIFY(!cashIn.contains("G") && !cashIn.contains("H"));
    }

    // A first load that fails shows in the page's loading view; its retry loads the journal.
    void failedFirstLoad() {
        Signed s({});
        s.server().queue("GET", path, FakeResponse::error(500, u"INTERNAL_ERROR"_qs, u"Сбой"_qs));
        s.server().on("GET", path, FakeResponse::json(journal({})));
        auto* page = s.show(new TillJournalPage(s.c(), {u"s1"_qs}));
        QTRY_VERIFY(s.ui.shows(u"loadError"_qs));
        QVERIFY(!page->journal());
        QVERIFY(!s.ui.find(u"jrExcel"_qs));
        s.ui.press(u"loadRetry"_qs);
        QTRY_VERIFY(page->journal().has_value());
        QTRY_VERIFY(s.ui.shows(u"jrExcel"_qs));
        QVERIFY(!s.ui.shows(u"loadError"_qs));
    }

    void closedMidLoad() {
        Signed s({});
        FakeHold gate;
        s.server().on("GET", path, FakeResponse::json(journal(threeLines())).held(gate));
        auto* page = s.show(new TillJournalPage(s.c(), {u"s1"_qs}));
        QVERIFY(gate.waitForRequest());
        delete page;
        gate.release();
        QVERIFY(allAnswered(*s.c().api().client()));
    }
};

TABRO_TEST(TillJournalTest)
#include "till_journal_test.moc"
