// The equipment page of a large branch (120 devices, 80 printers, 20 found printers) from the
// in-process fake server, against a plain QListView of the same rows' texts: the quiet reload
// the page does every 20 s (the reads, painted; with a change also the rows made again) against
// the same reads and a model reset painted, and scrolling end to end one page per repainted
// frame. Prints the figures and their ratios.
#include "bench_run.h"
#include "fake_server.h"
#include "state/common/answers.h"
#include "ui/devices/equipment_screen.h"

#include <QJsonArray>
#include <QListView>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardItemModel>

#include <atomic>

namespace {
constexpr int kDevices = 120;
constexpr int kPrinters = 80;
constexpr int kFound = 20;
const QString kBase = BenchSignedIn::base;
const QSize kSize(1100, 800);
const char* const kKinds[] = {"KDS_STATION", "ASSEMBLY",    "STATUS_BOARD",
                              "PRINT_AGENT", "BRANCH_EDGE", "POS_TILL"};
const char* const kPurposes[] = {"KITCHEN", "RECEIPT", "LABEL"};
// Set by the benchmark, read by the server's thread.
std::atomic<bool> gChanging = false;

// The plain view's reads: the same requests, their answers left as JSON.
QList<QJsonObject> plainRead(BusinessController& c, const QString& path, bool ofBranch = true) {
    std::optional<ApiQuery> query;
    if (ofBranch)
        query = ApiQuery{{QStringLiteral("restaurantId"), c.currentBranch()->id}};
    return answerItems(run(c.api().get(path, query)));
}

QJsonObject listOf(const QString& prefix, int count, const std::function<QJsonObject(int)>& make) {
    QJsonArray out;
    for (int i = 0; i < count; ++i) {
        QJsonObject record = make(i);
        record.insert(QStringLiteral("id"), QString(prefix + QString::number(i)));
        out.append(record);
    }
    return {{"items", out}};
}

BenchSignedIn& signedIn() {
    static auto* made = new BenchSignedIn({"device.manage"}, [](FakeServer& server) {
        server.on("GET", kBase + "/devices", [](const FakeRequest&) {
            // While changing, every read renames the first device, so the rows are made again.
            static int reads = 0;
            ++reads;
            return FakeResponse::json(listOf("d", kDevices, [](int i) {
                const int mark = i == 0 && gChanging ? reads : i;
                return QJsonObject{{"name", QStringLiteral("Устройство %1").arg(mark)},
                                   {"kind", kKinds[i % 6]},
                                   {"stationId", "s1"},
                                   {"active", i % 11 != 0},
                                   {"paired", i % 3 != 0},
                                   {"packageVersion", "2.4.1"},
                                   {"route", i % 2 ? "EDGE" : "CLOUD"}};
            }));
        });
        server.on("GET", kBase + "/printers", FakeResponse::json(listOf("p", kPrinters, [](int i) {
                      return QJsonObject{{"name", QStringLiteral("Принтер %1").arg(i)},
                                         {"purpose", kPurposes[i % 3]},
                                         {"connection", "NETWORK"},
                                         {"address", QStringLiteral("192.168.1.%1:9100").arg(i)},
                                         {"stationId", "s1"},
                                         {"active", i % 7 != 0}};
                  })));
        server.on("GET", kBase + "/production-stations",
                  FakeResponse::json(QJsonObject{
                      {"items", QJsonArray{QJsonObject{{"id", "s1"}, {"name", "Горячий цех"}}}}}));
        server.on("GET", kBase + "/print-agents/found-printers",
                  FakeResponse::json(listOf("f", kFound, [](int i) {
                      return QJsonObject{{"label", QStringLiteral("Найденный %1").arg(i)},
                                         {"connection", "USB"},
                                         {"address", QStringLiteral("usb://%1").arg(i)},
                                         {"agentName", "Касса-1"}};
                  })));
    });
    return *made;
}

struct ShownPage {
    QWidget window;
    EquipmentScreen* page;
    ShownPage() {
        window.resize(kSize);
        page = new EquipmentScreen(signedIn().controller(), {}, &window);
        page->resize(kSize);
        window.show();
        run(page->load(true));
        paint();
    }
    QScrollArea* list() const { return page->findChild<QScrollArea*>(QStringLiteral("equipmentScroll")); }
    void paint() {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        benchPaintFrame(list()->viewport());
    }
};

struct Plain {
    QStandardItemModel model;
    QListView view;
    Plain() {
        fill();
        view.setModel(&model);
        view.resize(kSize);
        view.show();
        QCoreApplication::processEvents();
        benchPaintFrame(&view);
    }
    void fill() {
        model.clear();
        for (int i = 0; i < kDevices; ++i)
            model.appendRow(new QStandardItem(QStringLiteral("Устройство %1\n%2 · подключено · версия 2.4.1")
                                                  .arg(i)
                                                  .arg(QString::fromLatin1(kKinds[i % 6]))));
        for (int i = 0; i < kPrinters; ++i)
            model.appendRow(
                new QStandardItem(QStringLiteral("Принтер %1 · Кухня\nПо сети 192.168.1.%1:9100").arg(i)));
        for (int i = 0; i < kFound; ++i)
            model.appendRow(
                new QStandardItem(QStringLiteral("Найденный %1\nКабелем USB · компьютер «Касса-1»").arg(i)));
    }
};

// A quiet reload of the page and of the plain view in turn, both shown; the plain one is measured
// beside each kind of the page's.
void reloads(benchmark::State& state, const std::string& name, bool changing) {
    ShownPage shown;
    Plain plain;
    BusinessController& c = signedIn().controller();
    std::vector<double> ours, plains;
    benchInTurn(
        state,
        [&] {
            gChanging = changing;
            ours.push_back(benchSecondsOf([&] {
                run(shown.page->load(true));
                shown.paint();
            }));
            gChanging = false;
        },
        [&] {
            plains.push_back(benchSecondsOf([&] {
                (void)plainRead(c, QStringLiteral("/devices"));
                (void)plainRead(c, QStringLiteral("/printers"));
                (void)plainRead(c, QStringLiteral("/production-stations"), false);
                (void)plainRead(c, QStringLiteral("/print-agents/found-printers"));
                plain.fill();
                QCoreApplication::processEvents();
                benchPaintFrame(&plain.view);
            }));
        });
    record(state, name, median(ours), 1);
    record(state, "plain reload", median(plains), 1);
}

void BM_EquipmentReload(benchmark::State& state) {
    reloads(state, "equipment reload", false);
}

void BM_EquipmentReloadChanged(benchmark::State& state) {
    reloads(state, "equipment reload, a change", true);
}

// The reload every 20 s mostly brings what is shown; with one device renamed the rows are made again.
// The plain view reads the same three lists from the same server, then resets its model.
void BM_EquipmentScroll(benchmark::State& state) {
    ShownPage shown;
    Plain plain;
    plain.view.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    benchScrollsInTurn(state,
                       {"equipment scroll", shown.list()->verticalScrollBar(), shown.list()->viewport()},
                       {"plain scroll", plain.view.verticalScrollBar(), plain.view.viewport()});
}
} // namespace

BENCHMARK(BM_EquipmentReload)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_EquipmentReloadChanged)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_EquipmentScroll)->Unit(benchmark::kMillisecond)->Iterations(6);

int main(int argc, char** argv) {
    return benchMain(argc, argv, [] {
        benchVerdict("a branch of 220 rows, the quiet reload", "equipment reload", "plain reload",
                     kBenchLimit);
        benchVerdict("a branch of 220 rows, the quiet reload with a change", "equipment reload, a change",
                     "plain reload", kBenchLimit);
        benchVerdict("a branch of 220 rows, scrolling end to end", "equipment scroll",
                     "plain scroll", kBenchScrollLimit);
    });
}
