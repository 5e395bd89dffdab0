// The integrations section's three long lists, loaded from the in-process fake server: 5,000
// aggregator orders (and a status chip's new answer), 5,000 events in the problems centre and
// a mapping table of 3,000 positions. Each from the request to the first painted frame and
// scrolled end to end, against a plain QListView (a QTableView over a QSortFilterProxyModel for
// the table) of the same texts, read from the same answer.
#include "bench_run.h"
#include "fake_server.h"
#include "i18n/common/strings.h"
#include "i18n/sites/sites_texts.h"
#include "ui/integrations/card_list.h"
#include "ui/integrations/external_orders_tab.h"
#include "ui/integrations/integration_problems_tab.h"
#include "ui/integrations/integration_words.h"
#include "ui/integrations/mapping_tab.h"

#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QListView>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QScrollArea>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>

namespace {
// Each count sizes the server's answer and is also the row count from which ourPass derives how
// long a page to wait for.
constexpr int kOrders = 5000;
constexpr int kEvents = 5000;
constexpr int kPositions = 3000;
const QString kApi = QStringLiteral("/api/v1");
// One size for the tabs and the plain views, so both paint the same area.
const QSize kSize(1600, 1000);

// The tag goes into the ids alone: an empty one gives o0, o1 and so on, "x" gives ox0, ox1. That
// is how ourPass tells a chip's new answer from the first one, the rest of the rows being equal.
// By index, order 3 is CANCELLED without an order number, while order 7 is ACCEPTED, has A-7 and
// is marked as a price mismatch.
QJsonObject orders(int count, const QString& tag) {
    const QStringList statuses{"MAPPED", "MAPPING_ERROR", "ACCEPTED", "CANCELLED", "RECEIVED"};
    QJsonArray items;
    for (int i = 0; i < count; ++i)
        items.append(QJsonObject{{"id", QStringLiteral("o%1%2").arg(tag).arg(i)},
                                 {"status", statuses[i % statuses.size()]},
                                 {"integrationName", "Wolt Алматы"},
                                 {"externalNumber", QStringLiteral("W-%1").arg(i)},
                                 {"orderNumber", i % 3 ? QJsonValue(QStringLiteral("A-%1").arg(i)) : QJsonValue()},
                                 {"orderStatus", "COOKING"},
                                 {"fulfillment", "PICKUP"},
                                 {"restaurantName", "Абая"},
                                 {"receivedAt", "2026-03-05T03:07:00Z"},
                                 {"externalTotal", "5400.00"},
                                 {"coreTotal", "5200.00"},
                                 {"commissionPercent", "25.50"},
                                 {"commissionAmount", "1377.00"},
                                 {"priceMismatch", i % 7 == 0},
                                 {"customerName", "Айгерим"},
                                 {"lines", QJsonArray{QJsonObject{{"quantity", "2"}, {"name", "Борщ"}},
                                                      QJsonObject{{"quantity", "1"}, {"name", "Лагман"}}}}});
    return QJsonObject{{"items", items}};
}

// Event 7, for example, is PENDING with 7 attempts, and event 9 is DISMISSED with 0, since
// attempts run from 0 to 8.
QJsonObject events() {
    const QStringList statuses{"DEAD", "FAILED", "PENDING", "SUCCEEDED", "DISMISSED"};
    QJsonArray items;
    for (int i = 0; i < kEvents; ++i)
        items.append(QJsonObject{{"id", QStringLiteral("e%1").arg(i)},
                                 {"integrationCode", "WOLT"},
                                 {"kindName", QStringLiteral("Статус заказа %1").arg(i % 40)},
                                 {"status", statuses[i % statuses.size()]},
                                 {"attempts", i % 9},
                                 {"maxAttempts", 8},
                                 {"lastAttemptAt", "2026-03-05T03:07:00Z"},
                                 {"nextAttemptAt", "2026-03-05T04:07:00Z"},
                                 {"externalOrderRef", QStringLiteral("W-%1").arg(i)},
                                 {"lastError", "no answer in 15000 ms"}});
    // The totals are written out: 5,000 events over five statuses make 1,000 of each. They have to
    // change along with kEvents.
    return QJsonObject{{"dead", 1000}, {"pending", 1000}, {"items", items}};
}

// The remainder by 3 decides both the chosen variant and the status, so the two agree: position 4
// is MAPPED and has a variant name, position 6 is UNMAPPED with a null one. The kind goes by 4 on
// its own, which makes position 4 a MODIFIER and position 6 a PRODUCT.
QJsonObject positions(int count) {
    QJsonArray items;
    for (int i = 0; i < count; ++i)
        items.append(QJsonObject{{"id", QStringLiteral("m%1").arg(i)},
                                 {"externalSku", QStringLiteral("SKU-%1").arg(i)},
                                 {"externalName", QStringLiteral("Позиция %1").arg(i)},
                                 {"kind", i % 4 ? "PRODUCT" : "MODIFIER"},
                                 {"productVariantName", i % 3 ? QJsonValue(QStringLiteral("Борщ %1").arg(i)) : QJsonValue()},
                                 {"status", i % 3 ? "MAPPED" : "UNMAPPED"},
                                 {"seenCount", i % 200},
                                 {"integrationCode", "WOLT"},
                                 {"lastSeenAt", "2026-03-05T03:07:00Z"}});
    return QJsonObject{{"items", items}};
}

BenchSignedIn& signedIn() {
    // Shared by all three benchmarks and never deleted. The one integration's id is part of the
    // mappings path, so the two have to change together. The exceptions list is empty, which
    // leaves the events as the only long list served to the problems centre.
    static auto* made = new BenchSignedIn({"integration.manage", "order.accept", "order.cancel"}, [](FakeServer& server) {
        server.on("GET", kApi + "/external-orders", FakeResponse::json(orders(kOrders, QString())));
        server.on("GET", kApi + "/integration-events", FakeResponse::json(events()));
        server.on("GET", kApi + "/integration-exceptions", FakeResponse::json(QJsonObject{{"items", QJsonArray{}}}));
        server.on("GET", kApi + "/integrations",
                  FakeResponse::json(QJsonObject{{"items", QJsonArray{QJsonObject{{"id", "wolt"}, {"name", "Wolt"}}}}}));
        server.on("GET", kApi + "/integrations/wolt/mappings", FakeResponse::json(positions(kPositions)));
    });
    return *made;
}

double msSince(std::chrono::steady_clock::time_point start) {
    return since(start) * 1000;
}

// Filled under the names given to inTurn, with "Chip" added for the chip's answer. A name that was
// not run reads as 0.
std::map<std::string, double> gOpen;
std::map<std::string, double> gScroll;
// Set by ourPass and read by plainPass, which takes the name of our list as its key.
std::map<std::string, int> gHeight;

// Returns only when the reply has finished, turning the event loop meanwhile. A body that is no
// JSON object ends as an empty object and so as no rows, a case plainPass allows for when it works
// out the row height.
QJsonObject fetch(const QString& path) {
    static QNetworkAccessManager* net = new QNetworkAccessManager;
    QNetworkReply* reply = net->get(QNetworkRequest(QUrl(signedIn().server.url(kApi + path))));
    while (!reply->isFinished())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    const QJsonObject read = QJsonDocument::fromJson(reply->readAll()).object();
    reply->deleteLater();
    return read;
}

// A side's passes; ours of the orders also time a chip's answer.
struct Passes : BenchPasses {
    // Filled only by the orders tab's passes; inTurn takes an empty list to mean that there is no
    // chip figure to keep.
    std::vector<double> chips;
};

// One pass of one tab: appends an opening and a scrolling time to f and, for the orders, a chip's
// time. The loaded test says when the tab holds its answer; rows sets how long the page must have
// grown before the frame counts as complete.
template <typename Tab>
void ourPass(const std::string& name, const QString& pageKey, int rows,
             const std::function<bool(Tab*)>& loaded, Passes& f) {
    // Fetched ahead of the clock, so that signing in during the first pass is not timed.
    BenchSignedIn& bench = signedIn();
    // Owns the tab, which is destroyed with it when the pass ends.
    QWidget window;
    window.resize(kSize);
    window.show();
    const auto start = std::chrono::steady_clock::now();
    auto* tab = new Tab(bench.controller(), &window);
    tab->resize(kSize);
    tab->show();
    auto* area = tab->template findChild<QScrollArea*>(pageKey);
    // Holding the answer is not enough, as the rows are laid out later. Asking for 10 px a row
    // means a scroll range of 50,000 px for 5,000 rows and 30,000 px for the 3,000 positions. The
    // loop has no timeout, so a list with lower rows would need a smaller factor.
    while (!loaded(tab) || area->verticalScrollBar()->maximum() < rows * 10)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    // Lets events posted by the last turn run before the frame is painted.
    QCoreApplication::processEvents();
    benchPaintFrame(&window);
    f.open.push_back(msSince(start));
    benchSettle();
    // Taken before the chip replaces the rows, so it is the height of the same answer that the
    // plain view shows.
    gHeight[name] = area->widget()->height();
    const auto scrolled = std::chrono::steady_clock::now();
    scrollEndToEnd(area->verticalScrollBar(), area->viewport());
    f.scroll.push_back(msSince(scrolled));
    // Decided at compile time: setFilter and orders are called on the orders tab alone, and for
    // the other tabs this block is not instantiated, so they need no such methods.
    if constexpr (std::is_same_v<Tab, ExternalOrdersTab>) {
        // A chip's new answer, to its first painted frame.
        bench.server.on("GET", kApi + "/external-orders",
                        FakeResponse::json(orders(kOrders, QStringLiteral("x"))));
        // Started after the new answer was built and registered, so making those 5,000 orders is
        // not part of the chip's time.
        const auto chosen = std::chrono::steady_clock::now();
        tab->setFilter(QStringLiteral("MAPPED"));
        // The old rows begin with o0, the new ones with ox0, so the wait cannot end on the rows
        // already shown. The optional is tested first, as it may hold nothing while the tab loads.
        while (!tab->orders() || tab->orders()->first().id != QLatin1String("ox0"))
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        QCoreApplication::processEvents();
        benchPaintFrame(&window);
        f.chips.push_back(msSince(chosen));
        // Puts the untagged answer back. Otherwise the next pass would load the tagged rows at
        // once, and its wait for ox0 would end before the chip's answer came.
        bench.server.on("GET", kApi + "/external-orders", FakeResponse::json(orders(kOrders, QString())));
    }
}

// The same texts, as a newcomer would show them.
void plainPass(const QString& path, const std::function<QList<QStringList>(const QJsonObject&)>& texts,
               bool table, const std::string& ours, Passes& f) {
    // Covers the request, the parsing, the formatting and the model as well as the view, matching
    // what the tab's own opening time spans.
    const auto start = std::chrono::steady_clock::now();
    const QJsonObject read = fetch(path);
    QStandardItemModel model;
    // The caller's function picks and formats the texts, one inner list per row; its work is timed
    // too.
    const QList<QStringList> rows = texts(read);
    // For a table each text becomes a cell, and the model widens to the longest row. For a list
    // the texts are joined into one item with a line for each, so an order with four texts is four
    // lines high.
    for (const QStringList& row : rows) {
        QList<QStandardItem*> items;
        if (table)
            for (const QString& cell : row)
                items << new QStandardItem(cell);
        else
            items << new QStandardItem(row.join(u'\n'));
        // Hands the items over to the model, which deletes them.
        model.appendRow(items);
    }
    // Declared after the model and before the view, so destruction runs view, proxy, model and
    // nothing is left pointing at a source already gone.
    QSortFilterProxyModel proxy;
    proxy.setSourceModel(&model);
    std::unique_ptr<QAbstractItemView> view;
    // The average height of our rows, headings of the page included: 360,000 px over 3,000
    // positions would give 120. The emptiness test guards the division, and 40 stands in when our
    // page has not been measured, so ourPass has to come first for the two to scroll alike.
    const int pitch =
        gHeight[ours] > 0 && !rows.isEmpty() ? std::max(1, gHeight[ours] / int(rows.size())) : 40;
    if (table) {
        auto* v = new QTableView;
        // Makes the scroll range a count of pixels, as in the tab, so that end to end means a
        // similar distance on both sides.
        v->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        v->verticalHeader()->setDefaultSectionSize(pitch);
        view.reset(v);
    } else {
        auto* v = new QListView;
        v->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        // One size is taken for all items, so the view need not measure 5,000 texts.
        v->setUniformItemSizes(true);
        // The grid sets the row height whatever the text needs: 1600 - 20 = 1580 px wide and pitch
        // px high.
        v->setGridSize(QSize(kSize.width() - 20, pitch));
        view.reset(v);
    }
    view->setModel(&proxy);
    view->resize(kSize);
    view->show();
    QCoreApplication::processEvents();
    benchPaintFrame(view.get());
    f.open.push_back(msSince(start));
    // Kept between the two clocks, so that it is in neither figure.
    benchSettle();
    const auto scrolled = std::chrono::steady_clock::now();
    scrollEndToEnd(view->verticalScrollBar(), view->viewport());
    f.scroll.push_back(msSince(scrolled));
}

// A pass of ours and of the plain view in turn; the plain rows take the height ours measured.
template <typename Ours, typename Plain>
void inTurn(benchmark::State& state, const std::string& name, const std::string& plainName, Ours&& ours,
            Plain&& plain) {
    // Fresh for each call, so the medians below are over this run's passes only.
    Passes o, p;
    benchInTurn(
        state, [&] { ours(o); }, [&] { plain(p); });
    // Medians of the passes: the first of a process also pays for the fonts and caches every later
    // one finds made.
    keepLeast(gOpen, name, median(o.open));
    keepLeast(gScroll, name, median(o.scroll));
    keepLeast(gOpen, plainName, median(p.open));
    keepLeast(gScroll, plainName, median(p.scroll));
    // The chip's answer of every pass, not of the last one alone.
    if (!o.chips.empty())
        keepLeast(gOpen, name + "Chip", median(o.chips));
    // The counters show our side; the plain figures appear only in the verdicts of main.
    state.counters["open_ms"] = gOpen[name];
    state.counters["scroll_ms"] = gScroll[name];
}

void BM_Orders(benchmark::State& state) {
    // The same text tables format the plain rows, so the work on the strings is part of the
    // comparison.
    const SitesTexts& t = Strings::of().sites();
    inTurn(
        state, "orders", "plainOrders",
        [](Passes& f) {
            // In the loaded test t is the tab, not the texts of the enclosing function.
            ourPass<ExternalOrdersTab>(
                "orders", QStringLiteral("externalOrdersPage"), kOrders,
                [](ExternalOrdersTab* t) { return t->orders().has_value(); }, f);
        },
        [&t](Passes& f) {
            // The plain view asks for the path registered for the tab. By then ourPass has put the
            // untagged answer back.
            plainPass(
                QStringLiteral("/external-orders"),
                [&t](const QJsonObject& read) {
                    QList<QStringList> rows;
                    for (const QJsonValue& v : read.value(u"items").toArray()) {
                        const QJsonObject o = v.toObject();
                        // Four texts, hence four lines in the item. A missing or null field reads
                        // as an empty string.
                        rows.append({t.externalTitle(o.value(u"integrationName").toString(),
                                                     o.value(u"externalNumber").toString()),
                                     t.externalStatus(o.value(u"status").toString()) + QStringLiteral(" · ") +
                                         t.fulfillment(o.value(u"fulfillment").toString()),
                                     t.externalTotal(o.value(u"externalTotal").toString()),
                                     t.guest(o.value(u"customerName").toString())});
                    }
                    return rows;
                },
                false, "orders", f);
        });
}
void BM_Events(benchmark::State& state) {
    const SitesTexts& t = Strings::of().sites();
    inTurn(
        state, "events", "plainEvents",
        [](Passes& f) {
            ourPass<IntegrationProblemsTab>(
                "events", QStringLiteral("problemsPage"), kEvents,
                [](IntegrationProblemsTab* t) { return t->answer().has_value(); }, f);
        },
        [&t](Passes& f) {
            // Keyed to "events" for the height, so the plain rows are as high as the problems
            // centre's are on average.
            plainPass(
                QStringLiteral("/integration-events"),
                [&t](const QJsonObject& read) {
                    QList<QStringList> rows;
                    for (const QJsonValue& v : read.value(u"items").toArray()) {
                        const QJsonObject e = v.toObject();
                        // Three lines: partner and kind, status, and the last error.
                        rows.append({partnerName(e.value(u"integrationCode").toString(), t) +
                                         QStringLiteral(" · ") + e.value(u"kindName").toString(),
                                     t.eventStatus(e.value(u"status").toString()),
                                     e.value(u"lastError").toString()});
                    }
                    return rows;
                },
                false, "events", f);
        });
}
void BM_Mapping(benchmark::State& state) {
    const SitesTexts& t = Strings::of().sites();
    inTurn(
        state, "mapping", "plainMapping",
        [](Passes& f) {
            // The page key is the scroll area's object name; ourPass finds the area by it and uses
            // it at once.
            ourPass<MappingTab>(
                "mapping", QStringLiteral("mappingPage"), kPositions,
                [](MappingTab* t) { return t->mappings().has_value(); }, f);
        },
        [&t](Passes& f) {
            plainPass(
                QStringLiteral("/integrations/wolt/mappings"),
                [&t](const QJsonObject& read) {
                    QList<QStringList> rows;
                    for (const QJsonValue& v : read.value(u"items").toArray()) {
                        const QJsonObject m = v.toObject();
                        // Seven cells a row. The variant name is null for every third position;
                        // toString then returns its default, the text for nothing chosen. The last
                        // cell repeats the edit action's label, which has no field in the answer.
                        rows.append({m.value(u"externalSku").toString(), m.value(u"externalName").toString(),
                                     t.kind(m.value(u"kind") == QLatin1String("PRODUCT")),
                                     m.value(u"productVariantName").toString(t.notChosen()),
                                     t.mappingStatus(m.value(u"status").toString()),
                                     QString::number(m.value(u"seenCount").toInt()), t.editMapping()});
                    }
                    return rows;
                },
                true, "mapping", f);
        });
}
} // namespace

// Three iterations are set by hand, as a single one already opens and scrolls whole lists on both
// sides.
BENCHMARK(BM_Orders)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Events)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Mapping)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    // Our figure is passed first and the plain one second, both out of the maps, so the benchmarks
    // must have run by now.
    return benchMain(argc, argv, [] {
        benchVerdict("aggregator orders, 5,000, the answer to the first painted frame", gOpen["orders"],
                     gOpen["plainOrders"], kBenchLimit);
        // The plain list has no chips, so the new answer is measured against its full opening,
        // which also goes from a request to a painted frame.
        benchVerdict("aggregator orders, 5,000, a chip's new answer to the first painted frame", gOpen["ordersChip"],
                     gOpen["plainOrders"], kBenchLimit);
        benchVerdict("aggregator orders, 5,000, scrolling end to end", gScroll["orders"], gScroll["plainOrders"],
                     kBenchScrollLimit);
        benchVerdict("problems centre, 5,000 events, the answer to the first painted frame", gOpen["events"],
                     gOpen["plainEvents"], kBenchLimit);
        benchVerdict("problems centre, 5,000 events, scrolling end to end", gScroll["events"], gScroll["plainEvents"],
                     kBenchScrollLimit);
        benchVerdict("mapping table, 3,000 positions, the answer to the first painted frame", gOpen["mapping"],
                     gOpen["plainMapping"], kBenchLimit);
        benchVerdict("mapping table, 3,000 positions, scrolling end to end", gScroll["mapping"], gScroll["plainMapping"],
                     kBenchScrollLimit);
    });
}
