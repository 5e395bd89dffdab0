// The document list with 5,000 rows against a plain QTableView over a QSortFilterProxyModel of
// the same rows: scrolling end to end one page per repainted frame, one status filter change
// and one typed search letter. Prints both times and their ratio.
#include "bench_run.h"
#include "ui/stock/doc_list.h"

#include <QHeaderView>
#include <QScrollArea>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>

namespace {
constexpr int kRows = 5000;
// Indexed by i % 5, so the list's length and that divisor belong together. Posted stands twice: of
// 5,000 rows 2,000 are posted and 1,000 are in each other state, drafts included.
const DocState kStates[] = {DocState::draft, DocState::posted, DocState::posted, DocState::reversed,
                            DocState::deleted};

// The rows are made once; later calls return a QList that shares the same data, so a call costs
// next to nothing.
QList<DocRow> docRows() {
    static const QList<DocRow> rows = [] {
        QList<DocRow> out;
        const QDateTime start(QDate(2025, 3, 10), QTime(12, 0));
        for (int i = 0; i < kRows; ++i) {
            // Row 0 is the newest and each next row is an hour older. The largest offset, 4,999 *
            // 3,600 = 17,996,400 seconds, still fits an int.
            const QDateTime at = start.addSecs(-i * 3600);
            out.append(DocRow{.id = QString::number(i),
                              .type = QStringLiteral("WRITE_OFF"),
                              .number = QStringLiteral("%1/%2").arg(i).arg(i % 12 + 1),
                              .occurredAt = at,
                              .date = at.toString(QStringLiteral("dd.MM.yyyy HH:mm")),
                              .subtitle = QStringLiteral("Причина %1").arg(i % 23),
                              .warehouse = QStringLiteral("Склад %1").arg(i % 5),
                              .total = QStringLiteral("%1 000 ₸").arg(i % 900),
                              .author = QStringLiteral("Сотрудник %1").arg(i % 31),
                              .state = kStates[i % 5]});
        }
        return out;
    }();
    return rows;
}

// A controller with nothing behind it: the list asks it only for the views' clock.
BusinessController& controller() {
    // Made on first use and kept for the whole process, so the reference handed out stays valid
    // across passes. The clock stands at the newest row's moment, which keeps the result
    // independent of the day it runs.
    static BenchController* made = [] {
        auto* kept = new BenchController;
        kept->c->viewClock = [] { return QDateTime(QDate(2025, 3, 10), QTime(12, 0)); };
        return kept;
    }();
    return *made->c;
}

// Adds one sample that covers scrolling, the status filter and the search together. Building the
// window and first showing it happen before the clock starts.
void docListPass(std::vector<double>& ms) {
    BusinessController& c = controller();
    QWidget window;
    auto* list = new DocList(c,
                             DocListParams{.title = QStringLiteral("Списания"),
                                           .rows = docRows(),
                                           .subjectTitle = QStringLiteral("Причина"),
                                           .sumTitle = QStringLiteral("Сумма")},
                             &window);
    window.resize(1200, 800);
    list->resize(1200, 800);
    window.show();
    QCoreApplication::processEvents();
    // Found by object name and used at once, so a rename of the scroll area in the list has to be
    // followed here.
    auto* scroll = list->findChild<QScrollArea*>(QStringLiteral("docsList"));
    const auto start = std::chrono::steady_clock::now();
    scrollEndToEnd(scroll->verticalScrollBar(), scroll->viewport());
    list->setStatus(QStringLiteral("draft"));
    benchPaintFrame(scroll);
    list->setSearchText(QStringLiteral("1"));
    benchPaintFrame(scroll);
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    // Uses the filtered result after the sample is taken, so reading it adds nothing to the time.
    benchmark::DoNotOptimize(list->shownRows().size());
}

// The plain counterpart of docListPass, with the same window size, the same three steps in the
// same order and the clock around the same part.
void plainPass(const QList<DocRow>& rows, std::vector<double>& ms) {
    QStandardItemModel model(kRows, 8);
    for (int i = 0; i < kRows; ++i) {
        const DocRow& r = rows[i];
        // The first column is blank and the last, column 7, holds the state as a number for the
        // status filter. The total is optional and read without a check, so the rows must have it
        // set, as docRows() does.
        const QStringList cells{QString(),   r.number, r.date,   r.subtitle,
                                r.warehouse, *r.total, r.author, QString::number(int(r.state))};
        for (int col = 0; col < 8; ++col)
            model.setItem(i, col, new QStandardItem(cells[col]));
    }
    // Model, proxy and view are declared in this order so that they are destroyed in reverse, the
    // view before what it shows.
    QSortFilterProxyModel proxy;
    proxy.setSourceModel(&model);
    QTableView view;
    view.verticalHeader()->setDefaultSectionSize(46);
    view.horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    view.setModel(&proxy);
    view.resize(1200, 800);
    view.show();
    QCoreApplication::processEvents();
    const auto start = std::chrono::steady_clock::now();
    scrollEndToEnd(view.verticalScrollBar(), view.viewport());
    proxy.setFilterKeyColumn(7);
    // A fixed string matches anywhere in the cell, so this picks out the drafts just as long as no
    // other state's number contains the draft's digits.
    proxy.setFilterFixedString(QString::number(int(DocState::draft)));
    benchPaintFrame(&view);
    // Column -1 searches all columns, and the new string below takes the place of the status
    // filter.
    proxy.setFilterKeyColumn(-1);
    proxy.setFilterFixedString(QStringLiteral("1"));
    benchPaintFrame(&view);
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
}

// The list and the plain view a pass each in turn.
void BM_InTurn(benchmark::State& state) {
    // Fetched before the passes, so making the rows falls outside both sides' samples.
    const QList<DocRow> rows = docRows();
    std::vector<double> ours, plain;
    benchInTurn(
        state, [&] { docListPass(ours); }, [&] { plainPass(rows, plain); });
    // The verdict in main looks the medians up by these two keys, so they must be spelled alike in
    // both places.
    gBenchMs["doclist"] = median(ours);
    gBenchMs["plain"] = median(plain);
    state.counters["ms"] = gBenchMs["doclist"];
}
} // namespace

BENCHMARK(BM_InTurn)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    return benchMain(argc, argv, [] {
        benchVerdict("5,000 documents scrolled, filtered and searched", "doclist", "plain", kBenchLimit);
    });
}
