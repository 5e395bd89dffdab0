#pragma once
// Watches the object that a piece of work serves: the widget a free coroutine was handed, the
// object a stored callback belongs to, the controller whose own task waits. Work goes on only
// while that owner lives.
//
// A coroutine steps through the watch, as a screen's flow steps through its ticket:
//
//     QCoro::Task<std::optional<QString>> askName(QWidget* context, ...) {
//         const TabroOwnerWatch page(context);
//         auto answerCall = nameDialog(page, ...);
//         const std::optional<QString> answer = co_await page.step(answerCall);
//         showInfo(page, ...);   // here only while the page lives
//
// Once the owner is gone, the step ends the coroutine by throwing TabroFlowEnded: a flow that
// awaited it ends quietly with it, and spawn() takes it as no failure. Where the caller has a
// flow of its own, the free coroutine takes that flow's ticket and steps through it instead.
//
// A stored callback is called only while its owner lives:
//
//     route->onClosed(whileOwnerLives(this, [this](QVariant value) { _take(value); }));

#include "async/screen_calls.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <type_traits>
#include <utility>

namespace tabro_async_detail {
// What a task-making callback gives once its owner is gone: a task that is already done.
QCoro::Task<void> doneTask();
} // namespace tabro_async_detail

template <typename Owner = QObject> class TabroOwnerWatch {
public:
    // Handed no owner, it watches nothing and never ends the work.
    explicit TabroOwnerWatch(const Owner* owner)
        : _owner(const_cast<Owner*>(owner)), _watching(owner != nullptr) {}

    bool lives() const { return !_watching || !_owner.isNull(); }
    Owner* owner() const { return static_cast<Owner*>(_owner.data()); }
    operator Owner*() const { return owner(); }
    Owner* operator->() const { return owner(); }

    // Awaits the task (made before, in a named local) and gives what it gave or throws what it
    // threw while the owner lives; once it is gone, ends the coroutine quietly.
    template <typename Awaitable> auto step(Awaitable& awaitable) const { return awaited(awaitable, false); }
    template <typename Awaitable>
    requires(!std::is_lvalue_reference_v<Awaitable>) auto step(Awaitable&& awaitable) const {
        return awaited(awaitable, false);
    }
    // Awaits the task and goes on whatever became of the owner: for what must finish (a write
    // already sent). Look at lives() before touching the owner after it.
    template <typename Awaitable> auto through(Awaitable& awaitable) const {
        return awaited(awaitable, true);
    }

    // The callable, called only while the owner lives; what it gives, or a default value after.
    template <typename Callable> auto calling(Callable callable) const {
        return [watch = *this, callable = std::move(callable)](auto&&... args) {
            using Given = std::invoke_result_t<const Callable&, decltype(args)...>;
            if (!watch.lives()) {
                if constexpr (std::is_void_v<Given>)
                    return;
                else if constexpr (std::is_same_v<Given, QCoro::Task<void>>)
                    return tabro_async_detail::doneTask();
                else
                    return Given{};
            }
            return std::invoke(callable, std::forward<decltype(args)>(args)...);
        };
    }

private:
    template <typename Awaitable> auto awaited(Awaitable& awaitable, bool always) const {
        using Inner = decltype(tabro_async_detail::awaiterOf(awaitable));
        return tabro_async_detail::StepAwaiter<Inner, TabroOwnerWatch>(
            *this, tabro_async_detail::awaiterOf(awaitable), always);
    }

    QPointer<Owner> _owner;
    bool _watching;
};

template <typename T> TabroOwnerWatch(QPointer<T>) -> TabroOwnerWatch<T>;

template <typename Owner> bool tabroStillWanted(const TabroOwnerWatch<Owner>& watch) {
    return watch.lives();
}

// A stored callback of the owner: called only while the owner lives.
template <typename Owner, typename Callable> auto whileOwnerLives(const Owner* owner, Callable callable) {
    return TabroOwnerWatch<Owner>(owner).calling(std::move(callable));
}
