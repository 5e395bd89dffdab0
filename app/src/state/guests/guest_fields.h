#pragma once
// Member kinds the guest records share beside the common ones.

#include "format/json_number.h"
#include "state/common/loose_fields.h"
#include "state/common/record_fields.h"

// A count as shown: a number's whole digits or a text as it came; none for anything else.
struct LooseShownCount : KindOf<std::optional<QString>, true> {
    static Value read(const QJsonValue& value) { return looseCount(value); }
};

// An id sent as a text or a whole number, kept as text; anything else fails.
struct TextOrWhole : KindOf<QString> {
    static QString read(const QJsonValue& value) {
        return value.isString() ? value.toString() : QString::number(Whole::read(value));
    }
};

// A count: a number's whole part, held at the ends of the 64-bit range; 0 for anything else.
struct Tally : KindOf<qint64, true> {
    static qint64 read(const QJsonValue& value) {
        return jsonWhole(value, WholeRounding::towardZero, OutOfRange::clamp).value_or(0);
    }
};

// The same, none for anything else.
struct OptTally : KindOf<std::optional<qint64>, true> {
    static Value read(const QJsonValue& value) {
        return jsonWhole(value, WholeRounding::towardZero, OutOfRange::clamp);
    }
};

// A number of another kind than whole; none for anything else.
struct LooseReal : KindOf<std::optional<double>, true> {
    static Value read(const QJsonValue& value) { return value.isDouble() ? Value(value.toDouble()) : Value(); }
};
