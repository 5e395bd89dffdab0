// The problems section over 500 problems loaded from the in-process fake server, in the table
// (wide), the compact rows (wide, beside a wide panel) and the cards (narrow), against a plain
// QTableView and a plain QListView of the same texts loaded by the same read: from the answer
// asked for to the first painted frame, a severity filter changed and painted, and scrolling the
// list end to end one page per repainted frame.
#include "bench_run.h"
#include "fake_server.h"
#include "state/control/control_api.h"
#include "ui/control/problem_card.h"
#include "ui/control/problems_tab.h"

#include <QHeaderView>
#include <QJsonArray>
#include <QListView>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace {
constexpr int kCount = 500;
const QString kBase = BenchSignedIn::base;
const char* const kSeverity[] = {"P1", "P2", "P3"};

QJsonObject problems(const QString& severity) {
    QJsonArray out;
    for (int i = 0; i < kCount; ++i) {
        const QString level = severity.isEmpty() ? QString::fromLatin1(kSeverity[i % 3]) : severity;
        QJsonObject p{
            {"id", QStringLiteral("p%1").arg(i)},
            {"status", i % 4 == 0 ? "IN_PROGRESS" : "OPEN"},
            {"severity", level},
            {"typeName", QStringLiteral("Касса не сходится %1").arg(i)},
            {"summary", QStringLiteral("Расхождение в кассе %1 500 ₸ на смене %2").arg(i * 7).arg(i)},
            {"detectedAt", QDateTime(QDate(2026, 3, 14), QTime(9, i % 60)).toString(Qt::ISODate)},
            {"dueAt", QDateTime(QDate(2026, 3, 15), QTime(18, i % 60)).toString(Qt::ISODate)},
            {"overdue", i % 5 == 0}};
        if (i % 7 != 0)
            p.insert("restaurantName", QStringLiteral("Абая %1").arg(i % 40));
        if (i % 3 != 0)
            p.insert("ownerName", QStringLiteral("Аружан Бекова"));
        out.append(p);
    }
    return {{"items", out}, {"counts", QJsonObject{{"P1", 167}, {"P2", 167}, {"P3", 166}, {"overdue", 100}}}};
}

BenchSignedIn& signedIn() {
    static auto* made = new BenchSignedIn({"control.view", "problem.manage"}, [](FakeServer& server) {
        server.on("GET", kBase + "/problems", [](const FakeRequest& r) {
            return FakeResponse::json(problems(r.query.queryItemValue(QStringLiteral("severity"))));
        });
        server.on("GET", kBase + "/problems/*", [](const FakeRequest& r) {
            return FakeResponse::json(QJsonObject{{"id", r.path.section(u'/', -1)},
                                                  {"status", "OPEN"},
                                                  {"severity", "P1"},
                                                  {"typeName", "Касса не сходится"},
                                                  {"summary", "Расхождение"},
                                                  {"events", QJsonArray{}},
                                                  {"actions", QJsonArray{}}});
        });
    });
    problemsNow() = [] { return QDateTime(QDate(2026, 3, 15), QTime(12, 0)); };
    return *made;
}

void waitFor(const std::function<bool()>& done) {
    while (!done())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

// The section, made, loaded and painted once, at the width given; Panel: a saved panel width.
template <int Width, int Panel> struct ShownPage {
    QWidget window;
    ProblemsTab* page;
    QScrollArea* scroll;
    ShownPage() {
        if (Panel)
            run(signedIn().controller().store()->write(QStringLiteral("business.problems.panelWidth"),
                                                       QString::number(Panel)));
        window.resize(Width, 800);
        auto* box = new QVBoxLayout(&window);
        box->setContentsMargins(0, 0, 0, 0);
        page = new ProblemsTab(signedIn().controller(), &window);
        box->addWidget(page);
        window.show();
        waitFor([this] { return page->answer().has_value() && !page->loading(); });
        scroll = page->findChild<QScrollArea*>(QStringLiteral("problemsScroll"));
        waitFor([this] { return scroll->verticalScrollBar()->maximum() > 0; });
        QCoreApplication::processEvents();
        benchPaintFrame(scroll);
    }
    ~ShownPage() {
        if (Panel)
            run(signedIn().controller().store()->write(QStringLiteral("business.problems.panelWidth"),
                                                       std::nullopt));
    }
    // A severity chip pressed: the list asked anew and painted.
    void filter(const char* chip) {
        auto* segment = page->findChild<QWidget*>(QString::fromLatin1(chip));
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), segment->mapToGlobal(QPointF(5, 5)),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), segment->mapToGlobal(QPointF(5, 5)),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(segment, &press);
        QApplication::sendEvent(segment, &release);
        waitFor([this] { return !page->loading(); });
        // The frame the answer asked for, once: the loop above may have painted it already,
        // and a forced repaint on top would count two frames against the plain view's one.
        benchPaintPending(scroll);
    }
};
using TablePage = ShownPage<1600, 0>;
using RowsPage = ShownPage<1400, 800>;
using CardsPage = ShownPage<760, 0>;

QList<QJsonObject> readRows(const QString& severity = {}) {
    // The list as the server sent it, over the same query the screen's call sends.
    ApiQuery query{{QStringLiteral("status"), QStringLiteral("ACTIVE")}};
    if (!severity.isEmpty())
        query.append({QStringLiteral("severity"), severity});
    query.append({QStringLiteral("limit"), QStringLiteral("100")});
    const QJsonObject answer =
        run(signedIn().controller().api().get(QStringLiteral("/problems"), query)).toObject();
    QList<QJsonObject> rows;
    for (const QJsonValue& v : answer.value(u"items").toArray())
        rows.append(v.toObject());
    return rows;
}

struct PlainTable {
    QStandardItemModel model;
    QTableView view;
    void fill(const QString& severity = {}) {
        model.clear();
        model.setColumnCount(7);
        for (const QJsonObject& row : readRows(severity))
            model.appendRow({new QStandardItem(row.value(u"severity").toString()),
                             new QStandardItem(row.value(u"typeName").toString() + u'\n' +
                                               row.value(u"summary").toString()),
                             new QStandardItem(row.value(u"restaurantName").toString()),
                             new QStandardItem(row.value(u"detectedAt").toString()),
                             new QStandardItem(row.value(u"dueAt").toString()),
                             new QStandardItem(row.value(u"ownerName").toString()),
                             new QStandardItem(row.value(u"status").toString())});
    }
    PlainTable() {
        fill();
        view.setModel(&model);
        view.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        view.verticalHeader()->setDefaultSectionSize(46);
        view.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        view.resize(1600, 800);
        view.show();
        QCoreApplication::processEvents();
        benchPaintFrame(&view);
    }
    void filter(const char* severity) {
        fill(QString::fromLatin1(severity));
        benchPaintFrame(&view);
    }
};

template <int Width> struct PlainList {
    QStandardItemModel model;
    QListView view;
    void fill(const QString& severity = {}) {
        model.clear();
        for (const QJsonObject& row : readRows(severity))
            model.appendRow(new QStandardItem(
                row.value(u"severity").toString() + QStringLiteral("  ") + row.value(u"typeName").toString() +
                u'\n' + row.value(u"summary").toString() + u'\n' + row.value(u"restaurantName").toString() +
                QStringLiteral(" · ") + row.value(u"dueAt").toString()));
    }
    PlainList() {
        fill();
        view.setModel(&model);
        view.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        view.resize(Width, 800);
        view.show();
        QCoreApplication::processEvents();
        benchPaintFrame(&view);
    }
    void filter(const char* severity) {
        fill(QString::fromLatin1(severity));
        benchPaintFrame(&view);
    }
};

// Two filter changes (to P1 and back to all), the time of one; ours and the plain view in turn,
// each clock also taking what its changes left pending (else it would land in the other's).
template <typename Shown, typename Plain, typename Change, typename PlainChange>
void benchFilters(benchmark::State& state, const std::string& name, const std::string& plainName,
                  Change change, PlainChange plainChange) {
    Shown shown;
    Plain plain;
    const BenchMedians filter = benchTimedInTurn(
        state,
        [&] {
            return benchSecondsOf([&] {
                       change(shown, true);
                       change(shown, false);
                       benchSettle();
                   }) /
                   2;
        },
        [&] {
            return benchSecondsOf([&] {
                       plainChange(plain, true);
                       plainChange(plain, false);
                       benchSettle();
                   }) /
                   2;
        });
    record(state, name, filter.ours, 1);
    record(state, plainName, filter.plain, 1);
}

void BM_TableFirstFrame(benchmark::State& s) {
    benchFirstFramesInTurn<TablePage, PlainTable>(s, "table first frame", "plain table first frame");
}
// The rows and the cards are each measured beside the plain list.
void BM_RowsFirstFrame(benchmark::State& s) {
    benchFirstFramesInTurn<RowsPage, PlainList<760>>(s, "rows first frame", "plain list first frame");
}
void BM_CardsFirstFrame(benchmark::State& s) {
    benchFirstFramesInTurn<CardsPage, PlainList<760>>(s, "cards first frame", "plain list first frame");
}

void BM_TableFilter(benchmark::State& s) {
    benchFilters<TablePage, PlainTable>(
        s, "table filter", "plain table filter",
        [](TablePage& p, bool on) { p.filter(on ? "severity-P1" : "severity-all"); },
        [](PlainTable& p, bool on) { p.filter(on ? "P1" : ""); });
}
void BM_CardsFilter(benchmark::State& s) {
    benchFilters<CardsPage, PlainList<760>>(
        s, "cards filter", "plain list filter",
        [](CardsPage& p, bool on) { p.filter(on ? "severity-P1" : "severity-all"); },
        [](PlainList<760>& p, bool on) { p.filter(on ? "P1" : ""); });
}

void BM_TableScroll(benchmark::State& s) {
    TablePage shown;
    PlainTable plain;
    benchScrollsInTurn(s, {"table scroll", shown.scroll->verticalScrollBar(), shown.scroll->viewport()},
                       {"plain table scroll", plain.view.verticalScrollBar(), plain.view.viewport()});
}
void BM_RowsScroll(benchmark::State& s) {
    RowsPage shown;
    PlainList<760> plain;
    benchScrollsInTurn(s, {"rows scroll", shown.scroll->verticalScrollBar(), shown.scroll->viewport()},
                       {"plain list scroll", plain.view.verticalScrollBar(), plain.view.viewport()});
}
// The cards' content height, for a plain list to scroll the same: read once scrolled (rows not yet
// measured are told from a sample until then), so the cards scroll alone.
int gCardsHeight = 0;

void BM_CardsScroll(benchmark::State& s) {
    CardsPage shown;
    benchScrolls(s, "cards scroll", shown.scroll->verticalScrollBar(), shown.scroll->viewport());
    gCardsHeight = shown.scroll->widget()->height();
}
// The plain list with items as tall as the cards on average, so that both scroll the same height
// (a card's padding and gaps make it taller than the item of its three lines).
void BM_PlainCardsScroll(benchmark::State& s) {
    PlainList<760> plain;
    if (gCardsHeight > 0 && plain.model.rowCount() > 0) {
        plain.view.setUniformItemSizes(true);
        plain.view.setGridSize(QSize(760 - 20, gCardsHeight / plain.model.rowCount()));
    }
    benchScrolls(s, "plain cards scroll", plain.view.verticalScrollBar(), plain.view.viewport());
}
} // namespace

BENCHMARK(BM_TableFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RowsFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CardsFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_TableFilter)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CardsFilter)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_TableScroll)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_RowsScroll)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_CardsScroll)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PlainCardsScroll)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
    return benchMain(argc, argv, [] {
        benchVerdict("500 problems in the table, the answer to the first painted frame", "table first frame",
                     "plain table first frame", kBenchLimit);
        benchVerdict("500 problems in the compact rows, the answer to the first painted frame",
                     "rows first frame", "plain list first frame", kBenchLimit);
        benchVerdict("500 problems in the cards, the answer to the first painted frame", "cards first frame",
                     "plain list first frame", kBenchLimit);
        benchVerdict("500 problems in the table, a severity filter changed", "table filter",
                     "plain table filter", kBenchLimit);
        benchVerdict("500 problems in the cards, a severity filter changed", "cards filter",
                     "plain list filter", kBenchLimit);
        benchVerdict("500 problems in the table, scrolling end to end", "table scroll",
                     "plain table scroll", kBenchScrollLimit);
        benchVerdict("500 problems in the compact rows, scrolling end to end", "rows scroll",
                     "plain list scroll", kBenchScrollLimit);
        benchVerdict("500 problems in the cards, scrolling end to end", "cards scroll",
                     "plain cards scroll", kBenchScrollLimit);
    });
}
