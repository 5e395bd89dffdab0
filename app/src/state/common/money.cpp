/*
 * Turns money and decimal texts into exact integers, computes on them and writes them back as
 * text. Amounts go through tiynOf, which rounds to whole tiyn and throws DecimalFormatError on a
 * text it refuses; moneyOfTiyn writes them out. Where digits past the tiyn matter, as in addMoney
 * and decimalSign, decimal keeps an unscaled integer with its own scale instead. Shares and
 * quotients widen to BigInt before they multiply, and the rounded ones share roundDiv.
 */
#include "state/common/money.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QRegularExpression>
#include <QVariant>

#include <limits>

namespace {

const BigInt hundred = 100;


QString textOf(const BigInt& value) {
    return QString::fromStdString(value.str());
}

QString textOf(const Tiyn& value) {
    return QString::fromStdString(value.str());
}

// Digits checked by the caller; 36 digits times 100 still fit a checked 128-bit amount. Longer
// is no amount this program holds, refused like any other unreadable text.
Tiyn tiynDigits(QStringView digits) {
    // At least one digit stays, so "000" reads as 0. Leading zeros do not count towards the 36, so
    // forty zeros and a 7 still read as 7.
    qsizetype start = 0;
    while (start < digits.size() - 1 && digits[start] == u'0')
        ++start;
    if (digits.size() - start > 36)
        throw DecimalFormatError(QStringLiteral("amount out of range: \"%1\"").arg(digits));
    Tiyn value = 0;
    for (qsizetype i = start; i < digits.size(); ++i)
        value = value * 10 + (digits[i].unicode() - u'0');
    return value;
}

BigInt bigDigits(QStringView digits) {
    BigInt value = 0;
    for (QChar c : digits)
        value = value * 10 + (c.unicode() - u'0');
    return value;
}

BigInt big(const Tiyn& tiyn) {
    return BigInt(tiyn);
}

// a / b rounded half up; callers pass a >= 0 and b > 0, except shareFraction (see there).
BigInt roundDiv(const BigInt& a, const BigInt& b) {
    // The quotient is cut toward zero: 5 / 2 gives q = 2, r = 1, and 2 * 1 >= 2 lifts it to 3.
    // With a negative a, r is at most 0 and q stays as cut.
    BigInt q = a / b;
    BigInt r = a - q * b;
    return 2 * r >= b ? q + 1 : q;
}

qint64 saturate(const BigInt& value) {
    if (value > std::numeric_limits<qint64>::max())
        return std::numeric_limits<qint64>::max();
    if (value < std::numeric_limits<qint64>::min())
        return std::numeric_limits<qint64>::min();
    return static_cast<qint64>(value);
}

BigInt powerOfTen(qsizetype exponent) {
    // The exponent must not be negative, as the cast to unsigned would make it huge; addMoney
    // takes the largest scale first for this.
    return boost::multiprecision::pow(BigInt(10), static_cast<unsigned>(exponent));
}

// The number is unscaled / 10^scale: "-12.345" is unscaled -12345 with scale 3.
struct ScaledDecimal {
    BigInt unscaled;
    qsizetype scale = 0;
};

// Any decimal text at its own precision; what cannot be read counts as 0.
ScaledDecimal decimal(const QString& text) {
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QStringLiteral("(-?)([0-9]*)(?:\\.([0-9]*))?")));
    const QRegularExpressionMatch match = pattern.match(text.trimmed());
    if (!match.hasMatch())
        return {};
    // Both sides of the point may be empty: ".5" gets a "0" in front and becomes 5 with scale 1,
    // and an empty text becomes 0 with scale 0.
    const QString whole = match.captured(2).isEmpty() ? QStringLiteral("0") : match.captured(2);
    const QString fraction = match.captured(3);
    ScaledDecimal out;
    out.unscaled = bigDigits(QString(whole + fraction));
    if (!match.captured(1).isEmpty())
        out.unscaled = -out.unscaled;
    out.scale = fraction.size();
    return out;
}

int signOf(const BigInt& value) {
    return value < 0 ? -1 : (value > 0 ? 1 : 0);
}

} // namespace

const Money Money::zero;

Money Money::parse(const QString& text) {
    return Money(tiynOf(text));
}

std::optional<Money> Money::tryInput(const QString& text) {
    QString cleaned;
    cleaned.reserve(text.size());
    for (QChar c : text) {
        // isSpace covers every Unicode separator and line break, U+00A0 and U+202F included.
        if (c.isSpace() || c == QChar(0x00A0) || c == QChar(0x202F))
            continue;
        // The comma counts as a decimal point: "1 250,5" becomes "1250.5" and reads as 125050
        // tiyn, while "1,250.50" ends up with two points and is refused below.
        cleaned.append(c == u',' ? QChar(u'.') : c);
    }
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QStringLiteral("[0-9]{1,12}(\\.[0-9]{1,2})?")));
    if (!pattern.match(cleaned).hasMatch())
        return std::nullopt;
    return Money(tiynOf(cleaned));
}

Money Money::sum(const QStringList& texts) {
    // Each text is rounded to tiyn before it is added, so "0.005" twice gives 0.02; addMoney keeps
    // the digits and gives "0.010".
    Money total = zero;
    for (const QString& text : texts)
        total = total + parse(text);
    return total;
}

QString Money::toApi() const {
    return moneyOfTiyn(_tiyn);
}

int Money::compareTo(const Money& other) const {
    return _tiyn < other._tiyn ? -1 : (_tiyn > other._tiyn ? 1 : 0);
}

size_t qHash(const Money& money, size_t seed) noexcept {
    const Tiyn& t = money.tiyn();
    // A checked integer throws on a bitwise operation with a negative value, and a throw out of
    // this noexcept function would end the program. So the sign comes off first and enters the
    // hash on its own.
    const Tiyn magnitude = t < 0 ? Tiyn(-t) : t;
    const Tiyn low = magnitude & Tiyn(std::numeric_limits<quint64>::max());
    const Tiyn high = magnitude >> 64;
    return qHashMulti(seed, static_cast<quint64>(low), static_cast<quint64>(high), t < 0);
}

QString jsonDecimalText(const QJsonValue& value) {
    switch (value.type()) {
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        return {};
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Double:
        // Qt keeps integers that the server wrote as integers exact; only real numbers go through
        // their shortest round-trip digits, which give back what the server wrote.
        if (value.toVariant().typeId() == QMetaType::LongLong)
            return QString::number(value.toInteger());
        // 'f' keeps the exponent out: tiynOf would read "1e+21" as 0, since its whole part is not
        // all digits.
        return QString::number(value.toDouble(), 'f', QLocale::FloatingPointShortest);
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Array:
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    case QJsonValue::Object:
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    }
    return {};
}

Tiyn tiynOf(const QString& text) {
    QString t = text.trimmed();
    const bool negative = t.startsWith(u'-');
    if (negative)
        t.remove(0, 1);
    const QStringList pieces = t.split(u'.');
    const QString whole = pieces.at(0);
    QString fraction = pieces.size() > 1 ? pieces.at(1) : QString();
    // Checked before the count of pieces, so a text like "abc.1.2" reads as 0 and does not throw.
    if (!whole.isEmpty() && !asciiDigits(whole))
        return 0;
    // A second point ("1.2.3") makes no amount, not the first two pieces of one.
    if (pieces.size() > 2)
        throw DecimalFormatError(QStringLiteral("not a money amount: \"%1\"").arg(text));
    // Padding makes fraction[0] and fraction[1] exist: "5" becomes "50", and a missing fraction
    // becomes "00".
    while (fraction.size() < 2)
        fraction.append(u'0');
    // Every fraction character is a digit: "1.00e5" or ".00a" is no amount, not a rounded one.
    if (!asciiDigits(fraction))
        throw DecimalFormatError(QStringLiteral("not a money amount: \"%1\"").arg(text));
    Tiyn value = whole.isEmpty() ? Tiyn(0) : tiynDigits(whole);
    // "12.345" gives 12 * 100 + 3 * 10 + 4 = 1234, then its third digit 5 adds one for 1235;
    // "-12.345" gives -1235.
    value = value * 100 + (fraction[0].unicode() - u'0') * 10 + (fraction[1].unicode() - u'0');
    // Half up on the magnitude: the sign is already off, so this rounds away from zero.
    if (fraction.size() > 2 && fraction[2].unicode() >= 0x35)
        value += 1;
    return negative ? Tiyn(-value) : value;
}

std::optional<Tiyn> tryTiynOf(const QString& text) {
    try {
        return tiynOf(text);
    } catch (const DecimalFormatError&) {
        return std::nullopt;
    }
}

QString moneyOfTiyn(const Tiyn& tiyn) {
    const Tiyn magnitude = tiyn < 0 ? Tiyn(-tiyn) : tiyn;
    const Tiyn whole = magnitude / 100;
    const int cents = static_cast<int>(magnitude % 100);
    // The minus is written apart from the whole part, which would lose it at 0: -5 tiyn gives
    // "-0.05".
    return (tiyn < 0 ? QStringLiteral("-") : QString()) + textOf(whole) + u'.' +
           QStringLiteral("%1").arg(cents, 2, 10, QChar(u'0'));
}

int compareDecimal(const QString& a, const QString& b) {
    return Money::parse(a).compareTo(Money::parse(b));
}

int moneySign(const QString& text) {
    const Tiyn t = tiynOf(text);
    return t < 0 ? -1 : (t > 0 ? 1 : 0);
}

int decimalSign(const QString& text) {
    // Looks at the digits past the tiyn too, so "0.004" is 1 here and 0 in moneySign; a text that
    // cannot be read is 0 and does not throw.
    return signOf(decimal(text).unscaled);
}

QString addMoney(const QStringList& texts) {
    std::vector<ScaledDecimal> values;
    values.reserve(texts.size());
    qsizetype scale = 2;
    for (const QString& text : texts) {
        values.push_back(decimal(text));
        scale = std::max(scale, values.back().scale);
    }
    BigInt sum = 0;
    for (const ScaledDecimal& value : values)
        sum += value.unscaled * powerOfTen(scale - value.scale);
    QString digits = textOf(sum < 0 ? BigInt(-sum) : sum);
    // Leaves at least one digit before the point: 5 at scale 2 becomes "005" and then "0.05".
    if (digits.size() < scale + 1)
        digits.prepend(QString(scale + 1 - digits.size(), u'0'));
    digits.insert(digits.size() - scale, u'.');
    return sum < 0 ? QChar(u'-') + digits : digits;
}

qint64 sharePercent(const QString& part, const QString& whole) {
    const BigInt w = big(tiynOf(whole));
    if (w == 0)
        return 0;
    const BigInt p = big(tiynOf(part)) * 100;
    // Rounded on magnitudes with the sign put back after, so halves go away from zero: "-1.00" of
    // "8.00" is 12.5 on magnitudes, rounded to 13 and returned as -13.
    BigInt q = roundDiv(abs(p), abs(w));
    if ((p < 0) != (w < 0))
        q = -q;
    return saturate(q);
}

double shareFraction(const QString& part, const QString& whole) {
    const BigInt w = big(tiynOf(whole));
    if (w <= 0)
        return 0.0;
    // The part keeps its sign, so a negative part lands below 0 and reads as no share.
    const BigInt t = roundDiv(big(tiynOf(part)) * 1000, w);
    if (t < 0)
        return 0.0;
    if (t > 1000)
        return 1.0;
    // t is within 0 to 1000 by now, so the cast to int fits. "1.00" of "3.00" gives 333 and so
    // 0.333.
    return static_cast<double>(static_cast<int>(t)) / 1000.0;
}

double chartTenge(const QString& text) {
    const BigInt t = big(tiynOf(text));
    BigInt w = roundDiv(abs(t), hundred);
    if (t < 0)
        w = -w;
    return static_cast<double>(saturate(w));
}

QString divideMoneyWhole(const QString& text, qint64 count) {
    if (count == 0)
        return QStringLiteral("0.00");
    const BigInt t = big(tiynOf(text));
    const BigInt n = count;
    // Dividing by count * 100 at once rounds a single time, straight to whole tenge: "100.00" over
    // 3 is 10000 / 300, so 33 and "33.00".
    BigInt q = roundDiv(abs(t), abs(n) * hundred);
    if ((t < 0 && n > 0) || (t >= 0 && n < 0))
        q = -q;
    return moneyOfTiyn(Tiyn(q * hundred));
}

std::optional<QString> exactQuotient(const QString& a, const QString& b) {
    const auto read = [](const QString& text) {
        QString t = text.trimmed();
        const bool negative = t.startsWith(u'-');
        if (negative)
            t.remove(0, 1);
        const QStringList pieces = t.split(u'.');
        const QString fraction = pieces.size() >= 2 ? pieces.at(1) : QString();
        const QString whole = pieces.at(0).isEmpty() ? QStringLiteral("0") : pieces.at(0);
        const QString digits = whole + fraction;
        // Stricter than decimal: letters throw here instead of counting as 0. An empty text still
        // reads as 0.
        if (!asciiDigits(digits))
            throw DecimalFormatError(QStringLiteral("not a number: \"%1\"").arg(text));
        ScaledDecimal out;
        out.unscaled = bigDigits(digits);
        if (negative)
            out.unscaled = -out.unscaled;
        out.scale = fraction.size();
        return out;
    };
    const ScaledDecimal x = read(a);
    const ScaledDecimal y = read(b);
    if (y.unscaled == 0)
        return std::nullopt;
    // a / b is x * 10^y.scale / (y * 10^x.scale); the extra 6 counts the result in millionths. 1 /
    // 8 gives 1000000 / 8 = 125000 and "0.125", while 1 / 3 leaves a remainder and gives none.
    const BigInt numerator = x.unscaled * powerOfTen(y.scale + 6);
    const BigInt denominator = y.unscaled * powerOfTen(x.scale);
    if (numerator % denominator != 0)
        return std::nullopt;
    const BigInt q = numerator / denominator; // in millionths
    QString digits = textOf(q < 0 ? BigInt(-q) : q);
    if (digits.size() < 7)
        digits.prepend(QString(7 - digits.size(), u'0'));
    const QString whole = digits.left(digits.size() - 6);
    QString fraction = digits.right(6);
    while (fraction.endsWith(u'0'))
        fraction.chop(1);
    QString out = q < 0 ? QStringLiteral("-") + whole : whole;
    if (!fraction.isEmpty())
        out += QChar(u'.') + fraction;
    return out;
}

QString amountInputText(const QString& text) {
    if (text.isNull())
        return {};
    const Tiyn t = tiynOf(text);
    const Tiyn magnitude = t < 0 ? Tiyn(-t) : t;
    QString out = groupDigits(textOf(Tiyn(magnitude / 100)));
    const int k = static_cast<int>(magnitude % 100);
    if (k != 0) {
        // The two-digit form keeps the zero of 5 tiyn as ",05", while 50 tiyn loses its last one
        // and shows ",5"; k is not 0, so a digit remains.
        QString fraction = QStringLiteral("%1").arg(k, 2, 10, QChar(u'0'));
        if (fraction.endsWith(u'0'))
            fraction.chop(1);
        out += QChar(u',') + fraction;
    }
    return t < 0 ? QChar(u'-') + out : out;
}

QString amountInputText(const Money& money) {
    return amountInputText(money.toApi());
}

