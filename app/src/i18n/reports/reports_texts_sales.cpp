/*
 * Supplies the Russian wording for the sales side of the reports: notes, headings, receipt
 * captions, empty and failure messages, and phrases built around a value. Fixed texts sit beside
 * lookups that turn a code into a label, with a fallback for codes not listed, and builders that
 * join words to their arguments. Amounts, dates and times arrive as finished strings and are
 * placed unchanged, while integer counts that are shown become text here through textsCount. The
 * methods are const and depend on their arguments and on constant label tables built on first use,
 * so callers may use them in any order.
 */
#include "i18n/reports/reports_texts.h"

#include "format/display_forms.h"
#include "i18n/guests/crm_texts.h"

// The short form of the counting rule: orders handed over or delivered, dated by the branch's
// business day. salesBreakdownNote opens with the same words, so a change to the rule has to reach
// both texts.
QString ReportsTexts::salesNote() const {
    return QStringLiteral("Заказы выданы или доставлены, по бизнес-дню филиала");
}
// Adds to salesNote the rules that matter once sales are split by dish, category and workshop. By
// this text a refund made two days after the sale belongs to the later day, and a combo is divided
// by the usual prices of its dishes.
QString ReportsTexts::salesBreakdownNote() const {
    // The compiler joins adjacent literals with nothing between them, so the space that ends the
    // first piece is what keeps two words apart. Keep it when rewrapping the text.
    return QStringLiteral(
        "Заказы выданы или доставлены, по бизнес-дню филиала. Блюдо и категория на момент продажи, возвраты "
        "в день возврата. Комбо делится между цехами по обычным ценам блюд");
}
// Worded as a remark, in lower case and without a full stop. It claims agreement with the profit
// and loss report, so it only fits a figure taken over the same period.
QString ReportsTexts::salesRevenueNote() const {
    return QStringLiteral("как в ОПиУ за тот же период");
}
// Tells the reader why the delivery fee has a row of its own (salesDeliveryRow): it counts as
// neither a dish nor a workshop, so it cannot be put under either.
QString ReportsTexts::salesDeliveryNote() const {
    return QStringLiteral("плата за доставку, не блюдо и не цех");
}
// Covers more than an empty report: rows may exist and still leave nothing to draw, for example
// when their sums are 0 and -500.
QString ReportsTexts::salesChartEmpty() const {
    return QStringLiteral("Нечего показать на графике: нет строк с суммой больше нуля");
}
QString ReportsTexts::cancelsNote() const {
    return QStringLiteral("отменённые заказы по бизнес-дню филиала");
}
QString ReportsTexts::noRevenueNote() const {
    return QStringLiteral("оплаты без выручки, по бизнес-дню филиала");
}
QString ReportsTexts::noRevenueOrdersHint() const {
    return QStringLiteral("Заказы, закрытые оплатой без выручки");
}
// Speaks of cost by recipe, while byMenuHint speaks of menu price. Dishes that cost 700 and sell
// for 2 000 are 700 by this measure and 2 000 by the other, so the two hints must not be swapped.
QString ReportsTexts::noRevenueCostHint() const {
    return QStringLiteral(
        "Себестоимость блюд по техкарте на момент продажи: в ОПиУ это расход по статье типа, а не скидка");
}
QString ReportsTexts::byMenuHint() const {
    return QStringLiteral("Столько стоили бы эти заказы по цене меню");
}
QString ReportsTexts::phonesHidden() const {
    return QStringLiteral("Телефоны скрыты: полный номер видит тот, кому он нужен для работы");
}
// Fills the place of an order until one is picked, and promises both the receipt and its place in
// the books, the latter titled by whereCounted.
QString ReportsTexts::pickOrder() const {
    return QStringLiteral("Выберите заказ в таблице: здесь откроется его чек и где он учтён");
}
// Failure texts such as this and guestsFailed are separate from empty ones such as noCancels and
// noSuchGuests. A failed load says nothing about whether rows exist, so showing an empty text for
// it would mislead the reader.
QString ReportsTexts::salesFailed() const {
    return QStringLiteral("Не удалось загрузить продажи");
}
QString ReportsTexts::guestsFailed() const {
    return QStringLiteral("Гости не загрузились");
}
// Names both causes, no access and no connection, because the method takes no argument that could
// tell them apart.
QString ReportsTexts::orderNotOpened() const {
    return QStringLiteral("Заказ не открылся: нет доступа или связи");
}
QString ReportsTexts::noCancels() const {
    return QStringLiteral("За период отмен нет");
}
QString ReportsTexts::noTillOrders() const {
    return QStringLiteral("За период заказов на кассе нет");
}
QString ReportsTexts::noRevenueEmpty() const {
    return QStringLiteral("За период ничего не отдали без выручки");
}
QString ReportsTexts::noSuchGuests() const {
    return QStringLiteral("Таких гостей нет");
}
QString ReportsTexts::daysSection() const {
    return QStringLiteral("Дни");
}
QString ReportsTexts::wholeNetwork() const {
    return QStringLiteral("Вся сеть");
}
QString ReportsTexts::cityLevel() const {
    return QStringLiteral("Город");
}
QString ReportsTexts::excelBranch() const {
    return QStringLiteral("Филиал");
}
QString ReportsTexts::excelDay() const {
    return QStringLiteral("День");
}
// Same word as receiptShift, but a separate method, so the column heading and the receipt caption
// can be reworded one at a time.
QString ReportsTexts::colShift() const {
    return QStringLiteral("Смена");
}
// Russian tells this apart from salesTotalRow and repeatAll, while the Kazakh set uses one word
// for all three. Pick the method by its place in the report, not by how the text looks in one
// language.
QString ReportsTexts::totalRow() const {
    return QStringLiteral("Всего");
}
QString ReportsTexts::colDishName() const {
    return QStringLiteral("Блюдо");
}
QString ReportsTexts::colNoRevenue() const {
    return QStringLiteral("Без выручки");
}
QString ReportsTexts::receiptChannel() const {
    return QStringLiteral("Канал");
}
QString ReportsTexts::receiptType() const {
    return QStringLiteral("Тип");
}
QString ReportsTexts::receiptTime() const {
    return QStringLiteral("Время");
}
QString ReportsTexts::receiptShift() const {
    return QStringLiteral("Смена");
}
QString ReportsTexts::receiptCashier() const {
    return QStringLiteral("Кассир");
}
QString ReportsTexts::receiptGuest() const {
    return QStringLiteral("Гость");
}
QString ReportsTexts::receiptDelivery() const {
    return QStringLiteral("Доставка");
}
QString ReportsTexts::repeatAll() const {
    return QStringLiteral("Все");
}
// Reads the same as orderedAgain in Russian, but the Kazakh texts of the two differ. Replacing one
// call with the other would go unnoticed here and change the Kazakh report.
QString ReportsTexts::colRepeated() const {
    return QStringLiteral("Заказали снова");
}
QString ReportsTexts::no() const {
    return QStringLiteral("Нет");
}
QString ReportsTexts::allGuests() const {
    return QStringLiteral("Все гости");
}
QString ReportsTexts::branchesLabel() const {
    return QStringLiteral("Филиалы");
}
QString ReportsTexts::byMenu() const {
    return QStringLiteral("По меню");
}
QString ReportsTexts::cancelsTitle() const {
    return QStringLiteral("Отмены по причинам");
}
// Shorter than cashiersTitle, which also names the operators. The two texts are independent, so
// renaming the report means editing both.
QString ReportsTexts::cashiersFile() const {
    return QStringLiteral("Продажи по кассирам");
}
QString ReportsTexts::cashiersTitle() const {
    return QStringLiteral("Продажи по кассирам и операторам");
}
QString ReportsTexts::colAvgCheck() const {
    return QStringLiteral("Средний чек");
}
QString ReportsTexts::colBeforeDiscounts() const {
    return QStringLiteral("До скидок");
}
QString ReportsTexts::colDiscounts() const {
    return QStringLiteral("Скидки");
}
QString ReportsTexts::colEmployeeAndShift() const {
    return QStringLiteral("Сотрудник и смена");
}
QString ReportsTexts::colOrdersCount() const {
    return QStringLiteral("Заказов");
}
QString ReportsTexts::colPieces() const {
    return QStringLiteral("Штук");
}
QString ReportsTexts::colProducts() const {
    return QStringLiteral("Продукты");
}
QString ReportsTexts::colSalesTree() const {
    return QStringLiteral("Филиал, день, заказ");
}
QString ReportsTexts::colTypeOrEmployee() const {
    return QStringLiteral("Тип или сотрудник");
}
QString ReportsTexts::factPayment() const {
    return QStringLiteral("Оплата");
}
QString ReportsTexts::guestOrders() const {
    return QStringLiteral("Заказы гостя");
}
QString ReportsTexts::loadingDays() const {
    return QStringLiteral("Загружаем дни");
}
QString ReportsTexts::loadingOrders() const {
    return QStringLiteral("Загружаем заказы");
}
// Speaks of a single missing repeat, in lower case, whereas notOrderedAgain is a plural label for
// a group of guests.
QString ReportsTexts::noRepeat() const {
    return QStringLiteral("повтора не было");
}
QString ReportsTexts::noRevenueCost() const {
    return QStringLiteral("Отдали без выручки");
}
QString ReportsTexts::notOrderedAgain() const {
    return QStringLiteral("Не заказали");
}
QString ReportsTexts::offShift() const {
    return QStringLiteral("Вне смены");
}
QString ReportsTexts::orderedAgain() const {
    return QStringLiteral("Заказали снова");
}
QString ReportsTexts::orderMoney() const {
    return QStringLiteral("Деньги заказа");
}
QString ReportsTexts::ordersNewest() const {
    return QStringLiteral("Заказы, новые сверху");
}
// The wording for a gap of zero days. repeatAfter has no branch for zero and would say that the
// repeat came after 0 days, so the choice between them falls to the caller.
QString ReportsTexts::repeatSameDay() const {
    return QStringLiteral("повтор в тот же день");
}
QString ReportsTexts::revenueInPnl() const {
    return QStringLiteral("Выручка в ОПиУ");
}
QString ReportsTexts::salesAllCategories() const {
    return QStringLiteral("Все категории");
}
QString ReportsTexts::salesAllDishes() const {
    return QStringLiteral("Все блюда");
}
QString ReportsTexts::salesAllWorkshops() const {
    return QStringLiteral("Все цеха");
}
QString ReportsTexts::salesColAvgPrice() const {
    return QStringLiteral("Средняя цена");
}
// The unit is part of the heading, so cells below it can hold bare numbers. Values formatted with
// pcs already carry the same unit and would show it twice.
QString ReportsTexts::salesColCancelled() const {
    return QStringLiteral("Отменено, шт.");
}
QString ReportsTexts::salesColDishes() const {
    return QStringLiteral("Блюд");
}
QString ReportsTexts::salesColGrossPrice() const {
    return QStringLiteral("Цена до скидок");
}
QString ReportsTexts::salesColMarkup() const {
    return QStringLiteral("Наценка");
}
QString ReportsTexts::salesColNet() const {
    return QStringLiteral("Чистая сумма");
}
QString ReportsTexts::salesColPieces() const {
    return QStringLiteral("Позиций, шт.");
}
QString ReportsTexts::salesColProfit() const {
    return QStringLiteral("Валовая прибыль");
}
// Heads the number of refunds, while salesColRefunds heads their sum: two refunds of 500 each are
// 2 in one column and 1 000 in the other.
QString ReportsTexts::salesColRefundCount() const {
    return QStringLiteral("Возвратов");
}
QString ReportsTexts::salesColRefunds() const {
    return QStringLiteral("Сумма возвратов");
}
QString ReportsTexts::salesColSold() const {
    return QStringLiteral("Продано, шт.");
}
QString ReportsTexts::salesColSum() const {
    return QStringLiteral("Сумма продаж");
}
QString ReportsTexts::salesComboPart() const {
    return QStringLiteral("доля комбо");
}
QString ReportsTexts::salesDeliveryRow() const {
    return QStringLiteral("Доставка");
}
QString ReportsTexts::salesDocTypes() const {
    return QStringLiteral("Документы");
}
// Names sales and refunds only. Orders without revenue, which salesDocType can also label, are not
// part of what this text promises.
QString ReportsTexts::salesDocTypesDefault() const {
    return QStringLiteral("Продажи и возвраты");
}
QString ReportsTexts::salesLineRefund() const {
    return QStringLiteral("Возврат");
}
QString ReportsTexts::salesNoPayment() const {
    return QStringLiteral("без оплаты");
}
// Means that no workshop is assigned. salesWorkshopOff covers the other case, a workshop that
// exists but is switched off.
QString ReportsTexts::salesNoWorkshop() const {
    return QStringLiteral("Без цеха");
}
QString ReportsTexts::salesRevenueRow() const {
    return QStringLiteral("Чистая выручка");
}
QString ReportsTexts::salesRows() const {
    return QStringLiteral("Состав строк");
}
// The trailing space belongs to the text: whatever is appended follows directly, and trimming it
// would glue the two together.
QString ReportsTexts::salesTitle() const {
    return QStringLiteral("Продажи ");
}
QString ReportsTexts::salesTotalRow() const {
    return QStringLiteral("Итого");
}
QString ReportsTexts::salesWorkshop() const {
    return QStringLiteral("Цех");
}
QString ReportsTexts::salesWorkshopOff() const {
    return QStringLiteral("выключен");
}
QString ReportsTexts::show() const {
    return QStringLiteral("показать");
}
QString ReportsTexts::whereCounted() const {
    return QStringLiteral("Где эта продажа в учёте");
}
QString ReportsTexts::writeOffByRecipes() const {
    return QStringLiteral("Списание по техкартам");
}
QString ReportsTexts::yes() const {
    return QStringLiteral("Да");
}
// Headings for the seven columns of the repeat table, in display order. Row cells have to follow
// this order, and the Kazakh list must keep it too, since a heading is tied to its column by
// position alone.
QStringList ReportsTexts::repeatColumns() const {
    return {
        QStringLiteral("Позиция"),
        QStringLiteral("Гость"),
        QStringLiteral("Телефон"),
        QStringLiteral("Первый заказ"),
        QStringLiteral("Заказал снова"),
        QStringLiteral("Через дней"),
        QStringLiteral("Заказов с позицией"),
    };
}
QString ReportsTexts::salesMode(const QString& code) const {
    // A function-local static is built on the first call and reused afterwards, and the language
    // guards that first initialisation when several threads arrive at once. Being const, the table
    // is only read later. The other lookups follow the same pattern.
    static const TextMap labels{
        {QStringLiteral("product"), QStringLiteral("По блюдам")},
        {QStringLiteral("station"), QStringLiteral("По цехам")},
    };
    // The split by branch and day has no entry of its own and is reached through the fallback. A
    // new mode that is not added to the table would therefore carry this label without any error.
    return labels.value(code).value_or(QStringLiteral("По филиалам и дням"));
}
// Uses the same codes as salesMode, so a new mode needs an entry in both tables. With "station"
// the title speaks of workshops; a code outside the table gives the branch title.
QString ReportsTexts::salesExcelTitle(const QString& code) const {
    static const TextMap labels{
        {QStringLiteral("product"), QStringLiteral("Продажи по блюдам")},
        {QStringLiteral("station"), QStringLiteral("Продажи по цехам")},
    };
    return labels.value(code).value_or(QStringLiteral("Продажи по филиалам"));
}
// Only "profit" is looked up; other codes mean the plain sales view.
QString ReportsTexts::salesView(const QString& code) const {
    static const TextMap labels{
        {QStringLiteral("profit"), QStringLiteral("Прибыль")},
    };
    return labels.value(code).value_or(QStringLiteral("Продажи"));
}
// Sorting by sum is the fallback, so "share" gives its own label while an unknown code reads as
// sorting by sum. The text names an order but does not sort anything.
QString ReportsTexts::salesSort(const QString& code) const {
    static const TextMap labels{
        {QStringLiteral("quantity"), QStringLiteral("По количеству")},
        {QStringLiteral("name"), QStringLiteral("По названию")},
        {QStringLiteral("share"), QStringLiteral("По доле")},
    };
    return labels.value(code).value_or(QStringLiteral("По сумме"));
}
QString ReportsTexts::salesShow(const QString& code) const {
    static const TextMap labels{
        {QStringLiteral("chart"), QStringLiteral("График")},
    };
    return labels.value(code).value_or(QStringLiteral("Таблица"));
}
// Gifts are the fallback here. A third option added without a table entry would appear under the
// gifts label, beside the real one.
QString ReportsTexts::salesRowOption(const QString& code) const {
    static const TextMap labels{
        {QStringLiteral("combos"), QStringLiteral("Комбо одной строкой")},
        {QStringLiteral("modifiers"), QStringLiteral("Модификаторы отдельными строками")},
    };
    return labels.value(code).value_or(QStringLiteral("Подарки отдельными строками"));
}
// These codes are written in upper case, unlike the lower-case ones of salesMode and salesSort,
// and have to be passed in this spelling.
QString ReportsTexts::salesDocType(const QString& code) const {
    static const TextMap labels{
        {QStringLiteral("REFUND"), QStringLiteral("Возвраты")},
        {QStringLiteral("NO_REVENUE"), QStringLiteral("Без выручки")},
    };
    return labels.value(code).value_or(QStringLiteral("Продажи"));
}
QString ReportsTexts::noRevenueGroup(const QString& code) const {
    static const TextMap labels{
        {QStringLiteral("byType"), QStringLiteral("По типам")},
        {QStringLiteral("byEmployee"), QStringLiteral("По сотрудникам")},
        {QStringLiteral("byProduct"), QStringLiteral("По блюдам")},
    };
    return labels.value(code).value_or(QStringLiteral("По дням"));
}
QString ReportsTexts::salesOrderStatus(const QString& code) const {
    static const TextMap labels{
        {QStringLiteral("DELIVERED"), QStringLiteral("Доставлен")},
        {QStringLiteral("COMPLETED"), QStringLiteral("Выдан")},
    };
    // Unlike the other lookups, this one falls back to the code itself, so an unlisted status such
    // as "CANCELLED" is shown raw instead of being passed off as a wrong but readable label.
    return labels.value(code).value_or(code);
}

QString ReportsTexts::avgCheckOf(const QString& amount) const {
    return QStringLiteral("средний чек ") + amount;
}
// The amount is the network's target for the average check and ends the sentence, so it should
// arrive formatted, with its currency if one is wanted.
QString ReportsTexts::cashiersNote(const QString& amount) const {
    return QStringLiteral("Заказы, которые сотрудник принял на кассе или как оператор. Цель среднего чека "
                          "сети: ") +
           amount;
}
QString ReportsTexts::shift(const QString& date, const QString& start,
                            const std::optional<QString>& end) const {
    // The parentheses limit the condition to the tail, because + binds tighter than ?:. With start
    // "09:00" and end "18:00" the tail reads "09:00 до 18:00"; with no end it reads "09:00,
    // открыта", and end is not dereferenced.
    return QStringLiteral("Смена ") + date + QStringLiteral(", ") + start +
           (end ? QStringLiteral(" до ") + *end : QStringLiteral(", открыта"));
}
QString ReportsTexts::shiftsCount(int count) const {
    return QStringLiteral("Смены: ") + textsCount(count);
}
// The count is used twice: printed as received and passed to crmCountForm to choose the noun. With
// "5" the phrase begins "Всего 5 заказов на".
QString ReportsTexts::cancelsTotal(const QString& count, const QString& amount) const {
    // The count as the server sent it, perhaps grouped; one that is not a whole number reads as zero.
    return QStringLiteral("Всего ") + count + u' ' +
           crmCountForm(count, QStringLiteral("заказ"), QStringLiteral("заказа"), QStringLiteral("заказов")) +
           QStringLiteral(" на ") + amount + QStringLiteral(". Причина открывает заказы");
}
QString ReportsTexts::cancelKind(std::optional<bool> writeOff) const {
    // This tests whether a value is present, not whether it is false. An absent value means that
    // the write-off question does not apply, and the text then names who or what cancelled
    // instead.
    if (!writeOff)
        return QStringLiteral("гость, агрегатор или закрытие дня");
    return *writeOff ? QStringLiteral("со списанием") : QStringLiteral("без списания");
}
QString ReportsTexts::byMenuOf(const QString& amount) const {
    return QStringLiteral("по меню ") + amount;
}
// The same count goes to textsCount for the digits and to ordersWord for the noun, which keeps the
// two in agreement.
QString ReportsTexts::noRevenueOrders(qint64 count) const {
    return textsCount(count) + u' ' + ordersWord(count) + QStringLiteral(" без выручки");
}
QString ReportsTexts::reasonOf(const QString& reason) const {
    return QStringLiteral("причина: ") + reason;
}
QString ReportsTexts::pcs(const QString& quantity) const {
    return quantity + QStringLiteral(" шт.");
}
QString ReportsTexts::moreOrders(qint64 count) const {
    return QStringLiteral("Ещё ") + textsCount(count) + u' ' + ordersWord(count);
}
// Builds on moreOrders, so the count phrase is worded once. The action word is its own literal and
// does not follow a change to show.
QString ReportsTexts::moreOrdersShow(qint64 count) const {
    return moreOrders(count) + QStringLiteral(" · показать");
}
QString ReportsTexts::firstShown(int count) const {
    return QStringLiteral("Показаны первые ") + textsCount(count);
}
QString ReportsTexts::firstShownMore(int count) const {
    return firstShown(count) + QStringLiteral(" · Показать ещё");
}
QString ReportsTexts::acceptedAt(const QString& time) const {
    return QStringLiteral("принят ") + time;
}
QString ReportsTexts::promisedBy(const QString& time) const {
    return QStringLiteral("обещали к ") + time;
}
QString ReportsTexts::completedAt(bool delivered, const QString& time) const {
    // Without the parentheses the time would be joined only to the second branch, and a delivered
    // order would lose it.
    return (delivered ? QStringLiteral("доставлен ") : QStringLiteral("выдан ")) + time;
}
// Begins with a comma and a space because it continues a payment phrase; used alone it would start
// with stray punctuation.
QString ReportsTexts::changeFrom(const QString& amount) const {
    return QStringLiteral(", сдача с ") + amount;
}
QString ReportsTexts::lineCode(const QString& code) const {
    return QStringLiteral("код ") + code;
}
QString ReportsTexts::lineDiscount(const QString& amount) const {
    return QStringLiteral("скидка на позицию ") + amount;
}
// Adds separators only, no words. Both are written even when a part is empty, so with b empty the
// result has two dots in a row between a and c.
QString ReportsTexts::paymentAt(const QString& a, const QString& b, const QString& c) const {
    return a + QStringLiteral(" · ") + b + QStringLiteral(" · ") + c;
}
QString ReportsTexts::numberOf(const QString& number) const {
    return QStringLiteral("№ ") + number;
}
QString ReportsTexts::costAndPackaging(const QString& cost, const QString& packaging) const {
    return QStringLiteral("себестоимость ") + cost + QStringLiteral(" · упаковка ") + packaging;
}
QString ReportsTexts::salesLinesTotal(const QString& count, const QString& total) const {
    return QStringLiteral("Строк: ") + count + QStringLiteral(", итог ") + total;
}
QString ReportsTexts::salesLineDiscount(const QString& amount) const {
    return QStringLiteral("скидка строки ") + amount;
}
QString ReportsTexts::salesCancelledOf(const QString& quantity) const {
    return QStringLiteral("отменено ") + quantity + QStringLiteral(" шт.");
}
QString ReportsTexts::salesDiscountsOf(const QString& amount) const {
    return QStringLiteral("скидки: ") + amount;
}
QString ReportsTexts::salesDishes(const QString& count) const {
    return QStringLiteral("блюд: ") + count;
}
// Takes the count as a number and formats it here, whereas salesDishes expects a string that is
// already formatted.
QString ReportsTexts::salesRefundsOf(int count, const QString& amount) const {
    return QStringLiteral("возвратов ") + textsCount(count) + QStringLiteral(" на ") + amount;
}
QString ReportsTexts::salesNoRevenueOf(const QString& amount) const {
    return QStringLiteral("без выручки ") + amount;
}
QString ReportsTexts::salesProfitOf(const QString& amount) const {
    return QStringLiteral("прибыль ") + amount;
}
QString ReportsTexts::salesMarkupOf(const QString& markup) const {
    return QStringLiteral("наценка ") + markup;
}
QString ReportsTexts::salesGiftRow(const QString& name) const {
    return QStringLiteral("Подарок: ") + name;
}
QString ReportsTexts::salesModifierRow(const QString& name) const {
    return QStringLiteral("Модификатор: ") + name;
}
QString ReportsTexts::salesChartRest(int count) const {
    return QStringLiteral("Ещё строк в таблице: ") + textsCount(count);
}
// The number 10 is written into both titles. If the chart is made to draw another number of bars,
// these texts must change with it, and so must the Kazakh ones.
QString ReportsTexts::salesChartTitle(bool profit) const {
    return profit ? QStringLiteral("Валовая прибыль, первые 10 строк")
                  : QStringLiteral("Чистая сумма, первые 10 строк");
}
// Repeats the words of salesRows and adds how many options are chosen, so the two captions should
// be reworded together.
QString ReportsTexts::salesRowsChosen(int count) const {
    return QStringLiteral("Состав строк: ") + textsCount(count);
}
QString ReportsTexts::salesPrinted(const QString& date) const {
    return QStringLiteral("Отчёт Ovelka, напечатано ") + date;
}
QString ReportsTexts::repeatTitle(const QString& item) const {
    return item + QStringLiteral(": заказали снова");
}
// The guests string is what the reader sees, while count only selects the noun. Both must stand
// for the same number: "7", "21" and 21 give "Заказали снова 7 из 21 гостя".
QString ReportsTexts::repeatedOfGuests(const QString& repeated, const QString& guests, qint64 count) const {
    // Two forms only: "из 21 гостя", but "из 22 гостей".
    return QStringLiteral("Заказали снова ") + repeated + QStringLiteral(" из ") + guests + u' ' +
           plural(count, QStringLiteral("гостя"), QStringLiteral("гостей"), QStringLiteral("гостей"));
}
QString ReportsTexts::firstOrderUntil(const QString& date, int days) const {
    return QStringLiteral("Первый заказ до ") + date + QStringLiteral(", повтор в течение ") +
           textsCount(days) + u' ' + daysWord(days);
}
QString ReportsTexts::firstOrder(const QString& date) const {
    return QStringLiteral("первый заказ ") + date;
}
QString ReportsTexts::repeatAfter(int days) const {
    return QStringLiteral("повтор через ") + textsCount(days) + u' ' + daysWord(days);
}
// Gives the same result as pcs, but through its own literal, so a change of the unit has to be
// made in both.
QString ReportsTexts::pieces(const QString& quantity) const {
    return quantity + QStringLiteral(" шт.");
}
QString ReportsTexts::shareText(const QString& share) const {
    return QStringLiteral("доля ") + share;
}
