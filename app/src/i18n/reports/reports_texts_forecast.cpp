/*
 * Supplies the Russian wording for the reports: forecast, supplier orders and prep, risky cash
 * operations, employee exceptions, weekly hints and goals. Simple methods return fixed literals,
 * three look up a code or key in a constant table, and the rest build a sentence around their
 * arguments. String arguments go in exactly as passed, so the caller formats amounts, dates and
 * units beforehand, while integers are turned into text here through textsCount. Nothing but the
 * tables outlives a call, so the methods need no order. ReportsTextsKk answers the same calls in
 * Kazakh, and a change of meaning has to be made in both.
 */
#include "i18n/reports/reports_texts.h"

#include "format/display_forms.h"

// The sentence describes how the forecast is worked out: an average over the same weekday in past
// weeks, nearer weeks weighing more, with holidays, closed days and network calendar events left
// out. It has to be reworded whenever that calculation changes.
QString ReportsTexts::forecastNote() const {
    return QStringLiteral("Средняя по тем же дням недели за прошлые недели, ближняя весит больше; праздники, "
                          "закрытые дни и события календаря сети не берутся в основу");
}
QString ReportsTexts::littleHistory() const {
    return QStringLiteral("Пока мало истории");
}
// States the threshold in words, at least a week of branch sales, so it must follow if the
// forecast starts to need more or less history. littleHistory is the short form without the
// reason.
QString ReportsTexts::littleHistoryText() const {
    return QStringLiteral("Прогноз появится, когда у филиала будут продажи хотя бы за неделю");
}
// The 14 days are part of the literal and not an argument, so a different accuracy window needs a
// new text in both languages.
QString ReportsTexts::accuracy14() const {
    return QStringLiteral("Точность за 14 дней");
}
QString ReportsTexts::accuracyNote() const {
    return QStringLiteral("по выручке, прогноз против продаж");
}
// Tells the reader which forecast is compared: the one that stood on the eve of the day, not one
// worked out again once the sales were known.
QString ReportsTexts::accuracyPastNote() const {
    return QStringLiteral("Прогноз дня, каким он был накануне, против продаж");
}
QString ReportsTexts::forecastChart() const {
    return QStringLiteral("Прогноз выручки на 7 дней");
}
// The 7-day horizon is written into this text and also into forecastChart and next7, so the three
// have to change together.
QString ReportsTexts::order7() const {
    return QStringLiteral("Заказать у поставщиков на 7 дней");
}
// The hint counts only what is needed beyond the stock left: with 30 needed and 12 in stock it is
// 18. The second sentence makes clear that output is recorded by the kitchen, not by this hint.
QString ReportsTexts::prepNote() const {
    return QStringLiteral(
        "Подсказка из прогноза и техкарт: сколько сделать сверх остатка. Выпуск отмечает кухня");
}
// Defines the revenue that exceptions are measured against: orders the employee took at the till.
// Site, app and aggregator orders fall outside it, which is why exceptionsText gives them a row of
// their own.
QString ReportsTexts::exceptionsNote() const {
    return QStringLiteral("выручка заказов, которые сотрудник принял на кассе");
}
QString ReportsTexts::onlineChannels() const {
    return QStringLiteral("сайт, приложение, агрегаторы");
}
QString ReportsTexts::whoApprovedNote() const {
    return QStringLiteral("Операции, которые администратор подтвердил PIN, входом или запросом");
}
QString ReportsTexts::riskNote() const {
    return QStringLiteral("по дням филиала");
}
// Speaks only of the cashiers visible to the current user, so it must not be shortened to a claim
// that the cashier holds no money.
QString ReportsTexts::riskCustodyMissing() const {
    return QStringLiteral("Этого кассира нет среди денег на кассирах, которые вам видны");
}
QString ReportsTexts::hintsNote() const {
    return QStringLiteral("выводы из отчётов, эффект в ₸");
}
QString ReportsTexts::branchDoesTask() const {
    return QStringLiteral("Задачу выполнят сотрудники выбранного филиала");
}
// Wording for a reader who can edit the goals, with the notice that a change goes into the change
// history. goalsRead is for a reader who cannot, and names the network owner as the one who can.
// Neither text checks a right; the caller picks the one that fits.
QString ReportsTexts::goalsManage() const {
    return QStringLiteral(
        "С ними сравниваются отчёты и подсказки на «Обзоре». Изменение попадёт в историю изменений");
}
QString ReportsTexts::goalsRead() const {
    return QStringLiteral("С ними сравниваются отчёты и подсказки. Менять цели может собственник сети");
}
QString ReportsTexts::mayBeEmpty() const {
    return QStringLiteral("Можно не заполнять");
}
QString ReportsTexts::forecastFailed() const {
    return QStringLiteral("Прогноз не загрузился");
}
QString ReportsTexts::noSalesYet() const {
    return QStringLiteral("Продаж ещё не было");
}
// Full sentence about one day, while noOrdersExpected says the same as a lower-case fragment. Keep
// the letter case when rewording either.
QString ReportsTexts::noOrdersDay() const {
    return QStringLiteral("В этот день заказов не ждём");
}
QString ReportsTexts::noOrdersExpected() const {
    return QStringLiteral("заказов не ждём");
}
QString ReportsTexts::enoughStock() const {
    return QStringLiteral("Остатка хватает");
}
QString ReportsTexts::noPrep() const {
    return QStringLiteral("Делать ПФ впрок не нужно");
}
QString ReportsTexts::noRisk() const {
    return QStringLiteral("За период опасных операций нет");
}
QString ReportsTexts::noExceptions() const {
    return QStringLiteral("За период исключений нет");
}
QString ReportsTexts::noApprovals() const {
    return QStringLiteral("За период подтверждений нет");
}
QString ReportsTexts::noOwnRevenueLong() const {
    return QStringLiteral("нет своей выручки");
}
QString ReportsTexts::noPeopleWithLogin() const {
    return QStringLiteral("В филиале нет сотрудников со входом");
}
QString ReportsTexts::tomorrow() const {
    return QStringLiteral("Завтра");
}
QString ReportsTexts::noDataShort() const {
    return QStringLiteral("нет данных");
}
QString ReportsTexts::colPrep() const {
    return QStringLiteral("Полуфабрикат");
}
QString ReportsTexts::colProduct() const {
    return QStringLiteral("Продукт");
}
QString ReportsTexts::colSupplier() const {
    return QStringLiteral("Поставщик");
}
QString ReportsTexts::noSupplier() const {
    return QStringLiteral("Нет поставщика");
}
QString ReportsTexts::colWhen() const {
    return QStringLiteral("Когда");
}
QString ReportsTexts::colOrderRef() const {
    return QStringLiteral("Заказ");
}
QString ReportsTexts::allTotal() const {
    return QStringLiteral("Всего");
}
QString ReportsTexts::noRevenueShort() const {
    return QStringLiteral("нет выручки");
}
QString ReportsTexts::aboveAverage() const {
    return QStringLiteral("Выше среднего");
}
QString ReportsTexts::accuracyPast() const {
    return QStringLiteral("Точность за прошлые дни");
}
QString ReportsTexts::allEmployees() const {
    return QStringLiteral("Все сотрудники");
}
QString ReportsTexts::allOperations() const {
    return QStringLiteral("Все операции");
}
QString ReportsTexts::changeReason() const {
    return QStringLiteral("Причина изменения");
}
QString ReportsTexts::colApproved() const {
    return QStringLiteral("Подтвердил");
}
QString ReportsTexts::colError() const {
    return QStringLiteral("Ошибка");
}
QString ReportsTexts::colForecast() const {
    return QStringLiteral("Прогноз");
}
QString ReportsTexts::colHave() const {
    return QStringLiteral("Есть");
}
QString ReportsTexts::colMake() const {
    return QStringLiteral("Сделать");
}
QString ReportsTexts::colNeed() const {
    return QStringLiteral("Нужно");
}
QString ReportsTexts::colOperation() const {
    return QStringLiteral("Операция");
}
QString ReportsTexts::colOperations() const {
    return QStringLiteral("Операции");
}
// A verb, to order, while colOrderRef is the noun for an order. The two look alike but cannot
// replace each other.
QString ReportsTexts::colOrder() const {
    return QStringLiteral("Заказать");
}
QString ReportsTexts::colPeakHour() const {
    return QStringLiteral("Пиковый час");
}
QString ReportsTexts::colPeakOrders() const {
    return QStringLiteral("Заказов в пик");
}
QString ReportsTexts::colPeople() const {
    return QStringLiteral("Людей на смене");
}
QString ReportsTexts::colPeopleShort() const {
    return QStringLiteral("Людей");
}
QString ReportsTexts::colWhoApproved() const {
    return QStringLiteral("Кто подтвердил");
}
QString ReportsTexts::exceptionsFile() const {
    return QStringLiteral("Исключения");
}
QString ReportsTexts::exceptionsTitle() const {
    return QStringLiteral("Исключения по сотрудникам");
}
QString ReportsTexts::hintsTitle() const {
    return QStringLiteral("Подсказки недели");
}
QString ReportsTexts::holidays() const {
    return QStringLiteral("Праздники в календаре");
}
QString ReportsTexts::more() const {
    return QStringLiteral("Подробнее");
}
QString ReportsTexts::next7() const {
    return QStringLiteral("За 7 дней");
}
// exceptionsText quotes this word to point at the row of online orders, so a new name here has to
// be repeated there.
QString ReportsTexts::online() const {
    return QStringLiteral("Онлайн");
}
QString ReportsTexts::peakPeople() const {
    return QStringLiteral("Люди на смене в пик");
}
QString ReportsTexts::peakTomorrow() const {
    return QStringLiteral("Пик завтра");
}
QString ReportsTexts::prepTomorrow() const {
    return QStringLiteral("План заготовки на завтра");
}
QString ReportsTexts::revenueByDay() const {
    return QStringLiteral("Выручка по дням");
}
QString ReportsTexts::riskCashOperation() const {
    return QStringLiteral("Операция кассы");
}
QString ReportsTexts::riskCashType() const {
    return QStringLiteral("Вид операции");
}
QString ReportsTexts::riskTitle() const {
    return QStringLiteral("Опасные операции");
}
QString ReportsTexts::setTask() const {
    return QStringLiteral("Поставить задачу");
}
QString ReportsTexts::tapDayHours() const {
    return QStringLiteral("Нажмите на день, чтобы увидеть часы");
}
QString ReportsTexts::toTask() const {
    return QStringLiteral("В задачу");
}
QString ReportsTexts::whichBranch() const {
    return QStringLiteral("Какой филиал");
}
QString ReportsTexts::whoApproved() const {
    return QStringLiteral("Кто подтверждал");
}
QString ReportsTexts::whoResponsible() const {
    return QStringLiteral("Кто отвечает");
}
QString ReportsTexts::yesLower() const {
    return QStringLiteral("да");
}
// The leading line break makes this a tail for text that already has content; without it the
// footer would run on from the last line.
QString ReportsTexts::taskFooter() const {
    return QStringLiteral("\nПодсказка «Обзора», подробности в «Отчётах»");
}
QString ReportsTexts::colHour() const {
    return QStringLiteral("Час");
}
// The position of a title is its column, so cells must be filled in the same order: time, branch,
// employee, operation, reason, approver, order, amount. Moving a title here alone would put values
// under the wrong heading.
QStringList ReportsTexts::riskColumns() const {
    // Several titles repeat the literals of single methods, such as colWhen, colOperation,
    // colApproved and colOrderRef. A rewording has to be made in both places to keep the terms the
    // same.
    return {
        QStringLiteral("Когда"),    QStringLiteral("Филиал"),  QStringLiteral("Сотрудник"),
        QStringLiteral("Операция"), QStringLiteral("Причина"), QStringLiteral("Подтвердил"),
        QStringLiteral("Заказ"),    QStringLiteral("Сумма"),
    };
}
QStringList ReportsTexts::exceptionsColumns() const {
    return {
        QStringLiteral("Сотрудник"), QStringLiteral("Операции"),     QStringLiteral("Сумма"),
        QStringLiteral("Выручка"),   QStringLiteral("Доля,\u00A0%"), QStringLiteral("Выше среднего"),
    };
}

QString ReportsTexts::riskKind(const QString& code) const {
    // Built on the first call and kept until the program ends, so later calls only search it. The
    // keys are codes, not display text, and must not be translated.
    static const TextMap labels{
        {QStringLiteral("CANCEL"), QStringLiteral("Отмена")},
        {QStringLiteral("CANCEL_AFTER_KITCHEN"), QStringLiteral("Отмена после кухни")},
        {QStringLiteral("ITEM_REMOVED"), QStringLiteral("Удаление позиций")},
        {QStringLiteral("EDIT_AFTER_PAYMENT"), QStringLiteral("Правка после оплаты")},
        {QStringLiteral("DISCOUNT"), QStringLiteral("Скидка")},
        {QStringLiteral("REFUND"), QStringLiteral("Возврат")},
        {QStringLiteral("DRAWER_OPEN"), QStringLiteral("Ящик без продажи")},
        {QStringLiteral("FOREIGN_PIN"), QStringLiteral("Чужой PIN")},
        {QStringLiteral("WRONG_PIN"), QStringLiteral("Неверный PIN")},
        {QStringLiteral("CASH_IN"), QStringLiteral("Внесение")},
        {QStringLiteral("CASH_OUT"), QStringLiteral("Изъятие")},
        {QStringLiteral("RECEIPT_REPRINT"), QStringLiteral("Перепечатка чека")},
        {QStringLiteral("CUSTODY_CORRECTION"), QStringLiteral("Исправление денег на кассире")},
        {QStringLiteral("PAYMENT_CORRECTION"), QStringLiteral("Исправление оплаты заказа")},
    };
    // A code without a row yields an empty optional, and the general word for an operation takes
    // its place. CASH_IN gives «Внесение», while an unlisted code gives «Операция», so a new kind
    // is still readable before it gets a row.
    return labels.value(code).value_or(QStringLiteral("Операция"));
}
// The label is where the user learns the unit of the number (percent, ₸, minutes, hours, days) and
// the side of a limit: «от» marks a lower bound, «до» and «не дольше» an upper one. Swapping them
// would turn the meaning of the setting round.
QString ReportsTexts::goal(const QString& key) const {
    static const TextMap labels{
        {QStringLiteral("foodCostTargetMinPct"), QStringLiteral("Себестоимость от, % выручки")},
        {QStringLiteral("foodCostTargetMaxPct"), QStringLiteral("Себестоимость до, % выручки")},
        {QStringLiteral("laborTargetMinPct"), QStringLiteral("Зарплата от, % выручки")},
        {QStringLiteral("laborTargetMaxPct"), QStringLiteral("Зарплата до, % выручки")},
        {QStringLiteral("avgCheckTarget"), QStringLiteral("Средний чек не ниже, ₸")},
        {QStringLiteral("deliveryTargetMinutes"), QStringLiteral("Доставка не дольше, мин")},
        {QStringLiteral("abcAPct"), QStringLiteral("Главные блюда (группа A), % выручки")},
        {QStringLiteral("abcBPct"), QStringLiteral("Средние блюда (группа B),\u00A0%")},
        {QStringLiteral("unsoldDays"), QStringLiteral("Не продаётся, дней")},
        {QStringLiteral("stopListMaxHours"), QStringLiteral("В стоп-листе не дольше, ч")},
        {QStringLiteral("priceIncreasePct"), QStringLiteral("Рост закупочной цены от,\u00A0%")},
        {QStringLiteral("cheaperSupplierPct"), QStringLiteral("Другой поставщик дешевле на,\u00A0%")},
        {QStringLiteral("hintMinEffect"), QStringLiteral("Подсказка на «Обзоре» от, ₸")},
        {QStringLiteral("forecastWeeks"), QStringLiteral("Прогноз: прошлых недель в основе")},
        {QStringLiteral("ordersPerPersonHour"), QStringLiteral("Заказов в час на одного человека")},
        {QStringLiteral("repeatDays"), QStringLiteral("Заказали снова: дней на повтор")},
        {QStringLiteral("repeatMinGuests"), QStringLiteral("Заказали снова: от скольких гостей")},
        {QStringLiteral("xyzXPct"), QStringLiteral("Группа X: вариация до,\u00A0%")},
        {QStringLiteral("xyzYPct"), QStringLiteral("Группа Y: вариация до,\u00A0%")},
    };
    // The fallback is the label of one particular percentage goal, not a neutral word as in
    // riskKind. A new goal therefore needs its own row above, or it would appear under this label.
    return labels.value(key).value_or(QStringLiteral("Подсказка: реже категории на,\u00A0%"));
}
// Has no fallback, unlike goal: the result is empty for goals without an example, such as
// avgCheckTarget or unsoldDays, and the caller must check it. The numbers are fixed illustrations,
// not the current settings.
std::optional<QString> ReportsTexts::goalExample(const QString& key) const {
    // The ABC numbers add up, the XYZ ones do not. With 80 and 15, group A makes the first 80 % of
    // revenue, B the next 15 % up to 95 %, and C the last 5 %. With 10 and 25, X varies by up to
    // 10 %, Y by more than 10 and up to 25 %, and Z by more.
    static const TextMap examples{
        {QStringLiteral("foodCostTargetMinPct"),
         QStringLiteral("Например, 25: ниже 25 % отчёт подскажет проверить списания и техкарты")},
        {QStringLiteral("foodCostTargetMaxPct"),
         QStringLiteral("Например, 32: выше 32 % себестоимость отмечается красным")},
        {QStringLiteral("laborTargetMinPct"),
         QStringLiteral("Например, 10 и 15: зарплата от 10 до 15 % выручки в норме")},
        {QStringLiteral("laborTargetMaxPct"),
         QStringLiteral("Например, 10 и 15: зарплата от 10 до 15 % выручки в норме")},
        {QStringLiteral("abcAPct"), QStringLiteral("Например, 80: блюда, которые вместе дают 80 % выручки")},
        {QStringLiteral("abcBPct"),
         QStringLiteral("Например, 15: следующие 15 % выручки; остальные блюда группа C")},
        {QStringLiteral("hintMinEffect"),
         QStringLiteral("Например, 50 000: подсказка, которая даст меньше, не показывается")},
        {QStringLiteral("repeatDays"), QStringLiteral("Например, 30: гость заказал снова в течение 30 дней")},
        {QStringLiteral("xyzXPct"),
         QStringLiteral("Например, 10: продажи по неделям отклоняются от среднего не больше чем на 10 %")},
        {QStringLiteral("xyzYPct"), QStringLiteral("Например, 25: до 25 % группа Y, больше группа Z")},
    };
    return examples.value(key);
}

QString ReportsTexts::forecastSub(const QString& forecast, const QString& error) const {
    return QStringLiteral("прогноз ") + forecast + QStringLiteral(", ошибка ") + error;
}
QString ReportsTexts::byHours(const QString& weekday, const QString& date) const {
    return QStringLiteral("По часам: ") + weekday + QStringLiteral(", ") + date;
}
// The caller picks the noun form, because the number arrives as finished text and cannot be
// inspected here: "12", "заказов" and "2" give «12 заказов · людей 2».
QString ReportsTexts::hourSub(const QString& orders, const QString& word, const QString& people) const {
    return orders + u' ' + word + QStringLiteral(" · людей ") + people;
}
// Minutes are always :00, so the hour stands for a whole hour of the day, and this method adds no
// leading zero or range check itself.
QString ReportsTexts::peakSub(int hour, const QString& orders) const {
    return QStringLiteral("пик ") + textsCount(hour) + QStringLiteral(":00, заказов ") + orders;
}
QString ReportsTexts::people(int count) const {
    return textsCount(count) + QStringLiteral(" чел.");
}
QString ReportsTexts::peoplePeak(int count) const {
    return QStringLiteral("людей на смене: ") + textsCount(count);
}
// Explains the staffing figure as a division: at a rate of 15, an hour with 60 orders needs 4
// people. The label of ordersPerPersonHour in goal names the same rate.
QString ReportsTexts::peopleNote(const QString& rate) const {
    return QStringLiteral("Людей на смене: заказов в час, делённые на ") + rate +
           QStringLiteral(" на человека");
}
// Warns that the forecast for a holiday rests on ordinary days, which agrees with forecastNote
// leaving holidays out of the average. The name is placed inside the quotation marks, so it should
// come without its own.
QString ReportsTexts::holidayNote(const QString& name) const {
    return QStringLiteral("Праздник «") + name +
           QStringLiteral("»: прогноз по обычным дням, может не сбыться");
}
QString ReportsTexts::openHours(const QString& day) const {
    return day + QStringLiteral(": открыть часы");
}
// Both dates are included in the sentence as a closed range, and the forecast use over that range
// is what gets compared with branch stock.
QString ReportsTexts::orderNote(const QString& from, const QString& until) const {
    return QStringLiteral("Расход по прогнозу с ") + from + QStringLiteral(" по ") + until +
           QStringLiteral(" против остатка филиала");
}
// One unit serves both quantities, so need and have must be converted to the same unit before the
// call: "5", "2" and "кг" give «нужно 5 кг, есть 2 кг».
QString ReportsTexts::needHave(const QString& need, const QString& have, const QString& unit) const {
    return QStringLiteral("нужно ") + need + u' ' + unit + QStringLiteral(", есть ") + have + u' ' + unit;
}
// Only adds the word for thousand and does not divide. The caller passes the number already in
// thousands, so 12 000 goes in as 12.
QString ReportsTexts::thousands(qint64 count) const {
    return textsCount(count) + QStringLiteral(" тыс");
}
// Russian needs three noun forms, given to plural in the order for one, for a few and for many: 1
// операция, 3 операции, 5 операций.
QString ReportsTexts::operationsCount(qint64 count) const {
    return textsCount(count) + u' ' +
           plural(count, QStringLiteral("операция"), QStringLiteral("операции"), QStringLiteral("операций"));
}
// Reuses operationsCount so the noun agrees with the number, then adds the hint that a row can be
// opened.
QString ReportsTexts::riskSummary(qint64 count) const {
    return operationsCount(count) + QStringLiteral(". Строка открывает свой заказ или операцию");
}
// Lower-case form for the middle of a line; approvedByRow has a capital and a colon,
// approvedByTitle a capital only. The name comes last in the three, so it needs no inflection.
QString ReportsTexts::approvedBy(const QString& name) const {
    return QStringLiteral("подтвердил ") + name;
}
QString ReportsTexts::approvedByRow(const QString& name) const {
    return QStringLiteral("Подтвердил: ") + name;
}
QString ReportsTexts::approvedByTitle(const QString& name) const {
    return QStringLiteral("Подтвердил ") + name;
}
// Adds no percent sign, so the argument must bring it along: "3 %" gives «доля 3 %».
QString ReportsTexts::shareOfPct(const QString& share) const {
    return QStringLiteral("доля ") + share;
}
// Share is the network-wide level and factor says how many times above it an employee is marked:
// with 2 % and 2, those above 4 % stand out. The fixed word «раза» agrees with 2, 3, 4 and
// fractions such as 1,5.
QString ReportsTexts::exceptionsText(const QString& share, const QString& factor) const {
    return QStringLiteral("Отмены, удаления, скидки и возвраты от выручки сотрудника на кассе. По сети ") +
           share + QStringLiteral("; выделены те, у кого больше в ") + factor +
           QStringLiteral(" раза. Заказы сайта, приложения и агрегаторов отдельной строкой «Онлайн». Строка "
                          "открывает операции");
}
QString ReportsTexts::moreHints(int count) const {
    return QStringLiteral("Ещё ") + textsCount(count);
}
QString ReportsTexts::effectPeriod(int days) const {
    // Seven days read as a week instead of a number; another length is spelled out in days.
    if (days == 7)
        return QStringLiteral("за неделю");
    // daysWord picks the noun form for the number, so 14 gives «за 14 дней».
    return QStringLiteral("за ") + textsCount(days) + u' ' + daysWord(days);
}
// Opens with a line break, like taskFooter, so it can be joined to a task text as a line of its
// own. The period fits the result of effectPeriod: «за неделю» with "50 000 ₸" gives «Эффект за
// неделю: 50 000 ₸».
QString ReportsTexts::taskEffect(const QString& period, const QString& amount) const {
    return QStringLiteral("\nЭффект ") + period + QStringLiteral(": ") + amount;
}
QString ReportsTexts::taskSet(const QString& title) const {
    return QStringLiteral("Задача поставлена: ") + title;
}
QString ReportsTexts::hintPeriod(const QString& days) const {
    return QStringLiteral("Период отчётов и всей программы: ") + days;
}
// Takes the visible label of the field, not its key, because the user has to find the field by
// this text.
QString ReportsTexts::checkNumber(const QString& label) const {
    return QStringLiteral("Проверьте число в поле «") + label + QStringLiteral("»");
}
