/*
 * Declares the wording of the finance pages as virtual methods of one class, so that a page asks
 * for a text by name and the object it holds decides the language. Texts without parameters come
 * from a macro list that is expanded into declarations here, while those with parameters are
 * declared by hand and named again in a second macro, which has to be kept in step. Codes are
 * turned into labels through constant maps handed out by reference, and a small pair map adds a
 * description to a title. The text class has no data members and its methods are const, so calls
 * need no set order. Money amounts arrive as finished text, which means that adding, rounding and
 * comparing them is done before a call.
 */
#pragma once
// Texts of the finance section: the section's frame and page titles, the payment types, cash
// operation types, management categories and daily expenses pages, the words many finance
// pages share, the code maps of accounts and money movements, and the period and bound texts;
// the till shift review, page, table and reports, the cash journal and the cash on cashiers
// (finance_till.cpp); the accounts, transactions, revisions and daily reconciliation
// (finance_accounts.cpp); the further members of those pages (finance_pages.cpp); profit and
// loss, cash flow, budget and the payment calendar (finance_planning.cpp); approvals, closing and
// the finance inbox (finance_closing.cpp); payroll (finance_payroll.cpp). Fixed texts in
// FINANCE_TEXTS_FIXED.

#include "i18n/common/text_group.h"
#include "i18n/common/text_map.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

// The fixed texts: their declarations, the Kazakh overrides and the tests' walk all expand
// from this one list, so a text without its Kazakh form does not link. The button word "delete"
// is delete_ and "short" is short_, the names themselves being taken by the language.
#define FINANCE_TEXTS_FIXED(X)                                                                               \
    X(allBranches)                                                                                           \
    X(approvalRequired)                                                                                      \
    X(approvalRequiredNote)                                                                                  \
    X(branch)                                                                                                \
    X(branchSafe)                                                                                            \
    X(cashTypeDescription)                                                                                   \
    X(cashTypeDescriptionHint)                                                                               \
    X(cashTypesNote)                                                                                         \
    X(cashTypeTitle)                                                                                         \
    X(catActions)                                                                                            \
    X(catAdd)                                                                                                \
    X(catAdded)                                                                                              \
    X(catAddInside)                                                                                          \
    X(catDefault)                                                                                            \
    X(catDeleted)                                                                                            \
    X(catDeleteText)                                                                                         \
    X(catEmpty)                                                                                              \
    X(catNote)                                                                                               \
    X(catOff)                                                                                                \
    X(catRename)                                                                                             \
    X(catShowOff)                                                                                            \
    X(catTurnedOff)                                                                                          \
    X(catTurnedOn)                                                                                           \
    X(commentRequired)                                                                                       \
    X(company)                                                                                               \
    X(ctRevenueOut)                                                                                          \
    X(direction)                                                                                             \
    X(jrOrderHistory)                                                                                        \
    X(jrTitle)                                                                                               \
    X(limit)                                                                                                 \
    X(noCashTypes)                                                                                           \
    X(noDailyExpenses)                                                                                       \
    X(noLimit)                                                                                               \
    X(pgAccounts)                                                                                            \
    X(pgCategories)                                                                                          \
    X(pgPaymentTypes)                                                                                        \
    X(pgPettyCash)                                                                                           \
    X(pgPivot)                                                                                               \
    X(pgSales)                                                                                               \
    X(pgTillShifts)                                                                                          \
    X(pgTillShiftTable)                                                                                      \
    X(pgTransfers)                                                                                           \
    X(photoRequired)                                                                                         \
    X(photoRequiredNote)                                                                                     \
    X(ptAccountHint)                                                                                         \
    X(ptApprovalHint)                                                                                        \
    X(ptBranchesHint)                                                                                        \
    X(ptBranchesRequired)                                                                                    \
    X(ptCashAccount)                                                                                         \
    X(ptCategoryHint)                                                                                        \
    X(ptCreate)                                                                                              \
    X(ptDefaultAccount)                                                                                      \
    X(ptKindHint)                                                                                            \
    X(ptLimitHint)                                                                                           \
    X(ptNameHint)                                                                                            \
    X(ptNotFound)                                                                                            \
    X(ptNotSaved)                                                                                            \
    X(ptPickText)                                                                                            \
    X(ptPickTitle)                                                                                           \
    X(ptReadOnly)                                                                                            \
    X(ptReceiptHint)                                                                                         \
    X(ptSearch)                                                                                              \
    X(ptSomeBranches)                                                                                        \
    X(ptTill)                                                                                                \
    X(ptTillManual)                                                                                          \
    X(ptTillManualHint)                                                                                      \
    X(ptTillManualShort)                                                                                     \
    X(ptWhereHint)                                                                                           \
    X(ptWhereTitle)                                                                                          \
    X(rcButton)                                                                                              \
    X(showOnTillOff)                                                                                         \
    X(tabBudget)                                                                                             \
    X(tabCashflow)                                                                                           \
    X(tabCashJournal)                                                                                        \
    X(tabCashTypes)                                                                                          \
    X(tabClosing)                                                                                            \
    X(tabCustody)                                                                                            \
    X(tabDailyExpenses)                                                                                      \
    X(tabHome)                                                                                               \
    X(tabPayments)                                                                                           \
    X(tabPnl)                                                                                                \
    X(tabReconciliation)                                                                                     \
    X(tabTillReports)                                                                                        \
    X(target)                                                                                                \
    X(targetAccount)                                                                                         \
    X(targetCategory)                                                                                        \
    X(targetSafe)                                                                                            \
    X(tillAfter)                                                                                             \
    X(tsConsumption)                                                                                         \
    X(typeBranches)                                                                                          \
    X(typeCreated)                                                                                           \
    X(typeSaved)                                                                                             \
    X(whoOrFromWhom)                                                                                         \
    X(whoPosted)                                                                                             \
    X(withApproval)                                                                                          \
    X(withComment)                                                                                           \
    X(withPhoto)                                                                                             \
    X(yesterday)                                                                                             \
    X(groupTill)                                                                                             \
    X(groupMoney)                                                                                            \
    X(groupReports)                                                                                          \
    X(groupClosing)                                                                                          \
    X(groupReferences)                                                                                       \
    X(operations)                                                                                            \
    X(newType)                                                                                               \
    X(ptWholeNetwork)                                                                                        \
    X(delete_)                                                                                               \
    X(onTill)                                                                                                \
    X(switchedOff)                                                                                           \
    X(emptyYet)                                                                                              \
    X(no)                                                                                                    \
    X(supplier)                                                                                              \
    X(showOnTill)                                                                                            \
    X(paymentTypes)                                                                                          \
    X(ptWithApproval)                                                                                        \
    X(switchOff)                                                                                             \
    X(switchOn)                                                                                              \
    X(saved)                                                                                                 \
    X(catKind)                                                                                               \
    X(today)                                                                                                 \
    X(ptApprovalRequired)                                                                                    \
    X(none)                                                                                                  \
    X(category)                                                                                              \
    X(status)                                                                                                \
    X(comment)                                                                                               \
    X(amount)                                                                                                \
    X(reason)                                                                                                \
    X(when)                                                                                                  \
    X(where)                                                                                                 \
    X(account)                                                                                               \
    X(refresh)                                                                                               \
    X(wholeNetwork)                                                                                          \
    X(save)                                                                                                  \
    X(name)                                                                                                  \
    X(create)                                                                                                \
    X(expense)                                                                                               \
    X(day)                                                                                                   \
    X(tillShift)                                                                                             \
    X(employee)                                                                                              \
    X(approve)                                                                                               \
    X(discrepancy)                                                                                           \
    X(type)                                                                                                  \
    X(date)                                                                                                  \
    X(cancel)                                                                                                \
    X(post)                                                                                                  \
    X(close)                                                                                                 \
    X(more)                                                                                                  \
    X(acceptShift)                                                                                           \
    X(blindCountNote)                                                                                        \
    X(blindCountTitle)                                                                                       \
    X(closedByOtherNote)                                                                                     \
    X(deductFromCashier)                                                                                     \
    X(mixupToleranceField)                                                                                   \
    X(mixupToleranceNote)                                                                                    \
    X(mixupToleranceTitle)                                                                                   \
    X(trAcceptedInfo)                                                                                        \
    X(trAddAccount)                                                                                          \
    X(trAmountWrong)                                                                                         \
    X(trBack)                                                                                                \
    X(trCashAccept)                                                                                          \
    X(trCashAcceptedInfo)                                                                                    \
    X(trCashComment)                                                                                         \
    X(trCashCommentHint)                                                                                     \
    X(trCashier)                                                                                             \
    X(trCashInShift)                                                                                         \
    X(trCashShiftComment)                                                                                    \
    X(trCashStays)                                                                                           \
    X(trCashTitle)                                                                                           \
    X(trCashWaiting)                                                                                         \
    X(trCashWithShift)                                                                                       \
    X(trCheckAll)                                                                                            \
    X(trChecked)                                                                                             \
    X(trCheckSelected)                                                                                       \
    X(trClosed)                                                                                              \
    X(trColAmount)                                                                                           \
    X(trColShift)                                                                                            \
    X(trColType)                                                                                             \
    X(trColWhen)                                                                                             \
    X(trColWhere)                                                                                            \
    X(trColWho)                                                                                              \
    X(trCommentNeeded)                                                                                       \
    X(trFullReport)                                                                                          \
    X(trHandoverComment)                                                                                     \
    X(trHandoverDifference)                                                                                  \
    X(trHandoverFrom)                                                                                        \
    X(trHandoverFromCounted)                                                                                 \
    X(trHandoverNoDifference)                                                                                \
    X(trHandoverReason)                                                                                      \
    X(trHandoverTo)                                                                                          \
    X(trHandoverToCounted)                                                                                   \
    X(trHideChecked)                                                                                         \
    X(trHideReceipts)                                                                                        \
    X(guest)                                                                                                 \
    X(removeLine)                                                                                            \
    X(trHistory)                                                                                             \
    X(trHistoryNote)                                                                                         \
    X(trLoading)                                                                                             \
    X(trMarkChecked)                                                                                         \
    X(trNext)                                                                                                \
    X(trNoCash)                                                                                              \
    X(trNoHistory)                                                                                           \
    X(trNoSales)                                                                                             \
    X(trNoShifts)                                                                                            \
    X(trOpened)                                                                                              \
    X(trOpenNote)                                                                                            \
    X(trOpsAllChecked)                                                                                       \
    X(trOpsAllMatch)                                                                                         \
    X(trPayer)                                                                                               \
    X(trPaymentTypes)                                                                                        \
    X(trPickText)                                                                                            \
    X(trPickTitle)                                                                                           \
    X(trReceiptsFailed)                                                                                      \
    X(trRecount)                                                                                             \
    X(trRecountHint)                                                                                         \
    X(trReportPickText)                                                                                      \
    X(trRevenue)                                                                                             \
    X(trSelectGroup)                                                                                         \
    X(trSetForSelected)                                                                                      \
    X(trShiftComment)                                                                                        \
    X(trShiftCommentHint)                                                                                    \
    X(trShifts)                                                                                              \
    X(trSplit)                                                                                               \
    X(trSplitHint)                                                                                           \
    X(trStillOpen)                                                                                           \
    X(trTime)                                                                                                \
    X(trToAccount)                                                                                           \
    X(trToAccountHint)                                                                                       \
    X(trUnsplit)                                                                                             \
    X(trViewOnly)                                                                                            \
    X(accepted)                                                                                              \
    X(beingWithheld)                                                                                         \
    X(bySystem)                                                                                              \
    X(cancelDeduction)                                                                                       \
    X(cancelledLower)                                                                                        \
    X(cashInOut)                                                                                             \
    X(cashInTill)                                                                                            \
    X(categoryAndCounterparty)                                                                               \
    X(closingCount)                                                                                          \
    X(cnColCode)                                                                                             \
    X(cnColCost)                                                                                             \
    X(cnColItem)                                                                                             \
    X(cnColKind)                                                                                             \
    X(cnColOrders)                                                                                           \
    X(cnColQty)                                                                                              \
    X(cnColUnit)                                                                                             \
    X(cnEmpty)                                                                                               \
    X(cnLines)                                                                                               \
    X(cnMore)                                                                                                \
    X(cnNoCost)                                                                                              \
    X(cnNote)                                                                                                \
    X(cnTotal)                                                                                               \
    X(counted)                                                                                               \
    X(deductionCancelled)                                                                                    \
    X(foundNote)                                                                                             \
    X(jrByOrder)                                                                                             \
    X(jrByType)                                                                                              \
    X(jrColAuthorized)                                                                                       \
    X(jrColCashier)                                                                                          \
    X(jrColDay)                                                                                              \
    X(jrColDiscount)                                                                                         \
    X(jrColFull)                                                                                             \
    X(jrColOperation)                                                                                        \
    X(jrColOrder)                                                                                            \
    X(jrColPaymentTypes)                                                                                     \
    X(jrColRisk)                                                                                             \
    X(jrColShift)                                                                                            \
    X(jrColTime)                                                                                             \
    X(jrColTotal)                                                                                            \
    X(jrEmpty)                                                                                               \
    X(jrTotal)                                                                                               \
    X(kaspiTransfers)                                                                                        \
    X(mixupOnlyHint)                                                                                         \
    X(mixupTitle)                                                                                            \
    X(moneyFound)                                                                                            \
    X(noOperations)                                                                                          \
    X(noRevenueAtCost)                                                                                       \
    X(noRevenueTitle)                                                                                        \
    X(notCashiersFault)                                                                                      \
    X(openingCount)                                                                                          \
    X(operationName)                                                                                         \
    X(print)                                                                                                 \
    X(rcAccepted)                                                                                            \
    X(rcByCategory)                                                                                          \
    X(rcClosed)                                                                                              \
    X(rcColCashier)                                                                                          \
    X(rcColOrder)                                                                                            \
    X(rcColSum)                                                                                              \
    X(rcColTime)                                                                                             \
    X(rcGrandTotal)                                                                                          \
    X(rcNetwork)                                                                                             \
    X(rcNoSales)                                                                                             \
    X(rcNotAccepted)                                                                                         \
    X(rcOpened)                                                                                              \
    X(rcPrepaid)                                                                                             \
    X(rcRefunds)                                                                                             \
    X(rcSales)                                                                                               \
    X(rcTitle)                                                                                               \
    X(rcTotal)                                                                                               \
    X(reasonRequired)                                                                                        \
    X(reviewNote)                                                                                            \
    X(shiftTotal)                                                                                            \
    X(shortageDeduction)                                                                                     \
    X(shouldBeInTill)                                                                                        \
    X(tapRow)                                                                                                \
    X(tillCorrectionNoCash)                                                                                  \
    X(tillCorrections)                                                                                       \
    X(tillCorrectionsNote)                                                                                   \
    X(trFinalByAccountant)                                                                                   \
    X(tsAllOperations)                                                                                       \
    X(tsCashIn)                                                                                              \
    X(tsCashLeft)                                                                                            \
    X(tsCashLeftNote)                                                                                        \
    X(tsCashOut)                                                                                             \
    X(tsClearSelection)                                                                                      \
    X(tsColAccepted)                                                                                         \
    X(tsColCash)                                                                                             \
    X(tsColCashIn)                                                                                           \
    X(tsColCashier)                                                                                          \
    X(tsColCashOut)                                                                                          \
    X(tsColClosing)                                                                                          \
    X(tsColDay)                                                                                              \
    X(tsColHandedOver)                                                                                       \
    X(tsColNonCash)                                                                                          \
    X(tsColNoRevenue)                                                                                        \
    X(tsColOpening)                                                                                          \
    X(tsColShift)                                                                                            \
    X(tsColStatus)                                                                                           \
    X(tsColTime)                                                                                             \
    X(tsConsumptionChosen)                                                                                   \
    X(tsDishes)                                                                                              \
    X(tsDishesChosen)                                                                                        \
    X(tsExcel)                                                                                               \
    X(tsExcelTitle)                                                                                          \
    X(tsHandedOver)                                                                                          \
    X(tsNoRevenue)                                                                                           \
    X(tsOpenShift)                                                                                           \
    X(tsPickHint)                                                                                            \
    X(tsPrintX)                                                                                              \
    X(tsPrintZ)                                                                                              \
    X(tsReceiptsReport)                                                                                      \
    X(tsSales)                                                                                               \
    X(tsSalesCash)                                                                                           \
    X(tsSalesNonCash)                                                                                        \
    X(tsSelectAll)                                                                                           \
    X(tsSummaryOpen)                                                                                         \
    X(tsSummaryTitle)                                                                                        \
    X(writeOffNote)                                                                                          \
    X(cjApprovedBy)                                                                                          \
    X(cjAttach)                                                                                              \
    X(cjCashier)                                                                                             \
    X(cjCheck)                                                                                               \
    X(cjChecked)                                                                                             \
    X(cjEffect)                                                                                              \
    X(cjEmpty)                                                                                               \
    X(cjExcelTitle)                                                                                          \
    X(cjFindNumber)                                                                                          \
    X(cjLoading)                                                                                             \
    X(cjMarked)                                                                                              \
    X(cjMarkQuestion)                                                                                        \
    X(cjMarkRejected)                                                                                        \
    X(cjMarks)                                                                                               \
    X(cjMarksNote)                                                                                           \
    X(cjNoMarks)                                                                                             \
    X(cjNoPhoto)                                                                                             \
    X(cjNoPhotos)                                                                                            \
    X(cjNote)                                                                                                \
    X(cjPhoto)                                                                                               \
    X(cjPhotoAttached)                                                                                       \
    X(cjPhotoNeeded)                                                                                         \
    X(cjPickText)                                                                                            \
    X(cjPickTitle)                                                                                           \
    X(cjQuestionTitle)                                                                                       \
    X(cjRejectNote)                                                                                          \
    X(cjRejectTitle)                                                                                         \
    X(cjShift)                                                                                               \
    X(cjWithoutPhoto)                                                                                        \
    X(cjAllChecks)                                                                                           \
    X(cjFileTitle)                                                                                           \
    X(cjKind)                                                                                                \
    X(cjMarkChecked)                                                                                         \
    X(cjPhotoNotAccepted)                                                                                    \
    X(cjPhotoTooBig)                                                                                         \
    X(commentRequiredField)                                                                                  \
    X(cuAllBranches)                                                                                         \
    X(cuAmountNote)                                                                                          \
    X(cuColBalance)                                                                                          \
    X(cuColSum)                                                                                              \
    X(cuColWhen)                                                                                             \
    X(cuColDate)                                                                                             \
    X(cuColWho)                                                                                              \
    X(cuCommentLabel)                                                                                        \
    X(cuEmpty)                                                                                               \
    X(cuEntries)                                                                                             \
    X(cuEntriesFailed)                                                                                       \
    X(cuFix)                                                                                                 \
    X(cuFixAmount)                                                                                           \
    X(cuFixAmountHint)                                                                                       \
    X(cuFixAmountWrong)                                                                                      \
    X(cuFixCommentHint)                                                                                      \
    X(cuFixDateHint)                                                                                         \
    X(cuFixNote)                                                                                             \
    X(cuFixPending)                                                                                          \
    X(cuFixReasonHint)                                                                                       \
    X(cuFixReasonShort)                                                                                      \
    X(cuFixSave)                                                                                             \
    X(cuFixSaved)                                                                                            \
    X(cuFixTitle)                                                                                            \
    X(cuHandover)                                                                                            \
    X(cuLess)                                                                                                \
    X(cuLoading)                                                                                             \
    X(cuMonthClosed)                                                                                         \
    X(cuMore)                                                                                                \
    X(cuNoEntries)                                                                                           \
    X(cuNotNow)                                                                                              \
    X(cuOnCashier)                                                                                           \
    X(cuOpenShift)                                                                                           \
    X(cuPickText)                                                                                            \
    X(cuPickTitle)                                                                                           \
    X(cuReasonLabel)                                                                                         \
    X(cuResponsible)                                                                                         \
    X(cuResponsibleLabel)                                                                                    \
    X(cuResponsibleLower)                                                                                    \
    X(cuSince)                                                                                               \
    X(cuSystem)                                                                                              \
    X(cuTill)                                                                                                \
    X(safeDeposit)                                                                                           \
    X(safeDeposited)                                                                                         \
    X(acPickText)                                                                                            \
    X(acPickTitle)                                                                                           \
    X(accountCreated)                                                                                        \
    X(accountsTotalHint)                                                                                     \
    X(newAccount)                                                                                            \
    X(noAccounts)                                                                                            \
    X(noPettyCash)                                                                                           \
    X(noPettyHolders)                                                                                        \
    X(offMeansCompany)                                                                                       \
    X(pettyHolder)                                                                                           \
    X(pettyHolderNote)                                                                                       \
    X(pettyNote)                                                                                             \
    X(totalSystem)                                                                                           \
    X(acBalance)                                                                                             \
    X(acEntries)                                                                                             \
    X(acNoChecks)                                                                                            \
    X(acShiftChecks)                                                                                         \
    X(acShiftChecksNote)                                                                                     \
    X(balanceNote)                                                                                           \
    X(noEntries)                                                                                             \
    X(reversed)                                                                                              \
    X(acArrived)                                                                                             \
    X(acArrivedNote)                                                                                         \
    X(acBank)                                                                                                \
    X(acBankHint)                                                                                            \
    X(acCame)                                                                                                \
    X(acClose)                                                                                               \
    X(acCommissionHint)                                                                                      \
    X(acDaysTitle)                                                                                           \
    X(acDocumentHint)                                                                                        \
    X(acNoBank)                                                                                              \
    X(acNoDays)                                                                                              \
    X(acOnTheWay)                                                                                            \
    X(acPosted)                                                                                              \
    X(acReceived)                                                                                            \
    X(acReceivedHint)                                                                                        \
    X(acReceivedTooBig)                                                                                      \
    X(acSettled)                                                                                             \
    X(adjustment)                                                                                            \
    X(adjustmentAction)                                                                                      \
    X(adjustmentNote)                                                                                        \
    X(adjustmentReason)                                                                                      \
    X(adjustmentTitle)                                                                                       \
    X(allStatuses)                                                                                           \
    X(allTypes)                                                                                              \
    X(bankStatement)                                                                                         \
    X(cancelOperation)                                                                                       \
    X(classifyAction)                                                                                        \
    X(classifyTitle)                                                                                         \
    X(counterpartyOrDocument)                                                                                \
    X(decrease)                                                                                              \
    X(document)                                                                                              \
    X(documentHint)                                                                                          \
    X(expenseSaved)                                                                                          \
    X(fromAccount)                                                                                           \
    X(inTransitAccount)                                                                                      \
    X(increase)                                                                                              \
    X(mrDeleted)                                                                                             \
    X(newOperation)                                                                                          \
    X(newTransfer)                                                                                           \
    X(saveExpense)                                                                                           \
    X(settlementAction)                                                                                      \
    X(settlementCommission)                                                                                  \
    X(settlementGross)                                                                                       \
    X(settlementNeedsAccounts)                                                                               \
    X(settlementTitle)                                                                                       \
    X(toBank)                                                                                                \
    X(transfer)                                                                                              \
    X(transferAction)                                                                                        \
    X(transferComment)                                                                                       \
    X(transferNote)                                                                                          \
    X(transfersNote)                                                                                         \
    X(unclassified)                                                                                          \
    X(mrConfirmText)                                                                                         \
    X(mrConfirmTitle)                                                                                        \
    X(mrDate)                                                                                                \
    X(mrDeleteDone)                                                                                          \
    X(mrDeleteNote)                                                                                          \
    X(mrDeleteTitle)                                                                                         \
    X(mrDraftNote)                                                                                           \
    X(mrDraftTitle)                                                                                          \
    X(mrNote)                                                                                                \
    X(mrNoVersions)                                                                                          \
    X(mrRestoreDone)                                                                                         \
    X(mrRestoreText)                                                                                         \
    X(mrTitle)                                                                                               \
    X(mrUnpostDone)                                                                                          \
    X(mrUnpostText)                                                                                          \
    X(safeDepositAccount)                                                                                    \
    X(safeDepositAction)                                                                                     \
    X(safeDepositCategory)                                                                                   \
    X(safeDepositFromAccount)                                                                                \
    X(safeDepositFromOutside)                                                                                \
    X(safeDepositNoCategory)                                                                                 \
    X(safeDepositNote)                                                                                       \
    X(safeDepositReasonHint)                                                                                 \
    X(safeDepositWithoutCategory)                                                                            \
    X(lineExplained)                                                                                         \
    X(accountBalanceHint)                                                                                    \
    X(actualField)                                                                                           \
    X(allReconciliations)                                                                                    \
    X(businessDayReconciliation)                                                                             \
    X(bySystemColumn)                                                                                        \
    X(closeReconciliation)                                                                                   \
    X(companyAccounts)                                                                                       \
    X(companyAccountsLower)                                                                                  \
    X(companyDayReconciliation)                                                                              \
    X(courierCashAtCut)                                                                                      \
    X(enterFact)                                                                                             \
    X(explain)                                                                                               \
    X(explainNoOperation)                                                                                    \
    X(explainNote)                                                                                           \
    X(explainPickOperation)                                                                                  \
    X(explainTitle)                                                                                          \
    X(explanation)                                                                                           \
    X(explanationOperation)                                                                                  \
    X(fact)                                                                                                  \
    X(findReason)                                                                                            \
    X(findReasonHint)                                                                                        \
    X(hint)                                                                                                  \
    X(lineMatches)                                                                                           \
    X(lineNotEntered)                                                                                        \
    X(looksLikeIt)                                                                                           \
    X(markExplained)                                                                                         \
    X(noCourierCash)                                                                                         \
    X(noDayOperations)                                                                                       \
    X(noIssues)                                                                                              \
    X(noPending)                                                                                             \
    X(noReconciliations)                                                                                     \
    X(nothingPostedLater)                                                                                    \
    X(openReconciliationHint)                                                                                \
    X(pendingOfDay)                                                                                          \
    X(postedLater)                                                                                           \
    X(reconciliationClosed)                                                                                  \
    X(saveExplanation)                                                                                       \
    X(system)                                                                                                \
    X(systemNote)                                                                                            \
    X(takeSystemAgain)                                                                                       \
    X(whatWasChecked)                                                                                        \
    X(withVariance)                                                                                          \
    X(amountTenge)                                                                                           \
    X(counterparty)                                                                                          \
    X(from)                                                                                                  \
    X(operationsFailed)                                                                                      \
    X(notEntered)                                                                                            \
    X(notEnteredMasc)                                                                                        \
    X(acDocument)                                                                                            \
    X(accrued)                                                                                               \
    X(acPost)                                                                                                \
    X(add)                                                                                                   \
    X(allCategories)                                                                                         \
    X(atEnd)                                                                                                 \
    X(atStart)                                                                                               \
    X(bank)                                                                                                  \
    X(capped)                                                                                                \
    X(changeReason)                                                                                          \
    X(changeReasonHelp)                                                                                      \
    X(changeReasonShort)                                                                                     \
    X(closingBalance)                                                                                        \
    X(confirm)                                                                                               \
    X(control)                                                                                               \
    X(costColumn)                                                                                            \
    X(deleteReason)                                                                                          \
    X(difference)                                                                                            \
    X(dish)                                                                                                  \
    X(dishColumn)                                                                                            \
    X(draftSaved)                                                                                            \
    X(due)                                                                                                   \
    X(fix)                                                                                                   \
    X(giveBack)                                                                                              \
    X(inboxInTransit)                                                                                        \
    X(inboxMoney)                                                                                            \
    X(inboxOverdue)                                                                                          \
    X(inboxPayments)                                                                                         \
    X(income)                                                                                                \
    X(kind)                                                                                                  \
    X(left)                                                                                                  \
    X(line)                                                                                                  \
    X(metric)                                                                                                \
    X(month)                                                                                                 \
    X(noReceipts)                                                                                            \
    X(noSales)                                                                                               \
    X(openingBalance)                                                                                        \
    X(openToOperations)                                                                                      \
    X(operation)                                                                                             \
    X(ordersCount)                                                                                           \
    X(otherBank)                                                                                             \
    X(overdueLower)                                                                                          \
    X(paid)                                                                                                  \
    X(period)                                                                                                \
    X(position)                                                                                              \
    X(recalculate)                                                                                           \
    X(received)                                                                                              \
    X(recWhere)                                                                                              \
    X(reject)                                                                                                \
    X(repost)                                                                                                \
    X(restoreTitle)                                                                                          \
    X(revenue)                                                                                               \
    X(saveChanges)                                                                                           \
    X(schedule)                                                                                              \
    X(section)                                                                                               \
    X(settled)                                                                                               \
    X(showMore)                                                                                              \
    X(source)                                                                                                \
    X(sourceDocument)                                                                                        \
    X(toAccount)                                                                                             \
    X(total)                                                                                                 \
    X(transferTitle)                                                                                         \
    X(unpostTitle)                                                                                           \
    X(week)                                                                                                  \
    X(whatChanged)                                                                                           \
    X(withheld)                                                                                              \
    X(above)                                                                                                 \
    X(dishCostNote)                                                                                          \
    X(foodCostHint)                                                                                          \
    X(grossMarginHint)                                                                                       \
    X(laborHint)                                                                                             \
    X(netRevenueHint)                                                                                        \
    X(operatingProfitHint)                                                                                   \
    X(pnl)                                                                                                   \
    X(closingBalanceHint)                                                                                    \
    X(inflowHint)                                                                                            \
    X(narrowPeriod)                                                                                          \
    X(openingBalanceHint)                                                                                    \
    X(outflowHint)                                                                                           \
    X(calendar30)                                                                                            \
    X(cashNowHint)                                                                                           \
    X(changeReceipts)                                                                                        \
    X(delayReceipts)                                                                                         \
    X(extraPayment)                                                                                          \
    X(fromSourceNote)                                                                                        \
    X(gapHint)                                                                                               \
    X(moveObligations)                                                                                       \
    X(nothingSaved)                                                                                          \
    X(payAmount)                                                                                             \
    X(planNote)                                                                                              \
    X(probability)                                                                                           \
    X(receivedDone)                                                                                          \
    X(receivedNone)                                                                                          \
    X(whatIfNote)                                                                                            \
    X(dishCost)                                                                                              \
    X(foodCostPct)                                                                                           \
    X(foodCostPctShort)                                                                                      \
    X(foodToRevenue)                                                                                         \
    X(grossMargin)                                                                                           \
    X(laborPct)                                                                                              \
    X(laborToRevenue)                                                                                        \
    X(noPrimaryOperations)                                                                                   \
    X(operatingProfit)                                                                                       \
    X(whatIsMissing)                                                                                         \
    X(byDays)                                                                                                \
    X(byMonths)                                                                                              \
    X(cfOpenOrder)                                                                                           \
    X(cfPeriodHint)                                                                                          \
    X(noMovements)                                                                                           \
    X(noPeriods)                                                                                             \
    X(copyPlanFrom)                                                                                          \
    X(makeActive)                                                                                            \
    X(newPlanVersion)                                                                                        \
    X(newVersion)                                                                                            \
    X(noCategories)                                                                                          \
    X(otherScenario)                                                                                         \
    X(planTenge)                                                                                             \
    X(planVersion)                                                                                           \
    X(savePlan)                                                                                              \
    X(scenario)                                                                                              \
    X(allAccounts)                                                                                           \
    X(calculate)                                                                                             \
    X(cashGap)                                                                                               \
    X(cashNow)                                                                                               \
    X(expectedReceipt)                                                                                       \
    X(expectedReceipts)                                                                                      \
    X(extraPaymentTitle)                                                                                     \
    X(forecastAtEnd)                                                                                         \
    X(fromSource)                                                                                            \
    X(fromSourceTitle)                                                                                       \
    X(gap)                                                                                                   \
    X(groupDays)                                                                                             \
    X(groupMonths)                                                                                           \
    X(groupWeeks)                                                                                            \
    X(horizon)                                                                                               \
    X(inForecast)                                                                                            \
    X(inflow)                                                                                                \
    X(markReceived)                                                                                          \
    X(move)                                                                                                  \
    X(newObligation)                                                                                         \
    X(noGap)                                                                                                 \
    X(noObligations)                                                                                         \
    X(noSourceDocuments)                                                                                     \
    X(nothingPlanned)                                                                                        \
    X(obligation)                                                                                            \
    X(obligations)                                                                                           \
    X(outflow)                                                                                               \
    X(overdue)                                                                                               \
    X(pay)                                                                                                   \
    X(paymentDocument)                                                                                       \
    X(priority)                                                                                              \
    X(probabilityColumn)                                                                                     \
    X(what)                                                                                                  \
    X(whatIf)                                                                                                \
    X(whatIfTitle)                                                                                           \
    X(whatWeExpect)                                                                                          \
    X(whatWePay)                                                                                             \
    X(aboveAllowed)                                                                                          \
    X(countMatched)                                                                                          \
    X(nothingWaits)                                                                                          \
    X(recipeNote)                                                                                            \
    X(rejected)                                                                                              \
    X(closePeriodAlways)                                                                                     \
    X(closePeriodsNote)                                                                                      \
    X(closedNote)                                                                                            \
    X(closingStarted)                                                                                        \
    X(monthClosed)                                                                                           \
    X(nothingBlocks)                                                                                         \
    X(reopenMonthTitle)                                                                                      \
    X(reopenWeekTitle)                                                                                       \
    X(weekClosed)                                                                                            \
    X(weekClosedNote)                                                                                        \
    X(dueIn7Days)                                                                                            \
    X(dueIn7DaysHint)                                                                                        \
    X(inTransitHint)                                                                                         \
    X(inboxGapHint)                                                                                          \
    X(inboxTotalHint)                                                                                        \
    X(issuesHint)                                                                                            \
    X(noPayrollWaiting)                                                                                      \
    X(nothingBlocksClosing)                                                                                  \
    X(overdueHint)                                                                                           \
    X(pendingExpensesHint)                                                                                   \
    X(unclassifiedHint)                                                                                      \
    X(checkAndAccept)                                                                                        \
    X(hasObstacle)                                                                                           \
    X(waitsDecision)                                                                                         \
    X(closeMonth)                                                                                            \
    X(closePeriods)                                                                                          \
    X(closeWeek)                                                                                             \
    X(closedColumn)                                                                                          \
    X(closingStartedColumn)                                                                                  \
    X(noClosedMonths)                                                                                        \
    X(noClosedWeeks)                                                                                         \
    X(periods)                                                                                               \
    X(reopenMonth)                                                                                           \
    X(startClosing)                                                                                          \
    X(weeksTitle)                                                                                            \
    X(whatBlocksClosing)                                                                                     \
    X(inboxPayroll)                                                                                          \
    X(issues)                                                                                                \
    X(noSignals)                                                                                             \
    X(pendingExpenses)                                                                                       \
    X(signals)                                                                                               \
    X(approveFromNetwork)                                                                                    \
    X(fixShifts)                                                                                             \
    X(changedAfterClose)                                                                                     \
    X(problemShifts)                                                                                         \
    X(breakdownFailed)                                                                                       \
    X(byBonusRule)                                                                                           \
    X(deliveriesOtherZones)                                                                                  \
    X(notDeliveredMark)                                                                                      \
    X(accrue)                                                                                                \
    X(payrollReason)                                                                                         \
    X(withhold)                                                                                              \
    X(fineWaived)                                                                                            \
    X(fineWaivedRecalculated)                                                                                \
    X(csvCopied)                                                                                             \
    X(calculatePayroll)                                                                                      \
    X(calculated)                                                                                            \
    X(calculatedWaiting)                                                                                     \
    X(choosePeriod)                                                                                          \
    X(closePeriod)                                                                                           \
    X(newPayrollPeriod)                                                                                      \
    X(newPeriod)                                                                                             \
    X(openTimesheet)                                                                                         \
    X(periodApproved)                                                                                        \
    X(periodClosed)                                                                                          \
    X(unapprove)                                                                                             \
    X(bonusRules)                                                                                            \
    X(controlTitle)                                                                                          \
    X(kpiWithoutData)                                                                                        \
    X(noPayRule)                                                                                             \
    X(readyToCalculate)                                                                                      \
    X(base)                                                                                                  \
    X(bonuses)                                                                                               \
    X(deliveriesColumn)                                                                                      \
    X(employees)                                                                                             \
    X(forDeliveries)                                                                                         \
    X(hours)                                                                                                 \
    X(laborOfRevenue)                                                                                        \
    X(noLinesInBranch)                                                                                       \
    X(notCalculated)                                                                                         \
    X(noRevenue)                                                                                             \
    X(payable)                                                                                               \
    X(shiftsColumn)                                                                                          \
    X(addOrWithhold)                                                                                         \
    X(addition)                                                                                              \
    X(deduction)                                                                                             \
    X(met)                                                                                                   \
    X(notMet)                                                                                                \
    X(shiftsAndOrders)                                                                                       \
    X(noSources)                                                                                             \
    X(quantity)                                                                                              \
    X(fromCatalogue)                                                                                         \
    X(withoutCatalogue)                                                                                      \
    X(waiveFine)                                                                                             \
    X(whyWaived)                                                                                             \
    X(excelTable)

// Texts with parameters; the Kazakh header checks that each one is its own.
#define FINANCE_TEXTS_WITH_PARAMS(X)                                                                         \
    X(accountClosed)                                                                                         \
    X(accountNamed)                                                                                          \
    X(fromAccountNamed)                                                                                      \
    X(toAccountNamed)                                                                                        \
    X(categoryOf)                                                                                            \
    X(categoryOff)                                                                                           \
    X(catInside)                                                                                             \
    X(catDeleteTitle)                                                                                        \
    X(branchesCount)                                                                                         \
    X(limitOf)                                                                                               \
    X(ptInBranches)                                                                                          \
    X(notLess)                                                                                               \
    X(notMore)                                                                                               \
    X(periodText)                                                                                            \
    X(_span)                                                                                                 \
    X(ctHead)                                                                                                \
    X(categoryKinds)                                                                                         \
    X(counterpartyKinds)                                                                                     \
    X(directions)                                                                                            \
    X(typeEffects)                                                                                           \
    X(accountTypes)                                                                                          \
    X(reconciliationStatuses)                                                                                \
    X(sourceTypes)                                                                                           \
    X(transactionTypes)                                                                                      \
    X(transactionStatuses)                                                                                   \
    X(trStatus)                                                                                              \
    X(trStatusHint)                                                                                          \
    X(blindCount)                                                                                            \
    X(trOpsEmpty)                                                                                            \
    X(trOpsNote)                                                                                             \
    X(trSteps)                                                                                               \
    X(trAcceptedBy)                                                                                          \
    X(trCheckedBy)                                                                                           \
    X(trCashAcceptedBy)                                                                                      \
    X(trCheckedInfo)                                                                                         \
    X(trCheckedMany)                                                                                         \
    X(trNotChecked)                                                                                          \
    X(trOpsChecked)                                                                                          \
    X(trSelected)                                                                                            \
    X(trReceiptsCount)                                                                                       \
    X(trShowReceipts)                                                                                        \
    X(trTotal)                                                                                               \
    X(refunds)                                                                                               \
    X(trAllocated)                                                                                           \
    X(trLeft)                                                                                                \
    X(trOver)                                                                                                \
    X(trDifference)                                                                                          \
    X(trOpsVariance)                                                                                         \
    X(trDefaultAccount)                                                                                      \
    X(trStaysOn)                                                                                             \
    X(trHandoverOpened)                                                                                      \
    X(trHandoverClosed)                                                                                      \
    X(trCashierCount)                                                                                        \
    X(trCashCounted)                                                                                         \
    X(trCashDiff)                                                                                            \
    X(mixupToleranceValue)                                                                                   \
    X(trShiftNo)                                                                                             \
    X(numberOf)                                                                                              \
    X(rcHead)                                                                                                \
    X(tsPrintXTitle)                                                                                         \
    X(tsPrintZTitle)                                                                                         \
    X(tsPrintedOn)                                                                                           \
    X(byPaymentMethods)                                                                                      \
    X(openedAt)                                                                                              \
    X(closedAt)                                                                                              \
    X(tsSelected)                                                                                            \
    X(jrOf)                                                                                                  \
    X(jrOrders)                                                                                              \
    X(cnOrders)                                                                                              \
    X(cnHead)                                                                                                \
    X(rcCount)                                                                                               \
    X(operationsCount)                                                                                       \
    X(paymentsCount)                                                                                         \
    X(tsPieces)                                                                                              \
    X(allowedVariance)                                                                                       \
    X(atDoor)                                                                                                \
    X(deductedFromCashier)                                                                                   \
    X(cancelledWith)                                                                                         \
    X(reasonOf)                                                                                              \
    X(mixupLine)                                                                                             \
    X(tillCorrectionRow)                                                                                     \
    X(tillCorrectionWays)                                                                                    \
    X(rcDiscount)                                                                                            \
    X(rcMixed)                                                                                               \
    X(rcOrderTotal)                                                                                          \
    X(rcAppliedBy)                                                                                           \
    X(rcApprovedBy)                                                                                          \
    X(rcRefundBy)                                                                                            \
    X(rcTable)                                                                                               \
    X(cnLineKind)                                                                                            \
    X(cjNo)                                                                                                  \
    X(cuKind)                                                                                                \
    X(cuAfter)                                                                                               \
    X(cuWho)                                                                                                 \
    X(cuComment)                                                                                             \
    X(cuReasonOf)                                                                                            \
    X(cuHandoverWho)                                                                                         \
    X(cuHandoverDiff)                                                                                        \
    X(cuFixAfter)                                                                                            \
    X(cjExcelHead)                                                                                           \
    X(accountOfBranch)                                                                                       \
    X(holderOf)                                                                                              \
    X(pettyNameOf)                                                                                           \
    X(acCloseHint)                                                                                           \
    X(acCloseTooBig)                                                                                         \
    X(acCommission)                                                                                          \
    X(acLeftAfter)                                                                                           \
    X(processLabel)                                                                                          \
    X(mrDone)                                                                                                \
    X(mrAction)                                                                                              \
    X(actualTitle)                                                                                           \
    X(reconciliationOfDay)                                                                                   \
    X(dayOperations)                                                                                         \
    X(recTotals)                                                                                             \
    X(systemOf)                                                                                              \
    X(systemLower)                                                                                           \
    X(bySystemOf)                                                                                            \
    X(factOf)                                                                                                \
    X(diffLower)                                                                                             \
    X(varianceOf)                                                                                            \
    X(extra)                                                                                                 \
    X(short_)                                                                                                \
    X(explainedLower)                                                                                        \
    X(factComment)                                                                                           \
    X(tillSessionStatuses)                                                                                   \
    X(jrKinds)                                                                                               \
    X(rcDiscountKinds)                                                                                       \
    X(rcOrderTypes)                                                                                          \
    X(cjChecks)                                                                                              \
    X(cjEffects)                                                                                             \
    X(cjKinds)                                                                                               \
    X(processHint)                                                                                           \
    X(operationsOf)                                                                                          \
    X(earlyArrival)                                                                                          \
    X(recipeVersion)                                                                                         \
    X(reconciliationTitle)                                                                                   \
    X(days)                                                                                                  \
    X(varianceShort)                                                                                         \
    X(labelValue)                                                                                            \
    X(sourceWithDetail)                                                                                      \
    X(operationWithDetail)                                                                                   \
    X(companyExpenses)                                                                                       \
    X(dishLine)                                                                                              \
    X(lineDrillDown)                                                                                         \
    X(ofRevenue)                                                                                             \
    X(ordersAfterDiscounts)                                                                                  \
    X(sourceLabel)                                                                                           \
    X(cfDrillTotals)                                                                                         \
    X(cfPeriodTitle)                                                                                         \
    X(firstShown)                                                                                            \
    X(sectionHint)                                                                                           \
    X(showMoreOf)                                                                                            \
    X(cellNote)                                                                                              \
    X(noPlanYet)                                                                                             \
    X(factFixed)                                                                                             \
    X(planOf)                                                                                                \
    X(cancelTitled)                                                                                          \
    X(dateOf)                                                                                                \
    X(dueDate)                                                                                               \
    X(dueOn)                                                                                                 \
    X(gapDetails)                                                                                            \
    X(gapLong)                                                                                               \
    X(inDays)                                                                                                \
    X(inDaysHint)                                                                                            \
    X(invoiceOf)                                                                                             \
    X(leftToPay)                                                                                             \
    X(paymentOf)                                                                                             \
    X(receivedTitle)                                                                                         \
    X(receivedNote)                                                                                          \
    X(rescheduleTo)                                                                                          \
    X(weekFrom)                                                                                              \
    X(whatIfName)                                                                                            \
    X(cashflowSections)                                                                                      \
    X(budgetScenarios)                                                                                       \
    X(budgetVersionStatuses)                                                                                 \
    X(obligationKinds)                                                                                       \
    X(obligationStatuses)                                                                                    \
    X(priorities)                                                                                            \
    X(receiptKinds)                                                                                          \
    X(receiptStatuses)                                                                                       \
    X(sourceKinds)                                                                                           \
    X(waitingCount)                                                                                          \
    X(approvalKind)                                                                                          \
    X(approvalDone)                                                                                          \
    X(approveTitled)                                                                                         \
    X(blockedNote)                                                                                           \
    X(employeesCalculated)                                                                                   \
    X(shiftsWithProblem)                                                                                     \
    X(perPortion)                                                                                            \
    X(toActive)                                                                                              \
    X(kaspiTransfer)                                                                                         \
    X(monthStatus)                                                                                           \
    X(weekText)                                                                                              \
    X(gapShort)                                                                                              \
    X(inTransitValue)                                                                                        \
    X(datesFromTo)                                                                                           \
    X(inboxClosing)                                                                                          \
    X(closePeriodUnits)                                                                                      \
    X(periodStatuses)                                                                                        \
    X(weekStatuses)                                                                                          \
    X(alertKinds)                                                                                            \
    X(monthPeriodName)                                                                                       \
    X(halfMonthPeriodName)                                                                                   \
    X(datesFromToTitle)                                                                                      \
    X(cannotApprove)                                                                                         \
    X(accruedWithheld)                                                                                       \
    X(phoneLine)                                                                                             \
    X(phoneTotals)                                                                                           \
    X(laborNote)                                                                                             \
    X(laborPhone)                                                                                            \
    X(finesNote)                                                                                             \
    X(componentTitle)                                                                                        \
    X(shiftsTimesRate)                                                                                       \
    X(hoursTimesRate)                                                                                        \
    X(deliveriesTimesRate)                                                                                   \
    X(deliveriesWithNotDelivered)                                                                            \
    X(deliveriesInZone)                                                                                      \
    X(bonusDaily)                                                                                            \
    X(bonusCondition)                                                                                        \
    X(conditionsMet)                                                                                         \
    X(dayMark)                                                                                               \
    X(overtimeNote)                                                                                          \
    X(overtimeOf)                                                                                            \
    X(meals)                                                                                                 \
    X(tillShortages)                                                                                         \
    X(shortageReturns)                                                                                       \
    X(tillShiftOf)                                                                                           \
    X(deductionReturned)                                                                                     \
    X(finesByThresholds)                                                                                     \
    X(waivedCount)                                                                                           \
    X(waiveFineOn)                                                                                           \
    X(waived)                                                                                                \
    X(adjustmentOf)                                                                                          \
    X(catalogueItem)                                                                                         \
    X(payrollStatuses)                                                                                       \
    X(shiftProblems)                                                                                         \
    X(shiftStatuses)                                                                                         \
    X(bonusMetrics)                                                                                          \
    X(componentKinds)

// The code maps and the lists of texts, for the tests' walk.
#define FINANCE_TEXTS_MAPS(X)                                                                                \
    X(categoryKinds)                                                                                         \
    X(counterpartyKinds)                                                                                     \
    X(directions)                                                                                            \
    X(typeEffects)                                                                                           \
    X(accountTypes)                                                                                          \
    X(reconciliationStatuses)                                                                                \
    X(sourceTypes)                                                                                           \
    X(transactionTypes)                                                                                      \
    X(transactionStatuses)                                                                                   \
    X(tillSessionStatuses)                                                                                   \
    X(jrKinds)                                                                                               \
    X(rcDiscountKinds)                                                                                       \
    X(rcOrderTypes)                                                                                          \
    X(cjChecks)                                                                                              \
    X(cjEffects)                                                                                             \
    X(cjKinds)                                                                                               \
    X(cashflowSections)                                                                                      \
    X(budgetVersionStatuses)                                                                                 \
    X(budgetScenarios)                                                                                       \
    X(obligationKinds)                                                                                       \
    X(obligationStatuses)                                                                                    \
    X(priorities)                                                                                            \
    X(receiptKinds)                                                                                          \
    X(receiptStatuses)                                                                                       \
    X(sourceKinds)                                                                                           \
    X(periodStatuses)                                                                                        \
    X(weekStatuses)                                                                                          \
    X(alertKinds)                                                                                            \
    X(payrollStatuses)                                                                                       \
    X(componentKinds)                                                                                        \
    X(shiftStatuses)                                                                                         \
    X(shiftProblems)                                                                                         \
    X(bonusMetrics)
// The map that gives a title and a description for a code. It stands apart from FINANCE_TEXTS_MAPS
// because its method returns a TextPairMap, whose value() yields a Texts struct, so code written
// for the TextMap members would not fit it. The name is in FINANCE_TEXTS_WITH_PARAMS as well; a
// new pair map has to be entered in both lists to be seen by both expansions.
#define FINANCE_TEXTS_PAIR_MAPS(X) X(closePeriodUnits)
// Methods that return an ordered QStringList. Position carries the meaning: the third heading
// stands over the third column, so an override has to keep the same number of entries in the same
// order as the base text. The names are in FINANCE_TEXTS_WITH_PARAMS too, although they take no
// parameters, because FINANCE_TEXTS_FIXED is expanded into methods that return a QString.
#define FINANCE_TEXTS_LISTS(X)                                                                               \
    X(ctHead)                                                                                                \
    X(trSteps)                                                                                               \
    X(cjExcelHead)

// A constant map from codes to pairs of texts (a title and its description), in the order
// written; a code outside it has no entry.
class TextPairMap {
public:
    // What value() hands back for a known code. It is a plain aggregate, so the braces {title,
    // description} fill it by position, and a swapped pair compiles and shows the long text where
    // the short one belongs. The caller gets its own copy; QString shares its characters until one
    // of the copies is changed, so that copy costs little.
    struct Texts {
        QString title;
        // If an entry is written with the title alone, this stays a null QString, which isEmpty()
        // reports as empty. The map itself does not check for that, so an entry without a
        // description is found by value() like any other.
        QString description;
    };
    using Entry = std::pair<QString, Texts>;

    // Takes the entries in the order they are written and copies them, since the elements of an
    // initializer list are const and cannot be moved out. Duplicate codes are not checked: with
    // two entries for "A", value("A") gives the first one's texts, while codes() lists "A" twice.
    // An empty list is accepted and gives a map in which no code is found. The constructor is not
    // explicit, so a braced list also converts to a map where one is expected.
    TextPairMap(std::initializer_list<Entry> entries) : _entries(entries) {}

    // Compares the code with the entries from first to last and returns a copy of the first match.
    // The comparison is exact and respects case, so "week" does not find "WEEK", and an empty code
    // is found only if an entry has an empty code. An empty optional means that the code is
    // unknown, which is different from an entry whose texts are empty; the caller has to test the
    // result before dereferencing it, because * on an empty optional is undefined behaviour.
    std::optional<Texts> value(const QString& code) const {
        // A plain linear search, fit for short hand-written lists. With the entries "A", "B" and
        // "C", a search for "B" fails on the first comparison, returns on the second and does not
        // look at "C"; a search for "D" makes three comparisons and falls out of the loop. The
        // entry is taken by reference, so the two texts are copied only for the match.
        for (const Entry& entry : _entries)
            if (entry.first == code)
                return entry.second;
        // Also reached when the map has no entries, since the loop body then does not run. No
        // substitute text is made up here: whether an unknown code is shown raw, left blank or
        // skipped is the caller's choice.
        return std::nullopt;
    }
    // Gives the codes without their texts, in the order written and with duplicates kept. A code
    // taken from this list is found by value(), because both read the same entries, so a walk over
    // codes() can look up the texts without meeting an empty optional. The list is built anew on
    // each call; a loop that needs the texts as well does better with begin() and end().
    QStringList codes() const {
        QStringList out;
        for (const Entry& entry : _entries)
            out.append(entry.first);
        return out;
    }
    // Together with end() this lets a range-based for walk the map: first is the code, second
    // holds the title and the description. The iterators are const, so a walk cannot change an
    // entry. They stay valid as long as the map is neither destroyed nor assigned to, which
    // matters if one is kept beyond the loop.
    auto begin() const { return _entries.cbegin(); }
    // One past the last entry, not to be dereferenced. For an empty map it equals begin(), so a
    // loop over the map runs zero times.
    auto end() const { return _entries.cend(); }

private:
    // A vector, because the order written is part of what the map promises: codes() and iteration
    // both follow it. A QMap would sort by code and a hash would give no useful order, so either
    // would change the order in which a page built from this map shows its entries. No method adds
    // or removes entries, so the contents are set by the constructor, apart from assigning a whole
    // other map.
    std::vector<Entry> _entries;
};

// Both the base wording and the interface that a language class overrides. The methods are virtual
// but not pure, so this class can be used by itself, and a derived class that leaves one out would
// quietly inherit the base text; the macro lists give other code the names to check against. A new
// plain text goes into FINANCE_TEXTS_FIXED. A new text with parameters is declared here and named
// in FINANCE_TEXTS_WITH_PARAMS, and a map or list is also named in the macro for its type.
class FinanceTexts {
public:
    // Virtual so that a language object deleted through a FinanceTexts pointer runs its own
    // destructor; without it, such a delete would be undefined behaviour. It does not have to
    // release anything here, as this class has no data members.
    virtual ~FinanceTexts() = default;

// Turns a name into one declaration, semicolon included: X(today) becomes virtual QString today()
// const; and X(delete_) becomes virtual QString delete_() const;. The return type and the empty
// parameter list are set here for the whole list, so a text with a parameter, a code map or a list
// of headings cannot be entered in FINANCE_TEXTS_FIXED. The macro is undefined straight after its
// use, so it does not spread into the files that include this header.
#define FINANCE_TEXTS_DECLARE(name) virtual QString name() const;
    // The macro's name is passed without parentheses, so it is not expanded until the list's body
    // puts it in front of each bracketed text name. A name entered twice would declare the same
    // method twice, which the compiler rejects. A listed name that is itself a macro would be
    // replaced before the declaration is made: signals is such a name in Qt unless QT_NO_KEYWORDS
    // is defined, so this header relies on that setting wherever Qt's keyword macros would
    // otherwise be in force.
    FINANCE_TEXTS_FIXED(FINANCE_TEXTS_DECLARE)
#undef FINANCE_TEXTS_DECLARE

    // The correction form's names of texts the custody page shares with the rest of the card.
    QString cuFixMore() const { return cuMore(); }
    // The forwarding methods of this group are not virtual, yet they follow the language: the call
    // to cuLess() inside is a virtual one and reaches the override. They are left out of the macro
    // lists because they hold no wording of their own. If the form ever needs a word different
    // from the rest of the card, it needs a separate entry in FINANCE_TEXTS_FIXED, since a change
    // to the shared text shows in both places.
    QString cuFixLess() const { return cuLess(); }
    // The form's date label is the same text as cuColDate(), so a wording made to suit a narrow
    // column also becomes the label of the form's field. Both uses have to be looked at when it
    // changes.
    QString cuFixDate() const { return cuColDate(); }
    QString cuFixReason() const { return cuReasonLabel(); }
    QString cuFixComment() const { return cuCommentLabel(); }
    // Passes the reason on unchanged, an empty one included, so leaving out the line for an empty
    // reason has to be handled by the caller or by cuReasonOf(). Unlike the other forwards it
    // takes a parameter, and the virtual text behind it is therefore one of
    // FINANCE_TEXTS_WITH_PARAMS and not a fixed one.
    QString cuReason(const QString& reason) const { return cuReasonOf(reason); }

    // Takes the account's name as the user should read it. There is no lookup behind these
    // methods, as the class holds no data: given an id or a code, a text would simply contain that
    // id or code.
    virtual QString accountClosed(const QString& name) const;
    // Inside a definition the parameter name hides the fixed text name(), so a plain name() would
    // not compile there and the fixed text has to be reached as this->name(). The same holds for
    // other parameters in this class that share a name with a fixed text, such as amount, reason,
    // comment, date, day, month and category.
    virtual QString accountNamed(const QString& name) const;
    // A phrase of its own, as is toAccountNamed(), rather than a prefix that a page puts before
    // accountNamed(). Word order and endings differ between languages, so a phrase glued together
    // at the call could not be put right by an override. Use the method that matches the direction
    // of the movement: both take a single name, so mixing them up compiles and reverses the
    // meaning.
    virtual QString fromAccountNamed(const QString& name) const;
    virtual QString toAccountNamed(const QString& name) const;
    virtual QString categoryOf(const QString& name) const;
    // Differs from categoryOf() by one letter and takes the same argument, so a slip in the
    // spelling compiles and shows the wrong phrase. Check the name when a call is copied from one
    // to the other.
    virtual QString categoryOff(const QString& name) const;
    // The argument is the name of the parent category, not of the category being described. Both
    // are plain texts, so the compiler does not notice if the wrong one is passed.
    virtual QString catInside(const QString& parent) const;
    // This title has room for the category's name; the fixed catDeleteText has none. If a dialog
    // shows the two together, the title is therefore the part that tells the user which category
    // is meant, and it should not be replaced by a fixed text.
    virtual QString catDeleteTitle(const QString& name) const;
    // Takes the bare number so that the wording can follow it. Russian, for one, uses different
    // noun forms after 1, 2 and 5, and another language may use one form for all of them, so a
    // page should pass the count here and not put a number in front of a fixed word. The same
    // reasoning holds for the other methods that take an int count.
    virtual QString branchesCount(int count) const;
    // The limit arrives as formatted text, so this method cannot tell a limit of zero from no
    // limit at all. The fixed noLimit exists for the second case, and the choice between the two
    // has to be made on the value before it is formatted.
    virtual QString limitOf(const QString& amount) const;
    // More than two branches are counted; two or fewer are named.
    virtual QString ptInBranches(const QStringList& names) const;
    // Why a typed number falls outside its range.
    virtual QString notLess(qint64 n) const;
    // n is the bound that was broken, not the number that was typed. For a range of 1 to 10, a
    // typed 15 calls for notMore(10) and a typed 0 calls for notLess(1). The type is 64 bits wide,
    // so a bound above 2,147,483,647, where a 32-bit int ends, still fits.
    virtual QString notMore(qint64 n) const;
    // The period between two days; the year shows only when the two days' years differ.
    virtual QString periodText(const QDate& from, const QDate& to) const;
    // A duration in minutes: a number through the kit's duration, a text followed by "мин".
    virtual QString _span(const QVariant& value) const;
    // Column headings of the cash operation types table.
    virtual QStringList ctHead() const;
    // Code maps; a code outside a map has no label.
    virtual const TextMap& categoryKinds() const;
    // The map is returned by reference, so a definition has to hand out an object that outlives
    // the call, such as a static one; a reference to a local map would dangle as soon as the
    // method returned. Callers may keep the reference for as long as that object lives. Since the
    // return type is not QString, a map like this is declared by hand and named in
    // FINANCE_TEXTS_MAPS as well as in FINANCE_TEXTS_WITH_PARAMS.
    virtual const TextMap& counterpartyKinds() const;
    // An override replaces the whole map, not single entries of it. A code that is present in the
    // base map but left out of the override's map has no label in that language, and nothing falls
    // back to the base. A new code therefore has to be added to the map of each language.
    virtual const TextMap& directions() const;
    virtual const TextMap& typeEffects() const;
    virtual const TextMap& accountTypes() const;
    // The map methods share one return type, so looking a code up in the wrong map compiles. The
    // sign of it is a code without a label, not an error, which makes the map's name the first
    // thing to check when a status shows up blank or raw.
    virtual const TextMap& reconciliationStatuses() const;
    // Source types are also what processLabel() and processHint() work from, and those two do not
    // fail on an unknown code but fall back to a general wording. A new source type therefore
    // needs attention in three places: without an entry here it has no label, and without one
    // there it is described merely as made by a process.
    virtual const TextMap& sourceTypes() const;
    virtual const TextMap& transactionTypes() const;
    virtual const TextMap& transactionStatuses() const;

    // A till shift's status on the review page; a code it does not name, "CLOSED" too, is not accepted yet.
    virtual QString trStatus(const QString& code) const;
    // What the reviewer does next for a status; the empty text where nothing is left to do.
    virtual QString trStatusHint(const QString& code) const;
    // One method covers both states, so the caller passes the flag and does not choose between two
    // texts itself. An override has to word both values; treating the parameter as unused would
    // show the same text for a count that is blind and one that is not.
    virtual QString blindCount(bool on) const;
    // The cash operations step by direction: every code but "OUT", the empty one too, is a deposit.
    virtual QString trOpsEmpty(const QString& direction) const;
    // Follows the same direction rule as trOpsEmpty(), and the two have to keep agreeing. If one
    // of them began to treat an empty or unknown code differently, a step could describe deposits
    // in its note and withdrawals in its empty state. The rule is a test for "OUT" and not for a
    // deposit code, so a new direction code would read as a deposit until both methods are
    // extended.
    virtual QString trOpsNote(const QString& direction) const;
    // The steps of the shift review card, in order.
    virtual QStringList trSteps() const;
    // The person comes first and the time second, here as in trCheckedBy() and trCashAcceptedBy().
    // Both are plain texts, so a swapped call compiles and prints the time in place of the person.
    // The time arrives formatted, which means that the time zone and the date style are settled
    // before the call.
    virtual QString trAcceptedBy(const QString& who, const QString& when) const;
    virtual QString trCheckedBy(const QString& who, const QString& when) const;
    // Concerns the cash, while trAcceptedBy() is the general acceptance text with the same two
    // parameters. Status "CASH_ACCEPTED" is named by trStatus() as a state of its own, so the two
    // acceptances should not be given one common wording.
    virtual QString trCashAcceptedBy(const QString& who, const QString& when) const;
    virtual QString trCheckedInfo(const QString& type) const;
    // Counts arrive as whole numbers and are written in plain digits.
    virtual QString trCheckedMany(int count) const;
    // Takes the number of items still open, not the number already done. The method sees just this
    // one figure: the total is not passed, so the subtraction is made before the call. With 12
    // items of which 9 are checked, the argument is 3.
    virtual QString trNotChecked(int count) const;
    virtual QString trOpsChecked(int count) const;
    virtual QString trSelected(int count) const;
    virtual QString trReceiptsCount(int count) const;
    // Carries a count, while its counterpart for the opened state, trHideReceipts, is a fixed text
    // without one. A toggle between the two therefore needs the number of receipts at hand when
    // the list is closed.
    virtual QString trShowReceipts(int count) const;
    // The amount is text and the count is an int, so exchanging them does not compile, unlike in
    // the methods that take two texts. The count is passed as a number so that the word next to it
    // can take the right form.
    virtual QString trTotal(const QString& amount, int count) const;
    virtual QString refunds(const QString& amount) const;
    // The allocated part comes first and the full sum second. Both arrive formatted, so nothing
    // can be subtracted here: for a total of 10,000 with 9,000 allocated, the caller passes those
    // two texts to this method and works out the remaining 1,000 itself before giving it to
    // trLeft().
    virtual QString trAllocated(const QString& allocated, const QString& total) const;
    virtual QString trLeft(const QString& amount) const;
    // Meant for the opposite case to trLeft(): more has been allocated than there was to allocate.
    // Neither method can find out which case applies, because each gets one formatted amount and
    // not the two sums, so the caller compares the numbers first and then picks the method.
    virtual QString trOver(const QString& amount) const;
    // The amount is used as text, so a minus or plus sign in it is part of what the caller hands
    // over. Whether a difference is shown with its sign is decided where the number is formatted,
    // and a sign added in the wording as well would appear twice.
    virtual QString trDifference(const QString& amount) const;
    virtual QString trOpsVariance(const QString& amount) const;
    virtual QString trDefaultAccount(const QString& name) const;
    virtual QString trStaysOn(const QString& name) const;
    // details is one ready piece of text. An override can translate the words around it but not
    // what is inside, so the caller has to build it from texts in the same language. The same goes
    // for trHandoverClosed().
    virtual QString trHandoverOpened(const QString& details) const;
    virtual QString trHandoverClosed(const QString& details) const;
    // The counted sum comes first and the system's second. This is the reverse of recTotals(),
    // which begins with the system's figure, and since the arguments are plain texts the compiler
    // accepts either order. Copying the argument order from one call to the other would exchange
    // what the cashier counted and what the till expected.
    virtual QString trCashierCount(const QString& counted, const QString& system) const;
    virtual QString trCashCounted(const QString& amount) const;
    virtual QString trCashDiff(const QString& amount) const;
    virtual QString mixupToleranceValue(const QString& amount) const;

    // Shift, receipt and order numbers arrive as they are printed.
    virtual QString trShiftNo(const QString& number) const;
    // A number is a QString so that it survives as printed: "007" stays three characters long,
    // where an int would turn it into 7, and a number with letters or a dash in it can be passed
    // too. Counts, by contrast, are passed as int, so the parameter type shows which of the two a
    // method expects.
    virtual QString numberOf(const QString& number) const;
    // The number is followed by the day, both as finished text. A date value does not convert to a
    // QString by itself, so it has to be formatted first, and a heading made with the two
    // exchanged would still compile.
    virtual QString rcHead(const QString& number, const QString& day) const;
    virtual QString tsPrintXTitle(const QString& number) const;
    // Belongs with byPaymentMethods(true), as tsPrintXTitle() belongs with
    // byPaymentMethods(false). The kind of report is expressed twice, once by the choice of method
    // and once by a flag, so code that prints a report should derive both from one value;
    // otherwise a sheet titled as a Z-report could carry the heading of an X-report.
    virtual QString tsPrintZTitle(const QString& number) const;
    // Takes one text even when there are several printers: the names have to be joined, separator
    // included, before the call. The text receives no count, so it cannot tell one printer from
    // several unless it examines the joined string.
    virtual QString tsPrintedOn(const QString& printers) const;
    // The heading of a shift report by payment ways: a Z-report or an X-report.
    virtual QString byPaymentMethods(bool zReport) const;
    // The time is finished text and is not checked here. A shift that has not been closed has no
    // closing time to give to closedAt(), so the caller has to handle that state before asking for
    // the closing line.
    virtual QString openedAt(const QString& time) const;
    virtual QString closedAt(const QString& time) const;
    virtual QString tsSelected(int count) const;
    virtual QString jrOf(int count) const;
    virtual QString jrOrders(int count) const;
    virtual QString cnOrders(int count) const;
    // Two whole numbers of the same type, the shifts first and the orders second. For 2 shifts
    // with 40 orders the call is cnHead(2, 40); the reverse compiles and states 40 shifts. Both
    // are passed as numbers, so each noun can be given the form that its own number needs.
    virtual QString cnHead(int shifts, int orders) const;
    virtual QString rcCount(int count) const;
    virtual QString operationsCount(int count) const;
    // The count is text here, while operationsCount() takes an int. The number has therefore been
    // formatted before the call, and the wording cannot follow its value without parsing it back.
    // Anyone changing this to an int has to change the callers and the overrides together, because
    // an override with another parameter type would no longer override this method.
    virtual QString paymentsCount(const QString& count) const;
    // The quantity is text, so a fraction such as 1.5 comes through as formatted, where an int
    // parameter would cut it to 1. Rounding and the decimal sign are settled by the caller.
    virtual QString tsPieces(const QString& quantity) const;
    virtual QString allowedVariance(const QString& amount) const;
    virtual QString atDoor(const QString& amount) const;
    virtual QString deductedFromCashier(const QString& amount) const;
    virtual QString cancelledWith(const QString& reason) const;
    virtual QString reasonOf(const QString& reason) const;
    // Six texts in a set order: the surplus, the type, the payment, the order, the time and the
    // person. The compiler cannot tell them apart, so a new parameter or a changed order has to be
    // carried through to every override and call by hand. When filling a template with chained
    // QString::arg() calls, a marker such as %2 that arrives inside an earlier value would be
    // replaced too; the arg() overload that takes several strings at once does not have this
    // effect.
    virtual QString mixupLine(const QString& surplus, const QString& type, const QString& payment,
                              const QString& order, const QString& time, const QString& who) const;
    // Two different numbers, the receipt's first and the order's second. Both look alike on the
    // page, so an exchange would not be noticed by reading the row; it would send the user to the
    // wrong document.
    virtual QString tillCorrectionRow(const QString& receipt, const QString& order) const;
    // The state before the correction comes first and the state after it second. Swapped arguments
    // compile and tell the correction backwards, so keep the order of time when passing them.
    virtual QString tillCorrectionWays(const QString& before, const QString& after) const;
    // A discount line of a receipt; without a kind label the kind and its comma are left out.
    virtual QString rcDiscount(const QString& name, const QString& kind, const QString& amount) const;
    // payments is a single text, so the separate payments of a mixed receipt have to be formatted
    // and joined before the call. Their labels come in as part of it and must already be in the
    // language of this object.
    virtual QString rcMixed(const QString& payments) const;
    virtual QString rcOrderTotal(const QString& amount) const;
    // Differs from rcApprovedBy() by a few letters and takes the same single name. A mixed-up call
    // compiles and reads well while naming one person in the other's role, so check which of the
    // two a line is about.
    virtual QString rcAppliedBy(const QString& name) const;
    virtual QString rcApprovedBy(const QString& name) const;
    virtual QString rcRefundBy(const QString& name) const;
    virtual QString rcTable(const QString& table) const;
    // The kind of a stock line in the consumption sheet; the empty text for another code.
    virtual QString cnLineKind(const QString& code) const;

    virtual QString cjNo(const QString& number) const;
    // A cashier's cash record by kind; an opening reads as accepting the till when it belongs to a
    // handover. Another code reads as a plain record.
    virtual QString cuKind(const QString& code, bool handover) const;
    virtual QString cuAfter(const QString& amount) const;
    virtual QString cuWho(const QString& name) const;
    virtual QString cuComment(const QString& comment) const;
    virtual QString cuReasonOf(const QString& reason) const;
    // from is the person who hands the till over and to is the one who takes it. Both are names in
    // plain text, so the order is the only thing that tells them apart, and exchanging them would
    // turn the record of responsibility round.
    virtual QString cuHandoverWho(const QString& from, const QString& to) const;
    // The difference arrives as one formatted amount; the two counts behind it are not passed.
    // Subtracting them, and deciding whether there is a difference worth a line at all, is
    // therefore done on the numbers before the call.
    virtual QString cuHandoverDiff(const QString& amount) const;
    virtual QString cuFixAfter(const QString& amount) const;
    // Column headings of the cash journal's spreadsheet, in order.
    virtual QStringList cjExcelHead() const;

    virtual QString accountOfBranch(const QString& branch) const;
    virtual QString holderOf(const QString& name) const;
    virtual QString pettyNameOf(const QString& name) const;
    virtual QString acCloseHint(const QString& amount) const;
    // The comparison that finds the sum too large is made on numbers before this call. The amount
    // comes in as text for display and cannot be compared here, because grouping spaces and a
    // currency sign would get in the way.
    virtual QString acCloseTooBig(const QString& amount) const;
    virtual QString acCommission(const QString& amount) const;
    virtual QString acLeftAfter(const QString& amount) const;
    // The process that made an operation, by its source type; a code outside the list, or none (the
    // empty code), reads as made by a process.
    virtual QString processLabel(const QString& code) const;
    // The number of the new version, written in plain digits.
    virtual QString mrDone(int version) const;
    // A revision step of a posted operation; a code outside the list is shown as it is.
    virtual QString mrAction(const QString& code) const;
    virtual QString actualTitle(const QString& account) const;
    virtual QString reconciliationOfDay(const QString& day) const;
    virtual QString dayOperations(const QString& amount) const;
    // The difference is passed along with the two figures and not worked out here, since all three
    // are text. The caller therefore has to compute it from the same two numbers it formats: with
    // 100 in the system and 90 counted, a difference of 10 belongs to the call, and whether it
    // carries a minus depends on the caller's formatting. The system's figure comes first, the
    // reverse of trCashierCount(). Inside a definition, the parameters system and difference hide
    // the fixed texts of those names.
    virtual QString recTotals(const QString& system, const QString& actual, const QString& difference) const;
    virtual QString systemOf(const QString& amount) const;
    // Together with systemOf() and bySystemOf() this gives several wordings for one amount, so a
    // page picks the method that fits the place in the sentence. Changing the case of a finished
    // text at the call would also change letters in the amount's unit and could not follow another
    // language's grammar.
    virtual QString systemLower(const QString& amount) const;
    virtual QString bySystemOf(const QString& amount) const;
    virtual QString factOf(const QString& amount) const;
    virtual QString diffLower(const QString& amount) const;
    virtual QString varianceOf(const QString& amount) const;
    // A surplus and a shortage on the reconciliation; "short" itself is taken by the language.
    virtual QString extra(const QString& amount) const;
    // The counterpart of extra(). The method gets an amount without the two figures it comes from,
    // so the caller decides by the sign of the difference: with 100 in the system and 120 counted,
    // the surplus of 20 goes to extra(), and with 80 counted, the shortage of 20 goes here. A
    // difference of zero is neither, and has to be dealt with before either method is called.
    virtual QString short_(const QString& amount) const;
    virtual QString explainedLower(const QString& explanation) const;
    virtual QString factComment(const QString& comment) const;

    // Code maps; a code outside a map has no label. The shift status map has no "CASH_ACCEPTED":
    // trStatus names it.
    virtual const TextMap& tillSessionStatuses() const;
    // Returned by reference like the other maps, and replaced as a whole by an override. A record
    // of a kind that this map does not know has no label, so a new kind of journal row has to be
    // added in each language before it can be shown by name.
    virtual const TextMap& jrKinds() const;
    // A discount kind without a label here still gives a usable receipt line, because rcDiscount()
    // leaves out the kind and its comma when there is no label. A code that was forgotten in this
    // map therefore does not stand out on the receipt; it just disappears from the line.
    virtual const TextMap& rcDiscountKinds() const;
    virtual const TextMap& rcOrderTypes() const;
    virtual const TextMap& cjChecks() const;
    virtual const TextMap& cjEffects() const;
    virtual const TextMap& cjKinds() const;

    // Further members of the accounts, planning and payroll pages.
    // How an operation made by a process is put right, by its source type; another code, or none, names the
    // process.
    virtual QString processHint(const QString& code) const;
    // An int, so the noun can follow the number. It is a separate text from operationsCount(),
    // which takes the same argument: the two can be worded differently in a language, and a call
    // has to name the one that suits its place.
    virtual QString operationsOf(int count) const;
    // minutes is a QVariant, as in _span(), so a number and a ready text can both be passed. The
    // date before it and the start time after it are finished texts. overtimeOf() has the same
    // three-part shape for the other end of a shift, so a change in the way minutes are passed
    // should be made in both.
    virtual QString earlyArrival(const QString& date, const QVariant& minutes, const QString& start) const;
    // The version is a whole number while the dish is a name in text, so the two cannot be
    // exchanged unnoticed. The dish name is put in as the caller has it; a language override does
    // not translate names that come from data.
    virtual QString recipeVersion(const QString& dish, int version) const;
    virtual QString reconciliationTitle(const QString& day, const QString& branch) const;
    // A number of days with its word, for use where the sentence around it is built elsewhere.
    // inDays() is a separate text, since the phrase for a time ahead may need another form of the
    // noun than a plain count does.
    virtual QString days(int count) const;
    virtual QString varianceShort(const QString& amount) const;
    // Joins a label and a value, so that the sign between them belongs to the language and is not
    // written at the call. Both parts arrive ready: the label should come from this same object,
    // or the line would mix two languages.
    virtual QString labelValue(const QString& label, const QString& value) const;
    // detail is finished text that the override cannot translate. Since the method takes a detail
    // in addition to the source, a caller that has none should show the source by itself and not
    // pass an empty text, unless the definition is known to handle it.
    virtual QString sourceWithDetail(const QString& source, const QString& detail) const;
    virtual QString operationWithDetail(const QString& operation, const QString& detail) const;

    // Profit and loss, cash flow, budget and the payment calendar.
    virtual QString companyExpenses(const QString& amount) const;
    // Cost first, margin second, both formatted. Both are figures of the same kind, so exchanged
    // arguments give a line that looks believable; the order here is the one to check when the
    // numbers of a dish do not seem right.
    virtual QString dishLine(const QString& cost, const QString& margin) const;
    virtual QString lineDrillDown(const QString& period) const;
    // The share arrives as text, and the revenue is not passed. The division is therefore done
    // before the call, and so is the decision on what to show when the revenue is zero and there
    // is no share to speak of.
    virtual QString ofRevenue(const QString& percent) const;
    // Passes the number of orders as an int, so the noun can follow it; the sum that these orders
    // brought in is not part of this text. An empty period gives the count 0, for which the
    // wording has to work as well or the caller has to leave the text out.
    virtual QString ordersAfterDiscounts(int count) const;
    // Labels the source of a primary operation in this language; another code, or none, is a document.
    virtual std::function<QString(const QString&)> sourceLabel() const;
    // Inflow, outflow and total in that order. The total is not derived here, as the amounts are
    // text, so it has to be computed from the same two numbers that are formatted for the first
    // arguments; otherwise the line would not add up for a reader. In a definition, the parameter
    // names hide the fixed texts inflow(), outflow() and total().
    virtual QString cfDrillTotals(const QString& inflow, const QString& outflow, const QString& total) const;
    virtual QString cfPeriodTitle(const QString& period) const;
    virtual QString firstShown(int count) const;
    virtual QString sectionHint(const QString& section) const;
    // Two whole numbers of the same type: how many rows to show next, then how many are left. The
    // method has no page size and cannot limit one by the other, so near the end of a list the
    // caller has to do it: with 20 rows left and pages of 50, a count of 50 would promise more
    // rows than there are.
    virtual QString showMoreOf(int count, int left) const;
    // The second sentence only when the month cells can be edited.
    virtual QString cellNote(bool editable) const;
    // The second sentence only when the user may manage budgets.
    virtual QString noPlanYet(bool canManage) const;
    virtual QString factFixed(const QString& amount) const;
    // The category comes first and the month second, both as they are displayed. The month is text
    // and not a QDate, so its name must already be in the language of this object; an override can
    // arrange the two but cannot translate them.
    virtual QString planOf(const QString& category, const QString& month) const;
    virtual QString cancelTitled(const QString& title) const;
    // The date texts of this group take finished strings, unlike periodText(), which takes QDate
    // values and formats them itself. An obligation without a date has to be sorted out before the
    // call: QDate::toString() gives an empty string for an invalid date, and the words around it
    // would then stand alone.
    virtual QString dateOf(const QString& date) const;
    virtual QString dueDate(const QString& date) const;
    virtual QString dueOn(const QString& date) const;
    // The four texts do not follow one pattern: the first pair is the day and then its amount, the
    // second pair is the amount and then its day. If the money runs short by 50,000 on the 12th
    // and the balance is lowest at 80,000 below zero on the 15th, the arguments are the 12th,
    // 50,000, the low of 80,000 and the 15th. The compiler accepts other orders, so check this
    // when writing a call.
    virtual QString gapDetails(const QString& day, const QString& deficit, const QString& lowest,
                               const QString& lowestDay) const;
    // Has the same four parameters in the same order as gapDetails(), so the two can be exchanged
    // at a call without rearranging anything. gapShort() takes just the first two of them. A
    // change in the order has to be made in gapDetails() and here together, or a call copied
    // between them would mix days and amounts.
    virtual QString gapLong(const QString& day, const QString& deficit, const QString& lowest,
                            const QString& lowestDay) const;
    // The number is an int and may be zero or negative as far as the type goes; an obligation due
    // today gives 0 and one due yesterday would give -1. The phrase speaks of time ahead, so a
    // date already past is better handled by the caller with the texts for overdue payments.
    virtual QString inDays(int days) const;
    virtual QString inDaysHint(int days) const;
    // The invoice's number first, its date second. Either can be taken for the other by the
    // compiler, since both are text, and the number is kept as text so that leading zeros and
    // letters in it are not lost.
    virtual QString invoiceOf(const QString& number, const QString& date) const;
    // The amount is what remains and not the full sum of the obligation. As it comes in formatted,
    // what has been paid is subtracted before the call: 100,000 with 30,000 paid is passed as
    // 70,000.
    virtual QString leftToPay(const QString& amount, const QString& category) const;
    virtual QString paymentOf(const QString& title) const;
    virtual QString receivedTitle(const QString& title) const;
    // The amount first and the date second, both ready for display. The arguments are in the
    // reverse of the order used by gapShort(), which starts with the day, so the two calls should
    // not be modelled on each other.
    virtual QString receivedNote(const QString& amount, const QString& date) const;
    virtual QString rescheduleTo(const QString& date) const;
    virtual QString weekFrom(const QString& date) const;
    // The shifts always carry their sign; each clause only when given.
    virtual QString whatIfName(int receiptShift, int paymentShift,
                               const std::optional<QString>& receiptsChange,
                               const std::optional<QString>& extraPayment) const;
    virtual const TextMap& cashflowSections() const;
    // Scenarios and version statuses are two separate properties of a budget plan, with a map for
    // each. A code from one looked up in the other compiles and simply has no label.
    virtual const TextMap& budgetScenarios() const;
    virtual const TextMap& budgetVersionStatuses() const;
    // One of three maps of kinds on these pages, beside receiptKinds() for expected money and
    // sourceKinds() for source documents. They have the same return type, so the choice of map is
    // not checked by the compiler, and a wrong one shows itself as a code without a label.
    virtual const TextMap& obligationKinds() const;
    virtual const TextMap& obligationStatuses() const;
    virtual const TextMap& priorities() const;
    virtual const TextMap& receiptKinds() const;
    // Kept apart from obligationStatuses(): incoming and outgoing items have their own sets of
    // statuses. A status added for both sides needs an entry in both maps, in each language.
    virtual const TextMap& receiptStatuses() const;
    virtual const TextMap& sourceKinds() const;

    // Approvals, the closing of weeks and months, and the finance inbox.
    virtual QString waitingCount(int count) const;
    // The kind of an item waiting for a decision; the empty text for another code.
    virtual QString approvalKind(const QString& code) const;
    // Shown once the item is approved; "Готово" for another code.
    virtual QString approvalDone(const QString& code) const;
    virtual QString approveTitled(const QString& title) const;
    // The reason is a finished text that goes into the note, so it has to be in the language of
    // this object. The method does not know what blocks the item; it cannot offer a different
    // wording for different obstacles unless it is given more than this text.
    virtual QString blockedNote(const QString& reason) const;
    virtual QString employeesCalculated(int count) const;
    // Also the reason payroll gives when a period cannot be approved.
    virtual QString shiftsWithProblem(int count) const;
    virtual QString perPortion(const QString& cost) const;
    // The change arrives as text with whatever sign the caller's formatting gave it. The two costs
    // being compared are not passed, so which one is subtracted from which is decided before the
    // call, and a reversed subtraction would make a rise look like a saving.
    virtual QString toActive(const QString& change) const;
    virtual QString kaspiTransfer(const QString& courier) const;
    // The month and the status are both texts for display, not codes. A status code has to be
    // turned into its label first, and since a code outside a map has no label, the caller also
    // has to decide what to pass in that case.
    virtual QString monthStatus(const QString& month, const QString& status) const;
    virtual QString weekText(const QString& period) const;
    // The short form of gapLong() and gapDetails(): it takes their first two arguments, the day
    // and the deficit, in the same order. The lowest balance and its day are not available to it.
    virtual QString gapShort(const QString& day, const QString& deficit) const;
    // Two whole numbers of the same type, the accounts first and the days second. For money on 3
    // accounts and a span of 5 days the call is inTransitValue(3, 5); the reverse compiles and
    // reads just as well while stating something else. Each noun can follow its own number, since
    // both come as numbers.
    virtual QString inTransitValue(int accounts, int days) const;
    // Dates as they are printed.
    virtual QString datesFromTo(const QString& from, const QString& to) const;
    virtual QString inboxClosing(const QString& month) const;
    // Each closing unit with its title and one-line description.
    virtual const TextPairMap& closePeriodUnits() const;
    // Periods and weeks have separate maps, so a status code used by both has to be entered twice.
    // If it is added to one of them alone, the same state would show a label in one table and none
    // in the other.
    virtual const TextMap& periodStatuses() const;
    virtual const TextMap& weekStatuses() const;
    virtual const TextMap& alertKinds() const;

    // Payroll.
    virtual QString monthPeriodName(const QString& month) const;
    // Takes real dates, unlike monthPeriodName(), which takes a finished month name, so the
    // definition chooses the format and each language can write the month in its own way. The last
    // day is passed in, which spares the method from working out the month's length: a second half
    // may end on the 28th, 29th, 30th or 31st. Both parameters are QDate, so a reversed range
    // compiles, and both dates should be valid.
    virtual QString halfMonthPeriodName(const QDate& first, const QDate& last) const;
    // Like datesFromTo() it takes two printed dates, the start first. The two are separate texts
    // because a heading and a phrase within a sentence may need different capitals or words; use
    // this one where the dates stand as a title.
    virtual QString datesFromToTitle(const QString& from, const QString& to) const;
    // The reason is often a text from this same class: the one made by shiftsWithProblem() can be
    // passed straight in. The inner text is built first and put into this one, so both have to
    // come from the same language object, or the message would be half in one language and half in
    // another.
    virtual QString cannotApprove(const QString& reason) const;
    // The parameters accrued and withheld have the same names as two fixed texts and hide them
    // inside a definition, so the column words have to be reached as this->accrued() and
    // this->withheld(). Both amounts are formatted text, and the net sum is not passed, so it
    // cannot be stated here.
    virtual QString accruedWithheld(const QString& accrued, const QString& withheld) const;
    // Five values for one compact line. The int in the middle splits the texts into two pairs, so
    // the compiler catches a shift across it but not an exchange within a pair, such as position
    // with branch or accrued with withheld. Four of the parameters, position, branch, accrued and
    // withheld, hide fixed texts of the same name in a definition. The number of shifts is an int
    // so that its word can follow it.
    virtual QString phoneLine(const QString& position, const QString& branch, int shifts,
                              const QString& accrued, const QString& withheld) const;
    // Begins with the withheld sum and ends with the number of employees; the types differ, so the
    // two cannot be exchanged by mistake. Both names hide fixed texts inside a definition. The
    // accrued sum is not among the parameters, so the phone view has to show it by other means if
    // it needs it.
    virtual QString phoneTotals(const QString& withheld, int employees) const;
    // The lower bound comes first, then the upper one, then the revenue they relate to. The three
    // are text, so the method does not check that the lower bound is below the upper one, and it
    // cannot tell whether the actual share falls within them; that comparison is made on numbers
    // elsewhere.
    virtual QString laborNote(const QString& min, const QString& max, const QString& revenue) const;
    // note is taken as a ready text, so the result of laborNote() fits here. In that case the note
    // has to be built first and by the same language object, since this method puts it in without
    // being able to translate it.
    virtual QString laborPhone(const QString& share, const QString& note) const;
    virtual QString finesNote(const QString& amount) const;
    // The full title of a payroll component; the empty text for another code.
    virtual QString componentTitle(const QString& code) const;
    // Shows how an amount came about and not the amount itself. For 15 shifts at a rate of 8,000
    // the method gets 15 and the formatted rate; the product, 120,000, is not passed and cannot be
    // computed from the rate's text. If a line shows the product too, it has to come from the same
    // count and rate or the arithmetic will not match for the employee who reads it.
    virtual QString shiftsTimesRate(int count, const QString& rate) const;
    // The hours are text, whereas shifts and deliveries are whole numbers. Hours can have a
    // fraction, and 7.5 would be cut to 7 by an int, so rounding and the decimal sign are settled
    // before the call. As both arguments are text here, the hours and the rate can be exchanged
    // without a compiler error.
    virtual QString hoursTimesRate(const QString& hours, const QString& rate) const;
    virtual QString deliveriesTimesRate(int count, const QString& rate) const;
    // The two counts stand on either side of the rate and have the same type, so exchanging them
    // compiles. The parameters do not tell whether the undelivered orders are part of the first
    // count or come on top of it; that follows from how the caller counts, and the wording has to
    // agree with it.
    virtual QString deliveriesWithNotDelivered(int count, const QString& rate, int notDelivered) const;
    virtual QString deliveriesInZone(const QString& zone) const;
    virtual QString bonusDaily(int days) const;
    // Without an actual value the condition says there is no data.
    virtual QString bonusCondition(const QString& measure, const std::optional<QString>& actual,
                                   bool met) const;
    // Turns one flag into a phrase about the conditions taken together. How several conditions
    // combine is decided before the call, as the method sees just the result; the state of a
    // single condition is worded by bonusCondition().
    virtual QString conditionsMet(bool met) const;
    // The multiplier is text, so 1.5 comes through with its fraction and with the decimal sign the
    // caller chose. The type of day is a label for display and the date is already printed, so the
    // three are indistinguishable to the compiler and have to be kept in this order.
    virtual QString dayMark(const QString& dayType, const QString& date, const QString& multiplier) const;
    virtual QString overtimeNote(const QString& hours, const QString& rate) const;
    // Mirrors earlyArrival(): a printed date, the minutes as a QVariant and a clock time as text.
    // The time here is the planned end of the shift, against which overtime is measured, while the
    // other method takes a start. Passing the actual end would make the line contradict its own
    // minutes.
    virtual QString overtimeOf(const QString& date, const QVariant& minutes, const QString& plannedEnd) const;
    virtual QString meals(int count) const;
    virtual QString tillShortages(int count) const;
    // A text of its own next to tillShortages(), with the same single count. One is about money
    // held back and the other about money given back, so an exchange compiles and reverses what
    // the employee is told.
    virtual QString shortageReturns(int count) const;
    virtual QString tillShiftOf(const QString& date, const QString& amount) const;
    // Three texts in the order period, date and reason. The period is a name for display and the
    // date a printed day, and either would be accepted in the place of the other. An empty reason
    // still arrives as an argument, since the type has no way to say that there is none other than
    // an empty text.
    virtual QString deductionReturned(const QString& period, const QString& date,
                                      const QString& reason) const;
    // waived is the text of waivedCount or the empty text.
    virtual QString finesByThresholds(int count, const QString& waived) const;
    // Its result is meant to be passed on to finesByThresholds(). With 5 fines of which 2 were
    // waived, the calls are waivedCount(2) and then finesByThresholds(5, thatText); with none
    // waived, an empty text is passed and this method is not needed. Calling it with 0 and passing
    // the result on would add a clause about waived fines where there are none.
    virtual QString waivedCount(int count) const;
    virtual QString waiveFineOn(const QString& date) const;
    // The full sentence about one waived fine, as against waivedCount(), which only states how
    // many there were. finesByThresholds() has a parameter with this method's name, which hides
    // the method inside its definition, so a call from there would need this->waived().
    virtual QString waived(const QString& date, const QString& amount, const QString& reason) const;
    virtual QString adjustmentOf(const QString& employee) const;
    // The flag tells a penalty from an addition and comes first, so a call reads as a bare true or
    // false followed by two texts; a named variable at the call makes it easier to check. The name
    // is put in before the amount. The amount is text, so if the definition adds a sign to show
    // the direction, the caller must not have put one there already.
    virtual QString catalogueItem(bool penalty, const QString& name, const QString& amount) const;
    virtual const TextMap& payrollStatuses() const;
    // Codes of what is wrong with an employee's shift, kept apart from the shift's status in
    // shiftStatuses(). The number of shifts with a problem is worded by shiftsWithProblem(), which
    // takes a count and not these codes, so a new problem code needs a label here and no change
    // there.
    virtual const TextMap& shiftProblems() const;
    // These belong to the payroll part of the class; the statuses of a till shift are in
    // tillSessionStatuses(). Both speak of shifts and have the same return type, so a code looked
    // up in the wrong one compiles and comes back without a label.
    virtual const TextMap& shiftStatuses() const;
    virtual const TextMap& bonusMetrics() const;
    // The labels of payroll components by code, beside the full titles from componentTitle(). The
    // two are separate sources for the same codes: a new component needs both, since without an
    // entry here it has no label and without a case there its title is the empty text. Both gaps
    // show up as a blank and not as an error.
    virtual const TextMap& componentKinds() const;

protected:
    // Static, so it can be used without an object and cannot call the virtual texts by itself. It
    // is protected so that a language class can use it for its own sentences while pages cannot.
    // Being static it is not overridden: a derived class that declares the same name hides it for
    // its own code, but the methods defined in this class go on calling this one.
    static QString _signedDays(int days);
    // Picks a word from a count and, being static, does so without regard to the object's
    // language. A language with other word forms therefore has to override the texts that use it,
    // because replacing this helper in a derived class would not reach the base methods. The
    // parameter is 64 bits wide, so the int counts of this class convert to it without loss.
    static QString _shiftWord(qint64 count);
};
