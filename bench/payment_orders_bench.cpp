// The payment orders page over 5,000 orders loaded from the in-process fake server, as its wide
// table, against a plain QTableView over a QSortFilterProxyModel of the same seven texts a row
// loaded by the same read: from the answer asked for to the first painted frame, ticking an open
// order (and unticking it) to the repainted frame, and scrolling the page end to end one page
// per repainted frame.
#include "bench_run.h"
#include "fake_server.h"
#include "i18n/purchase/suppliers_texts.h"
#include "state/purchase/supplier_debts_api.h"
#include "ui/common/code_words.h"
#include "ui/suppliers/payment_orders_screen.h"
#include "ui/suppliers/supplier_common.h"

#include <QHeaderView>
#include <QJsonArray>
#include <QScrollArea>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace {
constexpr int kCount = 5000;
const QString kBase = BenchSignedIn::base;
const char* const kStatuses[] = {"DRAFT", "SENT", "PAID", "CANCELLED"};
const QSize kWide(1400, 900);

QJsonObject orders() {
    static const QJsonObject all = [] {
        QJsonArray out;
        for (int i = 0; i < kCount; ++i)
            out.append(QJsonObject{
                {"id", QStringLiteral("po-%1").arg(i)},
                {"number", 1000 + i},
                {"date", QDate(2026, 1, 1).addDays(i % 360).toString(Qt::ISODate)},
                {"supplierId", QStringLiteral("s%1").arg(i % 80)},
                {"supplierName", QStringLiteral("ТОО Поставщик продуктов %1").arg(i % 80)},
                {"purpose", QStringLiteral("Оплата по накладной № %1 от поставки молочной продукции").arg(i)},
                {"amount", QStringLiteral("%1.50").arg(10000 + i * 37)},
                {"status", kStatuses[i % 4]}});
        return QJsonObject{{"items", out}};
    }();
    return all;
}

BenchSignedIn& signedIn() {
    static auto* made =
        new BenchSignedIn({"supplier.debt.view", "finance.transaction.create"}, [](FakeServer& s) {
            s.on("GET", kBase + "/payment-orders", FakeResponse::json(orders()));
        });
    return *made;
}

// The page, made, loaded and painted once.
struct Shown {
    QWidget window;
    PaymentOrdersScreen* page;
    QScrollArea* scroll;
    Shown() {
        window.resize(kWide);
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        page = new PaymentOrdersScreen(signedIn().controller(), &window);
        layout->addWidget(page);
        window.show();
        benchWaitFor([this] { return page->orders().has_value() && !page->loading(); });
        scroll = page->findChild<QScrollArea*>(QStringLiteral("paymentOrders"));
        benchWaitFor([this] { return scroll->verticalScrollBar()->maximum() > 0; });
        benchPaintFrame(&window);
    }
};

const char* const kHeads[] = {"", "№", "Дата", "Поставщик", "Назначение", "Сумма", "Статус"};

// The plain view: the same cells as the table shows them, every one made, a box on each open
// order, sorted by number through the proxy; its columns share the window's width as the
// table's do, so that it draws the same texts whole rather than cut to a default column.
struct Plain {
    QStandardItemModel model;
    QSortFilterProxyModel proxy;
    QTableView view;
    Plain() {
        const LazyRecords<PaymentOrder> rows = run(SupplierDebtsApi(signedIn().controller()).paymentOrders());
        model.setColumnCount(7);
        for (int c = 0; c < 7; ++c)
            model.setHorizontalHeaderItem(c, new QStandardItem(QString::fromUtf8(kHeads[c])));
        model.setRowCount(int(rows.size()));
        for (int r = 0; r < rows.size(); ++r) {
            const PaymentOrder& o = rows[r];
            const QString& status = o.status;
            auto* tick = new QStandardItem;
            tick->setCheckable(status == u"DRAFT" || status == u"SENT");
            model.setItem(r, 0, tick);
            const QStringList cells{o.number,
                                    supplier_common::dayText(o.date.value_or(QString())),
                                    o.supplierName,
                                    o.purpose,
                                    supplier_common::sumText(o.amount),
                                    codeWords::paymentOrderStatuses.of(appStrings().suppliers(), status)};
            for (int c = 0; c < cells.size(); ++c)
                model.setItem(r, c + 1, new QStandardItem(cells[c]));
        }
        proxy.setSourceModel(&model);
        proxy.sort(1);
        view.setModel(&proxy);
        view.verticalHeader()->hide();
        // The table's shares of the width (less the scroll bar), so that the supplier and the
        // purpose stand whole.
        const double shares[] = {0.45, 0.6, 1, 2.2, 3, 1.3, 1.5};
        for (int c = 0; c < 7; ++c)
            view.horizontalHeader()->resizeSection(c, int((kWide.width() - 40) * shares[c] / 10.05));
        view.horizontalHeader()->setStretchLastSection(true);
        view.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        view.verticalHeader()->setDefaultSectionSize(46);
        view.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        view.resize(kWide);
        view.show();
        QCoreApplication::processEvents();
        benchPaintFrame(&view);
    }
};

void BM_FirstFrame(benchmark::State& state) {
    (void)signedIn();
    benchFirstFramesInTurn<Shown, Plain>(state, "table first frame", "plain first frame");
}

// The first open order ticked, then unticked, each to its repainted frame.
void BM_Tick(benchmark::State& state) {
    Shown shown;
    benchSettle();
    Plain plain;
    std::vector<double> oursTimes, plainTimes;
    benchInTurn(
        state,
        [&] {
            for (const bool on : {true, false}) {
                const auto start = std::chrono::steady_clock::now();
                shown.page->tick(QStringLiteral("po-0"), on);
                benchSettle();
                benchPaintFrame(&shown.window);
                oursTimes.push_back(since(start));
            }
        },
        [&] {
            for (const Qt::CheckState mark : {Qt::Checked, Qt::Unchecked}) {
                const auto start = std::chrono::steady_clock::now();
                plain.proxy.setData(plain.proxy.index(0, 0), mark, Qt::CheckStateRole);
                benchPaintFrame(&plain.view);
                plainTimes.push_back(since(start));
            }
        });
    record(state, "table tick", median(oursTimes), 1);
    record(state, "plain tick", median(plainTimes), 1);
}

void BM_Scroll(benchmark::State& state) {
    Shown shown;
    Plain plain;
    benchScrollsInTurn(state, {"table scroll", shown.scroll->verticalScrollBar(), shown.scroll->viewport()},
                       {"plain scroll", plain.view.verticalScrollBar(), plain.view.viewport()});
}
} // namespace

BENCHMARK(BM_FirstFrame)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Tick)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Scroll)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
    return benchMain(argc, argv, [] {
        benchVerdict("5,000 payment orders in the table, the answer to the first painted frame",
                     "table first frame", "plain first frame", kBenchLimit);
        benchVerdict("5,000 payment orders, ticking an order to the repainted frame", "table tick",
                     "plain tick", kBenchLimit);
        benchVerdict("5,000 payment orders in the table, scrolling end to end", "table scroll",
                     "plain scroll", kBenchScrollLimit);
    });
}
