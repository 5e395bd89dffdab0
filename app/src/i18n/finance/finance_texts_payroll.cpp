// Texts of the payroll page: periods and their states, the control before a calculation, the table
// of lines with its phone layout, the breakdown of a line, adjustments and the waiving of fines.
#include "i18n/finance/finance_texts.h"

#include "format/display_forms.h"
#include "i18n/tabro_strings.h"

// Builds the Russian wording of the payroll page as QString values: sentences joined from parts
// the caller has prepared, fixed captions, and tables that turn codes into labels. Amounts and
// rates arrive as finished text and are printed as given, while counts arrive as int so that
// textsCount() can print them and a matching word form can be picked. The code tables are
// function-local statics, built on first use and shared by later calls. Some results are fragments
// for joining: the leading comma of waivedCount() fits the tail of finesByThresholds(), and
// laborNote() fits the note of laborPhone().
QString FinanceTexts::monthPeriodName(const QString& month) const {
    return QStringLiteral("Зарплата ") + month;
}
// Takes the month and the year from last alone and only the day number from first, so both dates
// must lie in one month. For 1 and 15 March 2025 the parts are "Зарплата с 1 по ", the kit's text
// for 15 March, then " 2025"; a range from 20 February to 5 March would read as 20 to 5 March.
QString FinanceTexts::halfMonthPeriodName(const QDate& first, const QDate& last) const {
    // The kit is requested by the fixed code "ru", so the month text agrees with the Russian words
    // around it whatever language is in use elsewhere.
    const TabroStrings& kit = TabroStrings::forLanguage(QStringLiteral("ru"));
    return QStringLiteral("Зарплата с ") + QString::number(first.day()) + QStringLiteral(" по ") +
           kit.dayMonth(last.day(), last.month()) + u' ' + QString::number(last.year());
}
QString FinanceTexts::datesFromToTitle(const QString& from, const QString& to) const {
    return QStringLiteral("С ") + from + QStringLiteral(" по ") + to;
}
// Joined with + and not with arg(), so a percent sign or a "%1" inside the reason is printed as it
// stands. Keep that when changing the other sentences that carry reasons or names.
QString FinanceTexts::cannotApprove(const QString& reason) const {
    return QStringLiteral("Утвердить нельзя: ") + reason;
}
QString FinanceTexts::accruedWithheld(const QString& accrued, const QString& withheld) const {
    return QStringLiteral("Начислено ") + accrued + QStringLiteral(" · удержано ") + withheld;
}
// Makes two lines in one string: position, branch and shifts before the line break, both sums
// after it. The view has to honour the \n. The same number goes to textsCount() and _shiftWord(),
// so that the figure and the word after it agree.
QString FinanceTexts::phoneLine(const QString& position, const QString& branch, int shifts,
                                const QString& accrued, const QString& withheld) const {
    return position + QStringLiteral(" · ") + branch + QStringLiteral(" · ") + textsCount(shifts) + u' ' +
           _shiftWord(shifts) + QStringLiteral("\nначислено ") + accrued + QStringLiteral(" · удержано ") +
           withheld;
}
// The abbreviation "сотр." fits any number, so no plural form is picked. The text opens with the
// words for "payable" but prints only the withheld sum; the payable one is not among the
// parameters.
QString FinanceTexts::phoneTotals(const QString& withheld, int employees) const {
    return QStringLiteral("к выплате · удержано ") + withheld + QStringLiteral(" · ") +
           textsCount(employees) + QStringLiteral(" сотр.");
}
// The percent sign stands once, after max, and covers both bounds, so min and max must come
// without one: "25", "30" and "900 000" give "цель от 25 до 30 %, выручка 900 000".
QString FinanceTexts::laborNote(const QString& min, const QString& max, const QString& revenue) const {
    return QStringLiteral("цель от ") + min + QStringLiteral(" до ") + max + QStringLiteral(" %, выручка ") +
           revenue;
}
// No percent sign is added to share, unlike the bounds in laborNote(), so the caller has to
// include it.
QString FinanceTexts::laborPhone(const QString& share, const QString& note) const {
    return QStringLiteral("Зарплата от выручки: ") + share + QStringLiteral(", ") + note;
}
QString FinanceTexts::finesNote(const QString& amount) const {
    return QStringLiteral("штрафы ") + amount;
}
// Gives the heading of a breakdown component. A code outside the table yields an empty string and
// not the code itself, so a new component needs a row here before its heading can be seen.
QString FinanceTexts::componentTitle(const QString& code) const {
    // Static, so the table is built on the first call only; C++ runs this initialisation once even
    // when several threads arrive together.
    static const TextMap titles{
        {QStringLiteral("BASE_SHIFT"), QStringLiteral("База: за смены")},
        {QStringLiteral("BASE_HOUR"), QStringLiteral("База: за часы")},
        {QStringLiteral("BASE_FIXED"), QStringLiteral("База: оклад")},
        {QStringLiteral("DELIVERY"), QStringLiteral("Доставки")},
        {QStringLiteral("BONUS"), QStringLiteral("Премия")},
        {QStringLiteral("DAY_MARK"), QStringLiteral("Оплачиваемый день без смены")},
        {QStringLiteral("FINE_LATE"), QStringLiteral("Штраф за опоздание")},
        {QStringLiteral("FINE_EARLY"), QStringLiteral("Штраф за ранний уход")},
        {QStringLiteral("OVERTIME"), QStringLiteral("Переработка")},
        {QStringLiteral("MEAL"), QStringLiteral("Еда в счёт зарплаты")},
        {QStringLiteral("TILL_SHORTAGE"), QStringLiteral("Недостача кассы")},
        {QStringLiteral("TILL_SHORTAGE_RETURN"), QStringLiteral("Возврат удержания")},
    };
    return titles.value(code).value_or(QString());
}
// Writes the multiplication out without computing it: rate is text, and the product has to be
// shown separately.
QString FinanceTexts::shiftsTimesRate(int count, const QString& rate) const {
    return textsCount(count) + u' ' + _shiftWord(count) + QStringLiteral(" × ") + rate;
}
QString FinanceTexts::hoursTimesRate(const QString& hours, const QString& rate) const {
    return hours + QStringLiteral(" ч × ") + rate;
}
// The three forms go to plural() in the order Russian counts need: 1 доставка, 3 доставки, 5
// доставок. Swapping them still compiles and gives wrong endings. The closing words say that only
// orders the courier delivered are counted, so count has to match that;
// deliveriesWithNotDelivered() words the other case.
QString FinanceTexts::deliveriesTimesRate(int count, const QString& rate) const {
    return textsCount(count) + u' ' +
           plural(count, QStringLiteral("доставка"), QStringLiteral("доставки"), QStringLiteral("доставок")) +
           QStringLiteral(" × ") + rate + QStringLiteral(", только довезённые им");
}
// notDelivered is worded as a part of count, not as an addition to it: 12 and 2 mean twelve at
// this rate, two of them not handed over. The quoted mark repeats the text of notDeliveredMark(),
// so change both together.
QString FinanceTexts::deliveriesWithNotDelivered(int count, const QString& rate, int notDelivered) const {
    return textsCount(count) + QStringLiteral(" × ") + rate + QStringLiteral(", из них «Не вручён»: ") +
           textsCount(notDelivered);
}
QString FinanceTexts::deliveriesInZone(const QString& zone) const {
    return QStringLiteral("Доставки: ") + zone;
}
QString FinanceTexts::bonusDaily(int days) const {
    return textsCount(days) + QStringLiteral(" дн. на смене по ступеням дня");
}
// The two results are independent: actual may be absent while met still decides the ending, so
// nullopt with false reads "факт нет данных, не выполнено". An optional holding an empty string
// counts as present and leaves a gap after "факт"; missing data has to come as nullopt.
QString FinanceTexts::bonusCondition(const QString& measure, const std::optional<QString>& actual,
                                     bool met) const {
    return measure + QStringLiteral(": факт ") + actual.value_or(QStringLiteral("нет данных")) +
           QStringLiteral(", ") + (met ? QStringLiteral("выполнено") : QStringLiteral("не выполнено"));
}
QString FinanceTexts::conditionsMet(bool met) const {
    return met ? QStringLiteral("Условия выполнены") : QStringLiteral("Условия не выполнены");
}
QString FinanceTexts::dayMark(const QString& dayType, const QString& date, const QString& multiplier) const {
    return dayType + u' ' + date + QStringLiteral(", множитель ") + multiplier;
}
QString FinanceTexts::overtimeNote(const QString& hours, const QString& rate) const {
    return hours + QStringLiteral(" ч × ") + rate + QStringLiteral(" после конца смены по плану");
}
// minutes is passed on to _span() as a QVariant, so the wording of the duration is settled there
// and not here.
QString FinanceTexts::overtimeOf(const QString& date, const QVariant& minutes,
                                 const QString& plannedEnd) const {
    return date + QStringLiteral(": ") + _span(minutes) + QStringLiteral(" после конца смены по плану, ") +
           plannedEnd;
}
// The number follows a colon, so the noun keeps one form for any count. tillShortages() and
// shortageReturns() avoid the plural choice in the same way.
QString FinanceTexts::meals(int count) const {
    return QStringLiteral("заказов в счёт зарплаты: ") + textsCount(count);
}
QString FinanceTexts::tillShortages(int count) const {
    return QStringLiteral("смен кассы: ") + textsCount(count) + QStringLiteral(", удержание создала касса");
}
QString FinanceTexts::shortageReturns(int count) const {
    return QStringLiteral("недостача отменена после утверждения периода: ") + textsCount(count);
}
QString FinanceTexts::tillShiftOf(const QString& date, const QString& amount) const {
    return QStringLiteral("Смена кассы ") + date + QStringLiteral(": ") + amount;
}
// date is the day of the cancellation, while period names the pay period in which the money was
// withheld.
QString FinanceTexts::deductionReturned(const QString& period, const QString& date,
                                        const QString& reason) const {
    return QStringLiteral("Удержано в периоде «") + period + QStringLiteral("», отменено ") + date +
           QStringLiteral(": ") + reason;
}
// waived is appended with no separator: pass the result of waivedCount(), which brings its own
// comma, or an empty string to leave the tail out. With waivedCount(1) the text ends in "по
// порогам сети, снято 1".
QString FinanceTexts::finesByThresholds(int count, const QString& waived) const {
    return textsCount(count) + u' ' + _shiftWord(count) + QStringLiteral(" по порогам сети") + waived;
}
// Zero gets no special treatment and prints "снято 0", so the caller decides whether this tail is
// wanted at all.
QString FinanceTexts::waivedCount(int count) const {
    return QStringLiteral(", снято ") + textsCount(count);
}
QString FinanceTexts::waiveFineOn(const QString& date) const {
    return QStringLiteral("Снять штраф ") + date;
}
QString FinanceTexts::waived(const QString& date, const QString& amount, const QString& reason) const {
    return QStringLiteral("Снят ") + date + QStringLiteral(": ") + amount + QStringLiteral(", ") + reason;
}
QString FinanceTexts::adjustmentOf(const QString& employee) const {
    return employee + QStringLiteral(": начисление или удержание");
}
QString FinanceTexts::catalogueItem(bool penalty, const QString& name, const QString& amount) const {
    // The parentheses are needed because + binds tighter than ?:. Without them a penalty would
    // read just "Штраф", and the name and amount would appear only for a bonus.
    return (penalty ? QStringLiteral("Штраф") : QStringLiteral("Премия")) + QStringLiteral(": ") + name +
           QStringLiteral(", ") + amount;
}

// Returns a reference to a static table, valid until the program ends, so no copy is needed. The
// lookup is left to the caller, who also has to handle a code that has no row. The other methods
// returning a TextMap work the same way.
const TextMap& FinanceTexts::payrollStatuses() const {
    static const TextMap labels{
        {QStringLiteral("DRAFT"), QStringLiteral("Черновик")},
        {QStringLiteral("CALCULATED"), QStringLiteral("Рассчитан")},
        {QStringLiteral("APPROVED"), QStringLiteral("Утверждён")},
        {QStringLiteral("CLOSED"), QStringLiteral("Закрыт")},
    };
    return labels;
}
const TextMap& FinanceTexts::shiftProblems() const {
    static const TextMap labels{
        {QStringLiteral("NOT_CLOSED"), QStringLiteral("смена не закрыта")},
        {QStringLiteral("TOO_LONG"), QStringLiteral("слишком длинная смена")},
    };
    return labels;
}
// The endings are feminine to agree with "смена", while payrollStatuses() is masculine for
// "период". CLOSED is in both, as "Закрыта" and "Закрыт", so one table cannot stand in for the
// other.
const TextMap& FinanceTexts::shiftStatuses() const {
    static const TextMap labels{
        {QStringLiteral("OPEN"), QStringLiteral("Открыта")},
        {QStringLiteral("CLOSED"), QStringLiteral("Закрыта")},
        {QStringLiteral("PROBLEM"), QStringLiteral("Проблемная")},
        {QStringLiteral("CORRECTED"), QStringLiteral("Исправлена")},
        {QStringLiteral("AUTO_CLOSED"), QStringLiteral("Закрыта автоматически")},
    };
    return labels;
}
const TextMap& FinanceTexts::bonusMetrics() const {
    static const TextMap labels{
        {QStringLiteral("BRANCH_REVENUE"), QStringLiteral("Выручка филиала")},
        {QStringLiteral("BRANCH_ORDERS"), QStringLiteral("Заказов филиала")},
        {QStringLiteral("BRANCH_AVG_CHECK"), QStringLiteral("Средний чек филиала")},
        {QStringLiteral("BRANCH_FOOD_COST_PCT"),
         QStringLiteral("Себестоимость продуктов филиала, % выручки")},
        {QStringLiteral("BRANCH_WRITE_OFFS"), QStringLiteral("Списания филиала")},
        {QStringLiteral("BRANCH_WRITE_OFF_PCT"), QStringLiteral("Списания филиала, % выручки")},
        {QStringLiteral("EMPLOYEE_SHIFTS"), QStringLiteral("Смен сотрудника")},
        {QStringLiteral("EMPLOYEE_HOURS"), QStringLiteral("Часов сотрудника")},
        {QStringLiteral("EMPLOYEE_DELIVERIES"), QStringLiteral("Доставок сотрудника")},
        {QStringLiteral("EMPLOYEE_LATE_DELIVERIES"), QStringLiteral("Опозданий сотрудника")},
        {QStringLiteral("EMPLOYEE_LATE_DELIVERY_PCT"), QStringLiteral("Опозданий сотрудника,\u00a0%")},
        {QStringLiteral("EMPLOYEE_AVG_DELIVERY_MINUTES"), QStringLiteral("Среднее время доставки")},
        {QStringLiteral("EMPLOYEE_BASE"), QStringLiteral("База сотрудника (оклад + доставки)")},
    };
    return labels;
}
// Covers six of the codes known to componentTitle(), in shorter wording; fines, meals, day marks
// and till shortages have no row here. A new kind of pay needs a row in both to have both texts.
const TextMap& FinanceTexts::componentKinds() const {
    static const TextMap labels{
        {QStringLiteral("BASE_SHIFT"), QStringLiteral("За смены")},
        {QStringLiteral("BASE_HOUR"), QStringLiteral("За часы")},
        {QStringLiteral("BASE_FIXED"), QStringLiteral("Фикс")},
        {QStringLiteral("DELIVERY"), QStringLiteral("За доставки")},
        {QStringLiteral("BONUS"), QStringLiteral("Премия")},
        {QStringLiteral("OVERTIME"), QStringLiteral("Переработка")},
    };
    return labels;
}

QString FinanceTexts::approveFromNetwork() const {
    return QStringLiteral("Утверждается из вида всей сети");
}
QString FinanceTexts::fixShifts() const {
    return QStringLiteral("Исправьте смены в табеле, потом пересчитайте");
}
QString FinanceTexts::changedAfterClose() const {
    return QStringLiteral("Изменилось после закрытия: корректировка следующего периода");
}
QString FinanceTexts::problemShifts() const {
    return QStringLiteral("Незакрытые и проблемные смены (с ними период не утверждается)");
}
QString FinanceTexts::breakdownFailed() const {
    return QStringLiteral("Не удалось загрузить разбор");
}
QString FinanceTexts::byBonusRule() const {
    return QStringLiteral("по правилу премии");
}
// Counterpart of deliveriesInZone() for deliveries paid at the common rate, where there is no zone
// to name.
QString FinanceTexts::deliveriesOtherZones() const {
    return QStringLiteral("Доставки: общая ставка");
}
// The quotation marks are part of the returned text, so the caller adds none.
QString FinanceTexts::notDeliveredMark() const {
    return QStringLiteral("«Не вручён»");
}
QString FinanceTexts::accrue() const {
    return QStringLiteral("Начислить");
}
QString FinanceTexts::payrollReason() const {
    return QStringLiteral("Причина (сохранится в истории изменений)");
}
QString FinanceTexts::withhold() const {
    return QStringLiteral("Удержать");
}
// Tells the user that the line still holds the fine until the period is recalculated.
// fineWaivedRecalculated() is for when that has already happened; mixing them up would misstate
// the sums on screen.
QString FinanceTexts::fineWaived() const {
    return QStringLiteral("Штраф снят: он уйдёт из строки после пересчёта периода");
}
QString FinanceTexts::fineWaivedRecalculated() const {
    return QStringLiteral("Штраф снят, период пересчитан");
}
// Names the semicolon as the separator, so this text has to change together with the code that
// writes the copied table.
QString FinanceTexts::csvCopied() const {
    return QStringLiteral("Таблица скопирована: вставьте в Excel, разделитель «;»");
}

// Labels the screens name.
QString FinanceTexts::calculatePayroll() const {
    return QStringLiteral("Рассчитать");
}
QString FinanceTexts::calculated() const {
    return QStringLiteral("Период рассчитан");
}
QString FinanceTexts::calculatedWaiting() const {
    return QStringLiteral("Рассчитан · ждёт утверждения");
}
QString FinanceTexts::choosePeriod() const {
    return QStringLiteral("Выберите период");
}
QString FinanceTexts::closePeriod() const {
    return QStringLiteral("Закрыть период");
}
QString FinanceTexts::newPayrollPeriod() const {
    return QStringLiteral("Новый период зарплаты");
}
QString FinanceTexts::newPeriod() const {
    return QStringLiteral("Новый период");
}
QString FinanceTexts::openTimesheet() const {
    return QStringLiteral("Открыть табель");
}
QString FinanceTexts::periodApproved() const {
    return QStringLiteral("Период утверждён");
}
QString FinanceTexts::periodClosed() const {
    return QStringLiteral("Период закрыт");
}
QString FinanceTexts::unapprove() const {
    return QStringLiteral("Снять утверждение");
}
QString FinanceTexts::bonusRules() const {
    return QStringLiteral("Правила премий");
}
QString FinanceTexts::controlTitle() const {
    return QStringLiteral("Контроль перед расчётом");
}
QString FinanceTexts::kpiWithoutData() const {
    return QStringLiteral("Показатели без данных");
}
QString FinanceTexts::noPayRule() const {
    return QStringLiteral("Нет правила оплаты");
}
QString FinanceTexts::readyToCalculate() const {
    return QStringLiteral("Всё готово к расчёту");
}
QString FinanceTexts::base() const {
    return QStringLiteral("База");
}
QString FinanceTexts::bonuses() const {
    return QStringLiteral("Премии");
}
// Genitive plural, which reads as "number of" in a Russian heading; employees(), hours() and
// shiftsColumn() use the same form.
QString FinanceTexts::deliveriesColumn() const {
    return QStringLiteral("Доставок");
}
QString FinanceTexts::employees() const {
    return QStringLiteral("Сотрудников");
}
QString FinanceTexts::forDeliveries() const {
    return QStringLiteral("За доставки");
}
QString FinanceTexts::hours() const {
    return QStringLiteral("Часов");
}
QString FinanceTexts::laborOfRevenue() const {
    return QStringLiteral("Зарплата от выручки");
}
// Speaks of a period without accruals in the chosen branch; notCalculated() is the message for a
// period that has no calculation yet.
QString FinanceTexts::noLinesInBranch() const {
    return QStringLiteral("В этом филиале в периоде нет начислений");
}
QString FinanceTexts::notCalculated() const {
    return QStringLiteral("Период ещё не рассчитан");
}
QString FinanceTexts::noRevenue() const {
    return QStringLiteral("нет выручки");
}
QString FinanceTexts::payable() const {
    return QStringLiteral("К выплате");
}
QString FinanceTexts::shiftsColumn() const {
    return QStringLiteral("Смен");
}
QString FinanceTexts::addOrWithhold() const {
    return QStringLiteral("Начисление или удержание");
}
QString FinanceTexts::addition() const {
    return QStringLiteral("Начисление");
}
QString FinanceTexts::deduction() const {
    return QStringLiteral("Удержание");
}
// Capitalised to stand alone; bonusCondition() spells the same verdict in lower case itself, so a
// change of wording has to be made in both places.
QString FinanceTexts::met() const {
    return QStringLiteral("Выполнено");
}
QString FinanceTexts::notMet() const {
    return QStringLiteral("Не выполнено");
}
QString FinanceTexts::shiftsAndOrders() const {
    return QStringLiteral("Смены и заказы");
}
QString FinanceTexts::noSources() const {
    return QStringLiteral("Источников нет");
}
QString FinanceTexts::quantity() const {
    return QStringLiteral("Кол-во");
}
QString FinanceTexts::fromCatalogue() const {
    return QStringLiteral("Что за корректировка");
}
// The way out of the fromCatalogue() choice: the user fills the adjustment in by hand.
QString FinanceTexts::withoutCatalogue() const {
    return QStringLiteral("Другая, заполню сам");
}
QString FinanceTexts::waiveFine() const {
    return QStringLiteral("Снять штраф");
}
QString FinanceTexts::whyWaived() const {
    return QStringLiteral("Почему штраф снят");
}
QString FinanceTexts::excelTable() const {
    return QStringLiteral("Таблица для Excel");
}
