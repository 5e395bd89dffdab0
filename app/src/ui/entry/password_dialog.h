#pragma once
// The dialog in which the signed-in user changes their own password: local checks first, then
// the server's field errors under their inputs, and the code input once the server asks for it.

#include <QCoro/QCoroTask>
#include <QMap>
#include <QString>

class BusinessController;
class SettingsTexts;
class QWidget;

// Field key ("currentPassword", "newPassword", "repeat") to its error; empty when all pass.
QMap<QString, QString> passwordCheck(const QString& current, const QString& fresh, const QString& repeat,
                                     const SettingsTexts& texts);

// True only when the dialog closed after a successful change.
QCoro::Task<bool> showChangePassword(QWidget* context, BusinessController& controller);
