// The cash journal over a network month of 20,000 cash operations in 60 branches, loaded from
// the in-process fake server, against a plain QListView of the same texts loaded by the same
// read: from the answer asked for to the first painted frame, a filter change's answer applied
// and painted, and scrolling the list end to end one page per repainted frame.
#include "bench_run.h"
#include "fake_server.h"
#include "state/finance/finance_api.h"
#include "ui/finance/finance_common.h"
#include "ui/finance/till/cash_journal_screen.h"

#include <QJsonArray>
#include <QListView>
#include <QScrollArea>
#include <QStandardItemModel>

namespace {
constexpr int kBranches = 60;
constexpr int kCount = 20000;
const QString kBase = BenchSignedIn::base;
const QSize kSize(900, 800);
const char* const kMarks[] = {"CHECKED", "QUESTION", "REJECTED"};

QString branchOf(int i) {
    return QStringLiteral("r%1").arg(i % kBranches);
}

QJsonObject restaurants() {
    QJsonArray out;
    for (int i = 0; i < kBranches; ++i)
        out.append(QJsonObject{{"id", branchOf(i)},
                               {"name", QStringLiteral("Филиал %1").arg(i)},
                               {"timezone", i % 3 == 0 ? "Asia/Aqtobe" : "Asia/Almaty"}});
    return {{"items", out}};
}

// A month of operations, newest first: cash-outs with some cash-ins, reversals and training
// ones, marks on every fourth, required photos missing on some, changed categories on a few.
QJsonObject operations() {
    static const QJsonObject all = [] {
        QJsonArray out;
        const QDateTime end(QDate(2026, 12, 20), QTime(18, 0), Qt::UTC);
        for (int i = 0; i < kCount; ++i) {
            QJsonObject op{{"id", QStringLiteral("op-%1").arg(i)},
                           {"number", 100000 - i},
                           {"typeName", QStringLiteral("Хозяйственные расходы %1").arg(i % 12)},
                           {"occurredAt", end.addSecs(-qint64(i) * 130).toString(Qt::ISODate)},
                           {"restaurantId", branchOf(i * 7)},
                           {"restaurantName", QStringLiteral("Филиал %1").arg((i * 7) % kBranches)},
                           {"createdByName", QStringLiteral("Кассирова%1 Айгерим Сериковна").arg(i % 40)},
                           {"status", i % 29 == 0 ? "REVERSED" : (i % 97 == 0 ? "TRAINING" : "POSTED")},
                           {"direction", i % 9 == 0 ? "IN" : "OUT"},
                           {"amount", QStringLiteral("%1.50").arg(500 + i % 40000)},
                           {"transactionType", "EXPENSE"},
                           {"photoRequired", i % 5 == 0}};
            if (i % 4 == 0)
                op.insert("checks", QJsonArray{QJsonObject{{"id", QStringLiteral("k%1").arg(i)},
                                                           {"status", kMarks[(i / 4) % 3]},
                                                           {"createdByName", "Сарсенова Айгерим"},
                                                           {"createdAt", "2026-12-20T10:00:00Z"}}});
            if (i % 10 == 0)
                op.insert("photos", QJsonArray{QJsonObject{{"id", QStringLiteral("p%1").arg(i)}}});
            if (i % 17 == 0)
                op.insert("categoryChange", QJsonObject{{"beforeName", "Прочее"}, {"afterName", "Хозтовары"}});
            out.append(op);
        }
        return QJsonObject{{"items", out}};
    }();
    return all;
}

BenchSignedIn& signedIn() {
    static auto* made = new BenchSignedIn({"till.accept"}, [](FakeServer& server) {
        server.on("GET", kBase + "/restaurants", FakeResponse::json(restaurants()));
        server.on("GET", kBase + "/cash-operations", FakeResponse::json(operations()));
    });
    static const FinanceClock clock = setFinanceNow([] { return QDateTime(QDate(2026, 12, 20), QTime(20, 0)); });
    (void)clock;
    return *made;
}

// One pass of the loop a wait, as the plain side's run() waits: a pass bounded by time runs on
// for up to 50 ms after the answer came, through the frame it paints and the idle work after it.
void waitFor(const std::function<bool()>& done) {
    while (!done())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

// The page, made, loaded and painted once. Narrow, so that no card opens beside the list.
struct ShownPage {
    QWidget window;
    CashJournalScreen* page;
    QScrollArea* scroll;
    ShownPage() {
        window.resize(kSize);
        page = new CashJournalScreen(signedIn().controller(), &window);
        page->resize(kSize);
        window.show();
        waitFor([this] { return page->items().has_value(); });
        scroll = page->findChild<QScrollArea*>(QStringLiteral("cjScroll"));
        waitFor([this] { return scroll->verticalScrollBar()->maximum() > 0; });
        QCoreApplication::processEvents();
        benchPaintFrame(scroll);
    }
    // A filter change: the list emptied, the answer loaded, applied and painted.
    void filter(bool in) {
        page->setDirection(in ? std::optional<QString>(QStringLiteral("IN")) : std::nullopt);
        waitFor([this] { return page->items().has_value(); });
        QCoreApplication::processEvents();
        benchPaintFrame(scroll);
    }
};

// The same texts a row: the title and subtitle, the amount and the badge.
struct Plain {
    QStandardItemModel model;
    QListView view;
    Plain() {
        load();
        view.setModel(&model);
        view.setUniformItemSizes(true);
        view.resize(kSize);
        view.show();
        QCoreApplication::processEvents();
        benchPaintFrame(&view);
    }
    void load() {
        // The same request as the page's, its answer read by key.
        const FinanceApi finance(signedIn().controller());
        const QList<QJsonObject> rows =
            run(finance._items(QStringLiteral("/cash-operations"), finance._scope(true)));
        model.clear();
        for (const QJsonObject& op : rows) {
            const QJsonArray checks = op.value(u"checks").toArray();
            model.appendRow(new QStandardItem(
                QStringLiteral("№ ") + QString::number(op.value(u"number").toInteger()) + QStringLiteral(" · ") +
                op.value(u"typeName").toString() + u'\n' + op.value(u"occurredAt").toString() +
                QStringLiteral(" · ") + op.value(u"restaurantName").toString() + QStringLiteral(" · ") +
                op.value(u"createdByName").toString() + QStringLiteral("   −") + op.value(u"amount").toString() +
                QStringLiteral(" ₸ ") + (checks.isEmpty() ? QString() : checks.first()[u"status"].toString())));
        }
    }
    void filter() {
        load();
        QCoreApplication::processEvents();
        benchPaintFrame(&view);
    }
};

// The signed-in program and its month of operations are made before either side is timed.
void BM_JournalFirstFrame(benchmark::State& state) {
    (void)signedIn();
    benchFirstFramesInTurn<ShownPage, Plain>(state, "journal first frame", "plain first frame");
}
void BM_JournalFilter(benchmark::State& state) {
    ShownPage shown;
    Plain plain;
    std::vector<double> oursTimes, plainTimes;
    long count = 0;
    benchInTurn(
        state,
        [&] {
            const auto start = std::chrono::steady_clock::now();
            shown.filter(count % 2 == 0);
            oursTimes.push_back(since(start));
            ++count;
        },
        [&] {
            const auto start = std::chrono::steady_clock::now();
            plain.filter();
            plainTimes.push_back(since(start));
        });
    record(state, "journal filter", median(oursTimes), 1);
    record(state, "plain filter", median(plainTimes), 1);
}
void BM_JournalScroll(benchmark::State& state) {
    ShownPage shown;
    Plain plain;
    plain.view.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    benchScrollsInTurn(state, {"journal scroll", shown.scroll->verticalScrollBar(), shown.scroll->viewport()},
                       {"plain scroll", plain.view.verticalScrollBar(), plain.view.viewport()});
}
} // namespace

BENCHMARK(BM_JournalFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_JournalFilter)->Unit(benchmark::kMillisecond)->Iterations(4);
BENCHMARK(BM_JournalScroll)->Unit(benchmark::kMillisecond)->Iterations(2);

int main(int argc, char** argv) {
    return benchMain(argc, argv, [] {
        benchVerdict("20,000 cash operations, the answer to the first painted frame", "journal first frame",
                     "plain first frame", kBenchLimit);
        benchVerdict("20,000 cash operations, a filter change's answer applied and painted", "journal filter",
                     "plain filter", kBenchLimit);
        benchVerdict("20,000 cash operations, scrolling end to end", "journal scroll", "plain scroll",
                     kBenchScrollLimit);
    });
}
