#pragma once
// A floating window of kind "LINES" that lists controls under a title bar.

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

class QWidget;

// Completes when the window closes. A "LINES" window is not restored after a restart.
QCoro::Task<void> listDialog(QWidget* context, QList<QWidget*> controls, QString key, QString title);
