/*
 * Turns server JSON into supplier payment records through field tables, and builds the request
 * bodies of a payment, an advance closing and a new payment order. The open items that are read
 * here come back in two of those bodies, where supplierAllocations spreads the amount over them.
 * It takes them in list order, so the caller's order decides which debts are settled first. An
 * advance closing carries no allocations. No state is kept between calls.
 */
#include "state/purchase/supplier_payment_records.h"

#include "format/display_forms.h"
#include "state/common/loose_fields.h"
#include "state/common/record_fields.h"

using namespace Qt::StringLiterals;

namespace {

// A comment or purpose goes only when it says something.
void insertNote(QJsonObject& body, const QString& key, const QString& text) {
    // The length is taken after trimming: " ok " counts as two characters, so the key is left out
    // of the body rather than sent empty.
    if (const QString trimmed = text.trimmed(); trimmed.size() >= 3)
        body.insert(key, trimmed);
}

} // namespace

namespace {

// The account's name to show: its display name, else its name.
struct AccountName : KindOf<QString, true> {
    static QString read(const QJsonValue& json) {
        const QJsonObject account = json.toObject();
        return looseFilled(looseOptString(account, "displayName"_L1))
            .value_or(looseString(account, "name"_L1));
    }
    // Gives null because the name may have come from either key; the one field using this kind is
    // read-only.
    static QJsonValue write(const QString&) { return QJsonValue(); }
};

} // namespace

RECORD_TABLE(SupplierOpenItem, FIELD(id, LooseText), FIELD(kind, LooseString), FIELD(title, LooseText),
             FIELD(externalNo, Filled<LooseOptText>), FIELD(remaining, LooseOptText),
             FIELD(date, LooseString))

RECORD_TABLE(SupplierOpenItems, FIELD(name, LooseText), FIELD(items, LooseObjects<SupplierOpenItem>))

QJsonArray supplierAllocations(const QList<SupplierOpenItem>& items, const Money& amount) {
    QJsonArray out;
    Money left = amount;
    for (const SupplierOpenItem& item : items) {
        const QString remainingText = item.remaining.value_or(QString());
        const Money remaining = Money::parse(remainingText);
        // With 100 to spread over remainders of 60, 30 and 50, the shares are 60, 30 and a partial
        // 10. Any amount beyond the sum of the remainders stays unallocated.
        const bool full = remaining <= left;
        const Money share = full ? remaining : left;
        // Also passes over items whose own remainder is zero or negative, before the subtraction,
        // so such an item can't raise what is left for later ones.
        if (!share.isPositive())
            continue;
        left = left - share;
        // The kind alone picks the key: "OPENING" goes as openingLineId, any other kind as
        // documentId.
        out.append(QJsonObject{{item.opening() ? u"openingLineId"_s : u"documentId"_s, item.id},
                               {u"amount"_s, full ? remainingText : share.toApi()}});
    }
    return out;
}

RECORD_TABLE(AccountBankDetails, FIELD(holderName, LooseOptText), FIELD(holderTaxId, LooseOptText),
             FIELD(iban, LooseOptText), FIELD(bankBic, LooseOptText), FIELD(bankName, LooseOptText),
             FIELD(holderCode, LooseOptText))

RECORD_TABLE(SupplierPayAccount, FIELD(id, LooseText), member<&R::name, AccountName>("").readOnly(),
             FIELD(type, LooseString), FIELD(status, LooseString),
             FIELD(bankDetails, LooseNested<AccountBankDetails>))

QList<SupplierPayAccount> supplierPayAccounts(const QList<QJsonObject>& accounts) {
    QList<SupplierPayAccount> out;
    out.reserve(accounts.size());
    for (const QJsonObject& account : accounts)
        out << SupplierPayAccount::fromJson(account);
    return out;
}

QList<SupplierPayAccount> supplierPayAccounts(const QList<MoneyAccount>& accounts) {
    // Goes back to the raw JSON so that both overloads read accounts by the same table.
    return supplierPayAccounts(rawAccounts(accounts));
}

RECORD_TABLE(PaymentOrderParty, FIELD(name, LooseText), FIELD(taxId, LooseText), FIELD(iban, LooseText),
             FIELD(code, LooseText), FIELD(bankName, LooseText), FIELD(bankBic, LooseText))

QString PaymentOrder::idOf(const QJsonObject& json) {
    // Must read the id the same way as the table below, or lookups by id would miss rows.
    return looseText(json, u"id"_s);
}

RECORD_TABLE(PaymentOrder, FIELD(id, LooseText), FIELD(number, LooseText), FIELD(date, LooseOptString),
             FIELD(amount, LooseOptText), FIELD(amountInWords, LooseText), FIELD(purpose, LooseText),
             FIELD(purposeCode, LooseText), FIELD(status, LooseString), FIELD(supplierName, LooseText),
             FIELD(sender, LooseNested<PaymentOrderParty>),
             FIELD(beneficiary, LooseNested<PaymentOrderParty>))

RECORD_TABLE(PaymentOrderBankFile, FIELD(fileName, LooseText), FIELD(content, LooseText))

// The bodies are written by hand: they spread the amount over the open items.
QJsonObject SupplierPayment::toJson() const {
    QJsonObject body{{u"supplierId"_s, supplierId}, {u"amount"_s, amount.toApi()}};
    // An employee wins even when accountId is filled; the body carries one of the two, never both.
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
    // Unlike a comment or purpose, the reason is sent at any length, even empty.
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
