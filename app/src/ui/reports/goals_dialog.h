#pragma once
// The network goals dialog, opened from the reports' goals button with the analytics settings.
// Its opener is replaceable: the goals screens put theirs in, and until then a stand-in closes
// at once without saving.

#include <QJsonObject>

#include <QCoro/QCoroTask>

#include <functional>

class BusinessController;
class QWidget;

// True when the dialog closed after a successful save.
using GoalsDialogOpener =
    std::function<QCoro::Task<bool>(QWidget* context, BusinessController& c, QJsonObject settings)>;

GoalsDialogOpener& goalsDialogOpener();
