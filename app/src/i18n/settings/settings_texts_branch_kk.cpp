/*
 * Supplies the Kazakh wording for branch and calendar settings: kitchen modes, readiness timing,
 * cash limits, kitchen voice, phone kitchen, working hours and special days. Methods without
 * parameters return a fixed text. Methods that take a code look it up in a function-local TextMap
 * or compare it with a literal, then fall back to a default, an empty string or the code itself.
 * The rest join fixed pieces with names, captions, counts or times that the caller passes in,
 * using kkCase where Kazakh grammar needs a case ending. Nothing here stores settings or checks
 * input, so the limits quoted in these texts have to match the checks made by whoever shows them.
 */
#include "i18n/settings/settings_texts_kk.h"

#include "i18n/common/text_map.h"
#include "i18n/kk_case.h"
#include "i18n/tabro_strings_kk.h"

// QStringLiteral builds the string data at compile time, so the Kazakh letters survive only if the
// compiler reads this source as UTF-8. It accepts literals only, which is why texts with runtime
// values are joined with + further down.
QString SettingsTextsKk::minutesPerUnit() const {
    return QStringLiteral("Бірлікке минут.");
}
QString SettingsTextsKk::minutesPerUnitTap() const {
    return QStringLiteral("Бірлікке минут. Филиал нормативін беру үшін жолды басыңыз.");
}
QString SettingsTextsKk::cookingNorms() const {
    return QStringLiteral("Дайындау нормативтері");
}
QString SettingsTextsKk::saveParameters() const {
    return QStringLiteral("Параметрлерді сақтау");
}
QString SettingsTextsKk::ertWhoChanges() const {
    return QStringLiteral("Меншік иесі және дайындық уақытын баптауға құқығы бар әкімші өзгертеді");
}
QString SettingsTextsKk::readyTimeCalc() const {
    return QStringLiteral("Дайындық уақытын есептеу");
}
// States the rule behind the window: a returned order goes out again without a reason while the
// window lasts, and needs a reason after it. With 30 entered, a return after 20 minutes needs none
// and one after 40 does.
QString SettingsTextsKk::redeliveryHelp() const {
    return QStringLiteral("Қайтарылған тапсырыс себепсіз қайта барады; кейін тек себеппен");
}
QString SettingsTextsKk::redeliveryLabel() const {
    return QStringLiteral("Қайта жеткізу терезесі, мин");
}
// The cutoff splits the courier's cash into two routes: before it the cash is handed to the till,
// after it the courier transfers the money to the company account. Keep both halves when
// rewording, since the label alone gives only the time.
QString SettingsTextsKk::cutoffHelp() const {
    return QStringLiteral(
        "Оған дейін курьер қолма-қол ақшаны кассаға тапсырады, кейін компания шотына аударады");
}
QString SettingsTextsKk::cutoffLabel() const {
    return QStringLiteral("Курьердің қолма-қол ақшасын қабылдау шегі, СС:ММ");
}
QString SettingsTextsKk::dayCloseHelp() const {
    return QStringLiteral("Өткен күндердің аяқталмағаны экрандардан әкімшіге кетеді");
}
QString SettingsTextsKk::dayCloseLabel() const {
    return QStringLiteral("Бизнес-күнді жабу, СС:ММ");
}
// Describes an automatic step: once every station has pressed ready, the order becomes ready for
// handout with nobody assembling it. The text also promises that this is off by default, so it
// must change together with that default.
QString SettingsTextsKk::noAssemblyNote() const {
    return QStringLiteral("Барлық станция ДАЙЫН басқанда, тапсырыс өзі «Беруге дайын» болады. Әдепкі бойынша "
                          "өшірулі: тапсырысты жинаушы береді");
}
QString SettingsTextsKk::printOnlyReady() const {
    return QStringLiteral("«Тек басып шығару» режимінде тапсырыс кассадағы «Дайын» түймесімен дайын болады");
}
QString SettingsTextsKk::noSeparateAssembly() const {
    return QStringLiteral("Бөлек жинаусыз");
}
// After the cutoff guests can still order, but only for a set time. An empty field means orders
// run until closing, so empty is a valid choice here and not a missing value.
QString SettingsTextsKk::onlineCutoffHelp() const {
    return QStringLiteral("Кейін қонақ тек уақытына тапсырыс рәсімдей алады. Бос болса: жабылғанға дейін");
}
QString SettingsTextsKk::onlineCutoffLabel() const {
    return QStringLiteral("Сайт пен қосымшадан тапсырыстар жабылуға дейін, мин");
}
QString SettingsTextsKk::minutesToProblemHelp() const {
    return QStringLiteral("Осы уақыт ішінде ақша алынбаса: кассирге мәселе");
}
QString SettingsTextsKk::minutesToProblem() const {
    return QStringLiteral("Мәселеге дейінгі минут");
}
// Empty means no warning at all. That is why cashLimitFormat asks for a sum above zero or nothing,
// and does not offer 0 as a way to switch the warning off.
QString SettingsTextsKk::cashLimitHelp() const {
    return QStringLiteral("Осы сомадан асса, касса ақша алуды сұрайды. Бос болса: ескертусіз");
}
QString SettingsTextsKk::cashLimitLabel() const {
    return QStringLiteral("Кассадағы қолма-қол ақша шегі, ₸");
}
QString SettingsTextsKk::tillThresholdHelp() const {
    return QStringLiteral("Осы сомадан асса: касса ауысымын әкімші тексереді, мәселе құрылады");
}
QString SettingsTextsKk::tillThresholdLabel() const {
    return QStringLiteral("Кассаның рұқсат етілген айырмашылығы, ₸");
}
QString SettingsTextsKk::cashSlipNote() const {
    return QStringLiteral(
        "Ақша салғаннан немесе алғаннан кейін касса чек принтерінде түбіртек басып шығаруды ұсынады");
}
QString SettingsTextsKk::cashSlip() const {
    return QStringLiteral("Ақша салу және алу түбіртегі");
}
QString SettingsTextsKk::branchWork() const {
    return QStringLiteral("Филиалдың жұмысы");
}
// Names the two sources that can stand in for an empty norm, history or the station default.
// normSource has captions for the same sources, so keep the wording of both in step.
QString SettingsTextsKk::emptyByHistory() const {
    return QStringLiteral("Бос болса: тарих бойынша немесе станцияның әдепкі мәні");
}
QString SettingsTextsKk::minutesPerUnitHere() const {
    return QStringLiteral("Осы филиалда бірлікке минут");
}
QString SettingsTextsKk::ertSaved() const {
    return QStringLiteral("Дайындық уақытын есептеу сақталды");
}
QString SettingsTextsKk::cashLimitFormat() const {
    return QStringLiteral("Қолма-қол ақша шегі: нөлден үлкен теңгедегі сома немесе бос");
}
QString SettingsTextsKk::tillThreshold() const {
    return QStringLiteral("Кассаның рұқсат етілген айырмашылығы");
}
// Unlike the cash limit, 0 is accepted here and empty is not mentioned. Since the help text speaks
// of going over the sum, a threshold of 0 means that a difference of even 1 ₸ leads to a check by
// the administrator.
QString SettingsTextsKk::tillThresholdFormat() const {
    return QStringLiteral("Рұқсат етілген айырмашылық: теңгедегі сома, 0 немесе одан көп");
}
QString SettingsTextsKk::courierRules() const {
    return QStringLiteral("Курьерлердің қолма-қол ақшасы және қайта жеткізу");
}
QString SettingsTextsKk::redeliveryFormat() const {
    return QStringLiteral("Қайта жеткізу терезесі: бүтін минут саны");
}
QString SettingsTextsKk::cutoffFormat() const {
    return QStringLiteral("Қолма-қол ақшаны қабылдау шегі: СС:ММ");
}
QString SettingsTextsKk::dayCloseFormat() const {
    return QStringLiteral("Бизнес-күнді жабу: СС:ММ");
}
QString SettingsTextsKk::branchSaved() const {
    return QStringLiteral("Филиал баптаулары сақталды");
}
// Explains the assembler's case, including when the cook or the cashier may be chosen instead:
// only if the branch has no separate assembly. readyByHint covers those other two choices.
QString SettingsTextsKk::readyByAssembler() const {
    return QStringLiteral(
        "Жинаушы жинағаннан кейін. Филиалда бөлек жинау болмаса, аспазды немесе кассирді таңдауға болады.");
}
QString SettingsTextsKk::readyByTitle() const {
    return QStringLiteral("«Тапсырыс толық дайын» деп кім белгілейді");
}
// Promises that a mode change leaves orders already in preparation alone, so for a while old and
// new orders can follow different modes. kitchenModeKeeps makes the same promise for the way
// orders reach the kitchen.
QString SettingsTextsKk::kdsMarksKeeps() const {
    return QStringLiteral(
        "Дайындалып жатқан тапсырыстар бұрынғы режиммен жетеді. Жаңа режим жаңа тапсырыстарға қолданылады.");
}
QString SettingsTextsKk::stationOwnMarks() const {
    return QStringLiteral("Цехтың өз режимі");
}
QString SettingsTextsKk::kdsMarksPerStation() const {
    return QStringLiteral("Жеке цех үшін өз режимі");
}
QString SettingsTextsKk::kdsMarksTitle() const {
    return QStringLiteral("Асхана экраны");
}
QString SettingsTextsKk::asBranch() const {
    return QStringLiteral("Филиалдағыдай");
}
QString SettingsTextsKk::phoneKitchenNobody() const {
    return QStringLiteral("Филиалда асхана қызметкерлері жоқ");
}
// Two conditions are packed into the second sentence: orders are visible only during an open
// shift, and only for the kitchen sections picked when the person was marked. Someone who sees an
// empty list should find the cause here.
QString SettingsTextsKk::phoneKitchenHint() const {
    return QStringLiteral(
        "Планшеттер жетпегенде аспаз немесе жинаушы үшін «Қызметкер» қосымшасындағы «Асхана» бөлімі. "
        "Тапсырыстар тек ашық ауысымда, белгілеу кезінде таңдалған цехтар бойынша көрінеді.");
}
QString SettingsTextsKk::phoneKitchenTitle() const {
    return QStringLiteral("Телефондағы асхана");
}
QString SettingsTextsKk::voiceSaved() const {
    return QStringLiteral("Асхана экрандарының дауысы сақталды");
}
QString SettingsTextsKk::voiceSave() const {
    return QStringLiteral("Фразаларды сақтау");
}
// A sample order type, "pickup", worded in lower case so that it can stand inside a spoken phrase.
// It is one of the three types named in the second entry of voiceSlots.
QString SettingsTextsKk::voiceSampleType() const {
    return QStringLiteral("өзі алып кету");
}
QString SettingsTextsKk::voiceListen() const {
    return QStringLiteral("Тыңдау");
}
QString SettingsTextsKk::voiceKazakh() const {
    return QStringLiteral("Қазақша");
}
QString SettingsTextsKk::voiceRussian() const {
    return QStringLiteral("Орысша");
}
// Limits the voice to the kitchen screens; the till and the staff app stay silent. Volume and
// quiet hours are set on each kitchen screen, so the text sends the reader there.
QString SettingsTextsKk::voiceNote() const {
    return QStringLiteral(
        "Тек асхана экрандары сөйлейді: станциялар, жинау және беру экраны. Касса мен «Қызметкер» үндемейді. "
        "Дыбыс деңгейі мен тыныш сағаттар әр асхана экранында бапталады.");
}
QString SettingsTextsKk::voiceOn() const {
    return QStringLiteral("Асхана экрандары сөйлейді");
}
QString SettingsTextsKk::voiceTitle() const {
    return QStringLiteral("Асхана экрандарындағы дауыс");
}
QString SettingsTextsKk::noKitchenStations() const {
    return QStringLiteral("Филиалда асхана станциялары жоқ");
}
QString SettingsTextsKk::stationNoPrinter() const {
    return QStringLiteral("Станция үшін асхана принтері жоқ. Оны «Құрылғылар» бөлімінде қосыңыз");
}
QString SettingsTextsKk::stationOnScreen() const {
    return QStringLiteral("Тапсырыстар станция экранына келеді");
}
QString SettingsTextsKk::stationWays() const {
    return QStringLiteral("Әр станция тапсырысты қалай алады");
}
QString SettingsTextsKk::kitchenModeKeeps() const {
    return QStringLiteral("Дайындалып жатқан тапсырыстар асханаға қалай кетсе, солай жетеді.");
}
QString SettingsTextsKk::kitchenModeHowTitle() const {
    return QStringLiteral("Бұл қалай жұмыс істейді");
}
QString SettingsTextsKk::kitchenModeTitle() const {
    return QStringLiteral("Асхана тапсырысты қалай алады");
}
QString SettingsTextsKk::andSpecialDays() const {
    return QStringLiteral("Және ерекше күндер");
}
QString SettingsTextsKk::copyTitle() const {
    return QStringLiteral("Кестені басқа филиалдарға");
}
QString SettingsTextsKk::dayOff() const {
    return QStringLiteral("Демалыс");
}
QString SettingsTextsKk::noSpecialDays() const {
    return QStringLiteral("Алдағы уақытта ерекше күндер жоқ.");
}
// Tells the user that special days are entered in the network calendar, for the network, a city or
// this branch, and that this place only shows what applies soon.
QString SettingsTextsKk::specialDaysIntro() const {
    return QStringLiteral(
        "Мерекелер, қысқартылған күндер мен жабылулар желі күнтізбесінде беріледі: бүкіл желіге, қалаға "
        "немесе осы филиалға. Мұнда жақын күндері не қолданылатыны көрінеді.");
}
QString SettingsTextsKk::openCalendar() const {
    return QStringLiteral("Күнтізбені ашу");
}
QString SettingsTextsKk::specialDays() const {
    return QStringLiteral("Ерекше күндер");
}
QString SettingsTextsKk::saveWeek() const {
    return QStringLiteral("Аптаны сақтау");
}
QString SettingsTextsKk::toOtherBranches() const {
    return QStringLiteral("Басқа филиалдарға");
}
QString SettingsTextsKk::likeMonday() const {
    return QStringLiteral("Дүйсенбідегідей");
}
// With no hours entered the branch is treated as always taking orders, not as closed. This has to
// be said openly, because an empty timetable could easily be read the other way.
QString SettingsTextsKk::hoursNotSetText() const {
    return QStringLiteral("Олар берілмейінше, тапсырыстар кез келген уақытта қабылданады.");
}
QString SettingsTextsKk::hoursNotSet() const {
    return QStringLiteral("Жұмыс уақыты әлі берілмеген");
}
// Carries the rules for reading a week: times are in the branch's own time zone, and a closing
// time earlier than the opening runs past midnight. For example, 18:00 to 02:00 ends on the next
// day. Empty last pickup or delivery times mean until closing. Outside these hours the till takes
// an order only with a reason.
QString SettingsTextsKk::hoursIntro() const {
    return QStringLiteral("Филиал тапсырыстарды қашан қабылдайды, филиал уақытымен. Жабылу ашылудан ерте "
                          "болса, түн ортасынан кейін жұмыс істейді. Бос «өзі алып кету соңы» мен «жеткізу "
                          "соңы» жабылғанға дейін дегенді білдіреді. Сайт пен қосымша бұл уақытты қонақтарға "
                          "көрсетеді; одан тыс касса тапсырысты тек себеппен қабылдайды.");
}
QString SettingsTextsKk::hoursSaved() const {
    return QStringLiteral("Жұмыс уақыты сақталды");
}
QString SettingsTextsKk::closed() const {
    return QStringLiteral("Жұмыс істемейді");
}
QString SettingsTextsKk::chooseBranch() const {
    return QStringLiteral("Беттің жоғарғы жағынан филиалды таңдаңыз");
}
QString SettingsTextsKk::works() const {
    return QStringLiteral("Жұмыс істейді");
}
QString SettingsTextsKk::closingHint() const {
    return QStringLiteral("жабылуы");
}
// The text is about removing the day's entry, not about giving a rest day; the caption for a rest
// day is dayOff. daySetOff confirms the same removal.
QString SettingsTextsKk::takeDayOff() const {
    return QStringLiteral("Күнді алып тастау");
}
QString SettingsTextsKk::reasonExample() const {
    return QStringLiteral("Мысалы, жөндеу");
}
QString SettingsTextsKk::reasonOptional() const {
    return QStringLiteral("Себебі, қалауыңыз бойынша");
}
// Empty hours on a special day fall back to the weekly timetable. bothOrNone completes the rule:
// opening and closing are either both given or both empty, as one alone does not describe a day.
QString SettingsTextsKk::emptyHoursByWeek() const {
    return QStringLiteral("Бос уақыт: апта бойынша жұмыс істейміз.");
}
// An ordinary day can be set on purpose to cancel what a higher level has given, for instance a
// holiday for the whole network that one branch does not follow.
QString SettingsTextsKk::byWeekAnyway() const {
    return QStringLiteral("Жоғарыда басқасы берілсе де, апта бойынша.");
}
QString SettingsTextsKk::nowRegular() const {
    return QStringLiteral("Қазір: апта бойынша әдеттегі күн");
}
QString SettingsTextsKk::byWeekWithoutHours() const {
    return QStringLiteral("Ашылу мен жабылусыз күн апта бойынша өтеді");
}
QString SettingsTextsKk::bothOrNone() const {
    return QStringLiteral("Ашылуды да, жабылуды да көрсетіңіз немесе екеуін де бос қалдырыңыз");
}
// A shortened day is the exception to the rule that empty hours follow the week: without its own
// hours nothing would be shorter, so both times are required.
QString SettingsTextsKk::shortDayNeedsHours() const {
    return QStringLiteral("Қысқартылған күннің ашылуы мен жабылуын көрсетіңіз");
}
QString SettingsTextsKk::eventRemoved() const {
    return QStringLiteral("Оқиға алып тасталды");
}
// Shown for a month without events. It also gives the reason to enter them: a marked day is left
// out of the base of the forecast, so a one-off jump in sales does not distort it.
QString SettingsTextsKk::noEvents() const {
    return QStringLiteral("Бұл айда оқиғалар жоқ. Жақын жердегі концерт, акция немесе матч сатылымды "
                          "өзгертеді: оларды белгілеңіз, сонда болжам мұндай күнді негізге алмайды.");
}
QString SettingsTextsKk::addEvent() const {
    return QStringLiteral("Оқиға қосу");
}
QString SettingsTextsKk::forecastEvents() const {
    return QStringLiteral("Болжамға арналған оқиғалар");
}
QString SettingsTextsKk::noMarkedDays() const {
    return QStringLiteral("Бұл айда ерекше күндер жоқ.");
}
// Same as noMarkedDays plus an instruction to press a day, so it fits only where the user can edit
// the calendar.
QString SettingsTextsKk::noMarkedDaysManage() const {
    return QStringLiteral("Бұл айда ерекше күндер жоқ. Мерекені, қысқартылған күнді немесе жабылуды белгілеу "
                          "үшін күнді басыңыз.");
}
QString SettingsTextsKk::markedDays() const {
    return QStringLiteral("Белгіленген күндер");
}
QString SettingsTextsKk::setHere() const {
    return QStringLiteral("Осында берілген");
}
QString SettingsTextsKk::withoutHolidays() const {
    return QStringLiteral("Мерекелерсіз");
}
QString SettingsTextsKk::noPublicHolidays() const {
    return QStringLiteral("Мемлекеттік мерекелер қолданылмайды.");
}
QString SettingsTextsKk::countryHolidays() const {
    return QStringLiteral("Ел мерекелері");
}
QString SettingsTextsKk::previousMonth() const {
    return QStringLiteral("Алдыңғы ай");
}
// Lists what one marked day affects: working hours and order intake, pauses at aggregators, the
// forecast, holiday pay, checklists and planned shifts. Where an aggregator's software cannot
// pause, the administrator is reminded a day ahead. Update the list if the reach of a day changes.
QString SettingsTextsKk::calendarIntro() const {
    return QStringLiteral(
        "Бір белгіленген күн кассадағы, сайттағы және қосымшадағы жұмыс уақыты мен тапсырыс қабылдауға өзі "
        "әсер етеді, мекемені агрегаторларда үзіліске қояды (олардың бағдарламасы мұны істей алмаса, "
        "әкімшіге бір күн бұрын еске салады), сондай-ақ болжамға, мерекелік төлемге, чек-парақтарға және "
        "жоспарлы ауысымдарға әсер етеді.");
}
QString SettingsTextsKk::eventAdded() const {
    return QStringLiteral("Оқиға қосылды");
}
QString SettingsTextsKk::whatEvent() const {
    return QStringLiteral("Қандай оқиға");
}
// The contrast with a special day: an event leaves working hours as they are and only takes the
// day out of the forecast's base, while still marking it there.
QString SettingsTextsKk::forecastEventText() const {
    return QStringLiteral("Жақын жердегі концерт, акция, матч: жұмыс уақыты өзгермейді, күн болжамның "
                          "негізіне алынбайды және онда белгіленеді.");
}
QString SettingsTextsKk::daySaved() const {
    return QStringLiteral("Күн сақталды");
}
QString SettingsTextsKk::daySetOff() const {
    return QStringLiteral("Күн алып тасталды");
}
QString SettingsTextsKk::forecastEvent() const {
    return QStringLiteral("Болжамға арналған оқиға");
}
QString SettingsTextsKk::movedDayOff() const {
    return QStringLiteral("Ауыстырылған демалыс");
}
QString SettingsTextsKk::day() const {
    return QStringLiteral("Күн");
}
QString SettingsTextsKk::week() const {
    return QStringLiteral("Апта");
}
QString SettingsTextsKk::copy() const {
    return QStringLiteral("Көшіру");
}
QString SettingsTextsKk::remove() const {
    return QStringLiteral("Алып тастау");
}
QString SettingsTextsKk::wholeNetwork() const {
    return QStringLiteral("Бүкіл желі");
}
QString SettingsTextsKk::addAction() const {
    return QStringLiteral("Қосу");
}
QString SettingsTextsKk::nextMonth() const {
    return QStringLiteral("Келесі ай");
}
// The range reads "from 1 to 720", and Kazakh expresses it with an ablative on the first number
// and a dative on the second. The endings depend on how a number is pronounced, so changing a
// limit means changing the argument of kkCase, not gluing on a fixed suffix. Empty is allowed.
QString SettingsTextsKk::onlineCutoffFormat() const {
    return QStringLiteral("Сайттағы тапсырыстарды қабылдау: ") + kkCase(QStringLiteral("1"), KkCase::abl) +
           u' ' + kkCase(QStringLiteral("720"), KkCase::dat) +
           QStringLiteral(" дейінгі бүтін минут немесе бос");
}
// Built like onlineCutoffFormat, but with other rules: 0 is a valid value, the top is 1440
// minutes, or 24 hours, and empty is not offered.
QString SettingsTextsKk::cashMinutesFormat() const {
    return QStringLiteral("Мәселеге дейінгі минут: ") + kkCase(QStringLiteral("0"), KkCase::abl) + u' ' +
           kkCase(QStringLiteral("1440"), KkCase::dat) + QStringLiteral(" дейінгі бүтін сан");
}
// Prefers the wording from hoursFrom and falls back to the plain number with the word for minutes
// when that gives no value. With "45" and no value from hoursFrom, the result is "45 минут".
QString SettingsTextsKk::minutes(const QString& minutes) const {
    return hoursFrom(minutes, TabroStringsKk()).value_or(minutes + QStringLiteral(" минут"));
}
QString SettingsTextsKk::emptyNetworkNorm(const QString& minutes) const {
    // The parameter hides the method of the same name, so this-> is required; a bare
    // minutes(minutes) would try to call the QString and not compile.
    return QStringLiteral("Бос болса: желі нормативі, ") + this->minutes(minutes);
}
QString SettingsTextsKk::enterNumber(const QString& label) const {
    return QStringLiteral("«") + label + QStringLiteral("»: санды енгізіңіз");
}
// Expects a caption that is already translated, such as the result of kitchenMode. A raw code
// would appear in the sentence unchanged. readyByReason, kdsMarksReason and stationAsBranch work
// the same way.
QString SettingsTextsKk::kitchenModeReason(const QString& caption) const {
    return QStringLiteral("Асхана режимі: ") + caption;
}
QString SettingsTextsKk::normSource(const QString& code) const {
    // Static, so the map is built once, on the first call, and then reused. The keys are codes
    // that must match exactly and are never translated; only the right-hand texts may be reworded.
    static const TextMap sources{
        {QStringLiteral("BRANCH_NORM"), QStringLiteral("филиал нормативі")},
        {QStringLiteral("NETWORK_NORM"), QStringLiteral("желі нормативі")},
        {QStringLiteral("HISTORY"), QStringLiteral("тарих бойынша")},
        {QStringLiteral("STATION_HISTORY"), QStringLiteral("станция тарихы бойынша")},
        {QStringLiteral("STATION_DEFAULT"), QStringLiteral("станцияның әдепкі мәні")},
    };
    // An unknown code gives an empty string, so a new source shows no caption until it is added to
    // the map.
    return sources.value(code).value_or(QString());
}
QString SettingsTextsKk::ertLabel(const QString& field) const {
    static const TextMap labels{
        {QStringLiteral("packingBufferMinutes"), QStringLiteral("Соңғы станциядан кейін орау, мин")},
        {QStringLiteral("pickupBufferMinutes"), QStringLiteral("Өзі алып кету: алдын ала дайын, мин")},
        {QStringLiteral("deliveryMinutes"), QStringLiteral("Жеткізу уақыты, мин")},
        {QStringLiteral("safetyBufferMinutes"), QStringLiteral("Алдын ала тапсырысты бастағандағы қор, мин")},
        {QStringLiteral("problemDelayMinutes"), QStringLiteral("Станциядағы мәселе кемінде ұстайды, мин")},
    };
    // The lateness setting has no key of its own and is served by the fallback. Any field missing
    // from the map, including a misspelled one, therefore gets this label, so add new fields
    // above.
    return labels.value(field).value_or(QStringLiteral("Кешігу: уәде етілген уақыттан артық, мин"));
}
QString SettingsTextsKk::kitchenMode(const QString& mode) const {
    static const TextMap modes{
        {QStringLiteral("KDS"), QStringLiteral("Экрандар")},
        {QStringLiteral("PRINT_ONLY"), QStringLiteral("Басып шығару")},
    };
    // Mixed mode is the fallback, so "MIXED" is not in the map and an unknown mode also reads as
    // mixed. kitchenModeHint falls back in the same way.
    return modes.value(mode).value_or(QStringLiteral("Аралас"));
}
QString SettingsTextsKk::kitchenModeHint(const QString& mode) const {
    static const TextMap hints{
        {QStringLiteral("KDS"),
         QStringLiteral("Экрандар: станциялар тапсырысты экраннан көреді, содан кейін жинау және табло.")},
        {QStringLiteral("PRINT_ONLY"),
         QStringLiteral(
             "Басып шығару: асхана чекпен жұмыс істейді, «Дайын» мен «Берілді» кассада басылады.")},
    };
    return hints.value(mode).value_or(QStringLiteral("Аралас: әр станцияның өз тәсілі бар. Мысалы, пицца "
                                                     "экранда, суық цех чекті принтерден алады."));
}
// Returns three short statements for the chosen mode, in reading order: how the order reaches the
// station, who marks it ready, and what equipment or view goes with it.
QStringList SettingsTextsKk::kitchenModeHow(const QString& mode) const {
    if (mode == u"PRINT_ONLY")
        return {QStringLiteral("Тапсырыс станцияның асхана принтерінде басылады"),
                QStringLiteral(
                    "Дайындықты касса немесе жинау белгілейді, техкарта бойынша есептен шығару сол сәтте"),
                QStringLiteral("Станция экрандары керек емес")};
    if (mode == u"MIXED")
        return {QStringLiteral("Әр станция тапсырысты өз тәсілімен алады: экранға немесе чекпен"),
                QStringLiteral(
                    "Экрандағы станциялар «Дайын» белгілейді, чектегі бөліктер тапсырыспен бірге жабылады"),
                QStringLiteral("Чекпен жұмыс істейтін станцияға асхана принтері керек")};
    // Reached by "KDS" and by any mode not matched above. The default here is the screens, while
    // in kitchenMode it is mixed, so a new mode needs its own branch in both places.
    return {QStringLiteral("Тапсырыс станция экрандарына келеді"),
            QStringLiteral("Аспаз экранда «Дайын» белгілейді, техкарта бойынша есептен шығару сол сәтте"),
            QStringLiteral("Жинау мен касса қай станциялар дайын екенін көреді")};
}
// Only "ORDERS" is tested; every other value, an empty one included, counts as marking dishes.
// kdsMarksShort and kdsMarksHint make the same choice, so the three must change together.
QString SettingsTextsKk::kdsMarks(const QString& mode) const {
    return mode == u"ORDERS" ? QStringLiteral("Тек тапсырыстар") : QStringLiteral("Тағамдарды белгілеумен");
}
QString SettingsTextsKk::kdsMarksShort(const QString& mode) const {
    return mode == u"ORDERS" ? QStringLiteral("Тек тапсырыстар") : QStringLiteral("Белгілеумен");
}
// When dishes are marked, the first tap means cooking and the second means ready. In the
// orders-only mode the cook marks nothing, so one person has to declare the whole order ready;
// readyBy names that person.
QString SettingsTextsKk::kdsMarksHint(const QString& mode) const {
    return mode == u"ORDERS"
               ? QStringLiteral("Аспаз тапсырыстар мен таймерлерді көреді және ештеңе белгілемейді. "
                                "Тапсырысты дайын деп бір адам белгілейді, оны төменде таңдайды.")
               : QStringLiteral("Аспаз тағамды түртеді: бірінші түрту «Дайындалуда», екіншісі "
                                "«Дайын». Жинау не дайын екенін көреді.");
}
QString SettingsTextsKk::readyBy(const QString& code) const {
    static const TextMap who{
        {QStringLiteral("TILL"), QStringLiteral("Кассир")},
        {QStringLiteral("KITCHEN"), QStringLiteral("Аспаз")},
    };
    // The assembler is the default for any code other than "TILL" and "KITCHEN".
    return who.value(code).value_or(QStringLiteral("Жинаушы"));
}
// Tells only the cashier from the cook: each code except "TILL" gets the cook's text. The
// assembler's explanation is in readyByAssembler.
QString SettingsTextsKk::readyByHint(const QString& code) const {
    return code == u"TILL"
               ? QStringLiteral("Кассир кассада тапсырыстың «Дайын» түймесін басады.")
               : QStringLiteral("Аспаз станция экранындағы тапсырыс карточкасында «Тапсырыс дайын» "
                                "түймесін басады.");
}
QString SettingsTextsKk::readyByReason(const QString& caption) const {
    return QStringLiteral("Тапсырысты дайын деп белгілейді: ") + caption;
}
QString SettingsTextsKk::kdsMarksReason(const QString& caption) const {
    return QStringLiteral("Асхана экраны: ") + caption;
}
QString SettingsTextsKk::stationAsBranch(const QString& caption) const {
    return QStringLiteral("Филиалдағыдай: ") + caption;
}
// Station codes differ from branch mode codes: "PRINT" selects the printer here, whereas
// "PRINT_ONLY" would fall through to the screen.
QString SettingsTextsKk::stationWay(const QString& way) const {
    return way == u"PRINT" ? QStringLiteral("Принтерге") : QStringLiteral("Экранға");
}
QString SettingsTextsKk::stationWayReason(const QString& station, const QString& way) const {
    // The brackets around the choice are needed because + binds tighter than == and ?:. Without
    // them the whole joined prefix would be compared with "PRINT" and the station name would be
    // lost from the result.
    return QStringLiteral("«") + station + QStringLiteral("»: ") +
           (way == u"PRINT" ? QStringLiteral("чек принтерге") : QStringLiteral("станция экраны"));
}
QString SettingsTextsKk::stationPrintedBy(const QString& printer) const {
    return QStringLiteral("Чекті «") + printer + QStringLiteral("» басып шығарады");
}
// Without the brackets the person's name would be added only to the switched-off text, as + binds
// tighter than ?:.
QString SettingsTextsKk::phoneKitchenDone(const QString& person, bool on) const {
    return (on ? QStringLiteral("Телефондағы асхана қосылды: ")
               : QStringLiteral("Телефондағы асхана өшірілді: ")) +
           person;
}
// The date or time arrives as finished text and is placed after the name, giving "Қосқан: who,
// when" or "Өшірген: who, when".
QString SettingsTextsKk::phoneKitchenChanged(bool on, const QString& who, const QString& when) const {
    return (on ? QStringLiteral("Қосқан") : QStringLiteral("Өшірген")) + QStringLiteral(": ") + who +
           QStringLiteral(", ") + when;
}
QString SettingsTextsKk::phoneKitchenState(bool onShift) const {
    return onShift ? QStringLiteral("Ауысымда") : QStringLiteral("Ауысымда емес");
}
QString SettingsTextsKk::phoneKitchenOn(int count) const {
    return QStringLiteral("Қосылған: ") + textsCount(count);
}
QString SettingsTextsKk::voiceEvent(const QString& event) const {
    static const TextMap events{
        {QStringLiteral("NEW_ORDER"), QStringLiteral("Жаңа тапсырыс")},
        {QStringLiteral("PREORDER_START"), QStringLiteral("Алдын ала тапсырысты дайындау уақыты")},
        {QStringLiteral("ORDER_LATE"), QStringLiteral("Тапсырыс кешігіп жатыр")},
        {QStringLiteral("ORDER_READY"), QStringLiteral("Тапсырыс беруге дайын")},
    };
    // The courier's arrival is the fallback, so a new event must be added to the map or it will be
    // announced in the settings as a courier.
    return events.value(event).value_or(QStringLiteral("Курьер келді"));
}
// Passes the helper the lead-in, the caller's slots and three Kazakh descriptions: order number,
// order type and due time. Keep the descriptions in this order. Qt defines slots as a keyword
// macro unless QT_NO_KEYWORDS is set, so this parameter name relies on that macro not being
// active.
QString SettingsTextsKk::voiceSlots(const QStringList& slots) const {
    return _voiceSlots(QStringLiteral("Қоюға болады: "), slots,
                       {QStringLiteral("тапсырыс нөмірі"),
                        QStringLiteral("жеткізу, өзі алып кету немесе залда"),
                        QStringLiteral("қай уақытқа")});
}
QString SettingsTextsKk::timeLabel(const QString& field) const {
    static const TextMap labels{
        {QStringLiteral("opensAt"), QStringLiteral("Ашылуы")},
        {QStringLiteral("closesAt"), QStringLiteral("Жабылуы")},
        {QStringLiteral("lastPickupAt"), QStringLiteral("Алып кету соңы")},
    };
    // The last delivery time is the fallback for any field other than the three listed.
    return labels.value(field).value_or(QStringLiteral("Жеткізу соңы"));
}
// Full captions for the level that set a day. calendarLevel takes the same four codes but gives
// short lower-case words, so a new level belongs in both maps. Both return an empty string for an
// unknown code.
QString SettingsTextsKk::hoursLevel(const QString& level) const {
    static const TextMap levels{
        {QStringLiteral("COUNTRY"), QStringLiteral("Мемлекеттік мереке")},
        {QStringLiteral("NETWORK"), QStringLiteral("Бүкіл желіге берілген")},
        {QStringLiteral("CITY"), QStringLiteral("Қалаға берілген")},
        {QStringLiteral("RESTAURANT"), QStringLiteral("Филиалға берілген")},
    };
    return levels.value(level).value_or(QString());
}
QString SettingsTextsKk::copyText(const QString& branch) const {
    return QStringLiteral("«") + branch +
           QStringLiteral("» филиалының аптасы таңдалған филиалдардың аптасын алмастырады.");
}
// The noun stays singular for any count, because Kazakh does not use the plural after a number; no
// separate forms for 1 and 5 are needed.
QString SettingsTextsKk::hoursCopied(int count) const {
    return QStringLiteral("Кесте ") + textsCount(count) + QStringLiteral(" филиалға көшірілді");
}
// The caption follows a comma here, so it is lowered to sit inside the sentence: "Дүйсенбі" and
// "Ашылуы" begin the message as "Дүйсенбі, ашылуы". badTime starts with the caption and keeps its
// capital.
QString SettingsTextsKk::hoursBadTime(const QString& day, const QString& caption) const {
    return day + QStringLiteral(", ") + caption.toLower() + QStringLiteral(": уақытты 12:00 түрінде жазыңыз");
}
// Opening and closing use the bare noun, since the timeLabel forms carry a possessive ending that
// does not fit before the word for time. For "opensAt" on "Дүйсенбі" the result is "Дүйсенбі:
// ашылу уақытын көрсетіңіз".
QString SettingsTextsKk::hoursMissing(const QString& day, const QString& field) const {
    // The last pickup and delivery times are named by their own captions, not as the closing time.
    const QString what = field == u"opensAt"    ? QStringLiteral("ашылу")
                         : field == u"closesAt" ? QStringLiteral("жабылу")
                                                : timeLabel(field).toLower();
    return day + QStringLiteral(": ") + what + QStringLiteral(" уақытын көрсетіңіз");
}
// The word for "until" requires the dative in Kazakh, and the ending depends on how the time is
// read aloud, so it comes from kkCase. pickupUntil follows the same rule.
QString SettingsTextsKk::deliveryUntil(const QString& time) const {
    return QStringLiteral("жеткізу ") + kkCase(time, KkCase::dat) + QStringLiteral(" дейін");
}
QString SettingsTextsKk::pickupUntil(const QString& time) const {
    return QStringLiteral("өзі алып кету ") + kkCase(time, KkCase::dat) + QStringLiteral(" дейін");
}
QString SettingsTextsKk::dayOf(const QString& day) const {
    return QStringLiteral("Күн: ") + day;
}
QString SettingsTextsKk::replacesWhat(const QString& text) const {
    return QStringLiteral("Алмастырады: ") + text;
}
QString SettingsTextsKk::badTime(const QString& caption) const {
    return caption + QStringLiteral(": уақытты 12:00 түрінде жазыңыз");
}
QString SettingsTextsKk::replaces(const QString& dayText, const QString& replaced) const {
    return dayText + QStringLiteral(", ") + replaced + QStringLiteral(" орнына");
}
QString SettingsTextsKk::countryHoliday(const QString& name) const {
    return QStringLiteral("«") + name + QStringLiteral("» ел мерекесі");
}
QString SettingsTextsKk::publicHoliday(const QString& name) const {
    return QStringLiteral("«") + name + QStringLiteral("» мемлекеттік мерекесі");
}
QString SettingsTextsKk::movedDayOffOf(const QString& name) const {
    return QStringLiteral("Ауыстырылған демалыс: ") + name;
}
QString SettingsTextsKk::publicHolidaysOf(const QString& country) const {
    return QStringLiteral("Мемлекеттік мерекелер: ") + country +
           QStringLiteral(", демалыс күндерін ауыстырумен. Кез келген күнді желі күнімен түзетуге болады.");
}
QString SettingsTextsKk::setAbove(const QString& caption) const {
    return QStringLiteral("Жоғарыда берілген: ") + caption;
}
// Explains which day wins: a city day replaces the network's, and a branch day replaces both, but
// only in that branch. The narrower level always takes priority.
QString SettingsTextsKk::levelNote(const QString& level) const {
    static const TextMap notes{
        {QStringLiteral("NETWORK"),
         QStringLiteral("Желі күні барлық қалалар мен филиалдарда қолданылады, егер қала "
                        "немесе филиал өз күнін бермесе.")},
        {QStringLiteral("CITY"),
         QStringLiteral("Қала күні оның барлық филиалдарында қолданылады және желі күнін алмастырады.")},
    };
    // The branch text is the fallback, so "RESTAURANT" has no entry in the map and any unlisted
    // level gets this wording too.
    return notes.value(level).value_or(
        QStringLiteral("Филиал күні қала мен желі күнін тек осы филиалда алмастырады."));
}
QString SettingsTextsKk::calendarLevel(const QString& level) const {
    static const TextMap levels{
        {QStringLiteral("COUNTRY"), QStringLiteral("ел мерекесі")},
        {QStringLiteral("NETWORK"), QStringLiteral("желі")},
        {QStringLiteral("CITY"), QStringLiteral("қала")},
        {QStringLiteral("RESTAURANT"), QStringLiteral("филиал")},
    };
    return levels.value(level).value_or(QString());
}
QString SettingsTextsKk::dayKind(const QString& kind) const {
    static const TextMap kinds{
        {QStringLiteral("REGULAR"), QStringLiteral("Әдеттегі")},
        {QStringLiteral("HOLIDAY"), QStringLiteral("Мереке, жұмыс істейміз")},
        {QStringLiteral("SHORT"), QStringLiteral("Қысқартылған күн")},
        {QStringLiteral("CLOSED"), QStringLiteral("Жабық")},
    };
    // An unknown kind is returned as its raw code, so it stays visible on screen, unlike the level
    // captions above, which turn empty.
    return kinds.value(kind).value_or(kind);
}
