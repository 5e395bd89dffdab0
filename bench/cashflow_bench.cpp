// The cash flow page with a statement of 30 lines by days over 400 days, loaded from the
// in-process fake server, against a plain QTableView (wide) and QListView (narrow) of the same
// line and period texts loaded by the same reads: the time from asking to the first painted frame, and scrolling the
// page end to end one page per repainted frame. Prints the figures and their ratios.
#include "bench_run.h"
#include "fake_server.h"
#include "format/display_forms.h"
#include "ui/common/value_texts.h"
#include "state/finance/finance_api.h"
#include "ui/finance/planning/cashflow_screen.h"

#include <QHeaderView>
#include <QJsonArray>
#include <QListView>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStringListModel>
#include <QTableView>

namespace {
// Counted from 1 January 2025, so the last day, i = 399, is 4 February 2026 and the periods cross
// a year end.
constexpr int kDays = 400;
const QString kBase = BenchSignedIn::base;

QJsonObject report() {
    // i % 4 is zero for 0, 4 and so on to 28, which makes 8 lines INVESTING and 22 OPERATING. The
    // sums grow by a fixed step, so no two lines share a figure: i = 1 has an inflow of 100731.00
    // and an outflow of 90517.50.
    QJsonArray lines;
    for (int i = 0; i < 30; ++i)
        lines.append(QJsonObject{{"section", i % 4 ? "OPERATING" : "INVESTING"},
                                 {"code", QStringLiteral("L%1").arg(i)},
                                 {"name", QStringLiteral("Статья движения денег %1").arg(i)},
                                 {"inflow", QStringLiteral("%1.00").arg(100000 + i * 731)},
                                 {"outflow", QStringLiteral("%1.50").arg(90000 + i * 517)},
                                 {"net", QStringLiteral("%1.50").arg(10000 + i * 214)}});
    // The balances form a chain: a day closes 1,000 above its opening, exactly where the next day
    // opens. Day 0 goes from 4,000,000 to 4,001,000 and day 399 closes at 4,400,000, the closing
    // balance of the whole statement.
    QJsonArray periods;
    const QDate first(2025, 1, 1);
    // The remainder is taken before the multiplication, so i = 100 has an inflow of 200000 + 3 ×
    // 130, sent as 200390.40, and an outflow of 199000 + 11 × 120, sent as 200320.10.
    for (int i = 0; i < kDays; ++i)
        periods.append(QJsonObject{{"period", ymd(first.addDays(i))},
                                   {"openingBalance", QStringLiteral("%1.00").arg(4000000 + i * 1000)},
                                   {"inflow", QStringLiteral("%1.40").arg(200000 + i % 97 * 130)},
                                   {"outflow", QStringLiteral("%1.10").arg(199000 + i % 89 * 120)},
                                   {"closingBalance", QStringLiteral("%1.00").arg(4001000 + i * 1000)},
                                   {"lines", QJsonArray{}}});
    // Constants fitted to 400 days: 4,000,000 + 80,000,000 − 79,600,000 = 4,400,000, and the
    // sections, 500,000 − 100,000, give the same rise of 400,000. With another kDays the last
    // period would no longer close at this balance.
    return {{"openingBalance", "4000000.00"},
            {"inflow", "80000000.00"},
            {"outflow", "79600000.00"},
            {"closingBalance", "4400000.00"},
            {"sections", QJsonObject{{"OPERATING", "500000.00"}, {"INVESTING", "-100000.00"}}},
            {"formula", "Остаток на начало + приток − отток"},
            {"lines", lines},
            {"periods", periods}};
}

// The static pointer makes the sign-in and the report happen once, for whichever side asks first,
// and the object is left alive until the process ends.
BenchSignedIn& signedIn() {
    static auto* made = new BenchSignedIn({"dds.view"}, [](FakeServer& server) {
        server.on("GET", kBase + "/cashflow", FakeResponse::json(report()));
        // An empty list is enough here: the accounts have to be answered, but the plain side takes
        // no rows from them.
        server.on("GET", kBase + "/financial-accounts", FakeResponse::json(QJsonObject{{"items", QJsonArray{}}}));
    });
    return *made;
}

// Each pass sleeps until an event arrives and then returns, so the condition is looked at soon
// after the answer is handled. It must be one that the event loop can bring about, as nothing else
// ends the wait.
void waitFor(const std::function<bool()>& done) {
    while (!done())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

// The page loaded and painted once.
template <int Width> struct ShownPage {
    QWidget window;
    CashflowScreen* page;
    // Both pointers stay null until the constructor finds the list. They belong to the page's
    // scroll area and go when the window deletes the page.
    QScrollBar* bar = nullptr;
    QWidget* painted = nullptr;
    ShownPage() {
        window.resize(Width, 800);
        page = new CashflowScreen(signedIn().controller(), &window);
        page->resize(Width, 800);
        window.show();
        waitFor([this] { return page->report().has_value(); });
        // The lookup is repeated on each pass because the report can be held before the list
        // exists. While there is no list, bar is null and the wait goes on; it also goes on while
        // the range is zero, since the scroll benchmarks need a distance to cover.
        waitFor([this] {
            if (auto* list = page->findChild<QScrollArea*>(QStringLiteral("cfList"))) {
                bar = list->verticalScrollBar();
                painted = list->viewport();
            }
            return bar && bar->maximum() > 0;
        });
        QCoreApplication::processEvents();
        // painted is set together with bar, so it cannot be null once the wait above has ended.
        benchPaintFrame(painted);
    }
};

// The two reads, then the texts of the lines and the periods, five to a row.
QList<QStringList> plainRows() {
    // The two reads are waited for one after the other. The accounts answer is thrown away: it is
    // asked for so that the plain side bears the cost of the same requests as the page. A current
    // branch is required, since its id is read without a check.
    BusinessController& c = signedIn().controller();
    // The plain view reads the answer's JSON itself, as a page without records would.
    const QJsonObject answer =
        run(c.api().get(QStringLiteral("/cashflow"),
                        ApiQuery{{QStringLiteral("restaurantId"), c.currentBranch()->id},
                                 {QStringLiteral("groupBy"), QStringLiteral("day")}}))
            .toObject();
    (void)run(FinanceApi(c).accounts(false));
    // 30 lines and 400 periods make 430 rows. Both loops must put exactly five cells in a row,
    // because PlainTable has five columns and PlainList reads cells[0] to cells[4].
    QList<QStringList> rows;
    for (const QJsonValue& value : answer.value(u"lines").toArray()) {
        const QJsonObject line = value.toObject();
        rows << QStringList{line[u"section"].toString(), line[u"name"].toString(),
                            tengeWhole(line[u"inflow"].toString()), tengeWhole(line[u"outflow"].toString()),
                            tengeWhole(line[u"net"].toString())};
    }
    // The ISO date is parsed and written out again, so the plain side pays for formatting dates as
    // well as amounts.
    for (const QJsonValue& value : answer.value(u"periods").toArray()) {
        const QJsonObject row = value.toObject();
        rows << QStringList{dmyDate(QDate::fromString(row[u"period"].toString(), Qt::ISODate)),
                            tengeWhole(row[u"openingBalance"].toString()), tengeWhole(row[u"inflow"].toString()),
                            tengeWhole(row[u"outflow"].toString()), tengeWhole(row[u"closingBalance"].toString())};
    }
    return rows;
}

struct PlainTable {
    QStandardItemModel model{0, 5};
    QTableView view;
    PlainTable() {
        const QList<QStringList> rows = plainRows();
        // The rows are made in one step, so setItem fills places that exist instead of growing the
        // model row by row. The model owns the items put into it.
        model.setRowCount(int(rows.size()));
        int r = 0;
        for (const QStringList& cells : rows) {
            for (int col = 0; col < cells.size(); ++col)
                model.setItem(r, col, new QStandardItem(cells[col]));
            ++r;
        }
        view.setModel(&model);
        // At 36 pixels a row, the 430 rows come to 15,480 pixels, many times the height of the
        // view.
        view.verticalHeader()->setDefaultSectionSize(36);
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
        // Five cells are joined into one item of two text lines: the section or the date, then the
        // other four. The list returned by plainRows() is kept alive by the loop until it ends.
        for (const QStringList& cells : plainRows())
            rows << cells[0] + u'\n' + cells[1] + QStringLiteral(" · ") + cells[2] + QStringLiteral(" · ") + cells[3] +
                        QStringLiteral("   ") + cells[4];
        model.setStringList(rows);
        view.setModel(&model);
        // The same size as ShownPage<640>, so both sides of the narrow comparison paint an equal
        // area.
        view.resize(640, 800);
        view.show();
        QCoreApplication::processEvents();
        benchPaintFrame(view.viewport());
    }
};

void BM_WideFirstFrame(benchmark::State& state) {
    benchFirstFramesInTurn<ShownPage<1280>, PlainTable>(state, "wide first frame", "table first frame");
}
void BM_NarrowFirstFrame(benchmark::State& state) {
    benchFirstFramesInTurn<ShownPage<640>, PlainList>(state, "narrow first frame", "list first frame");
}
void BM_WideScroll(benchmark::State& state) {
    ShownPage<1280> shown;
    PlainTable plain;
    // Switches the bar from rows to pixels before it is handed over, to match the page's scroll
    // area. The first-frame benchmark keeps the view's default mode.
    plain.view.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    benchScrollsInTurn(state, {"wide scroll", shown.bar, shown.painted},
                       {"table scroll", plain.view.verticalScrollBar(), plain.view.viewport()});
}
// The list is switched to pixel scrolling as well, so that one page of its bar is a viewport's
// height and not a number of items.
void BM_NarrowScroll(benchmark::State& state) {
    ShownPage<640> shown;
    PlainList plain;
    plain.view.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    benchScrollsInTurn(state, {"narrow scroll", shown.bar, shown.painted},
                       {"list scroll", plain.view.verticalScrollBar(), plain.view.viewport()});
}
} // namespace

BENCHMARK(BM_WideFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_NarrowFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_WideScroll)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_NarrowScroll)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
    return benchMain(argc, argv, [] {
        // The table and the list are recorded under labels of their own, so each width is judged
        // against its own plain view. A label changed here must be changed in its benchmark too.
        benchVerdict("a statement of 400 days, wide, from asking to the first painted frame", "wide first frame",
                     "table first frame", kBenchLimit);
        benchVerdict("a statement of 400 days, narrow, from asking to the first painted frame", "narrow first frame",
                     "list first frame", kBenchLimit);
        benchVerdict("400 days in the wide page, scrolling end to end", "wide scroll", "table scroll",
                     kBenchScrollLimit);
        benchVerdict("400 days in the narrow page, scrolling end to end", "narrow scroll", "list scroll",
                     kBenchScrollLimit);
    });
}
