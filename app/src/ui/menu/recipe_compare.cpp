#include "ui/menu/recipe_compare.h"

#include "format/display_forms.h"
#include "format/json_number.h"
#include "i18n/menu.h"
#include "i18n/strings.h"
#include "i18n/tabro_strings.h"
#include "ui/common/value_texts.h"
#include "ui/menu/recipe_lines.h"
#include "ui/menu/recipe_workflow.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace {

QString itemOf(const QJsonObject& line) {
    return recipeText(line.value(u"itemId"));
}

QString nameOf(const QJsonObject& line) {
    return plainText(recipeText(line.value(u"itemName")));
}

QString unitName(const Strings& s, const QString& code) {
    return code.isEmpty() ? QString() : s.common().unit(code);
}

// A quantity of the line with the unit of its item.
QString qtyWithUnit(const Strings& s, const QJsonObject& line, const char16_t* key) {
    return decimalText(recipeQty(line.value(QStringView(key)))) + u' ' +
           unitName(s, recipeText(line.value(u"baseUnit")));
}

} // namespace

QStringList recipeChanges(const Strings& s, const QList<QJsonObject>& lines, const QList<QJsonObject>& source) {
    const MenuTexts& m = s.menu();
    QHash<QString, QJsonObject> before;
    for (const QJsonObject& line : source)
        before.insert(itemOf(line), line);
    QSet<QString> present;
    const QString netWord = m.net().toLower();
    QStringList changes;
    for (const QJsonObject& line : lines) {
        const QString itemId = itemOf(line);
        present.insert(itemId);
        const QString name = nameOf(line);
        const auto was = before.constFind(itemId);
        if (was == before.constEnd()) {
            changes << m.compareAdded(name, qtyWithUnit(s, line, u"grossQtyNorm"));
            continue;
        }
        if (recipeQty(was->value(u"grossQtyNorm")) != recipeQty(line.value(u"grossQtyNorm")))
            changes << m.compareChanged(name, qtyWithUnit(s, *was, u"grossQtyNorm"),
                                        qtyWithUnit(s, line, u"grossQtyNorm"));
        else if (recipeQty(was->value(u"netQtyNorm")) != recipeQty(line.value(u"netQtyNorm")))
            changes << m.compareChanged(name + u", "_s + netWord, qtyWithUnit(s, *was, u"netQtyNorm"),
                                        qtyWithUnit(s, line, u"netQtyNorm"));
    }
    for (const QJsonObject& line : source)
        if (!present.contains(itemOf(line)))
            changes << m.compareRemoved(nameOf(line));
    return changes;
}

std::optional<QString> recipeWasOf(const Strings& s, const QJsonObject& line, const QList<QJsonObject>& source) {
    const QString itemId = itemOf(line);
    for (const QJsonObject& was : source) {
        if (itemOf(was) != itemId)
            continue;
        const MenuTexts& m = s.menu();
        const QString unit = unitName(s, recipeText(line.value(u"baseUnit")));
        const QString gross = recipeQty(was.value(u"grossQtyNorm"));
        const QString net = recipeQty(was.value(u"netQtyNorm"));
        if (gross != recipeQty(line.value(u"grossQtyNorm")))
            return m.wasOf(decimalText(gross) + u' ' + unit);
        if (net != recipeQty(line.value(u"netQtyNorm")))
            return m.wasOf(m.net().toLower() + u' ' + decimalText(net) + u' ' + unit);
        return std::nullopt;
    }
    return std::nullopt;
}

RecipeCompareText recipeCompareText(const Strings& s, const RecipeComparison& compare,
                                    const std::optional<qint64>& versionNo,
                                    const QHash<QString, QString>& units) {
    const MenuTexts& m = s.menu();
    const auto qty = [&](const RecipeCompareLine& line, const QString& value) {
        const auto unit = units.constFind(line.itemId);
        return unit == units.constEnd() ? decimalText(value) : decimalText(value) + u' ' + unitName(s, *unit);
    };
    const std::optional<QString>& pct = compare.costDeltaPct;
    RecipeCompareText text{.title =
                               m.compareCost(RecipeLines::amountText(compare.costBefore),
                                             RecipeLines::amountText(compare.costAfter),
                                             pct ? std::optional<QString>(decimalText(*pct)) : std::nullopt)};
    if (versionNo)
        text.title = m.changesSince(QString::number(*versionNo)) + u". "_s + text.title;
    const QString netWord = m.net().toLower();
    for (const RecipeCompareLine& line : compare.lines) {
        const QString name = plainText(line.itemName);
        if (line.change == u"SAME")
            continue;
        if (line.change == u"ADDED")
            text.lines << m.compareAdded(name, qty(line, line.grossAfter));
        else if (line.change == u"REMOVED")
            text.lines << m.compareRemoved(name);
        else if (line.grossBefore == line.grossAfter)
            text.lines << m.compareChanged(name + u", "_s + netWord, qty(line, line.netBefore),
                                           qty(line, line.netAfter));
        else
            text.lines << m.compareChanged(name, qty(line, line.grossBefore), qty(line, line.grossAfter));
    }
    return text;
}

std::optional<QJsonObject> previousRecipeVersion(const QList<QJsonObject>& versions, const QJsonObject& version) {
    const std::optional<qint64> number = jsonInteger(version.value(u"versionNo"));
    std::optional<QJsonObject> previous;
    for (const QJsonObject& v : versions) {
        const std::optional<qint64> no = jsonInteger(v.value(u"versionNo"));
        if (number && no && *no < *number && !RecipeVersions::open(RecipeVersions::status(v)) &&
            RecipeVersions::sameLevel(v, version))
            previous = v;
    }
    return previous;
}

std::optional<QString> activeRecipeVersion(const QList<QJsonObject>& versions) {
    std::optional<QString> active;
    for (const QJsonObject& v : versions)
        if (RecipeVersions::status(v) == u"ACTIVE")
            active = recipeText(v.value(u"id"));
    return active;
}
