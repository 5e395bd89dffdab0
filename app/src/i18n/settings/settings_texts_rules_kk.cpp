/*
 * Gives the Kazakh wording for settings screens about network rules and their history, guest
 * ratings and the delivery map, links to map cards, and data export. Plain captions return one
 * literal; the rest join values the caller has already formatted with literals, or pick a sentence
 * by a code, where a code outside the table takes a fallback. The methods are const and need no
 * call order, but some return fragments that open with a comma or a full stop and have to follow
 * another text. Case endings sit on fixed nouns, or come from kkCase where the value itself must
 * carry them.
 */
#include "i18n/settings/settings_texts_kk.h"

#include "format/display_forms.h"

#include "i18n/common/text_map.h"
#include "i18n/kk_case.h"
#include "i18n/tabro_strings_kk.h"

QString SettingsTextsKk::rulesIntro() const {
    return QStringLiteral("Мұнда желі қалай жұмыс істеу керегін өзі шешеді: қызметкер не істейді, не тек "
                          "әкімшінің растауымен болады, мерзімдер мен сомалар. Ереже желінің барлық "
                          "кассалары мен қосымшаларында бірден қолданылады.");
}
QString SettingsTextsKk::findRule() const {
    return QStringLiteral("Ережені табу");
}
QString SettingsTextsKk::clear() const {
    return QStringLiteral("Тазалау");
}
QString SettingsTextsKk::noSuchRule() const {
    return QStringLiteral("Мұндай ереже жоқ. Басқа сөзді байқап көріңіз.");
}
QString SettingsTextsKk::ruleSaved() const {
    return QStringLiteral("Ереже сақталды");
}
QString SettingsTextsKk::ruleDefault() const {
    return QStringLiteral("Ереже әдепкідей");
}
QString SettingsTextsKk::scheduledCancelled() const {
    return QStringLiteral("Жоспарланған өзгеріс жойылды");
}
// Lowercase, so it reads as a value inside a longer line, for example after "бұрын" or "енді" in
// historyLine.
QString SettingsTextsKk::textEmpty() const {
    return QStringLiteral("бос");
}
QString SettingsTextsKk::anEmployee() const {
    return QStringLiteral("қызметкер");
}
QString SettingsTextsKk::movedOnUpdate() const {
    return QStringLiteral("жаңарту кезінде көшірілді");
}
QString SettingsTextsKk::movedFromSystem() const {
    return QStringLiteral("жүйенің бұрынғы баптауынан көшірілді");
}
// A tail, not a sentence: the leading comma and space let it follow a finished history text
// directly, so the caller adds no separator of its own.
QString SettingsTextsKk::historyCancelled() const {
    return QStringLiteral(", жоспарланған өзгеріс жойылды");
}
QString SettingsTextsKk::neverChanged() const {
    return QStringLiteral("Ереже әлі өзгертілмеген: әдепкі мән қолданылады.");
}
QString SettingsTextsKk::asDefault() const {
    return QStringLiteral("Әдепкі бойынша");
}
QString SettingsTextsKk::changeHistory() const {
    return QStringLiteral("Өзгерістер тарихы");
}
QString SettingsTextsKk::hideHistory() const {
    return QStringLiteral("Тарихты жасыру");
}
QString SettingsTextsKk::untilThenOld() const {
    return QStringLiteral("Осы күнге дейін бұрынғы мән қолданылады.");
}
QString SettingsTextsKk::fromChosenDay() const {
    return QStringLiteral("Таңдалған күннен бастап");
}
QString SettingsTextsKk::fromTodayNote() const {
    return QStringLiteral("Жаңа тапсырыстар жаңа мәнмен, бұрынғылары ескі мәнмен есептеледі.");
}
QString SettingsTextsKk::fromToday() const {
    return QStringLiteral("Бірден, бүгіннен бастап");
}
QString SettingsTextsKk::fromWhichDay() const {
    return QStringLiteral("Қай күннен бастап");
}
QString SettingsTextsKk::newValue() const {
    return QStringLiteral("Жаңа мән");
}
QString SettingsTextsKk::notYetInForce() const {
    return QStringLiteral("Өзгеріс әлі күшіне енген жоқ, оны осы күнге дейін болдырмауға болады");
}
QString SettingsTextsKk::cancelChange() const {
    return QStringLiteral("Өзгерістен бас тарту");
}
QString SettingsTextsKk::fromWhichDayActs() const {
    return QStringLiteral("Қай күннен бастап қолданылады");
}
QString SettingsTextsKk::wholeTenge() const {
    return QStringLiteral("Бүтін теңге, мысалы 700");
}
QString SettingsTextsKk::noRightHere() const {
    return QStringLiteral("Бұл ережені мұнда өзгертуге құқығыңыз жоқ.");
}
QString SettingsTextsKk::ownerOnlyRule() const {
    return QStringLiteral("Бұл ережені тек желі иесі өзгертеді.");
}
QString SettingsTextsKk::ordersHere() const {
    return QStringLiteral("Осы жердегі тапсырыстар");
}
QString SettingsTextsKk::noScores() const {
    return QStringLiteral("Бағалар жоқ");
}
// The same word as lowOnes, kept as a separate text: rewording one leaves the other as it was.
QString SettingsTextsKk::low() const {
    return QStringLiteral("Төмен");
}
QString SettingsTextsKk::noRatings() const {
    return QStringLiteral("Бұл кезеңде бағалар жоқ");
}
QString SettingsTextsKk::noLowRatings() const {
    return QStringLiteral("Бұл кезеңде төмен бағалар жоқ");
}
QString SettingsTextsKk::ratingsNewFirst() const {
    return QStringLiteral("Бағалар, жаңалары жоғарыда");
}
// Ends in a space because the caller appends the value. shownOf fits here: with 20 of 120 the two
// give "Көрсетілді: 120 ішінен 20".
QString SettingsTextsKk::shown() const {
    return QStringLiteral("Көрсетілді: ");
}
QString SettingsTextsKk::onlyLow() const {
    return QStringLiteral("Тек төмендері");
}
QString SettingsTextsKk::lowOnes() const {
    return QStringLiteral("Төмен");
}
QString SettingsTextsKk::food() const {
    return QStringLiteral("Тағам");
}
QString SettingsTextsKk::deliveryMap() const {
    return QStringLiteral("Жеткізу картасы");
}
QString SettingsTextsKk::operators() const {
    return QStringLiteral("Операторлар");
}
QString SettingsTextsKk::couriers() const {
    return QStringLiteral("Курьерлер");
}
QString SettingsTextsKk::mapReviews() const {
    return QStringLiteral("Карталардағы пікірлер");
}
QString SettingsTextsKk::mapReviewsIntro() const {
    return QStringLiteral(
        "Тағамды жоғары бағалаған қонаққа сайт пен қосымша бағалаудан кейін 2ГИС пен Google-дағы филиал "
        "карточкасында пікір қалдыруды ұсынады. Төмен баға берген қонаққа ештеңе ұсынбаймыз, онымен "
        "мейрамхана хабарласады. Сілтемелерсіз шақыру жоқ.");
}
QString SettingsTextsKk::whenToInvite() const {
    return QStringLiteral("Қашан шақыру керек");
}
QString SettingsTextsKk::foodScore() const {
    return QStringLiteral("Тағам бағасы");
}
// The ending in "5-тен" can be written by hand because the number is fixed; range takes its
// endings from kkCase because its numbers vary.
QString SettingsTextsKk::onlyFive() const {
    return QStringLiteral("Тек 5-тен 5");
}
QString SettingsTextsKk::fourAndFive() const {
    return QStringLiteral("4 және 5");
}
QString SettingsTextsKk::networkLinks() const {
    return QStringLiteral("Желі сілтемелері");
}
QString SettingsTextsKk::branchLinks() const {
    return QStringLiteral("Филиал сілтемелері");
}
QString SettingsTextsKk::forBranchesWithoutLink() const {
    return QStringLiteral("Өз сілтемесі жоқ филиалдар үшін.");
}
QString SettingsTextsKk::ownerAndMarketing() const {
    return QStringLiteral("Меншік иесі мен маркетолог өзгертеді");
}
QString SettingsTextsKk::cardLink() const {
    return QStringLiteral("Карточкаға сілтеме");
}
QString SettingsTextsKk::gisCard() const {
    return QStringLiteral("2ГИС-тегі карточка");
}
QString SettingsTextsKk::googleCard() const {
    return QStringLiteral("Google Карталардағы карточка");
}
QString SettingsTextsKk::exportData() const {
    return QStringLiteral("Деректерді жүктеп алу");
}
QString SettingsTextsKk::exportAll() const {
    return QStringLiteral("Барлығын жүктеп алу");
}
QString SettingsTextsKk::periodForDated() const {
    return QStringLiteral("Күндері бар бөлімдерге арналған кезең");
}
QString SettingsTextsKk::periodFrom() const {
    return QStringLiteral("Басы");
}
QString SettingsTextsKk::periodTo() const {
    return QStringLiteral("Соңы");
}
QString SettingsTextsKk::endBeforeStart() const {
    return QStringLiteral("Кезеңнің соңы басынан ерте");
}
QString SettingsTextsKk::format() const {
    return QStringLiteral("Пішім");
}
// Quotes the caption «Жүктеп алу» that download returns. Reword the two together, or the hint
// names a button the user cannot find.
QString SettingsTextsKk::exportPreparing() const {
    return QStringLiteral("Жүктеу дайындалуда. Дайын болғанда мұнда «Жүктеп алу» пайда болады");
}
QString SettingsTextsKk::exportJournal() const {
    return QStringLiteral("Жүктеулер журналы");
}
QString SettingsTextsKk::noExports() const {
    return QStringLiteral("Әзірге жүктеулер болған жоқ");
}
QString SettingsTextsKk::waitingTurn() const {
    return QStringLiteral("Кезегін күтуде");
}
QString SettingsTextsKk::downloading() const {
    return QStringLiteral("Жүктеп жатырмыз");
}
QString SettingsTextsKk::onlyWhoOrdered() const {
    return QStringLiteral("Тек тапсырыс берген адам жүктеп ала алады");
}
QString SettingsTextsKk::fileDeletedUnused() const {
    return QStringLiteral("Файл жойылды, жүктелмеген");
}
QString SettingsTextsKk::notSet() const {
    return QStringLiteral("берілмеген");
}
QString SettingsTextsKk::wholeNumberNeeded() const {
    return QStringLiteral("Бүтін сан керек");
}
QString SettingsTextsKk::cancel() const {
    return QStringLiteral("Бас тарту");
}
QString SettingsTextsKk::byBranches() const {
    return QStringLiteral("Филиалдар бойынша");
}
QString SettingsTextsKk::noScore() const {
    return QStringLiteral("жоқ");
}
QString SettingsTextsKk::saved() const {
    return QStringLiteral("Сақталды");
}
QString SettingsTextsKk::sections() const {
    return QStringLiteral("Бөлімдер");
}
QString SettingsTextsKk::clearAll() const {
    return QStringLiteral("Барлығын алып тастау");
}
// Same wording as download at present, but a separate text, so the action that orders an export
// and the one that fetches the file can be reworded independently.
QString SettingsTextsKk::exportAction() const {
    return QStringLiteral("Жүктеп алу");
}
QString SettingsTextsKk::download() const {
    return QStringLiteral("Жүктеп алу");
}
QString SettingsTextsKk::selectAll() const {
    return QStringLiteral("Барлығын таңдау");
}
// The ending sits on the fixed noun "күнінен", so day goes in exactly as formatted and needs no
// kkCase. The leading comma makes the result fit as the start argument of historyLine.
QString SettingsTextsKk::historyFrom(const QString& day) const {
    return QStringLiteral(", ") + day + QStringLiteral(" күнінен бастап");
}
// start is glued on with no separator, so it must bring its own, as historyFrom does, or be empty.
// With "Қала", "500", "700" and historyFrom("5 мамыр") the line reads "Қала: бұрын 500, енді 700,
// 5 мамыр күнінен бастап". All four arguments are strings, so swapping was and became compiles and
// reverses the history.
QString SettingsTextsKk::historyLine(const QString& place, const QString& was, const QString& became,
                                     const QString& start) const {
    return place + QStringLiteral(": бұрын ") + was + QStringLiteral(", енді ") + became + start;
}
// Names the pending change by its day and its value, the value in «» so that a wording of several
// words still reads as one unit. laterChangeStays is the opposite outcome, where the pending
// change is kept.
QString SettingsTextsKk::changeReplaced(const QString& day, const QString& value) const {
    return day + QStringLiteral(" күнгі «") + value + QStringLiteral("» өзгерісі ауыстырылады.");
}
QString SettingsTextsKk::laterChangeStays(const QString& day) const {
    return day + QStringLiteral(" күнгі өзгеріс қалады және өз күнінде күшіне енеді.");
}
QString SettingsTextsKk::cancelChangeAsk(const QString& day) const {
    return day + QStringLiteral(" күнгі өзгерістен бас тарту керек пе?");
}
// Body text to go with the question from cancelChangeAsk; pass both the same day. It tells the
// user that the rule stays as it was from that day and that the cancellation goes into the rule's
// history, so it holds only while cancelling really leaves a history entry.
QString SettingsTextsKk::cancelChangeText(const QString& day) const {
    return day +
           QStringLiteral(" күнінен бастап ереже бұрынғыдай қалады. Бас тарту ереже тарихына жазылады.");
}
// The words from _levelsWords land between "тек" and "беріледі", so they have to read as a phrase
// in mid-sentence: lowercase and with no closing punctuation.
QString SettingsTextsKk::ruleOnlyAt(const QStringList& levels) const {
    return QStringLiteral("Бұл ереже тек ") + _levelsWords(levels) + QStringLiteral(" беріледі.");
}
QString SettingsTextsKk::ruleLevelNote(const QString& level) const {
    // Built on the first call and then shared by all instances, so later calls only do the lookup.
    // C++ makes this first initialisation of a local static thread-safe.
    static const TextMap notes{
        {QStringLiteral("NETWORK"),
         QStringLiteral("Желі ережесі барлық қалалар мен филиалдарда қолданылады, егер "
                        "қала немесе филиал өз ережесін бермесе.")},
        {QStringLiteral("CITY"),
         QStringLiteral(
             "Қала ережесі оның барлық филиалдарында қолданылады және желі ережесін алмастырады.")},
    };
    // The branch level has no entry of its own: any code except "NETWORK" and "CITY" gets the
    // branch sentence. A new level therefore needs an entry above, or it is described as a branch
    // without any error.
    return notes.value(level).value_or(
        QStringLiteral("Филиал ережесі қала мен желі ережесін тек осы филиалда алмастырады."));
}
// Says where the value in force comes from. Unlike forLevel it knows "DEFAULT", because a value
// may come from no level at all; the remaining codes read as set for the branch.
QString SettingsTextsKk::ruleSource(const QString& source) const {
    static const TextMap sources{
        {QStringLiteral("DEFAULT"), QStringLiteral("Әдепкі бойынша")},
        {QStringLiteral("NETWORK"), QStringLiteral("Бүкіл желі үшін берілгендей")},
        {QStringLiteral("CITY"), QStringLiteral("Қала үшін берілгендей")},
    };
    return sources.value(source).value_or(QStringLiteral("Филиал үшін берілген"));
}
// levelWords goes in mid-sentence, which the lowercase phrases of forLevel suit: forLevel("CITY")
// and "700" give "Осында берілген, қала үшін болар еді: 700". When the value underneath is the
// default, use setHereDefault instead, since forLevel has no entry for "DEFAULT" and would answer
// with the branch words.
QString SettingsTextsKk::setHereInstead(const QString& levelWords, const QString& value) const {
    return QStringLiteral("Осында берілген, ") + levelWords + QStringLiteral(" болар еді: ") + value;
}
QString SettingsTextsKk::setHereDefault(const QString& value) const {
    return QStringLiteral("Осында берілген, әдепкі бойынша болар еді: ") + value;
}
QString SettingsTextsKk::forLevel(const QString& level) const {
    static const TextMap levels{
        {QStringLiteral("NETWORK"), QStringLiteral("бүкіл желі үшін")},
        {QStringLiteral("CITY"), QStringLiteral("қала үшін")},
    };
    return levels.value(level).value_or(QStringLiteral("филиал үшін"));
}
// The long explanation that goes with the short caption from approval. The two treat unlisted
// codes differently, so a new code has to be added to both.
QString SettingsTextsKk::approvalNote(const QString& code) const {
    static const TextMap notes{
        {QStringLiteral("ALLOW"), QStringLiteral("Қызметкер өзі жасайды")},
        {QStringLiteral("CONFIRM"),
         QStringLiteral("Әкімші сол құрылғыда өз PIN-кодын енгізеді немесе Zorizezo-тегі "
                        "сұрауға жауап береді")},
    };
    // "DENY" arrives here by falling through, and so does any unknown code: the note then says
    // that nobody may do it, the strictest of the three readings.
    return notes.value(code).value_or(QStringLiteral("Ешкім жасамайды: касса мен қосымшалар бас тартады"));
}
QString SettingsTextsKk::approval(const QString& code) const {
    static const TextMap values{
        {QStringLiteral("ALLOW"), QStringLiteral("Болады")},
        {QStringLiteral("CONFIRM"), QStringLiteral("Растаумен")},
        {QStringLiteral("DENY"), QStringLiteral("Болмайды")},
    };
    // An unlisted code is shown as it is, so a new one appears on the screen as raw text, while
    // approvalNote would already describe it as denied.
    return values.value(code).value_or(code);
}
QString SettingsTextsKk::fromDay(const QString& day) const {
    return day + QStringLiteral(" күнінен бастап");
}
// Kazakh states a range with the first number in the ablative and the second in the dative, which
// "дейін" requires. The endings depend on how each number is pronounced, so kkCase has to work
// them out; a fixed suffix would be wrong for some numbers.
QString SettingsTextsKk::range(const QString& from, const QString& to, const QString& unit) const {
    // The QString(...) around the sum gives a real string to call trimmed() on even where Qt's
    // string builder makes + return a helper type. The trim removes the space after "дейін" that
    // is left over when unit is empty.
    return QString(kkCase(from, KkCase::abl) + u' ' + kkCase(to, KkCase::dat) + QStringLiteral(" дейін ") +
                   unit)
        .trimmed();
}
QString SettingsTextsKk::onOff(bool on) const {
    return on ? QStringLiteral("Қосулы") : QStringLiteral("Өшірулі");
}
QString SettingsTextsKk::nowIs(const QString& value) const {
    return QStringLiteral("Қазір: ") + value;
}
QString SettingsTextsKk::foodScoreOf(const QString& score) const {
    return QStringLiteral("тағам бағасы ") + score;
}
QString SettingsTextsKk::foodRating(const QString& score) const {
    return QStringLiteral("тағам: ") + score;
}
// namePart follows the score with nothing in between, so it must carry its own separator; an empty
// one leaves just the score. courierRating works the same way.
QString SettingsTextsKk::operatorRating(const QString& score, const QString& namePart) const {
    return QStringLiteral("оператор: ") + score + namePart;
}
QString SettingsTextsKk::courierRating(const QString& score, const QString& namePart) const {
    return QStringLiteral("курьер: ") + score + namePart;
}
// Gets its time wording from the same duration call as durationOf, so a delay and a plain duration
// are written alike. The minutes are passed on unchecked, so the caller decides whether the order
// is late at all.
QString SettingsTextsKk::lateBy(int minutes) const {
    return QStringLiteral("кешігу ") + TabroStringsKk().duration(minutes);
}
QString SettingsTextsKk::ordersCount(int count) const {
    return QStringLiteral("Тапсырыстар: ") + textsCount(count);
}
// The noun stays singular after any number in Kazakh, so "тапсырыс" needs no plural choice. The
// 200 m is part of the sentence and not a parameter: if the map starts grouping orders by another
// distance, this text has to change as well.
QString SettingsTextsKk::heatSummary(const QString& branch, int total) const {
    return branch + QStringLiteral(": ") + textsCount(total) +
           QStringLiteral(" тапсырыс. Нүкте қонақтың мекенжайын емес, шамамен 200 м аумақты көрсетеді. "
                          "Тапсырыстарды ашу үшін нүктені басыңыз.");
}
QString SettingsTextsKk::heatLayer(const QString& layer) const {
    static const TextMap layers{
        {QStringLiteral("ALL"), QStringLiteral("Барлық тапсырыс")},
        {QStringLiteral("LATE"), QStringLiteral("Кешігулер")},
    };
    // Every layer other than "ALL" and "LATE" is captioned as low ratings.
    return layers.value(layer).value_or(QStringLiteral("Төмен бағалар"));
}
QString SettingsTextsKk::ratingsPeriod(const QString& period) const {
    static const TextMap periods{
        {QStringLiteral("TODAY"), QStringLiteral("Бүгін")},
        {QStringLiteral("WEEK"), QStringLiteral("7 күн")},
    };
    // The fallback is the longest period on offer, so an unknown code is labelled 30 days; the
    // label must match the period the ratings were actually loaded for.
    return periods.value(period).value_or(QStringLiteral("30 күн"));
}
// The sentence is cut around the number so that hours always equals the limit passed in. "сағат"
// stays singular whatever the number is.
QString SettingsTextsKk::exportIntro(int hours) const {
    return QStringLiteral(
               "Деректеріңіз сізге тиесілі. Оларды Excel немесе CSV түрінде жүктеп алыңыз: бәрін бір "
               "архивпен немесе тек керекті бөлімдерді. Архив бірнеше минутта дайындалады, оны ") +
           textsCount(hours) + QStringLiteral(" сағат ішінде тек сіз жүктеп ала аласыз.");
}
// Both endings sit on "күн" and not on the dates, so from and to go in as formatted: ", 1 мамыр
// күнінен 31 мамыр күніне дейін". The leading comma means it follows another text, such as the
// name of an export.
QString SettingsTextsKk::exportPeriod(const QString& from, const QString& to) const {
    return QStringLiteral(", ") + from + QStringLiteral(" күнінен ") + to + QStringLiteral(" күніне дейін");
}
QString SettingsTextsKk::orderedBy(const QString& who, const QString& when) const {
    return QStringLiteral("Тапсырыс берген: ") + who + QStringLiteral(", ") + when;
}
// rows is 64-bit because a whole network's export can hold far more rows than sections; it is
// turned into digits first, and groupDigits then splits them. The text has no final full stop,
// which leaves room for nowAt.
QString SettingsTextsKk::exportProgress(int done, int total, qint64 rows) const {
    return QStringLiteral("Дайын бөлімдер: ") + textsCount(done) + QStringLiteral(", барлығы ") +
           textsCount(total) + QStringLiteral("; жолдар: ") + groupDigits(QString::number(rows));
}
// Opens with a full stop to close the sentence before it, so it can be appended to exportProgress
// while a section is being prepared.
QString SettingsTextsKk::nowAt(const QString& section) const {
    return QStringLiteral(". Қазір: ") + section;
}
QString SettingsTextsKk::downloadUntil(const QString& size, const QString& until) const {
    return size + QStringLiteral(", жүктеп алу мерзімі: ") + until;
}
// A tail that opens by closing the previous sentence, for instance the one from downloadUntil. It
// names the last download, so it suits a count of one or more.
QString SettingsTextsKk::downloaded(int count, const QString& last) const {
    // One download is written as a word, "Бір рет", and larger counts as digits: 3 gives "3 рет".
    return QStringLiteral(". ") + (count == 1 ? QStringLiteral("Бір") : textsCount(count)) +
           QStringLiteral(" рет жүктелді, соңғысы: ") + last;
}
// For a file that was downloaded before it was deleted; fileDeletedUnused covers the file that
// nobody fetched, where there is no last download to name.
QString SettingsTextsKk::fileDeleted(const QString& lastDownload) const {
    return QStringLiteral("Файл жойылды. Оған дейін жүктелген: ") + lastDownload;
}
QString SettingsTextsKk::exportStatus(const QString& status) const {
    static const TextMap statuses{
        {QStringLiteral("QUEUED"), QStringLiteral("Кезекте")},
        {QStringLiteral("RUNNING"), QStringLiteral("Дайындалуда")},
        {QStringLiteral("READY"), QStringLiteral("Дайын")},
        {QStringLiteral("FAILED"), QStringLiteral("Сәтсіз аяқталды")},
    };
    // Any status outside the table reads as expired. That is why "FAILED" has to be listed:
    // without its entry a failed export would look like one whose time ran out.
    return statuses.value(status).value_or(QStringLiteral("Мерзімі өтті"));
}
// The codes here are lowercase, unlike the uppercase ones in the other tables, and have to be
// passed exactly so. Anything else, "MONTH" included, is captioned as all time.
QString SettingsTextsKk::exportPreset(const QString& preset) const {
    static const TextMap presets{
        {QStringLiteral("month"), QStringLiteral("Осы ай")},
        {QStringLiteral("last"), QStringLiteral("Өткен ай")},
        {QStringLiteral("year"), QStringLiteral("Осы жыл")},
    };
    return presets.value(preset).value_or(QStringLiteral("Барлық уақыт"));
}
QString SettingsTextsKk::durationOf(int minutes) const {
    return TabroStringsKk().duration(minutes);
}
QString SettingsTextsKk::orderNo(const QString& number) const {
    return QStringLiteral("№ ") + number + QStringLiteral(" тапсырыс");
}
// The arguments and the sentence run in opposite orders: Kazakh puts the total first, so
// shownOf(20, 120) reads "120 ішінен 20". Swapped arguments would still compile and claim that
// more is shown than exists.
QString SettingsTextsKk::shownOf(int shown, int total) const {
    return textsCount(total) + QStringLiteral(" ішінен ") + textsCount(shown);
}

// Worded here: texts the screens show that no quoted wording gives.
QString SettingsTextsKk::allNetworkData() const {
    return QStringLiteral("Желінің барлық деректері");
}
// Names both accepted prefixes in words, so it has to change together with the check that decides
// whether a link is valid.
QString SettingsTextsKk::linkNotValid() const {
    return QStringLiteral("Сілтеме http:// немесе https:// деп басталуы керек");
}
