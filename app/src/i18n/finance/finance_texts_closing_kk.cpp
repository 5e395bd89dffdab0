// Texts of the approvals, the closing of weeks and months, and the finance inbox in Kazakh.
#include "i18n/finance/finance_texts_kk.h"

// Gives the Kazakh wording for the same approvals, closing and inbox texts, under the same method
// names and codes as the Russian ones. Values are joined to fixed text in the same way, but the
// order of the parts often differs, because Kazakh puts the verb last and marks case with endings.
// The phrases are therefore arranged so that inserted values mostly need no ending, and date
// ranges get theirs from _dateCase. Code tables are static and constant, and are either searched
// here or handed out by reference. A text whose meaning changes in one language has to be changed
// in the other as well.
QString FinanceTextsKk::waitingCount(int count) const {
    return QStringLiteral("Сіздің шешіміңізді күтуде: ") + textsCount(count);
}
// The codes must stay letter for letter the same as in the Russian table; only the words are
// translated. A code that is missing here would show a blank in Kazakh while Russian still shows a
// label.
QString FinanceTextsKk::approvalKind(const QString& code) const {
    static const TextMap kinds{
        {QStringLiteral("PAYROLL"), QStringLiteral("Жалақы")},
        {QStringLiteral("EXPENSE"), QStringLiteral("Шығыс")},
        {QStringLiteral("PAYMENT"), QStringLiteral("Төлем")},
        {QStringLiteral("RECIPE"), QStringLiteral("Технологиялық карта")},
        {QStringLiteral("COURIER_TRANSFER"), QStringLiteral("Курьердің қолма-қол ақшасы")},
        {QStringLiteral("TILL"), QStringLiteral("Касса ауысымы")},
    };
    // Empty for an unknown code, as in Russian; there is no fall back to the Russian word.
    return kinds.value(code).value_or(QString());
}
QString FinanceTextsKk::approvalDone(const QString& code) const {
    static const TextMap done{
        {QStringLiteral("PAYROLL"), QStringLiteral("Жалақы бекітілді")},
        {QStringLiteral("EXPENSE"), QStringLiteral("Шығыс өткізілді")},
        {QStringLiteral("PAYMENT"), QStringLiteral("Төлем бекітілді")},
        {QStringLiteral("RECIPE"), QStringLiteral("Техкарта бекітілді")},
        {QStringLiteral("COURIER_TRANSFER"), QStringLiteral("Аударым расталды")},
        {QStringLiteral("TILL"), QStringLiteral("Касса ауысымы қабылданды")},
    };
    // A code without a row gets the general "Дайын", so the message after an approval is never
    // blank because of an unknown kind.
    return done.value(code).value_or(QStringLiteral("Дайын"));
}
// The title comes first and the action follows a colon. As a direct object the title would need a
// Kazakh case ending that depends on its last sound; the colon lets any title stand unchanged, so
// "Шығыс" gives "Шығыс: бекіту".
QString FinanceTextsKk::approveTitled(const QString& title) const {
    return title + QStringLiteral(": бекіту");
}
// The full stop after the reason is added here, so the reason should come without one. The advice
// is again about the timesheet, which ties the note to payroll.
QString FinanceTextsKk::blockedNote(const QString& reason) const {
    return QStringLiteral("Бекітуге болмайды: ") + reason +
           QStringLiteral(". Табельде түзетіп, содан кейін қайта есептеңіз");
}
// A Kazakh noun stays singular after a number, so one literal serves any count and plural is not
// needed: 1 and 5 both take "қызметкер".
QString FinanceTextsKk::employeesCalculated(int count) const {
    return textsCount(count) + QStringLiteral(" қызметкер · есептелді");
}
// The word for "with a problem" stands before the noun here, so number, quality and noun follow
// each other with no counterpart of _shiftWord.
QString FinanceTextsKk::shiftsWithProblem(int count) const {
    return textsCount(count) + QStringLiteral(" мәселелі ауысым");
}
// The cost moves to the end: "450 ₸" gives "бір порция 450 ₸". It is inserted as finished text, so
// the currency sign has to be in it already.
QString FinanceTextsKk::perPortion(const QString& cost) const {
    return QStringLiteral("бір порция ") + cost;
}
// The comparison comes first and the change last, the reverse of the Russian order. The sign still
// has to be part of the change, since the phrase doesn't say whether the cost went up or down.
QString FinanceTextsKk::toActive(const QString& change) const {
    return QStringLiteral("қолданыстағыға қарағанда ") + change;
}
QString FinanceTextsKk::kaspiTransfer(const QString& courier) const {
    return QStringLiteral("Kaspi Gold аударымы · ") + courier;
}
// The month name goes in front of "айы", which carries the ending, so the name stays in its basic
// form: "мамыр" and "Жабық" give "мамыр айы: Жабық".
QString FinanceTextsKk::monthStatus(const QString& month, const QString& status) const {
    return month + QStringLiteral(" айы: ") + status;
}
QString FinanceTextsKk::weekText(const QString& period) const {
    return QStringLiteral("Апта: ") + period;
}
// The verb closes the phrase, so the deficit stands between two fixed pieces: "5 мамыр" and "12
// 000 ₸" give "5 мамыр: 12 000 ₸ жетпейді".
QString FinanceTextsKk::gapShort(const QString& day, const QString& deficit) const {
    return day + QStringLiteral(": ") + deficit + QStringLiteral(" жетпейді");
}
// Accounts first, then days, as in Russian: 2 and 5 read "2 шот, 5 күнге дейін". The dative that
// "дейін" asks for sits on "күнге", so the number needs no ending and _dateCase is not involved.
QString FinanceTextsKk::inTransitValue(int accounts, int days) const {
    return textsCount(accounts) + QStringLiteral(" шот, ") + textsCount(days) +
           QStringLiteral(" күнге дейін");
}
// The start takes the ablative, the end the dative: both endings follow the last number of the text.
QString FinanceTextsKk::datesFromTo(const QString& from, const QString& to) const {
    // "дейін" is an ordinary word after the dative, so the case passed for the end and this last
    // literal belong together; changing one without the other breaks the grammar. In the Russian
    // text the prepositions do this work and the dates go in untouched.
    return _dateCase(from, KkCase::abl) + u' ' + _dateCase(to, KkCase::dat) + QStringLiteral(" дейін");
}
// "айын" takes the object ending in place of the month name, which can then be inserted as it is:
// "мамыр" gives "мамыр айын жабу".
QString FinanceTextsKk::inboxClosing(const QString& month) const {
    return month + QStringLiteral(" айын жабу");
}
// The pair keeps the Russian order, name and then explanation, so a screen can read either
// language the same way.
const TextPairMap& FinanceTextsKk::closePeriodUnits() const {
    static const TextPairMap units{
        {QStringLiteral("DAY"),
         {QStringLiteral("Күн"), QStringLiteral("Әр филиалдың жұмыс күнін салыстыру")}},
        {QStringLiteral("WEEK"), {QStringLiteral("Апта"), QStringLiteral("Дүйсенбіден жексенбіге дейін")}},
        {QStringLiteral("MONTH"),
         {QStringLiteral("Ай"),
          QStringLiteral("Пайда мен шығын көшірмесі сақталады, құжаттар өткен күнмен өткізілмейді")}},
    };
    // Handing out a reference is sound because the static table outlives the call; callers can
    // read it but not change it.
    return units;
}

const TextMap& FinanceTextsKk::periodStatuses() const {
    static const TextMap labels{
        {QStringLiteral("OPEN"), QStringLiteral("Ашық")},
        {QStringLiteral("CLOSING"), QStringLiteral("Жабылуда")},
        {QStringLiteral("CLOSED"), QStringLiteral("Жабық")},
    };
    return labels;
}
// Kazakh has no grammatical gender, so these labels equal those of periodStatuses. The separate
// method remains because the Russian labels differ; a change of wording here usually belongs in
// both tables.
const TextMap& FinanceTextsKk::weekStatuses() const {
    static const TextMap labels{
        {QStringLiteral("OPEN"), QStringLiteral("Ашық")},
        {QStringLiteral("CLOSING"), QStringLiteral("Жабылуда")},
        {QStringLiteral("CLOSED"), QStringLiteral("Жабық")},
    };
    return labels;
}
// Returned whole, like the status tables, so a caller has to handle an alert code that has no row.
const TextMap& FinanceTextsKk::alertKinds() const {
    static const TextMap labels{
        {QStringLiteral("PAYMENT_DUE_SOON"), QStringLiteral("Төлем мерзімі жақын")},
        {QStringLiteral("PAYMENT_OVERDUE"), QStringLiteral("Төлем мерзімі өтті")},
        {QStringLiteral("PAYMENT_UNFUNDED"), QStringLiteral("Ақшасы жоқ ірі төлем")},
        {QStringLiteral("CASH_GAP"), QStringLiteral("Ақша тапшылығы")},
        {QStringLiteral("YIELD_VARIANCE"), QStringLiteral("Шығымның ауытқуы")},
    };
    return labels;
}

QString FinanceTextsKk::aboveAllowed() const {
    return QStringLiteral("Айырмашылық рұқсат етілгеннен көп");
}
QString FinanceTextsKk::countMatched() const {
    return QStringLiteral("Қайта санау сәйкес келді");
}
QString FinanceTextsKk::nothingWaits() const {
    return QStringLiteral("Сіздің шешіміңізді ештеңе күтпейді");
}
QString FinanceTextsKk::recipeNote() const {
    return QStringLiteral(
        "Жаңа нұсқа алдағы сатылымдарға қолданылады. Бұрын сатылған тапсырыстар өз өзіндік құнын сақтайды");
}
QString FinanceTextsKk::rejected() const {
    return QStringLiteral("Себебімен қабылданбады");
}
QString FinanceTextsKk::closePeriodAlways() const {
    return QStringLiteral("Әрқашан");
}
QString FinanceTextsKk::closePeriodsNote() const {
    return QStringLiteral("Күнді және айды әр желі жабады. Желі өз кезеңін осы жерде қосады.");
}
QString FinanceTextsKk::closedNote() const {
    // Speaks of the month; weekClosedNote also says that the documents of the week are not
    // changed, so the two notes are not interchangeable.
    return QStringLiteral(
        "Жабық. Бұл айға құжаттар өткен күнмен өткізілмейді: түзету тек жаңа құжатпен жасалады.");
}
QString FinanceTextsKk::closingStarted() const {
    return QStringLiteral("Жабу басталды: тексерулер тіркелді");
}
QString FinanceTextsKk::monthClosed() const {
    return QStringLiteral("Ай жабылды: айдың «ОПиУ» есебі сақталды");
}
// Opens with "Ештеңе:" as the answer to the question in whatBlocksClosing, while
// nothingBlocksClosing is a sentence of its own.
QString FinanceTextsKk::nothingBlocks() const {
    return QStringLiteral("Ештеңе: барлық дереккөз өткізілді және бекітілді");
}
QString FinanceTextsKk::reopenMonthTitle() const {
    return QStringLiteral("Айды жұмысқа қайтару");
}
QString FinanceTextsKk::reopenWeekTitle() const {
    return QStringLiteral("Аптаны жұмысқа қайтару");
}
QString FinanceTextsKk::weekClosed() const {
    return QStringLiteral("Апта жабылды: аптаның пайда мен шығын есебі сақталды");
}
QString FinanceTextsKk::weekClosedNote() const {
    // The literal is split inside a sentence, and the space at the end of the first part separates
    // "түзету" from "тек". Keep it when the text is wrapped again.
    return QStringLiteral("Жабық. Осы аптаның құжаттары өзгертілмейді және өткен күнмен өткізілмейді: түзету "
                          "тек жаңа құжатпен.");
}
QString FinanceTextsKk::dueIn7Days() const {
    return QStringLiteral("Мерзімі алдағы 7 күнде");
}
// "мерзімі өткендерсіз" excludes late debts, which overdueHint covers, so no debt fits both
// descriptions. The span of 7 days is written out here and in dueIn7Days.
QString FinanceTextsKk::dueIn7DaysHint() const {
    return QStringLiteral(
        "Төлеу мерзімі алдағы 7 күнде келетін төленбеген міндеттемелер, мерзімі өткендерсіз");
}
QString FinanceTextsKk::inTransitHint() const {
    return QStringLiteral("Ақшасы банкке түсуді күтіп тұрған эквайринг, агрегатор және аударым шоттары, ең "
                          "ескі түсім неше күн күтіп тұр");
}
// Carries the same formula as the Russian hint: money now plus expected receipts minus
// obligations. 200 + 30 − 250 gives −20, and the first such day is the one meant.
QString FinanceTextsKk::inboxGapHint() const {
    return QStringLiteral("Шоттардағы ақша төлемдерге жетпей қалатын болжамның бірінші күні: қазіргі ақша + "
                          "күтілетін түсім − міндеттемелер");
}
// Explains two levels of one sum: an account's balance adds up its posted operations, and the
// total adds up the balances. Operations that are not posted are therefore outside the total,
// which fits what pendingExpensesHint says.
QString FinanceTextsKk::inboxTotalHint() const {
    return QStringLiteral("Барлық шоттың қалдықтарының сомасы: кассалар, банктер, жолдағы ақша және "
                          "курьерлердегі ақша. Шоттың қалдығы: оның өткізілген операцияларының сомасы");
}
QString FinanceTextsKk::issuesHint() const {
    return QStringLiteral("Касса немесе банк бойынша нақты қалдық есеппен сәйкес келмеген және себебі әлі "
                          "табылмаған күн салыстырулары");
}
QString FinanceTextsKk::noPayrollWaiting() const {
    return QStringLiteral("Есептеуді немесе бекітуді күтіп тұрған кезең жоқ");
}
QString FinanceTextsKk::nothingBlocksClosing() const {
    return QStringLiteral("Айды жабуға ештеңе кедергі емес");
}
QString FinanceTextsKk::overdueHint() const {
    return QStringLiteral("Төлеу мерзімі өтіп кеткен, ал қалдығы төленбеген міндеттемелер");
}
QString FinanceTextsKk::pendingExpensesHint() const {
    return QStringLiteral(
        "Сақталған, бірақ әлі өткізілмеген шығыстар: олар бойынша ақша шоттан әзірге есептен шығарылмаған");
}
// Says that the lack of an article keeps the amounts out of both the report and the budget, so
// both words have to stay in the hint.
QString FinanceTextsKk::unclassifiedHint() const {
    return QStringLiteral(
        "Бабы жоқ шығыстар мен түзетулер: бап қойылмайынша олар «ОПиУ» мен бюджетке кірмейді");
}

// Labels the screens name; the Kazakh wording of these is ours.
QString FinanceTextsKk::checkAndAccept() const {
    return QStringLiteral("Тексеріп қабылдау");
}
QString FinanceTextsKk::hasObstacle() const {
    return QStringLiteral("Кедергі бар");
}
QString FinanceTextsKk::waitsDecision() const {
    return QStringLiteral("Шешім күтуде");
}
QString FinanceTextsKk::closeMonth() const {
    return QStringLiteral("Айды жабу");
}
QString FinanceTextsKk::closePeriods() const {
    return QStringLiteral("Жабу кезеңдері");
}
QString FinanceTextsKk::closeWeek() const {
    return QStringLiteral("Аптаны жабу");
}
// A past form, "was closed", unlike the state "Жабық" in periodStatuses; the Russian uses "Закрыт"
// for both.
QString FinanceTextsKk::closedColumn() const {
    return QStringLiteral("Жабылды");
}
QString FinanceTextsKk::closingStartedColumn() const {
    return QStringLiteral("Жабу басталды");
}
QString FinanceTextsKk::noClosedMonths() const {
    return QStringLiteral("Әзірге бірде-бір ай жабылмаған");
}
QString FinanceTextsKk::noClosedWeeks() const {
    return QStringLiteral("Әзірге бірде-бір апта жабылмаған");
}
QString FinanceTextsKk::periods() const {
    return QStringLiteral("Кезеңдер");
}
QString FinanceTextsKk::reopenMonth() const {
    return QStringLiteral("Жұмысқа қайтару");
}
QString FinanceTextsKk::startClosing() const {
    return QStringLiteral("Жабуды бастау");
}
// The same words as closeWeek, since the Kazakh verbal noun serves both as a heading and as an
// action; Russian needs two forms, "Закрытие недели" and "Закрыть неделю".
QString FinanceTextsKk::weeksTitle() const {
    return QStringLiteral("Аптаны жабу");
}
QString FinanceTextsKk::whatBlocksClosing() const {
    return QStringLiteral("Айды жабуға не кедергі");
}
// Repeats the PAYROLL label of approvalKind as its own literal, so keep the two alike when
// rewording.
QString FinanceTextsKk::inboxPayroll() const {
    return QStringLiteral("Жалақы");
}
QString FinanceTextsKk::issues() const {
    return QStringLiteral("Айырмашылығы бар салыстырулар");
}
QString FinanceTextsKk::noSignals() const {
    return QStringLiteral("Ашық сигналдар жоқ");
}
QString FinanceTextsKk::pendingExpenses() const {
    return QStringLiteral("Өткізілмеген шығыстар");
}
QString FinanceTextsKk::signals() const {
    return QStringLiteral("Сигналдар");
}
