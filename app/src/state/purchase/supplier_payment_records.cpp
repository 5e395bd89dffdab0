#include "state/purchase/supplier_payment_records.h"

#include "format/display_forms.h"
#include "state/common/loose_fields.h"

using namespace Qt::StringLiterals;

namespace {

// A comment or purpose goes only when it says something.
void insertNote(QJsonObject& body, const QString& key, const QString& text) {
    if (const QString trimmed = text.trimmed(); trimmed.size() >= 3)
        body.insert(key, trimmed);
}

} // namespace

SupplierOpenItem SupplierOpenItem::fromJson(const QJsonObject& json) {
    return {.id = looseText(json, u"id"_s),
            .kind = looseString(json, "kind"_L1),
            .title = looseText(json, u"title"_s),
            .externalNo = looseFilled(looseOptText(json, u"externalNo"_s)),
            .remaining = looseOptText(json, u"remaining"_s),
            .date = looseString(json, "date"_L1)};
}

SupplierOpenItems SupplierOpenItems::fromJson(const QJsonObject& json) {
    return {.name = looseText(json, u"name"_s),
            .items = looseObjects(json.value("items"_L1), SupplierOpenItem::fromJson)};
}

QJsonArray supplierAllocations(const QList<SupplierOpenItem>& items, const Money& amount) {
    QJsonArray out;
    Money left = amount;
    for (const SupplierOpenItem& item : items) {
        const QString remainingText = item.remaining.value_or(QString());
        const Money remaining = Money::parse(remainingText);
        const bool full = remaining <= left;
        const Money share = full ? remaining : left;
        if (!share.isPositive())
            continue;
        left = left - share;
        out.append(QJsonObject{{item.opening() ? u"openingLineId"_s : u"documentId"_s, item.id},
                               {u"amount"_s, full ? remainingText : share.toApi()}});
    }
    return out;
}

SupplierPayAccount SupplierPayAccount::fromJson(const QJsonObject& json) {
    const QJsonObject details = json.value("bankDetails"_L1).toObject();
    return {.id = looseText(json, u"id"_s),
            .name =
                looseFilled(looseOptString(json, "displayName"_L1)).value_or(looseString(json, "name"_L1)),
            .type = looseString(json, "type"_L1),
            .status = looseString(json, "status"_L1),
            .bankDetails = {.holderName = looseOptText(details, u"holderName"_s),
                            .holderTaxId = looseOptText(details, u"holderTaxId"_s),
                            .iban = looseOptText(details, u"iban"_s),
                            .bankBic = looseOptText(details, u"bankBic"_s),
                            .bankName = looseOptText(details, u"bankName"_s),
                            .holderCode = looseOptText(details, u"holderCode"_s)}};
}

QList<SupplierPayAccount> supplierPayAccounts(const QList<QJsonObject>& accounts) {
    QList<SupplierPayAccount> out;
    out.reserve(accounts.size());
    for (const QJsonObject& account : accounts)
        out << SupplierPayAccount::fromJson(account);
    return out;
}

PaymentOrderParty PaymentOrderParty::fromJson(const QJsonObject& json) {
    return {.name = looseText(json, u"name"_s),
            .taxId = looseText(json, u"taxId"_s),
            .iban = looseText(json, u"iban"_s),
            .code = looseText(json, u"code"_s),
            .bankName = looseText(json, u"bankName"_s),
            .bankBic = looseText(json, u"bankBic"_s)};
}

QString PaymentOrder::idOf(const QJsonObject& json) {
    return looseText(json, u"id"_s);
}

PaymentOrder PaymentOrder::fromJson(const QJsonObject& json) {
    return {.id = idOf(json),
            .number = looseText(json, u"number"_s),
            .date = looseOptString(json, "date"_L1),
            .amount = looseOptText(json, u"amount"_s),
            .amountInWords = looseText(json, u"amountInWords"_s),
            .purpose = looseText(json, u"purpose"_s),
            .purposeCode = looseText(json, u"purposeCode"_s),
            .status = looseString(json, "status"_L1),
            .supplierName = looseText(json, u"supplierName"_s),
            .sender = PaymentOrderParty::fromJson(json.value("sender"_L1).toObject()),
            .beneficiary = PaymentOrderParty::fromJson(json.value("beneficiary"_L1).toObject())};
}

PaymentOrderBankFile PaymentOrderBankFile::fromJson(const QJsonObject& json) {
    return {.fileName = looseText(json, u"fileName"_s), .content = looseText(json, u"content"_s)};
}

QJsonObject SupplierPayment::toJson() const {
    QJsonObject body{{u"supplierId"_s, supplierId}, {u"amount"_s, amount.toApi()}};
    if (employeeId)
        body.insert(u"employeeId"_s, *employeeId);
    else
        body.insert(u"accountId"_s, accountId);
    if (occurredAt)
        body.insert(u"occurredAt"_s, *occurredAt);
    body.insert(u"allocations"_s, supplierAllocations(items, amount));
    insertNote(body, u"comment"_s, comment);
    return body;
}

QJsonObject AdvanceClosing::toJson() const {
    return {{u"supplierId"_s, supplierId},
            {u"amount"_s, amount.toApi()},
            {u"categoryId"_s, categoryId},
            {u"date"_s, ymd(date)},
            {u"reason"_s, reason.trimmed()}};
}

QJsonObject NewPaymentOrder::toJson() const {
    QJsonObject body{{u"accountId"_s, accountId},
                     {u"supplierId"_s, supplierId},
                     {u"amount"_s, amount.toApi()},
                     {u"date"_s, ymd(date)}};
    insertNote(body, u"purpose"_s, purpose);
    body.insert(u"allocations"_s, supplierAllocations(items, amount));
    return body;
}
