// Texts of the planning pages: profit and loss with its dish table and line drill-down, cash flow,
// the budget with its plan versions, and the payment calendar with its forecast and scenario.
#include "i18n/finance/finance_texts.h"

#include "format/display_forms.h"

// Builds the Russian wording of the finance planning pages as const methods that return finished
// strings. Methods with parameters join fixed fragments around amounts, dates and percentages that
// arrive already formatted as text; counts go through shared helpers such as textsCount and
// operationsOf, and day shifts through _signedDays. The TextMap methods pair upper-case codes with
// labels, each from a function-local static table handed out by reference. The other parameterless
// methods mostly return one constant phrase. No method here changes the object, so calls can come
// in any order.
QString FinanceTexts::companyExpenses(const QString& amount) const {
    return QStringLiteral("Расходы уровня компании вне ОПиУ филиала: ") + amount;
}
// Both values are inserted as given, without a unit or percent sign, so the caller passes them
// fully formatted. They share one type, so swapping cost and margin still compiles and shows up
// only on screen.
QString FinanceTexts::dishLine(const QString& cost, const QString& margin) const {
    return QStringLiteral("себестоимость ") + cost + QStringLiteral(" · маржа ") + margin;
}
QString FinanceTexts::lineDrillDown(const QString& period) const {
    return QStringLiteral("Раскрытие строки · ") + period;
}
// No percent sign is added here: the argument has to bring its own, so "30 %" becomes "30 %
// выручки". whatIfName works the other way round and appends the sign itself.
QString FinanceTexts::ofRevenue(const QString& percent) const {
    return percent + QStringLiteral(" выручки");
}
// A Russian noun takes one of three forms after a number, and plural gets them in the order one,
// few, many: 1 заказ, 3 заказа, 5 заказов. The raw count drives the choice of form, while
// textsCount supplies the text of the number.
QString FinanceTexts::ordersAfterDiscounts(int count) const {
    return textsCount(count) + u' ' +
           plural(count, QStringLiteral("заказ"), QStringLiteral("заказа"), QStringLiteral("заказов")) +
           QStringLiteral(" · после скидок");
}
// The caller gets a function to apply to codes later, not a label. The lambda captures nothing, so
// the returned function stays usable even after this object is gone.
std::function<QString(const QString&)> FinanceTexts::sourceLabel() const {
    return [](const QString& code) {
        // Being static inside the lambda, the table is built when the first code is translated and
        // is then shared by every copy of the returned function, instead of being rebuilt for each
        // code.
        static const TextMap labels{
            {QStringLiteral("ORDER"), QStringLiteral("Заказ")},
            {QStringLiteral("STOCK_MOVEMENT"), QStringLiteral("Движение склада")},
            {QStringLiteral("PAYROLL_LINE"), QStringLiteral("Зарплата")},
            {QStringLiteral("PAYROLL_ADJUSTMENT"), QStringLiteral("Корректировка зарплаты")},
            {QStringLiteral("FINANCIAL_TRANSACTION"), QStringLiteral("Операция")},
        };
        // An unknown code is not an error: the lookup yields no label and value_or puts in the
        // general word. "ORDER" gives "Заказ", while a code absent from the table gives
        // "Документ".
        return labels.value(code).value_or(QStringLiteral("Документ"));
    };
}
// Nothing is calculated here. The total is printed as passed, so an inflow of 500 and an outflow
// of 200 read with a net of 300 only if the caller passes 300.
QString FinanceTexts::cfDrillTotals(const QString& inflow, const QString& outflow,
                                    const QString& total) const {
    return QStringLiteral("Приток ") + inflow + QStringLiteral(", отток ") + outflow +
           QStringLiteral(", итого ") + total;
}
QString FinanceTexts::cfPeriodTitle(const QString& period) const {
    return QStringLiteral("Движение денег: ") + period;
}
// operationsOf has to supply the number as well as the noun, since this text adds neither.
QString FinanceTexts::firstShown(int count) const {
    return QStringLiteral("Показаны первые ") + operationsOf(count);
}
// Expects a translated label, such as the "Операционная деятельность" that cashflowSections holds
// for OPERATING. A raw code would be printed between the quotes unchanged.
QString FinanceTexts::sectionHint(const QString& section) const {
    return QStringLiteral("Приток минус отток денег по разделу «") + section + QStringLiteral("» за период");
}
QString FinanceTexts::showMoreOf(int count, int left) const {
    return QStringLiteral("Показать ещё ") + operationsOf(count) + QStringLiteral(" из ") + textsCount(left);
}
// The text fixes the sign convention of the deviation as fact minus plan: a fact of 120 against a
// plan of 100 reads as 20 over, a fact of 80 as −20. The invitation to click a month is added only
// when editable is true.
QString FinanceTexts::cellNote(bool editable) const {
    const QString first = QStringLiteral("В ячейке: план / факт, ниже отклонение (факт − план). ");
    // The first sentence already ends in a space, which is all that separates it from the second;
    // without it the two would run together.
    return editable ? first + QStringLiteral("Нажмите ячейку месяца, чтобы задать план филиала.") : first;
}
// The flag only selects wording, it checks no right. Without it the user learns that there is no
// plan but is not told to create a version.
QString FinanceTexts::noPlanYet(bool canManage) const {
    const QString first = QStringLiteral("Плана ещё нет: факт показан без плана. ");
    return canManage ? first + QStringLiteral("Создайте версию и заполните план по месяцам.") : first;
}
QString FinanceTexts::factFixed(const QString& amount) const {
    return QStringLiteral("Факт: ") + amount + QStringLiteral(", считается из операций, не меняется");
}
QString FinanceTexts::planOf(const QString& category, const QString& month) const {
    return category + QStringLiteral(" · ") + month + QStringLiteral(": план");
}
QString FinanceTexts::cancelTitled(const QString& title) const {
    return QStringLiteral("Отменить «") + title + u'»';
}
QString FinanceTexts::dateOf(const QString& date) const {
    return QStringLiteral("Дата: ") + date;
}
// Capitalised and with a colon, this form can stand as a line of its own; dueOn gives the
// lower-case form that can follow other text.
QString FinanceTexts::dueDate(const QString& date) const {
    return QStringLiteral("Срок: ") + date;
}
QString FinanceTexts::dueOn(const QString& date) const {
    return QStringLiteral("срок ") + date;
}
// All four arguments are strings, so a wrong order compiles silently. The lowest balance has its
// own day because it may fall later than the first day of the gap: "5 мая", "40 000 ₸", "−60 000
// ₸", "9 мая" gives "Разрыв 5 мая: дефицит 40 000 ₸, минимум −60 000 ₸ 9 мая".
QString FinanceTexts::gapDetails(const QString& day, const QString& deficit, const QString& lowest,
                                 const QString& lowestDay) const {
    return QStringLiteral("Разрыв ") + day + QStringLiteral(": дефицит ") + deficit +
           QStringLiteral(", минимум ") + lowest + u' ' + lowestDay;
}
// Carries the same facts as gapDetails, but the embedded newline splits them: the shortage on the
// first line, the lowest balance with its day on the second. Whatever shows it needs room for two
// lines.
QString FinanceTexts::gapLong(const QString& day, const QString& deficit, const QString& lowest,
                              const QString& lowestDay) const {
    return day + QStringLiteral(": не хватает ") + deficit + QStringLiteral("\nминимум ") + lowest + u' ' +
           lowestDay;
}
// The abbreviation "дн." fits any number, so no plural form has to be chosen, unlike in
// ordersAfterDiscounts.
QString FinanceTexts::inDays(int days) const {
    return QStringLiteral("Через ") + textsCount(days) + QStringLiteral(" дн.");
}
// Spells out the forecast formula, so it must be kept in step with the calculation. With 500 on
// the accounts, an expected receipt of 200 at 50 % and unpaid obligations of 300 it describes 500
// + 100 − 300 = 300.
QString FinanceTexts::inDaysHint(int days) const {
    return QStringLiteral("Прогноз денег через ") + textsCount(days) +
           QStringLiteral(" дн.: деньги сейчас + ожидаемые поступления с учётом вероятности − неоплаченные "
                          "обязательства");
}
QString FinanceTexts::invoiceOf(const QString& number, const QString& date) const {
    return QStringLiteral("№ ") + number + QStringLiteral(" от ") + date;
}
// Quoting the category after "по статье" lets its name stay in the dictionary form, with no case
// ending to work out.
QString FinanceTexts::leftToPay(const QString& amount, const QString& category) const {
    return QStringLiteral("Осталось оплатить: ") + amount + QStringLiteral(" по статье «") + category + u'»';
}
QString FinanceTexts::paymentOf(const QString& title) const {
    return title + QStringLiteral(": оплата");
}
QString FinanceTexts::receivedTitle(const QString& title) const {
    return u'«' + title + QStringLiteral("»: деньги пришли");
}
// Asks the user to pick the money operation that settles the receipt. receivedNone is the text for
// the case where there is no posted receipt to pick.
QString FinanceTexts::receivedNote(const QString& amount, const QString& date) const {
    return QStringLiteral("Ожидали ") + amount + QStringLiteral(" на ") + date +
           QStringLiteral(
               ". Выберите операцию, которой пришли деньги: по ней от поступления дойдут до денег.");
}
QString FinanceTexts::rescheduleTo(const QString& date) const {
    return QStringLiteral("Перенос срока на ") + date;
}
QString FinanceTexts::weekFrom(const QString& date) const {
    return QStringLiteral("с ") + date;
}
// Names a scenario by its inputs. Both shifts are stated even at zero, while the other two parts
// appear only when set: 5, 0, "−20" and no extra payment give "Сценарий: поступления +5 дн.,
// платежи +0 дн., поступления −20 %".
QString FinanceTexts::whatIfName(int receiptShift, int paymentShift,
                                 const std::optional<QString>& receiptsChange,
                                 const std::optional<QString>& extraPayment) const {
    QString out = QStringLiteral("Сценарий: поступления ") + _signedDays(receiptShift) +
                  QStringLiteral(" дн., платежи ") + _signedDays(paymentShift) + QStringLiteral(" дн.");
    // The test is for presence, not content: an optional that holds an empty string would still
    // add the fragment. The value brings its own sign, and the percent sign is added here.
    if (receiptsChange)
        out += QStringLiteral(", поступления ") + *receiptsChange + QStringLiteral(" %");
    // Inside this method the parameter hides the label method extraPayment(), so the name means
    // the optional amount. Any currency sign has to be part of that amount.
    if (extraPayment)
        out += QStringLiteral(", дополнительный платёж ") + *extraPayment;
    return out;
}
// A shift in days always carries its sign: +0, +5, −5 (the minus sign, not a hyphen).
QString FinanceTexts::_signedDays(int days) {
    if (days >= 0)
        return u'+' + QString::number(days);
    // The minus is written separately, so the number after it must be positive. Widening to qint64
    // before negating matters for the smallest int: −2147483648 has no positive counterpart in
    // int, and negating it there would overflow.
    return QChar(0x2212) + QString::number(-qint64(days));
}

// The table is built once, on the first call, and lives until the program ends, so a caller may
// keep the reference. Its keys are spelled the same in the Kazakh table, and a renamed code has to
// change in both. The label tables below follow the same pattern.
const TextMap& FinanceTexts::cashflowSections() const {
    static const TextMap labels{
        {QStringLiteral("OPERATING"), QStringLiteral("Операционная деятельность")},
        {QStringLiteral("INVESTING"), QStringLiteral("Инвестиционная деятельность")},
        {QStringLiteral("FINANCING"), QStringLiteral("Финансовая деятельность")},
        {QStringLiteral("TRANSFER"), QStringLiteral("Переводы между своими счетами")},
    };
    return labels;
}
const TextMap& FinanceTexts::budgetScenarios() const {
    static const TextMap labels{
        {QStringLiteral("BASE"), QStringLiteral("Базовый")},
        {QStringLiteral("OPTIMISTIC"), QStringLiteral("Оптимистичный")},
        {QStringLiteral("PESSIMISTIC"), QStringLiteral("Пессимистичный")},
    };
    return labels;
}
// The label for ACTIVE is feminine because it describes "версия", whereas the budgetScenarios
// labels are masculine to agree with "сценарий".
const TextMap& FinanceTexts::budgetVersionStatuses() const {
    static const TextMap labels{
        {QStringLiteral("DRAFT"), QStringLiteral("Черновик")},
        {QStringLiteral("ACTIVE"), QStringLiteral("Действующая")},
        {QStringLiteral("ARCHIVED"), QStringLiteral("В архиве")},
    };
    return labels;
}
// OTHER is an ordinary key, not a fallback: the table itself offers nothing for an unlisted code,
// so handling that case is up to the lookup.
const TextMap& FinanceTexts::obligationKinds() const {
    static const TextMap labels{
        {QStringLiteral("SUPPLIER"), QStringLiteral("Поставщик")},
        {QStringLiteral("RENT"), QStringLiteral("Аренда")},
        {QStringLiteral("SALARY"), QStringLiteral("Зарплата")},
        {QStringLiteral("TAX"), QStringLiteral("Налог")},
        {QStringLiteral("LOAN"), QStringLiteral("Кредит")},
        {QStringLiteral("UTILITY"), QStringLiteral("Коммунальные")},
        {QStringLiteral("MARKETING"), QStringLiteral("Маркетинг")},
        {QStringLiteral("OTHER"), QStringLiteral("Прочее")},
    };
    return labels;
}
// The participles are neuter to agree with "обязательство", so they would not fit next to a
// masculine noun such as "платёж".
const TextMap& FinanceTexts::obligationStatuses() const {
    static const TextMap labels{
        {QStringLiteral("PLANNED"), QStringLiteral("План")},
        {QStringLiteral("APPROVED"), QStringLiteral("Утверждено")},
        {QStringLiteral("PARTIALLY_PAID"), QStringLiteral("Оплачено частично")},
        {QStringLiteral("PAID"), QStringLiteral("Оплачено")},
        {QStringLiteral("CANCELLED"), QStringLiteral("Отменено")},
    };
    return labels;
}
const TextMap& FinanceTexts::priorities() const {
    static const TextMap labels{
        {QStringLiteral("LOW"), QStringLiteral("Низкий")},
        {QStringLiteral("NORMAL"), QStringLiteral("Обычный")},
        {QStringLiteral("HIGH"), QStringLiteral("Высокий")},
        {QStringLiteral("CRITICAL"), QStringLiteral("Критичный")},
    };
    return labels;
}
const TextMap& FinanceTexts::receiptKinds() const {
    static const TextMap labels{
        {QStringLiteral("ACQUIRING"), QStringLiteral("Эквайринг")},
        {QStringLiteral("AGGREGATOR"), QStringLiteral("Агрегатор")},
        {QStringLiteral("RECEIVABLE"), QStringLiteral("Дебиторка")},
        {QStringLiteral("OTHER"), QStringLiteral("Прочее")},
    };
    return labels;
}
// CANCELLED is also a key of obligationStatuses, but the tables are independent: rewording it in
// one leaves the other as it was.
const TextMap& FinanceTexts::receiptStatuses() const {
    static const TextMap labels{
        {QStringLiteral("EXPECTED"), QStringLiteral("Ожидается")},
        {QStringLiteral("RECEIVED"), QStringLiteral("Получено")},
        {QStringLiteral("CANCELLED"), QStringLiteral("Отменено")},
    };
    return labels;
}
// These codes share no key with the ones sourceLabel translates: payroll is PAYROLL_PERIOD here
// but PAYROLL_LINE there. Passing these codes to sourceLabel would give only its general word.
const TextMap& FinanceTexts::sourceKinds() const {
    static const TextMap labels{
        {QStringLiteral("SUPPLIER_INVOICE"), QStringLiteral("Накладная поставщика")},
        {QStringLiteral("PURCHASE_ORDER"), QStringLiteral("Заказ поставщику")},
        {QStringLiteral("PAYROLL_PERIOD"), QStringLiteral("Ведомость зарплаты")},
    };
    return labels;
}

QString FinanceTexts::above() const {
    return QStringLiteral("выше 35\u00a0%");
}
QString FinanceTexts::dishCostNote() const {
    return QStringLiteral(
        "Себестоимость по техкартам проданных блюд. Отмечены блюда, где она выше 35 % выручки");
}
// For example, 300 spent on dishes and packaging against net revenue of 1000 is 300 ÷ 1000 × 100 =
// 30.
QString FinanceTexts::foodCostHint() const {
    return QStringLiteral("Себестоимость проданных блюд по техкартам и упаковки ÷ чистая выручка × 100");
}
// With net revenue of 1000 and a cost of 350 the gross profit is 650, and the margin 650 ÷ 1000 ×
// 100 = 65.
QString FinanceTexts::grossMarginHint() const {
    return QStringLiteral("Валовая прибыль (чистая выручка − себестоимость) ÷ чистая выручка × 100");
}
QString FinanceTexts::laborHint() const {
    return QStringLiteral("Начисленная зарплата сотрудников (ФОТ) за период ÷ чистая выручка × 100");
}
QString FinanceTexts::netRevenueHint() const {
    return QStringLiteral("Чистая выручка: выручка заказов после скидок, промокодов и возвратов гостям");
}
QString FinanceTexts::operatingProfitHint() const {
    return QStringLiteral("Валовая прибыль минус все операционные расходы периода");
}
QString FinanceTexts::pnl() const {
    return QStringLiteral("ОПиУ");
}
// The formula ties the four cash flow figures together: 100 at the start, 50 in and 30 out leave
// 120.
QString FinanceTexts::closingBalanceHint() const {
    return QStringLiteral("Остаток на начало + приток − отток");
}
QString FinanceTexts::inflowHint() const {
    return QStringLiteral("Все поступления денег за период: выручка, зачисления, прочие поступления");
}
QString FinanceTexts::narrowPeriod() const {
    return QStringLiteral("Сузьте период, чтобы увидеть остальные операции строки");
}
QString FinanceTexts::openingBalanceHint() const {
    return QStringLiteral("Деньги на выбранных счетах на начало периода по проведённым операциям");
}
QString FinanceTexts::outflowHint() const {
    return QStringLiteral("Все выплаты за период: расходы, зарплата, налоги, платежи поставщикам");
}
QString FinanceTexts::calendar30() const {
    return QStringLiteral("Календарь на 30 дней");
}
QString FinanceTexts::cashNowHint() const {
    return QStringLiteral("Сумма остатков счетов сейчас по проведённым операциям");
}
// The example in the label shows that a decrease is typed with a minus: −20 turns receipts of 1000
// into 800.
QString FinanceTexts::changeReceipts() const {
    return QStringLiteral("Изменить поступления на, % (−20: меньше на пятую часть)");
}
QString FinanceTexts::delayReceipts() const {
    return QStringLiteral("Задержать все ожидаемые поступления на, дней");
}
// The label fixes both the day (tomorrow) and the currency, so the field itself asks only for a
// number.
QString FinanceTexts::extraPayment() const {
    return QStringLiteral("Дополнительный платёж завтра, ₸");
}
QString FinanceTexts::fromSourceNote() const {
    return QStringLiteral(
        "Сумма и контрагент берутся из документа. Ведомость зарплаты даёт обязательство каждому филиалу.");
}
// Names the first day of the gap, the shortage and the lowest balance, the same facts that
// gapDetails and gapLong fill with values.
QString FinanceTexts::gapHint() const {
    return QStringLiteral(
        "Первый день прогноза, когда денег не хватит на платежи, сколько не хватит и самый низкий остаток");
}
// Concerns payments only; delayReceipts asks for the separate shift of receipts. whatIfName
// likewise reports the two shifts apart.
QString FinanceTexts::moveObligations() const {
    return QStringLiteral("Перенести все неоплаченные обязательства на, дней");
}
QString FinanceTexts::nothingSaved() const {
    return QStringLiteral("Ничего не сохранено.");
}
// The label promises that an empty field means the whole remainder, so the form has to treat empty
// input that way and not as zero or an error.
QString FinanceTexts::payAmount() const {
    return QStringLiteral("Сумма, ₸ (пусто: остаток целиком)");
}
QString FinanceTexts::planNote() const {
    return QStringLiteral("План не уменьшает остаток счёта: деньги уйдут только оплатой.");
}
// Tells the user how the entry is weighted: 100 000 at 60 % counts as 60 000 in the forecast.
QString FinanceTexts::probability() const {
    return QStringLiteral("Вероятность, % (прогноз берёт сумму × вероятность)");
}
QString FinanceTexts::receivedDone() const {
    return QStringLiteral("Поступление закрыто операцией, которой пришли деньги");
}
// The 30 days are part of the sentence, not a parameter, so the text must change together with the
// period that is searched.
QString FinanceTexts::receivedNone() const {
    return QStringLiteral("За последние 30 дней нет проведённых поступлений денег. Сначала проведите "
                          "поступление, затем отметьте получение.");
}
// Promises that calculating a scenario leaves the calendar as it is; a change that made the
// calculation save anything would make this text false.
QString FinanceTexts::whatIfNote() const {
    return QStringLiteral("Сценарий считается и показывается; календарь не меняется. Решение: перенос срока "
                          "с причиной или отмена.");
}

// Labels the screens name.
QString FinanceTexts::dishCost() const {
    return QStringLiteral("Себестоимость блюд");
}
QString FinanceTexts::foodCostPct() const {
    return QStringLiteral("Себестоимость продуктов, % выручки");
}
QString FinanceTexts::foodCostPctShort() const {
    return QStringLiteral("Себестоимость продуктов,\u00a0%");
}
QString FinanceTexts::foodToRevenue() const {
    return QStringLiteral("продукты к выручке");
}
QString FinanceTexts::grossMargin() const {
    return QStringLiteral("Валовая маржа");
}
QString FinanceTexts::laborPct() const {
    return QStringLiteral("Зарплаты, % выручки");
}
QString FinanceTexts::laborToRevenue() const {
    return QStringLiteral("ФОТ к выручке");
}
QString FinanceTexts::noPrimaryOperations() const {
    return QStringLiteral("Первичных операций нет");
}
QString FinanceTexts::operatingProfit() const {
    return QStringLiteral("Операционная прибыль");
}
QString FinanceTexts::whatIsMissing() const {
    return QStringLiteral("Чего не хватает:");
}
QString FinanceTexts::byDays() const {
    return QStringLiteral("По дням");
}
QString FinanceTexts::byMonths() const {
    return QStringLiteral("По месяцам");
}
QString FinanceTexts::cfOpenOrder() const {
    return QStringLiteral("Открыть заказ");
}
QString FinanceTexts::cfPeriodHint() const {
    return QStringLiteral("Нажмите на строку, чтобы увидеть её операции");
}
QString FinanceTexts::noMovements() const {
    return QStringLiteral("Движений денег не было");
}
QString FinanceTexts::noPeriods() const {
    return QStringLiteral("Нет периодов");
}
QString FinanceTexts::copyPlanFrom() const {
    return QStringLiteral("Скопировать план из");
}
// Uses the same adjective as the ACTIVE label in budgetVersionStatuses, so rewording that status
// affects this button text too.
QString FinanceTexts::makeActive() const {
    return QStringLiteral("Сделать действующей");
}
QString FinanceTexts::newPlanVersion() const {
    return QStringLiteral("Новая версия плана");
}
QString FinanceTexts::newVersion() const {
    return QStringLiteral("Новая версия");
}
QString FinanceTexts::noCategories() const {
    return QStringLiteral("Статей нет");
}
// Starts in lower case, so it reads as part of a longer phrase and not as a heading.
QString FinanceTexts::otherScenario() const {
    return QStringLiteral("другой");
}
QString FinanceTexts::planTenge() const {
    return QStringLiteral("План, ₸");
}
QString FinanceTexts::planVersion() const {
    return QStringLiteral("Версия плана");
}
QString FinanceTexts::savePlan() const {
    return QStringLiteral("Сохранить план");
}
QString FinanceTexts::scenario() const {
    return QStringLiteral("Сценарий");
}
QString FinanceTexts::allAccounts() const {
    return QStringLiteral("Все счета");
}
QString FinanceTexts::calculate() const {
    return QStringLiteral("Посчитать");
}
QString FinanceTexts::cashGap() const {
    return QStringLiteral("Кассовый разрыв");
}
QString FinanceTexts::cashNow() const {
    return QStringLiteral("Деньги сейчас");
}
QString FinanceTexts::expectedReceipt() const {
    return QStringLiteral("Ожидаемое поступление");
}
QString FinanceTexts::expectedReceipts() const {
    return QStringLiteral("Ожидаемые поступления");
}
// Plain name of the payment; extraPayment() is the longer label with the day and the currency.
QString FinanceTexts::extraPaymentTitle() const {
    return QStringLiteral("Дополнительный платёж");
}
QString FinanceTexts::forecastAtEnd() const {
    return QStringLiteral("Прогноз на конец");
}
QString FinanceTexts::fromSource() const {
    return QStringLiteral("Из документа");
}
QString FinanceTexts::fromSourceTitle() const {
    return QStringLiteral("Обязательство из документа");
}
QString FinanceTexts::gap() const {
    return QStringLiteral("Разрыв");
}
// Nominative, where byDays has the "По дням" form, so the two do not fit the same sentence.
QString FinanceTexts::groupDays() const {
    return QStringLiteral("Дни");
}
QString FinanceTexts::groupMonths() const {
    return QStringLiteral("Месяцы");
}
QString FinanceTexts::groupWeeks() const {
    return QStringLiteral("Недели");
}
QString FinanceTexts::horizon() const {
    return QStringLiteral("Горизонт");
}
QString FinanceTexts::inForecast() const {
    return QStringLiteral("В прогнозе");
}
// cfDrillTotals spells out this word and "отток" itself instead of calling inflow() and outflow(),
// so a change of term has to be made there as well.
QString FinanceTexts::inflow() const {
    return QStringLiteral("Приток");
}
QString FinanceTexts::markReceived() const {
    return QStringLiteral("Отметить полученным");
}
QString FinanceTexts::move() const {
    return QStringLiteral("Перенести");
}
QString FinanceTexts::newObligation() const {
    return QStringLiteral("Новое обязательство");
}
QString FinanceTexts::noGap() const {
    return QStringLiteral("Разрыва нет");
}
QString FinanceTexts::noObligations() const {
    return QStringLiteral("Обязательств нет");
}
QString FinanceTexts::noSourceDocuments() const {
    return QStringLiteral("Подходящих документов нет");
}
QString FinanceTexts::nothingPlanned() const {
    return QStringLiteral("Платежей и поступлений не запланировано");
}
QString FinanceTexts::obligation() const {
    return QStringLiteral("Обязательство");
}
QString FinanceTexts::obligations() const {
    return QStringLiteral("Обязательства");
}
QString FinanceTexts::outflow() const {
    return QStringLiteral("Отток");
}
QString FinanceTexts::overdue() const {
    return QStringLiteral("Просрочено");
}
QString FinanceTexts::pay() const {
    return QStringLiteral("Оплатить");
}
QString FinanceTexts::paymentDocument() const {
    return QStringLiteral("Платёжный документ");
}
QString FinanceTexts::priority() const {
    return QStringLiteral("Приоритет");
}
// Bare word without the unit and formula that probability() gives.
QString FinanceTexts::probabilityColumn() const {
    return QStringLiteral("Вероятность");
}
QString FinanceTexts::what() const {
    return QStringLiteral("Что");
}
QString FinanceTexts::whatIf() const {
    return QStringLiteral("Что если");
}
// Repeats the phrase of whatIf() in quotes instead of building on it, so the two have to be edited
// together.
QString FinanceTexts::whatIfTitle() const {
    return QStringLiteral("Сценарий «Что если»");
}
QString FinanceTexts::whatWeExpect() const {
    return QStringLiteral("Что ожидаем");
}
QString FinanceTexts::whatWePay() const {
    return QStringLiteral("Что платим");
}
