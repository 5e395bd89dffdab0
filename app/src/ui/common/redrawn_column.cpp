/*
 * Replaces the content of one scroll area in a page's stack while keeping its scroll position.
 * begin() comes first at every redraw: it makes the area if needed and notes the position that
 * finish() sets again.
 */
#include "ui/common/redrawn_column.h"

#include "ui/common/page.h"
#include "widgets/controls.h"

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QVBoxLayout>

void RedrawnColumn::begin() {
    if (!_scroll) {
        _scroll = new QScrollArea;
        _scroll->setWidgetResizable(true);
        _scroll->setFrameShape(QFrame::NoFrame);
        _stack->addWidget(_scroll);
    }
    _scrolled = _scroll->verticalScrollBar()->value();
    releaseFocus();
}

void RedrawnColumn::releaseFocus() {
    // KeepFocus brings it back to a part that still stands.
    if (_scroll && _scroll->widget() && _scroll->widget()->isAncestorOf(QApplication::focusWidget()))
        _scroll->setFocus(Qt::OtherFocusReason);
}

void RedrawnColumn::finish(QWidget* column, int maxWidth) {
    auto* outer = new QWidget;
    auto* outerLayout = new QVBoxLayout(outer);
    outerLayout->setContentsMargins(pagePadding(_stack));
    outerLayout->addWidget(new TabroFormWidth(column, maxWidth));
    outerLayout->addStretch(1);
    // The scroll area deletes the column it held before, so pointers to the old parts must not be
    // used after this.
    _scroll->setWidget(outer);
    // A position past the end of a shorter column is cut to the bar's range.
    _scroll->verticalScrollBar()->setValue(_scrolled);
    _stack->setCurrentWidget(_scroll);
}
