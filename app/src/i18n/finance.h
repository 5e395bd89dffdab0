/*
 * Declares the wording of the finance section as one class of virtual const methods, driven by
 * macro lists of names. The texts without parameters are declared by expanding
 * FINANCE_TEXTS_FIXED, while the others are written out in the class and named again in
 * FINANCE_TEXTS_WITH_PARAMS, so adding one of those takes two edits. A page calls through a
 * FinanceTexts reference, and the class of the object decides the language. Codes reach their
 * labels either through a TextMap that the caller looks up or through a method that has its own
 * answer for an unlisted code. The class holds no fields, so no call depends on an earlier one.
 */
#pragma once
// Texts of the finance section: the section's frame and page titles, the payment types, cash
// operation types, management categories and daily expenses pages, the words many finance
// pages share, the code maps of accounts and money movements, and the period and bound texts;
// the till shift review, page, table and reports, the cash journal and the cash on cashiers
// (finance_till.cpp); the accounts, transactions, revisions and daily reconciliation
// (finance_accounts.cpp). Fixed texts in FINANCE_TEXTS_FIXED.

#include "i18n/text_group.h"
#include "i18n/text_map.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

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
    X(commentRequiredField)                                                                                  \
    X(cuAllBranches)                                                                                         \
    X(cuAmountNote)                                                                                          \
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
    X(notEnteredMasc)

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
    X(cjKinds)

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
    X(cjKinds)
// Kept apart from FINANCE_TEXTS_MAPS because the results differ: these methods return a
// QStringList and those a TextMap reference, so one macro body could not check both alike. The
// names also stand in FINANCE_TEXTS_WITH_PARAMS although they take no arguments, since
// FINANCE_TEXTS_FIXED would declare them as returning QString. A new list of texts therefore goes
// into both of these lists and into the class by hand.
#define FINANCE_TEXTS_LISTS(X)                                                                               \
    X(ctHead)                                                                                                \
    X(trSteps)                                                                                               \
    X(cjExcelHead)

// No method is pure, so this class can be created as it stands and supplies the wording that a
// subclass does not override. For the same reason every declaration needs a definition in a source
// file: one that is forgotten shows up at link time, not when this header compiles. A changed
// signature must be changed in the overriding class too, where the override keyword makes a
// mismatch an error.
class FinanceTexts {
public:
    // Virtual so that a subclass deleted through a FinanceTexts pointer runs its own destructor;
    // without it such a delete is undefined behaviour. The class declares no data of its own, so
    // there is nothing to release here.
    virtual ~FinanceTexts() = default;

// Turns one list entry into one declaration: X(branch) becomes virtual QString branch() const;.
// The semicolon is part of the macro because the list puts nothing between its entries. The macro
// is removed right after the expansion, so that it does not leak into the files that include this
// header.
#define FINANCE_TEXTS_DECLARE(name) virtual QString name() const;
    // A name added to the list becomes a member here with no further edit in the class, and a name
    // listed twice would be a repeated declaration that does not compile. No name of this list is
    // also used by a method with parameters, so the members have no overloads and a pointer to one
    // can be taken by name alone. Keep it so when adding a text.
    FINANCE_TEXTS_FIXED(FINANCE_TEXTS_DECLARE)
#undef FINANCE_TEXTS_DECLARE

    virtual QString accountClosed(const QString& name) const;
    // Names an account without saying which way the money goes; the next two methods are for the
    // source and the destination. Do not build those by putting a word before this text: Kazakh
    // marks "from" and "to" with endings where Russian uses prepositions, so a sentence glued from
    // parts breaks in one of the languages.
    virtual QString accountNamed(const QString& name) const;
    // The side that the money leaves. It takes one account, so a transfer shown with both sides
    // needs this call and toAccountNamed, each with its own name. Giving them each other's name
    // compiles and reverses the transfer on the screen.
    virtual QString fromAccountNamed(const QString& name) const;
    // The side that the money reaches, the counterpart of fromAccountNamed. The fixed texts
    // fromAccount and toBank take no name and serve as labels, while this one has the account
    // inside the phrase.
    virtual QString toAccountNamed(const QString& name) const;
    // Takes the name as the user sees it, not an id or a code: the class has no data in which it
    // could look a category up.
    virtual QString categoryOf(const QString& name) const;
    // The fixed catOff says the same state without a name. Use this one where the phrase must also
    // tell which category is meant, for example in a list that shows no name beside it.
    virtual QString categoryOff(const QString& name) const;
    // The argument is the parent's name, not the name of the category that is being described.
    // Both are plain strings, so passing the child here compiles and makes the category appear to
    // lie inside itself.
    virtual QString catInside(const QString& parent) const;
    // The fixed catDeleteText that goes with it takes no name, so this title is what tells the
    // user which category is about to be deleted. An empty name would leave the question without
    // its object.
    virtual QString catDeleteTitle(const QString& name) const;
    // The count comes as a number and not as text so that the wording can choose the noun's form
    // by it: in Russian 1, 2 and 5 call for three different forms. ptInBranches uses a count too,
    // but just when it gets more than two names.
    virtual QString branchesCount(int count) const;
    // The amount arrives written out, so rounding and grouping of digits happen before the call.
    // No limit at all has its own fixed text, noLimit; the caller has to choose between the two,
    // since an empty string here is still treated as an amount.
    virtual QString limitOf(const QString& amount) const;
    // More than two branches are counted; two or fewer are named.
    virtual QString ptInBranches(const QStringList& names) const;
    // Why a typed number falls outside its range.
    virtual QString notLess(qint64 n) const;
    // The upper bound, the mirror of notLess. The argument is the bound itself and not the number
    // that was typed: with a range of 1 to 10, an input of 12 calls for notMore(10) and an input
    // of 0 for notLess(1). A qint64 holds bounds beyond 2147483647, where an int would overflow.
    virtual QString notMore(qint64 n) const;
    // The period between two days; the year shows only when the two days' years differ.
    virtual QString periodText(const QDate& from, const QDate& to) const;
    // A duration in minutes: a number through the kit's duration, a text followed by "мин".
    virtual QString _span(const QVariant& value) const;
    // Column headings of the cash operation types table.
    virtual QStringList ctHead() const;
    // Code maps; a code outside a map has no label.
    virtual const TextMap& categoryKinds() const;
    // Returned by reference, like the other maps here, so the map must outlive the call: an
    // override has to hand out a static or a member, since a reference to a local map would
    // dangle. The reference is const, so a page that needs an extra entry must copy the map first.
    virtual const TextMap& counterpartyKinds() const;
    // A lookup of an unlisted direction finds no label here, while trOpsEmpty and trOpsNote treat
    // such a code as a deposit. The same unexpected code can therefore have a text in the shift
    // review and none in a table that uses this map.
    virtual const TextMap& directions() const;
    // Separate from cjEffects, which the cash journal texts declare further down. A code added to
    // one map does not appear in the other, and since both have the same type, picking the wrong
    // one is not an error for the compiler.
    virtual const TextMap& typeEffects() const;
    // As a map it can be walked as well as searched, which a method taking one code would not
    // allow. That is why it also stands in FINANCE_TEXTS_MAPS, where the tests go through the
    // entries; a new map must be added there to be covered.
    virtual const TextMap& accountTypes() const;
    // Reconciliations, transactions and till shifts each have a status map of their own. The codes
    // are plain strings, so looking a status up in the wrong map compiles and gives another
    // object's wording or no label at all.
    virtual const TextMap& reconciliationStatuses() const;
    // processLabel also takes a source type, but it answers for an unlisted or empty code too.
    // Choose this map where a missing label should be noticed, and processLabel where a sentence
    // has to be complete in any case.
    virtual const TextMap& sourceTypes() const;
    // Says what kind of operation it is, while transactionStatuses says how far it has got. An
    // operation has both codes, so a row that shows both needs two lookups in two maps.
    virtual const TextMap& transactionTypes() const;
    // Describes the state an operation is in now. The steps of its revisions are worded by
    // mrAction, which shows an unlisted code as it is, whereas here such a code has no label.
    virtual const TextMap& transactionStatuses() const;

    // A till shift's status on the review page; a code it does not name, "CLOSED" too, is not accepted yet.
    virtual QString trStatus(const QString& code) const;
    // What the reviewer does next for a status; the empty text where nothing is left to do.
    virtual QString trStatusHint(const QString& code) const;
    // One method words both states of the setting, which keeps the on and off phrases together in
    // each language. Pass the setting itself, true for on, and not its negation. The title and the
    // note around it are the fixed blindCountTitle and blindCountNote, which do not depend on the
    // state.
    virtual QString blindCount(bool on) const;
    // The cash operations step by direction: every code but "OUT", the empty one too, is a deposit.
    virtual QString trOpsEmpty(const QString& direction) const;
    // Has to divide the codes exactly as trOpsEmpty does, since both serve the same step:
    // otherwise the note could speak of withdrawals while the empty list speaks of deposits. "OUT"
    // is the single code for withdrawals, so "IN", "" and even "out" all give the deposit wording.
    virtual QString trOpsNote(const QString& direction) const;
    // The steps of the shift review card, in order.
    virtual QStringList trSteps() const;
    // The person comes first and the time second, and both are strings, so a swap is not caught.
    // The time is already written as text: the choice of date format, and of whether the day is
    // shown at all, belongs to the caller.
    virtual QString trAcceptedBy(const QString& who, const QString& when) const;
    // Has the same two arguments as trAcceptedBy and trCashAcceptedBy but reports a different
    // step, so the three are easy to confuse at a call. When no person is known there is no
    // special case in the signature: the caller must pass a name or choose another text.
    virtual QString trCheckedBy(const QString& who, const QString& when) const;
    // For the cash of the shift alone; trAcceptedBy speaks of the shift itself. The two are
    // separate because the cash can be accepted first: trStatus has a name of its own for the
    // status "CASH_ACCEPTED".
    virtual QString trCashAcceptedBy(const QString& who, const QString& when) const;
    // Needs the name of a type because checking goes by parts; the matching text for cash,
    // trCashAcceptedInfo, is fixed and has no parameter. Pass the label that the user sees, not
    // the code behind it.
    virtual QString trCheckedInfo(const QString& type) const;
    // Counts arrive as whole numbers and are written in plain digits.
    virtual QString trCheckedMany(int count) const;
    // The number still to be checked, the opposite of trOpsChecked. Neither text takes a total, so
    // a line that shows both has to count both from the same list, or the two figures will not add
    // up. With 7 operations and 5 of them checked, the calls are trNotChecked(2) and
    // trOpsChecked(5).
    virtual QString trNotChecked(int count) const;
    // Counts what is done so far. When nothing is left unchecked there is a fixed text,
    // trOpsAllChecked, so the caller decides which of the two to show; this method sees just one
    // number and cannot tell whether it is the whole.
    virtual QString trOpsChecked(int count) const;
    // Counts the rows chosen on the screen and not the rows already checked, which are two
    // different numbers until the action is carried out. After it, trCheckedMany takes the number
    // that was marked.
    virtual QString trSelected(int count) const;
    // A plain count, with no promise that the receipts can be opened. For the control that opens
    // them use trShowReceipts, which takes the same number.
    virtual QString trReceiptsCount(int count) const;
    // The text of a control that works both ways: this one with the number while the list is
    // closed, and the fixed trHideReceipts, without a number, while it is open.
    virtual QString trShowReceipts(int count) const;
    // The two arguments have different types, so the compiler does notice if they change places.
    // The amount is written out by the caller while the count stays a number; take both from the
    // same set of operations, since the text cannot check one against the other.
    virtual QString trTotal(const QString& amount, int count) const;
    // The amount is a ready string and its sign is part of it. Decide at the call whether refunds
    // are shown as a negative or as a plain sum, and keep to it beside the sales figures.
    virtual QString refunds(const QString& amount) const;
    // The allocated part comes first and the whole second, both as strings, so swapped arguments
    // pass unnoticed. For 8000 allocated out of 10000 the call is trAllocated("8000", "10000"),
    // and the rest of 2000 goes to trLeft.
    virtual QString trAllocated(const QString& allocated, const QString& total) const;
    // For a split that does not yet reach the total. It takes the remaining part and not the
    // allocated one: with 8000 of 10000 placed, that is 2000. The subtraction is done by the
    // caller, since the text gets just the result.
    virtual QString trLeft(const QString& amount) const;
    // For a split that goes past the total. Pass the excess as a positive amount, because the
    // wording already tells the direction: 11000 placed out of 10000 gives trOver("1000"). The
    // caller picks between this and trLeft by the sign of the difference.
    virtual QString trOver(const QString& amount) const;
    // Unlike trLeft and trOver, one text here serves both directions, so a sign in the amount is
    // what tells a surplus from a shortage. Dropping the sign at the call would lose that.
    virtual QString trDifference(const QString& amount) const;
    // The fixed trOpsAllMatch is for the case without a variance, so this method is meant for an
    // amount other than zero. The comparison has to be made on the number before it is written
    // out, since "0" and "0,00" are different strings.
    virtual QString trOpsVariance(const QString& amount) const;
    // Takes the account's name. A type without such an account needs a decision at the call,
    // because the method has no form without a name and an empty one would leave the phrase
    // unfinished.
    virtual QString trDefaultAccount(const QString& name) const;
    // Tells where the money remains, by name. The fixed trCashStays has no name in it, so use this
    // one when the place is known and matters to the reader.
    virtual QString trStaysOn(const QString& name) const;
    // The details are a phrase that is already composed and are placed as they are. Build them
    // from texts of the same language, or the line will mix Russian and Kazakh. trHandoverClosed
    // takes its details in the same way.
    virtual QString trHandoverOpened(const QString& details) const;
    // The closing side of a handover, the counterpart of trHandoverOpened. Both take one string of
    // details, so nothing but the method's name tells the two events apart at a call.
    virtual QString trHandoverClosed(const QString& details) const;
    // The counted sum comes first and the system's sum second, the other way round from recTotals,
    // where the system comes first. Both are strings, so an order copied from the other call
    // compiles and swaps the figures.
    virtual QString trCashierCount(const QString& counted, const QString& system) const;
    // States one sum, the counted one, with nothing to compare it to. Where the system's figure
    // has to stand beside it, trCashierCount takes the two together.
    virtual QString trCashCounted(const QString& amount) const;
    // A difference in cash, separate from the general trDifference above. The amount carries its
    // own sign, and the caller has to subtract in the same direction each time for the sign to
    // mean the same thing on the whole page.
    virtual QString trCashDiff(const QString& amount) const;
    // Shows the current value; the field, the note and the title of the same setting are the fixed
    // mixupToleranceField, mixupToleranceNote and mixupToleranceTitle. A value of zero is an
    // amount like others here, so it must still be passed as text and not as an empty string.
    virtual QString mixupToleranceValue(const QString& amount) const;

    // Shift, receipt and order numbers arrive as they are printed.
    virtual QString trShiftNo(const QString& number) const;
    // Puts a number into words without saying what it is the number of, while trShiftNo and cjNo
    // are for particular things. As a string the number keeps leading zeros and letters: "0042"
    // stays "0042", where an int would turn it into 42.
    virtual QString numberOf(const QString& number) const;
    // The number comes first and the day second, both as text. The day is formatted by the caller,
    // so use the same date style as on the rest of the printed sheet.
    virtual QString rcHead(const QString& number, const QString& day) const;
    // The X-report and the Z-report have a title method each, whereas byPaymentMethods tells them
    // apart by a flag. Both pieces go on one sheet, so the choice of method here and the flag
    // there have to agree.
    virtual QString tsPrintXTitle(const QString& number) const;
    // For the Z-report, the title that belongs with byPaymentMethods(true). The fixed tsPrintZ has
    // no number in it and does not replace this one where the shift has to be identified.
    virtual QString tsPrintZTitle(const QString& number) const;
    // Takes one string even when there are several printers, so the caller joins the names first,
    // with the separator it wants. With no printer there is nothing to report, and an empty string
    // would leave the sentence without its end.
    virtual QString tsPrintedOn(const QString& printers) const;
    // The heading of a shift report by payment ways: a Z-report or an X-report.
    virtual QString byPaymentMethods(bool zReport) const;
    // The time is a ready string, so the caller decides whether the date is part of it. That
    // matters for a shift that runs past midnight, where a bare time would not tell which day it
    // belongs to.
    virtual QString openedAt(const QString& time) const;
    // Needs a closing time, which a running shift does not have yet; for that state there are
    // fixed texts such as trStillOpen and tsOpenShift. Choose before the call, since an empty time
    // is not a special case in the signature.
    virtual QString closedAt(const QString& time) const;
    // Counts the shifts chosen in the table. It takes the number alone, so the text cannot say how
    // many there are in all; where the choice is to be dropped, the fixed tsClearSelection is the
    // label.
    virtual QString tsSelected(int count) const;
    // One of the two counts of the history of orders: this takes a number of its own and jrOrders
    // takes the number of orders. They can differ when one order has several entries, so count the
    // entries here and not the distinct orders.
    virtual QString jrOf(int count) const;
    // Counts orders. An order with three entries adds 1 here and 3 to a count of entries, so the
    // caller has to remove duplicates before it counts.
    virtual QString jrOrders(int count) const;
    // The number of orders in the consumption sheet. It is an int, so the noun can take the form
    // that the number asks for, as in branchesCount.
    virtual QString cnOrders(int count) const;
    // Shifts come first and orders second. Both are int, so a swap compiles and looks believable:
    // cnHead(2, 140) means 2 shifts with 140 orders, and the reverse would announce 140 shifts.
    virtual QString cnHead(int shifts, int orders) const;
    // A count for the receipts report, apart from trReceiptsCount of the shift review. Each page
    // keeps its own text, so a change of wording here does not reach the review card.
    virtual QString rcCount(int count) const;
    // Takes an int, in contrast to paymentsCount right below. The number reaches the wording as a
    // value, so the word can follow it: 1, 2 and 5 operations need different endings in Russian.
    virtual QString operationsCount(int count) const;
    // The count is a string here, unlike in the neighbouring methods, so the caller writes the
    // number out first. Passing an int does not compile as it would for operationsCount, and the
    // noun cannot follow the number unless the text is read back.
    virtual QString paymentsCount(const QString& count) const;
    // A quantity and not a count: as text it can carry a fraction such as "1,5", which an int
    // parameter would cut to 1. The number of decimals and the separator are settled before the
    // call.
    virtual QString tsPieces(const QString& quantity) const;
    // States how large a variance may be and not how large it is. Pass the tolerance as a positive
    // amount; the actual difference belongs in trOpsVariance or varianceOf.
    virtual QString allowedVariance(const QString& amount) const;
    // The part of a sum that is paid at the door. It is shown as given and is not subtracted from
    // anything, so the caller has to make sure that the same money is not counted again in another
    // line.
    virtual QString atDoor(const QString& amount) const;
    // Reports a deduction that has an amount, while the fixed shortageDeduction and
    // deductionCancelled name the subject and its reversal without one. The amount is the money
    // withheld, so it is given without a minus.
    virtual QString deductedFromCashier(const QString& amount) const;
    // The reason is inside the sentence, so it must not be empty. For a cancelled record without a
    // reason there is the fixed cancelledLower.
    virtual QString cancelledWith(const QString& reason) const;
    // Takes what a person typed, which can be long, contain quotation marks or hold sequences like
    // %1. An implementation that fills placeholders has to put it in so that such a sequence is
    // not taken for another placeholder.
    virtual QString reasonOf(const QString& reason) const;
    // Six strings in a row: surplus, type, payment, order, time and person. The compiler cannot
    // notice a swap, so compare each call with this order. The payment is the sum that may explain
    // the surplus, and mixing up those first and third arguments still gives a sentence that reads
    // well.
    virtual QString mixupLine(const QString& surplus, const QString& type, const QString& payment,
                              const QString& order, const QString& time, const QString& who) const;
    // The receipt's number comes first and the order's second. The two look alike on the screen
    // and are both strings, so a swap sends the reader to the wrong document without any visible
    // sign.
    virtual QString tillCorrectionRow(const QString& receipt, const QString& order) const;
    // The way of payment before the correction comes first and the way after it second. The
    // direction is the whole content of this text: with the arguments reversed it reports a
    // correction that did not happen. Pass labels and not codes.
    virtual QString tillCorrectionWays(const QString& before, const QString& after) const;
    // A discount line of a receipt; without a kind label the kind and its comma are left out.
    virtual QString rcDiscount(const QString& name, const QString& kind, const QString& amount) const;
    // The payments arrive as one string that is already joined, for example the parts of a receipt
    // paid in two ways. Their order and separator come from the caller, and each part should be
    // worded in the language of this object.
    virtual QString rcMixed(const QString& payments) const;
    // The sum of one order, while the fixed rcTotal and rcGrandTotal are labels without an amount
    // for the sums of the report. Keep them apart, as one order can be split over several
    // receipts.
    virtual QString rcOrderTotal(const QString& amount) const;
    // The person who gave the discount. rcApprovedBy names the person who allowed it, and the two
    // can be different people, so a receipt may need both lines with different names.
    virtual QString rcAppliedBy(const QString& name) const;
    // The person who gave permission, not the one who carried it out. When nobody had to approve,
    // leave the line out at the call: the method has no wording for an absent name.
    virtual QString rcApprovedBy(const QString& name) const;
    // The name of whoever made the refund, which need not be the cashier of the original receipt.
    // Take it from the refund itself and not from the sale it belongs to.
    virtual QString rcRefundBy(const QString& name) const;
    // The table is a string because tables can have names as well as numbers. An order without a
    // table, such as a delivery, has nothing to pass, so the caller leaves this line out.
    virtual QString rcTable(const QString& table) const;
    // The kind of a stock line in the consumption sheet; the empty text for another code.
    virtual QString cnLineKind(const QString& code) const;

    // The number of a cash journal record. Like the other numbers it is passed as text, so it
    // appears exactly as it is printed and can be searched for in the same form.
    virtual QString cjNo(const QString& number) const;
    // A cashier's cash record by kind; an opening reads as accepting the till when it belongs to a
    // handover. Another code reads as a plain record.
    virtual QString cuKind(const QString& code, bool handover) const;
    // The balance after a record. It depends on the order of the records, so the caller has to run
    // the sum in time order even if the list is drawn with the newest on top: a deposit of 500 on
    // a balance of 1000 gives cuAfter("1500").
    virtual QString cuAfter(const QString& amount) const;
    // Takes a person's name. A record made without a person has the fixed text cuSystem, so choose
    // that one and do not pass an empty name here.
    virtual QString cuWho(const QString& name) const;
    // For a comment that exists. The fixed cuCommentLabel is the heading of a field, whereas this
    // is a line with the text inside it; with an empty comment it would leave a heading that leads
    // nowhere.
    virtual QString cuComment(const QString& comment) const;
    // Apart from cuComment because a record can have both, a reason and a free comment. Both
    // methods take one string, so a reason passed to the other one compiles and appears under the
    // wrong heading.
    virtual QString cuReasonOf(const QString& reason) const;
    // The one who hands the till over comes first and the one who takes it second. A swap cannot
    // be noticed by the compiler and changes who answers for the cash, so this order matters more
    // than in most of the texts.
    virtual QString cuHandoverWho(const QString& from, const QString& to) const;
    // The difference found at a handover. The amount keeps its sign, since one text serves a
    // surplus and a shortage alike; a handover without a difference calls for no such line.
    virtual QString cuHandoverDiff(const QString& amount) const;
    // Shows what the balance will be once a correction is made, while cuAfter tells the balance
    // after a record that already exists. The caller computes it ahead: 10000 on the cashier and a
    // correction of minus 1500 give cuFixAfter("8500").
    virtual QString cuFixAfter(const QString& amount) const;
    // Column headings of the cash journal's spreadsheet, in order.
    virtual QStringList cjExcelHead() const;

    // Takes the branch's name and gives a phrase about its account. Use accountNamed when the
    // account has a name of its own, since the argument here is the owner and not the account.
    virtual QString accountOfBranch(const QString& branch) const;
    // The person who holds the money, as a line of text. pettyNameOf takes the same name for
    // another purpose, so the two must not stand in for each other though their signatures are
    // equal.
    virtual QString holderOf(const QString& name) const;
    // Gives a name for an account out of a person's name. If the result is saved, it stays in the
    // language in which it was made, because a stored string does not change when the interface
    // language does.
    virtual QString pettyNameOf(const QString& name) const;
    // Tells beforehand how much can be closed. The same limit has to be passed to acCloseTooBig
    // when an input fails, otherwise the hint and the error will contradict each other.
    virtual QString acCloseHint(const QString& amount) const;
    // The argument is the largest amount allowed and not the one typed: with 5000 open and 7000
    // entered the call is acCloseTooBig("5000"), which tells the user what to correct the input
    // to.
    virtual QString acCloseTooBig(const QString& amount) const;
    // The commission as a ready amount. It is what remains of the closed sum when less than that
    // was received: closing 10000 with 9800 received leaves a commission of 200. The caller
    // subtracts and must not pass a negative result.
    virtual QString acCommission(const QString& amount) const;
    // What stays open after the closing that is being entered. It falls by the whole sum closed
    // and not by the money received, because the commission is closed as well: 15000 open and
    // 10000 closed leave 5000 even when 9800 arrived.
    virtual QString acLeftAfter(const QString& amount) const;
    // The process that made an operation, by its source type; a code outside the list, or none (the
    // empty code), reads as made by a process.
    virtual QString processLabel(const QString& code) const;
    // The number of the new version, written in plain digits.
    virtual QString mrDone(int version) const;
    // A revision step of a posted operation; a code outside the list is shown as it is.
    virtual QString mrAction(const QString& code) const;
    // Takes the account's name, so that the user sees which account the actual balance is being
    // entered for. The accounts of one reconciliation look alike, and a figure entered for the
    // wrong one shows up as two variances.
    virtual QString actualTitle(const QString& account) const;
    // The day is a formatted string. It is the day being reconciled and not the day on which the
    // check is made; these differ when yesterday is reconciled this morning.
    virtual QString reconciliationOfDay(const QString& day) const;
    // The sum of a day's operations as text. When there were none, the fixed noDayOperations says
    // so, which reads differently from a sum of zero made up of operations that cancel out.
    virtual QString dayOperations(const QString& amount) const;
    // The system's sum, the actual sum and their difference, in this order. The text does not
    // compute the third from the first two, so the caller keeps them consistent: 10000 in the
    // system and 9700 in fact go with a difference of 300 short, taken in the same direction as in
    // the lines.
    virtual QString recTotals(const QString& system, const QString& actual, const QString& difference) const;
    // Three methods put the system's figure into words: this one, systemLower and bySystemOf. They
    // take the same amount and differ in the phrase, so pick by the place in the sentence and do
    // not change the case of one to get another.
    virtual QString systemOf(const QString& amount) const;
    // For use inside a line, where the phrase does not begin a sentence. It is a text of its own
    // because changing the first letter in code would also affect words that must keep their
    // capital.
    virtual QString systemLower(const QString& amount) const;
    // The figure according to the system, as a phrase of its own beside systemOf. The fixed
    // bySystemColumn is the heading for the same figure in a table and has no amount in it.
    virtual QString bySystemOf(const QString& amount) const;
    // The counted figure, the other half of systemOf. A balance that nobody has entered is not
    // zero: for it there are the fixed notEntered and lineNotEntered, so check for a missing value
    // before writing out the amount.
    virtual QString factOf(const QString& amount) const;
    // The difference as part of a longer line. Its sign travels inside the string; when the
    // direction is to be told in words, use extra or short_ with a positive amount in its place.
    virtual QString diffLower(const QString& amount) const;
    // Gives the variance as an amount. A line that agrees has the fixed lineMatches, so this one
    // is for a difference other than zero, tested on the number and not on its text.
    virtual QString varianceOf(const QString& amount) const;
    // A surplus and a shortage on the reconciliation; "short" itself is taken by the language.
    virtual QString extra(const QString& amount) const;
    // The wording itself says that money is missing, so the amount is given without a minus. For
    // 10000 in the system and 9700 in fact the call is short_("300"), and for 10300 in fact it is
    // extra("300"); choosing by the sign is left to the caller.
    virtual QString short_(const QString& amount) const;
    // Puts the explanation into the middle of a line. An explained line without a text has the
    // fixed lineExplained. What a person typed is inserted as it is, so it can be long or hold
    // characters that mean something to a formatter.
    virtual QString explainedLower(const QString& explanation) const;
    // The comment left with the entered balance, which is not the explanation of a variance: that
    // one goes through explainedLower. A line can have both, and an empty comment should be left
    // out at the call.
    virtual QString factComment(const QString& comment) const;

    // Code maps; a code outside a map has no label. The shift status map has no "CASH_ACCEPTED":
    // trStatus names it.
    virtual const TextMap& tillSessionStatuses() const;
    // Labels for the kinds of entries in the history of orders. cjKinds belongs to the cash
    // journal and is another map, though the names are close; a kind looked up in the wrong one
    // simply has no label.
    virtual const TextMap& jrKinds() const;
    // Supplies the kind that rcDiscount takes as its second argument. When the lookup finds
    // nothing, pass an empty kind: rcDiscount then leaves out both the kind and the comma, so no
    // code reaches the receipt.
    virtual const TextMap& rcDiscountKinds() const;
    // Order types for the receipts report, kept apart from DeliveryTexts::orderType. That method
    // falls back to a general word for an unlisted type, while a code outside this map has no
    // label, so the report has to handle the gap itself.
    virtual const TextMap& rcOrderTypes() const;
    // The marks that a check of a journal record can have. The fixed cjChecked and cjMarkRejected
    // are separate texts, so changing a label in the map does not change them, and the wording of
    // both has to be kept in step by hand.
    virtual const TextMap& cjChecks() const;
    // What a journal record does to the money, under the heading of the fixed cjEffect. A
    // different map from typeEffects, which belongs to the types of cash operations and not to
    // single records.
    virtual const TextMap& cjEffects() const;
    // A kind added on the server has no label until it is entered here, and the Kazakh map needs
    // the same key: the two maps are separate objects, so a key present in one is not found in the
    // other.
    virtual const TextMap& cjKinds() const;
};
