// The churn tab with 5,000 lost guests loaded from the in-process fake server: from the request
// to the first painted frame and scrolling end to end, against a plain QListView of the same rows
// formatted the same, read from the same answer.
#include "bench_run.h"
#include "fake_server.h"
#include "i18n/common/strings.h"
#include "i18n/guests/bonus_texts.h"
#include "state/guests/crm_figure_records.h"
#include "ui/crm/churn_tab.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QListView>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTimeZone>
#include <QVBoxLayout>

namespace {
constexpr int kGuests = 5000;
const QString kBase = BenchSignedIn::base;

// Built once and kept, so each call returns the same 5,000 guests. The fields come from the index
// alone: guest 25 gets phone +77010000025, a last order 25 hours before 10:00 on 1 January 2026,
// 26 orders, revenue 1925.50 and 115 days without an order. The days run from 90 to 289, never
// below churnDays.
QJsonObject churn() {
    static const QJsonObject all = [] {
        QJsonArray items;
        for (int i = 0; i < kGuests; ++i) {
            QJsonObject g{{"customerId", QStringLiteral("g%1").arg(i)},
                          {"phone", QStringLiteral("+7701%1").arg(i, 7, 10, QLatin1Char('0'))},
                          {"lastOrderAt", QDateTime(QDate(2026, 1, 1), QTime(10, 0), QTimeZone::utc())
                                              .addSecs(-i * 3600).toString(Qt::ISODate)},
                          {"orders", 1 + i % 40},
                          {"revenue", QStringLiteral("%1.50").arg(1000 + i * 37)},
                          {"daysWithout", 90 + i % 200}};
            // Guests 0, 5, 10 and so on carry no name, so rows without one are measured too.
            if (i % 5)
                g.insert("name", QStringLiteral("Гость%1 Фамилия").arg((i * 7919) % 1000));
            // Every third guest has been contacted; guest 15 is both nameless and contacted.
            if (i % 3 == 0)
                g.insert("contactedAt", "2026-03-20T08:00:00Z");
            items.append(g);
        }
        return QJsonObject{{"lost", kGuests},
                           {"share", 12.5},
                           {"base", kGuests * 8},
                           {"lostNow", kGuests + 120},
                           {"churnDays", 90},
                           {"winBack", QJsonObject{{"enabled", true}, {"everyDays", 30}, {"sentLast30Days", 40}}},
                           {"items", items}};
    }();
    return all;
}

BenchSignedIn& signedIn() {
    static auto* made = new BenchSignedIn({"crm.view"}, [](FakeServer& server) {
        server.on("GET", kBase + "/crm/churn", FakeResponse::json(churn()));
    });
    return *made;
}

double msSince(std::chrono::steady_clock::time_point start) {
    return since(start) * 1000;
}

// Opening times in milliseconds by side, written by BM_Opens and read by main under the same keys.
std::map<std::string, double> gOpen;

// The window owns the tab as its child, so tab and list are valid only while this object lives.
struct ShownTab {
    QWidget window;
    ChurnTab* tab;
    QScrollArea* list;
    // The elapsed time is added to open, so the caller sets the starting value; with null nothing
    // is recorded, as in BM_Scrolls.
    explicit ShownTab(double* open = nullptr) {
        // Taken before the clock starts, so that making the server and the session on the first
        // call is not counted here.
        BenchSignedIn& bench = signedIn();
        window.resize(1100, 800);
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        window.show();
        const auto start = std::chrono::steady_clock::now();
        tab = new ChurnTab(bench.controller(), &window);
        layout->addWidget(tab);
        // A child created after its window became visible starts hidden, so it is shown
        // explicitly.
        tab->show();
        // The answer arrives through the event loop; WaitForMoreEvents sleeps until there is
        // something to handle instead of spinning.
        while (!tab->answer())
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        QCoreApplication::processEvents();
        benchPaintFrame(&window);
        if (open)
            *open += msSince(start);
        // Looked up by object name, which must stay the same in the tab. The wait for a scroll
        // range comes after the clock is read, so it adds nothing to the opening time.
        list = tab->findChild<QScrollArea*>(QStringLiteral("churn"));
        while (list->verticalScrollBar()->maximum() == 0)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
};

QJsonObject fetched(QNetworkAccessManager& net) {
    QNetworkReply* reply = net.get(QNetworkRequest(QUrl(signedIn().server.url(kBase + "/crm/churn?month=2026-01"))));
    while (!reply->isFinished())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    const QJsonObject answer = QJsonDocument::fromJson(reply->readAll()).object();
    reply->deleteLater();
    return answer;
}

// The plain view: one item per guest holding the same texts on their lines.
struct Plain {
    QStandardItemModel model;
    QListView view;
    explicit Plain(double* open = nullptr) {
        // Local to each opening: the connection is made by the request, inside the timed span.
        QNetworkAccessManager net;
        const auto start = std::chrono::steady_clock::now();
        const ChurnFigures figures = ChurnFigures::fromJson(fetched(net));
        const Strings& s = appStrings();
        for (const LostGuest& g : figures.items) {
            const LostGuestRow row = LostGuestRow::of(g, s.crm(), s.bonus());
            // Three lines per guest, and a fourth only when contacted holds a value.
            model.appendRow(new QStandardItem(row.title + u'\n' + row.detail + u'\n' + row.days +
                                              (row.contacted ? u'\n' + *row.contacted : QString())));
        }
        // Attached once filled, so the view does not handle 5,000 separate insertions.
        view.setModel(&model);
        // A list view scrolls by item by default; per pixel, its bar counts in the same unit as
        // the scroll area's.
        view.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        view.resize(1100, 800);
        view.show();
        QCoreApplication::processEvents();
        benchPaintFrame(&view);
        if (open)
            *open += msSince(start);
    }
};

void BM_Opens(benchmark::State& state) {
    const BenchMedians open = benchTimedInTurn(
        state, [] { return benchOpenMs<ShownTab>(); }, [] { return benchOpenMs<Plain>(); });
    keepLeast(gOpen, "churn", open.ours);
    keepLeast(gOpen, "plain", open.plain);
}
void BM_Scrolls(benchmark::State& state) {
    ShownTab shown;
    Plain plain;
    // These two names are the keys main passes to the scrolling verdict.
    benchScrollsInTurn(state, {"churn scroll", shown.list->verticalScrollBar(), shown.list->viewport()},
                       {"plain scroll", plain.view.verticalScrollBar(), plain.view.viewport()});
}
} // namespace

BENCHMARK(BM_Opens)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Scrolls)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv) {
    return benchMain(argc, argv, [] {
        // Opening times are passed as numbers from gOpen, where a key never recorded reads as 0;
        // scrolling is looked up by name.
        benchVerdict("5,000 lost guests, the answer to the first painted frame", gOpen["churn"], gOpen["plain"],
                     kBenchLimit);
        benchVerdict("5,000 lost guests, scrolling end to end", "churn scroll", "plain scroll", kBenchScrollLimit);
    });
}
