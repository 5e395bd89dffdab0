/*
 * Turns loosely typed report values into whole counts or plain decimal texts, giving none where
 * the value does not fit.
 */
#include "state/reports/report_count.h"

#include "state/common/loose_fields.h"

#include <QLocale>

std::optional<qint64> reportCount(const QString& text) {
    // ok is what separates a real 0 from text that is empty, no number or out of range, for which
    // toLongLong also returns 0.
    bool ok = false;
    const qint64 n = text.trimmed().toLongLong(&ok);
    return ok ? std::optional(n) : std::nullopt;
}

std::optional<qint64> reportCount(const QJsonValue& value) {
    if (value.isString())
        return reportCount(value.toString());
    return looseWhole(value);
}

std::optional<QString> reportValueText(const QJsonValue& value) {
    if (value.isString())
        return value.toString();
    if (value.isDouble()) {
        const double d = value.toDouble();
        // toInteger gives 0 for a fraction, so 12.5 fails the comparison and is written by the 'f'
        // format, which avoids an exponent.
        const qint64 whole = value.toInteger();
        if (double(whole) == d)
            return QString::number(whole);
        return QString::number(d, 'f', QLocale::FloatingPointShortest);
    }
    return std::nullopt;
}
