/*
 * Describes how purchasing drafts are laid out as JSON. Most drafts need only a table that pairs
 * each member with a kind, such as text, decimal or small whole number, while the changes to a
 * receipt line are assembled by hand because their unset values must appear as null.
 */
#include "state/purchase/purchase_drafts.h"

#include "state/common/json_body.h"
#include "state/common/record_fields.h"

#include <QJsonValue>

using namespace Qt::StringLiterals;

// A dotted name leads into a nested object: price is written inside "terms", the object
// SupplierProduct reads its price from.
RECORD_TABLE(NewSupplierProduct, FIELD(supplierId, Id), FIELD(name, Text), FIELD(inventoryItemId, Id),
             member<&R::purchaseUnit, Text>("package.purchaseUnit"),
             member<&R::contentUnit, Text>("package.contentUnit"),
             member<&R::netPerUnit, Decimal>("package.netPerUnit"),
             member<&R::grossPerUnit, Decimal>("package.grossPerUnit"), member<&R::price, Decimal>("terms.price"))

RECORD_TABLE(SupplierDetails, FIELD(code, Text), FIELD(contactName, Text), FIELD(phone, Text), FIELD(whatsapp, Text),
             FIELD(leadTimeDays, SmallWhole), FIELD(minOrderAmount, Decimal), FIELD(paymentDelayDays, SmallWhole))

RECORD_TABLE(TillSupplierChanges, FIELD(name, Text), FIELD(phone, Text), FIELD(taxId, Text),
             FIELD(bankDetails, Text))

RECORD_TABLE(SupplierBankDetails, FIELD(taxId, Text), FIELD(iban, Text), FIELD(bankBic, Text),
             FIELD(bankName, Text), FIELD(beneficiaryCode, Text))

RECORD_TABLE(AccountBankDetailsInput, FIELD(holderName, Text), FIELD(holderTaxId, Text), FIELD(iban, Text),
             FIELD(bankBic, Text), FIELD(bankName, Text), FIELD(holderCode, Text))

QJsonObject ReceiptLineChanges::toJson() const {
    const auto orNull = [](const std::optional<QString>& value) {
        return value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
    };
    // All six keys are present in every result, so a cleared lot number goes out as null instead
    // of vanishing from the changes.
    QJsonObject changes{{u"receivedQty"_s, orNull(receivedQty)},     {u"rejectedQty"_s, orNull(rejectedQty)},
                        {u"rejectReason"_s, orNull(rejectReason)},   {u"overReceiptReason"_s, orNull(overReceiptReason)},
                        {u"unitPrice"_s, orNull(unitPrice)},         {u"lotNo"_s, orNull(lotNo)}};
    // Kept out of the list above, so this function itself never writes a null for an unset date.
    insertGiven(changes, u"expiryDate"_s, expiryDate);
    return changes;
}
