#pragma once
// A floating window of kind "LINES" that lists controls under a title bar.

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

#include <functional>

class QWidget;
class Strings;

// Completes when the window closes. A "LINES" window is not restored after a restart.
QCoro::Task<void> listDialog(QWidget* context, QList<QWidget*> controls, QString key, QString title);
// The same with a title worded again on a change of language while the window is open.
QCoro::Task<void> listDialog(QWidget* context, QList<QWidget*> controls, QString key,
                             std::function<QString(const Strings&)> title);
