#pragma once
// The bank statements unit's windows that other money pages open: the postings of one
// transaction and of those related to it.

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QList>

class QWidget;

// A floating window of kind "POSTINGS" (never restored) with one block per posting, in the
// given order; completes when it closes.
QCoro::Task<void> showPostingsDialog(QWidget* context, QList<QJsonObject> postings);
// The window's body, for the window and for tests.
QWidget* postingsPage(QWidget* window, const QList<QJsonObject>& postings);
