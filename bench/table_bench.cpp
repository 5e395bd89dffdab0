// The kit table against a plain QTableView over the same 50,000 x 8 data: building it,
// painting it, and scrolling from the first line to the last one page at a time, with a
// repaint per step. Prints the time of a whole pass of both and their ratio at the end.
// Then the kit table of 10,000 rows whose cells hold an icon, a badge and pressable parts (a
// link, a small button with an icon, a chart bar) against the same table with the same texts as
// plain text: to the first painted frame and scrolling end to end, medians of the runs.
#include "bench_frame.h"
#include "bench_turns.h"
#include "bench_verdict.h"
#include "theme/tabro_theme_data.h"
#include "widgets/table.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {
constexpr int kRows = 50000;
constexpr int kColumns = 8;

const std::vector<QStringList>& data() {
    static const std::vector<QStringList> rows = [] {
        std::vector<QStringList> out;
        out.reserve(kRows);
        for (int r = 0; r < kRows; ++r) {
            QStringList cells;
            cells << QStringLiteral("Позиция номер %1").arg(r) << QStringLiteral("Склад %1").arg(r % 17)
                  << QStringLiteral("%1 шт").arg(r % 97);
            for (int c = 3; c < kColumns; ++c)
                cells << QStringLiteral("%1 %2,%3 ₸").arg(r % 1000).arg((r * 7 + c) % 1000, 3, 10, QChar(u'0')).arg(c * 11 % 100);
            out.push_back(cells);
        }
        return out;
    }();
    return rows;
}

class DataModel : public QAbstractTableModel {
public:
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : kRows; }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : kColumns; }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role == Qt::DisplayRole)
            return ::data()[size_t(index.row())][index.column()];
        if (role == Qt::TextAlignmentRole && index.column() >= 3)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    }
};

TabroTable::Params tableParams() {
    TabroTable::Params p;
    p.spacing = 10;
    for (int c = 0; c < kColumns; ++c)
        p.columns.push_back({QStringLiteral("Колонка %1").arg(c + 1), c == 0 ? 2.0 : 1.0, {}, c >= 3, std::nullopt});
    p.rows.reserve(kRows);
    for (const auto& cells : data()) {
        TabroTableRow row;
        row.cells = cells;
        row.onTap = [] {};
        p.rows.push_back(std::move(row));
    }
    return p;
}

std::map<std::string, double> gPerPass;

// Scrolls a scroll area from top to bottom one page per frame, repainting every frame.
template <typename Area>
int scrollEndToEnd(Area& area) {
    QScrollBar* bar = area.verticalScrollBar();
    bar->setValue(0);
    int frames = 0;
    while (true) {
        benchPaintFrame(&area);
        ++frames;
        if (bar->value() >= bar->maximum())
            break;
        bar->setValue(std::min(bar->maximum(), bar->value() + bar->pageStep()));
    }
    return frames;
}

void BM_TabroTableBuildAndPaint(benchmark::State& state) {
    data();
    for (auto _ : state) {
        TabroTable table(tableParams());
        table.resize(1200, 800);
        table.show();
        benchPaintFrame(&table);
        benchmark::DoNotOptimize(table.lastPainted());
    }
}

void BM_QTableViewBuildAndPaint(benchmark::State& state) {
    data();
    DataModel model;
    for (auto _ : state) {
        QTableView view;
        view.verticalHeader()->setDefaultSectionSize(46);
        view.horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
        view.setModel(&model);
        view.resize(1200, 800);
        view.show();
        benchPaintFrame(&view);
    }
}

template <typename Area>
void measureScroll(benchmark::State& state, Area& area, const char* name) {
    area.resize(1200, 800);
    area.show();
    QCoreApplication::processEvents();
    double seconds = 0;
    long frames = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        frames += scrollEndToEnd(area);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    const double perPass = seconds / double(state.iterations());
    gPerPass[name] = perPass;
    state.counters["frames"] = double(frames) / double(state.iterations());
    state.counters["ms_per_pass"] = perPass * 1000;
}

void BM_TabroTableScroll(benchmark::State& state) {
    TabroTable table(tableParams());
    measureScroll(state, table, "tabro");
}

void BM_QTableViewScroll(benchmark::State& state) {
    DataModel model;
    QTableView view;
    view.verticalHeader()->setDefaultSectionSize(46);
    view.horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    view.setModel(&model);
    measureScroll(state, view, "qtableview");
}

// ---- Cells with an icon, a badge and pressable parts, against the same texts as plain text

constexpr int kPartRows = 10000;

std::vector<TabroTableColumn> columns() {
    return {{.caption = QStringLiteral("Блюдо"), .share = 2},
            {.caption = QStringLiteral("Группа"), .share = 1},
            {.caption = QStringLiteral("Продано"), .share = 1, .numeric = true},
            {.caption = QStringLiteral("Доля"), .share = 1.4},
            {.caption = QStringLiteral("Действия"), .share = 1.6}};
}

QStringList texts(int r) {
    return {QStringLiteral("Позиция номер %1").arg(r), QStringLiteral("A · B · C"),
            QStringLiteral("%1 шт").arg(r % 97), QStringLiteral("%1 %").arg(r % 100), QStringLiteral("Открыть")};
}

// The rows a screen would give: an icon before the name, the group as a badge, the share as a bar
// and the actions as a link and a small button, each part with its key and tooltip.
TabroTable::Params richParams() {
    TabroTable::Params p{.columns = columns(), .spacing = 10};
    p.rows.reserve(kPartRows);
    for (int r = 0; r < kPartRows; ++r) {
        const QStringList cells = texts(r);
        TabroTableRow row{.cells = {cells[0], cells[1], cells[2], QString(), QString()}, .onTap = [] {}};
        row.styles.resize(5);
        row.styles[0].mark = TabroIcon::named(r % 3 ? u"restaurant" : u"check_circle");
        row.styles[0].markTone = r % 3 ? std::nullopt : std::optional(TabroStatus::success);
        row.styles[1].badge = r % 2 ? TabroStatus::success : TabroStatus::attention;
        row.styles[3].parts = {{.key = QStringLiteral("share-%1").arg(r), .kind = TabroPartKind::bar,
                                .text = cells[3], .tooltip = QStringLiteral("Доля"), .share = (r % 100) / 100.0,
                                .onPress = [] {}}};
        row.styles[4].parts = {{.key = QStringLiteral("open-%1").arg(r), .text = cells[4],
                                .tooltip = QStringLiteral("Открыть блюдо"), .onPress = [] {}},
                               {.key = QStringLiteral("repeat-%1").arg(r), .kind = TabroPartKind::button,
                                .icon = TabroIcon::named(u"replay"), .tooltip = QStringLiteral("Повторить"),
                                .tone = TabroStatus::neutral, .onPress = [] {}}};
        p.rows.push_back(std::move(row));
    }
    return p;
}

// Today's text-only table: the same texts, each cell plain.
TabroTable::Params plainParams() {
    TabroTable::Params p{.columns = columns(), .spacing = 10};
    p.rows.reserve(kPartRows);
    for (int r = 0; r < kPartRows; ++r)
        p.rows.push_back({.cells = texts(r), .onTap = [] {}});
    return p;
}

std::map<std::string, std::vector<double>> gTimes; // ms per run, by name

// One table from its params to its first painted frame, in milliseconds; the params are made
// before the clock starts.
template <typename Make> double firstFrameMs(Make make) {
    TabroTable::Params params = make();
    const auto start = std::chrono::steady_clock::now();
    TabroTable table(std::move(params));
    table.resize(1200, 800);
    table.show();
    benchPaintFrame(&table);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    benchmark::DoNotOptimize(table.lastPainted());
    return ms;
}

// Both tables shown at once and scrolled in turn, each pass of one beside a pass of the other
// (which goes first alternates), so that a machine that slows down or speeds up meets both alike.
void BM_PartsScroll(benchmark::State& state) {
    TabroTable rich(richParams()), plain(plainParams());
    for (TabroTable* table : {&rich, &plain}) {
        table->resize(1200, 800);
        table->show();
        benchPaintFrame(table);
    }
    QCoreApplication::processEvents();
    bool richFirst = true;
    for (auto _ : state) {
        for (TabroTable* table : richFirst ? std::array{&rich, &plain} : std::array{&plain, &rich}) {
            const auto start = std::chrono::steady_clock::now();
            scrollEndToEnd(*table);
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            gTimes[table == &rich ? "rich scroll" : "plain scroll"].push_back(ms);
        }
        richFirst = !richFirst;
    }
}

// Both first frames in turn, so that a machine that slows down or speeds up meets both alike.
void BM_TableFirstFrames(benchmark::State& state) {
    benchInTurn(
        state, [] { gTimes["rich first"].push_back(firstFrameMs(richParams)); },
        [] { gTimes["plain first"].push_back(firstFrameMs(plainParams)); });
}
} // namespace

BENCHMARK(BM_TabroTableBuildAndPaint)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_QTableViewBuildAndPaint)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_TabroTableScroll)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_QTableViewScroll)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_TableFirstFrames)->Unit(benchmark::kMillisecond)->Iterations(9);
BENCHMARK(BM_PartsScroll)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    tabroApplyTheme(app, tabroTheme(BrandPalette::tabro(), TabroBrightness::light, TabroDensity::mouse));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (gPerPass.count("tabro") && gPerPass.count("qtableview") && gPerPass["qtableview"] > 0)
        benchVerdict("kit table, scroll", gPerPass["tabro"] * 1000, gPerPass["qtableview"] * 1000,
                     kBenchScrollLimit);
    benchVerdict("kit table with parts, first frame", median(gTimes["rich first"]), median(gTimes["plain first"]),
                 kBenchLimit);
    benchVerdict("kit table with parts, scroll", median(gTimes["rich scroll"]),
                 median(gTimes["plain scroll"]), kBenchScrollLimit);
    benchKeepVerdicts(argv[0]);
    return 0;
}
