/*
 * Maps the dashboard, revenue and drill-down answers to their records, mostly through the shared
 * loose kinds. The kinds defined here cover the members where presence itself carries meaning,
 * where a range must hold, or where an answer has to be refused. Small records are nested in
 * larger ones: KPIs sit in the board and in each child place, and the open problem counts reuse
 * the record of the problems list. A drill-down page without its list of rows is the one case that
 * throws in this code.
 */
#include "state/control/dashboard_records.h"

#include "api/api_exception.h"
#include "format/json_number.h"
#include "state/common/loose_fields.h"
#include "state/common/record_fields.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace {

// The path of the drill-down object; none unless it is an object ("" when it gives none).
struct DrillPath : KindOf<std::optional<QString>, true> {
    // Two cases stay apart: an object without a path gives "", so the drill-down exists but leads
    // nowhere, while null, a text or a missing member gives none.
    static Value read(const QJsonValue& value) {
        return value.isObject() ? Value(looseString(value.toObject(), "path"_L1)) : std::nullopt;
    }
    static QJsonValue write(const Value& path) {
        return path ? QJsonValue(QJsonObject{{u"path"_s, *path}}) : QJsonValue();
    }
};

// A whole number, a fraction cut toward zero, clamped to int; 0 for anything else.
struct ClampedWhole : KindOf<int, true> {
    // Unlike controlCount, digits in a text do not count: the number 7.9 gives 7 and the text "7"
    // gives 0.
    static int read(const QJsonValue& value) {
        return clampedInt(jsonWhole(value, WholeRounding::towardZero, OutOfRange::clamp).value_or(0));
    }
};

// "customers" present at all, null included, shows the block (empty unless it is an object).
struct CustomersBlock : KindOf<std::optional<DashboardCustomers>, true> {
    // Takes the whole dashboard object, not the member, because contains has to tell a missing key
    // from one that holds null.
    static Value read(const QJsonValue& dashboard) {
        const QJsonObject json = dashboard.toObject();
        if (!json.contains("customers"_L1))
            return std::nullopt;
        // toObject gives an empty object for null or any other type, so the block is then present
        // with three empty lists.
        return DashboardCustomers::fromJson(json.value("customers"_L1).toObject());
    }
    static QJsonValue write(const Value&) { return QJsonValue(); }
};

// The rows of a drill-down page: the answer is unreadable without a list of them.
struct DrillRows : KindOf<QList<DrillItem>, true> {
    static Value read(const QJsonValue& rows) {
        // An empty array passes and gives a page with no rows. A missing, null or otherwise typed
        // member throws, so a broken answer is not shown as an empty drill-down.
        if (!rows.isArray())
            throw FormatException(u"the drill-down answer has no list of rows"_s);
        return LooseList<DrillItem>::read(rows);
    }
    // Writing and comparing go straight to LooseList; only reading is stricter than the plain
    // list.
    static QJsonValue write(const Value& rows) { return LooseList<DrillItem>::write(rows); }
    static bool kept(const Value& a, const Value& b) { return LooseList<DrillItem>::kept(a, b); }
};

// The offset of the next page: a whole number from 0 to 9e15; none for anything else.
struct NextOffset : KindOf<std::optional<qint64>, true> {
    static Value read(const QJsonValue& value) {
        const std::optional<qint64> next = jsonInteger(value);
        // 0 is a valid offset and stays distinct from none, while -1 gives none. The upper bound
        // lies below 2 to the power of 53, so a double holds each whole number in the range
        // exactly.
        return next && *next >= 0 && *next <= qint64(9e15) ? next : std::nullopt;
    }
};

} // namespace

// The path is stored under drillPath but read from "drillDown", so its key is named by hand. The
// figures are kept as optional texts, which keeps a missing value apart from a zero.
RECORD_TABLE(DashboardKpi, FIELD(code, LooseString), FIELD(name, LooseString), FIELD(unit, LooseString),
             FIELD(status, LooseString), FIELD(trend, LooseString), FIELD(period, LooseString),
             FIELD(value, LooseOptText), FIELD(previous, LooseOptText), FIELD(delta, LooseOptText),
             FIELD(deltaPct, LooseOptText), FIELD(note, LooseOptText), FIELD(description, LooseOptString),
             FIELD(formula, LooseOptString), member<&R::drillPath, DrillPath>("drillDown"))

const DashboardKpi* kpiOfCode(const QList<DashboardKpi>& kpis, const QString& code) {
    // The first match wins when a code appears twice. The pointer leads into the caller's list, so
    // it holds only while that list lives and is not changed; do not pass a temporary list and
    // keep the result.
    for (const DashboardKpi& kpi : kpis)
        if (kpi.code == code)
            return &kpi;
    return nullptr;
}

// Absent days read as "", and oneDay compares the two texts, so a period with neither day also
// counts as one day.
RECORD_TABLE(DashboardPeriod, FIELD(from, LooseString), FIELD(to, LooseString), FIELD(comparison, LooseText),
             FIELD(previousFrom, LooseOptString), FIELD(previousTo, LooseOptString))

RECORD_TABLE(DashboardChild, FIELD(id, LooseString), FIELD(name, LooseString), FIELD(level, LooseString),
             FIELD(openP1, ClampedWhole), FIELD(kpis, LooseObjects<DashboardKpi>))

RECORD_TABLE(DashboardSegment, FIELD(lifecycle, LooseString), FIELD(avgCheck, LooseOptText),
             FIELD(orders, LooseText))

RECORD_TABLE(DashboardEffect, FIELD(id, LooseString), FIELD(name, LooseString), FIELD(treatment, LooseText),
             FIELD(control, LooseText), FIELD(conversionUplift, LooseOptText), FIELD(final, LooseTrue))

RECORD_TABLE(DashboardCustomers, FIELD(avgCheckBySegment, LooseObjects<DashboardSegment>),
             FIELD(campaigns, LooseObjects<DashboardEffect>), FIELD(audiences, LooseObjects<DashboardEffect>))

RECORD_TABLE(ControlDashboard, member<&R::scopeLevel, LooseString>("scope.level"),
             member<&R::scopeName, LooseString>("scope.name"), FIELD(period, LooseNested<DashboardPeriod>),
             FIELD(kpis, LooseObjects<DashboardKpi>), FIELD(children, LooseObjects<DashboardChild>),
             FIELD(problems, LooseNested<ProblemCounts>), FIELD(customers, LooseOptNested<DashboardCustomers>),
             member<&R::customers, CustomersBlock>("").readOnly())

RECORD_TABLE(RevenueRow, FIELD(key, LooseText), FIELD(label, LooseString), FIELD(netRevenue, LooseOptText),
             FIELD(orders, LooseText))

RECORD_TABLE(DrillItem, FIELD(id, LooseText), FIELD(type, LooseString), FIELD(label, LooseString),
             FIELD(value, LooseOptText), FIELD(path, LooseString))

RECORD_TABLE(DrillPage, FIELD(from, LooseOptText), FIELD(to, LooseOptText), FIELD(formula, LooseString),
             FIELD(rows, DrillRows), FIELD(nextOffset, NextOffset))
