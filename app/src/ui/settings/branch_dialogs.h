#pragma once
// The dialogs that change a branch as a whole: close, reopen, rename and its time zone. Each
// shows its own field, sends its request and shows a refusal inside, staying open. A dialog
// closed by its frame while its request runs still gives what the request did.

#include "ui/common/guard.h"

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
// The new zone id, or none. A change the server had already recorded under the dialog's name
// gives none: refresh (the context's reload) runs and the recorded message shows, with the
// action that frees the name.
QCoro::Task<std::optional<QString>> branchTimezoneDialog(QWidget* context, BusinessController& controller,
                                                         QString zone, QString id, QString name,
                                                         PageRefresh refresh = {});
