// The count screen with 3,000 positions against a plain QListView of the same rows' texts:
// opening the count until its first frame is painted, and the reload after one inline count,
// in which rows and inline fields are updated in place. Prints the figures and their ratios.
#include "bench_run.h"
#include "fake_server.h"
#include "state/stock/stock_queue.h"
#include "ui/stock/inventory_session_screen.h"

#include <QJsonArray>
#include <QLineEdit>
#include <QListView>
#include <QScrollArea>
#include <QStringListModel>

namespace {
constexpr int kLines = 3000;
const QString kBase = BenchSignedIn::base;

QJsonObject bigCount(int counted) {
    QJsonArray lines;
    for (int i = 0; i < kLines; ++i) {
        QJsonObject line{{"id", QStringLiteral("l%1").arg(i)},
                         {"itemId", QStringLiteral("i%1").arg(i)},
                         {"itemName", QStringLiteral("Позиция склада номер %1").arg(i)},
                         {"baseUnit", i % 3 ? "g" : "pcs"},
                         {"provisionalSystemQty", QStringLiteral("%1").arg(1000 + i)}};
        QJsonArray attempts;
        if (i < counted) {
            attempts.append(QJsonObject{{"id", QStringLiteral("a%1").arg(i)},
                                        {"attemptNo", 1},
                                        {"actualQty", QStringLiteral("%1").arg(990 + i)},
                                        {"countedAt", "2025-03-10T04:00:00Z"}});
            line.insert("varianceQty", "-10");
            line.insert("finalSystemQty", QStringLiteral("%1").arg(1000 + i));
        }
        // Must follow the append above: the line stores its own value of the array, and an attempt
        // added afterwards would not reach it. Uncounted lines get an empty array, not a missing
        // key.
        line.insert("attempts", attempts);
        lines.append(line);
    }
    return {{"id", "s1"},     {"version", 1},   {"status", "COUNTING"},
            {"kind", "FULL"}, {"blind", false}, {"lines", lines}};
}

QStringList plainLines(int counted) {
    QStringList out;
    for (int i = 0; i < kLines; ++i)
        out << QStringLiteral("Позиция склада номер %1\n").arg(i) +
                   (i < counted ? QStringLiteral("Посчитано: %1 г").arg(990 + i)
                                : QStringLiteral("Не посчитано"));
    return out;
}

BenchSignedIn& signedIn() {
    static auto* made = new BenchSignedIn({"stock.view", "inventory.post"}, [](FakeServer& server) {
        // The screen's own loads are answered, and the benchmark hands it the counts.
        server.on("GET", kBase + "/inventory-sessions/s1", FakeResponse::error(404, QStringLiteral("NOT_FOUND")));
        server.setFallback([](const FakeRequest&) { return FakeResponse::json(QJsonObject{{"items", QJsonArray{}}}); });
    });
    return *made;
}

const QSize kSize(1280, 800);

void paint(QWidget* screen) {
    benchPaintFrame(screen);
}

// Shows the empty screen first and publishes the count into it, so the rows are built in a visible
// window of the final size. Reading the JSON happens in here too and so falls within the opening
// clock.
std::unique_ptr<InventorySessionScreen> openCount(const QJsonObject& count) {
    auto screen = std::make_unique<InventorySessionScreen>(signedIn().controller(), QStringLiteral("s1"), true);
    screen->resize(kSize);
    screen->show();
    screen->_publish(InventorySession::fromJson(count));
    QCoreApplication::processEvents();
    paint(screen.get());
    return screen;
}

void BM_CountOpen(benchmark::State& state) {
    // Built once outside the clocks. Half the lines are counted, so both kinds of row occur.
    const QJsonObject count = bigCount(kLines / 2);
    std::vector<double> oursTimes, plainTimes;
    benchInTurn(
        state,
        [&] {
            const auto start = std::chrono::steady_clock::now();
            auto screen = openCount(count);
            oursTimes.push_back(since(start));
            // Teardown is left out of the time, but finished here: objects waiting for deleteLater
            // would otherwise burden the plain pass that follows.
            screen.reset();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        },
        [&] {
            const auto start = std::chrono::steady_clock::now();
            // The texts are made inside the clock, to stand against the reading of the JSON on the
            // other side.
            QStringListModel model(plainLines(kLines / 2));
            QListView view;
            view.setModel(&model);
            view.resize(kSize);
            view.show();
            benchPaintFrame(&view);
            plainTimes.push_back(since(start));
        });
    record(state, "count open", median(oursTimes), 1);
    record(state, "plain open", median(plainTimes), 1);
}

// Keeps one screen and one list through all the passes, as a reload is about changing rows that
// already exist.
void BM_CountReload(benchmark::State& state) {
    const QJsonObject before = bigCount(kLines / 2);
    // Differs from before in one line: l1500 goes from no attempt to a counted 2490 (990 + 1500).
    const QJsonObject after = bigCount(kLines / 2 + 1);
    auto screen = openCount(before);
    QStringListModel model(plainLines(kLines / 2));
    QListView view;
    view.setModel(&model);
    view.resize(kSize);
    view.show();
    QCoreApplication::processEvents();
    std::vector<double> oursTimes, plainTimes;
    benchInTurn(
        state,
        [&] {
            // Puts the earlier count back and paints it before the clock starts, so each timed
            // publish brings the same single change and carries no pending work from the reset.
            screen->_publish(InventorySession::fromJson(before));
            paint(screen.get());
            const auto start = std::chrono::steady_clock::now();
            screen->_publish(InventorySession::fromJson(after));
            paint(screen.get());
            oursTimes.push_back(since(start));
        },
        [&] {
            model.setStringList(plainLines(kLines / 2));
            benchPaintFrame(&view);
            const auto start = std::chrono::steady_clock::now();
            // setStringList resets the whole model, so the list starts over with all its rows even
            // though one text changed.
            model.setStringList(plainLines(kLines / 2 + 1));
            benchPaintFrame(&view);
            plainTimes.push_back(since(start));
        });
    // The names are the only link to the verdicts in main, which look the figures up by the same
    // strings.
    record(state, "count reload", median(oursTimes), 1);
    record(state, "plain reload", median(plainTimes), 1);
}

} // namespace

BENCHMARK(BM_CountOpen)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CountReload)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv) {
    return benchMain(
        argc, argv,
        [] {
            benchVerdict("count of 3,000 positions, open", "count open", "plain open", kBenchLimit);
            benchVerdict("count of 3,000 positions, reload after one count", "count reload", "plain reload",
                         kBenchLimit);
        },
        BenchLook::bare);
}
