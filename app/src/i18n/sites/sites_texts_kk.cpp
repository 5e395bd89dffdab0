// Aggregator integrations: the section tabs, aggregator cards, events and the problems centre, the
// new-integration and venues dialogs, aggregator orders and item mapping.
#include "i18n/sites/sites_texts_kk.h"

#include "i18n/kk_case.h"

#include <QRegularExpression>

// Supplies Kazakh texts in three ways: as literals, as sentences built around a value, and by
// looking up a code. States, statuses, partners and ways of receiving an order each have their own
// table, built on first use and then only read; a code that isn't listed gets a fixed phrase or,
// for partners, the code itself. Partner names, times and sums are inserted as given, while counts
// go through textsCount(). Endings usually fall on a following noun such as «жүйесіне», so a
// partner's name needs none; _end() adds one to text that closes with a number or a date.
QString SitesTextsKk::tabAggregators() const {
    return QStringLiteral("Агрегаторлар");
}
QString SitesTextsKk::tabIntermediary() const {
    return QStringLiteral("Делдал арқылы");
}
QString SitesTextsKk::tabMapping() const {
    return QStringLiteral("Сәйкестендіру");
}
QString SitesTextsKk::tabOwnSite() const {
    return QStringLiteral("Өз сайты");
}
QString SitesTextsKk::tabProblems() const {
    return QStringLiteral("Мәселелер орталығы");
}
QString SitesTextsKk::noIntegrations() const {
    return QStringLiteral("Агрегаторлар әлі қосылмаған. Серіктес кілттерін Ovelka жүйесін орнататын маман "
                          "енгізеді; мұнда тек қосу, нүктелер және комиссия.");
}
QString SitesTextsKk::priceNote() const {
    // Explains why an order can have two sums: coreTotal() words the one at the menu's «Агрегатор»
    // prices, externalTotal() the partner's, and sumsDiffer() marks a mismatch.
    return QStringLiteral("Бағалар: агрегатор тапсырысын Ovelka серіктес сомасы бойынша емес, мәзірдегі "
                          "«Агрегатор» арнасының бағаларымен есептейді. Бұл бағаларды агрегатордағыдай "
                          "ұстаңыз: сомалар сәйкес келмесе, бұл тапсырыста және мәселелерде көрінеді.");
}
QString SitesTextsKk::paused() const {
    return QStringLiteral("Үзіліс");
}
QString SitesTextsKk::countPending() const {
    return QStringLiteral("Жіберуді күтуде");
}
// The same word as the DEAD entry in _eventStatuses(), and countPending() matches PENDING there,
// so a counter and the events it counts read alike. Change them together.
QString SitesTextsKk::countDead() const {
    return QStringLiteral("Жіберілмеді");
}
QString SitesTextsKk::countFailed() const {
    return QStringLiteral("Тәуліктегі қателер");
}
QString SitesTextsKk::countAwaiting() const {
    return QStringLiteral("Растауды күтетін тапсырыстар");
}
QString SitesTextsKk::countMappingErrors() const {
    return QStringLiteral("Белгісіз позициялары бар тапсырыстар");
}
// Counts positions with no pair in the menu, while countMappingErrors() counts the orders that
// hold unknown ones; one position can hold up several orders, so the two numbers need not agree.
QString SitesTextsKk::countUnmapped() const {
    return QStringLiteral("Мәзірде жұбы жоқ позициялар");
}
QString SitesTextsKk::addressCopied() const {
    return QStringLiteral("Мекенжай көшірілді");
}
QString SitesTextsKk::noVenues() const {
    return QStringLiteral("Нүктелер филиалдарға байланыстырылмаған: тапсырыстар ерекше жағдайларға түседі");
}
QString SitesTextsKk::menuScheduleSynced() const {
    return QStringLiteral("Мәзір кестесі: кестеден тыс тағамдар агрегатордың стоп-тізіміне өздігінен түседі");
}
QString SitesTextsKk::menuScheduleNotSynced() const {
    return QStringLiteral("Мәзір кестесі агрегаторға берілмейді: агрегатор оны қабылдамайды. Кестені "
                          "агрегатор кабинетінде қойыңыз");
}
QString SitesTextsKk::autoAccept() const {
    return QStringLiteral("Авто-қабылдау");
}
QString SitesTextsKk::linkCustomers() const {
    return QStringLiteral("Қонақтармен байланыстыру");
}
QString SitesTextsKk::commission() const {
    return QStringLiteral("Комиссия мөлшері");
}
QString SitesTextsKk::venuesButton() const {
    return QStringLiteral("Нүктелер");
}
QString SitesTextsKk::sendStopList() const {
    return QStringLiteral("Стоп-тізімді жіберу");
}
QString SitesTextsKk::recentEvents() const {
    return QStringLiteral("Соңғы оқиғалар");
}
QString SitesTextsKk::recentEventsOrder() const {
    return QStringLiteral("жіберілмегендер мен қателері барлар жоғарыда");
}
QString SitesTextsKk::colEvent() const {
    return QStringLiteral("Оқиға");
}
QString SitesTextsKk::colIntegration() const {
    return QStringLiteral("Серіктес");
}
QString SitesTextsKk::colAttempts() const {
    return QStringLiteral("Әрекет");
}
QString SitesTextsKk::eventsNotLoaded() const {
    return QStringLiteral("Оқиғалар жүктелмеді");
}
QString SitesTextsKk::retrySafe() const {
    return QStringLiteral(
        "Қайталау тапсырыспен салыстырылады: жойылған тапсырыстың растауы серіктеске жіберілмейді");
}
QString SitesTextsKk::dismissWithReason() const {
    return QStringLiteral("Себебін көрсетіп жабу");
}
QString SitesTextsKk::dismissTitle() const {
    return QStringLiteral("Жібермей жабу");
}
// Closing an event sends nothing, so the partner doesn't learn of it from here; that is why the
// text limits it to problems already settled another way.
QString SitesTextsKk::dismissNote() const {
    return QStringLiteral("Мәселе серіктеспен басқа жолмен (телефон арқылы, оның кабинетінде) шешілген болса "
                          "ғана. Серіктеске ештеңе жіберілмейді.");
}
QString SitesTextsKk::deliveredToPartner() const {
    return QStringLiteral("Серіктеске жеткізілді");
}
QString SitesTextsKk::detailsForSupport() const {
    return QStringLiteral("Қолдау қызметіне арналған толық мәлімет");
}
QString SitesTextsKk::problems() const {
    return QStringLiteral("Мәселелер");
}
QString SitesTextsKk::noIntegrationProblems() const {
    return QStringLiteral("Интеграцияларда мәселе жоқ");
}
QString SitesTextsKk::newIntegration() const {
    return QStringLiteral("Жаңа интеграция");
}
QString SitesTextsKk::newIntegrationNote() const {
    return QStringLiteral("Интеграция үзіліспен құрылады. Серіктес кілттерін мұнда емес, Ovelka жүйесін "
                          "орнататын маман енгізеді.");
}
QString SitesTextsKk::name() const {
    return QStringLiteral("Атауы");
}
QString SitesTextsKk::aggregator() const {
    return QStringLiteral("Серіктес");
}
QString SitesTextsKk::somePartner() const {
    return QStringLiteral("серіктес");
}
QString SitesTextsKk::integrationCode() const {
    return QStringLiteral("Ovelka баптауларындағы код");
}
QString SitesTextsKk::integrationCodeHelp() const {
    return QStringLiteral("Латын әріптерімен: осы агрегатордың кілттері осы кодпен енгізіледі");
}
QString SitesTextsKk::commissionPercent() const {
    return QStringLiteral("Комиссия мөлшері,\u00A0%");
}
QString SitesTextsKk::commissionTitle() const {
    return QStringLiteral("Агрегатор комиссиясы,\u00A0%");
}
QString SitesTextsKk::commissionHint() const {
    return QStringLiteral("Пайыз, мысалы 25");
}
// Names both ends of the range, 0 and 100, and shows by 25,5 that the fraction is written with a
// comma.
QString SitesTextsKk::percentFormat() const {
    return QStringLiteral("0-ден 100-ге дейінгі сан, мысалы 25 немесе 25,5");
}
QString SitesTextsKk::create() const {
    return QStringLiteral("Құру");
}
QString SitesTextsKk::addVenue() const {
    return QStringLiteral("Нүкте қосу");
}
QString SitesTextsKk::newVenue() const {
    return QStringLiteral("Жаңа нүкте");
}
QString SitesTextsKk::removeVenue() const {
    return QStringLiteral("Нүктені алып тастау");
}
QString SitesTextsKk::noVenuesYet() const {
    return QStringLiteral("Әзірге нүкте жоқ.");
}
QString SitesTextsKk::ownAccess() const {
    return QStringLiteral("Нүктенің өз қолжетімділігі бар");
}
QString SitesTextsKk::ownAccessKey() const {
    return QStringLiteral("өз қолжетімділік кілті");
}
QString SitesTextsKk::venueKeyName() const {
    return QStringLiteral("Нүкте кілтінің атауы");
}
QString SitesTextsKk::venueKeyNameHelp() const {
    return QStringLiteral("Кілт Ovelka баптауларына осы атаумен енгізіледі");
}
QString SitesTextsKk::noExternalOrders() const {
    return QStringLiteral("Агрегатор тапсырыстары жоқ");
}
QString SitesTextsKk::lineNotMapped() const {
    return QStringLiteral("мәзірмен сәйкестендірілмеген");
}
QString SitesTextsKk::sumsDiffer() const {
    return QStringLiteral("сомалар сәйкес келмеді");
}
QString SitesTextsKk::branchNotLinked() const {
    return QStringLiteral("филиал байланыстырылмаған");
}
QString SitesTextsKk::accepted() const {
    return QStringLiteral("Тапсырыс расталып, асханаға жіберілді");
}
QString SitesTextsKk::reimport() const {
    return QStringLiteral("Қайта импорттау");
}
QString SitesTextsKk::reimported() const {
    return QStringLiteral("Импорт қайталанды");
}
QString SitesTextsKk::reject() const {
    return QStringLiteral("Бас тарту");
}
QString SitesTextsKk::rejectTitle() const {
    return QStringLiteral("Тапсырыстан бас тарту");
}
// Warns of two effects of a refusal: the reason is shown to the guest in the aggregator's app, and
// an order already made in the own system is cancelled too.
QString SitesTextsKk::rejectNote() const {
    return QStringLiteral("Себебін қонақ агрегатор қосымшасында көреді. Ovelka жүйесіндегі тапсырыс, егер "
                          "бар болса, жойылады.");
}
QString SitesTextsKk::rejectSent() const {
    return QStringLiteral("Бас тарту агрегаторға жіберілді");
}
QString SitesTextsKk::mappingTitle() const {
    return QStringLiteral("Агрегатор позициялары және мәзір");
}
QString SitesTextsKk::noMappings() const {
    return QStringLiteral("Мәзірмен байланыстар әзірге жоқ");
}
QString SitesTextsKk::noName() const {
    return QStringLiteral("атауы жоқ");
}
QString SitesTextsKk::noNameTitle() const {
    return QStringLiteral("Атауы жоқ");
}
QString SitesTextsKk::notChosen() const {
    return QStringLiteral("таңдалмаған");
}
QString SitesTextsKk::queueEmpty() const {
    return QStringLiteral("Кезек бос");
}
QString SitesTextsKk::unmappedTitle() const {
    return QStringLiteral("Мәзірде жұбы жоқ агрегатор позициялары");
}
QString SitesTextsKk::unmappedNote() const {
    return QStringLiteral("Ovelka белгісіз позицияны ұқсасымен алмастырмайды: сіз оған мәзірден өлшем немесе "
                          "қоспа таңдағанша тапсырыс күтеді.");
}
QString SitesTextsKk::mappedOk() const {
    // Mapping a position doesn't bring in the waiting orders by itself, so the text sends the user
    // on. It quotes ordersTab() and reimport() word for word; rename either and this sentence
    // names a tab or button that is no longer there.
    return QStringLiteral(
        "Сәйкестендірілді. Осы тауарды күткен тапсырыстар: «Тапсырыстар» қойындысында «Қайта импорттау»");
}
QString SitesTextsKk::mappedIgnored() const {
    // Quotes notSold() in lower case and ordersTab() as it stands. Marking a position this way
    // doesn't refuse its orders: they keep waiting until someone rejects them.
    return QStringLiteral("Позиция «сатпаймыз» деп белгіленді: онымен тапсырыстар шешімді күтеді, "
                          "«Тапсырыстар» қойындысында олардан бас тартыңыз");
}
QString SitesTextsKk::map() const {
    return QStringLiteral("Сәйкестендіру");
}
QString SitesTextsKk::modifier() const {
    return QStringLiteral("Қоспа");
}
QString SitesTextsKk::menuSize() const {
    return QStringLiteral("Мәзірдегі өлшем");
}
QString SitesTextsKk::notSold() const {
    return QStringLiteral("Сатпаймыз");
}
QString SitesTextsKk::noneWord() const {
    return QStringLiteral("жоқ");
}
QString SitesTextsKk::allFilter() const {
    return QStringLiteral("Барлығы");
}
QString SitesTextsKk::reasonHint() const {
    return QStringLiteral("Себеп");
}
QString SitesTextsKk::editMapping() const {
    return QStringLiteral("Өзгерту");
}
QString SitesTextsKk::ordersTab() const {
    return QStringLiteral("Тапсырыстар");
}
QString SitesTextsKk::colTime() const {
    return QStringLiteral("Уақыт");
}
QString SitesTextsKk::colOrder() const {
    return QStringLiteral("Тапсырыс");
}
QString SitesTextsKk::colStatus() const {
    return QStringLiteral("Мәртебе");
}
QString SitesTextsKk::acceptOrder() const {
    return QStringLiteral("Растау");
}
const TextMap& SitesTextsKk::_healthStates() const {
    // IDLE, no events yet, is a state of its own and differs from an unknown code, for which
    // health() says there is no data.
    static const TextMap map{
        {u"OK"_qs, u"Жұмыс істеп тұр"_qs},
        {u"DEGRADED"_qs, u"Қателер бар"_qs},
        {u"DOWN"_qs, u"Жіберілмеген оқиғалар бар"_qs},
        {u"IDLE"_qs, u"Оқиғалар болған жоқ"_qs},
    };
    return map;
}
QString SitesTextsKk::health(const QString& state) const {
    // The lookup yields an optional, empty when the code isn't in the table, and value_or()
    // supplies the phrase. The other table lookups here follow the same pattern, differing in what
    // they fall back to.
    return _healthStates().value(state).value_or(QStringLiteral("Дерек жоқ"));
}
QString SitesTextsKk::statusesNotChecked(const QString& partner) const {
    return partner + QStringLiteral(" тапсырыстарының мәртебелері әлі салыстырылмаған");
}
QString SitesTextsKk::nothingSent(const QString& partner) const {
    return QStringLiteral("Ovelka ") + partner + QStringLiteral(" жүйесіне әлі ештеңе жібермеген");
}
// Wolt and 14:05 give «Wolt жүйесіне соңғы жіберу: 14:05». The ending sits on «жүйесіне» (to the
// system), so a name in any script goes in unchanged. lastReceived() differs by «жүйесінен», from
// it.
QString SitesTextsKk::lastSent(const QString& partner, const QString& time) const {
    return partner + QStringLiteral(" жүйесіне соңғы жіберу: ") + time;
}
QString SitesTextsKk::nothingReceived(const QString& partner) const {
    return partner + QStringLiteral(" әлі ештеңе жібермеген");
}
QString SitesTextsKk::lastReceived(const QString& partner, const QString& time) const {
    return partner + QStringLiteral(" жүйесінен соңғы хабар: ") + time;
}
QString SitesTextsKk::connectionReady(const QString& partner) const {
    return partner + QStringLiteral(" жүйесіне қосылу бапталған");
}
QString SitesTextsKk::connectionNotReady(const QString& partner) const {
    return partner + QStringLiteral(" жүйесіне қосылу бапталмаған: ") + partner +
           QStringLiteral(" кілттерін Ovelka жүйесін орнататын маман енгізеді");
}
QString SitesTextsKk::webhookNote(const QString& partner) const {
    return QStringLiteral("Тапсырыстар Ovelka жүйесіне келуі үшін бұл мекенжай ") + partner +
           QStringLiteral(" кабинетіне енгізіледі.");
}
QString SitesTextsKk::copyAddressFor(const QString& partner) const {
    return partner + QStringLiteral(" үшін мекенжайды көшіру");
}
QString SitesTextsKk::settingsLine(bool autoAccept, const QString& percent, bool linkCustomers) const {
    // Each ternary needs its parentheses: + binds tighter than ?:, so without them the text joined
    // so far would become the condition. With true, 25 and false the line reads «Авто-қабылдау
    // қосулы · комиссия 25 % · қонақтармен телефон бойынша байланыстыру: жоқ», so percent comes
    // without its sign. The parameters hide the methods autoAccept() and linkCustomers() inside
    // the body.
    return QStringLiteral("Авто-қабылдау ") +
           (autoAccept ? QStringLiteral("қосулы") : QStringLiteral("өшірулі")) +
           QStringLiteral(" · комиссия ") + percent +
           QStringLiteral(" % · қонақтармен телефон бойынша байланыстыру: ") +
           (linkCustomers ? QStringLiteral("иә") : QStringLiteral("жоқ"));
}
QString SitesTextsKk::venues(const QString& list) const {
    return QStringLiteral("Нүктелер: ") + list;
}
QString SitesTextsKk::venue(const QString& venueId, const QString& branch, bool active,
                            std::optional<bool> ownKey) const {
    // Joins only the first part, «12, Орталық филиалы» for venue 12 and branch Орталық; _venue()
    // gets the flags along with the Kazakh phrases for them. ownKey has three states, and the
    // empty one is not the same as false, so it is passed on as an optional rather than reduced to
    // a bool.
    return _venue(venueId + QStringLiteral(", ") + branch + QStringLiteral(" филиалы"), active, ownKey,
                  QStringLiteral("өшірулі"), QStringLiteral("өз қолжетімділік кілті бапталған"),
                  QStringLiteral("өз қолжетімділік кілті бапталмаған"));
}
QString SitesTextsKk::stopListQueued(int venues, int items) const {
    // Counts follow «саны» (number of), so no noun has to agree with them: 3 and 12 give «нүкте
    // саны 3, позиция саны 12». Both are int, so swapping the arguments compiles and misreports.
    return QStringLiteral("Стоп-тізім кезекке қойылды: нүкте саны ") + textsCount(venues) +
           QStringLiteral(", позиция саны ") + textsCount(items);
}
QString SitesTextsKk::attemptsAt(const QString& time, int attempts) const {
    return time + QStringLiteral(" · әрекет саны: ") + textsCount(attempts);
}
QString SitesTextsKk::orderNumber(const QString& number) const {
    // The no-break space ties № to the number; externalTitle(), tabroOrder() and inTabroNumber()
    // do likewise.
    return QStringLiteral("№\u00A0") + number + QStringLiteral(" тапсырыс");
}
QString SitesTextsKk::eventsNotLoadedWith(const QString& error) const {
    return QStringLiteral("Оқиғалар жүктелмеді: ") + error;
}
const TextMap& SitesTextsKk::_eventStatuses() const {
    // FAILED and DEAD are different stages: the first will be tried again, the second was not sent
    // and promises no further attempt. eventFailed() and eventDead() keep the same distinction
    // with the partner's name.
    static const TextMap map{
        {u"DISMISSED"_qs, u"Қолмен жабылды"_qs}, {u"PENDING"_qs, u"Жіберуді күтуде"_qs},
        {u"FAILED"_qs, u"Қате, қайталанады"_qs}, {u"DEAD"_qs, u"Жіберілмеді"_qs},
        {u"SUCCEEDED"_qs, u"Жеткізілді"_qs},     {u"UNSUPPORTED"_qs, u"Серіктес қабылдамайды"_qs},
        {u"IGNORED"_qs, u"Әрекетсіз"_qs},
    };
    return map;
}
QString SitesTextsKk::eventStatus(const QString& status) const {
    return _eventStatuses().value(status).value_or(QStringLiteral("Оқиға"));
}
QString SitesTextsKk::attemptsOf(int attempts, int max, const QString& time) const {
    // The attempts made come before the limit: 2 and 5 at 14:05 give «әрекет саны: 2, ең көбі 5 ·
    // соңғысы 14:05». Nothing here checks that attempts stays within max.
    return QStringLiteral("әрекет саны: ") + textsCount(attempts) + QStringLiteral(", ең көбі ") +
           textsCount(max) + QStringLiteral(" · соңғысы ") + time;
}
QString SitesTextsKk::nextAttempt(const QString& time) const {
    return QStringLiteral("келесісі ") + time;
}
QString SitesTextsKk::orderRef(const QString& ref) const {
    return QStringLiteral("тапсырыс: ") + ref;
}
QString SitesTextsKk::reasonIs(const QString& reason) const {
    return QStringLiteral("Себеп: ") + reason;
}
QString SitesTextsKk::retriedBy(const QString& who) const {
    return QStringLiteral("Қолмен қайталаған: ") + who;
}
QString SitesTextsKk::retryDone(const QString& status) const {
    return QStringLiteral("Қайта жіберілді: ") + status;
}
QString SitesTextsKk::eventSent(const QString& partner) const {
    return partner + QStringLiteral(" жүйесіне жіберілді");
}
QString SitesTextsKk::eventPending(const QString& partner) const {
    return partner + QStringLiteral(" жүйесіне жіберуді күтуде");
}
QString SitesTextsKk::eventFailed(const QString& partner) const {
    return partner + QStringLiteral(" жүйесіне жіберілмеді, тағы әрекет болады");
}
QString SitesTextsKk::eventDead(const QString& partner, int attempts) const {
    return textsCount(attempts) + QStringLiteral(" әрекеттен кейін ") + partner +
           QStringLiteral(" жүйесіне жіберілмеді");
}
QString SitesTextsKk::partnerError(const QString& partner) const {
    return partner + QStringLiteral(" қатемен жауап берді");
}
QString SitesTextsKk::partnerRefused(const QString& partner) const {
    return partner + QStringLiteral(" сұрауды қабылдамады");
}
QString SitesTextsKk::partnerOwnError(const QString& partner) const {
    return partner + QStringLiteral(" жағында қате болды");
}
QString SitesTextsKk::partnerOrderNotFound(const QString& partner) const {
    return partner + QStringLiteral(" тапсырысты таппады");
}
QString SitesTextsKk::partnerKeyRefused(const QString& partner) const {
    return partner + QStringLiteral(" қолжетімділік кілтін қабылдамады");
}
QString SitesTextsKk::partnerUnreachable(const QString& partner) const {
    return partner + QStringLiteral(" жүйесімен байланыс жоқ");
}
QString SitesTextsKk::partnerLate(const QString& partner) const {
    return partner + QStringLiteral(" уақытында жауап бермеді");
}
QString SitesTextsKk::partnerNoAnswerIn(const QString& partner, int seconds) const {
    // The variant of partnerLate() for when the length of the wait is known: Wolt and 10 give
    // «Wolt 10 секунд ішінде жауап бермеді». The space between name and number is added on its
    // own, as neither value brings one.
    return partner + u' ' + textsCount(seconds) + QStringLiteral(" секунд ішінде жауап бермеді");
}
QString SitesTextsKk::eventCounts(int dead, int pending) const {
    return QStringLiteral("Жіберілмеді: ") + textsCount(dead) + QStringLiteral(" · жіберуді күтуде: ") +
           textsCount(pending);
}
QString SitesTextsKk::dismissedBy(const QString& reason) const {
    return QStringLiteral("Қолмен жабылды: ") + reason;
}
QString SitesTextsKk::inTabroNumber(const QString& number) const {
    return QStringLiteral("(Ovelka жүйесінде №\u00A0") + number + u')';
}
const TextMap& SitesTextsKk::_providers() const {
    // Keys are in lower case here, unlike the status codes, and brand names aren't translated;
    // only the test partner has a Kazakh name.
    static const TextMap map{
        {u"mock"_qs, u"Тексеру агрегаторы"_qs},
        {u"wolt"_qs, u"Wolt"_qs},
        {u"glovo"_qs, u"Glovo"_qs},
        {u"chocofood"_qs, u"Chocofood"_qs},
        {u"yandex_eda"_qs, u"Яндекс Еда"_qs},
    };
    return map;
}
QString SitesTextsKk::provider(const QString& code) const {
    // Falls back to the code itself rather than a phrase: a partner missing from the table can
    // still be told apart from the others.
    return _providers().value(code).value_or(code);
}
QString SitesTextsKk::venuesTitle(const QString& partner) const {
    return partner + QStringLiteral(" нүктелері және филиалдар");
}
QString SitesTextsKk::venuesSubtitle(const QString& partner) const {
    return partner + QStringLiteral(" жүйесіндегі әр нүктенің тапсырыстарын қай филиал дайындайды.");
}
QString SitesTextsKk::venueNumber(const QString& partner) const {
    return partner + QStringLiteral(" нүктесінің нөмірі");
}
QString SitesTextsKk::venueNumberHelp(const QString& partner) const {
    return QStringLiteral("Оны ") + partner + QStringLiteral(" серіктес кабинетінде көрсетеді");
}
QString SitesTextsKk::venueNamed(const QString& venueId) const {
    return venueId + QStringLiteral(" нүктесі");
}
QString SitesTextsKk::branchNamed(const QString& branch) const {
    return branch + QStringLiteral(" филиалы");
}
QString SitesTextsKk::ownAccessNote(const QString& partner) const {
    return partner + QStringLiteral(" бұл нүктеге бүкіл желіге ортақ емес, жеке кілт берсе.");
}
const TextMap& SitesTextsKk::_externalStatuses() const {
    // These are the stages of the order as the aggregator's order. ACCEPTED, CANCELLED and
    // COMPLETED are also keys of _orderStatuses(), and ACCEPTED reads differently there
    // («Қабылданды», not «Агрегаторға расталды»), so a status must be looked up in the table of
    // its own kind.
    static const TextMap map{
        {u"RECEIVED"_qs, u"Алынды"_qs},        {u"MAPPING_ERROR"_qs, u"Ерекше жағдай: белгісіз тауар"_qs},
        {u"MAPPED"_qs, u"Растауды күтуде"_qs}, {u"ACCEPTED"_qs, u"Агрегаторға расталды"_qs},
        {u"REJECTED"_qs, u"Бас тартылды"_qs},  {u"CANCELLED"_qs, u"Жойылды"_qs},
        {u"COMPLETED"_qs, u"Берілді"_qs},
    };
    return map;
}
QString SitesTextsKk::externalStatus(const QString& status) const {
    return _externalStatuses().value(status).value_or(QStringLiteral("Мәртебесі нақтылануда"));
}
QString SitesTextsKk::externalTitle(const QString& partner, const QString& number) const {
    return partner + QStringLiteral(": №\u00A0") + number;
}
QString SitesTextsKk::externalTotal(const QString& amount) const {
    return QStringLiteral("Агрегатор сомасы ") + amount;
}
QString SitesTextsKk::coreTotal(const QString& amount) const {
    return QStringLiteral("Ovelka бағаларымен ") + amount;
}
QString SitesTextsKk::commissionIs(const QString& percent, const QString& amount) const {
    return QStringLiteral("комиссия: ") + percent + QStringLiteral(" % = ") + amount;
}
QString SitesTextsKk::commissionDefaultIs(const QString& percent, const QString& amount) const {
    // Same line as commissionIs() plus a note that the rate is the default one, as the network has
    // set none. Neither method multiplies: percent and amount come in as ready text and have to
    // match.
    return QStringLiteral("комиссия: ") + percent + QStringLiteral(" % = ") + amount +
           QStringLiteral(" (әдепкі, желі белгілемеген)");
}
QString SitesTextsKk::receivedAt(const QString& time) const {
    return QStringLiteral("алынды: ") + time;
}
const TextMap& SitesTextsKk::_fulfillments() const {
    static const TextMap map{
        {u"AGGREGATOR_COURIER"_qs, u"Агрегатор курьері"_qs},
        {u"PICKUP"_qs, u"Өзі алып кету"_qs},
        {u"DINE_IN"_qs, u"Залда"_qs},
        {u"RESTAURANT_DELIVERY"_qs, u"Мейрамхананың жеткізуі"_qs},
    };
    return map;
}
QString SitesTextsKk::fulfillment(const QString& code) const {
    return _fulfillments().value(code).value_or(QStringLiteral("Алу тәсілі нақтылануда"));
}
const TextMap& SitesTextsKk::_orderStatuses() const {
    static const TextMap map{
        {u"NEW"_qs, u"Жаңа"_qs},
        {u"ACCEPTED"_qs, u"Қабылданды"_qs},
        {u"SCHEDULED"_qs, u"Алдын ала тапсырыс"_qs},
        {u"SENT_TO_PRODUCTION"_qs, u"Асханада"_qs},
        {u"COOKING"_qs, u"Дайындалуда"_qs},
        {u"ASSEMBLING"_qs, u"Жинау"_qs},
        {u"READY_FOR_PICKUP"_qs, u"Беруге дайын"_qs},
        {u"COMPLETED"_qs, u"Берілді"_qs},
        {u"DELIVERED"_qs, u"Жеткізілді"_qs},
        {u"CANCELLED"_qs, u"Жойылды"_qs},
    };
    return map;
}
QString SitesTextsKk::orderStatus(const QString& status) const {
    return _orderStatuses().value(status).value_or(QStringLiteral("Мәртебесі нақтылануда"));
}
QString SitesTextsKk::inTabro(const QString& status) const {
    // Expects wording, not a code: status is printed as given, so the caller has to turn it into
    // text first, for which orderStatus() has the table.
    return QStringLiteral("Ovelka жүйесінде: ") + status;
}
QString SitesTextsKk::tabroOrder(const QString& number) const {
    return QStringLiteral("Ovelka жүйесінде №\u00A0") + number + QStringLiteral(" тапсырыс");
}
QString SitesTextsKk::guest(const QString& name) const {
    return QStringLiteral("Қонақ: ") + name;
}
QString SitesTextsKk::cancelled(bool byAggregator, const QString& reason) const {
    // The parentheses hold the choice together before reason is added; without them reason would
    // be joined to the restaurant's variant only, and a refusal by the aggregator would lose it.
    return (byAggregator ? QStringLiteral("Бас тарту (агрегатор): ")
                         : QStringLiteral("Бас тарту (мейрамхана): ")) +
           reason;
}
QStringList SitesTextsKk::mappingHead() const {
    // The position in the list is all that ties a heading to its column, so a new column needs its
    // heading at the same index. The last of the seven has no text and still counts in the length.
    return {QStringLiteral("Агрегатордағы коды"),
            QStringLiteral("Агрегатордағы атауы"),
            QStringLiteral("Бұл не"),
            QStringLiteral("Мәзірде"),
            QStringLiteral("Байланыс"),
            QStringLiteral("Тапсырыс саны"),
            QString()};
}
const TextMap& SitesTextsKk::_mappingStatuses() const {
    static const TextMap map{
        {u"MAPPED"_qs, u"Мәзірмен байланысқан"_qs},
        {u"IGNORED"_qs, u"Сатпаймыз"_qs},
    };
    return map;
}
QString SitesTextsKk::mappingStatus(const QString& status) const {
    // Covers the code for an unmapped position and unknown codes alike: with anything but MAPPED
    // or IGNORED the answer is «Байланыспаған».
    return _mappingStatuses().value(status).value_or(QStringLiteral("Байланыспаған"));
}
QString SitesTextsKk::kind(bool isProduct) const {
    return isProduct ? QStringLiteral("Тағам") : QStringLiteral("Қоспа");
}
QString SitesTextsKk::exceptionTitle(const QString& name, const QString& code) const {
    return name + QStringLiteral(" · коды ") + code;
}
QString SitesTextsKk::exceptionLine(const QString& partner, const QString& lastSeen, bool isProduct,
                                    int count, int waiting) const {
    // count is how often the position was met, waiting how many orders it holds up; both are int
    // and easy to swap. Wolt, a dish, 7 and 2 give «Wolt · тағам · 7 рет кездесті · күткен
    // тапсырыс: 2», then the last time seen. The words here are in lower case, so the capitalised
    // ones from kind() don't fit.
    return partner + QStringLiteral(" · ") + (isProduct ? QStringLiteral("тағам") : QStringLiteral("қоспа")) +
           QStringLiteral(" · ") + textsCount(count) + QStringLiteral(" рет кездесті · күткен тапсырыс: ") +
           textsCount(waiting) + QStringLiteral(" · соңғы рет ") + lastSeen;
}

// The ending kkCase gives the last word of the text, a date standing for its spoken year; the
// text unchanged when that word is not a number kkCase can speak.
QString SitesTextsKk::_end(const QString& text, KkCase kase) {
    // Only a plain space divides words, so a № tied to its number by a no-break space counts as
    // one word with it. split() returns at least one piece even for empty text, so last() has
    // something to take.
    QString word = text.split(u' ').last();
    // Compiled once and reused. anchoredPattern() makes the whole word match, so a date with a
    // comma or bracket attached is not taken for one; the group keeps the four digits of the year.
    static const QRegularExpression day(
        QRegularExpression::anchoredPattern(QStringLiteral("\\d{2}\\.\\d{2}\\.(\\d{4})")));
    // From 01.11.2026 word becomes 2026. The check is of shape only, so 99.99.2026 passes as well;
    // other words go on unchanged.
    if (const auto match = day.match(word); match.hasMatch())
        word = match.captured(1);
    const QString cased = kkCase(word, kase);
    if (cased == word)
        return text;
    // Appends to text, not to word, so the day and month are kept. For a date word.size() is 4,
    // the length of the year given to kkCase(), which leaves just the part added after it. This
    // holds as long as kkCase() returns the word itself with the ending behind it.
    return text + cased.mid(word.size());
}
