// The readers of the server's answers about money accounts, till shifts, payroll, planning and the other
// finance records: any JSON either reads or fails with a read error that says what is wrong, nothing else; a
// record with a writer, written and read again, writes the same. The first byte picks the reader.
#include "record_reading.h"

#include "state/finance/account_card_records.h"
#include "state/finance/account_register_records.h"
#include "state/finance/accountant_day_records.h"
#include "state/finance/arrivals_records.h"
#include "state/finance/bank_statement_records.h"
#include "state/finance/budget_records.h"
#include "state/finance/cash_book_records.h"
#include "state/finance/cash_operation_records.h"
#include "state/finance/cash_operation_type_records.h"
#include "state/finance/cash_order_records.h"
#include "state/finance/cash_type_change_records.h"
#include "state/finance/cashflow_records.h"
#include "state/finance/daily_expense_records.h"
#include "state/finance/employee_debt_records.h"
#include "state/finance/finance_window_ref.h"
#include "state/finance/money_account_records.h"
#include "state/finance/money_dashboard_records.h"
#include "state/finance/money_transaction_records.h"
#include "state/finance/payment_calendar_records.h"
#include "state/finance/payment_type_records.h"
#include "state/finance/payroll_records.h"
#include "state/finance/period_close_records.h"
#include "state/finance/pnl_records.h"
#include "state/finance/posting_records.h"
#include "state/finance/reconciliation_records.h"
#include "state/finance/settlement_records.h"
#include "state/finance/similar_finance_name_records.h"
#include "state/finance/statement_format_records.h"
#include "state/finance/till_approval_records.h"
#include "state/finance/till_consumption_records.h"
#include "state/finance/till_custody_records.h"
#include "state/finance/till_journal_records.h"
#include "state/finance/till_receipts_records.h"
#include "state/finance/till_shift_list_records.h"
#include "state/finance/till_shift_records.h"

namespace {
// Lists the finance parsers to be fuzzed, 123 entries in all, each pairing a name with a callable
// that takes a ReaderInput. Of these, 120 go through the readRecord template and three are lambdas
// that spell out their call: PayrollPeriod, PayrollWarning::listOf and PayrollTotals::ofDetail.
// The last two drop their result, so only the reading itself is exercised there. One byte can tell
// apart at most 256 entries, which leaves room for 133 more before some could no longer be
// reached. The compiler does not compare the name string with the function beside it, so a copied
// line needs both changed.
const std::vector<RecordReader> readers = {
    {"AccountCount::fromJson", readRecord<&AccountCount::fromJson>},
    {"AccountTillCheck::fromJson", readRecord<&AccountTillCheck::fromJson>},
    {"AccountEntry::fromJson", readRecord<&AccountEntry::fromJson>},
    {"RegisterRef::fromJson", readRecord<&RegisterRef::fromJson>},
    {"AccountRegisterLine::fromJson", readRecord<&AccountRegisterLine::fromJson>},
    {"AccountRegister::fromJson", readRecord<&AccountRegister::fromJson>},
    {"AccountantCase::fromJson", readRecord<&AccountantCase::fromJson>},
    {"AccountantCounter::fromJson", readRecord<&AccountantCounter::fromJson>},
    {"AccountantDay::fromJson", readRecord<&AccountantDay::fromJson>},
    {"ArrivalDay::fromJson", readRecord<&ArrivalDay::fromJson>},
    {"AccountArrivals::fromJson", readRecord<&AccountArrivals::fromJson>},
    {"StatementEntry::fromJson", readRecord<&StatementEntry::fromJson>},
    {"StatementHint::fromJson", readRecord<&StatementHint::fromJson>},
    {"StatementLine::fromJson", readRecord<&StatementLine::fromJson>},
    {"BankStatement::fromJson", readRecord<&BankStatement::fromJson>},
    {"BudgetVersion::fromJson", readRecord<&BudgetVersion::fromJson>},
    {"BudgetCell::fromJson", readRecord<&BudgetCell::fromJson>},
    {"BudgetRow::fromJson", readRecord<&BudgetRow::fromJson>},
    {"BudgetGrid::fromJson", readRecord<&BudgetGrid::fromJson>},
    {"CashBookLine::fromJson", readRecord<&CashBookLine::fromJson>},
    {"CashBookDay::fromJson", readRecord<&CashBookDay::fromJson>},
    {"CashBook::fromJson", readRecord<&CashBook::fromJson>},
    {"CashOperation::fromJson", readRecord<&CashOperation::fromJson>},
    {"CashOperationPlace::fromJson", readRecord<&CashOperationPlace::fromJson>},
    {"CashOperationType::fromJson", readRecord<&CashOperationType::fromJson>},
    {"CashOrder::fromJson", readRecord<&CashOrder::fromJson>},
    {"CashTypeChange::fromJson", readRecord<&CashTypeChange::fromJson>},
    {"CashTypeChangeList::fromJson", readRecord<&CashTypeChangeList::fromJson>},
    {"CashflowLine::fromJson", readRecord<&CashflowLine::fromJson>},
    {"CashflowPeriod::fromJson", readRecord<&CashflowPeriod::fromJson>},
    {"CashflowReport::fromJson", readRecord<&CashflowReport::fromJson>},
    {"CashflowOperation::fromJson", readRecord<&CashflowOperation::fromJson>},
    {"CashflowDrill::fromJson", readRecord<&CashflowDrill::fromJson>},
    {"DailyExpense::fromJson", readRecord<&DailyExpense::fromJson>},
    {"EmployeeDebtEntry::fromJson", readRecord<&EmployeeDebtEntry::fromJson>},
    {"EmployeeDebtList::fromJson", readRecord<&EmployeeDebtList::fromJson>},
    {"EmployeeDebtOperation::fromJson", readRecord<&EmployeeDebtOperation::fromJson>},
    {"EmployeeDebtOperations::fromJson", readRecord<&EmployeeDebtOperations::fromJson>},
    {"TillSurplus::fromJson", readRecord<&TillSurplus::fromJson>},
    {"TillSurplusList::fromJson", readRecord<&TillSurplusList::fromJson>},
    {"RecordedEmployeeDebt::fromJson", readRecord<&RecordedEmployeeDebt::fromJson>},
    {"FinanceWindowRef::fromJson", readRecord<&FinanceWindowRef::fromJson>},
    {"MoneyAccount::fromJson", readRecord<&MoneyAccount::fromJson>},
    {"PettyCashHolder::fromJson", readRecord<&PettyCashHolder::fromJson>},
    {"MoneyDashboard::fromJson", readRecord<&MoneyDashboard::fromJson>},
    {"MoneyTransaction::fromJson", readRecord<&MoneyTransaction::fromJson>},
    {"MoneyTransactionSnapshot::fromJson", readRecord<&MoneyTransactionSnapshot::fromJson>},
    {"MoneyRevision::fromJson", readRecord<&MoneyRevision::fromJson>},
    {"MoneyRevisionHistory::fromJson", readRecord<&MoneyRevisionHistory::fromJson>},
    {"MoneyCategory::fromJson", readRecord<&MoneyCategory::fromJson>},
    {"CashGap::fromJson", readRecord<&CashGap::fromJson>},
    {"CashHorizon::fromJson", readRecord<&CashHorizon::fromJson>},
    {"CashForecast::fromJson", readRecord<&CashForecast::fromJson>},
    {"CalendarItem::fromJson", readRecord<&CalendarItem::fromJson>},
    {"CalendarBucket::fromJson", readRecord<&CalendarBucket::fromJson>},
    {"CalendarOverdue::fromJson", readRecord<&CalendarOverdue::fromJson>},
    {"PaymentCalendar::fromJson", readRecord<&PaymentCalendar::fromJson>},
    {"PaymentObligation::fromJson", readRecord<&PaymentObligation::fromJson>},
    {"ExpectedReceipt::fromJson", readRecord<&ExpectedReceipt::fromJson>},
    {"SupplierInvoiceToPay::fromJson", readRecord<&SupplierInvoiceToPay::fromJson>},
    {"PurchaseOrderToPay::fromJson", readRecord<&PurchaseOrderToPay::fromJson>},
    {"PaymentType::fromJson", readRecord<&PaymentType::fromJson>},
    {"PayrollPeriod::fromJson",
     [](const ReaderInput& in) {
         // The record is built as an argument, so a read error in this first parse leaves the
         // lambda before readsBack starts, and only a record that was read gets that far. The
         // second argument tells readsBack how to read the written form: it takes just a
         // QJsonObject and calls the same fromJson. Both calls have to name the same record type,
         // because a second pass through another parser would say nothing about this one. Unlike
         // the two payroll entries that follow, the result is used here and not thrown away.
         readsBack(PayrollPeriod::fromJson(in.object(0)),
                   [](const QJsonObject& o) { return PayrollPeriod::fromJson(o); });
     }},
    {"PayrollWarning::listOf", [](const ReaderInput& in) { (void)PayrollWarning::listOf(in.object(0)); }},
    {"PayrollTotals::ofDetail", [](const ReaderInput& in) { (void)PayrollTotals::ofDetail(in.object(0)); }},
    {"PayrollGlance::fromJson", readRecord<&PayrollGlance::fromJson>},
    {"PayrollLine::fromJson", readRecord<&PayrollLine::fromJson>},
    {"PayrollDetail::fromJson", readRecord<&PayrollDetail::fromJson>},
    {"PayrollComponent::fromJson", readRecord<&PayrollComponent::fromJson>},
    {"PayrollLineDetail::fromJson", readRecord<&PayrollLineDetail::fromJson>},
    {"PayrollControl::fromJson", readRecord<&PayrollControl::fromJson>},
    {"PeriodCheck::fromJson", readRecord<&PeriodCheck::fromJson>},
    {"PeriodChecks::fromJson", readRecord<&PeriodChecks::fromJson>},
    {"FinancialPeriodRow::fromJson", readRecord<&FinancialPeriodRow::fromJson>},
    {"FinancialWeekRow::fromJson", readRecord<&FinancialWeekRow::fromJson>},
    {"ClosePeriodUnit::fromJson", readRecord<&ClosePeriodUnit::fromJson>},
    {"PnlLine::fromJson", readRecord<&PnlLine::fromJson>},
    {"PnlKpi::fromJson", readRecord<&PnlKpi::fromJson>},
    {"PnlStatement::fromJson", readRecord<&PnlStatement::fromJson>},
    {"PnlBranch::fromJson", readRecord<&PnlBranch::fromJson>},
    {"PnlBranchFigures::fromJson", readRecord<&PnlBranchFigures::fromJson>},
    {"PnlDish::fromJson", readRecord<&PnlDish::fromJson>},
    {"PnlDishes::fromJson", readRecord<&PnlDishes::fromJson>},
    {"PnlOperation::fromJson", readRecord<&PnlOperation::fromJson>},
    {"PnlDrillAnswer::fromJson", readRecord<&PnlDrillAnswer::fromJson>},
    {"Posting::fromJson", readRecord<&Posting::fromJson>},
    {"ReconciliationAccountLine::fromJson", readRecord<&ReconciliationAccountLine::fromJson>},
    {"Reconciliation::fromJson", readRecord<&Reconciliation::fromJson>},
    {"VarianceInvestigation::fromJson", readRecord<&VarianceInvestigation::fromJson>},
    {"SettlementFigures::fromJson", readRecord<&SettlementFigures::fromJson>},
    {"Settlements::fromJson", readRecord<&Settlements::fromJson>},
    {"SettlementRow::fromJson", readRecord<&SettlementRow::fromJson>},
    {"EmployeeSettlement::fromJson", readRecord<&EmployeeSettlement::fromJson>},
    {"SimilarFinanceName::fromJson", readRecord<&SimilarFinanceName::fromJson>},
    {"StatementFormatTable::fromJson", readRecord<&StatementFormatTable::fromJson>},
    {"StatementFormatRecord::fromJson", readRecord<&StatementFormatRecord::fromJson>},
    {"StatementFormats::fromJson", readRecord<&StatementFormats::fromJson>},
    {"TillApprovalRefund::fromJson", readRecord<&TillApprovalRefund::fromJson>},
    {"TillApprovalMovement::fromJson", readRecord<&TillApprovalMovement::fromJson>},
    {"TillApprovalRequest::fromJson", readRecord<&TillApprovalRequest::fromJson>},
    {"ApprovalPins::fromJson", readRecord<&ApprovalPins::fromJson>},
    {"TillConsumptionRow::fromJson", readRecord<&TillConsumptionRow::fromJson>},
    {"TillConsumption::fromJson", readRecord<&TillConsumption::fromJson>},
    {"TillConsumptionLine::fromJson", readRecord<&TillConsumptionLine::fromJson>},
    {"TillConsumptionLines::fromJson", readRecord<&TillConsumptionLines::fromJson>},
    {"TillCustodyRow::fromJson", readRecord<&TillCustodyRow::fromJson>},
    {"TillCustodyEntry::fromJson", readRecord<&TillCustodyEntry::fromJson>},
    {"TillJournalLine::fromJson", readRecord<&TillJournalLine::fromJson>},
    {"TillJournal::fromJson", readRecord<&TillJournal::fromJson>},
    {"TillReceipt::fromJson", readRecord<&TillReceipt::fromJson>},
    {"TillReceiptSection::fromJson", readRecord<&TillReceiptSection::fromJson>},
    {"TillReceiptsReport::fromJson", readRecord<&TillReceiptsReport::fromJson>},
    {"TillShiftTotals::fromJson", readRecord<&TillShiftTotals::fromJson>},
    {"TillListedShift::fromJson", readRecord<&TillListedShift::fromJson>},
    {"TillShiftSummary::fromJson", readRecord<&TillShiftSummary::fromJson>},
    {"TillPrintout::fromJson", readRecord<&TillPrintout::fromJson>},
    {"TillTypeAccount::fromJson", readRecord<&TillTypeAccount::fromJson>},
    {"TillTypeLine::fromJson", readRecord<&TillTypeLine::fromJson>},
    {"TillTypeCheck::fromJson", readRecord<&TillTypeCheck::fromJson>},
    {"TillHandover::fromJson", readRecord<&TillHandover::fromJson>},
    {"TillShiftReport::fromJson", readRecord<&TillShiftReport::fromJson>},
    {"TillShift::fromJson", readRecord<&TillShift::fromJson>},
    {"TillOperation::fromJson", readRecord<&TillOperation::fromJson>},
};
} // namespace

// libFuzzer finds this function by its exact name and calls it once per input, so it needs C
// linkage and has to stay outside the unnamed namespace, which would make it local to this source.
// The table is local on purpose of that namespace, so another harness can have its own readers,
// but this symbol is global: two harnesses linked into one program would clash. The bytes belong
// to libFuzzer, must not be changed and have no closing null. A size of zero is a legal input and
// has no first byte to pick with.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The buffer goes on whole, with the picking byte still in front, so nothing here may skip or
    // read that byte first. A saved input holds only the byte and not the reader's name, so
    // adding, removing or moving table entries can send it to a different reader than the one it
    // was saved for. There is no try block around the call: an exception that gets out of
    // fuzzRecordReaders reaches libFuzzer and ends the run as a crash. The result is returned
    // unchanged, and libFuzzer expects 0 for an ordinary run.
    return fuzzRecordReaders(readers, data, size);
}
