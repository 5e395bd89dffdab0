#include "ui/reports/goals_dialog.h"

namespace {
QCoro::Task<bool> standIn(QWidget*, BusinessController&, QJsonObject) {
    co_return false;
}
} // namespace

GoalsDialogOpener& goalsDialogOpener() {
    static GoalsDialogOpener opener = standIn;
    return opener;
}
