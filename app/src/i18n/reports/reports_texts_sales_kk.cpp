/*
 * Gives the Kazakh wording of the sales report texts under the same method names as the Russian
 * set. Fixed texts and code lookups are built alike, with the same codes and the same fallback
 * meanings. The phrase builders differ most, because Kazakh orders the words differently, puts
 * case endings on values and keeps a noun in the singular after a number. Where a value must be
 * inflected, kkCase supplies the ending; elsewhere the wording leaves the value as it came.
 * Nothing but constant label tables is kept between calls, so their order does not matter.
 */
#include "i18n/reports/reports_texts_kk.h"

#include "i18n/kk_case.h"
#include "i18n/tabro_strings_kk.h"

QString ReportsTextsKk::salesNote() const {
    return QStringLiteral("Берілген немесе жеткізілген тапсырыстар, филиалдың бизнес-күні бойынша");
}
QString ReportsTextsKk::salesBreakdownNote() const {
    // Two of the three pieces end in a space that separates the words across the join. Rewrapping
    // the text must keep exactly one space at each break.
    return QStringLiteral("Тапсырыстар берілген немесе жеткізілген, филиалдың жұмыс күні бойынша. Тағам мен "
                          "санат сату сәтіндегідей, қайтарым қайтарылған күнге жазылады. Комбо цехтарға "
                          "тағамдардың әдеттегі бағасы бойынша бөлінеді");
}
QString ReportsTextsKk::salesRevenueNote() const {
    return QStringLiteral("сол кезеңдегі «Пайда мен шығындағыдай»");
}
QString ReportsTextsKk::salesDeliveryNote() const {
    return QStringLiteral("жеткізу ақысы, тағам да, цех те емес");
}
// Speaks of rows with a sum above zero, not of rows as such, so it also suits a table that is
// filled but has only zero or negative sums.
QString ReportsTextsKk::salesChartEmpty() const {
    return QStringLiteral("Диаграммада көрсететін ештеңе жоқ: сомасы нөлден көп жол жоқ");
}
QString ReportsTextsKk::cancelsNote() const {
    return QStringLiteral("бас тартылған тапсырыстар, филиалдың бизнес-күні бойынша");
}
QString ReportsTextsKk::noRevenueNote() const {
    return QStringLiteral("түсімсіз төлемдер, филиалдың бизнес-күні бойынша");
}
QString ReportsTextsKk::noRevenueOrdersHint() const {
    return QStringLiteral("Түсімсіз төлеммен жабылған тапсырыстар");
}
// Makes the same distinction as the Russian text: the cost of dishes given away is an expense
// under the item of its type, not a discount. Dropping either half would change the accounting
// meaning.
QString ReportsTextsKk::noRevenueCostHint() const {
    return QStringLiteral("Сату сәтіндегі техкарта бойынша тағамдардың өзіндік құны: «Пайда мен шығында» бұл "
                          "жеңілдік емес, түрдің бабы бойынша шығыс");
}
// The word for "this much" points at a figure shown next to the hint. The text holds no number
// itself and makes no sense on its own.
QString ReportsTextsKk::byMenuHint() const {
    return QStringLiteral("Бұл тапсырыстар мәзір бағасымен осынша тұрар еді");
}
// States the rule and not an error: the numbers are hidden, and those who need them for work see
// them in full.
QString ReportsTextsKk::phonesHidden() const {
    return QStringLiteral("Телефондар жасырылған: толық нөмірді жұмысына қажет адам көреді");
}
QString ReportsTextsKk::pickOrder() const {
    return QStringLiteral(
        "Кестеден тапсырысты таңдаңыз: мұнда оның чегі және есепте қай жерде ескерілгені ашылады");
}
QString ReportsTextsKk::salesFailed() const {
    return QStringLiteral("Сатылымды жүктеу мүмкін болмады");
}
QString ReportsTextsKk::guestsFailed() const {
    return QStringLiteral("Қонақтар жүктелмеді");
}
// Leaves open which of the two causes applies, lack of permission or lack of connection, since
// nothing is passed in to decide it.
QString ReportsTextsKk::orderNotOpened() const {
    return QStringLiteral("Тапсырыс ашылмады: рұқсат немесе байланыс жоқ");
}
QString ReportsTextsKk::noCancels() const {
    return QStringLiteral("Кезеңде бас тарту болмады");
}
QString ReportsTextsKk::noTillOrders() const {
    return QStringLiteral("Кезеңде кассада тапсырыс болмады");
}
QString ReportsTextsKk::noRevenueEmpty() const {
    return QStringLiteral("Кезеңде түсімсіз ештеңе берілмеді");
}
QString ReportsTextsKk::noSuchGuests() const {
    return QStringLiteral("Ондай қонақ жоқ");
}
QString ReportsTextsKk::daysSection() const {
    return QStringLiteral("Күндер");
}
QString ReportsTextsKk::wholeNetwork() const {
    return QStringLiteral("Бүкіл желі");
}
QString ReportsTextsKk::cityLevel() const {
    return QStringLiteral("Қала");
}
QString ReportsTextsKk::excelBranch() const {
    return QStringLiteral("Филиал");
}
QString ReportsTextsKk::excelDay() const {
    return QStringLiteral("Күн");
}
QString ReportsTextsKk::colShift() const {
    return QStringLiteral("Ауысым");
}
// The same word serves salesTotalRow and repeatAll, although Russian uses three different ones.
// Rewording one of them leaves the others as they are.
QString ReportsTextsKk::totalRow() const {
    return QStringLiteral("Барлығы");
}
QString ReportsTextsKk::colDishName() const {
    return QStringLiteral("Тағам");
}
QString ReportsTextsKk::colNoRevenue() const {
    return QStringLiteral("Түсімсіз");
}
QString ReportsTextsKk::receiptChannel() const {
    return QStringLiteral("Арна");
}
QString ReportsTextsKk::receiptType() const {
    return QStringLiteral("Түрі");
}
QString ReportsTextsKk::receiptTime() const {
    return QStringLiteral("Уақыты");
}
QString ReportsTextsKk::receiptShift() const {
    return QStringLiteral("Ауысым");
}
QString ReportsTextsKk::receiptCashier() const {
    return QStringLiteral("Кассир");
}
QString ReportsTextsKk::receiptGuest() const {
    return QStringLiteral("Қонақ");
}
QString ReportsTextsKk::receiptDelivery() const {
    return QStringLiteral("Жеткізу");
}
QString ReportsTextsKk::repeatAll() const {
    return QStringLiteral("Барлығы");
}
// Differs from orderedAgain: this heads a column about repeat orders, while that one names the
// people who repeated. Russian has a single text for both, so a mix-up shows only in Kazakh.
QString ReportsTextsKk::colRepeated() const {
    return QStringLiteral("Қайта тапсырыс");
}
QString ReportsTextsKk::no() const {
    return QStringLiteral("Жоқ");
}
QString ReportsTextsKk::allGuests() const {
    return QStringLiteral("Барлық қонақтар");
}
QString ReportsTextsKk::branchesLabel() const {
    return QStringLiteral("Филиалдар");
}
QString ReportsTextsKk::byMenu() const {
    return QStringLiteral("Мәзір бойынша");
}
QString ReportsTextsKk::cancelsTitle() const {
    return QStringLiteral("Себептер бойынша бас тартулар");
}
QString ReportsTextsKk::cashiersFile() const {
    return QStringLiteral("Кассирлер бойынша сатылым");
}
QString ReportsTextsKk::cashiersTitle() const {
    return QStringLiteral("Кассирлер мен операторлар бойынша сатылым");
}
QString ReportsTextsKk::colAvgCheck() const {
    return QStringLiteral("Орташа чек");
}
QString ReportsTextsKk::colBeforeDiscounts() const {
    return QStringLiteral("Жеңілдікке дейін");
}
QString ReportsTextsKk::colDiscounts() const {
    return QStringLiteral("Жеңілдіктер");
}
QString ReportsTextsKk::colEmployeeAndShift() const {
    return QStringLiteral("Қызметкер және ауысым");
}
// The second word means "number of" and marks the column as a count. Without it the heading would
// just say "order". salesColDishes and salesColRefundCount are built the same way.
QString ReportsTextsKk::colOrdersCount() const {
    return QStringLiteral("Тапсырыс саны");
}
QString ReportsTextsKk::colPieces() const {
    return QStringLiteral("Дана");
}
QString ReportsTextsKk::colProducts() const {
    return QStringLiteral("Өнімдер");
}
QString ReportsTextsKk::colSalesTree() const {
    return QStringLiteral("Филиал, күн, тапсырыс");
}
QString ReportsTextsKk::colTypeOrEmployee() const {
    return QStringLiteral("Түрі немесе қызметкер");
}
QString ReportsTextsKk::factPayment() const {
    return QStringLiteral("Төлем");
}
QString ReportsTextsKk::guestOrders() const {
    return QStringLiteral("Қонақтың тапсырыстары");
}
QString ReportsTextsKk::loadingDays() const {
    return QStringLiteral("Күндер жүктелуде");
}
QString ReportsTextsKk::loadingOrders() const {
    return QStringLiteral("Тапсырыстар жүктелуде");
}
// Describes one guest's missing repeat, while notOrderedAgain names the whole group of guests who
// did not come back.
QString ReportsTextsKk::noRepeat() const {
    return QStringLiteral("қайталанған жоқ");
}
QString ReportsTextsKk::noRevenueCost() const {
    return QStringLiteral("Түсімсіз берілді");
}
QString ReportsTextsKk::notOrderedAgain() const {
    return QStringLiteral("Қайта тапсырыс бермегендер");
}
QString ReportsTextsKk::offShift() const {
    return QStringLiteral("Ауысымнан тыс");
}
QString ReportsTextsKk::orderedAgain() const {
    return QStringLiteral("Қайталағандар");
}
QString ReportsTextsKk::orderMoney() const {
    return QStringLiteral("Тапсырыс ақшасы");
}
QString ReportsTextsKk::ordersNewest() const {
    return QStringLiteral("Тапсырыстар, жаңалары жоғарыда");
}
// Meant for a repeat on the day of the first order; repeatAfter would word the same case as 0
// days.
QString ReportsTextsKk::repeatSameDay() const {
    return QStringLiteral("сол күні қайталанды");
}
QString ReportsTextsKk::revenueInPnl() const {
    return QStringLiteral("«Пайда мен шығындағы» түсім");
}
QString ReportsTextsKk::salesAllCategories() const {
    return QStringLiteral("Барлық санаттар");
}
QString ReportsTextsKk::salesAllDishes() const {
    return QStringLiteral("Барлық тағамдар");
}
QString ReportsTextsKk::salesAllWorkshops() const {
    return QStringLiteral("Барлық цехтар");
}
QString ReportsTextsKk::salesColAvgPrice() const {
    return QStringLiteral("Орташа баға");
}
// The unit follows the comma in the heading, as in salesColSold and salesColPieces, so the numbers
// in these columns need no unit.
QString ReportsTextsKk::salesColCancelled() const {
    return QStringLiteral("Бас тартылды, дана");
}
QString ReportsTextsKk::salesColDishes() const {
    return QStringLiteral("Тағам саны");
}
QString ReportsTextsKk::salesColGrossPrice() const {
    return QStringLiteral("Жеңілдікке дейінгі баға");
}
QString ReportsTextsKk::salesColMarkup() const {
    return QStringLiteral("Үстеме");
}
QString ReportsTextsKk::salesColNet() const {
    return QStringLiteral("Таза сома");
}
QString ReportsTextsKk::salesColPieces() const {
    return QStringLiteral("Позиция, дана");
}
QString ReportsTextsKk::salesColProfit() const {
    return QStringLiteral("Жалпы пайда");
}
QString ReportsTextsKk::salesColRefundCount() const {
    return QStringLiteral("Қайтарым саны");
}
QString ReportsTextsKk::salesColRefunds() const {
    return QStringLiteral("Қайтарым сомасы");
}
QString ReportsTextsKk::salesColSold() const {
    return QStringLiteral("Сатылды, дана");
}
QString ReportsTextsKk::salesColSum() const {
    return QStringLiteral("Сатылым сомасы");
}
QString ReportsTextsKk::salesComboPart() const {
    return QStringLiteral("комбо үлесі");
}
QString ReportsTextsKk::salesDeliveryRow() const {
    return QStringLiteral("Жеткізу");
}
QString ReportsTextsKk::salesDocTypes() const {
    return QStringLiteral("Құжаттар");
}
QString ReportsTextsKk::salesDocTypesDefault() const {
    return QStringLiteral("Сатылым және қайтарымдар");
}
QString ReportsTextsKk::salesLineRefund() const {
    return QStringLiteral("Қайтарым");
}
// Lower case, as a remark beside an order, whereas salesNoWorkshop is capitalised like the name of
// a row or group.
QString ReportsTextsKk::salesNoPayment() const {
    return QStringLiteral("төлемсіз");
}
QString ReportsTextsKk::salesNoWorkshop() const {
    return QStringLiteral("Цехсыз");
}
QString ReportsTextsKk::salesRevenueRow() const {
    return QStringLiteral("Таза түсім");
}
QString ReportsTextsKk::salesRows() const {
    return QStringLiteral("Жолдар құрамы");
}
// Keep the space at the end: it separates the word from whatever the caller appends.
QString ReportsTextsKk::salesTitle() const {
    return QStringLiteral("Сатылым ");
}
QString ReportsTextsKk::salesTotalRow() const {
    return QStringLiteral("Барлығы");
}
// Adds a word for "production" that the Russian label does not have, so this caption is noticeably
// longer and needs more room.
QString ReportsTextsKk::salesWorkshop() const {
    return QStringLiteral("Өндіріс цехы");
}
QString ReportsTextsKk::salesWorkshopOff() const {
    return QStringLiteral("өшірулі");
}
QString ReportsTextsKk::show() const {
    return QStringLiteral("көрсету");
}
QString ReportsTextsKk::whereCounted() const {
    return QStringLiteral("Бұл сатылым есепте қай жерде");
}
QString ReportsTextsKk::writeOffByRecipes() const {
    return QStringLiteral("Техкарталар бойынша есептен шығару");
}
QString ReportsTextsKk::yes() const {
    return QStringLiteral("Иә");
}
QStringList ReportsTextsKk::repeatColumns() const {
    // The initialiser is laid out in pairs, but the list has one dimension and is read left to
    // right, then down: item, guest, phone, first order, repeat order, days between, number of
    // orders. Any reordering must match the Russian list and the row cells.
    return {
        QStringLiteral("Мәзір позициясы"),        QStringLiteral("Қонақ"),
        QStringLiteral("Телефон нөмірі"),         QStringLiteral("Алғашқы тапсырыс"),
        QStringLiteral("Қайта тапсырыс берді"),   QStringLiteral("Неше күннен кейін"),
        QStringLiteral("Позициясы бар тапсырыс"),
    };
}
QString ReportsTextsKk::salesMode(const QString& code) const {
    // The keys are program codes and stay untranslated; only the values are Kazakh. A key that is
    // translated or misspelled would not be found, and the mode would be labelled as the split by
    // branches and days.
    static const TextMap labels{
        {QStringLiteral("product"), QStringLiteral("Тағамдар бойынша")},
        {QStringLiteral("station"), QStringLiteral("Цехтар бойынша")},
    };
    return labels.value(code).value_or(QStringLiteral("Филиалдар мен күндер бойынша"));
}
QString ReportsTextsKk::salesExcelTitle(const QString& code) const {
    static const TextMap labels{
        {QStringLiteral("product"), QStringLiteral("Тағамдар бойынша сатылым")},
        {QStringLiteral("station"), QStringLiteral("Цехтар бойынша сатылым")},
    };
    // The fallback title names branches only, while the salesMode fallback also names days. The
    // difference exists in Russian too, so the two texts are not interchangeable.
    return labels.value(code).value_or(QStringLiteral("Филиалдар бойынша сатылым"));
}
QString ReportsTextsKk::salesView(const QString& code) const {
    static const TextMap labels{
        {QStringLiteral("profit"), QStringLiteral("Пайда")},
    };
    // Whatever is not "profit" reads as sales, including a code that was mistyped, so a wrong code
    // shows up as a wrong label and not as a blank.
    return labels.value(code).value_or(QStringLiteral("Сатылым"));
}
QString ReportsTextsKk::salesSort(const QString& code) const {
    static const TextMap labels{
        {QStringLiteral("quantity"), QStringLiteral("Саны бойынша")},
        {QStringLiteral("name"), QStringLiteral("Атауы бойынша")},
        {QStringLiteral("share"), QStringLiteral("Үлесі бойынша")},
    };
    // The share label applies only to the code "share". The default order, by sum, has no key and
    // comes from here.
    return labels.value(code).value_or(QStringLiteral("Сомасы бойынша"));
}
QString ReportsTextsKk::salesShow(const QString& code) const {
    static const TextMap labels{
        {QStringLiteral("chart"), QStringLiteral("Диаграмма")},
    };
    return labels.value(code).value_or(QStringLiteral("Кесте"));
}
// Codes "combos" and "modifiers" are listed, and gifts are what remains. Adding an option to the
// Russian table alone would give the new option the gifts label in Kazakh.
QString ReportsTextsKk::salesRowOption(const QString& code) const {
    static const TextMap labels{
        {QStringLiteral("combos"), QStringLiteral("Комбо бір жолмен")},
        {QStringLiteral("modifiers"), QStringLiteral("Қоспалар бөлек жолмен")},
    };
    return labels.value(code).value_or(QStringLiteral("Сыйлықтар бөлек жолмен"));
}
QString ReportsTextsKk::salesDocType(const QString& code) const {
    static const TextMap labels{
        {QStringLiteral("REFUND"), QStringLiteral("Қайтарымдар")},
        {QStringLiteral("NO_REVENUE"), QStringLiteral("Түсімсіз")},
    };
    // Plain sales are the fallback, so "REFUND" gives the refunds label, "NO_REVENUE" the one for
    // no revenue, and anything else reads as sales.
    return labels.value(code).value_or(QStringLiteral("Сатылым"));
}
QString ReportsTextsKk::noRevenueGroup(const QString& code) const {
    static const TextMap labels{
        {QStringLiteral("byType"), QStringLiteral("Түрлері бойынша")},
        {QStringLiteral("byEmployee"), QStringLiteral("Қызметкерлер бойынша")},
        {QStringLiteral("byProduct"), QStringLiteral("Тағамдар бойынша")},
    };
    // Grouping by days is the unlisted default. The other three codes are in mixed case, as in
    // "byType", and must be passed that way.
    return labels.value(code).value_or(QStringLiteral("Күндер бойынша"));
}
QString ReportsTextsKk::salesOrderStatus(const QString& code) const {
    static const TextMap labels{
        {QStringLiteral("DELIVERED"), QStringLiteral("Жеткізілді")},
        {QStringLiteral("COMPLETED"), QStringLiteral("Берілді")},
    };
    // An unlisted status is returned as its code, which keeps it recognisable; a Kazakh default
    // here would show a false state for the order.
    return labels.value(code).value_or(code);
}

QString ReportsTextsKk::avgCheckOf(const QString& amount) const {
    return QStringLiteral("орташа чек ") + amount;
}
QString ReportsTextsKk::cashiersNote(const QString& amount) const {
    return QStringLiteral("Қызметкер кассада немесе оператор ретінде қабылдаған тапсырыстар. Желінің орташа "
                          "чек мақсаты: ") +
           amount;
}
// The date comes first and the word for shift follows it, the reverse of the Russian order. An
// absent end means that the shift is still open.
QString ReportsTextsKk::shift(const QString& date, const QString& start,
                              const std::optional<QString>& end) const {
    // With an end, fromTo words the range from start to end. Without one, start gets the ablative
    // ending ("from") through kkCase, followed by words for "since, open". The end is dereferenced
    // only on the first path, where it is known to be present.
    return date + QStringLiteral(" ауысымы, ") +
           (end ? TabroStringsKk().fromTo(start, *end)
                : kkCase(start, KkCase::abl) + QStringLiteral(" бастап, ашық"));
}
QString ReportsTextsKk::shiftsCount(int count) const {
    return QStringLiteral("Ауысымдар: ") + textsCount(count);
}
// The noun stays singular whatever the count, so count is printed as received and never parsed.
// "1" and "25" both precede the same word.
QString ReportsTextsKk::cancelsTotal(const QString& count, const QString& amount) const {
    return QStringLiteral("Барлығы ") + count + QStringLiteral(" тапсырыс, сомасы ") + amount +
           QStringLiteral(". Себепті басып, оның тапсырыстарын ашыңыз");
}
QString ReportsTextsKk::cancelKind(std::optional<bool> writeOff) const {
    // Presence is checked before the value. Testing the value first would mean reading an empty
    // optional, and merging absent with false would report "no write-off" for cancellations to
    // which the question does not apply.
    if (!writeOff)
        return QStringLiteral("қонақ, агрегатор немесе күнді жабу");
    return *writeOff ? QStringLiteral("есептен шығарумен") : QStringLiteral("есептен шығарусыз");
}
QString ReportsTextsKk::byMenuOf(const QString& amount) const {
    return QStringLiteral("мәзір бойынша ") + amount;
}
// One noun form fits all counts, so there is no counterpart to the Russian ordersWord call. The
// remark about revenue follows after a comma.
QString ReportsTextsKk::noRevenueOrders(qint64 count) const {
    return textsCount(count) + QStringLiteral(" тапсырыс, түсімсіз");
}
QString ReportsTextsKk::reasonOf(const QString& reason) const {
    return QStringLiteral("себебі: ") + reason;
}
QString ReportsTextsKk::pcs(const QString& quantity) const {
    return quantity + QStringLiteral(" дана");
}
QString ReportsTextsKk::moreOrders(qint64 count) const {
    return QStringLiteral("Тағы ") + textsCount(count) + QStringLiteral(" тапсырыс");
}
// Extends moreOrders, so a change to that phrase carries over. The action word repeats the one in
// show and must be kept in step by hand.
QString ReportsTextsKk::moreOrdersShow(qint64 count) const {
    return moreOrders(count) + QStringLiteral(" · көрсету");
}
// The number stands in the middle of the phrase, with the verb after it. That is why
// firstShownMore can append its action to a finished sentence.
QString ReportsTextsKk::firstShown(int count) const {
    return QStringLiteral("Алғашқы ") + textsCount(count) + QStringLiteral(" көрсетілді");
}
QString ReportsTextsKk::firstShownMore(int count) const {
    return firstShown(count) + QStringLiteral(" · Тағы көрсету");
}
// The colon lets the time stand without a case ending, so "14:30" can be appended exactly as it
// came. promisedBy and completedAt use the same device.
QString ReportsTextsKk::acceptedAt(const QString& time) const {
    return QStringLiteral("қабылданды: ") + time;
}
QString ReportsTextsKk::promisedBy(const QString& time) const {
    return QStringLiteral("уәде етілген уақыт: ") + time;
}
QString ReportsTextsKk::completedAt(bool delivered, const QString& time) const {
    // The parentheses make the time follow whichever word was chosen; without them it would be
    // attached to the second one alone.
    return (delivered ? QStringLiteral("жеткізілді: ") : QStringLiteral("берілді: ")) + time;
}
QString ReportsTextsKk::changeFrom(const QString& amount) const {
    // The amount itself takes the ablative ending, and the ending depends on how the value is
    // read, so it is computed by kkCase and not written as a fixed suffix. The leading comma ties
    // the phrase to the payment text before it.
    return QStringLiteral(", ") + kkCase(amount, KkCase::abl) + QStringLiteral(" қайтарым");
}
QString ReportsTextsKk::lineCode(const QString& code) const {
    return QStringLiteral("коды ") + code;
}
// Says just "discount", without naming the item, so it relies on standing beside the line it
// belongs to. salesLineDiscount does name the row.
QString ReportsTextsKk::lineDiscount(const QString& amount) const {
    return QStringLiteral("жеңілдік ") + amount;
}
QString ReportsTextsKk::costAndPackaging(const QString& cost, const QString& packaging) const {
    return QStringLiteral("өзіндік құны ") + cost + QStringLiteral(" · қаптама ") + packaging;
}
QString ReportsTextsKk::salesLinesTotal(const QString& count, const QString& total) const {
    return QStringLiteral("Жол: ") + count + QStringLiteral(", жиыны ") + total;
}
QString ReportsTextsKk::salesLineDiscount(const QString& amount) const {
    return QStringLiteral("жол жеңілдігі ") + amount;
}
QString ReportsTextsKk::salesCancelledOf(const QString& quantity) const {
    return QStringLiteral("бас тартылды ") + quantity + QStringLiteral(" дана");
}
QString ReportsTextsKk::salesDiscountsOf(const QString& amount) const {
    return QStringLiteral("жеңілдік: ") + amount;
}
QString ReportsTextsKk::salesDishes(const QString& count) const {
    return QStringLiteral("тағам: ") + count;
}
// The sum is introduced by its own word after a comma, not by a preposition as in Russian. With
// count 2 the phrase starts "қайтарым 2, сомасы".
QString ReportsTextsKk::salesRefundsOf(int count, const QString& amount) const {
    return QStringLiteral("қайтарым ") + textsCount(count) + QStringLiteral(", сомасы ") + amount;
}
QString ReportsTextsKk::salesNoRevenueOf(const QString& amount) const {
    return QStringLiteral("түсімсіз ") + amount;
}
QString ReportsTextsKk::salesProfitOf(const QString& amount) const {
    return QStringLiteral("пайда ") + amount;
}
QString ReportsTextsKk::salesMarkupOf(const QString& markup) const {
    return QStringLiteral("үстеме ") + markup;
}
QString ReportsTextsKk::salesGiftRow(const QString& name) const {
    return QStringLiteral("Сыйлық: ") + name;
}
QString ReportsTextsKk::salesModifierRow(const QString& name) const {
    return QStringLiteral("Қоспа: ") + name;
}
// The number comes last, after the colon, so no word has to agree with it and zero reads correctly
// too.
QString ReportsTextsKk::salesChartRest(int count) const {
    return QStringLiteral("Кестеде тағы жолдар: ") + textsCount(count);
}
// Both titles state 10 rows in words of their own. They describe the chart but do not limit it, so
// a new limit has to be repeated here and in the Russian titles.
QString ReportsTextsKk::salesChartTitle(bool profit) const {
    return profit ? QStringLiteral("Жалпы пайда, алғашқы 10 жол")
                  : QStringLiteral("Таза сома, алғашқы 10 жол");
}
QString ReportsTextsKk::salesRowsChosen(int count) const {
    return QStringLiteral("Жолдар құрамы: ") + textsCount(count);
}
QString ReportsTextsKk::salesPrinted(const QString& date) const {
    return QStringLiteral("Ovelka есебі, басылған күні ") + date;
}
QString ReportsTextsKk::repeatTitle(const QString& item) const {
    return item + QStringLiteral(": қайта тапсырыс");
}
// The total is named before the part, the reverse of the Russian order: "7" of "21" gives "21
// қонақ ішінен 7". The last parameter is left unnamed because it only served to choose a noun
// form, which Kazakh does not need; it remains so that callers can pass the same arguments for
// either language.
QString ReportsTextsKk::repeatedOfGuests(const QString& repeated, const QString& guests, qint64) const {
    return QStringLiteral("Қайта тапсырыс бергендер: ") + guests + QStringLiteral(" қонақ ішінен ") +
           repeated;
}
// The date is presented as the last day for a first order, and the days as the time allowed for a
// repeat. With 30 the phrase ends "30 күн ішінде".
QString ReportsTextsKk::firstOrderUntil(const QString& date, int days) const {
    return QStringLiteral("Алғашқы тапсырыстың соңғы күні: ") + date + QStringLiteral(", қайталау ") +
           textsCount(days) + QStringLiteral(" күн ішінде");
}
QString ReportsTextsKk::firstOrder(const QString& date) const {
    return QStringLiteral("алғашқы тапсырыс ") + date;
}
// The number opens the phrase and the ending on the word for day is fixed, because the ending goes
// on the noun and not on the number: 5 gives "5 күннен кейін қайталанды".
QString ReportsTextsKk::repeatAfter(int days) const {
    return textsCount(days) + QStringLiteral(" күннен кейін қайталанды");
}
// Written separately from pcs, with the same unit. A change in one does not reach the other.
QString ReportsTextsKk::pieces(const QString& quantity) const {
    return quantity + QStringLiteral(" дана");
}
QString ReportsTextsKk::shareText(const QString& share) const {
    return QStringLiteral("үлесі ") + share;
}
