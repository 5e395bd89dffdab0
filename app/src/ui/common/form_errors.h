#pragma once
// What the server said about a form: messages by field key for the fields that show them, and
// the rest (a general message, fields no control shows) for the bottom of the form.

#include <QList>
#include <QPair>
#include <QSet>
#include <QString>

#include <exception>
#include <optional>

class FinanceTexts;
class Strings;

// Field key and message, in the server's order, one per field.
using FieldErrorList = QList<QPair<QString, QString>>;

class FormErrors {
public:
    // The message of the first stored key that is the key or continues it after a "."
    // ("amount.value" for "amount", never "amountTotal"); that key counts as shown.
    std::optional<QString> of(const QString& key);
    // The general message, then every field message no field has shown, one per line.
    std::optional<QString> unread() const;
    void clear();
    // Takes a refusal: its field messages, else its user message as the general message.
    void refuse(std::exception_ptr failure, const Strings& strings);

    const FieldErrorList& fields() const { return _fields; }
    const std::optional<QString>& general() const { return _general; }

private:
    FieldErrorList _fields;
    std::optional<QString> _general;
    QSet<QString> _shown;
};

// The field messages of a "VALIDATION_FAILED" refusal: each field's first reason with a text
// message; a field listed twice keeps its first. Empty for any other failure.
FieldErrorList fieldErrors(std::exception_ptr failure);

// A typed amount without blanks and with "." for ",": "-", digits, at most two decimals; none
// for anything else.
std::optional<QString> amountOrNull(const QString& text);
// Why a typed number is outside [lower, upper], or none when it is inside or no number.
std::optional<QString> outOfRange(const QString& text, qint64 lower, qint64 upper, const FinanceTexts& texts);
