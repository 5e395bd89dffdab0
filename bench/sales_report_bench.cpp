// The sales report over the in-process fake server: a place of 300 branches, one branch open
// with 31 days, one day of 2,000 orders revealed to the end. Ours: a reload's answer to the first
// painted frame of the tree, opening that day (its orders loaded) and scrolling the whole tree end
// to end; the plain side: the same answers read through the same client into a QTableView over a
// QStandardItemModel of the same texts, the day's 2,000 rows inserted, and the same scroll.
#include "bench_run.h"
#include "ui/reports/sales_report.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace {
constexpr int kBranches = 300;
// Counted from 1 March these days end on 31 March, which is kDay. With fewer of them, the day that
// reveal opens would not be in the answer.
constexpr int kDays = 31;
// BM_OpenNode also removes exactly this many rows after each plain pass, so it must match the
// number of orders served.
constexpr int kOrders = 2000;

// The amounts are scattered but the same on every run: for i = 105, 831495 % 90000 is 21495, which
// gives "22495.05". The cents are padded to two digits.
QString amount(int i) {
    return QStringLiteral("%1.%2").arg(1000 + (i * 7919) % 90000).arg(i % 100, 2, 10, QChar(u'0'));
}
// A branch carries its lines as an object keyed by code, while the total in pnl() has an array of
// code and amount pairs. plainRows reads each in its own form.
QJsonObject lines(int i) {
    return QJsonObject{
        {"GROSS_REVENUE", amount(i + 7)}, {"DISCOUNTS", "-150.00"}, {"NET_REVENUE", amount(i)}};
}
// The order of the three lines matters, as plainRows takes them by position: gross, discounts,
// net.
QJsonObject pnl() {
    return QJsonObject{
        {"orders", 123456},
        {"lines", QJsonArray{QJsonObject{{"code", "GROSS_REVENUE"}, {"amount", "99999999.00"}},
                             QJsonObject{{"code", "DISCOUNTS"}, {"amount", "-1500.00"}},
                             QJsonObject{{"code", "NET_REVENUE"}, {"amount", "99998499.00"}}}}};
}
QJsonObject branches() {
    QJsonArray rows;
    for (int i = 0; i < kBranches; ++i)
        rows.append(QJsonObject{{"restaurantId", QStringLiteral("b%1").arg(i)},
                                {"name", QStringLiteral("Филиал номер %1").arg(i)},
                                {"orders", 100 + i},
                                {"lines", lines(i)}});
    return QJsonObject{{"branches", rows}};
}
// One list of days serves as the breakdown answer, with ISO dates as keys; kDay is the last of
// them.
QJsonObject days() {
    QJsonArray rows;
    for (int i = 0; i < kDays; ++i)
        rows.append(QJsonObject{{"key", QDate(2025, 3, 1).addDays(i).toString(Qt::ISODate)},
                                {"orders", 60 + i},
                                {"grossRevenue", amount(i + 3)},
                                {"discounts", "-20.00"},
                                {"netRevenue", amount(i)}});
    return QJsonObject{{"rows", rows}};
}
// The orders come in a single answer marked as not truncated. The plain side also calls this
// function directly for its own rows.
QJsonObject orders() {
    QJsonArray items;
    for (int i = 0; i < kOrders; ++i)
        items.append(QJsonObject{{"type", "ORDER"},
                                 {"id", QStringLiteral("o%1").arg(i)},
                                 {"label", QStringLiteral("Заказ №%1").arg(50000 + i)},
                                 {"amount", amount(i)},
                                 {"details", QJsonObject{{"gross", amount(i + 1)},
                                                         {"discounts", "-10.00"},
                                                         {"net", amount(i)},
                                                         {"channel", "HALL"}}}});
    return QJsonObject{{"items", items}, {"truncated", false}};
}

// One server and session serve all the benchmarks, made on the first call. Both statics are
// initialised in order, so the place is set only once the session exists.
BenchSignedIn& signedIn() {
    static BenchSignedIn made({"pnl.view"}, [](FakeServer& s) {
        s.on("GET", "/api/v1/pnl", FakeResponse::json(pnl()));
        s.on("GET", "/api/v1/pnl/branches", FakeResponse::json(branches()));
        s.on("GET", "/api/v1/pnl/breakdown", FakeResponse::json(days()));
        s.on("GET", "/api/v1/pnl/drill-down", FakeResponse::json(orders()));
        s.on("PUT", "/api/v1/**", FakeResponse::json(QJsonObject{}));
    });
    // The whole network: the branch rows come from the branch list.
    static const bool placed = [] {
        // Runs once, as the initialiser of a static, and waits for the change of place before any
        // report is created.
        run(made.controller().setPlace(ViewPlace{.scope = QStringLiteral("NETWORK")}));
        return true;
    }();
    (void)placed;
    return made;
}

// The first branch, so in the plain table it stands in row 1, right below the total in row 0. That
// is why the orders are inserted at row 2.
const QString kBranch = QStringLiteral("b0");
const QString kDay = QStringLiteral("2025-03-31");

// Checks the condition before waiting, so it returns at once when it already holds. Otherwise it
// sleeps until events arrive, and nothing but the condition ends it.
void spin(const std::function<bool()>& done) {
    while (!done())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

// The layout makes the report a child of window, so the report is destroyed together with it.
struct Ours {
    QWidget window;
    SalesReport* report;
    Ours() {
        window.resize(1500, 900);
        report = new SalesReport(signedIn().controller());
        (new QVBoxLayout(&window))->addWidget(report);
        window.show();
        waitLoaded();
    }
    // Needs both the total and the branch list. After a reload it waits only if the earlier values
    // have been dropped by then.
    void waitLoaded() {
        spin([this] { return report->state().pnl && report->state().branches; });
        QCoreApplication::processEvents();
    }
    TabroTable* tree() const { return report->tree(); }
    // The branch and day open, every order shown.
    void reveal() {
        // These calls toggle, so reveal expects a fresh report with the branch and the day closed;
        // a second call would close them. The day is toggled only after the branch's days have
        // arrived.
        report->_toggleBranch(kBranch);
        spin([this] { return report->state().days.contains(kBranch); });
        report->_toggleDay(kBranch, kDay);
        const QString d = SalesReport::dayKey(kBranch, kDay);
        spin([this, d] { return report->state().orders.contains(d); });
        while (true) {
            // The orders appear in portions behind a row keyed "more-" plus the day's key. Its
            // handler is copied out and called after the loop over the rows has ended, since a tap
            // can change them. When no such row is left, every order is shown.
            std::function<void()> more;
            for (const TabroTableRow& row : report->treeRows())
                if (row.key == u"more-" + d)
                    more = row.onTap;
            if (!more)
                break;
            more();
        }
        QCoreApplication::processEvents();
    }
};

// The rows of the plain table: the texts the tree shows.
QList<QStringList> plainRows(const QJsonObject& total, const QJsonObject& list) {
    QList<QStringList> rows;
    const QJsonArray pnlLines = total.value("lines").toArray();
    rows.append({QStringLiteral("Вся сеть"), QString::number(total.value("orders").toInteger()),
                 pnlLines[0].toObject().value("amount").toString(),
                 pnlLines[1].toObject().value("amount").toString(),
                 pnlLines[2].toObject().value("amount").toString(), QString()});
    for (const QJsonValue& v : list.value("branches").toArray()) {
        const QJsonObject b = v.toObject();
        const QJsonObject l = b.value("lines").toObject();
        rows.append({b.value("name").toString(), QString::number(b.value("orders").toInteger()),
                     l.value("GROSS_REVENUE").toString(), l.value("DISCOUNTS").toString(),
                     l.value("NET_REVENUE").toString(), QString()});
    }
    return rows;
}
// The items have no owner until the model takes them through appendRow or insertRow.
QList<QStandardItem*> itemsOf(const QStringList& texts) {
    QList<QStandardItem*> items;
    for (const QString& t : texts)
        items.append(new QStandardItem(t));
    return items;
}

struct Plain {
    // The view is declared after the model and so is destroyed before it.
    std::unique_ptr<QStandardItemModel> model = std::make_unique<QStandardItemModel>(0, 6);
    std::unique_ptr<QTableView> view = std::make_unique<QTableView>();
    // The two requests run one after the other, each waited for, and the constructor ends with a
    // painted frame. Timing the construction therefore covers everything from the first request to
    // that frame.
    Plain() {
        BusinessController& c = signedIn().controller();
        const QJsonObject total =
            run(c.api().get(QStringLiteral("/pnl"), ApiQuery{{"from", "2025-03-01"}})).toObject();
        const QJsonObject list =
            run(c.api().get(QStringLiteral("/pnl/branches"), ApiQuery{{"from", "2025-03-01"}})).toObject();
        for (const QStringList& row : plainRows(total, list))
            model->appendRow(itemsOf(row));
        view->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
        view->verticalHeader()->setDefaultSectionSize(46);
        view->setModel(model.get());
        view->resize(1100, 800);
        view->show();
        benchPaintFrame(view.get());
    }
    // The day's orders, read once, as the rows inserted under its line.
    static const QList<QStringList>& orderRows() {
        static const QList<QStringList> rows = [] {
            QList<QStringList> out;
            for (const QJsonValue& v : orders().value("items").toArray()) {
                const QJsonObject o = v.toObject();
                const QJsonObject d = o.value("details").toObject();
                out.append({o.value("label").toString(), QStringLiteral("1"), d.value("gross").toString(),
                            d.value("discounts").toString(), d.value("net").toString(),
                            d.value("net").toString()});
            }
            return out;
        }();
        return rows;
    }
    // Rows go in one by one at rising positions, which keeps their order: with at = 2 the first
    // order lands in row 2 and the last in row 2001. The shown view is told of each insertion.
    void insertOrders(int at) {
        for (int i = 0; i < orderRows().size(); ++i)
            model->insertRow(at + i, itemsOf(orderRows()[i]));
    }
};

// Ours reloads its shown report; the plain table is made anew (one untimed first, as
// benchFirstFrames does); a pass of each in turn.
void BM_FirstFrames(benchmark::State& state) {
    Ours ours;
    { Plain warm; }
    // Finishes the deferred deletions of the warm-up table before the clock first starts.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const BenchMedians first = benchTimedInTurn(
        state,
        [&] {
            return benchSecondsOf([&] {
                // The clock covers the reload, the wait for both answers and one painted frame of
                // the tree.
                ours.report->_load();
                ours.waitLoaded();
                benchPaintFrame(ours.tree());
            });
        },
        [] {
            // The clock stops at the first frame; the table is torn down after it, untimed.
            const auto start = std::chrono::steady_clock::now();
            Plain shown;
            return since(start);
        });
    record(state, "ours first", first.ours, 1);
    record(state, "plain first", first.plain, 1);
}

// reveal has already loaded the orders, so the passes measure opening the day again, not fetching
// it.
void BM_OpenNode(benchmark::State& state) {
    Ours ours;
    ours.reveal();
    Plain plain;
    std::vector<double> opened, plainOpened;
    benchInTurn(
        state,
        [&] {
            // Each pass starts with the day open, so it is closed and painted first; the timed
            // toggle then opens it and leaves it open for the next pass.
            ours.report->_toggleDay(kBranch, kDay); // closed, untimed
            QCoreApplication::processEvents();
            benchPaintFrame(ours.tree());
            opened.push_back(benchSecondsOf([&] {
                ours.report->_toggleDay(kBranch, kDay);
                benchPaintFrame(ours.tree());
            }));
        },
        [&] {
            plainOpened.push_back(benchSecondsOf([&] {
                plain.insertOrders(2);
                benchPaintFrame(plain.view.get());
            }));
            // Takes out exactly the rows just inserted and brings the table back to 301 rows, the
            // total and 300 branches, so every pass starts from the same size.
            plain.model->removeRows(2, kOrders); // untimed
            benchPaintFrame(plain.view.get());
        });
    record(state, "ours open", median(opened), 1);
    record(state, "plain open", median(plainOpened), 1);
}

// The orders are in place on both sides before scrolling starts; the plain table then has 2301
// rows.
void BM_Scroll(benchmark::State& state) {
    Ours ours;
    ours.reveal();
    Plain plain;
    plain.insertOrders(2);
    plain.view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    benchScrollsInTurn(state, {"ours scroll", ours.tree()->verticalScrollBar(), ours.tree()},
                       {"plain scroll", plain.view->verticalScrollBar(), plain.view.get()});
}
} // namespace

// Three fixed iterations for the first two benchmarks and one for scrolling, instead of a number
// chosen by the library.
BENCHMARK(BM_FirstFrames)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_OpenNode)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Scroll)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
    // Must be set before QApplication is constructed, which is when Qt picks its platform. A
    // platform chosen by the caller stays.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    tabroApplyTheme(app, tabroTheme(BrandPalette::tabro(), TabroBrightness::light, TabroDensity::mouse));
    // Sheets and pages stand in place at once, as in every benchmark (bench_run.h).
    TabroMotion::setReduced(true);
    setAppStrings(stringsFor(QStringLiteral("ru")));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The texts in brackets must match the labels given to record above, and the values are there
    // only after the run.
    benchVerdict("sales report, answer to first frame", gBenchMs["ours first"], gBenchMs["plain first"],
                 kBenchLimit);
    benchVerdict("sales report, opening a day of 2000 orders", gBenchMs["ours open"], gBenchMs["plain open"],
                 kBenchLimit);
    benchVerdict("sales report, scroll end to end", gBenchMs["ours scroll"], gBenchMs["plain scroll"],
                 kBenchScrollLimit);
    benchKeepVerdicts(argv[0]);
    // _Exit skips static destructors and may leave buffered output unwritten, so stdout is flushed
    // first. The process reports 0 regardless of the verdicts.
    std::fflush(stdout);
    std::_Exit(0);
}
