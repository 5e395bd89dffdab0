// The daily reconciliation page with 400 days in its history against a plain QTableView over a
// QStandardItemModel of the same cells, both loaded from the in-process fake server: the
// answer to the first painted frame, "Показать ещё" applied and painted with everything loaded,
// and scrolling the whole history end to end one page per repainted frame.
#include "bench_run.h"
#include "fake_server.h"
#include "format/display_forms.h"
#include "i18n/strings.h"
#include "ui/common/branch_time.h"
#include "ui/common/value_texts.h"
#include "ui/finance/reconciliation_screen.h"
#include "widgets/controls.h"

#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>

namespace {
constexpr int kCount = 400;
const QString kApi = QStringLiteral("/api/v1");
const char* const kStatuses[] = {"CLOSED", "CLOSED", "ISSUE", "CLOSED", "OPEN"};

QJsonArray days() {
    static const QJsonArray all = [] {
        QJsonArray out;
        for (int i = 0; i < kCount; ++i)
            out.append(QJsonObject{{"id", QStringLiteral("d%1").arg(i)},
                                   {"businessDate", QDate(2026, 12, 28).addDays(-i).toString(Qt::ISODate)},
                                   {"status", kStatuses[i % 5]},
                                   {"restaurantName", "Абая"},
                                   {"totalSystem", QStringLiteral("%1.50").arg(400000 + i * 13)},
                                   {"totalActual", i % 5 == 4 ? QJsonValue() : QJsonValue(QStringLiteral("%1.00").arg(400000 + i * 13))},
                                   {"totalVariance", i % 5 == 2 ? QJsonValue("-1500.00") : QJsonValue("0.00")}});
        return out;
    }();
    return all;
}

QJsonObject dayRecord() {
    QJsonArray lines;
    for (int i = 0; i < 6; ++i)
        lines.append(QJsonObject{{"id", QStringLiteral("l%1").arg(i)},
                                 {"account", QJsonObject{{"id", QStringLiteral("a%1").arg(i)},
                                                         {"name", QStringLiteral("Счёт %1").arg(i)},
                                                         {"type", "BANK"}}},
                                 {"systemBalance", "1000.00"},
                                 {"actualBalance", i % 2 ? QJsonValue("990.00") : QJsonValue()},
                                 {"variance", i % 2 ? QJsonValue("-10.00") : QJsonValue()},
                                 {"settled", false}});
    QJsonObject r = days()[4].toObject();
    r.insert("lines", lines);
    return r;
}

void routes(FakeServer& server) {
    server.on("GET", kApi + "/reconciliations", FakeResponse::json(QJsonObject{{"items", days()}}));
    server.on("GET", kApi + "/reconciliations/*", FakeResponse::json(dayRecord()));
    server.on("GET", kApi + "/money-dashboard", FakeResponse::json(QJsonObject{{"accounts", QJsonArray{}}}));
}

BenchSignedIn& signedIn() {
    static auto* made = new BenchSignedIn({"finance.transaction.create", "reconciliation.close"}, routes);
    return *made;
}

double msSince(std::chrono::steady_clock::time_point start) {
    return since(start) * 1000;
}

std::map<std::string, double> gOpen, gMore, gScroll;

void waitFor(const std::function<bool()>& done) {
    while (!done())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    QCoreApplication::processEvents();
}

void BM_ReconciliationPage(benchmark::State& state) {
    BenchSignedIn& s = signedIn();
    double open = 0, more = 0, scroll = 0;
    long frames = 0;
    for (auto _ : state) {
        QWidget window;
        window.resize(1280, 800);
        window.show();
        const auto start = std::chrono::steady_clock::now();
        auto* page = new ReconciliationScreen(s.controller(), &window);
        page->resize(1280, 800);
        page->show();
        waitFor([page] { return page->shown().has_value() && !page->busy(); });
        benchPaintFrame(&window);
        open += msSince(start);

        // Everything loaded is shown, twenty at a time; the last press is timed.
        while (page->shownCount() + ReconciliationScreen::kPageStep < kCount)
            page->_more();
        const auto pressed = std::chrono::steady_clock::now();
        page->_more();
        benchPaintFrame(&window);
        more += msSince(pressed);

        auto* area = page->findChild<QScrollArea*>(QStringLiteral("reconciliationList"));
        const auto scrolled = std::chrono::steady_clock::now();
        frames += scrollEndToEnd(area->verticalScrollBar(), area->viewport());
        scroll += msSince(scrolled);
    }
    const double n = double(state.iterations());
    keepLeast(gOpen, "page", open / n);
    keepLeast(gMore, "page", more / n);
    keepLeast(gScroll, "page", scroll / double(state.iterations()));
    state.counters["open_ms"] = gOpen["page"];
    state.counters["more_ms"] = gMore["page"];
    state.counters["scroll_ms"] = gScroll["page"];
}

QJsonArray fetch(QNetworkAccessManager& net) {
    QNetworkReply* reply = net.get(QNetworkRequest(QUrl(signedIn().server.url(kApi + "/reconciliations"))));
    while (!reply->isFinished())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    const QJsonArray all = QJsonDocument::fromJson(reply->readAll()).object().value(u"items").toArray();
    reply->deleteLater();
    return all;
}

// The history's cells as the page shows them.
void fill(QStandardItemModel& model, const QJsonArray& rows, int count) {
    model.clear();
    model.setColumnCount(5);
    model.setRowCount(count);
    const FinanceTexts& f = appStrings().finance();
    const BranchClock clock = chosenBranchClock();
    for (int i = 0; i < count; ++i) {
        const QJsonObject d = rows[i].toObject();
        const QString cells[] = {dmy(d.value(u"businessDate").toVariant(), clock),
                                 tenge(d.value(u"totalSystem").toString()),
                                 d.value(u"totalActual").isString() ? tenge(d.value(u"totalActual").toString())
                                                                    : f.notEnteredMasc(),
                                 tenge(d.value(u"totalVariance").toString()),
                                 f.reconciliationStatuses().value(d.value(u"status").toString()).value_or(QString())};
        for (int c = 0; c < 5; ++c)
            model.setItem(i, c, new QStandardItem(cells[c]));
    }
}

void BM_PlainTable(benchmark::State& state) {
    signedIn();
    QNetworkAccessManager net;
    double open = 0, more = 0, scroll = 0;
    long frames = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const QJsonArray rows = fetch(net);
        QStandardItemModel model;
        fill(model, rows, 10);
        QTableView view;
        view.verticalHeader()->setDefaultSectionSize(46);
        view.horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
        view.setModel(&model);
        view.resize(1280, 800);
        view.show();
        QCoreApplication::processEvents();
        benchPaintFrame(&view);
        open += msSince(start);

        const auto pressed = std::chrono::steady_clock::now();
        fill(model, rows, kCount);
        benchPaintFrame(&view);
        more += msSince(pressed);

        const auto scrolled = std::chrono::steady_clock::now();
        frames += scrollEndToEnd(view.verticalScrollBar(), view.viewport());
        scroll += msSince(scrolled);
    }
    const double n = double(state.iterations());
    keepLeast(gOpen, "plain", open / n);
    keepLeast(gMore, "plain", more / n);
    keepLeast(gScroll, "plain", scroll / double(state.iterations()));
    state.counters["open_ms"] = gOpen["plain"];
    state.counters["more_ms"] = gMore["plain"];
    state.counters["scroll_ms"] = gScroll["plain"];
}
} // namespace

BENCHMARK(BM_ReconciliationPage)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PlainTable)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    return benchMain(argc, argv, [] {
        benchVerdict("reconciliation, 400 days, answer to first frame", gOpen["page"], gOpen["plain"], 1.0);
        benchVerdict("reconciliation, 400 days, the last \"more\" applied", gMore["page"], gMore["plain"], 1.0);
        benchVerdict("reconciliation, 400 days, scrolling end to end", gScroll["page"], gScroll["plain"],
                     kBenchScrollLimit);
    });
}
