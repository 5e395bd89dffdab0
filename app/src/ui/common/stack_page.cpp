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
        old->deleteLater();
    }
}
