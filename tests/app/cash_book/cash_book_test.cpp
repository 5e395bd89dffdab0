// The cash book page over the fake server: which branch it reads and when, the period, the totals
// and the sheets at both widths, a failed load and its retry, the newest load winning, what a
// line opens, the spreadsheet read back and the printed page.
#include "app_language.h"
#include "cash_book_fixture.h"
#include "kit_test_theme.h"
#include "async/spawn.h"
#include "i18n/finance/cash_desk_texts.h"
#include "i18n/common/strings.h"
#include "test_main.h"
#include "ui/common/load_failed.h"
#include "ui/common/windows/floating_windows.h"
#include "ui/finance/till/till_sessions_screen.h"
#include "widgets/components.h"
#include "widgets/date_range_picker.h"
#include "widgets/table.h"

using namespace cb;

namespace {
// The one right most tests here sign in with. It lets the page read the book and also lets a shift
// line open its report; whatALineOpens sets it against pnl.view, which reads the book too but
// opens no shift.
const QStringList kReads{"finance.transaction.create"};

// Gives an empty string when no chip has this key, so a missing chip shows up as a failed text
// comparison in the calling test instead of a null dereference.
QString chipText(const ScreenHarness& ui, const QString& key) {
    auto* chip = ui.find<TabroChip>(key);
    return chip ? chip->text() : QString();
}

// Two sheets that several tests share, so their numbers are tied to the expectations below. The
// first day has a numbered sale of 20000.00 and a line whose number is the text "=1+2" and whose
// texts hold markup characters; the second has one line of 100.50 and closes at -500.00. Lines
// given without a direction come out as expenses: 15000.00 and 100.50 are looked for in the
// expense column.
QJsonObject twoDays() {
    return book({day("2026-12-15",
                     {line({{"number", 1}, {"direction", "IN"}, {"amount", "20000.00"}, {"shiftKind", "CASH_SALE"},
                            {"shiftNumber", 12}, {"count", 48}, {"counterparty", "Кассиры"}, {"corresponding", "90.1"},
                            {"comment", "смена закрыта"}}),
                      line({{"number", "=1+2"}, {"counterparty", "ИП «Чистота & <Порядок>»"},
                            {"cashOperationType", "Хоз<расходы>"}, {"amount", "15000.00"}})}),
                 day("2026-12-16", {line({{"number", 3}, {"amount", "100.50"}})}, "-500.00")},
                "-500.00");
}
} // namespace

// Each method builds its own server and page, so nothing carries over between them except windows
// left open. Qt Test calls a method once per row of its _data partner, with a new page for each
// row.
class CashBookTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Without a branch the page asks for one and reads nothing; with one branch it has no
    // branch field; otherwise it reads the current branch for the last seven days.
    void whichBranchIsRead() {
        {
            // Sign-in needs a branch; the list comes back empty afterwards.
            BookSession s(kReads);
            // The new answer has no effect until reloadBranches() asks for the list again, so the
            // override, the reload and the check that the list is empty must stay in this order.
            s.server().on("GET", b + "/restaurants", FakeResponse::json(list({})));
            awaitTask(s.c().reloadBranches());
            QVERIFY(s.c().branches().isEmpty());
            // Drops what sign-in and the reload asked, so that the loop below sees only requests
            // made from the moment the page is shown.
            s.server().clearLog();
            s.show(new CashBookScreen(s.c()), {1280, 800});
            QTRY_VERIFY(s.ui.shows(u"cbPickBranch"_s));
            QCOMPARE(s.ui.text(u"cbPickBranch"_s), u"Выберите филиал"_s);
            // Has to come before the log is read: a missing request proves something only once the
            // page's traffic has come to rest.
            QVERIFY(allAnswered(*s.c().api().client()));
            // Compares the end of the path, not a whole one, so a book asked for under any branch
            // id would fail the test.
            for (const FakeRequest& r : s.server().requests())
                QVERIFY2(!r.path.endsWith(u"/cash-book"_s), qPrintable(r.path));
            QVERIFY(!s.ui.enabled(u"cbExcel"_s));
            QVERIFY(!s.ui.enabled(u"cbPrint"_s));
            QVERIFY(!s.ui.shows(u"cbBranch"_s));
        }
        {
            // The only branch is r1, and only its book has an answer here. The page must choose it
            // by itself, hide the branch field and read the book once, not a second time when the
            // choice settles.
            BookPage p(kReads, [](FakeServer& s) { s.on("GET", bookPath("r1"), FakeResponse::json(book({}))); }, 1280,
                       {branchJson("r1", "Абая", "c1", "Asia/Almaty")});
            QVERIFY(p.loaded());
            QVERIFY(!p.s.ui.shows(u"cbBranch"_s));
            QCOMPARE(p.reads("r1").size(), 1);
        }
        {
            // With the fixture's own branch list r2 is the current one. Both ends of the period
            // count: 14 to 20 December is seven days.
            BookPage p(kReads, [](FakeServer& s) { s.on("GET", bookPath("r2"), FakeResponse::json(book({}))); });
            QVERIFY(p.loaded());
            QVERIFY(p.s.ui.shows(u"cbBranch"_s));
            QCOMPARE(p.s.ui.need<TabroSelect>(u"cbBranch"_s)->width(), 240);
            QCOMPARE(p.page->branch(), std::optional<QString>(u"r2"_s));
            QCOMPARE(p.reads("r2").first().query.toString(), u"from=2026-12-14&to=2026-12-20"_s);
            QVERIFY(p.enabled(u"cbExcel"_s));
            QVERIFY(p.enabled(u"cbPrint"_s));
        }
    }

    // The four chips, the closing one in the problem tone when negative; a book without days
    // says so under them.
    void totals_data() {
        QTest::addColumn<QString>("closing");
        QTest::addColumn<bool>("problem");
        QTest::newRow("positive") << u"10000.00"_s << false;
        QTest::newRow("negative") << u"-23500.00"_s << true;
    }
    // The book has no days, yet the chips show 20 000 in and 15 000 out: the page takes the totals
    // from the book's own fields and does not add up lines.
    void totals() {
        QFETCH(QString, closing);
        QFETCH(bool, problem);
        BookPage p(kReads, [&](FakeServer& s) { s.on("GET", bookPath("r2"), FakeResponse::json(book({}, closing))); });
        QVERIFY(p.loaded());
        // Money is written with no-break spaces between the thousands and before the currency
        // sign, and whole amounts lose their decimals: 5000.00 becomes 5 000 ₸. An ordinary space
        // in the expected text would fail the comparison.
        QCOMPARE(chipText(p.s.ui, u"cbTotal-opening"_s), u"Остаток на начало: 5\u00a0000\u00a0₸"_s);
        QCOMPARE(chipText(p.s.ui, u"cbTotal-totalIn"_s), u"Приход: 20\u00a0000\u00a0₸"_s);
        QCOMPARE(chipText(p.s.ui, u"cbTotal-totalOut"_s), u"Расход: 15\u00a0000\u00a0₸"_s);
        // Only the caption is compared, because the amount differs from row to row; the sign of
        // the amount is checked through the tone.
        QVERIFY(chipText(p.s.ui, u"cbTotal-closing"_s).startsWith(u"Остаток на конец: "_s));
        QCOMPARE(p.s.ui.need<TabroChip>(u"cbTotal-closing"_s)->tone(),
                 problem ? TabroStatus::problem : TabroStatus::neutral);
        // A negative closing balance must colour its own chip and leave the others as they are, so
        // the opening chip stays neutral in both rows.
        QCOMPARE(p.s.ui.need<TabroChip>(u"cbTotal-opening"_s)->tone(), TabroStatus::neutral);
        QCOMPARE(p.s.ui.text(u"cbEmpty"_s), u"За период движения по кассе не было"_s);
    }

    // From the wide width the lines are the six-column table; below it master rows with signed amounts.
    void linesByWidth_data() {
        // The two rows stand one pixel apart on either side of the limit, which fixes that
        // kWideWidthFrom itself already counts as wide. The language and theme tests reuse these
        // rows to cover both forms.
        QTest::addColumn<int>("width");
        QTest::newRow("below wide") << kWideWidthFrom - 1;
        QTest::newRow("wide") << kWideWidthFrom;
    }
    void linesByWidth() {
        QFETCH(int, width);
        BookPage p(kReads, [](FakeServer& s) { s.on("GET", bookPath("r2"), FakeResponse::json(twoDays())); }, width);
        QVERIFY(p.loaded());
        QVERIFY(p.s.ui.find(u"cbDay-2026-12-15"_s));
        QCOMPARE(p.s.ui.text(u"cbOpening-2026-12-15"_s), u"Остаток на начало: 5\u00a0000\u00a0₸"_s);
        // The only line of this day is 100.50, yet the sheet shows 20 000 and 15 000: a day's
        // totals, like the book's, come from the server's fields. The balance has a plain hyphen
        // for its sign, unlike the amounts of the painted rows.
        QCOMPARE(p.s.ui.text(u"cbDayTotal-2026-12-16"_s),
                 u"Приход: 20\u00a0000\u00a0₸ · Расход: 15\u00a0000\u00a0₸ · Остаток на конец: -500\u00a0₸"_s);
        auto* table = p.s.ui.find<TabroTable>(u"cbTable-2026-12-15"_s);
        auto* rows = p.s.ui.find<CashBookRows>(u"cbRows-2026-12-15"_s);
        QCOMPARE(p.page->wide(), width >= kWideWidthFrom);
        if (width >= kWideWidthFrom) {
            // Exactly one of the two forms may exist; a leftover list of the other form would show
            // the same lines twice.
            QVERIFY(table && !rows);
            QCOMPARE(table->rowCount(), 2);
            // A line's key is the day followed by its place within that day, counted from zero,
            // and both forms use the same key. It does not depend on the line's number, which can
            // be text such as "=1+2".
            QCOMPARE(table->row(0).key, u"cbLine-2026-12-15-0"_s);
            QCOMPARE(table->row(0).cells, (QStringList{u"1"_s, u"Продажи, смена № 12, оплат: 48"_s, u"Кассиры"_s,
                                                       u"90.1"_s, u"20\u00a0000\u00a0₸"_s, QString()}));
            // The comment has no column of its own: it hangs as a detail under the operation,
            // which is cell 1.
            QCOMPARE(table->row(0).styles.at(1).detail, u"смена закрыта"_s);
            // Cells 4 and 5 are income and expense. An outgoing line leaves the first empty and
            // fills the second, so the column tells the direction and the amount needs no sign.
            QCOMPARE(table->row(1).cells.mid(4), (QStringList{QString(), u"15\u00a0000\u00a0₸"_s}));
        } else {
            QVERIFY(rows && !table);
            QCOMPARE(rows->rows().size(), 2);
            const CashBookRow* first = rows->made(u"cbLine-2026-12-15-0"_s);
            QVERIFY(first);
            QCOMPARE(first->title, u"№ 1 · Продажи, смена № 12, оплат: 48"_s);
            // The painted row joins what the table spreads over columns: counterparty,
            // corresponding account and comment, parted by middle dots.
            QCOMPARE(first->subtitle, u"Кассиры · 90.1 · смена закрыта"_s);
            // With no income and expense columns the sign carries the direction: a plus for money
            // in and, on the next line, the U+2212 minus for money out, not a hyphen.
            QCOMPARE(first->amount, u"+20\u00a0000\u00a0₸"_s);
            QCOMPARE(rows->made(u"cbLine-2026-12-15-1"_s)->amount, u"\u221215\u00a0000\u00a0₸"_s);
        }
        // Crossing the width makes the sheets again in the other form.
        p.s.window->resize(width >= kWideWidthFrom ? kWideWidthFrom - 1 : kWideWidthFrom, 800);
        // The expected value is the opposite of the one checked above: a page that started wide
        // must now be narrow, and the other way round. A single pixel of resize is enough.
        QTRY_COMPARE(p.page->wide(), width < kWideWidthFrom);
        QTRY_VERIFY(width >= kWideWidthFrom ? p.s.ui.find<CashBookRows>(u"cbRows-2026-12-15"_s) != nullptr
                                  : p.s.ui.find<TabroTable>(u"cbTable-2026-12-15"_s) != nullptr);
    }

    // A new language words the book where it stands, as tables or as painted rows: the same
    // body, sheets and lists, their heads, totals and lines in the new words, nothing asked again.
    void aLanguageSwitchKeepsTheSheets_data() { linesByWidth_data(); }
    void aLanguageSwitchKeepsTheSheets() {
        QFETCH(int, width);
        BookPage p(kReads, [](FakeServer& s) { s.on("GET", bookPath("r2"), FakeResponse::json(twoDays())); }, width);
        QVERIFY(p.loaded());
        QTRY_VERIFY(p.s.ui.find(u"cbDay-2026-12-15"_s));
        const QString listKey = width >= kWideWidthFrom ? u"cbTable-2026-12-15"_s : u"cbRows-2026-12-15"_s;
        // A QPointer turns null when its widget is destroyed. Checking it together with find()
        // tells a widget that survived from a new one made under the same name, even if the new
        // one got the same address.
        const QPointer<QWidget> body = p.s.ui.find(u"cbBody"_s);
        const QPointer<QWidget> sheet = p.s.ui.find(u"cbDay-2026-12-15"_s);
        const QPointer<QWidget> list = p.s.ui.find(listKey);
        QVERIFY(body && sheet && list);
        // Counted only after the book has loaded, so that any later growth of the log can only
        // come from the language switch.
        const qsizetype asked = p.s.server().requests().size();

        const auto russianAgain = switchAppLanguage(u"kk"_s);
        // Taken after the switch, so the expected captions are the new language's own and need not
        // be spelled out in the test.
        const CashDeskTexts& kk = appStrings().cashDesk();
        QVERIFY(body && body == p.s.ui.find(u"cbBody"_s));
        QVERIFY(sheet && sheet == p.s.ui.find(u"cbDay-2026-12-15"_s));
        QVERIFY(list && list == p.s.ui.find(listKey));
        QVERIFY(p.s.ui.text(u"cbOpening-2026-12-15"_s).startsWith(kk.opening()));
        QVERIFY(p.s.ui.text(u"cbDayTotal-2026-12-16"_s).startsWith(kk.totalIn()));
        QVERIFY(chipText(p.s.ui, u"cbTotal-closing"_s).startsWith(kk.closing()));
        if (auto* table = qobject_cast<TabroTable*>(list.data())) {
            QCOMPARE(table->params().columns.at(1).caption, kk.colOperation());
            // Checks only that the line no longer has the Russian words. The heads are compared
            // exactly, but a line's text is put together from several parts.
            QVERIFY(table->row(0).cells.at(1) != u"Продажи, смена № 12, оплат: 48"_s);
        } else {
            const CashBookRow* first = qobject_cast<CashBookRows*>(list.data())->made(u"cbLine-2026-12-15-0"_s);
            QVERIFY(first && first->title != u"№ 1 · Продажи, смена № 12, оплат: 48"_s);
        }
        QCOMPARE(p.s.server().requests().size(), asked);
    }

    // A new theme re-colours the book where it stands: the same body, sheets and lists, the
    // branch field keeps the focus, the day's lines take the new theme's colours.
    void aThemeSwitchKeepsTheSheets_data() { linesByWidth_data(); }
    void aThemeSwitchKeepsTheSheets() {
        QFETCH(int, width);
        // Set before the page is built, so that it starts out light whatever theme was in force
        // and the step to dark is a real change.
        const KitScope scope({.theme = kitTheme(TabroBrightness::light)});
        BookPage p(kReads, [](FakeServer& s) { s.on("GET", bookPath("r2"), FakeResponse::json(twoDays())); }, width);
        QVERIFY(p.loaded());
        QTRY_VERIFY(p.s.ui.find(u"cbDay-2026-12-15"_s));
        // One widget from each level of the page, from the body down to the list of lines. The
        // last key depends on the width, because only one form of the list exists at a time.
        const QStringList keys{u"cbBody"_s, u"cbDay-2026-12-15"_s, u"cbTotals"_s, u"cbDayTotal-2026-12-15"_s,
                               width >= kWideWidthFrom ? u"cbTable-2026-12-15"_s : u"cbRows-2026-12-15"_s};
        std::vector<QPointer<QWidget>> kept;
        for (const QString& key : keys)
            kept.emplace_back(p.s.ui.need<QWidget>(key));
        QComboBox* branch = p.s.ui.need<TabroSelect>(u"cbBranch"_s)->combo();
        branch->setFocus(Qt::TabFocusReason);
        // Focus may arrive later than setFocus() returns, since the window has to be active first.
        // Without this wait the check after the switch could fail for a reason that has nothing to
        // do with the theme.
        QTRY_VERIFY(branch->hasFocus());

        scope.apply({.theme = kitTheme(TabroBrightness::dark)});
        for (qsizetype i = 0; i < keys.size(); ++i)
            QVERIFY2(kept[size_t(i)] && p.s.ui.find(keys[i]) == kept[size_t(i)].data(), qPrintable(keys[i]));
        QVERIFY(branch->hasFocus());
        // TabroTheme::of() is read after the switch, so these are the dark theme's colours. A
        // label that kept a palette from its making would still have the light ones. The totals
        // use the plain text colour, the opening balance the muted one.
        QCOMPARE(p.s.ui.need<QLabel>(u"cbDayTotal-2026-12-15"_s)->palette().color(QPalette::WindowText),
                 TabroTheme::of().neutrals.text);
        QCOMPARE(p.s.ui.need<QLabel>(u"cbOpening-2026-12-15"_s)->palette().color(QPalette::WindowText),
                 TabroTheme::of().neutrals.muted);
    }

    // Two branch changes answered out of order: the book of the second stays.
    void newestBranchWins() {
        // Declared before the page, so that it is destroyed after it: the held answer refers to it
        // for as long as the server can still give that answer.
        FakeHold first;
        BookPage p(kReads, [&](FakeServer& s) {
            s.on("GET", bookPath("r2"), FakeResponse::json(book({})));
            s.on("GET", bookPath("r1"), FakeResponse::json(book({}, "1.00", "Абая")).held(first));
            s.on("GET", bookPath("r3"), FakeResponse::json(book({}, "3.00", "Мангилик Ел")));
        });
        QVERIFY(p.loaded());
        QComboBox* combo = p.s.ui.need<TabroSelect>(u"cbBranch"_s)->combo();
        combo->setCurrentIndex(0);
        // In Qt setCurrentIndex() does not emit activated(), which stands for a choice made by the
        // user, so the test emits it by hand. Index 0 is r1 and index 2 is r3.
        Q_EMIT combo->activated(0);
        // Makes sure the request for r1 is really under way before the next choice; otherwise
        // there would be no late answer to lose.
        QVERIFY(first.waitForRequest());
        // The book of r2 is dropped as soon as another branch is chosen, so its figures never
        // stand under the name of r1 while that one loads.
        QVERIFY(!p.page->book());
        QVERIFY(p.s.ui.find(u"cbLoading"_s));
        combo->setCurrentIndex(2);
        Q_EMIT combo->activated(2);
        QTRY_VERIFY(p.page->book() && p.page->book()->restaurantName == u"Мангилик Ел"_s);
        // The answer of r1 arrives last, after r3 is already shown. Once everything is answered,
        // the page must still hold the book of r3 and not the one that came in latest.
        first.release();
        QVERIFY(allAnswered(*p.s.c().api().client()));
        QCOMPARE(p.page->book()->restaurantName, u"Мангилик Ел"_s);
        QCOMPARE(p.page->branch(), std::optional<QString>(u"r3"_s));
    }

    // A failed load: the error panel with its retry, export and print disabled; the retry reads
    // again.
    void failedLoadRetries() {
        BookPage p(kReads, [](FakeServer& s) { s.queue("GET", bookPath("r2"), FakeResponse::error(500, u"BOOM"_s)); });
        // loaded() holds after a failed load too, so it says only that loading has ended; failed()
        // tells how it ended.
        QVERIFY(p.loaded());
        QVERIFY(p.page->failed());
        QTRY_VERIFY(p.s.window->findChild<LoadFailed*>());
        QVERIFY(!p.enabled(u"cbExcel"_s));
        QVERIFY(!p.enabled(u"cbPrint"_s));
        // The good answer has to be in place before the retry is pressed, since the press sends
        // the second request.
        p.s.server().on("GET", bookPath("r2"), FakeResponse::json(book({})));
        QTRY_VERIFY(visibleNamed(u"loadRetry"_s));
        pressControl(visibleNamed(u"loadRetry"_s));
        QTRY_VERIFY(p.page->book().has_value());
        // One failed read and one retry make two. A larger number would mean that the page had
        // asked again by itself.
        QCOMPARE(p.reads("r2").size(), 2);
        QVERIFY(!p.page->failed());
        QVERIFY(p.enabled(u"cbExcel"_s));
    }

    // The period button reads the default week; the picker opens on the range held within its
    // bounds, and a picked range loads with its days.
    void period() {
        BookPage p(kReads, [](FakeServer& s) { s.on("GET", bookPath("r2"), FakeResponse::json(book({}))); });
        QVERIFY(p.loaded());
        // Both dates fall in the same month, so the label names December once.
        QCOMPARE(p.s.ui.need<TabroButton>(u"cbPeriod"_s)->params().label, u"С 14 по 20 декабря"_s);
        // Starts in 2025 on purpose: the page accepts and loads such a period, but it reaches back
        // before the earliest day the picker offers.
        p.page->setPeriod(QDate(2025, 12, 1), QDate(2026, 1, 5));
        QTRY_COMPARE(p.reads("r2").size(), 2);
        QVERIFY(p.loaded());
        // The returned task is kept, not awaited, because it cannot end while the picker is open;
        // it is awaited once the picker has been closed with its button.
        auto picking = p.page->_period();
        QTRY_VERIFY(p.s.window->findChild<TabroDateRangePicker*>());
        auto* picker = p.s.window->findChild<TabroDateRangePicker*>();
        // The start is raised from 1 December 2025 to 1 January 2026, while the end lies within
        // the bounds and stays. Only the picker's range is held so; the page's own period was
        // loaded as set.
        QCOMPARE(picker->range(), (std::optional<QPair<QDate, QDate>>({QDate(2026, 1, 1), QDate(2026, 1, 5)})));
        // The first pick sets the start of the range, the second its end.
        picker->pick(QDate(2026, 3, 2));
        picker->pick(QDate(2026, 3, 4));
        p.s.ui.press(u"dateRangeDone"_s);
        // The task ends only after the picked period has been loaded, which is why the lines below
        // compare without waiting. The three reads are the default week, setPeriod() and the
        // picked range.
        awaitTask(std::move(picking));
        QCOMPARE(p.reads("r2").size(), 3);
        QCOMPARE(p.reads("r2").last().query.toString(), u"from=2026-03-02&to=2026-03-04"_s);
        QVERIFY(p.page->book().has_value());
    }

    // The order of choice these rows fix: a shift kind gives its words, the shift's number if
    // there is one, and the count; otherwise the operation type's name wins over the label of the
    // kind. A code without a known label is shown as it is, and no kind at all gives an empty
    // text.
    void operationText_data() {
        QTest::addColumn<QJsonObject>("line");
        QTest::addColumn<QString>("text");
        QTest::newRow("refund without a shift")
            << QJsonObject{{"shiftKind", "REFUND"}, {"count", 3}} << u"Возвраты, оплат: 3"_s;
        QTest::newRow("sales of a shift")
            << QJsonObject{{"shiftKind", "CASH_SALE"}, {"shiftNumber", 12}, {"count", 48}}
            << u"Продажи, смена № 12, оплат: 48"_s;
        QTest::newRow("corrections") << QJsonObject{{"shiftKind", "CORRECTION"}, {"count", 2}}
                                     << u"Исправления оплат, оплат: 2"_s;
        QTest::newRow("an unknown shift kind") << QJsonObject{{"shiftKind", "TIPS"}, {"count", 1}} << u"TIPS, оплат: 1"_s;
        QTest::newRow("a kind's label") << QJsonObject{{"kind", "SUPPLIER"}} << u"Поставщику"_s;
        QTest::newRow("an unknown kind") << QJsonObject{{"kind", "BONUS"}} << u"BONUS"_s;
        QTest::newRow("no kind") << QJsonObject{} << QString();
        QTest::newRow("the type before the kind")
            << QJsonObject{{"kind", "EXPENSE"}, {"cashOperationType", "Хозрасходы"}} << u"Хозрасходы"_s;
        QTest::newRow("a reversal with a type name")
            << QJsonObject{{"kind", "REVERSAL"}, {"cashOperationType", "Хозрасходы"}, {"reversal", true}}
            << u"Хозрасходы, сторно"_s;
        // The word stands twice because it comes from two places: the label of the kind, then the
        // ending added for the reversal flag. With a type name, as in the row above, only the
        // ending remains.
        QTest::newRow("a reversal by kind") << QJsonObject{{"kind", "REVERSAL"}, {"reversal", true}}
                                            << u"Сторно, сторно"_s;
    }
    // Needs no page or server: the line is parsed from JSON and worded by cashBookOperation()
    // alone.
    void operationText() {
        QFETCH(QJsonObject, line);
        QFETCH(QString, text);
        const Strings& s = Strings::of();
        QCOMPARE(cashBookOperation(CashBookLine::fromJson(line), s.cashDesk(), s.accountant()), text);
    }

    // A shift line opens the shift's report only with the right to see it; another line loads
    // its postings and shows them; a failed load is shown and opens nothing.
    void whatALineOpens_data() {
        QTest::addColumn<QStringList>("rights");
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("opens"); // "till", "postings", "nothing"
        QTest::newRow("a shift, with the right") << kReads << u"TILL_SESSION"_s << 200 << u"till"_s;
        QTest::newRow("a shift, without it") << QStringList{"pnl.view"} << u"TILL_SESSION"_s << 200 << u"nothing"_s;
        QTest::newRow("a transaction") << kReads << u"FINANCIAL_TRANSACTION"_s << 200 << u"postings"_s;
        QTest::newRow("its postings fail") << kReads << u"FINANCIAL_TRANSACTION"_s << 500 << u"nothing"_s;
    }
    void whatALineOpens() {
        QFETCH(QStringList, rights);
        QFETCH(QString, type);
        QFETCH(int, status);
        QFETCH(QString, opens);
        // The source decides what a click opens. The id follows the type, so each row points at an
        // answer registered below: ts9 for the shift, tx1 for the transaction.
        const QJsonObject withSource =
            line({{"source", QJsonObject{{"entityType", type}, {"entityId", type == u"TILL_SESSION" ? "ts9" : "tx1"}}}});
        BookPage p(rights, [&](FakeServer& s) {
            s.on("GET", bookPath("r2"), FakeResponse::json(book({day("2026-12-15", {withSource})})));
            s.on("GET", b + "/till-sessions/ts9", FakeResponse::json(QJsonObject{{"id", "ts9"}, {"number", 9}}));
            s.on("GET", b + "/till-sessions/ts9/**", FakeResponse::json(list({})));
            const QJsonObject posting{{"transactionId", "tx1"}, {"relation", "SELF"}, {"amount", "12500.00"},
                                      {"debit", "Хозрасходы"}, {"credit", "Касса"}};
            s.on("GET", b + "/financial-transactions/tx1/postings",
                 status == 200 ? FakeResponse::json(list({posting})) : FakeResponse::error(status, u"BOOM"_s));
        });
        QVERIFY(p.loaded());
        auto* table = p.s.ui.need<TabroTable>(u"cbTable-2026-12-15"_s);
        QVERIFY(table);
        // The click goes to the viewport at the middle of the first line, so it takes the same way
        // through the table as a user's mouse would.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->lineRect(0).center());
        if (opens == u"till") {
            // Set inside the lambda and used after the wait to close the window. The page is
            // looked for among all widgets of the program, not just under the book's window.
            TillSessionPage* opened = nullptr;
            QTRY_VERIFY([&] {
                for (QWidget* w : QApplication::allWidgets())
                    if ((opened = qobject_cast<TillSessionPage*>(w)) && opened->isVisible())
                        return true;
                return false;
            }());
            // Closed here because later rows search all widgets for a visible shift page; one left
            // open would fail a row that expects nothing.
            closeWindowOf(opened);
        } else if (opens == u"postings") {
            QTRY_VERIFY(visibleNamed(u"postingsPage"_s));
            QVERIFY(visibleNamed(u"posting-tx1"_s));
            closeWindowOf(visibleNamed(u"postingsPage"_s));
            QTRY_VERIFY(!visibleNamed(u"postingsPage"_s));
        } else {
            // That nothing opened can be judged only when no answer is outstanding; before that, a
            // window could still be on its way.
            QVERIFY(allAnswered(*p.s.c().api().client()));
            QVERIFY(!visibleNamed(u"postingsPage"_s));
            for (QWidget* w : QApplication::allWidgets())
                QVERIFY(!qobject_cast<TillSessionPage*>(w) || !w->isVisible());
            // Only the failed postings must leave an error message. The row without the right sets
            // no expectation about messages.
            if (status != 200) {
                QTRY_VERIFY(p.s.message().has_value());
                QCOMPARE(p.s.message()->key, u"errorText"_s);
            }
        }
        if (type == u"TILL_SESSION")
            QCOMPARE(p.s.server().count("GET", b + "/financial-transactions/tx1/postings"), 0);
    }

    // The file of two days: per day an opening row, the lines and a closing row; the balances
    // in the eighth column; numbers as number cells, a server text that looks like a formula as
    // text. The name is made a plain file name.
    void spreadsheet() {
        // The name of r2 has a slash and a colon, which cannot stand in a plain file name; both
        // must be gone from the suggested name while its readable part stays.
        BookPage p(kReads, [](FakeServer& s) { s.on("GET", bookPath("r2"), FakeResponse::json(twoDays())); }, 1280,
                   {branchJson("r1", "Абая", "c1", "Asia/Almaty"), branchJson("r2", "Достык/2:", "c1", "Asia/Almaty")});
        QVERIFY(p.loaded());
        SavedFiles files(p.s.c());
        const QString path = files.next(u"book.xlsx"_s);
        p.s.ui.press(u"cbExcel"_s);
        QTRY_VERIFY(QFile::exists(path));
        QVERIFY(files.suggested().startsWith(u"Кассовая книга Достык"_s));
        QVERIFY(!files.suggested().contains(u'/') && !files.suggested().contains(u':'));
        QVERIFY(files.suggested().endsWith(u".xlsx"_s));
        const Sheet sheet = readSheet(SavedFiles::read(path));
        // One head row, then opening, two lines and closing for the first day and opening, one
        // line and closing for the second: 1 + 4 + 3 = 8 rows, so the indexes below run from 0 to
        // 7.
        QCOMPARE(sheet.rows.size(), 1 + (1 + 2 + 1) + (1 + 1 + 1));
        // Seven captions for eight columns: the balances in column H have no head, and the
        // comparison fails if one appears.
        const QStringList head{u"Дата"_s, u"№"_s, u"Операция"_s, u"От кого, кому"_s, u"Корр. счёт"_s, u"Приход"_s,
                               u"Расход"_s};
        QStringList read;
        for (const Cell& cell : sheet.rows[0])
            read << cell.text;
        QCOMPARE(read, head);
        const auto opening = cellsOf(sheet.rows[1]);
        QCOMPARE(opening.value("A"), (ReadCell{u"15.12.2026"_s, false}));
        QCOMPARE(opening.value("C"), (ReadCell{u"Остаток на начало"_s, false}));
        // The flag in ReadCell tells a number cell from a text one. Amounts are stored with two
        // decimals and without the grouping and currency sign used on the page, so a spreadsheet
        // can calculate with them.
        QCOMPARE(opening.value("H"), (ReadCell{u"5000.00"_s, true}));
        QVERIFY(!opening.contains("D") || opening.value("D").text.isEmpty());
        const auto sale = cellsOf(sheet.rows[2]);
        QCOMPARE(sale.value("B"), (ReadCell{u"1"_s, true}));
        QCOMPARE(sale.value("C"), (ReadCell{u"Продажи, смена № 12, оплат: 48"_s, false}));
        QCOMPARE(sale.value("F"), (ReadCell{u"20000.00"_s, true}));
        QVERIFY(!sale.contains("G") || sale.value("G").text.isEmpty());
        // A line has no cell in H at all; that column is filled only in the opening and closing
        // rows.
        QVERIFY(!sale.contains("H"));
        const auto formula = cellsOf(sheet.rows[3]);
        // The same field as the sale's number, which was stored as the number 1. This one is not
        // numeric, so it goes in as text and a spreadsheet shows it without calculating it.
        QCOMPARE(formula.value("B"), (ReadCell{u"=1+2"_s, false}));
        QCOMPARE(formula.value("D"), (ReadCell{u"ИП «Чистота & <Порядок>»"_s, false}));
        QCOMPARE(formula.value("G"), (ReadCell{u"15000.00"_s, true}));
        const auto closing = cellsOf(sheet.rows[4]);
        QCOMPARE(closing.value("C"), (ReadCell{u"Остаток на конец"_s, false}));
        QCOMPARE(closing.value("F"), (ReadCell{u"20000.00"_s, true}));
        QCOMPARE(closing.value("G"), (ReadCell{u"15000.00"_s, true}));
        // The closing row has the day's income and expense beside the balance, and they agree:
        // 5000 + 20000 - 15000 = 10000.
        QCOMPARE(closing.value("H"), (ReadCell{u"10000.00"_s, true}));
        QCOMPARE(cellsOf(sheet.rows[5]).value("A"), (ReadCell{u"16.12.2026"_s, false}));
        QCOMPARE(cellsOf(sheet.rows[6]).value("G"), (ReadCell{u"100.50"_s, true}));
        // A negative balance must stay a number cell with its sign, not turn into text.
        QCOMPARE(cellsOf(sheet.rows[7]).value("H"), (ReadCell{u"-500.00"_s, true}));
    }

    // The printed page: the style sheet as given, every server text written as text, the
    // comment left out; the name made a plain file name.
    void print() {
        QJsonObject data = twoDays();
        // Puts a tag into the name of the organization, so that the escaping is tested in the
        // page's heading as well as in the table cells.
        data.insert("organization", "ТОО «<b>Кофе</b> & Хлеб»");
        BookPage p(kReads, [&](FakeServer& s) { s.on("GET", bookPath("r2"), FakeResponse::json(data)); });
        QVERIFY(p.loaded());
        SavedFiles files(p.s.c());
        const QString path = files.next(u"book.html"_s);
        p.s.ui.press(u"cbPrint"_s);
        QTRY_VERIFY(QFile::exists(path));
        QVERIFY(files.suggested().startsWith(u"Кассовая книга"_s));
        // The page's own heading has a colon after the words for the cash book, so the suggested
        // file name cannot simply be a copy of it.
        QVERIFY(!files.suggested().contains(u':'));
        const QString html = QString::fromUtf8(SavedFiles::read(path));
        QVERIFY(html.startsWith(u"<!doctype html>"_s));
        QVERIFY(html.contains(
            u"<style>@page{size:A4;margin:12mm}body{font-family:Arial,Helvetica,sans-serif;color:#111;font-size:11px}"
            "h1{font-size:17px;margin:6px 0;text-align:center}h2{font-size:13px;margin:14px 0 4px}p{margin:0 0 3px}"
            "p.c{text-align:center}table{border-collapse:collapse;width:100%}th,td{border:1px solid #999;padding:4px "
            "6px;vertical-align:top}th{background:#eee;text-align:left}td.n,th.n{text-align:right;white-space:nowrap}"
            "tr.t td{font-weight:bold;background:#f6f6f6}table{page-break-inside:auto}tr{page-break-inside:avoid}"
            "</style>"_s));
        QVERIFY(html.contains(u"<title>Кассовая книга</title>"_s));
        // The slash is escaped too, as &#47;, both in the server's text and in the page's own
        // caption for the tax number. A search for the plain form would find nothing.
        QVERIFY(html.contains(u"<p>ТОО «&lt;b&gt;Кофе&lt;&#47;b&gt; &amp; Хлеб», БИН&#47;ИИН 180240012345</p>"_s));
        QVERIFY(!html.contains(u"<b>Кофе"_s));
        QVERIFY(html.contains(u"<h1>Кассовая книга: Достык</h1>"_s));
        QVERIFY(html.contains(u"<p class=\"c\">с 14.12.2026 по 20.12.2026</p>"_s));
        QVERIFY(html.contains(u"<h2>Лист за 15.12.2026</h2>"_s));
        QVERIFY(html.contains(u"<td>ИП «Чистота &amp; &lt;Порядок&gt;»</td>"_s));
        QVERIFY(html.contains(u"<td>Хоз&lt;расходы&gt;</td>"_s));
        // The first four columns are joined for the caption and the balance stands in the income
        // column. The date is missing from the row because each day has its own heading above its
        // table.
        QVERIFY(html.contains(u"<tr class=\"t\"><td colspan=\"4\">Остаток на начало</td><td class=\"n\">5\u00a0000\u00a0₸</td><td></td></tr>"_s));
        QVERIFY(html.contains(u"<td class=\"n\">20\u00a0000\u00a0₸</td><td></td></tr>"_s));
        QVERIFY(html.contains(u"<tr class=\"t\"><td colspan=\"4\">Приход, Расход</td>"_s));
        // On screen the comment is shown, as a detail or in the subtitle; on paper it must not
        // appear.
        QVERIFY(!html.contains(u"смена закрыта"_s));
    }

    // Closed while its book or a line's postings load: nothing runs into the gone page.
    void closedMidLoad() {
        {
            // In both blocks the hold is declared before the page and so outlives it.
            FakeHold hold;
            BookPage p(kReads, [&](FakeServer& s) { s.on("GET", bookPath("r2"), FakeResponse::json(book({})).held(hold)); });
            QVERIFY(closedWhileHeld(p.page, hold));
        }
        {
            FakeHold hold;
            const QJsonObject withSource =
                line({{"source", QJsonObject{{"entityType", "FINANCIAL_TRANSACTION"}, {"entityId", "tx1"}}}});
            BookPage p(kReads, [&](FakeServer& s) {
                s.on("GET", bookPath("r2"), FakeResponse::json(book({day("2026-12-15", {withSource})})));
                s.on("GET", b + "/financial-transactions/tx1/postings", FakeResponse::json(list({})).held(hold));
            });
            // The book itself is not held, so it must be in before the line is opened; the hold
            // then concerns the postings alone.
            QVERIFY(p.loaded());
            // Started without awaiting: its answer is held, so waiting here would block the test
            // before the page could be closed.
            spawn(p.page->_open(CashBookLine::fromJson(withSource)), u"test"_s);
            QVERIFY(closedWhileHeld(p.page, hold));
            QVERIFY(!visibleNamed(u"postingsPage"_s));
        }
    }
};

// The class with Q_OBJECT is defined in this .cpp, so the moc output has to be included below it;
// without that the slots would have no meta-object and the program would not link.
TABRO_TEST(CashBookTest)
#include "cash_book_test.moc"
