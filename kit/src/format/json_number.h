#pragma once
// JSON numbers that become whole numbers. A JSON number outside the 64-bit range (1e19) has no
// integer value, and casting such a double is undefined behaviour, so every conversion of a
// number from outside goes through here.

#include <QJsonValue>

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

// A whole number narrowed to int (counts shown in the interface), clamped to its range.
inline int clampedInt(qint64 value) {
    return static_cast<int>(
        std::clamp<qint64>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
