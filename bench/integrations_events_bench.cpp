// The aggregators tab with 5,000 outgoing events (and three connection cards), loaded from the
// in-process fake server, wide and narrow: from the request to the first painted frame and
// scrolling the page end to end, against a plain QTableView over a QSortFilterProxyModel (a
// QListView when narrow) of the same events' texts, formatted the same, read from the same answer.
#include "bench_run.h"
#include "fake_server.h"
#include "i18n/common/strings.h"
#include "i18n/sites/sites_texts.h"
#include "ui/integrations/integration_words.h"
#include "ui/integrations/integrations_screen.h"

#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QListView>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QScrollArea>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>

#include <functional>

namespace {
// Also the divisor that turns the measured page height into a plain row's height. The dead and
// pending totals are a fifth of it, so keep it a multiple of the five statuses.
constexpr int kEvents = 5000;
// Prefixes both the routes registered on the fake server and the paths fetch asks for, so both
// sides read one answer.
const QString kApi = QStringLiteral("/api/v1");
const QSize kWide(1600, 1000);
const QSize kNarrow(900, 1000);

// Three connection cards. The upper-cased code of each equals one of the integrationCode values in
// events(), so every event belongs to a card that exists.
QJsonObject integrations() {
    QJsonArray items;
    for (const char* provider : {"wolt", "glovo", "yandex_eda"})
        items.append(QJsonObject{{"id", provider},
                                 {"version", 1},
                                 {"code", QString::fromLatin1(provider).toUpper()},
                                 {"provider", provider},
                                 {"name", provider},
                                 {"status", "ACTIVE"},
                                 {"health", QJsonObject{{"state", "DEGRADED"}, {"dead", 3}}},
                                 {"credentials", QJsonObject{{"webhookSecret", true}, {"apiToken", true}}},
                                 {"venues", QJsonArray{}},
                                 {"capabilities", QJsonObject{{"availabilitySync", true}}}});
    return QJsonObject{{"items", items}};
}

QJsonObject events() {
    // Built on the first call only; later calls hand out an implicitly shared copy, not another
    // 5,000 objects.
    static const QJsonObject all = [] {
        const QStringList statuses{"DEAD", "FAILED", "PENDING", "SUCCEEDED", "DISMISSED"};
        const QStringList codes{"WOLT", "GLOVO", "YANDEX_EDA"};
        QJsonArray items;
        // The fields cycle with different periods, so neighbouring rows differ. Event 7 takes the
        // second code, status PENDING, 7 attempts and the reference W-7; event 8 takes the third
        // code, SUCCEEDED, 8 attempts and a null reference, because 8 % 4 is 0.
        for (int i = 0; i < kEvents; ++i)
            items.append(QJsonObject{{"id", QStringLiteral("e%1").arg(i)},
                                     {"integrationCode", codes[i % codes.size()]},
                                     {"kindName", QStringLiteral("Статус заказа «готов» %1").arg(i % 40)},
                                     {"status", statuses[i % statuses.size()]},
                                     {"attempts", i % 9},
                                     {"maxAttempts", 8},
                                     {"lastAttemptAt", "2026-03-05T03:07:00Z"},
                                     {"externalOrderRef", i % 4 ? QJsonValue(QStringLiteral("W-%1").arg(i)) : QJsonValue()},
                                     {"lastError", "no answer in 15000 ms"}});
        // Five statuses in rotation over 5,000 events give exactly 1,000 of each, which is what
        // these totals state.
        return QJsonObject{{"dead", kEvents / 5}, {"pending", kEvents / 5}, {"items", items}};
    }();
    return all;
}

BenchSignedIn& signedIn() {
    // Made on first use and never deleted, so the server and the session serve every pass and no
    // destructor runs for them at exit. The answers are built when the routes are registered, not
    // at each request.
    static auto* made = new BenchSignedIn({"integration.manage"}, [](FakeServer& server) {
        server.on("GET", kApi + "/integrations", FakeResponse::json(integrations()));
        server.on("GET", kApi + "/integration-events", FakeResponse::json(events()));
    });
    return *made;
}

double msSince(std::chrono::steady_clock::time_point start) {
    return since(start) * 1000;
}

// Keyed by the names given to inTurn: wide, plainTable, narrow and plainList. A name whose
// benchmark was not run reads as 0 in main, since operator[] adds the entry.
std::map<std::string, double> gOpen;
std::map<std::string, double> gScroll;
std::map<std::string, int> gFrames;
// Written by eventsPass alone and read by plainPass for its row height, so ours has to run before
// the plain view.
std::map<std::string, int> gHeight;

// Waits for the answer by turning the event loop, sleeping between events. A reply that holds no
// valid JSON object gives an empty object, hence a view without rows.
QJsonObject fetch(const QString& path) {
    static QNetworkAccessManager* net = new QNetworkAccessManager;
    QNetworkReply* reply = net->get(QNetworkRequest(QUrl(signedIn().server.url(kApi + path))));
    while (!reply->isFinished())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    const QJsonObject read = QJsonDocument::fromJson(reply->readAll()).object();
    reply->deleteLater();
    return read;
}

// One pass: the tab made, its first frame after the answers, and (when scrolled) the page
// scrolled end to end; the milliseconds of both.
std::pair<double, double> eventsPass(const std::string& name, QSize size, bool scrolled) {
    // Taken before the clock starts, so that the first call's server set-up and sign-in are not
    // counted.
    BenchSignedIn& bench = signedIn();
    double open = 0, scroll = 0;
    {
        // The inner scope destroys the window, and with it the tab it owns, before the deferred
        // deletes are sent below; no page of one pass lives on into the next.
        QWidget window;
        window.resize(size);
        window.show();
        // The window is already shown here; the tab's construction, its requests, the parsing and
        // the layout all fall inside the figure.
        const auto start = std::chrono::steady_clock::now();
        auto* tab = new AggregatorsTab(bench.controller(), &window);
        tab->resize(size);
        tab->show();
        auto* area = tab->findChild<QScrollArea*>(QStringLiteral("aggregatorsPage"));
        // Two conditions: the answer has come, and its rows have been laid out. The scroll range
        // is the content's height less the viewport's, so 10,000 is reached once 5,000 events
        // average a little over 2 px each. There is no timeout.
        while (!tab->events() || area->verticalScrollBar()->maximum() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        // Runs what the last turn of the loop posted, so that the painted frame shows the finished
        // layout.
        QCoreApplication::processEvents();
        benchPaintFrame(&window);
        open += msSince(start);
        // After the clock was read, so settling counts neither towards opening nor towards
        // scrolling.
        benchSettle();
        // Recorded in the untimed pass too, so the very first plainPass already finds a height.
        gHeight[name] = area->widget()->height();
        // Without scrolling the second figure stays 0 and the frame count keeps its earlier value.
        if (scrolled) {
            const auto from = std::chrono::steady_clock::now();
            gFrames[name] = scrollEndToEnd(area->verticalScrollBar(), area->viewport());
            scroll += msSince(from);
        }
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return {open, scroll};
}

// One untimed pass first, on either side: the first page of a process also grows the heap and
// the caches that every later one reuses. Then the timed passes (pass(true) also scrolls).
// The same events' texts, as a newcomer would show them.
std::pair<double, double> plainPass(const std::string& name, QSize size, bool table, bool scrolled) {
    const SitesTexts& t = Strings::of().sites();
    double open = 0, scroll = 0;
    {
        const auto start = std::chrono::steady_clock::now();
        // Inside the timed span, as the tab's own request is in eventsPass.
        const QJsonObject read = fetch(QStringLiteral("/integration-events"));
        QStandardItemModel model;
        model.setColumnCount(table ? 6 : 1);
        for (const QJsonValue& v : read.value(u"items").toArray()) {
            const QJsonObject e = v.toObject();
            const QString time = AggregatorsTab::_time(e.value(u"lastAttemptAt").toString());
            const QString partner = partnerName(e.value(u"integrationCode").toString(), t);
            const QString status = t.eventStatus(e.value(u"status").toString());
            const int attempts = e.value(u"attempts").toInt();
            if (table) {
                // The model takes ownership of the items. Every fourth event has a null reference,
                // which is not a string and so shows the word for none.
                model.appendRow({new QStandardItem(time), new QStandardItem(partner),
                                 new QStandardItem(e.value(u"kindName").toString()),
                                 new QStandardItem(e.value(u"externalOrderRef").isString()
                                                       ? e.value(u"externalOrderRef").toString()
                                                       : t.noneWord()),
                                 new QStandardItem(QString::number(attempts)), new QStandardItem(status)});
            } else {
                model.appendRow(new QStandardItem(partner + QStringLiteral(" · ") + e.value(u"kindName").toString() +
                                                  u'\n' + t.attemptsAt(time, attempts) + QStringLiteral(" · ") +
                                                  status));
            }
        }
        // No filter and no sort are set, so the proxy passes all rows in order and costs only its
        // index mapping. Model, proxy and view are declared in this order so that the view is
        // destroyed first.
        QSortFilterProxyModel proxy;
        proxy.setSourceModel(&model);
        std::unique_ptr<QAbstractItemView> view;
        // A measured page of 300,000 px, for example, gives rows of 300,000 / 5,000 = 60 px. The
        // division drops the remainder and max keeps the result at 1 or more; with no height
        // measured yet, the view's default stays.
        if (table) {
            auto* v = new QTableView;
            // The scroll bar then counts pixels, as the tab's scroll area does, rather than rows.
            v->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
            // As tall as our page on average, so that both scroll the same height.
            if (gHeight["wide"] > 0)
                v->verticalHeader()->setDefaultSectionSize(std::max(1, gHeight["wide"] / kEvents));
            view.reset(v);
        } else {
            auto* v = new QListView;
            v->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
            // Lets the view take one item's size for all instead of asking for each of the 5,000.
            v->setUniformItemSizes(true);
            if (gHeight["narrow"] > 0)
                v->setGridSize(QSize(size.width() - 20, std::max(1, gHeight["narrow"] / kEvents)));
            view.reset(v);
        }
        view->setModel(&proxy);
        view->resize(size);
        view->show();
        QCoreApplication::processEvents();
        benchPaintFrame(view.get());
        open += msSince(start);
        benchSettle();
        if (scrolled) {
            const auto from = std::chrono::steady_clock::now();
            gFrames[name] = scrollEndToEnd(view->verticalScrollBar(), view->viewport());
            scroll += msSince(from);
        }
    }
    // Deletes the reply that fetch left to deleteLater; a local processEvents loop may leave such
    // deletes pending.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return {open, scroll};
}

// One untimed pass of each first, then a timed pass of ours and of the plain view in turn.
void inTurn(benchmark::State& state, const std::string& name, const std::string& plainName, QSize size,
            bool table) {
    // The figures are dropped, but the page height stays. plainPass looks it up under the fixed
    // keys "wide" and "narrow", so name must be "wide" when table is true and "narrow" when it is
    // false.
    eventsPass(name, size, false);
    plainPass(plainName, size, table, false);
    // Index 0 is ours, 1 the plain view.
    std::vector<double> open[2], scroll[2];
    const auto kept = [&](int side, std::pair<double, double> figures) {
        open[side].push_back(figures.first);
        scroll[side].push_back(figures.second);
    };
    benchInTurn(
        state, [&] { kept(0, eventsPass(name, size, true)); },
        [&] { kept(1, plainPass(plainName, size, table, true)); });
    // The median keeps one slow pass from setting the figure: of 410, 395 and 600 ms it takes 410.
    keepLeast(gOpen, name, median(open[0]));
    keepLeast(gScroll, name, median(scroll[0]));
    keepLeast(gOpen, plainName, median(open[1]));
    keepLeast(gScroll, plainName, median(scroll[1]));
    // Only our figures become counters; the plain ones show in the verdicts.
    state.counters["open_ms"] = gOpen[name];
    state.counters["scroll_ms"] = gScroll[name];
}

void BM_Wide(benchmark::State& state) {
    inTurn(state, "wide", "plainTable", kWide, true);
}
void BM_Narrow(benchmark::State& state) {
    inTurn(state, "narrow", "plainList", kNarrow, false);
}
} // namespace

// A fixed count, so the library does not pick its own number of these long passes.
BENCHMARK(BM_Wide)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Narrow)->Unit(benchmark::kMillisecond)->Iterations(3);

// The lambda reads the maps that the benchmarks fill, so it has its figures only after they have
// run.
int main(int argc, char** argv) {
    return benchMain(argc, argv, [] {
        benchVerdict("integration events, 5,000, wide, the answer to the first painted frame", gOpen["wide"],
                     gOpen["plainTable"], kBenchLimit);
        benchVerdict("integration events, 5,000, wide, scrolling end to end", gScroll["wide"], gScroll["plainTable"],
                     kBenchScrollLimit);
        benchVerdict("integration events, 5,000, narrow, the answer to the first painted frame", gOpen["narrow"],
                     gOpen["plainList"], kBenchLimit);
        benchVerdict("integration events, 5,000, narrow, scrolling end to end", gScroll["narrow"],
                     gScroll["plainList"], kBenchScrollLimit);
        // Frames and heights are printed so that a reader can tell whether both sides scrolled a
        // comparable distance.
        std::printf("integration events, frames: wide %d / plain %d, narrow %d / plain %d; heights wide %d, narrow %d\n",
                    gFrames["wide"], gFrames["plainTable"], gFrames["narrow"], gFrames["plainList"], gHeight["wide"],
                    gHeight["narrow"]);
    });
}
