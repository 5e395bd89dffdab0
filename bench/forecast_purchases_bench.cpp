// The purchases report over 20,000 supplier prices and over 20,000 purchase rows, against a plain
// QTableView of the same texts, both loaded from the in-process fake server: from the request to
// the first painted frame, and scrolling end to end one page per repainted frame.
#include "bench_run.h"
#include "fake_server.h"
#include "i18n/finance/finance_texts.h"
#include "i18n/reports/reports_texts.h"
#include "plain_view.h"
#include "ui/common/report_cells.h"
#include "ui/common/value_texts.h"
#include "ui/reports/purchases_report.h"
#include "ui/reports/report_loader.h"
#include "ui/reports/report_page.h"
#include "widgets/table.h"

#include <QJsonArray>
#include <QScrollArea>
#include <QScrollBar>

namespace {
// Both answers use this count. The verdict titles in main spell out 20,000 by hand and have to be
// changed along with it.
constexpr int kRows = 20000;
const QString kApi = QStringLiteral("/api/v1");
const QSize kSize(1280, 800);

QJsonObject pricesAnswer() {
    QJsonArray rows;
    for (int i = 0; i < kRows; ++i) {
        QJsonObject row{{"supplierProductId", QStringLiteral("sp%1").arg(i)},
                        {"itemName", QStringLiteral("Продукт %1").arg(i)},
                        {"supplierName", QStringLiteral("Поставщик %1").arg(i % 40)},
                        {"unit", i % 3 ? "kg" : "l"},
                        {"startPrice", QStringLiteral("%1.00").arg(400 + i % 300)},
                        {"lastPrice", QStringLiteral("%1.50").arg(420 + i % 310)},
                        {"changePct", QStringLiteral("%1.25").arg(i % 25 - 8)},
                        {"grown", i % 4 == 0},
                        {"decrease", i % 5 ? "0.00" : "120.00"},
                        {"loss", QStringLiteral("%1.00").arg(i % 900)},
                        {"quantity", QStringLiteral("%1").arg(10 + i % 90)},
                        {"amount", QStringLiteral("%1.00").arg(12000 + i)},
                        {"switchSupplier", i % 7 == 0}};
        // Two rows in three have no "cheaper" key at all, which exercises the branches of
        // priceCells that deal with a missing offer.
        if (i % 3 == 0)
            row.insert("cheaper",
                       QJsonObject{{"supplierName", "Фермер"}, {"price", "395.00"}, {"saving", "1200.00"}});
        rows.append(row);
    }
    return QJsonObject{
        {"rows", rows}, {"priceIncreasePct", "5"}, {"totalLoss", "34060.00"}, {"totalDecrease", "1440.00"}};
}

// Row 13, for example, has 2 receipts, an amount of 30091.00 and 1 discrepancy of 310.00. Each
// sixth row, starting with row 0, has no discrepancies, so the empty form of that cell is drawn as
// well.
QJsonObject purchasesAnswer() {
    QJsonArray rows;
    for (int i = 0; i < kRows; ++i)
        rows.append(QJsonObject{{"key", QStringLiteral("s%1").arg(i)},
                                {"label", QStringLiteral("Поставщик %1").arg(i)},
                                {"receipts", 1 + i % 12},
                                {"amount", QStringLiteral("%1.00").arg(30000 + i * 7)},
                                {"discrepancies", i % 6},
                                {"discrepancyAmount", QStringLiteral("%1.00").arg((i % 6) * 310)}});
    return QJsonObject{
        {"totalAmount", "461000.00"}, {"receipts", 14}, {"rows", rows}, {"discrepancies", QJsonArray{}}};
}

BenchSignedIn& signedIn() {
    // Made on the first call and never deleted, so one signed-in session and one server serve both
    // reports and both sides, and no destructor runs for them at exit. Both large answers are
    // built during that first call.
    static auto* made = new BenchSignedIn({"analytics.view"}, [](FakeServer& server) {
        server.on("GET", kApi + "/analytics/purchase-prices", FakeResponse::json(pricesAnswer()));
        server.on("GET", kApi + "/analytics/purchases", FakeResponse::json(purchasesAnswer()));
    });
    return *made;
}

double msSince(std::chrono::steady_clock::time_point start) {
    return since(start) * 1000;
}

// Figures in milliseconds, keyed by report, side and measure, such as "prices ours open". inTurn
// fills it, and main reads it after the benchmarks have run.
std::map<std::string, double> gMs;
// The row pitch of the report's table, read from ours (which runs first): the plain table's
// rows stand as tall, so that a page holds as many.
int gPitch = 0;

// One pass of the real report: open the page, wait for its data, paint, then scroll to the end. It
// adds one open time and one scroll time to the passes and leaves the row pitch for plainPass.
void oursPass(const QString& view, BenchPasses& f) {
    // Fetched before the clock starts, because the first call also builds both answers and signs
    // in, which is not part of opening a page.
    BenchSignedIn& bench = signedIn();
    const auto start = std::chrono::steady_clock::now();
    PurchasesReport page(bench.controller());
    page.setView(view);
    page.resize(kSize);
    page.show();
    // WaitForMoreEvents sleeps until something happens instead of spinning. There is no time
    // limit: the loop ends only once the loader holds data.
    while (!page.loader()->data())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    auto* area = page.findChild<ReportPage*>()->scrollArea();
    // The frame counts once the page has laid the whole table out (its scroll range set).
    for (int i = 0; i < 100 && area->verticalScrollBar()->maximum() == 0; ++i)
        QCoreApplication::processEvents();
    benchPaintFrame(&page);
    f.open.push_back(msSince(start));
    gPitch = page.findChild<TabroTable*>()->linePitch();
    // A second clock, so that the scroll time contains nothing of the loading or the first paint.
    const auto scrolled = std::chrono::steady_clock::now();
    f.frames += scrollEndToEnd(area->verticalScrollBar(), area->viewport());
    f.scroll.push_back(msSince(scrolled));
}

// A two-line cell as the report draws it: the first text over its second, when there is one.
QString twoLines(const QString& first, const QString& second) {
    // With an empty second text no line break is added, so the cell keeps to the first text alone.
    return second.isEmpty() ? first : first + u'\n' + second;
}

// The prices row's six cells as the report's wide table shows them.
QStringList priceCells(const QJsonObject& r, const ReportsTexts& t, const FinanceTexts& f) {
    // Treats an absent key and a JSON null alike, as no value. Going through QVariant lets a
    // number or a string in the answer come out as text.
    const auto text = [&r](const char* key) -> std::optional<QString> {
        const QJsonValue v = r.value(QLatin1String(key));
        if (v.isUndefined() || v.isNull())
            return std::nullopt;
        return v.toVariant().toString();
    };
    const auto money = [&f](const std::optional<QString>& v) { return moneyWhole(v, &f); };
    const QString u = t.unit(r.value(u"unit").toString());
    const QJsonObject cheaper = r.value(u"cheaper").toObject();
    const QString cheaperName = cheaper.value(u"supplierName").toString();
    // Keeps "no price given" apart from a price that is there, so that the money formatter
    // receives nullopt and not an empty string.
    const std::optional<QString> cheaperPrice =
        cheaper.contains(u"price") ? std::optional(cheaper.value(u"price").toString()) : std::nullopt;
    QString advice;
    // The switch flag is tested first and wins over the other two. Row 0 has the flag and an offer
    // and gets the switch text, row 1 has neither and gets noCheaper, and row 3 has just the offer
    // and gets atSupplier.
    if (r.value(u"switchSupplier").toBool())
        advice = t.switchSupplier(cheaperName, money(cheaperPrice), money(cheaper.value(u"saving").toString()));
    else if (cheaper.isEmpty())
        advice = t.noCheaper();
    else
        advice = t.atSupplier(cheaperName, money(cheaperPrice));
    const QString last = money(text("lastPrice"));
    const bool decrease = report::moneySignPlus(text("decrease").value_or(QString()));
    return {twoLines(r.value(u"itemName").toString(), r.value(u"supplierName").toString()),
            twoLines(t.perUnit(last, u), t.was(money(text("startPrice")))),
            PurchasesReport::signedChange(text("changePct"), t),
            report::qty(text("quantity")) + u' ' + u,
            twoLines(money(text("loss")), decrease ? t.cheaperBy(money(text("decrease"))) : QString()),
            advice};
}

// The purchases row by supplier as the report's wide table shows it.
QStringList purchaseCells(const QJsonObject& r, const ReportsTexts& t, const FinanceTexts& f) {
    const qint64 count = r.value(u"discrepancies").toInteger();
    const QString discrepancyAmount = moneyWhole(r.value(u"discrepancyAmount").toString(), &f);
    // A count of 0, which a missing field also gives, shows the "none" text without an amount.
    // Otherwise the count and the amount are joined by a middle dot: row 2 shows 2 and the
    // formatted 620.00.
    return {r.value(u"label").toString(), QString::number(r.value(u"receipts").toInteger()),
            moneyWhole(r.value(u"amount").toString(), &f),
            count == 0 ? t.none() : QString::number(count) + QStringLiteral(" \u00B7 ") + discrepancyAmount};
}

// The plain side of one pass: fetch the same answer, turn it into texts, fill a plain table, paint
// and scroll. It needs gPitch, so an oursPass for the same report has to come first.
void plainPass(const QString& path, QNetworkAccessManager& net, BenchPasses& f) {
    BenchSignedIn& bench = signedIn();
    const QUrl url(bench.server.url(kApi + path));
    // Selects the cell builder, the headers and the alignment together.
    // "/analytics/purchase-prices" contains "prices"; "/analytics/purchases" does not.
    const bool prices = path.contains(u"prices");
    const ReportsTexts& t = appStrings().reports();
    const FinanceTexts& money = appStrings().finance();
    const auto start = std::chrono::steady_clock::now();
    // The fetch and the parsing lie inside the open time, as they do for the report, which also
    // starts its clock before its request.
    const QJsonArray answer = benchPlainFetch(net, url).object().value(u"rows").toArray();
    std::vector<QStringList> rows;
    rows.reserve(size_t(answer.size()));
    for (const QJsonValue& row : answer)
        rows.push_back(prices ? priceCells(row.toObject(), t, money) : purchaseCells(row.toObject(), t, money));
    // The headers must match the cell builders in number and order: six for prices, four for
    // purchases. The right-aligned indexes count from 0 and cover the numeric columns, leaving the
    // names and the hint as they are.
    BenchPlainView view(
        {.headers = prices ? QStringList{t.colProductAndSupplier(), t.colPrice(), t.colGrowth(), t.colBought(),
                                         t.colLoss(), t.colHint()}
                           : QStringList{t.purchasesCutColumn(QStringLiteral("supplier")), t.colReceipts(),
                                         t.colSum(), t.colDiscrepancies()},
         .rowHeight = gPitch,
         .rightAligned = prices ? QList<int>{1, 2, 3, 4} : QList<int>{1, 2, 3},
         .size = kSize});
    view.setRows(rows);
    view.paint();
    f.open.push_back(msSince(start));
    const auto scrolled = std::chrono::steady_clock::now();
    f.frames += scrollEndToEnd(view.scrollBar(), view.painted());
    f.scroll.push_back(msSince(scrolled));
}

// The report and the plain table a pass each in turn.
void inTurn(benchmark::State& state, const QString& view, const QString& path, const std::string& name) {
    // One manager serves the plain passes of this benchmark, so it is not set up again inside each
    // timed pass.
    QNetworkAccessManager net;
    BenchPasses ours, plain;
    // The order of the two lambdas matters: ours goes first and sets the gPitch that the plain
    // pass reads.
    benchInTurn(
        state, [&] { oursPass(view, ours); }, [&] { plainPass(path, net, plain); });
    // The key is the report's name plus a fixed suffix. main rebuilds the same strings, so a
    // suffix changed here must be changed there too.
    keepLeast(gMs, name + " ours open", median(ours.open));
    keepLeast(gMs, name + " ours scroll", median(ours.scroll));
    keepLeast(gMs, name + " plain open", median(plain.open));
    keepLeast(gMs, name + " plain scroll", median(plain.scroll));
    // The counters printed beside the benchmark show our side only; the plain figures appear in
    // the verdicts.
    state.counters["open_ms"] = gMs[name + " ours open"];
    state.counters["scroll_ms"] = gMs[name + " ours scroll"];
}

void BM_Prices(benchmark::State& state) {
    inTurn(state, QStringLiteral("prices"), QStringLiteral("/analytics/purchase-prices"), "prices");
}
void BM_Purchases(benchmark::State& state) {
    inTurn(state, QStringLiteral("purchases"), QStringLiteral("/analytics/purchases"), "purchases");
}
} // namespace

// A fixed iteration count stops Google Benchmark from repeating these long passes until its
// minimum time is filled.
BENCHMARK(BM_Prices)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Purchases)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    return benchMain(argc, argv, [] {
        // These names must equal the ones passed to inTurn. Looking up a key that was never
        // measured creates it with the value 0, so a misspelt name gives a zero figure and no
        // error.
        for (const std::string name : {"prices", "purchases"}) {
            benchVerdict(name + " of 20,000 rows, the answer to the first painted frame",
                         gMs[name + " ours open"], gMs[name + " plain open"], kBenchLimit);
            benchVerdict(name + " of 20,000 rows, scrolling end to end", gMs[name + " ours scroll"],
                         gMs[name + " plain scroll"], kBenchScrollLimit);
        }
    });
}
