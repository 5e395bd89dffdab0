// The document list with 5,000 rows against a plain QTableView over a QSortFilterProxyModel of
// the same rows: scrolling end to end one page per repainted frame, one status filter change
// and one typed search letter. Prints both times and their ratio.
#include "bench_screens.h"
#include "i18n/strings.h"
#include "theme/tabro_theme_data.h"
#include "theme/theme_choice.h"
#include "ui/stock/doc_list.h"

#include <QApplication>
#include <QHeaderView>
#include <QScrollArea>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

namespace {
constexpr int kRows = 5000;
const DocState kStates[] = {DocState::draft, DocState::posted, DocState::posted, DocState::reversed,
                            DocState::deleted};

QList<DocRow> docRows() {
    static const QList<DocRow> rows = [] {
        QList<DocRow> out;
        const QDateTime start(QDate(2025, 3, 10), QTime(12, 0));
        for (int i = 0; i < kRows; ++i) {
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

std::map<std::string, double> gMs;

void BM_DocList(benchmark::State& state) {
    auto c = benchController();
    double ms = 0;
    for (auto _ : state) {
        QWidget window;
        auto* list = new DocList(*c,
                                 DocListParams{.title = QStringLiteral("Списания"),
                                               .rows = docRows(),
                                               .subjectTitle = QStringLiteral("Причина"),
                                               .sumTitle = QStringLiteral("Сумма")},
                                 &window);
        window.resize(1200, 800);
        list->resize(1200, 800);
        window.show();
        QCoreApplication::processEvents();
        auto* scroll = list->findChild<QScrollArea*>(QStringLiteral("docsList"));
        const auto start = std::chrono::steady_clock::now();
        scrollEndToEnd(*scroll, scroll->viewport());
        list->setStatus(QStringLiteral("draft"));
        scroll->viewport()->repaint();
        list->setSearchText(QStringLiteral("1"));
        scroll->viewport()->repaint();
        ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        benchmark::DoNotOptimize(list->shownRows().size());
    }
    gMs["doclist"] = ms / double(state.iterations());
    state.counters["ms"] = gMs["doclist"];
}

void BM_PlainView(benchmark::State& state) {
    const QList<DocRow> rows = docRows();
    double ms = 0;
    for (auto _ : state) {
        QStandardItemModel model(kRows, 8);
        for (int i = 0; i < kRows; ++i) {
            const DocRow& r = rows[i];
            const QStringList cells{QString(),   r.number, r.date,   r.subtitle,
                                    r.warehouse, *r.total, r.author, QString::number(int(r.state))};
            for (int col = 0; col < 8; ++col)
                model.setItem(i, col, new QStandardItem(cells[col]));
        }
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
        scrollEndToEnd(view, view.viewport());
        proxy.setFilterKeyColumn(7);
        proxy.setFilterFixedString(QString::number(int(DocState::draft)));
        view.viewport()->repaint();
        proxy.setFilterKeyColumn(-1);
        proxy.setFilterFixedString(QStringLiteral("1"));
        view.viewport()->repaint();
        ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    gMs["plain"] = ms / double(state.iterations());
    state.counters["ms"] = gMs["plain"];
}
} // namespace

BENCHMARK(BM_DocList)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PlainView)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    return runScreenBenchmarks(argc, argv, [] {
        const double ours = gMs["doclist"];
        const double plain = gMs["plain"];
        std::printf(
            "5,000 documents scrolled, filtered and searched: DocList %.1f ms, plain view %.1f ms, ratio %.2f "
            "(limit 1.5)\n",
            ours, plain, plain > 0 ? ours / plain : 0.0);
    });
}
