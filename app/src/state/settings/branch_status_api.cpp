/*
 * Sends the requests that close, reopen, rename or re-zone one branch. The branch id is a
 * parameter here, not the chosen branch, so a dialog can act on any branch it lists. The writes
 * pass their call through answered, which drops the answer but lets a failure through, while
 * checkTimezone uses checkOf to read a record. When changeTimezone is refused, the caller can give
 * the exception to busyOf to learn what stands in the way.
 */
#include "state/settings/branch_status_api.h"

#include "api/api_exception.h"
#include "api/api_paths.h"
#include "api/core_api.h"

#include <QJsonObject>
#include <QJsonValue>

using namespace Qt::StringLiterals;

namespace {

QString branchPath(const QString& branchId) {
    return apiPath({u"restaurants"_s, branchId});
}

// Whatever the answer: only a failure counts.
QCoro::Task<void> answered(QCoro::Task<QJsonValue> call) {
    co_await std::move(call);
}

QCoro::Task<TimezoneCheck> checkOf(QCoro::Task<QJsonValue> call) {
    const QJsonValue answer = co_await std::move(call);
    // An answer that is no object becomes an empty one here, which leaves canChange at false.
    co_return TimezoneCheck::fromJson(answer.toObject());
}

} // namespace

QCoro::Task<void> BranchStatusApi::close(BusinessController& c, QString branchId, QString reason) {
    return answered(c.api().post(branchPath(branchId) + u"/close"_s, QJsonObject{{u"reason"_s, reason}}));
}

QCoro::Task<void> BranchStatusApi::reopen(BusinessController& c, QString branchId) {
    return answered(c.api().post(branchPath(branchId) + u"/reopen"_s, QJsonObject()));
}

QCoro::Task<void> BranchStatusApi::rename(BusinessController& c, QString branchId, QString name) {
    return answered(c.api().patch(branchPath(branchId), QJsonObject{{u"name"_s, name}}));
}

QCoro::Task<TimezoneCheck> BranchStatusApi::checkTimezone(BusinessController& c, QString branchId,
                                                          QString zone) {
    return checkOf(c.api().get(branchPath(branchId) + u"/timezone"_s, ApiQuery{{u"timezone"_s, zone}}));
}

QCoro::Task<void> BranchStatusApi::changeTimezone(BusinessController& c, QString branchId, QString zone,
                                                  QString reason, QString operation) {
    return answered(c.api().putOnce(branchPath(branchId) + u"/timezone"_s,
                                    QJsonObject{{u"timezone"_s, zone}, {u"reason"_s, reason}},
                                    std::move(operation)));
}

std::optional<TimezoneBusy> BranchStatusApi::busyOf(const ApiException& refusal) {
    // Any other refusal gives none and is left to the caller's general error handling. A result
    // whose counts are all 0 still means the day is open, because missing details read as 0, so
    // test for presence and not for the counts.
    if (refusal.rule() != u"BRANCH_TIMEZONE_BUSY"_s)
        return std::nullopt;
    return TimezoneBusy::fromJson(refusal.details);
}
