/*
 * Sorts a failed send into messages per field and one general message, and checks typed numbers
 * before they are sent. A refusal enters through refuse, each field line then claims its message
 * through of, and unread returns what nobody claimed, so the claims must come before unread. Typed
 * text first loses its blanks and gets a dot for each comma; range checks then use exact integers,
 * so no rounding can move a value across a bound.
 */
#include "ui/common/form_errors.h"

#include "api/api_exception.h"
#include "i18n/finance/finance_texts.h"
#include "state/common/exact_int.h"
#include "ui/common/error_message.h"

#include <QRegularExpression>

namespace {
// "1 234,50" becomes "1234.50", while "1,234.50" becomes "1.234.50", which neither number pattern
// accepts.
QString compact(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text)
        if (!c.isSpace())
            out.append(c == u',' ? QChar(u'.') : c);
    return out;
}

using BigInt = boost::multiprecision::cpp_int;

// An exact decimal as digits over a power of ten.
struct Exact {
    BigInt unscaled;
    int scale = 0;
};

std::optional<Exact> exactOf(const QString& text) {
    static const QRegularExpression number(
        QRegularExpression::anchoredPattern(QStringLiteral("(-?)([0-9]*)(?:\\.([0-9]*))?")));
    // Digits may be missing on one side of the dot but not on both: ".5" and "5." are numbers, "."
    // and "-" are not.
    const QRegularExpressionMatch m = number.match(text);
    if (!m.hasMatch() || (m.captured(2).isEmpty() && m.captured(3).isEmpty()))
        return std::nullopt;
    // Digit by digit: the text constructor reads a leading 0 as octal ("0100" as 64, "08" throws).
    Exact exact{0, int(m.captured(3).size())};
    // "12.50" gives unscaled 1250 with scale 2; the sign is applied after the loop.
    for (const QChar c : QString(m.captured(2) + m.captured(3)))
        exact.unscaled = exact.unscaled * 10 + (c.unicode() - u'0');
    if (!m.captured(1).isEmpty())
        exact.unscaled = -exact.unscaled;
    return exact;
}

// Raises the bound to the value's scale instead of dividing the value: 12.5 against 12 compares
// 125 with 120 and gives 1.
int compareTo(const Exact& value, qint64 bound) {
    BigInt scaled = bound;
    for (int i = 0; i < value.scale; ++i)
        scaled *= 10;
    return value.unscaled < scaled ? -1 : (value.unscaled > scaled ? 1 : 0);
}
} // namespace

std::optional<QString> FormErrors::of(const QString& key) {
    const QString part = key + u'.';
    // With "amount.value" and "amount.currency" stored, asking for "amount" returns and marks the
    // first alone; the second stays for unread.
    for (const auto& [stored, message] : _fields) {
        if (stored == key || stored.startsWith(part)) {
            _shown.insert(stored);
            return message;
        }
    }
    return std::nullopt;
}

std::optional<QString> FormErrors::unread() const {
    QStringList lines;
    if (_general)
        lines.append(*_general);
    for (const auto& [stored, message] : _fields)
        if (!_shown.contains(stored))
            lines.append(message);
    if (lines.isEmpty())
        return std::nullopt;
    return lines.join(u'\n');
}

void FormErrors::clear() {
    _fields.clear();
    _general.reset();
    _shown.clear();
}

void FormErrors::refuse(std::exception_ptr failure, const Strings& strings) {
    _fields = fieldErrors(failure);
    _general = _fields.isEmpty() ? std::optional<QString>(errorMessage(failure, strings)) : std::nullopt;
    // A key left marked from an earlier refusal would keep its new message out of unread.
    _shown.clear();
}

FieldErrorList fieldErrors(std::exception_ptr failure) {
    FieldErrorList out;
    try {
        if (failure)
            std::rethrow_exception(failure);
    } catch (const ApiException& refusal) {
        // A refusal with another code yields no field messages, so refuse falls back to the
        // general message.
        if (refusal.code != QStringLiteral("VALIDATION_FAILED"))
            return out;
        for (const ValidationField& field : refusal.validation.fields)
            out.append({field.field, field.message});
    } catch (...) {
    }
    return out;
}

// One to twelve whole digits, as any typed amount: longer is a slip, and beyond 36 no amount can
// be held (the readers refuse it).
std::optional<QString> amountOrNull(const QString& text) {
    static const QRegularExpression amount(
        QRegularExpression::anchoredPattern(QStringLiteral("-?[0-9]{1,12}(\\.[0-9]{1,2})?")));
    const QString typed = compact(text);
    if (!amount.match(typed).hasMatch())
        return std::nullopt;
    return typed;
}

std::optional<QString> outOfRange(const QString& text, qint64 lower, qint64 upper,
                                  const FinanceTexts& texts) {
    const std::optional<Exact> value = exactOf(compact(text));
    if (!value)
        return std::nullopt;
    // Both bounds are inclusive: a value equal to lower or upper passes.
    if (compareTo(*value, lower) < 0)
        return texts.notLess(lower);
    if (compareTo(*value, upper) > 0)
        return texts.notMore(upper);
    return std::nullopt;
}
