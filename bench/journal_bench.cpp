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
constexpr int kCount = 3000;
const QString kApi = QStringLiteral("/api/v1");
const QString kPath = QStringLiteral("/journal/objects/till_session/s1");
const QSize kSize(720, 800);

QJsonObject history() {
    static const QJsonObject all = [] {
        QJsonArray out;
        const char* const results[] = {"SUCCESS", "SUCCESS", "REJECTED", "ERROR"};
        for (int i = 0; i < kCount; ++i) {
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

std::map<std::string, double> gMs;

void block(benchmark::State& state) {
    BenchSignedIn& bench = signedIn();
    double open = 0;
    double scroll = 0;
    long frames = 0;
    for (auto _ : state) {
        QScrollArea area;
        area.setWidgetResizable(true);
        area.resize(kSize);
        const auto start = std::chrono::steady_clock::now();
        auto* shown = new JournalHistorySection(bench.controller(), u"till_session"_qs, u"s1"_qs);
        area.setWidget(shown);
        area.show();
        JournalTiles* tiles = nullptr;
        while (!(tiles = shown->findChild<JournalTiles*>()))
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        QCoreApplication::processEvents();
        benchPaintFrame(&area);
        open += msSince(start);
        // The block's height is laid out on the loop's next pass: settled first, so that the
        // scroll runs over all the entries, as the plain list's does.
        benchSettle();
        const auto scrolled = std::chrono::steady_clock::now();
        frames += scrollEndToEnd(area.verticalScrollBar(), area.viewport());
        scroll += msSince(scrolled);
    }
    keepLeast(gMs, "block open", open / double(state.iterations()));
    keepLeast(gMs, "block scroll", scroll / double(state.iterations()));
    state.counters["open_ms"] = gMs["block open"];
    state.counters["scroll_ms"] = gMs["block scroll"];
    state.counters["frames"] = double(frames) / double(state.iterations());
}

// The plain list's rows as tall as ours, so that a page holds as many.
constexpr int kPitch = 96;

void plain(benchmark::State& state) {
    BenchSignedIn& bench = signedIn();
    QNetworkAccessManager net;
    double open = 0;
    double scroll = 0;
    long frames = 0;
    const QString url = bench.server.url(kApi + kPath);
    for (auto _ : state) {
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
        QStringListModel lines(texts);
        QListView list;
        list.setModel(&lines);
        list.setUniformItemSizes(true);
        list.setGridSize(QSize(kSize.width() - 20, kPitch));
        list.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        list.resize(kSize);
        list.show();
        QCoreApplication::processEvents();
        benchPaintFrame(&list);
        open += msSince(start);
        benchSettle();
        const auto scrolled = std::chrono::steady_clock::now();
        frames += scrollEndToEnd(list.verticalScrollBar(), list.viewport());
        scroll += msSince(scrolled);
    }
    keepLeast(gMs, "plain open", open / double(state.iterations()));
    keepLeast(gMs, "plain scroll", scroll / double(state.iterations()));
    state.counters["open_ms"] = gMs["plain open"];
    state.counters["scroll_ms"] = gMs["plain scroll"];
    state.counters["frames"] = double(frames) / double(state.iterations());
}

void BM_HistoryBlock(benchmark::State& state) {
    block(state);
}
void BM_PlainList(benchmark::State& state) {
    plain(state);
}
} // namespace

BENCHMARK(BM_HistoryBlock)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PlainList)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    return benchMain(argc, argv, [] {
        benchVerdict("3,000 journal entries of one object, the answer to the first painted frame",
                     gMs["block open"], gMs["plain open"], kBenchLimit);
        benchVerdict("3,000 journal entries of one object, scrolling end to end", gMs["block scroll"],
                     gMs["plain scroll"], kBenchScrollLimit);
    });
}
