#include "ui/common/stack_page.h"

#include <QStackedWidget>

void replaceStackPage(QStackedWidget* stack, QWidget*& current, QWidget* next) {
    QWidget* old = current;
    current = next;
    stack->addWidget(next);
    stack->setCurrentWidget(next);
    if (old) {
        stack->removeWidget(old);
        old->hide();
        // Out of the tree at once: until it is deleted, a look-up by name would still find it.
        old->setParent(nullptr);
        old->deleteLater();
    }
}
