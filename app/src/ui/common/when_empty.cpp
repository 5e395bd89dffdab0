/*
 * Stacks a note under a field and shows it only while the last count of choices given is zero.
 */
#include "ui/common/when_empty.h"

#include <QFontMetrics>
#include <QLabel>
#include <QVBoxLayout>

WhenEmpty::WhenEmpty(QWidget* field, QString text, qsizetype choices, QWidget* parent)
    : TabroControl(parent), _field(field) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    column->addWidget(field);
    _note = tabroMakeLabel(this, text);
    _note->setObjectName(QStringLiteral("emptyChoiceNote"));
    _note->setTextFormat(Qt::PlainText);
    column->addWidget(_note);
    // Both calls use _note, so they stay after its creation.
    restyle();
    setChoices(choices);
}

void WhenEmpty::setChoices(qsizetype choices) {
    _note->setVisible(choices == 0);
}

// The height limit is measured with the label's own font, so the styling has to come first.
void WhenEmpty::restyle() {
    tabroStyleLabel(_note, 12, 400, theme().neutrals.muted);
    // At most four lines; a longer note is cut rather than pushing the form down.
    _note->setMaximumHeight(QFontMetrics(_note->font()).lineSpacing() * 4);
}

WhenEmpty* whenEmpty(QWidget* field, qsizetype choices, const QString& text) {
    return new WhenEmpty(field, text, choices);
}

#include "moc_when_empty.cpp"
