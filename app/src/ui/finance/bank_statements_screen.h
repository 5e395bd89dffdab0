#pragma once
// The bank statements unit's windows that other money pages open: the postings of one
// transaction and of those related to it.

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QList>

#include "ui/common/windows/floating_windows.h"

class QWidget;

// A floating window of kind "POSTINGS" (never restored) with one block per posting, in the
// given order; completes when it closes.
QCoro::Task<void> showPostingsDialog(QWidget* context, QList<QJsonObject> postings);
// What the window is: kind "POSTINGS", the reference {"ids"}, a title in the current language.
WindowSpec postingsWindow(QList<QJsonObject> postings);
// The window's body.
QWidget* postingsPage(QWidget* window, const QList<QJsonObject>& postings);
