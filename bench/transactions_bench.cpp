// The transactions page with 20,000 operations (the list is unpaged) against a plain QTableView
// over a QSortFilterProxyModel of the same cells, both loaded from the in-process fake server:
// the answer to the first painted frame, a status filter's answer applied and painted, and
// scrolling end to end one page per repainted frame, as a table and as the phone cards. The
// scrolling figures are the time of the whole pass, as in the other list benchmarks; the
// frames it took are kept in the counters.
#include "bench_run.h"
#include "fake_server.h"
#include "format/display_forms.h"
#include "i18n/common/strings.h"
#include "ui/common/branch_time.h"
#include "ui/common/value_texts.h"
#include "ui/finance/registers/transactions_screen.h"

#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QScrollArea>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>

namespace {
constexpr int kCount = 20000;
const QString kApi = QStringLiteral("/api/v1");
const char* const kTypes[] = {"EXPENSE", "REVENUE_RECEIPT", "INTERNAL_TRANSFER", "ADJUSTMENT", "REFUND", "INCOME"};
const char* const kStatuses[] = {"POSTED", "POSTED", "PENDING", "CANCELLED", "REVERSED"};

QJsonArray transactions(const QString& status = {}) {
    static const QJsonArray all = [] {
        QJsonArray out;
        const QDateTime start(QDate(2026, 12, 26), QTime(9, 0), Qt::UTC);
        for (int i = 0; i < kCount; ++i) {
            QJsonObject t{{"id", QStringLiteral("t%1").arg(i)},
                          {"type", kTypes[i % 6]},
                          {"status", kStatuses[i % 5]},
                          {"occurredAt", start.addSecs(-i * 900).toString(Qt::ISODate)},
                          {"amount", QStringLiteral("%1.%2").arg(1000 + i * 7).arg(i % 100, 2, 10, QLatin1Char('0'))},
                          {"fromAccountId", QStringLiteral("a%1").arg(i % 4)},
                          {"counterparty", QStringLiteral("ТОО Поставщик %1").arg(i % 40)},
                          {"reason", QStringLiteral("Операция %1").arg(i)},
                          {"reversible", i % 3 != 0},
                          {"sourceType", "PAYMENT"}};
            if (i % 7 == 0) {
                t.insert("categoryId", "c1");
                t.insert("categoryName", "Аренда");
            }
            out.append(t);
        }
        return out;
    }();
    if (status.isEmpty())
        return all;
    QJsonArray some;
    for (const QJsonValue& v : all)
        if (v[QStringLiteral("status")].toString() == status)
            some.append(v);
    return some;
}

QJsonArray accounts() {
    QJsonArray out;
    for (int i = 0; i < 4; ++i)
        out.append(QJsonObject{{"id", QStringLiteral("a%1").arg(i)}, {"name", QStringLiteral("Счёт %1").arg(i)}});
    return out;
}

void routes(FakeServer& server) {
    server.on("GET", kApi + "/financial-transactions", [](const FakeRequest& r) {
        return FakeResponse::json(QJsonObject{{"items", transactions(r.query.queryItemValue("status"))}});
    });
    server.on("GET", kApi + "/financial-accounts", FakeResponse::json(QJsonObject{{"items", accounts()}}));
    server.on("GET", kApi + "/management-categories",
              FakeResponse::json(QJsonObject{{"items", QJsonArray{QJsonObject{{"id", "c1"}, {"name", "Аренда"}}}}}));
}

BenchSignedIn& signedIn() {
    // The rows are made before the server answers with them: else the first side to ask pays for
    // making them inside its clock.
    static const bool rowsMade = !transactions().isEmpty();
    static auto* made = new BenchSignedIn({"finance.transaction.create", "finance.adjust"}, routes);
    (void)rowsMade;
    return *made;
}

double msSince(std::chrono::steady_clock::time_point start) {
    return since(start) * 1000;
}

std::map<std::string, double> gOpen, gFilter, gScroll, gCards;

// Scrolling end to end: adds the whole time and the frames.
void scrollTimed(QScrollBar* bar, QWidget* painted, std::vector<double>& ms, long& frames) {
    const auto start = std::chrono::steady_clock::now();
    frames += scrollEndToEnd(bar, painted);
    ms.push_back(msSince(start));
}

void waitFor(const std::function<bool()>& done) {
    while (!done())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    QCoreApplication::processEvents();
}

// One page opened untimed before a side's runs: the first page of a process also fills the heap
// and the caches every later one reuses, so whichever side ran first would pay for the other.
void warmPage(BenchSignedIn& s) {
    QWidget window;
    window.resize(1280, 800);
    window.show();
    auto* page = new TransactionsScreen(s.controller(), false, &window);
    page->resize(1280, 800);
    page->show();
    waitFor([page] { return page->transactions().has_value(); });
    benchPaintFrame(&window);
}

// A side's passes: the first frame, a filter, a scroll wide and one narrow (as cards) each.
struct Passes {
    std::vector<double> open;
    std::vector<double> filter;
    std::vector<double> scroll;
    std::vector<double> cards;
    long scrollFrames = 0;
    long cardFrames = 0;
};

void pagePass(Passes& f) {
    BenchSignedIn& s = signedIn();
    QWidget window;
    window.resize(1280, 800);
    window.show();
    const auto start = std::chrono::steady_clock::now();
    auto* page = new TransactionsScreen(s.controller(), false, &window);
    page->resize(1280, 800);
    page->show();
    waitFor([page] { return page->transactions().has_value(); });
    benchPaintFrame(&window);
    f.open.push_back(msSince(start));

    const auto filtered = std::chrono::steady_clock::now();
    page->setStatus(QStringLiteral("PENDING"));
    waitFor([page] { return page->transactions() && page->transactions()->size() < kCount; });
    benchPaintFrame(&window);
    f.filter.push_back(msSince(filtered));
    page->setStatus(std::nullopt);
    waitFor([page] { return page->transactions() && page->transactions()->size() == kCount; });

    auto* area = page->findChild<QScrollArea*>(QStringLiteral("transactionsScroll"));
    scrollTimed(area->verticalScrollBar(), area->viewport(), f.scroll, f.scrollFrames);

    window.resize(480, 800);
    page->resize(480, 800);
    QCoreApplication::processEvents();
    benchPaintFrame(&window);
    scrollTimed(area->verticalScrollBar(), area->viewport(), f.cards, f.cardFrames);
    benchmark::DoNotOptimize(page->list()->lastPainted());
}

// The plain table gets the same answers from the same server, so both pay for the transfer,
// and shows the same cells (without the row actions).
QJsonArray fetch(QNetworkAccessManager& net, const QString& query) {
    QNetworkReply* reply = net.get(QNetworkRequest(QUrl(signedIn().server.url(kApi + "/financial-transactions" + query))));
    while (!reply->isFinished())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    const QJsonArray all = QJsonDocument::fromJson(reply->readAll()).object().value(u"items").toArray();
    reply->deleteLater();
    return all;
}

// The cells as the page shows them: the date in the branch's zone, the type and status by
// their names, the amount in tenge, the accounts by name, the about texts joined.
void fill(QStandardItemModel& model, const QJsonArray& rows) {
    model.clear();
    model.setColumnCount(8);
    model.setRowCount(int(rows.size()));
    const FinanceTexts& f = appStrings().finance();
    const BranchClock clock = chosenBranchClock();
    QHash<QString, QString> names;
    for (const QJsonValue& a : accounts())
        names.insert(a[u"id"].toString(), a[u"name"].toString());
    for (int i = 0; i < rows.size(); ++i) {
        const QJsonObject t = rows[i].toObject();
        QStringList about;
        for (const char* key : {"cashOperationTypeName", "counterparty", "documentRef", "reason"})
            if (const QString v = t.value(QLatin1String(key)).toString(); !v.isEmpty())
                about << v;
        const QString cells[] = {dmy(t.value(u"occurredAt").toVariant(), clock),
                                 f.transactionTypes().value(t.value(u"type").toString()).value_or(QString()),
                                 f.transactionStatuses().value(t.value(u"status").toString()).value_or(QString()),
                                 tengeWhole(t.value(u"amount").toString()),
                                 names.value(t.value(u"fromAccountId").toString()),
                                 names.value(t.value(u"toAccountId").toString()),
                                 t.value(u"categoryName").toString(),
                                 about.join(u" · ")};
        for (int c = 0; c < 8; ++c)
            model.setItem(i, c, new QStandardItem(cells[c]));
    }
}

// As warmPage, for the plain table.
void warmPlain(QNetworkAccessManager& net) {
    QStandardItemModel model;
    fill(model, fetch(net, {}));
    QSortFilterProxyModel proxy;
    proxy.setSourceModel(&model);
    QTableView view;
    view.verticalHeader()->setDefaultSectionSize(40);
    view.horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    view.setModel(&proxy);
    view.resize(1280, 800);
    view.show();
    QCoreApplication::processEvents();
    benchPaintFrame(&view);
}

void plainPass(QNetworkAccessManager& net, Passes& f) {
    const auto start = std::chrono::steady_clock::now();
    QStandardItemModel model;
    fill(model, fetch(net, {}));
    QSortFilterProxyModel proxy;
    proxy.setSourceModel(&model);
    QTableView view;
    view.verticalHeader()->setDefaultSectionSize(40);
    view.horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    view.setModel(&proxy);
    view.resize(1280, 800);
    view.show();
    QCoreApplication::processEvents();
    benchPaintFrame(&view);
    f.open.push_back(msSince(start));

    const auto filtered = std::chrono::steady_clock::now();
    fill(model, fetch(net, QStringLiteral("?status=PENDING")));
    benchPaintFrame(&view);
    f.filter.push_back(msSince(filtered));
    fill(model, fetch(net, {}));
    QCoreApplication::processEvents();
    benchPaintFrame(&view);

    scrollTimed(view.verticalScrollBar(), view.viewport(), f.scroll, f.scrollFrames);

    view.resize(480, 800);
    QCoreApplication::processEvents();
    benchPaintFrame(&view);
    scrollTimed(view.verticalScrollBar(), view.viewport(), f.cards, f.cardFrames);
}

// The page and the plain table a pass each in turn.
void BM_InTurn(benchmark::State& state) {
    QNetworkAccessManager net;
    warmPage(signedIn());
    warmPlain(net);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Passes ours, plain;
    benchInTurn(
        state, [&] { pagePass(ours); }, [&] { plainPass(net, plain); });
    for (const auto& [name, f] : {std::pair{"page", &ours}, std::pair{"plain", &plain}}) {
        keepLeast(gOpen, name, median(f->open));
        keepLeast(gFilter, name, median(f->filter));
        keepLeast(gScroll, name, median(f->scroll));
        keepLeast(gCards, name, median(f->cards));
    }
    const double n = double(ours.open.size());
    state.counters["open_ms"] = gOpen["page"];
    state.counters["filter_ms"] = gFilter["page"];
    state.counters["scroll_ms"] = gScroll["page"];
    state.counters["cards_frame_ms"] = gCards["page"];
    state.counters["cards_frames"] = n > 0 ? double(ours.cardFrames) / n : 0;
}
} // namespace

BENCHMARK(BM_InTurn)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    return benchMain(argc, argv, [] {
        benchVerdict("20,000 transactions, answer to first frame", gOpen["page"], gOpen["plain"], kBenchNoSlowerLimit);
        benchVerdict("20,000 transactions, a filter's answer applied", gFilter["page"], gFilter["plain"], kBenchNoSlowerLimit);
        benchVerdict("20,000 transactions, scrolling end to end", gScroll["page"], gScroll["plain"],
                     kBenchScrollLimit);
        benchVerdict("20,000 transactions as cards, scrolling end to end", gCards["page"], gCards["plain"],
                     kBenchScrollLimit);
    });
}
