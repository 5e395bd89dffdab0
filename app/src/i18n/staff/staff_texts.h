/*
 * Builds the interface of the staff texts from macro lists, so that a caller asks for a text by
 * method name and gets the wording of whichever class stands behind the StaffTexts reference. The
 * lists of fixed names and of method signatures expand into virtual methods, and the map accessors
 * behind the choices by code expand into a protected section. The signatures and accessors take
 * their "virtual" and "override" words as macro arguments, which lets a second class repeat the
 * same members without retyping them. The name-only lists carry no types and serve checks that
 * visit entries one by one, so a new text with parameters goes into both its name list and the
 * signature list by hand. Nothing here holds state: the methods are const and the class has no
 * data members.
 */
#pragma once
// Texts of the staff section: the employee list and card, roles and sign-in, the weekly timesheet,
// shifts opened, closed or fixed on someone's behalf, check-in points and the shift code, pay rules,
// day types and settlements, checklists, team mood and the personal-data policy.

#include "i18n/common/text_group.h"
#include "i18n/common/text_map.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

// The fixed texts: their declarations, the Kazakh overrides and the tests' walk all expand
// from this one list, so a text without its Kazakh form does not link.
#define STAFF_TEXTS_FIXED(X)                                                                                 \
    X(addCheckinPoint)                                                                                       \
    X(annul)                                                                                                 \
    X(blockSignIn)                                                                                           \
    X(blockSignInHint)                                                                                       \
    X(branchesHelp)                                                                                          \
    X(branchRequired)                                                                                        \
    X(cardSaved)                                                                                             \
    X(cellNotClosed)                                                                                         \
    X(cellRunning)                                                                                           \
    X(cellVoided)                                                                                            \
    X(checkinPointName)                                                                                      \
    X(checkinPoints)                                                                                         \
    X(checklistsText)                                                                                        \
    X(closeShiftAction)                                                                                      \
    X(closeShiftFor)                                                                                         \
    X(closeShiftNote)                                                                                        \
    X(copyPassword)                                                                                          \
    X(correctShift)                                                                                          \
    X(createCard)                                                                                            \
    X(dayPlan)                                                                                               \
    X(disconnectPointNote)                                                                                   \
    X(dismiss)                                                                                               \
    X(dismissReason)                                                                                         \
    X(employee)                                                                                              \
    X(endHm)                                                                                                 \
    X(endRequired)                                                                                           \
    X(fixNote)                                                                                               \
    X(fixShift)                                                                                              \
    X(fullName)                                                                                              \
    X(fullNameHelp)                                                                                          \
    X(giveRole)                                                                                              \
    X(giveRoleTitle)                                                                                         \
    X(hoursForWeek)                                                                                          \
    X(hoursColumn)                                                                                           \
    X(howShiftMarked)                                                                                        \
    X(invite)                                                                                                \
    X(invited)                                                                                               \
    X(login)                                                                                                 \
    X(markDay)                                                                                               \
    X(missingEnd)                                                                                            \
    X(missingReason)                                                                                         \
    X(missingTime)                                                                                           \
    X(nameRequired)                                                                                          \
    X(needAttention)                                                                                         \
    X(newEmployee)                                                                                           \
    X(newPassword)                                                                                           \
    X(newPasswordText)                                                                                       \
    X(newPointCode)                                                                                          \
    X(newTime)                                                                                               \
    X(nextTitle)                                                                                             \
    X(nextWeek)                                                                                              \
    X(noCheckinPoints)                                                                                       \
    X(noEmployees)                                                                                           \
    X(noLogin)                                                                                               \
    X(noRoles)                                                                                               \
    X(noShiftRoles)                                                                                          \
    X(noShiftsWeek)                                                                                          \
    X(notOnShift)                                                                                            \
    X(notSavedYet)                                                                                           \
    X(onShiftShort)                                                                                          \
    X(openChecklists)                                                                                        \
    X(openShiftFor)                                                                                          \
    X(openShiftNote)                                                                                         \
    X(opensTill)                                                                                             \
    X(ownRoleNeedsPosition)                                                                                  \
    X(passwordCopied)                                                                                        \
    X(passwordOnce)                                                                                          \
    X(passwordShownBefore)                                                                                   \
    X(passwordTitle)                                                                                         \
    X(personalRate)                                                                                          \
    X(phoneHelp)                                                                                             \
    X(phoneHelpCard)                                                                                         \
    X(phoneRequired)                                                                                         \
    X(pickPerson)                                                                                            \
    X(pickPersonText)                                                                                        \
    X(pointDisconnected)                                                                                     \
    X(pointPaired)                                                                                           \
    X(pointWaiting)                                                                                          \
    X(position)                                                                                              \
    X(positionInTimesheet)                                                                                   \
    X(prevWeek)                                                                                              \
    X(problemShort)                                                                                          \
    X(qrDynamic)                                                                                             \
    X(qrDynamicNote)                                                                                         \
    X(qrStatic)                                                                                              \
    X(qrStaticNote)                                                                                          \
    X(reasonExample)                                                                                         \
    X(reasonRequired)                                                                                        \
    X(reinstate)                                                                                             \
    X(reinstateNote)                                                                                         \
    X(reinstateReason)                                                                                       \
    X(resetCode)                                                                                             \
    X(resetCodeDone)                                                                                         \
    X(resetCodeHint)                                                                                         \
    X(revokeAll)                                                                                             \
    X(revokeAllDone)                                                                                         \
    X(revokeAllHint)                                                                                         \
    X(revokeReasonHint)                                                                                      \
    X(revokeRole)                                                                                            \
    X(revokeRoleText)                                                                                        \
    X(rightOff)                                                                                              \
    X(rightsHint)                                                                                            \
    X(saveCorrection)                                                                                        \
    X(role)                                                                                                  \
    X(roleByOwner)                                                                                           \
    X(roleGiven)                                                                                             \
    X(roleHelp)                                                                                              \
    X(roleRequired)                                                                                          \
    X(roleRevoked)                                                                                           \
    X(rotateNote)                                                                                            \
    X(rotateQr)                                                                                              \
    X(rotateTitle)                                                                                           \
    X(searchPeople)                                                                                          \
    X(shiftAndPay)                                                                                           \
    X(shiftByQr)                                                                                             \
    X(shiftLines)                                                                                            \
    X(shiftLinesHint)                                                                                        \
    X(shiftReasonText)                                                                                       \
    X(shiftWithProblem)                                                                                      \
    X(showAll)                                                                                               \
    X(showOnShift)                                                                                           \
    X(signInBlocked)                                                                                         \
    X(signInBlockedDone)                                                                                     \
    X(signInOpen)                                                                                            \
    X(signInUnblockedDone)                                                                                   \
    X(signInUnlocked)                                                                                        \
    X(startHm)                                                                                               \
    X(statHours)                                                                                             \
    X(statOnShift)                                                                                           \
    X(statPeople)                                                                                            \
    X(statProblems)                                                                                          \
    X(tabChecklists)                                                                                         \
    X(tabEmployees)                                                                                          \
    X(tabMood)                                                                                               \
    X(tabPayRules)                                                                                           \
    X(tabSettlements)                                                                                        \
    X(tabTimesheet)                                                                                          \
    X(tapShiftToFix)                                                                                         \
    X(trainingLower)                                                                                         \
    X(trainingMode)                                                                                          \
    X(trainingOffDone)                                                                                       \
    X(trainingOffNote)                                                                                       \
    X(trainingOnDone)                                                                                        \
    X(trainingOnNote)                                                                                        \
    X(trainingOnValue)                                                                                       \
    X(trainingSwitchNote)                                                                                    \
    X(unblockSignIn)                                                                                         \
    X(unblockSignInHint)                                                                                     \
    X(unlockSignIn)                                                                                          \
    X(unlockSignInText)                                                                                      \
    X(whereCode)                                                                                             \
    X(whereCodeNote)                                                                                         \
    X(withoutPhoneNote)                                                                                      \
    X(withoutPhoneTitle)                                                                                     \
    X(workAsToday)                                                                                           \
    X(cardBranches)                                                                                          \
    X(cardPhone)                                                                                             \
    X(cardSave)                                                                                              \
    X(passwordDone)                                                                                          \
    X(programsAccess)                                                                                        \
    X(revokeReason)                                                                                          \
    X(accrued)                                                                                               \
    X(addDayType)                                                                                            \
    X(allConditionsNote)                                                                                     \
    X(allPositionsLower)                                                                                     \
    X(allPositionsNote)                                                                                      \
    X(archived)                                                                                              \
    X(bonus)                                                                                                 \
    X(bonusAmount)                                                                                           \
    X(bonusesNote)                                                                                           \
    X(bonusNewNote)                                                                                          \
    X(bonusSaved)                                                                                            \
    X(bonusSum)                                                                                              \
    X(bonusVersionNote)                                                                                      \
    X(branchRevenue)                                                                                         \
    X(canMark)                                                                                               \
    X(catalogueNote)                                                                                         \
    X(catalogueSaved)                                                                                        \
    X(colNextRate)                                                                                           \
    X(colValid)                                                                                              \
    X(complexNote)                                                                                           \
    X(condition)                                                                                             \
    X(courierDeliveries)                                                                                     \
    X(courierPaySaved)                                                                                       \
    X(courierPayTitle)                                                                                       \
    X(csvCopied)                                                                                             \
    X(dayMarked)                                                                                             \
    X(dayOff)                                                                                                \
    X(dayPlanNote)                                                                                           \
    X(dayPlanSaved)                                                                                          \
    X(daysNote)                                                                                              \
    X(dayTiersNote)                                                                                          \
    X(dayType)                                                                                               \
    X(dayTypeSaved)                                                                                          \
    X(defaultAmount)                                                                                         \
    X(defaultAmountHelp)                                                                                     \
    X(deliveriesFrom)                                                                                        \
    X(deliveriesOnly)                                                                                        \
    X(deliveryLabel)                                                                                         \
    X(early)                                                                                                 \
    X(earlyFine)                                                                                             \
    X(emptyNotPaid)                                                                                          \
    X(emptyYet)                                                                                              \
    X(end)                                                                                                   \
    X(everyDay)                                                                                              \
    X(expenseBranch)                                                                                         \
    X(fineAmount)                                                                                            \
    X(forPeriod)                                                                                             \
    X(fromMinute)                                                                                            \
    X(holidayFromCalendar)                                                                                   \
    X(holidayInCalendar)                                                                                     \
    X(holidaySaved)                                                                                          \
    X(holidayText)                                                                                           \
    X(keepPay)                                                                                               \
    X(laborFrom)                                                                                             \
    X(laborTo)                                                                                               \
    X(lateFine)                                                                                              \
    X(loadingRules)                                                                                          \
    X(mark)                                                                                                  \
    X(moreCondition)                                                                                         \
    X(moreTier)                                                                                              \
    X(multiplier)                                                                                            \
    X(multiplierHelp)                                                                                        \
    X(nameKkHelp)                                                                                            \
    X(newBonusRule)                                                                                          \
    X(newDayType)                                                                                            \
    X(newPlan)                                                                                               \
    X(newRate)                                                                                               \
    X(newTypeTitle)                                                                                          \
    X(noBonusRules)                                                                                          \
    X(noBranchForSalary)                                                                                     \
    X(noDayTypes)                                                                                            \
    X(noDayTypesYet)                                                                                         \
    X(noPlans)                                                                                               \
    X(noRate)                                                                                                \
    X(noRateLower)                                                                                           \
    X(noRatesYet)                                                                                            \
    X(noSettlementRows)                                                                                      \
    X(noSettlements)                                                                                         \
    X(notFined)                                                                                              \
    X(offered)                                                                                               \
    X(offerInCalc)                                                                                           \
    X(onceMonth)                                                                                             \
    X(operation)                                                                                             \
    X(originalOperation)                                                                                     \
    X(otherwiseNetwork)                                                                                      \
    X(overtimeHelp)                                                                                          \
    X(overtimeLabel)                                                                                         \
    X(paidOut)                                                                                               \
    X(paidWithoutShift)                                                                                      \
    X(paidWithoutShiftLower)                                                                                 \
    X(paidWithoutShiftNote)                                                                                  \
    X(partialFootnote)                                                                                       \
    X(partialRows)                                                                                           \
    X(payMovedDaysOff)                                                                                       \
    X(payMovedNote)                                                                                          \
    X(payNotDelivered)                                                                                       \
    X(payNotDeliveredNote)                                                                                   \
    X(penalties)                                                                                             \
    X(penalty)                                                                                               \
    X(pending)                                                                                               \
    X(percent)                                                                                               \
    X(percentFrom)                                                                                           \
    X(perHour)                                                                                               \
    X(perShift)                                                                                              \
    X(personalByPosition)                                                                                    \
    X(personalRules)                                                                                         \
    X(personPlanNote)                                                                                        \
    X(plannedShifts)                                                                                         \
    X(planNote)                                                                                              \
    X(planSaved)                                                                                             \
    X(planTitle)                                                                                             \
    X(positionLower)                                                                                         \
    X(positions)                                                                                             \
    X(ratesRuleText)                                                                                         \
    X(ratesRuleTitle)                                                                                        \
    X(rateStarts)                                                                                            \
    X(received)                                                                                              \
    X(removeCondition)                                                                                       \
    X(revenueFrom)                                                                                           \
    X(reversalTitle)                                                                                         \
    X(ruleArchived)                                                                                          \
    X(salary)                                                                                                \
    X(salaryHelp)                                                                                            \
    X(savedInHistory)                                                                                        \
    X(saveFromDate)                                                                                          \
    X(selectedPositionsNote)                                                                                 \
    X(settingsSaved)                                                                                         \
    X(settled)                                                                                               \
    X(settlementLegend)                                                                                      \
    X(shift)                                                                                                 \
    X(start)                                                                                                 \
    X(startEqualsEnd)                                                                                        \
    X(targetTitle)                                                                                           \
    X(threshold)                                                                                             \
    X(tiersNote)                                                                                             \
    X(tillOpenerOnly)                                                                                        \
    X(toExcel)                                                                                               \
    X(toPay)                                                                                                 \
    X(twiceMonth)                                                                                            \
    X(typeTitle)                                                                                             \
    X(validFrom)                                                                                             \
    X(versionSaved)                                                                                          \
    X(viewCatalogue)                                                                                         \
    X(viewDays)                                                                                              \
    X(viewRates)                                                                                             \
    X(viewShifts)                                                                                            \
    X(wholeNetwork)                                                                                          \
    X(withheld)                                                                                              \
    X(withoutShiftSuffix)                                                                                    \
    X(zoneRatesNote)                                                                                         \
    X(zoneRatesTitle)                                                                                        \
    X(comment)                                                                                               \
    X(day)                                                                                                   \
    X(history)                                                                                               \
    X(none)                                                                                                  \
    X(pay)                                                                                                   \
    X(reason)                                                                                                \
    X(viewBonuses)                                                                                           \
    X(colBonus)                                                                                              \
    X(whyArchive)                                                                                            \
    X(newVersionButton)                                                                                      \
    X(metricField)                                                                                           \
    X(fixedSum)                                                                                              \
    X(nameLabel)                                                                                             \
    X(switchedOff)                                                                                           \
    X(nameKkLabel)                                                                                           \
    X(bonusesHeading)                                                                                        \
    X(lateTitle)                                                                                             \
    X(where)                                                                                                 \
    X(tiersSaved)                                                                                            \
    X(edit)                                                                                                  \
    X(addItem)                                                                                               \
    X(answers)                                                                                               \
    X(archiveNote)                                                                                           \
    X(askMood)                                                                                               \
    X(average)                                                                                               \
    X(averageOf5)                                                                                            \
    X(branchesNote)                                                                                          \
    X(byBranches)                                                                                            \
    X(byPositions)                                                                                           \
    X(byWeeks)                                                                                               \
    X(checklist)                                                                                             \
    X(choosePosition)                                                                                        \
    X(comments)                                                                                              \
    X(commentsAnonymous)                                                                                     \
    X(commentsNamed)                                                                                         \
    X(dataPolicyAccept)                                                                                      \
    X(dataPolicyAccepted)                                                                                    \
    X(dataPolicyChanged)                                                                                     \
    X(dataPolicyEarlier)                                                                                     \
    X(dataPolicyEmployer)                                                                                    \
    X(dataPolicyIntro)                                                                                       \
    X(dataPolicyLogout)                                                                                      \
    X(dataPolicyNoLogin)                                                                                     \
    X(dataPolicyNotAccepted)                                                                                 \
    X(dataPolicyNotAcceptedNote)                                                                             \
    X(dataPolicyNotPublished)                                                                                \
    X(dataPolicyRead)                                                                                        \
    X(dataPolicySection)                                                                                     \
    X(dataPolicyTabroNotice)                                                                                 \
    X(dataPolicyTitle)                                                                                       \
    X(dataPolicyWhy)                                                                                         \
    X(dayEarlier)                                                                                            \
    X(dayLater)                                                                                              \
    X(doneMark)                                                                                              \
    X(dueAtBranchTime)                                                                                       \
    X(editChecklist)                                                                                         \
    X(everyDayLower)                                                                                         \
    X(fewData)                                                                                               \
    X(hardColumn)                                                                                            \
    X(hardShare)                                                                                             \
    X(howToMark)                                                                                             \
    X(inThisBranch)                                                                                          \
    X(issuedKeepItems)                                                                                       \
    X(issueOnce)                                                                                             \
    X(issueTitle)                                                                                            \
    X(itemsInOrder)                                                                                          \
    X(manualSuffix)                                                                                          \
    X(markedLate)                                                                                            \
    X(markRemoved)                                                                                           \
    X(moodOffNote)                                                                                           \
    X(moodOnNote)                                                                                            \
    X(nameExample)                                                                                           \
    X(newChecklist)                                                                                          \
    X(noAnswers)                                                                                             \
    X(noComments)                                                                                            \
    X(normFrom)                                                                                              \
    X(normTo)                                                                                                \
    X(noRunsDay)                                                                                             \
    X(notAssigned)                                                                                           \
    X(noTemplates)                                                                                           \
    X(noTemplatesRuns)                                                                                       \
    X(notMarked)                                                                                             \
    X(numberExample)                                                                                         \
    X(ownerChanges)                                                                                          \
    X(photo)                                                                                                 \
    X(removeItem)                                                                                            \
    X(requiredItem)                                                                                          \
    X(requiredLower)                                                                                         \
    X(runDone)                                                                                               \
    X(runOverdue)                                                                                            \
    X(seriesNote)                                                                                            \
    X(shareOfAnswers)                                                                                        \
    X(showNames)                                                                                             \
    X(showNamesNote)                                                                                         \
    X(timeFormat)                                                                                            \
    X(toArchive)                                                                                             \
    X(toWhom)                                                                                                \
    X(trendColumn)                                                                                           \
    X(unassign)                                                                                              \
    X(viewRuns)                                                                                              \
    X(viewTemplates)                                                                                         \
    X(weekdays)                                                                                              \
    X(whatToDo)                                                                                              \
    X(newEmployeeButton)                                                                                     \
    X(openTile)                                                                                              \
    X(shiftReasonCaption)                                                                                    \
    X(openShiftAction)                                                                                       \
    X(checklistYesterday)                                                                                    \
    X(checklistTomorrow)                                                                                     \
    X(assignAction)                                                                                          \
    X(issueAction)                                                                                           \
    X(whenCaption)                                                                                           \
    X(chooseEmployee)                                                                                        \
    X(moveUp)                                                                                                \
    X(moveDown)                                                                                              \
    X(unitCaption)                                                                                           \
    X(settlementDateLabel)                                                                                   \
    X(factAmount)                                                                                            \
    X(factWhen)                                                                                              \
    X(factCashOperation)                                                                                     \
    X(factCategory)                                                                                          \
    X(factReason)                                                                                            \
    X(factStatus)                                                                                            \
    X(factReversed)

// Texts with parameters, choices by code and lists; the Kazakh header checks that each one is its own.
#define STAFF_TEXTS_WITH_PARAMS(X)                                                                           \
    X(allowRight)                                                                                            \
    X(denyRight)                                                                                             \
    X(rightsTitle)                                                                                           \
    X(revokeRoleTitle)                                                                                       \
    X(loginIs)                                                                                               \
    X(openShiftTitle)                                                                                        \
    X(closeShiftTitle)                                                                                       \
    X(shiftOpenedFor)                                                                                        \
    X(shiftClosedFor)                                                                                        \
    X(fixShiftWith)                                                                                          \
    X(notClosedSince)                                                                                        \
    X(onShiftSince)                                                                                          \
    X(tooLong)                                                                                               \
    X(trainingOnTitle)                                                                                       \
    X(trainingOffTitle)                                                                                      \
    X(dismissTitle)                                                                                          \
    X(dismissQuestion)                                                                                       \
    X(reasonLine)                                                                                            \
    X(dismissNote)                                                                                           \
    X(dismissedCount)                                                                                        \
    X(dismissedOn)                                                                                           \
    X(reinstateTitle)                                                                                        \
    X(reinstated)                                                                                            \
    X(weekTitle)                                                                                             \
    X(positionCounted)                                                                                       \
    X(shiftsN)                                                                                               \
    X(problemsN)                                                                                             \
    X(qrVersion)                                                                                             \
    X(pointLastSeen)                                                                                         \
    X(disconnectPointTitle)                                                                                  \
    X(shiftReasonName)                                                                                       \
    X(shiftStatus)                                                                                           \
    X(nextCard)                                                                                              \
    X(nextInvite)                                                                                            \
    X(since)                                                                                                 \
    X(dateRange)                                                                                             \
    X(rateWith)                                                                                              \
    X(perDelivery)                                                                                           \
    X(perOvertimeHour)                                                                                       \
    X(byZones)                                                                                               \
    X(zoneRateLabel)                                                                                         \
    X(rateSince)                                                                                             \
    X(nextRateLine)                                                                                          \
    X(nextRateCell)                                                                                          \
    X(rateNow)                                                                                               \
    X(personalNow)                                                                                           \
    X(rateSaved)                                                                                             \
    X(personalSaved)                                                                                         \
    X(newRateTitle)                                                                                          \
    X(personalRateTitle)                                                                                     \
    X(rateHistoryTitle)                                                                                      \
    X(dayPlanTitle)                                                                                          \
    X(markDayTitle)                                                                                          \
    X(newVersionTitle)                                                                                       \
    X(archiveRuleTitle)                                                                                      \
    X(branchOnly)                                                                                            \
    X(versionLabel)                                                                                          \
    X(archiveReason)                                                                                         \
    X(versionsN)                                                                                             \
    X(tier)                                                                                                  \
    X(tierFrom)                                                                                              \
    X(dailyTiersTitle)                                                                                       \
    X(tierColumnFrom)                                                                                        \
    X(dailyFormula)                                                                                          \
    X(periodFormula)                                                                                         \
    X(percentOf)                                                                                             \
    X(targetValue)                                                                                           \
    X(settlementsOn)                                                                                         \
    X(settlementSummary)                                                                                     \
    X(owesNetwork)                                                                                           \
    X(toPayAmount)                                                                                           \
    X(paidOutLower)                                                                                          \
    X(settlementsNote)                                                                                       \
    X(rateLabel)                                                                                             \
    X(metric)                                                                                                \
    X(comparator)                                                                                            \
    X(keepTogether)                                                                                          \
    X(itemN)                                                                                                 \
    X(boundsMin)                                                                                             \
    X(boundsMax)                                                                                             \
    X(boundsBoth)                                                                                            \
    X(assignment)                                                                                            \
    X(assignTitle)                                                                                           \
    X(archiveQuestion)                                                                                       \
    X(dueBy)                                                                                                 \
    X(runLine)                                                                                               \
    X(runTarget)                                                                                             \
    X(completedBy)                                                                                           \
    X(outOfRangeN)                                                                                           \
    X(outOfRangeValue)                                                                                       \
    X(corrected)                                                                                             \
    X(was)                                                                                                   \
    X(answersN)                                                                                              \
    X(hardIs)                                                                                                \
    X(hardLower)                                                                                             \
    X(before)                                                                                                \
    X(trend)                                                                                                 \
    X(moodRange)                                                                                             \
    X(moodRangeNote)                                                                                         \
    X(weekFrom)                                                                                              \
    X(itemKind)                                                                                              \
    X(target)                                                                                                \
    X(moodPeriod)                                                                                            \
    X(moodScore)                                                                                             \
    X(dataPolicyApp)                                                                                         \
    X(dataPolicyVersion)                                                                                     \
    X(dataPolicyItems)

// The code maps behind the choices by code, for the tests' walk: choice, map.
#define STAFF_TEXTS_MAPS(X)                                                                                  \
    X(shiftReasonName, _shiftReasonNames)                                                                    \
    X(shiftStatus, _shiftStatuses)                                                                           \
    X(rateLabel, _rateLabels)                                                                                \
    X(metric, _metrics)                                                                                      \
    X(comparator, _comparators)                                                                              \
    X(itemKind, _itemKinds)                                                                                  \
    X(target, _targets)                                                                                      \
    X(moodPeriod, _moodPeriods)                                                                              \
    X(moodScore, _moodScores)                                                                                \
    X(dataPolicyApp, _dataPolicyApps)

// The members of both languages' classes, declared once; the Kazakh class adds "override".
#define STAFF_TEXTS_METHODS(VIRTUAL, OVERRIDE)                                                               \
    VIRTUAL QString allowRight(const QString& right) const OVERRIDE;                                         \
    VIRTUAL QString denyRight(const QString& right) const OVERRIDE;                                          \
    VIRTUAL QString rightsTitle(int count) const OVERRIDE;                                                   \
    VIRTUAL QString revokeRoleTitle(const QString& role) const OVERRIDE;                                     \
    VIRTUAL QString loginIs(const QString& login) const OVERRIDE;                                            \
    VIRTUAL QString openShiftTitle(const QString& name) const OVERRIDE;                                      \
    VIRTUAL QString closeShiftTitle(const QString& name) const OVERRIDE;                                     \
    VIRTUAL QString shiftOpenedFor(const QString& name) const OVERRIDE;                                      \
    VIRTUAL QString shiftClosedFor(const QString& name) const OVERRIDE;                                      \
    VIRTUAL QString fixShiftWith(const QString& problem) const OVERRIDE;                                     \
    VIRTUAL QString notClosedSince(const QString& time) const OVERRIDE;                                      \
    VIRTUAL QString onShiftSince(const QString& time) const OVERRIDE;                                        \
    VIRTUAL QString tooLong(const QString& duration) const OVERRIDE;                                         \
    VIRTUAL QString trainingOnTitle(const QString& name) const OVERRIDE;                                     \
    VIRTUAL QString trainingOffTitle(const QString& name) const OVERRIDE;                                    \
    VIRTUAL QString dismissTitle(const QString& name) const OVERRIDE;                                        \
    VIRTUAL QString dismissQuestion(const QString& name) const OVERRIDE;                                     \
    VIRTUAL QString reasonLine(const QString& reason) const OVERRIDE;                                        \
    VIRTUAL QString dismissNote(const QString& date) const OVERRIDE;                                         \
    VIRTUAL QString dismissedCount(int count) const OVERRIDE;                                                \
    VIRTUAL QString dismissedOn(const QString& date) const OVERRIDE;                                         \
    VIRTUAL QString reinstateTitle(const QString& name) const OVERRIDE;                                      \
    VIRTUAL QString reinstated(const QString& name) const OVERRIDE;                                          \
    VIRTUAL QString weekTitle(const QDate& from, const QDate& to, const QString& hours) const OVERRIDE;      \
    VIRTUAL QString positionCounted(const QString& position, const QString& hours) const OVERRIDE;           \
    VIRTUAL QString shiftsN(int count) const OVERRIDE;                                                       \
    VIRTUAL QString problemsN(int count) const OVERRIDE;                                                     \
    VIRTUAL QString qrVersion(int version) const OVERRIDE;                                                   \
    VIRTUAL QString pointLastSeen(const QString& when) const OVERRIDE;                                       \
    VIRTUAL QString disconnectPointTitle(const QString& name) const OVERRIDE;                                \
    VIRTUAL QString shiftReasonName(const QString& code) const OVERRIDE;                                     \
    VIRTUAL QString shiftStatus(const QString& code) const OVERRIDE;                                         \
    VIRTUAL QStringList nextCard() const OVERRIDE;                                                           \
    VIRTUAL QStringList nextInvite() const OVERRIDE;                                                         \
    VIRTUAL QString since(const QString& date) const OVERRIDE;                                               \
    VIRTUAL QString dateRange(const QString& from, const QString& to) const OVERRIDE;                        \
    VIRTUAL QString rateWith(const QString& amount, const QString& kind) const OVERRIDE;                     \
    VIRTUAL QString perDelivery(const QString& amount) const OVERRIDE;                                       \
    VIRTUAL QString perOvertimeHour(const QString& amount) const OVERRIDE;                                   \
    VIRTUAL QString byZones(const QString& zones) const OVERRIDE;                                            \
    VIRTUAL QString zoneRateLabel(const QString& zone) const OVERRIDE;                                       \
    VIRTUAL QString rateSince(const QString& rate, const QString& date) const OVERRIDE;                      \
    VIRTUAL QString nextRateLine(const QString& rate, const QString& date) const OVERRIDE;                   \
    VIRTUAL QString nextRateCell(const QString& date, const QString& rate) const OVERRIDE;                   \
    VIRTUAL QString rateNow(const QString& rate, const QString& date) const OVERRIDE;                        \
    VIRTUAL QString personalNow(const QString& rate, const QString& date) const OVERRIDE;                    \
    VIRTUAL QString rateSaved(const QString& date) const OVERRIDE;                                           \
    VIRTUAL QString personalSaved(const QString& date) const OVERRIDE;                                       \
    VIRTUAL QString newRateTitle(const QString& name) const OVERRIDE;                                        \
    VIRTUAL QString personalRateTitle(const QString& name) const OVERRIDE;                                   \
    VIRTUAL QString rateHistoryTitle(const QString& name) const OVERRIDE;                                    \
    VIRTUAL QString dayPlanTitle(const QString& name) const OVERRIDE;                                        \
    VIRTUAL QString markDayTitle(const QString& name) const OVERRIDE;                                        \
    VIRTUAL QString newVersionTitle(const QString& name) const OVERRIDE;                                     \
    VIRTUAL QString archiveRuleTitle(const QString& name) const OVERRIDE;                                    \
    VIRTUAL QString branchOnly(const QString& branch) const OVERRIDE;                                        \
    VIRTUAL QString versionLabel(const QString& version) const OVERRIDE;                                     \
    VIRTUAL QString archiveReason(const QString& reason) const OVERRIDE;                                     \
    VIRTUAL QString versionsN(int count) const OVERRIDE;                                                     \
    VIRTUAL QString tier(int minutes, const QString& amount) const OVERRIDE;                                 \
    VIRTUAL QString tierFrom(const QString& from, const QString& amount) const OVERRIDE;                     \
    VIRTUAL QString dailyTiersTitle(bool revenue) const OVERRIDE;                                            \
    VIRTUAL QString tierColumnFrom(bool revenue) const OVERRIDE;                                             \
    VIRTUAL QString dailyFormula(bool revenue, const QString& tiers) const OVERRIDE;                         \
    VIRTUAL QString periodFormula(const QString& conditions, const QString& award) const OVERRIDE;           \
    VIRTUAL QString percentOf(const QString& percent, const QString& metric) const OVERRIDE;                 \
    VIRTUAL QString targetValue(const QString& min, const QString& max, bool monthly) const OVERRIDE;        \
    VIRTUAL QString settlementsOn(const QString& date) const OVERRIDE;                                       \
    VIRTUAL QString settlementSummary(const QString& accrued, const QString& withheld, const QString& paid,  \
                                      const std::optional<QString>& received,                                \
                                      const std::optional<QString>& pending, const QString& balance)         \
        const OVERRIDE;                                                                                      \
    VIRTUAL QString owesNetwork(const QString& amount) const OVERRIDE;                                       \
    VIRTUAL QString toPayAmount(const QString& amount) const OVERRIDE;                                       \
    VIRTUAL QString paidOutLower(const QString& amount) const OVERRIDE;                                      \
    VIRTUAL QString settlementsNote(bool partial) const OVERRIDE;                                            \
    VIRTUAL QString rateLabel(const QString& kind) const OVERRIDE;                                           \
    VIRTUAL QString metric(const QString& code) const OVERRIDE;                                              \
    VIRTUAL QString comparator(const QString& code) const OVERRIDE;                                          \
    VIRTUAL const TextMap& keepTogether() const OVERRIDE;                                                    \
    VIRTUAL QString itemN(int n) const OVERRIDE;                                                             \
    VIRTUAL QString boundsMin(const QString& min, const QString& unit) const OVERRIDE;                       \
    VIRTUAL QString boundsMax(const QString& max, const QString& unit) const OVERRIDE;                       \
    VIRTUAL QString boundsBoth(const QString& min, const QString& max, const QString& unit) const OVERRIDE;  \
    VIRTUAL QString assignment(const QString& target, const QString& days, const QString& time)              \
        const OVERRIDE;                                                                                      \
    VIRTUAL QString assignTitle(const QString& name) const OVERRIDE;                                         \
    VIRTUAL QString archiveQuestion(const QString& name) const OVERRIDE;                                     \
    VIRTUAL QString dueBy(const QString& time) const OVERRIDE;                                               \
    VIRTUAL QString runLine(const QString& name, const QString& due, int done, int total) const OVERRIDE;    \
    VIRTUAL QString runTarget(const QString& target, const QString& due) const OVERRIDE;                     \
    VIRTUAL QString completedBy(const QString& who, const QString& time) const OVERRIDE;                     \
    VIRTUAL QString outOfRangeN(int count) const OVERRIDE;                                                   \
    VIRTUAL QString outOfRangeValue(const QString& value) const OVERRIDE;                                    \
    VIRTUAL QString corrected(const QString& reason) const OVERRIDE;                                         \
    VIRTUAL QString was(const QString& value, const QString& who, const std::optional<QString>& reason)      \
        const OVERRIDE;                                                                                      \
    VIRTUAL QString answersN(const QString& countText, int count) const OVERRIDE;                            \
    VIRTUAL QString hardIs(const QString& percent) const OVERRIDE;                                           \
    VIRTUAL QString hardLower(const QString& percent) const OVERRIDE;                                        \
    VIRTUAL QString before(const QString& value) const OVERRIDE;                                             \
    VIRTUAL QString trend(const QString& was, const QString& now) const OVERRIDE;                            \
    VIRTUAL QString moodRange(const QDate& from, const QDate& to) const OVERRIDE;                            \
    VIRTUAL QString moodRangeNote(const QString& range) const OVERRIDE;                                      \
    VIRTUAL QString weekFrom(const QDate& date) const OVERRIDE;                                              \
    VIRTUAL QString itemKind(const QString& code) const OVERRIDE;                                            \
    VIRTUAL QString target(const QString& code) const OVERRIDE;                                              \
    VIRTUAL QString moodPeriod(const QString& code) const OVERRIDE;                                          \
    VIRTUAL QString moodScore(int score) const OVERRIDE;                                                     \
    VIRTUAL QString dataPolicyApp(const QString& code) const OVERRIDE;                                       \
    VIRTUAL QString dataPolicyVersion(const QString& date) const OVERRIDE;                                   \
    VIRTUAL QStringList dataPolicyItems() const OVERRIDE;

// The accessors behind the choices by code, kept apart from the public methods so that they can be
// expanded under "protected". Each name has to match the second column of STAFF_TEXTS_MAPS:
// metric, for instance, is paired there with _metrics. A new choice by code therefore touches four
// lists: the name, the signature, the pair and this accessor. An argument may be left empty:
// (virtual, ) turns the first line into "virtual const TextMap& _shiftReasonNames() const ;". The
// maps come back by const reference, so an implementation must return an object that outlives the
// call, not a local one.
#define STAFF_TEXTS_MAP_DECLARE(VIRTUAL, OVERRIDE)                                                           \
    VIRTUAL const TextMap& _shiftReasonNames() const OVERRIDE;                                               \
    VIRTUAL const TextMap& _shiftStatuses() const OVERRIDE;                                                  \
    VIRTUAL const TextMap& _rateLabels() const OVERRIDE;                                                     \
    VIRTUAL const TextMap& _metrics() const OVERRIDE;                                                        \
    VIRTUAL const TextMap& _comparators() const OVERRIDE;                                                    \
    VIRTUAL const TextMap& _itemKinds() const OVERRIDE;                                                      \
    VIRTUAL const TextMap& _targets() const OVERRIDE;                                                        \
    VIRTUAL const TextMap& _moodPeriods() const OVERRIDE;                                                    \
    VIRTUAL const TextMap& _moodScores() const OVERRIDE;                                                     \
    VIRTUAL const TextMap& _dataPolicyApps() const OVERRIDE;

// The base class is itself a full set of texts, not an abstract interface: no method is pure, so
// each needs a definition here even if a derived class overrides it. A derived class that leaves
// out an override still compiles and returns the base wording for that text, which is why derived
// declarations should come from the same lists. Signatures must agree exactly, and "override"
// turns a mismatch into a compile error. Where a parameter is std::optional, as received and
// pending in settlementSummary or reason in was, an absent value is distinct from an empty string,
// and an implementation has to check before reading it.
class StaffTexts {
public:
    // Virtual because the class is meant to be derived from: deleting a derived object through a
    // StaffTexts pointer would otherwise be undefined behaviour. Being defined inline, it doesn't
    // tie the class to one source file. The other virtual methods are only declared here, and a
    // missing definition of one shows up at link time, when the virtual table that refers to it is
    // built, not while this header compiles.
    virtual ~StaffTexts() = default;

// Turns one list entry into one declaration: X(annul) becomes "virtual QString annul() const;".
// The semicolon belongs to this macro because the list puts nothing between its entries. The name
// is needed only for the expansion below and is undefined right after it, so it doesn't leak into
// the files that include this header.
#define STAFF_TEXTS_DECLARE(name) virtual QString name() const;
    // The macro is passed by name, without parentheses, and is expanded once for each entry when
    // the list puts X(...) in its place. Entries have to be unique: a name listed twice would
    // declare the same member twice and fail to compile. A name that also stands in the signature
    // list with parameters would compile as an overload, so the two lists should be kept apart.
    // Removing an entry removes the method, and callers of it stop compiling. In the list itself
    // every line but the last ends in a backslash; an entry added after the last one needs a
    // backslash on the line before it.
    STAFF_TEXTS_FIXED(STAFF_TEXTS_DECLARE)
#undef STAFF_TEXTS_DECLARE

    // Choices by code take the map's text and, for a code outside it, the choice's last line;
    // keepTogether is applied entry by entry (staffKeepTogether). Dates of the week texts are
    // calendar dates, all other values arrive formatted.
    STAFF_TEXTS_METHODS(virtual, )

protected:
    // The listed codes of each choice, in the order they are compared.
    STAFF_TEXTS_MAP_DECLARE(virtual, )
};

// A settlement row's label with the group's keep-together replacements applied in their order.
QString staffKeepTogether(const StaffTexts& texts, const QString& label);
