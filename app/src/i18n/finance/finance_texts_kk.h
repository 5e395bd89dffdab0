#pragma once
#include "i18n/finance/finance_texts.h"

#include "i18n/kk_case.h"

class FinanceTextsKk : public FinanceTexts {
public:
#define FINANCE_TEXTS_OVERRIDE(name) QString name() const override;
    FINANCE_TEXTS_FIXED(FINANCE_TEXTS_OVERRIDE)
#undef FINANCE_TEXTS_OVERRIDE

    QString accountClosed(const QString& name) const override;
    QString accountNamed(const QString& name) const override;
    QString fromAccountNamed(const QString& name) const override;
    QString toAccountNamed(const QString& name) const override;
    QString categoryOf(const QString& name) const override;
    QString categoryOff(const QString& name) const override;
    QString catInside(const QString& parent) const override;
    QString catDeleteTitle(const QString& name) const override;
    QString branchesCount(int count) const override;
    QString limitOf(const QString& amount) const override;
    // More than two branches are counted; two or fewer are named.
    QString ptInBranches(const QStringList& names) const override;
    // Why a typed number falls outside its range.
    QString notLess(qint64 n) const override;
    QString notMore(qint64 n) const override;
    // The period between two days; the year shows only when the two days' years differ.
    QString periodText(const QDate& from, const QDate& to) const override;
    // A duration in minutes: a number through the kit's duration, a text followed by "мин".
    QString _span(const QVariant& value) const override;
    // Column headings of the cash operation types table.
    QStringList ctHead() const override;
    // Code maps; a code outside a map has no label.
    const TextMap& categoryKinds() const override;
    const TextMap& counterpartyKinds() const override;
    const TextMap& directions() const override;
    const TextMap& typeEffects() const override;
    const TextMap& accountTypes() const override;
    const TextMap& reconciliationStatuses() const override;
    const TextMap& sourceTypes() const override;
    const TextMap& transactionTypes() const override;
    const TextMap& transactionStatuses() const override;

    // A till shift's status on the review page; a code it does not name, "CLOSED" too, is not accepted yet.
    QString trStatus(const QString& code) const override;
    // What the reviewer does next for a status; the empty text where nothing is left to do.
    QString trStatusHint(const QString& code) const override;
    QString blindCount(bool on) const override;
    // The cash operations step by direction: every code but "OUT", the empty one too, is a deposit.
    QString trOpsEmpty(const QString& direction) const override;
    QString trOpsNote(const QString& direction) const override;
    // The steps of the shift review card, in order.
    QStringList trSteps() const override;
    QString trAcceptedBy(const QString& who, const QString& when) const override;
    QString trCheckedBy(const QString& who, const QString& when) const override;
    QString trCashAcceptedBy(const QString& who, const QString& when) const override;
    QString trCheckedInfo(const QString& type) const override;
    // Counts arrive as whole numbers and are written in plain digits.
    QString trCheckedMany(int count) const override;
    QString trNotChecked(int count) const override;
    QString trOpsChecked(int count) const override;
    QString trSelected(int count) const override;
    QString trReceiptsCount(int count) const override;
    QString trShowReceipts(int count) const override;
    QString trTotal(const QString& amount, int count) const override;
    QString refunds(const QString& amount) const override;
    QString trAllocated(const QString& allocated, const QString& total) const override;
    QString trLeft(const QString& amount) const override;
    QString trOver(const QString& amount) const override;
    QString trDifference(const QString& amount) const override;
    QString trOpsVariance(const QString& amount) const override;
    QString trDefaultAccount(const QString& name) const override;
    QString trStaysOn(const QString& name) const override;
    QString trHandoverOpened(const QString& details) const override;
    QString trHandoverClosed(const QString& details) const override;
    QString trCashierCount(const QString& counted, const QString& system) const override;
    QString trCashCounted(const QString& amount) const override;
    QString trCashDiff(const QString& amount) const override;
    QString mixupToleranceValue(const QString& amount) const override;

    // Shift, receipt and order numbers arrive as they are printed.
    QString trShiftNo(const QString& number) const override;
    QString numberOf(const QString& number) const override;
    QString rcHead(const QString& number, const QString& day) const override;
    QString tsPrintXTitle(const QString& number) const override;
    QString tsPrintZTitle(const QString& number) const override;
    QString tsPrintedOn(const QString& printers) const override;
    // The heading of a shift report by payment ways: a Z-report or an X-report.
    QString byPaymentMethods(bool zReport) const override;
    QString openedAt(const QString& time) const override;
    QString closedAt(const QString& time) const override;
    QString tsSelected(int count) const override;
    QString jrOf(int count) const override;
    QString jrOrders(int count) const override;
    QString cnOrders(int count) const override;
    QString cnHead(int shifts, int orders) const override;
    QString rcCount(int count) const override;
    QString operationsCount(int count) const override;
    QString paymentsCount(const QString& count) const override;
    QString tsPieces(const QString& quantity) const override;
    QString allowedVariance(const QString& amount) const override;
    QString atDoor(const QString& amount) const override;
    QString deductedFromCashier(const QString& amount) const override;
    QString cancelledWith(const QString& reason) const override;
    QString reasonOf(const QString& reason) const override;
    QString mixupLine(const QString& surplus, const QString& type, const QString& payment,
                      const QString& order, const QString& time, const QString& who) const override;
    QString tillCorrectionRow(const QString& receipt, const QString& order) const override;
    QString tillCorrectionWays(const QString& before, const QString& after) const override;
    // A discount line of a receipt; without a kind label the kind and its comma are left out.
    QString rcDiscount(const QString& name, const QString& kind, const QString& amount) const override;
    QString rcMixed(const QString& payments) const override;
    QString rcOrderTotal(const QString& amount) const override;
    QString rcAppliedBy(const QString& name) const override;
    QString rcApprovedBy(const QString& name) const override;
    QString rcRefundBy(const QString& name) const override;
    QString rcTable(const QString& table) const override;
    // The kind of a stock line in the consumption sheet; the empty text for another code.
    QString cnLineKind(const QString& code) const override;

    QString cjNo(const QString& number) const override;
    // A cashier's cash record by kind; an opening reads as accepting the till when it belongs to a
    // handover. Another code reads as a plain record.
    QString cuKind(const QString& code, bool handover) const override;
    QString cuAfter(const QString& amount) const override;
    QString cuWho(const QString& name) const override;
    QString cuComment(const QString& comment) const override;
    QString cuReasonOf(const QString& reason) const override;
    QString cuHandoverWho(const QString& from, const QString& to) const override;
    QString cuHandoverDiff(const QString& amount) const override;
    QString cuFixAfter(const QString& amount) const override;
    // Column headings of the cash journal's spreadsheet, in order.
    QStringList cjExcelHead() const override;

    QString accountOfBranch(const QString& branch) const override;
    QString holderOf(const QString& name) const override;
    QString pettyNameOf(const QString& name) const override;
    QString acCloseHint(const QString& amount) const override;
    QString acCloseTooBig(const QString& amount) const override;
    QString acCommission(const QString& amount) const override;
    QString acLeftAfter(const QString& amount) const override;
    // The process that made an operation, by its source type; a code outside the list, or none (the
    // empty code), reads as made by a process.
    QString processLabel(const QString& code) const override;
    // The number of the new version, written in plain digits.
    QString mrDone(int version) const override;
    // A revision step of a posted operation; a code outside the list is shown as it is.
    QString mrAction(const QString& code) const override;
    QString actualTitle(const QString& account) const override;
    QString reconciliationOfDay(const QString& day) const override;
    QString dayOperations(const QString& amount) const override;
    QString recTotals(const QString& system, const QString& actual, const QString& difference) const override;
    QString systemOf(const QString& amount) const override;
    QString systemLower(const QString& amount) const override;
    QString bySystemOf(const QString& amount) const override;
    QString factOf(const QString& amount) const override;
    QString diffLower(const QString& amount) const override;
    QString varianceOf(const QString& amount) const override;
    // A surplus and a shortage on the reconciliation; "short" itself is taken by the language.
    QString extra(const QString& amount) const override;
    QString short_(const QString& amount) const override;
    QString explainedLower(const QString& explanation) const override;
    QString factComment(const QString& comment) const override;

    // Code maps; a code outside a map has no label. The shift status map has no "CASH_ACCEPTED":
    // trStatus names it.
    const TextMap& tillSessionStatuses() const override;
    const TextMap& jrKinds() const override;
    const TextMap& rcDiscountKinds() const override;
    const TextMap& rcOrderTypes() const override;
    const TextMap& cjChecks() const override;
    const TextMap& cjEffects() const override;
    const TextMap& cjKinds() const override;

    // Further members of the accounts, planning and payroll pages.
    // How an operation made by a process is put right, by its source type; another code, or none, names the
    // process.
    QString processHint(const QString& code) const override;
    QString operationsOf(int count) const override;
    QString earlyArrival(const QString& date, const QVariant& minutes, const QString& start) const override;
    QString recipeVersion(const QString& dish, int version) const override;
    QString reconciliationTitle(const QString& day, const QString& branch) const override;
    QString days(int count) const override;
    QString varianceShort(const QString& amount) const override;
    QString labelValue(const QString& label, const QString& value) const override;
    QString sourceWithDetail(const QString& source, const QString& detail) const override;
    QString operationWithDetail(const QString& operation, const QString& detail) const override;

    // Profit and loss, cash flow, budget and the payment calendar.
    QString companyExpenses(const QString& amount) const override;
    QString dishLine(const QString& cost, const QString& margin) const override;
    QString lineDrillDown(const QString& period) const override;
    QString ofRevenue(const QString& percent) const override;
    QString ordersAfterDiscounts(int count) const override;
    // Labels the source of a primary operation in this language; another code, or none, is a document.
    std::function<QString(const QString&)> sourceLabel() const override;
    QString cfDrillTotals(const QString& inflow, const QString& outflow, const QString& total) const override;
    QString cfPeriodTitle(const QString& period) const override;
    QString firstShown(int count) const override;
    QString sectionHint(const QString& section) const override;
    QString showMoreOf(int count, int left) const override;
    // The second sentence only when the month cells can be edited.
    QString cellNote(bool editable) const override;
    // The second sentence only when the user may manage budgets.
    QString noPlanYet(bool canManage) const override;
    QString factFixed(const QString& amount) const override;
    QString planOf(const QString& category, const QString& month) const override;
    QString cancelTitled(const QString& title) const override;
    QString dateOf(const QString& date) const override;
    QString dueDate(const QString& date) const override;
    QString dueOn(const QString& date) const override;
    QString gapDetails(const QString& day, const QString& deficit, const QString& lowest,
                       const QString& lowestDay) const override;
    QString gapLong(const QString& day, const QString& deficit, const QString& lowest,
                    const QString& lowestDay) const override;
    QString inDays(int days) const override;
    QString inDaysHint(int days) const override;
    QString invoiceOf(const QString& number, const QString& date) const override;
    QString leftToPay(const QString& amount, const QString& category) const override;
    QString paymentOf(const QString& title) const override;
    QString receivedTitle(const QString& title) const override;
    QString receivedNote(const QString& amount, const QString& date) const override;
    QString rescheduleTo(const QString& date) const override;
    QString weekFrom(const QString& date) const override;
    // The shifts always carry their sign; each clause only when given.
    QString whatIfName(int receiptShift, int paymentShift, const std::optional<QString>& receiptsChange,
                       const std::optional<QString>& extraPayment) const override;
    const TextMap& cashflowSections() const override;
    const TextMap& budgetScenarios() const override;
    const TextMap& budgetVersionStatuses() const override;
    const TextMap& obligationKinds() const override;
    const TextMap& obligationStatuses() const override;
    const TextMap& priorities() const override;
    const TextMap& receiptKinds() const override;
    const TextMap& receiptStatuses() const override;
    const TextMap& sourceKinds() const override;

    // Approvals, the closing of weeks and months, and the finance inbox.
    QString waitingCount(int count) const override;
    // The kind of an item waiting for a decision; the empty text for another code.
    QString approvalKind(const QString& code) const override;
    // Shown once the item is approved; "Готово" for another code.
    QString approvalDone(const QString& code) const override;
    QString approveTitled(const QString& title) const override;
    QString blockedNote(const QString& reason) const override;
    QString employeesCalculated(int count) const override;
    // Also the reason payroll gives when a period cannot be approved.
    QString shiftsWithProblem(int count) const override;
    QString perPortion(const QString& cost) const override;
    QString toActive(const QString& change) const override;
    QString kaspiTransfer(const QString& courier) const override;
    QString monthStatus(const QString& month, const QString& status) const override;
    QString weekText(const QString& period) const override;
    QString gapShort(const QString& day, const QString& deficit) const override;
    QString inTransitValue(int accounts, int days) const override;
    // Dates as they are printed.
    QString datesFromTo(const QString& from, const QString& to) const override;
    QString inboxClosing(const QString& month) const override;
    // Each closing unit with its title and one-line description.
    const TextPairMap& closePeriodUnits() const override;
    const TextMap& periodStatuses() const override;
    const TextMap& weekStatuses() const override;
    const TextMap& alertKinds() const override;

    // Payroll.
    QString monthPeriodName(const QString& month) const override;
    QString halfMonthPeriodName(const QDate& first, const QDate& last) const override;
    QString datesFromToTitle(const QString& from, const QString& to) const override;
    QString cannotApprove(const QString& reason) const override;
    QString accruedWithheld(const QString& accrued, const QString& withheld) const override;
    QString phoneLine(const QString& position, const QString& branch, int shifts, const QString& accrued,
                      const QString& withheld) const override;
    QString phoneTotals(const QString& withheld, int employees) const override;
    QString laborNote(const QString& min, const QString& max, const QString& revenue) const override;
    QString laborPhone(const QString& share, const QString& note) const override;
    QString finesNote(const QString& amount) const override;
    // The full title of a payroll component; the empty text for another code.
    QString componentTitle(const QString& code) const override;
    QString shiftsTimesRate(int count, const QString& rate) const override;
    QString hoursTimesRate(const QString& hours, const QString& rate) const override;
    QString deliveriesTimesRate(int count, const QString& rate) const override;
    QString deliveriesWithNotDelivered(int count, const QString& rate, int notDelivered) const override;
    QString deliveriesInZone(const QString& zone) const override;
    QString bonusDaily(int days) const override;
    // Without an actual value the condition says there is no data.
    QString bonusCondition(const QString& measure, const std::optional<QString>& actual,
                           bool met) const override;
    QString conditionsMet(bool met) const override;
    QString dayMark(const QString& dayType, const QString& date, const QString& multiplier) const override;
    QString overtimeNote(const QString& hours, const QString& rate) const override;
    QString overtimeOf(const QString& date, const QVariant& minutes,
                       const QString& plannedEnd) const override;
    QString meals(int count) const override;
    QString tillShortages(int count) const override;
    QString shortageReturns(int count) const override;
    QString tillShiftOf(const QString& date, const QString& amount) const override;
    QString deductionReturned(const QString& period, const QString& date,
                              const QString& reason) const override;
    // waived is the text of waivedCount or the empty text.
    QString finesByThresholds(int count, const QString& waived) const override;
    QString waivedCount(int count) const override;
    QString waiveFineOn(const QString& date) const override;
    QString waived(const QString& date, const QString& amount, const QString& reason) const override;
    QString adjustmentOf(const QString& employee) const override;
    QString catalogueItem(bool penalty, const QString& name, const QString& amount) const override;
    const TextMap& payrollStatuses() const override;
    const TextMap& shiftProblems() const override;
    const TextMap& shiftStatuses() const override;
    const TextMap& bonusMetrics() const override;
    const TextMap& componentKinds() const override;

    // The month's name in lower case, January being 1.
    static QString _month(int month);
    // The case ending of the text's last number appended to the whole text; a text without
    // digits comes back unchanged.
    static QString _dateCase(const QString& text, KkCase kase);
};

#define FINANCE_TEXTS_KK_OWN(name) TEXTS_KK_OWN(FinanceTextsKk, name)
FINANCE_TEXTS_WITH_PARAMS(FINANCE_TEXTS_KK_OWN)
#undef FINANCE_TEXTS_KK_OWN
