#pragma once
// The settings dialogs' calls on one branch: closing it, opening it again, renaming it, and
// checking and changing its time zone. The writes give nothing back.

#include "state/common/business_controller.h"
#include "state/settings/branch_timezone_records.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <optional>

class ApiException;

class BranchStatusApi {
public:
    // POST /restaurants/{id}/close with the reason.
    static QCoro::Task<void> close(BusinessController& c, QString branchId, QString reason);
    // POST /restaurants/{id}/reopen.
    static QCoro::Task<void> reopen(BusinessController& c, QString branchId);
    // PATCH /restaurants/{id} with the new name.
    static QCoro::Task<void> rename(BusinessController& c, QString branchId, QString name);
    // How the server judges a move to the zone; an answer that is no object allows nothing.
    static QCoro::Task<TimezoneCheck> checkTimezone(BusinessController& c, QString branchId, QString zone);
    // PUT /restaurants/{id}/timezone, once under the operation's name.
    static QCoro::Task<void> changeTimezone(BusinessController& c, QString branchId, QString zone,
                                            QString reason, QString operation);
    // What keeps the branch's day open, when the change was refused for it (BRANCH_TIMEZONE_BUSY).
    static std::optional<TimezoneBusy> busyOf(const ApiException& refusal);
};
