#pragma once
// A choice field with a note of up to four lines under it while it has nothing to choose
// ("Статей ещё нет. Их создают в …"); the note follows the count of choices given to it.

#include "widgets/kit_control.h"

#include <QString>

class QLabel;

class WhenEmpty : public TabroControl {
    Q_OBJECT
public:
    WhenEmpty(QWidget* field, QString text, qsizetype choices, QWidget* parent = nullptr);
    void setChoices(qsizetype choices);
    QWidget* field() const { return _field; }
    QLabel* note() const { return _note; }

protected:
    void restyle() override;

private:
    QWidget* _field;
    QLabel* _note;
};

WhenEmpty* whenEmpty(QWidget* field, qsizetype choices, const QString& text);
