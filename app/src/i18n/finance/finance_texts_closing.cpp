// Texts of the approvals, the closing of weeks and months, and the finance inbox.
#include "i18n/finance/finance_texts.h"

#include "format/display_forms.h"

// Builds the Russian wording for approvals, week and month closing, and the finance inbox. Fixed
// labels come back as literals, while phrases with values join ready-made strings or counts
// formatted by textsCount to fixed text. Codes become words through constant tables built on first
// use, which are either searched inside the method or returned whole by reference. The methods
// decide nothing about whether a period may close or a payment is late; they only word it. Since
// Russian words agree in gender and number, months and weeks have separate status tables, and
// counted nouns go through plural.
QString FinanceTexts::waitingCount(int count) const {
    return QStringLiteral("Ждут вашего решения: ") + textsCount(count);
}
// The kind of a waiting document in words, looked up by its code. The codes are matched exactly as
// written here and are the same six that approvalDone knows, so a new kind needs a row in both
// tables.
QString FinanceTexts::approvalKind(const QString& code) const {
    static const TextMap kinds{
        {QStringLiteral("PAYROLL"), QStringLiteral("Зарплата")},
        {QStringLiteral("EXPENSE"), QStringLiteral("Расход")},
        {QStringLiteral("PAYMENT"), QStringLiteral("Платёж")},
        {QStringLiteral("RECIPE"), QStringLiteral("Техкарта")},
        {QStringLiteral("COURIER_TRANSFER"), QStringLiteral("Наличные курьера")},
        {QStringLiteral("TILL"), QStringLiteral("Смена кассы")},
    };
    // An unknown code gives an empty string, not the code itself, so the caller has to be ready
    // for a blank label.
    return kinds.value(code).value_or(QString());
}
// The message after an approval. Each kind has its own verb and ending, as in "Расход проведён"
// but "Зарплата утверждена", so the text can't be put together from approvalKind and one common
// word.
QString FinanceTexts::approvalDone(const QString& code) const {
    static const TextMap done{
        {QStringLiteral("PAYROLL"), QStringLiteral("Зарплата утверждена")},
        {QStringLiteral("EXPENSE"), QStringLiteral("Расход проведён")},
        {QStringLiteral("PAYMENT"), QStringLiteral("Платёж утверждён")},
        {QStringLiteral("RECIPE"), QStringLiteral("Техкарта утверждена")},
        {QStringLiteral("COURIER_TRANSFER"), QStringLiteral("Перевод подтверждён")},
        {QStringLiteral("TILL"), QStringLiteral("Смена кассы принята")},
    };
    // Unlike approvalKind, an unknown code still gives a readable general message, so the user is
    // told something even for a kind without a row.
    return done.value(code).value_or(QStringLiteral("Готово"));
}
// The title is put after the verb unchanged: "Расход" gives "Утвердить Расход". No case ending is
// added, so the title should read well in that place.
QString FinanceTexts::approveTitled(const QString& title) const {
    return QStringLiteral("Утвердить ") + title;
}
// The reason sits between a colon and a full stop that this method adds, so pass it without a stop
// of its own. The advice speaks of the timesheet and a recalculation, so the note suits payroll
// and not the other approval kinds.
QString FinanceTexts::blockedNote(const QString& reason) const {
    return QStringLiteral("Утвердить нельзя: ") + reason +
           QStringLiteral(". Исправьте в табеле, потом пересчитайте");
}
QString FinanceTexts::employeesCalculated(int count) const {
    return textsCount(count) + u' ' +
           plural(count, QStringLiteral("сотрудник"), QStringLiteral("сотрудника"),
                  QStringLiteral("сотрудников")) +
           QStringLiteral(" · рассчитан");
}
// Only the noun changes with the count, through _shiftWord; "с проблемой" fits after any of its
// three forms.
QString FinanceTexts::shiftsWithProblem(int count) const {
    return textsCount(count) + u' ' + _shiftWord(count) + QStringLiteral(" с проблемой");
}
QString FinanceTexts::perPortion(const QString& cost) const {
    return cost + QStringLiteral(" за порцию");
}
// The change comes in as finished text, sign and unit included: "+5 %" gives "+5 % к действующей".
// Nothing here adds a plus or a minus.
QString FinanceTexts::toActive(const QString& change) const {
    return change + QStringLiteral(" к действующей");
}
QString FinanceTexts::kaspiTransfer(const QString& courier) const {
    return QStringLiteral("Перевод Kaspi Gold · ") + courier;
}
// The status follows the masculine "Месяц", so the labels of periodStatuses agree with it and
// those of weekStatuses would not.
QString FinanceTexts::monthStatus(const QString& month, const QString& status) const {
    return QStringLiteral("Месяц ") + month + QStringLiteral(": ") + status;
}
QString FinanceTexts::weekText(const QString& period) const {
    return QStringLiteral("Неделя: ") + period;
}
// Both values arrive already formatted: "5 мая" and "12 000 ₸" give "5 мая: не хватает 12 000 ₸".
// The words already say that money is short, so the deficit should come without a minus.
QString FinanceTexts::gapShort(const QString& day, const QString& deficit) const {
    return day + QStringLiteral(": не хватает ") + deficit;
}
// Two accounts and five days read "2 сч., до 5 дн."; the abbreviations spare both nouns a plural
// form. Both arguments are int, so the compiler will not notice if they are swapped.
QString FinanceTexts::inTransitValue(int accounts, int days) const {
    return textsCount(accounts) + QStringLiteral(" сч., до ") + textsCount(days) + QStringLiteral(" дн.");
}
QString FinanceTexts::datesFromTo(const QString& from, const QString& to) const {
    return QStringLiteral("с ") + from + QStringLiteral(" по ") + to;
}
// "месяца" carries the genitive, so the month name can stay in its basic form: "май" gives
// "Закрытие месяца май".
QString FinanceTexts::inboxClosing(const QString& month) const {
    return QStringLiteral("Закрытие месяца ") + month;
}
// Each unit code leads to a pair: the name first, then the explanation. The order inside the pair
// matters, because both halves are plain strings and a swap would still compile.
const TextPairMap& FinanceTexts::closePeriodUnits() const {
    static const TextPairMap units{
        {QStringLiteral("DAY"),
         {QStringLiteral("День"), QStringLiteral("Сверка бизнес-дня каждого филиала")}},
        {QStringLiteral("WEEK"), {QStringLiteral("Неделя"), QStringLiteral("С понедельника по воскресенье")}},
        {QStringLiteral("MONTH"),
         {QStringLiteral("Месяц"), QStringLiteral("Снимок ОПиУ, документы задним числом не проводятся")}},
    };
    // The reference stays valid after the return because the table is a static local, built once
    // on the first call; a plain local here would leave the caller with a dangling reference.
    return units;
}
// "смена", "смены" or "смен" by the count; the payroll texts count shifts the same way.
QString FinanceTexts::_shiftWord(qint64 count) {
    // Called from a const method without being const itself, which works because it is a static
    // member; it can't use the state of an object.
    return plural(count, QStringLiteral("смена"), QStringLiteral("смены"), QStringLiteral("смен"));
}

// Masculine forms, for a month or a period. The whole table is returned, so the search and the
// answer to an unknown code are left to the caller, unlike in approvalKind.
const TextMap& FinanceTexts::periodStatuses() const {
    static const TextMap labels{
        {QStringLiteral("OPEN"), QStringLiteral("Открыт")},
        {QStringLiteral("CLOSING"), QStringLiteral("Закрывается")},
        {QStringLiteral("CLOSED"), QStringLiteral("Закрыт")},
    };
    return labels;
}
// The same codes as periodStatuses in the feminine, to agree with "неделя". Only "Закрывается" is
// the same in both, so the two tables can't be merged.
const TextMap& FinanceTexts::weekStatuses() const {
    static const TextMap labels{
        {QStringLiteral("OPEN"), QStringLiteral("Открыта")},
        {QStringLiteral("CLOSING"), QStringLiteral("Закрывается")},
        {QStringLiteral("CLOSED"), QStringLiteral("Закрыта")},
    };
    return labels;
}
const TextMap& FinanceTexts::alertKinds() const {
    static const TextMap labels{
        {QStringLiteral("PAYMENT_DUE_SOON"), QStringLiteral("Скоро платёж")},
        {QStringLiteral("PAYMENT_OVERDUE"), QStringLiteral("Платёж просрочен")},
        {QStringLiteral("PAYMENT_UNFUNDED"), QStringLiteral("Крупный платёж без денег")},
        {QStringLiteral("CASH_GAP"), QStringLiteral("Кассовый разрыв")},
        {QStringLiteral("YIELD_VARIANCE"), QStringLiteral("Отклонение выхода")},
    };
    return labels;
}

QString FinanceTexts::aboveAllowed() const {
    return QStringLiteral("Расхождение больше допустимого");
}
QString FinanceTexts::countMatched() const {
    return QStringLiteral("Пересчёт совпал");
}
QString FinanceTexts::nothingWaits() const {
    return QStringLiteral("Ничего не ждёт вашего решения");
}
QString FinanceTexts::recipeNote() const {
    return QStringLiteral(
        "Новая версия действует для будущих продаж. Заказы, проданные раньше, хранят свою себестоимость");
}
QString FinanceTexts::rejected() const {
    return QStringLiteral("Отклонено с причиной");
}
QString FinanceTexts::closePeriodAlways() const {
    return QStringLiteral("Всегда");
}
// The text itself states that every chain closes the day and the month, and it leaves out the
// week. If that rule changes, this sentence has to change with it.
QString FinanceTexts::closePeriodsNote() const {
    return QStringLiteral("День и месяц закрывает каждая сеть. Свой период сеть добавляет здесь.");
}
QString FinanceTexts::closedNote() const {
    return QStringLiteral(
        "Закрыт. Документы задним числом в этот месяц не проводятся: исправление только новым документом.");
}
QString FinanceTexts::closingStarted() const {
    return QStringLiteral("Закрытие начато: проверки зафиксированы");
}
QString FinanceTexts::monthClosed() const {
    return QStringLiteral("Месяц закрыт: ОПиУ месяца сохранён");
}
// Starts with "Ничего:" because it reads as an answer to whatBlocksClosing; nothingBlocksClosing
// is a full sentence that stands without the question.
QString FinanceTexts::nothingBlocks() const {
    return QStringLiteral("Ничего: все источники проведены и утверждены");
}
QString FinanceTexts::reopenMonthTitle() const {
    return QStringLiteral("Вернуть месяц в работу");
}
QString FinanceTexts::reopenWeekTitle() const {
    return QStringLiteral("Вернуть неделю в работу");
}
QString FinanceTexts::weekClosed() const {
    return QStringLiteral("Неделя закрыта: ОПиУ недели сохранён");
}
QString FinanceTexts::weekClosedNote() const {
    // The two adjacent literals are joined into one string by the compiler. The space before the
    // first closing quote is the only thing that keeps the words apart.
    return QStringLiteral("Закрыта. Документы этой недели не меняются и задним числом не проводятся: "
                          "исправление только новым документом.");
}
QString FinanceTexts::dueIn7Days() const {
    return QStringLiteral("Срок в ближайшие 7 дней");
}
// Leaves out what is already late, which overdueHint describes: a debt due in three days belongs
// here, one due yesterday belongs there. The 7 is part of the text here and in dueIn7Days, so
// another span means changing both, in each language.
QString FinanceTexts::dueIn7DaysHint() const {
    return QStringLiteral("Неоплаченные обязательства со сроком оплаты в ближайшие 7 дней, без просроченных");
}
// Explains the two numbers of inTransitValue: how many accounts hold money on its way, and the
// longest wait among the receipts, not the average one.
QString FinanceTexts::inTransitHint() const {
    return QStringLiteral("Счета эквайринга, агрегаторов и переводов, где деньги ждут зачисления на банк, и "
                          "сколько дней ждёт самое старое поступление");
}
// States the forecast formula in words. With 100 now, 50 expected and 180 owed the result is −30,
// so that day is a gap. A change to the calculation has to be repeated in this text.
QString FinanceTexts::inboxGapHint() const {
    return QStringLiteral("Первый день прогноза, когда денег на счетах не хватит на платежи: деньги сейчас + "
                          "ожидаемые поступления − обязательства");
}
QString FinanceTexts::inboxTotalHint() const {
    return QStringLiteral("Сумма остатков всех счетов: касс, банков, денег в пути и у курьеров. Остаток "
                          "счёта: сумма его проведённых операций");
}
QString FinanceTexts::issuesHint() const {
    return QStringLiteral(
        "Сверки дня, где факт по кассе или банку не совпал с учётом и причина ещё не найдена");
}
QString FinanceTexts::noPayrollWaiting() const {
    return QStringLiteral("Нет периодов, ждущих расчёта или утверждения");
}
QString FinanceTexts::nothingBlocksClosing() const {
    return QStringLiteral("Ничто не мешает закрыть месяц");
}
QString FinanceTexts::overdueHint() const {
    return QStringLiteral("Обязательства, срок оплаты которых прошёл, а остаток не оплачен");
}
QString FinanceTexts::pendingExpensesHint() const {
    return QStringLiteral(
        "Расходы, которые сохранены, но ещё не проведены: деньги со счёта по ним пока не списаны");
}
QString FinanceTexts::unclassifiedHint() const {
    return QStringLiteral(
        "Расходы и корректировки без статьи: пока статьи нет, они не попадают в ОПиУ и бюджет");
}

// Labels the screens name.
QString FinanceTexts::checkAndAccept() const {
    return QStringLiteral("Проверить и принять");
}
QString FinanceTexts::hasObstacle() const {
    return QStringLiteral("Есть препятствие");
}
QString FinanceTexts::waitsDecision() const {
    return QStringLiteral("Ждёт решения");
}
QString FinanceTexts::closeMonth() const {
    return QStringLiteral("Закрыть месяц");
}
QString FinanceTexts::closePeriods() const {
    return QStringLiteral("Периоды закрытия");
}
QString FinanceTexts::closeWeek() const {
    return QStringLiteral("Закрыть неделю");
}
QString FinanceTexts::closedColumn() const {
    return QStringLiteral("Закрыт");
}
QString FinanceTexts::closingStartedColumn() const {
    return QStringLiteral("Закрытие начато");
}
QString FinanceTexts::noClosedMonths() const {
    return QStringLiteral("Ни один месяц ещё не закрывали");
}
QString FinanceTexts::noClosedWeeks() const {
    return QStringLiteral("Ни одну неделю ещё не закрывали");
}
QString FinanceTexts::periods() const {
    return QStringLiteral("Периоды");
}
// Names no period, while reopenMonthTitle and reopenWeekTitle do.
QString FinanceTexts::reopenMonth() const {
    return QStringLiteral("Вернуть в работу");
}
QString FinanceTexts::startClosing() const {
    return QStringLiteral("Начать закрытие");
}
QString FinanceTexts::weeksTitle() const {
    return QStringLiteral("Закрытие недели");
}
QString FinanceTexts::whatBlocksClosing() const {
    return QStringLiteral("Что мешает закрыть месяц");
}
// The same word as the PAYROLL row of approvalKind but a separate literal, so a rename has to
// touch both.
QString FinanceTexts::inboxPayroll() const {
    return QStringLiteral("Зарплата");
}
QString FinanceTexts::issues() const {
    return QStringLiteral("Сверки с расхождением");
}
QString FinanceTexts::noSignals() const {
    return QStringLiteral("Открытых сигналов нет");
}
QString FinanceTexts::pendingExpenses() const {
    return QStringLiteral("Непроведённые расходы");
}
// Qt defines signals as a macro unless its keywords are turned off, so a method of this name
// compiles only where that macro is absent.
QString FinanceTexts::signals() const {
    return QStringLiteral("Сигналы");
}
