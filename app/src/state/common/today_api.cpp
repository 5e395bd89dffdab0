/*
 * Refreshes the waiting counter through one ticketed request. The controller may be gone, or a
 * newer refresh begun, by the time the answer arrives, so both are checked before the count is
 * set.
 */
#include "state/common/today_api.h"

#include "async/screen_calls.h"
#include "state/common/business_controller.h"
#include "state/common/decision_records.h"
#include "state/control/control_api.h"

QCoro::Task<void> refreshWaiting(BusinessController& c) {
    QPointer<BusinessController> controller(&c);
    const TabroCallTicket ticket = c.counts().begin(QStringLiteral("waiting"));
    try {
        auto decisionsCall = ControlApi(c).decisions(0);
        const Decisions answer = co_await std::move(decisionsCall);
        if (!controller || !ticket.newest())
            co_return;
        controller->setWaitingCount(answer.total);
    } catch (...) {
        // The counter keeps its last count.
    }
}
