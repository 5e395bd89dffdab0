// The notification page's inbox with 5,000 notifications against a plain QListWidget of the
// same texts: opening (the page loads settings and inbox from the in-process fake server and
// paints its first frame; the list fills and paints) and scrolling the inbox end to end one
// page per repainted frame. Prints both times and their ratio.
#include "bench_run.h"
#include "fake_server.h"
#include "ui/settings/notifications_screen.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QListWidget>
#include <QScrollArea>

namespace {
constexpr int kCount = 5000;
const QString kApi = QStringLiteral("/api/v1");
const char* const kKinds[] = {"LOW_RATING", "ORDER_CANCELLED", "STOCK_LOW", "DELIVERY_LATE"};

QJsonArray items() {
    static const QJsonArray all = [] {
        QJsonArray out;
        const QDateTime start(QDate(2026, 12, 26), QTime(9, 0), Qt::UTC);
        for (int i = 0; i < kCount; ++i)
            out.append(QJsonObject{
                {"id", QStringLiteral("n-%1").arg(i)},
                {"kind", kKinds[i % 4]},
                {"important", i % 4 < 2},
                {"title", QStringLiteral("Заказ № %1 отменён").arg(1000 + i)},
                {"body", QStringLiteral("Гость отменил заказ до приготовления, филиал %1").arg(i % 7)},
                {"createdAt", start.addSecs(-i * 600).toString(Qt::ISODate)},
                {"readAt", i % 3 ? QJsonValue(start.toString(Qt::ISODate)) : QJsonValue()},
                {"entityType", "order"},
                {"entityId", QStringLiteral("o-%1").arg(i)},
                {"restaurantId", "r-1"}});
        return out;
    }();
    return all;
}

// The stand-in server's sample settings.
QJsonObject settings() {
    QFile file(QStringLiteral(TABRO_SOURCE_DIR "/tools/devserver/data/me/notification-settings.json"));
    (void)file.open(QIODevice::ReadOnly);
    return QJsonDocument::fromJson(file.readAll()).object();
}

double msSince(std::chrono::steady_clock::time_point start) {
    return since(start) * 1000;
}

std::map<std::string, double> gOpen;
std::map<std::string, double> gScroll;

// The scroll area that holds the inbox.
QScrollArea* inboxScroll(QWidget* page) {
    QWidget* inbox = page->findChild<QWidget*>(QStringLiteral("notificationsInbox"));
    for (QWidget* w = inbox; w; w = w->parentWidget())
        if (auto* scroll = qobject_cast<QScrollArea*>(w))
            return scroll;
    return nullptr;
}

void BM_NotificationsPage(benchmark::State& state) {
    FakeServer server;
    server.on("GET", kApi + "/me/notification-settings", FakeResponse::json(settings()));
    server.on("GET", kApi + "/me/notifications",
              FakeResponse::json(QJsonObject{{"items", items()}, {"unread", kCount / 3}}));
    server.listen();
    BenchController bench(server.url(kApi));
    double open = 0;
    double scroll = 0;
    for (auto _ : state) {
        QWidget window;
        window.resize(1280, 800);
        window.show();
        const auto start = std::chrono::steady_clock::now();
        auto* page = new NotificationsScreen(*bench.c, &window);
        page->resize(1280, 800);
        page->show();
        while (!page->findChild<QWidget*>(QStringLiteral("notificationsInbox")))
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
        QCoreApplication::processEvents();
        window.repaint();
        open += msSince(start);
        QScrollArea* area = inboxScroll(page);
        const auto scrolled = std::chrono::steady_clock::now();
        scrollEndToEnd(area->verticalScrollBar(), area->viewport());
        scroll += msSince(scrolled);
        benchmark::DoNotOptimize(area->verticalScrollBar()->maximum());
    }
    gOpen["page"] = open / double(state.iterations());
    gScroll["page"] = scroll / double(state.iterations());
    state.counters["open_ms"] = gOpen["page"];
    state.counters["scroll_ms"] = gScroll["page"];
}

void BM_PlainList(benchmark::State& state) {
    const QJsonArray all = items();
    double open = 0;
    double scroll = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        QListWidget list;
        for (const QJsonValue& item : all)
            list.addItem(item[QStringLiteral("title")].toString() + u'\n' +
                         item[QStringLiteral("body")].toString());
        list.resize(1280, 800);
        list.show();
        QCoreApplication::processEvents();
        list.repaint();
        open += msSince(start);
        const auto scrolled = std::chrono::steady_clock::now();
        scrollEndToEnd(list.verticalScrollBar(), list.viewport());
        scroll += msSince(scrolled);
    }
    gOpen["plain"] = open / double(state.iterations());
    gScroll["plain"] = scroll / double(state.iterations());
    state.counters["open_ms"] = gOpen["plain"];
    state.counters["scroll_ms"] = gScroll["plain"];
}
} // namespace

BENCHMARK(BM_NotificationsPage)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PlainList)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    return benchMain(argc, argv, [] {
        benchVerdict("5,000 notifications, opening", gOpen["page"], gOpen["plain"], kBenchLimit);
        benchVerdict("5,000 notifications, scrolling end to end", gScroll["page"], gScroll["plain"], kBenchScrollLimit);
    });
}
