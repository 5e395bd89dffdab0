// A goods receipt of 120 lines on its page, read from the in-process fake server, wide (the
// lines' table) and narrow (their cards), against a plain QTableView over a
// QSortFilterProxyModel (a QListView when narrow) of the same texts read by the same call: the
// first painted frame, and scrolling end to end one page per repainted frame. Prints the figures
// and their ratios.
#include "bench_run.h"
#include "fake_server.h"
#include "format/display_forms.h"
#include "i18n/common/strings.h"
#include "i18n/menu/menu_texts.h"
#include "state/purchase/goods_receipt_records.h"
#include "state/stock/stock_api.h"
#include "ui/common/value_texts.h"
#include "ui/purchase/goods_receipt_screen.h"
#include "ui/stock/stock_common.h"

#include <QJsonArray>
#include <QHeaderView>
#include <QListView>
#include <QScrollArea>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace {
const QString kBase = BenchSignedIn::base;
const QSize kWide(1280, 800);
// The width decides between the table and the cards. Shown checks the screen's own choice against
// the one asked for, so a change to either size has to stay on its side of that switch.
const QSize kNarrow(420, 800);
// The verdict titles in main repeat this number as text.
constexpr int kLines = 120;

QJsonObject receipt() {
    QJsonArray lines;
    for (int i = 1; i <= kLines; ++i) {
        QJsonObject line{{"id", QStringLiteral("ln%1").arg(i)},
                         {"lineNo", i},
                         {"productName", QStringLiteral("Позиция поставщика %1").arg(i)},
                         {"itemId", QStringLiteral("i%1").arg(i)},
                         {"itemName", QStringLiteral("Товар склада %1").arg(i)},
                         {"purchaseUnit", i % 2 ? "ящик 12 л" : "мешок 25 кг"},
                         {"orderedQty", QString::number(10 + i % 7)},
                         {"receivedQty", QStringLiteral("%1.5").arg(9 + i % 5)},
                         {"unitPrice", QStringLiteral("%1.50").arg(1000 + i * 13)},
                         {"trackExpiry", i % 3 == 0}};
        // Three lines in four carry no rejection keys, so the missing value is covered as well;
        // the plain table then shows an empty cell.
        if (i % 4 == 0) {
            line.insert("rejectedQty", "1");
            line.insert("rejectReason", "Повреждена упаковка");
        }
        if (i % 5 == 0)
            line.insert("expiryDate", "2027-01-15");
        lines.append(line);
    }
    return {{"id", "gr1"}, {"version", 2}, {"status", "CHECKING"}, {"supplierName", "Сүт жолы"},
            {"occurredAt", "2026-12-30T04:00:00Z"}, {"lines", lines}};
}

BenchSignedIn& signedIn() {
    // Created on the first use and kept until the process ends. Shown and Plain both read the
    // receipt through this one session and server, so they get the same data.
    static auto* made = new BenchSignedIn({"po.create", "receipt.post"}, [](FakeServer& server) {
        server.on("GET", kBase + "/goods-receipts/gr1", FakeResponse::json(receipt()));
    });
    return *made;
}

template <bool Wide> struct Shown {
    // The constructor returns only after the receipt has arrived and a frame has been painted, so
    // building one Shown is a complete opening of the page. The window owns the layout and,
    // through it, the screen.
    QWidget window;
    GoodsReceiptScreen* screen;
    QScrollArea* scroll = nullptr;
    Shown() {
        window.resize(Wide ? kWide : kNarrow);
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        screen = new GoodsReceiptScreen(signedIn().controller(),
                                        {.order = {.number = QStringLiteral("ЗП-305")}, .goodsReceiptId = QStringLiteral("gr1")});
        layout->addWidget(screen);
        window.show();
        // The lines exist only once the answer is in. Searching for the scroll area and checking
        // the layout therefore come after this wait and the settling.
        benchWaitFor([this] { return screen->receipt().has_value(); });
        benchSettle();
        scroll = screen->findChild<QScrollArea*>(QStringLiteral("goodsReceipt"));
        if (!scroll || screen->wide() != Wide)
            std::abort(); // not the layout asked for
        benchPaintFrame(&window);
    }
};

// The same texts: the table's seven cells per line, or each card's lines as one item.
template <bool Wide> struct Plain {
    // The model and the proxy are declared before the views, so they are destroyed after them and
    // a view never outlives the data it shows.
    QStandardItemModel model;
    QSortFilterProxyModel proxy;
    QTableView table;
    QListView list;
    // Both views are constructed in either variant, but just the one chosen here gets the proxy, a
    // size and a show. The other stays empty and hidden.
    QAbstractItemView* view = Wide ? static_cast<QAbstractItemView*>(&table) : &list;
    Plain() {
        const MenuTexts& t = appStrings().menu();
        auto receiptCall = StockApi(signedIn().controller()).goodsReceipt(QStringLiteral("gr1"));
        // run hands back the finished record, so the request is complete before the first item is
        // made and its time belongs to the plain side's construction, as it does for the page.
        const GoodsReceiptRecord r = run(std::move(receiptCall));
        for (const GoodsReceiptLine& line : r.lines) {
            // Uses the screen's own calculation, so the two sides cannot drift apart in this text.
            // A line without a difference shows the "none" text.
            const QString difference = GoodsReceiptScreen::_difference(line).value_or(t.none());
            const QString price = line.unitPrice ? tenge(*line.unitPrice) : money(std::nullopt);
            const QString expiry = line.expiryDate ? dateText(*line.expiryDate) : t.none();
            if (Wide) {
                // Seven items make one row: the name with its stock unit, ordered, received,
                // rejected, difference, price and expiry. The rejected cell stays empty unless the
                // quantity is positive. appendRow takes ownership of the items.
                QList<QStandardItem*> cells;
                for (const QString& text :
                     QStringList{line.productName + u'\n' + t.toStock(line.purchaseUnit, line.itemName),
                      numberText(line.orderedQty.value_or(QString())), numberText(line.receivedQty.value_or(QString())),
                      receiptQtyPositive(line.rejectedQty) ? numberText(*line.rejectedQty) : QString(), difference,
                      price, expiry})
                    cells << new QStandardItem(text);
                model.appendRow(cells);
            } else {
                // A card becomes a single item of four text lines: the supplier's name, the stock
                // form, the quantities with their difference, and the price. The expiry and the
                // rejected quantity are not part of it.
                model.appendRow(new QStandardItem(
                    line.productName + u'\n' + t.toStock(line.purchaseUnit, line.itemName) + u'\n' + t.ordered() + u' ' +
                    numberText(line.orderedQty.value_or(QString())) + u' ' + t.brought() + u' ' +
                    numberText(line.receivedQty.value_or(QString())) + u' ' + t.difference() + u' ' + difference +
                    u'\n' + t.priceIs(price)));
            }
        }
        // The proxy is connected after the model is full, so it does not have to follow 120
        // separate row insertions.
        proxy.setSourceModel(&model);
        view->setModel(&proxy);
        // Each line as tall as the two lines of its first cell, as ours shows them, not cut to
        // the header's default height.
        if (Wide)
            table.verticalHeader()->setDefaultSectionSize(2 * table.fontMetrics().lineSpacing() + 8);
        // Lets a text line wider than the narrow list wrap onto another line.
        if (!Wide)
            list.setWordWrap(true);
        view->resize(Wide ? kWide : kNarrow);
        view->show();
        benchSettle();
        benchPaintFrame(view);
    }
};

// The two labels are the keys under which main asks for the figures, so they must be spelled the
// same in both places. The same goes for the three benchmarks below.
void BM_WideFirstFrame(benchmark::State& state) {
    benchFirstFramesInTurn<Shown<true>, Plain<true>>(state, "receipt wide first frame",
                                                     "plain table first frame");
}
void BM_NarrowFirstFrame(benchmark::State& state) {
    benchFirstFramesInTurn<Shown<false>, Plain<false>>(state, "receipt narrow first frame",
                                                       "plain list first frame");
}

void BM_WideScrolls(benchmark::State& state) {
    // Both sides are opened before the measuring starts, so loading and first paint are not in the
    // scroll figures.
    Shown<true> shown;
    Plain<true> plain;
    // With per-item scrolling the bar would count rows. Per pixel it has the same unit as the
    // scroll area's bar, so a page step means the same distance on both sides.
    plain.table.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    benchScrollsInTurn(state, {"receipt wide scroll", shown.scroll->verticalScrollBar(), shown.scroll->viewport()},
                       {"plain table scroll", plain.table.verticalScrollBar(), plain.table.viewport()});
}
void BM_NarrowScrolls(benchmark::State& state) {
    Shown<false> shown;
    Plain<false> plain;
    // The list needs the same pixel unit, since its bar is compared with the one that moves the
    // cards.
    plain.list.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    benchScrollsInTurn(state,
                       {"receipt narrow scroll", shown.scroll->verticalScrollBar(), shown.scroll->viewport()},
                       {"plain list scroll", plain.list.verticalScrollBar(), plain.list.viewport()});
}
} // namespace

// Each iteration builds whole windows or scrolls from end to end, so the count is fixed at five
// and not left to Google Benchmark's time target.
BENCHMARK(BM_WideFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_NarrowFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_WideScrolls)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_NarrowScrolls)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv) {
    return benchMain(argc, argv, [] {
        // Here the verdict is given labels, not figures: the first must be ours and the second the
        // plain view's, as in the benchmark that recorded them. First frames and scrolling are
        // held to separate limits.
        benchVerdict("goods receipt of 120 lines, wide: first painted frame", "receipt wide first frame",
                     "plain table first frame", kBenchLimit);
        benchVerdict("goods receipt of 120 lines, narrow: first painted frame", "receipt narrow first frame",
                     "plain list first frame", kBenchLimit);
        benchVerdict("goods receipt, wide: scrolling end to end", "receipt wide scroll", "plain table scroll",
                     kBenchScrollLimit);
        benchVerdict("goods receipt, narrow: scrolling end to end", "receipt narrow scroll", "plain list scroll",
                     kBenchScrollLimit);
    });
}
