/*
 * Turns the server's stock balances and minimum levels into records, and writes a balance row back
 * as JSON. The two lists of a balances answer follow different rules: a malformed "items" stops
 * the read with FormatException, while "hidden" goes through LooseObjects, which the strict reader
 * borrows only for writing and comparing. A row's qty has no entry in the field table, so reading
 * leaves it empty and toJson adds it by hand.
 */
#include "state/stock/stock_balance_records.h"

#include "api/api_exception.h"
#include "state/common/record_fields.h"

#include <QJsonArray>
#include <QJsonValue>

using namespace Qt::StringLiterals;

namespace {

// The answer's rows: anything but a list of objects is a malformed answer, not an empty one.
struct BalanceRows : KindOf<QList<StockBalance>, true> {
    static Value read(const QJsonValue& items) {
        if (!items.isArray())
            throw FormatException(u"the answer has no list of items"_s);
        Value rows;
        rows.reserve(items.toArray().size());
        for (const QJsonValue& row : items.toArray()) {
            // One bad row refuses the whole answer: with two objects followed by a null, the throw
            // discards the two rows already read.
            if (!row.isObject())
                throw FormatException(u"an item of the answer is not an object"_s);
            rows << StockBalance::fromJson(row.toObject());
        }
        return rows;
    }
    static QJsonValue write(const Value& rows) { return LooseObjects<StockBalance>::write(rows); }
    static bool kept(const Value& a, const Value& b) { return LooseObjects<StockBalance>::kept(a, b); }
};

} // namespace

RECORD_TABLE(StockBalance, FIELD(itemId, LooseKey), FIELD(itemName, LooseString), FIELD(itemType, LooseString),
             FIELD(itemArticle, LooseOptText), FIELD(itemCategory, LooseOptText), FIELD(baseUnit, LooseString),
             FIELD(onHand, LooseOptText), FIELD(reserved, LooseOptText), FIELD(available, LooseOptText),
             FIELD(avgUnitCost, LooseOptText), FIELD(value, LooseOptText))

QJsonObject StockBalance::toJson() const {
    QJsonObject json = recordBody(*this);
    // A summary row's figures by warehouse are made here, never read.
    if (!qty.isEmpty()) {
        // QJsonObject keeps its keys sorted, so the written member does not depend on the hash's
        // iteration order.
        QJsonObject byWarehouse;
        for (auto it = qty.cbegin(); it != qty.cend(); ++it)
            byWarehouse.insert(it.key(), it.value());
        json.insert(u"qty"_s, byWarehouse);
    }
    return json;
}

RECORD_TABLE(StockBalances, FIELD(items, BalanceRows), FIELD(hidden, LooseObjects<StockBalance>))

RECORD_TABLE(StockMinLevel, FIELD(itemId, LooseKey), FIELD(minQty, LooseOptText), FIELD(version, LooseWhole))
