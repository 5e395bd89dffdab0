#pragma once
// A section's tab strip as a test reads it: the strip shown now and the tab it marks as chosen.

#include "theme/tabro_theme.h"
#include "ui/common/section_tabs.h"
#include "widgets/workspace.h"

#include <QCoreApplication>
#include <QEvent>
#include <QImage>

// The strip the section's tabs show now: one made before it is deleted first.
inline TabroPageTabs* shownStrip(SectionTabs* tabs) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return tabs->findChild<TabroPageTabs*>();
}

// Whether the strip marks the tab at the index as chosen: the action colour under its label.
inline bool marksTab(TabroPageTabs* strip, int index) {
    const QImage picture = strip->grab().toImage();
    const QPoint at =
        QPointF(strip->labelRect(index).center().x(), strip->height() - 1).toPoint() * picture.devicePixelRatio();
    return picture.pixelColor(at) == TabroTheme::of(strip).action();
}
