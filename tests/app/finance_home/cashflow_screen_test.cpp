// The cash flow page against the fake server: which scope each read carries, what a report
// without parts shows, the period labels, the drill-down window's count line and amounts, the
// operation card, overlapping loads and a page closed while its load waits.
#include "home_fixture.h"
#include "test_main.h"
#include "format/display_forms.h"
#include "i18n/tabro_strings.h"
#include "ui/finance/planning/cashflow_screen.h"
#include "ui/common/stat_tile.h"
#include "widgets/table.h"

#include <QComboBox>

using namespace Qt::StringLiterals;

namespace {
const QString kReport = kApi + u"/cashflow"_s;
const QString kDrill = kApi + u"/cashflow/drill-down"_s;
const QString kAccounts = kApi + u"/financial-accounts"_s;

// The default answer of the tests here. Its closing balance and the ZETA section are null and its
// sections are out of the statement's order; the opening balance is a parameter so that
// overlapping loads can be told apart by it.
Obj report(const QString& opening = u"1000.00"_s) {
    return Obj{{"openingBalance", opening},
               {"inflow", "5000.00"},
               {"outflow", "2000.40"},
               {"closingBalance", QJsonValue()},
               {"sections", Obj{{"TRANSFER", "0.00"}, {"OPERATING", "3000.00"}, {"ZETA", QJsonValue()}}},
               {"formula", "1 000 + 5 000 − 2 000 = 3 000"},
               {"lines", Arr{Obj{{"section", "OPERATING"},
                                 {"code", "REVENUE"},
                                 {"name", "Выручка"},
                                 {"inflow", "5000.00"},
                                 {"outflow", "0.00"},
                                 {"net", "5000.00"}}}},
               {"periods", Arr{Obj{{"period", "2026-03"},
                                   {"openingBalance", "1000.00"},
                                   {"inflow", "5000.00"},
                                   {"outflow", "2000.00"},
                                   {"closingBalance", "4000.00"},
                                   {"lines", Arr{Obj{{"section", "OPERATING"}, {"code", "REVENUE"},
                                                     {"name", "Выручка"}, {"net", "5000.00"}}}}}}}};
}

// The amounts are QJsonValue and not text, so that a test can pass a null, as the t-none operation
// does.
Obj operation(const char* id, QJsonValue inflow, QJsonValue outflow) {
    return Obj{{"transactionId", id}, {"type", "EXPENSE"}, {"documentRef", "Счёт 5"}, {"comment", ""},
               {"businessDate", "2026-03-04"}, {"inflow", inflow}, {"outflow", outflow}};
}

// The number of items and the count are set apart from each other, as a cut answer needs: 200
// items with a count of 950. The totals are fixed and do not follow the items.
Obj drill(int items, bool truncated, int count) {
    Arr list;
    // The items get the ids t0, t1 and so on, so no two share one; row names such as cfOp-t-out
    // are built on the id.
    for (int i = 0; i < items; ++i)
        list.append(operation(qPrintable(u"t"_s + QString::number(i)), "10.00", "0.00"));
    return Obj{{"items", list}, {"inflow", "10.00"}, {"outflow", "0"}, {"total", "10.00"},
               {"truncated", truncated}, {"count", count}};
}

const Arr kAccountList{Obj{{"id", "a1"}, {"name", "Касса зала"}}, Obj{{"id", "a2"}, {"name", "Расчётный счёт"}}};

// The members are built in this order and destroyed in reverse: the fixed day is in place before
// the fixture is built and goes away after it.
struct Page {
    FixedFinanceDay day;
    PageFixture x;
    CashflowScreen* screen = nullptr;

    // The answer and the extra routes are captured by reference, so the lambda is good for the
    // time of this constructor and must not be stored.
    explicit Page(const Obj& answer = report(), const std::function<void(FakeServer&)>& routes = {},
                  const QStringList& rights = {u"dds.view"_s})
        : x(rights, [&](FakeServer& s) {
              s.on("GET", kReport, FakeResponse::json(answer));
              s.on("GET", kAccounts, FakeResponse::json(items(kAccountList)));
              s.on("GET", kDrill, FakeResponse::json(drill(2, false, 2)));
              // The test's own routes come last so that they replace the defaults above for the
              // same path; drillCountLine relies on this to give its own drill-down answer.
              if (routes)
                  routes(s);
          }) {
        screen = x.open<CashflowScreen>();
    }
    // The report arrives asynchronously, so a test calls this before it looks for tiles or tables.
    void loaded() { QTRY_VERIFY(screen->report()); }
    void chooseAccount(int index) {
        auto* picker = x.find<TabroSelect>(u"accountFilter"_s);
        QVERIFY(picker);
        // QComboBox sends activated for a choice made by the user and not for an index set from
        // code, so the signal is emitted here by hand. With kAccountList index 1 is the account
        // a1, as index 0 stands for all accounts.
        Q_EMIT picker->combo()->activated(index);
    }
    // Gives null while no such widget is there, so the same call checks both that a window opened
    // and that it did not.
    QWidget* window(const QString& key) const { return x.find(key); }
};
} // namespace

class CashflowScreenTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A new theme re-colours the page in place: the bar with its choices, the list, the tiles and
    // both tables stay, with the scroll and the focus in the account choice; the tables' names
    // take the new primary colour and nothing is read again.
    void aThemeChangeKeepsThePage() {
        // Starts from the light theme, so that the dark one applied below is a real change. The
        // scope is declared before the page and so outlives it.
        const KitScope scope({.theme = kitTheme(TabroBrightness::light)});
        Page p;
        p.loaded();
        // The helper answers with the names of what did not survive, so an empty list is the pass
        // and a failure prints the names.
        const QStringList lost = lostThroughDarkTheme(
            p.x, scope, u"cfList"_s,
            {u"periodBar"_s, u"accountFilter"_s, u"groupBy"_s, u"cfList"_s, u"cfTiles"_s, u"cfLines"_s,
             u"cfPeriods"_s},
            u"accountFilter"_s);
        QVERIFY2(lost.isEmpty(), qPrintable(lost.join(u", "_s)));
        // One read is the opening one; a change of colours needs no new data.
        QCOMPARE(p.x.server().count("GET", kReport), 1);
        // Taken after the switch, so it is the new theme's colour; a value taken earlier would let
        // cells with stale colours pass.
        const QColor primary = TabroTheme::of().palette.color;
        auto* lines = p.x.find<TabroTable>(u"cfLines"_s);
        QVERIFY(lines && lines->rowCount() > 0);
        // The name stands in the second cell here, after the section, but in the first cell of the
        // periods table, hence the index 1 here and 0 below.
        QCOMPARE(lines->row(0).styles[1].color, std::optional(primary));
        auto* periods = p.x.find<TabroTable>(u"cfPeriods"_s);
        QVERIFY(periods && periods->rowCount() > 0);
        QCOMPARE(periods->row(0).styles[0].color, std::optional(primary));
    }

    // A re-read in a new language that brings the same report keeps the page in place: the bar,
    // the list, the tiles and both tables stay, with the scroll and the focus in the account
    // choice, in the new words.
    void aLanguageChangeKeepsThePage() {
        // The strings are shared by the whole test program. The guard puts Russian back even when
        // a check returns early, and being declared before the page it runs after the page is
        // destroyed.
        const auto russianAgain = qScopeGuard([] {
            setAppStrings(stringsFor(u"ru"_s));
            tabroAnnounceLanguage();
        });
        Page p;
        p.loaded();
        const QStringList lost = lostThroughKazakh(
            p.x, u"cfList"_s,
            {u"periodBar"_s, u"accountFilter"_s, u"groupBy"_s, u"cfList"_s, u"cfTiles"_s, u"cfOpening"_s,
             u"cfLines"_s, u"cfPeriods"_s, u"cfPeriodsHeading"_s},
            u"accountFilter"_s);
        QVERIFY2(lost.isEmpty(), qPrintable(lost.join(u", "_s)));
        // The opening read and the one re-read that the new language causes.
        QCOMPARE(p.x.server().count("GET", kReport), 2);
        const FinanceTexts& kk = stringsFor(u"kk"_s).finance();
        // The captions are compared with the Kazakh texts themselves, since a table that was kept
        // in place could also have kept its old words.
        QCOMPARE(p.x.find<TabroTable>(u"cfLines"_s)->params().columns[0].caption, kk.section());
        QCOMPARE(p.x.find<TabroTable>(u"cfPeriods"_s)->params().columns[0].caption, kk.period());
        QVERIFY(wordsIn(p.x.find(u"cfOpening"_s)).contains(kk.openingBalance()));
        QCOMPARE(p.x.find<QLabel>(u"cfPeriodsHeading"_s)->text(), kk.byMonths());
    }

    // The chosen account reads network-wide, the account list keeps the scope's branch, and a
    // scope switch drops the account.
    void scopeOfEachRead() {
        Page p;
        p.loaded();
        // With no choice made the page reads the branch r2, from the first of the month to the
        // fixed day, grouped by month.
        QCOMPARE(lastQuery(p.x, u"/cashflow"_s), u"restaurantId=r2&from=2026-03-01&to=2026-03-15&groupBy=month"_s);
        QCOMPARE(lastQuery(p.x, u"/financial-accounts"_s), u"restaurantId=r2"_s);
        QCOMPARE(p.x.find<TabroSelect>(u"accountFilter"_s)->shownText(), u"Все счета"_s);

        // The count is taken first so that the check below is for exactly one more read, however
        // many the opening made.
        const int reads = p.x.gets(u"/cashflow"_s);
        p.chooseAccount(1);
        QTRY_COMPARE(p.x.gets(u"/cashflow"_s), reads + 1);
        // The account takes the branch's place in the query: restaurantId is gone and accountId is
        // there. The account list keeps asking for r2, so the picker still offers the accounts of
        // that branch.
        QTRY_COMPARE(lastQuery(p.x, u"/cashflow"_s), u"from=2026-03-01&to=2026-03-15&accountId=a1&groupBy=month"_s);
        QTRY_COMPARE(lastQuery(p.x, u"/financial-accounts"_s), u"restaurantId=r2"_s);
        QCOMPARE(p.screen->accountId(), std::optional<QString>(u"a1"_s));
        // The section and the code of the drill-down come from the row tapped, and the period and
        // the account from the page. Its query has no groupBy.
        tapTableRow(p.x.find<TabroTable>(u"cfLines"_s), u"cfLine-OPERATING-REVENUE"_s);
        QTRY_VERIFY(p.window(u"cfDrill"_s));
        QCOMPARE(lastQuery(p.x, u"/cashflow/drill-down"_s),
                 u"from=2026-03-01&to=2026-03-15&accountId=a1&section=OPERATING&code=REVENUE"_s);

        // Network-wide scope drops the branch from both queries and forgets the account with it,
        // so the list of accounts is asked for without a query.
        p.x.button(u"scope-true"_s)->click();
        QTRY_COMPARE(lastQuery(p.x, u"/cashflow"_s), u"from=2026-03-01&to=2026-03-15&groupBy=month"_s);
        QTRY_COMPARE(lastQuery(p.x, u"/financial-accounts"_s), u""_s);
        QVERIFY(!p.screen->accountId());
        // Back in the branch the account a1 does not return: the query is that of the first read.
        p.x.button(u"scope-false"_s)->click();
        QTRY_COMPARE(lastQuery(p.x, u"/cashflow"_s), u"restaurantId=r2&from=2026-03-01&to=2026-03-15&groupBy=month"_s);
        // The grouping changes both the query and the heading above the periods, which is why the
        // heading is waited for as well.
        p.x.button(u"groupBy-day"_s)->click();
        QTRY_COMPARE(lastQuery(p.x, u"/cashflow"_s), u"restaurantId=r2&from=2026-03-01&to=2026-03-15&groupBy=day"_s);
        QTRY_COMPARE(labelText(p.x, u"cfPeriodsHeading"_s), u"По дням"_s);
    }

    void tilesAndTables() {
        Page p;
        p.loaded();
        QStringList names;
        // The direct children come in the order they were added to their parent, so this list
        // checks the order of the tiles and not just their presence.
        for (auto* tile : p.x.find(u"cfTiles"_s)->findChildren<StatTile*>(Qt::FindDirectChildrenOnly))
            names << tile->objectName();
        // The known sections in the statement's order, then the others, whatever the answer's key order.
        QCOMPARE(names, (QStringList{u"cfOpening"_s, u"cfInflow"_s, u"cfOutflow"_s, u"cfClosing"_s,
                                     u"cfSection-OPERATING"_s, u"cfSection-TRANSFER"_s, u"cfSection-ZETA"_s}));
        // A null amount must show the word for none; a zero would claim a balance the server did
        // not give.
        QCOMPARE(p.x.find<StatTile>(u"cfClosing"_s)->valueLabel()->text(), u"нет"_s);
        QCOMPARE(p.x.find<StatTile>(u"cfSection-ZETA"_s)->valueLabel()->text(), u"нет"_s);
        // The 40 hundredths are in the sample to show that the tile goes through the whole-amount
        // form.
        QCOMPARE(p.x.find<StatTile>(u"cfOutflow"_s)->valueLabel()->text(), tengeWhole(u"2000.40"_s));
        // The formula is shown as the server wrote it, here rounded to 2 000 while the outflow
        // tile is fed 2000.40.
        QCOMPARE(labelText(p.x, u"cfFormula"_s), u"1 000 + 5 000 − 2 000 = 3 000"_s);

        tapTableRow(p.x.find<TabroTable>(u"cfPeriods"_s), u"cfPeriod-2026-03"_s);
        QTRY_VERIFY(p.window(u"cfPeriod"_s));
        QCOMPARE(labelText(p.x, u"cfPeriodNote"_s), u"Нажмите на строку, чтобы увидеть её операции"_s);
        // Tapping the period opens its window first; the drill-down is read when a line in that
        // window is tapped, so the count is taken in between.
        const int drills = p.x.gets(u"/cashflow/drill-down"_s);
        tapListRow(p.x.find<TabroRowList>(u"cfPeriodLines"_s), u"cfPeriodLine-OPERATING-REVENUE"_s);
        QTRY_COMPARE(p.x.gets(u"/cashflow/drill-down"_s), drills + 1);
        // The period is added to the query, while from and to stay those of the page: the server
        // gets both the whole range and the month within it.
        QCOMPARE(lastQuery(p.x, u"/cashflow/drill-down"_s),
                 u"restaurantId=r2&from=2026-03-01&to=2026-03-15&section=OPERATING&code=REVENUE&period=2026-03"_s);
    }

    // A narrow page lists the lines and periods as rows; a row opens its period the same way.
    void narrowPeriodsAreRows() {
        // The fixture is set up by hand because Page has no way to pass a width. No drill-down
        // route is given, as no line is tapped here.
        FixedFinanceDay day;
        PageFixture x({u"dds.view"_s}, [](FakeServer& s) {
            s.on("GET", kReport, FakeResponse::json(report()));
            s.on("GET", kAccounts, FakeResponse::json(items(kAccountList)));
        });
        auto* screen = x.open<CashflowScreen>(640);
        QTRY_VERIFY(screen->report());
        QVERIFY(listRow(x.find<TabroRowList>(u"cfLines"_s), u"cfLine-OPERATING-REVENUE"_s));
        auto* rows = x.find<TabroRowList>(u"cfPeriods"_s);
        QVERIFY(rows);
        // The row's value is the period's closing balance, "4000.00" in the sample and not its
        // inflow of 5000.
        QCOMPARE(listRow(rows, u"cfPeriod-2026-03"_s)->value, tengeWhole(u"4000"_s));
        tapListRow(rows, u"cfPeriod-2026-03"_s);
        QTRY_VERIFY(x.find(u"cfPeriod"_s));
        // On a wide page the same object name belongs to a table, so it is the type in the lookup
        // that tells the two layouts apart. The wait leaves time for the resize to rebuild the
        // page.
        x.window->resize(1280, 800);
        QTRY_VERIFY(x.find<TabroTable>(u"cfPeriods"_s));
    }

    void reportWithoutParts() {
        // Just one balance is given and everything else is missing. The four main tiles still
        // stand, no section tile is added, and both tables give way to their notes.
        Page p(Obj{{"openingBalance", "0"}});
        p.loaded();
        QCOMPARE(p.x.find(u"cfTiles"_s)->findChildren<StatTile*>(Qt::FindDirectChildrenOnly).size(), 4);
        QCOMPARE(labelText(p.x, u"cfNoLines"_s), u"Движений денег не было"_s);
        QCOMPARE(labelText(p.x, u"cfNoPeriods"_s), u"Нет периодов"_s);
    }

    // The label depends on whether the text is a real day or a real month; whatever is neither is
    // shown as it came, so a new kind of period from the server stays readable.
    void periodLabels_data() {
        QTest::addColumn<QString>("period");
        QTest::addColumn<QString>("shown");
        QTest::newRow("day") << u"2025-03-07"_s << u"07.03.2025"_s;
        QTest::newRow("month") << u"2025-03"_s << TabroStrings::forLanguage(u"ru"_s).monthYear(2025, 3);
        // Has the shape of a month, but there is no month 13, so it is not taken for one.
        QTest::newRow("month 13") << u"2025-13"_s << u"2025-13"_s;
        // Has the ten characters of a date, but February has no 30th, so the text is kept instead
        // of moving on into March.
        QTest::newRow("no date of ten") << u"2025-02-30"_s << u"2025-02-30"_s;
        QTest::newRow("other") << u"week 12"_s << u"week 12"_s;
    }
    void periodLabels() {
        QFETCH(QString, period);
        QFETCH(QString, shown);
        // Called as a static function with its strings passed in, so no page or server is needed.
        QCOMPARE(CashflowScreen::_period(period, TabroStrings::forLanguage(u"ru"_s)), shown);
    }

    // The three plain rows cover the Russian plural forms: 21 takes the singular, 22 the form for
    // two to four, and 12 the form for many although it ends in 2.
    void drillCountLine_data() {
        QTest::addColumn<int>("received");
        QTest::addColumn<bool>("truncated");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("line");
        // A cut answer names the 200 operations received and not the 950 counted, since the 200
        // are what the list shows.
        QTest::newRow("truncated") << 200 << true << 950 << u"Показаны первые 200 операций"_s;
        QTest::newRow("21") << 21 << false << 21 << u"21 операция"_s;
        QTest::newRow("22") << 22 << false << 22 << u"22 операции"_s;
        QTest::newRow("12") << 12 << false << 12 << u"12 операций"_s;
    }
    void drillCountLine() {
        QFETCH(int, received);
        QFETCH(bool, truncated);
        QFETCH(int, count);
        QFETCH(QString, line);
        // This route replaces the default drill-down answer, as Page runs the test's routes after
        // its own.
        Page p(report(), [&](FakeServer& s) { s.on("GET", kDrill, FakeResponse::json(drill(received, truncated, count))); });
        p.loaded();
        tapTableRow(p.x.find<TabroTable>(u"cfLines"_s), u"cfLine-OPERATING-REVENUE"_s);
        QTRY_VERIFY(p.window(u"cfDrill"_s));
        QCOMPARE(labelText(p.x, u"cfDrillCount"_s), line);
        // The extra line that belongs to a cut list must be there exactly when the answer is
        // truncated, so its presence is compared with the flag.
        QCOMPARE(p.x.find<QLabel>(u"cfDrillNarrow"_s) != nullptr, truncated);
        // The totals are those of the answer and not a sum of the rows: 21 rows of 10.00 would add
        // up to 210, yet the line says 10.
        QCOMPARE(labelText(p.x, u"cfDrillTotals"_s),
                 u"Приток "_s + tengeWhole(u"10"_s) + u", отток "_s + tengeWhole(u"0"_s) + u", итого "_s +
                     tengeWhole(u"10"_s));
        QCOMPARE(int(p.x.find<TabroRowList>(u"cfDrillRows"_s)->rows().size()), received);
    }

    // Rows show the inflow unless it is zero, else "-" and the outflow; the card names accounts
    // from the loaded list and offers the order only when there is one.
    void operationsAndTheirCard() {
        Page p(report(), [](FakeServer& s) {
            // Starts with no items and then sets three of its own: one with all its texts, one
            // with as few as possible and one whose inflow is null.
            Obj answer = drill(0, false, 3);
            Obj named = operation("t-out", "0.00", "1500.00");
            named.insert("comment", "Ремонт");
            Obj plain = operation("t-in", "250.50", "0.00");
            // An empty reference and no business date make this row fall back: its title is the
            // type alone and its date comes from occurredAt.
            plain.insert("documentRef", "");
            plain.remove("businessDate");
            plain.insert("occurredAt", "2026-03-02T10:00:00+05:00");
            answer.insert("items", Arr{named, plain, operation("t-none", QJsonValue(), "20.00")});
            s.on("GET", kDrill, FakeResponse::json(answer));
            // The source account a2 is in the loaded list and the target account is not, so the
            // card shows both outcomes of the lookup.
            s.on("GET", kApi + u"/financial-transactions/t-out"_s,
                 FakeResponse::json(Obj{{"type", "EXPENSE"}, {"amount", "1500.00"}, {"status", "POSTED"},
                                        {"occurredAt", "2026-03-04T10:00:00+05:00"}, {"fromAccountId", "a2"},
                                        {"toAccountId", "gone"}, {"categoryName", ""}, {"orderId", "ord-7"}}));
            // A type the page does not know, a null amount, no accounts and no order: the card
            // must still open.
            s.on("GET", kApi + u"/financial-transactions/t-in"_s,
                 FakeResponse::json(Obj{{"type", "ODD"}, {"amount", QJsonValue()}, {"status", "POSTED"},
                                        {"occurredAt", "2026-03-02T10:00:00+05:00"}, {"reason", "Возврат"}}));
        });
        p.loaded();
        tapTableRow(p.x.find<TabroTable>(u"cfLines"_s), u"cfLine-OPERATING-REVENUE"_s);
        QTRY_VERIFY(p.x.find<TabroRowList>(u"cfDrillRows"_s));
        auto* rows = p.x.find<TabroRowList>(u"cfDrillRows"_s);
        // The literal fixes the form itself, with no-break spaces between the digits and before
        // the currency sign. The next check, against the formatter, would not notice a change in
        // the formatter.
        QCOMPARE(listRow(rows, u"cfOp-t-out"_s)->value, u"-1\u00A0500\u00A0₸"_s);
        QCOMPARE(listRow(rows, u"cfOp-t-out"_s)->value, tenge(u"-1500.00"_s));
        QCOMPARE(listRow(rows, u"cfOp-t-out"_s)->title, u"Расход · Счёт 5 · Ремонт"_s);
        QCOMPARE(listRow(rows, u"cfOp-t-out"_s)->subtitle, u"04.03.2026"_s);
        QCOMPARE(listRow(rows, u"cfOp-t-in"_s)->value, tenge(u"250.50"_s));
        // An empty reference and an empty comment leave no stray separators behind the type.
        QCOMPARE(listRow(rows, u"cfOp-t-in"_s)->title, u"Расход"_s);
        QCOMPARE(listRow(rows, u"cfOp-t-in"_s)->subtitle, u"02.03.2026"_s);
        // A null inflow counts as zero, so the outflow "20.00" is shown with a minus.
        QCOMPARE(listRow(rows, u"cfOp-t-none"_s)->value, tenge(u"-20.00"_s));

        tapListRow(rows, u"cfOp-t-out"_s);
        QTRY_VERIFY(p.window(u"cfOperation"_s));
        QCOMPARE(labelText(p.x, u"cfOp-type"_s), u"Тип: Расход"_s);
        QCOMPARE(labelText(p.x, u"cfOp-from"_s), u"Откуда: Расчётный счёт"_s);
        // An id that is not in the list leaves the line with its caption and no name. That differs
        // from an id that is missing altogether, for which there is no line, as the second card
        // checks.
        QCOMPARE(labelText(p.x, u"cfOp-to"_s), u"Куда: "_s);
        // An empty category name counts as none and gets no line.
        QVERIFY(!p.x.find<QLabel>(u"cfOp-category"_s));
        QVERIFY(p.x.find<TabroButton>(u"cfOpenOrder"_s));

        // The first card must be gone before the next row is tapped, since both cards have the
        // same object name and the lookup could otherwise find the old one.
        QTest::mouseClick(p.window(u"cfOperation"_s)->findChild<QWidget*>(u"closeWindow"_s), Qt::LeftButton);
        QTRY_VERIFY(!p.window(u"cfOperation"_s));
        tapListRow(rows, u"cfOp-t-in"_s);
        QTRY_VERIFY(p.window(u"cfOperation"_s));
        // The unknown type is left blank and its raw code is not shown.
        QCOMPARE(labelText(p.x, u"cfOp-type"_s), u"Тип: "_s);
        QCOMPARE(labelText(p.x, u"cfOp-amount"_s), u"Сумма: нет"_s);
        QCOMPARE(labelText(p.x, u"cfOp-reason"_s), u"Комментарий: Возврат"_s);
        QVERIFY(!p.x.find<QLabel>(u"cfOp-from"_s));
        QVERIFY(!p.x.find<TabroButton>(u"cfOpenOrder"_s));
    }

    void failedDrillOpensNothing() {
        // Just the drill-down fails, so the message that appears can be told to come from the tap
        // and not from the opening load.
        Page p(report(), [](FakeServer& s) { s.on("GET", kDrill, FakeResponse::error(500, "INTERNAL_ERROR", "Сбой")); });
        p.loaded();
        tapTableRow(p.x.find<TabroTable>(u"cfLines"_s), u"cfLine-OPERATING-REVENUE"_s);
        QTRY_VERIFY(!p.x.message().isEmpty());
        // No empty window may open for a failed read, and the report already shown stays where it
        // is.
        QVERIFY(!p.window(u"cfDrill"_s));
        QVERIFY(p.screen->report());
    }

    // Two loads under way: the newer one's answer stays, whichever ends last.
    void newestLoadWins() {
        // Declared before the page so that it outlives the server that holds the answer.
        FakeHold first;
        Page p(report(u"111.00"_s));
        p.loaded();
        // Queued answers serve one request each, in order, ahead of the standing route: the first
        // refresh gets 222, which is held back, and the second gets 333 at once.
        p.x.server().queue("GET", kReport, FakeResponse::json(report(u"222.00"_s)).held(first));
        p.x.server().queue("GET", kReport, FakeResponse::json(report(u"333.00"_s)));
        QTest::mouseClick(p.x.find(u"refresh"_s), Qt::LeftButton);
        // The second press must wait until the first request has reached the server; otherwise it
        // would not be settled which refresh takes the held answer.
        QVERIFY(first.waitForRequest());
        QTest::mouseClick(p.x.find(u"refresh"_s), Qt::LeftButton);
        QTRY_COMPARE(p.x.find<StatTile>(u"cfOpening"_s)->valueLabel()->text(), tengeWhole(u"333"_s));
        // The older answer is let go after the newer one is on the page, which is the order in
        // which a late answer could overwrite it.
        first.release();
        QVERIFY(queuedWorkDone());
        // Three loads, the opening one and two refreshes, make three account reads. Waiting for
        // that number makes sure the late load has gone on before the tile is read again.
        QTRY_COMPARE(p.x.server().count("GET", kAccounts), 3);
        QCOMPARE(p.x.find<StatTile>(u"cfOpening"_s)->valueLabel()->text(), tengeWhole(u"333"_s));
        // The stored report is checked next to the tile, as a later redraw would draw from it.
        QCOMPARE(p.screen->report()->openingBalance, std::optional(u"333.00"_s));
    }

    void closedWhileLoading() {
        // The hold is declared first and so destroyed last; the report is still held when the page
        // is closed, and the answer has no page left to fill.
        FakeHold hold;
        FixedFinanceDay day;
        PageFixture x({u"dds.view"_s}, [&](FakeServer& s) {
            s.on("GET", kReport, FakeResponse::json(report()).held(hold));
            s.on("GET", kAccounts, FakeResponse::json(items(kAccountList)));
        });
        auto* screen = x.open<CashflowScreen>();
        QVERIFY(closedWhileHeld(screen, hold));
    }
};

TABRO_TEST(CashflowScreenTest)
#include "cashflow_screen_test.moc"
