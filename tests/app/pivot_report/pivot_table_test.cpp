// The pivot table over the fake server: the wide grid's blocks, totals row and cell keys, the
// narrow cards, the figures' orders, the basis note, how values read, and the export button.
#include "pivot_report_fixture.h"
#include "test_main.h"

#include "ui/common/controller_texts.h"
#include "ui/reports/report_page.h"
#include "widgets/components.h"

#include <QTest>

using namespace pr;

namespace {

QString gridText(PivotReport* report, const QString& key) {
    if (!report->grid())
        return u"<no grid>"_s;
    const auto found = report->grid()->find(key);
    return found ? found->cell->text : u"<none>"_s;
}

// The orders sheet's request: its filters as an object and whether staff sales were asked.
struct OrdersAsked {
    QJsonObject filters;
    bool staff = false;
};
// Polled through QTRY_VERIFY after a press: the result stays empty until the request reaches the
// server's log. It takes the last match in the whole log, so the log has to be cleared between two
// presses; otherwise the earlier press's request would end the wait for the next one.
std::optional<OrdersAsked> lastOrders(FakeServer& server) {
    const QList<FakeRequest> asked = requestlog::to(server, u"/api/v1/analytics/orders"_s);
    if (asked.isEmpty())
        return std::nullopt;
    const FakeRequest& r = asked.last();
    // The filters travel as JSON text inside one query parameter, so they are fully decoded before
    // parsing. An absent or malformed parameter parses to an empty object, and an absent
    // staffSales reads as false.
    return OrdersAsked{
        .filters = QJsonDocument::fromJson(r.query.queryItemValue(u"filters"_s, QUrl::FullyDecoded).toUtf8())
                       .object(),
        .staff = r.query.queryItemValue(u"staffSales"_s) == u"true"};
}

// Compares the text of each label under the visible sheet with the whole title, so the title may
// sit at any depth. False while the sheet is not up yet, which lets callers poll it.
bool sheetTitled(const QString& title) {
    QWidget* sheet = visibleNamed(u"reportOrders"_s);
    if (!sheet)
        return false;
    for (QLabel* l : sheet->findChildren<QLabel*>())
        if (l->text() == title)
            return true;
    return false;
}

// Dismisses the sheet through its route and then waits until it is gone. Without the wait the next
// sheetTitled could still look at the old sheet. Does nothing when no sheet is open.
void closeSheet() {
    if (QWidget* sheet = visibleNamed(u"reportOrders"_s))
        TabroRoute::of(sheet)->dismiss();
    QTRY_VERIFY(!visibleNamed(u"reportOrders"_s));
}

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for the
// test of the same name. Each test builds its own Host, so requests and answers do not carry over
// from one test to the next.
class PivotTableTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs once before the tests. The expected texts below are Russian literals, so the language
    // has to be fixed here.
    void initTestCase() { setAppStrings(stringsFor(u"ru"_qs)); }

    // Opens the report without giving a setup, so the request shows the standard definition:
    // branches down, weekdays across, three measures. The rest checks that the answer's figures
    // land under the right keys.
    void defaultWide() {
        Host h;
        PivotReport* r = h.open();
        QVERIFY(h.loaded());
        QCOMPARE(h.pivotRequests().size(), 1);
        const FakeRequest& asked = h.pivotRequests().first();
        QCOMPARE(asked.query.queryItemValue(u"rows"_s), u"branch"_s);
        QCOMPARE(asked.query.queryItemValue(u"columns"_s), u"weekday"_s);
        QCOMPARE(asked.query.queryItemValue(u"measures"_s, QUrl::FullyDecoded), u"revenue,orders,avgCheck"_s);
        pivot::PivotGrid* grid = r->grid();
        QVERIFY(grid);
        QVERIFY(!r->cards());
        // A block per weekday and the totals block, three measures in each.
        QCOMPARE(grid->blockTitles(),
                 (QStringList{u"Пн"_s, u"Вт"_s, u"Ср"_s, u"Чт"_s, u"Пт"_s, u"Сб"_s, u"Вс"_s, u"Итого"_s}));
        QCOMPARE(grid->model().measureLabels.size(), 3);
        QVERIFY(grid->model().totalsRow);
        // The totals row's label is part of rowLabels, so the model has four labels for three
        // branches.
        QCOMPARE(grid->model().rowLabels.back(), u"Итого"_s);
        QCOMPARE(grid->labels()->width(), 240);
        // Eight blocks (seven weekdays and the totals) of three measures at 124 each make 2976.
        QCOMPARE(grid->values()->width(), 8 * 3 * 124);
        // A fixed 80 plus four rows of 52, the three branches and the totals row, makes 288.
        QCOMPARE(grid->values()->height(), 80 + 4 * 52);
        // Not a widget per cell: the grid holds its two painted parts and the strip.
        QVERIFY(grid->findChildren<QWidget*>().size() < 12);
        const QJsonObject sample = sampleTable(u"branch-by-weekday"_s);
        const PivotAnswer read = PivotAnswer::fromJson(sample);
        // Column -1 in a pivotColTotal key is the totals block, so this key names the grand total.
        // The expected text comes from the report's own formatter, so the comparison proves which
        // figure stands here; values() below checks the formatting itself.
        QCOMPARE(gridText(r, u"pivotColTotal--1-revenue"_s),
                 PivotReport::_value(u"revenue"_s, read.total.value(u"revenue"_s), stringsOf(h.c()).reports()));
        QCOMPARE(gridText(r, u"pivotRowTotal-0-orders"_s),
                 PivotReport::_value(u"orders"_s, read.rowTotals.value(0).value(u"orders"_s),
                                     stringsOf(h.c()).reports()));
        QVERIFY(gridText(r, u"pivotColTotal-0-avgCheck"_s) != u"<none>"_s);
        // A missing intersection draws nothing and opens nothing.
        const QJsonArray cells = sample.value(u"cells"_s).toArray();
        // Row and column pairs that have a cell in the sample, as "row-column". The answer lists
        // its cells one by one and may leave pairs out, so the expected set is read from it.
        QSet<QString> present;
        for (const QJsonValue& c : cells)
            present << QString::number(c[u"row"_s].toInt()) + u'-' + QString::number(c[u"column"_s].toInt());
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 7; ++col) {
                const QString key = u"pivotCell-%1-%2-revenue"_s.arg(row).arg(col);
                // Checked both ways for all 21 pairs: a listed pair must be found, an unlisted one
                // must not.
                QCOMPARE(grid->find(key).has_value(), present.contains(u"%1-%2"_s.arg(row).arg(col)));
            }
        // A key outside the table must be refused by press, not merely draw nothing.
        QVERIFY(!grid->press(u"pivotCell-9-9-revenue"_s));
    }

    // No column fields: one block titled "Итого", no totals block; the totals row from two rows on.
    void noColumns_data() {
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("totalsRow");
        QTest::newRow("one row") << 1 << false;
        QTest::newRow("two rows") << 2 << true;
    }
    void noColumns() {
        QFETCH(int, rows);
        QFETCH(bool, totalsRow);
        Host h;
        QJsonObject table = sampleTable(u"branch"_s);
        QJsonArray kept;
        // Just the row list is cut; the cells and totals stay as in the sample. The number of rows
        // is therefore the one difference between the two cases.
        for (int i = 0; i < rows; ++i)
            kept.append(table.value(u"rows"_s).toArray().at(i));
        table.insert(u"rows"_s, kept);
        h.server().on("GET", kPivot + u"?rows=branch"_s, FakeResponse::json(table));
        PivotReport* r = h.open();
        QVERIFY(h.loaded());
        // Replaces the setup as the panel would and starts a second load, so loaded() has to be
        // awaited again before the grid is read.
        r->_apply(PivotSetup::make({.rows = {u"branch"_s}, .measures = {u"revenue"_s, u"orders"_s}}));
        QVERIFY(h.loaded());
        QCOMPARE(h.pivotRequests().last().query.hasQueryItem(u"columns"_s), false);
        QCOMPARE(r->grid()->blockTitles(), QStringList{u"Итого"_s});
        QCOMPARE(r->grid()->model().totalsRow, totalsRow);
        // With a single block the figures move to other keys: a row's figure is pivotCell-0-0, the
        // totals row is pivotColTotal-0, and neither the -1 column nor the pivotRowTotal keys
        // exist.
        QVERIFY(!r->grid()->find(u"pivotColTotal--1-revenue"_s));
        QCOMPARE(r->grid()->find(u"pivotColTotal-0-revenue"_s).has_value(), totalsRow);
        QVERIFY(r->grid()->find(u"pivotCell-0-0-orders"_s));
        QVERIFY(!r->grid()->find(u"pivotRowTotal-0-orders"_s));
    }

    // Each step presses a figure, waits for the orders request, compares its filters, then closes
    // the sheet and clears the log so that the next wait starts from nothing.
    void cellsOpenTheirOrders() {
        Host h;
        // An empty list is enough, since the checks concern the request and the sheet's title. It
        // is set before the first press because that press sends the request.
        h.server().on("GET", u"/api/v1/analytics/orders"_s,
                      FakeResponse::json(QJsonObject{{u"items"_s, QJsonArray{}}, {u"count"_s, 0}}));
        PivotReport* r = h.open();
        QVERIFY(h.loaded());
        const QJsonObject sample = sampleTable(u"branch-by-weekday"_s);
        const QJsonArray rows = sample.value(u"rows"_s).toArray();
        const QString branch0 = rows[0][u"key"_s][0].toString();
        // A row total: the row's labels and its value.
        QVERIFY(r->grid()->press(u"pivotRowTotal-0-revenue"_s));
        QTRY_VERIFY(lastOrders(h.server()));
        // No weekday here: a row total covers all columns, so the row's own key is the whole
        // filter.
        QCOMPARE(lastOrders(h.server())->filters, (QJsonObject{{u"branch"_s, QJsonArray{branch0}}}));
        QVERIFY(!lastOrders(h.server())->staff);
        QTRY_VERIFY(sheetTitled(rows[0][u"label"_s][0].toString()));
        closeSheet();
        h.server().clearLog();
        // A cell: the row's and the column's values, titled by both.
        const auto cell = r->grid()->find(u"pivotCell-1-2-orders"_s);
        // The sample decides whether this pair has a cell, so the step runs when it does. Column 2
        // is the third weekday, which is why the request carries the key "3" and the title ends in
        // "Ср".
        if (cell) {
            QVERIFY(r->grid()->press(u"pivotCell-1-2-orders"_s));
            QTRY_VERIFY(lastOrders(h.server()));
            QCOMPARE(lastOrders(h.server())->filters,
                     (QJsonObject{{u"branch"_s, QJsonArray{rows[1][u"key"_s][0]}},
                                  {u"weekday"_s, QJsonArray{u"3"_s}}}));
            QTRY_VERIFY(sheetTitled(rows[1][u"label"_s][0].toString() + u" · Ср"_s));
            closeSheet();
            h.server().clearLog();
        }
        // The grand total: all orders, with only the value filters; a row value replaces a value
        // filter of its field; cost among the measures asks for staff sales.
        const PivotFilters filters{
            {.field = u"branch"_s,
             .values = {PivotFilterValue{.key = u"r-abay"_s, .label = u"Абая 52"_s},
                        PivotFilterValue{.key = u"r-dostyk"_s, .label = u"Достык 91"_s}}}};
        r->_apply(PivotSetup::make({.rows = {u"branch"_s},
                                    .columns = {u"weekday"_s},
                                    .measures = {u"revenue"_s, u"cost"_s},
                                    .filters = filters}));
        QVERIFY(h.loaded());
        QVERIFY(r->grid()->press(u"pivotColTotal--1-revenue"_s));
        QTRY_VERIFY(lastOrders(h.server()));
        // The grand total belongs to no row and no column, so both branches of the value filter go
        // out unchanged and no weekday is added.
        QCOMPARE(lastOrders(h.server())->filters,
                 (QJsonObject{{u"branch"_s, QJsonArray{u"r-abay"_s, u"r-dostyk"_s}}}));
        QVERIFY(lastOrders(h.server())->staff);
        QTRY_VERIFY(sheetTitled(u"Все заказы"_s));
        closeSheet();
        h.server().clearLog();
        QVERIFY(r->grid()->press(u"pivotRowTotal-0-cost"_s));
        QTRY_VERIFY(lastOrders(h.server()));
        // The same setup, but now a row is pressed: the filter's two branches shrink to the one of
        // row 0. Joining them instead of replacing would list orders of branches outside the
        // pressed row.
        QCOMPARE(lastOrders(h.server())->filters, (QJsonObject{{u"branch"_s, QJsonArray{branch0}}}));
        closeSheet();
    }

    // At a width of 600 the report builds cards in place of the grid; both come from the same
    // answer, so the sample gives the expected counts.
    void narrowCards() {
        Host h;
        PivotReport* r = h.open(600);
        QVERIFY(h.loaded());
        QVERIFY(!r->grid());
        pivot::PivotCards* cards = r->cards();
        QVERIFY(cards);
        const QJsonObject sample = sampleTable(u"branch-by-weekday"_s);
        // One card for each of the three branches and one for the totals.
        QCOMPARE(cards->cards().size(), size_t(3 + 1));
        // A row lists only its columns with a cell, then the bold "Итого" line.
        for (int row = 0; row < 3; ++row) {
            // Counts the row's cells in the sample; the comparison adds 1 or 0. A row with five
            // cells must give six lines, the sixth being its total.
            int withCell = 0;
            for (const QJsonValue& c : sample.value(u"cells"_s).toArray())
                withCell += c[u"row"_s].toInt() == row;
            const QString key = u"pivotRow-"_s + QString::number(row);
            QVERIFY(cards->card(key));
            const std::vector<pivot::PhoneCell> lines = cards->phoneCells(key);
            QCOMPARE(int(lines.size()), withCell + 1);
            QCOMPARE(lines.back().title, u"Итого"_s);
            QVERIFY(lines.back().strong && lines.back().last);
            QCOMPARE(lines.back().key, u"pivotRowTotal-"_s + QString::number(row));
            // The first line must differ from the closing total, so each sample row needs at least
            // one cell.
            QVERIFY(!lines.front().last);
            // One text line per measure, starting with the measure's label because a card has no
            // column headers.
            QCOMPARE(lines.front().lines.size(), 3);
            QVERIFY(lines.front().lines.first().startsWith(u"Чистая сумма "_s));
        }
        const pivot::PivotCards::Card* totals = cards->card(u"pivotTotal"_s);
        QVERIFY(totals);
        QCOMPARE(totals->title, u"Всего"_s);
        QCOMPARE(totals->totals.size(), size_t(3));
        // A line opens its figure's orders.
        h.server().on("GET", u"/api/v1/analytics/orders"_s,
                      FakeResponse::json(QJsonObject{{u"items"_s, QJsonArray{}}, {u"count"_s, 0}}));
        // A line is addressed by its card's key and its own key. The line's key has the row but no
        // measure, since one line shows all the measures.
        QVERIFY(cards->press(u"pivotRow-1"_s, u"pivotRowTotal-1"_s));
        QTRY_VERIFY(lastOrders(h.server()));
        QCOMPARE(lastOrders(h.server())->filters,
                 (QJsonObject{{u"branch"_s, QJsonArray{sample[u"rows"_s][1][u"key"_s][0]}}}));
        closeSheet();
        // The narrow setup panel: the summary and the button that opens the sheet.
        QCOMPARE(h.text(u"summaryColumns"_s).contains(u"День недели"_s), true);
        QVERIFY(h.text(u"summaryFilters"_s).contains(u"Без фильтров"_s));
        QVERIFY(h.text(u"summarySort"_s).contains(u"По названию"_s));
        QVERIFY(h.find(u"pivotSetup"_s));
    }

    // The last two columns say whether the note must carry the sentence about several payments or
    // the one about several discounts.
    void basisNote_data() {
        QTest::addColumn<QString>("basis");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("filterField");
        QTest::addColumn<bool>("payment");
        QTest::addColumn<bool>("discount");
        QTest::newRow("orders") << u"ORDERS"_s << QStringList{u"branch"_s} << QString() << false << false;
        QTest::newRow("payment row") << u"ORDERS"_s << QStringList{u"payment"_s} << QString() << true
                                     << false;
        QTest::newRow("discount filter")
            << u"ITEMS"_s << QStringList{u"branch"_s} << u"discountApprover"_s << false << true;
    }
    // The note has two sources: its opening follows revenueBasis in the answer, while the extra
    // sentences follow the fields used in the setup, either as rows or as filters. The rows vary
    // both sides.
    void basisNote() {
        QFETCH(QString, basis);
        QFETCH(QStringList, rows);
        QFETCH(QString, filterField);
        QFETCH(bool, payment);
        QFETCH(bool, discount);
        Host h;
        QJsonObject table = sampleTable(u"branch"_s);
        table.insert(u"revenueBasis"_s, basis);
        // Registered without a query, so the opening load and the load after _apply get the same
        // basis.
        h.server().on("GET", kPivot, FakeResponse::json(table));
        PivotReport* r = h.open();
        QVERIFY(h.loaded());
        PivotFilters filters;
        if (!filterField.isEmpty())
            filters << PivotFilter{.field = filterField,
                                   .values = {PivotFilterValue{.key = u"u1"_s, .label = u"Ая"_s}}};
        r->_apply(PivotSetup::make({.rows = rows, .measures = {u"revenue"_s}, .filters = filters}));
        QVERIFY(h.loaded());
        const QString note = h.text(u"pivotBasis"_s);
        QVERIFY(note.startsWith(basis == u"ITEMS" ? u"Сумма блюд после скидок"_s
                                                  : u"Сумма заказов вместе с доставкой"_s));
        QCOMPARE(note.contains(u"Заказ с несколькими оплатами"_s), payment);
        QCOMPARE(note.contains(u"Блюдо с несколькими скидками"_s), discount);
        QVERIFY(note.endsWith(u"Нажмите на ячейку, чтобы открыть её заказы"_s));
    }

    void values_data() {
        QTest::addColumn<QString>("measure");
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<QString>("text");
        // A missing share or average reads "нет", while a missing count or quantity reads "0".
        QTest::newRow("share") << u"share"_s << QJsonValue(12.5) << u"12,5 %"_s;
        QTest::newRow("share null") << u"share"_s << QJsonValue() << u"нет"_s;
        QTest::newRow("avgCheck null") << u"avgCheck"_s << QJsonValue(QJsonValue::Null) << u"нет"_s;
        QTest::newRow("orders") << u"orders"_s << QJsonValue(12345) << u"12\u00A0345"_s;
        QTest::newRow("orders null") << u"refundCount"_s << QJsonValue(QJsonValue::Null) << u"0"_s;
        // Quantities and money arrive as strings. "2.50" loses its trailing zero, and "1234567.40"
        // is shown in whole units with non-breaking spaces between the groups.
        QTest::newRow("quantity") << u"quantity"_s << QJsonValue(u"2.50"_s) << u"2,5"_s;
        QTest::newRow("quantity null") << u"quantity"_s << QJsonValue() << u"0"_s;
        QTest::newRow("money") << u"revenue"_s << QJsonValue(u"1234567.40"_s)
                               << u"1\u00A0234\u00A0567\u00A0₸"_s;
    }
    void values() {
        QFETCH(QString, measure);
        QFETCH(QJsonValue, value);
        QFETCH(QString, text);
        // Read as the answer's record reads it, then written as the table writes it.
        const PivotAnswer read = PivotAnswer::fromJson(QJsonObject{{u"total"_s, QJsonObject{{measure, value}}}});
        QCOMPARE(PivotReport::_value(measure, read.total.value(measure), appStrings().reports()), text);
    }

    // An answer without rows counts as loaded, not as an error: the text takes the table's place
    // and the basis note goes with the table.
    void emptyPeriod() {
        Host h;
        h.server().on("GET", kPivot, FakeResponse::json(sampleTable(u"empty"_s)));
        PivotReport* r = h.open();
        QVERIFY(h.loaded());
        QVERIFY(!r->grid());
        QCOMPARE(h.text(u"pivotEmpty"_s), u"За период продаж нет"_s);
        QVERIFY(!h.find(u"pivotBasis"_s));
    }

    void exportButtonOnlyWithAnAnswer() {
        Host h;
        FakeHold hold;
        // Holding the answer keeps the report in its loading state until release(), so the button
        // can be checked both while loading and after the failure.
        h.server().on("GET", kPivot, FakeResponse::error(500, u"FAIL"_s, u"Сервер упал"_s).held(hold));
        PivotReport* r = h.open();
        // Fetched once and used through failure and retry, so the button has to stay the same
        // widget while its tap is switched on and off.
        auto* button = h.need<ReportBarButton>(u"pivotExport"_s);
        QVERIFY(hold.waitForRequest());
        QVERIFY(!button->hasTap());
        hold.release();
        QTRY_VERIFY(r->loader()->error().has_value());
        QVERIFY(!button->hasTap());
        QVERIFY(h.shows(u"reportError"_s));
        // Replaces the standing failure before the retry is pressed, since the retry sends the
        // request that must succeed.
        h.server().on("GET", kPivot, FakeResponse::json(sampleTable(u"branch-by-weekday"_s)));
        h.press(u"reportRetry"_s);
        QVERIFY(h.loaded());
        QVERIFY(button->hasTap());
    }
};

// The class with Q_OBJECT is declared in a .cpp, so the generated .moc has to be included after
// it.
TABRO_TEST(PivotTableTest)
#include "pivot_table_test.moc"
