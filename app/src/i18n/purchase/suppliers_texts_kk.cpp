/*
 * Gives the Kazakh wording of the supplier money screens by overriding the virtual texts of
 * SupplierTexts. A fixed text returns one literal; a text with arguments joins literals with the
 * strings it was given, after textsCount has turned numbers into text. Three maps turn status and
 * finding codes into captions and are built on first use. No call depends on an earlier one, but
 * the wordings lean on each other: several notes quote a button or a status that another method
 * returns, so a changed caption has to be carried into the notes that quote it.
 */
#include "i18n/purchase/suppliers_texts_kk.h"

// Worded from the network's side: this is what we owe, while totalAdvance is our money held by
// suppliers. Neither caption speaks of a net figure, so a difference of the two doesn't belong
// under either.
QString SupplierTextsKk::totalDebt() const {
    return QStringLiteral("Біздің қарызымыз");
}
QString SupplierTextsKk::totalAdvance() const {
    return QStringLiteral("Жеткізушілердегі аванстар");
}
QString SupplierTextsKk::fromTill() const {
    return QStringLiteral("кассадан");
}
QString SupplierTextsKk::emptyBalance() const {
    return QStringLiteral("Бұл күнге қарыздар мен аванстар жоқ");
}
QString SupplierTextsKk::colDebt() const {
    return QStringLiteral("Қарыз");
}
QString SupplierTextsKk::noRightAct() const {
    return QStringLiteral("Салыстыру актісіне құқық жоқ");
}
// The two movement columns are named by their effect on our debt and not as debit and credit: this
// one for what makes it grow, colDecrease for payments and returns. Exchanging the captions would
// reverse the meaning of the rows.
QString SupplierTextsKk::colIncrease() const {
    return QStringLiteral("Қарыз өсті");
}
QString SupplierTextsKk::colDecrease() const {
    return QStringLiteral("Төленді, қайтарылды");
}
QString SupplierTextsKk::emptyInvoices() const {
    return QStringLiteral("Төленбеген жүкқұжат жоқ");
}
QString SupplierTextsKk::oneSupplier() const {
    return QStringLiteral("Бір жеткізушінің жүкқұжаттарын таңдаңыз");
}
QString SupplierTextsKk::payAccount() const {
    return QStringLiteral("Қай шоттан");
}
QString SupplierTextsKk::noRightPay() const {
    return QStringLiteral("Шоттан төлем өткізуге құқық жоқ");
}
QString SupplierTextsKk::closeReason() const {
    return QStringLiteral("Негіздеме: не сатып алынды, чек");
}
QString SupplierTextsKk::closeDate() const {
    return QStringLiteral("Есеп күні");
}
// The quoted status «Банкке жіберілді» is the caption that orderStatus gives for SENT. Change both
// together, or the note promises a status that the list never shows.
QString SupplierTextsKk::orderExportNote() const {
    // The compiler joins the two literals into one string, so the space before the first closing
    // quote is the only gap between the sentences. The other split texts here rely on the same
    // trailing space.
    return QStringLiteral("«1С: Клиент банка» 2.00 пішімі: оны Kaspi, Halyk, Forte, Jusan, BCC жүктейді. "
                          "Файлдағы тапсырмалар «Банкке жіберілді» болады");
}
// The day asked for is the one in the bank statement, not the day on which the user enters it. The
// text also warns that confirming posts a payment against the invoices of the order.
QString SupplierTextsKk::orderPaidNote() const {
    return QStringLiteral(
        "Банк үзінді көшірмесіндегі күн. Төлем тапсырманың жүкқұжаттары бойынша өткізіледі");
}
QString SupplierTextsKk::printAmountWords() const {
    return QStringLiteral("Сома жазумен");
}
QString SupplierTextsKk::detailsNote() const {
    return QStringLiteral("Оларсыз тапсырма толтырылмайды. Бір рет енгізіліп, карточкада сақталады");
}
QString SupplierTextsKk::detailsHolder() const {
    return QStringLiteral("Шот иесі: ЖШС немесе ЖК");
}
// Tells the user that the check only points at possible mistakes: nothing is posted by it, and
// each line has to be looked at by hand.
QString SupplierTextsKk::checkNote() const {
    return QStringLiteral("Төлемдердегі ықтимал қателер: ештеңе өткізілмейді, әр жолды талдаңыз");
}
QString SupplierTextsKk::checkEmpty() const {
    return QStringLiteral("Кезеңде төлем қателері табылмады");
}
// Offers two ways out for a supplier entered by a cashier: fill in the tax number and bank
// details, or merge with one already in the directory. The matching actions are worded in complete
// and merge.
QString SupplierTextsKk::tillNote() const {
    return QStringLiteral("Кассир жеткізушіні төлем кезінде қосты. БСН мен деректемелерді толықтырыңыз "
                          "немесе анықтамалықтағы жеткізушімен біріктіріңіз.");
}
// States the length as fixed text, 12 digits, with no argument for it. A change to the accepted
// format means changing this sentence too.
QString SupplierTextsKk::binFormat() const {
    return QStringLiteral("БСН: 12 цифр");
}
QString SupplierTextsKk::noRightComplete() const {
    return QStringLiteral("Жеткізушілер анықтамалығын өзгертуге құқық жоқ");
}
QString SupplierTextsKk::noRightMerge() const {
    return QStringLiteral("Жеткізушілерді біріктіруге құқық жоқ");
}
QString SupplierTextsKk::similarTitle() const {
    return QStringLiteral("Бір жеткізушіге ұқсайды");
}
// Quotes three actions by their captions, so it has to follow when those are renamed. It also
// states the rule for posted documents: a change makes a new version, and the previous one is
// reversed and stays in the history.
QString SupplierTextsKk::openingNote() const {
    return QStringLiteral(
        "Ovelka-де жұмыс басталған күнгі қарыздарды енгізіңіз. Өткізілген құжат жаңа нұсқамен өзгереді: "
        "«Өзгерту», «Жобаға қайтару» немесе «Жою»; алдыңғы нұсқа сторноланып, тарихта қалады.");
}
QString SupplierTextsKk::amountLabel() const {
    return QStringLiteral("Қарыз, ₸");
}
// Gives the sign rule of the amount field: a debt is entered as a plain number and an advance with
// a minus. So 150000 means that we owe the supplier, and -2500 that the supplier holds 2500 of
// ours.
QString SupplierTextsKk::amountHint() const {
    return QStringLiteral("Аванс минус белгісімен");
}
// The two samples show one amount of each sign, in line with amountHint. They are written without
// spaces or a currency sign, as an example of plain number input.
QString SupplierTextsKk::wrongAmount() const {
    return QStringLiteral("Соманы санмен жазыңыз, мысалы 150000 немесе -2500");
}
// Asks for a supplier with an amount, so by this wording a line that has only a supplier doesn't
// count.
QString SupplierTextsKk::needLines() const {
    return QStringLiteral("Сомасы бар кемінде бір жеткізушіні қосыңыз");
}
QString SupplierTextsKk::colSuppliers() const {
    return QStringLiteral("Жеткізушілер");
}
QString SupplierTextsKk::noRightOpening() const {
    return QStringLiteral("Бастапқы қарыздарды жүргізуге құқық жоқ");
}
QString SupplierTextsKk::isReversal() const {
    return QStringLiteral("Бұл өткізуді болдырмау құжаты");
}
QString SupplierTextsKk::alreadyReversed() const {
    return QStringLiteral("Өткізу бұрыннан болдырылмаған");
}
// The quoted action «Жоюды болдырмау» is also the start of restoreTitle; keep the two alike so
// that the user recognises the question after pressing it.
QString SupplierTextsKk::odDeletedBanner() const {
    return QStringLiteral(
        "Құжат жойылды: оның қарыздарын сторно қайтарды. «Жоюды болдырмау» оны қайта өткізеді.");
}
// Says which day the reversal gets: the day of the document, not today. Balances from that day on
// therefore change, which the user should know before confirming.
QString SupplierTextsKk::odDeleteNote() const {
    return QStringLiteral("Қарыздарды құжат күніне сторно қайтарады. Құжат «Жойылғандарды көрсету» арқылы "
                          "тізімде қалады, жоюды болдырмауға болады.");
}
QString SupplierTextsKk::odReasonHelp() const {
    return QStringLiteral("Міндетті емес. Нұсқалар тарихында және журналда қалады");
}
// The minimum of 3 characters is written into the text and not passed in, so it has to be kept
// equal to the limit that the input check uses.
QString SupplierTextsKk::odReasonShort() const {
    return QStringLiteral("Себебі: кемінде 3 таңба");
}
// Explains the order on saving: first the old version is reversed on its own date, then the new
// one is posted under the same number. If the date moved from 01.03 to 05.03, the reversal still
// falls on 01.03 and the new amounts on 05.03.
QString SupplierTextsKk::odReviseNote() const {
    return QStringLiteral(
        "Күн мен жолдарды әдеттегідей түзетіңіз. Сақтағанда алдыңғы нұсқа өз күнімен сторноланады, жаңасы "
        "сол нөмірмен өткізіледі. Екеуі де нұсқалар тарихында қалады.");
}
QString SupplierTextsKk::odConfirmTitle() const {
    return QStringLiteral("Құжатты қайта өткізу керек пе?");
}
// Repeats the effect of odReviseNote at the moment of confirming and adds that the debts are
// recalculated from the journal.
QString SupplierTextsKk::odConfirmText() const {
    return QStringLiteral("Алдыңғы нұсқа өз күнімен сторноланады, жаңасы сол нөмірмен және таңдалған күнмен "
                          "өткізіледі. Жеткізушілерге қарыздар журнал бойынша қайта есептеледі.");
}
QString SupplierTextsKk::odUnpostTitle() const {
    return QStringLiteral("Жобаға қайтару керек пе?");
}
// Unlike deletion, this leaves a draft with the same number that can be corrected and posted
// again. The reversal falls on the date of the document.
QString SupplierTextsKk::odUnpostText() const {
    return QStringLiteral("Өткізу құжат күніне сторномен болдырылмайды. Сол нөмірлі құжат жобаға айналады: "
                          "түзетіп, қайта өткізіңіз.");
}
QString SupplierTextsKk::colSupplier() const {
    return QStringLiteral("Жеткізуші");
}
QString SupplierTextsKk::colSum() const {
    return QStringLiteral("Сома");
}
// Same word as colSum, but a text of its own. Several captions here share a wording in this way,
// among them colAmount and sumColumn, and editing one leaves the others as they are.
QString SupplierTextsKk::sumLabel() const {
    return QStringLiteral("Сома");
}
QString SupplierTextsKk::balanceDate() const {
    return QStringLiteral("Күнге");
}
QString SupplierTextsKk::today() const {
    return QStringLiteral("Бүгін");
}
QString SupplierTextsKk::print() const {
    return QStringLiteral("Басып шығару");
}
QString SupplierTextsKk::nothingFound() const {
    return QStringLiteral("Ештеңе табылмады");
}
QString SupplierTextsKk::totalLabel() const {
    return QStringLiteral("Барлығы");
}
QString SupplierTextsKk::excel() const {
    return QStringLiteral("Excel");
}
QString SupplierTextsKk::periodLabel() const {
    return QStringLiteral("Кезең");
}
QString SupplierTextsKk::colRunning() const {
    return QStringLiteral("Қалдық");
}
QString SupplierTextsKk::colBranch() const {
    return QStringLiteral("Филиал");
}
QString SupplierTextsKk::overdueTotal() const {
    return QStringLiteral("Мерзімі өтті");
}
QString SupplierTextsKk::pay() const {
    return QStringLiteral("Төлеу");
}
QString SupplierTextsKk::payComment() const {
    return QStringLiteral("Түсініктеме");
}
QString SupplierTextsKk::expenseItem() const {
    return QStringLiteral("Шығыс бабы");
}
QString SupplierTextsKk::printOrder() const {
    return QStringLiteral("Басып шығару");
}
// Means calling off the order itself, while cancel, "Бас тарту", means backing out of an action.
// The two words differ so that a dialog about an order can show both without confusion.
QString SupplierTextsKk::cancelOrder() const {
    return QStringLiteral("Болдырмау");
}
QString SupplierTextsKk::signatureCaption() const {
    return QStringLiteral("қолы");
}
QString SupplierTextsKk::done() const {
    return QStringLiteral("Дайын");
}
QString SupplierTextsKk::cancel() const {
    return QStringLiteral("Бас тарту");
}
QString SupplierTextsKk::nameLabel() const {
    return QStringLiteral("Атауы");
}
QString SupplierTextsKk::phoneLabel() const {
    return QStringLiteral("Телефон");
}
QString SupplierTextsKk::reasonLabel() const {
    return QStringLiteral("Себебі");
}
QString SupplierTextsKk::cashier() const {
    return QStringLiteral("Кассир");
}
QString SupplierTextsKk::groupHeading() const {
    return QStringLiteral("Жеткізушілер");
}
QString SupplierTextsKk::colNo() const {
    return QStringLiteral("№");
}
QString SupplierTextsKk::colWho() const {
    return QStringLiteral("Кім");
}
QString SupplierTextsKk::colOnDate() const {
    return QStringLiteral("Күнге");
}
QString SupplierTextsKk::colOpeningSum() const {
    return QStringLiteral("Сома");
}
QString SupplierTextsKk::postedDone() const {
    return QStringLiteral("Өткізілді");
}
QString SupplierTextsKk::unpostDone() const {
    return QStringLiteral("Құжат жобаға айналды");
}
QString SupplierTextsKk::deleteTitle() const {
    return QStringLiteral("Құжатты жою");
}
QString SupplierTextsKk::deleteHint() const {
    return QStringLiteral("Неге жоясыз");
}
QString SupplierTextsKk::deleteDone() const {
    return QStringLiteral("Құжат жойылды");
}
QString SupplierTextsKk::restoreTitle() const {
    return QStringLiteral("Жоюды болдырмау керек пе?");
}
QString SupplierTextsKk::restoreText() const {
    return QStringLiteral("Құжат сол нөмірмен, келесі нұсқамен қайта өткізіледі.");
}
QString SupplierTextsKk::restoreDone() const {
    return QStringLiteral("Жою болдырылмады: құжат қайта өткізілді");
}
QString SupplierTextsKk::saveDraft() const {
    return QStringLiteral("Сақтау");
}
QString SupplierTextsKk::post() const {
    return QStringLiteral("Өткізу");
}
QString SupplierTextsKk::unpost() const {
    return QStringLiteral("Өткізуді болдырмау");
}
QString SupplierTextsKk::lineComment() const {
    return QStringLiteral("Түсініктеме");
}
QString SupplierTextsKk::removeLine() const {
    return QStringLiteral("Алып тастау");
}
QString SupplierTextsKk::oldVersionBanner() const {
    return QStringLiteral("Бұл құжаттың алдыңғы нұсқасы. Соңғысы қолданыста.");
}
QString SupplierTextsKk::openLatest() const {
    return QStringLiteral("Қолданыстағысын ашу");
}
// Describes the limits behind two findings of checkKinds: the window belongs to DUPLICATE, the
// remainder to SMALL_REMAINDER. With 5 and "100 ₸" it names a window of 5 days and remainders up
// to 100 ₸.
QString SupplierTextsKk::checkSettings(int days, const QString& small) const {
    return QStringLiteral("Қос төлем терезесі: ") + textsCount(days) + QStringLiteral(" күн, шағын қалдық ") +
           small + QStringLiteral(" дейін. Бұл желі баптаулары");
}
// The quoted words are the DUE_SOON caption from invoiceStatus and must stay equal to it, or the
// note explains a status that isn't on the screen. The text says fewer than the given days, so
// with 3 an invoice due in exactly 3 days isn't meant.
QString SupplierTextsKk::soonNote(int days) const {
    return QStringLiteral("«Мерзімі жақын»: төлеу мерзіміне ") + textsCount(days) +
           QStringLiteral(" күннен аз қалды. Кейінге қалдыру жеткізуші карточкасында");
}
// The second sentence matters for reading the totals: invoices without a supplier from the
// directory are left out of the debts, so the figures shown are lower by their sums.
QString SupplierTextsKk::unlinked(int count) const {
    return QStringLiteral("Анықтамалықтағы жеткізушісі жоқ жүкқұжаттар: ") + textsCount(count) +
           QStringLiteral(". Олар қарыздарға кірмеді");
}
// The number stands after a colon and not before a noun, so the phrase needs no word form that
// depends on the count.
QString SupplierTextsKk::selected(int count, const QString& amount) const {
    return QStringLiteral("Таңдалды: ") + textsCount(count) + QStringLiteral(", ") + amount;
}
// The amount is put in brackets right after the word for the selected sum, which marks it as the
// limit and not as the payment.
QString SupplierTextsKk::payNote(const QString& amount) const {
    return QStringLiteral("Жүкқұжаттар таңдалған сомаға жабылады. Таңдалғаннан (") + amount +
           QStringLiteral(") артығы жеткізушіге аванс болады");
}
QString SupplierTextsKk::closeAdvanceNote(const QString& amount) const {
    // The amount splits the sentence, so the spaces around it sit inside the literals on both
    // sides; dropping one would glue the figure to a word.
    return QStringLiteral("Жеткізуші бізге жүкқұжатсыз ") + amount +
           QStringLiteral(" қарыз, мысалы, кассир дүкеннен шаруашылық тауар сатып алды. Шығыс ПЗЕ-ге бап "
                          "бойынша түседі; ақша қозғалмайды: ол аванспен кеткен");
}
// The case ending goes on the noun after the quoted name, so the name itself stays unchanged
// whatever letter it ends in.
QString SupplierTextsKk::detailsSupplier(const QString& name) const {
    return QStringLiteral("«") + name + QStringLiteral("» жеткізушісінің деректемелері");
}
// Each name has its own pair of quotation marks, which keeps the two apart even when they contain
// spaces or hyphens. The pieces are joined with + and not with chained arg() calls, so a name that
// contains %1 is shown as it is and not taken for a placeholder.
QString SupplierTextsKk::mergeText(const QString& from, const QString& into) const {
    return QStringLiteral("«") + from + QStringLiteral("» құжаттары мен төлемдері «") + into +
           QStringLiteral("» үшін есептеледі. Өткізілген құжаттар өзгермейді, сомалар сақталады.");
}
QString SupplierTextsKk::balanceFile(const QString& day) const {
    return QStringLiteral("Жеткізушілер бойынша баланс ") + day;
}
QString SupplierTextsKk::withMerged(const QString& names) const {
    return QStringLiteral("Біріктірілгендермен бірге: ") + names;
}
QString SupplierTextsKk::operationsFile(const QString& name) const {
    return name + QStringLiteral(" операциялары");
}
QString SupplierTextsKk::actFile(const QString& name) const {
    return QStringLiteral("Салыстыру актісі ") + name;
}
QString SupplierTextsKk::fromSide(const QString& party) const {
    return party + QStringLiteral(" атынан");
}
// The spaces belong to the fixed words, so pass the names without spaces at their ends.
QString SupplierTextsKk::actBetween(const QString& network, const QString& supplier) const {
    return network + QStringLiteral(" мен ") + supplier + QStringLiteral(" арасында");
}
QString SupplierTextsKk::actPeriod(const QString& from, const QString& to) const {
    return from + QStringLiteral(" бастап ") + to + QStringLiteral(" дейінгі кезең");
}
QString SupplierTextsKk::settledOn(const QString& day) const {
    return day + QStringLiteral(" күні өзара есеп айырысу жабылды");
}
// The supplier stands before a noun that carries the ending, as in detailsSupplier, and the amount
// comes last after a colon. So 31.03, A and 5000 give "31.03 күні A жеткізушісіндегі аванс: 5000".
QString SupplierTextsKk::advanceOn(const QString& day, const QString& supplier, const QString& amount) const {
    return day + QStringLiteral(" күні ") + supplier + QStringLiteral(" жеткізушісіндегі аванс: ") + amount;
}
QString SupplierTextsKk::debtOn(const QString& day, const QString& debtor, const QString& creditor,
                                const QString& amount) const {
    // debtor goes before the word for debt and creditor before the word for "to", so the order of
    // the arguments is the order in the sentence.
    return day + QStringLiteral(" күні ") + debtor + QStringLiteral(" қарызы ") + creditor +
           QStringLiteral(" алдында: ") + amount;
}
QString SupplierTextsKk::openingTitle(int number) const {
    return QStringLiteral("№ ") + textsCount(number) + QStringLiteral(" бастапқы қарыздар");
}
QString SupplierTextsKk::odDone(int version) const {
    return QStringLiteral("Құжат қайта өткізілді: ") + textsCount(version) + QStringLiteral("-нұсқа");
}
// Overridden although the wording doesn't differ, so that the Kazakh class has this text as its
// own, as the check on texts with parameters wants. The SupplierTexts:: prefix is needed: without
// it the call would go to this same override and never end.
QString SupplierTextsKk::similarWhy(const QString& name, const QString& why) const {
    // The same text in both languages.
    return SupplierTexts::similarWhy(name, why);
}
const TextMap& SupplierTextsKk::checkKinds() const {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and later calls cost no new map. Since C++11 this first build is also safe when two
    // threads call at once. The static has to stay: a plain local would be gone by the time the
    // caller reads it.
    static const TextMap map{
        {QStringLiteral("DUPLICATE"), QStringLiteral("Қос төлем")},
        {QStringLiteral("OTHER_SUPPLIER"), QStringLiteral("Басқа жеткізуші")},
        {QStringLiteral("SMALL_REMAINDER"), QStringLiteral("Шағын қалдық")},
        {QStringLiteral("ADVANCE"), QStringLiteral("Аванс")},
    };
    return map;
}
// The caption of SENT is quoted in orderExportNote, so a new wording has to be put there as well.
// A code other than these four has no entry, and how it is then shown depends on the lookup.
const TextMap& SupplierTextsKk::orderStatus() const {
    static const TextMap map{
        {QStringLiteral("DRAFT"), QStringLiteral("Жоба")},
        {QStringLiteral("SENT"), QStringLiteral("Банкке жіберілді")},
        {QStringLiteral("PAID"), QStringLiteral("Төленді")},
        {QStringLiteral("CANCELLED"), QStringLiteral("Болдырылмады")},
    };
    return map;
}
// DUE_SOON is quoted in soonNote, and OVERDUE has the same wording as overdueTotal and
// overdueLabel. Those are separate literals, so keep them in step by hand.
const TextMap& SupplierTextsKk::invoiceStatus() const {
    static const TextMap map{
        {QStringLiteral("OPEN"), QStringLiteral("Қарыз")},
        {QStringLiteral("DUE_SOON"), QStringLiteral("Мерзімі жақын")},
        {QStringLiteral("OVERDUE"), QStringLiteral("Мерзімі өтті")},
        {QStringLiteral("PAID"), QStringLiteral("Төленді")},
        {QStringLiteral("OVERPAID"), QStringLiteral("Артық төлем")},
    };
    return map;
}

// Worded here, not quoted: for a language review.
QString SupplierTextsKk::pgBalance() const {
    // Nearly the same phrase as in balanceFile, which adds a space at the end before the day.
    // Renaming the page without changing that text gives saved balances the old title.
    return QStringLiteral("Жеткізушілер бойынша баланс");
}
QString SupplierTextsKk::pgInvoices() const {
    return QStringLiteral("Жеткізушілерге қарыздар");
}
QString SupplierTextsKk::pgOrders() const {
    return QStringLiteral("Төлем тапсырмалары");
}
QString SupplierTextsKk::pgCheck() const {
    return QStringLiteral("Төлемдерді тексеру");
}
QString SupplierTextsKk::pgAct() const {
    return QStringLiteral("Салыстыру актісі");
}
QString SupplierTextsKk::pgOpening() const {
    return QStringLiteral("Жеткізушілерге бастапқы қарыздар");
}
QString SupplierTextsKk::pgFromTill() const {
    return QStringLiteral("Кассадан қосылған жеткізушілер");
}
QString SupplierTextsKk::withZero() const {
    return QStringLiteral("Қорытындысы нөл");
}
QString SupplierTextsKk::searchHint() const {
    return QStringLiteral("Жеткізушіні іздеу");
}
QString SupplierTextsKk::colBalance() const {
    return QStringLiteral("Қорытынды");
}
QString SupplierTextsKk::colAdvance() const {
    return QStringLiteral("Аванс");
}
QString SupplierTextsKk::bin() const {
    return QStringLiteral("БСН");
}
QString SupplierTextsKk::openOperations() const {
    return QStringLiteral("Жеткізуші операциялары");
}
QString SupplierTextsKk::noOperations() const {
    return QStringLiteral("Кезеңде операциялар жоқ");
}
// Paired with closing: the two name the balance at the start and at the end of the period. The act
// uses other words for the same pair, saldoStart and saldoEnd.
QString SupplierTextsKk::opening() const {
    return QStringLiteral("Кезең басында");
}
QString SupplierTextsKk::closing() const {
    return QStringLiteral("Кезең соңында");
}
QString SupplierTextsKk::openDocument() const {
    return QStringLiteral("Құжатты ашу");
}
QString SupplierTextsKk::colDate() const {
    return QStringLiteral("Күні");
}
QString SupplierTextsKk::colDocument() const {
    return QStringLiteral("Құжат");
}
QString SupplierTextsKk::actTitle() const {
    return QStringLiteral("Өзара есеп айырысуды салыстыру актісі");
}
QString SupplierTextsKk::saldoStart() const {
    return QStringLiteral("Бастапқы сальдо");
}
QString SupplierTextsKk::saldoEnd() const {
    return QStringLiteral("Соңғы сальдо");
}
QString SupplierTextsKk::turnover() const {
    return QStringLiteral("Кезеңдегі айналым");
}
QString SupplierTextsKk::printAct() const {
    return QStringLiteral("Басып шығару немесе PDF");
}
QString SupplierTextsKk::bank() const {
    return QStringLiteral("Деректемелер");
}
QString SupplierTextsKk::supplierHint() const {
    return QStringLiteral("Атауы, БСН немесе телефон");
}
QString SupplierTextsKk::chooseSupplier() const {
    return QStringLiteral("Жеткізушіні таңдаңыз");
}
QString SupplierTextsKk::showPaid() const {
    return QStringLiteral("Төленгендерді көрсету");
}
QString SupplierTextsKk::totalLeft() const {
    return QStringLiteral("Төлеуге қалды");
}
QString SupplierTextsKk::colIncoming() const {
    return QStringLiteral("Кіріс №");
}
QString SupplierTextsKk::colPaidOn() const {
    return QStringLiteral("Төленді");
}
QString SupplierTextsKk::colDue() const {
    return QStringLiteral("Мерзімі");
}
QString SupplierTextsKk::colLeft() const {
    return QStringLiteral("Қалды");
}
QString SupplierTextsKk::colStatus() const {
    return QStringLiteral("Мәртебе");
}
QString SupplierTextsKk::paySelected() const {
    return QStringLiteral("Таңдалғандарды төлеу");
}
QString SupplierTextsKk::allSuppliers() const {
    return QStringLiteral("Барлық жеткізушілер");
}
QString SupplierTextsKk::payTitle() const {
    return QStringLiteral("Жеткізушіге төлем");
}
QString SupplierTextsKk::payDate() const {
    return QStringLiteral("Төлем күні");
}
QString SupplierTextsKk::paid() const {
    return QStringLiteral("Төлем өткізілді");
}
QString SupplierTextsKk::closeAdvance() const {
    return QStringLiteral("Авансты шығыспен жабу");
}
QString SupplierTextsKk::closed() const {
    return QStringLiteral("Аванс шығыспен жабылды");
}
QString SupplierTextsKk::orderTitle() const {
    return QStringLiteral("Төлем тапсырмасы");
}
QString SupplierTextsKk::orderCreated() const {
    return QStringLiteral("Төлем тапсырмасы жасалды");
}
QString SupplierTextsKk::orderPurpose() const {
    return QStringLiteral("Төлем мақсаты");
}
QString SupplierTextsKk::orderCode() const {
    return QStringLiteral("ТМБК");
}
QString SupplierTextsKk::noOrders() const {
    return QStringLiteral("Төлем тапсырмалары жоқ");
}
QString SupplierTextsKk::orderExport() const {
    return QStringLiteral("Банк-клиентке арналған файл");
}
QString SupplierTextsKk::exported() const {
    return QStringLiteral("Файл сақталды");
}
QString SupplierTextsKk::orderPaid() const {
    return QStringLiteral("Ақша кетті");
}
QString SupplierTextsKk::orderCancelled() const {
    return QStringLiteral("Тапсырма болдырылмады");
}
// The wording of orderTitle in capitals, written out as a separate literal, so a change there
// doesn't reach the printed form.
QString SupplierTextsKk::printTitle() const {
    return QStringLiteral("ТӨЛЕМ ТАПСЫРМАСЫ");
}
QString SupplierTextsKk::printSender() const {
    return QStringLiteral("Ақша жіберуші");
}
QString SupplierTextsKk::printSenderBank() const {
    return QStringLiteral("Ақша жіберушінің банкі");
}
// The bare abbreviation, with its mixed case, is meant for the printed order; detailsCode shows
// the same one with an explanation in brackets. printBeneficiaryCode and detailsBeneficiaryCode
// are paired in the same way.
QString SupplierTextsKk::printSenderCode() const {
    return QStringLiteral("КОд");
}
QString SupplierTextsKk::printBeneficiary() const {
    return QStringLiteral("Бенефициар");
}
QString SupplierTextsKk::printBeneficiaryBank() const {
    return QStringLiteral("Бенефициардың банкі");
}
QString SupplierTextsKk::printBeneficiaryCode() const {
    return QStringLiteral("КБе");
}
QString SupplierTextsKk::printDateValue() const {
    return QStringLiteral("Валюталау күні");
}
QString SupplierTextsKk::printSignatures() const {
    return QStringLiteral("Ақша жіберушінің қолдары");
}
QString SupplierTextsKk::printAccountant() const {
    return QStringLiteral("Бас бухгалтер");
}
QString SupplierTextsKk::printStamp() const {
    return QStringLiteral("М. О.");
}
QString SupplierTextsKk::printBankMarks() const {
    return QStringLiteral("Банк белгілері");
}
QString SupplierTextsKk::detailsAccount() const {
    return QStringLiteral("Желі шотының деректемелері");
}
QString SupplierTextsKk::detailsTaxId() const {
    return QStringLiteral("БСН немесе ЖСН");
}
QString SupplierTextsKk::detailsIban() const {
    return QStringLiteral("ЖСК (IBAN)");
}
QString SupplierTextsKk::detailsBic() const {
    return QStringLiteral("Банктің БСК");
}
QString SupplierTextsKk::detailsBank() const {
    return QStringLiteral("Банк");
}
QString SupplierTextsKk::detailsBeneficiaryCode() const {
    return QStringLiteral("КБе (бенефициар коды)");
}
QString SupplierTextsKk::detailsCode() const {
    return QStringLiteral("КОд (жіберуші коды)");
}
QString SupplierTextsKk::detailsSaved() const {
    return QStringLiteral("Деректемелер сақталды");
}
QString SupplierTextsKk::emptyTill() const {
    return QStringLiteral("Кассадан қосылған жаңа жеткізушілер жоқ");
}
QString SupplierTextsKk::colTill() const {
    return QStringLiteral("Филиал кассасы");
}
QString SupplierTextsKk::colAdded() const {
    return QStringLiteral("Қосылды");
}
QString SupplierTextsKk::complete() const {
    return QStringLiteral("Толықтыру");
}
QString SupplierTextsKk::completed() const {
    return QStringLiteral("Жеткізуші толықтырылды");
}
// Uses the same abbreviations as detailsIban and detailsBic, so the user can match this short list
// to the fields. Change them together.
QString SupplierTextsKk::bankDetails() const {
    return QStringLiteral("Деректемелер: банк, ЖСК, БСК");
}
QString SupplierTextsKk::merge() const {
    return QStringLiteral("Біріктіру");
}
QString SupplierTextsKk::mergeTitle() const {
    return QStringLiteral("Жеткізушілерді біріктіру");
}
QString SupplierTextsKk::remains() const {
    return QStringLiteral("Қалады");
}
QString SupplierTextsKk::merged() const {
    return QStringLiteral("Жеткізушілер біріктірілді");
}
QString SupplierTextsKk::emptyOpening() const {
    return QStringLiteral("Әзірге бастапқы қарыздар құжаттары жоқ");
}
QString SupplierTextsKk::newOpening() const {
    return QStringLiteral("Жаңа бастапқы қарыздар");
}
QString SupplierTextsKk::addLine() const {
    return QStringLiteral("Жеткізуші қосу");
}
// Fixes the moment the amounts refer to: the start of the chosen day. A payment made during that
// day is therefore not to be taken off the entered debt.
QString SupplierTextsKk::asOfLabel() const {
    return QStringLiteral("Күн басындағы қарыздар");
}
QString SupplierTextsKk::reverseReason() const {
    return QStringLiteral("Өткізуді неге болдырмайсыз");
}
// Here the word is delete and not undo: the action removes a draft, which has not been posted.
// Undoing a posted document is worded in unpost and reverseLabel.
QString SupplierTextsKk::cancelDraft() const {
    return QStringLiteral("Жобаны жою");
}
QString SupplierTextsKk::cancelReason() const {
    return QStringLiteral("Жобаны неге жоясыз");
}
QString SupplierTextsKk::odReason() const {
    return QStringLiteral("Өзгерту себебі");
}
QString SupplierTextsKk::odConfirm() const {
    return QStringLiteral("Қайта өткізу");
}
QString SupplierTextsKk::cancelLabel() const {
    return QStringLiteral("Болдырмау");
}
QString SupplierTextsKk::categoryLabel() const {
    return QStringLiteral("Шығыс бабы");
}
QString SupplierTextsKk::colAmount() const {
    return QStringLiteral("Сома");
}
QString SupplierTextsKk::colPaid() const {
    return QStringLiteral("Төленді");
}
QString SupplierTextsKk::colSaldo() const {
    return QStringLiteral("Қалдық");
}
QString SupplierTextsKk::commentLabel() const {
    return QStringLiteral("Түсініктеме");
}
QString SupplierTextsKk::dayColumn() const {
    return QStringLiteral("Күнге");
}
QString SupplierTextsKk::deletedInfo() const {
    return QStringLiteral("Құжат жойылды");
}
QString SupplierTextsKk::fromLabel() const {
    return QStringLiteral("Кезең");
}
QString SupplierTextsKk::headLabel() const {
    return QStringLiteral("Басшы");
}
// Word for word the text of oldVersionBanner, as a literal of its own. Both tell the user that the
// open version is no longer the one in force, so correct them together.
QString SupplierTextsKk::oldVersionNote() const {
    return QStringLiteral("Бұл құжаттың алдыңғы нұсқасы. Соңғысы қолданыста.");
}
QString SupplierTextsKk::onDate() const {
    return QStringLiteral("Күнге");
}
QString SupplierTextsKk::openAct() const {
    return QStringLiteral("Салыстыру актісі");
}
QString SupplierTextsKk::ordersLabel() const {
    return QStringLiteral("Төлем тапсырмалары");
}
QString SupplierTextsKk::overdueLabel() const {
    return QStringLiteral("Мерзімі өтті");
}
QString SupplierTextsKk::paidInfo() const {
    return QStringLiteral("Төлем өткізілді");
}
QString SupplierTextsKk::payLabel() const {
    return QStringLiteral("Төлеу");
}
QString SupplierTextsKk::postLabel() const {
    return QStringLiteral("Өткізу");
}
QString SupplierTextsKk::postedInfo() const {
    return QStringLiteral("Өткізілді");
}
QString SupplierTextsKk::printEntry() const {
    return QStringLiteral("Басып шығару");
}
// Equal to restoreDone. It names both results: the deletion is undone, and the document is posted
// again and so counts in the debts once more.
QString SupplierTextsKk::restoredInfo() const {
    return QStringLiteral("Жою болдырылмады: құжат қайта өткізілді");
}
QString SupplierTextsKk::reverseLabel() const {
    return QStringLiteral("Өткізуді болдырмау");
}
QString SupplierTextsKk::saveLabel() const {
    return QStringLiteral("Сақтау");
}
QString SupplierTextsKk::signCaption() const {
    return QStringLiteral("қолы");
}
QString SupplierTextsKk::sumColumn() const {
    return QStringLiteral("Сома");
}
QString SupplierTextsKk::suppliersGroup() const {
    return QStringLiteral("Жеткізушілер");
}
QString SupplierTextsKk::total() const {
    return QStringLiteral("Барлығы");
}
QString SupplierTextsKk::unpostedInfo() const {
    return QStringLiteral("Құжат жобаға айналды");
}
QString SupplierTextsKk::whoColumn() const {
    return QStringLiteral("Кім");
}
// Reports a half-finished export: the file wasn't saved, yet the orders are already marked as
// sent. Both halves have to stay in the sentence, because the status alone would make the user
// believe that the bank file exists.
QString SupplierTextsKk::bankFileUnsaved() const {
    return QStringLiteral("Банкке арналған файл сақталмады, ал тапсырмалар жіберілді деп белгіленді");
}
// The way out of the state described in bankFileUnsaved: it speaks only of saving the file, as the
// orders already have their sent mark.
QString SupplierTextsKk::bankFileSaveAgain() const {
    return QStringLiteral("Файлды сақтау");
}
