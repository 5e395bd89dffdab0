/*
 * Supplies the Kazakh wording for employee debts by overriding the methods of the Russian base
 * class, so callers switch language without changing their calls. Fixed texts are plain literals,
 * while the texts with parameters rebuild the whole phrase in Kazakh word order instead of
 * translating it piece by piece. Operation codes are translated through a table of this class's
 * own, whose keys must stay equal to those of the base table. No method falls back on the base
 * wording.
 */
#include "i18n/finance/employee_debts_texts_kk.h"

QString EmployeeDebtTextsKk::title() const {
    return QStringLiteral("Қызметкерлердің қарыздары");
}
// The space that closes the first literal, after "және", is needed: adjacent literals are joined
// with nothing in between.
QString EmployeeDebtTextsKk::note() const {
    return QStringLiteral(
        "Қарыз операциялардан есептеледі: қызметкерге кеткені, минус ол қайтарғаны, жалақыдан ұсталғаны және "
        "есептен шығарылғаны. Қарыз сомасын енгізуге болмайды, тек операциямен.");
}
QString EmployeeDebtTextsKk::tabDebts() const {
    return QStringLiteral("Адамдар бойынша");
}
QString EmployeeDebtTextsKk::tabSurpluses() const {
    return QStringLiteral("Талдауға арналған артық ақша");
}
QString EmployeeDebtTextsKk::noDebts() const {
    return QStringLiteral("Қарыз жоқ");
}
QString EmployeeDebtTextsKk::noSurpluses() const {
    return QStringLiteral("Талдауға артық ақша жоқ");
}
// The same word as employee(), kept as a separate text just as in the base class.
QString EmployeeDebtTextsKk::colEmployee() const {
    return QStringLiteral("Қызметкер");
}
QString EmployeeDebtTextsKk::colDebt() const {
    return QStringLiteral("Қарыз");
}
QString EmployeeDebtTextsKk::colToWithhold() const {
    return QStringLiteral("Ұсталатыны");
}
// Matches surplusOpen() word for word, so the column and the state read alike. Change the two
// together if they are meant to stay the same.
QString EmployeeDebtTextsKk::colOpen() const {
    return QStringLiteral("Талдауды күтеді");
}
QString EmployeeDebtTextsKk::colAge() const {
    return QStringLiteral("Мерзімі");
}
QString EmployeeDebtTextsKk::resolve() const {
    return QStringLiteral("Талдау");
}
QString EmployeeDebtTextsKk::operations() const {
    return QStringLiteral("Қарыз операциялары");
}
QString EmployeeDebtTextsKk::openingDebt() const {
    return QStringLiteral("Бастапқы қарыз");
}
QString EmployeeDebtTextsKk::closingDebt() const {
    return QStringLiteral("Соңғы қарыз");
}
QString EmployeeDebtTextsKk::returned() const {
    return QStringLiteral("Ақшаны қайтарды");
}
QString EmployeeDebtTextsKk::deduct() const {
    return QStringLiteral("Жалақыдан ұстау");
}
// Like the Russian text, this leaves the check of the legal limit to the user, so both languages
// have to change together if that rule changes.
QString EmployeeDebtTextsKk::deductNote() const {
    return QStringLiteral(
        "Ұстау жақын жалақы есебіне кіреді. ҚР ЕК 115-бабы бойынша ұстау шегін өзіңіз тексеріңіз.");
}
QString EmployeeDebtTextsKk::writeOff() const {
    return QStringLiteral("Шығысқа есептен шығару");
}
QString EmployeeDebtTextsKk::category() const {
    return QStringLiteral("Шығыс бабы");
}
QString EmployeeDebtTextsKk::toAccount() const {
    return QStringLiteral("Шотқа");
}
QString EmployeeDebtTextsKk::fromAccount() const {
    return QStringLiteral("Шоттан");
}
QString EmployeeDebtTextsKk::reason() const {
    return QStringLiteral("Себеп");
}
QString EmployeeDebtTextsKk::record() const {
    return QStringLiteral("Қарыз жазу");
}
QString EmployeeDebtTextsKk::employee() const {
    return QStringLiteral("Қызметкер");
}
// The break falls inside a sentence, after "Касса ", and the space before the closing quote keeps
// the two words apart.
QString EmployeeDebtTextsKk::recordNote() const {
    return QStringLiteral("Ақша шоттан қызметкерге кетті: сейф кемшілігі, үзінді айырмасы, беру. Касса "
                          "таңдалмайды: оның кемшілігі ауысыммен өтеді.");
}
QString EmployeeDebtTextsKk::posted() const {
    return QStringLiteral("Өткізілді");
}
QString EmployeeDebtTextsKk::toEmployeeDebt() const {
    return QStringLiteral("Қызметкерге қарызға");
}
QString EmployeeDebtTextsKk::surplusOpen() const {
    return QStringLiteral("Талдауды күтеді");
}
QString EmployeeDebtTextsKk::surplusNote() const {
    return QStringLiteral(
        "Желі шегінен көп артық ақша шешімді күтеді: сол кассирдің қарызына есептеу немесе кірісте қалдыру.");
}
QString EmployeeDebtTextsKk::cashierDebt() const {
    return QStringLiteral("Кассир қарызы");
}
QString EmployeeDebtTextsKk::offset() const {
    return QStringLiteral("Кассир қарызына есептеу");
}
QString EmployeeDebtTextsKk::keep() const {
    return QStringLiteral("Кірісте қалдыру");
}
QString EmployeeDebtTextsKk::shift() const {
    return QStringLiteral("Артық ақшасы бар ауысым");
}
QString EmployeeDebtTextsKk::surplus() const {
    return QStringLiteral("Артық ақшаны есептеу");
}
QString EmployeeDebtTextsKk::shortage() const {
    return QStringLiteral("Кассир кемшілігі");
}
QString EmployeeDebtTextsKk::shortageDebt() const {
    return QStringLiteral("Қарыз ретінде қалдыру");
}
QString EmployeeDebtTextsKk::shortageDeduct() const {
    return QStringLiteral("Ұстау");
}
QString EmployeeDebtTextsKk::shortageWriteOff() const {
    return QStringLiteral("Шығысқа есептен шығару");
}
QString EmployeeDebtTextsKk::salaryPayout() const {
    return QStringLiteral("Жалақы төлеу");
}
QString EmployeeDebtTextsKk::salaryNote() const {
    return QStringLiteral("Әр адамға бір жол: әр төлем қызметкермен есеп айырысуда көрінеді.");
}
QString EmployeeDebtTextsKk::payoutType() const {
    return QStringLiteral("Төлем түрі");
}
QString EmployeeDebtTextsKk::addLine() const {
    return QStringLiteral("Қызметкер қосу");
}
QString EmployeeDebtTextsKk::comment() const {
    return QStringLiteral("Түсініктеме");
}
QString EmployeeDebtTextsKk::payoutDone() const {
    return QStringLiteral("Жалақы төленді");
}
QString EmployeeDebtTextsKk::employeeOffset() const {
    return QStringLiteral("Қызметкерге есептеу");
}
// Explains both outcomes of the offset: the supplier payment comes off the employee's debt, and if
// the employee was given no money, the network ends up owing them. The wording has to keep both
// halves.
QString EmployeeDebtTextsKk::employeeOffsetNote() const {
    return QStringLiteral("Тауарды қызметкер сатып алды: жеткізушіге төлем оның қарызынан өтеді. Егер оған "
                          "ақша берілмесе, желі оған қарыз болады.");
}
// A Kazakh noun stays singular after a number, so "күн" is right for 1 as well as for 12 and no
// plural choice is needed. It is a full word and takes no full stop, unlike the Russian
// abbreviation.
QString EmployeeDebtTextsKk::ageDays(int days) const {
    return textsCount(days) + QStringLiteral(" күн");
}
// The colon form keeps the amount outside the grammar of the sentence. Kazakh would otherwise need
// case endings attached to a value that is known only at run time.
QString EmployeeDebtTextsKk::openOf(const QString& amount) const {
    return QStringLiteral("Ашық: ") + amount;
}
QString EmployeeDebtTextsKk::surplusOf(const QString& amount) const {
    return QStringLiteral("Артық ақша: ") + amount;
}
// The number goes before the noun here. With 7 and a date the parts are "№ ", the rendered 7, "
// ауысым, " and the date, whereas the Russian text starts with the noun.
QString EmployeeDebtTextsKk::shiftOf(int number, const QString& date) const {
    return QStringLiteral("№ ") + textsCount(number) + QStringLiteral(" ауысым, ") + date;
}
QString EmployeeDebtTextsKk::totalOf(const QString& amount) const {
    return QStringLiteral("Барлығы: ") + amount;
}
// This static map is separate from the one in the base method, so both languages can be in use at
// once without disturbing each other. A code added to the Russian table must be added here too, or
// that operation has no Kazakh label. The returned reference stays valid until the program ends.
const TextMap& EmployeeDebtTextsKk::kinds() const {
    static const TextMap map{
        {QStringLiteral("SHORTAGE"), QStringLiteral("Касса ауысымының кемшілігі")},
        {QStringLiteral("GIVEN"), QStringLiteral("Қарыз жазылды")},
        {QStringLiteral("RETURNED"), QStringLiteral("Ақшаны қайтарды")},
        {QStringLiteral("WRITE_OFF"), QStringLiteral("Шығысқа есептен шығарылды")},
        {QStringLiteral("SURPLUS"), QStringLiteral("Артық ақша есептелді")},
        {QStringLiteral("SUPPLIER"), QStringLiteral("Есептелді: жеткізушіге төлем")},
        {QStringLiteral("WITHHELD"), QStringLiteral("Жалақыдан ұсталды")},
        {QStringLiteral("REVERSAL"), QStringLiteral("Кері жазу")},
        {QStringLiteral("OTHER"), QStringLiteral("Ақша операциясы")},
    };
    return map;
}
