// The dispatch metrics' shift section with 3,000 courier shifts, wide (the kit table) and
// narrow (the painted rows), against a plain QTableView and QListView of the same texts: the
// first painted frame from the loaded metrics (rows formatted on decimal digits included on
// both sides), and scrolling end to end. Prints both and their ratios (goal at most 1.5, and 1.0
// for scrolling).
#include "bench_run.h"
#include "ui/delivery/dispatch_metrics.h"
#include "ui/reports/report_page.h"

#include <QHeaderView>
#include <QListView>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStringListModel>
#include <QTableView>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

namespace {
// With 90 couriers cycling through the list, 3,000 shifts give a courier 33 or 34 of them.
constexpr int kShifts = 3000;

// Builds the list on the first call and hands out the same one afterwards, so a caller that wants
// the building left out of its timing calls this once beforehand.
const QList<ModeMetrics>& shifts() {
    static const QList<ModeMetrics> list = [] {
        QList<ModeMetrics> out;
        out.reserve(kShifts);
        const QDateTime start(QDate(2025, 3, 1), QTime(9, 0));
        // The remainders vary the texts while keeping runs repeatable. Shift 125 gets courier u35,
        // 5 deliveries, "65.25" on time, "35.6" late, "3.125" km and waits of "5.25" and "-0.5",
        // and starts 62.5 hours after the first.
        for (int i = 0; i < kShifts; ++i)
            out.append({.courierUserId = QStringLiteral("u%1").arg(i % 90),
                        .name = QStringLiteral("Курьер номер %1").arg(i % 90),
                        .shiftId = QStringLiteral("sh%1").arg(i),
                        .checkInAt = start.addSecs(qint64(i) * 1800),
                        .deliveries = i % 40,
                        .onTimePercent = QStringLiteral("%1.%2").arg(60 + i % 40).arg(i % 100),
                        .avgLateMinutes = QStringLiteral("%1.%2").arg(i % 90).arg(i % 7),
                        .kmPerOrder = QStringLiteral("3.%1").arg(i % 1000),
                        .courierWaitMinutes = QStringLiteral("%1.25").arg(i % 20),
                        .orderWaitMinutes = QStringLiteral("-%1.5").arg(i % 5)});
        return out;
    }();
    return list;
}

// Formats the rows afresh on each call, with nothing cached, so whoever calls it inside a timed
// section pays for the formatting. The callback does nothing because the benchmark just paints and
// scrolls.
std::vector<ReportRow> rows() {
    const Strings& s = Strings::of();
    return DispatchMetricsScreen::rowsOf(shifts(), DispatchMetricsScreen::Section::byShift, s.delivery(),
                                         s.common(), [](QString, ModeMetrics) {});
}

ReportTableParams params() {
    return {.columns = DispatchMetricsScreen::columns(Strings::of().delivery()),
            .rows = rows(),
            .gap = 10,
            .emptyText = Strings::of().delivery().noDeliveriesInPeriod()};
}

// Starts from the same rows() as the page, so the plain side carries the same formatting cost.
// Wide gives seven columns, narrow one two-line string per row. The caller owns the model and must
// keep it alive while a view shows it.
std::unique_ptr<QAbstractItemModel> plainModel(bool wide) {
    const std::vector<ReportRow> made = rows();
    if (!wide) {
        QStringList lines;
        lines.reserve(qsizetype(made.size()));
        // A missing subtitle or value becomes an empty string, so the line keeps its two-line
        // shape, which the uniform item size of the plain list relies on.
        for (const ReportRow& row : made)
            lines.append(row.title + u'\n' + row.subtitle.value_or(QString()) + QStringLiteral("   ") +
                         row.value.value_or(QString()));
        return std::make_unique<QStringListModel>(lines);
    }
    // The 7 here and in the loop below must agree with the number of cells a row carries, as the
    // cells are taken by index.
    auto model = std::make_unique<QStandardItemModel>(int(made.size()), 7);
    int r = 0;
    for (const ReportRow& row : made) {
        for (int c = 0; c < 7; ++c) {
            const report::ReportCell& cell = row.cells[size_t(c)];
            // The model takes ownership of the item. A cell's detail goes on a second line, and
            // without one no empty line is added.
            model->setItem(
                r, c, new QStandardItem(cell.detail.isEmpty() ? cell.text : cell.text + u'\n' + cell.detail));
        }
        ++r;
    }
    return model;
}

std::unique_ptr<QAbstractItemView> plainView(bool wide) {
    if (wide) {
        auto* table = new QTableView;
        table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
        // A fixed height spares the table from measuring contents: 3,000 rows of 58 pixels scroll
        // over 174,000 pixels.
        table->verticalHeader()->setDefaultSectionSize(58);
        return std::unique_ptr<QAbstractItemView>(table);
    }
    auto* list = new QListView;
    // Lets the list measure one item and reuse its size for the rest.
    list->setUniformItemSizes(true);
    return std::unique_ptr<QAbstractItemView>(list);
}

// The page is given no wide or narrow flag, just this size, so the widths must stay on the proper
// sides of its layout switch.
QSize sizeOf(bool wide) {
    return wide ? QSize(1200, 800) : QSize(420, 800);
}

// Makes the key under which a figure is recorded and later looked up by main, such as "ours wide
// first". Both sides build it here so that they cannot drift apart.
std::string name(const char* side, bool wide, const char* what) {
    return std::string(side) + (wide ? " wide " : " narrow ") + what;
}

void BM_MetricsFirstFrame(benchmark::State& state) {
    const bool wide = state.range(0) == 1;
    // Makes the shared list before either clock starts; otherwise the first sample alone would
    // include building it.
    shifts();
    std::vector<double> oursTimes, plainTimes;
    benchInTurn(
        state,
        [&] {
            const auto start = std::chrono::steady_clock::now();
            // params() runs after the clock has started, so formatting the rows counts towards the
            // first frame, as plainModel() does below.
            ReportPage page({.children = {new ReportTable(params())}});
            page.resize(sizeOf(wide));
            page.show();
            benchPaintFrame(page.scrollArea());
            // The sample is taken before the page goes out of scope, which keeps its destruction
            // out of the figure.
            oursTimes.push_back(since(start));
        },
        [&] {
            const auto start = std::chrono::steady_clock::now();
            std::unique_ptr<QAbstractItemModel> model = plainModel(wide);
            std::unique_ptr<QAbstractItemView> view = plainView(wide);
            view->setModel(model.get());
            view->resize(sizeOf(wide));
            view->show();
            benchPaintFrame(view.get());
            plainTimes.push_back(since(start));
            // A view does not own its model, so it goes first, and after the sample so that its
            // teardown is not timed.
            view.reset();
        });
    record(state, name("ours", wide, "first"), median(oursTimes), 1);
    record(state, name("plain", wide, "first"), median(plainTimes), 1);
}

void BM_MetricsScroll(benchmark::State& state) {
    const bool wide = state.range(0) == 1;
    ReportPage page({.children = {new ReportTable(params())}});
    page.resize(sizeOf(wide));
    page.show();
    // Lets the pending show and layout events run, so the scroll bar has its range before the
    // scrolling begins.
    QCoreApplication::processEvents();
    std::unique_ptr<QAbstractItemModel> model = plainModel(wide);
    std::unique_ptr<QAbstractItemView> view = plainView(wide);
    view->setModel(model.get());
    // Pixel steps make the plain scroll bar count in pixels; counting in rows would make its steps
    // mean a different distance.
    view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    view->resize(sizeOf(wide));
    view->show();
    QCoreApplication::processEvents();
    benchScrollsInTurn(
        state, {name("ours", wide, "scroll"), page.scrollArea()->verticalScrollBar(), page.scrollArea()},
        {name("plain", wide, "scroll"), view->verticalScrollBar(), view.get()});
}
} // namespace

// Arg(1) is the wide layout and Arg(0) the narrow one, read back through state.range(0).
BENCHMARK(BM_MetricsFirstFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_MetricsScroll)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    return benchMain(argc, argv, [] {
        // Gives four verdicts, two layouts by two measures. The conversion to std::string makes
        // the comparison with "scroll" go by content and not by pointer.
        for (const bool wide : {true, false})
            for (const char* what : {"first", "scroll"})
                benchVerdict(std::string("dispatch metrics shifts") + (wide ? " wide, " : " narrow, ") + what,
                             name("ours", wide, what), name("plain", wide, what),
                             std::string(what) == "scroll" ? kBenchScrollLimit : kBenchLimit);
    });
}
