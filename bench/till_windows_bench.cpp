// The till report windows with a month of a busy network, against plain Qt views of the same
// texts, both loaded from the in-process fake server: the receipt journal of 100 shifts (20,000
// lines) as its table (against a QTableView) and as its cards (against a QListView), and the
// full receipts report of one shift with 3,000 receipts (against a QListView). Timed: from the
// request to the first painted frame, the answer of the other mode applied and painted (the
// journal's mode switch), and scrolling end to end one page per repainted frame (the time of a
// frame). Ours paints, and makes its rows, only in view; the plain views get every text made.
#include "bench_run.h"
#include "fake_server.h"
#include "ui/finance/till/till_journal_page.h"
#include "ui/finance/till/till_receipts_page.h"
#include "widgets/table.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QListView>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QScrollArea>
#include <QStringListModel>
#include <QTableView>
#include <QUrlQuery>

namespace {
constexpr int kLines = 20000;
constexpr int kShifts = 100;
constexpr int kReceipts = 3000;
const QString kApi = QStringLiteral("/api/v1");
const QSize kWide(1280, 800);
const QSize kNarrow(600, 800);
const char* const kKinds[] = {"SALE", "SALE", "SALE", "REFUND", "CASH_IN", "CASH_OUT"};
const char* const kPayments[] = {"Наличные", "Kaspi QR", "Терминал Halyk", "Glovo"};

QStringList shiftIds() {
    QStringList ids;
    for (int i = 0; i < kShifts; ++i)
        ids << QStringLiteral("ts-%1").arg(i);
    return ids;
}

// Both modes give the same number of lines with the same times and sums; only the name on the cash
// lines differs. A mode switch therefore compares equal amounts of work, yet still brings changed
// texts to apply.
QJsonObject journal(bool byType) {
    QJsonArray rows;
    const QDateTime start(QDate(2026, 12, 1), QTime(3, 0), Qt::UTC);
    for (int i = 0; i < kLines; ++i) {
        const QString kind = QString::fromLatin1(kKinds[i % 6]);
        // One line every 130 seconds spreads the 20,000 over a month: the last is at 05:11:10 UTC
        // on 31 December.
        const QDateTime at = start.addSecs(qint64(i) * 130);
        QJsonObject line{{"id", QStringLiteral("l%1").arg(i)},
                         {"kind", kind},
                         {"businessDate", at.date().toString(Qt::ISODate)},
                         {"at", at.toString(Qt::ISODate)},
                         {"sessionNumber", 1000 + i / (kLines / kShifts)},
                         {"restaurantName", QStringLiteral("Филиал %1").arg(i % 7)},
                         {"cashierName", QStringLiteral("Кассирова%1 Анна Сергеевна").arg(i % 40)},
                         {"total", QStringLiteral("%1.00").arg(1000 + i % 9000)},
                         {"paymentTypes", QJsonArray{kPayments[i % 4]}},
                         {"authorizedBy", QJsonArray{}},
                         {"problems", i % 50 == 0 ? 1 : 0}};
        // Only sales and refunds carry an order and a full amount. Cash lines have a name instead,
        // and journalCells tells the two apart by whether orderNo is present.
        if (kind == u"SALE" || kind == u"REFUND") {
            line.insert("orderId", QStringLiteral("o%1").arg(i));
            line.insert("orderNo", 40000 + i);
            line.insert("fullAmount", QStringLiteral("%1.00").arg(1100 + i % 9000));
            if (i % 5 == 0) {
                line.insert("discountAmount", "100.00");
                line.insert("discountPercent", "10.00");
                // This replaces the empty array set above, since inserting an existing key
                // overwrites its value.
                line.insert("authorizedBy", QJsonArray{"Сейтова Алия Маратовна"});
            }
        } else {
            line.insert("name", byType ? "Размен по типам" : "Размен");
        }
        rows.append(line);
    }
    // The totals are fixed figures and are not summed from the rows.
    return {{"rows", rows},         {"total", "1000.00"}, {"salesSum", "1200.00"}, {"salesCount", kLines / 2},
            {"refundsSum", "200.00"}, {"cashIn", "10.00"}, {"cashOut", "5.00"}};
}

QJsonObject receipts() {
    QJsonArray sections;
    for (int s = 0; s < 3; ++s) {
        QJsonArray list;
        // Stepping by three deals the receipts out in turn: section 0 gets 0, 3, 6 and so on, a
        // thousand each. kReceipts must stay divisible by three for the salesCount of each section
        // to match its list.
        for (int i = s; i < kReceipts; i += 3) {
            QJsonObject receipt{{"paymentId", QStringLiteral("p%1").arg(i)},
                                {"at", QDateTime(QDate(2026, 12, 19), QTime(3, 0), Qt::UTC).addSecs(i * 12).toString(Qt::ISODate)},
                                {"orderNo", 50000 + i},
                                {"cashierName", QStringLiteral("Кассирова%1 Анна").arg(i % 9)},
                                {"amount", QStringLiteral("%1.00").arg(500 + i)},
                                {"orderType", i % 2 ? "DELIVERY" : "DINE_IN"}};
            // Every fourth receipt has a discount, which gives it one more line of text, so the
            // rows differ in height.
            if (i % 4 == 0)
                receipt.insert("discounts", QJsonArray{QJsonObject{{"name", "Весна"}, {"kind", "PROMOTION"}, {"amount", "50.00"}}});
            list.append(receipt);
        }
        sections.append(QJsonObject{{"paymentTypeId", QStringLiteral("pt%1").arg(s)}, {"name", kPayments[s]},
                                    {"receipts", list}, {"salesCount", kReceipts / 3}, {"salesSum", "1.00"},
                                    {"total", "1.00"}});
    }
    return {{"number", 12}, {"businessDate", "2026-12-19"}, {"cashierName", "Кассирова Анна"},
            {"openedAt", "2026-12-19T03:00:00Z"}, {"sections", sections}, {"salesCount", kReceipts}, {"total", "3.00"}};
}

BenchSignedIn& signedIn() {
    static auto* made = new BenchSignedIn({}, [](FakeServer& server) {
        // Both journals are turned into bytes before the route is set up, and the handler keeps
        // its own shared copies. A request then costs only the choice between them, not the
        // building of 20,000 lines.
        const QByteArray byOrder = QJsonDocument(journal(false)).toJson(QJsonDocument::Compact);
        const QByteArray byType = QJsonDocument(journal(true)).toJson(QJsonDocument::Compact);
        server.on("GET", kApi + "/till-sessions/journal", [byOrder, byType](const FakeRequest& request) {
            // The presence of the key decides, not its value, and the ids are not looked at: any
            // journal request gets all the lines.
            return FakeResponse::text(request.query.hasQueryItem(QStringLiteral("byPaymentType")) ? byType : byOrder,
                                      200, "application/json");
        });
        server.on("GET", kApi + "/till-sessions/s1/receipts", FakeResponse::json(receipts()));
    });
    return *made;
}

double msSince(std::chrono::steady_clock::time_point start) {
    return since(start) * 1000;
}

// Keeps the event loop running while it waits, so replies, layouts and timers go on. It has no
// timeout and returns only once the condition holds.
void waitFor(const std::function<bool()>& done) {
    while (!done())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

// Results in milliseconds, keyed by side and measure, such as "journal table open". Reading a
// missing key with [] adds it as 0, so the labels written by inTurn and read by main must agree to
// the letter.
std::map<std::string, double> gMs;

// ---- Ours

struct Shown {
    QWidget window;
    // The empty window is shown before a pass starts its clock, so opening a window is not part of
    // our time.
    explicit Shown(QSize size) {
        window.resize(size);
        window.show();
    }
    template <typename Page> Page* hold(Page* page) {
        // Changing the parent hides a widget, so show() has to come after it. The window then owns
        // the page and deletes it at the end of the pass. No layout is involved, which is why the
        // page is sized by hand.
        page->setParent(&window);
        page->resize(window.size());
        page->show();
        return page;
    }
};

// A side's passes; a journal's also time its switches between the modes.
struct Passes : BenchPasses {
    std::vector<double> switched;
};

void journalPass(QSize size, Passes& f) {
    // Taken before the clock starts, because the first call builds every answer and would
    // otherwise be counted in the first pass.
    BenchSignedIn& bench = signedIn();
    Shown shown(size);
    const auto start = std::chrono::steady_clock::now();
    auto* page = shown.hold(new TillJournalPage(bench.controller(), shiftIds()));
    int loads = 0;
    // Connected once the page is already made and shown, so this relies on the first answer
    // arriving later through the event loop. A signal sent from the constructor would be missed
    // and the wait below would not end.
    QObject::connect(page, &TillWindowPage::loaded, page, [&loads] { ++loads; });
    waitFor([&] { return loads == 1; });
    // Lets the work queued by the answer, such as layout requests, run before the paint, so the
    // frame shows the loaded rows and their cost is within the measured time.
    QCoreApplication::processEvents();
    benchPaintFrame(&shown.window);
    f.open.push_back(msSince(start));
    // The other mode's answer applied and painted, and back.
    for (const bool byType : {true, false}) {
        const auto asked = std::chrono::steady_clock::now();
        // The count is noted before the mode changes, so an answer is recognised even if it comes
        // during the call itself.
        const int before = loads;
        page->setByPaymentType(byType);
        waitFor([&] { return loads > before; });
        QCoreApplication::processEvents();
        benchPaintFrame(&shown.window);
        f.switched.push_back(msSince(asked));
    }
    QScrollArea* area = page->scrollArea();
    // The scroll range is set by layout and may come after the paint. Waiting here, before the
    // clock starts, keeps that out of the scroll time and makes sure there is a distance to
    // scroll.
    waitFor([&] { return area->verticalScrollBar()->maximum() > 0; });
    const auto scrolled = std::chrono::steady_clock::now();
    f.frames += scrollEndToEnd(area->verticalScrollBar(), area->viewport());
    f.scroll.push_back(msSince(scrolled));
}

void receiptsPass(Passes& f) {
    BenchSignedIn& bench = signedIn();
    Shown shown(QSize(900, 800));
    const auto start = std::chrono::steady_clock::now();
    // The id must be the one in the receipts route that signedIn() sets up.
    auto* page = shown.hold(new TillReceiptsPage(bench.controller(), QStringLiteral("s1")));
    // Here the page's own data is polled after each batch of events, so no signal has to be
    // connected and none can be missed.
    waitFor([&] { return page->data().has_value(); });
    QCoreApplication::processEvents();
    benchPaintFrame(&shown.window);
    f.open.push_back(msSince(start));
    QScrollArea* area = page->scrollArea();
    waitFor([&] { return area->verticalScrollBar()->maximum() > 0; });
    const auto scrolled = std::chrono::steady_clock::now();
    f.frames += scrollEndToEnd(area->verticalScrollBar(), area->viewport());
    f.scroll.push_back(msSince(scrolled));
}

// ---- The plain views: the same answer from the same server, every text made

QJsonObject fetch(QNetworkAccessManager& net, const QString& path, const QUrlQuery& query = {}) {
    QUrl url(signedIn().server.url(kApi + path));
    url.setQuery(query);
    QNetworkReply* reply = net.get(QNetworkRequest(url));
    waitFor([reply] { return reply->isFinished(); });
    const QJsonObject answer = QJsonDocument::fromJson(reply->readAll()).object();
    // The body has been read by now. Deletion is left to the event loop, as Qt asks for a reply
    // that may still have events under way.
    reply->deleteLater();
    return answer;
}

// Gives strings as they are, whole numbers as digits and an empty string for a missing key or
// another type. A number with a fraction would come out as 0, so this suits the numbers and counts
// here, while sums arrive as strings.
QString text(const QJsonObject& o, const char* key) {
    const QJsonValue v = o.value(QLatin1String(key));
    return v.isString() ? v.toString() : v.isDouble() ? QString::number(v.toInteger()) : QString();
}

std::vector<QStringList> journalCells(const QJsonObject& answer) {
    std::vector<QStringList> rows;
    const QJsonArray lines = answer.value(u"rows").toArray();
    rows.reserve(size_t(lines.size()));
    for (const QJsonValue& each : lines) {
        const QJsonObject l = each.toObject();
        QStringList payments;
        for (const QJsonValue& p : l.value(u"paymentTypes").toArray())
            payments << p.toString();
        rows.push_back({text(l, "businessDate"), u"Смена № " + text(l, "sessionNumber") + u", " + text(l, "restaurantName"),
                        text(l, "at").mid(11, 5), text(l, "kind"),
                        l.contains(u"orderNo") ? u"№ " + text(l, "orderNo") : text(l, "name"), text(l, "cashierName"),
                        text(l, "fullAmount"), text(l, "discountAmount"), text(l, "total"), payments.join(u", "),
                        QString(), text(l, "problems")});
    }
    return rows;
}

class CellsModel : public QAbstractTableModel {
public:
    void setRows(std::vector<QStringList> rows) {
        // The rows may be replaced only between these two calls: the view drops its old indexes
        // and reads the new count afterwards. This is how a mode switch reaches a view that is
        // already open.
        beginResetModel();
        _rows = std::move(rows);
        endResetModel();
    }
    int rowCount(const QModelIndex& = {}) const override { return int(_rows.size()); }
    int columnCount(const QModelIndex& = {}) const override { return 12; }
    QVariant data(const QModelIndex& index, int role) const override {
        // Only the display text is supplied; for other roles the empty value leaves the view to
        // its defaults. A row shorter than the column gives an empty text, but the row number
        // itself must be in range.
        return role == Qt::DisplayRole ? QVariant(_rows[size_t(index.row())].value(index.column())) : QVariant();
    }

private:
    std::vector<QStringList> _rows;
};

QStringList cardTexts(const std::vector<QStringList>& cells) {
    QStringList out;
    out.reserve(qsizetype(cells.size()));
    for (const QStringList& c : cells)
        out << c[3] + u" · " + c[4] + u"    " + c[8] + u'\n' + c[0] + u", " + c[2] + u" · " + c[1] + u" · " + c[5] +
                   u'\n' + c[9];
    return out;
}

// The plain view's rows as tall as ours, so that a page holds as many.
constexpr int kTablePitch = 46;
constexpr int kCardPitch = 90;

void plainJournalPass(bool table, QNetworkAccessManager& net, Passes& f) {
    const auto start = std::chrono::steady_clock::now();
    const QUrlQuery ids({{QStringLiteral("ids"), shiftIds().join(u',')}});
    // Both models exist in either form, but only the one in use is filled. They are declared
    // before the view so that the view, which does not own its model, is destroyed first.
    CellsModel cells;
    QStringListModel cards;
    std::unique_ptr<QAbstractItemView> view;
    if (table) {
        cells.setRows(journalCells(fetch(net, QStringLiteral("/till-sessions/journal"), ids)));
        auto* tableView = new QTableView;
        tableView->setModel(&cells);
        tableView->verticalHeader()->setDefaultSectionSize(kTablePitch);
        tableView->verticalHeader()->hide();
        view.reset(tableView);
    } else {
        cards.setStringList(
            cardTexts(journalCells(fetch(net, QStringLiteral("/till-sessions/journal"), ids))));
        auto* list = new QListView;
        list->setModel(&cards);
        // Equal sizes and a fixed grid of 580 by 90 spare the list from measuring every card, and
        // make its scroll length follow from the row count alone.
        list->setUniformItemSizes(true);
        list->setGridSize(QSize(kNarrow.width() - 20, kCardPitch));
        view.reset(list);
    }
    view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    view->resize(table ? kWide : kNarrow);
    view->show();
    QCoreApplication::processEvents();
    benchPaintFrame(view.get());
    f.open.push_back(msSince(start));
    for (const bool byType : {true, false}) {
        const auto asked = std::chrono::steady_clock::now();
        QUrlQuery query = ids;
        // The key is left out for the ordinary mode instead of being sent as "false", because the
        // server looks only at its presence and would answer by type.
        if (byType)
            query.addQueryItem(QStringLiteral("byPaymentType"), QStringLiteral("true"));
        const QJsonObject answer = fetch(net, QStringLiteral("/till-sessions/journal"), query);
        // The new texts go into the model the view already has, so the time covers the request,
        // the making of all texts and the repaint, but no new view.
        if (table)
            cells.setRows(journalCells(answer));
        else
            cards.setStringList(cardTexts(journalCells(answer)));
        QCoreApplication::processEvents();
        benchPaintFrame(view.get());
        f.switched.push_back(msSince(asked));
    }
    const auto scrolled = std::chrono::steady_clock::now();
    f.frames += scrollEndToEnd(view->verticalScrollBar(), view->viewport());
    f.scroll.push_back(msSince(scrolled));
}

void plainReceiptsPass(QNetworkAccessManager& net, Passes& f) {
    const auto start = std::chrono::steady_clock::now();
    const QJsonObject answer = fetch(net, QStringLiteral("/till-sessions/s1/receipts"));
    QStringList lines;
    for (const QJsonValue& section : answer.value(u"sections").toArray()) {
        // The section's name becomes a row of its own, so the list has 3,003 rows for the 3,000
        // receipts.
        lines << section.toObject().value(u"name").toString();
        for (const QJsonValue& each : section.toObject().value(u"receipts").toArray()) {
            const QJsonObject r = each.toObject();
            // Receipt 0 reads "03:00  № 50000 · Кассирова0 Анна    500.00", then "DINE_IN", then a
            // line for its discount. Heights vary with the discounts, which is why this list,
            // unlike the cards, sets no uniform item size.
            QString line = text(r, "at").mid(11, 5) + u"  № " + text(r, "orderNo") + u" · " +
                           text(r, "cashierName") + u"    " + text(r, "amount") + u'\n' +
                           text(r, "orderType");
            for (const QJsonValue& d : r.value(u"discounts").toArray())
                line += u"\nСкидка «" + d.toObject().value(u"name").toString() + u"»: −" +
                        d.toObject().value(u"amount").toString();
            lines << line;
        }
    }
    QStringListModel model(lines);
    QListView list;
    list.setModel(&model);
    list.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list.resize(900, 800);
    list.show();
    QCoreApplication::processEvents();
    benchPaintFrame(&list);
    f.open.push_back(msSince(start));
    const auto scrolled = std::chrono::steady_clock::now();
    f.frames += scrollEndToEnd(list.verticalScrollBar(), list.viewport());
    f.scroll.push_back(msSince(scrolled));
}

// Ours and the plain view a pass each in turn; each keeps the median of its passes (of its
// switches for a switch).
template <typename Ours, typename Plain>
void inTurn(benchmark::State& state, const std::string& name, const std::string& plainName, Ours&& ours,
            Plain&& plain) {
    // Both collect over all the turns of this benchmark, and the medians are taken once at the
    // end.
    Passes o, p;
    benchInTurn(
        state, [&] { ours(o); }, [&] { plain(p); });
    for (const auto& [side, f] : {std::pair{name, &o}, std::pair{plainName, &p}}) {
        keepLeast(gMs, side + " open", median(f->open));
        // The receipts passes never switch modes, so their list is empty and no switch label is
        // stored. The same test guards the counter below, where reading the missing label would
        // add a zero.
        if (!f->switched.empty())
            keepLeast(gMs, side + " switch", median(f->switched));
        keepLeast(gMs, side + " scroll", median(f->scroll));
    }
    state.counters["open_ms"] = gMs[name + " open"];
    if (!o.switched.empty())
        state.counters["switch_ms"] = gMs[name + " switch"];
    state.counters["frame_ms"] = gMs[name + " scroll"];
}

void BM_JournalTable(benchmark::State& state) {
    // One network manager serves all the plain passes, so creating it is not counted in any of
    // them.
    QNetworkAccessManager net;
    inTurn(
        state, "journal table", "plain table", [](Passes& f) { journalPass(kWide, f); },
        [&net](Passes& f) { plainJournalPass(true, net, f); });
}
void BM_JournalCards(benchmark::State& state) {
    QNetworkAccessManager net;
    // Same journal as the table benchmark, but the narrow size brings out our cards, and false
    // picks the plain list.
    inTurn(
        state, "journal cards", "plain cards", [](Passes& f) { journalPass(kNarrow, f); },
        [&net](Passes& f) { plainJournalPass(false, net, f); });
}
void BM_Receipts(benchmark::State& state) {
    QNetworkAccessManager net;
    // receiptsPass already takes just the passes, so it is handed over as it is; the plain one
    // needs a lambda to bring the network manager along.
    inTurn(state, "receipts", "plain receipts", receiptsPass,
           [&net](Passes& f) { plainReceiptsPass(net, f); });
}
} // namespace

BENCHMARK(BM_JournalTable)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_JournalCards)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_Receipts)->Unit(benchmark::kMillisecond)->Iterations(2);

int main(int argc, char** argv) {
    return benchMain(argc, argv, [] {
        // The figures are looked up when a verdict is asked for, so the benchmarks must have
        // stored them by then. A benchmark that was not run leaves its labels at 0.
        const auto verdict = [](const std::string& what, const std::string& ours, const std::string& plain) {
            benchVerdict(what, gMs[ours], gMs[plain], kBenchScrollLimit);
        };
        verdict("journal of 20,000 lines, table: answer to first frame", "journal table open", "plain table open");
        verdict("journal of 20,000 lines, table: mode switch applied", "journal table switch", "plain table switch");
        verdict("journal of 20,000 lines, table: a frame of the scroll", "journal table scroll", "plain table scroll");
        verdict("journal of 20,000 lines, cards: answer to first frame", "journal cards open", "plain cards open");
        verdict("journal of 20,000 lines, cards: mode switch applied", "journal cards switch", "plain cards switch");
        verdict("journal of 20,000 lines, cards: a frame of the scroll", "journal cards scroll", "plain cards scroll");
        verdict("3,000 receipts: answer to first frame", "receipts open", "plain receipts open");
        verdict("3,000 receipts: a frame of the scroll", "receipts scroll", "plain receipts scroll");
    });
}
