// The orders list holding 20,000 orders of one branch, loaded from the in-process fake server,
// against a plain QListView over a QStringListModel of the same rows' texts loaded from the same
// server: opening to the first painted frame, appending a further page of 50 orders with its
// frame, and scrolling the list end to end one page per repainted frame. Prints the figures and
// their ratios.
#include "bench_run.h"
#include "fake_server.h"
#include "orders_bench_rows.h"
#include "ui/orders/orders_screen.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QListView>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QScrollArea>
#include <QScrollBar>
#include <QStringListModel>

#include <chrono>

namespace {
constexpr int kOrders = 20000;
constexpr int kPage = 50;
const QString kBase = BenchSignedIn::base;
const QSize kSize(900, 800);

// Holds all 20,000 orders in one answer, whatever limit the request names, so the list is full
// after a single read. The cursor "p1" leads on to furtherPage().
QJsonObject firstPage() {
    QJsonArray items;
    for (int i = 0; i < kOrders; ++i)
        items.append(benchOrder(i));
    return {{"items", items},
            {"nextCursor", "p1"},
            {"statusCounts", QJsonArray{QJsonObject{{"status", "COMPLETED"}, {"count", kOrders}}}}};
}

// A further page: 50 orders after those listed, and a cursor to the next.
FakeResponse furtherPage(const FakeRequest& request) {
    // The page number follows the "p" of the cursor. "p1" gives orders 20000 to 20049 and the
    // cursor "p2", which gives 20050 to 20099, so pages neither overlap nor leave a gap.
    const int page = request.query.queryItemValue(QStringLiteral("cursor")).mid(1).toInt();
    QJsonArray items;
    for (int i = 0; i < kPage; ++i)
        items.append(benchOrder(kOrders + (page - 1) * kPage + i));
    return FakeResponse::json(QJsonObject{{"items", items}, {"nextCursor", QStringLiteral("p%1").arg(page + 1)}});
}

// Kept as finished text, so later requests do not build and write out 20,000 orders again within a
// timed opening.
const QByteArray& firstPageBody() {
    static const QByteArray body = QJsonDocument(firstPage()).toJson(QJsonDocument::Compact);
    return body;
}

// Made on first use and never deleted, so the server and the controller last through all passes of
// both sides.
BenchSignedIn& signedIn() {
    static auto* made = new BenchSignedIn({"refund.create"}, [](FakeServer& server) {
        server.on("GET", kBase + "/orders", [](const FakeRequest& request) {
            // One address serves both reads; a cursor in the query tells a further page from the
            // first.
            if (request.query.hasQueryItem(QStringLiteral("cursor")))
                return furtherPage(request);
            // An empty answer supplies everything but the body, which is then replaced by the kept
            // text.
            FakeResponse answer = FakeResponse::json(QJsonObject{});
            answer.body = firstPageBody();
            return answer;
        });
        server.on("GET", kBase + "/payment-types", FakeResponse::json(QJsonObject{{"items", QJsonArray{}}}));
    });
    return *made;
}

double msSince(std::chrono::steady_clock::time_point start) {
    return since(start) * 1000;
}

// Medians in milliseconds under "orders" and "plain". BM_InTurn fills them and the closing
// verdicts in main() read them.
std::map<std::string, double> gOpen;
std::map<std::string, double> gAppend;
std::map<std::string, double> gScroll;

// A side's passes, each also timing a page appended.
struct Passes : BenchPasses {
    std::vector<double> append;
};

// Opens, appends and scrolls on one fresh screen, in that order: the append needs the first page
// loaded, and the scroll then covers 20,050 orders, as on the plain side. The controller is
// fetched before the clock starts, so setting up the server is not counted.
void ordersPass(benchmark::State& state, Passes& f) {
    BusinessController& c = signedIn().controller();
    QWidget window;
    window.resize(kSize);
    window.show();
    const auto start = std::chrono::steady_clock::now();
    auto* screen = new OrdersScreen(c, std::chrono::seconds(20), &window);
    screen->resize(kSize);
    screen->show();
    // Sleeps until an event comes instead of spinning. It ends once orders have arrived, so the
    // first answer must not be empty.
    while (screen->loading() || screen->items().isEmpty())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    auto* area = screen->findChild<QScrollArea*>(QStringLiteral("ordersScroll"));
    // The range stays 0 until the rows are laid out, and painting earlier would time an unfinished
    // list. The rows have to be taller than the view for this to end.
    while (area->verticalScrollBar()->maximum() == 0)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    benchPaintFrame(&window);
    f.open.push_back(msSince(start));

    const auto appending = std::chrono::steady_clock::now();
    // Asks for the page directly, so that no scrolling is mixed into the append's time.
    screen->_more();
    while (screen->loadingMore())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    QCoreApplication::processEvents();
    benchPaintFrame(area->viewport());
    f.append.push_back(msSince(appending));
    // Guards the figure above: had the wait ended before the page came in, the time would be
    // meaningless. SkipWithError() marks the run as failed but does not return, so the rest of the
    // pass still runs.
    if (screen->items().size() != kOrders + kPage)
        state.SkipWithError("the further page was not appended");

    const auto scrolled = std::chrono::steady_clock::now();
    scrollEndToEnd(area->verticalScrollBar(), area->viewport());
    f.scroll.push_back(msSince(scrolled));
    benchmark::DoNotOptimize(area->verticalScrollBar()->maximum());
    delete screen;
}

// The plain list reads the same answers from the same server, so both pay for the transfer.
void plainPass(QNetworkAccessManager& net, Passes& f) {
    // Makes sure the server exists before the clock starts, whichever side runs first.
    signedIn();
    const QString url = signedIn().server.url(kBase + u"/orders"_qs);
    const auto read = [&net](const QString& address) { return benchReadItems(net, address); };
    const auto start = std::chrono::steady_clock::now();
    const QJsonArray all = read(url + u"?restaurantId=r1&limit=50&counts=true"_qs);
    QStringList lines;
    lines.reserve(all.size());
    for (const QJsonValue& item : all)
        lines << benchPlainText(item);
    QStringListModel model(lines);
    QListView list;
    list.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list.setModel(&model);
    list.resize(kSize);
    list.show();
    QCoreApplication::processEvents();
    benchPaintFrame(&list);
    f.open.push_back(msSince(start));

    const auto appending = std::chrono::steady_clock::now();
    const QJsonArray more = read(url + u"?restaurantId=r1&cursor=p1&limit=50"_qs);
    const int at = model.rowCount();
    // Adds 50 empty rows at the end and then fills them, leaving the existing 20,000 alone.
    // Setting a whole new string list would reset the model and measure another opening.
    model.insertRows(at, int(more.size()));
    for (int i = 0; i < more.size(); ++i)
        model.setData(model.index(at + i), benchPlainText(more[i]));
    QCoreApplication::processEvents();
    benchPaintFrame(list.viewport());
    f.append.push_back(msSince(appending));

    const auto scrolled = std::chrono::steady_clock::now();
    scrollEndToEnd(list.verticalScrollBar(), list.viewport());
    f.scroll.push_back(msSince(scrolled));
}

// The list and the plain list a pass each in turn.
void BM_InTurn(benchmark::State& state) {
    QNetworkAccessManager net;
    Passes ours, plain;
    benchInTurn(
        state, [&] { ordersPass(state, ours); }, [&] { plainPass(net, plain); });
    // The counters below are read from the maps and not from these medians, so the benchmark's
    // report and the verdicts show the same figures. The names must match those used in main().
    keepLeast(gOpen, "orders", median(ours.open));
    keepLeast(gAppend, "orders", median(ours.append));
    keepLeast(gScroll, "orders", median(ours.scroll));
    keepLeast(gOpen, "plain", median(plain.open));
    keepLeast(gAppend, "plain", median(plain.append));
    keepLeast(gScroll, "plain", median(plain.scroll));
    state.counters["open_ms"] = gOpen["orders"];
    state.counters["append_ms"] = gAppend["orders"];
    state.counters["scroll_ms"] = gScroll["orders"];
}
} // namespace

BENCHMARK(BM_InTurn)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    return benchMain(argc, argv, [] {
        // Opening and appending share one limit; scrolling is judged by its own.
        benchVerdict("20,000 orders, opening to the first frame", gOpen["orders"], gOpen["plain"], kBenchLimit);
        benchVerdict("20,000 orders, appending a page of 50", gAppend["orders"], gAppend["plain"], kBenchLimit);
        benchVerdict("20,000 orders, scrolling end to end", gScroll["orders"], gScroll["plain"], kBenchScrollLimit);
    });
}
