// The payroll page with a period of 5,000 lines, loaded from the in-process fake server, against
// a plain QTableView (wide) and QListView (narrow) of the same texts loaded by the same reads:
// the time from asking to the first painted frame of the shown period, and scrolling its lines
// end to end one page per repainted frame. Prints the figures and their ratios.
#include "bench_run.h"
#include "fake_server.h"
#include "state/finance/finance_api.h"
#include "ui/finance/payroll/payroll_screen.h"
#include "widgets/table.h"

#include <QHeaderView>
#include <QJsonArray>
#include <QListView>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStringListModel>
#include <QTableView>

namespace {
// Serves one generated period through a fake signed-in session and shows it at two widths, as the
// page and as a plain view. The page and plainLines() ask the same session, so both sides get the
// same JSON. ShownPage, PlainTable and PlainList load, lay out and paint once inside their default
// constructors, which is the work the first-frame benchmarks compare. The scroll benchmarks build
// the same types beforehand and pass on just a scroll bar and the widget to repaint. The names
// given with the figures are the keys main() uses for its verdicts.
constexpr int kLines = 5000;
const QString kBase = BenchSignedIn::base;

// Used both as the item of the period list and inside detail(), so the two answers agree. The id
// is also the last part of the detail route's path and has to change together with it.
QJsonObject period() {
    return {{"id", "p1"}, {"status", "CALCULATED"}, {"name", "Март I"}, {"startDate", "2026-03-01"},
            {"endDate", "2026-03-15"}};
}

// Values depend on i alone, so each run serves identical texts. For i = 3: a courier of branch 3
// with 11 shifts, 65.5 hours, base 60030.00, 33 deliveries for 24003.00, bonus 3000.00, accrued
// 70030.50, withheld 0.00 and payable 68030.10.
QJsonObject detail() {
    QJsonArray lines;
    for (int i = 0; i < kLines; ++i)
        lines.append(QJsonObject{{"id", QStringLiteral("l%1").arg(i)},
                                 {"employeeName", QStringLiteral("Сотрудник номер %1").arg(i)},
                                 {"positionName", i % 3 ? "Повар" : "Курьер"},
                                 {"restaurantName", QStringLiteral("Филиал %1").arg(i % 17)},
                                 {"shifts", 8 + i % 7},
                                 {"hours", 64 + (i % 40) / 2.0},
                                 {"baseAmount", QStringLiteral("%1.00").arg(60000 + i % 900 * 10)},
                                 {"deliveries", i % 3 ? 0 : 30 + i % 20},
                                 {"deliveryAmount", i % 3 ? "0.00" : QStringLiteral("%1.00").arg(24000 + i % 500)},
                                 {"bonusAmount", QStringLiteral("%1.00").arg(i % 5 * 1000)},
                                 {"accrued", QStringLiteral("%1.50").arg(70000 + i % 900 * 10)},
                                 {"withheld", i % 4 ? "0.00" : "1200.40"},
                                 {"payable", QStringLiteral("%1.10").arg(68000 + i % 900 * 10)}});
    // The money totals are fixed literals, not sums of the lines; only the employee count follows
    // kLines.
    return {{"period", period()},
            {"totals", QJsonObject{{"accrued", "350000000.00"}, {"withheld", "1500000.00"}, {"payable", "348500000.00"},
                                   {"employees", kLines}}},
            {"lines", lines},
            {"warnings", QJsonArray{}}};
}

// Made on the first call and then shared by the benchmarks here. It is held through a pointer that
// is never deleted, so no destructor runs for it during static teardown.
BenchSignedIn& signedIn() {
    static auto* made = new BenchSignedIn({"payroll.view", "payroll.manage"}, [](FakeServer& server) {
        server.on("GET", kBase + "/payroll-periods", FakeResponse::json(QJsonObject{{"items", QJsonArray{period()}}}));
        // detail() is evaluated once, when the route is registered, so building the 5,000 lines is
        // not repeated for later requests.
        server.on("GET", kBase + "/payroll-periods/p1", FakeResponse::json(detail()));
        server.on("GET", kBase + "/payroll-periods/p1/lines/*",
                  FakeResponse::json(QJsonObject{{"components", QJsonArray{}}, {"adjustments", QJsonArray{}}}));
    });
    return *made;
}

// Checks the condition first, then sleeps in the event loop until something arrives and checks
// again. There is no time limit, so the condition must be one that an event handled on this thread
// will make true.
void waitFor(const std::function<bool()>& done) {
    while (!done())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

// The page loaded, the period shown and its lines painted once.
template <int Width> struct ShownPage {
    // Parent of the page, so destroying the window deletes the page and the widgets that bar and
    // painted point into. Those pointers are borrowed and hold only as long as this object.
    QWidget window;
    PayrollScreen* page;
    QScrollBar* bar = nullptr;
    QWidget* painted = nullptr;
    ShownPage() {
        window.resize(Width, 800);
        page = new PayrollScreen(signedIn().controller(), std::nullopt, std::nullopt, &window);
        // The window has no layout to stretch its child, so the page gets the window's size by
        // hand.
        page->resize(Width, 800);
        window.show();
        waitFor([this] { return page->detail().has_value(); });
        // Having the data does not mean the widgets are laid out. This second wait looks the view
        // up again on each pass, as it may not exist yet, and takes the table or the list,
        // whichever the page built for this width.
        waitFor([this] {
            if (auto* table = page->findChild<TabroTable*>(QStringLiteral("payrollTable"))) {
                bar = table->verticalScrollBar();
                painted = table->viewport();
            } else if (auto* list = page->findChild<QScrollArea*>(QStringLiteral("payrollList"))) {
                bar = list->verticalScrollBar();
                painted = list->viewport();
            }
            // A range above zero shows that the lines have been laid out beyond the viewport; with
            // a zero range a scroll would have nowhere to go. The pointer test covers passes where
            // neither view was found.
            return bar && bar->maximum() > 0;
        });
        QCoreApplication::processEvents();
        benchPaintFrame(painted);
    }
};

// The two reads, then the same texts: eleven columns, or two lines and the amount per row.
QJsonArray plainLines() {
    // The period list is requested and its answer dropped, so that the plain side also pays for
    // that read before the detail.
    BusinessController& c = signedIn().controller();
    // The plain view reads the answers' JSON itself, as a page without records would.
    const ApiQuery branch{{QStringLiteral("restaurantId"), c.currentBranch()->id}};
    (void)run(c.api().get(QStringLiteral("/payroll-periods")));
    // Qt's JSON conversions give an empty array when the answer is not an object or has no lines,
    // so the view would then come out empty rather than fail here.
    return run(c.api().get(QStringLiteral("/payroll-periods/p1"), branch))
        .toObject()
        .value(u"lines")
        .toArray();
}

struct PlainTable {
    // Declared before the view and therefore destroyed after it, so the view never outlives its
    // model.
    QStandardItemModel model{0, 11};
    QTableView view;
    PlainTable() {
        const QJsonArray lines = plainLines();
        // Sizing the rows once keeps setItem() from growing the model row by row.
        model.setRowCount(int(lines.size()));
        int r = 0;
        for (const QJsonValue& value : lines) {
            const QJsonObject line = value.toObject();
            // The order here is the column order, and the number of entries has to match the 11
            // columns of the model. The first cell holds two lines, the name above the position.
            const QStringList cells{line[u"employeeName"].toString() + u'\n' + line[u"positionName"].toString(),
                                    line[u"restaurantName"].toString(),
                                    QString::number(line[u"shifts"].toInteger()),
                                    QString::number(line[u"hours"].toDouble()),
                                    line[u"baseAmount"].toString(),
                                    QString::number(line[u"deliveries"].toInteger()),
                                    line[u"deliveryAmount"].toString(),
                                    line[u"bonusAmount"].toString(),
                                    line[u"accrued"].toString(),
                                    line[u"withheld"].toString(),
                                    line[u"payable"].toString()};
            // The model takes ownership of each item.
            for (int col = 0; col < cells.size(); ++col)
                model.setItem(r, col, new QStandardItem(cells[col]));
            ++r;
        }
        // Attached after filling, so the view is not notified of each item being set.
        view.setModel(&model);
        view.verticalHeader()->setDefaultSectionSize(46);
        // The same size as ShownPage<1280>, so both sides show an equal area.
        view.resize(1280, 800);
        view.show();
        QCoreApplication::processEvents();
        benchPaintFrame(view.viewport());
    }
};

struct PlainList {
    QStringListModel model;
    QListView view;
    PlainList() {
        QStringList rows;
        for (const QJsonValue& value : plainLines()) {
            const QJsonObject line = value.toObject();
            rows << line[u"employeeName"].toString() + u'\n' + line[u"positionName"].toString() +
                        QStringLiteral(" · ") + line[u"restaurantName"].toString() + QStringLiteral(" · ") +
                        QString::number(line[u"shifts"].toInteger()) + QStringLiteral(" смен\nначислено ") +
                        line[u"accrued"].toString() + QStringLiteral(" · удержано ") + line[u"withheld"].toString() +
                        QStringLiteral("   ") + line[u"payable"].toString();
        }
        model.setStringList(rows);
        view.setModel(&model);
        // Matches the width and height of ShownPage<640>.
        view.resize(640, 800);
        view.show();
        QCoreApplication::processEvents();
        benchPaintFrame(view.viewport());
    }
};

// The two sides are passed as types, not objects, so their construction falls inside the helper;
// this is why the width is a template parameter.
void BM_WideFirstFrame(benchmark::State& state) {
    benchFirstFramesInTurn<ShownPage<1280>, PlainTable>(state, "wide first frame", "table first frame");
}
void BM_NarrowFirstFrame(benchmark::State& state) {
    benchFirstFramesInTurn<ShownPage<640>, PlainList>(state, "narrow first frame", "list first frame");
}

void BM_WideScroll(benchmark::State& state) {
    // Both sides are loaded and painted before the helper starts, which keeps loading out of the
    // scroll figures.
    ShownPage<1280> shown;
    PlainTable plain;
    // By default a table view's bar counts rows. Per pixel, its range and page step are in pixels,
    // like those of a scroll area, so a page means the same distance on both sides.
    plain.view.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    benchScrollsInTurn(state, {"wide scroll", shown.bar, shown.painted},
                       {"table scroll", plain.view.verticalScrollBar(), plain.view.viewport()});
}
void BM_NarrowScroll(benchmark::State& state) {
    ShownPage<640> shown;
    PlainList plain;
    plain.view.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    benchScrollsInTurn(state, {"narrow scroll", shown.bar, shown.painted},
                       {"list scroll", plain.view.verticalScrollBar(), plain.view.viewport()});
}
} // namespace

// The iteration count is fixed, so the library does not pick its own number of these slow passes.
BENCHMARK(BM_WideFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_NarrowFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_WideScroll)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_NarrowScroll)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
    return benchMain(argc, argv, [] {
        // The second and third arguments must equal the names used in the benchmark functions
        // letter for letter.
        benchVerdict("a period of 5,000 lines, wide, from asking to the first painted frame", "wide first frame",
                     "table first frame", kBenchLimit);
        benchVerdict("a period of 5,000 lines, narrow, from asking to the first painted frame", "narrow first frame",
                     "list first frame", kBenchLimit);
        // Scrolling is held to its own limit, apart from the one for first frames.
        benchVerdict("5,000 lines in the wide table, scrolling end to end", "wide scroll", "table scroll",
                     kBenchScrollLimit);
        benchVerdict("5,000 lines in the narrow list, scrolling end to end", "narrow scroll",
                     "list scroll", kBenchScrollLimit);
    });
}
