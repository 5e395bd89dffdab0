/*
 * Supplies Kazakh wording for the reports section: fixed labels, labels looked up by code, and
 * phrases built around values. Lookups read a constant table private to each method and fall back
 * to one remaining text, while channel() and unit() pass codes on to TabroStringsKk. Phrase
 * builders insert their string arguments unchanged, so amounts, dates and units must arrive ready
 * for display; integer counts that get printed go through textsCount(). The methods here change no
 * object state and keep only constant tables between calls, so they can be called in any order.
 */
#include "i18n/reports/reports_texts_kk.h"

#include "i18n/kk_case.h"
#include "i18n/tabro_strings_kk.h"

// Says that the sum is taken from dishes after discounts and without delivery, because a menu
// field is in the table or the filters. It has no closing full stop: pivotNote() adds one after
// whatever basis it is given.
QString ReportsTextsKk::basisItems() const {
    return QStringLiteral(
        "Тағамдардың жеңілдіктен кейінгі сомасы, жеткізусіз: кестеде немесе сүзгілерде мәзір өрісі бар");
}
// The counterpart of basisItems(): here the sum is taken from whole orders and includes delivery.
// The two texts describe different sums, so showing the wrong one would misstate what the figures
// contain. It also leaves the full stop to pivotNote().
QString ReportsTextsKk::basisOrders() const {
    return QStringLiteral("Тапсырыстардың жеткізумен бірге сомасы");
}
// States which orders count as sold, those handed out or delivered, and that they are dated by the
// branch's business day. It starts in lower case, unlike the standalone labels, so it reads as the
// continuation of a line.
QString ReportsTextsKk::notesSold() const {
    return QStringLiteral("берілген немесе жеткізілген тапсырыстар, филиалдың бизнес-күні бойынша");
}
QString ReportsTextsKk::sharedView() const {
    return QStringLiteral("Бүкіл желіге ортақ көрініс");
}
// Tells the user two separate things: a shared view is visible to everyone who can see the pivot,
// but each person sees figures for their own branches only. Sharing therefore covers the layout,
// not the numbers, and the wording must change if that rule does.
QString ReportsTextsKk::sharedViewNote() const {
    return QStringLiteral(
        "Оны жиынтықты көретіндердің бәрі көреді. Әркім сандарды өз филиалдары бойынша көреді");
}
QString ReportsTextsKk::viewName() const {
    return QStringLiteral("Атауы, мысалы «Филиалдар апта күндері бойынша»");
}
// Covers both gestures, press and drag, and both results, moving a field and removing it. Dropping
// one of them from the interface makes this hint untrue.
QString ReportsTextsKk::fieldActions() const {
    return QStringLiteral("Орнын ауыстыру не алып тастау үшін басыңыз немесе сүйреңіз");
}
// Reads "None, only the total": with no column fields chosen the pivot still has its total, which
// is why this is longer than the bare none().
QString ReportsTextsKk::noColumns() const {
    return QStringLiteral("Жоқ, тек жиыны");
}
QString ReportsTextsKk::pnlMoved() const {
    return QStringLiteral("ОПиУ Қаржы бөлімінде");
}
// Gives the path to the profit and loss report by the names of the section and its group.
// pnlMoved() names the same section, so renaming it means changing both texts.
QString ReportsTextsKk::pnlMovedText() const {
    return QStringLiteral("Пайда мен шығын туралы есеп «Қаржы» бөлімінің «Есептер» тобында жүргізіледі");
}
QString ReportsTextsKk::pnlOpen() const {
    return QStringLiteral("ОПиУ ашу");
}
QString ReportsTextsKk::exportCsv() const {
    return QStringLiteral("Басқа бағдарламаларға CSV");
}
// Besides naming the list, the text promises posted receipts with the newest at the top, so it
// holds only while the list is filled in that order.
QString ReportsTextsKk::receiptsNewest() const {
    return QStringLiteral("Өткізілген қабылдаулар, жаңалары жоғарыда");
}
QString ReportsTextsKk::reportFailed() const {
    return QStringLiteral("Есеп жүктелмеді");
}
QString ReportsTextsKk::ordersFailed() const {
    return QStringLiteral("Тапсырыстар жүктелмеді");
}
QString ReportsTextsKk::receiptsFailed() const {
    return QStringLiteral("Қабылдаулар жүктелмеді");
}
QString ReportsTextsKk::valuesFailed() const {
    return QStringLiteral("Мәндер жүктелмеді");
}
QString ReportsTextsKk::noValues() const {
    return QStringLiteral("Бұл кезеңде мәндер жоқ");
}
// Answers a field search with no match. It differs from noValues(), which says that the period
// holds no values.
QString ReportsTextsKk::noFieldsFound() const {
    return QStringLiteral("Мұндай өріс жоқ");
}
QString ReportsTextsKk::emptyPeriod() const {
    return QStringLiteral("Кезеңде ештеңе жоқ");
}
QString ReportsTextsKk::noSales() const {
    return QStringLiteral("Кезеңде сатылым болмады");
}
QString ReportsTextsKk::groupSales() const {
    return QStringLiteral("Сатылым");
}
QString ReportsTextsKk::groupStock() const {
    return QStringLiteral("Қойма");
}
QString ReportsTextsKk::filtersLabel() const {
    return QStringLiteral("Сүзгілер");
}
QString ReportsTextsKk::add() const {
    return QStringLiteral("Қосу");
}
QString ReportsTextsKk::moveUp() const {
    return QStringLiteral("Жоғары");
}
QString ReportsTextsKk::moveDown() const {
    return QStringLiteral("Төмен");
}
QString ReportsTextsKk::showAction() const {
    return QStringLiteral("Көрсету");
}
// Reads "All", whereas total() and totalOf() use another word, "Жиыны". The pivot's total can thus
// be reworded without touching the other totals.
QString ReportsTextsKk::pivotTotal() const {
    return QStringLiteral("Барлығы");
}
QString ReportsTextsKk::save() const {
    return QStringLiteral("Сақтау");
}
QString ReportsTextsKk::excelEntry() const {
    return QStringLiteral("Excel");
}
QString ReportsTextsKk::pivotTitle() const {
    return QStringLiteral("Жиынтық");
}
QString ReportsTextsKk::colChannel() const {
    return QStringLiteral("Арна");
}
QString ReportsTextsKk::showMore() const {
    return QStringLiteral("Тағы көрсету");
}
QString ReportsTextsKk::colRevenue() const {
    return QStringLiteral("Түсім");
}
QString ReportsTextsKk::colSum() const {
    return QStringLiteral("Сома");
}
QString ReportsTextsKk::colEmployee() const {
    return QStringLiteral("Қызметкер");
}
// Same text as colEmployee() under a separate name. branch() and colBranch(), add() and
// addShort(), and showAction() and showTable() are paired the same way: each returns its own
// literal, so rewording one leaves its twin as it was.
QString ReportsTextsKk::employee() const {
    return QStringLiteral("Қызметкер");
}
QString ReportsTextsKk::colCost() const {
    return QStringLiteral("Өзіндік құн");
}
QString ReportsTextsKk::colReason() const {
    return QStringLiteral("Себеп");
}
QString ReportsTextsKk::colBranch() const {
    return QStringLiteral("Филиал");
}
QString ReportsTextsKk::branch() const {
    return QStringLiteral("Филиал");
}
QString ReportsTextsKk::colDish() const {
    return QStringLiteral("Тағам");
}
QString ReportsTextsKk::colDay() const {
    return QStringLiteral("Күн");
}
QString ReportsTextsKk::addField() const {
    return QStringLiteral("Өріс қосу");
}
QString ReportsTextsKk::addFilter() const {
    return QStringLiteral("Сүзгі қосу");
}
QString ReportsTextsKk::allChannels() const {
    return QStringLiteral("Барлық арналар");
}
QString ReportsTextsKk::allOrders() const {
    return QStringLiteral("Барлық тапсырыстар");
}
QString ReportsTextsKk::autoOff() const {
    return QStringLiteral("Жаңартпау");
}
QString ReportsTextsKk::autoRefresh() const {
    return QStringLiteral("Автожаңарту");
}
QString ReportsTextsKk::clearAll() const {
    return QStringLiteral("Барлығын алып тастау");
}
QString ReportsTextsKk::colCategory() const {
    return QStringLiteral("Санат");
}
QString ReportsTextsKk::colOrders() const {
    return QStringLiteral("Тапсырыстар");
}
QString ReportsTextsKk::colShare() const {
    return QStringLiteral("Үлес");
}
QString ReportsTextsKk::colSold() const {
    return QStringLiteral("Сатылды");
}
QString ReportsTextsKk::columnsLabel() const {
    return QStringLiteral("Бағандар");
}
QString ReportsTextsKk::deleteView() const {
    return QStringLiteral("Көріністі жою");
}
QString ReportsTextsKk::downloadExcel() const {
    return QStringLiteral("Excel жүктеп алу");
}
QString ReportsTextsKk::exportLabel() const {
    return QStringLiteral("Жүктеп алу");
}
QString ReportsTextsKk::exportPrint() const {
    return QStringLiteral("Басып шығару");
}
QString ReportsTextsKk::fieldSearch() const {
    return QStringLiteral("Өрісті іздеу");
}
// Means "without this filter" and concerns a single filter, while noFilters() says that there are
// none at all.
QString ReportsTextsKk::filterOff() const {
    return QStringLiteral("Бұл сүзгісіз");
}
QString ReportsTextsKk::goals() const {
    return QStringLiteral("Желі мақсаттары");
}
QString ReportsTextsKk::groupMenu() const {
    return QStringLiteral("Мәзір және сатып алу");
}
QString ReportsTextsKk::groupOther() const {
    return QStringLiteral("Басқалары");
}
QString ReportsTextsKk::groupRisk() const {
    return QStringLiteral("Тәуекелдер");
}
QString ReportsTextsKk::measuresLabel() const {
    return QStringLiteral("Көрсеткіштер");
}
QString ReportsTextsKk::moveLeft() const {
    return QStringLiteral("Солға");
}
QString ReportsTextsKk::moveRight() const {
    return QStringLiteral("Оңға");
}
// The target is in the dative, "Бағандарға" against the plain "Бағандар" of columnsLabel(). The
// ending is part of the literal, so this text cannot be replaced by the label itself; moveToRows()
// and rowsLabel() differ in the same way.
QString ReportsTextsKk::moveToColumns() const {
    return QStringLiteral("Бағандарға");
}
QString ReportsTextsKk::moveToRows() const {
    return QStringLiteral("Жолдарға");
}
QString ReportsTextsKk::noFilters() const {
    return QStringLiteral("Сүзгісіз");
}
QString ReportsTextsKk::noReceipts() const {
    return QStringLiteral("Кезеңде қабылдау болмады");
}
// Lower case, so it can stand inside a line after other text.
QString ReportsTextsKk::none() const {
    return QStringLiteral("жоқ");
}
QString ReportsTextsKk::pickField() const {
    return QStringLiteral("Өрісті таңдаңыз");
}
QString ReportsTextsKk::presetsButton() const {
    return QStringLiteral("Дайын кестелер");
}
QString ReportsTextsKk::remove() const {
    return QStringLiteral("Алып тастау");
}
QString ReportsTextsKk::rowsLabel() const {
    return QStringLiteral("Жолдар");
}
QString ReportsTextsKk::salesExcelPeriod() const {
    return QStringLiteral("Кезең");
}
QString ReportsTextsKk::salesExcelPlace() const {
    return QStringLiteral("Қай жерде");
}
QString ReportsTextsKk::saveView() const {
    return QStringLiteral("Көріністі сақтау");
}
QString ReportsTextsKk::saveViewAs() const {
    return QStringLiteral("Жаңа атпен сақтау");
}
QString ReportsTextsKk::setupButton() const {
    return QStringLiteral("Кестені баптау");
}
QString ReportsTextsKk::sortByName() const {
    return QStringLiteral("Атауы бойынша");
}
QString ReportsTextsKk::sortLabel() const {
    return QStringLiteral("Сұрыптау");
}
QString ReportsTextsKk::total() const {
    return QStringLiteral("Жиыны");
}
QString ReportsTextsKk::viewsMine() const {
    return QStringLiteral("Менікі");
}
QString ReportsTextsKk::viewsShared() const {
    return QStringLiteral("Желіге ортақ");
}
QString ReportsTextsKk::whatToShow() const {
    return QStringLiteral("Не көрсету керек");
}
QString ReportsTextsKk::valueSearch() const {
    return QStringLiteral("Іздеу");
}
QString ReportsTextsKk::selectAll() const {
    return QStringLiteral("Барлығын таңдау");
}
QString ReportsTextsKk::addShort() const {
    return QStringLiteral("Қосу");
}
QString ReportsTextsKk::showTable() const {
    return QStringLiteral("Көрсету");
}
// Labels a pivot field itself, not the values found in it: pivotField("channel") gives "Тапсырыс
// көзі", while the label of one particular channel comes from channel().
QString ReportsTextsKk::pivotField(const QString& code) const {
    // Built once, on the first call, and then shared by all instances; C++ makes this
    // initialization safe across threads. The tables in the methods below work the same way.
    static const TextMap labels{
        {QStringLiteral("date"), QStringLiteral("Күні")},
        {QStringLiteral("month"), QStringLiteral("Ай")},
        {QStringLiteral("weekday"), QStringLiteral("Апта күні")},
        {QStringLiteral("hour"), QStringLiteral("Сағат")},
        {QStringLiteral("week"), QStringLiteral("Апта")},
        {QStringLiteral("closeHour"), QStringLiteral("Жабылу сағаты")},
        {QStringLiteral("tillShift"), QStringLiteral("Касса ауысымы")},
        {QStringLiteral("paymentSet"), QStringLiteral("Төлемдер тіркесімі")},
        {QStringLiteral("branch"), QStringLiteral("Филиал")},
        {QStringLiteral("channel"), QStringLiteral("Тапсырыс көзі")},
        {QStringLiteral("orderType"), QStringLiteral("Тапсырыс түрі")},
        {QStringLiteral("category"), QStringLiteral("Санат")},
        {QStringLiteral("item"), QStringLiteral("Тағам")},
        {QStringLiteral("size"), QStringLiteral("Өлшемі")},
        {QStringLiteral("station"), QStringLiteral("Өндіріс цехы")},
        {QStringLiteral("cashier"), QStringLiteral("Кассир немесе оператор")},
        {QStringLiteral("courier"), QStringLiteral("Жеткізген курьер")},
        {QStringLiteral("zone"), QStringLiteral("Аймақ")},
        {QStringLiteral("discountKind"), QStringLiteral("Жеңілдік түрі")},
        {QStringLiteral("discountApprover"), QStringLiteral("Жеңілдікке кім рұқсат берді")},
    };
    // The payment type has no entry of its own and is reached only through this fallback. "hour"
    // finds "Сағат", but a new field code without an entry would be shown as "Төлем түрі", so add
    // its entry together with the field.
    return labels.value(code).value_or(QStringLiteral("Төлем түрі"));
}
// The code "revenue" reads "Таза сома", a net sum, and not the "Түсім" of colRevenue(), which
// keeps it distinct from "gross", the sales before discounts.
QString ReportsTextsKk::pivotMeasure(const QString& code) const {
    static const TextMap labels{
        {QStringLiteral("revenue"), QStringLiteral("Таза сома")},
        {QStringLiteral("gross"), QStringLiteral("Жеңілдікке дейінгі сатылым")},
        {QStringLiteral("discounts"), QStringLiteral("Жеңілдіктер")},
        {QStringLiteral("refunds"), QStringLiteral("Қайтарым сомасы")},
        {QStringLiteral("refundCount"), QStringLiteral("Қайтарым саны")},
        {QStringLiteral("quantity"), QStringLiteral("Саны")},
        {QStringLiteral("orders"), QStringLiteral("Тапсырыстар")},
        {QStringLiteral("avgCheck"), QStringLiteral("Орташа чек")},
        {QStringLiteral("avgPrice"), QStringLiteral("Тағамның орташа бағасы")},
        {QStringLiteral("share"), QStringLiteral("Үлесі")},
        {QStringLiteral("cost"), QStringLiteral("Өзіндік құн")},
    };
    // The margin is the measure left out of the table, and its label carries the currency sign.
    // Any unlisted code is therefore presented as a money margin, even if the new measure is a
    // count or a share.
    return labels.value(code).value_or(QStringLiteral("Маржа, ₸"));
}
// Headings for groups of pivot fields. Codes have meaning only within their own method: "menu" is
// "Мәзір" here but "Мәзір талдауы" in tab().
QString ReportsTextsKk::pivotGroup(const QString& code) const {
    static const TextMap labels{
        {QStringLiteral("time"), QStringLiteral("Уақыт")},
        {QStringLiteral("order"), QStringLiteral("Тапсырыс")},
        {QStringLiteral("menu"), QStringLiteral("Мәзір")},
        {QStringLiteral("staff"), QStringLiteral("Қызметкерлер")},
        {QStringLiteral("discount"), QStringLiteral("Жеңілдіктер")},
    };
    // The group for the till and payments is the one without an entry, so fields of an unlisted
    // group would appear under this heading.
    return labels.value(code).value_or(QStringLiteral("Касса және төлем"));
}
// Names of the ready-made tables, phrased as what is shown and by what. "discounts" gives
// "Жеңілдіктер бойынша сатылым" here, while the same code in pivotMeasure() gives just
// "Жеңілдіктер".
QString ReportsTextsKk::pivotPreset(const QString& code) const {
    static const TextMap labels{
        {QStringLiteral("months"), QStringLiteral("Айлар бойынша сатылым")},
        {QStringLiteral("days"), QStringLiteral("Күндер бойынша сатылым")},
        {QStringLiteral("categories"), QStringLiteral("Санаттар бойынша сатылым")},
        {QStringLiteral("avgCheck"), QStringLiteral("Филиалдар мен апталар бойынша орташа чек")},
        {QStringLiteral("shiftDishes"), QStringLiteral("Касса ауысымдары бойынша тағамдар")},
        {QStringLiteral("discounts"), QStringLiteral("Жеңілдіктер бойынша сатылым")},
    };
    // The preset for payment combinations is served by the fallback, with the same words that
    // pivotField() gives for "paymentSet". Change both literals together to keep the preset and
    // its field matching.
    return labels.value(code).value_or(QStringLiteral("Төлемдер тіркесімі"));
}
QString ReportsTextsKk::tab(const QString& code) const {
    static const TextMap labels{
        {QStringLiteral("sales"), QStringLiteral("Сатылым")},
        {QStringLiteral("noRevenue"), QStringLiteral("Түсімсіз")},
        {QStringLiteral("menu"), QStringLiteral("Мәзір талдауы")},
        {QStringLiteral("cost"), QStringLiteral("Өзіндік құн")},
        {QStringLiteral("purchases"), QStringLiteral("Сатып алу")},
        {QStringLiteral("pivot"), QStringLiteral("Жиынтық")},
        {QStringLiteral("cashiers"), QStringLiteral("Кассирлер")},
        {QStringLiteral("cancellations"), QStringLiteral("Бас тартулар")},
        {QStringLiteral("risk"), QStringLiteral("Қауіпті операциялар")},
        {QStringLiteral("exceptions"), QStringLiteral("Ауытқулар")},
        {QStringLiteral("forecast"), QStringLiteral("Болжам")},
        {QStringLiteral("delivery"), QStringLiteral("Жеткізу")},
        {QStringLiteral("guests"), QStringLiteral("Қонақтар")},
        {QStringLiteral("indicators"), QStringLiteral("Көрсеткіштер")},
        {QStringLiteral("pnl"), QStringLiteral("Пайда мен шығын (ОПиУ)")},
    };
    // An unlisted code reads "All reports", a neutral name that claims no particular report,
    // unlike the fallbacks of the pivot lookups, which each name a specific item.
    return labels.value(code).value_or(QStringLiteral("Барлық есептер"));
}

QString ReportsTextsKk::channel(const QString& code) const {
    // The empty code is answered before any lookup, with the same word as colChannel().
    if (code.isEmpty())
        return QStringLiteral("Арна");
    // This code gets wording specific to reports, "own site", so it has to be caught before the
    // general lookup below. The comparison is exact and case-sensitive; any other spelling goes on
    // to orderSource().
    if (code == QStringLiteral("PARTNER_SITE"))
        return QStringLiteral("Өз сайты");
    return TabroStringsKk().orderSource(code);
}
// Takes a code, whereas the unit parameter of receiptLine() is printed as it stands. Convert the
// code here first, or the raw code will show in the line.
QString ReportsTextsKk::unit(const QString& code) const {
    return TabroStringsKk().unit(code);
}

// The Kazakh word for "every" follows the number, so the count comes first: 5 gives "5 мин сайын".
// There is no special case for 0; the choice that turns refreshing off has its own text,
// autoOff().
QString ReportsTextsKk::autoEvery(int minutes) const {
    return textsCount(minutes) + QStringLiteral(" мин сайын");
}
// The number closes the phrase, so no noun has to agree with it: 3 gives "Қолдану, таңдалды 3".
// viewsCount() puts its number last as well.
QString ReportsTextsKk::filterApply(int count) const {
    return QStringLiteral("Қолдану, таңдалды ") + textsCount(count);
}
// The labels must already be joined by the caller. The tail is added whatever rest is: values "A,
// B" with 2 give "A, B және тағы 2", and 0 would still print "және тағы 0", so use it only when
// something is left over.
QString ReportsTextsKk::filterMore(const QString& values, int rest) const {
    return values + QStringLiteral(" және тағы ") + textsCount(rest);
}
// Descending is worded as "most first" and ascending as "least first", which suits measures:
// "Түсім" with true gives "Түсім, алдымен көбі". Sorting by name has its own text, sortByName().
QString ReportsTextsKk::sortBy(const QString& label, bool descending) const {
    return label + QStringLiteral(", ") +
           (descending ? QStringLiteral("алдымен көбі") : QStringLiteral("алдымен азы"));
}
QString ReportsTextsKk::viewCurrent(const QString& name) const {
    return QStringLiteral("Көрініс: ") + name;
}
QString ReportsTextsKk::viewSaved(const QString& name) const {
    return QStringLiteral("Көрініс сақталды: ") + name;
}
QString ReportsTextsKk::viewsCount(int count) const {
    return QStringLiteral("Көріністер: ") + textsCount(count);
}
// The name stays in quotes and the word "файлы" after it carries the grammatical ending, so any
// file name fits without being inflected.
QString ReportsTextsKk::fileSaved(const QString& file) const {
    return QStringLiteral("«") + file + QStringLiteral("» файлы сақталды");
}
QString ReportsTextsKk::pivotPrintSaved(const QString& file) const {
    return QStringLiteral("Басып шығару үшін сақталды: ") + file;
}
QString ReportsTextsKk::pivotPrinted(const QString& date) const {
    return QStringLiteral("Ovelka жиынтығы, басылған күні ") + date;
}
QString ReportsTextsKk::totalOf(const QString& value) const {
    return QStringLiteral("Жиыны · ") + value;
}
// The count is left unnamed because a Kazakh noun stays singular after a number: 1 and 25 both
// take "тапсырыс". The parameter exists because the base interface passes it.
QString ReportsTextsKk::ordersWord(qint64) const {
    return QStringLiteral("тапсырыс");
}
// Only countText is printed; the numeric count is ignored for the same reason as in ordersWord().
// With "12", "5000" and "2000" the result is "12 тапсырыс: түсім 5000, өзіндік құны 2000".
QString ReportsTextsKk::ordersTotal(const QString& countText, qint64, const QString& revenue,
                                    const QString& cost) const {
    return countText + QStringLiteral(" тапсырыс: түсім ") + revenue + QStringLiteral(", өзіндік құны ") +
           cost;
}
QString ReportsTextsKk::orderNo(const QString& number) const {
    return QStringLiteral("№ ") + number + QStringLiteral(" тапсырыс");
}
// Extends the orderNo() wording with the remark that the returned goods were sold to staff. The
// shared beginning is written out in both methods, so a change to the order number's form has to
// be made twice.
QString ReportsTextsKk::orderNoStaffSale(const QString& number) const {
    return QStringLiteral("№ ") + number + QStringLiteral(" тапсырыс, қайтарым қызметкерге сатылды");
}
QString ReportsTextsKk::wholeOrder(const QString& amount) const {
    return QStringLiteral("бүкіл тапсырыс ") + amount;
}
QString ReportsTextsKk::costOf(const QString& amount) const {
    return QStringLiteral("өзіндік құны ") + amount;
}
// The date comes first and the noun carries the possessive plural ending: "5 мам" gives "5 мам
// тапсырыстары".
QString ReportsTextsKk::ordersOf(const QString& date) const {
    return date + QStringLiteral(" тапсырыстары");
}
// The result reverses the parameter order, because Kazakh names the whole before the part: shown
// "20" and total "150" give "150 ішінен 20 көрсетілді". Both are strings, so the compiler will not
// notice swapped arguments.
QString ReportsTextsKk::shownOf(const QString& shown, const QString& total) const {
    return total + QStringLiteral(" ішінен ") + shown + QStringLiteral(" көрсетілді");
}
// Five strings in a fixed order: item "Ұн", quantity "10", unit "кг", price "300" and branch "A"
// give "Ұн: 10 кг, бағасы 300 · A". Separators are added unconditionally, so an empty argument
// leaves its punctuation behind.
QString ReportsTextsKk::receiptLine(const QString& item, const QString& quantity, const QString& unit,
                                    const QString& price, const QString& branch) const {
    return item + QStringLiteral(": ") + quantity + u' ' + unit + QStringLiteral(", бағасы ") + price +
           QStringLiteral(" · ") + branch;
}
// Both ends go in without case endings, since the closing "аралығы" expresses the range: "1 мам"
// and "7 мам" give "1 мам және 7 мам аралығы".
QString ReportsTextsKk::fromTill(const QString& from, const QString& till) const {
    return from + QStringLiteral(" және ") + till + QStringLiteral(" аралығы");
}
// The two flags are adjacent and of the same type, and the payment sentence is written first
// although its flag comes last, so check the order at the call. With both false, the note is the
// basis, the rules on refunds and the average check, and the closing hint.
QString ReportsTextsKk::pivotNote(const QString& basis, bool discountSplit, bool paymentSplit) const {
    // The full stop after the basis is added here, so a basis that already ends with one would
    // show two. Each sentence added before the last ends with a space, which lets either optional
    // one be skipped without disturbing the spacing.
    QString out = basis + QStringLiteral(". Қайтарымдар қайтарылған күннің сатылымын азайтады. Орташа чек "
                                         "бүкіл тапсырыс бойынша есептеледі. ");
    if (paymentSplit)
        out += QStringLiteral("Бірнеше төлеммен төленген тапсырыс төлем түрлеріне төлем сомалары бойынша "
                              "бөлінеді. ");
    // Explains two rules at once: a dish with several discounts is divided among them by their
    // amounts, and an order-wide discount is spread over dishes by their share of the order's sum.
    if (discountSplit)
        out += QStringLiteral("Бірнеше жеңілдігі бар тағам оларға жеңілдік сомалары бойынша бөлінеді, "
                              "тапсырыс жеңілдігі тағамдарға тапсырыс сомасындағы үлесі бойынша түседі. ");
    return out + QStringLiteral("Ұяшықтың тапсырыстарын ашу үшін оны басыңыз");
}
QString ReportsTextsKk::before(const QString& value) const {
    return QStringLiteral("бұрын ") + value;
}
QString ReportsTextsKk::monthShort(int month) const {
    // The position in the list decides the month, so the twelve names must stay in calendar order
    // from January: month 5 is the fifth entry, "мам". The range check is left to _month().
    static const QStringList months{QStringLiteral("қаң"), QStringLiteral("ақп"), QStringLiteral("нау"),
                                    QStringLiteral("сәу"), QStringLiteral("мам"), QStringLiteral("мау"),
                                    QStringLiteral("шіл"), QStringLiteral("там"), QStringLiteral("қыр"),
                                    QStringLiteral("қаз"), QStringLiteral("қар"), QStringLiteral("жел")};
    return _month(months, month);
}
