// The till shift table against the fake server: the summary of the chosen shifts (only the
// newest answer counts, a reload asks again only when it dropped a chosen shift), choosing all,
// shifts without totals, the row texts of open, closed and network shifts, the dishes report
// request, printing on the server's printers or as a page, the spreadsheet read back, both
// layouts either side of 900, and the table closed while it waits.
#include "../till/till_windows_fixture.h"
#include "machine_zone.h"
#include "state/reports/report_filter.h"
#include "app_language.h"
#include "kit_test_theme.h"
#include "i18n/common/strings.h"
#include "test_main.h"
#include "ui/common/form_helpers.h"
#include "ui/common/page.h"
#include "ui/finance/till/till_custody_screen.h"
#include "ui/finance/till/till_reports_screen.h"
#include "ui/finance/till/till_sessions_screen.h"
#include "ui/finance/till/till_shift_table.h"
#include "widgets/context_menu.h"
#include "widgets/controls.h"

#include <QPointer>
#include <QSignalSpy>
#include <QScrollArea>
#include <QScrollBar>

using namespace till;

namespace {
// Puts a TillShiftTable into a signed-in window over a fake server and drives it by ticks, menu
// entries, button presses and resizes. The helpers make shift records and summaries as JSON, and
// the Table struct shows them at a chosen width. Ticking sends a summary request with the chosen
// ids, so most tests set the answer first, act, wait for the request or the text, and then
// compare. Held answers let a test decide the order in which replies arrive. Tests that expect no
// further request let queued work finish before they count.
const QString summaryPath = b + "/till-sessions/summary";

// The amounts differ from one another where a mixed-up column should show, and cashOut carries its
// minus sign, which the spreadsheet test expects back as the number -150.00.
QJsonObject totals(const QString& cash = u"1000.00"_qs) {
    return QJsonObject{{"salesCash", cash},  {"salesNonCash", "2500.50"}, {"noRevenue", "0.00"},
                       {"cashIn", "300.00"}, {"cashOut", "-150.00"},      {"handedOver", "1000.00"}};
}

// A closed shift of Абая with totals, opened on the given day at 09:00 Almaty time.
QJsonObject shift(const QString& id, int number, const QString& day, QJsonObject extra = {}) {
    // The times are UTC and Almaty is five hours ahead, so 04:00 and 16:30 read as 09:00-21:30 in
    // the row texts. A day that is not a date makes both times unreadable as well, which the
    // dishes test relies on.
    QJsonObject made{{"id", id},
                     {"number", number},
                     {"status", "CLOSED"},
                     {"restaurantId", "r1"},
                     {"businessDate", day},
                     {"openedAt", QString(day + u"T04:00:00Z"_qs)},
                     {"closedAt", QString(day + u"T16:30:00Z"_qs)},
                     {"cashierName", "Иванова Айгерим Сериковна"},
                     {"cashierUserId", "u-ivanova"},
                     {"openingCounted", "20000.00"},
                     {"closingCounted", "21150.00"},
                     {"undistributed", "0.00"},
                     {"totals", totals()}};
    // Entries of extra replace the defaults, and a null takes the key out of the record
    // altogether: {"closedAt", null} gives a shift with no closing time and {"totals", null} one
    // without totals.
    for (auto it = extra.begin(); it != extra.end(); ++it) {
        if (it.value().isNull())
            made.remove(it.key());
        else
            made.insert(it.key(), it.value());
    }
    return made;
}

// Only the net sales vary, so a test can tell by that one figure which answer is shown. The cash
// left is negative to have the minus sign checked too.
QJsonObject summary(const QString& net) {
    return QJsonObject{{"salesNet", net},         {"salesCash", "1000.00"}, {"salesNonCash", "2500.50"},
                       {"noRevenue", "0.00"},     {"cashIn", "300.00"},     {"cashOut", "150.00"},
                       {"handedOver", "1000.00"}, {"cashLeft", "-20.00"}};
}

// Decodes fully before splitting, so a comma sent as %2C still parts the ids. A request without
// ids gives a list of one empty string, not an empty list, so its size would read as 1.
QStringList idsOf(const FakeRequest& request) {
    return request.query.queryItemValue(u"ids"_qs, QUrl::FullyDecoded).split(u',');
}

// Collects the entries' values, which do not depend on the language, rather than their visible
// labels.
QStringList labels(const std::vector<MenuEntry>& entries) {
    QStringList out;
    for (const MenuEntry& entry : entries)
        out << entry.value.toString();
    return out;
}

// One table alone in a window, with the ids of the shifts it asked to open gathered in opened. The
// callback holds this, so a Table must stay where it was made and not be copied or moved.
struct Table {
    Signed s;
    TillShiftTable* table = nullptr;
    explicit Table(std::optional<QList<QJsonObject>> shifts, int width = 1280, bool network = false,
                   const QStringList& rights = {u"dds.view"_qs})
        : s(rights) {
        // No list at all means the shifts are still loading, which differs from an empty list. The
        // name lookup knows r1 alone; another branch gets an empty name.
        table = s.show(new TillShiftTable(
                           s.c(), shifts ? std::optional(tillListedShifts(*shifts)) : std::nullopt, network,
                           [](const QString& id) { return id == u"r1" ? u"Абая"_qs : QString(); }, nullptr,
                           [this](const QString& id) { opened << id; }),
                       {width, 900});
        // The form follows the laid-out width, so the constructor waits for it: tests may then
        // reach for table() or cards() at once.
        QTRY_COMPARE(table->wide(), width >= kWideWidthFrom);
    }
    ScreenHarness& ui() { return s.ui; }
    QStringList opened;
};

// Listed oldest first, while the table puts the newest on top: s3 is row 0, s2 row 1 and s1 row 2.
// Many tests count on these positions.
QList<QJsonObject> threeShifts() {
    return {shift(u"s1"_qs, 11, u"2026-12-17"_qs), shift(u"s2"_qs, 12, u"2026-12-18"_qs),
            shift(u"s3"_qs, 13, u"2026-12-19"_qs)};
}
} // namespace

class TillShiftTableTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The table from the page's wide class, over the text scale, beside the navigation; a resize
    // within the class keeps the form and its parts.
    void theFormFollowsThePagesWidthClass_data() { widthClassRows(); }
    void theFormFollowsThePagesWidthClass() {
        // A row gives the window's size, the text scale, the form expected and a second width in
        // the same class.
        const auto [window, scale, wide, within] = widthClassRow();
        Signed s({u"dds.view"_qs});
        s.server().on("GET", summaryPath, FakeResponse::json(summary(u"4321.00"_qs)));
        auto* table = s.showBeside(new TillShiftTable(s.c(), tillListedShifts(threeShifts()), false,
                                                      [](const QString&) { return QString(); }, nullptr,
                                                      [](const QString&) {}),
                                   window, scale);
        // The navigation beside the table takes 264 of the window's width. The form is checked
        // only after the layout has settled on the remainder.
        QTRY_COMPARE(table->width(), window.width() - 264);
        QVERIFY(queuedWorkDone());
        QCOMPARE(table->wide(), wide);
        table->toggle(u"s2"_qs);
        QTRY_VERIFY(table->summary().has_value());
        QVERIFY(queuedWorkDone());
        // The summary stands in a different part in each form: a panel beside the wide table, a
        // bar with the cards.
        const QString panel = wide ? u"tillShiftSummary"_qs : u"tsBar"_qs;
        // QPointer turns null when its widget is destroyed. Together with the lookups by key below
        // this catches both a part that was deleted and one that was replaced by another under the
        // same key.
        const QPointer<QWidget> shown = s.ui.need(u"tillShiftTable"_qs);
        const QPointer<QWidget> kept = s.ui.need(panel);
        const QPointer<QWidget> actions = s.ui.need(u"tsActions"_qs);
        s.window->resize(within, window.height());
        QTRY_COMPARE(table->width(), within - 264);
        QVERIFY(queuedWorkDone());
        QCOMPARE(table->wide(), wide);
        QVERIFY(shown && kept && actions);
        QCOMPARE(s.ui.find(u"tillShiftTable"_qs), shown.data());
        QCOMPARE(s.ui.find(panel), kept.data());
        QCOMPARE(s.ui.find(u"tsActions"_qs), actions.data());
    }

    // Three quick ticks ask three times in ticking order; the third answer stands even when the
    // earlier ones come after it. Clearing shows the hint and asks nothing.
    void newestSummaryWins() {
        Table t(threeShifts());
        FakeHold first;
        FakeHold second;
        // The answer tells its request apart by the number of ids: one gives 100.00 and waits on
        // first, two give 200.00 and wait on second, three give 300.00 at once.
        t.s.server().on("GET", summaryPath, [first, second](const FakeRequest& request) {
            const qsizetype n = idsOf(request).size();
            FakeResponse answer = FakeResponse::json(summary(QString::number(n * 100) + u".00"_qs));
            return n == 1 ? answer.held(first) : n == 2 ? answer.held(second) : answer;
        });
        QVERIFY(t.ui().shows(u"tsSummaryHint"_qs));
        TillShiftGrid* grid = t.table->table();
        QCOMPARE(grid->row(2).key, u"tsRow-s1"_qs);
        // As the table does: the handler is copied first, since a tick makes the rows anew.
        for (const int row : {2, 0, 1}) {
            const auto tick = grid->row(row).onTick;
            tick(true);
        }
        QVERIFY(t.s.server().waitForRequest("GET", summaryPath, 3));
        const QList<FakeRequest> asked = t.s.server().requests("GET", summaryPath);
        // Rows 2, 0 and 1 were ticked, which are s1, s3 and s2. The ids grow in that order and not
        // in the table's.
        QCOMPARE(idsOf(asked[0]), (QStringList{u"s1"_qs}));
        QCOMPARE(idsOf(asked[1]), (QStringList{u"s1"_qs, u"s3"_qs}));
        QCOMPARE(idsOf(asked[2]), (QStringList{u"s1"_qs, u"s3"_qs, u"s2"_qs}));
        QTRY_COMPARE(t.ui().text(u"tsSalesValue"_qs), u"300\u00a0₸"_qs);
        // Lets the two older answers in after the newest one, the later of them first. If either
        // were taken, the sales would turn to 200 or 100.
        second.release();
        first.release();
        QVERIFY(allAnswered(*t.s.c().api().client()));
        // An answered request may still have work queued for the table, so the events run before
        // the figures are compared again.
        QCoreApplication::processEvents();
        QCOMPARE(t.table->summary()->salesNet, u"300.00"_qs);
        QCOMPARE(t.ui().text(u"tsSalesValue"_qs), u"300\u00a0₸"_qs);
        // The minus is the sign U+2212, not a hyphen, though the server sends "-20.00".
        QCOMPARE(t.ui().text(u"tsCashLeftValue"_qs), u"\u221220\u00a0₸"_qs);
        QCOMPARE(t.ui().text(u"tsSelected"_qs), u"Выбрано смен: 3"_qs);
        QVERIFY(grid->row(0).ticked && grid->row(0).selected);

        t.ui().press(u"tsClear"_qs);
        QVERIFY(t.table->selected().isEmpty());
        QVERIFY(!t.table->summary());
        QVERIFY(t.ui().shows(u"tsSummaryHint"_qs));
        QVERIFY(!t.ui().find(u"tsSales"_qs));
        QVERIFY(!t.ui().find(u"tsClear"_qs) && !t.ui().find(u"tsJournal"_qs));
        QVERIFY(queuedWorkDone());
        // Clearing leaves nothing to sum up, so the count stays at the three requests made by the
        // ticks.
        QCOMPARE(t.s.server().count("GET", summaryPath), 3);
    }

    // A reload that drops a chosen shift asks again for those left; one keeping them all keeps
    // the summary and asks nothing.
    void reloadKeepsOrAsks() {
        Table t(threeShifts());
        // Answers with the number of ids as the net sales: 2.00 stands for two chosen shifts and
        // 1.00 for one.
        t.s.server().on("GET", summaryPath, [](const FakeRequest& request) {
            return FakeResponse::json(summary(QString::number(idsOf(request).size()) + u".00"_qs));
        });
        t.table->toggle(u"s1"_qs);
        // Each toggle asks by itself, so two requests have gone out by now. The counts below start
        // from that.
        t.table->toggle(u"s2"_qs);
        QTRY_COMPARE(t.table->summary().value_or(TillShiftSummary{}).salesNet, u"2.00"_qs);
        QList<QJsonObject> more = threeShifts();
        more << shift(u"s4"_qs, 14, u"2026-12-20"_qs);
        // s4 is new and both chosen shifts are still in the list, so the choice and its summary
        // hold.
        t.table->setShifts(tillListedShifts(more), false);
        // Gives a request that should not be sent the time to show up; without this the count
        // could pass too early.
        QVERIFY(queuedWorkDone());
        QCOMPARE(t.s.server().count("GET", summaryPath), 2);
        QCOMPARE(t.table->selected(), (QStringList{u"s1"_qs, u"s2"_qs}));
        QCOMPARE(t.table->summary()->salesNet, u"2.00"_qs);

        // s1 is gone from the new list. It leaves the choice, and the third request names s2
        // alone.
        t.table->setShifts(tillListedShifts({shift(u"s2"_qs, 12, u"2026-12-18"_qs)}), false);
        QVERIFY(t.s.server().waitForRequest("GET", summaryPath, 3));
        QCOMPARE(idsOf(t.s.server().requests("GET", summaryPath).last()), (QStringList{u"s2"_qs}));
        QTRY_COMPARE(t.table->summary()->salesNet, u"1.00"_qs);
        QCOMPARE(t.table->selected(), (QStringList{u"s2"_qs}));
    }

    // Of 150 shifts with totals and a newer one without, "Выбрать все смены" takes the 100
    // newest with totals. The one without cannot be ticked, reads "нет" for its totals and
    // offers open, custody (by rights) and print only.
    void selectAllAndNoTotals() {
        QList<QJsonObject> shifts;
        for (int i = 0; i < 150; ++i) {
            // Each shift gets its own day, so the order is certain: s149 falls on 27 November and
            // the bare shift on 20 December is newer than them all.
            const QDate day = QDate(2026, 7, 1).addDays(i);
            shifts << shift(u"s%1"_qs.arg(i), i, day.toString(Qt::ISODate));
        }
        shifts << shift(u"bare"_qs, 999, u"2026-12-20"_qs, {{"totals", QJsonValue::Null}});
        Table t(shifts);
        t.s.server().on("GET", summaryPath, FakeResponse::json(summary(u"1.00"_qs)));
        t.ui().press(u"tsSelectAll"_qs);
        QCOMPARE(t.table->selected().size(), 100);
        // The choice runs from the newest down: s149 to s50 are exactly 100 shifts. The bare one
        // on top is passed over and does not use up a place.
        QCOMPARE(t.table->selected().first(), u"s149"_qs);
        QCOMPARE(t.table->selected().last(), u"s50"_qs);
        QVERIFY(!t.table->selected().contains(u"bare"_qs));
        QVERIFY(t.s.server().waitForRequest("GET", summaryPath, 1));
        // Choosing all is one request carrying 100 ids, not one for each shift.
        QCOMPARE(idsOf(t.s.server().requests("GET", summaryPath).first()).size(), 100);

        TillShiftGrid* grid = t.table->table();
        // A reference into the grid's rows, which are made anew when a tick changes them. It is
        // last read before the toggle below.
        const TabroTableRow& bare = grid->row(0);
        QCOMPARE(bare.key, u"tsRow-bare"_qs);
        QVERIFY(!bare.onTick && !bare.ticked);
        // Columns 7 to 12 are the six amounts that come from the totals. Column 6, the cash at the
        // start, is a field of the shift itself and still shows its 20 000.
        for (int column = 7; column <= 12; ++column)
            QCOMPARE(bare.cells[column], u"нет"_qs);
        QCOMPARE(bare.cells[6], u"20\u00a0000\u00a0₸"_qs);
        // Calls the table directly, past the missing tick box: the refusal must sit in toggle()
        // too and not just in the row.
        t.table->toggle(u"bare"_qs);
        QVERIFY(!t.table->selected().contains(u"bare"_qs));
        const TillListedShift bareShift = t.table->rows().first();
        // Receipts, dishes and consumption are not offered for a shift without totals, while the
        // next row, which has them, gets the full menu.
        QCOMPARE(labels(t.table->menuEntries(bareShift)),
                 (QStringList{u"open"_qs, u"custody"_qs, u"print"_qs}));
        QCOMPARE(labels(t.table->menuEntries(t.table->rows()[1])),
                 (QStringList{u"open"_qs, u"receipts"_qs, u"dishes"_qs, u"consumption"_qs, u"custody"_qs,
                              u"print"_qs}));
        QVERIFY(allAnswered(*t.s.c().api().client()));
    }

    // Without any of the five rights the menu has no custody entry.
    void custodyByRights() {
        // Signs in with finance.view in place of the fixture's usual dds.view; the other entries
        // stay as they were.
        Table t(threeShifts(), 1280, false, {u"finance.view"_qs});
        QCOMPARE(labels(t.table->menuEntries(t.table->rows().first())),
                 (QStringList{u"open"_qs, u"receipts"_qs, u"dishes"_qs, u"consumption"_qs, u"print"_qs}));
    }

    // Loading and an empty period: their texts stand where the table would, and neither
    // choosing all nor the spreadsheet can be pressed.
    void loadingAndEmpty() {
        Table t(std::nullopt);
        QVERIFY(t.table->loading());
        QCOMPARE(t.ui().text(u"tsLine"_qs), u"Загружаем смены"_qs);
        QVERIFY(t.ui().shows(u"tsLine"_qs) && !t.ui().shows(u"tsTableCard"_qs));
        QVERIFY(!t.ui().enabled(u"tsSelectAll"_qs));
        QVERIFY(!t.ui().enabled(u"tsExcel"_qs));
        // An empty list ends the loading. The same line widget changes its text, and the buttons
        // stay off because there are still no rows.
        t.table->setShifts(QList<TillListedShift>{}, false);
        QCOMPARE(t.ui().text(u"tsLine"_qs), u"За эти дни смен нет"_qs);
        QVERIFY(!t.ui().enabled(u"tsSelectAll"_qs));
        QVERIFY(!t.ui().enabled(u"tsExcel"_qs));
        // Shifts without any totals: the file, but nothing to choose.
        t.table->setShifts(
            tillListedShifts({shift(u"bare"_qs, 1, u"2026-12-19"_qs, {{"totals", QJsonValue::Null}})}),
            false);
        // The two buttons follow different rules: choosing all needs a shift with totals, the
        // spreadsheet needs a shift of whatever kind.
        QVERIFY(!t.ui().enabled(u"tsSelectAll"_qs));
        QVERIFY(t.ui().enabled(u"tsExcel"_qs));
        QVERIFY(t.ui().shows(u"tsTableCard"_qs) && !t.ui().shows(u"tsLine"_qs));
    }

    // The row texts: an open shift runs on ("идёт"), is printed as X and wears the neutral chip;
    // a closed one shows both times; the laid-out badge stands only above zero; in network mode
    // the branch follows the number, empty for a branch the list lacks.
    void rowTexts() {
        Table t(
            QList<QJsonObject>{
                shift(u"open"_qs, 7, u"2026-12-20"_qs,
                      {{"status", "OPEN"}, {"closedAt", QJsonValue::Null}, {"undistributed", "150.00"}}),
                shift(u"zero"_qs, 6, u"2026-12-19"_qs,
                      {{"status", "ACCEPTED"}, {"acceptedByName", "Сейтова Алия Маратовна"}}),
                shift(u"far"_qs, 5, u"2026-12-18"_qs, {{"restaurantId", "r9"}})},
            1280, true);
        TillShiftGrid* grid = t.table->table();
        const TillListedShift open = t.table->rows()[0];
        // Columns 1 to 5 are the day, the number, the time, the cashier and who accepted the
        // shift. The last is empty because the open shift has no acceptedByName.
        QCOMPARE(grid->row(0).cells.mid(1, 5), (QStringList{u"20 декабря"_qs, u"Смена № 7, Абая"_qs,
                                                            u"09:00, идёт"_qs, u"Иванова А."_qs, QString()}));
        QCOMPARE(grid->row(0).cells[14], u"Открыта"_qs);
        const TillShiftStatus openStatus = t.table->statusCell(open);
        QCOMPARE(openStatus.tone, TabroStatus::neutral);
        // The key carries the shift's id, so the badge of one row can be told from that of
        // another.
        QCOMPARE(openStatus.laidOutKey, u"laidOut-open"_qs);
        QCOMPARE(openStatus.laidOut, u"Не разнесено 150\u00a0₸"_qs);
        // The table paints both as badges of its cell: the status, and under it what is not laid out.
        const TabroTableCellStyle openCell = grid->row(0).styles[14];
        QCOMPARE(openCell.badge, std::optional(TabroStatus::neutral));
        QCOMPARE(openCell.detail, u"Не разнесено 150\u00a0₸"_qs);
        QCOMPARE(openCell.detailBadge, std::optional(TabroStatus::attention));
        // The badges bring their own colours, so the cell sets none.
        QVERIFY(!openCell.color);
        const std::vector<MenuEntry> entries = t.table->menuEntries(open);
        QCOMPARE(entries.back().label, u"Напечатать X-отчёт"_qs);
        QCOMPARE(entries.back().key, u"tsMenuPrint"_qs);

        const TillListedShift zero = t.table->rows()[1];
        QCOMPARE(grid->row(1).cells[3], u"09:00-21:30"_qs);
        QCOMPARE(grid->row(1).cells[5], u"Сейтова А."_qs);
        QCOMPARE(t.table->statusCell(zero).text, u"Принята"_qs);
        // Its undistributed is "0.00": a sum is there, but it is not above zero, so the badge has
        // no key and the cell no second line.
        QVERIFY(t.table->statusCell(zero).laidOutKey.isEmpty());
        QCOMPARE(grid->row(1).styles[14].badge, std::optional(t.table->statusCell(zero).tone));
        QVERIFY(grid->row(1).styles[14].detail.isEmpty());
        QCOMPARE(t.table->menuEntries(zero).back().label, u"Напечатать Z-отчёт"_qs);
        // Branch r9 has no name in the lookup: the comma stays and nothing follows it.
        QCOMPARE(grid->row(2).cells[2], u"Смена № 5, "_qs);
        QCOMPARE(t.table->statusCell(t.table->rows()[2]).tone, TabroStatus::attention);

        // A tap opens the shift.
        const auto tap = grid->row(1).onTap;
        // Called through a copy, since what the handler does may make the rows anew and destroy
        // the one stored in the grid.
        tap();
        QCOMPARE(t.opened, (QStringList{u"zero"_qs}));
    }

    // The dishes of chosen shifts as one request: from the earliest business day to the latest
    // day (an open shift runs to today), the shifts in the table's order in the filter (one
    // without a readable day too), and the reports section opened through the page's scope.
    void dishesRequest() {
        // Five hours behind UTC in December.
        MachineZone zone("America/New_York");
        // The report's days are taken in the machine's zone, so it is set before anything is
        // built.
        Signed s({u"dds.view"_qs});
        QStringList places;
        auto* holder = new QWidget;
        // The scope is put on the holder above the table, where the table finds it when it asks
        // for another section; places records what was asked for.
        new PageScope(holder, PageScopeData{.title = u"Финансы"_qs,
                                            .wide = true,
                                            .open = [&places](const QString& place) { places << place; }});
        auto* column = new QVBoxLayout(holder);
        auto* table = new TillShiftTable(
            s.c(),
            tillListedShifts({shift(u"a"_qs, 1, u"2026-12-15"_qs, {{"closedAt", "2026-12-16T04:00:00Z"}}),
                              shift(u"b"_qs, 2, u"2026-12-12"_qs),
                              shift(u"c"_qs, 3, u"когда-то"_qs, {{"openedAt", "2026-12-01T04:00:00Z"}})}),
            false, [](const QString&) { return QString(); }, nullptr, [](const QString&) {});
        column->addWidget(table);
        s.show(holder);
        s.server().on("GET", summaryPath, FakeResponse::json(summary(u"1.00"_qs)));
        // Ticked c, a, b, while the filter is expected as a, b, c: the request goes by the table's
        // order and not by the order of ticking.
        table->toggle(u"c"_qs);
        table->toggle(u"a"_qs);
        table->toggle(u"b"_qs);
        s.ui.press(u"tsDishes"_qs);
        // Pressing the button leaves the request as a preset for the reports section, and taking
        // it here stands in for that section opening.
        const std::optional<ReportRequest> asked = takePivotPreset(s.c());
        QVERIFY(asked);
        QCOMPARE(asked->report, u"pivot"_qs);
        // The start comes from the business days: a has the 15th, b the 12th. The unreadable day
        // of c is left out and its opening on 1 December is not used instead.
        QCOMPARE(asked->from, QDate(2026, 12, 12));
        // 04:00 UTC on the 16th is still the 15th here.
        QCOMPARE(asked->to, QDate(2026, 12, 15));
        QCOMPARE(asked->rows, std::optional<QStringList>(QStringList{u"item"_qs}));
        QCOMPARE(asked->measures,
                 std::optional<QStringList>(QStringList{u"quantity"_qs, u"revenue"_qs, u"refunds"_qs}));
        // Columns are left unset rather than sent as an empty list.
        QVERIFY(!asked->columns);
        const QList<ReportFilterEntry> entries = asked->filters->value(u"tillShift"_qs);
        // The shifts are the sole filter, with one entry for each chosen shift, c among them
        // although it added nothing to the dates.
        QCOMPARE(asked->filters->size(), 1);
        QCOMPARE(entries.size(), 3);
        QCOMPARE(entries[0].key, u"a"_qs);
        QCOMPARE(entries[0].label, u"Смена № 1"_qs);
        QCOMPARE(entries[1].key, u"b"_qs);
        QCOMPARE(entries[2].key, u"c"_qs);
        QCOMPARE(places, (QStringList{u"reports"_qs}));

        // An open shift runs to today.
        table->dishes(tillListedShifts(
            {shift(u"o"_qs, 4, u"2026-12-18"_qs, {{"status", "OPEN"}, {"closedAt", QJsonValue::Null}})}));
        const std::optional<ReportRequest> open = takePivotPreset(s.c());
        QVERIFY(open);
        QCOMPARE(open->from, QDate(2026, 12, 18));
        // The fixture's today is 20 December 2026; the shift opened on the 18th and has no closing
        // time to end the period.
        QCOMPARE(open->to, QDate(2026, 12, 20));
        QVERIFY(allAnswered(*s.c().api().client()));
    }

    // The server's printers: their names, no page. No printers: the lines as a page, "<" and
    // "&" escaped, saved through the file seam. A refusal is shown and nothing is printed.
    void printing() {
        // The newest comes first, so the rows are s2, s1 and s3, and the positions used below
        // follow from that.
        Table t(QList<QJsonObject>{
            shift(u"s1"_qs, 11, u"2026-12-19"_qs),
            shift(u"s2"_qs, 12, u"2026-12-20"_qs, {{"status", "OPEN"}, {"closedAt", QJsonValue::Null}}),
            shift(u"s3"_qs, 10, u"2026-12-18"_qs)});
        SavedFiles files(t.s.c());
        // This answer holds printers and lines together. The printers win: the message names them
        // and no page is saved.
        t.s.server().on(
            "POST", b + "/till-sessions/s1/print",
            FakeResponse::json(QJsonObject{{"printers", QJsonArray{"A", "B"}}, {"lines", QJsonArray{"x"}}}));
        t.s.server().on(
            "POST", b + "/till-sessions/s2/print",
            FakeResponse::json(QJsonObject{{"printers", QJsonArray{}},
                                           {"lines", QJsonArray{"Итог <нал> & безнал", "a > b"}}}));
        t.s.server().on("POST", b + "/till-sessions/s3/print",
                        FakeResponse::error(403, u"FORBIDDEN"_qs, u"Нет прав на печать"_qs));

        // Through the row menu at the pointer.
        TillShiftGrid* grid = t.table->table();
        QCOMPARE(grid->row(1).key, u"tsRow-s1"_qs);
        QTest::mouseClick(grid->viewport(), Qt::RightButton, {}, grid->lineRect(1).center());
        QTRY_VERIFY(t.ui().find<TabroMenuPoint>(u"menu-tsMenuPrint"_qs));
        QCOMPARE(t.ui().find<TabroMenuPoint>(u"menu-tsMenuPrint"_qs)->accessibleName(),
                 u"Напечатать Z-отчёт"_qs);
        // The entry is chosen by the keyboard, so the test goes through the menu's own handling
        // and not straight to act().
        QTest::keyClick(t.ui().find<TabroMenuPoint>(u"menu-tsMenuPrint"_qs), Qt::Key_Space);
        QTRY_COMPARE(t.s.message().value_or(PageMessage{}).text, u"Отправлено на принтер: A, B"_qs);
        const FakeRequest sent = t.s.server().requests("POST", b + "/till-sessions/s1/print").first();
        // The body is an empty object, and the key in the headers lets the server know a repeated
        // print request from a new one.
        QCOMPARE(sent.json(), QJsonValue(QJsonObject{}));
        QVERIFY(!sent.headers.value("idempotency-key").isEmpty());
        // The count of dialogs is the proof that no page was offered; it is compared again after
        // the refusal.
        QVERIFY(files.dialogs.asked().isEmpty());

        const QString page = files.next(u"x.html"_qs);
        t.table->act(t.table->rows()[0], u"print"_qs);
        QTRY_VERIFY(QFile::exists(page));
        // Shift 12 is open, so it is an X report in both the file name and the page's title.
        QVERIFY(files.suggested().startsWith(u"X-отчёт смены № 12"_qs));
        // The whole page is compared. The ampersand and both angle brackets turn into entities,
        // and the two lines are joined by one line break inside pre.
        QCOMPARE(QString::fromUtf8(SavedFiles::read(page)),
                 u"<!doctype html><html><head><meta charset=\"utf-8\"><title>X-отчёт смены № 12</title>"
                 "<style>body{margin:24px}pre{font:13px/1.35 monospace}</style></head><body><pre>"
                 "Итог &lt;нал&gt; &amp; безнал\na &gt; b</pre></body></html>"_qs);

        // Row 2 is s3, for which the server answers 403. Its own message is shown, and the dialogs
        // stay at the one from the page before.
        t.table->act(t.table->rows()[2], u"print"_qs);
        QTRY_COMPARE(t.s.message().value_or(PageMessage{}).text, u"Нет прав на печать"_qs);
        QCOMPARE(files.dialogs.asked().size(), 1);
    }

    // The windows of the chosen shifts: the journal in ticking order, the consumption in the
    // table's; custody opens the cash custody page on the shift's branch.
    void windows() {
        Table t(threeShifts());
        t.s.server().on("GET", summaryPath, FakeResponse::json(summary(u"1.00"_qs)));
        t.s.server().on("GET", b + "/till-sessions/journal",
                        FakeResponse::json(QJsonObject{{"rows", QJsonArray{}}}));
        t.s.server().on("GET", b + "/till-sessions/consumption",
                        FakeResponse::json(QJsonObject{{"items", QJsonArray{}}}));
        // s1 is ticked before s3 although s3 stands above it, so the two windows below must send
        // the same ids in opposite orders.
        t.table->toggle(u"s1"_qs);
        t.table->toggle(u"s3"_qs);
        t.ui().press(u"tsJournal"_qs);
        QVERIFY(t.s.server().waitForRequest("GET", b + "/till-sessions/journal"));
        QCOMPARE(idsOf(t.s.server().requests("GET", b + "/till-sessions/journal").first()),
                 (QStringList{u"s1"_qs, u"s3"_qs}));
        t.ui().press(u"tsConsumption"_qs);
        QVERIFY(t.s.server().waitForRequest("GET", b + "/till-sessions/consumption"));
        QCOMPARE(idsOf(t.s.server().requests("GET", b + "/till-sessions/consumption").first()),
                 (QStringList{u"s3"_qs, u"s1"_qs}));
        t.table->act(t.table->rows().first(), u"custody"_qs);
        QTRY_VERIFY(t.s.window->findChild<TillCustodyScreen*>());
        auto* custody = t.s.window->findChild<TillCustodyScreen*>();
        // The branch comes from the shift's restaurantId, so the custody page starts on r1 without
        // being asked.
        QCOMPARE(custody->restaurantId(), std::optional<QString>(u"r1"_qs));
        QVERIFY(t.ui().find(u"tsCustodyPage"_qs));
        QVERIFY(allAnswered(*t.s.c().api().client()));
    }

    // The file: the 14 heads, full names, the amounts as numbers (an empty cell for none), a
    // server text in an amount kept as text, the status label.
    void spreadsheet() {
        // Each of the odd values has its cell below: the opening sum that looks like a formula,
        // the status that needs a label and the second shift without totals.
        Table t(QList<QJsonObject>{shift(u"s1"_qs, 11, u"2026-12-19"_qs,
                                         {{"acceptedByName", "Сейтова Алия Маратовна"},
                                          {"openingCounted", "=1+2"},
                                          {"status", "NEEDS_REVIEW"}}),
                                   shift(u"s2"_qs, 12, u"2026-12-18"_qs, {{"totals", QJsonValue::Null}})});
        SavedFiles files(t.s.c());
        const QString file = files.next(u"shifts.xlsx"_qs);
        t.ui().press(u"tsExcel"_qs);
        QTRY_VERIFY(QFile::exists(file));
        QVERIFY(files.suggested().startsWith(u"Кассовые смены "_qs));
        const Sheet sheet = readSheet(SavedFiles::read(file));
        // One row of heads and two shifts, the newer one first.
        QCOMPARE(sheet.rows.size(), 3);
        QStringList heads;
        for (const Cell& cell : sheet.rows[0])
            heads << cell.text;
        QCOMPARE(heads,
                 (QStringList{u"День"_qs, u"Смена"_qs, u"Время"_qs, u"Кассир"_qs, u"Принял"_qs,
                              u"На начало"_qs, u"Наличными"_qs, u"Безналичными"_qs, u"Без выручки"_qs,
                              u"Внесения"_qs, u"Изъятия"_qs, u"Сдано"_qs, u"На конец"_qs, u"Состояние"_qs}));
        // Cells are looked up by column letter, and the flag beside the text tells whether the
        // cell holds a number.
        const auto first = cellsOf(sheet.rows[1]);
        QCOMPARE(first.value("A"), (ReadCell{u"19 декабря"_qs, false}));
        QCOMPARE(first.value("B"), (ReadCell{u"Смена № 11"_qs, false}));
        QCOMPARE(first.value("C"), (ReadCell{u"09:00-21:30"_qs, false}));
        QCOMPARE(first.value("D"), (ReadCell{u"Иванова Айгерим Сериковна"_qs, false}));
        QCOMPARE(first.value("E"), (ReadCell{u"Сейтова Алия Маратовна"_qs, false}));
        // Text starting with "=" must stay text: as a formula the cell would show 3 instead of
        // what the server sent.
        QCOMPARE(first.value("F"), (ReadCell{u"=1+2"_qs, false}));
        QCOMPARE(first.value("G"), (ReadCell{u"1000.00"_qs, true}));
        QCOMPARE(first.value("H"), (ReadCell{u"2500.50"_qs, true}));
        QCOMPARE(first.value("K"), (ReadCell{u"-150.00"_qs, true}));
        QCOMPARE(first.value("M"), (ReadCell{u"21150.00"_qs, true}));
        QCOMPARE(first.value("N"), (ReadCell{u"Требует проверки"_qs, false}));
        const auto second = cellsOf(sheet.rows[2]);
        // G to L are the amounts from the totals. For a shift without them the cells are left out,
        // where the table on screen would say "нет".
        QVERIFY(!second.contains("G") && !second.contains("L"));
        QVERIFY(!second.contains("E"));
        QCOMPARE(second.value("N"), (ReadCell{u"Не принята"_qs, false}));
    }

    // 899: the cards with the pick hint and, once something is chosen, the bar whose button
    // opens the summary; 900: the table, at least 1700 wide in its sideways scroll.
    void widths() {
        {
            // One below the border. The inner block ends this table and its window before the
            // second one is made.
            Table t(threeShifts(), 899);
            QVERIFY(!t.table->wide());
            QVERIFY(t.ui().shows(u"tsCards"_qs) && !t.ui().shows(u"tsTable"_qs));
            QVERIFY(t.ui().shows(u"tsPickHint"_qs));
            QVERIFY(!t.ui().find(u"tillShiftSummary"_qs));
            // The cards are painted by one widget, so a card is found by its key and clicked
            // through its rectangle, not looked up as a widget of its own.
            TillShiftCards* cards = t.table->cards();
            const int at = cards->indexOf(u"tsRow-s2"_qs);
            QCOMPARE(at, 1);
            const TillShiftCard& card = cards->card(at);
            QCOMPARE(card.title, u"Смена № 12"_qs);
            QCOMPARE(card.line, u"18 декабря · 09:00-21:30 · Иванова А."_qs);
            QCOMPARE(card.amounts, (QStringList{u"Наличными: 1\u00a0000\u00a0₸"_qs,
                                                u"Безналичными: 2\u00a0500,50\u00a0₸"_qs}));
            // Holds the summary back so that the bar can be seen between the tick and the answer:
            // the count is there, but its button stays off.
            FakeHold gate;
            t.s.server().on("GET", summaryPath, FakeResponse::json(summary(u"4321.00"_qs)).held(gate));
            QTest::mouseClick(cards, Qt::LeftButton, {}, cards->pickRect(at).center());
            QCOMPARE(t.table->selected(), (QStringList{u"s2"_qs}));
            QVERIFY(t.ui().shows(u"tsBar"_qs));
            QVERIFY(!t.ui().shows(u"tsPickHint"_qs));
            QCOMPARE(t.ui().text(u"tsBarSelected"_qs), u"Выбрано смен: 1"_qs);
            QVERIFY(!t.ui().enabled(u"tsOpenSummary"_qs));
            gate.release();
            QTRY_VERIFY(t.ui().enabled(u"tsOpenSummary"_qs));
            QCOMPARE(t.ui().text(u"tsBarSales"_qs), u"Продажи: 4\u00a0321\u00a0₸"_qs);
            // A right click on a card opens its menu.
            QTest::mouseClick(cards, Qt::RightButton, {}, cards->rowRect(0).center());
            QTRY_VERIFY(t.ui().find<TabroMenuPoint>(u"menu-tsMenuDishes"_qs));
            // The menu belongs to the card clicked, not to the choice: s2 is ticked, yet the
            // dishes request below names s3.
            QTest::keyClick(t.ui().find<TabroMenuPoint>(u"menu-tsMenuDishes"_qs), Qt::Key_Space);
            QTRY_VERIFY(!t.ui().find<TabroMenuPoint>(u"menu-tsMenuDishes"_qs));
            const std::optional<ReportRequest> dishes = takePivotPreset(t.s.c());
            QVERIFY(dishes && dishes->filters);
            QCOMPARE(dishes->filters->value(u"tillShift"_qs).value(0).key, u"s3"_qs);
            // A tap beside the box opens the shift.
            QTest::mouseClick(cards, Qt::LeftButton, {}, cards->rowRect(0).center() + QPoint(100, 0));
            QCOMPARE(t.opened, (QStringList{u"s3"_qs}));
            // The sheet shows the same sales figure under the same key as the wide form's panel,
            // and opening it needs the answer released above.
            t.ui().press(u"tsOpenSummary"_qs);
            QTRY_VERIFY(t.ui().find(u"tsSummarySheet"_qs));
            QCOMPARE(t.ui().text(u"tsSalesValue"_qs), u"4\u00a0321\u00a0₸"_qs);
            QVERIFY(allAnswered(*t.s.c().api().client()));
        }
        // Exactly on the border, which already counts as wide.
        Table t(threeShifts(), 900);
        QVERIFY(t.table->wide());
        QVERIFY(t.ui().shows(u"tsTable"_qs) && !t.ui().shows(u"tsCards"_qs));
        QVERIFY(t.ui().shows(u"tillShiftSummary"_qs));
        QVERIFY(t.table->table()->width() >= TillShiftTable::tableWidth);
        auto* scroll = t.ui().find<QScrollArea>(u"tsScroll"_qs);
        QVERIFY(scroll && scroll->widget() == t.table->table());
        // The table keeps its full width in a window of 900, so there must be something to scroll
        // sideways.
        QVERIFY(scroll->horizontalScrollBar()->maximum() > 0);
        QCOMPARE(t.table->table()->rowCount(), 3);
    }

    // A new language with a shift chosen, wide and narrow: the buttons, the summary or the bar
    // stay with the focus and take the new words, the table or the cards theirs, the table keeps
    // its scroll, and nothing is asked again.
    void aLanguageSwitchKeepsTheParts_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("panel");
        QTest::newRow("wide") << 1280 << "tillShiftSummary";
        QTest::newRow("narrow") << 899 << "tsBar";
    }
    void aLanguageSwitchKeepsTheParts() {
        QFETCH(int, width);
        QFETCH(QString, panel);
        Table t(threeShifts(), width);
        t.s.server().on("GET", summaryPath, FakeResponse::json(summary(u"4321.00"_qs)));
        t.table->toggle(u"s2"_qs);
        QTRY_VERIFY(t.table->summary().has_value());
        QVERIFY(queuedWorkDone());
        const QPointer<QWidget> actions = t.ui().find(u"tsActions"_qs);
        const QPointer<QWidget> clear = t.ui().find(u"tsClear"_qs);
        const QPointer<QWidget> kept = t.ui().find(panel);
        QVERIFY(actions && clear && kept);
        // The focus is put on a button that exists only while something is chosen, so rebuilding
        // the parts would lose it.
        clear->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(clear->hasFocus());
        auto* scroll = t.ui().find<QScrollArea>(u"tsScroll"_qs);
        // Scrolled to the far end, since a table made anew would start at 0 and the loss would
        // show. The narrow form may have no such scroll, hence the check for null below.
        if (width >= kWideWidthFrom)
            scroll->horizontalScrollBar()->setValue(scroll->horizontalScrollBar()->maximum());
        const int at = scroll ? scroll->horizontalScrollBar()->value() : 0;
        // Counts requests of whatever kind, so neither a new summary nor a reload of the shifts
        // can slip through.
        const qsizetype sent = t.s.server().requests().size();

        // Held in a variable to the end of the test, so that the texts below are compared while
        // the switch is in force.
        const auto language = switchAppLanguage(u"kk"_qs);
        const FinanceTexts& kk = stringsFor(u"kk"_qs).finance();
        QVERIFY(queuedWorkDone());
        QVERIFY(actions && clear && kept);
        QCOMPARE(t.ui().find(u"tsActions"_qs), actions.data());
        QCOMPARE(t.ui().find(panel), kept.data());
        QVERIFY(clear->hasFocus());
        QCOMPARE(t.ui().need<TabroButton>(u"tsClear"_qs)->params().label, kk.tsClearSelection());
        QCOMPARE(t.ui().need<TabroButton>(u"tsExcel"_qs)->params().label, kk.tsExcel());
        if (width >= kWideWidthFrom) {
            QCOMPARE(scroll->horizontalScrollBar()->value(), at);
            QCOMPARE(t.ui().text(u"tsSummaryTitle"_qs), kk.tsSummaryTitle());
            QCOMPARE(t.ui().text(u"tsSelected"_qs), kk.tsSelected(1));
            QCOMPARE(t.ui().text(u"tsSalesValue"_qs), u"4\u00a0321\u00a0₸"_qs);
            // Column 0 holds the tick box, so the first caption with words is at 1.
            QCOMPARE(t.table->table()->params().columns[1].caption, kk.tsColDay());
        } else {
            QCOMPARE(t.ui().text(u"tsBarSelected"_qs), kk.tsSelected(1));
            QVERIFY(t.ui().text(u"tsBarSales"_qs).startsWith(kk.tsSales()));
            TillShiftCards* cards = t.table->cards();
            QVERIFY(cards->card(cards->indexOf(u"tsRow-s2"_qs)).amounts.value(0).startsWith(kk.tsColCash()));
        }
        QCOMPARE(t.s.server().requests().size(), sent);
    }

    // On the shifts page in table mode, with a shift chosen: a new language (the page reads the
    // same shifts again in it) or a new theme keeps the buttons, the summary or the bar and the
    // focus, and the panel takes the new words or colours.
    void aSwitchOnThePageKeepsTheParts_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<bool>("theme");
        // Four rows in all: a wide and a narrow page for the language, and the same two for the
        // theme.
        for (const bool theme : {false, true}) {
            const char* kind = theme ? "theme" : "language";
            QTest::addRow("wide, %s", kind) << 1280 << u"tillShiftSummary"_qs << u"tsSummaryTitle"_qs << theme;
            QTest::addRow("narrow, %s", kind) << 940 << u"tsBar"_qs << u"tsBarSelected"_qs << theme;
        }
    }
    void aSwitchOnThePageKeepsTheParts() {
        QFETCH(int, width);
        QFETCH(QString, panel);
        QFETCH(QString, heading);
        QFETCH(bool, theme);
        // Starts from the light theme, so that the dark one applied later is a real change.
        const KitScope scope({.theme = kitTheme(TabroBrightness::light)});
        Signed s({u"dds.view"_qs});
        QJsonArray shifts;
        for (const QJsonObject& each : threeShifts())
            shifts.append(each);
        s.server().on("GET", b + "/till-sessions", FakeResponse::json(list(shifts)));
        s.server().on("GET", summaryPath, FakeResponse::json(summary(u"4321.00"_qs)));
        auto* page = s.show(new TillReportsScreen(s.c(), TillReportsMode::table), {width, 800});
        TillShiftTable* table = page->shiftTable();
        QTRY_COMPARE(table->rows().size(), 3);
        // On this page the wide form is expected from a window of 1000, not from the 900 of a
        // table alone, so 940 counts as narrow here.
        QTRY_COMPARE(table->wide(), width >= 1000);
        // The page's own requests are finished before the tick, so that a late first load cannot
        // pass for the reload after the switch.
        QVERIFY(allAnswered(*s.c().api().client()));
        table->toggle(u"s2"_qs);
        QTRY_VERIFY(table->summary().has_value());
        QVERIFY(queuedWorkDone());
        const QStringList keys{u"tsActions"_qs, u"tsClear"_qs, u"tsExcel"_qs, panel, heading};
        std::vector<QPointer<QWidget>> kept;
        for (const QString& key : keys)
            kept.emplace_back(s.ui.need<QWidget>(key));
        // Index 1 is tsClear in the keys above; keep the two in step when changing the list.
        QWidget* clear = kept[1];
        clear->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(clear->hasFocus());

        // Made after the first load, so a signal counted here comes from reading the shifts again.
        QSignalSpy reloaded(page, &TillReportsScreen::loaded);
        // Declared outside the branch so that the switch is still held when the texts are compared
        // below.
        std::optional<decltype(switchAppLanguage(QString()))> language;
        if (theme) {
            scope.apply({.theme = kitTheme(TabroBrightness::dark)});
        } else {
            language.emplace(switchAppLanguage(u"kk"_qs));
            awaitTask(s.c().language().choose(u"kk"_qs));
            // Without waiting for the reload the parts would be compared before the new list has
            // reached the table, and a rebuild would go unseen.
            QTRY_VERIFY(reloaded.count() > 0);
        }
        QVERIFY(queuedWorkDone());
        // A part passes if it is still alive and still the one found under its key. The key is
        // printed on failure, since the line alone would not tell which part was lost.
        for (qsizetype i = 0; i < keys.size(); ++i)
            QVERIFY2(kept[size_t(i)] && s.ui.find(keys[i]) == kept[size_t(i)].data(), qPrintable(keys[i]));
        QVERIFY(clear->hasFocus());
        // The reload brings the same three shifts, so the choice of s2 must come through it.
        QCOMPARE(table->selected(), QStringList{u"s2"_qs});
        if (theme) {
            // Finding the same label is not enough for the theme: its text colour must have
            // followed as well.
            QCOMPARE(s.ui.need<QLabel>(heading)->palette().color(QPalette::WindowText), TabroTheme::of().neutrals.text);
        } else {
            const FinanceTexts& kk = stringsFor(u"kk"_qs).finance();
            QCOMPARE(s.ui.text(heading), width >= 1000 ? kk.tsSummaryTitle() : kk.tsSelected(1));
            QCOMPARE(s.ui.need<TabroButton>(u"tsClear"_qs)->params().label, kk.tsClearSelection());
        }
    }

    // The shifts page in table mode: its head shows once, over a narrow table and inside a wide one.
    void pageHead() {
        Signed s({u"dds.view"_qs});
        s.server().on("GET", b + "/till-sessions",
                      FakeResponse::json(list({shift(u"s1"_qs, 11, u"2026-12-19"_qs)})));
        auto* page = s.show(new TillReportsScreen(s.c(), TillReportsMode::table), {940, 800});
        QTRY_VERIFY(page->shifts().has_value());
        TillShiftTable* table = page->shiftTable();
        QVERIFY(table && s.ui.find(u"tillShiftTableMode"_qs) == table);
        QTRY_COMPARE(table->rows().size(), 1);
        QVERIFY(!table->wide());
        QWidget* period = s.ui.need(u"trPeriod"_qs);
        // At 940 the head with the period stands outside the table; being an ancestor or not is
        // what tells the two places apart.
        QVERIFY(period && period->isVisibleTo(s.window.get()) && !table->isAncestorOf(period));
        s.window->resize(1000, 800);
        QTRY_VERIFY(table->wide());
        // Looked up again, since the move into the table may leave another widget under this key.
        period = s.ui.need(u"trPeriod"_qs);
        QTRY_VERIFY(table->isAncestorOf(period) && period->isVisibleTo(s.window.get()));
        // Counts hidden ones too, so a head left behind at the old place would be found.
        QCOMPARE(s.window->findChildren<QWidget*>(u"trPeriod"_qs).size(), 1);
        // A tap opens the shift's report window.
        const auto tap = table->table()->row(0).onTap;
        tap();
        QTRY_VERIFY(s.window->findChild<TillSessionPage*>());
        QCOMPARE(s.window->findChild<TillSessionPage*>()->params().sessionId, u"s1"_qs);
        // Back to narrow, to see that the head returns from the table and is not lost with the
        // wide form.
        s.window->resize(940, 800);
        QTRY_VERIFY(!table->wide());
        QTRY_VERIFY(!table->isAncestorOf(s.ui.need(u"trPeriod"_qs)));
        QVERIFY(s.ui.need(u"trPeriod"_qs)->isVisibleTo(s.window.get()));
        QVERIFY(allAnswered(*s.c().api().client()));
    }

    // Closed while its summary or its print is on the way: the late answer touches nothing.
    void closedMidway() {
        for (const bool printing : {false, true}) {
            // A fresh table for each round, since the round before has deleted its own.
            Table t(threeShifts());
            // One gate holds both answers, so the rest of the round is the same whichever request
            // was sent.
            FakeHold gate;
            t.s.server().on("GET", summaryPath, FakeResponse::json(summary(u"1.00"_qs)).held(gate));
            t.s.server().on("POST", b + "/till-sessions/s1/print",
                            FakeResponse::json(QJsonObject{{"lines", QJsonArray{"x"}}}).held(gate));
            if (printing)
                t.table->act(t.table->rows()[2], u"print"_qs);
            else
                t.table->toggle(u"s1"_qs);
            // The request must have gone out before the table is deleted; otherwise there would be
            // no late answer to test.
            QVERIFY(gate.waitForRequest());
            // Deletes the table from under the window. The fixture's pointer dangles from here on,
            // so nothing below may use t.table.
            delete t.table;
            gate.release();
            QVERIFY(allAnswered(*t.s.c().api().client()));
            // Runs what the late answer may have queued, so that a use of the deleted table would
            // happen inside this test.
            QCoreApplication::processEvents();
        }
    }
};

TABRO_TEST(TillShiftTableTest)
#include "till_shift_table_test.moc"
