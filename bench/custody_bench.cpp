// The custody card of a cashier with 10,000 ledger entries, as its table (wide) and as its
// stacked blocks (narrow), against a plain QTableView and QListView of the same texts, all loaded
// from the in-process fake server: from the request to the first painted frame, and scrolling end
// to end one page per repainted frame.
#include "bench_run.h"
#include "fake_server.h"
#include "i18n/finance/finance_texts.h"
#include "plain_view.h"
#include "ui/common/branch_time.h"
#include "ui/common/value_texts.h"
#include "ui/finance/finance_common.h"
#include "ui/finance/till/custody_card.h"

#include <QJsonArray>
#include <QScrollArea>

namespace {
constexpr int kCount = 10000;
const QString kApi = QStringLiteral("/api/v1");
const char* const kKinds[] = {"OPEN", "CLOSE", "DIFFERENCE", "RECOUNT", "CORRECTION", "RELEASE"};
const QSize kWide(900, 800);
const QSize kNarrow(480, 800);

QJsonObject entries() {
    static const QJsonObject all = [] {
        QJsonArray out;
        const QDateTime start(QDate(2026, 1, 1), QTime(3, 0), Qt::UTC);
        qint64 balance = 0;
        for (int i = 0; i < kCount; ++i) {
            const qint64 change = (i % 7 - 3) * 12345;
            balance += change;
            QJsonObject e{{"id", QStringLiteral("ce-%1").arg(i)},
                          {"kind", kKinds[i % 6]},
                          {"amount", moneyOfTiyn(Tiyn(change))},
                          {"balanceAfter", moneyOfTiyn(Tiyn(balance))},
                          {"occurredAt", start.addSecs(i * 2400).toString(Qt::ISODate)}};
            if (i % 3 == 0)
                e.insert("createdByName", QStringLiteral("Кассир%1 Имя Отчество").arg(i % 40));
            if (i % 2 == 0) {
                e.insert("tillSessionId", QStringLiteral("ts-%1").arg(i / 20));
                e.insert("tillSessionNumber", 1000 + i / 20);
            }
            if (i % 11 == 0)
                e.insert("reason", QStringLiteral("Пересчёт при приёме кассы"));
            if (i % 13 == 0)
                e.insert("comment", QStringLiteral("Сверено со старшим кассиром смены"));
            out.append(e);
        }
        return QJsonObject{{"items", out}};
    }();
    return all;
}

BenchSignedIn& signedIn() {
    static auto* made = new BenchSignedIn({"till.accept"}, [](FakeServer& server) {
        server.on("GET", kApi + "/till-custody/entries", FakeResponse::json(entries()));
    });
    return *made;
}

double msSince(std::chrono::steady_clock::time_point start) {
    return since(start) * 1000;
}

const QJsonObject kRow{{"restaurantName", "Абая"},    {"userId", "u1"},        {"name", "Иванова Айгерим"},
                       {"accountId", "a1"},           {"accountName", "Касса"}, {"responsible", true},
                       {"amount", "1000.00"},         {"since", "2026-12-20T03:00:00Z"}};

std::map<std::string, double> gMs;

void card(benchmark::State& state, QSize size, const std::string& name) {
    BenchSignedIn& bench = signedIn();
    std::vector<double> open, scroll;
    long frames = 0;
    const auto once = [&](std::vector<double>& open, std::vector<double>& scroll, long& frames) {
        QWidget window;
        window.resize(size);
        window.show();
        const auto start = std::chrono::steady_clock::now();
        auto* shown = new CustodyCard(bench.controller(),
                                      CustodyCardParams{.row = TillCustodyRow::fromJson(kRow)}, &window);
        shown->resize(size);
        shown->show();
        // One pass of the loop a wait: a pass bounded by time runs on for up to 50 ms after the
        // answer came, through the frame it paints and the idle work after it.
        while (!shown->entries())
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        auto* area = shown->findChild<QScrollArea*>(QStringLiteral("custodyCardList"));
        QCoreApplication::processEvents();
        benchPaintFrame(&window);
        open.push_back(msSince(start));
        while (area->verticalScrollBar()->maximum() == 0)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        const auto scrolled = std::chrono::steady_clock::now();
        frames += scrollEndToEnd(area->verticalScrollBar(), area->viewport());
        scroll.push_back(msSince(scrolled));
    };
    // One untimed first: whichever side runs first in the process would also pay for growing
    // the heap that the later ones reuse.
    {
        std::vector<double> open, scroll;
        long frames = 0;
        once(open, scroll, frames);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    for (auto _ : state)
        once(open, scroll, frames);
    keepLeast(gMs, name + " open", median(open));
    keepLeast(gMs, name + " scroll", median(scroll));
    state.counters["open_ms"] = gMs[name + " open"];
    state.counters["scroll_ms"] = gMs[name + " scroll"];
}

// The texts of an entry as the card shows them: its time on the branch's clock, its kind with the
// shift, the signed amount, the balance, who booked it, and the reason and comment under the kind.
struct EntryTexts {
    QString when, kind, amount, balance, who;
    QStringList lines;
};
EntryTexts textsOf(const QJsonObject& e, const FinanceTexts& t, const BranchClock& clock) {
    EntryTexts out;
    const std::optional<QDateTime> at = branchTime(e.value(u"occurredAt").toVariant(), clock);
    out.when = at ? at->toString(QStringLiteral("dd.MM, HH:mm")) : QString();
    out.kind = t.cuKind(e.value(u"kind").toString(), false);
    if (const QJsonValue number = e.value(u"tillSessionNumber"); !number.isUndefined())
        out.kind += QStringLiteral(", ") + t.trShiftNo(QString::number(number.toInteger())).toLower();
    out.amount = custodySigned(e.value(u"amount").toString());
    out.balance = money(e.value(u"balanceAfter").toString(), &t);
    const QJsonValue by = e.value(u"createdByName");
    out.who = by.isString() ? personShort(by.toString()) : t.cuSystem();
    if (const QJsonValue reason = e.value(u"reason"); reason.isString())
        out.lines << t.cuReason(reason.toString());
    if (const QJsonValue comment = e.value(u"comment"); comment.isString())
        out.lines << t.cuComment(comment.toString());
    return out;
}

void plain(benchmark::State& state, bool table, const std::string& name) {
    BenchSignedIn& bench = signedIn();
    QNetworkAccessManager net;
    std::vector<double> open, scroll;
    long frames = 0;
    const QUrl url(bench.server.url(kApi + "/till-custody/entries?accountId=a1&userId=u1"));
    const FinanceTexts& t = appStrings().finance();
    // The card's table: the kind's column wraps its reason and comment under it; its stacked
    // blocks: the kind and amount, the time, balance and who, then the same lines, wrapped.
    const BenchPlainShape shape{
        .headers = table ? QStringList{t.cuColWhen(), t.what(), t.cuColSum(), t.cuColBalance(), t.cuColWho()}
                         : QStringList{},
        .wrap = true,
        .rightAligned = {2, 3},
        .size = table ? kWide : kNarrow};
    const auto once = [&](std::vector<double>& open, std::vector<double>& scroll, long& frames) {
        const auto start = std::chrono::steady_clock::now();
        const QJsonArray all = benchPlainFetch(net, url).object().value(u"items").toArray();
        const BranchClock clock = chosenBranchClock();
        std::vector<QStringList> rows;
        rows.reserve(size_t(all.size()));
        // Newest first, as the card lists them.
        for (auto it = all.end(); it != all.begin();) {
            const EntryTexts e = textsOf((--it)->toObject(), t, clock);
            if (table)
                rows.push_back({e.when, (QStringList{e.kind} + e.lines).join(u'\n'), e.amount, e.balance, e.who});
            else
                rows.push_back(QStringList{e.kind + QStringLiteral("  ") + e.amount,
                                           QStringList{e.when, e.balance, e.who}.join(QStringLiteral(" · "))} +
                               e.lines);
        }
        BenchPlainView view(shape);
        view.setRows(rows);
        view.paint();
        open.push_back(msSince(start));
        const auto scrolled = std::chrono::steady_clock::now();
        frames += scrollEndToEnd(view.scrollBar(), view.painted());
        scroll.push_back(msSince(scrolled));
    };
    {
        std::vector<double> open, scroll;
        long frames = 0;
        once(open, scroll, frames);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    for (auto _ : state)
        once(open, scroll, frames);
    keepLeast(gMs, name + " open", median(open));
    keepLeast(gMs, name + " scroll", median(scroll));
    state.counters["open_ms"] = gMs[name + " open"];
    state.counters["scroll_ms"] = gMs[name + " scroll"];
}

void BM_CardTable(benchmark::State& state) {
    card(state, kWide, "table");
}
void BM_PlainTable(benchmark::State& state) {
    plain(state, true, "plain table");
}
void BM_CardStacked(benchmark::State& state) {
    card(state, kNarrow, "stacked");
}
void BM_PlainList(benchmark::State& state) {
    plain(state, false, "plain list");
}
} // namespace

BENCHMARK(BM_CardTable)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PlainTable)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CardStacked)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PlainList)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    return benchMain(argc, argv, [] {
        benchVerdict("10,000 custody entries as a table, the answer to the first painted frame", gMs["table open"],
                     gMs["plain table open"], kBenchLimit);
        benchVerdict("10,000 custody entries as a table, scrolling end to end", gMs["table scroll"],
                     gMs["plain table scroll"], kBenchScrollLimit);
        benchVerdict("10,000 custody entries stacked, the answer to the first painted frame", gMs["stacked open"],
                     gMs["plain list open"], kBenchLimit);
        benchVerdict("10,000 custody entries stacked, scrolling end to end", gMs["stacked scroll"],
                     gMs["plain list scroll"], kBenchScrollLimit);
    });
}
