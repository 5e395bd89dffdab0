#pragma once
// Pay rules: who sees and changes them, and the server calls of compensation rules and their
// delivery zones, fines and bonuses, day types, the payroll settings, bonus rules, shift plans,
// an employee's planned day and day marks, and fine waivers. The server computes all pay; the
// group keeps nothing. Every write is a plain request with a fresh key: a repeated press is a
// new operation, and no call sends a version.
//
// Made as a temporary (PayRulesApi(c).dayTypes()): the members hand the controller and their
// arguments by value to static coroutines.

#include "api/api_paths.h"
#include "state/finance/settlement_records.h"
#include "state/staff/pay_rule_records.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <QCoro/QCoroTask>

#include <optional>

class BusinessController;

class PayRulesApi {
public:
    explicit PayRulesApi(BusinessController& controller) : _c(controller) {}

    // The rights are the place rights; the pay tabs also need the module "payroll".
    bool canSeePayRules() const;
    bool canSeeSettlements() const;
    bool canManagePayRules() const;
    bool canMarkDays() const;
    bool canWaiveFines() const;

    // Without an employee the network's rules (an empty query).
    QCoro::Task<QList<CompensationRule>> rates(std::optional<QString> employeeId = std::nullopt) const;
    // A network without zones for pay (403 or 404) has none.
    QCoro::Task<QList<ZoneBranch>> compensationZones() const;
    // The new rule replaces the current one.
    QCoro::Task<void> createCompensationRule(CompensationRuleDraft rule) const;
    QCoro::Task<QList<AdjustmentType>> catalogueTypes() const;
    QCoro::Task<void> createAdjustmentType(AdjustmentTypeDraft type) const;
    QCoro::Task<void> updateAdjustmentType(QString id, AdjustmentTypeDraft type) const;
    QCoro::Task<QList<DayType>> dayTypes() const;
    QCoro::Task<void> createDayType(DayTypeDraft type) const;
    QCoro::Task<void> updateDayType(QString id, DayTypeDraft type) const;
    QCoro::Task<PayrollSettings> settings() const;
    QCoro::Task<void> updatePayrollSettings(PayrollSettingsChange change) const;
    QCoro::Task<QList<BonusRule>> bonusRules() const;
    QCoro::Task<void> createBonusRule(BonusRuleDraft rule) const;
    QCoro::Task<void> newBonusRuleVersion(QString id, BonusRuleDraft rule) const;
    QCoro::Task<void> archiveBonusRule(QString id, QString reason) const;
    QCoro::Task<QList<ShiftPlan>> shiftPlans() const;
    QCoro::Task<void> createShiftPlan(ShiftPlanDraft plan) const;
    QCoro::Task<void> setDayPlan(DayPlanDraft plan) const;
    QCoro::Task<void> markDay(DayMarkDraft mark) const;
    // kind is "LATE" or "EARLY".
    QCoro::Task<void> waiveFine(QString shiftId, QString kind, QString reason) const;

    // The branches' and positions' own time rules. A rule is written once per branch and position
    // ("pay-time-override-" branch "-" position, a missing id as null), so a retry after a lost
    // answer sends the same key.
    QCoro::Task<QList<PayTimeRule>> payTimeOverrides() const;
    QCoro::Task<void> savePayTimeOverride(PayTimeRule rule) const;
    QCoro::Task<void> removePayTimeOverride(QString id) const;
    static QString payTimeOverrideName(const PayTimeRule& rule);

    // Employee settlements on a day; the branch sent is the current one at the call, if any.
    QCoro::Task<Settlements> settlements(QString date) const;
    QCoro::Task<EmployeeSettlement> employeeSettlement(QString employeeId, QString date) const;
    // The spreadsheet text exactly as the server made it.
    QCoro::Task<QString> settlementsCsv(QString date) const;

    // Approving a shift's waiting minutes ("OVERTIME" or "UNPLANNED") and cancelling an approval,
    // each exactly once per shift and kind, and per approval.
    bool canApproveShiftPay() const;
    QCoro::Task<void> approveShiftPay(QString shiftId, QString kind, int minutes, QString reason) const;
    QCoro::Task<void> cancelShiftPay(QString shiftId, QString approvalId, QString reason) const;

private:
    bool _any(std::initializer_list<const char*> rights) const;
    // The answer's "items", each an object; any other shape fails the call.
    static QCoro::Task<QList<QJsonObject>> _list(QCoro::Task<QJsonValue> call);
    static QCoro::Task<QList<QJsonObject>> _zones(QCoro::Task<QJsonValue> call);
    static QCoro::Task<void> _done(QCoro::Task<QJsonValue> call);
    ApiQuery _settlementQuery(const QString& date) const;

    BusinessController& _c;
};
