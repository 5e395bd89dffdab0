#pragma once
// The guest figures (churn of one month, the dashboard and the server's recomputation of its
// indicators), audiences and own segments. Calls are thin: each hands the controller to a
// coroutine of its own, so a temporary group may end while its call runs.

#include "state/common/business_controller.h"
#include "state/guests/crm_customer_records.h"
#include "state/guests/crm_figure_records.h"
#include "state/guests/crm_write_records.h"

#include <QString>

#include <QCoro/QCoroTask>

class CrmApi {
public:
    explicit CrmApi(BusinessController& controller) : _c(controller) {}

    // Churn of one month ("2026-03").
    QCoro::Task<ChurnFigures> crmChurn(QString month) const;
    QCoro::Task<CrmDashboard> crmDashboard() const;
    QCoro::Task<void> refreshCrm() const;
    // The writes go with a fresh idempotency key each.
    QCoro::Task<AudienceResult> audience(QString id) const;
    QCoro::Task<CrmAudience> createAudience(NewAudience audience) const;
    // The definition is the tree's root group.
    QCoro::Task<SegmentPreview> previewSegment(SegmentNode definition) const;
    // The segment as the server made it.
    QCoro::Task<OwnSegment> saveSegment(QString name, SegmentNode definition) const;

private:
    BusinessController& _c;
};
