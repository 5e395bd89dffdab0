// Texts of the payroll page in Kazakh.
#include "i18n/finance/finance_texts_kk.h"

// Gives the Kazakh wording of the payroll page under the same method names and parameters as the
// Russian texts, with the parts put in Kazakh order. Callers pass finished strings for amounts and
// rates and plain numbers for counts, which textsCount() prints. A noun after a number stays
// singular in Kazakh, so the counted words are fixed parts of the literals and no plural form is
// chosen. Codes are resolved through function-local static tables with the same keys as the
// Russian ones, so a new code has to be added in both languages.
QString FinanceTextsKk::monthPeriodName(const QString& month) const {
    return QStringLiteral("Жалақы: ") + month;
}
// The year comes first and the month last, the reverse of the Russian text: 1 and 15 March 2025
// give "Жалақы: 2025 жылғы 1-15 " followed by the month text from _month(). Year and month are
// read from last only, so both dates must lie in the same month.
QString FinanceTextsKk::halfMonthPeriodName(const QDate& first, const QDate& last) const {
    return QStringLiteral("Жалақы: ") + QString::number(last.year()) + QStringLiteral(" жылғы ") +
           QString::number(first.day()) + u'-' + QString::number(last.day()) + u' ' + _month(last.month());
}
// Hands over to datesFromTo() unchanged, so the title and the plain range share one wording, and a
// change there shows up here too.
QString FinanceTextsKk::datesFromToTitle(const QString& from, const QString& to) const {
    return datesFromTo(from, to);
}
QString FinanceTextsKk::cannotApprove(const QString& reason) const {
    return QStringLiteral("Бекітуге болмайды: ") + reason;
}
QString FinanceTextsKk::accruedWithheld(const QString& accrued, const QString& withheld) const {
    return QStringLiteral("Есептелді ") + accrued + QStringLiteral(" · ұсталды ") + withheld;
}
// The line break sits inside the literal, right after "ауысым", so the sums start the second line.
// Keep it when rewording, or the phone layout gets one long line.
QString FinanceTextsKk::phoneLine(const QString& position, const QString& branch, int shifts,
                                  const QString& accrued, const QString& withheld) const {
    return position + QStringLiteral(" · ") + branch + QStringLiteral(" · ") + textsCount(shifts) +
           QStringLiteral(" ауысым\nесептелді ") + accrued + QStringLiteral(" · ұсталды ") + withheld;
}
QString FinanceTextsKk::phoneTotals(const QString& withheld, int employees) const {
    return QStringLiteral("төленетіні · ұсталды ") + withheld + QStringLiteral(" · ") +
           textsCount(employees) + QStringLiteral(" қызметкер");
}
// The bounds are joined by a hyphen and share one percent sign: "25", "30" and "900 000" give
// "мақсат 25-30 %, түсім 900 000". A sign inside min or max would therefore be doubled or
// misplaced.
QString FinanceTextsKk::laborNote(const QString& min, const QString& max, const QString& revenue) const {
    return QStringLiteral("мақсат ") + min + u'-' + max + QStringLiteral(" %, түсім ") + revenue;
}
// share is printed without any unit added, so it has to arrive with its percent sign; note follows
// after a comma.
QString FinanceTextsKk::laborPhone(const QString& share, const QString& note) const {
    return QStringLiteral("Жалақы түсімге шаққанда: ") + share + QStringLiteral(", ") + note;
}
QString FinanceTextsKk::finesNote(const QString& amount) const {
    return QStringLiteral("айыппұлдар ") + amount;
}
// The keys are the codes, not Kazakh text, and have to stay identical to those of the Russian
// table. The three BASE_ titles begin with the same words that base() returns, so rename them
// together.
QString FinanceTextsKk::componentTitle(const QString& code) const {
    static const TextMap titles{
        {QStringLiteral("BASE_SHIFT"), QStringLiteral("Негізгі төлем: ауысым үшін")},
        {QStringLiteral("BASE_HOUR"), QStringLiteral("Негізгі төлем: сағат үшін")},
        {QStringLiteral("BASE_FIXED"), QStringLiteral("Негізгі төлем: айлықақы")},
        {QStringLiteral("DELIVERY"), QStringLiteral("Жеткізу")},
        {QStringLiteral("BONUS"), QStringLiteral("Сыйақы")},
        {QStringLiteral("DAY_MARK"), QStringLiteral("Ауысымсыз төленетін күн")},
        {QStringLiteral("FINE_LATE"), QStringLiteral("Кешіккені үшін айыппұл")},
        {QStringLiteral("FINE_EARLY"), QStringLiteral("Ерте кеткені үшін айыппұл")},
        {QStringLiteral("OVERTIME"), QStringLiteral("Үстеме жұмыс")},
        {QStringLiteral("MEAL"), QStringLiteral("Жалақы есебінен тамақ")},
        {QStringLiteral("TILL_SHORTAGE"), QStringLiteral("Касса жетіспеушілігі")},
        {QStringLiteral("TILL_SHORTAGE_RETURN"), QStringLiteral("Ұсталған ақшаны қайтару")},
    };
    // A code without a row becomes an empty string here, so a missing translation shows as a blank
    // heading and not as a Russian one.
    return titles.value(code).value_or(QString());
}
// "ауысым" serves for 1 and for 5 alike, which is why the count goes only to textsCount().
QString FinanceTextsKk::shiftsTimesRate(int count, const QString& rate) const {
    return textsCount(count) + QStringLiteral(" ауысым × ") + rate;
}
QString FinanceTextsKk::hoursTimesRate(const QString& hours, const QString& rate) const {
    return hours + QStringLiteral(" сағ × ") + rate;
}
// The ending says that only deliveries the courier made himself are in the count, so a total that
// includes orders not handed over belongs in deliveriesWithNotDelivered().
QString FinanceTextsKk::deliveriesTimesRate(int count, const QString& rate) const {
    return textsCount(count) + QStringLiteral(" жеткізу × ") + rate +
           QStringLiteral(", тек өзі жеткізгендері");
}
// The second number is a subset of the first: 12 and 2 mean twelve in all, two of them marked
// «Берілмеді». That mark is spelled out here and again in notDeliveredMark(); both have to stay
// the same for the user to connect them.
QString FinanceTextsKk::deliveriesWithNotDelivered(int count, const QString& rate, int notDelivered) const {
    return textsCount(count) + QStringLiteral(" × ") + rate + QStringLiteral(", оның ішінде «Берілмеді»: ") +
           textsCount(notDelivered);
}
QString FinanceTextsKk::deliveriesInZone(const QString& zone) const {
    return QStringLiteral("Жеткізу: ") + zone;
}
// The number stands in the middle of the phrase, so the text cannot be made by putting a count
// before a fixed ending.
QString FinanceTextsKk::bonusDaily(int days) const {
    return QStringLiteral("ауысымдағы ") + textsCount(days) + QStringLiteral(" күн, күн сатылары бойынша");
}
// Only nullopt brings up "дерек жоқ"; an empty string inside the optional is printed as it is. met
// is not derived from actual, so the caller has to supply a verdict even when there is no data.
QString FinanceTextsKk::bonusCondition(const QString& measure, const std::optional<QString>& actual,
                                       bool met) const {
    return measure + QStringLiteral(": нақты ") + actual.value_or(QStringLiteral("дерек жоқ")) +
           QStringLiteral(", ") + (met ? QStringLiteral("орындалды") : QStringLiteral("орындалмады"));
}
QString FinanceTextsKk::conditionsMet(bool met) const {
    return met ? QStringLiteral("Шарттар орындалды") : QStringLiteral("Шарттар орындалмады");
}
QString FinanceTextsKk::dayMark(const QString& dayType, const QString& date,
                                const QString& multiplier) const {
    return dayType + u' ' + date + QStringLiteral(", коэффициент ") + multiplier;
}
QString FinanceTextsKk::overtimeNote(const QString& hours, const QString& rate) const {
    return hours + QStringLiteral(" сағ × ") + rate + QStringLiteral(", жоспар бойынша ауысым соңынан кейін");
}
// The duration from _span() comes after the words "after the planned end of the shift", where the
// Russian text puts it before them. plannedEnd closes the line after a comma.
QString FinanceTextsKk::overtimeOf(const QString& date, const QVariant& minutes,
                                   const QString& plannedEnd) const {
    return date + QStringLiteral(": жоспар бойынша ауысым соңынан кейін ") + _span(minutes) +
           QStringLiteral(", ") + plannedEnd;
}
QString FinanceTextsKk::meals(int count) const {
    return QStringLiteral("жалақы есебінен тапсырыс: ") + textsCount(count);
}
QString FinanceTextsKk::tillShortages(int count) const {
    return QStringLiteral("касса ауысымы: ") + textsCount(count) +
           QStringLiteral(", ұстап қалуды касса жасады");
}
QString FinanceTextsKk::shortageReturns(int count) const {
    return QStringLiteral("жетіспеушілік кезең бекітілгеннен кейін жойылды: ") + textsCount(count);
}
// The date opens the phrase here, as it does in waiveFineOn() and waived(), so it has to be in a
// form that can start a line.
QString FinanceTextsKk::tillShiftOf(const QString& date, const QString& amount) const {
    return date + QStringLiteral(" касса ауысымы: ") + amount;
}
QString FinanceTextsKk::deductionReturned(const QString& period, const QString& date,
                                          const QString& reason) const {
    // The opening quotation mark is a single char16_t. Adding it to a QString joins text, whereas
    // adding it to another character literal would be integer arithmetic, so period has to stay
    // right next to it.
    return u'«' + period + QStringLiteral("» кезеңінде ұсталды, ") + date +
           QStringLiteral(" бас тартылды: ") + reason;
}
// The count moves behind the mention of the thresholds, but waived still goes last and without a
// separator: 3 shifts with waivedCount(1) read "желі шектері бойынша 3 ауысым, 1 алып тасталды".
// An empty waived ends the text at "ауысым".
QString FinanceTextsKk::finesByThresholds(int count, const QString& waived) const {
    return QStringLiteral("желі шектері бойынша ") + textsCount(count) + QStringLiteral(" ауысым") + waived;
}
// The comma opens the fragment and the verb closes it, so the number has to be inserted between
// two literals. It is meant to follow other text and prints a zero like any other count.
QString FinanceTextsKk::waivedCount(int count) const {
    return QStringLiteral(", ") + textsCount(count) + QStringLiteral(" алып тасталды");
}
QString FinanceTextsKk::waiveFineOn(const QString& date) const {
    return date + QStringLiteral(" айыппұлын алып тастау");
}
QString FinanceTextsKk::waived(const QString& date, const QString& amount, const QString& reason) const {
    return date + QStringLiteral(" алып тасталды: ") + amount + QStringLiteral(", ") + reason;
}
QString FinanceTextsKk::adjustmentOf(const QString& employee) const {
    return employee + QStringLiteral(": есептеу немесе ұстап қалу");
}
QString FinanceTextsKk::catalogueItem(bool penalty, const QString& name, const QString& amount) const {
    // The choice of word is bracketed so that the name and amount are added in both cases; without
    // the brackets + would bind first and attach them to the bonus branch only.
    return (penalty ? QStringLiteral("Айыппұл") : QStringLiteral("Сыйақы")) + QStringLiteral(": ") + name +
           QStringLiteral(", ") + amount;
}

// The table lives as long as the program, so the returned reference can be kept. It belongs to
// this language alone: after a language switch a kept reference still gives Kazakh labels, and the
// table has to be fetched again.
const TextMap& FinanceTextsKk::payrollStatuses() const {
    static const TextMap labels{
        {QStringLiteral("DRAFT"), QStringLiteral("Жоба")},
        {QStringLiteral("CALCULATED"), QStringLiteral("Есептелді")},
        {QStringLiteral("APPROVED"), QStringLiteral("Бекітілді")},
        {QStringLiteral("CLOSED"), QStringLiteral("Жабық")},
    };
    return labels;
}
// Written in lower case, unlike the status tables, so a label can continue a line that has already
// begun.
const TextMap& FinanceTextsKk::shiftProblems() const {
    static const TextMap labels{
        {QStringLiteral("NOT_CLOSED"), QStringLiteral("ауысым жабылмаған")},
        {QStringLiteral("TOO_LONG"), QStringLiteral("ауысым тым ұзақ")},
    };
    return labels;
}
// CLOSED reads "Жабық" here and in payrollStatuses() because Kazakh has no gender to agree with.
// The tables still differ in their other codes and cannot be merged.
const TextMap& FinanceTextsKk::shiftStatuses() const {
    static const TextMap labels{
        {QStringLiteral("OPEN"), QStringLiteral("Ашық")},
        {QStringLiteral("CLOSED"), QStringLiteral("Жабық")},
        {QStringLiteral("PROBLEM"), QStringLiteral("Мәселелі")},
        {QStringLiteral("CORRECTED"), QStringLiteral("Түзетілді")},
        {QStringLiteral("AUTO_CLOSED"), QStringLiteral("Автоматты түрде жабылды")},
    };
    return labels;
}
const TextMap& FinanceTextsKk::bonusMetrics() const {
    static const TextMap labels{
        {QStringLiteral("BRANCH_REVENUE"), QStringLiteral("Филиалдың түсімі")},
        {QStringLiteral("BRANCH_ORDERS"), QStringLiteral("Филиалдың тапсырыс саны")},
        {QStringLiteral("BRANCH_AVG_CHECK"), QStringLiteral("Филиалдың орташа чегі")},
        {QStringLiteral("BRANCH_FOOD_COST_PCT"),
         QStringLiteral("Филиал өнімдерінің өзіндік құны, түсімнен\u00a0%")},
        {QStringLiteral("BRANCH_WRITE_OFFS"), QStringLiteral("Филиалдың есептен шығаруы")},
        {QStringLiteral("BRANCH_WRITE_OFF_PCT"),
         QStringLiteral("Филиалдың есептен шығаруы, түсімнен\u00a0%")},
        {QStringLiteral("EMPLOYEE_SHIFTS"), QStringLiteral("Қызметкердің ауысым саны")},
        {QStringLiteral("EMPLOYEE_HOURS"), QStringLiteral("Қызметкердің сағат саны")},
        {QStringLiteral("EMPLOYEE_DELIVERIES"), QStringLiteral("Қызметкердің жеткізу саны")},
        {QStringLiteral("EMPLOYEE_LATE_DELIVERIES"), QStringLiteral("Қызметкердің кешігу саны")},
        {QStringLiteral("EMPLOYEE_LATE_DELIVERY_PCT"), QStringLiteral("Қызметкердің кешігуі,\u00a0%")},
        {QStringLiteral("EMPLOYEE_AVG_DELIVERY_MINUTES"), QStringLiteral("Орташа жеткізу уақыты")},
        {QStringLiteral("EMPLOYEE_BASE"), QStringLiteral("Қызметкердің негізгі төлемі (айлықақы + жеткізу)")},
    };
    return labels;
}
// Short names for six codes. BASE_FIXED is called "Тіркелген төлем" here but "айлықақы" in
// componentTitle(), so the two texts for one code are not interchangeable.
const TextMap& FinanceTextsKk::componentKinds() const {
    static const TextMap labels{
        {QStringLiteral("BASE_SHIFT"), QStringLiteral("Ауысым үшін")},
        {QStringLiteral("BASE_HOUR"), QStringLiteral("Сағат үшін")},
        {QStringLiteral("BASE_FIXED"), QStringLiteral("Тіркелген төлем")},
        {QStringLiteral("DELIVERY"), QStringLiteral("Жеткізу үшін")},
        {QStringLiteral("BONUS"), QStringLiteral("Сыйақы")},
        {QStringLiteral("OVERTIME"), QStringLiteral("Үстеме жұмыс")},
    };
    return labels;
}

// Quotes the name of the whole-network view, so the words inside the quotation marks have to
// follow the name the user sees there.
QString FinanceTextsKk::approveFromNetwork() const {
    return QStringLiteral("«Бүкіл желі» көрінісінен бекітіледі");
}
QString FinanceTextsKk::fixShifts() const {
    return QStringLiteral("Табельде ауысымдарды түзетіп, содан кейін қайта есептеңіз");
}
QString FinanceTextsKk::changedAfterClose() const {
    return QStringLiteral("Жабылғаннан кейін өзгерді: келесі кезеңде түзетіледі");
}
// Tells the user that a period with such shifts is not approved. It is text only: if that rule
// changes, this wording has to be changed by hand.
QString FinanceTextsKk::problemShifts() const {
    return QStringLiteral("Жабылмаған және мәселелі ауысымдар (олармен кезең бекітілмейді)");
}
QString FinanceTextsKk::breakdownFailed() const {
    return QStringLiteral("Талдауды жүктеу мүмкін болмады");
}
QString FinanceTextsKk::byBonusRule() const {
    return QStringLiteral("сыйақы ережесі бойынша");
}
// Says "common rate" and names no zone; deliveriesInZone() is the variant for a rate tied to one
// zone.
QString FinanceTextsKk::deliveriesOtherZones() const {
    return QStringLiteral("Жеткізу: жалпы мөлшерлеме");
}
QString FinanceTextsKk::notDeliveredMark() const {
    return QStringLiteral("«Берілмеді»");
}
// Returns the same word as addition(), and withhold() the same as deduction(), though the Russian
// texts tell verb and noun apart. Code must not recognise an action by its caption.
QString FinanceTextsKk::accrue() const {
    return QStringLiteral("Есептеу");
}
QString FinanceTextsKk::payrollReason() const {
    return QStringLiteral("Себеп (өзгерістер тарихында сақталады)");
}
QString FinanceTextsKk::withhold() const {
    return QStringLiteral("Ұстап қалу");
}
// Warns that the fine leaves the line only when the period is recalculated. If the recalculation
// has already run, fineWaivedRecalculated() is the right message.
QString FinanceTextsKk::fineWaived() const {
    return QStringLiteral("Айыппұл алып тасталды: кезең қайта есептелгенде ол жолдан кетеді");
}
QString FinanceTextsKk::fineWaivedRecalculated() const {
    return QStringLiteral("Айыппұл алып тасталды, кезең қайта есептелді");
}
// Mentions the «;» separator so that the user can choose it when pasting; it has to match the
// delimiter actually written into the table.
QString FinanceTextsKk::csvCopied() const {
    return QStringLiteral("Кесте көшірілді: оны Excel-ге қойыңыз, бөлгіш «;»");
}

// Labels the screens name; the Kazakh wording of these is ours.
QString FinanceTextsKk::calculatePayroll() const {
    return QStringLiteral("Есептеп шығару");
}
QString FinanceTextsKk::calculated() const {
    return QStringLiteral("Кезең есептелді");
}
// Combines two facts in one caption, that the calculation is done and approval is still due, so it
// no longer fits once the period is approved.
QString FinanceTextsKk::calculatedWaiting() const {
    return QStringLiteral("Есептелді · бекітуді күтуде");
}
QString FinanceTextsKk::choosePeriod() const {
    return QStringLiteral("Кезеңді таңдаңыз");
}
QString FinanceTextsKk::closePeriod() const {
    return QStringLiteral("Кезеңді жабу");
}
QString FinanceTextsKk::newPayrollPeriod() const {
    return QStringLiteral("Жалақының жаңа кезеңі");
}
QString FinanceTextsKk::newPeriod() const {
    return QStringLiteral("Жаңа кезең");
}
QString FinanceTextsKk::openTimesheet() const {
    return QStringLiteral("Табельді ашу");
}
QString FinanceTextsKk::periodApproved() const {
    return QStringLiteral("Кезең бекітілді");
}
QString FinanceTextsKk::periodClosed() const {
    return QStringLiteral("Кезең жабылды");
}
QString FinanceTextsKk::unapprove() const {
    return QStringLiteral("Бекітуді алып тастау");
}
QString FinanceTextsKk::bonusRules() const {
    return QStringLiteral("Сыйақы ережелері");
}
QString FinanceTextsKk::controlTitle() const {
    return QStringLiteral("Есептеу алдындағы бақылау");
}
QString FinanceTextsKk::kpiWithoutData() const {
    return QStringLiteral("Дерегі жоқ көрсеткіштер");
}
QString FinanceTextsKk::noPayRule() const {
    return QStringLiteral("Төлем ережесі жоқ");
}
QString FinanceTextsKk::readyToCalculate() const {
    return QStringLiteral("Барлығы есептеуге дайын");
}
QString FinanceTextsKk::base() const {
    return QStringLiteral("Негізгі төлем");
}
QString FinanceTextsKk::bonuses() const {
    return QStringLiteral("Сыйақылар");
}
// Kazakh says "number of" with "саны" after a singular noun; employees(), hours() and
// shiftsColumn() follow the same pattern, and quantity() is that word alone.
QString FinanceTextsKk::deliveriesColumn() const {
    return QStringLiteral("Жеткізу саны");
}
QString FinanceTextsKk::employees() const {
    return QStringLiteral("Қызметкер саны");
}
QString FinanceTextsKk::forDeliveries() const {
    return QStringLiteral("Жеткізу үшін");
}
QString FinanceTextsKk::hours() const {
    return QStringLiteral("Сағат саны");
}
QString FinanceTextsKk::laborOfRevenue() const {
    return QStringLiteral("Жалақы түсімге шаққанда");
}
// Limited to the chosen branch, so it does not say that the whole period is empty; notCalculated()
// is for a period without a calculation.
QString FinanceTextsKk::noLinesInBranch() const {
    return QStringLiteral("Бұл филиалда кезеңде есептеу жоқ");
}
QString FinanceTextsKk::notCalculated() const {
    return QStringLiteral("Кезең әлі есептелмеген");
}
QString FinanceTextsKk::noRevenue() const {
    return QStringLiteral("түсім жоқ");
}
QString FinanceTextsKk::payable() const {
    return QStringLiteral("Төленетіні");
}
QString FinanceTextsKk::shiftsColumn() const {
    return QStringLiteral("Ауысым саны");
}
QString FinanceTextsKk::addOrWithhold() const {
    return QStringLiteral("Есептеу немесе ұстап қалу");
}
QString FinanceTextsKk::addition() const {
    return QStringLiteral("Есептеу");
}
QString FinanceTextsKk::deduction() const {
    return QStringLiteral("Ұстап қалу");
}
// Stands alone with a capital letter. The lower-case verdict inside bonusCondition() is a separate
// literal and does not follow a change made here.
QString FinanceTextsKk::met() const {
    return QStringLiteral("Орындалды");
}
QString FinanceTextsKk::notMet() const {
    return QStringLiteral("Орындалмады");
}
QString FinanceTextsKk::shiftsAndOrders() const {
    return QStringLiteral("Ауысымдар мен тапсырыстар");
}
QString FinanceTextsKk::noSources() const {
    return QStringLiteral("Дереккөздер жоқ");
}
QString FinanceTextsKk::quantity() const {
    return QStringLiteral("Саны");
}
QString FinanceTextsKk::fromCatalogue() const {
    return QStringLiteral("Қандай түзету");
}
// Offers filling the adjustment in by hand in place of an item picked under fromCatalogue().
QString FinanceTextsKk::withoutCatalogue() const {
    return QStringLiteral("Басқа, өзім толтырамын");
}
// The general caption without a date; waiveFineOn() is the one to use where several fines have to
// be told apart by day.
QString FinanceTextsKk::waiveFine() const {
    return QStringLiteral("Айыппұлды алып тастау");
}
QString FinanceTextsKk::whyWaived() const {
    return QStringLiteral("Айыппұл неге алып тасталды");
}
QString FinanceTextsKk::excelTable() const {
    return QStringLiteral("Excel үшін кесте");
}
