#pragma once
// Money is whole tiyn (1 tenge = 100 tiyn) held as an exact integer. Nothing on the way
// from a server text to a display text passes through floating point.

#include "format/display_forms.h"
#include "state/common/exact_int.h"

#include <QHashFunctions>
#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <compare>
#include <cstdint>
#include <optional>
#include <stdexcept>

// Amounts: 128 bits with a checked overflow, so a sum that outgrows them throws instead of wrapping.
using Tiyn = boost::multiprecision::checked_int128_t;
// Products and scaled values that can outgrow even that.
using BigInt = boost::multiprecision::cpp_int;

class Money {
public:
    Money() = default;
    explicit Money(const Tiyn& tiyn) : _tiyn(tiyn) {}

    static const Money zero;

    // Reads a money text (the server form); null, empty and a non-numeric whole part read as 0.
    static Money parse(const QString& text);
    // Reads what a user typed into an amount field; nullopt when it is not an acceptable amount.
    static std::optional<Money> tryInput(const QString& text);
    static Money sum(const QStringList& texts);

    const Tiyn& tiyn() const { return _tiyn; }
    QString toApi() const;
    QString toString() const { return toApi(); }

    Money operator+(const Money& other) const { return Money(_tiyn + other._tiyn); }
    Money operator-(const Money& other) const { return Money(_tiyn - other._tiyn); }
    int compareTo(const Money& other) const;
    bool operator==(const Money& other) const { return _tiyn == other._tiyn; }
    std::strong_ordering operator<=>(const Money& other) const { return compareTo(other) <=> 0; }

    bool isZero() const { return _tiyn == 0; }
    bool isNegative() const { return _tiyn < 0; }
    bool isPositive() const { return _tiyn > 0; }

private:
    Tiyn _tiyn = 0;
};

size_t qHash(const Money& money, size_t seed = 0) noexcept;

template <> struct std::hash<Money> {
    size_t operator()(const Money& money) const noexcept { return qHash(money); }
};

// The text form of a JSON value that stands for an amount or quantity: strings as they are,
// numbers in their shortest plain digits (integers exactly), null and absent as a null text.
QString jsonDecimalText(const QJsonValue& value);

Tiyn tiynOf(const QString& text);
// The same without a throw: none for a text the reader refuses ("12.5e1", 37 digits). For
// amounts shown again outside any flow (a language or theme change), where a refusal must not
// escape.
std::optional<Tiyn> tryTiynOf(const QString& text);
QString moneyOfTiyn(const Tiyn& tiyn);
int compareDecimal(const QString& a, const QString& b);
int moneySign(const QString& text);
int decimalSign(const QString& text);
QString addMoney(const QStringList& texts);
qint64 sharePercent(const QString& part, const QString& whole);
double shareFraction(const QString& part, const QString& whole);
double chartTenge(const QString& text);
QString divideMoneyWhole(const QString& text, qint64 count);
std::optional<QString> exactQuotient(const QString& a, const QString& b);

// The text an amount field starts with; Money::tryInput reads it back to the same amount.
QString amountInputText(const QString& text);
QString amountInputText(const Money& money);
