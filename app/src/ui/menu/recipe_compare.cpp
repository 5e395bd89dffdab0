/*
 * Turns differences between recipe versions into display texts and picks the versions to compare
 * with. Two sets of lines can be compared here item by item, by itemId, either as a whole list of
 * changes or as a short note for one line. A ready-made RecipeComparison is only worded, its
 * change kinds taken as given. All three give gross quantity precedence over net, so a line yields
 * at most one change. The functions keep no state and work only from their arguments.
 */
#include "ui/menu/recipe_compare.h"

#include "format/display_forms.h"
#include "i18n/common/strings.h"
#include "i18n/menu/menu_texts.h"
#include "i18n/tabro_strings.h"
#include "ui/common/value_texts.h"
#include "ui/menu/recipe_lines.h"
#include "ui/menu/recipe_workflow.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace {

QString unitName(const Strings& s, const QString& code) {
    return code.isEmpty() ? QString() : s.common().unit(code);
}

// A quantity of the line with the unit of its item.
QString qtyWithUnit(const Strings& s, const RecipeVersionLine& line, const QString& qty) {
    // The quantity comes apart from the line so that gross and net, old and new, share one format.
    return decimalText(qty) + u' ' + unitName(s, line.baseUnit);
}

} // namespace

// Additions and changes follow the order of lines; removals come last, in the order of source.
// Quantities are compared as stored strings, not as numbers.
QStringList recipeChanges(const Strings& s, const QList<RecipeVersionLine>& lines, const QList<RecipeVersionLine>& source) {
    const MenuTexts& m = s.menu();
    QHash<QString, RecipeVersionLine> before;
    // If source repeats an item, its last line is the one compared.
    for (const RecipeVersionLine& line : source)
        before.insert(line.itemId, line);
    QSet<QString> present;
    const QString netWord = m.net().toLower();
    QStringList changes;
    for (const RecipeVersionLine& line : lines) {
        present.insert(line.itemId);
        const QString name = plainText(line.itemName);
        const auto was = before.constFind(line.itemId);
        if (was == before.constEnd()) {
            changes << m.compareAdded(name, qtyWithUnit(s, line, line.grossQtyNorm));
            continue;
        }
        // Net is looked at only when gross is equal: gross 100 to 120 with net 80 to 90 gives one
        // entry, for gross.
        if (was->grossQtyNorm != line.grossQtyNorm)
            changes << m.compareChanged(name, qtyWithUnit(s, *was, was->grossQtyNorm),
                                        qtyWithUnit(s, line, line.grossQtyNorm));
        else if (was->netQtyNorm != line.netQtyNorm)
            changes << m.compareChanged(name + u", "_s + netWord, qtyWithUnit(s, *was, was->netQtyNorm),
                                        qtyWithUnit(s, line, line.netQtyNorm));
    }
    for (const RecipeVersionLine& line : source)
        if (!present.contains(line.itemId))
            changes << m.compareRemoved(plainText(line.itemName));
    return changes;
}

// Empty both when the item is absent from source and when its quantities are equal, so the result
// alone does not tell a new line from an unchanged one.
std::optional<QString> recipeWasOf(const Strings& s, const RecipeVersionLine& line, const QList<RecipeVersionLine>& source) {
    for (const RecipeVersionLine& was : source) {
        if (was.itemId != line.itemId)
            continue;
        const MenuTexts& m = s.menu();
        const QString unit = unitName(s, line.baseUnit);
        if (was.grossQtyNorm != line.grossQtyNorm)
            return m.wasOf(decimalText(was.grossQtyNorm) + u' ' + unit);
        if (was.netQtyNorm != line.netQtyNorm)
            return m.wasOf(m.net().toLower() + u' ' + decimalText(was.netQtyNorm) + u' ' + unit);
        return std::nullopt;
    }
    return std::nullopt;
}

// units maps an item id to its unit code; an item not in it shows the bare number.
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
        // Any kind other than SAME, ADDED and REMOVED is worded as a change; equal gross values
        // then mean the net pair is shown.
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

// The last match in list order wins: for version 3, a list ordered 1, 2, 3 gives 2, provided 2 is
// not open and has the same level. A version without a number has no previous one.
std::optional<RecipeVersion> previousRecipeVersion(const QList<RecipeVersion>& versions, const RecipeVersion& version) {
    std::optional<RecipeVersion> previous;
    for (const RecipeVersion& v : versions)
        if (version.versionNo && v.versionNo && *v.versionNo < *version.versionNo &&
            !RecipeVersions::open(v.status) && v.sameLevel(version))
            previous = v;
    return previous;
}

// With several ACTIVE versions the last in the list is returned; with none, the result is empty.
std::optional<QString> activeRecipeVersion(const QList<RecipeVersion>& versions) {
    std::optional<QString> active;
    for (const RecipeVersion& v : versions)
        if (v.status == u"ACTIVE")
            active = v.id;
    return active;
}
