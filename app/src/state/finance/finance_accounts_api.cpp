// The money account, transaction, bank statement and reconciliation calls of FinanceApi.

#include "api/api_exception.h"
#include "state/common/answers.h"
#include "state/common/business_controller.h"
#include "state/common/record_answers.h"
#include "state/finance/account_card_records.h"
#include "state/finance/account_register_records.h"
#include "state/finance/bank_statement_records.h"
#include "state/finance/daily_expense_records.h"
#include "state/finance/finance_api.h"
#include "state/finance/finance_api_parts.h"
#include "state/finance/posting_records.h"
#include "state/finance/reconciliation_records.h"
#include "state/finance/statement_format_records.h"

#include <QJsonArray>

#include <algorithm>
#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

using namespace finance_parts;

namespace {

// The three roots are segments handed to apiPath and carry no slash, unlike settingsPath, which
// goes to the client as a whole path.
const QString accountsRoot = u"financial-accounts"_s;
const QString transactionsRoot = u"financial-transactions"_s;
const QString reconciliationsRoot = u"reconciliations"_s;
const QString settingsPath = u"/company-settings"_s;
// The one key both for reading the setting in _commissionCategoryOf and for writing it in
// setSettlementCommissionCategory, so the two cannot drift apart.
const QString commissionCategoryKey = u"settlementCommissionCategoryId"_s;

QString accountPath(const QString& id, const QString& what) {
    return apiPath({accountsRoot, id, what});
}

QString transactionPath(const QString& id, const QString& action) {
    return apiPath({transactionsRoot, id, action});
}

// With "actual" as the last part the segments are reconciliations, the reconciliation's id, lines,
// the line's id, actual.
QString linePath(const QString& id, const QString& lineId, const QString& what) {
    return apiPath({reconciliationsRoot, id, u"lines"_s, lineId, what});
}

// Without a day the member stays out of the body altogether; compare columnOf, which writes a
// null.
void insertDayWhenGiven(QJsonObject& body, const QString& name, const std::optional<QDate>& day) {
    if (day)
        body.insert(name, ymd(*day));
}

// The test is on the optional and not on the number, so column 0 is sent as 0 and only an unset
// column becomes null.
QJsonValue columnOf(const std::optional<int>& column) {
    return column ? QJsonValue(*column) : QJsonValue();
}

// A refusal of the source account's money or state is a refusal of the source field, so that
// the form shows it under that field.
QCoro::Task<void> sourceRefusedAsField(QCoro::Task<void> call) {
    // The call must be awaited inside the try: its refusal surfaces at the co_await, not where the
    // task was made.
    try {
        co_await std::move(call);
    } catch (const ApiException& refusal) {
        // A refusal without a rule differs from both texts, so it is rethrown unchanged as well;
        // past this check the rule surely has a value and may be dereferenced.
        const std::optional<QString> rule = refusal.rule();
        if (rule != u"INSUFFICIENT_FUNDS" && rule != u"ACCOUNT_CLOSED")
            throw;
        // A refusal with the rule INSUFFICIENT_FUNDS leaves here as VALIDATION_FAILED whose
        // details hold one entry in "fields": field "fromAccountId" with one reason, made of that
        // rule and the server's message. The status code, message and correlation id are carried
        // over, so only the code and the details change.
        const QJsonObject reason{{u"rule"_s, *rule}, {u"message"_s, refusal.message}};
        const QJsonObject field{{u"field"_s, u"fromAccountId"_s}, {u"reasons"_s, QJsonArray{reason}}};
        throw ApiException(refusal.statusCode, u"VALIDATION_FAILED"_s, refusal.message,
                           QJsonObject{{u"fields"_s, QJsonArray{field}}}, refusal.correlationId);
    }
}

} // namespace

// The pattern of the list reads here: _items fetches the entries and answerRecords makes records
// of them, while a single answer goes through _objectOf and answerRecord. Such a method is no
// coroutine itself; it builds path, query and body at the call and hands back the inner task.
QCoro::Task<QList<MoneyAccount>> FinanceApi::accounts(bool network) const {
    return answerRecords<MoneyAccount>(_items(u"/financial-accounts"_s, _scope(network)));
}

// Type and name are always sent; bank, holder and branch go in only when given. The operation name
// is fixed and holds none of the account's values.
QCoro::Task<MoneyAccount> FinanceApi::createAccount(NewAccount account) const {
    QJsonObject body{{u"type"_s, account.type}, {u"name"_s, account.name}};
    insertWhenGiven(body, u"bank"_s, account.bank);
    insertWhenGiven(body, u"holderUserId"_s, account.holderUserId);
    insertWhenGiven(body, u"restaurantId"_s, account.restaurantId);
    return answerRecord<MoneyAccount>(_objectOf(_c.api().postKept(apiPath({accountsRoot}), body, u"money-account"_s)));
}

QCoro::Task<QList<AccountEntry>> FinanceApi::accountEntries(QString id) const {
    return answerRecords<AccountEntry>(_items(accountPath(id, u"entries"_s)));
}

QCoro::Task<QList<AccountCount>> FinanceApi::moneyCounts(QString id) const {
    return answerRecords<AccountCount>(_items(accountPath(id, u"counts"_s)));
}

// Both amounts are turned to text once and used in the body and in the operation name, so the two
// agree. A recount that finds 90.00 instead of 100.00 therefore gets another name, while a retry
// of the same count keeps its own.
QCoro::Task<AccountCount> FinanceApi::countMoney(QString id, MoneyCount count) const {
    const QString seen = count.seenBalance.toApi();
    const QString counted = count.countedAmount.toApi();
    QJsonObject body{{u"seenBalance"_s, seen}, {u"countedAmount"_s, counted}, {u"reason"_s, count.reason}};
    insertWhenGiven(body, u"categoryId"_s, count.categoryId);
    return answerRecord<AccountCount>(_objectOf(_c.api().postOnce(
        accountPath(id, u"counts"_s), body, operationName(u"money-count"_s, {id, seen, counted}))));
}

// The scope is asked with its network flag fixed to true, as in accountRegister; the span's own
// network member does not decide it.
QCoro::Task<AccountArrivals> FinanceApi::arrivals(QString id, FinanceSpan span) const {
    return answerRecord<AccountArrivals>(
        _objectOf(_c.api().get(accountPath(id, u"arrivals"_s), _scope(true, _period(span)))));
}

QCoro::Task<AccountRegister> FinanceApi::accountRegister(QString id, RegisterQuery q) const {
    FinanceQueryExtras extras = _period({.from = q.from, .to = q.to});
    // The kinds are sorted in a copy, so the same choice gives the same query text in whatever
    // order it was made: B and A are sent as "A,B", just as A and B are.
    QStringList kinds = q.kinds;
    std::sort(kinds.begin(), kinds.end());
    const QString search = q.search.trimmed();
    // No chosen kind and a search of blanks only both become none rather than an empty text.
    extras.append({{u"kind"_s, kinds.isEmpty() ? std::nullopt : std::optional(kinds.join(u','))},
                   {u"q"_s, search.isEmpty() ? std::nullopt : std::optional(search)}});
    return answerRecord<AccountRegister>(
        _objectOf(_c.api().get(accountPath(id, u"register"_s), _scope(true, extras))));
}

// The flag decides under which name the id travels: openingLineId for an opening line, documentId
// otherwise. An allocation never carries both.
QJsonObject RegisterAllocation::toJson() const {
    return {{opening ? u"openingLineId"_s : u"documentId"_s, id}, {u"amount"_s, amount.toApi()}};
}

// The key comes from the caller and is not built from the entry's values, so the caller decides
// what is a retry and what is a new entry. Two entries of the same day, direction and amount can
// be told apart only by it.
QCoro::Task<AccountRegisterLine> FinanceApi::registerEntry(QString id, RegisterEntry entry,
                                                           QString key) const {
    QJsonObject body{
        {u"date"_s, ymd(entry.date)}, {u"direction"_s, entry.direction}, {u"amount"_s, entry.amount.toApi()}};
    insertWhenGiven(body, u"counterAccountId"_s, entry.counterAccountId);
    insertWhenGiven(body, u"categoryId"_s, entry.categoryId);
    insertWhenGiven(body, u"supplierId"_s, entry.supplierId);
    insertWhenGiven(body, u"documentId"_s, entry.documentId);
    insertWhenGiven(body, u"openingLineId"_s, entry.openingLineId);
    // An entry without allocations is sent with no such member, not with an empty array.
    if (!entry.allocations.isEmpty()) {
        QJsonArray allocations;
        for (const RegisterAllocation& allocation : entry.allocations)
            allocations.append(allocation.toJson());
        body.insert(u"allocations"_s, allocations);
    }
    insertWhenNotEmpty(body, u"comment"_s, entry.comment);
    return answerRecord<AccountRegisterLine>(
        _objectOf(_c.api().postDraft(accountPath(id, u"register-entries"_s), body, std::move(key))));
}

// Keeps the entries that have a userId member, in their order. Only the presence of the key
// counts, so an entry whose userId is null is kept too. The listing is taken by value and moved
// into the co_await, so the coroutine owns the task it waits for.
QCoro::Task<QList<QJsonObject>> FinanceApi::_withUser(QCoro::Task<QList<QJsonObject>> listing) {
    const QList<QJsonObject> items = co_await std::move(listing);
    QList<QJsonObject> kept;
    for (const QJsonObject& item : items)
        if (item.contains(u"userId"_s))
            kept.append(item);
    co_return kept;
}

// The filter works on the raw JSON objects and so has to run before answerRecords makes holders of
// them.
QCoro::Task<QList<PettyCashHolder>> FinanceApi::pettyCashHolders(QString branchId) const {
    return answerRecords<PettyCashHolder>(
        _withUser(_items(apiPath({u"restaurants"_s, branchId, u"till-employees"_s}))));
}

// The two flags are sent as "true" or not set at all; "false" is never written. The day range goes
// through _period, as it does for the other lists.
QCoro::Task<QList<MoneyTransaction>> FinanceApi::transactions(TransactionsQuery q) const {
    FinanceQueryExtras extras{{u"type"_s, q.type},
                              {u"status"_s, q.status},
                              {u"unclassified"_s, q.unclassified ? std::optional(u"true"_s) : std::nullopt}};
    extras.append(_period({.from = q.from, .to = q.to}));
    extras.append({u"deleted"_s, q.deleted ? std::optional(u"true"_s) : std::nullopt});
    return answerRecords<MoneyTransaction>(_items(u"/financial-transactions"_s, _scope(q.network, extras)));
}

// Reads the same path as transactions, with the type fixed to EXPENSE, but into the shorter
// DailyExpense record. A span that does not say whether it covers the network counts as one that
// does not. Nothing here marks the entries with their list; that is left to the merge.
QCoro::Task<QList<DailyExpense>> FinanceApi::expensesOf(FinanceSpan span) const {
    FinanceQueryExtras extras{{u"type"_s, u"EXPENSE"_s}};
    extras.append(_period(span));
    return answerRecords<DailyExpense>(
        _items(u"/financial-transactions"_s, _scope(span.network.value_or(false), extras)));
}

QCoro::Task<MoneyTransaction> FinanceApi::financialTransaction(QString id) const {
    return answerRecord<MoneyTransaction>(_objectOf(_c.api().get(apiPath({transactionsRoot, id}))));
}

QCoro::Task<MoneyTransaction> FinanceApi::saveTransaction(QString id, TransactionEdit edit) const {
    // The body starts empty and takes only what the edit holds, so a field that was not edited is
    // not mentioned to the server.
    QJsonObject body;
    // The moment is sent in UTC with milliseconds: 12:30 at an offset of +03:00 goes out as
    // 09:30:00.000Z of the same day. Without toUTC() the text would depend on the zone the value
    // was made in.
    if (edit.occurredAt)
        body.insert(u"occurredAt"_s, edit.occurredAt->toUTC().toString(Qt::ISODateWithMs));
    if (edit.amount)
        body.insert(u"amount"_s, edit.amount->toApi());
    insertWhenGiven(body, u"fromAccountId"_s, edit.fromAccountId);
    insertWhenGiven(body, u"toAccountId"_s, edit.toAccountId);
    insertWhenGiven(body, u"categoryId"_s, edit.categoryId);
    insertWhenGiven(body, u"counterparty"_s, edit.counterparty);
    insertWhenGiven(body, u"documentRef"_s, edit.documentRef);
    insertWhenGiven(body, u"comment"_s, edit.comment);
    insertWhenGiven(body, u"reason"_s, edit.reason);
    return answerRecord<MoneyTransaction>(
        _objectOf(_c.api().postOnce(transactionPath(id, u"save"_s), body, u"money-save:"_s + id)));
}

// Named after the transaction, as its unposting is: a second press after a lost answer is the
// same post under the same key.
QCoro::Task<MoneyTransaction> FinanceApi::postTransaction(QString id) const {
    return answerRecord<MoneyTransaction>(
        _objectOf(_c.api().postOnce(transactionPath(id, u"post"_s), QJsonObject(), u"money-post:"_s + id)));
}

// The prefix keeps this apart from posting the same transaction: for id 42 the names are
// money-post:42 and money-unpost:42.
QCoro::Task<MoneyTransaction> FinanceApi::unpostTransaction(QString id) const {
    return answerRecord<MoneyTransaction>(_objectOf(
        _c.api().postOnce(transactionPath(id, u"unpost"_s), QJsonObject(), u"money-unpost:"_s + id)));
}

// Sent by a plain post without an operation name, as reversing and classifying are, whereas
// deleting, restoring and posting are named after the transaction.
QCoro::Task<MoneyTransaction> FinanceApi::cancelTransaction(QString id, QString reason) const {
    return answerRecord<MoneyTransaction>(
        _objectOf(_c.api().post(transactionPath(id, u"cancel"_s), reasonBody(reason))));
}

QCoro::Task<MoneyTransaction> FinanceApi::deleteTransaction(QString id, QString reason) const {
    return answerRecord<MoneyTransaction>(_objectOf(
        _c.api().postOnce(transactionPath(id, u"delete"_s), reasonBody(reason), u"money-delete:"_s + id)));
}

// The path carries all there is to say, so the body is an empty JSON object.
QCoro::Task<MoneyTransaction> FinanceApi::restoreTransaction(QString id) const {
    return answerRecord<MoneyTransaction>(_objectOf(
        _c.api().postOnce(transactionPath(id, u"restore"_s), QJsonObject(), u"money-restore:"_s + id)));
}

QCoro::Task<MoneyTransaction> FinanceApi::reverseTransaction(QString id, QString reason) const {
    return answerRecord<MoneyTransaction>(
        _objectOf(_c.api().post(transactionPath(id, u"reverse"_s), reasonBody(reason))));
}

QCoro::Task<MoneyTransaction> FinanceApi::classifyTransaction(QString id, QString categoryId) const {
    return answerRecord<MoneyTransaction>(_objectOf(
        _c.api().post(transactionPath(id, u"classify"_s), QJsonObject{{u"categoryId"_s, categoryId}})));
}

QCoro::Task<QList<Posting>> FinanceApi::postings(QString id) const {
    return answerRecords<Posting>(_items(transactionPath(id, u"postings"_s)));
}

// One record holds the whole history, so the answer is read as an object and not as a list, unlike
// postings.
QCoro::Task<MoneyRevisionHistory> FinanceApi::transactionRevisions(QString id) const {
    return answerRecord<MoneyRevisionHistory>(_objectOf(_c.api().get(transactionPath(id, u"revisions"_s))));
}

// The quick operations' names carry their values: a retry of the same operation keeps its key,
// and a different one started meanwhile is not taken for it. An expense and a transfer are kept
// with their requests, so a reopened form can send the unanswered one again.
QString FinanceApi::expenseSubject() {
    return u"expense"_s;
}

QString FinanceApi::transferSubject() {
    return u"transfer"_s;
}

// The subject holds the branch, so the deposits of two branches are kept apart, while an expense
// and a transfer have one subject each for all branches. Code that looks for a kept request has to
// take its subject from these functions, or it will not match the one the post used.
QString FinanceApi::safeDepositSubject(const QString& branchId) {
    return u"safe-deposit:"_s + branchId;
}

// Account, amount and category always go in. An expense without a branch is sent with no
// restaurantId member, and texts left empty in the form are not sent either.
QCoro::Task<MoneyTransaction> FinanceApi::createExpense(Expense e) const {
    const QString amount = e.amount.toApi();
    QJsonObject body{
        {u"fromAccountId"_s, e.fromAccountId}, {u"amount"_s, amount}, {u"categoryId"_s, e.categoryId}};
    insertWhenGiven(body, u"restaurantId"_s, e.restaurantId);
    insertWhenNotEmpty(body, u"counterparty"_s, e.counterparty);
    insertWhenNotEmpty(body, u"documentRef"_s, e.documentRef);
    insertWhenNotEmpty(body, u"comment"_s, e.comment);
    return answerRecord<MoneyTransaction>(
        _objectOf(_c.api().postKept(u"/financial-transactions/expenses"_s, body, expenseSubject())));
}

// The comment is always part of the body, even when it is empty, unlike in createExpense.
QCoro::Task<MoneyTransaction> FinanceApi::transfer(Transfer t) const {
    const QString amount = t.amount.toApi();
    const QJsonObject body{{u"fromAccountId"_s, t.fromAccountId},
                           {u"toAccountId"_s, t.toAccountId},
                           {u"amount"_s, amount},
                           {u"comment"_s, t.comment}};
    return answerRecord<MoneyTransaction>(
        _objectOf(_c.api().postKept(u"/financial-transactions/transfers"_s, body, transferSubject())));
}

// The name holds account, direction and amount, so two corrections of 50.00 on one account in
// opposite directions are two operations, while a repeated press is the same one.
QCoro::Task<MoneyTransaction> FinanceApi::adjustment(Adjustment a) const {
    const QString amount = a.amount.toApi();
    const QJsonObject body{{u"accountId"_s, a.accountId},
                           {u"direction"_s, a.direction},
                           {u"amount"_s, amount},
                           {u"reason"_s, a.reason}};
    const QString name = operationName(u"adjustment"_s, {a.accountId, a.direction, amount});
    return answerRecord<MoneyTransaction>(
        _objectOf(_c.api().postOnce(u"/financial-transactions/adjustments"_s, body, name)));
}

// Moves a gross sum from a clearing account to a bank account less a commission; both sums are
// sent as given and nothing is subtracted here.
QCoro::Task<MoneyTransaction> FinanceApi::settlement(Settlement s) const {
    const QString gross = s.gross.toApi();
    const QString commission = s.commission.toApi();
    QJsonObject body{{u"clearingAccountId"_s, s.clearingAccountId},
                     {u"bankAccountId"_s, s.bankAccountId},
                     {u"gross"_s, gross},
                     {u"commission"_s, commission}};
    insertWhenGiven(body, u"documentRef"_s, s.documentRef);
    // An exact moment wins over a plain day, and both go under the same member: the moment as UTC
    // text with milliseconds, the day as year, month and day. With neither, the member is left
    // out.
    if (s.occurredAtTime)
        body.insert(u"occurredAt"_s, s.occurredAtTime->toUTC().toString(Qt::ISODateWithMs));
    else
        insertDayWhenGiven(body, u"occurredAt"_s, s.occurredAt);
    insertDayWhenGiven(body, u"periodFrom"_s, s.periodFrom);
    insertDayWhenGiven(body, u"periodTo"_s, s.periodTo);
    insertWhenGiven(body, u"commissionCategoryId"_s, s.commissionCategoryId);
    // The sums are in the name in the same text form as in the body, so changing only the
    // commission already makes another operation.
    const QString name =
        operationName(u"settlement"_s, {s.clearingAccountId, s.bankAccountId, gross, commission});
    return answerRecord<MoneyTransaction>(
        _objectOf(_c.api().postOnce(u"/financial-transactions/settlements"_s, body, name)));
}

// The amount goes in as the deposit holds it, without the toApi() step of the other calls. The
// wrapper has to be outermost: it can turn a refusal about the source account into a field error
// only when the whole call is awaited inside it.
QCoro::Task<void> FinanceApi::safeDeposit(QString branchId, SafeDeposit d) const {
    QJsonObject body{{u"amount"_s, d.amount}, {u"reason"_s, d.reason}};
    insertWhenGiven(body, u"fromAccountId"_s, d.fromAccountId);
    insertWhenGiven(body, u"categoryId"_s, d.categoryId);
    return sourceRefusedAsField(writeDone(_objectOf(_c.api().postKept(
        apiPath({u"restaurants"_s, branchId, u"safe-deposits"_s}), body, safeDepositSubject(branchId)))));
}

// Only a JSON string counts as a category. The null that setSettlementCommissionCategory writes
// for no category reads back as none, and so does a value of another type.
QCoro::Task<std::optional<QString>> FinanceApi::_commissionCategoryOf(QCoro::Task<QJsonValue> call) {
    auto reading = _setting(std::move(call), commissionCategoryKey);
    const QJsonValue value = co_await std::move(reading);
    co_return value.isString() ? std::optional(value.toString()) : std::nullopt;
}

QCoro::Task<std::optional<QString>> FinanceApi::settlementCommissionCategory() const {
    return _commissionCategoryOf(_c.api().get(settingsPath));
}

// No category is sent as an explicit null, since a member left out would not tell the server to
// clear the setting. The body names this one setting and no other.
QCoro::Task<void> FinanceApi::setSettlementCommissionCategory(std::optional<QString> categoryId) const {
    const QJsonValue value = categoryId ? QJsonValue(*categoryId) : QJsonValue();
    return writeDone(_objectOf(_c.api().patch(settingsPath, QJsonObject{{commissionCategoryKey, value}})));
}

QCoro::Task<QList<BankStatement>> FinanceApi::statements(QString accountId) const {
    return answerRecords<BankStatement>(_items(accountPath(accountId, u"statements"_s)));
}

QCoro::Task<BankStatement> FinanceApi::uploadStatement(QString accountId, StatementFile file) const {
    // Base64 text is plain ASCII, so reading it as Latin-1 loses nothing.
    const QString content = QString::fromLatin1(file.bytes.toBase64());
    QJsonObject body{{u"fileName"_s, file.fileName}, {u"contentBase64"_s, content}};
    insertWhenGiven(body, u"formatId"_s, file.formatId);
    // The number in the name is the length of the base64 text, not of the file: 300 bytes give 400
    // characters, so may.csv for account 7 is named statement:7:400:may.csv.
    const QString name =
        u"statement:"_s + accountId + u':' + QString::number(content.size()) + u':' + file.fileName;
    return answerRecord<BankStatement>(
        _objectOf(_c.api().postOnce(accountPath(accountId, u"statements"_s), body, name)));
}

QCoro::Task<BankStatement> FinanceApi::statement(QString id) const {
    return answerRecord<BankStatement>(_objectOf(_c.api().get(apiPath({u"bank-statements"_s, id}))));
}

// The body goes out as the caller made it, and its shape depends on the action. The answer is read
// as the whole statement, not just the line.
QCoro::Task<BankStatement> FinanceApi::statementLine(QString lineId, QString action, QJsonObject body) const {
    static const QStringList actions{u"match"_s, u"post"_s, u"settle"_s, u"ignore"_s, u"reopen"_s};
    // This method is no coroutine, so for an unknown action the exception leaves at the call
    // itself, before there is a task to await, and no request is made.
    if (!actions.contains(action))
        throw std::invalid_argument("not an action on a statement line");
    return answerRecord<BankStatement>(
        _objectOf(_c.api().postOnce(apiPath({u"bank-statement-lines"_s, lineId, action}), body,
                                    u"statement-line:"_s + lineId + u':' + action)));
}

QCoro::Task<StatementFormats> FinanceApi::statementFormats() const {
    return answerRecord<StatementFormats>(_objectOf(_c.api().get(u"/bank-statement-formats"_s)));
}

QCoro::Task<StatementFormatRecord> FinanceApi::saveStatementFormat(std::optional<QString> id,
                                                                   StatementFormat f) const {
    // Every field is sent on each save, with null for a column that is not set, so a patch can
    // also clear a column that the stored format had.
    const QJsonObject body{{u"name"_s, f.name},
                           {u"encoding"_s, f.encoding},
                           {u"delimiter"_s, f.delimiter},
                           {u"skipRows"_s, f.skipRows},
                           {u"dateFormat"_s, f.dateFormat},
                           {u"decimalComma"_s, f.decimalComma},
                           {u"dateColumn"_s, columnOf(f.dateColumn)},
                           {u"amountColumn"_s, columnOf(f.amountColumn)},
                           {u"inColumn"_s, columnOf(f.inColumn)},
                           {u"outColumn"_s, columnOf(f.outColumn)},
                           {u"purposeColumn"_s, columnOf(f.purposeColumn)},
                           {u"counterpartyColumn"_s, columnOf(f.counterpartyColumn)},
                           {u"taxIdColumn"_s, columnOf(f.taxIdColumn)},
                           {u"docNoColumn"_s, columnOf(f.docNoColumn)},
                           {u"active"_s, f.active}};
    // No id means a new format, which is posted to the list; with an id the same body is patched
    // onto that format.
    if (!id)
        return answerRecord<StatementFormatRecord>(
            _objectOf(_c.api().post(u"/bank-statement-formats"_s, body)));
    return answerRecord<StatementFormatRecord>(
        _objectOf(_c.api().patch(apiPath({u"bank-statement-formats"_s, *id}), body)));
}

// The day is turned into text first, because the query extras take optional texts.
QCoro::Task<QList<Reconciliation>> FinanceApi::reconciliations(ReconciliationsQuery q) const {
    const std::optional<QString> to = q.to ? std::optional(ymd(*q.to)) : std::nullopt;
    return answerRecords<Reconciliation>(
        _items(u"/reconciliations"_s, _scope(q.network, {{u"status"_s, q.status}, {u"to"_s, to}})));
}

// The scope, which the reads send as a query, goes into the body here. The date is inserted last,
// so it would replace a scope entry of the same name.
QCoro::Task<Reconciliation> FinanceApi::openReconciliation(QDate businessDate, bool network) const {
    QJsonObject body;
    for (const auto& [name, value] : _scope(network))
        body.insert(name, value);
    body.insert(u"businessDate"_s, ymd(businessDate));
    return answerRecord<Reconciliation>(_objectOf(_c.api().post(u"/reconciliations"_s, body)));
}

QCoro::Task<Reconciliation> FinanceApi::reconciliation(QString id) const {
    return answerRecord<Reconciliation>(_objectOf(_c.api().get(apiPath({reconciliationsRoot, id}))));
}

// Turns the amount into its API text and passes it to the overload below, so both send the same
// request.
QCoro::Task<Reconciliation> FinanceApi::enterActual(QString id, QString lineId, Money actual,
                                                    std::optional<QString> comment) const {
    return enterActual(std::move(id), std::move(lineId), actual.toApi(), std::move(comment));
}

// The text is sent as given; it is not parsed or checked as an amount on the way.
QCoro::Task<Reconciliation> FinanceApi::enterActual(QString id, QString lineId, QString actual,
                                                    std::optional<QString> comment) const {
    QJsonObject body{{u"actual"_s, actual}};
    insertWhenGiven(body, u"comment"_s, comment);
    return answerRecord<Reconciliation>(_objectOf(_c.api().put(linePath(id, lineId, u"actual"_s), body)));
}

// The explanation always goes in, and the transaction or document that backs it only when given.
QCoro::Task<Reconciliation> FinanceApi::explainVariance(QString id, QString lineId,
                                                        VarianceExplanation explanation) const {
    QJsonObject body{{u"explanation"_s, explanation.explanation}};
    insertWhenGiven(body, u"transactionId"_s, explanation.transactionId);
    insertWhenGiven(body, u"documentRef"_s, explanation.documentRef);
    return answerRecord<Reconciliation>(_objectOf(_c.api().post(linePath(id, lineId, u"explain"_s), body)));
}

// The investigation is read from the line's operations path by a get.
QCoro::Task<VarianceInvestigation> FinanceApi::investigate(QString id, QString lineId) const {
    return answerRecord<VarianceInvestigation>(
        _objectOf(_c.api().get(linePath(id, lineId, u"operations"_s))));
}

// The answer is read as the whole reconciliation, as after entering an amount or explaining a
// variance, so the caller has the new state without a second read.
QCoro::Task<Reconciliation> FinanceApi::refreshSystem(QString id) const {
    return answerRecord<Reconciliation>(
        _objectOf(_c.api().post(apiPath({reconciliationsRoot, id, u"refresh"_s}), QJsonObject())));
}

// Only the id is sent, with an empty object as the body; no check of open variances is made on
// this side, so a refusal can only come from the server.
QCoro::Task<Reconciliation> FinanceApi::closeReconciliation(QString id) const {
    return answerRecord<Reconciliation>(
        _objectOf(_c.api().post(apiPath({reconciliationsRoot, id, u"close"_s}), QJsonObject())));
}
