/*
 * Runs a change as one keyed flow of the tab's calls: the request or form first, then the message,
 * then a reload through the tab's _load. Each await goes through the flow's ticket. Nothing is
 * told or reloaded when the first step does not give true.
 */
#include "ui/staff/pay_rules_chain.h"

#include "ui/common/guard.h"
#include "ui/common/message_area.h"
#include "ui/staff/pay_rules_tab.h"

QCoro::Task<bool> PayRulesSaveChain::_done(QString key, std::function<QCoro::Task<void>()> action,
                                           QString message) {
    // The closure copies action and message because the parameters of _done end when it returns
    // the task. The result is true once the action succeeded, whatever the reload brings.
    auto flowCall =
        _tab.calls().runFor(key, [this, action, message](TabroCallTicket& ticket) -> QCoro::Task<bool> {
            auto actionCall = guard(&_tab, action);
            const bool given = co_await ticket.step(actionCall);
            if (!given)
                co_return false;
            showInfo(&_tab, message);
            auto loadCall = _tab._load();
            co_await ticket.step(loadCall);
            co_return true;
        });
    // An empty result of the flow becomes false. The flow is passed as a parameter so that this
    // coroutine's own frame keeps it.
    return [](QCoro::Task<std::optional<bool>> flow) -> QCoro::Task<bool> {
        const std::optional<bool> done = co_await std::move(flow);
        co_return done.value_or(false);
    }(std::move(flowCall));
}

QCoro::Task<void> PayRulesSaveChain::_formThenLoad(QString key, FormDialogParams params,
                                                   std::function<QString()> message) {
    return _tab.calls().runAwaited(key,
                                   [this, params, message](TabroCallTicket& ticket) -> QCoro::Task<void> {
                                       auto dialogCall = formDialog(&_tab, params);
                                       const bool saved = co_await ticket.step(dialogCall);
                                       if (!saved)
                                           co_return;
                                       showInfo(&_tab, message());
                                       auto loadCall = _tab._load();
                                       co_await ticket.step(loadCall);
                                   });
}
