// The daily reconciliation page with 400 days in its history against plain QTableViews over
// QStandardItemModels of the same cells (the shown day's lines above the history), both loaded
// from the in-process fake server with the same reads: the answer to the first painted frame, "Показать ещё" applied and painted with everything loaded,
// and scrolling the whole history end to end one page per repainted frame.
#include "bench_run.h"
#include "fake_server.h"
#include "format/display_forms.h"
#include "i18n/common/strings.h"
#include "ui/common/branch_time.h"
#include "ui/common/value_texts.h"
#include "ui/finance/accounts/reconciliation_screen.h"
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
#include <QVBoxLayout>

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

// A side's passes, each also timing the last "more" pressed.
struct Passes : BenchPasses {
    std::vector<double> more;
};

void pagePass(Passes& f) {
    BenchSignedIn& s = signedIn();
    QWidget window;
    window.resize(1280, 800);
    window.show();
    const auto start = std::chrono::steady_clock::now();
    auto* page = new ReconciliationScreen(s.controller(), &window);
    page->resize(1280, 800);
    page->show();
    waitFor([page] { return page->shown().has_value() && !page->busy(); });
    benchPaintFrame(&window);
    f.open.push_back(msSince(start));

    // Everything loaded is shown, twenty at a time; the last press is timed.
    while (page->shownCount() + ReconciliationScreen::kPageStep < kCount)
        page->_more();
    const auto pressed = std::chrono::steady_clock::now();
    page->_more();
    benchPaintFrame(&window);
    f.more.push_back(msSince(pressed));

    auto* area = page->findChild<QScrollArea*>(QStringLiteral("reconciliationList"));
    // What the press left (the page's range, the rows it replaced) is settled off the clock.
    benchSettle();
    const auto scrolled = std::chrono::steady_clock::now();
    f.frames += scrollEndToEnd(area->verticalScrollBar(), area->viewport());
    f.scroll.push_back(msSince(scrolled));
}

QJsonObject fetch(QNetworkAccessManager& net, const QString& path) {
    QNetworkReply* reply = net.get(QNetworkRequest(QUrl(signedIn().server.url(kApi + path))));
    while (!reply->isFinished())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    const QJsonObject read = QJsonDocument::fromJson(reply->readAll()).object();
    reply->deleteLater();
    return read;
}

// What the page reads for its first frame: the days and the accounts side by side, then the
// first day not closed, whose lines it shows above the history.
QJsonArray fetchDays(QNetworkAccessManager& net, QJsonObject& day) {
    QNetworkReply* accounts = net.get(QNetworkRequest(QUrl(signedIn().server.url(kApi + "/money-dashboard"))));
    const QJsonArray all = fetch(net, "/reconciliations").value(u"items").toArray();
    while (!accounts->isFinished())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    QJsonDocument::fromJson(accounts->readAll());
    accounts->deleteLater();
    for (const QJsonValue& d : all)
        if (d.toObject().value(u"status").toString() != u"CLOSED") {
            day = fetch(net, "/reconciliations/" + d.toObject().value(u"id").toString());
            break;
        }
    return all;
}

// The day's lines as the page shows them.
void fillLines(QStandardItemModel& model, const QJsonObject& day) {
    const FinanceTexts& f = appStrings().finance();
    const QJsonArray lines = day.value(u"lines").toArray();
    model.setColumnCount(5);
    model.setRowCount(int(lines.size()));
    for (int i = 0; i < lines.size(); ++i) {
        const QJsonObject l = lines[i].toObject();
        const QString cells[] = {l.value(u"account").toObject().value(u"name").toString(),
                                 tenge(l.value(u"systemBalance").toString()),
                                 l.value(u"actualBalance").isString() ? tenge(l.value(u"actualBalance").toString())
                                                                      : f.notEntered(),
                                 l.value(u"variance").isString() ? tenge(l.value(u"variance").toString()) : QString(),
                                 ReconciliationScreen::_lineStatus(ReconciliationAccountLine::fromJson(l), f).second};
        for (int c = 0; c < 5; ++c)
            model.setItem(i, c, new QStandardItem(cells[c]));
    }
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

void plainPass(QNetworkAccessManager& net, Passes& f) {
    signedIn();
    const auto start = std::chrono::steady_clock::now();
    QJsonObject day;
    const QJsonArray rows = fetchDays(net, day);
    QWidget window;
    window.resize(1280, 800);
    auto* column = new QVBoxLayout(&window);
    QStandardItemModel lines;
    fillLines(lines, day);
    auto* dayView = new QTableView(&window);
    dayView->verticalHeader()->setDefaultSectionSize(46);
    dayView->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    dayView->setModel(&lines);
    dayView->setFixedHeight(46 * int(lines.rowCount()) + 32);
    column->addWidget(dayView);
    QStandardItemModel model;
    fill(model, rows, 10);
    auto* history = new QTableView(&window);
    QTableView& view = *history;
    view.verticalHeader()->setDefaultSectionSize(46);
    view.horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    view.setModel(&model);
    column->addWidget(history, 1);
    window.show();
    QCoreApplication::processEvents();
    benchPaintFrame(&window);
    f.open.push_back(msSince(start));

    const auto pressed = std::chrono::steady_clock::now();
    fill(model, rows, kCount);
    benchPaintFrame(&view);
    f.more.push_back(msSince(pressed));

    // The history scrolls over the window's height, as the page's does; the view lays out its
    // new rows on the loop's next pass: the scroll range is known first.
    dayView->hide();
    benchSettle();
    const auto scrolled = std::chrono::steady_clock::now();
    f.frames += scrollEndToEnd(view.verticalScrollBar(), view.viewport());
    f.scroll.push_back(msSince(scrolled));
}
// The page and the plain tables a pass each in turn, after one untimed pass of each: the first
// page of a process also fills the heap and the caches every later one reuses.
void BM_InTurn(benchmark::State& state) {
    QNetworkAccessManager net;
    {
        Passes warm;
        pagePass(warm);
        plainPass(net, warm);
    }
    Passes ours, plain;
    benchInTurn(
        state, [&] { pagePass(ours); }, [&] { plainPass(net, plain); });
    keepLeast(gOpen, "page", median(ours.open));
    keepLeast(gMore, "page", median(ours.more));
    keepLeast(gScroll, "page", median(ours.scroll));
    keepLeast(gOpen, "plain", median(plain.open));
    keepLeast(gMore, "plain", median(plain.more));
    keepLeast(gScroll, "plain", median(plain.scroll));
    state.counters["open_ms"] = gOpen["page"];
    state.counters["more_ms"] = gMore["page"];
    state.counters["scroll_ms"] = gScroll["page"];
    state.counters["frames"] = ours.framesPerPass();
}
} // namespace

BENCHMARK(BM_InTurn)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    return benchMain(argc, argv, [] {
        benchVerdict("reconciliation, 400 days, answer to first frame", gOpen["page"], gOpen["plain"], kBenchLimit);
        benchVerdict("reconciliation, 400 days, the last \"more\" applied", gMore["page"], gMore["plain"], kBenchLimit);
        benchVerdict("reconciliation, 400 days, scrolling end to end", gScroll["page"], gScroll["plain"],
                     kBenchScrollLimit);
    });
}
