#pragma once
// JSON numbers that become whole numbers. A JSON number outside the 64-bit range (1e19) has no
// integer value, and casting such a double is undefined behaviour, so every conversion of a
// number from outside goes through here.

#include <QJsonValue>
#include <QString>

#include <algorithm>
#include <limits>
#include <optional>

enum class WholeRounding { towardZero, up };
enum class OutOfRange { refuse, clamp };

// The integer a JSON number stands for: integers exactly, a real number only when it has no
// fraction. None for anything else, and for a value outside the 64-bit range.
std::optional<qint64> jsonInteger(const QJsonValue& value);

// Any JSON number made whole (its fraction dropped toward zero, or rounded up). A value outside
// the 64-bit range is refused (none) or clamped to the nearest end; anything but a number is none.
std::optional<qint64> jsonWhole(const QJsonValue& value, WholeRounding rounding = WholeRounding::towardZero,
                                OutOfRange outOfRange = OutOfRange::refuse);

// The same for a real number that did not come as JSON; NaN is always none.
std::optional<qint64> wholeOf(double value, WholeRounding rounding = WholeRounding::towardZero,
                              OutOfRange outOfRange = OutOfRange::refuse);

// The decimal text of a JSON number, for an amount or a quantity shown or kept as text: an
// integer Qt keeps exactly by its digits, any other number by its shortest round-trip digits in
// plain notation ("0.1", "1234.56", never an exponent). Beyond 15 significant digits (counted
// from the first one that is not zero to the last, also the zeros of a long whole part) a double
// may stand for other digits than the server wrote, so such a number is none, as is anything
// but a finite number.
std::optional<QString> jsonDecimal(const QJsonValue& value);

// A whole number narrowed to int (counts shown in the interface), clamped to its range.
inline int clampedInt(qint64 value) {
    return static_cast<int>(
        std::clamp<qint64>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
