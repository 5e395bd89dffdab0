/*
 * Supplies the Kazakh wording for a set of accounting screens: labels, hints, messages and names
 * for stored codes. The methods are const and depend on nothing but their arguments, so they can
 * be called in any order. Plain texts come back as a QString built from a compile-time literal,
 * while sentences with values are joined from fragments around arguments that arrive already
 * formatted, with textsCount() turning the integers into text. Code tables are returned by
 * reference to maps that are built once and kept. Several sentences quote or repeat the wording of
 * other methods here, so changing one term usually means searching the file for its other uses.
 */
#include "i18n/finance/accountant_texts_kk.h"

QString AccountantTextsKk::allKinds() const {
    return QStringLiteral("Барлық операция");
}
QString AccountantTextsKk::arrivalDaysHint() const {
    // Explains the zero in the range given by arrivalDaysRange(): 0 is a valid entry meaning the
    // same day, not an empty value.
    return QStringLiteral("0 сол күні дегенді білдіреді");
}
QString AccountantTextsKk::arrivalDaysRange() const {
    // Both bounds are typed into the sentence, so the text does not follow a limit that is changed
    // elsewhere.
    return QStringLiteral("0-ден 60 күнге дейін");
}
QString AccountantTextsKk::arrivalNone() const {
    return QStringLiteral("Берілмеген");
}
// Quotes three other texts of this class: the SETTLEMENT name in kinds(), dayTitle() and late().
// If one of them is reworded, this sentence has to change too, or it will point the user to a
// label that is no longer on screen.
QString AccountantTextsKk::arrivalNote() const {
    return QStringLiteral(
        "Мерзім бойынша «Ақша түсті» мен «Бухгалтер күні» жай «жолда» емес, «кешігіп тұр» деп жазады");
}
// Tells the user that the chosen date governs two things at once: the transfer out of the transit
// account and the commission.
QString AccountantTextsKk::arrivedOnHint() const {
    return QStringLiteral("Транзиттік шоттан аударым осы күнмен өткізіледі, комиссия да");
}
// States the arithmetic behind the field: the in-transit account is reduced by the line plus the
// commission. With a line of 980 and a commission of 20, 1000 leaves that account and 20 of it
// becomes an expense.
QString AccountantTextsKk::bankCommissionHint() const {
    return QStringLiteral("Жолдағы шоттан жол мен комиссия кетеді, комиссия шығыс болады");
}
QString AccountantTextsKk::categoryChanged() const {
    return QStringLiteral("Бап ауыстырылды");
}
// States the rule for the user: a category change leaves amount and account alone, and in a closed
// month it is not possible, so the correction is made as a new operation in an open month.
QString AccountantTextsKk::changeCategoryHint() const {
    // The adjacent literals form one string inside a single QStringLiteral. The space before the
    // closing quote separates the words at the join, and without it they would run together on
    // screen.
    return QStringLiteral("Сома мен шот өзгермейді. Жабық айда бапты ауыстыруға болмайды: түзету ашық айда "
                          "жаңа операциямен жасалады");
}
QString AccountantTextsKk::columnNumber() const {
    // Column numbers are described as starting at 1, in agreement with formatColumnsHint(), which
    // adds that a blank field means the file has no such column.
    return QStringLiteral("1-ден 100-ге дейінгі сан");
}
QString AccountantTextsKk::credit() const {
    return QStringLiteral("Кредит");
}
QString AccountantTextsKk::dayNote() const {
    return QStringLiteral("Желінің ақшасында не сәйкес келмейді. Жол операцияға апарады");
}
QString AccountantTextsKk::dayTitle() const {
    return QStringLiteral("Бухгалтер күні");
}
QString AccountantTextsKk::debit() const {
    return QStringLiteral("Дебет");
}
QString AccountantTextsKk::excel() const {
    return QStringLiteral("Excel");
}
QString AccountantTextsKk::formatColumnsHint() const {
    return QStringLiteral("Баған нөмірлері 1-ден, бос болса баған жоқ");
}
QString AccountantTextsKk::formatDecimalComma() const {
    // The sample is part of the meaning: it shows a space between thousands and a comma before the
    // fraction, so it should stay in that form when the label is edited.
    return QStringLiteral("Ондық үтір: 1 234,56");
}
QString AccountantTextsKk::invoicesNone() const {
    // The case with no unpaid invoice at all, where the whole payment becomes an advance.
    // invoicesLeft() covers the case where only a part does.
    return QStringLiteral("Төленбеген жүкқұжат жоқ: төлем аванс болады");
}
// Lower case because arrivalNote() quotes it in this form as a status; lateTotal() carries its own
// capitalised copy for the start of a line.
QString AccountantTextsKk::late() const {
    return QStringLiteral("кешігіп тұр");
}
QString AccountantTextsKk::noLines() const {
    return QStringLiteral("Кезеңде операция жоқ");
}
// Besides the empty result, it warns that balances and totals still cover every operation of the
// period, so they need not be zero when the list is empty. nothingMatches() is the short form
// without that warning, and shown() ends with the same statement.
QString AccountantTextsKk::nothingFound() const {
    return QStringLiteral("Ештеңе табылмады. Қалдықтар мен қорытындылар кезеңнің барлық операциясы бойынша");
}
// Lists the kinds of line that can be entered this way and says that the line is posted at once,
// with no draft stage in between.
QString AccountantTextsKk::quickNote() const {
    return QStringLiteral("Жол бірден өткізіледі: өз шоттар арасындағы аударым, бап бойынша шығыс немесе "
                          "кіріс, жеткізушіге төлем, есеп беруге беру");
}
// Income and expense exclude each other on one line, so the text asks for one or the other.
QString AccountantTextsKk::quickOneSum() const {
    return QStringLiteral("Не кірісті, не шығысты енгізіңіз");
}
QString AccountantTextsKk::quickSupplierOut() const {
    return QStringLiteral("Жеткізушіге тек шығыс");
}
// The trailing underscore is needed because register is a reserved word in C++.
QString AccountantTextsKk::register_() const {
    return QStringLiteral("Шот тізілімі");
}
// Confirms two results together: the reversal is posted, and a line has been filled in for
// entering the operation again. This is the step that reverseHint() tells the user to expect.
QString AccountantTextsKk::reversedDone() const {
    return QStringLiteral("Сторно өткізілді. Жаңа енгізуге жол толтырылды");
}
// Describes a reversal as an addition, not a deletion: the operation stays in the register and a
// new line with the opposite amount appears beside it. Moving to another account or correcting the
// amount therefore takes two steps, the reversal and then adding the line again.
QString AccountantTextsKk::reverseHint() const {
    return QStringLiteral("Операция тізілімде қалады, сторно кері сомамен жаңа жол болып тұрады. Басқа шотқа "
                          "ауыстыру немесе соманы түзету үшін сторнодан кейін жолды қайта қосыңыз");
}
QString AccountantTextsKk::reverseTitle() const {
    return QStringLiteral("Операцияға сторно жасау");
}
QString AccountantTextsKk::sideRecent() const {
    return QStringLiteral("Соңғылары");
}
QString AccountantTextsKk::statementFormatHint() const {
    return QStringLiteral("«1С: Клиент банка» кез келген банкте бар; Excel мен CSV үшін пішім қосыңыз");
}
// The date opens the sentence, so it must arrive as finished text; nothing here formats it. The
// same goes for expected(), hintTransaction() and postedOn().
QString AccountantTextsKk::allClear(const QString& date) const {
    return date + QStringLiteral(" күні бәрі сәйкес келеді");
}
// The count stands after a colon at the end, so the words before it stay the same for 1 and for
// 25. changeCategoryMany() is built the same way.
QString AccountantTextsKk::categoriesChanged(int count) const {
    return QStringLiteral("Бап ауыстырылған операция: ") + textsCount(count);
}
QString AccountantTextsKk::changeCategoryMany(int count) const {
    return QStringLiteral("Таңдалғандардың бабын ауыстыру: ") + textsCount(count);
}
// The sentence does not follow the parameter order: the date comes first, then the person, then
// the old and the new category in quotes. All four are strings, so the compiler will not notice
// swapped arguments.
QString AccountantTextsKk::changed(const QString& who, const QString& date, const QString& before,
                                   const QString& after) const {
    return QStringLiteral("Бап ") + date + QStringLiteral(" өзгертілді, ") + who + QStringLiteral(": «") +
           before + QStringLiteral("» болды, «") + after + QStringLiteral("» болды");
}
// For an expense entered against an income category. The wording is a refusal, since such an
// expense is not posted, and it offers two ways out: enter income or choose another category.
QString AccountantTextsKk::directionExpenseHint(const QString& category) const {
    // The opening quote is a single UTF-16 character joined to the QString; its closing partner is
    // the first character of the literal that follows, so the two must be edited together.
    return u'«' + category +
           QStringLiteral("» табыс бабы, ол бойынша шығыс өткізілмейді. Кіріс немесе басқа бап қойыңыз");
}
// The opposite case, income against an expense category, is worded as a check and not as a
// refusal, because money being returned is a legitimate reason for it.
QString AccountantTextsKk::directionIncomeHint(const QString& category) const {
    return u'«' + category +
           QStringLiteral(
               "» шығыс бабы, ал сіз кіріс қойып тұрсыз. Бұл ақшаның қайтарылуы екенін тексеріңіз");
}
QString AccountantTextsKk::expected(const QString& day) const {
    return day + QStringLiteral(" күтілді");
}
QString AccountantTextsKk::hintSettlement(const QString& name, const QString& amount) const {
    return QStringLiteral("Жолдағы ақша: ") + name + QStringLiteral(", жатыр ") + amount;
}
// Says that the supplier was suggested by its БСН, the same identifier that colTaxIdNo() names as
// a statement column.
QString AccountantTextsKk::hintSupplier(const QString& name) const {
    return QStringLiteral("БСН бойынша жеткізуші: ") + name;
}
QString AccountantTextsKk::hintTransaction(const QString& date, const QString& name) const {
    return date + QStringLiteral(" операциясы: ") + name;
}
// Builds one or two parts. With remaining "5 000" and no covered value the result is "5 000
// қалды"; with covered "2 000" it becomes "5 000 қалды, 2 000 жабады".
QString AccountantTextsKk::invoiceRest(const QString& remaining,
                                       const std::optional<QString>& covered) const {
    QString text = remaining + QStringLiteral(" қалды");
    // Tests whether a value is present, not whether it is empty: an optional holding an empty
    // string would still add the second part. The check also has to precede the dereference below.
    if (covered)
        text += QStringLiteral(", ") + *covered + QStringLiteral(" жабады");
    return text;
}
// Counterpart of invoicesOver(): here the chosen invoices come to less than the payment, and the
// uncovered amount is an advance to the supplier. For a payment of 1000 and invoices of 700, the
// amount to pass is 300.
QString AccountantTextsKk::invoicesLeft(const QString& amount) const {
    return QStringLiteral("Жүкқұжатсыз ") + amount + QStringLiteral(" қалады: бұл жеткізушіге аванс");
}
// Here the invoices exceed the payment. The amount is the excess alone, for example 200 when 1200
// is selected against a payment of 1000.
QString AccountantTextsKk::invoicesOver(const QString& amount) const {
    return QStringLiteral("Төлем сомасынан ") + amount + QStringLiteral(" артық таңдалды");
}
QString AccountantTextsKk::lateTotal(const QString& amount) const {
    return QStringLiteral("Кешігіп тұр: ") + amount;
}
QString AccountantTextsKk::postedOn(const QString& date) const {
    return date + QStringLiteral(" өткізілді");
}
// Keeps the from and to form even when both dates are equal, unlike statementPeriod().
QString AccountantTextsKk::printPeriod(const QString& from, const QString& to) const {
    return QStringLiteral("Кезең: ") + from + QStringLiteral(" бастап ") + to + QStringLiteral(" дейін");
}
QString AccountantTextsKk::registerFile(const QString& account) const {
    return account + QStringLiteral(" тізілімі");
}
QString AccountantTextsKk::registerOf(const QString& account) const {
    return QStringLiteral("Тізілім: ") + account;
}
QString AccountantTextsKk::shiftNotLaidOut(const QString& amount) const {
    return QStringLiteral("Таратылмаған ") + amount;
}
// The Kazakh sentence names the total first, the reverse of the parameter order. shown(50, 200)
// reads as "of 200 operations, 50 are shown". Both parameters are int, so a swap would compile and
// give a wrong sentence.
QString AccountantTextsKk::shown(int shown, int total) const {
    return textsCount(total) + QStringLiteral(" операцияның ") + textsCount(shown) +
           QStringLiteral(" көрсетілген. Қалдықтар мен қорытындылар кезеңнің барлық операциясы бойынша");
}
QString AccountantTextsKk::similarNames(const QString& names) const {
    return QStringLiteral("Ұқсас атаулар бар: ") + names + QStringLiteral(". Бұл сол емес екенін тексеріңіз");
}
// Takes the number of all lines and the number still open. With 40 and 0 it says that everything
// is sorted out; with 40 and 3 it reports 40 lines and 3 open ones.
QString AccountantTextsKk::statementCounts(int lines, int open) const {
    // Zero gets its own ending so that a finished statement reads as done and not as "0 open".
    if (open == 0)
        return QStringLiteral("Жолдар: ") + textsCount(lines) + QStringLiteral(", бәрі талданды");
    return QStringLiteral("Жолдар: ") + textsCount(lines) + QStringLiteral(", талданбаған: ") +
           textsCount(open);
}
QString AccountantTextsKk::statementLoadedBy(const QString& who, const QString& date) const {
    return QStringLiteral("Жүктеген ") + who + QStringLiteral(", ") + date;
}
// A statement for a single day names the date once; otherwise both ends are given.
QString AccountantTextsKk::statementPeriod(const QString& from, const QString& to) const {
    // Compares the formatted texts, so both dates must be written in the same format for one day
    // to be recognised.
    if (from == to)
        return from + QStringLiteral(" үзіндісі");
    return from + QStringLiteral(" бастап ") + to + QStringLiteral(" дейінгі үзінді");
}
// Maps operation codes to display names. The keys are identifiers, not wording: they must stay
// exactly as they are, and only the second string of each pair may be translated.
const TextMap& AccountantTextsKk::kinds() const {
    // A function-local static is built on the first call, and C++ guarantees that this happens
    // once even with several threads. The returned reference therefore stays valid after the call,
    // which a plain local map would not allow. The other maps below rely on the same thing.
    static const TextMap map{
        {QStringLiteral("SHIFT"), QStringLiteral("Ауысымнан")},
        {QStringLiteral("SETTLEMENT"), QStringLiteral("Ақша түсті")},
        {QStringLiteral("TRANSFER"), QStringLiteral("Аударым")},
        {QStringLiteral("EXPENSE"), QStringLiteral("Шығыс")},
        {QStringLiteral("INCOME"), QStringLiteral("Кіріс")},
        {QStringLiteral("SUPPLIER"), QStringLiteral("Жеткізушіге")},
        {QStringLiteral("ADJUSTMENT"), QStringLiteral("Түзету")},
        {QStringLiteral("REVERSAL"), QStringLiteral("Сторно")},
    };
    return map;
}
// Names for the cash shift lines, kept apart from kinds(), where everything that comes from a
// shift falls under the single code SHIFT.
const TextMap& AccountantTextsKk::shiftKinds() const {
    static const TextMap map{
        {QStringLiteral("CASH_SALE"), QStringLiteral("Қолма-қол сату")},
        {QStringLiteral("NONCASH_SALE"), QStringLiteral("Қолма-қолсыз сату")},
        {QStringLiteral("REFUND"), QStringLiteral("Қайтару")},
        {QStringLiteral("CORRECTION"), QStringLiteral("Төлемді түзету")},
        {QStringLiteral("CASH_IN"), QStringLiteral("Енгізу")},
        {QStringLiteral("CASH_OUT"), QStringLiteral("Алу")},
        {QStringLiteral("ACCEPTANCE"), QStringLiteral("Ауысымды қабылдау")},
        {QStringLiteral("HANDOVER"), QStringLiteral("Түсімді тапсыру")},
    };
    return map;
}
// The three states of a statement line. The word used for OPEN returns in onlyOpen(), openSum(),
// lineReopen() and statementCounts(), so that term should be changed in all of them together.
const TextMap& AccountantTextsKk::lineStatuses() const {
    static const TextMap map{
        {QStringLiteral("OPEN"), QStringLiteral("Талданбаған")},
        {QStringLiteral("MATCHED"), QStringLiteral("Салыстырылды")},
        {QStringLiteral("IGNORED"), QStringLiteral("Өткізіп жіберілді")},
    };
    return map;
}
// Tells how a line came to be matched: by itself during loading, by hand, or by posting an
// operation from the statement. The values are in lower case, unlike those in lineStatuses().
const TextMap& AccountantTextsKk::matchedBy() const {
    static const TextMap map{
        {QStringLiteral("AUTO"), QStringLiteral("жүктегенде өзі")},
        {QStringLiteral("HAND"), QStringLiteral("қолмен")},
        {QStringLiteral("POSTED"), QStringLiteral("үзіндіден өткізілді")},
    };
    return map;
}
// Names an operation's relation to the one being viewed. REVERSAL is the operation that reverses
// and REVERSED the one being reversed. The REVERSAL key also exists in kinds() with a different
// text, so the two maps cannot replace each other.
const TextMap& AccountantTextsKk::postingRelations() const {
    static const TextMap map{
        {QStringLiteral("SELF"), QStringLiteral("Операцияның өзі")},
        {QStringLiteral("REVERSAL"), QStringLiteral("Сторно операциясы")},
        {QStringLiteral("REVERSED"), QStringLiteral("Сторноланатын операция")},
        {QStringLiteral("LINKED"), QStringLiteral("Байланысты операция")},
    };
    return map;
}
// Semicolon and comma are keyed by the character itself, but the tab by the word TAB. Code that
// uses a key as a separator has to translate that one entry first.
const TextMap& AccountantTextsKk::delimiters() const {
    static const TextMap map{
        {QStringLiteral(";"), QStringLiteral("Нүктелі үтір")},
        {QStringLiteral(","), QStringLiteral("Үтір")},
        {QStringLiteral("TAB"), QStringLiteral("Табуляция белгісі")},
    };
    return map;
}
// The order carries meaning: Monday is at index 0 and Sunday at index 6. QDate::dayOfWeek() counts
// from 1 to 7, so its result needs 1 subtracted before it is used as an index here.
QStringList AccountantTextsKk::weekdays() const {
    return {QStringLiteral("Дүйсенбі"), QStringLiteral("Сейсенбі"), QStringLiteral("Сәрсенбі"),
            QStringLiteral("Бейсенбі"), QStringLiteral("Жұма"),     QStringLiteral("Сенбі"),
            QStringLiteral("Жексенбі")};
}
QString AccountantTextsKk::more(int count) const {
    return QStringLiteral("Тағы ") + textsCount(count);
}

// Worded for these screens without a given Kazakh text; for a language review.
QString AccountantTextsKk::arrivalDays() const {
    return QStringLiteral("Бірнеше күннен кейін");
}
// Label of the number field, asking after how many days; arrivalDays() is the statement form,
// "after several days".
QString AccountantTextsKk::arrivalDaysField() const {
    return QStringLiteral("Неше күннен кейін");
}
QString AccountantTextsKk::arrivalTitle() const {
    return QStringLiteral("Ақша банкке қашан түседі");
}
// Asks for the day on which the past week is paid out, so it belongs with the once-a-week wording
// of arrivalWeekly().
QString AccountantTextsKk::arrivalWeekday() const {
    return QStringLiteral("Өткен апта үшін төлем күні");
}
QString AccountantTextsKk::arrivalWeekly() const {
    return QStringLiteral("Аптасына бір рет");
}
QString AccountantTextsKk::arrivedOn() const {
    return QStringLiteral("Ақша банкке қашан түсті");
}
QString AccountantTextsKk::bankClosing() const {
    return QStringLiteral("Банктегі соңғы қалдық");
}
QString AccountantTextsKk::bankCommission() const {
    return QStringLiteral("Банк ұстап қалған комиссия");
}
QString AccountantTextsKk::bankOpening() const {
    return QStringLiteral("Банктегі бастапқы қалдық");
}
QString AccountantTextsKk::changeCategory() const {
    return QStringLiteral("Бапты ауыстыру");
}
QString AccountantTextsKk::clearingAccount() const {
    return QStringLiteral("Жолдағы ақша шоты");
}
QString AccountantTextsKk::clearSelection() const {
    return QStringLiteral("Таңдауды алып тастау");
}
// The methods ending in No label a column's position in a statement file, while colIn(), colOut()
// and the like are headings for the values themselves.
QString AccountantTextsKk::colAmountNo() const {
    return QStringLiteral("Сома бағаны");
}
QString AccountantTextsKk::colComment() const {
    return QStringLiteral("Түсініктеме");
}
QString AccountantTextsKk::colCounterpartyNo() const {
    return QStringLiteral("Контрагент бағаны");
}
QString AccountantTextsKk::colDateNo() const {
    return QStringLiteral("Күн бағаны");
}
QString AccountantTextsKk::colDocNoNo() const {
    return QStringLiteral("Құжат нөмірі бағаны");
}
QString AccountantTextsKk::colIn() const {
    return QStringLiteral("Кіріс");
}
QString AccountantTextsKk::colInNo() const {
    return QStringLiteral("Кіріс бағаны");
}
QString AccountantTextsKk::colKind() const {
    return QStringLiteral("Түрі");
}
QString AccountantTextsKk::colOutNo() const {
    return QStringLiteral("Шығыс бағаны");
}
QString AccountantTextsKk::colPurposeNo() const {
    return QStringLiteral("Төлем мақсаты бағаны");
}
QString AccountantTextsKk::colSide() const {
    return QStringLiteral("Екінші тарап");
}
QString AccountantTextsKk::colTaxIdNo() const {
    return QStringLiteral("БСН бағаны");
}
QString AccountantTextsKk::commissionCategory() const {
    return QStringLiteral("Комиссия бабы");
}
// Names the network-wide default category for commission; rememberCommission() is the text that
// offers to make the current choice that default.
QString AccountantTextsKk::commissionDefault() const {
    return QStringLiteral("Желі үшін әдепкі");
}
QString AccountantTextsKk::difference() const {
    return QStringLiteral("Соңындағы айырма");
}
QString AccountantTextsKk::formatActive() const {
    return QStringLiteral("Қосулы");
}
QString AccountantTextsKk::formatBuiltIn() const {
    return QStringLiteral("кірістірілген");
}
QString AccountantTextsKk::formatDate() const {
    return QStringLiteral("Күн пішімі");
}
QString AccountantTextsKk::formatDelimiter() const {
    return QStringLiteral("CSV баған бөлгіші");
}
QString AccountantTextsKk::formatEncoding() const {
    return QStringLiteral("CSV кодтауы");
}
QString AccountantTextsKk::formatNew() const {
    return QStringLiteral("Жаңа пішім");
}
// Describes a file where one column holds the amount and its sign gives the direction. That
// contrasts with separate income and expense columns, labelled by colInNo() and colOutNo().
QString AccountantTextsKk::formatOneAmount() const {
    return QStringLiteral("Сома таңбамен бір бағанда");
}
QString AccountantTextsKk::formatSkipRows() const {
    return QStringLiteral("Тақырып жолдарының саны");
}
QString AccountantTextsKk::hints() const {
    return QStringLiteral("Мүмкін");
}
QString AccountantTextsKk::ignoreReason() const {
    return QStringLiteral("Неге өткізіп жібереміз");
}
// States the order in which invoices are covered: the oldest ones first.
QString AccountantTextsKk::invoicesAuto() const {
    return QStringLiteral("Ең ескілерін жабу");
}
QString AccountantTextsKk::invoicesTitle() const {
    return QStringLiteral("Төленбеген жүкқұжаттар");
}
QString AccountantTextsKk::lineExplained() const {
    return QStringLiteral("Немен түсіндірілді");
}
QString AccountantTextsKk::lineIgnore() const {
    return QStringLiteral("Өткізіп жіберу");
}
// The way back from lineIgnore(): the line returns to the open ones.
QString AccountantTextsKk::lineReopen() const {
    return QStringLiteral("Талданбағандарға қайтару");
}
QString AccountantTextsKk::lineSettle() const {
    return QStringLiteral("Жолдағы ақша түсті");
}
QString AccountantTextsKk::lineTitle() const {
    return QStringLiteral("Үзінді жолы");
}
// Limits the claim to operations of this amount posted nearby, so it does not say that the
// register has no such operation at all.
QString AccountantTextsKk::matchNone() const {
    return QStringLiteral("Жақын маңда осы сомаға өткізілген операция жоқ");
}
QString AccountantTextsKk::matchTitle() const {
    return QStringLiteral("Дәл сол сомадағы операция");
}
QString AccountantTextsKk::moneyForDay() const {
    return QStringLiteral("Күн үшін ақша");
}
QString AccountantTextsKk::moneyForOldest() const {
    return QStringLiteral("Ең ескі күндер");
}
// Says that the bank gave no balance, which is different from a balance of zero.
QString AccountantTextsKk::noBankBalance() const {
    return QStringLiteral("банк бермеді");
}
QString AccountantTextsKk::onlyOpen() const {
    return QStringLiteral("Тек талданбағандар");
}
QString AccountantTextsKk::opening() const {
    return QStringLiteral("Басындағы қалдық");
}
QString AccountantTextsKk::openSide() const {
    return QStringLiteral("Екінші тарапты ашу");
}
QString AccountantTextsKk::openSum() const {
    return QStringLiteral("Талданбаған");
}
QString AccountantTextsKk::periodFrom() const {
    return QStringLiteral("Бастап");
}
QString AccountantTextsKk::periodTo() const {
    return QStringLiteral("Дейін");
}
QString AccountantTextsKk::posted() const {
    return QStringLiteral("Өткізілген күні");
}
QString AccountantTextsKk::postingsTitle() const {
    return QStringLiteral("Проводкалар");
}
QString AccountantTextsKk::purpose() const {
    return QStringLiteral("Төлем мақсаты");
}
QString AccountantTextsKk::quickAdded() const {
    return QStringLiteral("Жол өткізілді");
}
QString AccountantTextsKk::quickSideHint() const {
    return QStringLiteral("Шот, бап, жеткізуші немесе қызметкер");
}
QString AccountantTextsKk::quickTitle() const {
    return QStringLiteral("Жаңа жол");
}
QString AccountantTextsKk::registerClosing() const {
    return QStringLiteral("Тізілімдегі соңғы қалдық");
}
// The difference seen from one side: operations that are in the register but absent from the
// statement.
QString AccountantTextsKk::registerOnly() const {
    return QStringLiteral("Тізілімде бар, үзіндіде жоқ");
}
QString AccountantTextsKk::registerOpening() const {
    return QStringLiteral("Тізілімдегі бастапқы қалдық");
}
QString AccountantTextsKk::rememberCommission() const {
    return QStringLiteral("Бұл бапты әдепкі етіп қою");
}
QString AccountantTextsKk::repeatLine() const {
    return QStringLiteral("Жолды қайталау");
}
QString AccountantTextsKk::reverse() const {
    return QStringLiteral("Сторно жасау");
}
QString AccountantTextsKk::reversed() const {
    return QStringLiteral("Сторно жасалды");
}
QString AccountantTextsKk::searchHint() const {
    return QStringLiteral("Іздеу: түсініктеме, бап, кім, сома");
}
QString AccountantTextsKk::shiftKindsTitle() const {
    return QStringLiteral("Ауысым жолдары");
}
QString AccountantTextsKk::shiftLaidOut() const {
    return QStringLiteral("Таратылды");
}
QString AccountantTextsKk::showPostings() const {
    return QStringLiteral("Проводкаларды көрсету");
}
QString AccountantTextsKk::sideAccounts() const {
    return QStringLiteral("Шоттар");
}
QString AccountantTextsKk::sideCategories() const {
    return QStringLiteral("Баптар");
}
QString AccountantTextsKk::sidePetty() const {
    return QStringLiteral("Есепке берілген");
}
QString AccountantTextsKk::sideSearch() const {
    return QStringLiteral("Шотты, бапты, жеткізушіні, қызметкерді табу");
}
QString AccountantTextsKk::statementFile() const {
    return QStringLiteral("Үзінді файлы");
}
QString AccountantTextsKk::statementFormat() const {
    return QStringLiteral("Файл пішімі");
}
QString AccountantTextsKk::statementFormats() const {
    return QStringLiteral("Үзінді пішімдері");
}
QString AccountantTextsKk::statementNone() const {
    return QStringLiteral("Шот бойынша үзінділер әлі жоқ");
}
QString AccountantTextsKk::statementPickFile() const {
    return QStringLiteral("Файлды таңдау");
}
QString AccountantTextsKk::statements() const {
    return QStringLiteral("Банк үзінділері");
}
QString AccountantTextsKk::statementUpload() const {
    return QStringLiteral("Үзіндіні жүктеу");
}
QString AccountantTextsKk::transitClosed() const {
    return QStringLiteral("Транзит жабылды");
}
// The accounting date of an operation, as distinct from posted(), which labels the date on which
// it was entered into the books.
QString AccountantTextsKk::when() const {
    return QStringLiteral("Есеп күні");
}
QString AccountantTextsKk::account() const {
    return QStringLiteral("Шот");
}
QString AccountantTextsKk::category() const {
    return QStringLiteral("Бап");
}
QString AccountantTextsKk::supplier() const {
    return QStringLiteral("Жеткізуші");
}
QString AccountantTextsKk::all() const {
    return QStringLiteral("Барлығы");
}
QString AccountantTextsKk::suppliers() const {
    return QStringLiteral("Жеткізушілер");
}
QString AccountantTextsKk::nothingMatches() const {
    return QStringLiteral("Ештеңе табылмады");
}
QString AccountantTextsKk::operation() const {
    return QStringLiteral("Операция");
}
QString AccountantTextsKk::colNo() const {
    return QStringLiteral("№");
}
QString AccountantTextsKk::colDate() const {
    return QStringLiteral("Күні");
}
QString AccountantTextsKk::colCounterparty() const {
    return QStringLiteral("Контрагент");
}
QString AccountantTextsKk::colOut() const {
    return QStringLiteral("Шығыс");
}
QString AccountantTextsKk::lineMatch() const {
    return QStringLiteral("Салыстыру");
}
// Lower case, whereas its opposite formatActive() is capitalised, so the two are not
// interchangeable in the same position without adjusting the case.
QString AccountantTextsKk::formatOff() const {
    return QStringLiteral("өшірулі");
}
QString AccountantTextsKk::statementTooBig() const {
    // The 20 MB figure is part of the sentence and does not follow a limit set elsewhere. The text
    // also gives the user a way out: export a shorter period from the bank.
    return QStringLiteral("Файл 20 МБ-тан үлкен. Мұндай көлемдегі үзіндіні жүктеу мүмкін емес: банктен қысқарақ кезеңді түсіріңіз");
}
