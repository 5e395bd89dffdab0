/*
 * Gives the Kazakh wording for the report calls that ReportsTexts answers in Russian, with the
 * same method names, parameters and argument formats. Kazakh attaches endings to nouns and keeps
 * the verb last, so several sentences put their arguments in another place than the Russian ones,
 * and translating the literals one by one would not be enough. A noun after a number stays
 * singular, which is why no plural helper is used here. The codes and keys in the three lookup
 * tables are shared between the languages and must stay spelled alike, while their labels and
 * fallbacks are translated.
 */
#include "i18n/reports/reports_texts_kk.h"

// Has to promise the same calculation as the Russian note: same weekday, nearer weeks heavier, and
// holidays, closed days and calendar events left out. If one language is updated alone, users are
// told different rules.
QString ReportsTextsKk::forecastNote() const {
    return QStringLiteral("Өткен апталардағы аптаның сол күндерінің орташасы, жақын аптаның салмағы көбірек; "
                          "мерекелер, жабық күндер және желі күнтізбесінің оқиғалары негізге алынбайды");
}
QString ReportsTextsKk::littleHistory() const {
    return QStringLiteral("Тарих әлі аз");
}
// The minimum of one week of sales is written out in words here too, so a changed threshold means
// editing both languages.
QString ReportsTextsKk::littleHistoryText() const {
    return QStringLiteral("Филиалда кемінде бір апталық сатылым болғанда болжам пайда болады");
}
// The ending sits on the word for day and not on the number, so only the digits would change for
// another window.
QString ReportsTextsKk::accuracy14() const {
    return QStringLiteral("14 күндегі дәлдік");
}
QString ReportsTextsKk::accuracyNote() const {
    return QStringLiteral("түсім бойынша, болжам мен сатылым");
}
// The comparison is with the forecast made one day earlier, so this is not the accuracy of a
// forecast worked out after the fact.
QString ReportsTextsKk::accuracyPastNote() const {
    return QStringLiteral("Күннің бір күн бұрынғы болжамы мен сатылым");
}
QString ReportsTextsKk::forecastChart() const {
    return QStringLiteral("7 күнге түсім болжамы");
}
// Shares the form «7 күнге», for 7 days, with forecastChart and next7. The horizon is fixed text
// in the three and has to be changed in each.
QString ReportsTextsKk::order7() const {
    return QStringLiteral("Жеткізушілерден 7 күнге тапсырыс беру");
}
// The words «қалдықтан бөлек тағы» carry the rule that stock is already taken off: needing 20 with
// 5 left means making 15, not 20.
QString ReportsTextsKk::prepNote() const {
    return QStringLiteral("Болжам мен техкарталардан кеңес: қалдықтан бөлек тағы қанша жасау керек. "
                          "Шығарылымды асхана белгілейді");
}
// Limits the revenue to orders the employee accepted at the till. exceptionsText relies on this
// meaning when it speaks of shares, and puts the other channels in a separate row.
QString ReportsTextsKk::exceptionsNote() const {
    return QStringLiteral("қызметкер кассада қабылдаған тапсырыстардың түсімі");
}
QString ReportsTextsKk::onlineChannels() const {
    return QStringLiteral("сайт, қосымша, агрегаторлар");
}
// Names the three ways an administrator can confirm an operation: PIN, login or request. A further
// way would have to be added to both languages.
QString ReportsTextsKk::whoApprovedNote() const {
    return QStringLiteral("Әкімші PIN-кодпен, кіру немесе сұрау арқылы растаған операциялар");
}
QString ReportsTextsKk::riskNote() const {
    return QStringLiteral("филиал күндері бойынша");
}
// Says that the cashier is not among those the user can see, which leaves open whether the cashier
// exists outside that view.
QString ReportsTextsKk::riskCustodyMissing() const {
    return QStringLiteral("Бұл кассир сізге көрінетін кассирлердегі ақшаның ішінде жоқ");
}
QString ReportsTextsKk::hintsNote() const {
    return QStringLiteral("есептерден шыққан қорытынды, әсері ₸");
}
QString ReportsTextsKk::branchDoesTask() const {
    return QStringLiteral("Тапсырманы таңдалған филиалдың қызметкерлері орындайды");
}
// Tells an editor of the goals that changes are recorded in the history; goalsRead leaves this out
// and says that the network owner can change them. Choosing between the two is up to the caller.
QString ReportsTextsKk::goalsManage() const {
    return QStringLiteral(
        "Есептер мен «Шолу» кеңестері осылармен салыстырылады. Өзгеріс өзгерістер тарихына жазылады");
}
QString ReportsTextsKk::goalsRead() const {
    return QStringLiteral(
        "Есептер мен кеңестер осылармен салыстырылады. Мақсаттарды желі иесі өзгерте алады");
}
QString ReportsTextsKk::mayBeEmpty() const {
    return QStringLiteral("Толтырмауға болады");
}
QString ReportsTextsKk::forecastFailed() const {
    return QStringLiteral("Болжам жүктелмеді");
}
QString ReportsTextsKk::noSalesYet() const {
    return QStringLiteral("Сатылым әлі болған жоқ");
}
// A sentence with a capital letter about a certain day; noOrdersExpected keeps only the lower-case
// predicate.
QString ReportsTextsKk::noOrdersDay() const {
    return QStringLiteral("Бұл күні тапсырыс күтілмейді");
}
QString ReportsTextsKk::noOrdersExpected() const {
    return QStringLiteral("тапсырыс күтілмейді");
}
QString ReportsTextsKk::enoughStock() const {
    return QStringLiteral("Қалдық жетеді");
}
QString ReportsTextsKk::noPrep() const {
    return QStringLiteral("ЖФ-ты алдын ала жасау керек емес");
}
QString ReportsTextsKk::noRisk() const {
    return QStringLiteral("Кезеңде қауіпті операция болмады");
}
QString ReportsTextsKk::noExceptions() const {
    return QStringLiteral("Кезеңде ауытқу болмады");
}
QString ReportsTextsKk::noApprovals() const {
    return QStringLiteral("Кезеңде растау болмады");
}
QString ReportsTextsKk::noOwnRevenueLong() const {
    return QStringLiteral("өз түсімі жоқ");
}
QString ReportsTextsKk::noPeopleWithLogin() const {
    return QStringLiteral("Филиалда жүйеге кіре алатын қызметкер жоқ");
}
QString ReportsTextsKk::tomorrow() const {
    return QStringLiteral("Ертең");
}
QString ReportsTextsKk::noDataShort() const {
    return QStringLiteral("дерек жоқ");
}
QString ReportsTextsKk::colPrep() const {
    return QStringLiteral("Жартылай фабрикат");
}
QString ReportsTextsKk::colProduct() const {
    return QStringLiteral("Өнім");
}
QString ReportsTextsKk::colSupplier() const {
    return QStringLiteral("Жеткізуші");
}
QString ReportsTextsKk::noSupplier() const {
    return QStringLiteral("Жеткізуші жоқ");
}
QString ReportsTextsKk::colWhen() const {
    return QStringLiteral("Қашан");
}
// The noun for an order, while colOrder is the phrase for placing one. Both start with the same
// word, so check which is meant before reusing either.
QString ReportsTextsKk::colOrderRef() const {
    return QStringLiteral("Тапсырыс");
}
QString ReportsTextsKk::allTotal() const {
    return QStringLiteral("Барлығы");
}
QString ReportsTextsKk::noRevenueShort() const {
    return QStringLiteral("түсім жоқ");
}
QString ReportsTextsKk::aboveAverage() const {
    return QStringLiteral("Орташадан жоғары");
}
QString ReportsTextsKk::accuracyPast() const {
    return QStringLiteral("Өткен күндердегі дәлдік");
}
QString ReportsTextsKk::allEmployees() const {
    return QStringLiteral("Барлық қызметкерлер");
}
QString ReportsTextsKk::allOperations() const {
    return QStringLiteral("Барлық операциялар");
}
QString ReportsTextsKk::changeReason() const {
    return QStringLiteral("Өзгеріс себебі");
}
QString ReportsTextsKk::colApproved() const {
    return QStringLiteral("Растаған");
}
QString ReportsTextsKk::colError() const {
    return QStringLiteral("Қателік");
}
QString ReportsTextsKk::colForecast() const {
    return QStringLiteral("Болжам");
}
QString ReportsTextsKk::colHave() const {
    return QStringLiteral("Бар");
}
QString ReportsTextsKk::colMake() const {
    return QStringLiteral("Жасау");
}
QString ReportsTextsKk::colNeed() const {
    return QStringLiteral("Керек");
}
// Reads as the type of operation, the same text as riskCashType, although the Russian titles of
// these two differ. Keep both methods, since callers ask for them separately.
QString ReportsTextsKk::colOperation() const {
    return QStringLiteral("Операция түрі");
}
QString ReportsTextsKk::colOperations() const {
    return QStringLiteral("Операциялар");
}
QString ReportsTextsKk::colOrder() const {
    return QStringLiteral("Тапсырыс беру");
}
QString ReportsTextsKk::colPeakHour() const {
    return QStringLiteral("Шың сағаты");
}
QString ReportsTextsKk::colPeakOrders() const {
    return QStringLiteral("Шыңдағы тапсырыс");
}
QString ReportsTextsKk::colPeople() const {
    return QStringLiteral("Ауысымдағы адам");
}
QString ReportsTextsKk::colPeopleShort() const {
    return QStringLiteral("Адам");
}
QString ReportsTextsKk::colWhoApproved() const {
    return QStringLiteral("Кім растады");
}
QString ReportsTextsKk::exceptionsFile() const {
    return QStringLiteral("Ауытқулар");
}
QString ReportsTextsKk::exceptionsTitle() const {
    return QStringLiteral("Қызметкерлер бойынша ауытқулар");
}
QString ReportsTextsKk::hintsTitle() const {
    return QStringLiteral("Апта кеңестері");
}
QString ReportsTextsKk::holidays() const {
    return QStringLiteral("Күнтізбедегі мерекелер");
}
QString ReportsTextsKk::more() const {
    return QStringLiteral("Толығырақ");
}
QString ReportsTextsKk::next7() const {
    return QStringLiteral("7 күнге");
}
// Two words here against one in Russian. exceptionsText quotes the full phrase as the name of a
// row, so both have to be changed together.
QString ReportsTextsKk::online() const {
    return QStringLiteral("Онлайн тапсырыстар");
}
QString ReportsTextsKk::peakPeople() const {
    return QStringLiteral("Шыңдағы ауысымдағы адам");
}
QString ReportsTextsKk::peakTomorrow() const {
    return QStringLiteral("Ертеңгі шың");
}
QString ReportsTextsKk::prepTomorrow() const {
    return QStringLiteral("Ертеңгі дайындық жоспары");
}
QString ReportsTextsKk::revenueByDay() const {
    return QStringLiteral("Күндер бойынша түсім");
}
QString ReportsTextsKk::riskCashOperation() const {
    return QStringLiteral("Касса операциясы");
}
QString ReportsTextsKk::riskCashType() const {
    return QStringLiteral("Операция түрі");
}
QString ReportsTextsKk::riskTitle() const {
    return QStringLiteral("Қауіпті операциялар");
}
QString ReportsTextsKk::setTask() const {
    return QStringLiteral("Тапсырма беру");
}
QString ReportsTextsKk::tapDayHours() const {
    return QStringLiteral("Сағаттарды көру үшін күнді басыңыз");
}
QString ReportsTextsKk::toTask() const {
    return QStringLiteral("Тапсырмаға");
}
QString ReportsTextsKk::whichBranch() const {
    return QStringLiteral("Қай филиал");
}
QString ReportsTextsKk::whoApproved() const {
    return QStringLiteral("Растағандар");
}
QString ReportsTextsKk::whoResponsible() const {
    return QStringLiteral("Кім жауапты");
}
QString ReportsTextsKk::yesLower() const {
    return QStringLiteral("иә");
}
// Starts with a line break so that it lands on a new line after the task text it is added to.
QString ReportsTextsKk::taskFooter() const {
    return QStringLiteral("\n«Шолу» кеңесі, толығы «Есептер» бөлімінде");
}
QString ReportsTextsKk::colHour() const {
    return QStringLiteral("Сағат");
}
// The order must match the Russian list title for title, because a row of values has one order
// whatever the language. Eight titles are expected, and leaving one out would shift the columns
// after it.
QStringList ReportsTextsKk::riskColumns() const {
    // The literals for time, operation type, approver and order are the same as in colWhen,
    // colOperation, colApproved and colOrderRef, so change them in pairs.
    return {
        QStringLiteral("Қашан"),         QStringLiteral("Филиал"), QStringLiteral("Қызметкер"),
        QStringLiteral("Операция түрі"), QStringLiteral("Себеп"),  QStringLiteral("Растаған"),
        QStringLiteral("Тапсырыс"),      QStringLiteral("Сома"),
    };
}
// Six titles in the same order as the Russian ones, ending with the mark for being above average,
// which has the wording of aboveAverage. The non-breaking space holds the percent sign to the word
// before it.
QStringList ReportsTextsKk::exceptionsColumns() const {
    return {
        QStringLiteral("Қызметкер"), QStringLiteral("Операциялар"),  QStringLiteral("Сома"),
        QStringLiteral("Түсім"),     QStringLiteral("Үлес,\u00A0%"), QStringLiteral("Орташадан жоғары"),
    };
}

QString ReportsTextsKk::riskKind(const QString& code) const {
    // A table of its own, filled once on first use. Since each language class has a separate
    // static table, switching language cannot return labels cached from the other one.
    static const TextMap labels{
        {QStringLiteral("CANCEL"), QStringLiteral("Бас тарту")},
        {QStringLiteral("CANCEL_AFTER_KITCHEN"), QStringLiteral("Асханадан кейін бас тарту")},
        {QStringLiteral("ITEM_REMOVED"), QStringLiteral("Позицияларды жою")},
        {QStringLiteral("EDIT_AFTER_PAYMENT"), QStringLiteral("Төлемнен кейін түзету")},
        {QStringLiteral("DISCOUNT"), QStringLiteral("Жеңілдік")},
        {QStringLiteral("REFUND"), QStringLiteral("Ақшаны қайтару")},
        {QStringLiteral("DRAWER_OPEN"), QStringLiteral("Сатусыз ақша жәшігі")},
        {QStringLiteral("FOREIGN_PIN"), QStringLiteral("Басқаның PIN-коды")},
        {QStringLiteral("WRONG_PIN"), QStringLiteral("Қате PIN-код")},
        {QStringLiteral("CASH_IN"), QStringLiteral("Салу")},
        {QStringLiteral("CASH_OUT"), QStringLiteral("Алу")},
        {QStringLiteral("RECEIPT_REPRINT"), QStringLiteral("Чекті қайта басу")},
        {QStringLiteral("CUSTODY_CORRECTION"), QStringLiteral("Кассирдегі ақшаны түзету")},
        {QStringLiteral("PAYMENT_CORRECTION"), QStringLiteral("Тапсырыс төлемін түзету")},
    };
    // An unlisted code becomes «Басқа операция», another operation, where the Russian fallback
    // says just operation. Neither contains the code itself, so two unlisted kinds look the same
    // to the user.
    return labels.value(code).value_or(QStringLiteral("Басқа операция"));
}
// The sense of a limit follows the colon here: «ең азы» and «кемінде» mark a minimum, «ең көбі»
// and «ең ұзағы» a maximum. A new label should use the same words so that paired goals such as
// laborTargetMinPct and laborTargetMaxPct stay easy to tell apart.
QString ReportsTextsKk::goal(const QString& key) const {
    static const TextMap labels{
        {QStringLiteral("foodCostTargetMinPct"), QStringLiteral("Өзіндік құн: ең азы, түсімнің %-ы")},
        {QStringLiteral("foodCostTargetMaxPct"), QStringLiteral("Өзіндік құн: ең көбі, түсімнің %-ы")},
        {QStringLiteral("laborTargetMinPct"), QStringLiteral("Жалақы: ең азы, түсімнің %-ы")},
        {QStringLiteral("laborTargetMaxPct"), QStringLiteral("Жалақы: ең көбі, түсімнің %-ы")},
        {QStringLiteral("avgCheckTarget"), QStringLiteral("Орташа чек: кемінде, ₸")},
        {QStringLiteral("deliveryTargetMinutes"), QStringLiteral("Жеткізу: ең ұзағы, мин")},
        {QStringLiteral("abcAPct"), QStringLiteral("Басты тағамдар (A),\u00A0%")},
        {QStringLiteral("abcBPct"), QStringLiteral("Орташа тағамдар (B),\u00A0%")},
        {QStringLiteral("unsoldDays"), QStringLiteral("Сатылмайтын мерзім, күн")},
        {QStringLiteral("stopListMaxHours"), QStringLiteral("Стоп-тізімде ең ұзағы, сағ")},
        {QStringLiteral("priceIncreasePct"), QStringLiteral("Сатып алу бағасының өсуі: кемінде,\u00A0%")},
        {QStringLiteral("cheaperSupplierPct"), QStringLiteral("Арзан жеткізуші: кемінде,\u00A0%")},
        {QStringLiteral("hintMinEffect"), QStringLiteral("«Шолу» кеңесі: кемінде, ₸")},
        {QStringLiteral("forecastWeeks"), QStringLiteral("Болжам: негізге алынатын өткен апта")},
        {QStringLiteral("ordersPerPersonHour"), QStringLiteral("Бір адамға сағатына тапсырыс")},
        {QStringLiteral("repeatDays"), QStringLiteral("Қайта тапсырыс: мерзімі, күн")},
        {QStringLiteral("repeatMinGuests"), QStringLiteral("Қайта тапсырыс: кемінде неше қонақ")},
        {QStringLiteral("xyzXPct"), QStringLiteral("X тобы: ауытқу ең көбі,\u00A0%")},
        {QStringLiteral("xyzYPct"), QStringLiteral("Y тобы: ауытқу ең көбі,\u00A0%")},
    };
    // As in Russian, a key with no row gets the label of one specific percentage goal, so each
    // newly added goal needs a row in this table as well.
    return labels.value(key).value_or(QStringLiteral("Кеңес: санаттан сирек,\u00A0%"));
}
// Empty when the goal has no example, and the set of keys is the same as in Russian, so a goal
// shows an example in both languages or in neither. A new example belongs in both tables.
std::optional<QString> ReportsTextsKk::goalExample(const QString& key) const {
    // The two labour goals share one sentence because 10 and 15 only make sense as a range. For
    // abcBPct the 15 is added after the 80 of group A and leaves 5 % for group C, whereas the 25
    // of xyzYPct is an upper edge: Y runs from above 10 to 25 %.
    static const TextMap examples{
        {QStringLiteral("foodCostTargetMinPct"),
         QStringLiteral(
             "Мысалы, 25: 25 %-дан төмен болса, есеп шығынды және техкарталарды тексеруді ұсынады")},
        {QStringLiteral("foodCostTargetMaxPct"),
         QStringLiteral("Мысалы, 32: 32 %-дан жоғары өзіндік құн қызылмен белгіленеді")},
        {QStringLiteral("laborTargetMinPct"),
         QStringLiteral("Мысалы, 10 және 15: жалақы түсімнің 10-15 %-ы болса, қалыпты")},
        {QStringLiteral("laborTargetMaxPct"),
         QStringLiteral("Мысалы, 10 және 15: жалақы түсімнің 10-15 %-ы болса, қалыпты")},
        {QStringLiteral("abcAPct"), QStringLiteral("Мысалы, 80: бірге түсімнің 80 %-ын беретін тағамдар")},
        {QStringLiteral("abcBPct"),
         QStringLiteral("Мысалы, 15: түсімнің келесі 15 %-ы; қалған тағамдар C тобы")},
        {QStringLiteral("hintMinEffect"),
         QStringLiteral("Мысалы, 50 000: бұдан аз пайда беретін кеңес көрсетілмейді")},
        {QStringLiteral("repeatDays"),
         QStringLiteral("Мысалы, 30: қонақ 30 күн ішінде қайта тапсырыс берді")},
        {QStringLiteral("xyzXPct"),
         QStringLiteral("Мысалы, 10: апталық сатылым орташадан 10 %-дан артық ауытқымайды")},
        {QStringLiteral("xyzYPct"), QStringLiteral("Мысалы, 25: 25 %-ға дейін Y тобы, одан көп Z тобы")},
    };
    return examples.value(key);
}

// Both values come with their units, because the method adds only words: "120 000 ₸" and "8 %"
// give «болжам 120 000 ₸, қателік 8 %».
QString ReportsTextsKk::forecastSub(const QString& forecast, const QString& error) const {
    return QStringLiteral("болжам ") + forecast + QStringLiteral(", қателік ") + error;
}
QString ReportsTextsKk::byHours(const QString& weekday, const QString& date) const {
    return QStringLiteral("Сағаттар бойынша: ") + weekday + QStringLiteral(", ") + date;
}
// The noun after the number is passed in by the caller, so it must already be the Kazakh word; a
// Russian one would end up in the middle of this text.
QString ReportsTextsKk::hourSub(const QString& orders, const QString& word, const QString& people) const {
    return orders + u' ' + word + QStringLiteral(" · адам ") + people;
}
// The hour is followed by fixed :00 minutes, so 13 with "24" gives «шың 13:00, тапсырыс 24».
QString ReportsTextsKk::peakSub(int hour, const QString& orders) const {
    return QStringLiteral("шың ") + textsCount(hour) + QStringLiteral(":00, тапсырыс ") + orders;
}
QString ReportsTextsKk::people(int count) const {
    return textsCount(count) + QStringLiteral(" адам");
}
QString ReportsTextsKk::peoplePeak(int count) const {
    return QStringLiteral("ауысымдағы адам: ") + textsCount(count);
}
// The rate stands in the middle of the sentence, before the word for orders, and must be a bare
// number: with "15", an hour of 45 orders needs 3 people.
QString ReportsTextsKk::peopleNote(const QString& rate) const {
    return QStringLiteral("Ауысымдағы адам: сағаттағы тапсырыс бір адамға келетін ") + rate +
           QStringLiteral(" тапсырысқа бөлінеді");
}
// The holiday name opens the sentence, and the ending goes on the word for holiday after the
// closing quotation mark, so any name fits without being inflected.
QString ReportsTextsKk::holidayNote(const QString& name) const {
    return QStringLiteral("«") + name +
           QStringLiteral("» мерекесі: болжам кәдімгі күндер бойынша, орындалмауы мүмкін");
}
QString ReportsTextsKk::openHours(const QString& day) const {
    return day + QStringLiteral(": сағаттарды ашу");
}
// Starts with the first date, since Kazakh puts the range before the thing it describes. The
// arguments keep their order, from and then until, and are joined by the word for and.
QString ReportsTextsKk::orderNote(const QString& from, const QString& until) const {
    return from + QStringLiteral(" және ") + until +
           QStringLiteral(" аралығындағы болжамды шығыс филиал қалдығымен салыстырылады");
}
// The unit is printed after both numbers, so the two must be in the same unit and the numbers
// themselves must not contain it.
QString ReportsTextsKk::needHave(const QString& need, const QString& have, const QString& unit) const {
    return QStringLiteral("керек ") + need + u' ' + unit + QStringLiteral(", бар ") + have + u' ' + unit;
}
// Appends the word for thousand without scaling: 250 becomes «250 мың», so an amount of 250 000
// has to be divided by the caller first.
QString ReportsTextsKk::thousands(qint64 count) const {
    return textsCount(count) + QStringLiteral(" мың");
}
// The noun does not change with the number, so 1 and 5 give «1 операция» and «5 операция», where
// Russian would need two different forms.
QString ReportsTextsKk::operationsCount(qint64 count) const {
    return textsCount(count) + QStringLiteral(" операция");
}
// Takes the count phrase from operationsCount and continues with a full stop, so that phrase must
// not end in punctuation.
QString ReportsTextsKk::riskSummary(qint64 count) const {
    return operationsCount(count) + QStringLiteral(". Жол өз тапсырысын немесе операциясын ашады");
}
// Lower case for use inside a line. Unlike the Russian form it has a colon, which lets the name
// stay uninflected.
QString ReportsTextsKk::approvedBy(const QString& name) const {
    return QStringLiteral("растаған: ") + name;
}
QString ReportsTextsKk::approvedByRow(const QString& name) const {
    return QStringLiteral("Растаған: ") + name;
}
// Gives the same text as approvedByRow, because Kazakh uses the colon in both places while Russian
// drops it in the title.
QString ReportsTextsKk::approvedByTitle(const QString& name) const {
    return QStringLiteral("Растаған: ") + name;
}
QString ReportsTextsKk::shareOfPct(const QString& share) const {
    return QStringLiteral("үлесі ") + share;
}
// The factor comes before «есе», which stays the same after any number, so no range is assumed
// here. The word «одан» refers back to the network share just named: with 3 % and 2, employees
// above 6 % are marked.
QString ReportsTextsKk::exceptionsText(const QString& share, const QString& factor) const {
    return QStringLiteral("Қызметкердің кассадағы түсіміне шаққандағы бас тартулар, жоюлар, жеңілдіктер және "
                          "қайтарулар. Желі бойынша ") +
           share + QStringLiteral("; одан ") + factor +
           QStringLiteral(
               " есе көп болғандар белгіленген. Сайт, қосымша және агрегатор тапсырыстары жеке «Онлайн "
               "тапсырыстар» жолында. Жол операцияларды ашады");
}
QString ReportsTextsKk::moreHints(int count) const {
    return QStringLiteral("Тағы ") + textsCount(count);
}
QString ReportsTextsKk::effectPeriod(int days) const {
    // A week has its own phrase, one week, so that 7 is not shown as a number of days.
    if (days == 7)
        return QStringLiteral("бір аптада");
    // The ending sits on the word for day, so one form serves other counts: 14 gives «14 күнде»
    // and 30 gives «30 күнде».
    return textsCount(days) + QStringLiteral(" күнде");
}
// The period has to be in the form effectPeriod returns, for example «бір аптада», to read
// properly after the first word. The line break at the start separates it from the task text
// before it.
QString ReportsTextsKk::taskEffect(const QString& period, const QString& amount) const {
    return QStringLiteral("\nӘсері ") + period + QStringLiteral(": ") + amount;
}
QString ReportsTextsKk::taskSet(const QString& title) const {
    return QStringLiteral("Тапсырма берілді: ") + title;
}
QString ReportsTextsKk::hintPeriod(const QString& days) const {
    return QStringLiteral("Есептер мен бүкіл бағдарламаның кезеңі: ") + days;
}
// The label comes first in quotation marks and the request follows, so the message stays correct
// for any label from goal without changing its ending.
QString ReportsTextsKk::checkNumber(const QString& label) const {
    return QStringLiteral("«") + label + QStringLiteral("» өрісіндегі санды тексеріңіз");
}
