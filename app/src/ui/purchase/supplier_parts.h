#pragma once
// What the supplier catalogue's sheet and forms share: their text fields, their columns, and the
// check of a number of days typed by the user.

#include <QLineEdit>
#include <QRegularExpression>
#include <QString>
#include <QVBoxLayout>

#include <optional>

namespace supplier_parts {

inline QLineEdit* field(const QString& key, int maxLength) {
    auto* field = new QLineEdit;
    field->setObjectName(key);
    field->setMaxLength(maxLength);
    return field;
}

inline QVBoxLayout* column(QWidget* w, int spacing) {
    auto* column = new QVBoxLayout(w);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(spacing);
    return column;
}

// A whole number of days from 0 to most, read from the trimmed text; none for anything else.
inline std::optional<int> wholeDays(const QString& typed, int most) {
    static const QRegularExpression whole(QRegularExpression::anchoredPattern(QStringLiteral("[0-9]{1,3}")));
    const QString trimmed = typed.trimmed();
    if (!whole.match(trimmed).hasMatch())
        return std::nullopt;
    const int days = trimmed.toInt();
    if (days > most)
        return std::nullopt;
    return days;
}

} // namespace supplier_parts
