/*
 * Reads the menu analysis and the unsold lists into one MenuReportAnswer. Small records are read
 * by their tables, while the analysis rows stay raw JSON until asked for. MenuAbcRows therefore
 * has two ways to an amount or a group letter, the finished record or the raw object, and both
 * must give the same answer. The present flags and repeatKnown are worked out from what was sent
 * and are marked readOnly.
 */
#include "state/reports/menu_report_records.h"

#include "state/common/loose_fields.h"
#include "state/reports/report_kinds.h"

#include <limits>

using namespace Qt::StringLiterals;

namespace {

// The member of a basis, "revenue", "quantity" or "margin"; empty for another.
template <typename T> T ofBasis(const QString& basis, const T& revenue, const T& quantity, const T& margin) {
    // T() is the empty answer of either caller: an empty text for a group letter, none for an
    // optional amount.
    return basis == u"revenue" ? revenue : basis == u"quantity" ? quantity : basis == u"margin" ? margin : T();
}

// An object, whatever it holds.
struct IsObject : KindOf<bool, true> {
    static bool read(const QJsonValue& value) { return value.isObject(); }
    // A bool cannot rebuild the object it was read from, so there is nothing to write but a null.
    static QJsonValue write(bool) { return QJsonValue(); }
};

} // namespace

QString MenuAbcGroups::of(const QString& basis) const {
    return ofBasis(basis, revenue, quantity, margin);
}

// There is no "present" member in the JSON: the flag is derived from whether the object holds
// anything, hence readOnly.
RECORD_TABLE(MenuAbcGroups, member<&R::present, NotEmptyObject>("").readOnly(), FIELD(revenue, LooseString),
             FIELD(quantity, LooseString), FIELD(margin, LooseString))

RECORD_TABLE(MenuRepeat, FIELD(guests, LooseSafeWhole), FIELD(repeated, LooseSafeWhole), FIELD(sharePct, LooseOptText),
             FIELD(categorySharePct, LooseOptText))

RECORD_TABLE(MenuXyz, member<&R::present, NotEmptyObject>("").readOnly(), FIELD(group, LooseString),
             FIELD(variation, LooseOptText))

std::optional<QString> MenuAbcRow::amountOf(const QString& basis) const {
    return ofBasis(basis, revenue, quantity, margin);
}

// The inCategory object is read twice, once for the flag and once for its average. An object
// without averageMarginPerSale thus sets the flag and leaves the average none. The "previous" and
// "recommendation" objects are flattened by dotted paths.
RECORD_TABLE(MenuAbcRow, FIELD(variantId, LooseKey), FIELD(name, LooseString), FIELD(size, LooseString),
             FIELD(category, LooseString), FIELD(quantity, LooseOptText), FIELD(revenue, LooseOptText),
             FIELD(cost, LooseOptText), FIELD(margin, LooseOptText), FIELD(marginPct, LooseOptText),
             FIELD(marginPerSale, LooseOptText), FIELD(noRecipe, LooseTrue), FIELD(groups, LooseNested<MenuAbcGroups>),
             member<&R::previousQuantity, LooseOptText>("previous.quantity"),
             member<&R::previousRevenue, LooseOptText>("previous.revenue"),
             member<&R::previousGroups, LooseNested<MenuAbcGroups>>("previous.groups"),
             member<&R::adviceCode, LooseString>("recommendation.code"),
             member<&R::adviceText, LooseString>("recommendation.text"),
             member<&R::inCategory, IsObject>("inCategory").readOnly(),
             member<&R::categoryAverageMarginPerSale, LooseOptText>("inCategory.averageMarginPerSale"),
             FIELD(repeat, LooseNested<MenuRepeat>), FIELD(xyz, LooseNested<MenuXyz>))

std::optional<QString> MenuAbcRows::amountOf(qsizetype i, const QString& basis) const {
    // A row that was already read answers from its record; any other is looked up in its raw
    // object, and no record is made for it.
    if (const std::optional<MenuAbcRow>& made = readAlready(i))
        return made->amountOf(basis);
    // The basis becomes a JSON key below. Without this check "cost" would return the row's cost
    // from the raw object, yet none once the row had been read.
    if (basis != u"revenue" && basis != u"quantity" && basis != u"margin")
        return std::nullopt;
    // Has to agree with the LooseOptText fields of the MenuAbcRow table, or a row's amount would
    // change once it is read.
    return looseOptText(object(i), basis);
}

QString MenuAbcRows::groupOf(qsizetype i, const QString& basis) const {
    if (const std::optional<MenuAbcRow>& made = readAlready(i))
        return made->groups.of(basis);
    // Same guard as in amountOf: only the three known bases may be used as a key.
    if (basis != u"revenue" && basis != u"quantity" && basis != u"margin")
        return {};
    // If "groups" is missing or no object, toObject() gives an empty one and the letter comes out
    // empty, with no separate check.
    const QJsonValue letter = object(i).value("groups"_L1).toObject().value(basis);
    return letter.isString() ? letter.toString() : QString();
}

// The same table reads the totals of this period and of the previous one; an amount not given
// stays none, not zero.
RECORD_TABLE(MenuAbcTotals, FIELD(revenue, LooseOptText), FIELD(quantity, LooseOptText), FIELD(margin, LooseOptText),
             FIELD(marginPct, LooseOptText))

RECORD_TABLE(MenuAbcReport, FIELD(rows, LazyRows<MenuAbcRows>), FIELD(totals, LooseNested<MenuAbcTotals>),
             FIELD(previousTotals, LooseNested<MenuAbcTotals>), FIELD(abcAPct, LooseString), FIELD(abcBPct, LooseString),
             FIELD(xyzXPct, LooseOptText), FIELD(xyzYPct, LooseOptText), FIELD(xyzWeeks, ReportSmallWhole),
             FIELD(repeatDays, OrEmpty<ReportSmallWhole>), FIELD(repeatMinGuests, OrEmpty<ReportSmallWhole>),
             member<&R::repeatKnown, Given>("repeatLastFirstDay").readOnly())

RECORD_TABLE(UnsoldDish, FIELD(variantId, LooseKey), FIELD(name, LooseString), FIELD(size, LooseString),
             FIELD(category, LooseString), FIELD(restaurantName, LooseString), FIELD(restaurantId, LooseKey),
             FIELD(lastSoldOn, ReportDate), FIELD(daysWithout, LooseOptText))

RECORD_TABLE(StopListEntry, FIELD(variantId, LooseKey), FIELD(name, LooseString), FIELD(size, LooseString),
             FIELD(restaurantName, LooseString), FIELD(restaurantId, LooseKey), FIELD(channel, LooseString),
             FIELD(reason, LooseString), FIELD(since, LooseString), FIELD(hours, LooseOptText))

// An empty answer shows neither list.
RECORD_TABLE(UnsoldReport, member<&R::present, NotEmptyObject>("").readOnly(), FIELD(days, OrEmpty<ReportSmallWhole>),
             FIELD(unsold, LooseList<UnsoldDish>), FIELD(stopListMaxHours, LooseOptText),
             FIELD(stopList, LooseList<StopListEntry>))

RECORD_TABLE(MenuReportAnswer, FIELD(menu, LooseNested<MenuAbcReport>), FIELD(unsold, LooseNested<UnsoldReport>))
