#include "ui/stock/nomenclature_rules.h"

#include "i18n/goods.h"
#include "i18n/items.h"
#include "i18n/stock.h"
#include "i18n/strings.h"
#include "ui/stock/document_values.h"
#include "ui/stock/stock_common.h"
#include "widgets/table.h"

#include <QJsonDocument>

namespace {

using docvalues::decimalOf;

QString idOf(const QJsonObject& record) { return record.value(u"id").toString(); }

} // namespace

std::optional<QString> nomenclatureFolderOf(const QJsonObject& item) {
    const QJsonValue id = item.value(u"folderId");
    if (!id.isString() || id.toString().isEmpty())
        return std::nullopt;
    return id.toString();
}

// ---- Drag payload ----------------------------------------------------------------------------

const QString NomenclatureDrag::mimeType = QStringLiteral("application/x-ovelka-nomenclature");

QByteArray NomenclatureDrag::encode() const {
    const auto orNull = [](const std::optional<QString>& v) { return v ? QJsonValue(*v) : QJsonValue(QJsonValue::Null); };
    return QJsonDocument(QJsonObject{{QStringLiteral("folderId"), orNull(folderId)},
                                     {QStringLiteral("itemId"), orNull(itemId)},
                                     {QStringLiteral("name"), name}})
        .toJson(QJsonDocument::Compact);
}

std::optional<NomenclatureDrag> NomenclatureDrag::decode(const QByteArray& bytes) {
    const QJsonDocument doc = QJsonDocument::fromJson(bytes);
    if (!doc.isObject())
        return std::nullopt;
    const QJsonObject o = doc.object();
    const auto text = [&o](const char16_t* key) -> std::optional<QString> {
        const QJsonValue v = o.value(QStringView(key));
        return v.isString() ? std::optional<QString>(v.toString()) : std::nullopt;
    };
    NomenclatureDrag drag{.folderId = text(u"folderId"), .itemId = text(u"itemId"), .name = o.value(u"name").toString()};
    if (bool(drag.folderId) == bool(drag.itemId))
        return std::nullopt;
    return drag;
}

// ---- Rules -----------------------------------------------------------------------------------

std::optional<QString> nomenclaturePrice(const QJsonObject& item) {
    const bool semi = item.value(u"type").toString() == QStringLiteral("SEMI_FINISHED");
    const std::optional<QString> first = decimalOf(item.value(semi ? u"recipeUnitCost" : u"accountingUnitCost"));
    if (first)
        return first;
    return decimalOf(item.value(semi ? u"accountingUnitCost" : u"lastPurchasePrice"));
}

bool nomenclatureNegative(const QJsonObject& item) {
    // A plain scan rather than a pattern: the counters test every item on each keystroke.
    const QString text = jsonDecimalText(item.value(u"onHand")).trimmed();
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

bool nomenclatureMatches(const QJsonObject& item, const QString& search) {
    if (search.isEmpty())
        return true;
    // The search comes lowered; compared without a lowered copy of every field of every item.
    for (const char16_t* key : {u"name", u"article", u"barcode", u"code"}) {
        const QJsonValue v = item.value(QStringView(key));
        if (v.isString() && v.toString().contains(search, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

bool nomenclatureFiltered(const QJsonObject& item, const NomenclatureView& view) {
    if (view.kind && item.value(u"type").toString() != *view.kind)
        return false;
    if (view.noPrice && (!view.costRight || nomenclaturePrice(item)))
        return false;
    if (view.negative && !nomenclatureNegative(item))
        return false;
    return true;
}

QList<QJsonObject> nomenclatureShown(const QList<QJsonObject>& items, const FolderTree& tree,
                                     const NomenclatureView& view, bool filters) {
    std::optional<QSet<QString>> branch;
    if (view.selected && (view.search.isEmpty() || view.searchHere))
        branch = tree.branch(*view.selected);
    QList<QJsonObject> shown;
    for (const QJsonObject& item : items) {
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
    if (costRight)
        columns.push_back({.caption = g.colUnitCost(), .share = 1.4, .numeric = true});
    return columns;
}

namespace {

TabroTableRow nomenclatureRow(const Strings& s, const QJsonObject& item, const QString& path, bool pathLine,
                              bool costRight) {
    const GoodsTexts& g = s.goods();
    const StockTexts& t = s.stock();
    const TabroTheme& theme = TabroTheme::of();
    const QString type = item.value(u"type").toString();
    const QString unit = item.value(u"baseUnit").toString();
    const bool semi = type == QStringLiteral("SEMI_FINISHED");
    TabroTableRow row;
    row.key = QStringLiteral("register-") + idOf(item);
    TabroTableCellStyle name{.weight = 600};
    if (pathLine)
        name.detail = path;
    const QString kind = semi ? g.semiShort() : s.items().kind(type);
    TabroTableCellStyle kindStyle;
    if (!kind.isEmpty())
        kindStyle.badge = semi ? TabroStatus::info : TabroStatus::neutral;
    const QtyParts qty = qtyParts(t, decimalOf(item.value(u"onHand")), unit);
    TabroTableCellStyle qtyStyle{.weight = 600, .detail = qty.second.value_or(QString())};
    if (nomenclatureNegative(item))
        qtyStyle.color = theme.problem.foreground;
    row.cells = QStringList{item.value(u"name").toString(), kind, qty.main};
    row.styles = {name, kindStyle, qtyStyle};
    if (costRight) {
        const std::optional<QString> price = nomenclaturePrice(item);
        if (price) {
            row.cells << unitCostText(t, price, unit);
            row.styles.push_back({});
        } else {
            TabroTableCellStyle none{.weight = 700, .color = theme.attention.foreground};
            if (!semi && !decimalOf(item.value(u"lastPurchasePrice")))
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

NomenclatureRows nomenclatureRows(const Strings& s, const QList<QJsonObject>& shown, const FolderTree& tree,
                                  bool pathLine, bool costRight) {
    // Many items share a folder: each path is joined once per refresh.
    auto paths = std::make_shared<std::vector<QString>>();
    if (pathLine) {
        QHash<QString, QString> joined;
        paths->reserve(size_t(shown.size()));
        for (const QJsonObject& item : shown) {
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
    const Strings* texts = &s;
    const auto make = [texts, shown, paths, pathLine, costRight](int i) {
        return nomenclatureRow(*texts, shown[i], pathLine ? (*paths)[size_t(i)] : QString(), pathLine, costRight);
    };
    // A second line anywhere makes every line taller: a path answers at once, other details
    // are looked for row by row until one is found.
    bool twoLines = std::any_of(paths->begin(), paths->end(), [](const QString& path) { return !path.isEmpty(); });
    for (int i = 0; !twoLines && i < shown.size(); ++i)
        twoLines = hasDetail(make(i));
    return {.count = int(shown.size()), .twoLines = twoLines, .make = make};
}
