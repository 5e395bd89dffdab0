/*
 * Turns codes, counts and ready-made strings into the Kazakh wording of the control screens. Three
 * kinds of method do this: code lookups through comparisons or small tables, phrases assembled
 * around their arguments, and fixed captions. Integers pass through textsCount before they enter a
 * phrase, while numbers that arrive as strings are inserted exactly as given, so their rounding
 * and signs are settled before the call. No method changes the object; the only lasting data are
 * function-local static tables, built on first use and then only read. Several phrases occur in
 * more than one method and have to be reworded together.
 */
#include "i18n/control/control_texts_kk.h"

#include "i18n/tabro_strings_kk.h"

// Tells channel which codes may be handed to the shared order-source captions. The match is exact
// and case-sensitive, so "pos" or an empty code is refused.
bool ControlTextsKk::_kitSource(const QString& code) {
    // Static, so the list is built on the first call and reused instead of being allocated again
    // for each caption.
    static const QStringList codes{QStringLiteral("POS"),        QStringLiteral("OPERATOR"),
                                   QStringLiteral("WEB"),        QStringLiteral("APP"),
                                   QStringLiteral("AGGREGATOR"), QStringLiteral("KIOSK")};
    return codes.contains(code);
}

// The last return covers the summary board and also any code not compared here, so a new board
// shows the summary title until it gets its own branch.
QString ControlTextsKk::board(const QString& code) const {
    if (code == u"OPERATIONS")
        return QStringLiteral("Операциялар");
    if (code == u"RESOURCES")
        return QStringLiteral("Ресурстар");
    if (code == u"CUSTOMERS")
        return QStringLiteral("Қонақтар");
    return QStringLiteral("Жиынтық");
}

// The order of the checks matters: captions specific to these texts come first, then the shared
// order-source captions, then the code itself.
QString ControlTextsKk::channel(const QString& code) const {
    // This code is not in the _kitSource list, so without this branch the user would see the raw
    // "PARTNER_SITE".
    if (code == u"PARTNER_SITE")
        return QStringLiteral("Өз сайты");
    // AGGREGATOR is also in the _kitSource list. This check has to stay above that one, or the
    // shared caption would replace the plural wording given here.
    if (code == u"AGGREGATOR")
        return QStringLiteral("Агрегаторлар");
    // Only listed codes reach orderSource, so this method does not depend on how orderSource
    // answers a code outside the list.
    if (_kitSource(code))
        return TabroStringsKk().orderSource(code);
    // An unknown channel stays visible under its raw code instead of becoming a blank label,
    // unlike column and statusNote, which return an empty string.
    return code;
}

// Captions exist for five measures only. "ORDERS" gives "Тапсырыстар", while "GROSS_PROFIT" gives
// an empty string although kpiAboutTable has a description for it.
QString ControlTextsKk::column(const QString& code) const {
    static const TextMap captions{
        {QStringLiteral("NET_REVENUE"), QStringLiteral("Түсім")},
        {QStringLiteral("ORDERS"), QStringLiteral("Тапсырыстар")},
        {QStringLiteral("AVG_CHECK"), QStringLiteral("Орташа чек")},
        {QStringLiteral("DELIVERY_SLA_PCT"), QStringLiteral("Уақытында жеткізу")},
        {QStringLiteral("FOOD_COST_PCT"), QStringLiteral("Өзіндік құн")},
    };
    // The lookup result may hold no value; value_or turns a missing entry into an empty QString,
    // so callers get a string in both cases.
    return captions.value(code).value_or(QString());
}

// Gives a note only for the three states that explain an absent figure; any other code yields an
// empty string. The wording for NO_ACCESS is repeated in noAccess, and that for NO_DATA in
// kpiNoData and campaignEffect.
QString ControlTextsKk::statusNote(const QString& code) const {
    static const TextMap notes{
        {QStringLiteral("NO_ACCESS"), QStringLiteral("рұқсат жоқ")},
        {QStringLiteral("NOT_APPLICABLE"), QStringLiteral("бөлінбейді")},
        {QStringLiteral("NO_DATA"), QStringLiteral("деректер жоқ")},
    };
    return notes.value(code).value_or(QString());
}

// Both ends arrive as display text and are neither parsed nor put in order: "1" and "5" give "1
// мен 5 аралығы". An empty end would leave the joining words standing alone.
QString ControlTextsKk::range(const QString& from, const QString& to) const {
    return from + QStringLiteral(" мен ") + to + QStringLiteral(" аралығы");
}
QString ControlTextsKk::comparison(const QString& label) const {
    return QStringLiteral("салыстыру: ") + label;
}
// Differs from comparison only in its capital first letter, so it can open a line where the other
// continues one.
QString ControlTextsKk::legendComparison(const QString& label) const {
    return QStringLiteral("Салыстыру: ") + label;
}

// With count 7 and urgent 2 the result is "7 мәселе · шұғыл: 2"; with urgent 0 it is just "7
// мәселе". The count itself is not tested, so zero problems still produce a phrase. The noun needs
// no plural form, because Kazakh keeps the singular after a number.
QString ControlTextsKk::problemsBanner(int count, int urgent) const {
    QString text = textsCount(count) + QStringLiteral(" мәселе");
    // Zero drops the whole tail, separator included, so the banner never announces zero urgent
    // problems.
    if (urgent >= 1)
        text += QStringLiteral(" · шұғыл: ") + textsCount(urgent);
    return text;
}

QString ControlTextsKk::overdueCount(int n) const {
    return QStringLiteral("Мерзімі өткен: ") + textsCount(n);
}
QString ControlTextsKk::allCount(int n) const {
    return QStringLiteral("Барлығы ") + textsCount(n);
}
// Uses the same words as the tail of problemsBanner, without the leading separator.
QString ControlTextsKk::urgentCount(int n) const {
    return QStringLiteral("шұғыл: ") + textsCount(n);
}
// Takes the number as text and does not pass it through textsCount, so digit grouping has to be
// done already. channelDetail uses the same abbreviation.
QString ControlTextsKk::ordersShort(const QString& n) const {
    return n + QStringLiteral(" тапс.");
}
// Adds no percent sign, so the sign must already be part of the argument; ownChannels works the
// same way.
QString ControlTextsKk::onTime(const QString& percent) const {
    return QStringLiteral("уақытында ") + percent;
}
QString ControlTextsKk::ownChannels(const QString& percent) const {
    return QStringLiteral("Өз арналары ") + percent + QStringLiteral(" · агрегаторларсыз");
}
QString ControlTextsKk::revenueOf(const QString& caption) const {
    return QStringLiteral("Түсім: ") + caption;
}
// Here the percent sign is added by the method, unlike in onTime and ownChannels. "35" and "120"
// give "35 % · 120 тапс.", and an argument that already had the sign would show it twice.
QString ControlTextsKk::channelDetail(const QString& percent, const QString& orders) const {
    return percent + QStringLiteral(" % · ") + orders + QStringLiteral(" тапс.");
}
// The argument is already a number of thousands; nothing is divided here. 250 reads as 250
// thousand tenge, so passing the full amount of 250000 would overstate it a thousandfold.
QString ControlTextsKk::thousands(qint64 n) const {
    return textsCount(n) + QStringLiteral(" мың ₸");
}
// Takes text because the value may carry a fraction: "1,5" becomes "1,5 млн ₸". The non-breaking
// space keeps the number and its unit on one line.
QString ControlTextsKk::millions(const QString& text) const {
    return text + QStringLiteral("\u00A0млн ₸");
}
QString ControlTextsKk::revenueOn(const QString& date) const {
    return date + QStringLiteral(" түсімі");
}
QString ControlTextsKk::revenueDayTap(const QString& date) const {
    return date + QStringLiteral(" түсімі: тапсырыстарды ашу");
}
// Names the hour for the revenue but offers the orders of the day, because orders are not selected
// by hour; revenueHourNote tells the user the same.
QString ControlTextsKk::revenueHourTap(const QString& hour) const {
    return QStringLiteral("Сағат ") + hour + QStringLiteral(" түсімі: күн тапсырыстарын ашу");
}
// Explains why a tap on one hour opens the orders of the whole day. If orders ever become
// selectable by hour, this note and revenueHourTap both have to change.
QString ControlTextsKk::revenueHourNote(const QString& hour) const {
    return QStringLiteral("Бүкіл күннің тапсырыстары: жеке сағат (") + hour +
           QStringLiteral(") бойынша тапсырыстар іріктелмейді");
}
// Segment "A", average check "5 000" and orders "12" give "A: 5 000 · тапсырыс: 12". No currency
// is added, so it has to come with avgCheck.
QString ControlTextsKk::segmentLine(const QString& segment, const QString& avgCheck,
                                    const QString& orders) const {
    return segment + QStringLiteral(": ") + avgCheck + QStringLiteral(" · тапсырыс: ") + orders;
}
// Shows the exposed and control figures side by side, then the uplift. An uplift of "2,4" reads
// "2,4 п. т."; with no value the text says there is no data and leaves the unit out, so a missing
// result cannot be taken for zero.
QString ControlTextsKk::campaignEffect(const QString& name, const QString& exposed, const QString& control,
                                       const std::optional<QString>& upliftPoints, bool final) const {
    // The parentheses around the conditional are required: + binds tighter than ?:, so without
    // them the whole text before the question mark would become the condition.
    QString text = name + QStringLiteral(": әсер ету ") + exposed + QStringLiteral(" / бақылау ") + control +
                   QStringLiteral(" · конверсия әсері ") +
                   (upliftPoints ? *upliftPoints + QStringLiteral(" п. т.") : QStringLiteral("деректер жоқ"));
    // Marks figures that may still move because the counting has not ended.
    if (!final)
        text += QStringLiteral(" (есеп әлі жүріп жатыр)");
    return text;
}
QString ControlTextsKk::since(const QString& date) const {
    return QStringLiteral("ашылғаны: ") + date;
}

// Expects a finished caption for the state, such as one from liveState, not the state code.
QString ControlTextsKk::liveTitle(const QString& branch, const QString& stateCaption,
                                  const QString& businessDate) const {
    return branch + QStringLiteral(" · ") + stateCaption + QStringLiteral(" · бизнес-күн ") + businessDate;
}
// An unrecognised code reads as "status being clarified", so the screen does not claim that a
// branch is working or switched off when the state is unknown.
QString ControlTextsKk::liveState(const QString& code) const {
    if (code == u"WORKING")
        return QStringLiteral("Жұмыс істеп тұр");
    if (code == u"NO_STAFF")
        return QStringLiteral("Ауысымда ешкім жоқ");
    if (code == u"INACTIVE")
        return QStringLiteral("Өшірулі");
    return QStringLiteral("Мәртебесі нақтылануда");
}
// Non-breaking spaces tie each number to its noun, leaving the ordinary spaces beside the dot as
// the place to wrap. Orders 4 and tasks 9 give "4 тапсырыс · 9 тапсырма".
QString ControlTextsKk::kitchenValue(int orders, int tasks) const {
    return textsCount(orders) + QStringLiteral("\u00A0тапсырыс · ") + textsCount(tasks) +
           QStringLiteral("\u00A0тапсырма");
}
// Free and busy couriers are shown even at zero; unavailable ones appear from one upwards. 3, 2, 0
// gives "бос: 3 · жолда: 2", and 3, 2, 1 adds "· қолжетімсіз: 1". The space before each dot is
// non-breaking, so a wrapped line does not begin with the separator.
QString ControlTextsKk::couriersValue(int available, int busy, int unavailable) const {
    QString text = QStringLiteral("бос:\u00A0") + textsCount(available) +
                   QStringLiteral("\u00A0· жолда:\u00A0") + textsCount(busy);
    if (unavailable >= 1)
        text += QStringLiteral("\u00A0· қолжетімсіз:\u00A0") + textsCount(unavailable);
    return text;
}
// The list arrives already joined. An empty one would leave only the label and its colon; onShift
// behaves the same way.
QString ControlTextsKk::lateList(const QString& list) const {
    return QStringLiteral("Кешігіп жатыр: ") + list;
}
QString ControlTextsKk::onShift(const QString& list) const {
    return QStringLiteral("Ауысымда: ") + list;
}
// False for isBranchComputer means the print agent; there is no third kind of device. For an
// online agent named "A" the text is "Басып шығару агенті «A»: байланыста".
QString ControlTextsKk::device(bool isBranchComputer, const QString& name, bool online) const {
    return (isBranchComputer ? QStringLiteral("Филиал компьютері") : QStringLiteral("Басып шығару агенті")) +
           QStringLiteral(" «") + name + QStringLiteral("»: ") +
           (online ? QStringLiteral("байланыста") : QStringLiteral("байланыс жоқ"));
}
// Each kind of device has its own consequence and its own things to check: a branch computer stops
// sending branch data, while a print agent stops receipts and kitchen tickets.
QString ControlTextsKk::deviceOfflineText(bool isBranchComputer) const {
    // The second text is two adjacent literals that the compiler joins, so the space at the end of
    // the first one is what separates the words.
    return isBranchComputer
               ? QStringLiteral(
                     "Филиал деректері Zorizezo-ға жетпейді. Филиал компьютері мен интернетті тексеріңіз")
               : QStringLiteral(
                     "Чектер мен асхана билеттері басылмайды. Басып шығару агенті бар компьютер мен "
                     "принтерді тексеріңіз");
}

QString ControlTextsKk::howCounted(const QString& formula) const {
    return QStringLiteral("Қалай есептеледі: ") + formula;
}
// The unit wording comes from the shared strings for "kk", so durations read here as they do
// wherever durationDecimal is used.
QString ControlTextsKk::minutesValue(const QString& text) const {
    return TabroStrings::forLanguage(QStringLiteral("kk")).durationDecimal(text);
}
QString ControlTextsKk::drillTitle(const QString& kpiName) const {
    return kpiName + QStringLiteral(": сан неден құралады");
}
QString ControlTextsKk::onDay(const QString& date) const {
    return date + QStringLiteral(" күні");
}
// Currently builds the same phrase as range. The two are separate methods, so a change to one does
// not reach the other.
QString ControlTextsKk::fromTo(const QString& from, const QString& to) const {
    return from + QStringLiteral(" мен ") + to + QStringLiteral(" аралығы");
}
// With count 50 and more set, the text is "жол саны: 50, тағы бар"; the tail tells the user that
// the shown rows are not the full set.
QString ControlTextsKk::rowsShown(int count, bool more) const {
    return QStringLiteral("жол саны: ") + textsCount(count) +
           (more ? QStringLiteral(", тағы бар") : QString());
}
// Names a section and, if given, its tabs. One tab takes the singular "қойындысы", two or more
// take "қойындылары".
QString ControlTextsKk::where(const QString& section, const QStringList& tabs) const {
    QString text = u'«' + section + QStringLiteral("» бөлімі");
    // With no tabs the phrase ends after the section, which avoids a dangling comma and noun.
    if (!tabs.isEmpty())
        text += QStringLiteral(", ") + textsQuoted(tabs, QStringLiteral(", ")) +
                (tabs.size() == 1 ? QStringLiteral(" қойындысы") : QStringLiteral(" қойындылары"));
    return text;
}
// Both flags are spelled out even when false. Levels "A" with channel on and zone off gives "A ·
// арна бойынша: иә · аймақ бойынша: жоқ".
QString ControlTextsKk::whereValue(const QString& levels, bool byChannel, bool byZone) const {
    const auto yesNo = [](bool on) { return on ? QStringLiteral("иә") : QStringLiteral("жоқ"); };
    return levels + QStringLiteral(" · арна бойынша: ") + yesNo(byChannel) +
           QStringLiteral(" · аймақ бойынша: ") + yesNo(byZone);
}
// Any code other than the three below reads as "another level", so the phrase passed on to
// whereValue need not be blank.
QString ControlTextsKk::level(const QString& code) const {
    if (code == u"NETWORK")
        return QStringLiteral("желі бойынша");
    if (code == u"CITY")
        return QStringLiteral("қала бойынша");
    if (code == u"RESTAURANT")
        return QStringLiteral("филиал бойынша");
    return QStringLiteral("басқа деңгей");
}
// Unlike level, an unknown code gives an empty string here, so a caller that adds a separator has
// to check for that first.
QString ControlTextsKk::kpiPeriod(const QString& code) const {
    if (code == u"PERIOD")
        return QStringLiteral("кезеңге");
    if (code == u"NOW")
        return QStringLiteral("қазір");
    if (code == u"FORECAST")
        return QStringLiteral("болжам");
    return QString();
}
QString ControlTextsKk::kpiGroup(const QString& code) const {
    static const TextMap groups{
        {QStringLiteral("EXECUTIVE"), QStringLiteral("Негізгі")},
        {QStringLiteral("KITCHEN"), QStringLiteral("Асхана")},
        {QStringLiteral("DELIVERY"), QStringLiteral("Жеткізу")},
        {QStringLiteral("WAREHOUSE"), QStringLiteral("Қойма")},
        {QStringLiteral("STAFF"), QStringLiteral("Қызметкерлер")},
        {QStringLiteral("PROCUREMENT"), QStringLiteral("Сатып алу")},
    };
    // The customer group has no entry of its own and is reached through this default. Any code
    // missing from the table also gets the customers title, so a new group needs an entry above.
    return groups.value(code).value_or(QStringLiteral("Клиенттер"));
}
QString ControlTextsKk::hoursUnit(const QString& value) const {
    return value + QStringLiteral(" сағ");
}
QString ControlTextsKk::previousValue(const QString& value) const {
    return QStringLiteral("бұрын ") + value;
}

// Plain-language meaning of each measure, keyed by its code. The texts state what a figure
// includes and leaves out, such as declined orders or discounts, so they must follow any change in
// how it is calculated. Returning a reference is sound because the table is static and outlives
// the call.
const TextMap& ControlTextsKk::kpiAboutTable() const {
    static const TextMap table{
        {QStringLiteral("NET_REVENUE"),
         QStringLiteral("Сатылымнан қанша тапқаны: берілген және жеткізілген тапсырыстар, жеңілдіктер мен "
                        "бонустар шегерілгенде.")},
        {QStringLiteral("ORDERS"),
         QStringLiteral("Қанша тапсырыс берілді және жеткізілді; бас тартылғандары есептелмейді.")},
        {QStringLiteral("AVG_CHECK"), QStringLiteral("Бір тапсырыс орта есеппен қанша тұрады.")},
        {QStringLiteral("GROSS_PROFIT"),
         QStringLiteral("Өнімдер мен қаптаманың өзіндік құнынан кейін түсімнен не қалады.")},
        {QStringLiteral("OPERATING_PROFIT"),
         QStringLiteral("Өзіндік құн мен филиалдың барлық шығыстарынан кейін түсімнен не қалады: жалақы, "
                        "жалдау, есептен шығару және басқалар.")},
        {QStringLiteral("FOOD_COST_PCT"),
         QStringLiteral("Өнімдер мен қаптаманың өзіндік құны түсімнің қандай үлесін алады.")},
        {QStringLiteral("LABOR_COST_PCT"),
         QStringLiteral("Қызметкерлердің жалақысы түсімнің қандай үлесін құрайды.")},
        {QStringLiteral("DISCOUNT_PCT"),
         QStringLiteral("Түсімнің қандай үлесі жеңілдіктер мен бонустарға кетті.")},
        {QStringLiteral("OWN_CHANNELS_SHARE"),
         QStringLiteral("Өз арналары (касса, сайт, қосымша, оператор) арқылы келген тапсырыстар үлесі, "
                        "агрегаторларсыз.")},
        {QStringLiteral("MONEY_VARIANCE"),
         QStringLiteral("Кассалар мен банктердегі нақты ақша есепке қаншалықты сәйкес келмейді және себебі "
                        "әлі табылмаған.")},
        {QStringLiteral("CASH_GAP"),
         QStringLiteral("Жоспарланған төлемдерге қашан және қанша ақша жетпейді.")},
        {QStringLiteral("KITCHEN_WAIT_MIN"),
         QStringLiteral("Аспаз дайындауды бастағанға дейін тапсырма станцияда орта есеппен қанша күтеді.")},
        {QStringLiteral("KITCHEN_COOK_MIN"),
         QStringLiteral("Станцияда дайындау орта есеппен қанша уақытқа созылады.")},
        {QStringLiteral("KITCHEN_READY_MIN"),
         QStringLiteral(
             "Тапсырыс асханаға жіберілгеннен беруге дайын болғанға дейін орта есеппен қанша уақыт өтеді.")},
        {QStringLiteral("KITCHEN_OVERDUE_PCT"),
         QStringLiteral("Нормативтен кеш дайындалған асхана тапсырмаларының үлесі.")},
        {QStringLiteral("DELIVERY_ASSIGN_MIN"),
         QStringLiteral("Тапсырыс курьерге тағайындалғанға дейін орта есеппен қанша күтеді.")},
        {QStringLiteral("DELIVERY_PICKUP_WAIT_MIN"),
         QStringLiteral("Дайын тапсырыс курьерді орта есеппен қанша күтеді.")},
        {QStringLiteral("DELIVERY_TIME_MIN"),
         QStringLiteral(
             "Тапсырыс қабылданғаннан қонаққа табысталғанға дейін орта есеппен қанша уақыт өтеді.")},
        {QStringLiteral("DELIVERY_SLA_PCT"),
         QStringLiteral("Қонаққа аймақтың жеткізу мерзімінен кешікпей әкелінген жеткізулер үлесі.")},
        {QStringLiteral("ORDERS_PER_COURIER"),
         QStringLiteral("Бір курьер орта есеппен қанша жеткізу жасады.")},
        {QStringLiteral("STOCKOUTS"), QStringLiteral("Қазір қойманың қанша позициясы минусқа кетті.")},
        {QStringLiteral("WRITE_OFFS"), QStringLiteral("Қанша сомаға өнім мен қаптама есептен шығарылды.")},
        {QStringLiteral("INVENTORY_VARIANCE"),
         QStringLiteral("Түгендеулер бойынша жетіспеушілік минус артықтар, құны бойынша.")},
        {QStringLiteral("EXPIRING_LOTS"),
         QStringLiteral("Жарамдылық мерзімі жақында бітетін өнім партиялары.")},
        {QStringLiteral("ON_SHIFT"), QStringLiteral("Қазір ауысымда қанша қызметкер бар.")},
        {QStringLiteral("SHIFTS_UNCLOSED"),
         QStringLiteral("Жабылмаған немесе тым ұзақ және түзетуді күтіп тұрған ауысымдар.")},
        {QStringLiteral("STAFF_HOURS"), QStringLiteral("Қызметкерлер қанша сағат жұмыс істеді.")},
        {QStringLiteral("PO_OVERDUE"),
         QStringLiteral("Келуі тиіс болған, бірақ әлі келмеген жеткізушілерге тапсырыстар.")},
        {QStringLiteral("SHORT_DELIVERIES"),
         QStringLiteral("Тапсырыс берілгеннен аз әкелінген жеткізушілерге тапсырыс жолдары.")},
        {QStringLiteral("COST_INCREASES"),
         QStringLiteral("Техкарта бойынша өзіндік құны айтарлықтай өскен тағамдар.")},
        {QStringLiteral("CUSTOMERS_NEW"), QStringLiteral("Жақында алғашқы тапсырысын берген клиенттер.")},
        {QStringLiteral("CUSTOMERS_ACTIVE"), QStringLiteral("Үнемі тапсырыс беретін клиенттер.")},
        {QStringLiteral("CUSTOMERS_SLEEPING"),
         QStringLiteral("Әдеттегі аралығынан ұзақ уақыт тапсырыс бермеген клиенттер.")},
        {QStringLiteral("CUSTOMERS_LOST"), QStringLiteral("Өте ұзақ уақыт тапсырыссыз жүрген клиенттер.")},
        {QStringLiteral("REPEAT_RATE"),
         QStringLiteral("Кезеңде екі және одан көп тапсырыс берген клиенттер үлесі.")},
        {QStringLiteral("REACTIVATION_RATE"),
         QStringLiteral("Кезеңде тапсырыспен қайта оралған «ұйқыдағы» клиенттер үлесі.")},
        {QStringLiteral("APP_WEB_SHARE"),
         QStringLiteral("Қосымша мен сайт арқылы келген тапсырыстар үлесі.")},
        {QStringLiteral("CAMPAIGN_UPLIFT"),
         QStringLiteral("Хабарлама алғандар бақылау тобымен салыстырғанда қаншалықты жиі сатып алды.")},
    };
    return table;
}

QString ControlTextsKk::criticalProblems() const {
    return QStringLiteral("Сыни мәселелер");
}
QString ControlTextsKk::noOpenProblems() const {
    return QStringLiteral("Ашық мәселелер жоқ");
}
QString ControlTextsKk::openProblems() const {
    return QStringLiteral("Ашық мәселелер");
}
// Lower case, for use inside a phrase; wholeNetwork is the form that can stand alone.
QString ControlTextsKk::networkLower() const {
    return QStringLiteral("желі");
}
QString ControlTextsKk::urgentColumn() const {
    return QStringLiteral("Шұғыл");
}
QString ControlTextsKk::badBranchNote() const {
    return QStringLiteral("нашар филиал орташа көрсеткіштің ішінде жасырылмайды");
}
QString ControlTextsKk::noDataBranches() const {
    return QStringLiteral("Филиалдар бойынша деректер жоқ");
}
QString ControlTextsKk::noDataCities() const {
    return QStringLiteral("Қалалар бойынша деректер жоқ");
}
QString ControlTextsKk::cities() const {
    return QStringLiteral("Қалалар");
}
QString ControlTextsKk::revenueShare() const {
    return QStringLiteral("түсім үлесі");
}
QString ControlTextsKk::revenueByDays() const {
    return QStringLiteral("Күндер бойынша түсім");
}
QString ControlTextsKk::revenueByHours() const {
    return QStringLiteral("Сағаттар бойынша түсім");
}
QString ControlTextsKk::noSales() const {
    return QStringLiteral("Кезеңде сатылым жоқ");
}
QString ControlTextsKk::allChannels() const {
    return QStringLiteral("Барлық арналар");
}
QString ControlTextsKk::updating() const {
    return QStringLiteral("жаңартылуда");
}
// Same words as the NO_ACCESS entry in statusNote.
QString ControlTextsKk::noAccess() const {
    return QStringLiteral("рұқсат жоқ");
}
QString ControlTextsKk::wholeNetwork() const {
    return QStringLiteral("Бүкіл желі");
}
QString ControlTextsKk::noAudiences() const {
    return QStringLiteral("Аудиториялар әзірге жоқ");
}
QString ControlTextsKk::audiences() const {
    return QStringLiteral("Клиент аудиториялары");
}
QString ControlTextsKk::noCampaigns() const {
    return QStringLiteral("Жіберілген науқандар әзірге жоқ");
}
QString ControlTextsKk::campaigns() const {
    return QStringLiteral("Науқандар");
}
QString ControlTextsKk::noSegment() const {
    return QStringLiteral("Сегментсіз");
}
QString ControlTextsKk::segmentsAvgCheck() const {
    return QStringLiteral("Сегменттердің орташа чегі");
}
QString ControlTextsKk::ordersToday() const {
    return QStringLiteral("Бүгінгі тапсырыстар");
}
// Counts every order of the business day except declined ones, including those not yet handed
// over. An order still being cooked is therefore in this count but not in the revenue described by
// revenueTodayHint.
QString ControlTextsKk::ordersTodayHint() const {
    return QStringLiteral(
        "Филиалдың ағымдағы бизнес-күндегі барлық тапсырыстары, бас тартылғандарынан басқа");
}
QString ControlTextsKk::revenueToday() const {
    return QStringLiteral("Күн түсімі");
}
// Follows the NET_REVENUE description in kpiAboutTable: only issued and delivered orders, less
// discounts and bonuses.
QString ControlTextsKk::revenueTodayHint() const {
    return QStringLiteral("Ағымдағы бизнес-күндегі таза түсім: берілген және жеткізілген тапсырыстар, "
                          "жеңілдіктер мен бонустар шегеріледі");
}
QString ControlTextsKk::tillNow() const {
    return QStringLiteral("Қазір кассада");
}
// Defines the figure as the cash balance from posted operations, so an operation not yet posted is
// not reflected in it.
QString ControlTextsKk::tillNowHint() const {
    return QStringLiteral(
        "Өткізілген операциялар бойынша филиал кассасындағы қазіргі қолма-қол ақша қалдығы");
}
QString ControlTextsKk::inProgress() const {
    return QStringLiteral("Орындалуда");
}
QString ControlTextsKk::inProgressHint() const {
    return QStringLiteral("Қабылданған, бірақ әлі берілмеген және жеткізілмеген тапсырыстар");
}
QString ControlTextsKk::inKitchen() const {
    return QStringLiteral("Асханада");
}
// Describes both numbers that kitchenValue prints: the orders, then their tasks at the stations.
QString ControlTextsKk::inKitchenHint() const {
    return QStringLiteral(
        "Асханаға жіберілген және әлі дайын емес тапсырыстар мен олардың станциялардағы тапсырмалары");
}
QString ControlTextsKk::oldest() const {
    return QStringLiteral("Ең ескісі");
}
// Age is counted from acceptance, not from the moment the order reached the kitchen, and only
// orders in progress are considered.
QString ControlTextsKk::oldestHint() const {
    return QStringLiteral(
        "Барлығынан бұрын қабылданған орындалудағы тапсырыс және қабылданғаннан бері өткен минуттар");
}
QString ControlTextsKk::late() const {
    return QStringLiteral("Кешігіп жатыр");
}
// Covers only orders still in progress; one that was delivered late is no longer part of this
// list.
QString ControlTextsKk::lateHint() const {
    return QStringLiteral("Қонаққа уәде етілген уақыттан кешігіп қалған орындалудағы тапсырыстар");
}
// Explains the three states in the order couriersValue prints them: free, busy, unavailable.
// Reordering one means reordering the other.
QString ControlTextsKk::couriersHint() const {
    return QStringLiteral("Ауысымдағы курьерлер: бос және тапсырыс күтеді, бос емес және жеткізіп жүр, "
                          "диспетчер белгісі бойынша қолжетімсіз");
}
// Same words as the NO_STAFF caption in liveState.
QString ControlTextsKk::nobodyOnShift() const {
    return QStringLiteral("Ауысымда ешкім жоқ");
}
// Names no particular measure, so it can stand for any of them.
QString ControlTextsKk::kpiHintDefault() const {
    return QStringLiteral("Көрсеткіш таңдалған кезеңдегі бастапқы операциялардан есептеледі.");
}
QString ControlTextsKk::noOperations() const {
    return QStringLiteral("Кезеңде операциялар жоқ");
}
// Ends in the same words as drillTitle, so the link and the title it leads to read alike.
QString ControlTextsKk::madeOf() const {
    return QStringLiteral("Толығырақ: сан неден құралады");
}
// An unfinished phrase: the condition has to follow it.
QString ControlTextsKk::redIf() const {
    return QStringLiteral("Қызыл, егер");
}
QString ControlTextsKk::fromWhichData() const {
    return QStringLiteral("Қандай деректерден");
}
QString ControlTextsKk::whereToSee() const {
    return QStringLiteral("Қайдан қарауға болады");
}
// The colon and trailing space belong to the text, since names are meant to follow directly.
QString ControlTextsKk::withoutScreen() const {
    return QStringLiteral("Әзірге экрансыз: ");
}
// Matches the "no" that whereValue prints for a flag that is off.
QString ControlTextsKk::valueNone() const {
    return QStringLiteral("жоқ");
}
QString ControlTextsKk::kpiNoData() const {
    return QStringLiteral("деректер жоқ");
}
QString ControlTextsKk::branchColumn() const {
    return QStringLiteral("Филиал");
}
QString ControlTextsKk::channelFilter() const {
    return QStringLiteral("Арна");
}
QString ControlTextsKk::bannerOpen() const {
    return QStringLiteral("Ашу");
}
QString ControlTextsKk::channelsPanel() const {
    return QStringLiteral("Арналар");
}
QString ControlTextsKk::branchesPanel() const {
    return QStringLiteral("Филиалдар");
}
QString ControlTextsKk::cityColumn() const {
    return QStringLiteral("Қала");
}
QString ControlTextsKk::couriersFact() const {
    return QStringLiteral("Курьерлер");
}
// Heading form of the words howCounted puts before a formula, here without the colon.
QString ControlTextsKk::formulaTitle() const {
    return QStringLiteral("Қалай есептеледі");
}
QString ControlTextsKk::period() const {
    return QStringLiteral("Кезең");
}
