#pragma once
// Stock quantities, factors, prices and costs are exact decimal texts ("12.5", "-3", "0.125"):
// the arithmetic on them and the checks of typed ones, never through floating point. The
// state computes with them as the stock screens do; their display is ui/stock/stock_common.h.
//
// The arithmetic raises DecimalFormatError for a text that is not a decimal.

#include "state/common/money.h"

#include <QString>

#include <optional>

class QRegularExpression;

// The exact decimal: mantissa / 10^scale, kept as it was written (1.50 stays (150, 2)).
struct ExactDec {
    BigInt mantissa = 0;
    qsizetype scale = 0;

    // Digits with at most one point and a leading minus, at least one digit; else
    // DecimalFormatError.
    static ExactDec parse(const QString& text);

    bool isZero() const { return mantissa == 0; }
    bool isNegative() const { return mantissa < 0; }
    BigInt magnitude() const { return mantissa < 0 ? BigInt(-mantissa) : mantissa; }

    // Half away from zero; never adds decimals.
    ExactDec round(qsizetype n) const;
    // The value times 10^k.
    ExactDec shift(qsizetype k) const;
    int compareAbs(const BigInt& whole) const;
    // Plain notation, trailing fraction zeros dropped: -1.5
    QString toString() const;
};

// ---- Arithmetic on decimal texts -----------------------------------------------------------

QString decAdd(const QString& a, const QString& b);
QString decSub(const QString& a, const QString& b);
QString decMul(const QString& a, const QString& b);
bool decLess(const QString& a, const QString& b);
// Rounded to n decimals, half away from zero; never adds decimals.
QString decRound(const QString& a, int decimals);
// Money to two decimals: digits after the third dropped, then half up on the third (12.3449
// gives 12.34, -7.005 gives -7.01, -0.004 gives 0.00).
QString money2(const QString& money);
// The exact difference of two money texts, each brought to two decimals first.
QString subtractMoney(const QString& first, const QString& second);
// a / b rounded to n decimals, half away from zero, written with exactly n decimals; b must not
// be zero.
QString decDiv(const QString& a, const QString& b, int decimals);

// ---- Checks of typed input -----------------------------------------------------------------

// The cleaned quantity to send (1234.5), or none when the input is refused.
std::optional<QString> qtyOrNull(const QString& typed, bool allowZero = false);
// The cleaned price to send, or none; zero prices are refused.
std::optional<QString> priceOrNull(const QString& typed);
// The typed number without its spaces and with "," read as ".", when it matches the anchored
// pattern (and, unless allowed, holds a digit other than zero).
std::optional<QString> cleanedInput(const QString& typed, const QRegularExpression& pattern, bool allowZero);
