// A partner site's request log of 5,000 requests in its card of the own-site tab, from the
// in-process fake server: the answer to the first painted frame and scrolling end to end,
// against a plain QListView of the same texts, wrapped as the log wraps them, read from the same
// answer.
#include "bench_run.h"
#include "fake_server.h"
#include "i18n/common/strings.h"
#include "plain_view.h"
#include "ui/integrations/partner_site_activity.h"
#include "ui/integrations/partner_sites_tab.h"

#include <QJsonArray>
#include <QNetworkAccessManager>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimeZone>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {
// Sets the number of generated rows; the two verdict texts in main spell out 5,000 by hand, so
// change them along with it.
constexpr int kRequests = 5000;
const QString kBase = BenchSignedIn::base;
const QSize kWindow(1280, 800);

// Built once and kept in a static, since the route in signedIn answers both ShownLog and PlainLog
// with this one object.
QJsonObject requestLog() {
    static const QJsonObject all = [] {
        static const char* texts[] = {"GET /menu", "POST /orders", "GET /stop-list", "GET /restaurants/r1/zones"};
        QJsonArray items;
        for (int i = 0; i < kRequests; ++i) {
            // Times step back 37 seconds a row, so the log runs newest first: row 0 is at
            // 10:00:00, row 1 at 09:59:23. Rows 0, 9, 18 are the failed ones, and of every three
            // rows one has a TEST key and two have LIVE.
            QJsonObject r{{"id", QStringLiteral("q%1").arg(i)},
                          {"at", QDateTime(QDate(2026, 3, 1), QTime(10, 0), QTimeZone::utc()).addSecs(-37 * i).toString(Qt::ISODate)},
                          {"ok", i % 9 != 0},
                          {"text", texts[i % 4]},
                          {"keyKind", i % 3 ? "LIVE" : "TEST"}};
            // Rows 0, 5, 10 and so on carry no duration at all, so that both sides also word rows
            // without one. The others run from 21 to 419: row 7 gets 27.
            if (i % 5)
                r.insert("durationMs", 20 + i % 400);
            items.append(r);
        }
        return QJsonObject{{"items", items}};
    }();
    return all;
}

// A single connection, whose id must stay the one in the path of the requests route below, or the
// card's log would find no answer there.
const QJsonObject kConnections{
    {"items", QJsonArray{QJsonObject{{"id", "pc1"},
                                     {"version", 1},
                                     {"name", "Сайт сети"},
                                     {"status", "ACTIVE"},
                                     {"sandboxRestaurantName", "Абая"},
                                     {"webhookUrl", "https://shop.kz/hook"},
                                     {"keys", QJsonArray()}}}}};

// Made at the first call and never deleted, so the runs in both benchmarks share one server and
// one controller, and no destructor runs at exit.
BenchSignedIn& signedIn() {
    static auto* made = new BenchSignedIn({"integration.view"}, [](FakeServer& server) {
        server.on("GET", kBase + "/partner-connections", FakeResponse::json(kConnections));
        server.on("GET", kBase + "/partner-connections/pc1/requests", FakeResponse::json(requestLog()));
    });
    return *made;
}

// The constructor does everything up to the painted frame, because the first-frame benchmark hands
// over only the type. The tab belongs to the window, so the raw pointers hold just as long as this
// struct.
struct ShownLog {
    QWidget window;
    PartnerSitesTab* tab;
    QScrollArea* page = nullptr;
    ShownLog() {
        window.resize(kWindow);
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        window.show();
        tab = new PartnerSitesTab(signedIn().controller(), false, &window);
        layout->addWidget(tab);
        tab->show();
        PartnerSiteActivity* activity = nullptr;
        // The log widget is looked up again on each turn because it may not exist yet; the null
        // check stands first so that requests() is asked only of a found widget. Between turns the
        // loop sleeps until an event comes.
        while (!(activity = tab->findChild<PartnerSiteActivity*>()) || !activity->requests())
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        // Lets work posted by the arriving answer, such as a new layout, run before the frame is
        // painted.
        QCoreApplication::processEvents();
        benchPaintFrame(&window);
        page = tab->findChild<QScrollArea*>(u"partnerSitesList"_s);
    }
};

// The same rows in the plain list, read from the same answer and worded by the log's own row
// function: the time and its result over the request and its key and duration, wrapped, each
// row as tall as its text, as the log measures each.
struct PlainLog {
    // Wrapped at the same window size as ShownLog, so that both sides break their texts in a like
    // width.
    BenchPlainView plain{{.wrap = true, .size = kWindow}};
    PlainLog() {
        QNetworkAccessManager net;
        // The request and the parsing happen inside the constructor, so the plain side also pays
        // for its answer before its first frame.
        const QJsonArray items =
            benchPlainFetch(net, QUrl(signedIn().server.url(kBase + "/partner-connections/pc1/requests")))
                .object()
                .value("items")
                .toArray();
        const SitesTexts& t = appStrings().sites();
        std::vector<QStringList> rows;
        rows.reserve(size_t(items.size()));
        for (const QJsonValue& item : items) {
            const QJsonObject o = item.toObject();
            // An absent duration stays nullopt rather than 0, so the row function can tell the two
            // apart.
            const PartnerRequest r{.id = o.value("id").toString(),
                                   .at = o.value("at").toString(),
                                   .ok = o.value("ok").toBool(),
                                   .text = o.value("text").toString(),
                                   .keyKind = o.value("keyKind").toString(),
                                   .durationMs = o.contains("durationMs") ? std::optional(o.value("durationMs").toInteger())
                                                                          : std::nullopt};
            const PartnerRequestRow row = partnerRequestRow(r, t);
            rows.push_back({row.time + u"  "_s + row.chip, row.text, row.meta});
        }
        plain.setRows(rows);
        plain.paint();
    }
};

void BM_LogFirstFrame(benchmark::State& state) {
    // The two labels are repeated word for word in main's verdict; change them together.
    benchFirstFramesInTurn<ShownLog, PlainLog>(state, "log first frame", "plain first frame");
}
void BM_LogScroll(benchmark::State& state) {
    // Both sides are loaded and painted before the turns begin, which keeps loading out of the
    // scrolling.
    ShownLog shown;
    PlainLog plain;
    benchScrollsInTurn(state, {"log scroll", shown.page->verticalScrollBar(), shown.page->viewport()},
                       {"plain scroll", plain.plain.scrollBar(), plain.plain.painted()});
}
} // namespace

// A fixed count of iterations keeps the library from choosing its own by elapsed time.
BENCHMARK(BM_LogFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LogScroll)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    return benchMain(argc, argv, [] {
        benchVerdict("5,000 partner requests, the answer to the first painted frame", "log first frame",
                     "plain first frame", kBenchLimit);
        benchVerdict("5,000 partner requests, scrolling end to end", "log scroll", "plain scroll", kBenchScrollLimit);
    });
}
