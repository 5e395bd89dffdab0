#include "state/finance/payroll_records.h"

#include "api/api_exception.h"
#include "state/common/loose_fields.h"

#include <QJsonArray>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// A number rounded to a whole count inside int; 0 for anything else.
int countOf(const QJsonValue& value) {
    if (!value.isDouble())
        return 0;
    const double n = std::clamp(value.toDouble(), -2.0e9, 2.0e9);
    return int(std::llround(n));
}

// Present and not null.
bool given(const QJsonObject& json, const QString& key) {
    return json.contains(key) && !json.value(key).isNull();
}

QString idOf(const QJsonObject& json, const QString& key, const QString& where) {
    const std::optional<QString> id = looseOptText(json, key);
    if (!id || id->isEmpty())
        throw FormatException(where + u'.' + key + u": no id"_s);
    return *id;
}

// The objects of a list member; other entries read as empty objects, as the page always took them.
template <typename Read>
auto listOf(const QJsonObject& json, const QString& key, Read read) {
    QList<decltype(read(QJsonObject(), qsizetype(0)))> out;
    const QJsonArray list = json.value(key).toArray();
    out.reserve(list.size());
    for (qsizetype i = 0; i < list.size(); ++i)
        out.append(read(list.at(i).toObject(), i));
    return out;
}

QString place(const QString& key, qsizetype index) {
    return key + u'[' + QString::number(index) + u']';
}

PayrollShift shiftOf(const QJsonObject& json) {
    return {.shiftId = looseText(json, u"shiftId"_s),
            .date = looseOptText(json, u"date"_s),
            .minutes = json.value(u"minutes"_s).toVariant(),
            .planStart = looseString(json, "planStart"_L1),
            .planEnd = looseString(json, "planEnd"_L1),
            .raw = json};
}

} // namespace

PayrollPeriod PayrollPeriod::fromJson(const QJsonObject& json, bool idRequired) {
    return {.id = idRequired ? idOf(json, u"id"_s, u"period"_s) : looseText(json, u"id"_s),
            .name = json.value(u"name"_s).toVariant().toString(),
            .status = looseString(json, "status"_L1),
            .startDate = json.value(u"startDate"_s).toVariant().toString(),
            .endDate = json.value(u"endDate"_s).toVariant().toString()};
}

PayrollLine PayrollLine::fromJson(const QJsonObject& json) {
    return {.id = idOf(json, u"id"_s, u"line"_s),
            .employeeId = looseText(json, u"employeeId"_s),
            .restaurantId = json.contains(u"restaurantId"_s)
                                ? std::optional(json.value(u"restaurantId"_s).toVariant().toString())
                                : std::nullopt,
            .employeeName = looseString(json, "employeeName"_L1),
            .restaurantName = looseString(json, "restaurantName"_L1),
            .positionName = looseString(json, "positionName"_L1),
            .shifts = looseWhole(json.value(u"shifts"_s)),
            .deliveries = countOf(json.value(u"deliveries"_s)),
            .hours = looseOptText(json, u"hours"_s),
            .baseAmount = looseOptText(json, u"baseAmount"_s),
            .deliveryAmount = looseOptText(json, u"deliveryAmount"_s),
            .bonusAmount = looseOptText(json, u"bonusAmount"_s),
            .accrued = looseOptText(json, u"accrued"_s),
            .withheld = looseOptText(json, u"withheld"_s),
            .payable = looseOptText(json, u"payable"_s)};
}

QList<PayrollWarning> PayrollWarning::listOf(const QJsonObject& detail) {
    return ::listOf(detail, u"warnings"_s, [](const QJsonObject& w, qsizetype) {
        return PayrollWarning{
            .code = looseString(w, "code"_L1),
            .message = looseString(w, "message"_L1),
            .shiftIds = int(w.value(u"details"_s).toObject().value(u"shiftIds"_s).toArray().size())};
    });
}

int problemShiftsIn(const QList<PayrollWarning>& warnings) {
    for (const PayrollWarning& warning : warnings)
        if (warning.code == u"PROBLEM_SHIFTS"_s)
            return warning.shiftIds > 0 ? warning.shiftIds : 1;
    return 0;
}

std::optional<PayrollLine> PayrollDetail::line(const QString& id) const {
    for (const PayrollLine& l : lines)
        if (l.id == id)
            return l;
    return std::nullopt;
}

PayrollTotals PayrollTotals::ofDetail(const QJsonObject& detail) {
    const QJsonObject totals = detail.value(u"totals"_s).toObject();
    return {.accrued = looseOptText(totals, u"accrued"_s),
            .withheld = looseOptText(totals, u"withheld"_s),
            .payable = looseOptText(totals, u"payable"_s),
            .fines = looseOptText(totals, u"fines"_s),
            .employees = countOf(totals.value(u"employees"_s))};
}

PayrollGlance PayrollGlance::fromJson(const QJsonObject& json) {
    return {.totals = PayrollTotals::ofDetail(json), .warnings = PayrollWarning::listOf(json)};
}

PayrollDetail PayrollDetail::fromJson(const QJsonObject& json) {
    PayrollDetail out;
    out.period = PayrollPeriod::fromJson(json.value(u"period"_s).toObject());
    out.warnings = PayrollWarning::listOf(json);
    out.totals = PayrollTotals::ofDetail(json);
    if (const QJsonValue labor = json.value(u"labor"_s); labor.isObject()) {
        const QJsonObject l = labor.toObject();
        out.labor = PayrollLaborCost{.pct = looseOptText(l, u"pct"_s),
                                     .targetMinPct = looseOptText(l, u"targetMinPct"_s),
                                     .targetMaxPct = looseOptText(l, u"targetMaxPct"_s),
                                     .revenue = looseOptText(l, u"revenue"_s)};
    }
    out.lines = listOf(json, u"lines"_s, [](const QJsonObject& l, qsizetype i) {
        try {
            return PayrollLine::fromJson(l);
        } catch (const FormatException& e) {
            throw FormatException(place(u"lines"_s, i) + u": "_s + e.message);
        }
    });
    return out;
}

PayrollComponent PayrollComponent::fromJson(const QJsonObject& json) {
    const QJsonObject details = json.value(u"details"_s).toObject();
    PayrollComponent out{.kind = looseString(json, "kind"_L1),
                         .seq = json.value(u"seq"_s).toVariant().toString(),
                         .quantity = looseOptText(json, u"quantity"_s),
                         .count = countOf(json.value(u"quantity"_s)),
                         .rate = looseOptText(json, u"rate"_s),
                         .amount = looseOptText(json, u"amount"_s),
                         .rateSource = given(details, u"rateSource"_s),
                         .daily = given(details, u"daily"_s),
                         .hasShifts = details.value(u"shifts"_s).isArray()};
    if (const QJsonValue zone = details.value(u"zone"_s); zone.isObject())
        out.zoneName = looseString(zone.toObject(), "name"_L1);
    if (const QJsonValue rule = details.value(u"rule"_s); rule.isObject())
        out.ruleName = looseString(rule.toObject(), "name"_L1);
    if (const QJsonValue evaluation = details.value(u"evaluation"_s); evaluation.isObject()) {
        const QJsonObject e = evaluation.toObject();
        out.evaluation = PayrollBonusEvaluation{
            .met = e.value(u"met"_s).toBool(),
            .conditions = listOf(e.value(u"conditions"_s).toObject(), u"items"_s,
                                 [](const QJsonObject& item, qsizetype) {
                                     return PayrollBonusCondition{.metric = looseString(item, "metric"_L1),
                                                                  .actual = looseOptText(item, u"actual"_s),
                                                                  .met = item.value(u"met"_s).toBool()};
                                 })};
    }
    if (const QJsonObject mark = details.value(u"mark"_s).toObject(); !mark.isEmpty())
        out.mark = PayrollDayMark{.dayType = looseString(mark, "dayType"_L1),
                                  .date = looseOptText(mark, u"date"_s),
                                  .multiplier = looseOptText(mark, u"multiplier"_s)};
    out.waived = listOf(details, u"waived"_s, [](const QJsonObject& w, qsizetype) {
        return PayrollWaiver{.date = looseOptText(w, u"date"_s),
                             .amount = looseOptText(w, u"amount"_s),
                             .reason = looseString(w, "reason"_L1)};
    });
    out.orders = listOf(details, u"orders"_s, [](const QJsonObject& o, qsizetype) {
        const QJsonValue zone = o.value(u"zone"_s).toObject().value(u"name"_s);
        return PayrollOrder{.deliveryId = looseText(o, u"deliveryId"_s),
                            .status = looseString(o, "status"_L1),
                            .zoneName = zone.isString() ? std::optional(zone.toString()) : std::nullopt};
    });
    out.sources = listOf(json, u"sources"_s, [](const QJsonObject& s, qsizetype) {
        const QJsonValue label = s.value(u"label"_s);
        return PayrollSource{.sourceId = looseText(s, u"sourceId"_s),
                             .sourceType = looseString(s, "sourceType"_L1),
                             .label = label.isString() ? std::optional(label.toString()) : std::nullopt,
                             .businessDate = looseOptText(s, u"businessDate"_s),
                             .quantity = looseOptText(s, u"quantity"_s),
                             .amount = looseOptText(s, u"amount"_s)};
    });
    out.shifts = listOf(details, u"shifts"_s, [](const QJsonObject& s, qsizetype) { return shiftOf(s); });
    out.earlyArrivals =
        listOf(details, u"earlyArrivals"_s, [](const QJsonObject& s, qsizetype) { return shiftOf(s); });
    out.returns = listOf(details, u"returns"_s, [](const QJsonObject& r, qsizetype) {
        return PayrollReturn{.deductionId = looseText(r, u"deductionId"_s),
                             .withheldIn = looseString(r, "withheldIn"_L1),
                             .cancelledOn = looseOptText(r, u"cancelledOn"_s),
                             .reason = looseString(r, "reason"_L1)};
    });
    out.sessions = listOf(details, u"sessions"_s, [](const QJsonObject& s, qsizetype) {
        return PayrollTillSession{.tillSessionId = looseText(s, u"tillSessionId"_s),
                                  .date = looseOptText(s, u"date"_s),
                                  .amount = looseOptText(s, u"amount"_s)};
    });
    return out;
}

PayrollLineDetail PayrollLineDetail::fromJson(const QJsonObject& json) {
    return {.components = listOf(json, u"components"_s,
                                 [](const QJsonObject& c, qsizetype) { return PayrollComponent::fromJson(c); }),
            .adjustments = listOf(json, u"adjustments"_s,
                                  [](const QJsonObject& a, qsizetype) {
                                      return PayrollLineAdjustment{.kind = looseString(a, "kind"_L1),
                                                                   .typeName = looseString(a, "typeName"_L1),
                                                                   .reason = looseString(a, "reason"_L1),
                                                                   .createdByName = looseString(a, "createdByName"_L1),
                                                                   .amount = looseOptText(a, u"amount"_s)};
                                  }),
            .accrued = looseOptText(json, u"accrued"_s),
            .withheld = looseOptText(json, u"withheld"_s),
            .payable = looseOptText(json, u"payable"_s)};
}

PayrollControl PayrollControl::fromJson(const QJsonObject& json) {
    PayrollControl out;
    out.problemShifts = listOf(json, u"problemShifts"_s, [](const QJsonObject& s, qsizetype) {
        const QJsonValue problem = s.value(u"problem"_s);
        return PayrollProblemShift{.employeeName = looseString(s, "employeeName"_L1),
                                   .restaurantName = looseString(s, "restaurantName"_L1),
                                   .businessDate = looseOptText(s, u"businessDate"_s),
                                   .status = looseString(s, "status"_L1),
                                   .problem = problem.isString() ? std::optional(problem.toString())
                                                                 : std::nullopt};
    });
    out.missingRules = listOf(json, u"missingRules"_s, [](const QJsonObject& e, qsizetype) {
        return PayrollMissingRule{.employeeName = looseString(e, "employeeName"_L1),
                                  .positionName = looseString(e, "positionName"_L1),
                                  .restaurantName = looseString(e, "restaurantName"_L1),
                                  .shifts = looseOptText(e, u"shifts"_s),
                                  .deliveries = looseOptText(e, u"deliveries"_s)};
    });
    out.missingKpi = listOf(json, u"missingKpi"_s, [](const QJsonObject& e, qsizetype) {
        return PayrollMissingKpi{.restaurantName = looseString(e, "restaurantName"_L1),
                                 .label = looseString(e, "label"_L1),
                                 .bonusRules = looseTexts(e.value(u"bonusRules"_s))};
    });
    out.changesAfterClose = listOf(json, u"changesAfterClose"_s, [](const QJsonObject& c, qsizetype) {
        return PayrollChange{.employeeName = looseString(c, "employeeName"_L1),
                             .message = looseString(c, "message"_L1),
                             .at = looseOptText(c, u"at"_s)};
    });
    return out;
}
