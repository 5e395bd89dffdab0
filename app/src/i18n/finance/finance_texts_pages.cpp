// Further texts of the accounts, planning and payroll pages: shared headings, the editing of a
// posted money operation, and the few texts only one page calls.
#include "i18n/finance/finance_texts.h"

#include "format/display_forms.h"

// Builds the Russian wording for finance pages: fixed labels, a few sentences assembled from
// values the caller passes, and a hint chosen by operation code. The methods are independent, need
// no call order and change nothing, so a page asks for whichever text it needs. Dates, amounts and
// names arrive as finished strings and are inserted as given, while counts go through textsCount()
// and durations through _span(). FinanceTextsKk gives the same methods Kazakh wording, so a new
// process code or a changed number has to be carried over there too.
QString FinanceTexts::processHint(const QString& code) const {
    // Codes are compared whole and case-sensitively, so "payment" would miss this branch and end
    // at the general hint. Payments and refunds share one answer because both are corrected from
    // the order.
    if (code == u"PAYMENT" || code == u"REFUND")
        return QStringLiteral("Исправляется в заказе: отмена или возврат");
    if (code == u"COURIER_HANDOVER")
        return QStringLiteral("Исправляется встречным переводом или корректировкой счёта");
    // Whole-string comparison keeps this code apart from plain SETTLEMENT below. A suffix or
    // substring test would make the two overlap, and the order of the branches would then matter.
    if (code == u"COURIER_SETTLEMENT")
        return QStringLiteral("Исправляется в документе погашения");
    if (code == u"SETTLEMENT")
        return QStringLiteral("Исправляется встречной операцией");
    // Fallback for an empty or unlisted code. It names no particular document, so it still reads
    // sensibly for a kind of operation added later.
    return QStringLiteral("Исправляется в процессе, который её создал");
}
// Russian needs three noun forms, passed in the order used after 1, 2 and 5: 1 операция, 2
// операции, 5 операций. Swapping the arguments would still compile and give wrong grammar.
QString FinanceTexts::operationsOf(int count) const {
    return textsCount(count) + u' ' +
           plural(count, QStringLiteral("операция"), QStringLiteral("операции"), QStringLiteral("операций"));
}
// Tells the reader that pay runs from the planned start, not from the arrival, and that changing
// that day's plan is the way to pay for the earlier time. The date follows "плана" and the start
// follows a comma, so both must read well in those places. The last sentence has no full stop.
QString FinanceTexts::earlyArrival(const QString& date, const QVariant& minutes, const QString& start) const {
    return QStringLiteral("Пришёл раньше плана ") + date + QStringLiteral(" на ") + _span(minutes) +
           QStringLiteral(": оплата с начала смены по плану, ") + start +
           QStringLiteral(". Если просили выйти раньше, меняют план этого дня");
}
// Dish "Борщ" with version 3 gives "Борщ · версия 3". The number follows the noun, so no plural
// form has to be chosen.
QString FinanceTexts::recipeVersion(const QString& dish, int version) const {
    return dish + QStringLiteral(" · версия ") + textsCount(version);
}
QString FinanceTexts::reconciliationTitle(const QString& day, const QString& branch) const {
    return QStringLiteral("Сверка за ") + day + QStringLiteral(" · ") + branch;
}
// The abbreviation "дн." fits any number, which spares the three-form choice made in
// operationsOf().
QString FinanceTexts::days(int count) const {
    return textsCount(count) + QStringLiteral(" дн.");
}
// The amount is appended untouched, so its sign and currency are whatever the caller has put
// there.
QString FinanceTexts::varianceShort(const QString& amount) const {
    return QStringLiteral("Расхождение ") + amount;
}
// The separator is added unconditionally: an empty value leaves "label: " with nothing after it.
// Callers decide beforehand whether there is a value to show.
QString FinanceTexts::labelValue(const QString& label, const QString& value) const {
    return label + QStringLiteral(": ") + value;
}
// An empty detail would leave a trailing comma, so a source without detail should be shown by
// itself. The Kazakh class reuses this join, and a changed separator shows up in both languages.
QString FinanceTexts::sourceWithDetail(const QString& source, const QString& detail) const {
    return source + QStringLiteral(", ") + detail;
}
QString FinanceTexts::operationWithDetail(const QString& operation, const QString& detail) const {
    return operation + QStringLiteral(", ") + detail;
}

QString FinanceTexts::acDocument() const {
    return QStringLiteral("Документ");
}
QString FinanceTexts::accrued() const {
    return QStringLiteral("Начислено");
}
QString FinanceTexts::acPost() const {
    return QStringLiteral("Провести");
}
QString FinanceTexts::add() const {
    return QStringLiteral("Добавить");
}
QString FinanceTexts::allCategories() const {
    return QStringLiteral("Все статьи");
}
QString FinanceTexts::atEnd() const {
    return QStringLiteral("На конец");
}
QString FinanceTexts::atStart() const {
    return QStringLiteral("На начало");
}
QString FinanceTexts::bank() const {
    return QStringLiteral("Банк");
}
// The 500 is part of the text and is not read from any limit. If the number of operations shown
// changes, this sentence and its Kazakh counterpart must be edited with it.
QString FinanceTexts::capped() const {
    return QStringLiteral("Показано не больше 500 операций");
}
QString FinanceTexts::changeReason() const {
    return QStringLiteral("Причина изменения");
}
// Describes a reason that may be left empty. changeReasonShort() instead asks for at least 3
// characters, so the two belong to different fields and cannot stand in for each other.
QString FinanceTexts::changeReasonHelp() const {
    return QStringLiteral("Необязательно. Останется в истории версий и в журнале");
}
// Only states the minimum of 3 characters. Nothing here checks it, so the number has to agree with
// the check applied to the field.
QString FinanceTexts::changeReasonShort() const {
    return QStringLiteral("Причина: от 3 знаков");
}
QString FinanceTexts::closingBalance() const {
    return QStringLiteral("Остаток на конец");
}
QString FinanceTexts::confirm() const {
    return QStringLiteral("Подтвердить");
}
QString FinanceTexts::control() const {
    return QStringLiteral("Контроль");
}
QString FinanceTexts::costColumn() const {
    return QStringLiteral("Себестоимость");
}
QString FinanceTexts::deleteReason() const {
    return QStringLiteral("Почему удаляете");
}
QString FinanceTexts::difference() const {
    return QStringLiteral("Разница");
}
QString FinanceTexts::dish() const {
    return QStringLiteral("Блюдо");
}
// Same word as dish(), but kept under its own name, so a column heading can be shortened or
// reworded without touching the other uses.
QString FinanceTexts::dishColumn() const {
    return QStringLiteral("Блюдо");
}
QString FinanceTexts::draftSaved() const {
    return QStringLiteral("Черновик сохранён");
}
// A deadline, not an amount owed.
QString FinanceTexts::due() const {
    return QStringLiteral("Срок");
}
QString FinanceTexts::fix() const {
    return QStringLiteral("Исправить");
}
QString FinanceTexts::giveBack() const {
    return QStringLiteral("Вернуть");
}
QString FinanceTexts::inboxInTransit() const {
    return QStringLiteral("Деньги в пути");
}
QString FinanceTexts::inboxMoney() const {
    return QStringLiteral("Деньги");
}
QString FinanceTexts::inboxOverdue() const {
    return QStringLiteral("Просрочено");
}
QString FinanceTexts::inboxPayments() const {
    return QStringLiteral("Платежи");
}
QString FinanceTexts::income() const {
    return QStringLiteral("Поступление");
}
QString FinanceTexts::kind() const {
    return QStringLiteral("Вид");
}
// What remains, not the left-hand side.
QString FinanceTexts::left() const {
    return QStringLiteral("Осталось");
}
QString FinanceTexts::line() const {
    return QStringLiteral("Строка");
}
QString FinanceTexts::metric() const {
    return QStringLiteral("Показатель");
}
QString FinanceTexts::month() const {
    return QStringLiteral("Месяц");
}
QString FinanceTexts::noReceipts() const {
    return QStringLiteral("Поступлений не ожидается");
}
QString FinanceTexts::noSales() const {
    return QStringLiteral("Продаж за период нет");
}
// Names the balance in full, while atStart() gives only "at the start" for places where the
// heading already says what is measured. closingBalance() and atEnd() differ in the same way.
QString FinanceTexts::openingBalance() const {
    return QStringLiteral("Остаток на начало");
}
QString FinanceTexts::openToOperations() const {
    return QStringLiteral("Раскрыть до операций");
}
QString FinanceTexts::operation() const {
    return QStringLiteral("Операция");
}
// Genitive plural, as Russian uses for a quantity label: it reads as "Заказов: 12". It would not
// do as a heading for a list of orders.
QString FinanceTexts::ordersCount() const {
    return QStringLiteral("Заказов");
}
// Masculine, agreeing with "банк", so it makes sense only as a choice within a list of banks.
QString FinanceTexts::otherBank() const {
    return QStringLiteral("Другой");
}
// Lower-case so it can follow other words in a line; inboxOverdue() is the capitalised form for
// standing alone.
QString FinanceTexts::overdueLower() const {
    return QStringLiteral("просрочено");
}
// Reports two finished results, the expense posted and its link to the obligation, so it fits only
// after both have succeeded.
QString FinanceTexts::paid() const {
    return QStringLiteral("Оплата проведена расходом в учёте денег и связана с обязательством");
}
QString FinanceTexts::period() const {
    return QStringLiteral("Период");
}
// A job title, not a place in a list or on a page.
QString FinanceTexts::position() const {
    return QStringLiteral("Должность");
}
QString FinanceTexts::recalculate() const {
    return QStringLiteral("Пересчитать");
}
QString FinanceTexts::received() const {
    return QStringLiteral("Получено");
}
QString FinanceTexts::recWhere() const {
    return QStringLiteral("Где");
}
QString FinanceTexts::reject() const {
    return QStringLiteral("Отклонить");
}
QString FinanceTexts::repost() const {
    return QStringLiteral("Перепровести");
}
// Worded as a question about undoing a deletion, so the confirming button should mean "yes, bring
// it back".
QString FinanceTexts::restoreTitle() const {
    return QStringLiteral("Отменить удаление?");
}
QString FinanceTexts::revenue() const {
    return QStringLiteral("Выручка");
}
QString FinanceTexts::saveChanges() const {
    return QStringLiteral("Сохранить");
}
// A verb for a button, "to schedule", not the noun for a timetable.
QString FinanceTexts::schedule() const {
    return QStringLiteral("Запланировать");
}
QString FinanceTexts::section() const {
    return QStringLiteral("Раздел");
}
// Says that the bank transfer and the commission are recorded separately, with the commission as
// its own expense. Anyone changing how settlement is posted must keep this sentence true.
QString FinanceTexts::settled() const {
    return QStringLiteral("Зачислено: перевод на банк и комиссия отдельным расходом");
}
QString FinanceTexts::showMore() const {
    return QStringLiteral("Показать ещё");
}
QString FinanceTexts::source() const {
    return QStringLiteral("Источник");
}
// Same word as acDocument(), held separately so either can change alone.
QString FinanceTexts::sourceDocument() const {
    return QStringLiteral("Документ");
}
QString FinanceTexts::toAccount() const {
    return QStringLiteral("На счёт");
}
QString FinanceTexts::total() const {
    return QStringLiteral("Итого");
}
QString FinanceTexts::transferTitle() const {
    return QStringLiteral("Перевод между своими счетами");
}
// Asks about returning a posted document to draft, the reverse of the action named by acPost().
QString FinanceTexts::unpostTitle() const {
    return QStringLiteral("Вернуть в черновик?");
}
QString FinanceTexts::week() const {
    return QStringLiteral("Неделя");
}
// Asks for both the change and its reason, so it is wider than changeReason().
QString FinanceTexts::whatChanged() const {
    return QStringLiteral("Что изменилось и почему");
}
QString FinanceTexts::withheld() const {
    return QStringLiteral("Удержано");
}
