/*
 * Turns promotions from the server's JSON into records and a promotion version back into a request
 * body. Reading runs through the member tables, where the small kinds below settle what an absent
 * or odd value becomes. Writing a version goes through toJson instead, which picks the parameters
 * by mechanic and lays the edited conditions over the ones that were loaded. Several values are
 * therefore held twice, as editable text and as they came, and toJson decides for each which of
 * the two is sent.
 */
#include "state/guests/promotion_records.h"

#include "format/json_number.h"
#include "state/common/loose_fields.h"
#include "state/common/loose_kinds.h"

#include <QJsonArray>
#include <QRegularExpression>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The texts of a list (numbers by their digits), other entries left out.
struct PlainTexts : KindOf<QStringList, true> {
    // A value that is not an array reads as an empty list, because toArray then gives an empty
    // array. [1, "2", {}] gives "1" and "2".
    static QStringList read(const QJsonValue& list) {
        QStringList out;
        for (const QJsonValue& each : list.toArray())
            if (const std::optional<QString> text = looseOptText(each))
                out << *text;
        return out;
    }
    static QJsonValue write(const QStringList& texts) { return Texts::write(texts); }
};

// Birthday days whenever the key is there, null included: the builder shows the condition.
struct BirthdayDays : KindOf<std::optional<PromotionBirthdayDays>, true> {
    // Only a missing key is undefined. A null goes on as an empty object and still makes a set
    // record, so toJson sends the condition again instead of dropping it.
    static Value read(const QJsonValue& value) {
        return value.isUndefined() ? Value() : Value(PromotionBirthdayDays::fromJson(value.toObject()));
    }
    static QJsonValue write(const Value& days) { return days ? recordBody(*days) : QJsonValue(); }
};

// The value as it came, kept to be sent back unchanged; none when absent or null.
struct AsSent : KindOf<std::optional<QJsonValue>, true> {
    static Value read(const QJsonValue& value) {
        return record_fields::given(value) ? Value(value) : Value();
    }
    static QJsonValue write(const Value& value) { return value.value_or(QJsonValue()); }
};

// A whole number written from its digits; the builder checked them, anything else is 0.
qint64 wholeOf(const std::optional<QString>& text) {
    // The pattern must cover the whole text, so "12.5" and "9:00" give 0. Eighteen digits always
    // fit a qint64, so toLongLong cannot overflow; a text of nineteen digits gives 0 as well.
    static const QRegularExpression digits(QRegularExpression::anchoredPattern(u"[+-]?[0-9]{1,18}"_s));
    const QString trimmed = text.value_or(QString()).trimmed();
    return digits.match(trimmed).hasMatch() ? trimmed.toLongLong() : 0;
}

// Sends "3" as the number 3. An unset text becomes 0, so callers that want the member left out
// must test for it first.
QJsonValue wholeValue(const std::optional<QString>& text) {
    return QJsonValue(wholeOf(text));
}

// Amounts stay text, so "10.50" keeps its digits and is not rounded through a double. An unset one
// goes as an empty string, not as null.
QJsonValue amountValue(const std::optional<QString>& text) {
    return QJsonValue(text.value_or(QString()));
}

} // namespace

// The empty name gives WholeObject the step object itself and not one of its members. toJson
// prefers that copy to the two texts read beside it.
RECORD_TABLE(PromotionStep, FIELD(from, LooseOptText), FIELD(percent, LooseOptText),
             member<&R::loaded, WholeObject>("").readOnly())

RECORD_TABLE(PromotionBundleItem, FIELD(productId, LooseKey), FIELD(quantity, LooseWhole))

RECORD_TABLE(PromotionParams, FIELD(percent, LooseOptText), FIELD(amount, LooseOptText),
             FIELD(n, LooseOptText), FIELD(m, LooseOptText), FIELD(variantId, LooseOptKey),
             FIELD(steps, LooseList<PromotionStep>), FIELD(items, LooseList<PromotionBundleItem>),
             FIELD(price, LooseOptText))

RECORD_TABLE(PromotionHours, FIELD(from, LooseText), FIELD(to, LooseText))

RECORD_TABLE(PromotionBirthdayDays, FIELD(before, LooseText), FIELD(after, LooseText))

// The whole object is kept too (shared, not copied: a list of a thousand promotions is read at
// once): the writer sends back the conditions the builder does not know.
RECORD_TABLE(PromotionConditions, FIELD(restaurantIds, PlainTexts), FIELD(categoryIds, PlainTexts),
             FIELD(weekdays, PlainTexts), FIELD(hours, LooseOptNested<PromotionHours>),
             FIELD(channels, PlainTexts), FIELD(minCheck, LooseOptText), FIELD(systemSegment, LooseOptString),
             FIELD(orderNo, LooseWhole), FIELD(repeatWithinDays, LooseOptText),
             FIELD(birthdayDays, BirthdayDays), FIELD(inactiveDays, LooseOptText),
             member<&R::others, WholeObject>("").readOnly())

// Read by its table; its body is written by hand (toJson): which parameters go depends on the
// mechanic, whole numbers go as numbers, and unknown conditions go back as they came.
RECORD_TABLE(PromotionVersion, FIELD(name, LooseText), FIELD(versionNo, LooseWhole),
             FIELD(validFrom, LooseOptString), FIELD(validTo, LooseOptString),
             member<&R::validFromAt, LooseInstant>("validFrom").readOnly(),
             member<&R::validToAt, LooseInstant>("validTo").readOnly(), FIELD(mechanic, LooseString),
             FIELD(params, LooseNested<PromotionParams>), FIELD(conditions, LooseNested<PromotionConditions>),
             FIELD(priority, LooseOptText), FIELD(compatibilityGroup, LooseOptText),
             FIELD(usageLimitTotal, LooseOptText),
             member<&R::usageLimitTotalLoaded, AsSent>("usageLimitTotal").readOnly(),
             FIELD(usageLimitPerCustomer, LooseOptText), FIELD(requiresCode, LooseTrue),
             FIELD(exclusive, LooseTrue), FIELD(combinableWithManual, LooseTrue),
             FIELD(allowBonusSpend, LooseNotFalse), FIELD(templateCode, LooseOptString))

QJsonObject PromotionVersion::toJson() const {
    // At most one branch fills the parameters, so values left over from another mechanic stay in
    // the record but are not sent: a PERCENT version with an old amount sends the percent alone.
    // An unknown mechanic sends an empty params object.
    QJsonObject paramsJson;
    if (mechanic == u"PERCENT") {
        paramsJson.insert(u"percent"_s, amountValue(params.percent));
    } else if (mechanic == u"FIXED") {
        paramsJson.insert(u"amount"_s, amountValue(params.amount));
    } else if (mechanic == u"N_PLUS_M") {
        // Both are counts and go as numbers: "2" and "1" become {"n": 2, "m": 1}.
        paramsJson.insert(u"n"_s, wholeValue(params.n));
        paramsJson.insert(u"m"_s, wholeValue(params.m));
    } else if (mechanic == u"GIFT") {
        paramsJson.insert(u"variantId"_s, params.variantId.value_or(QString()));
    } else if (mechanic == u"THRESHOLD") {
        QJsonArray steps;
        // A step that still holds its loaded object goes back as that object, whatever its from
        // and percent say. Code that changes a loaded step must empty loaded, or the change is not
        // sent. A new step is built from its two texts.
        for (const PromotionStep& step : params.steps)
            steps.append(!step.loaded.isEmpty() ? step.loaded
                                                : QJsonObject{{u"from"_s, amountValue(step.from)},
                                                              {u"percent"_s, amountValue(step.percent)}});
        paramsJson.insert(u"steps"_s, steps);
    } else if (mechanic == u"BUNDLE") {
        QJsonArray items;
        // An item without a quantity is sent with 1, written out, so the body always names a
        // number.
        for (const PromotionBundleItem& item : params.items)
            items.append(
                QJsonObject{{u"productId"_s, item.productId}, {u"quantity"_s, item.quantity.value_or(1)}});
        paramsJson.insert(u"items"_s, items);
        paramsJson.insert(u"price"_s, amountValue(params.price));
    }

    const PromotionConditions& c = conditions;
    // Starts from everything that was loaded, so conditions with no field here survive a save. The
    // copy detaches on its first change and the record keeps its own object.
    QJsonObject conditionsJson = c.others;
    // The edited keys are taken out before any is written. Otherwise a condition cleared in the
    // builder, such as a minCheck of "3000", would return from the loaded object. A condition that
    // becomes editable needs its key here as well as an insert below. restaurantIds is not in the
    // list, so the branches go back as loaded.
    for (const QString& key :
         {u"categoryIds"_s, u"channels"_s, u"weekdays"_s, u"hours"_s, u"minCheck"_s, u"systemSegment"_s,
          u"orderNo"_s, u"repeatWithinDays"_s, u"birthdayDays"_s, u"inactiveDays"_s})
        conditionsJson.remove(key);
    if (!c.categoryIds.isEmpty())
        conditionsJson.insert(u"categoryIds"_s, QJsonArray::fromStringList(c.categoryIds));
    // An empty list is left out just like an unset one, so both are sent as no limit on channels.
    if (c.channels && !c.channels->isEmpty())
        conditionsJson.insert(u"channels"_s, QJsonArray::fromStringList(*c.channels));
    if (c.weekdays && !c.weekdays->isEmpty()) {
        QList<qint64> days;
        for (const QString& day : *c.weekdays)
            days << wholeOf(day);
        // Sorted after conversion, so the order is by number: "5", "1", "3" go as [1, 3, 5] in
        // whatever order they were picked. Repeated days are kept, and a text that is no whole
        // number counts as 0 and comes first.
        std::sort(days.begin(), days.end());
        QJsonArray list;
        for (qint64 day : days)
            list.append(day);
        conditionsJson.insert(u"weekdays"_s, list);
    }
    // Both ends go together as whole numbers: "9" and "21" become {"from": 9, "to": 21}.
    if (c.hours)
        conditionsJson.insert(u"hours"_s, QJsonObject{{u"from"_s, wholeValue(c.hours->from)},
                                                      {u"to"_s, wholeValue(c.hours->to)}});
    // An amount, so it goes as text, unlike the day counts below.
    if (c.minCheck)
        conditionsJson.insert(u"minCheck"_s, *c.minCheck);
    if (c.systemSegment)
        conditionsJson.insert(u"systemSegment"_s, *c.systemSegment);
    if (c.orderNo)
        conditionsJson.insert(u"orderNo"_s, *c.orderNo);
    if (c.repeatWithinDays)
        conditionsJson.insert(u"repeatWithinDays"_s, wholeValue(c.repeatWithinDays));
    // Tests only that the record is set. Empty texts inside it still send the condition, with 0
    // for both ends.
    if (c.birthdayDays)
        conditionsJson.insert(u"birthdayDays"_s,
                              QJsonObject{{u"before"_s, wholeValue(c.birthdayDays->before)},
                                          {u"after"_s, wholeValue(c.birthdayDays->after)}});
    if (c.inactiveDays)
        conditionsJson.insert(u"inactiveDays"_s, wholeValue(c.inactiveDays));

    // These members go in every body, also when they hold their defaults; an unset priority is
    // sent as 0. The optional ones after them are left out entirely when unset, never sent as
    // null.
    QJsonObject fields{{u"name"_s, name},
                       {u"mechanic"_s, mechanic},
                       {u"params"_s, paramsJson},
                       {u"conditions"_s, conditionsJson},
                       {u"priority"_s, wholeValue(priority)},
                       {u"exclusive"_s, exclusive},
                       {u"combinableWithManual"_s, combinableWithManual},
                       {u"allowBonusSpend"_s, allowBonusSpend},
                       {u"requiresCode"_s, requiresCode}};
    if (compatibilityGroup)
        fields.insert(u"compatibilityGroup"_s, *compatibilityGroup);
    if (usageLimitPerCustomer)
        fields.insert(u"usageLimitPerCustomer"_s, wholeValue(usageLimitPerCustomer));
    // The loaded value is sent, not the usageLimitTotal text, so a number stays a number and a
    // text stays a text. Changing the text alone does not change the body.
    if (usageLimitTotalLoaded)
        fields.insert(u"usageLimitTotal"_s, *usageLimitTotalLoaded);
    // The server's own text goes back, not the validToAt instant, so its offset and precision are
    // not rewritten.
    if (validTo)
        fields.insert(u"validTo"_s, *validTo);
    if (templateCode)
        fields.insert(u"templateCode"_s, *templateCode);
    return fields;
}

// The current version is read through its own table, with its params and conditions, so one pass
// over a list entry fills the whole record.
RECORD_TABLE(Promotion, FIELD(id, LooseKey), FIELD(code, LooseString), FIELD(status, LooseString),
             FIELD(current, LooseNested<PromotionVersion>))

RECORD_TABLE(PromotionEconomics, FIELD(orders, LooseWhole), FIELD(discountCost, LooseOptText),
             FIELD(revenue, LooseOptText), FIELD(grossProfit, LooseOptText), FIELD(avgCheck, LooseOptText),
             FIELD(promoCodeUses, LooseWhole))

RECORD_TABLE(PromotionProductVariant, FIELD(id, LooseText), FIELD(name, LooseString))

RECORD_TABLE(PromotionProduct, FIELD(id, LooseText), FIELD(name, LooseString),
             FIELD(variants, LooseList<PromotionProductVariant>))

RECORD_TABLE(PromoCode, FIELD(id, Id), FIELD(code, Text), FIELD(active, Truth).orDefault(),
             FIELD(promotionName, Text).orDefault(), FIELD(used, Whole).orDefault(),
             FIELD(maxUsesTotal, Whole), FIELD(maxUsesPerCustomer, Whole), FIELD(validTo, Text))
