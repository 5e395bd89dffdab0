// The journal's events feed holding 5,000 entries loaded as 50 pages of 100 by cursor, in the
// wide table and in the tiles, against a plain QTableView over a QSortFilterProxyModel and a
// plain QListView over the same rows, all fed by the in-process fake server: the last page's
// answer (the 50th "Показать ещё", 100 rows appended to 4,900) to the first painted frame, and
// scrolling end to end one page per repainted frame.
#include "bench_run.h"
#include "fake_server.h"
#include "i18n/control/journal_texts.h"
#include "plain_view.h"
#include "ui/journal/journal_common.h"
#include "ui/journal/journal_screen.h"
#include "ui/reports/report_page.h"
#include "widgets/table.h"

#include <QJsonArray>
#include <QScrollArea>
#include <QScrollBar>
#include <QUrlQuery>
#include <QVBoxLayout>

namespace {
// 50 pages of 100 make 5,000 entries. The first 49 pages, 4,900 entries, are loaded before the
// clock starts, and page index 49 is the one timed.
constexpr int kPages = 50;
constexpr int kPageSize = 100;
const QString kApi = QStringLiteral("/api/v1");

// Returns one page of the feed's answer. All the pages are built on the first call, which the
// server's handler makes for an early page, so the building does not fall into a timed append. The
// index must be 0 to 49: it is not checked.
QJsonObject pageOf(int index) {
    static std::vector<QJsonObject> pages = [] {
        std::vector<QJsonObject> out;
        const char* const results[] = {"SUCCESS", "SUCCESS", "REJECTED", "ERROR"};
        for (int p = 0; p < kPages; ++p) {
            QJsonArray items;
            for (int j = 0; j < kPageSize; ++j) {
                // The entry's number across all pages, so ids stay unique. Page 3, place 7 is
                // entry 307: dated 01.12.2026 (28 - 307 % 28), at 15:07, by cashier 27, with the
                // result ERROR (307 % 4 = 3).
                const int i = p * kPageSize + j;
                QJsonObject e{
                    {"id", QStringLiteral("e%1").arg(i)},
                    {"source", "audit"},
                    {"date", QStringLiteral("%1.12.2026").arg(28 - i % 28, 2, 10, QLatin1Char('0'))},
                    {"time", QStringLiteral("%1:%2").arg(8 + i % 12).arg(i % 60, 2, 10, QLatin1Char('0'))},
                    {"actor", QJsonObject{{"id", QStringLiteral("u%1").arg(i % 40)},
                                          {"name", QStringLiteral("Кассир%1 Имя").arg(i % 40)}}},
                    {"roles", QJsonArray{"Кассир"}},
                    {"restaurant", QJsonObject{{"name", "Абая"}}},
                    {"section", QJsonObject{{"code", "ORDERS"}, {"name", "Заказы"}}},
                    {"eventType", QJsonObject{{"code", "order.pay"}, {"name", "Оплата заказа"}}},
                    {"result", QJsonObject{{"code", results[i % 4]}, {"name", "Итог"}}},
                    {"origin", QJsonObject{{"code", "POS"}, {"name", "Касса"}}},
                    {"object",
                     QJsonObject{{"type", "order"}, {"name", "Заказ"}, {"number", QString::number(i)}}},
                    {"description",
                     QStringLiteral("Заказ № %1 оплачен картой на кассе у окна выдачи").arg(i)}};
                if (i % 5 == 0)
                    e.insert("importance", QJsonObject{{"code", "HIGH"}, {"name", "Высокая"}});
                items.append(e);
            }
            // Each page names the next one: page 0 carries "p1" and page 48 carries "p49". The
            // last carries null, which ends the chain.
            out.push_back(
                QJsonObject{{"items", items},
                            {"nextCursor", p + 1 < kPages ? QJsonValue(QStringLiteral("p%1").arg(p + 1))
                                                          : QJsonValue(QJsonValue::Null)}});
        }
        return out;
    }();
    return pages[size_t(index)];
}

BenchSignedIn& signedIn() {
    static auto* made = new BenchSignedIn({"journal.orders.view"}, [](FakeServer& server) {
        server.setKeepLog(false);
        // Answered by a function, as the page depends on the request: "p17" loses its first letter
        // and gives page 17, and no cursor gives page 0. The limit in the query is not read, so a
        // page is 100 entries whatever is asked.
        server.on("GET", kApi + "/journal", [](const FakeRequest& request) {
            const QString cursor = request.query.queryItemValue(QStringLiteral("cursor"));
            return FakeResponse::json(pageOf(cursor.isEmpty() ? 0 : cursor.mid(1).toInt()));
        });
        server.on("GET", kApi + "/journal/views", FakeResponse::json(QJsonObject{{"items", QJsonArray{}}}));
    });
    return *made;
}

double msSince(std::chrono::steady_clock::time_point start) {
    return since(start) * 1000;
}

// The keys are put together in inTurn from a side's name and " append" or " scroll"; main has to
// spell them the same way, as a missing key reads as 0.
std::map<std::string, double> gMs;
// The row pitch of the feed's table, read from ours (which runs first).
int gPitch = 0;

// A side's passes: a page appended, and a scroll's time per frame.
struct Passes {
    // In milliseconds, from the request for the last page to its painted frame.
    std::vector<double> append;
    std::vector<double> scroll;
};

// Times our side. The feed is filled to 4,900 entries untimed, then one more page is asked for
// under the clock. The flag changes nothing but the window's width: the feed itself settles
// whether it shows the table or the tiles.
void feedPass(bool wide, Passes& f) {
    BenchSignedIn& bench = signedIn();
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* shown = new JournalFeed(bench.controller(), JournalWords{}, nullptr);
    // The layout makes the window the feed's parent, so the feed goes with the window at the end
    // of the pass.
    layout->addWidget(shown);
    window.resize(wide ? QSize(1280, 800) : QSize(560, 800));
    window.show();
    // The feed asks for its first page by itself; the loop below must not call for more until that
    // answer is in.
    benchWaitFor([shown] { return !shown->loading(); });
    // Runs on the count of entries held, so each answer has to be waited for before the next
    // check. From the first 100 entries it takes 48 more pages to reach 4,900.
    while (shown->items().size() < (kPages - 1) * kPageSize) {
        shown->_more();
        benchWaitFor([shown] { return !shown->loading(); });
    }
    // Work still queued from the earlier pages is done now; otherwise it would be counted in the
    // append.
    QCoreApplication::processEvents();
    const auto start = std::chrono::steady_clock::now();
    shown->_more();
    benchWaitFor([shown] { return !shown->loading(); });
    QCoreApplication::processEvents();
    benchPaintFrame(&window);
    f.append.push_back(msSince(start));
    // With no such table in the feed the pitch keeps its former value. The plain table is built
    // with this number, so our pass has to come before the plain one.
    if (auto* table = shown->findChild<TabroTable*>())
        gPitch = table->linePitch();
    auto* area = shown->findChild<ReportPage*>()->scrollArea();
    const auto scrolled = std::chrono::steady_clock::now();
    const int frames = scrollEndToEnd(area->verticalScrollBar(), area->viewport());
    // Kept per frame, since the two sides may need different numbers of frames to reach the end:
    // 600 ms over 300 frames is 2 ms. The lower bound of 1 avoids a division by zero when nothing
    // scrolled.
    f.scroll.push_back(msSince(scrolled) / std::max(1, frames));
}

// The table's and the tiles' texts of an entry as the feed makes them: in the table a cell's
// second line under its first, in a tile its lines one under the other.
QStringList plainRow(const QJsonObject& json, bool wide, QWidget* context) {
    const JournalEntry entry = JournalEntry::fromJson(json);
    if (wide) {
        const TabroTableRow row = journalTableRow(context, entry, JournalWords{}, [] {});
        QStringList cells;
        for (qsizetype i = 0; i < row.cells.size(); ++i) {
            // The styles may be fewer than the cells, so the index is checked first; a cell
            // without a style simply has no second line.
            const QString detail = size_t(i) < row.styles.size() ? row.styles[size_t(i)].detail : QString();
            cells << (detail.isEmpty() ? row.cells[i] : row.cells[i] + u'\n' + detail);
        }
        return cells;
    }
    const JournalTileTexts x = journalTileTexts(JournalTile{.entry = entry, .words = JournalWords{}},
                                                Strings::of(context));
    QStringList head;
    for (const QString& part : {x.when, x.result, x.high})
        if (!part.isEmpty())
            head << part;
    // The first line is put in even when all its parts are empty, while the lines after it are
    // skipped if empty.
    QStringList lines{head.join(QStringLiteral("  "))};
    for (const QString& line : {x.text, x.reason, x.actor, x.context})
        if (!line.isEmpty())
            lines << line;
    return lines;
}

// Mirrors the feed's pass: 49 pages appended and painted untimed, then the last one fetched,
// turned into rows, appended and painted under the clock.
void plainPass(bool wide, QNetworkAccessManager& net, Passes& f) {
    BenchSignedIn& bench = signedIn();
    // Gets one page and returns its items. The cursor is made from the page's number, not read
    // from the previous answer, so it must keep the "p" and number form the server's handler takes
    // apart. Page 0 is asked for without one.
    const auto fetch = [&](int page) {
        QUrl url(bench.server.url(kApi + "/journal"));
        QUrlQuery query;
        query.addQueryItem(QStringLiteral("limit"), QString::number(kPageSize));
        if (page > 0)
            query.addQueryItem(QStringLiteral("cursor"), QStringLiteral("p%1").arg(page));
        url.setQuery(query);
        return benchPlainFetch(net, url).object().value(u"items").toArray();
    };
    const JournalTexts& t = appStrings().journal();
    // The table is given the pitch measured on ours; the list is given 0 and wrapping instead,
    // with no titles.
    BenchPlainView view({.headers = wide ? QStringList{t.colTime(), t.colWhoRole(), t.colPlace(), t.section(),
                                                       t.colEvent(), t.colObject(), t.colResultOrigin()}
                                         : QStringList{},
                         .rowHeight = wide ? gPitch : 0,
                         .wrap = !wide,
                         .size = wide ? QSize(1280, 800) : QSize(560, 800)});
    const auto rowsOf = [&](const QJsonArray& items) {
        std::vector<QStringList> rows;
        rows.reserve(size_t(items.size()));
        for (const QJsonValue& value : items)
            rows.push_back(plainRow(value.toObject(), wide, view.view()));
        return rows;
    };
    for (int p = 0; p < kPages - 1; ++p)
        view.appendRows(rowsOf(fetch(p)));
    // A first full paint outside the clock, so that showing the view is not charged to the append.
    view.paint();
    const auto start = std::chrono::steady_clock::now();
    // Fetching and making the texts are timed too, because the feed's own append includes both.
    view.appendRows(rowsOf(fetch(kPages - 1)));
    QCoreApplication::processEvents();
    benchPaintFrame(view.view());
    f.append.push_back(msSince(start));
    const auto scrolled = std::chrono::steady_clock::now();
    const int frames = scrollEndToEnd(view.scrollBar(), view.painted());
    f.scroll.push_back(msSince(scrolled) / std::max(1, frames));
}

// The feed and the plain view a pass each in turn.
void inTurn(benchmark::State& state, bool wide) {
    QNetworkAccessManager net;
    Passes ours, plain;
    benchInTurn(
        state, [&] { feedPass(wide, ours); }, [&] { plainPass(wide, net, plain); });
    // These give keys such as "table append" and "plain list scroll".
    const std::string name = wide ? "table" : "tiles";
    const std::string plainName = wide ? "plain table" : "plain list";
    keepLeast(gMs, name + " append", median(ours.append));
    keepLeast(gMs, name + " scroll", median(ours.scroll));
    keepLeast(gMs, plainName + " append", median(plain.append));
    keepLeast(gMs, plainName + " scroll", median(plain.scroll));
    state.counters["append_ms"] = gMs[name + " append"];
    state.counters["scroll_ms_per_frame"] = gMs[name + " scroll"];
}

// A registered benchmark takes just the state, so the width is fixed by two thin functions.
void BM_Table(benchmark::State& state) {
    inTurn(state, true);
}
void BM_Tiles(benchmark::State& state) {
    inTurn(state, false);
}
} // namespace

// The number of iterations is fixed, so the library does not pick one by itself from the running
// time.
BENCHMARK(BM_Table)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_Tiles)->Unit(benchmark::kMillisecond)->Iterations(2);

int main(int argc, char** argv) {
    return benchMain(argc, argv, [] {
        benchVerdict(
            "journal feed of 5,000 entries, wide table: 100 rows appended, the answer to the painted frame",
            gMs["table append"], gMs["plain table append"], kBenchLimit);
        // The scroll figures compared here are milliseconds per frame, not the length of the whole
        // scroll.
        benchVerdict("journal feed of 5,000 entries, wide table: scrolling end to end", gMs["table scroll"],
                     gMs["plain table scroll"], kBenchScrollLimit);
        benchVerdict("journal feed of 5,000 entries, tiles: 100 rows appended, the answer to the painted frame",
                     gMs["tiles append"], gMs["plain list append"], kBenchLimit);
        benchVerdict("journal feed of 5,000 entries, tiles: scrolling end to end", gMs["tiles scroll"],
                     gMs["plain list scroll"], kBenchScrollLimit);
    });
}
