/*
 * Gives stock code its wording through one overridable interface: a caller holds a StockTexts and
 * asks for a text, and virtual dispatch answers in the language of the object behind it. Texts
 * without arguments are generated from a list, while texts with arguments are declared by hand
 * because their signatures differ, and are named a second time in STOCK_TEXTS_WITH_PARAMS. Nothing
 * in this header ties that second list to the declarations, so a new text with arguments goes into
 * both places. The class has no data members and its text methods are const, so calls need no
 * order. Quantities, sums and dates arrive as ready strings, while counts mostly arrive as
 * integers so that the words can follow the number.
 */
#pragma once
// Texts of the stock section: code tables, documents, goods intake, balances and counts,
// movements and reports, items and warehouses, production and labels, opening balances and
// the offline stock queue. Fixed texts in STOCK_TEXTS_FIXED.

#include "i18n/common/text_group.h"
#include "i18n/common/text_map.h"

#include <QString>

#include <functional>
#include <optional>

// The fixed texts: their declarations, the Kazakh overrides and the tests' walk all expand
// from this one list, so a text without its Kazakh form does not link.
#define STOCK_TEXTS_FIXED(X)                                                                                 \
    X(loadingStock)                                                                                          \
    X(loading)                                                                                               \
    X(loadingItems)                                                                                          \
    X(accountantPosts)                                                                                       \
    X(noDocuments)                                                                                           \
    X(noTransfers)                                                                                           \
    X(noWriteOffs)                                                                                           \
    X(nothingFound)                                                                                          \
    X(reversedState)                                                                                         \
    X(openingBalances)                                                                                       \
    X(openingOfDayLabel)                                                                                     \
    X(itemFallback)                                                                                          \
    X(postedBy)                                                                                              \
    X(unitField)                                                                                             \
    X(colQty)                                                                                                \
    X(qtyField)                                                                                              \
    X(colSum)                                                                                                \
    X(colItem)                                                                                               \
    X(warehouseField)                                                                                        \
    X(commentField)                                                                                          \
    X(reasonField)                                                                                           \
    X(noValue)                                                                                               \
    X(documentFallback)                                                                                      \
    X(downloadExcel)                                                                                         \
    X(where)                                                                                                 \
    X(when)                                                                                                  \
    X(post)                                                                                                  \
    X(cancelDraft)                                                                                           \
    X(addItem)                                                                                               \
    X(keptDocument)                                                                                          \
    X(keptDocumentNote)                                                                                      \
    X(documentSent)                                                                                          \
    X(pressKept)                                                                                             \
    X(pressInMemory)                                                                                         \
    X(postWaits)                                                                                             \
    X(waitsToSend)                                                                                           \
    X(notSentNoDocument)                                                                                     \
    X(noBranchChosen)                                                                                        \
    X(offline)                                                                                               \
    X(loadingDocument)                                                                                       \
    X(documentWord)                                                                                          \
    X(warehouse)                                                                                             \
    X(fromLabel)                                                                                             \
    X(reasonLabel)                                                                                           \
    X(commentLabel)                                                                                          \
    X(itemLabel)                                                                                             \
    X(sumLabel)                                                                                              \
    X(totalLabel)                                                                                            \
    X(inTransitLabel)                                                                                        \
    X(created)                                                                                               \
    X(createdBy)                                                                                             \
    X(whenArrived)                                                                                           \
    X(whenSent)                                                                                              \
    X(whenAccepted)                                                                                          \
    X(whenWas)                                                                                               \
    X(whenSending)                                                                                           \
    X(notSpecified)                                                                                          \
    X(invoiceNo)                                                                                             \
    X(invoiceDateField)                                                                                      \
    X(fromField)                                                                                             \
    X(sum)                                                                                                   \
    X(posted)                                                                                                \
    X(colMovement)                                                                                           \
    X(colTotal)                                                                                              \
    X(colInTransit)                                                                                          \
    X(postDocumentText)                                                                                      \
    X(reverse)                                                                                               \
    X(reverseConfirm)                                                                                        \
    X(reverseNote)                                                                                           \
    X(reversedDone)                                                                                          \
    X(reversalOf)                                                                                            \
    X(reversedBy)                                                                                            \
    X(fix)                                                                                                   \
    X(createCorrection)                                                                                      \
    X(whyWrong)                                                                                              \
    X(editLines)                                                                                             \
    X(otherReason)                                                                                           \
    X(draftNoRight)                                                                                          \
    X(postedNotEditable)                                                                                     \
    X(openingMistakes)                                                                                       \
    X(reverseOpeningTitle)                                                                                   \
    X(reverseAnyway)                                                                                         \
    X(confirmOpeningTitle)                                                                                   \
    X(confirmOpeningText)                                                                                    \
    X(itemsCount)                                                                                            \
    X(openingClosedTitle)                                                                                    \
    X(openingClosedText)                                                                                     \
    X(dispatchTitle)                                                                                         \
    X(send)                                                                                                  \
    X(sentInTransit)                                                                                         \
    X(receiveTitle)                                                                                          \
    X(receiveNote)                                                                                           \
    X(accept)                                                                                                \
    X(colSent)                                                                                               \
    X(colAccepted)                                                                                           \
    X(moreThanSent)                                                                                          \
    X(whyLess)                                                                                               \
    X(whyLessHint)                                                                                           \
    X(whyDifference)                                                                                         \
    X(acceptedPartly)                                                                                        \
    X(acceptedDone)                                                                                          \
    X(receivedDone)                                                                                          \
    X(openDocument)                                                                                          \
    X(closeTransfer)                                                                                         \
    X(closeHint)                                                                                             \
    X(closeNote)                                                                                             \
    X(transferClosed)                                                                                        \
    X(settledWithShortage)                                                                                   \
    X(transferDraftNote)                                                                                     \
    X(transferNoRight)                                                                                       \
    X(transferInTransitNote)                                                                                 \
    X(transferPartialNote)                                                                                   \
    X(transferSentNote)                                                                                      \
    X(noOtherWarehouses)                                                                                     \
    X(destinationHint)                                                                                       \
    X(whatHappened)                                                                                          \
    X(whatOccurred)                                                                                          \
    X(repost)                                                                                                \
    X(editorNoteReceipt)                                                                                     \
    X(editorNoteTransfer)                                                                                    \
    X(editorNoteWriteOff)                                                                                    \
    X(headerFixed)                                                                                           \
    X(correctionNote)                                                                                        \
    X(invoiceDateLabel)                                                                                      \
    X(asArrivalDate)                                                                                         \
    X(writeOffReasonTitle)                                                                                   \
    X(otherDateTime)                                                                                         \
    X(notYet)                                                                                                \
    X(priceHelp)                                                                                             \
    X(factor)                                                                                                \
    X(lotField)                                                                                              \
    X(colExpiry)                                                                                             \
    X(chTitle)                                                                                               \
    X(chActs)                                                                                                \
    X(chThis)                                                                                                \
    X(chOpen)                                                                                                \
    X(rvTitle)                                                                                               \
    X(rvNote)                                                                                                \
    X(rvConfirmText)                                                                                         \
    X(reviseReason)                                                                                          \
    X(reviseReasonHelp)                                                                                      \
    X(saveRevision)                                                                                          \
    X(revise)                                                                                                \
    X(reviseTitle)                                                                                           \
    X(unpostTitle)                                                                                           \
    X(unpostText)                                                                                            \
    X(unpostDone)                                                                                            \
    X(deleteTitle)                                                                                           \
    X(deleteHint)                                                                                            \
    X(deleteNote)                                                                                            \
    X(deleteDone)                                                                                            \
    X(restoreTitle)                                                                                          \
    X(restoreText)                                                                                           \
    X(restoreDone)                                                                                           \
    X(deletedBanner)                                                                                         \
    X(oldVersionBanner)                                                                                      \
    X(openLatest)                                                                                            \
    X(hvTitle)                                                                                               \
    X(diffDate)                                                                                              \
    X(diffSum)                                                                                               \
    X(diffBefore)                                                                                            \
    X(diffAfter)                                                                                             \
    X(openSentDocument)                                                                                      \
    X(suppliersLink)                                                                                         \
    X(rcNumberOnSave)                                                                                        \
    X(rcSupplierDocNo)                                                                                       \
    X(rcNumberHelp)                                                                                          \
    X(supplier)                                                                                              \
    X(supplierHint)                                                                                          \
    X(rcSupplierHelp)                                                                                        \
    X(rcSupplierHelpNoRight)                                                                                 \
    X(rcSupplierNone)                                                                                        \
    X(rcArrived)                                                                                             \
    X(rcArrivedHelp)                                                                                         \
    X(rcArrivedFuture)                                                                                       \
    X(rcSameDay)                                                                                             \
    X(rcInvoiceDate)                                                                                         \
    X(rcInvoiceDateHelp)                                                                                     \
    X(rcCommentHelp)                                                                                         \
    X(receiptNoSupplier)                                                                                     \
    X(noReceipts)                                                                                            \
    X(rcProduct)                                                                                             \
    X(addProduct)                                                                                            \
    X(rcLinesHelp)                                                                                           \
    X(rcPriceCol)                                                                                            \
    X(rcExpiryCol)                                                                                           \
    X(expiryShort)                                                                                           \
    X(rcExpiryNeeded)                                                                                        \
    X(rcLotHint)                                                                                             \
    X(removeLine)                                                                                            \
    X(rcNoLines)                                                                                             \
    X(saveReceipt)                                                                                           \
    X(postReceipt)                                                                                           \
    X(deleteReceipt)                                                                                         \
    X(confirmDelete)                                                                                         \
    X(rcStateNew)                                                                                            \
    X(rcStateSaving)                                                                                         \
    X(rcStateSaved)                                                                                          \
    X(rcStateUnsaved)                                                                                        \
    X(rcStateIncomplete)                                                                                     \
    X(rcNoPostRight)                                                                                         \
    X(rcRemoveDraftTitle)                                                                                    \
    X(rcRemoveDraftText)                                                                                     \
    X(rcDraftNotNeeded)                                                                                      \
    X(rcDraftNoLines)                                                                                        \
    X(rcDraftChanged)                                                                                        \
    X(duplicateTitle)                                                                                        \
    X(duplicateText)                                                                                         \
    X(fxTitle)                                                                                               \
    X(fxSave)                                                                                                \
    X(fxConfirmTitle)                                                                                        \
    X(fxConfirmText)                                                                                         \
    X(fxDateFixed)                                                                                           \
    X(fxNote)                                                                                                \
    X(fxReason)                                                                                              \
    X(fxReasonHelp)                                                                                          \
    X(fxReasonShort)                                                                                         \
    X(fxReturnTitle)                                                                                         \
    X(fxReturnNote)                                                                                          \
    X(returnQtyHelp)                                                                                         \
    X(noReturns)                                                                                             \
    X(whichReceipt)                                                                                          \
    X(returnToSupplier)                                                                                      \
    X(loadingReceipts)                                                                                       \
    X(pickReceiptNote)                                                                                       \
    X(noPostedReceipts)                                                                                      \
    X(otherReceipt)                                                                                          \
    X(whatReturn)                                                                                            \
    X(leaveEmptyIfNot)                                                                                       \
    X(tooMuch)                                                                                               \
    X(why)                                                                                                   \
    X(returnReasonField)                                                                                     \
    X(returnReasonHint)                                                                                      \
    X(postReturnTitle)                                                                                       \
    X(postReturnText)                                                                                        \
    X(returnPosted)                                                                                          \
    X(loadingReturn)                                                                                         \
    X(postedAt)                                                                                              \
    X(leftWorth)                                                                                             \
    X(stockDocument)                                                                                         \
    X(items)                                                                                                 \
    X(draftLines)                                                                                            \
    X(stockItem)                                                                                             \
    X(removeItem)                                                                                            \
    X(addAtLeastOne)                                                                                         \
    X(saveDraft)                                                                                             \
    X(pickDate)                                                                                              \
    X(expiryRequired)                                                                                        \
    X(lotNoField)                                                                                            \
    X(loadingBalances)                                                                                       \
    X(emptyStock)                                                                                            \
    X(finishedHint)                                                                                          \
    X(outOfStock)                                                                                            \
    X(showOutOfStock)                                                                                        \
    X(kindFilter)                                                                                            \
    X(balanceRuleTitle)                                                                                      \
    X(balanceRuleText)                                                                                       \
    X(hintTitle)                                                                                             \
    X(hintText)                                                                                              \
    X(understood)                                                                                            \
    X(howCounted)                                                                                            \
    X(all)                                                                                                   \
    X(branchWarehouses)                                                                                      \
    X(colBalance)                                                                                            \
    X(colReserved)                                                                                           \
    X(colFree)                                                                                               \
    X(colAvgPrice)                                                                                           \
    X(colValue)                                                                                              \
    X(countNotStarted)                                                                                       \
    X(count)                                                                                                 \
    X(itemOption)                                                                                            \
    X(noCounts)                                                                                              \
    X(whoRunsCount)                                                                                          \
    X(fullCount)                                                                                             \
    X(cycleCount)                                                                                            \
    X(countFull)                                                                                             \
    X(countCycle)                                                                                            \
    X(itemKind)                                                                                              \
    X(blindTitle)                                                                                            \
    X(blindHide)                                                                                             \
    X(blindShow)                                                                                             \
    X(countCommentHint)                                                                                      \
    X(countRule)                                                                                             \
    X(start)                                                                                                 \
    X(loadingCount)                                                                                          \
    X(listNotReady)                                                                                          \
    X(makeList)                                                                                              \
    X(listReady)                                                                                             \
    X(startCounting)                                                                                         \
    X(countStarted)                                                                                          \
    X(countingHint)                                                                                          \
    X(checkResult)                                                                                           \
    X(recountHint)                                                                                           \
    X(recountNote)                                                                                           \
    X(needRecount)                                                                                           \
    X(whyRecount)                                                                                            \
    X(reviewHint)                                                                                            \
    X(approveCount)                                                                                          \
    X(approveTitle)                                                                                          \
    X(approveText)                                                                                           \
    X(approvedHint)                                                                                          \
    X(whoApproves)                                                                                           \
    X(postResult)                                                                                            \
    X(postResultTitle)                                                                                       \
    X(postResultText)                                                                                        \
    X(resultPosted)                                                                                          \
    X(resultPostedAt)                                                                                        \
    X(adjustmentDocument)                                                                                    \
    X(postedHint)                                                                                            \
    X(closeCount)                                                                                            \
    X(countClosed)                                                                                           \
    X(cancelCount)                                                                                           \
    X(cancelReason)                                                                                          \
    X(countCancelled)                                                                                        \
    X(howMuchThere)                                                                                          \
    X(zeroHelp)                                                                                              \
    X(otherUnit)                                                                                             \
    X(countHere)                                                                                             \
    X(record)                                                                                                \
    X(recount)                                                                                               \
    X(counted)                                                                                               \
    X(notCounted)                                                                                            \
    X(blindHidden)                                                                                           \
    X(visible)                                                                                               \
    X(whichRight)                                                                                            \
    X(choose)                                                                                                \
    X(chooseFinal)                                                                                           \
    X(whyThis)                                                                                               \
    X(whyDiff)                                                                                               \
    X(otherLower)                                                                                            \
    X(notSpecifiedCap)                                                                                       \
    X(backToCounting)                                                                                        \
    X(writeWhyNotCounted)                                                                                    \
    X(whyNotCounted)                                                                                         \
    X(notRecounted)                                                                                          \
    X(notRecountedWhy)                                                                                       \
    X(loadingMovements)                                                                                      \
    X(movementsRule)                                                                                         \
    X(movementsNewestFirst)                                                                                  \
    X(allMovements)                                                                                          \
    X(allTime)                                                                                               \
    X(balanceWord)                                                                                           \
    X(freeQty)                                                                                               \
    X(noMovements)                                                                                           \
    X(noMovementsInPeriod)                                                                                   \
    X(showMore)                                                                                              \
    X(allItemMovements)                                                                                      \
    X(allPeriodMovements)                                                                                    \
    X(balanceValue)                                                                                          \
    X(value)                                                                                                 \
    X(lotsTitle)                                                                                             \
    X(whereUsed)                                                                                             \
    X(itemReport)                                                                                            \
    X(wentNegative)                                                                                          \
    X(noMovementsForPeriod)                                                                                  \
    X(truncatedTitle)                                                                                        \
    X(truncatedText)                                                                                         \
    X(colBalanceAfter)                                                                                       \
    X(colPrice)                                                                                              \
    X(reversalLower)                                                                                         \
    X(sumTenge)                                                                                              \
    X(balanceValueTenge)                                                                                     \
    X(excelWhen)                                                                                             \
    X(excelDocument)                                                                                         \
    X(excelKind)                                                                                             \
    X(excelOpening)                                                                                          \
    X(excelClosing)                                                                                          \
    X(tabTurnover)                                                                                           \
    X(countingTurnover)                                                                                      \
    X(noTurnover)                                                                                            \
    X(allItems)                                                                                              \
    X(wholeBranch)                                                                                           \
    X(itemReportLower)                                                                                       \
    X(income)                                                                                                \
    X(revaluation)                                                                                           \
    X(outgo)                                                                                                 \
    X(opening)                                                                                               \
    X(closing)                                                                                               \
    X(openingQty)                                                                                            \
    X(openingSum)                                                                                            \
    X(totalInSum)                                                                                            \
    X(totalOutSum)                                                                                           \
    X(revaluationSum)                                                                                        \
    X(closingQty)                                                                                            \
    X(closingSum)                                                                                            \
    X(excelUnit)                                                                                             \
    X(noMovementsShort)                                                                                      \
    X(tabNegatives)                                                                                          \
    X(countingNegatives)                                                                                     \
    X(noNegatives)                                                                                           \
    X(negativesTruncated)                                                                                    \
    X(searchingRecipes)                                                                                      \
    X(inNoRecipe)                                                                                            \
    X(alsoElsewhere)                                                                                         \
    X(dish)                                                                                                  \
    X(nowLower)                                                                                              \
    X(replaceEverywhere)                                                                                     \
    X(versionRule)                                                                                           \
    X(noSameUnit)                                                                                            \
    X(fromWhen)                                                                                              \
    X(now)                                                                                                   \
    X(fromOtherDay)                                                                                          \
    X(whatChanges)                                                                                           \
    X(fromConfirmation)                                                                                      \
    X(qtyStays)                                                                                              \
    X(cannotReplace)                                                                                         \
    X(replaceReason)                                                                                         \
    X(replaceReasonHint)                                                                                     \
    X(expiring)                                                                                              \
    X(expired)                                                                                               \
    X(noExpiry)                                                                                              \
    X(noRecipe)                                                                                              \
    X(loadingWarehouses)                                                                                     \
    X(warehouses)                                                                                            \
    X(warehousesNote)                                                                                        \
    X(newWarehouse)                                                                                          \
    X(add)                                                                                                   \
    X(rename)                                                                                                \
    X(nameField)                                                                                             \
    X(newWarehouseTitle)                                                                                     \
    X(newWarehouseNote)                                                                                      \
    X(warehouseName)                                                                                         \
    X(mainWarehouse)                                                                                         \
    X(mainLower)                                                                                             \
    X(receiptsHere)                                                                                          \
    X(warehouseOn)                                                                                           \
    X(warehouseOff)                                                                                          \
    X(defaults)                                                                                              \
    X(defaultsNote)                                                                                          \
    X(receiptWarehouse)                                                                                      \
    X(defaultsSaved)                                                                                         \
    X(loadingProduction)                                                                                     \
    X(noOutputs)                                                                                             \
    X(boardRule)                                                                                             \
    X(noPreps)                                                                                               \
    X(allByNorm)                                                                                             \
    X(colNorm)                                                                                               \
    X(colNeed)                                                                                               \
    X(colRecipe)                                                                                             \
    X(recipeApproved)                                                                                        \
    X(recipeNotApproved)                                                                                     \
    X(notSet)                                                                                                \
    X(made)                                                                                                  \
    X(parTooltip)                                                                                            \
    X(trims)                                                                                                 \
    X(prep)                                                                                                  \
    X(byRecipeNorm)                                                                                          \
    X(rawByRecipe)                                                                                           \
    X(leaveEmpty)                                                                                            \
    X(postOutput)                                                                                            \
    X(parNote)                                                                                               \
    X(trimsNote)                                                                                             \
    X(countTrims)                                                                                            \
    X(costShare)                                                                                             \
    X(madeBy)                                                                                                \
    X(waste)                                                                                                 \
    X(cost)                                                                                                  \
    X(stockMovements)                                                                                        \
    X(label)                                                                                                 \
    X(reversalDocument)                                                                                      \
    X(reverseOutput)                                                                                         \
    X(whatWrong)                                                                                             \
    X(reverseOutputNote)                                                                                     \
    X(outputReversed)                                                                                        \
    X(byItems)                                                                                               \
    X(byCooks)                                                                                               \
    X(byDays)                                                                                                \
    X(colDay)                                                                                                \
    X(wasteNote)                                                                                             \
    X(colCook)                                                                                               \
    X(colOutputs)                                                                                            \
    X(colWasteKg)                                                                                            \
    X(colWasteTenge)                                                                                         \
    X(colNormKg)                                                                                             \
    X(colNormTenge)                                                                                          \
    X(colOverNormTenge)                                                                                      \
    X(labelsIntro)                                                                                           \
    X(newTemplate)                                                                                           \
    X(loadingTemplates)                                                                                      \
    X(noTemplates)                                                                                           \
    X(byDefault)                                                                                             \
    X(templateOff)                                                                                           \
    X(newLabelTemplate)                                                                                      \
    X(labelTemplate)                                                                                         \
    X(saveTemplate)                                                                                          \
    X(templateName)                                                                                          \
    X(templateNameHint)                                                                                      \
    X(labelSize)                                                                                             \
    X(customSize)                                                                                            \
    X(widthMm)                                                                                               \
    X(heightMm)                                                                                              \
    X(whatToPrint)                                                                                           \
    X(whatToPrintNote)                                                                                       \
    X(dragToReorder)                                                                                         \
    X(logoNote)                                                                                              \
    X(forWhichPreps)                                                                                         \
    X(defaultTemplate)                                                                                       \
    X(defaultNote)                                                                                           \
    X(noOwnPreps)                                                                                            \
    X(itemLower)                                                                                             \
    X(choosePreps)                                                                                           \
    X(prepsOfTemplate)                                                                                       \
    X(noGroups)                                                                                              \
    X(chooseGroups)                                                                                          \
    X(groupsOfTemplate)                                                                                      \
    X(groupWithoutPreps)                                                                                     \
    X(templateOn)                                                                                            \
    X(templateOffNote)                                                                                       \
    X(howPrinted)                                                                                            \
    X(sampleNote)                                                                                            \
    X(previewName)                                                                                           \
    X(openingNoticeTitle)                                                                                    \
    X(openingNoticeText)                                                                                     \
    X(openingOfDayField)                                                                                     \
    X(openingCommentHint)                                                                                    \
    X(addOrUpload)                                                                                           \
    X(uploadCsv)                                                                                             \
    X(tableHint)                                                                                             \
    X(alreadyInDocument)                                                                                     \
    X(openingPriceHelp)                                                                                      \
    X(sumLater)                                                                                              \
    X(blockedLine)                                                                                           \
    X(checking)                                                                                              \
    X(checkDocument)                                                                                         \
    X(emptyDocument)                                                                                         \
    X(noRemarks)                                                                                             \
    X(blockedTitle)                                                                                          \
    X(openingLimit)                                                                                          \
    X(notUtf8)                                                                                               \
    X(noRows)                                                                                                \
    X(rowsSkipped)                                                                                           \
    X(csvFourColumns)                                                                                        \
    X(csvMoreColumns)                                                                                        \
    X(csvDecimalComma)                                                                                       \
    X(csvTracked)                                                                                            \
    X(csvRepeat)                                                                                             \
    X(check)                                                                                                 \
    X(csvOpenQuote)                                                                                          \
    X(colKind)                                                                                               \
    X(periodOpening)                                                                                         \
    X(periodClosing)                                                                                         \
    X(historyDay)                                                                                            \
    X(historySum)                                                                                            \
    X(historyBefore)                                                                                         \
    X(historyAfter)

// Texts with parameters; the Kazakh header checks that each one is its own.
#define STOCK_TEXTS_WITH_PARAMS(X)                                                                           \
    X(unit)                                                                                                  \
    X(inputQty)                                                                                              \
    X(storedIn)                                                                                              \
    X(itemType)                                                                                              \
    X(documentType)                                                                                          \
    X(documentNo)                                                                                            \
    X(documentStatus)                                                                                        \
    X(processHint)                                                                                           \
    X(movementType)                                                                                          \
    X(incomingKind)                                                                                          \
    X(outgoingKind)                                                                                          \
    X(reportKind)                                                                                            \
    X(writeOffReason)                                                                                        \
    X(returnReason)                                                                                          \
    X(varianceReason)                                                                                        \
    X(inventoryStatus)                                                                                       \
    X(recipeVersion)                                                                                         \
    X(scope)                                                                                                 \
    X(periodPreset)                                                                                          \
    X(perUnit)                                                                                               \
    X(priceFor)                                                                                              \
    X(linePrice)                                                                                             \
    X(costPer)                                                                                               \
    X(worthCap)                                                                                              \
    X(difference)                                                                                            \
    X(lot)                                                                                                   \
    X(lotLower)                                                                                              \
    X(invoice)                                                                                               \
    X(goodUntil)                                                                                             \
    X(goodUntilLower)                                                                                        \
    X(version)                                                                                               \
    X(fromWarehouse)                                                                                         \
    X(toWarehouse)                                                                                           \
    X(noWarehouse)                                                                                           \
    X(notSent)                                                                                               \
    X(countWaits)                                                                                            \
    X(countCancelledWhy)                                                                                     \
    X(linesTitle)                                                                                            \
    X(itemsLower)                                                                                            \
    X(sumLower)                                                                                              \
    X(postDocumentTitle)                                                                                     \
    X(postedNotEditableOpening)                                                                              \
    X(dispatchText)                                                                                          \
    X(sentQty)                                                                                               \
    X(acceptedIn)                                                                                            \
    X(reverseReceivedTransfer)                                                                               \
    X(reverseTransitTransfer)                                                                                \
    X(chVersion)                                                                                             \
    X(chPosted)                                                                                              \
    X(chFixed)                                                                                               \
    X(revisedDone)                                                                                           \
    X(hvHead)                                                                                                \
    X(hvAction)                                                                                              \
    X(hvChange)                                                                                              \
    X(hvReason)                                                                                              \
    X(versionReason)                                                                                         \
    X(rcTitle)                                                                                               \
    X(rcCreateSupplier)                                                                                      \
    X(rcByOrder)                                                                                             \
    X(rcToStock)                                                                                             \
    X(rcLastReceipt)                                                                                         \
    X(totalIs)                                                                                               \
    X(duplicateRow)                                                                                          \
    X(duplicateSubtitle)                                                                                     \
    X(receiptOf)                                                                                             \
    X(acceptedAt)                                                                                            \
    X(returnIn)                                                                                              \
    X(canReturn)                                                                                             \
    X(alreadyReturned)                                                                                       \
    X(returnTitle)                                                                                           \
    X(reserveLine)                                                                                           \
    X(costLine)                                                                                              \
    X(hiddenByCount)                                                                                         \
    X(hiddenLine)                                                                                            \
    X(openCountTitle)                                                                                        \
    X(countStartedAt)                                                                                        \
    X(openCountSubtitle)                                                                                     \
    X(openCounts)                                                                                            \
    X(noItemsOfKind)                                                                                         \
    X(warehouseLine)                                                                                         \
    X(countedShort)                                                                                          \
    X(countedLine)                                                                                           \
    X(systemAtCount)                                                                                         \
    X(systemAtList)                                                                                          \
    X(lateChange)                                                                                            \
    X(attempt)                                                                                               \
    X(attempts)                                                                                              \
    X(finalTitle)                                                                                            \
    X(finalChosen)                                                                                           \
    X(whyLine)                                                                                               \
    X(skipUncountedTitle)                                                                                    \
    X(skipUncountedNote)                                                                                     \
    X(finishWithout)                                                                                         \
    X(notRecountedLine)                                                                                      \
    X(atCost)                                                                                                \
    X(worth)                                                                                                 \
    X(balanceAfter)                                                                                          \
    X(postedLater)                                                                                           \
    X(postedByName)                                                                                          \
    X(itemReportOf)                                                                                          \
    X(itemReportNote)                                                                                        \
    X(itemReportFile)                                                                                        \
    X(movementsCount)                                                                                        \
    X(atCostCap)                                                                                             \
    X(balanceAfterShort)                                                                                     \
    X(qtyIn)                                                                                                 \
    X(balanceAfterIn)                                                                                        \
    X(turnoverPeriod)                                                                                        \
    X(incomeOf)                                                                                              \
    X(outgoOf)                                                                                               \
    X(kindQty)                                                                                               \
    X(turnoverFile)                                                                                          \
    X(docWithInvoice)                                                                                        \
    X(negativesNote)                                                                                         \
    X(negativesTotal)                                                                                        \
    X(negativeLast)                                                                                          \
    X(negativeCases)                                                                                         \
    X(whereUsedOf)                                                                                           \
    X(recipesCount)                                                                                          \
    X(modifiersCount)                                                                                        \
    X(packagingCount)                                                                                        \
    X(effectiveFrom)                                                                                         \
    X(replaceWith)                                                                                           \
    X(replacedIn)                                                                                            \
    X(willReplace)                                                                                           \
    X(fromMoment)                                                                                            \
    X(newVersions)                                                                                           \
    X(newFromVersion)                                                                                        \
    X(wontReplace)                                                                                           \
    X(replaceIn)                                                                                             \
    X(station)                                                                                               \
    X(viewPreps)                                                                                             \
    X(viewJournal)                                                                                           \
    X(viewWaste)                                                                                             \
    X(viewLabels)                                                                                            \
    X(days)                                                                                                  \
    X(needToMake)                                                                                            \
    X(balanceNorm)                                                                                           \
    X(needMake)                                                                                              \
    X(lastMade)                                                                                              \
    X(trimsLower)                                                                                            \
    X(madeTitle)                                                                                             \
    X(howMuchMade)                                                                                           \
    X(recipeNorm)                                                                                            \
    X(lossPct)                                                                                               \
    X(tookRaw)                                                                                               \
    X(usefulTrims)                                                                                           \
    X(madeDone)                                                                                              \
    X(parTitle)                                                                                              \
    X(normIn)                                                                                                \
    X(trimsTitle)                                                                                            \
    X(wasteLine)                                                                                             \
    X(took)                                                                                                  \
    X(labelSent)                                                                                             \
    X(reverseOutputTitle)                                                                                    \
    X(batchReversed)                                                                                         \
    X(wasteRow)                                                                                              \
    X(wasteBatchesTitle)                                                                                     \
    X(wasteBatchLine)                                                                                        \
    X(sizeMm)                                                                                                \
    X(itemsChip)                                                                                             \
    X(groupsChip)                                                                                            \
    X(labelField)                                                                                            \
    X(range)                                                                                                 \
    X(prepsCount)                                                                                            \
    X(groupsList)                                                                                            \
    X(groupsMore)                                                                                            \
    X(sumIs)                                                                                                 \
    X(totalItems)                                                                                            \
    X(checkOk)                                                                                               \
    X(blockedText)                                                                                           \
    X(fileTitle)                                                                                             \
    X(importSummary)                                                                                         \
    X(rowProblem)                                                                                            \
    X(addToDocument)                                                                                         \
    X(csvNoItem)                                                                                             \
    X(csvSeveral)                                                                                            \
    X(csvBadQty)                                                                                             \
    X(csvBadUnit)                                                                                            \
    X(csvBadPrice)                                                                                           \
    X(typeAndQty)

// Not abstract: it can be created by itself and then answers with its own texts. Hold it by
// pointer or reference, since copying a derived object into a StockTexts value keeps the base part
// alone, and the copy answers with the base wording. An override must repeat the signature
// exactly, including const; otherwise it is a new method that hides the base one, which the
// override keyword turns into a compile error. Several parameters share a name with a method, such
// as sum, unit or waste; inside a definition that keeps such a name the method needs this->.
class StockTexts {
public:
    // Virtual so that an object of a derived language class can be deleted through a StockTexts
    // pointer; without it that deletion would be undefined behaviour.
    virtual ~StockTexts() = default;

// Turns one list entry into one declaration: X(loading) becomes "virtual QString loading()
// const;". The semicolon is part of the macro, which is why the expansion below has none. The
// macro is undefined right after use so that its name does not leak into the files that include
// this header.
#define STOCK_TEXTS_DECLARE(name) virtual QString name() const;
    // A name may occur once in the list, as a second entry would declare the same method twice and
    // fail to compile, and it must be a legal method name, so delete or default cannot be entries.
    // A name shared with a text that takes arguments would become an overload, and overriding one
    // of the two in a derived class hides the other. The first entry is also the first non-inline
    // virtual method, so GCC and Clang emit the class's vtable beside the definition of
    // loadingStock(); if that one is missing, the linker complains about the vtable.
    STOCK_TEXTS_FIXED(STOCK_TEXTS_DECLARE)
#undef STOCK_TEXTS_DECLARE

    virtual QString unit(const std::optional<QString>& code) const;
    // The amount is ready text and the unit comes apart from it. The count is a real integer, and
    // std::nullopt means there is none, which differs from a count of zero. It is qint64, while
    // the other counts in this class are int. A definition that keeps these parameter names hides
    // the methods unit() and count().
    virtual QString inputQty(const QString& qty, const QString& unit, std::optional<qint64> count) const;
    // A plain QString, while unit() accepts an optional code, so a missing unit has to be settled
    // before this call. The type does not tell a unit code from the word for it, and the compiler
    // accepts either.
    virtual QString storedIn(const QString& unit) const;
    // The result is a plain QString, so a code without wording cannot be reported as "no text"; a
    // caller that must notice unknown codes has to test the code itself.
    virtual QString itemType(const QString& code) const;
    // Maps a code to a word. documentNo() and postDocumentTitle() have a parameter called type,
    // and both a code and the word from here fit it, so a mix-up of the two compiles.
    virtual QString documentType(const QString& code) const;
    // Type first, number second; both are strings, so a swap compiles and shows them exchanged.
    // The number is not optional, unlike in returnTitle(), so a document without one needs a
    // decision by the caller.
    virtual QString documentNo(const QString& type, const QString& no) const;
    // An empty result tells the caller that there is no text for the code. Test it or use
    // value_or(), since reading an empty optional with * is undefined behaviour and value()
    // throws.
    virtual std::optional<QString> documentStatus(const QString& code) const;
    // The parameter is a source, where the neighbouring lookups take a code. A source without a
    // hint cannot be told apart by the type of the result, which is a plain string.
    virtual QString processHint(const QString& source) const;
    // Has no direction in its signature, next to incomingKind() and outgoingKind(), which are
    // split by direction. The same code can therefore be worded in three places, and a change of
    // wording may have to be made in each of them.
    virtual QString movementType(const QString& code) const;
    // Incoming and outgoing have their own methods rather than a flag, so the call site fixes the
    // direction and a derived class can override one without the other.
    virtual QString incomingKind(const QString& code) const;
    // The signature equals that of incomingKind(), so calling the wrong one compiles and words a
    // movement as if it went the other way. Choose by the direction of the row, not by the code
    // alone.
    virtual QString outgoingKind(const QString& code) const;
    // Kept apart from movementType(), so the wording in reports can change without touching the
    // wording elsewhere. The result fits the kind parameter of incomeOf(), outgoOf() and
    // kindQty().
    virtual QString reportKind(const QString& code) const;
    // Optional, unlike returnReason(), so the caller can tell a worded reason from one without
    // wording and show something else. std::optional does not convert to QString, so the compiler
    // makes the caller unwrap the result before passing it on as text.
    virtual std::optional<QString> writeOffReason(const QString& code) const;
    // Returns the string directly, so it can go straight into whyLine(); the results of
    // writeOffReason() and varianceReason() have to be unwrapped for that.
    virtual QString returnReason(const QString& code) const;
    // std::nullopt means there is no word for the code. value_or(code) then keeps the raw code
    // visible, which tells the user more than a blank would.
    virtual std::optional<QString> varianceReason(const QString& code) const;
    // The result type is the parameter type of openCountTitle(), so a missing status can be handed
    // on there as it is. Where a plain QString is wanted, it has to be unwrapped first.
    virtual std::optional<QString> inventoryStatus(const QString& code) const;
    // Takes a code, not a version number. Passing "3" compiles but looks up a code called 3; for
    // numbers there are version(), which takes text, and chVersion(), which takes an int.
    virtual QString recipeVersion(const QString& code) const;
    // turnoverFile() has a parameter of this same name, which hides this method inside a
    // definition that keeps it.
    virtual QString scope(const QString& code) const;
    // Looks up a key and gets no dates, so it can name a preset but cannot describe a period
    // chosen by hand; range() takes two ends as text for such a case.
    virtual QString periodPreset(const QString& key) const;
    // The unit is required here; a caller that holds the optional code accepted by unit() must
    // resolve it first. The parameter hides unit() in a definition that keeps its name.
    virtual QString perUnit(const QString& unit) const;
    // No price is among the parameters: this words what a price refers to, while linePrice()
    // carries the amount as well.
    virtual QString priceFor(const QString& unit) const;
    // Price first, then unit; both are text, so a swap compiles. The price is formatted
    // beforehand, so its decimals and separators are the caller's choice. Caller and phrase must
    // agree on which of them holds the currency sign, or it is shown twice or not at all.
    virtual QString linePrice(const QString& price, const QString& unit) const;
    // Amount, then unit, in the same order as linePrice(). In a definition that keeps these names,
    // cost hides the fixed text cost() and unit hides unit().
    virtual QString costPer(const QString& cost, const QString& unit) const;
    // The form that opens a line, where worth() continues one. Having two methods leaves the
    // choice of words to the language, which a change of letter case at the call site could not
    // do.
    virtual QString worthCap(const QString& sum) const;
    // The quantity is text, so a sign such as the minus in "-2" is part of the string; there is no
    // separate flag for surplus or shortage.
    virtual QString difference(const QString& qty) const;
    // The number is not optional, so the absence of a lot cannot be expressed in this call and has
    // to be handled before it.
    virtual QString lot(const QString& no) const;
    // A form for the middle of a sentence. Applying toLower() to the result of lot() would not do,
    // since it would change the number too, AB-7 into ab-7.
    virtual QString lotLower(const QString& no) const;
    // Pass the bare number. The position of the number and of any number sign belongs to the
    // phrase, because the order of noun and number differs between languages.
    virtual QString invoice(const QString& no) const;
    // The caller formats the date, and the method places it within the phrase. Kazakh puts its
    // word for "until" after the date, so gluing a fixed prefix to a date at the call site would
    // not work in both languages.
    virtual QString goodUntil(const QString& date) const;
    // For use inside a sentence, where goodUntil() opens one. Lowercasing a finished text would
    // also change capitals within the date, such as a month written as "Jan".
    virtual QString goodUntilLower(const QString& date) const;
    // The number is text here, while chVersion() takes an int. revisedDone(), hvHead() and
    // newFromVersion() take a version as text too, so both a bare number and the finished phrase
    // from here would compile there.
    virtual QString version(const QString& no) const;
    // Pass std::nullopt when there is no name. A QString converts to a filled optional even when
    // it is empty, so a blank name is not the same as a missing one.
    virtual QString fromWarehouse(const std::optional<QString>& name) const;
    // A whole phrase of its own rather than a shared one with a direction word, because Russian
    // and Kazakh mark direction with case endings. A missing destination is passed as
    // std::nullopt.
    virtual QString toWarehouse(const std::optional<QString>& name) const;
    // Takes the name of a branch, as there is no warehouse to name. The branch is required, so the
    // state where none is chosen needs another text, such as noBranchChosen().
    virtual QString noWarehouse(const QString& branch) const;
    // The parameter is called a reason, not a code, so a code from data should be turned into
    // words before the call. notSentNoDocument() is the related text that takes no argument.
    virtual QString notSent(const QString& reason) const;
    // Takes a quantity as text, not a number of counts as openCounts() does, so the grammatical
    // form of a noun cannot be derived from it reliably.
    virtual QString countWaits(const QString& qty) const;
    // For a cancellation whose reason is known. The reason is not optional, so without one the
    // caller switches to the fixed text countCancelled().
    virtual QString countCancelledWhy(const QString& reason) const;
    // The number comes raw so that an implementation can choose the noun form that goes with it.
    // In Qt 6 the size() of a container is a qsizetype, which narrows to int silently when passed
    // here.
    virtual QString linesTitle(int n) const;
    // Has the same signature as linesTitle() and totalItems(), so a mix-up compiles. This form is
    // meant for the middle of a line, not for a heading.
    virtual QString itemsLower(int n) const;
    // worth(), worthCap(), totalIs() and sumIs() have this same signature; they differ in wording
    // and letter case, and the compiler will not notice one used for another.
    virtual QString sumLower(const QString& sum) const;
    // The sentence around the type may need another case than the word has by itself: in Russian
    // "накладная" becomes "накладную" as an object. Changing the sentence can therefore mean
    // changing how the type is worded in it.
    virtual QString postDocumentTitle(const QString& type) const;
    // The argument is a finished text that is nested inside this one, and openingMistakes() fits
    // it by name and type. Take both from the same StockTexts object, or the message mixes two
    // languages.
    virtual QString postedNotEditableOpening(const QString& mistakesText) const;
    // Either end may be missing, which makes four cases to word: both names, sender alone,
    // receiver alone, neither. The source comes first; swapped arguments compile and turn the
    // transfer round for the reader.
    virtual QString dispatchText(const std::optional<QString>& from, const std::optional<QString>& to) const;
    // There is no unit parameter, so a unit that is to be shown has to be part of the quantity
    // string. acceptedIn() is the reverse: a unit and no quantity.
    virtual QString sentQty(const QString& qty) const;
    // Carries the unit and no amount, as a caption for an amount shown or entered beside it. If
    // the unit changes, the caption has to be asked for again.
    virtual QString acceptedIn(const QString& unit) const;
    // The two names can be missing independently of each other, and the receiver comes first, the
    // opposite of the order in dispatchText(). For a transfer still on its way use
    // reverseTransitTransfer(), which has no receiver.
    virtual QString reverseReceivedTransfer(const std::optional<QString>& receiver,
                                            const std::optional<QString>& senderWarehouse) const;
    // Names the sender's warehouse alone. The type equals that of the second parameter of
    // reverseReceivedTransfer(), so one variable can serve whichever of the two texts applies.
    virtual QString reverseTransitTransfer(const std::optional<QString>& senderWarehouse) const;
    // The version is an int, while version() takes text; a number that was read as a string has to
    // be converted before this call.
    virtual QString chVersion(int n) const;
    // The moment is a single preformatted string. chFixed() has the same signature, so a mix-up
    // compiles and states the wrong event.
    virtual QString chPosted(const QString& dateTime) const;
    // The time has to be that of the event this line states. When the document was posted at 10:00
    // and this event came at 14:30, reusing the time given to chPosted() would be wrong.
    virtual QString chFixed(const QString& dateTime) const;
    // The parameter hides version() in a definition that keeps its name. It is the one version the
    // message can name, as there is no second one to compare it with.
    virtual QString revisedDone(const QString& version) const;
    // The second argument is a line the caller has already put together, so its parts and
    // separators are decided before this call. Version first: both arguments are strings and a
    // swap compiles.
    virtual QString hvHead(const QString& version, const QString& line) const;
    // Turns an action into words and returns a plain QString, so an action without wording cannot
    // be signalled as std::nullopt. A new action in the data therefore needs its wording added in
    // both languages by hand.
    virtual QString hvAction(const QString& action) const;
    // The order is field, old value, new value. Swapping the last two compiles and reports a
    // change from 3 to 5 as one from 5 to 3. The values can be free text: with chained arg() calls
    // a value that contains %1 would be taken for a placeholder, while a single arg(field, before,
    // after) call avoids that.
    virtual QString hvChange(const QString& field, const QString& before, const QString& after) const;
    // Has the same shape as versionReason() and whyLine(), a reason in and a line out. They are
    // separate methods so that their wording can differ by place.
    virtual QString hvReason(const QString& reason) const;
    // Not a lookup: the argument is the reason itself, while writeOffReason(), returnReason() and
    // varianceReason() turn a code into one.
    virtual QString versionReason(const QString& reason) const;
    // The number is required, so a document that has none has no way to say so here; returnTitle()
    // differs in that it accepts std::nullopt.
    virtual QString rcTitle(const QString& no) const;
    // Despite the verb it creates nothing, it returns the wording of an offer to do so. Whether a
    // supplier of that name exists already is for the caller to check first.
    virtual QString rcCreateSupplier(const QString& name) const;
    // Expects the number of the order, not the document's own number. duplicateRow() has a byOrder
    // flag to keep two such sorts of number apart.
    virtual QString rcByOrder(const QString& orderNo) const;
    // The name is required, unlike in toWarehouse(). The parameter hides the fixed text
    // warehouse() in a definition that keeps its name.
    virtual QString rcToStock(const QString& warehouse) const;
    // The date is required, while supplier and price can be missing independently, which gives
    // four forms from the date alone to all three parts. A separator has to appear and vanish
    // together with its part, or a missing supplier leaves a stray comma. The parameter supplier
    // hides the fixed text supplier().
    virtual QString rcLastReceipt(const QString& date, const std::optional<QString>& supplier,
                                  const std::optional<QString>& price) const;
    // Zero is a real sum here, and the signature has no empty case, so whether to show a total for
    // a document without lines is decided by the caller.
    virtual QString totalIs(const QString& sum) const;
    // The flag says what sort of number the second argument is, so both must come from the same
    // match: true goes with an order number. Integers and pointers convert to bool silently, so a
    // wrong first argument may go unnoticed.
    virtual QString duplicateRow(bool byOrder, const QString& no) const;
    // Three required strings in the order supplier, warehouse, moment. A receipt without a
    // supplier needs a text in its place, such as receiptNoSupplier(). The first two parameters
    // hide the fixed texts supplier() and warehouse().
    virtual QString duplicateSubtitle(const QString& supplier, const QString& warehouse,
                                      const QString& dateTime) const;
    // Identifies a receipt by its moment and not by a number, so two receipts of the same minute
    // read alike when the string has no seconds.
    virtual QString receiptOf(const QString& dateTime) const;
    // Despite the ending, the parameter is a quantity and not a time; a formatted date would
    // compile and give a senseless line. The unit goes into the string, as there is no parameter
    // for it.
    virtual QString acceptedAt(const QString& qty) const;
    // Takes a unit, like acceptedIn(); the amounts that belong to the same row go to canReturn()
    // and alreadyReturned().
    virtual QString returnIn(const QString& unit) const;
    // The text does no arithmetic: with 10 received and 3 returned earlier, the caller passes "7"
    // here and "3" to alreadyReturned().
    virtual QString canReturn(const QString& qty) const;
    // Since the amount is text, zero can look like "0" or "0.000" and is hard to recognise here.
    // Whether the line is shown for a zero amount is better decided from the number, before
    // formatting.
    virtual QString alreadyReturned(const QString& qty) const;
    // One method covers the title with a number and without one. Pass std::nullopt when there is
    // none; an empty string would count as a number that is present.
    virtual QString returnTitle(const std::optional<QString>& no) const;
    // Reserved first, free second. With 10 on hand and 4 reserved the call is reserveLine("4",
    // "6"); both are strings, so the reverse order compiles and misstates what can be used.
    virtual QString reserveLine(const QString& reserved, const QString& free) const;
    // The cost of one unit, then the value of the whole balance: 5 units at 200 each are
    // costLine("200", "1000"). The parameter value hides the fixed text value().
    virtual QString costLine(const QString& unitCost, const QString& value) const;
    // Takes a number, while hiddenLine() takes a kind. The signature gives zero no meaning of its
    // own, so a caller with nothing hidden decides beforehand whether to show the line.
    virtual QString hiddenByCount(int n) const;
    // The kind is one string, as in noItemsOfKind(), and its type does not say whether a code or a
    // finished word is meant; callers and definitions have to keep to the same choice.
    virtual QString hiddenLine(const QString& kind) const;
    // The status may be missing, and inventoryStatus() returns exactly this type. A raw status
    // code converts to the optional as well, so passing the code in place of its word compiles and
    // would put the code on the screen.
    virtual QString openCountTitle(const std::optional<QString>& status) const;
    // The result is a phrase that fits the started parameter of openCountSubtitle(), so the two
    // calls can be nested. The moment is formatted by the caller.
    virtual QString countStartedAt(const QString& dateTime) const;
    // started is text, not a flag or a time value. A bare time would compile as well as the phrase
    // countStartedAt() builds, but would then stand there without its words.
    virtual QString openCountSubtitle(const QString& started) const;
    // For a number of open counts, so n arrives raw and the noun can follow it. openCountTitle()
    // is the text that speaks of one count and can show its status.
    virtual QString openCounts(int n) const;
    // For a filter by kind that leaves nothing. The kind is required, so an empty result without
    // such a filter needs a text that takes no argument, such as nothingFound().
    virtual QString noItemsOfKind(const QString& kind) const;
    // The name is required here, while fromWarehouse() and toWarehouse() accept a missing one, so
    // settle that case before the call.
    virtual QString warehouseLine(const QString& name) const;
    // Done first, total second: 3 items of 10 are countedShort(3, 10), and the reverse order
    // compiles. For an empty list the total is 0, so a percentage worked out from the two needs a
    // guard against division by zero.
    virtual QString countedShort(int done, int total) const;
    // attempts is a number here, while the method attempts() takes a joined list; the parameter
    // hides that method in a definition that keeps its name. The quantity and the moment have to
    // belong to the same attempt.
    virtual QString countedLine(const QString& qty, const QString& dateTime, int attempts) const;
    // States what the system held at the moment of counting. systemAtList() has the same signature
    // for the moment the list was made: if 2 of 10 units left in between, the right values are 8
    // here and 10 there, and mixing them up shifts the difference by 2.
    virtual QString systemAtCount(const QString& qty) const;
    // Pass the balance as it was when the list was made, not the present one. Movements between
    // the list and the count are what makes it differ from systemAtCount().
    virtual QString systemAtList(const QString& qty) const;
    // dateTime and postedAt are both strings and swap silently: the first is when the change took
    // place, the second when it was entered. Both matter because a movement of 09:00 posted at
    // 13:00 was not yet in the system for a count at 10:00. The document number is optional and is
    // passed as std::nullopt when there is none.
    virtual QString lateChange(const QString& qty, const QString& type, const std::optional<QString>& no,
                               const QString& dateTime, const QString& postedAt) const;
    // Words a single attempt; its number is text, not an int. Several results can be joined by the
    // caller and given to attempts() as one list.
    virtual QString attempt(const QString& no, const QString& qty, const QString& dateTime) const;
    // The list comes already joined, so the caller picks the separator, and the number of attempts
    // is not known here for choosing a noun form.
    virtual QString attempts(const QString& list) const;
    // The quantity settled on among the attempts: with 12, 10 and 10 counted and 10 chosen, the
    // caller passes "10". The choice itself is made before the call.
    virtual QString finalTitle(const QString& qty) const;
    // Takes the reason for the choice, not the chosen quantity. finalTitle() has the same
    // signature, so an exchange of the two arguments compiles.
    virtual QString finalChosen(const QString& reason) const;
    // Expects the reason in words. writeOffReason() and varianceReason() return optionals and must
    // be unwrapped first, for example with value_or(code), while the result of returnReason() fits
    // directly.
    virtual QString whyLine(const QString& reason) const;
    // Title, note and action of one step come from this method, skipUncountedNote() and
    // finishWithout(), and all three take a number. Work it out once and pass the same value, so
    // that they cannot disagree when the list changes in between.
    virtual QString skipUncountedTitle(int n) const;
    // n is the number of items left without a count: with 10 listed and 7 counted it is 3, that is
    // total minus done in the terms of countedShort().
    virtual QString skipUncountedNote(int n) const;
    // Words the action itself. With n at 0 there is nothing to finish without, so that case calls
    // for a different text.
    virtual QString finishWithout(int n) const;
    // Speaks of items not counted again, which is a different set from the uncounted ones in
    // skipUncountedTitle(). Both numbers are int, so passing the wrong one compiles.
    virtual QString notRecountedLine(int n) const;
    // The form for the middle of a line, with atCostCap() for its start. It is the cost of one
    // unit, not of the whole quantity.
    virtual QString atCost(const QString& unitCost) const;
    // The value of the whole quantity, where atCost() gives that of one unit: 5 units at 200 are
    // atCost("200") and worth("1000").
    virtual QString worth(const QString& sum) const;
    // The balance right after one movement, not the present balance; the two part as soon as a
    // later movement exists.
    virtual QString balanceAfter(const QString& qty) const;
    // For a movement entered after it took place. The comparison of the two times has to be made
    // on real time values before the call, since just one formatted string arrives here.
    virtual QString postedLater(const QString& dateTime) const;
    // Carries the name, while the fixed text postedBy() has none. The name arrives in one form, so
    // the phrase around it has to read well without inflecting it.
    virtual QString postedByName(const QString& name) const;
    // The title with the item's name in it; itemReport() and itemReportLower() are the fixed forms
    // without one.
    virtual QString itemReportOf(const QString& item) const;
    // Both parts are required, so a report that is not limited to one warehouse passes a text that
    // says so, such as wholeBranch(). The parameter warehouse hides the fixed text warehouse() in
    // a definition that keeps its name.
    virtual QString itemReportNote(const QString& period, const QString& warehouse) const;
    // Item names are free text and can hold characters with a meaning in paths: in "Milk 1/2 l"
    // the slash would be read as a folder boundary if the name reached the file system unchanged.
    virtual QString itemReportFile(const QString& item) const;
    // The text cannot tell rows shown from rows in total. When a list is cut at 200 of 350 rows,
    // the caller has to decide which of the two numbers is meant and stay with it.
    virtual QString movementsCount(int n) const;
    // Opens a line, where atCost() continues one. Raising the first letter of the other text at
    // the call site would fail in a language where the phrase begins with the price.
    virtual QString atCostCap(const QString& price) const;
    // Takes the same argument as balanceAfter(), so a caller with less room can switch between the
    // two without preparing anything else.
    virtual QString balanceAfterShort(const QString& qty) const;
    // Names the unit once for a whole column, so the cells can stay bare numbers. That holds as
    // long as the rows beneath share the unit.
    virtual QString qtyIn(const QString& unit) const;
    // Takes a unit, although balanceAfter() and balanceAfterShort() take a quantity. Passing "12
    // kg" compiles and puts an amount into what should be a caption.
    virtual QString balanceAfterIn(const QString& unit) const;
    // The period is finished text; periodPreset() and range() return strings that fit. No dates
    // arrive here, so nothing is left to format.
    virtual QString turnoverPeriod(const QString& period) const;
    // The kind is expected as text, and incomingKind() is the lookup for this direction. The fixed
    // text income() covers the heading without a kind.
    virtual QString incomeOf(const QString& kind) const;
    // Pairs with outgoingKind(). A result of incomingKind() has the same type, so it would compile
    // here and list an incoming kind under what went out.
    virtual QString outgoOf(const QString& kind) const;
    // Names the quantity of a kind without giving it, as a column heading would; typeAndQty() is
    // the one that carries both the kind and the amount.
    virtual QString kindQty(const QString& kind) const;
    // Receives no period, so two exports of the same scope for different periods are given the
    // same arguments. If both are to be kept, the caller has to tell the files apart.
    virtual QString turnoverFile(const QString& scope) const;
    // The first argument is a finished document text, for which the result of documentNo() fits.
    // The number is that of the invoice, not of the document.
    virtual QString docWithInvoice(const QString& document, const QString& no) const;
    // The period is required; when the search has no limits, a text such as allTime() can stand in
    // its place.
    virtual QString negativesNote(const QString& period) const;
    // negativeCases() has the same signature, so the caller must keep items and cases apart: two
    // items that went below zero 3 and 4 times are 2 items but 7 cases.
    virtual QString negativesTotal(int n) const;
    // The latest moment has to be picked from real time values before formatting. Comparing
    // strings such as "02.10" and "15.09" would order them by day and call the September one
    // later.
    virtual QString negativeLast(const QString& dateTime) const;
    // A number of cases and not of items; it arrives raw so that a single case can have its own
    // noun form.
    virtual QString negativeCases(int n) const;
    // The heading with the item's name in it; whereUsed() in the fixed list is the same subject
    // without a name.
    virtual QString whereUsedOf(const QString& item) const;
    // Recipes, modifiers and packaging have separate methods because their nouns inflect
    // differently; one method with the noun as a parameter could not choose the right form for a
    // number.
    virtual QString recipesCount(int n) const;
    // Returns one part of what may be a longer line. Joining it with recipesCount() and
    // packagingCount(), and leaving out parts that are zero, is up to the caller.
    virtual QString modifiersCount(int n) const;
    virtual QString packagingCount(int n) const;
    // Takes a date, whereas fromMoment() takes a date with a time; both are strings, so the type
    // does not enforce the difference.
    virtual QString effectiveFrom(const QString& date) const;
    // Names the replacement, not the item that goes away. willReplace() takes both, with the old
    // item first.
    virtual QString replaceWith(const QString& item) const;
    // Reports what has been done, so n should be the number really replaced, not the number that
    // was asked for. replaceIn() and wontReplace() speak of the plan before that.
    virtual QString replacedIn(int n, const QString& date) const;
    // The present item first, its replacement second. Both are strings, so a swap compiles and
    // announces the opposite change.
    virtual QString willReplace(const QString& item, const QString& replacement) const;
    // With the time included, two changes on one day stay distinguishable; effectiveFrom() has the
    // date alone.
    virtual QString fromMoment(const QString& dateTime) const;
    // A number of versions, not the number of a version; chVersion() takes the latter and is an
    // int as well, so the compiler cannot tell the two apart.
    virtual QString newVersions(int n) const;
    // Version first and assembled line second, in the same order as hvHead(), so both calls can be
    // written alike.
    virtual QString newFromVersion(const QString& version, const QString& line) const;
    // Counts the places that stay as they are: with 8 uses of which 2 cannot be changed,
    // wontReplace(2) goes with replaceIn(6).
    virtual QString wontReplace(int n) const;
    // Words the action, so n should be the number of places the action will really touch. At 0
    // there is nothing to offer, and the caller handles that before asking for a text.
    virtual QString replaceIn(int n) const;
    // Takes the station's name and not a code, so there is nothing to look up; the name is shown
    // in the language it was entered in.
    virtual QString station(const QString& name) const;
    // The flag lets the text choose a caption to suit the room while knowing nothing of the
    // layout. viewJournal(), viewWaste() and viewLabels() take it too; give the four the same
    // value when they stand in one row, or long and short captions mix.
    virtual QString viewPreps(bool wide) const;
    // Integers and pointers convert to bool without a warning, so pass a real width decision and
    // not, say, a width in pixels: there even a narrow 200 would count as wide.
    virtual QString viewJournal(bool wide) const;
    virtual QString viewWaste(bool wide) const;
    virtual QString viewLabels(bool wide) const;
    // The reason counts are passed as numbers shows here: Russian has "1 день", "2 дня", "5 дней",
    // where 11 goes with 5 and 21 with 1, so the last digit alone does not decide. Kazakh keeps
    // the noun in one form after a number.
    virtual QString days(int n) const;
    // A number of things to make, while needMake() takes the amount of one thing: needToMake(3)
    // speaks of three items, needMake("3 kg") of three kilograms.
    virtual QString needToMake(int n) const;
    // Balance first, norm second: 2 on hand against a norm of 5 is balanceNorm("2", "5"). Both are
    // strings, and the reverse order would make a shortage look like a surplus.
    virtual QString balanceNorm(const QString& balance, const QString& norm) const;
    // The shortage is worked out by the caller: a norm of 5 less a balance of 2 gives "3". Once
    // the balance reaches the norm the result is zero or negative, and that case needs another
    // text.
    virtual QString needMake(const QString& qty) const;
    // Moment and name are both required, so an item that has not been made yet cannot be worded
    // through this call.
    virtual QString lastMade(const QString& dateTime, const QString& name) const;
    // For the middle of a line. Lowercasing a finished heading such as trimsTitle() would also
    // take the capitals out of the item's name.
    virtual QString trimsLower(const QString& item) const;
    // Heads the entry for an item before the amount is known; madeDone() is the message that
    // carries the result.
    virtual QString madeTitle(const QString& item) const;
    // The unit is part of the question because the typed number means nothing without it: 500 in
    // grams is the same amount as 0.5 in kilograms. It must be the unit in which the answer is
    // read.
    virtual QString howMuchMade(const QString& unit) const;
    // lines is a single string in spite of its plural name, so the caller joins the parts and sets
    // their order and separator.
    virtual QString recipeNorm(const QString& qty, const QString& lines) const;
    // The percentage is ready text: 1 kg lost out of 8 is "12.5". Caller and phrase have to agree
    // on who adds the percent sign, or it appears twice. With nothing taken there is no
    // percentage, as the division has no result.
    virtual QString lossPct(const QString& pct) const;
    // Item first, then unit, and no amount, so the unit tells in what the amount beside this text
    // is measured.
    virtual QString tookRaw(const QString& item, const QString& unit) const;
    // The same parameters in the same order as tookRaw(). These trims are the part that is kept,
    // so they should not be given to a text that speaks of waste.
    virtual QString usefulTrims(const QString& item, const QString& unit) const;
    // Quantity first and item second, which differs from the item-then-unit order of tookRaw().
    // Without a waste figure pass std::nullopt; the string "0" would count as a figure. The waste
    // is in kilograms whatever unit the quantity has, so convert it before the call.
    virtual QString madeDone(const QString& qty, const QString& item,
                             const std::optional<QString>& wasteKg) const;
    // Carries the item, while normIn() carries the unit for the same subject. Both take one
    // QString, so exchanged arguments compile.
    virtual QString parTitle(const QString& item) const;
    // Names the unit in which the norm is read or typed. If the stored norm uses another unit, the
    // number has to be converted along with the caption.
    virtual QString normIn(const QString& unit) const;
    // The heading form, with the item's name kept as written; trimsLower() is the form for running
    // text.
    virtual QString trimsTitle(const QString& item) const;
    // The actual pair comes first, then the norm pair: 1.2 kg worth 600 against a norm of 1 kg
    // worth 500 is ("1.2", "600", "1", "500"). The weights are required and the sums optional, so
    // waste can be shown without its cost. A QString converts to an optional by itself, so
    // arguments in a wrong order still compile.
    virtual QString wasteLine(const QString& kg, const std::optional<QString>& sum, const QString& normKg,
                              const std::optional<QString>& normSum) const;
    // sum and waste are neighbours of one type, so a known waste without a sum needs std::nullopt
    // in the middle to stay in its place. The parameters hide the fixed texts sum() and waste() in
    // a definition that keeps their names.
    virtual QString took(const QString& qty, const std::optional<QString>& sum,
                         const std::optional<QString>& waste) const;
    // printers is one string, already joined by the caller, so the number of printers is not
    // available for choosing between singular and plural.
    virtual QString labelSent(const QString& printers) const;
    // Names the item whose output is to be reversed. outputReversed() in the fixed list is the
    // message for afterwards, and it takes no item.
    virtual QString reverseOutputTitle(const QString& item) const;
    // Moment, name and reason are required strings in that order. Name and reason can both be free
    // text, so an exchange compiles and is easily overlooked on the screen.
    virtual QString batchReversed(const QString& dateTime, const QString& name, const QString& reason) const;
    // sum and overNorm can be missing independently and have the same type, so skipping the first
    // takes an explicit std::nullopt. outputs is text, unlike the int counts elsewhere in this
    // class, so a noun that goes with the number has to be formed before the call.
    virtual QString wasteRow(const QString& kg, const std::optional<QString>& sum,
                             const std::optional<QString>& overNorm, const QString& outputs) const;
    // The parameter is a name in general, while the neighbouring titles ask for an item, so the
    // phrase must not assume that an item is meant.
    virtual QString wasteBatchesTitle(const QString& name) const;
    // Has no sum, unlike wasteRow(), but keeps overNorm apart as an optional. The strings do not
    // show their measure, so kg and overNorm have to be formatted to make clear which is weight.
    virtual QString wasteBatchLine(const QString& dateTime, const QString& name, const QString& kg,
                                   const std::optional<QString>& overNorm) const;
    // Width first: a label 58 mm wide and 40 mm high is sizeMm("58", "40"). A swap compiles and
    // describes the label turned by a quarter. As text the sizes may have decimals.
    virtual QString sizeMm(const QString& width, const QString& height) const;
    // groupsChip() has the same signature, so the compiler does not notice a number of groups
    // passed here. n is raw, which leaves the noun form to the language.
    virtual QString itemsChip(int n) const;
    virtual QString groupsChip(int n) const;
    // Words one field of a label by its code. The result is a plain string, so a field without
    // wording is not reported; a new field and its text in both languages have to be added
    // together.
    virtual QString labelField(const QString& code) const;
    // The ends are text, so the method cannot order them by value: as strings "9" sorts after
    // "10". The caller passes the lower end first.
    virtual QString range(const QString& from, const QString& to) const;
    // Several phrases here take a bare int, among them itemsChip() and totalItems(); what the
    // number counts is known at the call site alone.
    virtual QString prepsCount(int n) const;
    // The names arrive joined in one string, so the caller chooses their order and separator. When
    // they would be too many to show, groupsMore() takes one name and a number in their place.
    virtual QString groupsList(const QString& list) const;
    // By its name, n is the number of groups beyond the one that is named: for 4 groups that makes
    // groupsMore(first, 3). Passing the full number would announce one group too many.
    virtual QString groupsMore(const QString& name, int n) const;
    // Same argument as totalIs(), so the two can be exchanged without a compile error. Caller and
    // phrase have to agree on who adds the currency sign.
    virtual QString sumIs(const QString& sum) const;
    // Gets the number of items and not the sum of their quantities: two lines of 5 kg are 2 here.
    virtual QString totalItems(int n) const;
    // n and sum should come from the same state of the document that was checked. A line edited
    // after the check makes the message untrue until the document is checked again.
    virtual QString checkOk(int n, const QString& sum) const;
    // The names come joined in one string. The parameter hides the fixed text items() in a
    // definition that keeps its name.
    virtual QString blockedText(const QString& items) const;
    // Expects the name without its folder. A full path is a QString too and would compile, so cut
    // it first, for example with QFileInfo::fileName().
    virtual QString fileTitle(const QString& fileName) const;
    // The sum stands between the two numbers, which makes the order easy to get wrong: 8 rows
    // taken and 2 refused are importSummary(8, sum, 2). The numbers are both int, so an exchange
    // compiles and reports 8 refused rows.
    virtual QString importSummary(int good, const QString& sum, int bad) const;
    // The row is shown to a person who looks for it in the file, so it should count as a
    // spreadsheet does: index 2 of a loop from zero is the third row and is passed as 3. The
    // second argument is a finished sentence, for which the results of csvNoItem() and its
    // neighbours fit.
    virtual QString rowProblem(int row, const QString& problem) const;
    // n should equal the good rows given to importSummary(), so that the action promises what the
    // summary says. At 0 there is nothing to add, and the caller decides what to show then.
    virtual QString addToDocument(int n) const;
    // Pass the cell as it was written and not its csvKey() form, so that the user can find the
    // quoted text in the file.
    virtual QString csvNoItem(const QString& item) const;
    // Several matches can come from the folding in csvKey(): "Мёд" and "мед " give the same key
    // although they are different strings, so a lookup by that key cannot choose between two items
    // named like this.
    virtual QString csvSeveral(const QString& item) const;
    // Text rather than a number, because this message is for a cell that could not be used as one;
    // the user sees what was written.
    virtual QString csvBadQty(const QString& qty) const;
    // The unit from the cell first, then the permitted ones joined in one string. The permitted
    // units help if they are written the way a user may type them, and unitFunction() can supply
    // the words for the codes. The parameter unit hides unit() here.
    virtual QString csvBadUnit(const QString& unit, const QString& allowed) const;
    // For a price that is there but not usable. A blank cell has no text to quote, so the caller
    // treats it apart, before this call.
    virtual QString csvBadPrice(const QString& price) const;
    // Kind first, then quantity with its unit already in the string, as there is no parameter for
    // the unit. Both are strings, so a swap compiles.
    virtual QString typeAndQty(const QString& kind, const QString& qty) const;

    // The comparison key of a table cell: lower case, ё as е, white space folded, ends trimmed.
    static QString csvKey(const QString& value);
    // unit as a function value, for code that maps unit codes to words of this language.
    std::function<QString(const QString&)> unitFunction() const;

protected:
    // Protected, so derived language classes can call it but users of the texts cannot. It is not
    // virtual: a method of the same name in a derived class would hide it there, while calls made
    // from base class code would still reach this one.
    QString _incomingOrOutgoing(const QString& code) const;
};
