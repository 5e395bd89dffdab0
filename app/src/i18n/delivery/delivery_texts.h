/*
 * Declares one class whose methods return ready-to-show wording, plus three macro lists that let
 * other code walk those methods by name. Each name in DELIVERY_TEXTS_FIXED becomes a virtual
 * method without parameters, while methods with parameters are declared by hand in the class and
 * named again in DELIVERY_TEXTS_WITH_PARAMS. A choice made by one code also stands in
 * DELIVERY_TEXTS_CHOICES with the codes it knows, so a new text of that kind is entered in three
 * places. A caller holds a DeliveryTexts reference, passes codes, counts and already written
 * amounts or times, and gets a QString back in the language of the object behind the reference.
 * The class declares no data members and its methods are const or static, so no call has to come
 * before another.
 */
#pragma once
// Texts of orders and delivery: the dispatch board, its settings and the delivery card; couriers,
// their cash and the reconciliation of door payments; dispatch metrics and courier statistics; the
// orders list and card, refunds, payment corrections, the order history and till approvals; the
// delivery zones, street renames and the address check. Fixed texts in DELIVERY_TEXTS_FIXED.

#include "i18n/common/text_group.h"
#include "i18n/common/text_map.h"
#include "i18n/tabro_strings.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The fixed texts: their declarations, the Kazakh overrides and the tests' walk all expand
// from this one list, so a text without its Kazakh form does not link.
#define DELIVERY_TEXTS_FIXED(X)                                                                              \
    X(modeFastest)                                                                                           \
    X(awaitingDecision)                                                                                      \
    X(returned)                                                                                              \
    X(offShiftLower)                                                                                         \
    X(unavailableLower)                                                                                      \
    X(tapToMarkBreakdown)                                                                                    \
    X(tapCourierHint)                                                                                        \
    X(distributeNow)                                                                                         \
    X(peak)                                                                                                  \
    X(autoAssign)                                                                                            \
    X(travelProvider)                                                                                        \
    X(cancelGuestRefused)                                                                                    \
    X(whySo)                                                                                                 \
    X(takeOutOfBatch)                                                                                        \
    X(unassign)                                                                                              \
    X(reassign)                                                                                              \
    X(settingsSaved)                                                                                         \
    X(manualDecision)                                                                                        \
    X(batchByDispatcher)                                                                                     \
    X(whyBatched)                                                                                            \
    X(whyReturning)                                                                                          \
    X(cancelReadyNote)                                                                                       \
    X(notReadySoon)                                                                                          \
    X(noFreeCourier)                                                                                         \
    X(noNewBatches)                                                                                          \
    X(distribution)                                                                                          \
    X(noStaffWithLogin)                                                                                      \
    X(writeOffNote)                                                                                          \
    X(whyNotDelivering)                                                                                      \
    X(handOverToOther)                                                                                       \
    X(noCouriersOnShift)                                                                                     \
    X(assignToCourier)                                                                                       \
    X(travelRoads)                                                                                           \
    X(dispatchSettings)                                                                                      \
    X(compareModes)                                                                                          \
    X(onShift)                                                                                               \
    X(refresh)                                                                                               \
    X(settingsIntro)                                                                                         \
    X(whoGetsOrder)                                                                                          \
    X(queueNote)                                                                                             \
    X(fastestNote)                                                                                           \
    X(roadRoutes)                                                                                            \
    X(roadRoutesOn)                                                                                          \
    X(roadRoutesNotReady)                                                                                    \
    X(liveSpeed)                                                                                             \
    X(liveSpeedNote)                                                                                         \
    X(returningCouriers)                                                                                     \
    X(returningNote)                                                                                         \
    X(returningMinutes)                                                                                      \
    X(toleranceMinutes)                                                                                      \
    X(transferSection)                                                                                       \
    X(transferGain)                                                                                          \
    X(transferAuto)                                                                                          \
    X(transferHintOnly)                                                                                      \
    X(decisionNote)                                                                                          \
    X(sellToStaff)                                                                                           \
    X(sellToStaffNote)                                                                                       \
    X(sellToStaffOption)                                                                                     \
    X(writeOffNeedsReason)                                                                                   \
    X(sendAgain)                                                                                             \
    X(redelivery)                                                                                            \
    X(batchManual)                                                                                           \
    X(batch)                                                                                                 \
    X(handoverNote)                                                                                          \
    X(handOver)                                                                                              \
    X(handoverKeepsTimes)                                                                                    \
    X(pickCourier)                                                                                           \
    X(historyEmpty)                                                                                          \
    X(composition)                                                                                           \
    X(toZoneTarget)                                                                                          \
    X(inTime)                                                                                                \
    X(deliverByLabel)                                                                                        \
    X(moneyNotTaken)                                                                                         \
    X(noMoneyNothingBack)                                                                                    \
    X(pointByAddress)                                                                                        \
    X(intercom)                                                                                              \
    X(floor)                                                                                                 \
    X(entrance)                                                                                              \
    X(apartment)                                                                                             \
    X(openFailed)                                                                                            \
    X(returnedToBranch)                                                                                      \
    X(returnedPending)                                                                                       \
    X(board)                                                                                                 \
    X(cardNotLoaded)                                                                                         \
    X(deliveryNotFound)                                                                                      \
    X(markReturnedDone)                                                                                      \
    X(markReturned)                                                                                          \
    X(notBackYet)                                                                                            \
    X(backOnTheWayDone)                                                                                      \
    X(backOnTheWayNote)                                                                                      \
    X(backOnTheWay)                                                                                          \
    X(whatToDo)                                                                                              \
    X(actions)                                                                                               \
    X(history)                                                                                               \
    X(lateness)                                                                                              \
    X(cityAdminDecides)                                                                                      \
    X(writeOff)                                                                                              \
    X(confirmButton)                                                                                         \
    X(reasonHint)                                                                                            \
    X(problemsColumn)                                                                                        \
    X(emptyColumn)                                                                                           \
    X(whatHappened)                                                                                          \
    X(couriersBarTitle)                                                                                      \
    X(cashOnHandLabel)                                                                                       \
    X(addressTitle)                                                                                          \
    X(paidLabel)                                                                                             \
    X(forecastLabel)                                                                                         \
    X(compositionTotal)                                                                                      \
    X(makeUnavailable)                                                                                       \
    X(makeAvailable)                                                                                         \
    X(noCouriers)                                                                                            \
    X(awaitingConfirmation)                                                                                  \
    X(plate)                                                                                                 \
    X(vehicleLabel)                                                                                          \
    X(amountPositive)                                                                                        \
    X(acceptCash)                                                                                            \
    X(reconciliation)                                                                                        \
    X(noneMatch)                                                                                             \
    X(noDoorPayments)                                                                                        \
    X(colSlip)                                                                                               \
    X(colMethod)                                                                                             \
    X(filterNoPhoto)                                                                                         \
    X(filterKaspi)                                                                                           \
    X(doorCard)                                                                                              \
    X(doorKaspiNoPhoto)                                                                                      \
    X(doorKaspi)                                                                                             \
    X(doorCash)                                                                                              \
    X(doorPaymentsDay)                                                                                       \
    X(slipPhoto)                                                                                             \
    X(noSlipPhoto)                                                                                           \
    X(openPhoto)                                                                                             \
    X(noDeliveriesInPeriod)                                                                                  \
    X(colOrderWaited)                                                                                        \
    X(colCourierWaited)                                                                                      \
    X(colKmPerOrder)                                                                                         \
    X(colOnTime)                                                                                             \
    X(shiftNotFound)                                                                                         \
    X(byShift)                                                                                               \
    X(byCourier)                                                                                             \
    X(byMode)                                                                                                \
    X(metricsIntro)                                                                                          \
    X(backToBoard)                                                                                           \
    X(onTime)                                                                                                \
    X(noDeliveries)                                                                                          \
    X(noData)                                                                                                \
    X(cashIn)                                                                                                \
    X(cashStart)                                                                                             \
    X(noRows)                                                                                                \
    X(allRows)                                                                                               \
    X(exportNone)                                                                                            \
    X(exportNote)                                                                                            \
    X(exportTitle)                                                                                           \
    X(exportExcel)                                                                                           \
    X(openFigure)                                                                                            \
    X(noCourierData)                                                                                         \
    X(earningsHidden)                                                                                        \
    X(statsNote)                                                                                             \
    X(allCouriers)                                                                                           \
    X(courier)                                                                                               \
    X(statsTotal)                                                                                            \
    X(rejectSettlementButton)                                                                                \
    X(referenceLabel)                                                                                        \
    X(cashAmountLabel)                                                                                       \
    X(acceptCashButton)                                                                                      \
    X(deliveriesColumn)                                                                                      \
    X(exportButton)                                                                                          \
    X(shiftLabel)                                                                                            \
    X(handedOverLabel)                                                                                       \
    X(downloadPhoto)                                                                                         \
    X(filterAll)                                                                                             \
    X(colTime)                                                                                               \
    X(colAmount)                                                                                             \
    X(clearSearch)                                                                                           \
    X(backToOrders)                                                                                          \
    X(chooseOrder)                                                                                           \
    X(noOrdersInPeriod)                                                                                      \
    X(ordersRefreshItself)                                                                                   \
    X(ordersMoreOnScroll)                                                                                    \
    X(allPayments)                                                                                           \
    X(ordersSearchHelp)                                                                                      \
    X(ordersSearchHint)                                                                                      \
    X(training)                                                                                              \
    X(whereCounted)                                                                                          \
    X(guestCard)                                                                                             \
    X(orderNotLoaded)                                                                                        \
    X(corrections)                                                                                           \
    X(correctPayment)                                                                                        \
    X(refundMoney)                                                                                           \
    X(operationHistory)                                                                                      \
    X(order)                                                                                                 \
    X(openOrderFull)                                                                                         \
    X(refundReasonMissing)                                                                                   \
    X(operationNumberHint)                                                                                   \
    X(giveMoneyBack)                                                                                         \
    X(refunding)                                                                                             \
    X(refundFailed)                                                                                          \
    X(refundOffline)                                                                                         \
    X(refundUnanswered)                                                                                      \
    X(correctionUnanswered)                                                                                  \
    X(byKaspiTransfer)                                                                                       \
    X(sameMethod)                                                                                            \
    X(howToRefund)                                                                                           \
    X(fromWhichPayment)                                                                                      \
    X(alreadyRefunded)                                                                                       \
    X(amountWholeTenge)                                                                                      \
    X(scopePart)                                                                                             \
    X(scopeWhole)                                                                                            \
    X(correctFailed)                                                                                         \
    X(correctOffline)                                                                                        \
    X(correctTypesFailed)                                                                                    \
    X(correctNoWays)                                                                                         \
    X(correctReasonMissing)                                                                                  \
    X(correctSame)                                                                                           \
    X(correctSumDiffers)                                                                                     \
    X(correctNoAmount)                                                                                       \
    X(correctNoWay)                                                                                          \
    X(correctNoPayment)                                                                                      \
    X(correcting)                                                                                            \
    X(correctSumOk)                                                                                          \
    X(correctRemoveWay)                                                                                      \
    X(correctAddWay)                                                                                         \
    X(correctWay)                                                                                            \
    X(correctAfter)                                                                                          \
    X(correctBeforeHelp)                                                                                     \
    X(correctPaymentHelp)                                                                                    \
    X(historyApproved)                                                                                       \
    X(historyNotChosen)                                                                                      \
    X(noOperationsYet)                                                                                       \
    X(historyForbidden)                                                                                      \
    X(historyWas)                                                                                            \
    X(historyBecame)                                                                                         \
    X(moreDetails)                                                                                           \
    X(withoutWriteOff)                                                                                       \
    X(withWriteOff)                                                                                          \
    X(reasonRequired)                                                                                        \
    X(confirmCancelOrder)                                                                                    \
    X(noCancelReasons)                                                                                       \
    X(recentAnswers)                                                                                         \
    X(noRequestsText)                                                                                        \
    X(pauseCleared)                                                                                          \
    X(clearPause)                                                                                            \
    X(pinPaused)                                                                                             \
    X(withoutApprovalPinText)                                                                                \
    X(withoutApprovalPin)                                                                                    \
    X(noRequests)                                                                                            \
    X(approvalsIntro)                                                                                        \
    X(awaitingAnswer)                                                                                        \
    X(refused)                                                                                               \
    X(approvedTill)                                                                                          \
    X(approvedShift)                                                                                         \
    X(employeeSees)                                                                                          \
    X(whyRefuse)                                                                                             \
    X(cancelCooking)                                                                                         \
    X(approvedShiftOpen)                                                                                     \
    X(phoneDeadOpen)                                                                                         \
    X(endShift)                                                                                              \
    X(discountNearPromotion)                                                                                 \
    X(fireTitle)                                                                                             \
    X(fireText)                                                                                              \
    X(fireOn)                                                                                                \
    X(fireOff)                                                                                               \
    X(noStations)                                                                                            \
    X(refundPosted)                                                                                          \
    X(refundItems)                                                                                           \
    X(operationNumber)                                                                                       \
    X(refundReasonLabel)                                                                                     \
    X(correctBefore)                                                                                         \
    X(correctAmountLabel)                                                                                    \
    X(correctReasonLabel)                                                                                    \
    X(correctButton)                                                                                         \
    X(guestLabel)                                                                                            \
    X(orderAddressLabel)                                                                                     \
    X(orderPaymentLabel)                                                                                     \
    X(cancelReasonRequired)                                                                                  \
    X(cancelOrderButton)                                                                                     \
    X(openShiftButton)                                                                                       \
    X(tillCashOperation)                                                                                     \
    X(wholeBranch)                                                                                           \
    X(refuseButton)                                                                                          \
    X(ordersChannel)                                                                                         \
    X(ordersAllChannels)                                                                                     \
    X(ordersPayment)                                                                                         \
    X(ordersFailed)                                                                                          \
    X(andSeparator)                                                                                          \
    X(noCityOnMap)                                                                                           \
    X(noZoneToPick)                                                                                          \
    X(nameForNewZone)                                                                                        \
    X(saveMapFirst)                                                                                          \
    X(inactiveZones)                                                                                         \
    X(zoneOnText)                                                                                            \
    X(zoneOffText)                                                                                           \
    X(zoneOff)                                                                                               \
    X(noZonesYet)                                                                                            \
    X(undoAll)                                                                                               \
    X(drawZonePart)                                                                                          \
    X(removeZonePart)                                                                                        \
    X(notDrawn)                                                                                              \
    X(viewOnly)                                                                                              \
    X(noBranchPoint)                                                                                         \
    X(bordersHint)                                                                                           \
    X(bordersHintShort)                                                                                      \
    X(branchPointHint)                                                                                       \
    X(saveMap)                                                                                               \
    X(mapIsSaved)                                                                                            \
    X(branchPointOnMap)                                                                                      \
    X(branchPointShort)                                                                                      \
    X(importFile)                                                                                            \
    X(importShort)                                                                                           \
    X(moveBordersShort)                                                                                      \
    X(moveBorders)                                                                                           \
    X(unsavedText)                                                                                           \
    X(unsavedTitle)                                                                                          \
    X(dontSave)                                                                                              \
    X(stay)                                                                                                  \
    X(leaveLoses)                                                                                            \
    X(saveMapQuestion)                                                                                       \
    X(branchPointSaved)                                                                                      \
    X(mapSaved)                                                                                              \
    X(saveZoneMap)                                                                                           \
    X(selfCrossingDraw)                                                                                      \
    X(threePoints)                                                                                           \
    X(vertexStays)                                                                                           \
    X(deleteVertexText)                                                                                      \
    X(deleteVertexQuestion)                                                                                  \
    X(threeVerticesLeft)                                                                                     \
    X(selfCrossingUndone)                                                                                    \
    X(pointMoved)                                                                                            \
    X(moveBranchPointText)                                                                                   \
    X(moveBranchPointQuestion)                                                                               \
    X(undo)                                                                                                  \
    X(newZone)                                                                                               \
    X(zoneName)                                                                                              \
    X(zonesAndTerms)                                                                                         \
    X(editZoneTerms)                                                                                         \
    X(addressCheck)                                                                                          \
    X(zoneColor)                                                                                             \
    X(zoneNameNeeded)                                                                                        \
    X(zoneNameHint)                                                                                          \
    X(freeFromHelp)                                                                                          \
    X(freeFromLabel)                                                                                         \
    X(minOrderHelp)                                                                                          \
    X(minOrderLabel)                                                                                         \
    X(targetHelp)                                                                                            \
    X(targetLabel)                                                                                           \
    X(promisedHelp)                                                                                          \
    X(promisedLabel)                                                                                         \
    X(feeLabel)                                                                                              \
    X(internalTarget)                                                                                        \
    X(freeFromNeeded)                                                                                        \
    X(minOrderNeeded)                                                                                        \
    X(feeNeeded)                                                                                             \
    X(freeFrom)                                                                                              \
    X(minOrderCommon)                                                                                        \
    X(minOrder)                                                                                              \
    X(target)                                                                                                \
    X(notSet)                                                                                                \
    X(promisedToGuest)                                                                                       \
    X(zoneUnknown)                                                                                           \
    X(zoneOrder)                                                                                             \
    X(zoneOrderHelp)                                                                                         \
    X(howAddressGetsZone)                                                                                    \
    X(zoneOrderSaved)                                                                                        \
    X(orderReason)                                                                                           \
    X(zoneOrderButton)                                                                                       \
    X(fileMatching)                                                                                          \
    X(fileText)                                                                                              \
    X(orPaste)                                                                                               \
    X(notZoneFile)                                                                                           \
    X(pickFile)                                                                                              \
    X(importTitle)                                                                                           \
    X(apply)                                                                                                 \
    X(fileZonesReplace)                                                                                      \
    X(fileZones)                                                                                             \
    X(pickFileZone)                                                                                          \
    X(noZonesInFile)                                                                                         \
    X(fileZonesApplied)                                                                                      \
    X(zoneFileTooLarge)                                                                                      \
    X(fileBorderCrosses)                                                                                     \
    X(decisionDate)                                                                                          \
    X(decisionNumber)                                                                                        \
    X(sourceHint)                                                                                            \
    X(sourceUrl)                                                                                             \
    X(newNameHint)                                                                                           \
    X(newName)                                                                                               \
    X(streetKindHint)                                                                                        \
    X(oldNameHint)                                                                                           \
    X(oldName)                                                                                               \
    X(suggestedTitle)                                                                                        \
    X(noPairs)                                                                                               \
    X(noMapStreets)                                                                                          \
    X(renamesIntro)                                                                                          \
    X(revokeNote)                                                                                            \
    X(renamesTitle)                                                                                          \
    X(add)                                                                                                   \
    X(notLoaded)                                                                                             \
    X(linkCopied)                                                                                            \
    X(copyOsmLink)                                                                                           \
    X(noCheckYet)                                                                                            \
    X(zonesTitle)                                                                                            \
    X(moveButton)                                                                                            \
    X(deleteButton)                                                                                          \
    X(whatChanged)                                                                                           \
    X(removePoint)                                                                                           \
    X(noneLower)                                                                                             \
    X(parseButton)                                                                                           \
    X(changeReason)                                                                                          \
    X(createButton)                                                                                          \
    X(moveUp)                                                                                                \
    X(moveDown)                                                                                              \
    X(switchReason)                                                                                          \
    X(revokeRename)                                                                                          \
    X(sourceLabel)                                                                                           \
    X(dateHint)                                                                                              \
    X(recordButton)                                                                                          \
    X(checkAll)                                                                                              \
    X(redo)                                                                                                  \
    X(switchOn)                                                                                              \
    X(targetNotSet)                                                                                          \
    X(branchWithoutCity)                                                                                     \
    X(reloadList)

// Texts with parameters and choices by code; the Kazakh header checks that each one is its own.
#define DELIVERY_TEXTS_WITH_PARAMS(X)                                                                        \
    X(column)                                                                                                \
    X(phoneTab)                                                                                              \
    X(cardStatus)                                                                                            \
    X(courierStatus)                                                                                         \
    X(courierChip)                                                                                           \
    X(returnDecision)                                                                                        \
    X(courierCounts)                                                                                         \
    X(refreshesEvery)                                                                                        \
    X(nowAt)                                                                                                 \
    X(batchUpTo)                                                                                             \
    X(onShiftSince)                                                                                          \
    X(shiftDeliveries)                                                                                       \
    X(inHand)                                                                                                \
    X(inHandBackAt)                                                                                          \
    X(backAt)                                                                                                \
    X(positionAt)                                                                                            \
    X(routePoint)                                                                                            \
    X(willBeReady)                                                                                           \
    X(readyAt)                                                                                               \
    X(deliverBy)                                                                                             \
    X(promisedAt)                                                                                            \
    X(itemsTotal)                                                                                            \
    X(vehicleBreakdown)                                                                                      \
    X(transferTo)                                                                                            \
    X(returnTo)                                                                                              \
    X(transferredFrom)                                                                                       \
    X(deliversInstead)                                                                                       \
    X(assignTitle)                                                                                           \
    X(reassignTitle)                                                                                         \
    X(unassignTitle)                                                                                         \
    X(splitTitle)                                                                                            \
    X(handoverTitle)                                                                                         \
    X(cancelReadyTitle)                                                                                      \
    X(transferTitle)                                                                                         \
    X(undoTransferTitle)                                                                                     \
    X(waits)                                                                                                 \
    X(splitOut)                                                                                              \
    X(returnedAt)                                                                                            \
    X(staffSaleTitle)                                                                                        \
    X(sellToStaffTitle)                                                                                      \
    X(writeOffReturned)                                                                                      \
    X(redeliverLate)                                                                                         \
    X(speedIs)                                                                                               \
    X(transferredBecause)                                                                                    \
    X(pairWith)                                                                                              \
    X(leadFirst)                                                                                             \
    X(deliveryNo)                                                                                            \
    X(orderFrom)                                                                                             \
    X(zoneTarget)                                                                                            \
    X(zoneFee)                                                                                               \
    X(payAtDoor)                                                                                             \
    X(deliveryStatus)                                                                                        \
    X(notDeliveredKind)                                                                                      \
    X(payOnReceipt)                                                                                          \
    X(collect)                                                                                               \
    X(notReceived)                                                                                           \
    X(notDeliveredAt)                                                                                        \
    X(handTo)                                                                                                \
    X(awaitingAccept)                                                                                        \
    X(cannotFinish)                                                                                          \
    X(handoverQuestion)                                                                                      \
    X(batchAuto)                                                                                             \
    X(backOnTheWayTitle)                                                                                     \
    X(redeliveryNote)                                                                                        \
    X(acceptedAtLine)                                                                                        \
    X(vehicle)                                                                                               \
    X(settlementMethod)                                                                                      \
    X(vehicleTitle)                                                                                          \
    X(unavailableTitle)                                                                                      \
    X(cashOnHand)                                                                                            \
    X(onHand)                                                                                                \
    X(deliveriesInHand)                                                                                      \
    X(createdAt)                                                                                             \
    X(acceptCashTitle)                                                                                       \
    X(rejectSettlement)                                                                                      \
    X(fileSaved)                                                                                             \
    X(reconciliationTitle)                                                                                   \
    X(paymentsCount)                                                                                         \
    X(atDoorBy)                                                                                              \
    X(slipNumber)                                                                                            \
    X(changeGiven)                                                                                           \
    X(period)                                                                                                \
    X(dispatchMode)                                                                                          \
    X(deliveries)                                                                                            \
    X(onTimeValue)                                                                                           \
    X(orderWaited)                                                                                           \
    X(courierWaited)                                                                                         \
    X(kmPerOrder)                                                                                            \
    X(lateBy)                                                                                                \
    X(deliveredAt)                                                                                           \
    X(shiftSince)                                                                                            \
    X(statsColumn)                                                                                           \
    X(statsSection)                                                                                          \
    X(statsHeading)                                                                                          \
    X(statsOrder)                                                                                            \
    X(rideOf)                                                                                                \
    X(earningsOf)                                                                                            \
    X(manualPriceOf)                                                                                         \
    X(zoneManualCount)                                                                                       \
    X(orderStatus)                                                                                           \
    X(orderType)                                                                                             \
    X(createdVia)                                                                                            \
    X(ordersAll)                                                                                             \
    X(ordersActive)                                                                                          \
    X(ordersCancelled)                                                                                       \
    X(ordersShown)                                                                                           \
    X(nothingFoundFor)                                                                                       \
    X(orderCreatedAt)                                                                                        \
    X(promisedBy)                                                                                            \
    X(cancelReasonLine)                                                                                      \
    X(notDeliveredWhy)                                                                                       \
    X(paymentMethod)                                                                                         \
    X(changeFrom)                                                                                            \
    X(discountLine)                                                                                          \
    X(deliveryFeeLine)                                                                                       \
    X(manualFeeLine)                                                                                         \
    X(totalLine)                                                                                             \
    X(paidAmount)                                                                                            \
    X(refundedAmount)                                                                                        \
    X(refundChannel)                                                                                         \
    X(refundLine)                                                                                            \
    X(correctionBefore)                                                                                      \
    X(correctionAfter)                                                                                       \
    X(correctionMark)                                                                                        \
    X(correctedMark)                                                                                         \
    X(correctDone)                                                                                           \
    X(orderReasonLine)                                                                                       \
    X(refundTitle)                                                                                           \
    X(toGuest)                                                                                               \
    X(canRefund)                                                                                             \
    X(itemRefundable)                                                                                        \
    X(refundProblem)                                                                                         \
    X(correctPaymentTitle)                                                                                   \
    X(correctTotals)                                                                                         \
    X(correctShort)                                                                                          \
    X(correctExtra)                                                                                          \
    X(historyKind)                                                                                           \
    X(historyRisk)                                                                                           \
    X(printJobStatus)                                                                                        \
    X(historyRefundChannel)                                                                                  \
    X(historyDiscountChange)                                                                                 \
    X(historyDiscountState)                                                                                  \
    X(historyItemState)                                                                                      \
    X(historyPaidOf)                                                                                         \
    X(historyRefund)                                                                                         \
    X(historyReason)                                                                                         \
    X(historyComment)                                                                                        \
    X(historyAmount)                                                                                         \
    X(historyPrinter)                                                                                        \
    X(historyReprintNo)                                                                                      \
    X(historyNotRecorded)                                                                                    \
    X(approvalStatus)                                                                                        \
    X(requestReasonLabel)                                                                                    \
    X(requestedBy)                                                                                           \
    X(answeredBy)                                                                                            \
    X(orderNo)                                                                                               \
    X(manualDiscount)                                                                                        \
    X(discountOverPromotion)                                                                                 \
    X(cashOperationWhat)                                                                                     \
    X(noRevenueWhat)                                                                                         \
    X(refundWhat)                                                                                            \
    X(refundViaKaspi)                                                                                        \
    X(refundTo)                                                                                              \
    X(pausedFor)                                                                                             \
    X(intercomStatus)                                                                                        \
    X(zonePart)                                                                                              \
    X(drawHint)                                                                                              \
    X(zoneCreated)                                                                                           \
    X(zoneOnTitle)                                                                                           \
    X(zoneOffTitle)                                                                                          \
    X(zoneOnDone)                                                                                            \
    X(zoneOffDone)                                                                                           \
    X(fromAmount)                                                                                            \
    X(zoneTermsTitle)                                                                                        \
    X(zoneTermsChanged)                                                                                      \
    X(wholeMinutes)                                                                                          \
    X(colorName)                                                                                             \
    X(inFile)                                                                                                \
    X(createZoneOption)                                                                                      \
    X(feeForNewZone)                                                                                         \
    X(fileBorderTooDetailed)                                                                                 \
    X(zonesCreated)                                                                                          \
    X(branchPointFromFile)                                                                                   \
    X(renamePair)                                                                                            \
    X(recorded)                                                                                              \
    X(revokeTitle)                                                                                           \
    X(revokedBecause)                                                                                        \
    X(suggestedLine)                                                                                         \
    X(mapState)                                                                                              \
    X(foundShare)                                                                                            \
    X(threshold)                                                                                             \
    X(tolerance)                                                                                             \
    X(osmData)                                                                                               \
    X(earlier)                                                                                               \
    X(moreIssues)                                                                                            \
    X(query)                                                                                                 \
    X(checkKind)

// The choices by a single code, with the codes each one lists in its order, for the tests' walk.
#define DELIVERY_TEXTS_CHOICES(X)                                                                            \
    X(column, u"PREPARING"_qs, u"WAITING_COURIER"_qs)                                                        \
    X(phoneTab, u"WAITING_COURIER"_qs, u"ON_ROUTE"_qs, u"PROBLEMS"_qs)                                       \
    X(courierStatus, u"AVAILABLE"_qs, u"BUSY"_qs, u"UNAVAILABLE"_qs)                                         \
    X(deliveryStatus, u"PENDING"_qs, u"ASSIGNED"_qs, u"PICKED_UP"_qs, u"ON_THE_WAY"_qs, u"DELIVERED"_qs,     \
      u"HANDOVER"_qs, u"NOT_DELIVERED"_qs, u"CANCELLED"_qs)                                                  \
    X(payAtDoor, u"CASH"_qs, u"CARD"_qs, u"KASPI_QR"_qs, u"ONLINE"_qs)                                       \
    X(notDeliveredKind, u"NO_ANSWER"_qs, u"REFUSED"_qs, u"OTHER"_qs)                                         \
    X(vehicle, u"CAR"_qs, u"MOTORBIKE"_qs, u"SCOOTER"_qs, u"BICYCLE"_qs)                                     \
    X(settlementMethod, u"CASH_TO_TILL"_qs, u"KASPI_GOLD_TRANSFER"_qs)                                       \
    X(period, u"today"_qs, u"week"_qs)                                                                       \
    X(dispatchMode, u"QUEUE"_qs, u"FASTEST"_qs, u"MANUAL"_qs)                                                \
    X(statsColumn, u"DELIVERED"_qs, u"REVENUE"_qs, u"EARNINGS"_qs, u"ZONE"_qs, u"AVG_RIDE"_qs, u"LATE"_qs,   \
      u"LATE_GUEST"_qs, u"CASH_START"_qs, u"CASH_ACCEPTED"_qs, u"CASH_HANDED"_qs, u"CASH_END"_qs,            \
      u"NOT_DELIVERED"_qs, u"CANCELLED"_qs, u"SHIFTS"_qs, u"HOURS"_qs, u"PER_HOUR"_qs, u"TRIPS"_qs)          \
    X(statsSection, u"MAIN"_qs, u"TIME"_qs, u"CASH"_qs, u"RETURNS"_qs, u"SHIFTS"_qs)                         \
    X(statsHeading, u"MAIN"_qs, u"ZONES"_qs, u"TIME"_qs, u"CASH"_qs, u"RETURNS"_qs, u"SHIFTS"_qs)            \
    X(orderStatus, u"DRAFT"_qs, u"NEW"_qs, u"ACCEPTED"_qs, u"SCHEDULED"_qs, u"SENT_TO_PRODUCTION"_qs,        \
      u"COOKING"_qs, u"ASSEMBLING"_qs, u"READY_FOR_PICKUP"_qs, u"PICKED_UP"_qs, u"ON_THE_WAY"_qs,            \
      u"DELIVERED"_qs, u"RETURNED"_qs, u"COMPLETED"_qs, u"CANCELLED"_qs)                                     \
    X(orderType, u"PICKUP"_qs, u"DELIVERY"_qs, u"DINE_IN"_qs)                                                \
    X(createdVia, u"POS"_qs, u"OPERATOR"_qs, u"WEB"_qs, u"APP"_qs, u"AGGREGATOR"_qs, u"KIOSK"_qs)            \
    X(paymentMethod, u"CASH"_qs, u"CARD"_qs, u"KASPI"_qs, u"ONLINE"_qs)                                      \
    X(refundChannel, u"KASPI_TRANSFER"_qs)                                                                   \
    X(historyKind, u"ORDER_CREATED"_qs, u"STATUS_CHANGED"_qs, u"CANCELLED"_qs, u"ITEM_ADDED"_qs,             \
      u"ITEM_REMOVED"_qs, u"QUANTITY_CHANGED"_qs, u"PRICE_CHANGED"_qs, u"DISCOUNT_CHANGED"_qs,               \
      u"PAYMENT_TYPE_CHANGED"_qs, u"KITCHEN_STARTED_EARLY"_qs, u"ORDER_RENUMBERED"_qs, u"PAYMENT"_qs,        \
      u"PARTIAL_PAYMENT"_qs, u"PAYMENT_FAILED"_qs, u"REFUND"_qs, u"RECEIPT_PRINTED"_qs,                      \
      u"RECEIPT_REPRINTED"_qs, u"RISK_EVENT"_qs)                                                             \
    X(historyRisk, u"ITEM_REMOVED"_qs, u"EDIT_AFTER_PAYMENT"_qs, u"DISCOUNT"_qs, u"FOREIGN_PIN"_qs,          \
      u"DRAWER_OPEN"_qs, u"CANCEL"_qs, u"REFUND"_qs, u"RECEIPT_REPRINT"_qs, u"CASH_IN"_qs, u"CASH_OUT"_qs,   \
      u"CUSTODY_CORRECTION"_qs, u"PAYMENT_CORRECTION"_qs)                                                    \
    X(printJobStatus, u"PENDING"_qs, u"CLAIMED"_qs, u"SUCCEEDED"_qs, u"FAILED"_qs, u"CANCELLED"_qs)          \
    X(historyRefundChannel, u"KASPI_TRANSFER"_qs)                                                            \
    X(approvalStatus, u"APPROVED"_qs, u"USED"_qs, u"REJECTED"_qs, u"CANCELLED"_qs)                           \
    X(requestReasonLabel, u"SHIFT_CLOSE"_qs, u"ORDER_CANCEL"_qs)                                             \
    X(intercomStatus, u"WORKS"_qs, u"BROKEN"_qs)                                                             \
    X(colorName, u"#56DB40"_qs, u"#1E98FF"_qs, u"#B51EFF"_qs, u"#F371D1"_qs, u"#ED4543"_qs, u"#FF931E"_qs,   \
      u"#FFD21E"_qs, u"#177BC9"_qs, u"#1BAD03"_qs, u"#595959"_qs)                                            \
    X(mapState, u"NEW_ON_MAP"_qs, u"OLD_ON_MAP"_qs, u"BOTH_ON_MAP"_qs, u"NEITHER"_qs)                        \
    X(checkKind, u"NOT_FOUND"_qs, u"FOUND_ELSEWHERE"_qs, u"AMBIGUOUS"_qs, u"STREET_SPELLING"_qs,             \
      u"STREET_UNKNOWN"_qs, u"NO_STREET"_qs, u"HOUSE_UNREADABLE"_qs, u"DUPLICATE"_qs, u"NAMESAKES"_qs,       \
      u"KNOWN_ADDRESS"_qs, u"BASE_NOT_IN_OSM"_qs, u"BASE_FAR_FROM_OSM"_qs, u"POINT_PICKED"_qs,               \
      u"POINT_UNCERTAIN"_qs)

// The note a street rename takes when it comes from a suggested act: Russian in every language,
// as it is stored with the pair.
QString actsNote(const QString& level);

// The base is a complete language of its own: none of its methods is pure virtual, so each needs a
// definition here and the class can be created directly. A derived language replaces the virtual
// methods. One that misses a method with parameters still compiles and answers with the base
// wording, which is why such a method must also be entered in DELIVERY_TEXTS_WITH_PARAMS.
// Non-virtual members are outside that list, and a derived class cannot change them through a base
// reference. common() is virtual yet stands in no list, so its override has to be remembered
// separately.
class DeliveryTexts {
public:
    // Virtual, so that deleting a derived language through a DeliveryTexts pointer runs the
    // derived destructor. Without it such a delete would be undefined behaviour.
    virtual ~DeliveryTexts() = default;

// Turns one list entry into one declaration: X(modeFastest) becomes "virtual QString modeFastest()
// const;". The semicolon belongs to this macro because the entries in the list carry none. There
// is no "= 0", so the base must define every listed name. The helper is undefined right after its
// use, which leaves the name free for other headers, while the three lists stay defined for
// whoever includes this one.
#define DELIVERY_TEXTS_DECLARE(name) virtual QString name() const;
    // All the fixed declarations come out of this single line, so a compiler message about any of
    // them points here and not at the entry in the list. A name entered twice is declared twice in
    // the class and fails to compile. A name that also belongs to a method with parameters would
    // compile as an overload, and a plain &DeliveryTexts::name would then be ambiguous for code
    // that walks the lists, so the lists must not share names.
    DELIVERY_TEXTS_FIXED(DELIVERY_TEXTS_DECLARE)
#undef DELIVERY_TEXTS_DECLARE

    // The kit's texts in this group's language: durations and order sources come from there.
    virtual const TabroStrings& common() const;

    // Dispatch board. The choices by code give their last text to any other code, the empty one
    // included; cardStatus gives an empty text.
    virtual QString column(const QString& code) const;
    // The tab codes are not the column codes, although both lists contain WAITING_COURIER. This
    // one goes on to ON_ROUTE and PROBLEMS and does not list PREPARING, so phoneTab("PREPARING")
    // gets the fallback text and not a caption for preparation. A screen that switches between the
    // two layouts has to map its codes first.
    virtual QString phoneTab(const QString& code) const;
    // The status alone does not settle the caption, so the readiness flag comes with it, and with
    // two arguments the method has no row in DELIVERY_TEXTS_CHOICES. Its answer to an unknown
    // status differs from that of its neighbours: the text is empty, so a caller can test
    // isEmpty() and leave the label out, where column or phoneTab would still show words.
    virtual QString cardStatus(const QString& status, bool ready) const;
    // AVAILABLE, BUSY and UNAVAILABLE are the listed codes. Being off shift is not among them: it
    // has the separate fixed text offShiftLower and its own count in courierCounts. A caller
    // therefore decides about the shift before asking for a status, or an off-shift courier gets
    // the fallback caption.
    virtual QString courierStatus(const QString& code) const;
    // A caption by status together with a number, so it cannot stand in DELIVERY_TEXTS_CHOICES,
    // whose rows describe methods called with one code. A status added to courierStatus has to be
    // considered here by hand, since that row does not cover this method.
    virtual QString courierChip(const QString& status, int count) const;
    // Takes the code of the decision and the note written with it, in that order. Both are
    // QString, so exchanged arguments compile and the note would be looked up as a code. As it has
    // two arguments, its codes are not recorded in DELIVERY_TEXTS_CHOICES.
    virtual QString returnDecision(const QString& decision, const QString& note) const;
    // The reason a courier gave, "CODE: details" read whole: a known code gives its caption and the
    // trimmed details; any other text comes back as it is.
    QString returnReason(const QString& text) const;
    // Four ints in a row, so the compiler cannot notice an exchange. The first three follow the
    // order of the courierStatus codes AVAILABLE, BUSY, UNAVAILABLE, and the couriers without a
    // shift come last. courierCounts(2, 3, 1, 4) stands for 2 free, 3 busy, 1 unavailable and 4
    // off shift. The totals are the caller's: nothing in the signature ties them to the number of
    // couriers on the screen.
    virtual QString courierCounts(int free, int busy, int unavailable, int offShift) const;
    // The interval is a bare number of seconds, so an interval kept in milliseconds, as a QTimer
    // takes it, is divided by 1000 before the call: 15000 becomes 15.
    virtual QString refreshesEvery(int seconds) const;
    // Times reach this class as text. No method takes a QDateTime or QTime, so the time zone and
    // the pattern are settled before the call and the wording around the time is all that is added
    // here. Two screens that format the same moment differently will show it differently,
    // whichever language is active.
    virtual QString nowAt(const QString& time) const;
    virtual QString batchUpTo(int n) const;
    // The start of the shift is expected as a time of day by the parameter's name. shiftSince,
    // among the dispatch metrics, takes a day instead, so the two are not interchangeable although
    // both accept a QString.
    virtual QString onShiftSince(const QString& time) const;
    // The count is an int and not a written number, which lets an implementation choose the word
    // form by it. Russian needs three forms, as for 1, 2 and 5 deliveries, and the teens go with
    // the third, so 11 does not read like 21. A new method that counts things should take an int
    // for the same reason.
    virtual QString shiftDeliveries(int count) const;
    // The count alone, for a courier whose return time is not to be shown. inHandBackAt is the
    // form with the time, and backAt gives the time without the count, so the caller picks one of
    // three according to what it knows.
    virtual QString inHand(int count) const;
    // The time is a plain QString and not an optional, so the signature has no way to say that the
    // forecast is absent. A caller without a return time uses inHand instead of passing an empty
    // string here.
    virtual QString inHandBackAt(int count, const QString& time) const;
    virtual QString backAt(const QString& time) const;
    // Pass the time the position belongs to, not the present one, which has its own wording in
    // nowAt. Both take a QString, so the compiler accepts either value.
    virtual QString positionAt(const QString& time) const;
    virtual QString routePoint(int n) const;
    // Readiness is split into two methods with the same signature instead of one with a flag. The
    // caller compares the time with the present and picks this one or readyAt. The text is fixed
    // once returned, so a label kept on screen past that time has to be asked for again.
    virtual QString willBeReady(const QString& time) const;
    virtual QString readyAt(const QString& time) const;
    // deliverBy, promisedAt and, on the order card, promisedBy all put one written time into a
    // sentence, but they are separate entries with separate overrides. Rewording one leaves the
    // other two as they were. The bare caption without a time is the fixed deliverByLabel.
    virtual QString deliverBy(const QString& time) const;
    virtual QString promisedAt(const QString& time) const;
    // The server's direction and distance; the same words in both languages.
    QString distance(const QString& direction, const QString& km) const;
    // The count is a number and the total is money already written, so nothing can be added up
    // here. The caller makes sure that both describe the same set of items: itemsTotal(3, "5 400")
    // is put together as given, even if the amount was taken before an item was removed.
    virtual QString itemsTotal(int count, const QString& total) const;
    virtual QString vehicleBreakdown(const QString& name) const;
    // transferTo and returnTo have the same shape, one name in one sentence, and differ in the
    // direction they state. The direction lives in the choice of method alone, so it is decided
    // before the call.
    virtual QString transferTo(const QString& name) const;
    virtual QString returnTo(const QString& name) const;
    // The name comes first and the time second. Both are QString, so the reverse order compiles
    // and puts the time where the courier should be.
    virtual QString transferredFrom(const QString& fromName, const QString& time) const;
    // The time stands between the two names: first who delivers now, then when, then who was
    // replaced. deliversInstead(a, "14:05", b) says that a delivers in place of b. Exchanging the
    // names turns the meaning round without any error, and this order differs from
    // transferredFrom, which names the previous courier first.
    virtual QString deliversInstead(const QString& name, const QString& time, const QString& insteadOf) const;
    // The dialog titles from here on take the number as an int. On the refund and correction side
    // refundTitle, correctPaymentTitle and orderNo take it as text, so code shared by both sides
    // converts it in one direction or the other. QString::toInt gives 0 for text that is not a
    // number, so its ok flag has to be checked before such a title is built.
    virtual QString assignTitle(int n) const;
    virtual QString reassignTitle(int n) const;
    // Assigning, reassigning, taking off, splitting and handing over each have their own title
    // with an identical int signature. They are not one method with an action code, so a new
    // action means a new declaration and a new row in DELIVERY_TEXTS_WITH_PARAMS, and a wrong pick
    // among them is invisible to the compiler.
    virtual QString unassignTitle(int n) const;
    virtual QString splitTitle(int n) const;
    virtual QString handoverTitle(int n) const;
    virtual QString cancelReadyTitle(int n) const;
    // The number and the name arrive in the same order as in undoTransferTitle, so one call site
    // can serve both actions and switch the method alone. The two sentences are written
    // independently; neither is derived from the other.
    virtual QString transferTitle(int n, const QString& name) const;
    virtual QString undoTransferTitle(int n, const QString& name) const;
    virtual QString waits(int n) const;
    virtual QString splitOut(int n) const;
    // This form needs a time. For a delivery whose return has no time to show, the fixed texts
    // returned, returnedPending and returnedToBranch exist, so an empty string need not be passed.
    virtual QString returnedAt(const QString& time) const;
    // staffSaleTitle and sellToStaffTitle have close names and the same int parameter, yet they
    // are two entries with two wordings. Check which dialog a call belongs to before replacing one
    // with the other, because both compile everywhere. The fixed sellToStaff, sellToStaffNote and
    // sellToStaffOption carry no number.
    virtual QString staffSaleTitle(int n) const;
    virtual QString sellToStaffTitle(int n) const;
    // Writing off comes in several texts: this one names the number, while writeOff, writeOffNote
    // and writeOffNeedsReason are fixed. A change of the term for a write-off has to go through
    // all of them, and through withWriteOff and withoutWriteOff as well, or one dialog will use
    // two words for one act.
    virtual QString writeOffReturned(int n) const;
    virtual QString redeliverLate(int n) const;
    // Lines of the batch explanation. The courier line reads the same in both languages.
    QString courierIs(const QString& name) const;
    // Virtual, unlike courierIs just before it, because this line of the explanation differs
    // between the languages. That split is the rule for the group: a line identical in both stays
    // non-virtual and out of the lists, and a line that starts to differ must become virtual and
    // gain a row in DELIVERY_TEXTS_WITH_PARAMS.
    virtual QString speedIs(const QString& speed) const;
    // The reason is set into the sentence as text and has no row in DELIVERY_TEXTS_CHOICES, so no
    // set of codes is promised for it. The caller brings it in the language of the rest of the
    // screen.
    virtual QString transferredBecause(const QString& reason) const;
    // The flag decides whether the sentence states that the orders were paired or that they were
    // not, with the reason following either way. int and bool convert into each other silently, so
    // the order of the first two arguments matters: pairWith(true, 27, why) compiles, turns true
    // into the number 1 and 27 into true, and so speaks of order 1 being paired.
    virtual QString pairWith(int n, bool paired, const QString& reason) const;
    // Without a slack the reserve reads as unknown; the slack is minutes as the server writes them.
    virtual QString leadFirst(int n, const std::optional<QString>& slack) const;

    // Delivery card. payAtDoor and notDeliveredKind give no text for a code outside their lists.
    virtual QString deliveryNo(int n) const;
    // The source here has no row in DELIVERY_TEXTS_CHOICES, whereas createdVia in the orders list
    // has one with six codes. A source added to createdVia is therefore not picked up by this
    // method on its own, and the walk by codes does not try it here.
    virtual QString orderFrom(const QString& source) const;
    // "+" and the kit's duration of the lateness, in this group's language.
    QString lateMinutes(int minutes) const;
    // Not virtual: a method of the same name in a derived class would hide it there but would not
    // be reached through a DeliveryTexts reference. It takes any int, and the plus sign of a delay
    // belongs to lateMinutes, so an ordinary length of time comes through here and a lateness
    // through the other.
    QString minutes(int n) const;
    // If the definition keeps the parameter name minutes, it hides the method minutes(int) inside
    // the body: minutes(minutes) does not compile there, while this->minutes(minutes) does. An int
    // also has no way to say that a zone lacks a target, so that case is settled before the call,
    // and the fixed targetNotSet is there to word it.
    virtual QString zoneTarget(int minutes) const;
    // The zone's name goes first and its fee, already written as money, second. Both are required
    // here, in contrast to redeliveryNote, where the fee is optional and its sentence part
    // disappears without one.
    virtual QString zoneFee(const QString& zone, const QString& fee) const;
    // An unknown code gives std::nullopt and not a fallback caption, so test the result before
    // dereferencing it. The codes are not those of paymentMethod: this list has KASPI_QR where
    // that one has KASPI, so payAtDoor("KASPI") finds nothing. The return type matches the
    // parameter of payOnReceipt, so payOnReceipt(payAtDoor(code)) handles a missing or unknown way
    // of paying without a separate check.
    virtual std::optional<QString> payAtDoor(const QString& code) const;
    // The states of the delivery, kept apart from orderStatus although PICKED_UP, ON_THE_WAY,
    // DELIVERED and CANCELLED occur in both lists. Each has its own texts, so the same word may be
    // captioned differently on the delivery card and in the orders list. HANDOVER and
    // NOT_DELIVERED are listed here alone, and RETURNED belongs to the order, so pass the status
    // of the right object.
    virtual QString deliveryStatus(const QString& code) const;
    // OTHER is an ordinary listed code with its own caption and does not catch the rest. A code
    // such as NO_MONEY, which is not in the list, gives std::nullopt. The caller then decides what
    // to show, and a new kind from the server stays without a caption until it is added to the
    // choice and to its row in DELIVERY_TEXTS_CHOICES.
    virtual std::optional<QString> notDeliveredKind(const QString& code) const;
    // The way of paying follows only when there is one.
    virtual QString payOnReceipt(const std::optional<QString>& method) const;
    // The amount to take from the guest, written by the caller with its grouping and currency.
    // collect and notReceived accept the same string, so the state of the payment is expressed by
    // the method chosen, not by a sign in the amount.
    virtual QString collect(const QString& amount) const;
    virtual QString notReceived(const QString& amount) const;
    virtual QString notDeliveredAt(const QString& time) const;
    // handTo and awaitingAccept each take one name and belong to different moments of a handover:
    // giving the order to someone, and waiting until that person accepts. When the state changes,
    // the caller replaces the text by calling the other method.
    virtual QString handTo(const QString& name) const;
    virtual QString awaitingAccept(const QString& name) const;
    // Without a reason the short form.
    virtual QString cannotFinish(const QString& name, const QString& reason) const;
    // The present courier comes before the next one: handoverQuestion(41, a, b) asks about moving
    // order 41 from a to b. Names are free text, so a definition built on QString::arg should fill
    // the places in one call with several arguments. With chained calls a first value containing
    // "%2" would itself be treated as a place and swallow the next value.
    virtual QString handoverQuestion(int n, const QString& fromName, const QString& toName) const;
    // A batch made by the system is explained with a reason passed in. For one put together by
    // hand the fixed batchManual and batchByDispatcher take no argument, so a caller first finds
    // out how the batch arose and passes a reason for the automatic case alone.
    virtual QString batchAuto(const QString& why) const;
    // The number appears in the title alone. backOnTheWay, backOnTheWayNote and backOnTheWayDone
    // are fixed and cannot name the delivery, so a message shown away from the dialog has to make
    // clear in some other way which one is meant.
    virtual QString backOnTheWayTitle(int n) const;
    // The zone fee only when there is one; the last sentence only for a user who cannot settle
    // returns.
    virtual QString redeliveryNote(const std::optional<QString>& fee, bool canSettle) const;
    // The parameter is plain text with no format implied by its type. Whoever calls it supplies
    // the written value, as with the other times of the card.
    virtual QString acceptedAtLine(const QString& value) const;

    // Couriers screen. The vehicle codes of the vehicle choice, in its order, in every language.
    QStringList vehicleCodes() const;
    // The codes CAR, MOTORBIKE, SCOOTER and BICYCLE reach a picker through vehicleCodes in the
    // order of this choice, and each caption is then asked for here. Moving an entry therefore
    // moves the options on the screen in every language. A new vehicle goes into the choice of
    // each language and into the DELIVERY_TEXTS_CHOICES row, in the same position.
    virtual QString vehicle(const QString& code) const;
    // The result is what rejectSettlement expects as its method. Call this first and pass the
    // caption on: handing over the raw code compiles, because both are QString, and would print
    // CASH_TO_TILL in the middle of the sentence.
    virtual QString settlementMethod(const QString& code) const;
    // Takes a finished name and not a vehicle code. A code from vehicleCodes has to pass through
    // vehicle(code) before it can be shown to a user.
    virtual QString vehicleTitle(const QString& name) const;
    virtual QString unavailableTitle(const QString& name) const;
    // cashOnHand and onHand both set one amount into a text, and the fixed cashOnHandLabel is the
    // caption for screens that place the amount in a separate widget. Appending the amount to the
    // label is not the same as calling cashOnHand, since a language may place the number elsewhere
    // in the sentence.
    virtual QString cashOnHand(const QString& amount) const;
    virtual QString onHand(const QString& amount) const;
    // Separate from inHand of the dispatch board, though both take the number of deliveries a
    // courier carries. A change of wording here does not reach the board.
    virtual QString deliveriesInHand(int count) const;
    virtual QString createdAt(const QString& time) const;
    // The title names the courier whose cash is being accepted, and the amount is not part of it.
    // The button and the field caption are the fixed acceptCashButton and cashAmountLabel, so the
    // dialog has to show the sum itself.
    virtual QString acceptCashTitle(const QString& name) const;
    // The method is the settlementMethod caption.
    virtual QString rejectSettlement(const QString& method, const QString& amount, const QString& name) const;
    virtual QString fileSaved(const QString& value) const;

    // Courier reconciliation and door payments.
    virtual QString reconciliationTitle(const QString& name) const;
    // An int, so the noun can agree with the number. An empty list has its own fixed texts,
    // noDoorPayments when there are no payments and noneMatch when a filter leaves none, and the
    // caller tells these cases apart, since a count of 0 cannot.
    virtual QString paymentsCount(int count) const;
    // The name first, then the moment, in the same order as requestedBy among the till approvals.
    // Both are QString, so a reversed call compiles.
    virtual QString atDoorBy(const QString& name, const QString& when) const;
    // The reference is a QString, so leading zeros and letters survive: "00482" stays as it is,
    // where an int would have turned it into 482. Keep it as text all the way from the server.
    virtual QString slipNumber(const QString& ref) const;
    virtual QString changeGiven(const QString& amount) const;

    // Dispatch metrics. Durations and distances arrive written.
    virtual QString period(const QString& code) const;
    // These are the modes an order is distributed by: QUEUE, FASTEST and MANUAL. The fixed
    // modeFastest is a separate entry, so rewording the fastest mode in one place does not change
    // the other, and both need to be looked at together.
    virtual QString dispatchMode(const QString& code) const;
    // The bare number of deliveries. shiftDeliveries and deliveriesInHand count the same things in
    // other sentences, and the fixed noDeliveries and noDeliveriesInPeriod stand ready for a
    // period without any, so a caller can avoid showing a zero.
    virtual QString deliveries(int count) const;
    // The percent arrives as written text, so rounding and the decimal mark are the caller's. With
    // no deliveries there is no share to calculate: that case divides by zero and has to be
    // answered with a text such as noData before this method is reached.
    virtual QString onTimeValue(const QString& percent) const;
    // orderWaited and courierWaited describe two sides of one wait, the food waiting for the
    // courier and the courier waiting for the food, and take the same kind of text. Exchanged
    // values look plausible on the screen, so check the source field at the call. The table
    // headings are the fixed colOrderWaited and colCourierWaited.
    virtual QString orderWaited(const QString& duration) const;
    virtual QString courierWaited(const QString& duration) const;
    // An average expressed in words, so it is virtual, whereas km next to it writes a plain
    // distance and is shared by both languages. Pass the bare figure: a value already run through
    // km would carry its unit twice.
    virtual QString kmPerOrder(const QString& km) const;
    // A distance alone reads the same in both languages.
    QString km(const QString& km) const;
    // Takes a duration that is already written, while lateMinutes takes the number and writes the
    // duration itself with a plus sign. Feeding the result of lateMinutes into this method would
    // bring that plus sign into the sentence.
    virtual QString lateBy(const QString& duration) const;
    virtual QString deliveredAt(const QString& time) const;
    // The argument is a day here, unlike onShiftSince on the board, which takes a time. A shift in
    // the metrics may lie days back, where a time alone would not identify it.
    virtual QString shiftSince(const QString& day) const;

    // Courier statistics.
    virtual QString statsColumn(const QString& code) const;
    // statsColumn as a function of the code, for the screens that caption figures with one.
    std::function<QString(const QString&)> statsColumnFunction() const;
    // Five sections: MAIN, TIME, CASH, RETURNS and SHIFTS. statsHeading knows these and ZONES
    // besides, so statsSection("ZONES") falls outside the list. SHIFTS is also a code of
    // statsColumn, where it captions a single figure, so the same string can give three texts
    // depending on the method.
    virtual QString statsSection(const QString& code) const;
    // Lists ZONES between MAIN and TIME in addition to the codes of statsSection. The two are
    // separate tables: adding a section means an entry in both, and their wordings for a shared
    // code such as CASH may differ.
    virtual QString statsHeading(const QString& code) const;
    virtual QString statsOrder(int n) const;
    // rideOf and earningsOf put one written figure into words for a single line of the statistics.
    // Whether a figure may be shown at all is settled earlier; where earnings are withheld, the
    // fixed earningsHidden takes the place of the amount.
    virtual QString rideOf(const QString& duration) const;
    virtual QString earningsOf(const QString& amount) const;
    // The reason is required by the signature, in contrast to the optional values used elsewhere
    // in this class. Amount first, reason second, the same order as manualFeeLine on the order
    // card, which reports a fee set by hand in its own words.
    virtual QString manualPriceOf(const QString& amount, const QString& reason) const;
    // Both numbers arrive as text, so no word form can be chosen by their value without parsing
    // them back. The total number of orders goes first and those priced by hand second:
    // zoneManualCount("12", "3") means 3 of the 12.
    virtual QString zoneManualCount(const QString& orders, const QString& manual) const;
    // Two figures of one cell; the same in both languages.
    QString figureOf(const QString& a, const QString& b) const;

    // Orders list. orderStatus and orderType also serve the order card and the order history.
    virtual QString orderStatus(const QString& code) const;
    // PICKUP, DELIVERY and DINE_IN say how the order reaches the guest. They are unrelated to
    // READY_FOR_PICKUP and PICKED_UP in orderStatus, which are stages an order goes through, so a
    // code from one field must not be passed to the other method.
    virtual QString orderType(const QString& code) const;
    // The channel through which the order came in: POS, OPERATOR, WEB, APP, AGGREGATOR or KIOSK.
    // The codes are matched as they stand in upper case in the list. A channel added on the server
    // takes the fallback caption until it has an entry in each language and in the row of
    // DELIVERY_TEXTS_CHOICES.
    virtual QString createdVia(const QString& source) const;
    // The three counters ordersAll, ordersActive and ordersCancelled are written independently and
    // nothing here relates their values. The first need not equal the sum of the other two: with
    // 10 orders, 3 active and 2 cancelled, 5 are neither.
    virtual QString ordersAll(int count) const;
    virtual QString ordersActive(int count) const;
    virtual QString ordersCancelled(int count) const;
    // What is on the screen goes first, the full number second: ordersShown(50, 230) describes 50
    // of 230. Both are ints, so a reversed call compiles and claims more orders than exist. The
    // text is built from values at the time of the call, so it has to be asked for again when
    // scrolling loads more rows.
    virtual QString ordersShown(int shown, int total) const;
    // "№ " and the value, "№ " alone without one; the same in both languages.
    QString numberMark(const QString& value) const;
    // The user's own search text goes into the sentence, so it may hold any characters. If the
    // result is put into a widget that detects rich text, as QLabel does by default, something
    // typed like a tag could be rendered as markup; plain text format or QString::toHtmlEscaped
    // avoids that. Inside a definition the parameter name query also hides the method query of the
    // address check.
    virtual QString nothingFoundFor(const QString& query) const;

    // Order card. Amounts arrive written.
    virtual QString orderCreatedAt(const QString& time) const;
    // The promise as the order card words it. The board has promisedAt for the same time, and the
    // zone terms have the fixed promisedToGuest, which carries no time.
    virtual QString promisedBy(const QString& time) const;
    // The reason is expected to be present. For an order without one, the caller leaves the line
    // out, since a plain QString gives the method no separate way to be told that there is none.
    virtual QString cancelReasonLine(const QString& reason) const;
    // The result of notDeliveredKind cannot be passed here as it is: that method returns an
    // optional, which does not convert to QString. Unwrap it first and decide what to show when
    // the code was unknown, for instance the text of the reason itself.
    virtual QString notDeliveredWhy(const QString& reason) const;
    // CASH, CARD, KASPI and ONLINE, the methods of a recorded payment. payAtDoor has a different
    // list for the way of paying agreed for the delivery, with KASPI_QR, so the two fields need
    // their own methods even though three of the four codes are the same.
    virtual QString paymentMethod(const QString& code) const;
    virtual QString changeFrom(const QString& amount) const;
    virtual QString discountLine(const QString& amount) const;
    virtual QString deliveryFeeLine(const QString& amount) const;
    // Used in place of deliveryFeeLine when the fee was set by hand, because it carries the reason
    // as well. Showing both would list one fee twice.
    virtual QString manualFeeLine(const QString& amount, const QString& reason) const;
    // No method of the card adds or subtracts: the amounts come as text. The caller makes the
    // lines agree, as in 5 000 for the items, 500 off and 700 for delivery, which gives 5 200 for
    // this line. If one amount is recalculated, all the lines that depend on it have to be
    // rebuilt.
    virtual QString totalLine(const QString& amount) const;
    // paidAmount and refundedAmount are separate lines, so the paid sum can be shown unreduced
    // with the refund next to it. Whether a net figure is shown is up to the caller, who has the
    // numbers; here they are already text.
    virtual QString paidAmount(const QString& amount) const;
    virtual QString refundedAmount(const QString& amount) const;
    // KASPI_TRANSFER is the single listed code, so the text for other codes is not a rare case
    // here: it has to read correctly for whatever other channel a refund has. refundLine wants
    // this caption and not the code, so this method is called first.
    virtual QString refundChannel(const QString& code) const;
    // The channel is the refundChannel caption.
    virtual QString refundLine(const QString& amount, const QString& channel, const QString& reason) const;
    // The ways of paying arrive as one string, already joined and with their amounts written in.
    // refundWhat by comparison takes a QStringList and does its own joining. Build the string for
    // this line and the one for correctionAfter with the same code, so the two can be compared by
    // eye.
    virtual QString correctionBefore(const QString& ways) const;
    virtual QString correctionAfter(const QString& ways) const;
    // correctionMark, correctedMark and correctDone share one signature and have nearly the same
    // names, but they are different texts. A mix-up compiles and shows a sensible number in the
    // wrong sentence, so compare the call with its screen when editing. The number is text and
    // keeps whatever form the order has.
    virtual QString correctionMark(const QString& number) const;
    virtual QString correctedMark(const QString& number) const;
    virtual QString correctDone(const QString& number) const;
    virtual QString orderReasonLine(const QString& value) const;

    // Refund dialog and the refund plan's problems.
    virtual QString refundTitle(const QString& number) const;
    // toGuest and canRefund both take one written amount, the first for what is given back and the
    // second for what may be. Before an amount is confirmed the two can differ, so each label
    // follows its own value.
    virtual QString toGuest(const QString& amount) const;
    virtual QString canRefund(const QString& amount) const;
    // What was paid for the item first, what may still be given back second. After 900 of 2 400
    // has been returned the call is itemRefundable("2 400", "1 500"); the subtraction is done on
    // numbers before the amounts are written.
    virtual QString itemRefundable(const QString& paid, const QString& refundable) const;
    // One method words every problem of the refund plan, chosen by the code. The signature asks
    // for the maximum and the item in any case, so a caller passes all three even where a sentence
    // needs no limit or no item. With three arguments it has no row in DELIVERY_TEXTS_CHOICES: a
    // new code has to be added to each language with no walk by codes to notice a gap.
    virtual QString refundProblem(const QString& code, const QString& maximum, const QString& item) const;

    // Payment correction dialog.
    virtual QString correctPaymentTitle(const QString& number) const;
    // The old total first, then the new one. The method states the two and does not judge them;
    // whether the sums agree is reported by other texts, correctSumOk when they do and
    // correctShort or correctExtra when they do not.
    virtual QString correctTotals(const QString& before, const QString& after) const;
    // The difference comes as written text, and the direction is carried by the choice between
    // correctShort and correctExtra. The caller compares the sums, picks the method and passes the
    // size of the gap without a minus sign. At no difference neither applies.
    virtual QString correctShort(const QString& value) const;
    virtual QString correctExtra(const QString& value) const;
    // The same in both languages.
    QString correctionTitle(const QString& number, const QString& a, const QString& b) const;

    // Order history dialog.
    virtual QString historyKind(const QString& code) const;
    // The detail of a risk event, where historyKind has the single code RISK_EVENT. The two sets
    // look alike but are spelled differently: CANCEL here and CANCELLED there, DISCOUNT and
    // DISCOUNT_CHANGED, RECEIPT_REPRINT and RECEIPT_REPRINTED. ITEM_REMOVED and REFUND exist in
    // both, so a code sent to the wrong method sometimes gives a believable caption and sometimes
    // the fallback.
    virtual QString historyRisk(const QString& code) const;
    // The caption of a print job's state, from PENDING and CLAIMED to SUCCEEDED, FAILED or
    // CANCELLED. historyPrinter takes a caption and lowers its case, so wording chosen here has to
    // read well in the middle of a sentence too, without abbreviations or names that depend on
    // capitals.
    virtual QString printJobStatus(const QString& code) const;
    // The history has its own wording for the channel, apart from refundChannel on the order card,
    // although both list the one code KASPI_TRANSFER. A new channel needs an entry in both methods
    // and in both rows of DELIVERY_TEXTS_CHOICES.
    virtual QString historyRefundChannel(const QString& code) const;
    // The kind's caption, then the promo code, the percent and the amount, each only when there is one.
    virtual QString historyDiscountChange(bool added, const std::optional<QString>& amount,
                                          const std::optional<QString>& code, const QString& kind,
                                          const std::optional<QString>& percent) const;
    // The discount first and the total second, as amounts already written. This describes a state,
    // so a change is shown by calling it once for the old values and once for the new;
    // historyDiscountChange words the act of adding or removing a discount.
    virtual QString historyDiscountState(const QString& discount, const QString& total) const;
    // The quantity is the server's decimal text, shown with a decimal comma; exactly one piece
    // gives the short form.
    virtual QString historyItemState(const QString& quantity, const QString& price,
                                     const QString& lineTotal) const;
    // The paid part first, then the whole: historyPaidOf("2 000", "5 000") tells that 2 000 of 5
    // 000 has been paid. A reversed call compiles and reports more paid than was due.
    virtual QString historyPaidOf(const QString& paid, const QString& total) const;
    // A refund that failed goes through the same method with the flag set, so the history does not
    // present it as money returned. The flag has no default value, which forces each call to state
    // the outcome.
    virtual QString historyRefund(const QString& amount, bool failed) const;
    // Reason and comment are two lines with the same shape. They come from different fields, and
    // an entry may have one without the other, so each is added by the caller when its own text is
    // present.
    virtual QString historyReason(const QString& text) const;
    virtual QString historyComment(const QString& text) const;
    virtual QString historyAmount(const QString& amount) const;
    // The status caption goes in lower case.
    virtual QString historyPrinter(const QString& printer, const QString& status) const;
    // A reprint is identified by a plain int. Whether the first printing counts is decided by the
    // numbering passed in, so use one numbering for all entries of an order.
    virtual QString historyReprintNo(int n) const;
    // Takes a written date. It lets the history say that something was not recorded, which is
    // different from noOperationsYet, the fixed text for an order where nothing has happened, so
    // the caller has to know which of the two explains an empty place.
    virtual QString historyNotRecorded(const QString& date) const;
    // The same in both languages.
    QString historyPayment(const QString& a, const QString& b) const;

    // Till approvals.
    virtual QString approvalStatus(const QString& code) const;
    // The caption above the reason, not the reason itself. SHIFT_CLOSE and ORDER_CANCEL are
    // singled out, and any other kind of request shares the remaining text, which therefore has to
    // stay general enough for refunds, discounts and cash operations alike.
    virtual QString requestReasonLabel(const QString& kind) const;
    // Who asked and when, in this order. The answer has a line of its own in answeredBy, which
    // takes no time, so a screen that wants to show when the answer came has to place the time
    // separately.
    virtual QString requestedBy(const QString& name, const QString& when) const;
    virtual QString answeredBy(const QString& name) const;
    // The number as text, as in the refund and correction titles. deliveryNo on the delivery card
    // takes an int, so the two cannot be exchanged without a conversion.
    virtual QString orderNo(const QString& number) const;
    // The value is text, so a percent and a sum of money both fit and the caller writes the unit
    // into it. discountOverPromotion takes the same value for a discount that meets a promotion;
    // the caller recognises that situation and picks the method.
    virtual QString manualDiscount(const QString& value) const;
    virtual QString discountOverPromotion(const QString& value) const;
    // A deposit for the direction "IN", else a withdrawal.
    virtual QString cashOperationWhat(const QString& direction, const QString& amount,
                                      const QString& typeName) const;
    // The same amount and type name as at the end of cashOperationWhat, but without a direction.
    // The arguments are therefore shifted by one place between the two, which is easy to miss when
    // a call is copied, as they are all QString.
    virtual QString noRevenueWhat(const QString& amount, const QString& typeName) const;
    // The items follow a colon only when there are some.
    virtual QString refundWhat(const QString& what, const QStringList& items) const;
    // This text has the transfer built in and takes the amount alone. refundTo is the one to use
    // when the method varies, since it takes a code and copes with an unknown one by leaving the
    // method out.
    virtual QString refundViaKaspi(const QString& amount) const;
    // A method outside the list gives the amount alone.
    virtual QString refundTo(const QString& amount, const QString& method) const;
    // Whole minutes, so the remaining seconds have to be rounded before the call. Integer division
    // gives 0 for the last 59 seconds; rounding up, (seconds + 59) / 60, gives 1 for them and 2
    // for 61 seconds. pauseCleared is the fixed text for a pause that has been lifted.
    virtual QString pausedFor(int minutes) const;

    // The intercom line of a delivery address.
    virtual QString intercomStatus(const QString& code) const;

    // Zone editor. Parts of a zone are numbered from 1.
    virtual QString zonePart(int n) const;
    // points is the number of points, so the hint has to be requested again after each one is
    // added or undone. A definition that keeps the parameter name zoneName hides the fixed method
    // zoneName() in its body and would need this->zoneName() to reach it.
    virtual QString drawHint(const QString& zoneName, int points) const;
    // Names one new zone. zonesCreated, among the import texts, differs by a single letter and
    // takes a count, so the argument type tells them apart at the call.
    virtual QString zoneCreated(const QString& name) const;
    // Switching a zone on or off has a title and a finished message with the name, and an
    // explanation without it in the fixed zoneOnText and zoneOffText. The direction is part of the
    // method name throughout, so a handler serving both directions has to pick all of its texts by
    // the same flag, or it may ask about one action and confirm the other.
    virtual QString zoneOnTitle(const QString& name) const;
    virtual QString zoneOffTitle(const QString& name) const;
    // States a result, so it belongs after the change has been accepted. Shown before that, it
    // would stay on the screen as untrue if the request failed.
    virtual QString zoneOnDone(const QString& name) const;
    virtual QString zoneOffDone(const QString& name) const;
    // A lower bound with the value already written. The method cannot tell zero from an absent
    // limit, so a zone without one is handled by the caller, for which the fixed notSet is
    // available.
    virtual QString fromAmount(const QString& value) const;

    // Zone terms and zone order dialogs.
    virtual QString zoneTermsTitle(const QString& name) const;
    virtual QString zoneTermsChanged(const QString& name) const;
    // The field is passed in as its caption, so one message can serve more than one field that
    // takes minutes. Pass a text from this same object, for example targetLabel(), so that the
    // caption and the sentence are in one language.
    virtual QString wholeMinutes(const QString& field) const;
    // The palette's colours by their hex, compared exactly: another hex, lower case included, is
    // named by itself.
    virtual QString colorName(const QString& hex) const;

    // Import of zones from a map file. Without a name, or with an empty one, the caption alone.
    virtual QString inFile(const QString& name) const;
    // Offers to make a new zone out of one found in the file. An unnamed zone is foreseen by
    // inFile, which then gives its caption alone; nothing of the kind is promised here, so give
    // the zone a name before the option is shown.
    virtual QString createZoneOption(const QString& name) const;
    // The new zone's name is part of the text so that, with several zones created by one import,
    // each fee can be matched to its zone. Two zones with the same name would read the same here.
    virtual QString feeForNewZone(const QString& name) const;
    // A border of the file with more points than the editor takes.
    virtual QString fileBorderTooDetailed(qint64 limit) const;
    // The number of zones an import has made. Count the zones created and leave out those whose
    // borders were replaced, which have the fixed text fileZonesReplace. It is an int, so the noun
    // can agree with it.
    virtual QString zonesCreated(int count) const;
    // The name is optional because a point in a map file may have none. Pass std::nullopt in that
    // case: a QString converts to an optional that holds a value, even when the string is empty,
    // so an empty name is not the same as no name here. inFile, by contrast, treats an empty name
    // as missing.
    virtual QString branchPointFromFile(const std::optional<QString>& name) const;

    // Street renames. mapState gives an empty text to a code outside its list.
    virtual QString renamePair(const QString& oldName, const QString& newName) const;
    // The old name first, the new one second, as in renamePair and revokeTitle. The order carries
    // the meaning, and since both are QString a reversed call would announce the rename backwards
    // without any error.
    virtual QString recorded(const QString& oldName, const QString& newName) const;
    // Asks about withdrawing a recorded pair and repeats both names, because one street can take
    // part in several renames and the old name alone may not identify the pair. The reason given
    // for it is shown later through revokedBecause.
    virtual QString revokeTitle(const QString& oldName, const QString& newName) const;
    virtual QString revokedBecause(const QString& reason) const;
    // A suggestion in the user's language: the title of the source, the date as written text and
    // the level of the act. actsNote uses a level too, but its result is kept in Russian with the
    // pair, so this line must not be stored in its place, or the stored note would depend on the
    // language of whoever accepted it.
    virtual QString suggestedLine(const QString& sourceTitle, const QString& decidedOn,
                                  const QString& level) const;
    // The four codes cover the combinations of two facts, whether the old name is on the map and
    // whether the new one is: one of them, the other, both or neither. Any other code gives an
    // empty text, so a caller can test isEmpty() and leave the state out, and a state not yet
    // known to the program shows nothing instead of a wrong claim.
    virtual QString mapState(const QString& code) const;

    // Address check.
    virtual QString foundShare(const QString& found, const QString& houses, const QString& percent) const;
    // The percent is text and the comparison has already been made by the caller, who passes its
    // result. With a threshold of 95, a share of 96 is given as passed = true and one of 94 as
    // false. Whether exactly 95 passes is decided in that comparison, and this method has to be
    // told the same answer as the rest of the screen.
    virtual QString threshold(const QString& percent, bool passed) const;
    // If the definition keeps the parameter name meters, it hides the method meters in the body,
    // and meters(meters) fails to compile because a QString cannot be called. Use
    // this->meters(meters) or rename the parameter in the definition.
    virtual QString tolerance(const QString& meters) const;
    virtual QString osmData(const QString& build) const;
    // An earlier check for comparison: the build of the map data first, the share found second.
    // Shares from different builds can differ although the addresses have not changed, which is
    // why the build is named next to the figure.
    virtual QString earlier(const QString& build, const QString& percent) const;
    // Pass the full number and not the remainder: with 20 of 57 issues on the screen the call is
    // moreIssues(20, 57), and 37 would be wrong as the second argument. When the whole list is
    // visible, shown equals total and there is nothing more to announce, so the caller leaves the
    // line out.
    virtual QString moreIssues(int shown, int total) const;
    virtual QString query(const QString& text) const;
    // Names what the check found for an address. The list mixes failures such as NOT_FOUND and
    // HOUSE_UNREADABLE with findings such as KNOWN_ADDRESS and POINT_PICKED, so the presence of a
    // kind does not by itself mean an error. BASE_NOT_IN_OSM and BASE_FAR_FROM_OSM are separate
    // codes: in the first there is nothing to measure a distance to, in the second there is.
    virtual QString checkKind(const QString& code) const;
    // The same in both languages: a distance in metres; a label and its value.
    QString meters(const QString& distance) const;
    // The parameter names do not show the roles: the first is the label and the second its value.
    // Pass a label that is already in the right language, since this method is shared by both and
    // translates nothing.
    QString labelValue(const QString& value, const QString& value2) const;

protected:
    // The text of the first entry with this code, or the given text for any other code.
    static QString _pick(const TextMap& map, const QString& code, const QString& otherwise);
    // Whether the server's decimal quantity is exactly one, and the quantity with a decimal comma.
    static bool _isOnePiece(const QString& quantity);
    // For display alone: "1.5" becomes "1,5". Test for a single piece on the server's text before
    // this conversion, because _isOnePiece expects the form with a point. Being protected and
    // static, it serves the base and a derived language alike, so the numbers in historyItemState
    // look the same in both.
    static QString _quantity(const QString& quantity);
    // The action and its list: the kind with its promo code, the percent and the amount.
    static QString _discountChange(const QString& action, const QString& kindCaption,
                                   const std::optional<QString>& amount, const std::optional<QString>& code,
                                   const std::optional<QString>& percent);
    // The head, and the items after a colon when there are some.
    static QString _refundWhat(const QString& head, const QStringList& items);
};
