/*
 * Reads pay settings, rates, shift plans and bonus rules from the server's JSON and builds the
 * bodies that carry changes back. Reading goes through the record tables, which pair a member with
 * a JSON key and with the kind that decides what a value of another type becomes. The drafts go
 * the other way through toJson, either from a table or by hand. The bodies keep three states
 * apart: a key left out, a key sent as null and a key with a value. Amounts pass through as text
 * in both directions, so nothing here does arithmetic on money.
 */
#include "state/staff/pay_rule_records.h"

#include "format/json_number.h"
#include "state/common/loose_fields.h"
#include "state/common/loose_kinds.h"

#include <QJsonArray>
#include <QJsonValue>

using namespace Qt::StringLiterals;

namespace {

// A count of minutes: a whole number within int; none else.
struct Minutes : KindOf<std::optional<qint64>, true> {
    static Value read(const QJsonValue& value) {
        // The value is compared with itself clamped to int, so a number that does not fit is
        // dropped rather than cut down: 3000000000 differs from its clamped form and gives none,
        // while 15 is kept.
        const std::optional<qint64> whole = jsonInteger(value);
        return whole && *whole == clampedInt(*whole) ? whole : std::nullopt;
    }
};

// A member there with a text of its own, or a number; an empty text is none.
using PresentKey = Filled<LooseOptKey>;
// A text that is not empty: a day, a name.
using FilledText = Filled<LooseOptString>;

} // namespace

// The kind chosen for a member is part of its meaning. An id read as LooseString must be a text,
// while the adjustment type's id is read as LooseText, which takes a number's digits too, because
// that id is sent back later.
RECORD_TABLE(PayZone, FIELD(id, LooseString), FIELD(name, LooseString))

RECORD_TABLE(ZoneBranch, FIELD(restaurantName, LooseString), FIELD(zones, LooseList<PayZone>))

RECORD_TABLE(DayType, FIELD(id, LooseString), FIELD(name, LooseString), FIELD(nameKk, LooseString),
             FIELD(multiplier, LooseOptText), FIELD(paidWithoutShift, LooseTrue),
             FIELD(active, LooseOptTruth))

RECORD_TABLE(AdjustmentType, FIELD(id, LooseText), FIELD(kind, LooseString), FIELD(name, LooseString),
             FIELD(defaultAmount, LooseOptText), FIELD(active, LooseOptTruth))

RECORD_TABLE(FineTier, FIELD(minutes, LooseOptKey), FIELD(amount, LooseOptText))

RECORD_TABLE(PayTimeRule, FIELD(id, PresentKey), FIELD(restaurantId, PresentKey),
             FIELD(restaurantName, FilledText), FIELD(positionId, PresentKey),
             FIELD(positionName, FilledText), FIELD(payBasis, LooseOptKey),
             FIELD(earlyArrivalPay, LooseOptKey), FIELD(earlyArrivalFromMinutes, Minutes),
             FIELD(overtimePay, LooseOptKey), FIELD(overtimeThresholdMinutes, Minutes),
             FIELD(overtimeRateKind, LooseOptKey), FIELD(overtimeMultiplier, LooseOptText),
             FIELD(overtimeAmount, LooseOptText), FIELD(shortfallPay, LooseOptKey),
             FIELD(shortfallGraceMinutes, Minutes), FIELD(unplannedPay, LooseOptKey),
             FIELD(roundingStep, LooseOptKey), FIELD(roundingMode, LooseOptKey))

// The network's time rules stand in the settings' own object.
RECORD_TABLE(PayrollSettings, FIELD(holidayDayTypeId, LooseOptString), FIELD(payMovedDaysOff, LooseTrue),
             FIELD(payNotDelivered, LooseTrue), FIELD(lateTiers, LooseList<FineTier>),
             FIELD(earlyTiers, LooseList<FineTier>), FIELD(laborTargetMinPct, LooseOptText),
             FIELD(laborTargetMaxPct, LooseOptText), FIELD(periodKind, LooseOptString),
             member<&R::timeRules, LooseNested<PayTimeRule>>("").readOnly())

const PayTimeRule& PayTimeRule::defaults() {
    // Built once, on the first call, and shared by reference afterwards. The id, the level and the
    // two overtime amounts stay none, so a caller must still expect those to be missing after
    // withDefaults.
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
    // Looks at whether the member is set, not at its value: a stored 0 for earlyArrivalFromMinutes
    // stays 0, and only a missing one becomes 10.
    const auto fill = [](auto& member, const auto& fallback) {
        if (!member)
            member = fallback;
    };
    // A key given a default in defaults() needs its line here as well, or it stays none in the
    // result. The ids, names and overtime amounts come over with the copy alone.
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

RECORD_TABLE(ShiftPlan, FIELD(id, LooseString), FIELD(positionName, LooseString),
             FIELD(restaurantName, LooseOptString), FIELD(startTime, LooseString),
             FIELD(endTime, LooseString), FIELD(effectiveFrom, LooseOptString),
             FIELD(effectiveTo, LooseOptString))

bool CompensationRule::inForce(const QString& day) const {
    // Compares texts, which works because year, month and day stand in that order with fixed
    // widths. A missing start counts as the empty text, which sorts before every day, so the rule
    // has always begun. The end day is included: a rule ending on the 31st holds on the 31st and
    // stops on the 1st.
    return effectiveFrom.value_or(QString()) <= day && !(effectiveTo && *effectiveTo < day);
}

// In the compensation rule's table below, the Filled kinds turn an empty text into none. For
// effectiveTo this matters to inForce: an empty end kept as a text would sort before every day and
// make the rule look ended. For restaurantId and employeeId it keeps an empty id from passing for
// a branch's or an employee's own rule.
RECORD_TABLE(RateZone, FIELD(zoneId, LooseString), FIELD(zoneName, LooseString), FIELD(rate, LooseOptText))

RECORD_TABLE(CompensationRule, FIELD(id, LooseString), FIELD(positionId, LooseString),
             FIELD(restaurantId, PresentKey), FIELD(restaurantName, LooseString),
             FIELD(employeeId, PresentKey), FIELD(employeeName, LooseString), FIELD(comment, LooseString),
             FIELD(baseKind, LooseString), FIELD(baseRate, LooseOptText), FIELD(deliveryRate, LooseOptText),
             FIELD(overtimeRate, LooseOptText), FIELD(zoneRates, LooseList<RateZone>),
             FIELD(effectiveFrom, FilledText), FIELD(effectiveTo, FilledText))

RECORD_TABLE(DailyTier, FIELD(from, LooseOptText), FIELD(amount, LooseOptText))

RECORD_TABLE(BonusConditionItem, member<&R::group, Present>("op").readOnly(),
             member<&R::hasMetric, Present>("metric").readOnly(), FIELD(metric, LooseString),
             FIELD(cmp, LooseString), FIELD(threshold, LooseOptText))

// The conditions are kept whole, to be sent back unchanged when they were not edited; their
// operator and items are read from them.
RECORD_TABLE(BonusFormula, FIELD(type, LooseString), FIELD(metric, LooseOptString),
             FIELD(tiers, LooseList<DailyTier>), member<&R::conditions, WholeObject>("conditions"),
             member<&R::conditionsOp, LooseString>("conditions.op").readOnly(),
             member<&R::items, LooseList<BonusConditionItem>>("conditions.items").readOnly(),
             member<&R::awardType, LooseOptString>("award.type"),
             member<&R::awardOf, LooseOptString>("award.of"),
             member<&R::percent, LooseOptText>("award.percent"),
             member<&R::amount, LooseOptText>("award.amount"))

// The description and the branches go back as they came, null included (a table writes no null).
RECORD_TABLE(BonusRule, FIELD(id, LooseString), FIELD(code, LooseString), FIELD(name, LooseString),
             FIELD(status, LooseString), FIELD(version, LooseOptText), FIELD(archiveReason, LooseString),
             FIELD(description, KeptValue).readOnly(), FIELD(restaurantIds, KeptValue).readOnly(),
             FIELD(positionIds, EntryTexts), FIELD(formula, LooseNested<BonusFormula>),
             FIELD(effectiveFrom, LooseOptString), FIELD(effectiveTo, LooseOptString))

// The bodies below are written by hand where what goes depends on other members (a formula by
// its kind, null for a cleared value); the plain ones come from their tables.
QJsonObject BonusRuleDraft::toJson() const {
    QJsonObject formula;
    // The two formula shapes share no keys. Daily tiers carry a type, a metric and the tiers in
    // the draft's order; a period's formula carries conditions and an award and no type. Members
    // of the shape not chosen are ignored, even when filled.
    if (daily) {
        QJsonArray sent;
        for (const BonusTierDraft& tier : tiers)
            sent.append(QJsonObject{{u"from"_s, tier.from}, {u"amount"_s, tier.amount}});
        formula = {{u"type"_s, u"DAILY_TIERS"_s}, {u"metric"_s, dayMetric}, {u"tiers"_s, sent}};
    } else {
        QJsonObject group;
        // A kept group wins over the draft's own conditions. It may hold nested groups, which the
        // flat condition drafts cannot express, so rebuilding it from them would lose part of the
        // rule.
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
        // One draft value serves both awards under different keys: "5" goes as percent "5" with
        // its base, or as amount "5" without one. The base is dropped for a fixed award even if
        // the draft still holds it.
        const QJsonObject award =
            awardType == u"PERCENT"
                ? QJsonObject{{u"type"_s, u"PERCENT"_s}, {u"percent"_s, awardValue}, {u"of"_s, awardOf}}
                : QJsonObject{{u"type"_s, u"FIXED"_s}, {u"amount"_s, awardValue}};
        formula = {{u"conditions"_s, group}, {u"award"_s, award}};
    }
    QJsonObject body{{u"name"_s, name}, {u"formula"_s, formula}, {u"effectiveFrom"_s, effectiveFrom}};
    // The optional holds a JSON value that may itself be null. A rule that came with a null
    // description sends null again, and one without the key sends none; the same holds for
    // restaurantIds below.
    if (description)
        body.insert(u"description"_s, *description);
    // With no position chosen the key is left out, not sent as an empty list.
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
    // Tests presence only, so a set false or an empty text is still sent.
    if (value)
        body.insert(key, *value);
}

// The counterpart of insertSet: a missing value becomes an explicit null instead of a missing key.
QJsonValue nullable(const std::optional<QString>& value) {
    return value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
}

// Keeps minutes a JSON number: 10 goes as 10, not as "10".
QJsonValue nullable(const std::optional<qint64>& value) {
    return value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
}

// An empty list gives an empty array, so a caller that means "unchanged" must leave its optional
// unset instead of passing no tiers.
QJsonArray tiersSent(const QList<FineTierDraft>& tiers) {
    QJsonArray out;
    for (const FineTierDraft& tier : tiers)
        out.append(QJsonObject{{u"minutes"_s, tier.minutes}, {u"amount"_s, tier.amount}});
    return out;
}

} // namespace

QJsonObject CompensationRuleDraft::toJson() const {
    // These two keys go with every rate; the optional ones below appear only when the draft sets
    // them.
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
    // Sent unconditionally, so every rate saved through this draft asks to take the place of the
    // current one.
    body.insert(u"replaceCurrent"_s, true);
    return body;
}

QJsonObject DayTypeDraft::toJson() const {
    QJsonObject body{
        {u"name"_s, name}, {u"multiplier"_s, multiplier}, {u"paidWithoutShift"_s, paidWithoutShift}};
    // Whether active is set tells a changed type from a new one, so even active = false counts as
    // changed. With an empty Kazakh name, a new type sends no nameKk and a changed one sends null.
    if (!nameKk.isEmpty())
        body.insert(u"nameKk"_s, nameKk);
    else if (active)
        body.insert(u"nameKk"_s, QJsonValue::Null);
    insertSet(body, u"active"_s, active);
    return body;
}

RECORD_TABLE(AdjustmentTypeDraft, FIELD(name, Text), FIELD(defaultAmount, Decimal), FIELD(kind, Text),
             FIELD(active, Truth))

QJsonObject AdjustmentTypeDraft::toJson() const {
    // A table writes no null, so an unset kind or active is simply absent from the body.
    return recordBody(*this);
}

QJsonObject PayTimeRule::toJson(bool own) const {
    QJsonObject body;
    // The level is written for an own rule even where a part is null, so a position's rule for the
    // whole network sends restaurantId as null. The rule's id and the names are never written.
    if (own) {
        body.insert(u"restaurantId"_s, nullable(restaurantId));
        body.insert(u"positionId"_s, nullable(positionId));
    }
    // Decides the fate of a missing key in one place. For a rule with only payBasis set, an own
    // rule sends payBasis and twelve nulls, while the network's sends payBasis alone and leaves
    // the other keys untouched in the body.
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
    // The step is held as digits but leaves as a number: "15" goes as 15. "0" is a set value and
    // goes as 0; only an unset step becomes null.
    put(u"roundingStep"_s, roundingStep ? QJsonValue(roundingStep->toInt()) : QJsonValue(QJsonValue::Null));
    put(u"roundingMode"_s, nullable(roundingMode));
    return body;
}

QJsonObject PayrollSettingsChange::toJson() const {
    // The time rules lie flat beside the other settings, not in an object of their own, so their
    // keys form the start of the body. Passing false keeps out nulls and the branch and position
    // keys.
    QJsonObject body = timeRules ? timeRules->toJson(false) : QJsonObject();
    // Two optionals give three cases: the outer unset leaves the key out, the inner unset sends
    // null, and an id is sent as text. Testing only the outer one here keeps "no holiday type"
    // apart from "not changed".
    if (holidayDayTypeId)
        body.insert(u"holidayDayTypeId"_s, nullable(*holidayDayTypeId));
    insertSet(body, u"payMovedDaysOff"_s, payMovedDaysOff);
    insertSet(body, u"payNotDelivered"_s, payNotDelivered);
    // A set but empty list still goes, as an empty array.
    if (lateTiers)
        body.insert(u"lateTiers"_s, tiersSent(*lateTiers));
    if (earlyTiers)
        body.insert(u"earlyTiers"_s, tiersSent(*earlyTiers));
    insertSet(body, u"laborTargetMinPct"_s, laborTargetMinPct);
    insertSet(body, u"laborTargetMaxPct"_s, laborTargetMaxPct);
    insertSet(body, u"periodKind"_s, periodKind);
    return body;
}

RECORD_TABLE(ShiftPlanDraft, FIELD(positionId, Id), FIELD(startTime, Text), FIELD(endTime, Text),
             FIELD(effectiveFrom, Text), FIELD(restaurantId, Id))

QJsonObject ShiftPlanDraft::toJson() const {
    // A plan for the whole network has no restaurantId set, and its body then lacks the key.
    return recordBody(*this);
}

QJsonObject DayPlanDraft::toJson() const {
    QJsonObject body{
        {u"employeeId"_s, employeeId}, {u"date"_s, date}, {u"dayOff"_s, dayOff}, {u"reason"_s, reason}};
    // Hours left in the draft from before the day was switched to a day off are not sent. The
    // reason goes in both cases, even when empty.
    if (!dayOff) {
        body.insert(u"startTime"_s, startTime);
        body.insert(u"endTime"_s, endTime);
    }
    return body;
}

RECORD_TABLE(DayMarkDraft, FIELD(employeeId, Id), FIELD(restaurantId, Id), FIELD(date, Text),
             FIELD(dayTypeId, Id), FIELD(reason, Text))

QJsonObject DayMarkDraft::toJson() const {
    // No member here is optional or depends on another, so the table alone describes the body.
    return recordBody(*this);
}
