/*
 * Scrolls its content sideways only and keeps its own height fixed to the content's, plus the
 * scroll bar's when one is needed.
 */
#include "ui/common/sideways_scroll.h"

#include <QEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include <cstdlib>

SidewaysScroll::SidewaysScroll(QWidget* content, int leastWidth, QWidget* parent) : QScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    content->setMinimumWidth(leastWidth);
    setWidget(content);
    content->installEventFilter(this);
    // Needs the content already set, as fit() reads widget().
    fit();
}

bool SidewaysScroll::eventFilter(QObject* watched, QEvent* event) {
    if (watched == widget() && event->type() == QEvent::Resize)
        fit();
    return QScrollArea::eventFilter(watched, event);
}

void SidewaysScroll::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    fit();
}

void SidewaysScroll::wheelEvent(QWheelEvent* event) {
    // A mainly vertical turn, or a tie, is ignored so that the page around can scroll.
    if (std::abs(event->angleDelta().y()) >= std::abs(event->angleDelta().x())) {
        event->ignore();
        return;
    }
    QScrollArea::wheelEvent(event);
}

void SidewaysScroll::fit() {
    // Content at least 600 wide and 80 high in a 400 viewport, with a 14 high bar, gives 94; a 700
    // viewport gives 80.
    const int bar = widget()->minimumWidth() > viewport()->width() ? horizontalScrollBar()->sizeHint().height() : 0;
    const int height = widget()->height() + bar;
    // Setting the height causes another resize and so another fit(); this check ends the round.
    if (this->height() != height)
        setFixedHeight(height);
}
