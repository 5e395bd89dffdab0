// A KPI's drill-down page grown to 10,000 rows by 20 pages of 500, loaded from the in-process
// fake server, against a plain QListView of the same row texts loaded by the same reads: the
// first painted frame of the first page, appending the last page (its read and its painted
// frame), and scrolling all 10,000 rows end to end one page per frame. Prints the figures and
// their ratios.
#include "bench_run.h"
#include "fake_server.h"
#include "state/control/control_api.h"
#include "ui/control/drill_down.h"

#include <QJsonArray>
#include <QListView>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardItemModel>

namespace {
constexpr int kPage = 500;
constexpr int kPages = 20;
const QString kBase = BenchSignedIn::base;
const QString kPath = QStringLiteral("/control/drill?board=OPERATIONS&kpi=NET_REVENUE&offset=0");
const QSize kSize(1280, 800);

QJsonObject page(int offset) {
    QJsonArray rows;
    for (int i = offset; i < offset + kPage; ++i)
        rows.append(QJsonObject{{"id", QStringLiteral("o%1").arg(i)},
                                {"label", QStringLiteral("Заказ №%1").arg(10000 + i)},
                                {"type", i % 7 ? "order" : "DELIVERY"},
                                {"value", QStringLiteral("%1.50").arg(1000 + i * 37 % 9000)},
                                {"path", QStringLiteral("/orders/o%1").arg(i)}});
    const int next = offset + kPage;
    return {{"from", "2026-03-01"}, {"to", "2026-03-31"}, {"formula", "Выданные заказы за вычетом скидок"},
            {"rows", rows}, {"nextOffset", next < kPage * kPages ? QJsonValue(next) : QJsonValue()}};
}

BenchSignedIn& signedIn() {
    static auto* made = new BenchSignedIn({"control.view"}, [](FakeServer& server) {
        server.on("GET", kBase + "/control/drill", [](const FakeRequest& request) {
            return FakeResponse::json(page(request.query.queryItemValue(QStringLiteral("offset")).toInt()));
        });
    });
    return *made;
}

void waitFor(const std::function<bool()>& done) {
    while (!done())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

QJsonObject read(const QString& path) {
    return run(ControlApi(signedIn().controller()).corePath(path))->toObject();
}

// The same page as the page's own reads take it, into its record.
DrillPage readPage(const QString& path) {
    return *run(ControlApi(signedIn().controller()).drillPage(path));
}

const QJsonObject kKpi{{"code", "NET_REVENUE"}, {"name", "Выручка"}, {"unit", "MONEY"},
                       {"drillDown", QJsonObject{{"path", kPath}}}};

// The first page read and the page painted once.
struct ShownPage {
    QWidget window;
    DrillDownPage* drill;
    QScrollArea* scroll = nullptr;
    ShownPage() {
        window.resize(kSize);
        drill = new DrillDownPage(signedIn().controller(),
                                  {.kpi = DashboardKpi::fromJson(kKpi), .path = kPath, .answer = readPage(kPath)},
                                  &window);
        drill->resize(kSize);
        window.show();
        scroll = drill->findChild<QScrollArea*>(QStringLiteral("drillDown"));
        QCoreApplication::processEvents();
        benchPaintFrame(scroll);
    }
    // One more page through the page's own button, painted.
    void grow() {
        const int before = drill->list()->count();
        drill->showMore();
        waitFor([&] { return drill->list()->count() > before; });
        QCoreApplication::processEvents();
        benchPaintFrame(scroll);
    }
    void growTo(int rows) {
        while (drill->list()->count() < rows)
            grow();
    }
};

// The same texts a row each: the label over the kind and the value.
struct Plain {
    QStandardItemModel model;
    QListView view;
    int next = 0;
    void append(const QJsonObject& answer) {
        for (const QJsonValue& row : answer.value(u"rows").toArray())
            model.appendRow(new QStandardItem(row[u"label"].toString() + u'\n' + row[u"type"].toString() +
                                              QStringLiteral(" · ") + row[u"value"].toString() + QStringLiteral(" ₸")));
        next = answer.value(u"nextOffset").toInt();
    }
    Plain() {
        append(read(kPath));
        view.setModel(&model);
        view.setUniformItemSizes(true);
        view.resize(kSize);
        view.show();
        QCoreApplication::processEvents();
        benchPaintFrame(&view);
    }
    void grow() {
        append(read(ControlApi::withOffset(kPath, next)));
        QCoreApplication::processEvents();
        benchPaintFrame(&view);
    }
    void growTo(int rows) {
        while (model.rowCount() < rows)
            grow();
    }
};

void BM_DrillFirstFrame(benchmark::State& state) {
    benchFirstFramesInTurn<ShownPage, Plain>(state, "drill first frame", "plain first frame");
}

template <typename Shown> void appendLast(benchmark::State& state, const std::string& name) {
    std::vector<double> appends;
    for (auto _ : state) {
        state.PauseTiming();
        Shown shown;
        shown.growTo(kPage * (kPages - 1));
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        shown.grow();
        appends.push_back(since(start));
    }
    // The median append: one read the machine held up does not move it.
    record(state, name, median(appends), appends.empty() ? 0 : 1);
}

void BM_DrillAppend(benchmark::State& state) {
    appendLast<ShownPage>(state, "drill append");
}

void BM_PlainAppend(benchmark::State& state) {
    appendLast<Plain>(state, "plain append");
}

void BM_DrillScroll(benchmark::State& state) {
    ShownPage shown;
    shown.growTo(kPage * kPages);
    Plain plain;
    plain.growTo(kPage * kPages);
    plain.view.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    benchScrollsInTurn(state, {"drill scroll", shown.scroll->verticalScrollBar(), shown.scroll->viewport()},
                       {"plain scroll", plain.view.verticalScrollBar(), plain.view.viewport()});
}
} // namespace

BENCHMARK(BM_DrillFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_DrillAppend)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PlainAppend)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_DrillScroll)->Unit(benchmark::kMillisecond)->Iterations(2);

int main(int argc, char** argv) {
    return benchMain(argc, argv, [] {
        benchVerdict("a drill-down's first page of 500, to its first painted frame", "drill first frame",
                     "plain first frame", kBenchLimit);
        benchVerdict("the 20th page of 500 appended, read and painted", "drill append", "plain append", kBenchLimit);
        benchVerdict("10,000 rows, scrolling end to end", "drill scroll", "plain scroll",
                     kBenchScrollLimit);
    });
}
