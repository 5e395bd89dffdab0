#pragma once
#include "i18n/kk_case.h"
#include "i18n/reports/reports_texts.h"

class ReportsTextsKk : public ReportsTexts {
public:
#define REPORTS_TEXTS_OVERRIDE(name) QString name() const override;
    REPORTS_TEXTS_FIXED(REPORTS_TEXTS_OVERRIDE)
#undef REPORTS_TEXTS_OVERRIDE

    // Choices by code: a code outside the list takes the last text.
    QString pivotField(const QString& code) const override;
    QString pivotMeasure(const QString& code) const override;
    QString pivotGroup(const QString& code) const override;
    QString pivotPreset(const QString& code) const override;
    // A report's name in the section and among the recent places.
    QString tab(const QString& code) const override;
    // A sales channel's label; no code reads as the picker's own label.
    QString channel(const QString& code) const override;
    // A unit of measure's label; an unlisted code reads as it is.
    QString unit(const QString& code) const override;

    // The report kit and the pivot report.
    QString autoEvery(int minutes) const override;
    QString filterApply(int count) const override;
    // The first values' labels joined, and how many more there are.
    QString filterMore(const QString& values, int rest) const override;
    QString sortBy(const QString& label, bool descending) const override;
    QString viewCurrent(const QString& name) const override;
    QString viewSaved(const QString& name) const override;
    QString viewsCount(int count) const override;
    QString fileSaved(const QString& file) const override;
    QString pivotPrintSaved(const QString& file) const override;
    QString pivotPrinted(const QString& date) const override;
    QString totalOf(const QString& value) const override;
    QString ordersWord(qint64 count) const override;
    QString ordersTotal(const QString& countText, qint64 count, const QString& revenue,
                        const QString& cost) const override;
    QString orderNo(const QString& number) const override;
    QString orderNoStaffSale(const QString& number) const override;
    QString wholeOrder(const QString& amount) const override;
    QString costOf(const QString& amount) const override;
    QString ordersOf(const QString& date) const override;
    QString shownOf(const QString& shown, const QString& total) const override;
    QString receiptLine(const QString& item, const QString& quantity, const QString& unit,
                        const QString& price, const QString& branch) const override;
    QString fromTill(const QString& from, const QString& till) const override;
    // The pivot's rule under the table: the basis, then the split sentences of the fields in use.
    QString pivotNote(const QString& basis, bool discountSplit, bool paymentSplit) const override;
    QString before(const QString& value) const override;
    // The short name of the month 1 to 12; any other number gives an empty text.
    QString monthShort(int month) const override;

    // The sales reports.
    QString salesMode(const QString& code) const override;
    QString salesExcelTitle(const QString& code) const override;
    QString salesView(const QString& code) const override;
    QString salesSort(const QString& code) const override;
    QString salesShow(const QString& code) const override;
    QString salesRowOption(const QString& code) const override;
    QString salesDocType(const QString& code) const override;
    // An order's status; an unlisted code reads as it is.
    QString salesOrderStatus(const QString& code) const override;
    QString noRevenueGroup(const QString& code) const override;
    QStringList repeatColumns() const override;
    QString avgCheckOf(const QString& amount) const override;
    QString cashiersNote(const QString& amount) const override;
    // A till shift from its start; no end while it is open.
    QString shift(const QString& date, const QString& start,
                  const std::optional<QString>& end) const override;
    QString shiftsCount(int count) const override;
    // The count as the server sent it: one that is not a whole number takes the noun of zero.
    QString cancelsTotal(const QString& count, const QString& amount) const override;
    // With a write-off, without one, or no flag at all (the guest, an aggregator or the day's closing).
    QString cancelKind(std::optional<bool> writeOff) const override;
    QString byMenuOf(const QString& amount) const override;
    QString noRevenueOrders(qint64 count) const override;
    QString reasonOf(const QString& reason) const override;
    QString pcs(const QString& quantity) const override;
    QString moreOrders(qint64 count) const override;
    QString moreOrdersShow(qint64 count) const override;
    QString firstShown(int count) const override;
    QString firstShownMore(int count) const override;
    QString acceptedAt(const QString& time) const override;
    QString promisedBy(const QString& time) const override;
    QString completedAt(bool delivered, const QString& time) const override;
    QString changeFrom(const QString& amount) const override;
    QString lineCode(const QString& code) const override;
    QString lineDiscount(const QString& amount) const override;
    QString costAndPackaging(const QString& cost, const QString& packaging) const override;
    QString salesLinesTotal(const QString& count, const QString& total) const override;
    QString salesLineDiscount(const QString& amount) const override;
    QString salesCancelledOf(const QString& quantity) const override;
    QString salesDiscountsOf(const QString& amount) const override;
    QString salesDishes(const QString& count) const override;
    QString salesRefundsOf(int count, const QString& amount) const override;
    QString salesNoRevenueOf(const QString& amount) const override;
    QString salesProfitOf(const QString& amount) const override;
    QString salesMarkupOf(const QString& markup) const override;
    QString salesGiftRow(const QString& name) const override;
    QString salesModifierRow(const QString& name) const override;
    QString salesChartRest(int count) const override;
    QString salesChartTitle(bool profit) const override;
    QString salesRowsChosen(int count) const override;
    QString salesPrinted(const QString& date) const override;
    QString repeatTitle(const QString& item) const override;
    // Both counts grouped, and the guests counted as a number for the noun.
    QString repeatedOfGuests(const QString& repeated, const QString& guests, qint64 count) const override;
    QString firstOrderUntil(const QString& date, int days) const override;
    QString firstOrder(const QString& date) const override;
    QString repeatAfter(int days) const override;
    QString pieces(const QString& quantity) const override;
    QString shareText(const QString& share) const override;

    // The cost and purchases reports.
    QString purchasesView(const QString& code) const override;
    QString purchasesCut(const QString& code) const override;
    QString purchasesCutColumn(const QString& code) const override;
    QString discrepancyStatus(const QString& code) const override;
    QStringList costColumns() const override;
    QStringList purchasesColumns() const override;
    QStringList pricesColumns() const override;
    // The band's ends as numbers; the previous share as a percentage, its blank before "%" kept
    // together with it.
    QString costGoal(const QString& min, const QString& max, const QString& previous) const override;
    QString costChartLabel(const QString& min, const QString& max) const override;
    QString costDayLabel(const QString& date, const QString& value) const override;
    QString beforeWithStaff(const QString& before, const QString& staff) const override;
    QString revenueAndShare(const QString& revenue, const QString& share) const override;
    // The earlier cost only when there is one.
    QString portionSub(const QString& cost, const std::optional<QString>& previous,
                       const QString& share) const override;
    QString costGrewByRecipe(const QString& amount) const override;
    QString soldQty(const QString& quantity) const override;
    QString usedQty(const QString& quantity, const QString& unit) const override;
    QString perUnit(const QString& price, const QString& unit) const override;
    QString priceFor(const QString& product, const QString& price, const QString& unit) const override;
    QString was(const QString& value) const override;
    QString wasChange(const QString& before, const QString& change) const override;
    QString receiptsOf(const QString& product) const override;
    QString recipeOf(const QString& item) const override;
    QString noRecipe(const QString& item) const override;
    QString approvedOn(const QString& date) const override;
    QString version(const QString& item, int number) const override;
    QString versionsMoved(int from, int to) const override;
    QString receiptsCount(int count) const override;
    QString discrepanciesOn(int count, const QString& amount) const override;
    QString unresolved(int count) const override;
    QString expectedCame(const QString& expected, const QString& came) const override;
    QString expectedAndCame(const QString& expected, const QString& came) const override;
    QString receiptsOn(const QString& date) const override;
    QString grownNote(const QString& threshold) const override;
    QString priceSub(const QString& price, const QString& unit, const QString& before,
                     const QString& change) const override;
    QString atSupplier(const QString& supplier, const QString& price) const override;
    QString cheaperBy(const QString& amount) const override;
    QString switchSupplier(const QString& supplier, const QString& price,
                           const QString& saving) const override;
    QString itemAtSupplier(const QString& product, const QString& supplier) const override;

    // The menu analysis.
    QString abcBy(const QString& code) const override;
    QString abcGroupsBy(const QString& code) const override;
    // The basis in the genitive, for menuNote.
    QString shareOf(const QString& code) const override;
    QStringList menuColumns() const override;
    // The report's explanation, six lines.
    QStringList menuNote(const QString& a, const QString& b, const QString& c, const QString& basis, int days,
                         int minGuests) const override;
    QString abcThresholds(const QString& a, const QString& b) const override;
    // The extra remark only when there is one.
    QString menuRowSubtitle(const QString& groups, const QString& advice, const QString& perSale,
                            const QString& sold, const QString& soldBefore, const QString& repeat,
                            const QString& extra) const override;
    QString perSale(const QString& amount, const QString& comparison) const override;
    QString categoryAverage(const QString& amount) const override;
    QString guests(const QString& countText, qint64 count) const override;
    QString repeatedOf(const QString& repeated, const QString& total) const override;
    QString byCategory(const QString& share) const override;
    QString repeatNeedsLonger(int days) const override;
    QString xyzNeedsWeeks(int weeks) const override;
    QString xyzNote(const QString& x, const QString& y, int weeks) const override;
    QString xyzVariation(const QString& share) const override;
    QString unsoldTitle(int days) const override;
    QString noSalesLonger(int days) const override;
    QString earlierThan(int days) const override;
    QString daysShort(int days) const override;
    QString hoursShort(int hours) const override;
    QString moreThan(const QString& value) const override;
    QString stopTitle(int hours) const override;
    QString since(const QString& date) const override;
    QString lastSaleOn(const QString& date) const override;
    QString lastSaleTitle(const QString& item) const override;
    QString ofRevenue(const QString& share) const override;

    // The forecast, risky operations, exceptions, hints and goals.
    QString riskKind(const QString& code) const override;
    // A goal's field label; an unlisted key reads as the last goal's.
    QString goal(const QString& key) const override;
    // The example under a goal's field; none for the goals that have none.
    std::optional<QString> goalExample(const QString& key) const override;
    QStringList riskColumns() const override;
    QStringList exceptionsColumns() const override;
    QString forecastSub(const QString& forecast, const QString& error) const override;
    QString byHours(const QString& weekday, const QString& date) const override;
    QString hourSub(const QString& orders, const QString& word, const QString& people) const override;
    QString peakSub(int hour, const QString& orders) const override;
    QString people(int count) const override;
    QString peoplePeak(int count) const override;
    QString peopleNote(const QString& rate) const override;
    QString holidayNote(const QString& name) const override;
    QString openHours(const QString& day) const override;
    QString orderNote(const QString& from, const QString& until) const override;
    QString needHave(const QString& need, const QString& have, const QString& unit) const override;
    QString thousands(qint64 count) const override;
    QString operationsCount(qint64 count) const override;
    QString riskSummary(qint64 count) const override;
    QString approvedBy(const QString& name) const override;
    QString approvedByRow(const QString& name) const override;
    QString approvedByTitle(const QString& name) const override;
    QString shareOfPct(const QString& share) const override;
    QString exceptionsText(const QString& share, const QString& factor) const override;
    QString moreHints(int count) const override;
    // Seven days read as a week.
    QString effectPeriod(int days) const override;
    // Starts with a line break: it follows the hint's text in a task's description.
    QString taskEffect(const QString& period, const QString& amount) const override;
    QString taskSet(const QString& title) const override;
    QString hintPeriod(const QString& days) const override;
    QString checkNumber(const QString& label) const override;

private:
    // A percentage with its case ending: the dative, or the ablative for any other case.
    static QString _pct(const QString& value, KkCase kase);
};

#define REPORTS_TEXTS_KK_OWN(name) TEXTS_KK_OWN(ReportsTextsKk, name)
#define REPORTS_TEXTS_KK_OWN_CHOICE(name, ...) TEXTS_KK_OWN(ReportsTextsKk, name)
REPORTS_TEXTS_WITH_PARAMS(REPORTS_TEXTS_KK_OWN)
REPORTS_TEXTS_CHOICES(REPORTS_TEXTS_KK_OWN_CHOICE)
#undef REPORTS_TEXTS_KK_OWN_CHOICE
#undef REPORTS_TEXTS_KK_OWN
