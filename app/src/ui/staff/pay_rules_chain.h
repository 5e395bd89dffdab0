#pragma once
// How a change made from the pay rules tab goes: sent under its key, told, and followed by a
// whole new load of the tab.

#include "ui/common/form_dialog.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <functional>

class PayRulesTab;

class PayRulesSaveChain {
public:
    explicit PayRulesSaveChain(PayRulesTab& tab) : _tab(tab) {}

    // Runs the change under guard; after success tells the message and loads anew. True on success.
    QCoro::Task<bool> _done(QString key, std::function<QCoro::Task<void>()> action, QString message);
    // Opens the form; after a save tells the message (asked then) and loads anew.
    QCoro::Task<void> _formThenLoad(QString key, FormDialogParams params, std::function<QString()> message);

private:
    PayRulesTab& _tab;
};
