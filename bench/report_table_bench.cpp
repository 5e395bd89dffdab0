// A report table of 20,000 rows in a report page, wide (the kit table) and narrow (the painted
// list rows), against a plain QTableView and QListView of the same texts: the time to the
// first painted frame from rows made beforehand, and scrolling from the first line to the last one page per
// frame. Prints both and their ratios at the end (the goal is at most 1.5).
#include "bench_frame.h"
#include "bench_turns.h"
#include "bench_verdict.h"
#include "i18n/common/strings.h"
#include "theme/tabro_theme_data.h"
#include "ui/reports/report_page.h"

#include <QApplication>
#include <QHeaderView>
#include <QListView>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStringListModel>
#include <QTableView>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

namespace {
// Both sides take their rows from texts(), so this one number keeps the page and the plain views
// the same length.
constexpr int kRows = 20000;

struct Texts {
    QString name, branch, orders, revenue;
};

// The rows are made on the first call and kept for the whole run, so later calls hand back the
// same vector and both sides show identical texts.
const std::vector<Texts>& texts() {
    static const std::vector<Texts> rows = [] {
        std::vector<Texts> out;
        out.reserve(kRows);
        // Row 1 becomes "Сотрудник номер 1", "Филиал 1", "1" and "1 007 ₸": the last group is 1 *
        // 7 % 1000 = 7, padded with zeros to three digits. Row 1234 gets branch 10, 234 orders and
        // "234 638 ₸", as 8638 % 1000 is 638.
        for (int r = 0; r < kRows; ++r)
            out.push_back({QStringLiteral("Сотрудник номер %1").arg(r),
                           QStringLiteral("Филиал %1").arg(r % 17), QString::number(r % 500),
                           QStringLiteral("%1 %2 ₸").arg(r % 1000).arg((r * 7) % 1000, 3, 10, QChar(u'0'))});
        return out;
    }();
    return rows;
}

// Builds a fresh set on each call, because a caller moves the result into its table. A row carries
// the cells for the wide form as well as title, subtitle and value for the narrow one, so the same
// parameters serve both widths.
ReportTableParams params() {
    ReportTableParams p{.columns = {{.label = QStringLiteral("Сотрудник"), .flex = 3},
                                    {.label = QStringLiteral("Заказы"), .flex = 1, .numeric = true},
                                    {.label = QStringLiteral("Выручка"), .flex = 2, .numeric = true}}};
    p.rows.reserve(kRows);
    int i = 0;
    // The id follows the position in texts(), from "0" to "19999", so no two rows share one.
    for (const Texts& t : texts())
        p.rows.push_back({.id = QString::number(i++),
                          .cells = {report::nameCell(t.name, t.branch), report::numCell(t.orders),
                                    report::numCell(t.revenue, std::nullopt, true)},
                          .title = t.name,
                          .subtitle = t.branch,
                          .value = t.revenue,
                          .onTap = [] {}});
    return p;
}

// The baselines hold the same texts: three columns, or two lines per list row.
std::unique_ptr<QStandardItemModel> tableModel() {
    // The model owns the items set into it, so the bare new below needs no matching delete. The
    // newline puts the branch under the name in one cell, which makes each row two lines high.
    auto model = std::make_unique<QStandardItemModel>(kRows, 3);
    int r = 0;
    for (const Texts& t : texts()) {
        model->setItem(r, 0, new QStandardItem(t.name + u'\n' + t.branch));
        model->setItem(r, 1, new QStandardItem(t.orders));
        model->setItem(r, 2, new QStandardItem(t.revenue));
        ++r;
    }
    return model;
}

// One string stands for a whole row. Row 1 reads "Сотрудник номер 1" on its first line and "Филиал
// 1   1 007 ₸" on its second.
std::unique_ptr<QStringListModel> listModel() {
    QStringList lines;
    lines.reserve(kRows);
    for (const Texts& t : texts())
        lines.append(t.name + u'\n' + t.branch + QStringLiteral("   ") + t.revenue);
    return std::make_unique<QStringListModel>(lines);
}

// Milliseconds by name, such as "page wide first" or "plain narrow scroll". record() writes them
// and main() reads them after the runs. Reading with [] gives 0 for a name that was not recorded,
// as when a filter leaves a benchmark out.
std::map<std::string, double> gMs;

// Only the width differs between the forms. The height stays at 800, and both sides are resized
// through here, so they are compared at the same size.
QSize sizeOf(bool wide) {
    return wide ? QSize(1200, 800) : QSize(420, 800);
}

// A template, because it serves the page's scroll area and the plain item view alike; it needs
// only verticalScrollBar() and something benchPaintFrame accepts. The page step must be above zero
// whenever there is a range, or the loop would not move on.
template <typename Area> int scrollEndToEnd(Area* area) {
    QScrollBar* bar = area->verticalScrollBar();
    // The same widget is scrolled again in later passes and was left at its end, so each pass has
    // to go back to the top first.
    bar->setValue(0);
    int frames = 0;
    while (true) {
        benchPaintFrame(area);
        ++frames;
        // Tested after the paint, so the last position is drawn too, and a list without a range
        // still gives one frame. With a maximum of 2000 and a page step of 800 the stops are 0,
        // 800, 1600 and 2000: four frames. The maximum is read anew each round, so a range that
        // changes while painting is followed.
        if (bar->value() >= bar->maximum())
            break;
        bar->setValue(std::min(bar->maximum(), bar->value() + bar->pageStep()));
    }
    return frames;
}

// Turns seconds over count repeats into milliseconds per repeat: 0.012 s over 1 gives 12. A count
// of zero gives 0 instead of dividing by it. A later call with the same name replaces the earlier
// figure.
void record(benchmark::State& state, const std::string& name, double seconds, long count) {
    const double ms = count ? seconds * 1000 / double(count) : 0;
    gMs[name] = ms;
    state.counters["ms"] = ms;
}

void BM_ReportPageFirstFrame(benchmark::State& state) {
    const bool wide = state.range(0) == 1;
    // Makes the shared texts before the turns begin, so that the first pass does not carry their
    // cost.
    texts();
    std::vector<double> oursTimes, plainTimes;
    benchInTurn(
        state,
        [&] {
            // The rows are ready before the clock starts and are handed over by move; the figure
            // covers building the table and the page, showing and painting.
            ReportTableParams rows = params();
            const auto start = std::chrono::steady_clock::now();
            ReportPage page({.children = {new ReportTable(std::move(rows))}});
            page.resize(sizeOf(wide));
            page.show();
            benchPaintFrame(page.scrollArea());
            // The time is taken while the page still stands, so tearing down its table is not
            // counted.
            oursTimes.push_back(
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        },
        [&] {
            // Declared before the view because setModel does not take ownership: the model has to
            // outlive the view that reads it. Like the page's rows, it is filled before the clock
            // starts.
            std::unique_ptr<QAbstractItemModel> model;
            if (wide)
                model = tableModel();
            else
                model = listModel();
            const auto start = std::chrono::steady_clock::now();
            std::unique_ptr<QAbstractItemView> view;
            if (wide) {
                auto* table = new QTableView;
                table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
                table->verticalHeader()->setDefaultSectionSize(58);
                view.reset(table);
            } else {
                auto* list = new QListView;
                // Lets the list measure one item and use that size for the rest. This holds here
                // because each item is two lines of text.
                list->setUniformItemSizes(true);
                view.reset(list);
            }
            view->setModel(model.get());
            view->resize(sizeOf(wide));
            view->show();
            benchPaintFrame(view.get());
            plainTimes.push_back(
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            // Destroys the view after the time is read and while its model is still alive.
            view.reset();
        });
    // The medians are in seconds and already stand for one frame, hence the count of 1. The joined
    // name must match the one main() puts together from "page ", the form and the step.
    record(state, std::string(wide ? "page wide" : "page narrow") + " first", median(oursTimes), 1);
    record(state, std::string(wide ? "plain wide" : "plain narrow") + " first", median(plainTimes), 1);
}

// Building, showing and filling both sides stays outside the timed passes. One page and one view
// live through all of them, so only scrolling and painting are measured.
void BM_Scrolls(benchmark::State& state) {
    const bool wide = state.range(0) == 1;
    ReportPage page({.children = {new ReportTable(params())}});
    page.resize(sizeOf(wide));
    page.show();
    // Handles the events left by show() before any pass starts, so that their work does not fall
    // into the first one.
    QCoreApplication::processEvents();
    std::unique_ptr<QAbstractItemModel> model;
    std::unique_ptr<QAbstractItemView> view;
    if (wide) {
        model = tableModel();
        auto* table = new QTableView;
        table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
        table->verticalHeader()->setDefaultSectionSize(58);
        view.reset(table);
    } else {
        model = listModel();
        auto* list = new QListView;
        list->setUniformItemSizes(true);
        view.reset(list);
    }
    view->setModel(model.get());
    // Makes the bar count pixels, so a page step is about one viewport of rows. In the per item
    // mode its values would be rows instead.
    view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    view->resize(sizeOf(wide));
    view->show();
    QCoreApplication::processEvents();
    // A pass of the page and of the plain view in turn, each end to end.
    const BenchMedians scroll = benchTimedInTurn(
        state, [&] { return benchSecondsOf([&] { scrollEndToEnd(page.scrollArea()); }); },
        [&] { return benchSecondsOf([&] { scrollEndToEnd(view.get()); }); });
    record(state, std::string(wide ? "page wide" : "page narrow") + " scroll", scroll.ours, 1);
    record(state, std::string(wide ? "plain wide" : "plain narrow") + " scroll", scroll.plain, 1);
}
} // namespace

// Argument 1 runs the wide form and 0 the narrow one, five iterations each.
BENCHMARK(BM_ReportPageFirstFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Scrolls)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    // Must come before QApplication, which picks its platform plugin when it is constructed. A
    // platform already set in the environment is kept, so the bench can also run on a real screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The theme and the strings are set before the benchmarks run, since those build the widgets
    // that use them.
    tabroApplyTheme(app, tabroTheme(BrandPalette::tabro(), TabroBrightness::light, TabroDensity::mouse));
    // Sheets and pages stand in place at once, as in every benchmark (bench_run.h).
    TabroMotion::setReduced(true);
    setAppStrings(stringsFor(QStringLiteral("ru")));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Rebuilds the names used by record() and gives four verdicts: first frame and scroll for each
    // form, with scrolling held to its own limit.
    for (const char* form : {"wide", "narrow"})
        for (const char* what : {"first", "scroll"}) {
            const double ours = gMs[std::string("page ") + form + " " + what];
            const double plain = gMs[std::string("plain ") + form + " " + what];
            benchVerdict(std::string("report page ") + form + ", " + what, ours, plain,
                         std::string(what) == "scroll" ? kBenchScrollLimit : kBenchLimit);
        }
    benchKeepVerdicts(argv[0]);
    return 0;
}
