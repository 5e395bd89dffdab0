/*
 * Opens each branch dialog and turns its outcome into a plain result for the calling page. Every
 * function creates a BranchDialogEnd, gives it to the dialog, and awaits branchDialogOutcome
 * through a watch on the calling widget. Close, reopen and rename share statusOutcome; the time
 * zone dialog keeps hold of its end object, because it must also look for a change recorded
 * earlier.
 */
#include "ui/settings/branch_dialogs.h"

#include "async/owner_watch.h"
#include "ui/settings/branch_close_dialog.h"
#include "ui/settings/branch_timezone_dialog.h"

#include <QPointer>

#include <memory>

namespace {

// Shows the dialog at once and returns the task that waits for it. It is no coroutine itself, so
// context and controller are used before it returns. The end object lives on in the dialog and in
// that task.
QCoro::Task<std::optional<QVariant>> statusOutcome(QWidget* context, BusinessController& controller,
                                                   BranchStatusDialog::Given given) {
    auto end = std::make_shared<BranchDialogEnd>();
    TabroRoute* route = BranchStatusDialog::show(context, controller, std::move(given), end);
    return branchDialogOutcome(route, std::move(end));
}

} // namespace

QCoro::Task<bool> closeBranchDialog(QWidget* context, BusinessController& controller, QString id,
                                    QString name) {
    const TabroOwnerWatch<QWidget> page(context);
    auto outcomeCall =
        statusOutcome(context, controller, {.kind = BranchStatusKind::close, .branchId = id, .name = name});
    const std::optional<QVariant> outcome = co_await page.step(outcomeCall);
    // The one success value for this kind is true, so having an outcome is enough; going back
    // gives none.
    co_return outcome.has_value();
}

QCoro::Task<bool> reopenBranchDialog(QWidget* context, BusinessController& controller,
                                     std::optional<QString> closedAt, QString id, QString name,
                                     std::optional<QString> reason) {
    const TabroOwnerWatch<QWidget> page(context);
    auto outcomeCall = statusOutcome(context, controller,
                                     {.kind = BranchStatusKind::reopen,
                                      .branchId = id,
                                      .name = name,
                                      .closedAt = closedAt,
                                      .closedReason = reason});
    const std::optional<QVariant> outcome = co_await page.step(outcomeCall);
    co_return outcome.has_value();
}

QCoro::Task<std::optional<QString>> renameBranchDialog(QWidget* context, BusinessController& controller,
                                                       QString id, QString name) {
    const TabroOwnerWatch<QWidget> page(context);
    auto outcomeCall =
        statusOutcome(context, controller, {.kind = BranchStatusKind::rename, .branchId = id, .name = name});
    const std::optional<QVariant> outcome = co_await page.step(outcomeCall);
    // None covers a cancelled dialog as well as one closed before its request failed.
    if (!outcome)
        co_return std::nullopt;
    co_return outcome->toString();
}

QCoro::Task<std::optional<QString>> branchTimezoneDialog(QWidget* context, BusinessController& controller,
                                                         QString zone, QString id, QString name,
                                                         PageRefresh refresh) {
    const TabroOwnerWatch<QWidget> caller(context);
    // Made here and not through statusOutcome, since recorded is read from it after the wait.
    auto end = std::make_shared<BranchDialogEnd>();
    TabroRoute* route =
        TimezoneDialog::show(context, controller, {.branchId = id, .name = name, .zone = zone}, end);
    auto outcomeCall = branchDialogOutcome(route, end);
    const std::optional<QVariant> outcome = co_await caller.step(outcomeCall);
    // Tested before outcome, which is empty in this case and would look like a cancel, leaving
    // refresh unused.
    if (end->recorded) {
        auto recordedCall = page_frame_detail::afterRecorded(caller.owner(), *end->recorded, std::move(refresh));
        co_await caller.step(recordedCall);
        co_return std::nullopt;
    }
    if (!outcome)
        co_return std::nullopt;
    // The zone id that _change() passed as its success value.
    co_return outcome->toString();
}
