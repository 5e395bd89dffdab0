// The notification page's inbox with 5,000 notifications against a plain QListView over a
// QSortFilterProxyModel of the same texts, both loaded from the in-process fake server: opening
// (the page loads settings and inbox and paints its first frame; the plain list gets the same
// answer, fills and paints) and scrolling the inbox end to end one page per repainted frame.
#include "bench_run.h"
#include "fake_server.h"
#include "ui/settings/notifications_screen.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QListView>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSortFilterProxyModel>
#include <QStringListModel>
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

void pagePass(BenchController& bench, BenchPasses& f) {
    QWidget window;
    window.resize(1280, 800);
    window.show();
    const auto start = std::chrono::steady_clock::now();
    auto* page = new NotificationsScreen(*bench.c, &window);
    page->resize(1280, 800);
    page->show();
    while (!page->findChild<QWidget*>(QStringLiteral("notificationsInbox")))
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    QCoreApplication::processEvents();
    benchPaintFrame(&window);
    f.open.push_back(msSince(start));
    QScrollArea* area = inboxScroll(page);
    const auto scrolled = std::chrono::steady_clock::now();
    scrollEndToEnd(area->verticalScrollBar(), area->viewport());
    f.scroll.push_back(msSince(scrolled));
    benchmark::DoNotOptimize(area->verticalScrollBar()->maximum());
}

// The plain list loads the same answer from the same server, so both pay for the transfer.
void plainPass(FakeServer& server, QNetworkAccessManager& net, BenchPasses& f) {
    const auto start = std::chrono::steady_clock::now();
    QNetworkReply* reply = net.get(QNetworkRequest(QUrl(server.url(kApi + "/me/notifications"))));
    while (!reply->isFinished())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    const QJsonArray all = QJsonDocument::fromJson(reply->readAll()).object().value(u"items").toArray();
    reply->deleteLater();
    QStringList lines;
    lines.reserve(all.size());
    for (const QJsonValue& item : all)
        lines << item[QStringLiteral("title")].toString() + u'\n' + item[QStringLiteral("body")].toString();
    QStringListModel model(lines);
    QSortFilterProxyModel proxy;
    proxy.setSourceModel(&model);
    QListView list;
    list.setModel(&proxy);
    list.resize(1280, 800);
    list.show();
    QCoreApplication::processEvents();
    benchPaintFrame(&list);
    f.open.push_back(msSince(start));
    const auto scrolled = std::chrono::steady_clock::now();
    scrollEndToEnd(list.verticalScrollBar(), list.viewport());
    f.scroll.push_back(msSince(scrolled));
}

// The page and the plain list a pass each in turn.
void BM_InTurn(benchmark::State& state) {
    FakeServer server;
    server.on("GET", kApi + "/me/notification-settings", FakeResponse::json(settings()));
    server.on("GET", kApi + "/me/notifications",
              FakeResponse::json(QJsonObject{{"items", items()}, {"unread", kCount / 3}}));
    server.listen();
    BenchController bench(server.url(kApi));
    // The plain list loads the same answer from a server of its own, so both pay for the transfer.
    FakeServer plainServer;
    plainServer.on("GET", kApi + "/me/notifications",
                   FakeResponse::json(QJsonObject{{"items", items()}, {"unread", kCount / 3}}));
    plainServer.listen();
    QNetworkAccessManager net;
    BenchPasses ours, plain;
    benchInTurn(
        state, [&] { pagePass(bench, ours); }, [&] { plainPass(plainServer, net, plain); });
    benchKeepPasses(state, gOpen, gScroll, "page", ours, "plain", plain);
}
} // namespace

BENCHMARK(BM_InTurn)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    return benchMain(argc, argv, [] {
        benchVerdict("5,000 notifications, opening", gOpen["page"], gOpen["plain"], kBenchLimit);
        benchVerdict("5,000 notifications, scrolling end to end", gScroll["page"], gScroll["plain"], kBenchScrollLimit);
    });
}
