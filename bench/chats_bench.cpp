// The guest chats screen with 5,000 chats loaded from the in-process fake server: from the request
// to the first painted frame and scrolling end to end, against a plain QListView of the same rows
// formatted the same, read from the same answer.
#include "bench_run.h"
#include "fake_server.h"
#include "i18n/common/strings.h"
#include "ui/common/branch_clock.h"
#include "ui/chats/chats_screen.h"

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
constexpr int kChats = 5000;
const QString kBase = BenchSignedIn::base;

QJsonObject chats() {
    // Kept after the first call, so the 5,000 chats are generated once.
    static const QJsonObject all = [] {
        QJsonArray items;
        for (int i = 0; i < kChats; ++i) {
            // Days run from 01 to 28 and hours from 00 to 23, padded to two digits, so each time
            // is valid: i = 30 gives 2026-12-03T06:15:00Z. Adding i to 1000000 keeps the phones
            // unique and equally long.
            QJsonObject c{{"id", QStringLiteral("gc%1").arg(i)},
                          {"phone", QStringLiteral("+7701%1").arg(1000000 + i)},
                          {"lastText", QStringLiteral("Где мой заказ? Жду уже %1 минут").arg(10 + i % 50)},
                          {"lastMessageAt", QStringLiteral("2026-12-%1T%2:15:00Z").arg(1 + i % 28, 2, 10, QChar(u'0')).arg(i % 24, 2, 10, QChar(u'0'))},
                          {"restaurantId", i % 2 ? "r1" : "r2"},
                          {"restaurantName", i % 2 ? "Абая 52" : "Достык 9"}};
            // The optional keys are missing from some chats, so rows differ in what they show: i =
            // 0 has no guest name, but one unanswered message and a review case.
            if (i % 3)
                c.insert("guestName", QStringLiteral("Гость %1").arg(i));
            if (i % 4 == 0)
                c.insert("unanswered", 1 + i % 3);
            if (i % 7 == 0)
                c.insert("reviewCaseId", QStringLiteral("rc%1").arg(i));
            items.append(c);
        }
        return QJsonObject{{"items", items}, {"newCount", kChats}, {"inWorkCount", 12}};
    }();
    return all;
}

BenchSignedIn& signedIn() {
    static auto* made = new BenchSignedIn({"guest.chat.reply"}, [](FakeServer& server) {
        server.on("GET", kBase + "/guest-chats", FakeResponse::json(chats()));
        server.on("GET", kBase + "/guest-chats/quick-replies", FakeResponse::json(QJsonArray()));
    });
    return *made;
}

double msSince(std::chrono::steady_clock::time_point start) {
    return since(start) * 1000;
}

// Carries the opening times from BM_Opens to main, in milliseconds.
std::map<std::string, double> gOpen;

struct ShownTab {
    QWidget window;
    ChatsScreen* tab;
    QScrollArea* list;
    // The time is added to *open, not stored in it, so the caller has to start from a set value.
    // Null, the default, builds the screen without reporting a time.
    explicit ShownTab(double* open = nullptr) {
        BenchSignedIn& bench = signedIn();
        window.resize(1100, 800);
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        // The window is shown and the sign-in done before the clock starts, so the time covers the
        // screen itself: its making, its request and its first frame.
        window.show();
        const auto start = std::chrono::steady_clock::now();
        tab = new ChatsScreen(bench.controller(), std::nullopt, &window);
        layout->addWidget(tab);
        // A child added to a window that is already visible stays hidden until it is shown itself.
        tab->show();
        while (!tab->list())
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        QCoreApplication::processEvents();
        benchPaintFrame(&window);
        if (open)
            *open += msSince(start);
        list = tab->findChild<QScrollArea*>(QStringLiteral("chatsScroll"));
        // Comes after the time is taken, so it does not count as opening. The scroll benchmark
        // needs a range above zero, and the loop has no other way out.
        while (list->verticalScrollBar()->maximum() == 0)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
};

QJsonObject fetched(QNetworkAccessManager& net) {
    QNetworkReply* reply =
        net.get(QNetworkRequest(QUrl(signedIn().server.url(kBase + "/guest-chats?status=NEW"))));
    // Keeps the event loop turning, which the in-process server needs in order to answer; a
    // blocking wait would stall both ends.
    while (!reply->isFinished())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    // A body that is not JSON gives an empty object here instead of an error.
    const QJsonObject answer = QJsonDocument::fromJson(reply->readAll()).object();
    // The body has been read by now; deletion is left to the event loop, as is usual for a reply.
    reply->deleteLater();
    return answer;
}

// The plain view: one item per chat holding the same lines, beside nothing, as wide as the list.
struct Plain {
    QStandardItemModel model;
    QListView view;
    explicit Plain(double* open = nullptr) {
        QNetworkAccessManager net;
        const auto start = std::chrono::steady_clock::now();
        // The answer goes through the same records and the same chatRow() texts as the comparison
        // calls for, so what differs is the widget work. The request is inside the measured time,
        // the network manager's making is not.
        const ChatList list = ChatList::fromJson(fetched(net));
        const BranchClock clock(signedIn().controller().currentBranch()
                                    ? signedIn().controller().currentBranch()->timezone
                                    : std::nullopt);
        for (const ChatSummary& item : list.items) {
            const ChatRow row = chatRow(item, false, appStrings(), clock);
            // Both line breaks are added whatever the texts hold, so an item has three lines even
            // when nothing is unanswered and there is no review.
            model.appendRow(new QStandardItem(row.title + u'\n' + row.subtitle + u'\n' + row.unanswered + u' ' + row.review));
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

// The two sides are opened in turn, and their medians go into gOpen under the keys that main
// reads.
void BM_Opens(benchmark::State& state) {
    const BenchMedians open = benchTimedInTurn(
        state, [] { return benchOpenMs<ShownTab>(); }, [] { return benchOpenMs<Plain>(); });
    keepLeast(gOpen, "chats", open.ours);
    keepLeast(gOpen, "plain", open.plain);
}
void BM_Scrolls(benchmark::State& state) {
    ShownTab shown;
    Plain plain;
    benchScrollsInTurn(state, {"chats scroll", shown.list->verticalScrollBar(), shown.list->viewport()},
                       {"plain scroll", plain.view.verticalScrollBar(), plain.view.viewport()});
}
} // namespace

BENCHMARK(BM_Opens)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Scrolls)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv) {
    return benchMain(argc, argv, [] {
        // Opening is judged from the numbers in gOpen, scrolling from recorded labels. A key that
        // BM_Opens did not fill reads as 0, because operator[] creates it.
        benchVerdict("5,000 guest chats, the answer to the first painted frame", gOpen["chats"], gOpen["plain"],
                     kBenchLimit);
        benchVerdict("5,000 guest chats, scrolling end to end", "chats scroll", "plain scroll", kBenchScrollLimit);
    });
}
