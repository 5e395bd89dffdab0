#pragma once
// The pairing code of a device just connected (or given a new code): a dialog that shows the
// one-time code large and selectable, with how long it lasts.

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QString>

class QWidget;

// "K7P2M9QX" reads "K7P2-M9QX"; a code of another length stays as it is.
QString pairingCodeText(const QString& code);

// Shows the pairing answer ({pairingCode, device {name}}); ends when the dialog closes.
QCoro::Task<void> showPairingCode(QWidget* context, QJsonObject pairing);
