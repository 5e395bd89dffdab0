#pragma once
// What the purchasing forms send: a new position of a supplier, the details of a new supplier
// beside its name, the changes of one goods receipt line, what completing a supplier the tills
// made changes, and the bank details of a supplier or of a money account. Quantities and
// amounts are exact decimal texts; a member that is none is left out of the body.

#include "state/common/record_info.h"

#include <QJsonObject>
#include <QString>

#include <optional>

// A new position of a supplier: the stock item it stands for, its package and a first price.
struct NewSupplierProduct {
    QString supplierId;
    QString name;
    QString inventoryItemId;
    QString purchaseUnit;
    // The base unit of the item the package holds.
    QString contentUnit;
    QString netPerUnit;
    std::optional<QString> grossPerUnit{};
    std::optional<QString> price{};
    bool operator==(const NewSupplierProduct&) const = default;
    RECORD_FIELDS(NewSupplierProduct)
    QJsonObject toJson() const { return recordBody(*this); }
};

// What a new supplier is created with beside its name.
struct SupplierDetails {
    // The caller's own code; none makes one of the name.
    std::optional<QString> code{};
    std::optional<QString> contactName{};
    std::optional<QString> phone{};
    std::optional<QString> whatsapp{};
    std::optional<int> leadTimeDays{};
    std::optional<QString> minOrderAmount{};
    std::optional<int> paymentDelayDays{};
    bool operator==(const SupplierDetails&) const = default;
    RECORD_FIELDS(SupplierDetails)
    QJsonObject toJson() const { return recordBody(*this); }
};

// What the goods receipt line dialog changes in its line: none drops that member from the line's
// input, but the expiry date, whose none keeps the line's own.
struct ReceiptLineChanges {
    std::optional<QString> receivedQty{};
    std::optional<QString> rejectedQty{};
    std::optional<QString> rejectReason{};
    std::optional<QString> overReceiptReason{};
    std::optional<QString> unitPrice{};
    std::optional<QString> lotNo{};
    std::optional<QString> expiryDate{};
    bool operator==(const ReceiptLineChanges&) const = default;
    // A null member is one the line loses.
    QJsonObject toJson() const;
};

// What completing a supplier the tills made changes of it; none leaves a member as it is.
struct TillSupplierChanges {
    std::optional<QString> name{};
    std::optional<QString> phone{};
    std::optional<QString> taxId{};
    std::optional<QString> bankDetails{};
    bool operator==(const TillSupplierChanges&) const = default;
    bool isEmpty() const { return *this == TillSupplierChanges{}; }
    RECORD_FIELDS(TillSupplierChanges)
    QJsonObject toJson() const { return recordBody(*this); }
};

// The bank details of a supplier, each as typed.
struct SupplierBankDetails {
    QString taxId;
    QString iban;
    QString bankBic;
    QString bankName;
    QString beneficiaryCode;
    bool operator==(const SupplierBankDetails&) const = default;
    RECORD_FIELDS(SupplierBankDetails)
    QJsonObject toJson() const { return recordBody(*this); }
};

// The bank details of a money account a supplier is paid from, each as typed.
struct AccountBankDetailsInput {
    QString holderName;
    QString holderTaxId;
    QString iban;
    QString bankBic;
    QString bankName;
    QString holderCode;
    bool operator==(const AccountBankDetailsInput&) const = default;
    RECORD_FIELDS(AccountBankDetailsInput)
    QJsonObject toJson() const { return recordBody(*this); }
};
