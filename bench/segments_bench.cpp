// The segments tab with 7 system segments, 40 own segments and 3,000 audiences, loaded from the
// in-process fake server: from the request to the first painted frame and scrolling the page end
// to end (the audiences a painted list), against a plain QListView of the same row texts read
// from the same answers.
#include "bench_run.h"
#include "fake_server.h"
#include "ui/crm/segments_tab.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QListView>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QScrollArea>
#include <QScrollBar>
#include <QStringListModel>

namespace {
constexpr int kOwn = 40;
constexpr int kAudiences = 3000;
const QString kApi = QStringLiteral("/api/v1");
const QSize kSize(1280, 900);

// The plain list reads this body by the same keys, "system" and "items". A key renamed here has to
// be renamed in plainPass too: one that isn't found there reads as an empty array, and its rows
// are missing without an error.
QJsonObject segments() {
    QJsonArray system;
    for (const char* code : {"NEW", "ACTIVE", "SLEEPING", "LOST", "VIP", "CHURN_RISK", "PROMO_DEPENDENT"})
        system.append(
            QJsonObject{{"code", code}, {"name", code}, {"size", 120}, {"rule", "Правило сегмента"}});
    QJsonArray own;
    for (int i = 0; i < kOwn; ++i)
        own.append(QJsonObject{{"id", QStringLiteral("s%1").arg(i)},
                               {"name", QStringLiteral("Сегмент %1").arg(i)},
                               {"size", 10 + i}});
    return QJsonObject{{"metricsAsOf", "2026-03-05T10:00:00Z"}, {"system", system}, {"items", own}};
}

QJsonObject audiences() {
    QJsonArray items;
    for (int i = 0; i < kAudiences; ++i) {
        QJsonObject a{{"id", QStringLiteral("a%1").arg(i)},
                      {"name", QStringLiteral("Аудитория %1").arg(i)},
                      {"createdAt", "2026-03-01T10:00:00Z"},
                      {"treatmentCount", 90 + i},
                      {"controlCount", 10}};
        // Odd rows carry a channel and even rows leave the key out, so 1,500 of the 3,000 have
        // one.
        if (i % 2)
            a.insert("channel", "SMS");
        items.append(a);
    }
    return QJsonObject{{"items", items}};
}

// Made on the first call and kept on the heap until the process ends, so both sides read from one
// server and share one sign-in.
BenchSignedIn& signedIn() {
    static auto* made = new BenchSignedIn({"crm.view", "crm.manage"}, [](FakeServer& server) {
        server.on("GET", kApi + "/crm/segments", FakeResponse::json(segments()));
        server.on("GET", kApi + "/crm/audiences", FakeResponse::json(audiences()));
    });
    return *made;
}

// Turns the event loop until the reply is finished, since the answer arrives through events;
// WaitForMoreEvents sleeps between them instead of spinning. A body that isn't a JSON object gives
// an empty one.
QJsonObject fetched(QNetworkAccessManager& net, const QString& path) {
    QNetworkReply* reply = net.get(QNetworkRequest(QUrl(signedIn().server.url(kApi + path))));
    while (!reply->isFinished())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    const QJsonObject read = QJsonDocument::fromJson(reply->readAll()).object();
    reply->deleteLater();
    return read;
}

double msSince(std::chrono::steady_clock::time_point start) {
    return since(start) * 1000;
}

// Handed to benchKeepPasses and read by main under the keys "tab" and "plainList". A key spelled
// differently in main would read as 0, since operator[] inserts what it doesn't find.
std::map<std::string, double> gOpen;
std::map<std::string, double> gScroll;

void tabPass(BenchPasses& f) {
    BenchSignedIn& bench = signedIn();
    QWidget window;
    window.resize(kSize);
    window.show();
    // The sign-in is made and the window is already up, so the figure covers making the tab, its
    // loading, layout and the paint.
    const auto start = std::chrono::steady_clock::now();
    auto* tab = new SegmentsTab(bench.controller(), &window);
    tab->resize(kSize);
    tab->show();
    // Both answers have to be in before the frame counts. The second condition relies on
    // kAudiences being above 0: with no audiences the loop would not end.
    while (!tab->segments() || tab->audiences().isEmpty())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    QCoreApplication::processEvents();
    benchPaintFrame(&window);
    f.open.push_back(msSince(start));
    auto* area = tab->findChild<QScrollArea*>(QStringLiteral("segmentsList"));
    // The maximum stays 0 until the content is laid out taller than the viewport, and there would
    // be no distance to scroll. This wait falls between the two clocks, so neither figure includes
    // it.
    while (area->verticalScrollBar()->maximum() == 0)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    const auto scrolled = std::chrono::steady_clock::now();
    scrollEndToEnd(area->verticalScrollBar(), area->viewport());
    f.scroll.push_back(msSince(scrolled));
    benchmark::DoNotOptimize(tab->audienceRows());
}

// The same rows' texts in a plain list.
void plainPass(QNetworkAccessManager& net, BenchPasses& f) {
    const auto start = std::chrono::steady_clock::now();
    const QJsonObject seg = fetched(net, QStringLiteral("/crm/segments"));
    const QJsonObject aud = fetched(net, QStringLiteral("/crm/audiences"));
    QStringList lines;
    for (const QJsonValue& v : seg.value(u"system").toArray())
        lines << v.toObject().value(u"name").toString() + QStringLiteral(" · ") +
                     QString::number(v.toObject().value(u"size").toInt()) + u'\n' +
                     v.toObject().value(u"rule").toString();
    for (const QJsonValue& v : seg.value(u"items").toArray())
        lines << v.toObject().value(u"name").toString();
    for (const QJsonValue& v : aud.value(u"items").toArray()) {
        const QJsonObject a = v.toObject();
        // The first ten characters of the ISO time are its date, so audience 0 reads "Аудитория 0"
        // over "2026-03-01 · воздействие 90 · контроль 10". With the 47 segments before them the
        // list has 3,047 rows.
        lines << a.value(u"name").toString() + u'\n' + a.value(u"createdAt").toString().left(10) +
                     QStringLiteral(" · воздействие ") + QString::number(a.value(u"treatmentCount").toInt()) +
                     QStringLiteral(" · контроль ") + QString::number(a.value(u"controlCount").toInt());
    }
    QStringListModel model(lines);
    QListView list;
    list.setModel(&model);
    // The scroll bar then counts pixels, as the scroll area's does, and not items.
    list.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list.resize(kSize);
    list.show();
    QCoreApplication::processEvents();
    benchPaintFrame(&list);
    f.open.push_back(msSince(start));
    const auto scrolled = std::chrono::steady_clock::now();
    scrollEndToEnd(list.verticalScrollBar(), list.viewport());
    f.scroll.push_back(msSince(scrolled));
}

// The tab and the plain list a pass each in turn.
void BM_InTurn(benchmark::State& state) {
    // Made once, outside the passes, so that its construction is in no timed part.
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
        benchVerdict("segments, the answers to the first painted frame", gOpen["tab"], gOpen["plainList"],
                     kBenchLimit);
        benchVerdict("segments, scrolling end to end", gScroll["tab"], gScroll["plainList"],
                     kBenchScrollLimit);
    });
}
