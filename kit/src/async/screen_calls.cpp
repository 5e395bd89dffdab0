/*
 * Decides which call of a key still counts by comparing serial numbers. Taking or dropping a key
 * raises its serial, so a ticket with an older number finds itself outdated and can no longer
 * change the key's busy flag or failure. Tickets reach the shared table through a guarded pointer,
 * which turns null once the owner is destroyed.
 */
#include "async/screen_calls.h"

namespace tabro_async_detail {
void logCallFailure(const QString& key, std::exception_ptr error) {
    qInfo("call \"%s\" failed: %s", qPrintable(key), qPrintable(tabroFailureText(error)));
}
} // namespace tabro_async_detail

TabroCallTicket::TabroCallTicket(TabroScreenCalls* calls, QString key, quint64 serial, bool holdsBusy)
    : _calls(calls), _key(std::move(key)), _serial(serial), _holdsBusy(holdsBusy) {}

// The moved-from ticket gives up its hold, so its destructor does not end the call that this one
// carries on.
TabroCallTicket::TabroCallTicket(TabroCallTicket&& other) noexcept
    : _calls(other._calls), _key(std::move(other._key)), _serial(other._serial),
      _holdsBusy(std::exchange(other._holdsBusy, false)) {}

TabroCallTicket::~TabroCallTicket() {
    // A call that ends without saying how (its coroutine returned early) ends without a failure.
    if (_holdsBusy && finish())
        Q_EMIT _calls->changed();
}

bool TabroCallTicket::newest() const {
    return _calls && _calls->isNewest(_key, _serial);
}

bool TabroCallTicket::finish(std::exception_ptr failure) {
    // Cleared before the checks, so a second finish(), or the destructor after a first one, does
    // nothing.
    const bool held = std::exchange(_holdsBusy, false);
    if (!held || !_calls)
        return false;
    return _calls->end(_key, _serial, std::move(failure));
}

TabroScreenCalls::TabroScreenCalls(QObject* parent) : QObject(parent) {}

TabroScreenCalls::~TabroScreenCalls() = default;

TabroCallTicket TabroScreenCalls::begin(const QString& key) {
    TabroCallTicket ticket = take(key);
    Q_EMIT changed();
    return ticket;
}

TabroCallTicket TabroScreenCalls::take(const QString& key) {
    Key& k = _keys[key];
    ++k.serial;
    k.busy = true;
    k.failure = nullptr;
    return TabroCallTicket(this, key, k.serial, true);
}

TabroCallTicket TabroScreenCalls::follow(const QString& key) {
    // value() reads without inserting: an unused key gives serial 0, and the first take() makes it
    // 1, which outdates this ticket.
    return TabroCallTicket(this, key, _keys.value(key).serial, false);
}

void TabroScreenCalls::drop(const QString& key) {
    Key& k = _keys[key];
    // With call 4 in flight this makes 5, so end() for 4 returns false and changes nothing.
    ++k.serial;
    const bool was = k.busy || k.failure;
    k.busy = false;
    k.failure = nullptr;
    if (was)
        Q_EMIT changed();
}

bool TabroScreenCalls::busy(const QString& key) const {
    return _keys.value(key).busy;
}

bool TabroScreenCalls::busy() const {
    for (const Key& k : _keys)
        if (k.busy)
            return true;
    return false;
}

std::exception_ptr TabroScreenCalls::failure(const QString& key) const {
    return _keys.value(key).failure;
}

void TabroScreenCalls::clearFailure(const QString& key) {
    const auto found = _keys.find(key);
    if (found == _keys.end() || !found->failure)
        return;
    found->failure = nullptr;
    Q_EMIT changed();
}

bool TabroScreenCalls::isNewest(const QString& key, quint64 serial) const {
    return _keys.value(key).serial == serial;
}

bool TabroScreenCalls::end(const QString& key, quint64 serial, std::exception_ptr failure) {
    const auto found = _keys.find(key);
    // An overtaken call must leave the newer call's busy flag and failure alone.
    if (found == _keys.end() || found->serial != serial)
        return false;
    found->busy = false;
    found->failure = std::move(failure);
    return true;
}

#include "moc_screen_calls.cpp"
