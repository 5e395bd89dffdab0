// The payroll, employee debt and finance reference list calls of FinanceApi.

#include "api/api_exception.h"
#include "state/common/answers.h"
#include "state/common/business_controller.h"
#include "state/common/record_answers.h"
#include "state/finance/cash_operation_type_records.h"
#include "state/finance/employee_debt_records.h"
#include "state/finance/finance_api.h"
#include "state/finance/finance_api_parts.h"
#include "state/finance/payment_type_records.h"
#include "state/finance/payroll_records.h"
#include "state/settings/payment_connection_records.h"

#include <QJsonArray>

using namespace Qt::Literals::StringLiterals;
using namespace finance_parts;

namespace {

// Kept without a leading slash because it is a path segment for apiPath; the calls on the
// collection itself spell out "/payroll-periods" instead.
const QString payrollRoot = u"payroll-periods"_s;

// Path of one action or sub-resource of a period: for id "p1" and what "close" the segments are
// payroll-periods, p1, close.
QString payrollPath(const QString& id, const QString& what) {
    return apiPath({payrollRoot, id, what});
}

// Hands back a finished string, so the coroutine that uses it holds no braced list of its own.
QString linePath(const QString& id, const QString& lineId) {
    return apiPath({payrollRoot, id, u"lines"_s, lineId});
}

// A record read from the answer; a FormatException names where in the answer it stopped.
template <typename Read>
auto readAnswer(const QString& list, qsizetype index, Read read) {
    // Only a FormatException is reworded here; any other exception passes through unchanged.
    try {
        return read();
    } catch (const FormatException& e) {
        // With list "items" and index 3 the message starts "payroll: items[3]."; with an empty
        // list the index is ignored and only "payroll: " goes in front.
        const QString where = list.isEmpty() ? QString() : list + u'[' + QString::number(index) + u"]."_s;
        throw FormatException(u"payroll: "_s + where + e.message);
    }
}

// A deletion: any answer, an empty one too, is done.
QCoro::Task<void> anyAnswer(QCoro::Task<QJsonValue> call) {
    // The value is dropped, but awaiting it still lets a failed call throw to the caller.
    co_await std::move(call);
}

} // namespace

// Reads each item with false as the second argument, as createPayrollPeriod does, and adds no
// position to a read error. payrollPeriodList reads the same items with the default argument and
// names the item that failed.
QCoro::Task<QList<PayrollPeriod>> FinanceApi::payrollPeriods() const {
    auto list = _items(u"/payroll-periods"_s);
    const QList<QJsonObject> items = co_await std::move(list);
    QList<PayrollPeriod> out;
    out.reserve(items.size());
    for (const QJsonObject& item : items)
        out << PayrollPeriod::fromJson(item, false);
    co_return out;
}

// Not a coroutine: it builds the request and hands on the task that answerRecord makes. It asks
// for the same path as payrollDetail but reads the answer as the smaller PayrollGlance.
QCoro::Task<PayrollGlance> FinanceApi::payrollPeriod(QString id, bool network) const {
    return answerRecord<PayrollGlance>(_objectOf(_c.api().get(apiPath({payrollRoot, id}), _scope(network))));
}

QCoro::Task<QList<PayrollPeriod>> FinanceApi::payrollPeriodList() const {
    auto list = _items(u"/payroll-periods"_s);
    const QList<QJsonObject> items = co_await std::move(list);
    QList<PayrollPeriod> out;
    out.reserve(items.size());
    // The index loop is there so that a failed read can say which item stopped it; one bad item
    // fails the whole list.
    for (qsizetype i = 0; i < items.size(); ++i)
        out.append(readAnswer(u"items"_s, i, [&] { return PayrollPeriod::fromJson(items.at(i)); }));
    co_return out;
}

QCoro::Task<PayrollDetail> FinanceApi::payrollDetail(QString id, bool network) const {
    auto get = _objectOf(_c.api().get(apiPath({payrollRoot, id}), _scope(network)));
    const QJsonObject answer = co_await std::move(get);
    // The answer is a single object, not a list entry, so the list name is empty and the -1 is
    // never shown.
    co_return readAnswer(QString(), -1, [&] { return PayrollDetail::fromJson(answer); });
}

QCoro::Task<PayrollPeriod> FinanceApi::createPayrollPeriod(NewPayrollPeriod period) const {
    const QJsonObject body{{u"name"_s, period.name},
                           {u"startDate"_s, ymd(period.startDate)},
                           {u"endDate"_s, ymd(period.endDate)}};
    // The period is made by now: an answer without an id must not read as a failure.
    auto post = _objectOf(_c.api().post(u"/payroll-periods"_s, body));
    const QJsonObject answer = co_await std::move(post);
    // The false belongs to the rule above: by this point the server has already accepted the
    // period, so a thrown read error would invite the user to create it a second time.
    co_return PayrollPeriod::fromJson(answer, false);
}

// Sends an empty JSON object as the body. The caller learns only that the call succeeded, so the
// new figures have to be fetched again, for example with payrollDetail.
QCoro::Task<void> FinanceApi::calculatePayroll(QString id) const {
    return writeDone(_objectOf(_c.api().post(payrollPath(id, u"calculate"_s), QJsonObject())));
}

QCoro::Task<void> FinanceApi::approvePayroll(QString id) const {
    return writeDone(_objectOf(_c.api().post(payrollPath(id, u"approve"_s), QJsonObject())));
}

QCoro::Task<void> FinanceApi::closePayroll(QString id) const {
    return writeDone(_objectOf(_c.api().post(payrollPath(id, u"close"_s), QJsonObject())));
}

// Unlike the calculate, approve and close calls, this one carries a reason, sent even when it is
// an empty text.
QCoro::Task<void> FinanceApi::reopenPayroll(QString id, QString reason) const {
    return writeDone(_objectOf(_c.api().post(payrollPath(id, u"reopen"_s), reasonBody(reason))));
}

QCoro::Task<PayrollLineDetail> FinanceApi::payrollLine(QString id, QString lineId) const {
    // The path is made before the coroutine waits: GCC cannot keep a braced list across it.
    const QString path = linePath(id, lineId);
    auto get = _objectOf(_c.api().get(path));
    const QJsonObject answer = co_await std::move(get);
    co_return PayrollLineDetail::fromJson(answer);
}

// Period "p1" and employee "e7" give "payroll-adjustment:p1:e7". payrollAdjustment passes this
// same text to postKept, so code that needs to name that kept request should build it here rather
// than by hand. Kind and amount take no part, so all adjustments of one employee in one period
// share a subject.
QString FinanceApi::payrollAdjustmentSubject(const QString& periodId, const QString& employeeId) {
    return u"payroll-adjustment:"_s + periodId + u':' + employeeId;
}

// Depends on the account alone: payouts from one account share the subject whatever their lines,
// type or comment.
QString FinanceApi::salaryPayoutSubject(const QString& accountId) {
    return u"salary-payout:"_s + accountId;
}

QCoro::Task<void> FinanceApi::payrollAdjustment(QString id, PayrollAdjustment a) const {
    QJsonObject body{{u"employeeId"_s, a.employeeId},
                     {u"kind"_s, a.kind},
                     {u"amount"_s, a.amount.toApi()},
                     {u"reason"_s, a.reason}};
    // When no type or restaurant is given, the key is left out of the body rather than sent as
    // null.
    insertWhenGiven(body, u"typeId"_s, a.typeId);
    insertWhenGiven(body, u"restaurantId"_s, a.restaurantId);
    return writeDone(_objectOf(
        _c.api().postKept(payrollPath(id, u"adjustments"_s), body, payrollAdjustmentSubject(id, a.employeeId))));
}

QCoro::Task<PayrollControl> FinanceApi::payrollControl(QString id) const {
    auto get = _objectOf(_c.api().get(payrollPath(id, u"control"_s)));
    const QJsonObject answer = co_await std::move(get);
    co_return PayrollControl::fromJson(answer);
}

// The answer is handed over as plain text; no JSON record is read from it.
QCoro::Task<QString> FinanceApi::payrollCsv(QString id, bool network) const {
    return _c.api().getText(payrollPath(id, u"export"_s), _scope(network));
}

QCoro::Task<void> FinanceApi::salaryPayout(QString accountId, SalaryPayout payout) const {
    // Lines keep the order of the payout, and two lines for one employee stay two entries. A
    // payout without lines sends an empty array, not a missing key.
    QJsonArray lines;
    for (const SalaryLine& line : payout.lines)
        lines.append(QJsonObject{{u"employeeId"_s, line.employeeId}, {u"amount"_s, line.amount.toApi()}});
    QJsonObject body{{u"typeId"_s, payout.typeId}, {u"lines"_s, lines}};
    // An empty comment is none: not sent.
    insertWhenNotEmpty(body, u"comment"_s, payout.comment);
    return writeDone(
        _objectOf(_c.api().postKept(apiPath({u"financial-accounts"_s, accountId, u"salary-payouts"_s}), body,
                                    salaryPayoutSubject(accountId))));
}

QCoro::Task<EmployeeDebtList> FinanceApi::employeeDebts() const {
    return answerRecord<EmployeeDebtList>(_objectOf(_c.api().get(u"/employee-debts"_s, ApiQuery{})));
}

QCoro::Task<EmployeeDebtOperations> FinanceApi::employeeDebtOperations(QString employeeId,
                                                                       FinanceSpan span) const {
    // The scope is fixed to true here, where the payroll reads let the caller choose it; the span
    // is added to the same query.
    return answerRecord<EmployeeDebtOperations>(_objectOf(_c.api().get(
        apiPath({u"employee-debts"_s, employeeId, u"operations"_s}), _scope(true, _period(span)))));
}

QCoro::Task<RecordedEmployeeDebt> FinanceApi::recordEmployeeDebt(EmployeeDebt d) const {
    // Converted once, so that the body and the operation name carry the very same amount text.
    const QString amount = d.amount.toApi();
    QJsonObject body{{u"employeeId"_s, d.employeeId},
                     {u"accountId"_s, d.accountId},
                     {u"amount"_s, amount},
                     {u"reason"_s, d.reason}};
    insertWhenGiven(body, u"bankStatementLineId"_s, d.bankStatementLineId);
    // Employee "e1", account "a1", amount "500", no statement line and reason "loan" give
    // "employee-debt:e1:a1:500:null:loan". Every part counts: changing any one of them makes it a
    // different operation for postOnce.
    const QString name = operationName(u"employee-debt"_s,
                                       {d.employeeId, d.accountId, amount, d.bankStatementLineId, d.reason});
    return answerRecord<RecordedEmployeeDebt>(_objectOf(_c.api().postOnce(u"/employee-debts"_s, body, name)));
}

QCoro::Task<void> FinanceApi::resolveEmployeeDebt(QString employeeId, DebtResolution r) const {
    const QString amount = r.amount.toApi();
    QJsonObject body{{u"outcome"_s, r.outcome}, {u"amount"_s, amount}, {u"reason"_s, r.reason}};
    insertWhenGiven(body, u"restaurantId"_s, r.restaurantId);
    // Each of these outcomes sends just its own id: the account for RETURNED, the category for
    // WRITE_OFF, the till session for SURPLUS. An id set for another outcome is silently left out,
    // and any other outcome sends none of the three. The restaurant above goes with every outcome.
    if (r.outcome == u"RETURNED"_s)
        insertWhenGiven(body, u"accountId"_s, r.accountId);
    else if (r.outcome == u"WRITE_OFF"_s)
        insertWhenGiven(body, u"categoryId"_s, r.categoryId);
    else if (r.outcome == u"SURPLUS"_s)
        insertWhenGiven(body, u"tillSessionId"_s, r.tillSessionId);
    // For example "employee-debt-resolve:e1:WRITE_OFF:500:left"; the optional ids are not part of
    // the name.
    const QString name = operationName(u"employee-debt-resolve"_s, {employeeId, r.outcome, amount, r.reason});
    return writeDone(
        _objectOf(_c.api().postOnce(apiPath({u"employee-debts"_s, employeeId, u"resolve"_s}), body, name)));
}

QCoro::Task<TillSurplusList> FinanceApi::tillSurpluses() const {
    return answerRecord<TillSurplusList>(_objectOf(_c.api().get(u"/till-surpluses"_s, ApiQuery{})));
}

// The name holds the session only, so a session has one keep operation whatever reason is given.
QCoro::Task<void> FinanceApi::keepSurplus(QString tillSessionId, QString reason) const {
    return writeDone(
        _objectOf(_c.api().postOnce(apiPath({u"till-surpluses"_s, tillSessionId, u"keep"_s}),
                                    reasonBody(reason), u"till-surplus-keep:"_s + tillSessionId)));
}

QCoro::Task<void> FinanceApi::shortageDecision(QString tillSessionId, ShortageDecision d) const {
    QJsonObject body{{u"decision"_s, d.decision}, {u"reason"_s, d.reason}};
    insertWhenGiven(body, u"categoryId"_s, d.categoryId);
    // Session, decision and reason make the name, so a changed decision counts as a new operation.
    const QString name = operationName(u"till-shortage"_s, {tillSessionId, d.decision, d.reason});
    return writeDone(_objectOf(
        _c.api().postOnce(apiPath({u"till-sessions"_s, tillSessionId, u"shortage"_s}), body, name)));
}

// Finishes with an empty list and no request. It has the same task type as _items, so
// answerRecords can take either.
QCoro::Task<QList<QJsonObject>> FinanceApi::_noItems() {
    co_return QList<QJsonObject>();
}

QCoro::Task<QList<PaymentType>> FinanceApi::paymentTypes(bool includeInactive) const {
    // Without the right to list them, the caller gets an empty list instead of an error, and the
    // server is not asked.
    if (!canListPaymentTypes())
        return answerRecords<PaymentType>(_noItems());
    return answerRecords<PaymentType>(_items(u"/payment-types"_s, inactiveQuery(includeInactive)));
}

QCoro::Task<PaymentType> FinanceApi::savePaymentType(std::optional<QString> id, PaymentTypeDraft draft,
                                                     PaymentTypeDraft::Send send) const {
    // One body serves both cases: without an id it is posted as a new type, with an id it patches
    // that type.
    const QJsonObject body = draft.body(send);
    if (!id)
        return answerRecord<PaymentType>(_objectOf(_c.api().post(u"/payment-types"_s, body)));
    return answerRecord<PaymentType>(_objectOf(_c.api().patch(apiPath({u"payment-types"_s, *id}), body)));
}

QCoro::Task<PaymentConnections> FinanceApi::paymentConnections() const {
    return answerRecord<PaymentConnections>(_objectOf(_c.api().get(u"/payment-connections"_s)));
}

QCoro::Task<void> FinanceApi::createPaymentConnection(NewPaymentConnection c) const {
    QJsonObject body{
        {u"name"_s, c.name}, {u"environment"_s, c.environment}, {u"credentialsCode"_s, c.credentialsCode}};
    insertWhenGiven(body, u"accountId"_s, c.accountId);
    return writeDone(_objectOf(_c.api().post(u"/payment-connections"_s, body)));
}

// The changes go out exactly as the caller built them, so the caller must use the server's key
// names.
QCoro::Task<void> FinanceApi::updatePaymentConnection(QString id, QJsonObject changes) const {
    return writeDone(_objectOf(_c.api().patch(apiPath({u"payment-connections"_s, id}), changes)));
}

QCoro::Task<PaymentConnections>
FinanceApi::setBranchPaymentConnection(QString branchId, std::optional<QString> connectionId) const {
    // No connection is sent as an explicit null, {"connectionId": null}, rather than by leaving
    // the key out as insertWhenGiven would. The key is therefore present in every request.
    const QJsonValue connection = connectionId ? QJsonValue(*connectionId) : QJsonValue();
    return answerRecord<PaymentConnections>(
        _objectOf(_c.api().put(apiPath({u"restaurants"_s, branchId, u"payment-connection"_s}),
                               QJsonObject{{u"connectionId"_s, connection}})));
}

QCoro::Task<void> FinanceApi::createMoneyCategory(NewMoneyCategory category) const {
    QJsonObject body{{u"name"_s, category.name}, {u"kind"_s, category.kind}};
    insertWhenGiven(body, u"parentId"_s, category.parentId);
    return writeDone(_objectOf(_c.api().post(u"/management-categories"_s, body)));
}

QCoro::Task<void> FinanceApi::updateMoneyCategory(QString id, MoneyCategoryEdit edit) const {
    QJsonObject body;
    insertWhenGiven(body, u"name"_s, edit.name);
    // Tests whether a value was given, not what it is: an active of false is sent, and only an
    // unset one is left out. An edit with nothing set sends an empty object.
    if (edit.active)
        body.insert(u"active"_s, *edit.active);
    return writeDone(_objectOf(_c.api().patch(apiPath({u"management-categories"_s, id}), body)));
}

QCoro::Task<void> FinanceApi::deleteMoneyCategory(QString id) const {
    // Skips _objectOf, which the other writes go through, because a deletion may answer with
    // nothing.
    return anyAnswer(_c.api().del(apiPath({u"management-categories"_s, id})));
}

QCoro::Task<QList<CashOperationType>> FinanceApi::cashOperationTypes(bool includeInactive) const {
    return answerRecords<CashOperationType>(
        _items(u"/cash-operation-types"_s, inactiveQuery(includeInactive)));
}

QCoro::Task<void> FinanceApi::saveCashOperationType(CashOperationTypeChange change) const {
    // A change without a type creates one; otherwise the id comes from the type it holds. Both
    // send the same toJson body.
    if (!change.type)
        return writeDone(_objectOf(_c.api().post(u"/cash-operation-types"_s, change.toJson())));
    return writeDone(
        _objectOf(_c.api().patch(apiPath({u"cash-operation-types"_s, change.type->id}), change.toJson())));
}
