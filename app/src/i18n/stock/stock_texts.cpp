/*
 * Supplies the Russian wording for the stock screens of a restaurant network: fixed labels,
 * sentences with values put in, and names for the codes that documents, movements and counts
 * carry. The methods read no data members, so they can be called in any order and depend on their
 * arguments alone. Quantities, sums and dates come in as finished text, while whole counts go
 * through textsCount and, where a noun must agree, through plural. Code tables are function-local
 * constants; for an unknown code a method gives a general word, an empty string, the code itself
 * or an empty optional, and the caller must be ready for that result.
 */
#include "i18n/stock/stock_texts.h"

#include "format/csv_key.h"
#include "format/display_forms.h"
#include "i18n/common/strings.h"
#include "i18n/tabro_strings.h"

QString StockTexts::loadingStock() const {
    // QStringLiteral lays the text out as UTF-16 data at compile time, so returning it copies no
    // characters and converts nothing at run time. It takes a literal only; values known at run
    // time have to be joined on with +, as the methods with parameters do.
    return QStringLiteral("Загружаем склад");
}
QString StockTexts::loading() const {
    return QStringLiteral("Загружаем");
}
QString StockTexts::loadingItems() const {
    return QStringLiteral("Загружаем позиции склада");
}
QString StockTexts::accountantPosts() const {
    return QStringLiteral("Приход и инвентаризацию проводит бухгалтер");
}
QString StockTexts::noDocuments() const {
    return QStringLiteral("Документов пока нет");
}
QString StockTexts::noTransfers() const {
    return QStringLiteral("Перемещений пока нет");
}
QString StockTexts::noWriteOffs() const {
    return QStringLiteral("Списаний пока нет");
}
QString StockTexts::nothingFound() const {
    return QStringLiteral("Ничего не найдено");
}
// Masculine form, agreeing with «документ». It is the same word documentStatus gives for
// CANCELLED, so a change to one leaves two wordings for a cancelled document.
QString StockTexts::reversedState() const {
    return QStringLiteral("Отменён");
}
QString StockTexts::openingBalances() const {
    return QStringLiteral("Остатки на начало");
}
QString StockTexts::openingOfDayLabel() const {
    return QStringLiteral("Остатки на начало дня");
}
// The same word is returned by colItem, itemLabel and itemOption. They are separate methods, so
// rewording one leaves the others as they are.
QString StockTexts::itemFallback() const {
    return QStringLiteral("Позиция");
}
QString StockTexts::postedBy() const {
    return QStringLiteral("Провёл");
}
QString StockTexts::unitField() const {
    return QStringLiteral("Единица");
}
QString StockTexts::colQty() const {
    return QStringLiteral("Количество");
}
QString StockTexts::colItem() const {
    return QStringLiteral("Позиция");
}
// Lower case, so it reads as a value after a label and not as the start of a sentence.
QString StockTexts::noValue() const {
    return QStringLiteral("нет");
}
QString StockTexts::documentFallback() const {
    return QStringLiteral("Документ");
}
QString StockTexts::downloadExcel() const {
    return QStringLiteral("Скачать Excel");
}
// The word means "where to", not "where at": it names the destination and pairs with fromLabel,
// «Откуда».
QString StockTexts::where() const {
    return QStringLiteral("Куда");
}
QString StockTexts::when() const {
    return QStringLiteral("Когда");
}
QString StockTexts::post() const {
    return QStringLiteral("Провести");
}
QString StockTexts::cancelDraft() const {
    return QStringLiteral("Отменить черновик");
}
QString StockTexts::addItem() const {
    return QStringLiteral("Добавить позицию");
}
QString StockTexts::keptDocument() const {
    return QStringLiteral("Документ на этом устройстве");
}
// Promises that the document goes out by itself once the connection is back, so it suits only a
// document that is already stored on the device.
QString StockTexts::keptDocumentNote() const {
    return QStringLiteral("Документ сохранён на этом устройстве. Когда связь вернётся, он отправится сам");
}
QString StockTexts::documentSent() const {
    return QStringLiteral("Документ отправлен");
}
// For a press that is already stored on the device and survives closing the program. When the
// press is held in memory only, pressInMemory has to be shown instead.
QString StockTexts::pressKept() const {
    return QStringLiteral("Нет связи. Нажатие сохранено на этом устройстве и уйдёт, когда связь вернётся");
}
// The counterpart of pressKept for the case where another open copy of the program holds the
// device queue. The press is then lost if the program closes, hence the plea not to close it.
// Showing pressKept here would tell the user the opposite.
QString StockTexts::pressInMemory() const {
    // The compiler joins neighbouring literals with nothing between them, so each piece except the
    // last keeps its trailing space. Drop one and two words run together. The same holds for the
    // other texts split over several lines.
    return QStringLiteral("Нет связи, а другая открытая копия программы держит очередь этого устройства. Нажатие "
                          "пока только в памяти: оно сохранится, когда та копия отпустит очередь, и уйдёт, когда "
                          "вернётся связь. Не закрывайте программу до этого");
}
// Says that the posting is what waits to be sent; waitsToSend is the general wording without a
// subject.
QString StockTexts::postWaits() const {
    return QStringLiteral("Проведение ждёт отправки");
}
QString StockTexts::waitsToSend() const {
    return QStringLiteral("Ждёт отправки");
}
// Posting depends on the document having arrived first: if the document did not get through, the
// posting cannot be carried out either, and this text gives that as the reason.
QString StockTexts::notSentNoDocument() const {
    return QStringLiteral("Документ не дошёл, поэтому провести его нельзя");
}
QString StockTexts::noBranchChosen() const {
    return QStringLiteral("Сначала выберите филиал");
}
QString StockTexts::offline() const {
    return QStringLiteral("без связи");
}
QString StockTexts::loadingDocument() const {
    return QStringLiteral("Загружаем документ");
}
QString StockTexts::documentWord() const {
    return QStringLiteral("Документ");
}
QString StockTexts::warehouse() const {
    return QStringLiteral("Склад");
}
QString StockTexts::fromLabel() const {
    return QStringLiteral("Откуда");
}
QString StockTexts::reasonLabel() const {
    return QStringLiteral("Причина");
}
QString StockTexts::commentLabel() const {
    return QStringLiteral("Комментарий");
}
QString StockTexts::itemLabel() const {
    return QStringLiteral("Позиция");
}
QString StockTexts::sumLabel() const {
    return QStringLiteral("Сумма");
}
QString StockTexts::totalLabel() const {
    return QStringLiteral("Итого");
}
QString StockTexts::inTransitLabel() const {
    return QStringLiteral("В пути");
}
QString StockTexts::created() const {
    return QStringLiteral("Создан");
}
QString StockTexts::createdBy() const {
    return QStringLiteral("Создал");
}
// The time labels from here to whenSending differ by tense and event: arrived, sent, accepted, a
// plain past «Когда было», and a present «Когда отправляют» for a dispatch that is being prepared.
// Swapping two of them changes what the entered date means.
QString StockTexts::whenArrived() const {
    return QStringLiteral("Когда поступило");
}
QString StockTexts::whenSent() const {
    return QStringLiteral("Когда отправлено");
}
QString StockTexts::whenAccepted() const {
    return QStringLiteral("Когда принято");
}
QString StockTexts::whenWas() const {
    return QStringLiteral("Когда было");
}
QString StockTexts::whenSending() const {
    return QStringLiteral("Когда отправляют");
}
// Lower case, for use inside a line; notSpecifiedCap is the same phrase for a place where it
// stands alone.
QString StockTexts::notSpecified() const {
    return QStringLiteral("не указано");
}
QString StockTexts::invoiceNo() const {
    return QStringLiteral("Номер накладной");
}
QString StockTexts::sum() const {
    return QStringLiteral("Сумма");
}
QString StockTexts::posted() const {
    return QStringLiteral("Проведено");
}
QString StockTexts::colMovement() const {
    return QStringLiteral("Движение");
}
// Names two ways to correct a posted document, a reversal or a new document. An opening balance
// allows only the reversal, which is why confirmOpeningText words the same warning differently.
QString StockTexts::postDocumentText() const {
    return QStringLiteral("Остаток склада изменится. Проведённый документ больше не меняется: ошибку "
                          "исправляют отменой документа или новым документом.");
}
QString StockTexts::reverse() const {
    return QStringLiteral("Отменить проведение");
}
// States the rule behind reversal: the posted document is left untouched and a second document
// carries the opposite movements, so the history keeps both.
QString StockTexts::reverseNote() const {
    return QStringLiteral("Отмена проводится новым документом с обратными движениями. Этот документ "
                          "останется в истории без изменений.");
}
QString StockTexts::reversedDone() const {
    return QStringLiteral("Документ отменён: остаток вернулся, документ остался в истории");
}
// Link text for the reversing document, leading back to the one it cancels. reversedBy is the link
// in the other direction, so the two must not be swapped.
QString StockTexts::reversalOf() const {
    return QStringLiteral("Это отмена другого документа: открыть исходный");
}
QString StockTexts::reversedBy() const {
    return QStringLiteral("Документ отменён: открыть документ отмены");
}
// These words are quoted inside postedNotEditable, as are those of reverse. Rename the action here
// and the explanation there still shows the old name.
QString StockTexts::fix() const {
    return QStringLiteral("Исправить");
}
QString StockTexts::createCorrection() const {
    return QStringLiteral("Создать исправление");
}
QString StockTexts::whyWrong() const {
    return QStringLiteral("Почему документ неверный");
}
QString StockTexts::editLines() const {
    return QStringLiteral("Изменить позиции");
}
// Lower-case feminine, agreeing with «причина»; otherLower has the neuter «другое».
QString StockTexts::otherReason() const {
    return QStringLiteral("другая");
}
// Tells apart two things the user may mix up: a draft can exist without the stock changing, and
// posting it needs a right that the reader of this text lacks.
QString StockTexts::draftNoRight() const {
    return QStringLiteral(
        "Черновик не меняет склад. Провести его может тот, у кого есть право проводить такие документы");
}
// Explains the two actions on a posted document. The first only adds opposite movements in a new
// document; the second opens the document as a form, cancels the old one and posts the corrected
// one in its place. The quoted names have to stay equal to reverse and fix.
QString StockTexts::postedNotEditable() const {
    return QStringLiteral("Проведённый документ не переписывается. «Отменить проведение»: обратные движения "
                          "новым документом. «Исправить»: документ открывается как форма, старый отменяется, "
                          "вместо него проводится исправленный");
}
// Sends the two kinds of mistake to different documents. A wrong quantity is settled by a count on
// top, which keeps the unit cost; a wrong price needs a receipt at the right price, because a
// count does not touch the price. Reversing first leaves 0 in stock, and the surplus found by a
// later count would then be valued at a wrong price.
QString StockTexts::openingMistakes() const {
    return QStringLiteral(
        "Ошиблись в количестве: не отменяйте документ, проведите инвентаризацию поверх него, себестоимость "
        "единицы сохранится. Ошиблись в цене: инвентаризация цену не исправит, нужен приход по верной цене. "
        "После отмены на складе 0, и излишек инвентаризации оценится не по верной цене.");
}
QString StockTexts::reverseOpeningTitle() const {
    return QStringLiteral("Отмена начального остатка");
}
QString StockTexts::reverseAnyway() const {
    return QStringLiteral("Всё равно отменить");
}
QString StockTexts::confirmOpeningTitle() const {
    return QStringLiteral("Провести остатки на начало?");
}
// Unlike postDocumentText, this adds the rule for opening balances: one entry per item, and only
// before that item's first movement. Once an item has moved, a count is the way to change its
// quantity, as openingClosedText explains.
QString StockTexts::confirmOpeningText() const {
    return QStringLiteral(
        "Остаток склада изменится. Проведённый документ больше не меняется: его можно только отменить. "
        "Начальный остаток по позиции вносится один раз и до её первого движения.");
}
QString StockTexts::itemsCount() const {
    return QStringLiteral("Позиций");
}
QString StockTexts::openingClosedTitle() const {
    return QStringLiteral("Начальный остаток уже нельзя внести");
}
// Shown when posting was refused, so it first says that the document is still a draft. One barred
// item holds back the whole document: it has to be taken out before the rest can be posted.
QString StockTexts::openingClosedText() const {
    return QStringLiteral("Документ остался черновиком. Уберите эту позицию из документа и проведите "
                          "остальные. Количество по позиции, у которой уже есть движения, меняет "
                          "инвентаризация. Цену инвентаризация не исправит: нужен приход по верной цене.");
}
QString StockTexts::dispatchTitle() const {
    return QStringLiteral("Отправить перемещение?");
}
// transferDraftNote quotes this label in «», so the two texts have to be changed together.
QString StockTexts::send() const {
    return QStringLiteral("Отправить");
}
QString StockTexts::sentInTransit() const {
    return QStringLiteral("Отправлено: товар в пути");
}
QString StockTexts::receiveTitle() const {
    return QStringLiteral("Принять перемещение");
}
// Asks for the quantity that really came. If 10 were sent and 8 came, a reason is required and the
// missing 2 stay in transit until the transfer is closed.
QString StockTexts::receiveNote() const {
    return QStringLiteral("Сколько пришло на самом деле. Если меньше, чем отправили, напишите причину: "
                          "разница останется в пути");
}
QString StockTexts::accept() const {
    return QStringLiteral("Принять");
}
QString StockTexts::colSent() const {
    return QStringLiteral("Отправлено");
}
QString StockTexts::colAccepted() const {
    return QStringLiteral("Принято");
}
// Message for an accepted quantity above the sent one. A smaller quantity is allowed, but then
// whyLess asks for the reason.
QString StockTexts::moreThanSent() const {
    return QStringLiteral("Больше, чем отправили");
}
QString StockTexts::whyLess() const {
    return QStringLiteral("Почему меньше");
}
// A sample answer and not an instruction. supplierHint, returnReasonHint, countCommentHint,
// replaceReasonHint and templateNameHint are samples of the same sort, so they read as something a
// user might type.
QString StockTexts::whyLessHint() const {
    return QStringLiteral("Порван мешок");
}
QString StockTexts::whyDifference() const {
    return QStringLiteral("Почему разница");
}
QString StockTexts::acceptedPartly() const {
    return QStringLiteral("Принято частично: разница в пути");
}
QString StockTexts::closeTransfer() const {
    return QStringLiteral("Закрыть перемещение");
}
QString StockTexts::closeHint() const {
    return QStringLiteral("Что случилось с разницей");
}
// Closing settles what is still in transit: the undelivered part is written off at the dispatch
// price with the given reason. The order matters, since a part that did turn up has to be accepted
// by a separate transfer before closing, or it would be written off with the rest.
QString StockTexts::closeNote() const {
    return QStringLiteral(
        "То, что ещё в пути, будет принято получателем, а то, что не довезли, спишется по цене отправки с "
        "этой причиной. Если часть разницы всё же довезли, сначала примите её отдельным перемещением.");
}
QString StockTexts::transferClosed() const {
    return QStringLiteral("Перемещение закрыто");
}
// Link text leading to the closing document; documentType names that kind of document «Закрытие
// перемещения».
QString StockTexts::settledWithShortage() const {
    return QStringLiteral("Закрыто с недостачей: открыть документ закрытия");
}
// A draft transfer moves nothing. Dispatch is the step that takes the goods out of the sender's
// warehouse and puts them in transit.
QString StockTexts::transferDraftNote() const {
    return QStringLiteral(
        "Черновик не меняет склад. «Отправить»: товар уйдёт со склада отправителя и будет в пути");
}
QString StockTexts::transferNoRight() const {
    return QStringLiteral("Отправить перемещение может тот, у кого есть право проводить приход");
}
// Describes the state between dispatch and acceptance. A shortfall with a reason does not vanish
// on acceptance: it stays in transit until the transfer is closed.
QString StockTexts::transferInTransitNote() const {
    return QStringLiteral(
        "Товар в пути. Получатель принимает то, что пришло; разница с причиной остаётся в пути до закрытия");
}
// Quotes the label of closeTransfer, so the two have to be kept equal. The write-off uses the
// price at dispatch and not the current one.
QString StockTexts::transferPartialNote() const {
    return QStringLiteral("Принято не всё: разница в пути. «Закрыть перемещение»: недовезённое спишется по "
                          "цене отправки с причиной");
}
QString StockTexts::transferSentNote() const {
    return QStringLiteral(
        "Отправленное перемещение не редактируется: ошибку исправляют отменой или обратным перемещением");
}
QString StockTexts::noOtherWarehouses() const {
    return QStringLiteral("Других складов вам не видно");
}
QString StockTexts::destinationHint() const {
    return QStringLiteral("Склад получателя");
}
// The quantity is entered in the unit the goods came in, such as a box, and converted to the
// storage unit, while the document keeps how much a package held. So the number on the document
// and the number added to the balance can differ: 2 boxes of 5 kg are entered as 2 and stored as
// 10 kg.
QString StockTexts::editorNoteReceipt() const {
    return QStringLiteral("Количество вводится в той единице, в которой пришло (кг, коробка). Склад сам "
                          "пересчитает его в единицу хранения, а в документе останется, сколько было в "
                          "упаковке. Черновик не меняет остаток: только проведение.");
}
// The cost of the goods is taken from the sender's warehouse at the moment of dispatch, not when
// the draft is written, so a draft cannot promise a final sum.
QString StockTexts::editorNoteTransfer() const {
    return QStringLiteral(
        "Товар уйдёт по себестоимости единицы на складе отправителя, когда перемещение отправят. Получатель "
        "примет то, что пришло на самом деле. Черновик не меняет остаток.");
}
// For a write-off the cost is worked out on posting, where a transfer takes it on dispatch. In
// both cases the draft leaves the balance alone.
QString StockTexts::editorNoteWriteOff() const {
    return QStringLiteral("Себестоимость списания посчитается при проведении по себестоимости единицы на "
                          "складе. Черновик не меняет остаток: только проведение.");
}
// Only the lines of a saved draft can be edited. A wrong supplier, number, reason or date calls
// for cancelling the draft and making a new one.
QString StockTexts::headerFixed() const {
    return QStringLiteral(
        "Поставщик, номер, причина и дата не меняются: если они неверны, отмените черновик и создайте новый");
}
QString StockTexts::correctionNote() const {
    return QStringLiteral(
        "Исправленный документ: проверьте позиции и сохраните черновик, затем проведите его");
}
QString StockTexts::invoiceDateLabel() const {
    return QStringLiteral("Дата накладной");
}
// Stands in for an invoice date that was left out. It states the same default as
// rcInvoiceDateHelp: with no date given, the day of delivery counts.
QString StockTexts::asArrivalDate() const {
    return QStringLiteral("как дата поступления");
}
QString StockTexts::writeOffReasonTitle() const {
    return QStringLiteral("Причина списания");
}
QString StockTexts::otherDateTime() const {
    return QStringLiteral("Другая дата и время филиала");
}
QString StockTexts::notYet() const {
    return QStringLiteral("Это время ещё не наступило");
}
QString StockTexts::priceHelp() const {
    return QStringLiteral("Как в накладной, можно с тиынами");
}
// The label asks how much one package holds, the number by which a count of packages is turned
// into the storage unit.
QString StockTexts::factor() const {
    return QStringLiteral("В упаковке");
}
QString StockTexts::lotField() const {
    return QStringLiteral("Партия");
}
QString StockTexts::colExpiry() const {
    return QStringLiteral("Годен до");
}
// Starts the texts about document versions. Participles about a version, as in chPosted and
// chFixed, are feminine to agree with «версия», while the ones about a document are masculine.
QString StockTexts::chTitle() const {
    return QStringLiteral("Версии документа");
}
QString StockTexts::chActs() const {
    return QStringLiteral("Действует");
}
QString StockTexts::chThis() const {
    return QStringLiteral("Этот документ");
}
QString StockTexts::chOpen() const {
    return QStringLiteral("Открыть");
}
QString StockTexts::rvTitle() const {
    return QStringLiteral("Изменение проведённого документа");
}
// A revision keeps the document number: the earlier version is reversed on its own date and the
// new one is posted under the same number. This differs from fxConfirmText, where the new document
// is posted with today's date.
QString StockTexts::rvNote() const {
    return QStringLiteral("Правьте как обычно. При сохранении прежняя версия сторнируется своей датой, новая "
                          "проводится с тем же номером. Обе останутся в истории версий.");
}
// Warns that the new version takes the chosen date, so balances, costs and debts are worked out
// again from the journal and figures after that date may move.
QString StockTexts::rvConfirmText() const {
    return QStringLiteral("Прежняя версия сторнируется, новая проведётся с тем же номером и выбранной датой. "
                          "Остатки, себестоимость и долги пересчитаются по журналу.");
}
// A reason is optional for a revision, while for a correction fxReasonShort asks for at least
// three letters. Texts from the two flows are therefore not interchangeable.
QString StockTexts::reviseReasonHelp() const {
    return QStringLiteral("Необязательно. Останется в истории версий и в журнале");
}
QString StockTexts::reviseTitle() const {
    return QStringLiteral("Перепровести документ?");
}
QString StockTexts::unpostTitle() const {
    return QStringLiteral("Вернуть в черновик?");
}
// The way back to a draft: the movements are reversed on the document's own date and the number is
// kept, so the document can be edited and posted again without leaving a gap in the numbering.
QString StockTexts::unpostText() const {
    return QStringLiteral("Проведение отменится сторно на дату документа. Документ с тем же номером станет "
                          "черновиком: поправьте его и проведите снова.");
}
QString StockTexts::unpostDone() const {
    return QStringLiteral("Документ стал черновиком");
}
QString StockTexts::deleteTitle() const {
    return QStringLiteral("Удалить документ");
}
QString StockTexts::deleteHint() const {
    return QStringLiteral("Почему удаляете");
}
// Deleting hides and does not erase. The movements are undone on the document's date, and the
// document can still be listed and restored, which is what restoreTitle and restoreText are about.
QString StockTexts::deleteNote() const {
    return QStringLiteral("Движения вернёт сторно на дату документа. Документ останется в списке по "
                          "«Показывать удалённые», удаление можно отменить.");
}
QString StockTexts::deleteDone() const {
    return QStringLiteral("Документ удалён");
}
QString StockTexts::restoreTitle() const {
    return QStringLiteral("Отменить удаление?");
}
// Restoring posts the document again as the next version under the same number; the deleted
// version is not simply switched back on.
QString StockTexts::restoreText() const {
    return QStringLiteral("Документ проведётся снова с тем же номером, следующей версией.");
}
QString StockTexts::restoreDone() const {
    return QStringLiteral("Удаление отменено: документ проведён снова");
}
// Quotes the restoring action by name, with the same words as restoreTitle but without its
// question mark.
QString StockTexts::deletedBanner() const {
    return QStringLiteral(
        "Документ удалён: его движения вернуло сторно. «Отменить удаление» проведёт его снова.");
}
QString StockTexts::oldVersionBanner() const {
    return QStringLiteral("Это прежняя версия документа. Действует последняя.");
}
QString StockTexts::openLatest() const {
    return QStringLiteral("Открыть действующую");
}
QString StockTexts::hvTitle() const {
    return QStringLiteral("История версий");
}
QString StockTexts::diffDate() const {
    return QStringLiteral("Дата");
}
QString StockTexts::diffSum() const {
    return QStringLiteral("Сумма");
}
QString StockTexts::diffBefore() const {
    return QStringLiteral("Было");
}
QString StockTexts::diffAfter() const {
    return QStringLiteral("Стало");
}
QString StockTexts::rcNumberOnSave() const {
    return QStringLiteral("Номер присвоится при сохранении");
}
QString StockTexts::rcSupplierDocNo() const {
    return QStringLiteral("№ документа поставщика");
}
QString StockTexts::rcNumberHelp() const {
    return QStringLiteral("Необязательно. Как на бумаге поставщика");
}
QString StockTexts::supplier() const {
    return QStringLiteral("Поставщик");
}
QString StockTexts::supplierHint() const {
    return QStringLiteral("ТОО «Молочный двор»");
}
QString StockTexts::rcSupplierHelp() const {
    return QStringLiteral("Начните вводить название. Нового можно создать здесь же");
}
// Used in place of rcSupplierHelp for someone who may not add suppliers: it drops the promise that
// a new one can be created on the spot and names the right that is needed.
QString StockTexts::rcSupplierHelpNoRight() const {
    return QStringLiteral(
        "Начните вводить название. Нового в список добавляют те, кому сеть дала право «Поставщики и цены»");
}
QString StockTexts::rcSupplierNone() const {
    return QStringLiteral("В справочнике такого поставщика нет");
}
QString StockTexts::rcArrived() const {
    return QStringLiteral("Когда привезли");
}
// The time is read by the branch's clock, not the device's, and the balance changes from that
// moment. A time still ahead is answered with rcArrivedFuture.
QString StockTexts::rcArrivedHelp() const {
    return QStringLiteral("По часам филиала. Остаток изменится с этого времени");
}
QString StockTexts::rcArrivedFuture() const {
    return QStringLiteral("Это время ещё не наступило");
}
QString StockTexts::rcSameDay() const {
    return QStringLiteral("День поставки");
}
QString StockTexts::rcInvoiceDate() const {
    return QStringLiteral("Дата накладной");
}
QString StockTexts::rcInvoiceDateHelp() const {
    return QStringLiteral("Если не указать, считаем день поставки");
}
QString StockTexts::rcCommentHelp() const {
    return QStringLiteral("Необязательно. Что важно знать о поставке");
}
QString StockTexts::receiptNoSupplier() const {
    return QStringLiteral("Приходная накладная без поставщика");
}
QString StockTexts::noReceipts() const {
    return QStringLiteral("Приходных накладных пока нет");
}
QString StockTexts::rcProduct() const {
    return QStringLiteral("Продукт");
}
// Explains why a package is chosen in the line: goods may come by the box or the sack while the
// item is kept in grams, and the program does the conversion once the supplier's package is
// picked.
QString StockTexts::rcLinesHelp() const {
    return QStringLiteral("Привозят коробкой или мешком, а единица учёта граммы? Выберите фасовку "
                          "поставщика: пересчитаем сами. Нет такой позиции: создайте её в строке");
}
QString StockTexts::rcPriceCol() const {
    return QStringLiteral("Цена за ед.");
}
QString StockTexts::rcExpiryCol() const {
    return QStringLiteral("Годен до");
}
QString StockTexts::rcExpiryNeeded() const {
    return QStringLiteral("Нужен срок");
}
QString StockTexts::rcLotHint() const {
    return QStringLiteral("Партия с упаковки");
}
QString StockTexts::rcNoLines() const {
    return QStringLiteral("Добавьте первый продукт");
}
// The texts from here to rcStateIncomplete name the states of the receipt form: untouched, being
// saved, saved but not posted, changed since saving, and lacking required values.
QString StockTexts::rcStateNew() const {
    return QStringLiteral("Начните с поставщика или продукта");
}
QString StockTexts::rcStateSaving() const {
    return QStringLiteral("Сохраняем накладную");
}
// Says two things at once, because saving alone does not change the stock: the receipt is stored,
// and it still has to be posted.
QString StockTexts::rcStateSaved() const {
    return QStringLiteral("Сохранена, не проведена");
}
QString StockTexts::rcStateUnsaved() const {
    return QStringLiteral("Изменения не сохранены");
}
// Names the three values a line can lack, quantity, price and expiry, and refers to marked lines,
// so it makes sense only while those lines are highlighted.
QString StockTexts::rcStateIncomplete() const {
    return QStringLiteral("Заполните количество, цену и срок в отмеченных строках");
}
QString StockTexts::rcNoPostRight() const {
    return QStringLiteral("Сохраните накладную: провести её может тот, у кого есть право проводить приход");
}
QString StockTexts::rcRemoveDraftTitle() const {
    return QStringLiteral("Удалить накладную?");
}
QString StockTexts::rcRemoveDraftText() const {
    return QStringLiteral("Она не проведена и склад не меняла. Накладная пропадёт из списка.");
}
QString StockTexts::rcDraftNotNeeded() const {
    return QStringLiteral("Накладная не нужна");
}
QString StockTexts::rcDraftNoLines() const {
    return QStringLiteral("В накладной не осталось строк");
}
// Covers an edit made elsewhere after this form was opened. Saving is refused so that the other
// person's change is not overwritten, and cancelling is offered as the way to see what is stored
// now.
QString StockTexts::rcDraftChanged() const {
    return QStringLiteral("Накладную изменили в другом месте. Поверх чужой правки не сохраняем: нажмите "
                          "«Отмена», чтобы увидеть, что сохранено сейчас");
}
QString StockTexts::duplicateTitle() const {
    return QStringLiteral("Эта накладная уже проведена");
}
// A receipt counts as a duplicate when supplier, invoice number and invoice date all match a
// posted one. The way out is to reverse the earlier receipt, after which this one can be posted.
QString StockTexts::duplicateText() const {
    return QStringLiteral(
        "Поставщик, номер и дата накладной совпадают с проведённым приходом. Второй раз её не провести. Если "
        "ошибочен тот приход, отмените его, и эту накладную можно будет провести.");
}
QString StockTexts::fxTitle() const {
    return QStringLiteral("Исправление");
}
QString StockTexts::fxSave() const {
    return QStringLiteral("Сохранить исправление");
}
QString StockTexts::fxConfirmTitle() const {
    return QStringLiteral("Сохранить исправление?");
}
// A correction cancels the old document and posts a new one with today's date, unlike a revision,
// where the user picks the date and the number stays.
QString StockTexts::fxConfirmText() const {
    return QStringLiteral("Старый документ отменится, новый проведётся сегодняшней датой. Остатки и "
                          "себестоимость единицы пересчитаются.");
}
// Explains why the date cannot be changed during a correction: the new document takes today's date
// in any case.
QString StockTexts::fxDateFixed() const {
    return QStringLiteral("Исправление проведётся сегодняшней датой. Старый документ останется в истории");
}
QString StockTexts::fxNote() const {
    return QStringLiteral("Правьте как обычно. Старый документ отменится, вместо него проведётся новый. В "
                          "истории останутся обе версии.");
}
QString StockTexts::fxReason() const {
    return QStringLiteral("Причина исправления");
}
QString StockTexts::fxReasonHelp() const {
    return QStringLiteral("Что было неверно. Останется в журнале");
}
// The minimum of three letters is part of the sentence, so a different limit needs this text
// changed as well.
QString StockTexts::fxReasonShort() const {
    return QStringLiteral("Напишите причину, не короче трёх букв");
}
QString StockTexts::fxReturnTitle() const {
    return QStringLiteral("Исправить возврат");
}
QString StockTexts::fxReturnNote() const {
    return QStringLiteral("Укажите, сколько вернули на самом деле. Старый возврат отменится, вместо него "
                          "сегодняшней датой проведётся новый.");
}
// A return is entered in the storage unit and not in the supplier's package, the reverse of what
// editorNoteReceipt says about receipts.
QString StockTexts::returnQtyHelp() const {
    return QStringLiteral("Сколько вернули поставщику, в единице хранения");
}
QString StockTexts::noReturns() const {
    return QStringLiteral("Возвратов пока нет");
}
QString StockTexts::whichReceipt() const {
    return QStringLiteral("Возврат: какая приёмка");
}
QString StockTexts::returnToSupplier() const {
    return QStringLiteral("Возврат поставщику");
}
QString StockTexts::loadingReceipts() const {
    return QStringLiteral("Загружаем приёмки");
}
// A return is always made against one receipt, and that receipt sets the upper limit. tooMuch is
// the message for going over it, and canReturn states how much is left.
QString StockTexts::pickReceiptNote() const {
    return QStringLiteral(
        "Выберите приёмку, товар которой возвращаете. Вернуть можно не больше, чем приняли по ней.");
}
QString StockTexts::noPostedReceipts() const {
    return QStringLiteral("На этом складе нет проведённых приёмок");
}
QString StockTexts::otherReceipt() const {
    return QStringLiteral("Другая приёмка");
}
QString StockTexts::whatReturn() const {
    return QStringLiteral("Что возвращаем");
}
// An empty field means that the item is not being returned, so the lines of the receipt need no
// zeros typed in.
QString StockTexts::leaveEmptyIfNot() const {
    return QStringLiteral("Оставьте поле пустым, если позицию не возвращаете");
}
QString StockTexts::tooMuch() const {
    return QStringLiteral("Больше, чем можно");
}
QString StockTexts::why() const {
    return QStringLiteral("Почему");
}
QString StockTexts::returnReasonField() const {
    return QStringLiteral("Причина возврата");
}
QString StockTexts::returnReasonHint() const {
    return QStringLiteral("Плесень на двух блоках");
}
QString StockTexts::postReturnTitle() const {
    return QStringLiteral("Провести возврат?");
}
// The goods leave at the unit cost in stock, which need not be the price on the receipt; the
// receipt itself is not altered by the return.
QString StockTexts::postReturnText() const {
    return QStringLiteral("Товар уйдёт со склада по себестоимости единицы. Проведённый возврат не меняется, "
                          "приёмка остаётся как была.");
}
QString StockTexts::returnPosted() const {
    return QStringLiteral("Возврат проведён");
}
QString StockTexts::loadingReturn() const {
    return QStringLiteral("Загружаем возврат");
}
QString StockTexts::postedAt() const {
    return QStringLiteral("Проведён");
}
// Labels the value of the goods that left the warehouse. By postReturnText this is counted at unit
// cost, so it can differ from the supplier's price.
QString StockTexts::leftWorth() const {
    return QStringLiteral("Ушло со склада на сумму");
}
QString StockTexts::stockDocument() const {
    return QStringLiteral("Документ склада");
}
QString StockTexts::items() const {
    return QStringLiteral("Позиции");
}
QString StockTexts::draftLines() const {
    return QStringLiteral("Позиции черновика");
}
QString StockTexts::stockItem() const {
    return QStringLiteral("Позиция склада");
}
QString StockTexts::removeItem() const {
    return QStringLiteral("Убрать позицию");
}
QString StockTexts::addAtLeastOne() const {
    return QStringLiteral("Добавьте хотя бы одну позицию");
}
QString StockTexts::saveDraft() const {
    return QStringLiteral("Сохранить черновик");
}
QString StockTexts::pickDate() const {
    return QStringLiteral("Выбрать дату");
}
QString StockTexts::expiryRequired() const {
    return QStringLiteral("Годен до: обязательно для этой позиции");
}
QString StockTexts::lotNoField() const {
    return QStringLiteral("Номер партии");
}
QString StockTexts::loadingBalances() const {
    return QStringLiteral("Загружаем остатки");
}
QString StockTexts::emptyStock() const {
    return QStringLiteral("На складе пока ничего нет. Остаток появится после первого прихода");
}
QString StockTexts::finishedHint() const {
    return QStringLiteral("Позиции, которые были на складе, а сейчас их 0");
}
QString StockTexts::outOfStock() const {
    return QStringLiteral("Нет на складе");
}
QString StockTexts::balanceRuleTitle() const {
    return QStringLiteral("Остаток считается из документов");
}
// States the main rule of the stock pages: a balance is derived from documents, so no role can
// type it in. A wrong number is corrected by reversing a document and posting a new one.
QString StockTexts::balanceRuleText() const {
    return QStringLiteral("Поставить число вручную нельзя никому, даже собственнику. Неверный документ "
                          "отменяют и проводят новый");
}
QString StockTexts::hintTitle() const {
    return QStringLiteral("Как считается остаток");
}
QString StockTexts::hintText() const {
    return QStringLiteral(
        "Остаток считается из движений склада. Изменить его можно только документом: приходом, списанием или "
        "инвентаризацией. Поставить число вручную нельзя никому, даже собственнику: неверный документ "
        "отменяют и проводят новый. Нажмите на позицию, чтобы увидеть, откуда взялся остаток.");
}
QString StockTexts::understood() const {
    return QStringLiteral("Понятно");
}
QString StockTexts::howCounted() const {
    return QStringLiteral("Как считается");
}
QString StockTexts::all() const {
    return QStringLiteral("Все");
}
QString StockTexts::branchWarehouses() const {
    return QStringLiteral("Склады филиала");
}
QString StockTexts::colBalance() const {
    return QStringLiteral("Остаток");
}
// Shown with colFree next to the plain balance. reserveLine puts the same two figures into a
// single line of text.
QString StockTexts::colReserved() const {
    return QStringLiteral("Под заказы");
}
QString StockTexts::colFree() const {
    return QStringLiteral("Свободно");
}
QString StockTexts::colAvgPrice() const {
    return QStringLiteral("Себестоимость единицы");
}
QString StockTexts::colValue() const {
    return QStringLiteral("Сумма остатка");
}
QString StockTexts::countNotStarted() const {
    return QStringLiteral("Пересчёт ещё не начат");
}
QString StockTexts::count() const {
    return QStringLiteral("Инвентаризация");
}
QString StockTexts::noCounts() const {
    return QStringLiteral("Инвентаризаций пока не было");
}
QString StockTexts::whoRunsCount() const {
    return QStringLiteral("Инвентаризацию начинают, утверждают и проводят владелец и бухгалтер-калькулятор");
}
QString StockTexts::fullCount() const {
    return QStringLiteral("Полная инвентаризация");
}
QString StockTexts::cycleCount() const {
    return QStringLiteral("Выборочная инвентаризация");
}
QString StockTexts::countFull() const {
    return QStringLiteral("Всё, что есть на складе");
}
QString StockTexts::countCycle() const {
    return QStringLiteral("Только один вид позиций");
}
QString StockTexts::itemKind() const {
    return QStringLiteral("Вид позиций");
}
QString StockTexts::blindTitle() const {
    return QStringLiteral("Остаток в учёте при пересчёте");
}
// The blind mode of counting: the book figure stays hidden until the item has been counted, so
// that it cannot influence the result. blindShow is the opposite choice, and blindHidden is shown
// in place of the hidden figure.
QString StockTexts::blindHide() const {
    return QStringLiteral("Скрыть, пока позицию не посчитали: честный пересчёт");
}
QString StockTexts::blindShow() const {
    return QStringLiteral("Показывать сразу");
}
QString StockTexts::countCommentHint() const {
    return QStringLiteral("Плановая инвентаризация за октябрь");
}
// Each item is compared with the book figure at the minute it was counted, so later movements do
// not distort the result. With 10 in the books and 9 counted the shortage is 1, and selling 2
// afterwards leaves it at 1.
QString StockTexts::countRule() const {
    return QStringLiteral("Каждая позиция сравнивается с учётом на минуту её пересчёта. Итог инвентаризации: "
                          "только недостача и излишек отдельным документом.");
}
QString StockTexts::start() const {
    return QStringLiteral("Начать");
}
QString StockTexts::loadingCount() const {
    return QStringLiteral("Загружаем инвентаризацию");
}
QString StockTexts::listNotReady() const {
    return QStringLiteral("Список позиций ещё не составлен");
}
QString StockTexts::countStarted() const {
    return QStringLiteral("Пересчёт начат");
}
// Quotes the action of checkResult by its label. The difference is taken per item and per minute,
// so items may be counted at different times while trade goes on.
QString StockTexts::countingHint() const {
    return QStringLiteral("Посчитайте позиции и нажмите «Проверить итог». Разница посчитается на минуту "
                          "пересчёта каждой позиции");
}
// Only the marked items, whose difference is over the threshold, have to be counted again; the
// rest keep their first result. The check is then started once more.
QString StockTexts::recountHint() const {
    return QStringLiteral(
        "Разница по отмеченным позициям больше порога: пересчитайте их ещё раз, потом «Проверить итог»");
}
QString StockTexts::recountNote() const {
    return QStringLiteral("Повторный пересчёт: первая попытка остаётся в истории");
}
QString StockTexts::needRecount() const {
    return QStringLiteral("Нужен повторный пересчёт");
}
QString StockTexts::whyRecount() const {
    return QStringLiteral("Почему пересчитываем");
}
// Where an item was counted more than once, one of the attempts has to be chosen before approval,
// as whichRight and chooseFinal ask.
QString StockTexts::reviewHint() const {
    return QStringLiteral("Проверьте разницу. Где пересчётов несколько: выберите верный. Затем «Утвердить»");
}
QString StockTexts::approveTitle() const {
    return QStringLiteral("Утвердить инвентаризацию?");
}
// Approving and posting are separate steps. Approval closes the books for moments before the items
// were counted, so earlier-dated documents can no longer be posted, but the balance changes only
// when the result is posted.
QString StockTexts::approveText() const {
    return QStringLiteral("Документы с датой до пересчёта позиций больше нельзя будет провести: учёт на эти "
                          "моменты закроется. Остаток пока не меняется: его изменит «Провести итог».");
}
QString StockTexts::approvedHint() const {
    return QStringLiteral("Утверждена. «Провести итог» запишет недостачи и излишки в склад");
}
QString StockTexts::whoApproves() const {
    return QStringLiteral("Утверждают и проводят инвентаризацию владелец и бухгалтер-калькулятор");
}
QString StockTexts::postResultTitle() const {
    return QStringLiteral("Провести итог инвентаризации?");
}
// Posting turns the differences into stock movements in a document of their own. The balance moves
// by the difference and is not overwritten with the counted number, so movements made after the
// count are kept.
QString StockTexts::postResultText() const {
    return QStringLiteral("Недостачи и излишки станут движениями склада отдельным документом. Остаток никто "
                          "не вводит вручную: он изменится ровно на разницу.");
}
QString StockTexts::resultPosted() const {
    return QStringLiteral("Итог инвентаризации проведён");
}
QString StockTexts::resultPostedAt() const {
    return QStringLiteral("Итог проведён");
}
QString StockTexts::adjustmentDocument() const {
    return QStringLiteral("Документ итога: недостачи и излишки");
}
// Closing comes after posting and is a step of its own: the count stays open until the user does
// it.
QString StockTexts::postedHint() const {
    return QStringLiteral("Итог проведён. Закройте инвентаризацию");
}
QString StockTexts::countClosed() const {
    return QStringLiteral("Инвентаризация закрыта");
}
QString StockTexts::cancelCount() const {
    return QStringLiteral("Отменить инвентаризацию");
}
QString StockTexts::cancelReason() const {
    return QStringLiteral("Причина отмены");
}
QString StockTexts::countCancelled() const {
    return QStringLiteral("Инвентаризация отменена");
}
QString StockTexts::howMuchThere() const {
    return QStringLiteral("Сколько есть на самом деле");
}
QString StockTexts::zeroHelp() const {
    return QStringLiteral("Ноль: если позиции нет");
}
QString StockTexts::otherUnit() const {
    return QStringLiteral("Другой единицей");
}
QString StockTexts::countHere() const {
    return QStringLiteral("Есть сейчас");
}
QString StockTexts::record() const {
    return QStringLiteral("Записать");
}
QString StockTexts::counted() const {
    return QStringLiteral("Посчитано");
}
QString StockTexts::notCounted() const {
    return QStringLiteral("Не посчитано");
}
// Lower case and masculine, agreeing with «остаток»; visible is the matching word for the other
// mode.
QString StockTexts::blindHidden() const {
    return QStringLiteral("скрыт, пока позицию не посчитали");
}
QString StockTexts::visible() const {
    return QStringLiteral("виден");
}
QString StockTexts::whichRight() const {
    return QStringLiteral("Какой пересчёт верный");
}
QString StockTexts::choose() const {
    return QStringLiteral("Выбрать");
}
QString StockTexts::chooseFinal() const {
    return QStringLiteral("Выбрать итог");
}
QString StockTexts::whyThis() const {
    return QStringLiteral("Почему этот");
}
QString StockTexts::whyDiff() const {
    return QStringLiteral("Отчего разница");
}
QString StockTexts::otherLower() const {
    return QStringLiteral("другое");
}
// Stands at the start of a line, where the lower-case notSpecified would look out of place.
QString StockTexts::notSpecifiedCap() const {
    return QStringLiteral("Не указано");
}
QString StockTexts::backToCounting() const {
    return QStringLiteral("Вернуться к пересчёту");
}
QString StockTexts::writeWhyNotCounted() const {
    return QStringLiteral("Напишите, почему не посчитали");
}
QString StockTexts::whyNotCounted() const {
    return QStringLiteral("Почему не посчитали");
}
// skipUncountedNote quotes these words as the mark an item is left with, so both texts have to
// change together.
QString StockTexts::notRecounted() const {
    return QStringLiteral("Не пересчитано");
}
QString StockTexts::notRecountedWhy() const {
    return QStringLiteral("Почему не пересчитали");
}
QString StockTexts::loadingMovements() const {
    return QStringLiteral("Загружаем движения");
}
// Gives the two rules for reading the list. The balance is the sum of the movements, and the time
// shown is when the event happened by the branch's clock; a document posted afterwards is marked,
// which is the job of postedLater.
QString StockTexts::movementsRule() const {
    return QStringLiteral("Остаток: сумма всех движений. Время: когда это было на самом деле, по часам "
                          "филиала; если документ провели позже, это видно у движения.");
}
QString StockTexts::movementsNewestFirst() const {
    return QStringLiteral("Движения · новые первыми");
}
QString StockTexts::allMovements() const {
    return QStringLiteral("Все движения");
}
QString StockTexts::allTime() const {
    return QStringLiteral("За всё время");
}
QString StockTexts::noMovements() const {
    return QStringLiteral("Движений пока нет");
}
QString StockTexts::noMovementsInPeriod() const {
    return QStringLiteral("За этот период движений нет");
}
// The 50 is part of the literal and follows no variable, so a different page size needs this text
// edited too.
QString StockTexts::showMore() const {
    return QStringLiteral("Показать ещё 50");
}
// End of the list when no period is set; allPeriodMovements is the ending for a list limited to a
// period, where older movements may still exist.
QString StockTexts::allItemMovements() const {
    return QStringLiteral("Это все движения позиции на складе");
}
QString StockTexts::allPeriodMovements() const {
    return QStringLiteral("Это все движения за период");
}
QString StockTexts::balanceValue() const {
    return QStringLiteral("Стоимость остатка");
}
QString StockTexts::value() const {
    return QStringLiteral("Стоимость");
}
// States the order in which lots are used up: the one that expires first leaves first, whatever
// order they came in.
QString StockTexts::lotsTitle() const {
    return QStringLiteral("Партии · первой уходит та, у которой срок раньше");
}
QString StockTexts::whereUsed() const {
    return QStringLiteral("Где используется");
}
QString StockTexts::itemReport() const {
    return QStringLiteral("Товарный отчёт");
}
QString StockTexts::wentNegative() const {
    return QStringLiteral("ушло в минус");
}
QString StockTexts::noMovementsForPeriod() const {
    return QStringLiteral("За период движений нет");
}
QString StockTexts::truncatedTitle() const {
    return QStringLiteral("Движений больше, чем помещается в отчёт");
}
// The limit of 5 000 is written into the text. The rows are the earliest ones by time, so it is
// the end of the period that is cut off, and a shorter period brings it back.
QString StockTexts::truncatedText() const {
    return QStringLiteral("Показаны первые 5 000 по времени. Выберите период короче");
}
QString StockTexts::colBalanceAfter() const {
    return QStringLiteral("Остаток после");
}
QString StockTexts::colPrice() const {
    return QStringLiteral("Цена");
}
QString StockTexts::reversalLower() const {
    return QStringLiteral("отмена");
}
QString StockTexts::sumTenge() const {
    return QStringLiteral("Сумма, ₸");
}
QString StockTexts::balanceValueTenge() const {
    return QStringLiteral("Стоимость остатка, ₸");
}
QString StockTexts::tabTurnover() const {
    return QStringLiteral("Ведомость");
}
QString StockTexts::countingTurnover() const {
    return QStringLiteral("Считаем ведомость");
}
QString StockTexts::noTurnover() const {
    return QStringLiteral("За этот период на складе не было остатков и движений");
}
QString StockTexts::allItems() const {
    return QStringLiteral("Все позиции");
}
QString StockTexts::wholeBranch() const {
    return QStringLiteral("Весь филиал");
}
QString StockTexts::itemReportLower() const {
    return QStringLiteral("товарный отчёт");
}
QString StockTexts::income() const {
    return QStringLiteral("Поступление");
}
QString StockTexts::revaluation() const {
    return QStringLiteral("Переоценка");
}
QString StockTexts::outgo() const {
    return QStringLiteral("Расход");
}
QString StockTexts::opening() const {
    return QStringLiteral("На начало");
}
QString StockTexts::closing() const {
    return QStringLiteral("На конец");
}
// Holds both the group and the measure in one heading, where opening holds only the group.
// openingSum, closingQty and closingSum are built the same way.
QString StockTexts::openingQty() const {
    return QStringLiteral("На начало, количество");
}
QString StockTexts::openingSum() const {
    return QStringLiteral("На начало, ₸");
}
QString StockTexts::totalInSum() const {
    return QStringLiteral("Поступление всего, ₸");
}
QString StockTexts::totalOutSum() const {
    return QStringLiteral("Расход всего, ₸");
}
QString StockTexts::revaluationSum() const {
    return QStringLiteral("Переоценка, ₸");
}
QString StockTexts::closingQty() const {
    return QStringLiteral("На конец, количество");
}
QString StockTexts::closingSum() const {
    return QStringLiteral("На конец, ₸");
}
QString StockTexts::noMovementsShort() const {
    return QStringLiteral("Движений нет");
}
QString StockTexts::tabNegatives() const {
    return QStringLiteral("Отрицательные остатки");
}
QString StockTexts::countingNegatives() const {
    return QStringLiteral("Считаем отрицательные остатки");
}
QString StockTexts::noNegatives() const {
    return QStringLiteral("За период остаток ни разу не уходил в минус");
}
// A warning that the figures cover part of the movements only, so the number of cases on the page
// may be too low for the whole period.
QString StockTexts::negativesTruncated() const {
    return QStringLiteral("Показаны не все движения: выберите период короче");
}
QString StockTexts::searchingRecipes() const {
    return QStringLiteral("Ищем техкарты");
}
QString StockTexts::inNoRecipe() const {
    return QStringLiteral("Позиция не входит ни в одну техкарту");
}
QString StockTexts::alsoElsewhere() const {
    return QStringLiteral("Позиция есть ещё в модификаторах или упаковке");
}
QString StockTexts::dish() const {
    return QStringLiteral("Блюдо");
}
QString StockTexts::nowLower() const {
    return QStringLiteral("сейчас");
}
QString StockTexts::replaceEverywhere() const {
    return QStringLiteral("Заменить во всех техкартах");
}
// An approved recipe version is not edited. A replacement creates new versions valid from the
// chosen moment, and sales made before it stay with the version they were made under.
QString StockTexts::versionRule() const {
    return QStringLiteral("Утверждённая версия техкарты не меняется: замена делает новые версии с выбранного "
                          "момента, а то, что продали раньше, остаётся по старой.");
}
QString StockTexts::noSameUnit() const {
    return QStringLiteral("Нет позиций с той же единицей хранения");
}
QString StockTexts::fromWhen() const {
    return QStringLiteral("С какого момента");
}
QString StockTexts::now() const {
    return QStringLiteral("Сейчас");
}
QString StockTexts::fromOtherDay() const {
    return QStringLiteral("С начала другого дня");
}
QString StockTexts::whatChanges() const {
    return QStringLiteral("Что изменится");
}
// Used when the replacement starts at once: the moment is fixed when the user confirms and not
// when the page is opened.
QString StockTexts::fromConfirmation() const {
    return QStringLiteral("С момента подтверждения");
}
// Quantities are carried over without conversion. That fits the condition in noSameUnit, since an
// item offered as a replacement has the same storage unit: 200 g of the old one becomes 200 g of
// the new one.
QString StockTexts::qtyStays() const {
    return QStringLiteral("Количество в строках останется прежним");
}
QString StockTexts::cannotReplace() const {
    return QStringLiteral("Заменить не получится ни в одной техкарте");
}
QString StockTexts::replaceReason() const {
    return QStringLiteral("Причина замены");
}
QString StockTexts::replaceReasonHint() const {
    return QStringLiteral("Поставщик сменил сыр");
}
QString StockTexts::expiring() const {
    return QStringLiteral("Истекает");
}
QString StockTexts::expired() const {
    return QStringLiteral("Просрочена");
}
QString StockTexts::noExpiry() const {
    return QStringLiteral("Без срока годности");
}
QString StockTexts::noRecipe() const {
    return QStringLiteral("Нет техкарты");
}
QString StockTexts::loadingWarehouses() const {
    return QStringLiteral("Загружаем склады");
}
QString StockTexts::warehouses() const {
    return QStringLiteral("Склады");
}
// Balances are kept per warehouse, while reports can cover one warehouse or the whole branch. A
// transfer is what moves goods from one balance to another.
QString StockTexts::warehousesNote() const {
    return QStringLiteral("Остаток каждого склада свой. Отчёты строятся по складу или по филиалу вместе, "
                          "товар между складами переносит перемещение.");
}
QString StockTexts::newWarehouse() const {
    return QStringLiteral("Новый склад");
}
QString StockTexts::add() const {
    return QStringLiteral("Добавить");
}
QString StockTexts::rename() const {
    return QStringLiteral("Переименовать");
}
QString StockTexts::newWarehouseTitle() const {
    return QStringLiteral("Новый склад филиала");
}
QString StockTexts::newWarehouseNote() const {
    return QStringLiteral(
        "Например бар или холодный склад. Товар на него приходит приходом или перемещением.");
}
QString StockTexts::warehouseName() const {
    return QStringLiteral("Название склада");
}
QString StockTexts::mainWarehouse() const {
    return QStringLiteral("Основной склад");
}
QString StockTexts::mainLower() const {
    return QStringLiteral("основной склад");
}
QString StockTexts::receiptsHere() const {
    return QStringLiteral("сюда приходят поставки");
}
QString StockTexts::warehouseOn() const {
    return QStringLiteral("Включён");
}
QString StockTexts::warehouseOff() const {
    return QStringLiteral("Отключён");
}
QString StockTexts::defaults() const {
    return QStringLiteral("Склады по умолчанию");
}
// Gives the order in which a warehouse is found. Orders and preparation use the station's own
// warehouse and fall back to the main one, while deliveries on a supplier order go to the receipt
// warehouse.
QString StockTexts::defaultsNote() const {
    return QStringLiteral("Заказы и акты приготовления ПФ списывают со склада своей станции, а без него с "
                          "основного. Поставки по заказу поставщику приходят на склад прихода.");
}
QString StockTexts::receiptWarehouse() const {
    return QStringLiteral("Склад прихода");
}
QString StockTexts::defaultsSaved() const {
    return QStringLiteral("Склады по умолчанию сохранены");
}
QString StockTexts::loadingProduction() const {
    return QStringLiteral("Загружаем производство");
}
QString StockTexts::noOutputs() const {
    return QStringLiteral("За период выпусков нет");
}
// Explains the board to someone who does not work in the staff app: marking a preparation as made
// writes off its raw materials by the recipe, and without an approved recipe nothing is posted.
// The quoted «Сделал» is the label from made.
QString StockTexts::boardRule() const {
    return QStringLiteral("Повар отмечает «Сделал» в приложении «Сотрудник», сырьё списывается по техкарте. "
                          "Без утверждённой техкарты выпуск не проводится. Норма: до какого остатка делать");
}
QString StockTexts::noPreps() const {
    return QStringLiteral("У сети нет полуфабрикатов");
}
QString StockTexts::allByNorm() const {
    return QStringLiteral("Все ПФ по норме");
}
QString StockTexts::colNorm() const {
    return QStringLiteral("Норма");
}
QString StockTexts::colNeed() const {
    return QStringLiteral("Нужно сделать");
}
QString StockTexts::colRecipe() const {
    return QStringLiteral("Техкарта");
}
QString StockTexts::recipeApproved() const {
    return QStringLiteral("Утверждена");
}
QString StockTexts::recipeNotApproved() const {
    return QStringLiteral("Не утверждена");
}
// Lower-case feminine, agreeing with «норма»: it stands where the figure would be.
QString StockTexts::notSet() const {
    return QStringLiteral("не задана");
}
QString StockTexts::made() const {
    return QStringLiteral("Сделал");
}
QString StockTexts::parTooltip() const {
    return QStringLiteral("Норма остатка");
}
QString StockTexts::trims() const {
    return QStringLiteral("Обрезки");
}
QString StockTexts::prep() const {
    return QStringLiteral("Полуфабрикат");
}
// Here an empty field is not zero: the norm from the recipe is used instead. In leaveEmpty an
// empty field means that there is nothing to enter, so the two hints must not be swapped.
QString StockTexts::byRecipeNorm() const {
    return QStringLiteral("Пусто: по норме техкарты");
}
QString StockTexts::rawByRecipe() const {
    return QStringLiteral("Сырьё спишется по техкарте");
}
QString StockTexts::leaveEmpty() const {
    return QStringLiteral("Если нет, оставьте пустым");
}
QString StockTexts::postOutput() const {
    return QStringLiteral("Провести выпуск");
}
// Defines both the norm and the amount to make: the norm less the balance in stock. With a norm of
// 10 kg and 4 kg in stock there are 6 kg to make.
QString StockTexts::parNote() const {
    return QStringLiteral("До какого остатка кухня делает заготовку. Сколько нужно сделать: норма, из "
                          "которой вычли остаток на складе");
}
// The share runs from 0 to 1 and compares a kilogram of trims with a kilogram of the preparation.
// At a share of 0,3 and a cost of 1 000 ₸ per kilogram, trims come into stock at 300 ₸ per
// kilogram.
QString StockTexts::trimsNote() const {
    return QStringLiteral("Возвратные отходы (обрезки) приходуются второй позицией выпуска. Доля: сколько "
                          "стоит килограмм обрезков от килограмма ПФ, от 0 до 1");
}
QString StockTexts::countTrims() const {
    return QStringLiteral("Учитывать обрезки");
}
QString StockTexts::costShare() const {
    return QStringLiteral("Доля себестоимости");
}
QString StockTexts::madeBy() const {
    return QStringLiteral("Сделал");
}
QString StockTexts::waste() const {
    return QStringLiteral("Отходы");
}
QString StockTexts::cost() const {
    return QStringLiteral("Себестоимость");
}
QString StockTexts::stockMovements() const {
    return QStringLiteral("Движения склада");
}
QString StockTexts::label() const {
    return QStringLiteral("Этикетка");
}
QString StockTexts::reversalDocument() const {
    return QStringLiteral("Документ отмены");
}
QString StockTexts::reverseOutput() const {
    return QStringLiteral("Отменить выпуск");
}
// Reversing an output works both ways at once: raw materials come back and the preparation is
// written off, through a new document, while the output record itself stays as it was.
QString StockTexts::reverseOutputNote() const {
    return QStringLiteral("Сырьё вернётся на склад, ПФ спишется новым документом. Сам выпуск не меняется");
}
QString StockTexts::outputReversed() const {
    return QStringLiteral("Выпуск отменён");
}
QString StockTexts::byCooks() const {
    return QStringLiteral("По поварам");
}
// Tells waste from a write-off. It is raw material lost in cold processing, already paid for
// inside the cost of the preparation, so writing it off separately would count it twice. The norm
// is gross less net: 1,2 kg gross and 1 kg net give 0,2 kg.
QString StockTexts::wasteNote() const {
    return QStringLiteral(
        "Отходы: сколько сырья отделилось при холодной обработке и не стало ПФ. Они входят в себестоимость "
        "ПФ, отдельно не списываются. Норма из техкарты: брутто минус нетто");
}
QString StockTexts::colCook() const {
    return QStringLiteral("Повар");
}
QString StockTexts::colOutputs() const {
    return QStringLiteral("Выпусков");
}
QString StockTexts::colWasteKg() const {
    return QStringLiteral("Отходы, кг");
}
QString StockTexts::colWasteTenge() const {
    return QStringLiteral("Отходы, ₸");
}
QString StockTexts::colNormKg() const {
    return QStringLiteral("По норме, кг");
}
QString StockTexts::colNormTenge() const {
    return QStringLiteral("По норме, ₸");
}
// The money value of waste above the norm, next to colWasteTenge for all waste and colNormTenge
// for the part the recipe allows.
QString StockTexts::colOverNormTenge() const {
    return QStringLiteral("Сверх нормы, ₸");
}
// Gives the order in which a template is chosen: the item's own one first, then the default one.
// If neither exists nothing is printed, so a missing label need not mean a printer problem.
QString StockTexts::labelsIntro() const {
    return QStringLiteral("Этикетка печатается на принтер этикеток филиала, когда повар отмечает «Сделал». "
                          "Шаблон позиции важнее шаблона по умолчанию. Нет шаблона: этикетка не печатается.");
}
QString StockTexts::newTemplate() const {
    return QStringLiteral("Новый шаблон");
}
QString StockTexts::loadingTemplates() const {
    return QStringLiteral("Загружаем шаблоны");
}
QString StockTexts::noTemplates() const {
    return QStringLiteral("Шаблонов пока нет: этикетки не печатаются");
}
QString StockTexts::byDefault() const {
    return QStringLiteral("По умолчанию");
}
QString StockTexts::newLabelTemplate() const {
    return QStringLiteral("Новый шаблон этикетки");
}
QString StockTexts::labelTemplate() const {
    return QStringLiteral("Шаблон этикетки");
}
QString StockTexts::saveTemplate() const {
    return QStringLiteral("Сохранить шаблон");
}
QString StockTexts::templateName() const {
    return QStringLiteral("Название шаблона");
}
QString StockTexts::templateNameHint() const {
    return QStringLiteral("Полуфабрикаты кухни");
}
QString StockTexts::labelSize() const {
    return QStringLiteral("Размер этикетки, мм");
}
QString StockTexts::customSize() const {
    return QStringLiteral("Свой размер");
}
QString StockTexts::widthMm() const {
    return QStringLiteral("Ширина, мм");
}
QString StockTexts::heightMm() const {
    return QStringLiteral("Высота, мм");
}
QString StockTexts::whatToPrint() const {
    return QStringLiteral("Что печатать");
}
// The order of the fields on the page is the order on the label, which is why dragging them
// matters. The use-by time is worked out from the shelf life in the recipe, so it cannot be typed
// in here.
QString StockTexts::whatToPrintNote() const {
    return QStringLiteral(
        "Порядок на этикетке такой же, как здесь. «Годна до» считается по сроку хранения в техкарте ПФ");
}
QString StockTexts::dragToReorder() const {
    return QStringLiteral("Перетащите, чтобы поменять порядок");
}
// Names the source of the logo and the fallback: with no logo uploaded, the name of the network is
// printed in its place.
QString StockTexts::logoNote() const {
    return QStringLiteral("Тот, что загружен в «Настройках сети»; без него печатается название сети");
}
QString StockTexts::forWhichPreps() const {
    return QStringLiteral("Для каких ПФ");
}
QString StockTexts::defaultTemplate() const {
    return QStringLiteral("Шаблон по умолчанию");
}
// There is one default template in the whole network, and it serves the preparations that have no
// template of their own.
QString StockTexts::defaultNote() const {
    return QStringLiteral("Для ПФ без своего шаблона. Он один в сети");
}
QString StockTexts::noOwnPreps() const {
    return QStringLiteral("Своих ПФ у шаблона нет");
}
QString StockTexts::itemLower() const {
    return QStringLiteral("позиция");
}
QString StockTexts::choosePreps() const {
    return QStringLiteral("Выбрать ПФ");
}
QString StockTexts::prepsOfTemplate() const {
    return QStringLiteral("ПФ этого шаблона");
}
QString StockTexts::noGroups() const {
    return QStringLiteral("Групп у шаблона нет");
}
QString StockTexts::chooseGroups() const {
    return QStringLiteral("Выбрать группы");
}
QString StockTexts::groupsOfTemplate() const {
    return QStringLiteral("Группы ПФ этого шаблона");
}
QString StockTexts::groupWithoutPreps() const {
    return QStringLiteral("группа без ПФ");
}
QString StockTexts::templateOn() const {
    return QStringLiteral("Шаблон включён");
}
QString StockTexts::templateOffNote() const {
    return QStringLiteral("Отключённый шаблон не печатается");
}
QString StockTexts::howPrinted() const {
    return QStringLiteral("Как напечатается");
}
// Describes a fixed sample, 10 kg of pizza dough, written into the text. If the sample used for
// the preview changes, this line has to follow.
QString StockTexts::sampleNote() const {
    return QStringLiteral("Образец выпуска: тесто для пиццы, 10 кг. Принтер печатает чёрным по белому");
}
QString StockTexts::previewName() const {
    return QStringLiteral("Предпросмотр");
}
QString StockTexts::openingNoticeTitle() const {
    return QStringLiteral("Остаток на начало вносится документом");
}
// Puts the limits of an opening balance in one place: one entry per item, only before its first
// movement, no effect while it is a draft, and no editing once posted. confirmOpeningText repeats
// part of this right before posting.
QString StockTexts::openingNoticeText() const {
    return QStringLiteral(
        "Одна запись на позицию и только до её первого движения. Черновик склад не меняет: остаток появится "
        "после проведения. Проведённый документ не редактируется, его можно только отменить.");
}
QString StockTexts::openingOfDayField() const {
    return QStringLiteral("Остатки на начало дня");
}
QString StockTexts::openingCommentHint() const {
    return QStringLiteral("Например: пересчёт перед запуском");
}
QString StockTexts::addOrUpload() const {
    return QStringLiteral("Добавьте позиции или загрузите таблицу");
}
QString StockTexts::uploadCsv() const {
    return QStringLiteral("Загрузить из Excel");
}
// Describes the layout an uploaded table must have: item, quantity, unit, price, in that order.
// csvFourColumns and csvMoreColumns list the same columns, so a change to the layout touches all
// three.
QString StockTexts::tableHint() const {
    return QStringLiteral("Таблица: позиция (код или название), количество, единица, цена. Дробная часть "
                          "через запятую, тысячи без разделителя или пробелом.");
}
QString StockTexts::alreadyInDocument() const {
    return QStringLiteral("Уже в документе");
}
// Up to four decimals are allowed, the same limit that csvBadPrice gives when a price is turned
// down.
QString StockTexts::openingPriceHelp() const {
    return QStringLiteral("Можно с тиынами и до четырёх знаков после запятой");
}
QString StockTexts::sumLater() const {
    return QStringLiteral("Сумма появится, когда введены количество и цена");
}
// Warns about a single line before posting is tried: the item already has movements, so the system
// would refuse it. blockedText says the same for a list of items.
QString StockTexts::blockedLine() const {
    return QStringLiteral("По позиции уже есть движения: система не проведёт");
}
QString StockTexts::checking() const {
    return QStringLiteral("Проверяем");
}
QString StockTexts::emptyDocument() const {
    return QStringLiteral("Документ пустой");
}
QString StockTexts::noRemarks() const {
    return QStringLiteral("Замечаний нет");
}
QString StockTexts::blockedTitle() const {
    return QStringLiteral("Начальный остаток по этим позициям уже нельзя внести");
}
// The limit of 500 items is part of the sentence and has to match the limit that is enforced.
// Splitting the file works because each document may hold its own items.
QString StockTexts::openingLimit() const {
    return QStringLiteral(
        "В документе может быть не больше 500 позиций: разделите файл на несколько документов");
}
QString StockTexts::notUtf8() const {
    return QStringLiteral("Файл не в кодировке UTF-8: сохраните таблицу как «CSV UTF-8»");
}
QString StockTexts::noRows() const {
    return QStringLiteral("В файле нет строк");
}
// Heading for the rows left out. A bad row does not stop the import; importSummary counts both
// kinds.
QString StockTexts::rowsSkipped() const {
    return QStringLiteral("Эти строки не попадут в документ");
}
QString StockTexts::csvFourColumns() const {
    return QStringLiteral("нужны четыре колонки: позиция, количество, единица, цена");
}
QString StockTexts::csvMoreColumns() const {
    return QStringLiteral("больше четырёх колонок: нужны позиция, количество, единица, цена");
}
// A decimal comma in a file separated by commas splits one number into two cells: «Сыр,1,5,кг,900»
// gives five cells and not four. Quoting the number or saving with «;» removes the clash.
QString StockTexts::csvDecimalComma() const {
    return QStringLiteral(
        "Десятичная запятая при разделителе-запятой: возьмите число в кавычки или сохраните файл с «;»");
}
// The four columns have no place for an expiry date or a lot, so items that need either cannot
// come from a table and have to be entered by hand.
QString StockTexts::csvTracked() const {
    return QStringLiteral("у позиции срок годности или партии: внесите её в форме");
}
// Follows from the rule that an item has one opening entry: a second row for it cannot be added to
// the first on its own.
QString StockTexts::csvRepeat() const {
    return QStringLiteral("позиция повторяется: в документе она может быть один раз");
}
// The parameter hides the method of the same name inside the body. Here the finished unit text is
// wanted; to call the method one has to write this->unit, as inputQty and storedIn do.
QString StockTexts::perUnit(const QString& unit) const {
    return QStringLiteral("за ") + unit;
}
QString StockTexts::priceFor(const QString& unit) const {
    return QStringLiteral("Цена за ") + unit + QStringLiteral(", ₸");
}
// A fragment that follows a quantity: a price of 850 ₸ and the unit кг give «по 850 ₸ за кг».
// costPer leaves out the leading «по».
QString StockTexts::linePrice(const QString& price, const QString& unit) const {
    return QStringLiteral("по ") + price + QStringLiteral(" за ") + unit;
}
QString StockTexts::costPer(const QString& cost, const QString& unit) const {
    return cost + QStringLiteral(" за ") + unit;
}
QString StockTexts::worthCap(const QString& sum) const {
    return QStringLiteral("На сумму ") + sum;
}
QString StockTexts::difference(const QString& qty) const {
    return QStringLiteral("Разница: ") + qty;
}
// Capitalised, for the start of a line; lotLower is the form for the middle of one.
QString StockTexts::lot(const QString& no) const {
    return QStringLiteral("Партия ") + no;
}
QString StockTexts::lotLower(const QString& no) const {
    return QStringLiteral("партия ") + no;
}
QString StockTexts::invoice(const QString& no) const {
    return QStringLiteral("накладная ") + no;
}
// Feminine, agreeing with a lot. goodUntilLower has the masculine «годен» and also starts in lower
// case, so the two differ in more than the capital.
QString StockTexts::goodUntil(const QString& date) const {
    return QStringLiteral("Годна до ") + date;
}
QString StockTexts::goodUntilLower(const QString& date) const {
    return QStringLiteral("годен до ") + date;
}
QString StockTexts::version(const QString& no) const {
    return QStringLiteral("Версия ") + no;
}
// Covers two situations the user cannot tell apart: the branch has no warehouse, or it has one
// that this user may not see.
QString StockTexts::noWarehouse(const QString& branch) const {
    return QStringLiteral("У филиала «") + branch + QStringLiteral("» нет склада или он вам не виден");
}
QString StockTexts::notSent(const QString& reason) const {
    return QStringLiteral("Не прошло: ") + reason;
}
// The counted quantity is repeated so that the user can check it while it waits to be sent: 5 кг
// gives «Записано 5 кг, ждёт отправки».
QString StockTexts::countWaits(const QString& qty) const {
    return QStringLiteral("Записано ") + qty + QStringLiteral(", ждёт отправки");
}
// The number goes after a colon, so the noun never has to agree with it: «Позиции: 1» and
// «Позиции: 5» are both correct. The other texts that end in a colon and a count rely on the same
// form and need no plural.
QString StockTexts::linesTitle(int n) const {
    return QStringLiteral("Позиции: ") + textsCount(n);
}
QString StockTexts::itemsLower(int n) const {
    return QStringLiteral("позиций: ") + textsCount(n);
}
QString StockTexts::sumLower(const QString& sum) const {
    return QStringLiteral("сумма ") + sum;
}
// The first sentence ends with a space so that the given text can follow directly. openingMistakes
// is a text that fits here.
QString StockTexts::postedNotEditableOpening(const QString& mistakesText) const {
    return QStringLiteral("Проведённый документ не редактируется. ") + mistakesText;
}
QString StockTexts::sentQty(const QString& qty) const {
    return QStringLiteral("Отправлено: ") + qty;
}
// Builds a column heading with the unit after a comma, «Принято, кг», so the cells below can hold
// bare numbers.
QString StockTexts::acceptedIn(const QString& unit) const {
    return QStringLiteral("Принято, ") + unit;
}
// Takes the number as an int and formats it, while version takes finished text. The words are the
// same in both.
QString StockTexts::chVersion(int n) const {
    return QStringLiteral("Версия ") + textsCount(n);
}
// Lower-case fragment about a version, meant to follow other text; the feminine ending agrees with
// «версия».
QString StockTexts::chPosted(const QString& dateTime) const {
    return QStringLiteral("проведена ") + dateTime;
}
QString StockTexts::chFixed(const QString& dateTime) const {
    return QStringLiteral("исправлена ") + dateTime;
}
QString StockTexts::hvHead(const QString& version, const QString& line) const {
    return QStringLiteral("Версия ") + version + QStringLiteral(" · ") + line;
}
// Writes one changed field of a version: the label «Сумма» with 100 and 120 gives «Сумма: было
// 100, стало 120». The order of the two values carries the meaning, and both have the same type,
// so a swap is not caught by the compiler.
QString StockTexts::hvChange(const QString& field, const QString& before, const QString& after) const {
    return field + QStringLiteral(": было ") + before + QStringLiteral(", стало ") + after;
}
QString StockTexts::versionReason(const QString& reason) const {
    return QStringLiteral("Причина: ") + reason;
}
QString StockTexts::revisedDone(const QString& version) const {
    return QStringLiteral("Документ перепроведён: версия ") + version;
}
QString StockTexts::rcTitle(const QString& no) const {
    return QStringLiteral("Приходная накладная ") + no;
}
QString StockTexts::rcCreateSupplier(const QString& name) const {
    return QStringLiteral("Создать поставщика «") + name + QStringLiteral("»");
}
QString StockTexts::rcByOrder(const QString& orderNo) const {
    return QStringLiteral("по заказу ") + orderNo;
}
// The name is set after a colon and not after the preposition, so it can stay in the nominative
// whatever the warehouse is called.
QString StockTexts::rcToStock(const QString& warehouse) const {
    return QStringLiteral("на склад: ") + warehouse;
}
QString StockTexts::totalIs(const QString& sum) const {
    return QStringLiteral("Итого: ") + sum;
}
QString StockTexts::receiptOf(const QString& dateTime) const {
    return QStringLiteral("Приёмка от ") + dateTime;
}
// The argument is a quantity, not a time, despite the method's name: 5 кг gives «Принято 5 кг».
QString StockTexts::acceptedAt(const QString& qty) const {
    return QStringLiteral("Принято ") + qty;
}
QString StockTexts::returnIn(const QString& unit) const {
    return QStringLiteral("Вернуть, ") + unit;
}
// canReturn and alreadyReturned are lower-case fragments about the same receipt line: what may
// still go back and what already has.
QString StockTexts::canReturn(const QString& qty) const {
    return QStringLiteral("можно вернуть ") + qty;
}
QString StockTexts::alreadyReturned(const QString& qty) const {
    return QStringLiteral("уже вернули ") + qty;
}
// Takes two quantities of the same type, the reserved one first and the free one second, so the
// order of the arguments has to be watched.
QString StockTexts::reserveLine(const QString& reserved, const QString& free) const {
    return QStringLiteral("Под заказы: ") + reserved + QStringLiteral(" · свободно ") + free;
}
QString StockTexts::costLine(const QString& unitCost, const QString& value) const {
    return QStringLiteral("Себестоимость ") + unitCost + QStringLiteral(" · на сумму ") + value;
}
// Explains missing balances while a count is running: they stay hidden until the count is
// approved, not merely until the item is counted. The number of hidden items goes in brackets, so
// with 3 the text ends in «(3)».
QString StockTexts::hiddenByCount(int n) const {
    return QStringLiteral("Идёт инвентаризация: остаток позиций, которые пересчитывают, скрыт, пока "
                          "инвентаризацию не утвердят (") +
           textsCount(n) + QStringLiteral(")");
}
QString StockTexts::hiddenLine(const QString& kind) const {
    return kind + QStringLiteral(" · остаток скрыт: идёт инвентаризация");
}
QString StockTexts::countStartedAt(const QString& dateTime) const {
    return QStringLiteral("Пересчёт начат ") + dateTime;
}
// Adds a full stop after the given text, so that text must not end with one. The result of
// countStartedAt fits. The quoted tab name is the one count returns.
QString StockTexts::openCountSubtitle(const QString& started) const {
    return started + QStringLiteral(". Откройте вкладку «Инвентаризация»");
}
QString StockTexts::countCancelledWhy(const QString& reason) const {
    return QStringLiteral("Инвентаризация отменена. Причина: ") + reason;
}
QString StockTexts::openCounts(int n) const {
    return QStringLiteral("Не закрыто инвентаризаций: ") + textsCount(n);
}
QString StockTexts::noItemsOfKind(const QString& kind) const {
    return QStringLiteral("Нет позиций вида «") + kind + QStringLiteral("»");
}
QString StockTexts::warehouseLine(const QString& name) const {
    return QStringLiteral("Склад: ") + name;
}
// Both arguments are ints, first the counted items and then the total: 3 and 12 give «3 из 12».
QString StockTexts::countedShort(int done, int total) const {
    return textsCount(done) + QStringLiteral(" из ") + textsCount(total);
}
// One attempt in full: number, quantity and time. attempts puts its heading before a list that the
// caller has already joined.
QString StockTexts::attempt(const QString& no, const QString& qty, const QString& dateTime) const {
    return QStringLiteral("Попытка ") + no + QStringLiteral(": ") + qty + QStringLiteral(", ") + dateTime;
}
QString StockTexts::attempts(const QString& list) const {
    return QStringLiteral("Попытки: ") + list;
}
// The book figure at the minute of counting, the one the difference is measured against.
// systemAtList gives the figure from when the list was made, which may be older.
QString StockTexts::systemAtCount(const QString& qty) const {
    return QStringLiteral("В учёте на минуту пересчёта: ") + qty;
}
QString StockTexts::systemAtList(const QString& qty) const {
    return QStringLiteral("В учёте при составлении списка: ") + qty;
}
QString StockTexts::finalTitle(const QString& qty) const {
    return QStringLiteral("Итог: ") + qty;
}
QString StockTexts::finalChosen(const QString& reason) const {
    return QStringLiteral("Итог выбран: ") + reason;
}
QString StockTexts::whyLine(const QString& reason) const {
    return QStringLiteral("Отчего: ") + reason;
}
QString StockTexts::atCost(const QString& unitCost) const {
    return QStringLiteral("по ") + unitCost;
}
QString StockTexts::atCostCap(const QString& price) const {
    return QStringLiteral("По ") + price;
}
QString StockTexts::worth(const QString& sum) const {
    return QStringLiteral("на сумму ") + sum;
}
QString StockTexts::balanceAfter(const QString& qty) const {
    return QStringLiteral("Остаток после: ") + qty;
}
QString StockTexts::balanceAfterShort(const QString& qty) const {
    return QStringLiteral("Остаток после ") + qty;
}
QString StockTexts::postedLater(const QString& dateTime) const {
    return QStringLiteral("Проведено позже: ") + dateTime;
}
QString StockTexts::postedByName(const QString& name) const {
    return QStringLiteral("Провёл: ") + name;
}
QString StockTexts::itemReportOf(const QString& item) const {
    return QStringLiteral("Товарный отчёт: ") + item;
}
// Has no colon, unlike itemReportOf: a colon is not allowed in Windows file names.
QString StockTexts::itemReportFile(const QString& item) const {
    return QStringLiteral("Товарный отчёт ") + item;
}
// The closing words tell the reader that rows are placed by the day the operation happened, so a
// document entered late still shows up under its real day. turnoverPeriod says the same at greater
// length.
QString StockTexts::itemReportNote(const QString& period, const QString& warehouse) const {
    return period + QStringLiteral(" · ") + warehouse + QStringLiteral(" · по дню самой операции");
}
QString StockTexts::movementsCount(int n) const {
    return QStringLiteral("движений: ") + textsCount(n);
}
QString StockTexts::qtyIn(const QString& unit) const {
    return QStringLiteral("Количество, ") + unit;
}
QString StockTexts::balanceAfterIn(const QString& unit) const {
    return QStringLiteral("Остаток после, ") + unit;
}
QString StockTexts::turnoverPeriod(const QString& period) const {
    return period + QStringLiteral(" · по дню самой операции, а не дню ввода в программу");
}
QString StockTexts::turnoverFile(const QString& scope) const {
    return QStringLiteral("Ведомость ") + scope;
}
QString StockTexts::kindQty(const QString& kind) const {
    return kind + QStringLiteral(", количество");
}
// Joins the document and the supplier's invoice number after a comma, since the two numbers are
// different things and may both appear.
QString StockTexts::docWithInvoice(const QString& document, const QString& no) const {
    return document + QStringLiteral(", накладная ") + no;
}
QString StockTexts::negativesNote(const QString& period) const {
    return period + QStringLiteral(" · все склады филиала: сколько раз остаток уходил ниже нуля. Нажмите на "
                                   "позицию, чтобы увидеть движения");
}
QString StockTexts::negativeLast(const QString& dateTime) const {
    return QStringLiteral("Последний раз ") + dateTime;
}
QString StockTexts::whereUsedOf(const QString& item) const {
    return QStringLiteral("Где используется: ") + item;
}
// The first part of a summary and therefore capitalised; modifiersCount and packagingCount begin
// in lower case to follow it.
QString StockTexts::recipesCount(int n) const {
    return QStringLiteral("Техкарт: ") + textsCount(n);
}
QString StockTexts::modifiersCount(int n) const {
    return QStringLiteral("модификаторов: ") + textsCount(n);
}
QString StockTexts::packagingCount(int n) const {
    return QStringLiteral("правил упаковки: ") + textsCount(n);
}
QString StockTexts::effectiveFrom(const QString& date) const {
    return QStringLiteral("с ") + date;
}
QString StockTexts::replaceWith(const QString& item) const {
    return QStringLiteral("Чем заменить «") + item + QStringLiteral("»");
}
// Reports a finished replacement: the number of recipes, then the date from which the new versions
// apply. replaceIn is the wording before it is carried out, and wontReplace counts those left out.
QString StockTexts::replacedIn(int n, const QString& date) const {
    return QStringLiteral("Заменено в техкартах: ") + textsCount(n) +
           QStringLiteral(". Новые версии действуют с ") + date;
}
// Both names stand in quotation marks and keep their nominative form, so item names need no
// inflection after «на».
QString StockTexts::willReplace(const QString& item, const QString& replacement) const {
    return QStringLiteral("«") + item + QStringLiteral("» заменится на «") + replacement +
           QStringLiteral("»");
}
QString StockTexts::fromMoment(const QString& dateTime) const {
    return QStringLiteral("С ") + dateTime;
}
QString StockTexts::newVersions(int n) const {
    return QStringLiteral("Новые версии: ") + textsCount(n);
}
QString StockTexts::wontReplace(int n) const {
    return QStringLiteral("Не заменится: ") + textsCount(n);
}
QString StockTexts::replaceIn(int n) const {
    return QStringLiteral("Заменить в техкартах: ") + textsCount(n);
}
QString StockTexts::newFromVersion(const QString& version, const QString& line) const {
    return QStringLiteral("Новая версия из версии ") + version + QStringLiteral(" · ") + line;
}
QString StockTexts::station(const QString& name) const {
    return QStringLiteral("Станция «") + name + QStringLiteral("»");
}
QString StockTexts::days(int n) const {
    return textsCount(n) + QStringLiteral(" дней");
}
// Takes a count and puts it after a colon. needMake below takes a finished quantity with its unit
// and leaves the colon out: «Нужно сделать 2 кг».
QString StockTexts::needToMake(int n) const {
    return QStringLiteral("Нужно сделать: ") + textsCount(n);
}
QString StockTexts::needMake(const QString& qty) const {
    return QStringLiteral("Нужно сделать ") + qty;
}
QString StockTexts::balanceNorm(const QString& balance, const QString& norm) const {
    return QStringLiteral("Остаток ") + balance + QStringLiteral(" · норма ") + norm;
}
// The word «последний» comes first and agrees with a masculine noun such as «выпуск», so the line
// reads as a continuation of a text about outputs.
QString StockTexts::lastMade(const QString& dateTime, const QString& name) const {
    return QStringLiteral("последний ") + dateTime + QStringLiteral(", ") + name;
}
QString StockTexts::trimsLower(const QString& item) const {
    return QStringLiteral("обрезки: ") + item;
}
QString StockTexts::trimsTitle(const QString& item) const {
    return QStringLiteral("Обрезки: ") + item;
}
QString StockTexts::madeTitle(const QString& item) const {
    return QStringLiteral("Сделал: ") + item;
}
QString StockTexts::howMuchMade(const QString& unit) const {
    return QStringLiteral("Фактический выход, ") + unit;
}
QString StockTexts::normIn(const QString& unit) const {
    return QStringLiteral("Норма, ") + unit;
}
QString StockTexts::tookRaw(const QString& item, const QString& unit) const {
    return QStringLiteral("Взяли «") + item + QStringLiteral("», ") + unit;
}
QString StockTexts::usefulTrims(const QString& item, const QString& unit) const {
    return QStringLiteral("Возвратные отходы «") + item + QStringLiteral("», ") + unit;
}
// The given lines are followed by a full stop here, so they must come without one. The last
// sentence repeats the rule from wasteNote that waste stays within the cost of the preparation.
QString StockTexts::recipeNorm(const QString& qty, const QString& lines) const {
    return QStringLiteral("По техкарте на ") + qty + QStringLiteral(": ") + lines +
           QStringLiteral(". Отходы остаются в себестоимости ПФ");
}
// A suffix: it starts with a comma and a space and is meant to be added to a line that already has
// content. With 5 it gives «, потери 5 %».
QString StockTexts::lossPct(const QString& pct) const {
    return QStringLiteral(", потери ") + pct + QStringLiteral(" %");
}
QString StockTexts::parTitle(const QString& item) const {
    return QStringLiteral("Норма остатка: ") + item;
}
// Puts the time and the person before the reason; the reason goes last, after a colon, because it
// is free text of any length.
QString StockTexts::batchReversed(const QString& dateTime, const QString& name, const QString& reason) const {
    return QStringLiteral("Отменён ") + dateTime + QStringLiteral(", ") + name + QStringLiteral(": ") +
           reason;
}
QString StockTexts::labelSent(const QString& printers) const {
    return QStringLiteral("Этикетка отправлена на принтер ") + printers;
}
QString StockTexts::reverseOutputTitle(const QString& item) const {
    return QStringLiteral("Отменить выпуск: ") + item;
}
QString StockTexts::wasteBatchesTitle(const QString& name) const {
    return name + QStringLiteral(": выпуски");
}
// The number is that of the remaining groups, not the total: for three groups, the first name and
// 2 have to be passed.
QString StockTexts::groupsMore(const QString& name, int n) const {
    return name + QStringLiteral(" и ещё ") + textsCount(n);
}
QString StockTexts::itemsChip(int n) const {
    return QStringLiteral("Позиций: ") + textsCount(n);
}
QString StockTexts::groupsChip(int n) const {
    return QStringLiteral("Групп: ") + textsCount(n);
}
QString StockTexts::prepsCount(int n) const {
    return QStringLiteral("ПФ: ") + textsCount(n);
}
QString StockTexts::groupsList(const QString& list) const {
    return QStringLiteral("Группы: ") + list;
}
QString StockTexts::sumIs(const QString& sum) const {
    return QStringLiteral("Сумма: ") + sum;
}
QString StockTexts::totalItems(int n) const {
    return QStringLiteral("Итого, позиций: ") + textsCount(n);
}
// A passed check is not the last word: the second sentence says that the system checks again on
// posting, since the stock may have changed by then.
QString StockTexts::checkOk(int n, const QString& sum) const {
    return QStringLiteral("Позиций: ") + textsCount(n) + QStringLiteral(", сумма ") + sum +
           QStringLiteral(". Окончательно проверит система при проведении.");
}
// The list of items opens the sentence and is followed by a full stop, so it must come joined and
// without closing punctuation.
QString StockTexts::blockedText(const QString& items) const {
    return items + QStringLiteral(". На складе по ним есть движения, а начальный остаток вносится один раз и "
                                  "до первого движения. Уберите их из документа.");
}
QString StockTexts::fileTitle(const QString& fileName) const {
    return QStringLiteral("Файл ") + fileName;
}
// The two counts are both ints with the sum between them: readable rows first, unreadable ones
// last. With 8, 12 000 ₸ and 2 the text is «Понятных строк: 8, на сумму 12 000 ₸. Непонятных: 2.»
QString StockTexts::importSummary(int good, const QString& sum, int bad) const {
    return QStringLiteral("Понятных строк: ") + textsCount(good) + QStringLiteral(", на сумму ") + sum +
           QStringLiteral(". Непонятных: ") + textsCount(bad) + QStringLiteral(".");
}
// Puts the row number before the problem. Texts such as csvNoItem or csvBadQty start in lower case
// because they continue after this colon.
QString StockTexts::rowProblem(int row, const QString& problem) const {
    return QStringLiteral("Строка ") + textsCount(row) + QStringLiteral(": ") + problem;
}
QString StockTexts::addToDocument(int n) const {
    return QStringLiteral("Добавить в документ: ") + textsCount(n);
}
QString StockTexts::csvNoItem(const QString& item) const {
    return QStringLiteral("позиции «") + item + QStringLiteral("» нет на складе");
}
// A name from the table fitted more than one item. Choosing one of them could book stock to the
// wrong item, so the user is asked for the code, which the first column also accepts.
QString StockTexts::csvSeveral(const QString& item) const {
    return QStringLiteral("под «") + item + QStringLiteral("» подходит несколько позиций: укажите код");
}
QString StockTexts::csvBadQty(const QString& qty) const {
    return QStringLiteral("количество «") + qty + QStringLiteral("» не число больше нуля");
}
// Shows the rejected unit together with the permitted ones, so the table can be corrected without
// looking the item up.
QString StockTexts::csvBadUnit(const QString& unit, const QString& allowed) const {
    return QStringLiteral("единица «") + unit + QStringLiteral("» не подходит позиции (можно: ") + allowed +
           QStringLiteral(")");
}
// Names the two conditions on a price at once: greater than zero, and no more than four decimals,
// as in openingPriceHelp.
QString StockTexts::csvBadPrice(const QString& price) const {
    return QStringLiteral("цена «") + price +
           QStringLiteral("» не число больше нуля (до четырёх знаков после запятой)");
}
QString StockTexts::typeAndQty(const QString& kind, const QString& qty) const {
    return kind + QStringLiteral(" · остаток ") + qty;
}
// Gives the singular name of a unit. An absent code yields empty text, so a caller may pass on an
// optional code without testing it first.
QString StockTexts::unit(const std::optional<QString>& code) const {
    if (!code)
        return QString();
    // Kinds of package are looked up here first and all other codes in TabroStrings. inputQty has
    // a table with the same six codes; a code added only here would be shown there in the singular
    // whatever the quantity.
    static const TextMap packages{
        {QStringLiteral("box"), QStringLiteral("коробка")},
        {QStringLiteral("jar"), QStringLiteral("банка")},
        {QStringLiteral("bag"), QStringLiteral("мешок")},
        {QStringLiteral("bucket"), QStringLiteral("ведро")},
        {QStringLiteral("pack"), QStringLiteral("упаковка")},
        {QStringLiteral("bottle"), QStringLiteral("бутылка")},
    };
    // The argument of value_or is evaluated before the call, so the general lookup runs even when
    // the package table has a match; the match still wins.
    return packages.value(*code).value_or(TabroStrings::forLanguage(QStringLiteral("ru")).unit(*code));
}
// Writes a quantity with its unit in the right grammatical form. The quantity is shown as given;
// the separate count serves only to choose the form, so both have to describe the same amount.
QString StockTexts::inputQty(const QString& qty, const QString& unit, std::optional<qint64> count) const {
    struct Forms {
        const char16_t* code;
        const char16_t* one;
        const char16_t* few;
        // The form for counts such as 5 or 11, the genitive plural.
        const char16_t* many;
    };
    // The rows point at UTF-16 literals, which lets the whole array be a compile-time constant.
    // QString objects are made only for the row that matches.
    static constexpr Forms packages[] = {
        {u"box", u"коробка", u"коробки", u"коробок"},     {u"jar", u"банка", u"банки", u"банок"},
        {u"bag", u"мешок", u"мешка", u"мешков"},          {u"bucket", u"ведро", u"ведра", u"вёдер"},
        {u"pack", u"упаковка", u"упаковки", u"упаковок"}, {u"bottle", u"бутылка", u"бутылки", u"бутылок"},
    };
    for (const Forms& f : packages) {
        // The comparison is exact, including letter case. A code that matches no row falls out of
        // the loop and is treated as a plain unit at the end.
        if (unit != QStringView(f.code))
            continue;
        // Without a whole count the second form is used. For these six words it equals the
        // genitive singular, which Russian wants after a fraction: a quantity of «1,5» with box
        // gives «1,5 коробки».
        const QString word = count ? plural(*count, QString::fromUtf16(f.one), QString::fromUtf16(f.few),
                                            QString::fromUtf16(f.many))
                                   : QString::fromUtf16(f.few);
        // A no-break space keeps the number and its unit on the same line when the text wraps.
        return qty + QChar(0x00A0) + word;
    }
    // The parameter has the same name as the method, so this-> is needed to reach the method.
    // Plain units are not inflected by count.
    return qty + QChar(0x00A0) + this->unit(unit);
}
// Grams, millilitres and pieces have their own sentences because the preposition «в» needs a
// different ending: «граммах», not the name that unit returns. Other codes take that name.
QString StockTexts::storedIn(const QString& unit) const {
    if (unit == u"g")
        return QStringLiteral("Хранится в граммах");
    if (unit == u"ml")
        return QStringLiteral("Хранится в миллилитрах");
    if (unit == u"pcs")
        return QStringLiteral("Хранится в штуках");
    return QStringLiteral("Хранится в ") + this->unit(unit);
}
// The names are in the form that suits a group heading or a filter. An unknown code gives empty
// text, so the caller has to deal with a blank name.
QString StockTexts::itemType(const QString& code) const {
    static const TextMap table{
        {QStringLiteral("RAW"), QStringLiteral("Сырьё")},
        {QStringLiteral("SEMI_FINISHED"), QStringLiteral("Полуфабрикаты")},
        {QStringLiteral("PACKAGING"), QStringLiteral("Упаковка")},
        {QStringLiteral("CONSUMABLE"), QStringLiteral("Расходные материалы")},
    };
    return table.value(code).value_or(QString());
}
// Turns a document type into its printed title. postDocumentTitle and lateChange put the same
// titles in lower case inside a sentence, so a new row here has to read well in both places.
QString StockTexts::documentType(const QString& code) const {
    static const TextMap table{
        {QStringLiteral("RECEIPT"), QStringLiteral("Приходная накладная")},
        {QStringLiteral("WRITE_OFF"), QStringLiteral("Акт списания")},
        {QStringLiteral("OPENING_BALANCE"), QStringLiteral("Ввод начальных остатков")},
        {QStringLiteral("TRANSFER"), QStringLiteral("Внутреннее перемещение")},
        {QStringLiteral("PROCESSING"), QStringLiteral("Акт переработки")},
        {QStringLiteral("TRANSFER_SETTLEMENT"), QStringLiteral("Закрытие перемещения")},
        {QStringLiteral("PRODUCTION"), QStringLiteral("Акт приготовления")},
        {QStringLiteral("CONSUMPTION"), QStringLiteral("Расход по заказу")},
        {QStringLiteral("PACKAGING"), QStringLiteral("Упаковка заказа")},
        {QStringLiteral("INVENTORY_ADJUSTMENT"), QStringLiteral("Итог инвентаризации")},
        {QStringLiteral("SUPPLIER_RETURN"), QStringLiteral("Возврат поставщику")},
        {QStringLiteral("REVERSAL"), QStringLiteral("Отмена документа")},
        {QStringLiteral("NO_REVENUE"), QStringLiteral("За счёт заведения")},
    };
    // An unknown type still gets a usable title, so documentNo never starts with a bare number.
    return table.value(code).value_or(QStringLiteral("Документ"));
}
// Joins title and number with a plain space: WRITE_OFF and 12 give «Акт списания 12».
QString StockTexts::documentNo(const QString& type, const QString& no) const {
    return documentType(type) + u' ' + no;
}
// An empty optional marks an unknown status and leaves the choice of a substitute to the caller.
// The words are masculine, to agree with «документ».
std::optional<QString> StockTexts::documentStatus(const QString& code) const {
    static const TextMap table{
        {QStringLiteral("DRAFT"), QStringLiteral("Черновик")},
        {QStringLiteral("POSTED"), QStringLiteral("Проведён")},
        {QStringLiteral("CANCELLED"), QStringLiteral("Отменён")},
        {QStringLiteral("DISPATCHED"), QStringLiteral("В пути")},
        {QStringLiteral("RECEIVED"), QStringLiteral("Принят")},
        {QStringLiteral("PARTIAL"), QStringLiteral("Принят частично")},
    };
    return table.value(code);
}
// Tells where a document made by another process has to be corrected. The keys are sources and not
// document types, so GOODS_RECEIPT or INVENTORY_SESSION are found here but not in documentType.
// Two pairs of sources share a sentence on purpose of meaning: orders with their packaging, and
// transfers with their closing.
QString StockTexts::processHint(const QString& source) const {
    static const TextMap table{
        {QStringLiteral("GOODS_RECEIPT"),
         QStringLiteral("Приход по приёмке закупа исправляется возвратом поставщику (раздел закупа)")},
        {QStringLiteral("SUPPLIER_RETURN"),
         QStringLiteral("Создан возвратом поставщику: исправляется там же")},
        {QStringLiteral("INVENTORY_SESSION"),
         QStringLiteral("Итог инвентаризации: исправляется следующей инвентаризацией")},
        {QStringLiteral("ORDER_ITEM"), QStringLiteral("Расход по заказу: исправляется в заказе")},
        {QStringLiteral("PACKAGING"), QStringLiteral("Расход по заказу: исправляется в заказе")},
        {QStringLiteral("PRODUCTION_BATCH"), QStringLiteral("Создан актом приготовления")},
        {QStringLiteral("TRANSFER"), QStringLiteral("Создан перемещением между складами")},
        {QStringLiteral("TRANSFER_SETTLEMENT"), QStringLiteral("Создан перемещением между складами")},
    };
    return table.value(source).value_or(QStringLiteral("Создан системой"));
}
// Names a single movement and not the document behind it: RECEIPT is «Поступление» here but
// «Приходная накладная» in documentType. Unknown codes get the neutral «Движение».
QString StockTexts::movementType(const QString& code) const {
    static const TextMap table{
        {QStringLiteral("OPENING_BALANCE"), QStringLiteral("Начальный остаток")},
        {QStringLiteral("RECEIPT"), QStringLiteral("Поступление")},
        {QStringLiteral("PRODUCTION_CONSUMPTION"), QStringLiteral("Расход на блюда")},
        {QStringLiteral("PACKAGING_CONSUMPTION"), QStringLiteral("Упаковка заказов")},
        {QStringLiteral("PRODUCTION_ISSUE"), QStringLiteral("Отпуск в производство")},
        {QStringLiteral("PRODUCTION_OUTPUT"), QStringLiteral("Выпуск")},
        {QStringLiteral("WRITE_OFF"), QStringLiteral("Списание")},
        {QStringLiteral("TRANSFER_OUT"), QStringLiteral("Отправлено на другой склад")},
        {QStringLiteral("TRANSFER_IN"), QStringLiteral("Получено с другого склада")},
        {QStringLiteral("RETURN_TO_SUPPLIER"), QStringLiteral("Возврат поставщику")},
        {QStringLiteral("CUSTOMER_RETURN"), QStringLiteral("Возврат от гостя")},
        {QStringLiteral("INVENTORY_LOSS"), QStringLiteral("Недостача по инвентаризации")},
        {QStringLiteral("INVENTORY_GAIN"), QStringLiteral("Излишек по инвентаризации")},
        {QStringLiteral("REVERSAL"), QStringLiteral("Отмена документа")},
        {QStringLiteral("CORRECTION"), QStringLiteral("Исправление")},
        {QStringLiteral("REVALUATION"), QStringLiteral("Переоценка остатка")},
    };
    return table.value(code).value_or(QStringLiteral("Движение"));
}
// Covers the incoming groups of the stock reports. The empty result for an unknown code is relied
// on by _incomingOrOutgoing, which takes it as the signal to try the outgoing names; a general
// word here would hide all of them.
QString StockTexts::incomingKind(const QString& code) const {
    static const TextMap table{
        {QStringLiteral("OPENING"), QStringLiteral("Ввод начальных остатков")},
        {QStringLiteral("RECEIPT"), QStringLiteral("Поступление")},
        {QStringLiteral("PRODUCTION_OUTPUT"), QStringLiteral("Выпуск")},
        {QStringLiteral("TRANSFER_IN"), QStringLiteral("С другого склада")},
        {QStringLiteral("INVENTORY_GAIN"), QStringLiteral("Излишек инвентаризации")},
    };
    return table.value(code).value_or(QString());
}
// The outgoing half. It shares no code with incomingKind, and it has to stay that way, because a
// code found in both would be shown under its incoming name.
QString StockTexts::outgoingKind(const QString& code) const {
    static const TextMap table{
        {QStringLiteral("SALE"), QStringLiteral("Продажа")},
        {QStringLiteral("PRODUCTION_ISSUE"), QStringLiteral("Отпуск в производство")},
        {QStringLiteral("WRITE_OFF"), QStringLiteral("Списание")},
        {QStringLiteral("INVENTORY_LOSS"), QStringLiteral("Инвентаризация")},
        {QStringLiteral("TRANSFER_OUT"), QStringLiteral("Перемещение")},
        {QStringLiteral("SUPPLIER_RETURN"), QStringLiteral("Возврат")},
    };
    return table.value(code).value_or(QString());
}
// Gives one name for a report group in either direction. SALE is absent from the incoming table,
// so it goes on to the outgoing one and comes back as «Продажа».
QString StockTexts::reportKind(const QString& code) const {
    // Revaluation belongs to neither table and is answered first; without this test it would come
    // back empty.
    if (code == u"REVALUATION")
        return QStringLiteral("Переоценка");
    return _incomingOrOutgoing(code);
}
// An unknown reason gives an empty optional and not «Другое», because OTHER is a reason of its own
// here and the two cases stay distinct.
std::optional<QString> StockTexts::writeOffReason(const QString& code) const {
    static const TextMap table{
        {QStringLiteral("SPOILAGE"), QStringLiteral("Порча")},
        {QStringLiteral("EXPIRY"), QStringLiteral("Истёк срок годности")},
        {QStringLiteral("PRODUCTION_WASTE"), QStringLiteral("Брак при готовке")},
        {QStringLiteral("DAMAGE"), QStringLiteral("Повреждение, бой")},
        {QStringLiteral("STAFF_MEAL"), QStringLiteral("Питание персонала")},
        {QStringLiteral("OTHER"), QStringLiteral("Другое")},
    };
    return table.value(code);
}
// There is no row for an "other" code: whatever is not listed is shown as «Другое», so this method
// always has something to display.
QString StockTexts::returnReason(const QString& code) const {
    static const TextMap table{
        {QStringLiteral("DEFECT"), QStringLiteral("Брак")},
        {QStringLiteral("EXPIRED"), QStringLiteral("Истёк срок")},
        {QStringLiteral("WRONG_ITEM"), QStringLiteral("Не тот товар")},
        {QStringLiteral("OVER_DELIVERY"), QStringLiteral("Больше заказа")},
    };
    return table.value(code).value_or(QStringLiteral("Другое"));
}
// UNKNOWN is a listed answer, meaning the cause was looked for and not found. A code missing from
// the table gives an empty optional instead, so the caller can tell the two apart.
std::optional<QString> StockTexts::varianceReason(const QString& code) const {
    static const TextMap table{
        {QStringLiteral("UNPOSTED_RECEIPT"), QStringLiteral("Не проведён приход")},
        {QStringLiteral("UNPOSTED_WRITEOFF"), QStringLiteral("Не проведено списание")},
        {QStringLiteral("TRANSFER_MISMATCH"), QStringLiteral("Ошибка перемещения")},
        {QStringLiteral("UNIT_CONVERSION"), QStringLiteral("Ошибка единиц")},
        {QStringLiteral("RECIPE_NORM"), QStringLiteral("Норма техкарты")},
        {QStringLiteral("YIELD_VARIANCE"), QStringLiteral("Фактический выход ПФ")},
        {QStringLiteral("COUNT_ERROR"), QStringLiteral("Ошибка пересчёта")},
        {QStringLiteral("UNKNOWN"), QStringLiteral("Причина неизвестна")},
    };
    return table.value(code);
}
// The words are feminine, agreeing with «инвентаризация»: POSTED is «Проведена» here and
// «Проведён» in documentStatus. The optional can be handed straight to openCountTitle, which has a
// wording for the empty case.
std::optional<QString> StockTexts::inventoryStatus(const QString& code) const {
    static const TextMap table{
        {QStringLiteral("DRAFT"), QStringLiteral("Черновик")},
        {QStringLiteral("PREPARED"), QStringLiteral("Список готов")},
        {QStringLiteral("COUNTING"), QStringLiteral("Идёт пересчёт")},
        {QStringLiteral("RECOUNT_REQUIRED"), QStringLiteral("Нужен повторный пересчёт")},
        {QStringLiteral("REVIEW"), QStringLiteral("Проверка итога")},
        {QStringLiteral("APPROVED"), QStringLiteral("Утверждена")},
        {QStringLiteral("POSTED"), QStringLiteral("Проведена")},
        {QStringLiteral("CLOSED"), QStringLiteral("Закрыта")},
        {QStringLiteral("CANCELLED"), QStringLiteral("Отменена")},
    };
    return table.value(code);
}
// Feminine again, this time for «версия». Approved and active are different states: a version can
// be approved before it takes effect.
QString StockTexts::recipeVersion(const QString& code) const {
    static const TextMap table{
        {QStringLiteral("DRAFT"), QStringLiteral("Черновик")},
        {QStringLiteral("ON_REVIEW"), QStringLiteral("На проверке")},
        {QStringLiteral("APPROVED"), QStringLiteral("Утверждена")},
        {QStringLiteral("ACTIVE"), QStringLiteral("Действует")},
    };
    return table.value(code).value_or(QString());
}
// Names the level a setting or a version applies to. RESTAURANT is shown as «Филиал», the word
// used for a branch in the other texts.
QString StockTexts::scope(const QString& code) const {
    static const TextMap table{
        {QStringLiteral("NETWORK"), QStringLiteral("Вся сеть")},
        {QStringLiteral("CITY"), QStringLiteral("Город")},
        {QStringLiteral("RESTAURANT"), QStringLiteral("Филиал")},
    };
    return table.value(code).value_or(QString());
}
// Any key outside the three presets counts as a period chosen by hand, so a custom range needs no
// key of its own.
QString StockTexts::periodPreset(const QString& key) const {
    static const TextMap table{
        {QStringLiteral("week"), QStringLiteral("Неделя")},
        {QStringLiteral("month"), QStringLiteral("Месяц")},
        {QStringLiteral("30"), QStringLiteral("30 дней")},
    };
    return table.value(key).value_or(QStringLiteral("Свой период"));
}
// Without a name the sentence stays general. The name goes in quotation marks and unchanged, which
// avoids inflecting it after «С»; toWarehouse does the same for the other direction.
QString StockTexts::fromWarehouse(const std::optional<QString>& name) const {
    // Only an absent name selects the general wording; an empty string would still count as a
    // name.
    if (!name)
        return QStringLiteral("С другого склада");
    return QStringLiteral("С «") + *name + QStringLiteral("»");
}
QString StockTexts::toWarehouse(const std::optional<QString>& name) const {
    if (!name)
        return QStringLiteral("На другой склад");
    return QStringLiteral("На «") + *name + QStringLiteral("»");
}
// Asks for confirmation with the document kind as the object of the verb. A new feminine title in
// documentType needs a row in this table too, or the question would carry the wrong case.
QString StockTexts::postDocumentTitle(const QString& type) const {
    // The feminine kinds go into the accusative after the verb: «Провести приходную накладную?».
    static const TextMap accusative{
        {QStringLiteral("RECEIPT"), QStringLiteral("приходную накладную")},
        {QStringLiteral("PACKAGING"), QStringLiteral("упаковку заказа")},
        {QStringLiteral("REVERSAL"), QStringLiteral("отмену документа")},
    };
    // Kinds without a row keep their title in lower case, since masculine inanimate and neuter
    // nouns look the same in the accusative. WRITE_OFF becomes «Провести акт списания?», and an
    // unknown type «Провести документ?».
    return QStringLiteral("Провести ") + accusative.value(type).value_or(documentType(type).toLower()) +
           QStringLiteral("?");
}
QString StockTexts::dispatchText(const std::optional<QString>& from, const std::optional<QString>& to) const {
    return QStringLiteral("Товар уйдёт со склада «") + from.value_or(QStringLiteral("отправителя")) +
           QStringLiteral("» по его себестоимости единицы и будет в пути, пока «") +
           to.value_or(QStringLiteral("получатель")) +
           QStringLiteral("» его не примет. Отправленное перемещение не меняется: ошибку исправляют отменой "
                          "перемещения.");
}
QString StockTexts::reverseReceivedTransfer(const std::optional<QString>& receiver,
                                            const std::optional<QString>& senderWarehouse) const {
    return QStringLiteral("Товар вернётся с «") + receiver.value_or(QStringLiteral("получателя")) +
           QStringLiteral("» на «") + senderWarehouse.value_or(QStringLiteral("склад отправителя")) +
           QStringLiteral("». На складе получателя он должен ещё быть. Перемещение останется в истории");
}
// For a transfer still on its way: nothing is taken from the receiver, the goods go back to the
// sender, and acceptance is no longer possible.
QString StockTexts::reverseTransitTransfer(const std::optional<QString>& senderWarehouse) const {
    return QStringLiteral("Товар из пути вернётся на «") +
           senderWarehouse.value_or(QStringLiteral("склад отправителя")) +
           QStringLiteral("», принять его уже нельзя. Перемещение останется в истории");
}
// An unknown action is shown as its raw code, so an entry in the version history is never left
// without a title.
QString StockTexts::hvAction(const QString& action) const {
    static const TextMap table{
        {QStringLiteral("SAVE"), QStringLiteral("Изменён")},
        {QStringLiteral("UNPOST"), QStringLiteral("Возвращён в черновик")},
        {QStringLiteral("POST"), QStringLiteral("Проведён снова")},
        {QStringLiteral("DELETE"), QStringLiteral("Удалён")},
        {QStringLiteral("RESTORE"), QStringLiteral("Удаление отменено")},
    };
    return table.value(action).value_or(action);
}
QString StockTexts::hvReason(const QString& reason) const {
    return QStringLiteral("Причина: ") + reason;
}
// Builds the hint about the previous receipt from whatever is known. Only the date is required;
// supplier and price are added independently.
QString StockTexts::rcLastReceipt(const QString& date, const std::optional<QString>& supplier,
                                  const std::optional<QString>& price) const {
    QString text = QStringLiteral("Прошлый приход ") + date;
    // The supplier follows a comma and the price a colon, so the line stays well formed with
    // either part missing: with a price of 850 ₸ alone, «: 850 ₸» comes right after the date.
    if (supplier)
        text += QStringLiteral(", ") + *supplier;
    if (price)
        text += QStringLiteral(": ") + *price;
    return text;
}
// Names the earlier receipt that blocks a duplicate. The flag tells a receipt made on a supplier
// order from an invoice entered directly, as the user has to look for them in different places.
QString StockTexts::duplicateRow(bool byOrder, const QString& no) const {
    if (byOrder)
        return QStringLiteral("Приёмка по заказу поставщику · накладная ") + no;
    return QStringLiteral("Приходная накладная ") + no;
}
QString StockTexts::duplicateSubtitle(const QString& supplier, const QString& warehouse,
                                      const QString& dateTime) const {
    return supplier + QStringLiteral(" · ") + warehouse + QStringLiteral(" · поступило ") + dateTime;
}
// Without a number the title is the bare word. Otherwise the number is shortened by
// shortDocumentNo, unlike documentNo, which prints it as given.
QString StockTexts::returnTitle(const std::optional<QString>& no) const {
    if (!no)
        return QStringLiteral("Возврат");
    return QStringLiteral("Возврат ") + shortDocumentNo(*no);
}
// Expects the status as readable text and not as a code; an absent status leaves out the colon as
// well, so nothing dangles.
QString StockTexts::openCountTitle(const std::optional<QString>& status) const {
    if (!status)
        return QStringLiteral("Инвентаризация не закрыта");
    return QStringLiteral("Инвентаризация не закрыта: ") + *status;
}
// Gives the latest quantity with its time, and the number of attempts only if there was a recount.
QString StockTexts::countedLine(const QString& qty, const QString& dateTime, int attempts) const {
    QString text = QStringLiteral("Посчитано: ") + qty + QStringLiteral(", ") + dateTime;
    // One attempt is the normal case and is not mentioned. With 3 attempts the line ends in
    // «(пересчётов: 3)».
    if (attempts >= 2)
        text += QStringLiteral(" (пересчётов: ") + textsCount(attempts) + QStringLiteral(")");
    return text;
}
// Describes a document that was dated before the count but posted after it, which explains a
// difference. The parameter postedAt hides the method of the same name and holds the finished
// time.
QString StockTexts::lateChange(const QString& qty, const QString& type, const std::optional<QString>& no,
                               const QString& dateTime, const QString& postedAt) const {
    QString text = qty + QStringLiteral(": ") + documentType(type).toLower();
    // The number is added only if there is one: a WRITE_OFF with number 15 and a quantity of −2 кг
    // starts as «−2 кг: акт списания 15», and without a number the kind alone is left.
    if (no)
        text += u' ' + *no;
    return text + QStringLiteral(" от ") + dateTime + QStringLiteral(", проведён позже пересчёта: ") +
           postedAt;
}
// Builds the question about leaving items uncounted; participle, noun and pronoun all have to
// agree with the count. For 1 it reads «Не посчитана 1 позиция. Завершить без неё?» and for 3 «Не
// посчитано 3 позиции. Завершить без них?».
QString StockTexts::skipUncountedTitle(int n) const {
    // The participle has only two forms, so the second and third arguments are equal. The pronoun
    // is tested with n == 1 and not with plural, because Russian uses the singular noun for 21 as
    // well, where «неё» would be wrong.
    return plural(n, QStringLiteral("Не посчитана"), QStringLiteral("Не посчитано"),
                  QStringLiteral("Не посчитано")) +
           u' ' + textsCount(n) + u' ' +
           plural(n, QStringLiteral("позиция"), QStringLiteral("позиции"), QStringLiteral("позиций")) +
           QStringLiteral(". Завершить без ") + (n == 1 ? QStringLiteral("неё") : QStringLiteral("них")) +
           QStringLiteral("?");
}
// Says what skipping means: the old balance stands and neither shortage nor surplus is recorded.
// The mark quoted at the end is the wording of notRecounted.
QString StockTexts::skipUncountedNote(int n) const {
    if (n == 1)
        return QStringLiteral("Её остаток останется прежним: ни недостачи, ни излишка по ней не будет. В "
                              "инвентаризации она останется с отметкой «Не пересчитано».");
    return QStringLiteral("Их остаток останется прежним: ни недостачи, ни излишка по ним не будет. В "
                          "инвентаризации они останутся с отметкой «Не пересчитано».");
}
// Follows the same n == 1 test as skipUncountedTitle, so the button and the question above it use
// the same pronoun.
QString StockTexts::finishWithout(int n) const {
    return n == 1 ? QStringLiteral("Завершить без неё") : QStringLiteral("Завершить без них");
}
// Summarises the skipped items with the noun inflected: 5 gives «5 позиций, остаток прежний».
QString StockTexts::notRecountedLine(int n) const {
    return textsCount(n) + u' ' +
           plural(n, QStringLiteral("позиция"), QStringLiteral("позиции"), QStringLiteral("позиций")) +
           QStringLiteral(", остаток прежний");
}
// The kind comes capitalised from the name tables and is lowered to follow the colon: «Выпуск»
// gives «Поступление: выпуск». outgoOf works alike.
QString StockTexts::incomeOf(const QString& kind) const {
    return QStringLiteral("Поступление: ") + kind.toLower();
}
QString StockTexts::outgoOf(const QString& kind) const {
    return QStringLiteral("Расход: ") + kind.toLower();
}
QString StockTexts::negativesTotal(int n) const {
    return QStringLiteral("Всего ") + textsCount(n) + u' ' +
           plural(n, QStringLiteral("случай"), QStringLiteral("случая"), QStringLiteral("случаев"));
}
// «раз» is both the singular and the genitive plural, so the first and third forms are the same
// word on purpose.
QString StockTexts::negativeCases(int n) const {
    return textsCount(n) + u' ' +
           plural(n, QStringLiteral("раз"), QStringLiteral("раза"), QStringLiteral("раз"));
}
// The flag picks between a full and a short tab name for a narrow layout; viewJournal and
// viewWaste follow the same rule.
QString StockTexts::viewPreps(bool wide) const {
    return wide ? QStringLiteral("План заготовки") : QStringLiteral("План");
}
QString StockTexts::viewJournal(bool wide) const {
    return wide ? QStringLiteral("Акты приготовления") : QStringLiteral("Акты");
}
QString StockTexts::viewWaste(bool wide) const {
    return wide ? QStringLiteral("Отходы и потери") : QStringLiteral("Отходы");
}
// Short enough for both layouts, so the flag is ignored. The parameter stays to give the four view
// methods the same signature, and it has no name to avoid an unused-parameter warning.
QString StockTexts::viewLabels(bool) const {
    return QStringLiteral("Этикетки");
}
// The item is printed before the quantity although it is the second argument. Waste comes as a
// bare number and gets its unit here: 10 кг, «Тесто» and 0,4 give «Проведено: Тесто 10 кг, отходы
// 0,4 кг».
QString StockTexts::madeDone(const QString& qty, const QString& item,
                             const std::optional<QString>& wasteKg) const {
    QString text = QStringLiteral("Проведено: ") + item + u' ' + qty;
    if (wasteKg)
        text += QStringLiteral(", отходы ") + *wasteKg + QStringLiteral(" кг");
    return text;
}
// Compares actual waste with the norm. Money is shown for both or for neither, since one sum
// without the other could not be compared: 1,2 and 1 without sums give «1,2 кг; по норме 1 кг».
QString StockTexts::wasteLine(const QString& kg, const std::optional<QString>& sum, const QString& normKg,
                              const std::optional<QString>& normSum) const {
    if (!sum || !normSum)
        return kg + QStringLiteral(" кг; по норме ") + normKg + QStringLiteral(" кг");
    return kg + QStringLiteral(" кг, ") + *sum + QStringLiteral("; по норме ") + normKg +
           QStringLiteral(" кг, ") + *normSum;
}
// Here the two optional parts do not depend on each other. The waste text has to bring its own
// unit, unlike in madeDone and wasteLine, where «кг» is added.
QString StockTexts::took(const QString& qty, const std::optional<QString>& sum,
                         const std::optional<QString>& waste) const {
    QString text = QStringLiteral("взяли ") + qty;
    if (sum)
        text += QStringLiteral(" на ") + *sum;
    if (waste)
        text += QStringLiteral(", отходы ") + *waste;
    return text;
}
// Drops both money figures if either is missing, while the number of outputs is shown in each
// case.
QString StockTexts::wasteRow(const QString& kg, const std::optional<QString>& sum,
                             const std::optional<QString>& overNorm, const QString& outputs) const {
    if (!sum || !overNorm)
        return kg + QStringLiteral(" кг · выпусков ") + outputs;
    return kg + QStringLiteral(" кг, ") + *sum + QStringLiteral(" · сверх нормы ") + *overNorm +
           QStringLiteral(" · выпусков ") + outputs;
}
// The weight is required and gets its unit here; the sum over the norm is added only when known.
QString StockTexts::wasteBatchLine(const QString& dateTime, const QString& name, const QString& kg,
                                   const std::optional<QString>& overNorm) const {
    QString text =
        dateTime + QStringLiteral(" · ") + name + QStringLiteral(" · отходы ") + kg + QStringLiteral(" кг");
    if (overNorm)
        text += QStringLiteral(", сверх нормы ") + *overNorm;
    return text;
}
// Width comes first, as on the template form: 58 and 40 give «58×40 мм». The sign is a real
// multiplication sign and not the letter x.
QString StockTexts::sizeMm(const QString& width, const QString& height) const {
    return width + QStringLiteral("×") + height + QStringLiteral(" мм");
}
// Names the fields that can be printed on a label. A code without a row gives empty text, so a new
// field needs one before it can be shown by name.
QString StockTexts::labelField(const QString& code) const {
    static const TextMap table{
        {QStringLiteral("NAME"), QStringLiteral("Название")},
        {QStringLiteral("MADE_BY"), QStringLiteral("Кто сделал")},
        {QStringLiteral("MADE_AT"), QStringLiteral("Дата и время выпуска")},
        {QStringLiteral("EXPIRES_AT"), QStringLiteral("Годна до")},
        {QStringLiteral("WEIGHT"), QStringLiteral("Вес")},
        {QStringLiteral("LOT"), QStringLiteral("Партия")},
    };
    return table.value(code).value_or(QString());
}
QString StockTexts::range(const QString& from, const QString& to) const {
    return QStringLiteral("от ") + from + QStringLiteral(" до ") + to;
}
// Static, so it can be called without an object. The folding rules live in foldCsvKey; two values
// can be matched by key only if both went through it.
QString StockTexts::csvKey(const QString& value) {
    return foldCsvKey(value);
}
// Wraps unit for code that takes a plain function and knows nothing of this class. The argument is
// always a present code, so the branch for an absent one is not reached this way.
std::function<QString(const QString&)> StockTexts::unitFunction() const {
    // The lambda keeps a bare pointer to this object, so the object must outlive every copy of the
    // returned function.
    return [this](const QString& code) { return unit(code); };
}
// Tries the incoming names first and uses the outgoing ones when the result is empty. A code in
// neither table ends as empty text, which reportKind passes on.
QString StockTexts::_incomingOrOutgoing(const QString& code) const {
    const QString incoming = incomingKind(code);
    return incoming.isEmpty() ? outgoingKind(code) : incoming;
}

// Worded here, not quoted: for a language review.
QString StockTexts::qtyField() const {
    // The labels from here to colInTransit repeat wording found earlier, such as colQty and
    // sumLabel. Each is a separate literal, so a change of terms has to be made in both places.
    return QStringLiteral("Количество");
}
QString StockTexts::colSum() const {
    return QStringLiteral("Сумма");
}
QString StockTexts::warehouseField() const {
    return QStringLiteral("Склад");
}
QString StockTexts::commentField() const {
    return QStringLiteral("Комментарий");
}
QString StockTexts::reasonField() const {
    return QStringLiteral("Причина");
}
QString StockTexts::invoiceDateField() const {
    return QStringLiteral("Дата накладной");
}
QString StockTexts::fromField() const {
    return QStringLiteral("Откуда");
}
QString StockTexts::colTotal() const {
    return QStringLiteral("Итого");
}
QString StockTexts::colInTransit() const {
    return QStringLiteral("В пути");
}
QString StockTexts::reverseConfirm() const {
    return QStringLiteral("Отменить документ");
}
QString StockTexts::receivedDone() const {
    return QStringLiteral("Принято");
}
QString StockTexts::openDocument() const {
    return QStringLiteral("Открыть документ");
}
QString StockTexts::acceptedDone() const {
    return QStringLiteral("Перемещение принято");
}
QString StockTexts::whatHappened() const {
    return QStringLiteral("Что произошло");
}
QString StockTexts::whatOccurred() const {
    return QStringLiteral("Что случилось");
}
QString StockTexts::repost() const {
    return QStringLiteral("Перепровести");
}
QString StockTexts::reviseReason() const {
    return QStringLiteral("Причина изменения");
}
QString StockTexts::saveRevision() const {
    return QStringLiteral("Сохранить и перепровести");
}
QString StockTexts::revise() const {
    return QStringLiteral("Изменить");
}
// Leads to a document that has already reached the server, so it belongs with documentSent and not
// with keptDocument.
QString StockTexts::openSentDocument() const {
    return QStringLiteral("Открыть отправленный документ");
}
QString StockTexts::suppliersLink() const {
    return QStringLiteral("Поставщики");
}
QString StockTexts::addProduct() const {
    return QStringLiteral("Добавить продукт");
}
QString StockTexts::expiryShort() const {
    return QStringLiteral("Срок");
}
QString StockTexts::removeLine() const {
    return QStringLiteral("Убрать строку");
}
QString StockTexts::saveReceipt() const {
    return QStringLiteral("Сохранить накладную");
}
QString StockTexts::postReceipt() const {
    return QStringLiteral("Провести накладную");
}
QString StockTexts::deleteReceipt() const {
    return QStringLiteral("Удалить накладную");
}
QString StockTexts::confirmDelete() const {
    return QStringLiteral("Удалить");
}
QString StockTexts::showOutOfStock() const {
    return QStringLiteral("Показывать закончившиеся");
}
QString StockTexts::kindFilter() const {
    return QStringLiteral("Вид позиций");
}
QString StockTexts::itemOption() const {
    return QStringLiteral("Позиция");
}
// The first of the counting actions: the list is made, then counting starts, the result is
// checked, approved and posted, and the count is closed. The hints for each stage refer to the
// next action by its label.
QString StockTexts::makeList() const {
    return QStringLiteral("Составить список позиций");
}
QString StockTexts::listReady() const {
    return QStringLiteral("Список позиций составлен");
}
QString StockTexts::startCounting() const {
    return QStringLiteral("Начать пересчёт");
}
// countingHint and recountHint quote this label, so renaming the action means editing both hints.
QString StockTexts::checkResult() const {
    return QStringLiteral("Проверить итог");
}
// reviewHint quotes this label as the step after the differences have been looked through.
QString StockTexts::approveCount() const {
    return QStringLiteral("Утвердить");
}
// Quoted in approveText and approvedHint, where it names the step that really changes the balance.
QString StockTexts::postResult() const {
    return QStringLiteral("Провести итог");
}
QString StockTexts::closeCount() const {
    return QStringLiteral("Закрыть инвентаризацию");
}
QString StockTexts::recount() const {
    return QStringLiteral("Пересчитать");
}
QString StockTexts::balanceWord() const {
    return QStringLiteral("Остаток");
}
QString StockTexts::freeQty() const {
    return QStringLiteral("Свободно");
}
QString StockTexts::excelWhen() const {
    return QStringLiteral("Когда");
}
QString StockTexts::excelDocument() const {
    return QStringLiteral("Документ");
}
QString StockTexts::excelKind() const {
    return QStringLiteral("Вид движения");
}
// Names the balance in full, where opening says only «На начало»: a heading in an exported table
// is read without the page around it.
QString StockTexts::excelOpening() const {
    return QStringLiteral("Остаток на начало");
}
QString StockTexts::excelClosing() const {
    return QStringLiteral("Остаток на конец");
}
QString StockTexts::excelUnit() const {
    return QStringLiteral("Единица");
}
QString StockTexts::nameField() const {
    return QStringLiteral("Название");
}
QString StockTexts::whatWrong() const {
    return QStringLiteral("Что не так");
}
QString StockTexts::byItems() const {
    return QStringLiteral("По позициям");
}
QString StockTexts::byDays() const {
    return QStringLiteral("По дням");
}
QString StockTexts::colDay() const {
    return QStringLiteral("День");
}
QString StockTexts::templateOff() const {
    return QStringLiteral("Отключён");
}
QString StockTexts::checkDocument() const {
    return QStringLiteral("Проверить документ");
}
QString StockTexts::check() const {
    return QStringLiteral("Проверить");
}
// An unclosed quotation mark makes the rest of the file part of one cell, so the rows after it are
// not read. The problem has to be mended at the place where the quote opens, not in the rows that
// seem to be missing.
QString StockTexts::csvOpenQuote() const {
    return QStringLiteral("кавычка открыта и не закрыта до конца файла: строки после неё не прочитаны");
}
QString StockTexts::colKind() const {
    return QStringLiteral("Вид");
}
QString StockTexts::periodOpening() const {
    return QStringLiteral("На начало периода");
}
QString StockTexts::periodClosing() const {
    return QStringLiteral("На конец периода");
}
// The four history labels from here on use the same words as diffDate, diffSum, diffBefore and
// diffAfter, so the two sets have to be kept in step.
QString StockTexts::historyDay() const {
    return QStringLiteral("Дата");
}
QString StockTexts::historySum() const {
    return QStringLiteral("Сумма");
}
QString StockTexts::historyBefore() const {
    return QStringLiteral("Было");
}
QString StockTexts::historyAfter() const {
    return QStringLiteral("Стало");
}
