#pragma once
// What the supplier desk pays with and for: a supplier's open items, the accounts and the
// supplier record with their bank details, payment orders and the bank file, read once each; and
// the bodies of a payment, an advance closing and a new payment order. Members of another type
// read as absent; codes stay as they came.

#include "state/common/record_info.h"

#include "state/common/money.h"
#include "state/finance/money_account_records.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

// Money values are the server's decimal texts; none where the server sent nothing.
using SupplierMoney = std::optional<QString>;

// A document, an opening-debt line or an advance still to settle with a supplier.
struct SupplierOpenItem {
    QString id;
    // "OPENING" for an opening-debt line, "ADVANCE", else a document; as it came.
    QString kind;
    QString title;
    // None when empty too.
    std::optional<QString> externalNo;
    SupplierMoney remaining;
    // The document's date text as it came; "" when there is none.
    QString date;

    bool opening() const { return kind == QLatin1String("OPENING"); }
    RECORD_FIELDS(SupplierOpenItem)
    bool operator==(const SupplierOpenItem&) const = default;
};

// A supplier's open items (GET /supplier-debts/{id}/open-items): its name and the items, oldest
// first; an entry that is no object is left out.
struct SupplierOpenItems {
    // Text, or a number's digits; "" for none.
    QString name;
    QList<SupplierOpenItem> items;

    RECORD_FIELDS(SupplierOpenItems)
    bool operator==(const SupplierOpenItems&) const = default;
};

// The allocations of an amount over open items, in their order: each takes the smaller of its
// remaining and what is left of the amount, so the allocations never exceed the amount; items
// left with nothing are not sent. A full share goes as the item's own text.
QJsonArray supplierAllocations(const QList<SupplierOpenItem>& items, const Money& amount);

// The bank details of a network account; none where the account has none.
struct AccountBankDetails {
    std::optional<QString> holderName;
    std::optional<QString> holderTaxId;
    std::optional<QString> iban;
    std::optional<QString> bankBic;
    std::optional<QString> bankName;
    std::optional<QString> holderCode;

    bool operator==(const AccountBankDetails&) const = default;
    RECORD_FIELDS(AccountBankDetails)
};

// A money account of the network a supplier may be paid from.
struct SupplierPayAccount {
    QString id;
    // The display name when it has one, else the name.
    QString name;
    // "BANK", "CASH", "ACQUIRING_CLEARING", ... as it came.
    QString type;
    QString status;
    AccountBankDetails bankDetails;

    bool active() const { return status == QLatin1String("ACTIVE"); }
    RECORD_FIELDS(SupplierPayAccount)
    bool operator==(const SupplierPayAccount&) const = default;
};

QList<SupplierPayAccount> supplierPayAccounts(const QList<QJsonObject>& accounts);
// The same of the money accounts the finance calls read.
QList<SupplierPayAccount> supplierPayAccounts(const QList<MoneyAccount>& accounts);

// One side of a payment order as printed; "" where the server sent nothing.
struct PaymentOrderParty {
    QString name;
    QString taxId;
    QString iban;
    QString code;
    QString bankName;
    QString bankBic;

    RECORD_FIELDS(PaymentOrderParty)
    bool operator==(const PaymentOrderParty&) const = default;
};

struct PaymentOrder {
    QString id;
    QString number;
    // yyyy-mm-dd as it came.
    std::optional<QString> date;
    SupplierMoney amount;
    QString amountInWords;
    QString purpose;
    QString purposeCode;
    // "DRAFT", "SENT", "PAID", "CANCELLED" or as it came.
    QString status;
    QString supplierName;
    PaymentOrderParty sender;
    PaymentOrderParty beneficiary;

    // Only a draft or one sent to the bank is still open.
    bool open() const { return status == QLatin1String("DRAFT") || status == QLatin1String("SENT"); }
    RECORD_FIELDS(PaymentOrder)
    // The id alone, as fromJson reads it: a list finds its rows without reading every order.
    static QString idOf(const QJsonObject& json);
    bool operator==(const PaymentOrder&) const = default;
};

// The bank client's file the server wrote for exported orders.
struct PaymentOrderBankFile {
    QString fileName;
    QString content;

    RECORD_FIELDS(PaymentOrderBankFile)
    bool operator==(const PaymentOrderBankFile&) const = default;
};

// A payment to a supplier for open items, from an account or against an employee's debt.
struct SupplierPayment {
    QString supplierId;
    Money amount;
    // When given, paid by this employee and the account is not sent.
    std::optional<QString> employeeId;
    QString accountId;
    // A day other than the dialog's own: its noon in the branch's zone.
    std::optional<QString> occurredAt;
    QList<SupplierOpenItem> items;
    // Sent trimmed, from three characters on.
    QString comment;

    QJsonObject toJson() const;
};

// An advance a supplier holds closed with an expense.
struct AdvanceClosing {
    QString supplierId;
    Money amount;
    QString categoryId;
    QDate date;
    // Sent trimmed.
    QString reason;

    QJsonObject toJson() const;
};

// A payment order as it is created.
struct NewPaymentOrder {
    QString accountId;
    QString supplierId;
    Money amount;
    QDate date;
    // Sent trimmed, from three characters on.
    QString purpose;
    QList<SupplierOpenItem> items;

    QJsonObject toJson() const;
};
