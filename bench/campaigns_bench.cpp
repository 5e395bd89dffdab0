// The campaigns tab with 500 campaigns loaded from the in-process fake server: from the request
// to the first painted frame and scrolling end to end, against a plain QListView of the same rows
// formatted the same, read from the same answer.
#include "bench_run.h"
#include "fake_server.h"
#include "i18n/common/strings.h"
#include "i18n/guests/crm_texts.h"
#include "ui/loyalty/campaigns_tab.h"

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
// The verdict names in main spell out 500, so they change together with this.
constexpr int kCampaigns = 500;
const QString kBase = BenchSignedIn::base;

QJsonObject campaigns() {
    static const QJsonObject all = [] {
        static const char* statuses[] = {"DRAFT", "SENDING", "SENT", "CANCELLED"};
        static const char* channels[] = {"SMS", "WHATSAPP", "PUSH"};
        QJsonArray items;
        // Campaign 5 is a PUSH one (5 % 3 = 2), SENDING (5 % 4 = 1), with 105 in treatment, 15 in
        // control and a BONUS offer. As 3 and 4 share no factor, every pairing of channel and
        // status occurs.
        for (int i = 0; i < kCampaigns; ++i) {
            QJsonObject c{{"id", QStringLiteral("cmp%1").arg(i)},
                          {"name", QStringLiteral("Кампания весеннего меню %1").arg(i)},
                          {"channel", channels[i % 3]},
                          {"status", statuses[i % 4]},
                          {"treatment", 100 + i},
                          {"control", 10 + i % 13},
                          {"offerType", i % 2 ? "BONUS" : "PROMO_CODE"}};
            // The same test as for offerType above: only the BONUS rows, the odd ones, carry an
            // amount and a lifetime.
            if (i % 2) {
                c.insert("bonusAmount", "500");
                c.insert("bonusLifetimeDays", 7);
            }
            items.append(c);
        }
        return QJsonObject{{"items", items}};
    }();
    return all;
}

BenchSignedIn& signedIn() {
    static auto* made = new BenchSignedIn({"campaign.manage", "campaign.send"}, [](FakeServer& server) {
        server.on("GET", kBase + "/campaigns", FakeResponse::json(campaigns()));
    });
    return *made;
}

double msSince(std::chrono::steady_clock::time_point start) {
    return since(start) * 1000;
}

std::map<std::string, double> gOpen;

// The tab opened in a window of its own. The constructor returns once the tab is loaded, painted
// and able to scroll; tab and list belong to the window and die with it.
struct ShownTab {
    QWidget window;
    CampaignsTab* tab;
    QScrollArea* list;
    explicit ShownTab(double* open = nullptr) {
        // Taken before the clock starts, so that starting the server on the first call isn't
        // counted as opening the tab.
        BenchSignedIn& bench = signedIn();
        window.resize(1100, 800);
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        window.show();
        const auto start = std::chrono::steady_clock::now();
        tab = new CampaignsTab(bench.controller(), &window);
        layout->addWidget(tab);
        tab->show();
        while (!tab->isLoaded())
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        QCoreApplication::processEvents();
        benchPaintFrame(&window);
        // Added to what the caller holds, so that has to start at 0; null when only the view is
        // wanted, as in BM_Scrolls. Taken before the wait below, which only readies the list for
        // scrolling.
        if (open)
            *open += msSince(start);
        list = tab->findChild<QScrollArea*>(QStringLiteral("campaignsList"));
        // The range appears only after the layout has measured the rows, and BM_Scrolls needs it
        // from the start.
        while (list->verticalScrollBar()->maximum() == 0)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
};

// Blocks until the answer is in while still running the event loop, which the reply needs in order
// to finish. It runs inside the plain view's timed part.
QJsonObject fetched(QNetworkAccessManager& net) {
    QNetworkReply* reply = net.get(QNetworkRequest(QUrl(signedIn().server.url(kBase + "/campaigns"))));
    while (!reply->isFinished())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    const QJsonObject answer = QJsonDocument::fromJson(reply->readAll()).object();
    reply->deleteLater();
    return answer;
}

// The plain view: one item per campaign holding the same two lines.
struct Plain {
    // Declared before the view, so destroyed after it: the view doesn't own its model.
    QStandardItemModel model;
    QListView view;
    explicit Plain(double* open = nullptr) {
        QNetworkAccessManager net;
        const auto start = std::chrono::steady_clock::now();
        const QJsonArray items = fetched(net).value(QStringLiteral("items")).toArray();
        const CrmTexts& t = appStrings().crm();
        for (const QJsonValue& item : items) {
            // The texts come from the program's own parsing and formatting, so the plain view's
            // time includes that work and the comparison is about the widgets.
            const CampaignRow row = campaignRow(CampaignSummary::fromJson(item.toObject()), true, t);
            model.appendRow(new QStandardItem(row.title + u'\n' + row.subtitle));
        }
        view.setModel(&model);
        // Makes the bar count pixels rather than possibly rows, so that a page step means a
        // height, as in the tab's scroll area.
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
    // Five rounds give five times a side, and the median is the third in order: of 40, 41, 43, 44
    // and 90 ms it is 43, so one disturbed pass doesn't move the figure.
    const BenchMedians open = benchTimedInTurn(
        state, [] { return benchOpenMs<ShownTab>(); }, [] { return benchOpenMs<Plain>(); });
    keepLeast(gOpen, "campaigns", open.ours);
    keepLeast(gOpen, "plain", open.plain);
}
// One tab and one plain list are built up front and scrolled in all the rounds, so opening them
// stays out of the scrolling figures.
void BM_Scrolls(benchmark::State& state) {
    ShownTab shown;
    Plain plain;
    // main asks for the scrolling verdict by these two names, so they have to match the ones
    // there.
    benchScrollsInTurn(state, {"campaigns scroll", shown.list->verticalScrollBar(), shown.list->viewport()},
                       {"plain scroll", plain.view.verticalScrollBar(), plain.view.viewport()});
}
} // namespace

BENCHMARK(BM_Opens)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Scrolls)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv) {
    return benchMain(argc, argv, [] {
        // A key BM_Opens never filled, say because a filter left it out, reads as 0 and gives a
        // ratio of 0, not a failure.
        benchVerdict("500 campaigns, the answer to the first painted frame", gOpen["campaigns"], gOpen["plain"],
                     kBenchLimit);
        benchVerdict("500 campaigns, scrolling end to end", "campaigns scroll", "plain scroll", kBenchScrollLimit);
    });
}
