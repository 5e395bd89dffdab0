/*
 * Gives the stock screens' wording in Kazakh by overriding the StockTexts virtuals, so code
 * holding a StockTexts reference gets Kazakh without testing the language. Texts without arguments
 * are declared by expanding the base header's fixed list, while those with arguments are written
 * out by hand. After the class, the list of texts with parameters is run through a check against
 * this class. The class adds no data members, so a call works from its arguments and not from
 * anything an earlier call left behind.
 */
#pragma once
#include "i18n/stock/stock_texts.h"

/* Each declaration must repeat the base signature exactly, including const and std::optional.
   Because of override, a parameter or return type changed on one side stops the build instead of
   quietly leaving a second, unrelated method that base callers never reach. */
class StockTextsKk : public StockTexts {
public:
/* Turns one list entry into one declaration: an entry X(title) becomes "QString title() const
   override;". The name is undefined right after use, so another header can define its own version. */
#define STOCK_TEXTS_OVERRIDE(name) QString name() const override;
    /* Adding a name to the fixed list declares it here with no edit to this class, but its body
       must still be written, or the program does not link. */
    STOCK_TEXTS_FIXED(STOCK_TEXTS_OVERRIDE)
#undef STOCK_TEXTS_OVERRIDE

    QString unit(const std::optional<QString>& code) const override;
    /* The quantity is text while count is an optional integer, so "no count" (nullopt) stays
       distinct from a count of 0. */
    QString inputQty(const QString& qty, const QString& unit, std::optional<qint64> count) const override;
    QString storedIn(const QString& unit) const override;
    /* Codes come as plain strings, not an enum, so the compiler cannot catch a misspelt or newly
       added one; that case has to be settled inside the method at run time. */
    QString itemType(const QString& code) const override;
    QString documentType(const QString& code) const override;
    QString documentNo(const QString& type, const QString& no) const override;
    /* An optional result lets "no wording for this code" differ from an empty text. Callers must
       test it before dereferencing; writeOffReason, varianceReason and inventoryStatus follow the
       same form. */
    std::optional<QString> documentStatus(const QString& code) const override;
    QString processHint(const QString& source) const override;
    QString movementType(const QString& code) const override;
    QString incomingKind(const QString& code) const override;
    QString outgoingKind(const QString& code) const override;
    QString reportKind(const QString& code) const override;
    std::optional<QString> writeOffReason(const QString& code) const override;
    /* Unlike the two reasons around it, this one returns a plain QString, so a caller has no
       nullopt to test for. */
    QString returnReason(const QString& code) const override;
    std::optional<QString> varianceReason(const QString& code) const override;
    std::optional<QString> inventoryStatus(const QString& code) const override;
    QString recipeVersion(const QString& code) const override;
    QString scope(const QString& code) const override;
    QString periodPreset(const QString& key) const override;
    QString perUnit(const QString& unit) const override;
    QString priceFor(const QString& unit) const override;
    /* Price and unit share one type, so swapped arguments still compile; the order is amount
       first, unit second, as in costPer. */
    QString linePrice(const QString& price, const QString& unit) const override;
    QString costPer(const QString& cost, const QString& unit) const override;
    QString worthCap(const QString& sum) const override;
    QString difference(const QString& qty) const override;
    /* lot and lotLower take the same argument, as do goodUntil and goodUntilLower, so using the
       wrong one of a pair shows only on screen, not in the build. */
    QString lot(const QString& no) const override;
    QString lotLower(const QString& no) const override;
    QString invoice(const QString& no) const override;
    QString goodUntil(const QString& date) const override;
    QString goodUntilLower(const QString& date) const override;
    QString version(const QString& no) const override;
    /* The name may be absent here and in toWarehouse, so both need wording that reads properly
       without it. */
    QString fromWarehouse(const std::optional<QString>& name) const override;
    QString toWarehouse(const std::optional<QString>& name) const override;
    QString noWarehouse(const QString& branch) const override;
    QString notSent(const QString& reason) const override;
    QString countWaits(const QString& qty) const override;
    /* Counts arrive as int, so the wording can depend on the number; quantities and sums arrive as
       QString, with their digits and separators already settled by the caller. */
    QString linesTitle(int n) const override;
    QString itemsLower(int n) const override;
    QString sumLower(const QString& sum) const override;
    QString postDocumentTitle(const QString& type) const override;
    QString postedNotEditableOpening(const QString& mistakesText) const override;
    /* Either end may be missing independently, which makes four cases to word: both known, only
       from, only to, and neither. */
    QString dispatchText(const std::optional<QString>& from, const std::optional<QString>& to) const override;
    QString sentQty(const QString& qty) const override;
    QString acceptedIn(const QString& unit) const override;
    /* The receiver comes first and the sender's warehouse second. Both are optional strings, so a
       swap compiles and would name the wrong side. */
    QString reverseReceivedTransfer(const std::optional<QString>& receiver,
                                    const std::optional<QString>& senderWarehouse) const override;
    QString reverseTransitTransfer(const std::optional<QString>& senderWarehouse) const override;
    /* The version is a number here, but revisedDone, hvHead and newFromVersion take it as ready
       text. */
    QString chVersion(int n) const override;
    QString chPosted(const QString& dateTime) const override;
    QString chFixed(const QString& dateTime) const override;
    QString revisedDone(const QString& version) const override;
    QString hvHead(const QString& version, const QString& line) const override;
    QString hvAction(const QString& action) const override;
    /* The old value goes before the new one; all three arguments are strings, so reversing them
       would report the change backwards without a build error. */
    QString hvChange(const QString& field, const QString& before, const QString& after) const override;
    QString hvReason(const QString& reason) const override;
    QString versionReason(const QString& reason) const override;
    QString rcTitle(const QString& no) const override;
    QString rcCreateSupplier(const QString& name) const override;
    QString rcByOrder(const QString& orderNo) const override;
    QString rcToStock(const QString& warehouse) const override;
    /* Only the date is required. Supplier and price can each be missing, so punctuation between
       the parts must not assume that both are there. */
    QString rcLastReceipt(const QString& date, const std::optional<QString>& supplier,
                          const std::optional<QString>& price) const override;
    QString totalIs(const QString& sum) const override;
    /* The flag has to come from the caller, since the number alone does not tell which of the two
       cases applies. */
    QString duplicateRow(bool byOrder, const QString& no) const override;
    QString duplicateSubtitle(const QString& supplier, const QString& warehouse,
                              const QString& dateTime) const override;
    QString receiptOf(const QString& dateTime) const override;
    QString acceptedAt(const QString& qty) const override;
    QString returnIn(const QString& unit) const override;
    QString canReturn(const QString& qty) const override;
    QString alreadyReturned(const QString& qty) const override;
    QString returnTitle(const std::optional<QString>& no) const override;
    /* Reserved comes first and free second, both already formatted; nothing in the signature
       relates the two amounts. */
    QString reserveLine(const QString& reserved, const QString& free) const override;
    QString costLine(const QString& unitCost, const QString& value) const override;
    QString hiddenByCount(int n) const override;
    QString hiddenLine(const QString& kind) const override;
    QString openCountTitle(const std::optional<QString>& status) const override;
    QString countStartedAt(const QString& dateTime) const override;
    QString openCountSubtitle(const QString& started) const override;
    QString openCounts(int n) const override;
    QString countCancelledWhy(const QString& reason) const override;
    QString noItemsOfKind(const QString& kind) const override;
    QString warehouseLine(const QString& name) const override;
    /* Done comes before total: countedShort(3, 10) means 3 out of 10, and countedShort(10, 3)
       compiles just as well. */
    QString countedShort(int done, int total) const override;
    QString countedLine(const QString& qty, const QString& dateTime, int attempts) const override;
    QString systemAtCount(const QString& qty) const override;
    QString systemAtList(const QString& qty) const override;
    /* Four of the five arguments are plain strings and only the document number may be absent. A
       plain QString also converts to the optional, so arguments shifted by one place can still
       compile; check the order at each call, above all dateTime against postedAt. */
    QString lateChange(const QString& qty, const QString& type, const std::optional<QString>& no,
                       const QString& dateTime, const QString& postedAt) const override;
    QString attempt(const QString& no, const QString& qty, const QString& dateTime) const override;
    /* The whole list comes as one string, so its entries are joined before the call, whereas
       attempt words a single entry. */
    QString attempts(const QString& list) const override;
    QString finalTitle(const QString& qty) const override;
    QString finalChosen(const QString& reason) const override;
    QString whyLine(const QString& reason) const override;
    QString skipUncountedTitle(int n) const override;
    QString skipUncountedNote(int n) const override;
    QString finishWithout(int n) const override;
    QString notRecountedLine(int n) const override;
    QString atCost(const QString& unitCost) const override;
    QString worth(const QString& sum) const override;
    QString balanceAfter(const QString& qty) const override;
    QString postedLater(const QString& dateTime) const override;
    QString postedByName(const QString& name) const override;
    QString itemReportOf(const QString& item) const override;
    /* Both parts are required strings here, so a report without a chosen period or warehouse still
       needs some text for each. */
    QString itemReportNote(const QString& period, const QString& warehouse) const override;
    QString itemReportFile(const QString& item) const override;
    QString movementsCount(int n) const override;
    QString atCostCap(const QString& price) const override;
    QString balanceAfterShort(const QString& qty) const override;
    QString qtyIn(const QString& unit) const override;
    QString balanceAfterIn(const QString& unit) const override;
    QString turnoverPeriod(const QString& period) const override;
    QString incomeOf(const QString& kind) const override;
    QString outgoOf(const QString& kind) const override;
    QString kindQty(const QString& kind) const override;
    QString turnoverFile(const QString& scope) const override;
    QString docWithInvoice(const QString& document, const QString& no) const override;
    QString negativesNote(const QString& period) const override;
    QString negativesTotal(int n) const override;
    QString negativeLast(const QString& dateTime) const override;
    QString negativeCases(int n) const override;
    QString whereUsedOf(const QString& item) const override;
    QString recipesCount(int n) const override;
    QString modifiersCount(int n) const override;
    QString packagingCount(int n) const override;
    QString effectiveFrom(const QString& date) const override;
    QString replaceWith(const QString& item) const override;
    /* The count goes first and the date second; their types differ, so a swap is rejected by the
       compiler. */
    QString replacedIn(int n, const QString& date) const override;
    QString willReplace(const QString& item, const QString& replacement) const override;
    QString fromMoment(const QString& dateTime) const override;
    QString newVersions(int n) const override;
    QString newFromVersion(const QString& version, const QString& line) const override;
    QString wontReplace(int n) const override;
    QString replaceIn(int n) const override;
    QString station(const QString& name) const override;
    /* This and the next three take the same flag, so each needs two forms; callers should pass one
       value to all four to keep a row of views consistent. */
    QString viewPreps(bool wide) const override;
    QString viewJournal(bool wide) const override;
    QString viewWaste(bool wide) const override;
    QString viewLabels(bool wide) const override;
    QString days(int n) const override;
    QString needToMake(int n) const override;
    /* The actual balance precedes the norm it is compared with. */
    QString balanceNorm(const QString& balance, const QString& norm) const override;
    QString needMake(const QString& qty) const override;
    QString lastMade(const QString& dateTime, const QString& name) const override;
    QString trimsLower(const QString& item) const override;
    QString madeTitle(const QString& item) const override;
    QString howMuchMade(const QString& unit) const override;
    QString recipeNorm(const QString& qty, const QString& lines) const override;
    QString lossPct(const QString& pct) const override;
    QString tookRaw(const QString& item, const QString& unit) const override;
    QString usefulTrims(const QString& item, const QString& unit) const override;
    /* A missing wasteKg means there is no waste figure to word, which is not the same as passing
       the text "0". */
    QString madeDone(const QString& qty, const QString& item,
                     const std::optional<QString>& wasteKg) const override;
    QString parTitle(const QString& item) const override;
    QString normIn(const QString& unit) const override;
    QString trimsTitle(const QString& item) const override;
    /* Amounts and money alternate: kg, its sum, norm kg, its sum. The two sums are optional
       independently, so one may be shown without the other. With four plain strings a changed
       order still compiles. */
    QString wasteLine(const QString& kg, const std::optional<QString>& sum, const QString& normKg,
                      const std::optional<QString>& normSum) const override;
    QString took(const QString& qty, const std::optional<QString>& sum,
                 const std::optional<QString>& waste) const override;
    QString labelSent(const QString& printers) const override;
    QString reverseOutputTitle(const QString& item) const override;
    QString batchReversed(const QString& dateTime, const QString& name, const QString& reason) const override;
    /* Here the second optional is the excess over the norm, not a sum as in wasteLine, so the two
       argument lists are not interchangeable. */
    QString wasteRow(const QString& kg, const std::optional<QString>& sum,
                     const std::optional<QString>& overNorm, const QString& outputs) const override;
    QString wasteBatchesTitle(const QString& name) const override;
    QString wasteBatchLine(const QString& dateTime, const QString& name, const QString& kg,
                           const std::optional<QString>& overNorm) const override;
    QString sizeMm(const QString& width, const QString& height) const override;
    QString itemsChip(int n) const override;
    QString groupsChip(int n) const override;
    QString labelField(const QString& code) const override;
    /* Both bounds are required, so an open-ended range cannot be expressed through this method. */
    QString range(const QString& from, const QString& to) const override;
    QString prepsCount(int n) const override;
    QString groupsList(const QString& list) const override;
    QString groupsMore(const QString& name, int n) const override;
    QString sumIs(const QString& sum) const override;
    QString totalItems(int n) const override;
    QString checkOk(int n, const QString& sum) const override;
    QString blockedText(const QString& items) const override;
    QString fileTitle(const QString& fileName) const override;
    /* The good count is first and the bad count last, with the sum between them. Both counts are
       int, so exchanging them compiles and would turn the result upside down. */
    QString importSummary(int good, const QString& sum, int bad) const override;
    /* The row is a bare int; whether it counts from 0 or 1, or includes a heading row, is not
       fixed by the signature and must match what callers pass. */
    QString rowProblem(int row, const QString& problem) const override;
    QString addToDocument(int n) const override;
    QString csvNoItem(const QString& item) const override;
    QString csvSeveral(const QString& item) const override;
    /* The quantity is text, so a value that cannot be read as a number can still be shown to the
       user; csvBadPrice works likewise. */
    QString csvBadQty(const QString& qty) const override;
    /* The allowed units come as one string already joined by the caller. */
    QString csvBadUnit(const QString& unit, const QString& allowed) const override;
    QString csvBadPrice(const QString& price) const override;
    QString typeAndQty(const QString& kind, const QString& qty) const override;
};

/* The list macro passes a single name, while TEXTS_KK_OWN needs the class as well; this wrapper
   supplies it. */
#define STOCK_TEXTS_KK_OWN(name) TEXTS_KK_OWN(StockTextsKk, name)
/* Stands after the class because its members can be examined only once the class is complete. A
   name added to the parameter list therefore needs its own override above. */
STOCK_TEXTS_WITH_PARAMS(STOCK_TEXTS_KK_OWN)
#undef STOCK_TEXTS_KK_OWN
