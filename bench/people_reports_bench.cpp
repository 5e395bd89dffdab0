// The cancellations dialog's list with 5,000 orders of one reason, and the cashiers table with
// 500 employees all opened (15,000 lines), against a plain QListView and QTableView of the same
// texts: the time to the first painted frame from rows made beforehand, and scrolling from the
// first line to the last one page per frame. Prints both and their ratios at the end.
#include "bench_frame.h"
#include "bench_turns.h"
#include "bench_verdict.h"
#include "i18n/common/strings.h"
#include "i18n/reports/reports_texts.h"
#include "theme/tabro_theme_data.h"
#include "ui/reports/cancellations_report.h"
#include "ui/reports/cashiers_report.h"
#include "ui/reports/report_page.h"

#include <QApplication>
#include <QHeaderView>
#include <QJsonArray>
#include <QListView>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStringListModel>
#include <QTableView>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace {

// Builds the orders and the cashiers' answer once from generated JSON, then turns them into
// ReportRow lists for our widgets and into Qt models for the plain views. The first-frame
// benchmark makes the rows or the model before starting its clock, so it times widgets and
// painting, not data. The scroll benchmark shows both sides first and then runs scrollEndToEnd()
// on each in turn. record() stores milliseconds in gMs under names built from what(), and main()
// rebuilds those names to print the verdicts.
constexpr int kOrders = 5000;
constexpr int kEmployees = 500;
constexpr int kShifts = 29; // 500 + 500 * 29 = 15,000 lines

// Parsed on the first call and kept until exit. For i = 3: number 10003, branch 3, total 1003.00,
// cancelled at 2025-03-04T13:15:00Z. Where i divides by 3, as here, cancelledBy is null, so rows
// with and without a person are both present.
const QList<CancelledOrder>& cancelled() {
    static const QList<CancelledOrder> orders = [] {
        QList<CancelledOrder> out;
        for (int i = 0; i < kOrders; ++i)
            out << CancelledOrder::fromJson(QJsonObject{
                {"orderId", QStringLiteral("o%1").arg(i)},
                {"number", 10000 + i},
                {"restaurantName", QStringLiteral("Филиал %1").arg(i % 17)},
                {"total", QStringLiteral("%1.00").arg(1000 + i % 9000)},
                {"cancelledAt", QStringLiteral("2025-03-0%1T%2:15:00Z").arg(1 + i % 5).arg(10 + i % 10)},
                {"cancelledBy", i % 3 ? QJsonValue(QStringLiteral("Марат Ахметов")) : QJsonValue()},
                {"reason", QStringLiteral("Гость передумал")}});
        return out;
    }();
    return orders;
}

// Built once, like cancelled(). The shift with s = 0 has a null id, and shifts with s divisible by
// 7 (0, 7, 14, 21 and 28) have no end time. For e = 2, s = 7: id ts2-7, started on 2025-03-08, 17
// orders, revenue 40700.00, average 3970.50.
const CashiersAnswer& cashiersAnswer() {
    static const CashiersAnswer answer = [] {
        QJsonArray rows;
        for (int e = 0; e < kEmployees; ++e) {
            QJsonArray shifts;
            // The day is 1 + s % 28, padded to two digits: s = 27 gives 28 and s = 28 wraps back
            // to 01, so the date stays valid in March.
            for (int s = 0; s < kShifts; ++s)
                shifts.append(QJsonObject{
                    {"shiftId", s == 0 ? QJsonValue() : QJsonValue(QStringLiteral("ts%1-%2").arg(e).arg(s))},
                    {"startedAt", QStringLiteral("2025-03-%1T03:00:00Z").arg(1 + s % 28, 2, 10, QChar(u'0'))},
                    {"endedAt",
                     s % 7 ? QJsonValue(
                                 QStringLiteral("2025-03-%1T15:30:00Z").arg(1 + s % 28, 2, 10, QChar(u'0')))
                           : QJsonValue()},
                    {"orders", 10 + s},
                    {"revenue", QStringLiteral("%1.00").arg(40000 + s * 100)},
                    {"avgCheck", QStringLiteral("%1.50").arg(3900 + s * 10)}});
            rows.append(QJsonObject{{"userId", QStringLiteral("u%1").arg(e)},
                                    {"name", QStringLiteral("Сотрудник номер %1").arg(e)},
                                    {"orders", 300 + e},
                                    {"revenue", QStringLiteral("%1.00").arg(1200000 + e)},
                                    {"avgCheck", QStringLiteral("%1.00").arg(4400 + e % 200)},
                                    {"discounts", QStringLiteral("%1.00").arg(e * 10)},
                                    {"shifts", shifts}});
        }
        return CashiersAnswer::fromJson(QJsonObject{{"avgCheckTarget", "4500.00"}, {"rows", rows}});
    }();
    return answer;
}

// The ids must be spelled as the userId values in cashiersAnswer(); an id that matched no employee
// would leave that one closed and the table short of its 15,000 lines.
QSet<QString> everyone() {
    QSet<QString> out;
    for (int e = 0; e < kEmployees; ++e)
        out.insert(QStringLiteral("u%1").arg(e));
    return out;
}

// Makes a fresh vector on each call, because the table takes its rows by move and a pass cannot
// reuse those of the one before.
std::vector<ReportRow> cashierRows() {
    return CashiersReport::lines(cashiersAnswer(), everyone(), appStrings().reports(), Qt::darkYellow);
}

std::vector<ReportRow> cancelRows() {
    return CancelOrdersList::lines(cancelled(), appStrings().reports());
}

// The dialog's scrolling content at its width.
struct Dialog {
    // Owns the content widget once setWidget() is called, and through it the layout and the list,
    // so destroying the Dialog frees the whole tree.
    QScrollArea area;
    explicit Dialog(std::vector<ReportRow> rows) {
        // Lets the content follow the viewport's width. With side margins of 24, the list gets 48
        // pixels less than that.
        area.setWidgetResizable(true);
        area.setFrameShape(QFrame::NoFrame);
        auto* content = new QWidget;
        auto* column = new QVBoxLayout(content);
        column->setContentsMargins(24, 4, 24, 20);
        // The callback does nothing, since no row is clicked here.
        column->addWidget(new CancelOrdersList(std::move(rows), [](QWidget*, const QString&) {}));
        area.setWidget(content);
        area.resize(720, 700);
    }
};

std::unique_ptr<QStringListModel> dialogModel() {
    QStringList lines;
    const std::vector<ReportRow> rows = cancelRows();
    // A row without a subtitle still gets the line break and so keeps two text lines, which
    // matters because plainView() tells the list that its items are of one size.
    for (const ReportRow& r : rows)
        lines << r.title + u'\n' + r.subtitle.value_or(QString());
    return std::make_unique<QStringListModel>(lines);
}

// Reads five cells from each row without checking, so the rows must have at least five, the same
// number as the columns given to ReportTable below.
std::unique_ptr<QStandardItemModel> cashiersModel(const std::vector<ReportRow>& rows) {
    auto model = std::make_unique<QStandardItemModel>(int(rows.size()), 5);
    for (int r = 0; r < int(rows.size()); ++r)
        for (int c = 0; c < 5; ++c) {
            const report::ReportCell& cell = rows[size_t(r)].cells[size_t(c)];
            // The detail goes on a second line of the cell; with no detail the break is left out.
            // The model takes ownership of the item.
            model->setItem(
                r, c, new QStandardItem(cell.detail.isEmpty() ? cell.text : cell.text + u'\n' + cell.detail));
        }
    return model;
}

// Returns the view with neither model nor size. The caller sets both and must keep the model alive
// as long as the view, which does not own it.
std::unique_ptr<QAbstractItemView> plainView(bool table) {
    if (table) {
        auto* view = new QTableView;
        // The columns share the viewport's width, so the table needs no sideways scrolling.
        view->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
        view->verticalHeader()->setDefaultSectionSize(46);
        return std::unique_ptr<QAbstractItemView>(view);
    }
    auto* view = new QListView;
    // Lets the list take one item's size for the rest instead of measuring 5,000 of them.
    view->setUniformItemSizes(true);
    return std::unique_ptr<QAbstractItemView>(view);
}

// Written by record() and read in main(). Reading with operator[] gives 0 for a name that was not
// recorded, for example when a filter on the command line left its benchmark out.
std::map<std::string, double> gMs;

// Paints at the top, then after each page, and ends once the bottom itself has been painted. With
// a maximum of 1000 and a page step of 400 it stops at 0, 400, 800 and 1000, which is 4 frames;
// with nothing to scroll it paints one.
template <typename Area> int scrollEndToEnd(Area* area) {
    QScrollBar* bar = area->verticalScrollBar();
    bar->setValue(0);
    int frames = 0;
    while (true) {
        benchPaintFrame(area);
        ++frames;
        if (bar->value() >= bar->maximum())
            break;
        // Clamped so that the last, shorter step lands exactly on the maximum, which is what ends
        // the loop. The page step has to be positive for the bar to advance.
        bar->setValue(std::min(bar->maximum(), bar->value() + bar->pageStep()));
    }
    return frames;
}

// Turns a total in seconds into milliseconds per item: 0.25 with a count of 1 becomes 250. A count
// of 0 gives 0 instead of a division by zero. A repeated name overwrites its earlier figure.
void record(benchmark::State& state, const std::string& name, double seconds, long count) {
    const double ms = count ? seconds * 1000 / double(count) : 0;
    gMs[name] = ms;
    state.counters["ms"] = ms;
}

// Uses the steady clock, so a change of the system time cannot distort a figure.
double since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// 0: the cancellations dialog, 1: the cashiers table.
const char* what(int which) {
    return which ? "cashiers" : "cancel dialog";
}

void BM_OursFirstFrame(benchmark::State& state) {
    const int which = int(state.range(0));
    // Called for their side effect: both data sets are parsed here, before the passes begin.
    cancelled();
    cashiersAnswer();
    std::vector<double> oursTimes, plainTimes;
    benchInTurn(
        state,
        [&] {
            if (which == 0) {
                std::vector<ReportRow> rows = cancelRows();
                // The rows exist by now, so the clock covers building the dialog, showing it and
                // one paint. It is read before the closing brace, which leaves the dialog's
                // destruction untimed.
                const auto start = std::chrono::steady_clock::now();
                Dialog dialog(std::move(rows));
                dialog.area.show();
                benchPaintFrame(&dialog.area);
                oursTimes.push_back(since(start));
            } else {
                // The parameters, rows included, are complete before the clock starts; moving them
                // into the table is part of the timed work.
                ReportTableParams params{.columns = {{QStringLiteral("Сотрудник и смена"), 2.4, false},
                                                     {QStringLiteral("Заказы"), 0.7, true},
                                                     {QStringLiteral("Выручка"), 1, true},
                                                     {QStringLiteral("Средний чек"), 1, true},
                                                     {QStringLiteral("Скидки"), 1, true}},
                                         .rows = cashierRows()};
                const auto start = std::chrono::steady_clock::now();
                ReportPage page({.children = {new ReportTable(std::move(params))}});
                page.resize(1200, 800);
                page.show();
                benchPaintFrame(page.scrollArea());
                oursTimes.push_back(since(start));
            }
        },
        [&] {
            // Declared ahead of the view so that it is still alive when the view goes.
            std::unique_ptr<QAbstractItemModel> model;
            if (which == 0)
                model = dialogModel();
            else
                model = cashiersModel(cashierRows());
            // Filling the model is left out, as making the rows is on our side, while creating the
            // view is counted.
            const auto start = std::chrono::steady_clock::now();
            std::unique_ptr<QAbstractItemView> view = plainView(which == 1);
            view->setModel(model.get());
            view->resize(which ? QSize(1200, 800) : QSize(720, 700));
            view->show();
            benchPaintFrame(view.get());
            plainTimes.push_back(since(start));
            // Torn down after the time is stored, and before the model is released at the end of
            // the pass.
            view.reset();
        });
    // Each entry is already the time of one pass, so the median is recorded with a count of 1.
    record(state, std::string("ours ") + what(which) + " first", median(oursTimes), 1);
    record(state, std::string("plain ") + what(which) + " first", median(plainTimes), 1);
}

// The plain view shown beside ours, a pass of each in turn.
void plainScrolledBeside(benchmark::State& state, int which, const std::function<void()>& ours) {
    // The plain view is built and shown before timing starts, and the caller has done the same
    // with ours. Both then stay up for the whole run, so a pass contains scrolling and painting
    // only.
    std::unique_ptr<QAbstractItemModel> model;
    if (which == 0)
        model = dialogModel();
    else
        model = cashiersModel(cashierRows());
    std::unique_ptr<QAbstractItemView> view = plainView(which == 1);
    view->setModel(model.get());
    // Puts the bar in pixels, so that scrollEndToEnd() moves by a viewport's height rather than by
    // a count of rows.
    view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    view->resize(which ? QSize(1200, 800) : QSize(720, 700));
    view->show();
    QCoreApplication::processEvents();
    // Each pass begins by setting the bar to 0, so repeated passes cover the same distance.
    const BenchMedians scroll = benchTimedInTurn(
        state, [&] { return benchSecondsOf(ours); },
        [&] { return benchSecondsOf([&] { scrollEndToEnd(view.get()); }); });
    record(state, std::string("ours ") + what(which) + " scroll", scroll.ours, 1);
    record(state, std::string("plain ") + what(which) + " scroll", scroll.plain, 1);
}

void BM_Scrolls(benchmark::State& state) {
    const int which = int(state.range(0));
    if (which == 0) {
        // Lives on this frame because the callback holds it by reference and runs inside the call
        // below.
        Dialog dialog(cancelRows());
        dialog.area.show();
        QCoreApplication::processEvents();
        plainScrolledBeside(state, which, [&] { scrollEndToEnd(&dialog.area); });
    } else {
        ReportPage page(
            {.children = {new ReportTable({.columns = {{QStringLiteral("Сотрудник и смена"), 2.4, false},
                                                       {QStringLiteral("Заказы"), 0.7, true},
                                                       {QStringLiteral("Выручка"), 1, true},
                                                       {QStringLiteral("Средний чек"), 1, true},
                                                       {QStringLiteral("Скидки"), 1, true}},
                                           .rows = cashierRows()})}});
        // The same size as the plain table, so a page of scrolling shows an equal area on both
        // sides.
        page.resize(1200, 800);
        page.show();
        QCoreApplication::processEvents();
        plainScrolledBeside(state, which, [&] { scrollEndToEnd(page.scrollArea()); });
    }
}

} // namespace

// The argument picks the subject as in what(), and each one is a separate run with its own
// recorded names.
BENCHMARK(BM_OursFirstFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Scrolls)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    // Has to happen before QApplication is constructed, which is when Qt picks its platform
    // plugin. A value that is already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    tabroApplyTheme(app, tabroTheme(BrandPalette::tabro(), TabroBrightness::light, TabroDensity::mouse));
    // Sheets and pages stand in place at once, as in every benchmark (bench_run.h).
    TabroMotion::setReduced(true);
    // The row functions take their texts from appStrings(), so the language is set before the
    // benchmarks run.
    setAppStrings(stringsFor(QStringLiteral("ru")));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (int which : {0, 1})
        for (const char* step : {"first", "scroll"}) {
            // Rebuilds the names that the benchmarks recorded, such as "cancel dialog first",
            // looked up with "ours " and "plain " in front. A change to the wording must be made
            // in both places.
            const std::string name = std::string(what(which)) + " " + step;
            benchVerdict(name, gMs["ours " + name], gMs["plain " + name],
                         std::string(step) == "scroll" ? kBenchScrollLimit : kBenchLimit);
        }
    benchKeepVerdicts(argv[0]);
    return 0;
}
