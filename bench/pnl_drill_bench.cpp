// The profit and loss page with a line's drill-down of 500 operations, loaded from the in-process
// fake server, against a plain QListView of the same operation texts loaded by the same read:
// the first painted frame of the opened line (its first 100 rows) after the read is asked for,
// and scrolling all 500 shown rows end to end one page per repainted frame. Prints the figures
// and their ratios.
#include "bench_run.h"
#include "fake_server.h"
#include "state/finance/finance_api.h"
#include "state/finance/pnl_records.h"
#include "ui/finance/planning/pnl_screen.h"

#include <QJsonArray>
#include <QListView>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardItemModel>

namespace {
constexpr int kOperations = 500;
const QString kBase = BenchSignedIn::base;
const QSize kSize(1280, 800);

QJsonObject statement() {
    QJsonArray lines;
    for (int i = 0; i < 30; ++i)
        lines.append(QJsonObject{{"code", QStringLiteral("L%1").arg(i)},
                                 {"name", QStringLiteral("Строка отчёта %1").arg(i)},
                                 {"amount", QStringLiteral("%1.00").arg(100000 + i * 977)},
                                 {"subtotal", i % 6 == 5},
                                 {"drillDown", i % 6 != 5}});
    return {{"lines", lines}, {"orders", 3000}, {"kpi", QJsonObject{{"foodCostPct", 31.5}}}};
}

QJsonObject operations() {
    QJsonArray items;
    for (int i = 0; i < kOperations; ++i)
        items.append(QJsonObject{{"id", QStringLiteral("op%1").arg(i)},
                                 {"label", QStringLiteral("Расход по техкарте, партия %1").arg(900 + i)},
                                 {"type", i % 9 ? "STOCK_MOVEMENT" : "ORDER"},
                                 {"date", "2026-03-05T09:07:00Z"},
                                 {"amount", QStringLiteral("-%1.50").arg(2000 + i * 53 % 15000)}});
    return {{"items", items}, {"truncated", true}};
}

BenchSignedIn& signedIn() {
    static auto* made = new BenchSignedIn({"pnl.view"}, [](FakeServer& server) {
        server.on("GET", kBase + "/pnl", FakeResponse::json(statement()));
        server.on("GET", kBase + "/pnl/drill-down", FakeResponse::json(operations()));
    });
    return *made;
}

void waitFor(const std::function<bool()>& done) {
    while (!done())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

// The page loaded, its first line opened and the drill-down painted once.
struct ShownPage {
    QWidget window;
    PnlScreen* page;
    QScrollArea* scroll = nullptr;
    ShownPage() {
        window.resize(kSize);
        page = new PnlScreen(signedIn().controller(), &window);
        page->resize(kSize);
        window.show();
        waitFor([this] { return page->statement().has_value(); });
        page->_open(page->statement()->lines.first());
        waitFor([this] { return page->drill() && page->drill()->done; });
        waitFor([this] {
            scroll = page->findChild<QScrollArea*>(QStringLiteral("drillDown"));
            return scroll && scroll->verticalScrollBar()->maximum() > 0;
        });
        QCoreApplication::processEvents();
        benchPaintFrame(scroll);
    }
    void showAll() {
        auto* list = page->findChild<DrillOperations*>();
        while (list->shown() < kOperations)
            list->showMore();
        QCoreApplication::processEvents();
    }
};

// The same texts a row each: label, source and date, amount.
struct Plain {
    QStandardItemModel model;
    QListView view;
    Plain() {
        BusinessController& c = signedIn().controller();
        // The page's two reads: the statement, then the line.
        (void)run(FinanceApi(c).pnl({.from = QDate(2026, 3, 1), .to = QDate(2026, 3, 31)}));
        const PnlDrillAnswer answer = run(FinanceApi(c).drillDown(
            QStringLiteral("L0"), {.from = QDate(2026, 3, 1), .to = QDate(2026, 3, 31)}));
        for (const PnlOperation& op : answer.items)
            model.appendRow(new QStandardItem(op.label + u'\n' + op.type + QStringLiteral(" · ") +
                                              op.date.value_or(QString()) + QStringLiteral("   ") +
                                              op.amount.value_or(QString()) + QStringLiteral(" ₸")));
        view.setModel(&model);
        view.resize(360, kSize.height());
        view.show();
        QCoreApplication::processEvents();
        benchPaintFrame(&view);
    }
};

void BM_DrillFirstFrame(benchmark::State& state) {
    benchFirstFramesInTurn<ShownPage, Plain>(state, "drill first frame", "plain first frame");
}

void BM_DrillScroll(benchmark::State& state) {
    ShownPage shown;
    shown.showAll();
    Plain plain;
    plain.view.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    benchScrollsInTurn(state, {"drill scroll", shown.scroll->verticalScrollBar(), shown.scroll->viewport()},
                       {"plain scroll", plain.view.verticalScrollBar(), plain.view.viewport()});
}
} // namespace

BENCHMARK(BM_DrillFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_DrillScroll)->Unit(benchmark::kMillisecond)->Iterations(2);

int main(int argc, char** argv) {
    return benchMain(argc, argv, [] {
        benchVerdict("a line of 500 operations, to the first painted frame of its drill-down", "drill first frame",
                     "plain first frame", kBenchLimit);
        benchVerdict("500 operations shown, scrolling end to end", "drill scroll", "plain scroll",
                     kBenchScrollLimit);
    });
}
