/*
 * Maps the supplier catalogue's server objects to records through field tables, and draws the
 * facts of a position's card from a supplier product. Contact texts pass a reading that drops
 * blank ones, so a screen can go by presence alone. Suppliers and stock items also carry their
 * whole source object beside the fields read from it.
 */
#include "state/purchase/supplier_catalogue_records.h"

#include "format/json_number.h"
#include "state/common/loose_fields.h"
#include "state/common/loose_kinds.h"
#include "state/common/money.h"

namespace {

// Absent for an empty text too: a blank contact or phone is no subtitle part.
std::optional<QString> filled(const QJsonObject& json, const QString& key) {
    // Trimming serves the check alone: " depot " is handed on with its spaces, while "   " becomes
    // absent.
    std::optional<QString> text = looseOptText(json, key);
    if (text && text->trimmed().isEmpty())
        return std::nullopt;
    return text;
}

// The rule of filled in the form a field table takes: it gets the value itself, not an object and
// a key.
struct Blankless : KindOf<std::optional<QString>, true> {
    static Value read(const QJsonValue& value) {
        std::optional<QString> text = looseOptText(value);
        return text && text->trimmed().isEmpty() ? std::nullopt : text;
    }
};

// A named array because a string literal cannot be a template argument itself.
constexpr char supplier[] = "supplier";

} // namespace

// The supplier's object is kept whole too: its edits send it back with the changed members.
RECORD_TABLE(SupplierRecord, FIELD(id, RecordIdOf<supplier>), FIELD(name, LooseText),
             FIELD(contactName, Blankless), FIELD(whatsapp, Blankless), FIELD(phone, Blankless),
             FIELD(leadTimeDays, LooseSafeWhole), FIELD(minOrderAmount, LooseOptText),
             FIELD(paymentDelayDays, LooseSafeWhole), FIELD(version, LooseWhole),
             FIELD(mergedIntoId, LooseShown), FIELD(taxId, LooseOptText), FIELD(iban, LooseOptText),
             FIELD(bankBic, LooseOptText), FIELD(bankName, LooseOptText),
             FIELD(beneficiaryCode, LooseOptText), member<&R::json, WholeObject>("").readOnly())

RECORD_TABLE(PriceChangeEntry, FIELD(id, LooseText), FIELD(supplierProductName, LooseText),
             FIELD(priceBefore, LooseOptText), FIELD(priceAfter, LooseOptText),
             FIELD(reasonCode, LooseOptText), FIELD(reason, LooseOptText), FIELD(changedByName, Blankless),
             FIELD(changedAt, LooseText))

RECORD_TABLE(MeasureUnit, FIELD(code, LooseText), FIELD(baseCode, LooseText),
             FIELD(factorToBase, LooseOptText))

RECORD_TABLE(CatalogueStockItem, FIELD(id, LooseText), FIELD(name, LooseText), FIELD(baseUnit, LooseText),
             member<&R::json, WholeObject>("").readOnly())

PositionFacts PositionFacts::of(const SupplierProduct& product) {
    // Without a current package this is an empty object, so the card has no purchase unit but
    // keeps its name and price.
    const QJsonObject package = product.json.value(QStringLiteral("currentPackage")).toObject();
    // The price comes from the product's terms, and is none when there are no terms.
    return PositionFacts{.name = looseText(product.json, QStringLiteral("name")),
                         .price = product.terms ? product.terms->price : std::nullopt,
                         .purchaseUnit = filled(package, QStringLiteral("purchaseUnit"))};
}

RECORD_TABLE(SimilarSupplier, FIELD(name, LooseText), FIELD(why, LooseText))
