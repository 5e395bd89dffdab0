/*
 * Turns the server's answers on purchase prices and on grouped purchases into records. The field
 * tables describe how single rows are read, while the two answers are put together by hand around
 * them. Their row lists are handed on unread, so whatever has to be known about all rows at once
 * is gathered here from the raw objects.
 */
#include "state/purchase/purchase_report_records.h"

#include "state/common/loose_fields.h"
#include "state/common/record_fields.h"
#include "state/reports/report_count.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace {

// A count of a report as its figures give it.
struct Count : KindOf<std::optional<qint64>, true> {
    // Both counts of a group are read as the receipts total of the whole answer is, which calls
    // reportCount itself.
    static Value read(const QJsonValue& value) { return reportCount(value); }
};

} // namespace

RECORD_TABLE(PurchaseCheaper, FIELD(supplierName, LooseText), FIELD(price, LooseOptText),
             FIELD(saving, LooseOptText))

RECORD_TABLE(PurchasePriceRow, FIELD(supplierProductId, LooseText), FIELD(itemName, LooseText),
             FIELD(supplierName, LooseText), FIELD(unit, LooseText), FIELD(startPrice, LooseOptText),
             FIELD(lastPrice, LooseOptText), FIELD(changePct, LooseOptText), FIELD(grown, LooseTrue),
             FIELD(decrease, LooseOptText), FIELD(loss, LooseOptText), FIELD(quantity, LooseOptText),
             FIELD(amount, LooseOptText), FIELD(switchSupplier, LooseTrue),
             FIELD(cheaper, LooseOptNested<PurchaseCheaper>))

// The answers are read by hand: their rows are read on first use, and the tiles count every row
// ahead of them.
PurchasePricesAnswer PurchasePricesAnswer::fromJson(const QJsonObject& json) {
    // A missing member or one that is no list gives an empty array here, so both counts stay 0;
    // hasRows is what tells that case from an empty list.
    const QJsonArray rows = json.value("rows"_L1).toArray();
    qsizetype grown = 0;
    qsizetype switches = 0;
    // The tiles count every row; only these two members are read ahead of the rows.
    for (const QJsonValue& row : rows) {
        // An entry that is no object becomes an empty one and adds to neither count, yet keeps its
        // place among the rows. Entries with grown true, grown false and the bare number 5 give a
        // grownCount of 1 and three rows.
        const QJsonObject r = row.toObject();
        // Only a JSON true counts: toBool gives false for a missing member, a text or a number.
        grown += r.value("grown"_L1).toBool() ? 1 : 0;
        switches += r.value("switchSupplier"_L1).toBool() ? 1 : 0;
    }
    // Designated initializers have to follow the order the struct declares its fields in.
    return {.hasRows = json.value("rows"_L1).isArray(),
            .rows = PurchaseRows<PurchasePriceRow>(rows),
            .grownCount = grown,
            .switchCount = switches,
            .priceIncreasePct = looseOptText(json, u"priceIncreasePct"_s),
            .totalLoss = looseOptText(json, u"totalLoss"_s),
            .totalDecrease = looseOptText(json, u"totalDecrease"_s)};
}

RECORD_TABLE(PurchaseGroup, FIELD(key, LooseText), FIELD(label, LooseText), FIELD(receipts, Count),
             FIELD(quantity, LooseOptText), FIELD(unit, LooseText), FIELD(amount, LooseOptText),
             FIELD(discrepancies, Count), FIELD(discrepancyAmount, LooseOptText))

RECORD_TABLE(PurchaseDiscrepancy, FIELD(id, LooseText), FIELD(itemName, LooseText),
             FIELD(supplierName, LooseText), FIELD(restaurantName, LooseText), FIELD(createdAt, LooseText),
             FIELD(kindName, LooseText), FIELD(expected, LooseOptText), FIELD(actual, LooseOptText),
             FIELD(amount, LooseOptText), FIELD(status, LooseString), FIELD(stockDocumentId, LooseOptText))

PurchasesAnswer PurchasesAnswer::fromJson(const QJsonObject& json) {
    // The discrepancies are read into records at once, unlike the group rows beside them.
    return {.totalAmount = looseOptText(json, u"totalAmount"_s),
            .receipts = reportCount(json.value("receipts"_L1)),
            .rows = PurchaseRows<PurchaseGroup>(json.value("rows"_L1).toArray()),
            .hasDiscrepancies = json.value("discrepancies"_L1).isArray(),
            .discrepancies = looseObjects(json.value("discrepancies"_L1), PurchaseDiscrepancy::fromJson)};
}
