/*
 * Holds the Russian wording for the accountant's pages, as the base implementation that a
 * translated class overrides. Fixed texts are returned as compile-time string literals; texts with
 * parameters join literals with strings the caller has already formatted, while plain numbers pass
 * through textsCount first. The code maps are built once, on first use, and then handed out by
 * reference. No method depends on an earlier call, so they may be called in any order. Several
 * sentences quote or restate other labels and limits, so a change of wording in one place may need
 * the same change in another.
 */
#include "i18n/finance/accountant_texts.h"

QString AccountantTexts::allKinds() const {
    return QStringLiteral("Все операции");
}
// One of three ways to say when money reaches the bank: after some days, once a week
// (arrivalWeekly) or not set (arrivalNone). arrivalDaysField labels the number of days for the
// first, arrivalWeekday the payout day for the second.
QString AccountantTexts::arrivalDays() const {
    return QStringLiteral("Через несколько дней");
}
QString AccountantTexts::arrivalDaysField() const {
    return QStringLiteral("Через сколько дней");
}
QString AccountantTexts::arrivalDaysHint() const {
    return QStringLiteral("0 значит в тот же день");
}
// The bounds are written into the sentence and not built from constants, so a change of the
// accepted range has to be made here too. Zero belongs to the range: arrivalDaysHint explains it
// as the same day.
QString AccountantTexts::arrivalDaysRange() const {
    return QStringLiteral("От 0 до 60 дней");
}
QString AccountantTexts::arrivalNone() const {
    return QStringLiteral("Не задано");
}
// Quotes other labels word for word: «День бухгалтера» is dayTitle(), «опаздывает» is late(), and
// «Деньги пришли» is also the SETTLEMENT label in kinds(). Rename one of them and this sentence
// must follow, or it points to words the user can't find.
QString AccountantTexts::arrivalNote() const {
    return QStringLiteral(
        "По сроку «Деньги пришли» и «День бухгалтера» пишут «опаздывает», а не просто «в пути»");
}
QString AccountantTexts::arrivalTitle() const {
    return QStringLiteral("Когда деньги приходят на банк");
}
QString AccountantTexts::arrivalWeekday() const {
    return QStringLiteral("День выплаты за прошлую неделю");
}
QString AccountantTexts::arrivalWeekly() const {
    return QStringLiteral("Раз в неделю");
}
QString AccountantTexts::arrivedOn() const {
    return QStringLiteral("Когда деньги пришли на банк");
}
// Tells the user that one date drives two things: the transfer out of the transit account and its
// commission are both posted on the day entered here.
QString AccountantTexts::arrivedOnHint() const {
    return QStringLiteral("Перевод с транзитного счёта проводится этим днём, комиссия тоже");
}
QString AccountantTexts::bankClosing() const {
    return QStringLiteral("Банк на конец");
}
QString AccountantTexts::bankCommission() const {
    return QStringLiteral("Комиссия, которую банк удержал");
}
// The statement line shows the money after the bank took its fee, so the two are added: a line of
// 97 000 with a commission of 3 000 takes 100 000 off the transit account, and the 3 000 becomes
// an expense.
QString AccountantTexts::bankCommissionHint() const {
    return QStringLiteral("Со счёта в пути уйдёт строка плюс комиссия, комиссия станет расходом");
}
QString AccountantTexts::bankOpening() const {
    return QStringLiteral("Банк на начало");
}
QString AccountantTexts::categoryChanged() const {
    return QStringLiteral("Статья изменена");
}
QString AccountantTexts::changeCategory() const {
    return QStringLiteral("Сменить статью");
}
// States two rules for the user: changing a category leaves amount and account alone, and in a
// closed month the category can't be changed, so the correction goes in as a new operation in an
// open month.
QString AccountantTexts::changeCategoryHint() const {
    return QStringLiteral("Сумма и счёт не меняются. В закрытом месяце статью не сменить: исправление идёт "
                          "новой операцией в открытом");
}
QString AccountantTexts::clearingAccount() const {
    return QStringLiteral("Счёт денег в пути");
}
QString AccountantTexts::clearSelection() const {
    return QStringLiteral("Снять выбор");
}
// The names that start with col and end in No are prompts for a column's position in a bank file;
// the ones without that ending are plain table headings, such as colIn next to colInNo.
QString AccountantTexts::colAmountNo() const {
    return QStringLiteral("Колонка суммы");
}
QString AccountantTexts::colComment() const {
    return QStringLiteral("Комментарий");
}
QString AccountantTexts::colCounterpartyNo() const {
    return QStringLiteral("Колонка контрагента");
}
QString AccountantTexts::colDateNo() const {
    return QStringLiteral("Колонка даты");
}
// The doubled ending is intended: the first No belongs to the document number, the second marks
// the prompt for a column position.
QString AccountantTexts::colDocNoNo() const {
    return QStringLiteral("Колонка номера документа");
}
QString AccountantTexts::colIn() const {
    return QStringLiteral("Приход");
}
QString AccountantTexts::colInNo() const {
    return QStringLiteral("Колонка прихода");
}
QString AccountantTexts::colKind() const {
    return QStringLiteral("Тип");
}
QString AccountantTexts::colOutNo() const {
    return QStringLiteral("Колонка расхода");
}
QString AccountantTexts::colPurposeNo() const {
    return QStringLiteral("Колонка назначения");
}
QString AccountantTexts::colSide() const {
    return QStringLiteral("Вторая сторона");
}
QString AccountantTexts::colTaxIdNo() const {
    return QStringLiteral("Колонка БИН");
}
// The limits 1 and 100 are literal text, and counting from 1 agrees with formatColumnsHint, where
// an empty field and not a zero means that the file has no such column.
QString AccountantTexts::columnNumber() const {
    return QStringLiteral("Число от 1 до 100");
}
QString AccountantTexts::commissionCategory() const {
    return QStringLiteral("Статья комиссии");
}
QString AccountantTexts::commissionDefault() const {
    return QStringLiteral("По умолчанию для сети");
}
QString AccountantTexts::credit() const {
    return QStringLiteral("Кредит");
}
QString AccountantTexts::dayNote() const {
    return QStringLiteral("Что не сходится в деньгах сети. Строка ведёт к операции");
}
QString AccountantTexts::dayTitle() const {
    return QStringLiteral("День бухгалтера");
}
QString AccountantTexts::debit() const {
    return QStringLiteral("Дебет");
}
QString AccountantTexts::difference() const {
    return QStringLiteral("Разница на конец");
}
QString AccountantTexts::excel() const {
    return QStringLiteral("Excel");
}
QString AccountantTexts::formatActive() const {
    return QStringLiteral("Включён");
}
QString AccountantTexts::formatBuiltIn() const {
    return QStringLiteral("встроен");
}
QString AccountantTexts::formatColumnsHint() const {
    return QStringLiteral("Номера колонок с 1, пусто значит колонки нет");
}
QString AccountantTexts::formatDate() const {
    return QStringLiteral("Формат даты");
}
// The sample is part of the label: it shows a space between thousands and a comma before the
// decimals, so it should keep both if it is ever reworded.
QString AccountantTexts::formatDecimalComma() const {
    return QStringLiteral("Десятичная запятая: 1 234,56");
}
QString AccountantTexts::formatDelimiter() const {
    return QStringLiteral("Разделитель колонок CSV");
}
QString AccountantTexts::formatEncoding() const {
    return QStringLiteral("Кодировка CSV");
}
QString AccountantTexts::formatNew() const {
    return QStringLiteral("Новый формат");
}
// The alternative to separate income and expense columns: one column holds the amount and its sign
// tells the direction. colAmountNo asks for that column, colInNo and colOutNo for the pair.
QString AccountantTexts::formatOneAmount() const {
    return QStringLiteral("Сумма одной колонкой со знаком");
}
QString AccountantTexts::formatSkipRows() const {
    return QStringLiteral("Строк шапки");
}
QString AccountantTexts::hints() const {
    return QStringLiteral("Может быть");
}
QString AccountantTexts::ignoreReason() const {
    return QStringLiteral("Почему пропускаем");
}
QString AccountantTexts::invoicesAuto() const {
    return QStringLiteral("Закрыть старейшие");
}
// Says what happens to the payment when there is nothing to close: the whole of it becomes an
// advance. invoicesLeft uses the same idea for the part that is left over.
QString AccountantTexts::invoicesNone() const {
    return QStringLiteral("Неоплаченных накладных нет: оплата станет авансом");
}
QString AccountantTexts::invoicesTitle() const {
    return QStringLiteral("Неоплаченные накладные");
}
// Lower case because it is a status word and not a heading; arrivalNote quotes it in exactly this
// form.
QString AccountantTexts::late() const {
    return QStringLiteral("опаздывает");
}
QString AccountantTexts::lineExplained() const {
    return QStringLiteral("Чем объяснена");
}
QString AccountantTexts::lineIgnore() const {
    return QStringLiteral("Пропустить");
}
QString AccountantTexts::lineReopen() const {
    return QStringLiteral("Вернуть в неразобранные");
}
QString AccountantTexts::lineSettle() const {
    return QStringLiteral("Пришли деньги в пути");
}
QString AccountantTexts::lineTitle() const {
    return QStringLiteral("Строка выписки");
}
// Claims only that no posted operation of this amount lies nearby, not that none exists, so the
// wording should not be shortened to a plain "not found".
QString AccountantTexts::matchNone() const {
    return QStringLiteral("Проведённых операций на эту сумму рядом нет");
}
QString AccountantTexts::matchTitle() const {
    return QStringLiteral("Операция на ту же сумму");
}
QString AccountantTexts::moneyForDay() const {
    return QStringLiteral("Деньги за день");
}
QString AccountantTexts::moneyForOldest() const {
    return QStringLiteral("Самые старые дни");
}
QString AccountantTexts::noBankBalance() const {
    return QStringLiteral("банк не дал");
}
QString AccountantTexts::noLines() const {
    return QStringLiteral("За период операций нет");
}
// Longer than nothingMatches on purpose of meaning: an empty search result does not make the
// balances zero, since they still cover every operation of the period. shown ends with the same
// reminder.
QString AccountantTexts::nothingFound() const {
    return QStringLiteral("Ничего не нашлось. Остатки и итоги по всем операциям периода");
}
QString AccountantTexts::onlyOpen() const {
    return QStringLiteral("Только неразобранные");
}
QString AccountantTexts::opening() const {
    return QStringLiteral("Остаток на начало");
}
QString AccountantTexts::openSide() const {
    return QStringLiteral("Открыть вторую сторону");
}
QString AccountantTexts::openSum() const {
    return QStringLiteral("Не разобрано");
}
QString AccountantTexts::periodFrom() const {
    return QStringLiteral("С");
}
QString AccountantTexts::periodTo() const {
    return QStringLiteral("По");
}
// The posting date, as opposed to when(), which labels the accounting date. The two can differ for
// one operation, so the labels must stay distinct.
QString AccountantTexts::posted() const {
    return QStringLiteral("Дата проведения");
}
QString AccountantTexts::postingsTitle() const {
    return QStringLiteral("Проводки");
}
QString AccountantTexts::purpose() const {
    return QStringLiteral("Назначение");
}
QString AccountantTexts::quickAdded() const {
    return QStringLiteral("Строка проведена");
}
// Warns that the line is posted at once, with no draft stage, and names the kinds of operation
// that can be entered this way. A kind added to quick entry should be added to this list.
QString AccountantTexts::quickNote() const {
    return QStringLiteral("Строка проводится сразу: перевод между своими счетами, расход или приход по "
                          "статье, оплата поставщику, выдача под отчёт");
}
// The two sums exclude each other: a line carries either income or expense, so this fits both the
// case where neither is filled in and the case where both are.
QString AccountantTexts::quickOneSum() const {
    return QStringLiteral("Введите или приход, или расход");
}
// Names the same four kinds of second side as sideSearch, in the same order: account, category,
// supplier, employee. Keep the two in step.
QString AccountantTexts::quickSideHint() const {
    return QStringLiteral("Счёт, статья, поставщик или сотрудник");
}
// A supplier as the second side goes with an expense only, which narrows the free choice that
// quickOneSum describes.
QString AccountantTexts::quickSupplierOut() const {
    return QStringLiteral("Поставщику только расход");
}
QString AccountantTexts::quickTitle() const {
    return QStringLiteral("Новая строка");
}
QString AccountantTexts::register_() const {
    return QStringLiteral("Реестр счёта");
}
QString AccountantTexts::registerClosing() const {
    return QStringLiteral("Реестр на конец");
}
// One side of the comparison only: the operation is in the register and has no counterpart in the
// bank statement. The opposite case is described by onlyOpen and the OPEN line status.
QString AccountantTexts::registerOnly() const {
    return QStringLiteral("Есть в реестре, нет в выписке");
}
QString AccountantTexts::registerOpening() const {
    return QStringLiteral("Реестр на начало");
}
QString AccountantTexts::rememberCommission() const {
    return QStringLiteral("Ставить эту статью по умолчанию");
}
QString AccountantTexts::repeatLine() const {
    return QStringLiteral("Повторить строку");
}
QString AccountantTexts::reverse() const {
    return QStringLiteral("Сторнировать");
}
QString AccountantTexts::reversed() const {
    return QStringLiteral("Сторнирована");
}
// Promises two results, the reversal posted and the entry row filled in again, so it suits only a
// flow that does both.
QString AccountantTexts::reversedDone() const {
    return QStringLiteral("Сторно проведено. Строка для нового ввода заполнена");
}
// Explains that a reversal deletes nothing: the operation stays, and a new line with the opposite
// amount cancels it. An operation of 5 000 is followed by one of -5 000, and the right figure is
// then entered as a fresh line.
QString AccountantTexts::reverseHint() const {
    return QStringLiteral(
        "Операция останется в реестре, сторно встанет новой строкой с обратной суммой. Чтобы перенести на "
        "другой счёт или поправить сумму, после сторно добавьте строку заново");
}
QString AccountantTexts::reverseTitle() const {
    return QStringLiteral("Сторнировать операцию");
}
QString AccountantTexts::searchHint() const {
    return QStringLiteral("Найти: комментарий, статья, кто, сумма");
}
QString AccountantTexts::shiftKindsTitle() const {
    return QStringLiteral("Строки смены");
}
QString AccountantTexts::shiftLaidOut() const {
    return QStringLiteral("Разнесена");
}
QString AccountantTexts::showPostings() const {
    return QStringLiteral("Показать проводки");
}
QString AccountantTexts::sideAccounts() const {
    return QStringLiteral("Счета");
}
QString AccountantTexts::sideCategories() const {
    return QStringLiteral("Статьи");
}
QString AccountantTexts::sidePetty() const {
    return QStringLiteral("Под отчёт");
}
QString AccountantTexts::sideRecent() const {
    return QStringLiteral("Недавние");
}
QString AccountantTexts::sideSearch() const {
    return QStringLiteral("Найти счёт, статью, поставщика, сотрудника");
}
QString AccountantTexts::statementFile() const {
    return QStringLiteral("Файл выписки");
}
QString AccountantTexts::statementFormat() const {
    return QStringLiteral("Формат файла");
}
// Separates the format that needs no set-up from spreadsheet and CSV files, for which a format has
// to be created first.
QString AccountantTexts::statementFormatHint() const {
    return QStringLiteral("«1С: Клиент банка» есть в любом банке; для Excel и CSV заведите формат");
}
QString AccountantTexts::statementFormats() const {
    return QStringLiteral("Форматы выписок");
}
QString AccountantTexts::statementNone() const {
    return QStringLiteral("Выписок по счёту ещё нет");
}
QString AccountantTexts::statementPickFile() const {
    return QStringLiteral("Выбрать файл");
}
QString AccountantTexts::statements() const {
    return QStringLiteral("Выписки банка");
}
QString AccountantTexts::statementUpload() const {
    return QStringLiteral("Загрузить выписку");
}
QString AccountantTexts::transitClosed() const {
    return QStringLiteral("Транзит закрыт");
}
QString AccountantTexts::when() const {
    return QStringLiteral("Учётная дата");
}
QString AccountantTexts::account() const {
    return QStringLiteral("Счёт");
}
QString AccountantTexts::category() const {
    return QStringLiteral("Статья");
}
QString AccountantTexts::supplier() const {
    return QStringLiteral("Поставщик");
}
QString AccountantTexts::all() const {
    return QStringLiteral("Все");
}
QString AccountantTexts::suppliers() const {
    return QStringLiteral("Поставщики");
}
QString AccountantTexts::nothingMatches() const {
    return QStringLiteral("Ничего не нашлось");
}
QString AccountantTexts::operation() const {
    return QStringLiteral("Операция");
}
// The heading of a number column, not a prompt for a column position, although its name ends like
// those of colDateNo and its kin.
QString AccountantTexts::colNo() const {
    return QStringLiteral("№");
}
QString AccountantTexts::colDate() const {
    return QStringLiteral("Дата");
}
QString AccountantTexts::colCounterparty() const {
    return QStringLiteral("Контрагент");
}
QString AccountantTexts::colOut() const {
    return QStringLiteral("Расход");
}
QString AccountantTexts::lineMatch() const {
    return QStringLiteral("Сопоставить");
}
// Lower case like formatBuiltIn, while formatActive starts with a capital; changing the case would
// alter how the word reads beside a format's name.
QString AccountantTexts::formatOff() const {
    return QStringLiteral("выключен");
}
// The 20 MB limit is spelled out in the text, so it must be edited together with the limit itself.
// The second sentence gives the way out: export a shorter period.
QString AccountantTexts::statementTooBig() const {
    return QStringLiteral("Файл больше 20 МБ. Выписку такого размера не загрузить: выгрузите из банка период короче");
}
// The date goes in last and unchanged, so it has to arrive in the form the user should read.
QString AccountantTexts::allClear(const QString& date) const {
    return QStringLiteral("Всё сходится на ") + date;
}
// The number stands after a colon, which spares the text from Russian plural forms: the words are
// the same for 1, 2 and 5 operations. categoryChanged covers the message without a count.
QString AccountantTexts::categoriesChanged(int count) const {
    return QStringLiteral("Статья изменена у операций: ") + textsCount(count);
}
QString AccountantTexts::changeCategoryMany(int count) const {
    return QStringLiteral("Сменить статью у выделенных: ") + textsCount(count);
}
// The text puts the date before the person although the parameters come the other way round. With
// who "Анна", date "5 мая", before "Аренда" and after "Связь" it reads: Статья изменена 5 мая,
// Анна: была «Аренда», стала «Связь».
QString AccountantTexts::changed(const QString& who, const QString& date, const QString& before,
                                 const QString& after) const {
    return QStringLiteral("Статья изменена ") + date + QStringLiteral(", ") + who +
           QStringLiteral(": была «") + before + QStringLiteral("», стала «") + after + u'»';
}
// A refusal: an expense can't be posted to an income category, so the text ends with the two ways
// to go on, switching to income or picking another category.
QString AccountantTexts::directionExpenseHint(const QString& category) const {
    return u'«' + category +
           QStringLiteral(
               "»: статья дохода, расход по ней не проводится. Поставьте приход или другую статью");
}
// Milder than directionExpenseHint: income on an expense category is let through as a possible
// refund, and the user is only asked to check.
QString AccountantTexts::directionIncomeHint(const QString& category) const {
    return u'«' + category +
           QStringLiteral("»: статья расхода, а вы ставите приход. Проверьте, что это возврат денег");
}
QString AccountantTexts::expected(const QString& day) const {
    return QStringLiteral("ждали ") + day;
}
// The name of the money in transit comes first and the amount lying there second; both are
// inserted as they are.
QString AccountantTexts::hintSettlement(const QString& name, const QString& amount) const {
    return QStringLiteral("Деньги в пути: ") + name + QStringLiteral(", лежит ") + amount;
}
QString AccountantTexts::hintSupplier(const QString& name) const {
    return QStringLiteral("Поставщик по БИН: ") + name;
}
QString AccountantTexts::hintTransaction(const QString& date, const QString& name) const {
    return QStringLiteral("Операция ") + date + QStringLiteral(": ") + name;
}
// Builds the text in two steps, because the second half depends on covered. A rest of 50 000 with
// 30 000 covered gives "Осталось 50 000, закрывает 30 000"; without a covered value it stops after
// the first number.
QString AccountantTexts::invoiceRest(const QString& remaining, const std::optional<QString>& covered) const {
    QString text = QStringLiteral("Осталось ") + remaining;
    // Tests whether a value is present, not whether it is empty: an empty string would still add
    // the words with nothing after them. The check also has to come before the dereference, which
    // is undefined on an empty optional.
    if (covered)
        text += QStringLiteral(", закрывает ") + *covered;
    return text;
}
// Takes the leftover, not the payment: if 80 000 of a 100 000 payment goes to invoices, the amount
// here is 20 000.
QString AccountantTexts::invoicesLeft(const QString& amount) const {
    return QStringLiteral("Без накладной останется ") + amount + QStringLiteral(": это аванс поставщику");
}
// Takes the excess, not the total chosen: invoices for 120 000 against a payment of 100 000 call
// for 20 000 here.
QString AccountantTexts::invoicesOver(const QString& amount) const {
    return QStringLiteral("Выбрано на ") + amount + QStringLiteral(" больше суммы оплаты");
}
QString AccountantTexts::lateTotal(const QString& amount) const {
    return QStringLiteral("Опаздывает: ") + amount;
}
QString AccountantTexts::postedOn(const QString& date) const {
    return QStringLiteral("проведено ") + date;
}
QString AccountantTexts::printPeriod(const QString& from, const QString& to) const {
    return QStringLiteral("Период: с ") + from + QStringLiteral(" по ") + to;
}
// Has no colon, unlike registerOf, and a colon is a character that Windows does not allow in file
// names.
QString AccountantTexts::registerFile(const QString& account) const {
    return QStringLiteral("Реестр ") + account;
}
QString AccountantTexts::registerOf(const QString& account) const {
    return QStringLiteral("Реестр: ") + account;
}
QString AccountantTexts::shiftNotLaidOut(const QString& amount) const {
    return QStringLiteral("Не разнесено ") + amount;
}
// Inside the body the parameter shown hides the method of the same name. Showing 50 of 200 starts
// with "Показано 50 из 200", and the closing sentence tells the user that the totals are not
// limited to those 50.
QString AccountantTexts::shown(int shown, int total) const {
    return QStringLiteral("Показано ") + textsCount(shown) + QStringLiteral(" из ") + textsCount(total) +
           QStringLiteral(". Остатки и итоги по всем операциям периода");
}
QString AccountantTexts::similarNames(const QString& names) const {
    return QStringLiteral("Похожие названия уже есть: ") + names +
           QStringLiteral(". Проверьте, что это не то же самое");
}
// Both versions start with the line total; only the ending depends on the open count.
QString AccountantTexts::statementCounts(int lines, int open) const {
    // With 40 lines and none open the text ends in "всё разобрано" and shows no zero; with 3 open
    // it ends in "не разобрано: 3". A statement without lines and with nothing open takes the
    // first branch as well.
    if (open == 0)
        return QStringLiteral("Строк: ") + textsCount(lines) + QStringLiteral(", всё разобрано");
    return QStringLiteral("Строк: ") + textsCount(lines) + QStringLiteral(", не разобрано: ") +
           textsCount(open);
}
QString AccountantTexts::statementLoadedBy(const QString& who, const QString& date) const {
    return QStringLiteral("Загрузил ") + who + QStringLiteral(", ") + date;
}
QString AccountantTexts::statementPeriod(const QString& from, const QString& to) const {
    // Compares the texts, not the dates, so one day is recognised only if both ends were formatted
    // alike. Two equal ends of "05.03" give "Выписка за 05.03"; "01.03" and "05.03" give the form
    // with both ends.
    if (from == to)
        return QStringLiteral("Выписка за ") + from;
    return QStringLiteral("Выписка с ") + from + QStringLiteral(" по ") + to;
}
const TextMap& AccountantTexts::kinds() const {
    // A local static is built on the first call and lives until the program ends, so the returned
    // reference stays valid and later calls cost no rebuilding.
    static const TextMap map{
        {QStringLiteral("SHIFT"), QStringLiteral("Из смены")},
        {QStringLiteral("SETTLEMENT"), QStringLiteral("Деньги пришли")},
        {QStringLiteral("TRANSFER"), QStringLiteral("Перевод")},
        {QStringLiteral("EXPENSE"), QStringLiteral("Расход")},
        {QStringLiteral("INCOME"), QStringLiteral("Приход")},
        {QStringLiteral("SUPPLIER"), QStringLiteral("Поставщику")},
        {QStringLiteral("ADJUSTMENT"), QStringLiteral("Исправление")},
        {QStringLiteral("REVERSAL"), QStringLiteral("Сторно")},
    };
    return map;
}
// The kinds of line inside a shift, apart from the operation kinds in kinds(). Here CORRECTION is
// about a payment, while ADJUSTMENT over there is a correction of the books, so the labels differ
// too.
const TextMap& AccountantTexts::shiftKinds() const {
    static const TextMap map{
        {QStringLiteral("CASH_SALE"), QStringLiteral("Продажа наличными")},
        {QStringLiteral("NONCASH_SALE"), QStringLiteral("Продажа безналом")},
        {QStringLiteral("REFUND"), QStringLiteral("Возврат")},
        {QStringLiteral("CORRECTION"), QStringLiteral("Исправление оплаты")},
        {QStringLiteral("CASH_IN"), QStringLiteral("Внесение")},
        {QStringLiteral("CASH_OUT"), QStringLiteral("Изъятие")},
        {QStringLiteral("ACCEPTANCE"), QStringLiteral("Принятие смены")},
        {QStringLiteral("HANDOVER"), QStringLiteral("Сдача выручки")},
    };
    return map;
}
// Feminine forms, because they agree with "строка", a statement line. A new label has to keep that
// agreement.
const TextMap& AccountantTexts::lineStatuses() const {
    static const TextMap map{
        {QStringLiteral("OPEN"), QStringLiteral("Не разобрана")},
        {QStringLiteral("MATCHED"), QStringLiteral("Сопоставлена")},
        {QStringLiteral("IGNORED"), QStringLiteral("Пропущена")},
    };
    return map;
}
// Tells how a line came to be matched: by itself during loading, by hand, or because the operation
// was posted from the statement.
const TextMap& AccountantTexts::matchedBy() const {
    static const TextMap map{
        {QStringLiteral("AUTO"), QStringLiteral("сама при загрузке")},
        {QStringLiteral("HAND"), QStringLiteral("вручную")},
        {QStringLiteral("POSTED"), QStringLiteral("проведена из выписки")},
    };
    return map;
}
// Names each group of postings by its relation to the operation being viewed. REVERSAL is the
// operation that cancels, REVERSED the one being cancelled; swapping them would turn the meaning
// around.
const TextMap& AccountantTexts::postingRelations() const {
    static const TextMap map{
        {QStringLiteral("SELF"), QStringLiteral("Сама операция")},
        {QStringLiteral("REVERSAL"), QStringLiteral("Сторно")},
        {QStringLiteral("REVERSED"), QStringLiteral("Сторнируемая операция")},
        {QStringLiteral("LINKED"), QStringLiteral("Связанная операция")},
    };
    return map;
}
// Semicolon and comma are keyed by the character itself, but tabulation by the word TAB, so a
// lookup with a real tab character would not hit this entry.
const TextMap& AccountantTexts::delimiters() const {
    static const TextMap map{
        {QStringLiteral(";"), QStringLiteral("Точка с запятой")},
        {QStringLiteral(","), QStringLiteral("Запятая")},
        {QStringLiteral("TAB"), QStringLiteral("Табуляция")},
    };
    return map;
}
QStringList AccountantTexts::weekdays() const {
    // The order carries the meaning: index 0 is Monday and index 6 Sunday. Sorting the names or
    // starting with Sunday would shift every day that is looked up by number.
    return {QStringLiteral("Понедельник"), QStringLiteral("Вторник"), QStringLiteral("Среда"),
            QStringLiteral("Четверг"),     QStringLiteral("Пятница"), QStringLiteral("Суббота"),
            QStringLiteral("Воскресенье")};
}
QString AccountantTexts::more(int count) const {
    return QStringLiteral("Ещё ") + textsCount(count);
}
