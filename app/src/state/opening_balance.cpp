/*
 * Computes money sums in big integers, so no binary fraction enters them. A decimal is split into
 * digits and a scale, two of these are multiplied and rounded to tiyn, and the result is formatted
 * as text; documentSum adds the rounded lines.
 */
#include "state/opening_balance.h"

#include "state/money.h"

#include <QRegularExpression>

namespace {

// Stands for mantissa / 10^scale: "12.50" is 1250 with scale 2.
struct Parsed {
    BigInt mantissa;
    int scale = 0;
};

// Takes 1 to 14 digits before the point and at most 9 after it; a longer number, an exponent or a
// bare point gives none.
std::optional<Parsed> parsed(const QJsonValue& value) {
    const QString text = jsonDecimalText(value).trimmed();
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QStringLiteral("([0-9]{1,14})(?:\\.([0-9]{1,9}))?")));
    const QRegularExpressionMatch match = pattern.match(text);
    if (text.isEmpty() || !match.hasMatch())
        return std::nullopt;
    const QString decimals = match.captured(2);
    // A leading zero would make the big integer read the digits as octal.
    QString digits = QString(match.captured(1) + decimals);
    // The last digit stays, so "0.00" ends as "0" and not as an empty text.
    while (digits.size() > 1 && digits.startsWith(u'0'))
        digits.remove(0, 1);
    return Parsed{.mantissa = BigInt(digits.toStdString()), .scale = int(decimals.size())};
}

std::optional<BigInt> lineTiyn(const QJsonValue& qty, const QJsonValue& unitPrice) {
    const auto q = parsed(qty);
    const auto p = parsed(unitPrice);
    if (!q || !p)
        return std::nullopt;
    const BigInt product = q->mantissa * p->mantissa;
    const int scale = q->scale + p->scale;
    // Too few decimals are filled up: 3 × 150 is 450 at scale 0, so 45000 tiyn.
    if (scale <= 2)
        return product * boost::multiprecision::pow(BigInt(10), unsigned(2 - scale));
    const BigInt d = boost::multiprecision::pow(BigInt(10), unsigned(scale - 2));
    const BigInt whole = product / d;
    // Rounds half up on the remainder, which works as neither factor can be negative. 0.333 ×
    // 10.50 is 349650 at scale 5: d is 1000, whole 349, remainder 650, and 1300 >= 1000 gives 350.
    return 2 * (product % d) >= d ? whole + 1 : whole;
}

QString bigTiynText(const BigInt& tiyn) {
    // The sign is set aside first, because -5 / 100 is 0 and would lose the minus.
    const BigInt magnitude = tiyn < 0 ? BigInt(-tiyn) : tiyn;
    const QString fraction = QString::fromStdString(BigInt(magnitude % 100).str()).rightJustified(2, u'0');
    const QString whole = QString::fromStdString(BigInt(magnitude / 100).str());
    return (tiyn < 0 ? QStringLiteral("-") : QString()) + whole + u'.' + fraction;
}

} // namespace

QString tiynText(qint64 tiyn) {
    return bigTiynText(BigInt(tiyn));
}

std::optional<QString> lineSum(const QJsonValue& qty, const QJsonValue& unitPrice) {
    const auto tiyn = lineTiyn(qty, unitPrice);
    if (!tiyn)
        return std::nullopt;
    return bigTiynText(*tiyn);
}

QString documentSum(const QList<QJsonObject>& lines) {
    BigInt total = 0;
    for (const QJsonObject& line : lines)
        if (const auto tiyn = lineTiyn(line.value(u"qty"), line.value(u"unitPrice")))
            total += *tiyn;
    return bigTiynText(total);
}
