// The guest figures, audiences and own segments, each call a coroutine of its own over the
// controller.
#include "state/guests/crm_api.h"

#include "api/api_paths.h"
#include "state/common/answers.h"

namespace {

// The month is sent as it was given, so the caller must already have it in the "2026-03" form.
QCoro::Task<ChurnFigures> crmChurnTask(BusinessController& c, QString month) {
    auto churnCall = c.api().get(QStringLiteral("/crm/churn"), ApiQuery{{QStringLiteral("month"), month}});
    const QJsonValue answer = co_await std::move(churnCall);
    co_return ChurnFigures::fromJson(answerObject(answer));
}

QCoro::Task<CrmDashboard> crmDashboardTask(BusinessController& c) {
    auto dashboardCall = c.api().get(QStringLiteral("/crm/dashboard"));
    const QJsonValue answer = co_await std::move(dashboardCall);
    co_return CrmDashboard::fromJson(answerObject(answer));
}

// Gives no figures back; a caller that wants the new ones has to await this and then call
// crmDashboard().
QCoro::Task<void> refreshCrmTask(BusinessController& c) {
    // Only that an answer came counts: the dashboard is read again after it.
    auto refreshCall = c.api().post(QStringLiteral("/crm/metrics/refresh"), QJsonObject());
    // The answer is dropped, but the await is still needed: it keeps the task open until the
    // server has replied and lets a failed request throw to the caller.
    co_await std::move(refreshCall);
}

QCoro::Task<AudienceResult> audienceTask(BusinessController& c, QString id) {
    auto audienceCall = c.api().get(apiPath({QStringLiteral("crm"), QStringLiteral("audiences"), id}));
    const QJsonValue answer = co_await std::move(audienceCall);
    co_return AudienceResult::fromJson(answerObject(answer));
}

// The audience returned is read from the answer, so its id and group counts are the server's, not
// taken from the request.
QCoro::Task<CrmAudience> createAudienceTask(BusinessController& c, NewAudience audience) {
    auto createCall = c.api().post(QStringLiteral("/crm/audiences"), recordBody(audience));
    const QJsonValue answer = co_await std::move(createCall);
    co_return CrmAudience::fromJson(answerObject(answer));
}

// Posts the tree under "definition", built just as saveSegmentTask builds it, so the definition
// counted here has the same form as the one saved later. Keep the two in step.
QCoro::Task<SegmentPreview> previewSegmentTask(BusinessController& c, SegmentNode definition) {
    const QJsonObject body{{QStringLiteral("definition"), recordBody(definition)}};
    auto previewCall = c.api().post(QStringLiteral("/crm/segments/preview"), body);
    const QJsonValue answer = co_await std::move(previewCall);
    co_return SegmentPreview::fromJson(answerObject(answer));
}

// The name is trimmed here, so "  May guests " is sent as "May guests". A name of spaces only
// becomes "" and is still posted, so a caller that wants a name must check for it first.
QCoro::Task<OwnSegment> saveSegmentTask(BusinessController& c, QString name, SegmentNode definition) {
    const QJsonObject body{{QStringLiteral("name"), name.trimmed()},
                           {QStringLiteral("definition"), recordBody(definition)}};
    auto saveCall = c.api().post(QStringLiteral("/crm/segments"), body);
    const QJsonValue answer = co_await std::move(saveCall);
    co_return OwnSegment::fromJson(answerObject(answer));
}
} // namespace

// A plain function on purpose, like the members below: it reads `_c` and returns the task of a
// free coroutine. With a co_await in its own body, its frame would depend on `this`, which may be
// gone when the answer arrives.
QCoro::Task<ChurnFigures> CrmApi::crmChurn(QString month) const {
    return crmChurnTask(_c, std::move(month));
}

QCoro::Task<CrmDashboard> CrmApi::crmDashboard() const {
    return crmDashboardTask(_c);
}

QCoro::Task<void> CrmApi::refreshCrm() const {
    return refreshCrmTask(_c);
}

QCoro::Task<AudienceResult> CrmApi::audience(QString id) const {
    return audienceTask(_c, std::move(id));
}

QCoro::Task<CrmAudience> CrmApi::createAudience(NewAudience audience) const {
    return createAudienceTask(_c, std::move(audience));
}

QCoro::Task<SegmentPreview> CrmApi::previewSegment(SegmentNode definition) const {
    return previewSegmentTask(_c, std::move(definition));
}

// Both arguments are moved into the coroutine's frame, so the caller's own copies may change or
// end while the save runs.
QCoro::Task<OwnSegment> CrmApi::saveSegment(QString name, SegmentNode definition) const {
    return saveSegmentTask(_c, std::move(name), std::move(definition));
}
