// The daily expenses page over a day of 3,000 entries in 60 branches, loaded from the in-process
// fake server, against a plain QListView of the same texts loaded by the same two reads: the
// first painted frame after the reads are asked for, and scrolling the list end to end one page
// per repainted frame. Prints the figures and their ratios.
#include "bench_run.h"
#include "fake_server.h"
#include "state/finance/finance_api.h"
#include "ui/finance/till/cash_screens.h"

#include <QJsonArray>
#include <QListView>
#include <QScrollArea>
#include <QStandardItemModel>

namespace {
constexpr int kBranches = 60;
constexpr int kCash = 2000;
constexpr int kExpenses = 1000;
const QString kBase = BenchSignedIn::base;
const QSize kSize(1000, 800);

QString branchOf(int i) {
    return QStringLiteral("r%1").arg(i % kBranches);
}

QJsonObject restaurants() {
    QJsonArray out;
    for (int i = 0; i < kBranches; ++i)
        out.append(QJsonObject{{"id", branchOf(i)}, {"name", QStringLiteral("Филиал %1").arg(i)}, {"timezone", "Asia/Almaty"}});
    return {{"items", out}};
}

// Withdrawals with some deposits and reversals, every third with a counterparty and a comment.
QJsonObject cash() {
    QJsonArray out;
    for (int i = 0; i < kCash; ++i) {
        QJsonObject e{{"id", QStringLiteral("c%1").arg(i)},
                      {"restaurantId", branchOf(i * 7)},
                      {"direction", i % 9 == 0 ? "IN" : "OUT"},
                      {"amount", QStringLiteral("%1.50").arg(500 + i % 4000)},
                      {"status", i % 23 == 0 ? "REVERSED" : "POSTED"},
                      {"typeName", QStringLiteral("Хозяйственные расходы %1").arg(i % 12)},
                      {"accountName", QStringLiteral("Касса %1").arg(i % kBranches)},
                      {"occurredAt", "2026-03-05T09:07:00Z"}};
        if (i % 3 == 0) {
            e.insert("counterparty", QStringLiteral("ИП Поставщик %1").arg(i % 50));
            e.insert("comment", QStringLiteral("Закупка мелочей для зала и кухни"));
        }
        out.append(e);
    }
    return {{"items", out}};
}

QJsonObject expenses() {
    QJsonArray out;
    for (int i = 0; i < kExpenses; ++i)
        out.append(QJsonObject{{"id", QStringLiteral("e%1").arg(i)},
                               {"restaurantId", branchOf(i * 11)},
                               {"type", "EXPENSE"},
                               {"direction", "OUT"},
                               {"amount", QStringLiteral("%1.00").arg(1000 + i)},
                               {"status", i % 31 == 0 ? "CANCELLED" : "POSTED"},
                               {"categoryName", QStringLiteral("Статья %1").arg(i % 40)},
                               {"accountName", "Расчётный счёт"}});
    return {{"items", out}};
}

BenchSignedIn& signedIn() {
    static auto* made = new BenchSignedIn({"dds.view"}, [](FakeServer& server) {
        server.on("GET", kBase + "/restaurants", FakeResponse::json(restaurants()));
        server.on("GET", kBase + "/cash-operations", FakeResponse::json(cash()));
        server.on("GET", kBase + "/financial-transactions", FakeResponse::json(expenses()));
    });
    return *made;
}

void waitFor(const std::function<bool()>& done) {
    while (!done())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

// The page, made, loaded and painted once.
struct ShownPage {
    QWidget window;
    DailyExpensesScreen* page;
    QScrollArea* scroll;
    ShownPage() {
        window.resize(kSize);
        page = new DailyExpensesScreen(signedIn().controller(), [] { return QDate(2026, 3, 5); }, &window);
        page->resize(kSize);
        window.show();
        waitFor([this] { return page->groups().has_value(); });
        scroll = page->findChild<QScrollArea*>(QStringLiteral("dailyExpensesScroll"));
        waitFor([this] { return scroll->verticalScrollBar()->maximum() > 0; });
        QCoreApplication::processEvents();
        benchPaintFrame(scroll);
    }
};

// The same texts a row each: the heading or the title, subtitle and amount.
struct Plain {
    QStandardItemModel model;
    QListView view;
    Plain() {
        BusinessController& c = signedIn().controller();
        // The same requests as the page's, their answers read by key.
        const FinanceApi finance(c);
        const FinanceQueryExtras period{{QStringLiteral("from"), QStringLiteral("2026-03-05")},
                                        {QStringLiteral("to"), QStringLiteral("2026-03-05")}};
        const QList<QJsonObject> cashRows =
            run(finance._items(QStringLiteral("/cash-operations"), finance._scope(true, period)));
        FinanceQueryExtras expenses{{QStringLiteral("type"), QStringLiteral("EXPENSE")}};
        expenses.append(period);
        const QList<QJsonObject> expenseRows =
            run(finance._items(QStringLiteral("/financial-transactions"), finance._scope(true, expenses)));
        for (const QJsonObject& e : cashRows + expenseRows) {
            if (e.value(u"status").toString() == u"CANCELLED")
                continue;
            model.appendRow(new QStandardItem(e.value(u"typeName").toString() + e.value(u"categoryName").toString() +
                                              u'\n' + e.value(u"counterparty").toString() + QStringLiteral(" · ") +
                                              e.value(u"comment").toString() + QStringLiteral("   −") +
                                              e.value(u"amount").toString() + QStringLiteral(" ₸")));
        }
        view.setModel(&model);
        view.resize(kSize);
        view.show();
        QCoreApplication::processEvents();
        benchPaintFrame(&view);
    }
};

// Makes the view as often as the run asks, recording the time to its first painted frame.
void BM_ExpensesFirstFrame(benchmark::State& state) {
    benchFirstFramesInTurn<ShownPage, Plain>(state, "expenses first frame", "plain first frame");
}

// The height of the page's scrolled content, for the plain list's pitch.
int gOursHeight = 0;

void BM_ExpensesScroll(benchmark::State& state) {
    ShownPage shown;
    benchSettle();
    gOursHeight = shown.scroll->widget()->height();
    Plain plain;
    plain.view.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // The plain rows as tall as the page's on average, so that both scroll the same height
    // (the page's rows and headings are taller than a plain list's two lines).
    if (gOursHeight > 0 && plain.model.rowCount() > 0) {
        plain.view.setUniformItemSizes(true);
        plain.view.setGridSize(QSize(kSize.width() - 20, gOursHeight / plain.model.rowCount()));
    }
    benchScrollsInTurn(state,
                       {"expenses scroll", shown.scroll->verticalScrollBar(), shown.scroll->viewport()},
                       {"plain scroll", plain.view.verticalScrollBar(), plain.view.viewport()});
}
} // namespace

BENCHMARK(BM_ExpensesFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ExpensesScroll)->Unit(benchmark::kMillisecond)->Iterations(2);

int main(int argc, char** argv) {
    return benchMain(argc, argv, [] {
        benchVerdict("3,000 daily entries in 60 branches, to the first painted frame", "expenses first frame",
                     "plain first frame", kBenchLimit);
        benchVerdict("3,000 daily entries, scrolling end to end", "expenses scroll", "plain scroll",
                     kBenchScrollLimit);
    });
}
