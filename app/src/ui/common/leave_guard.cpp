/*
 * Keeps one shared check in a function-local static, where a card's guard puts its own with arm.
 * disarm and the destructor empty the slot only if it still holds that same pointer, so a card
 * that goes late leaves the check of a later card alone. holdsBack and askToLeave do not use the
 * slot: they search the page for guards and ask them directly.
 */
#include "ui/common/leave_guard.h"

#include "async/owner_watch.h"
#include "ui/common/card_parts.h"

namespace {
LeaveCheck& slot() {
    static LeaveCheck check;
    return check;
}

// The check is kept until it answered.
QCoro::Task<bool> askWith(LeaveCheck check) {
    if (!check)
        co_return true;
    auto checkCall = (*check)();
    co_return co_await std::move(checkCall);
}

QCoro::Task<bool> askCard(QWidget* card, std::function<bool()> dirty) {
    const TabroOwnerWatch<QWidget> page(card);
    // A destroyed card arrives as null, and the test for it comes first, so dirty is not called
    // for a card that is gone.
    if (!card || !dirty())
        co_return true;
    auto discardCall = confirmDiscard(card);
    co_return co_await page.step(discardCall);
}
} // namespace

void LeaveGuard::set(LeaveCheck check) {
    slot() = std::move(check);
}

QCoro::Task<bool> LeaveGuard::allow() {
    return askWith(slot());
}

void LeaveGuard::clear(const LeaveCheck& check) {
    if (slot() == check)
        slot().reset();
}

LeaveCheck LeaveGuard::current() {
    return slot();
}

CardLeaveGuard::CardLeaveGuard(QWidget* card, std::function<bool()> dirty)
    : QObject(card), _card(card), _dirty(std::move(dirty)) {
    setObjectName(QStringLiteral("leaveGuard"));
    const QPointer<QWidget> target(card);
    const std::function<bool()> isDirty = _dirty;
    // Captures copies instead of this, because a caller of allow or current can still hold the
    // check after the guard is destroyed.
    _check = std::make_shared<const LeaveCheckFn>([target, isDirty] { return askCard(target, isDirty); });
}

CardLeaveGuard::~CardLeaveGuard() {
    LeaveGuard::clear(_check);
}

void CardLeaveGuard::arm() {
    LeaveGuard::set(_check);
}

void CardLeaveGuard::disarm() {
    LeaveGuard::clear(_check);
}

bool holdsBack(const QWidget* page) {
    if (!page)
        return false;
    for (const CardLeaveGuard* guard : page->findChildren<CardLeaveGuard*>())
        if (guard->refuses())
            return true;
    return false;
}

QCoro::Task<bool> CardLeaveGuard::ask() const {
    return askCard(_card, _dirty);
}

QCoro::Task<bool> askToLeave(QWidget* page) {
    if (page) {
        for (const CardLeaveGuard* guard : page->findChildren<CardLeaveGuard*>())
            if (guard->refuses())
                return guard->ask();
    }
    // This function is no coroutine, so a small one supplies the ready answer; it captures
    // nothing, since the lambda object is gone once the function returns.
    return []() -> QCoro::Task<bool> { co_return true; }();
}

#include "moc_leave_guard.cpp"
