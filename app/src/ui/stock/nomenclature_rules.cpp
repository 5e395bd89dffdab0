/*
 * Decides which items the page shows and how each one reads in the table. An item passes the
 * folder scope, then the search, then the optional filters, and what is left keeps the order it
 * came in. Columns and rows are made by separate calls that must get the same cost right, or cells
 * and captions stop matching. Price and sign have one rule each, shared by the filters and the
 * row, so the two agree on an item.
 */
#include "ui/stock/nomenclature_rules.h"

#include "i18n/common/strings.h"
#include "i18n/stock/goods_texts.h"
#include "i18n/stock/items_texts.h"
#include "i18n/stock/stock_texts.h"
#include "ui/stock/stock_common.h"
#include "widgets/table.h"

std::optional<QString> nomenclatureFolderOf(const InventoryItem& item) {
    return item.folderId;
}

// ---- Rules -----------------------------------------------------------------------------------

std::optional<QString> nomenclaturePrice(const InventoryItem& item) {
    // Example: a semi-finished item with no recipe cost and an accounting cost of 120 is priced
    // 120. Its last purchase price is not looked at, even when it is the only one set.
    if (item.type == QStringLiteral("SEMI_FINISHED"))
        return item.recipeUnitCost ? item.recipeUnitCost : item.accountingUnitCost;
    return item.accountingUnitCost ? item.accountingUnitCost : item.lastPurchasePrice;
}

// Accepts a minus, digits and at most one point, with no conversion to a floating number. -0.05 is
// negative; -0.00 has no digit above zero and is not; -1,5 and -1.2.3 are unreadable and so are
// not either.
bool nomenclatureNegative(const InventoryItem& item) {
    // A plain scan rather than a pattern: the counters test every item on each keystroke.
    const QString text = item.onHand.value_or(QString()).trimmed();
    if (!text.startsWith(u'-'))
        return false;
    bool point = false;
    bool digits = false;
    bool nonZero = false;
    for (qsizetype i = 1; i < text.size(); ++i) {
        const QChar ch = text[i];
        if (ch == u'.' && !point) {
            point = true;
        } else if (ch >= u'0' && ch <= u'9') {
            digits = true;
            nonZero = nonZero || ch != u'0';
        } else {
            return false; // unreadable counts as zero
        }
    }
    return digits && nonZero;
}

bool nomenclatureMatches(const InventoryItem& item, const QString& search) {
    if (search.isEmpty())
        return true;
    // The search comes lowered; compared without a lowered copy of every field of every item.
    if (item.name.contains(search, Qt::CaseInsensitive))
        return true;
    for (const std::optional<QString>* field : {&item.article, &item.barcode, &item.code})
        if (*field && (*field)->contains(search, Qt::CaseInsensitive))
            return true;
    return false;
}

bool nomenclatureFiltered(const InventoryItem& item, const NomenclatureView& view) {
    if (view.kind && item.type != *view.kind)
        return false;
    // Without the cost right this filter lets nothing through, so it does not tell which items
    // lack a price.
    if (view.noPrice && (!view.costRight || nomenclaturePrice(item)))
        return false;
    if (view.negative && !nomenclatureNegative(item))
        return false;
    return true;
}

QList<InventoryItem> nomenclatureShown(const QList<InventoryItem>& items, const FolderTree& tree,
                                       const NomenclatureView& view, bool filters) {
    std::optional<QSet<QString>> branch;
    // A search leaves the selected folder aside unless it is asked to stay there. An unset branch
    // puts no limit on folders, while a set one also drops the items filed in no folder.
    if (view.selected && (view.search.isEmpty() || view.searchHere))
        branch = tree.branch(*view.selected);
    QList<InventoryItem> shown;
    for (const InventoryItem& item : items) {
        if (branch) {
            const std::optional<QString> folder = nomenclatureFolderOf(item);
            if (!folder || !branch->contains(*folder))
                continue;
        }
        if (!nomenclatureMatches(item, view.search))
            continue;
        if (filters && !nomenclatureFiltered(item, view))
            continue;
        shown.append(item);
    }
    return shown;
}

std::vector<TabroTableColumn> nomenclatureColumns(const Strings& s, bool costRight) {
    const GoodsTexts& g = s.goods();
    std::vector<TabroTableColumn> columns{{.caption = g.colName(), .share = 3},
                                          {.caption = g.colKind(), .share = 1.1},
                                          {.caption = g.colBalance(), .share = 1.1, .numeric = true}};
    // Stays last: nomenclatureRow appends its cost cell last, under the same flag.
    if (costRight)
        columns.push_back({.caption = g.colUnitCost(), .share = 1.4, .numeric = true});
    return columns;
}

namespace {

// Cells and styles are parallel lists, so a cell added here needs its style at the same position.
TabroTableRow nomenclatureRow(const Strings& s, const InventoryItem& item, const QString& path, bool pathLine,
                              bool costRight) {
    const GoodsTexts& g = s.goods();
    const StockTexts& t = s.stock();
    const TabroTheme& theme = TabroTheme::of();
    const QString& type = item.type;
    const QString& unit = item.baseUnit;
    const bool semi = type == QStringLiteral("SEMI_FINISHED");
    TabroTableRow row;
    row.key = QStringLiteral("register-") + item.id;
    TabroTableCellStyle name{.weight = 600};
    if (pathLine)
        name.detail = path;
    const QString kind = semi ? g.semiShort() : s.items().kind(type);
    TabroTableCellStyle kindStyle;
    if (!kind.isEmpty())
        kindStyle.badge = semi ? TabroStatus::info : TabroStatus::neutral;
    const QtyParts qty = qtyParts(t, item.onHand, unit);
    TabroTableCellStyle qtyStyle{.weight = 600, .detail = qty.second.value_or(QString())};
    if (nomenclatureNegative(item))
        qtyStyle.color = theme.problem.foreground;
    row.cells = QStringList{item.name, kind, qty.main};
    row.styles = {name, kindStyle, qtyStyle};
    if (costRight) {
        const std::optional<QString> price = nomenclaturePrice(item);
        if (price) {
            row.cells << unitCostText(t, price, unit);
            row.styles.push_back({});
        } else {
            // A missing price is worded rather than left blank; a semi-finished item gets no
            // second line about receipts.
            TabroTableCellStyle none{.weight = 700, .color = theme.attention.foreground};
            if (!semi && !item.lastPurchasePrice)
                none.detail = g.noReceipts();
            row.cells << g.noPrice();
            row.styles.push_back(none);
        }
    }
    return row;
}

bool hasDetail(const TabroTableRow& row) {
    return std::any_of(row.styles.begin(), row.styles.end(), [](const TabroTableCellStyle& s) { return !s.detail.isEmpty(); });
}

} // namespace

NomenclatureRows nomenclatureRows(const Strings& s, const QList<InventoryItem>& shown, const FolderTree& tree,
                                  bool pathLine, bool costRight) {
    // Many items share a folder: each path is joined once per refresh.
    auto paths = std::make_shared<std::vector<QString>>();
    if (pathLine) {
        QHash<QString, QString> joined;
        paths->reserve(size_t(shown.size()));
        for (const InventoryItem& item : shown) {
            const std::optional<QString> folder = nomenclatureFolderOf(item);
            if (!folder) {
                paths->push_back(QString());
                continue;
            }
            auto found = joined.constFind(*folder);
            if (found == joined.constEnd())
                found = joined.insert(*folder, tree.path(folder).join(QStringLiteral(" › ")));
            paths->push_back(*found);
        }
    }
    // make is called after this function returns, so it holds its own list of items and a share of
    // the paths. The strings are held by bare pointer and must live as long as rows may be asked
    // for.
    const Strings* texts = &s;
    const auto make = [texts, shown, paths, pathLine, costRight](int i) {
        return nomenclatureRow(*texts, shown[i], pathLine ? (*paths)[size_t(i)] : QString(), pathLine, costRight);
    };
    // A second line anywhere makes every line taller: a path answers at once, other details
    // are looked for row by row until one is found.
    bool twoLines = std::any_of(paths->begin(), paths->end(), [](const QString& path) { return !path.isEmpty(); });
    // Without a path this makes whole rows until one has a detail, through to the last row when
    // none has.
    for (int i = 0; !twoLines && i < shown.size(); ++i)
        twoLines = hasDetail(make(i));
    return {.count = int(shown.size()), .twoLines = twoLines, .make = make};
}
