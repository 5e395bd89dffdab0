/*
 * Looks a widget up by object name across every top-level window and clicks it, so a test needs no
 * pointer to the dialog or page that holds it.
 */
#pragma once
// Finding and pressing controls wherever they stand, dialogs and full pages included.

#include "widgets/controls.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

template <typename T = QWidget> T* anywhere(const QString& name) {
    for (QWidget* top : QApplication::topLevelWidgets()) {
        // The window itself is tested first, since findChild looks only at descendants.
        if (top->objectName() == name && qobject_cast<T*>(top))
            return qobject_cast<T*>(top);
        if (T* found = top->findChild<T*>(name))
            return found;
    }
    return nullptr;
}

inline void press(const QString& name) {
    QWidget* w = anywhere(name);
    QVERIFY2(w, qPrintable(name));
    if (auto* button = qobject_cast<TabroButton*>(w))
        QTest::mouseClick(button->face(), Qt::LeftButton);
    else
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(4, w->height() / 2));
}
