// Till shift texts: the review and acceptance of a shift, the shift page, table and reports, the
// cash journal and the cash on cashiers.
#include "i18n/finance/finance_texts.h"

// Any code outside the map reads "Не принята", and CLOSED takes that path: a shift that is closed
// but has no acceptance yet needs no entry of its own. A new code added elsewhere shows the same
// words until it is listed here.
QString FinanceTexts::trStatus(const QString& code) const {
    // A function-local static is built on the first call and reused afterwards, so later calls
    // only do the lookup. C++ also guarantees that this first build happens once even if two
    // threads arrive together.
    static const TextMap labels{
        {QStringLiteral("OPEN"), QStringLiteral("Открыта")},
        {QStringLiteral("NEEDS_REVIEW"), QStringLiteral("Требует проверки")},
        {QStringLiteral("ACCEPTED"), QStringLiteral("Принята")},
        {QStringLiteral("CASH_ACCEPTED"), QStringLiteral("Наличные приняты")},
    };
    return labels.value(code).value_or(QStringLiteral("Не принята"));
}
// Only the three codes that leave the reader something to do have a hint. CLOSED is listed here
// although trStatus leaves it to its fallback.
QString FinanceTexts::trStatusHint(const QString& code) const {
    static const TextMap hints{
        {QStringLiteral("NEEDS_REVIEW"),
         QStringLiteral("Касса сошлась с расхождением больше допустимого: проверьте и напишите причину")},
        {QStringLiteral("CASH_ACCEPTED"),
         QStringLiteral("Наличные приняты: осталось проверить типы оплат и принять смену")},
        {QStringLiteral("CLOSED"), QStringLiteral("Смена закрыта: проверьте типы оплат и примите смену")},
    };
    // OPEN, ACCEPTED and unknown codes give an empty string, which means there is no hint to show.
    // A visible default here would put advice under shifts that need none.
    return hints.value(code).value_or(QString());
}
// Says which state the setting is in, so pass the value that is now in force: true gives
// "включён".
QString FinanceTexts::blindCount(bool on) const {
    return on ? QStringLiteral("Пересчёт вслепую включён") : QStringLiteral("Пересчёт вслепую выключен");
}
// Only the exact text "OUT" selects withdrawals. Anything else, including an empty or lowercase
// code, gets the deposit wording, as in trOpsNote.
QString FinanceTexts::trOpsEmpty(const QString& direction) const {
    return direction == u"OUT" ? QStringLiteral("В смене не было изъятий")
                               : QStringLiteral("В смене не было внесений");
}
// Uses the same test as trOpsEmpty, so both texts agree on the direction. Each variant tells the
// user that a variance is only highlighted and the operation stays as it was. If entering a sum
// ever changes the operation, both variants have to be reworded.
QString FinanceTexts::trOpsNote(const QString& direction) const {
    return direction == u"OUT"
               ? QStringLiteral("Введите сумму, которую получил сейф или банк. Расхождение только "
                                "подсвечивается, операция не меняется")
               : QStringLiteral("Введите сумму, которую фактически внесли. Расхождение только "
                                "подсвечивается, операция не меняется");
}
// The order matters because the entries carry no key, only a position: payments at 0, withdrawals
// at 1, deposits at 2. Inserting a step in front moves the ones after it.
QStringList FinanceTexts::trSteps() const {
    return {QStringLiteral("Оплаты"), QStringLiteral("Изъятия"), QStringLiteral("Внесения")};
}
// Both parts go in exactly as given, so the caller formats the time. An empty time would leave a
// dangling comma: "Принял Кассир, ".
QString FinanceTexts::trAcceptedBy(const QString& who, const QString& when) const {
    return QStringLiteral("Принял ") + who + QStringLiteral(", ") + when;
}
QString FinanceTexts::trCheckedBy(const QString& who, const QString& when) const {
    return QStringLiteral("Проверил ") + who + QStringLiteral(", ") + when;
}
// Covers the cash part of the acceptance only. The acceptance of the shift as a whole is worded by
// trAcceptedBy.
QString FinanceTexts::trCashAcceptedBy(const QString& who, const QString& when) const {
    return QStringLiteral("Наличные принял ") + who + QStringLiteral(", ") + when;
}
QString FinanceTexts::trCheckedInfo(const QString& type) const {
    return QStringLiteral("Тип «") + type + QStringLiteral("» проверен");
}
// With the number after a colon one wording fits every count. Placed before the noun, Russian
// would need different endings for 1, 2 and 5. The other "…: number" texts below gain the same
// way.
QString FinanceTexts::trCheckedMany(int count) const {
    return QStringLiteral("Проверено типов оплат: ") + textsCount(count);
}
// Counts payment types still to be checked, the counterpart of trCheckedMany.
QString FinanceTexts::trNotChecked(int count) const {
    return QStringLiteral("Не проверено типов: ") + textsCount(count);
}
QString FinanceTexts::trOpsChecked(int count) const {
    return QStringLiteral("Отмечено проверенными: ") + textsCount(count);
}
QString FinanceTexts::trSelected(int count) const {
    return QStringLiteral("Выбрано: ") + textsCount(count);
}
// Starts in lowercase, so it reads as a fragment inside a longer line and not as a caption of its
// own. The same goes for the other lowercase texts, such as openedAt, cuAfter and rcTable.
QString FinanceTexts::trReceiptsCount(int count) const {
    return QStringLiteral("чеков: ") + textsCount(count);
}
QString FinanceTexts::trShowReceipts(int count) const {
    return QStringLiteral("Чеки (") + textsCount(count) + u')';
}
// The amount arrives as finished text while the count is a number that textsCount turns into text.
// With "12 500" and 8 the result is "Итого 12 500, чеков: 8".
QString FinanceTexts::trTotal(const QString& amount, int count) const {
    return QStringLiteral("Итого ") + amount + QStringLiteral(", чеков: ") + textsCount(count);
}
// The minus sign is part of the text, so the amount must come without one. "500" gives "возвраты
// −500", while "-500" would show two signs.
QString FinanceTexts::refunds(const QString& amount) const {
    return QStringLiteral("возвраты −") + amount;
}
// Belongs with trLeft and trOver for a sum spread over several accounts. None of the three does
// arithmetic, so the caller compares the sums and picks the text.
QString FinanceTexts::trAllocated(const QString& allocated, const QString& total) const {
    return QStringLiteral("Распределено ") + allocated + QStringLiteral(" из ") + total;
}
// Takes the size of the gap, not the sum already spread: with 900 placed out of 1000 the amount to
// pass is 100.
QString FinanceTexts::trLeft(const QString& amount) const {
    return QStringLiteral("Не распределено ") + amount;
}
// The wording already says the sum is over, so pass the excess without a sign: 1100 placed out of
// 1000 reads "Распределено больше на 100".
QString FinanceTexts::trOver(const QString& amount) const {
    return QStringLiteral("Распределено больше на ") + amount;
}
// No sign is added here, nor in trOpsVariance and trCashDiff. Whether it is a surplus or a
// shortage shows only if the amount text itself carries the sign.
QString FinanceTexts::trDifference(const QString& amount) const {
    return QStringLiteral("Разница ") + amount;
}
QString FinanceTexts::trOpsVariance(const QString& amount) const {
    return QStringLiteral("Расхождение ") + amount;
}
QString FinanceTexts::trDefaultAccount(const QString& name) const {
    return QStringLiteral("Счёт по умолчанию: ") + name;
}
// The closing quote is a char16_t literal, which becomes a QChar when appended. A plain '»' would
// not do, because that character takes more than one byte in UTF-8.
QString FinanceTexts::trStaysOn(const QString& name) const {
    return QStringLiteral("Деньги остаются на счёте «") + name + u'»';
}
// The sentence runs on after the comma, so the details have to be non-empty and start as a
// continuation, not as a new sentence. trHandoverClosed needs the same.
QString FinanceTexts::trHandoverOpened(const QString& details) const {
    return QStringLiteral("Эту смену открыла передача кассы, ") + details;
}
QString FinanceTexts::trHandoverClosed(const QString& details) const {
    return QStringLiteral("Эту смену закрыла передача кассы, ") + details;
}
// Both sums are plain strings, so swapping them compiles and silently reverses the meaning. The
// counted sum comes first, the system's figure second.
QString FinanceTexts::trCashierCount(const QString& counted, const QString& system) const {
    return QStringLiteral("Кассир при закрытии: пересчитал ") + counted + QStringLiteral(", по системе ") +
           system;
}
QString FinanceTexts::trCashCounted(const QString& amount) const {
    return QStringLiteral("пересчитали ") + amount;
}
QString FinanceTexts::trCashDiff(const QString& amount) const {
    return QStringLiteral("Расхождение с кассой: ") + amount;
}
// "Не больше чем" includes the limit itself: with 100, a difference of exactly 100 still fits the
// wording. Zero reads correctly too and means an exact match, as mixupToleranceNote explains.
QString FinanceTexts::mixupToleranceValue(const QString& amount) const {
    return QStringLiteral("Излишек и оплата отличаются не больше чем на ") + amount;
}

// rcHead repeats this prefix and adds the day instead of calling this method, so a change of the
// wording has to be made in both.
QString FinanceTexts::trShiftNo(const QString& number) const {
    return QStringLiteral("Смена № ") + number;
}
// Gives the same text as cjNo, but the two are independent: editing one leaves the other as it
// was.
QString FinanceTexts::numberOf(const QString& number) const {
    return QStringLiteral("№ ") + number;
}
// The day is inserted after "за" as given, for example number 15 and day 03.02 read "Смена № 15 за
// 03.02".
QString FinanceTexts::rcHead(const QString& number, const QString& day) const {
    return QStringLiteral("Смена № ") + number + QStringLiteral(" за ") + day;
}
QString FinanceTexts::tsPrintXTitle(const QString& number) const {
    return QStringLiteral("X-отчёт смены № ") + number;
}
QString FinanceTexts::tsPrintZTitle(const QString& number) const {
    return QStringLiteral("Z-отчёт смены № ") + number;
}
// Takes the printer names as one ready string. If there are several, the caller joins them first.
QString FinanceTexts::tsPrintedOn(const QString& printers) const {
    return QStringLiteral("Отправлено на принтер: ") + printers;
}
// The flag picks between two complete captions: true for the Z report, false for the X report. The
// print titles have a separate method for each report instead, tsPrintXTitle and tsPrintZTitle.
QString FinanceTexts::byPaymentMethods(bool zReport) const {
    return zReport ? QStringLiteral("Z-отчёт: по способам оплаты")
                   : QStringLiteral("X-отчёт: по способам оплаты");
}
QString FinanceTexts::openedAt(const QString& time) const {
    return QStringLiteral("открыта ") + time;
}
QString FinanceTexts::closedAt(const QString& time) const {
    return QStringLiteral("закрыта ") + time;
}
QString FinanceTexts::tsSelected(int count) const {
    return QStringLiteral("Выбрано смен: ") + textsCount(count);
}
QString FinanceTexts::jrOf(int count) const {
    return QStringLiteral("Смен в отчёте: ") + textsCount(count);
}
// Same words as cnOrders, kept under a separate name, so either text can be reworded without
// touching the other.
QString FinanceTexts::jrOrders(int count) const {
    return QStringLiteral("заказов: ") + textsCount(count);
}
QString FinanceTexts::cnOrders(int count) const {
    return QStringLiteral("заказов: ") + textsCount(count);
}
// Shifts come first and orders second, both as int, so a swap would not be caught by the compiler.
// For 2 shifts and 35 orders it reads "Смен: 2, оплаченных заказов: 35".
QString FinanceTexts::cnHead(int shifts, int orders) const {
    return QStringLiteral("Смен: ") + textsCount(shifts) + QStringLiteral(", оплаченных заказов: ") +
           textsCount(orders);
}
// Here the number stands before the noun, and the abbreviation "чек." avoids choosing a case
// ending for it. tsPieces does the same with "шт.".
QString FinanceTexts::rcCount(int count) const {
    return textsCount(count) + QStringLiteral(" чек.");
}
QString FinanceTexts::operationsCount(int count) const {
    return QStringLiteral("Операций: ") + textsCount(count);
}
// Takes the count as ready text, unlike operationsCount, which formats an int through textsCount.
// Number formatting is therefore up to the caller.
QString FinanceTexts::paymentsCount(const QString& count) const {
    return QStringLiteral("оплат: ") + count;
}
// The quantity is text, so fractions and separators appear just as the caller wrote them.
QString FinanceTexts::tsPieces(const QString& quantity) const {
    return quantity + QStringLiteral(" шт.");
}
QString FinanceTexts::allowedVariance(const QString& amount) const {
    return QStringLiteral("Допустимое расхождение филиала: ") + amount;
}
QString FinanceTexts::atDoor(const QString& amount) const {
    return QStringLiteral("у двери ") + amount;
}
// Words the deduction as already recorded. The offer to make one is worded by deductFromCashier.
QString FinanceTexts::deductedFromCashier(const QString& amount) const {
    return QStringLiteral("Записано удержанием из зарплаты кассира: ") + amount;
}
QString FinanceTexts::cancelledWith(const QString& reason) const {
    return QStringLiteral("Отменено: ") + reason;
}
QString FinanceTexts::reasonOf(const QString& reason) const {
    return QStringLiteral("Причина: ") + reason;
}
// The six strings follow the order in which they appear in the sentence. All have the same type,
// so a swap compiles and shows up only on screen.
QString FinanceTexts::mixupLine(const QString& surplus, const QString& type, const QString& payment,
                                const QString& order, const QString& time, const QString& who) const {
    // With surplus "5 000", type "Карта", payment "4 990", order "17", time "14:20" and who
    // "Кассир" it reads: Излишек 5 000 почти равен оплате «Карта» 4 990 по заказу № 17 в 14:20
    // (принял Кассир), followed by the guess that the guest paid in cash. The surplus is compared
    // with one payment, not with the whole order.
    return QStringLiteral("Излишек ") + surplus + QStringLiteral(" почти равен оплате «") + type +
           QStringLiteral("» ") + payment + QStringLiteral(" по заказу № ") + order + QStringLiteral(" в ") +
           time + QStringLiteral(" (принял ") + who + QStringLiteral("). Возможно, гость платил наличными.");
}
// Two numbers stand side by side, so each keeps its own "№": receipt 45 of order 17 reads "№ 45 ·
// заказ № 17".
QString FinanceTexts::tillCorrectionRow(const QString& receipt, const QString& order) const {
    return QStringLiteral("№ ") + receipt + QStringLiteral(" · заказ № ") + order;
}
// Both sides are ready descriptions of how the order was paid. A side without cash can be worded
// with tillCorrectionNoCash.
QString FinanceTexts::tillCorrectionWays(const QString& before, const QString& after) const {
    return QStringLiteral("Было: ") + before + QStringLiteral(". Стало: ") + after;
}
// The kind is printed as given in the middle of the sentence, so pass a label such as those in
// rcDiscountKinds, not the code. The minus is added here, so the amount comes without a sign.
QString FinanceTexts::rcDiscount(const QString& name, const QString& kind, const QString& amount) const {
    // Without a kind the comma before it goes too, not a bare ", :".
    const QString kindPart = kind.isEmpty() ? QString() : QStringLiteral(", ") + kind;
    // With name "Обед", kind "акция" and amount "500" the result is "Скидка «Обед», акция: −500".
    // With an empty kind it is "Скидка «Обед»: −500".
    return QStringLiteral("Скидка «") + name + u'»' + kindPart + QStringLiteral(": −") + amount;
}
// "Ещё" means the other payments of the order, so the payment already shown on the row should not
// be repeated in the list passed in.
QString FinanceTexts::rcMixed(const QString& payments) const {
    return QStringLiteral("Смешанная оплата: ещё ") + payments;
}
QString FinanceTexts::rcOrderTotal(const QString& amount) const {
    return QStringLiteral("итог заказа ") + amount;
}
QString FinanceTexts::rcAppliedBy(const QString& name) const {
    return QStringLiteral("дал ") + name;
}
QString FinanceTexts::rcApprovedBy(const QString& name) const {
    return QStringLiteral("разрешил ") + name;
}
QString FinanceTexts::rcRefundBy(const QString& name) const {
    return QStringLiteral("вернул ") + name;
}
QString FinanceTexts::rcTable(const QString& table) const {
    return QStringLiteral("стол ") + table;
}
// An unknown code gives an empty string here, so the cell stays blank. cuKind, in contrast, always
// returns some label.
QString FinanceTexts::cnLineKind(const QString& code) const {
    static const TextMap kinds{
        {QStringLiteral("PRODUCTION_CONSUMPTION"), QStringLiteral("Кухня по техкарте")},
        {QStringLiteral("PACKAGING_CONSUMPTION"), QStringLiteral("Упаковка заказа")},
        {QStringLiteral("REVERSAL"), QStringLiteral("Сторно")},
        {QStringLiteral("REVALUATION"), QStringLiteral("Пересчёт себестоимости")},
    };
    return kinds.value(code).value_or(QString());
}

QString FinanceTexts::cjNo(const QString& number) const {
    return QStringLiteral("№ ") + number;
}
// The handover flag matters for OPEN only, where the same code covers two events: taking the till
// over from someone, or opening it afresh. With CLOSE, for instance, the result is the same for
// true and false.
QString FinanceTexts::cuKind(const QString& code, bool handover) const {
    // This test has to come before the lookup because OPEN is not in the map. Without it an
    // opening would be labelled with the general "Запись".
    if (code == u"OPEN")
        return handover ? QStringLiteral("Принял кассу") : QStringLiteral("Открыл кассу");
    static const TextMap kinds{
        {QStringLiteral("RELEASE"), QStringLiteral("Передал кассу")},
        {QStringLiteral("CLOSE"), QStringLiteral("Закрыл смену: продажи и операции кассы")},
        {QStringLiteral("DIFFERENCE"), QStringLiteral("Расхождение пересчёта")},
        {QStringLiteral("RECOUNT"), QStringLiteral("Пересчёт при приёме смены")},
        {QStringLiteral("CORRECTION"), QStringLiteral("Исправление")},
        {QStringLiteral("INITIAL"), QStringLiteral("Остаток на начало учёта")},
    };
    // An unknown code still gets a neutral label, so an entry of a new kind never appears without
    // a name.
    return kinds.value(code).value_or(QStringLiteral("Запись"));
}
QString FinanceTexts::cuAfter(const QString& amount) const {
    return QStringLiteral("остаток ") + amount;
}
QString FinanceTexts::cuWho(const QString& name) const {
    return QStringLiteral("Кто записал: ") + name;
}
// Adds the prefix even to an empty comment, so the caller should leave the line out when there is
// nothing to show. The same holds for reasonOf and cuReasonOf.
QString FinanceTexts::cuComment(const QString& comment) const {
    return QStringLiteral("Комментарий: ") + comment;
}
QString FinanceTexts::cuReasonOf(const QString& reason) const {
    return QStringLiteral("Причина: ") + reason;
}
// The one who gave the till away comes first, the one who took it second. Both are plain strings,
// so the order is on the caller.
QString FinanceTexts::cuHandoverWho(const QString& from, const QString& to) const {
    return QStringLiteral("Кто передал: ") + from + QStringLiteral(" · Кто принял: ") + to;
}
QString FinanceTexts::cuHandoverDiff(const QString& amount) const {
    return QStringLiteral("Разница при приёме: ") + amount;
}
// Expects the balance after the correction, not the correction itself. With 7 500 on the cashier
// and 500 taken off, pass 7 000.
QString FinanceTexts::cuFixAfter(const QString& amount) const {
    return QStringLiteral("На кассире станет ") + amount;
}
// Eleven headings in column order. Whoever writes the rows has to fill the cells in the same
// order: the sum, for example, is the eighth column, at index 7. "Тип" and "Вид" are two separate
// columns next to each other and are easy to mix up.
QStringList FinanceTexts::cjExcelHead() const {
    return {QStringLiteral("№"),     QStringLiteral("Дата и время"), QStringLiteral("Филиал"),
            QStringLiteral("Смена"), QStringLiteral("Кто провёл"),   QStringLiteral("Тип"),
            QStringLiteral("Вид"),   QStringLiteral("Сумма"),        QStringLiteral("Комментарий"),
            QStringLiteral("Фото"),  QStringLiteral("Проверка")};
}

// trCashWithShift quotes this caption inside its own text. If the button is renamed here, the
// quote there has to follow.
QString FinanceTexts::acceptShift() const {
    return QStringLiteral("Принять смену");
}
QString FinanceTexts::blindCountNote() const {
    // Neighbouring pieces are joined into one literal at compile time, with nothing put between
    // them. The space at the end of each piece is what separates the words, and the same applies
    // to the other split texts below.
    return QStringLiteral(
        "Кассир вводит пересчитанное и не видит, сколько должно быть в кассе, и расхождение. Их видят "
        "администратор и финансы при приёме смены. Для всей сети");
}
QString FinanceTexts::blindCountTitle() const {
    return QStringLiteral("Пересчёт кассы вслепую");
}
// Promises that the shortage is not withheld by itself when someone else closed the shift. The
// wording depends on that rule and on the deduction going to the cashier who opened the shift,
// whom deductFromCashier names as well.
QString FinanceTexts::closedByOtherNote() const {
    return QStringLiteral(
        "Смену закрыл не тот, кто её открывал. Недостача сама не удерживается: решите, удержать ли её "
        "из зарплаты кассира, открывшего смену.");
}
QString FinanceTexts::deductFromCashier() const {
    return QStringLiteral("Удержать недостачу из зарплаты кассира, открывшего смену");
}
// The label names the currency, so the field expects a sum in tenge, not a percentage.
QString FinanceTexts::mixupToleranceField() const {
    return QStringLiteral("Разница до, ₸");
}
// States how the limit works: 0 leaves only exact matches. With a limit of 100, a surplus of 5 000
// and a card payment of 4 950 differ by 50 and bring up the hint; with 0 they do not.
QString FinanceTexts::mixupToleranceNote() const {
    return QStringLiteral(
        "Если при закрытии смены излишек наличных почти равен оплате Kaspi или картой в той же смене, "
        "кассир и бухгалтер видят подсказку. Укажите, на сколько они могут отличаться. 0: только "
        "точное совпадение");
}
QString FinanceTexts::mixupToleranceTitle() const {
    return QStringLiteral("Подсказка «похоже на пересорт»");
}
// Reports that the whole shift is accepted. trCashAcceptedInfo reports only the cash part, after
// which the payment types still have to be checked.
QString FinanceTexts::trAcceptedInfo() const {
    return QStringLiteral("Смена принята");
}
QString FinanceTexts::trAddAccount() const {
    return QStringLiteral("Добавить счёт");
}
// Zero counts as wrong by this wording, not just negative numbers and text. The method only
// supplies the message; the check is done by the caller.
QString FinanceTexts::trAmountWrong() const {
    return QStringLiteral("Сумма: число больше нуля");
}
QString FinanceTexts::trBack() const {
    return QStringLiteral("Назад");
}
// Same words as the CASH_ACCEPTED label in trStatus, but a separate literal, so rewording one does
// not change the other.
QString FinanceTexts::trCashAccept() const {
    return QStringLiteral("Наличные приняты");
}
QString FinanceTexts::trCashAcceptedInfo() const {
    return QStringLiteral("Наличные смены приняты");
}
QString FinanceTexts::trCashComment() const {
    return QStringLiteral("Комментарий к пересчёту");
}
// Names the two cases where the comment is mandatory: the shift needs review, or this count
// differs from the cashier's. The condition that triggers trCommentNeeded has to match both, or
// the hint will mislead.
QString FinanceTexts::trCashCommentHint() const {
    return QStringLiteral(
        "Обязателен, если смена требует проверки или пересчёт отличается от пересчёта кассира");
}
QString FinanceTexts::trCashier() const {
    return QStringLiteral("Кассир");
}
// Quotes the name of the tab, and trFinalByAccountant quotes it too. Renaming the tab means
// editing both texts.
QString FinanceTexts::trCashInShift() const {
    return QStringLiteral("Наличные принимаются вместе со сменой во вкладке «Кассовые отчёты»");
}
QString FinanceTexts::trCashShiftComment() const {
    return QStringLiteral("Комментарий к смене");
}
// Explains that accepting does not move the cash: it leaves the till only through a withdrawal
// made there.
QString FinanceTexts::trCashStays() const {
    return QStringLiteral("Наличные остаются в кассе: их сдают изъятием на кассе");
}
QString FinanceTexts::trCashTitle() const {
    return QStringLiteral("Наличные");
}
QString FinanceTexts::trCashWaiting() const {
    return QStringLiteral("Ждёт приёма наличных администратором");
}
// The user still has to press the button quoted here, because the count is saved together with the
// acceptance and not on its own.
QString FinanceTexts::trCashWithShift() const {
    return QStringLiteral("Пересчёт войдёт в приём смены: проверьте сумму и нажмите «Принять смену»");
}
QString FinanceTexts::trCheckAll() const {
    return QStringLiteral("Отметить все проверенными");
}
QString FinanceTexts::trChecked() const {
    return QStringLiteral("Проверено");
}
// Acts on the highlighted rows only, while trCheckAll covers the whole list.
QString FinanceTexts::trCheckSelected() const {
    return QStringLiteral("Отметить выделенные");
}
QString FinanceTexts::trClosed() const {
    return QStringLiteral("Закрыта");
}
QString FinanceTexts::trColAmount() const {
    return QStringLiteral("Сумма");
}
QString FinanceTexts::trColShift() const {
    return QStringLiteral("Смена");
}
QString FinanceTexts::trColType() const {
    return QStringLiteral("Тип оплаты");
}
QString FinanceTexts::trColWhen() const {
    return QStringLiteral("Когда проверили");
}
QString FinanceTexts::trColWhere() const {
    return QStringLiteral("Куда направлено");
}
QString FinanceTexts::trColWho() const {
    return QStringLiteral("Кто проверил");
}
QString FinanceTexts::trCommentNeeded() const {
    return QStringLiteral("Напишите комментарий к пересчёту");
}
QString FinanceTexts::trFullReport() const {
    return QStringLiteral("Весь отчёт смены");
}
QString FinanceTexts::trHandoverComment() const {
    return QStringLiteral("Комментарий передающего");
}
QString FinanceTexts::trHandoverDifference() const {
    return QStringLiteral("Разница");
}
QString FinanceTexts::trHandoverFrom() const {
    return QStringLiteral("Кто передал кассу");
}
QString FinanceTexts::trHandoverFromCounted() const {
    return QStringLiteral("Пересчитал передающий");
}
// Worded as an answer to the "Разница" label of trHandoverDifference, in place of a zero amount.
QString FinanceTexts::trHandoverNoDifference() const {
    return QStringLiteral("Нет, пересчёты совпали");
}
QString FinanceTexts::trHandoverReason() const {
    return QStringLiteral("Причина разницы");
}
QString FinanceTexts::trHandoverTo() const {
    return QStringLiteral("Кто принял кассу");
}
QString FinanceTexts::trHandoverToCounted() const {
    return QStringLiteral("Пересчитал принимающий");
}
QString FinanceTexts::trHideChecked() const {
    return QStringLiteral("Скрыть подтверждённые");
}
QString FinanceTexts::trHideReceipts() const {
    return QStringLiteral("Скрыть чеки");
}
QString FinanceTexts::guest() const {
    return QStringLiteral("Гость");
}
QString FinanceTexts::removeLine() const {
    return QStringLiteral("Убрать строку");
}
QString FinanceTexts::trHistory() const {
    return QStringLiteral("История");
}
QString FinanceTexts::trHistoryNote() const {
    return QStringLiteral(
        "Кто и когда проверил типы оплат и куда направил деньги. Нажмите на строку, чтобы открыть "
        "смену.");
}
QString FinanceTexts::trLoading() const {
    return QStringLiteral("Загружаем смены");
}
QString FinanceTexts::trMarkChecked() const {
    return QStringLiteral("Отметить проверенным");
}
QString FinanceTexts::trNext() const {
    return QStringLiteral("Далее");
}
// Without cash the administrator's step drops out, so the shift never has to wait as trCashWaiting
// describes.
QString FinanceTexts::trNoCash() const {
    return QStringLiteral("В смене не было наличных: бухгалтер принимает смену сразу");
}
QString FinanceTexts::trNoHistory() const {
    return QStringLiteral("Проверок за эти дни нет");
}
// Concerns a single shift without payments. trNoShifts and trNoHistory speak about the chosen days
// instead, where there may be nothing to open at all.
QString FinanceTexts::trNoSales() const {
    return QStringLiteral("В смене нет оплат");
}
QString FinanceTexts::trNoShifts() const {
    return QStringLiteral("За эти дни смен нет");
}
QString FinanceTexts::trOpened() const {
    return QStringLiteral("Открыта");
}
// Explains why an open shift offers no checking yet. The CLOSED hint in trStatusHint takes over
// once the shift ends.
QString FinanceTexts::trOpenNote() const {
    return QStringLiteral("Смена ещё идёт. Типы оплат проверяются после её закрытия");
}
// Speaks about the marks, while trOpsAllMatch speaks about the sums. Neither implies the other: an
// operation can be marked as checked and still show a variance, because the variance is only
// highlighted.
QString FinanceTexts::trOpsAllChecked() const {
    return QStringLiteral("Все операции проверены");
}
QString FinanceTexts::trOpsAllMatch() const {
    return QStringLiteral("Все суммы совпадают");
}
QString FinanceTexts::trPayer() const {
    return QStringLiteral("Кто платит");
}
QString FinanceTexts::trPaymentTypes() const {
    return QStringLiteral("Типы оплат");
}
QString FinanceTexts::trPickText() const {
    return QStringLiteral("Слева дни и смены. Откройте смену, чтобы проверить типы оплат и принять её.");
}
QString FinanceTexts::trPickTitle() const {
    return QStringLiteral("Выберите смену");
}
QString FinanceTexts::trReceiptsFailed() const {
    return QStringLiteral("Чеки не загрузились");
}
QString FinanceTexts::trRecount() const {
    return QStringLiteral("Пересчитали, ₸");
}
// Warns that this field has an effect on the books: a different sum leads to a till operation for
// the difference. If the cashier counted 50 000 and 49 500 is entered here, the 500 is posted.
QString FinanceTexts::trRecountHint() const {
    return QStringLiteral(
        "Сколько наличных смены вы пересчитали. Если сумма другая, разница проведётся операцией кассы");
}
QString FinanceTexts::trReportPickText() const {
    return QStringLiteral(
        "Слева смены за период. Справа X- или Z-отчёт смены: каждая строка раскрывается до операций.");
}
QString FinanceTexts::trRevenue() const {
    return QStringLiteral("Выручка");
}
QString FinanceTexts::trSelectGroup() const {
    return QStringLiteral("Выделить тип");
}
QString FinanceTexts::trSetForSelected() const {
    return QStringLiteral("Задать счёт для выделенных");
}
QString FinanceTexts::trShiftComment() const {
    return QStringLiteral("Комментарий к смене");
}
// This comment is optional, unlike the one on the cash count, which trCashCommentHint makes
// mandatory in some cases.
QString FinanceTexts::trShiftCommentHint() const {
    return QStringLiteral("Что выяснили при проверке типов оплат, необязательно");
}
QString FinanceTexts::trShifts() const {
    return QStringLiteral("Смены");
}
QString FinanceTexts::trSplit() const {
    return QStringLiteral("Разделить");
}
// The rule behind the split: the account sums must add up to the sum of the payment type. While
// they do not, trLeft or trOver words the gap.
QString FinanceTexts::trSplitHint() const {
    return QStringLiteral("Сумма по счетам должна совпасть с суммой типа");
}
// Says the shift is still running; a finished one has trClosed.
QString FinanceTexts::trStillOpen() const {
    return QStringLiteral("идёт");
}
QString FinanceTexts::trTime() const {
    return QStringLiteral("Время");
}
QString FinanceTexts::trToAccount() const {
    return QStringLiteral("На счёт");
}
// The default account mentioned here is the one trDefaultAccount names.
QString FinanceTexts::trToAccountHint() const {
    return QStringLiteral("Куда направить сумму этого типа. Обычно это счёт по умолчанию");
}
QString FinanceTexts::trUnsplit() const {
    return QStringLiteral("Один счёт");
}
// Tells a reader who can see the page but not check it whose task it is.
QString FinanceTexts::trViewOnly() const {
    return QStringLiteral("Типы оплат проверяет бухгалтер");
}
QString FinanceTexts::accepted() const {
    return QStringLiteral("Принята");
}
QString FinanceTexts::beingWithheld() const {
    return QStringLiteral("удерживается");
}
QString FinanceTexts::bySystem() const {
    return QStringLiteral("По системе");
}
QString FinanceTexts::cancelDeduction() const {
    return QStringLiteral("Отменить удержание");
}
// Lowercase like beingWithheld: the pair words the two states of a deduction, while
// deductionCancelled is the message after the action.
QString FinanceTexts::cancelledLower() const {
    return QStringLiteral("отменено");
}
QString FinanceTexts::cashInOut() const {
    return QStringLiteral("Внесения и изъятия");
}
QString FinanceTexts::cashInTill() const {
    return QStringLiteral("Наличные в кассе");
}
QString FinanceTexts::categoryAndCounterparty() const {
    return QStringLiteral("Статья и контрагент");
}
QString FinanceTexts::closingCount() const {
    return QStringLiteral("Пересчёт при закрытии");
}
QString FinanceTexts::cnColCode() const {
    return QStringLiteral("Код");
}
QString FinanceTexts::cnColCost() const {
    return QStringLiteral("Себестоимость");
}
QString FinanceTexts::cnColItem() const {
    return QStringLiteral("Товар");
}
QString FinanceTexts::cnColKind() const {
    return QStringLiteral("Вид");
}
QString FinanceTexts::cnColOrders() const {
    return QStringLiteral("Заказов");
}
QString FinanceTexts::cnColQty() const {
    return QStringLiteral("Количество");
}
QString FinanceTexts::cnColUnit() const {
    return QStringLiteral("Единица");
}
// Means that the orders of the chosen shifts took nothing from stock, which is not the same as a
// shift without orders.
QString FinanceTexts::cnEmpty() const {
    return QStringLiteral("По заказам этих смен склад не списывался");
}
QString FinanceTexts::cnLines() const {
    return QStringLiteral("Списания по заказам");
}
// The 2000 is written into the text, not passed in. If the limit on loaded lines changes, this
// number has to be changed by hand.
QString FinanceTexts::cnMore() const {
    return QStringLiteral("Показаны первые 2000 списаний. Выберите меньше смен, чтобы увидеть все");
}
// Either of the two rights is enough to see the cost. The text names both so that the user knows
// what to ask for.
QString FinanceTexts::cnNoCost() const {
    return QStringLiteral("Себестоимость видна с правом на себестоимость склада или на прибыли и убытки");
}
// An order belongs to the shift of its first payment. If part is paid in shift 1 and the rest in
// shift 2, its products count in shift 1 only, so choosing both shifts does not count them twice.
// The reversals and revaluations mentioned at the end are the REVERSAL and REVALUATION lines of
// cnLineKind.
QString FinanceTexts::cnNote() const {
    return QStringLiteral(
        "Что кухня списала по техкартам и что ушло на упаковку заказов, оплаченных в этих сменах. "
        "Заказ относится к смене, где его оплатили первый раз. Сторно и пересчёт себестоимости учтены");
}
QString FinanceTexts::cnTotal() const {
    return QStringLiteral("Итого");
}
QString FinanceTexts::counted() const {
    return QStringLiteral("Пересчитали");
}
QString FinanceTexts::deductionCancelled() const {
    return QStringLiteral("Удержание отменено");
}
// Describes the outcome when the missing money turns up: the transfer to the cashier's debt is
// reversed and the till gets the sum back. writeOffNote describes the other outcome, where nothing
// returns to the till.
QString FinanceTexts::foundNote() const {
    return QStringLiteral("Недостача вернётся в кассу: перевод на долг кассира сторнируется.");
}
QString FinanceTexts::jrByOrder() const {
    return QStringLiteral("По заказам");
}
QString FinanceTexts::jrByType() const {
    return QStringLiteral("По типам оплат");
}
QString FinanceTexts::jrColAuthorized() const {
    return QStringLiteral("Разрешил скидку");
}
QString FinanceTexts::jrColCashier() const {
    return QStringLiteral("Кассир");
}
QString FinanceTexts::jrColDay() const {
    return QStringLiteral("День");
}
QString FinanceTexts::jrColDiscount() const {
    return QStringLiteral("Скидка");
}
QString FinanceTexts::jrColFull() const {
    return QStringLiteral("Полная сумма");
}
QString FinanceTexts::jrColOperation() const {
    return QStringLiteral("Операция");
}
QString FinanceTexts::jrColOrder() const {
    return QStringLiteral("Заказ");
}
QString FinanceTexts::jrColPaymentTypes() const {
    return QStringLiteral("Типы оплат");
}
QString FinanceTexts::jrColRisk() const {
    return QStringLiteral("Опасные операции");
}
QString FinanceTexts::jrColShift() const {
    return QStringLiteral("Смена");
}
QString FinanceTexts::jrColTime() const {
    return QStringLiteral("Время");
}
QString FinanceTexts::jrColTotal() const {
    return QStringLiteral("Итог");
}
QString FinanceTexts::jrEmpty() const {
    return QStringLiteral("В выбранных сменах нет операций");
}
QString FinanceTexts::jrTotal() const {
    return QStringLiteral("Продажи без возвратов");
}
QString FinanceTexts::kaspiTransfers() const {
    return QStringLiteral("Возвраты переводом Kaspi");
}
// Tells the user that nothing is posted by the hint, so a wrong guess costs nothing until someone
// acts on it.
QString FinanceTexts::mixupOnlyHint() const {
    return QStringLiteral("Это только подсказка: сама она ничего не проводит.");
}
QString FinanceTexts::mixupTitle() const {
    return QStringLiteral("Похоже на пересорт");
}
QString FinanceTexts::moneyFound() const {
    return QStringLiteral("Деньги нашлись");
}
QString FinanceTexts::noOperations() const {
    return QStringLiteral("Операций нет");
}
QString FinanceTexts::noRevenueAtCost() const {
    return QStringLiteral("Без выручки, по себестоимости");
}
QString FinanceTexts::noRevenueTitle() const {
    return QStringLiteral("Без выручки");
}
QString FinanceTexts::notCashiersFault() const {
    return QStringLiteral("Не вина кассира");
}
QString FinanceTexts::openingCount() const {
    return QStringLiteral("Пересчёт при открытии");
}
QString FinanceTexts::operationName() const {
    return QStringLiteral("Операция");
}
QString FinanceTexts::print() const {
    return QStringLiteral("Печать");
}
QString FinanceTexts::rcAccepted() const {
    return QStringLiteral("Принял");
}
QString FinanceTexts::rcByCategory() const {
    return QStringLiteral("Продажи по категориям меню");
}
QString FinanceTexts::rcClosed() const {
    return QStringLiteral("Закрыта");
}
QString FinanceTexts::rcColCashier() const {
    return QStringLiteral("Кассир");
}
QString FinanceTexts::rcColOrder() const {
    return QStringLiteral("Заказ");
}
QString FinanceTexts::rcColSum() const {
    return QStringLiteral("Сумма");
}
QString FinanceTexts::rcColTime() const {
    return QStringLiteral("Время");
}
QString FinanceTexts::rcGrandTotal() const {
    return QStringLiteral("Итого по смене");
}
QString FinanceTexts::rcNetwork() const {
    return QStringLiteral("Сеть");
}
// Same sentence as trNoSales, held separately for this report. A change to one does not reach the
// other.
QString FinanceTexts::rcNoSales() const {
    return QStringLiteral("В смене нет оплат");
}
// Lowercase so that it can stand where a name would follow "Принял".
QString FinanceTexts::rcNotAccepted() const {
    return QStringLiteral("ещё не принята");
}
QString FinanceTexts::rcOpened() const {
    return QStringLiteral("Открыта");
}
QString FinanceTexts::rcPrepaid() const {
    return QStringLiteral("Предоплата");
}
QString FinanceTexts::rcRefunds() const {
    return QStringLiteral("Возвраты");
}
QString FinanceTexts::rcSales() const {
    return QStringLiteral("Продажи");
}
QString FinanceTexts::rcTitle() const {
    return QStringLiteral("Полный отчёт смены");
}
QString FinanceTexts::rcTotal() const {
    return QStringLiteral("Итого");
}
// The word "обязательно" is part of the label, so use it only where an empty reason is refused.
QString FinanceTexts::reasonRequired() const {
    return QStringLiteral("Причина, обязательно");
}
// Gives the reviewer the steps for a shift over the allowed variance, in more detail than the
// NEEDS_REVIEW hint in trStatusHint.
QString FinanceTexts::reviewNote() const {
    return QStringLiteral(
        "Расхождение больше допустимого: проверьте причину, решите вопрос с кассиром и напишите, что "
        "выяснили.");
}
QString FinanceTexts::shiftTotal() const {
    return QStringLiteral("Всего за смену");
}
QString FinanceTexts::shortageDeduction() const {
    return QStringLiteral("Удержание недостачи");
}
QString FinanceTexts::shouldBeInTill() const {
    return QStringLiteral("Должно быть в кассе");
}
QString FinanceTexts::tapRow() const {
    return QStringLiteral("Нажмите на строку, чтобы увидеть операции");
}
QString FinanceTexts::tillCorrectionNoCash() const {
    return QStringLiteral("без наличных");
}
QString FinanceTexts::tillCorrections() const {
    return QStringLiteral("Исправления оплат");
}
// The table shows the payment as the till first took it, and the correction appears below instead
// of replacing it.
QString FinanceTexts::tillCorrectionsNote() const {
    return QStringLiteral("Касса приняла как было, ниже что исправили");
}
QString FinanceTexts::trFinalByAccountant() const {
    return QStringLiteral("Смену принимает бухгалтер в разделе «Финансы», вкладка «Кассовые отчёты»");
}
QString FinanceTexts::tsAllOperations() const {
    return QStringLiteral("Все операции");
}
QString FinanceTexts::tsCashIn() const {
    return QStringLiteral("Внесения");
}
QString FinanceTexts::tsCashLeft() const {
    return QStringLiteral("Остаток в кассах");
}
// The cash left is not the sum over all chosen shifts, because each shift of a till carries on
// from the one before. If till A ended two shifts with 10 000 and 12 000 and till B ended one with
// 5 000, the figure is 17 000, not 27 000.
QString FinanceTexts::tsCashLeftNote() const {
    return QStringLiteral("По каждой кассе: последняя из выбранных смен");
}
// Covers withdrawals for expenses only. Proceeds taken to the safe or the bank are worded by
// tsHandedOver, so the two figures should not be merged under one caption.
QString FinanceTexts::tsCashOut() const {
    return QStringLiteral("Изъятия на расходы");
}
QString FinanceTexts::tsClearSelection() const {
    return QStringLiteral("Снять выбор");
}
QString FinanceTexts::tsColAccepted() const {
    return QStringLiteral("Принял");
}
QString FinanceTexts::tsColCash() const {
    return QStringLiteral("Наличными");
}
QString FinanceTexts::tsColCashIn() const {
    return QStringLiteral("Внесения");
}
QString FinanceTexts::tsColCashier() const {
    return QStringLiteral("Кассир");
}
QString FinanceTexts::tsColCashOut() const {
    return QStringLiteral("Изъятия");
}
QString FinanceTexts::tsColClosing() const {
    return QStringLiteral("На конец");
}
QString FinanceTexts::tsColDay() const {
    return QStringLiteral("День");
}
QString FinanceTexts::tsColHandedOver() const {
    return QStringLiteral("Сдано");
}
QString FinanceTexts::tsColNonCash() const {
    return QStringLiteral("Безналичными");
}
QString FinanceTexts::tsColNoRevenue() const {
    return QStringLiteral("Без выручки");
}
QString FinanceTexts::tsColOpening() const {
    return QStringLiteral("На начало");
}
QString FinanceTexts::tsColShift() const {
    return QStringLiteral("Смена");
}
QString FinanceTexts::tsColStatus() const {
    return QStringLiteral("Состояние");
}
QString FinanceTexts::tsColTime() const {
    return QStringLiteral("Время");
}
QString FinanceTexts::tsConsumptionChosen() const {
    return QStringLiteral("Расход продуктов выбранных смен");
}
QString FinanceTexts::tsDishes() const {
    return QStringLiteral("Блюда смены");
}
QString FinanceTexts::tsDishesChosen() const {
    return QStringLiteral("Блюда выбранных смен");
}
QString FinanceTexts::tsExcel() const {
    return QStringLiteral("Скачать Excel");
}
QString FinanceTexts::tsExcelTitle() const {
    return QStringLiteral("Кассовые смены");
}
QString FinanceTexts::tsHandedOver() const {
    return QStringLiteral("Сдано выручки (сейф, банк)");
}
QString FinanceTexts::tsNoRevenue() const {
    return QStringLiteral("Без выручки (за счёт заведения)");
}
QString FinanceTexts::tsOpenShift() const {
    return QStringLiteral("Открыть смену");
}
// The summary is calculated from the ticked rows, so with none ticked there is nothing to sum up
// and this hint fits.
QString FinanceTexts::tsPickHint() const {
    return QStringLiteral("Отметьте смены в таблице: сводная посчитается по ним");
}
QString FinanceTexts::tsPrintX() const {
    return QStringLiteral("Напечатать X-отчёт");
}
QString FinanceTexts::tsPrintZ() const {
    return QStringLiteral("Напечатать Z-отчёт");
}
QString FinanceTexts::tsReceiptsReport() const {
    return QStringLiteral("Отчёт по чекам");
}
QString FinanceTexts::tsSales() const {
    return QStringLiteral("Продажи");
}
QString FinanceTexts::tsSalesCash() const {
    return QStringLiteral("Продажи наличными");
}
QString FinanceTexts::tsSalesNonCash() const {
    return QStringLiteral("Продажи безналичными");
}
QString FinanceTexts::tsSelectAll() const {
    return QStringLiteral("Выбрать все смены");
}
QString FinanceTexts::tsSummaryOpen() const {
    return QStringLiteral("Сводная");
}
QString FinanceTexts::tsSummaryTitle() const {
    return QStringLiteral("Сводная по выбранным сменам");
}
QString FinanceTexts::writeOffNote() const {
    return QStringLiteral("Долг кассира спишется корректировкой: недостача ляжет на компанию.");
}
// Returns a reference to a function-local static, so no copy is made and the reference stays valid
// while the program runs. The maps returned by the methods below work the same way. This set names
// CLOSED directly, where trStatus uses its fallback, so the two lists are not interchangeable.
const TextMap& FinanceTexts::tillSessionStatuses() const {
    static const TextMap map{
        {QStringLiteral("OPEN"), QStringLiteral("Открыта")},
        {QStringLiteral("CLOSED"), QStringLiteral("Закрыта")},
        {QStringLiteral("NEEDS_REVIEW"), QStringLiteral("Требует проверки")},
        {QStringLiteral("ACCEPTED"), QStringLiteral("Принята")},
    };
    return map;
}
// Singular labels for single journal rows. cjKinds has the plural ones for deposits and
// withdrawals.
const TextMap& FinanceTexts::jrKinds() const {
    static const TextMap map{
        {QStringLiteral("SALE"), QStringLiteral("Продажа")},
        {QStringLiteral("REFUND"), QStringLiteral("Возврат")},
        {QStringLiteral("CASH_IN"), QStringLiteral("Внесение")},
        {QStringLiteral("CASH_OUT"), QStringLiteral("Изъятие")},
    };
    return map;
}
// Lowercase on purpose of grammar: rcDiscount puts the kind after a comma in mid-sentence. A
// capital letter here would show up there.
const TextMap& FinanceTexts::rcDiscountKinds() const {
    static const TextMap map{
        {QStringLiteral("MANUAL"), QStringLiteral("ручная")},
        {QStringLiteral("PROMOTION"), QStringLiteral("акция")},
        {QStringLiteral("PROMO_CODE"), QStringLiteral("промокод")},
        {QStringLiteral("LOYALTY"), QStringLiteral("бонусы")},
        {QStringLiteral("AGGREGATOR"), QStringLiteral("агрегатор")},
    };
    return map;
}
// Lowercase for use inside a line, like rcTable.
const TextMap& FinanceTexts::rcOrderTypes() const {
    static const TextMap map{
        {QStringLiteral("DELIVERY"), QStringLiteral("доставка")},
        {QStringLiteral("PICKUP"), QStringLiteral("самовывоз")},
        {QStringLiteral("DINE_IN"), QStringLiteral("в зале")},
    };
    return map;
}
QString FinanceTexts::cjApprovedBy() const {
    return QStringLiteral("Подтвердил");
}
QString FinanceTexts::cjAttach() const {
    return QStringLiteral("Приложить фото");
}
QString FinanceTexts::cjCashier() const {
    return QStringLiteral("Кассир смены");
}
QString FinanceTexts::cjCheck() const {
    return QStringLiteral("Проверка");
}
QString FinanceTexts::cjChecked() const {
    return QStringLiteral("Проверено");
}
// Heads the bookkeeping effect of an operation, whose values come from cjEffects: expense, income
// or a transfer between accounts.
QString FinanceTexts::cjEffect() const {
    return QStringLiteral("В учёте");
}
QString FinanceTexts::cjEmpty() const {
    return QStringLiteral("Внесений и изъятий нет");
}
QString FinanceTexts::cjExcelTitle() const {
    return QStringLiteral("Внесения и изъятия");
}
QString FinanceTexts::cjFindNumber() const {
    return QStringLiteral("Номер операции");
}
QString FinanceTexts::cjLoading() const {
    return QStringLiteral("Загружаем операции");
}
QString FinanceTexts::cjMarked() const {
    return QStringLiteral("Отметка сохранена");
}
QString FinanceTexts::cjMarkQuestion() const {
    return QStringLiteral("Есть вопрос");
}
QString FinanceTexts::cjMarkRejected() const {
    return QStringLiteral("Отклонить");
}
QString FinanceTexts::cjMarks() const {
    return QStringLiteral("Проверка бухгалтера");
}
// The newest mark wins and the older ones stay readable. If a question is raised first and the
// operation is then marked as checked, it counts as checked.
QString FinanceTexts::cjMarksNote() const {
    return QStringLiteral("Последняя отметка и есть отметка операции; все отметки остаются в истории.");
}
QString FinanceTexts::cjNoMarks() const {
    return QStringLiteral("Ещё не проверена");
}
QString FinanceTexts::cjNoPhoto() const {
    return QStringLiteral("нет фото");
}
QString FinanceTexts::cjNoPhotos() const {
    return QStringLiteral("Фото нет");
}
// A mark is only a note, and money is corrected by a reversal in the «Операции» tab. cjRejectNote
// says the same and quotes the same tab, so keep the two in step.
QString FinanceTexts::cjNote() const {
    return QStringLiteral(
        "Отметка проверки не меняет деньги. Ошибку исправляют сторно во вкладке «Операции».");
}
QString FinanceTexts::cjPhoto() const {
    return QStringLiteral("Фото документа");
}
QString FinanceTexts::cjPhotoAttached() const {
    return QStringLiteral("Фото приложено");
}
// A missing photo does not hold the operation back: it is already posted and the photo can follow
// later. The wording would be wrong if the photo ever became a condition for posting.
QString FinanceTexts::cjPhotoNeeded() const {
    return QStringLiteral(
        "Тип просит фото документа, а его ещё нет. Операция проведена, фото можно приложить сейчас.");
}
QString FinanceTexts::cjPickText() const {
    return QStringLiteral(
        "Слева внесения и изъятия филиалов за период. В карточке фото документа и отметка проверки.");
}
QString FinanceTexts::cjPickTitle() const {
    return QStringLiteral("Выберите операцию");
}
QString FinanceTexts::cjQuestionTitle() const {
    return QStringLiteral("Вопрос по операции");
}
// Shown for a rejection because the word could suggest that the operation is undone. It is not:
// the money stays as posted until someone makes a reversal.
QString FinanceTexts::cjRejectNote() const {
    return QStringLiteral(
        "Это только пометка: деньги и операция не меняются. Исправить операцию можно сторно во "
        "вкладке «Операции».");
}
QString FinanceTexts::cjRejectTitle() const {
    return QStringLiteral("Отклонить операцию");
}
QString FinanceTexts::cjShift() const {
    return QStringLiteral("Смена кассы");
}
QString FinanceTexts::cjWithoutPhoto() const {
    return QStringLiteral("Только без фото");
}
QString FinanceTexts::commentRequiredField() const {
    return QStringLiteral("Комментарий, обязательно");
}
QString FinanceTexts::cuAllBranches() const {
    return QStringLiteral("Все филиалы");
}
// The balance is the total of its entries, not a number kept by hand. Entries of 10 000, −3 000
// and 500 make 7 500, and the only way to change that is one more entry with a reason.
QString FinanceTexts::cuAmountNote() const {
    return QStringLiteral(
        "Сумма складывается из записей ниже. Поставить её числом нельзя, только исправить записью с "
        "причиной");
}
QString FinanceTexts::cuColBalance() const {
    return QStringLiteral("Остаток");
}
QString FinanceTexts::cuColSum() const {
    return QStringLiteral("Сумма");
}
QString FinanceTexts::cuColWhen() const {
    return QStringLiteral("Когда");
}
QString FinanceTexts::cuColDate() const {
    return QStringLiteral("Дата");
}
QString FinanceTexts::cuColWho() const {
    return QStringLiteral("Кто записал");
}
QString FinanceTexts::cuCommentLabel() const {
    return QStringLiteral("Комментарий");
}
QString FinanceTexts::cuEmpty() const {
    return QStringLiteral("Наличных ни на ком нет");
}
QString FinanceTexts::cuEntries() const {
    return QStringLiteral("Записи");
}
QString FinanceTexts::cuEntriesFailed() const {
    return QStringLiteral("Записи не загрузились");
}
QString FinanceTexts::cuFix() const {
    return QStringLiteral("Исправить");
}
// Asks by how much to change the balance, not for the new balance. The direction comes from the
// choice between cuMore and cuLess.
QString FinanceTexts::cuFixAmount() const {
    return QStringLiteral("На сколько, ₸");
}
QString FinanceTexts::cuFixAmountHint() const {
    return QStringLiteral("Сколько прибавить или убавить");
}
// The sum is always positive, because the direction is chosen separately. Zero is refused as well,
// since it would correct nothing.
QString FinanceTexts::cuFixAmountWrong() const {
    return QStringLiteral("Введите сумму больше нуля");
}
QString FinanceTexts::cuFixCommentHint() const {
    return QStringLiteral("Необязательно");
}
// Two rules in one hint: an empty date means today, and a date in a closed month is refused.
// cuMonthClosed is the message for the second case.
QString FinanceTexts::cuFixDateHint() const {
    return QStringLiteral("По умолчанию сегодня. В закрытый месяц исправить нельзя");
}
// A correction is added as a new entry and the earlier ones keep their sums, so the history still
// explains how the balance came about.
QString FinanceTexts::cuFixNote() const {
    return QStringLiteral("Исправление проводится новой записью с причиной. Прошлые записи не меняются");
}
QString FinanceTexts::cuFixPending() const {
    return QStringLiteral("Исправление ещё не проведено");
}
// The bounds of 3 and 500 characters are written into the text, and cuFixReasonShort repeats the
// lower one. If the check changes, both texts have to change with it.
QString FinanceTexts::cuFixReasonHint() const {
    return QStringLiteral("Почему исправляете, от 3 до 500 знаков. Причина останется в журнале");
}
QString FinanceTexts::cuFixReasonShort() const {
    return QStringLiteral("Напишите причину, от 3 знаков");
}
QString FinanceTexts::cuFixSave() const {
    return QStringLiteral("Провести исправление");
}
QString FinanceTexts::cuFixSaved() const {
    return QStringLiteral("Исправление проведено");
}
QString FinanceTexts::cuFixTitle() const {
    return QStringLiteral("Исправление");
}
QString FinanceTexts::cuHandover() const {
    return QStringLiteral("Касса передана");
}
QString FinanceTexts::cuLess() const {
    return QStringLiteral("Меньше");
}
QString FinanceTexts::cuLoading() const {
    return QStringLiteral("Загружаем кассиров");
}
QString FinanceTexts::cuMonthClosed() const {
    return QStringLiteral(
        "Месяц закрыт: в него исправление провести нельзя. Выберите дату в открытом месяце");
}
QString FinanceTexts::cuMore() const {
    return QStringLiteral("Больше");
}
QString FinanceTexts::cuNoEntries() const {
    return QStringLiteral("Записей нет");
}
// For a cashier who held the till earlier but has since handed it over. cuResponsible words the
// opposite case.
QString FinanceTexts::cuNotNow() const {
    return QStringLiteral("Сейчас нет: кассу принял другой");
}
QString FinanceTexts::cuOnCashier() const {
    return QStringLiteral("На кассире");
}
QString FinanceTexts::cuOpenShift() const {
    return QStringLiteral("Открыть смену");
}
QString FinanceTexts::cuPickText() const {
    return QStringLiteral(
        "Слева кассиры филиалов и наличные на каждом. В карточке записи, из которых сложилась сумма.");
}
QString FinanceTexts::cuPickTitle() const {
    return QStringLiteral("Выберите кассира");
}
QString FinanceTexts::cuReasonLabel() const {
    return QStringLiteral("Причина");
}
QString FinanceTexts::cuResponsible() const {
    return QStringLiteral("Отвечает за кассу сейчас");
}
QString FinanceTexts::cuResponsibleLabel() const {
    return QStringLiteral("Отвечает за кассу");
}
// The same words as cuResponsible with a small first letter, for use inside a line. Edit the two
// together.
QString FinanceTexts::cuResponsibleLower() const {
    return QStringLiteral("отвечает за кассу сейчас");
}
// Ends in the preposition "с", so a date or time has to follow. Alone it would be an unfinished
// phrase.
QString FinanceTexts::cuSince() const {
    return QStringLiteral("Отвечает за кассу с");
}
// Fits where a person's name would go, as in "Кто записал: система" from cuWho.
QString FinanceTexts::cuSystem() const {
    return QStringLiteral("система");
}
QString FinanceTexts::cuTill() const {
    return QStringLiteral("Касса");
}
QString FinanceTexts::safeDeposit() const {
    return QStringLiteral("Внесение в сейф");
}
// Reports a finished deposit, while safeDeposit names the operation.
QString FinanceTexts::safeDeposited() const {
    return QStringLiteral("Внесено в сейф филиала");
}
// Holds the states an operation can be shown in, including NONE for one without a mark. The
// captions of the actions that set a mark are separate texts, such as cjMarkQuestion and
// cjMarkRejected.
const TextMap& FinanceTexts::cjChecks() const {
    static const TextMap map{
        {QStringLiteral("NONE"), QStringLiteral("Не проверена")},
        {QStringLiteral("CHECKED"), QStringLiteral("Проверено")},
        {QStringLiteral("QUESTION"), QStringLiteral("Есть вопрос")},
        {QStringLiteral("REJECTED"), QStringLiteral("Отклонено")},
    };
    return map;
}
const TextMap& FinanceTexts::cjEffects() const {
    static const TextMap map{
        {QStringLiteral("EXPENSE"), QStringLiteral("Расход")},
        {QStringLiteral("INCOME"), QStringLiteral("Доход")},
        {QStringLiteral("INTERNAL_TRANSFER"), QStringLiteral("Перемещение между счетами")},
    };
    return map;
}
// The first label covers both directions and the other two narrow the list to one, so the plural
// is used throughout.
const TextMap& FinanceTexts::cjKinds() const {
    static const TextMap map{
        {QStringLiteral(""), QStringLiteral("Внесения и изъятия")},
        {QStringLiteral("IN"), QStringLiteral("Внесения")},
        {QStringLiteral("OUT"), QStringLiteral("Изъятия")},
    };
    return map;
}

// The cash journal's filters and its photo checks.
QString FinanceTexts::cjAllChecks() const {
    return QStringLiteral("Все");
}
QString FinanceTexts::cjFileTitle() const {
    return QStringLiteral("Внесения и изъятия");
}
QString FinanceTexts::cjKind() const {
    return QStringLiteral("Вид");
}
QString FinanceTexts::cjMarkChecked() const {
    return QStringLiteral("Проверено");
}
// The three formats are spelled out in the text, so accepting another one means changing this
// message too. The method itself does not look at the file.
QString FinanceTexts::cjPhotoNotAccepted() const {
    return QStringLiteral("Это не фото документа. Выберите файл JPG, PNG или WebP");
}
// The 10 MB limit is fixed in the wording and has to match the limit that is actually checked.
QString FinanceTexts::cjPhotoTooBig() const {
    return QStringLiteral("Фото больше 10 МБ. Выберите файл поменьше");
}
