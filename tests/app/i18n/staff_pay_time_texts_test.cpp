// Staff and paid time texts with logic, in both languages: the week and mood ranges with the
// Kazakh month endings, times in their Kazakh case, choices by code, the parts that come and go,
// the Russian count forms, the keep-together replacements and the rules editor's option labels.
#include "test_main.h"

#include "i18n/common/strings.h"
#include "i18n/common/strings_kk.h"
#include "text_pairs.h"

#include <QTest>

namespace {
// The language codes are passed in one place here, so a test reads ru().staff() or kk().payTime()
// and both languages go through the same lookup.
const Strings& ru() {
    return stringsFor(u"ru"_qs);
}
const Strings& kk() {
    return stringsFor(u"kk"_qs);
}

// What kkCase puts between a number and its ending.
const QString wj = u"\u2011"_qs;

} // namespace

// Qt Test runs the private slots and feeds each one from the slot of the same name plus _data, so
// renaming one without the other cuts a test off from its rows.
class StaffTextsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A row holds four texts: the Russian result, its expected wording, then the same two for
    // Kazakh. The calls under test run while the table is being built; the slot without _data then
    // compares the stored texts row by row.
    void datesAndTimes_data() {
        addPairColumns();
        const StaffTexts& r = ru().staff();
        const StaffTexts& k = kk().staff();
        const QDate jan1(2027, 1, 1);
        const QDate dec31(2026, 12, 31);
        // Russian writes day and month as padded digits, while Kazakh names the month and puts the
        // "from" ending on it. The ending depends on the last sound: қаңтар takes дан, and
        // желтоқсан in the next row takes нан.
        QTest::newRow("week from 1 January")
            << r.weekFrom(jan1) << u"с 01.01"_qs << k.weekFrom(jan1) << u"1 қаңтардан"_qs;
        QTest::newRow("week from 31 December")
            << r.weekFrom(dec31) << u"с 31.12"_qs << k.weekFrom(dec31) << u"31 желтоқсаннан"_qs;
        // Start and end need different cases, so each month gets its own ending: ақпан + нан for
        // "from", наурыз + ға for "to". The hours arrive as finished text and are inserted
        // unchanged.
        QTest::newRow("week across two months")
            << r.weekTitle(QDate(2027, 2, 28), QDate(2027, 3, 3), u"32 ч"_qs)
            << u"Неделя с 28.02 по 03.03 · засчитано 32 ч"_qs
            << k.weekTitle(QDate(2027, 2, 28), QDate(2027, 3, 3), u"32 сағ"_qs)
            << u"Апта: 28 ақпаннан 3 наурызға дейін · есептелді 32 сағ"_qs;
        // Equal dates are not folded into one. The month here also has front vowels and a
        // voiceless last sound, which gives тен and ке instead of дан and ға.
        QTest::newRow("one day names the month twice")
            << r.weekTitle(QDate(2027, 9, 6), QDate(2027, 9, 6), u"8 ч"_qs)
            << u"Неделя с 06.09 по 06.09 · засчитано 8 ч"_qs
            << k.weekTitle(QDate(2027, 9, 6), QDate(2027, 9, 6), u"8 сағ"_qs)
            << u"Апта: 6 қыркүйектен 6 қыркүйекке дейін · есептелді 8 сағ"_qs;
        // Russian drops the first month name when both days share a month, giving "С 5 по 11
        // января". Kazakh repeats it, because each mention carries a different ending.
        QTest::newRow("mood in one month")
            << r.moodRange(QDate(2027, 1, 5), QDate(2027, 1, 11)) << u"С 5 по 11 января"_qs
            << k.moodRange(QDate(2027, 1, 5), QDate(2027, 1, 11)) << u"5 қаңтардан 11 қаңтарға дейін"_qs;
        // Two different months bring both names back in Russian. The year is not printed, even
        // though the range crosses from 2026 into 2027.
        QTest::newRow("mood across the new year")
            << r.moodRange(QDate(2026, 12, 28), QDate(2027, 1, 3)) << u"С 28 декабря по 3 января"_qs
            << k.moodRange(QDate(2026, 12, 28), QDate(2027, 1, 3)) << u"28 желтоқсаннан 3 қаңтарға дейін"_qs;
        // Both ends fall in January but a year apart. Comparing month numbers alone would shorten
        // this to "С 5 по 5 января", so the year has to count when deciding whether the month is
        // shared.
        QTest::newRow("mood over a whole year")
            << r.moodRange(QDate(2026, 1, 5), QDate(2027, 1, 5)) << u"С 5 января по 5 января"_qs
            << k.moodRange(QDate(2026, 1, 5), QDate(2027, 1, 5)) << u"5 қаңтардан 5 қаңтарға дейін"_qs;
        // The ending follows the spoken minutes, or the hours when the minutes are zero.
        QTest::newRow("on shift since half past")
            << r.onShiftSince(u"10:30"_qs) << u"На смене с 10:30"_qs << k.onShiftSince(u"10:30"_qs)
            << u"10:30"_qs + wj + u"дан бастап ауысымда"_qs;
        // With zero minutes the hour is the last word spoken: 10 is "он", which ends in a nasal
        // and takes нан. In the row above, 30 is "отыз" and takes дан. Choosing by the written
        // digit 0 could not tell the two apart.
        QTest::newRow("on shift since the hour")
            << r.onShiftSince(u"10:00"_qs) << u"На смене с 10:00"_qs << k.onShiftSince(u"10:00"_qs)
            << u"10:00"_qs + wj + u"нан бастап ауысымда"_qs;
        // Here the time stands at the end of the Kazakh phrase instead of the start, yet takes the
        // same ending, since that depends on the number and not on its place in the sentence.
        QTest::newRow("not closed since")
            << r.notClosedSince(u"10:30"_qs) << u"Не закрыл смену, с 10:30"_qs
            << k.notClosedSince(u"10:30"_qs) << u"Ауысым жабылмаған, 10:30"_qs + wj + u"дан бастап"_qs;
        // The "until" case of the same hour: "он" takes ға here, where "from" took нан. The
        // joining character is U+2011, a hyphen that does not allow a line break, so the ending
        // stays with its number.
        QTest::newRow("due by") << r.dueBy(u"10:00"_qs) << u"До 10:00"_qs << k.dueBy(u"10:00"_qs)
                                << u"10:00"_qs + wj + u"ға дейін"_qs;
        // The deadline is the last of three parts joined by middle dots, so Russian writes "до" in
        // lower case, unlike the capital in the row above. Kazakh keeps the same ending on the
        // time.
        QTest::newRow("assignment") << r.assignment(u"Повар"_qs, u"каждый день"_qs, u"10:00"_qs)
                                    << u"Повар · каждый день · до 10:00"_qs
                                    << k.assignment(u"Аспаз"_qs, u"күн сайын"_qs, u"10:00"_qs)
                                    << u"Аспаз · күн сайын · 10:00"_qs + wj + u"ға дейін"_qs;
        // The third Kazakh case used with times, "at": 30 read as "отыз" takes да.
        QTest::newRow("completed at")
            << r.completedBy(u"Айгуль"_qs, u"10:30"_qs) << u"Выполнил Айгуль в 10:30"_qs
            << k.completedBy(u"Айгүл"_qs, u"10:30"_qs) << u"Орындаған: Айгүл, 10:30"_qs + wj + u"да"_qs;
        // The threshold comes in minutes and is split into hours and minutes: 90 gives 1 and 30.
        // The Kazakh ending joins the word минут directly, so no hyphen is used, and no-break
        // spaces tie the numbers to their units.
        QTest::newRow("tier of 90 minutes")
            << r.tier(90, u"2 000 ₸"_qs) << u"от 1\u00a0ч 30\u00a0мин: 2 000 ₸"_qs
            << k.tier(90, u"2 000 ₸"_qs) << u"1\u00a0сағ 30\u00a0минуттан: 2 000 ₸"_qs;
        // A bare count has no unit word to carry the ending, so it hangs on the number through the
        // hyphen: 5 is "бес", which takes тен.
        QTest::newRow("tier from deliveries")
            << r.tierFrom(u"5"_qs, u"1 000 ₸"_qs) << u"от 5: 1 000 ₸"_qs << k.tierFrom(u"5"_qs, u"1 000 ₸"_qs)
            << u"5"_qs + wj + u"тен бастап: 1 000 ₸"_qs;
        // For a full date Kazakh adds the word күні and declines that, so the ending is the same
        // whatever digits the date has.
        QTest::newRow("rate since") << r.rateSaved(u"01.02.2027"_qs) << u"Ставка сохранена с 01.02.2027"_qs
                                    << k.rateSaved(u"01.02.2027"_qs)
                                    << u"Мөлшерлеме сақталды, 01.02.2027 күнінен бастап"_qs;
        // Both ends use the күні form again, with "from" and "to" endings. The dates are
        // ready-made text, so no month name or spoken number has to be worked out.
        QTest::newRow("version span")
            << r.dateRange(u"01.02.2027"_qs, u"28.02.2027"_qs) << u"с 01.02.2027 по 28.02.2027"_qs
            << k.dateRange(u"01.02.2027"_qs, u"28.02.2027"_qs)
            << u"01.02.2027 күнінен 28.02.2027 күніне дейін"_qs;
    }
    void datesAndTimes() { checkPair(); }

    // These rows are mostly about what a code outside the known set produces. The fallback differs
    // from method to method: a general word, the code itself, or empty text.
    void choicesByCode_data() {
        addPairColumns();
        const StaffTexts& r = ru().staff();
        const StaffTexts& k = kk().staff();
        // The explicit OTHER code and the fallback share one wording, so the next two rows, with
        // an empty and an unknown code, expect the same text as this one.
        QTest::newRow("reason OTHER") << r.shiftReasonName(u"OTHER"_qs) << u"Другое"_qs
                                      << k.shiftReasonName(u"OTHER"_qs) << u"Басқа"_qs;
        QTest::newRow("reason empty")
            << r.shiftReasonName(QString()) << u"Другое"_qs << k.shiftReasonName(QString()) << u"Басқа"_qs;
        QTest::newRow("reason unknown") << r.shiftReasonName(u"phone_dead"_qs) << u"Другое"_qs
                                        << k.shiftReasonName(u"phone_dead"_qs) << u"Басқа"_qs;
        // A code with its own wording shows that the fallback does not swallow listed reasons.
        QTest::newRow("reason listed") << r.shiftReasonName(u"FORGOT"_qs) << u"Забыл закрыть"_qs
                                       << k.shiftReasonName(u"FORGOT"_qs) << u"Жабуды ұмытып кетті"_qs;
        // An unknown status gets a neutral "being clarified" text, which does not claim that the
        // shift is open or closed.
        QTest::newRow("status unknown") << r.shiftStatus(u"VOID"_qs) << u"Статус уточняется"_qs
                                        << k.shiftStatus(u"VOID"_qs) << u"Мәртебесі нақтылануда"_qs;
        QTest::newRow("rate of no base kind")
            << r.rateWith(u"2 000 ₸"_qs, u"NONE"_qs) << u"2 000 ₸ только доставки"_qs
            << k.rateWith(u"2 000 ₸"_qs, u"NONE"_qs) << u"тек жеткізулер"_qs;
        // Word order differs: Russian puts the amount first and Kazakh puts "per hour" first, so
        // the sentence has to be built per language and not from a shared pattern.
        QTest::newRow("rate per hour") << r.rateWith(u"1 500 ₸"_qs, u"PER_HOUR"_qs) << u"1 500 ₸ за час"_qs
                                       << k.rateWith(u"1 500 ₸"_qs, u"PER_HOUR"_qs) << u"сағатына 1 500 ₸"_qs;
        // An empty kind falls back to the label for a rate per shift.
        QTest::newRow("rate label default") << r.rateLabel(QString()) << u"Ставка за смену, ₸"_qs
                                            << k.rateLabel(QString()) << u"Ауысымдық мөлшерлеме, ₸"_qs;
        // An unknown metric comes back as its raw code, unlike the shift reasons, so a reader can
        // still tell which metric is meant.
        QTest::newRow("metric unknown") << r.metric(u"GUEST_SMILES"_qs) << u"GUEST_SMILES"_qs
                                        << k.metric(u"GUEST_SMILES"_qs) << u"GUEST_SMILES"_qs;
        // The no-break space keeps the percent sign on the same line as the word before it.
        QTest::newRow("metric with percent")
            << r.metric(u"BRANCH_FOOD_COST_PCT"_qs) << u"себестоимость,\u00a0%"_qs
            << k.metric(u"BRANCH_FOOD_COST_PCT"_qs) << u"өзіндік құн,\u00a0%"_qs;
        QTest::newRow("comparator =")
            << r.comparator(u"="_qs) << u"равно"_qs << k.comparator(u"="_qs) << u"тең"_qs;
        // A sign that is not recognised reads as "equal". The row after this one shows that <=
        // keeps its own wording and does not end up there.
        QTest::newRow("comparator other")
            << r.comparator(u"=="_qs) << u"равно"_qs << k.comparator(u"=="_qs) << u"тең"_qs;
        QTest::newRow("comparator <=")
            << r.comparator(u"<="_qs) << u"не больше"_qs << k.comparator(u"<="_qs) << u"артық емес"_qs;
        // An unknown kind gives empty text, not the code, so the caller has nothing to print for
        // it.
        QTest::newRow("item kind unknown")
            << r.itemKind(u"VIDEO"_qs) << QString() << k.itemKind(u"VIDEO"_qs) << QString();
        // Scores 0 and 6 lie just outside the scale and give empty text, while 5 is its top and
        // has a name. Moving either end of the scale has to keep these edges.
        QTest::newRow("mood score 0") << r.moodScore(0) << QString() << k.moodScore(0) << QString();
        QTest::newRow("mood score 6") << r.moodScore(6) << QString() << k.moodScore(6) << QString();
        QTest::newRow("mood score 5") << r.moodScore(5) << u"Отлично"_qs << k.moodScore(5) << u"Тамаша"_qs;
        // The two languages get different codes on purpose of coverage: Russian EMPLOYEE, Kazakh
        // BRANCH. Both must end in the employee wording.
        QTest::newRow("target other")
            << r.target(u"EMPLOYEE"_qs) << u"Сотрудник"_qs << k.target(u"BRANCH"_qs) << u"Қызметкер"_qs;
        // Again one code per language, "quarter" and "year", and both must come out as three
        // months.
        QTest::newRow("mood period other")
            << r.moodPeriod(u"quarter"_qs) << u"3 месяца"_qs << k.moodPeriod(u"year"_qs) << u"3 ай"_qs;
        // A named code and an empty one both lead to the wording for the employee app.
        QTest::newRow("consent app other") << r.dataPolicyApp(u"STAFF"_qs) << u"в приложении сотрудника"_qs
                                           << k.dataPolicyApp(QString()) << u"қызметкер қолданбасында"_qs;
    }
    void choicesByCode() { checkPair(); }

    // Optional parts are left out in two ways here: an empty string drops the conditions or the
    // unit, while an empty std::optional drops a sum or a reason. The punctuation around the
    // missing part has to go with it.
    void partsThatComeAndGo_data() {
        addPairColumns();
        const StaffTexts& r = ru().staff();
        const StaffTexts& k = kk().staff();
        const std::optional<QString> none;
        QTest::newRow("period formula without conditions")
            << r.periodFormula(QString(), u"10 000 ₸"_qs) << u"За период: 10 000 ₸"_qs
            << k.periodFormula(QString(), u"10 000 ₸"_qs) << u"Кезең үшін: 10 000 ₸"_qs;
        // The conditions come in as one finished phrase. The method adds the comma and "если" or
        // "егер" before it and leaves the colon in front of the amount.
        QTest::newRow("period formula with conditions")
            << r.periodFormula(u"смен не меньше 12"_qs, u"10 000 ₸"_qs)
            << u"За период, если смен не меньше 12: 10 000 ₸"_qs
            << k.periodFormula(u"ауысымдар кем емес 12"_qs, u"10 000 ₸"_qs)
            << u"Кезең үшін, егер ауысымдар кем емес 12: 10 000 ₸"_qs;
        // With both optional sums absent, the list ends after the paid-out amount and goes
        // straight to the full stop. The closing sentence about the balance is passed in
        // ready-made, so its language is the caller's choice.
        QTest::newRow("summary without received and pending")
            << r.settlementSummary(u"90 000 ₸"_qs, u"5 000 ₸"_qs, u"60 000 ₸"_qs, none, none,
                                   u"Сеть должна 25 000 ₸"_qs)
            << u"Начислено 90 000 ₸, удержано 5 000 ₸, выдано 60 000 ₸. Сеть должна 25 000 ₸"_qs
            << k.settlementSummary(u"90 000 ₸"_qs, u"5 000 ₸"_qs, u"60 000 ₸"_qs, none, none,
                                   u"Желінің қарызы 25 000 ₸"_qs)
            << u"Есептелді 90 000 ₸, ұсталды 5 000 ₸, берілді 60 000 ₸. Желінің қарызы 25 000 ₸"_qs;
        // The five sums are 9, 1, 2, 3 and 4, all different, so two swapped arguments would show
        // up in the result.
        QTest::newRow("summary with received and pending")
            << r.settlementSummary(u"9 ₸"_qs, u"1 ₸"_qs, u"2 ₸"_qs, u"3 ₸"_qs, u"4 ₸"_qs, u"Итог"_qs)
            << u"Начислено 9 ₸, удержано 1 ₸, выдано 2 ₸, получено 3 ₸, ещё не в расчёте 4 ₸. Итог"_qs
            << k.settlementSummary(u"9 ₸"_qs, u"1 ₸"_qs, u"2 ₸"_qs, u"3 ₸"_qs, u"4 ₸"_qs, u"Қорытынды"_qs)
            << u"Есептелді 9 ₸, ұсталды 1 ₸, берілді 2 ₸, алынды 3 ₸, есепке әлі кірмегені 4 ₸. Қорытынды"_qs;
        QTest::newRow("was without a reason")
            << r.was(u"3,5"_qs, u"Айгуль, 10:30"_qs, none) << u"Было: 3,5, Айгуль, 10:30"_qs
            << k.was(u"3,5"_qs, u"Айгүл, 10:30"_qs, none) << u"Бұрын: 3,5, Айгүл, 10:30"_qs;
        // The reason becomes a sentence of its own after a full stop. Without it, as in the row
        // above, the text ends after the author with no trailing mark.
        QTest::newRow("was with a reason")
            << r.was(u"3,5"_qs, u"Айгуль"_qs, u"опечатка"_qs) << u"Было: 3,5, Айгуль. Исправлено: опечатка"_qs
            << k.was(u"3,5"_qs, u"Айгүл"_qs, u"қате"_qs) << u"Бұрын: 3,5, Айгүл. Түзетілді: қате"_qs;
        // The unit brings its own leading space and is appended as it is. That is why an empty
        // unit, as in the next row, leaves no stray space at the end.
        QTest::newRow("lower bound with unit")
            << r.boundsMin(u"2"_qs, u" °C"_qs) << u"норма не меньше 2 °C"_qs
            << k.boundsMin(u"2"_qs, u" °C"_qs) << u"норма: ең азы 2 °C"_qs;
        QTest::newRow("upper bound without unit")
            << r.boundsMax(u"6"_qs, QString()) << u"норма не больше 6"_qs << k.boundsMax(u"6"_qs, QString())
            << u"норма: ең көбі 6"_qs;
        // Russian writes the unit once, after the upper bound, while Kazakh repeats it after each
        // bound. With an empty unit both places must close up, which the following row covers.
        QTest::newRow("both bounds with unit")
            << r.boundsBoth(u"2"_qs, u"6"_qs, u" °C"_qs) << u"норма от 2 до 6 °C"_qs
            << k.boundsBoth(u"2"_qs, u"6"_qs, u" °C"_qs) << u"норма: ең азы 2 °C, ең көбі 6 °C"_qs;
        QTest::newRow("both bounds without unit")
            << r.boundsBoth(u"2"_qs, u"6"_qs, QString()) << u"норма от 2 до 6"_qs
            << k.boundsBoth(u"2"_qs, u"6"_qs, QString()) << u"норма: ең азы 2, ең көбі 6"_qs;
        // The flag chooses what the tiers are measured by: true means branch revenue for the day,
        // false means deliveries, as in the next row.
        QTest::newRow("daily tiers by revenue")
            << r.dailyTiersTitle(true) << u"Каждый день на смене, по выручке филиала за день:"_qs
            << k.dailyTiersTitle(true) << u"Ауысымдағы әр күн, филиалдың күндік түсімі бойынша:"_qs;
        // The tier text is inserted untouched. The Kazakh input deliberately has no case ending
        // after 5, and none is added here.
        QTest::newRow("daily formula by deliveries")
            << r.dailyFormula(false, u"от 5: 1 000 ₸"_qs)
            << u"Каждый день на смене: доставок за день от 5: 1 000 ₸"_qs
            << k.dailyFormula(false, u"5 бастап: 1 000 ₸"_qs)
            << u"Ауысымдағы әр күн: күндік жеткізулер 5 бастап: 1 000 ₸"_qs;
        // False selects the calendar of two periods a month. The day numbers 1, 15 and 16 are
        // fixed in the wording, so their endings ден, ке and дан are written out with a plain
        // hyphen, not the no-break one used for times.
        QTest::newRow("target twice a month")
            << r.targetValue(u"20"_qs, u"30"_qs, false)
            << u"Зарплата от 20 до 30 % выручки; периоды с 1 по 15 и с 16 до конца месяца"_qs
            << k.targetValue(u"20"_qs, u"30"_qs, false)
            << u"Түсімнен жалақы: ең азы 20 %, ең көбі 30 %; кезеңдер: 1-ден 15-ке дейін және 16-дан ай соңына дейін"_qs;
        // Only the last sentence is compared: section with index -1 takes what follows the final
        // ". ". The wording before it can change without touching this row, but the added sentence
        // must stay last.
        QTest::newRow("settlements note, own branches only")
            << r.settlementsNote(true).section(u". "_qs, -1)
            << u"Итог по вашим филиалам: у части сотрудников есть строки других филиалов"_qs
            << k.settlementsNote(true).section(u". "_qs, -1)
            << u"Қорытынды сіздің филиалдарыңыз бойынша: кейбір қызметкерлердің басқа филиалдарда да жолдары бар"_qs;
        // Without the flag the note must be a single sentence, so it holds no ". " at all. The
        // count is turned into text because the columns hold strings.
        QTest::newRow("settlements note, whole")
            << QString::number(r.settlementsNote(false).count(u". "_qs)) << u"0"_qs
            << QString::number(k.settlementsNote(false).count(u". "_qs)) << u"0"_qs;
        // In Russian the short preposition "К" must not be left alone at a line end, hence the
        // no-break space. The Kazakh phrase is one word and needs none.
        QTest::newRow("to pay keeps its words together")
            << r.toPayAmount(u"5 000 ₸"_qs) << u"К\u00a0выдаче 5 000 ₸"_qs << k.toPayAmount(u"5 000 ₸"_qs)
            << u"Берілетіні 5 000 ₸"_qs;
    }
    void partsThatComeAndGo() { checkPair(); }

    // One, few and many by the Russian rule; the Kazakh noun stays singular.
    void answersCount_data() {
        // This table has its own two columns because the input is a number. QFETCH looks them up
        // by these names and types, so both sides have to change together.
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("noun");
        // Numbers ending in 1 take the singular, which includes 21 and 101 but not 11.
        for (int n : {1, 21, 101})
            QTest::addRow("%d", n) << n << u"ответ"_qs;
        // Endings 2 to 4 take the second form, and 22 shows that the last digit decides, not the
        // size of the number.
        for (int n : {2, 3, 4, 22})
            QTest::addRow("%d", n) << n << u"ответа"_qs;
        // The last two digits come first in the rule: 112 ends in 2, but 112 % 100 is 12, so it
        // takes the "many" form. Zero belongs to this group too.
        for (int n : {0, 5, 11, 12, 13, 14, 111, 112})
            QTest::addRow("%d", n) << n << u"ответов"_qs;
    }
    // The number is passed twice, as the text to print and as the value that picks the noun. Count
    // 22 must give "22 ответа" in Russian and "22 жауап" in Kazakh.
    void answersCount() {
        QFETCH(int, count);
        QFETCH(QString, noun);
        const QString text = QString::number(count);
        QCOMPARE(ru().staff().answersN(text, count), text + u' ' + noun);
        QCOMPARE(kk().staff().answersN(text, count), text + u" жауап"_qs);
    }

    void keepTogetherBindsNumbersToTheirWords() {
        // Three spaces become no-break ones, around № and after "к". The space between 12 and "к"
        // stays ordinary, so the line can still break there.
        QCOMPARE(staffKeepTogether(ru().staff(), u"заказ № 12 к выплате"_qs),
                 u"заказ\u00a0№\u00a012 к\u00a0выплате"_qs);
        // The Kazakh replacements differ: the number is bound to the noun after it, while the
        // space after № stays breakable.
        QCOMPARE(staffKeepTogether(kk().staff(), u"№ 12 тапсырыс төлеуге"_qs),
                 u"№ 12\u00a0тапсырыс төлеуге"_qs);
        // Entry by entry, in order: a label with neither phrase is left as it is.
        QCOMPARE(staffKeepTogether(ru().staff(), u"аванс"_qs), u"аванс"_qs);
    }

    void passwordCopyReadsAsBefore() {
        QCOMPARE(ru().staff().copyPassword(), u"Скопировать"_qs);
        QCOMPARE(ru().staff().passwordCopied(), u"Пароль скопирован"_qs);
        QCOMPARE(kk().staff().copyPassword(), u"Көшіру"_qs);
        QCOMPARE(kk().staff().passwordCopied(), u"Құпиясөз көшірілді"_qs);
    }
};

class PayTimeTextsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Minutes reach these labels either as a number or as text. A number is formatted as a
    // duration with no-break spaces; text is placed in the sentence with ordinary ones.
    void optionLabels_data() {
        addPairColumns();
        const PayTimeTexts& r = ru().payTime();
        const PayTimeTexts& k = kk().payTime();
        const std::optional<QString> none;
        QTest::newRow("early from whole minutes")
            << r.earlyArrivalOption(u"FROM"_qs, 10)
            << u"Оплачивать, если пришёл раньше на 10\u00a0мин и больше"_qs
            << k.earlyArrivalOption(u"FROM"_qs, 10) << u"10\u00a0минуттан не одан ерте келсе, төлеу"_qs;
        // The letter N stands in for the minutes and passes through unchanged. Its space is an
        // ordinary one, unlike the 10 minutes of the row above.
        QTest::newRow("early from N")
            << r.earlyArrivalOption(u"FROM"_qs, u"N"_qs)
            << u"Оплачивать, если пришёл раньше на N мин и больше"_qs
            << k.earlyArrivalOption(u"FROM"_qs, u"N"_qs) << u"N минуттан не одан ерте келсе, төлеу"_qs;
        QTest::newRow("overtime from N")
            << r.overtimeOption(u"AUTO"_qs, u"N"_qs) << u"Автоматически, если задержался на N мин и больше"_qs
            << k.overtimeOption(u"AUTO"_qs, u"N"_qs) << u"N минуттан не одан көп кідірсе, автоматты түрде"_qs;
        // A number over an hour is split, 90 into 1 and 30, and the Kazakh ending goes on the last
        // unit, минут.
        QTest::newRow("overtime from an hour and a half")
            << r.overtimeOption(u"AUTO"_qs, 90)
            << u"Автоматически, если задержался на 1\u00a0ч 30\u00a0мин и больше"_qs
            << k.overtimeOption(u"AUTO"_qs, 90)
            << u"1\u00a0сағ 30\u00a0минуттан не одан көп кідірсе, автоматты түрде"_qs;
        QTest::newRow("grace of N") << r.shortfallOption(u"GRACE"_qs, u"N"_qs)
                                    << u"Допуск N мин: до него оплата не уменьшается"_qs
                                    << k.shortfallOption(u"GRACE"_qs, u"N"_qs)
                                    << u"Рұқсат N мин: оған дейін төлем азаймайды"_qs;
        // An empty code falls back to paying confirmed overtime, and the minutes are not
        // mentioned.
        QTest::newRow("overtime other") << r.overtimeOption(QString(), 0) << u"Только подтверждённую"_qs
                                        << k.overtimeOption(QString(), 0) << u"Тек расталғанын"_qs;
        // The step is a QVariant, so it can be zero, unset or half-typed text such as "5,". In
        // these three rows the label says there is no rounding, whatever direction is given.
        QTest::newRow("no rounding at step 0")
            << r.roundingOption(QVariant(0), u"UP"_qs) << u"Нет"_qs << k.roundingOption(QVariant(0), u"UP"_qs) << u"Жоқ"_qs;
        QTest::newRow("no rounding without a step") << r.roundingOption(QVariant(), u"UP"_qs) << u"Нет"_qs
                                                    << k.roundingOption(QVariant(), u"UP"_qs) << u"Жоқ"_qs;
        QTest::newRow("no rounding at a step being typed")
            << r.roundingOption(u"5,"_qs, u"DOWN"_qs) << u"Нет"_qs << k.roundingOption(u"5,"_qs, u"DOWN"_qs)
            << u"Жоқ"_qs;
        // Russian gets NEAREST and Kazakh an empty mode, and both must read as rounding to the
        // nearest step.
        QTest::newRow("step 5, no mode") << r.roundingOption(5, u"NEAREST"_qs) << u"До 5 мин к ближайшему"_qs
                                         << k.roundingOption(5, QString()) << u"5 минутқа дейін, жақынына"_qs;
        QTest::newRow("step 15 down") << r.roundingOption(15, u"DOWN"_qs) << u"До 15 мин вниз"_qs
                                      << k.roundingOption(15, u"DOWN"_qs) << u"15 минутқа дейін, төмен"_qs;
        // A missing value shows as a question mark, so the option still reads as a whole phrase
        // before anything is entered.
        QTest::newRow("multiplier absent")
            << r.overtimeRateOption(u"MULTIPLIER"_qs, none, none) << u"Обычная × ?"_qs
            << k.overtimeRateOption(u"MULTIPLIER"_qs, none, none) << u"Әдеттегі × ?"_qs;
        QTest::newRow("amount absent")
            << r.overtimeRateOption(u"AMOUNT"_qs, none, none) << u"? ₸ за час"_qs
            << k.overtimeRateOption(u"AMOUNT"_qs, none, none) << u"Сағатына ? ₸"_qs;
        QTest::newRow("multiplier given")
            << r.overtimeRateOption(u"MULTIPLIER"_qs, u"1,5"_qs, none) << u"Обычная × 1,5"_qs
            << k.overtimeRateOption(u"MULTIPLIER"_qs, u"1,5"_qs, none) << u"Әдеттегі × 1,5"_qs;
        QTest::newRow("only a position") << r.overrideTitle(none, u"Повар"_qs) << u"Повар"_qs
                                         << k.overrideTitle(none, u"Аспаз"_qs) << u"Аспаз"_qs;
        QTest::newRow("branch and position")
            << r.overrideTitle(u"Абая"_qs, u"Повар"_qs) << u"Абая · Повар"_qs
            << k.overrideTitle(u"Абай"_qs, u"Аспаз"_qs) << u"Абай · Аспаз"_qs;
        // With neither branch nor position the title names the whole network. The middle dot
        // appears when both parts are present, so a single part stands without a separator.
        QTest::newRow("neither") << r.overrideTitle(none, none) << u"Сеть"_qs << k.overrideTitle(none, none)
                                 << u"Желі"_qs;
        // An unknown or empty state reads as not paid, and the 30 minutes are left out of the
        // text.
        QTest::newRow("overtime state unknown")
            << r.overtimeStatus(u"LOST"_qs, 30) << u"Поздний уход не оплачивается"_qs
            << k.overtimeStatus(QString(), 30) << u"Кеш кету төленбейді"_qs;
        QTest::newRow("overtime awaiting")
            << r.overtimeStatus(u"AWAITING"_qs, 45) << u"Переработка 45\u00a0мин: ждёт подтверждения"_qs
            << k.overtimeStatus(u"AWAITING"_qs, 45) << u"Үстеме жұмыс 45\u00a0мин: растауды күтеді"_qs;
        // An empty code is shown as waiting for confirmation, so it does not pass for a shift
        // already decided on.
        QTest::newRow("unplanned other")
            << r.unplannedStatus(QString()) << u"Смена без плана: ждёт подтверждения"_qs
            << k.unplannedStatus(QString()) << u"Жоспарсыз ауысым: растауды күтеді"_qs;
        QTest::newRow("came late, verb last in Kazakh")
            << r.cameLate(15) << u"Опоздал на 15\u00a0мин"_qs << k.cameLate(15) << u"15\u00a0мин кешікті"_qs;
        // The sign is taken off first and written once, as U+2212, and then 90 is split into 1 and
        // 30. Splitting the negative value directly could put a minus on both parts.
        QTest::newRow("negative minutes") << r.fact(-90) << u"Факт \u22121\u00a0ч 30\u00a0мин"_qs
                                          << k.fact(-90) << u"Нақты \u22121\u00a0сағ 30\u00a0мин"_qs;
        // The arguments go name, minutes, note, but the text starts with the duration. 60 minutes
        // gives one hour with no zero minutes after it.
        QTest::newRow("approved by") << r.approvedBy(u"Ерлан"_qs, 60, u"инвентаризация"_qs)
                                     << u"1\u00a0ч, Ерлан: «инвентаризация»"_qs
                                     << k.approvedBy(u"Ерлан"_qs, 60, u"түгендеу"_qs)
                                     << u"1\u00a0сағ, Ерлан: «түгендеу»"_qs;
    }
    void optionLabels() { checkPair(); }

    // The choice controls take these as functions; they label exactly as the members do.
    void labelFunctionsLabelAsTheirMembers() {
        // Pointers are used because an initializer list cannot hold references, and the loop needs
        // the existing objects of both languages.
        for (const PayTimeTexts* texts : {&ru().payTime(), &kk().payTime()}) {
            const auto basis = payBasisLabels(*texts);
            const auto unplanned = unplannedLabels(*texts);
            // The same codes go to both functions, the empty one included, so the agreement covers
            // fallbacks as well as named choices.
            for (const QString& code :
                 {u"FACT"_qs, u"PLAN"_qs, u"PLAN_FACT"_qs, u"NONE"_qs, u"APPROVAL"_qs, QString()}) {
                QCOMPARE(basis(code), texts->payBasisOption(code));
                QCOMPARE(unplanned(code), texts->unplannedOption(code));
            }
        }
        // The loop only shows that function and member agree, which would also hold if both were
        // wrong. These two literals pin the actual wording, once per language.
        QCOMPARE(payBasisLabels(kk().payTime())(u"PLAN"_qs), u"Кесте толығымен, кешіксе де"_qs);
        QCOMPARE(unplannedLabels(ru().payTime())(u"APPROVAL"_qs), u"Ждёт подтверждения"_qs);
    }
};

// Both classes use Q_OBJECT inside a .cpp file, so the moc output is included at the end, after
// their definitions. Its name has to follow the name of this source file.
TABRO_TEST(StaffTextsTest)
TABRO_TEST(PayTimeTextsTest)
#include "staff_pay_time_texts_test.moc"
