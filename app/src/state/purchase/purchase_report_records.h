#pragma once
// The purchases report read once: the prices of supplier products, or the purchases grouped by
// supplier, product or day with the discrepancies recorded at receipt. Amounts, prices, shares
// and quantities are the decimal texts the server sent (a JSON number by its shortest digits),
// none when missing or of another type; codes and date texts stay as they came.

#include "state/common/record_info.h"

#include "state/common/lazy_records.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

// A list member's rows, each read into its record when first asked for: a period of tens of
// thousands shows its first rows without reading every one. Entries that are no objects read as
// empty rows.
template <typename Row> using PurchaseRows = JsonRows<Row>;

// A cheaper supplier of the same product.
struct PurchaseCheaper {
    QString supplierName;
    std::optional<QString> price;
    std::optional<QString> saving;

    bool operator==(const PurchaseCheaper&) const = default;
    RECORD_FIELDS(PurchaseCheaper)
};

struct PurchasePriceRow {
    QString supplierProductId;
    QString itemName;
    QString supplierName;
    QString unit; // the unit code as it came
    std::optional<QString> startPrice;
    std::optional<QString> lastPrice;
    std::optional<QString> changePct;
    bool grown = false;
    std::optional<QString> decrease;
    std::optional<QString> loss;
    std::optional<QString> quantity;
    std::optional<QString> amount;
    bool switchSupplier = false;
    // None when "cheaper" is no object.
    std::optional<PurchaseCheaper> cheaper;

    RECORD_FIELDS(PurchasePriceRow)
    bool operator==(const PurchasePriceRow&) const = default;
};

struct PurchasePricesAnswer {
    // The answer has a list of rows at all: without one the view shows nothing.
    bool hasRows = false;
    PurchaseRows<PurchasePriceRow> rows;
    // The rows whose price grew, and those with another supplier advised.
    qsizetype grownCount = 0;
    qsizetype switchCount = 0;
    std::optional<QString> priceIncreasePct;
    std::optional<QString> totalLoss;
    std::optional<QString> totalDecrease;

    RECORD_FIELDS(PurchasePricesAnswer)
    bool operator==(const PurchasePricesAnswer&) const = default;
};

// One supplier, product or day of the purchases.
struct PurchaseGroup {
    QString key; // an id, or the yyyy-mm-dd date of a day
    QString label;
    std::optional<qint64> receipts;
    std::optional<QString> quantity;
    QString unit;
    std::optional<QString> amount;
    std::optional<qint64> discrepancies;
    std::optional<QString> discrepancyAmount;

    RECORD_FIELDS(PurchaseGroup)
    bool operator==(const PurchaseGroup&) const = default;
};

struct PurchaseDiscrepancy {
    QString id;
    QString itemName;
    QString supplierName;
    QString restaurantName;
    QString createdAt; // the date-time text as it came
    QString kindName;
    std::optional<QString> expected;
    std::optional<QString> actual;
    std::optional<QString> amount;
    // "RESOLVED", "CLAIMED" or another code (open), as it came.
    QString status;
    std::optional<QString> stockDocumentId;

    bool resolved() const { return status == u"RESOLVED"; }
    RECORD_FIELDS(PurchaseDiscrepancy)
    bool operator==(const PurchaseDiscrepancy&) const = default;
};

struct PurchasesAnswer {
    std::optional<QString> totalAmount;
    std::optional<qint64> receipts;
    PurchaseRows<PurchaseGroup> rows;
    // The answer has a list of discrepancies at all: without one the view shows nothing.
    bool hasDiscrepancies = false;
    QList<PurchaseDiscrepancy> discrepancies;

    RECORD_FIELDS(PurchasesAnswer)
    bool operator==(const PurchasesAnswer&) const = default;
};
