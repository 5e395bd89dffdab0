// The till shift and cash desk calls of FinanceApi.

#include "api/api_exception.h"
#include "state/common/answers.h"
#include "state/common/business_controller.h"
#include "state/common/record_answers.h"
#include "state/finance/account_card_records.h"
#include "state/finance/cash_book_records.h"
#include "state/finance/cash_order_records.h"
#include "state/finance/cash_type_change_records.h"
#include "state/finance/daily_expense_records.h"
#include "state/finance/finance_api.h"
#include "state/finance/finance_api_parts.h"
#include "state/finance/till_consumption_records.h"
#include "state/finance/till_custody_records.h"
#include "state/finance/till_journal_records.h"
#include "state/finance/till_receipts_records.h"
#include "state/finance/till_shift_list_records.h"

#include <QJsonArray>

using namespace Qt::Literals::StringLiterals;

using finance_parts::writeDone;

namespace {

// Sends the requests for till shifts, custody, cash operations and the two till settings, and
// reads their answers into records. It also defines helpers the rest of FinanceApi leans on:
// _objectOf checks an object answer and _period turns a span into query fields. Accepting,
// cancelling and correcting calls pass a name built from the ids they act on, which is how the
// sending layer tells a repeat from a new action. Settings are read and written through one path,
// and both directions decode the answer with the same function, so a setter returns what the
// server now holds.
QString joined(const QStringList& ids) {
    return ids.join(u',');
}

QString sessionPath(const QString& id, const QString& what) {
    return apiPath({u"till-sessions"_s, id, what});
}

// {"countedAmount" when given, "comment" when not empty, "deductShortage": true when chosen}.
QJsonObject acceptanceBody(const std::optional<Money>& counted, const QString& comment, bool deductShortage) {
    QJsonObject body;
    // Presence decides, not the value: a counted amount of zero is sent, while no count leaves the
    // field out.
    if (counted)
        body.insert(u"countedAmount"_s, counted->toApi());
    if (!comment.isEmpty())
        body.insert(u"comment"_s, comment);
    // The flag is never sent as false; its absence stands for that.
    if (deductShortage)
        body.insert(u"deductShortage"_s, true);
    return body;
}

// Waits for the complete list, then moves it into cashOperations. The local is not const, because
// a const list would be copied instead of moved.
QCoro::Task<CashOperations> lazyOperations(QCoro::Task<QList<QJsonObject>> call) {
    QList<QJsonObject> items = co_await std::move(call);
    co_return cashOperations(std::move(items));
}

const QString settingsPath = u"/company-settings"_s;
const QString blindCountKey = u"tillBlindCount"_s;
const QString toleranceKey = u"tillMixupTolerance"_s;

} // namespace

// A null answer counts as an empty object, which lets calls that return nothing share this path
// with those that return a record. Any other answer goes through answerObject.
QCoro::Task<QJsonObject> FinanceApi::_objectOf(QCoro::Task<QJsonValue> call) {
    const QJsonValue answer = co_await std::move(call);
    co_return answer.isNull() ? QJsonObject() : answerObject(answer);
}

// Ignores span.network, which callers pass to _scope themselves. Both keys are listed even when a
// bound is missing; the missing one holds nullopt.
FinanceQueryExtras FinanceApi::_period(const FinanceSpan& span) {
    return {{u"from"_s, span.from ? std::optional(ymd(*span.from)) : std::nullopt},
            {u"to"_s, span.to ? std::optional(ymd(*span.to)) : std::nullopt}};
}

// Picks one member out of the settings object. A missing member yields an undefined value, not an
// exception, so the callers choose the fallback. The name is taken by value because it is still
// needed after the wait.
QCoro::Task<QJsonValue> FinanceApi::_setting(QCoro::Task<QJsonValue> call, QString name) {
    const QJsonValue answer = co_await std::move(call);
    co_return answerObject(answer).value(name);
}

// An unset network means the whole network here, while pnl and cashOperations treat it as the
// current branch.
QCoro::Task<QList<TillListedShift>> FinanceApi::tillSessions(FinanceSpan span) const {
    return answerRecords<TillListedShift>(
        _items(u"/till-sessions"_s, _scope(span.network.value_or(true), _period(span))));
}

QCoro::Task<TillShift> FinanceApi::tillSession(QString id) const {
    return answerRecord<TillShift>(_objectOf(_c.api().get(apiPath({u"till-sessions"_s, id}))));
}

namespace {

// Any answer: one that is no object names no printers and gives no lines.
QCoro::Task<TillPrintout> printoutOf(QCoro::Task<QJsonValue> call) {
    const QJsonValue answer = co_await std::move(call);
    co_return TillPrintout::fromJson(answer.toObject());
}

} // namespace

QCoro::Task<TillPrintout> FinanceApi::printTillSession(QString id) const {
    return printoutOf(_c.api().post(apiPath({u"till-sessions"_s, id, u"print"_s}), QJsonObject()));
}

QCoro::Task<QList<TillOperation>> FinanceApi::tillOperations(QString id, ApiQuery query) const {
    return answerRecords<TillOperation>(_items(sessionPath(id, u"operations"_s), std::move(query)));
}

QCoro::Task<TillReceiptsReport> FinanceApi::tillReceipts(QString id) const {
    return answerRecord<TillReceiptsReport>(_objectOf(_c.api().get(sessionPath(id, u"receipts"_s))));
}

// The ids travel as one comma-separated field: "a" and "b" become "a,b". An empty list still sends
// the field, with an empty value.
QCoro::Task<TillShiftSummary> FinanceApi::tillSummary(QStringList ids) const {
    return answerRecord<TillShiftSummary>(
        _objectOf(_c.api().get(u"/till-sessions/summary"_s, ApiQuery{{u"ids"_s, joined(ids)}})));
}

QCoro::Task<TillJournal> FinanceApi::tillJournal(QStringList ids, bool byPaymentType) const {
    ApiQuery query{{u"ids"_s, joined(ids)}};
    // The field is added only when wanted, so the false case sends no byPaymentType at all.
    if (byPaymentType)
        query.append({u"byPaymentType"_s, u"true"_s});
    return answerRecord<TillJournal>(_objectOf(_c.api().get(u"/till-sessions/journal"_s, std::move(query))));
}

QCoro::Task<TillConsumption> FinanceApi::tillConsumption(QStringList ids) const {
    return answerRecord<TillConsumption>(
        _objectOf(_c.api().get(u"/till-sessions/consumption"_s, ApiQuery{{u"ids"_s, joined(ids)}})));
}

QCoro::Task<TillConsumptionLines> FinanceApi::tillConsumptionLines(QStringList ids, QString itemId) const {
    return answerRecord<TillConsumptionLines>(_objectOf(_c.api().get(
        u"/till-sessions/consumption/lines"_s, ApiQuery{{u"ids"_s, joined(ids)}, {u"itemId"_s, itemId}})));
}

// The key comes from the caller instead of being built from the ids, so the caller decides which
// attempts belong together.
QCoro::Task<TillShift> FinanceApi::confirmTillType(QString id, QString typeId,
                                                   QList<TillAllocation> allocations, QString key) const {
    QJsonObject body;
    // With no allocations the body stays an empty object, so an empty list is never sent.
    if (!allocations.isEmpty()) {
        QJsonArray list;
        for (const TillAllocation& allocation : allocations)
            list.append(QJsonObject{{u"accountId"_s, allocation.accountId},
                                    {u"amount"_s, allocation.amount.toApi()}});
        body.insert(u"allocations"_s, list);
    }
    return answerRecord<TillShift>(_objectOf(_c.api().postDraft(
        apiPath({u"till-sessions"_s, id, u"payment-types"_s, typeId, u"confirm"_s}), body, std::move(key))));
}

// Shares its body with acceptTillSession but has its own path and name. For shift "s1" the names
// are "till-cash-accept:s1" and "till-accept:s1", so one step is not taken for a repeat of the
// other.
QCoro::Task<TillShift> FinanceApi::cashAcceptTill(QString id, CashAcceptance acceptance) const {
    const QJsonObject body =
        acceptanceBody(acceptance.countedAmount, acceptance.comment, acceptance.deductShortage);
    return answerRecord<TillShift>(
        _objectOf(_c.api().postOnce(sessionPath(id, u"cash-accept"_s), body, u"till-cash-accept:"_s + id)));
}

QCoro::Task<TillShift> FinanceApi::acceptTillSession(QString id, TillAcceptance acceptance) const {
    const QJsonObject body =
        acceptanceBody(acceptance.countedAmount, acceptance.comment, acceptance.deductShortage);
    return answerRecord<TillShift>(
        _objectOf(_c.api().postOnce(sessionPath(id, u"accept"_s), body, u"till-accept:"_s + id)));
}

// The name holds only the deduction id, so a second cancel with another outcome or reason still
// carries the same name.
QCoro::Task<void> FinanceApi::cancelDeduction(QString id, QString outcome, QString reason) const {
    return writeDone(_objectOf(_c.api().postOnce(apiPath({u"payroll-deductions"_s, id, u"cancel"_s}),
                                             QJsonObject{{u"outcome"_s, outcome}, {u"reason"_s, reason}},
                                             u"deduction-cancel:"_s + id)));
}

QCoro::Task<TillHandover> FinanceApi::tillHandover(QString id) const {
    return answerRecord<TillHandover>(_objectOf(_c.api().get(apiPath({u"till-handovers"_s, id}))));
}

// Without a branch the query is empty; the current branch is not filled in.
QCoro::Task<QList<TillCustodyRow>> FinanceApi::tillCustody(std::optional<QString> branchId) const {
    ApiQuery query;
    if (branchId)
        query.append({u"restaurantId"_s, *branchId});
    return answerRecords<TillCustodyRow>(_items(u"/till-custody"_s, std::move(query)));
}

QCoro::Task<QList<TillCustodyEntry>> FinanceApi::tillCustodyEntries(QString accountId, QString userId) const {
    return answerRecords<TillCustodyEntry>(
        _items(u"/till-custody/entries"_s, ApiQuery{{u"accountId"_s, accountId}, {u"userId"_s, userId}}));
}

// Names a person's custody on one account: "a1" and "u2" give "till-custody:a1:u2". Both ids are
// needed, since either alone would merge separate custodies.
QString FinanceApi::custodySubject(const QString& accountId, const QString& userId) {
    return u"till-custody:"_s + accountId + u':' + userId;
}

QString FinanceApi::cashCheckSubject(const QString& operationId) {
    return u"cash-check:"_s + operationId;
}

QCoro::Task<void> FinanceApi::correctTillCustody(CustodyCorrection correction) const {
    const QString amount = correction.amount.toApi();
    QJsonObject body{{u"accountId"_s, correction.accountId},
                     {u"userId"_s, correction.userId},
                     {u"amount"_s, amount},
                     {u"reason"_s, correction.reason}};
    // The moment is converted to UTC before formatting, so 10:00 at an offset of +05:00 goes out
    // as 05:00:00.000Z. Without a given moment the field is left out.
    if (correction.occurredAt)
        body.insert(u"occurredAt"_s, correction.occurredAt->toUTC().toString(Qt::ISODateWithMs));
    if (correction.comment)
        body.insert(u"comment"_s, *correction.comment);
    return writeDone(
        _objectOf(_c.api().postKept(u"/till-custody/corrections"_s, body,
                                    custodySubject(correction.accountId, correction.userId))));
}

QCoro::Task<QList<AccountTillCheck>> FinanceApi::tillChecks(TillChecksQuery query) const {
    // Only the dates are passed to _period; the network flag goes to _scope separately, so leaving
    // it unset in this temporary span has no effect.
    FinanceQueryExtras extras = _period({.from = query.from, .to = query.to});
    extras.append({u"accountId"_s, query.accountId});
    return answerRecords<AccountTillCheck>(_items(u"/till-payment-checks"_s, _scope(query.network, extras)));
}

QCoro::Task<CashOperations> FinanceApi::cashJournal(CashJournalQuery q) const {
    // Never scoped: the journal reads the branch only when the caller names it.
    FinanceQueryExtras extras{{u"tillSessionId"_s, q.tillSessionId}};
    extras.append(_period({.from = q.from, .to = q.to}));
    // Unset filters are carried as nullopt. withoutPhoto is either "true" or absent, never
    // "false", and the number is written as decimal text.
    extras.append({{u"restaurantId"_s, q.restaurantId},
                   {u"direction"_s, q.direction},
                   {u"checkStatus"_s, q.checkStatus},
                   {u"withoutPhoto"_s, q.withoutPhoto ? std::optional(u"true"_s) : std::nullopt},
                   {u"number"_s, q.number ? std::optional(QString::number(*q.number)) : std::nullopt}});
    return lazyOperations(_items(u"/cash-operations"_s, _scope(true, extras)));
}

// Reads the same path as cashJournal but as daily expenses, and it does follow the current branch
// unless the span asks for the network.
QCoro::Task<QList<DailyExpense>> FinanceApi::cashOperations(FinanceSpan span) const {
    return answerRecords<DailyExpense>(
        _items(u"/cash-operations"_s, _scope(span.network.value_or(false), _period(span))));
}

// The status is always sent; the comment and the actual amount only when given, so a given amount
// of zero still counts. All checks of one operation share the name from cashCheckSubject.
QCoro::Task<CashOperation> FinanceApi::checkCashOperation(QString id, CashCheck check) const {
    QJsonObject body{{u"status"_s, check.status}};
    if (check.comment)
        body.insert(u"comment"_s, *check.comment);
    if (check.actualAmount)
        body.insert(u"actualAmount"_s, check.actualAmount->toApi());
    return answerRecord<CashOperation>(_objectOf(
        _c.api().postKept(apiPath({u"cash-operations"_s, id, u"checks"_s}), body, cashCheckSubject(id))));
}

// The bytes and content type are moved into the request, so a large photo is not copied again on
// the way.
QCoro::Task<CashOperation> FinanceApi::attachCashPhoto(QString id, QByteArray bytes,
                                                       QString contentType) const {
    return answerRecord<CashOperation>(_objectOf(_c.api().postFile(
        apiPath({u"cash-operations"_s, id, u"photos"_s}), std::move(bytes), std::move(contentType))));
}

// Returns raw bytes, so none of the JSON readers apply. The size is a path segment, not a query
// field, and cashPhotoLimit is handed over with the request.
QCoro::Task<QByteArray> FinanceApi::cashPhoto(QString id, int size) const {
    return _c.api().getBytes(apiPath({u"cash-operation-photos"_s, id, QString::number(size)}), std::nullopt,
                             cashPhotoLimit);
}

QCoro::Task<CashOrder> FinanceApi::cashOrder(QString id) const {
    return answerRecord<CashOrder>(
        _objectOf(_c.api().get(apiPath({u"cash-operations"_s, id, u"cash-order"_s}))));
}

// The branch is already in the path, so _scope gets true to keep the current branch from being
// added beside it. The span's own network flag is not used.
QCoro::Task<CashBook> FinanceApi::cashBook(QString branchId, FinanceSpan span) const {
    return answerRecord<CashBook>(_objectOf(
        _c.api().get(apiPath({u"restaurants"_s, branchId, u"cash-book"_s}), _scope(true, _period(span)))));
}

QCoro::Task<CashTypeChangeList> FinanceApi::cashTypeChanges(FinanceSpan span) const {
    return answerRecord<CashTypeChangeList>(
        _objectOf(_c.api().get(u"/cash-operation-types/category-changes"_s, _scope(true, _period(span)))));
}

QCoro::Task<bool> FinanceApi::_blindCountOf(QCoro::Task<QJsonValue> call) {
    auto reading = _setting(std::move(call), blindCountKey);
    const QJsonValue value = co_await std::move(reading);
    // Only a JSON true switches it on. A missing member, null, 1 or the string "true" all read as
    // false.
    co_return value == QJsonValue(true);
}

// Decodes the tolerance for both reading and writing; required tells whether a missing value is an
// error or falls back to the default.
QCoro::Task<QString> FinanceApi::_toleranceOf(QCoro::Task<QJsonValue> call, bool required) {
    auto reading = _setting(std::move(call), toleranceKey);
    const QJsonValue value = co_await std::move(reading);
    // The amount must arrive as a string: a JSON number such as 50 is treated as missing.
    if (value.isString())
        co_return value.toString();
    // After a write the answer has to confirm the value, since falling back to the default would
    // report a tolerance nobody set.
    if (required)
        throw FormatException(u"the answer has no till mix-up tolerance"_s);
    co_return u"100.00"_s;
}

QCoro::Task<bool> FinanceApi::tillBlindCount() const {
    return _blindCountOf(_c.api().get(settingsPath));
}

// The result is the state found in the answer, so it can differ from the argument.
QCoro::Task<bool> FinanceApi::setTillBlindCount(bool on) const {
    return _blindCountOf(_c.api().patch(settingsPath, QJsonObject{{blindCountKey, on}}));
}

QCoro::Task<QString> FinanceApi::tillMixupTolerance() const {
    return _toleranceOf(_c.api().get(settingsPath), false);
}

// Passing true makes an answer without the tolerance fail instead of yielding "100.00", which the
// plain read accepts.
QCoro::Task<QString> FinanceApi::setTillMixupTolerance(Money tolerance) const {
    return _toleranceOf(_c.api().patch(settingsPath, QJsonObject{{toleranceKey, tolerance.toApi()}}), true);
}
