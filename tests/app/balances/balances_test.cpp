// The balances page against the fake server: filtering, ordering and the exact summary over
// warehouses, the day's end it asks for, its layouts by width, the spreadsheet and the printed
// sheet read back from real files, and the unused items report.
#include "../stock_api/stock_fixture.h"
#include "app_language.h"
#include "kit_test_theme.h"
#include "i18n/common/strings.h"
#include "i18n/stock/goods_texts.h"
#include "i18n/stock/stock_texts.h"
#include "kit_test_theme.h"
#include "page_message.h"
#include "beside_navigation.h"
#include "screen_harness.h"
#include "test_file_dialogs.h"
#include "test_main.h"
#include "ui/common/report_export.h"
#include "ui/menu/menu_rows.h"
#include "ui/stock/balances_print.h"
#include "ui/stock/balances_tab.h"
#include "ui/stock/goods_reports.h"
#include "ui/stock/stock_common.h"
#include "widgets/controls.h"
#include "widgets/painted_list.h"
#include "widgets/table.h"
#include "widgets/workspace.h"
#include "xlsx_reader.h"

#include <QAbstractButton>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Builds one balance in the server's shape. The available figure copies onHand, so a test that
// wants them to differ must pass its own, as the gallery does with a reserved box.
QJsonObject row(const QString& id, const QString& onHand, QJsonObject extra = {}) {
    QJsonObject r{{"itemId", id},           {"itemName", QString(u"Позиция "_s + id)},
                  {"itemType", "RAW"},      {"baseUnit", "g"},
                  {"onHand", onHand},       {"reserved", "0"},
                  {"available", onHand},    {"avgUnitCost", "0.5"},
                  {"value", "100"}};
    // Inserted after the defaults, so a key in extra replaces the default value. It can't take a
    // key away: a row without a value needs remove() on the result.
    for (auto it = extra.begin(); it != extra.end(); ++it)
        r.insert(it.key(), it.value());
    return r;
}

// Keeps the order of the rows, so comparing its result checks which rows are there and how they
// are sorted in one step.
QStringList ids(const QList<StockBalance>& rows) {
    QStringList out;
    for (const StockBalance& r : rows)
        out << r.itemId;
    return out;
}

// Goes through StockBalance::fromJson, so the tests feed the same reading of the server's fields
// that gives the page its records.
QList<StockBalance> records(const QList<QJsonObject>& rows) {
    QList<StockBalance> out;
    for (const QJsonObject& r : rows)
        out << StockBalance::fromJson(r);
    return out;
}

// Rows in the server's shape, as the movements page takes them.
QList<QJsonObject> shapes(const QList<StockBalance>& rows) {
    QList<QJsonObject> out;
    for (const StockBalance& r : rows)
        out << r.toJson();
    return out;
}

// The ids serve twice: as warehouseId in the fake server's routes and as the keys of a merged
// row's per-warehouse quantities.
const QJsonObject kA{{"id", "A"}, {"name", "Кухня"}};
const QJsonObject kB{{"id", "B"}, {"name", "Бар"}};
// Rights that include seeing costs. A user with stock.view alone gets a spreadsheet without the
// two money columns, which spreadsheetPerMode checks.
const QStringList kCostRights{"stock.view", "inventory.post", "receipt.post", "stock.cost.view"};

// The body of a balances answer. The "hidden" key is left out when there are no hidden items, not
// sent as an empty array.
QJsonObject answer(QList<QJsonObject> items, QList<QJsonObject> hidden = {}) {
    QJsonArray a;
    for (const QJsonObject& r : items)
        a.append(r);
    QJsonObject out{{"items", a}};
    if (!hidden.isEmpty()) {
        QJsonArray h;
        for (const QJsonObject& r : hidden)
            h.append(r);
        out.insert("hidden", h);
    }
    return out;
}

// A file that can't be opened reads as no bytes, so a save that never happened shows up in the
// caller's check of the contents.
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A signed-in user in branch "r2", whose zone is a fixed UTC+5, and a window for the page.
struct Bal {
    // Owns the fake server and the signed-in controller. The tab works on this controller, so the
    // window holding the tab has to go first; the destructor sees to that.
    std::unique_ptr<ControllerFixture> f = std::make_unique<ControllerFixture>(u"ru"_s);
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    TestFileDialogs dialogs;
    QTemporaryDir dir;
    // The savers and the printer are global hooks. Their values are copied here, before a test can
    // replace them, and put back by the destructor so that a replacement doesn't reach the next
    // test.
    FileSaver excelBefore = excelSaver();
    FileSaver pageBefore = pageSaver();
    PagePrinter printerBefore = pagePrinter();
    // Turns null when the tab is deleted, which lets a test delete the page itself and then check
    // that it is gone.
    QPointer<BalancesTab> tab;

    // Sets the routes first, then signs in, since the sign-in and the branch it lands in are read
    // from these answers. It only prepares the window; the page is made by open() or by the test.
    explicit Bal(const QStringList& rights) {
        f->server.on("GET", kBase + "/me", FakeResponse::json(sampleMeWith(rights)));
        f->server.on("GET", kBase + "/restaurants",
                     FakeResponse::json(QJsonObject{
                         {"items", QJsonArray{branchJson("r2", "Достык", "c1", "UTC+05:00")}}}));
        // No stock count is running by default. The gallery replaces this answer with a session in
        // the COUNTING state.
        f->server.on("GET", kBase + "/inventory-sessions", FakeResponse::json(QJsonObject{{"items", QJsonArray{}}}));
        awaitTask(f->signIn());
        awaitTask(f->controller->stockQueue().flush().wait());
        // Saving asks these dialogs instead of the system's. A test sets the next file name
        // beforehand and can read afterwards what was asked, such as the suggested name.
        f->controller->setFileDialogs(&dialogs);
        setAppStrings(stringsFor(u"ru"_s));
        auto* layout = new QVBoxLayout(window.get());
        // Without margins the tab is exactly as wide as the window. The layout tests depend on it:
        // at 600 any margin would leave the tab under the limit they check.
        layout->setContentsMargins(0, 0, 0, 0);
        window->resize(800, 900);
    }
    // Waits for outstanding answers while the page and controller still exist, so that none
    // arrives halfway through the teardown.
    ~Bal() {
        (void)answered();
        // Deletes the page with its window now, while the controller it was given is still alive,
        // and before the global hooks go back.
        window.reset();
        excelSaver() = excelBefore;
        pageSaver() = pageBefore;
        pagePrinter() = printerBefore;
    }
    BusinessController& c() const { return *f->controller; }
    // Every answer sent so far has reached the page.
    [[nodiscard]] bool answered() const { return allAnswered(*f->controller->api().client()); }
    FakeServer& server() const { return f->server; }
    // Sets the standing answer for one warehouse; calling it again replaces the answer for later
    // loads. An answer given with server().queue() is used once and comes before it.
    void balances(const QString& warehouse, QList<QJsonObject> items, QList<QJsonObject> hidden = {}) {
        server().on("GET", kBase + "/stock/balances?warehouseId=" + warehouse,
                    FakeResponse::json(answer(std::move(items), std::move(hidden))));
    }
    // Opens the page on the first of the warehouses, so the list must not be empty. The rows are
    // usually still loading on return, and callers wait for rows() before they check anything.
    BalancesTab* open(QList<QJsonObject> warehouses = {kA}, BalancesActions actions = {}, int width = 800) {
        // Sized before the tab is made, so the tab starts in the layout under test and doesn't
        // have to change over to it.
        window->resize(width, 900);
        QList<Warehouse> read;
        for (const QJsonObject& w : warehouses)
            read << Warehouse::fromJson(w);
        tab = new BalancesTab(c(), read.first(), read, std::move(actions));
        // Adding the tab to the layout makes it a child of the window, which deletes it later.
        window->layout()->addWidget(tab);
        window->show();
        (void)QTest::qWaitForWindowExposed(window.get());
        return tab;
    }
    // The tab beside the navigation in a window of that size, at a text scale.
    BalancesTab* openBeside(QSize size, double scale) {
        tab = new BalancesTab(c(), Warehouse::fromJson(kA), {Warehouse::fromJson(kA)}, {});
        // The window made by the constructor is dropped for this one, so pointers to the old
        // window or its layout must not be kept across this call.
        window = windowBeside(tab, size, scale);
        return tab;
    }
    // Looks a widget up by object name and type and gives null when there is none, so the tests
    // can check presence and absence alike.
    template <typename T = QWidget> T* find(const QString& key) const { return window->findChild<T*>(key); }
    // Asks about visibility relative to the window, so the result depends on the widget and its
    // parents below the window, not on whether the window itself is on screen.
    bool visible(const QString& key) const {
        QWidget* w = find(key);
        return w && w->isVisibleTo(window.get());
    }
    // The inner button of a TabroButton, where the enabled state is read. It is null when the key
    // isn't found, so callers check the pointer first.
    QAbstractButton* face(const QString& key) const {
        auto* b = find<TabroButton>(key);
        return b ? b->face() : nullptr;
    }
    // The logged balance requests, oldest first. They pile up from the first load on, so a test
    // that counts them either clears the log or includes the opening load.
    QList<FakeRequest> balanceGets() const { return server().requests("GET", kBase + "/stock/balances"); }
    QString message() const { return messageText(window.get()); }
    QString path(const QString& name) const { return dir.filePath(name); }
};

} // namespace

// A slot that needs the page makes its own Bal, with a new server, window and folder, so the tests
// don't depend on their order. A slot ending in _data supplies the rows for the slot of the same
// name.
class BalancesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // For tests that use texts without making a Bal, which sets the same Russian words for itself.
    void initTestCase() { setAppStrings(stringsFor(u"ru"_s)); }

    // What the view keeps and in which order.
    void filterAndSort_data() {
        QTest::addColumn<QList<QJsonObject>>("rows");
        QTest::addColumn<QString>("query");
        QTest::addColumn<bool>("negative");
        QTest::addColumn<QString>("sort");
        QTest::addColumn<QStringList>("kept");
        // The four signs a quantity can show. The negative filter keeps "-0" as well as "-0.5",
        // although balanceIsZero counts "-0" as zero.
        const QList<QJsonObject> signs{row("a", "-0.5"), row("b", "-0"), row("c", "0"), row("d", "3")};
        QTest::newRow("negative only") << signs << QString() << true << "name" << QStringList{"a", "b"};
        // Quantities go from largest to smallest: 12, 9, -1. Compared as text, "9" would come
        // before "12".
        QTest::newRow("numbers not texts") << QList<QJsonObject>{row("a", "9"), row("b", "12"), row("c", "-1")}
                                           << QString() << false << "qty" << QStringList{"b", "a", "c"};
        // At this size neighbouring doubles are 2 apart, so both quantities would become the same
        // double and the order would be left to chance or to a tie rule. Only an exact comparison
        // puts .2 first.
        QTest::newRow("long decimals exactly")
            << QList<QJsonObject>{row("a", "10000000000000000.1"), row("b", "10000000000000000.2")} << QString()
            << false << "qty" << QStringList{"b", "a"};
        // The values are -5, 100 and none. The missing one counts as 0 and so lands between the
        // other two: b, c, a.
        QTest::newRow("no value sorts with zeros")
            << QList<QJsonObject>{row("a", "1", {{"value", "-5"}}), row("b", "1"),
                                  [] { QJsonObject r = row("c", "1"); r.remove("value"); return r; }()}
            << QString() << false << "value" << QStringList{"b", "c", "a"};
        // In tiyn the values are 99999, 100010, -1 and 30, which gives b, a, d, c. As text
        // "999.99" would beat "1000.10", and "0.3" must be read as 30, not 3.
        QTest::newRow("money as whole tiyn, not text")
            << QList<QJsonObject>{row("a", "1", {{"value", "999.99"}}), row("b", "1", {{"value", "1000.10"}}),
                                  row("c", "1", {{"value", "-0.01"}}), row("d", "1", {{"value", "0.3"}})}
            << QString() << false << "value" << QStringList{"b", "a", "d", "c"};
        // Case must not matter: by bare character codes the capital С of "Сахар" comes before the
        // small м of "молоко", and the order would be reversed.
        QTest::newRow("by name")
            << QList<QJsonObject>{row("b", "1", {{"itemName", "Сахар"}}), row("a", "1", {{"itemName", "молоко"}})}
            << QString() << false << "name" << QStringList{"a", "b"};
        // The small-letter query finds "Молоко" by its name and "Сливки" by the article МОЛ-2,
        // whatever the case. "Сахар" has it in neither and drops out.
        QTest::newRow("name or article")
            << QList<QJsonObject>{row("a", "1", {{"itemName", "Молоко"}}),
                                  row("b", "1", {{"itemName", "Сливки"}, {"itemArticle", "МОЛ-2"}}),
                                  row("c", "1", {{"itemName", "Сахар"}})}
            << u"мол"_s << false << "name" << QStringList{"a", "b"};
    }
    // Calls the view's function directly, without a page or server. The result goes through ids(),
    // so a wrong row and a wrong order both fail.
    void filterAndSort() {
        QFETCH(QList<QJsonObject>, rows);
        QFETCH(QString, query);
        QFETCH(bool, negative);
        QFETCH(QString, sort);
        QFETCH(QStringList, kept);
        QCOMPARE(
            ids(visibleBalances(records(rows), {.query = query, .negativeOnly = negative, .sort = sort})),
            kept);
    }

    // Zero is judged by value, so trailing zeros and a minus sign don't matter, while 0.001 is not
    // rounded down to it.
    void zeroMark() {
        QVERIFY(balanceIsZero("0.000"));
        QVERIFY(balanceIsZero("-0"));
        QVERIFY(!balanceIsZero("0.001"));
    }

    // The summary adds exactly; an item only in B is counted under B alone.
    void mergeOverWarehouses() {
        // Item x has no value in A but has one in B, for the check that a partly known value isn't
        // shown as the total.
        QJsonObject noValue = row("x", "2");
        noValue.remove("value");
        const QList<QJsonObject> merged = shapes(
            mergeBalances({{"A", records({row("a", "0.1", {{"value", "0.1"}}), noValue, row("n", "-4")})},
                           {"B", records({row("a", "0.2", {{"value", "1000000000000000.2"}}), row("b", "5"),
                                          row("x", "3"), row("n", "4")})}}));
        // Items stand in the order they are first met: all of A's, then those that B adds. Item b
        // therefore comes last.
        QCOMPARE(ids(records(merged)), (QStringList{"a", "x", "n", "b"}));
        const QJsonObject a = merged[0];
        // Adding 0.1 and 0.2 as doubles gives 0.30000000000000004, so this text proves a decimal
        // sum.
        QCOMPARE(a.value("onHand").toString(), u"0.3"_s);
        QCOMPARE(a.value("value").toString(), u"1000000000000000.3"_s);
        // The unit cost is worked out anew from the totals, 1000000000000000.3 / 0.3, and cut to
        // six decimals. The 0.5 that both rows carried is not averaged or kept.
        QCOMPARE(a.value("avgUnitCost").toString(), u"3333333333333334.333333"_s);
        // The merged row also keeps each warehouse's own quantity by id; the summary's warehouse
        // columns need these.
        QCOMPARE(a.value("qty").toObject(), (QJsonObject{{"A", "0.1"}, {"B", "0.2"}}));
        // A first row without a value keeps none, and so no unit cost.
        QVERIFY(!merged[1].contains("value"));
        // B's row is worth 100 for its 3 units. Showing that against the merged 5 would put a
        // price on only part of the stock as if it were the whole.
        QVERIFY(!merged[1].contains("avgUnitCost"));
        // A total of 0 gets no unit cost.
        QCOMPARE(merged[2].value("onHand").toString(), u"0"_s);
        // -4 in A and 4 in B cancel out, and a cost per unit would mean dividing by zero.
        QVERIFY(!merged[2].contains("avgUnitCost"));
        const QJsonObject b = merged[3];
        // Warehouse A has no entry at all, not an entry of "0". Whoever shows the row has to
        // supply the zero.
        QCOMPARE(b.value("qty").toObject(), (QJsonObject{{"B", "5"}}));
        QCOMPARE(b.value("onHand").toString(), u"5"_s);
        // 100 / 5, written with six decimals. Even an item found in one warehouse gets its cost
        // from value and quantity, not the 0.5 sent with the row.
        QCOMPARE(b.value("avgUnitCost").toString(), u"20.000000"_s);
    }

    // The end of 14 March 2025 in UTC+5, to the last millisecond; "now" sends no day.
    void dayEndAndSummaryRequests() {
        // The branch zone of UTC+05:00 comes from Bal's restaurants answer; the expected moment
        // below follows from it.
        Bal b(kCostRights);
        b.balances("A", {row("a", "1"), row("only-a", "2")});
        b.balances("B", {row("a", "2"), row("only-b", "7")});
        // Warehouse A is listed first, so it is the one opened. B is asked for only when the
        // summary is turned on.
        b.open({kA, kB});
        QTRY_VERIFY(b.tab->rows().has_value());
        QVERIFY(!b.balanceGets().first().query.hasQueryItem("asOf"));
        b.tab->_setDay(QDate(2025, 3, 14));
        QTRY_VERIFY(b.tab->rows().has_value());
        // The next midnight in UTC+5 is 19:00 UTC on the 14th, and one millisecond earlier is
        // 18:59:59.999. Full decoding makes the comparison independent of how the colons are
        // escaped in the query.
        QCOMPARE(b.balanceGets().last().query.queryItemValue("asOf", QUrl::FullyDecoded), u"2025-03-14T18:59:59.999Z"_s);
        QVERIFY(b.visible("asOfNote"));

        // Drops the requests of the single-warehouse view, so that the count below holds the
        // summary's requests alone.
        b.server().clearLog();
        b.tab->_setSummary(true);
        QTRY_VERIFY(b.tab->summaryRows().has_value());
        const QList<FakeRequest> gets = b.balanceGets();
        // One request per warehouse, in the order the page was given them.
        QCOMPARE(gets.size(), 2);
        QCOMPARE(gets[0].query.queryItemValue("warehouseId"), u"A"_s);
        QCOMPARE(gets[1].query.queryItemValue("warehouseId"), u"B"_s);
        // Item a is in both answers but appears once. The rest follow in the merge's order, A's
        // items before those only B has.
        QCOMPARE(ids(*b.tab->summaryRows()), (QStringList{"a", "only-a", "only-b"}));
        QVERIFY(b.find<TabroTable>("pivotTable"));

        // A failure of any warehouse leaves nothing merged.
        b.server().queue("GET", kBase + "/stock/balances?warehouseId=B",
                         FakeResponse::error(500, u"INTERNAL_ERROR"_s));
        // The single view reads warehouse A, so the failure queued for B is still unused when the
        // summary is turned on again.
        b.tab->_setSummary(false);
        QTRY_VERIFY(b.tab->rows().has_value());
        b.server().clearLog();
        b.tab->_setSummary(true);
        // Both warehouses must have been asked before the result is judged; otherwise the missing
        // summary could simply mean it was still loading.
        QTRY_COMPARE(b.balanceGets().size(), 2);
        QTRY_VERIFY(!b.message().isEmpty());
        // A's good answer isn't shown alone, since a total without B would look complete.
        QVERIFY(!b.tab->summaryRows().has_value());
    }

    // The newest load wins over an older one that answers later.
    void newestLoadWins() {
        Bal b(kCostRights);
        b.balances("A", {row("old", "1")});
        b.open();
        QTRY_VERIFY(b.tab->rows().has_value());
        // Keeps an answer back until release() is called, which fixes the order in which the two
        // loads finish.
        FakeHold older;
        // Queued once, so the first of the two loads below takes "slow" and the second gets the
        // standing answer "new".
        b.server().queue("GET", kBase + "/stock/balances?warehouseId=A",
                         FakeResponse::json(answer({row("slow", "1")})).held(older));
        b.balances("A", {row("new", "1")});
        // Each switch starts a load. The pair leaves the setting off again, with two loads under
        // way.
        b.tab->_setIncludeEmpty(true);
        b.tab->_setIncludeEmpty(false);
        // Makes sure the first load really took the held answer before the new rows are checked.
        QVERIFY(older.waitForRequest());
        QTRY_VERIFY(b.tab->rows() && ids(*b.tab->rows()) == QStringList{"new"});
        older.release();
        // Waits until the late answer has reached the page. Without this the last check could pass
        // merely because the old rows hadn't arrived yet.
        QVERIFY(b.answered());
        QCOMPARE(ids(*b.tab->rows()), QStringList{"new"});
    }

    // Typing narrows the rows without remaking the bar: the field keeps its focus and text.
    void searchKeepsItsField() {
        Bal b(kCostRights);
        b.balances("A", {row("a", "1", {{"itemName", "Moloko"}}), row("b", "2", {{"itemName", "Sahar"}})});
        b.open();
        QTRY_VERIFY(b.tab->rows().has_value());
        QTRY_VERIFY(b.find<SearchField>("menuSearch"));
        // Kept to be compared with a later lookup: a field with the same text but another address
        // would mean the bar was remade.
        QLineEdit* field = b.find<SearchField>("menuSearch")->field();
        // Key clicks and focus go with the active window, so it is activated before the field gets
        // focus.
        b.window->activateWindow();
        field->setFocus();
        QTest::keyClicks(field, u"mo"_s);
        QTRY_COMPARE(ids(b.tab->visibleRows()), QStringList{"a"});
        QCOMPARE(b.find<SearchField>("menuSearch")->field(), field);
        QCOMPARE(field->text(), u"mo"_s);
        QTRY_VERIFY(!b.find("balance-b") || !b.find<TabroTable>("balanceTable"));
    }

    // Narrowing and ordering give the same panel other rows: no widget is made or dropped, in
    // the painted narrow list as in the table.
    void aSearchKeepsTheListsWidgets_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("list");
        QTest::newRow("narrow") << 560 << u"balanceRows"_s;
        QTest::newRow("wide") << 800 << u"balanceTable"_s;
    }
    // Runs the same search and sort in the painted list and in the table, with 200 rows so that a
    // widget made per row would change the count plainly.
    void aSearchKeepsTheListsWidgets() {
        QFETCH(int, width);
        QFETCH(QString, list);
        Bal b(kCostRights);
        QList<QJsonObject> rows;
        for (int i = 0; i < 200; ++i)
            rows << row(QString::number(i), QString::number(i % 7), {{"itemName", u"Позиция %1"_s.arg(i)}});
        b.balances("A", rows);
        b.open({kA}, {}, width);
        QTRY_VERIFY(b.tab->rows().has_value());
        QTRY_VERIFY(b.find(list));
        QPointer<QWidget> shown = b.find(list);
        // Carries out pending deleteLater calls, so that widgets left over from opening the page
        // aren't counted as part of it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const qsizetype widgets = b.tab->findChildren<QWidget*>().size();
        // The narrow list paints its rows itself, so there must be no child widgets even with 200
        // rows.
        if (qobject_cast<TabroRowList*>(shown.data()))
            QVERIFY(shown->findChildren<QWidget*>().isEmpty());
        BalancesView view = b.tab->view();
        // Written in small letters while the names begin with a capital, so the filter's disregard
        // for case is needed to find anything.
        view.query = u"позиция 1"_s;
        b.tab->_setView(view);
        view.sort = u"qty"_s;
        b.tab->_setView(view);
        // Deletes whatever the two changes gave up. A dropped widget waiting for deletion would
        // otherwise hide in the count or keep the old pointer valid.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(b.find(list), shown.data());
        QCOMPARE(b.tab->findChildren<QWidget*>().size(), widgets);
        QCOMPARE(b.tab->visibleRows().size(), 111); // 1, 10-19, 100-199
        if (auto* painted = qobject_cast<TabroRowList*>(shown.data())) {
            QCOMPARE(painted->count(), 111);
            // 13 % 7 is 6, the largest quantity here, and so is 104 % 7. Number 13 must lead the
            // tie, although plain text order would put "Позиция 104" before it.
            QCOMPARE(painted->rows().front().key, u"balance-13"_s); // the first of the largest, 6
        } else {
            QCOMPARE(static_cast<TabroTable*>(shown.data())->rowCount(), 111);
        }
    }

    // A change of language words the page in place: the same bars, search and panel of rows, no
    // widget made or dropped, the typed search and its focus kept; the rows read in the new words.
    void aLanguageSwitchKeepsThePage_data() { aSearchKeepsTheListsWidgets_data(); }
    void aLanguageSwitchKeepsThePage() {
        QFETCH(int, width);
        QFETCH(QString, list);
        Bal b(kCostRights);
        b.balances("A", {row("a", "1", {{"itemName", "Moloko"}}), row("b", "2", {{"itemName", "Mors"}})});
        // The note is passed as a pointer to a member of StockTexts, not as finished text, so the
        // page can read it again from the new language.
        b.open({kA}, {.note = &StockTexts::accountantPosts}, width);
        QTRY_VERIFY(b.tab->rows().has_value());
        QTRY_VERIFY(b.find(list));
        QLineEdit* field = b.find<SearchField>("menuSearch")->field();
        b.window->activateWindow();
        // The test ends by asking hasFocus(), which is true only in an active window, so
        // activation is waited for here.
        QVERIFY(QTest::qWaitForWindowActive(b.window.get()));
        field->setFocus();
        QTest::keyClicks(field, u"mo"_s);
        // Both names contain "mo", so the query is in force and two rows still remain to be
        // reworded.
        QTRY_COMPARE(b.tab->visibleRows().size(), 2);
        const QPointer<QWidget> shown = b.find(list);
        const QPointer<QWidget> bar = b.find("balancesBar");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const qsizetype widgets = b.tab->findChildren<QWidget*>().size();
        // Picks a text that depends on the language in either form: the first row's subtitle in
        // the narrow list, the first column's caption in the table.
        const auto firstLine = [&shown]() -> QString {
            if (auto* painted = qobject_cast<TabroRowList*>(shown.data()))
                return painted->rows().front().subtitle;
            return static_cast<TabroTable*>(shown.data())->params().columns.front().caption;
        };
        const QString russian = firstLine();

        const auto back = switchAppLanguage(u"kk"_s);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The guarded pointers are tested before they are compared. A deleted widget makes them
        // null, so a new one at the same address can't pass for the old.
        QVERIFY(shown && shown == b.find(list) && bar && bar == b.find("balancesBar"));
        QCOMPARE(b.tab->findChildren<QWidget*>().size(), widgets);
        QCOMPARE(b.find<SearchField>("menuSearch")->field(), field);
        QCOMPARE(field->text(), u"mo"_s);
        QVERIFY(field->hasFocus());
        QVERIFY(firstLine() != russian);
        const StockTexts& kk = stringsFor(u"kk"_s).stock();
        // Of the two widths tested, 560 falls below the limit and 800 above it. Only the wider
        // form has the column captions, the hint button and the note to check.
        if (width >= kMediumWidthFrom) {
            QCOMPARE(firstLine(), kk.colItem());
            QCOMPARE(b.find<TabroButton>("balanceHint")->params().label, kk.howCounted());
            QCOMPARE(b.find<QLabel>("accountantNote")->text(), kk.accountantPosts());
        } else {
            QVERIFY(!b.find("accountantNote"));
            // The first row is Moloko with 1 g of a raw item, so its subtitle starts with that
            // type and quantity in Kazakh. Only the start is compared, which leaves room for more
            // text after it.
            QVERIFY(firstLine().startsWith(kk.typeAndQty(kk.itemType(u"RAW"_s), qtyText(kk, u"1"_s, u"g"_s))));
        }
    }

    // The narrow bar's kind of items is the kit's select: its words and the kind chosen, for a
    // reader too; its menu narrows the rows and the select shows the new kind.
    void narrowTypeSelect() {
        Bal b(kCostRights);
        b.balances("A", {row("a", "1"), row("box", "2", {{"itemName", "Коробка"}, {"itemType", "PACKAGING"}})});
        // At 560 the page is in its narrow form, where the kind of item is chosen with this
        // select.
        b.open({kA}, {}, 560);
        QTRY_VERIFY(b.tab->rows().has_value());
        auto* type = b.find<TabroSelectButton>("itemType");
        QVERIFY(type);
        QCOMPARE(type->params().caption, u"Вид"_s);
        QCOMPARE(type->params().value, Strings::of(b.tab).stock().all());
        // The arrow must not be part of the value, because the value also goes into the label that
        // a screen reader speaks.
        QVERIFY(!type->params().value.contains(u'▾'));
        QCOMPARE(b.tab->visibleRows().size(), 2);
        // A real click on the left part of the select at half its height, which has to open the
        // menu.
        QTest::mouseClick(type, Qt::LeftButton, {}, QPoint(10, type->height() / 2));
        QTRY_VERIFY(visibleNamed(u"itemType-PACKAGING"_s));
        pressControl(visibleNamed(u"itemType-PACKAGING"_s));
        QTRY_COMPARE(b.tab->visibleRows().size(), 1);
        // Looked up again after the choice, so the check holds whether the bar kept its select or
        // made a new one.
        type = b.find<TabroSelectButton>("itemType");
        QVERIFY(type);
        QCOMPARE(type->params().value, Strings::of(b.tab).stock().itemType(u"PACKAGING"_s));
        // The label joins caption and value, so a reader hears both what is being chosen and what
        // is chosen.
        QCOMPARE(type->params().label, u"Вид: "_s + type->params().value);
    }

    // A reload shows the new figures of an item it showed before.
    void aReloadShowsTheNewFigures() {
        Bal b(kCostRights);
        b.balances("A", {row("a", "1")});
        b.open();
        QTRY_VERIFY(b.find<TabroTable>("balanceTable"));
        // Reads the balance column of the first row. It gives an empty text while there is no
        // table or no row, so the waits below can call it during a reload.
        const auto balanceCell = [&b] {
            auto* table = b.find<TabroTable>("balanceTable");
            return table && table->rowCount() > 0 ? table->row(0).cells.value(1) : QString();
        };
        const QString before = balanceCell();
        // The line's last cell is the icon that says the line opens, in its column.
        const TabroTableRow first = b.find<TabroTable>("balanceTable")->row(0);
        // Cells and styles are matched by position. With equal sizes the last style, the one with
        // the icon, belongs to the last cell.
        QCOMPARE(first.styles.size(), size_t(first.cells.size()));
        QCOMPARE(first.styles.back().mark, std::optional(TabroIcon::named(u"open_in_new")));
        QVERIFY(first.cells.back().isEmpty());
        b.balances("A", {row("a", "7")});
        // Setting the option asks the server again, which brings in the figure of 7 just put in
        // place.
        b.tab->_setIncludeEmpty(false);
        QTRY_VERIFY(b.tab->rows() && b.tab->rows()->front().onHand == u"7"_s);
        // The page's rows are renewed before the table is checked, so this waits for the shown
        // cell as well. A table that took the same item id for an unchanged row would keep the old
        // text and fail.
        QTRY_VERIFY(!balanceCell().isEmpty() && balanceCell() != before);
        QVERIFY(balanceCell().startsWith(u'7'));
    }

    // Tests both sides of each limit: the list turns into a table at 600 and the side panel
    // appears at 900.
    void layoutsByWidth_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("table");
        QTest::addColumn<bool>("side");
        QTest::newRow("599") << 599 << false << false;
        QTest::newRow("600") << 600 << true << false;
        QTest::newRow("899") << 899 << true << false;
        QTest::newRow("900") << 900 << true << true;
    }
    void layoutsByWidth() {
        QFETCH(int, width);
        QFETCH(bool, table);
        QFETCH(bool, side);
        Bal b(kCostRights);
        b.balances("A", {row("a", "1", {{"itemName", "Абрикос"}}), row("b", "2", {{"itemName", "Банан"}})});
        b.open({kA}, {}, width);
        QTRY_VERIFY(b.tab->rows().has_value());
        QTRY_COMPARE(b.tab->width(), width);
        QTRY_COMPARE(b.find<TabroTable>("balanceTable") != nullptr, table);
        // List and table exclude each other, so exactly one of them exists at any of the widths.
        QCOMPARE(b.find("balanceList") != nullptr, !table);
        QCOMPARE(b.find("movements-a") != nullptr, side);
        if (!side)
            return;
        // The side panel follows the filter to the first visible row.
        BalancesView view = b.tab->view();
        // Leaves only "Банан". The panel was showing item a, which is now filtered out, so it has
        // to move to b.
        view.query = u"бан"_s;
        b.tab->_setView(view);
        QTRY_VERIFY(b.find("movements-b"));
        QTRY_VERIFY(!b.find("movements-a"));
    }

    // The form follows the tab's width class, never the window's: beside the navigation a 1024
    // window leaves a medium page, which shows the table without the item's panel; a wide page
    // sets the panel beside it. A resize within the class keeps the table and the bars.
    void theFormFollowsThePagesWidthClass_data() { widthClassRows(); }
    void theFormFollowsThePagesWidthClass() {
        // Each case gives the window's size, the text scale, whether the page counts as wide, and
        // a second width within the same class.
        const auto [window, scale, wide, within] = widthClassRow();
        Bal b(kCostRights);
        b.balances("A", {row("a", "1", {{"itemName", "Абрикос"}})});
        b.openBeside(window, scale);
        QTRY_VERIFY(b.tab->rows().has_value());
        // The navigation takes 264 of the window's width. This is why a 1024 window leaves the
        // page 760, under the 900 the side panel needs.
        QTRY_COMPARE(b.tab->width(), window.width() - 264);
        // Lets queued layout work finish first. Otherwise the check that there is no side panel
        // could pass before the panel was due to be made.
        QVERIFY(queuedWorkDone());
        QTRY_VERIFY(b.find<TabroTable>("balanceTable"));
        QCOMPARE(b.find("balancesSide") != nullptr, wide);
        QCOMPARE(b.find("movements-a") != nullptr, wide);
        const QPointer<QWidget> table = b.find("balanceTable");
        const QPointer<QWidget> bar = b.find("balancesBar");
        // Changes the width but not the class, so the table and bar held above must be the very
        // same widgets afterwards.
        b.window->resize(within, window.height());
        QTRY_COMPARE(b.tab->width(), within - 264);
        QVERIFY(queuedWorkDone());
        QVERIFY(table && bar);
        QCOMPARE(b.find("balanceTable"), table.data());
        QCOMPARE(b.find("balancesBar"), bar.data());
    }

    // Without rows the report bar cannot export; the narrow menu still can (a header-only file).
    void exportWithoutRows() {
        Bal b(kCostRights);
        b.balances("A", {row("a", "1")});
        b.open();
        QTRY_VERIFY(b.tab->rows().has_value());
        BalancesView view = b.tab->view();
        view.query = u"нет такого"_s;
        b.tab->_setView(view);
        QVERIFY(b.face("balanceExcel") && !b.face("balanceExcel")->isEnabled());
        QVERIFY(b.face("balancePrint") && !b.face("balancePrint")->isEnabled());
        // A filter that matches nothing has its own wording, different from that of a warehouse
        // with no stock, which hiddenAndEmpty checks.
        QCOMPARE(b.find<QLabel>("balancesEmpty")->text(), Strings::of(b.tab).stock().nothingFound());
        b.dialogs.setNextFileName(b.path("empty.xlsx"));
        // Called directly, as the bar's button is disabled. With no rows it must still write a
        // file that opens.
        awaitTask(b.tab->_excel(b.tab->visibleRows()));
        // One row, the header. Had nothing been saved, readAll would give no bytes and there would
        // be no row.
        QCOMPARE(readSheet(readAll(b.path("empty.xlsx"))).rows.size(), 1);
    }

    void spreadsheetPerMode_data() {
        QTest::addColumn<bool>("summary");
        QTest::addColumn<bool>("cost");
        QTest::addColumn<QStringList>("header");
        QTest::addColumn<QStringList>("first");
        QTest::newRow("one warehouse with cost")
            << false << true
            << QStringList{"Наименование", "Артикул", "Категория", "Единица", "Остаток", "Себестоимость",
                           "Сумма остатка"}
            << QStringList{"Позиция a", "A-1", "Мука", "г", "2500", "0.5", "100"};
        QTest::newRow("one warehouse without cost")
            << false << false << QStringList{"Наименование", "Артикул", "Категория", "Единица", "Остаток"}
            << QStringList{"Позиция a", "A-1", "Мука", "г", "2500"};
        // The summary's unit cost is 100 / 2500 = 0.04, worked out from the totals, while the
        // single-warehouse file shows the server's 0.5.
        QTest::newRow("summary")
            << true << true
            << QStringList{"Наименование", "Артикул", "Категория", "Единица", "Кухня", "Бар", "Всего",
                           "Себестоимость", "Сумма остатка"}
            << QStringList{"Позиция a", "A-1", "Мука", "г", "2500", "0", "2500", "0.04", "100"};
    }
    void spreadsheetPerMode() {
        QFETCH(bool, summary);
        QFETCH(bool, cost);
        QFETCH(QStringList, header);
        QFETCH(QStringList, first);
        // The cost columns are turned on and off through the user's rights alone; the server's
        // answer carries the money fields in both cases.
        Bal b(cost ? kCostRights : QStringList{"stock.view"});
        b.balances("A", {row("a", "2500", {{"itemArticle", "A-1"}, {"itemCategory", "Мука"}})});
        // Warehouse B has no rows, so its column in the summary can get its 0 only from the export
        // itself.
        b.balances("B", {});
        b.open({kA, kB});
        QTRY_VERIFY(b.tab->rows().has_value());
        if (summary) {
            b.tab->_setSummary(true);
            QTRY_VERIFY(b.tab->summaryRows().has_value());
        }
        b.dialogs.setNextFileName(b.path("out.xlsx"));
        awaitTask(b.tab->_excel(b.tab->visibleRows()));
        const Sheet sheet = readSheet(readAll(b.path("out.xlsx")));
        QCOMPARE(sheet.rows.size(), 2);
        QStringList got;
        for (const Cell& cell : sheet.rows[0])
            got << cell.text;
        QCOMPARE(got, header);
        got.clear();
        for (const Cell& cell : sheet.rows[1])
            got << cell.text;
        // Grams stay grams; figures are number cells with the server's digits.
        QCOMPARE(got.mid(0, 4), first.mid(0, 4));
        // From the fifth column on the cells hold figures. An empty cell type is a number in xlsx,
        // and the values are compared as numbers so that a different spelling of the same figure
        // passes.
        for (int i = 4; i < first.size(); ++i) {
            QCOMPARE(sheet.rows[1][i].type, QString());
            QCOMPARE(got[i].toDouble(), first[i].toDouble());
        }
        // The suggested file name starts with the branch for a summary and with the warehouse for
        // a single one.
        QVERIFY(b.dialogs.asked().first().request.suggestedName.startsWith(
            summary ? u"Остатки Достык "_s : u"Остатки Кухня "_s));
    }

    void printedSheet() {
        const Strings& s = stringsFor(u"ru"_s);
        // With an empty network name the sheet has no network line at all, and with no rows it
        // still prints the full heading and an empty table.
        const QString empty = balancesPrintHtml("14.03.2025", s.goods(), false, QString(), "Кухня", {}, s.stock(), {});
        QVERIFY(!empty.contains("Сеть"));
        QVERIFY(empty.contains(u"<p><b>Склад:</b> Кухня</p><p><b>Дата:</b> 14.03.2025</p>"_s));
        QVERIFY(empty.contains(u"<table><thead><tr><th>Позиция</th><th class=\"n\">Остаток</th><th "
                               u"class=\"n\">Под заказы</th><th class=\"n\">Свободно</th></tr></thead><tbody>"
                               u"</tbody></table>"_s));
        QVERIFY(empty.contains(u"<b>Составил</b>"_s) && empty.contains(u"<b>Проверил</b>"_s));
        QVERIFY(empty.endsWith(u"</div></body></html>"_s));

        // The network and item names contain markup on purpose. They must come out escaped, the
        // slash included, or a name could change the structure of the page.
        const QString one = balancesPrintHtml(
            "14.03.2025 10:00", s.goods(), true, u"Сеть <Ромашка>"_s, "Кухня",
            records({row("a", "2500", {{"itemName", "Соль & <b>перец</b>"}, {"itemArticle", "S-1"}})}),
            s.stock(), {});
        QVERIFY(one.contains(u"<p><b>Сеть:</b> Сеть &lt;Ромашка&gt;</p>"_s));
        QVERIFY(one.contains(u"<td>Соль &amp; &lt;b&gt;перец&lt;&#47;b&gt;<br><span class=\"k\">Сырьё, S-1</span></td>"_s));
        // The quantity is grouped by thousands and joined to its unit with no-break spaces, so it
        // can't be split over two lines. 2500 g also gets its 2,5 kg in brackets.
        QVERIFY(one.contains(u"<td class=\"n\">2\u00A0500\u00A0г (2,5\u00A0кг)</td>"_s));

        StockBalance merged = StockBalance::fromJson(row("a", "3"));
        // Only B has an entry, so the sheet must fill in A's column itself; the row is checked
        // below as 0, 3 and a total of 3.
        merged.qty.insert("B", "3");
        // Passing warehouses switches the sheet to one column for each and a total, in place of
        // the reserved and free columns.
        const QString summary =
            balancesPrintHtml("14.03.2025", s.goods(), false, std::nullopt, s.goods().allWarehouses(),
                              {merged}, s.stock(), {Warehouse::fromJson(kA), Warehouse::fromJson(kB)});
        QVERIFY(summary.contains(u"<th>Позиция</th><th class=\"n\">Кухня</th><th class=\"n\">Бар</th><th "
                                 u"class=\"n\">Всего</th></tr>"_s));
        QVERIFY(summary.contains(u"<td class=\"n\">0\u00A0г</td><td class=\"n\">3\u00A0г</td><td class=\"n\">3\u00A0г</td>"_s));
    }

    // Not printed: saved as a page for printing, with the network from the settings.
    void printSavesThePage() {
        Bal b(kCostRights);
        b.balances("A", {row("a", "1")});
        b.server().on("GET", kBase + "/company-settings", FakeResponse::json(QJsonObject{{"networkName", "Ромашка"}}));
        b.open();
        QTRY_VERIFY(b.tab->rows().has_value());
        // A printer that reports it didn't print, which sends _print on to saving the page as a
        // file. Bal's destructor puts the former printer back.
        pagePrinter() = [](PrintJob) -> QCoro::Task<bool> { co_return false; };
        b.dialogs.setNextFileName(b.path("sheet.html"));
        awaitTask(b.tab->_print(b.tab->visibleRows()));
        const QString page = QString::fromUtf8(readAll(b.path("sheet.html")));
        QVERIFY(page.contains(u"<p><b>Сеть:</b> Ромашка</p>"_s));
        QVERIFY(b.dialogs.asked().first().request.suggestedName.startsWith(u"Остатки товаров на складе "_s));
        QVERIFY(b.message().startsWith(u"Сохранено для печати: "_s));
    }

    // An empty list has two meanings. If items are merely hidden, the page tells how many and
    // leaves out the empty line; if there are none at all, it says the stock is empty.
    void hiddenAndEmpty() {
        Bal b(kCostRights);
        b.balances("A", {}, {row("h", "0")});
        b.open();
        QTRY_VERIFY(b.tab->rows().has_value());
        QTRY_VERIFY(b.visible("hiddenByCount"));
        QVERIFY(!b.find("balancesEmpty"));
        b.balances("A", {});
        b.tab->_reload();
        QTRY_VERIFY(b.tab->rows().has_value());
        QCOMPARE(b.find<QLabel>("balancesEmpty")->text(), Strings::of(b.tab).stock().emptyStock());
    }

    // A new theme colours the hidden items' block and the empty line in place: the same widgets.
    void aThemeSwitchKeepsTheHiddenBlockAndTheEmptyLine() {
        Bal b(kCostRights);
        b.balances("A", {}, {row("h", "0")});
        b.open();
        QTRY_VERIFY(b.visible("hiddenByCount"));
        // Switches the theme and checks that the label named by key is the same widget in its new
        // colour. The expected colour is a function of the theme, so it is read only after the
        // switch.
        const auto keeps = [&b](const QString& key, std::function<QColor(const TabroTheme&)> ink) {
            const QPointer<QLabel> shown = b.find<QLabel>(key);
            QVERIFY(shown);
            // Held in a variable to the end of the lambda, so the dark theme is in force for all
            // the checks that follow.
            const KitScope lightAgain({.theme = kitTheme(TabroBrightness::dark)});
            QVERIFY(queuedWorkDone());
            // A replaced label would be waiting for deletion here. Deleting it now makes the
            // pointer null and the next check fail.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY2(shown && shown == b.find<QLabel>(key), qPrintable(key));
            const TabroTheme& dark = TabroTheme::of();
            QCOMPARE(shown->palette().color(QPalette::WindowText), ink(dark));
        };
        keeps(u"hiddenByCount"_s, [](const TabroTheme& t) { return t.attention.foreground; });
        b.balances("A", {});
        b.tab->_reload();
        QTRY_VERIFY(b.find("balancesEmpty"));
        keeps(u"balancesEmpty"_s, [](const TabroTheme& t) { return t.neutrals.muted; });
    }

    // The page closed while the summary waits for its second warehouse.
    void closedDuringTheSummary() {
        Bal b(kCostRights);
        b.balances("A", {row("a", "1")});
        b.open({kA, kB});
        QTRY_VERIFY(b.tab->rows().has_value());
        FakeHold second;
        b.server().on("GET", kBase + "/stock/balances?warehouseId=B",
                      FakeResponse::json(answer({row("b", "1")})).held(second));
        b.tab->_setSummary(true);
        // Three requests: one for A when the page opened, then A and B for the summary. The page
        // is now waiting for B alone.
        QTRY_COMPARE(b.balanceGets().size(), 3);
        QVERIFY(second.waitForRequest());
        // Deletes the page while its load is waiting for an answer, so whatever continues the load
        // must not touch the page any more.
        delete b.tab.data();
        second.release(); // to a page that is gone
        // Makes sure the late answer has been dealt with before the test ends, so a use of the
        // deleted page would happen here.
        QVERIFY(b.answered());
        QVERIFY(!b.tab);
    }

    void unusedItems() {
        Bal b({"stock.view"});
        QJsonArray items;
        // 35 matching items, more than the search shows at once, so that the limit of 30 can be
        // seen.
        for (int i = 0; i < 35; ++i)
            items.append(QJsonObject{{"id", u"m%1"_s.arg(i)}, {"name", u"Молоко %1"_s.arg(i)}, {"type", "RAW"}});
        b.server().on("GET", kBase + "/inventory-items", FakeResponse::json(QJsonObject{{"items", items}}));
        b.server().on("GET", kBase + "/stock/unused-items",
                      FakeResponse::json(QJsonObject{
                          {"items", QJsonArray{QJsonObject{{"id", "u1"}, {"name", "=HYPERLINK(\"x\")"}, {"type", "RAW"},
                                                           {"baseUnit", "g"}}}}}));
        b.window->layout()->addWidget(new UsageReportPage(b.c()));
        b.window->show();
        auto* page = b.find<UsageReportPage>("usageReportPage");
        QTRY_VERIFY(page->activeItems().has_value());
        QVERIFY(!b.find("usageMatches"));
        auto* search = b.find<SearchField>("usageSearch");
        // Typed in capitals against "Молоко", so the match has to disregard case.
        search->field()->setText(u"МОЛОКО"_s);
        QTRY_COMPARE(page->matches().size(), 30);
        // The items count from m0, so m29 is the thirtieth and last one shown, and m30 must be
        // missing.
        QTRY_VERIFY(b.find("usagePick-m29"));
        QVERIFY(!b.find("usagePick-m30"));
        // Text cells, never formulas.
        b.dialogs.setNextFileName(b.path("unused.xlsx"));
        awaitTask(page->_excel());
        const Sheet sheet = readSheet(readAll(b.path("unused.xlsx")));
        // The name begins with "=", which a spreadsheet would run as a formula. It has to arrive
        // unchanged and in a cell typed as text.
        QCOMPARE(sheet.rows[1][0].text, u"=HYPERLINK(\"x\")"_s);
        QVERIFY(sheet.rows[1][0].type == u"inlineStr" || sheet.rows[1][0].type == u"str");
        // Cells are found by reference, not by position, because an empty cell may be left out of
        // the row and shift those after it.
        QHash<QString, QString> second;
        for (const Cell& cell : sheet.rows[1])
            second.insert(cell.ref, cell.text);
        // The item has no category or article in this column, and a missing cell and a blank one
        // both read as an empty text here.
        QCOMPARE(second.value(u"C2"_s), QString());
        QCOMPARE(second.value(u"D2"_s), u"г"_s);

        b.server().on("GET", kBase + "/stock/unused-items", FakeResponse::json(QJsonObject{{"items", QJsonArray{}}}));
        // Loads again on the same page, so the earlier unused item and the Excel button both have
        // to go.
        awaitTask(page->_load());
        QTRY_VERIFY(b.find("unusedNone"));
        QVERIFY(!b.find("unusedExcel"));
    }

    // A new language words the usage page where it stands: the search keeps what was typed and
    // its focus, the matches, the unused rows and the button stay and read in the new words.
    void aLanguageSwitchKeepsTheUsageSearch() {
        Bal b({"stock.view"});
        b.server().on("GET", kBase + "/inventory-items",
                      FakeResponse::json(QJsonObject{
                          {"items", QJsonArray{QJsonObject{{"id", "m1"}, {"name", "Milk 3.2"}, {"type", "RAW"}}}}}));
        b.server().on("GET", kBase + "/stock/unused-items",
                      FakeResponse::json(QJsonObject{{"items", QJsonArray{QJsonObject{
                                                                  {"id", "u1"}, {"name", "Соль"}, {"type", "RAW"}}}}}));
        b.window->layout()->addWidget(new UsageReportPage(b.c()));
        b.window->show();
        QVERIFY(QTest::qWaitForWindowActive(b.window.get()));
        auto* page = b.find<UsageReportPage>("usageReportPage");
        QTRY_VERIFY(page->activeItems().has_value());
        QTRY_VERIFY(b.find("unused-u1"));
        const QPointer<QLineEdit> field = b.find<SearchField>("usageSearch")->field();
        field->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(field, u"mil"_s);
        QTRY_VERIFY(b.find("usagePick-m1"));
        const QPointer<QWidget> pick = b.find("usagePick-m1");
        const QPointer<QWidget> unused = b.find("unused-u1");
        const QPointer<QWidget> excel = b.find("unusedExcel");
        // The number of requests so far. It must not grow with the switch of language, which only
        // rewords what has already been read.
        const qsizetype asked = b.server().requests().size();

        const auto russianAgain = switchAppLanguage(u"kk"_s);
        const StockTexts& kk = appStrings().stock();
        QVERIFY(field && field->hasFocus());
        QCOMPARE(field->text(), u"mil"_s);
        QVERIFY(pick && pick == b.find("usagePick-m1"));
        QVERIFY(unused && unused == b.find("unused-u1") && excel && excel == b.find("unusedExcel"));
        QStringList shown;
        // The type's place among the row's labels isn't fixed by the test; any label with the
        // Kazakh word will do, and a failure prints all the texts found.
        for (QLabel* label : unused->findChildren<QLabel*>())
            shown << label->text();
        QVERIFY2(shown.contains(kk.itemType(u"RAW"_s)), qPrintable(shown.join(u'|')));
        QCOMPARE(qobject_cast<TabroButton*>(excel.data())->params().label, appStrings().goods().excel());
        QCOMPARE(b.server().requests().size(), asked);
    }

    void gallery_data() { Gallery::rows(); }
    // Takes pictures of the page in each theme for people to look at. What it checks is that the
    // data loads and each picture is taken.
    void gallery() {
        QFETCH(bool, dark);
        const Gallery g(dark, QColor("#1f6feb"));
        // Three kinds of row at once: an ordinary one, a negative balance, and a zero written as
        // 0.000 with 20 reserved, which leaves -20 available.
        const QList<QJsonObject> rows{
            row("flour", "12500", {{"itemName", "Мука пшеничная"}, {"itemArticle", "M-01"}, {"value", "5250"},
                                   {"avgUnitCost", "0.42"}}),
            row("milk", "-500", {{"itemName", "Молоко 3,2 %"}, {"baseUnit", "ml"}, {"value", "-275"}}),
            row("box", "0.000", {{"itemName", "Коробка для пиццы"}, {"itemType", "PACKAGING"}, {"baseUnit", "pcs"},
                                 {"reserved", "20"}, {"available", "-20"}})};
        // The widths cover the three forms: 420 gives the narrow list, 800 the table and 1300 the
        // table with its side panel. The summary is taken at 800 too.
        const struct {
            const char* name;
            int width;
            bool summary;
        } shots[] = {{"balances_wide", 800, false},
                     {"balances_widest", 1300, false},
                     {"balances_narrow", 420, false},
                     {"balances_summary", 800, true}};
        for (const auto& shot : shots) {
            Bal b(kCostRights);
            b.balances("A", rows);
            // In the summary flour comes to 12500 + 2000 = 14500 g worth 5250 + 840 = 6090, so its
            // unit cost stays 0.42.
            b.balances("B", {row("flour", "2000", {{"itemName", "Мука пшеничная"}, {"value", "840"}})});
            b.server().on("GET", kBase + "/inventory-sessions",
                          FakeResponse::json(QJsonObject{{"items", QJsonArray{QJsonObject{
                                                                       {"id", "s1"},
                                                                       {"status", "COUNTING"},
                                                                       {"startedAt", "2025-03-10T04:00:00Z"}}}}}));
            // The actions do nothing, but they are set, so the page is pictured as it is with them
            // available.
            b.open({kA, kB}, {.openingBalances = [] {}, .newWriteOff = [] {}, .branchWarehouses = [] {}},
                   shot.width);
            QTRY_VERIFY(b.tab->rows().has_value());
            if (shot.summary) {
                b.tab->_setSummary(true);
                QTRY_VERIFY(b.tab->summaryRows().has_value());
            }
            QTest::qWait(100); // gallery: lets late layouts settle before the picture; nothing is asserted on it
            QVERIFY(g.shoot(b.window.get(), QString::fromLatin1(shot.name)));
        }
    }
};

// Registers the class with the test program. The moc file is included after it because a class
// with Q_OBJECT declared in a .cpp needs its generated code in the same file.
TABRO_TEST(BalancesTest)
#include "balances_test.moc"
