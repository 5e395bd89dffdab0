#pragma once
// The calls of a screen (or of any object that starts them), by key. Only the newest call of a
// key delivers its answer; busy(key) and the failure of the newest call are readable, and
// changed() fires whenever either changes. The owner keeps it as a member: once the owner is
// gone, nothing is delivered and nothing resumes into it.
//
// A flow of the screen runs under its key, and each of its awaits is a step:
//
//     void StockTab::_load() {
//         calls().run(kLoad, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
//             auto rowsCall = StockApi(controller()).rows(_warehouseId);
//             const QList<QJsonObject> rows = co_await ticket.step(rowsCall);
//             _rows = rows; // here only while the screen lives and this is its newest load
//             _refresh();
//         });
//     }
//
// A step resumes the flow only while the owner lives and no newer flow of the key began;
// otherwise the flow ends there quietly (what the awaited task gave or threw is dropped). `this`
// may be used right after a step and nowhere else after a suspension. A failure that leaves the
// flow is the key's failure (failure(key)), is logged, and is told through flowFailed(key);
// changed() fires when the flow begins and when it ends.
//
// A flow that must go on after its screen is gone (a save already sent, whose follow-up must
// still run) awaits that task through(): it resumes whatever became of the owner, so until the
// next step it touches only what it holds itself, and it looks at newest() before any `this`:
//
//         const QJsonObject saved = co_await ticket.through(saveCall);
//         queue->forget(operationId);  // held by value in the lambda, not through `this`
//         if (!ticket.newest())
//             co_return;
//         _show(saved);
//
// A coroutine that does a part of a flow's work (asks a dialog, reads a list) takes the flow's
// ticket and steps with it; the flow awaits it as a step too. runAwaited() and runFor() are
// run() for a caller that waits for the flow's end or its value.
//
// A step ends the flow by throwing TabroFlowEnded, which run() swallows: a `catch (...)` around
// a step lets it through first (`catch (const TabroFlowEnded&) { throw; }`). The co_await
// lint holds screens to steps, through() and a named local as the awaited task.
//
// A call without steps of its own starts the task a callable makes and hands the answer on:
//
//     _calls.start(kStatus, [core = _core] { return core.status(); },
//                  [this](QJsonObject status) { _status = status; });
//
// The callable makes the task and stays alive until it ends (copy what it needs into it); the
// delivery runs only for the newest call of its key, then changed() fires.

#include "async/spawn.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

class TabroScreenCalls;
class TabroCallTicket;

namespace tabro_async_detail {
// What awaiting the thing gives: the awaiter of a task, or the awaiter itself (by reference).
template <typename Awaitable> decltype(auto) awaiterOf(Awaitable& awaitable) {
    if constexpr (requires { awaitable.operator co_await(); })
        return awaitable.operator co_await();
    else
        return (awaitable);
}

// Awaits the inner awaiter, then ends the flow unless its ticket is still the newest. Holds
// nothing that needs destroying: GCC 12 may destroy a co_await operand's temporaries twice when
// the awaited call throws.
// The watch is a ticket, or anything else that tabroStillWanted() takes (an owner's watch).
template <typename Inner, typename Watch = TabroCallTicket> class StepAwaiter {
public:
    StepAwaiter(const Watch& ticket, Inner inner, bool always)
        : _ticket(&ticket), _inner(inner), _always(always) {}
    bool await_ready() { return _inner.await_ready(); }
    template <typename Handle> auto await_suspend(Handle waiting) { return _inner.await_suspend(waiting); }
    decltype(auto) await_resume() {
        if (!_always && !tabroStillWanted(*_ticket))
            throw TabroFlowEnded();
        return _inner.await_resume();
    }

private:
    const Watch* _ticket;
    Inner _inner;
    bool _always;
};
} // namespace tabro_async_detail

// One call's place among the calls of its key. A ticket from begin() or of a flow keeps its key
// busy until it ends (or a newer call takes the key); one from follow() only watches.
class TabroCallTicket {
public:
    TabroCallTicket(TabroCallTicket&& other) noexcept;
    TabroCallTicket& operator=(TabroCallTicket&&) = delete;
    TabroCallTicket(const TabroCallTicket&) = delete;
    TabroCallTicket& operator=(const TabroCallTicket&) = delete;
    ~TabroCallTicket();

    // The owner is still there, and no newer call of the key began nor was the key dropped.
    bool newest() const;
    // Ends the call: when it is the newest, the key is no longer busy and its failure is this
    // one's (none for success). True when it was the newest.
    bool finish(std::exception_ptr failure = nullptr);
    TabroScreenCalls* calls() const { return _calls.data(); }

    // Awaits the task (made before, in a named local) and gives what it gave or throws what it
    // threw, if the owner still lives and this is still the newest of the key; otherwise ends
    // the flow quietly.
    template <typename Awaitable> auto step(Awaitable& awaitable) const { return awaited(awaitable, false); }
    template <typename Awaitable>
    requires(!std::is_lvalue_reference_v<Awaitable>)
    auto step(Awaitable&& awaitable) const {
        return awaited(awaitable, false);
    }
    // Awaits the task and goes on whatever became of the owner or the key: for what must finish.
    template <typename Awaitable> auto through(Awaitable& awaitable) const { return awaited(awaitable, true); }
    template <typename Awaitable>
    requires(!std::is_lvalue_reference_v<Awaitable>)
    auto through(Awaitable&& awaitable) const {
        return awaited(awaitable, true);
    }

private:
    friend class TabroScreenCalls;
    template <typename Awaitable> auto awaited(Awaitable& awaitable, bool always) const {
        using Inner = decltype(tabro_async_detail::awaiterOf(awaitable));
        return tabro_async_detail::StepAwaiter<Inner>(*this, tabro_async_detail::awaiterOf(awaitable), always);
    }
    TabroCallTicket(TabroScreenCalls* calls, QString key, quint64 serial, bool holdsBusy);

    QPointer<TabroScreenCalls> _calls;
    QString _key;
    quint64 _serial;
    bool _holdsBusy;
};

class TabroScreenCalls : public QObject {
    Q_OBJECT
public:
    explicit TabroScreenCalls(QObject* parent = nullptr);
    ~TabroScreenCalls() override;

    // Starts the task that make() returns under the key; deliver(value), or deliver() when it
    // takes no value, runs when the task succeeds and is still the newest call of the key.
    template <typename Make, typename Deliver>
    requires std::is_invocable_v<Make&>
    void start(const QString& key, Make make, Deliver deliver);

    // Runs a flow of the owner under the key: older flows and calls of the key are overtaken.
    // The callable lives until the flow ends; it gets the flow's ticket to step with.
    template <typename Flow>
    requires std::is_invocable_r_v<QCoro::Task<void>, Flow&, TabroCallTicket&>
    void run(const QString& key, Flow flow);
    // The same for a caller that waits for the flow to end (a refresh the page frame awaits):
    // the task ends when the flow does, however it ended; a failure stays the key's, as in run().
    template <typename Flow>
    requires std::is_invocable_r_v<QCoro::Task<void>, Flow&, TabroCallTicket&>
    QCoro::Task<void> runAwaited(const QString& key, Flow flow);
    // The same for a flow that gives a value (what a dialog it opened answered): none when the
    // flow ended quietly or failed.
    template <typename Flow, typename Value = typename std::invoke_result_t<Flow&, TabroCallTicket&>::value_type>
    requires(!std::is_void_v<Value>)
    QCoro::Task<std::optional<Value>> runFor(const QString& key, Flow flow);

    // A new call of the key: older calls of it are no longer the newest; busy until the ticket ends.
    TabroCallTicket begin(const QString& key);
    // The key's current call, watched without starting one or making the key busy.
    TabroCallTicket follow(const QString& key);
    // No call of the key so far is wanted any more: none delivers, the key is not busy.
    void drop(const QString& key);

    bool busy(const QString& key) const;
    bool busy() const;
    // The failure of the key's newest call, once it ended; none while it runs or after success.
    std::exception_ptr failure(const QString& key) const;
    void clearFailure(const QString& key);

Q_SIGNALS:
    void changed();
    // A flow of the key ended in a failure while it was the newest; failure(key) holds it.
    void flowFailed(const QString& key);

private:
    friend class TabroCallTicket;
    // begin() without telling: start() tells once the call is under way.
    TabroCallTicket take(const QString& key);
    struct Key {
        quint64 serial = 0;
        bool busy = false;
        std::exception_ptr failure;
    };
    bool isNewest(const QString& key, quint64 serial) const;
    bool end(const QString& key, quint64 serial, std::exception_ptr failure);

    QHash<QString, Key> _keys;
};

inline bool tabroStillWanted(const TabroCallTicket& ticket) {
    return ticket.newest();
}

namespace tabro_async_detail {
// A call's failure goes to the log as well: the screen may show it, or may have no place for it.
void logCallFailure(const QString& key, std::exception_ptr error);

template <typename Make, typename Deliver>
QCoro::Task<void> runScreenCall(QString key, TabroCallTicket ticket, Make make, Deliver deliver) {
    using Value = typename std::invoke_result_t<Make&>::value_type;
    std::exception_ptr failure;
    std::optional<std::conditional_t<std::is_void_v<Value>, bool, Value>> value;
    try {
        auto call = make();
        // Under way: the owner sees it busy, with whatever starting it changed.
        if (ticket.newest())
            Q_EMIT ticket.calls()->changed();
        if constexpr (std::is_void_v<Value>) {
            co_await std::move(call);
            value = true;
        } else {
            value = co_await std::move(call);
        }
    } catch (...) {
        failure = std::current_exception();
        logCallFailure(key, failure);
    }
    if (!ticket.finish(failure))
        co_return;
    const QPointer<TabroScreenCalls> calls = ticket.calls();
    if (value) {
        try {
            if constexpr (std::is_void_v<Value> || !std::is_invocable_v<Deliver&, Value>)
                deliver();
            else
                deliver(std::move(*value));
        } catch (...) {
            logFailure(QStringLiteral("a screen call's delivery"), std::current_exception());
        }
    }
    // The delivery may have closed the screen.
    if (calls)
        Q_EMIT calls->changed();
}
// A flow's run: the flow ends quietly when a step finds it overtaken, or with the failure that
// leaves it; the key hears of the end only while the flow is its newest. (A call of start()
// delivers after its key is free, so it has its own run.)
template <typename Flow> QCoro::Task<void> runScreenFlow(QString key, TabroCallTicket ticket, Flow flow) {
    std::exception_ptr failure;
    try {
        auto flowCall = flow(ticket);
        // Under way: the owner sees it busy, with whatever its first part changed.
        if (ticket.newest())
            Q_EMIT ticket.calls()->changed();
        co_await std::move(flowCall);
    } catch (const TabroFlowEnded&) {
        ticket.finish();
        co_return;
    } catch (...) {
        failure = std::current_exception();
        logCallFailure(key, failure);
    }
    if (!ticket.finish(failure))
        co_return;
    const QPointer<TabroScreenCalls> calls = ticket.calls();
    if (failure)
        Q_EMIT calls->flowFailed(key);
    // A slot of flowFailed may have closed the screen.
    if (calls)
        Q_EMIT calls->changed();
}

template <typename Value>
QCoro::Task<std::optional<Value>> valueAfter(QCoro::Task<void> flow, std::shared_ptr<std::optional<Value>> given) {
    co_await std::move(flow);
    co_return std::move(*given);
}
} // namespace tabro_async_detail

template <typename Flow>
requires std::is_invocable_r_v<QCoro::Task<void>, Flow&, TabroCallTicket&>
void TabroScreenCalls::run(const QString& key, Flow flow) {
    tabro_async_detail::runScreenFlow(key, take(key), std::move(flow));
}

template <typename Flow>
requires std::is_invocable_r_v<QCoro::Task<void>, Flow&, TabroCallTicket&>
QCoro::Task<void> TabroScreenCalls::runAwaited(const QString& key, Flow flow) {
    return tabro_async_detail::runScreenFlow(key, take(key), std::move(flow));
}

template <typename Flow, typename Value>
requires(!std::is_void_v<Value>)
QCoro::Task<std::optional<Value>> TabroScreenCalls::runFor(const QString& key, Flow flow) {
    auto given = std::make_shared<std::optional<Value>>();
    auto flowCall = runAwaited(key, [flow = std::move(flow), given](TabroCallTicket& ticket) mutable
                                   -> QCoro::Task<void> {
        auto valueCall = flow(ticket);
        *given = co_await std::move(valueCall);
    });
    return tabro_async_detail::valueAfter(std::move(flowCall), std::move(given));
}

template <typename Make, typename Deliver>
requires std::is_invocable_v<Make&>
void TabroScreenCalls::start(const QString& key, Make make, Deliver deliver) {
    tabro_async_detail::runScreenCall(key, take(key), std::move(make), std::move(deliver));
}
