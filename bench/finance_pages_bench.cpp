// The finance reference pages at the size of a large network: the categories tree of 3,000
// categories five levels deep (the tree walked, its rows made and the first frame painted)
// against a plain QTreeView over a QStandardItemModel of the same names, and the cash operation
// types table of 1,000 types (cells made, first frame) against a plain QTableView. Prints the
// medians and their ratios.
#include "bench_run.h"

#include "i18n/common/strings.h"
#include "i18n/finance/finance_texts.h"
#include "theme/tabro_theme_data.h"
#include "ui/finance/settings/cash_types_screen.h"
#include "ui/finance/settings/categories_screen.h"
#include "widgets/table.h"

#include <QApplication>
#include <QJsonArray>
#include <QScrollArea>
#include <QStandardItemModel>
#include <QTableView>
#include <QTreeView>

#include <cstdio>

namespace {
// Shared by both sides of the tree comparison. bigTree makes this many records once, and the same
// list is handed to ourTree and plainTree in each run.
constexpr int kCategories = 3000;
constexpr int kTypes = 1000;
// Timed passes per contestant. main takes the median of these, so a single slow pass does not
// decide the verdict.
constexpr int kRuns = 15;
const QSize kSize(1280, 800);

// 60 top categories, each the root of a chain of subtrees down to level 4; read once into
// records, as the page reads its answer, for both sides.
QList<MoneyCategory> bigTree() {
    // Parents go in ahead of their children, because a parent's index is always lower than its
    // child's. plainTree relies on this order to attach each item in a single pass.
    QList<MoneyCategory> out;
    for (int i = 0; i < kCategories; ++i) {
        // The remainders spread the variants over the list: c0, c3 and c6 are RENT and the two
        // between are OTHER_OPEX, while c0, c17 and c34 are inactive and reach our rows as off.
        QJsonObject c{{"id", QStringLiteral("c%1").arg(i)},
                      {"name", QStringLiteral("Статья расходов %1").arg(i)},
                      {"kind", i % 3 ? "OTHER_OPEX" : "RENT"},
                      {"active", i % 17 != 0}};
        // The first 60 get no parentId and are the roots. After them each parent takes four
        // children in a row: c60 to c63 hang under c0, c64 under c1, c299 under c59, and c300
        // starts the next level under c60.
        if (i >= 60)
            c.insert("parentId", QStringLiteral("c%1").arg((i - 60) / 4));
        out.append(MoneyCategory::fromJson(c));
    }
    return out;
}

// Read once into records, as the page reads its answer.
QList<CashOperationType> bigTypes() {
    QList<CashOperationType> out;
    // Different remainders keep the cell texts from being uniform. For example, t0 is an inactive
    // IN type with a supplier and a required photo, while t1 is an active OUT type with
    // counterparty NONE and no photo required.
    for (int i = 0; i < kTypes; ++i)
        out.append(
            CashOperationType::fromJson(QJsonObject{{"id", QStringLiteral("t%1").arg(i)},
                                                    {"name", QStringLiteral("Тип операции %1").arg(i)},
                                                    {"direction", i % 4 ? "OUT" : "IN"},
                                                    {"effect", "EXPENSE"},
                                                    {"counterpartyKind", i % 2 ? "NONE" : "SUPPLIER"},
                                                    {"categoryId", "c1"},
                                                    {"categoryName", QStringLiteral("Статья %1").arg(i % 40)},
                                                    {"amountLimit", "15000.00"},
                                                    {"commentRequired", true},
                                                    {"photoRequired", i % 3 == 0},
                                                    {"restaurantIds", QJsonArray{"r1", "r2"}},
                                                    {"active", i % 9 != 0}}));
    return out;
}

// Returns seconds for one full refill: flattening the categories into rows, handing them to the
// list and painting. The page and the list outlive the call, so the cost of creating the widgets
// is not in the figure.
double ourTree(QScrollArea& page, CategoryRows& list, const QList<MoneyCategory>& categories) {
    const auto start = std::chrono::steady_clock::now();
    const FinanceTexts& t = appStrings().finance();
    QList<CategoryRows::Row> rows;
    // The tree arrives as a flat sequence in which nesting survives only as row.depth, so the rows
    // must be appended in the order categoryTree gives them.
    for (const CategoryRow& row : categoryTree(categories, true)) {
        const MoneyCategory& c = row.category;
        rows.append({.id = c.id,
                     .name = c.name,
                     .details = t.categoryKinds().value(c.kind).value_or(QString()),
                     .depth = row.depth,
                     .off = !c.active});
    }
    list.setRows(std::move(rows));
    benchPaintFrame(&page);
    return since(start);
}

// The plain counterpart of ourTree: it builds a new item model from the same records, swaps it
// into the view and paints. Returns seconds.
double plainTree(QTreeView& view, const QList<MoneyCategory>& categories) {
    const auto start = std::chrono::steady_clock::now();
    // The view is the model's parent, so the last model, which no later run replaces, still has an
    // owner.
    auto* model = new QStandardItemModel(&view);
    // Finds a parent's item by category id while the model is being built. The pointers are
    // borrowed: appendRow gives each item to its parent or to the model's root.
    QHash<QString, QStandardItem*> byId;
    for (const MoneyCategory& c : categories) {
        auto* item = new QStandardItem(c.name);
        byId.insert(c.id, item);
        // A missing key gives a null pointer, which sends the item to the invisible root. That is
        // how the 60 top categories become top-level rows. A child placed before its parent in the
        // list would end up there too.
        QStandardItem* parent = byId.value(c.parentId.value_or(QString()));
        (parent ? parent : model->invisibleRootItem())->appendRow(item);
    }
    // Must be read before setModel, which replaces the view's model without deleting the previous
    // one.
    QAbstractItemModel* old = view.model();
    view.setModel(model);
    // A QTreeView starts with its branches collapsed, so without this it would lay out just the 60
    // roots, while our list is given the nested rows as well.
    view.expandAll();
    // There is no earlier model on the first run. On later runs deleteLater leaves the destruction
    // to the event loop, after the view has moved to the new model.
    if (old && old != model)
        old->deleteLater();
    benchPaintFrame(&view);
    return since(start);
}

// Times turning the types into cell texts, setting the rows and painting the frame, in seconds.
// The table is reused, so each run replaces the rows of the run before.
double ourTable(TabroTable& table, const QList<CashOperationType>& types) {
    const auto start = std::chrono::steady_clock::now();
    const FinanceTexts& f = appStrings().finance();
    const CashDeskTexts& d = appStrings().cashDesk();
    std::vector<TabroTableRow> rows;
    rows.reserve(size_t(types.size()));
    for (const CashOperationType& type : types) {
        // plainTable makes its texts with the same call inside its own timing, so the formatting
        // cost falls on both sides and the difference lies in the tables.
        const CashTypeTexts texts = cashTypeTexts(type, f, d);
        rows.push_back({.cells = {type.name, texts.operation, texts.counterparty, texts.destination,
                                  texts.limit, texts.requirements, texts.branches, texts.status}});
    }
    table.setRows(std::move(rows));
    benchPaintFrame(&table);
    return since(start);
}

// Refills the one model that main has attached to the view, so the view sees the reset and each
// appended row as they happen. Returns seconds.
double plainTable(QTableView& view, QStandardItemModel& model, const QList<CashOperationType>& types) {
    const auto start = std::chrono::steady_clock::now();
    const FinanceTexts& f = appStrings().finance();
    const CashDeskTexts& d = appStrings().cashDesk();
    // clear also drops the columns, so the count is set again. Eight matches the cells built
    // below, which are the same eight texts in the same order as in ourTable.
    model.clear();
    model.setColumnCount(8);
    for (const CashOperationType& type : types) {
        const CashTypeTexts texts = cashTypeTexts(type, f, d);
        QList<QStandardItem*> row;
        for (const QString& cell : {type.name, texts.operation, texts.counterparty, texts.destination,
                                    texts.limit, texts.requirements, texts.branches, texts.status})
            row.append(new QStandardItem(cell));
        model.appendRow(row);
    }
    benchPaintFrame(&view);
    return since(start);
}
} // namespace

int main(int argc, char** argv) {
    // QApplication picks its platform plugin while it is constructed, so the variable has to be
    // set before that. A value already in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    tabroApplyTheme(app, tabroTheme(BrandPalette::tabro(), TabroBrightness::light, TabroDensity::mouse));
    // Sheets and pages stand in place at once, as in every benchmark (bench_run.h).
    TabroMotion::setReduced(true);
    // Has to come before the column headings are read below and before the timed functions fetch
    // their texts from appStrings.
    setAppStrings(stringsFor(QStringLiteral("ru")));

    const QList<MoneyCategory> categories = bigTree();
    QScrollArea page;
    page.setWidgetResizable(true);
    // setWidget passes ownership of the list to the scroll area. The raw pointer is kept just to
    // refill it.
    auto* list = new CategoryRows([](const QString&, const QRect&) {});
    page.setWidget(list);
    page.resize(kSize);
    page.show();
    QTreeView tree;
    tree.resize(kSize);
    tree.show();

    const QList<CashOperationType> types = bigTypes();
    const QStringList heads = appStrings().finance().ctHead();
    std::vector<TabroTableColumn> columns;
    for (const QString& head : heads)
        columns.push_back({.caption = head});
    TabroTable table({.columns = columns});
    table.resize(kSize);
    table.show();
    QStandardItemModel model;
    QTableView view;
    view.setModel(&model);
    view.resize(kSize);
    view.show();
    // Lets the pending show and layout events of the four widgets run before the first timing
    // starts.
    QCoreApplication::processEvents();

    std::vector<double> oursTree, plainTrees, oursTable, plainTables;
    // The four passes alternate within each run, so a change in the machine's speed during the
    // benchmark touches both sides instead of only one.
    for (int run = 0; run < kRuns; ++run) {
        oursTree.push_back(ourTree(page, *list, categories));
        plainTrees.push_back(plainTree(tree, categories));
        oursTable.push_back(ourTable(table, types));
        plainTables.push_back(plainTable(view, model, types));
    }
    // The passes return seconds; the verdict is given milliseconds.
    benchVerdict("categories tree of " + std::to_string(kCategories) + ", rows and first frame",
                 median(oursTree) * 1000, median(plainTrees) * 1000, kBenchLimit);
    benchVerdict("cash operation types table of " + std::to_string(kTypes) + ", cells and first frame",
                 median(oursTable) * 1000, median(plainTables) * 1000, kBenchLimit);
    benchKeepVerdicts(argv[0]);
    // _Exit does not flush stdio buffers, so without this printed verdicts could be lost when the
    // output goes to a pipe or file.
    std::fflush(stdout);
    // Ends the process without running destructors, so the large models and widgets are not torn
    // down. The exit code is 0 whatever the verdicts say.
    std::_Exit(0);
}
