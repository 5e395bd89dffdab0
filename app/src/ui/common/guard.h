#pragma once
// Running a page's actions and loads so that a failure always reads and behaves the same way:
//
//     auto saveCall = guard(this, [api = _api, body] { return api->save(body); });
//     const auto saved = co_await std::move(saveCall);
//     if (!saved)
//         co_return;   // failed (and shown) or the page is gone: touch nothing
//
// A failure shows as a red message, or in the page's PageLoading while it waits for its first
// data; an already recorded operation shows its message with the action that starts a new one.
// guard gives none when the page is gone, whatever the action did. The action is a callable
// that makes the task (a retry makes it again); copy into it what it needs.

#include "api/operation_keys.h"
#include "async/screen_calls.h"
#include "ui/common/message_area.h"
#include "ui/common/page_loading.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QWidget>

#include <exception>
#include <functional>
#include <optional>
#include <type_traits>
#include <variant>

using PageRefresh = std::function<QCoro::Task<void>()>;

namespace page_frame_detail {
template <typename Make> using Awaited = typename std::invoke_result_t<Make&>::value_type;
// What guard keeps of a result: void actions keep a mark.
template <typename Make>
using Kept = std::conditional_t<std::is_void_v<Awaited<Make>>, std::monostate, Awaited<Make>>;
// What guard gives: true for a void action that succeeded, else the result or none.
template <typename Make>
using Given = std::conditional_t<std::is_void_v<Awaited<Make>>, bool, std::optional<Awaited<Make>>>;

template <typename Make> Given<Make> give(std::optional<Kept<Make>> kept) {
    if constexpr (std::is_void_v<Awaited<Make>>)
        return kept.has_value();
    else
        return kept;
}

template <typename Make> QCoro::Task<std::optional<Kept<Make>>> attempt(Make& action) {
    auto actionCall = action();
    if constexpr (std::is_void_v<Awaited<Make>>) {
        co_await std::move(actionCall);
        // Spelled out: a bare monostate would land in the task's own empty alternative.
        co_return std::optional<std::monostate>(std::monostate{});
    } else {
        co_return co_await std::move(actionCall);
    }
}

// The recorded-operation message: the data was refreshed, check it; its action frees the
// operation's name so the next attempt gets a new key.
void showRecorded(QWidget* context, const OperationRecorded& recorded);
std::optional<OperationRecorded> recordedOf(std::exception_ptr failure);
// After an already recorded operation: the refresh when given (and the page still there), then (the page
// still there) the recorded message; a failure of the refresh goes on after the message, so the name can
// still be freed.
QCoro::Task<void> afterRecorded(QPointer<QWidget> page, OperationRecorded recorded, PageRefresh refresh);
} // namespace page_frame_detail

// A failure that has no place of its own on the page: an already recorded operation's message
// (without a refresh), else the red message.
void showPageFailure(QWidget* page, std::exception_ptr failure);

// Runs the action for the page; gives its result, or none after a failure (shown) or when the
// page is gone. A failure of refresh itself is passed on, after the recorded message is shown.
template <typename Make>
QCoro::Task<page_frame_detail::Given<Make>> guard(QWidget* context, Make action, PageRefresh refresh = {}) {
    using namespace page_frame_detail;
    const QPointer<QWidget> page(context);
    std::exception_ptr failure;
    try {
        auto attemptCall = attempt(action);
        std::optional<Kept<Make>> kept = co_await std::move(attemptCall);
        co_return give<Make>(page ? std::move(kept) : std::nullopt);
    } catch (...) {
        failure = std::current_exception();
    }
    if (const std::optional<OperationRecorded> recorded = recordedOf(failure)) {
        auto recordedCall = afterRecorded(page, *recorded, std::move(refresh));
        co_await std::move(recordedCall);
        co_return give<Make>(std::nullopt);
    }
    if (!page)
        co_return give<Make>(std::nullopt);
    PageLoading* loading = PageLoading::takingFailuresOf(page);
    if (!loading) {
        showError(page, failure);
        co_return give<Make>(std::nullopt);
    }
    auto waitCall = loading->wait<Kept<Make>>(failure, action);
    std::optional<Kept<Make>> kept = co_await std::move(waitCall);
    co_return give<Make>(page ? std::move(kept) : std::nullopt);
}

// A page's load: through guard, or quietly (nothing shown, none on failure) when the page
// reloads by itself (after a language change, on a timer).
template <typename Make>
QCoro::Task<page_frame_detail::Given<Make>> loadGuarded(QWidget* context, Make action, bool quiet) {
    using namespace page_frame_detail;
    if (!quiet)
        return guard(context, std::move(action));
    return [](QPointer<QWidget> page, Make make) -> QCoro::Task<page_frame_detail::Given<Make>> {
        try {
            auto attemptCall = attempt(make);
            std::optional<Kept<Make>> kept = co_await std::move(attemptCall);
            co_return give<Make>(page ? std::move(kept) : std::nullopt);
        } catch (...) {
            co_return give<Make>(std::nullopt);
        }
    }(context, std::move(action));
}

// A page's load of which only the newest wins: loads of one key of the page's calls can end in
// any order, and only the one started last gives its data; the others give none. busy(key)
// follows the newest load.
template <typename Make>
QCoro::Task<page_frame_detail::Given<Make>> newestLoad(QWidget* context, TabroScreenCalls& calls, QString key,
                                                       Make action, bool quiet = false) {
    using namespace page_frame_detail;
    TabroCallTicket ticket = calls.begin(key);
    auto loadCall = loadGuarded(context, std::move(action), quiet);
    page_frame_detail::Given<Make> loaded = co_await std::move(loadCall);
    const bool newest = ticket.newest();
    ticket.finish();
    if (!newest)
        co_return give<Make>(std::nullopt);
    co_return loaded;
}
