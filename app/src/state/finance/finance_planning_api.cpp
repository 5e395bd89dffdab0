// The planning, reporting and period closing calls of FinanceApi.

#include "api/api_exception.h"
#include "state/common/answers.h"
#include "state/common/business_controller.h"
#include "state/common/loose_fields.h"
#include "state/common/record_answers.h"
#include "state/common/system_alert_records.h"
#include "state/control/dashboard_records.h"
#include "state/finance/accountant_day_records.h"
#include "state/finance/budget_records.h"
#include "state/finance/cashflow_records.h"
#include "state/finance/finance_api.h"
#include "state/finance/finance_api_parts.h"
#include "state/finance/money_dashboard_records.h"
#include "state/finance/payment_calendar_records.h"
#include "state/finance/period_close_records.h"
#include "state/finance/pnl_records.h"
#include "state/reports/no_revenue_records.h"
#include "state/reports/report_filter.h"
#include "state/reports/sales_report_records.h"

#include <QJsonArray>

#include <stdexcept>

using namespace Qt::Literals::StringLiterals;
using namespace finance_parts;

namespace {

// Builds the requests for profit and loss, cash flow, obligations, receipts, budgets and period
// closing, and turns the JSON answers into typed records. A method puts its arguments into a query
// or a body, sends it, and hands the pending call to a reader such as _objectOf, _items or
// _listOf, whose result becomes a record, a list or a plain completion. Reads that may narrow to
// the current branch go through _scope, where a first argument of true lifts that narrowing.
// Nothing is kept here between calls, so each answer reflects its own request. Methods without
// co_await are plain functions: their bodies are built, and their arguments checked, before the
// task is returned.
std::optional<QString> dayOf(const std::optional<QDate>& day) {
    return day ? std::optional(ymd(*day)) : std::nullopt;
}

// Both bounds are mandatory here. A span that may lack one goes through _period, which can carry
// an absent bound.
ApiQuery periodQuery(const QDate& from, const QDate& to) {
    return {{u"from"_s, ymd(from)}, {u"to"_s, ymd(to)}};
}

// The action is the last path segment, so approve, cancel, reschedule and pay differ only in that
// word and in their bodies.
QString obligationPath(const QString& id, const QString& action) {
    return apiPath({u"payment-obligations"_s, id, action});
}

QString periodPath(const QString& id, const QString& what) {
    return apiPath({u"financial-periods"_s, id, what});
}

// An account read is that account's alone: it never narrows to the current branch.
bool networkOrAccount(bool network, const std::optional<QString>& accountId) {
    // With network false and account "a1" the result is true, so the read is not narrowed; with
    // network false and no account it is false. Only presence counts: an account id that is given
    // but empty still lifts the narrowing.
    return network || accountId.has_value();
}

} // namespace

// A null answer reaches the record as an empty object, because _objectOf replaces it before
// answerRecord reads it.
QCoro::Task<MoneyDashboard> FinanceApi::moneyDashboard(bool network) const {
    return answerRecord<MoneyDashboard>(_objectOf(_c.api().get(u"/money-dashboard"_s, _scope(network))));
}

QCoro::Task<AccountantDay> FinanceApi::accountantDay() const {
    return answerRecord<AccountantDay>(_objectOf(_c.api().get(u"/accountant-day"_s)));
}

// The status goes out as a query field, so the choice of open alerts is left to the server and the
// rows are not filtered again here.
QCoro::Task<QList<SystemAlert>> FinanceApi::openAlerts() const {
    return answerRecords<SystemAlert>(_items(u"/system-alerts"_s, ApiQuery{{u"status"_s, u"OPEN"_s}}));
}

// A span that doesn't say whether it covers the network counts as false here, so the statement
// follows the current branch. tillSessions takes the opposite default, so the two must not be
// merged blindly.
QCoro::Task<PnlStatement> FinanceApi::pnl(FinanceSpan span) const {
    auto get = _objectOf(_c.api().get(u"/pnl"_s, _scope(span.network.value_or(false), _period(span))));
    const QJsonObject answer = co_await std::move(get);
    co_return PnlStatement::fromJson(answer);
}

// Sends the dates alone, without _scope, so neither the current branch nor a city enters the
// query.
QCoro::Task<PnlBranchFigures> FinanceApi::pnlBranches(QDate from, QDate to) const {
    auto get = _objectOf(_c.api().get(u"/pnl/branches"_s, periodQuery(from, to)));
    const QJsonObject answer = co_await std::move(get);
    co_return PnlBranchFigures::fromJson(answer);
}

// Reads the same path as pnlBranches, but as a list of rows and with an optional city. Passing
// true to _scope keeps the current branch out, since the answer is meant to compare branches.
QCoro::Task<QList<SalesBranchRow>> FinanceApi::pnlBranchesIn(QDate from, QDate to,
                                                             std::optional<QString> cityId) const {
    auto get = _objectOf(
        _c.api().get(u"/pnl/branches"_s,
                     _scope(true, {{u"from"_s, ymd(from)}, {u"to"_s, ymd(to)}, {u"cityId"_s, cityId}})));
    const QJsonObject answer = co_await std::move(get);
    co_return SalesBranchRow::listOf(answer);
}

// Sends exactly the filters the caller names. The query bypasses _scope, so leaving out both city
// and restaurant does not fall back to the current branch.
QCoro::Task<SalesTotal> FinanceApi::salesTotal(QDate from, QDate to, std::optional<QString> cityId,
                                               std::optional<QString> restaurantId) const {
    ApiQuery query{{u"from"_s, ymd(from)}, {u"to"_s, ymd(to)}};
    if (cityId)
        query.append({u"cityId"_s, *cityId});
    if (restaurantId)
        query.append({u"restaurantId"_s, *restaurantId});
    auto get = _c.api().get(u"/pnl"_s, query);
    const QJsonValue answer = co_await std::move(get);
    // toObject gives an empty object for an answer of another kind, so SalesTotal::fromJson
    // decides what a null or a list means here. The other profit and loss reads pass through
    // _objectOf instead.
    co_return SalesTotal::fromJson(answer.toObject());
}

// Shared request of pnlDishes, pnlDays and pnlRevenue. The grouping in q.by shapes the rows, and
// nothing here ties it to the record that will read them, so the caller must pair the right
// grouping with the right method. The current branch is left out; only q.restaurantId names one.
QCoro::Task<QJsonObject> FinanceApi::_breakdown(PnlBreakdownQuery q) const {
    return _objectOf(_c.api().get(u"/pnl/breakdown"_s, _scope(true, {{u"by"_s, q.by},
                                                                     {u"from"_s, ymd(q.from)},
                                                                     {u"to"_s, ymd(q.to)},
                                                                     {u"cityId"_s, q.cityId},
                                                                     {u"restaurantId"_s, q.restaurantId}})));
}

QCoro::Task<PnlDishes> FinanceApi::pnlDishes(PnlBreakdownQuery query) const {
    return answerRecord<PnlDishes>(_breakdown(std::move(query)));
}

// Rows come back in the order SalesDayRow::newestFirst gives them, not necessarily in the order of
// the answer.
QCoro::Task<QList<SalesDayRow>> FinanceApi::pnlDays(PnlBreakdownQuery query) const {
    auto get = _breakdown(std::move(query));
    const QJsonObject answer = co_await std::move(get);
    co_return SalesDayRow::newestFirst(answer);
}

// Only the "rows" member is read; anything else in the breakdown answer is dropped.
QCoro::Task<QList<RevenueRow>> FinanceApi::pnlRevenue(PnlBreakdownQuery query) const {
    auto get = _breakdown(std::move(query));
    const QJsonObject answer = co_await std::move(get);
    co_return looseObjects(answer.value(u"rows"_s), RevenueRow::fromJson);
}

// The line comes first and the two period bounds are appended to it, so one list carries all the
// fields into _scope. An unset network means the current branch, as in pnl, which keeps a
// drill-down on the same footing as the statement it opens from.
QCoro::Task<PnlDrillAnswer> FinanceApi::drillDown(QString line, FinanceSpan span) const {
    FinanceQueryExtras extras{{u"line"_s, line}};
    extras.append(_period(span));
    auto get = _objectOf(_c.api().get(u"/pnl/drill-down"_s, _scope(span.network.value_or(false), extras)));
    const QJsonObject answer = co_await std::move(get);
    co_return PnlDrillAnswer::fromJson(answer);
}

// Uses the same path as drillDown with the line fixed to NET_REVENUE, and names the restaurant
// itself instead of going through _scope. The result is the starting point that salesMoreOrders
// extends.
QCoro::Task<SalesDayOrders> FinanceApi::salesOrders(QDate from, QDate to, QString restaurantId) const {
    const ApiQuery query{{u"line"_s, u"NET_REVENUE"_s},
                         {u"from"_s, ymd(from)},
                         {u"to"_s, ymd(to)},
                         {u"restaurantId"_s, restaurantId}};
    auto get = _objectOf(_c.api().get(u"/pnl/drill-down"_s, query));
    const QJsonObject answer = co_await std::move(get);
    co_return SalesDayOrders::fromJson(answer);
}

// Takes the orders read so far by value, extends that copy and returns it. The caller must carry
// on with the returned value, because the one it passed in is unchanged.
QCoro::Task<SalesDayOrders> FinanceApi::salesMoreOrders(SalesDayOrders orders, QString day,
                                                        QString restaurantId) const {
    // The day serves as both bounds, so the request covers that single day. Reading resumes at
    // orders.offset: with an offset of 200 and the limit of 500, it asks for up to 500 orders
    // after the first 200.
    const ApiQuery query{{u"board"_s, u"OWNER"_s},          {u"period"_s, u"custom"_s},
                         {u"from"_s, day},                  {u"to"_s, day},
                         {u"restaurantId"_s, restaurantId}, {u"offset"_s, QString::number(orders.offset)},
                         {u"limit"_s, u"500"_s}};
    auto get = _c.api().get(u"/control/kpis/NET_REVENUE/drill-down"_s, query);
    const QJsonValue more = co_await std::move(get);
    // The whole answer is handed over unchecked by _objectOf, so addMore has to cope with whatever
    // shape arrives.
    orders.addMore(more);
    co_return orders;
}

// The filter's channel is left out of the query, so a channel chosen in the filter has no effect
// on this report.
QCoro::Task<NoRevenueAnswer> FinanceApi::noRevenueOf(ReportFilter filter) const {
    return answerRecord<NoRevenueAnswer>(
        _objectOf(_c.api().get(u"/reports/no-revenue"_s, filter.queryWithoutChannel())));
}

QCoro::Task<CashflowReport> FinanceApi::cashflow(CashflowQuery q) const {
    // Both dates are optional and go through dayOf, so an absent one stays absent instead of
    // becoming an invalid date's text.
    const FinanceQueryExtras extras{{u"from"_s, dayOf(q.from)},
                                    {u"to"_s, dayOf(q.to)},
                                    {u"accountId"_s, q.accountId},
                                    {u"groupBy"_s, q.groupBy}};
    return answerRecord<CashflowReport>(
        _objectOf(_c.api().get(u"/cashflow"_s, _scope(networkOrAccount(q.network, q.accountId), extras))));
}

// Keeps the scope rule of cashflow, so that a drilled figure is read over the same branches as the
// report it came from. Changing the rule in one of them would make the two disagree.
QCoro::Task<CashflowDrill> FinanceApi::cashflowDrillDown(CashflowDrillQuery q) const {
    const FinanceQueryExtras extras{{u"from"_s, dayOf(q.from)},    {u"to"_s, dayOf(q.to)},
                                    {u"accountId"_s, q.accountId}, {u"section"_s, q.section},
                                    {u"code"_s, q.code},           {u"period"_s, q.period}};
    return answerRecord<CashflowDrill>(_objectOf(
        _c.api().get(u"/cashflow/drill-down"_s, _scope(networkOrAccount(q.network, q.accountId), extras))));
}

QCoro::Task<CashForecast> FinanceApi::cashForecast(std::optional<QString> accountId, bool network) const {
    return answerRecord<CashForecast>(_objectOf(_c.api().get(
        u"/cash-forecast"_s, _scope(networkOrAccount(network, accountId), {{u"accountId"_s, accountId}}))));
}

// Sends a scenario along with the scope cashForecast would use. As this is a POST, the scope
// fields travel in the body beside the scenario's own members.
QCoro::Task<CashForecast> FinanceApi::whatIf(WhatIfScenario scenario, std::optional<QString> accountId,
                                             bool network) const {
    QJsonObject body;
    for (const auto& [name, value] :
         _scope(networkOrAccount(network, accountId), {{u"accountId"_s, accountId}}))
        body.insert(name, value);
    // The scenario goes in second, and insert replaces an existing key, so a scenario member with
    // the same name as a scope field wins. The JSON is held in a local because both iterators must
    // come from one object.
    const QJsonObject sent = scenario.toJson();
    for (auto member = sent.constBegin(); member != sent.constEnd(); ++member)
        body.insert(member.key(), member.value());
    return answerRecord<CashForecast>(_objectOf(_c.api().post(u"/cash-forecast/what-if"_s, body)));
}

QCoro::Task<PaymentCalendar> FinanceApi::paymentCalendar(CalendarQuery q) const {
    const FinanceQueryExtras extras{{u"from"_s, dayOf(q.from)},
                                    {u"to"_s, dayOf(q.to)},
                                    {u"groupBy"_s, q.groupBy},
                                    {u"accountId"_s, q.accountId},
                                    {u"categoryId"_s, q.categoryId}};
    return answerRecord<PaymentCalendar>(_objectOf(
        _c.api().get(u"/payment-calendar"_s, _scope(networkOrAccount(q.network, q.accountId), extras))));
}

QCoro::Task<QList<PaymentObligation>> FinanceApi::obligations(ObligationsQuery q) const {
    return answerRecords<PaymentObligation>(_items(
        u"/payment-obligations"_s,
        _scope(q.network, {{u"status"_s, q.status}, {u"from"_s, dayOf(q.from)}, {u"to"_s, dayOf(q.to)}})));
}

// Returns the created obligation as the server answers it. planObligation posts to the same path
// under the same name but reports only completion, so a change to the shared fields usually
// concerns both.
QCoro::Task<PaymentObligation> FinanceApi::createObligation(NewObligation o) const {
    QJsonObject body{{u"title"_s, o.title},           {u"kind"_s, o.kind},
                     {u"amount"_s, o.amount.toApi()}, {u"dueDate"_s, ymd(o.dueDate)},
                     {u"priority"_s, o.priority},     {u"counterparty"_s, o.counterparty}};
    // Category and restaurant are added only when given, so an absent one is left out of the body
    // instead of being sent as null.
    insertWhenGiven(body, u"categoryId"_s, o.categoryId);
    insertWhenGiven(body, u"restaurantId"_s, o.restaurantId);
    return answerRecord<PaymentObligation>(_objectOf(_c.api().postKept(u"/payment-obligations"_s, body, u"payment-obligation"_s)));
}

// Reads an answer that is a bare JSON array, where _objectOf would want an object. One entry of
// the wrong kind fails the whole read, so the caller never gets a partial list; an empty array
// gives an empty list.
QCoro::Task<QList<QJsonObject>> FinanceApi::_listOf(QCoro::Task<QJsonValue> call) {
    const QJsonValue answer = co_await std::move(call);
    if (!answer.isArray())
        throw FormatException(u"the answer is not a list"_s);
    const QJsonArray list = answer.toArray();
    QList<QJsonObject> objects;
    for (const QJsonValue& entry : list) {
        if (!entry.isObject())
            throw FormatException(u"an entry of the list is not an object"_s);
        objects.append(entry.toObject());
    }
    co_return objects;
}

// The name handed to postKept contains the source id, so plans from different sources are kept
// apart. The answer is a list, since one source can yield several obligations.
QCoro::Task<QList<PaymentObligation>> FinanceApi::obligationFromSource(ObligationSource s) const {
    const QJsonObject body{{u"sourceType"_s, s.sourceType},
                           {u"sourceId"_s, s.sourceId},
                           {u"dueDate"_s, ymd(s.dueDate)},
                           {u"priority"_s, s.priority}};
    return answerRecords<PaymentObligation>(
        _listOf(_c.api().postKept(u"/payment-obligations/from-source"_s, body, u"payment-obligation-from:"_s + s.sourceId)));
}

// Approval needs no data of its own, so the body is an empty object.
QCoro::Task<void> FinanceApi::approveObligation(QString id) const {
    return writeDone(_objectOf(_c.api().post(obligationPath(id, u"approve"_s), QJsonObject())));
}

QCoro::Task<void> FinanceApi::cancelObligation(QString id, QString reason) const {
    return writeDone(_objectOf(_c.api().post(obligationPath(id, u"cancel"_s), reasonBody(reason))));
}

// Date and reason are always both sent; an empty reason goes out as an empty string.
QCoro::Task<void> FinanceApi::rescheduleObligation(QString id, QDate dueDate, QString reason) const {
    return writeDone(
        _objectOf(_c.api().post(obligationPath(id, u"reschedule"_s),
                                QJsonObject{{u"dueDate"_s, ymd(dueDate)}, {u"reason"_s, reason}})));
}

// The amount is mandatory here and is written through Money::toApi. payOff is the variant that may
// leave it out.
QCoro::Task<void> FinanceApi::payObligation(QString id, ObligationPayment p) const {
    const QJsonObject body{{u"amount"_s, p.amount.toApi()},
                           {u"fromAccountId"_s, p.fromAccountId},
                           {u"documentRef"_s, p.documentRef}};
    // The name depends on the obligation alone, not on the amount or account, and payOff uses the
    // same one. To postOnce, two payments of one obligation therefore carry the same name
    // whichever method sends them.
    return writeDone(
        _objectOf(_c.api().postOnce(obligationPath(id, u"pay"_s), body, u"obligation-payment:"_s + id)));
}

QCoro::Task<QList<SupplierInvoiceToPay>> FinanceApi::supplierInvoices() const {
    return answerRecords<SupplierInvoiceToPay>(_items(u"/supplier-invoices"_s));
}

QCoro::Task<QList<PurchaseOrderToPay>> FinanceApi::purchaseOrdersToPay() const {
    return answerRecords<PurchaseOrderToPay>(_items(u"/purchase-orders"_s));
}

QCoro::Task<QList<ExpectedReceipt>> FinanceApi::receipts(bool network) const {
    return answerRecords<ExpectedReceipt>(_items(u"/expected-receipts"_s, _scope(network)));
}

QCoro::Task<ExpectedReceipt> FinanceApi::createReceipt(NewReceipt r) const {
    QJsonObject body{{u"title"_s, r.title},
                     {u"kind"_s, r.kind},
                     {u"amount"_s, r.amount.toApi()},
                     {u"expectedDate"_s, ymd(r.expectedDate)},
                     {u"probability"_s, r.probability}};
    insertWhenGiven(body, u"restaurantId"_s, r.restaurantId);
    return answerRecord<ExpectedReceipt>(_objectOf(_c.api().postKept(u"/expected-receipts"_s, body, u"expected-receipt"_s)));
}

// The status is the only field always sent; the transaction and the reason appear when the caller
// has them. The receipt id is part of the name, so closing one receipt is not mistaken for closing
// another.
QCoro::Task<void> FinanceApi::closeReceipt(QString id, ReceiptClosing closing) const {
    QJsonObject body{{u"status"_s, closing.status}};
    insertWhenGiven(body, u"transactionId"_s, closing.transactionId);
    insertWhenGiven(body, u"reason"_s, closing.reason);
    return writeDone(_objectOf(_c.api().postKept(apiPath({u"expected-receipts"_s, id, u"close"_s}), body, u"receipt-close:"_s + id)));
}

QCoro::Task<QList<BudgetVersion>> FinanceApi::budgetVersions() const {
    return answerRecords<BudgetVersion>(_items(u"/budget-versions"_s));
}

QCoro::Task<BudgetVersion> FinanceApi::createBudgetVersion(NewBudgetVersion v) const {
    // Unlike the optional fields added by insertWhenGiven, this one is always present: without a
    // version to copy from, the body says "copyFromVersionId": null.
    const QJsonValue copyFrom = v.copyFromVersionId ? QJsonValue(*v.copyFromVersionId) : QJsonValue();
    return answerRecord<BudgetVersion>(_objectOf(_c.api().post(
        u"/budget-versions"_s,
        QJsonObject{{u"name"_s, v.name}, {u"scenario"_s, v.scenario}, {u"copyFromVersionId"_s, copyFrom}})));
}

QCoro::Task<void> FinanceApi::activateBudgetVersion(QString id) const {
    return writeDone(
        _objectOf(_c.api().post(apiPath({u"budget-versions"_s, id, u"activate"_s}), QJsonObject())));
}

// Waits for the call and ignores what it answers. It never returns false: a failure can only show
// as an exception passing through the co_await, so callers must catch rather than test the result.
QCoro::Task<bool> FinanceApi::_accepted(QCoro::Task<QJsonValue> call) {
    co_await std::move(call);
    co_return true;
}

// Sends all the lines in one request. An empty list still goes out, as "lines": [].
QCoro::Task<bool> FinanceApi::setBudgetLines(QString versionId, QList<BudgetLine> lines) const {
    QJsonArray sent;
    for (const BudgetLine& line : lines)
        sent.append(QJsonObject{{u"restaurantId"_s, line.restaurantId},
                                {u"categoryId"_s, line.categoryId},
                                {u"month"_s, line.month},
                                {u"amount"_s, line.amount.toApi()}});
    return _accepted(_c.api().put(apiPath({u"budget-versions"_s, versionId, u"lines"_s}),
                                  QJsonObject{{u"lines"_s, sent}}));
}

QCoro::Task<BudgetGrid> FinanceApi::budget(BudgetQuery q) const {
    // By month, a bound is cut to year and month: 17 March 2025 becomes "2025-03", otherwise the
    // full day is sent. An absent bound stays absent either way. Capturing q by reference is sound
    // because the lambda runs only before this function returns.
    const auto bound = [&q](const std::optional<QDate>& day) {
        return q.byMonth && day ? std::optional(day->toString(u"yyyy-MM"_s)) : dayOf(day);
    };
    return answerRecord<BudgetGrid>(_objectOf(_c.api().get(
        u"/budget"_s,
        _scope(q.network,
               {{u"from"_s, bound(q.from)}, {u"to"_s, bound(q.to)}, {u"versionId"_s, q.versionId}}))));
}

QCoro::Task<QList<FinancialPeriodRow>> FinanceApi::financialPeriods() const {
    return answerRecords<FinancialPeriodRow>(_items(u"/financial-periods"_s));
}

QCoro::Task<PeriodChecks> FinanceApi::periodChecks(QString id) const {
    return answerRecord<PeriodChecks>(_objectOf(_c.api().get(periodPath(id, u"checks"_s))));
}

// Starting, closing and reopening a period are separate requests, and no order between them is
// enforced here. Only reopening carries a reason.
QCoro::Task<void> FinanceApi::startClosing(QString id) const {
    return writeDone(_objectOf(_c.api().post(periodPath(id, u"start-closing"_s), QJsonObject())));
}

QCoro::Task<void> FinanceApi::closePeriod(QString id) const {
    return writeDone(_objectOf(_c.api().post(periodPath(id, u"close"_s), QJsonObject())));
}

QCoro::Task<void> FinanceApi::reopenPeriod(QString id, QString reason) const {
    return writeDone(_objectOf(_c.api().post(periodPath(id, u"reopen"_s), reasonBody(reason))));
}

QCoro::Task<QList<FinancialWeekRow>> FinanceApi::financialWeeks() const {
    return answerRecords<FinancialWeekRow>(_items(u"/financial-weeks"_s));
}

QCoro::Task<PeriodChecks> FinanceApi::weekChecks(QString id) const {
    return answerRecord<PeriodChecks>(
        _objectOf(_c.api().get(apiPath({u"financial-weeks"_s, id, u"checks"_s}))));
}

// The step is in the name: a reopen after a close of the same week is not the close's repeat.
QCoro::Task<void> FinanceApi::weekStep(QString id, QString step, std::optional<QString> reason) const {
    // The step becomes a path segment, so the exact spelling matters: "Close" or an empty string
    // is refused.
    static const QStringList steps{u"start-closing"_s, u"close"_s, u"reopen"_s};
    if (!steps.contains(step))
        throw std::invalid_argument("not a step of a week's closing");
    // This is a plain function, not a coroutine, so the exception above leaves the call itself,
    // before any task exists or request is sent. Here the reason is optional for each step;
    // without one the body is an empty object.
    QJsonObject body;
    insertWhenGiven(body, u"reason"_s, reason);
    // For week "w1", closing is named "financial-week-close:w1" and reopening
    // "financial-week-reopen:w1".
    return writeDone(_objectOf(_c.api().postOnce(apiPath({u"financial-weeks"_s, id, step}), body,
                                                 u"financial-week-"_s + step + u':' + id)));
}

QCoro::Task<QList<ClosePeriodUnit>> FinanceApi::closePeriods() const {
    return answerRecords<ClosePeriodUnit>(_items(u"/close-periods"_s));
}

// Returns the units read from the server's answer, not the list that was passed in, so the caller
// should show the result.
QCoro::Task<QList<ClosePeriodUnit>> FinanceApi::setClosePeriods(QStringList units) const {
    return answerRecords<ClosePeriodUnit>(_itemsAnswer(
        _c.api().put(u"/close-periods"_s, QJsonObject{{u"units"_s, QJsonArray::fromStringList(units)}})));
}

// The category is always sent here and the counterparty only when given, the reverse of
// createObligation. The amount goes into the body as it stands, without Money::toApi.
QCoro::Task<void> FinanceApi::planObligation(PlannedObligation o) const {
    QJsonObject body{{u"kind"_s, o.kind},     {u"title"_s, o.title},          {u"categoryId"_s, o.categoryId},
                     {u"amount"_s, o.amount}, {u"dueDate"_s, ymd(o.dueDate)}, {u"priority"_s, o.priority}};
    insertWhenGiven(body, u"counterparty"_s, o.counterparty);
    insertWhenGiven(body, u"restaurantId"_s, o.restaurantId);
    return writeDone(_objectOf(_c.api().postKept(u"/payment-obligations"_s, body, u"payment-obligation"_s)));
}

// Same path and name as createReceipt, but the amount is passed on as it stands and the created
// receipt is not returned.
QCoro::Task<void> FinanceApi::planReceipt(PlannedReceipt r) const {
    QJsonObject body{{u"kind"_s, r.kind},
                     {u"title"_s, r.title},
                     {u"amount"_s, r.amount},
                     {u"expectedDate"_s, ymd(r.expectedDate)},
                     {u"probability"_s, r.probability}};
    insertWhenGiven(body, u"restaurantId"_s, r.restaurantId);
    return writeDone(_objectOf(_c.api().postKept(u"/expected-receipts"_s, body, u"expected-receipt"_s)));
}

QCoro::Task<void> FinanceApi::payOff(QString id, ObligationPayOff p) const {
    QJsonObject body{{u"fromAccountId"_s, p.fromAccountId}};
    // With no amount given, the field is left out altogether, so the server sees the difference
    // between no amount and an amount of zero.
    insertWhenGiven(body, u"amount"_s, p.amount);
    insertWhenGiven(body, u"documentRef"_s, p.documentRef);
    return writeDone(
        _objectOf(_c.api().postOnce(obligationPath(id, u"pay"_s), body, u"obligation-payment:"_s + id)));
}

// Sends the same body under the same name as obligationFromSource but skips reading the list, so
// an answer of unexpected shape doesn't fail here.
QCoro::Task<bool> FinanceApi::planFromSource(ObligationSource s) const {
    const QJsonObject body{{u"sourceType"_s, s.sourceType},
                           {u"sourceId"_s, s.sourceId},
                           {u"dueDate"_s, ymd(s.dueDate)},
                           {u"priority"_s, s.priority}};
    return _accepted(_c.api().postKept(u"/payment-obligations/from-source"_s, body, u"payment-obligation-from:"_s + s.sourceId));
}
