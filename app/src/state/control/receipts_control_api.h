#pragma once
// Receipts control: approving till operations, the company settings, a station's settings in
// one branch, and the report feeds of cancellations, exceptions and risky operations.

#include "state/common/business_controller.h"
#include "state/common/record_info.h"
#include "state/common/rights.h"
#include "state/control/risk_records.h"
#include "state/finance/till_approval_records.h"
#include "state/orders/order_reason_records.h"
#include "state/reports/cancellation_records.h"
#include "state/settings/company_settings_records.h"
#include "state/settings/receipt_template_records.h"

#include <QCoro/QCoroTask>
#include <QDate>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

// The period and place of a report feed; neither city nor branch means the whole network.
// A change of a cancel or delivery reason: its switch or its Kazakh name; none leaves it.
struct ReasonChange {
    std::optional<bool> active{};
    std::optional<QString> nameKk{};
    bool operator==(const ReasonChange&) const = default;
    RECORD_FIELDS(ReasonChange)
    QJsonObject toJson() const { return recordBody(*this); }
};

struct ControlPeriod {
    QDate from;
    QDate to;
    std::optional<QString> cityId{};
    std::optional<QString> restaurantId{};
};

struct CancelOrdersQuery {
    ControlPeriod period;
    std::optional<QString> reasonCode{};
    std::optional<QString> reasonId{};
};

struct RiskEventsQuery {
    ControlPeriod period;
    std::optional<QString> userId{};
    std::optional<QString> kind{};
    std::optional<QString> approvedBy{};
    bool afterKitchen = false;
};

class ReceiptsControlApi {
public:
    static bool canApproveOperations(const BusinessController& c) {
        return c.permissions().contains(QStringLiteral("operation.approve"));
    }
    static bool canSeeRiskJournal(const BusinessController& c) {
        return holdsAny(c.permissions(), {"audit.view", "risk.view"});
    }
    static bool canSeeCancelReport(const BusinessController& c) {
        return holdsAny(c.permissions(), {"order.cancel", "analytics.view", "control.view", "pnl.view"});
    }
    // The network's company settings (its name for printed pages among them).
    static QCoro::Task<CompanySettings> companySettings(BusinessController& c);
    // Only the changed keys are sent; the whole record comes back as stored.
    static QCoro::Task<CompanySettings> saveCompanySettings(BusinessController& c, QJsonObject changes);
    static QCoro::Task<CompanySettings> saveCompanySettings(BusinessController& c, const CompanySettingsChange& change) {
        return saveCompanySettings(c, recordBody(change));
    }
    // One station's settings in one branch, the caller's body sent as it is (a null kept).
    static QCoro::Task<void> setStationTicket(BusinessController& c, QString branchId, QString stationId,
                                              QJsonObject body);
    static QCoro::Task<CancelReport> cancelReport(BusinessController& c, ControlPeriod period);
    static QCoro::Task<QList<CancelledOrder>> cancelReportOrders(BusinessController& c, CancelOrdersQuery query);
    static QCoro::Task<ExceptionsAnswer> exceptionsReport(BusinessController& c, ControlPeriod period);
    // The journal's events, each read when first shown; the answer's "items" is checked to be a
    // list of objects.
    static QCoro::Task<RiskEvents> riskJournal(BusinessController& c, RiskEventsQuery query);
    static QCoro::Task<QList<RiskEvent>> riskEvents(BusinessController& c, RiskEventsQuery query);

    // The guest receipt of one branch as the server renders it; no seller when the branch has none.
    static QCoro::Task<ReceiptPreview> receiptPreview(BusinessController& c, QString branchId);
    // An empty name clears the station's Kazakh name.
    static QCoro::Task<ReceiptDevice> saveStationKk(BusinessController& c, QString stationId, QString nameKk);

    // Cancel and delivery reasons: never deleted, only switched off.
    static QCoro::Task<QList<OrderReason>> cancelReasons(BusinessController& c, bool includeInactive = false);
    // The Kazakh name goes only when given.
    static QCoro::Task<void> createCancelReason(BusinessController& c, QString name, bool writeOff, QString nameKk);
    static QCoro::Task<void> updateCancelReason(BusinessController& c, QString id, ReasonChange change);
    static QCoro::Task<QList<OrderReason>> deliveryReasons(BusinessController& c);
    static QCoro::Task<void> createDeliveryReason(BusinessController& c, QString name, QString nameKk);
    static QCoro::Task<void> updateDeliveryReason(BusinessController& c, QString id, ReasonChange change);
    // The comment goes as "reason" only when it holds more than blanks.
    static QCoro::Task<void> cancelOrderByReason(BusinessController& c, QString orderId, QString reasonId,
                                                 QString comment);

    // Till operations that wait for an administrator: every request, or those of one status.
    static QCoro::Task<QList<TillApprovalRequest>> approvalRequests(BusinessController& c,
                                                                    std::optional<QString> status = std::nullopt);
    // Approves or refuses; the comment goes only when given.
    static QCoro::Task<void> decideApproval(BusinessController& c, QString requestId, bool approve,
                                                   std::optional<QString> comment = std::nullopt);
    // Who has no approval PIN in the branch and who waits after wrong PINs.
    static QCoro::Task<ApprovalPins> approvalPins(BusinessController& c, QString restaurantId);
    // Answers the branch's PIN state as it stands after the pause was lifted.
    static QCoro::Task<ApprovalPins> clearApprovalPinPause(BusinessController& c, QString restaurantId);
};
