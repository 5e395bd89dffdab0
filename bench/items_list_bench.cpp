// The items tab with 10,000 stock items of one warehouse, loaded from the in-process fake server,
// against a plain QListView over a QSortFilterProxyModel of the same rows' texts: one search
// keystroke (the filter, the sort by name and the list's refresh, painted) and scrolling the
// list end to end one page per repainted frame. Prints the figures and their ratios.
#include "bench_run.h"
#include "fake_server.h"
#include "ui/stock/items_tab.h"

#include <QJsonArray>
#include <QLineEdit>
#include <QListView>
#include <QScrollArea>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>

namespace {
constexpr int kItems = 10000;
const QString kBase = BenchSignedIn::base;
const char* const kKinds[] = {"RAW", "SEMI_FINISHED", "PACKAGING", "CONSUMABLE"};
const char* const kKindNames[] = {"Сырьё", "Полуфабрикат", "Упаковка", "Расходник"};
// Narrow, so that the list has the whole width and no card opens beside it.
const QSize kSize(900, 800);

// Names out of order, so that the sort has work; every fifth item has a barcode, every 40th is
// out of use, some are empty or running low, a few are being counted.
QString nameOf(int i) {
    return QStringLiteral("Позиция склада %1").arg((i * 7919) % kItems);
}
QString onHandOf(int i) {
    return i % 11 == 0 ? QStringLiteral("0") : QStringLiteral("%1.500").arg(100 + i % 900);
}

QJsonObject items() {
    QJsonArray out;
    for (int i = 0; i < kItems; ++i) {
        QJsonObject item{{"id", QStringLiteral("i%1").arg(i)},
                         {"name", nameOf(i)},
                         {"nameKk", QStringLiteral("Қойма позициясы %1").arg(i)},
                         {"type", kKinds[i % 4]},
                         {"baseUnit", i % 3 ? "g" : "pcs"},
                         {"category", QStringLiteral("Группа %1").arg(i % 30)},
                         {"active", i % 40 != 0}};
        if (i % 5 == 0)
            item.insert("barcode", QStringLiteral("4870%1").arg(i, 9, 10, QLatin1Char('0')));
        out.append(item);
    }
    return {{"items", out}};
}

QJsonObject balances() {
    QJsonArray rows, hidden;
    for (int i = 0; i < kItems; ++i) {
        if (i % 97 == 0)
            hidden.append(QJsonObject{{"itemId", QStringLiteral("i%1").arg(i)}});
        else
            rows.append(QJsonObject{{"itemId", QStringLiteral("i%1").arg(i)}, {"onHand", onHandOf(i)}});
    }
    return {{"items", rows}, {"hidden", hidden}};
}

QJsonObject minLevels() {
    QJsonArray out;
    for (int i = 0; i < kItems; i += 7)
        out.append(QJsonObject{{"itemId", QStringLiteral("i%1").arg(i)}, {"minQty", "500"}, {"version", 1}});
    return {{"items", out}};
}

BenchSignedIn& signedIn() {
    static auto* made = new BenchSignedIn({"stock.view", "inventory.post", "recipe.edit"}, [](FakeServer& server) {
        server.on("GET", kBase + "/inventory-items", FakeResponse::json(items()));
        server.on("GET", kBase + "/stock/balances", FakeResponse::json(balances()));
        server.on("GET", kBase + "/warehouses/w1/min-levels", FakeResponse::json(minLevels()));
    });
    return *made;
}

// The tab, loaded and painted once.
struct ShownTab {
    QWidget window;
    ItemsTab* tab;
    QLineEdit* search;
    QScrollArea* list;
    ShownTab() {
        window.resize(kSize);
        tab = new ItemsTab(signedIn().controller(),
                           {.warehouse = Warehouse::fromJson({{"id", "w1"}, {"name", "Склад"}})}, &window);
        tab->resize(kSize);
        window.show();
        while (!tab->loaded())
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        search = tab->findChild<QLineEdit*>(QStringLiteral("itemsSearch"));
        list = tab->findChild<QScrollArea*>(QStringLiteral("itemsList"));
        // The scroll bar follows the rows once their layout has run.
        while (list->verticalScrollBar()->maximum() == 0)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        paint();
    }
    // The layout the refresh asked for, as the event loop runs it, and the painted frame.
    void paint() {
        QCoreApplication::processEvents();
        benchPaintFrame(list);
    }
};

// What the tab shows of each row, and what its search looks through.
struct Plain {
    QStandardItemModel model;
    QSortFilterProxyModel proxy;
    QListView view;
    Plain() {
        const QJsonArray all = items().value(u"items").toArray();
        for (int i = 0; i < kItems; ++i) {
            const QJsonObject item = all[i].toObject();
            if (!item.value(u"active").toBool())
                continue;
            auto* row = new QStandardItem(nameOf(i) + u'\n' + QString::fromUtf8(kKindNames[i % 4]) +
                                          QStringLiteral(" · ") + onHandOf(i) + QStringLiteral(" г"));
            const QString searched = item.value(u"name").toString() + u' ' +
                                     item.value(u"nameKk").toString() + u' ' +
                                     item.value(u"barcode").toString();
            row->setData(searched, Qt::UserRole);
            row->setData(nameOf(i).toLower(), Qt::UserRole + 1);
            model.appendRow(row);
        }
        proxy.setSourceModel(&model);
        proxy.setFilterRole(Qt::UserRole);
        proxy.setFilterCaseSensitivity(Qt::CaseInsensitive);
        proxy.setSortRole(Qt::UserRole + 1);
        proxy.sort(0);
        view.setModel(&proxy);
        view.resize(kSize);
        view.show();
        QCoreApplication::processEvents();
        benchPaintFrame(&view);
    }
};

void BM_ItemsKeystroke(benchmark::State& state) {
    ShownTab shown;
    Plain plain;
    benchKeystrokesInTurn(state,
                          {"items keystroke", [&] { shown.search->insert(QStringLiteral("1")); },
                           [&] { shown.search->backspace(); }, [&] { shown.paint(); }},
                          {"plain keystroke", [&] { plain.proxy.setFilterFixedString(QStringLiteral("1")); },
                           [&] { plain.proxy.setFilterFixedString(QString()); },
                           [&] {
                               QCoreApplication::processEvents();
                               benchPaintFrame(&plain.view);
                           }});
}

void BM_ItemsScroll(benchmark::State& state) {
    ShownTab shown;
    Plain plain;
    plain.view.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    benchScrollsInTurn(state, {"items scroll", shown.list->verticalScrollBar(), shown.list->viewport()},
                       {"plain scroll", plain.view.verticalScrollBar(), plain.view.viewport()});
}
} // namespace

BENCHMARK(BM_ItemsKeystroke)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ItemsScroll)->Unit(benchmark::kMillisecond)->Iterations(2);

int main(int argc, char** argv) {
    return benchMain(argc, argv, [] {
        benchVerdict("10,000 items, a search keystroke", "items keystroke", "plain keystroke", kBenchLimit);
        benchVerdict("10,000 items, scrolling end to end", "items scroll", "plain scroll",
                     kBenchScrollLimit);
    });
}
