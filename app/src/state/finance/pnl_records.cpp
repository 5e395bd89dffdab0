#include "state/finance/pnl_records.h"

#include "state/common/loose_fields.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace {

QString shownKey(const QJsonValue& value) {
    return looseShown(value).value_or(QString());
}
} // namespace

PnlLine PnlLine::fromJson(const QJsonObject& json) {
    return {.code = looseString(json, "code"_L1),
            .name = looseString(json, "name"_L1),
            .amount = looseOptText(json, u"amount"_s),
            .subtotal = looseTrue(json.value("subtotal"_L1)),
            .drillDown = looseTrue(json.value("drillDown"_L1)),
            .formula = looseString(json, "formula"_L1)};
}

PnlKpi PnlKpi::fromJson(const QJsonObject& json) {
    return {.foodCostPct = looseOptText(json, u"foodCostPct"_s),
            .laborCostPct = looseOptText(json, u"laborCostPct"_s),
            .grossMarginPct = looseOptText(json, u"grossMarginPct"_s),
            .operatingMarginPct = looseOptText(json, u"operatingMarginPct"_s)};
}

PnlStatement PnlStatement::fromJson(const QJsonObject& json) {
    return {.lines = looseList(json, "lines"_L1, PnlLine::fromJson),
            .orders = looseWhole(json.value("orders"_L1)),
            .kpi = PnlKpi::fromJson(json.value("kpi"_L1).toObject()),
            .missing = looseList(json, "missing"_L1,
                                 [](const QJsonObject& m) {
                                     return PnlMissing{.code = looseString(m, "code"_L1),
                                                       .message = looseString(m, "message"_L1)};
                                 }),
            .unallocatedCompanyExpenses = looseOptText(json, u"unallocatedCompanyExpenses"_s)};
}

PnlBranch PnlBranch::fromJson(const QJsonObject& json) {
    PnlBranch branch{.name = looseString(json, "name"_L1),
                     .orders = looseWhole(json.value("orders"_L1)),
                     .foodCostPct = looseOptText(json.value("kpi"_L1).toObject(), u"foodCostPct"_s)};
    const QJsonObject lines = json.value("lines"_L1).toObject();
    for (auto it = lines.begin(); it != lines.end(); ++it)
        if (const std::optional<QString> amount = looseOptText(it.value()))
            branch.lines.insert(it.key(), *amount);
    return branch;
}

PnlBranchFigures PnlBranchFigures::fromJson(const QJsonObject& json) {
    return {.branches = looseList(json, "branches"_L1, PnlBranch::fromJson)};
}

PnlDish PnlDish::fromJson(const QJsonObject& json) {
    return {.key = shownKey(json.value("key"_L1)),
            .label = looseString(json, "label"_L1),
            .orders = looseWhole(json.value("orders"_L1)),
            .netRevenue = looseOptText(json, u"netRevenue"_s),
            .cogs = looseOptText(json, u"cogs"_s),
            .grossMarginPct = looseOptText(json, u"grossMarginPct"_s)};
}

PnlDishes PnlDishes::fromJson(const QJsonObject& json) {
    return {.rows = looseList(json, "rows"_L1, PnlDish::fromJson)};
}

PnlOperation PnlOperation::fromJson(const QJsonObject& json) {
    return {.id = shownKey(json.value("id"_L1)),
            .label = looseString(json, "label"_L1),
            .type = looseString(json, "type"_L1),
            .date = looseOptString(json, "date"_L1),
            .amount = looseOptText(json, u"amount"_s)};
}

PnlDrillAnswer PnlDrillAnswer::fromJson(const QJsonObject& json) {
    return {.items = looseList(json, "items"_L1, PnlOperation::fromJson),
            .count = looseWhole(json.value("count"_L1)),
            .truncated = looseTrue(json.value("truncated"_L1)),
            .total = looseOptText(json, u"total"_s)};
}
