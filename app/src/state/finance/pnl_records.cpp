/*
 * Binds the fields of the profit-and-loss records to the kinds that turn JSON values into them.
 * Records that sit in a list or inside another record have their own tables, placed before the
 * table of their holder. A branch differs from the statement: its amounts come as one object keyed
 * by line code, which LineAmounts handles in both directions, and its food cost is bound to a
 * dotted name under "kpi".
 */
#include "state/finance/pnl_records.h"

#include "state/finance/finance_kinds.h"

namespace {

// Line code to amount; only the amounts that read.
struct LineAmounts : KindOf<QHash<QString, QString>, true> {
    // A value that is no object gives an empty hash, since toObject() returns an empty object for
    // it. From {"A": 12.5, "B": null} only A is kept, as "12.5", so a missing code means no
    // readable amount, not zero.
    static Value read(const QJsonValue& value) {
        Value out;
        const QJsonObject lines = value.toObject();
        for (auto it = lines.begin(); it != lines.end(); ++it)
            if (const std::optional<QString> amount = looseOptText(it.value()))
                out.insert(it.key(), *amount);
        return out;
    }
    // Amounts go back as JSON texts: a 12.5 that came as a number is written as "12.5", and
    // entries that read left out do not return.
    static QJsonValue write(const Value& lines) {
        QJsonObject out;
        for (auto it = lines.begin(); it != lines.end(); ++it)
            out.insert(it.key(), it.value());
        return out;
    }
};

} // namespace

RECORD_TABLE(PnlLine, FIELD(code, LooseString), FIELD(name, LooseString), FIELD(amount, LooseOptText),
             FIELD(subtotal, LooseTrue), FIELD(drillDown, LooseTrue), FIELD(formula, LooseString))

RECORD_TABLE(PnlMissing, FIELD(code, LooseString), FIELD(message, LooseString))

RECORD_TABLE(PnlKpi, FIELD(foodCostPct, LooseOptText), FIELD(laborCostPct, LooseOptText),
             FIELD(grossMarginPct, LooseOptText), FIELD(operatingMarginPct, LooseOptText))

RECORD_TABLE(PnlStatement, FIELD(lines, LooseList<PnlLine>), FIELD(orders, LooseSafeWhole),
             FIELD(kpi, LooseNested<PnlKpi>), FIELD(missing, LooseList<PnlMissing>),
             FIELD(unallocatedCompanyExpenses, LooseOptText))

RECORD_TABLE(PnlBranch, FIELD(name, LooseString), FIELD(lines, LineAmounts), FIELD(orders, LooseSafeWhole),
             member<&R::foodCostPct, LooseOptText>("kpi.foodCostPct"))

RECORD_TABLE(PnlBranchFigures, FIELD(branches, LooseList<PnlBranch>))

RECORD_TABLE(PnlDish, FIELD(key, ShownOrEmpty), FIELD(label, LooseString), FIELD(orders, LooseSafeWhole),
             FIELD(netRevenue, LooseOptText), FIELD(cogs, LooseOptText), FIELD(grossMarginPct, LooseOptText))

RECORD_TABLE(PnlDishes, FIELD(rows, LooseList<PnlDish>))

RECORD_TABLE(PnlOperation, FIELD(id, ShownOrEmpty), FIELD(label, LooseString), FIELD(type, LooseString),
             FIELD(date, LooseOptString), FIELD(amount, LooseOptText))

RECORD_TABLE(PnlDrillAnswer, FIELD(items, LooseList<PnlOperation>), FIELD(count, LooseSafeWhole),
             FIELD(truncated, LooseTrue), FIELD(total, LooseOptText))
