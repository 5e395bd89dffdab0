/*
 * Holds the Russian wording for supplier debts, advances, payment orders, reconciliation acts and
 * opening debts. Most methods return a fixed literal; those with parameters join ready-made pieces
 * into a sentence, passing integers through textsCount, and three return a map from a code to its
 * label. No method depends on another having been called first, and the caller decides which text
 * fits the situation. Some texts quote a label that another method returns, and many labels have a
 * twin with the same wording, so a rewording has to be carried through by hand.
 */
#include "i18n/purchase/suppliers_texts.h"

QString SupplierTexts::pgBalance() const {
    return QStringLiteral("Баланс по поставщикам");
}
QString SupplierTexts::pgInvoices() const {
    return QStringLiteral("Долги поставщикам");
}
QString SupplierTexts::pgOrders() const {
    return QStringLiteral("Платёжные поручения");
}
QString SupplierTexts::pgCheck() const {
    return QStringLiteral("Проверка оплат");
}
QString SupplierTexts::pgOpening() const {
    return QStringLiteral("Начальные долги поставщикам");
}
QString SupplierTexts::pgFromTill() const {
    return QStringLiteral("Поставщики с кассы");
}
// Worded from our side: this is what we owe. totalAdvance is the opposite position, money the
// suppliers already hold, so swapping the two turns the balance round.
QString SupplierTexts::totalDebt() const {
    return QStringLiteral("Мы должны");
}
QString SupplierTexts::totalAdvance() const {
    return QStringLiteral("Авансы у поставщиков");
}
QString SupplierTexts::withZero() const {
    return QStringLiteral("С нулевым итогом");
}
// Starts in lower case, unlike pgFromTill, so it reads as a tag beside other text and not as a
// heading.
QString SupplierTexts::fromTill() const {
    return QStringLiteral("с кассы");
}
QString SupplierTexts::searchHint() const {
    return QStringLiteral("Найти поставщика");
}
// Denies both debts and advances on the date, so it fits only when neither exists. A list emptied
// by a search needs nothingFound instead.
QString SupplierTexts::emptyBalance() const {
    return QStringLiteral("На эту дату долгов и авансов нет");
}
QString SupplierTexts::colBalance() const {
    return QStringLiteral("Итог");
}
QString SupplierTexts::colDebt() const {
    return QStringLiteral("Долг");
}
QString SupplierTexts::colAdvance() const {
    return QStringLiteral("Аванс");
}
QString SupplierTexts::bin() const {
    return QStringLiteral("БИН");
}
QString SupplierTexts::noRightAct() const {
    return QStringLiteral("Нет права на акт сверки");
}
QString SupplierTexts::openOperations() const {
    return QStringLiteral("Операции поставщика");
}
QString SupplierTexts::noOperations() const {
    return QStringLiteral("За период операций нет");
}
// Names the same point as saldoStart, as closing does for saldoEnd, but in plain words instead of
// the accounting term.
QString SupplierTexts::opening() const {
    return QStringLiteral("На начало периода");
}
QString SupplierTexts::closing() const {
    return QStringLiteral("На конец периода");
}
QString SupplierTexts::openDocument() const {
    return QStringLiteral("Открыть документ");
}
QString SupplierTexts::colDate() const {
    return QStringLiteral("Дата");
}
QString SupplierTexts::colDocument() const {
    return QStringLiteral("Документ");
}
// Pairs with colDecrease to split movements by direction, not by document type. The other label
// covers payments and returns alike, since both lower the debt: goods for 1000 belong here, and
// 300 sent back belongs there.
QString SupplierTexts::colIncrease() const {
    return QStringLiteral("Долг вырос");
}
QString SupplierTexts::colDecrease() const {
    return QStringLiteral("Оплачено, возвращено");
}
QString SupplierTexts::actTitle() const {
    return QStringLiteral("Акт сверки взаимных расчётов");
}
QString SupplierTexts::saldoStart() const {
    return QStringLiteral("Сальдо на начало");
}
QString SupplierTexts::saldoEnd() const {
    return QStringLiteral("Сальдо на конец");
}
QString SupplierTexts::turnover() const {
    return QStringLiteral("Обороты за период");
}
QString SupplierTexts::printAct() const {
    return QStringLiteral("Печать или PDF");
}
QString SupplierTexts::bank() const {
    return QStringLiteral("Реквизиты");
}
QString SupplierTexts::supplierHint() const {
    return QStringLiteral("Название, БИН или телефон");
}
QString SupplierTexts::chooseSupplier() const {
    return QStringLiteral("Выберите поставщика");
}
QString SupplierTexts::emptyInvoices() const {
    return QStringLiteral("Неоплаченных накладных нет");
}
QString SupplierTexts::showPaid() const {
    return QStringLiteral("Показывать оплаченные");
}
QString SupplierTexts::totalLeft() const {
    return QStringLiteral("Осталось оплатить");
}
QString SupplierTexts::colIncoming() const {
    return QStringLiteral("Входящий №");
}
QString SupplierTexts::colPaidOn() const {
    return QStringLiteral("Оплачено");
}
QString SupplierTexts::colDue() const {
    return QStringLiteral("Срок");
}
QString SupplierTexts::colLeft() const {
    return QStringLiteral("Осталось");
}
QString SupplierTexts::colStatus() const {
    return QStringLiteral("Статус");
}
// A payment goes to one recipient, so a selection that mixes suppliers has to be narrowed before
// it can be paid.
QString SupplierTexts::oneSupplier() const {
    return QStringLiteral("Выберите накладные одного поставщика");
}
QString SupplierTexts::paySelected() const {
    return QStringLiteral("Оплатить выбранные");
}
QString SupplierTexts::allSuppliers() const {
    return QStringLiteral("Все поставщики");
}
QString SupplierTexts::payDate() const {
    return QStringLiteral("Дата оплаты");
}
QString SupplierTexts::payAccount() const {
    return QStringLiteral("С какого счёта");
}
QString SupplierTexts::paid() const {
    return QStringLiteral("Оплата проведена");
}
QString SupplierTexts::noRightPay() const {
    return QStringLiteral("Нет права проводить оплаты со счёта");
}
// Turns an advance that will get no invoice into an expense; closeAdvanceNote explains the effect
// to the user, and closeReason and closeDate word what is asked for.
QString SupplierTexts::closeAdvance() const {
    return QStringLiteral("Закрыть аванс расходом");
}
QString SupplierTexts::closeReason() const {
    return QStringLiteral("Основание: что купили, чек");
}
// Asks for the accounting date, which places the expense in a period. It is worded apart from
// payDate because closing an advance moves no money.
QString SupplierTexts::closeDate() const {
    return QStringLiteral("Учётная дата");
}
QString SupplierTexts::closed() const {
    return QStringLiteral("Аванс закрыт расходом");
}
QString SupplierTexts::orderCreated() const {
    return QStringLiteral("Платёжное поручение создано");
}
QString SupplierTexts::orderPurpose() const {
    return QStringLiteral("Назначение платежа");
}
QString SupplierTexts::orderCode() const {
    return QStringLiteral("КНП");
}
QString SupplierTexts::noOrders() const {
    return QStringLiteral("Платёжных поручений нет");
}
QString SupplierTexts::orderExport() const {
    return QStringLiteral("Файл для банк-клиента");
}
// Quotes the SENT label of orderStatus, so the two must be reworded together. The literal is
// written in two adjacent pieces that the compiler joins without a gap; the space that ends the
// first piece is what separates the sentences.
QString SupplierTexts::orderExportNote() const {
    return QStringLiteral("Формат «1С: Клиент банка» 2.00: его загружают Kaspi, Halyk, Forte, Jusan, BCC. "
                          "Поручения в файле станут «Отправлено в банк»");
}
QString SupplierTexts::exported() const {
    return QStringLiteral("Файл сохранён");
}
QString SupplierTexts::orderPaid() const {
    return QStringLiteral("Деньги ушли");
}
// Tells the user two things that affect the books: the date comes from the bank statement, not
// from the day of the click, and the payment is posted against the invoices listed in the order.
QString SupplierTexts::orderPaidNote() const {
    return QStringLiteral("Дата из выписки банка. Оплата проводится по накладным поручения");
}
QString SupplierTexts::orderCancelled() const {
    return QStringLiteral("Поручение отменено");
}
// Printed in capitals as the form's title; orderTitle has the same words in ordinary case.
QString SupplierTexts::printTitle() const {
    return QStringLiteral("ПЛАТЁЖНОЕ ПОРУЧЕНИЕ");
}
QString SupplierTexts::printSender() const {
    return QStringLiteral("Отправитель денег");
}
QString SupplierTexts::printSenderBank() const {
    return QStringLiteral("Банк отправителя денег");
}
// The mixed case is part of the abbreviation and matches detailsCode, which spells its meaning
// out. Changing the case here would make the printed form differ from the details the user filled
// in.
QString SupplierTexts::printSenderCode() const {
    return QStringLiteral("КОд");
}
QString SupplierTexts::printBeneficiary() const {
    return QStringLiteral("Бенефициар");
}
QString SupplierTexts::printBeneficiaryBank() const {
    return QStringLiteral("Банк бенефициара");
}
// Same abbreviation as in detailsBeneficiaryCode, where its meaning is given in brackets; keep the
// spelling of both alike.
QString SupplierTexts::printBeneficiaryCode() const {
    return QStringLiteral("КБе");
}
QString SupplierTexts::printAmountWords() const {
    return QStringLiteral("Сумма прописью");
}
QString SupplierTexts::printDateValue() const {
    return QStringLiteral("Дата валютирования");
}
QString SupplierTexts::printSignatures() const {
    return QStringLiteral("Подписи отправителя денег");
}
QString SupplierTexts::printAccountant() const {
    return QStringLiteral("Главный бухгалтер");
}
QString SupplierTexts::printStamp() const {
    return QStringLiteral("М. П.");
}
QString SupplierTexts::printBankMarks() const {
    return QStringLiteral("Отметки банка");
}
// Concerns the network's own account, the sending side of a payment order. The receiving side is
// headed by detailsSupplier.
QString SupplierTexts::detailsAccount() const {
    return QStringLiteral("Реквизиты счёта сети");
}
QString SupplierTexts::detailsNote() const {
    return QStringLiteral("Без них поручение не заполнить. Вводятся один раз и хранятся в карточке");
}
QString SupplierTexts::detailsHolder() const {
    return QStringLiteral("Владелец счёта: ТОО или ИП");
}
// Offers two kinds of number because the holder may be a company or a sole trader, as
// detailsHolder says. Both kinds have 12 digits.
QString SupplierTexts::detailsTaxId() const {
    return QStringLiteral("БИН или ИИН");
}
QString SupplierTexts::detailsIban() const {
    return QStringLiteral("ИИК (IBAN)");
}
QString SupplierTexts::detailsBic() const {
    return QStringLiteral("БИК банка");
}
QString SupplierTexts::detailsBank() const {
    return QStringLiteral("Банк");
}
QString SupplierTexts::detailsBeneficiaryCode() const {
    return QStringLiteral("КБе (код бенефициара)");
}
QString SupplierTexts::detailsCode() const {
    return QStringLiteral("КОд (код отправителя)");
}
QString SupplierTexts::detailsSaved() const {
    return QStringLiteral("Реквизиты сохранены");
}
// Promises that the check posts nothing: its rows are possible errors for a person to sort out,
// with the kinds named by checkKinds.
QString SupplierTexts::checkNote() const {
    return QStringLiteral("Возможные ошибки оплат: ничего не проводится, разберите каждую строку");
}
QString SupplierTexts::checkEmpty() const {
    return QStringLiteral("За период ошибок оплат не найдено");
}
// Offers two ways out for a supplier added by a cashier: complete the record, or merge it into one
// already in the directory. The space before the break in the literal keeps the last two words
// apart.
QString SupplierTexts::tillNote() const {
    return QStringLiteral("Кассир добавил поставщика при выплате. Дополните БИН и реквизиты или объедините с "
                          "поставщиком из справочника.");
}
QString SupplierTexts::emptyTill() const {
    return QStringLiteral("Новых поставщиков с кассы нет");
}
QString SupplierTexts::colTill() const {
    return QStringLiteral("Касса филиала");
}
QString SupplierTexts::colAdded() const {
    return QStringLiteral("Добавлен");
}
QString SupplierTexts::complete() const {
    return QStringLiteral("Дополнить");
}
QString SupplierTexts::completed() const {
    return QStringLiteral("Поставщик дополнен");
}
QString SupplierTexts::bankDetails() const {
    return QStringLiteral("Реквизиты: банк, ИИК, БИК");
}
// Carries the length rule as plain text, so the number here has to stay equal to the length that
// the input is checked against.
QString SupplierTexts::binFormat() const {
    return QStringLiteral("БИН: 12 цифр");
}
QString SupplierTexts::merge() const {
    return QStringLiteral("Объединить");
}
QString SupplierTexts::mergeTitle() const {
    return QStringLiteral("Объединить поставщиков");
}
// Marks the supplier that survives a merge, the one mergeText takes as its second argument.
QString SupplierTexts::remains() const {
    return QStringLiteral("Останется");
}
QString SupplierTexts::merged() const {
    return QStringLiteral("Поставщики объединены");
}
QString SupplierTexts::noRightComplete() const {
    return QStringLiteral("Нет права менять справочник поставщиков");
}
QString SupplierTexts::noRightMerge() const {
    return QStringLiteral("Нет права объединять поставщиков");
}
QString SupplierTexts::similarTitle() const {
    return QStringLiteral("Похоже на одного поставщика");
}
QString SupplierTexts::emptyOpening() const {
    return QStringLiteral("Документов начальных долгов пока нет");
}
// Explains that a posted document is not edited in place: each change makes a new version and the
// earlier one is reversed but kept. The three quoted actions must read exactly as their buttons
// do, or the user will look for labels that are not there.
QString SupplierTexts::openingNote() const {
    return QStringLiteral(
        "Введите долги на день начала работы в Ovelka. Проведённый документ меняется новой версией: "
        "«Изменить», «Вернуть в черновик» или «Удалить»; прежняя версия сторнируется и остаётся в истории.");
}
QString SupplierTexts::newOpening() const {
    return QStringLiteral("Новые начальные долги");
}
QString SupplierTexts::addLine() const {
    return QStringLiteral("Добавить поставщика");
}
// The start of the day is meant: a debt entered for the 5th stands before that day's operations,
// so an invoice dated the 5th comes on top of it and must not be included.
QString SupplierTexts::asOfLabel() const {
    return QStringLiteral("Долги на начало дня");
}
QString SupplierTexts::amountLabel() const {
    return QStringLiteral("Долг, ₸");
}
// Sets the sign rule for the amount that amountLabel calls a debt: a positive number is what we
// owe, a negative one is an advance the supplier holds.
QString SupplierTexts::amountHint() const {
    return QStringLiteral("Аванс со знаком минус");
}
// The examples show both signs of the rule in amountHint: 150000 is a debt of 150000 ₸, and -2500
// is an advance of 2500 ₸. Keep one of each if they change.
QString SupplierTexts::wrongAmount() const {
    return QStringLiteral("Сумма числом, например 150000 или -2500");
}
// Asks for a line with a sum, not just a line: a supplier without an amount adds no opening debt.
QString SupplierTexts::needLines() const {
    return QStringLiteral("Добавьте хотя бы одного поставщика с суммой");
}
QString SupplierTexts::colSuppliers() const {
    return QStringLiteral("Поставщиков");
}
QString SupplierTexts::noRightOpening() const {
    return QStringLiteral("Нет права вести начальные долги");
}
// Says that the document is itself a reversal, while alreadyReversed is about an ordinary document
// whose posting has been undone. Keep the two apart, as they give the user different reasons.
QString SupplierTexts::isReversal() const {
    return QStringLiteral("Это документ отмены проведения");
}
QString SupplierTexts::alreadyReversed() const {
    return QStringLiteral("Проведение уже отменено");
}
// Quotes the action that restoreTitle asks about, so both need the same words. Restoring posts the
// document again, and restoreText adds that it keeps its number and takes the next version.
QString SupplierTexts::odDeletedBanner() const {
    return QStringLiteral(
        "Документ удалён: его долги вернуло сторно. «Отменить удаление» проведёт его снова.");
}
// Deleting a posted document adds a reversal on the document's own date, so balances change from
// that date and not from today. The document stays reachable through the quoted list option, whose
// label must match.
QString SupplierTexts::odDeleteNote() const {
    return QStringLiteral("Долги вернёт сторно на дату документа. Документ останется в списке по «Показывать "
                          "удалённые», удаление можно отменить.");
}
QString SupplierTexts::reverseReason() const {
    return QStringLiteral("Почему отменяете проведение");
}
// The wording says delete, although the name says cancel. It concerns a draft, which has no
// posting to undo; for a posted document the matching question is reverseReason.
QString SupplierTexts::cancelDraft() const {
    return QStringLiteral("Удалить черновик");
}
QString SupplierTexts::cancelReason() const {
    return QStringLiteral("Почему удаляете черновик");
}
QString SupplierTexts::odReason() const {
    return QStringLiteral("Причина изменения");
}
// Leaving the reason empty is allowed by this text, while odReasonShort asks for at least 3
// characters. Taken together, a blank field is fine but a two-letter entry is too short.
QString SupplierTexts::odReasonHelp() const {
    return QStringLiteral("Необязательно. Останется в истории версий и в журнале");
}
QString SupplierTexts::odReasonShort() const {
    return QStringLiteral("Причина: от 3 знаков");
}
// Two dates are involved. If a version dated the 1st is revised to the 5th, the reversal takes the
// 1st and the new version takes the 5th, both under the same number, so the old entry is cancelled
// on the day it was made.
QString SupplierTexts::odReviseNote() const {
    return QStringLiteral("Правьте дату и строки как обычно. При сохранении прежняя версия сторнируется "
                          "своей датой, новая проводится с тем же номером. Обе останутся в истории версий.");
}
QString SupplierTexts::odConfirmTitle() const {
    return QStringLiteral("Перепровести документ?");
}
// Repeats the date rule of odReviseNote at the moment of confirmation, and adds that supplier
// debts are recalculated from the journal; change the two texts together.
QString SupplierTexts::odConfirmText() const {
    return QStringLiteral("Прежняя версия сторнируется своей датой, новая проведётся с тем же номером и "
                          "выбранной датой. Долги поставщикам пересчитаются по журналу.");
}
QString SupplierTexts::odConfirm() const {
    return QStringLiteral("Перепровести");
}
QString SupplierTexts::odUnpostTitle() const {
    return QStringLiteral("Вернуть в черновик?");
}
// Unlike a revision, this leaves no posted version behind: the debts are gone until the draft is
// posted again. The number is kept, so the corrected document can still be found by it.
QString SupplierTexts::odUnpostText() const {
    return QStringLiteral("Проведение отменится сторно на дату документа. Документ с тем же номером станет "
                          "черновиком: поправьте его и проведите снова.");
}
QString SupplierTexts::colSupplier() const {
    return QStringLiteral("Поставщик");
}
// Same word as sumLabel, colOpeningSum, colAmount and sumColumn. Each is a separate literal, so a
// new wording for one leaves the others as they are.
QString SupplierTexts::colSum() const {
    return QStringLiteral("Сумма");
}
QString SupplierTexts::sumLabel() const {
    return QStringLiteral("Сумма");
}
// Shares its wording with colOnDate, dayColumn and onDate; change all of them if they are to stay
// alike.
QString SupplierTexts::balanceDate() const {
    return QStringLiteral("На дату");
}
QString SupplierTexts::today() const {
    return QStringLiteral("Сегодня");
}
QString SupplierTexts::print() const {
    return QStringLiteral("Печать");
}
QString SupplierTexts::nothingFound() const {
    return QStringLiteral("Ничего не нашлось");
}
QString SupplierTexts::totalLabel() const {
    return QStringLiteral("Итого");
}
QString SupplierTexts::excel() const {
    return QStringLiteral("Excel");
}
QString SupplierTexts::periodLabel() const {
    return QStringLiteral("Период");
}
QString SupplierTexts::colRunning() const {
    return QStringLiteral("Остаток");
}
QString SupplierTexts::colBranch() const {
    return QStringLiteral("Филиал");
}
QString SupplierTexts::overdueTotal() const {
    return QStringLiteral("Просрочено");
}
QString SupplierTexts::pay() const {
    return QStringLiteral("Оплатить");
}
QString SupplierTexts::payComment() const {
    return QStringLiteral("Комментарий");
}
QString SupplierTexts::expenseItem() const {
    return QStringLiteral("Статья расхода");
}
QString SupplierTexts::printOrder() const {
    return QStringLiteral("Печать");
}
// A verb that acts on the order, and the result is worded by orderCancelled. The noun in cancel is
// a different label, so the two should not be merged.
QString SupplierTexts::cancelOrder() const {
    return QStringLiteral("Отменить");
}
QString SupplierTexts::signatureCaption() const {
    return QStringLiteral("подпись");
}
QString SupplierTexts::done() const {
    return QStringLiteral("Готово");
}
QString SupplierTexts::cancel() const {
    return QStringLiteral("Отмена");
}
QString SupplierTexts::nameLabel() const {
    return QStringLiteral("Название");
}
QString SupplierTexts::phoneLabel() const {
    return QStringLiteral("Телефон");
}
QString SupplierTexts::reasonLabel() const {
    return QStringLiteral("Причина");
}
QString SupplierTexts::cashier() const {
    return QStringLiteral("Кассир");
}
QString SupplierTexts::groupHeading() const {
    return QStringLiteral("Поставщики");
}
QString SupplierTexts::colNo() const {
    return QStringLiteral("№");
}
QString SupplierTexts::colWho() const {
    return QStringLiteral("Кто");
}
QString SupplierTexts::colOnDate() const {
    return QStringLiteral("На дату");
}
QString SupplierTexts::colOpeningSum() const {
    return QStringLiteral("Сумма");
}
QString SupplierTexts::postedDone() const {
    return QStringLiteral("Проведено");
}
QString SupplierTexts::unpostDone() const {
    return QStringLiteral("Документ стал черновиком");
}
QString SupplierTexts::deleteTitle() const {
    return QStringLiteral("Удалить документ");
}
QString SupplierTexts::deleteHint() const {
    return QStringLiteral("Почему удаляете");
}
QString SupplierTexts::deleteDone() const {
    return QStringLiteral("Документ удалён");
}
QString SupplierTexts::restoreTitle() const {
    return QStringLiteral("Отменить удаление?");
}
// If version 2 was deleted, restoring posts version 3 under the same number; the deleted version
// is not simply switched back on.
QString SupplierTexts::restoreText() const {
    return QStringLiteral("Документ проведётся снова с тем же номером, следующей версией.");
}
QString SupplierTexts::restoreDone() const {
    return QStringLiteral("Удаление отменено: документ проведён снова");
}
QString SupplierTexts::saveDraft() const {
    return QStringLiteral("Сохранить");
}
QString SupplierTexts::post() const {
    return QStringLiteral("Провести");
}
// Undoes the posting and not the document itself, which is why deleteTitle and cancelDraft have
// words of their own.
QString SupplierTexts::unpost() const {
    return QStringLiteral("Отменить проведение");
}
QString SupplierTexts::lineComment() const {
    return QStringLiteral("Комментарий");
}
QString SupplierTexts::removeLine() const {
    return QStringLiteral("Убрать");
}
// Warns that the version on screen is no longer in force; openLatest words the way to the current
// one. The same sentence is repeated in oldVersionNote.
QString SupplierTexts::oldVersionBanner() const {
    return QStringLiteral("Это прежняя версия документа. Действует последняя.");
}
QString SupplierTexts::openLatest() const {
    return QStringLiteral("Открыть действующую");
}
// The sum arrives already formatted, while the days go in as a number. With 3 days and "500 ₸" the
// middle reads "3 дн., мелкий остаток до 500 ₸". The abbreviated "дн." suits any number, so no
// plural form has to be chosen.
QString SupplierTexts::checkSettings(int days, const QString& small) const {
    return QStringLiteral("Окно двойной оплаты: ") + textsCount(days) +
           QStringLiteral(" дн., мелкий остаток до ") + small + QStringLiteral(". Это настройки сети");
}
// The quoted words are the DUE_SOON label of invoiceStatus, so the note stops explaining that
// status if either one is reworded alone.
QString SupplierTexts::soonNote(int days) const {
    return QStringLiteral("«Скоро срок»: срок оплаты в ближайшие ") + textsCount(days) +
           QStringLiteral(" дн. Отсрочка задаётся в карточке поставщика");
}
// Putting the count after the colon keeps the sentence correct for 1, 2 or 5, where Russian would
// otherwise need different noun endings. The last part matters for the totals: these invoices are
// left out of the debts.
QString SupplierTexts::unlinked(int count) const {
    return QStringLiteral("Накладных без поставщика из справочника: ") + textsCount(count) +
           QStringLiteral(". В долги они не вошли");
}
// For 3 invoices and "4500 ₸" this gives "Выбрано: 3 на 4500 ₸". The amount is inserted as it is,
// so its currency sign and digit grouping must already be there.
QString SupplierTexts::selected(int count, const QString& amount) const {
    return QStringLiteral("Выбрано: ") + textsCount(count) + QStringLiteral(" на ") + amount;
}
// The argument is the total of the selected invoices, not the sum being paid. With 10000 selected
// and 12000 paid, the text tells the user that 2000 becomes an advance.
QString SupplierTexts::payNote(const QString& amount) const {
    return QStringLiteral("Накладные закрываются на выбранные суммы. Больше выбранного (") + amount +
           QStringLiteral(") станет авансом поставщику");
}
// Explains why an expense appears without a payment: the money left when the advance was given, so
// closing it only assigns the sum to an expense category in the profit and loss report.
QString SupplierTexts::closeAdvanceNote(const QString& amount) const {
    return QStringLiteral("Поставщик должен нам ") + amount +
           QStringLiteral(" без накладной, например, кассир купил хозтовары в магазине. Расход попадёт в "
                          "ОПиУ по статье; деньги не двигаются: они ушли с авансом");
}
QString SupplierTexts::detailsSupplier(const QString& name) const {
    return QStringLiteral("Реквизиты поставщика «") + name + QStringLiteral("»");
}
// The order of arguments carries the meaning: from is absorbed and into remains. Both are plain
// strings, so swapped arguments still compile and tell the user the opposite of what will happen.
QString SupplierTexts::mergeText(const QString& from, const QString& into) const {
    return QStringLiteral("Документы и оплаты «") + from + QStringLiteral("» будут считаться за «") + into +
           QStringLiteral("». Проведённые документы не меняются, суммы сохраняются.");
}
// Adds no extension and uses the day exactly as passed, so its format is the caller's choice.
// operationsFile and actFile treat the supplier's name in the same way.
QString SupplierTexts::balanceFile(const QString& day) const {
    return QStringLiteral("Баланс по поставщикам на ") + day;
}
// Takes the names already joined into one string and adds no separators. It needs at least one
// name, since an empty string leaves the label with nothing after the colon.
QString SupplierTexts::withMerged(const QString& names) const {
    return QStringLiteral("Вместе с объединёнными: ") + names;
}
QString SupplierTexts::operationsFile(const QString& name) const {
    return QStringLiteral("Операции ") + name;
}
QString SupplierTexts::actFile(const QString& name) const {
    return QStringLiteral("Акт сверки ") + name;
}
QString SupplierTexts::fromSide(const QString& party) const {
    return QStringLiteral("От ") + party;
}
// Continues actTitle in lower case, as actPeriod does, so the three read as one heading: the act,
// between whom, for which period.
QString SupplierTexts::actBetween(const QString& network, const QString& supplier) const {
    return QStringLiteral("между ") + network + QStringLiteral(" и ") + supplier;
}
QString SupplierTexts::actPeriod(const QString& from, const QString& to) const {
    return QStringLiteral("за период с ") + from + QStringLiteral(" по ") + to;
}
// One of three closing statements for the act, for a balance of exactly zero. advanceOn and debtOn
// cover the other outcomes; none of them looks at the sum, so the caller must choose by the sign
// of the balance.
QString SupplierTexts::settledOn(const QString& day) const {
    return QStringLiteral("На ") + day + QStringLiteral(" взаиморасчёты закрыты");
}
// States the advance as held by the supplier, so the amount should be passed without the minus
// sign that marks an advance in opening debts.
QString SupplierTexts::advanceOn(const QString& day, const QString& supplier, const QString& amount) const {
    return QStringLiteral("На ") + day + QStringLiteral(" аванс у ") + supplier + QStringLiteral(": ") +
           amount;
}
// All four arguments are strings, and the debtor comes before the creditor. With "A" and "B" the
// text says that A owes B; swapping them compiles but reverses who owes whom in the act.
QString SupplierTexts::debtOn(const QString& day, const QString& debtor, const QString& creditor,
                              const QString& amount) const {
    return QStringLiteral("На ") + day + QStringLiteral(" долг ") + debtor + QStringLiteral(" перед ") +
           creditor + QStringLiteral(": ") + amount;
}
QString SupplierTexts::openingTitle(int number) const {
    return QStringLiteral("Начальные долги № ") + textsCount(number);
}
// Takes the number of the new version, not of the one it replaced: after the first revision of
// version 1 the text should say 2.
QString SupplierTexts::odDone(int version) const {
    return QStringLiteral("Документ перепроведён: версия ") + textsCount(version);
}
// Adds only the separator; the name and the reason are both shown as they come, so the reason must
// already be readable text and not a code.
QString SupplierTexts::similarWhy(const QString& name, const QString& why) const {
    return name + QStringLiteral(": ") + why;
}
// Keys are codes, values are what the user reads, so translate or reword the right-hand side only.
// A code outside this list has no wording here, and the lookup has to cope with that.
const TextMap& SupplierTexts::checkKinds() const {
    // A function-local static is built on the first call and lives until exit, so the returned
    // reference stays valid and later calls build nothing. orderStatus and invoiceStatus work the
    // same way.
    static const TextMap map{
        {QStringLiteral("DUPLICATE"), QStringLiteral("Двойная оплата")},
        {QStringLiteral("OTHER_SUPPLIER"), QStringLiteral("Не тот поставщик")},
        {QStringLiteral("SMALL_REMAINDER"), QStringLiteral("Мелкий остаток")},
        {QStringLiteral("ADVANCE"), QStringLiteral("Аванс")},
    };
    return map;
}
// SENT covers orders whose bank file has been produced, as orderExportNote says, and does not mean
// the money has left; that is PAID, which orderPaid words as an action.
const TextMap& SupplierTexts::orderStatus() const {
    static const TextMap map{
        {QStringLiteral("DRAFT"), QStringLiteral("Черновик")},
        {QStringLiteral("SENT"), QStringLiteral("Отправлено в банк")},
        {QStringLiteral("PAID"), QStringLiteral("Оплачено")},
        {QStringLiteral("CANCELLED"), QStringLiteral("Отменено")},
    };
    return map;
}
// Describes invoices, not orders: PAID occurs in both maps with the same label but means a settled
// invoice here. OVERPAID is kept apart from it because the excess is money the supplier holds.
const TextMap& SupplierTexts::invoiceStatus() const {
    static const TextMap map{
        {QStringLiteral("OPEN"), QStringLiteral("Долг")},
        {QStringLiteral("DUE_SOON"), QStringLiteral("Скоро срок")},
        {QStringLiteral("OVERDUE"), QStringLiteral("Просрочено")},
        {QStringLiteral("PAID"), QStringLiteral("Оплачено")},
        {QStringLiteral("OVERPAID"), QStringLiteral("Переплата")},
    };
    return map;
}

// Worded here, not quoted: for a language review.
QString SupplierTexts::pgAct() const {
    return QStringLiteral("Акт сверки");
}
// Many labels from here to the end repeat an earlier one word for word, such as payLabel and pay,
// or saveLabel and saveDraft. They are separate literals, so changing one does not change its
// twin.
QString SupplierTexts::payTitle() const {
    return QStringLiteral("Оплата поставщику");
}
QString SupplierTexts::orderTitle() const {
    return QStringLiteral("Платёжное поручение");
}
QString SupplierTexts::cancelLabel() const {
    return QStringLiteral("Отменить");
}
// Names the same thing as expenseItem, the category under which closeAdvanceNote says the expense
// is reported.
QString SupplierTexts::categoryLabel() const {
    return QStringLiteral("Статья расхода");
}
QString SupplierTexts::colAmount() const {
    return QStringLiteral("Сумма");
}
QString SupplierTexts::colPaid() const {
    return QStringLiteral("Оплачено");
}
// Same word as colRunning, meaning the balance left after movements. It is not colLeft, which is
// the unpaid part of an invoice.
QString SupplierTexts::colSaldo() const {
    return QStringLiteral("Остаток");
}
QString SupplierTexts::commentLabel() const {
    return QStringLiteral("Комментарий");
}
QString SupplierTexts::dayColumn() const {
    return QStringLiteral("На дату");
}
QString SupplierTexts::deletedInfo() const {
    return QStringLiteral("Документ удалён");
}
QString SupplierTexts::fromLabel() const {
    return QStringLiteral("Период");
}
QString SupplierTexts::headLabel() const {
    return QStringLiteral("Руководитель");
}
QString SupplierTexts::oldVersionNote() const {
    return QStringLiteral("Это прежняя версия документа. Действует последняя.");
}
QString SupplierTexts::onDate() const {
    return QStringLiteral("На дату");
}
QString SupplierTexts::openAct() const {
    return QStringLiteral("Акт сверки");
}
QString SupplierTexts::ordersLabel() const {
    return QStringLiteral("Платёжные поручения");
}
QString SupplierTexts::overdueLabel() const {
    return QStringLiteral("Просрочено");
}
QString SupplierTexts::paidInfo() const {
    return QStringLiteral("Оплата проведена");
}
QString SupplierTexts::payLabel() const {
    return QStringLiteral("Оплатить");
}
QString SupplierTexts::postLabel() const {
    return QStringLiteral("Провести");
}
QString SupplierTexts::postedInfo() const {
    return QStringLiteral("Проведено");
}
QString SupplierTexts::printEntry() const {
    return QStringLiteral("Печать");
}
// Says both that the deletion is undone and that the document is posted, because restoring does
// not leave a draft behind. Same text as restoreDone.
QString SupplierTexts::restoredInfo() const {
    return QStringLiteral("Удаление отменено: документ проведён снова");
}
QString SupplierTexts::reverseLabel() const {
    return QStringLiteral("Отменить проведение");
}
QString SupplierTexts::saveLabel() const {
    return QStringLiteral("Сохранить");
}
QString SupplierTexts::signCaption() const {
    return QStringLiteral("подпись");
}
QString SupplierTexts::sumColumn() const {
    return QStringLiteral("Сумма");
}
QString SupplierTexts::suppliersGroup() const {
    return QStringLiteral("Поставщики");
}
QString SupplierTexts::total() const {
    return QStringLiteral("Итого");
}
QString SupplierTexts::unpostedInfo() const {
    return QStringLiteral("Документ стал черновиком");
}
QString SupplierTexts::whoColumn() const {
    return QStringLiteral("Кто");
}
// The server has already marked the orders as sent: the file is kept until it is saved.
QString SupplierTexts::bankFileUnsaved() const {
    // Names both halves of the problem, since the statuses have moved on while the user has no
    // file to take to the bank.
    return QStringLiteral("Файл для банка не сохранён, а поручения уже отмечены как отправленные");
}
// Offers saving alone and not another export, because the orders already count as sent and just
// the file is lacking.
QString SupplierTexts::bankFileSaveAgain() const {
    return QStringLiteral("Сохранить файл");
}
