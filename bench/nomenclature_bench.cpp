// One search keystroke on the nomenclature page over 10,000 items in 300 folders: the scope,
// the filters, the counters and the table refresh with its repaint, against a plain QTableView
// over a QSortFilterProxyModel of the same rows. Prints both medians and their ratio.
#include "bench_run.h"

#include "i18n/common/strings.h"
#include "theme/tabro_theme_data.h"
#include "ui/stock/folder_tree.h"
#include "ui/stock/nomenclature_page.h"
#include "widgets/table.h"

#include <QApplication>
#include <QJsonArray>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

constexpr int kItems = 10000;
constexpr int kFolders = 300;
constexpr int kRuns = 15;
const QSize kSize(1280, 800);

// Two levels: f0 to f29 are roots, and the other 270 hang under them, nine to a root, as f % 30
// always names a root. Folder f247 lies in f7. The sort order repeats every seven folders, so
// siblings can share one.
QList<QJsonObject> bigFolders() {
    QList<QJsonObject> folders;
    for (int f = 0; f < kFolders; ++f) {
        const QJsonValue parent = f < 30 ? QJsonValue(QJsonValue::Null) : QJsonValue(QStringLiteral("f%1").arg(f % 30));
        folders.append(QJsonObject{{"id", QStringLiteral("f%1").arg(f)}, {"parentId", parent},
                                   {"name", QStringLiteral("Папка %1").arg(f)}, {"sortOrder", f % 7}});
    }
    return folders;
}

// The remainders decide how many records fall in each case. The stock runs from "-5.5" to "44.5"
// and is below zero for five in every 50, or 1,000 items. Every fifth item has a null cost, which
// makes 2,000 without one. All 300 folders get 33 or 34 items.
QList<QJsonObject> bigItems() {
    static const char* kinds[] = {"RAW", "SEMI_FINISHED", "PACKAGING", "CONSUMABLE"};
    QList<QJsonObject> items;
    for (int i = 0; i < kItems; ++i)
        items.append(QJsonObject{{"id", QStringLiteral("i%1").arg(i)},
                                 {"name", QStringLiteral("Позиция склада %1").arg(i)},
                                 {"article", QStringLiteral("ART-%1").arg(i)},
                                 {"code", QStringLiteral("C%1").arg(i)},
                                 {"type", kinds[i % 4]},
                                 {"baseUnit", i % 3 ? "g" : "pcs"},
                                 {"folderId", QStringLiteral("f%1").arg(i % kFolders)},
                                 {"onHand", QStringLiteral("%1.5").arg(i % 50 - 5)},
                                 {"accountingUnitCost", i % 5 ? QJsonValue(QStringLiteral("%1.25").arg(i % 90)) : QJsonValue()}});
    return items;
}

// What one keystroke does on the page: both scopes, the counters, the rows and a painted frame.
double ourKeystroke(TabroTable& table, const QList<InventoryItem>& items, const FolderTree& tree,
                    const QString& search) {
    const auto start = std::chrono::steady_clock::now();
    const NomenclatureView view{.search = search, .costRight = true};
    // The counters are taken over this list, before nomenclatureFiltered() narrows it to the rows
    // shown, so they do not depend on that second step.
    const QList<InventoryItem> all = nomenclatureShown(items, tree, view, false);
    int noPrice = 0, negative = 0;
    for (const InventoryItem& item : all) {
        noPrice += nomenclaturePrice(item) ? 0 : 1;
        negative += nomenclatureNegative(item) ? 1 : 0;
    }
    QList<InventoryItem> shown;
    for (const InventoryItem& item : all)
        if (nomenclatureFiltered(item, view))
            shown.append(item);
    const NomenclatureRows rows = nomenclatureRows(appStrings(), shown, tree, true, true);
    // Fields not named here fall back to their defaults, which is why the columns are taken over
    // from the present params.
    table.setParams({.columns = table.params().columns, .rowCount = rows.count, .makeRow = rows.make,
                     .twoLines = rows.twoLines});
    benchPaintFrame(&table);
    // The counters are shown nowhere here; this keeps the compiler from dropping the loop that
    // works them out.
    benchmark::DoNotOptimize(noPrice + negative);
    return since(start);
}

// The text is matched literally, not as a pattern. For "1" the proxy keeps 3,439 of the 10,000
// rows, those whose number holds that digit.
double plainKeystroke(QTableView& view, QSortFilterProxyModel& proxy, const QString& search) {
    const auto start = std::chrono::steady_clock::now();
    proxy.setFilterFixedString(search);
    benchPaintFrame(&view);
    return since(start);
}

} // namespace

int main(int argc, char** argv) {
    // Has to come before the QApplication, which picks its platform plugin when it is constructed.
    // A platform already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    tabroApplyTheme(app, tabroTheme(BrandPalette::tabro(), TabroBrightness::light, TabroDensity::mouse));
    // Sheets and pages stand in place at once, as in every benchmark (bench_run.h).
    TabroMotion::setReduced(true);
    // Needed before the columns are made below, as they take their titles from appStrings().
    setAppStrings(stringsFor(QStringLiteral("ru")));

    // The page reads each answer once, on load; a keystroke works on the records.
    const QList<QJsonObject> itemMaps = bigItems();
    QList<InventoryItem> items;
    for (const QJsonObject& item : itemMaps)
        items << InventoryItem::fromJson(item);
    QList<InventoryFolder> folders;
    for (const QJsonObject& folder : bigFolders())
        folders << InventoryFolder::fromJson(folder);
    const FolderTree tree(folders);
    TabroTable table({.columns = nomenclatureColumns(appStrings(), true)});
    table.resize(kSize);
    table.show();
    QCoreApplication::processEvents();

    // Filled from the same records as the table. The model owns the items put into it. A null cost
    // reads as an empty string, so its cell is blank.
    QStandardItemModel model(kItems, 4);
    for (int i = 0; i < kItems; ++i) {
        const QJsonObject& item = itemMaps[i];
        model.setItem(i, 0, new QStandardItem(item.value(u"name").toString()));
        model.setItem(i, 1, new QStandardItem(item.value(u"type").toString()));
        model.setItem(i, 2, new QStandardItem(item.value(u"onHand").toString()));
        model.setItem(i, 3, new QStandardItem(item.value(u"accountingUnitCost").toString()));
    }
    QSortFilterProxyModel proxy;
    proxy.setSourceModel(&model);
    proxy.setFilterCaseSensitivity(Qt::CaseInsensitive);
    proxy.setFilterKeyColumn(0);
    QTableView view;
    view.setModel(&proxy);
    view.resize(kSize);
    view.show();
    QCoreApplication::processEvents();

    std::vector<double> ours, plain;
    for (int run = 0; run < kRuns; ++run) {
        // The first call of each pair clears the search and its time is thrown away, so the timed
        // one always narrows the full 10,000 rows. Taking the sides in turn spreads a slow spell
        // of the machine over both.
        ourKeystroke(table, items, tree, QString());
        ours.push_back(ourKeystroke(table, items, tree, QStringLiteral("1")));
        plainKeystroke(view, proxy, QString());
        plain.push_back(plainKeystroke(view, proxy, QStringLiteral("1")));
    }
    // The times are in seconds; the verdict gets milliseconds.
    const double a = median(ours) * 1000, b = median(plain) * 1000;
    benchVerdict("nomenclature, search keystroke over " + std::to_string(kItems) + " items", a, b, kBenchLimit);
    benchKeepVerdicts(argv[0]);
    // _Exit() runs no destructors and need not flush the output buffers, so the printed verdict
    // could be lost without this. The exit code is 0 whatever the verdict.
    std::fflush(stdout);
    std::_Exit(0);
}
