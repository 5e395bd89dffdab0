// The turnover statement: the scope it sends, the kinds present under the search, the wide table
// and the narrow cards, the drill-downs, the spreadsheet, and loads that overlap or outlive it.
#include "app_language.h"
#include "reports_fixture.h"
#include "test_main.h"
#include "ui/common/page_loading.h"
#include "ui/menu/menu_rows.h"
#include "ui/reports/report_page.h"
#include "widgets/screen_parts.h"
#include "widgets/table.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// Runs TurnoverTab against the fixture's fake server: a test registers an answer, shows the tab,
// waits for report(), then works the widgets and checks both what they show and which requests
// were sent. The tab loads by itself once shown, so the answer has to be registered first. Answers
// and layout arrive through the event loop, which is why many checks are QTRY ones that wait. An
// answer registered later for the same path serves the requests that follow. Width decides between
// table and cards, and three tests share the same pair of widths.
QJsonObject entry(const QString& kind, const QString& qty, const QString& amount) {
    return {{"kind", kind}, {"qty", qty}, {"amount", amount}};
}

// Two items with no kind in common: i1 has RECEIPT and SALE, i2 has PRODUCTION_OUTPUT and
// WRITE_OFF. A search that finds one item therefore halves the kinds. Only i1 has a revaluation
// other than zero. Each row balances, for example 0 + 3000 - 200 = 2800 for i2.
QJsonObject turnoverJson() {
    const QJsonArray rows{
        QJsonObject{{"itemId", "i1"},
                    {"itemName", "Мука пшеничная"},
                    {"itemType", "RAW"},
                    {"baseUnit", "g"},
                    {"opening", QJsonObject{{"qty", "12500"}, {"amount", "5250"}}},
                    {"incoming", QJsonArray{entry("RECEIPT", "25000", "10000.40")}},
                    {"outgoing", QJsonArray{entry("SALE", "-350", "-143.50")}},
                    {"totalIn", QJsonObject{{"amount", "10000.40"}}},
                    {"totalOut", QJsonObject{{"amount", "-143.50"}}},
                    {"revaluation", "-840.50"},
                    {"closing", QJsonObject{{"qty", "37150"}, {"amount", "14266.40"}}}},
        QJsonObject{{"itemId", "i2"},
                    {"itemName", "Соус фирменный"},
                    {"itemType", "SEMI_FINISHED"},
                    {"baseUnit", "g"},
                    {"opening", QJsonObject{{"qty", "0"}, {"amount", "0"}}},
                    {"incoming", QJsonArray{entry("PRODUCTION_OUTPUT", "3000", "2400")}},
                    {"outgoing", QJsonArray{entry("WRITE_OFF", "-200", "-160")}},
                    {"totalIn", QJsonObject{{"amount", "2400"}}},
                    {"totalOut", QJsonObject{{"amount", "-160"}}},
                    {"revaluation", "0.00"},
                    {"closing", QJsonObject{{"qty", "2800"}, {"amount", "2240"}}}}};
    // The totals are the sums of the two rows, such as 14266.40 + 2240 = 16506.40 for the closing.
    // A change to a row's amounts needs the same change here.
    return {{"totals", QJsonObject{{"opening", "5250"}, {"totalIn", "12400.40"}, {"totalOut", "-303.50"},
                                   {"closing", "16506.40"}}},
            {"rows", rows}};
}

const QList<Warehouse> kWarehouses{Warehouse::fromJson({{"id", "w1"}, {"name", "Кухня"}}),
                                   Warehouse::fromJson({{"id", "w2"}, {"name", "Бар"}})};

// The viewport point of a table cell.
QPoint cellPoint(TabroTable* table, int row, int column) {
    // Walks along the line in steps of two pixels until the table names the wanted column, then
    // goes four pixels further to be off its edge. The column has to be within the visible width
    // and wider than that step; if it is not found the result is the point 0, 0.
    const QRect line = table->lineRect(row);
    for (int x = 0; x < table->viewport()->width(); x += 2)
        if (table->columnAt(x) == column)
            return QPoint(x + 4, line.center().y());
    return {};
}

} // namespace

// Tests that talk to the server make a fixture of their own, so the counts of requests start from
// nothing in each.
class TurnoverTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void wholeBranchScope() {
        ReportsFixture x;
        x.server().on("GET", kBase + "/stock/reports/turnover", FakeResponse::json(turnoverJson()));
        auto* tab = x.show(new TurnoverTab(x.c(), kWarehouses[0], kWarehouses));
        QTRY_VERIFY(tab->report());
        FakeRequest first = x.requestsTo("/stock/reports/turnover").last();
        QCOMPARE(first.query.queryItemValue("warehouseId", QUrl::FullyDecoded), u"w1"_s);
        // The bounds go out in UTC: 19:00 on 28 February is midnight of 1 March at UTC+5, and the
        // end is the last millisecond of 15 March there.
        QCOMPARE(first.query.queryItemValue("from", QUrl::FullyDecoded), u"2025-02-28T19:00:00.000Z"_s);
        QCOMPARE(first.query.queryItemValue("to", QUrl::FullyDecoded), u"2025-03-15T18:59:59.999Z"_s);
        auto* scope = x.find<TabroSelect>("turnoverScope");
        QVERIFY(scope);
        // Entries 0 and 1 are the two warehouses and 2 is the whole branch. Setting the index from
        // code does not make a QComboBox emit activated(), which Qt keeps for a choice by the
        // user, so the signal is sent by hand.
        scope->combo()->setCurrentIndex(2);
        Q_EMIT scope->combo()->activated(scope->combo()->currentIndex());
        QTRY_COMPARE(x.requestsTo("/stock/reports/turnover").size(), 2);
        const FakeRequest whole = x.requestsTo("/stock/reports/turnover").last();
        // The whole branch is asked for by restaurantId in place of warehouseId; the two are not
        // sent together.
        QVERIFY(!whole.query.hasQueryItem("warehouseId"));
        QCOMPARE(whole.query.queryItemValue("restaurantId", QUrl::FullyDecoded), u"r2"_s);
        QTRY_VERIFY(tab->report());
        QCOMPARE(tab->scope().name, u"Весь филиал"_s);
        // The item type goes with the next load.
        auto* type = x.find<TabroSelect>("turnoverType");
        type->combo()->setCurrentIndex(1);
        Q_EMIT type->combo()->activated(type->combo()->currentIndex());
        QTRY_COMPARE(x.requestsTo("/stock/reports/turnover").size(), 3);
        // Read only after the count has reached 3, since last() would otherwise still be the
        // request for the whole branch.
        QCOMPARE(x.requestsTo("/stock/reports/turnover").last().query.queryItemValue("itemType", QUrl::FullyDecoded), u"RAW"_s);
    }

    void oneWarehouseHasNoScopeChoice() {
        ReportsFixture x;
        x.server().on("GET", kBase + "/stock/reports/turnover", FakeResponse::json(turnoverJson()));
        auto* tab = x.show(new TurnoverTab(x.c(), kWarehouses[0], {kWarehouses[0]}));
        QTRY_VERIFY(tab->report());
        // With a single warehouse the choice is not made at all, rather than made and hidden: the
        // lookup finds no widget.
        QVERIFY(!x.find("turnoverScope"));
    }

    void searchShrinksKindsAndTable() {
        ReportsFixture x;
        x.server().on("GET", kBase + "/stock/reports/turnover", FakeResponse::json(turnoverJson()));
        auto* tab = x.show(new TurnoverTab(x.c(), kWarehouses[0], kWarehouses));
        QTRY_VERIFY(tab->report());
        using Kinds = std::pair<QStringList, QStringList>;
        // The first list is incoming and the second outgoing, each gathered over both rows.
        QCOMPARE(tab->_kinds(), (Kinds{{"RECEIPT", "PRODUCTION_OUTPUT"}, {"SALE", "WRITE_OFF"}}));
        auto* grid = x.find<TabroTable>("turnoverGrid");
        QVERIFY(grid);
        // One column for each of the four kinds and three others. Columns 2 and 3 are incoming, 4
        // and 5 outgoing, so 2 and 4 carry the first caption of each group.
        QCOMPARE(grid->params().columns.size(), size_t(7));
        QCOMPARE(grid->params().columns[2].group, u"Поступление"_s);
        QCOMPARE(grid->params().columns[4].group, u"Расход"_s);
        // A row without an entry of a present kind has an empty cell.
        QCOMPARE(grid->row(0).cells[3], QString());
        // Numbers on screen are grouped with no-break spaces. The amount under the quantity is
        // rounded to whole units: 10000.40 shows as 10 000.
        QCOMPARE(grid->row(0).cells[2], u"25\u00A0000\u00A0г"_s);
        QCOMPARE(grid->row(0).styles[2].detail, u"10\u00A0000\u00A0₸"_s);
        // Kept to show further down that searching and clearing the search send no request.
        const int requests = x.requestsTo("/stock/reports/turnover").size();
        QLineEdit* search = x.find<SearchField>("turnoverSearch")->field();
        // Spaces around the text and capital letters must not matter: this has to find "Соус
        // фирменный".
        search->setText(u"  СОУС "_s);
        QTRY_COMPARE(tab->_rows().size(), 1);
        QCOMPARE(tab->_kinds(), (Kinds{{"PRODUCTION_OUTPUT"}, {"WRITE_OFF"}}));
        // Two kinds remain, so the width falls from 4 + 3 to 2 + 3 columns.
        QTRY_COMPARE(x.find<TabroTable>("turnoverGrid")->params().columns.size(), size_t(5));
        search->setText(u"нет такой"_s);
        QTRY_VERIFY(x.visible("turnoverEmpty"));
        QCOMPARE(x.text("turnoverEmptyText"), u"Ничего не найдено"_s);
        // With no rows found there is nothing to export, so the button goes; it returns with the
        // rows once the field is cleared.
        QVERIFY(!x.visible("stockExcel"));
        search->clear();
        QTRY_VERIFY(x.visible("stockExcel"));
        QCOMPARE(x.requestsTo("/stock/reports/turnover").size(), requests);
        // The totals are the server's, whatever the search.
        QCOMPARE(x.text("turnoverTotalValue-closing"), u"16\u00A0506\u00A0₸"_s);
    }

    void tableOpensCardAndDrill() {
        ReportsFixture x;
        x.server().on("GET", kBase + "/stock/reports/turnover", FakeResponse::json(turnoverJson()));
        // The answers for the opened screens are held back by a delay, so the checks below see
        // those screens while they are still loading.
        x.server().on("GET", kBase + "/stock/reports/item-card", FakeResponse::json(QJsonObject{}).delayHead(5000));
        x.server().on("GET", kBase + "/stock/movements", FakeResponse::json(QJsonObject{}).delayHead(5000));
        auto* tab = x.show(new TurnoverTab(x.c(), kWarehouses[0], kWarehouses));
        QTRY_VERIFY(tab->report());
        auto* grid = x.find<TabroTable>("turnoverGrid");
        // Column 0 holds the item and opens its card. Column 3 is PRODUCTION_OUTPUT, which row 1
        // has, so the second click opens the movements of that kind for i2.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cellPoint(grid, 1, 0));
        QTRY_VERIFY(x.window->findChild<ItemCardScreen*>());
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cellPoint(grid, 1, 3));
        QTRY_VERIFY(x.window->findChild<KindMovementsScreen*>());
        QTRY_VERIFY(!x.requestsTo("/stock/movements").isEmpty());
        QCOMPARE(x.requestsTo("/stock/movements").last().query.queryItemValue("kind", QUrl::FullyDecoded), u"PRODUCTION_OUTPUT"_s);
        QCOMPARE(x.requestsTo("/stock/movements").last().query.queryItemValue("itemId", QUrl::FullyDecoded), u"i2"_s);
        // The card takes over the period of the tab rather than choosing one of its own.
        QCOMPARE(x.window->findChild<ItemCardScreen*>()->period().from, tab->period().from);
    }

    // The two sides of the limit: the table needs a width of at least 900, and one pixel less
    // gives the cards.
    void widths_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("table");
        QTest::newRow("899") << 899 << false;
        QTest::newRow("900") << 900 << true;
    }
    void widths() {
        QFETCH(int, width);
        QFETCH(bool, table);
        ReportsFixture x({"stock.view"}, width);
        x.server().on("GET", kBase + "/stock/reports/turnover", FakeResponse::json(turnoverJson()));
        auto* tab = x.show(new TurnoverTab(x.c(), kWarehouses[0], kWarehouses));
        QTRY_VERIFY(tab->report());
        // A layout shows what is added to it and places it from the event loop: waited for.
        QTRY_VERIFY(x.visible(table ? "turnoverTable" : "turnoverCards"));
        // Either view stands alone: the one not chosen for this width must not be visible.
        QVERIFY(!x.visible(table ? "turnoverCards" : "turnoverTable"));
        const QWidget* opening = x.find("turnoverTotal-opening");
        const QWidget* closing = x.find("turnoverTotal-closing");
        // The closing tile is right of the opening one in both arrangements, so this waits for the
        // layout to be done before the heights are compared.
        QTRY_VERIFY(closing->x() > opening->x());
        // One row of tiles, or two rows of two.
        QCOMPARE(opening->y() == closing->y(), table);
        if (!table) {
            auto* cards = x.find<StockRowList>("turnoverCards");
            // The revaluation line only where it is not zero; it drills into its own kind.
            QVERIFY(cards->indexOf(u"turnoverCell-i2-PRODUCTION_OUTPUT"_s) >= 0);
            // -1 means there is no such line. The server sent "0.00" for i2, so the test for zero
            // goes by value and not by the text "0".
            QCOMPARE(cards->indexOf(u"turnoverCell-i2-REVALUATION"_s), -1);
            // -840.50 is shown rounded to -841, the half going away from zero.
            const StockListRow& revaluation = cards->row(cards->indexOf(u"turnoverCell-i1-REVALUATION"_s));
            QCOMPARE(revaluation.title, u"Переоценка"_s);
            QCOMPARE(revaluation.trailing, std::optional<QString>(u"-841\u00A0₸"_s));
            QCOMPARE(cards->row(cards->indexOf(u"turnoverCell-i1-RECEIPT"_s)).title, u"Поступление: поступление"_s);
            x.server().on("GET", kBase + "/stock/movements", FakeResponse::json(QJsonObject{}).delayHead(3000));
            // Revaluation is a member of the row and not one of its entries, yet the request names
            // it as a kind like the others.
            tapRow(cards, u"turnoverCell-i1-REVALUATION"_s);
            QTRY_VERIFY(!x.requestsTo("/stock/movements").isEmpty());
            QCOMPARE(x.requestsTo("/stock/movements").last().query.queryItemValue("kind"), u"REVALUATION"_s);
        }
    }

    // A list of many lines makes a line only when it is painted, pressed or read, and keeps the
    // lately made ones; the shapes alone lay it out.
    void linesAreMadeWhenFirstNeeded() {
        // Counts how often a line is made. The lambda holds it by reference, so it is declared
        // before the area: locals are destroyed in reverse order, and the list goes first.
        int made = 0;
        QScrollArea area;
        area.setWidgetResizable(true);
        auto* body = new QWidget;
        auto* column = new QVBoxLayout(body);
        column->setContentsMargins(0, 0, 0, 0);
        auto* list = new StockRowList(
            100000, [](int r) { return StockRowShape{.trailingDetail = r % 3 == 1, .heading = r % 10 == 0}; },
            [&made](int r) {
                ++made;
                return StockListRow{.key = u"line-%1"_s.arg(r), .title = u"Строка %1"_s.arg(r)};
            });
        column->addWidget(list);
        area.setWidget(body);
        area.resize(400, 600);
        area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        // An exposed window need not have been painted yet, so the test waits until the list
        // reports a painted range.
        QTRY_VERIFY(list->lastPainted().first >= 0);
        // Out of 100000 lines fewer than 40 may be made for an area 600 high.
        QVERIFY2(made > 0 && made < 40, qPrintable(QString::number(made)));
        QCOMPARE(list->rowRect(20).height(), StockRowList::heightOf({.heading = true}));
        QCOMPARE(list->rowRect(1).height(), StockRowList::heightOf({.trailingDetail = true}));
        const int painted = made;
        QCOMPARE(list->row(99999).key, u"line-99999"_s);
        QCOMPARE(list->row(99999).title, u"Строка 99999"_s);
        QCOMPARE(made, painted + 1);
        // Past the few pages it keeps, each read still gives its own line.
        for (int r = 50000; r < 51000; ++r)
            QCOMPARE(list->row(r).key, u"line-%1"_s.arg(r));
        // A thousand other lines have been read since, so this one may have to be made again; only
        // its text is checked, not the count.
        QCOMPARE(list->row(99999).key, u"line-99999"_s);
        QCOMPARE(list->indexOf(u"line-50700"_s), 50700);
    }

    // A search narrows the rows made for the report: the page keeps its widgets, the list has
    // none of its own, and clearing the search shows every row again with the same texts.
    void aSearchKeepsTheWidgets() {
        QFETCH(int, width);
        QFETCH(bool, table);
        ReportsFixture x({"stock.view"}, width);
        x.server().on("GET", kBase + "/stock/reports/turnover", FakeResponse::json(turnoverJson()));
        auto* tab = x.show(new TurnoverTab(x.c(), kWarehouses[0], kWarehouses));
        QTRY_VERIFY(tab->report());
        // Widgets given to deleteLater() remain children until their event is handled. Sending
        // those events first keeps them out of the count, and the same is done before the second
        // count.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const qsizetype widgets = tab->findChildren<QWidget*>().size();
        // The rows as texts, from the table or the cards, so both widths go through the same
        // checks. The view is looked up by name at each call.
        const auto lines = [&x, table] {
            QStringList out;
            if (table) {
                auto* grid = x.find<TabroTable>("turnoverGrid");
                for (int i = 0; i < grid->rowCount(); ++i)
                    out << grid->row(i).key + u':' + grid->row(i).cells.join(u'|');
            } else {
                auto* cards = x.find<StockRowList>("turnoverCards");
                for (int i = 0; i < cards->count(); ++i)
                    out << cards->row(i).key + u':' + cards->row(i).title + cards->row(i).trailing.value_or(QString());
                if (!cards->findChildren<QWidget*>().isEmpty())
                    out << u"a row widget"_s;
            }
            return out;
        };
        const QStringList all = lines();
        QLineEdit* search = tab->findChild<SearchField*>()->field();
        search->setText(u"соус"_s);
        // Waits for a list that is shorter but not empty, so neither the state before the search
        // nor a passing empty one is accepted.
        QTRY_VERIFY(lines().size() < all.size() && !lines().isEmpty());
        QVERIFY(lines().first().startsWith(u"turnover-i2:"_s));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(tab->findChildren<QWidget*>().size(), widgets);
        search->clear();
        // The full texts are compared, not just their number, so order and wording must come back
        // as well.
        QTRY_COMPARE(lines(), all);
    }
    // Qt Test finds the data by the name of the slot, so each test that uses the two widths needs
    // a slot of its own to pass them on.
    void aSearchKeepsTheWidgets_data() { widths_data(); }

    // A change of language words the report in place: the same widgets, the typed search kept,
    // the table's columns or the cards' lines made again in the new words.
    void aLanguageSwitchKeepsTheWidgets() {
        QFETCH(int, width);
        QFETCH(bool, table);
        ReportsFixture x({"stock.view"}, width);
        x.server().on("GET", kBase + "/stock/reports/turnover", FakeResponse::json(turnoverJson()));
        auto* tab = x.show(new TurnoverTab(x.c(), kWarehouses[0], kWarehouses));
        QTRY_VERIFY(tab->report());
        QLineEdit* search = tab->findChild<SearchField*>()->field();
        // Typed before the switch, so that there is a search to lose if the page were built anew.
        // It finds i1, whose revaluation line is read further down.
        search->setText(u"мука"_s);
        QTRY_VERIFY(x.visible(table ? "turnoverTable" : "turnoverCards"));
        // The QPointer turns null when the widget is deleted, so the check after the switch cannot
        // be fooled by a new widget at the old address.
        const QPointer<QWidget> rows = x.find(table ? "turnoverGrid" : "turnoverCards");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const qsizetype widgets = tab->findChildren<QWidget*>().size();

        const auto back = switchAppLanguage(u"kk"_s);
        // Carries out pending deletions: had the switch thrown the old rows away with
        // deleteLater(), the pointer would be null now.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(rows && rows == x.find(table ? "turnoverGrid" : "turnoverCards"));
        QCOMPARE(tab->findChildren<QWidget*>().size(), widgets);
        QCOMPARE(tab->findChild<SearchField*>()->field(), search);
        QCOMPARE(search->text(), u"мука"_s);
        // The expected words come from the Kazakh strings themselves, so rewording them does not
        // break this test.
        const StockTexts& kk = stringsFor(u"kk"_s).stock();
        if (table) {
            QCOMPARE(static_cast<TabroTable*>(rows.data())->params().columns.front().caption, kk.colItem());
        } else {
            auto* cards = static_cast<StockRowList*>(rows.data());
            QCOMPARE(cards->row(cards->indexOf(u"turnoverCell-i1-REVALUATION"_s)).title, kk.revaluation());
        }
        QCOMPARE(x.find<QLabel>("turnoverPeriod")->text(), kk.turnoverPeriod(tab->period().text()));
        // The period bar: its presets with the chosen one, and its export button.
        const TabroSegmented::Params presets = x.find<TabroSegmented>("stockPeriod")->params();
        QCOMPARE(presets.segments.front().label, kk.periodPreset(u"week"_s));
        // The chosen preset must outlast the new captions.
        QCOMPARE(presets.selected, QVariant(tab->period().preset));
        QCOMPARE(x.find<ReportBarButton>("stockExcel")->label(), kk.downloadExcel());
    }
    void aLanguageSwitchKeepsTheWidgets_data() { widths_data(); }

    void spreadsheet() {
        ReportsFixture x;
        x.server().on("GET", kBase + "/stock/reports/turnover", FakeResponse::json(turnoverJson()));
        auto* tab = x.show(new TurnoverTab(x.c(), kWarehouses[0], kWarehouses));
        QTRY_VERIFY(tab->report());
        // Runs the export to its end; the file and its name are in the fixture afterwards.
        awaitTask(tab->_excel());
        // Only the beginning is compared, so the test does not fix what follows the warehouse's
        // name.
        QVERIFY(x.savedName.startsWith(u"Ведомость Кухня "_s));
        const Sheet sheet = readSheet(x.saved);
        QCOMPARE(sheetName(x.saved), u"Ведомость Кухня"_s);
        QStringList header;
        for (const Cell& c : sheet.rows[0])
            header << c.text;
        // Every kind takes two columns, quantity and money, against one in the table on screen.
        // With the texts, balances, totals and revaluation that makes 3 + 4 + 5 + 5 + 1 = 18,
        // numbered from 0 below.
        QCOMPARE(header, (QStringList{"Позиция", "Вид", "Единица", "На начало, количество", "На начало, ₸",
                                      "Поступление, количество", "Поступление, ₸", "Выпуск, количество", "Выпуск, ₸",
                                      "Поступление всего, ₸", "Продажа, количество", "Продажа, ₸",
                                      "Списание, количество", "Списание, ₸", "Расход всего, ₸", "Переоценка, ₸",
                                      "На конец, количество", "На конец, ₸"}));
        // The header and the two items; the totals from the server get no row.
        QCOMPARE(sheet.rows.size(), 3);
        const QList<Cell>& flour = sheet.rows[1];
        QCOMPARE(flour[0].text, u"Мука пшеничная"_s);
        QCOMPARE(flour[1].text, u"Сырьё"_s);
        // Bare digits, without the grouping and the unit that the screen adds.
        QCOMPARE(flour[3].text, u"12500"_s);
        QCOMPARE(flour[3].style, u"3"_s); // whole: format 3
        QCOMPARE(flour[6].style, u"2"_s); // 10000.40: format 4
        // The missing kind is 0 and 0 in the file.
        QCOMPARE(flour[7].text, u"0"_s);
        QCOMPARE(flour[8].text, u"0"_s);
        // Column 15 is the revaluation. It is compared as a number, so the way the file spells its
        // decimals does not matter.
        QCOMPARE(flour[15].text.toDouble(), -840.5);
        // A zero revaluation is still written.
        QCOMPARE(sheet.rows[2][15].text.toDouble(), 0.0);
    }

    // The first of two quick period changes answers last: only the second shows.
    void lateAnswerIsDropped() {
        ReportsFixture x;
        x.server().on("GET", kBase + "/stock/reports/turnover", FakeResponse::json(turnoverJson()));
        auto* tab = x.show(new TurnoverTab(x.c(), kWarehouses[0], kWarehouses));
        QTRY_VERIFY(tab->report());
        QJsonObject older = turnoverJson();
        // The older answer has no rows, so if it were shown the report would have 0 rows instead
        // of 2.
        older.insert("rows", QJsonArray{});
        FakeHold olderAnswer;
        x.server().on("GET", kBase + "/stock/reports/turnover", FakeResponse::json(older).held(olderAnswer));
        tab->setPeriod(StockPeriod::of(u"week"_s, reportClock(x.c())));
        // The first request must have reached the server before the answer is replaced below;
        // otherwise it could be given the new answer and nothing would come late.
        QVERIFY(olderAnswer.waitForRequest());
        QCOMPARE(x.requestsTo("/stock/reports/turnover").size(), 2);
        x.server().on("GET", kBase + "/stock/reports/turnover", FakeResponse::json(turnoverJson()));
        tab->setPeriod(StockPeriod::of(u"30"_s, reportClock(x.c())));
        QTRY_VERIFY(tab->report());
        // Let go only after the second period has been set. answered() is then waited for, so the
        // late answer has had its chance to do harm before the rows are counted.
        olderAnswer.release();
        QVERIFY(x.answered());
        QCOMPARE(tab->report()->rows.size(), 2);
        QCOMPARE(tab->period().preset, u"30"_s);
    }

    void failureShowsRetry() {
        ReportsFixture x;
        x.server().on("GET", kBase + "/stock/reports/turnover", FakeResponse::error(500, "INTERNAL", "сбой"));
        auto* tab = x.show(new TurnoverTab(x.c(), kWarehouses[0], kWarehouses));
        auto* loading = x.find<PageLoading>("reportLoading");
        QVERIFY(loading);
        QTRY_VERIFY(loading->error());
        // The good answer has to be in place before retry(), which sends the request again from
        // the same loading widget.
        x.server().on("GET", kBase + "/stock/reports/turnover", FakeResponse::json(turnoverJson()));
        loading->retry();
        QTRY_VERIFY(tab->report());
    }

    void closedMidLoad() {
        ReportsFixture x;
        FakeHold answer;
        x.server().on("GET", kBase + "/stock/reports/turnover", FakeResponse::json(turnoverJson()).held(answer));
        // Held by QPointer, so the last check can tell that the tab is really gone.
        QPointer<TurnoverTab> tab = x.show(new TurnoverTab(x.c(), kWarehouses[0], kWarehouses));
        // The request has to be on its way before the tab is deleted, or the test would not cover
        // a load in progress.
        QTRY_COMPARE(x.requestsTo("/stock/reports/turnover").size(), 1);
        delete tab.data();
        answer.release(); // to a screen that is gone
        // Waits for the released answer to pass through; code that still reached for the deleted
        // tab would run here.
        QVERIFY(x.answered());
        QVERIFY(!tab);
    }
};

// The class with Q_OBJECT is declared in this .cpp, so its moc output is included after it;
// without that the slots would not link.
TABRO_TEST(TurnoverTest)
#include "turnover_test.moc"
