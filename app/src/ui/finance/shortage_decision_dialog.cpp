/*
 * Finishes at once with false, without showing anything or using its arguments.
 */
#include "ui/finance/shortage_decision_dialog.h"

QCoro::Task<bool> shortageDecisionDialog(QWidget*, BusinessController&, QString, QString) {
    co_return false;
}
