/*
 * Declares the wording of one area of the app as a class of virtual methods, one per text, so that
 * a derived class can replace the wording by overriding while callers keep the same names. Three
 * macro lists drive this: the fixed list is expanded inside the class into methods without
 * parameters, the second names texts whose declarations are written by hand, and the third pairs
 * choices that take a single code with the codes they know. The class has no data members, so no
 * call has to prepare another. Values mostly arrive as ready text, so the caller has formatted
 * them, while an int or a bool is for the method to put into words. Two structs carry the longer
 * sets of campaign figures, and protected static helpers join them to a list of labels, so that
 * base and derived class share that joining.
 */
#pragma once
// Texts of the guest base and CRM: the guest list and card, notes, tasks, duplicates, guest import
// and indicators; segments, audiences, campaigns and message templates; the loyalty program,
// promotions, promo codes and a guest's bonus wallet. Fixed texts in CRM_TEXTS_FIXED.

#include "i18n/common/text_group.h"
#include "i18n/common/text_map.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The fixed texts: their declarations, the Kazakh overrides and the tests' walk all expand
// from this one list, so a text without its Kazakh form does not link.
#define CRM_TEXTS_FIXED(X)                                                                                   \
    X(actionColumn)                                                                                          \
    X(addresses)                                                                                             \
    X(allRecognised)                                                                                         \
    X(allSegments)                                                                                           \
    X(allTime)                                                                                               \
    X(archiveNote)                                                                                           \
    X(archiveTitle)                                                                                          \
    X(avgCheckBySegment)                                                                                     \
    X(avgInterval)                                                                                           \
    X(avgIntervalHint)                                                                                       \
    X(birthDateField)                                                                                        \
    X(birthDateFieldHelp)                                                                                    \
    X(birthDateHint)                                                                                         \
    X(birthDateNone)                                                                                         \
    X(birthDateTitle)                                                                                        \
    X(birthDateWrong)                                                                                        \
    X(branchColumn)                                                                                          \
    X(cancelTask)                                                                                            \
    X(cancelTaskTitle)                                                                                       \
    X(cityForAddresses)                                                                                      \
    X(cohort)                                                                                                \
    X(columnNotRecognised)                                                                                   \
    X(completeTask)                                                                                          \
    X(consentHistory)                                                                                        \
    X(consentHistoryEmpty)                                                                                   \
    X(consents)                                                                                              \
    X(countErrors)                                                                                           \
    X(countSkip)                                                                                             \
    X(countUnchanged)                                                                                        \
    X(countUpdate)                                                                                           \
    X(customer)                                                                                              \
    X(customersColumn)                                                                                       \
    X(customersWithOrders)                                                                                   \
    X(customersWithOrdersHint)                                                                               \
    X(discountsAndPromotions)                                                                                \
    X(errorRowsNote)                                                                                         \
    X(factAvgInterval)                                                                                       \
    X(factDaysSince)                                                                                         \
    X(factFirstOrder)                                                                                        \
    X(factZone)                                                                                              \
    X(fileColumns)                                                                                           \
    X(fileLoaded)                                                                                            \
    X(fileRows)                                                                                              \
    X(guest)                                                                                                 \
    X(hideNote)                                                                                              \
    X(hideNoteText)                                                                                          \
    X(hideNoteTitle)                                                                                         \
    X(howToLoad)                                                                                             \
    X(importIntro)                                                                                           \
    X(importRules)                                                                                           \
    X(importRulesTitle)                                                                                      \
    X(lastColumn)                                                                                            \
    X(likes)                                                                                                 \
    X(mergedCards)                                                                                           \
    X(mergedNotice)                                                                                          \
    X(newGuests)                                                                                             \
    X(newGuestsNote)                                                                                         \
    X(newTaskTitle)                                                                                          \
    X(noConsent)                                                                                             \
    X(none)                                                                                                  \
    X(noCustomers)                                                                                           \
    X(noData)                                                                                                \
    X(noName)                                                                                                \
    X(noNameLower)                                                                                           \
    X(noNotes)                                                                                               \
    X(noOrdersYet)                                                                                           \
    X(noTasks)                                                                                               \
    X(note)                                                                                                  \
    X(noteDialogTitle)                                                                                       \
    X(noteErrors)                                                                                            \
    X(noteHint)                                                                                              \
    X(notes)                                                                                                 \
    X(noteSkip)                                                                                              \
    X(nothingToLoad)                                                                                         \
    X(noUploads)                                                                                             \
    X(oldSystem)                                                                                             \
    X(onlyMine)                                                                                              \
    X(ordersColumn)                                                                                          \
    X(ordersInCard)                                                                                          \
    X(otherSegment)                                                                                          \
    X(ownChannels)                                                                                           \
    X(ownChannelsAbout)                                                                                      \
    X(phone)                                                                                                 \
    X(pickAnother)                                                                                           \
    X(pickFile)                                                                                              \
    X(reactivation)                                                                                          \
    X(reactivationAbout)                                                                                     \
    X(recount)                                                                                               \
    X(recentOrders)                                                                                          \
    X(repeatRate)                                                                                            \
    X(repeatRateAbout)                                                                                       \
    X(retention)                                                                                             \
    X(revenue)                                                                                               \
    X(rfmWindow)                                                                                             \
    X(rowColumn)                                                                                             \
    X(searchHint)                                                                                            \
    X(searchHintShort)                                                                                       \
    X(segmentColumn)                                                                                         \
    X(setBirthDate)                                                                                          \
    X(setTask)                                                                                               \
    X(skipColumn)                                                                                            \
    X(sortCreated)                                                                                           \
    X(sortLastOrder)                                                                                         \
    X(sortOrders)                                                                                            \
    X(sortRevenue)                                                                                           \
    X(startTask)                                                                                             \
    X(tabDuplicates)                                                                                         \
    X(tabGuests)                                                                                             \
    X(tabImport)                                                                                             \
    X(tabSegments)                                                                                           \
    X(tabTasks)                                                                                              \
    X(takeTask)                                                                                              \
    X(takeTaskHint)                                                                                          \
    X(takeTaskTitle)                                                                                         \
    X(task)                                                                                                  \
    X(taskResult)                                                                                            \
    X(taskResultHint)                                                                                        \
    X(toArchive)                                                                                             \
    X(toArchiveNote)                                                                                         \
    X(unchangedNote)                                                                                         \
    X(unsubscribeAll)                                                                                        \
    X(updateNote)                                                                                            \
    X(uploads)                                                                                               \
    X(whatToDo)                                                                                              \
    X(whyOnePerson)                                                                                          \
    X(withoutHidden)                                                                                         \
    X(addGroup)                                                                                              \
    X(allConditions)                                                                                         \
    X(anyCondition)                                                                                          \
    X(attributionDays)                                                                                       \
    X(audience)                                                                                              \
    X(audienceChannel)                                                                                       \
    X(audienceConsentNote)                                                                                   \
    X(audienceCountFailed)                                                                                   \
    X(audienceGroupsHint)                                                                                    \
    X(audienceMayChange)                                                                                     \
    X(audienceNarrowSearch)                                                                                  \
    X(audiencePickGroups)                                                                                    \
    X(audiencePickPeople)                                                                                    \
    X(audienceRule)                                                                                          \
    X(audiences)                                                                                             \
    X(audienceStateLater)                                                                                    \
    X(audienceStateNoConsent)                                                                                \
    X(audienceStateNow)                                                                                      \
    X(audienceStateRemoved)                                                                                  \
    X(audienceStateTooOften)                                                                                 \
    X(bonusDays)                                                                                             \
    X(build)                                                                                                 \
    X(calculate)                                                                                             \
    X(channel)                                                                                               \
    X(choose)                                                                                                \
    X(controlGroup)                                                                                          \
    X(controlGroupRange)                                                                                     \
    X(dateFormat)                                                                                            \
    X(hourFrom)                                                                                              \
    X(hourTo)                                                                                                \
    X(mySegments)                                                                                            \
    X(name)                                                                                                  \
    X(newSegment)                                                                                            \
    X(noAudiences)                                                                                           \
    X(noControlGroup)                                                                                        \
    X(noMessage)                                                                                             \
    X(noWaTemplates)                                                                                         \
    X(number)                                                                                                \
    X(paramTextHelp)                                                                                         \
    X(removeGroup)                                                                                           \
    X(switchOffHint)                                                                                         \
    X(systemSegments)                                                                                        \
    X(tokenBalance)                                                                                          \
    X(tokenBonus)                                                                                            \
    X(tokenCode)                                                                                             \
    X(tokenName)                                                                                             \
    X(upliftLater)                                                                                           \
    X(waApproved)                                                                                            \
    X(waBodyHelp)                                                                                            \
    X(waBodyKkHelp)                                                                                          \
    X(waMissing)                                                                                             \
    X(waNameHelp)                                                                                            \
    X(waNote)                                                                                                \
    X(waNotTemplate)                                                                                         \
    X(waPending)                                                                                             \
    X(waRejected)                                                                                            \
    X(waTemplateHelp)                                                                                        \
    X(acceptedOrdersKeep)                                                                                    \
    X(accrue)                                                                                                \
    X(adjustReason)                                                                                          \
    X(allChannels)                                                                                           \
    X(allChannelsNote)                                                                                       \
    X(avgCheck)                                                                                              \
    X(bundleNote)                                                                                            \
    X(byCodeNote)                                                                                            \
    X(channelsAllIfNone)                                                                                     \
    X(cheapestFree)                                                                                          \
    X(compatibilityGroupHelper)                                                                              \
    X(conditionsNote)                                                                                        \
    X(createCodePromotionFirst)                                                                              \
    X(discountPercent)                                                                                       \
    X(discountsColumn)                                                                                       \
    X(economicsLater)                                                                                        \
    X(enterDiscount)                                                                                         \
    X(exclusiveNote)                                                                                         \
    X(factBranches)                                                                                          \
    X(factDays)                                                                                              \
    X(factGroup)                                                                                             \
    X(fillRed)                                                                                               \
    X(freeDelivery)                                                                                          \
    X(giftHelper)                                                                                            \
    X(grossProfit)                                                                                           \
    X(groupChars)                                                                                            \
    X(happyHours)                                                                                            \
    X(hourRange)                                                                                             \
    X(nameRequired)                                                                                          \
    X(newVersion)                                                                                            \
    X(noLimit)                                                                                               \
    X(noRules)                                                                                               \
    X(openingBonusNote)                                                                                      \
    X(openingBonusReason)                                                                                    \
    X(openingBonusRef)                                                                                       \
    X(otherCategory)                                                                                         \
    X(percentKind)                                                                                           \
    X(post)                                                                                                  \
    X(priorityHelper)                                                                                        \
    X(priorityLabel)                                                                                         \
    X(publicNote)                                                                                            \
    X(ruleCode)                                                                                              \
    X(statusColumn)                                                                                          \
    X(sumKind)                                                                                               \
    X(switchedOff)                                                                                           \
    X(tabCampaigns)                                                                                          \
    X(usesTotal)                                                                                             \
    X(versionNote)                                                                                           \
    X(weekdays)                                                                                              \
    X(wholeNumber)                                                                                           \
    X(wholeOrder)                                                                                            \
    X(writeOff)                                                                                              \
    X(allGuests)                                                                                             \
    X(assignee)                                                                                              \
    X(differentPeople)                                                                                       \
    X(differentPeopleTitle)                                                                                  \
    X(dontLoad)                                                                                              \
    X(editBirthDate)                                                                                         \
    X(factAvgCheck)                                                                                          \
    X(factBranch)                                                                                            \
    X(factChannel)                                                                                           \
    X(factCity)                                                                                              \
    X(factLastOrder)                                                                                         \
    X(factOrders)                                                                                            \
    X(factRevenue)                                                                                           \
    X(favoriteAddons)                                                                                        \
    X(favoriteItems)                                                                                         \
    X(fileSource)                                                                                            \
    X(findDuplicates)                                                                                        \
    X(keepLeft)                                                                                              \
    X(keepRight)                                                                                             \
    X(noDuplicates)                                                                                          \
    X(otherSystem)                                                                                           \
    X(recalculate)                                                                                           \
    X(saveBirthDate)                                                                                         \
    X(taskReasonLabel)                                                                                       \
    X(tasksSection)                                                                                          \
    X(whatColumn)                                                                                            \
    X(add)                                                                                                   \
    X(audienceAddTitle)                                                                                      \
    X(audienceAll)                                                                                           \
    X(audienceAllGuests)                                                                                     \
    X(audienceCounting)                                                                                      \
    X(audienceEmptyList)                                                                                     \
    X(audienceFind)                                                                                          \
    X(audienceGroups)                                                                                        \
    X(audienceManual)                                                                                        \
    X(audiencePeople)                                                                                        \
    X(audiencePickPeopleTitle)                                                                               \
    X(audienceTitle)                                                                                         \
    X(buildAudience)                                                                                         \
    X(campaign)                                                                                              \
    X(conditionLabel)                                                                                        \
    X(done)                                                                                                  \
    X(kind)                                                                                                  \
    X(markApproved)                                                                                          \
    X(messageTemplate)                                                                                       \
    X(noCampaigns)                                                                                           \
    X(noTemplates)                                                                                           \
    X(offerLabel)                                                                                            \
    X(ownText)                                                                                               \
    X(paramText)                                                                                             \
    X(pick)                                                                                                  \
    X(promoCode)                                                                                             \
    X(pushTitle)                                                                                             \
    X(removeCondition)                                                                                       \
    X(send)                                                                                                  \
    X(stop)                                                                                                  \
    X(templateLabel)                                                                                         \
    X(templateText)                                                                                          \
    X(text)                                                                                                  \
    X(toWhom)                                                                                                \
    X(waBodyKk)                                                                                              \
    X(waBodyRu)                                                                                              \
    X(waName)                                                                                                \
    X(addPromoCode)                                                                                          \
    X(allChannelsFact)                                                                                       \
    X(allLower)                                                                                              \
    X(allowed)                                                                                               \
    X(banner)                                                                                                \
    X(batch)                                                                                                 \
    X(bonusAmount)                                                                                           \
    X(bonusPosted)                                                                                           \
    X(bonuses)                                                                                               \
    X(bonusPerOrder)                                                                                         \
    X(bonusSpend)                                                                                            \
    X(bonusSwitch)                                                                                           \
    X(bundlePrice)                                                                                           \
    X(bundleProducts)                                                                                        \
    X(buyN)                                                                                                  \
    X(byCode)                                                                                                \
    X(cashbackRule)                                                                                          \
    X(categories)                                                                                            \
    X(channels)                                                                                              \
    X(chooseGift)                                                                                            \
    X(code)                                                                                                  \
    X(codeNeeded)                                                                                            \
    X(codeNotNeeded)                                                                                         \
    X(codesCount)                                                                                            \
    X(compatibility)                                                                                         \
    X(compatibilityGroup)                                                                                    \
    X(compatibilityNote)                                                                                     \
    X(compatibleWithOthers)                                                                                  \
    X(conditions)                                                                                            \
    X(create)                                                                                                \
    X(discountCost)                                                                                          \
    X(discountTenge)                                                                                         \
    X(factCode)                                                                                              \
    X(factHours)                                                                                             \
    X(factMinCheck)                                                                                          \
    X(factPriority)                                                                                          \
    X(factSegment)                                                                                           \
    X(finish)                                                                                                \
    X(fromHour)                                                                                              \
    X(fromOrderSum)                                                                                          \
    X(fromOrderTenge)                                                                                        \
    X(getMFree)                                                                                              \
    X(gift)                                                                                                  \
    X(guestSegment)                                                                                          \
    X(addBonus)                                                                                              \
    X(campaigns)                                                                                             \
    X(deductBonus)                                                                                           \
    X(postLabel)                                                                                             \
    X(manualBonusTitle)                                                                                      \
    X(manually)                                                                                              \
    X(mechanicLabel)                                                                                         \
    X(minCheck)                                                                                              \
    X(newPromotion)                                                                                          \
    X(newPromotionVersion)                                                                                   \
    X(noCodes)                                                                                               \
    X(noPromotions)                                                                                          \
    X(notAllowed)                                                                                            \
    X(oneCode)                                                                                               \
    X(onlyByCode)                                                                                            \
    X(onlyOne)                                                                                               \
    X(openingBonus)                                                                                          \
    X(ordersWithPromotion)                                                                                   \
    X(otherBranch)                                                                                           \
    X(percentOfOrder)                                                                                        \
    X(perCustomer)                                                                                           \
    X(perGuest)                                                                                              \
    X(promoCodesUsed)                                                                                        \
    X(promoCodeTitle)                                                                                        \
    X(promotion)                                                                                             \
    X(promotionNote)                                                                                         \
    X(rule)                                                                                                  \
    X(saveVersion)                                                                                           \
    X(switchOff)                                                                                             \
    X(tabProgram)                                                                                            \
    X(tabPromoCodes)                                                                                         \
    X(tabPromotions)                                                                                         \
    X(tabTemplates)                                                                                          \
    X(templateCreated)                                                                                       \
    X(approvalMarked)                                                                                        \
    X(templateSwitchedOff)                                                                                   \
    X(codeSwitchedOff)                                                                                       \
    X(timesPerGuest)                                                                                         \
    X(toHour)                                                                                                \
    X(usesTotalFact)                                                                                         \
    X(whoGets)                                                                                               \
    X(withManual)                                                                                            \
    X(withManualSwitch)                                                                                      \
    X(cardProducts)                                                                                          \
    X(cardModifiers)                                                                                         \
    X(cardCity)                                                                                              \
    X(cardBranch)                                                                                            \
    X(cardEdit)                                                                                              \
    X(cardSave)                                                                                              \
    X(reasonLabel)                                                                                           \
    X(taskWhat)                                                                                              \
    X(assigneeLabel)                                                                                         \
    X(cardTasks)                                                                                             \
    X(unsubscribeAllText)                                                                                    \
    X(addCondition)                                                                                          \
    X(remove)                                                                                                \
    X(nameLabel)                                                                                             \
    X(kindPercent)                                                                                           \
    X(kindAmount)                                                                                            \
    X(versionSaved)                                                                                          \
    X(ruleCreated)                                                                                           \
    X(ruleArchived)                                                                                          \
    X(returnLabel)

// Texts with parameters and choices by code; the Kazakh header checks that each one is its own.
#define CRM_TEXTS_WITH_PARAMS(X)                                                                             \
    X(segment)                                                                                               \
    X(segmentHint)                                                                                           \
    X(contactChannel)                                                                                        \
    X(consentGranted)                                                                                        \
    X(consentRevoked)                                                                                        \
    X(consentSource)                                                                                         \
    X(taskReason)                                                                                            \
    X(autoCause)                                                                                             \
    X(taskStatus)                                                                                            \
    X(noteKind)                                                                                              \
    X(duplicateReason)                                                                                       \
    X(guestImportKind)                                                                                       \
    X(importAction)                                                                                          \
    X(guestImportAbout)                                                                                      \
    X(customersShown)                                                                                        \
    X(ordersCount)                                                                                           \
    X(lastOrderOn)                                                                                           \
    X(guestSince)                                                                                            \
    X(rfm)                                                                                                   \
    X(consentSince)                                                                                          \
    X(policyAccepted)                                                                                        \
    X(archiveCount)                                                                                          \
    X(archiveOrders)                                                                                         \
    X(archiveTotal)                                                                                          \
    X(archiveFirst)                                                                                          \
    X(complaints)                                                                                            \
    X(noShows)                                                                                               \
    X(hiddenOn)                                                                                              \
    X(showHidden)                                                                                            \
    X(taskDue)                                                                                               \
    X(result)                                                                                                \
    X(alike)                                                                                                 \
    X(duplicateSide)                                                                                         \
    X(keepMerge)                                                                                             \
    X(newDuplicates)                                                                                         \
    X(rows)                                                                                                  \
    X(loadRows)                                                                                              \
    X(moreRows)                                                                                              \
    X(rowError)                                                                                              \
    X(notLoaded)                                                                                             \
    X(notRecognised)                                                                                         \
    X(loadedCounts)                                                                                          \
    X(uploadCounts)                                                                                          \
    X(uploadErrors)                                                                                          \
    X(dashboardPeriod)                                                                                       \
    X(ltvTitle)                                                                                              \
    X(ltvAbout)                                                                                              \
    X(ltvNote)                                                                                               \
    X(howCounted)                                                                                            \
    X(ofTotal)                                                                                               \
    X(avgCheckRow)                                                                                           \
    X(monthIndex)                                                                                            \
    X(daysValue)                                                                                             \
    X(archiveLast)                                                                                           \
    X(policyOf)                                                                                              \
    X(dueDate)                                                                                               \
    X(fileNotRead)                                                                                           \
    X(headerRow)                                                                                             \
    X(row)                                                                                                   \
    X(errorsInRows)                                                                                          \
    X(andMoreBelow)                                                                                          \
    X(notLoadedErrors)                                                                                       \
    X(templateSaved)                                                                                         \
    X(condition)                                                                                             \
    X(discountKind)                                                                                          \
    X(group)                                                                                                 \
    X(exclusion)                                                                                             \
    X(campaignStatus)                                                                                        \
    X(offer)                                                                                                 \
    X(paramValue)                                                                                            \
    X(templateKind)                                                                                          \
    X(customersCount)                                                                                        \
    X(forDays)                                                                                               \
    X(days)                                                                                                  \
    X(dataAsOf)                                                                                              \
    X(audienceOf)                                                                                            \
    X(audienceLine)                                                                                          \
    X(attributionUntil)                                                                                      \
    X(audienceGroup)                                                                                         \
    X(excluded)                                                                                              \
    X(uplift)                                                                                                \
    X(audienceSummaryGroups)                                                                                 \
    X(audienceSummaryPeople)                                                                                 \
    X(audienceSummaryHand)                                                                                   \
    X(audienceAddedCount)                                                                                    \
    X(audienceWillReceive)                                                                                   \
    X(audienceWontReceive)                                                                                   \
    X(peopleWillReceive)                                                                                     \
    X(peopleWontReceive)                                                                                     \
    X(audienceLater)                                                                                         \
    X(audienceControl)                                                                                       \
    X(audienceNoConsent)                                                                                     \
    X(audienceTooOften)                                                                                      \
    X(audienceRemovedByYou)                                                                                  \
    X(campaignLine)                                                                                          \
    X(campaignBonus)                                                                                         \
    X(campaignAudience)                                                                                      \
    X(campaignSent)                                                                                          \
    X(campaignAttribution)                                                                                   \
    X(campaignGroup)                                                                                         \
    X(campaignGroupLine)                                                                                     \
    X(campaignMessages)                                                                                      \
    X(conversionUplift)                                                                                      \
    X(stopCampaign)                                                                                          \
    X(switchOffTemplate)                                                                                     \
    X(param)                                                                                                 \
    X(valueSlot)                                                                                             \
    X(tokensHelp)                                                                                            \
    X(mechanic)                                                                                              \
    X(phase)                                                                                                 \
    X(phaseFilter)                                                                                           \
    X(economicsPeriod)                                                                                       \
    X(txType)                                                                                                \
    X(txSource)                                                                                              \
    X(yes)                                                                                                   \
    X(percentOff)                                                                                            \
    X(amountOff)                                                                                             \
    X(nPlusM)                                                                                                \
    X(fromSum)                                                                                               \
    X(categoriesCount)                                                                                       \
    X(groupNamed)                                                                                            \
    X(priority)                                                                                              \
    X(segmentQuoted)                                                                                         \
    X(period)                                                                                                \
    X(sourceVersion)                                                                                         \
    X(versionPeriod)                                                                                         \
    X(economics)                                                                                             \
    X(discountsFor)                                                                                          \
    X(discountsValue)                                                                                        \
    X(promotionsSummary)                                                                                     \
    X(archiveNamed)                                                                                          \
    X(toArchiveNamed)                                                                                        \
    X(ruleVersion)                                                                                           \
    X(codeUses)                                                                                              \
    X(sendCampaignQuestion)                                                                                  \
    X(codesCreated)                                                                                          \
    X(switchOffCode)                                                                                         \
    X(balance)                                                                                               \
    X(expires)                                                                                               \
    X(windowDays)

// The choices by code with the codes each one lists, for the tests' walk.
#define CRM_TEXTS_CHOICES(X)                                                                                 \
    X(segment, u"NO_ORDERS"_qs, u"NEW"_qs, u"ACTIVE"_qs, u"SLEEPING"_qs, u"LOST"_qs, u"VIP"_qs,              \
      u"CHURN_RISK"_qs, u"PROMO_DEPENDENT"_qs)                                                               \
    X(segmentHint, u"NO_ORDERS"_qs, u"NEW"_qs, u"ACTIVE"_qs, u"SLEEPING"_qs, u"LOST"_qs, u"VIP"_qs,          \
      u"CHURN_RISK"_qs, u"PROMO_DEPENDENT"_qs)                                                               \
    X(contactChannel, u"SMS"_qs, u"WHATSAPP"_qs, u"PUSH"_qs, u"CALL"_qs)                                     \
    X(consentGranted, u"SMS"_qs, u"WHATSAPP"_qs, u"PUSH"_qs, u"CALL"_qs)                                     \
    X(consentRevoked, u"SMS"_qs, u"WHATSAPP"_qs, u"PUSH"_qs, u"CALL"_qs)                                     \
    X(consentSource, u"POS"_qs, u"OPERATOR"_qs, u"WEB"_qs, u"APP"_qs, u"CRM"_qs, u"MERGE"_qs)                \
    X(taskReason, u"CALL"_qs, u"CHECK_PROBLEM"_qs, u"VIP_CONTACT"_qs, u"COMPLAINT"_qs,                       \
      u"SERVICE_RECOVERY"_qs)                                                                                \
    X(autoCause, u"LATE_DELIVERY"_qs, u"CANCELLED"_qs, u"COMPLAINT"_qs, u"LOW_RATING"_qs)                    \
    X(taskStatus, u"OPEN"_qs, u"IN_PROGRESS"_qs, u"DONE"_qs, u"CANCELLED"_qs)                                \
    X(noteKind, u"NO_SHOW"_qs, u"COMPLAINT"_qs)                                                              \
    X(duplicateReason, u"SAME_NAME"_qs, u"PHONE_TYPO"_qs, u"SAME_ADDRESS"_qs)                                \
    X(guestImportKind, u"GUESTS"_qs, u"GUEST_ORDERS"_qs)                                                     \
    X(importAction, u"CREATE"_qs, u"UPDATE"_qs, u"UNCHANGED"_qs, u"SKIP"_qs, u"ERROR"_qs)                    \
    X(guestImportAbout, u"GUESTS"_qs)                                                                        \
    X(condition, u"city"_qs, u"daysSinceLastOrder"_qs, u"ordersCount"_qs, u"revenue"_qs, u"avgCheck"_qs,     \
      u"lastOrderDate"_qs, u"channel"_qs, u"category"_qs, u"orderWeekday"_qs, u"orderHour"_qs,               \
      u"usedDiscount"_qs, u"systemSegment"_qs, u"consent"_qs)                                                \
    X(discountKind, u"MANUAL"_qs, u"PROMOTION"_qs, u"AGGREGATOR"_qs)                                         \
    X(group, u"CONTROL"_qs)                                                                                  \
    X(campaignStatus, u"DRAFT"_qs, u"SENDING"_qs, u"SENT"_qs, u"CANCELLED"_qs)                               \
    X(offer, u"PROMO_CODE"_qs, u"BONUS"_qs)                                                                  \
    X(paramValue, u"NAME"_qs, u"BONUS"_qs, u"BALANCE"_qs, u"CODE"_qs)                                        \
    X(templateKind, u"SERVICE"_qs)                                                                           \
    X(mechanic, u"PERCENT"_qs, u"FIXED"_qs, u"N_PLUS_M"_qs, u"GIFT"_qs, u"FREE_DELIVERY"_qs,                 \
      u"THRESHOLD"_qs, u"BUNDLE"_qs)                                                                         \
    X(phase, u"running"_qs, u"planned"_qs)                                                                   \
    X(economicsPeriod, u"month"_qs, u"previousMonth"_qs)                                                     \
    X(txType, u"EARN"_qs, u"SPEND"_qs, u"EXPIRE"_qs, u"ADJUSTMENT"_qs, u"REVERSAL"_qs, u"OPENING"_qs)        \
    X(txSource, u"ORDER"_qs, u"REFUND"_qs, u"CAMPAIGN"_qs, u"ADMIN"_qs, u"MIGRATION"_qs, u"MERGE"_qs,        \
      u"SYSTEM"_qs)

// The noun of a count that arrives as text: by the Russian count rule when the text is a whole
// number (blanks between digit groups allowed), else the "many" form.
QString crmCountForm(const QString& count, const QString& one, const QString& few, const QString& many);

// A campaign group's figures and a campaign's message counts in the forms the lines show them.
struct CampaignGroupFigures {
    // The eight fields of this struct have one type, so an initialiser by position with two values
    // swapped still compiles and shows a figure behind the wrong label. Keep the order here, the
    // code that fills the struct and the label lists given to _recordLine in step. A field left
    // out of the initialiser is a null QString, not "0".
    QString buyers;
    // Arrives as text although it is a count, so any noun for it has to come from crmCountForm or
    // from a label that does not change with the number.
    QString orders;
    // The value, not its caption: the fixed list has a method revenue() as well, and the same
    // doubling holds for grossProfit, avgCheck and discountCost. figures.revenue is the figure to
    // show, and a bare revenue() inside a CrmTexts method is a text.
    QString revenue;
    // Comes ready from the caller, sign included: nothing can be recalculated from the other
    // fields here, because they are text too.
    QString grossProfit;
    // Passed in, not divided out of revenue and orders, so the caller has to decide what a group
    // without orders shows here.
    QString avgCheck;
    // Separate from buyers, with the same type and a similar name, which makes the two easy to mix
    // up when the struct is filled by position: buyers is the first field and this is the sixth.
    QString repeatBuyers;
    // Sits between two other plain texts, so naming the fields when filling the struct is the
    // surer way than counting positions to the seventh.
    QString discountCost;
    // The last field. A new figure added after it leaves existing initialisers by position valid
    // but null in the new place, and the label lists for _recordLine need a ninth entry at the
    // same time, in the base class and in a derived one.
    QString redeemedBonus;
};

// Seven message counts as text, in the order in which _messageCounts is to meet its labels. As in
// CampaignGroupFigures, the compiler can't notice two swapped values, and a field that is not set
// is a null text instead of a zero.
struct CampaignMessageFigures {
    // Also the first parameter of campaignSent, which shows sent, deferred and skipped without
    // this struct. When both lines stand for one campaign, fill them from the same formatted value
    // so that they agree.
    QString sent;
    // This field and the next two have no place in campaignSent, so a caller that shows just the
    // short line does not need them.
    QString delivered;
    QString opened;
    QString clicked;
    // The second value of campaignSent but the fifth field here: copying the three arguments of
    // that call into this struct by position would put the deferred count under delivered.
    QString deferred;
    // The third value of campaignSent and the sixth field here. It is kept apart from failed, so
    // the two counts must not be added together before they are put in.
    QString skipped;
    // Last of the seven, so a label list with six entries would leave this count without a
    // caption.
    QString failed;
};

// The methods are virtual but not pure, so this class can be created as it is and its own wording
// is the default. A derived class that lacks an override still compiles and shows the base text;
// the macro lists exist so that such a gap is found by expanding them. When a method is added by
// hand below, enter it in CRM_TEXTS_WITH_PARAMS, and in CRM_TEXTS_CHOICES too when it picks a text
// by one code.
class CrmTexts {
public:
    // Virtual so that an object of a derived class can be destroyed through a pointer to CrmTexts;
    // without it that delete would be undefined behaviour.
    virtual ~CrmTexts() = default;

// Turns a list entry into a declaration: X(guest) becomes "virtual QString guest() const;". The
// semicolon is part of the macro because the list puts no separator between its entries. The word
// name is just the macro's parameter, so the entry X(name) still gives a method called name(). The
// result has no body and is not pure, hence each entry needs a definition for the base class, or
// the program does not link.
#define CRM_TEXTS_DECLARE(name) virtual QString name() const;
    // Declares the fixed texts in list order, the first being actionColumn. An entry listed twice
    // is an error here, since two methods would have the same signature. An entry that shares its
    // name with a method below would instead compile as an overload, and a plain
    // &CrmTexts::thatName would then be ambiguous for code that takes member pointers from the
    // lists. The helper macro is undefined right after, so a header that expands the same list can
    // define its own.
    CRM_TEXTS_FIXED(CRM_TEXTS_DECLARE)
#undef CRM_TEXTS_DECLARE

    // Choices by code: a code outside the list, the empty one included, takes the last text;
    // the import kinds and actions give an unknown code back as it is.
    virtual QString segment(const QString& code) const;
    // Knows the same eight codes as segment. A code added to just one of the two methods would
    // show a proper name beside the fallback hint, or the other way round, so change both together
    // with their two entries in CRM_TEXTS_CHOICES.
    virtual QString segmentHint(const QString& code) const;
    // The four codes SMS, WHATSAPP, PUSH and CALL are shared with consentGranted and
    // consentRevoked, so a new channel means a new branch in three methods, in the derived class
    // as well, and three longer entries in CRM_TEXTS_CHOICES.
    virtual QString contactChannel(const QString& code) const;
    // Takes the channel's code, not its name on the screen: consentGranted("SMS") finds its text,
    // while passing the result of contactChannel("SMS") would match no code and end in the
    // fallback. Inside the body the parameter hides the fixed text channel().
    virtual QString consentGranted(const QString& channel) const;
    // Same codes and same signature as consentGranted. Which of the two is called is the whole
    // difference between a given and a withdrawn consent, so the caller has to test the state
    // first; no flag arrives here to check it against.
    virtual QString consentRevoked(const QString& channel) const;
    // Six codes from POS to MERGE. MERGE is also a code of txSource, but the two methods are
    // looked up separately, so rewording one leaves the other as it was.
    virtual QString consentSource(const QString& code) const;
    // Some of its five codes mean something in other methods too: CALL is also a contactChannel,
    // and COMPLAINT is also an autoCause and a noteKind. The signatures are alike, so the compiler
    // accepts a code sent to the wrong method and the screen shows another text for it.
    virtual QString taskReason(const QString& code) const;
    // Lists LATE_DELIVERY, CANCELLED, COMPLAINT and LOW_RATING. Of these just COMPLAINT is also a
    // code of taskReason, so a task's reason and its automatic cause need two lookups and can't
    // share one.
    virtual QString autoCause(const QString& code) const;
    // OPEN, IN_PROGRESS, DONE and CANCELLED. The code CANCELLED occurs in autoCause and
    // campaignStatus as well, each time with a text of its own, so the method has to be picked by
    // what the code belongs to.
    virtual QString taskStatus(const QString& code) const;
    // Two codes, NO_SHOW and COMPLAINT. A note with no kind has the empty code and gets the
    // fallback, so a caller that wants no caption for a plain note has to test for it before the
    // call.
    virtual QString noteKind(const QString& code) const;
    // Explains one code per call: SAME_NAME, PHONE_TYPO or SAME_ADDRESS. For a pair with two
    // reasons look up both and join the texts, since alike takes its reasons as a single string.
    virtual QString duplicateReason(const QString& code) const;
    // Because an unknown kind comes back unchanged, a new one is visible as its raw code: "GUESTS"
    // gives a name, while a code such as "OTHER" is shown as "OTHER" and not as the name of a
    // wrong kind.
    virtual QString guestImportKind(const QString& code) const;
    // Covers CREATE, UPDATE, UNCHANGED, SKIP and ERROR, the outcomes of one file row. The totals
    // of such outcomes are separate texts, in loadedCounts and in fixed ones such as countSkip and
    // countErrors, so a new action needs wording there too.
    virtual QString importAction(const QString& code) const;
    // GUESTS is the one kind CRM_TEXTS_CHOICES lists for this method, although guestImportKind
    // also knows GUEST_ORDERS. GUEST_ORDERS is therefore treated here like any unlisted kind, and
    // a third kind of import would get the same explanation until it has a branch of its own.
    virtual QString guestImportAbout(const QString& kind) const;

    // "Shown of total" for the guests of the network, a city or a branch, by the scope code.
    virtual QString customersShown(int shown, const QString& total, const QString& scope,
                                   const QString& date) const;
    // The count is text, which is the case crmCountForm covers. By the Russian rule "1" and "21"
    // take the one form, "3" and "24" the few form, "5", "11" and "1 250" the many form; a text
    // that is no whole number, such as "1,5", takes the many form too.
    virtual QString ordersCount(const QString& count) const;
    // The date is plain text with no optional around it, so a guest without orders has to be
    // handled before the call; the fixed list has noOrdersYet for that.
    virtual QString lastOrderOn(const QString& date) const;
    // Takes the date in the form it is to be shown. Nothing here parses or checks it, so an empty
    // text would leave the sentence without its date.
    virtual QString guestSince(const QString& date) const;
    // Without a recency the days read as "none"; the orders noun follows the frequency.
    virtual QString rfm(const std::optional<QString>& recency, const QString& frequency,
                        const QString& amount) const;
    // Needs a date to stand on; unlike policyAccepted it has no parameter value for "not known",
    // so leave the line out when there is none.
    virtual QString consentSince(const QString& date) const;
    // std::nullopt stands for a policy that has no acceptance date and gets wording of its own. An
    // optional that holds an empty string counts as a date that is present, so turn an empty value
    // from the source into std::nullopt before the call.
    virtual QString policyAccepted(const std::optional<QString>& date) const;
    // An int here, while archiveOrders next to it takes text. This method can work out the noun
    // from the number directly, with no blanks between digit groups to strip.
    virtual QString archiveCount(int count) const;
    // The count comes formatted, so "1 250" is valid input, and a noun chosen from it has to
    // ignore the blank, as crmCountForm does.
    virtual QString archiveOrders(const QString& count) const;
    // The amount is shown as it comes. Grouping, and a currency sign if the caller puts one in,
    // have to be the same as in the other amounts on the screen, because this class has no
    // formatter of its own.
    virtual QString archiveTotal(const QString& amount) const;
    // Pairs with archiveLast. Both take one date as text, so swapping the two calls compiles and
    // turns the period round.
    virtual QString archiveFirst(const QString& date) const;
    // A count for the code COMPLAINT of noteKind, given as a number so that the words can follow
    // it: in Russian 1 and 21 take one form, 2 to 4 another, 5 to 20 a third. Zero gets no
    // separate method, so a caller that wants no line at 0 must skip the call.
    virtual QString complaints(int count) const;
    // Same shape as complaints, for the code NO_SHOW. The two ints are easy to confuse at the
    // call, and the type does not help.
    virtual QString noShows(int count) const;
    // Date first, reason second, both text: swapped arguments compile. taskDue below has its date
    // last, so check the order when one call is copied from the other.
    virtual QString hiddenOn(const QString& date, const QString& reason) const;
    // The number of hidden entries is part of the caption, so the text has to be asked for again
    // whenever an entry is hidden or shown.
    virtual QString showHidden(int count) const;
    // For a task with both a person and a date. Where there is just the date, dueDate is the
    // method to call, as an empty assignee is not told apart by this signature.
    virtual QString taskDue(const QString& assignee, const QString& date) const;
    // The parameter has the method's own name and hides it inside the body, so there result is the
    // text passed in and not a call.
    virtual QString result(const QString& result) const;
    // Takes the reasons already joined into one text. The caller turns the codes into words with
    // duplicateReason first, or the raw codes would appear in the sentence.
    virtual QString alike(const QString& reasons) const;
    // Describes one card of a pair, so it is called twice, once per side, with that side's own
    // values. The orders count is text and falls under the rule of crmCountForm.
    virtual QString duplicateSide(const QString& orders, const QString& date) const;
    // The card that stays comes first, the one merged into it second. Both are plain names, so
    // swapped arguments compile and tell the user the opposite of what will happen. The names are
    // free text: a definition that fills its pattern with chained arg calls would scan an inserted
    // name for markers such as %2, while arg(kept, merged) replaces both in one pass.
    virtual QString keepMerge(const QString& kept, const QString& merged) const;
    // A count as text, unlike the int counts of the file rows below, so the noun has to be found
    // through the text.
    virtual QString newDuplicates(const QString& count) const;
    // A count of file rows; loadRows and moreRows build on it.
    virtual QString rows(int count) const;
    // Since it builds on rows, which is virtual, an override of rows also changes the count inside
    // this text. Check both captions when the wording of rows is changed, above all its case and
    // its capital letter.
    virtual QString loadRows(int count) const;
    // Shares the count wording of rows with loadRows. The number is how many more rows there are,
    // so subtract those already on the screen before the call: with 120 rows and 50 shown, pass
    // 70.
    virtual QString moreRows(int count) const;
    // Row first, then the errors as one text. A row with several errors needs them joined by the
    // caller, because no list is taken here.
    virtual QString rowError(const QString& row, const QString& errors) const;
    // One string for several names: the separator between them is the caller's choice and has to
    // suit the sentence in both languages.
    virtual QString notLoaded(const QString& names) const;
    // Gives just how many were not recognised, while notLoaded takes the names. Keep both fed from
    // one list, or the number and the names will disagree.
    virtual QString notRecognised(int count) const;
    // Three counts of one type in the order created, updated, unchanged, the same order in which
    // importAction lists CREATE, UPDATE and UNCHANGED. A swap compiles and reports a wrong result
    // of the import.
    virtual QString loadedCounts(const QString& created, const QString& updated,
                                 const QString& unchanged) const;
    // The two-count form of loadedCounts, with no place for unchanged rows. Adding them to the
    // updated count would make the same upload read differently in the two texts.
    virtual QString uploadCounts(const QString& created, const QString& updated) const;
    // Separate from uploadCounts, so that a line about errors can be left out when there are none.
    // The count is text, so make the test for zero on the number before it is formatted.
    virtual QString uploadErrors(const QString& count) const;
    // The first two dates bound the period and the third stands apart from it. Three texts in a
    // row give no help against a swap, so keep to from, to, date.
    virtual QString dashboardPeriod(const QString& from, const QString& to, const QString& date) const;
    // Takes the same length of the window as ltvAbout. Give both the same value, or the title and
    // its explanation speak of different periods.
    virtual QString ltvTitle(const QString& days) const;
    // The days are text here, whereas windowDays, days and forDays take an int, so a number has to
    // be converted before this call.
    virtual QString ltvAbout(const QString& days) const;
    // Margin first, then the number of guests, both as ready text. The margin needs its percent
    // sign or its unit settled by the caller in agreement with the wording, since the type does
    // not say which it is.
    virtual QString ltvNote(const QString& margin, const QString& guests) const;
    // Joins two finished texts, the description and the way of counting. Both have to be in the
    // language of the object in use, so take them from the same object and not from stored
    // strings.
    virtual QString howCounted(const QString& about, const QString& method) const;
    // A part of a whole; the Kazakh whole takes the ablative when it reads as a number.
    virtual QString ofTotal(const QString& part, const QString& whole) const;
    // Inside the body segment means this parameter and not the choice method above; a definition
    // that wanted to look up a code would have to write this->segment(segment). The check and the
    // orders follow in that order, both as text.
    virtual QString avgCheckRow(const QString& segment, const QString& check, const QString& orders) const;
    // Takes the bare number, which may be any int; whether a cohort's first month is 0 or 1 is up
    // to the caller, and it has to be the same for the column captions and the values under them.
    virtual QString monthIndex(int n) const;
    // The counterpart of days for a number that is already text, such as an average that isn't
    // whole. For "12,5" the rule of crmCountForm gives the many form, while days can take whole
    // numbers alone.
    virtual QString daysValue(const QString& days) const;
    // The closing date to match archiveFirst. With a single order in the archive the two dates are
    // equal and both lines are still valid.
    virtual QString archiveLast(const QString& date) const;
    // Wants a date in hand; where the date may be missing, policyAccepted takes an optional and is
    // the one to call.
    virtual QString policyOf(const QString& date) const;
    // The date part of taskDue without a person. If the word for the due date changes in one of
    // them, change the other too, so that a task reads alike with and without an assignee.
    virtual QString dueDate(const QString& date) const;
    // A window of the guest card's figures: the number and " дней".
    virtual QString windowDays(int days) const;
    // The file name goes into the text as it is, so pass the form the user knows and not a full
    // path. In the body the parameter hides the fixed text name().
    virtual QString fileNotRead(const QString& name) const;
    // The row number arrives as text. Rows in a file the user has open are counted from 1, so an
    // index counted from 0 needs 1 added before it is formatted: index 0 becomes "1".
    virtual QString headerRow(const QString& row) const;
    // One row by its number, whereas rows counts how many there are; the names differ by a letter
    // and the types by int and QString. The parameter hides the method inside the body.
    virtual QString row(const QString& row) const;
    // An int, so the wording can follow the number, unlike uploadErrors and notLoadedErrors, which
    // get theirs as text. Changing the type in the base class alone would turn an override in a
    // derived class into a compile error if it is marked override, and into a separate method if
    // not.
    virtual QString errorsInRows(int count) const;
    // For entries that do not fit on the screen. Pass the remainder and not the total, and skip
    // the call at 0, as the number goes into the sentence either way.
    virtual QString andMoreBelow(int count) const;
    // A count of errors as text, to be told apart from notLoaded, which takes names: both accept a
    // QString, so a list of names passed here compiles.
    virtual QString notLoadedErrors(const QString& count) const;
    // Names the saved template, while the fixed templateCreated and templateSwitchedOff carry no
    // name. The name is put in as typed by the user, so its length and quotes have to be bearable
    // in the message.
    virtual QString templateSaved(const QString& name) const;

    // Choices by code for segments, audiences and campaigns. group, exclusion and templateKind test
    // one code and give their second text for any other, the missing code included.
    virtual QString condition(const QString& field) const;
    // Three codes, MANUAL, PROMOTION and AGGREGATOR. An order source that adds a fourth kind of
    // discount would be counted under the last text until it has a branch here, in the derived
    // class and in CRM_TEXTS_CHOICES.
    virtual QString discountKind(const QString& code) const;
    // CONTROL is the one listed code because the choice has two outcomes. A third kind of group
    // would silently read as the second, so it needs a branch and not just a new code. In
    // audienceGroup, campaignGroup and groupNamed the parameter group hides this method.
    virtual QString group(const QString& code) const;
    // Has an entry in CRM_TEXTS_WITH_PARAMS but none in CRM_TEXTS_CHOICES: the entries there fit
    // methods called with a single code, and this one also needs the count. The result describes
    // one reason; for several, join the texts and hand them to excluded.
    virtual QString exclusion(const QString& reason, const QString& count) const;
    // DRAFT, SENDING, SENT and CANCELLED. The codes are compared with their case, as QString
    // comparison does by default, so "sent" would not count as SENT.
    virtual QString campaignStatus(const QString& code) const;
    // PROMO_CODE or BONUS. A campaign without an offer has neither code and takes the fallback, so
    // test codes against that case as well when the wording changes. campaignLine has a parameter
    // of the same name, which hides this method there.
    virtual QString offer(const QString& code) const;
    // Lists NAME, BONUS, BALANCE and CODE, which answer to the fixed texts tokenName, tokenBonus,
    // tokenBalance and tokenCode. A fifth kind of value needs a branch here, a token text and a
    // mention in tokensHelp, or the user could pick a value the help does not explain.
    virtual QString paramValue(const QString& code) const;
    // SERVICE is tested and the other kind is what remains, so an empty or new kind is shown as
    // that other one. This matters when a template is read from data in which the kind may be
    // absent.
    virtual QString templateKind(const QString& code) const;

    // The size is text and follows the rule of crmCountForm: "1 021" ends in 21 and takes the one
    // form, "1 011" ends in 11 and takes the many form.
    virtual QString customersCount(const QString& size) const;
    // A whole phrase for a span of days and not just the noun of days, because the words around a
    // number differ between the two languages and a derived class must be able to replace the
    // phrase entirely.
    virtual QString forDays(int days) const;
    // The noun follows the number by the Russian rule: 1 and 21 take one form, 2 to 4 and 22
    // another, 5, 11 and 14 a third. The last two digits decide first, so 11 to 14 do not go with
    // 1 to 4. Parameters called days in other methods hide this one in their bodies.
    virtual QString days(int days) const;
    // The date says how fresh the figures are, so take it from the data that was loaded and not
    // from the clock, or stale figures would look current.
    virtual QString dataAsOf(const QString& date) const;
    // The name is inserted as it stands. A language that changes a noun's ending after such a
    // phrase can't do so to a free name, so the wording around it has to carry the grammar.
    virtual QString audienceOf(const QString& name) const;
    // The date, then the guests who get the message, then those held back as control. campaignLine
    // and campaignAudience also have treatment before control, so keep that order in a new method
    // of this family.
    virtual QString audienceLine(const QString& date, const QString& treatment, const QString& control) const;
    // The attribution window ends on the date; while it is open the text says so.
    virtual QString attributionUntil(const QString& days, const QString& date, bool open) const;
    // Six texts in a row, of which five are figures: guests, buyers, conversion, revenue, margin.
    // A swap of two compiles, so follow the order strictly. The group comes as words, looked up
    // through the method group before the call; in the body that name means the parameter.
    virtual QString audienceGroup(const QString& group, const QString& guests, const QString& buyers,
                                  const QString& conversion, const QString& revenue,
                                  const QString& margin) const;
    // Takes the reasons as one joined text, made of results of exclusion. With nobody excluded the
    // list is empty and the sentence would end after its opening words, so skip the call then.
    virtual QString excluded(const QString& list) const;
    // Both differences arrive as text, so the plus or minus has to be in them already: no number
    // reaches this method from which a sign could be worked out. For a conversion of 12 against
    // 9.5 the caller passes "+2.5" or its local form.
    virtual QString uplift(const QString& points, const QString& revenue) const;
    // Counts the groups picked, not the people in them; audienceSummaryPeople is the one for
    // people. Both take an int, so mixing them up compiles.
    virtual QString audienceSummaryGroups(int groups) const;
    // The number of guests for the summary, to which audienceSummaryHand may be added. As that
    // text can be empty, put in the separator between the two only when it is not.
    virtual QString audienceSummaryPeople(int guests) const;
    // The guests added and removed by hand, each part only above 0; empty when neither is.
    virtual QString audienceSummaryHand(int added, int removed) const;
    // A single count with a sentence of its own, where audienceSummaryHand covers added and
    // removed together. It has no rule for 0, so a caller that wants silence at 0 has to leave the
    // call out.
    virtual QString audienceAddedCount(int count) const;
    // The count is an int, so both the noun and a verb that agrees with it can be chosen: in
    // Russian the verb after 1 and 21 is singular. The opposite count has a method of its own,
    // audienceWontReceive, and no negative number should be used for it.
    virtual QString audienceWillReceive(int count) const;
    // The other half of audienceWillReceive. Take both numbers from the same calculation, so that
    // together they make up the audience on the screen.
    virtual QString audienceWontReceive(int count) const;
    // Same parameter as audienceWillReceive but a separate text. Keep to one of the two families
    // within a view, because rewording one does not touch the other.
    virtual QString peopleWillReceive(int count) const;
    // Goes with peopleWillReceive in the way audienceWontReceive goes with audienceWillReceive;
    // the four have one signature, so a wrong pick shows up in the wording alone.
    virtual QString peopleWontReceive(int count) const;
    // The first of five counts that break down an audience. For a single person the fixed list has
    // the matching state texts, here audienceStateLater, so a change of term has to be made in
    // both places.
    virtual QString audienceLater(int count) const;
    // Counts the control group. Unlike the counts around it, it has no audienceState text of its
    // own in the fixed list, where the general term is controlGroup.
    virtual QString audienceControl(int count) const;
    // The count to go with the fixed text audienceStateNoConsent. A number of 0 has no special
    // wording in this interface, so show the line just for counts above 0 if empty reasons are to
    // stay out.
    virtual QString audienceNoConsent(int count) const;
    // Pairs with audienceStateTooOften. How often is too often is decided where the audience is
    // counted; this method gets the resulting number alone.
    virtual QString audienceTooOften(int count) const;
    // Pairs with audienceStateRemoved. The same number is the second argument of
    // audienceSummaryHand, so both texts should be refreshed after a guest is removed or put back.
    virtual QString audienceRemovedByYou(int count) const;
    // The offer has to arrive as the text to show, for instance from campaignBonus or the method
    // offer. In the body the parameter hides that method, so a code passed by mistake would be
    // printed as a code.
    virtual QString campaignLine(const QString& treatment, const QString& control,
                                 const QString& offer) const;
    // Amount first, then the days the bonus lasts, both as text. Two bare numbers such as "500"
    // and "30" look alike to the compiler, and swapped they promise the guest a different bonus.
    virtual QString campaignBonus(const QString& amount, const QString& days) const;
    // The two counts of campaignLine without the offer. Use the same formatted values in both, so
    // that one campaign doesn't show two notations of one number.
    virtual QString campaignAudience(const QString& treatment, const QString& control) const;
    // Three counts that are also fields of CampaignMessageFigures, but not neighbours there: sent
    // is the first field, deferred the fifth, skipped the sixth. Pass them by field name and not
    // by position.
    virtual QString campaignSent(const QString& sent, const QString& deferred, const QString& skipped) const;
    // Takes the same days and date as attributionUntil but no flag for an open window, so this
    // text can't say whether the window is still running. Where that matters, call
    // attributionUntil.
    virtual QString campaignAttribution(const QString& days, const QString& date) const;
    // The heading of a group's result. CampaignGroupFigures holds neither the group's name nor its
    // number of guests, so this text has to stand beside campaignGroupLine for the figures to be
    // readable.
    virtual QString campaignGroup(const QString& group, const QString& guests) const;
    // A definition needs just its eight labels in the language concerned; _recordLine adds the
    // values. This keeps the pairing of figures and labels in one place for the base and the
    // derived class. Passed by const reference, as the struct holds eight strings.
    virtual QString campaignGroupLine(const CampaignGroupFigures& figures) const;
    // Works like campaignGroupLine, with _messageCounts and seven labels from sent to failed. A
    // new count means a new field, a new value in the helper and a new label in both languages,
    // all in one change.
    virtual QString campaignMessages(const CampaignMessageFigures& counts) const;
    // The conversion half of uplift, for places with no revenue to show. The points carry their
    // sign already, and the wording should not add a second one.
    virtual QString conversionUplift(const QString& points) const;
    // Names the campaign, so that the user sees which one is to be stopped. The parameter hides
    // the fixed text name() in the body.
    virtual QString stopCampaign(const QString& name) const;
    // For a template by its name, while the text shown afterwards, templateSwitchedOff, is fixed.
    // switchOffCode is the same kind of text for a promo code; the arguments are of one type, so
    // pick by the object and not by the signature.
    virtual QString switchOffTemplate(const QString& name) const;
    // Takes the slot as a number, as valueSlot does. Both have to get the same numbering for one
    // slot, or the caption would point to a different place in the template than the value field.
    virtual QString param(int slot) const;
    // The label of a template slot's value; screens also take it as a label function of the slot.
    virtual QString valueSlot(int slot) const;
    // The tokens a message text may carry; bonus and balance only with the loyalty program on.
    virtual QString tokensHelp(bool loyaltyOn) const;

    // Choices by code for promotions and the bonus wallet; phaseFilter answers the missing code,
    // the filter for all phases, first.
    virtual QString mechanic(const QString& code) const;
    // Lists running and planned in lower case, unlike the capital codes of most choices here.
    // Other phases share the last text, so a further phase that should read differently needs a
    // branch before the fallback.
    virtual QString phase(const QString& code) const;
    // std::nullopt is the choice of all phases and an empty string is not the same thing: it is a
    // code that matches none. It has no entry in CRM_TEXTS_CHOICES, so a phase added to phase has
    // to be added here by hand as well.
    virtual QString phaseFilter(const std::optional<QString>& code) const;
    // The codes are month and previousMonth. The words it returns go into economics, discountsFor
    // and promotionsSummary, so a new wording has to read well in the three sentences, with its
    // case and its small or capital first letter.
    virtual QString economicsPeriod(const QString& code) const;
    // Six kinds of wallet entry, from EARN to OPENING. The kind alone doesn't say where the entry
    // came from; that is the separate code for txSource, so an entry is described by two lookups.
    virtual QString txType(const QString& code) const;
    // Seven codes, read together with txType: one source can stand with different kinds of entry,
    // so keep its wording neutral as to whether bonuses were added or taken. MERGE is also known
    // to consentSource, with a text of its own.
    virtual QString txSource(const QString& code) const;
    // Answers both values despite its name: pass the flag itself and don't call it just when the
    // flag is true. It is no choice by code, hence no entry in CRM_TEXTS_CHOICES.
    virtual QString yes(bool value) const;

    // The percent comes as text, so a fraction keeps the decimal sign the caller has given it. The
    // percent sign must come from one side alone, either this wording or the argument.
    virtual QString percentOff(const QString& percent) const;
    // The fixed-sum counterpart of percentOff. Both take one QString, so the choice between them
    // has to follow the kind of discount: "10" is valid input for either and means something quite
    // different.
    virtual QString amountOff(const QString& amount) const;
    // The number to buy comes first and the number given free second, like the fixed texts buyN
    // and getMFree: nPlusM("2", "1") is for two bought and one free. Swapped, it would announce a
    // far more generous promotion.
    virtual QString nPlusM(const QString& n, const QString& m) const;
    // "From an amount"; the Kazakh amount takes the ablative when it reads as one.
    virtual QString fromSum(const QString& amount) const;
    // Tells how many categories a rule covers instead of naming them. An empty choice of
    // categories is the number 0 here, so a rule that applies to the whole order has to be caught
    // before the call.
    virtual QString categoriesCount(int count) const;
    // The group here is a free name, not a code such as CONTROL for the method group, which the
    // parameter hides in the body.
    virtual QString groupNamed(const QString& group) const;
    // The number as text, in a parameter that has the method's name and hides it. The plain
    // caption without a value is the fixed priorityLabel.
    virtual QString priority(const QString& priority) const;
    // Takes the words to put in quotes, not a code. For a system segment look it up first, as in
    // segmentQuoted(segment("VIP")); a segment made by the user goes in under its own name, which
    // segment would not recognise.
    virtual QString segmentQuoted(const QString& label) const;
    // An end of std::nullopt means that the period is open. An empty string would count as an end
    // date that is there, so convert a blank date to std::nullopt. The start is required and has
    // no such way out.
    virtual QString period(const QString& from, const std::optional<QString>& to) const;
    // The version is an int here but text in versionPeriod and ruleVersion, so a call copied from
    // one to another needs the number converted.
    virtual QString sourceVersion(const QString& name, int version) const;
    // The period comes as finished words, normally the result of the method period, which the
    // parameter hides in the body. The case of an open end has been settled in that text already.
    virtual QString versionPeriod(const QString& version, const QString& period) const;
    // These three take the period words of economicsPeriod.
    virtual QString economics(const QString& period) const;
    // Give it the words from economicsPeriod and not the code: discountsFor("month") would put the
    // raw code into the caption.
    virtual QString discountsFor(const QString& period) const;
    // Takes an amount, though it stands next to methods that take a period and has the same
    // signature; the compiler does not notice a mix-up with discountsFor.
    virtual QString discountsValue(const QString& amount) const;
    // The period words first, then the total, then the number of orders. Total and orders have to
    // be computed for that same period, as nothing here ties them to it.
    virtual QString promotionsSummary(const QString& period, const QString& total,
                                      const QString& orders) const;
    virtual QString archiveNamed(const QString& name) const;
    // Has the signature of archiveNamed and a very similar name, but its own entry in
    // CRM_TEXTS_WITH_PARAMS, so both need an override. When one is reworded, look at the other, as
    // they may appear in the same step.
    virtual QString toArchiveNamed(const QString& name) const;
    // Version and date are both text, version first. sourceVersion takes its version second and as
    // an int, so the order of one is no guide to the other.
    virtual QString ruleVersion(const QString& version, const QString& date) const;
    // A promo code's uses: the total limit and the end date only when there are ones, the limit per
    // guest or the no-limit word.
    virtual QString codeUses(const QString& used, const std::optional<QString>& total,
                             const std::optional<QString>& perGuest,
                             const std::optional<QString>& until) const;
    // The number of codes made in one go, as an int: for 1 the noun is singular, for 100 it takes
    // the many form in Russian. Pass the number really created and not the number asked for, if
    // the two can differ.
    virtual QString codesCreated(int count) const;
    // Names the code that is to be switched off; codeSwitchedOff is the fixed text for when it's
    // done. The parameter hides the fixed text code() in the body.
    virtual QString switchOffCode(const QString& code) const;
    // The whole balance first, the available part second, both formatted alike by the caller. They
    // are two separate values because part of a balance may not be open for spending; swapped
    // arguments compile. The first parameter hides the method itself.
    virtual QString balance(const QString& balance, const QString& available) const;
    // The date belongs to the amount given and not to the whole balance. With several portions
    // that end on different dates, call it once per portion.
    virtual QString expires(const QString& amount, const QString& date) const;
    // Asked before a campaign goes out: its name and how many guests receive it.
    virtual QString sendCampaignQuestion(const QString& name, const QString& treatment) const;

protected:
    // The by-hand parts of an audience joined, each only when above 0.
    static QString _handParts(int added, int removed, const QString& addedWord, const QString& removedWord);
    // A campaign group's result and message counts: each label followed by its value, in the
    // order of the labels.
    static QString _recordLine(const CampaignGroupFigures& figures, const QStringList& labels);
    // The counterpart of _recordLine for message counts. Labels carry no key, so label and value
    // can be matched by position alone: the list needs seven entries in the order sent, delivered,
    // opened, clicked, deferred, skipped, failed. Static and protected, it needs no object and can
    // be called from the base class and from an override, which then differ just in the labels
    // they pass.
    static QString _messageCounts(const CampaignMessageFigures& counts, const QStringList& labels);
};
