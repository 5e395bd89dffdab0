#pragma once
// Emptying a box whose widgets are made anew on every load.

#include <QLayout>
#include <QWidget>

// Takes every item out of the box; its widgets are hidden at once and deleted once the events
// already queued for them have run.
inline void dropWidgets(QLayout* box) {
    while (QLayoutItem* item = box->takeAt(0)) {
        if (QWidget* w = item->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete item;
    }
}
