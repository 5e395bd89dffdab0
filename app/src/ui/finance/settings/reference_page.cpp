#include "ui/finance/settings/reference_page.h"

#include "i18n/common/strings.h"
#include "theme/tabro_theme.h"
#include "ui/common/page.h"
#include "ui/common/retext.h"
#include "widgets/kit_control.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

QVBoxLayout* referencePage(QWidget* page, const QString& scrollKey) {
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(page);
    scroll->setObjectName(scrollKey);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    layout->addWidget(scroll);
    auto* content = new QWidget;
    auto* outer = new QVBoxLayout(content);
    outer->setContentsMargins(pagePadding(page));
    auto* body = new QWidget(content);
    body->setMaximumWidth(960);
    // Left-aligned and as wide as it may be: the stretch takes what is past 960.
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(body, 1);
    row->addStretch(0);
    // The column is as tall as the page and ends in its own stretch: a column given only its
    // height for the width may come out a little short and squeeze its gaps.
    outer->addLayout(row, 1);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    column->addStretch(1);
    scroll->setWidget(content);
    return column;
}

void referenceAdd(QVBoxLayout* column, QWidget* part, Qt::Alignment alignment) {
    column->insertWidget(column->count() - 1, part, 0, alignment);
}

QWidget* referenceNote(QLabel* note) {
    auto* holder = new QWidget;
    auto* row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 0, 0, 0);
    note->setMaximumWidth(560);
    row->addWidget(note, 1);
    row->addStretch(0);
    return holder;
}

void referenceRelayout(QWidget* part) {
    for (QWidget* w = part; w && !qobject_cast<QScrollArea*>(w); w = w->parentWidget()) {
        if (QLayout* layout = w->layout())
            layout->invalidate();
        w->updateGeometry();
    }
}

QLabel* fieldCaption(const QString& text) {
    QLabel* label = tabroMakeLabel(nullptr, text);
    tabroStyleLabel(label, 13, 500, TabroTheme::of().neutrals.muted);
    return label;
}

QLabel* fieldCaption(std::function<QString(const Strings&)> text) {
    QLabel* label = fieldCaption(text(Strings::of()));
    retextOnLanguage(label, [label, text = std::move(text)] { label->setText(text(Strings::of(label))); });
    return label;
}

