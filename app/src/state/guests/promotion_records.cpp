#include "state/guests/promotion_records.h"

#include "format/json_number.h"
#include "state/common/loose_fields.h"
#include "state/common/model_reader.h"

#include <QJsonArray>
#include <QRegularExpression>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The texts of a list (numbers by their digits), other entries left out.
QStringList plainTexts(const QJsonValue& list) {
    QStringList out;
    for (const QJsonValue& each : list.toArray())
        if (const std::optional<QString> text = looseOptText(each))
            out << *text;
    return out;
}

bool present(const QJsonObject& json, const QString& key) {
    const QJsonValue value = json.value(key);
    return !value.isUndefined() && !value.isNull();
}

// A whole number written from its digits; the builder checked them, anything else is 0.
qint64 wholeOf(const std::optional<QString>& text) {
    static const QRegularExpression digits(QRegularExpression::anchoredPattern(u"[+-]?[0-9]{1,18}"_s));
    const QString trimmed = text.value_or(QString()).trimmed();
    return digits.match(trimmed).hasMatch() ? trimmed.toLongLong() : 0;
}

QJsonValue wholeValue(const std::optional<QString>& text) {
    return QJsonValue(wholeOf(text));
}

QJsonValue amountValue(const std::optional<QString>& text) {
    return QJsonValue(text.value_or(QString()));
}

} // namespace

PromotionParams PromotionParams::fromJson(const QJsonObject& json) {
    PromotionParams p{.percent = looseOptText(json, u"percent"_s),
                      .amount = looseOptText(json, u"amount"_s),
                      .n = looseOptText(json, u"n"_s),
                      .m = looseOptText(json, u"m"_s),
                      .variantId = looseKey(json.value(u"variantId"_s)),
                      .price = looseOptText(json, u"price"_s)};
    for (const QJsonValue& each : json.value(u"steps"_s).toArray()) {
        const QJsonObject step = each.toObject();
        p.steps << PromotionStep{.from = looseOptText(step, u"from"_s),
                                 .percent = looseOptText(step, u"percent"_s),
                                 .loaded = step};
    }
    for (const QJsonValue& each : json.value(u"items"_s).toArray()) {
        const QJsonObject item = each.toObject();
        p.items << PromotionBundleItem{.productId = looseKey(item.value(u"productId"_s)).value_or(QString()),
                                       .quantity = jsonInteger(item.value(u"quantity"_s))};
    }
    return p;
}

PromotionConditions PromotionConditions::fromJson(const QJsonObject& json) {
    PromotionConditions c{.restaurantIds = plainTexts(json.value(u"restaurantIds"_s)),
                          .categoryIds = plainTexts(json.value(u"categoryIds"_s))};
    if (present(json, u"weekdays"_s))
        c.weekdays = plainTexts(json.value(u"weekdays"_s));
    if (const QJsonValue hours = json.value(u"hours"_s); hours.isObject())
        c.hours = PromotionHours{.from = looseText(hours.toObject(), u"from"_s),
                                 .to = looseText(hours.toObject(), u"to"_s)};
    if (present(json, u"channels"_s))
        c.channels = plainTexts(json.value(u"channels"_s));
    c.minCheck = looseOptText(json, u"minCheck"_s);
    c.systemSegment = looseOptString(json, "systemSegment"_L1);
    c.orderNo = jsonInteger(json.value(u"orderNo"_s));
    c.repeatWithinDays = looseOptText(json, u"repeatWithinDays"_s);
    if (json.contains(u"birthdayDays"_s)) {
        const QJsonObject days = json.value(u"birthdayDays"_s).toObject();
        c.birthdayDays = PromotionBirthdayDays{.before = looseText(days, u"before"_s),
                                               .after = looseText(days, u"after"_s)};
    }
    c.inactiveDays = looseOptText(json, u"inactiveDays"_s);
    // Shared, not copied: a list of a thousand promotions is read at once; the writer drops the
    // members it writes from their fields.
    c.others = json;
    return c;
}

PromotionVersion PromotionVersion::fromJson(const QJsonObject& json) {
    PromotionVersion v{.name = looseText(json, u"name"_s),
                       .versionNo = jsonInteger(json.value(u"versionNo"_s)),
                       .validFrom = looseOptString(json, "validFrom"_L1),
                       .validTo = looseOptString(json, "validTo"_L1),
                       .validFromAt = looseInstant(json.value(u"validFrom"_s)),
                       .validToAt = looseInstant(json.value(u"validTo"_s)),
                       .mechanic = looseString(json, "mechanic"_L1),
                       .params = PromotionParams::fromJson(json.value(u"params"_s).toObject()),
                       .conditions = PromotionConditions::fromJson(json.value(u"conditions"_s).toObject()),
                       .priority = looseOptText(json, u"priority"_s),
                       .compatibilityGroup = looseOptText(json, u"compatibilityGroup"_s),
                       .usageLimitTotal = looseOptText(json, u"usageLimitTotal"_s),
                       .usageLimitPerCustomer = looseOptText(json, u"usageLimitPerCustomer"_s),
                       .requiresCode = looseTrue(json.value(u"requiresCode"_s)),
                       .exclusive = looseTrue(json.value(u"exclusive"_s)),
                       .combinableWithManual = looseTrue(json.value(u"combinableWithManual"_s)),
                       .allowBonusSpend = json.value(u"allowBonusSpend"_s) != QJsonValue(false),
                       .templateCode = looseOptString(json, "templateCode"_L1)};
    if (present(json, u"usageLimitTotal"_s))
        v.usageLimitTotalLoaded = json.value(u"usageLimitTotal"_s);
    return v;
}

QJsonObject PromotionVersion::toJson() const {
    QJsonObject paramsJson;
    if (mechanic == u"PERCENT") {
        paramsJson.insert(u"percent"_s, amountValue(params.percent));
    } else if (mechanic == u"FIXED") {
        paramsJson.insert(u"amount"_s, amountValue(params.amount));
    } else if (mechanic == u"N_PLUS_M") {
        paramsJson.insert(u"n"_s, wholeValue(params.n));
        paramsJson.insert(u"m"_s, wholeValue(params.m));
    } else if (mechanic == u"GIFT") {
        paramsJson.insert(u"variantId"_s, params.variantId.value_or(QString()));
    } else if (mechanic == u"THRESHOLD") {
        QJsonArray steps;
        for (const PromotionStep& step : params.steps)
            steps.append(!step.loaded.isEmpty() ? step.loaded
                                                : QJsonObject{{u"from"_s, amountValue(step.from)},
                                                              {u"percent"_s, amountValue(step.percent)}});
        paramsJson.insert(u"steps"_s, steps);
    } else if (mechanic == u"BUNDLE") {
        QJsonArray items;
        for (const PromotionBundleItem& item : params.items)
            items.append(
                QJsonObject{{u"productId"_s, item.productId}, {u"quantity"_s, item.quantity.value_or(1)}});
        paramsJson.insert(u"items"_s, items);
        paramsJson.insert(u"price"_s, amountValue(params.price));
    }

    const PromotionConditions& c = conditions;
    QJsonObject conditionsJson = c.others;
    for (const QString& key :
         {u"categoryIds"_s, u"channels"_s, u"weekdays"_s, u"hours"_s, u"minCheck"_s, u"systemSegment"_s,
          u"orderNo"_s, u"repeatWithinDays"_s, u"birthdayDays"_s, u"inactiveDays"_s})
        conditionsJson.remove(key);
    if (!c.categoryIds.isEmpty())
        conditionsJson.insert(u"categoryIds"_s, QJsonArray::fromStringList(c.categoryIds));
    if (c.channels && !c.channels->isEmpty())
        conditionsJson.insert(u"channels"_s, QJsonArray::fromStringList(*c.channels));
    if (c.weekdays && !c.weekdays->isEmpty()) {
        QList<qint64> days;
        for (const QString& day : *c.weekdays)
            days << wholeOf(day);
        std::sort(days.begin(), days.end());
        QJsonArray list;
        for (qint64 day : days)
            list.append(day);
        conditionsJson.insert(u"weekdays"_s, list);
    }
    if (c.hours)
        conditionsJson.insert(u"hours"_s, QJsonObject{{u"from"_s, wholeValue(c.hours->from)},
                                                      {u"to"_s, wholeValue(c.hours->to)}});
    if (c.minCheck)
        conditionsJson.insert(u"minCheck"_s, *c.minCheck);
    if (c.systemSegment)
        conditionsJson.insert(u"systemSegment"_s, *c.systemSegment);
    if (c.orderNo)
        conditionsJson.insert(u"orderNo"_s, *c.orderNo);
    if (c.repeatWithinDays)
        conditionsJson.insert(u"repeatWithinDays"_s, wholeValue(c.repeatWithinDays));
    if (c.birthdayDays)
        conditionsJson.insert(u"birthdayDays"_s,
                              QJsonObject{{u"before"_s, wholeValue(c.birthdayDays->before)},
                                          {u"after"_s, wholeValue(c.birthdayDays->after)}});
    if (c.inactiveDays)
        conditionsJson.insert(u"inactiveDays"_s, wholeValue(c.inactiveDays));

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
    if (usageLimitTotalLoaded)
        fields.insert(u"usageLimitTotal"_s, *usageLimitTotalLoaded);
    if (validTo)
        fields.insert(u"validTo"_s, *validTo);
    if (templateCode)
        fields.insert(u"templateCode"_s, *templateCode);
    return fields;
}

Promotion Promotion::fromJson(const QJsonObject& json) {
    return Promotion{.id = looseKey(json.value(u"id"_s)).value_or(QString()),
                     .code = looseString(json, "code"_L1),
                     .status = looseString(json, "status"_L1),
                     .current = PromotionVersion::fromJson(json.value(u"current"_s).toObject())};
}

PromotionEconomics PromotionEconomics::fromJson(const QJsonObject& json) {
    return PromotionEconomics{.orders = jsonInteger(json.value(u"orders"_s)),
                              .discountCost = looseOptText(json, u"discountCost"_s),
                              .revenue = looseOptText(json, u"revenue"_s),
                              .grossProfit = looseOptText(json, u"grossProfit"_s),
                              .avgCheck = looseOptText(json, u"avgCheck"_s),
                              .promoCodeUses = jsonInteger(json.value(u"promoCodeUses"_s))};
}

PromotionProduct PromotionProduct::fromJson(const QJsonObject& json) {
    PromotionProduct product{.id = looseText(json, u"id"_s), .name = looseString(json, "name"_L1)};
    for (const QJsonValue& each : json.value(u"variants"_s).toArray()) {
        const QJsonObject variant = each.toObject();
        product.variants << PromotionProductVariant{.id = looseText(variant, u"id"_s),
                                                    .name = looseString(variant, "name"_L1)};
    }
    return product;
}

PromoCode PromoCode::fromJson(const QJsonObject& json) {
    const JsonFields f(json);
    return PromoCode{.id = f.text(u"id"_s),
                     .code = f.text(u"code"_s),
                     .active = f.optTruth(u"active"_s).value_or(false),
                     .promotionName = f.optText(u"promotionName"_s).value_or(QString()),
                     .used = f.optInteger(u"used"_s).value_or(0),
                     .maxUsesTotal = f.optInteger(u"maxUsesTotal"_s),
                     .maxUsesPerCustomer = f.optInteger(u"maxUsesPerCustomer"_s),
                     .validTo = f.optText(u"validTo"_s)};
}
