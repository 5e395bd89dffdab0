#include "state/purchase/supplier_catalogue_records.h"

#include "format/json_number.h"
#include "state/common/loose_fields.h"
#include "state/common/money.h"

namespace {

std::optional<QString> decimalOf(const QJsonObject& json, const QString& key) {
    const QJsonValue value = json.value(key);
    if (value.isString() || value.isDouble())
        return jsonDecimalText(value);
    return std::nullopt;
}

// Absent for an empty text too: a blank contact or phone is no subtitle part.
std::optional<QString> filled(const QJsonObject& json, const QString& key) {
    std::optional<QString> text = looseOptText(json, key);
    if (text && text->trimmed().isEmpty())
        return std::nullopt;
    return text;
}

} // namespace

SupplierRecord SupplierRecord::fromJson(const QJsonObject& json) {
    return SupplierRecord{.id = recordId(json, "supplier"),
                          .name = looseText(json, QStringLiteral("name")),
                          .contactName = filled(json, QStringLiteral("contactName")),
                          .whatsapp = filled(json, QStringLiteral("whatsapp")),
                          .phone = filled(json, QStringLiteral("phone")),
                          .leadTimeDays = looseWhole(json.value(QStringLiteral("leadTimeDays"))),
                          .minOrderAmount = decimalOf(json, QStringLiteral("minOrderAmount")),
                          .paymentDelayDays = looseWhole(json.value(QStringLiteral("paymentDelayDays"))),
                          .version = jsonInteger(json.value(QStringLiteral("version"))),
                          .mergedIntoId = looseShown(json.value(QStringLiteral("mergedIntoId"))),
                          .taxId = looseOptText(json, QStringLiteral("taxId")),
                          .iban = looseOptText(json, QStringLiteral("iban")),
                          .bankBic = looseOptText(json, QStringLiteral("bankBic")),
                          .bankName = looseOptText(json, QStringLiteral("bankName")),
                          .beneficiaryCode = looseOptText(json, QStringLiteral("beneficiaryCode")),
                          .json = json};
}

PriceChangeEntry PriceChangeEntry::fromJson(const QJsonObject& json) {
    return PriceChangeEntry{.id = looseText(json, QStringLiteral("id")),
                            .supplierProductName = looseText(json, QStringLiteral("supplierProductName")),
                            .priceBefore = decimalOf(json, QStringLiteral("priceBefore")),
                            .priceAfter = decimalOf(json, QStringLiteral("priceAfter")),
                            .reasonCode = looseOptText(json, QStringLiteral("reasonCode")),
                            .reason = looseOptText(json, QStringLiteral("reason")),
                            .changedByName = filled(json, QStringLiteral("changedByName")),
                            .changedAt = looseText(json, QStringLiteral("changedAt"))};
}

MeasureUnit MeasureUnit::fromJson(const QJsonObject& json) {
    return MeasureUnit{.code = looseText(json, QStringLiteral("code")),
                       .baseCode = looseText(json, QStringLiteral("baseCode")),
                       .factorToBase = decimalOf(json, QStringLiteral("factorToBase"))};
}

CatalogueStockItem CatalogueStockItem::fromJson(const QJsonObject& json) {
    return CatalogueStockItem{.id = looseText(json, QStringLiteral("id")),
                              .name = looseText(json, QStringLiteral("name")),
                              .baseUnit = looseText(json, QStringLiteral("baseUnit")),
                              .json = json};
}

PositionFacts PositionFacts::of(const SupplierProduct& product) {
    const QJsonObject package = product.json.value(QStringLiteral("currentPackage")).toObject();
    return PositionFacts{.name = looseText(product.json, QStringLiteral("name")),
                         .price = product.terms ? product.terms->price : std::nullopt,
                         .purchaseUnit = filled(package, QStringLiteral("purchaseUnit"))};
}

SimilarSupplier SimilarSupplier::fromJson(const QJsonObject& json) {
    return SimilarSupplier{.name = looseText(json, QStringLiteral("name")), .why = looseText(json, QStringLiteral("why"))};
}
