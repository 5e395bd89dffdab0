// The orders page holding 5,000 listed orders, read from the in-process fake server, against a
// plain QListView over a QStringListModel of the same rows' texts read from the same server: a
// quiet refresh (the page of 200 with 5 new orders merged over the list) to its repainted
// frame, a search keystroke to the painted answer, and scrolling the list end to end.
#include "bench_run.h"
#include "fake_server.h"
#include "orders_bench_rows.h"
#include "ui/orders/orders_screen.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QListView>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QScrollArea>
#include <QScrollBar>
#include <QStringListModel>
#include <QUrlQuery>

#include <chrono>

namespace {
constexpr int kListed = 5000;
constexpr int kFresh = 5;
const QString kBase = BenchSignedIn::base;
const QSize kSize(900, 800);

// Newest first: from order `newest` down, `count` of them.
QByteArray pageBody(int newest, int count, const QString& next) {
    QJsonArray items;
    for (int i = newest; i > newest - count; --i)
        items.append(benchOrder(i));
    return QJsonDocument(QJsonObject{{"items", items},
                                     {"nextCursor", next},
                                     {"statusCounts",
                                      QJsonArray{QJsonObject{{"status", "COMPLETED"}, {"count", count}}}}})
        .toJson(QJsonDocument::Compact);
}

const QByteArray& listedBody() {
    static const QByteArray body = pageBody(kListed, kListed, u"p1"_qs);
    return body;
}

// Five new orders came: the refresh's page of 200 starts with them.
const QByteArray& refreshBody() {
    static const QByteArray body = pageBody(kListed + kFresh, 200, u"p9"_qs);
    return body;
}

const QByteArray& searchBody() {
    static const QByteArray body = pageBody(kListed, 50, u"s1"_qs);
    return body;
}

BenchSignedIn& signedIn() {
    static auto* made = new BenchSignedIn({"refund.create"}, [](FakeServer& server) {
        server.on("GET", kBase + "/orders", [](const FakeRequest& request) {
            FakeResponse answer = FakeResponse::json(QJsonObject{});
            const QString limit = request.query.queryItemValue(u"limit"_qs);
            answer.body = request.query.hasQueryItem(u"q"_qs) ? searchBody()
                          : limit == u"200"                   ? refreshBody()
                                                              : listedBody();
            return answer;
        });
        server.on("GET", kBase + "/payment-types", FakeResponse::json(QJsonObject{{"items", QJsonArray{}}}));
    });
    return *made;
}

// Fires as soon as it is restarted: the keystroke's search is read at once.
class AtOnce : public OrdersSearchWait {
public:
    void restart() override { fire(); }
    void cancel() override {}
    bool pending() const override { return false; }
};

double msSince(std::chrono::steady_clock::time_point start) {
    return since(start) * 1000;
}

void spin() {
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

std::map<std::string, double> gRefresh;
std::map<std::string, double> gSearch;
std::map<std::string, double> gScroll;

// A side's passes: a refresh, a search and a scroll each.
struct Passes {
    std::vector<double> refresh;
    std::vector<double> search;
    std::vector<double> scroll;
};

void ordersPass(benchmark::State& state, Passes& f) {
    BusinessController& c = signedIn().controller();
    QWidget window;
    window.resize(kSize);
    window.show();
    auto* screen = new OrdersScreen(c, std::chrono::hours(1), &window);
    screen->setSearchWait(std::make_unique<AtOnce>());
    screen->resize(kSize);
    screen->show();
    while (screen->loading() || screen->items().isEmpty())
        spin();
    auto* area = screen->findChild<QScrollArea*>(QStringLiteral("ordersScroll"));
    while (area->verticalScrollBar()->maximum() == 0)
        spin();
    benchPaintFrame(&window);

    const auto refreshing = std::chrono::steady_clock::now();
    run(screen->_refresh());
    QCoreApplication::processEvents();
    benchPaintFrame(area->viewport());
    f.refresh.push_back(msSince(refreshing));
    if (screen->items().size() != kListed + kFresh)
        state.SkipWithError("the refresh lost or doubled orders");

    const auto scrolled = std::chrono::steady_clock::now();
    scrollEndToEnd(area->verticalScrollBar(), area->viewport());
    f.scroll.push_back(msSince(scrolled));

    // The scroll to the end asked for the next page: the keystroke is typed once it came,
    // on a screen that waits for nothing.
    while (screen->loadingMore())
        spin();
    QCoreApplication::processEvents();
    auto* field = screen->findChild<QLineEdit*>(QStringLiteral("ordersSearch"));
    const auto typed = std::chrono::steady_clock::now();
    field->insert(u"7"_qs);
    while (screen->loading() || screen->items().size() != 50)
        spin();
    // The frame the answer asked for, once (the loop may have painted it already).
    benchPaintPending(area->viewport());
    f.search.push_back(msSince(typed));
    delete screen;
}

// The plain list reads the same answers from the same server and merges the refresh the same
// way: the page, then the listed rows after the last one it holds again.
void plainPass(QNetworkAccessManager& net, Passes& f) {
    signedIn();
    const QString url = signedIn().server.url(kBase + u"/orders"_qs);
    const auto read = [&net](const QString& address) { return benchReadItems(net, address); };
    const QJsonArray all = read(url + u"?restaurantId=r1&limit=50&counts=true"_qs);
    QStringList ids;
    QStringList lines;
    for (const QJsonValue& item : all) {
        ids << item.toObject().value(u"id").toString();
        lines << benchPlainText(item);
    }
    QStringListModel model(lines);
    QListView list;
    list.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list.setModel(&model);
    list.resize(kSize);
    list.show();
    QCoreApplication::processEvents();
    benchPaintFrame(&list);

    const auto refreshing = std::chrono::steady_clock::now();
    const QJsonArray page = read(url + u"?restaurantId=r1&limit=200&counts=true"_qs);
    QStringList mergedIds;
    QStringList merged;
    QSet<QString> held;
    for (const QJsonValue& item : page) {
        mergedIds << item.toObject().value(u"id").toString();
        merged << benchPlainText(item);
        held.insert(mergedIds.last());
    }
    qsizetype last = -1;
    for (qsizetype i = ids.size() - 1; i >= 0 && last < 0; --i)
        if (held.contains(ids.at(i)))
            last = i;
    for (qsizetype i = last + 1; i < ids.size(); ++i) {
        mergedIds << ids.at(i);
        merged << lines.at(i);
    }
    model.setStringList(merged);
    QCoreApplication::processEvents();
    benchPaintFrame(list.viewport());
    f.refresh.push_back(msSince(refreshing));

    const auto scrolled = std::chrono::steady_clock::now();
    scrollEndToEnd(list.verticalScrollBar(), list.viewport());
    f.scroll.push_back(msSince(scrolled));

    const auto typed = std::chrono::steady_clock::now();
    const QJsonArray found = read(url + u"?restaurantId=r1&limit=50&counts=true&q=7"_qs);
    QStringList foundLines;
    for (const QJsonValue& item : found)
        foundLines << benchPlainText(item);
    model.setStringList(foundLines);
    QCoreApplication::processEvents();
    benchPaintPending(list.viewport());
    f.search.push_back(msSince(typed));
}

// The page and the plain list a pass each in turn.
void BM_InTurn(benchmark::State& state) {
    QNetworkAccessManager net;
    Passes ours, plain;
    benchInTurn(
        state, [&] { ordersPass(state, ours); }, [&] { plainPass(net, plain); });
    keepLeast(gRefresh, "orders", median(ours.refresh));
    keepLeast(gSearch, "orders", median(ours.search));
    keepLeast(gScroll, "orders", median(ours.scroll));
    keepLeast(gRefresh, "plain", median(plain.refresh));
    keepLeast(gSearch, "plain", median(plain.search));
    keepLeast(gScroll, "plain", median(plain.scroll));
    state.counters["refresh_ms"] = gRefresh["orders"];
    state.counters["search_ms"] = gSearch["orders"];
    state.counters["scroll_ms"] = gScroll["orders"];
}
} // namespace

BENCHMARK(BM_InTurn)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    return benchMain(argc, argv, [] {
        benchVerdict("5,000 orders, a quiet refresh merged and repainted", gRefresh["orders"],
                     gRefresh["plain"], kBenchLimit);
        benchVerdict("5,000 orders, a search keystroke", gSearch["orders"], gSearch["plain"], kBenchLimit);
        benchVerdict("5,000 orders, scrolling end to end", gScroll["orders"], gScroll["plain"],
                     kBenchScrollLimit);
    });
}
