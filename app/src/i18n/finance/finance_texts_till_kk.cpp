// Kazakh till shift texts: the review and acceptance of a shift, the shift page, table and reports,
// the cash journal and the cash on cashiers.
#include "i18n/finance/finance_texts_kk.h"

// Maps a review status code to the label shown for it. CLOSED has no entry on purpose of the
// lookup: it takes the fallback "not accepted", as does a code the map doesn't know.
// tillSessionStatuses names the same shift differently: there CLOSED reads "closed", and
// CASH_ACCEPTED has no entry.
QString FinanceTextsKk::trStatus(const QString& code) const {
    // A function-local static is built on the first call and then shared by later calls on any
    // instance. Being const, it can be read from there on without being rebuilt.
    static const TextMap labels{
        {QStringLiteral("OPEN"), QStringLiteral("Ашық")},
        {QStringLiteral("NEEDS_REVIEW"), QStringLiteral("Тексеру керек")},
        {QStringLiteral("ACCEPTED"), QStringLiteral("Қабылданды")},
        {QStringLiteral("CASH_ACCEPTED"), QStringLiteral("Қолма-қол алынды")},
    };
    // The lookup may find nothing, so a text must be given for that case. For example, "ACCEPTED"
    // gives "Қабылданды", while "CLOSED" misses the map and gives "Қабылданбаған". A new status
    // code added elsewhere would also read as not accepted until it gets its own entry above.
    return labels.value(code).value_or(QStringLiteral("Қабылданбаған"));
}
// Tells the user what is left to do in a given status. Only three statuses have a next step here:
// NEEDS_REVIEW asks for a reason, CASH_ACCEPTED and CLOSED ask to check the payment types and
// accept the shift. CLOSED is listed here although trStatus has no entry for it.
QString FinanceTextsKk::trStatusHint(const QString& code) const {
    static const TextMap hints{
        {QStringLiteral("NEEDS_REVIEW"),
         QStringLiteral(
             "Касса рұқсат етілгеннен көп айырмашылықпен сәйкес келді: тексеріп, себебін жазыңыз")},
        {QStringLiteral("CASH_ACCEPTED"),
         QStringLiteral("Қолма-қол ақша қабылданды: төлем түрлерін тексеріп, ауысымды қабылдау қалды")},
        {QStringLiteral("CLOSED"),
         QStringLiteral("Ауысым жабылды: төлем түрлерін тексеріп, ауысымды қабылдаңыз")},
    };
    // A null string means there is no hint, which is the result for OPEN and ACCEPTED. Returning a
    // default sentence here would give finished shifts an instruction to act on.
    return hints.value(code).value_or(QString());
}
// Reports the new state after the switch, so the argument is the value just set: true gives
// "turned on", false gives "turned off".
QString FinanceTextsKk::blindCount(bool on) const {
    return on ? QStringLiteral("Кассаны соқыр санау қосылды")
              : QStringLiteral("Кассаны соқыр санау өшірілді");
}
// The comparison is exact and case sensitive: "OUT" gives the withdrawal text, and whatever else
// is passed gives the deposit text. There is no third answer for an unknown direction.
QString FinanceTextsKk::trOpsEmpty(const QString& direction) const {
    return direction == u"OUT" ? QStringLiteral("Ауысымда кассадан алу болған жоқ")
                               : QStringLiteral("Ауысымда кассаға салу болған жоқ");
}
// Picks the text by the same rule as trOpsEmpty. Both variants promise that a difference is only
// marked and the operation stays as it was, so they hold only while entering a sum here doesn't
// change the booked operation. Compare trRecountHint, where a different sum does lead to a new
// till operation.
QString FinanceTextsKk::trOpsNote(const QString& direction) const {
    return direction == u"OUT"
               ? QStringLiteral("Сейф немесе банк алған соманы енгізіңіз. Айырмашылық тек белгіленеді, "
                                "операция өзгермейді")
               : QStringLiteral("Кассаға нақты салынған соманы енгізіңіз. Айырмашылық тек белгіленеді, "
                                "операция өзгермейді");
}
// The order carries meaning: payments at index 0, withdrawals at 1, deposits at 2. Code that goes
// by position must keep to it. Note that cjKinds lists deposits before withdrawals, so the two
// can't be matched by index.
QStringList FinanceTextsKk::trSteps() const {
    return {QStringLiteral("Төлемдер"), QStringLiteral("Кассадан алу"), QStringLiteral("Кассаға салу")};
}
// The name comes first because the Kazakh verb follows its subject. Name and time are inserted as
// given, so the time must already be formatted for display.
QString FinanceTextsKk::trAcceptedBy(const QString& who, const QString& when) const {
    return who + QStringLiteral(" қабылдады, ") + when;
}
QString FinanceTextsKk::trCheckedBy(const QString& who, const QString& when) const {
    return who + QStringLiteral(" тексерді, ") + when;
}
// Unlike trAcceptedBy, this names the object, the cash, ahead of the person. The two must stay
// distinguishable, since accepting the cash and accepting the shift are separate events.
QString FinanceTextsKk::trCashAcceptedBy(const QString& who, const QString& when) const {
    return QStringLiteral("Қолма-қол ақшаны ") + who + QStringLiteral(" қабылдады, ") + when;
}
// The opening quote is a single UTF-16 character added in front, and the closing one sits at the
// start of the literal. Quoting the type name lets the word after it take the case ending, so the
// name itself is never inflected.
QString FinanceTextsKk::trCheckedInfo(const QString& type) const {
    return u'«' + type + QStringLiteral("» түрі тексерілді");
}
// The number stands after a colon, so the phrase reads correctly for any count and needs no plural
// forms. The other counters that end in textsCount rely on the same layout, and textsCount alone
// decides how the digits look.
QString FinanceTextsKk::trCheckedMany(int count) const {
    return QStringLiteral("Тексерілген төлем түрлері: ") + textsCount(count);
}
QString FinanceTextsKk::trNotChecked(int count) const {
    return QStringLiteral("Тексерілмеген түр: ") + textsCount(count);
}
QString FinanceTextsKk::trOpsChecked(int count) const {
    return QStringLiteral("Тексерілді деп белгіленді: ") + textsCount(count);
}
QString FinanceTextsKk::trSelected(int count) const {
    return QStringLiteral("Таңдалды: ") + textsCount(count);
}
QString FinanceTextsKk::trReceiptsCount(int count) const {
    return QStringLiteral("чек саны: ") + textsCount(count);
}
// The count goes in brackets inside the button text: for 4 receipts it is "Чектер (", the result
// of textsCount(4), then the closing bracket.
QString FinanceTextsKk::trShowReceipts(int count) const {
    return QStringLiteral("Чектер (") + textsCount(count) + u')';
}
// The two arguments differ in kind: the amount arrives as finished text, while the count is a raw
// number formatted here.
QString FinanceTextsKk::trTotal(const QString& amount, int count) const {
    return QStringLiteral("Барлығы ") + amount + QStringLiteral(", чек саны: ") + textsCount(count);
}
// The minus sign (U+2212, not a hyphen) is added here, so the amount has to come without a sign.
// "500 ₸" becomes "қайтарылғаны −500 ₸"; an amount that already had a minus would show two.
QString FinanceTextsKk::refunds(const QString& amount) const {
    return QStringLiteral("қайтарылғаны −") + amount;
}
// The sentence turns the arguments around: the total is printed first. With allocated "3 000 ₸"
// and total "5 000 ₸" it reads "5 000 ₸ ішінен 3 000 ₸ бөлінді", that is, 3 000 out of 5 000
// allocated.
QString FinanceTextsKk::trAllocated(const QString& allocated, const QString& total) const {
    return total + QStringLiteral(" ішінен ") + allocated + QStringLiteral(" бөлінді");
}
// Counterpart of trOver for a split that doesn't yet reach the total. If 10 000 is split into 6
// 000 and 3 000, the amount to pass is 1 000.
QString FinanceTextsKk::trLeft(const QString& amount) const {
    return QStringLiteral("Бөлінбегені ") + amount;
}
// The word "over" already tells the direction, so the amount is the plain excess: 12 000 allocated
// against a total of 10 000 calls for "2 000 ₸", without a sign.
QString FinanceTextsKk::trOver(const QString& amount) const {
    return amount + QStringLiteral(" артық бөлінді");
}
// No sign is added, unlike in refunds. Whether the difference is a surplus or a shortage shows
// only if the amount text carries its own sign. trOpsVariance and trCashDiff work the same way.
QString FinanceTextsKk::trDifference(const QString& amount) const {
    return QStringLiteral("Айырмашылық ") + amount;
}
QString FinanceTextsKk::trOpsVariance(const QString& amount) const {
    return QStringLiteral("Айырмашылық ") + amount;
}
QString FinanceTextsKk::trDefaultAccount(const QString& name) const {
    return QStringLiteral("Әдепкі шот: ") + name;
}
// The account name is quoted and followed by the word for account, which takes the locative
// ending. That keeps a name typed by a user unchanged whatever its last letter is.
QString FinanceTextsKk::trStaysOn(const QString& name) const {
    return QStringLiteral("Ақша «") + name + QStringLiteral("» шотында қалады");
}
// The details are appended after the comma as one ready phrase, so they should read as the
// continuation of a sentence. trHandoverClosed expects the same form for the shift on the other
// side of the handover.
QString FinanceTextsKk::trHandoverOpened(const QString& details) const {
    return QStringLiteral("Бұл ауысымды кассаны тапсыру ашты, ") + details;
}
QString FinanceTextsKk::trHandoverClosed(const QString& details) const {
    return QStringLiteral("Бұл ауысымды кассаны тапсыру жапты, ") + details;
}
// Both sums are strings, so swapping them compiles and simply reports the wrong figures. The
// cashier's own count goes first and the system's figure second: "9 500 ₸ санады, жүйеде 10 000 ₸"
// says that 9 500 was counted where 10 000 was expected.
QString FinanceTextsKk::trCashierCount(const QString& counted, const QString& system) const {
    return QStringLiteral("Кассир жабарда: ") + counted + QStringLiteral(" санады, жүйеде ") + system;
}
QString FinanceTextsKk::trCashCounted(const QString& amount) const {
    return amount + QStringLiteral(" саналды");
}
QString FinanceTextsKk::trCashDiff(const QString& amount) const {
    return QStringLiteral("Кассамен айырмашылық: ") + amount;
}
// Shows the tolerance in words: the surplus and the payment differ by no more than the amount. The
// amount should include its currency sign, since none is added here. mixupToleranceNote explains
// the meaning of zero.
QString FinanceTextsKk::mixupToleranceValue(const QString& amount) const {
    return QStringLiteral("Артық ақша мен төлем ") + amount + QStringLiteral(" аспай ерекшеленеді");
}

// The number is text and is printed unchanged, so leading zeros or letters in it survive. "12"
// gives "№ 12 ауысым".
QString FinanceTextsKk::trShiftNo(const QString& number) const {
    return QStringLiteral("№ ") + number + QStringLiteral(" ауысым");
}
QString FinanceTextsKk::numberOf(const QString& number) const {
    return QStringLiteral("№ ") + number;
}
QString FinanceTextsKk::rcHead(const QString& number, const QString& day) const {
    return QStringLiteral("№ ") + number + QStringLiteral(" ауысым, ") + day;
}
// Written out in full instead of being built from trShiftNo, because the word for shift takes the
// genitive ending before "X-есебі". A change in how shift numbers look has to be made here, in
// tsPrintZTitle and in rcHead as well.
QString FinanceTextsKk::tsPrintXTitle(const QString& number) const {
    return QStringLiteral("№ ") + number + QStringLiteral(" ауысымның X-есебі");
}
QString FinanceTextsKk::tsPrintZTitle(const QString& number) const {
    return QStringLiteral("№ ") + number + QStringLiteral(" ауысымның Z-есебі");
}
QString FinanceTextsKk::tsPrintedOn(const QString& printers) const {
    return QStringLiteral("Принтерге жіберілді: ") + printers;
}
// True selects the Z report heading and false the X report one. The pair must agree with the
// titles from tsPrintZTitle and tsPrintXTitle, as both name the report to the reader.
QString FinanceTextsKk::byPaymentMethods(bool zReport) const {
    return zReport ? QStringLiteral("Z-есеп: төлем тәсілдері бойынша")
                   : QStringLiteral("X-есеп: төлем тәсілдері бойынша");
}
// Lower case makes this a fragment for the middle of a line, with the time after it. trOpened
// holds the capitalised label that stands on its own.
QString FinanceTextsKk::openedAt(const QString& time) const {
    return QStringLiteral("ашылды ") + time;
}
QString FinanceTextsKk::closedAt(const QString& time) const {
    return QStringLiteral("жабылды ") + time;
}
QString FinanceTextsKk::tsSelected(int count) const {
    return QStringLiteral("Таңдалған ауысым: ") + textsCount(count);
}
QString FinanceTextsKk::jrOf(int count) const {
    return QStringLiteral("Есептегі ауысым: ") + textsCount(count);
}
QString FinanceTextsKk::jrOrders(int count) const {
    return QStringLiteral("тапсырыс: ") + textsCount(count);
}
QString FinanceTextsKk::cnOrders(int count) const {
    return QStringLiteral("тапсырыстар: ") + textsCount(count);
}
// Both arguments are plain integers, so their order is the only thing that keeps them apart:
// shifts first, then paid orders. cnHead(3, 120) reports 3 shifts and 120 orders.
QString FinanceTextsKk::cnHead(int shifts, int orders) const {
    return QStringLiteral("Ауысымдар: ") + textsCount(shifts) + QStringLiteral(", төленген тапсырыстар: ") +
           textsCount(orders);
}
// Here the number leads. A Kazakh noun stays in the singular after a numeral, so "чек" fits 1 as
// well as 25 and no plural choice is needed.
QString FinanceTextsKk::rcCount(int count) const {
    return textsCount(count) + QStringLiteral(" чек");
}
QString FinanceTextsKk::operationsCount(int count) const {
    return QStringLiteral("Операция: ") + textsCount(count);
}
// Takes the count as text, unlike its neighbours, and doesn't pass it through textsCount. The
// caller has to format the digits so that they match the other counters.
QString FinanceTextsKk::paymentsCount(const QString& count) const {
    return QStringLiteral("төлем: ") + count;
}
// The quantity is text, so a fractional value or its rounding is settled before the call; only the
// unit is added here.
QString FinanceTextsKk::tsPieces(const QString& quantity) const {
    return quantity + QStringLiteral(" дана");
}
QString FinanceTextsKk::allowedVariance(const QString& amount) const {
    return QStringLiteral("Филиалдың рұқсат етілген айырмашылығы: ") + amount;
}
QString FinanceTextsKk::atDoor(const QString& amount) const {
    return QStringLiteral("есік алдында ") + amount;
}
QString FinanceTextsKk::deductedFromCashier(const QString& amount) const {
    return QStringLiteral("Кассир жалақысынан ұстап қалу ретінде жазылды: ") + amount;
}
QString FinanceTextsKk::cancelledWith(const QString& reason) const {
    return QStringLiteral("Бас тартылды: ") + reason;
}
QString FinanceTextsKk::reasonOf(const QString& reason) const {
    return QStringLiteral("Себебі: ") + reason;
}
// Six strings of the same type make a swapped argument invisible to the compiler, and the sentence
// uses them in another order than the signature: surplus, order, time, type, payment, who. The
// text stays a guess on purpose: it says the guest may have paid in cash.
QString FinanceTextsKk::mixupLine(const QString& surplus, const QString& type, const QString& payment,
                                  const QString& order, const QString& time, const QString& who) const {
    // Traced with surplus "5 000 ₸", type "Kaspi", payment "4 990 ₸", order "17" and time "14:05",
    // the line starts "5 000 ₸ артық ақша № 17 тапсырыс бойынша 14:05 кезіндегі «Kaspi» 4 990 ₸
    // төлеміне тең дерлік". The spaces live at the edges of the literals, so trimming one would
    // join a value to a word.
    return surplus + QStringLiteral(" артық ақша № ") + order + QStringLiteral(" тапсырыс бойынша ") + time +
           QStringLiteral(" кезіндегі «") + type + QStringLiteral("» ") + payment +
           QStringLiteral(" төлеміне тең дерлік (қабылдаған: ") + who +
           QStringLiteral("). Мүмкін, қонақ қолма-қол төлеген.");
}
// Two numbers share one row and both have a number sign. Only the word for order at the end tells
// them apart, so the receipt must be passed first.
QString FinanceTextsKk::tillCorrectionRow(const QString& receipt, const QString& order) const {
    return QStringLiteral("№ ") + receipt + QStringLiteral(" · № ") + order + QStringLiteral(" тапсырыс");
}
// Places the payment ways before and after a correction side by side. Each is one ready phrase;
// the full stop between them is added here and none is added at the end.
QString FinanceTextsKk::tillCorrectionWays(const QString& before, const QString& after) const {
    return QStringLiteral("Бұрын: ") + before + QStringLiteral(". Енді: ") + after;
}
QString FinanceTextsKk::rcDiscount(const QString& name, const QString& kind, const QString& amount) const {
    // Without a kind the comma before it goes too, not a bare ", :".
    const QString kindPart = kind.isEmpty() ? QString() : QStringLiteral(", ") + kind;
    // With name "VIP", kind "қолмен" and amount "500 ₸" the result is "«VIP» жеңілдігі, қолмен:
    // −500 ₸"; with an empty kind it is "«VIP» жеңілдігі: −500 ₸". The minus is added here, so the
    // amount must be unsigned, as in refunds.
    return u'«' + name + QStringLiteral("» жеңілдігі") + kindPart + QStringLiteral(": −") + amount;
}
QString FinanceTextsKk::rcMixed(const QString& payments) const {
    return QStringLiteral("Аралас төлем: тағы ") + payments;
}
QString FinanceTextsKk::rcOrderTotal(const QString& amount) const {
    return QStringLiteral("тапсырыс жиыны ") + amount;
}
// The participle comes before the name, which leaves the name in its plain form. rcApprovedBy and
// rcRefundBy are built the same way, so the three roles differ in the first word only.
QString FinanceTextsKk::rcAppliedBy(const QString& name) const {
    return QStringLiteral("берген ") + name;
}
QString FinanceTextsKk::rcApprovedBy(const QString& name) const {
    return QStringLiteral("рұқсат берген ") + name;
}
QString FinanceTextsKk::rcRefundBy(const QString& name) const {
    return QStringLiteral("қайтарған ") + name;
}
QString FinanceTextsKk::rcTable(const QString& table) const {
    return table + QStringLiteral(" үстел");
}
// Names the reason for a stock write-off line. Two kinds are consumption itself, by the kitchen or
// by packaging; the other two adjust earlier lines, by reversal or by recalculated cost. cnNote
// tells the user that those adjustments are counted in.
QString FinanceTextsKk::cnLineKind(const QString& code) const {
    static const TextMap kinds{
        {QStringLiteral("PRODUCTION_CONSUMPTION"), QStringLiteral("Ас үй техкарта бойынша")},
        {QStringLiteral("PACKAGING_CONSUMPTION"), QStringLiteral("Тапсырыс қаптамасы")},
        {QStringLiteral("REVERSAL"), QStringLiteral("Есептен шығару сторносы")},
        {QStringLiteral("REVALUATION"), QStringLiteral("Өзіндік құнды қайта есептеу")},
    };
    // An unknown kind gives an empty text, so the raw code never reaches the user. cuKind chooses
    // otherwise and falls back to a general word.
    return kinds.value(code).value_or(QString());
}

QString FinanceTextsKk::cjNo(const QString& number) const {
    return QStringLiteral("№ ") + number;
}
// Names an entry in the cash history of a cashier. The handover flag matters for OPEN alone: the
// same code means "took over the till" when the shift began with a handover and "opened the till"
// when it didn't.
QString FinanceTextsKk::cuKind(const QString& code, bool handover) const {
    // OPEN is settled before the map because its text depends on an argument, while the static map
    // is built once and can't vary between calls. An OPEN entry added to the map would never be
    // reached.
    if (code == u"OPEN")
        return handover ? QStringLiteral("Кассаны қабылдады") : QStringLiteral("Кассаны ашты");
    static const TextMap kinds{
        {QStringLiteral("RELEASE"), QStringLiteral("Кассаны тапсырды")},
        {QStringLiteral("CLOSE"), QStringLiteral("Ауысымды жапты: кассаның сатылымдары мен операциялары")},
        {QStringLiteral("DIFFERENCE"), QStringLiteral("Қайта санау айырмашылығы")},
        {QStringLiteral("RECOUNT"), QStringLiteral("Ауысымды қабылдағандағы қайта санау")},
        {QStringLiteral("CORRECTION"), QStringLiteral("Түзету")},
        {QStringLiteral("INITIAL"), QStringLiteral("Есеп басындағы қалдық")},
    };
    // A code without an entry is shown as "Жазба", simply "entry", so a line in the history still
    // has a heading when a new kind appears.
    return kinds.value(code).value_or(QStringLiteral("Жазба"));
}
QString FinanceTextsKk::cuAfter(const QString& amount) const {
    return QStringLiteral("қалдық ") + amount;
}
QString FinanceTextsKk::cuWho(const QString& name) const {
    return QStringLiteral("Кім жазды: ") + name;
}
QString FinanceTextsKk::cuComment(const QString& comment) const {
    return QStringLiteral("Түсініктеме: ") + comment;
}
QString FinanceTextsKk::cuReasonOf(const QString& reason) const {
    return QStringLiteral("Себеп: ") + reason;
}
// The person handing over comes first and the one taking over second. Both are strings, so a swap
// would quietly name the wrong person as responsible for the cash.
QString FinanceTextsKk::cuHandoverWho(const QString& from, const QString& to) const {
    return QStringLiteral("Тапсырған: ") + from + QStringLiteral(" · Қабылдаған: ") + to;
}
QString FinanceTextsKk::cuHandoverDiff(const QString& amount) const {
    return QStringLiteral("Қабылдағандағы айырмашылық: ") + amount;
}
// Expects the balance after the correction, not the size of the correction. If a cashier has 20
// 000 and 5 000 is being added, pass "25 000 ₸", and the text says that the cashier will have 25
// 000.
QString FinanceTextsKk::cuFixAfter(const QString& amount) const {
    return QStringLiteral("Кассирде ") + amount + QStringLiteral(" болады");
}
// Headings for the eleven columns of the cash journal export, read left to right and then down,
// though the source sets them two to a line. The data cells must be written in the same order: the
// amount, for instance, belongs at index 7, between direction and comment. Adding a heading here
// without a matching cell would shift the columns after it.
QStringList FinanceTextsKk::cjExcelHead() const {
    return {QStringLiteral("№"),           QStringLiteral("Күні мен уақыты"),
            QStringLiteral("Филиал"),      QStringLiteral("Ауысым"),
            QStringLiteral("Кім өткізді"), QStringLiteral("Түрі"),
            QStringLiteral("Бағыты"),      QStringLiteral("Сома"),
            QStringLiteral("Түсініктеме"), QStringLiteral("Фото"),
            QStringLiteral("Тексеру")};
}

// trCashWithShift quotes this caption inside its instruction to press the button. Reword both
// together, or the instruction will point to a button that no longer has that name.
QString FinanceTextsKk::acceptShift() const {
    return QStringLiteral("Ауысымды қабылдау");
}
// Adjacent literals are joined by the compiler with nothing in between, so each piece but the last
// must end in a space. The text also states the reach of the setting: the whole network, not one
// branch. The cashier doesn't see the expected sum or the difference; the administrator and
// finance do, when they accept the shift.
QString FinanceTextsKk::blindCountNote() const {
    return QStringLiteral(
        "Кассир санағанын енгізеді, кассада қанша болуы керек екенін және айырмашылықты көрмейді. "
        "Оларды ауысымды қабылдағанда әкімші мен қаржы бөлімі көреді. Бүкіл желі үшін");
}
QString FinanceTextsKk::blindCountTitle() const {
    return QStringLiteral("Кассаны соқыр санау");
}
// Explains why a decision is needed when someone else closed the shift: the shortage isn't
// withheld by itself. deductFromCashier is worded for the same choice, and in both the person
// charged is the cashier who opened the shift, not the one who closed it.
QString FinanceTextsKk::closedByOtherNote() const {
    return QStringLiteral(
        "Ауысымды оны ашқан адам жапқан жоқ. Жетіспеушілік өздігінен ұсталмайды: оны ауысымды ашқан "
        "кассирдің жалақысынан ұстау керек пе, шешіңіз.");
}
QString FinanceTextsKk::deductFromCashier() const {
    return QStringLiteral("Жетіспеушілікті ауысымды ашқан кассирдің жалақысынан ұстау");
}
QString FinanceTextsKk::mixupToleranceField() const {
    return QStringLiteral("Айырма, ₸ дейін");
}
// Describes the tolerance as a limit on the gap between surplus cash and a single Kaspi or card
// payment. With 100, a surplus of 5 000 and a payment of 4 950 count as close, since they differ
// by 50; with 0, only a payment of exactly 5 000 does.
QString FinanceTextsKk::mixupToleranceNote() const {
    return QStringLiteral(
        "Ауысымды жабқанда артық қолма-қол ақша сол ауысымдағы Kaspi немесе карта төлеміне тең дерлік "
        "болса, кассир мен бухгалтер кеңесті көреді. Олар қаншаға айырмашылық болуы мүмкін екенін "
        "көрсетіңіз. 0: тек дәл сәйкестік");
}
// Quotes the heading from mixupTitle so that the setting can be recognised by the tip it controls.
// The two wordings should change together.
QString FinanceTextsKk::mixupToleranceTitle() const {
    return QStringLiteral("«Төлем түрі шатасқан сияқты» кеңесі");
}
QString FinanceTextsKk::trAcceptedInfo() const {
    return QStringLiteral("Ауысым қабылданды");
}
QString FinanceTextsKk::trAddAccount() const {
    return QStringLiteral("Шот қосу");
}
// Says that zero isn't accepted as an amount. This only supplies the message; the check belongs to
// the caller and has to use the same limit.
QString FinanceTextsKk::trAmountWrong() const {
    return QStringLiteral("Сома: нөлден үлкен сан");
}
QString FinanceTextsKk::trBack() const {
    return QStringLiteral("Артқа");
}
QString FinanceTextsKk::trCashAccept() const {
    return QStringLiteral("Қолма-қол қабылданды");
}
QString FinanceTextsKk::trCashAcceptedInfo() const {
    return QStringLiteral("Ауысымның қолма-қол ақшасы қабылданды");
}
QString FinanceTextsKk::trCashComment() const {
    return QStringLiteral("Қайта санауға түсініктеме");
}
// Names the two cases in which the comment is mandatory: the shift needs review, or the recount
// differs from the cashier's count. The condition that leads to trCommentNeeded has to match, or
// users will be stopped for a reason that the hint didn't give.
QString FinanceTextsKk::trCashCommentHint() const {
    return QStringLiteral(
        "Ауысымды тексеру керек болса немесе саналғаны кассирдікінен өзгеше болса, міндетті");
}
QString FinanceTextsKk::trCashier() const {
    return QStringLiteral("Ауысым кассирі");
}
// Refers to the "Кассалық есептер" tab by name, as trFinalByAccountant does. If the tab is
// renamed, both sentences need the new name.
QString FinanceTextsKk::trCashInShift() const {
    return QStringLiteral("Қолма-қол ақша ауысыммен бірге «Кассалық есептер» қойындысында қабылданады");
}
QString FinanceTextsKk::trCashShiftComment() const {
    return QStringLiteral("Ауысымға түсініктеме");
}
QString FinanceTextsKk::trCashStays() const {
    return QStringLiteral("Қолма-қол ақша кассада қалады: оны кассада алу арқылы тапсырады");
}
QString FinanceTextsKk::trCashTitle() const {
    return QStringLiteral("Қолма-қол ақша");
}
// The texts split the acceptance between two roles: the administrator takes the cash, which is
// what is awaited here, and the accountant checks payment types and accepts the shift, as
// trViewOnly and trFinalByAccountant say.
QString FinanceTextsKk::trCashWaiting() const {
    return QStringLiteral("Әкімшінің қолма-қол ақшаны қабылдауын күтуде");
}
QString FinanceTextsKk::trCashWithShift() const {
    return QStringLiteral(
        "Қайта санау ауысымды қабылдаумен бірге өткізіледі: соманы тексеріп, «Ауысымды қабылдау» "
        "түймесін басыңыз");
}
QString FinanceTextsKk::trCheckAll() const {
    return QStringLiteral("Барлығын тексерілді деп белгілеу");
}
QString FinanceTextsKk::trChecked() const {
    return QStringLiteral("Тексерілді");
}
QString FinanceTextsKk::trCheckSelected() const {
    return QStringLiteral("Таңдалғандарды белгілеу");
}
QString FinanceTextsKk::trClosed() const {
    return QStringLiteral("Жабылды");
}
QString FinanceTextsKk::trColAmount() const {
    return QStringLiteral("Сома");
}
QString FinanceTextsKk::trColShift() const {
    return QStringLiteral("Ауысым");
}
QString FinanceTextsKk::trColType() const {
    return QStringLiteral("Төлем түрі");
}
QString FinanceTextsKk::trColWhen() const {
    return QStringLiteral("Қашан тексерілді");
}
QString FinanceTextsKk::trColWhere() const {
    return QStringLiteral("Қайда жіберілді");
}
QString FinanceTextsKk::trColWho() const {
    return QStringLiteral("Кім тексерді");
}
QString FinanceTextsKk::trCommentNeeded() const {
    return QStringLiteral("Қайта санауға түсініктеме жазыңыз");
}
QString FinanceTextsKk::trFullReport() const {
    return QStringLiteral("Ауысым есебі толық");
}
QString FinanceTextsKk::trHandoverComment() const {
    return QStringLiteral("Тапсырушының түсініктемесі");
}
QString FinanceTextsKk::trHandoverDifference() const {
    return QStringLiteral("Айырмашылық");
}
QString FinanceTextsKk::trHandoverFrom() const {
    return QStringLiteral("Кассаны кім тапсырды");
}
QString FinanceTextsKk::trHandoverFromCounted() const {
    return QStringLiteral("Тапсырушы санады");
}
// Starts with "no" because it reads as the answer to the label from trHandoverDifference, in the
// place where an amount would otherwise stand.
QString FinanceTextsKk::trHandoverNoDifference() const {
    return QStringLiteral("Жоқ, санаулар сәйкес келді");
}
QString FinanceTextsKk::trHandoverReason() const {
    return QStringLiteral("Айырмашылық себебі");
}
QString FinanceTextsKk::trHandoverTo() const {
    return QStringLiteral("Кассаны кім қабылдады");
}
QString FinanceTextsKk::trHandoverToCounted() const {
    return QStringLiteral("Қабылдаушы санады");
}
QString FinanceTextsKk::trHideChecked() const {
    return QStringLiteral("Расталғандарды жасыру");
}
QString FinanceTextsKk::trHideReceipts() const {
    return QStringLiteral("Чектерді жасыру");
}
QString FinanceTextsKk::guest() const {
    return QStringLiteral("Қонақ");
}
QString FinanceTextsKk::removeLine() const {
    return QStringLiteral("Жолды алып тастау");
}
QString FinanceTextsKk::trHistory() const {
    return QStringLiteral("Тарих");
}
QString FinanceTextsKk::trHistoryNote() const {
    return QStringLiteral(
        "Төлем түрлерін кім және қашан тексеріп, ақшаны қайда жібергені. Ауысымды ашу үшін жолды "
        "басыңыз.");
}
QString FinanceTextsKk::trLoading() const {
    return QStringLiteral("Ауысымдар жүктелуде");
}
QString FinanceTextsKk::trMarkChecked() const {
    return QStringLiteral("Тексерілді деп белгілеу");
}
QString FinanceTextsKk::trNext() const {
    return QStringLiteral("Келесі");
}
// Covers the shift that skips a step: with no cash to take, there is nothing to wait for from the
// administrator, so the accountant accepts it at once.
QString FinanceTextsKk::trNoCash() const {
    return QStringLiteral("Ауысымда қолма-қол ақша болған жоқ: бухгалтер ауысымды бірден қабылдайды");
}
QString FinanceTextsKk::trNoHistory() const {
    return QStringLiteral("Бұл күндері тексеру болған жоқ");
}
QString FinanceTextsKk::trNoSales() const {
    return QStringLiteral("Ауысымда төлем жоқ");
}
QString FinanceTextsKk::trNoShifts() const {
    return QStringLiteral("Бұл күндері ауысым болған жоқ");
}
QString FinanceTextsKk::trOpened() const {
    return QStringLiteral("Ашылды");
}
// States the order of work: payment types are checked only after the shift has closed, because a
// running shift can still take payments.
QString FinanceTextsKk::trOpenNote() const {
    return QStringLiteral("Ауысым әлі жүріп жатыр. Төлем түрлері ол жабылғаннан кейін тексеріледі");
}
QString FinanceTextsKk::trOpsAllChecked() const {
    return QStringLiteral("Барлық операция тексерілді");
}
QString FinanceTextsKk::trOpsAllMatch() const {
    return QStringLiteral("Барлық сомалар сәйкес");
}
QString FinanceTextsKk::trPayer() const {
    return QStringLiteral("Кім төлейді");
}
QString FinanceTextsKk::trPaymentTypes() const {
    return QStringLiteral("Төлем түрлері");
}
// Describes the screen by position, with days and shifts on the left. A change of layout makes the
// sentence wrong, and the same goes for trReportPickText, cjPickText and cuPickText.
QString FinanceTextsKk::trPickText() const {
    return QStringLiteral(
        "Сол жақта күндер мен ауысымдар. Төлем түрлерін тексеріп, қабылдау үшін ауысымды ашыңыз.");
}
QString FinanceTextsKk::trPickTitle() const {
    return QStringLiteral("Ауысымды таңдаңыз");
}
QString FinanceTextsKk::trReceiptsFailed() const {
    return QStringLiteral("Чектер жүктелмеді");
}
QString FinanceTextsKk::trRecount() const {
    return QStringLiteral("Саналғаны, ₸");
}
// Warns that a recount has an effect on the books: if the entered sum differs, the difference is
// posted as a till operation. That is more than the marking which trOpsNote describes, so the two
// hints can't be exchanged.
QString FinanceTextsKk::trRecountHint() const {
    return QStringLiteral(
        "Ауысымның қанша қолма-қол ақшасын санағаныңыз. Сома басқа болса, айырмашылық касса "
        "операциясымен өткізіледі");
}
QString FinanceTextsKk::trReportPickText() const {
    return QStringLiteral(
        "Сол жақта кезеңдегі ауысымдар. Оң жақта ауысымның X- немесе Z-есебі: әр жол операцияларға "
        "дейін ашылады.");
}
QString FinanceTextsKk::trRevenue() const {
    return QStringLiteral("Түсім");
}
QString FinanceTextsKk::trSelectGroup() const {
    return QStringLiteral("Түрді таңдау");
}
QString FinanceTextsKk::trSetForSelected() const {
    return QStringLiteral("Таңдалғандарға шот беру");
}
QString FinanceTextsKk::trShiftComment() const {
    return QStringLiteral("Ауысымға түсініктеме");
}
QString FinanceTextsKk::trShiftCommentHint() const {
    return QStringLiteral("Төлем түрлерін тексергенде не анықталды, міндетті емес");
}
QString FinanceTextsKk::trShifts() const {
    return QStringLiteral("Ауысымдар");
}
QString FinanceTextsKk::trSplit() const {
    return QStringLiteral("Бөлу");
}
// States the rule for a split: the sums on the accounts must add up to the sum of the payment
// type. For 10 000, a split into 6 000 and 4 000 fits; trLeft and trOver word the two ways of
// missing it.
QString FinanceTextsKk::trSplitHint() const {
    return QStringLiteral("Шоттардағы сома түр сомасымен сәйкес келуі керек");
}
QString FinanceTextsKk::trStillOpen() const {
    return QStringLiteral("жүріп жатыр");
}
QString FinanceTextsKk::trTime() const {
    return QStringLiteral("Уақыты");
}
QString FinanceTextsKk::trToAccount() const {
    return QStringLiteral("Шотқа");
}
QString FinanceTextsKk::trToAccountHint() const {
    return QStringLiteral("Бұл түрдің сомасын қайда жіберу керек. Әдетте бұл әдепкі шот");
}
// The way back from trSplit: it returns a payment type to a single account, so the two captions
// belong to opposite states of the same line.
QString FinanceTextsKk::trUnsplit() const {
    return QStringLiteral("Бір шот");
}
QString FinanceTextsKk::trViewOnly() const {
    return QStringLiteral("Төлем түрлерін бухгалтер тексереді");
}
QString FinanceTextsKk::accepted() const {
    return QStringLiteral("Қабылданды");
}
QString FinanceTextsKk::beingWithheld() const {
    return QStringLiteral("ұсталуда");
}
QString FinanceTextsKk::bySystem() const {
    return QStringLiteral("Жүйе бойынша");
}
QString FinanceTextsKk::cancelDeduction() const {
    return QStringLiteral("Ұстап қалудан бас тарту");
}
// The lower-case form is for use inside a line, next to beingWithheld as the other state of a
// deduction. deductionCancelled is the full sentence for announcing that the deduction was called
// off.
QString FinanceTextsKk::cancelledLower() const {
    return QStringLiteral("бас тартылды");
}
QString FinanceTextsKk::cashInOut() const {
    return QStringLiteral("Кассаға салынған және алынған ақша");
}
QString FinanceTextsKk::cashInTill() const {
    return QStringLiteral("Кассадағы қолма-қол ақша");
}
QString FinanceTextsKk::categoryAndCounterparty() const {
    return QStringLiteral("Бап және контрагент");
}
QString FinanceTextsKk::closingCount() const {
    return QStringLiteral("Жапқандағы санау");
}
QString FinanceTextsKk::cnColCode() const {
    return QStringLiteral("Коды");
}
QString FinanceTextsKk::cnColCost() const {
    return QStringLiteral("Өзіндік құны");
}
QString FinanceTextsKk::cnColItem() const {
    return QStringLiteral("Тауар");
}
QString FinanceTextsKk::cnColKind() const {
    return QStringLiteral("Түрі");
}
QString FinanceTextsKk::cnColOrders() const {
    return QStringLiteral("Тапсырыстар");
}
QString FinanceTextsKk::cnColQty() const {
    return QStringLiteral("Саны");
}
QString FinanceTextsKk::cnColUnit() const {
    return QStringLiteral("Бірлігі");
}
QString FinanceTextsKk::cnEmpty() const {
    return QStringLiteral("Бұл ауысымдардың тапсырыстары бойынша қойма есептен шығарылмаған");
}
QString FinanceTextsKk::cnLines() const {
    return QStringLiteral("Тапсырыстар бойынша есептен шығару");
}
// The figure 2000 is fixed in the text and isn't taken from a constant. It has to equal the number
// of lines that are really loaded, so a change of that limit must be repeated here.
QString FinanceTextsKk::cnMore() const {
    return QStringLiteral(
        "Алғашқы 2000 есептен шығару көрсетілген. Барлығын көру үшін азырақ ауысым таңдаңыз");
}
// Explains missing cost figures by access rights. Either of the two rights is enough: the one to
// stock cost or the one to profit and loss.
QString FinanceTextsKk::cnNoCost() const {
    return QStringLiteral("Өзіндік құн қойма өзіндік құнына немесе пайда мен залалға құқықпен көрінеді");
}
// Gives the rule that keeps an order from being counted twice: it belongs to the shift in which it
// was first paid. An order paid partly in shift 5 and finished in shift 6 has its consumption
// shown under shift 5 only.
QString FinanceTextsKk::cnNote() const {
    return QStringLiteral(
        "Ас үй техкарталар бойынша есептен шығарғаны және осы ауысымдарда төленген тапсырыстарды "
        "қаптауға кеткені. Тапсырыс алғаш төленген ауысымға жатады. Сторно мен өзіндік құнды қайта "
        "есептеу ескерілген");
}
QString FinanceTextsKk::cnTotal() const {
    return QStringLiteral("Жиыны");
}
QString FinanceTextsKk::counted() const {
    return QStringLiteral("Саналғаны");
}
QString FinanceTextsKk::deductionCancelled() const {
    return QStringLiteral("Ұстап қалудан бас тартылды");
}
// The outcome for money that turned up: the transfer to the cashier's debt is reversed and the sum
// returns to the till. writeOffNote describes the other outcome, in which the debt is cleared but
// the loss stays with the company.
QString FinanceTextsKk::foundNote() const {
    return QStringLiteral("Жетіспеушілік кассаға қайтады: кассир қарызына аударымға сторно жасалады.");
}
QString FinanceTextsKk::jrByOrder() const {
    return QStringLiteral("Тапсырыстар бойынша");
}
QString FinanceTextsKk::jrByType() const {
    return QStringLiteral("Төлем түрлері бойынша");
}
QString FinanceTextsKk::jrColAuthorized() const {
    return QStringLiteral("Жеңілдікке рұқсат берген");
}
QString FinanceTextsKk::jrColCashier() const {
    return QStringLiteral("Кассир");
}
QString FinanceTextsKk::jrColDay() const {
    return QStringLiteral("Күн");
}
QString FinanceTextsKk::jrColDiscount() const {
    return QStringLiteral("Жеңілдік");
}
QString FinanceTextsKk::jrColFull() const {
    return QStringLiteral("Толық сома");
}
QString FinanceTextsKk::jrColOperation() const {
    return QStringLiteral("Операция түрі");
}
QString FinanceTextsKk::jrColOrder() const {
    return QStringLiteral("Тапсырыс");
}
QString FinanceTextsKk::jrColPaymentTypes() const {
    return QStringLiteral("Төлем түрлері");
}
QString FinanceTextsKk::jrColRisk() const {
    return QStringLiteral("Қауіпті операциялар");
}
QString FinanceTextsKk::jrColShift() const {
    return QStringLiteral("Ауысым");
}
QString FinanceTextsKk::jrColTime() const {
    return QStringLiteral("Уақыт");
}
QString FinanceTextsKk::jrColTotal() const {
    return QStringLiteral("Жиыны");
}
QString FinanceTextsKk::jrEmpty() const {
    return QStringLiteral("Таңдалған ауысымдарда операция жоқ");
}
QString FinanceTextsKk::jrTotal() const {
    return QStringLiteral("Қайтарусыз сатылым");
}
QString FinanceTextsKk::kaspiTransfers() const {
    return QStringLiteral("Kaspi аударымымен қайтарулар");
}
// Makes clear that the tip posts nothing by itself. It must stay true if an action is ever
// attached to the tip, because users rely on it when they decide whether to correct a payment.
QString FinanceTextsKk::mixupOnlyHint() const {
    return QStringLiteral("Бұл тек кеңес: өзі ештеңе өткізбейді.");
}
QString FinanceTextsKk::mixupTitle() const {
    return QStringLiteral("Төлем түрі шатасқан сияқты");
}
QString FinanceTextsKk::moneyFound() const {
    return QStringLiteral("Ақша табылды");
}
QString FinanceTextsKk::noOperations() const {
    return QStringLiteral("Операция жоқ");
}
QString FinanceTextsKk::noRevenueAtCost() const {
    return QStringLiteral("Түсімсіз, өзіндік құн бойынша");
}
QString FinanceTextsKk::noRevenueTitle() const {
    return QStringLiteral("Түсімсіз");
}
QString FinanceTextsKk::notCashiersFault() const {
    return QStringLiteral("Кассирдің кінәсі емес");
}
QString FinanceTextsKk::openingCount() const {
    return QStringLiteral("Ашқандағы санау");
}
QString FinanceTextsKk::operationName() const {
    return QStringLiteral("Операция атауы");
}
QString FinanceTextsKk::print() const {
    return QStringLiteral("Басып шығару");
}
QString FinanceTextsKk::rcAccepted() const {
    return QStringLiteral("Қабылдаған");
}
QString FinanceTextsKk::rcByCategory() const {
    return QStringLiteral("Мәзір санаттары бойынша сатылым");
}
QString FinanceTextsKk::rcClosed() const {
    return QStringLiteral("Жабылды");
}
QString FinanceTextsKk::rcColCashier() const {
    return QStringLiteral("Кассир");
}
QString FinanceTextsKk::rcColOrder() const {
    return QStringLiteral("Тапсырыс");
}
QString FinanceTextsKk::rcColSum() const {
    return QStringLiteral("Сома");
}
QString FinanceTextsKk::rcColTime() const {
    return QStringLiteral("Уақыт");
}
QString FinanceTextsKk::rcGrandTotal() const {
    return QStringLiteral("Ауысым бойынша жиыны");
}
QString FinanceTextsKk::rcNetwork() const {
    return QStringLiteral("Желі");
}
QString FinanceTextsKk::rcNoSales() const {
    return QStringLiteral("Ауысымда төлем жоқ");
}
// Lower case, since it reads as the value after the label from rcAccepted, where the name of the
// person would stand.
QString FinanceTextsKk::rcNotAccepted() const {
    return QStringLiteral("әлі қабылданған жоқ");
}
QString FinanceTextsKk::rcOpened() const {
    return QStringLiteral("Ашылды");
}
QString FinanceTextsKk::rcPrepaid() const {
    return QStringLiteral("Алдын ала төлем");
}
QString FinanceTextsKk::rcRefunds() const {
    return QStringLiteral("Қайтарулар");
}
QString FinanceTextsKk::rcSales() const {
    return QStringLiteral("Сатылым");
}
QString FinanceTextsKk::rcTitle() const {
    return QStringLiteral("Ауысымның толық есебі");
}
QString FinanceTextsKk::rcTotal() const {
    return QStringLiteral("Жиыны");
}
QString FinanceTextsKk::reasonRequired() const {
    return QStringLiteral("Себеп, міндетті");
}
// Asks for a written finding even if the matter is settled with the cashier. It goes with the
// NEEDS_REVIEW status, whose short form is in trStatusHint.
QString FinanceTextsKk::reviewNote() const {
    return QStringLiteral(
        "Айырмашылық рұқсат етілгеннен көп: себебін тексеріп, мәселені кассирмен шешіңіз және не "
        "анықталғанын жазыңыз.");
}
QString FinanceTextsKk::shiftTotal() const {
    return QStringLiteral("Ауысымда барлығы");
}
QString FinanceTextsKk::shortageDeduction() const {
    return QStringLiteral("Жетіспеушілікті ұстап қалу");
}
QString FinanceTextsKk::shouldBeInTill() const {
    return QStringLiteral("Кассада болуы керек");
}
QString FinanceTextsKk::tapRow() const {
    return QStringLiteral("Операцияларды көру үшін жолды басыңыз");
}
QString FinanceTextsKk::tillCorrectionNoCash() const {
    return QStringLiteral("қолма-қолсыз");
}
QString FinanceTextsKk::tillCorrections() const {
    return QStringLiteral("Төлемдерді түзету");
}
// Tells the reader that the figures above are as the till first took them and that corrections are
// listed below, so a difference between the two isn't an error.
QString FinanceTextsKk::tillCorrectionsNote() const {
    return QStringLiteral("Касса бұрынғыдай қабылдады, төменде не түзетілгені");
}
QString FinanceTextsKk::trFinalByAccountant() const {
    return QStringLiteral("Ауысымды бухгалтер «Қаржы» бөлімінің «Кассалық есептер» қойындысында қабылдайды");
}
QString FinanceTextsKk::tsAllOperations() const {
    return QStringLiteral("Барлық операция");
}
QString FinanceTextsKk::tsCashIn() const {
    return QStringLiteral("Кассаға салынғаны");
}
QString FinanceTextsKk::tsCashLeft() const {
    return QStringLiteral("Кассалардағы қалдық");
}
// Explains why this total isn't a plain sum over the selection. If shifts 10 and 11 of one till
// ended with 20 000 and 30 000, that till counts with 30 000, not 50 000, because the cash left by
// the earlier shift carries over. Different tills each contribute their own last shift.
QString FinanceTextsKk::tsCashLeftNote() const {
    return QStringLiteral("Әр касса бойынша: таңдалған ауысымдардың соңғысы");
}
QString FinanceTextsKk::tsCashOut() const {
    return QStringLiteral("Шығысқа алынғаны");
}
QString FinanceTextsKk::tsClearSelection() const {
    return QStringLiteral("Таңдауды алып тастау");
}
QString FinanceTextsKk::tsColAccepted() const {
    return QStringLiteral("Қабылдаған");
}
QString FinanceTextsKk::tsColCash() const {
    return QStringLiteral("Қолма-қол");
}
QString FinanceTextsKk::tsColCashIn() const {
    return QStringLiteral("Салынғаны");
}
QString FinanceTextsKk::tsColCashier() const {
    return QStringLiteral("Кассир");
}
QString FinanceTextsKk::tsColCashOut() const {
    return QStringLiteral("Алынғаны");
}
QString FinanceTextsKk::tsColClosing() const {
    return QStringLiteral("Соңында");
}
QString FinanceTextsKk::tsColDay() const {
    return QStringLiteral("Күн");
}
QString FinanceTextsKk::tsColHandedOver() const {
    return QStringLiteral("Тапсырылды");
}
QString FinanceTextsKk::tsColNonCash() const {
    return QStringLiteral("Қолма-қолсыз");
}
QString FinanceTextsKk::tsColNoRevenue() const {
    return QStringLiteral("Түсімсіз");
}
QString FinanceTextsKk::tsColOpening() const {
    return QStringLiteral("Басында");
}
QString FinanceTextsKk::tsColShift() const {
    return QStringLiteral("Ауысым");
}
QString FinanceTextsKk::tsColStatus() const {
    return QStringLiteral("Мәртебесі");
}
QString FinanceTextsKk::tsColTime() const {
    return QStringLiteral("Уақыт");
}
QString FinanceTextsKk::tsConsumptionChosen() const {
    return QStringLiteral("Таңдалған ауысымдардың өнім шығыны");
}
QString FinanceTextsKk::tsDishes() const {
    return QStringLiteral("Ауысым тағамдары");
}
QString FinanceTextsKk::tsDishesChosen() const {
    return QStringLiteral("Таңдалған ауысымдар тағамдары");
}
QString FinanceTextsKk::tsExcel() const {
    return QStringLiteral("Excel жүктеу");
}
QString FinanceTextsKk::tsExcelTitle() const {
    return QStringLiteral("Касса ауысымдары");
}
QString FinanceTextsKk::tsHandedOver() const {
    return QStringLiteral("Тапсырылған түсім (сейф, банк)");
}
QString FinanceTextsKk::tsNoRevenue() const {
    return QStringLiteral("Түсімсіз (мекеме есебінен)");
}
QString FinanceTextsKk::tsOpenShift() const {
    return QStringLiteral("Ауысымды ашу");
}
QString FinanceTextsKk::tsPickHint() const {
    return QStringLiteral("Кестеде ауысымдарды белгілеңіз: жиынтық солар бойынша есептеледі");
}
QString FinanceTextsKk::tsPrintX() const {
    return QStringLiteral("X-есепті басып шығару");
}
QString FinanceTextsKk::tsPrintZ() const {
    return QStringLiteral("Z-есепті басып шығару");
}
QString FinanceTextsKk::tsReceiptsReport() const {
    return QStringLiteral("Чектер бойынша есеп");
}
QString FinanceTextsKk::tsSales() const {
    return QStringLiteral("Сатылым");
}
QString FinanceTextsKk::tsSalesCash() const {
    return QStringLiteral("Қолма-қол сатылым");
}
QString FinanceTextsKk::tsSalesNonCash() const {
    return QStringLiteral("Қолма-қолсыз сатылым");
}
QString FinanceTextsKk::tsSelectAll() const {
    return QStringLiteral("Барлық ауысымды таңдау");
}
QString FinanceTextsKk::tsSummaryOpen() const {
    return QStringLiteral("Жиынтық");
}
QString FinanceTextsKk::tsSummaryTitle() const {
    return QStringLiteral("Таңдалған ауысымдар бойынша жиынтық");
}
QString FinanceTextsKk::writeOffNote() const {
    return QStringLiteral("Кассир қарызы түзетумен есептен шығарылады: жетіспеушілік компанияға түседі.");
}
// Labels for the state of a shift in lists. Unlike trStatus, it hands over the whole map, so the
// caller can also run through the codes and decides itself what to show for a missing one, such as
// CASH_ACCEPTED.
const TextMap& FinanceTextsKk::tillSessionStatuses() const {
    static const TextMap map{
        {QStringLiteral("OPEN"), QStringLiteral("Ашық")},
        {QStringLiteral("CLOSED"), QStringLiteral("Жабық")},
        {QStringLiteral("NEEDS_REVIEW"), QStringLiteral("Тексеру керек")},
        {QStringLiteral("ACCEPTED"), QStringLiteral("Қабылданды")},
    };
    // Returning a reference is sound because the map is static and outlives the call. Without the
    // keyword static the reference would dangle as soon as the method returned; the other methods
    // that return a map depend on this too.
    return map;
}
// The codes for till movements here are CASH_IN and CASH_OUT, while cjKinds uses IN and OUT for
// the same labels. A code from one journal therefore finds nothing in the map of the other.
const TextMap& FinanceTextsKk::jrKinds() const {
    static const TextMap map{
        {QStringLiteral("SALE"), QStringLiteral("Сатылым")},
        {QStringLiteral("REFUND"), QStringLiteral("Қайтару")},
        {QStringLiteral("CASH_IN"), QStringLiteral("Кассаға салу")},
        {QStringLiteral("CASH_OUT"), QStringLiteral("Кассадан алу")},
    };
    return map;
}
// The values are in lower case because they are made to stand inside a line, for instance as the
// kind in rcDiscount, where they follow a comma.
const TextMap& FinanceTextsKk::rcDiscountKinds() const {
    static const TextMap map{
        {QStringLiteral("MANUAL"), QStringLiteral("қолмен")},
        {QStringLiteral("PROMOTION"), QStringLiteral("акция бойынша")},
        {QStringLiteral("PROMO_CODE"), QStringLiteral("промокод бойынша")},
        {QStringLiteral("LOYALTY"), QStringLiteral("бонустар")},
        {QStringLiteral("AGGREGATOR"), QStringLiteral("агрегатор арқылы")},
    };
    return map;
}
const TextMap& FinanceTextsKk::rcOrderTypes() const {
    static const TextMap map{
        {QStringLiteral("DELIVERY"), QStringLiteral("жеткізу")},
        {QStringLiteral("PICKUP"), QStringLiteral("өзі алып кету")},
        {QStringLiteral("DINE_IN"), QStringLiteral("залда")},
    };
    return map;
}
QString FinanceTextsKk::cjApprovedBy() const {
    return QStringLiteral("Растады");
}
QString FinanceTextsKk::cjAttach() const {
    return QStringLiteral("Фото тіркеу");
}
QString FinanceTextsKk::cjCashier() const {
    return QStringLiteral("Ауысым кассирі");
}
QString FinanceTextsKk::cjCheck() const {
    return QStringLiteral("Тексеру");
}
QString FinanceTextsKk::cjChecked() const {
    return QStringLiteral("Тексерілді");
}
QString FinanceTextsKk::cjEffect() const {
    return QStringLiteral("Есепте");
}
QString FinanceTextsKk::cjEmpty() const {
    return QStringLiteral("Кассаға салу мен алу жоқ");
}
QString FinanceTextsKk::cjExcelTitle() const {
    return QStringLiteral("Кассаға салу және алу");
}
QString FinanceTextsKk::cjFindNumber() const {
    return QStringLiteral("Операция нөмірі");
}
QString FinanceTextsKk::cjLoading() const {
    return QStringLiteral("Операцияларды жүктеп жатырмыз");
}
QString FinanceTextsKk::cjMarked() const {
    return QStringLiteral("Белгі сақталды");
}
QString FinanceTextsKk::cjMarkQuestion() const {
    return QStringLiteral("Сұрақ бар");
}
QString FinanceTextsKk::cjMarkRejected() const {
    return QStringLiteral("Қабылдамау");
}
QString FinanceTextsKk::cjMarks() const {
    return QStringLiteral("Бухгалтердің тексеруі");
}
// Marks are added, never replaced, and the latest one decides. An operation marked as checked and
// later questioned counts as questioned, and both marks remain in its history.
QString FinanceTextsKk::cjMarksNote() const {
    return QStringLiteral("Соңғы белгі операцияның белгісі болып саналады; барлық белгілер тарихта қалады.");
}
QString FinanceTextsKk::cjNoMarks() const {
    return QStringLiteral("Әлі тексерілмеген");
}
QString FinanceTextsKk::cjNoPhoto() const {
    return QStringLiteral("фото жоқ");
}
QString FinanceTextsKk::cjNoPhotos() const {
    return QStringLiteral("Фото жоқ");
}
// Separates marking from correcting: a mark leaves the money alone, and a mistake is put right by
// a reversal on the "Операциялар" tab. cjRejectNote repeats this for a rejection, where a user
// might expect the operation to be undone.
QString FinanceTextsKk::cjNote() const {
    return QStringLiteral(
        "Тексеру белгісі ақшаны өзгертпейді. Қатені «Операциялар» қойындысында сторномен түзетеді.");
}
QString FinanceTextsKk::cjPhoto() const {
    return QStringLiteral("Құжаттың фотосы");
}
QString FinanceTextsKk::cjPhotoAttached() const {
    return QStringLiteral("Фото тіркелді");
}
// The photo is asked for but doesn't hold up the posting: the operation already stands, and the
// picture can be attached afterwards. cjWithoutPhoto words the filter that finds such operations.
QString FinanceTextsKk::cjPhotoNeeded() const {
    return QStringLiteral(
        "Түр құжаттың фотосын сұрайды, бірақ ол әлі жоқ. Операция өткізілді, фотоны қазір тіркеуге "
        "болады.");
}
QString FinanceTextsKk::cjPickText() const {
    return QStringLiteral(
        "Сол жақта филиалдардың кезеңдегі кассаға салу мен алу операциялары. Карточкада құжаттың "
        "фотосы мен тексеру белгісі.");
}
QString FinanceTextsKk::cjPickTitle() const {
    return QStringLiteral("Операцияны таңдаңыз");
}
QString FinanceTextsKk::cjQuestionTitle() const {
    return QStringLiteral("Операция бойынша сұрақ");
}
QString FinanceTextsKk::cjRejectNote() const {
    return QStringLiteral(
        "Бұл тек белгі: ақша мен операция өзгермейді. Операцияны «Операциялар» қойындысында сторномен "
        "түзетуге болады.");
}
QString FinanceTextsKk::cjRejectTitle() const {
    return QStringLiteral("Операцияны қабылдамау");
}
QString FinanceTextsKk::cjShift() const {
    return QStringLiteral("Касса ауысымы");
}
QString FinanceTextsKk::cjWithoutPhoto() const {
    return QStringLiteral("Тек фотосыз");
}
QString FinanceTextsKk::commentRequiredField() const {
    return QStringLiteral("Түсініктеме, міндетті");
}
QString FinanceTextsKk::cuAllBranches() const {
    return QStringLiteral("Барлық филиалдар");
}
// States the main rule of this page: a cashier's balance is derived from the entries below it and
// can't be set directly. To move it from 20 000 to 18 000, one adds an entry for 2 000 less with a
// reason.
QString FinanceTextsKk::cuAmountNote() const {
    return QStringLiteral(
        "Сома төмендегі жазбалардан құралады. Оны санмен қоюға болмайды, тек себебі көрсетілген "
        "жазбамен түзетуге болады");
}
QString FinanceTextsKk::cuColBalance() const {
    return QStringLiteral("Қалдық");
}
QString FinanceTextsKk::cuColSum() const {
    return QStringLiteral("Сома");
}
QString FinanceTextsKk::cuColWhen() const {
    return QStringLiteral("Қашан");
}
QString FinanceTextsKk::cuColDate() const {
    return QStringLiteral("Күні");
}
QString FinanceTextsKk::cuColWho() const {
    return QStringLiteral("Кім жазды");
}
QString FinanceTextsKk::cuCommentLabel() const {
    return QStringLiteral("Түсініктеме");
}
QString FinanceTextsKk::cuEmpty() const {
    return QStringLiteral("Ешкімде қолма-қол ақша жоқ");
}
QString FinanceTextsKk::cuEntries() const {
    return QStringLiteral("Жазбалар");
}
QString FinanceTextsKk::cuEntriesFailed() const {
    return QStringLiteral("Жазбалар жүктелмеді");
}
QString FinanceTextsKk::cuFix() const {
    return QStringLiteral("Түзету");
}
// Asks for the size of the change, not the new balance. The direction comes from the choice
// between cuMore and cuLess, which is why cuFixAmountWrong demands a number above zero and no
// minus is needed.
QString FinanceTextsKk::cuFixAmount() const {
    return QStringLiteral("Қаншаға, ₸");
}
QString FinanceTextsKk::cuFixAmountHint() const {
    return QStringLiteral("Қанша қосу немесе азайту керек");
}
QString FinanceTextsKk::cuFixAmountWrong() const {
    return QStringLiteral("Нөлден үлкен соманы енгізіңіз");
}
QString FinanceTextsKk::cuFixCommentHint() const {
    return QStringLiteral("Міндетті емес");
}
// Gives the two rules for the date: left alone it means today, and a closed month takes no
// corrections. cuMonthClosed is the message for a date that breaks the second rule.
QString FinanceTextsKk::cuFixDateHint() const {
    return QStringLiteral("Әдепкіде бүгін. Жабылған айға түзету енгізуге болмайды");
}
// Corrections only add to the history: a wrong entry stays visible and a new one offsets it. That
// keeps the balance explainable from its entries, as cuAmountNote promises.
QString FinanceTextsKk::cuFixNote() const {
    return QStringLiteral("Түзету себебі көрсетілген жаңа жазбамен өткізіледі. Бұрынғы жазбалар өзгермейді");
}
QString FinanceTextsKk::cuFixPending() const {
    return QStringLiteral("Түзету әлі өткізілмеді");
}
// The limits of 3 and 500 characters are written into the text, and cuFixReasonShort repeats the
// lower one. Both must follow the check on the input if it changes.
QString FinanceTextsKk::cuFixReasonHint() const {
    return QStringLiteral("Неге түзетесіз, 3-тен 500 таңбаға дейін. Себеп журналда қалады");
}
QString FinanceTextsKk::cuFixReasonShort() const {
    return QStringLiteral("Себебін жазыңыз, кемінде 3 таңба");
}
QString FinanceTextsKk::cuFixSave() const {
    return QStringLiteral("Түзетуді өткізу");
}
QString FinanceTextsKk::cuFixSaved() const {
    return QStringLiteral("Түзету өткізілді");
}
QString FinanceTextsKk::cuFixTitle() const {
    return QStringLiteral("Түзету жазбасы");
}
QString FinanceTextsKk::cuHandover() const {
    return QStringLiteral("Касса тапсырылды");
}
QString FinanceTextsKk::cuLess() const {
    return QStringLiteral("Азырақ");
}
QString FinanceTextsKk::cuLoading() const {
    return QStringLiteral("Кассирлер жүктелуде");
}
QString FinanceTextsKk::cuMonthClosed() const {
    return QStringLiteral("Ай жабылған: оған түзету өткізуге болмайды. Ашық айдағы күнді таңдаңыз");
}
QString FinanceTextsKk::cuMore() const {
    return QStringLiteral("Көбірек");
}
QString FinanceTextsKk::cuNoEntries() const {
    return QStringLiteral("Жазбалар жоқ");
}
QString FinanceTextsKk::cuNotNow() const {
    return QStringLiteral("Қазір емес: кассаны басқа адам қабылдады");
}
QString FinanceTextsKk::cuOnCashier() const {
    return QStringLiteral("Кассирде");
}
QString FinanceTextsKk::cuOpenShift() const {
    return QStringLiteral("Ауысымды ашу");
}
QString FinanceTextsKk::cuPickText() const {
    return QStringLiteral(
        "Сол жақта филиалдардың кассирлері және әрқайсысындағы қолма-қол ақша. Карточкада сома қандай "
        "жазбалардан құралғаны көрінеді.");
}
QString FinanceTextsKk::cuPickTitle() const {
    return QStringLiteral("Кассирді таңдаңыз");
}
QString FinanceTextsKk::cuReasonLabel() const {
    return QStringLiteral("Себеп");
}
QString FinanceTextsKk::cuResponsible() const {
    return QStringLiteral("Қазір кассаға жауапты");
}
QString FinanceTextsKk::cuResponsibleLabel() const {
    return QStringLiteral("Кассаға жауапты");
}
// The same words as cuResponsible, in lower case for use after other text in a line;
// cuResponsibleLabel leaves out "now" and serves as a field label.
QString FinanceTextsKk::cuResponsibleLower() const {
    return QStringLiteral("қазір кассаға жауапты");
}
QString FinanceTextsKk::cuSince() const {
    return QStringLiteral("Кассаға жауапты болған уақыт");
}
QString FinanceTextsKk::cuSystem() const {
    return QStringLiteral("жүйе");
}
QString FinanceTextsKk::cuTill() const {
    return QStringLiteral("Қай касса");
}
QString FinanceTextsKk::safeDeposit() const {
    return QStringLiteral("Сейфке салу");
}
QString FinanceTextsKk::safeDeposited() const {
    return QStringLiteral("Филиал сейфіне салынды");
}
// Keys are the states of a check, and NONE is a code of its own that stands for an operation
// nobody has marked yet. REJECTED reads as a result, "not accepted", while cjMarkRejected words
// the action of the button.
const TextMap& FinanceTextsKk::cjChecks() const {
    static const TextMap map{
        {QStringLiteral("NONE"), QStringLiteral("Тексерілмеген")},
        {QStringLiteral("CHECKED"), QStringLiteral("Тексерілді")},
        {QStringLiteral("QUESTION"), QStringLiteral("Сұрақ бар")},
        {QStringLiteral("REJECTED"), QStringLiteral("Қабылданбады")},
    };
    return map;
}
// Says how an operation counts in the accounts. An internal transfer has its own entry because it
// moves money between accounts and is neither an expense nor income.
const TextMap& FinanceTextsKk::cjEffects() const {
    static const TextMap map{
        {QStringLiteral("EXPENSE"), QStringLiteral("Шығыс")},
        {QStringLiteral("INCOME"), QStringLiteral("Кіріс")},
        {QStringLiteral("INTERNAL_TRANSFER"), QStringLiteral("Шоттар арасында ауыстыру")},
    };
    return map;
}
// IN and OUT are the codes of the cash journal. OUT is also the value that trOpsEmpty and
// trOpsNote compare with, so renaming it here alone would leave those two giving the deposit text
// for withdrawals.
const TextMap& FinanceTextsKk::cjKinds() const {
    static const TextMap map{
        {QStringLiteral(""), QStringLiteral("Кассаға салу және алу")},
        {QStringLiteral("IN"), QStringLiteral("Кассаға салу")},
        {QStringLiteral("OUT"), QStringLiteral("Кассадан алу")},
    };
    return map;
}

// The cash journal's filters and its photo checks.
QString FinanceTextsKk::cjAllChecks() const {
    return QStringLiteral("Барлығы");
}
// The same wording as cjExcelTitle, kept as a separate text. Changing the name in one place
// doesn't change the other.
QString FinanceTextsKk::cjFileTitle() const {
    return QStringLiteral("Кассаға салу және алу");
}
QString FinanceTextsKk::cjKind() const {
    return QStringLiteral("Түрі");
}
QString FinanceTextsKk::cjMarkChecked() const {
    return QStringLiteral("Тексерілді");
}
// Lists the accepted formats by name. The text doesn't test the file, so the list must match what
// the upload check lets through: a format added there stays unknown to users until it is named
// here.
QString FinanceTextsKk::cjPhotoNotAccepted() const {
    return QStringLiteral("Бұл құжат фотосы емес. JPG, PNG немесе WebP файлын таңдаңыз");
}
// The limit of 10 MB is part of the sentence and, like the formats in cjPhotoNotAccepted, has to
// be kept equal to the limit that is enforced.
QString FinanceTextsKk::cjPhotoTooBig() const {
    return QStringLiteral("Фото 10 МБ-тан үлкен. Кішірек файл таңдаңыз");
}
