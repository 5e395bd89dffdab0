// The cash book of a busy branch's month (31 sheets, 10,000 lines) loaded from the in-process
// fake server, in the wide day tables and in the narrow master rows, against a plain QTableView
// of the same cells loaded by the same read: from the answer asked for to the first painted
// frame, and scrolling the page end to end one page per repainted frame.
#include "api/core_api.h"
#include "bench_run.h"
#include "fake_server.h"
#include "state/common/business_controller.h"
#include "state/finance/finance_api.h"
#include "ui/finance/finance_common.h"
#include "ui/finance/till/cash_desk_screens.h"

#include <QHeaderView>
#include <QJsonArray>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>

namespace {
// The month's totals and closing date in cashBook() are written for 31 days, so a change here has
// to be carried into them.
constexpr int kDays = 31;
constexpr int kLines = 10000;
const QString kBase = BenchSignedIn::base;
const QSize kWide(1280, 800);
const QSize kNarrow(700, 800);
const char* const kShiftKinds[] = {"CASH_SALE", "REFUND", "CORRECTION"};
const char* const kKinds[] = {"EXPENSE", "TRANSFER", "SUPPLIER", "INCOME", "SETTLEMENT"};

// A month of a branch: shift lines of each kind, typed cash operations with comments, reversals.
QJsonObject cashBook() {
    // Built on the first call and kept, so later calls hand out the same implicitly shared object
    // instead of making 10,000 lines again.
    static const QJsonObject all = [] {
        QJsonArray days;
        // n runs on across the days, so line numbers are unique in the month and the patterns
        // below do not restart with a new day.
        int n = 0;
        for (int d = 0; d < kDays; ++d) {
            QJsonArray lines;
            // 10,000 lines over 31 days is 322 a day with 18 left over, so the first 18 days take
            // one more: 18 × 323 + 13 × 322 = 10,000.
            const int count = kLines / kDays + (d < kLines % kDays ? 1 : 0);
            for (int i = 0; i < count; ++i, ++n) {
                // The traits follow from remainders of n, so each run gets the same data. With
                // fewer than 40,000 lines no amount repeats: they go from 500.50 to 10499.50.
                QJsonObject line{{"number", n + 1},
                                 {"direction", n % 3 == 0 ? "IN" : "OUT"},
                                 {"amount", QStringLiteral("%1.50").arg(500 + n % 40000)},
                                 {"counterparty", QStringLiteral("ТОО «Поставщик %1»").arg(n % 70)},
                                 {"corresponding", n % 2 ? "60" : "90.1"}};
                // n / 10 counts the shift lines, so the three kinds take turns, and n / 30 gives
                // one shift number to three in a row: n = 0, 10 and 20 are CASH_SALE, REFUND and
                // CORRECTION of shift 100.
                if (n % 10 == 0) {
                    line.insert("shiftKind", kShiftKinds[(n / 10) % 3]);
                    line.insert("shiftNumber", 100 + n / 30);
                    line.insert("count", 10 + n % 300);
                    line.insert("kind", "SHIFT");
                    line.insert("source", QJsonObject{{"entityType", "TILL_SESSION"}, {"entityId", QStringLiteral("ts-%1").arg(n)}});
                } else {
                    line.insert("kind", kKinds[n % 5]);
                    // A multiple of 4 leaves 0, 4 or 8 when divided by 12, so three different
                    // operation names occur.
                    if (n % 4 == 0)
                        line.insert("cashOperationType", QStringLiteral("Хозяйственные расходы %1").arg(n % 12));
                    // Optional keys are left out rather than sent empty, and they can meet in one
                    // line: n = 28 has both an operation name and a comment.
                    if (n % 7 == 0)
                        line.insert("comment", QStringLiteral("по счёту № %1").arg(n));
                    // n = 0 went to the shift branch, so the first reversal is n = 29, shown as
                    // number 30.
                    if (n % 29 == 0)
                        line.insert("reversal", true);
                    line.insert("source", QJsonObject{{"entityType", "FINANCIAL_TRANSACTION"}, {"entityId", QStringLiteral("tx-%1").arg(n)}});
                }
                lines.append(line);
            }
            // The day's totals are constants, not sums of its lines, and they balance: 150,000 +
            // 400,000 − 380,000 = 170,000. The last day, d = 30, is 31 December.
            days.append(QJsonObject{{"day", QDate(2026, 12, 1).addDays(d).toString(Qt::ISODate)},
                                    {"opening", "150000.00"},
                                    {"totalIn", "400000.00"},
                                    {"totalOut", "380000.00"},
                                    {"closing", "170000.00"},
                                    {"lines", lines}});
        }
        // The month's turnovers are 31 times the daily ones, 31 × 400,000 = 12,400,000 in and 31 ×
        // 380,000 = 11,780,000 out, which takes 150,000 to 770,000.
        return QJsonObject{{"organization", "ТОО «Кофе и хлеб»"}, {"restaurantName", "Абая"},
                           {"from", "2026-12-01"}, {"to", "2026-12-31"}, {"opening", "150000.00"},
                           {"totalIn", "12400000.00"}, {"totalOut", "11780000.00"}, {"closing", "770000.00"},
                           {"days", days}};
    }();
    return all;
}

// Made once and never deleted, so the server and the controller outlive the pages and views that
// use them.
BenchSignedIn& signedIn() {
    static auto* made = new BenchSignedIn({"finance.transaction.create"}, [](FakeServer& server) {
        server.on("GET", kBase + "/restaurants/r1/cash-book", FakeResponse::json(cashBook()));
    });
    // Pins the finance clock to the evening of the last day in the data, so the run does not
    // depend on today's date. The static keeps the returned object alive until exit.
    static const FinanceClock clock = setFinanceNow([] { return QDateTime(QDate(2026, 12, 31), QTime(20, 0)); });
    (void)clock;
    return *made;
}

// Tests the condition before it waits, then again after each pass of the event loop, which sleeps
// until something arrives. There is no time limit: a condition that never comes true hangs the
// benchmark.
void waitFor(const std::function<bool()>& done) {
    while (!done())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

// The page, made, loaded and painted once, at the width given.
template <int Width> struct ShownBook {
    // Parent of the page, which it deletes; page and scroll are plain pointers into its tree and
    // last as long as it does.
    QWidget window;
    CashBookScreen* page;
    QScrollArea* scroll;
    ShownBook() {
        window.resize(Width, 800);
        page = new CashBookScreen(signedIn().controller(), &window);
        // No layout fills the window, so the page is given its size by hand, before the window is
        // shown.
        page->resize(Width, 800);
        window.show();
        waitFor([this] { return page->book().has_value(); });
        // Looked up once the answer is in. findChild gives null when no child has this name, and
        // the next wait uses the pointer unchecked.
        scroll = page->findChild<QScrollArea*>(QStringLiteral("cbScroll"));
        // Holding the answer does not yet mean that its rows are laid out; a range above zero
        // shows that the content has grown taller than the viewport.
        waitFor([this] { return scroll->verticalScrollBar()->maximum() > 0; });
        QCoreApplication::processEvents();
        benchPaintFrame(scroll);
    }
};
using WideBook = ShownBook<1280>;
using NarrowBook = ShownBook<700>;

// The same cells in one plain table: a row per line with the day, and the day's opening and
// closing rows.
struct Plain {
    // Declared before the view, so it is destroyed after the view that shows it.
    QStandardItemModel model;
    QTableView view;
    Plain() {
        // The same request as the page's, its answer read by key.
        BusinessController& c = signedIn().controller();
        const QJsonObject book =
            run(c.api().get(QStringLiteral("/restaurants/r1/cash-book"), FinanceApi(c)._scope(true)))
                .toObject();
        // Seven columns: day, number, operation text, counterparty, corresponding, money in and
        // money out. Two balance rows a day bring the table to 10,062 rows. The model takes
        // ownership of the items appended.
        model.setColumnCount(7);
        for (const QJsonValue& dayValue : book.value(u"days").toArray()) {
            const QJsonObject day = dayValue.toObject();
            const QString date = day.value(u"day").toString();
            model.appendRow({new QStandardItem(date), new QStandardItem(), new QStandardItem(QStringLiteral("Остаток на начало")),
                             new QStandardItem(), new QStandardItem(), new QStandardItem(day.value(u"opening").toString()),
                             new QStandardItem()});
            for (const QJsonValue& lineValue : day.value(u"lines").toArray()) {
                const QJsonObject line = lineValue.toObject();
                const bool in = line.value(u"direction").toString() == u"IN";
                const QString amount = line.value(u"amount").toString() + QStringLiteral(" ₸");
                // A missing key reads as an empty string, so a line without a comment keeps its
                // line break. n = 28 gives "Хозяйственные расходы 4INCOME", a break and "по счёту
                // № 28", with 528.50 ₸ in the last column because it is an OUT.
                model.appendRow({new QStandardItem(date),
                                 new QStandardItem(QString::number(line.value(u"number").toInteger())),
                                 new QStandardItem(line.value(u"cashOperationType").toString() +
                                                   line.value(u"kind").toString() + u'\n' +
                                                   line.value(u"comment").toString()),
                                 new QStandardItem(line.value(u"counterparty").toString()),
                                 new QStandardItem(line.value(u"corresponding").toString()),
                                 new QStandardItem(in ? amount : QString()), new QStandardItem(in ? QString() : amount)});
            }
            model.appendRow({new QStandardItem(date), new QStandardItem(), new QStandardItem(QStringLiteral("Остаток на конец")),
                             new QStandardItem(), new QStandardItem(), new QStandardItem(day.value(u"closing").toString()),
                             new QStandardItem()});
        }
        // Attached after the model is filled, so the view does not have to follow thousands of
        // separate row insertions.
        view.setModel(&model);
        view.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        // With one height for the rows the table is 10,062 × 46 = 462,852 pixels long.
        view.verticalHeader()->setDefaultSectionSize(46);
        // The scroll bar then counts pixels instead of rows, the same unit as the page's scroll
        // area.
        view.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        view.resize(kWide);
        view.show();
        QCoreApplication::processEvents();
        benchPaintFrame(&view);
    }
};

// Signing in first keeps the making of the server and its 10,000 lines out of the measured frames.
void BM_WideFirstFrame(benchmark::State& state) {
    (void)signedIn();
    benchFirstFramesInTurn<WideBook, Plain>(state, "wide first frame", "plain first frame");
}
void BM_NarrowFirstFrame(benchmark::State& state) {
    (void)signedIn();
    benchFirstFramesInTurn<NarrowBook, Plain>(state, "narrow first frame", "plain first frame");
}
// Both sides are loaded and painted before the scrolling starts, and both must stay alive through
// it, since their bars and viewports are passed as pointers.
void BM_WideScroll(benchmark::State& state) {
    WideBook shown;
    Plain plain;
    benchScrollsInTurn(state, {"wide scroll", shown.scroll->verticalScrollBar(), shown.scroll->viewport()},
                       {"plain scroll", plain.view.verticalScrollBar(), plain.view.viewport()});
}
void BM_NarrowScroll(benchmark::State& state) {
    NarrowBook shown;
    Plain plain;
    benchScrollsInTurn(state, {"narrow scroll", shown.scroll->verticalScrollBar(), shown.scroll->viewport()},
                       {"plain scroll", plain.view.verticalScrollBar(), plain.view.viewport()});
}
} // namespace

BENCHMARK(BM_WideFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_NarrowFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_WideScroll)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_NarrowScroll)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
    return benchMain(argc, argv, [] {
        // The labels must match those given in the benchmarks letter for letter. Both first-frame
        // verdicts name the same plain label, as both benchmarks set the page against the same
        // 1280-pixel table.
        benchVerdict("a month's cash book of 10,000 lines in the day tables, the answer to the first painted frame",
                     "wide first frame", "plain first frame", kBenchLimit);
        benchVerdict("a month's cash book of 10,000 lines in the master rows, the answer to the first painted frame",
                     "narrow first frame", "plain first frame", kBenchLimit);
        benchVerdict("a month's cash book in the day tables, scrolling end to end", "wide scroll",
                     "plain scroll", kBenchScrollLimit);
        benchVerdict("a month's cash book in the master rows, scrolling end to end", "narrow scroll",
                     "plain scroll", kBenchScrollLimit);
    });
}
