#include "state/reports/menu_report_records.h"

#include "state/common/loose_fields.h"

#include <limits>

using namespace Qt::StringLiterals;

namespace {
// A whole number within int; none for a fraction, a text, or one beyond int.
std::optional<int> smallWhole(const QJsonValue& value) {
    const std::optional<qint64> n = looseWhole(value);
    if (!n || *n < std::numeric_limits<int>::min() || *n > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(*n);
}
} // namespace

namespace {
// The member of a basis, "revenue", "quantity" or "margin"; empty for another.
template <typename T> T ofBasis(const QString& basis, const T& revenue, const T& quantity, const T& margin) {
    return basis == u"revenue" ? revenue : basis == u"quantity" ? quantity : basis == u"margin" ? margin : T();
}
} // namespace

QString MenuAbcGroups::of(const QString& basis) const {
    return ofBasis(basis, revenue, quantity, margin);
}

MenuAbcGroups MenuAbcGroups::fromJson(const QJsonObject& json) {
    return MenuAbcGroups{.present = !json.isEmpty(),
                         .revenue = looseString(json, "revenue"_L1),
                         .quantity = looseString(json, "quantity"_L1),
                         .margin = looseString(json, "margin"_L1)};
}

std::optional<QString> MenuAbcRow::amountOf(const QString& basis) const {
    return ofBasis(basis, revenue, quantity, margin);
}

MenuAbcRow MenuAbcRow::fromJson(const QJsonObject& json) {
    MenuAbcRow row;
    row.variantId = looseKey(json.value("variantId"_L1)).value_or(QString());
    row.name = looseString(json, "name"_L1);
    row.size = looseString(json, "size"_L1);
    row.category = looseString(json, "category"_L1);
    row.quantity = looseOptText(json, u"quantity"_s);
    row.revenue = looseOptText(json, u"revenue"_s);
    row.cost = looseOptText(json, u"cost"_s);
    row.margin = looseOptText(json, u"margin"_s);
    row.marginPct = looseOptText(json, u"marginPct"_s);
    row.marginPerSale = looseOptText(json, u"marginPerSale"_s);
    row.noRecipe = json.value("noRecipe"_L1).toBool();
    row.groups = MenuAbcGroups::fromJson(json.value("groups"_L1).toObject());
    const QJsonObject previous = json.value("previous"_L1).toObject();
    row.previousQuantity = looseOptText(previous, u"quantity"_s);
    row.previousRevenue = looseOptText(previous, u"revenue"_s);
    row.previousGroups = MenuAbcGroups::fromJson(previous.value("groups"_L1).toObject());
    const QJsonObject advice = json.value("recommendation"_L1).toObject();
    row.adviceCode = looseString(advice, "code"_L1);
    row.adviceText = looseString(advice, "text"_L1);
    const QJsonValue inCategory = json.value("inCategory"_L1);
    row.inCategory = inCategory.isObject();
    row.categoryAverageMarginPerSale = looseOptText(inCategory.toObject(), u"averageMarginPerSale"_s);
    const QJsonObject repeat = json.value("repeat"_L1).toObject();
    row.repeat = MenuRepeat{.guests = looseWhole(repeat.value("guests"_L1)),
                            .repeated = looseWhole(repeat.value("repeated"_L1)),
                            .sharePct = looseOptText(repeat, u"sharePct"_s),
                            .categorySharePct = looseOptText(repeat, u"categorySharePct"_s)};
    const QJsonObject xyz = json.value("xyz"_L1).toObject();
    row.xyz = MenuXyz{.present = !xyz.isEmpty(),
                      .group = looseString(xyz, "group"_L1),
                      .variation = looseOptText(xyz, u"variation"_s)};
    return row;
}

std::optional<QString> MenuAbcRows::amountOf(qsizetype i, const QString& basis) const {
    if (const std::optional<MenuAbcRow>& made = readAlready(i))
        return made->amountOf(basis);
    if (basis != u"revenue" && basis != u"quantity" && basis != u"margin")
        return std::nullopt;
    return looseOptText(object(i), basis);
}

QString MenuAbcRows::groupOf(qsizetype i, const QString& basis) const {
    if (const std::optional<MenuAbcRow>& made = readAlready(i))
        return made->groups.of(basis);
    if (basis != u"revenue" && basis != u"quantity" && basis != u"margin")
        return {};
    const QJsonValue letter = object(i).value("groups"_L1).toObject().value(basis);
    return letter.isString() ? letter.toString() : QString();
}

namespace {
MenuAbcTotals totalsOf(const QJsonObject& json) {
    return MenuAbcTotals{.revenue = looseOptText(json, u"revenue"_s),
                         .quantity = looseOptText(json, u"quantity"_s),
                         .margin = looseOptText(json, u"margin"_s),
                         .marginPct = looseOptText(json, u"marginPct"_s)};
}
} // namespace

MenuAbcReport MenuAbcReport::fromJson(const QJsonObject& json) {
    const QJsonValue lastFirstDay = json.value("repeatLastFirstDay"_L1);
    return MenuAbcReport{.rows = MenuAbcRows(json.value("rows"_L1).toArray()),
                         .totals = totalsOf(json.value("totals"_L1).toObject()),
                         .previousTotals = totalsOf(json.value("previousTotals"_L1).toObject()),
                         .abcAPct = looseString(json, "abcAPct"_L1),
                         .abcBPct = looseString(json, "abcBPct"_L1),
                         .xyzXPct = looseOptText(json, u"xyzXPct"_s),
                         .xyzYPct = looseOptText(json, u"xyzYPct"_s),
                         .xyzWeeks = smallWhole(json.value("xyzWeeks"_L1)),
                         .repeatDays = smallWhole(json.value("repeatDays"_L1)).value_or(0),
                         .repeatMinGuests = smallWhole(json.value("repeatMinGuests"_L1)).value_or(0),
                         .repeatKnown = !lastFirstDay.isNull() && !lastFirstDay.isUndefined()};
}

UnsoldDish UnsoldDish::fromJson(const QJsonObject& json) {
    return UnsoldDish{.variantId = looseKey(json.value("variantId"_L1)).value_or(QString()),
                      .name = looseString(json, "name"_L1),
                      .size = looseString(json, "size"_L1),
                      .category = looseString(json, "category"_L1),
                      .restaurantName = looseString(json, "restaurantName"_L1),
                      .restaurantId = looseKey(json.value("restaurantId"_L1)).value_or(QString()),
                      .lastSoldOn = QDate::fromString(looseString(json, "lastSoldOn"_L1), Qt::ISODate),
                      .daysWithout = looseOptText(json, u"daysWithout"_s)};
}

StopListEntry StopListEntry::fromJson(const QJsonObject& json) {
    return StopListEntry{.variantId = looseKey(json.value("variantId"_L1)).value_or(QString()),
                         .name = looseString(json, "name"_L1),
                         .size = looseString(json, "size"_L1),
                         .restaurantName = looseString(json, "restaurantName"_L1),
                         .restaurantId = looseKey(json.value("restaurantId"_L1)).value_or(QString()),
                         .channel = looseString(json, "channel"_L1),
                         .reason = looseString(json, "reason"_L1),
                         .since = looseString(json, "since"_L1),
                         .hours = looseOptText(json, u"hours"_s)};
}

UnsoldReport UnsoldReport::fromJson(const QJsonObject& json) {
    return UnsoldReport{.present = !json.isEmpty(),
                        .days = smallWhole(json.value("days"_L1)).value_or(0),
                        .unsold = looseList(json, "unsold"_L1, UnsoldDish::fromJson),
                        .stopListMaxHours = looseOptText(json, u"stopListMaxHours"_s),
                        .stopList = looseList(json, "stopList"_L1, StopListEntry::fromJson)};
}

MenuReportAnswer MenuReportAnswer::fromJson(const QJsonObject& json) {
    return MenuReportAnswer{.menu = MenuAbcReport::fromJson(json.value("menu"_L1).toObject()),
                            .unsold = UnsoldReport::fromJson(json.value("unsold"_L1).toObject())};
}
