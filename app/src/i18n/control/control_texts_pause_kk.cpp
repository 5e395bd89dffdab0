/*
 * Gives the Kazakh wording for the same threshold, pause and extra-time texts, under the same
 * method names as ControlTexts. Sentences are built whole for each case because Kazakh puts the
 * end time and the verb in other places than Russian does. Phrases with an end time go through
 * _till, which adds the case ending and the postposition, while counts go through textsCount.
 * Apart from the two lookup tables, built on first use, no state is kept and no order of calls is
 * needed.
 */
#include "i18n/control/control_texts_kk.h"

#include "i18n/kk_case.h"

// "Дейін" (until) requires the dative, and the ending depends on how the last number is read
// aloud: "бес" takes -ке but "қырық" takes -қа. A fixed suffix would therefore be wrong for many
// times, so kkCase picks it. Pass the bare time, such as "18:40", with no ending of its own.
QString ControlTextsKk::_till(const QString& time) {
    return kkCase(time, KkCase::dat) + QStringLiteral(" дейін");
}

// "Мынадан" (than this, from this) leads into the value that follows the caption, with "бастап"
// where the limit itself counts and "көп", "ұзақ", "аз" or "төмен" where it does not. The two
// factors, the equipment lead time and the automatic closing time are worded without it. The keys
// match those of the Russian table, and a new threshold needs an entry in both.
QString ControlTextsKk::threshold(const QString& key) const {
    static const TextMap captions{
        {QStringLiteral("wasteOverNormPct"), QStringLiteral("Нормадан тыс ЖФ қалдықтары, мынадан көп")},
        {QStringLiteral("lotExpiryWarnHours"),
         QStringLiteral("Партияның мерзімі бітуге жақын: мерзімге дейін мынадан аз")},
        {QStringLiteral("stockDiscrepancyMinAmount"),
         QStringLiteral("Түгендеу бойынша жетіспеушілік, мынадан бастап")},
        {QStringLiteral("writeOffAnomalyAmount"),
         QStringLiteral("Бір құжатпен есептен шығару, мынадан бастап")},
        {QStringLiteral("writeOffSpikeFactor"),
         QStringLiteral("Күндік есептен шығару әдеттегіден неше есе көп")},
        {QStringLiteral("moneyVarianceP1"),
         QStringLiteral("Күнді салыстырудағы айырмашылық, шұғыл, мынадан бастап")},
        {QStringLiteral("courierDebtHours"),
         QStringLiteral("Курьердің қолма-қол ақшасы тапсырылмаған, мынадан ұзақ")},
        {QStringLiteral("exceptionFactor"), QStringLiteral("Желі бойынша орташадан неше есе жоғары")},
        {QStringLiteral("lateOrdersP1"),
         QStringLiteral("Филиалда бір мезетте кешігіп жатқан тапсырыстар, шұғыл, мынадан бастап")},
        {QStringLiteral("kitchenOverdueRedPct"),
         QStringLiteral("Асханада мерзімі өткені, қызыл сан, мынадан бастап")},
        {QStringLiteral("noCourierMinutes"), QStringLiteral("Дайын тапсырыс курьерді күтеді, мынадан ұзақ")},
        {QStringLiteral("deliverySlaRedPct"), QStringLiteral("Уақытында жеткізу, қызыл сан, мынадан төмен")},
        {QStringLiteral("deviceOfflineMinutes"),
         QStringLiteral("Принтерден немесе филиал компьютерінен жауап жоқ, мынадан ұзақ")},
        {QStringLiteral("equipmentLeadMinutes"),
         QStringLiteral("Құрылғыларды филиал ашылудан бұрын тексеру")},
        {QStringLiteral("autoResolveAfterMinutes"), QStringLiteral("Шарты жоқ мәселені жабу уақыты")},
    };
    // Falls back to the key itself, so a missing translation appears as a technical name and not
    // as Russian text or a blank.
    return captions.value(key).value_or(key);
}
// The codes are the same as in the Russian table. Minutes are written out as "минут" here, where
// Russian abbreviates to "мин", so this unit takes more room beside a field.
QString ControlTextsKk::unit(const QString& code) const {
    static const TextMap units{
        {QStringLiteral("h"), QStringLiteral("сағ")},    {QStringLiteral("min"), QStringLiteral("минут")},
        {QStringLiteral("pcs"), QStringLiteral("дана")}, {QStringLiteral("pct"), QStringLiteral("%")},
        {QStringLiteral("tenge"), QStringLiteral("₸")},
    };
    // An unknown code leaves the number without a unit.
    return units.value(code).value_or(QString());
}
QString ControlTextsKk::atMost(qint64 max) const {
    return QStringLiteral("Ең көбі ") + textsCount(max);
}

// A Kazakh noun stays singular after a number, so one form serves every count and plural is not
// needed: "1 минут", "5 минут".
QString ControlTextsKk::minutes(int m) const {
    return textsCount(m) + QStringLiteral(" минут");
}
// The verb comes last in Kazakh, so the count opens the phrase: 15 gives "15 минут қосу". The
// Russian method starts with the verb instead.
QString ControlTextsKk::addMinutes(int m) const {
    return textsCount(m) + QStringLiteral(" минут қосу");
}
QString ControlTextsKk::optionUntil(const QString& option, const QString& time) const {
    return option + QStringLiteral(", ") + _till(time);
}
// The end time sits between the object and the verb. A translated prefix with the time appended,
// as in Russian, would not make a correct sentence here.
QString ControlTextsKk::turnOnPauseUntil(const QString& time) const {
    return QStringLiteral("Кідірісті ") + _till(time) + QStringLiteral(" қосу");
}
QString ControlTextsKk::notAcceptingUntil(const QString& time) const {
    return QStringLiteral("Сайт, қосымша және агрегаторлар ") + _till(time) +
           QStringLiteral(" жаңа тапсырыстарды қабылдамайды");
}
// The end time opens the sentence, and the count takes the dative "минутқа" (longer by so many
// minutes). That is why the text is joined from textsCount directly: minutes() would give the bare
// "минут". With 20 the sentence ends in "20 минутқа ұзақ болады".
QString ControlTextsKk::extraWhatUntil(int m, const QString& time) const {
    return _till(time) +
           QStringLiteral(" сайт пен қосымшадан келетін жаңа тапсырыстарға уәде етілген уақыт ") +
           textsCount(m) + QStringLiteral(" минутқа ұзақ болады");
}
// Present-tense counterpart of extraWhatUntil, without "болады" and without an end time. It needs
// the same dative "минутқа".
QString ControlTextsKk::extraWhat(int m) const {
    return QStringLiteral("Сайт пен қосымшадан келетін жаңа тапсырыстарға уәде етілген уақыт ") +
           textsCount(m) + QStringLiteral(" минутқа ұзақ");
}
// A colon separates the amount from the end time, because _till gives a phrase with no verb to
// attach to. pausedUntil is built in the same way.
QString ControlTextsKk::extraUntil(int m, const QString& time) const {
    return QStringLiteral("Үстеме ") + textsCount(m) + QStringLiteral(" минут: ") + _till(time);
}
QString ControlTextsKk::pausedUntil(const QString& time) const {
    return QStringLiteral("Онлайн тапсырыстар кідірісі: ") + _till(time);
}
QString ControlTextsKk::pauseWhoStarted(const QString& name) const {
    return QStringLiteral(
               "Қабылданған тапсырыстар, касса мен телефон әдеттегідей жұмыс істейді. Кім қосты: ") +
           name + u'.';
}
// "Үшін" follows its noun and leaves it in the base form, so the names can open the sentence
// exactly as passed, with no call to kkCase.
QString ControlTextsKk::unsupportedFor(const QString& names) const {
    return names + QStringLiteral(" үшін кідіріс әрекет етпейді: агрегатор бұған мүмкіндік бермейді.");
}
QString ControlTextsKk::aggregatorWaiting(const QString& name) const {
    return name + QStringLiteral(": жауап күтілуде");
}
QString ControlTextsKk::aggregatorPaused(const QString& name) const {
    return name + QStringLiteral(": кідіріс қосылды");
}
QString ControlTextsKk::aggregatorRefused(const QString& name) const {
    return name + QStringLiteral(": кідірісті қабылдамады. Кідірісті агрегатор кабинетінде қойыңыз");
}
QString ControlTextsKk::aggregatorUnsupported(const QString& name) const {
    return name +
           QStringLiteral(": кідіріс әрекет етпейді, агрегатор бұған мүмкіндік бермейді. Кідірісті оның "
                          "кабинетінде қойыңыз");
}
QString ControlTextsKk::branchPausedUntil(const QString& branch, const QString& time) const {
    return branch + QStringLiteral(": кідіріс ") + _till(time);
}
// The count is joined inline, and the comma keeps "минут" apart from the time phrase. For a
// branch, 20 minutes and an end time, the order is branch, amount, end time.
QString ControlTextsKk::branchExtraUntil(const QString& branch, int m, const QString& time) const {
    return branch + QStringLiteral(": үстеме ") + textsCount(m) + QStringLiteral(" минут, ") + _till(time);
}
QString ControlTextsKk::branchPauseLifted(const QString& branch) const {
    return branch + QStringLiteral(": кідіріс алынды, тапсырыстар қабылданады");
}
QString ControlTextsKk::branchExtraLifted(const QString& branch) const {
    return branch + QStringLiteral(": үстеме алынды");
}

QString ControlTextsKk::saveThresholds() const {
    return QStringLiteral("Шектерді сақтау");
}
QString ControlTextsKk::thresholdsSaved() const {
    return QStringLiteral("Шектер сақталды");
}
QString ControlTextsKk::groupStock() const {
    return QStringLiteral("Қойма және өндіріс");
}
QString ControlTextsKk::groupStockNote() const {
    return QStringLiteral("Нормадан тыс ЖФ қалдықтары партия шикізатының құнынан есептеледі. Қоймадағы "
                          "мерзімі өткен партия әрқашан мәселе");
}
QString ControlTextsKk::groupMoney() const {
    return QStringLiteral("Ақша");
}
// Says "operations at the till" where the Russian heading is just "Касса", so the two are not
// word-for-word equivalents.
QString ControlTextsKk::groupTill() const {
    return QStringLiteral("Кассадағы операциялар");
}
// "Осынша есе" stands for the factor entered in the field, so the note has to be shown next to
// exceptionFactor.
QString ControlTextsKk::groupTillNote() const {
    return QStringLiteral(
        "Егер қызметкер түсіміндегі бас тартулар, жоюлар, жеңілдіктер мен қайтарулар үлесі желі бойынша "
        "орташадан осынша есе көп болса, ол ерекшеліктер есебінде бөлініп көрсетіледі");
}
QString ControlTextsKk::groupKitchen() const {
    return QStringLiteral("Асхана және жеткізу");
}
QString ControlTextsKk::groupDevices() const {
    return QStringLiteral("Құрылғылар және мәселелерді жабу");
}
// "Осы минуттардан" and "осынша минут" point at two different fields, the lead time before opening
// and the automatic closing time. The text also states that a branch without working hours is
// checked around the clock, so it must change if that rule does.
QString ControlTextsKk::groupDevicesNote() const {
    return QStringLiteral("Принтер мен филиал компьютері филиалдың жұмыс сағаттарында, ашылуға дейінгі осы "
                          "минуттардан бастап тексеріледі. Жұмыс сағаттары жоқ филиал тәулік бойы "
                          "тексеріледі. Мәселенің шарты осынша минут болмаса, ол өзі жабылады");
}
QString ControlTextsKk::atLeastOne() const {
    return QStringLiteral("Кемінде 1");
}
QString ControlTextsKk::twoDecimals() const {
    return QStringLiteral("Сан, үтірден кейін екі таңбаға дейін");
}
QString ControlTextsKk::wholeNumberError() const {
    return QStringLiteral("Бүтін сан");
}
QString ControlTextsKk::changeReasonLabel() const {
    return QStringLiteral("Өзгерту себебі");
}
QString ControlTextsKk::changeReasonHint() const {
    return QStringLiteral("Өзгерістер тарихында сақталады");
}
QString ControlTextsKk::pauseOnline() const {
    return QStringLiteral("Онлайн тапсырыстарды кідірту");
}
QString ControlTextsKk::onlineOrders() const {
    return QStringLiteral("Онлайн тапсырыстар");
}
QString ControlTextsKk::addTime() const {
    return QStringLiteral("Уақытқа қосу");
}
// "Қосу" means both "add" and "turn on": the same verb serves addTime and turnOnPause. On its own
// it relies on the surrounding screen to show which is meant.
QString ControlTextsKk::add() const {
    return QStringLiteral("Қосу");
}
QString ControlTextsKk::turnOnPause() const {
    return QStringLiteral("Кідірісті қосу");
}
QString ControlTextsKk::extendPause() const {
    return QStringLiteral("Кідірісті ұзарту");
}
QString ControlTextsKk::extend() const {
    return QStringLiteral("Ұзарту");
}
QString ControlTextsKk::endPause() const {
    return QStringLiteral("Кідірісті алып тастау");
}
QString ControlTextsKk::endExtra() const {
    return QStringLiteral("Үстемені алып тастау");
}
QString ControlTextsKk::howLong() const {
    return QStringLiteral("Қанша уақытқа");
}
QString ControlTextsKk::howManyMinutes() const {
    return QStringLiteral("Қанша минут қосу керек");
}
// The dative before "дейін" is written by hand because the word is fixed. Only variable times need
// _till.
QString ControlTextsKk::tillClosing() const {
    return QStringLiteral("Жабылғанға дейін");
}
QString ControlTextsKk::chooseThenConfirm() const {
    return QStringLiteral("Уақытты таңдап, содан кейін растаңыз");
}
QString ControlTextsKk::notAcceptingNew() const {
    return QStringLiteral("Сайт, қосымша және агрегаторлар жаңа тапсырыстарды қабылдамайды");
}
QString ControlTextsKk::acceptingAsUsual() const {
    return QStringLiteral("Сайт, қосымша және агрегаторлар тапсырыстарды әдеттегідей қабылдайды.");
}
QString ControlTextsKk::pauseNote() const {
    return QStringLiteral(
        "Қабылданған тапсырыстар мен алдын ала тапсырыстар әдеттегідей дайындалады, касса мен телефон жұмыс "
        "істейді. Кідіріс өзі алынады, оны кез келген сәтте ертерек алып тастауға болады.");
}
// "Бір сағаттан кейін" fixes the duration at one hour in the text itself, as the Russian note
// does, so both must follow any change of that limit.
QString ControlTextsKk::extraNote() const {
    return QStringLiteral("Қабылданған тапсырыстар өзгермейді. Үстеме бір сағаттан кейін өзі алынады, оны "
                          "кез келген сәтте ертерек алып тастауға болады.");
}
QString ControlTextsKk::liftPause() const {
    return QStringLiteral("Алып тастау");
}
QString ControlTextsKk::indicators() const {
    return QStringLiteral("Көрсеткіштер");
}
