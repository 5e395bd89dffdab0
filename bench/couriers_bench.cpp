// A courier's reconciliation with 2,000 door payments, loaded from the in-process fake server,
// against a plain QTableView of the same rows' texts (wide) or a plain QListView of the cards'
// texts as tall as the cards (narrow): the first painted frame and scrolling end to end one page
// per frame, as a table and as cards; and the couriers page with 60
// couriers and 10 settlements against a plain QListView of their texts: the first painted frame.
// The plain views read the same answers from the same server. Prints the figures and their ratios.
#include "bench_run.h"
#include "fake_server.h"
#include "ui/delivery/courier_reconciliation.h"
#include "ui/delivery/couriers_screen.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QListView>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>

#include <chrono>

namespace {
constexpr int kPayments = 2000;
constexpr int kCouriers = 60;
constexpr int kSettlements = 10;
const QString kBase = BenchSignedIn::base;
const char* const kMethods[] = {"CASH", "KASPI", "CARD", "HALYK", "KASPI"};
const QSize kWide(1280, 800);
const QSize kNarrow(560, 800);

QJsonObject payment(int i) {
    const QString method = QString::fromLatin1(kMethods[i % 5]);
    QJsonObject p{{"paymentId", QStringLiteral("p%1").arg(i)},
                  {"orderId", QStringLiteral("o%1").arg(i)},
                  {"orderNumber", 10000 + i},
                  {"method", method},
                  {"amount", QStringLiteral("%1.%2").arg(1000 + i * 37).arg(i % 100, 2, 10, QLatin1Char('0'))},
                  {"at", "2025-03-05T06:05:00Z"}};
    if (method == u"CASH")
        p.insert("change", QStringLiteral("%1.00").arg(i % 3 * 100));
    if (i % 3)
        p.insert("externalRef", QStringLiteral("QR %1").arg(550000 + i));
    return p;
}

QJsonObject day() {
    QJsonArray items;
    for (int i = 0; i < kPayments; ++i)
        items.append(payment(i));
    return {{"items", items},
            {"totals", QJsonArray{QJsonObject{{"method", "CASH"}, {"amount", "100.00"}, {"count", 400}},
                                  QJsonObject{{"method", "KASPI"}, {"amount", "100.00"}, {"count", 800}, {"withoutPhoto", 800}}}}};
}

QJsonObject couriers() {
    QJsonArray items;
    const char* const statuses[] = {"AVAILABLE", "BUSY", "UNAVAILABLE", "OFFLINE"};
    for (int i = 0; i < kCouriers; ++i)
        items.append(QJsonObject{{"userId", QStringLiteral("u%1").arg(i)},
                                 {"name", QStringLiteral("Курьер %1").arg(i)},
                                 {"status", statuses[i % 4]},
                                 {"activeDeliveries", i % 3},
                                 {"shift", QJsonObject{{"checkInAt", "2025-03-05T03:00:00Z"}}},
                                 {"vehicle", QJsonObject{{"type", "CAR"}, {"plate", QStringLiteral("%1 ABC 02").arg(100 + i)}}},
                                 {"cashOnHand", QStringLiteral("%1.00").arg(i * 150)}});
    return {{"items", items}};
}

QJsonObject settlements() {
    QJsonArray items;
    for (int i = 0; i < kSettlements; ++i)
        items.append(QJsonObject{{"id", QStringLiteral("s%1").arg(i)},
                                 {"courierName", QStringLiteral("Курьер %1").arg(i)},
                                 {"method", i % 2 ? "CASH_TO_TILL" : "KASPI_GOLD_TRANSFER"},
                                 {"amount", "4150.50"},
                                 {"createdAt", "2025-03-05T05:30:00Z"}});
    return {{"items", items}};
}

BenchSignedIn& signedIn() {
    static auto* made = new BenchSignedIn({"delivery.assign", "journal.finance.view"}, [](FakeServer& server) {
        server.on("GET", kBase + "/couriers/u1/door-payments", FakeResponse::json(day()));
        server.on("GET", kBase + "/couriers", FakeResponse::json(couriers()));
        server.on("GET", kBase + "/courier-cash-settlements", FakeResponse::json(settlements()));
    });
    return *made;
}

// The plain views read the same answers from the same server, one after the other as the page
// does, so both pay for the transfer.
QJsonObject fetched(const QString& path) {
    static QNetworkAccessManager* net = new QNetworkAccessManager;
    QNetworkReply* reply = net->get(QNetworkRequest(QUrl(signedIn().server.url(kBase + path))));
    while (!reply->isFinished())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    const QJsonObject answer = QJsonDocument::fromJson(reply->readAll()).object();
    reply->deleteLater();
    return answer;
}

void waitFor(const std::function<bool()>& done) {
    while (!done())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

template <int Width> struct ShownReconciliation {
    QWidget window;
    CourierReconciliation* page;
    QScrollArea* scroll = nullptr;
    ShownReconciliation() {
        const QSize size = Width > 900 ? kWide : kNarrow;
        window.resize(size);
        page = new CourierReconciliation(signedIn().controller(), QStringLiteral("u1"), &window);
        page->resize(size);
        window.show();
        waitFor([this] { return page->answer().has_value(); });
        scroll = page->findChild<QScrollArea*>(QStringLiteral("reconciliationScroll"));
        waitFor([this] { return scroll->verticalScrollBar()->maximum() > 0; });
        QCoreApplication::processEvents();
        benchPaintFrame(scroll);
    }
};

QStringList texts(const QJsonObject& p) {
    return {QStringLiteral("№ ") + QString::number(p.value("orderNumber").toInteger()), QStringLiteral("11:05"),
            p.value("method").toString(), p.value("amount").toString(), p.value("externalRef").toString(), QString()};
}

struct PlainTable {
    QStandardItemModel model;
    QTableView view;
    PlainTable() {
        const QJsonArray items = fetched(QStringLiteral("/couriers/u1/door-payments")).value("items").toArray();
        for (const QJsonValue& item : items) {
            QList<QStandardItem*> row;
            for (const QString& text : texts(item.toObject()))
                row << new QStandardItem(text);
            model.appendRow(row);
        }
        view.setModel(&model);
        view.resize(kWide);
        view.show();
        QCoreApplication::processEvents();
        benchPaintFrame(&view);
    }
};

// The narrow plain view: a list of the cards' texts at the cards' width, one item per payment
// (the order over its time, method, amount and slip), as a table of six columns at this width
// would cut every cell.
struct PlainCards {
    QStandardItemModel model;
    QListView view;
    PlainCards() {
        const QJsonArray items =
            fetched(QStringLiteral("/couriers/u1/door-payments")).value("items").toArray();
        for (const QJsonValue& item : items) {
            QStringList cells = texts(item.toObject());
            const QString order = cells.takeFirst();
            cells.removeAll(QString());
            model.appendRow(new QStandardItem(order + u'\n' + cells.join(QStringLiteral(" · "))));
        }
        view.setModel(&model);
        view.setWordWrap(true);
        view.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        view.resize(kNarrow);
        view.show();
        QCoreApplication::processEvents();
        benchPaintFrame(&view);
    }
};

struct ShownCouriers {
    QWidget window;
    CouriersScreen* page;
    ShownCouriers() {
        window.resize(kWide);
        page = new CouriersScreen(signedIn().controller(), std::chrono::minutes(10), &window);
        page->resize(kWide);
        window.show();
        waitFor([this] { return page->couriers().has_value(); });
        QCoreApplication::processEvents();
        benchPaintFrame(&window);
    }
};

struct PlainCouriers {
    QStandardItemModel model;
    QListView view;
    PlainCouriers() {
        const QJsonArray couriers = fetched(QStringLiteral("/couriers")).value("items").toArray();
        const QJsonArray settlements = fetched(QStringLiteral("/courier-cash-settlements")).value("items").toArray();
        for (const QJsonValue& s : settlements)
            model.appendRow(new QStandardItem(s[QStringLiteral("courierName")].toString() + QStringLiteral(" · ") +
                                              s[QStringLiteral("method")].toString() + QStringLiteral(" · ") +
                                              s[QStringLiteral("amount")].toString() + QStringLiteral("\nсоздано 10:30")));
        for (const QJsonValue& c : couriers)
            model.appendRow(new QStandardItem(c[QStringLiteral("name")].toString() + QStringLiteral("\nВезёт заказы · ") +
                                              c[QStringLiteral("vehicle")][QStringLiteral("plate")].toString()));
        view.setModel(&model);
        view.resize(kWide);
        view.show();
        QCoreApplication::processEvents();
        benchPaintFrame(&view);
    }
};

void BM_ReconciliationFirstFrame(benchmark::State& state) {
    benchFirstFramesInTurn<ShownReconciliation<1280>, PlainTable>(state, "reconciliation first frame",
                                                                  "plain table first frame");
}
void BM_ReconciliationScroll(benchmark::State& state) {
    ShownReconciliation<1280> shown;
    PlainTable plain;
    plain.view.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    benchScrollsInTurn(state,
                       {"reconciliation scroll", shown.scroll->verticalScrollBar(), shown.scroll->viewport()},
                       {"plain table scroll", plain.view.verticalScrollBar(), plain.view.viewport()});
}
// The cards' content height, for the plain list to scroll the same.
int gCardsHeight = 0;

void BM_ReconciliationCardsScroll(benchmark::State& state) {
    ShownReconciliation<560> shown;
    benchScrolls(state, "reconciliation cards scroll", shown.scroll->verticalScrollBar(), shown.scroll->viewport());
    // Read once scrolled: rows not yet measured are told from a sample until then.
    gCardsHeight = shown.scroll->widget()->height();
}
void BM_PlainCardsScroll(benchmark::State& state) {
    PlainCards plain;
    // The plain items as tall as the cards on average, so that both scroll the same height (a
    // card's padding and gap make it taller than the item of its texts).
    if (gCardsHeight > 0 && plain.model.rowCount() > 0) {
        plain.view.setUniformItemSizes(true);
        plain.view.setGridSize(QSize(kNarrow.width() - 20, gCardsHeight / plain.model.rowCount()));
    }
    benchScrolls(state, "plain cards scroll", plain.view.verticalScrollBar(), plain.view.viewport());
}
void BM_CouriersFirstFrame(benchmark::State& state) {
    benchFirstFramesInTurn<ShownCouriers, PlainCouriers>(state, "couriers first frame",
                                                         "plain couriers first frame");
}
} // namespace

BENCHMARK(BM_ReconciliationFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ReconciliationScroll)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_ReconciliationCardsScroll)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_PlainCardsScroll)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_CouriersFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    return benchMain(argc, argv, [] {
        benchVerdict("2,000 door payments, first painted frame", "reconciliation first frame", "plain table first frame",
                     kBenchLimit);
        benchVerdict("2,000 door payments as a table, scrolling end to end (per frame)", "reconciliation scroll",
                     "plain table scroll", kBenchScrollLimit);
        benchVerdict("2,000 door payments as cards, scrolling end to end (per frame)", "reconciliation cards scroll",
                     "plain cards scroll", kBenchScrollLimit);
        benchVerdict("60 couriers and 10 settlements, first painted frame", "couriers first frame",
                     "plain couriers first frame", kBenchLimit);
    });
}
