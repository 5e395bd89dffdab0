/*
 * Lets a screen ask for a text through one interface and get it in the language of the object
 * behind it. Texts without arguments are generated from a list of names; texts that take values or
 * codes are declared by hand and named again in a second list, so declaration and list have to be
 * kept in step. A third list adds the codes of the texts that are chosen by a single code. The
 * virtual methods are what a language overrides, while the non-virtual ones keep one body for both
 * languages. The class declares no data members, and its text methods are const.
 */
#pragma once
// Texts of orders and delivery: the dispatch board, its settings and the delivery card; couriers,
// their cash and the reconciliation of door payments; dispatch metrics and courier statistics; the
// orders list and card, refunds, payment corrections, the order history and till approvals; the
// delivery zones, street renames and the address check. Fixed texts in DELIVERY_TEXTS_FIXED.

#include "i18n/tabro_strings.h"
#include "i18n/text_group.h"
#include "i18n/text_map.h"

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
    X(order)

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
    X(orderType)                                                                                             \
    X(intercomStatus)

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
    X(orderType, u"PICKUP"_qs, u"DELIVERY"_qs, u"DINE_IN"_qs)                                                \
    X(intercomStatus, u"WORKS"_qs, u"BROKEN"_qs)

// The note a street rename takes when it comes from a suggested act: Russian in every language,
// as it is stored with the pair.
QString actsNote(const QString& level);

// A new text with parameters needs a declaration here, an entry in DELIVERY_TEXTS_WITH_PARAMS and,
// if it is chosen by one code, an entry with its codes in DELIVERY_TEXTS_CHOICES. A virtual method
// left out of the lists still compiles, and without a Kazakh override the call falls back to the
// base wording, which shows up as Russian among Kazakh texts. The non-virtual methods are not in
// the lists, as they have nothing to override; common() is virtual but unlisted too, since it
// returns a group and not a text.
class DeliveryTexts {
public:
    // Allows an object of a derived language to be deleted through a DeliveryTexts pointer; with a
    // non-virtual destructor that would be undefined behaviour.
    virtual ~DeliveryTexts() = default;

// Turns a list entry into a declaration: X(order) becomes "virtual QString order() const;". The
// word name is the macro's parameter and not a method. The macro is undefined right after the
// expansion, so that it does not leak into the files that include this header. Each generated
// method still needs a body of its own, as order() has; an entry added without one leaves the
// class with an undefined symbol at link time.
#define DELIVERY_TEXTS_DECLARE(name) virtual QString name() const;
    DELIVERY_TEXTS_FIXED(DELIVERY_TEXTS_DECLARE)
#undef DELIVERY_TEXTS_DECLARE

    // The kit's texts in this group's language: durations and order sources come from there.
    virtual const TabroStrings& common() const;

    // Dispatch board. The choices by code give their last text to any other code, the empty one
    // included; cardStatus gives an empty text.
    virtual QString column(const QString& code) const;
    // WAITING_COURIER is listed for column as well, so renaming that code touches both entries of
    // DELIVERY_TEXTS_CHOICES. ON_ROUTE belongs to this choice alone and differs from the
    // ON_THE_WAY of deliveryStatus: a delivery status passed here by mistake is an unlisted code
    // and gets the text for other codes.
    virtual QString phoneTab(const QString& code) const;
    // Depends on the flag as well as on the status, so it has no entry in DELIVERY_TEXTS_CHOICES,
    // which holds choices by one code; a new status here has to be tested separately. Because the
    // result can be empty, a caller that joins it to another text has to check it before adding a
    // separator.
    virtual QString cardStatus(const QString& status, bool ready) const;
    // The listed codes AVAILABLE, BUSY and UNAVAILABLE stand in the same order as the first three
    // figures of courierCounts. Being off shift has a figure there but no code here.
    virtual QString courierStatus(const QString& code) const;
    // Takes the count together with the status, so that a language can choose the order and the
    // form of the words around the number. Gluing a count to the result of courierStatus would fix
    // one order for both languages.
    virtual QString courierChip(const QString& status, int count) const;
    // The decision comes first and the note second. Both are strings, so swapped arguments still
    // compile and the mistake shows only on the screen.
    virtual QString returnDecision(const QString& decision, const QString& note) const;
    // The reason a courier gave, "CODE: details" read whole: a known code gives its caption and the
    // trimmed details; any other text comes back as it is.
    QString returnReason(const QString& text) const;
    // Four plain ints follow one another, so their order is the one thing that tells them apart.
    // With 3 free, 2 busy, 1 unavailable and 4 off shift the call is courierCounts(3, 2, 1, 4);
    // any other order compiles and puts right numbers beside wrong words.
    virtual QString courierCounts(int free, int busy, int unavailable, int offShift) const;
    // Takes whole seconds. An interval kept in milliseconds, as Qt timers hold it, has to be
    // divided first: 15000 ms is passed as 15.
    virtual QString refreshesEvery(int seconds) const;
    // The time arrives already written, so the clock, the time zone and the format are settled by
    // the caller. The same goes for the other methods here that take a time as a string; two times
    // shown side by side look alike only if their callers format them in the same way.
    virtual QString nowAt(const QString& time) const;
    // The number comes as an int and not as a ready phrase, which leaves its place in the sentence
    // to each language.
    virtual QString batchUpTo(int n) const;
    // Expects a time, while shiftSince among the metrics expects a day. Both parameters are
    // strings, so nothing but the choice of method keeps a date out of this text.
    virtual QString onShiftSince(const QString& time) const;
    // An int count leaves the wording free to follow the number. Russian needs this: 1 and 21 take
    // one form of the noun, 2 to 4 and 22 to 24 a second, 0, 5 to 20 and 25 a third. A count
    // turned into text before the call would have to be parsed back to choose the form.
    virtual QString shiftDeliveries(int count) const;
    // The form for a count with no return time. When the time is known, inHandBackAt takes both
    // values, so the two methods are alternatives and not parts to be joined.
    virtual QString inHand(int count) const;
    // Gets both values at once, so that each language can decide which of them comes first.
    // Joining inHand and backAt at the call would impose the Russian order on the Kazakh text.
    virtual QString inHandBackAt(int count, const QString& time) const;
    // The return time alone, for a place that does not show a count; with a count, inHandBackAt is
    // the method that holds both.
    virtual QString backAt(const QString& time) const;
    virtual QString positionAt(const QString& time) const;
    virtual QString routePoint(int n) const;
    // Has the same argument as readyAt, and the time does not say whether it is a forecast or a
    // fact. The caller has to choose between the two methods by the state of the order.
    virtual QString willBeReady(const QString& time) const;
    virtual QString readyAt(const QString& time) const;
    // Takes one time, as promisedAt does, and the type does not tell the two apart. A caller that
    // holds both a deadline and a promise has to pair each with its own method, since a mix-up
    // gives a believable line with the wrong time.
    virtual QString deliverBy(const QString& time) const;
    virtual QString promisedAt(const QString& time) const;
    // The server's direction and distance; the same words in both languages.
    QString distance(const QString& direction, const QString& km) const;
    // The total is an amount already formatted, while the count stays a number so that the noun
    // beside it can agree with it. Rounding and digit grouping therefore belong to the caller.
    virtual QString itemsTotal(int count, const QString& total) const;
    // The argument is a name and not one of the codes that vehicle() reads.
    virtual QString vehicleBreakdown(const QString& name) const;
    // A name arrives in one form, and the wording around it has to work without changing that
    // form. Russian and Kazakh both mark case with endings, so a new sentence that needs the name
    // in another case would read wrongly; this holds for the other methods that take a name, too.
    virtual QString transferTo(const QString& name) const;
    // Has the same signature as transferTo and the opposite direction, so a wrong choice between
    // the two compiles and offers the reverse move for the same name.
    virtual QString returnTo(const QString& name) const;
    // The first name is the one the delivery was taken from, not the one who carries it now; the
    // time follows it.
    virtual QString transferredFrom(const QString& fromName, const QString& time) const;
    // Three strings in a row: who delivers, when, and in whose place. With A delivering in place
    // of B at 14:30 the call is deliversInstead("A", "14:30", "B"), the time standing between the
    // two names. Swapping the names compiles and turns the statement round.
    virtual QString deliversInstead(const QString& name, const QString& time, const QString& insteadOf) const;
    // From here to undoTransferTitle each action has a whole title of its own and not a shared
    // pattern with a verb put in. Kazakh places the verb at the end of the sentence and Russian
    // commonly does not, so one pattern could not serve both languages.
    virtual QString assignTitle(int n) const;
    // The fixed text reassign takes no arguments and can stand on a button; this one needs a
    // number and so is a separate text. Rewording the action means changing both, in both
    // languages.
    virtual QString reassignTitle(int n) const;
    virtual QString unassignTitle(int n) const;
    virtual QString splitTitle(int n) const;
    // Needs no names, so it can be shown before the receiving courier is picked. handoverQuestion
    // is the text that needs both names.
    virtual QString handoverTitle(int n) const;
    virtual QString cancelReadyTitle(int n) const;
    virtual QString transferTitle(int n, const QString& name) const;
    // Has the same argument types as transferTitle, so the method chosen is all that separates
    // making a transfer from undoing it.
    virtual QString undoTransferTitle(int n, const QString& name) const;
    virtual QString waits(int n) const;
    virtual QString splitOut(int n) const;
    // Needs a known time. The fixed text returned takes no arguments and so remains usable when
    // there is no time to show.
    virtual QString returnedAt(const QString& time) const;
    virtual QString staffSaleTitle(int n) const;
    // A separate text from staffSaleTitle despite the same signature and the similar name. Both
    // are in DELIVERY_TEXTS_WITH_PARAMS, so each needs its own Kazakh form, and rewording one
    // leaves the other as it was.
    virtual QString sellToStaffTitle(int n) const;
    // Carries a number, which the fixed writeOff and writeOffNote cannot do. The three speak of
    // the same action, so a new term for it has to reach all of them.
    virtual QString writeOffReturned(int n) const;
    virtual QString redeliverLate(int n) const;
    // Lines of the batch explanation. The courier line reads the same in both languages.
    QString courierIs(const QString& name) const;
    // The speed arrives as text, so any rounding is done before the call.
    virtual QString speedIs(const QString& speed) const;
    // A QString is a present value even when it is empty, so the signature has no separate case
    // for a missing reason, unlike the optional slack of leadFirst. A caller with no reason to
    // give does better to leave the line out.
    virtual QString transferredBecause(const QString& reason) const;
    // One method serves both outcomes, and paired tells which of them the reason explains. The int
    // and the bool convert into each other silently, so their order matters: pairWith(true, 7,
    // reason) compiles and arrives as number 1 with paired true, the 7 being lost.
    virtual QString pairWith(int n, bool paired, const QString& reason) const;
    // Without a slack the reserve reads as unknown; the slack is minutes as the server writes them.
    virtual QString leadFirst(int n, const std::optional<QString>& slack) const;

    // Delivery card. payAtDoor and notDeliveredKind give no text for a code outside their lists.
    virtual QString deliveryNo(int n) const;
    // The words for order sources belong to the kit behind common(), so a new source is worded
    // there and needs no new text in this group.
    virtual QString orderFrom(const QString& source) const;
    // "+" and the kit's duration of the lateness, in this group's language.
    QString lateMinutes(int minutes) const;
    // Not virtual: a derived class that declares its own minutes hides this one without overriding
    // it, and a call through DeliveryTexts still lands here.
    QString minutes(int n) const;
    // Takes whole minutes as a number, while lateBy, orderWaited and rideOf take a duration
    // already written. Passing minutes to those means writing the duration first.
    virtual QString zoneTarget(int minutes) const;
    // The zone comes first and the fee second, the fee as a formatted amount. Both are strings, so
    // the order is not checked for the caller.
    virtual QString zoneFee(const QString& zone, const QString& fee) const;
    // Outside CASH, CARD, KASPI_QR and ONLINE the optional is empty, and reading it with * without
    // a test is undefined behaviour. The result has the very type payOnReceipt takes, so it can be
    // handed on untested: a caption for CARD is then added to the text, while an unlisted code
    // gives an empty optional and the text without a way of paying.
    virtual std::optional<QString> payAtDoor(const QString& code) const;
    // Eight codes are listed. DELIVERED, NOT_DELIVERED and CANCELLED are codes of statsColumn as
    // well, where they caption figures instead of describing one delivery, so renaming such a code
    // concerns both choices.
    virtual QString deliveryStatus(const QString& code) const;
    // OTHER is a listed code with a text of its own and not the fallback: OTHER gives a caption,
    // an unlisted code gives an empty optional. A caller that treats the two alike would hide a
    // new code behind the caption for OTHER.
    virtual std::optional<QString> notDeliveredKind(const QString& code) const;
    // The way of paying follows only when there is one.
    virtual QString payOnReceipt(const std::optional<QString>& method) const;
    // The amount arrives formatted, so whether there is anything to collect has to be decided from
    // the number before the call.
    virtual QString collect(const QString& amount) const;
    // Has the same signature as collect and the opposite sense. A mix-up compiles and shows the
    // right sum with the wrong message about the money.
    virtual QString notReceived(const QString& amount) const;
    // Holds the time alone; the kind of failure is a separate text from notDeliveredKind, which
    // may be absent, so the line has to read well without it.
    virtual QString notDeliveredAt(const QString& time) const;
    virtual QString handTo(const QString& name) const;
    // Names the person who is waited for, which the fixed awaitingConfirmation cannot do as it
    // takes no arguments.
    virtual QString awaitingAccept(const QString& name) const;
    // Without a reason the short form.
    virtual QString cannotFinish(const QString& name, const QString& reason) const;
    // The giver comes before the receiver. For number 12 passing from A to B the call is
    // handoverQuestion(12, "A", "B"); with the names swapped it still compiles, and the user is
    // asked to confirm the reverse of what will happen.
    virtual QString handoverQuestion(int n, const QString& fromName, const QString& toName) const;
    // Has room for an explanation, unlike the fixed batchManual, which takes no arguments. A
    // caller that has the explanation has to pass it here, as the text cannot look it up.
    virtual QString batchAuto(const QString& why) const;
    // Belongs with the fixed texts backOnTheWay, backOnTheWayNote and backOnTheWayDone, which
    // describe the same action without a number. Rewording the action means changing all four, in
    // both languages.
    virtual QString backOnTheWayTitle(int n) const;
    // The zone fee only when there is one; the last sentence only for a user who cannot settle
    // returns.
    virtual QString redeliveryNote(const std::optional<QString>& fee, bool canSettle) const;
    virtual QString acceptedAtLine(const QString& value) const;

    // Couriers screen. The vehicle codes of the vehicle choice, in its order, in every language.
    QStringList vehicleCodes() const;
    // vehicleCodes() gives CAR, MOTORBIKE, SCOOTER and BICYCLE in the order of this choice, so a
    // picker can take its codes from there and its captions from here, keeping the code as the
    // stored value. A code added to the choice has to be added to DELIVERY_TEXTS_CHOICES too, or
    // the tests' walk does not reach it.
    virtual QString vehicle(const QString& code) const;
    // To build the text of rejectSettlement this method is called first, and its caption is passed
    // on as the method. For CASH_TO_TILL that means rejectSettlement(settlementMethod(code),
    // amount, name); passing the code itself would put CASH_TO_TILL into the sentence.
    virtual QString settlementMethod(const QString& code) const;
    // Expects a name, while the caption of a vehicle code comes from vehicle().
    virtual QString vehicleTitle(const QString& name) const;
    // Names the person concerned, while the fixed makeUnavailable is the action without a name.
    // The two have to use the same term for the state, which courierStatus captions under
    // UNAVAILABLE.
    virtual QString unavailableTitle(const QString& name) const;
    virtual QString cashOnHand(const QString& amount) const;
    // A second text with one amount beside cashOnHand. Each is listed on its own and needs its own
    // Kazakh form; the fixed cashOnHandLabel is the label for a place that shows the amount
    // separately.
    virtual QString onHand(const QString& amount) const;
    // Counts for the couriers screen what inHand counts for the board. They are separate texts, so
    // a change of wording has to be made in both for the screens to agree.
    virtual QString deliveriesInHand(int count) const;
    virtual QString createdAt(const QString& time) const;
    // The fixed acceptCash and acceptCashButton name the action without a person; this text adds
    // the name, so that the user sees whose money is being accepted.
    virtual QString acceptCashTitle(const QString& name) const;
    // The method is the settlementMethod caption.
    virtual QString rejectSettlement(const QString& method, const QString& amount, const QString& name) const;
    virtual QString fileSaved(const QString& value) const;

    // Courier reconciliation and door payments.
    virtual QString reconciliationTitle(const QString& name) const;
    // For an empty list there is the fixed text noDoorPayments, so a caller can test for zero
    // before asking for a count.
    virtual QString paymentsCount(int count) const;
    // The name comes first and the moment second, the moment already written in the form the
    // screen wants.
    virtual QString atDoorBy(const QString& name, const QString& when) const;
    // The number of a slip is kept as a string, so leading zeros and letters survive: "00417"
    // stays as it is, where an int would turn it into 417.
    virtual QString slipNumber(const QString& ref) const;
    // The amount is formatted text and cannot be compared with zero here without parsing it.
    // Whether any change was given has to be decided by the caller from the number.
    virtual QString changeGiven(const QString& amount) const;

    // Dispatch metrics. Durations and distances arrive written.
    virtual QString period(const QString& code) const;
    // The fixed text modeFastest exists beside the FASTEST code of this choice, so the mode has
    // wording in two places that should be changed together.
    virtual QString dispatchMode(const QString& code) const;
    // Russian counts 1 доставка, 3 доставки, 8 доставок, and 11 to 14 take the last form whatever
    // their final digit. A choice of form therefore has to look at the last two digits before the
    // last one: 21 goes with 1, but 11 goes with 8. For zero there is also the fixed text
    // noDeliveries.
    virtual QString deliveries(int count) const;
    // The percentage is worked out and rounded by the caller. With no deliveries there is nothing
    // to divide by, so that case has to be settled before there is a string to pass.
    virtual QString onTimeValue(const QString& percent) const;
    // Takes the same written duration as courierWaited, and the method alone says who did the
    // waiting. Swapping the two reverses the meaning of the metric, just as swapping the fixed
    // headings colOrderWaited and colCourierWaited would.
    virtual QString orderWaited(const QString& duration) const;
    virtual QString courierWaited(const QString& duration) const;
    // The distance is already divided by the number of orders and rounded. A distance with no "per
    // order" in it goes through km instead.
    virtual QString kmPerOrder(const QString& km) const;
    // A distance alone reads the same in both languages.
    QString km(const QString& km) const;
    // Takes a written duration; lateMinutes is the method that starts from a number of minutes and
    // writes the duration itself.
    virtual QString lateBy(const QString& duration) const;
    // States a time that has passed, while deliverBy and promisedAt speak of one that was set; all
    // three take a bare string, so the caller has to match time and method.
    virtual QString deliveredAt(const QString& time) const;
    virtual QString shiftSince(const QString& day) const;

    // Courier statistics.
    virtual QString statsColumn(const QString& code) const;
    // statsColumn as a function of the code, for the screens that caption figures with one.
    std::function<QString(const QString&)> statsColumnFunction() const;
    // Lists MAIN, TIME, CASH, RETURNS and SHIFTS, which are the codes of statsHeading without
    // ZONES. SHIFTS is a code of statsColumn too, so the method called, and not the code, decides
    // whether a section or a single figure is captioned.
    virtual QString statsSection(const QString& code) const;
    // Six codes against the five of statsSection: ZONES has a heading and is not a listed section.
    // The two choices are kept separately, so a code added to one has to be added to the other by
    // hand where both need it.
    virtual QString statsHeading(const QString& code) const;
    virtual QString statsOrder(int n) const;
    // Frames one written duration; the caption of the average is the AVG_RIDE code of statsColumn,
    // and the average itself is worked out elsewhere.
    virtual QString rideOf(const QString& duration) const;
    virtual QString earningsOf(const QString& amount) const;
    // The amount comes first and the reason second. Where earningsOf shows an amount alone, this
    // text has to account for a price set by hand, so a caller needs the reason before it can use
    // it.
    virtual QString manualPriceOf(const QString& amount, const QString& reason) const;
    // Both figures arrive as text, unlike the int counts of deliveries and paymentsCount, so the
    // words around them cannot agree with the numbers without parsing them. The total stands
    // first: 3 manual out of 40 orders is zoneManualCount("40", "3").
    virtual QString zoneManualCount(const QString& orders, const QString& manual) const;
    // Two figures of one cell; the same in both languages.
    QString figureOf(const QString& a, const QString& b) const;

    // Orders. orderType gives "Заказ" to any other code.
    virtual QString orderType(const QString& code) const;
    // The intercom line of a delivery address.
    virtual QString intercomStatus(const QString& code) const;

protected:
    // The text of the first entry with this code, or the given text for any other code.
    static QString _pick(const TextMap& map, const QString& code, const QString& otherwise);
};
