// An object's journal history of 3,000 entries in its card's block, against a plain QListView of
// the same texts, both loaded from the in-process fake server: from the request to the first
// painted frame, and scrolling end to end one page per repainted frame.
#include "bench_run.h"
#include "fake_server.h"
#include "ui/journal/journal_common.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QListView>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QScrollArea>
#include <QStringListModel>
#include <QVBoxLayout>

namespace {
// Both sides read the same 3,000 entries from one answer, so a change here alters the work of the
// block and of the plain list alike.
constexpr int kCount = 3000;
const QString kApi = QStringLiteral("/api/v1");
const QString kPath = QStringLiteral("/journal/objects/till_session/s1");
const QSize kSize(720, 800);

// The object is built once, in the static's initialiser, and later calls return a cheap shared
// copy. Both passes call signedIn() before they start their clocks, so building the entries is
// never timed.
QJsonObject history() {
    static const QJsonObject all = [] {
        QJsonArray out;
        const char* const results[] = {"SUCCESS", "SUCCESS", "REJECTED", "ERROR"};
        for (int i = 0; i < kCount; ++i) {
            // The fields cycle with different periods, so neighbours differ yet each run gets the
            // same data. Entry 30 is dated 03.12.2026 (30 % 28 = 2, plus 1) at 14:30 (8 + 30 %
            // 12), by cashier 0, with the result REJECTED (30 % 4 = 2). Days stop at 28, and
            // entries are not in time order.
            QJsonObject e{
                {"id", QStringLiteral("e%1").arg(i)},
                {"source", "audit"},
                {"date", QStringLiteral("%1.12.2026").arg(1 + i % 28, 2, 10, QLatin1Char('0'))},
                {"time", QStringLiteral("%1:%2").arg(8 + i % 12).arg(i % 60, 2, 10, QLatin1Char('0'))},
                {"actor", QJsonObject{{"id", "u1"}, {"name", QStringLiteral("Кассир%1 Имя").arg(i % 30)}}},
                {"roles", QJsonArray{"Кассир"}},
                {"restaurant", QJsonObject{{"name", "Абая"}}},
                {"result", QJsonObject{{"code", results[i % 4]}, {"name", "Итог"}}},
                {"origin", QJsonObject{{"code", "POS"}, {"name", "Касса"}}},
                {"description", QStringLiteral("Внесение наличных в кассу № %1 перед началом смены").arg(i)}};
            // Optional keys are left out, not sent empty. Entry 5 has an importance, entry 7 a
            // reason, entry 35 both, so the entries do not all carry the same content.
            if (i % 5 == 0)
                e.insert("importance", QJsonObject{{"code", "HIGH"}, {"name", "Высокая"}});
            if (i % 7 == 0)
                e.insert("reason", QStringLiteral("Размен для сдачи"));
            out.append(e);
        }
        return QJsonObject{{"items", out}};
    }();
    return all;
}

// Made on the first call and shared by the passes of both sides. It is held by a plain static
// pointer, so its destructor does not run at exit.
BenchSignedIn& signedIn() {
    static auto* made = new BenchSignedIn({"journal.till.view"}, [](FakeServer& server) {
        server.on("GET", kApi + kPath, FakeResponse::json(history()));
        server.on("GET", kApi + "/journal/dictionary", FakeResponse::json(QJsonObject{}));
    });
    return *made;
}

double msSince(std::chrono::steady_clock::time_point start) {
    return since(start) * 1000;
}

// Filled by BM_InTurn and read in main under the same keys. A misspelt key would not fail:
// operator[] adds it with the value 0.
std::map<std::string, double> gMs;

// Times our side. The empty scroll area is made before the clock starts, while the section, its
// request and its layout all fall inside the time to open.
void blockPass(BenchPasses& f) {
    BenchSignedIn& bench = signedIn();
    QScrollArea area;
    area.setWidgetResizable(true);
    area.resize(kSize);
    const auto start = std::chrono::steady_clock::now();
    auto* shown = new JournalHistorySection(bench.controller(), u"till_session"_qs, u"s1"_qs);
    // The scroll area takes ownership of the section here and deletes it when the pass ends, so
    // every pass starts with a new one.
    area.setWidget(shown);
    area.show();
    JournalTiles* tiles = nullptr;
    // The tiles child is the sign that the answer has come and been turned into widgets. Between
    // checks the loop sleeps until an event arrives.
    while (!(tiles = shown->findChild<JournalTiles*>()))
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    QCoreApplication::processEvents();
    benchPaintFrame(&area);
    f.open.push_back(msSince(start));
    // The block's height is laid out on the loop's next pass: settled first, so that the
    // scroll runs over all the entries, as the plain list's does.
    benchSettle();
    const auto scrolled = std::chrono::steady_clock::now();
    f.frames += scrollEndToEnd(area.verticalScrollBar(), area.viewport());
    f.scroll.push_back(msSince(scrolled));
}

// The plain list's rows as tall as ours, so that a page holds as many.
constexpr int kPitch = 96;

// Does by hand what the section does for itself: request, parse, make the texts, show. All of it
// is inside the clock, as on our side.
void plainPass(QNetworkAccessManager& net, BenchPasses& f) {
    BenchSignedIn& bench = signedIn();
    const QString url = bench.server.url(kApi + kPath);
    const auto start = std::chrono::steady_clock::now();
    QNetworkReply* reply = net.get(QNetworkRequest(QUrl(url)));
    while (!reply->isFinished())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    const QJsonArray all = QJsonDocument::fromJson(reply->readAll()).object().value(u"items").toArray();
    reply->deleteLater();
    QStringList texts;
    texts.reserve(all.size());
    for (const QJsonValue& value : all) {
        const QJsonObject e = value.toObject();
        texts << e.value(u"date").toString() + u' ' + e.value(u"time").toString() + u'\n' +
                     e.value(u"description").toString() + u'\n' +
                     e.value(u"actor").toObject().value(u"name").toString() + u" · " +
                     e.value(u"origin").toObject().value(u"name").toString();
    }
    // Declared before the view, so it is destroyed after it and the view does not outlive its
    // model.
    QStringListModel lines(texts);
    QListView list;
    list.setModel(&lines);
    list.setUniformItemSizes(true);
    // The grid fixes the pitch whatever the text's own height: 800 / 96 gives a little over 8 rows
    // a page, and 3,000 rows make 288,000 pixels.
    list.setGridSize(QSize(kSize.width() - 20, kPitch));
    // By pixel, the scroll bar counts in the same unit as the scroll area's bar; by item, a page
    // step would mean something else.
    list.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list.resize(kSize);
    list.show();
    QCoreApplication::processEvents();
    benchPaintFrame(&list);
    f.open.push_back(msSince(start));
    benchSettle();
    const auto scrolled = std::chrono::steady_clock::now();
    f.frames += scrollEndToEnd(list.verticalScrollBar(), list.viewport());
    f.scroll.push_back(msSince(scrolled));
}

// The history block and the plain list a pass each in turn.
void BM_InTurn(benchmark::State& state) {
    QNetworkAccessManager net;
    BenchPasses ours, plain;
    benchInTurn(
        state, [&] { blockPass(ours); }, [&] { plainPass(net, plain); });
    // The median of the passes is taken, so one slow pass does not set the figure.
    keepLeast(gMs, "block open", median(ours.open));
    keepLeast(gMs, "block scroll", median(ours.scroll));
    keepLeast(gMs, "plain open", median(plain.open));
    keepLeast(gMs, "plain scroll", median(plain.scroll));
    state.counters["open_ms"] = gMs["block open"];
    state.counters["scroll_ms"] = gMs["block scroll"];
    state.counters["frames"] = ours.framesPerPass();
}
} // namespace

BENCHMARK(BM_InTurn)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    return benchMain(argc, argv, [] {
        benchVerdict("3,000 journal entries of one object, the answer to the first painted frame",
                     gMs["block open"], gMs["plain open"], kBenchLimit);
        benchVerdict("3,000 journal entries of one object, scrolling end to end", gMs["block scroll"],
                     gMs["plain scroll"], kBenchScrollLimit);
    });
}
