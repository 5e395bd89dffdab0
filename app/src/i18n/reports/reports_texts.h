/*
 * Declares the words of the reports section as virtual methods of one class, so a caller asks for
 * a text by name and the object it holds decides the language. The names sit in macro lists, one
 * set per area, and the joined lists feed both the class body and the checks around it. Fixed
 * texts are declared by the macro; choices by code, lists of spreadsheet heads and texts with
 * parameters are declared by hand and listed beside. Callers format numbers and dates first, and
 * pass a raw count as well where a noun has to agree with a ready text.
 */
#pragma once
// Texts of the reports section: the section's list, the report kit (filter bar, table, export, the
// orders and receipts sheets, the goals button), the pivot report and each report. Fixed texts in
// REPORTS_TEXTS_FIXED, choices by code in REPORTS_TEXTS_CHOICES, lists of texts in
// REPORTS_TEXTS_LISTS; the kit's texts are in reports.cpp, each area's in its own file.

#include "i18n/common/text_group.h"
#include "i18n/common/text_map.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The fixed texts: their declarations, the Kazakh overrides and the tests' walk all expand
// from these lists, so a text without its Kazakh form does not link.
#define REPORTS_KIT_FIXED(X)                                                                                 \
    X(basisItems)                                                                                            \
    X(basisOrders)                                                                                           \
    X(notesSold)                                                                                             \
    X(sharedView)                                                                                            \
    X(sharedViewNote)                                                                                        \
    X(viewName)                                                                                              \
    X(fieldActions)                                                                                          \
    X(noColumns)                                                                                             \
    X(pnlMoved)                                                                                              \
    X(pnlMovedText)                                                                                          \
    X(pnlOpen)                                                                                               \
    X(exportCsv)                                                                                             \
    X(receiptsNewest)                                                                                        \
    X(reportFailed)                                                                                          \
    X(ordersFailed)                                                                                          \
    X(receiptsFailed)                                                                                        \
    X(valuesFailed)                                                                                          \
    X(noValues)                                                                                              \
    X(noFieldsFound)                                                                                         \
    X(emptyPeriod)                                                                                           \
    X(noSales)                                                                                               \
    X(groupSales)                                                                                            \
    X(groupStock)                                                                                            \
    X(filtersLabel)                                                                                          \
    X(add)                                                                                                   \
    X(moveUp)                                                                                                \
    X(moveDown)                                                                                              \
    X(showAction)                                                                                            \
    X(pivotTotal)                                                                                            \
    X(save)                                                                                                  \
    X(excelEntry)                                                                                            \
    X(pivotTitle)                                                                                            \
    X(colChannel)                                                                                            \
    X(showMore)                                                                                              \
    X(colRevenue)                                                                                            \
    X(colSum)                                                                                                \
    X(colEmployee)                                                                                           \
    X(employee)                                                                                              \
    X(colCost)                                                                                               \
    X(colReason)                                                                                             \
    X(colBranch)                                                                                             \
    X(branch)                                                                                                \
    X(colDish)                                                                                               \
    X(colDay)                                                                                                \
    X(addField)                                                                                              \
    X(addFilter)                                                                                             \
    X(allChannels)                                                                                           \
    X(allOrders)                                                                                             \
    X(autoOff)                                                                                               \
    X(autoRefresh)                                                                                           \
    X(clearAll)                                                                                              \
    X(colCategory)                                                                                           \
    X(colOrders)                                                                                             \
    X(colShare)                                                                                              \
    X(colSold)                                                                                               \
    X(columnsLabel)                                                                                          \
    X(deleteView)                                                                                            \
    X(downloadExcel)                                                                                         \
    X(exportLabel)                                                                                           \
    X(exportPrint)                                                                                           \
    X(fieldSearch)                                                                                           \
    X(filterOff)                                                                                             \
    X(goals)                                                                                                 \
    X(groupMenu)                                                                                             \
    X(groupOther)                                                                                            \
    X(groupRisk)                                                                                             \
    X(measuresLabel)                                                                                         \
    X(moveLeft)                                                                                              \
    X(moveRight)                                                                                             \
    X(moveToColumns)                                                                                         \
    X(moveToRows)                                                                                            \
    X(noFilters)                                                                                             \
    X(noReceipts)                                                                                            \
    X(none)                                                                                                  \
    X(pickField)                                                                                             \
    X(presetsButton)                                                                                         \
    X(remove)                                                                                                \
    X(rowsLabel)                                                                                             \
    X(salesExcelPeriod)                                                                                      \
    X(salesExcelPlace)                                                                                       \
    X(saveView)                                                                                              \
    X(saveViewAs)                                                                                            \
    X(setupButton)                                                                                           \
    X(sortByName)                                                                                            \
    X(sortLabel)                                                                                             \
    X(total)                                                                                                 \
    X(viewsMine)                                                                                             \
    X(viewsShared)                                                                                           \
    X(whatToShow)                                                                                            \
    X(valueSearch)                                                                                           \
    X(selectAll)                                                                                             \
    X(addShort)                                                                                              \
    X(showTable)

// The names of the sales area. A name may stand in just one of the five area lists:
// REPORTS_TEXTS_FIXED expands them all into one class, so a second X(total) here, for instance,
// would declare the same method twice and stop the build.
#define REPORTS_SALES_FIXED(X)                                                                               \
    X(salesNote)                                                                                             \
    X(salesBreakdownNote)                                                                                    \
    X(salesRevenueNote)                                                                                      \
    X(salesDeliveryNote)                                                                                     \
    X(salesChartEmpty)                                                                                       \
    X(cancelsNote)                                                                                           \
    X(noRevenueNote)                                                                                         \
    X(noRevenueOrdersHint)                                                                                   \
    X(noRevenueCostHint)                                                                                     \
    X(byMenuHint)                                                                                            \
    X(phonesHidden)                                                                                          \
    X(pickOrder)                                                                                             \
    X(salesFailed)                                                                                           \
    X(guestsFailed)                                                                                          \
    X(orderNotOpened)                                                                                        \
    X(noCancels)                                                                                             \
    X(noTillOrders)                                                                                          \
    X(noRevenueEmpty)                                                                                        \
    X(noSuchGuests)                                                                                          \
    X(daysSection)                                                                                           \
    X(wholeNetwork)                                                                                          \
    X(cityLevel)                                                                                             \
    X(excelBranch)                                                                                           \
    X(excelDay)                                                                                              \
    X(colShift)                                                                                              \
    X(totalRow)                                                                                              \
    X(colDishName)                                                                                           \
    X(colNoRevenue)                                                                                          \
    X(receiptChannel)                                                                                        \
    X(receiptType)                                                                                           \
    X(receiptTime)                                                                                           \
    X(receiptShift)                                                                                          \
    X(receiptCashier)                                                                                        \
    X(receiptGuest)                                                                                          \
    X(receiptDelivery)                                                                                       \
    X(repeatAll)                                                                                             \
    X(colRepeated)                                                                                           \
    X(no)                                                                                                    \
    X(allGuests)                                                                                             \
    X(branchesLabel)                                                                                         \
    X(byMenu)                                                                                                \
    X(cancelsTitle)                                                                                          \
    X(cashiersFile)                                                                                          \
    X(cashiersTitle)                                                                                         \
    X(colAvgCheck)                                                                                           \
    X(colBeforeDiscounts)                                                                                    \
    X(colDiscounts)                                                                                          \
    X(colEmployeeAndShift)                                                                                   \
    X(colOrdersCount)                                                                                        \
    X(colPieces)                                                                                             \
    X(colProducts)                                                                                           \
    X(colSalesTree)                                                                                          \
    X(colTypeOrEmployee)                                                                                     \
    X(factPayment)                                                                                           \
    X(guestOrders)                                                                                           \
    X(loadingDays)                                                                                           \
    X(loadingOrders)                                                                                         \
    X(noRepeat)                                                                                              \
    X(noRevenueCost)                                                                                         \
    X(notOrderedAgain)                                                                                       \
    X(offShift)                                                                                              \
    X(orderedAgain)                                                                                          \
    X(orderMoney)                                                                                            \
    X(ordersNewest)                                                                                          \
    X(repeatSameDay)                                                                                         \
    X(revenueInPnl)                                                                                          \
    X(salesAllCategories)                                                                                    \
    X(salesAllDishes)                                                                                        \
    X(salesAllWorkshops)                                                                                     \
    X(salesColAvgPrice)                                                                                      \
    X(salesColCancelled)                                                                                     \
    X(salesColDishes)                                                                                        \
    X(salesColGrossPrice)                                                                                    \
    X(salesColMarkup)                                                                                        \
    X(salesColNet)                                                                                           \
    X(salesColPieces)                                                                                        \
    X(salesColProfit)                                                                                        \
    X(salesColRefundCount)                                                                                   \
    X(salesColRefunds)                                                                                       \
    X(salesColSold)                                                                                          \
    X(salesColSum)                                                                                           \
    X(salesComboPart)                                                                                        \
    X(salesDeliveryRow)                                                                                      \
    X(salesDocTypes)                                                                                         \
    X(salesDocTypesDefault)                                                                                  \
    X(salesLineRefund)                                                                                       \
    X(salesNoPayment)                                                                                        \
    X(salesNoWorkshop)                                                                                       \
    X(salesRevenueRow)                                                                                       \
    X(salesRows)                                                                                             \
    X(salesTitle)                                                                                            \
    X(salesTotalRow)                                                                                         \
    X(salesWorkshop)                                                                                         \
    X(salesWorkshopOff)                                                                                      \
    X(show)                                                                                                  \
    X(whereCounted)                                                                                          \
    X(writeOffByRecipes)                                                                                     \
    X(yes)

// Entries have to be plain identifiers, because each becomes a method's name. A text that needs a
// number or a date inside cannot stand here: it gets a declaration of its own in the class and an
// entry in REPORTS_TEXTS_WITH_PARAMS.
#define REPORTS_COST_FIXED(X)                                                                                \
    X(costShare)                                                                                             \
    X(costByDayNote)                                                                                         \
    X(whyChangedNote)                                                                                        \
    X(sameVolume)                                                                                            \
    X(portionNote)                                                                                           \
    X(purchasesNote)                                                                                         \
    X(discrepanciesNote)                                                                                     \
    X(supplierPricesNote)                                                                                    \
    X(priceLossNote)                                                                                         \
    X(priceDecreaseNote)                                                                                     \
    X(last30)                                                                                                \
    X(noCauses)                                                                                              \
    X(noReceiptsPeriod)                                                                                      \
    X(noDiscrepancies)                                                                                       \
    X(noCheaper)                                                                                             \
    X(allResolved)                                                                                           \
    X(now)                                                                                                   \
    X(costFile)                                                                                              \
    X(boughtTotal)                                                                                           \
    X(colQuantity)                                                                                           \
    X(colStatus)                                                                                             \
    X(colPrice)                                                                                              \
    X(colHint)                                                                                               \
    X(byCategories)                                                                                          \
    X(byItems)                                                                                               \
    X(cheaperElsewhere)                                                                                      \
    X(colBought)                                                                                             \
    X(colChange)                                                                                             \
    X(colDiscrepancies)                                                                                      \
    X(colEffect)                                                                                             \
    X(colExpectedCame)                                                                                       \
    X(colGrowth)                                                                                             \
    X(colItem)                                                                                               \
    X(colLoss)                                                                                               \
    X(colPortion)                                                                                            \
    X(colProductAndSupplier)                                                                                 \
    X(colReceipt)                                                                                            \
    X(colReceipts)                                                                                           \
    X(colWhatWrong)                                                                                          \
    X(costByDay)                                                                                             \
    X(costChange)                                                                                            \
    X(costSold)                                                                                              \
    X(discrepancies)                                                                                         \
    X(earlier)                                                                                               \
    X(grown)                                                                                                 \
    X(grownBadge)                                                                                            \
    X(newItem)                                                                                               \
    X(newProduct)                                                                                            \
    X(newProductShort)                                                                                       \
    X(normsChanged)                                                                                          \
    X(ordersWithItem)                                                                                        \
    X(priceDecrease)                                                                                         \
    X(priceLoss)                                                                                             \
    X(pricesFile)                                                                                            \
    X(productPrice)                                                                                          \
    X(purchasesFile)                                                                                         \
    X(recipeNorms)                                                                                           \
    X(supplierPrices)                                                                                        \
    X(whyChanged)

// A new name needs an entry here, a body in ReportsTexts and a body in the Kazakh group. The
// declarations follow from the list, so a forgotten body shows up when the program is linked and
// not when a user opens the report.
#define REPORTS_MENU_FIXED(X)                                                                                \
    X(unsoldNote)                                                                                            \
    X(stopNote)                                                                                              \
    X(guestNeedsTime)                                                                                        \
    X(xyzWhy)                                                                                                \
    X(show90)                                                                                                \
    X(oneInCategory)                                                                                         \
    X(xyzNoSales)                                                                                            \
    X(fewData)                                                                                               \
    X(noData)                                                                                                \
    X(noGuests)                                                                                              \
    X(noSuchItems)                                                                                           \
    X(soldPieces)                                                                                            \
    X(colAdvice)                                                                                             \
    X(noRecipeShort)                                                                                         \
    X(colDaysUnsold)                                                                                         \
    X(colGroups)                                                                                             \
    X(colInStop)                                                                                             \
    X(colLastSale)                                                                                           \
    X(colMargin)                                                                                             \
    X(colOrderedAgain)                                                                                       \
    X(colXyz)                                                                                                \
    X(itemsRevenue)                                                                                          \
    X(menuFile)                                                                                              \
    X(menuItems)                                                                                             \
    X(noReason)                                                                                              \
    X(noReasonCap)                                                                                           \
    X(whoOrderedAgain)

// Some names differ by their ending alone, such as colPeople and colPeopleShort, or accuracyNote
// and accuracyPastNote. They are separate methods with separate bodies, so a change to one wording
// does not reach the other.
#define REPORTS_FORECAST_FIXED(X)                                                                            \
    X(forecastNote)                                                                                          \
    X(littleHistory)                                                                                         \
    X(littleHistoryText)                                                                                     \
    X(accuracy14)                                                                                            \
    X(accuracyNote)                                                                                          \
    X(accuracyPastNote)                                                                                      \
    X(forecastChart)                                                                                         \
    X(order7)                                                                                                \
    X(prepNote)                                                                                              \
    X(exceptionsNote)                                                                                        \
    X(onlineChannels)                                                                                        \
    X(whoApprovedNote)                                                                                       \
    X(riskNote)                                                                                              \
    X(riskCustodyMissing)                                                                                    \
    X(hintsNote)                                                                                             \
    X(branchDoesTask)                                                                                        \
    X(goalsManage)                                                                                           \
    X(goalsRead)                                                                                             \
    X(mayBeEmpty)                                                                                            \
    X(forecastFailed)                                                                                        \
    X(noSalesYet)                                                                                            \
    X(noOrdersDay)                                                                                           \
    X(noOrdersExpected)                                                                                      \
    X(enoughStock)                                                                                           \
    X(noPrep)                                                                                                \
    X(noRisk)                                                                                                \
    X(noExceptions)                                                                                          \
    X(noApprovals)                                                                                           \
    X(noOwnRevenueLong)                                                                                      \
    X(noPeopleWithLogin)                                                                                     \
    X(tomorrow)                                                                                              \
    X(noDataShort)                                                                                           \
    X(colPrep)                                                                                               \
    X(colProduct)                                                                                            \
    X(colSupplier)                                                                                           \
    X(noSupplier)                                                                                            \
    X(colWhen)                                                                                               \
    X(colOrderRef)                                                                                           \
    X(allTotal)                                                                                              \
    X(noRevenueShort)                                                                                        \
    X(aboveAverage)                                                                                          \
    X(accuracyPast)                                                                                          \
    X(allEmployees)                                                                                          \
    X(allOperations)                                                                                         \
    X(changeReason)                                                                                          \
    X(colApproved)                                                                                           \
    X(colError)                                                                                              \
    X(colForecast)                                                                                           \
    X(colHave)                                                                                               \
    X(colMake)                                                                                               \
    X(colNeed)                                                                                               \
    X(colOperation)                                                                                          \
    X(colOperations)                                                                                         \
    X(colOrder)                                                                                              \
    X(colPeakHour)                                                                                           \
    X(colPeakOrders)                                                                                         \
    X(colPeople)                                                                                             \
    X(colPeopleShort)                                                                                        \
    X(colWhoApproved)                                                                                        \
    X(exceptionsFile)                                                                                        \
    X(exceptionsTitle)                                                                                       \
    X(hintsTitle)                                                                                            \
    X(holidays)                                                                                              \
    X(more)                                                                                                  \
    X(next7)                                                                                                 \
    X(online)                                                                                                \
    X(peakPeople)                                                                                            \
    X(peakTomorrow)                                                                                          \
    X(prepTomorrow)                                                                                          \
    X(revenueByDay)                                                                                          \
    X(riskCashOperation)                                                                                     \
    X(riskCashType)                                                                                          \
    X(riskTitle)                                                                                             \
    X(setTask)                                                                                               \
    X(tapDayHours)                                                                                           \
    X(toTask)                                                                                                \
    X(whichBranch)                                                                                           \
    X(whoApproved)                                                                                           \
    X(whoResponsible)                                                                                        \
    X(yesLower)                                                                                              \
    X(taskFooter)                                                                                            \
    X(colHour)

// Joins the five area lists under the one name that is expanded elsewhere. X is handed on as it
// is, so one helper macro is applied to the entries of all areas. A new area list has no effect
// until it is named here.
#define REPORTS_TEXTS_FIXED(X)                                                                               \
    REPORTS_KIT_FIXED(X)                                                                                     \
    REPORTS_SALES_FIXED(X)                                                                                   \
    REPORTS_COST_FIXED(X) REPORTS_MENU_FIXED(X) REPORTS_FORECAST_FIXED(X)

// The choices by code with the codes each one lists before its last text, for the tests' walk.
#define REPORTS_KIT_CHOICES(X)                                                                               \
    X(pivotField, u"date"_qs, u"month"_qs, u"weekday"_qs, u"hour"_qs, u"week"_qs, u"closeHour"_qs,           \
      u"tillShift"_qs, u"paymentSet"_qs, u"branch"_qs, u"channel"_qs, u"orderType"_qs, u"category"_qs,       \
      u"item"_qs, u"size"_qs, u"station"_qs, u"cashier"_qs, u"courier"_qs, u"zone"_qs, u"discountKind"_qs,   \
      u"discountApprover"_qs)                                                                                \
    X(pivotMeasure, u"revenue"_qs, u"gross"_qs, u"discounts"_qs, u"refunds"_qs, u"refundCount"_qs,           \
      u"quantity"_qs, u"orders"_qs, u"avgCheck"_qs, u"avgPrice"_qs, u"share"_qs, u"cost"_qs)                 \
    X(pivotGroup, u"time"_qs, u"order"_qs, u"menu"_qs, u"staff"_qs, u"discount"_qs)                          \
    X(pivotPreset, u"months"_qs, u"days"_qs, u"categories"_qs, u"avgCheck"_qs, u"shiftDishes"_qs,            \
      u"discounts"_qs)                                                                                       \
    X(tab, u"sales"_qs, u"noRevenue"_qs, u"menu"_qs, u"cost"_qs, u"purchases"_qs, u"pivot"_qs,               \
      u"cashiers"_qs, u"cancellations"_qs, u"risk"_qs, u"exceptions"_qs, u"forecast"_qs, u"delivery"_qs,     \
      u"guests"_qs, u"indicators"_qs, u"pnl"_qs)                                                             \
    X(channel, u"POS"_qs, u"OPERATOR"_qs, u"WEB"_qs, u"PARTNER_SITE"_qs, u"APP"_qs, u"AGGREGATOR"_qs,        \
      u"KIOSK"_qs)                                                                                           \
    X(unit, u"kg"_qs, u"l"_qs, u"g"_qs, u"ml"_qs, u"pcs"_qs)

// X gets a name followed by its codes, so the macro passed in has to accept a varying number of
// arguments: salesView brings one code, salesSort three. Keep the codes equal to the ones the
// method itself tells apart, as a walk over the list can ask only for codes that stand in it.
#define REPORTS_SALES_CHOICES(X)                                                                             \
    X(salesMode, u"product"_qs, u"station"_qs)                                                               \
    X(salesExcelTitle, u"product"_qs, u"station"_qs)                                                         \
    X(salesView, u"profit"_qs)                                                                               \
    X(salesSort, u"quantity"_qs, u"name"_qs, u"share"_qs)                                                    \
    X(salesShow, u"chart"_qs)                                                                                \
    X(salesRowOption, u"combos"_qs, u"modifiers"_qs)                                                         \
    X(salesDocType, u"REFUND"_qs, u"NO_REVENUE"_qs)                                                          \
    X(salesOrderStatus, u"DELIVERED"_qs, u"COMPLETED"_qs)                                                    \
    X(noRevenueGroup, u"byType"_qs, u"byEmployee"_qs, u"byProduct"_qs)

// purchasesCut and purchasesCutColumn carry the same two codes, because both speak of the same
// cut; a new cut belongs in both. The last case is not written out: with supplier and item listed,
// a third text answers any other code.
#define REPORTS_COST_CHOICES(X)                                                                              \
    X(purchasesView, u"prices"_qs)                                                                           \
    X(purchasesCut, u"supplier"_qs, u"item"_qs)                                                              \
    X(purchasesCutColumn, u"supplier"_qs, u"item"_qs)                                                        \
    X(discrepancyStatus, u"RESOLVED"_qs, u"CLAIMED"_qs)

// The three choices turn on one basis, so they list the same codes. A basis added to one and not
// to the others would leave texts on the same screen that speak of different bases.
#define REPORTS_MENU_CHOICES(X)                                                                              \
    X(abcBy, u"revenue"_qs, u"quantity"_qs)                                                                  \
    X(abcGroupsBy, u"revenue"_qs, u"quantity"_qs)                                                            \
    X(shareOf, u"revenue"_qs, u"quantity"_qs)

// The kinds of risk are upper case and the goals are camel case, and they have to be written
// exactly as the program passes them: a code that differs is no error, it just takes the last
// text. Nineteen goals are listed, and the last text serves one more, whose key does not stand
// here.
#define REPORTS_FORECAST_CHOICES(X)                                                                          \
    X(riskKind, u"CANCEL"_qs, u"CANCEL_AFTER_KITCHEN"_qs, u"ITEM_REMOVED"_qs, u"EDIT_AFTER_PAYMENT"_qs,      \
      u"DISCOUNT"_qs, u"REFUND"_qs, u"DRAWER_OPEN"_qs, u"FOREIGN_PIN"_qs, u"WRONG_PIN"_qs, u"CASH_IN"_qs,    \
      u"CASH_OUT"_qs, u"RECEIPT_REPRINT"_qs, u"CUSTODY_CORRECTION"_qs, u"PAYMENT_CORRECTION"_qs)             \
    X(goal, u"foodCostTargetMinPct"_qs, u"foodCostTargetMaxPct"_qs, u"laborTargetMinPct"_qs,                 \
      u"laborTargetMaxPct"_qs, u"avgCheckTarget"_qs, u"deliveryTargetMinutes"_qs, u"abcAPct"_qs,             \
      u"abcBPct"_qs, u"unsoldDays"_qs, u"stopListMaxHours"_qs, u"priceIncreasePct"_qs,                       \
      u"cheaperSupplierPct"_qs, u"hintMinEffect"_qs, u"forecastWeeks"_qs, u"ordersPerPersonHour"_qs,         \
      u"repeatDays"_qs, u"repeatMinGuests"_qs, u"xyzXPct"_qs, u"xyzYPct"_qs)

// Joins the choices of all five areas for the walk. Unlike the fixed texts, these do not get their
// declarations from the list: each one is also declared by hand in the class, so a new choice is
// written in both places.
#define REPORTS_TEXTS_CHOICES(X)                                                                             \
    REPORTS_KIT_CHOICES(X)                                                                                   \
    REPORTS_SALES_CHOICES(X)                                                                                 \
    REPORTS_COST_CHOICES(X) REPORTS_MENU_CHOICES(X) REPORTS_FORECAST_CHOICES(X)

// The lists of texts (spreadsheet heads), for the tests' walk.
#define REPORTS_SALES_LISTS(X) X(repeatColumns)

// Entries carry a name alone: a list of heads takes no code and no parameter, so one call gives
// the whole of it.
#define REPORTS_COST_LISTS(X)                                                                                \
    X(costColumns)                                                                                           \
    X(purchasesColumns)                                                                                      \
    X(pricesColumns)

#define REPORTS_MENU_LISTS(X) X(menuColumns)

#define REPORTS_FORECAST_LISTS(X)                                                                            \
    X(riskColumns)                                                                                           \
    X(exceptionsColumns)

// Four areas are joined here and not five, because the kit has no list of heads. An area that gets
// its first list needs its macro added to this line.
#define REPORTS_TEXTS_LISTS(X)                                                                               \
    REPORTS_SALES_LISTS(X) REPORTS_COST_LISTS(X) REPORTS_MENU_LISTS(X) REPORTS_FORECAST_LISTS(X)

// Texts with parameters; the Kazakh header checks that each one and each choice is its own.
#define REPORTS_TEXTS_WITH_PARAMS(X)                                                                         \
    X(autoEvery)                                                                                             \
    X(filterApply)                                                                                           \
    X(filterMore)                                                                                            \
    X(sortBy)                                                                                                \
    X(viewCurrent)                                                                                           \
    X(viewSaved)                                                                                             \
    X(viewsCount)                                                                                            \
    X(fileSaved)                                                                                             \
    X(pivotPrintSaved)                                                                                       \
    X(pivotPrinted)                                                                                          \
    X(totalOf)                                                                                               \
    X(ordersWord)                                                                                            \
    X(ordersTotal)                                                                                           \
    X(orderNo)                                                                                               \
    X(orderNoStaffSale)                                                                                      \
    X(wholeOrder)                                                                                            \
    X(costOf)                                                                                                \
    X(ordersOf)                                                                                              \
    X(shownOf)                                                                                               \
    X(receiptLine)                                                                                           \
    X(fromTill)                                                                                              \
    X(pivotNote)                                                                                             \
    X(before)                                                                                                \
    X(monthShort)                                                                                            \
    X(avgCheckOf)                                                                                            \
    X(cashiersNote)                                                                                          \
    X(shift)                                                                                                 \
    X(shiftsCount)                                                                                           \
    X(cancelsTotal)                                                                                          \
    X(cancelKind)                                                                                            \
    X(byMenuOf)                                                                                              \
    X(noRevenueOrders)                                                                                       \
    X(reasonOf)                                                                                              \
    X(pcs)                                                                                                   \
    X(moreOrders)                                                                                            \
    X(moreOrdersShow)                                                                                        \
    X(firstShown)                                                                                            \
    X(firstShownMore)                                                                                        \
    X(acceptedAt)                                                                                            \
    X(promisedBy)                                                                                            \
    X(completedAt)                                                                                           \
    X(changeFrom)                                                                                            \
    X(lineCode)                                                                                              \
    X(lineDiscount)                                                                                          \
    X(costAndPackaging)                                                                                      \
    X(salesLinesTotal)                                                                                       \
    X(salesLineDiscount)                                                                                     \
    X(salesCancelledOf)                                                                                      \
    X(salesDiscountsOf)                                                                                      \
    X(salesDishes)                                                                                           \
    X(salesRefundsOf)                                                                                        \
    X(salesNoRevenueOf)                                                                                      \
    X(salesProfitOf)                                                                                         \
    X(salesMarkupOf)                                                                                         \
    X(salesGiftRow)                                                                                          \
    X(salesModifierRow)                                                                                      \
    X(salesChartRest)                                                                                        \
    X(salesChartTitle)                                                                                       \
    X(salesRowsChosen)                                                                                       \
    X(salesPrinted)                                                                                          \
    X(repeatTitle)                                                                                           \
    X(repeatedOfGuests)                                                                                      \
    X(firstOrderUntil)                                                                                       \
    X(firstOrder)                                                                                            \
    X(repeatAfter)                                                                                           \
    X(pieces)                                                                                                \
    X(shareText)                                                                                             \
    X(salesOrderStatus)                                                                                      \
    X(costGoal)                                                                                              \
    X(costChartLabel)                                                                                        \
    X(costDayLabel)                                                                                          \
    X(beforeWithStaff)                                                                                       \
    X(revenueAndShare)                                                                                       \
    X(portionSub)                                                                                            \
    X(costGrewByRecipe)                                                                                      \
    X(soldQty)                                                                                               \
    X(usedQty)                                                                                               \
    X(perUnit)                                                                                               \
    X(priceFor)                                                                                              \
    X(was)                                                                                                   \
    X(wasChange)                                                                                             \
    X(receiptsOf)                                                                                            \
    X(recipeOf)                                                                                              \
    X(noRecipe)                                                                                              \
    X(approvedOn)                                                                                            \
    X(version)                                                                                               \
    X(versionsMoved)                                                                                         \
    X(receiptsCount)                                                                                         \
    X(discrepanciesOn)                                                                                       \
    X(unresolved)                                                                                            \
    X(expectedCame)                                                                                          \
    X(expectedAndCame)                                                                                       \
    X(receiptsOn)                                                                                            \
    X(grownNote)                                                                                             \
    X(priceSub)                                                                                              \
    X(atSupplier)                                                                                            \
    X(cheaperBy)                                                                                             \
    X(switchSupplier)                                                                                        \
    X(itemAtSupplier)                                                                                        \
    X(abcThresholds)                                                                                         \
    X(menuRowSubtitle)                                                                                       \
    X(perSale)                                                                                               \
    X(categoryAverage)                                                                                       \
    X(guests)                                                                                                \
    X(repeatedOf)                                                                                            \
    X(byCategory)                                                                                            \
    X(repeatNeedsLonger)                                                                                     \
    X(xyzNeedsWeeks)                                                                                         \
    X(xyzNote)                                                                                               \
    X(xyzVariation)                                                                                          \
    X(unsoldTitle)                                                                                           \
    X(noSalesLonger)                                                                                         \
    X(earlierThan)                                                                                           \
    X(daysShort)                                                                                             \
    X(hoursShort)                                                                                            \
    X(moreThan)                                                                                              \
    X(stopTitle)                                                                                             \
    X(since)                                                                                                 \
    X(lastSaleOn)                                                                                            \
    X(lastSaleTitle)                                                                                         \
    X(ofRevenue)                                                                                             \
    X(menuNote)                                                                                              \
    X(forecastSub)                                                                                           \
    X(byHours)                                                                                               \
    X(hourSub)                                                                                               \
    X(peakSub)                                                                                               \
    X(people)                                                                                                \
    X(peoplePeak)                                                                                            \
    X(peopleNote)                                                                                            \
    X(holidayNote)                                                                                           \
    X(openHours)                                                                                             \
    X(orderNote)                                                                                             \
    X(needHave)                                                                                              \
    X(thousands)                                                                                             \
    X(operationsCount)                                                                                       \
    X(riskSummary)                                                                                           \
    X(approvedBy)                                                                                            \
    X(approvedByRow)                                                                                         \
    X(approvedByTitle)                                                                                       \
    X(shareOfPct)                                                                                            \
    X(exceptionsText)                                                                                        \
    X(moreHints)                                                                                             \
    X(effectPeriod)                                                                                          \
    X(taskEffect)                                                                                            \
    X(taskSet)                                                                                               \
    X(hintPeriod)                                                                                            \
    X(checkNumber)                                                                                           \
    X(goalExample)

// The base texts are Russian and none of the virtual methods is pure, so an object of this class
// works by itself, and a derived language without an override of its own shows Russian with no
// warning. The macro lists are there to turn such a gap into a build error. There are no data
// members, so one object can answer any number of callers, and changing the language means using
// another object.
class ReportsTexts {
public:
    // Makes a delete through a pointer to this type run the derived group's destructor; a
    // destructor that is not virtual would leave that undefined.
    virtual ~ReportsTexts() = default;

// X(save) becomes virtual QString save() const; with the semicolon written here, as the lists
// separate their entries by nothing. The body has to match that form, const included, or it
// defines a method the class does not have.
#define REPORTS_TEXTS_DECLARE(name) virtual QString name() const;
    // Covers the fixed texts and nothing more. The other three kinds differ in their parameters or
    // in what they return, so they are declared one by one below.
    REPORTS_TEXTS_FIXED(REPORTS_TEXTS_DECLARE)
#undef REPORTS_TEXTS_DECLARE

    // Choices by code: a code outside the list takes the last text.
    virtual QString pivotField(const QString& code) const;
    // Eleven codes have a label, from revenue to cost, and anything else reads as Маржа. gross is
    // worded as sales before discounts and revenue as the net sum, so passing one code for the
    // other changes the meaning of a column without any error.
    virtual QString pivotMeasure(const QString& code) const;
    // Takes the code of a group and not of a field: discount is known here, whereas discountKind,
    // a field's code, would fall through to Касса и оплата.
    virtual QString pivotGroup(const QString& code) const;
    // Takes the code of a ready table. avgCheck and discounts are also codes of measures, so a
    // code that reached the wrong method still finds a label there, only a different one.
    virtual QString pivotPreset(const QString& code) const;
    // A report's name in the section and among the recent places.
    virtual QString tab(const QString& code) const;
    // A sales channel's label; no code reads as the picker's own label.
    virtual QString channel(const QString& code) const;
    // A unit of measure's label; an unlisted code reads as it is.
    virtual QString unit(const QString& code) const;
    // The field and measure labels as plain functions of a code, in this group's language, for
    // mapping a list of codes.
    std::function<QString(const QString&)> pivotFieldLabel() const;
    // The function keeps a pointer to this object and must not be used after the object is gone.
    // It also stays with the language it was taken from: after a change to another text group, ask
    // that group for a new one.
    std::function<QString(const QString&)> pivotMeasureLabel() const;

    // The report kit and the pivot report.
    virtual QString autoEvery(int minutes) const;
    // Takes the number of values chosen. Zero is not treated apart, so a filter with nothing
    // chosen needs another text, such as filterOff, if the number should not be shown.
    virtual QString filterApply(int count) const;
    // The first values' labels joined, and how many more there are.
    virtual QString filterMore(const QString& values, int rest) const;
    // The label is the name of what is sorted by, ready for the reader: "Выручка" with true reads
    // Выручка, сначала больше. The flag is true for the largest first.
    virtual QString sortBy(const QString& label, bool descending) const;
    // The name follows the word without quotation marks. An empty name leaves the word and its
    // colon alone, so give an unnamed view a name before the call.
    virtual QString viewCurrent(const QString& name) const;
    // Confirms a save, so call it with the name that was really stored, and only after the save
    // has succeeded.
    virtual QString viewSaved(const QString& name) const;
    // The number follows a colon, which lets the same text serve 1, 3 and 12 views with no change
    // of the noun.
    virtual QString viewsCount(int count) const;
    // Pass the file's name as the reader should see it; a full path would be shown in full,
    // between the quotation marks.
    virtual QString fileSaved(const QString& file) const;
    // For the print version of the pivot, with the name at the end and no quotation marks, so the
    // two messages about a saved file do not read alike.
    virtual QString pivotPrintSaved(const QString& file) const;
    // Takes the moment of printing as a ready text. Format it in the language of this group, as
    // the text around it does not touch the date.
    virtual QString pivotPrinted(const QString& date) const;
    // Joins Итого and the value by a middle dot. The value is a ready string, with its currency or
    // unit already inside.
    virtual QString totalOf(const QString& value) const;
    // Gives only the noun, so it can follow a number that is formatted or highlighted apart. The
    // 64-bit count takes a network's totals without narrowing them; 1 gives заказ, 2 заказа, 5
    // заказов.
    virtual QString ordersWord(qint64 count) const;
    // countText and count are one number in two forms, grouped for the reader and raw for the
    // noun. For "1 234" and 1234 the line starts 1 234 заказа, then come the revenue and the cost.
    // Take both from the same variable, or the noun may not agree with what is shown.
    virtual QString ordersTotal(const QString& countText, qint64 count, const QString& revenue,
                                const QString& cost) const;
    // Expects the order's number without a sign of its own, since № is part of the text.
    virtual QString orderNo(const QString& number) const;
    // For an order whose return was sold to an employee: the number stands in the same place as in
    // orderNo, followed by that remark. The caller decides which of the two applies.
    virtual QString orderNoStaffSale(const QString& number) const;
    // A lower-case part that tells the sum of the whole order apart from the sum of the lines
    // beside it.
    virtual QString wholeOrder(const QString& amount) const;
    // Lower case as well, to follow a revenue or a name. The amount is not looked at, so an
    // unknown cost needs a decision by the caller and not an empty string, which would leave the
    // word alone.
    virtual QString costOf(const QString& amount) const;
    // The day is put straight after the noun, so hand over a form like 5 мая and not a name in the
    // nominative.
    virtual QString ordersOf(const QString& date) const;
    // For a list cut short, such as 50 rows out of 1 200. The shown number goes first; both are
    // strings, so the compiler does not notice a swap and the line would read 1 200 out of 50.
    virtual QString shownOf(const QString& shown, const QString& total) const;
    // Item, quantity, unit, price and branch, in the order they appear in the text. The unit
    // should have gone through unit() first, since this method does not translate it: the code kg
    // would be shown as kg in a Russian line.
    virtual QString receiptLine(const QString& item, const QString& quantity, const QString& unit,
                                const QString& price, const QString& branch) const;
    // Both ends belong to the period in the wording. For the first week of May pass 1 and 7 with
    // their month, not 1 and 8.
    virtual QString fromTill(const QString& from, const QString& till) const;
    // The pivot's rule under the table: the basis, then the split sentences of the fields in use.
    virtual QString pivotNote(const QString& basis, bool discountSplit, bool paymentSplit) const;
    // Puts раньше before an earlier value, for a comparison with the current one. The value keeps
    // its own unit or percent sign.
    virtual QString before(const QString& value) const;
    // The short name of the month 1 to 12; any other number gives an empty text.
    virtual QString monthShort(int month) const;
    // The noun after a count of days; only Russian texts use it, inside other texts.
    QString daysWord(qint64 count) const;

    // The sales reports.
    virtual QString salesMode(const QString& code) const;
    // Listed with the same two codes as salesMode, product and station. A new mode therefore needs
    // a text in both, or the spreadsheet's title and the switch would speak of different modes.
    virtual QString salesExcelTitle(const QString& code) const;
    // Tells only profit from the rest: an empty or unknown code takes the other view's text.
    virtual QString salesView(const QString& code) const;
    // Three codes are listed, quantity, name and share, and the last text answers for the sum of
    // orders that remain: any other code at all. A new order of rows needs a code of its own
    // before it can be told apart.
    virtual QString salesSort(const QString& code) const;
    // Has one listed code, chart; any other code gives the last text, so an unset choice reads as
    // the view that is not the chart.
    virtual QString salesShow(const QString& code) const;
    // The listed codes are combos and modifiers, in the plural. The singular form is another
    // string and would take the last text.
    virtual QString salesRowOption(const QString& code) const;
    // Upper-case codes, REFUND and NO_REVENUE; every other document reads as the last text. A new
    // type of document would be shown as that one until it gets an entry.
    virtual QString salesDocType(const QString& code) const;
    // An order's status; an unlisted code reads as it is.
    virtual QString salesOrderStatus(const QString& code) const;
    // The three listed codes say by what the rows are grouped: byType, byEmployee, byProduct. Any
    // other code takes the last text, so a fourth listed grouping needs a text and an entry in
    // REPORTS_SALES_CHOICES.
    virtual QString noRevenueGroup(const QString& code) const;
    // Heads of a spreadsheet, from left to right. Their number and order have to match the cells
    // that are written beneath, in each language, or the figures stand under the wrong heads.
    virtual QStringList repeatColumns() const;
    // Takes the average as a ready amount. Nothing here divides, so a period without orders has to
    // be settled before the call.
    virtual QString avgCheckOf(const QString& amount) const;
    // The amount is a string, so the note cannot tell zero from any other sum; whether to show it
    // is up to the caller.
    virtual QString cashiersNote(const QString& amount) const;
    // A till shift from its start; no end while it is open.
    virtual QString shift(const QString& date, const QString& start, const std::optional<QString>& end) const;
    // A raw number, so the method has what it needs to choose the noun. It must not be formatted
    // beforehand, as an int carries no grouping.
    virtual QString shiftsCount(int count) const;
    // The count as the server sent it: one that is not a whole number takes the noun of zero.
    virtual QString cancelsTotal(const QString& count, const QString& amount) const;
    // With a write-off, without one, or no flag at all (the guest, an aggregator or the day's closing).
    virtual QString cancelKind(std::optional<bool> writeOff) const;
    // Takes a formatted amount, whereas byMenu of the fixed texts is the form without one.
    virtual QString byMenuOf(const QString& amount) const;
    // Takes the count as a number, unlike costOf or wholeOrder, which take text. Counts of orders
    // are 64-bit in this class, so pass the server's value without narrowing it.
    virtual QString noRevenueOrders(qint64 count) const;
    // The reason is shown to people, so translate a code into words before it is passed.
    virtual QString reasonOf(const QString& reason) const;
    // The quantity is text and may hold a fraction such as 1,5. No noun form can be chosen from it
    // without reading the number back.
    virtual QString pcs(const QString& quantity) const;
    // Takes the number of orders that are left, not the total: with 120 orders and 50 shown the
    // value to pass is 70.
    virtual QString moreOrders(qint64 count) const;
    // Goes with moreOrders and takes the same number. Compute the rest once and pass it to both,
    // or the two texts can disagree.
    virtual QString moreOrdersShow(qint64 count) const;
    // The number of rows that are shown, as an int: it is bounded by what is on the screen and not
    // by the size of the data.
    virtual QString firstShown(int count) const;
    // The variant of firstShown for a list that can grow. Its parameter is the same, so nothing
    // but the choice of the method tells the two cases apart.
    virtual QString firstShownMore(int count) const;
    // An order's times come as strings in all three texts, this one, promisedBy and completedAt.
    // Format them alike, or one order shows its times in two styles.
    virtual QString acceptedAt(const QString& time) const;
    // The promised time may not exist for an order. The parameter is not optional, so leave out
    // the whole line in that case.
    virtual QString promisedBy(const QString& time) const;
    // The flag tells whether the order was delivered, and it has to come from the order itself:
    // the text cannot work it out from the time.
    virtual QString completedAt(bool delivered, const QString& time) const;
    // Takes the amount the guest gave or the order is counted from as a ready string; the change
    // itself is not a parameter and is not computed from it here.
    virtual QString changeFrom(const QString& amount) const;
    // The code is a string, so one with leading zeros or letters keeps them.
    virtual QString lineCode(const QString& code) const;
    // Pass the discount as it should be read, with or without a minus: a string brings its own
    // sign.
    virtual QString lineDiscount(const QString& amount) const;
    // Two amounts in the order cost, packaging. They are formatted apart, and the text gets no
    // sum, so a total has to be shown by another line.
    virtual QString costAndPackaging(const QString& cost, const QString& packaging) const;
    // The number of lines first and their total second, both as text. With strings the compiler
    // accepts them the other way round as well.
    virtual QString salesLinesTotal(const QString& count, const QString& total) const;
    // The sales report's own text for a discount on a line. lineDiscount has the same parameter
    // and belongs to the order's details, so a new wording of one does not change the other.
    virtual QString salesLineDiscount(const QString& amount) const;
    // Takes a quantity, while the two amounts nearby take money; all are strings, so keep the unit
    // or the currency inside the argument to make the difference visible.
    virtual QString salesCancelledOf(const QString& quantity) const;
    // Expects the sum of discounts already added up and formatted.
    virtual QString salesDiscountsOf(const QString& amount) const;
    // The count is text here, with no number beside it, so the wording has to do without a noun
    // that changes with the count, or read the number back.
    virtual QString salesDishes(const QString& count) const;
    // The count is an int and the amount a string: the first can pick a noun, the second is only
    // shown. Both must cover the same refunds.
    virtual QString salesRefundsOf(int count, const QString& amount) const;
    // The amount of what was given out without revenue, ready for display. It should not also be
    // part of the revenue that stands beside it.
    virtual QString salesNoRevenueOf(const QString& amount) const;
    // A loss needs its minus in the string, because the method gets no number whose sign it could
    // look at.
    virtual QString salesProfitOf(const QString& amount) const;
    // The markup comes as text with its percent sign. It is a different measure from margin: a
    // cost of 200 sold at 500 is a markup of 150 percent and a margin of 60.
    virtual QString salesMarkupOf(const QString& markup) const;
    // Wraps a dish's name for a row that was a gift, so the same dish can stand in the list twice,
    // sold and given, and still be told apart.
    virtual QString salesGiftRow(const QString& name) const;
    // Wraps a modifier's name. It is for display only; use the item's own key and not this text to
    // find or group rows.
    virtual QString salesModifierRow(const QString& name) const;
    // The number of rows that were folded into the last part of the chart. It counts rows and not
    // their sum.
    virtual QString salesChartRest(int count) const;
    // Takes a flag where salesView takes a code. A caller that holds the code has to turn "profit"
    // into true, and anything else into false, to keep the title and the switch in agreement.
    virtual QString salesChartTitle(bool profit) const;
    // Counts the chosen options of the rows; an int, so the method can build its own noun.
    virtual QString salesRowsChosen(int count) const;
    // The date of printing as text, as in pivotPrinted; one helper can format it for both.
    virtual QString salesPrinted(const QString& date) const;
    // Takes the dish's name for a title. The name is data and stays in the language in which it
    // was entered.
    virtual QString repeatTitle(const QString& item) const;
    // Both counts grouped, and the guests counted as a number for the noun.
    virtual QString repeatedOfGuests(const QString& repeated, const QString& guests, qint64 count) const;
    // The date is text but the days are a number, because the noun after them changes: 1 день, 3
    // дня, 30 дней in Russian.
    virtual QString firstOrderUntil(const QString& date, int days) const;
    // The form without a limit in days. Use firstOrderUntil where the length of the period matters
    // to the reader.
    virtual QString firstOrder(const QString& date) const;
    // The days as a number, to be the same value that the report was computed with and not a
    // constant written at the call.
    virtual QString repeatAfter(int days) const;
    // Has the same parameter as pcs and is a separate text, so replacing one by the other compiles
    // and changes the wording on the screen.
    virtual QString pieces(const QString& quantity) const;
    // The share comes as text with its sign. Rounding is done before, so several shares shown
    // together may not add up to 100.
    virtual QString shareText(const QString& share) const;
    // These read the same in both languages.
    QString paymentAt(const QString& a, const QString& b, const QString& c) const;
    // Not virtual: it has one body for both languages, and it is absent from the lists because
    // there is nothing to override.
    QString numberOf(const QString& number) const;

    // The cost and purchases reports.
    virtual QString purchasesView(const QString& code) const;
    // The cut is told by supplier and item; any other code reads as the last one, so an unset cut
    // and the third cut look the same.
    virtual QString purchasesCut(const QString& code) const;
    // The head of the column that goes with purchasesCut. Pass the same code to both, or the head
    // names one thing and the rows show another.
    virtual QString purchasesCutColumn(const QString& code) const;
    // Knows RESOLVED and CLAIMED. Every other state takes the last text, so a new state added on
    // the server would look like that one until it is listed.
    virtual QString discrepancyStatus(const QString& code) const;
    // The heads of the cost spreadsheet. They are a list and not separate texts, so a column is
    // added in one place per language, together with its cell.
    virtual QStringList costColumns() const;
    // A derived language must return as many heads as this one: the cells are written by position,
    // and a shorter list would leave the last columns without a head.
    virtual QStringList purchasesColumns() const;
    // The heads for the price sheet; its list is apart from that of purchases because the two
    // sheets have different columns.
    virtual QStringList pricesColumns() const;
    // The band's ends as numbers; the previous share as a percentage, its blank before "%" kept
    // together with it.
    virtual QString costGoal(const QString& min, const QString& max, const QString& previous) const;
    // The same band as in costGoal, lower end first. The ends are strings, so nothing here notices
    // a band turned upside down.
    virtual QString costChartLabel(const QString& min, const QString& max) const;
    // One day's date and its value for the chart, both formatted. For a day without sales no share
    // exists, so decide before the call what stands in place of the value.
    virtual QString costDayLabel(const QString& date, const QString& value) const;
    // Two strings that both describe cost, the earlier one and the one with staff. Their order
    // cannot be checked by the compiler.
    virtual QString beforeWithStaff(const QString& before, const QString& staff) const;
    // The share belongs to the revenue it stands beside: compute both from the same period and the
    // same branches.
    virtual QString revenueAndShare(const QString& revenue, const QString& share) const;
    // The earlier cost only when there is one.
    virtual QString portionSub(const QString& cost, const std::optional<QString>& previous,
                               const QString& share) const;
    // The amount of the growth and not the new cost: for a portion that went from 400 to 460 pass
    // 60.
    virtual QString costGrewByRecipe(const QString& amount) const;
    // The quantity carries its unit, if it needs one, since there is no separate parameter as in
    // usedQty.
    virtual QString soldQty(const QString& quantity) const;
    // The unit is a label, so a code goes through unit() first. The quantity has to be in that
    // unit: 1500 g shown with кг must have become 1,5.
    virtual QString usedQty(const QString& quantity, const QString& unit) const;
    // The price for one unit of measure. When the unit is changed the price changes with it: 250
    // for a kilogram is 0,25 for a gram.
    virtual QString perUnit(const QString& price, const QString& unit) const;
    // As perUnit, with the product's name in front. Three strings of one type, so follow the order
    // product, price, unit.
    virtual QString priceFor(const QString& product, const QString& price, const QString& unit) const;
    // Takes any earlier value, ready for display; use wasChange where the difference is to be
    // shown too.
    virtual QString was(const QString& value) const;
    // The earlier value first, then the difference. The sign of the change has to be in the
    // string: from 200 to 230 pass "200" and "+30", or a percentage written the same way.
    virtual QString wasChange(const QString& before, const QString& change) const;
    // The product's name goes into a title, so a long one takes part in its width.
    virtual QString receiptsOf(const QString& product) const;
    // The title for an item that has a recipe; noRecipe is its counterpart, and the choice between
    // them is the caller's.
    virtual QString recipeOf(const QString& item) const;
    // Names the item, whereas noRecipeShort of the fixed texts takes no name and suits a cell in a
    // row that already shows it.
    virtual QString noRecipe(const QString& item) const;
    // A version that has not been approved has no date. The parameter is a plain string and not
    // optional, so skip the call for it.
    virtual QString approvedOn(const QString& date) const;
    // The number is an int and is shown to people, so pass the version's own number and not its
    // position in a list, which would start from 0.
    virtual QString version(const QString& item, int number) const;
    // Two ints, the earlier version first. Swapped ones compile and tell the story backwards: from
    // 3 to 5 is versionsMoved(3, 5).
    virtual QString versionsMoved(int from, int to) const;
    // The count as a number for the noun; receiptsOf and receiptsOn take a product and a date
    // instead.
    virtual QString receiptsCount(int count) const;
    // The number of discrepancies and their sum. The first is raw for the noun, the second
    // formatted; both have to come from the same set of receipts.
    virtual QString discrepanciesOn(int count, const QString& amount) const;
    // Counts the discrepancies that are still open. With none of them open the fixed text
    // allResolved says it better than a zero.
    virtual QString unresolved(int count) const;
    // What was expected first, what came second. The order carries the meaning: 10 and 8 is a
    // shortage of 2, 8 and 10 is a surplus.
    virtual QString expectedCame(const QString& expected, const QString& came) const;
    // The same two values in the same order as expectedCame, in another wording; the arguments can
    // be prepared once for both.
    virtual QString expectedAndCame(const QString& expected, const QString& came) const;
    // For the receipts of one day. The date is formatted by the caller and is not used to select
    // anything here.
    virtual QString receiptsOn(const QString& date) const;
    // The threshold as the reader should see it. Take it from the setting by which the rows were
    // picked, or the note explains a different rule from the one applied.
    virtual QString grownNote(const QString& threshold) const;
    // Four strings: the present price, its unit, the earlier price and the change. The unit covers
    // both prices, so they must be per the same unit before they are compared.
    virtual QString priceSub(const QString& price, const QString& unit, const QString& before,
                             const QString& change) const;
    // One supplier's offer; a comparison makes sense only if the offers are for the same unit.
    virtual QString atSupplier(const QString& supplier, const QString& price) const;
    // The difference as a positive amount, because the text itself says cheaper: 230 against 200
    // passes 30.
    virtual QString cheaperBy(const QString& amount) const;
    // The supplier to change to, that supplier's price and what is saved by it. The last one is an
    // amount and not a price, and all three are strings, so their order is worth a second look in
    // a new call.
    virtual QString switchSupplier(const QString& supplier, const QString& price,
                                   const QString& saving) const;
    // Product first, supplier second. Two names look alike to the compiler and to a quick reader.
    virtual QString itemAtSupplier(const QString& product, const QString& supplier) const;

    // The menu analysis.
    virtual QString abcBy(const QString& code) const;
    // Uses the same codes as abcBy, revenue and quantity, so one choice of the basis feeds both.
    // The third basis is whatever is not listed.
    virtual QString abcGroupsBy(const QString& code) const;
    // The basis in the genitive, for menuNote.
    virtual QString shareOf(const QString& code) const;
    // Heads in the order of the cells. The names of groups and the figures stand in columns of
    // their own, so inserting a head moves all that follow by one.
    virtual QStringList menuColumns() const;
    // The report's explanation, six lines.
    virtual QStringList menuNote(const QString& a, const QString& b, const QString& c, const QString& basis,
                                 int days, int minGuests) const;
    // The two borders as text, the first group's and then the second's. They must be the ones the
    // groups were computed with.
    virtual QString abcThresholds(const QString& a, const QString& b) const;
    // The extra remark only when there is one.
    virtual QString menuRowSubtitle(const QString& groups, const QString& advice, const QString& perSale,
                                    const QString& sold, const QString& soldBefore, const QString& repeat,
                                    const QString& extra) const;
    // The amount per sale and a ready comparison beside it. Each of the two may be a text of this
    // class, since the parameter is a string like the result.
    virtual QString perSale(const QString& amount, const QString& comparison) const;
    // Gives the average of a category for the reader to compare with. It makes little sense for an
    // item that is alone there, for which oneInCategory exists.
    virtual QString categoryAverage(const QString& amount) const;
    // The count in two forms, as in ordersTotal: the text is shown and the number picks the noun.
    // "1 021" goes with 1021 and takes the form for one.
    virtual QString guests(const QString& countText, qint64 count) const;
    // The part first and the whole second, both formatted. repeatedOfGuests has a raw count
    // besides, which this one lacks, so no noun can depend on it here.
    virtual QString repeatedOf(const QString& repeated, const QString& total) const;
    // The share of an item inside its category and not in the whole menu: 50 out of a category of
    // 200 is 25 percent, whatever the menu sold.
    virtual QString byCategory(const QString& share) const;
    // Takes the days needed, for the case where the chosen period is too short to judge repeats.
    // The number should be the one from the goals.
    virtual QString repeatNeedsLonger(int days) const;
    // Weeks, not days: a period of 28 days is 4 here.
    virtual QString xyzNeedsWeeks(int weeks) const;
    // The two borders are strings and the number of weeks is an int, so a swap of the last with
    // another is caught while a swap of the borders is not.
    virtual QString xyzNote(const QString& x, const QString& y, int weeks) const;
    // The variation as a percentage in text. Without sales it cannot be computed, as the average
    // would be zero; xyzNoSales covers that case.
    virtual QString xyzVariation(const QString& share) const;
    // The number of days that makes an item count as unsold. It is passed in and not written into
    // the text, so a changed setting changes the title too.
    virtual QString unsoldTitle(int days) const;
    // Shares its number with unsoldTitle: the heading and the text beneath have to name the same
    // span.
    virtual QString noSalesLonger(int days) const;
    // For a date that lies further back than the days looked at. The exact day is not known then,
    // so the limit is passed in its place.
    virtual QString earlierThan(int days) const;
    // A count of days in short form. An int, so a part of a day has to be rounded before the call,
    // and in the same direction everywhere.
    virtual QString daysShort(int days) const;
    // A count of hours in short form. A stop of 90 minutes has to become 1 or 2 before it comes
    // here.
    virtual QString hoursShort(int hours) const;
    // The value comes with its unit, for example as the result of daysShort or hoursShort, since
    // the text has no unit of its own.
    virtual QString moreThan(const QString& value) const;
    // The limit in hours, the same number that selects the rows. For 48 pass 48 and not 2 days.
    virtual QString stopTitle(int hours) const;
    // A date as text, for something that is still going on; there is no end to pass.
    virtual QString since(const QString& date) const;
    // Needs a date, so an item that was not sold in the time looked at calls for another text,
    // such as earlierThan.
    virtual QString lastSaleOn(const QString& date) const;
    // A title that takes the item's name, while lastSaleOn takes the date. Both parameters are
    // strings, and mixing them up compiles.
    virtual QString lastSaleTitle(const QString& item) const;
    // The share of revenue with its percent sign. The base is the revenue of the rows in the
    // report, so a filter that changes the rows changes the share.
    virtual QString ofRevenue(const QString& share) const;
    // Reads the same in both languages.
    QString xyzOfRow(const QString& group) const;

    // The forecast, risky operations, exceptions, hints and goals.
    virtual QString riskKind(const QString& code) const;
    // A goal's field label; an unlisted key reads as the last goal's.
    virtual QString goal(const QString& key) const;
    // The example under a goal's field; none for the goals that have none.
    virtual std::optional<QString> goalExample(const QString& key) const;
    // The heads of the spreadsheet with risky operations, by position, as in the other lists of
    // this class.
    virtual QStringList riskColumns() const;
    // The heads for exceptions. Listed in REPORTS_FORECAST_LISTS together with riskColumns, so
    // both are reached by the same walk.
    virtual QStringList exceptionsColumns() const;
    // The forecast and its error, both as text. The error is not derived here, and its sign and
    // percent have to be in the string.
    virtual QString forecastSub(const QString& forecast, const QString& error) const;
    // Weekday first, then the date. Derive both from one day, so that they cannot contradict each
    // other.
    virtual QString byHours(const QString& weekday, const QString& date) const;
    // The noun is handed in by the caller, between the orders and the people. Take it from the
    // same number as the orders text: "5" goes with заказов, which is what ordersWord(5) gives.
    virtual QString hourSub(const QString& orders, const QString& word, const QString& people) const;
    // The hour is a number, so how it is written is left to each language; the orders are already
    // text.
    virtual QString peakSub(int hour, const QString& orders) const;
    // People as a whole number. A calculated need of 2,3 has to be rounded by the caller, and
    // rounding down would promise fewer hands than the load asks for.
    virtual QString people(int count) const;
    // Takes the same kind of number as people, for the busiest hour and not for the day as a
    // whole.
    virtual QString peoplePeak(int count) const;
    // The rate is text and should be the one the number of people was computed from: 40 orders at
    // a rate of 10 an hour need 4 people, and the note explains just that.
    virtual QString peopleNote(const QString& rate) const;
    // The holiday's name is inserted as data, so it comes in the language in which it is kept.
    virtual QString holidayNote(const QString& name) const;
    // The day is a ready text; the method opens nothing and only names the action for that day.
    virtual QString openHours(const QString& day) const;
    // The first and the last day that the order has to cover, in this order. The caller formats
    // both.
    virtual QString orderNote(const QString& from, const QString& until) const;
    // Need, stock and unit. One unit serves both quantities, so bring them to the same one first:
    // a need of 2 kg against 1500 g is 2 and 1,5.
    virtual QString needHave(const QString& need, const QString& have, const QString& unit) const;
    virtual QString thousands(qint64 count) const;
    // A raw 64-bit count, which the noun can be chosen from. It stands alone, without a sum or a
    // name.
    virtual QString operationsCount(qint64 count) const;
    // Takes the number of operations over the whole period, not the rows loaded so far, or the
    // summary would grow as the reader scrolls.
    virtual QString riskSummary(qint64 count) const;
    // The first of three texts around the same name. They have one signature, so only the method's
    // name says which place each one is for.
    virtual QString approvedBy(const QString& name) const;
    // The form for a row of a list. An operation that nobody approved has no name to pass, and the
    // row is left out by the caller.
    virtual QString approvedByRow(const QString& name) const;
    // The form for a title. Use the same spelling of the name as in the row that was pressed, so
    // that the reader recognises it.
    virtual QString approvedByTitle(const QString& name) const;
    // The share with its percent sign already in place; adding the sign in a caller as well would
    // show it twice.
    virtual QString shareOfPct(const QString& share) const;
    // Explains how exceptions are found, by a share and a factor. Both have to be the numbers the
    // search used, as the text is the only place where the reader sees them.
    virtual QString exceptionsText(const QString& share, const QString& factor) const;
    // The hints that are left after those shown: with 9 in all and 3 on the screen pass 6.
    virtual QString moreHints(int count) const;
    // Seven days read as a week.
    virtual QString effectPeriod(int days) const;
    // Starts with a line break: it follows the hint's text in a task's description.
    virtual QString taskEffect(const QString& period, const QString& amount) const;
    // The title of the task that was created. Call it after the task exists, since it reports a
    // result.
    virtual QString taskSet(const QString& title) const;
    // A hint's report moves the period of the whole program to the hint's days.
    virtual QString hintPeriod(const QString& days) const;
    // The label names what has to be a number. Pass the field's own label, such as the result of
    // goal(), so the reader can find the field.
    virtual QString checkNumber(const QString& label) const;

protected:
    // The entry of a twelve-month table for the month 1 to 12, else an empty text.
    static QString _month(const QStringList& months, int month);
    // A percentage kept on one line with its sign: each plain blank before "%" becomes a no-break one.
    static QString _pctTogether(const QString& share);
};
