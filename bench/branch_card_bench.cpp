// The branch card of a branch with 2,000 cooking norms, loaded from the in-process fake server:
// from the requests to the first painted frame and scrolling the card end to end (the norms a
// painted list), against a plain QListView of the same norm texts read from the same answer.
#include "bench_run.h"
#include "fake_server.h"
#include "ui/branch/branch_screen.h"
#include "widgets/painted_list.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QListView>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QScrollArea>
#include <QScrollBar>
#include <QStringListModel>

namespace {
constexpr int kNorms = 2000;
const QString kApi = QStringLiteral("/api/v1");
// Shared by the card's window and the plain list, so that neither opens or scrolls at a size of
// its own.
const QSize kSize(1280, 900);

// Built on the first call and kept, so that building 2,000 objects isn't repeated for each use.
// The card and the plain list both read this one answer.
QJsonObject norms() {
    static const QJsonObject all = [] {
        const QStringList sources{"BRANCH_NORM", "NETWORK_NORM", "HISTORY", "STATION_HISTORY",
                                  "STATION_DEFAULT"};
        QJsonArray items;
        // Remainders of the index vary the rows the same way on every run: norm 7 gets station
        // st1, source HISTORY (7 % 5 = 2) and 2 + 7 / 4.0 = 3.75 minutes. The minutes stay between
        // 2 and 11.75.
        for (int i = 0; i < kNorms; ++i)
            items.append(QJsonObject{{"productVariantId", QStringLiteral("v%1").arg(i)},
                                     {"variantName", QStringLiteral("Блюдо номер %1, большая порция").arg(i)},
                                     {"stationId", QStringLiteral("st%1").arg(i % 6)},
                                     {"stationName", QStringLiteral("Цех %1").arg(i % 6)},
                                     {"source", sources[i % sources.size()]},
                                     {"effectiveMinutes", 2 + (i % 40) / 4.0}});
        return QJsonObject{{"items", items}};
    }();
    return all;
}

// The first call starts the server and later calls reuse it. cardPass makes that call before its
// clock starts, and benchInTurn begins with the card, so the plain list's timed request finds it
// running.
BenchSignedIn& signedIn() {
    static auto* made = new BenchSignedIn({"device.manage", "ert.manage"}, [](FakeServer& server) {
        // The place names restaurant r1 and the two settings routes below carry the same id; a
        // change to one has to reach all three.
        server.on("GET", kApi + "/me/view-settings",
                  FakeResponse::json(
                      QJsonObject{{"place", QJsonObject{{"scope", "RESTAURANT"}, {"restaurantId", "r1"}}}}));
        server.on("GET", kApi + "/restaurants/r1/settings",
                  FakeResponse::json(QJsonObject{{"kitchenMode", "KDS"}, {"dayCloseTime", "04:00"}}));
        server.on("GET", kApi + "/restaurants/r1/ert-settings",
                  FakeResponse::json(QJsonObject{{"deliveryMinutes", 30}}));
        server.on("GET", kApi + "/ert/norms", FakeResponse::json(norms()));
    });
    return *made;
}

double msSince(std::chrono::steady_clock::time_point start) {
    return since(start) * 1000;
}

// The passes leave their figures here for the report in main. gFrames is overwritten by each pass,
// so it holds the last one's count.
std::map<std::string, double> gOpen;
std::map<std::string, double> gScroll;
std::map<std::string, int> gFrames;

void cardPass(BenchPasses& f) {
    BenchSignedIn& bench = signedIn();
    QWidget window;
    window.resize(kSize);
    window.show();
    // The signed-in fixture and the shown window are ready by now, so the time covers the card
    // alone: making it, its requests and its first frame.
    const auto start = std::chrono::steady_clock::now();
    auto* card = new BranchScreen(bench.controller(), &window);
    card->resize(kSize);
    card->show();
    // Sleeps between events instead of spinning. The served answer must hold at least one norm, as
    // an empty list would never end this wait.
    while (card->norms().isEmpty())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    QCoreApplication::processEvents();
    benchPaintFrame(&window);
    f.open.push_back(msSince(start));
    // Found by object name, so renaming the scroll area in the screen means renaming it here.
    auto* area = card->findChild<QScrollArea*>(QStringLiteral("branchPage"));
    // The range stays 0 until the layout has given the content its height, and with no range there
    // is nothing to scroll. The wait lies between the two timings and counts in neither.
    while (area->verticalScrollBar()->maximum() == 0)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    const auto scrolled = std::chrono::steady_clock::now();
    gFrames["card"] = scrollEndToEnd(area->verticalScrollBar(), area->viewport());
    f.scroll.push_back(msSince(scrolled));
    benchmark::DoNotOptimize(card->norms().size());
}

// The norms' texts as the card shows them, in a plain list.
void plainPass(QNetworkAccessManager& net, BenchPasses& f) {
    // Request, parsing, building the texts and the first frame all count, as they do for the card.
    const auto start = std::chrono::steady_clock::now();
    QNetworkReply* reply = net.get(QNetworkRequest(QUrl(signedIn().server.url(kApi + "/ert/norms"))));
    while (!reply->isFinished())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    const QJsonObject read = QJsonDocument::fromJson(reply->readAll()).object();
    // The body has been read by now; the flush benchInTurn makes after the pass deletes the reply
    // at the latest, outside both timings.
    reply->deleteLater();
    QStringList lines;
    for (const QJsonValue& v : read.value(u"items").toArray()) {
        const QJsonObject n = v.toObject();
        // Norm 7 reads "Блюдо номер 7, большая порция", a line break, then "Цех 1 · HISTORY", a
        // tab and 3.75.
        lines << n.value(u"variantName").toString() + u'\n' + n.value(u"stationName").toString() +
                     QStringLiteral(" · ") + n.value(u"source").toString() + u'\t' +
                     QString::number(n.value(u"effectiveMinutes").toDouble());
    }
    // Declared before the list because setModel takes no ownership: locals go in reverse order, so
    // the view is gone before its model.
    QStringListModel model(lines);
    QListView list;
    list.setModel(&model);
    // By default the bar may count items; in pixels a page step is a stretch of height, as in the
    // card's scroll area.
    list.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list.resize(kSize);
    list.show();
    QCoreApplication::processEvents();
    benchPaintFrame(&list);
    f.open.push_back(msSince(start));
    const auto scrolled = std::chrono::steady_clock::now();
    gFrames["plainList"] = scrollEndToEnd(list.verticalScrollBar(), list.viewport());
    f.scroll.push_back(msSince(scrolled));
}

// The card and the plain list a pass each in turn.
void BM_InTurn(benchmark::State& state) {
    QNetworkAccessManager net;
    BenchPasses ours, plain;
    benchInTurn(
        state, [&] { cardPass(ours); }, [&] { plainPass(net, plain); });
    // main reads the maps by these same keys. A key that differs would read as 0 there, and a
    // ratio with a plain time of 0 is 0, which never shows as over.
    benchKeepPasses(state, gOpen, gScroll, "card", ours, "plainList", plain);
}
} // namespace

// Three is odd and the least benchInTurn accepts, so it adds no round: card then list, list then
// card, card then list.
BENCHMARK(BM_InTurn)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    return benchMain(argc, argv, [] {
        benchVerdict("branch card, the answers to the first painted frame", gOpen["card"], gOpen["plainList"],
                     kBenchLimit);
        benchVerdict("branch card, scrolling end to end", gScroll["card"], gScroll["plainList"],
                     kBenchScrollLimit);
        // The two contents may differ in height and so in frames, which the totals don't show. The
        // 1 keeps the division valid when a benchmark was filtered out and left no count. This
        // line is only printed and held to no limit.
        const double ours = gScroll["card"] / std::max(1, gFrames["card"]);
        const double plain = gScroll["plainList"] / std::max(1, gFrames["plainList"]);
        std::printf("branch card, one scrolled frame: ours %.3f ms (%d frames), plain %.3f ms (%d frames), "
                    "ratio %.2f\n",
                    ours, gFrames["card"], plain, gFrames["plainList"], plain > 0 ? ours / plain : 0.0);
    });
}
