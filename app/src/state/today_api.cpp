/*
 * Counts the waiting decisions by requesting them and keeping only the total.
 */
#include "state/today_api.h"

#include "async/screen_calls.h"
#include "state/business_controller.h"
#include "state/control_api.h"
#include "state/decision_records.h"

QCoro::Task<void> refreshWaiting(BusinessController& c) {
    QPointer<BusinessController> controller(&c);
    // Taken before the request, so a refresh begun later makes this answer outdated.
    const TabroCallTicket ticket = c.counts().begin(QStringLiteral("waiting"));
    try {
        auto decisionsCall = ControlApi(c).decisions(0);
        const Decisions answer = co_await std::move(decisionsCall);
        // The controller may be destroyed during the request, so the pointer is tested before use.
        if (!controller || !ticket.newest())
            co_return;
        controller->setWaitingCount(answer.total);
    } catch (...) {
        // The counter keeps its last count.
    }
}
