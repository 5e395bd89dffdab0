#include "state/today_api.h"

#include "async/screen_calls.h"
#include "state/business_controller.h"
#include "state/control_api.h"

#include <algorithm>
#include <limits>

QCoro::Task<void> refreshWaiting(BusinessController& c) {
    QPointer<BusinessController> controller(&c);
    const TabroCallTicket ticket = c.counts().begin(QStringLiteral("waiting"));
    try {
        auto decisionsCall = ControlApi(c).decisions(0);
        const QJsonObject answer = co_await std::move(decisionsCall);
        if (!controller || !ticket.newest())
            co_return;
        const QJsonValue total = answer.value(QStringLiteral("total"));
        controller->setWaitingCount(
            int(std::clamp<qint64>(total.toInteger(), 0, std::numeric_limits<int>::max())));
    } catch (...) {
        // The counter keeps its last count.
    }
}
