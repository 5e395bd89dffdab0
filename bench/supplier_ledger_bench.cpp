// A supplier's operations page over a ledger of 5,000 operations loaded from the in-process fake
// server, in its wide table and in its narrow cards, against a plain QTableView over a
// QSortFilterProxyModel of the same five texts a row, loaded by the same read: from the answer
// asked for to the first painted frame, and scrolling the page end to end one page per
// repainted frame.
#include "bench_run.h"
#include "fake_server.h"
#include "state/purchase/supplier_debts_api.h"
#include "ui/suppliers/supplier_common.h"
#include "ui/suppliers/supplier_operations_screen.h"

#include <QHeaderView>
#include <QJsonArray>
#include <QListView>
#include <QScrollArea>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace {
// Every row is generated by index up to this count. The verdict texts in main spell out 5,000
// themselves, so they have to be changed together with it.
constexpr int kCount = 5000;
const QString kBase = BenchSignedIn::base;
// The width of the window is all that Shown changes between its two forms: the page itself takes
// the table at 1400 and the cards at 700. The plain views are resized to the same sizes, so both
// sides paint as many pixels.
const QSize kWide(1400, 900);
const QSize kNarrow(700, 900);

// The answer is built on the first call and kept in a static; later calls return the same object.
// Everything in it follows from the row index, so runs are comparable.
QJsonObject ledger() {
    static const QJsonObject all = [] {
        QJsonArray out;
        // Starts at the same figure as the "opening" field below and is carried from row to row.
        // Row 0 adds 1000 and gives 101000, row 1 adds 1037 and gives 102037, row 2 is a payment
        // of 1074 and gives 100963.
        qint64 balance = 100000;
        for (int i = 0; i < kCount; ++i) {
            const bool receipt = i % 3 != 2;
            // Amounts run from 1000 to 90999 and wrap: row 2432 has 90984, row 2433 has 1021. The
            // largest product, 4999 * 37, fits an int.
            const qint64 amount = 1000 + (i * 37) % 90000;
            balance += receipt ? amount : -amount;
            const QString money = QStringLiteral("%1.00").arg(amount);
            // The day offset stays below 360, so dates run from 1 January to 26 December 2026 and
            // fall inside the range that the page and the plain views ask for. One of increase and
            // decrease is "0.00" in each row, which decides the lines of a narrow card.
            out.append(QJsonObject{{"entityId", QStringLiteral("e-%1").arg(i)},
                                   {"entityType", receipt ? "stock_document" : "financial_transaction"},
                                   {"kind", receipt ? "GOODS_RECEIPT" : "PAYMENT"},
                                   {"date", QDate(2026, 1, 1).addDays(i % 360).toString(Qt::ISODate)},
                                   {"title", receipt ? QStringLiteral("Приход товара АФ-%1").arg(i)
                                                     : QStringLiteral("Оплата поставщику")},
                                   {"restaurantName", i % 2 ? "Абая 52" : "Достык 91"},
                                   {"supplierName", i % 7 == 0 ? "Алма (старый)" : "ТОО Алма Фуд"},
                                   {"increase", receipt ? money : QStringLiteral("0.00")},
                                   {"decrease", receipt ? QStringLiteral("0.00") : money},
                                   {"balance", QStringLiteral("%1.00").arg(balance)}});
        }
        // The closing figure is the balance left after the loop, so it agrees with the last row.
        return QJsonObject{{"name", "ТОО Алма Фуд"},
                           {"from", "2026-01-01"},
                           {"to", "2026-12-31"},
                           {"opening", "100000.00"},
                           {"closing", QStringLiteral("%1.00").arg(balance)},
                           {"totalIncrease", "0.00"},
                           {"totalDecrease", "0.00"},
                           {"items", out}};
    }();
    return all;
}

// Made on the first call and never deleted, so the controller outlives every page and view that
// uses it. The page and the plain views read through this one controller and get the same ledger
// for supplier s1.
BenchSignedIn& signedIn() {
    static auto* made = new BenchSignedIn({"supplier.debt.view"}, [](FakeServer& s) {
        s.on("GET", kBase + "/supplier-debts/s1/operations", FakeResponse::json(ledger()));
    });
    return *made;
}

// The page, made, loaded and painted once, at a width.
template <bool Wide> struct Shown {
    // Owns the page through the widget tree; page and scroll are plain pointers into it and are
    // valid as long as this object lives.
    QWidget window;
    SupplierOperationsScreen* page;
    QScrollArea* scroll;
    Shown() {
        // Sized before it is shown, so the page is laid out at its final width from the start and
        // does not switch between table and cards during the measurement.
        window.resize(Wide ? kWide : kNarrow);
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        page = new SupplierOperationsScreen(signedIn().controller(), QStringLiteral("s1"),
                                            QStringLiteral("ТОО Алма Фуд"), QDate(2026, 1, 1),
                                            QDate(2026, 12, 31), &window);
        layout->addWidget(page);
        window.show();
        // Both conditions are needed: the answer has to be there and the page has to have finished
        // loading before its scroll area is looked up.
        benchWaitFor([this] { return page->operations().has_value() && !page->loading(); });
        scroll = page->findChild<QScrollArea*>(QStringLiteral("supplierOperations"));
        // The bar's maximum stays 0 until the rows are laid out higher than the viewport. Painting
        // before that would time a frame without the full content, and the scroll benchmarks would
        // have no distance to cover.
        benchWaitFor([this] { return scroll->verticalScrollBar()->maximum() > 0; });
        benchPaintFrame(&window);
    }
};

// In the order of the cells built in Plain; the header loop there counts to 5, so a new column has
// to be added in both places.
const char* const kHeads[] = {"Дата", "Документ", "Долг вырос", "Оплачено, возвращено", "Остаток"};

// The plain view: the same cells as texts, every one made, sorted by date through the proxy.
struct Plain {
    // Declared in the order model, proxy, view, so they are destroyed the other way round and the
    // view goes before what it shows.
    QStandardItemModel model;
    QSortFilterProxyModel proxy;
    QTableView view;
    Plain() {
        // Asks for the same supplier and dates as the page in Shown, so the two sides handle the
        // same rows.
        const SupplierLedger rows =
            run(SupplierDebtsApi(signedIn().controller())
                    .supplierOperations(QStringLiteral("s1"), QDate(2026, 1, 1), QDate(2026, 12, 31)));
        model.setColumnCount(5);
        for (int c = 0; c < 5; ++c)
            model.setHorizontalHeaderItem(c, new QStandardItem(QString::fromUtf8(kHeads[c])));
        // The rows are made in one step, so setItem below fills existing places and does not grow
        // the model row by row.
        model.setRowCount(int(rows.items.size()));
        for (int r = 0; r < rows.items.size(); ++r) {
            const SupplierLedgerEntry& e = rows.items[r];
            // The document and its restaurant share one cell as two lines; without a restaurant
            // the second line is empty.
            const QStringList cells{
                supplier_common::dayText(e.date), e.title + u'\n' + e.restaurantName.value_or(QString()),
                supplier_common::sumText(e.increase), supplier_common::sumText(e.decrease),
                supplier_common::sumText(e.balance)};
            for (int c = 0; c < cells.size(); ++c)
                model.setItem(r, c, new QStandardItem(cells[c]));
        }
        // Attached after the model is full, so the proxy maps and sorts the finished rows once and
        // does not react to 5,000 insertions.
        proxy.setSourceModel(&model);
        proxy.sort(0);
        view.setModel(&proxy);
        // A fixed height spares the view from measuring rows: 5,000 rows of 46 pixels make 230,000
        // pixels of content.
        view.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        view.verticalHeader()->setDefaultSectionSize(46);
        // Makes the scroll bar count pixels, as the bar of a scroll area does; by default it would
        // count rows.
        view.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        view.resize(kWide);
        view.show();
        // Lets the show and the layout it queued happen first, so the painted frame has its final
        // geometry.
        QCoreApplication::processEvents();
        benchPaintFrame(&view);
    }
};
// The plain narrow view: a list of multi-line items, one a card's lines, every one made.
struct PlainNarrow {
    QStandardItemModel model;
    QSortFilterProxyModel proxy;
    QListView view;
    PlainNarrow() {
        const SupplierLedger rows =
            run(SupplierDebtsApi(signedIn().controller())
                    .supplierOperations(QStringLiteral("s1"), QDate(2026, 1, 1), QDate(2026, 12, 31)));
        for (const SupplierLedgerEntry& e : rows.items) {
            QStringList lines{supplier_common::dayText(e.date), e.title,
                              e.restaurantName.value_or(QString())};
            // A side that is zero gets no line, so a card has five lines here: day, title,
            // restaurant, one of the two amounts, and the balance.
            if (!supplier_common::isZeroMoney(e.increase))
                lines << QStringLiteral("Долг вырос ") + supplier_common::sumText(e.increase);
            if (!supplier_common::isZeroMoney(e.decrease))
                lines << QStringLiteral("Оплачено, возвращено ") + supplier_common::sumText(e.decrease);
            lines << QStringLiteral("Остаток ") + supplier_common::sumText(e.balance);
            model.appendRow(new QStandardItem(lines.join(u'\n')));
        }
        // No sort is asked for here, so the items keep the order of the answer.
        proxy.setSourceModel(&model);
        view.setModel(&proxy);
        view.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        view.setSpacing(8);
        view.resize(kNarrow);
        view.show();
        QCoreApplication::processEvents();
        benchPaintFrame(&view);
    }
};

// Signing in comes before the measurement; otherwise the first Shown made would set up the server
// and the session within its own time.
void BM_TableFirstFrame(benchmark::State& state) {
    (void)signedIn();
    benchFirstFramesInTurn<Shown<true>, Plain>(state, "table first frame", "plain first frame");
}
void BM_CardsFirstFrame(benchmark::State& state) {
    (void)signedIn();
    benchFirstFramesInTurn<Shown<false>, PlainNarrow>(state, "cards first frame", "plain narrow first frame");
}

// Both sides are loaded and painted before the scrolling starts and stay alive together, so they
// can be scrolled in turn.
void BM_TableScroll(benchmark::State& state) {
    Shown<true> shown;
    Plain plain;
    benchScrollsInTurn(state, {"table scroll", shown.scroll->verticalScrollBar(), shown.scroll->viewport()},
                       {"plain scroll", plain.view.verticalScrollBar(), plain.view.viewport()});
}
void BM_CardsScroll(benchmark::State& state) {
    Shown<false> shown;
    PlainNarrow plain;
    benchScrollsInTurn(state, {"cards scroll", shown.scroll->verticalScrollBar(), shown.scroll->viewport()},
                       {"plain narrow scroll", plain.view.verticalScrollBar(), plain.view.viewport()});
}
} // namespace

BENCHMARK(BM_TableFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CardsFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_TableScroll)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_CardsScroll)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
    // Verdicts find their measurements by name: the two short strings must match those passed by
    // the benchmarks above, letter for letter.
    return benchMain(argc, argv, [] {
        benchVerdict("A ledger of 5,000 operations in the table, the answer to the first painted frame",
                     "table first frame", "plain first frame", kBenchLimit);
        benchVerdict("A ledger of 5,000 operations in the cards, the answer to the first painted frame",
                     "cards first frame", "plain narrow first frame", kBenchLimit);
        benchVerdict("A ledger of 5,000 operations in the table, scrolling end to end", "table scroll",
                     "plain scroll", kBenchScrollLimit);
        benchVerdict("A ledger of 5,000 operations in the cards, scrolling end to end", "cards scroll",
                     "plain narrow scroll", kBenchScrollLimit);
    });
}
