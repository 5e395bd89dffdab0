/*
 * Sorts a failed page action into one of two messages: an operation that was already recorded, or
 * some other error. The exception is first turned into an optional value, so that callers can
 * branch on it without catch blocks of their own. After a recorded operation the refresh runs
 * before the message, and its own failure is held back until the message is up.
 */
#include "ui/common/guard.h"

#include "async/spawn.h"
#include "i18n/common/strings.h"

namespace page_frame_detail {
std::optional<OperationRecorded> recordedOf(std::exception_ptr failure) {
    try {
        // Rethrowing is how the held type is learned; the pointer must not be null.
        std::rethrow_exception(failure);
    } catch (const OperationRecorded& recorded) {
        return recorded;
    } catch (...) {
        return std::nullopt;
    }
}

void showRecorded(QWidget* context, const OperationRecorded& recorded) {
    MessageArea* area = MessageArea::of(context);
    if (!area)
        return;
    const Strings& s = Strings::of(context);
    // The message stays until its action or a newer message; 10 s is its nominal time.
    area->showMessage(PageMessage{
        .text = s.operationRecorded(),
        .key = QStringLiteral("operationRecorded"),
        .duration = std::nullopt,
        .actionLabel = s.newOperation(),
        .actionKey = QStringLiteral("newOperation"),
        .onAction = [recorded] { spawn(recorded.release(), QStringLiteral("freeing an operation")); }});
}

QCoro::Task<void> afterRecorded(QPointer<QWidget> page, OperationRecorded recorded, PageRefresh refresh) {
    std::exception_ptr refreshFailure;
    // A page that is gone has nothing to refresh.
    if (refresh && page) {
        try {
            auto refreshCall = refresh();
            co_await std::move(refreshCall);
        } catch (...) {
            refreshFailure = std::current_exception();
        }
    }
    // Tested again, since the page may have been destroyed while the refresh was suspended.
    if (page)
        showRecorded(page, recorded);
    if (refreshFailure)
        std::rethrow_exception(refreshFailure);
}
} // namespace page_frame_detail

void showPageFailure(QWidget* page, std::exception_ptr failure) {
    using namespace page_frame_detail;
    if (const std::optional<OperationRecorded> recorded = recordedOf(failure))
        showRecorded(page, *recorded);
    else
        showError(page, failure);
}
