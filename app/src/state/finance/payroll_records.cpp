/*
 * Turns the JSON of payroll answers into records through tables that pair each member with the
 * kind that reads it. The small kinds at the top cover what the shared ones do not: rounded
 * counts, list lengths, the name of a nested map and lines that report their place. Period and
 * line tables also run an id check once the members are filled, and an empty id throws a
 * FormatException, so one such line fails the whole detail. Totals and warnings can be read from a
 * detail on their own, without touching its lines.
 */
#include "state/finance/payroll_records.h"

#include "api/api_exception.h"
#include "state/finance/finance_kinds.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// A number rounded to a whole count inside int; 0 for anything else.
struct RoundedCount : KindOf<int, true> {
    // A number sent as text, such as "3", is no JSON number and so counts as 0.
    static int read(const QJsonValue& value) {
        if (!value.isDouble())
            return 0;
        // The clamp comes before the rounding because a double beyond the range of int has no
        // defined conversion to it. 5e9 becomes 2000000000. Halves round away from zero: 2.5 gives
        // 3 and -2.5 gives -3.
        const double n = std::clamp(value.toDouble(), -2.0e9, 2.0e9);
        return int(std::llround(n));
    }
};

// The same, none when the key is absent.
struct ValueTextIfThere : KindOf<std::optional<QString>, true> {
    // Only a missing key gives none. A null or an object is there but has no text, so it gives an
    // empty text, which callers must tell apart from none.
    static Value read(const QJsonValue& value) {
        return value.isUndefined() ? std::nullopt : Value(value.toVariant().toString());
    }
};

// The value as a variant, as the shift pay view takes it.
struct AsVariant : KindOf<QVariant, true> {
    // Keeps the JSON type, so a number stays a number and a text stays a text until the pay view
    // interprets it.
    static QVariant read(const QJsonValue& value) { return value.toVariant(); }
    static QJsonValue write(const QVariant& value) { return QJsonValue::fromVariant(value); }
};

// How many entries a list has.
struct EntryCount : KindOf<int, true> {
    // Anything but a list converts to an empty array and counts 0, the same as an empty list.
    static int read(const QJsonValue& value) { return int(value.toArray().size()); }
    // A count cannot give back the entries it was taken from, so there is nothing to write;
    // members of this kind are marked readOnly in their tables.
    static QJsonValue write(int) { return QJsonValue(); }
};

// The value is a list.
struct IsList : KindOf<bool, true> {
    // An empty list is still true. This is how a component tells "no shifts key" from "a list
    // without shifts", which the shift list alone would show alike.
    static bool read(const QJsonValue& value) { return value.isArray(); }
    static QJsonValue write(bool) { return QJsonValue(); }
};

// The "name" of a map; none unless it is one.
struct NameOfMap : KindOf<std::optional<QString>, true> {
    // An object always gives a value, even when it has no usable name, so a reader can still see
    // that the map was there.
    static Value read(const QJsonValue& value) {
        return value.isObject() ? Value(looseString(value.toObject(), "name"_L1)) : std::nullopt;
    }
    // Writes back a map with the name alone; other members the map came with are not kept.
    static QJsonValue write(const Value& name) {
        return name ? QJsonValue(QJsonObject{{u"name"_s, *name}}) : QJsonValue();
    }
};

// `where` names the record in the message: "period" gives "period.id: no id".
void requireId(const QString& id, const QString& where) {
    if (id.isEmpty())
        throw FormatException(where + u".id: no id"_s);
}

// Runs after the table has filled the period, since it tests the member and not the JSON.
void periodId(PayrollPeriod& period, const QJsonObject&) {
    requireId(period.id, u"period"_s);
}

void lineId(PayrollLine& line, const QJsonObject&) {
    requireId(line.id, u"line"_s);
}

// The lines of a detail; a line without an id fails the detail with its place.
struct Lines : KindOf<QList<PayrollLine>, true> {
    // A value that is no list reads as no lines and does not fail.
    static Value read(const QJsonValue& value) {
        const QJsonArray list = value.toArray();
        Value out;
        out.reserve(list.size());
        // Counts by index because the position goes into the error text. An entry that is no
        // object becomes an empty object, has no id and therefore throws too.
        for (qsizetype i = 0; i < list.size(); ++i) {
            try {
                out.append(PayrollLine::fromJson(list.at(i).toObject()));
            } catch (const FormatException& e) {
                // Puts the place before the inner message: a third line without an id ends as
                // "lines[2]: line.id: no id".
                throw FormatException(u"lines["_s + QString::number(i) + u"]: "_s + e.message);
            }
        }
        return out;
    }
    static QJsonValue write(const Value& lines) { return LooseList<PayrollLine>::write(lines); }
    static bool kept(const Value& a, const Value& b) { return LooseList<PayrollLine>::kept(a, b); }
};

} // namespace

RECORD_TABLE_AND(PayrollPeriod, periodId, FIELD(id, LooseText), FIELD(name, ValueText), FIELD(status, LooseString),
                 FIELD(startDate, ValueText), FIELD(endDate, ValueText))

PayrollPeriod PayrollPeriod::fromJson(const QJsonObject& json, bool idRequired) {
    // The one-argument reader includes the id check; tableRead fills the same members without it,
    // leaving the id empty when the answer has none.
    return idRequired ? fromJson(json) : tableRead<PayrollPeriod>(json);
}

// An unusable shift count stays none, while an unusable delivery count becomes 0, so only the
// first can be shown as unknown.
RECORD_TABLE_AND(PayrollLine, lineId, FIELD(id, LooseText), FIELD(employeeId, LooseText),
                 FIELD(restaurantId, ValueTextIfThere), FIELD(employeeName, LooseString),
                 FIELD(restaurantName, LooseString), FIELD(positionName, LooseString), FIELD(shifts, LooseSafeWhole),
                 FIELD(deliveries, RoundedCount), FIELD(hours, LooseOptText), FIELD(baseAmount, LooseOptText),
                 FIELD(deliveryAmount, LooseOptText), FIELD(bonusAmount, LooseOptText), FIELD(accrued, LooseOptText),
                 FIELD(withheld, LooseOptText), FIELD(payable, LooseOptText))

RECORD_TABLE(PayrollWarning, FIELD(code, LooseString), FIELD(message, LooseString),
             member<&R::shiftIds, EntryCount>("details.shiftIds").readOnly())

QList<PayrollWarning> PayrollWarning::listOf(const QJsonObject& detail) {
    return LooseList<PayrollWarning>::read(detail.value("warnings"_L1));
}

int problemShiftsIn(const QList<PayrollWarning>& warnings) {
    // The first match decides and later ones are not added up. The fallback to 1 keeps a reported
    // problem from looking like none when its shift list is missing or empty.
    for (const PayrollWarning& warning : warnings)
        if (warning.code == u"PROBLEM_SHIFTS"_s)
            return warning.shiftIds > 0 ? warning.shiftIds : 1;
    return 0;
}

// Hands out a copy, so changing it leaves the detail as it was.
std::optional<PayrollLine> PayrollDetail::line(const QString& id) const {
    for (const PayrollLine& l : lines)
        if (l.id == id)
            return l;
    return std::nullopt;
}

RECORD_TABLE(PayrollTotals, FIELD(accrued, LooseOptText), FIELD(withheld, LooseOptText),
             FIELD(payable, LooseOptText), FIELD(fines, LooseOptText), FIELD(employees, RoundedCount))

PayrollTotals PayrollTotals::ofDetail(const QJsonObject& detail) {
    return LooseNested<PayrollTotals>::read(detail.value("totals"_L1));
}

RECORD_TABLE(PayrollGlance, FIELD(totals, LooseNested<PayrollTotals>), FIELD(warnings, LooseList<PayrollWarning>))

RECORD_TABLE(PayrollLaborCost, FIELD(pct, LooseOptText), FIELD(targetMinPct, LooseOptText),
             FIELD(targetMaxPct, LooseOptText), FIELD(revenue, LooseOptText))

RECORD_TABLE(PayrollDetail, FIELD(period, LooseNested<PayrollPeriod>), FIELD(warnings, LooseList<PayrollWarning>),
             FIELD(totals, LooseNested<PayrollTotals>), FIELD(labor, LooseOptNested<PayrollLaborCost>),
             FIELD(lines, Lines))

RECORD_TABLE(PayrollOrder, FIELD(deliveryId, LooseText), FIELD(status, LooseString),
             member<&R::zoneName, LooseOptString>("zone.name"))

RECORD_TABLE(PayrollSource, FIELD(sourceId, LooseText), FIELD(sourceType, LooseString), FIELD(label, LooseOptString),
             FIELD(businessDate, LooseOptText), FIELD(quantity, LooseOptText), FIELD(amount, LooseOptText))

RECORD_TABLE(PayrollWaiver, FIELD(date, LooseOptText), FIELD(amount, LooseOptText), FIELD(reason, LooseString))

RECORD_TABLE(PayrollShift, FIELD(shiftId, LooseText), FIELD(date, LooseOptText), FIELD(minutes, AsVariant),
             FIELD(planStart, LooseString), FIELD(planEnd, LooseString), member<&R::pay, LooseNested<ShiftPay>>("").readOnly())

RECORD_TABLE(PayrollReturn, FIELD(deductionId, LooseText), FIELD(withheldIn, LooseString),
             FIELD(cancelledOn, LooseOptText), FIELD(reason, LooseString))

RECORD_TABLE(PayrollTillSession, FIELD(tillSessionId, LooseText), FIELD(date, LooseOptText), FIELD(amount, LooseOptText))

RECORD_TABLE(PayrollBonusCondition, FIELD(metric, LooseString), FIELD(actual, LooseOptText), FIELD(met, LooseTrue))

RECORD_TABLE(PayrollBonusEvaluation, FIELD(met, LooseTrue),
             member<&R::conditions, LooseList<PayrollBonusCondition>>("conditions.items"))

RECORD_TABLE(PayrollDayMark, FIELD(dayType, LooseString), FIELD(date, LooseOptText), FIELD(multiplier, LooseOptText))

// The quantity is read twice: as it came and as a whole count.
RECORD_TABLE(PayrollComponent, FIELD(kind, LooseString), FIELD(seq, ValueText), FIELD(quantity, LooseOptText),
             member<&R::count, RoundedCount>("quantity").readOnly(), FIELD(rate, LooseOptText),
             FIELD(amount, LooseOptText), member<&R::rateSource, Given>("details.rateSource"),
             member<&R::zoneName, NameOfMap>("details.zone"), member<&R::ruleName, NameOfMap>("details.rule"),
             member<&R::daily, Given>("details.daily"),
             member<&R::evaluation, LooseOptNested<PayrollBonusEvaluation>>("details.evaluation"),
             member<&R::mark, NonEmptyNested<PayrollDayMark>>("details.mark"),
             member<&R::waived, LooseList<PayrollWaiver>>("details.waived"),
             member<&R::orders, LooseList<PayrollOrder>>("details.orders"), FIELD(sources, LooseList<PayrollSource>),
             member<&R::hasShifts, IsList>("details.shifts").readOnly(),
             member<&R::shifts, LooseList<PayrollShift>>("details.shifts"),
             member<&R::earlyArrivals, LooseList<PayrollShift>>("details.earlyArrivals"),
             member<&R::returns, LooseList<PayrollReturn>>("details.returns"),
             member<&R::sessions, LooseList<PayrollTillSession>>("details.sessions"))

RECORD_TABLE(PayrollLineAdjustment, FIELD(kind, LooseString), FIELD(typeName, LooseString), FIELD(reason, LooseString),
             FIELD(createdByName, LooseString), FIELD(amount, LooseOptText))

RECORD_TABLE(PayrollLineDetail, FIELD(components, LooseList<PayrollComponent>),
             FIELD(adjustments, LooseList<PayrollLineAdjustment>), FIELD(accrued, LooseOptText),
             FIELD(withheld, LooseOptText), FIELD(payable, LooseOptText))

RECORD_TABLE(PayrollProblemShift, FIELD(employeeName, LooseString), FIELD(restaurantName, LooseString),
             FIELD(businessDate, LooseOptText), FIELD(status, LooseString), FIELD(problem, LooseOptString))

RECORD_TABLE(PayrollMissingRule, FIELD(employeeName, LooseString), FIELD(positionName, LooseString),
             FIELD(restaurantName, LooseString), FIELD(shifts, LooseOptText), FIELD(deliveries, LooseOptText))

RECORD_TABLE(PayrollMissingKpi, FIELD(restaurantName, LooseString), FIELD(label, LooseString),
             FIELD(bonusRules, LooseTexts))

RECORD_TABLE(PayrollChange, FIELD(employeeName, LooseString), FIELD(message, LooseString), FIELD(at, LooseOptText))

RECORD_TABLE(PayrollControl, FIELD(problemShifts, LooseList<PayrollProblemShift>),
             FIELD(missingRules, LooseList<PayrollMissingRule>), FIELD(missingKpi, LooseList<PayrollMissingKpi>),
             FIELD(changesAfterClose, LooseList<PayrollChange>))
