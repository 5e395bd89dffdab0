// The balances page with 20,000 rows against a plain QTableView over a QSortFilterProxyModel of
// the same rows, both loaded from the same fake server: from the request to the first painted
// frame, one typed search text and one sort change, each until painted; and the summary merge of
// 5 warehouses of 20,000 rows against a plain QHash sum of doubles. Prints the ratios.
#include "bench_run.h"
#include "fake_server.h"
#include "ui/stock/balances_tab.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QScrollArea>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

namespace {
// The verdict texts in main name this count in words of their own.
constexpr int kRows = 20000;
const QString kBase = BenchSignedIn::base;
const char* const kTypes[] = {"RAW", "SEMI_FINISHED", "PACKAGING", "CONSUMABLE"};

// Amounts are strings, as both sides expect to parse them. Row 5 of warehouse 2 has onHand 1000 +
// 35 + 2 with the fraction padded to three digits, "1037.005", and value "515.50". Only onHand
// depends on the warehouse; the ids are the same in all of them, so a merge meets each item once
// per warehouse.
QJsonObject balanceRow(int i, int warehouse) {
    return {{"itemId", QStringLiteral("i%1").arg(i)},
            {"itemName", QStringLiteral("Позиция склада %1").arg(i)},
            {"itemType", kTypes[i % 4]},
            {"itemArticle", QStringLiteral("A-%1").arg(i)},
            {"baseUnit", i % 3 ? "g" : "pcs"},
            {"onHand", QStringLiteral("%1.%2").arg(1000 + i * 7 + warehouse).arg(i % 1000, 3, 10, QChar(u'0'))},
            {"reserved", QStringLiteral("%1").arg(i % 17)},
            {"available", QStringLiteral("%1").arg(900 + i)},
            {"avgUnitCost", QStringLiteral("0.%1").arg(i % 97 + 1)},
            {"value", QStringLiteral("%1.50").arg(500 + i * 3)}};
}

QList<QJsonObject> rowsOf(int warehouse) {
    QList<QJsonObject> out;
    out.reserve(kRows);
    for (int i = 0; i < kRows; ++i)
        out.append(balanceRow(i, warehouse));
    return out;
}

// The rows sit under "items", the key plainPass reads them from.
QJsonObject answerOf(int warehouse) {
    QJsonArray items;
    for (const QJsonObject& r : rowsOf(warehouse))
        items.append(r);
    return {{"items", items}};
}

// The first call starts the server and signs in; later calls return the same object, so all passes
// share one server and one controller.
BenchSignedIn& signedIn() {
    static auto* made = new BenchSignedIn({"stock.view", "inventory.post", "stock.cost.view"}, [](FakeServer& server) {
        // The answer is built once, when the route is set, so making 20,000 rows of JSON is not
        // repeated for each request.
        server.on("GET", kBase + "/stock/balances", FakeResponse::json(answerOf(0)));
        // Whatever else is asked for without a route of its own gets an empty list.
        server.setFallback([](const FakeRequest&) { return FakeResponse::json(QJsonObject{{"items", QJsonArray{}}}); });
    });
    return *made;
}

// One size for both sides, so that they paint the same area.
const QSize kSize(1100, 800);

void paint(QWidget* w) {
    benchPaintFrame(w);
}

// The page is made, asks the server and paints its first frame of rows.
// A side's passes: its first frame, a search and a sort each.
struct Passes {
    // Seconds, one entry a pass; BM_Open takes the medians.
    std::vector<double> open;
    std::vector<double> search;
    std::vector<double> sort;
};

// Three clocks on one tab: from its construction to the painted rows, then a search, then a sort.
// The steps build on each other, since the later two change the view the earlier ones left.
void tabPass(Passes& f) {
    const Warehouse warehouse = Warehouse::fromJson({{"id", "w1"}, {"name", "Склад"}});
    QWidget window;
    window.resize(kSize);
    const auto start = std::chrono::steady_clock::now();
    auto* tab = new BalancesTab(signedIn().controller(), warehouse, {warehouse}, {}, &window);
    tab->resize(kSize);
    window.show();
    // Sleeps between events until the answer has been taken in. There is no time limit, so the
    // balances route must answer with rows.
    while (!tab->rows())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    // One more pass lets what the arriving rows posted, such as layouts, run before the frame is
    // painted.
    QCoreApplication::processEvents();
    paint(&window);
    f.open.push_back(since(start));

    auto t = std::chrono::steady_clock::now();
    // Works on a copy of the current view and hands it back whole, so the settings not touched
    // here stay as they were.
    BalancesView view = tab->view();
    view.query = QStringLiteral("позиция склада 19");
    tab->_setView(view);
    QCoreApplication::processEvents();
    paint(&window);
    f.search.push_back(since(t));

    t = std::chrono::steady_clock::now();
    // Clearing the search in the same change makes the sort run over all 20,000 rows again;
    // plainPass clears its filter inside the sort's clock too.
    view.query.clear();
    view.sort = QStringLiteral("qty");
    tab->_setView(view);
    QCoreApplication::processEvents();
    paint(&window);
    f.sort.push_back(since(t));
}

void plainPass(QNetworkAccessManager& net, Passes& f) {
    const QUrl url(signedIn().server.url(kBase + "/stock/balances"));
    // The clock takes in the request, the parsing, the filling of the model and the first frame,
    // the same span as the tab's.
    const auto start = std::chrono::steady_clock::now();
    QNetworkReply* reply = net.get(QNetworkRequest(url));
    while (!reply->isFinished())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    const QJsonArray items = QJsonDocument::fromJson(reply->readAll()).object().value("items").toArray();
    reply->deleteLater();
    QStandardItemModel model(0, 6);
    for (const QJsonValue& v : items) {
        const QJsonObject r = v.toObject();
        QList<QStandardItem*> cells;
        // The order of the keys fixes the columns: the name is 0, which the filter searches, and
        // onHand is 1, which the sort uses.
        for (const char* key : {"itemName", "onHand", "reserved", "available", "avgUnitCost", "value"}) {
            auto* cell = new QStandardItem(r.value(QLatin1String(key)).toString());
            // Compared as std::string, by content; two char pointers would be compared by address.
            // The name has no number to keep.
            if (key != std::string("itemName"))
                cell->setData(r.value(QLatin1String(key)).toString().toDouble(), Qt::UserRole);
            cells.append(cell);
        }
        // The model takes ownership of the cells, so nothing here deletes them.
        model.appendRow(cells);
    }
    // Model, proxy and view are declared in this order so that they are destroyed in reverse, each
    // before the one it reads from.
    QSortFilterProxyModel proxy;
    proxy.setSourceModel(&model);
    // Needed because the search text is in lower case while the names begin with a capital;
    // otherwise no row would match.
    proxy.setFilterCaseSensitivity(Qt::CaseInsensitive);
    QTableView view;
    view.setModel(&proxy);
    view.resize(kSize);
    view.show();
    benchPaintFrame(&view);
    f.open.push_back(since(start));

    auto t = std::chrono::steady_clock::now();
    proxy.setFilterKeyColumn(0);
    // Leaves the names whose number starts with 19: 19, 190 to 199, 1900 to 1999 and 19000 to
    // 19999, which is 1 + 10 + 100 + 1,000 = 1,111 rows.
    proxy.setFilterFixedString(QStringLiteral("позиция склада 19"));
    benchPaintFrame(&view);
    f.search.push_back(since(t));

    t = std::chrono::steady_clock::now();
    proxy.setFilterFixedString(QString());
    // Sorts by the doubles stored beside the text. As text, "1007.001" would stand above
    // "10002.286" in descending order.
    proxy.setSortRole(Qt::UserRole);
    proxy.sort(1, Qt::DescendingOrder);
    benchPaintFrame(&view);
    f.sort.push_back(since(t));
}

void mergePass(std::vector<double>& f) {
    QList<QPair<QString, QList<QJsonObject>>> answers;
    for (int w = 0; w < 5; ++w)
        answers.append({QStringLiteral("w%1").arg(w), rowsOf(w)});
    // The five answers, 100,000 rows in all, are made before the clock starts.
    const auto start = std::chrono::steady_clock::now();
    // The page reads each answer into records before it merges them; the plain side reads
    // the same rows, so the reading is timed on both.
    QList<QPair<QString, QList<StockBalance>>> records;
    for (const auto& [id, rows] : answers) {
        QList<StockBalance> read;
        read.reserve(rows.size());
        for (const QJsonObject& r : rows)
            read.append(StockBalance::fromJson(r));
        records.append({id, std::move(read)});
    }
    const QList<StockBalance> merged = mergeBalances(records);
    // Taken before the records and the merged list are freed, so their destruction is not timed.
    f.push_back(since(start));
    // Uses the result, so that the optimiser cannot drop the merge as unneeded.
    benchmark::DoNotOptimize(merged.size());
}

void plainMergePass(std::vector<double>& f) {
    QList<QPair<QString, QList<QJsonObject>>> answers;
    for (int w = 0; w < 5; ++w)
        answers.append({QStringLiteral("w%1").arg(w), rowsOf(w)});
    const auto start = std::chrono::steady_clock::now();
    // Keeps the items in the order first met, which a QHash does not.
    QList<QString> order;
    QHash<QString, std::pair<double, double>> sums;
    for (const auto& [id, rows] : answers)
        for (const QJsonObject& r : rows) {
            const QString item = r.value("itemId").toString();
            // One lookup per row: the first warehouse inserts the 20,000 items and the other four
            // find them.
            auto it = sums.find(item);
            if (it == sums.end()) {
                it = sums.insert(item, {0, 0});
                order.append(item);
            }
            // For item i5 the five warehouses add 1035.005 to 1039.005, giving 5185.025 on hand,
            // and five times 515.50, giving 2577.50 in value.
            it->first += r.value("onHand").toString().toDouble();
            it->second += r.value("value").toString().toDouble();
        }
    f.push_back(since(start));
    benchmark::DoNotOptimize(order.size());
}

// The same answer from the same server as the page's, for the plain view: the tab and the plain
// table a pass each in turn.
void BM_Open(benchmark::State& state) {
    // One manager for all the plain passes, so later ones can reuse its open connection.
    QNetworkAccessManager net;
    Passes ours, plain;
    benchInTurn(
        state, [&] { tabPass(ours); }, [&] { plainPass(net, plain); });
    // The names are the keys main looks up, the plain side's being the same word after "plain ".
    // The count of 1 makes record store the median itself, in milliseconds.
    record(state, "open", median(ours.open), 1);
    record(state, "search", median(ours.search), 1);
    record(state, "sort", median(ours.sort), 1);
    record(state, "plain open", median(plain.open), 1);
    record(state, "plain search", median(plain.search), 1);
    record(state, "plain sort", median(plain.sort), 1);
}

void BM_Merges(benchmark::State& state) {
    std::vector<double> ours, plain;
    benchInTurn(
        state, [&] { mergePass(ours); }, [&] { plainMergePass(plain); });
    record(state, "merge", median(ours), 1);
    record(state, "plain merge", median(plain), 1);
}
} // namespace

// The time the library reports covers both sides together; the compared figures are those passed
// to record.
BENCHMARK(BM_Open)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Merges)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    return benchMain(argc, argv, [] {
        // Runs after the benchmarks have filled the table of times. A name that was not recorded
        // reads as 0 there.
        for (const char* what : {"open", "search", "sort", "merge"})
            benchVerdict(std::string("balances of 20,000, ") + what, what, std::string("plain ") + what, kBenchLimit);
    });
}
