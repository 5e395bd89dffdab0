#pragma once
// The dialogs that change a branch as a whole: close, reopen, rename and its time zone. Each
// shows its own field, sends its request and shows a refusal inside, staying open.

#include <QCoro/QCoroTask>
#include <QString>

#include <optional>

class BusinessController;
class QWidget;

QCoro::Task<bool> closeBranchDialog(QWidget* context, BusinessController& controller, QString id,
                                    QString name);
QCoro::Task<bool> reopenBranchDialog(QWidget* context, BusinessController& controller,
                                     std::optional<QString> closedAt, QString id, QString name,
                                     std::optional<QString> reason);
// The new name, or none.
QCoro::Task<std::optional<QString>> renameBranchDialog(QWidget* context, BusinessController& controller,
                                                       QString id, QString name);
// The new zone id, or none.
QCoro::Task<std::optional<QString>> branchTimezoneDialog(QWidget* context, BusinessController& controller,
                                                         QString zone, QString id, QString name);
