/*
 * Reads and changes what is owed to suppliers through the core API: balances, ledgers, invoices,
 * payment orders, opening debts and the suppliers added at the tills. Public methods gather path
 * segments, a body and, where a repeat matters, an operation name, subject or key, and pass them
 * to static tasks that take the controller as an argument. Those tasks make the call and take an
 * object or a list from the answer, which a record reader then turns into the result. Changes go
 * out in several ways: plainly, once per operation, kept under a subject, under a draft's key, or
 * against a version.
 */
#include "state/purchase/supplier_debts_api.h"

#include "api/api_exception.h"
#include "api/core_api.h"
#include "format/display_forms.h"
#include "state/common/answers.h"
#include "state/common/business_controller.h"
#include "state/common/loose_fields.h"
#include "state/common/loose_kinds.h"
#include "state/common/model_reader.h"
#include "state/common/record_answers.h"
#include "state/common/record_fields.h"
#include "state/common/rights.h"

using namespace Qt::StringLiterals;

namespace {

// Each item of a list answer, a failure named by its place in the list.
template <typename Record> QList<Record> itemRecords(const QList<QJsonObject>& items) {
    // No item is skipped: if the fourth one cannot be read, the whole list fails, with the failure
    // named items[3].
    QList<Record> out;
    out.reserve(items.size());
    for (qsizetype i = 0; i < items.size(); ++i)
        out << JsonFields::within(u"items[%1]"_s.arg(i), [&] { return Record::fromJson(items.at(i)); });
    return out;
}

// The call is taken by value, so the pending task lives in this coroutine's own frame until it is
// awaited.
QCoro::Task<QList<OpeningDebtRevision>> revisionsOf(QCoro::Task<QJsonObject> call) {
    co_return OpeningDebtRevision::listOf(co_await std::move(call));
}

// Puts a slash before each segment: suppliers, 42 and merge give /suppliers/42/merge. Ids have to
// arrive as segments of their own, not already joined with slashes, because pathSegment is applied
// to one segment at a time.
QString pathOf(const QStringList& segments) {
    QString path;
    for (const QString& segment : segments)
        path += u'/' + pathSegment(segment);
    return path;
}

// The titles of the findings' references.
struct RefTitles : KindOf<QStringList> {
    // A member that is no list fails the reading, but a single odd entry does not: one that is no
    // object, or has no text as its title, adds an empty text. The titles therefore stay in step
    // with the references, three references giving three titles.
    static QStringList read(const QJsonValue& value) {
        if (!value.isArray())
            record_fields::fail(u"must be a list, not "_s + jsonKindName(value));
        QStringList titles;
        for (const QJsonValue& ref : value.toArray())
            titles << ref.toObject().value(u"title").toString();
        return titles;
    }
    // Writes objects that hold a title alone, since nothing else of a reference is kept in the
    // record.
    static QJsonValue write(const QStringList& titles) {
        QJsonArray refs;
        for (const QString& title : titles)
            refs << QJsonObject{{u"title"_s, title}};
        return refs;
    }
};

} // namespace

// ---- Records ------------------------------------------------------------------------------

RECORD_TABLE(SupplierLedgerEntry, FIELD(entityId, Text).orDefault(), FIELD(entityType, Text).orDefault(),
             FIELD(kind, Text).orDefault(), FIELD(date, Text), FIELD(title, Text).orDefault(),
             FIELD(restaurantName, Text), FIELD(supplierName, Text).orDefault(), FIELD(increase, Decimal),
             FIELD(decrease, Decimal), FIELD(balance, Decimal))

RECORD_TABLE(SupplierLedger, FIELD(name, Text).orDefault(), FIELD(from, Text).orDefault(),
             FIELD(to, Text).orDefault(), FIELD(opening, Decimal), FIELD(totalIncrease, Decimal),
             FIELD(totalDecrease, Decimal), FIELD(closing, Decimal),
             FIELD(items, Records<SupplierLedgerEntry>).orDefault(),
             FIELD(mergedNames, ListTexts).orDefault(), FIELD(networkName, Text), FIELD(taxId, Text),
             FIELD(bankDetails, Text))

RECORD_TABLE(SupplierBalanceRow, FIELD(supplierId, Id), FIELD(name, Text), FIELD(taxId, Text),
             FIELD(fromTill, Truth).orDefault(), FIELD(debt, Decimal), FIELD(advance, Decimal),
             FIELD(balance, Decimal))

RECORD_TABLE(SupplierBalances, FIELD(date, Text).orDefault(), FIELD(items, Records<SupplierBalanceRow>),
             FIELD(totalDebt, Decimal), FIELD(totalAdvance, Decimal), FIELD(total, Decimal),
             FIELD(receiptsWithoutSupplier, Number).orDefault())

RECORD_TABLE(PaymentCheckFinding, FIELD(kind, Text), FIELD(supplierId, Text).orDefault(),
             FIELD(supplierName, Text).orDefault(), FIELD(date, Text).orDefault(),
             FIELD(note, Text).orDefault(), member<&R::refTitles, RefTitles>("refs").orDefault())

RECORD_TABLE(PaymentCheck, FIELD(days, Number).orDefault(), FIELD(small, Decimal),
             FIELD(items, Records<PaymentCheckFinding>).orDefault())

RECORD_TABLE(SupplierInvoice, FIELD(id, Id), FIELD(kind, Text).orDefault(),
             FIELD(supplierId, Text).orDefault(), FIELD(supplierName, Text).orDefault(),
             FIELD(title, Text).orDefault(), FIELD(externalNo, Text), FIELD(restaurantName, Text),
             FIELD(date, Text).orDefault(), FIELD(dueDate, Text), FIELD(paidOn, Text), FIELD(amount, Decimal),
             FIELD(paid, Decimal), FIELD(remaining, Decimal), FIELD(status, Text).orDefault())

SupplierOpenItem SupplierInvoice::openItem() const {
    // The open item carries what is left to pay, not the invoice's full amount: with an amount of
    // 100 and a remaining of 70 it shows 70. Both figures are the server's own; nothing is
    // subtracted here.
    return {.id = id,
            .kind = kind,
            .title = title,
            .externalNo = looseFilled(externalNo),
            .remaining = remaining,
            .date = date};
}

RECORD_TABLE(SupplierInvoices, FIELD(items, Records<SupplierInvoice>).orDefault(),
             FIELD(totalRemaining, Decimal), FIELD(totalOverdue, Decimal), FIELD(totalAdvance, Decimal),
             FIELD(soonDays, Number).orDefault())

RECORD_TABLE(TillSupplier::Similar, FIELD(id, Id), FIELD(name, Text).orDefault(),
             FIELD(why, Text).orDefault())

RECORD_TABLE(TillSupplier, FIELD(id, Id), FIELD(name, Text).orDefault(), FIELD(phone, Text),
             FIELD(taxId, Text), FIELD(addedAt, Text).orDefault(), FIELD(restaurantName, Text).orDefault(),
             FIELD(addedByName, Text).orDefault(), FIELD(balance, Decimal),
             FIELD(similar, Records<R::Similar>).orDefault())

// ---- Rights -------------------------------------------------------------------------------

bool SupplierDebtsApi::canPaySuppliers() const {
    // Paying goes by the general right to create finance transactions, so holding
    // supplier.debt.view alone lets a user see debts but not pay them.
    return holdsAny(_c.permissions(), {"finance.transaction.create"});
}

bool SupplierDebtsApi::canSeeReconciliationAct() const {
    return holdsAny(_c.permissions(), {"supplier.reconciliation.view"});
}

bool SupplierDebtsApi::canManageOpeningDebts() const {
    return holdsAny(_c.permissions(), {"supplier.opening_debt.manage"});
}

bool SupplierDebtsApi::canSeeSupplierDebts() const {
    return holdsAny(_c.permissions(), {"supplier.debt.view"});
}

// The right to merge opens the till suppliers too: with supplier.merge alone this is true while
// canSeeSupplierDebts is false.
bool SupplierDebtsApi::canSeeTillSuppliers() const {
    return holdsAny(_c.permissions(), {"supplier.manage", "supplier.debt.view"}) || canMergeSuppliers();
}

// Closing an advance has a right of its own; the one that allows paying is not enough.
bool SupplierDebtsApi::canCloseAdvances() const {
    return holdsAny(_c.permissions(), {"finance.adjust"});
}

bool SupplierDebtsApi::canMergeSuppliers() const {
    return holdsAny(_c.permissions(), {"supplier.merge"});
}

// ---- Reading ------------------------------------------------------------------------------
// Paths are made inside the tasks: an id that cannot be a path segment fails the task, not the
// caller.

QCoro::Task<QJsonObject> SupplierDebtsApi::_readMap(BusinessController& c, QStringList segments,
                                                    std::optional<ApiQuery> query) {
    // Segments and query are taken by value because a coroutine can outlive its caller's
    // temporaries, and a reference to them would dangle after the first suspension. The controller
    // is taken by reference, so it has to outlive the task.
    auto call = c.api().get(pathOf(segments), std::move(query));
    co_return answerObject(co_await std::move(call));
}

QCoro::Task<QList<QJsonObject>> SupplierDebtsApi::_readItems(BusinessController& c, QStringList segments,
                                                             std::optional<ApiQuery> query) {
    // The same call as in _readMap, for answers that are lists; what becomes of the objects, read
    // at once or later, is left to the callers.
    auto call = c.api().get(pathOf(segments), std::move(query));
    co_return answerItems(co_await std::move(call));
}

QCoro::Task<SupplierBalances> SupplierDebtsApi::supplierBalances(std::optional<QDate> date) const {
    // Not a coroutine itself: it passes the controller on to a static task. The running task thus
    // holds no pointer to this object and can finish after the SupplierDebtsApi that started it is
    // gone. The other public methods follow the same pattern.
    return _balances(_c, date);
}

QCoro::Task<SupplierBalances> SupplierDebtsApi::_balances(BusinessController& c, std::optional<QDate> date) {
    // Without a date no query is sent at all, and the day of the balances is left to the server.
    std::optional<ApiQuery> query;
    if (date)
        query = ApiQuery{{u"date"_s, ymd(*date)}};
    auto call = _readMap(c, {u"supplier-debts"_s}, std::move(query));
    co_return SupplierBalances::fromJson(co_await std::move(call));
}

QCoro::Task<SupplierLedger> SupplierDebtsApi::supplierOperations(QString supplierId, QDate from,
                                                                 QDate to) const {
    return _ledger(_c, std::move(supplierId), u"operations"_s, from, to);
}

QCoro::Task<SupplierLedger> SupplierDebtsApi::reconciliationAct(QString supplierId, QDate from,
                                                                QDate to) const {
    return _ledger(_c, std::move(supplierId), u"reconciliation-act"_s, from, to);
}

// The operations and the reconciliation act share this task and the same record; the last path
// segment, given as what, is all that tells them apart. Both ends of the period are always sent.
QCoro::Task<SupplierLedger> SupplierDebtsApi::_ledger(BusinessController& c, QString supplierId, QString what,
                                                      QDate from, QDate to) {
    auto call = _readMap(c, {u"supplier-debts"_s, supplierId, what},
                         ApiQuery{{u"from"_s, ymd(from)}, {u"to"_s, ymd(to)}});
    co_return SupplierLedger::fromJson(co_await std::move(call));
}

QCoro::Task<SupplierOpenItems> SupplierDebtsApi::supplierOpenItems(QString supplierId) const {
    // The raw object and its reading are split: _supplierOpenItems makes the call, and
    // answerRecord turns its result into the record.
    return answerRecord<SupplierOpenItems>(_supplierOpenItems(_c, std::move(supplierId)));
}

QCoro::Task<QJsonObject> SupplierDebtsApi::_supplierOpenItems(BusinessController& c, QString supplierId) {
    return _readMap(c, {u"supplier-debts"_s, supplierId, u"open-items"_s}, std::nullopt);
}

QCoro::Task<SupplierInvoices>
SupplierDebtsApi::supplierDebtInvoices(bool showPaid, std::optional<QString> supplierId) const {
    return _invoices(_c, showPaid, std::move(supplierId));
}

QCoro::Task<SupplierInvoices> SupplierDebtsApi::_invoices(BusinessController& c, bool showPaid,
                                                          std::optional<QString> supplierId) {
    // Conditions are added only when they narrow or widen the list. Supplier 7 with paid invoices
    // shown gives supplierId=7 and showPaid=true; a false showPaid is left out, not sent as false.
    ApiQuery query;
    if (supplierId)
        query << qMakePair(u"supplierId"_s, *supplierId);
    if (showPaid)
        query << qMakePair(u"showPaid"_s, u"true"_s);
    // With no condition the query is none instead of an empty list.
    auto call = _readMap(c, {u"supplier-debt-invoices"_s},
                         query.isEmpty() ? std::nullopt : std::optional<ApiQuery>(query));
    co_return SupplierInvoices::fromJson(co_await std::move(call));
}

QCoro::Task<PaymentCheck> SupplierDebtsApi::supplierPaymentCheck(QDate from, QDate to) const {
    return _check(_c, from, to);
}

// Asks for the findings of one period; as with the ledgers, both dates are required.
QCoro::Task<PaymentCheck> SupplierDebtsApi::_check(BusinessController& c, QDate from, QDate to) {
    auto call =
        _readMap(c, {u"supplier-payment-check"_s}, ApiQuery{{u"from"_s, ymd(from)}, {u"to"_s, ymd(to)}});
    co_return PaymentCheck::fromJson(co_await std::move(call));
}

QCoro::Task<LazyRecords<PaymentOrder>>
SupplierDebtsApi::paymentOrders(std::optional<QString> status, std::optional<QString> supplierId) const {
    // Status and supplier are independent filters: either, both or neither can be given, and with
    // neither the orders are asked for without a query.
    ApiQuery query;
    if (status)
        query << qMakePair(u"status"_s, *status);
    if (supplierId)
        query << qMakePair(u"supplierId"_s, *supplierId);
    return _orders(_c, {u"payment-orders"_s},
                   query.isEmpty() ? std::nullopt : std::optional<ApiQuery>(query));
}

QCoro::Task<LazyRecords<PaymentOrder>> SupplierDebtsApi::_orders(BusinessController& c, QStringList segments,
                                                                 std::optional<ApiQuery> query) {
    auto call = _readItems(c, std::move(segments), std::move(query));
    // Hands over the raw objects together with their reader, where itemRecords would read the
    // whole list before the task ends.
    co_return LazyRecords<PaymentOrder>(co_await std::move(call), &PaymentOrder::fromJson);
}

QCoro::Task<SupplierRecord> SupplierDebtsApi::supplier(QString supplierId) const {
    // The record keeps the version and the whole server object, and _patchVersioned needs both
    // when the supplier is changed later.
    return answerRecord<SupplierRecord>(_readMap(_c, {u"suppliers"_s, std::move(supplierId)}, std::nullopt));
}

QCoro::Task<QList<TillSupplier>> SupplierDebtsApi::tillSuppliers() const {
    return _tillSuppliers(_c);
}

QCoro::Task<QList<TillSupplier>> SupplierDebtsApi::_tillSuppliers(BusinessController& c) {
    auto call = _readItems(c, {u"suppliers-from-till"_s}, std::nullopt);
    co_return itemRecords<TillSupplier>(co_await std::move(call));
}

QCoro::Task<QList<OpeningDebt>> SupplierDebtsApi::openingDebts(bool deleted) const {
    return _openingDebts(_c, deleted);
}

QCoro::Task<QList<OpeningDebt>> SupplierDebtsApi::_openingDebts(BusinessController& c, bool deleted) {
    // The flag asks for the deleted documents with deleted=true; otherwise no query is sent, not
    // deleted=false.
    auto call =
        _readItems(c, {u"supplier-opening-debts"_s},
                   deleted ? std::optional<ApiQuery>(ApiQuery{{u"deleted"_s, u"true"_s}}) : std::nullopt);
    co_return itemRecords<OpeningDebt>(co_await std::move(call));
}

QCoro::Task<OpeningDebt> SupplierDebtsApi::openingDebt(QString id) const {
    return answerRecord<OpeningDebt>(
        _readMap(_c, {u"supplier-opening-debts"_s, std::move(id)}, std::nullopt));
}

QCoro::Task<QList<OpeningDebtRevision>> SupplierDebtsApi::openingDebtRevisions(QString id) const {
    // The revisions are drawn from the answer's object by OpeningDebtRevision::listOf, so the call
    // goes through _readMap and not _readItems.
    return revisionsOf(
        _readMap(_c, {u"supplier-opening-debts"_s, std::move(id), u"revisions"_s}, std::nullopt));
}

QCoro::Task<QList<SimilarSupplier>> SupplierDebtsApi::similarSuppliers(QString name, QString phone) const {
    return answerRecords<SimilarSupplier>(_similarSuppliers(_c, std::move(name), std::move(phone)));
}

QCoro::Task<QList<QJsonObject>> SupplierDebtsApi::_similarSuppliers(BusinessController& c, QString name,
                                                                    QString phone) {
    // A blank name or phone is left out and the other one goes trimmed: " Farm " with an empty
    // phone asks for name=Farm alone. When both are blank the call is still made, without a query.
    ApiQuery query;
    if (!name.trimmed().isEmpty())
        query << qMakePair(u"name"_s, name.trimmed());
    if (!phone.trimmed().isEmpty())
        query << qMakePair(u"phone"_s, phone.trimmed());
    return _readItems(c, {u"suppliers-similar"_s},
                      query.isEmpty() ? std::nullopt : std::optional<ApiQuery>(query));
}

QCoro::Task<QList<SimilarFinanceName>> SupplierDebtsApi::similarFinanceNames(QString name) const {
    return _similarFinanceNames(_c, std::move(name));
}

QCoro::Task<QList<SimilarFinanceName>> SupplierDebtsApi::_similarFinanceNames(BusinessController& c,
                                                                              QString name) {
    // The length is taken after trimming. "ab " counts as 2 and ends the task with an empty list
    // and no request, while "abc" is sent.
    const QString trimmed = name.trimmed();
    if (trimmed.size() < 3)
        co_return {};
    auto namesCall = answerRecords<SimilarFinanceName>(
        _readItems(c, {u"finance-names-similar"_s}, ApiQuery{{u"name"_s, trimmed}}));
    co_return co_await std::move(namesCall);
}

// Drops the answer's object but not a failure: an exception of the call is rethrown by the await,
// so a caller of a void change still learns that it failed.
QCoro::Task<void> SupplierDebtsApi::_done(QCoro::Task<QJsonObject> call) {
    co_await std::move(call);
}

// ---- Changing -----------------------------------------------------------------------------

QCoro::Task<QJsonObject> SupplierDebtsApi::_post(BusinessController& c, QStringList segments,
                                                 QJsonObject body) {
    // The plain way to change something: no operation name, subject or version goes with the
    // request.
    auto call = c.api().post(pathOf(segments), body);
    co_return answerObject(co_await std::move(call));
}

QCoro::Task<QJsonObject> SupplierDebtsApi::_once(BusinessController& c, QStringList segments,
                                                 QJsonObject body, QString operation) {
    // The operation name decides what counts as a repeat, so it has to hold whatever makes two
    // acts different, such as the step and the document's id.
    auto call = c.api().postOnce(pathOf(segments), body, std::move(operation));
    co_return answerObject(co_await std::move(call));
}

QCoro::Task<QJsonObject> SupplierDebtsApi::_kept(BusinessController& c, QStringList segments,
                                                 QJsonObject body, QString subject) {
    // Differs from _once in what names the request: a subject handed in through the public method,
    // not an operation name built in this class.
    auto call = c.api().postKept(pathOf(segments), body, std::move(subject));
    co_return answerObject(co_await std::move(call));
}

QCoro::Task<QJsonObject> SupplierDebtsApi::_patch(BusinessController& c, QStringList segments,
                                                  QJsonObject body) {
    // Sends no version, so the change is not tied to the state the caller last read.
    auto call = c.api().patch(pathOf(segments), body);
    co_return answerObject(co_await std::move(call));
}

QCoro::Task<QJsonObject> SupplierDebtsApi::_patchVersioned(BusinessController& c, SupplierRecord supplier,
                                                           QJsonObject changes) {
    // A version the server sent that is no whole number refuses the change: sent without one, it
    // would go through unconditionally over whatever the supplier holds now.
    const QJsonValue sent = supplier.json.value(u"version");
    // Three cases meet here. A version of 3 goes along with the change; a missing or null one lets
    // the change go without a condition; one such as 2.5 fails the task before a request is made.
    if (!supplier.version && !sent.isUndefined() && !sent.isNull())
        throw FormatException(u"the supplier's version is not a whole number"_s);
    std::optional<ApiVersion> version;
    if (supplier.version)
        version = ApiVersion(*supplier.version);
    // The version travels beside the body, which holds the changed members alone.
    auto call = c.api().patch(pathOf({u"suppliers"_s, supplier.id}), changes, std::move(version));
    co_return answerObject(co_await std::move(call));
}

// The prefix keeps kinds of act apart under one supplier: for supplier 42, paying has the subject
// supplier-pay:42 and closing an advance has advance-close:42. Changing a prefix changes the name
// under which a request is kept.
QString SupplierDebtsApi::paySubject(const QString& supplierId) {
    return u"supplier-pay:"_s + supplierId;
}

QString SupplierDebtsApi::advanceCloseSubject(const QString& supplierId) {
    return u"advance-close:"_s + supplierId;
}

QString SupplierDebtsApi::paymentOrderSubject(const QString& supplierId) {
    return u"payment-order:"_s + supplierId;
}

QCoro::Task<void> SupplierDebtsApi::paySupplier(QJsonObject body, QString subject) const {
    // The body is sent as the caller built it; nothing in it is checked or added here.
    return _done(_kept(_c, {u"supplier-payments"_s}, std::move(body), std::move(subject)));
}

QCoro::Task<void> SupplierDebtsApi::closeAdvance(QJsonObject body, QString subject) const {
    return _done(_kept(_c, {u"supplier-advance-closures"_s}, std::move(body), std::move(subject)));
}

QCoro::Task<PaymentOrder> SupplierDebtsApi::createPaymentOrder(QJsonObject body, QString subject) const {
    // Kept under a subject like a payment, but here the answer counts: the new order is read from
    // it.
    return answerRecord<PaymentOrder>(_kept(_c, {u"payment-orders"_s}, std::move(body), std::move(subject)));
}

QCoro::Task<void> SupplierDebtsApi::payPaymentOrder(QString orderId, QDate day) const {
    // Built before orderId is moved into the segments. Inside the call the arguments are evaluated
    // in no fixed order, so the name could be made from an id already emptied. Order 15 gives
    // payment-order-pay:15; the day is not part of the name.
    const QString operation = u"payment-order-pay:"_s + orderId;
    return _done(_once(_c, {u"payment-orders"_s, std::move(orderId), u"pay"_s},
                       QJsonObject{{u"date"_s, ymd(day)}}, operation));
}

QCoro::Task<void> SupplierDebtsApi::cancelPaymentOrder(QString orderId, QString reason) const {
    // Needs no operation name, so the id can be moved straight into the path; the reason goes in
    // the body.
    return _done(_post(_c, {u"payment-orders"_s, std::move(orderId), u"cancel"_s},
                       QJsonObject{{u"reason"_s, reason}}));
}

QCoro::Task<PaymentOrderBankFile> SupplierDebtsApi::exportPaymentOrders(QStringList ids) const {
    // The word export stands where the other calls have an order's id. The ids go in the body, so
    // one request covers all the chosen orders and gives one file record.
    return answerRecord<PaymentOrderBankFile>(_post(
        _c, {u"payment-orders"_s, u"export"_s}, QJsonObject{{u"ids"_s, QJsonArray::fromStringList(ids)}}));
}

QCoro::Task<void> SupplierDebtsApi::setSupplierBankDetails(SupplierRecord supplier,
                                                           SupplierBankDetails details) const {
    // Takes the supplier's record and not just its id, because the patch is made against the
    // version it was read with.
    return _done(_patchVersioned(_c, std::move(supplier), details.toJson()));
}

QCoro::Task<void> SupplierDebtsApi::setAccountBankDetails(QString accountId, AccountBankDetailsInput details) const {
    // The account is known here by its id alone, so there is no version to send with the patch.
    return _done(
        _patch(_c, {u"financial-accounts"_s, std::move(accountId), u"bank-details"_s}, details.toJson()));
}

QCoro::Task<void> SupplierDebtsApi::mergeSupplier(QString supplierId, QString intoSupplierId,
                                                  std::optional<QString> reason) const {
    // The supplier in the path is the one merged, and the one in the body is the one it goes into;
    // swapping them would merge the other way round. The reason is left out when there is none.
    QJsonObject body{{u"intoSupplierId"_s, intoSupplierId}};
    if (reason)
        body.insert(u"reason"_s, *reason);
    // The target is part of the operation: a merge retried into another supplier is another
    // merge, not a repeat of the first under its key.
    const QString operation = u"supplier-merge:"_s + supplierId + u':' + intoSupplierId;
    // Merging supplier 5 into 9 runs as supplier-merge:5:9. supplierId can be moved here because
    // the name is already built.
    return _done(_once(_c, {u"suppliers"_s, std::move(supplierId), u"merge"_s}, std::move(body), operation));
}

QCoro::Task<void> SupplierDebtsApi::completeTillSupplier(SupplierRecord supplier, TillSupplierChanges changes) const {
    return _complete(_c, std::move(supplier), changes.toJson());
}

QCoro::Task<void> SupplierDebtsApi::_complete(BusinessController& c, SupplierRecord supplier,
                                              QJsonObject changes) {
    // The changes go first and the review second. A failed patch throws at its await, so the
    // supplier is not reviewed without the details meant for it. With nothing changed the patch is
    // skipped, its version check included, and the review alone is sent.
    if (!changes.isEmpty()) {
        // The supplier is copied and not moved, since its id is still needed for the review's
        // path.
        auto patchCall = _patchVersioned(c, supplier, changes);
        co_await std::move(patchCall);
    }
    auto reviewCall = _post(c, {u"suppliers"_s, supplier.id, u"review"_s}, QJsonObject());
    co_await std::move(reviewCall);
}

QCoro::Task<OpeningDebt> SupplierDebtsApi::createOpeningDebt(OpeningDebtDraft draft, QString key) const {
    return answerRecord<OpeningDebt>(_createOpening(_c, std::move(draft), std::move(key)));
}

QCoro::Task<QJsonObject> SupplierDebtsApi::_createOpening(BusinessController& c, OpeningDebtDraft draft,
                                                          QString key) {
    // The key is the caller's, because a new document has no id yet that could name the operation
    // as in the later steps. The path is fixed and holds no id, so it does not go through pathOf.
    auto call = c.api().postDraft(u"/supplier-opening-debts"_s, draft.body(), std::move(key));
    co_return answerObject(co_await std::move(call));
}

QCoro::Task<OpeningDebt> SupplierDebtsApi::saveOpeningDebt(OpeningDebt document,
                                                           OpeningDebtDraft draft) const {
    return answerRecord<OpeningDebt>(_saveOpening(_c, std::move(document), std::move(draft)));
}

QCoro::Task<QJsonObject> SupplierDebtsApi::_saveOpening(BusinessController& c, OpeningDebt document,
                                                        OpeningDebtDraft draft) {
    // The body is the draft's, with the version of the document being replaced added to it. Here
    // the version goes inside the body, unlike a supplier's patch, and a document without one
    // sends none.
    QJsonObject body = draft.body();
    if (document.version)
        body.insert(u"version"_s, *document.version);
    auto call = c.api().put(pathOf({u"supplier-opening-debts"_s, document.id}), body);
    co_return answerObject(co_await std::move(call));
}

QCoro::Task<OpeningDebt> SupplierDebtsApi::reviseOpeningDebt(QString id, OpeningDebtDraft draft) const {
    // Named before the id is moved. Document 12 gives opening-debt-save:12, the very form
    // openingStep makes, so a step called save there would share this name.
    const QString operation = u"opening-debt-save:"_s + id;
    return answerRecord<OpeningDebt>(
        _once(_c, {u"supplier-opening-debts"_s, std::move(id), u"save"_s}, draft.body(), operation));
}

namespace {
// A step of an opening debt document, named once by the step and the document.
QString openingStep(const QString& step, const QString& id) {
    // Document 12 gives opening-debt-post:12 for posting and opening-debt-unpost:12 for unposting.
    // With the step in the name, the second is an act of its own and not a repeat of the first.
    return u"opening-debt-"_s + step + u':' + id;
}
} // namespace

QCoro::Task<OpeningDebt> SupplierDebtsApi::postOpeningDebt(QString id) const {
    // The id is copied into the segments and not moved, because openingStep reads it in the same
    // call and the order of the arguments is not fixed. The empty braces are an empty body.
    return answerRecord<OpeningDebt>(
        _once(_c, {u"supplier-opening-debts"_s, id, u"post"_s}, {}, openingStep(u"post"_s, id)));
}

QCoro::Task<OpeningDebt> SupplierDebtsApi::unpostOpeningDebt(QString id) const {
    // Like the other steps, it reads the answer as the document again, so the caller gets a new
    // record to replace its own.
    return answerRecord<OpeningDebt>(
        _once(_c, {u"supplier-opening-debts"_s, id, u"unpost"_s}, {}, openingStep(u"unpost"_s, id)));
}

QCoro::Task<OpeningDebt> SupplierDebtsApi::reverseOpeningDebt(QString id, QString reason) const {
    // Takes a reason, which unposting does not, and has a path and operation name apart from it.
    return answerRecord<OpeningDebt>(_once(_c, {u"supplier-opening-debts"_s, id, u"reverse"_s},
                                           QJsonObject{{u"reason"_s, reason}},
                                           openingStep(u"reverse"_s, id)));
}

QCoro::Task<OpeningDebt> SupplierDebtsApi::deleteOpeningDebt(QString id, QString reason) const {
    // Deleting is a post with a reason, not an HTTP delete, and it still answers with a document.
    // Deleted documents can be listed with openingDebts(true).
    return answerRecord<OpeningDebt>(_once(_c, {u"supplier-opening-debts"_s, id, u"delete"_s},
                                           QJsonObject{{u"reason"_s, reason}}, openingStep(u"delete"_s, id)));
}

QCoro::Task<OpeningDebt> SupplierDebtsApi::restoreOpeningDebt(QString id) const {
    // The counterpart of deleteOpeningDebt, named as a step of its own; it sends no reason.
    return answerRecord<OpeningDebt>(
        _once(_c, {u"supplier-opening-debts"_s, id, u"restore"_s}, {}, openingStep(u"restore"_s, id)));
}

QCoro::Task<OpeningDebt> SupplierDebtsApi::cancelOpeningDebt(QString id, QString reason) const {
    // Goes out as a plain post, unlike the steps above, so there is no operation name to build and
    // the id can be moved into the path.
    return answerRecord<OpeningDebt>(_post(_c, {u"supplier-opening-debts"_s, std::move(id), u"cancel"_s},
                                           QJsonObject{{u"reason"_s, reason}}));
}
