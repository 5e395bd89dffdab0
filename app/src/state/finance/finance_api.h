#pragma once
// The finance operations of the central state: the rights checks (has is the program's test
// of any branch-level right) and the helpers the finance server calls share.
//
// A group is made as a temporary (FinanceApi(c).canSeePnl()) and its tasks run past it: a
// coroutine here never uses `this` after a suspension. Public members hand the controller and
// their arguments by value to a static coroutine.

#include "api/api_paths.h"
#include "state/common/money.h"
#include "state/finance/account_register_records.h"
#include "state/finance/arrivals_records.h"
#include "state/finance/cash_operation_records.h"
#include "state/finance/money_account_records.h"
#include "state/finance/money_transaction_records.h"
#include "state/finance/payment_type_records.h"
#include "state/finance/till_shift_records.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <QCoro/QCoroTask>

#include <optional>

struct AccountRegister;
struct AccountCount;
struct AccountEntry;
struct AccountTillCheck;
struct BankStatement;
struct CashBook;
struct CashOperation;
struct CashOrder;
struct CashTypeChangeList;
struct DailyExpense;
struct Posting;
struct Reconciliation;
struct StatementFormatRecord;
struct StatementFormats;
struct TillConsumption;
struct TillConsumptionLines;
struct TillCustodyEntry;
struct TillCustodyRow;
struct TillJournal;
struct TillListedShift;
struct TillReceiptsReport;
struct TillShiftSummary;
struct VarianceInvestigation;
class BusinessController;
struct ReportFilter;

// Extra query parameters in their order; one without a value is left out.
using FinanceQueryExtras = QList<QPair<QString, std::optional<QString>>>;

// A period of a finance read, and the read's network flag: unset, the call's own default.
struct FinanceSpan {
    std::optional<QDate> from;
    std::optional<QDate> to;
    std::optional<bool> network;
};

// Money of a confirmed payment type that goes to an account.
struct TillAllocation {
    QString accountId;
    Money amount;
};

// The cash of a shift accepted on its own: the counted amount is always sent.
struct CashAcceptance {
    Money countedAmount;
    QString comment;
    bool deductShortage = false;
};

// A whole shift accepted; without a counted amount the server takes the expected one.
struct TillAcceptance {
    std::optional<Money> countedAmount;
    QString comment;
    bool deductShortage = false;
};

// A correction of the cash a cashier holds on an account. Without a time the server books it
// now; without a comment none is sent.
struct CustodyCorrection {
    QString accountId;
    QString userId;
    Money amount;
    std::optional<QDateTime> occurredAt;
    QString reason;
    std::optional<QString> comment;
};

// Which payment checks a list reads.
struct TillChecksQuery {
    std::optional<QDate> from;
    std::optional<QDate> to;
    std::optional<QString> accountId;
    bool network = true;
};

// The cash operation journal's filters, each sent only when given.
struct CashJournalQuery {
    std::optional<QString> tillSessionId;
    std::optional<QDate> from;
    std::optional<QDate> to;
    std::optional<QString> restaurantId;
    std::optional<QString> direction;
    std::optional<QString> checkStatus;
    bool withoutPhoto = false;
    std::optional<qint64> number;
};

// A check of a cash operation: "CHECKED", "QUESTION" or "REJECTED".
struct CashCheck {
    QString status;
    std::optional<QString> comment;
    std::optional<Money> actualAmount;
};

// A new money account, its members as the accounts page fills them.
struct NewAccount {
    QString type;
    QString name;
    std::optional<QString> bank;
    std::optional<QString> holderUserId;
    std::optional<QString> restaurantId;
};

// A recount of an account against the balance the counter saw.
struct MoneyCount {
    Money seenBalance;
    Money countedAmount;
    QString reason;
    std::optional<QString> categoryId;
};

// Which entries an account's register reads: the kind codes chosen (none: all) and a search.
struct RegisterQuery {
    std::optional<QDate> from;
    std::optional<QDate> to;
    QStringList kinds;
    QString search;
};

// A part of a supplier payment set against one of the supplier's documents or opening lines.
struct RegisterAllocation {
    QString id;
    // The id names an opening line; else a document.
    bool opening = false;
    Money amount;

    QJsonObject toJson() const;
    bool operator==(const RegisterAllocation&) const = default;
};

// An entry made in an account's register; the references are sent when given, the
// allocations when there are any.
struct RegisterEntry {
    QDate date;
    QString direction;
    Money amount;
    std::optional<QString> counterAccountId;
    std::optional<QString> categoryId;
    std::optional<QString> supplierId;
    std::optional<QString> documentId;
    std::optional<QString> openingLineId;
    QList<RegisterAllocation> allocations;
    QString comment;
};

// Which transactions a list reads; each filter only when given.
struct TransactionsQuery {
    std::optional<QString> type;
    std::optional<QString> status;
    bool unclassified = false;
    std::optional<QDate> from;
    std::optional<QDate> to;
    bool deleted = false;
    bool network = false;
};

// The edited fields of a transaction; only those given are sent.
struct TransactionEdit {
    std::optional<QDateTime> occurredAt;
    std::optional<Money> amount;
    std::optional<QString> fromAccountId;
    std::optional<QString> toAccountId;
    std::optional<QString> categoryId;
    std::optional<QString> counterparty;
    std::optional<QString> documentRef;
    std::optional<QString> comment;
    std::optional<QString> reason;
};

// A quick expense; without a branch it belongs to the whole network.
struct Expense {
    QString fromAccountId;
    Money amount;
    QString categoryId;
    std::optional<QString> restaurantId;
    QString counterparty;
    QString documentRef;
    QString comment;
};

struct Transfer {
    QString fromAccountId;
    QString toAccountId;
    Money amount;
    QString comment;
};

// direction: "IN" or "OUT".
struct Adjustment {
    QString accountId;
    QString direction;
    Money amount;
    QString reason;
};

// Money of a clearing account settled to the bank less the commission; the arrivals panel also
// gives the day, the period and the commission's category.
struct Settlement {
    QString clearingAccountId;
    QString bankAccountId;
    Money gross;
    Money commission;
    // None: not sent.
    std::optional<QString> documentRef;
    std::optional<QDate> occurredAt;
    std::optional<QDate> periodFrom;
    std::optional<QDate> periodTo;
    std::optional<QString> commissionCategoryId;
    // The moment the money arrived, sent in UTC with milliseconds; in place of occurredAt.
    std::optional<QDateTime> occurredAtTime{};
};

// Cash put into a branch's safe: from one of the network's accounts, or from outside under an
// income category when one is given. The amount goes as the user typed it, read as a decimal.
struct SafeDeposit {
    QString amount;
    QString reason;
    std::optional<QString> fromAccountId;
    std::optional<QString> categoryId;
};

// A bank statement file as read from disk.
struct StatementFile {
    QString fileName;
    QByteArray bytes;
    std::optional<QString> formatId;
};

// How a bank's statement file reads; a column not given is sent as null.
struct StatementFormat {
    QString name;
    QString encoding;
    QString delimiter;
    int skipRows = 0;
    QString dateFormat;
    bool decimalComma = false;
    std::optional<int> dateColumn;
    std::optional<int> amountColumn;
    std::optional<int> inColumn;
    std::optional<int> outColumn;
    std::optional<int> purposeColumn;
    std::optional<int> counterpartyColumn;
    std::optional<int> taxIdColumn;
    std::optional<int> docNoColumn;
    bool active = true;
};

struct ReconciliationsQuery {
    std::optional<QString> status;
    std::optional<QDate> to;
    bool network = false;
};

struct VarianceExplanation {
    QString explanation;
    std::optional<QString> transactionId;
    std::optional<QString> documentRef;
};

// The cash flow reads; an account given reads that account alone, whatever the network flag.
struct CashflowQuery {
    std::optional<QDate> from;
    std::optional<QDate> to;
    std::optional<QString> accountId;
    std::optional<QString> groupBy;
    bool network = false;
};

struct CashflowDrillQuery {
    std::optional<QDate> from;
    std::optional<QDate> to;
    std::optional<QString> accountId;
    std::optional<QString> section;
    std::optional<QString> code;
    std::optional<QString> period;
    bool network = false;
};

struct CalendarQuery {
    std::optional<QDate> from;
    std::optional<QDate> to;
    std::optional<QString> groupBy;
    std::optional<QString> accountId;
    std::optional<QString> categoryId;
    bool network = false;
};

// by: what the profit and loss is broken down by.
struct PnlBreakdownQuery {
    QString by;
    QDate from;
    QDate to;
    std::optional<QString> cityId;
    std::optional<QString> restaurantId;
};

struct ObligationsQuery {
    std::optional<QString> status;
    std::optional<QDate> from;
    std::optional<QDate> to;
    bool network = false;
};

struct NewObligation {
    QString title;
    QString kind;
    Money amount;
    QDate dueDate;
    QString priority;
    std::optional<QString> categoryId;
    QString counterparty;
    std::optional<QString> restaurantId;
};

// The document an obligation is made from (a supplier invoice or a purchase order).
struct ObligationSource {
    QString sourceType;
    QString sourceId;
    QDate dueDate;
    QString priority;
};

struct ObligationPayment {
    Money amount;
    QString fromAccountId;
    QString documentRef;
};

struct NewReceipt {
    QString title;
    QString kind;
    Money amount;
    QDate expectedDate;
    int probability = 100;
    std::optional<QString> restaurantId;
};

// status: "RECEIVED" (with the transaction) or "CANCELLED" (with the reason).
struct ReceiptClosing {
    QString status;
    std::optional<QString> transactionId;
    std::optional<QString> reason;
};

// A payment obligation planned by hand. The amount goes as typed and normalised ("1500.5");
// the counterparty and the branch only when given.
struct PlannedObligation {
    QString kind;
    QString title;
    std::optional<QString> counterparty;
    QString categoryId;
    QString amount;
    QDate dueDate;
    QString priority;
    std::optional<QString> restaurantId;
};

// An expected receipt; the amount and the probability as typed and normalised.
struct PlannedReceipt {
    QString kind;
    QString title;
    QString amount;
    QDate expectedDate;
    QString probability;
    std::optional<QString> restaurantId;
};

// A payment of an obligation: without an amount the whole rest, without a document none sent.
struct ObligationPayOff {
    QString fromAccountId;
    std::optional<QString> amount;
    std::optional<QString> documentRef;
};

struct NewBudgetVersion {
    QString name;
    QString scenario;
    std::optional<QString> copyFromVersionId;
};

// month: as the budget page names it.
struct BudgetLine {
    QString restaurantId;
    QString categoryId;
    QString month;
    Money amount;
};

struct BudgetQuery {
    std::optional<QDate> from;
    std::optional<QDate> to;
    std::optional<QString> versionId;
    bool network = false;
    // The range as months ("2026-03"), as the budget page asks it; else as days.
    bool byMonth = false;
};

// Payroll answers as records (state/finance/payroll_records.h).
struct PayrollPeriod;
struct PayrollDetail;
struct PayrollLineDetail;
struct PayrollControl;
struct PnlStatement;
struct PnlBranchFigures;
struct PnlDrillAnswer;
struct SalesBranchRow;
struct SalesDayOrders;
struct SalesTotal;

// The overview, planning, closing, debt and reference answers as records (state/*_record(s).h).
struct MoneyDashboard;
struct AccountantDay;
struct SystemAlert;
struct CashflowReport;
struct NoRevenueAnswer;
struct CashflowDrill;
struct CashForecast;
struct WhatIfScenario;
struct PaymentCalendar;
struct PaymentObligation;
struct ExpectedReceipt;
struct SupplierInvoiceToPay;
struct PurchaseOrderToPay;
struct BudgetVersion;
struct BudgetGrid;
struct FinancialPeriodRow;
struct FinancialWeekRow;
struct PeriodChecks;
struct ClosePeriodUnit;
struct EmployeeDebtList;
struct EmployeeDebtOperations;
struct RecordedEmployeeDebt;
struct TillSurplusList;
struct PayrollGlance;
struct PaymentType;
struct PaymentConnections;
struct CashOperationType;
struct CashOperationTypeChange;
struct TillPrintout;
struct PnlDishes;
struct RevenueRow;
struct SalesDayRow;

struct NewPayrollPeriod {
    QString name;
    QDate startDate;
    QDate endDate;
};

// kind: "ADDITION", "DEDUCTION" or "PENALTY"; the type and branch when the payroll page gives them.
struct PayrollAdjustment {
    QString employeeId;
    QString kind;
    Money amount;
    QString reason;
    std::optional<QString> typeId;
    std::optional<QString> restaurantId;
};

struct SalaryLine {
    QString employeeId;
    Money amount;
};

struct SalaryPayout {
    QString typeId;
    QList<SalaryLine> lines;
    QString comment;
};

// A debt of an employee; from a bank statement line when the line is given.
struct EmployeeDebt {
    QString employeeId;
    QString accountId;
    Money amount;
    QString reason;
    std::optional<QString> bankStatementLineId;
};

// outcome: "RETURNED" (to accountId), "WRITE_OFF" (to categoryId), "SURPLUS" (against the shift
// tillSessionId) or "DEDUCT"; only the member of the outcome is sent.
struct DebtResolution {
    QString outcome;
    Money amount;
    std::optional<QString> restaurantId;
    QString reason;
    std::optional<QString> accountId;
    std::optional<QString> categoryId;
    std::optional<QString> tillSessionId;
};

// decision: "DEBT", "DEDUCT" or "WRITE_OFF".
struct ShortageDecision {
    QString decision;
    QString reason;
    std::optional<QString> categoryId;
};

// No account: the server opens a new bank account for the connection.
struct NewPaymentConnection {
    QString name;
    QString environment;
    QString credentialsCode;
    std::optional<QString> accountId;
};

struct NewMoneyCategory {
    QString name;
    QString kind;
    std::optional<QString> parentId;
};

// Only the members given are sent.
struct MoneyCategoryEdit {
    std::optional<QString> name;
    std::optional<bool> active;
};

class FinanceApi {
public:
    explicit FinanceApi(BusinessController& controller) : _c(controller) {}

    // The branch-level rights hold exactly this right (no prefixes, no wildcards).
    bool has(const QString& right) const;

    // Read from the current rights at each call.
    bool canSeePnl() const;
    bool canSeeFinance() const;
    bool canSeeTillReports() const;
    bool canSeeCustody() const;
    bool canSeeDds() const;
    bool canCreateTransactions() const;
    bool canAcceptWholeTills() const;
    bool canAcceptTills() const;
    bool canSeePayroll() const;
    bool canConfirmCourierTransfers() const;
    bool canManagePayroll() const;
    bool readsMoney() const;
    bool canCloseReconciliation() const;
    bool canAdjustMoney() const;
    bool canSeeCategories() const;
    bool canClosePeriod() const;
    bool canManageBudget() const;
    bool canSeeEmployeeDebts() const;
    bool canSeeAccountantDay() const;
    bool canListPaymentTypes() const;
    bool canManageEmployeeDebts() const;
    bool canAdjustPayroll() const;
    bool canAdjustCustody() const;
    bool canConfirmTillTypes() const;
    bool canAttachCashPhoto() const;

    // The management categories (id, name, kind), the switched-off ones only when asked.
    QCoro::Task<QList<MoneyCategory>> categories(bool includeInactive = false) const;

    // Till shifts.
    QCoro::Task<QList<TillListedShift>> tillSessions(FinanceSpan span = {}) const;
    QCoro::Task<TillShift> tillSession(QString id) const;
    // Prints the shift's report on the branch's printers, or gives its lines to print here.
    QCoro::Task<TillPrintout> printTillSession(QString id) const;
    QCoro::Task<QList<TillOperation>> tillOperations(QString id, ApiQuery query = {}) const;
    QCoro::Task<TillReceiptsReport> tillReceipts(QString id) const;
    QCoro::Task<TillShiftSummary> tillSummary(QStringList ids) const;
    QCoro::Task<TillJournal> tillJournal(QStringList ids, bool byPaymentType = false) const;
    QCoro::Task<TillConsumption> tillConsumption(QStringList ids) const;
    QCoro::Task<TillConsumptionLines> tillConsumptionLines(QStringList ids, QString itemId) const;
    // The caller keeps `key` for as long as it may send the same confirmation again.
    QCoro::Task<TillShift> confirmTillType(QString id, QString typeId, QList<TillAllocation> allocations,
                                           QString key) const;
    QCoro::Task<TillShift> cashAcceptTill(QString id, CashAcceptance acceptance) const;
    QCoro::Task<TillShift> acceptTillSession(QString id, TillAcceptance acceptance = {}) const;
    // outcome: "FOUND" or "WRITE_OFF"; done once the server took it.
    QCoro::Task<void> cancelDeduction(QString id, QString outcome, QString reason) const;
    QCoro::Task<TillHandover> tillHandover(QString id) const;

    // Cashier custody and payment checks.
    QCoro::Task<QList<TillCustodyRow>> tillCustody(std::optional<QString> branchId = std::nullopt) const;
    QCoro::Task<QList<TillCustodyEntry>> tillCustodyEntries(QString accountId, QString userId) const;
    // `key`, here and in the other money forms' calls, is the sending form's own, made when the
    // form opens: every send of that form is one operation, kept under that key until the server
    // answers, and any other form is another operation however alike its values are. Done once
    // the server took the correction.
    QCoro::Task<void> correctTillCustody(CustodyCorrection correction) const;
    QCoro::Task<QList<AccountTillCheck>> tillChecks(TillChecksQuery query = {}) const;

    // Cash operation journal, cash book and cash orders.
    // Each operation is read when first asked for: a month of a network is tens of thousands.
    QCoro::Task<CashOperations> cashJournal(CashJournalQuery query = {}) const;
    QCoro::Task<QList<DailyExpense>> cashOperations(FinanceSpan span = {}) const;
    QCoro::Task<CashOperation> checkCashOperation(QString id, CashCheck check) const;
    QCoro::Task<CashOperation> attachCashPhoto(QString id, QByteArray bytes, QString contentType) const;
    // The most bytes a photo may have; a larger answer fails with FormatException.
    static constexpr qint64 cashPhotoLimit = 8 * 1024 * 1024;
    QCoro::Task<QByteArray> cashPhoto(QString id, int size = 400) const;
    QCoro::Task<CashOrder> cashOrder(QString id) const;
    QCoro::Task<CashBook> cashBook(QString branchId, FinanceSpan span) const;
    QCoro::Task<CashTypeChangeList> cashTypeChanges(FinanceSpan span) const;

    // The company's till settings.
    QCoro::Task<bool> tillBlindCount() const;
    QCoro::Task<bool> setTillBlindCount(bool on) const;
    QCoro::Task<QString> tillMixupTolerance() const;
    QCoro::Task<QString> setTillMixupTolerance(Money tolerance) const;

    // Money accounts.
    QCoro::Task<QList<MoneyAccount>> accounts(bool network = false) const;
    QCoro::Task<MoneyAccount> createAccount(NewAccount account) const;
    QCoro::Task<QList<AccountEntry>> accountEntries(QString id) const;
    QCoro::Task<QList<AccountCount>> moneyCounts(QString id) const;
    QCoro::Task<AccountCount> countMoney(QString id, MoneyCount count) const;
    QCoro::Task<AccountArrivals> arrivals(QString id, FinanceSpan span) const;
    QCoro::Task<AccountRegister> accountRegister(QString id, RegisterQuery query) const;
    // The caller keeps `key` for as long as it may send the same entry again.
    QCoro::Task<AccountRegisterLine> registerEntry(QString id, RegisterEntry entry, QString key) const;
    // The branch's till employees who are users.
    QCoro::Task<QList<PettyCashHolder>> pettyCashHolders(QString branchId) const;

    // Transactions.
    QCoro::Task<QList<MoneyTransaction>> transactions(TransactionsQuery query = {}) const;
    QCoro::Task<QList<DailyExpense>> expensesOf(FinanceSpan span = {}) const;
    // Each change answers with the transaction as it now stands.
    QCoro::Task<MoneyTransaction> financialTransaction(QString id) const;
    QCoro::Task<MoneyTransaction> saveTransaction(QString id, TransactionEdit edit) const;
    QCoro::Task<MoneyTransaction> postTransaction(QString id) const;
    QCoro::Task<MoneyTransaction> unpostTransaction(QString id) const;
    QCoro::Task<MoneyTransaction> cancelTransaction(QString id, QString reason) const;
    QCoro::Task<MoneyTransaction> deleteTransaction(QString id, QString reason) const;
    QCoro::Task<MoneyTransaction> restoreTransaction(QString id) const;
    QCoro::Task<MoneyTransaction> reverseTransaction(QString id, QString reason) const;
    QCoro::Task<MoneyTransaction> classifyTransaction(QString id, QString categoryId) const;
    QCoro::Task<QList<Posting>> postings(QString id) const;
    QCoro::Task<MoneyRevisionHistory> transactionRevisions(QString id) const;
    QCoro::Task<MoneyTransaction> createExpense(Expense expense) const;
    QCoro::Task<MoneyTransaction> transfer(Transfer transfer) const;
    QCoro::Task<MoneyTransaction> adjustment(Adjustment adjustment) const;
    QCoro::Task<MoneyTransaction> settlement(Settlement settlement) const;
    // The category commissions of settlements go to; none when unset.
    QCoro::Task<std::optional<QString>> settlementCommissionCategory() const;
    // Done once the server took it.
    QCoro::Task<void> setSettlementCommissionCategory(std::optional<QString> categoryId) const;
    // Done once the server took it. A refusal of the source account's money or state
    // (INSUFFICIENT_FUNDS, ACCOUNT_CLOSED) comes as a refusal of the "fromAccountId" field.
    QCoro::Task<void> safeDeposit(QString branchId, SafeDeposit deposit) const;

    // Bank statements.
    QCoro::Task<QList<BankStatement>> statements(QString accountId) const;
    QCoro::Task<BankStatement> uploadStatement(QString accountId, StatementFile file) const;
    QCoro::Task<BankStatement> statement(QString id) const;
    // action: "match", "post", "settle", "ignore" or "reopen"; any other fails before sending.
    QCoro::Task<BankStatement> statementLine(QString lineId, QString action, QJsonObject body = {}) const;
    QCoro::Task<StatementFormats> statementFormats() const;
    // A new format without an id, else a change of the format.
    QCoro::Task<StatementFormatRecord> saveStatementFormat(std::optional<QString> id,
                                                           StatementFormat format) const;

    // Daily reconciliation.
    QCoro::Task<QList<Reconciliation>> reconciliations(ReconciliationsQuery query = {}) const;
    QCoro::Task<Reconciliation> openReconciliation(QDate businessDate, bool network = false) const;
    QCoro::Task<Reconciliation> reconciliation(QString id) const;
    QCoro::Task<Reconciliation> enterActual(QString id, QString lineId, Money actual,
                                            std::optional<QString> comment = std::nullopt) const;
    // The amount as typed and normalised ("12500.5"), sent as it stands.
    QCoro::Task<Reconciliation> enterActual(QString id, QString lineId, QString actual,
                                            std::optional<QString> comment = std::nullopt) const;
    QCoro::Task<Reconciliation> explainVariance(QString id, QString lineId,
                                                VarianceExplanation explanation) const;
    QCoro::Task<VarianceInvestigation> investigate(QString id, QString lineId) const;
    QCoro::Task<Reconciliation> refreshSystem(QString id) const;
    QCoro::Task<Reconciliation> closeReconciliation(QString id) const;

    // Overview and profit and loss.
    QCoro::Task<MoneyDashboard> moneyDashboard(bool network = false) const;
    QCoro::Task<AccountantDay> accountantDay() const;
    QCoro::Task<QList<SystemAlert>> openAlerts() const;
    QCoro::Task<PnlStatement> pnl(FinanceSpan span) const;
    QCoro::Task<PnlBranchFigures> pnlBranches(QDate from, QDate to) const;
    QCoro::Task<QList<SalesBranchRow>> pnlBranchesIn(QDate from, QDate to, std::optional<QString> cityId) const;
    // The sales report's total of the period, of the city or the branch when given; an answer
    // that is no object reads as no figures.
    QCoro::Task<SalesTotal> salesTotal(QDate from, QDate to, std::optional<QString> cityId,
                                       std::optional<QString> restaurantId) const;
    // The breakdown of the profit and loss, read as the dishes, the days or the revenue rows.
    QCoro::Task<PnlDishes> pnlDishes(PnlBreakdownQuery query) const;
    QCoro::Task<QList<SalesDayRow>> pnlDays(PnlBreakdownQuery query) const;
    QCoro::Task<QList<RevenueRow>> pnlRevenue(PnlBreakdownQuery query) const;
    QCoro::Task<PnlDrillAnswer> drillDown(QString line, FinanceSpan span) const;
    QCoro::Task<SalesDayOrders> salesOrders(QDate from, QDate to, QString restaurantId) const;
    // The day's further orders after those read (GET /control/kpis/NET_REVENUE/drill-down from
    // their offset, 500 at most), added to them.
    QCoro::Task<SalesDayOrders> salesMoreOrders(SalesDayOrders orders, QString day, QString restaurantId) const;
    QCoro::Task<NoRevenueAnswer> noRevenueOf(ReportFilter filter) const;

    // Cash flow, forecast and the payment calendar.
    QCoro::Task<CashflowReport> cashflow(CashflowQuery query = {}) const;
    QCoro::Task<CashflowDrill> cashflowDrillDown(CashflowDrillQuery query = {}) const;
    QCoro::Task<CashForecast> cashForecast(std::optional<QString> accountId = std::nullopt,
                                           bool network = false) const;
    QCoro::Task<CashForecast> whatIf(WhatIfScenario scenario, std::optional<QString> accountId = std::nullopt,
                                     bool network = false) const;
    QCoro::Task<PaymentCalendar> paymentCalendar(CalendarQuery query = {}) const;

    // Payment obligations and expected receipts. The writes whose answer no page shows give
    // nothing; an answer that is no object still fails them.
    QCoro::Task<QList<PaymentObligation>> obligations(ObligationsQuery query = {}) const;
    QCoro::Task<PaymentObligation> createObligation(NewObligation obligation) const;
    // The obligations made; the answer is a list, any other shape a FormatException.
    QCoro::Task<QList<PaymentObligation>> obligationFromSource(ObligationSource source) const;
    QCoro::Task<void> approveObligation(QString id) const;
    QCoro::Task<void> cancelObligation(QString id, QString reason) const;
    QCoro::Task<void> rescheduleObligation(QString id, QDate dueDate, QString reason) const;
    QCoro::Task<void> payObligation(QString id, ObligationPayment payment) const;
    QCoro::Task<QList<SupplierInvoiceToPay>> supplierInvoices() const;
    QCoro::Task<QList<PurchaseOrderToPay>> purchaseOrdersToPay() const;
    QCoro::Task<QList<ExpectedReceipt>> receipts(bool network = false) const;
    QCoro::Task<ExpectedReceipt> createReceipt(NewReceipt receipt) const;
    QCoro::Task<void> closeReceipt(QString id, ReceiptClosing closing) const;
    QCoro::Task<void> planObligation(PlannedObligation obligation) const;
    QCoro::Task<void> planReceipt(PlannedReceipt receipt) const;
    // Once per obligation: the name "obligation-payment:{id}" keeps a lost answer's retry one payment.
    QCoro::Task<void> payOff(QString id, ObligationPayOff payment) const;
    // True once the server made the document's obligations; the answer is not read, whatever its shape.
    QCoro::Task<bool> planFromSource(ObligationSource source) const;

    // Budget.
    QCoro::Task<QList<BudgetVersion>> budgetVersions() const;
    QCoro::Task<BudgetVersion> createBudgetVersion(NewBudgetVersion version) const;
    QCoro::Task<void> activateBudgetVersion(QString id) const;
    // True once the server took the lines; a refusal is the server's error.
    QCoro::Task<bool> setBudgetLines(QString versionId, QList<BudgetLine> lines) const;
    QCoro::Task<BudgetGrid> budget(BudgetQuery query = {}) const;

    // Closing of months and weeks; a step gives nothing, its answer must still be an object.
    QCoro::Task<QList<FinancialPeriodRow>> financialPeriods() const;
    QCoro::Task<PeriodChecks> periodChecks(QString id) const;
    QCoro::Task<void> startClosing(QString id) const;
    QCoro::Task<void> closePeriod(QString id) const;
    QCoro::Task<void> reopenPeriod(QString id, QString reason) const;
    QCoro::Task<QList<FinancialWeekRow>> financialWeeks() const;
    QCoro::Task<PeriodChecks> weekChecks(QString id) const;
    // step: "start-closing", "close" or "reopen"; any other fails before sending.
    QCoro::Task<void> weekStep(QString id, QString step, std::optional<QString> reason = std::nullopt) const;
    QCoro::Task<QList<ClosePeriodUnit>> closePeriods() const;
    // units: "WEEK", "MONTH".
    QCoro::Task<QList<ClosePeriodUnit>> setClosePeriods(QStringList units) const;

    // Payroll periods.
    // The pages that only glance at a period (approvals, the inbox, the calendar's sources) read
    // the list with periods without an id too, and of the detail the totals and warnings alone;
    // the payroll page reads the whole records.
    QCoro::Task<QList<PayrollPeriod>> payrollPeriods() const;
    QCoro::Task<PayrollGlance> payrollPeriod(QString id, bool network = false) const;
    QCoro::Task<QList<PayrollPeriod>> payrollPeriodList() const;
    QCoro::Task<PayrollDetail> payrollDetail(QString id, bool network = false) const;
    QCoro::Task<PayrollPeriod> createPayrollPeriod(NewPayrollPeriod period) const;
    // The steps and the adjustment give nothing; an answer that is no object still fails them.
    QCoro::Task<void> calculatePayroll(QString id) const;
    QCoro::Task<void> approvePayroll(QString id) const;
    QCoro::Task<void> closePayroll(QString id) const;
    QCoro::Task<void> reopenPayroll(QString id, QString reason) const;
    QCoro::Task<PayrollLineDetail> payrollLine(QString id, QString lineId) const;
    QCoro::Task<void> payrollAdjustment(QString id, PayrollAdjustment adjustment) const;
    QCoro::Task<PayrollControl> payrollControl(QString id) const;
    QCoro::Task<QString> payrollCsv(QString id, bool network = false) const;
    QCoro::Task<void> salaryPayout(QString accountId, SalaryPayout payout) const;

    // The subjects of the money writes kept until answered (CoreApi::postKept): the same write
    // again on its subject, from a reopened form or after a restart, goes under its first key,
    // and a form opened on the subject offers what went there unanswered.
    static QString expenseSubject();
    static QString transferSubject();
    static QString payrollAdjustmentSubject(const QString& periodId, const QString& employeeId);
    static QString salaryPayoutSubject(const QString& accountId);
    static QString custodySubject(const QString& accountId, const QString& userId);
    static QString safeDepositSubject(const QString& branchId);
    static QString cashCheckSubject(const QString& operationId);

    // Employee debts, till surpluses and shortages; the writes whose answer no page shows give
    // nothing, an answer that is no object still fails them.
    QCoro::Task<EmployeeDebtList> employeeDebts() const;
    QCoro::Task<EmployeeDebtOperations> employeeDebtOperations(QString employeeId, FinanceSpan span) const;
    QCoro::Task<RecordedEmployeeDebt> recordEmployeeDebt(EmployeeDebt debt) const;
    QCoro::Task<void> resolveEmployeeDebt(QString employeeId, DebtResolution resolution) const;
    QCoro::Task<TillSurplusList> tillSurpluses() const;
    QCoro::Task<void> keepSurplus(QString tillSessionId, QString reason) const;
    QCoro::Task<void> shortageDecision(QString tillSessionId, ShortageDecision decision) const;

    // Payment types and online payment connections. Without the rights to list payment types
    // nothing is asked and the list is empty. The cards' bodies go as they fill them.
    QCoro::Task<QList<PaymentType>> paymentTypes(bool includeInactive = true) const;
    // Stores the draft as an edit of the type with the id, else as a new type.
    QCoro::Task<PaymentType> savePaymentType(std::optional<QString> id, PaymentTypeDraft draft,
                                             PaymentTypeDraft::Send send) const;
    QCoro::Task<PaymentConnections> paymentConnections() const;
    // The creation and the change give nothing; an answer that is no object still fails them.
    QCoro::Task<void> createPaymentConnection(NewPaymentConnection connection) const;
    QCoro::Task<void> updatePaymentConnection(QString id, QJsonObject changes) const;
    // No connection: the branch follows the network's. Gives the connections as they are now.
    QCoro::Task<PaymentConnections> setBranchPaymentConnection(QString branchId,
                                                               std::optional<QString> connectionId) const;

    // Management categories and cash operation types. The writes give nothing; a creation or a
    // change whose answer is no object still fails, a deletion takes any answer.
    QCoro::Task<void> createMoneyCategory(NewMoneyCategory category) const;
    QCoro::Task<void> updateMoneyCategory(QString id, MoneyCategoryEdit edit) const;
    QCoro::Task<void> deleteMoneyCategory(QString id) const;
    QCoro::Task<QList<CashOperationType>> cashOperationTypes(bool includeInactive = true) const;
    // Creates the type when the change edits none, else changes the one it edits.
    QCoro::Task<void> saveCashOperationType(CashOperationTypeChange change) const;

    // Helpers of the finance calls.
    // GET of a list: the answer's "items", each an object; any other shape is a FormatException.
    QCoro::Task<QList<QJsonObject>> _items(QString path, std::optional<ApiQuery> query = std::nullopt) const;
    // A finance read's query: the current branch's "restaurantId" unless network, then the
    // extras that have a value. Without a current branch a branch read fails before sending.
    ApiQuery _scope(bool network, const FinanceQueryExtras& extras = {}) const;

private:
    bool _any(std::initializer_list<const char*> rights) const;
    // The whole answer as a map; an empty answer is a map without members.
    static QCoro::Task<QJsonObject> _objectOf(QCoro::Task<QJsonValue> call);
    // "from" and "to" of a span, each when given.
    static FinanceQueryExtras _period(const FinanceSpan& span);
    // The company settings' member under `name` of the answer of a read or a change.
    static QCoro::Task<QJsonValue> _setting(QCoro::Task<QJsonValue> call, QString name);
    static QCoro::Task<bool> _blindCountOf(QCoro::Task<QJsonValue> call);
    static QCoro::Task<QString> _toleranceOf(QCoro::Task<QJsonValue> call, bool required);
    static QCoro::Task<QList<QJsonObject>> _withUser(QCoro::Task<QList<QJsonObject>> listing);
    static QCoro::Task<std::optional<QString>> _commissionCategoryOf(QCoro::Task<QJsonValue> call);
    static QCoro::Task<QList<QJsonObject>> _noItems();
    static QCoro::Task<QList<QJsonObject>> _listOf(QCoro::Task<QJsonValue> call);
    static QCoro::Task<QList<QJsonObject>> _itemsAnswer(QCoro::Task<QJsonValue> call);
    static QCoro::Task<bool> _accepted(QCoro::Task<QJsonValue> call);
    QCoro::Task<QJsonObject> _breakdown(PnlBreakdownQuery query) const;

    BusinessController& _c;
};

// The money section is there for any of the finance, till-report or custody rights.
bool seesFinance(BusinessController& c);
// Whether the user reads the money pages: the money readers do; of the others, those who see
// till reports do not, and those without custody do.
bool readsFinance(BusinessController& c);
