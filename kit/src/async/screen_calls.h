#pragma once
// The calls of a screen (or of any object that starts them), by key. Only the newest call of a
// key delivers its answer; busy(key) and the failure of the newest call are readable, and
// changed() fires whenever either changes. The owner keeps it as a member: once the owner is
// gone, nothing is delivered and nothing resumes into it.
//
//     _calls.start(kStatus, [core = _core] { return core.status(); },
//                  [this](QJsonObject status) { _status = status; });
//
// The callable makes the task and stays alive until it ends (copy what it needs into it); the
// delivery runs only for the newest call of its key, then changed() fires, which the screen
// connects to apply().
//
// A coroutine that awaits its own steps takes a ticket instead and looks at it after each wait:
//
//     const TabroCallTicket ticket = _calls.begin(kRoute);
//     ... co_await ...
//     if (!ticket.newest())
//         co_return;

#include "async/spawn.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

#include <exception>
#include <optional>
#include <type_traits>
#include <utility>

class TabroScreenCalls;

// One call's place among the calls of its key. A ticket from begin() keeps its key busy until
// it ends (or a newer call takes the key); one from follow() only watches.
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

private:
    friend class TabroScreenCalls;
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

private:
    friend class TabroCallTicket;
    struct Key {
        quint64 serial = 0;
        bool busy = false;
        std::exception_ptr failure;
    };
    bool isNewest(const QString& key, quint64 serial) const;
    bool end(const QString& key, quint64 serial, std::exception_ptr failure);

    QHash<QString, Key> _keys;
};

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
} // namespace tabro_async_detail

template <typename Make, typename Deliver>
requires std::is_invocable_v<Make&>
void TabroScreenCalls::start(const QString& key, Make make, Deliver deliver) {
    tabro_async_detail::runScreenCall(key, begin(key), std::move(make), std::move(deliver));
}
