// The review cases tab with 5,000 cases loaded from the in-process fake server: from the request
// to the first painted frame and scrolling end to end, against a plain QListView of the same rows
// formatted the same, read from the same answer.
#include "bench_run.h"
#include "fake_server.h"
#include "i18n/common/strings.h"
#include "ui/common/branch_clock.h"
#include "ui/ratings/review_cases_tab.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QListView>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace {
// Also sent as the answer's inWork count, so the count and the list agree.
constexpr int kCases = 5000;
const QString kBase = BenchSignedIn::base;

// Case 4, for example, is "rc4" with order 10004, food 2, "Достык 9" and 2026-12-05T04:15:00Z. The
// day is 1 + i % 28 and the hour i % 24, so the dates stay valid for any i.
QJsonObject cases() {
    static const QJsonObject all = [] {
        QJsonArray items;
        for (int i = 0; i < kCases; ++i) {
            QJsonObject c{{"id", QStringLiteral("rc%1").arg(i)},
                          {"orderNo", 10000 + i},
                          {"food", 1 + i % 3},
                          {"restaurantName", i % 2 ? "Абая 52" : "Достык 9"},
                          {"createdAt", QStringLiteral("2026-12-%1T%2:15:00Z").arg(1 + i % 28, 2, 10, QChar(u'0')).arg(i % 24, 2, 10, QChar(u'0'))}};
            // Two cases out of three carry a comment and the rest lack the key, so rows with and
            // without one are mixed. Case 4 says 14 minutes.
            if (i % 3)
                c.insert("comment", QStringLiteral("Пицца приехала холодной, курьер опоздал на %1 минут").arg(10 + i % 50));
            items.append(c);
        }
        return QJsonObject{{"items", items}, {"inWork", kCases}};
    }();
    return all;
}

// Made on first use and then shared by both sides. It is never deleted, so the reference stays
// good to the end of the process and no destructor runs after the application is gone.
BenchSignedIn& signedIn() {
    static auto* made = new BenchSignedIn({"guest.rating.view"}, [](FakeServer& server) {
        server.on("GET", kBase + "/review-cases", FakeResponse::json(cases()));
    });
    return *made;
}

double msSince(std::chrono::steady_clock::time_point start) {
    return since(start) * 1000;
}

// The opening times in milliseconds, under "cases" and "plain". The scrolling figures go by name
// through benchScrollsInTurn instead.
std::map<std::string, double> gOpen;

// Builds, loads and paints the tab in its constructor. With a pointer it adds the opening time to
// the value there; BM_Scrolls passes none and only uses the finished tab. The window owns the tab,
// so tab and list are valid just as long as this object lives.
struct ShownTab {
    QWidget window;
    ReviewCasesTab* tab;
    QScrollArea* list;
    explicit ShownTab(double* open = nullptr) {
        // Called before the clock starts, so that signing in and making the answer are not charged
        // to the first opening. The empty window is shown beforehand for the same reason.
        BenchSignedIn& bench = signedIn();
        window.resize(1100, 800);
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        window.show();
        const auto start = std::chrono::steady_clock::now();
        tab = new ReviewCasesTab(bench.controller(), std::nullopt, &window);
        layout->addWidget(tab);
        tab->show();
        // The list exists only once the answer has been handled. Waiting for more events lets the
        // thread sleep between them instead of spinning.
        while (!tab->list())
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        QCoreApplication::processEvents();
        benchPaintFrame(&window);
        if (open)
            *open += msSince(start);
        list = tab->findChild<QScrollArea*>(QStringLiteral("reviewCasesScroll"));
        // The scroll bar has no range until the rows are laid out, and a pass over an empty range
        // would measure nothing. This wait comes after the time is read, so it is not part of the
        // opening.
        while (list->verticalScrollBar()->maximum() == 0)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
};

// Waits for the reply in a local event loop, so the caller gets the object directly. A body that
// is not a JSON object gives an empty one, and the plain view then has no rows.
QJsonObject fetched(QNetworkAccessManager& net) {
    QNetworkReply* reply =
        net.get(QNetworkRequest(QUrl(signedIn().server.url(kBase + "/review-cases?status=IN_WORK"))));
    while (!reply->isFinished())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    const QJsonObject answer = QJsonDocument::fromJson(reply->readAll()).object();
    reply->deleteLater();
    return answer;
}

// The plain view: one item per case holding the same lines, beside nothing, as wide as the list.
struct Plain {
    // Declared before the view, so it is destroyed after it; the view does not own its model.
    QStandardItemModel model;
    QListView view;
    explicit Plain(double* open = nullptr) {
        QNetworkAccessManager net;
        // The clock covers the request, parsing, wording the rows and the first paint, to match
        // the tab's side. The network manager is made just before it.
        const auto start = std::chrono::steady_clock::now();
        const ReviewCaseList list = ReviewCaseList::fromJson(fetched(net));
        // Times are worded in the current branch's time zone, or with none given when no branch is
        // chosen.
        const BranchClock clock(signedIn().controller().currentBranch()
                                    ? signedIn().controller().currentBranch()->timezone
                                    : std::nullopt);
        for (const ReviewCaseItem& item : list.items) {
            const ReviewCaseRow row = reviewCaseRow(item, false, appStrings(), clock);
            model.appendRow(new QStandardItem(row.title + u'\n' + row.subtitle));
        }
        view.setModel(&model);
        view.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        view.setWordWrap(true);
        view.resize(360, 760);
        view.show();
        QCoreApplication::processEvents();
        benchPaintFrame(&view);
        if (open)
            *open += msSince(start);
    }
};

// Each side is built anew for a timing, so loading is part of the figure each time.
void BM_Opens(benchmark::State& state) {
    const BenchMedians open = benchTimedInTurn(
        state, [] { return benchOpenMs<ShownTab>(); }, [] { return benchOpenMs<Plain>(); });
    keepLeast(gOpen, "cases", open.ours);
    keepLeast(gOpen, "plain", open.plain);
}
void BM_Scrolls(benchmark::State& state) {
    // Both sides are ready before the timed passes and must outlive them, since the call below
    // gets bare pointers to their scroll bars and viewports.
    ShownTab shown;
    Plain plain;
    benchScrollsInTurn(state, {"cases scroll", shown.list->verticalScrollBar(), shown.list->viewport()},
                       {"plain scroll", plain.view.verticalScrollBar(), plain.view.viewport()});
}
} // namespace

BENCHMARK(BM_Opens)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Scrolls)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv) {
    return benchMain(argc, argv, [] {
        // The opening verdict takes its numbers from gOpen, while the scrolling one gives names,
        // which must be spelled as in BM_Scrolls.
        benchVerdict("5,000 review cases, the answer to the first painted frame", gOpen["cases"], gOpen["plain"],
                     kBenchLimit);
        benchVerdict("5,000 review cases, scrolling end to end", "cases scroll", "plain scroll", kBenchScrollLimit);
    });
}
