#include "state/stock/production_records.h"

#include "format/json_number.h"
#include "state/common/model_reader.h"

#include <QJsonArray>
#include <QRegularExpression>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

bool hasNonZeroDigit(const QString& text) {
    static const QRegularExpression digit(u"[1-9]"_s);
    return text.contains(digit);
}

// A document id the server may send as "" for none.
std::optional<QString> documentId(const JsonFields& f, const QString& key) {
    std::optional<QString> id = f.optText(key);
    if (id && id->isEmpty())
        return std::nullopt;
    return id;
}

QStringList texts(const JsonFields& f, const QString& key) {
    QStringList out;
    const QJsonArray list = f.optList(key).value_or(QJsonArray());
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (!list.at(i).isString())
            throw ModelReadError(f.pathOf(key) + u"[%1]"_s.arg(i), u"must be a text"_s);
        out << list.at(i).toString();
    }
    return out;
}

// A number rounded half away from zero, held at the ends of the 64-bit range.
std::optional<qint64> nearestWhole(const QJsonValue& value) {
    if (!value.isDouble())
        return std::nullopt;
    const double rounded = std::round(value.toDouble());
    if (rounded >= 9.2e18)
        return std::numeric_limits<qint64>::max();
    if (rounded <= -9.2e18)
        return std::numeric_limits<qint64>::min();
    return qint64(rounded);
}

QJsonArray textsJson(const QStringList& list) {
    QJsonArray out;
    for (const QString& text : list)
        out.append(text);
    return out;
}

QJsonArray amountsJson(const QList<OutputAmount>& amounts) {
    QJsonArray out;
    for (const OutputAmount& amount : amounts)
        out.append(amount.toJson());
    return out;
}

} // namespace

RecipeRawLine RecipeRawLine::fromJson(const QJsonObject& json) {
    const JsonFields f(json);
    return RecipeRawLine{.itemId = f.text(u"itemId"_s),
                         .itemName = f.text(u"itemName"_s),
                         .baseUnit = f.text(u"baseUnit"_s),
                         .grossQty = f.decimal(u"grossQty"_s),
                         .lossPct = f.decimal(u"lossPct"_s)};
}

BoardByproduct BoardByproduct::fromJson(const QJsonObject& json) {
    const JsonFields f(json);
    return BoardByproduct{.itemId = f.text(u"itemId"_s),
                          .itemName = f.text(u"itemName"_s),
                          .baseUnit = f.text(u"baseUnit"_s),
                          .costRatio = f.decimal(u"costRatio"_s)};
}

LastOutput LastOutput::fromJson(const QJsonObject& json) {
    const JsonFields f(json);
    return LastOutput{.at = f.dateTime(u"at"_s), .byName = f.optText(u"byName"_s)};
}

bool BoardLine::toMake() const {
    return approved() && hasNonZeroDigit(needQty);
}

BoardLine BoardLine::fromJson(const QJsonObject& json) {
    const JsonFields f(json);
    BoardLine out;
    out.itemId = f.text(u"itemId"_s);
    out.name = f.text(u"name"_s);
    out.baseUnit = f.text(u"baseUnit"_s);
    out.onHand = f.optDecimal(u"onHand"_s);
    out.parQty = f.optDecimal(u"parQty"_s);
    out.needQty = f.decimal(u"needQty"_s);
    out.recipeStatus = f.text(u"recipeStatus"_s);
    out.recipeMessage = f.optText(u"recipeMessage"_s);
    out.recipeOutputQty = f.optDecimal(u"recipeOutputQty"_s);
    out.lines = f.records(u"lines"_s, RecipeRawLine::fromJson);
    out.byproducts = f.records(u"byproducts"_s, BoardByproduct::fromJson);
    out.last = f.optRecord(u"last"_s, LastOutput::fromJson);
    return out;
}

QJsonObject OutputAmount::toJson() const {
    return {{u"itemId"_s, itemId}, {u"qty"_s, qty}, {u"unit"_s, unit}};
}

QJsonObject OutputRecord::toJson(const QString& restaurantId) const {
    return {{u"restaurantId"_s, restaurantId},
            {u"outputItemId"_s, outputItemId},
            {u"outputQty"_s, outputQty},
            {u"outputUnit"_s, outputUnit},
            {u"inputs"_s, amountsJson(inputs)},
            {u"byproducts"_s, amountsJson(byproducts)}};
}

QJsonObject ParLevel::toJson(const QString& restaurantId) const {
    return {{u"restaurantId"_s, restaurantId}, {u"itemId"_s, itemId}, {u"qty"_s, qty}, {u"unit"_s, unit}};
}

QJsonObject ByproductSetting::toJson() const {
    return {{u"outputItemId"_s, outputItemId},
            {u"byproductItemId"_s, byproductItemId},
            {u"costRatio"_s, costRatio},
            {u"active"_s, active}};
}

ProductionOutput ProductionOutput::fromJson(const QJsonObject& json) {
    const JsonFields f(json);
    return ProductionOutput{.actualOutputQty = f.decimal(u"actualOutputQty"_s),
                            .wasteKg = f.optDecimal(u"wasteKg"_s)};
}

ProductionBatch ProductionBatch::fromJson(const QJsonObject& json) {
    const JsonFields f(json);
    ProductionBatch out;
    out.id = f.text(u"id"_s);
    out.outputItemName = f.text(u"outputItemName"_s);
    out.actualOutputQty = f.decimal(u"actualOutputQty"_s);
    out.baseUnit = f.text(u"baseUnit"_s);
    out.completedAt = f.dateTime(u"completedAt"_s);
    out.completedByName = f.optText(u"completedByName"_s);
    out.warehouseName = f.optText(u"warehouseName"_s);
    out.inputCost = f.optDecimal(u"inputCost"_s);
    out.outputUnitCost = f.optDecimal(u"outputUnitCost"_s);
    out.wasteKg = f.optDecimal(u"wasteKg"_s);
    out.normWasteKg = f.optDecimal(u"normWasteKg"_s);
    out.wasteAmount = f.optDecimal(u"wasteAmount"_s);
    out.normWasteAmount = f.optDecimal(u"normWasteAmount"_s);
    out.stockDocumentId = documentId(f, u"stockDocumentId"_s);
    out.reversalReason = f.optText(u"reversalReason"_s);
    out.reversedAt = f.optDateTime(u"reversedAt"_s);
    out.reversedByName = f.optText(u"reversedByName"_s);
    out.reversalDocumentId = documentId(f, u"reversalDocumentId"_s);
    return out;
}

BatchInput BatchInput::fromJson(const QJsonObject& json) {
    const JsonFields f(json);
    return BatchInput{.itemId = f.text(u"itemId"_s),
                      .actualQty = f.decimal(u"actualQty"_s),
                      .amount = f.optDecimal(u"amount"_s),
                      .wasteQty = f.optDecimal(u"wasteQty"_s)};
}

BatchByproduct BatchByproduct::fromJson(const QJsonObject& json) {
    const JsonFields f(json);
    return BatchByproduct{
        .itemId = f.text(u"itemId"_s), .qty = f.decimal(u"qty"_s), .amount = f.optDecimal(u"amount"_s)};
}

BatchDetail BatchDetail::fromJson(const QJsonObject& json) {
    const JsonFields f(json);
    return BatchDetail{.inputs = f.records(u"inputs"_s, BatchInput::fromJson),
                       .byproducts = f.records(u"byproducts"_s, BatchByproduct::fromJson)};
}

BatchLabel BatchLabel::fromJson(const QJsonObject& json) {
    return BatchLabel{.printers = texts(JsonFields(json), u"printers"_s)};
}

WasteRow WasteRow::fromJson(const QJsonObject& json) {
    const JsonFields f(json);
    WasteRow out;
    out.key = f.text(u"key"_s);
    out.label = f.text(u"label"_s);
    out.batches = f.optDecimal(u"batches"_s).value_or(QString());
    out.wasteKg = f.decimal(u"wasteKg"_s);
    out.wasteAmount = f.optDecimal(u"wasteAmount"_s);
    out.normWasteKg = f.decimal(u"normWasteKg"_s);
    out.normWasteAmount = f.optDecimal(u"normWasteAmount"_s);
    out.overNormAmount = f.optDecimal(u"overNormAmount"_s);
    out.batchIds = texts(f, u"batchIds"_s);
    return out;
}

WasteReport WasteReport::fromJson(const QJsonObject& json) {
    const JsonFields f(json);
    return WasteReport{.rows = f.records(u"rows"_s, WasteRow::fromJson),
                       .total = f.optRecord(u"total"_s, WasteRow::fromJson)};
}

KitchenItem KitchenItem::fromJson(const QJsonObject& json) {
    // The general item list: only the id is needed to name a line at all.
    const JsonFields f(json);
    return KitchenItem{.id = f.text(u"id"_s),
                       .name = f.optText(u"name"_s).value_or(QString()),
                       .type = f.optText(u"type"_s).value_or(QString()),
                       .baseUnit = f.optText(u"baseUnit"_s).value_or(QString()),
                       .category = f.optText(u"category"_s).value_or(QString())};
}

LabelTemplate LabelTemplate::fromJson(const QJsonObject& json) {
    const JsonFields f(json);
    LabelTemplate out;
    out.id = f.optText(u"id"_s).value_or(QString());
    out.version = jsonInteger(json.value(u"version"_s));
    out.name = f.optText(u"name"_s).value_or(QString());
    out.widthMm = nearestWhole(json.value(u"widthMm"_s));
    out.heightMm = nearestWhole(json.value(u"heightMm"_s));
    if (f.has(u"fields"_s))
        out.fields = texts(f, u"fields"_s);
    out.showLogo = f.optTruth(u"showLogo"_s);
    out.isDefault = f.optTruth(u"isDefault"_s);
    out.active = f.optTruth(u"active"_s);
    out.itemIds = texts(f, u"itemIds"_s);
    out.categories = texts(f, u"categories"_s);
    return out;
}

QJsonObject LabelTemplateDraft::toJson() const {
    QJsonObject out{{u"name"_s, name},
                    {u"widthMm"_s, widthMm},
                    {u"heightMm"_s, heightMm},
                    {u"fields"_s, textsJson(fields)},
                    {u"showLogo"_s, showLogo},
                    {u"itemIds"_s, textsJson(itemIds)},
                    {u"categories"_s, textsJson(categories)},
                    {u"isDefault"_s, isDefault}};
    if (active)
        out.insert(u"active"_s, *active);
    return out;
}

LabelPreviewAnswer LabelPreviewAnswer::fromJson(const QJsonObject& json) {
    const JsonFields f(json);
    LabelPreviewAnswer out;
    if (const std::optional<qint64> chars = jsonInteger(json.value(u"chars"_s)); chars && *chars >= 0 && *chars <= 1000)
        out.chars = int(*chars);
    out.lines = texts(f, u"lines"_s);
    out.logoText = f.optText(u"logoText"_s).value_or(QString());
    out.logoUrl = f.optText(u"logoUrl"_s).value_or(QString());
    return out;
}
