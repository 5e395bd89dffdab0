#pragma once
// A page made anew on every rebuild, shown in its stack in place of the one before, which goes
// once the event loop is back (its own slots may still be on the stack).

class QStackedWidget;
class QWidget;

void replaceStackPage(QStackedWidget* stack, QWidget*& current, QWidget* next);
