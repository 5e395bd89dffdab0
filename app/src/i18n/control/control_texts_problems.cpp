/*
 * Words problems, their history, tasks and linked records in Russian, from the codes, counts and
 * times it is given. Short code lists are handled by comparisons or small local tables, while
 * captions for record fields, values and reference types sit in three larger tables reached
 * through accessors. Each lookup decides for itself what an unknown code becomes: a default
 * caption, an empty string or no value, and callers depend on that difference. Durations are first
 * turned into text by span() and then passed to the phrases that say overdue, left or ago. The
 * tables are built on first use and not changed afterwards, so calls need no order.
 */
#include "i18n/control/control_texts.h"

// Takes the month names as an argument, so the range check and the joining do not depend on the
// language of the list. Months count from 1: day 5 and month 5 give "5 мая", while month 13 gives
// just "5". The day is not checked.
QString ControlTexts::_dayShort(const QStringList& months, int day, int month) {
    // A month outside the table reads as the day alone rather than past the table's end.
    if (month < 1 || month > months.size())
        return textsCount(day);
    // The list is indexed from 0, hence the minus one: month 1 reads months[0]. The check above
    // makes sure the index is valid here.
    return textsCount(day) + u' ' + months[month - 1];
}

// No value means the count is not known, and the caption then stands alone. A known zero is still
// printed, as "Открытые 0", so do not pass zero to mean unknown.
QString ControlTexts::openCount(std::optional<int> n) const {
    return n ? QStringLiteral("Открытые ") + textsCount(*n) : QStringLiteral("Открытые");
}
// The number follows a colon, so the word need not agree with it and no plural forms are required.
QString ControlTexts::overdueLower(int n) const {
    return QStringLiteral("просрочено: ") + textsCount(n);
}
QString ControlTexts::updatedAt(const QString& time) const {
    return QStringLiteral("обновлено ") + time;
}
QString ControlTexts::handledBy(const QString& name) const {
    return QStringLiteral("Разбирает: ") + name;
}
// Gives the same wording as handledBy, so a change to one should be made in the other too. The
// argument can be any finished phrase, such as the "вы, с 12:30" that youSince produces.
QString ControlTexts::ownerLine(const QString& who) const {
    return QStringLiteral("Разбирает: ") + who;
}
QString ControlTexts::dueBy(const QString& time) const {
    return QStringLiteral("до ") + time;
}
// The order of the list is the month number, so entries must not be moved or left out. May appears
// as "мая", the form used after a day number, while the other months are cut to three letters.
QString ControlTexts::dayShort(int day, int month) const {
    static const QStringList months{QStringLiteral("янв"), QStringLiteral("фев"), QStringLiteral("мар"),
                                    QStringLiteral("апр"), QStringLiteral("мая"), QStringLiteral("июн"),
                                    QStringLiteral("июл"), QStringLiteral("авг"), QStringLiteral("сен"),
                                    QStringLiteral("окт"), QStringLiteral("ноя"), QStringLiteral("дек")};
    return _dayShort(months, day, month);
}
// Labels end in colons so that no count needs a matching noun form. With 2, 5, 1 and no failures
// the result is "Новых: 2 · обновлено повтором: 5 · закрыто системой: 1".
QString ControlTexts::sweepResult(int created, int repeated, int closed, std::optional<int> failed) const {
    QString text = QStringLiteral("Новых: ") + textsCount(created) +
                   QStringLiteral(" · обновлено повтором: ") + textsCount(repeated) +
                   QStringLiteral(" · закрыто системой: ") + textsCount(closed);
    // The failure part is left out both when the number is unknown and when it is zero. Testing
    // the optional first matters, because reading an empty one with * is undefined behaviour.
    if (failed && *failed != 0)
        text += QStringLiteral(" · не удалось: ") + textsCount(*failed);
    return text;
}
// P3 has no branch of its own: it and any unknown code read as "Обычно". An unexpected code
// therefore looks like the lowest urgency. valueTable holds the same three captions, so reword
// them together.
QString ControlTexts::severity(const QString& code) const {
    if (code == u"P1")
        return QStringLiteral("Срочно");
    if (code == u"P2")
        return QStringLiteral("Важно");
    return QStringLiteral("Обычно");
}
QString ControlTexts::domain(const QString& code) const {
    static const TextMap domains{
        {QStringLiteral("MONEY"), QStringLiteral("Деньги")},
        {QStringLiteral("KITCHEN"), QStringLiteral("Кухня")},
        {QStringLiteral("DELIVERY"), QStringLiteral("Доставка")},
        {QStringLiteral("STOCK"), QStringLiteral("Склад")},
        {QStringLiteral("TECH"), QStringLiteral("Техника")},
        {QStringLiteral("STAFF"), QStringLiteral("Смены")},
        {QStringLiteral("PROCUREMENT"), QStringLiteral("Закуп")},
        {QStringLiteral("CUSTOMER"), QStringLiteral("Гости")},
        {QStringLiteral("OTHER"), QStringLiteral("Прочее")},
    };
    // An unknown code gives an empty string and does not fall back to "Прочее", which is shown
    // only for the explicit code OTHER.
    return domains.value(code).value_or(QString());
}
// Any code other than the two tested counts as open, including an empty or new one. The endings
// are feminine to agree with "проблема".
QString ControlTexts::problemStatus(const QString& code) const {
    if (code == u"IN_PROGRESS")
        return QStringLiteral("В работе");
    if (code == u"RESOLVED")
        return QStringLiteral("Закрыта");
    return QStringLiteral("Открыта");
}

// Starts in lower case because it is meant to continue a line, for example after the "Разбирает: "
// of ownerLine.
QString ControlTexts::youSince(const QString& time) const {
    return QStringLiteral("вы, с ") + time;
}
QString ControlTexts::yesterdayAt(const QString& time) const {
    return QStringLiteral("вчера ") + time;
}
// The parentheses around the conditional are needed: + binds tighter than ?:, so without them the
// sum would become the condition. With 3 and networkWide false the result is "3-й раз за 7 дней в
// этом филиале". The seven-day window is part of the literal and must match the period over which
// n was counted.
QString ControlTexts::recentTimes(int n, bool networkWide) const {
    return textsCount(n) + (networkWide ? QStringLiteral("-й раз за 7 дней")
                                        : QStringLiteral("-й раз за 7 дней в этом филиале"));
}
QString ControlTexts::clearedNote(const QString& time) const {
    return QStringLiteral("Условие снято в ") + time + QStringLiteral(". Проверьте и закройте проблему");
}
// Expects a finished duration such as the one span() returns: 135 minutes becomes "просрочено на 2
// ч 15 мин". left() and ago() take their argument in the same form.
QString ControlTexts::overdueBy(const QString& span) const {
    return QStringLiteral("просрочено на ") + span;
}
QString ControlTexts::left(const QString& span) const {
    return QStringLiteral("осталось ") + span;
}
QString ControlTexts::ago(const QString& span) const {
    return span + QStringLiteral(" назад");
}
// Each unit starts with a space because _span joins it directly to the number.
QString ControlTexts::span(int minutes) const {
    return _span(minutes, {QStringLiteral(" мин"), QStringLiteral(" ч"), QStringLiteral(" дн")});
}
// Picks the precision by size: minutes below an hour, hours and minutes below a day, then days and
// hours. So 59 gives "59 мин", 60 gives "1 ч", 1439 gives "23 ч 59 мин" and 1440 gives "1 дн 0 ч".
// A negative count lands in the first branch and stays in minutes however large it is.
QString ControlTexts::_span(int minutes, const SpanUnits& units) {
    if (minutes < 60)
        return textsCount(minutes) + units.minutes;
    // 1440 is the number of minutes in a day, and exactly 1440 already belongs to the day branch.
    if (minutes < 1440) {
        // What is left after whole hours: 135 gives 2 hours and a rest of 15. A rest of zero is
        // dropped, so 120 reads "2 ч".
        const int rest = minutes % 60;
        const QString hours = textsCount(minutes / 60) + units.hours;
        return rest == 0 ? hours : hours + u' ' + textsCount(rest) + QStringLiteral(" мин");
    }
    // % and / run left to right, so the remainder of the day is taken first and then cut to whole
    // hours. For 2999 that is 2 days, a remainder of 119 minutes and 1 hour, giving "2 дн 1 ч".
    // The leftover 59 minutes are dropped, and zero hours are still shown.
    return textsCount(minutes / 1440) + units.days + u' ' + textsCount(minutes % 1440 / 60) + units.hours;
}
QString ControlTexts::allHistory(int n) const {
    return QStringLiteral("Вся история (") + textsCount(n) + u')';
}
QString ControlTexts::opens(const QString& place) const {
    return QStringLiteral("Откроется: ") + place;
}
QString ControlTexts::resolveBy(const QString& names) const {
    return QStringLiteral("Решить может: ") + names;
}
// The participles are feminine because the subject is the problem: "обнаружена", "взята в работу".
// The remaining entries are nouns or short phrases that stand by themselves in a history line.
QString ControlTexts::problemEvent(const QString& code) const {
    static const TextMap events{
        {QStringLiteral("DETECTED"), QStringLiteral("обнаружена")},
        {QStringLiteral("REPEATED"), QStringLiteral("повторилась")},
        {QStringLiteral("ESCALATED"), QStringLiteral("срочность повышена")},
        {QStringLiteral("TAKEN"), QStringLiteral("взята в работу")},
        {QStringLiteral("ASSIGNED"), QStringLiteral("назначена")},
        {QStringLiteral("COMMENT"), QStringLiteral("комментарий")},
        {QStringLiteral("TASK"), QStringLiteral("поставлена задача")},
        {QStringLiteral("CLEARED"), QStringLiteral("условие снято")},
        {QStringLiteral("RESOLVED"), QStringLiteral("закрыта")},
        {QStringLiteral("ACTION"), QStringLiteral("действие")},
    };
    // An event kind without a caption still gets a neutral "изменение", so its history line is not
    // left blank.
    return events.value(code).value_or(QStringLiteral("изменение"));
}
// These captions describe a task, so codes shared with other lists are worded differently here:
// ACCEPTED is "принята", while valueTable has "Принят" for it. Do not swap one lookup for the
// other.
QString ControlTexts::taskStatus(const QString& code) const {
    static const TextMap statuses{
        {QStringLiteral("ACCEPTED"), QStringLiteral("принята")},
        {QStringLiteral("IN_PROGRESS"), QStringLiteral("в работе")},
        {QStringLiteral("WAITING"), QStringLiteral("ждёт")},
        {QStringLiteral("DONE"), QStringLiteral("выполнена")},
        {QStringLiteral("ACCEPTED_BY_MANAGER"), QStringLiteral("принята руководителем")},
        {QStringLiteral("RETURNED"), QStringLiteral("возвращена")},
        {QStringLiteral("CANCELLED"), QStringLiteral("отменена")},
    };
    // A code missing from the table reads as a new task, and that includes the code for new
    // itself, which has no entry.
    return statuses.value(code).value_or(QStringLiteral("новая"));
}
// Narrows the shared value table to the four outcomes. Without the test, a severity or an order
// status would also pass as a result: value("P1") gives "Срочно", but result("P1") gives nothing.
// A new outcome has to be added both to this condition and to valueTable, or it returns no value.
std::optional<QString> ControlTexts::result(const QString& code) const {
    // The result codes are the ones the value captions open with, after the severities.
    if (code == u"FIXED" || code == u"EXPLAINED" || code == u"FALSE_ALARM" || code == u"AUTO_CLEARED")
        return valueTable().value(code);
    return std::nullopt;
}

// Returns no value for an unknown key, with no fallback text, so the caller can tell that a
// caption is missing and decide what to do with the field.
std::optional<QString> ControlTexts::field(const QString& key) const {
    return fieldTable().value(key);
}
std::optional<QString> ControlTexts::value(const QString& code) const {
    return valueTable().value(code);
}
// Unlike field() and value(), this one always has an answer: a type without an entry is called
// "Документ".
QString ControlTexts::refType(const QString& type) const {
    return refTypeTable().value(type).value_or(QStringLiteral("Документ"));
}

// One table serves several sets of codes: severities, results, order and delivery states,
// channels, payment methods and cash directions. A code used in more than one set gets a single
// caption here, so ASSIGNED reads "Назначен курьеру", although in a problem's history it means
// "назначена". Check each use before rewording an entry.
const TextMap& ControlTexts::valueTable() const {
    static const TextMap table{
        {QStringLiteral("P1"), QStringLiteral("Срочно")},
        {QStringLiteral("P2"), QStringLiteral("Важно")},
        {QStringLiteral("P3"), QStringLiteral("Обычно")},
        {QStringLiteral("FIXED"), QStringLiteral("Устранено")},
        {QStringLiteral("EXPLAINED"), QStringLiteral("Причина найдена")},
        {QStringLiteral("FALSE_ALARM"), QStringLiteral("Ложная тревога")},
        {QStringLiteral("AUTO_CLEARED"), QStringLiteral("Закрыто источником")},
        {QStringLiteral("DRAFT"), QStringLiteral("Черновик")},
        {QStringLiteral("NEW"), QStringLiteral("Новый")},
        {QStringLiteral("ACCEPTED"), QStringLiteral("Принят")},
        {QStringLiteral("SCHEDULED"), QStringLiteral("Предзаказ")},
        {QStringLiteral("SENT_TO_PRODUCTION"), QStringLiteral("На кухне")},
        {QStringLiteral("COOKING"), QStringLiteral("Готовится")},
        {QStringLiteral("ASSEMBLING"), QStringLiteral("Собирается")},
        {QStringLiteral("READY_FOR_PICKUP"), QStringLiteral("Готов к выдаче")},
        {QStringLiteral("PICKED_UP"), QStringLiteral("Забран")},
        {QStringLiteral("ON_THE_WAY"), QStringLiteral("В пути")},
        {QStringLiteral("DELIVERED"), QStringLiteral("Доставлен")},
        {QStringLiteral("COMPLETED"), QStringLiteral("Выдан")},
        {QStringLiteral("RETURNED"), QStringLiteral("Возвращён")},
        {QStringLiteral("ASSIGNED"), QStringLiteral("Назначен курьеру")},
        {QStringLiteral("HANDOVER"), QStringLiteral("Передаётся другому курьеру")},
        {QStringLiteral("NOT_DELIVERED"), QStringLiteral("Не доставлен")},
        {QStringLiteral("IN_PROGRESS"), QStringLiteral("В работе")},
        {QStringLiteral("DONE"), QStringLiteral("Выполнено")},
        {QStringLiteral("RESOLVED"), QStringLiteral("Закрыта")},
        {QStringLiteral("DELIVERY"), QStringLiteral("Доставка")},
        {QStringLiteral("PICKUP"), QStringLiteral("Самовывоз")},
        {QStringLiteral("DINE_IN"), QStringLiteral("В зале")},
        {QStringLiteral("TAKEAWAY"), QStringLiteral("С собой")},
        {QStringLiteral("POS"), QStringLiteral("Касса")},
        {QStringLiteral("OPERATOR"), QStringLiteral("Оператор")},
        {QStringLiteral("WEB"), QStringLiteral("Сайт")},
        {QStringLiteral("PARTNER_SITE"), QStringLiteral("Свой сайт")},
        {QStringLiteral("APP"), QStringLiteral("Приложение")},
        {QStringLiteral("AGGREGATOR"), QStringLiteral("Агрегатор")},
        {QStringLiteral("KIOSK"), QStringLiteral("Киоск")},
        {QStringLiteral("CASH"), QStringLiteral("Наличные")},
        {QStringLiteral("CARD"), QStringLiteral("Карта")},
        {QStringLiteral("KASPI_QR"), QStringLiteral("Kaspi QR")},
        {QStringLiteral("IN"), QStringLiteral("Приход")},
        {QStringLiteral("OUT"), QStringLiteral("Расход")},
    };
    // Returning a reference is valid because the static table outlives the call, and it spares
    // each lookup a copy of the map.
    return table;
}

// Several keys share a caption because records name the same thing differently: orderNumber and
// orderNo, expiresAt and expiryDate, onHand and balance. Two keys are easy to misread: "late"
// means posted later and "pending" means not posted, while a delay is "lateMinutes".
const TextMap& ControlTexts::fieldTable() const {
    static const TextMap table{
        {QStringLiteral("number"), QStringLiteral("Номер")},
        {QStringLiteral("orderNumber"), QStringLiteral("Заказ №")},
        {QStringLiteral("orderNo"), QStringLiteral("Заказ №")},
        {QStringLiteral("name"), QStringLiteral("Название")},
        {QStringLiteral("title"), QStringLiteral("Что")},
        {QStringLiteral("label"), QStringLiteral("Что")},
        {QStringLiteral("status"), QStringLiteral("Статус")},
        {QStringLiteral("type"), QStringLiteral("Вид")},
        {QStringLiteral("kind"), QStringLiteral("Вид")},
        {QStringLiteral("state"), QStringLiteral("Состояние")},
        {QStringLiteral("source"), QStringLiteral("Откуда")},
        {QStringLiteral("sourceType"), QStringLiteral("Откуда")},
        {QStringLiteral("channel"), QStringLiteral("Канал")},
        {QStringLiteral("orderType"), QStringLiteral("Тип заказа")},
        {QStringLiteral("method"), QStringLiteral("Способ")},
        {QStringLiteral("result"), QStringLiteral("Результат")},
        {QStringLiteral("severity"), QStringLiteral("Срочность")},
        {QStringLiteral("businessDate"), QStringLiteral("Бизнес-день")},
        {QStringLiteral("date"), QStringLiteral("Дата")},
        {QStringLiteral("createdAt"), QStringLiteral("Создан")},
        {QStringLiteral("updatedAt"), QStringLiteral("Изменён")},
        {QStringLiteral("occurredAt"), QStringLiteral("Когда")},
        {QStringLiteral("postedAt"), QStringLiteral("Проведено")},
        {QStringLiteral("openedAt"), QStringLiteral("Открыта")},
        {QStringLiteral("closedAt"), QStringLiteral("Закрыта")},
        {QStringLiteral("startedAt"), QStringLiteral("Начато")},
        {QStringLiteral("readyAt"), QStringLiteral("Готово")},
        {QStringLiteral("acceptedAt"), QStringLiteral("Принят")},
        {QStringLiteral("deliveredAt"), QStringLiteral("Доставлен")},
        {QStringLiteral("pickedUpAt"), QStringLiteral("Забран")},
        {QStringLiteral("dueAt"), QStringLiteral("Срок")},
        {QStringLiteral("dueDate"), QStringLiteral("Срок")},
        {QStringLiteral("expectedDate"), QStringLiteral("Ожидается")},
        {QStringLiteral("expiresAt"), QStringLiteral("Годен до")},
        {QStringLiteral("expiryDate"), QStringLiteral("Годен до")},
        {QStringLiteral("restaurantName"), QStringLiteral("Филиал")},
        {QStringLiteral("cityName"), QStringLiteral("Город")},
        {QStringLiteral("accountName"), QStringLiteral("Счёт")},
        {QStringLiteral("account"), QStringLiteral("Счёт")},
        {QStringLiteral("categoryName"), QStringLiteral("Статья")},
        {QStringLiteral("counterparty"), QStringLiteral("Контрагент")},
        {QStringLiteral("documentRef"), QStringLiteral("Документ")},
        {QStringLiteral("reason"), QStringLiteral("Причина")},
        {QStringLiteral("comment"), QStringLiteral("Комментарий")},
        {QStringLiteral("explanation"), QStringLiteral("Пояснение")},
        {QStringLiteral("employeeName"), QStringLiteral("Сотрудник")},
        {QStringLiteral("courierName"), QStringLiteral("Курьер")},
        {QStringLiteral("customerName"), QStringLiteral("Клиент")},
        {QStringLiteral("supplierName"), QStringLiteral("Поставщик")},
        {QStringLiteral("itemName"), QStringLiteral("Позиция")},
        {QStringLiteral("warehouseName"), QStringLiteral("Склад")},
        {QStringLiteral("stationName"), QStringLiteral("Станция")},
        {QStringLiteral("quantity"), QStringLiteral("Количество")},
        {QStringLiteral("qty"), QStringLiteral("Количество")},
        {QStringLiteral("unit"), QStringLiteral("Единица")},
        {QStringLiteral("onHand"), QStringLiteral("Остаток")},
        {QStringLiteral("balance"), QStringLiteral("Остаток")},
        {QStringLiteral("amount"), QStringLiteral("Сумма")},
        {QStringLiteral("total"), QStringLiteral("Итого")},
        {QStringLiteral("subtotal"), QStringLiteral("Сумма позиций")},
        {QStringLiteral("discount"), QStringLiteral("Скидка")},
        {QStringLiteral("deliveryFee"), QStringLiteral("Доставка")},
        {QStringLiteral("price"), QStringLiteral("Цена")},
        {QStringLiteral("openingBalance"), QStringLiteral("Остаток на начало дня")},
        {QStringLiteral("closingBalance"), QStringLiteral("Остаток на конец дня")},
        {QStringLiteral("systemBalance"), QStringLiteral("По учёту")},
        {QStringLiteral("actualBalance"), QStringLiteral("Факт")},
        {QStringLiteral("variance"), QStringLiteral("Расхождение")},
        {QStringLiteral("totalSystem"), QStringLiteral("По учёту, итого")},
        {QStringLiteral("totalActual"), QStringLiteral("Факт, итого")},
        {QStringLiteral("totalVariance"), QStringLiteral("Расхождение, итого")},
        {QStringLiteral("minutes"), QStringLiteral("Длительность")},
        {QStringLiteral("lateMinutes"), QStringLiteral("Опоздание")},
        {QStringLiteral("items"), QStringLiteral("Позиции")},
        {QStringLiteral("lines"), QStringLiteral("Строки")},
        {QStringLiteral("operations"), QStringLiteral("Операции")},
        {QStringLiteral("late"), QStringLiteral("Проведено позже")},
        {QStringLiteral("pending"), QStringLiteral("Не проведено")},
        {QStringLiteral("courierCash"), QStringLiteral("Наличные у курьеров")},
        {QStringLiteral("hints"), QStringLiteral("Где искать причину")},
        {QStringLiteral("address"), QStringLiteral("Адрес")},
        {QStringLiteral("phone"), QStringLiteral("Телефон")},
    };
    return table;
}
// Some types are listed in both upper and lower case, such as STOCK_LOT and stock_lot, and the two
// entries must keep the same caption. Others have one spelling only, so add the second if a source
// starts sending it. Note that till_session is "Смена кассы", while employee_shift is just
// "Смена".
const TextMap& ControlTexts::refTypeTable() const {
    static const TextMap table{
        {QStringLiteral("PNL_LINE"), QStringLiteral("Строка ОПиУ")},
        {QStringLiteral("CHANNEL"), QStringLiteral("Канал продаж")},
        {QStringLiteral("RECONCILIATION_LINE"), QStringLiteral("Строка сверки")},
        {QStringLiteral("reconciliation_line"), QStringLiteral("Строка сверки")},
        {QStringLiteral("reconciliation"), QStringLiteral("Сверка дня")},
        {QStringLiteral("FORECAST_DAY"), QStringLiteral("День прогноза денег")},
        {QStringLiteral("KITCHEN_TASK"), QStringLiteral("Задача кухни")},
        {QStringLiteral("kitchen_task"), QStringLiteral("Задача кухни")},
        {QStringLiteral("DELIVERY"), QStringLiteral("Доставка")},
        {QStringLiteral("delivery"), QStringLiteral("Доставка")},
        {QStringLiteral("order"), QStringLiteral("Заказ")},
        {QStringLiteral("STOCK_BALANCE"), QStringLiteral("Остаток на складе")},
        {QStringLiteral("STOCK_LOT"), QStringLiteral("Партия")},
        {QStringLiteral("stock_movement"), QStringLiteral("Движение склада")},
        {QStringLiteral("stock_document"), QStringLiteral("Складской документ")},
        {QStringLiteral("inventory_session"), QStringLiteral("Инвентаризация")},
        {QStringLiteral("inventory_item"), QStringLiteral("Позиция склада")},
        {QStringLiteral("EMPLOYEE_SHIFT"), QStringLiteral("Смена")},
        {QStringLiteral("PURCHASE_ORDER"), QStringLiteral("Заказ поставщику")},
        {QStringLiteral("SUPPLIER"), QStringLiteral("Поставщик")},
        {QStringLiteral("RECIPE_VERSION"), QStringLiteral("Техкарта")},
        {QStringLiteral("CRM_SEGMENT"), QStringLiteral("Сегмент клиентов")},
        {QStringLiteral("CRM_AUDIENCES"), QStringLiteral("Аудитории клиентов")},
        {QStringLiteral("CRM_DASHBOARD"), QStringLiteral("Сводка по клиентам")},
        {QStringLiteral("financial_account"), QStringLiteral("Счёт")},
        {QStringLiteral("printer"), QStringLiteral("Принтер")},
        {QStringLiteral("device"), QStringLiteral("Устройство")},
        {QStringLiteral("till_session"), QStringLiteral("Смена кассы")},
        {QStringLiteral("employee_shift"), QStringLiteral("Смена")},
        {QStringLiteral("print_job"), QStringLiteral("Печать")},
        {QStringLiteral("stock_lot"), QStringLiteral("Партия")},
        {QStringLiteral("integration"), QStringLiteral("Интеграция")},
        {QStringLiteral("integration_event"), QStringLiteral("Интеграция")},
        {QStringLiteral("site_banner"), QStringLiteral("Баннер")},
        {QStringLiteral("checklist_run"), QStringLiteral("Чек-лист")},
        {QStringLiteral("payment_obligation"), QStringLiteral("Платёж")},
        {QStringLiteral("production_batch"), QStringLiteral("Выпуск полуфабриката")},
        {QStringLiteral("recipe_version"), QStringLiteral("Техкарта")},
        {QStringLiteral("goods_receipt"), QStringLiteral("Приёмка")},
        {QStringLiteral("app_user"), QStringLiteral("Сотрудник")},
        {QStringLiteral("restaurant"), QStringLiteral("Филиал")},
    };
    return table;
}

QString ControlTexts::noProblems() const {
    return QStringLiteral("Проблем нет");
}
QString ControlTexts::checkNow() const {
    return QStringLiteral("Проверить сейчас");
}
// The 30 days are part of the caption, so it stays true only while the list it heads covers that
// same period.
QString ControlTexts::resolved30() const {
    return QStringLiteral("Закрытые за 30 дней");
}
QString ControlTexts::columnSeverity() const {
    return QStringLiteral("Срочность");
}
QString ControlTexts::columnDetected() const {
    return QStringLiteral("Обнаружена");
}
QString ControlTexts::columnOwner() const {
    return QStringLiteral("Кто разбирает");
}
// A complete statement with a capital letter, while notAssigned and nobody are lower-case
// fragments for use inside a line. They are not interchangeable.
QString ControlTexts::nobodyTook() const {
    return QStringLiteral("Никто не взял");
}
QString ControlTexts::notAssigned() const {
    return QStringLiteral("не назначена");
}
QString ControlTexts::noDeadline() const {
    return QStringLiteral("без срока");
}
// The limit of 500 is written into the text. If the number of rows loaded changes, this sentence
// has to change with it.
QString ControlTexts::capped() const {
    return QStringLiteral("Показаны первые 500. Сузьте отбор: раздел или срочность");
}
QString ControlTexts::call() const {
    return QStringLiteral("Позвонить");
}
QString ControlTexts::numberCopied() const {
    return QStringLiteral("Номер скопирован");
}
QString ControlTexts::related() const {
    return QStringLiteral("Связано");
}
QString ControlTexts::onSiteToDo() const {
    return QStringLiteral("Что сделать на месте");
}
QString ControlTexts::whatToDo() const {
    return QStringLiteral("Что сделать");
}
QString ControlTexts::take() const {
    return QStringLiteral("Беру");
}
// The caption says "Назначить" (assign), so it belongs to handing a problem to someone, not to
// choosing in general.
QString ControlTexts::choose() const {
    return QStringLiteral("Назначить");
}
QString ControlTexts::task() const {
    return QStringLiteral("Задача");
}
QString ControlTexts::tasks() const {
    return QStringLiteral("Задачи");
}
QString ControlTexts::taskFromProblem() const {
    return QStringLiteral("Задача из проблемы");
}
QString ControlTexts::whatFound() const {
    return QStringLiteral("Что выяснили");
}
QString ControlTexts::nobody() const {
    return QStringLiteral("никто");
}
// Explains who may resolve a problem without naming anyone, whereas resolveBy needs a ready list
// of names. Passing resolveBy an empty string would leave its sentence hanging after the colon.
QString ControlTexts::resolveByNobody() const {
    return QStringLiteral("Решить может тот, кому сеть дала право на этот экран");
}
// Explains the missing right to assign and also points to what remains possible, taking the
// problem oneself, which is the action captioned by take().
QString ControlTexts::assignNoRight() const {
    return QStringLiteral(
        "Назначить ответственного может тот, кому видны сотрудники филиала. Можно взять проблему себе");
}
QString ControlTexts::backToProblem() const {
    return QStringLiteral("К проблеме");
}
QString ControlTexts::resolveWithResult() const {
    return QStringLiteral("Закрыть с результатом");
}
QString ControlTexts::whatDone() const {
    return QStringLiteral("Что сделано");
}
// The minimum of three letters is only stated here and in reasonNeeded. Whatever validates the
// input must use the same number, or the hint will mislead.
QString ControlTexts::whatDoneMissing() const {
    return QStringLiteral("Напишите, что сделано: хотя бы три буквы");
}
// Names the three outcomes a person can choose. The fourth code that result() accepts,
// AUTO_CLEARED, is not offered, since its caption says that the source closed the problem. The
// last sentence warns that closing is final.
QString ControlTexts::resolveNote() const {
    return QStringLiteral(
        "Результат: исправлено, объяснено или ложная тревога. Закрытая проблема не меняется");
}
QString ControlTexts::reasonNeeded() const {
    return QStringLiteral("Напишите причину: от трёх букв");
}
QString ControlTexts::unknownCode() const {
    return QStringLiteral("Уточняется");
}
QString ControlTexts::noDetails() const {
    return QStringLiteral("Подробностей нет");
}
QString ControlTexts::reasonLabel() const {
    return QStringLiteral("Причина");
}
QString ControlTexts::moreActions() const {
    return QStringLiteral("Ещё");
}
QString ControlTexts::commentButton() const {
    return QStringLiteral("Комментарий");
}
QString ControlTexts::showMore() const {
    return QStringLiteral("Показать ещё");
}
QString ControlTexts::colDeadline() const {
    return QStringLiteral("Срок");
}
QString ControlTexts::networkScope() const {
    return QStringLiteral("Сеть");
}
// The letter case is part of the text: this "да" is for use within a line, while noCapital gives
// "Нет" with a capital.
QString ControlTexts::yesLower() const {
    return QStringLiteral("да");
}
QString ControlTexts::noCapital() const {
    return QStringLiteral("Нет");
}
QString ControlTexts::mineFilter() const {
    return QStringLiteral("Мои");
}
QString ControlTexts::allSeverities() const {
    return QStringLiteral("Все");
}
QString ControlTexts::colProblem() const {
    return QStringLiteral("Проблема");
}
QString ControlTexts::colStatus() const {
    return QStringLiteral("Статус");
}
// The bare mark, for places with no figure to show. overdueLower adds a count to the same word,
// and overdueBy adds a duration.
QString ControlTexts::overdueMark() const {
    return QStringLiteral("просрочено");
}
QString ControlTexts::problemTitle() const {
    return QStringLiteral("Проблема");
}
// Feminine, to agree with "проблема", and the same word that problemStatus gives for RESOLVED, so
// keep the two alike.
QString ControlTexts::closedMark() const {
    return QStringLiteral("Закрыта");
}
QString ControlTexts::historyHeading() const {
    return QStringLiteral("История");
}
QString ControlTexts::detailsButton() const {
    return QStringLiteral("Подробнее");
}
QString ControlTexts::resolveButton() const {
    return QStringLiteral("Решить");
}
// Same words as columnOwner, so the column and this title stay consistent only if they are
// reworded together.
QString ControlTexts::assignTitle() const {
    return QStringLiteral("Кто разбирает");
}
// Speaks of employees who have a login, so it can be true for a branch that does have staff.
// Shortening it to "no employees" would make it wrong.
QString ControlTexts::noAssignees() const {
    return QStringLiteral("В филиале нет сотрудников со входом");
}
QString ControlTexts::find() const {
    return QStringLiteral("Найти");
}
QString ControlTexts::copy() const {
    return QStringLiteral("Скопировать");
}
