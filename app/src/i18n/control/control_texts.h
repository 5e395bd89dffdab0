/*
 * Declares the wording of the control area as one stateless class of const methods that return
 * text. Callers hold a ControlTexts and ask it for a caption; a language class derives from it and
 * overrides the virtual methods, so the same call reads in the language of the object behind it.
 * Four macro lists sort the texts into those without parameters, those with parameters, lookups
 * backed by a table, and choices by code. The first list also generates its own declarations,
 * while methods with parameters are declared by hand and named again in their list. The lookups
 * that are not virtual still follow the language, because the tables they are paired with come
 * from virtual accessors. No call depends on an earlier one, as nothing is stored between calls.
 */
#pragma once
// Texts of the control area: the board with its panels, the branch live card, KPI tiles, the drill-down
// page, the report catalogue and the KPI dictionary; the problem list and card with their dialogs and
// the captions of a server record; the control thresholds and the online pause of branches; the data
// import with its preview, the opening-balance drafts and the approval of recipe drafts.

#include "i18n/common/text_group.h"
#include "i18n/common/text_map.h"

#include <QString>
#include <QStringList>

#include <optional>

// The fixed texts: their declarations, the Kazakh overrides and the tests' walk all expand
// from this one list, so a text without its Kazakh form does not link.
#define CONTROL_TEXTS_FIXED(X)                                                                               \
    X(criticalProblems)                                                                                      \
    X(noOpenProblems)                                                                                        \
    X(openProblems)                                                                                          \
    X(networkLower)                                                                                          \
    X(urgentColumn)                                                                                          \
    X(badBranchNote)                                                                                         \
    X(noDataBranches)                                                                                        \
    X(noDataCities)                                                                                          \
    X(cities)                                                                                                \
    X(revenueShare)                                                                                          \
    X(revenueByDays)                                                                                         \
    X(revenueByHours)                                                                                        \
    X(noSales)                                                                                               \
    X(allChannels)                                                                                           \
    X(updating)                                                                                              \
    X(noAccess)                                                                                              \
    X(wholeNetwork)                                                                                          \
    X(noAudiences)                                                                                           \
    X(audiences)                                                                                             \
    X(noCampaigns)                                                                                           \
    X(campaigns)                                                                                             \
    X(noSegment)                                                                                             \
    X(segmentsAvgCheck)                                                                                      \
    X(ordersToday)                                                                                           \
    X(ordersTodayHint)                                                                                       \
    X(revenueToday)                                                                                          \
    X(revenueTodayHint)                                                                                      \
    X(tillNow)                                                                                               \
    X(tillNowHint)                                                                                           \
    X(inProgress)                                                                                            \
    X(inProgressHint)                                                                                        \
    X(inKitchen)                                                                                             \
    X(inKitchenHint)                                                                                         \
    X(oldest)                                                                                                \
    X(oldestHint)                                                                                            \
    X(late)                                                                                                  \
    X(lateHint)                                                                                              \
    X(couriersHint)                                                                                          \
    X(nobodyOnShift)                                                                                         \
    X(kpiHintDefault)                                                                                        \
    X(noOperations)                                                                                          \
    X(madeOf)                                                                                                \
    X(redIf)                                                                                                 \
    X(fromWhichData)                                                                                         \
    X(whereToSee)                                                                                            \
    X(withoutScreen)                                                                                         \
    X(valueNone)                                                                                             \
    X(kpiNoData)                                                                                             \
    X(branchColumn)                                                                                          \
    X(channelFilter)                                                                                         \
    X(bannerOpen)                                                                                            \
    X(channelsPanel)                                                                                         \
    X(branchesPanel)                                                                                         \
    X(cityColumn)                                                                                            \
    X(couriersFact)                                                                                          \
    X(formulaTitle)                                                                                          \
    X(period)                                                                                                \
    X(noProblems)                                                                                            \
    X(checkNow)                                                                                              \
    X(resolved30)                                                                                            \
    X(columnSeverity)                                                                                        \
    X(columnDetected)                                                                                        \
    X(columnOwner)                                                                                           \
    X(nobodyTook)                                                                                            \
    X(notAssigned)                                                                                           \
    X(noDeadline)                                                                                            \
    X(capped)                                                                                                \
    X(call)                                                                                                  \
    X(numberCopied)                                                                                          \
    X(related)                                                                                               \
    X(onSiteToDo)                                                                                            \
    X(whatToDo)                                                                                              \
    X(take)                                                                                                  \
    X(choose)                                                                                                \
    X(task)                                                                                                  \
    X(tasks)                                                                                                 \
    X(taskFromProblem)                                                                                       \
    X(whatFound)                                                                                             \
    X(nobody)                                                                                                \
    X(resolveByNobody)                                                                                       \
    X(assignNoRight)                                                                                         \
    X(backToProblem)                                                                                         \
    X(resolveWithResult)                                                                                     \
    X(whatDone)                                                                                              \
    X(whatDoneMissing)                                                                                       \
    X(resolveNote)                                                                                           \
    X(reasonNeeded)                                                                                          \
    X(unknownCode)                                                                                           \
    X(noDetails)                                                                                             \
    X(reasonLabel)                                                                                           \
    X(moreActions)                                                                                           \
    X(commentButton)                                                                                         \
    X(showMore)                                                                                              \
    X(colDeadline)                                                                                           \
    X(networkScope)                                                                                          \
    X(yesLower)                                                                                              \
    X(noCapital)                                                                                             \
    X(mineFilter)                                                                                            \
    X(allSeverities)                                                                                         \
    X(colProblem)                                                                                            \
    X(colStatus)                                                                                             \
    X(overdueMark)                                                                                           \
    X(problemTitle)                                                                                          \
    X(closedMark)                                                                                            \
    X(historyHeading)                                                                                        \
    X(detailsButton)                                                                                         \
    X(resolveButton)                                                                                         \
    X(assignTitle)                                                                                           \
    X(noAssignees)                                                                                           \
    X(find)                                                                                                  \
    X(copy)                                                                                                  \
    X(saveThresholds)                                                                                        \
    X(thresholdsSaved)                                                                                       \
    X(groupStock)                                                                                            \
    X(groupStockNote)                                                                                        \
    X(groupMoney)                                                                                            \
    X(groupTill)                                                                                             \
    X(groupTillNote)                                                                                         \
    X(groupKitchen)                                                                                          \
    X(groupDevices)                                                                                          \
    X(groupDevicesNote)                                                                                      \
    X(atLeastOne)                                                                                            \
    X(twoDecimals)                                                                                           \
    X(wholeNumberError)                                                                                      \
    X(changeReasonLabel)                                                                                     \
    X(changeReasonHint)                                                                                      \
    X(pauseOnline)                                                                                           \
    X(onlineOrders)                                                                                          \
    X(addTime)                                                                                               \
    X(add)                                                                                                   \
    X(turnOnPause)                                                                                           \
    X(extendPause)                                                                                           \
    X(extend)                                                                                                \
    X(endPause)                                                                                              \
    X(endExtra)                                                                                              \
    X(howLong)                                                                                               \
    X(howManyMinutes)                                                                                        \
    X(tillClosing)                                                                                           \
    X(chooseThenConfirm)                                                                                     \
    X(notAcceptingNew)                                                                                       \
    X(acceptingAsUsual)                                                                                      \
    X(pauseNote)                                                                                             \
    X(extraNote)                                                                                             \
    X(liftPause)                                                                                             \
    X(importIntro)                                                                                           \
    X(migrateTitle)                                                                                          \
    X(migrateText)                                                                                           \
    X(pickExport)                                                                                            \
    X(pickFile)                                                                                              \
    X(uploads)                                                                                               \
    X(noUploads)                                                                                             \
    X(zones)                                                                                                 \
    X(zonesAbout)                                                                                            \
    X(openZones)                                                                                             \
    X(previewTitle)                                                                                          \
    X(pickAnother)                                                                                           \
    X(oneSheet)                                                                                              \
    X(workbookSheet)                                                                                         \
    X(importAggregator)                                                                                      \
    X(importAggregatorChoose)                                                                                \
    X(fileColumns)                                                                                           \
    X(allRecognised)                                                                                         \
    X(notRecognised)                                                                                         \
    X(skipColumn)                                                                                            \
    X(pickThemBelow)                                                                                         \
    X(howToLoad)                                                                                             \
    X(createMissing)                                                                                         \
    X(createMissingNote)                                                                                     \
    X(includeUnsoldNote)                                                                                     \
    X(recipesScope)                                                                                          \
    X(importAggregatorScope)                                                                                 \
    X(importAggregatorNote)                                                                                  \
    X(openingWarehouse)                                                                                      \
    X(openingWarehouseByFile)                                                                                \
    X(openingWarehouseNote)                                                                                  \
    X(modifiersOfferNote)                                                                                    \
    X(copySuffixNote)                                                                                        \
    X(noteCreate)                                                                                            \
    X(noteUpdate)                                                                                            \
    X(countUnchanged)                                                                                        \
    X(noteUnchanged)                                                                                         \
    X(noteSkip)                                                                                              \
    X(countErrors)                                                                                           \
    X(noteErrors)                                                                                            \
    X(fileRows)                                                                                              \
    X(columnAction)                                                                                          \
    X(columnWhat)                                                                                            \
    X(chefChecksNote)                                                                                        \
    X(manual)                                                                                                \
    X(manualNote)                                                                                            \
    X(aggregatorCopies)                                                                                      \
    X(aggregatorCopiesNote)                                                                                  \
    X(nothingToLoad)                                                                                         \
    X(errorRowsNote)                                                                                         \
    X(fileLoaded)                                                                                            \
    X(recipesAsDrafts)                                                                                       \
    X(openingDrafts)                                                                                         \
    X(openingDraftsNote)                                                                                     \
    X(approveLoaded)                                                                                         \
    X(approveAllDrafts)                                                                                      \
    X(approveSelected)                                                                                       \
    X(approveTitle)                                                                                          \
    X(approveNote)                                                                                           \
    X(templateButton)                                                                                        \
    X(summaryCreate)                                                                                         \
    X(summaryUpdate)                                                                                         \
    X(summarySkip)                                                                                           \
    X(newItemLabel)                                                                                          \
    X(colRow)                                                                                                \
    X(colName)                                                                                               \
    X(newMark)                                                                                               \
    X(postButton)                                                                                            \
    X(postedMark)                                                                                            \
    X(indicators)

// Texts with parameters that differ by language; the Kazakh header checks that each one is its own.
#define CONTROL_TEXTS_WITH_PARAMS(X)                                                                         \
    X(board)                                                                                                 \
    X(channel)                                                                                               \
    X(column)                                                                                                \
    X(statusNote)                                                                                            \
    X(range)                                                                                                 \
    X(comparison)                                                                                            \
    X(legendComparison)                                                                                      \
    X(problemsBanner)                                                                                        \
    X(overdueCount)                                                                                          \
    X(allCount)                                                                                              \
    X(urgentCount)                                                                                           \
    X(ordersShort)                                                                                           \
    X(onTime)                                                                                                \
    X(ownChannels)                                                                                           \
    X(revenueOf)                                                                                             \
    X(channelDetail)                                                                                         \
    X(thousands)                                                                                             \
    X(millions)                                                                                              \
    X(revenueOn)                                                                                             \
    X(revenueDayTap)                                                                                         \
    X(revenueHourTap)                                                                                        \
    X(revenueHourNote)                                                                                       \
    X(segmentLine)                                                                                           \
    X(campaignEffect)                                                                                        \
    X(since)                                                                                                 \
    X(liveTitle)                                                                                             \
    X(liveState)                                                                                             \
    X(kitchenValue)                                                                                          \
    X(couriersValue)                                                                                         \
    X(lateList)                                                                                              \
    X(onShift)                                                                                               \
    X(device)                                                                                                \
    X(deviceOfflineText)                                                                                     \
    X(howCounted)                                                                                            \
    X(minutesValue)                                                                                          \
    X(drillTitle)                                                                                            \
    X(onDay)                                                                                                 \
    X(fromTo)                                                                                                \
    X(rowsShown)                                                                                             \
    X(where)                                                                                                 \
    X(whereValue)                                                                                            \
    X(level)                                                                                                 \
    X(kpiPeriod)                                                                                             \
    X(kpiGroup)                                                                                              \
    X(hoursUnit)                                                                                             \
    X(previousValue)                                                                                         \
    X(kpiAboutTable)                                                                                         \
    X(openCount)                                                                                             \
    X(overdueLower)                                                                                          \
    X(updatedAt)                                                                                             \
    X(handledBy)                                                                                             \
    X(dueBy)                                                                                                 \
    X(dayShort)                                                                                              \
    X(sweepResult)                                                                                           \
    X(severity)                                                                                              \
    X(domain)                                                                                                \
    X(problemStatus)                                                                                         \
    X(youSince)                                                                                              \
    X(yesterdayAt)                                                                                           \
    X(recentTimes)                                                                                           \
    X(clearedNote)                                                                                           \
    X(overdueBy)                                                                                             \
    X(left)                                                                                                  \
    X(ago)                                                                                                   \
    X(span)                                                                                                  \
    X(allHistory)                                                                                            \
    X(opens)                                                                                                 \
    X(resolveBy)                                                                                             \
    X(problemEvent)                                                                                          \
    X(taskStatus)                                                                                            \
    X(refType)                                                                                               \
    X(ownerLine)                                                                                             \
    X(fieldTable)                                                                                            \
    X(valueTable)                                                                                            \
    X(refTypeTable)                                                                                          \
    X(threshold)                                                                                             \
    X(unit)                                                                                                  \
    X(atMost)                                                                                                \
    X(minutes)                                                                                               \
    X(addMinutes)                                                                                            \
    X(optionUntil)                                                                                           \
    X(turnOnPauseUntil)                                                                                      \
    X(notAcceptingUntil)                                                                                     \
    X(extraWhatUntil)                                                                                        \
    X(extraWhat)                                                                                             \
    X(extraUntil)                                                                                            \
    X(pausedUntil)                                                                                           \
    X(pauseWhoStarted)                                                                                       \
    X(unsupportedFor)                                                                                        \
    X(aggregatorWaiting)                                                                                     \
    X(aggregatorPaused)                                                                                      \
    X(aggregatorRefused)                                                                                     \
    X(aggregatorUnsupported)                                                                                 \
    X(branchPausedUntil)                                                                                     \
    X(branchExtraUntil)                                                                                      \
    X(branchPauseLifted)                                                                                     \
    X(branchExtraLifted)                                                                                     \
    X(importKind)                                                                                            \
    X(templateSaved)                                                                                         \
    X(batchCounts)                                                                                           \
    X(batchErrors)                                                                                           \
    X(sheet)                                                                                                 \
    X(sheetsCount)                                                                                           \
    X(headerRow)                                                                                             \
    X(fileNotRead)                                                                                           \
    X(sheetNoTable)                                                                                          \
    X(notRecognisedCount)                                                                                    \
    X(missingColumns)                                                                                        \
    X(includeUnsold)                                                                                         \
    X(modifiersOffer)                                                                                        \
    X(copySuffixOffer)                                                                                       \
    X(sectionCounts)                                                                                         \
    X(errorsInRows)                                                                                          \
    X(andMoreBelow)                                                                                          \
    X(row)                                                                                                   \
    X(lineOf)                                                                                                \
    X(rows)                                                                                                  \
    X(chefChecks)                                                                                            \
    X(andMore)                                                                                               \
    X(loadRows)                                                                                              \
    X(moreRows)                                                                                              \
    X(loadedCounts)                                                                                          \
    X(notLoadedErrors)                                                                                       \
    X(chefDiffs)                                                                                             \
    X(openingDoc)                                                                                            \
    X(approveReport)                                                                                         \
    X(rowAction)                                                                                             \
    X(importKindTable)                                                                                       \
    X(importKindAboutTable)                                                                                  \
    X(importFormatTable)

// The ordered tables behind the lookups by code, for the tests' walk: lookup, table.
#define CONTROL_TEXTS_MAPS(X)                                                                                \
    X(kpiAbout, kpiAboutTable)                                                                               \
    X(field, fieldTable)                                                                                     \
    X(value, valueTable)                                                                                     \
    X(refType, refTypeTable)                                                                                 \
    X(importKind, importKindTable)                                                                           \
    X(importKindAbout, importKindAboutTable)                                                                 \
    X(importFormat, importFormatTable)

// The choices by code with the codes each one lists, for the tests' walk.
#define CONTROL_TEXTS_CHOICES(X)                                                                             \
    X(board, u"OPERATIONS"_qs, u"RESOURCES"_qs, u"CUSTOMERS"_qs)                                             \
    X(channel, u"POS"_qs, u"OPERATOR"_qs, u"WEB"_qs, u"PARTNER_SITE"_qs, u"APP"_qs, u"AGGREGATOR"_qs,        \
      u"KIOSK"_qs)                                                                                           \
    X(column, u"NET_REVENUE"_qs, u"ORDERS"_qs, u"AVG_CHECK"_qs, u"DELIVERY_SLA_PCT"_qs, u"FOOD_COST_PCT"_qs) \
    X(statusNote, u"NO_ACCESS"_qs, u"NOT_APPLICABLE"_qs, u"NO_DATA"_qs)                                      \
    X(liveState, u"WORKING"_qs, u"NO_STAFF"_qs, u"INACTIVE"_qs)                                              \
    X(level, u"NETWORK"_qs, u"CITY"_qs, u"RESTAURANT"_qs)                                                    \
    X(kpiPeriod, u"PERIOD"_qs, u"NOW"_qs, u"FORECAST"_qs)                                                    \
    X(kpiGroup, u"EXECUTIVE"_qs, u"KITCHEN"_qs, u"DELIVERY"_qs, u"WAREHOUSE"_qs, u"STAFF"_qs,                \
      u"PROCUREMENT"_qs)                                                                                     \
    X(severity, u"P1"_qs, u"P2"_qs)                                                                          \
    X(problemStatus, u"IN_PROGRESS"_qs, u"RESOLVED"_qs)                                                      \
    X(domain, u"MONEY"_qs, u"KITCHEN"_qs, u"DELIVERY"_qs, u"STOCK"_qs, u"TECH"_qs, u"STAFF"_qs,              \
      u"PROCUREMENT"_qs, u"CUSTOMER"_qs, u"OTHER"_qs)                                                        \
    X(taskStatus, u"ACCEPTED"_qs, u"IN_PROGRESS"_qs, u"WAITING"_qs, u"DONE"_qs, u"ACCEPTED_BY_MANAGER"_qs,   \
      u"RETURNED"_qs, u"CANCELLED"_qs)                                                                       \
    X(problemEvent, u"DETECTED"_qs, u"REPEATED"_qs, u"ESCALATED"_qs, u"TAKEN"_qs, u"ASSIGNED"_qs,            \
      u"COMMENT"_qs, u"TASK"_qs, u"CLEARED"_qs, u"RESOLVED"_qs, u"ACTION"_qs)                                \
    X(threshold, u"wasteOverNormPct"_qs, u"lotExpiryWarnHours"_qs, u"stockDiscrepancyMinAmount"_qs,          \
      u"writeOffAnomalyAmount"_qs, u"writeOffSpikeFactor"_qs, u"moneyVarianceP1"_qs, u"courierDebtHours"_qs, \
      u"exceptionFactor"_qs, u"lateOrdersP1"_qs, u"kitchenOverdueRedPct"_qs, u"noCourierMinutes"_qs,         \
      u"deliverySlaRedPct"_qs, u"deviceOfflineMinutes"_qs, u"equipmentLeadMinutes"_qs,                       \
      u"autoResolveAfterMinutes"_qs)                                                                         \
    X(unit, u"h"_qs, u"min"_qs, u"pcs"_qs, u"pct"_qs, u"tenge"_qs)                                           \
    X(rowAction, u"CREATE"_qs, u"UPDATE"_qs, u"UNCHANGED"_qs, u"SKIP"_qs, u"ERROR"_qs)

// Holds no data, so one object can serve many callers and an answer depends on the arguments and
// the language class alone. A new text without parameters needs an entry in CONTROL_TEXTS_FIXED;
// one with parameters needs a declaration here plus an entry in CONTROL_TEXTS_WITH_PARAMS, and a
// new code of a choice also belongs in CONTROL_TEXTS_CHOICES, or the tests' walk passes it by. The
// virtual methods are not pure: the base answers itself wherever a language class does not
// override.
class ControlTexts {
public:
    // Virtual so that a language object can be deleted through a pointer to ControlTexts; without
    // it such a delete would be undefined behaviour.
    virtual ~ControlTexts() = default;

// Turns a list entry into a whole declaration, semicolon included, which is why the list has no
// separators between entries: X(noSales) becomes "virtual QString noSales() const;". The functions
// are declared but not pure, so each name still needs a definition in the base class.
#define CONTROL_TEXTS_DECLARE(name) virtual QString name() const;
    // Expands the list inside the class body, so an entry repeated in the list would declare the
    // same member twice and stop the build. The helper macro is undefined right after, which keeps
    // its name from leaking into files that include this header.
    CONTROL_TEXTS_FIXED(CONTROL_TEXTS_DECLARE)
#undef CONTROL_TEXTS_DECLARE

    // Board and overview. Choices by code: a code outside a choice takes its fallback.
    virtual QString board(const QString& code) const;
    // A sales channel; an unknown code comes back as it is.
    virtual QString channel(const QString& code) const;
    // The caption of a KPI column of the branch and city table; none for another code.
    virtual QString column(const QString& code) const;
    // Why a KPI cell has no value; none for another code.
    virtual QString statusNote(const QString& code) const;
    // Both ends arrive as finished text, so date formatting is done before the call. The two
    // parameters have the same type, and a swapped pair would compile and read backwards.
    virtual QString range(const QString& from, const QString& to) const;
    // The label is placed as the caller words it; it should already be in the language of this
    // object, as nothing in the signature lets the method translate it.
    virtual QString comparison(const QString& label) const;
    // Kept apart from comparison although both take the same label, so a language can word the
    // legend and the other caption differently. The compiler cannot tell a mix-up of the two.
    virtual QString legendComparison(const QString& label) const;
    // The numbers come as int rather than as text, which leaves the choice of a singular or plural
    // form to each language. The total goes first and the urgent part second; both are int, so the
    // order is the only thing that tells them apart.
    virtual QString problemsBanner(int count, int urgent) const;
    // One of three counters with the same signature, next to allCount and urgentCount. The caller
    // picks the method that fits the number, since the number itself does not say what it counts.
    virtual QString overdueCount(int n) const;
    // Takes the bare count and returns the finished caption, so callers need not glue a number to
    // a translated word, whose order may differ by language.
    virtual QString allCount(int n) const;
    // Like overdueCount, it receives the number itself, so zero and one reach the language class
    // as values it can test.
    virtual QString urgentCount(int n) const;
    // Unlike the counters above, n is text here: the caller has already formatted the number, and
    // the method gets no numeric value to choose a noun form by.
    virtual QString ordersShort(const QString& n) const;
    // The percentage comes as text, so rounding and the decimal mark are settled before the call.
    virtual QString onTime(const QString& percent) const;
    // Takes the same kind of ready percentage as onTime; the methods are separate because the
    // sentence around the number is a different one.
    virtual QString ownChannels(const QString& percent) const;
    // Builds a phrase around another caption. The caption has to come from the same language
    // object, otherwise the phrase would mix two languages.
    virtual QString revenueOf(const QString& caption) const;
    // Percentage first, orders second. Both are preformatted strings, so an exchange of the two is
    // not caught by the compiler and would show a share as a count.
    virtual QString channelDetail(const QString& percent, const QString& orders) const;
    // Revenue in whole thousands, and in millions with one decimal as the caller writes it.
    virtual QString thousands(qint64 n) const;
    // Takes text where thousands takes a number: the one decimal has to be rounded and written by
    // the caller, and a qint64 could not carry it.
    virtual QString millions(const QString& text) const;
    // Receives a formatted date instead of a QDate, so the caller decides how the day is written
    // and this method adds the words around it.
    virtual QString revenueOn(const QString& date) const;
    // Has the same argument as revenueOn but is a text of its own, so the wording for a tap on a
    // day can change without touching the plain caption.
    virtual QString revenueDayTap(const QString& date) const;
    // The hourly counterpart of revenueDayTap. The argument is a ready hour text; passing a date
    // compiles just as well, so the caller has to match the method to the chart's step.
    virtual QString revenueHourTap(const QString& hour) const;
    // Separate from revenueHourTap though both take an hour, because a list entry stands for one
    // text and the tests walk them one by one.
    virtual QString revenueHourNote(const QString& hour) const;
    // Three strings in a fixed order: segment, average check, orders. Each language can place them
    // in its own sentence order, so the parameter order is no promise about the order on screen.
    virtual QString segmentLine(const QString& segment, const QString& avgCheck, const QString& orders) const;
    // A campaign's effect; no uplift reads as no data, a campaign still counting says so.
    virtual QString campaignEffect(const QString& name, const QString& exposed, const QString& control,
                                   const std::optional<QString>& upliftPoints, bool final) const;
    // The opening date of an item older than a day.
    virtual QString since(const QString& date) const;

    // Branch live card.
    virtual QString liveTitle(const QString& branch, const QString& stateCaption,
                              const QString& businessDate) const;
    // The listed codes are WORKING, NO_STAFF and INACTIVE. The result is a caption for display;
    // logic should compare the code, since the returned text changes with the language.
    virtual QString liveState(const QString& code) const;
    // Orders and station tasks in the kitchen, each number bound to its noun.
    virtual QString kitchenValue(int orders, int tasks) const;
    // Couriers by state; the unavailable ones show only when there are some.
    virtual QString couriersValue(int available, int busy, int unavailable) const;
    // One late order: its number and how late it is, as a formatted duration.
    QString lateOrder(const QString& number, const QString& late) const;
    // Takes one finished string, not a list, so the entries have to be joined before the call.
    // lateOrder gives the text of a single order; that method is not virtual and reads the same
    // whatever the language class, while the sentence around the list is translated here.
    virtual QString lateList(const QString& list) const;
    // The same shape as lateList: the names are joined by the caller, and this method adds only
    // the words around them. An empty string is still a valid argument, and the fixed
    // nobodyOnShift exists for a text without names.
    virtual QString onShift(const QString& list) const;
    // Two independent flags select the wording: what kind of device it is and whether it is
    // online. That makes four combinations, and a language class has to give a sensible text for
    // each of them.
    virtual QString device(bool isBranchComputer, const QString& name, bool online) const;
    // Gets the kind of device but no name, unlike device, so the text can distinguish a branch
    // computer from another device but cannot say which one it is.
    virtual QString deviceOfflineText(bool isBranchComputer) const;

    // KPI tile, drill-down page, report catalogue and KPI dictionary.
    // The built-in one-sentence description of a KPI; none for an unknown code.
    std::optional<QString> kpiAbout(const QString& code) const;
    // The formula is inserted as given. It is data for the sentence and not a key, so no lookup or
    // fallback applies to it.
    virtual QString howCounted(const QString& formula) const;
    // A number of minutes given as text, through the kit's decimal duration.
    virtual QString minutesValue(const QString& text) const;
    // Expects the KPI's display name. A code passed here would be accepted as any other string and
    // would appear in the title.
    virtual QString drillTitle(const QString& kpiName) const;
    // For a period of a single day. The caller chooses between this and fromTo, because neither
    // method can compare dates: both see only text.
    virtual QString onDay(const QString& date) const;
    // For a period with two ends, start first. When both ends are the same day, this method has no
    // way to shorten the phrase by itself unless it compares the two strings, which is why onDay
    // exists beside it.
    virtual QString fromTo(const QString& from, const QString& to) const;
    // The flag is needed because the count alone cannot show whether the list was cut: 100 rows
    // may be the whole result or just its first part. The caller knows which and passes it along.
    virtual QString rowsShown(int count, bool more) const;
    // Where a report lives: its section and the tabs inside it, outermost first.
    virtual QString where(const QString& section, const QStringList& tabs) const;
    // The levels are already captions joined into one string, while the two flags are raw, so the
    // words for channel and zone are chosen here. The flags stand side by side with the same type:
    // (levels, true, false) means by channel and not by zone, and a swap would compile.
    virtual QString whereValue(const QString& levels, bool byChannel, bool byZone) const;
    // Captions one code at a time out of NETWORK, CITY and RESTAURANT. Several levels need one
    // call each, and the caller joins the results, for example for the first argument of
    // whereValue.
    virtual QString level(const QString& code) const;
    // The listed codes are PERIOD, NOW and FORECAST. They say what kind of time a KPI refers to
    // and carry no dates; texts with actual dates come from onDay and fromTo.
    virtual QString kpiPeriod(const QString& code) const;
    // Some of its codes, such as KITCHEN, DELIVERY, STAFF and PROCUREMENT, are also codes of
    // domain. The two choices are separate, so a caption changed here does not change the one
    // shown for a problem's domain.
    virtual QString kpiGroup(const QString& code) const;
    // Joins a number already written as text with the unit, so the language decides the unit's
    // form and place. Callers should not append the unit themselves, or it would appear twice.
    virtual QString hoursUnit(const QString& value) const;
    // Takes a complete value, unit included where there is one, since the method receives nothing
    // else from which it could work the unit out.
    virtual QString previousValue(const QString& value) const;

    // Problem list.
    // The open view's label, with its count once known.
    virtual QString openCount(std::optional<int> n) const;
    // A second text for an overdue count beside overdueCount. Both take an int, so using one for
    // the other compiles and shows the wrong form of the phrase.
    virtual QString overdueLower(int n) const;
    // The time is display text. The method does not compute how long ago it was; for that, ago
    // takes a duration written by span.
    virtual QString updatedAt(const QString& time) const;
    // The name goes in unchanged. For a problem nobody handles, the fixed texts nobody and
    // nobodyTook serve, so an empty name need not be passed here.
    virtual QString handledBy(const QString& name) const;
    // Gets a ready time. For a problem without a deadline there is the fixed noDeadline, which
    // takes no argument, so the caller has to check for a deadline first.
    virtual QString dueBy(const QString& time) const;
    // A day and the short name of the month 1 to 12; another month gives the day alone.
    virtual QString dayShort(int day, int month) const;
    // The server's answer to a manual problem check; no failed part when none failed.
    virtual QString sweepResult(int created, int repeated, int closed, std::optional<int> failed) const;
    // The listed codes are P1 and P2. Callers that sort or colour by severity should use the code,
    // because the caption is text for people and differs by language.
    virtual QString severity(const QString& code) const;
    // OTHER is a listed code with a caption of its own, which is not the same as the fallback for
    // an unknown code: the first is a valid answer of the server, the second covers a code this
    // list does not have.
    virtual QString domain(const QString& code) const;
    // Only IN_PROGRESS and RESOLVED are listed, so any other status goes through the fallback. A
    // status that needs its own wording has to be added to the choice and to the list that the
    // tests walk.
    virtual QString problemStatus(const QString& code) const;

    // Problem card and its dialogs.
    // The owner line of the card: who handles the problem, as nobody, youSince or a name gives it.
    virtual QString ownerLine(const QString& who) const;
    // Returns a phrase that ownerLine then wraps, as in ownerLine(youSince(time)). Its wording
    // therefore has to read well inside that line and not just alone.
    virtual QString youSince(const QString& time) const;
    // Adds the word for yesterday to a ready time. The caller decides that the moment was
    // yesterday, as the method sees no date to check.
    virtual QString yesterdayAt(const QString& time) const;
    // How often the problem came back in a week; networkWide for a problem of no branch.
    virtual QString recentTimes(int n, bool networkWide) const;
    // The time is finished text, like the other moments on the card. The CLEARED event has its own
    // caption in problemEvent, so the two wordings should be kept in step.
    virtual QString clearedNote(const QString& time) const;
    // overdueBy, left and ago take a span as span writes it.
    virtual QString overdueBy(const QString& span) const;
    // For a deadline still ahead. The direction is carried by the method and not by a sign: with
    // 25 minutes to go the caller writes left(span(25)), and with the deadline 25 minutes past it
    // writes overdueBy(span(25)), because span does not accept a negative number.
    virtual QString left(const QString& span) const;
    // For a moment in the past, as in ago(span(45)). The subtraction has to be done so that the
    // result is zero or more, for instance by clamping a small negative difference caused by two
    // clocks.
    virtual QString ago(const QString& span) const;
    // Minutes, not negative, as minutes, hours and minutes, or days and hours.
    virtual QString span(int minutes) const;
    // Takes the number of entries, so a caption can tell the user how much there is before the
    // history is opened.
    virtual QString allHistory(int n) const;
    // The place is a ready name, set into the sentence as it stands. A language whose nouns change
    // their form has to phrase the sentence so that an unchanged name still fits.
    virtual QString opens(const QString& place) const;
    // The names come joined into one string. For the case without any name there is the fixed
    // resolveByNobody, so the caller should test for an empty list before it joins.
    virtual QString resolveBy(const QString& names) const;
    // Captions the kinds of history entries. RESOLVED is also a code of problemStatus, but here it
    // names something that happened and there a state, so the two methods are not interchangeable
    // even where they share a code.
    virtual QString problemEvent(const QString& code) const;
    // A choice separate from problemStatus, though both know IN_PROGRESS. ACCEPTED and
    // ACCEPTED_BY_MANAGER are different codes and need captions a reader can tell apart, and DONE
    // stands beside both of them.
    virtual QString taskStatus(const QString& code) const;
    // The result of a closed problem; none for a code that is no result.
    std::optional<QString> result(const QString& code) const;

    // Captions of a server record shown generically: a JSON field's name and a coded value have
    // none when unknown; the type of a linked object always has one.
    std::optional<QString> field(const QString& key) const;
    // The lookup gets the code alone, without the field it came from, so a code has one caption
    // wherever it occurs in a record. Before adding an entry, check that its wording suits each
    // field that may hold the same code. An empty optional means no caption was found and is
    // different from a caption that is an empty string.
    std::optional<QString> value(const QString& code) const;
    // Returns a plain QString where field and value return an optional, so callers need no branch
    // for a missing caption. It is also virtual, unlike those two: a language class can replace
    // the fallback for an unknown type as well as the table.
    virtual QString refType(const QString& type) const;

    // Thresholds.
    // A threshold setting's caption; an unknown key comes back as it is.
    virtual QString threshold(const QString& key) const;
    // The unit after a threshold field; none for another code, the empty one included.
    virtual QString unit(const QString& code) const;
    // A 64-bit parameter, so a limit above 2,147,483,647 is not cut down to int on its way into
    // the message.
    virtual QString atMost(qint64 max) const;

    // Online pause. A time is the server's ready text of the end time.
    virtual QString minutes(int m) const;
    // The same number as for minutes but worded as an addition. Both take an int, so the caller
    // chooses by whether the time starts a pause or extends something already running.
    virtual QString addMinutes(int m) const;
    // The option is finished text, so a caption made by minutes or addMinutes can be passed in and
    // joined with the end time. The caption goes first and the time second, and the compiler would
    // not notice the reverse.
    virtual QString optionUntil(const QString& option, const QString& time) const;
    // The fixed turnOnPause covers the button before a duration is chosen; this one needs an end
    // time, so it can be used only once that time is known.
    virtual QString turnOnPauseUntil(const QString& time) const;
    // States the end of the pause, while the fixed notAcceptingNew says the same without a time.
    // The caller picks between them, and an empty time should not be passed here to get the
    // shorter sentence.
    virtual QString notAcceptingUntil(const QString& time) const;
    // Carries both the added minutes and the resulting end time. The minutes are not used to
    // compute the time: the two values are independent inputs, and the caller has to make sure
    // that they belong together.
    virtual QString extraWhatUntil(int m, const QString& time) const;
    // The form without an end time, for when only the number of minutes is known. The number comes
    // as int, so the language can choose the word form.
    virtual QString extraWhat(int m) const;
    // Has the same parameters as extraWhatUntil but is a different text. Nothing but the name
    // separates the two calls, so check which caption the place on screen needs.
    virtual QString extraUntil(int m, const QString& time) const;
    // Says until when, without naming the branch; branchPausedUntil is the variant for a place
    // where the branch has to be named too.
    virtual QString pausedUntil(const QString& time) const;
    // Covers the person only. The end of the pause is a separate text, so the two can be shown
    // together or one without the other when a value is missing.
    virtual QString pauseWhoStarted(const QString& name) const;
    // The aggregators that cannot be paused, joined by the caller.
    virtual QString unsupportedFor(const QString& names) const;
    // First of four texts for the state of one aggregator, with aggregatorPaused,
    // aggregatorRefused and aggregatorUnsupported. There is no lookup by code for these: the
    // caller maps the state to the method, so a new state needs a new method and a new branch at
    // the caller.
    virtual QString aggregatorWaiting(const QString& name) const;
    // States that the pause took effect at this aggregator, so it should be used after that is
    // known and not while the answer is still awaited, for which aggregatorWaiting is there.
    virtual QString aggregatorPaused(const QString& name) const;
    // Takes the name but no reason. A reason from the server, if it is to be shown, has to be
    // displayed beside this text.
    virtual QString aggregatorRefused(const QString& name) const;
    // Speaks of a single aggregator, while unsupportedFor takes several names in one string. A
    // refusal has its own text in aggregatorRefused and should not be reported through this one.
    virtual QString aggregatorUnsupported(const QString& name) const;
    // Branch first, time second, both strings. It suits a place that lists several branches, where
    // pausedUntil would not tell which one is meant.
    virtual QString branchPausedUntil(const QString& branch, const QString& time) const;
    // The int between the two strings fixes the order for the compiler: branch, minutes, time. As
    // in extraWhatUntil, the time is not derived from m.
    virtual QString branchExtraUntil(const QString& branch, int m, const QString& time) const;
    // What a lift from the banner did.
    virtual QString branchPauseLifted(const QString& branch) const;
    // The counterpart of branchPauseLifted for extra time. The two actions are told apart by the
    // method alone, so the caller has to remember which of them it lifted until the answer is
    // there.
    virtual QString branchExtraLifted(const QString& branch) const;

    // Data import.
    // An import kind's caption; no kind at all is an upload of another system's export, an unknown
    // kind comes back as it is.
    virtual QString importKind(const std::optional<QString>& kind) const;
    // What a kind's file holds; none for an unknown kind.
    QString importKindAbout(const QString& kind) const;
    // Expects the caption that importKind returns and not the code. A raw code would be taken for
    // a caption and shown to the user.
    virtual QString templateSaved(const QString& kindCaption) const;
    // Two counters, created first. Errors are left out here and have their own text in
    // batchErrors, so a batch without errors needs no special form of this sentence.
    virtual QString batchCounts(int created, int updated) const;
    // Kept apart from batchCounts so that the caller can leave it off, or style it differently,
    // depending on whether n is zero.
    virtual QString batchErrors(int n) const;
    // A file format's caption; an unknown format comes back as it is.
    QString importFormat(const QString& format) const;
    // Names one sheet of the workbook. For the number of sheets there is sheetsCount, and the
    // argument types differ, so these two cannot be confused.
    virtual QString sheet(const QString& name) const;
    // A count and not an index: it gets the total number of sheets, and the language picks the
    // noun form by it.
    virtual QString sheetsCount(int n) const;
    // The number is a position in the file and not an amount, so it needs no plural form. It
    // should be in the same numbering as the one given to row, or the two captions would point to
    // different lines of one file.
    virtual QString headerRow(int n) const;
    // Concerns a file that could not be read at all. When the file opens but a sheet has no usable
    // table, sheetNoTable is the text to show.
    virtual QString fileNotRead(const QString& name) const;
    // The argument is the name of a sheet, while fileNotRead takes that of a file. Both are plain
    // strings, so a wrong name would compile and mislead the user.
    virtual QString sheetNoTable(const QString& name) const;
    // The form with a number; the fixed notRecognised is the one without. For zero columns the
    // fixed allRecognised is at hand, so the caller normally branches before it calls this.
    virtual QString notRecognisedCount(int n) const;
    // Takes the list itself, unlike unsupportedFor or resolveBy, so the joining and the choice
    // between one column and several happen inside the method. The names should already be
    // captions the user can find in a file.
    virtual QString missingColumns(const QStringList& names) const;
    // The option's label, with the number of items it concerns. The explanation below it is the
    // fixed includeUnsoldNote, so a change of meaning has to be made in both.
    virtual QString includeUnsold(int n) const;
    // Belongs with the fixed modifiersOfferNote in the same way: the number goes into this
    // sentence, and the explanation stays free of parameters.
    virtual QString modifiersOffer(int n) const;
    // Pairs of an item and its copy with the suffix, offered as the aggregators' price.
    virtual QString copySuffixOffer(int pairs, const QString& suffix) const;
    // Three int counters in the order create, update, errors. The third one is the trap:
    // loadedCounts also ends its list after created and updated, but with unchanged, so copying
    // the arguments from one call to the other would show errors as unchanged rows.
    virtual QString sectionCounts(const QString& section, int create, int update, int errors) const;
    // Gets only the number of errors and not their rows, so the place of each one has to be shown
    // with the row itself.
    virtual QString errorsInRows(int n) const;
    // For a list that is cut on screen. It is a separate text from andMore because it also points
    // the reader to where the rest stands.
    virtual QString andMoreBelow(int n) const;
    // Captions a single row by its position. The plural rows takes the same int but means an
    // amount: row(5) refers to the fifth row and rows(5) to five of them, and the compiler accepts
    // either.
    virtual QString row(int n) const;
    // Another caption that takes one bare number. It has its own entry in the list of texts with
    // parameters, so the tests see it apart from row.
    virtual QString lineOf(int n) const;
    // An amount of rows, with the noun form left to the language. See row for the position of one
    // row.
    virtual QString rows(int n) const;
    // The number goes here and the explanation into the fixed chefChecksNote, so the sentence with
    // the noun form is the only one that depends on n.
    virtual QString chefChecks(int n) const;
    // The short form without a hint about the place, in contrast to andMoreBelow.
    virtual QString andMore(int n) const;
    // The number is part of the caption, so the caption has to be requested again whenever the
    // selection or the options change the number of rows to load. For nothing to load there is the
    // fixed nothingToLoad.
    virtual QString loadRows(int n) const;
    // Different from andMore in that it names what is counted. The argument is the bare number, so
    // any subtraction of rows already shown is the caller's task.
    virtual QString moreRows(int n) const;
    // Describes a finished load, with unchanged as the third counter. Rows with errors are not
    // part of it and are reported through notLoadedErrors, so both texts are needed for the full
    // picture of a load that was not complete.
    virtual QString loadedCounts(int created, int updated, int unchanged) const;
    // Complements loadedCounts after the load. Before the load the preview uses errorsInRows,
    // whose wording must not suggest that anything has been written yet.
    virtual QString notLoadedErrors(int n) const;
    // A count only, with the noun form chosen by the language; chefChecks is a different text with
    // the same signature.
    virtual QString chefDiffs(int n) const;
    // The document number is a string, so leading zeros or letters in it survive. The count of
    // lines is an int, because the language needs its value to choose the noun form.
    virtual QString openingDoc(const QString& number, const QString& warehouse, int lines) const;
    // The notice after a bulk approval of recipe drafts, and one line per item that did not pass,
    // which reads the same in both languages.
    virtual QString approveReport(int approved, int failed) const;
    // Not virtual, so a method of the same name in a language class would merely hide it, and
    // calls through ControlTexts would still land here. The reason has to arrive in the user's
    // language, since nothing around it is translated. With approveReport(7, 2) the notice would
    // be followed by two calls of this method, one for each item.
    QString approveFailed(const QString& name, const QString& reason) const;
    // The action of a preview row; an unknown code comes back as it is.
    virtual QString rowAction(const QString& code) const;

    // The ordered tables behind the lookups by code.
    virtual const TextMap& kpiAboutTable() const;
    // Returns a reference, as the other table accessors do, so the table has to outlive the call:
    // an override that returned a local map would leave the caller with a dangling reference. The
    // lookup field is not virtual and takes its language from this method.
    virtual const TextMap& fieldTable() const;
    // Backs value, which searches by code alone. Codes from different fields share this one table,
    // so a new entry can also give a caption to a field that so far had none for that code.
    virtual const TextMap& valueTable() const;
    // Backs refType. An entry missing here does not leave the caller without text, since that
    // lookup has a fallback, so a gap shows up as a general caption and not as an empty one.
    virtual const TextMap& refTypeTable() const;
    // Holds the known kinds only. The absent kind and the unknown one are settled by importKind
    // itself, so neither needs an entry here.
    virtual const TextMap& importKindTable() const;
    // Should have the same kinds as importKindTable: a kind present there and absent here would be
    // shown with its caption but without its description.
    virtual const TextMap& importKindAboutTable() const;
    // importFormat is not virtual, so this table is where a language changes the captions of the
    // formats. A format left out is displayed as its code.
    virtual const TextMap& importFormatTable() const;

protected:
    // Carries the unit texts from a language's span to the shared _span, so the arithmetic exists
    // once and only the words differ. It is an aggregate of three strings: in a brace list the
    // order is minutes, hours, days, and a swapped pair would compile and label the numbers
    // wrongly.
    struct SpanUnits {
        // Serves a span written in minutes alone, such as 45. When hours come first this text is
        // not used: 130 minutes are 2 hours and 10 minutes, and the 10 takes the fixed ending
        // common to both languages.
        QString minutes;
        // Needed in two forms, before the minutes and after the days, so the text has to read well
        // both in the middle of a span and at its end.
        QString hours;
        // Used for the longest spans, which go down to hours and no further. A span of 4455
        // minutes is 3 days, 2 hours and 15 minutes (4320 + 120 + 15), and in this form the last
        // 15 minutes are not shown.
        QString days;
    };
    // The span in the language's units; the minutes after hours read " мин" in both languages.
    static QString _span(int minutes, const SpanUnits& units);
    // The day and the month's entry of a twelve-month table; the day alone for another month.
    static QString _dayShort(const QStringList& months, int day, int month);
};
