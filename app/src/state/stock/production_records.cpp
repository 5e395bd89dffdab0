/*
 * Maps the production records to and from JSON. Each table pairs a member with the kind that reads
 * it, and larger records such as the board line, the batch detail and the waste report are built
 * from the tables of their parts. The three kinds defined here handle values the shared ones do
 * not: blank document ids, fractional label sizes and the bounded line width. The write records
 * pass through the same tables to become request bodies, and the branch is added afterwards where
 * the call needs one.
 */
#include "state/stock/production_records.h"

#include "state/common/record_fields.h"

#include <QJsonArray>
#include <QRegularExpression>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// Looks at the digits instead of converting, so a decimal text of any length is judged without
// rounding: "0.000" has none, "0.050" has one.
bool hasNonZeroDigit(const QString& text) {
    static const QRegularExpression digit(u"[1-9]"_s);
    return text.contains(digit);
}

// A document id the server may send as "" for none.
struct DocumentId : KindOf<std::optional<QString>> {
    // Turning "" into none here lets callers test only has_value() to know whether there is a
    // document.
    static Value read(const QJsonValue& value) {
        QString id = Text::read(value);
        return id.isEmpty() ? std::nullopt : Value(std::move(id));
    }
};

// A number rounded half away from zero, held at the ends of the 64-bit range; none for anything else.
struct NearestWhole : KindOf<std::optional<qint64>, true> {
    // 57.5 becomes 58 and -2.5 becomes -3, while the text "58" is not a JSON number and gives
    // none.
    static Value read(const QJsonValue& value) {
        if (!value.isDouble())
            return std::nullopt;
        const double rounded = std::round(value.toDouble());
        // Converting a double outside the 64-bit range to qint64 is undefined, so both ends are
        // caught before the cast. The bound 9.2e18 lies a little below the real limit of about
        // 9.223e18, and anything from there on becomes the limit itself.
        if (rounded >= 9.2e18)
            return std::numeric_limits<qint64>::max();
        if (rounded <= -9.2e18)
            return std::numeric_limits<qint64>::min();
        return qint64(rounded);
    }
};

// The width of a label line in characters: a whole number from 0 to 1000, none else.
struct LineChars : KindOf<std::optional<int>, true> {
    static Value read(const QJsonValue& value) {
        // The range is checked while the value is still 64 bits wide, so the cast to int cannot
        // cut it: 0 and 1000 pass, 1001 gives none.
        const std::optional<qint64> chars = LooseWhole::read(value);
        return chars && *chars >= 0 && *chars <= 1000 ? Value(int(*chars)) : std::nullopt;
    }
};

} // namespace

RECORD_TABLE(RecipeRawLine, FIELD(itemId, Id), FIELD(itemName, Text), FIELD(baseUnit, Text),
             FIELD(grossQty, Decimal), FIELD(lossPct, Decimal))

RECORD_TABLE(BoardByproduct, FIELD(itemId, Id), FIELD(itemName, Text), FIELD(baseUnit, Text),
             FIELD(costRatio, Decimal))

RECORD_TABLE(LastOutput, FIELD(at, Instant), FIELD(byName, Text))

bool BoardLine::toMake() const {
    // Both conditions must hold: a need of "1.5" with status "OK" is to be made, the same need
    // with "NOT_APPROVED" is not.
    return approved() && hasNonZeroDigit(needQty);
}

// The kinds do not show which members may be missing: needQty and onHand are both Decimal, and
// only the member type in the header makes onHand optional.
RECORD_TABLE(BoardLine, FIELD(itemId, Id), FIELD(name, Text), FIELD(baseUnit, Text), FIELD(onHand, Decimal),
             FIELD(parQty, Decimal), FIELD(needQty, Decimal), FIELD(recipeStatus, Text),
             FIELD(recipeMessage, Text), FIELD(recipeOutputQty, Decimal),
             FIELD(lines, Records<RecipeRawLine>), FIELD(byproducts, Records<BoardByproduct>),
             FIELD(last, Nested<LastOutput>))

RECORD_TABLE(OutputAmount, FIELD(itemId, Id), FIELD(qty, Decimal), FIELD(unit, Text))

QJsonObject OutputAmount::toJson() const {
    return recordBody(*this);
}

RECORD_TABLE(OutputRecord, FIELD(outputItemId, Id), FIELD(outputQty, Decimal), FIELD(outputUnit, Text),
             FIELD(inputs, Records<OutputAmount>), FIELD(byproducts, Records<OutputAmount>))

QJsonObject OutputRecord::toJson(const QString& restaurantId) const {
    // The branch is no member of the record, so the table cannot supply it and it is inserted into
    // the finished body. ParLevel does the same.
    QJsonObject body = recordBody(*this);
    body.insert(u"restaurantId"_s, restaurantId);
    return body;
}

RECORD_TABLE(ParLevel, FIELD(itemId, Id), FIELD(qty, Decimal), FIELD(unit, Text))

QJsonObject ParLevel::toJson(const QString& restaurantId) const {
    QJsonObject body = recordBody(*this);
    body.insert(u"restaurantId"_s, restaurantId);
    return body;
}

// A by-product setting names two items and no branch, so its body is the table's output unchanged.
RECORD_TABLE(ByproductSetting, FIELD(outputItemId, Id), FIELD(byproductItemId, Id), FIELD(costRatio, Decimal),
             FIELD(active, Truth).orDefault())

QJsonObject ByproductSetting::toJson() const {
    return recordBody(*this);
}

// Only these two members of the output answer are kept. Further down, WasteReport reads its total
// with the same table as its rows, and LabelTemplate rounds its sizes with NearestWhole while the
// draft, whose sizes are plain ints, uses SmallWhole.
RECORD_TABLE(ProductionOutput, FIELD(actualOutputQty, Decimal), FIELD(wasteKg, Decimal))

RECORD_TABLE(ProductionBatch, FIELD(id, Id), FIELD(outputItemName, Text), FIELD(actualOutputQty, Decimal),
             FIELD(baseUnit, Text), FIELD(completedAt, Instant), FIELD(completedByName, Text),
             FIELD(warehouseName, Text), FIELD(inputCost, Decimal), FIELD(outputUnitCost, Decimal),
             FIELD(wasteKg, Decimal), FIELD(normWasteKg, Decimal), FIELD(wasteAmount, Decimal),
             FIELD(normWasteAmount, Decimal), FIELD(stockDocumentId, DocumentId).orDefault(),
             FIELD(reversalReason, Text), FIELD(reversedAt, Instant), FIELD(reversedByName, Text),
             FIELD(reversalDocumentId, DocumentId).orDefault())

RECORD_TABLE(BatchInput, FIELD(itemId, Id), FIELD(actualQty, Decimal), FIELD(amount, Decimal),
             FIELD(wasteQty, Decimal))

RECORD_TABLE(BatchByproduct, FIELD(itemId, Id), FIELD(qty, Decimal), FIELD(amount, Decimal))

RECORD_TABLE(BatchDetail, FIELD(inputs, Records<BatchInput>), FIELD(byproducts, Records<BatchByproduct>))

RECORD_TABLE(BatchLabel, FIELD(printers, Texts).orDefault())

RECORD_TABLE(WasteRow, FIELD(key, Text), FIELD(label, Text), FIELD(batches, Decimal).orDefault(),
             FIELD(wasteKg, Decimal), FIELD(wasteAmount, Decimal), FIELD(normWasteKg, Decimal),
             FIELD(normWasteAmount, Decimal), FIELD(overNormAmount, Decimal),
             FIELD(batchIds, Texts).orDefault())

RECORD_TABLE(WasteReport, FIELD(rows, Records<WasteRow>), FIELD(total, Nested<WasteRow>))

// The general item list: only the id is needed to name a line at all.
RECORD_TABLE(KitchenItem, FIELD(id, Id), FIELD(name, Text).orDefault(), FIELD(type, Text).orDefault(),
             FIELD(baseUnit, Text).orDefault(), FIELD(category, Text).orDefault())

RECORD_TABLE(LabelTemplate, FIELD(id, Id).orDefault(), FIELD(version, LooseWhole),
             FIELD(name, Text).orDefault(), FIELD(widthMm, NearestWhole), FIELD(heightMm, NearestWhole),
             FIELD(fields, Texts), FIELD(showLogo, Truth), FIELD(isDefault, Truth), FIELD(active, Truth),
             FIELD(itemIds, Texts).orDefault(), FIELD(categories, Texts).orDefault())

RECORD_TABLE(LabelTemplateDraft, FIELD(name, Text), FIELD(widthMm, SmallWhole), FIELD(heightMm, SmallWhole),
             FIELD(fields, Texts), FIELD(showLogo, Truth), FIELD(itemIds, Texts), FIELD(categories, Texts),
             FIELD(isDefault, Truth), FIELD(active, Truth))

QJsonObject LabelTemplateDraft::toJson() const {
    // Preview, create and update all send this body, so a change to the draft's table reaches all
    // three calls.
    return recordBody(*this);
}

// A width outside the accepted range does not spoil the preview: with chars at 1200 the lines are
// still read and only the width is none.
RECORD_TABLE(LabelPreviewAnswer, FIELD(chars, LineChars), FIELD(lines, Texts).orDefault(),
             FIELD(logoText, Text).orDefault(), FIELD(logoUrl, Text).orDefault())
