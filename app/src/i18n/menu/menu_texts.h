/*
 * Gives the menu, recipe, purchasing and receipt screens their wording through one class of
 * virtual methods, so the same calling code works in more than one language. Two macro lists name
 * the texts: the fixed list is expanded inside the class into methods without parameters, while
 * texts that carry values are declared by hand and named again in the second list. Callers pass
 * counts as numbers, states as codes or flags, and data such as names and dates as finished
 * strings. Some results feed other calls: a place phrase goes in as where, and a code turned into
 * words goes into a sentence. The class has no data members and its text methods are const, so a
 * call leaves nothing behind in the object and calls need no particular order.
 */
#pragma once
// Texts of the menu section, the dish card, add-ons, bundles and packaging, recipes,
// purchasing and the receipt against a purchase order. Counts are whole numbers; names,
// prices, dates and place phrases come already written by the caller.

#include "i18n/common/text_group.h"

#include <QString>
#include <QStringList>

#include <optional>

// The fixed texts: their declarations, the Kazakh overrides and the tests' walk all expand
// from this one list, so a text without its Kazakh form does not link.
#define MENU_TEXTS_FIXED(X)                                                                                  \
    X(findInMenu)                                                                                            \
    X(dishesTitle)                                                                                           \
    X(menuWord)                                                                                              \
    X(loadingMenu)                                                                                           \
    X(menuEmpty)                                                                                             \
    X(menuEmptyStart)                                                                                        \
    X(noDishes)                                                                                              \
    X(noGroups)                                                                                              \
    X(expandAll)                                                                                             \
    X(collapseAll)                                                                                           \
    X(newDish)                                                                                               \
    X(newCategory)                                                                                           \
    X(addCategoryFirst)                                                                                      \
    X(pickDishTitle)                                                                                         \
    X(pickDishText)                                                                                          \
    X(checksWithoutCard)                                                                                     \
    X(semiNote)                                                                                              \
    X(notOfferedShort)                                                                                       \
    X(hiddenShort)                                                                                           \
    X(notSavedYet)                                                                                           \
    X(cardNotLoaded)                                                                                         \
    X(nothingFound)                                                                                          \
    X(tabAddons)                                                                                             \
    X(tabChefChecks)                                                                                         \
    X(toCheck)                                                                                               \
    X(colWhereSold)                                                                                          \
    X(colStop)                                                                                               \
    X(colDish)                                                                                               \
    X(dishWord)                                                                                              \
    X(colPrice)                                                                                              \
    X(category)                                                                                              \
    X(search)                                                                                                \
    X(addonGroupAction)                                                                                      \
    X(semisTitle)                                                                                            \
    X(markNoStation)                                                                                         \
    X(markUntranslated)                                                                                      \
    X(markNoSizes)                                                                                           \
    X(noPhotoMark)                                                                                           \
    X(notSelling)                                                                                            \
    X(onSale)                                                                                                \
    X(statusHidden)                                                                                          \
    X(noProduct)                                                                                             \
    X(outOfSchedule)                                                                                         \
    X(photoMissing)                                                                                          \
    X(noPhotoHint)                                                                                           \
    X(markNoRecipe)                                                                                          \
    X(addonsLike)                                                                                            \
    X(addonsHintTitle)                                                                                       \
    X(addonsHintDishes)                                                                                      \
    X(addonsHintOff)                                                                                         \
    X(bulkStopOff)                                                                                           \
    X(removeSelectedText)                                                                                    \
    X(undone)                                                                                                \
    X(undo30)                                                                                                \
    X(noDraftsChosen)                                                                                        \
    X(select)                                                                                                \
    X(selectDone)                                                                                            \
    X(bulkRemove)                                                                                            \
    X(bulkReturn)                                                                                            \
    X(bulkStop)                                                                                              \
    X(bulkChannels)                                                                                          \
    X(undo)                                                                                                  \
    X(forNetwork)                                                                                            \
    X(priceWhole)                                                                                            \
    X(priceEverywhere)                                                                                       \
    X(priceKeepOwn)                                                                                          \
    X(whereToStop)                                                                                           \
    X(stopSizes)                                                                                             \
    X(stopBranches)                                                                                          \
    X(stopChannelHelp)                                                                                       \
    X(putOnStop)                                                                                             \
    X(reasonForJournal)                                                                                      \
    X(reasonOwnWords)                                                                                        \
    X(reasonOwnHint)                                                                                         \
    X(chefIntroShort)                                                                                        \
    X(nothingToCheck)                                                                                        \
    X(nothingChecked)                                                                                        \
    X(wholeCard)                                                                                             \
    X(checked)                                                                                               \
    X(checkedByChef)                                                                                         \
    X(whatDecided)                                                                                           \
    X(newVersionNote)                                                                                        \
    X(markedChecked)                                                                                         \
    X(checkedHistoryNote)                                                                                    \
    X(schedule)                                                                                              \
    X(setSchedule)                                                                                           \
    X(ownSchedule)                                                                                           \
    X(removeSchedule)                                                                                        \
    X(removeScheduleQuestion)                                                                                \
    X(removeCategoryText)                                                                                    \
    X(removeDishText)                                                                                        \
    X(seenAtOnce)                                                                                            \
    X(loadingSchedule)                                                                                       \
    X(noScheduleCategory)                                                                                    \
    X(noScheduleDish)                                                                                        \
    X(ownDishSchedule)                                                                                       \
    X(availableNow)                                                                                          \
    X(whenSold)                                                                                              \
    X(interval)                                                                                              \
    X(intervalHelp)                                                                                          \
    X(removeInterval)                                                                                        \
    X(timeTo)                                                                                                \
    X(throughMidnight)                                                                                       \
    X(outOfScheduleTitle)                                                                                    \
    X(outHidden)                                                                                             \
    X(outShown)                                                                                              \
    X(showGrey)                                                                                              \
    X(hideOutOfSchedule)                                                                                     \
    X(categoryScheduleIntro)                                                                                 \
    X(everyDay)                                                                                              \
    X(whereActs)                                                                                             \
    X(timeFrom)                                                                                              \
    X(removeShort)                                                                                           \
    X(newDishNote)                                                                                           \
    X(createDish)                                                                                            \
    X(editMain)                                                                                              \
    X(dishNameRequired)                                                                                      \
    X(dishNameHelp)                                                                                          \
    X(descriptionHelp)                                                                                       \
    X(description)                                                                                           \
    X(descriptionKk)                                                                                         \
    X(categoryHelp)                                                                                          \
    X(inMenu)                                                                                                \
    X(collapse)                                                                                              \
    X(readOnlyMenu)                                                                                          \
    X(productHidden)                                                                                         \
    X(productHiddenWarning)                                                                                  \
    X(removeFromMenu)                                                                                        \
    X(returnToMenu)                                                                                          \
    X(nameLabel)                                                                                             \
    X(whereCooked)                                                                                           \
    X(chooseWhereCooked)                                                                                     \
    X(stationHelp)                                                                                           \
    X(noKitchenShort)                                                                                        \
    X(stationMissingTitle)                                                                                   \
    X(stationMissingText)                                                                                    \
    X(sizesAndPrices)                                                                                        \
    X(sizesNote)                                                                                             \
    X(size)                                                                                                  \
    X(sizeHint)                                                                                              \
    X(sizeHelp)                                                                                              \
    X(sizeKk)                                                                                                \
    X(sizeDetails)                                                                                           \
    X(sizeNameHelp)                                                                                          \
    X(nameAtTill)                                                                                            \
    X(nameAtTillKk)                                                                                          \
    X(priceHint)                                                                                             \
    X(noSizesHint)                                                                                           \
    X(howSold)                                                                                               \
    X(cookedShort)                                                                                           \
    X(boughtShort)                                                                                           \
    X(bundleShort)                                                                                           \
    X(producedSwitch)                                                                                        \
    X(byRecipe)                                                                                              \
    X(boughtNoRecipe)                                                                                        \
    X(compositeNote)                                                                                         \
    X(newSizeKitchenHelp)                                                                                    \
    X(newSizeBoughtHelp)                                                                                     \
    X(newSizeBundleHelp)                                                                                     \
    X(removeSize)                                                                                            \
    X(removeSizeFromSale)                                                                                    \
    X(noPrice)                                                                                               \
    X(noPriceLower)                                                                                          \
    X(priceWholeTenge)                                                                                       \
    X(costColumn)                                                                                            \
    X(marginColumn)                                                                                          \
    X(startSelling)                                                                                          \
    X(startSellingHint)                                                                                      \
    X(stopSellingHint)                                                                                       \
    X(noValidRecipe)                                                                                         \
    X(compositionRequired)                                                                                   \
    X(componentInactive)                                                                                     \
    X(checksTitle)                                                                                           \
    X(checksNote)                                                                                            \
    X(photoFromSite)                                                                                         \
    X(photoNone)                                                                                             \
    X(uploadPhoto)                                                                                           \
    X(replacePhoto)                                                                                          \
    X(removePhoto)                                                                                           \
    X(removePhotoText)                                                                                       \
    X(photoUploaded)                                                                                         \
    X(photoRemoved)                                                                                          \
    X(notAPhoto)                                                                                             \
    X(photoTooBig)                                                                                           \
    X(pricesNotLoaded)                                                                                       \
    X(newMark)                                                                                               \
    X(newMarkNote)                                                                                           \
    X(newUntil)                                                                                              \
    X(newUntilNone)                                                                                          \
    X(newUntilClear)                                                                                         \
    X(pickDate)                                                                                              \
    X(stopByBranches)                                                                                        \
    X(stopByBranchesNote)                                                                                    \
    X(stopRightsNote)                                                                                        \
    X(allBranches)                                                                                           \
    X(everywhereLower)                                                                                       \
    X(reasonNotGiven)                                                                                        \
    X(backWithAddon)                                                                                         \
    X(backByItself)                                                                                          \
    X(pricesOfSize)                                                                                          \
    X(priceRules)                                                                                            \
    X(pricesChangedBy)                                                                                       \
    X(noPriceNotSelling)                                                                                     \
    X(addPrice)                                                                                              \
    X(separatePrice)                                                                                         \
    X(separatePriceNote)                                                                                     \
    X(forWhom)                                                                                               \
    X(whereSold)                                                                                             \
    X(everywhere)                                                                                            \
    X(priceChannelChoice)                                                                                    \
    X(priceScopeChoice)                                                                                      \
    X(priceAggregatorChoice)                                                                                 \
    X(allAggregators)                                                                                        \
    X(aggregatorPriceNote)                                                                                   \
    X(allCityBranches)                                                                                       \
    X(otherCity)                                                                                             \
    X(otherBranch)                                                                                           \
    X(cityOfBranch)                                                                                          \
    X(fromDateTime)                                                                                          \
    X(rightAway)                                                                                             \
    X(pastMoment)                                                                                            \
    X(wholeTenge)                                                                                            \
    X(priceReasonHelp)                                                                                       \
    X(priceReasonHint)                                                                                       \
    X(reasonTooShort)                                                                                        \
    X(oldPricesNote)                                                                                         \
    X(priceSaved)                                                                                            \
    X(backToCommonPrice)                                                                                     \
    X(commonPriceBack)                                                                                       \
    X(wholeNetwork)                                                                                          \
    X(reason)                                                                                                \
    X(fromWhen)                                                                                              \
    X(aggregator)                                                                                            \
    X(guestPaysFailed)                                                                                       \
    X(notSoldNow)                                                                                            \
    X(notShownAt)                                                                                            \
    X(aggregatorsTitle)                                                                                      \
    X(aggregatorsNote)                                                                                       \
    X(aggregatorsChangedBy)                                                                                  \
    X(aggregatorsLevel)                                                                                      \
    X(aggregatorsLevelHelp)                                                                                  \
    X(shownByDefault)                                                                                        \
    X(setHere)                                                                                               \
    X(resetToAbove)                                                                                          \
    X(createCategory)                                                                                        \
    X(categoryNameRequired)                                                                                  \
    X(categoryNameHelp)                                                                                      \
    X(categoryHint)                                                                                          \
    X(hiddenInMenu)                                                                                          \
    X(categoryHiddenWarning)                                                                                 \
    X(sortOrder)                                                                                             \
    X(sortOrderHelp)                                                                                         \
    X(sortOrderInvalid)                                                                                      \
    X(categoryOrder)                                                                                         \
    X(categoryOrderNote)                                                                                     \
    X(dishOrder)                                                                                             \
    X(dishOrderNote)                                                                                         \
    X(moveUp)                                                                                                \
    X(moveDown)                                                                                              \
    X(newCardNote)                                                                                           \
    X(categoryStopHeader)                                                                                    \
    X(categoryStopAll)                                                                                       \
    X(categoryLift)                                                                                          \
    X(categoryLiftText)                                                                                      \
    X(newAddonGroup)                                                                                         \
    X(createGroup)                                                                                           \
    X(addonGroupWord)                                                                                        \
    X(groupNameLabel)                                                                                        \
    X(groupNameHelp)                                                                                         \
    X(groupNameRequired)                                                                                     \
    X(defaultGroupName)                                                                                      \
    X(groupMin)                                                                                              \
    X(groupMinHelp)                                                                                          \
    X(groupMax)                                                                                              \
    X(groupMaxHelp)                                                                                          \
    X(groupRuleInvalid)                                                                                      \
    X(requiredOne)                                                                                           \
    X(optionalSeveral)                                                                                       \
    X(ruleOne)                                                                                               \
    X(ruleOptional)                                                                                          \
    X(groupEmpty)                                                                                            \
    X(groupHidden)                                                                                           \
    X(emptyGroupHidden)                                                                                      \
    X(removeGroup)                                                                                           \
    X(removeGroupText)                                                                                       \
    X(noDishGroups)                                                                                          \
    X(openGroupCard)                                                                                         \
    X(detachGroup)                                                                                           \
    X(detachGroupText)                                                                                       \
    X(addAddon)                                                                                              \
    X(add)                                                                                                   \
    X(create)                                                                                                \
    X(notOffered)                                                                                            \
    X(newAddonTitle)                                                                                         \
    X(createAddon)                                                                                           \
    X(addon)                                                                                                 \
    X(addonNameHelp)                                                                                         \
    X(addonNameRequired)                                                                                     \
    X(nameKk)                                                                                                \
    X(nameKkHelp)                                                                                            \
    X(addonArticleHelp)                                                                                      \
    X(addonGroupHelp)                                                                                        \
    X(addGroupFirst)                                                                                         \
    X(priceTenge)                                                                                            \
    X(addonPriceHelp)                                                                                        \
    X(addonPriceInvalid)                                                                                     \
    X(addonHidden)                                                                                           \
    X(removeAddon)                                                                                           \
    X(removeAddonText)                                                                                       \
    X(addonDishes)                                                                                           \
    X(addonDishesNote)                                                                                       \
    X(findDish)                                                                                              \
    X(addonStopNote)                                                                                         \
    X(markStop)                                                                                              \
    X(giveBack)                                                                                              \
    X(article)                                                                                               \
    X(addonTakes)                                                                                            \
    X(addonTakesNote)                                                                                        \
    X(addonTakesNothing)                                                                                     \
    X(product)                                                                                               \
    X(removeFromComposition)                                                                                 \
    X(deltaQtyInvalid)                                                                                       \
    X(unknownItem)                                                                                           \
    X(compositionTitle)                                                                                      \
    X(compositionNote)                                                                                       \
    X(compositionEmpty)                                                                                      \
    X(addSlot)                                                                                               \
    X(removeSlot)                                                                                            \
    X(slotName)                                                                                              \
    X(slotNameHint)                                                                                          \
    X(slotNameNeeded)                                                                                        \
    X(slotQty)                                                                                               \
    X(slotFixed)                                                                                             \
    X(slotChoice)                                                                                            \
    X(addOption)                                                                                             \
    X(extraCharge)                                                                                           \
    X(noDishesToAdd)                                                                                         \
    X(saveComposition)                                                                                       \
    X(compositionSaved)                                                                                      \
    X(remove)                                                                                                \
    X(byDefault)                                                                                             \
    X(packagingTitle)                                                                                        \
    X(packagingNote)                                                                                         \
    X(packagingNone)                                                                                         \
    X(packagingItem)                                                                                         \
    X(addPackaging)                                                                                          \
    X(packagingLineNeeded)                                                                                   \
    X(savePackaging)                                                                                         \
    X(packagingSaved)                                                                                        \
    X(qtyLabel)                                                                                              \
    X(createRecipe)                                                                                          \
    X(noRecipeDish)                                                                                          \
    X(noRecipeSemi)                                                                                          \
    X(recipeImmutableNote)                                                                                   \
    X(noComposition)                                                                                         \
    X(emptyDraftHint)                                                                                        \
    X(piecesQty)                                                                                             \
    X(net)                                                                                                   \
    X(gross)                                                                                                 \
    X(actsInNetwork)                                                                                         \
    X(actsInCity)                                                                                            \
    X(edit)                                                                                                  \
    X(colSum)                                                                                                \
    X(recipe)                                                                                                \
    X(hideVersions)                                                                                          \
    X(compareWithActive)                                                                                     \
    X(noChangesYet)                                                                                          \
    X(showChanges)                                                                                           \
    X(hideChanges)                                                                                           \
    X(cancelChanges)                                                                                         \
    X(changesCancelled)                                                                                      \
    X(changesCancelledReason)                                                                                \
    X(discardDraft)                                                                                          \
    X(discardNote)                                                                                           \
    X(submitForApproval)                                                                                     \
    X(draftSubmitted)                                                                                        \
    X(returnForRework)                                                                                       \
    X(approve)                                                                                               \
    X(approveDraft)                                                                                          \
    X(approveNote)                                                                                           \
    X(whatChanged)                                                                                           \
    X(approveReasonHelp)                                                                                     \
    X(effectiveFromLabel)                                                                                    \
    X(fromNow)                                                                                               \
    X(pickDay)                                                                                               \
    X(pastDayNote)                                                                                           \
    X(startSellingToo)                                                                                       \
    X(startSellingTooNote)                                                                                   \
    X(versionApproved)                                                                                       \
    X(recalcNote)                                                                                            \
    X(noRecalc)                                                                                              \
    X(recalc)                                                                                                \
    X(totalPerPortion)                                                                                       \
    X(output)                                                                                                \
    X(packagingCost)                                                                                         \
    X(costByAverage)                                                                                         \
    X(noStockPrice)                                                                                          \
    X(incompleteCost)                                                                                        \
    X(roundedNote)                                                                                           \
    X(products)                                                                                              \
    X(addProductHelp)                                                                                        \
    X(typeMoreLetters)                                                                                       \
    X(createAndUse)                                                                                          \
    X(itemNameHelp)                                                                                          \
    X(itemNameRequired)                                                                                      \
    X(itemKindHelp)                                                                                          \
    X(itemKindFixed)                                                                                         \
    X(itemGroupHelp)                                                                                         \
    X(itemBaseUnitHelp)                                                                                      \
    X(itemPackage)                                                                                           \
    X(itemPackageHelp)                                                                                       \
    X(noPackage)                                                                                             \
    X(packageFactorRequired)                                                                                 \
    X(itemAlreadyMade)                                                                                       \
    X(addItem)                                                                                               \
    X(newItemTitle)                                                                                          \
    X(kind)                                                                                                  \
    X(baseUnit)                                                                                              \
    X(tabNeed)                                                                                               \
    X(tabSupplierOrders)                                                                                     \
    X(tabSuppliers)                                                                                          \
    X(needSearchHint)                                                                                        \
    X(kitchenRequest)                                                                                        \
    X(requested)                                                                                             \
    X(dailyUse)                                                                                              \
    X(stockHidden)                                                                                           \
    X(noSupplier)                                                                                            \
    X(noSupplierChosen)                                                                                      \
    X(metricLines)                                                                                           \
    X(metricOnWay)                                                                                           \
    X(metricChoose)                                                                                          \
    X(metricNone)                                                                                            \
    X(awaitedTitle)                                                                                          \
    X(noOpenOrders)                                                                                          \
    X(noRequests)                                                                                            \
    X(makeOrdersNote)                                                                                        \
    X(checkOrdersNote)                                                                                       \
    X(ordersNotMade)                                                                                         \
    X(branch)                                                                                                \
    X(colStock)                                                                                              \
    X(onTheWay)                                                                                              \
    X(chooseSupplier)                                                                                        \
    X(openOrder)                                                                                             \
    X(noOrders)                                                                                              \
    X(awaited)                                                                                               \
    X(orderLinesTitle)                                                                                       \
    X(item)                                                                                                  \
    X(ordered)                                                                                               \
    X(orderTotal)                                                                                            \
    X(orderApproved)                                                                                         \
    X(markSent)                                                                                              \
    X(howSent)                                                                                               \
    X(markedSent)                                                                                            \
    X(supplierConfirmed)                                                                                     \
    X(markedConfirmed)                                                                                       \
    X(messageTitle)                                                                                          \
    X(messageLater)                                                                                          \
    X(copied)                                                                                                \
    X(whatsappLink)                                                                                          \
    X(linkCopied)                                                                                            \
    X(whatsappNote)                                                                                          \
    X(cancelOrder)                                                                                           \
    X(orderCancelled)                                                                                        \
    X(closeShort)                                                                                            \
    X(closeShortNote)                                                                                        \
    X(closedShort)                                                                                           \
    X(stockNetNote)                                                                                          \
    X(orderReceipts)                                                                                         \
    X(receiveDelivery)                                                                                       \
    X(continueReceipt)                                                                                       \
    X(colOrder)                                                                                              \
    X(colSupplier)                                                                                           \
    X(colWarehouse)                                                                                          \
    X(colStatus)                                                                                             \
    X(noPriceShort)                                                                                          \
    X(package)                                                                                               \
    X(colReceived)                                                                                           \
    X(colChange)                                                                                             \
    X(history)                                                                                               \
    X(copy)                                                                                                  \
    X(noSuppliers)                                                                                           \
    X(newSupplier)                                                                                           \
    X(suppliersNoteManage)                                                                                   \
    X(suppliersNoteView)                                                                                     \
    X(createSupplier)                                                                                        \
    X(supplierNameHelp)                                                                                      \
    X(contactName)                                                                                           \
    X(phoneHelp)                                                                                             \
    X(supplierWhatsapp)                                                                                      \
    X(whatsappHelp)                                                                                          \
    X(leadTimeDays)                                                                                          \
    X(leadTimeHelp)                                                                                          \
    X(minOrderAmount)                                                                                        \
    X(minOrderHelp)                                                                                          \
    X(paymentDelayDays)                                                                                      \
    X(paymentDelayHelp)                                                                                      \
    X(missingSupplierName)                                                                                   \
    X(missingPhone)                                                                                          \
    X(missingWhatsapp)                                                                                       \
    X(missingLeadTime)                                                                                       \
    X(missingMinOrder)                                                                                       \
    X(missingPaymentDelay)                                                                                   \
    X(supplierCreated)                                                                                       \
    X(supplierName)                                                                                          \
    X(phone)                                                                                                 \
    X(supplierNotLoaded)                                                                                     \
    X(supplierItems)                                                                                         \
    X(noSupplierItems)                                                                                       \
    X(newSupplierItem)                                                                                       \
    X(paymentDelay)                                                                                          \
    X(paymentDelaySaved)                                                                                     \
    X(changePrice)                                                                                           \
    X(newPrice)                                                                                              \
    X(whyPrice)                                                                                              \
    X(ownReason)                                                                                             \
    X(savePrice)                                                                                             \
    X(missingPrice)                                                                                          \
    X(missingPriceReason)                                                                                    \
    X(priceJournal)                                                                                          \
    X(journalAllItems)                                                                                       \
    X(noPriceChanges)                                                                                        \
    X(noItemPriceChanges)                                                                                    \
    X(itemColumn)                                                                                            \
    X(save)                                                                                                  \
    X(missingReason)                                                                                         \
    X(addSupplierItem)                                                                                       \
    X(stockItemHint)                                                                                         \
    X(stockItemFindHelp)                                                                                     \
    X(otherStockItem)                                                                                        \
    X(itemNameAtSupplier)                                                                                    \
    X(purchaseUnit)                                                                                          \
    X(grossHelp)                                                                                             \
    X(netHelp)                                                                                               \
    X(firstPriceHelp)                                                                                        \
    X(missingStockItem)                                                                                      \
    X(missingItemName)                                                                                       \
    X(missingPurchaseUnit)                                                                                   \
    X(missingNet)                                                                                            \
    X(netAboveGross)                                                                                         \
    X(missingFirstPrice)                                                                                     \
    X(supplierItemAdded)                                                                                     \
    X(stockItemsNotLoaded)                                                                                   \
    X(stockItem)                                                                                             \
    X(receiptHead)                                                                                           \
    X(loadingReceipt)                                                                                        \
    X(readyReason)                                                                                           \
    X(acceptedAt)                                                                                            \
    X(postedAt)                                                                                              \
    X(cancelReason)                                                                                          \
    X(receiptLinesTitle)                                                                                     \
    X(brought)                                                                                               \
    X(difference)                                                                                            \
    X(rejected)                                                                                              \
    X(expiry)                                                                                                \
    X(needExpiry)                                                                                            \
    X(needExpiryShort)                                                                                       \
    X(none)                                                                                                  \
    X(receivedLabel)                                                                                         \
    X(rejectedLabel)                                                                                         \
    X(rejectedHelp)                                                                                          \
    X(rejectWhat)                                                                                            \
    X(overReason)                                                                                            \
    X(lotNo)                                                                                                 \
    X(expiryRequired)                                                                                        \
    X(pickExpiryDate)                                                                                        \
    X(sendToCheck)                                                                                           \
    X(onCheck)                                                                                               \
    X(readyToPost)                                                                                           \
    X(receiptReady)                                                                                          \
    X(stepBack)                                                                                              \
    X(steppedBack)                                                                                           \
    X(confirmReceipt)                                                                                        \
    X(post)                                                                                                  \
    X(postReceiptQuestion)                                                                                   \
    X(postReceiptText)                                                                                       \
    X(receiptPosted)                                                                                         \
    X(stockIncome)                                                                                           \
    X(cancelReceipt)                                                                                         \
    X(cancelAction)                                                                                          \
    X(slotQtyNeeded)                                                                                         \
    X(addonReplacesRequired)                                                                                 \
    X(bulkHide)                                                                                              \
    X(bulkStopOn)                                                                                        \
    X(chooseSupplierHint)                                                                                \
    X(openMadeOrder)                                                                                     \
    X(colBranch)                                                                                         \
    X(colOnWay)                                                                                          \
    X(orderColumn)                                                                                       \
    X(supplierLabel)                                                                                     \
    X(warehouseLabel)                                                                                    \
    X(statusColumn)                                                                                      \
    X(sumColumn)                                                                                         \
    X(withoutPrice)                                                                                      \
    X(packageColumn)                                                                                     \
    X(receivedColumn)                                                                                    \
    X(priceColumn)                                                                                       \
    X(copyText)                                                                                          \
    X(historyTitle)                                                                                      \
    X(changeEvent)                                                                                       \
    X(noPurchaseOrders)                                                                                  \
    X(receiptsNotLoaded)                                                                                 \
    X(awaitedNotLoaded)                                                                                  \
    X(reloadOrder)

// Texts with parameters; the Kazakh header checks that each one is its own.
#define MENU_TEXTS_WITH_PARAMS(X)                                                                            \
    X(allCategories)                                                                                         \
    X(filterName)                                                                                            \
    X(semiFound)                                                                                             \
    X(offeredShort)                                                                                          \
    X(versionNote)                                                                                           \
    X(withoutRecipe)                                                                                         \
    X(addonsHintText)                                                                                        \
    X(addonsHintAnswered)                                                                                    \
    X(addonsHintOffDone)                                                                                     \
    X(pickOnScreen)                                                                                          \
    X(pickAllByFilter)                                                                                       \
    X(channelSell)                                                                                           \
    X(attachGroupItem)                                                                                       \
    X(detachGroupItem)                                                                                       \
    X(removeSelected)                                                                                        \
    X(stopManyTitle)                                                                                         \
    X(stopManyNote)                                                                                          \
    X(stoppedMany)                                                                                           \
    X(channelMany)                                                                                           \
    X(attachedMany)                                                                                          \
    X(detachedMany)                                                                                          \
    X(movedMany)                                                                                             \
    X(shownMany)                                                                                             \
    X(hiddenMany)                                                                                            \
    X(dishesCount)                                                                                           \
    X(selectedCount)                                                                                         \
    X(stopTitle)                                                                                             \
    X(stopScopeNote)                                                                                         \
    X(stopped)                                                                                               \
    X(unstopTitle)                                                                                           \
    X(unstopText)                                                                                            \
    X(stopShort)                                                                                             \
    X(channelSwitched)                                                                                       \
    X(channel)                                                                                               \
    X(channelOn)                                                                                             \
    X(channelOff)                                                                                            \
    X(channelOffIn)                                                                                          \
    X(forBranch)                                                                                             \
    X(forCity)                                                                                               \
    X(priceChangeText)                                                                                       \
    X(ownPriceIn)                                                                                            \
    X(priceOfLevel)                                                                                          \
    X(priceFrom)                                                                                             \
    X(branchPrice)                                                                                           \
    X(onlyChannel)                                                                                           \
    X(stopReason)                                                                                            \
    X(decision)                                                                                              \
    X(rowOf)                                                                                                 \
    X(categoryScheduleActs)                                                                                  \
    X(whereChannels)                                                                                         \
    X(unavailable)                                                                                           \
    X(inKazakh)                                                                                              \
    X(removeDishTitle)                                                                                       \
    X(stationOf)                                                                                             \
    X(recipeOf)                                                                                              \
    X(startSellingTitle)                                                                                     \
    X(stopSellingTitle)                                                                                      \
    X(checkCostHigh)                                                                                         \
    X(checkCostLow)                                                                                          \
    X(checkPriceZero)                                                                                        \
    X(removePhotoTitle)                                                                                      \
    X(newUntilDay)                                                                                           \
    X(stopWhere)                                                                                             \
    X(stoppedInBranches)                                                                                     \
    X(onlyIn)                                                                                                \
    X(manualSince)                                                                                           \
    X(notSoldHere)                                                                                           \
    X(stoppedToast)                                                                                          \
    X(backOnSale)                                                                                            \
    X(reasonOf)                                                                                              \
    X(cityNamed)                                                                                             \
    X(onlyBranch)                                                                                            \
    X(startsAt)                                                                                              \
    X(actsSince)                                                                                             \
    X(actsFromTo)                                                                                            \
    X(actedUntil)                                                                                            \
    X(guestPaysNow)                                                                                          \
    X(offInBranch)                                                                                           \
    X(offInPart)                                                                                             \
    X(otherwiseIn)                                                                                           \
    X(showAt)                                                                                                \
    X(asAbove)                                                                                               \
    X(categoryDishes)                                                                                        \
    X(removeCategoryTitle)                                                                                   \
    X(categoryLiftTitle)                                                                                     \
    X(categoryStoppedCount)                                                                                  \
    X(categoryNothingStopped)                                                                                \
    X(categoryStoppedToast)                                                                                  \
    X(categoryBackToast)                                                                                     \
    X(ruleRange)                                                                                             \
    X(removeGroupTitle)                                                                                      \
    X(dishGroupsNote)                                                                                        \
    X(detachGroupTitle)                                                                                      \
    X(addonPriceForSize)                                                                                     \
    X(removeAddonTitle)                                                                                      \
    X(addonDishesCount)                                                                                      \
    X(addonStoppedToast)                                                                                     \
    X(deltaForSize)                                                                                          \
    X(slotEmpty)                                                                                             \
    X(checkSmallQty)                                                                                         \
    X(pendingLineHint)                                                                                       \
    X(chefChecksOnCard)                                                                                      \
    X(actsInBranch)                                                                                          \
    X(versionsCount)                                                                                         \
    X(statusOfVersion)                                                                                       \
    X(recipeStatus)                                                                                          \
    X(madeBy)                                                                                                \
    X(approvedBy)                                                                                            \
    X(versionFromTo)                                                                                         \
    X(changesSince)                                                                                          \
    X(compareAdded)                                                                                          \
    X(compareRemoved)                                                                                        \
    X(compareChanged)                                                                                        \
    X(compareCost)                                                                                           \
    X(versionOf)                                                                                             \
    X(versionHead)                                                                                           \
    X(since)                                                                                                 \
    X(wasOf)                                                                                                 \
    X(draftCreated)                                                                                          \
    X(draftOfVersion)                                                                                        \
    X(changedLines)                                                                                          \
    X(approveVersion)                                                                                        \
    X(dayBeforeActive)                                                                                       \
    X(recalcQuestion)                                                                                        \
    X(recalcCost)                                                                                            \
    X(recalcWithoutRecipe)                                                                                   \
    X(recalcDone)                                                                                            \
    X(costByAverageOn)                                                                                       \
    X(createItemNamed)                                                                                       \
    X(packageFactor)                                                                                         \
    X(packageFactorHelp)                                                                                     \
    X(itemKind)                                                                                              \
    X(unitName)                                                                                              \
    X(needSubtitle)                                                                                          \
    X(stockOf)                                                                                               \
    X(linesShort)                                                                                            \
    X(arrives)                                                                                               \
    X(moreOrders)                                                                                            \
    X(selectedSummary)                                                                                       \
    X(makeOrders)                                                                                            \
    X(draftsMade)                                                                                            \
    X(lineSkipped)                                                                                           \
    X(orderStatus)                                                                                           \
    X(orderTitle)                                                                                            \
    X(warehouseOf)                                                                                           \
    X(expectedOf)                                                                                            \
    X(lineFacts)                                                                                             \
    X(waiting)                                                                                               \
    X(orderWarning)                                                                                          \
    X(sendChannel)                                                                                           \
    X(receiptAt)                                                                                             \
    X(minOrder)                                                                                              \
    X(leadTime)                                                                                              \
    X(paymentDelayValue)                                                                                     \
    X(priceOf)                                                                                               \
    X(perUnit)                                                                                               \
    X(priceReason)                                                                                           \
    X(priceChange)                                                                                           \
    X(packageGross)                                                                                          \
    X(packageNet)                                                                                            \
    X(firstPrice)                                                                                            \
    X(packageToStock)                                                                                        \
    X(receiptTitle)                                                                                          \
    X(receiptStatus)                                                                                         \
    X(receiptNote)                                                                                           \
    X(rejectOf)                                                                                              \
    X(rejectedQty)                                                                                           \
    X(priceIs)                                                                                               \
    X(toStock)                                                                                               \
    X(goodUntil)                                                                                             \
    X(pricePer)                                                                                              \
    X(orderedOf)                                                                                             \
    X(unitOf)                                                                                                \
    X(lastReceipt)

// The methods are virtual but not pure, so the class can be instantiated and its own bodies form
// one language, which a derived class replaces method by method. A text that a derived class does
// not override is answered quietly in the base language; the compiler does not report that, which
// is why the lists matter. Use the class through a reference or pointer. Copying a derived object
// into a MenuTexts value slices it, and the copy then speaks the base language.
class MenuTexts {
public:
    // Allows a language object to be deleted through a MenuTexts pointer. Without a virtual
    // destructor, deleting a derived object that way would be undefined behaviour.
    virtual ~MenuTexts() = default;

// Turns a list entry into a declaration: MENU_TEXTS_DECLARE(findInMenu) becomes "virtual QString
// findInMenu() const;". The semicolon comes from the macro, so the list has no separators. The
// empty parameter list and the const belong to the signature; an override that drops the const is
// a different method and does not replace this one. The macro is undefined straight after use so
// that its name does not reach the files that include this header.
#define MENU_TEXTS_DECLARE(name) virtual QString name() const;
    // Adding X(name) to the fixed list is enough to declare the text here, but it also demands a
    // body: a virtual method that is declared, not pure and not defined leaves an unresolved
    // symbol at link time. Listing a name twice does not compile, since a class cannot declare the
    // same method twice. Inside the list an entry needs its trailing backslash, and a // comment
    // there would swallow the entries after it, because the lines are joined before comments are
    // removed.
    MENU_TEXTS_FIXED(MENU_TEXTS_DECLARE)
#undef MENU_TEXTS_DECLARE

    // The two lines of help beside a dish photo.
    virtual QStringList photoHelpLines() const;

    // Menu list and marks.
    virtual QString allCategories(int count) const;
    // Takes the filter's key, not its caption; both would be a QString, so a caption passed here
    // still compiles. A text with parameters needs two edits when it is added: the declaration in
    // this class and an X entry in MENU_TEXTS_WITH_PARAMS. Leaving out the entry breaks nothing in
    // this header, but the text then stays outside whatever is driven by the list. When a fixed
    // text gains a parameter, its entry has to move from the first list to the second, or both
    // forms are declared as overloads.
    virtual QString filterName(const QString& key) const;
    // The name goes in as the caller has it. Choosing another language object changes the words
    // around a name, not the name itself, so a caller that holds a Kazakh form of the name has to
    // choose it before the call.
    virtual QString semiFound(const QString& name) const;
    // The count arrives as an int rather than as formatted digits, which leaves each language free
    // to choose the noun form that goes with it and to place the number where its word order wants
    // it. The other methods with an int count follow the same rule, so keep plural logic out of
    // the callers.
    virtual QString offeredShort(int count) const;
    // The version number is text, unlike the counts: it is a label to show, not a quantity that a
    // noun has to agree with. The number comes first and the status second, as in versionHead.
    // statusOfVersion takes the same two values the other way round, and since both are QString
    // the compiler cannot catch a mix-up.
    virtual QString versionNote(const QString& versionNo, const QString& status) const;
    // Sizes come as separate strings and not as one joined phrase, so the separators between them
    // are chosen on the language's side. An empty list is a valid argument for the compiler but
    // leaves the sentence nothing to name; decide before the call whether there is anything to
    // report.
    virtual QString withoutRecipe(const QStringList& sizes) const;

    // The hint that some dishes look like add-ons.
    virtual QString addonsHintText(const QString& name, int others, const QString& category) const;
    // Takes the single name and no count, unlike addonsHintText, which also wants the number of
    // other dishes and a category. A caller that goes from one to the other therefore has to keep
    // hold of the name.
    virtual QString addonsHintAnswered(const QString& name) const;
    // The place is spliced into a sentence, so it should come from the same language object that
    // is asked for this text. A phrase kept from before a language switch would leave two
    // languages in one message.
    virtual QString addonsHintOffDone(const QString& name, const QString& where) const;

    // Selection and bulk actions; where is a place phrase (forNetwork, forCity, forBranch).
    virtual QString pickOnScreen(int count) const;
    // Counts what the filter matches, while pickOnScreen counts what is on the screen. With 40
    // matches and 15 dishes on the screen the two methods take 40 and 15; both are a plain int, so
    // exchanged numbers compile and mislead the user about how much a bulk action will touch.
    virtual QString pickAllByFilter(int count) const;
    // The flag chooses the direction, so one method serves both the entry that starts selling
    // through a channel and the one that stops it. The channel is expected in words: a raw code
    // has to go through channel(code) first, or it would be shown as it is.
    virtual QString channelSell(const QString& channel, bool sell) const;
    // Words the action offered before it is done. The outcome is reported by attachedMany, which
    // also takes the number of dishes, so the count is known to one text and not to the other.
    virtual QString attachGroupItem(const QString& group) const;
    // Counterpart of attachGroupItem, kept as a method of its own instead of a flag. A new way to
    // word attaching usually needs the same change here, because nothing ties the two together.
    virtual QString detachGroupItem(const QString& group) const;
    // Carries the number of selected dishes. The text that goes with it, removeSelectedText, is
    // fixed and has no parameter, so a dialog that shows both gets its number from this method
    // alone.
    virtual QString removeSelected(int count) const;
    // The bulk counterpart of stopTitle, which names one dish. The two take different types, an
    // int and a QString, so a call with the wrong one does not compile.
    virtual QString stopManyTitle(int count) const;
    // Receives the branches as a list, as withoutRecipe receives sizes, so joining them is left to
    // the language. Pass the names one per element; a string joined beforehand and wrapped in a
    // list would bring its own separators with it.
    virtual QString stopManyNote(const QStringList& branches) const;
    // One method reports both directions: lifted is false when stops were put on and true when
    // they were taken off. Code that holds "is on stop" has to pass its negation. The order of the
    // first two arguments matters, because int and bool convert into each other without an error:
    // stoppedMany(true, 3, where) compiles and reads as a count of 1 with lifted set to true.
    virtual QString stoppedMany(int count, bool lifted, const QString& where) const;
    // The channel comes before the flag and the place after it, both as ready words. Exchanging
    // the two strings compiles and gives a sentence that names the place as the channel. Here on
    // is true when the channel now sells, so it runs the same way as lifted in stoppedMany: true
    // means the dishes are back on sale.
    virtual QString channelMany(int count, const QString& channel, bool on, const QString& where) const;
    // Reports a finished bulk change, so the count should be the number of dishes really changed
    // and not the number selected, if the two can differ. The group is given by its name as shown
    // to the user.
    virtual QString attachedMany(int count, const QString& group) const;
    // Takes the same arguments in the same order as attachedMany, and a call to the wrong one of
    // the two compiles and reports the opposite action. Keep the choice between them next to the
    // action that was carried out.
    virtual QString detachedMany(int count, const QString& group) const;
    // The category is the one the dishes were moved to, given by name. The text has no parameter
    // for where they came from: dishes picked by a filter may come from several categories, which
    // one name could not cover.
    virtual QString movedMany(int count, const QString& category) const;
    // Showing and hiding are two methods, while stoppedMany and channelMany put the direction in a
    // flag. The caller therefore branches here instead of passing the new state on.
    virtual QString shownMany(int count) const;
    // The other half of the pair with shownMany. A single dish with a count of 1 goes through the
    // same method, so the wording has to read well for 1 as well as for larger numbers.
    virtual QString hiddenMany(int count) const;
    // A plain amount of dishes with no action attached to it, which makes it fit wherever a number
    // needs its noun. An int does not rule out 0, so a language that words zero differently has to
    // handle it in the body.
    virtual QString dishesCount(int count) const;
    // Follows the selection, which can shrink to nothing while the user is picking. If the label
    // stays on the screen at that moment the method is asked for 0, so that form has to read
    // properly too.
    virtual QString selectedCount(int count) const;

    // Stops and sales channels switched from the list.
    virtual QString stopTitle(const QString& name) const;
    // Takes a number and not the places themselves; stopManyNote is the method that lists branches
    // by name. The two notes are therefore not interchangeable even though both explain a stop.
    virtual QString stopScopeNote(int count) const;
    // Single-dish form of stoppedMany, with the same meaning of lifted: false for a stop put on,
    // true for one taken off. The flag stands between two strings, so a shifted argument list
    // fails to compile, because QString and bool do not convert into each other. The name and the
    // place exchanged with one another still compile.
    virtual QString stopped(const QString& name, bool lifted, const QString& where) const;
    // Heading for taking a stop off one dish. The direction is settled by the choice between this
    // and stopTitle, whereas the message afterwards, stopped, wants it as a flag; the two choices
    // have to agree.
    virtual QString unstopTitle(const QString& name) const;
    // Gets the count but not the dish, whose name belongs to unstopTitle. Shown without that
    // title, the text would not say which dish it is about.
    virtual QString unstopText(int count) const;
    // The part comes first and the whole second, so 2 stopped out of 5 is stopShort(2, 5). The
    // compiler cannot tell the two numbers apart, and the reversed call would speak of 5 out of 2.
    // channelOffIn, offInPart and categoryStoppedCount keep the same order of part before whole.
    virtual QString stopShort(int stopped, int total) const;
    // Single-dish form of channelMany with the dish name in place of the count. Three of the four
    // arguments are strings and the first two stand side by side: dish, then channel. Those two
    // exchanged compile and produce a message that switches a dish on inside a dish.
    virtual QString channelSwitched(const QString& name, const QString& channel, bool on,
                                    const QString& where) const;
    // Turns a sales channel's code into words, which is the form that other methods expect in
    // their channel parameter, as in channelOn(channel(code)). The return type has no way to say
    // "unknown", so a code that is not recognised still has to produce some string. Do not feed a
    // result back in: words are not a code, though both are a QString.
    virtual QString channel(const QString& code) const;
    // The parameter has the same name as the method channel(code) and hides it inside the body.
    // There channel means the QString that was passed in; a body that needs the method has to
    // write this->channel(...). The same shadowing occurs wherever a parameter shares its name
    // with a text, such as size, branch, category or package.
    virtual QString channelOn(const QString& channel) const;
    // Opposite of channelOn, with the same argument in words. It says nothing of where the channel
    // is off; when that holds for a part of the branches, channelOffIn has room for the numbers.
    virtual QString channelOff(const QString& channel) const;
    // Adds how far the switch-off reaches: off 3 of 8 is channelOffIn(channel, 3, 8). Two
    // neighbouring ints compile in either order, so keep the part before the whole, as in
    // stopShort.
    virtual QString channelOffIn(const QString& channel, int off, int total) const;
    // Builds a place phrase for the methods that take where. It is a piece of a sentence and not a
    // label, so a bare branch name is no replacement for it: a language may need an ending or an
    // extra word to fit the name in. forNetwork gives the phrase for the whole network and takes
    // no argument.
    virtual QString forBranch(const QString& branch) const;
    // An empty text for a city the screen cannot name.
    virtual QString forCity(const QString& city) const;

    // Prices in the list.
    virtual QString priceChangeText(const QString& level, int count) const;
    // Takes the number alone. The price change text takes a level as well, so a caller that shows
    // both has to count on the same basis for the two to agree.
    virtual QString ownPriceIn(int count) const;
    // The scope goes in as a QString that the types do not tell apart from a level, a branch or a
    // city name. Check what the caller holds before reusing the method elsewhere, since a code
    // would pass the compiler just as easily as words.
    virtual QString priceOfLevel(const QString& scope) const;
    // The price is a finished string, so spacing, rounding and the currency mark are settled
    // before the call. Choosing which of several prices to show is also the caller's job: the
    // method gets one string and has nothing to compare it with.
    virtual QString priceFrom(const QString& price) const;
    // Branch first, price second, both strings. Exchanged arguments compile and come out as a line
    // where the price stands in the place of the name.
    virtual QString branchPrice(const QString& branch, const QString& price) const;

    // Stop dialog and chef checks.
    virtual QString onlyChannel(const QString& channel) const;
    // Maps a stored reason code to words. A reason that somebody typed in their own words is not a
    // code and should go round this method; reasonOf is the one that takes a reason as text.
    // priceReason also takes a code, but for price changes, and the types would not stop a code of
    // one kind from being given to the other.
    virtual QString stopReason(const QString& code) const;
    // Carries words written by a person, which stay in the language they were typed in while the
    // wording around them follows the language object. The argument is called text and not code,
    // so nothing is looked up by it.
    virtual QString decision(const QString& text) const;
    // The row number is passed as text: it identifies a row and is not an amount, so no noun form
    // depends on it. An int index has to be turned into a string first, and a zero-based index
    // needs 1 added before that if people are to count rows from 1.
    virtual QString rowOf(const QString& no) const;

    // Selling schedules.
    virtual QString categoryScheduleActs(const QString& category) const;
    // The channels come as one string that is already joined, unlike the lists in withoutRecipe
    // and stopManyNote. The caller therefore picks the separator and has to put each code through
    // channel(code) before joining, or codes would appear on the screen.
    virtual QString whereChannels(const QString& channels) const;
    // The time is a ready phrase in the language of the interface. It should be composed with the
    // same language object, because this method can translate only the words it adds itself.
    virtual QString unavailable(const QString& when) const;

    // Dish card: head, station, sizes, selling.
    virtual QString inKazakh(const QString& text) const;
    // The name goes into the title, while the explanation under it, removeDishText, is fixed.
    // Removing a category, a group, an add-on or a photo and detaching a group are split in the
    // same way: a title method with a name and a fixed text without one. A dialog that shows the
    // text alone would not say what is about to be removed.
    virtual QString removeDishTitle(const QString& name) const;
    // Expects a station that has been chosen. For a dish without one the fixed list has texts of
    // its own, such as stationMissingTitle and noKitchenShort, so an empty string should not be
    // passed here to stand for that case.
    virtual QString stationOf(const QString& station) const;
    // Names a recipe by the size it belongs to. The cost checks are documented to accept an empty
    // size and this method is not, so do not count on the size dropping out of the sentence here.
    virtual QString recipeOf(const QString& size) const;
    // Title for putting a dish on sale; the explaining line, startSellingHint, is fixed. Title and
    // hint are chosen separately, so a change of direction has to switch both, or the dialog asks
    // one thing and explains another.
    virtual QString startSellingTitle(const QString& name) const;
    // The reverse of startSellingTitle, paired with the fixed stopSellingHint. Ending the sale is
    // worded apart from putting a dish on stop, which has stopTitle; the two titles take the same
    // argument, so the compiler does not notice if one is used for the other.
    virtual QString stopSellingTitle(const QString& name) const;

    // Cost checks; percent is the network's threshold, size may be empty.
    virtual QString checkCostHigh(const QString& percent, const QString& size) const;
    // Keeps the argument order of checkCostHigh, threshold first and size second. Both are
    // strings: a size passed alone in first place does not compile, since two arguments are
    // needed, but exchanged values do compile. The size ends up at the tail of the text through
    // _ofSize, so for size "L" the text closes with " · L", and for an empty size the tail
    // disappears together with its separator.
    virtual QString checkCostLow(const QString& percent, const QString& size) const;
    // A price of zero is a fact and not a comparison, so there is no percent here, while the size
    // works as in the other two checks. A size string handed to checkCostLow by mistake would not
    // compile on its own, which keeps the calls apart.
    virtual QString checkPriceZero(const QString& size) const;

    // Photo, new mark and stops on the card.
    virtual QString removePhotoTitle(const QString& name) const;
    // Needs a real date, written out beforehand. A dish with no end date for its mark has the
    // fixed text newUntilNone, so the caller picks between the two instead of passing an empty
    // string.
    virtual QString newUntilDay(const QString& date) const;
    // The place is inserted as given. Since forCity gives an empty text for a city that cannot be
    // named, check for that before building a sentence around the result, or the place drops out
    // of it.
    virtual QString stopWhere(const QString& where) const;
    // Speaks of a number of branches, not of dishes as in stoppedMany. The two counts are both an
    // int and nothing but the method name says what is being counted.
    virtual QString stoppedInBranches(int count) const;
    // Close in name to onlyChannel, with the same single argument, but grouped with the stops
    // shown on the card rather than with the stop dialog. A change to one wording does not reach
    // the other.
    virtual QString onlyIn(const QString& channel) const;
    // Place first, moment second. Both are finished strings, so the moment must already be in the
    // reader's time zone and format; there is nothing left here that could be converted.
    virtual QString manualSince(const QString& where, const QString& time) const;
    // Names a place and gives no cause. The cause has methods of its own, so a line that shows
    // both is put together by the caller.
    virtual QString notSoldHere(const QString& where) const;
    // A short message that needs just the name, whereas stopped also wants the direction and a
    // place. Use that one when the reader has to see where the stop applies.
    virtual QString stoppedToast(const QString& name) const;
    // Answers stoppedToast for the other direction. The pair has no flag, so the caller branches
    // on what was done.
    virtual QString backOnSale(const QString& name) const;
    // Wants the reason in words: the result of stopReason(code) or what somebody typed. A raw code
    // would be printed as it stands. For a stop with no reason recorded there is the fixed text
    // reasonNotGiven, which avoids a label followed by nothing.
    virtual QString reasonOf(const QString& reason) const;

    // Prices of a size.
    virtual QString cityNamed(const QString& city) const;
    // Limits something to one branch by name, as cityNamed does for a city. For the network as a
    // whole the fixed list has wholeNetwork, so a price's three scopes are worded by three
    // different methods and the caller branches on the scope.
    virtual QString onlyBranch(const QString& branch) const;
    // For a price whose time has not come yet. Together with the next three methods it covers the
    // states of a price period, and the choice between them belongs to the caller: the dates
    // arrive as written text, which cannot be compared with the current time in a dependable way.
    virtual QString startsAt(const QString& from) const;
    // For a price that is in force and has no end. With an end date known, actsFromTo is the
    // method that can show it; this one has no parameter to carry it.
    virtual QString actsSince(const QString& from) const;
    // Needs both ends of the period, start before end. Neither is optional, so an open period goes
    // to actsSince instead of getting an empty second string, which would leave the sentence
    // hanging.
    virtual QString actsFromTo(const QString& from, const QString& to) const;
    // For a price that is over, given by its last moment alone. The tense is the difference from
    // the two methods before it, so choosing by the wrong clock shows an active price as ended.
    virtual QString actedUntil(const QString& to) const;

    // What the guest pays now, where the dish is sold, showing at aggregators.
    virtual QString guestPaysNow(const QString& branch) const;
    // The channels are one joined string, as in whereChannels, while the branch is a single name.
    // The branch goes first; the two exchanged still compile.
    virtual QString offInBranch(const QString& branch, const QString& channels) const;
    // Same part and whole as in channelOffIn but without the channel: offInPart(2, 6) stands for 2
    // of 6. It suits a line where the channel is already named beside it.
    virtual QString offInPart(int off, int total) const;
    // Counts the places that differ from what the line states. A count of 0 would announce an
    // exception that does not exist, so test for it before asking for the text.
    virtual QString otherwiseIn(int count) const;
    // The value is put in as received, so it has to be words by then. A flag or a code that says
    // whether a dish is shown must be translated first.
    virtual QString showAt(const QString& value) const;
    // Refers to the level from which a setting is taken over. The level is passed in words; the
    // method has no means to find out which level that is, so the caller has to follow the chain
    // of settings itself.
    virtual QString asAbove(const QString& level) const;

    // Categories, add-on groups, add-ons and bundles.
    virtual QString categoryDishes(int count) const;
    // Title with the category's name; removeCategoryText is the fixed part. How many dishes the
    // category holds does not fit in here and comes from categoryDishes.
    virtual QString removeCategoryTitle(const QString& name) const;
    // Title for taking stops off a whole category, to be shown with the fixed categoryLiftText.
    // The name is that of the category and not of a dish, for which unstopTitle exists.
    virtual QString categoryLiftTitle(const QString& name) const;
    // Stopped dishes first, dishes of the category second, branch last: categoryStoppedCount(3,
    // 12, branch) stands for 3 of 12. The branch is the one place the numbers hold for, so both
    // must be counted for that same branch.
    virtual QString categoryStoppedCount(int stopped, int total, const QString& branch) const;
    // Words the case of zero stopped dishes as a sentence of its own, so the caller can test for 0
    // and need not ask categoryStoppedCount for "0 of 12". It takes the branch because the
    // statement holds for that branch and says nothing of the others.
    virtual QString categoryNothingStopped(const QString& branch) const;
    // Confirms a stop on a whole category by the category's name. The dish version, stoppedToast,
    // has the same signature, so the compiler does not notice if one is used in place of the
    // other.
    virtual QString categoryStoppedToast(const QString& name) const;
    // Confirms the opposite of categoryStoppedToast. As with the dish toasts, the direction lies
    // in the choice of method and not in an argument.
    virtual QString categoryBackToast(const QString& name) const;
    // How many add-ons of a group a guest picks; no maximum means any number.
    virtual QString ruleRange(int min, std::optional<int> max) const;
    // The name is inserted as given. An unnamed new group has the fixed text defaultGroupName to
    // fall back on, which gives the title something to show.
    virtual QString removeGroupTitle(const QString& name) const;
    // For a dish that has groups. The empty case is worded by the fixed noDishGroups, so a caller
    // that checks for 0 first gets a proper sentence instead of a count of nothing.
    virtual QString dishGroupsNote(int count) const;
    // Detaching and removing are worded separately, each with its own fixed text: detachGroupText
    // here and removeGroupText for removal. Title and text must come from the same pair, since a
    // mixed dialog would describe a different action from the one confirmed.
    virtual QString detachGroupTitle(const QString& group) const;
    // Labels a price that belongs to one size. The price itself is not an argument, so it is shown
    // or entered next to this text.
    virtual QString addonPriceForSize(const QString& size) const;
    // Concerns an add-on, not the group it sits in, which has removeGroupTitle. The two take a
    // name of the same type, and the matching fixed text is removeAddonText.
    virtual QString removeAddonTitle(const QString& name) const;
    // Gives the number of dishes an add-on goes with. Its wording is separate from dishesCount, so
    // a new noun form introduced in one of them has to be carried over by hand.
    virtual QString addonDishesCount(int count) const;
    // Confirms a stop for an add-on. It takes a name like the toasts for dishes and categories,
    // and what is stopped is told by the choice of method alone.
    virtual QString addonStoppedToast(const QString& name) const;
    // Three strings in a row: item, quantity, size. Any exchange among them compiles, so check the
    // order at the call. The quantity is finished text, which means that a sign and a unit, if
    // they are to be seen, must already be part of it.
    virtual QString deltaForSize(const QString& item, const QString& qty, const QString& size) const;
    // Points at a part of a bundle by its name. A slot that has no name yet would leave a gap in
    // the sentence; for that state the fixed list has slotNameNeeded.
    virtual QString slotEmpty(const QString& slot) const;

    // Recipe block and versions.
    virtual QString checkSmallQty(const QString& qty, const QString& unit) const;
    // The unit alone is passed, without a quantity, in contrast to checkSmallQty, which takes the
    // quantity first and the unit second. Pass the unit in the same written form to both, so that
    // one card does not show it in two ways.
    virtual QString pendingLineHint(const QString& unit) const;
    // Gets the number of checks and not their texts. With nothing left to look at, the fixed
    // nothingToCheck words the state better than a count of 0.
    virtual QString chefChecksOnCard(int count) const;
    // The network and the city have the fixed texts actsInNetwork and actsInCity, while the branch
    // is named. Code that shows a recipe's scope therefore has two calls without an argument and
    // one with it.
    virtual QString actsInBranch(const QString& branch) const;
    // An amount of versions, so it is an int, unlike the version numbers in the methods around it,
    // which are labels and come as text. versionsCount(3) means three versions and not version 3.
    virtual QString versionsCount(int count) const;
    // Status first and version number second, the reverse of versionNote and versionHead. A call
    // copied from one of those keeps compiling here and would print the number as the status.
    virtual QString statusOfVersion(const QString& status, const QString& versionNo) const;
    // Turns a recipe status code into the words that versionNote, statusOfVersion and versionHead
    // can take as their status. Orders and receipts have their own methods, orderStatus and
    // receiptStatus; the codes share one type, so a code sent to the wrong method is not caught by
    // the compiler.
    virtual QString recipeStatus(const QString& code) const;
    // Names a person without a time. approvedBy also wants the moment, so the two lines of a
    // version's history need different data from the caller.
    virtual QString madeBy(const QString& name) const;
    // Name first, time second, both as written text. A draft has no approval to describe, and
    // neither argument is optional, so the caller leaves the line out instead of passing blanks.
    virtual QString approvedBy(const QString& name, const QString& when) const;
    // Needs a start and an end. A version that is still in force has no end to give; since(date)
    // takes a start alone.
    virtual QString versionFromTo(const QString& from, const QString& to) const;
    // The argument is the version that the comparison starts from, not the one being looked at.
    // The changed lines themselves come from the compare methods below.
    virtual QString changesSince(const QString& versionNo) const;
    // First of three outcomes for a line when two versions are compared: the item exists in the
    // newer one alone, so there is a single quantity to show. The quantity is text and has to
    // include its unit.
    virtual QString compareAdded(const QString& item, const QString& qty) const;
    // The item is gone, so there is no new quantity, and the signature has no place for the old
    // one either. A caller that wants to show the old amount has to put it somewhere else.
    virtual QString compareRemoved(const QString& item) const;
    // The item is in both versions with different amounts, the earlier one before the later one.
    // Comparing is done by the caller on numbers: as strings "1.0" and "1" differ although the
    // amounts are equal, and would be reported as a change.
    virtual QString compareChanged(const QString& item, const QString& before, const QString& after) const;
    // The percent is optional because a change does not always have one: from 100 to 120 it is 20
    // percent, while from 0 to 120 the division has no result. Pass std::nullopt for that. An
    // optional that holds an empty QString counts as having a value, so it is not the same as no
    // percent.
    virtual QString compareCost(const QString& before, const QString& after,
                                const std::optional<QString>& percent) const;
    // Takes just the number, for places where the status is shown separately or does not matter.
    // With a status at hand, versionHead takes both.
    virtual QString versionOf(const QString& no) const;
    // Number first, status second. The status should already be in words, for instance from
    // recipeStatus, or the code would end up in a heading.
    virtual QString versionHead(const QString& no, const QString& status) const;
    // A bare start date with no subject, so it can follow different things. The text is a
    // fragment, and the caller supplies what it belongs to.
    virtual QString since(const QString& date) const;
    // Shows an earlier value next to the present one. The value is a string of whatever kind, so
    // format it exactly as the present value, or an unchanged amount looks changed.
    virtual QString wasOf(const QString& value) const;

    // Draft, approval and recalculation of past sales.
    virtual QString draftCreated(const QString& versionNo) const;
    // The draft's own number comes first and that of the version it was made from second. Both are
    // version numbers in the same format, so an exchange is hard to spot even on the screen:
    // draftOfVersion("4", "3") is draft 4 based on version 3.
    virtual QString draftOfVersion(const QString& draftNo, const QString& baseNo) const;
    // The number of lines that differ from the base. Nothing changed is worded by the fixed
    // noChangesYet, so the caller should test for 0 before it asks for this text.
    virtual QString changedLines(int count) const;
    // Carries the number of the version that is about to be approved, not the version in force.
    // The fixed approveDraft and approve word the same action without a number.
    virtual QString approveVersion(const QString& versionNo) const;
    // For a chosen day that falls before the active version began; the argument is the start of
    // that active version. The fixed pastDayNote covers the other limit, a day in the past. Both
    // comparisons have to be made on real dates before the call, since this text gets a written
    // one.
    virtual QString dayBeforeActive(const QString& date) const;
    // Asks before past sales are recalculated, so the count and the date must describe the same
    // set that the recalculation will touch. If the date is changed while the question is open,
    // the count is out of date and both arguments have to be fetched again.
    virtual QString recalcQuestion(int count, const QString& date) const;
    // Old cost first, new cost second, and no percent, unlike compareCost. Both are finished
    // strings; format them with the same precision, or rounding alone may look like a change in
    // cost.
    virtual QString recalcCost(const QString& before, const QString& after) const;
    // Counts a special group within the recalculation, so it is an addition to recalcQuestion and
    // not a replacement. With 0 there is nothing to warn about and the line can be left out.
    virtual QString recalcWithoutRecipe(int count) const;
    // Reports the result, so the number should come from the finished recalculation. The count
    // shown in the question was taken earlier and may differ from what was really done.
    virtual QString recalcDone(int count) const;
    // The dated form of the fixed costByAverage. The names differ on purpose of use, not by
    // overloading; if both had one name, a derived class overriding one of them would hide the
    // other from calls made through that class.
    virtual QString costByAverageOn(const QString& date) const;

    // Picking and creating a stock item.
    virtual QString createItemNamed(const QString& name) const;
    // Package first, unit second. The factor itself is not an argument: the text labels the field
    // in which it is entered, such as 12 for a package that holds 12 units.
    virtual QString packageFactor(const QString& package, const QString& unit) const;
    // Explains the factor with the unit alone, so it can be shown without naming the package. Pass
    // the same unit as to packageFactor, or the label and its help would ask for different
    // amounts.
    virtual QString packageFactorHelp(const QString& unit) const;
    // Maps the code of an item's kind to words. The result is for showing; keep the code for
    // saving and comparing, because the words change with the language.
    virtual QString itemKind(const QString& code) const;
    // Maps a unit code to its written form. Several methods take a unit or a package as a string
    // and differ in whether they expect a code or words, so apply this to an argument where words
    // are wanted and not a second time to its own result.
    virtual QString unitName(const QString& code) const;

    // Need list.
    virtual QString needSubtitle(const std::optional<QString>& updated) const;
    // The branch comes first and the amount second. The amount is text with its unit already in
    // it. When the user may not see stock figures, the fixed stockHidden exists for that, so do
    // not hand in an empty amount.
    virtual QString stockOf(const QString& branch, const QString& stock) const;
    // Counts lines that are short, not the quantity missing in them: three items each lacking 10
    // units give 3 here and not 30.
    virtual QString linesShort(int count) const;
    // The date is written by the caller. Without a date there is nothing to announce, and as the
    // parameter is not optional, the check has to come before the call.
    virtual QString arrives(const QString& date) const;
    // Counts the orders beyond those listed. With 7 orders and 3 of them on the screen the
    // argument is 4; the total of 7 would count the visible ones twice. When the list holds them
    // all the result is 0 and the line is not needed.
    virtual QString moreOrders(int count) const;
    // Lines first and suppliers second: 12 chosen lines from 3 suppliers is selectedSummary(12,
    // 3). The two ints compile in either order. One method holds both numbers because each needs
    // its own noun form within one sentence.
    virtual QString selectedSummary(int lines, int suppliers) const;
    // Counts orders and not chosen lines, the number that draftsMade reports afterwards. Lines of
    // one supplier can share an order, so selectedSummary(12, 3) may stand next to a much smaller
    // number here.
    virtual QString makeOrders(int count) const;
    // States how many drafts were really created. If some of them fail the number is lower than
    // the one in makeOrders, so take it from the result and not from the button.
    virtual QString draftsMade(int count) const;
    // Reports one line that was left out, by its name. There is no count and no list, so several
    // skipped lines need a call each.
    virtual QString lineSkipped(const QString& name) const;

    // Purchase orders.
    virtual QString orderStatus(const QString& code) const;
    // The order number is text, so leading zeros and letters in it survive. A new order without a
    // number would leave the title incomplete.
    virtual QString orderTitle(const QString& no) const;
    // Puts the warehouse name behind its label. The fixed warehouseLabel gives the word alone, for
    // layouts where the value stands in a field of its own; using both for one value doubles the
    // label.
    virtual QString warehouseOf(const QString& warehouse) const;
    // The expected day comes as written text. Whether the delivery is late cannot be told from it,
    // so that has to be decided where the real date is still at hand.
    virtual QString expectedOf(const QString& date) const;
    // Unit, ordered and received, in that order and all strings. Ordered and received exchanged
    // compile and read plausibly, yet they turn a short delivery into an excess, so this call
    // deserves a look when it is changed.
    virtual QString lineFacts(const QString& unit, const QString& ordered, const QString& received) const;
    // The outstanding quantity is passed in and not worked out here. For 10 ordered and 4 received
    // the caller subtracts on numbers and passes the written 6; a delivery that is larger than the
    // order gives a negative difference, which has to be dealt with before the call.
    virtual QString waiting(const QString& qty) const;
    // Turns a warning code into a sentence. The result is a plain QString, so "no warning" cannot
    // be expressed by it; whether there is a warning has to be known before the call.
    virtual QString orderWarning(const QString& code) const;
    // Names the way an order was sent to the supplier. Its codes are of another kind than those of
    // channel(code), which names where dishes are sold. Both methods take a QString, so the
    // compiler does not object when one gets the other's code.
    virtual QString sendChannel(const QString& code) const;
    // Identifies a receipt by its date and not by a number, which is what receiptTitle takes. Two
    // receipts on one day look alike here unless the written date includes the time.
    virtual QString receiptAt(const QString& date) const;

    // Suppliers, their prices and the new supplier item; package is a package or unit code.
    virtual QString minOrder(const QString& amount) const;
    // The days arrive as text, although a noun beside them may depend on the number. A language
    // that needs the right form has to read the number back from the string, and must expect that
    // the text may not parse as an int.
    virtual QString leadTime(const QString& days) const;
    // No value and "0" are two different inputs: std::nullopt means that there is no number of
    // days to state, while "0" is a number. An optional that holds an empty string is a third case
    // and would be treated as having a value, so convert empty input to std::nullopt first.
    virtual QString paymentDelayValue(const std::optional<QString>& days) const;
    // The price must be there, the package may be absent; with std::nullopt there is nothing to
    // say the price is for. A known price is therefore shown even while its package is not known.
    virtual QString priceOf(const QString& price, const std::optional<QString>& package) const;
    // Expects a code here, so do not send it through unitName beforehand: the result would be
    // words where a code is looked up. The text holds no price, and pairs with a number shown
    // beside it.
    virtual QString perUnit(const QString& package) const;
    // Codes for a change of a supplier's price. A reason typed by the user is not among them and
    // should be shown as it was written; stopReason works on codes of another kind.
    virtual QString priceReason(const QString& code) const;
    // Either price may be absent, which makes four cases. With no price before, the entry is the
    // first price; with none after, the price was taken away; with both, it is a change from one
    // to the other; with neither, the product is all there is to name. An override has to test
    // both optionals before it reads them, since reading an empty one is undefined behaviour.
    virtual QString priceChange(const QString& product, const std::optional<QString>& before,
                                const std::optional<QString>& after) const;
    // Labels the weight of a package with its contents as bought. Gross and net are separate
    // methods with equal parameters, so label and field have to be paired with care: the fixed
    // text netAboveGross shows that the two values are checked against each other.
    virtual QString packageGross(const QString& unit) const;
    // The net counterpart of packageGross. It takes the unit by the same kind of argument, so give
    // both the same one, or the two fields could not be compared by the person filling them in.
    virtual QString packageNet(const QString& unit) const;
    // The package is optional, so the label can be produced with or without one. Ask for the text
    // again once a package is chosen, because the returned string does not follow later changes.
    virtual QString firstPrice(const std::optional<QString>& package) const;
    // Package first, then the quantity that one package brings into stock. The quantity is
    // finished text with its unit, while the package is a code; swapped, the two still compile and
    // the code lookup gets a quantity.
    virtual QString packageToStock(const QString& package, const QString& qty) const;

    // Receipt against a purchase order.
    virtual QString receiptTitle(const QString& no) const;
    // Has to return a string even for a code it does not know. The note below it differs:
    // receiptNote returns an optional, so the caller must test it before reading and leave the
    // line out when it is empty. Adding a new status therefore means deciding about both methods.
    virtual QString receiptStatus(const QString& code) const;
    // No note for a cancelled receipt or an unknown status.
    virtual std::optional<QString> receiptNote(const QString& status) const;
    // The quantity is text that includes its unit. The method stands for the act of rejecting, and
    // rejectedQty for the amount already rejected; both take the same argument.
    virtual QString rejectOf(const QString& qty) const;
    // Shows a rejected amount. Whether anything was rejected must be decided on the number
    // beforehand: as text, a zero may be written "0" or "0.0", so comparing strings is not a
    // dependable test.
    virtual QString rejectedQty(const QString& qty) const;
    // States a price without a package. pricePer gives the package side without a price, and the
    // two do not check that they belong to the same line.
    virtual QString priceIs(const QString& price) const;
    // The package is a code and the item a name. They stand for different things but share a type,
    // so the order, package first, is kept by care alone.
    virtual QString toStock(const QString& package, const QString& item) const;
    // Needs a date. A line that lacks an expiry date where one is required has the fixed texts
    // needExpiry and expiryRequired, so an empty string is not the way to show that state.
    virtual QString goodUntil(const QString& date) const;
    // Takes the package by its code, like perUnit. The two belong to different screens and can be
    // worded differently, so a change here does not carry over to the supplier's price list.
    virtual QString pricePer(const QString& package) const;
    // Shows the ordered quantity next to what was brought. The difference between them is not
    // derived here, so compute it from numbers and not from these strings.
    virtual QString orderedOf(const QString& qty) const;
    // Gives the unit for a package code. unitName also takes a code and returns words, but it
    // belongs to stock items; use this one in the receipt so that its wording can be changed on
    // its own.
    virtual QString unitOf(const QString& package) const;
    // The date is required, while supplier and price may each be absent on their own, so the
    // sentence has to read well in four forms: date alone, with the supplier, with the price, and
    // with both. Supplier comes before price and they share one type, so a price passed second
    // would be shown as the supplier. To leave out the supplier but give the price, pass
    // std::nullopt in its place.
    virtual QString lastReceipt(const QString& date, const std::optional<QString>& supplier,
                                const std::optional<QString>& price) const;

protected:
    // " · " and the size when there is one; both languages' cost checks end with it.
    QString _ofSize(const QString& size) const;
};
