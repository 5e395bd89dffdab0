#pragma once
// The pay rules' compensation rules (a position's rate, or an employee's personal one) and bonus
// rules, read once from the server's answers, and a bonus rule's version as sent. Amounts stay the
// server's decimal text (a number its shortest digits); days stay "YYYY-MM-DD" texts, which order
// as the days do.

#include "state/common/record_info.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// A delivery rate of one zone.
struct RateZone {
    QString zoneId;
    QString zoneName;
    std::optional<QString> rate;

    bool operator==(const RateZone&) const = default;
    RECORD_FIELDS(RateZone)
};

struct CompensationRule {
    QString id;
    QString positionId;
    // A rule of one branch, or of one employee; none for the network's rule of a position.
    std::optional<QString> restaurantId;
    QString restaurantName;
    std::optional<QString> employeeId;
    QString employeeName;
    QString comment;
    // "PER_SHIFT", "PER_HOUR", "FIXED", "NONE" or another, as it came.
    QString baseKind;
    std::optional<QString> baseRate;
    std::optional<QString> deliveryRate;
    std::optional<QString> overtimeRate;
    QList<RateZone> zoneRates;
    std::optional<QString> effectiveFrom;
    std::optional<QString> effectiveTo;

    // In force on the day (a "YYYY-MM-DD" text): begun, and not ended before it.
    bool inForce(const QString& day) const;
    bool operator==(const CompensationRule&) const = default;
    RECORD_FIELDS(CompensationRule)
};

// A new rate as sent: a position's (its rates and zones) or an employee's personal one (a fixed
// pay names the branch that bears it). It replaces the rule in force from its day.
struct ZoneRateDraft {
    QString zoneId;
    QString rate;
};
struct CompensationRuleDraft {
    std::optional<QString> positionId;
    std::optional<QString> employeeId;
    std::optional<QString> restaurantId;
    QString baseKind;
    std::optional<QString> baseRate;
    std::optional<QString> deliveryRate;
    // Sent when any.
    QList<ZoneRateDraft> zoneRates;
    std::optional<QString> overtimeRate;
    QString effectiveFrom;
    std::optional<QString> comment;

    QJsonObject toJson() const;
};

// A delivery zone a courier's rate may name.
struct PayZone {
    QString id{};
    QString name{};

    bool operator==(const PayZone&) const = default;
    RECORD_FIELDS(PayZone)
};

// A branch with its delivery zones.
struct ZoneBranch {
    QString restaurantName{};
    // An entry that is no object reads as a zone without id or name.
    QList<PayZone> zones{};

    bool operator==(const ZoneBranch&) const = default;
    RECORD_FIELDS(ZoneBranch)
};

// A type of day (a holiday, a day paid without a shift) with its pay multiplier.
struct DayType {
    QString id{};
    QString name{};
    // Empty in Kazakh reads as the Russian name.
    QString nameKk{};
    std::optional<QString> multiplier{};
    bool paidWithoutShift = false;
    // None when not a truth value: a list counts such a type off, its form starts it on.
    std::optional<bool> active{};

    bool operator==(const DayType&) const = default;
    RECORD_FIELDS(DayType)
};

// A day type as sent. A new type leaves an empty Kazakh name out and starts on; a changed one
// clears it (null) and sends whether it is on.
struct DayTypeDraft {
    QString name;
    QString nameKk;
    QString multiplier;
    bool paidWithoutShift = false;
    // A changed type only.
    std::optional<bool> active;

    QJsonObject toJson() const;
};

// A bonus or a penalty of the catalogue.
struct AdjustmentType {
    // A text or a number's digits: it goes back with an adjustment made from the type.
    QString id{};
    // "BONUS", "PENALTY" or another, as it came.
    QString kind{};
    QString name{};
    std::optional<QString> defaultAmount{};
    // As for a day type.
    std::optional<bool> active{};

    bool penalty() const { return kind == QLatin1String("PENALTY"); }
    bool operator==(const AdjustmentType&) const = default;
    RECORD_FIELDS(AdjustmentType)
};

// A catalogue type as sent: a new one with its kind, a changed one with whether it is offered.
struct AdjustmentTypeDraft {
    std::optional<QString> kind;
    QString name;
    QString defaultAmount;
    std::optional<bool> active;

    QJsonObject toJson() const;
    bool operator==(const AdjustmentTypeDraft&) const = default;
    RECORD_FIELDS(AdjustmentTypeDraft)
};

// A lateness or early-leave fine from so many minutes on.
struct FineTier {
    // A text as it came or a whole number's digits.
    std::optional<QString> minutes{};
    std::optional<QString> amount{};

    bool operator==(const FineTier&) const = default;
    RECORD_FIELDS(FineTier)
};

// Which minutes of a shift the server pays: a rule set of thirteen keys, the network's (members
// of the payroll settings) or an own rule of a branch or a position (an item of GET
// /payroll/time-overrides). A member missing, null or of another type is none: in an own rule
// "as on the level above", in the network's its default.
struct PayTimeRule {
    // An own rule's id and level: ids as text or a whole number's digits, names as texts; an
    // empty one is none.
    std::optional<QString> id{};
    std::optional<QString> restaurantId{};
    std::optional<QString> restaurantName{};
    std::optional<QString> positionId{};
    std::optional<QString> positionName{};
    // Codes as they came (a whole number by its digits).
    std::optional<QString> payBasis{};
    std::optional<QString> earlyArrivalPay{};
    std::optional<qint64> earlyArrivalFromMinutes{};
    std::optional<QString> overtimePay{};
    std::optional<qint64> overtimeThresholdMinutes{};
    std::optional<QString> overtimeRateKind{};
    // Decimal texts (a number by its shortest digits).
    std::optional<QString> overtimeMultiplier{};
    std::optional<QString> overtimeAmount{};
    std::optional<QString> shortfallPay{};
    std::optional<qint64> shortfallGraceMinutes{};
    std::optional<QString> unplannedPay{};
    // Whole minutes, kept as digits: the rule offers them as codes.
    std::optional<QString> roundingStep{};
    std::optional<QString> roundingMode{};

    // The network's defaults: every key but the two amounts.
    static const PayTimeRule& defaults();
    // This rule with each key it leaves out taken from the defaults.
    PayTimeRule withDefaults() const;
    bool operator==(const PayTimeRule&) const = default;
    RECORD_FIELDS(PayTimeRule)
    // As sent: an own rule with its branch and position and every key, none as null; the
    // network's with only the keys it has. The rounding step and minutes go as numbers.
    QJsonObject toJson(bool own) const;
};

// The network's payroll settings.
struct PayrollSettings {
    // Null or another type: a holiday leaves pay as it is.
    std::optional<QString> holidayDayTypeId{};
    bool payMovedDaysOff = false;
    bool payNotDelivered = false;
    QList<FineTier> lateTiers{};
    QList<FineTier> earlyTiers{};
    std::optional<QString> laborTargetMinPct{};
    std::optional<QString> laborTargetMaxPct{};
    // Only a text counts.
    std::optional<QString> periodKind{};
    // The network's time rules, members of the same object.
    PayTimeRule timeRules{};

    bool operator==(const PayrollSettings&) const = default;
    RECORD_FIELDS(PayrollSettings)
};

// A fine tier as sent.
struct FineTierDraft {
    int minutes = 0;
    QString amount;
};

// A change of the payroll settings: only the keys set are sent, never the whole object.
struct PayrollSettingsChange {
    // Set to none: a holiday leaves pay as it is (null).
    std::optional<std::optional<QString>> holidayDayTypeId;
    std::optional<bool> payMovedDaysOff;
    std::optional<bool> payNotDelivered;
    std::optional<QList<FineTierDraft>> lateTiers;
    std::optional<QList<FineTierDraft>> earlyTiers;
    std::optional<QString> laborTargetMinPct;
    std::optional<QString> laborTargetMaxPct;
    std::optional<QString> periodKind;
    // The network's time rules, each key they have.
    std::optional<PayTimeRule> timeRules;

    QJsonObject toJson() const;
};

// A planned shift of a position, network-wide or in one branch.
struct ShiftPlan {
    QString id{};
    QString positionName{};
    // None for the whole network.
    std::optional<QString> restaurantName{};
    // "HH:MM" or longer, as it came.
    QString startTime{};
    QString endTime{};
    std::optional<QString> effectiveFrom{};
    std::optional<QString> effectiveTo{};

    bool operator==(const ShiftPlan&) const = default;
    RECORD_FIELDS(ShiftPlan)
};

// A new shift plan as sent; a branch's own plan names the branch.
struct ShiftPlanDraft {
    QString positionId;
    QString startTime;
    QString endTime;
    QString effectiveFrom;
    std::optional<QString> restaurantId;

    QJsonObject toJson() const;
    bool operator==(const ShiftPlanDraft&) const = default;
    RECORD_FIELDS(ShiftPlanDraft)
};

// An employee's planned day as sent: hours, or a day off without them.
struct DayPlanDraft {
    QString employeeId;
    QString date;
    bool dayOff = false;
    QString startTime;
    QString endTime;
    QString reason;

    QJsonObject toJson() const;
};

// A day type marked on an employee's day in a branch.
struct DayMarkDraft {
    QString employeeId;
    QString restaurantId;
    QString date;
    QString dayTypeId;
    QString reason;

    QJsonObject toJson() const;
    bool operator==(const DayMarkDraft&) const = default;
    RECORD_FIELDS(DayMarkDraft)
};

// A tier of a daily bonus: from the threshold on, the amount.
struct DailyTier {
    std::optional<QString> from{};
    std::optional<QString> amount{};

    bool operator==(const DailyTier&) const = default;
    RECORD_FIELDS(DailyTier)
};

// An entry of a bonus rule's condition group: a condition, or a group within it (it has "op").
struct BonusConditionItem {
    bool group = false;
    // The entry names a metric: a condition the form can show.
    bool hasMetric = false;
    // Codes and comparators as they came; "" when not a text.
    QString metric{};
    QString cmp{};
    std::optional<QString> threshold{};

    bool operator==(const BonusConditionItem&) const = default;
    RECORD_FIELDS(BonusConditionItem)
};

struct BonusFormula {
    // "DAILY_TIERS" for daily tiers; any other for a period's conditions and award.
    QString type{};
    // Only a text counts.
    std::optional<QString> metric{};
    QList<DailyTier> tiers{};
    // The condition group as stored, sent back unchanged when the form cannot show it.
    QJsonObject conditions{};
    QString conditionsOp{};
    QList<BonusConditionItem> items{};
    // The award: "FIXED", "PERCENT" or another; type and base only as texts.
    std::optional<QString> awardType{};
    std::optional<QString> awardOf{};
    std::optional<QString> percent{};
    std::optional<QString> amount{};

    bool daily() const { return type == QLatin1String("DAILY_TIERS"); }
    bool operator==(const BonusFormula&) const = default;
    RECORD_FIELDS(BonusFormula)
};

// One version of a bonus rule; versions of one rule share its code.
struct BonusRule {
    QString id{};
    QString code{};
    QString name{};
    // "ARCHIVED" or another, as it came.
    QString status{};
    // A text or a number's digits.
    std::optional<QString> version{};
    QString archiveReason{};
    // Passed back unread with a new version when the rule has them.
    std::optional<QJsonValue> description{};
    std::optional<QJsonValue> restaurantIds{};
    // In their order; an entry that is no text reads as "".
    QStringList positionIds{};
    BonusFormula formula{};
    // Texts as they came; none when not a text.
    std::optional<QString> effectiveFrom{};
    std::optional<QString> effectiveTo{};

    bool archived() const { return status == QLatin1String("ARCHIVED"); }
    bool operator==(const BonusRule&) const = default;
    RECORD_FIELDS(BonusRule)
};

// A new bonus rule or a new version of one, as sent.
struct BonusTierDraft {
    QString from;
    QString amount;
};
struct BonusConditionDraft {
    QString metric;
    QString cmp;
    QString threshold;
};
struct BonusRuleDraft {
    // A new rule only.
    std::optional<QString> code;
    QString name;
    // A new version of a rule that has them.
    std::optional<QJsonValue> description;
    // Sent when any is chosen.
    QStringList positionIds;
    std::optional<QJsonValue> restaurantIds;
    bool daily = true;
    QString dayMetric;
    QList<BonusTierDraft> tiers;
    // The stored group sent back as it was; else the conditions, all of them to hold.
    std::optional<QJsonObject> keptConditions;
    QList<BonusConditionDraft> conditions;
    // "PERCENT" sends the percent of the base, any other the fixed amount.
    QString awardType;
    QString awardValue;
    QString awardOf;
    QString effectiveFrom;

    QJsonObject toJson() const;
};
