// The employee debts page over 3,000 debtors loaded from the in-process fake server, in the
// table (wide) and in the painted rows (narrow), against a plain QTableView and a plain QListView
// of the same texts loaded by the same read: from the answer asked for to the first painted
// frame, and scrolling the page end to end one page per repainted frame.
#include "bench_run.h"
#include "fake_server.h"
#include "state/finance/finance_api.h"
#include "ui/finance/finance_common.h"
#include "ui/finance/payroll/employee_debts_screen.h"

#include <QHeaderView>
#include <QJsonArray>
#include <QListView>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>

namespace {
constexpr int kCount = 3000;
const QString kBase = BenchSignedIn::base;

QJsonObject debts() {
    static const QJsonObject all = [] {
        QJsonArray out;
        for (int i = 0; i < kCount; ++i) {
            QJsonObject row{{"employeeId", QStringLiteral("e%1").arg(i)},
                            {"name", QStringLiteral("Сотрудникова%1 Айгерим Сериковна").arg(i)},
                            {"debt", QStringLiteral("%1.50").arg(1000 + i * 37)},
                            {"toWithhold", QStringLiteral("%1.00").arg(i * 11)},
                            {"open", QStringLiteral("%1.50").arg(1000 + i * 26)},
                            {"old", i % 7 == 0}};
            if (i % 5 != 0)
                row.insert("ageDays", 3 + i % 140);
            out.append(row);
        }
        return QJsonObject{
            {"items", out},
            {"totals", QJsonObject{{"debt", "1000.00"}, {"toWithhold", "0.00"}, {"open", "1000.00"}}}};
    }();
    return all;
}

BenchSignedIn& signedIn() {
    static auto* made = new BenchSignedIn({"employee.debt.manage"}, [](FakeServer& server) {
        server.on("GET", kBase + "/employee-debts", FakeResponse::json(debts()));
        server.on("GET", kBase + "/till-surpluses", FakeResponse::json(QJsonObject{{"items", QJsonArray{}}}));
    });
    static const FinanceClock clock =
        setFinanceNow([] { return QDateTime(QDate(2026, 12, 31), QTime(20, 0)); });
    (void)clock;
    return *made;
}

void waitFor(const std::function<bool()>& done) {
    while (!done())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

// The page, made, loaded and painted once, at the width given.
template <int Width> struct ShownPage {
    QWidget window;
    EmployeeDebtsScreen* page;
    QScrollArea* scroll;
    ShownPage() {
        window.resize(Width, 800);
        page = new EmployeeDebtsScreen(signedIn().controller(), &window);
        page->resize(Width, 800);
        window.show();
        waitFor([this] { return page->debts().has_value() && !page->loading(); });
        scroll = page->findChild<QScrollArea*>(QStringLiteral("edScroll"));
        waitFor([this] { return scroll->verticalScrollBar()->maximum() > 0; });
        QCoreApplication::processEvents();
        benchPaintFrame(scroll);
    }
};
using WidePage = ShownPage<1280>;
using NarrowPage = ShownPage<700>;

QList<QJsonObject> readRows() {
    // The plain table reads the answer's JSON itself, as a page without records would.
    const QJsonObject answer =
        run(signedIn().controller().api().get(QStringLiteral("/employee-debts"), ApiQuery{})).toObject();
    QList<QJsonObject> rows;
    for (const QJsonValue& v : answer.value(u"items").toArray())
        rows.append(v.toObject());
    return rows;
}

// The same cells in one plain table.
struct PlainTable {
    QStandardItemModel model;
    QTableView view;
    PlainTable() {
        model.setColumnCount(5);
        for (const QJsonObject& row : readRows())
            model.appendRow(
                {new QStandardItem(row.value(u"name").toString()),
                 new QStandardItem(row.value(u"debt").toString() + QStringLiteral(" ₸")),
                 new QStandardItem(row.value(u"toWithhold").toString() + QStringLiteral(" ₸")),
                 new QStandardItem(row.value(u"open").toString() + QStringLiteral(" ₸")),
                 new QStandardItem(QString::number(row.value(u"ageDays").toInt()) + QStringLiteral(" дн."))});
        view.setModel(&model);
        view.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        view.verticalHeader()->setDefaultSectionSize(46);
        view.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        view.resize(1280, 800);
        view.show();
        QCoreApplication::processEvents();
        benchPaintFrame(&view);
    }
};

// The same texts a row in one plain list.
struct PlainList {
    QStandardItemModel model;
    QListView view;
    PlainList() {
        for (const QJsonObject& row : readRows())
            model.appendRow(new QStandardItem(
                row.value(u"name").toString() + QStringLiteral("   ") + row.value(u"debt").toString() +
                QStringLiteral(" ₸\nК удержанию: ") + row.value(u"toWithhold").toString() +
                QStringLiteral(" · Ждёт разбора: ") + row.value(u"open").toString()));
        view.setModel(&model);
        view.setUniformItemSizes(true);
        view.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        view.resize(700, 800);
        view.show();
        QCoreApplication::processEvents();
        benchPaintFrame(&view);
    }
};

void BM_WideFirstFrame(benchmark::State& state) {
    (void)signedIn();
    benchFirstFramesInTurn<WidePage, PlainTable>(state, "table first frame", "plain table first frame");
}
void BM_NarrowFirstFrame(benchmark::State& state) {
    (void)signedIn();
    benchFirstFramesInTurn<NarrowPage, PlainList>(state, "rows first frame", "plain list first frame");
}
void BM_WideScroll(benchmark::State& state) {
    WidePage shown;
    PlainTable plain;
    benchScrollsInTurn(state, {"table scroll", shown.scroll->verticalScrollBar(), shown.scroll->viewport()},
                       {"plain table scroll", plain.view.verticalScrollBar(), plain.view.viewport()});
}
void BM_NarrowScroll(benchmark::State& state) {
    NarrowPage shown;
    PlainList plain;
    benchScrollsInTurn(state, {"rows scroll", shown.scroll->verticalScrollBar(), shown.scroll->viewport()},
                       {"plain list scroll", plain.view.verticalScrollBar(), plain.view.viewport()});
}
} // namespace

BENCHMARK(BM_WideFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_NarrowFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_WideScroll)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_NarrowScroll)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
    return benchMain(argc, argv, [] {
        benchVerdict("3,000 employee debts in the table, the answer to the first painted frame",
                     "table first frame", "plain table first frame", kBenchLimit);
        benchVerdict("3,000 employee debts in the painted rows, the answer to the first painted frame",
                     "rows first frame", "plain list first frame", kBenchLimit);
        benchVerdict("3,000 employee debts in the table, scrolling end to end", "table scroll",
                     "plain table scroll", kBenchScrollLimit);
        benchVerdict("3,000 employee debts in the painted rows, scrolling end to end",
                     "rows scroll", "plain list scroll", kBenchScrollLimit);
    });
}
