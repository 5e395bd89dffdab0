/*
 * Gives the settings pages their words through one class whose methods return ready texts.
 * SETTINGS_TEXTS_FIXED is expanded below into the methods without parameters, while the other two
 * lists declare nothing by themselves and serve the Kazakh header's check and the tests' walk.
 * Callers pass raw codes, counts or values already formatted, and a caption made by one method is
 * often the parameter of another, as paymentKind feeds kindIs and calendarLevel feeds setAbove.
 * The class keeps no data, so that chaining is the one order of calls to respect. hoursFrom is a
 * free function because it words durations with the kit texts and not with this class.
 */
#pragma once
// Texts of the venue settings: equipment and printers, kitchen stations, receipt settings and
// payment types (settings_texts.cpp); the branch card, kitchen blocks, opening hours and the work
// calendar (settings_texts_branch.cpp); the rules, ratings, map reviews and data export
// (settings_texts_rules.cpp); the network settings pages and the first-run wizard (its
// steps, branches, staff invitations, the summary, the brand style and the place templates,
// settings_texts_network.cpp). Fixed texts in SETTINGS_TEXTS_FIXED.

#include "i18n/common/text_group.h"
#include "i18n/common/text_map.h"

#include <QJsonValue>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// A forward declaration is enough here because the header uses TabroStrings just as a reference in
// hoursFrom's parameters. A source that calls a method on it has to include the full class first.
// Holding one by value or calling it inline in this header would need the definition here as well.
class TabroStrings;

// The fixed texts: their declarations, the Kazakh overrides and the tests' walk all expand
// from this one list, so a text without its Kazakh form does not link.
#define SETTINGS_TEXTS_FIXED(X)                                                                              \
    X(testWaiting)                                                                                           \
    X(testFailed)                                                                                            \
    X(testPrinted)                                                                                           \
    X(printerAdded)                                                                                          \
    X(foundPrintersNone)                                                                                     \
    X(foundPrinters)                                                                                         \
    X(branchCodeNote)                                                                                        \
    X(branchStepCode)                                                                                        \
    X(installerMissing)                                                                                      \
    X(linkCopied)                                                                                            \
    X(copyLink)                                                                                              \
    X(downloadInstaller)                                                                                     \
    X(branchStepDownload)                                                                                    \
    X(branchComputer)                                                                                        \
    X(connectBranchComputer)                                                                                 \
    X(noPrinters)                                                                                            \
    X(printers)                                                                                              \
    X(noDevices)                                                                                             \
    X(viaCloudNoEdge)                                                                                        \
    X(viaCloudNotEdge)                                                                                       \
    X(viaEdge)                                                                                               \
    X(deviceWaiting)                                                                                         \
    X(devicePaired)                                                                                          \
    X(deviceOff)                                                                                             \
    X(receiptOnSendShort)                                                                                    \
    X(receiptOnSendHint)                                                                                     \
    X(receiptOnSend)                                                                                         \
    X(anyAgent)                                                                                              \
    X(anyAgentHint)                                                                                          \
    X(usbPrinterNone)                                                                                        \
    X(usbPrinterLabel)                                                                                       \
    X(printerAddressMissing)                                                                                 \
    X(printerFileHint)                                                                                       \
    X(printerAddressHint)                                                                                    \
    X(printerDevice)                                                                                         \
    X(printerAddress)                                                                                        \
    X(wholeOrder)                                                                                            \
    X(newPrinter)                                                                                            \
    X(screenThemeSoon)                                                                                       \
    X(getCode)                                                                                               \
    X(deviceNameHint)                                                                                        \
    X(newDevice)                                                                                             \
    X(codeOnceFor15)                                                                                         \
    X(printLanguageGuestHint)                                                                                \
    X(printAgentLabel)                                                                                       \
    X(printConnectionLabel)                                                                                  \
    X(printStationLabel)                                                                                     \
    X(printLanguageLabel)                                                                                    \
    X(testPrint)                                                                                             \
    X(screenTheme)                                                                                           \
    X(usbPrinterChoose)                                                                                      \
    X(printer)                                                                                               \
    X(printPurposeLabel)                                                                                     \
    X(stationSwitchedOff)                                                                                    \
    X(stationSwitchedOn)                                                                                     \
    X(stationOffNote)                                                                                        \
    X(stationWorks)                                                                                          \
    X(stationDescriptionHelp)                                                                                \
    X(stationOff)                                                                                            \
    X(stationPaperRu)                                                                                        \
    X(stationsNotLoaded)                                                                                     \
    X(noStations)                                                                                            \
    X(stationSaved)                                                                                          \
    X(stationCreated)                                                                                        \
    X(optionalPaper)                                                                                         \
    X(stationNameKk)                                                                                         \
    X(stationNameHelp)                                                                                       \
    X(stationsNote)                                                                                          \
    X(newStation)                                                                                            \
    X(stationsTab)                                                                                           \
    X(paperKkSaved)                                                                                          \
    X(savePaperKk)                                                                                           \
    X(paperKazakhNote)                                                                                       \
    X(paperKazakhTitle)                                                                                      \
    X(networkNameKk)                                                                                         \
    X(networkNameKkNote)                                                                                     \
    X(reasonNameKk)                                                                                          \
    X(reasonKkSaved)                                                                                         \
    X(noKazakh)                                                                                              \
    X(kazakhPaperNote)                                                                                       \
    X(deliveryReasonsNote)                                                                                   \
    X(deliveryReasons)                                                                                       \
    X(deliveryReasonNameLength)                                                                              \
    X(writeOffFixed)                                                                                         \
    X(withProductWriteOff)                                                                                   \
    X(cancelReasonsNote)                                                                                     \
    X(cancelReasons)                                                                                         \
    X(addReason)                                                                                             \
    X(reasonName)                                                                                            \
    X(newReason)                                                                                             \
    X(reasonNameLength)                                                                                      \
    X(shiftCloseCheckNote)                                                                                   \
    X(shiftCloseCheck)                                                                                       \
    X(discountRuleSaved)                                                                                     \
    X(discountOverPromotion)                                                                                 \
    X(tillRules)                                                                                             \
    X(saveSeller)                                                                                            \
    X(sellerNameHint)                                                                                        \
    X(sellerName)                                                                                            \
    X(sellerMissingText)                                                                                     \
    X(sellerMissing)                                                                                         \
    X(sellerNote)                                                                                            \
    X(sellerOnReceipt)                                                                                       \
    X(sellerSaved)                                                                                           \
    X(taxIdFormat)                                                                                           \
    X(wholeOrderOnly)                                                                                        \
    X(likeName)                                                                                              \
    X(newPaymentType)                                                                                        \
    X(onTill)                                                                                                \
    X(typeOff)                                                                                               \
    X(systemType)                                                                                            \
    X(noPaymentTypes)                                                                                        \
    X(newType)                                                                                               \
    X(paymentTypesIntro)                                                                                     \
    X(paymentTypeSaved)                                                                                      \
    X(paymentTypeCreated)                                                                                    \
    X(offStaysInHistory)                                                                                     \
    X(showOnTill)                                                                                            \
    X(combinable)                                                                                            \
    X(byDefault)                                                                                             \
    X(account)                                                                                               \
    X(orderLimit)                                                                                            \
    X(category)                                                                                              \
    X(expenseCategory)                                                                                       \
    X(receiptName)                                                                                           \
    X(otherBank)                                                                                             \
    X(terminal)                                                                                              \
    X(kind)                                                                                                  \
    X(refresh)                                                                                               \
    X(add)                                                                                                   \
    X(name)                                                                                                  \
    X(printerOn)                                                                                             \
    X(newCode)                                                                                               \
    X(disconnect)                                                                                            \
    X(device)                                                                                                \
    X(offLower)                                                                                              \
    X(create)                                                                                                \
    X(save)                                                                                                  \
    X(edit)                                                                                                  \
    X(stationNameLabel)                                                                                      \
    X(description)                                                                                           \
    X(taxId)                                                                                                 \
    X(sellerAddress)                                                                                         \
    X(paymentType)                                                                                           \
    X(createType)                                                                                            \
    X(noLimit)                                                                                               \
    X(minutesPerUnit)                                                                                        \
    X(minutesPerUnitTap)                                                                                     \
    X(cookingNorms)                                                                                          \
    X(saveParameters)                                                                                        \
    X(ertWhoChanges)                                                                                         \
    X(readyTimeCalc)                                                                                         \
    X(redeliveryHelp)                                                                                        \
    X(redeliveryLabel)                                                                                       \
    X(cutoffHelp)                                                                                            \
    X(cutoffLabel)                                                                                           \
    X(dayCloseHelp)                                                                                          \
    X(dayCloseLabel)                                                                                         \
    X(noAssemblyNote)                                                                                        \
    X(printOnlyReady)                                                                                        \
    X(noSeparateAssembly)                                                                                    \
    X(onlineCutoffHelp)                                                                                      \
    X(onlineCutoffLabel)                                                                                     \
    X(minutesToProblemHelp)                                                                                  \
    X(minutesToProblem)                                                                                      \
    X(cashLimitHelp)                                                                                         \
    X(cashLimitLabel)                                                                                        \
    X(tillThresholdHelp)                                                                                     \
    X(tillThresholdLabel)                                                                                    \
    X(cashSlipNote)                                                                                          \
    X(cashSlip)                                                                                              \
    X(branchWork)                                                                                            \
    X(emptyByHistory)                                                                                        \
    X(minutesPerUnitHere)                                                                                    \
    X(ertSaved)                                                                                              \
    X(cashLimitFormat)                                                                                       \
    X(tillThreshold)                                                                                         \
    X(tillThresholdFormat)                                                                                   \
    X(courierRules)                                                                                          \
    X(redeliveryFormat)                                                                                      \
    X(cutoffFormat)                                                                                          \
    X(dayCloseFormat)                                                                                        \
    X(branchSaved)                                                                                           \
    X(readyByAssembler)                                                                                      \
    X(readyByTitle)                                                                                          \
    X(kdsMarksKeeps)                                                                                         \
    X(stationOwnMarks)                                                                                       \
    X(kdsMarksPerStation)                                                                                    \
    X(kdsMarksTitle)                                                                                         \
    X(asBranch)                                                                                              \
    X(phoneKitchenNobody)                                                                                    \
    X(phoneKitchenHint)                                                                                      \
    X(phoneKitchenTitle)                                                                                     \
    X(voiceSaved)                                                                                            \
    X(voiceSave)                                                                                             \
    X(voiceSampleType)                                                                                       \
    X(voiceListen)                                                                                           \
    X(voiceKazakh)                                                                                           \
    X(voiceRussian)                                                                                          \
    X(voiceNote)                                                                                             \
    X(voiceOn)                                                                                               \
    X(voiceTitle)                                                                                            \
    X(noKitchenStations)                                                                                     \
    X(stationNoPrinter)                                                                                      \
    X(stationOnScreen)                                                                                       \
    X(stationWays)                                                                                           \
    X(kitchenModeKeeps)                                                                                      \
    X(kitchenModeHowTitle)                                                                                   \
    X(kitchenModeTitle)                                                                                      \
    X(andSpecialDays)                                                                                        \
    X(copyTitle)                                                                                             \
    X(dayOff)                                                                                                \
    X(noSpecialDays)                                                                                         \
    X(specialDaysIntro)                                                                                      \
    X(openCalendar)                                                                                          \
    X(specialDays)                                                                                           \
    X(saveWeek)                                                                                              \
    X(toOtherBranches)                                                                                       \
    X(likeMonday)                                                                                            \
    X(hoursNotSetText)                                                                                       \
    X(hoursNotSet)                                                                                           \
    X(hoursIntro)                                                                                            \
    X(hoursSaved)                                                                                            \
    X(closed)                                                                                                \
    X(chooseBranch)                                                                                          \
    X(works)                                                                                                 \
    X(closingHint)                                                                                           \
    X(takeDayOff)                                                                                            \
    X(reasonExample)                                                                                         \
    X(reasonOptional)                                                                                        \
    X(emptyHoursByWeek)                                                                                      \
    X(byWeekAnyway)                                                                                          \
    X(nowRegular)                                                                                            \
    X(byWeekWithoutHours)                                                                                    \
    X(bothOrNone)                                                                                            \
    X(shortDayNeedsHours)                                                                                    \
    X(eventRemoved)                                                                                          \
    X(noEvents)                                                                                              \
    X(addEvent)                                                                                              \
    X(forecastEvents)                                                                                        \
    X(noMarkedDays)                                                                                          \
    X(noMarkedDaysManage)                                                                                    \
    X(markedDays)                                                                                            \
    X(setHere)                                                                                               \
    X(withoutHolidays)                                                                                       \
    X(noPublicHolidays)                                                                                      \
    X(countryHolidays)                                                                                       \
    X(previousMonth)                                                                                         \
    X(calendarIntro)                                                                                         \
    X(eventAdded)                                                                                            \
    X(whatEvent)                                                                                             \
    X(forecastEventText)                                                                                     \
    X(daySaved)                                                                                              \
    X(daySetOff)                                                                                             \
    X(forecastEvent)                                                                                         \
    X(movedDayOff)                                                                                           \
    X(day)                                                                                                   \
    X(week)                                                                                                  \
    X(copy)                                                                                                  \
    X(remove)                                                                                                \
    X(wholeNetwork)                                                                                          \
    X(addAction)                                                                                             \
    X(nextMonth)                                                                                             \
    X(onlineCutoffFormat)                                                                                    \
    X(cashMinutesFormat)                                                                                     \
    X(rulesIntro)                                                                                            \
    X(findRule)                                                                                              \
    X(clear)                                                                                                 \
    X(noSuchRule)                                                                                            \
    X(ruleSaved)                                                                                             \
    X(ruleDefault)                                                                                           \
    X(scheduledCancelled)                                                                                    \
    X(textEmpty)                                                                                             \
    X(anEmployee)                                                                                            \
    X(movedOnUpdate)                                                                                         \
    X(movedFromSystem)                                                                                       \
    X(historyCancelled)                                                                                      \
    X(neverChanged)                                                                                          \
    X(asDefault)                                                                                             \
    X(changeHistory)                                                                                         \
    X(hideHistory)                                                                                           \
    X(untilThenOld)                                                                                          \
    X(fromChosenDay)                                                                                         \
    X(fromTodayNote)                                                                                         \
    X(fromToday)                                                                                             \
    X(fromWhichDay)                                                                                          \
    X(newValue)                                                                                              \
    X(notYetInForce)                                                                                         \
    X(cancelChange)                                                                                          \
    X(fromWhichDayActs)                                                                                      \
    X(wholeTenge)                                                                                            \
    X(noRightHere)                                                                                           \
    X(ownerOnlyRule)                                                                                         \
    X(ordersHere)                                                                                            \
    X(noScores)                                                                                              \
    X(low)                                                                                                   \
    X(noRatings)                                                                                             \
    X(noLowRatings)                                                                                          \
    X(ratingsNewFirst)                                                                                       \
    X(shown)                                                                                                 \
    X(onlyLow)                                                                                               \
    X(lowOnes)                                                                                               \
    X(food)                                                                                                  \
    X(deliveryMap)                                                                                           \
    X(operators)                                                                                             \
    X(couriers)                                                                                              \
    X(mapReviews)                                                                                            \
    X(mapReviewsIntro)                                                                                       \
    X(whenToInvite)                                                                                          \
    X(foodScore)                                                                                             \
    X(onlyFive)                                                                                              \
    X(fourAndFive)                                                                                           \
    X(networkLinks)                                                                                          \
    X(branchLinks)                                                                                           \
    X(forBranchesWithoutLink)                                                                                \
    X(ownerAndMarketing)                                                                                     \
    X(cardLink)                                                                                              \
    X(gisCard)                                                                                               \
    X(googleCard)                                                                                            \
    X(linkNotValid)                                                                                          \
    X(exportData)                                                                                            \
    X(exportAll)                                                                                             \
    X(allNetworkData)                                                                                        \
    X(periodForDated)                                                                                        \
    X(periodFrom)                                                                                            \
    X(periodTo)                                                                                              \
    X(endBeforeStart)                                                                                        \
    X(format)                                                                                                \
    X(exportPreparing)                                                                                       \
    X(exportJournal)                                                                                         \
    X(noExports)                                                                                             \
    X(waitingTurn)                                                                                           \
    X(downloading)                                                                                           \
    X(onlyWhoOrdered)                                                                                        \
    X(fileDeletedUnused)                                                                                     \
    X(notSet)                                                                                                \
    X(wholeNumberNeeded)                                                                                     \
    X(cancel)                                                                                                \
    X(byBranches)                                                                                            \
    X(noScore)                                                                                               \
    X(saved)                                                                                                 \
    X(sections)                                                                                              \
    X(clearAll)                                                                                              \
    X(exportAction)                                                                                          \
    X(download)                                                                                              \
    X(selectAll)                                                                                             \
    X(groupData)                                                                                             \
    X(groupMain)                                                                                             \
    X(placeType)                                                                                             \
    X(controlThresholds)                                                                                     \
    X(dataExportTab)                                                                                         \
    X(connectApps)                                                                                           \
    X(tillAndReceipt)                                                                                        \
    X(siteDocuments)                                                                                         \
    X(brandStyle)                                                                                            \
    X(citiesAndBranches)                                                                                     \
    X(hoursColumn)                                                                                           \
    X(guestsSeeAddress)                                                                                      \
    X(city)                                                                                                  \
    X(address)                                                                                               \
    X(noAddress)                                                                                             \
    X(hoursNotGiven)                                                                                         \
    X(yourNetwork)                                                                                           \
    X(yourNetworkNote)                                                                                       \
    X(networkName)                                                                                           \
    X(timeZone)                                                                                              \
    X(currency)                                                                                              \
    X(tenge)                                                                                                 \
    X(sampleLink)                                                                                            \
    X(sampleOrder)                                                                                           \
    X(chosenCard)                                                                                            \
    X(cooking)                                                                                               \
    X(ready)                                                                                                 \
    X(startShift)                                                                                            \
    X(unreadable)                                                                                            \
    X(fits)                                                                                                  \
    X(previewNote)                                                                                           \
    X(staffDevices)                                                                                          \
    X(howStaffSee)                                                                                           \
    X(readyOnSoft)                                                                                           \
    X(colourOnWhite)                                                                                         \
    X(whiteOnButton)                                                                                         \
    X(contrastCheck)                                                                                         \
    X(colourCodeHelp)                                                                                        \
    X(ownColour)                                                                                             \
    X(oneColour)                                                                                             \
    X(networkColour)                                                                                         \
    X(logoRemoved)                                                                                           \
    X(logoFormat)                                                                                            \
    X(noLogo)                                                                                                \
    X(logo)                                                                                                  \
    X(tabroColour)                                                                                           \
    X(resetColour)                                                                                           \
    X(colourSaved)                                                                                           \
    X(styleSaved)                                                                                            \
    X(saveColour)                                                                                            \
    X(logoSaved)                                                                                             \
    X(newNetworkSetup)                                                                                       \
    X(firstStart)                                                                                            \
    X(stepsLocked)                                                                                           \
    X(continueLater)                                                                                         \
    X(next)                                                                                                  \
    X(startWork)                                                                                             \
    X(nameAndZone)                                                                                           \
    X(colourAndLogo)                                                                                         \
    X(menuAndStock)                                                                                          \
    X(noOwnDelivery)                                                                                         \
    X(noOwnDeliveryText)                                                                                     \
    X(addBranchFirst)                                                                                        \
    X(writeNetworkName)                                                                                      \
    X(networkBranches)                                                                                       \
    X(firstBranch)                                                                                           \
    X(anotherBranch)                                                                                         \
    X(editBranch)                                                                                            \
    X(addBranch)                                                                                             \
    X(branchName)                                                                                            \
    X(opens)                                                                                                 \
    X(closes)                                                                                                \
    X(newBranchNote)                                                                                         \
    X(editBranchNote)                                                                                        \
    X(hoursFormat)                                                                                           \
    X(writeCityAndBranch)                                                                                    \
    X(templateIntro)                                                                                         \
    X(templateNow)                                                                                           \
    X(templateIsNow)                                                                                         \
    X(sameAsType)                                                                                            \
    X(nothingChanges)                                                                                        \
    X(keptByOwner)                                                                                           \
    X(inviteEmployee)                                                                                        \
    X(inviteNote)                                                                                            \
    X(phoneOrLogin)                                                                                          \
    X(role)                                                                                                  \
    X(alreadyInvitedNote)                                                                                    \
    X(setNewPassword)                                                                                        \
    X(passPasswordOn)                                                                                        \
    X(addBranchFirstShort)                                                                                   \
    X(writeNameAndLogin)                                                                                     \
    X(almostReady)                                                                                           \
    X(allReady)                                                                                              \
    X(allReadyNote)                                                                                          \
    X(beforeFirstOrder)                                                                                      \
    X(addABranch)                                                                                            \
    X(loadMenu)                                                                                              \
    X(canLoadLater)                                                                                          \
    X(drawZones)                                                                                             \
    X(inviteThem)                                                                                            \
    X(soon)                                                                                                  \
    X(modulesOwnerOnly)                                                                                      \
    X(modulesIntro)                                                                                          \
    X(keep)                                                                                                  \
    X(moduleOffText)                                                                                         \
    X(installAppText)                                                                                        \
    X(appConnectHint)                                                                                        \
    X(howToConnect)                                                                                          \
    X(linksLoadFailed)                                                                                       \
    X(showPasswords)                                                                                         \
    X(currentPassword)                                                                                       \
    X(passwordOffline)                                                                                       \
    X(newPasswordSame)                                                                                       \
    X(currentPasswordEmpty)                                                                                  \
    X(paymentTypes)                                                                                          \
    X(importTab)                                                                                             \
    X(groupMoney)                                                                                            \
    X(groupGuests)                                                                                           \
    X(groupStaff)                                                                                            \
    X(groupControl)                                                                                          \
    X(contacts)                                                                                              \
    X(status)                                                                                                \
    X(uploadLogo)                                                                                            \
    X(replaceLogo)                                                                                           \
    X(sampleLater)                                                                                           \
    X(sampleOnTheWay)                                                                                        \
    X(sampleProblem)                                                                                         \
    X(sampleNotOnShift)                                                                                      \
    X(sampleOrders)                                                                                          \
    X(sampleStock)                                                                                           \
    X(guests)                                                                                                \
    X(signOut)                                                                                               \
    X(editAction)                                                                                            \
    X(whatChanges)                                                                                           \
    X(fullName)                                                                                              \
    X(invite)                                                                                                \
    X(writeName)                                                                                             \
    X(switchOff)                                                                                             \
    X(newPassword)                                                                                           \
    X(newPasswordAgain)                                                                                      \
    X(passwordsDiffer)                                                                                       \
    X(back)                                                                                                  \
    X(linkRefused)                                                                                           \
    X(branchLabel)                                                                                           \
    X(passwordRules)                                                                                         \
    X(newPasswordLength)

// Texts with parameters and choices by code; the Kazakh header checks that each one is its own.
#define SETTINGS_TEXTS_WITH_PARAMS(X)                                                                        \
    X(testFailedBecause)                                                                                     \
    X(addFoundOf)                                                                                            \
    X(foundVia)                                                                                              \
    X(versionIs)                                                                                             \
    X(installerVersion)                                                                                      \
    X(replacesComputer)                                                                                      \
    X(stationOf)                                                                                             \
    X(onlyStation)                                                                                           \
    X(disconnectOf)                                                                                          \
    X(screenThemeOf)                                                                                         \
    X(pairingCodeOf)                                                                                         \
    X(themeIs)                                                                                               \
    X(printLanguage)                                                                                         \
    X(printPurpose)                                                                                          \
    X(printConnection)                                                                                       \
    X(screenThemeName)                                                                                       \
    X(deviceKind)                                                                                            \
    X(stationKkOf)                                                                                           \
    X(writeOff)                                                                                              \
    X(shiftCloseCheckSwitched)                                                                               \
    X(discountOverPromotionNote)                                                                             \
    X(limitOf)                                                                                               \
    X(categoryOf)                                                                                            \
    X(switchedOffCategory)                                                                                   \
    X(kindIs)                                                                                                \
    X(paymentKind)                                                                                           \
    X(paymentKindHint)                                                                                       \
    X(stationNamed)                                                                                          \
    X(inKazakh)                                                                                              \
    X(accountOf)                                                                                             \
    X(minutes)                                                                                               \
    X(emptyNetworkNorm)                                                                                      \
    X(enterNumber)                                                                                           \
    X(kitchenModeReason)                                                                                     \
    X(normSource)                                                                                            \
    X(ertLabel)                                                                                              \
    X(kitchenMode)                                                                                           \
    X(kitchenModeHint)                                                                                       \
    X(kitchenModeHow)                                                                                        \
    X(kdsMarks)                                                                                              \
    X(kdsMarksShort)                                                                                         \
    X(kdsMarksHint)                                                                                          \
    X(readyBy)                                                                                               \
    X(readyByHint)                                                                                           \
    X(readyByReason)                                                                                         \
    X(kdsMarksReason)                                                                                        \
    X(stationAsBranch)                                                                                       \
    X(stationWay)                                                                                            \
    X(stationWayReason)                                                                                      \
    X(stationPrintedBy)                                                                                      \
    X(phoneKitchenDone)                                                                                      \
    X(phoneKitchenChanged)                                                                                   \
    X(phoneKitchenState)                                                                                     \
    X(phoneKitchenOn)                                                                                        \
    X(voiceEvent)                                                                                            \
    X(voiceSlots)                                                                                            \
    X(timeLabel)                                                                                             \
    X(hoursLevel)                                                                                            \
    X(copyText)                                                                                              \
    X(hoursCopied)                                                                                           \
    X(hoursBadTime)                                                                                          \
    X(hoursMissing)                                                                                          \
    X(deliveryUntil)                                                                                         \
    X(pickupUntil)                                                                                           \
    X(dayOf)                                                                                                 \
    X(replacesWhat)                                                                                          \
    X(badTime)                                                                                               \
    X(replaces)                                                                                              \
    X(countryHoliday)                                                                                        \
    X(publicHoliday)                                                                                         \
    X(movedDayOffOf)                                                                                         \
    X(publicHolidaysOf)                                                                                      \
    X(setAbove)                                                                                              \
    X(levelNote)                                                                                             \
    X(calendarLevel)                                                                                         \
    X(dayKind)                                                                                               \
    X(historyFrom)                                                                                           \
    X(historyLine)                                                                                           \
    X(changeReplaced)                                                                                        \
    X(laterChangeStays)                                                                                      \
    X(cancelChangeText)                                                                                      \
    X(cancelChangeAsk)                                                                                       \
    X(ruleOnlyAt)                                                                                            \
    X(ruleLevelNote)                                                                                         \
    X(ruleSource)                                                                                            \
    X(setHereInstead)                                                                                        \
    X(setHereDefault)                                                                                        \
    X(forLevel)                                                                                              \
    X(approvalNote)                                                                                          \
    X(fromDay)                                                                                               \
    X(range)                                                                                                 \
    X(onOff)                                                                                                 \
    X(nowIs)                                                                                                 \
    X(approval)                                                                                              \
    X(foodScoreOf)                                                                                           \
    X(lateBy)                                                                                                \
    X(ordersCount)                                                                                           \
    X(heatSummary)                                                                                           \
    X(heatLayer)                                                                                             \
    X(operatorRating)                                                                                        \
    X(courierRating)                                                                                         \
    X(foodRating)                                                                                            \
    X(ratingsPeriod)                                                                                         \
    X(fileDeleted)                                                                                           \
    X(downloaded)                                                                                            \
    X(downloadUntil)                                                                                         \
    X(nowAt)                                                                                                 \
    X(exportProgress)                                                                                        \
    X(orderedBy)                                                                                             \
    X(exportPeriod)                                                                                          \
    X(exportStatus)                                                                                          \
    X(exportPreset)                                                                                          \
    X(exportIntro)                                                                                           \
    X(durationOf)                                                                                            \
    X(orderNo)                                                                                               \
    X(shownOf)                                                                                               \
    X(firstOrderPart)                                                                                        \
    X(firstOrderDone)                                                                                        \
    X(firstOrderTodo)                                                                                        \
    X(networkPhone)                                                                                          \
    X(branches)                                                                                              \
    X(cities)                                                                                                \
    X(takeDarker)                                                                                            \
    X(whiteReadsBadly)                                                                                       \
    X(whiteReads)                                                                                            \
    X(colourOf)                                                                                              \
    X(stepsLeft)                                                                                             \
    X(stepTitle)                                                                                             \
    X(summaryPart)                                                                                           \
    X(templateName)                                                                                          \
    X(temporaryPassword)                                                                                     \
    X(loginIs)                                                                                               \
    X(alreadyInvited)                                                                                        \
    X(applyTemplate)                                                                                         \
    X(templateOverrides)                                                                                     \
    X(wasWillBe)                                                                                             \
    X(valueWords)                                                                                            \
    X(roleName)                                                                                              \
    X(moduleState)                                                                                           \
    X(moduleSwitched)                                                                                        \
    X(moduleOffTitle)                                                                                        \
    X(storeAppName)                                                                                          \
    X(menuItemsCount)                                                                                        \
    X(networkNamed)                                                                                          \
    X(hoursFromTo)

// The choices by code with the codes each one lists, for the tests' walk; a code outside the
// list takes the last text, or the code itself, or no text, as each choice says.
#define SETTINGS_TEXTS_CHOICES(X)                                                                            \
    X(printLanguage, u"KK"_qs, u"GUEST"_qs)                                                                  \
    X(printPurpose, u"KITCHEN"_qs, u"RECEIPT"_qs, u"LABEL"_qs)                                               \
    X(printConnection, u"NETWORK"_qs, u"USB"_qs, u"FILE"_qs)                                                 \
    X(screenThemeName, u"LIGHT"_qs)                                                                          \
    X(deviceKind, u"KDS_STATION"_qs, u"ASSEMBLY"_qs, u"STATUS_BOARD"_qs, u"PRINT_AGENT"_qs,                  \
      u"BRANCH_EDGE"_qs, u"CHECKIN_POINT"_qs, u"POS_TILL"_qs)                                                \
    X(discountOverPromotionNote, u"ALLOW"_qs, u"CONFIRM"_qs)                                                 \
    X(paymentKind, u"CASH"_qs, u"CARD"_qs, u"ONLINE"_qs, u"AGGREGATOR"_qs, u"NO_REVENUE"_qs, u"PAYROLL"_qs)  \
    X(paymentKindHint, u"CASH"_qs, u"CARD"_qs, u"ONLINE"_qs, u"AGGREGATOR"_qs, u"NO_REVENUE"_qs,             \
      u"PAYROLL"_qs)                                                                                         \
    X(normSource, u"BRANCH_NORM"_qs, u"NETWORK_NORM"_qs, u"HISTORY"_qs, u"STATION_HISTORY"_qs,               \
      u"STATION_DEFAULT"_qs)                                                                                 \
    X(ertLabel, u"packingBufferMinutes"_qs, u"pickupBufferMinutes"_qs, u"deliveryMinutes"_qs,                \
      u"safetyBufferMinutes"_qs, u"problemDelayMinutes"_qs)                                                  \
    X(kitchenMode, u"KDS"_qs, u"PRINT_ONLY"_qs)                                                              \
    X(kitchenModeHint, u"KDS"_qs, u"PRINT_ONLY"_qs)                                                          \
    X(kdsMarks, u"ORDERS"_qs)                                                                                \
    X(kdsMarksShort, u"ORDERS"_qs)                                                                           \
    X(kdsMarksHint, u"ORDERS"_qs)                                                                            \
    X(readyBy, u"TILL"_qs, u"KITCHEN"_qs)                                                                    \
    X(readyByHint, u"TILL"_qs)                                                                               \
    X(stationWay, u"PRINT"_qs)                                                                               \
    X(voiceEvent, u"NEW_ORDER"_qs, u"PREORDER_START"_qs, u"ORDER_LATE"_qs, u"ORDER_READY"_qs)                \
    X(timeLabel, u"opensAt"_qs, u"closesAt"_qs, u"lastPickupAt"_qs)                                          \
    X(hoursLevel, u"COUNTRY"_qs, u"NETWORK"_qs, u"CITY"_qs, u"RESTAURANT"_qs)                                \
    X(calendarLevel, u"COUNTRY"_qs, u"NETWORK"_qs, u"CITY"_qs, u"RESTAURANT"_qs)                             \
    X(levelNote, u"NETWORK"_qs, u"CITY"_qs)                                                                  \
    X(dayKind, u"REGULAR"_qs, u"HOLIDAY"_qs, u"SHORT"_qs, u"CLOSED"_qs)                                      \
    X(ruleLevelNote, u"NETWORK"_qs, u"CITY"_qs)                                                              \
    X(ruleSource, u"DEFAULT"_qs, u"NETWORK"_qs, u"CITY"_qs)                                                  \
    X(approval, u"ALLOW"_qs, u"CONFIRM"_qs, u"DENY"_qs)                                                      \
    X(approvalNote, u"ALLOW"_qs, u"CONFIRM"_qs)                                                              \
    X(heatLayer, u"ALL"_qs, u"LATE"_qs)                                                                      \
    X(ratingsPeriod, u"TODAY"_qs, u"WEEK"_qs)                                                                \
    X(exportStatus, u"QUEUED"_qs, u"RUNNING"_qs, u"READY"_qs, u"FAILED"_qs)                                  \
    X(exportPreset, u"month"_qs, u"last"_qs, u"year"_qs)                                                     \
    X(stepTitle, u"network"_qs, u"branches"_qs, u"template"_qs, u"payments"_qs, u"import"_qs, u"zones"_qs,   \
      u"staff"_qs)                                                                                           \
    X(summaryPart, u"network"_qs, u"branches"_qs, u"template"_qs, u"payments"_qs, u"menu"_qs, u"guests"_qs,  \
      u"zones"_qs)                                                                                           \
    X(templateName, u"PIZZA_DELIVERY"_qs, u"SUSHI"_qs, u"CAFE_HALL"_qs, u"EMPTY"_qs)                         \
    X(roleName, u"OWNER"_qs, u"NETWORK_MANAGER"_qs, u"CITY_ADMIN"_qs, u"CITY_DISPATCHER"_qs, u"CASHIER"_qs,  \
      u"COOK"_qs, u"ASSEMBLER"_qs, u"COURIER"_qs, u"PURCHASER"_qs, u"COST_ACCOUNTANT_FINANCE"_qs,            \
      u"MARKETING"_qs)                                                                                       \
    X(storeAppName, u"courier"_qs, u"staff"_qs, u"kds"_qs)                                                   \
    X(firstOrderPart, u"hours"_qs, u"printer"_qs, u"stations"_qs, u"documents"_qs)                           \
    X(firstOrderDone, u"hours"_qs, u"printer"_qs, u"stations"_qs, u"documents"_qs)                           \
    X(firstOrderTodo, u"hours"_qs, u"printer"_qs, u"stations"_qs, u"documents"_qs)

// The methods are virtual but not pure: this class carries one form of the texts and a class for
// another language overrides them, so a call through a base reference or pointer reaches the
// language of the object behind it. A new fixed text is added to SETTINGS_TEXTS_FIXED, which
// declares it. One with parameters is declared by hand below and named in
// SETTINGS_TEXTS_WITH_PARAMS; if it chooses by code, its codes go into SETTINGS_TEXTS_CHOICES too.
// A changed signature has to change in the overriding class as well, or the method there hides
// this one instead of overriding it.
class SettingsTexts {
public:
    // Lets an object of a derived language be deleted through a SettingsTexts pointer, which would
    // be undefined behaviour without a virtual destructor. The default body is enough because the
    // class has no data members to release.
    virtual ~SettingsTexts() = default;

// Turns one entry of the list into a method: X(testWaiting) becomes virtual QString testWaiting()
// const. The name is pasted in as it stands, so an entry must be a valid identifier and no C++
// keyword, and it may stand in the list just once, since a second entry would declare the same
// member twice and stop the build. What comes out is a declaration, so each name still needs its
// body.
#define SETTINGS_TEXTS_DECLARE(name) virtual QString name() const;
    // Expands the whole list, one public declaration for each entry. Moving an entry changes no
    // text, but it does move the virtual methods about in the class, so sources that include this
    // header have to be rebuilt together. A fixed name that is also used for a method with
    // parameters would still compile as an overload, yet its address could no longer be taken by
    // name alone. The helper macro is dropped right after, so its name does not reach the files
    // that include this one.
    SETTINGS_TEXTS_FIXED(SETTINGS_TEXTS_DECLARE)
#undef SETTINGS_TEXTS_DECLARE

    // Equipment: printers, devices, the branch computer and test print.
    virtual QString testFailedBecause(const QString& reason) const;
    // The label has to be complete before the call, because it is the one thing this method is
    // given: two found printers with the same label get the same text. The connection and the
    // computer are not parameters here; foundVia is the method that takes those.
    virtual QString addFoundOf(const QString& label) const;
    // A found printer: its connection as printConnection words it, and the computer it was found by.
    virtual QString foundVia(const QString& connection, const QString& computer) const;
    // The version is text and not a number, which keeps forms that a number loses: 1.10 read as a
    // number becomes 1.1. The method is given one version and nothing to compare it with, so
    // deciding whether a version is too old belongs to the caller.
    virtual QString versionIs(const QString& version) const;
    // Takes the same parameter as versionIs but is a text of its own, so calling one for the other
    // compiles and shows the wrong wording. installerMissing in the fixed list takes no version
    // and can be shown when there is none to pass.
    virtual QString installerVersion(const QString& version) const;
    // Takes a single name, that of the computer being replaced. The one that comes in its place is
    // not a parameter, so a page that wants to name both has to show the new one separately.
    virtual QString replacesComputer(const QString& name) const;
    // Expects the station's name, ready to read. The class holds no list of stations, so a caller
    // that has just an identifier must look the name up before the call.
    virtual QString stationOf(const QString& name) const;
    // A separate text from stationOf, although both take nothing but a station's name, so the
    // compiler cannot tell a mix-up of the two. One call speaks of one station; several stations
    // take several calls or a name already joined from theirs.
    virtual QString onlyStation(const QString& name) const;
    // Use this where the text has to say which one is meant, as when asking about one row of a
    // list. disconnect in the fixed list has no parameter and cannot say it.
    virtual QString disconnectOf(const QString& name) const;
    // The name says whose screen theme is meant, not which theme it is: the theme itself is worded
    // by screenThemeName or themeIs. screenTheme in the fixed list is the form without a name.
    virtual QString screenThemeOf(const QString& name) const;
    // The parameter is a name and not the pairing code. The code is no part of this call, so the
    // page has to show it beside the text by itself.
    virtual QString pairingCodeOf(const QString& name) const;
    // Takes the theme's code, such as "LIGHT", where kindIs takes a finished caption, although the
    // two names are built alike. The result of screenThemeName does not belong here: it is a text
    // for the reader and not one of the codes.
    virtual QString themeIs(const QString& code) const;
    // Any code but "KK" and "GUEST" prints in Russian.
    virtual QString printLanguage(const QString& code) const;
    // A purpose or connection outside the list has no caption.
    virtual QString printPurpose(const QString& code) const;
    // Knows "NETWORK", "USB" and "FILE". Its result is also the first parameter of foundVia, so a
    // found printer passes through both: printConnection("USB") gives the caption, and foundVia
    // joins that with the computer's name. As a code outside the three has no caption, foundVia
    // would then receive an empty connection, which is worth checking before the two are chained.
    virtual QString printConnection(const QString& code) const;
    // Any code but "LIGHT" is the dark theme.
    virtual QString screenThemeName(const QString& code) const;
    // The choices list names seven device codes for this method, and a code has to match one of
    // them exactly, upper case and underscore included. A new kind of device therefore needs its
    // caption in each language and its code in SETTINGS_TEXTS_CHOICES; without the second the
    // tests' walk does not know about it.
    virtual QString deviceKind(const QString& code) const;

    // Receipt settings.
    virtual QString stationKkOf(const QString& name) const;
    // One flag selects between two texts, so the caller hands over the setting as it is instead of
    // choosing between two method names. A flag is not a code, and so the method is absent from
    // SETTINGS_TEXTS_CHOICES: a walk over that list does not reach its two values, and both have
    // to be checked by hand when the wording changes.
    virtual QString writeOff(bool on) const;
    // The flag is the state that the check has after the switch. Called with the value from before
    // the change, the text would report the opposite of what has happened. shiftCloseCheck and
    // shiftCloseCheckNote in the fixed list do not depend on the state.
    virtual QString shiftCloseCheckSwitched(bool on) const;
    // Any code but "ALLOW" and "CONFIRM" is the deny note.
    virtual QString discountOverPromotionNote(const QString& code) const;

    // Payment types; an amount arrives formatted.
    virtual QString limitOf(const QString& amount) const;
    // Expects the category's name and not its identifier, since the class has nothing to look a
    // name up in. category and expenseCategory in the fixed list are the forms that name no
    // particular one.
    virtual QString categoryOf(const QString& name) const;
    // The counterpart of categoryOf for a category that has been switched off. Neither of the two
    // takes a flag, so the caller has to know the state and pick the method; picking categoryOf
    // here would show a switched-off category like any other.
    virtual QString switchedOffCategory(const QString& name) const;
    // The caption is paymentKind of the type's kind.
    virtual QString kindIs(const QString& caption) const;
    // A kind outside the list reads as its code and has no hint.
    virtual QString paymentKind(const QString& code) const;
    // Lists the same six codes as paymentKind, so the two have to be extended together. They part
    // outside the list: for an unknown kind "X1" paymentKind gives "X1" back while this one gives
    // no text. A page that shows a hint under the caption must therefore bear a caption without a
    // hint.
    virtual QString paymentKindHint(const QString& code) const;
    // Another text built from a station's name, beside stationOf and onlyStation. The three have
    // the same signature and are told apart by name alone, so replacing one with another compiles
    // and changes just what the reader sees.
    virtual QString stationNamed(const QString& name) const;
    // The caller passes the Kazakh words themselves. The class holds no translation of what a
    // venue has typed in, such as the name of a reason or a station, so there is nothing here that
    // could turn a Russian name into a Kazakh one. noKazakh in the fixed list takes no text and
    // suits a name that has no Kazakh form.
    virtual QString inKazakh(const QString& text) const;
    // Names one account, while account in the fixed list is the bare word. The name comes from the
    // caller, and a payment type without an account has nothing to pass here, so that case has to
    // be told apart before the call.
    virtual QString accountOf(const QString& name) const;

    // Branch card: a number of minutes arrives as typed; 60 or more either way reads as hours and
    // minutes, anything else as the text and the minutes word.
    virtual QString minutes(const QString& minutes) const;
    // Speaks of a norm left empty where the network has one, so the parameter is the network's
    // number of minutes and not a value of the branch. It is text, as in minutes(), and not an
    // int. emptyByHistory in the fixed list takes no number, for a norm with none to quote.
    virtual QString emptyNetworkNorm(const QString& minutes) const;
    // The label is an ertLabel caption.
    virtual QString enterNumber(const QString& label) const;
    // Takes a caption and not a mode code, so two calls are chained: kitchenMode("PRINT_ONLY")
    // first, and its result goes in here. With the raw code passed instead, the reason would carry
    // the letters PRINT_ONLY in the middle of a sentence.
    virtual QString kitchenModeReason(const QString& caption) const;
    // A source outside the list has no caption; a field outside the list is the late tolerance.
    virtual QString normSource(const QString& code) const;
    // Chooses by the name of a field, such as "packingBufferMinutes" or "deliveryMinutes", and not
    // by an upper-case code, so letter case counts here too. A misspelt field raises no error:
    // "deliveryminutes" is outside the list and comes out as the late tolerance. As enterNumber
    // takes this label, a message about a wrong number would then point the reader at the wrong
    // field as well.
    virtual QString ertLabel(const QString& field) const;

    // Kitchen blocks. A kitchen mode but "KDS" and "PRINT_ONLY" is the mixed one; kitchenModeHow
    // gives its three lines, the screens mode's for any code but "PRINT_ONLY" and "MIXED".
    virtual QString kitchenMode(const QString& mode) const;
    // Falls back just as kitchenMode does, so the caption and its hint stay in step: "MIXED" is
    // not in the choices list for either, because the mixed mode is what remains after "KDS" and
    // "PRINT_ONLY". An unknown mode "X1" is therefore described as mixed by both. A fourth mode
    // would have to be added to each of them before its code is used.
    virtual QString kitchenModeHint(const QString& mode) const;
    // Its fallback is not that of kitchenMode and kitchenModeHint: for an unknown mode "X1" those
    // two speak of the mixed mode, while this one gives the lines of the screens mode. The mixed
    // mode must therefore arrive here spelled "MIXED". The result is a list and not one string
    // with line breaks, so the page lays the three lines out itself. The method is not in
    // SETTINGS_TEXTS_CHOICES, whose entries are methods that return a QString.
    virtual QStringList kitchenModeHow(const QString& mode) const;
    // A screen mode but "ORDERS" marks each dish.
    virtual QString kdsMarks(const QString& mode) const;
    // The same two outcomes as kdsMarks, "ORDERS" against each dish, in a shorter wording for
    // places where the full caption does not fit. Both take the mode's code, so neither result may
    // be fed into the other.
    virtual QString kdsMarksShort(const QString& mode) const;
    // Chosen by the same code as kdsMarks, so passing one mode to both keeps the caption and the
    // hint about the same thing. An empty mode counts as each dish here as well, since it is not
    // "ORDERS"; a caller for which an empty mode means something else has to settle that first.
    virtual QString kdsMarksHint(const QString& mode) const;
    // Who marks an order ready: any code but "TILL" and "KITCHEN" is the assembler.
    virtual QString readyBy(const QString& code) const;
    // The choices list gives this method "TILL" alone, while readyBy has "TILL" and "KITCHEN". For
    // the hint "KITCHEN" is thus outside the list and takes the fallback together with the
    // assembler, although the two have captions of their own. Splitting them means a text in each
    // language and a new code in the list.
    virtual QString readyByHint(const QString& code) const;
    // Takes the caption that readyBy gives and not the code: readyBy("TILL") is called first and
    // its result passed on. The method cannot tell a caption from a code, so "TILL" passed
    // directly would appear in the reason as it is.
    virtual QString readyByReason(const QString& caption) const;
    // Made for a mode that has already been put into words, by kdsMarks or its short form. It
    // speaks of the mode without a station; when one station's mode changes, stationReason is the
    // method that takes the station's name along with the caption.
    virtual QString kdsMarksReason(const QString& caption) const;
    // Says that a station follows its branch and quotes what the branch has, so the caption must
    // come from the branch's mode and not from the station's own. asBranch in the fixed list says
    // the same without quoting anything. When the branch's mode changes the text has to be asked
    // for again, since it is a plain string and does not follow the setting.
    virtual QString stationAsBranch(const QString& caption) const;
    // Any way but "PRINT" is the station's screen.
    virtual QString stationWay(const QString& way) const;
    // The station comes first and the way second, the same order as in stationReason. Both are
    // strings, so swapped arguments compile, and the station's name then lands where the way
    // belongs.
    virtual QString stationWayReason(const QString& station, const QString& way) const;
    // Names one printer. stationNoPrinter in the fixed list is the text for a station that has
    // none, so the caller has to check for a printer first and not pass an empty name to this
    // method.
    virtual QString stationPrintedBy(const QString& printer) const;
    // One station's screen mode changes; alike in both languages.
    QString stationReason(const QString& station, const QString& caption) const;
    // The name comes first and the flag last. The flag picks between the wording for switched on
    // and for switched off, so one call after the change is enough, as long as it gets the new
    // state and not the one from before.
    virtual QString phoneKitchenDone(const QString& person, bool on) const;
    // Here the flag comes first, while phoneKitchenDone has it last. Putting a QString where the
    // flag stands does not compile, but who and when are both strings and can be swapped without a
    // word from the compiler. The moment arrives as text, so date format and time zone are settled
    // before the call.
    virtual QString phoneKitchenChanged(bool on, const QString& who, const QString& when) const;
    // The flag is about being on shift and not about whether work by phone is switched on, unlike
    // the flag of phoneKitchenDone and phoneKitchenChanged. Both are plain bools, so passing the
    // wrong one compiles and makes a false statement about the shift.
    virtual QString phoneKitchenState(bool onShift) const;
    // Takes a number of people in spite of a name that reads like a flag. A bool would be accepted
    // and turned into 0 or 1 without a warning, so the count has to be passed and not the state of
    // a switch. phoneKitchenNobody in the fixed list needs no number and suits a count of zero.
    virtual QString phoneKitchenOn(int count) const;
    // Chooses by one of four codes: "NEW_ORDER", "PREORDER_START", "ORDER_LATE" and "ORDER_READY".
    // This is the caption of the event for the settings page; the slots that its phrase may hold
    // are explained by voiceSlots. A new event needs its code in the choices list as well as a
    // caption in each language.
    virtual QString voiceEvent(const QString& event) const;
    // The slots of a phrase, each with its meaning by position; a fourth and later slot takes the last.
    virtual QString voiceSlots(const QStringList& slots) const;

    // Opening hours: a field outside "opensAt", "closesAt" and "lastPickupAt" is the last delivery.
    virtual QString timeLabel(const QString& field) const;
    // Knows four levels, "COUNTRY", "NETWORK", "CITY" and "RESTAURANT", the same as calendarLevel.
    // They are still two methods, so the wording for opening hours can change without touching the
    // calendar, and a fifth level has to be added to both. The narrowest level is spelled
    // "RESTAURANT" in the codes, while the texts and comments speak of a branch.
    virtual QString hoursLevel(const QString& level) const;
    // One branch is named, although the hours may go to several. How many branches got them is
    // told afterwards by hoursCopied, which takes the number and no name.
    virtual QString copyText(const QString& branch) const;
    // The count is a number and not text, so each language can fit the noun to it. It should be
    // the number of branches that did receive the hours; the method is given nothing else and
    // cannot notice that some of them were left out.
    virtual QString hoursCopied(int count) const;
    // The second parameter is the caption of the time field, as timeLabel words it, and the first
    // one is the day. Chained for a wrong opening time, timeLabel("opensAt") comes first and its
    // result goes in here. Both parameters are strings, so the order day, caption is for the
    // caller to keep.
    virtual QString hoursBadTime(const QString& day, const QString& caption) const;
    // The second parameter is the field and not its caption, unlike in hoursBadTime just above: it
    // is called field as in timeLabel. A value such as "closesAt" belongs here as it is. A caption
    // in its place compiles too, but timeLabel knows just the field names and takes anything else
    // for the last delivery.
    virtual QString hoursMissing(const QString& day, const QString& field) const;
    // The time arrives as text, ready to be shown. It belongs to the last delivery, the field that
    // timeLabel words by its fallback and not by a name of its own. A branch without such a time
    // has nothing to pass, so the caller leaves the line out.
    virtual QString deliveryUntil(const QString& time) const;
    // The pair of deliveryUntil for the last pickup, the field "lastPickupAt" in timeLabel. The
    // two have the same signature, so a delivery time passed here compiles and promises guests a
    // wrong hour for pickup.
    virtual QString pickupUntil(const QString& time) const;

    // Work calendar.
    virtual QString dayOf(const QString& day) const;
    // Takes just the thing that is being replaced. Where the text has to speak of the new day as
    // well, replaces is the method with both parameters.
    virtual QString replacesWhat(const QString& text) const;
    // Takes the caption of the field but no day, unlike hoursBadTime. That suits the calendar,
    // where one day is edited at a time and is already on the screen, while the week's hours have
    // seven days among which the wrong one must be found.
    virtual QString badTime(const QString& caption) const;
    // The new day's text comes first and what gives way to it second. Swapped arguments compile,
    // since both are strings, and turn the meaning round: the reader would be told that the new
    // day is the one being replaced.
    virtual QString replaces(const QString& dayText, const QString& replaced) const;
    // Close in name and equal in signature to publicHoliday, yet a text of its own: the Kazakh
    // header checks the two apart. The name of the holiday comes from the caller, because the
    // class holds no list of holidays, and it is not translated on the way in.
    virtual QString countryHoliday(const QString& name) const;
    // Takes the holiday's name, as countryHoliday does. When one of these two is reworded, look at
    // the other and at publicHolidaysOf, so that the same day is not called by different words in
    // different places of the calendar.
    virtual QString publicHoliday(const QString& name) const;
    // For a moved day off that has a name to show; movedDayOff in the fixed list is the text
    // without one. The caller picks between them, so an empty name should lead to the fixed text
    // and not to this method.
    virtual QString movedDayOffOf(const QString& name) const;
    // Depends on the country alone. No year or month is among the parameters, so the text can
    // stand over a list of holidays but cannot say which year's days they are. noPublicHolidays in
    // the fixed list takes no country and suits an empty list.
    virtual QString publicHolidaysOf(const QString& country) const;
    // The caption is calendarLevel of the level the day is set on.
    virtual QString setAbove(const QString& caption) const;
    // A level but "NETWORK" and "CITY" is the branch's; a level or kind outside the list has no
    // caption, and a day kind reads as its code.
    virtual QString levelNote(const QString& level) const;
    // Lists "COUNTRY", "NETWORK", "CITY" and "RESTAURANT". The result also goes into setAbove:
    // calendarLevel("CITY") gives the caption, and setAbove tells with it where the day is set.
    // Its grammatical form therefore has to fit inside that sentence too when it is reworded. With
    // an unknown level there is no caption, and setAbove would have nothing to name.
    virtual QString calendarLevel(const QString& level) const;
    // Lists "REGULAR", "HOLIDAY", "SHORT" and "CLOSED". Outside the list it behaves differently
    // from calendarLevel: an unknown kind "X1" is shown as "X1", while an unknown level leaves the
    // place blank. A day in the calendar thus keeps some mark even when its kind has no caption
    // yet.
    virtual QString dayKind(const QString& kind) const;

    // Rules: days and values arrive formatted; a level but "NETWORK" and "CITY" is the branch's.
    virtual QString historyFrom(const QString& day) const;
    // The start is historyFrom of the change's day, or historyCancelled.
    virtual QString historyLine(const QString& place, const QString& was, const QString& became,
                                const QString& start) const;
    // The day comes first and the value second, both as text ready to be read. They must belong to
    // the same change: the method receives two separate strings and cannot notice a day taken from
    // one change and a value from another.
    virtual QString changeReplaced(const QString& day, const QString& value) const;
    // The day is that of the later change, the one that remains, and not the day of the change
    // being made now. Both days are at hand when a change is saved and both are strings, so the
    // wrong one is easily passed.
    virtual QString laterChangeStays(const QString& day) const;
    // Explains what cancelling a change means, while cancelChangeAsk words the question. Shown
    // together they have to get the same day, because each one receives it separately.
    virtual QString cancelChangeText(const QString& day) const;
    // The question that goes with cancelChangeText, for the same change and the same day.
    // cancelChange in the fixed list has no parameter and so cannot tell which change is meant
    // when several wait for their day.
    virtual QString cancelChangeAsk(const QString& day) const;
    // The level codes a rule may be set at, each as forLevel words it.
    virtual QString ruleOnlyAt(const QStringList& levels) const;
    // Lists "NETWORK" and "CITY" just as levelNote does, but that one belongs to the calendar and
    // this one to the rules. The same code may go to either and both compile, so the page has to
    // call the one of its own section. "COUNTRY" is no level of its own here: like "RESTAURANT" it
    // takes the branch's note.
    virtual QString ruleLevelNote(const QString& level) const;
    // Any source but "DEFAULT", "NETWORK" and "CITY" is the branch's own.
    virtual QString ruleSource(const QString& source) const;
    // The level words are forLevel of the level the value would come from.
    virtual QString setHereInstead(const QString& levelWords, const QString& value) const;
    // For a value set here where the system default would act otherwise, so there is no level to
    // name and one parameter is enough. When the value would come from the network or the city,
    // setHereInstead takes the words of that level as well. The code that ruleSource understands
    // tells the two cases apart: "DEFAULT" leads to this method, "NETWORK" or "CITY" to the other.
    virtual QString setHereDefault(const QString& value) const;
    // Words a level so that it can stand inside another sentence: setHereInstead takes the result
    // as a parameter, and ruleOnlyAt, forLevelFunction and _levelsWords apply it to level codes.
    // Changing its grammatical form therefore changes those sentences too. "COUNTRY" has a caption
    // in hoursLevel and calendarLevel but would read as the branch here, so levels from the
    // calendar should not be passed in.
    virtual QString forLevel(const QString& level) const;
    // forLevel as a function value, for mapping a list of level codes.
    std::function<QString(const QString&)> forLevelFunction() const;
    // An approval code outside the three reads as its code; its note is the deny note.
    virtual QString approvalNote(const QString& code) const;
    // Words "ALLOW", "CONFIRM" and "DENY". valueWords also puts approvals into words, for the
    // template panel, so a new approval code has to be thought of there as well as here and in
    // approvalNote. For an unknown "X1" the caption shows "X1" beside a note that speaks of
    // denying, since the two methods fall back differently.
    virtual QString approval(const QString& code) const;
    // Takes a day and gives a text for a rule's start, much like historyFrom, but historyFrom is
    // the one whose result historyLine expects as its start. The two may be worded differently in
    // each language, so they should not stand in for each other.
    virtual QString fromDay(const QString& day) const;
    // No blank is left at the end when the unit is empty.
    virtual QString range(const QString& from, const QString& to, const QString& unit) const;
    // Takes a bool, and in C++ a number or a pointer turns into one silently: onOff("false")
    // compiles and gives the text for on, because a string literal is a pointer that is not null.
    // A value that arrives as text has to be compared or parsed before the call. The result can
    // serve as the value in nowIs or as the old or new one in historyLine.
    virtual QString onOff(bool on) const;
    // Expects the value already in words. A flag goes through onOff first, an approval code
    // through approval, and a number gets its unit before the call. Passed directly, a code such
    // as "DENY" would be shown to the reader as it is.
    virtual QString nowIs(const QString& value) const;

    // Ratings and the heat map: a score arrives formatted; the name part is " (" name ")" or empty.
    virtual QString foodScoreOf(const QString& score) const;
    // Takes the score and no name part, unlike operatorRating and courierRating, because a rating
    // of the food does not belong to one person. foodScoreOf has the same signature and is another
    // text, so the two are told apart by their names alone.
    virtual QString foodRating(const QString& score) const;
    // The name part brings its own leading blank and brackets, so it can be joined straight to the
    // text before it. A bare name passed here would have neither. When the operator is unknown an
    // empty string is passed, and then no empty brackets and no stray blank are left in the line.
    virtual QString operatorRating(const QString& score, const QString& namePart) const;
    // Built like operatorRating, with the same rule for the name part: a blank, the name in
    // brackets, or an empty string. Since the signatures are equal, a page that shows both ratings
    // has to take care to pair each score with the method of the person it was given to.
    virtual QString courierRating(const QString& score, const QString& namePart) const;
    // Takes a whole number, whereas minutes() takes text as typed. The method is given neither the
    // promised nor the real time, so the caller does the subtraction: an order promised for 12:30
    // and handed over at 12:42 is late by 12. Whether an order counts as late at all is decided
    // before the call too.
    virtual QString lateBy(int minutes) const;
    // The number itself goes in, not text, so the noun can be fitted to it in languages where it
    // changes with the count. ordersHere in the fixed list speaks of orders without a number.
    virtual QString ordersCount(int count) const;
    // The total is the number of orders that the map is drawn from for this branch. It should be
    // counted with the same layer and period as the map, since the method receives neither and
    // cannot mention them in the line.
    virtual QString heatSummary(const QString& branch, int total) const;
    // Any layer but "ALL" and "LATE" is the low ratings; any period but "TODAY" and "WEEK" is 30 days.
    virtual QString heatLayer(const QString& layer) const;
    // Distinguishes "TODAY" and "WEEK" and takes anything else for 30 days, an empty string
    // included. The days that are really loaded should follow the same rule; otherwise an unknown
    // code would show ratings of one period under the name of another.
    virtual QString ratingsPeriod(const QString& period) const;

    // Data export: sizes and days arrive formatted.
    virtual QString exportIntro(int hours) const;
    // Both days are text by the time they arrive, so their order can no longer be compared
    // reliably here. That check belongs before formatting, while they are still dates;
    // endBeforeStart in the fixed list is the message for it.
    virtual QString exportPeriod(const QString& from, const QString& to) const;
    // First the person, then the moment, both as text. The same order who, when is used by
    // phoneKitchenChanged after its flag. Swapped arguments compile and would name the time as the
    // one who ordered.
    virtual QString orderedBy(const QString& who, const QString& when) const;
    // done and total count the same parts, and rows is a separate number beside them. rows is 64
    // bits wide, so it can go beyond 2147483647, the most that an int holds on the usual
    // platforms, while a number of parts stays small. done and total stand next to each other with
    // the same type: swapped, 3 of 12 becomes 12 of 3, and the compiler does not notice.
    virtual QString exportProgress(int done, int total, qint64 rows) const;
    // Names the section being exported at the moment, in words ready for the reader. It carries no
    // numbers; how far the export has come is told by exportProgress. Before the first section
    // begins there is nothing to pass, and exportPreparing or waitingTurn in the fixed list need
    // no parameter.
    virtual QString nowAt(const QString& section) const;
    // First the size of the file, then the day until which it can be downloaded. The two are
    // strings, so neither a byte count nor a date object fits here directly, and a swapped pair
    // goes unnoticed by the compiler. Rounding the size and choosing its unit are the caller's
    // part.
    virtual QString downloadUntil(const QString& size, const QString& until) const;
    // The count is the number of downloads so far and last is the latest of them, as text. The two
    // have to agree: with a count of zero there is no last download to name, so the caller should
    // leave the line out and not pass an empty moment.
    virtual QString downloaded(int count, const QString& last) const;
    // For a file that was downloaded before it was deleted, and so it takes the last download as
    // text. fileDeletedUnused in the fixed list has no parameter and covers a file that nobody
    // fetched. Which of the two applies has to be decided by the caller from the number of
    // downloads.
    virtual QString fileDeleted(const QString& lastDownload) const;
    // Any status outside the four has expired; any preset outside the three is all time.
    virtual QString exportStatus(const QString& status) const;
    // The presets are in lower case, "month", "last" and "year", while the codes of exportStatus
    // next to it are in upper case. "MONTH" is thus outside the list and reads as all time, the
    // widest choice. The dates behind a preset are not known here, so the code that works them out
    // must treat an unknown preset the same way.
    virtual QString exportPreset(const QString& preset) const;
    // Takes a whole number of minutes, while minutes() and hoursFrom take text as typed. A
    // fractional value passed here is cut and not rounded, as C++ does on turning a double into an
    // int: 7.9 becomes 7. Rounding has to be done before the call if it matters.
    virtual QString durationOf(int minutes) const;
    // The order's number is text, not an int, so a form that is more than a number survives: "007"
    // keeps its zeros, which it would lose as an integer. Nothing has to be converted before the
    // call.
    virtual QString orderNo(const QString& number) const;
    // The part shown comes first and the whole second, for example 50 and 320. Both are ints, so
    // swapped arguments compile and would claim that 320 of 50 are shown. The total has to count
    // what matches the current filter, or the line will promise rows that cannot be reached.
    virtual QString shownOf(int shown, int total) const;

    // The checks before the first order by item ("hours", "printer", "stations", "documents");
    // any other item is the guests' sign-in by code.
    virtual QString firstOrderPart(const QString& item) const;
    // Together with firstOrderPart it words one line of the checks: the part gives the name, and
    // this method or firstOrderTodo gives the state. None of them takes a flag, so the caller
    // looks at whether the check is passed and picks the method, giving the same item to both
    // calls.
    virtual QString firstOrderDone(const QString& item) const;
    // The counterpart of firstOrderDone for a check that is still open, with the same four items.
    // The three methods share the fallback, so a misspelt item such as "printers" gives no error
    // but a consistent line about the guests' sign-in by code. A fifth named item therefore has to
    // be added to all three and to their entries in the choices list.
    virtual QString firstOrderTodo(const QString& item) const;

    // Network settings, brand style and the wizard. Counts of branches and cities take their
    // Russian form; a ratio arrives as written ("4,56").
    virtual QString networkPhone(const QString& phone) const;
    // The count stays a number so that the noun can follow it. Russian needs three forms: 1 and 21
    // take the singular, 2 to 4 and 22 to 24 the second form, and 0, 5 to 20 and 25 the third,
    // with 11 to 14 in the third although they end in 1 to 4. A test with 1, 2, 5, 11 and 21
    // covers these cases.
    virtual QString branches(int count) const;
    // Counts cities by the same number rule as branches does. Each noun has its own three forms,
    // so the wording cannot be shared, and a change to how the form is chosen has to hold for
    // both. The count is of cities and not of the branches in them: three branches in one city
    // give 1 here.
    virtual QString cities(int count) const;
    // Takes the code of a colour and no ratio. The class does no colour arithmetic, so the darker
    // colour is worked out before the call, and it should be one that passes the same contrast
    // check that the chosen colour has failed.
    virtual QString takeDarker(const QString& code) const;
    virtual QString whiteReadsBadly(const QString& ratio) const;
    // The good outcome of the same check as whiteReadsBadly. The ratio shown should be rounded
    // with care near the limit: a value just under it may round up to the limit itself, and the
    // page would then show the same figure with both verdicts.
    virtual QString whiteReads(const QString& ratio) const;
    // Expects a name that people can read. The colour's code, which takeDarker takes, has the same
    // type, so the compiler does not tell the two apart.
    virtual QString colourOf(const QString& name) const;
    // Takes the number of steps that still remain, not the number done nor the current position.
    // With 7 steps of which 5 are done the caller passes 2. At zero nothing is left to count, and
    // the fixed allReady needs no number.
    virtual QString stepsLeft(int count) const;
    // A step outside the wizard's seven is the summary; a part outside the list is the staff.
    virtual QString stepTitle(const QString& step) const;
    // Its list is not that of stepTitle. The step "import" has no part of its own here but is
    // split into "menu" and "guests", so passing "import" would give the text about the staff.
    // "staff" in turn is named in stepTitle's list and reaches its text here through the fallback.
    // A loop over the wizard's steps therefore cannot call this method with the same codes.
    virtual QString summaryPart(const QString& part) const;
    // A template outside the four, or none, is none chosen.
    virtual QString templateName(const QString& code) const;
    // The text is made from the password itself, so the returned string has to be handled like the
    // password: shown to the person who passes it on, and not kept in a journal or a saved state.
    virtual QString temporaryPassword(const QString& password) const;
    // The login is text, because the form behind it accepts a phone or a login, as phoneOrLogin in
    // the fixed list says. A phone as a number would lose a leading plus or zero. The caller
    // should show the same spelling that the person will type when signing in.
    virtual QString loginIs(const QString& login) const;
    // Names one person who has been invited before. alreadyInvitedNote in the fixed list is the
    // text without a name, so this one is for the place where the reader must know who it is.
    virtual QString alreadyInvited(const QString& name) const;
    // Takes the caption that templateName gives and not the template's code. A check has to come
    // first: with no template picked, templateName gives the words for none chosen, and they would
    // end up in the offer to apply it. "EMPTY" is no such case, since it is one of the four
    // templates and has a name of its own.
    virtual QString applyTemplate(const QString& name) const;
    // How many cities or branches keep their own value of a setting.
    virtual QString templateOverrides(const QString& setting, qint64 count) const;
    // The old value comes first and the new one second, each already in words, as valueWords makes
    // them from the template's settings. The method does not say which setting is meant, and equal
    // values would give a line with no change in it, so unchanged settings should be left out
    // before the call.
    virtual QString wasWillBe(const QString& was, const QString& willBe) const;
    // A setting's value in the template panel: a truth value or an approval in words, anything else
    // (numbers, amounts) as its text.
    virtual QString valueWords(const QJsonValue& value) const;
    // A system role by code; any other code, a network's own role or an empty one, as it is.
    virtual QString roleName(const QString& code) const;
    // Describes how a module stands now, while moduleSwitched reports a change that has just been
    // made. It takes no title, so it belongs next to the module's name and cannot stand alone.
    virtual QString moduleState(bool on) const;
    // The title comes first, then the state after the switch. The title is the module's name as
    // the page shows it and not an internal code, because the class has no method that words
    // modules by code.
    virtual QString moduleSwitched(const QString& title, bool on) const;
    // Takes the title alone, as it speaks of switching off and has no state to choose by.
    // moduleOffText in the fixed list is the longer text that names no module, so without this
    // title the reader could not tell which one is about to go.
    virtual QString moduleOffTitle(const QString& title) const;
    // A staff app by code ("courier", "staff", "kds"); any other code: the bare product name.
    virtual QString storeAppName(const QString& app) const;
    // The count is a qint64, as in templateOverrides, so a 64-bit count fits without being cut. An
    // int passed here is widened without loss, whereas changing the parameter to int would cut
    // large counts silently.
    virtual QString menuItemsCount(qint64 count) const;
    // The wizard's network line and a branch's hours in the branches table.
    virtual QString networkNamed(const QString& name) const;
    // Both times arrive as text, the opening first. Hours past midnight, such as 10:00 to 02:00,
    // have an end that sorts before the start, so the two must not be put in order by value before
    // the call. A branch without hours has nothing to pass here, and hoursNotGiven in the fixed
    // list covers it.
    virtual QString hoursFromTo(const QString& from, const QString& to) const;

protected:
    // The head and each slot with its meaning by position, the last meaning for the rest.
    static QString _voiceSlots(const QString& head, const QStringList& slots, const QStringList& meanings);
    // A value that is no truth value, in words when it is one of the approvals.
    static QString _valueWords(const QJsonValue& value, const TextMap& approvals);
    // The level codes as forLevel words them, joined by ", ".
    QString _levelsWords(const QStringList& levels) const;
};

// The duration of a number of minutes given as text ("," and the minus sign U+2212 read too) in
// the kit texts' language, for 60 minutes or more either way; nothing for fewer or for no number.
std::optional<QString> hoursFrom(const QString& minutes, const TabroStrings& kit);
