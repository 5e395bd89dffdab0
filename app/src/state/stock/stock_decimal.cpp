/*
 * Computes with decimal texts by turning each into a big integer mantissa and a scale, working on
 * the integers, and writing the result back as text. Sums, differences and comparisons first bring
 * both operands to one scale; products and quotients combine the scales instead. Money takes a
 * separate path through whole hundredths, so its results carry two decimals, while toString drops
 * trailing zeros. Typed input is only cleaned and matched against a pattern here, and is returned
 * as text without being parsed.
 */
#include "state/stock/stock_decimal.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

const QChar nbsp(0x00A0);

// Gives 1 for n = 0, so scaling by no digits leaves a mantissa unchanged.
BigInt tenTo(qsizetype n) {
    BigInt p = 1;
    for (qsizetype i = 0; i < n; ++i)
        p *= 10;
    return p;
}

// Both mantissas at the larger scale.
std::pair<ExactDec, ExactDec> aligned(const QString& a, const QString& b) {
    ExactDec x = ExactDec::parse(a);
    ExactDec y = ExactDec::parse(b);
    // Raising to the larger scale loses no digit: 1.5 and 0.125 become 1500 and 125, both at scale
    // 3.
    const qsizetype scale = std::max(x.scale, y.scale);
    x.mantissa *= tenTo(scale - x.scale);
    y.mantissa *= tenTo(scale - y.scale);
    x.scale = y.scale = scale;
    return {x, y};
}

} // namespace

ExactDec ExactDec::parse(const QString& text) {
    QStringView rest(text);
    const bool negative = rest.startsWith(u'-');
    if (negative)
        rest = rest.mid(1);
    const qsizetype point = rest.indexOf(u'.');
    const QStringView whole = point < 0 ? rest : rest.left(point);
    const QStringView fraction = point < 0 ? QStringView() : rest.mid(point + 1);
    // One side of the point may be empty but not both: ".5" and "5." pass, "-" and "." throw. A
    // second point lands in the fraction and fails the digit check.
    if ((!whole.isEmpty() && !asciiDigits(whole)) || (!fraction.isEmpty() && !asciiDigits(fraction)) ||
        whole.size() + fraction.size() == 0)
        throw DecimalFormatError(QStringLiteral("not a decimal: \"%1\"").arg(text));
    ExactDec out;
    for (QStringView part : {whole, fraction})
        for (QChar c : part)
            out.mantissa = out.mantissa * 10 + (c.unicode() - u'0');
    // The sign lives in the mantissa alone, so "-0" reads as plain zero.
    if (negative)
        out.mantissa = -out.mantissa;
    out.scale = fraction.size();
    return out;
}

ExactDec ExactDec::round(qsizetype n) const {
    if (scale <= n)
        return *this;
    const BigInt d = tenTo(scale - n);
    // Rounding works on the magnitude and the sign returns at the end, which makes halves go away
    // from zero: -1.25 to one decimal gives q = 12, r = 5, d = 10, so 13 and then -1.3.
    BigInt q = magnitude() / d;
    const BigInt r = magnitude() % d;
    if (r * 2 >= d)
        q += 1;
    return {.mantissa = isNegative() ? BigInt(-q) : q, .scale = n};
}

ExactDec ExactDec::shift(qsizetype k) const {
    // Moving the point is enough while decimals remain: 12.345 shifted by 2 is (12345, 1). Past
    // them the mantissa grows, so the scale never goes negative here.
    if (k < scale)
        return {.mantissa = mantissa, .scale = scale - k};
    return {.mantissa = mantissa * tenTo(k - scale), .scale = 0};
}

int ExactDec::compareAbs(const BigInt& whole) const {
    // The whole number is raised to this scale instead of dividing the mantissa, so no fraction is
    // lost: 12.50 against 12 compares 1250 with 1200 and gives 1.
    const BigInt other = whole * tenTo(scale);
    const BigInt m = magnitude();
    return m < other ? -1 : (m > other ? 1 : 0);
}

QString ExactDec::toString() const {
    QString digits = QString::fromStdString(magnitude().str());
    // Zeros in front guarantee a digit before the point: (5, 3) becomes "0005", then "0.005".
    if (digits.size() < scale + 1)
        digits.prepend(QString(scale + 1 - digits.size(), u'0'));
    QString whole = digits.left(digits.size() - scale);
    QString fraction = digits.right(scale);
    while (fraction.endsWith(u'0'))
        fraction.chop(1);
    QString out = isNegative() ? QStringLiteral("-") : QString();
    out += whole;
    if (!fraction.isEmpty())
        out += u'.' + fraction;
    return out;
}

std::optional<QString> cleanedInput(const QString& typed, const QRegularExpression& pattern, bool allowZero) {
    QString cleaned;
    cleaned.reserve(typed.size());
    for (QChar c : typed) {
        if (c.isSpace() || c == nbsp || c == QChar(0x202F))
            continue;
        // A comma is always a decimal point, never a group separator: "1 234,5" becomes "1234.5",
        // while "1,234.5" gets two points and fails the patterns used below.
        cleaned += c == u',' ? QChar(u'.') : c;
    }
    if (!pattern.match(cleaned).hasMatch())
        return std::nullopt;
    static const QRegularExpression nonZero(QStringLiteral("[1-9]"));
    if (!allowZero && !cleaned.contains(nonZero))
        return std::nullopt;
    return cleaned;
}

// ---- Arithmetic ----------------------------------------------------------------------------

QString decAdd(const QString& a, const QString& b) {
    const auto [x, y] = aligned(a, b);
    return ExactDec{.mantissa = x.mantissa + y.mantissa, .scale = x.scale}.toString();
}

QString decSub(const QString& a, const QString& b) {
    const auto [x, y] = aligned(a, b);
    return ExactDec{.mantissa = x.mantissa - y.mantissa, .scale = x.scale}.toString();
}

QString decMul(const QString& a, const QString& b) {
    const ExactDec x = ExactDec::parse(a);
    const ExactDec y = ExactDec::parse(b);
    // The scales add up and nothing is rounded: 1.5 * 0.25 is 375 at scale 3, or 0.375.
    return ExactDec{.mantissa = x.mantissa * y.mantissa, .scale = x.scale + y.scale}.toString();
}

bool decLess(const QString& a, const QString& b) {
    const auto [x, y] = aligned(a, b);
    return x.mantissa < y.mantissa;
}

QString decRound(const QString& a, int decimals) {
    return ExactDec::parse(a).round(std::max(decimals, 0)).toString();
}

namespace {

// Money in hundredths: the digits after the third decimal dropped, then half up on the third.
BigInt hundredthsOf(const QString& money) {
    ExactDec value = ExactDec::parse(money);
    if (value.scale > 3) {
        const BigInt cut = value.magnitude() / tenTo(value.scale - 3);
        value = {.mantissa = value.isNegative() ? BigInt(-cut) : cut, .scale = 3};
    }
    // Shifting by 2 makes hundredths the units, so rounding to 0 decimals decides on the third
    // decimal: 12.345 becomes 1234.5, then 1235.
    return value.shift(2).round(0).mantissa;
}

// Two decimals always; a minus only for a non-zero amount.
QString twoDecimals(const BigInt& hundredths) {
    const ExactDec value{.mantissa = hundredths, .scale = 2};
    QString digits = QString::fromStdString(value.magnitude().str());
    if (digits.size() < 3)
        digits.prepend(QString(3 - digits.size(), u'0'));
    return (value.isNegative() ? QStringLiteral("-") : QString()) + digits.left(digits.size() - 2) + u'.' +
           digits.right(2);
}

} // namespace

QString money2(const QString& money) {
    return twoDecimals(hundredthsOf(money));
}

QString subtractMoney(const QString& first, const QString& second) {
    // Rounding before subtracting matters: 10.005 and 0.004 become 1001 and 0, giving 10.01,
    // though their exact difference would round to 10.00.
    return twoDecimals(hundredthsOf(first) - hundredthsOf(second));
}

QString decDiv(const QString& a, const QString& b, int decimals) {
    const ExactDec x = ExactDec::parse(a);
    const ExactDec y = ExactDec::parse(b);
    if (y.isZero())
        throw DecimalFormatError(QStringLiteral("division by zero"));
    const int n = std::max(decimals, 0);
    // a / b = (mx / 10^sx) / (my / 10^sy); scaled by 10^n it is mx * 10^(n + sy) / (my * 10^sx).
    const BigInt num = x.magnitude() * tenTo(n + y.scale);
    const BigInt den = y.magnitude() * tenTo(x.scale);
    BigInt q = num / den;
    // Doubling the remainder tests for a half without a fraction: 2 / 3 to two decimals is 200 /
    // 3, q = 66 with remainder 2, and 4 >= 3 raises it to 67.
    if ((num % den) * 2 >= den)
        q += 1;
    // Checked after rounding, so a small negative quotient that rounds to zero carries no minus.
    const bool negative = (x.isNegative() != y.isNegative()) && q != 0;
    QString digits = QString::fromStdString(q.str());
    if (digits.size() < n + 1)
        digits.prepend(QString(n + 1 - digits.size(), u'0'));
    QString out = negative ? QStringLiteral("-") : QString();
    out += digits.left(digits.size() - n);
    if (n > 0)
        out += u'.' + digits.right(n);
    return out;
}

// ---- Typed input ---------------------------------------------------------------------------

std::optional<QString> qtyOrNull(const QString& typed, bool allowZero) {
    // At most nine digits and six decimals, with digits needed on both sides of a point: "0,5"
    // passes, ",5" and "5," do not.
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QStringLiteral("[0-9]{1,9}(\\.[0-9]{1,6})?")));
    return cleanedInput(typed, pattern, allowZero);
}

std::optional<QString> priceOrNull(const QString& typed) {
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QStringLiteral("[0-9]{1,12}(\\.[0-9]{1,2})?")));
    return cleanedInput(typed, pattern, false);
}
