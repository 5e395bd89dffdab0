#pragma once
// What a user reads in a part of a window, and the language switched as the program switches it,
// for tests that compare a part re-texted in place with the same part made in the new language.

#include "i18n/common/strings.h"
#include "widgets/controls.h"
#include "widgets/kit_control.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QWidget>

// The visible labels, buttons and field hints, sorted (a multiset: a repeated text counts).
inline QStringList shownTexts(const QWidget* part) {
    QStringList out;
    for (const QLabel* label : part->findChildren<QLabel*>())
        if (label->isVisible() && !label->text().trimmed().isEmpty())
            out << label->text();
    for (const QAbstractButton* button : part->findChildren<QAbstractButton*>())
        if (button->isVisible() && !button->text().trimmed().isEmpty())
            out << button->text();
    for (const TabroButton* button : part->findChildren<TabroButton*>())
        if (button->isVisible() && !button->params().label.isEmpty())
            out << button->params().label;
    for (const QLineEdit* field : part->findChildren<QLineEdit*>())
        if (field->isVisible() && !field->placeholderText().isEmpty())
            out << field->placeholderText();
    out.sort();
    return out;
}

// The catalogue of the language and the announcement every control re-texts on; the test sets
// Russian again itself (app_language.h's switchAppLanguage does it with a guard; the two names
// differ, as two inline functions of one name in one test program would be one of them).
inline void setAppLanguage(const QString& code) {
    setAppStrings(stringsFor(code));
    tabroAnnounceLanguage();
}
