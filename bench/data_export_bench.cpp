// The data export tab with a journal of 2,000 exports (every state, ordered by many people),
// loaded from the in-process fake server: from the request to the first painted frame and
// scrolling the page end to end (the journal a painted list), against a plain QListView of the
// same exports' texts read from the same answer.
#include "bench_run.h"
#include "fake_server.h"
#include "ui/data_export/data_export_tab.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QListView>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QScrollArea>
#include <QScrollBar>
#include <QStringListModel>

namespace {
constexpr int kExports = 2000;
const QString kApi = QStringLiteral("/api/v1");
const QSize kSize(900, 900);
// Taken by i % 5, so each state gets 400 of the 2,000 entries.
const QStringList kStatuses{"QUEUED", "RUNNING", "READY", "FAILED", "EXPIRED"};

// Built on the first call and kept, so later calls hand back the same object. The fields cycle
// with different periods (5 for the state, 3 for the format, 40 for the person), which mixes their
// combinations: entry 8 is a FAILED XLSX with a period, entry 3 a FAILED CSV without one.
QJsonObject exports() {
    static const QJsonObject all = [] {
        QJsonArray items;
        for (int i = 0; i < kExports; ++i) {
            const QString status = kStatuses[i % kStatuses.size()];
            QJsonObject e{{"id", QStringLiteral("e%1").arg(i)},
                          {"status", status},
                          {"format", i % 3 ? "XLSX" : "CSV"},
                          {"sectionNames", QJsonArray{"Заказы", "Деньги", "Склад"}},
                          {"sectionsTotal", 3},
                          {"sectionsDone", i % 3},
                          {"rowsWritten", i * 137},
                          {"requestedByName", QStringLiteral("Сотрудник %1").arg(i % 40)},
                          {"createdAt", "2026-03-07T05:00:00Z"},
                          {"fileBytes", 1048576 + i * 4096},
                          {"expiresAt", "2026-03-08T05:00:00Z"},
                          {"downloads", i % 4},
                          {"lastDownloadedAt", "2026-03-07T06:00:00Z"},
                          {"mine", i % 2 == 0}};
            if (i % 4 == 0) {
                e.insert("from", "2026-02-01");
                e.insert("to", "2026-02-28");
            }
            if (status == u"FAILED")
                e.insert("error", QStringLiteral("Не удалось подготовить раздел «Деньги»: повторите выгрузку"));
            items.append(e);
        }
        return QJsonObject{{"items", items}};
    }();
    return all;
}

QJsonObject sections() {
    return QJsonObject{{"items", QJsonArray{QJsonObject{{"code", "ORDERS"}, {"name", "Заказы"}, {"dated", true}},
                                            QJsonObject{{"code", "MENU"}, {"name", "Меню"}, {"dated", false}}}}};
}

// Made on first use and never deleted, so the server and the controller outlive every pass that
// borrows them.
BenchSignedIn& signedIn() {
    static auto* made = new BenchSignedIn({"data.export"}, [](FakeServer& server) {
        server.on("GET", kApi + "/data-exports", FakeResponse::json(exports()));
        server.on("GET", kApi + "/data-exports/sections", FakeResponse::json(sections()));
    });
    return *made;
}

double msSince(std::chrono::steady_clock::time_point start) {
    return since(start) * 1000;
}

// Milliseconds under the keys "tab" and "plainList", which must match those main reads: operator[]
// on a missing key yields 0 rather than an error.
std::map<std::string, double> gOpen;
std::map<std::string, double> gScroll;
std::map<std::string, int> gFrames;
// Pixel height of the tab's scrolled content, left by the latest tabPass for plainPass; 0 until
// one has run.
int gOursHeight = 0;

void tabPass(BenchPasses& f) {
    // Pins the date to the day of the entries' createdAt, so that the run does not depend on
    // today's date; set before the tab is made.
    exportNow() = [] { return QDate(2026, 3, 7); };
    // Fetched ahead of the clock, so that a first call's server setup and sign-in stay out of the
    // tab's time.
    BenchSignedIn& bench = signedIn();
    QWidget window;
    window.resize(kSize);
    window.show();
    const auto start = std::chrono::steady_clock::now();
    // Owned by the window on the stack, so it goes away when the pass returns.
    auto* tab = new DataExportTab(bench.controller(), &window);
    tab->resize(kSize);
    tab->show();
    auto* area = tab->findChild<QScrollArea*>(QStringLiteral("dataExport"));
    // The scroll bar's maximum stays 0 until the laid-out content is taller than the viewport, so
    // this waits for the loaded journal, not just for the empty page. There is no time limit: the
    // served data has to overflow the area.
    while (!area->isVisible() || area->verticalScrollBar()->maximum() == 0)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    QCoreApplication::processEvents();
    benchPaintFrame(&window);
    f.open.push_back(msSince(start));
    // Work left over from opening runs here, between the two clocks, and counts in neither figure.
    benchSettle();
    gOursHeight = area->widget()->height();
    const auto scrolled = std::chrono::steady_clock::now();
    gFrames["tab"] = scrollEndToEnd(area->verticalScrollBar(), area->viewport());
    f.scroll.push_back(msSince(scrolled));
}

// The exports' texts in a plain list.
void plainPass(QNetworkAccessManager& net, BenchPasses& f) {
    const auto start = std::chrono::steady_clock::now();
    QNetworkReply* reply = net.get(QNetworkRequest(QUrl(signedIn().server.url(kApi + "/data-exports"))));
    // The reply finishes only through the event loop, so the wait has to keep processing events;
    // it sleeps between them.
    while (!reply->isFinished())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    const QJsonObject read = QJsonDocument::fromJson(reply->readAll()).object();
    reply->deleteLater();
    QStringList lines;
    for (const QJsonValue& v : read.value(u"items").toArray()) {
        const QJsonObject e = v.toObject();
        QStringList names;
        for (const QJsonValue& n : e.value(u"sectionNames").toArray())
            names << n.toString();
        // Three lines an entry. For entry 1 the last one is (1048576 + 4096) / 1024 = 1028 КБ.
        lines << names.join(QStringLiteral(", ")) + QStringLiteral("  ") + e.value(u"status").toString() +
                     u'\n' + e.value(u"format").toString() + QStringLiteral(". Заказал ") +
                     e.value(u"requestedByName").toString() + u' ' + e.value(u"createdAt").toString() +
                     u'\n' + QString::number(e.value(u"fileBytes").toInteger() / 1024) +
                     QStringLiteral(" КБ");
    }
    // Declared before the view, so that it is destroyed after it.
    QStringListModel model(lines);
    QListView list;
    list.setModel(&model);
    // The scroll bar then counts pixels, as the tab's scroll area does, rather than rows.
    list.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // As tall as the tab's page on average, so that both scroll the same height.
    if (gOursHeight > 0 && !lines.isEmpty()) {
        list.setUniformItemSizes(true);
        // Whole pixels: a page 180,500 high over 2,000 rows gives 90 each, the remainder dropped.
        list.setGridSize(QSize(kSize.width() - 20, gOursHeight / int(lines.size())));
    }
    list.resize(kSize);
    list.show();
    QCoreApplication::processEvents();
    benchPaintFrame(&list);
    f.open.push_back(msSince(start));
    benchSettle();
    const auto scrolled = std::chrono::steady_clock::now();
    gFrames["plainList"] = scrollEndToEnd(list.verticalScrollBar(), list.viewport());
    f.scroll.push_back(msSince(scrolled));
}

// The tab and the plain list a pass each in turn.
void BM_InTurn(benchmark::State& state) {
    // Shared by the plain passes, so that making a manager is not part of their time.
    QNetworkAccessManager net;
    BenchPasses ours, plain;
    benchInTurn(
        state, [&] { tabPass(ours); }, [&] { plainPass(net, plain); });
    benchKeepPasses(state, gOpen, gScroll, "tab", ours, "plainList", plain);
}
} // namespace

// A fixed count, in place of one the library would choose from the running time.
BENCHMARK(BM_InTurn)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    return benchMain(argc, argv, [] {
        benchVerdict("data export journal of 2,000, the answer to the first painted frame", gOpen["tab"],
                     gOpen["plainList"], kBenchLimit);
        benchVerdict("data export journal of 2,000, scrolling end to end", gScroll["tab"], gScroll["plainList"],
                     kBenchScrollLimit);
        // Each pass overwrites its count, so these are the last pass's frames, showing whether
        // both sides scrolled in a similar number of steps.
        std::printf("data export journal, frames: ours %d, plain %d\n", gFrames["tab"], gFrames["plainList"]);
    });
}
