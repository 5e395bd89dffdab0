// Texts of money accounts, transactions, their revisions, the safe deposit and the daily
// reconciliation.
#include "i18n/finance/finance_texts.h"

// Builds the Russian wording for money accounts, operations and their versions, safe deposits and
// the daily reconciliation. The first group of methods joins fixed wording with values the caller
// has already turned into text, and the second returns constant strings. processLabel and mrAction
// look a code up in a table built on the first call, and those two tables are the only state kept
// here. Apart from the version number passed to textsCount, nothing is formatted or checked, so
// digit grouping, signs, currency and date format come from the caller. Several hints quote
// captions returned by other methods, so renaming a button means changing those hints too.
QString FinanceTexts::accountOfBranch(const QString& branch) const {
    return QStringLiteral("Счёт филиала ") + branch;
}
// The colon lets the name stay in its dictionary form. Russian would need the genitive if the name
// followed "у" directly, and the code does no declension. pettyNameOf relies on the same trick.
QString FinanceTexts::holderOf(const QString& name) const {
    return QStringLiteral("У кого: ") + name;
}
QString FinanceTexts::pettyNameOf(const QString& name) const {
    return QStringLiteral("Подотчёт: ") + name;
}
// The amount is inserted as given, with no currency sign added: "50 000" gives "Предложено 50 000.
// Если меньше, остаток останется в пути". The full stop after the amount belongs to the fixed
// part, so the amount must not end with its own.
QString FinanceTexts::acCloseHint(const QString& amount) const {
    return QStringLiteral("Предложено ") + amount + QStringLiteral(". Если меньше, остаток останется в пути");
}
// The amount here is the ceiling, the money still in transit for the chosen days, and not the
// figure the user typed. With 40 000 in transit and 45 000 entered, the argument has to be "40
// 000" for the sentence to be true.
QString FinanceTexts::acCloseTooBig(const QString& amount) const {
    return QStringLiteral("За эти дни в пути ") + amount + QStringLiteral(": больше закрыть нельзя");
}
// The commission is worked out by the caller. By the rule in acCommissionHint it is the closed sum
// minus the received sum, so closing 100 000 against 98 500 received should arrive here as "1
// 500".
QString FinanceTexts::acCommission(const QString& amount) const {
    return QStringLiteral("Комиссия банка: ") + amount;
}
// Expects what remains after the posting, not what was there before it: with 100 000 in transit
// and 60 000 being closed, the caller passes "40 000".
QString FinanceTexts::acLeftAfter(const QString& amount) const {
    return QStringLiteral("После проведения в пути за эти дни останется ") + amount;
}
// Names the process that created an operation, in lower case so that it can stand inside a line.
// The codes must match the keys letter for letter. A new process code needs an entry here and in
// the Kazakh table, otherwise the user sees only the general wording.
QString FinanceTexts::processLabel(const QString& code) const {
    // Built once, on the first call, and shared by later calls; C++ guarantees that this
    // initialisation is thread-safe. Caching is harmless because the table holds one language
    // only.
    static const TextMap labels{
        {QStringLiteral("PAYMENT"), QStringLiteral("оплата заказа")},
        {QStringLiteral("REFUND"), QStringLiteral("возврат по заказу")},
        {QStringLiteral("COURIER_HANDOVER"), QStringLiteral("сдача наличных курьера")},
        {QStringLiteral("COURIER_SETTLEMENT"), QStringLiteral("погашение долга курьера")},
        {QStringLiteral("SETTLEMENT"), QStringLiteral("зачисление эквайринга")},
    };
    // A code without an entry gives the neutral "создана процессом", so the raw code does not
    // reach the screen. mrAction makes the opposite choice and shows the code itself.
    return labels.value(code).value_or(QStringLiteral("создана процессом"));
}
// The number stands after the noun, so "версия" needs no agreement with it: version 3 gives
// "Операция перепроведена: версия 3" as long as textsCount writes plain digits.
QString FinanceTexts::mrDone(int version) const {
    return QStringLiteral("Операция перепроведена: версия ") + textsCount(version);
}
// Turns the action code of a version into its history caption. The endings are feminine because
// they agree with "операция"; reusing the captions for a masculine or neuter noun would break the
// grammar.
QString FinanceTexts::mrAction(const QString& code) const {
    static const TextMap labels{
        {QStringLiteral("SAVE"), QStringLiteral("Изменена")},
        {QStringLiteral("UNPOST"), QStringLiteral("Возвращена в черновик")},
        {QStringLiteral("POST"), QStringLiteral("Проведена снова")},
        {QStringLiteral("DELETE"), QStringLiteral("Удалена")},
        {QStringLiteral("RESTORE"), QStringLiteral("Удаление отменено")},
    };
    // An unknown code comes back unchanged, so a history row still shows which action it was:
    // "SAVE" gives "Изменена", while an unlisted "MERGE" would give "MERGE".
    return labels.value(code).value_or(code);
}
QString FinanceTexts::actualTitle(const QString& account) const {
    return account + QStringLiteral(": фактический остаток");
}
// The words "· расхождение" are added unconditionally, so the title suits only a day whose
// reconciliation has a variance. The day is inserted as given and its format is the caller's
// choice.
QString FinanceTexts::reconciliationOfDay(const QString& day) const {
    return QStringLiteral("Сверка за ") + day + QStringLiteral(" · расхождение");
}
// The amount is the opening balance of the day, before the listed operations. Passing the closing
// balance would compile and read well but mislead the user.
QString FinanceTexts::dayOperations(const QString& amount) const {
    return QStringLiteral("Операции дня · остаток на начало ") + amount;
}
// The three figures are independent strings, and the difference is not derived from the other two.
// The caller must compute all of them from the same lines, and in this order, because the
// arguments share one type and a swap goes unnoticed by the compiler. For example "100 000", "99
// 500" and "500" give "Итого: система 100 000 · факт 99 500 · разница 500".
QString FinanceTexts::recTotals(const QString& system, const QString& actual,
                                const QString& difference) const {
    return QStringLiteral("Итого: система ") + system + QStringLiteral(" · факт ") + actual +
           QStringLiteral(" · разница ") + difference;
}
QString FinanceTexts::systemOf(const QString& amount) const {
    return QStringLiteral("Система: ") + amount;
}
// Lower-case counterpart of systemOf without the colon, for use inside a longer line. diffLower
// and explainedLower follow the same pattern, so their results should not open a sentence.
QString FinanceTexts::systemLower(const QString& amount) const {
    return QStringLiteral("система ") + amount;
}
QString FinanceTexts::bySystemOf(const QString& amount) const {
    return QStringLiteral("По учёту ") + amount;
}
QString FinanceTexts::factOf(const QString& amount) const {
    return QStringLiteral("Факт ") + amount;
}
QString FinanceTexts::diffLower(const QString& amount) const {
    return QStringLiteral("разница ") + amount;
}
QString FinanceTexts::varianceOf(const QString& amount) const {
    return QStringLiteral("Расхождение ") + amount;
}
// The direction of the variance lies in the word, not in a sign. The caller chooses between this
// method and short_ and should pass the absolute value, since "-500" would read "Лишние -500".
QString FinanceTexts::extra(const QString& amount) const {
    return QStringLiteral("Лишние ") + amount;
}
// The trailing underscore is needed because short is a C++ keyword and cannot name a method.
QString FinanceTexts::short_(const QString& amount) const {
    return QStringLiteral("Не хватает ") + amount;
}
QString FinanceTexts::explainedLower(const QString& explanation) const {
    return QStringLiteral("объяснено: ") + explanation;
}
QString FinanceTexts::factComment(const QString& comment) const {
    return QStringLiteral("комментарий к факту: ") + comment;
}

// Quotes the caption returned by acArrived. If that caption changes, this text has to change with
// it, or it will send the user to a button that does not exist.
QString FinanceTexts::acPickText() const {
    return QStringLiteral("Слева счета. В карточке остаток, история и «Деньги пришли» для денег в пути.");
}
QString FinanceTexts::acPickTitle() const {
    return QStringLiteral("Выберите счёт");
}
QString FinanceTexts::accountCreated() const {
    return QStringLiteral("Счёт создан. Остаток появится из операций: ввести его нельзя");
}
// States the central rule of these screens: a balance is the sum of posted operations and is not
// typed in. accountCreated, accountBalanceHint and adjustmentNote repeat it, so the four texts
// must stay in agreement.
QString FinanceTexts::accountsTotalHint() const {
    // Adjacent literals are joined by the compiler into one string with nothing between them. The
    // space before the closing quote of the first piece is therefore part of the text; without it
    // the words would run together as "он невводится".
    return QStringLiteral(
        "Сумма остатков всех счетов. Остаток счёта: сумма его проведённых операций, вручную он не "
        "вводится");
}
QString FinanceTexts::newAccount() const {
    return QStringLiteral("Новый счёт");
}
QString FinanceTexts::noAccounts() const {
    return QStringLiteral("Счетов нет");
}
QString FinanceTexts::noPettyCash() const {
    return QStringLiteral("Счетов подотчёта пока нет");
}
// Shown when there is nobody to hand petty cash to. The condition it names, an employee with a
// login to the application, is the one pettyHolderNote gives for the list, so both must follow the
// same filter.
QString FinanceTexts::noPettyHolders() const {
    return QStringLiteral("Нет сотрудников со входом в приложение: подотчёт выдать некому.");
}
// Explains the off position of a switch, so it reads correctly only beside that control. Petty
// cash accounts are described in pettyHolderNote as branch accounts, which means this off position
// does not fit them.
QString FinanceTexts::offMeansCompany() const {
    return QStringLiteral("Выключено: счёт компании");
}
QString FinanceTexts::pettyHolder() const {
    return QStringLiteral("У кого деньги");
}
QString FinanceTexts::pettyHolderNote() const {
    return QStringLiteral(
        "В списке действующие сотрудники, у которых есть вход в приложение. Счёт подотчёта всегда "
        "счёт филиала.");
}
// Tells the user that issuing petty cash with an advance report is not available and names the
// withdrawal from the till as the way to do it. The text has to be rewritten once that feature
// appears.
QString FinanceTexts::pettyNote() const {
    return QStringLiteral(
        "Здесь счета подотчёта: у кого деньги, сколько и какие операции по ним. Выдачи под отчёт с "
        "авансовым отчётом пока нет: сотруднику деньги выдаются изъятием из кассы на статью расхода.");
}
QString FinanceTexts::totalSystem() const {
    return QStringLiteral("Всего по учёту");
}
QString FinanceTexts::acBalance() const {
    return QStringLiteral("Остаток по системе");
}
QString FinanceTexts::acEntries() const {
    return QStringLiteral("Операции счёта");
}
QString FinanceTexts::acNoChecks() const {
    return QStringLiteral("Проверок смен с этим счётом нет");
}
QString FinanceTexts::acShiftChecks() const {
    return QStringLiteral("Проверки смен");
}
QString FinanceTexts::acShiftChecksNote() const {
    return QStringLiteral("Суммы смен, которые бухгалтер направил на этот счёт или оставил на нём");
}
// Here the balance is called the sum of the ledger entries of the account, while accountsTotalHint
// speaks of posted operations. The remedy it offers for a difference is an operation or an
// adjustment with a reason, not a new balance.
QString FinanceTexts::balanceNote() const {
    return QStringLiteral(
        "Баланс: сумма проводок счёта. Разница с фактом объясняется операцией или корректировкой с "
        "причиной.");
}
QString FinanceTexts::noEntries() const {
    return QStringLiteral("Проводок нет");
}
// Lower case because it is a mark set beside an entry, not a heading.
QString FinanceTexts::reversed() const {
    return QStringLiteral("сторно");
}
QString FinanceTexts::acArrived() const {
    return QStringLiteral("Деньги пришли");
}
QString FinanceTexts::acArrivedNote() const {
    return QStringLiteral(
        "Выберите дни, за которые банк перевёл деньги. Система предложит сумму, которая за эти дни "
        "ещё в пути.");
}
QString FinanceTexts::acBank() const {
    return QStringLiteral("Куда пришли деньги");
}
QString FinanceTexts::acBankHint() const {
    return QStringLiteral("Основной счёт банка или Kaspi");
}
QString FinanceTexts::acCame() const {
    return QStringLiteral("Поступило");
}
// The currency sign is part of the field caption, as in acReceived, amountTenge and the settlement
// fields. The value shown or typed there therefore does not need its own sign.
QString FinanceTexts::acClose() const {
    return QStringLiteral("Закрываем из пути, ₸");
}
// Gives the rule behind acCommission: closed minus received goes to the commission expense. This
// is also why acReceivedTooBig exists, since receiving 101 000 against 100 000 closed would make
// the commission negative.
QString FinanceTexts::acCommissionHint() const {
    return QStringLiteral("Разница между закрытым и пришедшим уходит в расход «Комиссии»");
}
QString FinanceTexts::acDaysTitle() const {
    return QStringLiteral("За какие дни");
}
QString FinanceTexts::acDocumentHint() const {
    return QStringLiteral("Номер или дата выписки, необязательно");
}
// Quotes newAccount word for word, so the two must be renamed together.
QString FinanceTexts::acNoBank() const {
    return QStringLiteral("Сначала заведите счёт банка: «Новый счёт»");
}
QString FinanceTexts::acNoDays() const {
    return QStringLiteral("За эти дни поступлений нет");
}
QString FinanceTexts::acOnTheWay() const {
    return QStringLiteral("В пути");
}
QString FinanceTexts::acPosted() const {
    return QStringLiteral("Зачисление проведено");
}
QString FinanceTexts::acReceived() const {
    return QStringLiteral("Пришло на счёт, ₸");
}
QString FinanceTexts::acReceivedHint() const {
    return QStringLiteral("Сумма из выписки банка");
}
QString FinanceTexts::acReceivedTooBig() const {
    return QStringLiteral("Пришло больше, чем закрываем из пути");
}
QString FinanceTexts::acSettled() const {
    return QStringLiteral("Пришло в банк");
}
QString FinanceTexts::adjustment() const {
    return QStringLiteral("Корректировка");
}
QString FinanceTexts::adjustmentAction() const {
    return QStringLiteral("Провести корректировку");
}
// Explains why the adjustment form asks for a direction, increase or decrease, and not for a
// target balance: the correction is posted as an operation of its own. To move 10 000 to 9 500 the
// user decreases by 500.
QString FinanceTexts::adjustmentNote() const {
    return QStringLiteral("Остаток не задаётся числом: корректировка будет отдельной операцией с причиной.");
}
// The caption itself says that the reason is mandatory and kept in the change history. A form that
// accepted an empty reason would contradict it.
QString FinanceTexts::adjustmentReason() const {
    return QStringLiteral("Причина (обязательно, сохранится в истории изменений)");
}
QString FinanceTexts::adjustmentTitle() const {
    return QStringLiteral("Корректировка счёта");
}
QString FinanceTexts::allStatuses() const {
    return QStringLiteral("Все статусы");
}
QString FinanceTexts::allTypes() const {
    return QStringLiteral("Все типы");
}
QString FinanceTexts::bankStatement() const {
    return QStringLiteral("Выписка банка");
}
QString FinanceTexts::cancelOperation() const {
    return QStringLiteral("Отменить операцию");
}
QString FinanceTexts::classifyAction() const {
    return QStringLiteral("Присвоить");
}
QString FinanceTexts::classifyTitle() const {
    return QStringLiteral("Статья операции");
}
QString FinanceTexts::counterpartyOrDocument() const {
    return QStringLiteral("Контрагент / документ");
}
QString FinanceTexts::decrease() const {
    return QStringLiteral("Уменьшить");
}
QString FinanceTexts::document() const {
    return QStringLiteral("Первичный документ");
}
// "Счёт" means an invoice here, unlike in the rest of the file, where the same word is a money
// account. Keep that in mind when searching and replacing.
QString FinanceTexts::documentHint() const {
    return QStringLiteral("Счёт, чек");
}
// A saved expense is not yet posted, so by the rule in accountsTotalHint it does not change a
// balance. saveExpense warns of the same state before the button is pressed.
QString FinanceTexts::expenseSaved() const {
    return QStringLiteral("Расход сохранён и ждёт проведения");
}
QString FinanceTexts::fromAccount() const {
    return QStringLiteral("Со счёта");
}
QString FinanceTexts::inTransitAccount() const {
    return QStringLiteral("Деньги в пути");
}
QString FinanceTexts::increase() const {
    return QStringLiteral("Увеличить");
}
QString FinanceTexts::mrDeleted() const {
    return QStringLiteral("Удалена");
}
QString FinanceTexts::newOperation() const {
    return QStringLiteral("Новая операция");
}
QString FinanceTexts::newTransfer() const {
    return QStringLiteral("Новый перевод");
}
QString FinanceTexts::saveExpense() const {
    return QStringLiteral("Сохранить (ожидает проведения)");
}
QString FinanceTexts::settlementAction() const {
    return QStringLiteral("Зачислить");
}
// The commission is recorded as a separate expense from the bank account, so this field is entered
// beside settlementGross, the full sales sum, and not subtracted from it beforehand.
QString FinanceTexts::settlementCommission() const {
    return QStringLiteral("Комиссия, ₸ (отдельный расход с банка)");
}
QString FinanceTexts::settlementGross() const {
    return QStringLiteral("Сумма продаж по выписке, ₸");
}
// Shown when the settlement lacks the transit account or the bank. The account name and both
// places to go are quoted as they appear on screen, so a change to those captions must be repeated
// here.
QString FinanceTexts::settlementNeedsAccounts() const {
    return QStringLiteral(
        "Нужны счёт «Эквайринг в пути» и банк: откройте «Вся сеть» или создайте банк на вкладке "
        "«Счета»");
}
QString FinanceTexts::settlementTitle() const {
    return QStringLiteral("Зачисление эквайринга");
}
QString FinanceTexts::toBank() const {
    return QStringLiteral("На банк");
}
QString FinanceTexts::transfer() const {
    return QStringLiteral("Перевод");
}
QString FinanceTexts::transferAction() const {
    return QStringLiteral("Перевести");
}
QString FinanceTexts::transferComment() const {
    return QStringLiteral("Комментарий (инкассация, размен)");
}
// A transfer moves money between the company's own accounts: taking 5 000 from the till to the
// safe changes two balances and leaves income and expense as they were. transfersNote says the
// same for the whole list.
QString FinanceTexts::transferNote() const {
    return QStringLiteral("Перевод меняет остатки счетов, но не является доходом или расходом компании.");
}
QString FinanceTexts::transfersNote() const {
    return QStringLiteral(
        "Переводы между своими счетами: касса, сейф, банк, деньги в пути. Это не доход и не расход.");
}
QString FinanceTexts::unclassified() const {
    return QStringLiteral("Без статьи");
}
// Describes the order of a repost: the old version is reversed on its own date and the new one is
// posted on the chosen date. If the date moves from the 3rd to the 5th, the reversal falls on the
// 3rd, so both days are affected.
QString FinanceTexts::mrConfirmText() const {
    return QStringLiteral(
        "Прежняя версия сторнируется своей датой, новая проведётся с выбранной датой. Балансы счетов, "
        "ДДС и ОПиУ пересчитаются по журналу.");
}
QString FinanceTexts::mrConfirmTitle() const {
    return QStringLiteral("Перепровести операцию?");
}
QString FinanceTexts::mrDate() const {
    return QStringLiteral("Дата операции");
}
QString FinanceTexts::mrDeleteDone() const {
    return QStringLiteral("Операция удалена");
}
// Deletion is presented as a reversal that can be undone, not as removal of the record. The
// wording has to stay in step with mrRestoreText, which describes the way back.
QString FinanceTexts::mrDeleteNote() const {
    return QStringLiteral("Деньги вернёт сторно на дату операции. Операция останется в списке по «Показывать "
                          "удалённые», удаление можно отменить.");
}
QString FinanceTexts::mrDeleteTitle() const {
    return QStringLiteral("Удалить операцию");
}
// Unlike mrNote, this text mentions no reversal: a draft has not been posted, so changing it only
// adds a version. The user still has to post it separately.
QString FinanceTexts::mrDraftNote() const {
    return QStringLiteral("Черновик сохранится следующей версией; проведите его кнопкой «Провести».");
}
QString FinanceTexts::mrDraftTitle() const {
    return QStringLiteral("Изменение черновика");
}
QString FinanceTexts::mrNote() const {
    return QStringLiteral(
        "При сохранении прежняя версия сторнируется своей датой, новая проводится вместо неё. Обе "
        "останутся в истории версий.");
}
QString FinanceTexts::mrNoVersions() const {
    return QStringLiteral("Изменений ещё не было");
}
QString FinanceTexts::mrRestoreDone() const {
    return QStringLiteral("Удаление отменено: операция проведена снова");
}
// Restoring posts the operation as the next version and does not revive the old one. Today's
// checks apply, so an operation that was valid when first posted may be refused now.
QString FinanceTexts::mrRestoreText() const {
    return QStringLiteral("Операция проведётся снова следующей версией, с сегодняшними проверками.");
}
QString FinanceTexts::mrTitle() const {
    return QStringLiteral("Изменение проведённой операции");
}
QString FinanceTexts::mrUnpostDone() const {
    return QStringLiteral("Операция стала черновиком");
}
// Undoing the posting leaves an expense in the pending state described by expenseSaved. It differs
// from deletion in that the operation stays open for correction and is then posted again.
QString FinanceTexts::mrUnpostText() const {
    return QStringLiteral(
        "Проведение отменится сторно на дату операции. Расход станет ожидающим: поправьте его и "
        "проведите снова.");
}
QString FinanceTexts::safeDepositAccount() const {
    return QStringLiteral("Счёт, с которого берём");
}
QString FinanceTexts::safeDepositAction() const {
    return QStringLiteral("Внести");
}
QString FinanceTexts::safeDepositCategory() const {
    return QStringLiteral("Статья прихода");
}
QString FinanceTexts::safeDepositFromAccount() const {
    return QStringLiteral("С нашего счёта");
}
QString FinanceTexts::safeDepositFromOutside() const {
    return QStringLiteral("Пришли извне");
}
// Leaving the category out is allowed but has a consequence: the receipt waits to be sorted among
// the operations. safeDepositWithoutCategory is the choice that leads to it.
QString FinanceTexts::safeDepositNoCategory() const {
    return QStringLiteral("Без статьи приход ждёт разнесения в «Операциях»");
}
// The deposit skips the pending state that expenses go through, so a mistake can be corrected only
// by a reversal.
QString FinanceTexts::safeDepositNote() const {
    return QStringLiteral(
        "Деньги в сейф филиала, например первый размен. Проводится сразу; исправление только сторно.");
}
QString FinanceTexts::safeDepositReasonHint() const {
    return QStringLiteral("Например: размен на открытие филиала");
}
QString FinanceTexts::safeDepositWithoutCategory() const {
    return QStringLiteral("Без статьи");
}
QString FinanceTexts::lineExplained() const {
    return QStringLiteral("Объяснено");
}
QString FinanceTexts::accountBalanceHint() const {
    return QStringLiteral("Остаток счёта: сумма его проведённых операций. Вручную не вводится");
}
QString FinanceTexts::actualField() const {
    return QStringLiteral("Факт: пересчитано или по выписке");
}
QString FinanceTexts::allReconciliations() const {
    return QStringLiteral("Все сверки");
}
QString FinanceTexts::businessDayReconciliation() const {
    return QStringLiteral("Сверка за бизнес-день");
}
QString FinanceTexts::bySystemColumn() const {
    return QStringLiteral("По учёту");
}
QString FinanceTexts::closeReconciliation() const {
    return QStringLiteral("Закрыть сверку");
}
QString FinanceTexts::companyAccounts() const {
    return QStringLiteral("Счета компании");
}
QString FinanceTexts::companyAccountsLower() const {
    return QStringLiteral("счета компании");
}
QString FinanceTexts::companyDayReconciliation() const {
    return QStringLiteral("Сверка счетов компании за день");
}
QString FinanceTexts::courierCashAtCut() const {
    return QStringLiteral("Наличные у курьеров на срез");
}
QString FinanceTexts::enterFact() const {
    return QStringLiteral("Ввести факт");
}
QString FinanceTexts::explain() const {
    return QStringLiteral("Объяснить");
}
QString FinanceTexts::explainNoOperation() const {
    return QStringLiteral("Без операции: пояснение и номер документа");
}
// The system figure stays as calculated even after the actual one is entered. A difference is
// closed by a document or an explanation, and the two forms of that are captioned by
// explainPickOperation and explainNoOperation.
QString FinanceTexts::explainNote() const {
    return QStringLiteral("«Система» не заменяется фактом: разница закрывается документом или объяснением.");
}
QString FinanceTexts::explainPickOperation() const {
    return QStringLiteral("Операция, которой закрыта причина");
}
QString FinanceTexts::explainTitle() const {
    return QStringLiteral("Причина расхождения найдена");
}
QString FinanceTexts::explanation() const {
    return QStringLiteral("Пояснение");
}
QString FinanceTexts::explanationOperation() const {
    return QStringLiteral("Номер документа, которым закрыта причина, например п/п 41");
}
QString FinanceTexts::fact() const {
    return QStringLiteral("Факт");
}
QString FinanceTexts::findReason() const {
    return QStringLiteral("Найти причину");
}
// Quotes findReason; change both together.
QString FinanceTexts::findReasonHint() const {
    return QStringLiteral("Нажмите «Найти причину» у счёта");
}
QString FinanceTexts::hint() const {
    return QStringLiteral("Подсказка");
}
QString FinanceTexts::lineMatches() const {
    return QStringLiteral("Сходится");
}
// One of three captions for the state of a line, next to lineMatches and lineExplained. It means
// that no actual figure was given, which is different from an actual figure of zero.
QString FinanceTexts::lineNotEntered() const {
    return QStringLiteral("Не введено");
}
QString FinanceTexts::looksLikeIt() const {
    return QStringLiteral("Похоже");
}
QString FinanceTexts::markExplained() const {
    return QStringLiteral("Отметить объяснённой");
}
QString FinanceTexts::noCourierCash() const {
    return QStringLiteral("На руках у курьеров 0 ₸");
}
QString FinanceTexts::noDayOperations() const {
    return QStringLiteral("Операций не было");
}
QString FinanceTexts::noIssues() const {
    return QStringLiteral("Сверок с расхождением нет");
}
QString FinanceTexts::noPending() const {
    return QStringLiteral("Нет");
}
QString FinanceTexts::noReconciliations() const {
    return QStringLiteral("Сверок ещё не было");
}
// The word "других" matters: it limits the statement to documents beyond those already listed, so
// the text does not deny the rows shown near it.
QString FinanceTexts::nothingPostedLater() const {
    return QStringLiteral("Других документов этого дня, проведённых после среза, нет");
}
QString FinanceTexts::openReconciliationHint() const {
    return QStringLiteral("Откройте сверку дня: «Система» считается из проводок, факт вводят за каждый счёт");
}
QString FinanceTexts::pendingOfDay() const {
    return QStringLiteral("Непроведённые расходы дня");
}
QString FinanceTexts::postedLater() const {
    return QStringLiteral("Проведено позже");
}
QString FinanceTexts::reconciliationClosed() const {
    return QStringLiteral("Сверка закрыта");
}
QString FinanceTexts::saveExplanation() const {
    return QStringLiteral("Сохранить пояснение");
}
QString FinanceTexts::system() const {
    return QStringLiteral("Система");
}
// Sets out who supplies which figure: the system one is calculated from entries up to the cut-off
// and has no field, while the actual one is typed in. Entries posted after the cut-off fall
// outside it, which is where postedLater and takeSystemAgain come in.
QString FinanceTexts::systemNote() const {
    return QStringLiteral(
        "«Система» считается из проводок до среза, поля для неё нет. Факт вводят: кассир за кассу, "
        "бухгалтер за любой счёт");
}
QString FinanceTexts::takeSystemAgain() const {
    return QStringLiteral("Взять «Систему» заново");
}
QString FinanceTexts::whatWasChecked() const {
    return QStringLiteral("Что проверили");
}
QString FinanceTexts::withVariance() const {
    return QStringLiteral("С расхождением");
}
QString FinanceTexts::amountTenge() const {
    return QStringLiteral("Сумма, ₸");
}
QString FinanceTexts::counterparty() const {
    return QStringLiteral("Контрагент");
}
QString FinanceTexts::from() const {
    return QStringLiteral("Откуда");
}
QString FinanceTexts::operationsFailed() const {
    return QStringLiteral("Операции не загрузились");
}
QString FinanceTexts::notEntered() const {
    return QStringLiteral("не введено");
}
// Masculine form of notEntered, which is neuter. Russian needs both so that the participle agrees
// with its noun, for example "факт не введён".
QString FinanceTexts::notEnteredMasc() const {
    return QStringLiteral("не введён");
}
