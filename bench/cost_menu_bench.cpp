// The menu analysis over 20,000 dishes and the cost report over 20,000 items, against a plain
// QTableView over a QSortFilterProxyModel of the same decimal texts, both read from the
// in-process fake server: from the request to the first painted frame, a change of the ABC basis
// (a sort of all rows) and scrolling end to end one page per repainted frame.
#include "bench_run.h"
#include "fake_server.h"
#include "state/common/money.h"
#include "ui/reports/cost_report.h"
#include "ui/reports/menu_report.h"
#include "ui/reports/report_loader.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QScrollArea>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QHeaderView>
#include <QTableView>

#include <functional>

namespace {
// Sizes both answers, the dishes and the cost items alike. The titles printed by main spell out
// 20,000 by hand, so a change here needs those texts changed too.
constexpr int kRows = 20000;
const QString kApi = QStringLiteral("/api/v1");
const QSize kSize(1280, 800);

// Makes a decimal text that the same i and salt always reproduce; a different salt per field keeps
// a row's amounts apart. For i = 1, salt = 1: 7919 + 104729 = 112648, plus 1000 gives "113648.01",
// the cents being i % 100 padded to two digits. 7919 shares no factor with 9000000, so a column
// has no two equal amounts over kRows and a sort meets no ties. The largest product, about 158
// million, fits an int.
QString amount(int i, int salt) {
    return QString::number((i * 7919 + salt * 104729) % 9000000 + 1000) + QStringLiteral(".") +
           QString::number(i % 100).rightJustified(2, u'0');
}

// The rows are deliberately uneven in what a sort looks at (quantity and the amounts), while
// shares such as marginPct are one constant text. The totals are placeholders of "1" and do not
// add up from the rows.
QJsonObject menuAnswer() {
    QJsonArray rows;
    // The three groups read i as base-3 digits, so every 27 consecutive rows hold each combination
    // of letters once. For i = 14: 14 % 3 = 2 gives C for revenue, 4 % 3 = 1 gives B for quantity,
    // 1 % 3 = 1 gives B for margin.
    const QStringList letters{"A", "B", "C"};
    for (int i = 0; i < kRows; ++i)
        rows.append(
            QJsonObject{{"variantId", QStringLiteral("v%1").arg(i)},
                        {"name", QStringLiteral("Блюдо %1").arg(i)},
                        {"size", QJsonValue()},
                        {"category", QStringLiteral("Категория %1").arg(i % 40)},
                        {"quantity", QString::number((i * 31) % 5000 + 1)},
                        {"revenue", amount(i, 1)},
                        {"cost", amount(i, 2)},
                        {"margin", amount(i, 3)},
                        {"marginPct", "42.5"},
                        {"marginPerSale", "640.00"},
                        {"noRecipe", false},
                        {"groups", QJsonObject{{"revenue", letters[i % 3]},
                                               {"quantity", letters[(i / 3) % 3]},
                                               {"margin", letters[(i / 9) % 3]}}},
                        {"previous", QJsonObject{{"quantity", "120"}, {"revenue", amount(i, 4)}}},
                        {"recommendation", QJsonObject{{"code", "KEEP"}, {"text", "Оставить как есть"}}},
                        {"repeat", QJsonObject{{"guests", i % 50},
                                               {"repeated", i % 7},
                                               {"sharePct", "21.4"},
                                               {"categorySharePct", QJsonValue()}}},
                        {"xyz", QJsonObject{{"group", "X"}, {"variation", "8.4"}}},
                        {"inCategory", QJsonObject{{"averageMarginPerSale", "600.00"}}}});
    return QJsonObject{
        {"totals", QJsonObject{{"revenue", "1"}, {"quantity", "1"}, {"margin", "1"}, {"marginPct", "1"}}},
        {"previousTotals", QJsonObject{{"revenue", "1"}, {"quantity", "1"}}},
        {"abcAPct", "80"},
        {"abcBPct", "15"},
        {"xyzWeeks", 8},
        {"xyzXPct", "10"},
        {"xyzYPct", "25"},
        {"repeatDays", 30},
        {"repeatMinGuests", 20},
        {"repeatLastFirstDay", "2025-02-01"},
        {"rows", rows}};
}

// Only the items are large here: causes, days and categories stay empty, so the figures measure
// the item rows and not the report's other parts.
QJsonObject costAnswer() {
    QJsonArray items;
    for (int i = 0; i < kRows; ++i)
        items.append(QJsonObject{{"variantId", QStringLiteral("v%1").arg(i)},
                                 {"name", QStringLiteral("Блюдо %1").arg(i)},
                                 {"size", QJsonValue()},
                                 {"quantity", QString::number(i % 900 + 1)},
                                 {"unitCost", amount(i, 5)},
                                 {"previousUnitCost", amount(i, 6)},
                                 {"cost", amount(i, 7)},
                                 {"foodCostPct", "31.4"}});
    return QJsonObject{
        {"total", QJsonObject{{"foodCostPct", "31.4"}, {"cost", "1"}, {"revenue", "1"}}},
        {"previous", QJsonObject{{"foodCostPct", "30"}, {"cost", "1"}, {"revenue", "1"}}},
        {"targetMinPct", "28"},
        {"targetMaxPct", "32"},
        {"causes", QJsonObject{{"change", "0"}, {"products", QJsonArray()}, {"recipes", QJsonArray()}}},
        {"days", QJsonArray()},
        {"categories", QJsonArray()},
        {"items", items}};
}

BenchSignedIn& signedIn() {
    // Made on the first call and shared by the passes of both sides, which therefore read the same
    // answer. It is never deleted, so no destructor runs for it among the other statics at exit.
    // The answers are built when the routes are set, not anew for each request.
    static auto* made = new BenchSignedIn({"analytics.view"}, [](FakeServer& server) {
        server.on("GET", kApi + "/analytics/menu-abc", FakeResponse::json(menuAnswer()));
        server.on("GET", kApi + "/analytics/unsold",
                  FakeResponse::json(QJsonObject{{"days", 14},
                                                 {"unsold", QJsonArray()},
                                                 {"stopListMaxHours", 24},
                                                 {"stopList", QJsonArray()}}));
        server.on("GET", kApi + "/analytics/cost", FakeResponse::json(costAnswer()));
    });
    return *made;
}

double msSince(std::chrono::steady_clock::time_point start) {
    return since(start) * 1000;
}

// Medians in milliseconds under keys of the form "menu ours open": the benchmark's name, the side,
// the step. inTurn writes them and main reads them, so a key must be spelled alike in both places;
// a key that was never written reads as 0.
std::map<std::string, double> gMs;

// A side's passes, each also timing a sort where it makes one.
struct Passes : BenchPasses {
    // Filled by plainPass in each pass, but by oursPass only for a menu report with a basis
    // switch, so it can be shorter than open and scroll.
    std::vector<double> sort;
};

// One pass of the real report, built from nothing each time: the clock for opening covers the
// widget's construction, its request, reading the answer and the first paint. The basis switch
// comes before the scroll, so a menu pass scrolls the table that the switch left, just as
// plainPass scrolls its sorted one.
template <typename Report> void oursPass(bool basis, Passes& f) {
    // Taken before the clock starts, since the first call also makes the server and its large
    // answers.
    BenchSignedIn& bench = signedIn();
    const auto start = std::chrono::steady_clock::now();
    Report report(bench.controller());
    report.resize(kSize);
    report.show();
    // The loader's data is null until the answer is in. WaitForMoreEvents sleeps between events
    // instead of spinning, so the waiting does not compete with the in-process server for the
    // processor.
    while (!report.loader()->data())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    // Lets the events that the new data posted, such as layout requests, run before the frame is
    // painted, so that the frame shows the rows.
    QCoreApplication::processEvents();
    benchPaintFrame(&report);
    f.open.push_back(msSince(start));
    // A compile-time test, because setBasis is called on a dependent type: for CostReport the
    // branch is dropped and the class needs no such method.
    if constexpr (std::is_same_v<Report, MenuReport>) {
        if (basis) {
            const auto sorted = std::chrono::steady_clock::now();
            // The plain table's counterpart is a sort by column 3, which menuCells fills with the
            // margin.
            report.setBasis(QStringLiteral("margin"));
            // The switch's cost includes dropping the table it replaced.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
            benchPaintFrame(&report);
            f.sort.push_back(msSince(sorted));
        }
    }
    auto* area = report.template findChild<QScrollArea*>();
    // Stands between the clocks, so work left over from opening or sorting counts in neither
    // figure.
    benchSettle();
    const auto scrolled = std::chrono::steady_clock::now();
    f.frames += scrollEndToEnd(area->verticalScrollBar(), area->viewport());
    f.scroll.push_back(msSince(scrolled));
}

// Sorts its decimal texts as exact amounts, as the report does.
class DecimalProxy : public QSortFilterProxyModel {
protected:
    // Compared as plain strings, "9000.10" would come after "113648.01", as 9 follows 1;
    // compareDecimal orders them by value. Cells of one line, as in the cost table, pass through
    // section() whole.
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override {
        // A cell's value is its first line; a detail may follow it.
        return compareDecimal(left.data().toString().section(u'\n', 0, 0),
                              right.data().toString().section(u'\n', 0, 0)) < 0;
    }
};

// The texts of a row's cells, and the rows' height.
struct PlainCells {
    // Called once per row, inside the opening clock. It should give the same number of texts for
    // each row, as the first row sets the table's columns.
    std::function<QStringList(const QJsonObject&)> of;
    // Zero leaves the table its default row height.
    int rowHeight = 0;
};

// The counterpart of oursPass with the same steps in the same order: fetch, first frame, sort,
// scroll. path is the route under kApi, list the name of the array in its answer, and sortColumn
// an index into the texts that cells.of returns.
void plainPass(const QString& path, const QString& list, const PlainCells& cells, int sortColumn,
               QNetworkAccessManager& net, Passes& f) {
    BenchSignedIn& bench = signedIn();
    const QString url = bench.server.url(kApi + path);
    const auto start = std::chrono::steady_clock::now();
    QNetworkReply* reply = net.get(QNetworkRequest(QUrl(url)));
    while (!reply->isFinished())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    // Parsing counts towards opening, as the report's own reading does. QJson gives empty values
    // for whatever is absent, so an answer without this list would make a table of no rows.
    const QJsonArray rows = QJsonDocument::fromJson(reply->readAll()).object().value(list).toArray();
    reply->deleteLater();
    QStandardItemModel model;
    for (int r = 0; r < rows.size(); ++r) {
        const QStringList texts = cells.of(rows[r].toObject());
        if (r == 0)
            model.setColumnCount(int(texts.size()));
        QList<QStandardItem*> items;
        for (const QString& text : texts)
            items << new QStandardItem(text);
        // The model takes ownership of the items, so nothing here deletes them.
        model.appendRow(items);
    }
    // Until sort() is called the proxy keeps the source's order, so the first frame is timed
    // unsorted. Declared after the model and before the table, it is destroyed between them, and
    // neither view nor proxy outlives what it reads.
    DecimalProxy proxy;
    proxy.setSourceModel(&model);
    QTableView table;
    table.setModel(&proxy);
    // Makes the scroll bar count pixels, as the report's scroll area does; counted in rows, a step
    // would cover a different distance.
    table.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    if (cells.rowHeight)
        table.verticalHeader()->setDefaultSectionSize(cells.rowHeight);
    table.resize(kSize);
    table.show();
    QCoreApplication::processEvents();
    benchPaintFrame(&table);
    f.open.push_back(msSince(start));
    const auto sorted = std::chrono::steady_clock::now();
    // Sorts through DecimalProxy::lessThan, which splits two cell texts per comparison: for 20,000
    // rows in the order of 20,000 × 14, or 280,000 comparisons.
    proxy.sort(sortColumn, Qt::DescendingOrder);
    QCoreApplication::processEvents();
    benchPaintFrame(&table);
    f.sort.push_back(msSince(sorted));
    benchSettle();
    const auto scrolled = std::chrono::steady_clock::now();
    f.frames += scrollEndToEnd(table.verticalScrollBar(), table.viewport());
    f.scroll.push_back(msSince(scrolled));
}

// The menu report shows each cell as a value over its detail (the category, the figure before, the
// margin's share, the advice's reason …), in eight columns: the plain table shows as many texts.
PlainCells menuCells() {
    // The order of the texts is the order of the columns, and BM_Menu sorts by index 3, so the
    // margin must stay fourth. Row 14 has "435" over "120" in the quantity column, "426053.14"
    // over "42.5" in the margin's, and "C · B · B" for its groups.
    return {.of =
                [](const QJsonObject& row) {
                    // Reads row[key], or row[key][inner] when inner is given. Going through
                    // QVariant turns numbers into text as well, such as the repeat guests, and
                    // makes a null or absent value an empty string.
                    const auto text = [&row](const char* key, const char* inner = nullptr) {
                        const QJsonValue v = inner ? row.value(key).toObject().value(inner) : row.value(key);
                        return v.toVariant().toString();
                    };
                    // The return type is spelled out because with Qt's string builder in use, +
                    // gives an expression that refers to its operands, not a QString.
                    const auto cell = [](const QString& top, const QString& bottom) -> QString {
                        return top + u'\n' + bottom;
                    };
                    return QStringList{
                        cell(text("name"), text("category")),
                        cell(text("quantity"), text("previous", "quantity")),
                        cell(text("revenue"), text("previous", "revenue")),
                        cell(text("margin"), text("marginPct")),
                        text("groups", "revenue") + u" · " + text("groups", "quantity") + u" · " +
                            text("groups", "margin"),
                        cell(text("recommendation", "text"), text("marginPerSale")),
                        cell(text("repeat", "guests"), text("repeat", "sharePct")),
                        cell(text("xyz", "group"), text("xyz", "variation"))};
                },
            .rowHeight = 46};
}

// The lambda keeps its own copy of the keys, as it outlives this call inside the returned
// PlainCells. The row height stays 0, the table's default.
PlainCells keyCells(QStringList keys) {
    return {.of = [keys](const QJsonObject& row) {
        QStringList out;
        for (const QString& key : keys)
            out << row.value(key).toVariant().toString();
        return out;
    }};
}
// Index 3, "cost", is the column BM_Cost sorts by, so a key inserted before it shifts the sort.
const QStringList kCostKeys{"name", "quantity", "unitCost", "cost", "foodCostPct"};

// The report and the plain table a pass each in turn.
template <typename Report>
void inTurn(benchmark::State& state, const std::string& name, bool basis, const QString& path,
            const QString& list, const PlainCells& cells, int sortColumn) {
    QNetworkAccessManager net;
    Passes ours, plain;
    benchInTurn(
        state, [&] { oursPass<Report>(basis, ours); },
        [&] { plainPass(path, list, cells, sortColumn, net, plain); });
    // The medians go through a global map because the benchmark function starts afresh with every
    // repetition, while main needs one figure for all of them.
    keepLeast(gMs, name + " ours open", median(ours.open));
    keepLeast(gMs, name + " ours sort", median(ours.sort));
    keepLeast(gMs, name + " ours scroll", median(ours.scroll));
    keepLeast(gMs, name + " plain open", median(plain.open));
    keepLeast(gMs, name + " plain sort", median(plain.sort));
    keepLeast(gMs, name + " plain scroll", median(plain.scroll));
    // Reports the kept figure from gMs, which need not be this call's own median.
    state.counters["open_ms"] = gMs[name + " ours open"];
    state.counters["scroll_ms"] = gMs[name + " ours scroll"];
}

void BM_Menu(benchmark::State& state) {
    inTurn<MenuReport>(state, "menu", true, QStringLiteral("/analytics/menu-abc"), QStringLiteral("rows"),
                       menuCells(), 3);
}
// With basis false the report side makes no sort; the plain table still sorts by cost, and main
// gives no verdict on it.
void BM_Cost(benchmark::State& state) {
    inTurn<CostReport>(state, "cost", false, QStringLiteral("/analytics/cost"), QStringLiteral("items"),
                       keyCells(kCostKeys), 3);
}
} // namespace

BENCHMARK(BM_Menu)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Cost)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    // The lambda reads gMs, so it has to run after the benchmarks have filled it; benchMain is
    // handed it for that reason instead of the verdicts being called here directly.
    return benchMain(argc, argv, [] {
        benchVerdict("menu of 20,000 dishes, the answer to the first painted frame", gMs["menu ours open"],
                     gMs["menu plain open"], kBenchLimit);
        benchVerdict("menu of 20,000 dishes, a basis switch (a sort)", gMs["menu ours sort"],
                     gMs["menu plain sort"], kBenchLimit);
        benchVerdict("menu of 20,000 dishes, scrolling end to end", gMs["menu ours scroll"],
                     gMs["menu plain scroll"], kBenchScrollLimit);
        benchVerdict("cost of 20,000 items, the answer to the first painted frame", gMs["cost ours open"],
                     gMs["cost plain open"], kBenchLimit);
        benchVerdict("cost of 20,000 items, scrolling end to end", gMs["cost ours scroll"],
                     gMs["cost plain scroll"], kBenchScrollLimit);
    });
}
