#pragma once
// A bundle size's composition (GET and PUT /product-variants/{id}/composition): its slots in
// order, each with the sizes that may fill it. Read once; a member of another type reads as none.
// The save sends the slots back in the same shape.

#include "state/common/record_info.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

struct CompositionOption {
    QString productVariantId;
    // Exact decimal text; "0" when the server names none.
    QString priceDelta;
    bool isDefault = false;

    RECORD_FIELDS(CompositionOption)
    bool operator==(const CompositionOption&) const = default;
    QJsonObject toJson() const;
};

struct CompositionSlot {
    // None when missing or empty: a slot added here gets its code when it is saved.
    std::optional<QString> code;
    QString name;
    // At least 1; 1 when the server names no whole number in range.
    int quantity = 1;
    QList<CompositionOption> options;

    RECORD_FIELDS(CompositionSlot)
    bool operator==(const CompositionSlot&) const = default;
    QJsonObject toJson() const;
};

struct SizeComposition {
    // What the save sends back; none unless a whole number.
    std::optional<qint64> version;
    QList<CompositionSlot> slots;

    RECORD_FIELDS(SizeComposition)
    bool operator==(const SizeComposition&) const = default;
    // The body of a save of these slots.
    static QJsonObject body(const QList<CompositionSlot>& slots);
};
