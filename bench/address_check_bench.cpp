// The address check page over 5,000 problems read from the in-process fake server, against a
// plain QListView of the same texts loaded by the same read: from the answer asked for to the
// first painted frame, one more page of 100 appended and painted, and scrolling end to end.
#include "bench_run.h"
#include "fake_server.h"
#include "i18n/common/strings.h"
#include "state/delivery/delivery_zones_api.h"
#include "ui/delivery/address_check_screen.h"
#include "ui/delivery/geo_tiles.h"

#include <QJsonArray>
#include <QListView>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardItemModel>

namespace {
constexpr int kCount = 5000;
constexpr int kPage = 100;
const QString kBase = BenchSignedIn::base;

// The fields depend on i alone, so every read of an offset gives the same texts. For i = 21 the
// kind is POINT_PICKED, the query is "Абая 22", the found text is "n1021 w2021" and the point is
// 43.221, 76.921.
QJsonObject problem(int i) {
    QJsonObject issue{
        {"kind", i % 7 == 0 ? "POINT_PICKED" : "NOT_FOUND"},
        {"address", QStringLiteral("улица Абая, %1").arg(i + 1)},
        {"fix", "Добавьте дому addr:street и addr:housenumber"},
        {"point", QJsonObject{{"lat", 43.2 + (i % 90) * 0.001}, {"lng", 76.9 + (i % 70) * 0.001}}}};
    if (i % 3 == 0)
        issue.insert("query", QStringLiteral("Абая %1").arg(i + 1));
    // Same test as for the kind above: only a POINT_PICKED problem carries a found text.
    if (i % 7 == 0)
        issue.insert("found", QStringLiteral("n%1 w%2").arg(1000 + i).arg(2000 + i));
    return issue;
}

// The first answer holds all 5,000; each later page 100 more.
QJsonObject answer(int offset) {
    QJsonArray issues;
    // Offset 0 gives problems 0 to 4999; offset 5000 gives 5000 to 5099, whose addresses run from
    // 5001 to 5100, so no row repeats.
    const int count = offset == 0 ? kCount : kPage;
    for (int i = 0; i < count; ++i)
        issues.append(problem(offset + i));
    // The counts fit the first answer: 0 to 4999 holds 715 multiples of 7, which leaves 4,285
    // others. The total of 10,000 exceeds the 5,000 rows first loaded, so there is still more to
    // ask for.
    return QJsonObject{
        {"run", QJsonObject{{"found", 900},
                            {"houses", 1000},
                            {"percent", 90},
                            {"build", "2026-12-01"},
                            {"toleranceM", 60},
                            {"minPercent", 85},
                            {"passed", true},
                            {"counts", QJsonObject{{"NOT_FOUND", 4285}, {"POINT_PICKED", 715}}}}},
        {"previous", QJsonArray()},
        {"total", kCount * 2},
        {"issues", issues}};
}

// Made at the first call and never deleted, so the page and the plain list share one server and
// one sign-in for the whole run.
BenchSignedIn& signedIn() {
    static auto* made = new BenchSignedIn({"delivery.view"}, [](FakeServer& server) {
        server.on(
            "GET", kBase + "/restaurants",
            FakeResponse::json(QJsonObject{
                {"items",
                 QJsonArray{QJsonObject{
                     {"id", "r1"}, {"name", "Абая"}, {"cityId", "c1"}, {"timezone", "Asia/Almaty"}}}}}));
        server.on("GET", kBase + "/geo/address-check", [](const FakeRequest& request) {
            // A request without an offset reads as an empty string, which toInt turns into 0, and
            // so gets the full first answer.
            return FakeResponse::json(answer(request.query.queryItemValue(QStringLiteral("offset")).toInt()));
        });
    });
    return *made;
}

// Checks the condition before handling events, then sleeps until an event arrives. There is no
// timeout: a condition that no event makes true keeps the loop here for good.
void waitFor(const std::function<bool()>& done) {
    while (!done())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

// Built in the order the page comes to life: shown, answer received, rows laid out, painted. The
// window is the page's parent and deletes it.
struct ShownPage {
    QWidget window;
    AddressCheckScreen* page;
    QScrollArea* scroll;
    ShownPage() {
        window.resize(900, 800);
        page = new AddressCheckScreen(signedIn().controller(), &window);
        page->resize(900, 800);
        window.show();
        // An exact match: the first answer must bring kCount problems, neither fewer nor more, or
        // the wait does not end.
        waitFor([this] { return page->_issues.size() == kCount; });
        scroll = page->findChild<QScrollArea*>(QStringLiteral("checkList"));
        // The scroll range follows the layout, which may come after the data. A maximum above 0
        // means the rows already overflow the viewport, so the frame painted next has them.
        waitFor([this] { return scroll->verticalScrollBar()->maximum() > 0; });
        QCoreApplication::processEvents();
        benchPaintFrame(scroll);
    }
};

QString textOf(const GeoTile& tile) {
    return tile.title + u'\n' + tile.subtitle;
}

// Goes through the same API call and tile builder as the page, so both sides show the same words.
// The empty callback stands for the tile's action, which plain text does not need.
std::vector<QString> readTexts(int offset) {
    const AddressCheck given = run(DeliveryZonesApi(signedIn().controller()).addressCheck(std::nullopt, offset));
    std::vector<QString> texts;
    const DeliveryTexts& t = appStrings().delivery();
    for (const AddressCheckIssue& issue : given.issues)
        texts.push_back(
            textOf(AddressCheckScreen::_issueTile(issue, kOsmSiteDefault, t, [](const QString&) {})));
    return texts;
}

// The constructor covers the read, the filling and the first paint, as ShownPage's does. The model
// is declared before the view and so outlives it on destruction.
struct PlainList {
    QStandardItemModel model;
    QListView view;
    PlainList() {
        for (const QString& text : readTexts(0))
            model.appendRow(new QStandardItem(text));
        view.setModel(&model);
        view.setWordWrap(true);
        view.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        view.resize(900, 800);
        view.show();
        QCoreApplication::processEvents();
        benchPaintFrame(&view);
    }
};

// Signing in first keeps the server's start and the sign-in out of whichever side is built first.
void BM_FirstFrame(benchmark::State& state) {
    (void)signedIn();
    benchFirstFramesInTurn<ShownPage, PlainList>(state, "page first frame", "plain list first frame");
}
void BM_Append(benchmark::State& state) {
    std::vector<double> oursTimes, plainTimes;
    benchInTurn(
        state,
        [&] {
            // A fresh page each time, since an append leaves 5,100 problems and the next wait for
            // that number would be met too early. It is built before the clock starts, so only the
            // append is timed.
            ShownPage shown;
            QWidget* more = benchControl(shown.page, QStringLiteral("moreIssues"));
            const auto start = std::chrono::steady_clock::now();
            benchPress(more);
            // The press only sets the read going; the append is done when the list holds 5,000 +
            // 100 problems.
            waitFor([&shown] { return shown.page->_issues.size() == kCount + kPage; });
            benchPaintFrame(shown.scroll);
            oursTimes.push_back(since(start));
        },
        [&] {
            PlainList plain;
            const auto start = std::chrono::steady_clock::now();
            // The read is inside the timed part here too, matching the page's request after the
            // press.
            for (const QString& text : readTexts(kCount))
                plain.model.appendRow(new QStandardItem(text));
            benchPaintFrame(&plain.view);
            plainTimes.push_back(since(start));
        });
    record(state, "page append", median(oursTimes), 1);
    record(state, "plain list append", median(plainTimes), 1);
}
void BM_Scroll(benchmark::State& state) {
    ShownPage shown;
    PlainList plain;
    benchScrollsInTurn(state, {"page scroll", shown.scroll->verticalScrollBar(), shown.scroll->viewport()},
                       {"plain list scroll", plain.view.verticalScrollBar(), plain.view.viewport()});
}
} // namespace

// Fixed iteration counts keep the library from choosing its own, which would repeat these slow
// loads many more times.
BENCHMARK(BM_FirstFrame)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Append)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_Scroll)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
    return benchMain(argc, argv, [] {
        // The last two names must match the figures recorded above, the page's first and the plain
        // list's second; rename them in both places.
        benchVerdict("5,000 address check problems, the answer to the first painted frame",
                     "page first frame", "plain list first frame", kBenchLimit);
        benchVerdict("5,000 address check problems, one more page appended and painted", "page append",
                     "plain list append", kBenchLimit);
        benchVerdict("5,000 address check problems, scrolling end to end", "page scroll",
                     "plain list scroll", kBenchScrollLimit);
    });
}
