/*
 * Supplies the Russian wording of the report kit and of the pivot report as the default bodies of
 * ReportsTexts. Three shapes repeat: a fixed text returns one literal, a choice looks its code up
 * in a table and falls back to a last text, and a text with parameters joins literals with strings
 * the caller has formatted. A count goes through textsCount where it is shown and through plural
 * where it picks a noun. Texts built from other texts call them virtually, so a language that
 * replaces the inner one changes the outer one too. Constant tables are the only thing kept
 * between calls.
 */
#include "i18n/reports/reports_texts.h"

#include "format/display_forms.h"

#include <QHash>

// One of the two phrases made for the basis of pivotNote. It has no full stop at the end because
// pivotNote puts ". " after the basis; a stop here would show twice.
QString ReportsTexts::basisItems() const {
    return QStringLiteral("Сумма блюд после скидок, без доставки: в таблице или в фильтрах есть поле меню");
}
// The counterpart of basisItems: delivery is counted in here and left out there, so the phrase has
// to be picked by the same condition as the figures it explains.
QString ReportsTexts::basisOrders() const {
    return QStringLiteral("Сумма заказов вместе с доставкой");
}
// Lower case and no full stop, as the continuation of another line.
QString ReportsTexts::notesSold() const {
    return QStringLiteral("заказы выданы или доставлены, по бизнес-дню филиала");
}
QString ReportsTexts::sharedView() const {
    return QStringLiteral("Общий вид для всей сети");
}
// Tells the reader that sharing a view shares its layout and not the figures. The sentence
// enforces nothing: the limit by branch has to hold where the data is loaded.
QString ReportsTexts::sharedViewNote() const {
    return QStringLiteral("Его увидят все, кто смотрит сводную. Цифры каждый видит по своим филиалам");
}
QString ReportsTexts::viewName() const {
    return QStringLiteral("Название, например «Филиалы по дням недели»");
}
QString ReportsTexts::fieldActions() const {
    return QStringLiteral("Нажмите, чтобы переставить или убрать, или перетащите");
}
QString ReportsTexts::noColumns() const {
    return QStringLiteral("Нет, только итог");
}
QString ReportsTexts::pnlMoved() const {
    return QStringLiteral("ОПиУ находится в Финансах");
}
// Names the section and the group by their visible labels, in plain words. Renaming either label
// means editing this sentence by hand.
QString ReportsTexts::pnlMovedText() const {
    return QStringLiteral("Отчёт о прибылях и убытках ведётся в разделе «Финансы», в группе «Отчёты»");
}
QString ReportsTexts::pnlOpen() const {
    return QStringLiteral("Открыть ОПиУ");
}
QString ReportsTexts::exportCsv() const {
    return QStringLiteral("CSV для других программ");
}
// Promises that the newest receipts are on top. The text sorts nothing, so the list beneath has to
// arrive in that order.
QString ReportsTexts::receiptsNewest() const {
    return QStringLiteral("Проведённые приёмки, новые сверху");
}
// The texts about a failed load are kept apart from emptyPeriod, noSales and noReceipts, which
// speak of a load that worked and found nothing. Swapping the two kinds would tell a reader that
// there were no sales when the answer never came.
QString ReportsTexts::reportFailed() const {
    return QStringLiteral("Отчёт не загрузился");
}
QString ReportsTexts::ordersFailed() const {
    return QStringLiteral("Заказы не загрузились");
}
QString ReportsTexts::receiptsFailed() const {
    return QStringLiteral("Приёмки не загрузились");
}
QString ReportsTexts::valuesFailed() const {
    return QStringLiteral("Не удалось загрузить значения");
}
QString ReportsTexts::noValues() const {
    return QStringLiteral("За этот период значений нет");
}
// About the search among fields, where nothing matched what was typed; noValues is about a period
// without values.
QString ReportsTexts::noFieldsFound() const {
    return QStringLiteral("Такого поля нет");
}
QString ReportsTexts::emptyPeriod() const {
    return QStringLiteral("За период ничего нет");
}
QString ReportsTexts::noSales() const {
    return QStringLiteral("За период продаж нет");
}
QString ReportsTexts::groupSales() const {
    return QStringLiteral("Продажи");
}
QString ReportsTexts::groupStock() const {
    return QStringLiteral("Склад");
}
QString ReportsTexts::filtersLabel() const {
    return QStringLiteral("Фильтры");
}
// The same Russian word as addShort. They are two virtual methods, so another language can word
// the two places differently, and changing one here leaves the other alone.
QString ReportsTexts::add() const {
    return QStringLiteral("Добавить");
}
QString ReportsTexts::moveUp() const {
    return QStringLiteral("Выше");
}
QString ReportsTexts::moveDown() const {
    return QStringLiteral("Ниже");
}
QString ReportsTexts::showAction() const {
    return QStringLiteral("Показать");
}
// Not the same word as total, which reads Итого; a table that mixes the two methods shows two
// different names for its totals.
QString ReportsTexts::pivotTotal() const {
    return QStringLiteral("Всего");
}
QString ReportsTexts::save() const {
    return QStringLiteral("Сохранить");
}
QString ReportsTexts::excelEntry() const {
    return QStringLiteral("Excel");
}
QString ReportsTexts::pivotTitle() const {
    return QStringLiteral("Сводная");
}
QString ReportsTexts::colChannel() const {
    return QStringLiteral("Канал");
}
QString ReportsTexts::showMore() const {
    return QStringLiteral("Показать ещё");
}
QString ReportsTexts::colRevenue() const {
    return QStringLiteral("Выручка");
}
QString ReportsTexts::colSum() const {
    return QStringLiteral("Сумма");
}
// The same word as employee. The head of a column and the name of a thing stay separate methods,
// as do colBranch and branch.
QString ReportsTexts::colEmployee() const {
    return QStringLiteral("Сотрудник");
}
QString ReportsTexts::employee() const {
    return QStringLiteral("Сотрудник");
}
QString ReportsTexts::colCost() const {
    return QStringLiteral("Себестоимость");
}
QString ReportsTexts::colReason() const {
    return QStringLiteral("Причина");
}
QString ReportsTexts::colBranch() const {
    return QStringLiteral("Филиал");
}
QString ReportsTexts::branch() const {
    return QStringLiteral("Филиал");
}
QString ReportsTexts::colDish() const {
    return QStringLiteral("Блюдо");
}
QString ReportsTexts::colDay() const {
    return QStringLiteral("День");
}
QString ReportsTexts::addField() const {
    return QStringLiteral("Добавить поле");
}
QString ReportsTexts::addFilter() const {
    return QStringLiteral("Добавить фильтр");
}
QString ReportsTexts::allChannels() const {
    return QStringLiteral("Все каналы");
}
QString ReportsTexts::allOrders() const {
    return QStringLiteral("Все заказы");
}
QString ReportsTexts::autoOff() const {
    return QStringLiteral("Не обновлять");
}
QString ReportsTexts::autoRefresh() const {
    return QStringLiteral("Автообновление");
}
QString ReportsTexts::clearAll() const {
    return QStringLiteral("Снять все");
}
QString ReportsTexts::colCategory() const {
    return QStringLiteral("Категория");
}
QString ReportsTexts::colOrders() const {
    return QStringLiteral("Заказы");
}
QString ReportsTexts::colShare() const {
    return QStringLiteral("Доля");
}
QString ReportsTexts::colSold() const {
    return QStringLiteral("Продано");
}
QString ReportsTexts::columnsLabel() const {
    return QStringLiteral("Колонки");
}
QString ReportsTexts::deleteView() const {
    return QStringLiteral("Удалить вид");
}
QString ReportsTexts::downloadExcel() const {
    return QStringLiteral("Скачать Excel");
}
QString ReportsTexts::exportLabel() const {
    return QStringLiteral("Выгрузить");
}
QString ReportsTexts::exportPrint() const {
    return QStringLiteral("Печать");
}
QString ReportsTexts::fieldSearch() const {
    return QStringLiteral("Найти поле");
}
QString ReportsTexts::filterOff() const {
    return QStringLiteral("Без этого фильтра");
}
QString ReportsTexts::goals() const {
    return QStringLiteral("Цели сети");
}
QString ReportsTexts::groupMenu() const {
    return QStringLiteral("Меню и закуп");
}
QString ReportsTexts::groupOther() const {
    return QStringLiteral("Другие");
}
QString ReportsTexts::groupRisk() const {
    return QStringLiteral("Риски");
}
QString ReportsTexts::measuresLabel() const {
    return QStringLiteral("Показатели");
}
QString ReportsTexts::moveLeft() const {
    return QStringLiteral("Левее");
}
QString ReportsTexts::moveRight() const {
    return QStringLiteral("Правее");
}
QString ReportsTexts::moveToColumns() const {
    return QStringLiteral("В колонки");
}
QString ReportsTexts::moveToRows() const {
    return QStringLiteral("В строки");
}
QString ReportsTexts::noFilters() const {
    return QStringLiteral("Без фильтров");
}
QString ReportsTexts::noReceipts() const {
    return QStringLiteral("Приёмок за период нет");
}
// Lower case, to stand in the place of a value and not at the head of a line.
QString ReportsTexts::none() const {
    return QStringLiteral("нет");
}
QString ReportsTexts::pickField() const {
    return QStringLiteral("Выберите поле");
}
QString ReportsTexts::presetsButton() const {
    return QStringLiteral("Готовые таблицы");
}
QString ReportsTexts::remove() const {
    return QStringLiteral("Убрать");
}
QString ReportsTexts::rowsLabel() const {
    return QStringLiteral("Строки");
}
QString ReportsTexts::salesExcelPeriod() const {
    return QStringLiteral("Период");
}
QString ReportsTexts::salesExcelPlace() const {
    return QStringLiteral("Где");
}
QString ReportsTexts::saveView() const {
    return QStringLiteral("Сохранить вид");
}
QString ReportsTexts::saveViewAs() const {
    return QStringLiteral("Сохранить как");
}
QString ReportsTexts::setupButton() const {
    return QStringLiteral("Настроить таблицу");
}
QString ReportsTexts::sortByName() const {
    return QStringLiteral("По названию");
}
QString ReportsTexts::sortLabel() const {
    return QStringLiteral("Сортировка");
}
QString ReportsTexts::total() const {
    return QStringLiteral("Итого");
}
QString ReportsTexts::viewsMine() const {
    return QStringLiteral("Мои");
}
QString ReportsTexts::viewsShared() const {
    return QStringLiteral("Общие для сети");
}
QString ReportsTexts::whatToShow() const {
    return QStringLiteral("Что показать");
}
QString ReportsTexts::valueSearch() const {
    return QStringLiteral("Найти");
}
QString ReportsTexts::selectAll() const {
    return QStringLiteral("Выбрать все");
}
QString ReportsTexts::addShort() const {
    return QStringLiteral("Добавить");
}
QString ReportsTexts::showTable() const {
    return QStringLiteral("Показать");
}
// Finds a pivot field's label by its code. Whatever the table does not hold reads as Тип оплаты,
// so the payment type needs no entry, but a misspelt or new code takes that label too, with no
// error. A new field needs an entry here and its code in REPORTS_KIT_CHOICES, or the tests' walk
// does not ask for it.
QString ReportsTexts::pivotField(const QString& code) const {
    // A function-local static is filled once, at the first call, and then shared by all objects of
    // the class. That works because the labels depend on the code alone; a label that varied by
    // object could not be kept here.
    static const TextMap labels{
        {QStringLiteral("date"), QStringLiteral("Дата")},
        {QStringLiteral("month"), QStringLiteral("Месяц")},
        {QStringLiteral("weekday"), QStringLiteral("День недели")},
        {QStringLiteral("hour"), QStringLiteral("Час")},
        {QStringLiteral("week"), QStringLiteral("Неделя")},
        {QStringLiteral("closeHour"), QStringLiteral("Час закрытия")},
        {QStringLiteral("tillShift"), QStringLiteral("Кассовая смена")},
        {QStringLiteral("paymentSet"), QStringLiteral("Сочетание оплат")},
        {QStringLiteral("branch"), QStringLiteral("Филиал")},
        {QStringLiteral("channel"), QStringLiteral("Источник заказа")},
        {QStringLiteral("orderType"), QStringLiteral("Тип заказа")},
        {QStringLiteral("category"), QStringLiteral("Категория")},
        {QStringLiteral("item"), QStringLiteral("Блюдо")},
        {QStringLiteral("size"), QStringLiteral("Размер")},
        {QStringLiteral("station"), QStringLiteral("Цех")},
        {QStringLiteral("cashier"), QStringLiteral("Кассир или оператор")},
        {QStringLiteral("courier"), QStringLiteral("Курьер")},
        {QStringLiteral("zone"), QStringLiteral("Зона")},
        {QStringLiteral("discountKind"), QStringLiteral("Вид скидки")},
        {QStringLiteral("discountApprover"), QStringLiteral("Кто разрешил скидку")},
    };
    // The lookup may come back empty and value_or fills the gap: "zone" gives Зона, while "" or
    // "Zone" gives Тип оплаты.
    return labels.value(code).value_or(QStringLiteral("Тип оплаты"));
}
// The same scheme as pivotField, with the margin as the text for all that is not listed. A new
// measure without an entry would be shown as Маржа over figures that are something else.
QString ReportsTexts::pivotMeasure(const QString& code) const {
    static const TextMap labels{
        {QStringLiteral("revenue"), QStringLiteral("Чистая сумма")},
        {QStringLiteral("gross"), QStringLiteral("Продажи до скидок")},
        {QStringLiteral("discounts"), QStringLiteral("Скидки")},
        {QStringLiteral("refunds"), QStringLiteral("Сумма возвратов")},
        {QStringLiteral("refundCount"), QStringLiteral("Возвратов")},
        {QStringLiteral("quantity"), QStringLiteral("Количество")},
        {QStringLiteral("orders"), QStringLiteral("Заказы")},
        {QStringLiteral("avgCheck"), QStringLiteral("Средний чек")},
        {QStringLiteral("avgPrice"), QStringLiteral("Средняя цена блюда")},
        {QStringLiteral("share"), QStringLiteral("Доля")},
        {QStringLiteral("cost"), QStringLiteral("Себестоимость")},
    };
    return labels.value(code).value_or(QStringLiteral("Маржа"));
}
QString ReportsTexts::pivotGroup(const QString& code) const {
    static const TextMap labels{
        {QStringLiteral("time"), QStringLiteral("Время")},
        {QStringLiteral("order"), QStringLiteral("Заказ")},
        {QStringLiteral("menu"), QStringLiteral("Меню")},
        {QStringLiteral("staff"), QStringLiteral("Сотрудники")},
        {QStringLiteral("discount"), QStringLiteral("Скидки")},
    };
    // Reached by the group of till and payment fields, which has no entry of its own, and by any
    // unknown code.
    return labels.value(code).value_or(QStringLiteral("Касса и оплата"));
}
// Titles of the ready tables. avgCheck and discounts are codes of measures as well, but the two
// tables are separate, so the same code gives a longer text here.
QString ReportsTexts::pivotPreset(const QString& code) const {
    static const TextMap labels{
        {QStringLiteral("months"), QStringLiteral("Продажи по месяцам")},
        {QStringLiteral("days"), QStringLiteral("Продажи по дням")},
        {QStringLiteral("categories"), QStringLiteral("Продажи по категориям")},
        {QStringLiteral("avgCheck"), QStringLiteral("Средний чек по филиалам и неделям")},
        {QStringLiteral("shiftDishes"), QStringLiteral("Блюда по кассовым сменам")},
        {QStringLiteral("discounts"), QStringLiteral("Продажи по скидкам")},
    };
    return labels.value(code).value_or(QStringLiteral("Сочетания оплат"));
}
// The entry for "pivot" repeats the word of pivotTitle and "cost" that of colCost. The literals
// are separate, so renaming a report means changing each place.
QString ReportsTexts::tab(const QString& code) const {
    static const TextMap labels{
        {QStringLiteral("sales"), QStringLiteral("Продажи")},
        {QStringLiteral("noRevenue"), QStringLiteral("Без выручки")},
        {QStringLiteral("menu"), QStringLiteral("Анализ меню")},
        {QStringLiteral("cost"), QStringLiteral("Себестоимость")},
        {QStringLiteral("purchases"), QStringLiteral("Закупки")},
        {QStringLiteral("pivot"), QStringLiteral("Сводная")},
        {QStringLiteral("cashiers"), QStringLiteral("Кассиры")},
        {QStringLiteral("cancellations"), QStringLiteral("Отмены")},
        {QStringLiteral("risk"), QStringLiteral("Опасные операции")},
        {QStringLiteral("exceptions"), QStringLiteral("Исключения")},
        {QStringLiteral("forecast"), QStringLiteral("Прогноз")},
        {QStringLiteral("delivery"), QStringLiteral("Доставка")},
        {QStringLiteral("guests"), QStringLiteral("Гости")},
        {QStringLiteral("indicators"), QStringLiteral("Показатели")},
        {QStringLiteral("pnl"), QStringLiteral("ОПиУ")},
    };
    // An empty or unknown code reads as the name of the whole list of reports.
    return labels.value(code).value_or(QStringLiteral("Все отчёты"));
}

// The codes are upper case here, unlike the camel-case ones of the pivot, and have to be written
// exactly so.
QString ReportsTexts::channel(const QString& code) const {
    static const TextMap labels{
        {QStringLiteral("POS"), QStringLiteral("Касса")},
        {QStringLiteral("OPERATOR"), QStringLiteral("Оператор")},
        {QStringLiteral("WEB"), QStringLiteral("Сайт")},
        {QStringLiteral("PARTNER_SITE"), QStringLiteral("Свой сайт")},
        {QStringLiteral("APP"), QStringLiteral("Приложение")},
        {QStringLiteral("AGGREGATOR"), QStringLiteral("Агрегатор")},
        {QStringLiteral("KIOSK"), QStringLiteral("Киоск")},
    };
    // An empty code and an unknown one both come here and give the same word as colChannel, so a
    // channel without an entry looks like a picker with nothing chosen.
    return labels.value(code).value_or(QStringLiteral("Канал"));
}
// Unlike the other choices it has no fixed last text: a guessed unit beside a quantity would
// change what the number means.
QString ReportsTexts::unit(const QString& code) const {
    // The label for pieces carries its own full stop, so a text that puts another one after a unit
    // would show two.
    static const TextMap labels{
        {QStringLiteral("kg"), QStringLiteral("кг")},   {QStringLiteral("l"), QStringLiteral("л")},
        {QStringLiteral("g"), QStringLiteral("г")},     {QStringLiteral("ml"), QStringLiteral("мл")},
        {QStringLiteral("pcs"), QStringLiteral("шт.")},
    };
    // The code itself is the fallback: "kg" gives кг, "box" stays box, and an empty code stays
    // empty.
    return labels.value(code).value_or(code);
}
// The lambda calls pivotField through this, which is a virtual call: made from a derived language,
// the function answers in that language although the lambda is written here.
std::function<QString(const QString&)> ReportsTexts::pivotFieldLabel() const {
    return [this](const QString& code) { return pivotField(code); };
}
// Built like pivotFieldLabel, over the measures. The two functions have one type, so handing over
// the wrong one compiles and turns unknown codes into the last text.
std::function<QString(const QString&)> ReportsTexts::pivotMeasureLabel() const {
    return [this](const QString& code) { return pivotMeasure(code); };
}

// The short form мин does not change with the number, so no plural form is chosen.
QString ReportsTexts::autoEvery(int minutes) const {
    return QStringLiteral("Каждые ") + textsCount(minutes) + QStringLiteral(" мин");
}
// The number stands last and no noun follows it, which spares the choice of a plural form.
QString ReportsTexts::filterApply(int count) const {
    return QStringLiteral("Применить, выбрано ") + textsCount(count);
}
// The values come already joined: "Центр, Север" with 3 reads Центр, Север и ещё 3. The rest is
// not tested against zero, so call this only when values are left over.
QString ReportsTexts::filterMore(const QString& values, int rest) const {
    return values + QStringLiteral(" и ещё ") + textsCount(rest);
}
// The direction is worded by size, larger or smaller first, which suits numbers; the order by name
// has its own text, sortByName.
QString ReportsTexts::sortBy(const QString& label, bool descending) const {
    return label + QStringLiteral(", ") +
           (descending ? QStringLiteral("сначала больше") : QStringLiteral("сначала меньше"));
}
QString ReportsTexts::viewCurrent(const QString& name) const {
    return QStringLiteral("Вид: ") + name;
}
QString ReportsTexts::viewSaved(const QString& name) const {
    return QStringLiteral("Вид сохранён: ") + name;
}
QString ReportsTexts::viewsCount(int count) const {
    return QStringLiteral("Виды: ") + textsCount(count);
}
// The quotation marks belong to the text, so a name with marks of its own would be quoted twice.
QString ReportsTexts::fileSaved(const QString& file) const {
    return QStringLiteral("Файл «") + file + QStringLiteral("» сохранён");
}
QString ReportsTexts::pivotPrintSaved(const QString& file) const {
    return QStringLiteral("Сохранено для печати: ") + file;
}
QString ReportsTexts::pivotPrinted(const QString& date) const {
    return QStringLiteral("Сводная Ovelka, напечатано ") + date;
}
QString ReportsTexts::totalOf(const QString& value) const {
    return QStringLiteral("Итого · ") + value;
}
// The forms go to plural in the order for one, for a few and for many, as Russian needs: 1 заказ,
// 2 заказа, 5 заказов. The order matters, because all three are plain strings and a swap would
// compile.
QString ReportsTexts::ordersWord(qint64 count) const {
    return plural(count, QStringLiteral("заказ"), QStringLiteral("заказа"), QStringLiteral("заказов"));
}
// The same three-form order: 1 день, 3 дня, 7 дней.
QString ReportsTexts::daysWord(qint64 count) const {
    return plural(count, QStringLiteral("день"), QStringLiteral("дня"), QStringLiteral("дней"));
}
QString ReportsTexts::ordersTotal(const QString& countText, qint64 count, const QString& revenue,
                                  const QString& cost) const {
    // "1 234" with 1234 gives 1 234 заказа: the noun follows the number, not the text. ordersWord
    // is called virtually, so a language that overrides only that noun would put it into this
    // Russian sentence; this text has to be overridden as well.
    return countText + u' ' + ordersWord(count) + QStringLiteral(": выручка ") + revenue +
           QStringLiteral(", себестоимость ") + cost;
}
QString ReportsTexts::orderNo(const QString& number) const {
    return QStringLiteral("Заказ № ") + number;
}
// Repeats the start of orderNo as its own literal, so a change to how order numbers are written
// has to be made in both.
QString ReportsTexts::orderNoStaffSale(const QString& number) const {
    return QStringLiteral("Заказ № ") + number + QStringLiteral(", возврат продан сотруднику");
}
QString ReportsTexts::wholeOrder(const QString& amount) const {
    return QStringLiteral("весь заказ ") + amount;
}
QString ReportsTexts::costOf(const QString& amount) const {
    return QStringLiteral("себестоимость ") + amount;
}
// The date follows the noun directly, so it should come in the form that fits there, as in Заказы
// 5 мая.
QString ReportsTexts::ordersOf(const QString& date) const {
    return QStringLiteral("Заказы ") + date;
}
QString ReportsTexts::shownOf(const QString& shown, const QString& total) const {
    return QStringLiteral("Показано ") + shown + QStringLiteral(" из ") + total;
}
QString ReportsTexts::receiptLine(const QString& item, const QString& quantity, const QString& unit,
                                  const QString& price, const QString& branch) const {
    // The quantity and the unit are joined by a plain blank and the price follows the unit, so the
    // price is read as the price of one unit.
    return item + QStringLiteral(": ") + quantity + u' ' + unit + QStringLiteral(" по ") + price +
           QStringLiteral(" · ") + branch;
}
// The wording runs through the last day, so pass the last day that is included and not the day
// after it.
QString ReportsTexts::fromTill(const QString& from, const QString& till) const {
    return QStringLiteral("с ") + from + QStringLiteral(" по ") + till;
}
// Builds the rule under the pivot table from left to right: the basis, a part that is always
// there, the sentences for the splits in use, and the hint about cells. The flags come in one
// order and their sentences in the other: discountSplit is the first flag, but the payment
// sentence is written first.
QString ReportsTexts::pivotNote(const QString& basis, bool discountSplit, bool paymentSplit) const {
    // Closes the basis with a full stop and leaves a blank at the end. Each optional sentence
    // below ends with a blank too, so any of the four combinations of flags joins without a gap or
    // a doubled blank.
    QString out = basis + QStringLiteral(". Возвраты уменьшают продажи дня возврата. Средний чек "
                                         "считается по заказам целиком. ");
    // Explains why one order can stand under several payment types. With 600 in cash and 400 by
    // card, an order of 1000 gives 600 to one type and 400 to the other, so the rows still add up
    // to the order.
    if (paymentSplit)
        out += QStringLiteral("Заказ с несколькими оплатами делится между типами оплаты по суммам оплат. ");
    // Two rules in one sentence: discounts on one dish split it by their sums, and a discount on
    // the order is spread by each dish's share. In an order of 1000 with dishes of 700 and 300, an
    // order discount of 100 puts 70 on the first and 30 on the second.
    if (discountSplit)
        out += QStringLiteral("Блюдо с несколькими скидками делится между ними по суммам скидок, скидка "
                              "заказа приходится на блюда по их доле в сумме заказа. ");
    return out + QStringLiteral("Нажмите на ячейку, чтобы открыть её заказы");
}
QString ReportsTexts::before(const QString& value) const {
    return QStringLiteral("раньше ") + value;
}
// Shared by month tables of any language: the table is an argument and the method is static, so it
// needs no object.
QString ReportsTexts::_month(const QStringList& months, int month) {
    // Months count from 1 and the list from 0, hence the minus one: 1 reads entry 0 and 12 reads
    // entry 11. The range is tested first, so 0, 13 or a negative number gives an empty text and
    // the list is not read out of bounds. The upper bound is the size of the list, so a shorter
    // table ends earlier.
    return month >= 1 && month <= months.size() ? months[month - 1] : QString();
}
QString ReportsTexts::monthShort(int month) const {
    // May stands in the genitive, мая, as it reads after a day's number: 5 мая. The order of the
    // entries is the order of the months, and _month relies on it.
    static const QStringList months{QStringLiteral("янв"), QStringLiteral("фев"), QStringLiteral("мар"),
                                    QStringLiteral("апр"), QStringLiteral("мая"), QStringLiteral("июн"),
                                    QStringLiteral("июл"), QStringLiteral("авг"), QStringLiteral("сен"),
                                    QStringLiteral("окт"), QStringLiteral("ноя"), QStringLiteral("дек")};
    return _month(months, month);
}
