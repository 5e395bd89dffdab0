/*
 * Declares the Kazakh side of the delivery wording as a subclass of DeliveryTexts, so a page that
 * holds the base reference gets Kazakh through virtual dispatch. Texts without parameters are
 * declared by expanding the base header's list, and the rest are written out by hand with
 * override, so a signature that drifts from the base stops compiling. After the class, a second
 * list is walked once more to apply TEXTS_KK_OWN to each name with parameters. The class adds no
 * fields, so calls may come in any order.
 */
#pragma once
#include "i18n/delivery_texts.h"

class DeliveryTextsKk : public DeliveryTexts {
public:
/* One list entry becomes one override: order turns into QString order() const override;. The macro
   is dropped right after its use, so the name does not reach the files that include this header. */
#define DELIVERY_TEXTS_OVERRIDE(name) QString name() const override;
    DELIVERY_TEXTS_FIXED(DELIVERY_TEXTS_OVERRIDE)
#undef DELIVERY_TEXTS_OVERRIDE
    const TabroStrings& common() const override;
    /* Takes a code and returns a plain QString, so the caller has no separate signal for an
       unknown code, unlike payAtDoor and notDeliveredKind below. */
    QString column(const QString& code) const override;
    QString phoneTab(const QString& code) const override;
    /* The status alone does not settle the text: the same code can read differently by the ready
       flag, so both must come from the same state of the order. */
    QString cardStatus(const QString& status, bool ready) const override;
    QString courierStatus(const QString& code) const override;
    QString courierChip(const QString& status, int count) const override;
    QString returnDecision(const QString& decision, const QString& note) const override;
    /* Four counts of one type in a fixed order: free, busy, unavailable, off shift. Swapped
       arguments compile without a warning and show wrong numbers, so check the order at each call. */
    QString courierCounts(int free, int busy, int unavailable, int offShift) const override;
    QString refreshesEvery(int seconds) const override;
    QString nowAt(const QString& time) const override;
    QString batchUpTo(int n) const override;
    QString onShiftSince(const QString& time) const override;
    QString shiftDeliveries(int count) const override;
    QString inHand(int count) const override;
    QString inHandBackAt(int count, const QString& time) const override;
    QString backAt(const QString& time) const override;
    QString positionAt(const QString& time) const override;
    QString routePoint(int n) const override;
    QString willBeReady(const QString& time) const override;
    QString readyAt(const QString& time) const override;
    QString deliverBy(const QString& time) const override;
    QString promisedAt(const QString& time) const override;
    QString itemsTotal(int count, const QString& total) const override;
    QString vehicleBreakdown(const QString& name) const override;
    QString transferTo(const QString& name) const override;
    QString returnTo(const QString& name) const override;
    QString transferredFrom(const QString& fromName, const QString& time) const override;
    /* The first name is the courier who delivers and the last is the one replaced, with the time
       between them; all three are QString, so a swap is not caught by the compiler. */
    QString deliversInstead(const QString& name, const QString& time,
                            const QString& insteadOf) const override;
    QString assignTitle(int n) const override;
    QString reassignTitle(int n) const override;
    QString unassignTitle(int n) const override;
    QString splitTitle(int n) const override;
    QString handoverTitle(int n) const override;
    QString cancelReadyTitle(int n) const override;
    QString transferTitle(int n, const QString& name) const override;
    QString undoTransferTitle(int n, const QString& name) const override;
    QString waits(int n) const override;
    QString splitOut(int n) const override;
    QString returnedAt(const QString& time) const override;
    QString staffSaleTitle(int n) const override;
    QString sellToStaffTitle(int n) const override;
    QString writeOffReturned(int n) const override;
    QString redeliverLate(int n) const override;
    QString speedIs(const QString& speed) const override;
    QString transferredBecause(const QString& reason) const override;
    QString pairWith(int n, bool paired, const QString& reason) const override;
    /* An absent slack is different from an empty or zero one: pass std::nullopt when there is no
       value, so that the text can leave it out. */
    QString leadFirst(int n, const std::optional<QString>& slack) const override;
    QString deliveryNo(int n) const override;
    QString orderFrom(const QString& source) const override;
    QString zoneTarget(int minutes) const override;
    QString zoneFee(const QString& zone, const QString& fee) const override;
    /* An empty optional means that the code has no text here; the caller must test it before use,
       since reading an empty optional is undefined behaviour. */
    std::optional<QString> payAtDoor(const QString& code) const override;
    QString deliveryStatus(const QString& code) const override;
    /* Optional for the same reason as payAtDoor: no text is an ordinary answer, not an empty
       string to draw. */
    std::optional<QString> notDeliveredKind(const QString& code) const override;
    /* Here the optional is on the way in: the payment method may not be known yet, and
       std::nullopt says so without inventing a code for it. */
    QString payOnReceipt(const std::optional<QString>& method) const override;
    QString collect(const QString& amount) const override;
    QString notReceived(const QString& amount) const override;
    QString notDeliveredAt(const QString& time) const override;
    QString handTo(const QString& name) const override;
    QString awaitingAccept(const QString& name) const override;
    QString cannotFinish(const QString& name, const QString& reason) const override;
    QString handoverQuestion(int n, const QString& fromName, const QString& toName) const override;
    QString batchAuto(const QString& why) const override;
    QString backOnTheWayTitle(int n) const override;
    /* Two independent facts shape the note, whether there is a fee and whether it can be settled,
       so a missing fee must not be passed as the text "0". */
    QString redeliveryNote(const std::optional<QString>& fee, bool canSettle) const override;
    QString acceptedAtLine(const QString& value) const override;
    QString vehicle(const QString& code) const override;
    QString settlementMethod(const QString& code) const override;
    QString vehicleTitle(const QString& name) const override;
    QString unavailableTitle(const QString& name) const override;
    QString cashOnHand(const QString& amount) const override;
    QString onHand(const QString& amount) const override;
    QString deliveriesInHand(int count) const override;
    QString createdAt(const QString& time) const override;
    QString acceptCashTitle(const QString& name) const override;
    QString rejectSettlement(const QString& method, const QString& amount,
                             const QString& name) const override;
    QString fileSaved(const QString& value) const override;
    QString reconciliationTitle(const QString& name) const override;
    QString paymentsCount(int count) const override;
    QString atDoorBy(const QString& name, const QString& when) const override;
    QString slipNumber(const QString& ref) const override;
    QString changeGiven(const QString& amount) const override;
    QString period(const QString& code) const override;
    QString dispatchMode(const QString& code) const override;
    QString deliveries(int count) const override;
    QString onTimeValue(const QString& percent) const override;
    QString orderWaited(const QString& duration) const override;
    QString courierWaited(const QString& duration) const override;
    QString kmPerOrder(const QString& km) const override;
    QString lateBy(const QString& duration) const override;
    QString deliveredAt(const QString& time) const override;
    QString shiftSince(const QString& day) const override;
    QString statsColumn(const QString& code) const override;
    QString statsSection(const QString& code) const override;
    QString statsHeading(const QString& code) const override;
    QString statsOrder(int n) const override;
    QString rideOf(const QString& duration) const override;
    QString earningsOf(const QString& amount) const override;
    QString manualPriceOf(const QString& amount, const QString& reason) const override;
    QString zoneManualCount(const QString& orders, const QString& manual) const override;
    QString orderType(const QString& code) const override;
    QString intercomStatus(const QString& code) const override;
};

/* Binds the class name, so that the list, which hands over one name at a time, can feed a macro of
   two arguments. */
#define DELIVERY_TEXTS_KK_OWN(name) TEXTS_KK_OWN(DeliveryTextsKk, name)
/* Stands after the class body because the members must already be declared when the expansion
   names them. A text with parameters that is not in the list is not covered here. */
DELIVERY_TEXTS_WITH_PARAMS(DELIVERY_TEXTS_KK_OWN)
#undef DELIVERY_TEXTS_KK_OWN
