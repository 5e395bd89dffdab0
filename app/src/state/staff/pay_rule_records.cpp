#include "state/staff/pay_rule_records.h"

#include "format/json_number.h"
#include "state/common/loose_fields.h"

#include <QJsonArray>
#include <QJsonValue>

using namespace Qt::StringLiterals;

namespace {

// A member there with a text of its own, or a number; an empty text is none.
std::optional<QString> presentKey(const QJsonValue& value) {
    const std::optional<QString> key = looseKey(value);
    return key && !key->isEmpty() ? key : std::nullopt;
}

// A text that is not empty: a day, a name.
std::optional<QString> filledText(const QJsonValue& value) {
    return value.isString() && !value.toString().isEmpty() ? std::optional(value.toString()) : std::nullopt;
}

std::optional<bool> truthOf(const QJsonValue& value) {
    return value.isBool() ? std::optional(value.toBool()) : std::nullopt;
}

QList<FineTier> tiersOf(const QJsonValue& value) {
    QList<FineTier> tiers;
    for (const QJsonValue& entry : value.toArray()) {
        const QJsonObject tier = entry.toObject();
        tiers << FineTier{.minutes = looseKey(tier.value("minutes"_L1)),
                          .amount = looseOptText(tier.value("amount"_L1))};
    }
    return tiers;
}

} // namespace

ZoneBranch ZoneBranch::fromJson(const QJsonObject& o) {
    return {.restaurantName = looseString(o, "restaurantName"_L1),
            .zones = looseList(o, "zones"_L1, [](const QJsonObject& zone) {
                return PayZone{.id = looseString(zone, "id"_L1), .name = looseString(zone, "name"_L1)};
            })};
}

DayType DayType::fromJson(const QJsonObject& o) {
    return {.id = looseString(o, "id"_L1),
            .name = looseString(o, "name"_L1),
            .nameKk = looseString(o, "nameKk"_L1),
            .multiplier = looseOptText(o.value("multiplier"_L1)),
            .paidWithoutShift = looseTrue(o.value("paidWithoutShift"_L1)),
            .active = truthOf(o.value("active"_L1))};
}

AdjustmentType AdjustmentType::fromJson(const QJsonObject& o) {
    return {.id = looseText(o, u"id"_s),
            .kind = looseString(o, "kind"_L1),
            .name = looseString(o, "name"_L1),
            .defaultAmount = looseOptText(o.value("defaultAmount"_L1)),
            .active = truthOf(o.value("active"_L1))};
}

PayrollSettings PayrollSettings::fromJson(const QJsonObject& o) {
    return {.holidayDayTypeId = looseOptString(o, "holidayDayTypeId"_L1),
            .payMovedDaysOff = looseTrue(o.value("payMovedDaysOff"_L1)),
            .payNotDelivered = looseTrue(o.value("payNotDelivered"_L1)),
            .lateTiers = tiersOf(o.value("lateTiers"_L1)),
            .earlyTiers = tiersOf(o.value("earlyTiers"_L1)),
            .laborTargetMinPct = looseOptText(o.value("laborTargetMinPct"_L1)),
            .laborTargetMaxPct = looseOptText(o.value("laborTargetMaxPct"_L1)),
            .periodKind = looseOptString(o, "periodKind"_L1),
            .timeRules = PayTimeRule::fromJson(o)};
}

namespace {

// A count of minutes: a whole number within int; none else.
std::optional<qint64> minutesOf(const QJsonValue& value) {
    const std::optional<qint64> whole = jsonInteger(value);
    return whole && *whole == clampedInt(*whole) ? whole : std::nullopt;
}

} // namespace

PayTimeRule PayTimeRule::fromJson(const QJsonObject& o) {
    return {.id = presentKey(o.value("id"_L1)),
            .restaurantId = presentKey(o.value("restaurantId"_L1)),
            .restaurantName = filledText(o.value("restaurantName"_L1)),
            .positionId = presentKey(o.value("positionId"_L1)),
            .positionName = filledText(o.value("positionName"_L1)),
            .payBasis = looseKey(o.value("payBasis"_L1)),
            .earlyArrivalPay = looseKey(o.value("earlyArrivalPay"_L1)),
            .earlyArrivalFromMinutes = minutesOf(o.value("earlyArrivalFromMinutes"_L1)),
            .overtimePay = looseKey(o.value("overtimePay"_L1)),
            .overtimeThresholdMinutes = minutesOf(o.value("overtimeThresholdMinutes"_L1)),
            .overtimeRateKind = looseKey(o.value("overtimeRateKind"_L1)),
            .overtimeMultiplier = looseDecimal(o, "overtimeMultiplier"_L1),
            .overtimeAmount = looseDecimal(o, "overtimeAmount"_L1),
            .shortfallPay = looseKey(o.value("shortfallPay"_L1)),
            .shortfallGraceMinutes = minutesOf(o.value("shortfallGraceMinutes"_L1)),
            .unplannedPay = looseKey(o.value("unplannedPay"_L1)),
            .roundingStep = looseKey(o.value("roundingStep"_L1)),
            .roundingMode = looseKey(o.value("roundingMode"_L1))};
}

const PayTimeRule& PayTimeRule::defaults() {
    static const PayTimeRule rule{.payBasis = u"PLAN_FACT"_s,
                                  .earlyArrivalPay = u"NONE"_s,
                                  .earlyArrivalFromMinutes = 10,
                                  .overtimePay = u"APPROVED"_s,
                                  .overtimeThresholdMinutes = 10,
                                  .overtimeRateKind = u"BASE"_s,
                                  .shortfallPay = u"WORKED"_s,
                                  .shortfallGraceMinutes = 5,
                                  .unplannedPay = u"APPROVAL"_s,
                                  .roundingStep = u"0"_s,
                                  .roundingMode = u"NEAREST"_s};
    return rule;
}

PayTimeRule PayTimeRule::withDefaults() const {
    const PayTimeRule& d = defaults();
    PayTimeRule out = *this;
    const auto fill = [](auto& member, const auto& fallback) {
        if (!member)
            member = fallback;
    };
    fill(out.payBasis, d.payBasis);
    fill(out.earlyArrivalPay, d.earlyArrivalPay);
    fill(out.earlyArrivalFromMinutes, d.earlyArrivalFromMinutes);
    fill(out.overtimePay, d.overtimePay);
    fill(out.overtimeThresholdMinutes, d.overtimeThresholdMinutes);
    fill(out.overtimeRateKind, d.overtimeRateKind);
    fill(out.shortfallPay, d.shortfallPay);
    fill(out.shortfallGraceMinutes, d.shortfallGraceMinutes);
    fill(out.unplannedPay, d.unplannedPay);
    fill(out.roundingStep, d.roundingStep);
    fill(out.roundingMode, d.roundingMode);
    return out;
}

ShiftPlan ShiftPlan::fromJson(const QJsonObject& o) {
    return {.id = looseString(o, "id"_L1),
            .positionName = looseString(o, "positionName"_L1),
            .restaurantName = looseOptString(o, "restaurantName"_L1),
            .startTime = looseString(o, "startTime"_L1),
            .endTime = looseString(o, "endTime"_L1),
            .effectiveFrom = looseOptString(o, "effectiveFrom"_L1),
            .effectiveTo = looseOptString(o, "effectiveTo"_L1)};
}

bool CompensationRule::inForce(const QString& day) const {
    return effectiveFrom.value_or(QString()) <= day && !(effectiveTo && *effectiveTo < day);
}

CompensationRule CompensationRule::fromJson(const QJsonObject& o) {
    QList<RateZone> zones;
    for (const QJsonValue& entry : o.value("zoneRates"_L1).toArray()) {
        const QJsonObject zone = entry.toObject();
        zones << RateZone{.zoneId = looseString(zone, "zoneId"_L1),
                          .zoneName = looseString(zone, "zoneName"_L1),
                          .rate = looseOptText(zone.value("rate"_L1))};
    }
    return {.id = looseString(o, "id"_L1),
            .positionId = looseString(o, "positionId"_L1),
            .restaurantId = presentKey(o.value("restaurantId"_L1)),
            .restaurantName = looseString(o, "restaurantName"_L1),
            .employeeId = presentKey(o.value("employeeId"_L1)),
            .employeeName = looseString(o, "employeeName"_L1),
            .comment = looseString(o, "comment"_L1),
            .baseKind = looseString(o, "baseKind"_L1),
            .baseRate = looseOptText(o.value("baseRate"_L1)),
            .deliveryRate = looseOptText(o.value("deliveryRate"_L1)),
            .overtimeRate = looseOptText(o.value("overtimeRate"_L1)),
            .zoneRates = std::move(zones),
            .effectiveFrom = filledText(o.value("effectiveFrom"_L1)),
            .effectiveTo = filledText(o.value("effectiveTo"_L1))};
}

BonusFormula BonusFormula::fromJson(const QJsonObject& o) {
    const QJsonObject group = o.value("conditions"_L1).toObject();
    const QJsonObject award = o.value("award"_L1).toObject();
    QList<BonusConditionItem> items;
    for (const QJsonValue& entry : group.value("items"_L1).toArray()) {
        const QJsonObject item = entry.toObject();
        items << BonusConditionItem{.group = item.contains("op"_L1),
                                    .hasMetric = item.contains("metric"_L1),
                                    .metric = looseString(item, "metric"_L1),
                                    .cmp = looseString(item, "cmp"_L1),
                                    .threshold = looseOptText(item.value("threshold"_L1))};
    }
    return {.type = looseString(o, "type"_L1),
            .metric = looseOptString(o, "metric"_L1),
            .tiers = looseList(o, "tiers"_L1,
                               [](const QJsonObject& tier) {
                                   return DailyTier{.from = looseOptText(tier.value("from"_L1)),
                                                    .amount = looseOptText(tier.value("amount"_L1))};
                               }),
            .conditions = group,
            .conditionsOp = looseString(group, "op"_L1),
            .items = std::move(items),
            .awardType = looseOptString(award, "type"_L1),
            .awardOf = looseOptString(award, "of"_L1),
            .percent = looseOptText(award.value("percent"_L1)),
            .amount = looseOptText(award.value("amount"_L1))};
}

BonusRule BonusRule::fromJson(const QJsonObject& o) {
    const auto kept = [&o](QLatin1StringView key) {
        return o.contains(key) ? std::optional(o.value(key)) : std::nullopt;
    };
    QStringList positions;
    for (const QJsonValue& id : o.value("positionIds"_L1).toArray())
        positions << (id.isString() ? id.toString() : QString());
    return {.id = looseString(o, "id"_L1),
            .code = looseString(o, "code"_L1),
            .name = looseString(o, "name"_L1),
            .status = looseString(o, "status"_L1),
            .version = looseOptText(o.value("version"_L1)),
            .archiveReason = looseString(o, "archiveReason"_L1),
            .description = kept("description"_L1),
            .restaurantIds = kept("restaurantIds"_L1),
            .positionIds = std::move(positions),
            .formula = BonusFormula::fromJson(o.value("formula"_L1).toObject()),
            .effectiveFrom = looseOptString(o, "effectiveFrom"_L1),
            .effectiveTo = looseOptString(o, "effectiveTo"_L1)};
}

QJsonObject BonusRuleDraft::toJson() const {
    QJsonObject formula;
    if (daily) {
        QJsonArray sent;
        for (const BonusTierDraft& tier : tiers)
            sent.append(QJsonObject{{u"from"_s, tier.from}, {u"amount"_s, tier.amount}});
        formula = {{u"type"_s, u"DAILY_TIERS"_s}, {u"metric"_s, dayMetric}, {u"tiers"_s, sent}};
    } else {
        QJsonObject group;
        if (keptConditions) {
            group = *keptConditions;
        } else {
            QJsonArray items;
            for (const BonusConditionDraft& condition : conditions)
                items.append(QJsonObject{{u"metric"_s, condition.metric},
                                         {u"cmp"_s, condition.cmp},
                                         {u"threshold"_s, condition.threshold}});
            group = {{u"op"_s, u"AND"_s}, {u"items"_s, items}};
        }
        const QJsonObject award =
            awardType == u"PERCENT"
                ? QJsonObject{{u"type"_s, u"PERCENT"_s}, {u"percent"_s, awardValue}, {u"of"_s, awardOf}}
                : QJsonObject{{u"type"_s, u"FIXED"_s}, {u"amount"_s, awardValue}};
        formula = {{u"conditions"_s, group}, {u"award"_s, award}};
    }
    QJsonObject body{{u"name"_s, name}, {u"formula"_s, formula}, {u"effectiveFrom"_s, effectiveFrom}};
    if (description)
        body.insert(u"description"_s, *description);
    if (!positionIds.isEmpty())
        body.insert(u"positionIds"_s, QJsonArray::fromStringList(positionIds));
    if (restaurantIds)
        body.insert(u"restaurantIds"_s, *restaurantIds);
    if (code)
        body.insert(u"code"_s, *code);
    return body;
}

namespace {

// An optional member goes only when set.
template <typename T> void insertSet(QJsonObject& body, const QString& key, const std::optional<T>& value) {
    if (value)
        body.insert(key, *value);
}

QJsonValue nullable(const std::optional<QString>& value) {
    return value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
}

QJsonValue nullable(const std::optional<qint64>& value) {
    return value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
}

QJsonArray tiersSent(const QList<FineTierDraft>& tiers) {
    QJsonArray out;
    for (const FineTierDraft& tier : tiers)
        out.append(QJsonObject{{u"minutes"_s, tier.minutes}, {u"amount"_s, tier.amount}});
    return out;
}

} // namespace

QJsonObject CompensationRuleDraft::toJson() const {
    QJsonObject body{{u"baseKind"_s, baseKind}, {u"effectiveFrom"_s, effectiveFrom}};
    insertSet(body, u"positionId"_s, positionId);
    insertSet(body, u"employeeId"_s, employeeId);
    insertSet(body, u"restaurantId"_s, restaurantId);
    insertSet(body, u"baseRate"_s, baseRate);
    insertSet(body, u"deliveryRate"_s, deliveryRate);
    if (!zoneRates.isEmpty()) {
        QJsonArray zones;
        for (const ZoneRateDraft& zone : zoneRates)
            zones.append(QJsonObject{{u"zoneId"_s, zone.zoneId}, {u"rate"_s, zone.rate}});
        body.insert(u"zoneRates"_s, zones);
    }
    insertSet(body, u"overtimeRate"_s, overtimeRate);
    insertSet(body, u"comment"_s, comment);
    body.insert(u"replaceCurrent"_s, true);
    return body;
}

QJsonObject DayTypeDraft::toJson() const {
    QJsonObject body{
        {u"name"_s, name}, {u"multiplier"_s, multiplier}, {u"paidWithoutShift"_s, paidWithoutShift}};
    if (!nameKk.isEmpty())
        body.insert(u"nameKk"_s, nameKk);
    else if (active)
        body.insert(u"nameKk"_s, QJsonValue::Null);
    insertSet(body, u"active"_s, active);
    return body;
}

QJsonObject AdjustmentTypeDraft::toJson() const {
    QJsonObject body{{u"name"_s, name}, {u"defaultAmount"_s, defaultAmount}};
    insertSet(body, u"kind"_s, kind);
    insertSet(body, u"active"_s, active);
    return body;
}

QJsonObject PayTimeRule::toJson(bool own) const {
    QJsonObject body;
    if (own) {
        body.insert(u"restaurantId"_s, nullable(restaurantId));
        body.insert(u"positionId"_s, nullable(positionId));
    }
    const auto put = [&body, own](const QString& key, const QJsonValue& value) {
        if (own || !value.isNull())
            body.insert(key, value);
    };
    put(u"payBasis"_s, nullable(payBasis));
    put(u"earlyArrivalPay"_s, nullable(earlyArrivalPay));
    put(u"earlyArrivalFromMinutes"_s, nullable(earlyArrivalFromMinutes));
    put(u"overtimePay"_s, nullable(overtimePay));
    put(u"overtimeThresholdMinutes"_s, nullable(overtimeThresholdMinutes));
    put(u"overtimeRateKind"_s, nullable(overtimeRateKind));
    put(u"overtimeMultiplier"_s, nullable(overtimeMultiplier));
    put(u"overtimeAmount"_s, nullable(overtimeAmount));
    put(u"shortfallPay"_s, nullable(shortfallPay));
    put(u"shortfallGraceMinutes"_s, nullable(shortfallGraceMinutes));
    put(u"unplannedPay"_s, nullable(unplannedPay));
    put(u"roundingStep"_s, roundingStep ? QJsonValue(roundingStep->toInt()) : QJsonValue(QJsonValue::Null));
    put(u"roundingMode"_s, nullable(roundingMode));
    return body;
}

QJsonObject PayrollSettingsChange::toJson() const {
    QJsonObject body = timeRules ? timeRules->toJson(false) : QJsonObject();
    if (holidayDayTypeId)
        body.insert(u"holidayDayTypeId"_s, nullable(*holidayDayTypeId));
    insertSet(body, u"payMovedDaysOff"_s, payMovedDaysOff);
    insertSet(body, u"payNotDelivered"_s, payNotDelivered);
    if (lateTiers)
        body.insert(u"lateTiers"_s, tiersSent(*lateTiers));
    if (earlyTiers)
        body.insert(u"earlyTiers"_s, tiersSent(*earlyTiers));
    insertSet(body, u"laborTargetMinPct"_s, laborTargetMinPct);
    insertSet(body, u"laborTargetMaxPct"_s, laborTargetMaxPct);
    insertSet(body, u"periodKind"_s, periodKind);
    return body;
}

QJsonObject ShiftPlanDraft::toJson() const {
    QJsonObject body{{u"positionId"_s, positionId},
                     {u"startTime"_s, startTime},
                     {u"endTime"_s, endTime},
                     {u"effectiveFrom"_s, effectiveFrom}};
    insertSet(body, u"restaurantId"_s, restaurantId);
    return body;
}

QJsonObject DayPlanDraft::toJson() const {
    QJsonObject body{
        {u"employeeId"_s, employeeId}, {u"date"_s, date}, {u"dayOff"_s, dayOff}, {u"reason"_s, reason}};
    if (!dayOff) {
        body.insert(u"startTime"_s, startTime);
        body.insert(u"endTime"_s, endTime);
    }
    return body;
}

QJsonObject DayMarkDraft::toJson() const {
    return {{u"employeeId"_s, employeeId},
            {u"restaurantId"_s, restaurantId},
            {u"date"_s, date},
            {u"dayTypeId"_s, dayTypeId},
            {u"reason"_s, reason}};
}
