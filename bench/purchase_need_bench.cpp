// The purchasing need list of 5,000 rows in 60 supplier groups (and 10,000 orders for its
// awaited panel), loaded from the in-process fake server, wide and narrow: from the request to
// the first painted frame, a search keystroke and scrolling the page end to end, against a plain
// QTableView over a QSortFilterProxyModel of the same rows' texts in the same columns, read from
// the same answer. The orders tab's 10,000 orders to the first frame, against a plain
// QTableView.
#include "bench_run.h"
#include "fake_server.h"
#include "format/display_forms.h"
#include "i18n/menu/menu_texts.h"
#include "i18n/tabro_strings.h"
#include "plain_view.h"
#include "state/purchase/purchase_api.h"
#include "ui/purchase/purchase_screen.h"
#include "widgets/table.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QScrollArea>
#include <QScrollBar>

namespace {
constexpr int kRows = 5000;
// Rows are dealt out by i % 60, so 5,000 rows give the first 20 groups 84 rows and the other 40
// groups 83.
constexpr int kGroups = 60;
constexpr int kOrders = 10000;
const QString kApi = QStringLiteral("/api/v1");
const QSize kWide(1600, 1000);
const QSize kNarrow(900, 1000);

// Built on the first call and then reused. Row i = 700 belongs to supplier 700 % 60 = 40, asks for
// 500 + 4900 = 5400 and has 9100 % 9000 = 100 on hand.
QJsonObject dashboard() {
    static const QJsonObject all = [] {
        QJsonArray rows;
        for (int i = 0; i < kRows; ++i) {
            const int g = i % kGroups;
            // The restaurant, its name and its warehouse use the same test on i % 3 and so stay in
            // step: multiples of 3 go to r2 and w2, the other two thirds to r1 and w1. The count
            // is hidden on multiples of 97, 52 rows in all, which brings the hidden stock text
            // into both views.
            rows.append(QJsonObject{
                {"restaurantId", i % 3 ? "r1" : "r2"},
                {"restaurantName", i % 3 ? "Абая 52" : "Достык 91"},
                {"warehouseId", i % 3 ? "w1" : "w2"},
                {"itemId", QStringLiteral("i%1").arg(i)},
                {"itemName", QStringLiteral("Позиция склада %1").arg(i)},
                {"baseUnit", i % 2 ? "g" : "pcs"},
                {"requestedQty", QString::number(500 + i * 7)},
                {"onHand", QString::number(i * 13 % 9000)},
                {"avgDailyUse", QString::number(100 + i % 50)},
                {"openOrderQty", i % 5 ? "0" : "250"},
                {"requestLineIds", QJsonArray{QStringLiteral("l%1").arg(i)}},
                {"supplier", QJsonObject{{"supplierId", QStringLiteral("s%1").arg(g)},
                                         {"supplierName", QStringLiteral("Поставщик %1").arg(g)}}},
                {"suppliers", 1},
                {"hiddenByCount", i % 97 == 0}});
        }
        return QJsonObject{{"rows", rows}};
    }();
    return all;
}

// The statuses take turns, so order 8 has 8 % 6 = 2, SENT, and the totals run from 10000 to 19999.
// The supplier names repeat every 60 orders, as in the need rows.
QJsonObject orders() {
    static const QJsonObject all = [] {
        const QStringList statuses{"DRAFT", "APPROVED", "SENT", "CONFIRMED", "PARTIALLY_RECEIVED", "RECEIVED"};
        QJsonArray items;
        for (int i = 0; i < kOrders; ++i)
            items.append(QJsonObject{{"id", QStringLiteral("po%1").arg(i)},
                                     {"number", QStringLiteral("ЗП-%1").arg(i)},
                                     {"status", statuses[i % statuses.size()]},
                                     {"supplierName", QStringLiteral("Поставщик %1").arg(i % kGroups)},
                                     {"warehouseName", "Основной склад"},
                                     {"expectedAt", "2026-03-08T05:00:00Z"},
                                     {"total", QString::number(10000 + i)}});
        return QJsonObject{{"items", items}};
    }();
    return all;
}

// Made on the first call and kept until the process ends, so the passes of both sides are answered
// from the same two prepared lists. needPass and ordersPass call it before starting their clocks,
// which keeps the building of the JSON out of the times.
BenchSignedIn& signedIn() {
    static auto* made = new BenchSignedIn({"po.create", "po.send"}, [](FakeServer& server) {
        server.on("GET", kApi + "/supply-dashboard", FakeResponse::json(dashboard()));
        server.on("GET", kApi + "/purchase-orders", FakeResponse::json(orders()));
    });
    return *made;
}

double msSince(std::chrono::steady_clock::time_point start) {
    return since(start) * 1000;
}

// Keyed by the name of a side: wide, narrow and orders for the tabs, plainTable, plainList and
// plainOrders for the plain views. The callback in main reads the same keys, and operator[] gives
// 0 for one that no benchmark has set.
std::map<std::string, double> gOpen;
std::map<std::string, double> gKey;
std::map<std::string, double> gScroll;
std::map<std::string, int> gFrames;
std::map<std::string, int> gHeight;
// The row pitch of the tab's tables, read from ours: the plain tables' rows stand as tall.
std::map<std::string, int> gPitch;

// Runs the event loop until the reply is finished, so callers can use it like a plain function.
// The manager is made once and shared by later calls. An answer that is not a JSON object becomes
// an empty one, which gives a view without rows.
QJsonObject fetch(const QString& path) {
    static QNetworkAccessManager* net = new QNetworkAccessManager;
    QNetworkReply* reply = net->get(QNetworkRequest(QUrl(signedIn().server.url(kApi + path))));
    while (!reply->isFinished())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    const QJsonObject read = QJsonDocument::fromJson(reply->readAll()).object();
    reply->deleteLater();
    return read;
}

// One untimed first, as benchFirstFrames does: the first tab of a process loads the fonts and
// grows the caches every later one reuses, and the plain view, run after, would not pay it.
void warmNeed(QSize size) {
    // The window is a local and the parent of the tab, so both are gone on return. No layout is
    // installed, which is why the tab is given its size by hand.
    BenchSignedIn& bench = signedIn();
    QWidget window;
    window.resize(size);
    window.show();
    auto* tab = new NeedTab(
        bench.controller(), [](const QString&) {}, &window);
    tab->resize(size);
    tab->show();
    // Waits for the rows and for the awaited orders too, so the warmed tab has gone through all
    // that a timed pass will do up to its settled state.
    benchWaitFor([tab] { return tab->rows() && !tab->ordersPending(); });
    benchPaintFrame(&window);
    // needInTurn builds a PlainNeed right after this, and that reads its row height under this
    // key. Comparing with kWide picks the key, so a third size would be filed as narrow.
    gPitch[size == kWide ? "wide" : "narrow"] = tab->table()->linePitch();
}

// A side's passes, each also timing a search keystroke.
struct Passes : BenchPasses {
    std::vector<double> key;
};

// Times three things on one tab, in an order that matters: the opening, a keystroke once the
// orders have come, and the scroll once the search is cleared. The samples go to f, while the
// pitch, height and frame count of the latest pass overwrite those before.
void needPass(const std::string& name, QSize size, Passes& f) {
    BenchSignedIn& bench = signedIn();
    QWidget window;
    window.resize(size);
    window.show();
    const auto start = std::chrono::steady_clock::now();
    auto* tab = new NeedTab(
        bench.controller(), [](const QString&) {}, &window);
    tab->resize(size);
    tab->show();
    auto* area = tab->findChild<QScrollArea*>(QStringLiteral("needPage"));
    // The page counts as open when its scroll area is visible and has something to scroll. A range
    // of 0 means the rows are not laid out yet, so a frame painted then would show none of them
    // and the time would come out too short.
    while (!area->isVisible() || area->verticalScrollBar()->maximum() == 0)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    QCoreApplication::processEvents();
    benchPaintFrame(&window);
    f.open.push_back(msSince(start));
    gPitch[name] = tab->table()->linePitch();
    // The awaited orders come after the rows show: a keystroke is timed on the settled tab.
    while (tab->ordersPending())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    benchSettle();
    auto* search = tab->findChild<QLineEdit*>(QStringLiteral("needSearch"));
    const auto typed = std::chrono::steady_clock::now();
    // Set in one call, so the search runs once for a single character. The digit occurs in many
    // item names, such as 1, 10 and 21, so the filter keeps a long list.
    search->setText(QStringLiteral("1"));
    QCoreApplication::processEvents();
    benchPaintFrame(&window);
    f.key.push_back(msSince(typed));
    // The scroll has to run over the full list, so the filter is lifted and the tab left to settle
    // before the height is read.
    search->clear();
    benchSettle();
    gHeight[name] = area->widget()->height();
    const auto scrolled = std::chrono::steady_clock::now();
    gFrames[name] = scrollEndToEnd(area->verticalScrollBar(), area->viewport());
    f.scroll.push_back(msSince(scrolled));
}

// The same rows as the tab's table, as a newcomer would show them: asked, read and painted. The
// rows in groups by supplier in the order they come, each group's heading a row of its own (its
// title, and its hint when it has one), a box on each row that can be ordered; wide the same
// eight columns, narrow the item with its branch's stock under it and the quantity asked.
struct PlainNeed {
    // Held by pointer because the view is made at the end of the constructor, when the lines and
    // the row height are known.
    std::unique_ptr<BenchPlainView> plain;
    // Fetches and parses the answer, deals the rows into groups, turns them into lines of text and
    // paints them, all within the caller's clock. The 5,000 rows and 60 headings make 5,060 lines.
    PlainNeed(QSize size, bool wide) {
        const TabroStrings& units = TabroStrings::of();
        const MenuTexts& t = appStrings().menu();
        QList<NeedRow> rows;
        for (const QJsonValue& v : fetch(QStringLiteral("/supply-dashboard")).value(u"rows").toArray())
            rows.append(NeedRow::fromJson(v.toObject()));
        struct Group {
            QString title;
            QString hint;
            QList<int> rows;
        };
        QList<Group> groups;
        // Maps a title to its index in groups rather than to an address, since appending may move
        // the groups. Grouping goes by title, so suppliers of the same name would share a group;
        // here rows 0, 60 and 120 meet under the same one.
        QHash<QString, int> at;
        for (int i = 0; i < rows.size(); ++i) {
            const NeedRow& row = rows[i];
            Group group;
            if (row.supplier) {
                group.title = row.supplier->supplierName;
            } else if (row.suppliers < 2) {
                group.title = t.noSupplier();
                group.hint = t.noSupplier();
            } else {
                group.title = t.noSupplierChosen();
                group.hint = t.chooseSupplierHint();
            }
            auto found = at.find(group.title);
            if (found == at.end()) {
                found = at.insert(group.title, int(groups.size()));
                groups.append(group);
            }
            // Reached for a new and for a known title alike: found then holds the index of the
            // group, whether just inserted or met before.
            groups[*found].rows.append(i);
        }
        const int width = wide ? 8 : 3;
        std::vector<QStringList> lines;
        for (const Group& group : groups) {
            // A heading has as many cells as a row. Its first cell stays empty, so it carries no
            // tick, and the title stands in the item column with the hint to its right.
            QStringList heading(width, QString());
            heading[1] = group.title;
            heading[2] = group.hint;
            lines.push_back(heading);
            for (int i : group.rows) {
                const NeedRow& row = rows[i];
                const QString tick = row.supplier ? QStringLiteral("tick") : QString();
                const QString requested = qtyText(units, row.requestedQty, row.baseUnit);
                const QString stock =
                    row.hiddenByCount ? t.stockHidden() : qtyText(units, row.onHand, row.baseUnit);
                // The cells must follow the order of the headers below, eight when wide and three
                // when narrow. The narrow form folds branch and stock into the second line of the
                // item cell.
                if (wide)
                    lines.push_back({tick, row.itemName, row.restaurantName, requested, stock,
                                     qtyText(units, row.avgDailyUse, row.baseUnit),
                                     qtyText(units, row.openOrderQty, row.baseUnit),
                                     t.linesShort(int(row.requestLineIds.size()))});
                else
                    lines.push_back({tick, row.itemName + u'\n' + t.stockOf(row.restaurantName, stock), requested});
            }
        }
        // gPitch must already hold this key, or the row height would be 0; warmNeed sees to that.
        // The right-aligned columns are the four quantities, 3 to 6, when wide and the requested
        // quantity, 2, when narrow.
        plain = std::make_unique<BenchPlainView>(BenchPlainShape{
            .headers = wide ? QStringList{QString(), t.item(), t.colBranch(), t.requested(), t.colStock(),
                                          t.dailyUse(), t.colOnWay(), t.kitchenRequest()}
                            : QStringList{QString(), t.item(), t.requested()},
            .rowHeight = gPitch[wide ? "wide" : "narrow"],
            .rightAligned = wide ? QList<int>{3, 4, 5, 6} : QList<int>{2},
            .size = size,
            .tickColumn = 0});
        plain->setRows(lines);
        plain->paint();
    }
};

// Goes through the same three steps as needPass with the same search text. The clock starts before
// the constructor, so the request and the reading of the answer count here as they do for the tab.
void plainNeedPass(const std::string& name, QSize size, bool table, Passes& f) {
    const auto start = std::chrono::steady_clock::now();
    PlainNeed need(size, table);
    f.open.push_back(msSince(start));
    BenchPlainView& plain = *need.plain;
    benchSettle();
    const auto typed = std::chrono::steady_clock::now();
    plain.search(QStringLiteral("1"));
    f.key.push_back(msSince(typed));
    plain.search(QString());
    benchSettle();
    const auto scrolled = std::chrono::steady_clock::now();
    gFrames[name] = scrollEndToEnd(plain.scrollBar(), plain.painted());
    f.scroll.push_back(msSince(scrolled));
}

// Opens the tab in the same way as needPass but stops at the first painted frame.
void ordersPass(BenchPasses& f) {
    BenchSignedIn& bench = signedIn();
    QWidget window;
    window.resize(kWide);
    window.show();
    const auto start = std::chrono::steady_clock::now();
    auto* tab = new OrdersTab(
        bench.controller(), [](const QString&) {}, &window);
    tab->resize(kWide);
    tab->show();
    auto* area = tab->findChild<QScrollArea*>(QStringLiteral("ordersPage"));
    while (!area->isVisible() || area->verticalScrollBar()->maximum() == 0)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    QCoreApplication::processEvents();
    benchPaintFrame(&window);
    f.open.push_back(msSince(start));
    // plainOrdersPass takes its row height from this entry, so a pass of the tab has to come
    // before the first plain one.
    gPitch["orders"] = tab->findChild<TabroTable*>()->linePitch();
}

// The orders in the same six columns as the tab's table, their rows as tall.
void plainOrdersPass(BenchPasses& f) {
    const MenuTexts& t = appStrings().menu();
    const auto start = std::chrono::steady_clock::now();
    std::vector<QStringList> rows;
    for (const QJsonValue& v : fetch(QStringLiteral("/purchase-orders")).value(u"items").toArray()) {
        const PurchaseOrder order = PurchaseOrder::fromJson(v.toObject());
        // An order may lack a date or a total: the date cell is then empty and the total cell says
        // that there is no price. The cells follow the order of the headers below, which puts the
        // total in column 5, the one aligned to the right.
        rows.push_back({order.number, order.supplierName, order.warehouseName, t.orderStatus(order.status),
                        order.expectedAt ? Purchasing::_dm(*order.expectedAt) : QString(),
                        order.total ? tengeWholeOrAsIs(*order.total) : t.withoutPrice()});
    }
    BenchPlainView plain({.headers = {t.orderColumn(), t.supplierLabel(), t.warehouseLabel(), t.statusColumn(),
                                      t.awaited(), t.sumColumn()},
                          .rowHeight = gPitch["orders"],
                          .rightAligned = {5},
                          .size = kWide});
    plain.setRows(rows);
    plain.paint();
    f.open.push_back(msSince(start));
}

// The tab and the plain view a pass each in turn, after one untimed of each: the first tab of a
// process loads the fonts and grows the caches every later one reuses.
void needInTurn(benchmark::State& state, const std::string& name, const std::string& plainName, QSize size,
                bool table) {
    // Has to come before the untimed PlainNeed, which needs the pitch it stores.
    warmNeed(size);
    { PlainNeed warm(size, table); }
    benchSettle();
    Passes ours, plain;
    benchInTurn(
        state, [&] { needPass(name, size, ours); }, [&] { plainNeedPass(plainName, size, table, plain); });
    // The pairs hold pointers, so the lists of samples are not copied. Each side is reduced to the
    // median of its passes, and keepLeast then keeps the lowest of these if the benchmark is run
    // again.
    for (const auto& [side, f] : {std::pair{name, &ours}, std::pair{plainName, &plain}}) {
        keepLeast(gOpen, side, median(f->open));
        keepLeast(gKey, side, median(f->key));
        keepLeast(gScroll, side, median(f->scroll));
    }
    // The counters show the tab's kept times; the plain side is compared in the verdicts.
    state.counters["open_ms"] = gOpen[name];
    state.counters["key_ms"] = gKey[name];
    state.counters["scroll_ms"] = gScroll[name];
}

void BM_NeedWide(benchmark::State& state) {
    // The first name must be the key under which PlainNeed looks up its pitch, and the last
    // argument chooses its eight columns; size and flag therefore change together.
    needInTurn(state, "wide", "plainTable", kWide, true);
}
void BM_NeedNarrow(benchmark::State& state) {
    needInTurn(state, "narrow", "plainList", kNarrow, false);
}

// Just the opening is timed here, so the key and scroll maps get no orders entry and main gives
// orders a single verdict.
void BM_Orders(benchmark::State& state) {
    BenchPasses ours, plain;
    benchInTurn(
        state, [&] { ordersPass(ours); }, [&] { plainOrdersPass(plain); });
    keepLeast(gOpen, "orders", median(ours.open));
    keepLeast(gOpen, "plainOrders", median(plain.open));
    state.counters["open_ms"] = gOpen["orders"];
}
} // namespace

BENCHMARK(BM_NeedWide)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_NeedNarrow)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Orders)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    return benchMain(argc, argv, [] {
        // Runs after the benchmarks, since it reads the maps they fill. Each verdict pairs a tab's
        // time with that of the plain view in the same size.
        benchVerdict("need list of 5,000 in 60 groups, wide, the answer to the first painted frame", gOpen["wide"],
                     gOpen["plainTable"], kBenchLimit);
        benchVerdict("need list of 5,000, wide, a search keystroke", gKey["wide"], gKey["plainTable"], kBenchLimit);
        benchVerdict("need list of 5,000, wide, scrolling end to end", gScroll["wide"], gScroll["plainTable"],
                     kBenchScrollLimit);
        benchVerdict("need list of 5,000 in 60 groups, narrow, the answer to the first painted frame", gOpen["narrow"],
                     gOpen["plainList"], kBenchLimit);
        benchVerdict("need list of 5,000, narrow, a search keystroke", gKey["narrow"], gKey["plainList"], kBenchLimit);
        benchVerdict("need list of 5,000, narrow, scrolling end to end", gScroll["narrow"], gScroll["plainList"],
                     kBenchScrollLimit);
        benchVerdict("purchase orders, 10,000, the answer to the first painted frame", gOpen["orders"],
                     gOpen["plainOrders"], kBenchLimit);
        // Scroll times compare fairly when both sides painted a like number of frames, so the
        // counts are printed beside the verdicts. They and the heights come from the last pass,
        // not from a median.
        std::printf("need list, frames: wide %d / plain %d, narrow %d / plain %d; heights wide %d, narrow %d\n",
                    gFrames["wide"], gFrames["plainTable"], gFrames["narrow"], gFrames["plainList"], gHeight["wide"],
                    gHeight["narrow"]);
    });
}
