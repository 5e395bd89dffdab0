// The guest list with its 100 guests (all the server sends) loaded from the in-process fake
// server, as the table of a wide page and as the cards of a narrow one: from the request to the
// first painted frame and scrolling end to end, against a plain QTableView and QListView of the
// same texts read from the same answer.
#include "bench_run.h"
#include "fake_server.h"
#include "format/display_forms.h"
#include "ui/common/page.h"
#include "ui/crm/crm_labels.h"
#include "ui/crm/customers_tab.h"

#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QListView>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QStringList>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimeZone>
#include <QVBoxLayout>

namespace {
constexpr int kGuests = 100;
const QString kBase = BenchSignedIn::base;
const char* const kLifecycles[] = {"NEW", "ACTIVE", "SLEEPING", "LOST", "VIP", "CHURN_RISK", "PROMO_DEPENDENT"};

// The plain side reads its members itself: a text as it is, an amount's number by its digits.
std::optional<QString> sentText(const QJsonValue& value, bool number = false) {
    if (value.isString())
        return value.toString();
    if (number && value.isDouble())
        return QString::number(value.toDouble(), 'f', QLocale::FloatingPointShortest);
    return std::nullopt;
}

QJsonObject guests() {
    static const QJsonObject all = [] {
        QJsonArray out;
        for (int i = 0; i < kGuests; ++i)
            out.append(QJsonObject{
                {"id", QStringLiteral("g%1").arg(i)},
                {"name", QStringLiteral("Гость%1 Фамилия").arg((i * 7919) % 1000)},
                {"phone", QStringLiteral("+7701%1").arg(i, 7, 10, QLatin1Char('0'))},
                {"mainRestaurantName", i % 2 ? "Абая 52" : "Достык 91"},
                {"segments", QJsonObject{{"lifecycle", kLifecycles[i % 7]},
                                         {"flags", i % 3 ? QJsonArray{} : QJsonArray{"VIP"}}}},
                {"ordersCount", i % 40},
                {"revenue", QStringLiteral("%1.50").arg(i * 1234)},
                {"lastOrderAt", QDateTime(QDate(2026, 3, 1), QTime(10, 0), QTimeZone::utc()).addSecs(-i * 86400).toString(Qt::ISODate)}});
        return QJsonObject{{"items", out}, {"total", 12345}, {"metricsAsOf", "2026-03-05T21:30:00Z"}};
    }();
    return all;
}

BenchSignedIn& signedIn() {
    static auto* made = new BenchSignedIn({"crm.view"}, [](FakeServer& server) {
        server.on("GET", kBase + "/crm/customers", FakeResponse::json(guests()));
        server.on("GET", kBase + "/crm/segments", FakeResponse::json(QJsonObject{}));
    });
    return *made;
}

double msSince(std::chrono::steady_clock::time_point start) {
    return since(start) * 1000;
}

std::map<std::string, double> gOpen;

// wide: the table of a page without a scope (1100 wide, no side panel); else the cards of a
// narrow page scope.
struct ShownTab {
    QWidget window;
    CustomersTab* tab;
    QScrollArea* list;
    ShownTab(bool wide, double* open = nullptr) {
        BenchSignedIn& bench = signedIn();
        if (!wide)
            new PageScope(&window, PageScopeData{.wide = false});
        const QSize size(wide ? 1100 : 420, 800);
        window.resize(size);
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        window.show();
        const auto start = std::chrono::steady_clock::now();
        tab = new CustomersTab(bench.controller(), std::nullopt, std::nullopt, &window);
        layout->addWidget(tab);
        tab->show();
        while (!tab->answer())
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        paint();
        if (open)
            *open += msSince(start);
        list = tab->findChild<QScrollArea*>(QStringLiteral("customersList"));
        while (list->verticalScrollBar()->maximum() == 0)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    void paint() {
        QCoreApplication::processEvents();
        benchPaintFrame(&window);
    }
};

QJsonObject fetched(QNetworkAccessManager& net) {
    QNetworkReply* reply = net.get(QNetworkRequest(QUrl(signedIn().server.url(kBase + "/crm/customers"))));
    while (!reply->isFinished())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    const QJsonObject answer = QJsonDocument::fromJson(reply->readAll()).object();
    reply->deleteLater();
    return answer;
}

// The plain views of the same texts: seven columns, or one item of three lines per guest.
struct Plain {
    QStandardItemModel model;
    QTableView table;
    QListView cards;
    QAbstractItemView* view;
    Plain(bool wide, double* open = nullptr) {
        QNetworkAccessManager net;
        const auto start = std::chrono::steady_clock::now();
        const QJsonObject answer = fetched(net);
        const CrmTexts& t = appStrings().crm();
        for (const QJsonValue& v : answer.value(u"items").toArray()) {
            const QJsonObject g = v.toObject();
            const QJsonObject marks = g.value(u"segments").toObject();
            QStringList flags;
            for (const QJsonValue& flag : marks.value(u"flags").toArray())
                flags << flag.toString();
            const QString segments = CrmLabels::segmentsText(marks.value(u"lifecycle").toString(), flags, &t);
            const QString revenue = CrmLabels::moneyWhole(sentText(g.value(u"revenue"), true), &t);
            const QString last = CrmLabels::_dm(sentText(g.value(u"lastOrderAt")), &t);
            const QString orders = QString::number(g.value(u"ordersCount").toInt());
            if (wide) {
                QList<QStandardItem*> row;
                for (const QString& cell : {g.value(u"name").toString(), g.value(u"phone").toString(),
                                            g.value(u"mainRestaurantName").toString(), segments, orders, revenue, last})
                    row << new QStandardItem(cell);
                model.appendRow(row);
            } else {
                model.appendRow(new QStandardItem(g.value(u"name").toString() + u' ' + g.value(u"phone").toString() +
                                                  u'\n' + segments + u'\n' + t.ordersCount(orders) + u' ' + revenue +
                                                  u' ' + t.lastOrderOn(last)));
            }
        }
        view = wide ? static_cast<QAbstractItemView*>(&table) : static_cast<QAbstractItemView*>(&cards);
        view->setModel(&model);
        view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        view->resize(wide ? 1100 : 420, 800);
        view->show();
        QCoreApplication::processEvents();
        benchPaintFrame(view);
        if (open)
            *open += msSince(start);
    }
};

void BM_Opens(benchmark::State& state) {
    const bool wide = state.range(0) != 0;
    const BenchMedians open = benchTimedInTurn(
        state, [wide] { return benchOpenMs<ShownTab>(wide); }, [wide] { return benchOpenMs<Plain>(wide); });
    keepLeast(gOpen, wide ? "table" : "cards", open.ours);
    keepLeast(gOpen, wide ? "plain table" : "plain cards", open.plain);
}
// The height of the wide page's scrolled content, for the plain table's row pitch.
int gTableHeight = 0;

void BM_TableScrolls(benchmark::State& state) {
    ShownTab shown(true);
    benchSettle();
    gTableHeight = shown.list->widget()->height();
    Plain plain(true);
    // The plain rows as tall as the page's on average, so that both scroll the same height (the
    // page's rows, bar, chips and summary are taller than a plain table's default rows).
    if (gTableHeight > 0 && plain.model.rowCount() > 0) {
        QHeaderView* rows = plain.table.verticalHeader();
        rows->setMinimumSectionSize(1);
        rows->setDefaultSectionSize(gTableHeight / plain.model.rowCount());
    }
    benchScrollsInTurn(state, {"table scroll", shown.list->verticalScrollBar(), shown.list->viewport()},
                       {"plain table scroll", plain.view->verticalScrollBar(), plain.view->viewport()});
}
// The same for the narrow page's cards and the plain list's items.
int gCardsHeight = 0;

void BM_CardsScrolls(benchmark::State& state) {
    ShownTab shown(false);
    benchSettle();
    gCardsHeight = shown.list->widget()->height();
    Plain plain(false);
    if (gCardsHeight > 0 && plain.model.rowCount() > 0) {
        plain.cards.setUniformItemSizes(true);
        plain.cards.setGridSize(QSize(420 - 20, gCardsHeight / plain.model.rowCount()));
    }
    benchScrollsInTurn(state, {"cards scroll", shown.list->verticalScrollBar(), shown.list->viewport()},
                       {"plain cards scroll", plain.view->verticalScrollBar(), plain.view->viewport()});
}
} // namespace

BENCHMARK(BM_Opens)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_TableScrolls)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_CardsScrolls)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv) {
    return benchMain(argc, argv, [] {
        benchVerdict("100 guests as a table, the answer to the first painted frame", gOpen["table"],
                     gOpen["plain table"], kBenchLimit);
        benchVerdict("100 guests as cards, the answer to the first painted frame", gOpen["cards"],
                     gOpen["plain cards"], kBenchLimit);
        benchVerdict("100 guests as a table, scrolling end to end", "table scroll", "plain table scroll",
                     kBenchScrollLimit);
        benchVerdict("100 guests as cards, scrolling end to end", "cards scroll", "plain cards scroll",
                     kBenchScrollLimit);
    });
}
