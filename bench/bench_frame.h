#pragma once
// One painted frame of a widget, the same for ours and the plain views. A repaint() paints
// nothing before the window is exposed, and a repainted widget leaves out the opaque children
// over it (a scroll area's page, an item view's viewport), which are painted only when they are
// dirty themselves: so the frame waits for the expose, marks the part and its opaque widgets
// dirty and paints them in one pass, as the event loop's next frame would. Only those: an
// opaque widget painted with its parent dirty and its own children dirty as well is painted
// twice over, children and all, so marking every widget would charge a page inside a scroll
// area two paints per frame and a flat view one.
#include <QCoreApplication>
#include <QWidget>
#include <QWindow>

// Waits until the window of w is on screen: its first expose is part of the first frame.
inline void benchExposed(QWidget* w) {
    QWidget* top = w->window();
    if (!top->isVisible())
        return;
    while (!top->windowHandle() || !top->windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

// w and everything shown in it painted now, each widget once.
inline void benchPaintFrame(QWidget* w) {
    benchExposed(w);
    for (QWidget* child : w->findChildren<QWidget*>())
        if (child->isVisible() &&
            (child->autoFillBackground() || child->testAttribute(Qt::WA_OpaquePaintEvent)))
            child->update();
    w->update();
    w->repaint();
}

// The frame the event loop paints after a step: the layouts it left pending settle and only
// the parts it marked dirty are painted, so a step that changes little repaints little.
inline void benchPaintPending(QWidget* w) {
    benchExposed(w);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateLater);
}
