/*
 * Shows the widget a factory makes and swaps in a newly made one on retranslation.
 */
#include "ui/common/relocalized.h"

#include <QVBoxLayout>

Relocalized::Relocalized(std::function<QWidget*()> build, QWidget* parent)
    : TabroControl(parent), _build(std::move(build)), _layout(new QVBoxLayout(this)) {
    _layout->setContentsMargins(0, 0, 0, 0);
    _child = _build();
    _layout->addWidget(_child);
}

void Relocalized::retranslate() {
    QWidget* old = _child;
    _child = _build();
    // replaceWidget returns just the old layout item, so the old widget needs a delete of its own.
    delete _layout->replaceWidget(old, _child);
    delete old;
}

#include "moc_relocalized.cpp"
