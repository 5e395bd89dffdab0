/*
 * Turns pay questions and edits into server requests and typed records. The permission methods
 * answer at once from rights and modules. A read hands its request to a coroutine that awaits the
 * answer, takes out its items or object and builds records, while a write hands its request to
 * _done, which drops the answer. The public methods are plain functions that return a coroutine's
 * task; a co_await written directly in one would make its frame depend on this, which may be a
 * temporary already gone when the answer comes.
 */
#include "state/staff/pay_rules_api.h"

#include "api/api_exception.h"
#include "api/api_paths.h"
#include "api/core_api.h"
#include "state/common/answers.h"
#include "state/common/business_controller.h"
#include "state/common/record_answers.h"
#include "state/finance/finance_api.h"

using namespace Qt::StringLiterals;

// True as soon as one of the rights is held; an empty list gives false. The names must be
// null-terminated Latin-1 text, as QLatin1String reads them without conversion.
bool PayRulesApi::_any(std::initializer_list<const char*> rights) const {
    const FinanceApi finance(_c);
    for (const char* right : rights)
        if (finance.has(QLatin1String(right)))
            return true;
    return false;
}

// One right is enough, but the module is needed as well. A holder of just "shift.correct" passes
// here and not in canSeeSettlements, which leaves that right out.
bool PayRulesApi::canSeePayRules() const {
    return _any({"payroll.view", "payroll.manage", "payroll.adjust", "shift.correct"}) &&
           _c.hasModule(u"payroll"_s);
}

bool PayRulesApi::canSeeSettlements() const {
    return _any({"payroll.view", "payroll.manage", "payroll.adjust"}) && _c.hasModule(u"payroll"_s);
}

// The module is not asked for here, so with "payroll.manage" and no "payroll" module this is true
// while canSeePayRules is false.
bool PayRulesApi::canManagePayRules() const {
    return _any({"payroll.manage"});
}

// "payroll.adjust" alone is not enough to mark days, though it is enough for canWaiveFines, which
// in turn does not accept "payroll.manage".
bool PayRulesApi::canMarkDays() const {
    return _any({"shift.correct", "payroll.manage"});
}

bool PayRulesApi::canWaiveFines() const {
    return _any({"payroll.adjust", "shift.correct"});
}

QCoro::Task<QList<QJsonObject>> PayRulesApi::_list(QCoro::Task<QJsonValue> call) {
    const QJsonValue answer = co_await std::move(call);
    co_return answerItems(answer);
}

// Works as _list does, except that two refusals become an empty list, so a screen can load without
// zones.
QCoro::Task<QList<QJsonObject>> PayRulesApi::_zones(QCoro::Task<QJsonValue> call) {
    QJsonValue answer;
    // Just the await stands inside the try, so an answer of the wrong shape still fails the call
    // instead of passing for "no zones".
    try {
        answer = co_await std::move(call);
    } catch (const ApiException& refusal) {
        // A 500, for example, is thrown on unchanged; swallowing it would show a failed load as a
        // network without zones.
        if (refusal.statusCode != 403 && refusal.statusCode != 404)
            throw;
        co_return QList<QJsonObject>();
    }
    co_return answerItems(answer);
}

// Drops the answer's content but not its failure: an exception from the request comes out of the
// await and reaches the caller.
QCoro::Task<void> PayRulesApi::_done(QCoro::Task<QJsonValue> call) {
    co_await std::move(call);
}

QCoro::Task<QList<CompensationRule>> PayRulesApi::rates(std::optional<QString> employeeId) const {
    ApiQuery query;
    // The test is for presence, not content: an employeeId that is set but empty is still sent.
    if (employeeId)
        query.append({u"employeeId"_s, *employeeId});
    return answerRecords<CompensationRule>(_list(_c.api().get(u"/compensation-rules"_s, query)));
}

QCoro::Task<QList<ZoneBranch>> PayRulesApi::compensationZones() const {
    return answerRecords<ZoneBranch>(_zones(_c.api().get(u"/compensation-rules/zones"_s)));
}

QCoro::Task<void> PayRulesApi::createCompensationRule(CompensationRuleDraft rule) const {
    return _done(_c.api().post(u"/compensation-rules"_s, rule.toJson()));
}

QCoro::Task<QList<AdjustmentType>> PayRulesApi::catalogueTypes() const {
    return answerRecords<AdjustmentType>(_list(_c.api().get(u"/payroll/adjustment-types"_s)));
}

QCoro::Task<void> PayRulesApi::createAdjustmentType(AdjustmentTypeDraft type) const {
    return _done(_c.api().post(u"/payroll/adjustment-types"_s, type.toJson()));
}

QCoro::Task<void> PayRulesApi::updateAdjustmentType(QString id, AdjustmentTypeDraft type) const {
    return _done(_c.api().patch(apiPath({u"payroll"_s, u"adjustment-types"_s, id}), type.toJson()));
}

QCoro::Task<QList<DayType>> PayRulesApi::dayTypes() const {
    return answerRecords<DayType>(_list(_c.api().get(u"/payroll/day-types"_s)));
}

QCoro::Task<void> PayRulesApi::createDayType(DayTypeDraft type) const {
    return _done(_c.api().post(u"/payroll/day-types"_s, type.toJson()));
}

QCoro::Task<void> PayRulesApi::updateDayType(QString id, DayTypeDraft type) const {
    return _done(_c.api().patch(apiPath({u"payroll"_s, u"day-types"_s, id}), type.toJson()));
}

namespace {

// For answers that are one object; _list would look for "items" in them.
QCoro::Task<PayrollSettings> settingsOf(QCoro::Task<QJsonValue> call) {
    const QJsonValue answer = co_await std::move(call);
    co_return PayrollSettings::fromJson(answerObject(answer));
}

} // namespace

QCoro::Task<PayrollSettings> PayRulesApi::settings() const {
    return settingsOf(_c.api().get(u"/payroll/settings"_s));
}

// The answer is not read back, so a caller that wants the stored settings has to call settings()
// afterwards.
QCoro::Task<void> PayRulesApi::updatePayrollSettings(PayrollSettingsChange change) const {
    return _done(_c.api().put(u"/payroll/settings"_s, change.toJson()));
}

QCoro::Task<QList<BonusRule>> PayRulesApi::bonusRules() const {
    return answerRecords<BonusRule>(_list(_c.api().get(u"/bonus-rules"_s)));
}

QCoro::Task<void> PayRulesApi::createBonusRule(BonusRuleDraft rule) const {
    return _done(_c.api().post(u"/bonus-rules"_s, rule.toJson()));
}

// Posts under the existing rule's id, where createBonusRule posts to the collection and starts a
// separate rule.
QCoro::Task<void> PayRulesApi::newBonusRuleVersion(QString id, BonusRuleDraft rule) const {
    return _done(_c.api().post(apiPath({u"bonus-rules"_s, id, u"versions"_s}), rule.toJson()));
}

QCoro::Task<void> PayRulesApi::archiveBonusRule(QString id, QString reason) const {
    return _done(
        _c.api().post(apiPath({u"bonus-rules"_s, id, u"archive"_s}), QJsonObject{{u"reason"_s, reason}}));
}

QCoro::Task<QList<ShiftPlan>> PayRulesApi::shiftPlans() const {
    return answerRecords<ShiftPlan>(_list(_c.api().get(u"/shift-plans"_s)));
}

QCoro::Task<void> PayRulesApi::createShiftPlan(ShiftPlanDraft plan) const {
    return _done(_c.api().post(u"/shift-plans"_s, plan.toJson()));
}

QCoro::Task<void> PayRulesApi::setDayPlan(DayPlanDraft plan) const {
    return _done(_c.api().put(u"/employee-days/plan"_s, plan.toJson()));
}

QCoro::Task<void> PayRulesApi::markDay(DayMarkDraft mark) const {
    return _done(_c.api().post(u"/employee-days/marks"_s, mark.toJson()));
}

QCoro::Task<void> PayRulesApi::waiveFine(QString shiftId, QString kind, QString reason) const {
    return _done(_c.api().post(apiPath({u"shifts"_s, shiftId, u"fine-waivers"_s}),
                               QJsonObject{{u"kind"_s, kind}, {u"reason"_s, reason}}));
}

QCoro::Task<QList<PayTimeRule>> PayRulesApi::payTimeOverrides() const {
    return answerRecords<PayTimeRule>(_list(_c.api().get(u"/payroll/time-overrides"_s)));
}

QString PayRulesApi::payTimeOverrideName(const PayTimeRule& rule) {
    // A missing id is written out as "null", so each part is filled: branch b1 without a position
    // gives "pay-time-override-b1-null", and position p1 without a branch gives
    // "pay-time-override-null-p1".
    const auto part = [](const std::optional<QString>& id) { return id.value_or(u"null"_s); };
    return u"pay-time-override-"_s + part(rule.restaurantId) + u"-"_s + part(rule.positionId);
}

QCoro::Task<void> PayRulesApi::savePayTimeOverride(PayTimeRule rule) const {
    // The name depends on the two ids alone, so saving other times for the same pair uses the same
    // name.
    const QString name = payTimeOverrideName(rule);
    return _done(_c.api().putOnce(u"/payroll/time-overrides"_s, rule.toJson(true), name));
}

QCoro::Task<void> PayRulesApi::removePayTimeOverride(QString id) const {
    return _done(_c.api().del(apiPath({u"payroll"_s, u"time-overrides"_s, id})));
}

// Shared by settlements and settlementsCsv, so that the list and its export cover the same day and
// branch. Without a current branch the query holds the date alone.
ApiQuery PayRulesApi::_settlementQuery(const QString& date) const {
    ApiQuery query{{u"date"_s, date}};
    if (const std::optional<Branch>& branch = _c.currentBranch())
        query.append({u"restaurantId"_s, branch->id});
    return query;
}

namespace {

QCoro::Task<Settlements> settlementsOf(QCoro::Task<QJsonValue> call) {
    const QJsonValue answer = co_await std::move(call);
    co_return Settlements::fromJson(answerObject(answer));
}

QCoro::Task<EmployeeSettlement> employeeSettlementOf(QCoro::Task<QJsonValue> call) {
    const QJsonValue answer = co_await std::move(call);
    co_return EmployeeSettlement::fromJson(answerObject(answer));
}

} // namespace

QCoro::Task<Settlements> PayRulesApi::settlements(QString date) const {
    return settlementsOf(_c.api().get(u"/employee-settlements"_s, _settlementQuery(date)));
}

// Sends no branch, unlike the list: the employee and the date alone select the settlement.
QCoro::Task<EmployeeSettlement> PayRulesApi::employeeSettlement(QString employeeId, QString date) const {
    return employeeSettlementOf(
        _c.api().get(apiPath({u"employee-settlements"_s, employeeId}), ApiQuery{{u"date"_s, date}}));
}

// Uses getText, so the answer does not pass through the JSON readers the other reads use.
QCoro::Task<QString> PayRulesApi::settlementsCsv(QString date) const {
    return _c.api().getText(u"/employee-settlements/export"_s, _settlementQuery(date));
}

bool PayRulesApi::canApproveShiftPay() const {
    return _any({"payroll.overtime.approve"});
}

QCoro::Task<void> PayRulesApi::approveShiftPay(QString shiftId, QString kind, int minutes,
                                               QString reason) const {
    const QJsonObject body{{u"kind"_s, kind}, {u"minutes"_s, minutes}, {u"reason"_s, reason}};
    // Shift s1 with kind OVERTIME gives "shift-pay-s1-OVERTIME". The minutes and the reason are
    // not part of the name, so 30 and then 45 minutes for that shift and kind share one name,
    // while UNPLANNED has its own.
    return _done(_c.api().postOnce(apiPath({u"shifts"_s, shiftId, u"pay-approvals"_s}), body,
                                   u"shift-pay-"_s + shiftId + u"-"_s + kind));
}

// The name is built from the approval's id, so two approvals of one shift are cancelled under
// different names.
QCoro::Task<void> PayRulesApi::cancelShiftPay(QString shiftId, QString approvalId, QString reason) const {
    return _done(
        _c.api().postOnce(apiPath({u"shifts"_s, shiftId, u"pay-approvals"_s, approvalId, u"cancel"_s}),
                          QJsonObject{{u"reason"_s, reason}}, u"shift-pay-cancel-"_s + approvalId));
}
