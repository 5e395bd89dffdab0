#pragma once
// The filter of every field where a user types an amount in tenge: it keeps the text a
// well-formed amount while typing, deleting or pasting (digits grouped by three with spaces, a
// decimal comma, at most two decimals, no sign) and the caret behind what was just typed.
// Anything else is refused and leaves the field as it was. Reading the amount is Money's job.

#include <QString>
#include <QValidator>

#include <optional>

struct AmountEdit {
    QString text;
    int caret = 0;
    bool operator==(const AmountEdit&) const = default;
};

// The text and caret to show for an edit that would leave `text` with the caret at `caret`
// (below zero: no valid selection, read as the end); none when the edit is refused.
std::optional<AmountEdit> formatAmountEdit(const QString& text, int caret);

// The same rule as a validator for QLineEdit: a refused edit keeps the previous text and caret.
class AmountInputFormatter : public QValidator {
    Q_OBJECT
public:
    explicit AmountInputFormatter(QObject* parent = nullptr) : QValidator(parent) {}
    State validate(QString& input, int& pos) const override;
};
