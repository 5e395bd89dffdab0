// Kazakh texts of money accounts, transactions, their revisions, the safe deposit and the daily
// reconciliation.
#include "i18n/finance/finance_texts_kk.h"

// Gives the Kazakh wording for the same set of texts as the Russian class, under the same method
// names and arguments. Parameterised sentences come first, then constant strings, and the last
// group follows the note about language review. Kazakh often puts the value before the noun or the
// verb, so several methods place their argument at the start or in the middle of the sentence.
// Like the Russian side, the methods insert values exactly as received and keep nothing but two
// lookup tables built on the first call. Quoted captions inside hints must match what the methods
// of this same class return.
QString FinanceTextsKk::accountOfBranch(const QString& branch) const {
    return branch + QStringLiteral(" филиалының шоты");
}
// "Кімде" is a complete question form followed by a colon, so the name is added without a case
// ending. Attaching an ending in code would require vowel harmony rules, which nothing here
// implements.
QString FinanceTextsKk::holderOf(const QString& name) const {
    return QStringLiteral("Кімде: ") + name;
}
QString FinanceTextsKk::pettyNameOf(const QString& name) const {
    return QStringLiteral("Есепке берілген ақша: ") + name;
}
// The fixed part supplies the full stop after the amount: "50 000" gives "Ұсынылғаны 50 000. Аз
// болса, қалғаны жолда қалады". The currency sign, if wanted, has to come with the amount.
QString FinanceTextsKk::acCloseHint(const QString& amount) const {
    return QStringLiteral("Ұсынылғаны ") + amount + QStringLiteral(". Аз болса, қалғаны жолда қалады");
}
// As in Russian, the amount is the sum in transit for the chosen days, which is the upper limit.
// "40 000" gives "Бұл күндері жолда 40 000: одан көп жабуға болмайды", where "одан" refers back to
// that figure.
QString FinanceTextsKk::acCloseTooBig(const QString& amount) const {
    return QStringLiteral("Бұл күндері жолда ") + amount + QStringLiteral(": одан көп жабуға болмайды");
}
QString FinanceTextsKk::acCommission(const QString& amount) const {
    return QStringLiteral("Банк комиссиясы: ") + amount;
}
// The verb closes a Kazakh sentence, so the amount sits between two fixed pieces. The spaces
// around it belong to those pieces: "40 000" gives "Өткізгеннен кейін бұл күндері жолда 40 000
// қалады".
QString FinanceTextsKk::acLeftAfter(const QString& amount) const {
    return QStringLiteral("Өткізгеннен кейін бұл күндері жолда ") + amount + QStringLiteral(" қалады");
}
// Uses the same five codes as the Russian table; only the captions are translated. A code added to
// one table and not to the other would show a specific label in one language and the general one
// in the other.
QString FinanceTextsKk::processLabel(const QString& code) const {
    // Initialised once on the first call and then only read. It belongs to this function alone, so
    // changing the interface language does not mix it with the Russian table.
    static const TextMap labels{
        {QStringLiteral("PAYMENT"), QStringLiteral("тапсырыс төлемі")},
        {QStringLiteral("REFUND"), QStringLiteral("тапсырыс бойынша ақшаны қайтару")},
        {QStringLiteral("COURIER_HANDOVER"), QStringLiteral("курьердің қолма-қол ақшаны тапсыруы")},
        {QStringLiteral("COURIER_SETTLEMENT"), QStringLiteral("курьер қарызын өтеу")},
        {QStringLiteral("SETTLEMENT"), QStringLiteral("эквайрингтен түскен ақша")},
    };
    // The fallback is a general phrase meaning that a process created the operation, so an
    // unlisted code is hidden from the user.
    return labels.value(code).value_or(QStringLiteral("процесс жасаған"));
}
// The number comes before the noun and is joined to it by a hyphen, as Kazakh writes ordinals in
// digits. Version 3 gives "Операция қайта өткізілді: 3-нұсқа" when textsCount writes plain digits,
// so no space may slip in after the number.
QString FinanceTextsKk::mrDone(int version) const {
    return QStringLiteral("Операция қайта өткізілді: ") + textsCount(version) + QStringLiteral("-нұсқа");
}
// Captions for the actions in the version history. Kazakh has no grammatical gender, so unlike the
// Russian ones they do not depend on the noun they describe.
QString FinanceTextsKk::mrAction(const QString& code) const {
    static const TextMap labels{
        {QStringLiteral("SAVE"), QStringLiteral("Өзгертілді")},
        {QStringLiteral("UNPOST"), QStringLiteral("Жобаға қайтарылды")},
        {QStringLiteral("POST"), QStringLiteral("Қайта өткізілді")},
        {QStringLiteral("DELETE"), QStringLiteral("Жойылды")},
        {QStringLiteral("RESTORE"), QStringLiteral("Жою болдырылмады")},
    };
    // As in Russian, an unlisted code is returned as it is, which keeps the history row readable
    // to support staff instead of leaving it blank.
    return labels.value(code).value_or(code);
}
// The colon separates the account name from the phrase, so the name needs no possessive ending and
// may be of any shape, including one that ends in digits.
QString FinanceTextsKk::actualTitle(const QString& account) const {
    return account + QStringLiteral(": нақты қалдық");
}
// The day stands first and the noun carries the possessive ending, so the date stays unchanged
// whatever its format. The closing word announces a variance unconditionally, which limits the
// title to days that have one.
QString FinanceTextsKk::reconciliationOfDay(const QString& day) const {
    return day + QStringLiteral(" салыстыруы · айырмашылық");
}
QString FinanceTextsKk::dayOperations(const QString& amount) const {
    return QStringLiteral("Күн операциялары · басындағы қалдық ") + amount;
}
// The order is system, actual, difference, as in Russian, and all three are plain strings that the
// compiler cannot tell apart. "100 000", "99 500" and "500" give "Барлығы: жүйе 100 000 · нақты 99
// 500 · айырмашылық 500".
QString FinanceTextsKk::recTotals(const QString& system, const QString& actual,
                                  const QString& difference) const {
    return QStringLiteral("Барлығы: жүйе ") + system + QStringLiteral(" · нақты ") + actual +
           QStringLiteral(" · айырмашылық ") + difference;
}
QString FinanceTextsKk::systemOf(const QString& amount) const {
    return QStringLiteral("Жүйе: ") + amount;
}
// Meant for the middle of a line, hence the lower case and the missing colon. systemOf is the form
// for the start of a line.
QString FinanceTextsKk::systemLower(const QString& amount) const {
    return QStringLiteral("жүйе ") + amount;
}
QString FinanceTextsKk::bySystemOf(const QString& amount) const {
    return QStringLiteral("Есеп бойынша ") + amount;
}
QString FinanceTextsKk::factOf(const QString& amount) const {
    return QStringLiteral("Нақты ") + amount;
}
// Differs from varianceOf only in the first letter. Russian uses two different words here,
// "разница" and "расхождение", while Kazakh covers both with "айырмашылық".
QString FinanceTextsKk::diffLower(const QString& amount) const {
    return QStringLiteral("айырмашылық ") + amount;
}
QString FinanceTextsKk::varianceOf(const QString& amount) const {
    return QStringLiteral("Айырмашылық ") + amount;
}
// The amount leads and the fixed part starts with a space: "500" gives "500 артық". The word
// already tells the direction, so the amount should come without a sign.
QString FinanceTextsKk::extra(const QString& amount) const {
    return amount + QStringLiteral(" артық");
}
// Mirror of extra for a shortage: "500" gives "500 жетпейді". Because the result begins with the
// amount, there is no capital letter to adjust when it is used inside a line.
QString FinanceTextsKk::short_(const QString& amount) const {
    return amount + QStringLiteral(" жетпейді");
}
QString FinanceTextsKk::explainedLower(const QString& explanation) const {
    return QStringLiteral("түсіндірілді: ") + explanation;
}
QString FinanceTextsKk::factComment(const QString& comment) const {
    return QStringLiteral("нақты сомаға түсініктеме: ") + comment;
}

// Warns right after creation that the balance cannot be typed in. The phrase about operations has
// to agree with accountsTotalHint and accountBalanceHint below.
QString FinanceTextsKk::accountCreated() const {
    return QStringLiteral("Шот жасалды. Қалдық операциялардан пайда болады: оны енгізуге болмайды");
}
QString FinanceTextsKk::accountsTotalHint() const {
    // The pieces are glued together without a separator, so the space at the end of the first one
    // is part of the sentence. Keep it when rewrapping the text.
    return QStringLiteral(
        "Барлық шоттың қалдықтарының сомасы. Шоттың қалдығы: оның өткізілген операцияларының сомасы, "
        "ол қолмен енгізілмейді");
}
QString FinanceTextsKk::noPettyHolders() const {
    return QStringLiteral("Қосымшаға кіре алатын қызметкер жоқ: есепке ақша беретін адам жоқ.");
}
QString FinanceTextsKk::offMeansCompany() const {
    return QStringLiteral("Өшірулі болса: компания шоты");
}
// States two rules for petty cash: the list holds working employees who can log in, and the
// account is a branch one. noPettyHolders describes the same list when it is empty.
QString FinanceTextsKk::pettyHolderNote() const {
    return QStringLiteral(
        "Тізімде қосымшаға кіре алатын, қазір істеп жүрген қызметкерлер. Есепке берілген ақша шоты "
        "әрқашан филиал шоты.");
}
// Explains that petty cash with an advance report is not offered yet and that money goes out
// through a till withdrawal to an expense category. It carries the same limit as the Russian text,
// so both change together when the feature arrives.
QString FinanceTextsKk::pettyNote() const {
    return QStringLiteral(
        "Мұнда есепке берілген ақша шоттары: ақша кімде, қанша және олар бойынша қандай операциялар "
        "болды. Аванстық есеппен есепке беру әзірге жоқ: қызметкерге ақша кассадан шығыс бабына алу "
        "арқылы беріледі.");
}
QString FinanceTextsKk::balanceNote() const {
    return QStringLiteral(
        "Баланс: шот жазбаларының сомасы. Нақты қалдықпен айырмашылық операциямен немесе себебі "
        "көрсетілген түзетумен түсіндіріледі.");
}
// The system suggests only what is still in transit for the chosen days. If 100 000 came in on
// those days and 60 000 was closed earlier, the suggestion is 40 000.
QString FinanceTextsKk::acArrivedNote() const {
    return QStringLiteral(
        "Банк ақша аударған күндерді таңдаңыз. Жүйе осы күндерде әлі жолда тұрған соманы ұсынады.");
}
QString FinanceTextsKk::acBankHint() const {
    return QStringLiteral("Банктің немесе Kaspi негізгі шоты");
}
// The commission is the closed sum minus the received one, for example 100 000 minus 98 500 gives
// 1 500. The expense category is quoted by its Kazakh name, which must match the one shown to the
// user.
QString FinanceTextsKk::acCommissionHint() const {
    return QStringLiteral("Жабылғаны мен түскенінің айырмашылығы «Комиссиялар» шығысына кетеді");
}
QString FinanceTextsKk::acDocumentHint() const {
    return QStringLiteral("Үзіндінің нөмірі немесе күні, міндетті емес");
}
// The quoted caption equals the text of newAccount in this class, not the Russian one. A change to
// either must be made in both.
QString FinanceTextsKk::acNoBank() const {
    return QStringLiteral("Алдымен банк шотын ашыңыз: «Жаңа шот»");
}
QString FinanceTextsKk::acReceivedTooBig() const {
    return QStringLiteral("Түскені жолдан жабылатыннан көп");
}
// The reason is presented as part of the operation, in line with adjustmentReason, which calls it
// mandatory.
QString FinanceTextsKk::adjustmentNote() const {
    return QStringLiteral("Қалдық санмен берілмейді: түзету себебі көрсетілген жеке операция болады.");
}
QString FinanceTextsKk::adjustmentReason() const {
    return QStringLiteral("Себеп (міндетті, өзгерістер тарихында сақталады)");
}
// The expense is stored but waits for posting, so it belongs to the state listed under
// pendingOfDay. saveExpense uses the same verb so that the button and the message agree.
QString FinanceTextsKk::expenseSaved() const {
    return QStringLiteral("Шығыс сақталды және өткізуді күтуде");
}
QString FinanceTextsKk::saveExpense() const {
    return QStringLiteral("Сақтау (өткізуді күтеді)");
}
QString FinanceTextsKk::settlementCommission() const {
    return QStringLiteral("Комиссия, ₸ (банктен жеке шығыс)");
}
// Names what the settlement needs and where to get it. The quoted account and section names are
// the Kazakh ones, and they help only while the screens use the same words.
QString FinanceTextsKk::settlementNeedsAccounts() const {
    return QStringLiteral(
        "«Жолдағы эквайринг» шоты және банк керек: «Бүкіл желі» бөлігін ашыңыз немесе «Шоттар» "
        "қойындысында банк жасаңыз");
}
// Separates a change of balances from income and expense: moving 5 000 between two own accounts
// lowers one and raises the other, and the company total stays the same.
QString FinanceTextsKk::transferNote() const {
    return QStringLiteral(
        "Аударым шоттардың қалдықтарын өзгертеді, бірақ компанияның табысы немесе шығысы емес.");
}
QString FinanceTextsKk::transfersNote() const {
    return QStringLiteral(
        "Өз шоттары арасындағы аударымдар: касса, сейф, банк, жолдағы ақша. Бұл кіріс те, шығыс та "
        "емес.");
}
// Says "Бабы жоқ", while safeDepositWithoutCategory says "Бапсыз". Russian has one wording for
// both, so do not assume that the two can be merged here just because they match there.
QString FinanceTextsKk::unclassified() const {
    return QStringLiteral("Бабы жоқ");
}
// The report names stay in Russian letters and are set in quotation marks, which marks them as
// names inside a Kazakh sentence. The rest follows the Russian order: reversal on the old date,
// then posting on the chosen one.
QString FinanceTextsKk::mrConfirmText() const {
    return QStringLiteral(
        "Алдыңғы нұсқа өз күнімен сторноланады, жаңасы таңдалған күнмен өткізіледі. Шот қалдықтары, "
        "«ДДС» мен «ОПиУ» журнал бойынша қайта есептеледі.");
}
QString FinanceTextsKk::mrConfirmTitle() const {
    return QStringLiteral("Операцияны қайта өткізу керек пе?");
}
QString FinanceTextsKk::mrDeleteDone() const {
    return QStringLiteral("Операция жойылды");
}
// Says that the record stays reachable through the quoted filter and that the deletion can be
// undone. Without this sentence a user could take the deletion for a final one.
QString FinanceTextsKk::mrDeleteNote() const {
    return QStringLiteral(
        "Ақшаны операция күніне сторно қайтарады. Операция «Жойылғандарды көрсету» арқылы тізімде "
        "қалады, жоюды болдырмауға болады.");
}
QString FinanceTextsKk::mrDeleteTitle() const {
    return QStringLiteral("Операцияны жою");
}
// "Жоба" is the word for a draft throughout this class: in mrAction, mrDraftTitle and mrUnpostDone
// as well. Replacing it in one place would make the same state look like two.
QString FinanceTextsKk::mrDraftNote() const {
    return QStringLiteral("Жоба келесі нұсқамен сақталады; оны «Өткізу» түймесімен өткізіңіз.");
}
// Both versions stay in the history, so saving a posted operation does not overwrite it.
// mrConfirmText repeats the reversal rule and adds the effect on balances and reports.
QString FinanceTextsKk::mrNote() const {
    return QStringLiteral(
        "Сақтағанда алдыңғы нұсқа өз күнімен сторноланады, оның орнына жаңасы өткізіледі. Екеуі де "
        "нұсқалар тарихында қалады.");
}
QString FinanceTextsKk::mrRestoreDone() const {
    return QStringLiteral("Жою болдырылмады: операция қайта өткізілді");
}
// The operation gets the next version number and passes today's checks, so restoring can end
// differently from the first posting.
QString FinanceTextsKk::mrRestoreText() const {
    return QStringLiteral("Операция бүгінгі тексерулермен келесі нұсқа болып қайта өткізіледі.");
}
QString FinanceTextsKk::mrTitle() const {
    return QStringLiteral("Өткізілген операцияны өзгерту");
}
QString FinanceTextsKk::mrUnpostDone() const {
    return QStringLiteral("Операция жобаға айналды");
}
// Only the posting is undone, by a reversal dated as the operation itself. The expense returns to
// waiting, is corrected and posted again, which makes this the path for fixing and not for
// deleting.
QString FinanceTextsKk::mrUnpostText() const {
    return QStringLiteral(
        "Өткізу операция күніне сторномен болдырылмайды. Шығыс күтуде болады: түзетіп, қайта "
        "өткізіңіз.");
}
// The quoted section name carries the locative ending inside the quotation marks, so a plain text
// search for its base form with a closing quote will miss it.
QString FinanceTextsKk::safeDepositNoCategory() const {
    return QStringLiteral("Бапсыз кіріс «Операцияларда» бөлуді күтеді");
}
// Posted at once, with no waiting state, so the only correction named is a reversal. It should be
// shown before the user confirms the deposit.
QString FinanceTextsKk::safeDepositNote() const {
    return QStringLiteral(
        "Филиал сейфіне ақша, мысалы алғашқы ұсақ ақша. Бірден өткізіледі; түзету тек сторномен.");
}
QString FinanceTextsKk::safeDepositWithoutCategory() const {
    return QStringLiteral("Бапсыз");
}
QString FinanceTextsKk::accountBalanceHint() const {
    return QStringLiteral("Шоттың қалдығы: оның өткізілген операцияларының сомасы. Қолмен енгізілмейді");
}
QString FinanceTextsKk::actualField() const {
    return QStringLiteral("Нақты: қайта саналған немесе үзінді бойынша");
}
QString FinanceTextsKk::explainNoOperation() const {
    return QStringLiteral("Операциясыз: түсіндірме мен құжат нөмірі");
}
// Keeps the calculated figure apart from the actual one: if the system says 100 000 and the count
// gives 99 500, the 500 is explained or documented and the 100 000 stays.
QString FinanceTextsKk::explainNote() const {
    return QStringLiteral(
        "«Жүйе» нақты қалдықпен ауыстырылмайды: айырмашылық құжатпен немесе түсіндірмемен жабылады.");
}
// The sample document number is left exactly as in the Russian text, because it imitates what the
// user copies from a paper document.
QString FinanceTextsKk::explanationOperation() const {
    return QStringLiteral("Себебі жабылған құжаттың нөмірі, мысалы п/п 41");
}
QString FinanceTextsKk::noCourierCash() const {
    return QStringLiteral("Курьерлердің қолында 0 ₸");
}
// Quotes the caption from system and adds that the actual balance is entered per account, so one
// total for the day is not enough.
QString FinanceTextsKk::openReconciliationHint() const {
    return QStringLiteral(
        "Күн салыстыруын ашыңыз: «Жүйе» жазбалардан есептеледі, нақты қалдық әр шот бойынша "
        "енгізіледі");
}
// "Кесім" is the term for the cut-off here, in courierCashAtCut and in nothingPostedLater. Keep
// the three alike, since the rule depends on the user recognising the same moment: entries before
// it count towards the system figure.
QString FinanceTextsKk::systemNote() const {
    return QStringLiteral(
        "«Жүйе» кесімге дейінгі жазбалардан есептеледі, оған өріс жоқ. Нақты қалдықты кассир кассаға, "
        "бухгалтер кез келген шотқа енгізеді");
}
QString FinanceTextsKk::operationsFailed() const {
    return QStringLiteral("Операциялар жүктелмеді");
}
QString FinanceTextsKk::notEntered() const {
    return QStringLiteral("енгізілмеген");
}
// Same text as notEntered, because Kazakh participles do not change with gender. The separate
// method is still needed so that callers can use one set of names for both languages.
QString FinanceTextsKk::notEnteredMasc() const {
    return QStringLiteral("енгізілмеген");
}

// Worded for these screens without a given Kazakh text; for a language review.
QString FinanceTextsKk::acPickText() const {
    // The quoted caption is the one returned by acArrived, and the hint limits it to money in
    // transit. Renaming the button without this line would leave the hint pointing nowhere.
    return QStringLiteral("Сол жақта шоттар. Карточкада қалдық, тарих және жолдағы ақша үшін «Ақша түсті».");
}
QString FinanceTextsKk::acPickTitle() const {
    return QStringLiteral("Шотты таңдаңыз");
}
QString FinanceTextsKk::newAccount() const {
    return QStringLiteral("Жаңа шот");
}
QString FinanceTextsKk::noAccounts() const {
    return QStringLiteral("Шоттар жоқ");
}
QString FinanceTextsKk::noPettyCash() const {
    return QStringLiteral("Есепке берілген ақша шоттары әзірге жоқ");
}
QString FinanceTextsKk::pettyHolder() const {
    return QStringLiteral("Ақша кімде");
}
QString FinanceTextsKk::totalSystem() const {
    return QStringLiteral("Есеп бойынша барлығы");
}
QString FinanceTextsKk::acBalance() const {
    return QStringLiteral("Жүйе бойынша қалдық");
}
QString FinanceTextsKk::acEntries() const {
    return QStringLiteral("Шот операциялары");
}
QString FinanceTextsKk::acNoChecks() const {
    return QStringLiteral("Осы шотпен ауысым тексерулері жоқ");
}
QString FinanceTextsKk::acShiftChecks() const {
    return QStringLiteral("Ауысым тексерулері");
}
// Covers two cases, sums the accountant sent to this account and sums left on it, so a shift may
// be listed even though its money was not moved.
QString FinanceTextsKk::acShiftChecksNote() const {
    return QStringLiteral("Бухгалтер осы шотқа жіберген немесе онда қалдырған ауысым сомалары");
}
QString FinanceTextsKk::noEntries() const {
    return QStringLiteral("Шот жазбалары жоқ");
}
// A participle in lower case, used as a mark on an entry, while the Russian counterpart uses the
// bare noun.
QString FinanceTextsKk::reversed() const {
    return QStringLiteral("сторноланған");
}
QString FinanceTextsKk::acArrived() const {
    return QStringLiteral("Ақша түсті");
}
QString FinanceTextsKk::acBank() const {
    return QStringLiteral("Ақша қайда түсті");
}
QString FinanceTextsKk::acCame() const {
    return QStringLiteral("Түскені");
}
// The currency sign sits in the caption, as in acReceived, so the field needs only the number. The
// two captions name the two sides of the commission: what leaves transit and what reached the
// account.
QString FinanceTextsKk::acClose() const {
    return QStringLiteral("Жолдан жабылатыны, ₸");
}
QString FinanceTextsKk::acDaysTitle() const {
    return QStringLiteral("Қай күндер үшін");
}
QString FinanceTextsKk::acNoDays() const {
    return QStringLiteral("Бұл күндері түскен ақша жоқ");
}
QString FinanceTextsKk::acOnTheWay() const {
    return QStringLiteral("Жолда");
}
// Uses the same term as settlementAction and settlementTitle, so the message can be recognised as
// the result of that button.
QString FinanceTextsKk::acPosted() const {
    return QStringLiteral("Есепке алу өткізілді");
}
QString FinanceTextsKk::acReceived() const {
    return QStringLiteral("Шотқа түскені, ₸");
}
QString FinanceTextsKk::acReceivedHint() const {
    return QStringLiteral("Банк үзіндісіндегі сома");
}
QString FinanceTextsKk::acSettled() const {
    return QStringLiteral("Банкке түсті");
}
QString FinanceTextsKk::adjustment() const {
    return QStringLiteral("Түзету");
}
QString FinanceTextsKk::adjustmentAction() const {
    return QStringLiteral("Түзетуді өткізу");
}
QString FinanceTextsKk::adjustmentTitle() const {
    return QStringLiteral("Шотты түзету");
}
QString FinanceTextsKk::allStatuses() const {
    return QStringLiteral("Барлық мәртебелер");
}
QString FinanceTextsKk::allTypes() const {
    return QStringLiteral("Барлық түрлер");
}
QString FinanceTextsKk::bankStatement() const {
    return QStringLiteral("Банк үзіндісі");
}
QString FinanceTextsKk::cancelOperation() const {
    return QStringLiteral("Операциядан бас тарту");
}
QString FinanceTextsKk::classifyAction() const {
    return QStringLiteral("Тағайындау");
}
QString FinanceTextsKk::classifyTitle() const {
    return QStringLiteral("Операция бабы");
}
QString FinanceTextsKk::counterpartyOrDocument() const {
    return QStringLiteral("Контрагент / құжат");
}
QString FinanceTextsKk::decrease() const {
    return QStringLiteral("Азайту");
}
QString FinanceTextsKk::document() const {
    return QStringLiteral("Бастапқы құжат");
}
// The full compound is needed because "шот" alone means a money account everywhere else in this
// class.
QString FinanceTextsKk::documentHint() const {
    return QStringLiteral("Шот-фактура, чек");
}
QString FinanceTextsKk::fromAccount() const {
    return QStringLiteral("Қай шоттан");
}
QString FinanceTextsKk::inTransitAccount() const {
    return QStringLiteral("Жолдағы ақша");
}
QString FinanceTextsKk::increase() const {
    return QStringLiteral("Көбейту");
}
// Describes a state, "deleted", whereas mrAction gives "Жойылды" for the event in the history.
// Russian uses one word for both, so the two are easy to confuse when comparing the languages.
QString FinanceTextsKk::mrDeleted() const {
    return QStringLiteral("Жойылған");
}
QString FinanceTextsKk::newOperation() const {
    return QStringLiteral("Жаңа операция");
}
QString FinanceTextsKk::newTransfer() const {
    return QStringLiteral("Жаңа аударым");
}
QString FinanceTextsKk::settlementAction() const {
    return QStringLiteral("Есепке алу");
}
QString FinanceTextsKk::settlementGross() const {
    return QStringLiteral("Үзінді бойынша сату сомасы, ₸");
}
QString FinanceTextsKk::settlementTitle() const {
    return QStringLiteral("Эквайринг ақшасын есепке алу");
}
QString FinanceTextsKk::toBank() const {
    return QStringLiteral("Банкке");
}
QString FinanceTextsKk::transfer() const {
    return QStringLiteral("Аударым");
}
QString FinanceTextsKk::transferAction() const {
    return QStringLiteral("Аудару");
}
QString FinanceTextsKk::transferComment() const {
    return QStringLiteral("Түсініктеме (инкассация, ұсақ ақша)");
}
QString FinanceTextsKk::mrDate() const {
    return QStringLiteral("Операция күні");
}
QString FinanceTextsKk::mrDraftTitle() const {
    return QStringLiteral("Жобаны өзгерту");
}
QString FinanceTextsKk::mrNoVersions() const {
    return QStringLiteral("Әзірге өзгеріс болған жоқ");
}
QString FinanceTextsKk::safeDepositAccount() const {
    return QStringLiteral("Ақша алынатын шот");
}
QString FinanceTextsKk::safeDepositAction() const {
    return QStringLiteral("Салу");
}
QString FinanceTextsKk::safeDepositCategory() const {
    return QStringLiteral("Кіріс бабы");
}
QString FinanceTextsKk::safeDepositFromAccount() const {
    return QStringLiteral("Өз шотымыздан");
}
QString FinanceTextsKk::safeDepositFromOutside() const {
    return QStringLiteral("Сырттан түсті");
}
QString FinanceTextsKk::safeDepositReasonHint() const {
    return QStringLiteral("Мысалы: филиалды ашуға ұсақ ақша");
}
QString FinanceTextsKk::lineExplained() const {
    return QStringLiteral("Түсіндірілді");
}
QString FinanceTextsKk::allReconciliations() const {
    return QStringLiteral("Барлық салыстыру");
}
QString FinanceTextsKk::businessDayReconciliation() const {
    return QStringLiteral("Бизнес-күн салыстыруы");
}
// The column heading has the same wording as the prefix in bySystemOf but without the trailing
// space, which is there only to separate the amount.
QString FinanceTextsKk::bySystemColumn() const {
    return QStringLiteral("Есеп бойынша");
}
QString FinanceTextsKk::closeReconciliation() const {
    return QStringLiteral("Салыстыруды жабу");
}
QString FinanceTextsKk::companyAccounts() const {
    return QStringLiteral("Компания шоттары");
}
QString FinanceTextsKk::companyAccountsLower() const {
    return QStringLiteral("компания шоттары");
}
QString FinanceTextsKk::companyDayReconciliation() const {
    return QStringLiteral("Компания шоттарының күндік салыстыруы");
}
QString FinanceTextsKk::courierCashAtCut() const {
    return QStringLiteral("Кесімдегі курьерлердің қолма-қол ақшасы");
}
QString FinanceTextsKk::enterFact() const {
    return QStringLiteral("Нақты қалдықты енгізу");
}
QString FinanceTextsKk::explain() const {
    return QStringLiteral("Түсіндіру");
}
QString FinanceTextsKk::explainPickOperation() const {
    return QStringLiteral("Себебі жабылған операция");
}
QString FinanceTextsKk::explainTitle() const {
    return QStringLiteral("Айырмашылық себебі табылды");
}
QString FinanceTextsKk::explanation() const {
    return QStringLiteral("Түсіндірме");
}
QString FinanceTextsKk::fact() const {
    return QStringLiteral("Нақты");
}
QString FinanceTextsKk::findReason() const {
    return QStringLiteral("Себебін табу");
}
// Repeats the caption of findReason in quotation marks; edit the two together.
QString FinanceTextsKk::findReasonHint() const {
    return QStringLiteral("Шоттағы «Себебін табу» түймесін басыңыз");
}
QString FinanceTextsKk::hint() const {
    return QStringLiteral("Кеңес");
}
QString FinanceTextsKk::lineMatches() const {
    return QStringLiteral("Сәйкес");
}
// Capitalised form of notEntered for the state of a line. It reports that no figure was given, so
// it must not be shown for an entered zero.
QString FinanceTextsKk::lineNotEntered() const {
    return QStringLiteral("Енгізілмеген");
}
QString FinanceTextsKk::looksLikeIt() const {
    return QStringLiteral("Ұқсас");
}
QString FinanceTextsKk::markExplained() const {
    return QStringLiteral("Түсіндірілді деп белгілеу");
}
QString FinanceTextsKk::noDayOperations() const {
    return QStringLiteral("Операция болған жоқ");
}
QString FinanceTextsKk::noIssues() const {
    return QStringLiteral("Айырмашылығы бар салыстыру жоқ");
}
// A bare "none" that makes sense only under a heading such as pendingOfDay. Used alone it would
// not tell the user what is absent.
QString FinanceTextsKk::noPending() const {
    return QStringLiteral("Жоқ");
}
QString FinanceTextsKk::noReconciliations() const {
    return QStringLiteral("Әзірге салыстыру болған жоқ");
}
QString FinanceTextsKk::nothingPostedLater() const {
    return QStringLiteral("Осы күннің кесімнен кейін өткізілген басқа құжаттары жоқ");
}
QString FinanceTextsKk::pendingOfDay() const {
    return QStringLiteral("Күннің өткізілмеген шығыстары");
}
QString FinanceTextsKk::postedLater() const {
    return QStringLiteral("Кейінірек өткізілді");
}
QString FinanceTextsKk::reconciliationClosed() const {
    return QStringLiteral("Салыстыру жабылды");
}
QString FinanceTextsKk::saveExplanation() const {
    return QStringLiteral("Түсіндірмені сақтау");
}
QString FinanceTextsKk::system() const {
    return QStringLiteral("Жүйе");
}
// The system caption appears with the accusative ending inside the quotation marks, as the verb
// requires. If system is renamed, the ending has to be chosen anew and cannot simply be kept.
QString FinanceTextsKk::takeSystemAgain() const {
    return QStringLiteral("«Жүйені» қайта алу");
}
QString FinanceTextsKk::whatWasChecked() const {
    return QStringLiteral("Тексерілгені");
}
QString FinanceTextsKk::withVariance() const {
    return QStringLiteral("Айырмашылығы бар");
}
QString FinanceTextsKk::amountTenge() const {
    return QStringLiteral("Сома, ₸");
}
QString FinanceTextsKk::counterparty() const {
    return QStringLiteral("Контрагенті");
}
QString FinanceTextsKk::from() const {
    return QStringLiteral("Қайдан");
}
