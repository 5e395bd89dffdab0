// The pivot report over the in-process fake server: an answer of 2,000 rows by 12 columns with
// 3 measures. Ours: from a reload's request to the first painted frame of the wide grid and of
// the narrow cards, and scrolling end to end down and sideways; the plain side: the same answer
// read through the same client, its cells written the same way, in a QTableView, and for the
// cards the same texts card by card in a QListView of the cards' width.
#include "bench_run.h"
#include "i18n/common/strings.h"
#include "ui/reports/pivot_report.h"
#include "ui/reports/report_loader.h"
#include "widgets/components.h"

#include <QHeaderView>
#include <QListView>
#include <QScrollArea>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace {
constexpr int kRows = 2000;
constexpr int kColumns = 12;
const QStringList kMeasures{QStringLiteral("revenue"), QStringLiteral("orders"), QStringLiteral("avgCheck")};

QJsonObject values(int i) {
    return QJsonObject{
        {"revenue",
         QStringLiteral("%1.%2").arg(10000 + (i * 7919) % 900000).arg(i % 100, 2, 10, QChar(u'0'))},
        {"orders", 10 + i % 300},
        {"avgCheck", QStringLiteral("%1.50").arg(2000 + i % 4000)}};
}

QJsonObject answer() {
    QJsonArray rows, columns, cells, rowTotals, columnTotals;
    for (int r = 0; r < kRows; ++r) {
        rows.append(QJsonObject{{"key", QJsonArray{QStringLiteral("d%1").arg(r)}},
                                {"label", QJsonArray{QStringLiteral("Позиция меню номер %1").arg(r)}}});
        rowTotals.append(QJsonObject{{"index", r}, {"values", values(r * 13)}});
        for (int c = 0; c < kColumns; ++c)
            cells.append(QJsonObject{{"row", r}, {"column", c}, {"values", values(r * kColumns + c)}});
    }
    for (int c = 0; c < kColumns; ++c) {
        columns.append(
            QJsonObject{{"key", QJsonArray{QStringLiteral("2025-%1").arg(c + 1, 2, 10, QChar(u'0'))}},
                        {"label", QJsonArray{QStringLiteral("Месяц %1").arg(c + 1)}}});
        columnTotals.append(QJsonObject{{"index", c}, {"values", values(c * 31)}});
    }
    return QJsonObject{{"rows", rows},
                       {"columns", columns},
                       {"cells", cells},
                       {"rowTotals", rowTotals},
                       {"columnTotals", columnTotals},
                       {"total", values(7)},
                       {"revenueBasis", "ORDERS"},
                       {"from", "2025-01-01"},
                       {"to", "2025-12-31"},
                       {"scope", QJsonObject{{"name", "Вся сеть"}}}};
}

BenchSignedIn& signedIn() {
    static BenchSignedIn made({"analytics.view"}, [](FakeServer& s) {
        s.on("GET", "/api/v1/analytics/pivot", FakeResponse::json(answer()));
        s.on("GET", "/api/v1/analytics/pivot-views",
             FakeResponse::json(QJsonObject{{"items", QJsonArray{}}}));
    });
    return made;
}

void waitLoaded(PivotReport& r) {
    while (!r.loader()->data() && !r.loader()->error())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    QCoreApplication::processEvents();
}

QScrollArea* pageScroll(PivotReport& r) {
    return r.findChild<QScrollArea*>(QStringLiteral("pivotScroll"));
}

// Ours, in a window of the layout's width, loaded once; reload() times a new load to its frame.
struct Ours {
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    PivotReport* report;
    explicit Ours(int width) {
        auto* layout = new QVBoxLayout(window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        report = new PivotReport(signedIn().controller());
        layout->addWidget(report);
        window->resize(width, 800);
        window->show();
        waitLoaded(*report);
        // The page's height follows the shown table only once its layouts settle: before that
        // its scroll bar has no range and a scroll would end after one frame.
        benchPaintPending(window.get());
        benchPaintFrame(window.get());
    }
    void reload() {
        report->loader()->reload();
        waitLoaded(*report);
        benchPaintFrame(window.get());
    }
};

// The plain view: the answer read the same way, a row per answer row, a column per label and
// per block and measure, the texts the screen writes.
struct Plain {
    std::unique_ptr<QStandardItemModel> model;
    std::unique_ptr<QTableView> view;
    explicit Plain(int width) {
        ApiQuery q{{"from", "2025-01-01"}, {"to", "2025-12-31"}};
        const QJsonObject got =
            run(signedIn().controller().api().get(QStringLiteral("/analytics/pivot"), q)).toObject();
        const PivotAnswer l = PivotAnswer::fromJson(got);
        const ReportsTexts& t = appStrings().reports();
        const int n = int(kMeasures.size());
        model = std::make_unique<QStandardItemModel>(int(l.rows.size()) + 1, 1 + (kColumns + 1) * n);
        for (int r = 0; r < l.rows.size(); ++r) {
            model->setItem(r, 0,
                           new QStandardItem(l.rows[r].label.value(0)));
            for (int c = 0; c < kColumns; ++c)
                if (const PivotValues* cell = l.cell(r, c))
                    for (int k = 0; k < n; ++k)
                        model->setItem(r, 1 + c * n + k,
                                       new QStandardItem(
                                           PivotReport::_value(kMeasures[k], cell->value(kMeasures[k]), t)));
            const PivotValues total = l.rowTotals.value(r);
            for (int k = 0; k < n; ++k)
                model->setItem(
                    r, 1 + kColumns * n + k,
                    new QStandardItem(PivotReport::_value(kMeasures[k], total.value(kMeasures[k]), t)));
        }
        view = std::make_unique<QTableView>();
        view->horizontalHeader()->setDefaultSectionSize(124);
        view->verticalHeader()->setDefaultSectionSize(52);
        view->setModel(model.get());
        view->resize(width, 800);
        view->show();
        benchPaintFrame(view.get());
    }
};
struct PlainWide : Plain {
    PlainWide() : Plain(1280) {}
};

// The narrow side: one item per row's card, as the card writes it: its title, then for each
// column and the total the column's title and under it its values with their measures' names.
struct PlainCards {
    QStandardItemModel model;
    QListView view;
    explicit PlainCards(int width) {
        ApiQuery q{{"from", "2025-01-01"}, {"to", "2025-12-31"}};
        const QJsonObject got =
            run(signedIn().controller().api().get(QStringLiteral("/analytics/pivot"), q)).toObject();
        const PivotAnswer l = PivotAnswer::fromJson(got);
        const ReportsTexts& t = appStrings().reports();
        const auto values = [&t](const PivotValues& cell) {
            QStringList out;
            for (const QString& measure : kMeasures)
                out << t.pivotMeasure(measure) + u' ' + PivotReport::_value(measure, cell.value(measure), t);
            return out.join(QStringLiteral(" · "));
        };
        for (int r = 0; r < l.rows.size(); ++r) {
            QStringList lines{l.rows[r].label.value(0)};
            for (int c = 0; c < kColumns; ++c)
                if (const PivotValues* cell = l.cell(r, c))
                    lines << l.columns[c].label.value(0) << values(*cell);
            lines << t.total() << values(l.rowTotals.value(r));
            model.appendRow(new QStandardItem(lines.join(u'\n')));
        }
        view.setModel(&model);
        view.setWordWrap(true);
        view.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        view.resize(width, 800);
        view.show();
        benchPaintFrame(&view);
    }
};

// Ours reloads its shown report; the plain view is made anew (one untimed first, as
// benchFirstFrames does); a pass of each in turn.
void BM_FirstFrames(benchmark::State& state) {
    const bool wide = state.range(0) == 0;
    Ours ours(wide ? 1280 : 420);
    ours.reload();
    { PlainWide warm; }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const BenchMedians first = benchTimedInTurn(
        state, [&] { return benchSecondsOf([&] { ours.reload(); }); },
        [] {
            // The clock stops at the first frame; the view is torn down after it, untimed.
            const auto start = std::chrono::steady_clock::now();
            PlainWide shown;
            return since(start);
        });
    record(state, wide ? "ours grid first" : "ours cards first", first.ours, 1);
    record(state, "plain first", first.plain, 1);
}

// 0: down the grid, 1: sideways along it, 2: down the cards; each beside its plain view.
void BM_Scroll(benchmark::State& state) {
    const int what = int(state.range(0));
    Ours ours(what == 2 ? 420 : 1280);
    if (what == 2) {
        PlainCards plain(420);
        benchScrollsInTurn(
            state, {"ours cards down", pageScroll(*ours.report)->verticalScrollBar(), ours.window.get()},
            {"plain cards down", plain.view.verticalScrollBar(), &plain.view});
        return;
    }
    PlainWide plain;
    plain.view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    plain.view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    if (what == 1) {
        QScrollArea* side = ours.report->grid()->sideways()->scrollArea();
        benchScrollsInTurn(state, {"ours sideways", side->horizontalScrollBar(), ours.window.get()},
                           {"plain sideways", plain.view->horizontalScrollBar(), plain.view.get()});
    } else {
        benchScrollsInTurn(state,
                           {"ours down", pageScroll(*ours.report)->verticalScrollBar(), ours.window.get()},
                           {"plain down", plain.view->verticalScrollBar(), plain.view.get()});
    }
}

} // namespace

BENCHMARK(BM_FirstFrames)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Scroll)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
    return benchMain(argc, argv, [] {
        benchVerdict("pivot 2000x12x3 grid, answer to first frame", "ours grid first", "plain first",
                     kBenchLimit);
        benchVerdict("pivot 2000x12x3 cards, answer to first frame", "ours cards first", "plain first",
                     kBenchLimit);
        benchVerdict("pivot grid, scroll down", "ours down", "plain down", kBenchScrollLimit);
        benchVerdict("pivot grid, scroll sideways", "ours sideways", "plain sideways", kBenchScrollLimit);
        benchVerdict("pivot cards, scroll down", "ours cards down", "plain cards down", kBenchScrollLimit);
    });
}
