/*
 * Supplies the Kazakh wording for stock documents, transfers, counts, reports, production and
 * labels, returning each text as a QString or an optional one. Fixed sentences are compile-time
 * literals, while texts with values are joined piece by piece, since Kazakh word order and endings
 * decide where a value goes. Server-style codes are looked up in function-local tables that are
 * built on first use, and an unlisted code ends in a default word, an empty result or the code
 * itself. Some methods reuse others, as documentNo() does with documentType(). The methods are
 * const, need no call order, and expect quantities, sums and dates already formatted.
 */
#include "i18n/stock/stock_texts_kk.h"

#include "i18n/common/strings.h"
#include "i18n/kk_case.h"
#include "i18n/tabro_strings.h"

// Names the role that posts receipts and counts, so the sentence has to change together with the
// rule about who may post them.
QString StockTextsKk::accountantPosts() const {
    return QStringLiteral("Кіріс пен түгендеуді бухгалтер өткізеді");
}
QString StockTextsKk::nothingFound() const {
    return QStringLiteral("Ештеңе табылмады");
}
// Says the document has lost its force, not that it was deleted. Deletion is worded in
// deleteDone() and deletedBanner(), and a user must be able to tell the two apart.
QString StockTextsKk::reversedState() const {
    return QStringLiteral("Күші жойылды");
}
// A full phrase, "item without a name", that can stand where a name is expected. itemLower() holds
// just "without a name" in lower case, which reads as part of a longer line.
QString StockTextsKk::itemFallback() const {
    return QStringLiteral("Атауы жоқ позиция");
}
QString StockTextsKk::unitField() const {
    return QStringLiteral("Бірлік");
}
QString StockTextsKk::noValue() const {
    return QStringLiteral("жоқ");
}
// The same word that documentType() returns for an unlisted code. The literals are separate, so a
// new wording has to go into both.
QString StockTextsKk::documentFallback() const {
    return QStringLiteral("Құжат");
}
QString StockTextsKk::post() const {
    return QStringLiteral("Өткізу");
}
// Speaks of dropping a draft, which draftNoRight() says does not change the stock. Undoing a
// posted document is a different action with its own label in reverse().
QString StockTextsKk::cancelDraft() const {
    return QStringLiteral("Жобадан бас тарту");
}
QString StockTextsKk::keptDocument() const {
    return QStringLiteral("Осы құрылғыдағы құжат");
}
// Makes two promises: the document is already stored on this device, and it will go out by itself
// once the connection is back. It therefore fits a stored document and not an action that is still
// held in memory.
QString StockTextsKk::keptDocumentNote() const {
    return QStringLiteral("Құжат осы құрылғыда сақталды. Байланыс оралғанда ол өзі жіберіледі");
}
QString StockTextsKk::documentSent() const {
    return QStringLiteral("Құжат жіберілді");
}
// For an action that has already been saved on the device. While another running copy holds the
// queue, nothing is saved yet and pressInMemory() is the matching text.
QString StockTextsKk::pressKept() const {
    return QStringLiteral("Байланыс жоқ. Әрекет осы құрылғыда сақталды, байланыс оралғанда жіберіледі");
}
// Covers no connection plus a queue held by another open copy of the program. The order of events
// matters to the user: the action is saved when that copy lets go of the queue and sent when the
// connection returns, so closing the program before then is warned against.
QString StockTextsKk::pressInMemory() const {
    // Neighbouring literals are merged into one at compile time, with nothing put between them.
    // Each piece that continues a sentence therefore ends in its own space; drop it and two words
    // run together.
    return QStringLiteral("Байланыс жоқ, ал бағдарламаның басқа ашық көшірмесі осы құрылғының кезегін ұстап тұр. "
                          "Әрекет әзірге тек жадта: ол көшірме кезекті босатқанда сақталады, байланыс оралғанда "
                          "жіберіледі. Оған дейін бағдарламаны жаппаңыз");
}
// Says that the posting itself is waiting to be sent. waitsToSend() is the shorter form without
// the subject, for a place where it is already clear what waits.
QString StockTextsKk::postWaits() const {
    return QStringLiteral("Өткізу жіберуді күтуде");
}
QString StockTextsKk::waitsToSend() const {
    return QStringLiteral("Жіберуді күтуде");
}
// Explains a dependency: a posting refers to a document, so when the document did not get through,
// the posting cannot go ahead either.
QString StockTextsKk::notSentNoDocument() const {
    return QStringLiteral("Құжат жетпеді, сондықтан оны өткізу мүмкін емес");
}
QString StockTextsKk::noBranchChosen() const {
    return QStringLiteral("Алдымен филиалды таңдаңыз");
}
// Starts in lower case, so it reads as a remark within a line and not as a heading.
QString StockTextsKk::offline() const {
    return QStringLiteral("байланыссыз");
}
// Lower-case form for use inside a line; notSpecifiedCap() returns the same word with a capital.
// Change both together.
QString StockTextsKk::notSpecified() const {
    return QStringLiteral("көрсетілмеген");
}
// The plain noun "sum". colSum(), sumLabel(), diffSum() and historySum() use the possessive form
// "its sum", so these are not interchangeable in a Kazakh phrase.
QString StockTextsKk::sum() const {
    return QStringLiteral("Сома");
}
// The same word as postedAt() and as the POSTED entries in documentStatus() and inventoryStatus().
// A status shown in two places stays consistent just as long as these literals match.
QString StockTextsKk::posted() const {
    return QStringLiteral("Өткізілді");
}
// Warns of both effects of posting before the user agrees: the stock changes, and the document can
// no longer be edited. The way out that it names is a reversal or a new document, not an edit.
QString StockTextsKk::postDocumentText() const {
    return QStringLiteral("Қойма қалдығы өзгереді. Өткізілген құжат енді өзгермейді: қатені құжаттың күшін "
                          "жою немесе жаңа құжат арқылы түзетеді.");
}
// postedNotEditable() quotes this label word for word. Renaming it here without editing that
// sentence would send users looking for a button that is not there.
QString StockTextsKk::reverse() const {
    return QStringLiteral("Өткізуді болдырмау");
}
// Tells the user that a reversal is a new document with opposite movements and that the reversed
// document stays in the history unchanged, so nobody expects it to vanish from the list.
QString StockTextsKk::reverseNote() const {
    return QStringLiteral(
        "Күшін жою кері қозғалыстары бар жаңа құжатпен өткізіледі. Бұл құжат тарихта өзгеріссіз қалады.");
}
QString StockTextsKk::reversedDone() const {
    return QStringLiteral("Құжаттың күші жойылды: қалдық қайтты, құжат тарихта қалды");
}
// Shown from the side of the reversing document: the link leads back to the one it cancels.
// reversedBy() is the opposite direction, and swapping them would point the user the wrong way.
QString StockTextsKk::reversalOf() const {
    return QStringLiteral("Бұл басқа құжаттың күшін жояды: бастапқысын ашу");
}
// Shown from the side of the cancelled document: the link leads to the one that cancelled it.
QString StockTextsKk::reversedBy() const {
    return QStringLiteral("Құжаттың күші жойылған: күшін жойған құжатты ашу");
}
// postedNotEditable() quotes this label too, and fxTitle() returns the same word. Keep the three
// in step.
QString StockTextsKk::fix() const {
    return QStringLiteral("Түзету");
}
QString StockTextsKk::createCorrection() const {
    return QStringLiteral("Түзету жасау");
}
QString StockTextsKk::whyWrong() const {
    return QStringLiteral("Құжат неге қате");
}
QString StockTextsKk::editLines() const {
    return QStringLiteral("Позицияларды өзгерту");
}
// Combines two facts for a user without the posting right: the draft has no effect on stock, and
// someone who holds the right can still post it. So the work is not lost and need not be redone.
QString StockTextsKk::draftNoRight() const {
    return QStringLiteral(
        "Жоба қойманы өзгертпейді. Оны мұндай құжаттарды өткізуге құқығы бар адам өткізе алады");
}
// Sets the two ways out side by side, quoting the labels of reverse() and fix(). The first makes
// opposite movements in a new document; the second opens the document as a form, cancels the old
// one and posts the corrected one in its place.
QString StockTextsKk::postedNotEditable() const {
    return QStringLiteral(
        "Өткізілген құжат қайта жазылмайды. «Өткізуді болдырмау»: жаңа құжатпен кері қозғалыстар. «Түзету»: "
        "құжат пішін ретінде ашылады, ескісінің күші жойылып, орнына түзетілгені өткізіледі");
}
// The advice splits by kind of mistake. Entered 12 with 10 really there: a count on top brings the
// quantity to 10 and keeps the unit cost. Entered the wrong price: a count does not help and a
// receipt with the right price is needed. After a reversal the stock is 0, so a later count would
// find 10 as surplus and value it at that same wrong price.
QString StockTextsKk::openingMistakes() const {
    return QStringLiteral(
        "Мөлшерде қателессеңіз: құжаттың күшін жоймаңыз, оның үстінен түгендеу өткізіңіз, бірлік өзіндік "
        "құны сақталады. Бағада қателессеңіз: түгендеу бағаны түзетпейді, дұрыс бағамен кіріс керек. Күшін "
        "жойғаннан кейін қоймада 0 қалады, түгендеудің артығы дұрыс емес бағамен бағаланады.");
}
QString StockTextsKk::reverseOpeningTitle() const {
    return QStringLiteral("Бастапқы қалдықтың күшін жою");
}
// "Reverse anyway" makes sense just after a warning, such as the one in openingMistakes(). On its
// own it would not say what is being overridden.
QString StockTextsKk::reverseAnyway() const {
    return QStringLiteral("Бәрібір күшін жою");
}
QString StockTextsKk::confirmOpeningTitle() const {
    return QStringLiteral("Бастапқы қалдықтарды өткізу керек пе?");
}
// Besides the usual posting warning, it states the rule special to opening balances: an item gets
// one once, and before its first movement. openingClosedText() and blockedText() deal with items
// that break this rule.
QString StockTextsKk::confirmOpeningText() const {
    return QStringLiteral(
        "Қойма қалдығы өзгереді. Өткізілген құжат енді өзгермейді: оның тек күшін жоюға болады. Позицияның "
        "бастапқы қалдығы бір рет және оның алғашқы қозғалысына дейін енгізіледі.");
}
QString StockTextsKk::itemsCount() const {
    return QStringLiteral("Позиция саны");
}
QString StockTextsKk::openingClosedTitle() const {
    return QStringLiteral("Бастапқы қалдықты енді енгізуге болмайды");
}
// Begins by reassuring the user that the document is still a draft. Then it gives the way forward:
// take out the refused item, post the rest, use a count for the quantity and a receipt for the
// price. The last part repeats the advice of openingMistakes(), so edit them together.
QString StockTextsKk::openingClosedText() const {
    return QStringLiteral(
        "Құжат жоба болып қалды. Бұл позицияны құжаттан алып тастап, қалғандарын өткізіңіз. Қозғалысы бар "
        "позицияның мөлшерін түгендеу өзгертеді. Түгендеу бағаны түзетпейді: дұрыс бағамен кіріс керек.");
}
QString StockTextsKk::dispatchTitle() const {
    return QStringLiteral("Ауыстыруды жөнелту керек пе?");
}
// transferDraftNote() quotes this label in its sentence, so a rename has to reach that text as
// well.
QString StockTextsKk::send() const {
    return QStringLiteral("Жөнелту");
}
// Says at once that the goods have been sent and that they are on the way, because a sent transfer
// is not yet stock of the receiver.
QString StockTextsKk::sentInTransit() const {
    return QStringLiteral("Жөнелтілді: тауар жолда");
}
QString StockTextsKk::receiveTitle() const {
    return QStringLiteral("Ауыстыруды қабылдау");
}
// Asks for the quantity that really arrived. If 10 were sent and 8 came, the user enters 8 with a
// reason, and the other 2 stay in transit until the transfer is closed.
QString StockTextsKk::receiveNote() const {
    return QStringLiteral(
        "Шын мәнінде қанша келді. Жөнелтілгеннен аз болса, себебін жазыңыз: айырмашылық жолда қалады");
}
QString StockTextsKk::accept() const {
    return QStringLiteral("Қабылдау");
}
// The opposite case to whyLess(): here the entered quantity is above what was sent, for example 12
// against 10.
QString StockTextsKk::moreThanSent() const {
    return QStringLiteral("Жөнелтілгеннен көп");
}
QString StockTextsKk::whyLess() const {
    return QStringLiteral("Неге аз");
}
// A sample answer, "the sack is torn", that shows the kind of reason expected. It is not a default
// value.
QString StockTextsKk::whyLessHint() const {
    return QStringLiteral("Қап жыртылған");
}
QString StockTextsKk::whyDifference() const {
    return QStringLiteral("Айырмашылық себебі");
}
// Matches the PARTIAL entry of documentStatus() and adds where the rest is, so the user sees that
// the transfer is not finished.
QString StockTextsKk::acceptedPartly() const {
    return QStringLiteral("Ішінара қабылданды: айырмашылық жолда");
}
// transferPartialNote() quotes this label, and documentType() gives the same words for
// TRANSFER_SETTLEMENT. A new wording belongs in the three places.
QString StockTextsKk::closeTransfer() const {
    return QStringLiteral("Ауыстыруды жабу");
}
QString StockTextsKk::closeHint() const {
    return QStringLiteral("Айырмашылыққа не болды");
}
// The order of steps is the point here. Goods that will still arrive have to be accepted first, by
// a separate transfer, because closing writes off what is left in transit at the price of
// dispatch. With 2 missing and 1 still expected, accept that 1 before closing.
QString StockTextsKk::closeNote() const {
    return QStringLiteral("Әлі жолдағыны алушы қабылдайды, ал жеткізілмегені осы себеппен жөнелту бағасы "
                          "бойынша есептен шығарылады. Айырмашылықтың бір бөлігі бәрібір жеткізілсе, алдымен "
                          "оны бөлек ауыстырумен қабылдаңыз.");
}
QString StockTextsKk::transferClosed() const {
    return QStringLiteral("Ауыстыру жабылды");
}
// Tells how the transfer ended, with a shortage, and serves as a link to the closing document in
// which the missing part was written off.
QString StockTextsKk::settledWithShortage() const {
    return QStringLiteral("Жетіспеушілікпен жабылды: жабу құжатын ашу");
}
// Explains the effect of the button it quotes: the goods leave the sending warehouse and are on
// the way. The quoted word is the label from send().
QString StockTextsKk::transferDraftNote() const {
    return QStringLiteral("Жоба қойманы өзгертпейді. «Жөнелту»: тауар жіберуші қоймадан шығып, жолда болады");
}
// Dispatching a transfer is tied to the right to post receipts, which a user would not guess from
// the name of the action. If that tie changes, so must the sentence.
QString StockTextsKk::transferNoRight() const {
    return QStringLiteral("Ауыстыруды кіріс өткізуге құқығы бар адам жөнелте алады");
}
// Describes the middle state, when the goods have left the sender and the receiver has not taken
// them. A difference with a reason stays in transit until someone closes the transfer.
QString StockTextsKk::transferInTransitNote() const {
    return QStringLiteral(
        "Тауар жолда. Алушы келгенін қабылдайды; себебі көрсетілген айырмашылық жабылғанша жолда қалады");
}
// Continues after a partial acceptance: it names the remaining action by the label of
// closeTransfer() and says the undelivered part is written off at the dispatch price.
QString StockTextsKk::transferPartialNote() const {
    return QStringLiteral("Барлығы қабылданбады: айырмашылық жолда. «Ауыстыруды жабу»: жеткізілмегені "
                          "себебімен жөнелту бағасы бойынша есептен шығарылады");
}
// Once sent, a transfer cannot be edited. The two remedies named are a reversal and a transfer in
// the opposite direction.
QString StockTextsKk::transferSentNote() const {
    return QStringLiteral(
        "Жөнелтілген ауыстыру өзгертілмейді: қатені күшін жою немесе кері ауыстыру арқылы түзетеді");
}
// Says that other warehouses are not visible to this user, and does not claim that there are none.
// Access rights may hide them.
QString StockTextsKk::noOtherWarehouses() const {
    return QStringLiteral("Басқа қоймалар сізге көрінбейді");
}
// Two units are in play. The user enters the unit the goods came in, the warehouse converts to its
// storage unit, and the document keeps how much one package holds. For 2 boxes of 5 kg kept in
// grams, the user types 2 and the stock grows by 10 000 g.
QString StockTextsKk::editorNoteReceipt() const {
    return QStringLiteral(
        "Мөлшер тауар келген бірлікпен енгізіледі (кг, қорап). Қойма оны сақтау бірлігіне өзі аударады, ал "
        "құжатта бір қаптамада қанша болғаны қалады. Жоба қалдықты өзгертпейді: тек өткізу өзгертеді.");
}
// Quantities leave at the unit cost of the sending warehouse, and the receiver accepts what really
// arrived. The last sentence reminds the user that saving a draft moves nothing.
QString StockTextsKk::editorNoteTransfer() const {
    return QStringLiteral("Ауыстыру жөнелтілгенде тауар жіберуші қоймадағы бірлік өзіндік құнымен шығады. "
                          "Алушы шын мәнінде келгенін қабылдайды. Жоба қалдықты өзгертпейді.");
}
// The cost of a write-off is taken at the moment of posting, not when the draft is written. A
// draft left for a week can therefore post at a different cost.
QString StockTextsKk::editorNoteWriteOff() const {
    return QStringLiteral("Есептен шығарудың өзіндік құны өткізу кезінде қоймадағы бірлік өзіндік құнымен "
                          "есептеледі. Жоба қалдықты өзгертпейді: тек өткізу өзгертеді.");
}
// Lists the header fields that stay fixed in a saved draft. The way to correct one is to drop the
// draft and make a new one, which the sentence says outright so that the user does not look for an
// edit button.
QString StockTextsKk::headerFixed() const {
    return QStringLiteral(
        "Жеткізуші, нөмір, себеп және күн өзгермейді: олар қате болса, жобадан бас тартып, жаңасын жасаңыз");
}
// Gives the order to follow: check the items, save the draft, then post it. Until the last step
// the corrected document has no effect on stock.
QString StockTextsKk::correctionNote() const {
    return QStringLiteral(
        "Түзетілген құжат: позицияларды тексеріп, жобаны сақтаңыз, содан кейін оны өткізіңіз");
}
// Rejects a moment in the future. rcArrivedFuture() says nearly the same for the arrival time of a
// receipt, in slightly different words.
QString StockTextsKk::notYet() const {
    return QStringLiteral("Бұл уақыт әлі келмеді");
}
// Points to the invoice as the source of the price and allows the fractional part in tiyn, so the
// user need not round.
QString StockTextsKk::priceHelp() const {
    return QStringLiteral("Жүкқұжаттағыдай, тиынмен жазуға болады");
}
// lotNoField() returns the same text, and so does labelField() for LOT. The literals are not
// linked.
QString StockTextsKk::lotField() const {
    return QStringLiteral("Партия нөмірі");
}
QString StockTextsKk::colExpiry() const {
    return QStringLiteral("Жарамдылығы");
}
// Describes editing a posted document in place. On saving, the previous version is reversed on its
// own date and the new one is posted under the same number. fxNote() is the other route, in which
// a new document is posted with today's date.
QString StockTextsKk::rvNote() const {
    return QStringLiteral("Әдеттегідей түзетіңіз. Сақтағанда алдыңғы нұсқа өз күнімен сторноланады, жаңасы "
                          "сол нөмірмен өткізіледі. Екеуі де нұсқалар тарихында қалады.");
}
// The confirmation adds what rvNote() leaves out: the user has picked a date for the new version,
// and balances, costs and debts are recalculated from the ledger.
QString StockTextsKk::rvConfirmText() const {
    return QStringLiteral("Алдыңғы нұсқа сторноланады, жаңасы сол нөмірмен және таңдалған күнмен өткізіледі. "
                          "Қалдықтар, өзіндік құн және қарыздар журнал бойынша қайта есептеледі.");
}
// The reason is optional here, unlike in a correction, where fxReasonShort() asks for at least
// three letters.
QString StockTextsKk::reviseReasonHelp() const {
    return QStringLiteral("Міндетті емес. Нұсқалар тарихында және журналда қалады");
}
QString StockTextsKk::reviseTitle() const {
    return QStringLiteral("Құжатты қайта өткізу керек пе?");
}
QString StockTextsKk::unpostTitle() const {
    return QStringLiteral("Жобаға қайтару керек пе?");
}
// Explains what returning to draft does: the posting is undone by a reversal dated like the
// document, and the document keeps its number. After editing it has to be posted again, or the
// stock stays without it.
QString StockTextsKk::unpostText() const {
    return QStringLiteral("Өткізу құжат күніне сторномен болдырылмайды. Сол нөмірлі құжат жобаға айналады: "
                          "түзетіп, қайта өткізіңіз.");
}
QString StockTextsKk::unpostDone() const {
    return QStringLiteral("Құжат жобаға айналды");
}
QString StockTextsKk::deleteTitle() const {
    return QStringLiteral("Құжатты жою");
}
QString StockTextsKk::deleteHint() const {
    return QStringLiteral("Неге жоясыз");
}
// Deletion is reversible: movements are taken back on the document's date, and the document can
// still be found through the filter quoted here. The filter name is typed into the literal, so it
// must follow the label on the screen by hand.
QString StockTextsKk::deleteNote() const {
    return QStringLiteral("Қозғалыстарды құжат күніне сторно қайтарады. Құжат «Жойылғандарды көрсету» арқылы "
                          "тізімде қалады, жоюды болдырмауға болады.");
}
QString StockTextsKk::deleteDone() const {
    return QStringLiteral("Құжат жойылды");
}
QString StockTextsKk::restoreTitle() const {
    return QStringLiteral("Жоюды болдырмау керек пе?");
}
// A restored document keeps its number and gets the next version. One deleted as version 2 would
// come back as version 3, so the number alone does not tell the two apart.
QString StockTextsKk::restoreText() const {
    return QStringLiteral("Құжат сол нөмірмен, келесі нұсқамен қайта өткізіледі.");
}
QString StockTextsKk::restoreDone() const {
    return QStringLiteral("Жою болдырылмады: құжат қайта өткізілді");
}
// Says why the document no longer counts and quotes the action that brings it back. The quoted
// words are also the start of restoreTitle().
QString StockTextsKk::deletedBanner() const {
    return QStringLiteral(
        "Құжат жойылды: оның қозғалыстарын сторно қайтарды. «Жоюды болдырмау» оны қайта өткізеді.");
}
// Warns that the user is looking at an earlier version and that a later one is in force.
// openLatest() words the matching link.
QString StockTextsKk::oldVersionBanner() const {
    return QStringLiteral("Бұл құжаттың алдыңғы нұсқасы. Соңғысы қолданыста.");
}
// diffDate(), diffSum(), diffBefore() and diffAfter() return the same texts as historyDay(),
// historySum(), historyBefore() and historyAfter(). A change in one set does not reach the other.
QString StockTextsKk::diffDate() const {
    return QStringLiteral("Күні");
}
QString StockTextsKk::diffSum() const {
    return QStringLiteral("Сомасы");
}
QString StockTextsKk::diffBefore() const {
    return QStringLiteral("Бұрын");
}
QString StockTextsKk::diffAfter() const {
    return QStringLiteral("Қазір");
}
// Fills the place of the number while there is none yet, since the number is given on saving.
QString StockTextsKk::rcNumberOnSave() const {
    return QStringLiteral("Нөмір сақтағанда беріледі");
}
// This is the supplier's own paper number, and it is optional. It is a different thing from the
// number that rcNumberOnSave() speaks of.
QString StockTextsKk::rcNumberHelp() const {
    return QStringLiteral("Міндетті емес. Жеткізушінің қағазындағыдай");
}
// An invented sample name that shows the expected form: the legal form first, then the name in
// quotes.
QString StockTextsKk::supplierHint() const {
    return QStringLiteral("ЖШС «Сүт ауласы»");
}
QString StockTextsKk::rcSupplierHelp() const {
    return QStringLiteral("Атауын жаза бастаңыз. Жаңасын осы жерде жасауға болады");
}
// The version of rcSupplierHelp() for a user who may not add suppliers. It names the right that is
// needed, in quotes, so the user knows what to ask for.
QString StockTextsKk::rcSupplierHelpNoRight() const {
    return QStringLiteral("Атауын жаза бастаңыз. Жаңасын тізімге желі «Жеткізушілер мен бағалар» құқығын "
                          "берген адамдар қосады");
}
QString StockTextsKk::rcSupplierNone() const {
    return QStringLiteral("Анықтамалықта мұндай жеткізуші жоқ");
}
// Two rules in one line: the time is read on the branch's clock, not the device's, and the stock
// changes from this moment, not from the moment of posting.
QString StockTextsKk::rcArrivedHelp() const {
    return QStringLiteral("Филиал сағаты бойынша. Қалдық осы уақыттан бастап өзгереді");
}
QString StockTextsKk::rcArrivedFuture() const {
    return QStringLiteral("Бұл уақыт әлі келген жоқ");
}
// Tells what an empty field means: the delivery day is used. rcSameDay() is the wording of that
// day.
QString StockTextsKk::rcInvoiceDateHelp() const {
    return QStringLiteral("Көрсетілмесе, жеткізілген күн есептеледі");
}
// Answers a common doubt about units. The supplier's measure, a box or a sack, can be picked
// although the item is kept in grams, because the conversion is done for the user. A missing item
// can be created from the line itself.
QString StockTextsKk::rcLinesHelp() const {
    return QStringLiteral("Қорап не қаппен әкелінеді, ал есеп бірлігі грамм ба? Жеткізуші өлшемін таңдаңыз: "
                          "өзіміз қайта есептейміз. Мұндай позиция жоқ па: оны жолда жасаңыз");
}
QString StockTextsKk::rcExpiryNeeded() const {
    return QStringLiteral("Мерзім керек");
}
QString StockTextsKk::rcLotHint() const {
    return QStringLiteral("Қаптамадағы партия");
}
// The first of five status texts for a receipt form: new, saving, saved but not posted, unsaved
// changes and incomplete lines. They exclude one another, so a form should show one at a time.
QString StockTextsKk::rcStateNew() const {
    return QStringLiteral("Жеткізушіден немесе өнімнен бастаңыз");
}
QString StockTextsKk::rcStateSaving() const {
    return QStringLiteral("Жүкқұжатты сақтап жатырмыз");
}
// Says both halves on purpose. "Saved" alone could be taken for "posted", while the stock has not
// changed yet.
QString StockTextsKk::rcStateSaved() const {
    return QStringLiteral("Сақталды, өткізілмеген");
}
QString StockTextsKk::rcStateUnsaved() const {
    return QStringLiteral("Өзгерістер сақталмады");
}
// Names the three things a line needs, the quantity, the price and the expiry date, and points to
// the marked lines so that the user knows where to look.
QString StockTextsKk::rcStateIncomplete() const {
    return QStringLiteral("Белгіленген жолдарда мөлшерін, бағасын және мерзімін толтырыңыз");
}
// Saving is still possible without the posting right, so the text tells the user to save and leave
// the posting to someone who has it.
QString StockTextsKk::rcNoPostRight() const {
    return QStringLiteral("Жүкқұжатты сақтаңыз: оны кірісті өткізу құқығы бар адам өткізе алады");
}
// Reassures before deletion: this receipt was not posted and did not change the stock, so no
// reversal is needed and it simply leaves the list.
QString StockTextsKk::rcRemoveDraftText() const {
    return QStringLiteral("Ол өткізілмеген, қойманы өзгерткен жоқ. Жүкқұжат тізімнен жойылады.");
}
QString StockTextsKk::rcDraftNoLines() const {
    return QStringLiteral("Жүкқұжатта жол қалмады");
}
// For a draft that was changed elsewhere meanwhile. Saving over it would lose the other person's
// edits, so the text refuses and points to the quoted button, which shows what is stored now.
QString StockTextsKk::rcDraftChanged() const {
    return QStringLiteral("Жүкқұжатты басқа жерде өзгерткен. Өзгенің түзетуінің үстінен сақтамаймыз: қазір "
                          "не сақталғанын көру үшін «Бас тарту» түймесін басыңыз");
}
QString StockTextsKk::duplicateTitle() const {
    return QStringLiteral("Бұл жүкқұжат өткізіліп қойған");
}
// States the three things that together make a duplicate: supplier, number and date. It then gives
// the one case where this receipt can go ahead, which is after the earlier one has been reversed.
QString StockTextsKk::duplicateText() const {
    return QStringLiteral(
        "Жүкқұжаттың жеткізушісі, нөмірі және күні өткізілген кіріспен сәйкес келеді. Оны екінші рет "
        "өткізуге болмайды. Сол кіріс қате болса, оның күшін жойыңыз, сонда бұл жүкқұжатты өткізуге болады.");
}
QString StockTextsKk::fxTitle() const {
    return QStringLiteral("Түзету");
}
// In a correction the new document takes today's date, not the date of the old one.
// rvConfirmText() describes the other route, with the same number and a chosen date.
QString StockTextsKk::fxConfirmText() const {
    return QStringLiteral("Ескі құжаттың күші жойылады, жаңасы бүгінгі күнмен өткізіледі. Қалдықтар мен "
                          "бірлік өзіндік құны қайта есептеледі.");
}
// Stands in place of a choice of date: it tells why there is nothing to pick and where the old
// document can be found.
QString StockTextsKk::fxDateFixed() const {
    return QStringLiteral("Түзету бүгінгі күнмен өткізіледі. Ескі құжат тарихта қалады");
}
// Opens with the same phrase as rvNote(), but the outcome differs: the old document is cancelled
// and a new one is posted instead of a new version under one number.
QString StockTextsKk::fxNote() const {
    return QStringLiteral("Әдеттегідей түзетіңіз. Ескі құжаттың күші жойылып, орнына жаңасы өткізіледі. "
                          "Тарихта екі нұсқа да қалады.");
}
QString StockTextsKk::fxReasonHelp() const {
    return QStringLiteral("Не дұрыс болмады. Журналда қалады");
}
// The minimum of three letters is written out in words. It must agree with the length that the
// form checks, or users will be told a wrong limit.
QString StockTextsKk::fxReasonShort() const {
    return QStringLiteral("Себебін жазыңыз, кемінде үш әріп");
}
// Asks for the full quantity really returned, not the difference from the old return. If 5 were
// recorded and 3 went back, the user enters 3, since the old return is cancelled whole.
QString StockTextsKk::fxReturnNote() const {
    return QStringLiteral("Шын мәнінде қанша қайтарылғанын көрсетіңіз. Ескі қайтарудың күші жойылып, орнына "
                          "бүгінгі күнмен жаңасы өткізіледі.");
}
// Fixes the unit: a return is entered in the storage unit, even if the goods were received in
// boxes.
QString StockTextsKk::returnQtyHelp() const {
    return QStringLiteral("Жеткізушіге қанша қайтарылды, сақтау бірлігінде");
}
// Names the upper limit of a return, the quantity accepted on the chosen receipt. canReturn() and
// alreadyReturned() show the figures behind it.
QString StockTextsKk::pickReceiptNote() const {
    return QStringLiteral(
        "Тауарын қайтаратын қабылдауды таңдаңыз. Ол бойынша қабылданғаннан артық қайтаруға болмайды.");
}
QString StockTextsKk::noPostedReceipts() const {
    return QStringLiteral("Бұл қоймада өткізілген қабылдау жоқ");
}
// An empty field means the item is not being returned. Compare zeroHelp(), where an empty stock
// has to be entered as 0.
QString StockTextsKk::leaveEmptyIfNot() const {
    return QStringLiteral("Позицияны қайтармасаңыз, өрісті бос қалдырыңыз");
}
QString StockTextsKk::tooMuch() const {
    return QStringLiteral("Болатыннан көп");
}
// A sample reason, "two blocks have mould", shown to suggest the level of detail expected.
QString StockTextsKk::returnReasonHint() const {
    return QStringLiteral("Екі блокта зең бар");
}
// Goods leave at the unit cost of the warehouse, which may differ from the price paid to the
// supplier. The receipt itself stays as it was.
QString StockTextsKk::postReturnText() const {
    return QStringLiteral("Тауар қоймадан бірлік өзіндік құнымен шығады. Өткізілген қайтару өзгермейді, "
                          "қабылдау бұрынғыдай қалады.");
}
QString StockTextsKk::returnPosted() const {
    return QStringLiteral("Қайтару өткізілді");
}
QString StockTextsKk::postedAt() const {
    return QStringLiteral("Өткізілді");
}
// "Sum that left the warehouse": the value of the goods at cost, in line with postReturnText(),
// and not the amount owed by the supplier.
QString StockTextsKk::leftWorth() const {
    return QStringLiteral("Қоймадан шыққан сома");
}
QString StockTextsKk::addAtLeastOne() const {
    return QStringLiteral("Кемінде бір позиция қосыңыз");
}
QString StockTextsKk::expiryRequired() const {
    return QStringLiteral("Жарамдылық мерзімі: бұл позиция үшін міндетті");
}
// Explains an empty screen and what will fill it, so a new user does not take it for a failure.
QString StockTextsKk::emptyStock() const {
    return QStringLiteral("Қоймада әзірге ештеңе жоқ. Қалдық алғашқы кірістен кейін пайда болады");
}
// Describes the items that were in stock and stand at 0 now. They differ from items that never
// came in at all.
QString StockTextsKk::finishedHint() const {
    return QStringLiteral("Қоймада болған, қазір 0 қалған позициялар");
}
QString StockTextsKk::outOfStock() const {
    return QStringLiteral("Қоймада жоқ");
}
QString StockTextsKk::balanceRuleTitle() const {
    return QStringLiteral("Қалдық құжаттардан есептеледі");
}
// The short form of the rule that a balance is never typed in. hintText() says it at greater
// length, and the two must not contradict each other.
QString StockTextsKk::balanceRuleText() const {
    return QStringLiteral(
        "Санды қолмен ешкім, тіпті иесі де қоя алмайды. Қате құжаттың күшін жойып, жаңасын өткізеді");
}
// Gives the whole rule for the curious user: a balance is the outcome of movements, it changes
// through a receipt, a write-off or a count, and a mistake is fixed by reversing the document. It
// ends with the practical step, pressing the item to see where its figure comes from.
QString StockTextsKk::hintText() const {
    return QStringLiteral(
        "Қалдық қойма қозғалыстарынан есептеледі. Оны тек құжатпен өзгертуге болады: кіріс, есептен шығару "
        "немесе түгендеу. Санды қолмен ешкім, тіпті иесі де қоя алмайды: қате құжаттың күшін жойып, жаңасын "
        "өткізеді. Қалдықтың қайдан шыққанын көру үшін позицияны басыңыз.");
}
QString StockTextsKk::understood() const {
    return QStringLiteral("Түсінікті");
}
// Lists three actions: starting, approving and posting. whoApproves() names the same two roles but
// leaves starting out, so a change of roles touches both.
QString StockTextsKk::whoRunsCount() const {
    return QStringLiteral("Түгендеуді иесі мен бухгалтер-калькулятор бастайды, бекітеді және өткізеді");
}
// Explains the choice that fullCount() names, "everything in the warehouse"; countCycle() does the
// same for cycleCount().
QString StockTextsKk::countFull() const {
    return QStringLiteral("Қоймадағының бәрі");
}
QString StockTextsKk::countCycle() const {
    return QStringLiteral("Позициялардың бір түрі ғана");
}
// Hides the recorded balance until the item is counted, so that the counter is not led by the
// expected figure. blindShow() is the other option.
QString StockTextsKk::blindHide() const {
    return QStringLiteral("Позиция саналғанша жасыру: әділ санау");
}
QString StockTextsKk::countCommentHint() const {
    return QStringLiteral("Қазандағы жоспарлы түгендеу");
}
// The comparison uses the balance at the minute the item was counted, not at the start or end of
// the count. If the record said 10 when 9 were counted and 2 were sold afterwards, the shortage is
// still 1.
QString StockTextsKk::countRule() const {
    return QStringLiteral("Әр позиция оны санаған минуттағы есеппен салыстырылады. Түгендеу қорытындысы: тек "
                          "жетіспеушілік пен артық, бөлек құжатпен.");
}
QString StockTextsKk::listNotReady() const {
    return QStringLiteral("Позициялар тізімі әлі құрылмаған");
}
// Quotes the label of checkResult() as the next step, and repeats the rule of countRule() in short
// because the screen stays open while stock keeps moving.
QString StockTextsKk::countingHint() const {
    return QStringLiteral("Позицияларды санап, «Қорытындыны тексеру» түймесін басыңыз. Айырмашылық әр "
                          "позицияны санаған минутқа есептеледі");
}
// Follows a check that found differences above the limit. The user counts the marked items again
// and presses the same button, the one worded in checkResult().
QString StockTextsKk::recountHint() const {
    return QStringLiteral("Белгіленген позициялар бойынша айырмашылық шектен көп: оларды қайта санап, содан "
                          "кейін «Қорытындыны тексеру»");
}
// A second count does not erase the first one, which stays in the history. reviewHint() later asks
// to choose between them.
QString StockTextsKk::recountNote() const {
    return QStringLiteral("Қайта санау: бірінші әрекет тарихта қалады");
}
QString StockTextsKk::needRecount() const {
    return QStringLiteral("Қайта санау керек");
}
// Gives the order for the review step: look at the differences, pick the right count where there
// are several, then approve. The quoted word is the label from approveCount().
QString StockTextsKk::reviewHint() const {
    return QStringLiteral(
        "Айырмашылықты тексеріңіз. Бірнеше санау болса, дұрысын таңдаңыз. Содан кейін «Бекіту»");
}
QString StockTextsKk::approveTitle() const {
    return QStringLiteral("Түгендеуді бекіту керек пе?");
}
// The catch in approval is that documents dated before an item was counted can no longer be
// posted. An unposted receipt from that time must go in first. The balance itself does not move
// until the step quoted from postResult().
QString StockTextsKk::approveText() const {
    return QStringLiteral(
        "Позициялар саналғанға дейінгі күнмен белгіленген құжаттарды енді өткізуге болмайды: сол сәттердегі "
        "есеп жабылады. Қалдық әзірге өзгермейді: оны «Қорытындыны өткізу» өзгертеді.");
}
// Separates approval from its effect: shortages and surpluses reach the stock with the quoted next
// step. The quote must match postResult().
QString StockTextsKk::approvedHint() const {
    return QStringLiteral("Бекітілді. «Қорытындыны өткізу» жетіспеушілік пен артықты қоймаға жазады");
}
QString StockTextsKk::whoApproves() const {
    return QStringLiteral("Түгендеуді иесі мен бухгалтер-калькулятор бекітеді және өткізеді");
}
QString StockTextsKk::postResultTitle() const {
    return QStringLiteral("Түгендеу қорытындысын өткізу керек пе?");
}
// The balance is moved by the difference and not set to the counted figure. With a shortage of 1
// and a balance that has since gone from 10 to 8, the result is 7, so sales made after the count
// are kept.
QString StockTextsKk::postResultText() const {
    return QStringLiteral("Жетіспеушілік пен артық бөлек құжатпен қойма қозғалыстарына айналады. Қалдықты "
                          "ешкім қолмен енгізбейді: ол дәл айырмашылыққа өзгереді.");
}
QString StockTextsKk::resultPosted() const {
    return QStringLiteral("Түгендеу қорытындысы өткізілді");
}
QString StockTextsKk::adjustmentDocument() const {
    return QStringLiteral("Қорытынды құжаты: жетіспеушілік пен артық");
}
// Points to the last step: after the result is posted, the count still has to be closed.
QString StockTextsKk::postedHint() const {
    return QStringLiteral("Қорытынды өткізілді. Түгендеуді жабыңыз");
}
QString StockTextsKk::countClosed() const {
    return QStringLiteral("Түгендеу жабылды");
}
QString StockTextsKk::countCancelled() const {
    return QStringLiteral("Түгендеуден бас тартылды");
}
// Asks for a zero when nothing is there. An empty field would leave the item uncounted, which
// notRecounted() and skipUncountedNote() treat quite differently.
QString StockTextsKk::zeroHelp() const {
    return QStringLiteral("Позиция жоқ болса: нөл");
}
// Lower case, as the value after a heading such as blindTitle(); visible() is its counterpart.
QString StockTextsKk::blindHidden() const {
    return QStringLiteral("позиция саналғанша жасырын");
}
QString StockTextsKk::otherLower() const {
    return QStringLiteral("басқа");
}
// skipUncountedNote() quotes this word in both its forms, so a rename has to reach them too.
QString StockTextsKk::notRecounted() const {
    return QStringLiteral("Түгенделмеді");
}
// Explains two things that often confuse: a balance is the sum of the movements, and their time is
// when the thing really happened on the branch's clock. A document dated 10:00 but posted at 14:00
// is listed at 10:00, with the later posting noted as in postedLater().
QString StockTextsKk::movementsRule() const {
    return QStringLiteral("Қалдық: барлық қозғалыстың қосындысы. Уақыт: оқиға шын мәнінде болған кез, филиал "
                          "сағаты бойынша; құжат кейінірек өткізілсе, бұл қозғалыста көрінеді.");
}
// The 50 is part of the text. If the size of a page changes, this literal has to change with it.
QString StockTextsKk::showMore() const {
    return QStringLiteral("Тағы 50 көрсету");
}
QString StockTextsKk::allItemMovements() const {
    return QStringLiteral("Бұл позицияның қоймадағы барлық қозғалысы");
}
QString StockTextsKk::allPeriodMovements() const {
    return QStringLiteral("Бұл кезеңдегі барлық қозғалыс");
}
// Says that the lot with the nearest expiry date is used first, so the order of the list carries
// meaning and is not just a way of sorting.
QString StockTextsKk::lotsTitle() const {
    return QStringLiteral("Партиялар · мерзімі ертерек біткені бірінші жұмсалады");
}
QString StockTextsKk::wentNegative() const {
    return QStringLiteral("минусқа кетті");
}
QString StockTextsKk::truncatedTitle() const {
    return QStringLiteral("Қозғалыстар есепке сыйғаннан көп");
}
// The 5 000 is written into the text and has to agree with the limit of the report. It is the
// earliest part of the period that is shown, which is why a shorter period is suggested.
QString StockTextsKk::truncatedText() const {
    return QStringLiteral("Уақыт бойынша алғашқы 5 000 көрсетілді. Қысқарақ кезең таңдаңыз");
}
// Includes the currency sign, so the cells below such a heading need no sign of their own.
QString StockTextsKk::sumTenge() const {
    return QStringLiteral("Сома, ₸");
}
QString StockTextsKk::tabTurnover() const {
    return QStringLiteral("Айналым ведомосы");
}
// Covers the case with neither a balance nor a movement in the period. An item that lies untouched
// still has a balance, so this text would be wrong for it.
QString StockTextsKk::noTurnover() const {
    return QStringLiteral("Бұл кезеңде қоймада қалдық та, қозғалыс та болған жоқ");
}
QString StockTextsKk::income() const {
    return QStringLiteral("Түсім");
}
QString StockTextsKk::tabNegatives() const {
    return QStringLiteral("Теріс қалдықтар");
}
// Good news, unlike the other empty-list texts: the balance did not fall below zero even once in
// the period.
QString StockTextsKk::noNegatives() const {
    return QStringLiteral("Кезеңде қалдық бір рет те минусқа кеткен жоқ");
}
// A warning that not all movements are shown, so the absence of a negative balance in the list
// proves nothing until the period is made shorter.
QString StockTextsKk::negativesTruncated() const {
    return QStringLiteral("Барлық қозғалыс көрсетілмеген: қысқарақ кезең таңдаңыз");
}
QString StockTextsKk::inNoRecipe() const {
    return QStringLiteral("Позиция ешбір техкартаға кірмейді");
}
// Warns that recipes are not the whole picture: the item is also used in modifiers or in
// packaging. modifiersCount() and packagingCount() give the figures.
QString StockTextsKk::alsoElsewhere() const {
    return QStringLiteral("Позиция модификаторларда немесе қаптамада да бар");
}
// A replacement does not rewrite an approved recipe. New versions start from the chosen moment,
// and what was sold before stays under the old ones, so earlier costs do not move.
QString StockTextsKk::versionRule() const {
    return QStringLiteral("Техкартаның бекітілген нұсқасы өзгермейді: ауыстыру таңдалған сәттен бастап жаңа "
                          "нұсқалар жасайды, ал бұрын сатылғаны ескі нұсқа бойынша қалады.");
}
// A replacement must have the same storage unit. Otherwise the quantity in a recipe line, which
// qtyStays() says is kept, would mean something else: 200 g is not 200 pieces.
QString StockTextsKk::noSameUnit() const {
    return QStringLiteral("Сақтау бірлігі бірдей позиция жоқ");
}
QString StockTextsKk::fromOtherDay() const {
    return QStringLiteral("Басқа күннің басынан");
}
QString StockTextsKk::fromConfirmation() const {
    return QStringLiteral("Растаған сәттен бастап");
}
// Follows from swapping one item for another without a conversion: a line with 200 g of the old
// item has 200 g of the new one.
QString StockTextsKk::qtyStays() const {
    return QStringLiteral("Жолдардағы мөлшер өзгермейді");
}
QString StockTextsKk::cannotReplace() const {
    return QStringLiteral("Ешбір техкартада ауыстыру мүмкін емес");
}
QString StockTextsKk::replaceReasonHint() const {
    return QStringLiteral("Басқа ірімшік келді");
}
QString StockTextsKk::expiring() const {
    return QStringLiteral("Мерзімі бітуде");
}
QString StockTextsKk::expired() const {
    return QStringLiteral("Мерзімі өтті");
}
// "Without an expiry date" describes an item that has none, and is not a warning like expired() or
// expiring().
QString StockTextsKk::noExpiry() const {
    return QStringLiteral("Мерзімсіз");
}
// Balances are separate for each warehouse, while reports can cover one warehouse or the whole
// branch. Goods pass between warehouses by a transfer.
QString StockTextsKk::warehousesNote() const {
    return QStringLiteral("Әр қойманың қалдығы өзінікі. Есептер бір қойма немесе бүкіл филиал бойынша "
                          "құрылады, тауарды қоймалар арасында ауыстыру тасымалдайды.");
}
QString StockTextsKk::newWarehouseNote() const {
    return QStringLiteral(
        "Мысалы, бар немесе тоңазытқыш қойма. Оған тауар кіріс немесе ауыстыру арқылы келеді.");
}
QString StockTextsKk::receiptsHere() const {
    return QStringLiteral("жеткізілімдер осында келеді");
}
// Same word as templateOff(), and the counterpart of warehouseOn().
QString StockTextsKk::warehouseOff() const {
    return QStringLiteral("Өшірулі");
}
// Spells out the fallback: orders and prep acts draw on the warehouse of their own station, and on
// the main warehouse where the station has none. Deliveries on a supplier order go to the receipt
// warehouse.
QString StockTextsKk::defaultsNote() const {
    return QStringLiteral(
        "Тапсырыстар мен ЖФ дайындау актілері өз станциясының қоймасынан, ол болмаса негізгі қоймадан "
        "есептен шығарылады. Жеткізушіге тапсырыс бойынша жеткізілімдер кіріс қоймасына келеді.");
}
// Joins three rules: the cook marks the work done, raw materials are then written off by recipe,
// and an output without an approved recipe is not posted. The first quoted name is the other app,
// the second is the label from made().
QString StockTextsKk::boardRule() const {
    return QStringLiteral("Аспаз «Қызметкер» қосымшасында «Дайындадым» деп белгілейді, шикізат техкарта "
                          "бойынша есептен шығарылады. Бекітілген техкартасыз шығарылым өткізілмейді. Норма: "
                          "қандай қалдыққа дейін дайындау керек");
}
QString StockTextsKk::noPreps() const {
    return QStringLiteral("Желіде жартылай фабрикаттар жоқ");
}
QString StockTextsKk::allByNorm() const {
    return QStringLiteral("Барлық ЖФ нормада");
}
QString StockTextsKk::recipeNotApproved() const {
    return QStringLiteral("Бекітілмеген");
}
QString StockTextsKk::notSet() const {
    return QStringLiteral("белгіленбеген");
}
// Tells what an empty field means: the recipe's own norm is used, so leaving it empty is not the
// same as entering 0.
QString StockTextsKk::byRecipeNorm() const {
    return QStringLiteral("Бос болса, техкарта нормасы бойынша");
}
QString StockTextsKk::rawByRecipe() const {
    return QStringLiteral("Шикізат техкарта бойынша есептен шығарылады");
}
// Short rule for a field that may not apply. It asks to leave the field empty and not to enter a
// zero.
QString StockTextsKk::leaveEmpty() const {
    return QStringLiteral("Жоқ болса, бос қалдырыңыз");
}
// The amount to make is the norm minus what is in stock. With a norm of 10 kg and 4 kg left, the
// kitchen makes 6 kg.
QString StockTextsKk::parNote() const {
    return QStringLiteral(
        "Асхана дайындаманы қандай қалдыққа дейін жасайды. Қанша жасау керек: норма минус қоймадағы қалдық");
}
// The share compares one kilogram of trimmings with one kilogram of the prep, from 0 to 1. At 0.2,
// when the prep costs 1000 a kilogram, the trimmings are valued at 200.
QString StockTextsKk::trimsNote() const {
    return QStringLiteral(
        "Қайтарылатын қалдықтар (кесінділер) шығарылымның екінші позициясы ретінде кіріске алынады. Үлес: "
        "бір килограмм кесіндінің құны бір килограмм ЖФ-тың қанша бөлігі, 0-ден 1-ге дейін");
}
QString StockTextsKk::madeBy() const {
    return QStringLiteral("Дайындаған");
}
QString StockTextsKk::waste() const {
    return QStringLiteral("Қалдықтар");
}
QString StockTextsKk::cost() const {
    return QStringLiteral("Өзіндік құн");
}
// The effect on both sides: raw materials go back to the warehouse and the prep is written off by
// a new document. The output record itself is left as it was.
QString StockTextsKk::reverseOutputNote() const {
    return QStringLiteral(
        "Шикізат қоймаға қайтады, ЖФ жаңа құжатпен есептен шығарылады. Шығарылымның өзі өзгермейді");
}
QString StockTextsKk::outputReversed() const {
    return QStringLiteral("Шығарылымның күші жойылды");
}
// Waste is not written off separately, because its cost already sits in the prep. Doing both would
// count it twice. The norm is gross minus net: 1.0 kg taken for 0.8 kg net gives 0.2 kg.
QString StockTextsKk::wasteNote() const {
    return QStringLiteral("Қалдықтар: суық өңдеуде бөлініп, ЖФ-қа айналмаған шикізат. Олар ЖФ өзіндік құнына "
                          "кіреді, бөлек есептен шығарылмайды. Норма техкартадан: брутто минус нетто");
}
// Gives the order of choice: a template of the item itself comes before the default one, and with
// neither nothing is printed. The quoted word is the label from made().
QString StockTextsKk::labelsIntro() const {
    return QStringLiteral(
        "Аспаз «Дайындадым» деп белгілегенде жапсырма филиалдың жапсырма принтерінде басылады. Позиция "
        "үлгісі әдепкі үлгіден басым. Үлгі жоқ болса, жапсырма басылмайды.");
}
// Says the consequence and not just the fact, since a missing template is easy to overlook until a
// label fails to appear.
QString StockTextsKk::noTemplates() const {
    return QStringLiteral("Әзірге үлгі жоқ: жапсырмалар басылмайды");
}
QString StockTextsKk::byDefault() const {
    return QStringLiteral("Әдепкі");
}
QString StockTextsKk::templateNameHint() const {
    return QStringLiteral("Асхана ЖФ-тары");
}
QString StockTextsKk::whatToPrint() const {
    return QStringLiteral("Не басылады");
}
// The order of the list is the order on the label. The quoted field is worded in labelField() for
// EXPIRES_AT, and its date comes from the shelf life in the recipe.
QString StockTextsKk::whatToPrintNote() const {
    return QStringLiteral("Жапсырмадағы рет осындағыдай. «Жарамдылық мерзімі» ЖФ техкартасындағы сақтау "
                          "мерзімі бойынша есептеледі");
}
QString StockTextsKk::dragToReorder() const {
    return QStringLiteral("Ретін өзгерту үшін сүйреңіз");
}
// Explains where the logo comes from and what is printed without one, the name of the network. The
// settings section is quoted by its name on the screen.
QString StockTextsKk::logoNote() const {
    return QStringLiteral("«Желі баптаулары» бөліміне жүктелгені; онсыз желі атауы басылады");
}
// Applies to preps that have no template of their own, and there can be just one such template in
// the network. Two defaults would leave the choice open.
QString StockTextsKk::defaultNote() const {
    return QStringLiteral("Өз үлгісі жоқ ЖФ үшін. Желіде біреу ғана болады");
}
QString StockTextsKk::itemLower() const {
    return QStringLiteral("атауы жоқ");
}
QString StockTextsKk::templateOffNote() const {
    return QStringLiteral("Өшірулі үлгі басылмайды");
}
// The preview uses made-up data, dough for pizza, 10 kg. It also warns that the printer knows
// black on white, so colours in a logo will not survive.
QString StockTextsKk::sampleNote() const {
    return QStringLiteral(
        "Шығарылым үлгісі: пиццаға арналған қамыр, 10 кг. Принтер ақ қағазға қара түспен басады");
}
QString StockTextsKk::previewName() const {
    return QStringLiteral("Алдын ала көру");
}
QString StockTextsKk::openingNoticeTitle() const {
    return QStringLiteral("Бастапқы қалдық құжатпен енгізіледі");
}
// Sums up the rules before the form is opened: one entry per item, before its first movement, with
// no effect until it is posted, and no editing afterwards. confirmOpeningText() repeats them at
// the moment of posting.
QString StockTextsKk::openingNoticeText() const {
    return QStringLiteral(
        "Бір позицияға бір жазба және тек оның алғашқы қозғалысына дейін. Жоба қойманы өзгертпейді: қалдық "
        "өткізгеннен кейін пайда болады. Өткізілген құжат өзгертілмейді, оның тек күшін жоюға болады.");
}
// Fixes the order of the columns and the number format. In 1 250,5 the comma starts the fraction
// and the space splits the thousands; a comma between thousands would be read as a decimal point.
QString StockTextsKk::tableHint() const {
    return QStringLiteral("Кесте: позиция (коды немесе атауы), мөлшері, бірлігі, бағасы. Бөлшек бөлігі үтір "
                          "арқылы, мыңдықтар бөлгішсіз немесе бос орынмен.");
}
QString StockTextsKk::alreadyInDocument() const {
    return QStringLiteral("Құжатта бар");
}
// Allows up to four digits after the comma, the same limit that csvBadPrice() reports. Both texts
// state it in words, so they change together.
QString StockTextsKk::openingPriceHelp() const {
    return QStringLiteral("Тиынмен және үтірден кейін төрт таңбаға дейін жазуға болады");
}
// Explains why the sum is still missing: it needs both the quantity and the price.
QString StockTextsKk::sumLater() const {
    return QStringLiteral("Мөлшері мен бағасы енгізілгенде сома шығады");
}
// Marks one line that the system will refuse to post because the item already has movements.
// blockedTitle() and blockedText() say it for the document as a whole.
QString StockTextsKk::blockedLine() const {
    return QStringLiteral("Позиция бойынша қозғалыстар бар: жүйе өткізбейді");
}
QString StockTextsKk::emptyDocument() const {
    return QStringLiteral("Құжат бос");
}
QString StockTextsKk::blockedTitle() const {
    return QStringLiteral("Бұл позициялар бойынша бастапқы қалдықты енді енгізуге болмайды");
}
// The limit of 500 items is written into the text and must agree with the one being enforced. A
// table of 1200 rows would need three documents.
QString StockTextsKk::openingLimit() const {
    return QStringLiteral("Құжатта 500 позициядан артық болмайды: файлды бірнеше құжатқа бөліңіз");
}
// Names the export format to choose instead of explaining encodings, because that is the step the
// user can take in a spreadsheet program.
QString StockTextsKk::notUtf8() const {
    return QStringLiteral("Файл UTF-8 кодтауында емес: кестені «CSV UTF-8» ретінде сақтаңыз");
}
QString StockTextsKk::noRows() const {
    return QStringLiteral("Файлда жол жоқ");
}
QString StockTextsKk::rowsSkipped() const {
    return QStringLiteral("Бұл жолдар құжатқа кірмейді");
}
// Lower case, since it follows the row number that rowProblem() puts in front. The four columns
// are listed in the order that tableHint() asks for.
QString StockTextsKk::csvFourColumns() const {
    return QStringLiteral("төрт баған керек: позиция, мөлшері, бірлігі, бағасы");
}
// The opposite of csvFourColumns(): there are more cells than expected. The same four columns are
// named, so keep the lists equal.
QString StockTextsKk::csvMoreColumns() const {
    return QStringLiteral("төрт бағаннан көп: позиция, мөлшері, бірлігі, бағасы керек");
}
// Covers a table that uses the comma both between columns and inside numbers. A row like
// flour,2,5,kg,300 splits into five cells where four were meant. Quoting the number, or saving
// with a semicolon, removes the doubt.
QString StockTextsKk::csvDecimalComma() const {
    return QStringLiteral("Бөлгіш үтір болғанда ондық бөлшек те үтірмен жазылған: санды тырнақшаға алыңыз "
                          "немесе файлды «;» белгісімен сақтаңыз");
}
// Such an item needs an expiry date or a lot, and the four columns have no room for them. The text
// therefore sends the user to the form.
QString StockTextsKk::csvTracked() const {
    return QStringLiteral("позицияның жарамдылық мерзімі немесе партиясы бар: оны нысанда енгізіңіз");
}
// An item may occur once in the document, so a repeated row is reported and the two quantities are
// not silently added up.
QString StockTextsKk::csvRepeat() const {
    return QStringLiteral("позиция қайталанады: құжатта ол бір рет қана болады");
}
// The word for "per" stands after the noun in Kazakh, so the unit comes first: "кг" gives "кг
// үшін".
QString StockTextsKk::perUnit(const QString& unit) const {
    return unit + QStringLiteral(" үшін");
}
QString StockTextsKk::priceFor(const QString& unit) const {
    return unit + QStringLiteral(" үшін баға, ₸");
}
// The price is the first argument but the last part of the text. linePrice("500 ₸", "кг") gives
// "кг үшін 500 ₸". Reordering the arguments to match the output would break the callers without a
// compile error, as both are strings.
QString StockTextsKk::linePrice(const QString& price, const QString& unit) const {
    return unit + QStringLiteral(" үшін ") + price;
}
// The same pattern as linePrice(), used for a cost. The argument order is again the reverse of the
// order in the text.
QString StockTextsKk::costPer(const QString& cost, const QString& unit) const {
    return unit + QStringLiteral(" үшін ") + cost;
}
// Starts with a capital and has a colon, for a line of its own. worth() and sumLower() give the
// lower-case form for the middle of a line.
QString StockTextsKk::worthCap(const QString& sum) const {
    return QStringLiteral("Сомасы: ") + sum;
}
QString StockTextsKk::difference(const QString& qty) const {
    return QStringLiteral("Айырмашылық: ") + qty;
}
// The number goes before the noun, so "15" becomes "№ 15 партия". lotLower() builds the same text,
// because the phrase starts with a sign and has no first letter to lower.
QString StockTextsKk::lot(const QString& no) const {
    return QStringLiteral("№ ") + no + QStringLiteral(" партия");
}
QString StockTextsKk::lotLower(const QString& no) const {
    return QStringLiteral("№ ") + no + QStringLiteral(" партия");
}
QString StockTextsKk::invoice(const QString& no) const {
    return QStringLiteral("№ ") + no + QStringLiteral(" жүкқұжат");
}
// Labelled as a shelf-life date, capitalised and short. goodUntilLower() spells out the full term
// in lower case, so the two differ in more than the first letter.
QString StockTextsKk::goodUntil(const QString& date) const {
    return QStringLiteral("Мерзімі: ") + date;
}
QString StockTextsKk::goodUntilLower(const QString& date) const {
    return QStringLiteral("жарамдылық мерзімі: ") + date;
}
// The number is joined to the noun by a hyphen, as with an ordinal: "3" gives "3-нұсқа".
// chVersion() does the same from an int.
QString StockTextsKk::version(const QString& no) const {
    return no + QStringLiteral("-нұсқа");
}
// Leaves both causes open, a branch with no warehouse and one hidden from this user, because a
// person without access cannot tell them apart. The branch name stays uninflected in quotes and
// the ending goes on the noun after it.
QString StockTextsKk::noWarehouse(const QString& branch) const {
    return QStringLiteral("«") + branch + QStringLiteral("» филиалында қойма жоқ немесе ол сізге көрінбейді");
}
QString StockTextsKk::notSent(const QString& reason) const {
    return QStringLiteral("Өтпеді: ") + reason;
}
QString StockTextsKk::countWaits(const QString& qty) const {
    return qty + QStringLiteral(" жазылды, жіберуді күтуде");
}
// The count stands after a colon. That way the noun needs no agreement with it, and the same text
// serves 0, 1 and 25.
QString StockTextsKk::linesTitle(int n) const {
    return QStringLiteral("Позициялар: ") + textsCount(n);
}
// Lower-case, singular form of the same count, for the middle of a line. itemsChip() is the
// capitalised one.
QString StockTextsKk::itemsLower(int n) const {
    return QStringLiteral("позиция: ") + textsCount(n);
}
QString StockTextsKk::sumLower(const QString& sum) const {
    return QStringLiteral("сомасы ") + sum;
}
// Puts a fixed first sentence before mistakesText, which is appended as it is. It should be a
// complete sentence, such as the one in openingMistakes().
QString StockTextsKk::postedNotEditableOpening(const QString& mistakesText) const {
    return QStringLiteral("Өткізілген құжат өзгертілмейді. ") + mistakesText;
}
QString StockTextsKk::sentQty(const QString& qty) const {
    return QStringLiteral("Жөнелтілді: ") + qty;
}
// The unit follows a comma, as in a field or column title: "кг" gives "Қабылданды, кг".
// returnIn(), qtyIn() and normIn() follow the same pattern.
QString StockTextsKk::acceptedIn(const QString& unit) const {
    return QStringLiteral("Қабылданды, ") + unit;
}
// Takes an int, where version() takes text that is ready to show. The result has the same shape.
QString StockTextsKk::chVersion(int n) const {
    return textsCount(n) + QStringLiteral("-нұсқа");
}
// The verb stands at the end in Kazakh, so the date and time lead. chFixed() is built in the same
// way.
QString StockTextsKk::chPosted(const QString& dateTime) const {
    return dateTime + QStringLiteral(" өткізілді");
}
QString StockTextsKk::chFixed(const QString& dateTime) const {
    return dateTime + QStringLiteral(" түзетілді");
}
// Expects a bare number and adds the hyphen and the word itself. Passing the result of version()
// here would repeat the word.
QString StockTextsKk::hvHead(const QString& version, const QString& line) const {
    return version + QStringLiteral("-нұсқа · ") + line;
}
// Shows one changed field. hvChange("Сомасы", "100", "200") gives "Сомасы: бұрын 100, қазір 200".
// Swapping the last two arguments would silently reverse the history.
QString StockTextsKk::hvChange(const QString& field, const QString& before, const QString& after) const {
    return field + QStringLiteral(": бұрын ") + before + QStringLiteral(", қазір ") + after;
}
QString StockTextsKk::versionReason(const QString& reason) const {
    return QStringLiteral("Себебі: ") + reason;
}
// Confirms the new posting and names the version, again as a bare number: "3" ends the line with
// "3-нұсқа".
QString StockTextsKk::revisedDone(const QString& version) const {
    return QStringLiteral("Құжат қайта өткізілді: ") + version + QStringLiteral("-нұсқа");
}
// Adds no number sign, unlike documentNo(), so the given number has to look right on its own.
QString StockTextsKk::rcTitle(const QString& no) const {
    return QStringLiteral("Кіріс жүкқұжаты ") + no;
}
// The typed name is put in quotes and left uninflected, with the case ending on the word for
// supplier. Any name fits without spelling rules.
QString StockTextsKk::rcCreateSupplier(const QString& name) const {
    return QStringLiteral("«") + name + QStringLiteral("» жеткізушісін жасау");
}
QString StockTextsKk::rcByOrder(const QString& orderNo) const {
    return orderNo + QStringLiteral(" тапсырысы бойынша");
}
QString StockTextsKk::rcToStock(const QString& warehouse) const {
    return QStringLiteral("қоймаға: ") + warehouse;
}
QString StockTextsKk::totalIs(const QString& sum) const {
    return QStringLiteral("Барлығы: ") + sum;
}
QString StockTextsKk::receiptOf(const QString& dateTime) const {
    return QStringLiteral("Қабылдау: ") + dateTime;
}
QString StockTextsKk::acceptedAt(const QString& qty) const {
    return QStringLiteral("Қабылданды: ") + qty;
}
QString StockTextsKk::returnIn(const QString& unit) const {
    return QStringLiteral("Қайтару, ") + unit;
}
// The quantity that may still go back. alreadyReturned() shows the part that has gone, and a user
// can weigh the two against each other.
QString StockTextsKk::canReturn(const QString& qty) const {
    return QStringLiteral("қайтаруға болады: ") + qty;
}
QString StockTextsKk::alreadyReturned(const QString& qty) const {
    return QStringLiteral("қайтарылды: ") + qty;
}
// Two figures in one line, reserved for orders and free, in that order. Both must carry their
// units, as none is added here.
QString StockTextsKk::reserveLine(const QString& reserved, const QString& free) const {
    return QStringLiteral("Тапсырыстарға: ") + reserved + QStringLiteral(" · бос ") + free;
}
// The unit cost comes first and the value of the whole balance second. Both are plain strings, so
// a swap would not be caught by the compiler.
QString StockTextsKk::costLine(const QString& unitCost, const QString& value) const {
    return QStringLiteral("Өзіндік құн: ") + unitCost + QStringLiteral(" · сомасы ") + value;
}
// Tells why some balances are missing and until when: approval of the count brings them back. The
// number in brackets is how many items are hidden.
QString StockTextsKk::hiddenByCount(int n) const {
    return QStringLiteral(
               "Түгендеу жүріп жатыр: саналып жатқан позициялардың қалдығы түгендеу бекітілгенше жасырын (") +
           textsCount(n) + QStringLiteral(")");
}
// The same reason on the line of one item, after its kind. It takes the place that typeAndQty()
// gives to the balance.
QString StockTextsKk::hiddenLine(const QString& kind) const {
    return kind + QStringLiteral(" · қалдық жасырын: түгендеу жүріп жатыр");
}
QString StockTextsKk::countStartedAt(const QString& dateTime) const {
    return QStringLiteral("Санау басталды: ") + dateTime;
}
// A full stop is added after the given text, so started should come without one. The result of
// countStartedAt() fits. The quoted tab name equals count().
QString StockTextsKk::openCountSubtitle(const QString& started) const {
    return started + QStringLiteral(". «Түгендеу» қойындысын ашыңыз");
}
QString StockTextsKk::countCancelledWhy(const QString& reason) const {
    return QStringLiteral("Түгендеудің күші жойылды. Себебі: ") + reason;
}
QString StockTextsKk::openCounts(int n) const {
    return QStringLiteral("Жабылмаған түгендеу: ") + textsCount(n);
}
QString StockTextsKk::noItemsOfKind(const QString& kind) const {
    return QStringLiteral("«") + kind + QStringLiteral("» түріндегі позициялар жоқ");
}
QString StockTextsKk::warehouseLine(const QString& name) const {
    return QStringLiteral("Қойма: ") + name;
}
// Done first, then the total: 3 of 10 reads "3, барлығы 10". The arguments are both int, so their
// order needs care.
QString StockTextsKk::countedShort(int done, int total) const {
    return textsCount(done) + QStringLiteral(", барлығы ") + textsCount(total);
}
// One attempt as number, quantity and time. attempt("2", "9 кг", "14:05") gives "2-әрекет: 9 кг,
// 14:05". attempts() takes a list that is already joined.
QString StockTextsKk::attempt(const QString& no, const QString& qty, const QString& dateTime) const {
    return no + QStringLiteral("-әрекет: ") + qty + QStringLiteral(", ") + dateTime;
}
QString StockTextsKk::attempts(const QString& list) const {
    return QStringLiteral("Әрекеттер: ") + list;
}
// The recorded balance at the minute of counting, which is the one the difference is taken from,
// as countRule() says. systemAtList() shows the earlier figure, from when the list was made.
QString StockTextsKk::systemAtCount(const QString& qty) const {
    return QStringLiteral("Санау минутындағы есеп: ") + qty;
}
// For information beside systemAtCount(). The two differ when stock moved between making the list
// and counting the item.
QString StockTextsKk::systemAtList(const QString& qty) const {
    return QStringLiteral("Тізім құрылғандағы есеп: ") + qty;
}
QString StockTextsKk::finalTitle(const QString& qty) const {
    return QStringLiteral("Қорытынды: ") + qty;
}
QString StockTextsKk::finalChosen(const QString& reason) const {
    return QStringLiteral("Қорытынды таңдалды: ") + reason;
}
QString StockTextsKk::whyLine(const QString& reason) const {
    return QStringLiteral("Неден: ") + reason;
}
QString StockTextsKk::atCost(const QString& unitCost) const {
    return QStringLiteral("бағасы ") + unitCost;
}
QString StockTextsKk::atCostCap(const QString& price) const {
    return QStringLiteral("Бағасы: ") + price;
}
// The same text as sumLower(). Edit both, or the same amount will be labelled in two ways.
QString StockTextsKk::worth(const QString& sum) const {
    return QStringLiteral("сомасы ") + sum;
}
QString StockTextsKk::balanceAfter(const QString& qty) const {
    return QStringLiteral("Кейінгі қалдық: ") + qty;
}
// Differs from balanceAfter() by the missing colon, to keep a tight line short.
QString StockTextsKk::balanceAfterShort(const QString& qty) const {
    return QStringLiteral("Кейінгі қалдық ") + qty;
}
// Shown when a movement was posted later than it happened, the case that movementsRule() explains.
QString StockTextsKk::postedLater(const QString& dateTime) const {
    return QStringLiteral("Кейінірек өткізілді: ") + dateTime;
}
QString StockTextsKk::postedByName(const QString& name) const {
    return QStringLiteral("Өткізген: ") + name;
}
QString StockTextsKk::itemReportOf(const QString& item) const {
    return QStringLiteral("Тауар есебі: ") + item;
}
// Without the colon of itemReportOf(), since Windows does not accept a colon in a file name. The
// item name is added unchanged.
QString StockTextsKk::itemReportFile(const QString& item) const {
    return QStringLiteral("Тауар есебі ") + item;
}
// Says that the report goes by the operation's own date. Without this remark a late posting would
// look like an error in the period.
QString StockTextsKk::itemReportNote(const QString& period, const QString& warehouse) const {
    return period + QStringLiteral(" · ") + warehouse + QStringLiteral(" · операцияның өз күні бойынша");
}
QString StockTextsKk::movementsCount(int n) const {
    return QStringLiteral("қозғалыс: ") + textsCount(n);
}
QString StockTextsKk::qtyIn(const QString& unit) const {
    return QStringLiteral("Мөлшері, ") + unit;
}
QString StockTextsKk::balanceAfterIn(const QString& unit) const {
    return QStringLiteral("Кейінгі қалдық, ") + unit;
}
// Makes the same point as itemReportNote() but spells out the contrast: the date of the operation
// and not the day it was entered in the program.
QString StockTextsKk::turnoverPeriod(const QString& period) const {
    return period + QStringLiteral(" · бағдарламаға енгізілген күн емес, операцияның өз күні бойынша");
}
QString StockTextsKk::turnoverFile(const QString& scope) const {
    return QStringLiteral("Айналым ведомосы ") + scope;
}
QString StockTextsKk::kindQty(const QString& kind) const {
    return kind + QStringLiteral(", мөлшері");
}
// Adds the supplier's invoice number to the document's name. docWithInvoice("Кіріс", "15") gives
// "Кіріс, № 15 жүкқұжат".
QString StockTextsKk::docWithInvoice(const QString& document, const QString& no) const {
    return document + QStringLiteral(", № ") + no + QStringLiteral(" жүкқұжат");
}
// Explains the figure in the list: it is the number of times a balance fell below zero, across the
// warehouses of the branch, and not the size of the shortfall. negativeCases() words that count.
QString StockTextsKk::negativesNote(const QString& period) const {
    return period + QStringLiteral(" · филиалдың барлық қоймасы: қалдық нөлден неше рет төмен түсті. "
                                   "Қозғалыстарды көру үшін позицияны басыңыз");
}
QString StockTextsKk::negativeLast(const QString& dateTime) const {
    return QStringLiteral("Соңғы рет ") + dateTime;
}
QString StockTextsKk::whereUsedOf(const QString& item) const {
    return QStringLiteral("Қайда қолданылады: ") + item;
}
QString StockTextsKk::recipesCount(int n) const {
    return QStringLiteral("Техкарта саны: ") + textsCount(n);
}
QString StockTextsKk::modifiersCount(int n) const {
    return QStringLiteral("модификатор: ") + textsCount(n);
}
QString StockTextsKk::packagingCount(int n) const {
    return QStringLiteral("қаптама ережесі: ") + textsCount(n);
}
// Lower case for the middle of a line; fromMoment() says the same with a capital.
QString StockTextsKk::effectiveFrom(const QString& date) const {
    return QStringLiteral("басталуы: ") + date;
}
// Asks what to put in place of the item. The item named in the quotes is the one to be replaced,
// not the replacement.
QString StockTextsKk::replaceWith(const QString& item) const {
    return QStringLiteral("«") + item + QStringLiteral("» орнына не қою керек");
}
// Reports a finished replacement: in how many recipes, and from when the new versions apply.
// willReplace() and replaceIn() are worded for the time before it.
QString StockTextsKk::replacedIn(int n, const QString& date) const {
    return QStringLiteral("Техкарталарда ауыстырылды: ") + textsCount(n) +
           QStringLiteral(". Жаңа нұсқалардың күшіне енуі: ") + date;
}
// Old item first, new item second. Mixing them up would describe the reverse of what is about to
// happen, and at the moment of confirmation.
QString StockTextsKk::willReplace(const QString& item, const QString& replacement) const {
    return QStringLiteral("«") + item + QStringLiteral("» орнына «") + replacement +
           QStringLiteral("» қойылады");
}
QString StockTextsKk::fromMoment(const QString& dateTime) const {
    return QStringLiteral("Басталуы: ") + dateTime;
}
QString StockTextsKk::newVersions(int n) const {
    return QStringLiteral("Жаңа нұсқалар: ") + textsCount(n);
}
// The number of recipes left as they are. Next to newVersions() it shows the user that the
// replacement is not complete.
QString StockTextsKk::wontReplace(int n) const {
    return QStringLiteral("Ауыстырылмайды: ") + textsCount(n);
}
QString StockTextsKk::replaceIn(int n) const {
    return QStringLiteral("Техкарталарда ауыстыру: ") + textsCount(n);
}
// Names the version that the new one grows out of. With "3" it reads "3-нұсқадан жаңа нұсқа", so
// version is a bare number here as well.
QString StockTextsKk::newFromVersion(const QString& version, const QString& line) const {
    return version + QStringLiteral("-нұсқадан жаңа нұсқа · ") + line;
}
QString StockTextsKk::station(const QString& name) const {
    return QStringLiteral("«") + name + QStringLiteral("» станциясы");
}
// The noun keeps its singular form after a number in Kazakh, so one text serves 1 and 30.
QString StockTextsKk::days(int n) const {
    return textsCount(n) + QStringLiteral(" күн");
}
// Takes a count of preps, while needMake() takes a formatted quantity of one prep. The words are
// the same, so the argument alone tells "3 kinds" from "3 kg".
QString StockTextsKk::needToMake(int n) const {
    return QStringLiteral("Дайындау керек: ") + textsCount(n);
}
QString StockTextsKk::needMake(const QString& qty) const {
    return QStringLiteral("Дайындау керек: ") + qty;
}
// The two inputs of the rule in parNote(). A balance of 4 kg and a norm of 10 kg let the reader
// see why 6 kg are asked for.
QString StockTextsKk::balanceNorm(const QString& balance, const QString& norm) const {
    return QStringLiteral("Қалдық ") + balance + QStringLiteral(" · норма ") + norm;
}
QString StockTextsKk::lastMade(const QString& dateTime, const QString& name) const {
    return QStringLiteral("соңғы рет: ") + dateTime + QStringLiteral(", ") + name;
}
// Lower-case form for the middle of a line; trimsTitle() is the same text with a capital.
QString StockTextsKk::trimsLower(const QString& item) const {
    return QStringLiteral("кесінділер: ") + item;
}
QString StockTextsKk::trimsTitle(const QString& item) const {
    return QStringLiteral("Кесінділер: ") + item;
}
// Starts with the word from made(), so the dialog can be recognised by the button that opened it.
// The literals are separate.
QString StockTextsKk::madeTitle(const QString& item) const {
    return QStringLiteral("Дайындадым: ") + item;
}
// Asks for the real yield, not the planned one. normIn() words the planned figure beside it.
QString StockTextsKk::howMuchMade(const QString& unit) const {
    return QStringLiteral("Нақты шығым, ") + unit;
}
QString StockTextsKk::normIn(const QString& unit) const {
    return QStringLiteral("Нормасы, ") + unit;
}
// How much of a raw material was taken. The item stays uninflected in quotes, and the unit comes
// last as in the other field titles.
QString StockTextsKk::tookRaw(const QString& item, const QString& unit) const {
    return QStringLiteral("«") + item + QStringLiteral("» алынды, ") + unit;
}
QString StockTextsKk::usefulTrims(const QString& item, const QString& unit) const {
    return QStringLiteral("«") + item + QStringLiteral("» қайтарылатын қалдықтары, ") + unit;
}
// Here lines is a ready list that goes in before the full stop, so it should have none at its end.
// The closing sentence repeats the rule from wasteNote().
QString StockTextsKk::recipeNorm(const QString& qty, const QString& lines) const {
    return QStringLiteral("Техкарта бойынша ") + qty + QStringLiteral(" үшін: ") + lines +
           QStringLiteral(". Қалдықтар ЖФ өзіндік құнында қалады");
}
// A fragment that starts with a comma and is meant to be added to another text. pct comes without
// the sign, which is appended after a space.
QString StockTextsKk::lossPct(const QString& pct) const {
    return QStringLiteral(", шығын ") + pct + QStringLiteral(" %");
}
QString StockTextsKk::parTitle(const QString& item) const {
    return QStringLiteral("Қалдық нормасы: ") + item;
}
// Who, when and why in one line. The name follows the time, and the reason comes after a second
// colon.
QString StockTextsKk::batchReversed(const QString& dateTime, const QString& name,
                                    const QString& reason) const {
    return QStringLiteral("Күші жойылды: ") + dateTime + QStringLiteral(", ") + name + QStringLiteral(": ") +
           reason;
}
QString StockTextsKk::labelSent(const QString& printers) const {
    return QStringLiteral("Жапсырма ") + printers + QStringLiteral(" принтеріне жіберілді");
}
QString StockTextsKk::reverseOutputTitle(const QString& item) const {
    return QStringLiteral("Шығарылымның күшін жою: ") + item;
}
QString StockTextsKk::wasteBatchesTitle(const QString& name) const {
    return name + QStringLiteral(": шығарылымдар");
}
// The number counts the groups beyond the one that is named. For four groups in total, n is 3.
QString StockTextsKk::groupsMore(const QString& name, int n) const {
    return name + QStringLiteral(" және тағы ") + textsCount(n);
}
// The same count in three shapes: singular with a capital here, lower case in itemsLower(), and
// plural in linesTitle().
QString StockTextsKk::itemsChip(int n) const {
    return QStringLiteral("Позиция: ") + textsCount(n);
}
QString StockTextsKk::groupsChip(int n) const {
    return QStringLiteral("Топ: ") + textsCount(n);
}
QString StockTextsKk::prepsCount(int n) const {
    return QStringLiteral("ЖФ: ") + textsCount(n);
}
QString StockTextsKk::groupsList(const QString& list) const {
    return QStringLiteral("Топтар: ") + list;
}
QString StockTextsKk::sumIs(const QString& sum) const {
    return QStringLiteral("Сома: ") + sum;
}
QString StockTextsKk::totalItems(int n) const {
    return QStringLiteral("Жиыны, позиция: ") + textsCount(n);
}
// A good result of the check, with the remark that the system still makes the final check when
// posting. Without it the user could take this for a guarantee.
QString StockTextsKk::checkOk(int n, const QString& sum) const {
    return QStringLiteral("Позиция: ") + textsCount(n) + QStringLiteral(", сомасы ") + sum +
           QStringLiteral(". Өткізу кезінде жүйе түпкілікті тексереді.");
}
// The list of items comes first and is followed by a full stop, so it should not end with one. The
// text then gives the rule and the remedy, to remove those items.
QString StockTextsKk::blockedText(const QString& items) const {
    return items + QStringLiteral(". Қоймада олар бойынша қозғалыстар бар, ал бастапқы қалдық бір рет және "
                                  "алғашқы қозғалысқа дейін енгізіледі. Оларды құжаттан алып тастаңыз.");
}
QString StockTextsKk::fileTitle(const QString& fileName) const {
    return fileName + QStringLiteral(" файлы");
}
// Readable rows and their sum come first, rejected rows last. The sum belongs to the good rows, so
// it does not have to match the total of the file.
QString StockTextsKk::importSummary(int good, const QString& sum, int bad) const {
    return QStringLiteral("Түсінікті жолдар: ") + textsCount(good) + QStringLiteral(", сомасы ") + sum +
           QStringLiteral(". Түсініксіз жолдар: ") + textsCount(bad) + QStringLiteral(".");
}
// Puts the row number before a problem text such as csvRepeat() or csvBadQty(). For row 7 the line
// starts with "7-жол: ".
QString StockTextsKk::rowProblem(int row, const QString& problem) const {
    return textsCount(row) + QStringLiteral("-жол: ") + problem;
}
QString StockTextsKk::addToDocument(int n) const {
    return QStringLiteral("Құжатқа қосу: ") + textsCount(n);
}
QString StockTextsKk::csvNoItem(const QString& item) const {
    return QStringLiteral("«") + item + QStringLiteral("» позициясы қоймада жоқ");
}
// One name matches several items, so the name cannot decide. The code is asked for, as tableHint()
// accepts a code or a name in that column.
QString StockTextsKk::csvSeveral(const QString& item) const {
    return QStringLiteral("«") + item +
           QStringLiteral("» атауына бірнеше позиция сәйкес келеді: кодын көрсетіңіз");
}
// Covers text that is not a number, zero and negative values at once, so "abc", "0" and "-2" fit
// the same message.
QString StockTextsKk::csvBadQty(const QString& qty) const {
    return QStringLiteral("«") + qty + QStringLiteral("» мөлшері нөлден үлкен сан емес");
}
// Lists the units that would be accepted, already joined into one string, so the user can correct
// the cell without looking the item up.
QString StockTextsKk::csvBadUnit(const QString& unit, const QString& allowed) const {
    return QStringLiteral("«") + unit + QStringLiteral("» бірлігі позицияға сәйкес келмейді (болады: ") +
           allowed + QStringLiteral(")");
}
// As for a quantity, the price must be above zero. It also gives the limit of four digits after
// the comma, the same as openingPriceHelp().
QString StockTextsKk::csvBadPrice(const QString& price) const {
    return QStringLiteral("«") + price +
           QStringLiteral("» бағасы нөлден үлкен сан емес (үтірден кейін төрт таңбаға дейін)");
}
// Kind and balance in one line. While a count hides the balance, hiddenLine() is the matching
// text.
QString StockTextsKk::typeAndQty(const QString& kind, const QString& qty) const {
    return kind + QStringLiteral(" · қалдық ") + qty;
}
// Turns a unit code into a Kazakh word. No code gives an empty string, so the result can be joined
// to a text without a check, though the space around it then remains.
QString StockTextsKk::unit(const std::optional<QString>& code) const {
    if (!code)
        return QString();
    // Package words come from this table, which is built on the first call and kept. Codes not
    // listed here go on to the shared strings for Kazakh.
    static const TextMap packages{
        {QStringLiteral("box"), QStringLiteral("қорап")},
        {QStringLiteral("jar"), QStringLiteral("құты")},
        {QStringLiteral("bag"), QStringLiteral("қап")},
        {QStringLiteral("bucket"), QStringLiteral("шелек")},
        {QStringLiteral("pack"), QStringLiteral("қаптама")},
        {QStringLiteral("bottle"), QStringLiteral("бөтелке")},
    };
    // A word from the table wins over the shared one. value_or() receives a ready argument, so the
    // shared lookup runs even when the table has the code; it is harmless but not free.
    return packages.value(*code).value_or(TabroStrings::forLanguage(QStringLiteral("kk")).unit(*code));
}
// Joins a quantity and its unit word: "2" and "box" give "2 қорап". The third parameter has no
// name because this language does not use it; it stays in the signature to match the declaration.
QString StockTextsKk::inputQty(const QString& qty, const QString& unit, std::optional<qint64>) const {
    // U+00A0 is a no-break space, so a line cannot wrap between the number and its unit. this-> is
    // needed because the parameter named unit hides the method of that name.
    return qty + QChar(0x00A0) + this->unit(unit);
}
// Grams, millilitres and pieces have an ending of their own, written into three fixed sentences.
// Other units keep their word in quotes and the ending goes on the word for unit, so "box" gives
// "«қорап» бірлігімен сақталады".
QString StockTextsKk::storedIn(const QString& unit) const {
    if (unit == u"g")
        return QStringLiteral("Граммен сақталады");
    if (unit == u"ml")
        return QStringLiteral("Миллилитрмен сақталады");
    if (unit == u"pcs")
        return QStringLiteral("Данамен сақталады");
    return QStringLiteral("«") + this->unit(unit) + QStringLiteral("» бірлігімен сақталады");
}
// An unlisted code gives an empty string, so a new type shows as a blank and not as a wrong name.
QString StockTextsKk::itemType(const QString& code) const {
    static const TextMap table{
        {QStringLiteral("RAW"), QStringLiteral("Шикізат")},
        {QStringLiteral("SEMI_FINISHED"), QStringLiteral("Жартылай фабрикаттар")},
        {QStringLiteral("PACKAGING"), QStringLiteral("Қаптама")},
        {QStringLiteral("CONSUMABLE"), QStringLiteral("Шығын материалдары")},
    };
    return table.value(code).value_or(QString());
}
// Turns a document code into its name, with the general word for "document" when the code is not
// listed. documentNo(), postDocumentTitle() and lateChange() build on it, so a changed name shows
// up in their texts too.
QString StockTextsKk::documentType(const QString& code) const {
    static const TextMap table{
        {QStringLiteral("RECEIPT"), QStringLiteral("Кіріс жүкқұжаты")},
        {QStringLiteral("WRITE_OFF"), QStringLiteral("Есептен шығару актісі")},
        {QStringLiteral("OPENING_BALANCE"), QStringLiteral("Бастапқы қалдықтарды енгізу")},
        {QStringLiteral("TRANSFER"), QStringLiteral("Ішкі ауыстыру")},
        {QStringLiteral("PROCESSING"), QStringLiteral("Қайта өңдеу актісі")},
        {QStringLiteral("TRANSFER_SETTLEMENT"), QStringLiteral("Ауыстыруды жабу")},
        {QStringLiteral("PRODUCTION"), QStringLiteral("Дайындау актісі")},
        {QStringLiteral("CONSUMPTION"), QStringLiteral("Тапсырыс бойынша жұмсау")},
        {QStringLiteral("PACKAGING"), QStringLiteral("Тапсырыс қаптамасы")},
        {QStringLiteral("INVENTORY_ADJUSTMENT"), QStringLiteral("Түгендеу қорытындысы")},
        {QStringLiteral("SUPPLIER_RETURN"), QStringLiteral("Жеткізушіге қайтару")},
        {QStringLiteral("REVERSAL"), QStringLiteral("Құжаттың күшін жою")},
        {QStringLiteral("NO_REVENUE"), QStringLiteral("Мекеме есебінен")},
    };
    return table.value(code).value_or(QStringLiteral("Құжат"));
}
// Name and number together: "RECEIPT" and "15" give "Кіріс жүкқұжаты № 15". An unlisted type still
// gives a readable "Құжат № 15".
QString StockTextsKk::documentNo(const QString& type, const QString& no) const {
    return documentType(type) + QStringLiteral(" № ") + no;
}
// Returns an empty optional for an unlisted status instead of a default word. The caller decides
// what to show, and must check before using the value.
std::optional<QString> StockTextsKk::documentStatus(const QString& code) const {
    static const TextMap table{
        {QStringLiteral("DRAFT"), QStringLiteral("Жоба")},
        {QStringLiteral("POSTED"), QStringLiteral("Өткізілді")},
        {QStringLiteral("CANCELLED"), QStringLiteral("Жойылды")},
        {QStringLiteral("DISPATCHED"), QStringLiteral("Жолда")},
        {QStringLiteral("RECEIVED"), QStringLiteral("Қабылданды")},
        {QStringLiteral("PARTIAL"), QStringLiteral("Ішінара қабылданды")},
    };
    return table.value(code);
}
// Tells where a document made by another process has to be corrected. The argument is the kind of
// source, not the document type, although some codes look alike. Order items and packaging share
// one text, and so do transfers and their settlement.
QString StockTextsKk::processHint(const QString& source) const {
    static const TextMap table{
        {QStringLiteral("GOODS_RECEIPT"),
         QStringLiteral("Сатып алу қабылдауы бойынша кіріс жеткізушіге қайтару "
                        "арқылы түзетіледі («Сатып алу» бөлімі)")},
        {QStringLiteral("SUPPLIER_RETURN"),
         QStringLiteral("Жеткізушіге қайтару арқылы жасалған: сол жерде түзетіледі")},
        {QStringLiteral("INVENTORY_SESSION"),
         QStringLiteral("Түгендеу қорытындысы: келесі түгендеумен түзетіледі")},
        {QStringLiteral("ORDER_ITEM"), QStringLiteral("Тапсырыс бойынша жұмсау: тапсырыста түзетіледі")},
        {QStringLiteral("PACKAGING"), QStringLiteral("Тапсырыс бойынша жұмсау: тапсырыста түзетіледі")},
        {QStringLiteral("PRODUCTION_BATCH"), QStringLiteral("Дайындау актісі арқылы жасалған")},
        {QStringLiteral("TRANSFER"), QStringLiteral("Қоймалар арасындағы ауыстыру арқылы жасалған")},
        {QStringLiteral("TRANSFER_SETTLEMENT"),
         QStringLiteral("Қоймалар арасындағы ауыстыру арқылы жасалған")},
    };
    // For an unlisted source it says just that the system made the document, without suggesting a
    // way to correct it.
    return table.value(source).value_or(QStringLiteral("Жүйе жасаған"));
}
// Names a single movement, which is finer than the document: a transfer has an outgoing and an
// incoming side with separate names. RECEIPT, for one, is an income here and an invoice in
// documentType().
QString StockTextsKk::movementType(const QString& code) const {
    static const TextMap table{
        {QStringLiteral("OPENING_BALANCE"), QStringLiteral("Бастапқы қалдық")},
        {QStringLiteral("RECEIPT"), QStringLiteral("Түсім")},
        {QStringLiteral("PRODUCTION_CONSUMPTION"), QStringLiteral("Тағамдарға жұмсалды")},
        {QStringLiteral("PACKAGING_CONSUMPTION"), QStringLiteral("Тапсырыстар қаптамасы")},
        {QStringLiteral("PRODUCTION_ISSUE"), QStringLiteral("Өндіріске берілді")},
        {QStringLiteral("PRODUCTION_OUTPUT"), QStringLiteral("Шығару")},
        {QStringLiteral("WRITE_OFF"), QStringLiteral("Есептен шығару")},
        {QStringLiteral("TRANSFER_OUT"), QStringLiteral("Басқа қоймаға жөнелтілді")},
        {QStringLiteral("TRANSFER_IN"), QStringLiteral("Басқа қоймадан алынды")},
        {QStringLiteral("RETURN_TO_SUPPLIER"), QStringLiteral("Жеткізушіге қайтару")},
        {QStringLiteral("CUSTOMER_RETURN"), QStringLiteral("Қонақтан қайтару")},
        {QStringLiteral("INVENTORY_LOSS"), QStringLiteral("Түгендеу бойынша жетіспеушілік")},
        {QStringLiteral("INVENTORY_GAIN"), QStringLiteral("Түгендеу бойынша артық")},
        {QStringLiteral("REVERSAL"), QStringLiteral("Құжаттың күшін жою")},
        {QStringLiteral("CORRECTION"), QStringLiteral("Түзету")},
        {QStringLiteral("REVALUATION"), QStringLiteral("Қалдықты қайта бағалау")},
    };
    return table.value(code).value_or(QStringLiteral("Қозғалыс"));
}
// Groups income for reports. Its codes are not those of movementType(): the opening balance is
// OPENING here and OPENING_BALANCE there, so the two tables cannot be merged by code.
QString StockTextsKk::incomingKind(const QString& code) const {
    static const TextMap table{
        {QStringLiteral("OPENING"), QStringLiteral("Бастапқы қалдықтарды енгізу")},
        {QStringLiteral("RECEIPT"), QStringLiteral("Түсім")},
        {QStringLiteral("PRODUCTION_OUTPUT"), QStringLiteral("Шығару")},
        {QStringLiteral("TRANSFER_IN"), QStringLiteral("Басқа қоймадан")},
        {QStringLiteral("INVENTORY_GAIN"), QStringLiteral("Түгендеу артығы")},
    };
    return table.value(code).value_or(QString());
}
// The outgoing side of the same reports. The labels are short and rely on being read as an
// outflow: INVENTORY_LOSS is simply "count" here.
QString StockTextsKk::outgoingKind(const QString& code) const {
    static const TextMap table{
        {QStringLiteral("SALE"), QStringLiteral("Сату")},
        {QStringLiteral("PRODUCTION_ISSUE"), QStringLiteral("Өндіріске босату")},
        {QStringLiteral("WRITE_OFF"), QStringLiteral("Есептен шығару")},
        {QStringLiteral("INVENTORY_LOSS"), QStringLiteral("Түгендеу")},
        {QStringLiteral("TRANSFER_OUT"), QStringLiteral("Ауыстыру")},
        {QStringLiteral("SUPPLIER_RETURN"), QStringLiteral("Қайтару")},
    };
    return table.value(code).value_or(QString());
}
QString StockTextsKk::reportKind(const QString& code) const {
    // REVALUATION is neither income nor outflow and stands in neither of the two tables, so it is
    // answered first. The other codes go on to _incomingOrOutgoing().
    if (code == u"REVALUATION")
        return QStringLiteral("Қайта бағалау");
    return _incomingOrOutgoing(code);
}
// OTHER is a listed reason with its own word, so an empty optional means a code that this table
// does not know and not "other".
std::optional<QString> StockTextsKk::writeOffReason(const QString& code) const {
    static const TextMap table{
        {QStringLiteral("SPOILAGE"), QStringLiteral("Бүліну")},
        {QStringLiteral("EXPIRY"), QStringLiteral("Жарамдылық мерзімі өтті")},
        {QStringLiteral("PRODUCTION_WASTE"), QStringLiteral("Дайындау кезіндегі ақау")},
        {QStringLiteral("DAMAGE"), QStringLiteral("Зақымдану, сыну")},
        {QStringLiteral("STAFF_MEAL"), QStringLiteral("Қызметкерлер тамағы")},
        {QStringLiteral("OTHER"), QStringLiteral("Басқа")},
    };
    return table.value(code);
}
// There is no OTHER entry here, and the default covers it. A new return reason would therefore
// show as "other" until it is added to the table.
QString StockTextsKk::returnReason(const QString& code) const {
    static const TextMap table{
        {QStringLiteral("DEFECT"), QStringLiteral("Ақау")},
        {QStringLiteral("EXPIRED"), QStringLiteral("Мерзімі өтті")},
        {QStringLiteral("WRONG_ITEM"), QStringLiteral("Басқа тауар")},
        {QStringLiteral("OVER_DELIVERY"), QStringLiteral("Тапсырыстан артық")},
    };
    return table.value(code).value_or(QStringLiteral("Басқа"));
}
// Possible causes of a count difference. UNKNOWN is a real choice, "reason unknown", and must not
// be confused with an unlisted code, which gives an empty optional.
std::optional<QString> StockTextsKk::varianceReason(const QString& code) const {
    static const TextMap table{
        {QStringLiteral("UNPOSTED_RECEIPT"), QStringLiteral("Кіріс өткізілмеген")},
        {QStringLiteral("UNPOSTED_WRITEOFF"), QStringLiteral("Есептен шығару өткізілмеген")},
        {QStringLiteral("TRANSFER_MISMATCH"), QStringLiteral("Ауыстыру қатесі")},
        {QStringLiteral("UNIT_CONVERSION"), QStringLiteral("Бірлік қатесі")},
        {QStringLiteral("RECIPE_NORM"), QStringLiteral("Техкарта нормасы")},
        {QStringLiteral("YIELD_VARIANCE"), QStringLiteral("ЖФ нақты шығымы")},
        {QStringLiteral("COUNT_ERROR"), QStringLiteral("Санау қатесі")},
        {QStringLiteral("UNKNOWN"), QStringLiteral("Себебі белгісіз")},
    };
    return table.value(code);
}
// The life of a count, listed in the order it usually runs, from draft through counting and review
// to closed. Some codes also occur in documentStatus(), but a count has more steps, so the tables
// stay separate.
std::optional<QString> StockTextsKk::inventoryStatus(const QString& code) const {
    static const TextMap table{
        {QStringLiteral("DRAFT"), QStringLiteral("Жоба")},
        {QStringLiteral("PREPARED"), QStringLiteral("Тізім дайын")},
        {QStringLiteral("COUNTING"), QStringLiteral("Санақ жүріп жатыр")},
        {QStringLiteral("RECOUNT_REQUIRED"), QStringLiteral("Қайта санау керек")},
        {QStringLiteral("REVIEW"), QStringLiteral("Қорытынды тексерілуде")},
        {QStringLiteral("APPROVED"), QStringLiteral("Бекітілді")},
        {QStringLiteral("POSTED"), QStringLiteral("Өткізілді")},
        {QStringLiteral("CLOSED"), QStringLiteral("Жабық")},
        {QStringLiteral("CANCELLED"), QStringLiteral("Жойылды")},
    };
    return table.value(code);
}
// Words for the state of a recipe version. APPROVED and ACTIVE are different states here: one is
// accepted, the other is in use.
QString StockTextsKk::recipeVersion(const QString& code) const {
    static const TextMap table{
        {QStringLiteral("DRAFT"), QStringLiteral("Жоба")},
        {QStringLiteral("ON_REVIEW"), QStringLiteral("Тексеруде")},
        {QStringLiteral("APPROVED"), QStringLiteral("Бекітілді")},
        {QStringLiteral("ACTIVE"), QStringLiteral("Әрекет етеді")},
    };
    return table.value(code).value_or(QString());
}
QString StockTextsKk::scope(const QString& code) const {
    static const TextMap table{
        {QStringLiteral("NETWORK"), QStringLiteral("Бүкіл желі")},
        {QStringLiteral("CITY"), QStringLiteral("Қала")},
        {QStringLiteral("RESTAURANT"), QStringLiteral("Филиал")},
    };
    return table.value(code).value_or(QString());
}
// The key "30" is text, not a number. A key outside the table counts as a period of the user's
// own, so a mistyped preset would be shown as a custom one.
QString StockTextsKk::periodPreset(const QString& key) const {
    static const TextMap table{
        {QStringLiteral("week"), QStringLiteral("Апта")},
        {QStringLiteral("month"), QStringLiteral("Ай")},
        {QStringLiteral("30"), QStringLiteral("30 күн")},
    };
    return table.value(key).value_or(QStringLiteral("Өз кезеңі"));
}
// Without a name it speaks of "another warehouse". With one, the name stays unchanged in quotes
// and the ending for "from" goes on the word for warehouse, so no name has to be inflected.
QString StockTextsKk::fromWarehouse(const std::optional<QString>& name) const {
    if (!name)
        return QStringLiteral("Басқа қоймадан");
    return QStringLiteral("«") + *name + QStringLiteral("» қоймасынан");
}
// The counterpart of fromWarehouse(), with the ending for "to". The two differ by a few letters
// that turn the direction round.
QString StockTextsKk::toWarehouse(const std::optional<QString>& name) const {
    if (!name)
        return QStringLiteral("Басқа қоймаға");
    return QStringLiteral("«") + *name + QStringLiteral("» қоймасына");
}
// Builds the question from the document's name, so "WRITE_OFF" asks about «Есептен шығару актісі».
// An unlisted type leaves the general word in the quotes.
QString StockTextsKk::postDocumentTitle(const QString& type) const {
    return QStringLiteral("«") + documentType(type) + QStringLiteral("» құжатын өткізу керек пе?");
}
// The confirmation before goods are sent. A missing name is replaced by the word for sender or
// receiver, still in quotes, so the sentence stays whole. It says that the cost is that of the
// sending warehouse and that a sent transfer can be undone just by reversing it.
QString StockTextsKk::dispatchText(const std::optional<QString>& from,
                                   const std::optional<QString>& to) const {
    return QStringLiteral("Тауар «") + from.value_or(QStringLiteral("жіберуші")) +
           QStringLiteral("» қоймасынан ондағы бірлік өзіндік құнымен шығып, «") +
           to.value_or(QStringLiteral("алушы")) +
           QStringLiteral("» қабылдағанша жолда болады. Жөнелтілген ауыстыру өзгермейді: қатені ауыстырудың "
                          "күшін жою арқылы түзетеді.");
}
// For a transfer that was already accepted: the goods go back, so they must still be at the
// receiver. If part of them has been used, this condition is not met. The default words carry
// their case endings already.
QString StockTextsKk::reverseReceivedTransfer(const std::optional<QString>& receiver,
                                              const std::optional<QString>& senderWarehouse) const {
    return QStringLiteral("Тауар «") + receiver.value_or(QStringLiteral("алушыдан")) + QStringLiteral("» «") +
           senderWarehouse.value_or(QStringLiteral("жіберуші қоймасына")) +
           QStringLiteral("» қайтады. Ол алушы қоймасында әлі болуы керек. Ауыстыру тарихта қалады");
}
// For goods still on the way. No receiver is named, as nothing was accepted, and the text warns
// that acceptance will no longer be possible.
QString StockTextsKk::reverseTransitTransfer(const std::optional<QString>& senderWarehouse) const {
    return QStringLiteral("Жолдағы тауар «") +
           senderWarehouse.value_or(QStringLiteral("жіберуші қоймасына")) +
           QStringLiteral("» қайтады, оны енді қабылдауға болмайды. Ауыстыру тарихта қалады");
}
QString StockTextsKk::hvAction(const QString& action) const {
    static const TextMap table{
        {QStringLiteral("SAVE"), QStringLiteral("Өзгертілді")},
        {QStringLiteral("UNPOST"), QStringLiteral("Жобаға қайтарылды")},
        {QStringLiteral("POST"), QStringLiteral("Қайта өткізілді")},
        {QStringLiteral("DELETE"), QStringLiteral("Жойылды")},
        {QStringLiteral("RESTORE"), QStringLiteral("Жою болдырылмады")},
    };
    // An unlisted action is shown as its raw code. The other tables use a default word, an empty
    // string or an empty optional, but a history line should still show that something was done.
    return table.value(action).value_or(action);
}
// The same text as versionReason(); change them together.
QString StockTextsKk::hvReason(const QString& reason) const {
    return QStringLiteral("Себебі: ") + reason;
}
// Grows with what is known. With both values it reads "Өткен кіріс 05.03, A: 500 ₸"; without the
// supplier the price follows the date directly, and without both just the date is left.
QString StockTextsKk::rcLastReceipt(const QString& date, const std::optional<QString>& supplier,
                                    const std::optional<QString>& price) const {
    QString text = QStringLiteral("Өткен кіріс ") + date;
    if (supplier)
        text += QStringLiteral(", ") + *supplier;
    if (price)
        text += QStringLiteral(": ") + *price;
    return text;
}
// Two kinds of earlier receipt can clash with the new one. A receipt on a supplier order is named
// by its invoice number, and a plain one reads the same as documentNo() gives for RECEIPT.
QString StockTextsKk::duplicateRow(bool byOrder, const QString& no) const {
    if (byOrder)
        return QStringLiteral("Жеткізушіге тапсырыс бойынша қабылдау · № ") + no +
               QStringLiteral(" жүкқұжат");
    return QStringLiteral("Кіріс жүкқұжаты № ") + no;
}
QString StockTextsKk::duplicateSubtitle(const QString& supplier, const QString& warehouse,
                                        const QString& dateTime) const {
    return supplier + QStringLiteral(" · ") + warehouse + QStringLiteral(" · түсті: ") + dateTime;
}
// Without a number it is a plain title. With one, the number is passed through shortDocumentNo()
// first and put before the word for return.
QString StockTextsKk::returnTitle(const std::optional<QString>& no) const {
    if (!no)
        return QStringLiteral("Қайтару");
    return shortDocumentNo(*no) + QStringLiteral(" қайтару");
}
// status is a word that is ready to show, such as the result of inventoryStatus(), which is also
// optional. An unlisted status therefore falls back to the title without one.
QString StockTextsKk::openCountTitle(const std::optional<QString>& status) const {
    if (!status)
        return QStringLiteral("Түгендеу жабылмаған");
    return QStringLiteral("Түгендеу жабылмаған: ") + *status;
}
QString StockTextsKk::countedLine(const QString& qty, const QString& dateTime, int attempts) const {
    QString text = QStringLiteral("Саналды: ") + qty + QStringLiteral(", ") + dateTime;
    // The number of counts is added from the second one on, because a single count is the normal
    // case. One attempt ends after the time, two add " (санау саны: 2)".
    if (attempts >= 2)
        text += QStringLiteral(" (санау саны: ") + textsCount(attempts) + QStringLiteral(")");
    return text;
}
// Describes a document that was dated before the count but posted after it. For a write-off with
// number 15 it reads "-2 кг: есептен шығару актісі 15, 10:00, санаудан кейін өткізілді: 12:30".
// The first time is that of the operation, the second that of the posting.
QString StockTextsKk::lateChange(const QString& qty, const QString& type, const std::optional<QString>& no,
                                 const QString& dateTime, const QString& postedAt) const {
    // The name stands in the middle of the line, so it is lowered. toLower() changes the whole
    // string; that suits the names in documentType(), which hold no abbreviations.
    QString text = qty + QStringLiteral(": ") + documentType(type).toLower();
    // The number is optional. Its leading space is added together with it, so without a number no
    // double space is left before the comma.
    if (no)
        text += u' ' + *no;
    return text + QStringLiteral(", ") + dateTime + QStringLiteral(", санаудан кейін өткізілді: ") + postedAt;
}
// The noun stays the same after any number, but the pronoun does not: "without it" for 1, "without
// them" otherwise. n == 0 would take the plural form.
QString StockTextsKk::skipUncountedTitle(int n) const {
    return textsCount(n) + (n == 1 ? QStringLiteral(" позиция саналмады. Онсыз аяқтау керек пе?")
                                   : QStringLiteral(" позиция саналмады. Оларсыз аяқтау керек пе?"));
}
// Same split as in the title, as the whole note speaks of "it" or "them". The meaning is equal in
// both: the balance stays, with neither shortage nor surplus, and the item is marked with the word
// from notRecounted(). Edit both branches.
QString StockTextsKk::skipUncountedNote(int n) const {
    if (n == 1)
        return QStringLiteral(
            "Оның қалдығы бұрынғыдай қалады: ол бойынша жетіспеушілік те, артық та болмайды. "
            "Түгендеуде ол «Түгенделмеді» деп белгіленеді.");
    return QStringLiteral(
        "Олардың қалдығы бұрынғыдай қалады: олар бойынша жетіспеушілік те, артық та болмайды. "
        "Түгендеуде олар «Түгенделмеді» деп белгіленеді.");
}
// The button has to agree with the question in skipUncountedTitle(), so it splits on the same
// condition.
QString StockTextsKk::finishWithout(int n) const {
    return n == 1 ? QStringLiteral("Онсыз аяқтау") : QStringLiteral("Оларсыз аяқтау");
}
QString StockTextsKk::notRecountedLine(int n) const {
    return textsCount(n) + QStringLiteral(" позиция, қалдығы бұрынғыдай");
}
// The kind follows a colon and is lowered to read as part of the line: "Сату" would become "сату".
// The labels in incomingKind() hold no abbreviations that this could spoil.
QString StockTextsKk::incomeOf(const QString& kind) const {
    return QStringLiteral("Түсім: ") + kind.toLower();
}
QString StockTextsKk::outgoOf(const QString& kind) const {
    return QStringLiteral("Шығыс: ") + kind.toLower();
}
QString StockTextsKk::negativesTotal(int n) const {
    return QStringLiteral("Барлығы ") + textsCount(n) + QStringLiteral(" жағдай");
}
QString StockTextsKk::negativeCases(int n) const {
    return textsCount(n) + QStringLiteral(" рет");
}
// The four view names come in pairs, a full one for a wide layout and a short one for a narrow
// one. The flag is the caller's decision; nothing is measured here.
QString StockTextsKk::viewPreps(bool wide) const {
    return wide ? QStringLiteral("Дайындау жоспары") : QStringLiteral("Жоспар");
}
QString StockTextsKk::viewJournal(bool wide) const {
    return wide ? QStringLiteral("Дайындау актілері") : QStringLiteral("Актілер");
}
QString StockTextsKk::viewWaste(bool wide) const {
    return wide ? QStringLiteral("Қалдықтар мен шығындар") : QStringLiteral("Қалдықтар");
}
QString StockTextsKk::viewLabels(bool wide) const {
    return wide ? QStringLiteral("Жапсырмалар") : QStringLiteral("Жапсырма");
}
// qty must bring its own unit, while the waste is given as a bare number of kilograms and gets its
// unit here. With 10 кг of dough and "0,5" the line ends in "қалдықтар 0,5 кг".
QString StockTextsKk::madeDone(const QString& qty, const QString& item,
                               const std::optional<QString>& wasteKg) const {
    QString text = QStringLiteral("Өткізілді: ") + qty + u' ' + item;
    if (wasteKg)
        text += QStringLiteral(", қалдықтар ") + *wasteKg + QStringLiteral(" кг");
    return text;
}
// Real waste against the norm. Both sums are needed for the comparison, so if one is missing the
// other is left out too and just the kilograms are shown. A sum on one side alone would look like
// a difference in money.
QString StockTextsKk::wasteLine(const QString& kg, const std::optional<QString>& sum, const QString& normKg,
                                const std::optional<QString>& normSum) const {
    if (!sum || !normSum)
        return kg + QStringLiteral(" кг; норма бойынша ") + normKg + QStringLiteral(" кг");
    return kg + QStringLiteral(" кг, ") + *sum + QStringLiteral("; норма бойынша ") + normKg +
           QStringLiteral(" кг, ") + *normSum;
}
// The two additions do not depend on each other, so there are four possible lines. The waste here
// must come with its unit, unlike in madeDone().
QString StockTextsKk::took(const QString& qty, const std::optional<QString>& sum,
                           const std::optional<QString>& waste) const {
    QString text = qty + QStringLiteral(" алынды");
    if (sum)
        text += QStringLiteral(", сомасы ") + *sum;
    if (waste)
        text += QStringLiteral(", қалдықтар ") + *waste;
    return text;
}
// The sum and the amount over the norm appear together or not at all, as in wasteLine(). The
// number of outputs stays in both cases, since it does not depend on prices.
QString StockTextsKk::wasteRow(const QString& kg, const std::optional<QString>& sum,
                               const std::optional<QString>& overNorm, const QString& outputs) const {
    if (!sum || !overNorm)
        return kg + QStringLiteral(" кг · шығарылым: ") + outputs;
    return kg + QStringLiteral(" кг, ") + *sum + QStringLiteral(" · нормадан тыс ") + *overNorm +
           QStringLiteral(" · шығарылым: ") + outputs;
}
// One output in the waste list. The part over the norm is added when it is known; a missing value
// leaves the line shorter and is not shown as zero.
QString StockTextsKk::wasteBatchLine(const QString& dateTime, const QString& name, const QString& kg,
                                     const std::optional<QString>& overNorm) const {
    QString text = dateTime + QStringLiteral(" · ") + name + QStringLiteral(" · қалдықтар ") + kg +
                   QStringLiteral(" кг");
    if (overNorm)
        text += QStringLiteral(", нормадан тыс ") + *overNorm;
    return text;
}
// Uses the multiplication sign and not the letter x. The unit is added once at the end and covers
// both sides.
QString StockTextsKk::sizeMm(const QString& width, const QString& height) const {
    return QStringLiteral("Өлшемі ") + width + QStringLiteral("×") + height + QStringLiteral(" мм");
}
// Names of the fields that can be put on a label. An unlisted code gives an empty string, so a new
// field needs an entry here before it can be shown by name.
QString StockTextsKk::labelField(const QString& code) const {
    static const TextMap table{
        {QStringLiteral("NAME"), QStringLiteral("Атауы")},
        {QStringLiteral("MADE_BY"), QStringLiteral("Кім дайындады")},
        {QStringLiteral("MADE_AT"), QStringLiteral("Шығарылған күні мен уақыты")},
        {QStringLiteral("EXPIRES_AT"), QStringLiteral("Жарамдылық мерзімі")},
        {QStringLiteral("WEIGHT"), QStringLiteral("Салмағы")},
        {QStringLiteral("LOT"), QStringLiteral("Партия нөмірі")},
    };
    return table.value(code).value_or(QString());
}
// "From ... to ..." needs case endings on the values themselves, and these depend on the last
// sound of the value. kkCase() adds the ablative to the start and the dative to the end, and the
// word for "until" that follows requires that dative.
QString StockTextsKk::range(const QString& from, const QString& to) const {
    return kkCase(from, KkCase::abl) + u' ' + kkCase(to, KkCase::dat) + QStringLiteral(" дейін");
}

// Worded here, not quoted: for a language review.
QString StockTextsKk::loadingStock() const {
    // Three loading texts of growing detail: loading() fits anywhere, while this one and
    // loadingItems() say what is being fetched.
    return QStringLiteral("Қойма жүктелуде");
}
QString StockTextsKk::loading() const {
    return QStringLiteral("Жүктелуде");
}
QString StockTextsKk::loadingItems() const {
    return QStringLiteral("Қойма позициялары жүктелуде");
}
QString StockTextsKk::noDocuments() const {
    return QStringLiteral("Әзірге құжаттар жоқ");
}
QString StockTextsKk::noTransfers() const {
    return QStringLiteral("Әзірге ауыстырулар жоқ");
}
QString StockTextsKk::noWriteOffs() const {
    return QStringLiteral("Әзірге есептен шығарулар жоқ");
}
QString StockTextsKk::openingBalances() const {
    return QStringLiteral("Бастапқы қалдықтар");
}
// Refers to the start of a day, where openingBalances() is the first balance ever entered.
// openingOfDayField() returns the same words for a form.
QString StockTextsKk::openingOfDayLabel() const {
    return QStringLiteral("Күн басындағы қалдықтар");
}
QString StockTextsKk::postedBy() const {
    return QStringLiteral("Өткізген");
}
// Same text as qtyField(). One is named for a column and the other for a field, and a new wording
// has to be made in both.
QString StockTextsKk::colQty() const {
    return QStringLiteral("Мөлшері");
}
QString StockTextsKk::qtyField() const {
    return QStringLiteral("Мөлшері");
}
// Same text as sumLabel(), and the possessive form of sum().
QString StockTextsKk::colSum() const {
    return QStringLiteral("Сомасы");
}
QString StockTextsKk::colItem() const {
    return QStringLiteral("Позиция атауы");
}
// Same word as warehouse(), so both change if the term does.
QString StockTextsKk::warehouseField() const {
    return QStringLiteral("Қойма");
}
QString StockTextsKk::commentField() const {
    return QStringLiteral("Түсініктеме");
}
// reasonLabel() repeats this word for read-only places, as commentLabel() does for commentField().
QString StockTextsKk::reasonField() const {
    return QStringLiteral("Себебі");
}
QString StockTextsKk::downloadExcel() const {
    return QStringLiteral("Excel жүктеп алу");
}
QString StockTextsKk::where() const {
    return QStringLiteral("Қайда");
}
QString StockTextsKk::when() const {
    return QStringLiteral("Қашан");
}
QString StockTextsKk::addItem() const {
    return QStringLiteral("Позиция қосу");
}
QString StockTextsKk::loadingDocument() const {
    return QStringLiteral("Құжат жүктелуде");
}
// Equal to documentFallback() and excelDocument(). Here it is the ordinary word and not a
// replacement for a missing name.
QString StockTextsKk::documentWord() const {
    return QStringLiteral("Құжат");
}
QString StockTextsKk::warehouse() const {
    return QStringLiteral("Қойма");
}
QString StockTextsKk::fromLabel() const {
    return QStringLiteral("Қайдан");
}
QString StockTextsKk::reasonLabel() const {
    return QStringLiteral("Себебі");
}
QString StockTextsKk::commentLabel() const {
    return QStringLiteral("Түсініктеме");
}
QString StockTextsKk::itemLabel() const {
    return QStringLiteral("Позиция атауы");
}
QString StockTextsKk::sumLabel() const {
    return QStringLiteral("Сомасы");
}
// colTotal() and all() return the same word, which means both "total" and "all" in Kazakh.
// Translating from here into another language would need two words.
QString StockTextsKk::totalLabel() const {
    return QStringLiteral("Барлығы");
}
// The same words as colInTransit() and as the DISPATCHED entry of documentStatus(), so a column, a
// label and a status agree.
QString StockTextsKk::inTransitLabel() const {
    return QStringLiteral("Жолда");
}
QString StockTextsKk::created() const {
    return QStringLiteral("Жасалды");
}
QString StockTextsKk::createdBy() const {
    return QStringLiteral("Жасаған");
}
QString StockTextsKk::whenArrived() const {
    return QStringLiteral("Қашан түсті");
}
QString StockTextsKk::whenSent() const {
    return QStringLiteral("Қашан жөнелтілді");
}
QString StockTextsKk::whenAccepted() const {
    return QStringLiteral("Қашан қабылданды");
}
QString StockTextsKk::whenWas() const {
    return QStringLiteral("Қашан болды");
}
QString StockTextsKk::whenSending() const {
    return QStringLiteral("Қашан жөнелтіледі");
}
QString StockTextsKk::invoiceNo() const {
    return QStringLiteral("Жүкқұжат нөмірі");
}
QString StockTextsKk::invoiceDateField() const {
    return QStringLiteral("Жүкқұжат күні");
}
QString StockTextsKk::fromField() const {
    return QStringLiteral("Қайдан");
}
QString StockTextsKk::colMovement() const {
    return QStringLiteral("Қозғалыс");
}
QString StockTextsKk::colTotal() const {
    return QStringLiteral("Барлығы");
}
QString StockTextsKk::colInTransit() const {
    return QStringLiteral("Жолда");
}
// Says what the button will do instead of a bare "yes". documentType() uses the same words for
// REVERSAL, the document that results.
QString StockTextsKk::reverseConfirm() const {
    return QStringLiteral("Құжаттың күшін жою");
}
QString StockTextsKk::otherReason() const {
    return QStringLiteral("басқа");
}
QString StockTextsKk::colSent() const {
    return QStringLiteral("Жөнелтілді");
}
// The same word as receivedDone() and as RECEIVED in documentStatus(). acceptedDone() is the
// longer form that names the transfer.
QString StockTextsKk::colAccepted() const {
    return QStringLiteral("Қабылданды");
}
QString StockTextsKk::receivedDone() const {
    return QStringLiteral("Қабылданды");
}
QString StockTextsKk::openDocument() const {
    return QStringLiteral("Құжатты ашу");
}
QString StockTextsKk::acceptedDone() const {
    return QStringLiteral("Ауыстыру қабылданды");
}
QString StockTextsKk::destinationHint() const {
    return QStringLiteral("Алушы қойма");
}
// Same text as whatOccurred(); the two have to be edited together to stay alike.
QString StockTextsKk::whatHappened() const {
    return QStringLiteral("Не болды");
}
QString StockTextsKk::whatOccurred() const {
    return QStringLiteral("Не болды");
}
QString StockTextsKk::repost() const {
    return QStringLiteral("Қайта өткізу");
}
QString StockTextsKk::invoiceDateLabel() const {
    return QStringLiteral("Жүкқұжат күні");
}
// Stands in for an invoice date that was not given and states the rule of rcInvoiceDateHelp().
// Lower case, as it follows a label.
QString StockTextsKk::asArrivalDate() const {
    return QStringLiteral("түскен күнмен бірдей");
}
QString StockTextsKk::writeOffReasonTitle() const {
    return QStringLiteral("Есептен шығару себебі");
}
// Speaks of the branch's date and time, for the same reason as rcArrivedHelp(): the user's own
// clock may show another hour.
QString StockTextsKk::otherDateTime() const {
    return QStringLiteral("Филиалдың басқа күні мен уақыты");
}
// Literally "in a package": the label for how much one package holds, the figure that
// editorNoteReceipt() says is kept in the document.
QString StockTextsKk::factor() const {
    return QStringLiteral("Қаптамада");
}
QString StockTextsKk::chTitle() const {
    return QStringLiteral("Құжат нұсқалары");
}
// Marks the version that is in force. openLatest() uses the same word with an ending, so they
// should be renamed together.
QString StockTextsKk::chActs() const {
    return QStringLiteral("Қолданыста");
}
QString StockTextsKk::chThis() const {
    return QStringLiteral("Осы құжат");
}
QString StockTextsKk::chOpen() const {
    return QStringLiteral("Ашу");
}
QString StockTextsKk::rvTitle() const {
    return QStringLiteral("Өткізілген құжатты өзгерту");
}
QString StockTextsKk::reviseReason() const {
    return QStringLiteral("Өзгерту себебі");
}
// One button for two steps, saving and posting again. Its label says so because the stock changes
// at once, unlike with saveDraft().
QString StockTextsKk::saveRevision() const {
    return QStringLiteral("Сақтап, қайта өткізу");
}
QString StockTextsKk::revise() const {
    return QStringLiteral("Өзгерту");
}
QString StockTextsKk::openLatest() const {
    return QStringLiteral("Қолданыстағысын ашу");
}
QString StockTextsKk::hvTitle() const {
    return QStringLiteral("Нұсқалар тарихы");
}
QString StockTextsKk::openSentDocument() const {
    return QStringLiteral("Жіберілген құжатты ашу");
}
QString StockTextsKk::suppliersLink() const {
    return QStringLiteral("Жеткізушілер");
}
// The supplier's own document number, the optional one from rcNumberHelp(), and not the number the
// program gives.
QString StockTextsKk::rcSupplierDocNo() const {
    return QStringLiteral("Жеткізуші құжатының №");
}
QString StockTextsKk::supplier() const {
    return QStringLiteral("Жеткізуші");
}
QString StockTextsKk::rcArrived() const {
    return QStringLiteral("Қашан әкелінді");
}
QString StockTextsKk::rcSameDay() const {
    return QStringLiteral("Жеткізілген күн");
}
// Equal to invoiceDateField() and invoiceDateLabel(). The three literals are not tied to each
// other.
QString StockTextsKk::rcInvoiceDate() const {
    return QStringLiteral("Жүкқұжат күні");
}
QString StockTextsKk::rcCommentHelp() const {
    return QStringLiteral("Міндетті емес. Жеткізілім туралы не білу маңызды");
}
QString StockTextsKk::receiptNoSupplier() const {
    return QStringLiteral("Жеткізушісіз кіріс жүкқұжаты");
}
QString StockTextsKk::noReceipts() const {
    return QStringLiteral("Әзірге кіріс жүкқұжаттары жоқ");
}
QString StockTextsKk::rcProduct() const {
    return QStringLiteral("Өнім");
}
QString StockTextsKk::addProduct() const {
    return QStringLiteral("Өнім қосу");
}
QString StockTextsKk::rcPriceCol() const {
    return QStringLiteral("Бірлік бағасы");
}
// Equal to colExpiry(); expiryShort() is another word for a narrow place.
QString StockTextsKk::rcExpiryCol() const {
    return QStringLiteral("Жарамдылығы");
}
QString StockTextsKk::expiryShort() const {
    return QStringLiteral("Мерзімі");
}
QString StockTextsKk::removeLine() const {
    return QStringLiteral("Жолды алып тастау");
}
QString StockTextsKk::rcNoLines() const {
    return QStringLiteral("Алғашқы өнімді қосыңыз");
}
// Saving leaves the stock alone, and postReceipt() is the step that changes it. Keep the two verbs
// distinct in any rewording.
QString StockTextsKk::saveReceipt() const {
    return QStringLiteral("Жүкқұжатты сақтау");
}
QString StockTextsKk::postReceipt() const {
    return QStringLiteral("Жүкқұжатты өткізу");
}
QString StockTextsKk::deleteReceipt() const {
    return QStringLiteral("Жүкқұжатты жою");
}
// A bare "delete" that relies on the question above it, such as the one in rcRemoveDraftTitle().
QString StockTextsKk::confirmDelete() const {
    return QStringLiteral("Жою");
}
QString StockTextsKk::rcRemoveDraftTitle() const {
    return QStringLiteral("Жүкқұжатты жою керек пе?");
}
QString StockTextsKk::rcDraftNotNeeded() const {
    return QStringLiteral("Жүкқұжат керек емес");
}
QString StockTextsKk::fxSave() const {
    return QStringLiteral("Түзетуді сақтау");
}
QString StockTextsKk::fxConfirmTitle() const {
    return QStringLiteral("Түзетуді сақтау керек пе?");
}
QString StockTextsKk::fxReason() const {
    return QStringLiteral("Түзету себебі");
}
QString StockTextsKk::fxReturnTitle() const {
    return QStringLiteral("Қайтаруды түзету");
}
QString StockTextsKk::noReturns() const {
    return QStringLiteral("Әзірге қайтарулар жоқ");
}
QString StockTextsKk::whichReceipt() const {
    return QStringLiteral("Қайтару: қай қабылдау");
}
// Matches SUPPLIER_RETURN in documentType() and RETURN_TO_SUPPLIER in movementType(), so the
// action and its result carry one name.
QString StockTextsKk::returnToSupplier() const {
    return QStringLiteral("Жеткізушіге қайтару");
}
QString StockTextsKk::loadingReceipts() const {
    return QStringLiteral("Қабылдаулар жүктелуде");
}
QString StockTextsKk::otherReceipt() const {
    return QStringLiteral("Басқа қабылдау");
}
QString StockTextsKk::whatReturn() const {
    return QStringLiteral("Не қайтарамыз");
}
QString StockTextsKk::why() const {
    return QStringLiteral("Неге");
}
QString StockTextsKk::returnReasonField() const {
    return QStringLiteral("Қайтару себебі");
}
QString StockTextsKk::postReturnTitle() const {
    return QStringLiteral("Қайтаруды өткізу керек пе?");
}
QString StockTextsKk::loadingReturn() const {
    return QStringLiteral("Қайтару жүктелуде");
}
QString StockTextsKk::stockDocument() const {
    return QStringLiteral("Қойма құжаты");
}
QString StockTextsKk::items() const {
    return QStringLiteral("Позициялар");
}
QString StockTextsKk::draftLines() const {
    return QStringLiteral("Жоба позициялары");
}
QString StockTextsKk::stockItem() const {
    return QStringLiteral("Қойма позициясы");
}
QString StockTextsKk::removeItem() const {
    return QStringLiteral("Позицияны алып тастау");
}
QString StockTextsKk::saveDraft() const {
    return QStringLiteral("Жобаны сақтау");
}
QString StockTextsKk::pickDate() const {
    return QStringLiteral("Күнді таңдау");
}
QString StockTextsKk::lotNoField() const {
    return QStringLiteral("Партия нөмірі");
}
QString StockTextsKk::loadingBalances() const {
    return QStringLiteral("Қалдықтар жүктелуде");
}
// Brings items with a zero balance into the list, the ones that finishedHint() describes.
QString StockTextsKk::showOutOfStock() const {
    return QStringLiteral("Біткендерді көрсету");
}
QString StockTextsKk::kindFilter() const {
    return QStringLiteral("Позиция түрі");
}
QString StockTextsKk::hintTitle() const {
    return QStringLiteral("Қалдық қалай есептеледі");
}
QString StockTextsKk::howCounted() const {
    return QStringLiteral("Қалай есептеледі");
}
QString StockTextsKk::all() const {
    return QStringLiteral("Барлығы");
}
QString StockTextsKk::branchWarehouses() const {
    return QStringLiteral("Филиал қоймалары");
}
QString StockTextsKk::colBalance() const {
    return QStringLiteral("Қалдық");
}
// The column for goods held for orders. reserveLine() opens with the same word in the one-line
// form, and colFree() names the rest.
QString StockTextsKk::colReserved() const {
    return QStringLiteral("Тапсырыстарға");
}
QString StockTextsKk::colFree() const {
    return QStringLiteral("Бос");
}
// The text says "unit cost", so the column must hold a cost per storage unit and not the last
// purchase price.
QString StockTextsKk::colAvgPrice() const {
    return QStringLiteral("Бірлік өзіндік құны");
}
// The value of the whole balance, beside the cost of one unit in colAvgPrice(). 4 kg at 500 make
// 2000 here.
QString StockTextsKk::colValue() const {
    return QStringLiteral("Қалдық сомасы");
}
QString StockTextsKk::countNotStarted() const {
    return QStringLiteral("Санау әлі басталмаған");
}
// openCountSubtitle() quotes this word as the name of a tab, so a rename has to reach that
// sentence.
QString StockTextsKk::count() const {
    return QStringLiteral("Түгендеу");
}
QString StockTextsKk::itemOption() const {
    return QStringLiteral("Позиция түрі");
}
QString StockTextsKk::noCounts() const {
    return QStringLiteral("Әзірге түгендеу болған жоқ");
}
QString StockTextsKk::fullCount() const {
    return QStringLiteral("Толық түгендеу");
}
// The choice explained by countCycle(): one kind of item is counted and the rest is left alone.
QString StockTextsKk::cycleCount() const {
    return QStringLiteral("Іріктемелі түгендеу");
}
QString StockTextsKk::itemKind() const {
    return QStringLiteral("Позициялар түрі");
}
// Heading for the choice between blindHide() and blindShow(), that is, whether the recorded
// balance can be seen while counting.
QString StockTextsKk::blindTitle() const {
    return QStringLiteral("Санау кезіндегі есеп қалдығы");
}
QString StockTextsKk::blindShow() const {
    return QStringLiteral("Бірден көрсету");
}
QString StockTextsKk::start() const {
    return QStringLiteral("Бастау");
}
QString StockTextsKk::loadingCount() const {
    return QStringLiteral("Түгендеу жүктелуде");
}
// The first of the steps of a count: make the list, start counting, check the result, approve,
// post, close. listNotReady() is shown for the time before it.
QString StockTextsKk::makeList() const {
    return QStringLiteral("Позициялар тізімін құру");
}
QString StockTextsKk::listReady() const {
    return QStringLiteral("Позициялар тізімі құрылды");
}
QString StockTextsKk::startCounting() const {
    return QStringLiteral("Санауды бастау");
}
QString StockTextsKk::countStarted() const {
    return QStringLiteral("Санау басталды");
}
// countingHint() and recountHint() quote this label. Rename it there as well.
QString StockTextsKk::checkResult() const {
    return QStringLiteral("Қорытындыны тексеру");
}
QString StockTextsKk::whyRecount() const {
    return QStringLiteral("Неге қайта санаймыз");
}
// Quoted in reviewHint(). Approval closes the earlier record but does not move the stock yet,
// which approveText() explains.
QString StockTextsKk::approveCount() const {
    return QStringLiteral("Бекіту");
}
// Quoted in approveText() and approvedHint(). This is the step that turns differences into
// movements.
QString StockTextsKk::postResult() const {
    return QStringLiteral("Қорытындыны өткізу");
}
QString StockTextsKk::resultPostedAt() const {
    return QStringLiteral("Қорытынды өткізілді");
}
QString StockTextsKk::closeCount() const {
    return QStringLiteral("Түгендеуді жабу");
}
// Abandons the count, while closeCount() ends it after the result is posted. The labels must not
// be mistaken for each other.
QString StockTextsKk::cancelCount() const {
    return QStringLiteral("Түгендеуден бас тарту");
}
QString StockTextsKk::cancelReason() const {
    return QStringLiteral("Бас тарту себебі");
}
QString StockTextsKk::howMuchThere() const {
    return QStringLiteral("Шын мәнінде қанша бар");
}
// Lets the counter enter a quantity in a unit other than the storage one, for example in boxes.
QString StockTextsKk::otherUnit() const {
    return QStringLiteral("Басқа бірлікпен");
}
QString StockTextsKk::countHere() const {
    return QStringLiteral("Қазір бар");
}
QString StockTextsKk::record() const {
    return QStringLiteral("Жазу");
}
QString StockTextsKk::recount() const {
    return QStringLiteral("Қайта санау");
}
QString StockTextsKk::counted() const {
    return QStringLiteral("Саналды");
}
// "Not counted so far" during the work. notRecounted() is the mark an item gets when the count is
// finished without it.
QString StockTextsKk::notCounted() const {
    return QStringLiteral("Саналмады");
}
QString StockTextsKk::visible() const {
    return QStringLiteral("көрінеді");
}
QString StockTextsKk::whichRight() const {
    return QStringLiteral("Қай санау дұрыс");
}
QString StockTextsKk::choose() const {
    return QStringLiteral("Таңдау");
}
// Used where an item was counted more than once and one figure has to be taken as the result;
// whyThis() asks for the grounds.
QString StockTextsKk::chooseFinal() const {
    return QStringLiteral("Қорытындыны таңдау");
}
QString StockTextsKk::whyThis() const {
    return QStringLiteral("Неге осы");
}
QString StockTextsKk::whyDiff() const {
    return QStringLiteral("Айырмашылық неден");
}
QString StockTextsKk::notSpecifiedCap() const {
    return QStringLiteral("Көрсетілмеген");
}
QString StockTextsKk::backToCounting() const {
    return QStringLiteral("Санауға оралу");
}
QString StockTextsKk::writeWhyNotCounted() const {
    return QStringLiteral("Неге саналмағанын жазыңыз");
}
QString StockTextsKk::whyNotCounted() const {
    return QStringLiteral("Неге саналмады");
}
// Asks why an item was not counted again, and whyNotCounted() why it was not counted at all. The
// two differ by one word.
QString StockTextsKk::notRecountedWhy() const {
    return QStringLiteral("Неге қайта саналмады");
}
QString StockTextsKk::loadingMovements() const {
    return QStringLiteral("Қозғалыстар жүктелуде");
}
// The title promises that the newest come first, so the rows have to be sorted that way.
QString StockTextsKk::movementsNewestFirst() const {
    return QStringLiteral("Қозғалыстар · жаңалары бірінші");
}
QString StockTextsKk::allMovements() const {
    return QStringLiteral("Барлық қозғалыс");
}
QString StockTextsKk::allTime() const {
    return QStringLiteral("Барлық уақыт");
}
QString StockTextsKk::balanceWord() const {
    return QStringLiteral("Қалдық");
}
QString StockTextsKk::freeQty() const {
    return QStringLiteral("Бос");
}
QString StockTextsKk::noMovements() const {
    return QStringLiteral("Әзірге қозғалыс жоқ");
}
// Speaks of the chosen period; noMovements() is for an item that has had none so far. Mixing them
// would hide the fact that another period may show something.
QString StockTextsKk::noMovementsInPeriod() const {
    return QStringLiteral("Бұл кезеңде қозғалыс жоқ");
}
QString StockTextsKk::balanceValue() const {
    return QStringLiteral("Қалдық құны");
}
QString StockTextsKk::value() const {
    return QStringLiteral("Құны");
}
QString StockTextsKk::whereUsed() const {
    return QStringLiteral("Қайда қолданылады");
}
QString StockTextsKk::itemReport() const {
    return QStringLiteral("Тауар есебі");
}
QString StockTextsKk::noMovementsForPeriod() const {
    return QStringLiteral("Кезеңде қозғалыс жоқ");
}
QString StockTextsKk::colBalanceAfter() const {
    return QStringLiteral("Кейінгі қалдық");
}
QString StockTextsKk::colPrice() const {
    return QStringLiteral("Бағасы");
}
// Lower-case mark for use within a line, as opposed to the button texts of reverseConfirm() and
// reverseAnyway().
QString StockTextsKk::reversalLower() const {
    return QStringLiteral("күшін жою");
}
QString StockTextsKk::balanceValueTenge() const {
    return QStringLiteral("Қалдық құны, ₸");
}
QString StockTextsKk::excelWhen() const {
    return QStringLiteral("Қашан");
}
QString StockTextsKk::excelDocument() const {
    return QStringLiteral("Құжат");
}
QString StockTextsKk::excelKind() const {
    return QStringLiteral("Қозғалыс түрі");
}
// The same words as OPENING_BALANCE in movementType(), but paired here with excelClosing() as the
// two ends of a report.
QString StockTextsKk::excelOpening() const {
    return QStringLiteral("Бастапқы қалдық");
}
QString StockTextsKk::excelClosing() const {
    return QStringLiteral("Соңғы қалдық");
}
QString StockTextsKk::countingTurnover() const {
    return QStringLiteral("Ведомость есептелуде");
}
QString StockTextsKk::allItems() const {
    return QStringLiteral("Барлық позициялар");
}
QString StockTextsKk::wholeBranch() const {
    return QStringLiteral("Бүкіл филиал");
}
QString StockTextsKk::itemReportLower() const {
    return QStringLiteral("тауар есебі");
}
// reportKind() returns this word too for REVALUATION. A column and a row title agree as long as
// both literals do.
QString StockTextsKk::revaluation() const {
    return QStringLiteral("Қайта бағалау");
}
// The counterpart of income(). outgoOf() and incomeOf() put these same words before a colon.
QString StockTextsKk::outgo() const {
    return QStringLiteral("Шығыс");
}
QString StockTextsKk::opening() const {
    return QStringLiteral("Басында");
}
QString StockTextsKk::closing() const {
    return QStringLiteral("Соңында");
}
// Quantity and money are separate columns at both ends of the period, so there are four titles:
// this one, openingSum(), closingQty() and closingSum().
QString StockTextsKk::openingQty() const {
    return QStringLiteral("Басында, мөлшері");
}
QString StockTextsKk::openingSum() const {
    return QStringLiteral("Басында, ₸");
}
// Money, not quantity: items in different units cannot be added up, but their values can.
QString StockTextsKk::totalInSum() const {
    return QStringLiteral("Барлық түсім, ₸");
}
QString StockTextsKk::totalOutSum() const {
    return QStringLiteral("Барлық шығыс, ₸");
}
// A change of value without a change of quantity, which is why this column has a sum and no
// matching quantity title.
QString StockTextsKk::revaluationSum() const {
    return QStringLiteral("Қайта бағалау, ₸");
}
QString StockTextsKk::closingQty() const {
    return QStringLiteral("Соңында, мөлшері");
}
QString StockTextsKk::closingSum() const {
    return QStringLiteral("Соңында, ₸");
}
QString StockTextsKk::excelUnit() const {
    return QStringLiteral("Бірлік");
}
QString StockTextsKk::noMovementsShort() const {
    return QStringLiteral("Қозғалыс жоқ");
}
QString StockTextsKk::countingNegatives() const {
    return QStringLiteral("Теріс қалдықтар есептелуде");
}
QString StockTextsKk::searchingRecipes() const {
    return QStringLiteral("Техкарталарды іздеп жатырмыз");
}
QString StockTextsKk::dish() const {
    return QStringLiteral("Тағам");
}
// Lower case for a mark within a line; now() is the capitalised word for a choice.
QString StockTextsKk::nowLower() const {
    return QStringLiteral("қазір");
}
QString StockTextsKk::replaceEverywhere() const {
    return QStringLiteral("Барлық техкартада ауыстыру");
}
QString StockTextsKk::fromWhen() const {
    return QStringLiteral("Қай сәттен бастап");
}
// One of the possible answers to fromWhen(), next to fromConfirmation() and fromOtherDay().
QString StockTextsKk::now() const {
    return QStringLiteral("Қазір");
}
QString StockTextsKk::whatChanges() const {
    return QStringLiteral("Не өзгереді");
}
QString StockTextsKk::replaceReason() const {
    return QStringLiteral("Ауыстыру себебі");
}
QString StockTextsKk::noRecipe() const {
    return QStringLiteral("Техкарта жоқ");
}
QString StockTextsKk::loadingWarehouses() const {
    return QStringLiteral("Қоймалар жүктелуде");
}
QString StockTextsKk::warehouses() const {
    return QStringLiteral("Қоймалар");
}
QString StockTextsKk::newWarehouse() const {
    return QStringLiteral("Жаңа қойма");
}
QString StockTextsKk::add() const {
    return QStringLiteral("Қосу");
}
QString StockTextsKk::rename() const {
    return QStringLiteral("Атын өзгерту");
}
QString StockTextsKk::nameField() const {
    return QStringLiteral("Атауы");
}
QString StockTextsKk::newWarehouseTitle() const {
    return QStringLiteral("Филиалдың жаңа қоймасы");
}
QString StockTextsKk::warehouseName() const {
    return QStringLiteral("Қойма атауы");
}
// Capitalised for a field; mainLower() is the same term as a mark after a warehouse's name.
// defaultsNote() tells what the main warehouse is used for.
QString StockTextsKk::mainWarehouse() const {
    return QStringLiteral("Негізгі қойма");
}
QString StockTextsKk::mainLower() const {
    return QStringLiteral("негізгі қойма");
}
QString StockTextsKk::warehouseOn() const {
    return QStringLiteral("Қосулы");
}
QString StockTextsKk::defaults() const {
    return QStringLiteral("Әдепкі қоймалар");
}
// The warehouse that deliveries on supplier orders go to, according to defaultsNote(). It may
// differ from the main one.
QString StockTextsKk::receiptWarehouse() const {
    return QStringLiteral("Кіріс қоймасы");
}
QString StockTextsKk::defaultsSaved() const {
    return QStringLiteral("Әдепкі қоймалар сақталды");
}
QString StockTextsKk::loadingProduction() const {
    return QStringLiteral("Өндіріс жүктелуде");
}
QString StockTextsKk::noOutputs() const {
    return QStringLiteral("Кезеңде шығарылым жоқ");
}
QString StockTextsKk::colNorm() const {
    return QStringLiteral("Нормасы");
}
// Heading for the result of the rule in parNote(), the norm minus the balance.
QString StockTextsKk::colNeed() const {
    return QStringLiteral("Дайындау керек");
}
QString StockTextsKk::colRecipe() const {
    return QStringLiteral("Техкартасы");
}
QString StockTextsKk::recipeApproved() const {
    return QStringLiteral("Бекітілген");
}
// labelsIntro() and boardRule() quote this word, and madeTitle() starts with it. It is in the
// first person, as the cook reports the work.
QString StockTextsKk::made() const {
    return QStringLiteral("Дайындадым");
}
QString StockTextsKk::parTooltip() const {
    return QStringLiteral("Қалдық нормасы");
}
QString StockTextsKk::trims() const {
    return QStringLiteral("Кесінділер");
}
QString StockTextsKk::prep() const {
    return QStringLiteral("Жартылай фабрикат");
}
QString StockTextsKk::postOutput() const {
    return QStringLiteral("Шығарылымды өткізу");
}
QString StockTextsKk::countTrims() const {
    return QStringLiteral("Кесінділерді есепке алу");
}
// The share from 0 to 1 that trimsNote() explains. It is not a percentage, so 0.2 is right and 20
// is not.
QString StockTextsKk::costShare() const {
    return QStringLiteral("Өзіндік құн үлесі");
}
QString StockTextsKk::stockMovements() const {
    return QStringLiteral("Қойма қозғалыстары");
}
QString StockTextsKk::label() const {
    return QStringLiteral("Жапсырма");
}
QString StockTextsKk::reversalDocument() const {
    return QStringLiteral("Күшін жою құжаты");
}
// Undoes a production output; reverseOutputNote() says what happens to the raw material and the
// prep.
QString StockTextsKk::reverseOutput() const {
    return QStringLiteral("Шығарылымның күшін жою");
}
QString StockTextsKk::whatWrong() const {
    return QStringLiteral("Не дұрыс емес");
}
QString StockTextsKk::byItems() const {
    return QStringLiteral("Позициялар бойынша");
}
QString StockTextsKk::byCooks() const {
    return QStringLiteral("Аспаздар бойынша");
}
QString StockTextsKk::byDays() const {
    return QStringLiteral("Күндер бойынша");
}
QString StockTextsKk::colDay() const {
    return QStringLiteral("Күн");
}
QString StockTextsKk::colCook() const {
    return QStringLiteral("Аспаз");
}
QString StockTextsKk::colOutputs() const {
    return QStringLiteral("Шығарылымдар");
}
// Waste is shown in kilograms and in money, and so is the norm in colNormKg() and colNormTenge().
// The unit stands in the title, so the cells hold bare numbers.
QString StockTextsKk::colWasteKg() const {
    return QStringLiteral("Қалдықтар, кг");
}
QString StockTextsKk::colWasteTenge() const {
    return QStringLiteral("Қалдықтар, ₸");
}
QString StockTextsKk::colNormKg() const {
    return QStringLiteral("Норма бойынша, кг");
}
QString StockTextsKk::colNormTenge() const {
    return QStringLiteral("Норма бойынша, ₸");
}
// The part above the norm, in money. wasteRow() and wasteBatchLine() use the same expression in
// their lines.
QString StockTextsKk::colOverNormTenge() const {
    return QStringLiteral("Нормадан тыс, ₸");
}
QString StockTextsKk::newTemplate() const {
    return QStringLiteral("Жаңа үлгі");
}
QString StockTextsKk::loadingTemplates() const {
    return QStringLiteral("Үлгілер жүктелуде");
}
QString StockTextsKk::templateOff() const {
    return QStringLiteral("Өшірулі");
}
QString StockTextsKk::newLabelTemplate() const {
    return QStringLiteral("Жаңа жапсырма үлгісі");
}
QString StockTextsKk::labelTemplate() const {
    return QStringLiteral("Жапсырма үлгісі");
}
QString StockTextsKk::saveTemplate() const {
    return QStringLiteral("Үлгіні сақтау");
}
QString StockTextsKk::templateName() const {
    return QStringLiteral("Үлгі атауы");
}
QString StockTextsKk::labelSize() const {
    return QStringLiteral("Жапсырма өлшемі, мм");
}
// Opens the way to widthMm() and heightMm(), for labels that fit none of the listed sizes.
QString StockTextsKk::customSize() const {
    return QStringLiteral("Өз өлшемі");
}
QString StockTextsKk::widthMm() const {
    return QStringLiteral("Ені, мм");
}
QString StockTextsKk::heightMm() const {
    return QStringLiteral("Биіктігі, мм");
}
QString StockTextsKk::forWhichPreps() const {
    return QStringLiteral("Қай ЖФ үшін");
}
// The template for preps without one of their own. defaultNote() adds that the network can have
// one such template.
QString StockTextsKk::defaultTemplate() const {
    return QStringLiteral("Әдепкі үлгі");
}
// Says that no preps are tied to the template directly. It may still apply through groups, which
// noGroups() and groupsOfTemplate() cover.
QString StockTextsKk::noOwnPreps() const {
    return QStringLiteral("Үлгінің өз ЖФ-тары жоқ");
}
QString StockTextsKk::choosePreps() const {
    return QStringLiteral("ЖФ таңдау");
}
QString StockTextsKk::prepsOfTemplate() const {
    return QStringLiteral("Осы үлгінің ЖФ-тары");
}
QString StockTextsKk::noGroups() const {
    return QStringLiteral("Үлгінің топтары жоқ");
}
QString StockTextsKk::chooseGroups() const {
    return QStringLiteral("Топтарды таңдау");
}
QString StockTextsKk::groupsOfTemplate() const {
    return QStringLiteral("Осы үлгінің ЖФ топтары");
}
QString StockTextsKk::groupWithoutPreps() const {
    return QStringLiteral("ЖФ жоқ топ");
}
QString StockTextsKk::templateOn() const {
    return QStringLiteral("Үлгі қосулы");
}
QString StockTextsKk::howPrinted() const {
    return QStringLiteral("Қалай басылады");
}
QString StockTextsKk::openingOfDayField() const {
    return QStringLiteral("Күн басындағы қалдықтар");
}
// A sample comment, "count before the launch", that hints at when opening balances are usually
// entered.
QString StockTextsKk::openingCommentHint() const {
    return QStringLiteral("Мысалы: іске қосар алдындағы санау");
}
QString StockTextsKk::addOrUpload() const {
    return QStringLiteral("Позицияларды қосыңыз немесе кестені жүктеңіз");
}
// The words speak of loading from a spreadsheet program; the file itself has to meet the rules in
// tableHint() and notUtf8().
QString StockTextsKk::uploadCsv() const {
    return QStringLiteral("Excel-ден жүктеу");
}
QString StockTextsKk::checking() const {
    return QStringLiteral("Тексеріп жатырмыз");
}
// Checking posts nothing. checkOk() words a good outcome and reminds the user that the final check
// comes with the posting.
QString StockTextsKk::checkDocument() const {
    return QStringLiteral("Құжатты тексеру");
}
QString StockTextsKk::noRemarks() const {
    return QStringLiteral("Ескерту жоқ");
}
QString StockTextsKk::check() const {
    return QStringLiteral("Тексеру");
}
// An opening quote without its pair swallows the line breaks after it, so the rows that follow
// cannot be told apart. The text says they were not read, because they are missing from the
// summary as well.
QString StockTextsKk::csvOpenQuote() const {
    return QStringLiteral("тырнақша ашылып, файлдың соңына дейін жабылмаған: одан кейінгі жолдар оқылмады");
}
QString StockTextsKk::colKind() const {
    return QStringLiteral("Түрі");
}
// Names the start of the chosen period in full, while opening() says just "at the start" and needs
// a heading that gives the period.
QString StockTextsKk::periodOpening() const {
    return QStringLiteral("Кезең басында");
}
QString StockTextsKk::periodClosing() const {
    return QStringLiteral("Кезең соңында");
}
// This text and the three after it repeat the diff texts. Renaming a heading in one place leaves
// the other as it was.
QString StockTextsKk::historyDay() const {
    return QStringLiteral("Күні");
}
QString StockTextsKk::historySum() const {
    return QStringLiteral("Сомасы");
}
QString StockTextsKk::historyBefore() const {
    return QStringLiteral("Бұрын");
}
QString StockTextsKk::historyAfter() const {
    return QStringLiteral("Қазір");
}
