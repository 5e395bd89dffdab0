// The menu analysis against the fake server: group C's share, XYZ shown or not, the basis
// choice working on the answer at hand, the repeat cells, the ninety days, the unsold and
// stop lists, both reads of a load and which load's lists are kept.
#include "app_language.h"
#include "cost_menu_fixture.h"
#include "format/display_forms.h"
#include "i18n/reports/reports_texts.h"
#include "state/reports/report_filter.h"
#include "test_main.h"
#include "ui/reports/report_orders.h"
#include "ui/reports/report_page.h"
#include "widgets/charts.h"
#include "widgets/controls.h"
#include "widgets/overlay.h"
#include "widgets/screen_parts.h"

namespace {

// Shows a MenuReport on a fake server's fixed answers and compares its tables, notes, tiles, file
// rows and sent requests with literal expectations. Menu registers the answers of three reads
// before a Shown window is built on its controller, because the reads go out once the report is
// shown. A test then waits for the load, presses or calls a widget's handler, and reads the rows
// or the server's log again. Menu is declared ahead of the window, so the window is destroyed
// first and its controller outlives it. Tests that need a slow or failing answer register it over
// Menu's own before showing the report.
struct Menu {
    std::unique_ptr<ControllerFixture> f = analyticsFixture();
    // Both main answers are parameters, so a test can alter one and keep the sample for the other.
    // The fixture is a member initializer and therefore exists before this body registers anything
    // on its server.
    explicit Menu(QJsonObject main = standInAnswer("menu-abc"),
                  QJsonObject unsold = standInAnswer("unsold")) {
        f->server.on("GET", "/api/v1/analytics/menu-abc", FakeResponse::json(main));
        f->server.on("GET", "/api/v1/analytics/unsold", FakeResponse::json(unsold));
        // Opening an order list sends this read too; an empty list lets that sheet finish loading,
        // which repeatCells waits for.
        f->server.on("GET", "/api/v1/analytics/orders",
                     FakeResponse::json(QJsonObject{{"count", 0}, {"items", QJsonArray()}}));
    }
};

// The sample answer with one top-level member replaced. A default QJsonValue is null, not
// undefined, so passing one sends the key with a null instead of dropping it.
QJsonObject menuWith(const QString& key, const QJsonValue& value) {
    QJsonObject answer = standInAnswer("menu-abc");
    answer.insert(key, value);
    return answer;
}

// The figure is read from the value widget's accessible name. A missing tile gives an empty
// string, so the comparison fails with a message instead of a null dereference.
QString tileValue(const Shown<MenuReport>& s) {
    auto* tile = s.find<TabroMetricCard>(u"abcCounts"_s);
    return tile ? tile->findChild<QWidget*>(u"abcCountsValue"_s)->accessibleName() : QString();
}

// Joins the texts of all labels under the note, one per line, so a check for a word need not know
// which label carries it.
QString noteText(const Shown<MenuReport>& s) {
    QStringList out;
    for (QLabel* l : s.find(u"menuNote"_s)->findChildren<QLabel*>())
        out << l->text();
    return out.join(u'\n');
}

} // namespace

class MenuReportTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The expected texts below are Russian literals, so the language is set once before any test
    // function runs.
    void initTestCase() { setAppStrings(stringsFor(u"ru"_s)); }

    // Columns a and b are the two shares as text, c is the raw remainder with two decimals, and
    // shown is the same number as displayed.
    void rest_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("c");
        QTest::addColumn<QString>("shown");
        QTest::newRow("80 and 15") << u"80"_s << u"15"_s << u"5.00"_s << u"5"_s;
        // 70.456 is cut to 70.45, and 100 - 70.45 - 20.2 gives 9.35. Rounding it to 70.46 would
        // give 9.34, and cutting only the result would give 9.34 as well.
        QTest::newRow("cut, not rounded") << u"70.456"_s << u"20.2"_s << u"9.35"_s << u"9,35"_s;
        // 100 - 20.5 - 75 is 4.50; the display drops the trailing zero and uses a decimal comma.
        QTest::newRow("20.5 and 75") << u"20.5"_s << u"75"_s << u"4.50"_s << u"4,5"_s;
        // The two shares add up to 110, so the remainder would be -10; it is held at zero.
        QTest::newRow("over 100 reads 0") << u"80"_s << u"30"_s << u"0.00"_s << u"0"_s;
    }
    void rest() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, c);
        QFETCH(QString, shown);
        QCOMPARE(_rest(a, b), c);
        QCOMPARE(decimalText(_rest(a, b)), shown);
    }

    // Four weeks is the first count that shows the XYZ column; three gives the notice in its
    // place. An unknown count, sent as null, gives neither, so the notice and the column are
    // separate expectations.
    void xyzWeeks_data() {
        QTest::addColumn<QJsonValue>("weeks");
        QTest::addColumn<bool>("notice");
        QTest::addColumn<bool>("column");
        QTest::newRow("3") << QJsonValue(3) << true << false;
        QTest::newRow("4") << QJsonValue(4) << false << true;
        QTest::newRow("null") << QJsonValue() << false << false;
    }
    void xyzWeeks() {
        QFETCH(QJsonValue, weeks);
        QFETCH(bool, notice);
        QFETCH(bool, column);
        Menu m(menuWith("xyzWeeks", weeks));
        Shown<MenuReport> s(*m.f->controller);
        QTRY_VERIFY(s.loaded());
        QCOMPARE(bool(s.find(u"xyzPeriodShort"_s)), notice);
        // The XYZ letters take one column of their own: seven columns without them, eight with
        // them.
        QCOMPARE(s.table(u"abcTable"_s)->params().columns.size(), size_t(column ? 8 : 7));
        // The note speaks of XYZ or of weeks exactly when the column is there, so a hidden column
        // leaves no explanation behind.
        QCOMPARE(noteText(s).contains(u"XYZ"_s) || noteText(s).contains(u"недел"_s), column);
    }

    // The basis choice reorders, recounts and relabels from the answer at hand; the file follows.
    void basisSwitch() {
        Menu m;
        Shown<MenuReport> s(*m.f->controller);
        QTRY_VERIFY(s.loaded());
        const QStringList byRevenue{"var-burger-l", "var-steak", "var-pasta",
                                    "var-lemonade", "var-soup",  "var-cake"};
        QCOMPARE(rowIds(s.table(u"abcTable"_s)), byRevenue);
        // Numbers and separators are shown with non-breaking spaces; they are turned into plain
        // ones so the literal can be typed normally.
        QCOMPARE(tileValue(s).replace(u'\u00A0', u' '), u"A 2 · B 2 · C 2"_s);
        const QString revenueNote = noteText(s);
        QVERIFY(revenueNote.contains(u"выручки"_s));
        // Taken before the choice changes and compared again after it, which proves the switch
        // sent no new menu read.
        const int menuReads = m.f->server.count("GET", "/api/v1/analytics/menu-abc");
        // Previous letters by revenue: the steak was B, the lemonade C.
        const auto wasOf = [&s](const QString& id) {
            // Looks through the rows the table holds at the moment of the call, so the same lambda
            // serves before and after the switch. The "?" for a missing row differs from the empty
            // text of a row with no changed letter.
            for (const ReportRow& row : s.table(u"abcTable"_s)->madeRows())
                if (row.id == id)
                    return row.cells[4].detail;
            return u"?"_s;
        };
        QCOMPARE(wasOf(u"var-steak"_s), u"было B"_s);
        // The three letters are badges in their tones, on the kit table's cell as well.
        for (const ReportRow& row : s.table(u"abcTable"_s)->madeRows()) {
            // Cell 4 carries the letters as badges: A in the success tone, C in the attention
            // tone, any other letter neutral.
            const auto& badges = row.cells[4].badges;
            QCOMPARE(badges.size(), size_t(3));
            for (const auto& [letter, tone] : badges)
                QCOMPARE(tone, letter == u"A"_s ? TabroStatus::success
                               : letter == u"C"_s ? TabroStatus::attention
                                                  : TabroStatus::neutral);
            const TabroTableRow line = reportTableRow(row);
            // On the kit table the cell's own text stays empty and the letters travel as parts of
            // the style with the same index; text here would stand beside the badges.
            QVERIFY(line.cells[4].isEmpty());
            QCOMPARE(line.styles[4].parts.size(), size_t(3));
            QCOMPARE(line.styles[4].parts[0].kind, TabroPartKind::badge);
            QCOMPARE(line.styles[4].parts[0].text, badges[0].first);
        }
        QCOMPARE(wasOf(u"var-burger-l"_s), QString()); // same letter: nothing
        QCOMPARE(wasOf(u"var-pasta"_s), QString());    // no previous groups
        auto* choice = s.find<TabroSegmented>(u"abcBy"_s);
        QVERIFY(choice);
        // The handler is called directly with the segment's value. The comparisons that follow
        // don't wait, so the table, tile and note must be updated before it returns.
        choice->params().onChanged(u"margin"_s);
        const QStringList byMargin{"var-lemonade", "var-burger-l", "var-pasta",
                                   "var-steak",    "var-soup",     "var-cake"};
        QCOMPARE(rowIds(s.table(u"abcTable"_s)), byMargin);
        // The sample gives two dishes of each letter by margin as well, so the tile reads the same
        // while the row order and the note change.
        QCOMPARE(tileValue(s).replace(u'\u00A0', u' '), u"A 2 · B 2 · C 2"_s);
        QVERIFY(noteText(s).contains(u"маржи"_s));
        QVERIFY(s.find<TabroMetricCard>(u"abcCounts"_s));
        QCOMPARE(wasOf(u"var-steak"_s), QString()); // B then and now by margin
        QCOMPARE(wasOf(u"var-cake"_s), u"было B"_s);
        QCOMPARE(m.f->server.count("GET", "/api/v1/analytics/menu-abc"), menuReads);
        // The file's rows must follow the order on screen; the first column holds the dish name,
        // so lemonade leads, as it does in the table by margin.
        QStringList fileOrder;
        for (const QVariantList& row : s.report->excelRows())
            fileOrder << row[0].toString();
        QCOMPARE(fileOrder.first(), u"Лимонад 0,5 л"_s);
        QCOMPARE(fileOrder[1], u"Бургер классический L"_s);
        // Header and rows are built to the same width of 19; a column added to one alone would
        // shift the values under the wrong titles. Index 13 pins the place of the repeat share.
        QCOMPARE(s.report->excelHeader().size(), 19);
        QCOMPARE(s.report->excelRows().first().size(), 19);
        QCOMPARE(s.report->excelHeader()[13], u"Заказали снова,\u00A0%"_s);
        choice->params().onChanged(u"quantity"_s);
        QCOMPARE(rowIds(s.table(u"abcTable"_s)).first(), u"var-lemonade"_s);
        QCOMPARE(tileValue(s).replace(u'\u00A0', u' '), u"A 2 · B 2 · C 2"_s);
    }

    // The four repeat cells, and the orders sheet carrying "Кто заказал снова" only when the
    // repeat period is known.
    void repeatCells_data() {
        QTest::addColumn<bool>("known");
        QTest::newRow("period known") << true;
        QTest::newRow("period short") << false;
    }
    void repeatCells() {
        QFETCH(bool, known);
        // The last first-visit day decides whether the repeat period counts as known; null stands
        // for a period too short to tell.
        Menu m(menuWith("repeatLastFirstDay", known ? QJsonValue("2026-02-28") : QJsonValue()));
        Shown<MenuReport> s(*m.f->controller);
        QTRY_VERIFY(s.loaded());
        ReportTable* table = s.table(u"abcTable"_s);
        // Copies of the cells keyed by row id: the spaces can be normalised without touching the
        // table, and the checks don't depend on row order.
        std::map<QString, report::ReportCell> cells;
        for (const ReportRow& row : table->madeRows())
            cells[row.id] = row.cells[MenuReport::repeatColumn];
        for (auto& [id, cell] : cells) {
            cell.text.replace(u'\u00A0', u' ');
            cell.detail.replace(u'\u00A0', u' ');
        }
        if (known) {
            // 312 of 820 is 38.05 percent, shown as a whole 38 % in heavy type, with the
            // category's share beside the counts.
            QCOMPARE(cells[u"var-burger-l"_s].text, u"38 %"_s);
            QCOMPARE(cells[u"var-burger-l"_s].weight, 600);
            QCOMPARE(cells[u"var-burger-l"_s].detail, u"312 из 820 · по категории 31,5 %"_s);
            // Three guests are too few for a percentage, so the cell says so in normal weight and
            // the detail still gives the number of guests. With no guests at all, as for the
            // lemonade, the detail is empty.
            QCOMPARE(cells[u"var-pasta"_s].text, u"Мало данных"_s);
            QCOMPARE(cells[u"var-pasta"_s].weight, 400);
            QCOMPARE(cells[u"var-pasta"_s].detail, u"3 гостя · по категории 18,2 %"_s);
            QCOMPARE(cells[u"var-lemonade"_s].text, u"Нет гостей"_s);
            QCOMPARE(cells[u"var-lemonade"_s].detail, QString());
        } else {
            // Without a known period no cell may show a figure, whatever its guests, and the
            // notice explains why.
            for (const auto& [id, cell] : cells)
                QCOMPARE(cell.text, u"Нет данных"_s);
            QVERIFY(s.find(u"repeatPeriodShort"_s));
        }
        // The inner kit table may come later than the rows, so it is waited for before its parts
        // are used.
        QTRY_VERIFY(table->table());
        const QStringList ids = rowIds(table);
        // A repeat cell with guests is a button of its own that opens the repeat guests; one
        // without is plain text, and a press there falls to the orders.
        TabroTable* kit = table->table();
        // The click below lands on the part's box in viewport coordinates, so the row has to be
        // scrolled into view first.
        kit->scrollToRow(int(ids.indexOf(u"var-pasta"_s)));
        // This runs for both data rows: with the period unknown the pasta cell reads "Нет данных"
        // and is still an enabled button.
        const auto repeat = kit->part(u"repeat-var-pasta"_s);
        QVERIFY(repeat && repeat->enabled);
        QCOMPARE(QString(repeat->accessibleName).replace(u'\u00A0', u' '), cells[u"var-pasta"_s].text);
        QVERIFY(!kit->part(u"repeat-var-lemonade"_s));
        QTest::mouseClick(kit->viewport(), Qt::LeftButton, {}, repeat->box.center());
        QTRY_VERIFY(s.window->findChild<QWidget*>(u"repeatGuests"_s));
        // The sheet is the dish's own: its first read names the variant.
        QVERIFY(m.f->server.waitForRequest("GET", "/api/v1/analytics/menu-abc/repeat-guests"));
        QCOMPARE(m.f->server.requests("GET", "/api/v1/analytics/menu-abc/repeat-guests")
                     .first()
                     .query.queryItemValue(u"variantId"_s),
                 u"var-pasta"_s);
        // The sheet is closed and waited out before the next press; otherwise the later check that
        // no repeat sheet is open would find this one.
        TabroOverlay::of(s.window.get())->top()->pop(QVariant());
        QTRY_VERIFY(!s.window->findChild<QWidget*>(u"repeatGuests"_s));
        // With the log emptied, the wait for an orders read and the zero count of repeat reads
        // below speak of the next press alone.
        m.f->server.clearLog();
        tapLine(table, int(ids.indexOf(u"var-lemonade"_s)), MenuReport::repeatColumn);
        QVERIFY(m.f->server.waitForRequest("GET", "/api/v1/analytics/orders"));
        QVERIFY(!s.window->findChild<QWidget*>(u"repeatGuests"_s));
        QCOMPARE(m.f->server.count("GET", "/api/v1/analytics/menu-abc/repeat-guests"), 0);
        ReportOrdersSheet* sheet = nullptr;
        QTRY_VERIFY((sheet = s.window->findChild<ReportOrdersSheet*>()));
        // The action is looked up once the sheet has finished loading, so its absence means it
        // isn't offered and not that it hasn't arrived yet.
        QTRY_VERIFY(!sheet->loading());
        auto* action = sheet->findChild<ReportBarButton*>(u"ordersAction"_s);
        QCOMPARE(bool(action), known);
        if (action)
            QCOMPARE(action->label(), u"Кто заказал снова"_s);
        TabroOverlay::of(s.window.get())->top()->pop(QVariant());
        QTRY_VERIFY(!s.window->findChild<ReportOrdersSheet*>());
    }

    // Ninety days include both ends. 1 January to 31 March 2025 is 31 + 28 + 31 = 90; in 2024
    // February has 29, so the start moves to 2 January.
    void ninetyDays_data() {
        QTest::addColumn<QDate>("end");
        QTest::addColumn<QDate>("start");
        QTest::newRow("2025") << QDate(2025, 3, 31) << QDate(2025, 1, 1);
        QTest::newRow("2024, a leap year") << QDate(2024, 3, 31) << QDate(2024, 1, 2);
    }
    void ninetyDays() {
        QFETCH(QDate, end);
        QFETCH(QDate, start);
        QCOMPARE(MenuReport::ninetyDaysBefore(end), start);
        Menu m;
        m.f->server.on("PUT", "/api/v1/me/**", FakeResponse::json(QJsonObject{}));
        m.f->server.on("PATCH", "/api/v1/me/**", FakeResponse::json(QJsonObject{}));
        // Seven days counting both ends, for instance 25 to 31 March, short enough for the report
        // to offer the ninety-day button.
        setReportPeriod(*m.f->controller, end.addDays(-6), end);
        Shown<MenuReport> s(*m.f->controller, 1280);
        QTRY_VERIFY(s.loaded());
        auto* button = s.find<TabroButton>(u"repeatLongerPeriod"_s);
        QVERIFY(button);
        button->params().action();
        // The filter must have changed by the time the action returns, while the new read is
        // asynchronous and is waited for below.
        QCOMPARE(reportFilterOf(*m.f->controller).value().from, start);
        QCOMPARE(reportFilterOf(*m.f->controller).value().to, end);
        QTRY_COMPARE(
            m.f->server.requests("GET", "/api/v1/analytics/menu-abc").last().query.queryItemValue("from"),
            start.toString(Qt::ISODate));
    }

    // An unsold dish without a last sale reads "earlier than" and "more than", and cannot be
    // tapped; stop rows are never pressable; a dated unsold row opens that day in its branch.
    void unsoldAndStop() {
        Menu m;
        Shown<MenuReport> s(*m.f->controller);
        QTRY_VERIFY(s.loaded());
        ReportTable* unsold = s.table(u"unsoldTable"_s);
        QVERIFY(unsold);
        const auto& rows = unsold->params().rows;
        QCOMPARE(rows[1].id, u"unsold-r-2-var-okroshka"_s);
        const ReportsTexts& t = appStrings().reports();
        // The unsold list covers 14 days. With no last sale known, that number is just a lower
        // bound, hence the "earlier than" and "more than" wordings in both cells.
        QCOMPARE(rows[1].cells[2].text, t.earlierThan(14));
        QCOMPARE(rows[1].cells[3].text, t.moreThan(u"14"_s));
        // An empty onTap is what makes a row not pressable, so the handler itself is tested.
        QVERIFY(!rows[1].onTap);
        QVERIFY(rows[0].onTap);
        ReportTable* stop = s.table(u"stopTable"_s);
        QVERIFY(stop);
        for (const ReportRow& row : stop->params().rows)
            QVERIFY(!row.onTap);
        QCOMPARE(stop->params().rows[1].cells[2].text, u"Без причины"_s);
        QCOMPARE(stop->params().rows[0].id, u"stop-r-1-var-steak-WEB"_s);
        rows[0].onTap();
        QVERIFY(m.f->server.waitForRequest("GET", "/api/v1/analytics/orders"));
        // The tapped row's day is sent as both from and to, together with its branch, and no
        // channel narrows the orders.
        const QUrlQuery sent = m.f->server.requests("GET", "/api/v1/analytics/orders").last().query;
        QCOMPARE(sent.queryItemValue("from"), u"2026-02-10"_s);
        QCOMPARE(sent.queryItemValue("to"), u"2026-02-10"_s);
        QCOMPARE(sent.queryItemValue("restaurantId"), u"r-1"_s);
        QVERIFY(!sent.hasQueryItem("channel"));
    }

    // A new language re-texts the report where it stands, wide and narrow: the focused "ninety
    // days" button keeps its focus, the notices, choice and tables are the same widgets with the
    // new words, nothing is read.
    void aLanguageSwitchKeepsTheReport_data() {
        QTest::addColumn<int>("width");
        QTest::newRow("wide") << 1280;
        QTest::newRow("narrow") << 420;
    }
    void aLanguageSwitchKeepsTheReport() {
        QFETCH(int, width);
        Menu m;
        // The end day is kept from the fixture's own filter and just the start moves, giving a
        // seven-day period in which the ninety-day button appears.
        const QDate end = reportFilterOf(*m.f->controller).value().to;
        setReportPeriod(*m.f->controller, end.addDays(-6), end);
        Shown<MenuReport> s(*m.f->controller, width);
        QTRY_VERIFY(s.loaded());
        QWidget* button = nullptr;
        // Only a visible widget can take the keyboard focus, so visibility is waited for as well.
        QTRY_VERIFY((button = s.find(u"repeatLongerPeriod"_s)) && button->isVisible());
        button->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(button->hasFocus());
        // A QPointer turns null when its widget is deleted, so a table rebuilt at the same address
        // can't pass for the old one.
        const QPointer<ReportTable> dishes = s.table(u"abcTable"_s);
        const QPointer<QWidget> notice = s.find(u"repeatPeriodShort"_s);
        const QPointer<QWidget> choice = s.find(u"abcBy"_s);
        QVERIFY(dishes && notice && choice);
        // Counts requests to every path, so any read caused by the language change would show.
        const qsizetype sent = m.f->server.requests().size();

        const auto russianAgain = switchAppLanguage(u"kk"_s);
        // Part of the re-texting may be queued, so it is let run before the new words are read.
        QVERIFY(queuedWorkDone());
        const ReportsTexts& kk = stringsFor(u"kk"_s).reports();
        QVERIFY(button->hasFocus());
        QCOMPARE(static_cast<TabroButton*>(button)->params().label, kk.show90());
        QCOMPARE(s.table(u"abcTable"_s), dishes.data());
        QCOMPARE(s.find(u"repeatPeriodShort"_s), notice.data());
        QCOMPARE(s.find(u"abcBy"_s), choice.data());
        QCOMPARE(dishes->params().columns[0].label, kk.colItem());
        QCOMPARE(static_cast<TabroSegmented*>(choice.data())->params().segments[0].label, kk.abcBy(u"revenue"_s));
        QVERIFY(noteText(s).startsWith(kk.menuItems()));
        QCOMPARE(s.table(u"stopTable"_s)->params().rows[1].cells[2].text, kk.noReasonCap());
        QCOMPARE(m.f->server.requests().size(), sent);
    }

    // Both reads go out together; either failing fails the load.
    void bothReads_data() {
        QTest::addColumn<bool>("unsoldFails");
        QTest::newRow("both answer") << false;
        QTest::newRow("unsold fails") << true;
    }
    void bothReads() {
        QFETCH(bool, unsoldFails);
        Menu m;
        // The gates hold both answers back, so neither read can finish before the other has been
        // sent.
        FakeHold menuGate;
        FakeHold unsoldGate;
        m.f->server.on("GET", "/api/v1/analytics/menu-abc",
                       FakeResponse::json(standInAnswer("menu-abc")).held(menuGate));
        m.f->server.on("GET", "/api/v1/analytics/unsold",
                       (unsoldFails ? FakeResponse::error(500, "BOOM", u"Сбой"_s)
                                    : FakeResponse::json(standInAnswer("unsold")))
                           .held(unsoldGate));
        Shown<MenuReport> s(*m.f->controller);
        QVERIFY(menuGate.waitForRequest());
        QVERIFY(unsoldGate.waitForRequest()); // both in flight while neither answered
        // The unsold read carries no start date, unlike the menu read, whose from follows the
        // report's period.
        QVERIFY(!m.f->server.requests("GET", "/api/v1/analytics/unsold").last().query.hasQueryItem("from"));
        // The unsold answer is let go first, so in the failing row the error is released ahead of
        // the good menu answer.
        unsoldGate.release();
        menuGate.release();
        // Waits for the loading to end, not for loaded(), which never turns true in the failing
        // row.
        QTRY_VERIFY(!s.report->loader()->loading());
        QCOMPARE(s.loaded(), !unsoldFails);
        QCOMPARE(bool(s.find(u"unsoldTable"_s)), !unsoldFails);
    }

    // A superseded load's lists never replace the newer load's.
    void olderUnsoldDropped() {
        Menu m;
        FakeHold oldGate;
        QJsonObject oldUnsold = standInAnswer("unsold");
        // 99 days marks the old answer; the regular one says 14, so the value left at the end
        // tells which load it came from.
        oldUnsold.insert("days", 99);
        m.f->server.queue("GET", "/api/v1/analytics/unsold", FakeResponse::json(oldUnsold).held(oldGate));
        Shown<MenuReport> s(*m.f->controller);
        // The reload must wait until the first request has reached the server; otherwise the
        // queued answer could go to the newer load.
        QVERIFY(oldGate.waitForRequest());
        s.report->loader()->reload();
        QTRY_VERIFY(s.loaded());
        oldGate.release();
        QVERIFY(m.f->server.waitForRequest("GET", "/api/v1/analytics/unsold", 2));
        // The late answer has to be delivered and handled before the check, or 14 would merely
        // mean that it hadn't arrived yet.
        QTRY_COMPARE(oldGate.waiting(), 0);
        QCoreApplication::processEvents();
        QCOMPARE(s.report->loader()->data()->unsold.days, 14);
    }

    // The report is destroyed while its unsold read is held, and then the answer is released.
    // There is no value to compare: the test passes when the late answer touches nothing that is
    // gone.
    void closedMidLoad() {
        Menu m;
        FakeHold gate;
        m.f->server.on("GET", "/api/v1/analytics/unsold",
                       FakeResponse::json(standInAnswer("unsold")).held(gate));
        // Kept in a unique_ptr so the window can be destroyed in the middle of the test, while the
        // controller and the server live on.
        auto s = std::make_unique<Shown<MenuReport>>(*m.f->controller);
        QVERIFY(gate.waitForRequest());
        s.reset();
        gate.release();
        QTRY_COMPARE(gate.waiting(), 0);
        QCoreApplication::processEvents();
    }
};

TABRO_TEST(MenuReportTest)
#include "menu_report_test.moc"
