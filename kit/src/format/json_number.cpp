#include "format/json_number.h"

#include <QLocale>
#include <QVariant>

#include <cmath>
#include <limits>

namespace {
// 2^63: the first double above every 64-bit integer; -2^63 itself is the smallest one.
constexpr double twoTo63 = 9223372036854775808.0;

// Qt keeps a JSON integer that fits 64 bits exactly; only other numbers are doubles.
bool heldAsInteger(const QJsonValue& value) {
    return value.toVariant().typeId() == QMetaType::LongLong;
}
} // namespace

std::optional<qint64> wholeOf(double value, WholeRounding rounding, OutOfRange outOfRange) {
    if (std::isnan(value))
        return std::nullopt;
    const double whole = rounding == WholeRounding::up ? std::ceil(value) : std::trunc(value);
    if (whole >= twoTo63 || whole < -twoTo63) {
        if (outOfRange == OutOfRange::refuse)
            return std::nullopt;
        return whole > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
    }
    return static_cast<qint64>(whole);
}

std::optional<qint64> jsonInteger(const QJsonValue& value) {
    if (!value.isDouble())
        return std::nullopt;
    if (heldAsInteger(value))
        return value.toInteger();
    const double d = value.toDouble();
    if (std::trunc(d) != d)
        return std::nullopt;
    return wholeOf(d);
}

std::optional<qint64> jsonWhole(const QJsonValue& value, WholeRounding rounding, OutOfRange outOfRange) {
    if (!value.isDouble())
        return std::nullopt;
    if (heldAsInteger(value))
        return value.toInteger();
    return wholeOf(value.toDouble(), rounding, outOfRange);
}

std::optional<QString> jsonDecimal(const QJsonValue& value) {
    if (!value.isDouble())
        return std::nullopt;
    if (heldAsInteger(value))
        return QString::number(value.toInteger());
    const double d = value.toDouble();
    if (!std::isfinite(d))
        return std::nullopt;
    // Up to 15 significant digits every decimal comes back from its double as it was written.
    const QString text = QString::number(d, 'f', QLocale::FloatingPointShortest);
    qsizetype significant = 0;
    for (QChar c : text) {
        if (c == u'0' && significant == 0)
            continue;
        if (c >= u'0' && c <= u'9')
            ++significant;
    }
    if (significant > 15)
        return std::nullopt;
    return text;
}
