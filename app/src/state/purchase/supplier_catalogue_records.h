#pragma once
// The records the supplier catalogue's screens show: a supplier of the list, a journal entry of
// a price change, a measurement unit with its factor, and what a catalogue position shows of
// itself. Read once from the server's objects, loosely (an odd member reads as absent).

#include "state/common/record_info.h"

#include "state/purchase/purchase_api.h"

#include <QJsonObject>
#include <QString>

#include <optional>

struct SupplierRecord {
    QString id;
    QString name;
    std::optional<QString> contactName;
    std::optional<QString> whatsapp;
    std::optional<QString> phone;
    std::optional<qint64> leadTimeDays;
    std::optional<QString> minOrderAmount; // decimal text
    std::optional<qint64> paymentDelayDays;
    // A whole number only: a change made against it is conditional.
    std::optional<qint64> version;
    // Present (whatever it holds) once the supplier was merged into another.
    std::optional<QString> mergedIntoId;
    // The bank details a payment order needs; none where the supplier has none.
    std::optional<QString> taxId;
    std::optional<QString> iban;
    std::optional<QString> bankBic;
    std::optional<QString> bankName;
    std::optional<QString> beneficiaryCode;
    // The server's object: the payment delay is saved against it (its version).
    QJsonObject json;
    bool operator==(const SupplierRecord&) const = default;
    // FormatException when "id" is not a text.
    RECORD_FIELDS(SupplierRecord)
};

struct PriceChangeEntry {
    QString id;
    QString supplierProductName;
    std::optional<QString> priceBefore;
    std::optional<QString> priceAfter;
    std::optional<QString> reasonCode;
    std::optional<QString> reason;
    std::optional<QString> changedByName;
    QString changedAt;
    bool operator==(const PriceChangeEntry&) const = default;
    RECORD_FIELDS(PriceChangeEntry)
};

struct MeasureUnit {
    QString code;
    QString baseCode;
    std::optional<QString> factorToBase; // decimal text
    bool operator==(const MeasureUnit&) const = default;
    RECORD_FIELDS(MeasureUnit)
};

// A stock item as the catalogue's forms read it; json is what the item picker takes.
struct CatalogueStockItem {
    QString id;
    QString name;
    QString baseUnit;
    QJsonObject json;
    bool operator==(const CatalogueStockItem&) const = default;
    RECORD_FIELDS(CatalogueStockItem)
};

// What a position's card shows: its name, current price and purchase unit.
struct PositionFacts {
    QString name;
    std::optional<QString> price;
    std::optional<QString> purchaseUnit;
    static PositionFacts of(const SupplierProduct& product);
};

// A supplier the server finds like the one being made, and why.
struct SimilarSupplier {
    QString name;
    QString why;
    bool operator==(const SimilarSupplier&) const = default;
    RECORD_FIELDS(SimilarSupplier)
};
