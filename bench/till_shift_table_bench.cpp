// The till shift table with 5,000 shifts with totals, as the wide table and as the narrow cards,
// against a plain QTableView over a QSortFilterProxyModel of the same fifteen texts a row: from
// the answer's bytes to the first painted frame (ours sorts the rows and makes only the lines in
// view; the plain view gets every cell filled), choosing all to the repainted frame (the plain
// view ticks the same 100 rows), and scrolling end to end one page per repainted frame.
#include "bench_run.h"
#include "fake_server.h"
#include "ui/finance/till/till_shift_table.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QScrollArea>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace {
constexpr int kCount = 5000;
const QString kBase = BenchSignedIn::base;
// The order matters to answer(): index 4 (OPEN) is the one left without a closing time, and index
// 3 (ACCEPTED) is the one given an accepter's name. Reordering this array means changing those two
// remainder tests as well.
const char* const kStatuses[] = {"CLOSED", "NEEDS_REVIEW", "CASH_ACCEPTED", "ACCEPTED", "OPEN"};
const QSize kWide(1400, 900);
const QSize kNarrow(600, 900);

// The answer as it comes: the rows are made from these bytes on every run.
const QByteArray& answer() {
    // The bytes are built once, on the first call, and later calls return the same array. Changing
    // kCount or a field here changes the input of both sides at once, since ours and the plain
    // view read it through parsed().
    static const QByteArray bytes = [] {
        QJsonArray out;
        const QDateTime start(QDate(2026, 11, 1), QTime(3, 0), Qt::UTC);
        for (int i = 0; i < kCount; ++i) {
            // Shifts open ten minutes apart, so 5,000 of them run from 1 November 03:00 to 5
            // December 20:10 UTC. The business date is the UTC date of this moment: rows 0 to 125
            // fall on 1 November, and row 126 opens at midnight and starts the next day.
            const QDateTime opened = start.addSecs(qint64(i) * 600);
            QJsonObject s{{"id", QStringLiteral("ts-%1").arg(i)},
                          {"number", 1000 + i},
                          {"status", kStatuses[i % 5]},
                          {"restaurantId", "r1"},
                          {"businessDate", opened.date().toString(Qt::ISODate)},
                          {"openedAt", opened.toString(Qt::ISODate)},
                          {"cashierName", QStringLiteral("Кассирова%1 Айгерим Сериковна").arg(i % 60)},
                          {"openingCounted", "20000.00"},
                          {"closingCounted", QStringLiteral("%1.50").arg(21000 + i)},
                          {"undistributed", i % 7 ? "0.00" : "150.00"},
                          {"totals", QJsonObject{{"salesCash", QStringLiteral("%1.00").arg(30000 + i)},
                                                 {"salesNonCash", QStringLiteral("%1.50").arg(50000 + i)},
                                                 {"noRevenue", "0.00"},
                                                 {"cashIn", "1000.00"},
                                                 {"cashOut", "-2500.00"},
                                                 {"handedOver", "30000.00"}}}};
            // Four shifts in five close eleven hours after opening, so row 0 runs 03:00 to 14:00.
            // An OPEN shift has no closedAt key at all, rather than an empty one.
            if (i % 5 != 4)
                s.insert("closedAt", opened.addSecs(11 * 3600).toString(Qt::ISODate));
            if (i % 5 == 3)
                s.insert("acceptedByName", "Сейтова Алия Маратовна");
            out.append(s);
        }
        return QJsonDocument(QJsonObject{{"items", out}}).toJson(QJsonDocument::Compact);
    }();
    return bytes;
}

BenchSignedIn& signedIn() {
    // Made on first use, shared by all the benchmarks and never deleted, so the controller handed
    // to each table stays valid until the process ends. The rows do not travel through this
    // server: only the summary request is answered here, with fixed figures that do not depend on
    // the shifts.
    static auto* made = new BenchSignedIn({"dds.view"}, [](FakeServer& server) {
        server.on("GET", kBase + "/till-sessions/summary",
                  FakeResponse::json(QJsonObject{{"salesNet", "1.00"}, {"cashLeft", "1.00"}}));
    });
    return *made;
}

// Decodes the bytes anew on each call. Shown and Plain both call it inside their constructors, so
// the cost of parsing the JSON falls on both sides equally.
QList<QJsonObject> parsed() {
    QList<QJsonObject> out;
    const QJsonArray items = QJsonDocument::fromJson(answer()).object().value(u"items").toArray();
    out.reserve(items.size());
    for (const QJsonValue& item : items)
        out << item.toObject();
    return out;
}

// Sleeps until an event arrives, then tests the condition again. There is no timeout, so the
// condition must be one that event handling makes true; if it already holds, no event is
// processed.
void waitFor(const std::function<bool()>& done) {
    while (!done())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

// Ours, from the answer's bytes to its first painted frame, at a width.
template <int Width> struct Shown {
    // The window sits on the stack and owns the rest: adding the table to the layout makes it a
    // child of the window, so table and scroll are plain pointers that die with it.
    QWidget window;
    TillShiftTable* table;
    QScrollArea* scroll;
    Shown() {
        window.resize(Width, 900);
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        // The name callback answers with one branch name for any id and the last callback does
        // nothing, so neither adds work of its own to the measured time.
        table = new TillShiftTable(
            signedIn().controller(), tillListedShifts(parsed()), false,
            [](const QString&) { return QStringLiteral("Абая"); }, nullptr, [](const QString&) {});
        layout->addWidget(table);
        window.show();
        // The table names its scroll area differently in its two forms, and the width decides
        // which name to look for. findChild gives null for an unknown name and the wait below uses
        // the pointer at once, so these names must follow the ones in the table.
        scroll = table->findChild<QScrollArea*>(Width >= kWideWidthFrom ? QStringLiteral("tsScroll")
                                                                         : QStringLiteral("tsList"));
        // A range above zero means the laid-out rows are taller than the viewport. Painting before
        // that could time a frame without them. With so few rows that they all fit, this wait
        // would never end.
        waitFor([this] { return scroll->verticalScrollBar()->maximum() > 0; });
        benchPaintFrame(&window);
    }
};
using ShownWide = Shown<1400>;
using ShownNarrow = Shown<600>;

// Fifteen heads, one for each column of Plain; the first is empty because column 0 holds only the
// tick. A column added here needs a cell in the list below and a new column count.
const char* const kHeads[] = {"",         "День",      "Смена",     "Время",        "Кассир",
                              "Принял",   "На начало", "Наличными", "Безналичными", "Без выручки",
                              "Внесения", "Изъятия",   "Сдано",     "На конец",     "Состояние"};

// The plain view: the same cells as texts, every one made, in a sorting proxy.
struct Plain {
    // The declaration order matters: neither the view nor the proxy owns its model, and members
    // are destroyed in reverse, so the view goes first, then the proxy, then the model they read.
    QStandardItemModel model;
    QSortFilterProxyModel proxy;
    QTableView view;
    Plain() {
        const QList<QJsonObject> rows = parsed();
        model.setColumnCount(15);
        for (int c = 0; c < 15; ++c)
            model.setHorizontalHeaderItem(c, new QStandardItem(QString::fromUtf8(kHeads[c])));
        // The rows are allocated up front, so setItem fills existing places instead of growing the
        // model row by row. The model takes ownership of every item put into it.
        model.setRowCount(int(rows.size()));
        for (int r = 0; r < rows.size(); ++r) {
            const QJsonObject& s = rows[r];
            const QJsonObject t = s.value(u"totals").toObject();
            auto* tick = new QStandardItem;
            // Making the item checkable also gives it an unchecked state, which is what makes the
            // view draw a box that chooseAll can then tick.
            tick->setCheckable(true);
            model.setItem(r, 0, tick);
            // Characters 11 to 15 of an ISO time are its hours and minutes, so row 0 reads
            // "03:00-14:00". Row 4 is open: its missing closedAt gives an empty string and the
            // cell reads "03:40-". A missing accepter likewise leaves an empty cell.
            const QStringList cells{s.value(u"businessDate").toString(),
                                    QStringLiteral("Смена № ") + QString::number(s.value(u"number").toInt()),
                                    s.value(u"openedAt").toString().mid(11, 5) + u'-' +
                                        s.value(u"closedAt").toString().mid(11, 5),
                                    s.value(u"cashierName").toString(),
                                    s.value(u"acceptedByName").toString(),
                                    s.value(u"openingCounted").toString() + QStringLiteral(" ₸"),
                                    t.value(u"salesCash").toString() + QStringLiteral(" ₸"),
                                    t.value(u"salesNonCash").toString() + QStringLiteral(" ₸"),
                                    t.value(u"noRevenue").toString() + QStringLiteral(" ₸"),
                                    t.value(u"cashIn").toString() + QStringLiteral(" ₸"),
                                    t.value(u"cashOut").toString() + QStringLiteral(" ₸"),
                                    t.value(u"handedOver").toString() + QStringLiteral(" ₸"),
                                    s.value(u"closingCounted").toString() + QStringLiteral(" ₸"),
                                    s.value(u"status").toString()};
            for (int c = 0; c < cells.size(); ++c)
                model.setItem(r, c + 1, new QStandardItem(cells[c]));
        }
        proxy.setSourceModel(&model);
        // Column numbers count the tick column, so 3 is the time text, and the rows are compared
        // as strings.
        proxy.sort(3, Qt::DescendingOrder);
        view.setModel(&proxy);
        view.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        view.resize(kWide);
        view.show();
        QCoreApplication::processEvents();
        benchPaintFrame(&view);
    }
};

// Constructing either type is the whole job being timed, as both constructors end with a painted
// frame. The labels must match those main gives to benchVerdict.
void BM_WideFirstFrame(benchmark::State& state) {
    benchFirstFramesInTurn<ShownWide, Plain>(state, "wide first frame", "plain first frame");
}
void BM_NarrowFirstFrame(benchmark::State& state) {
    benchFirstFramesInTurn<ShownNarrow, Plain>(state, "narrow first frame", "plain first frame");
}

// Choosing all (then none, so the next run chooses again), each to its repainted frame.
// Everything chosen, then nothing: two presses, the time of one; ours and the plain view in turn.
template <typename S> void chooseAll(benchmark::State& state, const std::string& name) {
    // Both sides are built before any press is timed and live through all turns, so loading and
    // the first paint stay out of these figures.
    S shown;
    Plain plain;
    std::vector<double> ours, plains;
    benchInTurn(
        state,
        [&] {
            for (const bool choose : {true, false})
                ours.push_back(benchSecondsOf([&] {
                    shown.table->chooseAll(choose);
                    benchPaintFrame(&shown.window);
                }));
        },
        [&] {
            for (const Qt::CheckState mark : {Qt::Checked, Qt::Unchecked})
                plains.push_back(benchSecondsOf([&] {
                    // These are row numbers of the proxy, which passes each tick on to the model.
                    // The ticks are in column 0 and the sorting is by column 3, so ticking does
                    // not move rows and the second round clears the same hundred.
                    for (int r = 0; r < 100; ++r)
                        plain.proxy.setData(plain.proxy.index(r, 0), mark, Qt::CheckStateRole);
                    benchPaintFrame(&plain.view);
                }));
        });
    record(state, name, median(ours), 1);
    record(state, "plain choose all", median(plains), 1);
}

void BM_WideChooseAll(benchmark::State& state) {
    chooseAll<ShownWide>(state, "wide choose all");
}

void BM_NarrowChooseAll(benchmark::State& state) {
    chooseAll<ShownNarrow>(state, "narrow choose all");
}

// The bars and viewports are borrowed from the two local objects, which therefore have to outlive
// the call.
void BM_WideScroll(benchmark::State& state) {
    ShownWide shown;
    Plain plain;
    benchScrollsInTurn(state, {"wide scroll", shown.scroll->verticalScrollBar(), shown.scroll->viewport()},
                       {"plain scroll", plain.view.verticalScrollBar(), plain.view.viewport()});
}
void BM_NarrowScroll(benchmark::State& state) {
    ShownNarrow shown;
    Plain plain;
    benchScrollsInTurn(state, {"narrow scroll", shown.scroll->verticalScrollBar(), shown.scroll->viewport()},
                       {"plain scroll", plain.view.verticalScrollBar(), plain.view.viewport()});
}
} // namespace

// The fixed iteration counts stop the library from choosing its own. The scroll benchmarks get
// two, because each turn goes through the whole list.
BENCHMARK(BM_WideFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_NarrowFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_WideChooseAll)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_NarrowChooseAll)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_WideScroll)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_NarrowScroll)->Unit(benchmark::kMillisecond)->Iterations(2);

// The verdicts find their figures by label, so a label changed in a benchmark must be changed here
// too. First frames are held to kBenchLimit, choosing and scrolling to kBenchScrollLimit.
int main(int argc, char** argv) {
    return benchMain(argc, argv, [] {
        benchVerdict("5,000 till shifts in the wide table, the answer to the first painted frame",
                     "wide first frame", "plain first frame", kBenchLimit);
        benchVerdict("5,000 till shifts as cards, the answer to the first painted frame",
                     "narrow first frame", "plain first frame", kBenchLimit);
        benchVerdict("5,000 till shifts in the wide table, choosing all to the repainted frame",
                     "wide choose all", "plain choose all", kBenchScrollLimit);
        benchVerdict("5,000 till shifts as cards, choosing all to the repainted frame", "narrow choose all",
                     "plain choose all", kBenchScrollLimit);
        benchVerdict("5,000 till shifts in the wide table, scrolling end to end", "wide scroll",
                     "plain scroll", kBenchScrollLimit);
        benchVerdict("5,000 till shifts as cards, scrolling end to end", "narrow scroll",
                     "plain scroll", kBenchScrollLimit);
    });
}
