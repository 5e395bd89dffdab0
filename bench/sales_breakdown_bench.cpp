// The sales breakdown over the in-process fake server: a dish answer of 20,000 rows with the
// no-revenue column and a station answer of 20,000 rows. Ours: from the request to the first
// painted frame, switching table and chart, a re-sort by each sort choice and scrolling end to
// end; the plain side: the same answer read through the same client into a QTableView over a
// QSortFilterProxyModel. And the lines sheet with 5,000 loaded lines scrolled against a QListView.
#include "bench_run.h"
#include "ui/reports/report_page.h"
#include "ui/reports/sales_breakdown.h"

#include <QHeaderView>
#include <QListView>
#include <QScrollArea>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QStringListModel>
#include <QTableView>

namespace {
// Both the dish and the station answer hold this many rows, each with its own key and name made
// from its index.
constexpr int kRows = 20000;
// This is the length of the served list and also the count BM_LinesScroll waits for. The two must
// agree, because that wait ends only when the sheet has loaded this many lines.
constexpr int kLines = 5000;

// Gives money texts with two decimals in scattered order, so a sort by amount has real work to do.
// For i = 12, 12 * 7919 = 95028, which leaves 5028 after % 90000, and the text is "6028.12". The
// product stays within a 32-bit int up to i = 271181.
QString amount(int i) {
    return QStringLiteral("%1.%2").arg(1000 + (i * 7919) % 90000).arg(i % 100, 2, 10, QChar(u'0'));
}

// The common fields are the same in both modes, and the flag only picks the extra ones. The total,
// delivery and revenue are fixed texts, not sums of the rows.
QJsonObject answer(bool station) {
    QJsonArray rows;
    for (int i = 0; i < kRows; ++i) {
        // Values repeat on purpose of the modulo: quantity has 500 distinct values and share only
        // 40, so sorting by them meets many ties. Row 57 gets quantity 109 (2109 % 500) and share
        // "17.7". One row in four has a non-zero noRevenue.
        QJsonObject r{{"key", QStringLiteral("k%1").arg(i)},
                      {"name", QStringLiteral("Позиция номер %1").arg(i)},
                      {"quantity", (i * 37) % 500},
                      {"gross", amount(i + 3)},
                      {"discounts", "10.00"},
                      {"refundCount", i % 3},
                      {"refunds", "5.00"},
                      {"noRevenue", i % 4 ? "0.00" : "20.00"},
                      {"net", amount(i)},
                      {"share", QStringLiteral("%1.%2").arg(i % 40).arg(i % 10)}};
        if (station) {
            r.insert("dishes", i % 30);
        } else {
            r.insert("rowKind", "DISH");
            r.insert("categoryName", QStringLiteral("Категория %1").arg(i % 40));
            r.insert("stations", QJsonArray{QStringLiteral("Цех %1").arg(i % 9)});
            r.insert("cancelled", i % 2);
            r.insert("averagePrice", "450.00");
        }
        rows.append(r);
    }
    return QJsonObject{
        {"rows", rows}, {"total", QJsonObject{{"net", "1.00"}}}, {"delivery", "100.00"}, {"revenue", "2.00"}};
}

// The count equals the number of items, so one answer carries the complete list. Only orderId and
// orderNo differ between lines.
QJsonObject lines() {
    QJsonArray items;
    for (int i = 0; i < kLines; ++i)
        items.append(QJsonObject{{"orderId", QStringLiteral("o%1").arg(i)},
                                 {"orderNo", 1000 + i},
                                 {"kind", "SALE"},
                                 {"at", "2025-03-04T07:05:00Z"},
                                 {"dishName", "Борщ"},
                                 {"quantity", 2},
                                 {"price", "1200.00"},
                                 {"discount", "0.00"},
                                 {"restaurantName", "Достык"},
                                 {"payments", QJsonArray{"Наличные"}},
                                 {"status", "DELIVERED"},
                                 {"net", "2400.00"}});
    return QJsonObject{{"count", kLines}, {"total", "1.00"}, {"items", items}};
}

// The server and the signed-in session are made on the first call and shared by every benchmark in
// the process. The large answers are built while the routes are registered, outside the timed
// sections.
BenchSignedIn& signedIn() {
    static BenchSignedIn made({"analytics.view"}, [](FakeServer& s) {
        // The dish and station routes share a path and differ only in the by parameter. The
        // requests carry from and to as well.
        s.on("GET", "/api/v1/analytics/sales?by=product", FakeResponse::json(answer(false)));
        s.on("GET", "/api/v1/analytics/sales?by=station", FakeResponse::json(answer(true)));
        s.on("GET", "/api/v1/analytics/sales/lines", FakeResponse::json(lines()));
        for (const char* path :
             {"/api/v1/production-stations", "/api/v1/menu-categories", "/api/v1/products"})
            s.on("GET", QString::fromLatin1(path), FakeResponse::json(QJsonArray{}));
    });
    return made;
}

SalesBreakdownInputs inputs(const QString& mode) {
    return {.mode = mode, .from = QStringLiteral("2025-03-01"), .to = QStringLiteral("2025-03-05")};
}

// Returns on an error as well as on an answer, and at once if either is already there. After a
// change it therefore waits only if that change has cleared the earlier state. WaitForMoreEvents
// lets the thread sleep between events instead of spinning.
void waitAnswer(SalesBreakdown& b) {
    while (!b.state().answer && !b.state().error)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

// Ours, shown in a report page; the no-revenue column is on for dishes. Built with the answer
// in hand once, then timed from a reload's request to its first painted frame.
struct Ours {
    // b is handed to page as a child, and the destructor deletes only page.
    ReportPage* page;
    SalesBreakdown* b;
    // The first load is waited for here, so callers that start their clock after construction do
    // not count it.
    explicit Ours(const QString& mode) {
        b = new SalesBreakdown(signedIn().controller(), inputs(mode));
        page = new ReportPage({.children = {b}});
        page->resize(1280, 800);
        page->show();
        waitAnswer(*b);
        QCoreApplication::processEvents();
    }
    // The answer of a reload to its first painted frame.
    void reload() {
        // Each mode asks for a new answer in its own way: dishes through the document type,
        // stations through a changed period.
        if (b->inputs().mode == u"product") {
            b->pickDocType(QStringLiteral("NO_REVENUE"));
        } else {
            SalesBreakdownInputs in = b->inputs();
            // The start date flips between 1 and 2 March, so the inputs handed to setInputs always
            // differ from the current ones.
            in.from = in.from == u"2025-03-01" ? QStringLiteral("2025-03-02") : QStringLiteral("2025-03-01");
            b->setInputs(in);
        }
        waitAnswer(*b);
        QCoreApplication::processEvents();
        benchPaintFrame(page->scrollArea());
    }
    ~Ours() { delete page; }
};

struct Plain {
    // Members are destroyed in reverse order: the view goes first, then the proxy, then the model,
    // so none outlives the one it reads from.
    std::unique_ptr<QStandardItemModel> model;
    std::unique_ptr<QSortFilterProxyModel> proxy;
    std::unique_ptr<QTableView> view;
    // The constructor does the whole path from request to painted frame, so timing the
    // construction times all of it.
    explicit Plain(const QString& mode) {
        ApiQuery q{{"from", "2025-03-01"}, {"to", "2025-03-05"}, {"by", mode}};
        const QJsonValue got = run(signedIn().controller().api().get(QStringLiteral("/analytics/sales"), q));
        const QJsonArray rows = got.toObject().value("rows").toArray();
        // The order of these keys is the order of the columns. BM_Sort addresses columns by
        // number, so a key moved here must be moved there too.
        const QStringList keys{"name",    "quantity",  "gross", "discounts", "refundCount",
                               "refunds", "noRevenue", "net",   "share"};
        model = std::make_unique<QStandardItemModel>(int(rows.size()), int(keys.size()));
        for (int r = 0; r < rows.size(); ++r) {
            const QJsonObject o = rows[r].toObject();
            for (int k = 0; k < keys.size(); ++k) {
                // Numbers become text like everything else, so the proxy compares texts in every
                // column.
                const QJsonValue v = o.value(keys[k]);
                model->setItem(
                    r, k, new QStandardItem(v.isString() ? v.toString() : QString::number(v.toInteger())));
            }
        }
        proxy = std::make_unique<QSortFilterProxyModel>();
        proxy->setSourceModel(model.get());
        view = std::make_unique<QTableView>();
        view->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
        view->verticalHeader()->setDefaultSectionSize(58);
        view->setModel(proxy.get());
        // Turning sorting on makes the view sort at once by its current header section, so that
        // sort is part of the first-frame time.
        view->setSortingEnabled(true);
        view->resize(1280, 800);
        view->show();
        benchPaintFrame(view.get());
    }
};

// These two types fix the mode so that firstFrames can build its template parameter without
// arguments.
struct PlainDishes : Plain {
    PlainDishes() : Plain(QStringLiteral("product")) {}
};
struct PlainStations : Plain {
    PlainStations() : Plain(QStringLiteral("station")) {}
};

// Ours reloads its shown breakdown; the plain view is made anew (one untimed first, as
// benchFirstFrames does); a pass of each in turn.
template <typename PlainShown> void firstFrames(benchmark::State& state, bool station) {
    Ours ours(station ? QStringLiteral("station") : QStringLiteral("product"));
    { PlainShown warm; }
    // Objects that the warm-up view left to deleteLater are destroyed now, so the first timed pass
    // does not pay for them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const BenchMedians first = benchTimedInTurn(
        state,
        [&] {
            // The time is taken before the second pick for dishes, so that request and its answer
            // stay out of the result.
            const double seconds = benchSecondsOf([&] { ours.reload(); });
            if (!station) {
                ours.b->pickDocType(QStringLiteral("NO_REVENUE"));
                waitAnswer(*ours.b);
            }
            return seconds;
        },
        [] {
            // The clock stops at the first frame; the view is torn down after it, untimed.
            const auto start = std::chrono::steady_clock::now();
            PlainShown shown;
            return since(start);
        });
    // main looks the medians up in gBenchMs by these same texts, so a label must be changed in
    // both places.
    record(state, station ? "ours stations first" : "ours dishes first", first.ours, 1);
    record(state, station ? "plain stations first" : "plain dishes first", first.plain, 1);
}

void BM_FirstFrames(benchmark::State& state) {
    if (state.range(0) == 0)
        firstFrames<PlainDishes>(state, false);
    else
        firstFrames<PlainStations>(state, true);
}

// There is no plain counterpart here; main sets the result against the first frame of the plain
// dish table. Each iteration goes to the chart and back, so it ends on the table it started from,
// and both directions go into one median.
void BM_TableChart(benchmark::State& state) {
    Ours ours(QStringLiteral("product"));
    std::vector<double> switches;
    for (auto _ : state) {
        for (const char* show : {"chart", "table"}) {
            const auto start = std::chrono::steady_clock::now();
            ours.b->setShow(QString::fromLatin1(show));
            QCoreApplication::processEvents();
            benchPaintFrame(ours.page->scrollArea());
            switches.push_back(since(start));
        }
    }
    record(state, "ours switch table and chart", median(switches), switches.empty() ? 0 : 1);
}

// Both sides go through the same four sort choices in the same order, and the four times are
// pooled into one median per side.
void BM_Sort(benchmark::State& state) {
    Ours o(QStringLiteral("station"));
    Plain p(QStringLiteral("station"));
    std::vector<double> ours, plain;
    benchInTurn(
        state,
        [&] {
            for (const char* sort : {"quantity", "name", "share", "net"})
                ours.push_back(benchSecondsOf([&] {
                    o.b->setSort(QString::fromLatin1(sort));
                    QCoreApplication::processEvents();
                    benchPaintFrame(o.page->scrollArea());
                }));
        },
        [&] {
            int column = 0;
            for (const char* sort : {"quantity", "name", "share", "net"}) {
                // Column numbers in the order of the sort names: quantity is 1, name 0, share 8
                // and net 7. The counter starts again at 0 in each pass, and only the name is
                // sorted ascending.
                const int columns[] = {1, 0, 8, 7};
                plain.push_back(benchSecondsOf([&] {
                    p.view->sortByColumn(columns[column++], sort == std::string("name")
                                                                ? Qt::AscendingOrder
                                                                : Qt::DescendingOrder);
                    benchPaintFrame(p.view.get());
                }));
            }
        });
    record(state, "ours sort", median(ours), 1);
    record(state, "plain sort", median(plain), 1);
}

void BM_Scroll(benchmark::State& state) {
    Ours o(QStringLiteral("station"));
    Plain p(QStringLiteral("station"));
    // Scrolling by pixel lets the plain view stop between rows instead of jumping from row to row.
    p.view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    benchScrollsInTurn(state,
                       {"ours scroll", o.page->scrollArea()->verticalScrollBar(), o.page->scrollArea()},
                       {"plain scroll", p.view->verticalScrollBar(), p.view.get()});
}

// The list is fully loaded before anything is scrolled, so loading is not part of the measured
// time.
void BM_LinesScroll(benchmark::State& state) {
    auto* sheet = new SalesLinesSheet(signedIn().controller(), QStringLiteral("Борщ"), {});
    sheet->resize(620, 800);
    sheet->show();
    while (sheet->loadedCount() < kLines)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    QCoreApplication::processEvents();
    // Takes the first scroll area found among the sheet's descendants. It belongs to the sheet, so
    // the sheet must live until the scrolling is done.
    QScrollArea* area = sheet->findChild<QScrollArea*>();
    QStringList texts;
    const QJsonArray items = lines().value("items").toArray();
    // The plain texts repeat what the served lines say: two at 1200.00 make 2400.00, and 07:05 UTC
    // is written as 12:05, five hours ahead.
    for (const QJsonValue& v : items)
        texts.append(QStringLiteral("Заказ № %1 · 04.03.2025 12:05\nБорщ: 2 × 1 200,00 ₸ · Достык · "
                                    "Наличные · Доставлен   2 400,00 ₸")
                         .arg(v.toObject().value("orderNo").toInteger()));
    QStringListModel model(texts);
    QListView view;
    // The view may measure one item and reuse its size. That holds because every text has two
    // lines and a four-digit number, from 1000 to 5999.
    view.setUniformItemSizes(true);
    view.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    view.setModel(&model);
    view.resize(620, 800);
    view.show();
    benchScrollsInTurn(state, {"ours lines scroll", area->verticalScrollBar(), area},
                       {"plain lines scroll", view.verticalScrollBar(), &view});
    delete sheet;
}
} // namespace

// The argument picks the mode in BM_FirstFrames: 0 for dishes, 1 for stations. Iterations fixes
// the number of passes instead of leaving it to the library.
BENCHMARK(BM_FirstFrames)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_TableChart)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Sort)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Scroll)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_LinesScroll)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
    // Qt reads the platform when QApplication is constructed, so this must come first. A value
    // already set by the caller is kept.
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
    // The verdicts read gBenchMs, which the benchmarks fill, so they must come after the run.
    benchVerdict("sales dishes, answer to first frame", gBenchMs["ours dishes first"],
                 gBenchMs["plain dishes first"], kBenchLimit);
    benchVerdict("sales stations, answer to first frame", gBenchMs["ours stations first"],
                 gBenchMs["plain stations first"], kBenchLimit);
    benchVerdict("sales, switch table and chart", gBenchMs["ours switch table and chart"],
                 gBenchMs["plain dishes first"], kBenchLimit);
    benchVerdict("sales stations, sort", gBenchMs["ours sort"], gBenchMs["plain sort"], kBenchLimit);
    benchVerdict("sales stations, scroll", gBenchMs["ours scroll"], gBenchMs["plain scroll"],
                 kBenchScrollLimit);
    benchVerdict("sales lines 5000, scroll", gBenchMs["ours lines scroll"], gBenchMs["plain lines scroll"],
                 kBenchScrollLimit);
    benchKeepVerdicts(argv[0]);
    // _Exit runs no static destructors, such as that of the shared session, and need not flush
    // buffered output, hence the flush before it. The exit code is 0 whatever the verdicts say.
    std::fflush(stdout);
    std::_Exit(0);
}
