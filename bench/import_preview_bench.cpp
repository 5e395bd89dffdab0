// The import preview of a file of 5,000 rows (a tenth of them errors) from the in-process fake
// server: from the request to the first painted frame and scrolling the page end to end (the
// rows the kit table, 300 of them built), against a plain QTableView of the same 300 rows read
// from the same answer.
#include "bench_run.h"
#include "fake_server.h"
#include "ui/imports/import_preview_screen.h"

#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>

#include <atomic>
#include <memory>
#include <vector>

namespace {
constexpr int kRows = 5000;
constexpr int kShown = 300;
const QString kApi = QStringLiteral("/api/v1");
const QSize kSize(1280, 900);

// The answer of one pass; the names carry the pass, so that no pass finds the texts of the one
// before already laid out, as a user opening a new file does not.
QJsonObject preview(int pass) {
    QJsonArray rows;
    for (int i = 0; i < kRows; ++i) {
        const bool error = i % 10 == 3;
        QJsonObject r{{"row", i + 2},
                      {"name", QStringLiteral("Позиция склада %1-%2").arg(pass).arg(i)},
                      {"action", error ? "ERROR" : (i % 2 ? "UPDATE" : "CREATE")}};
        if (error)
            r.insert("errors", QJsonArray{"единица «уп» не найдена"});
        else
            r.insert("changes", QJsonArray{"фасовка: 1 кг → 10 кг"});
        rows.append(r);
    }
    return QJsonObject{
        {"kind", "INVENTORY_ITEMS"},
        {"source", QJsonObject{{"title", "Позиции склада"}, {"format", "XLSX"}}},
        {"header", QJsonObject{{"row", 1},
                               {"columns", QJsonArray{QJsonObject{{"index", 0}, {"header", "Код"}, {"field", "code"}},
                                                      QJsonObject{{"index", 1}, {"header", "Название"}, {"field", "name"}}}}}},
        {"fields", QJsonArray{QJsonObject{{"field", "code"}, {"label", "Код"}},
                              QJsonObject{{"field", "name"}, {"label", "Название"}, {"required", true}}}},
        {"summary", QJsonObject{{"create", 2250}, {"update", 2250}, {"error", 500}}},
        {"rows", rows}};
}

BenchSignedIn& signedIn() {
    static auto* made = new BenchSignedIn({"stock.view"}, [](FakeServer& server) {
        // Made before any clock starts: the server only hands them out.
        auto answers = std::make_shared<std::vector<FakeResponse>>();
        for (int pass = 0; pass < 16; ++pass)
            answers->push_back(FakeResponse::json(preview(pass)));
        auto next = std::make_shared<std::atomic<size_t>>(0);
        server.on("POST", kApi + "/imports/preview", [answers, next](const FakeRequest&) {
            return (*answers)[next->fetch_add(1) % answers->size()];
        });
    });
    return *made;
}

double msSince(std::chrono::steady_clock::time_point start) {
    return since(start) * 1000;
}

std::map<std::string, double> gOpen;
std::map<std::string, double> gScroll;
std::map<std::string, int> gFrames;
int gOursHeight = 0;

void BM_ImportPreview(benchmark::State& state) {
    BenchSignedIn& bench = signedIn();
    const ImportFile file{.bytes = QByteArray("Код;Название\n"), .name = QStringLiteral("склад.xlsx")};
    double open = 0;
    double scroll = 0;
    for (auto _ : state) {
        QWidget window;
        window.resize(kSize);
        window.show();
        const auto start = std::chrono::steady_clock::now();
        auto* page = new ImportPreviewScreen(bench.controller(), QStringLiteral("INVENTORY_ITEMS"), file, &window);
        page->resize(kSize);
        page->show();
        auto* area = page->findChild<QScrollArea*>(QStringLiteral("importPreviewScroll"));
        while (!page->preview() || area->verticalScrollBar()->maximum() == 0)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        QCoreApplication::processEvents();
        benchPaintFrame(&window);
        open += msSince(start);
        benchSettle();
        gOursHeight = area->widget()->height();
        const auto scrolled = std::chrono::steady_clock::now();
        gFrames["preview"] = scrollEndToEnd(area->verticalScrollBar(), area->viewport());
        scroll += msSince(scrolled);
    }
    keepLeast(gOpen, "preview", open / double(state.iterations()));
    keepLeast(gScroll, "preview", scroll / double(state.iterations()));
    state.counters["open_ms"] = gOpen["preview"];
    state.counters["scroll_ms"] = gScroll["preview"];
}

// The first 300 rows' four texts in a plain table.
void BM_PlainTable(benchmark::State& state) {
    QNetworkAccessManager net;
    double open = 0;
    double scroll = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        QNetworkRequest request(QUrl(signedIn().server.url(kApi + "/imports/preview")));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
        QNetworkReply* reply = net.post(request, QByteArray("{}"));
        while (!reply->isFinished())
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        const QJsonArray rows = QJsonDocument::fromJson(reply->readAll()).object().value(u"rows").toArray();
        reply->deleteLater();
        QStandardItemModel model(kShown, 4);
        for (int i = 0; i < kShown && i < rows.size(); ++i) {
            const QJsonObject r = rows[i].toObject();
            QStringList detail;
            for (const QJsonValue& v : r.value(u"errors").toArray())
                detail << v.toString();
            for (const QJsonValue& v : r.value(u"changes").toArray())
                detail << v.toString();
            model.setItem(i, 0, new QStandardItem(QString::number(r.value(u"row").toInteger())));
            model.setItem(i, 1, new QStandardItem(r.value(u"name").toString()));
            model.setItem(i, 2, new QStandardItem(r.value(u"action").toString()));
            model.setItem(i, 3, new QStandardItem(detail.join(QStringLiteral("; "))));
        }
        QTableView table;
        table.setModel(&model);
        table.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        // As tall as the preview's page, so that both scroll the same height.
        if (gOursHeight > 0)
            table.verticalHeader()->setDefaultSectionSize(std::max(1, gOursHeight / kShown));
        table.resize(kSize);
        table.show();
        QCoreApplication::processEvents();
        benchPaintFrame(&table);
        open += msSince(start);
        benchSettle();
        const auto scrolled = std::chrono::steady_clock::now();
        gFrames["plainTable"] = scrollEndToEnd(table.verticalScrollBar(), table.viewport());
        scroll += msSince(scrolled);
    }
    keepLeast(gOpen, "plainTable", open / double(state.iterations()));
    keepLeast(gScroll, "plainTable", scroll / double(state.iterations()));
    state.counters["open_ms"] = gOpen["plainTable"];
    state.counters["scroll_ms"] = gScroll["plainTable"];
}
} // namespace

BENCHMARK(BM_ImportPreview)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PlainTable)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    return benchMain(argc, argv, [] {
        benchVerdict("import preview of 5,000 rows, the answer to the first painted frame", gOpen["preview"],
                     gOpen["plainTable"], kBenchLimit);
        benchVerdict("import preview of 5,000 rows, scrolling end to end", gScroll["preview"], gScroll["plainTable"],
                     kBenchScrollLimit);
        std::printf("import preview, frames: ours %d, plain %d\n", gFrames["preview"], gFrames["plainTable"]);
    });
}
