// The team mood tab with a three-month answer of 60 branches and 5,000 comments, loaded from the
// in-process fake server: from the request to the first painted frame and scrolling the page end
// to end (the comments a painted list), against a plain QListView of the same comment texts read
// from the same answer.
#include "bench_run.h"
#include "fake_server.h"
#include "ui/reports/report_page.h"
#include "ui/staff/staff_time.h"
#include "ui/staff/team_mood_tab.h"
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
// Compares opening and scrolling a full team mood page with a bare list that shows only its
// comments. BM_InTurn alternates tabPass() and plainPass(), which append their timings to separate
// BenchPasses; these end up in gOpen and gScroll, where main() reads them. Both passes get the
// same prebuilt answer from one shared fake server. Because the two pages differ in height, the
// passes also leave their frame counts in gFrames, from which main() works out a cost per frame.
constexpr int kBranches = 60;
constexpr int kComments = 5000;
const QString kApi = QStringLiteral("/api/v1");
const QSize kSize(1280, 900);

// The index i varies the figures: i = 6 gives an average of "4.06" (2 + 6 % 4, then 6 padded to
// two digits), 46 answers and a hardPct of 11.
QJsonObject point(const QDate& day, int i) {
    return QJsonObject{{"period", day.toString(Qt::ISODate)},
                       {"average", QStringLiteral("%1.%2").arg(2 + i % 4).arg(i % 100, 2, 10, QLatin1Char('0'))},
                       {"answers", 40 + i},
                       {"hardPct", 5 + i % 30}};
}

// Built once and kept, so each caller gets the same JSON without paying for it again.
QJsonObject answer() {
    static const QJsonObject all = [] {
        const QDate first(2025, 12, 8);
        QJsonArray series;
        // Thirteen weekly points, the last 84 days after the first. Each branch's two-point series
        // below uses the same first and last days.
        for (int w = 0; w < 13; ++w)
            series.append(point(first.addDays(7 * w), w));
        QJsonArray branches;
        for (int b = 0; b < kBranches; ++b)
            branches.append(QJsonObject{{"restaurantId", QStringLiteral("r%1").arg(b)},
                                        {"name", QStringLiteral("Филиал %1").arg(b)},
                                        {"answers", 100 + b},
                                        {"average", QStringLiteral("3.%1").arg(b % 100, 2, 10, QLatin1Char('0'))},
                                        {"hardPct", b % 40},
                                        {"series", QJsonArray{point(first, b), point(first.addDays(84), b + 1)}}});
        QJsonArray positions;
        // The average is a JSON number here but a string for branches and series points, so the
        // answer carries both forms.
        for (int p = 0; p < 8; ++p)
            positions.append(QJsonObject{{"positionId", QStringLiteral("p%1").arg(p)},
                                         {"name", QStringLiteral("Должность %1").arg(p)},
                                         {"answers", 300 + p},
                                         {"average", 3.5},
                                         {"hardPct", 12}});
        QJsonArray comments;
        for (int c = 0; c < kComments; ++c) {
            // Days wrap after 90, so the latest comments fall 89 days after the first, the very
            // day tabPass() sets as today. Comment 7 has score 3 (1 + 7 % 5) and belongs to branch
            // 7.
            QJsonObject comment{{"id", QStringLiteral("c%1").arg(c)},
                                {"comment", QStringLiteral("Комментарий %1 о смене: было много заказов").arg(c)},
                                {"score", 1 + c % 5},
                                {"businessDate", first.addDays(c % 90).toString(Qt::ISODate)},
                                {"restaurantName", QStringLiteral("Филиал %1").arg(c % kBranches)}};
            // Every third comment, from 0 on, has no positionName key at all.
            if (c % 3)
                comment.insert("positionName", "Повар");
            comments.append(comment);
        }
        return QJsonObject{{"by", "week"},
                           {"total", QJsonObject{{"average", 3.86}, {"answers", 20000}, {"hardPct", 12.6}}},
                           {"previous", QJsonObject{{"average", 4.02}, {"answers", 19000}}},
                           {"series", series},
                           {"restaurants", branches},
                           {"positions", positions},
                           {"comments", comments},
                           {"showNames", false}};
    }();
    return all;
}

// Created on the first call and never deleted, so all passes share one session and one server.
BenchSignedIn& signedIn() {
    static auto* made = new BenchSignedIn({"employee.manage"}, [](FakeServer& server) {
        server.on("GET", kApi + "/team-mood", FakeResponse::json(answer()));
        server.on("GET", kApi + "/team-mood/settings",
                  FakeResponse::json(QJsonObject{{"enabled", true}, {"showNames", false}, {"canManage", true}}));
    });
    return *made;
}

double msSince(std::chrono::steady_clock::time_point start) {
    return since(start) * 1000;
}

std::map<std::string, double> gOpen;
std::map<std::string, double> gScroll;
// Frames of one scroll end to end: the tab's page is taller than the plain list of comments
// alone (its body stands above them, and its rows are two-line), so a frame is told apart too.
std::map<std::string, int> gFrames;

void tabPass(BenchPasses& f) {
    // Pins the clock the staff screens read before the tab is built, so that today matches the end
    // of the fixed answer whatever day the benchmark runs.
    staffNow() = [] { return QDateTime(QDate(2026, 3, 7), QTime(12, 0)); };
    // Called before timing starts, since the first call also builds the server and the answer.
    BenchSignedIn& bench = signedIn();
    QWidget window;
    window.resize(kSize);
    window.show();
    const auto start = std::chrono::steady_clock::now();
    auto* tab = new TeamMoodTab(bench.controller(), &window);
    tab->resize(kSize);
    tab->show();
    while (!tab->data())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    QCoreApplication::processEvents();
    benchPaintFrame(&window);
    f.open.push_back(msSince(start));
    QScrollArea* area = tab->page()->scrollArea();
    // The data can be there before the page has a scroll range, and scrolling then would cover no
    // distance. This wait falls after the opening time is stored and before the scroll clock
    // starts, so it counts in neither.
    while (area->verticalScrollBar()->maximum() == 0)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    const auto scrolled = std::chrono::steady_clock::now();
    gFrames["tab"] = scrollEndToEnd(area->verticalScrollBar(), area->viewport());
    f.scroll.push_back(msSince(scrolled));
    benchmark::DoNotOptimize(tab->commentList());
}

// The comments' texts as the tab shows them, in a plain list.
void plainPass(QNetworkAccessManager& net, BenchPasses& f) {
    // Covers the request, the parsing and the building of the lines as well as the view's first
    // paint.
    const auto start = std::chrono::steady_clock::now();
    QNetworkReply* reply = net.get(QNetworkRequest(QUrl(signedIn().server.url(kApi + "/team-mood"))));
    while (!reply->isFinished())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    const QJsonObject read = QJsonDocument::fromJson(reply->readAll()).object();
    reply->deleteLater();
    QStringList lines;
    for (const QJsonValue& v : read.value(u"comments").toArray()) {
        const QJsonObject c = v.toObject();
        // Two lines per comment: the text, then score, day and branch. The positionName is not
        // included.
        lines << c.value(u"comment").toString() + u'\n' + QString::number(c.value(u"score").toInt()) +
                     QStringLiteral(" · ") + c.value(u"businessDate").toString() + QStringLiteral(" · ") +
                     c.value(u"restaurantName").toString();
    }
    // Declared before the view so that it outlives it; setModel() does not take ownership.
    QStringListModel model(lines);
    QListView list;
    list.setModel(&model);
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

// The tab and the plain list a pass each in turn.
void BM_InTurn(benchmark::State& state) {
    // One network manager serves all the plain passes, so its creation is outside their timings.
    QNetworkAccessManager net;
    BenchPasses ours, plain;
    benchInTurn(
        state, [&] { tabPass(ours); }, [&] { plainPass(net, plain); });
    benchKeepPasses(state, gOpen, gScroll, "tab", ours, "plainList", plain);
}
} // namespace

BENCHMARK(BM_InTurn)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    return benchMain(argc, argv, [] {
        benchVerdict("team mood, the answer to the first painted frame", gOpen["tab"], gOpen["plainList"],
                     kBenchLimit);
        benchVerdict("team mood, scrolling end to end", gScroll["tab"], gScroll["plainList"], kBenchScrollLimit);
        // Dividing by the frame count makes pages of different heights comparable: 600 ms over 300
        // frames is 2 ms each. The counts come from the last pass of each side, and max() prevents
        // a division by zero when a side has not run.
        const double ours = gScroll["tab"] / std::max(1, gFrames["tab"]);
        const double plain = gScroll["plainList"] / std::max(1, gFrames["plainList"]);
        std::printf("team mood, one scrolled frame: ours %.3f ms (%d frames), plain %.3f ms (%d frames), ratio %.2f\n",
                    ours, gFrames["tab"], plain, gFrames["plainList"], plain > 0 ? ours / plain : 0.0);
    });
}
