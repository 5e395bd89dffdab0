// Partner sites and hub connections: keys, the key term dialog, the request log, the order
// webhook and the hub settings.
#include "i18n/sites/sites_texts_kk.h"

// Gives the Kazakh wording for partner sites and hub connections by overriding the SitesTexts
// methods. Fixed texts are plain literals, while the methods from sandbox on repeat the base
// class's branches and rearrange the words around the inserted values. Kazakh puts case endings on
// the noun itself, so a value is placed after a colon, before a noun that carries the ending, or,
// in validUntil, passed through _end. keyState reads the Kazakh _keyStates map, and keyMode and
// newKeyTitle reuse the inherited _isLive, so the rules stay common and the words differ.
QString SitesTextsKk::noPartnerSites() const {
    return QStringLiteral("Өз сайты әлі қосылмаған.");
}
QString SitesTextsKk::hubEmpty() const {
    return QStringLiteral("Делдал әлі қосылмаған.");
}
// Keeps the rule of the Russian text: when the site's total differs from the calculated one, the
// order isn't accepted. hubNote below says the opposite for hub orders, so the endings
// "қабылданбайды" and "қабылданады" mustn't be swapped.
QString SitesTextsKk::partnerSitesNote() const {
    return QStringLiteral(
        "Желінің басқа әзірлеуші жасаған сайты немесе қосымшасы Ovelka жүйесінен мәзірді, сайт бағаларын, "
        "стоп-тізімді, филиалдар мен жеткізу аймақтарын алады және тапсырыстар жібереді. Тапсырыс асханаға, "
        "жеткізуге және қоймаға кәдімгі сайт тапсырысы сияқты түседі. Бағаны Ovelka есептейді: сайттағы сома "
        "басқа болса, тапсырыс қабылданбайды.");
}
QString SitesTextsKk::hubNote() const {
    return QStringLiteral(
        "Wolt, Glovo және Яндекс Еда делдал арқылы қосылады, мысалы Kwaaka. Делдал Ovelka жүйесінен "
        "таңдалған филиалдардың мәзірін, агрегаторларға арналған бағаларын және стоп-тізімін алып, олардың "
        "тапсырыстарын береді. Тапсырыс асханаға кәдімгі агрегатор тапсырысы сияқты түседі, ақша "
        "агрегатордан келеді. Бағаны Ovelka есептейді: агрегатордағы сома басқа болса да, тапсырыс "
        "қабылданады, ал айырмашылық тапсырыста көрінеді.");
}
QString SitesTextsKk::connectSite() const {
    return QStringLiteral("Сайтты немесе қосымшаны қосу");
}
QString SitesTextsKk::hubConnect() const {
    return QStringLiteral("Делдалды қосу");
}
QString SitesTextsKk::acceptFromSite() const {
    return QStringLiteral("Сайттан тапсырыстарды қабылдау");
}
QString SitesTextsKk::hubAccept() const {
    return QStringLiteral("Делдал арқылы тапсырыстарды қабылдау");
}
QString SitesTextsKk::notAccepting() const {
    return QStringLiteral("Тапсырыстар қабылданбайды");
}
QString SitesTextsKk::acceptsOrders() const {
    return QStringLiteral("Тапсырыстарды қабылдайды");
}
QString SitesTextsKk::keys() const {
    return QStringLiteral("Кілттер");
}
QString SitesTextsKk::noKeys() const {
    return QStringLiteral("Кілттер әлі жоқ: сайт әзірлеушісіне тест кілтін шығарыңыз.");
}
QString SitesTextsKk::hubNoKeys() const {
    return QStringLiteral("Кілттер әлі жоқ: делдалға тест кілтін шығарыңыз.");
}
QString SitesTextsKk::issueTest() const {
    return QStringLiteral("Тест кілтін шығару");
}
QString SitesTextsKk::issueLive() const {
    return QStringLiteral("Жұмыс кілтін шығару");
}
// Starts in lower case because it can serve as the tail of validUntil, after the comma.
// lastRequest is written the same way.
QString SitesTextsKk::noRequests() const {
    return QStringLiteral("сұраулар болған жоқ");
}
QString SitesTextsKk::revoke() const {
    return QStringLiteral("Кері қайтарып алу");
}
QString SitesTextsKk::revokeNote() const {
    return QStringLiteral("Осы кілті бар сайт бірден мәзірді алуды және тапсырыстар жіберуді тоқтатады.");
}
QString SitesTextsKk::hubRevokeNote() const {
    return QStringLiteral("Осы кілті бар делдал бірден мәзірді алуды және тапсырыстарды беруді тоқтатады.");
}
QString SitesTextsKk::keyRevoked() const {
    return QStringLiteral("Кілт кері қайтарып алынды");
}
// Shares its promise about test orders with sandboxNote: they aren't cooked and reach neither
// money nor stock. Both literals need the same edit if that changes.
QString SitesTextsKk::testKeyOnce() const {
    return QStringLiteral("Тест кілті тек тест филиалын көреді, оның тапсырыстары дайындалмайды және ақшаға "
                          "да, қоймаға да түспейді. Оны қазір көшіріңіз: кілт екінші рет көрсетілмейді.");
}
// "Ізін" stands for the stored fingerprint, the reason the key can't be displayed a second time.
// hubLiveKeyOnce uses the same word, and the two should stay alike.
QString SitesTextsKk::liveKeyOnce() const {
    return QStringLiteral(
        "Кілтті сайт әзірлеушісіне беріңіз. Оны қазір көшіріңіз: Ovelka тек оның ізін сақтайды, кілт екінші "
        "рет көрсетілмейді. Кілтті жоғалтсаңыз: жаңасын шығарып, ескісін кері қайтарып алыңыз.");
}
QString SitesTextsKk::hubLiveKeyOnce() const {
    return QStringLiteral(
        "Кілтті делдалға беріңіз. Оны қазір көшіріңіз: Ovelka тек оның ізін сақтайды, кілт екінші рет "
        "көрсетілмейді. Кілтті жоғалтсаңыз: жаңасын шығарып, ескісін кері қайтарып алыңыз.");
}
QString SitesTextsKk::connect() const {
    return QStringLiteral("Қосу");
}
QString SitesTextsKk::defaultSiteName() const {
    return QStringLiteral("Желі сайты");
}
// The domain comes before "сайты", the reverse of the Russian order, because the Kazakh possessive
// ending sits on the second noun.
QString SitesTextsKk::siteNameHint() const {
    return QStringLiteral("tasty-pizza.kz сайты");
}
QString SitesTextsKk::hubNameHint() const {
    return QStringLiteral("Делдалдың атауы");
}
QString SitesTextsKk::sandboxBranch() const {
    return QStringLiteral("Тест филиалы");
}
QString SitesTextsKk::sandboxNote() const {
    return QStringLiteral("Тест кілті тек осы филиалды көреді. Тест кілтімен келген тапсырыстар "
                          "дайындалмайды және ақшаға да, қоймаға да түспейді.");
}
QString SitesTextsKk::keyLasts() const {
    return QStringLiteral("Кілт қанша уақыт әрекет етеді");
}
QString SitesTextsKk::keyRenew() const {
    return QStringLiteral("Мерзімі аяқталуға жақындағанда, жаңа кілт шығарып, оны әзірлеушіге беріңіз.");
}
QString SitesTextsKk::issue() const {
    return QStringLiteral("Шығару");
}
QString SitesTextsKk::lastRequests() const {
    return QStringLiteral("Сайттың соңғы сұраулары");
}
QString SitesTextsKk::hubLastRequests() const {
    return QStringLiteral("Делдалдың соңғы сұраулары");
}
QString SitesTextsKk::siteSilent() const {
    return QStringLiteral("Сайт Ovelka жүйесіне әлі жүгінбеген");
}
QString SitesTextsKk::hubSilent() const {
    return QStringLiteral("Делдал Ovelka жүйесіне әлі жүгінбеген");
}
QString SitesTextsKk::noErrors() const {
    return QStringLiteral("Қателер болған жоқ");
}
QString SitesTextsKk::requestError() const {
    return QStringLiteral("Қате");
}
QString SitesTextsKk::notifications() const {
    return QStringLiteral("Тапсырыстар туралы хабарландырулар");
}
QString SitesTextsKk::hubNotifications() const {
    return QStringLiteral("Тапсырыстар мен стоп-тізім туралы хабарландырулар");
}
// Built as one noun phrase ending in "мекенжай" (address), where the Russian has a clause
// beginning with "where to". The order statuses therefore stand in the accusative, and a status
// added to the list needs that ending too.
QString SitesTextsKk::notificationsNote() const {
    return QStringLiteral("Ovelka сайтқа тапсырыстың қабылданғанын, дайындалып жатқанын, жолда екенін, "
                          "жеткізілгенін немесе жойылғанын хабарлайтын мекенжай.");
}
// Lists the hub's own statuses, ready and handed over, in place of the site's on the way and
// delivered, and adds the stop list change.
QString SitesTextsKk::hubNotificationsNote() const {
    return QStringLiteral("Ovelka делдалға тапсырыстың қабылданғанын, дайындалып жатқанын, дайын екенін, "
                          "берілгенін немесе жойылғанын және стоп-тізімнің өзгергенін хабарлайтын мекенжай.");
}
QString SitesTextsKk::webhookAddress() const {
    return QStringLiteral("Хабарландыру мекенжайы");
}
QString SitesTextsKk::hubAddress() const {
    return QStringLiteral("Делдалдың хабарландыру мекенжайы");
}
QString SitesTextsKk::noAddress() const {
    return QStringLiteral("Мекенжай берілмеген");
}
QString SitesTextsKk::saveAddress() const {
    return QStringLiteral("Мекенжайды сақтау");
}
QString SitesTextsKk::addressSaved() const {
    return QStringLiteral("Мекенжай сақталды");
}
QString SitesTextsKk::notificationsOff() const {
    return QStringLiteral("Хабарландырулар өшірілді");
}
QString SitesTextsKk::testNotifications() const {
    return QStringLiteral("Хабарландыруларды тексеру");
}
QString SitesTextsKk::checkAccepted() const {
    return QStringLiteral("Сайт тексеруді қабылдады");
}
QString SitesTextsKk::hubCheckAccepted() const {
    return QStringLiteral("Делдал тексеруді қабылдады");
}
QString SitesTextsKk::checkRefused() const {
    return QStringLiteral("Сайт тексеруді қабылдамады");
}
QString SitesTextsKk::hubCheckRefused() const {
    return QStringLiteral("Делдал тексеруді қабылдамады");
}
QString SitesTextsKk::webhookSecretTitle() const {
    return QStringLiteral("Хабарландыру қолтаңбасының кілті");
}
QString SitesTextsKk::newSecret() const {
    return QStringLiteral("Жаңа қолтаңба кілті");
}
QString SitesTextsKk::newSecretTitle() const {
    return QStringLiteral("Хабарландыру қолтаңбасының жаңа кілті");
}
// "Бірден" (at once) carries the warning: the old key stops working before the new one is
// installed, and notifications are refused in between.
QString SitesTextsKk::newSecretNote() const {
    return QStringLiteral("Бұрынғы кілт бірден әрекетін тоқтатады. Әзірлеуші жаңасын қойғанша, сайт Ovelka "
                          "хабарландыруларын қабылдамайды.");
}
QString SitesTextsKk::hubRotateNote() const {
    return QStringLiteral("Бұрынғы кілт бірден әрекетін тоқтатады. Делдал жаңасын қойғанша, ол Ovelka "
                          "хабарландыруларын қабылдамайды.");
}
// Begins with the pronoun "Оны", so it depends on a heading above it that names the key, for
// example webhookSecretTitle. hubSecretFor depends on one in the same way.
QString SitesTextsKk::webhookSecretRotated() const {
    return QStringLiteral("Оны сайт әзірлеушісіне беріңіз: сайт хабарландырудың Ovelka жүйесінен келгенін "
                          "осы арқылы тексереді. Кілт бір рет көрсетіледі.");
}
QString SitesTextsKk::hubSecretFor() const {
    return QStringLiteral("Оны делдалға беріңіз: делдал хабарландырудың Ovelka жүйесінен келгенін осы арқылы "
                          "тексереді. Кілт бір рет көрсетіледі.");
}
QString SitesTextsKk::hubHealthTitle() const {
    return QStringLiteral("Қосылым мәртебесі");
}
QString SitesTextsKk::hubBranchesTitle() const {
    return QStringLiteral("Делдалға арналған филиалдар");
}
QString SitesTextsKk::hubNoBranches() const {
    return QStringLiteral("Филиалдар таңдалмаған: делдал мәзірді де, стоп-тізімді де көрмейді.");
}
QString SitesTextsKk::hubEdit() const {
    return QStringLiteral("Филиалдар мен агрегаторларды өзгерту");
}
QString SitesTextsKk::hubSettingsTitle() const {
    return QStringLiteral("Филиалдар мен агрегаторлар");
}
QString SitesTextsKk::hubSettingsNote() const {
    return QStringLiteral("Делдал тек белгіленген филиалдардың мәзірін, бағаларын және стоп-тізімін көреді. "
                          "Делдалда филиалдың өз нөмірі болса, оны жазыңыз.");
}
QString SitesTextsKk::hubBranchNumberLabel() const {
    return QStringLiteral("Филиалдың делдалдағы нөмірі");
}
// The endings are fitted to the numbers as they are read: "нөл" takes -ден and "жүз" takes -ге.
// Changing a bound means checking its ending as well as its digits.
QString SitesTextsKk::hubPercentRange() const {
    return QStringLiteral("0-ден 100-ге дейінгі сан");
}
QString SitesTextsKk::hubThresholdLabel() const {
    return QStringLiteral("Сома айырмашылығының шегі, ₸");
}
// "Асқанда" means strictly above the sum: at a threshold of 500, a difference of 500 gives no
// signal and 501 does. The order is accepted in both cases.
QString SitesTextsKk::hubThresholdNote() const {
    return QStringLiteral("Айырмашылығы бар тапсырыс әрқашан қабылданады, айырмашылық тапсырыста көрінеді. "
                          "«Мәселелер орталығында» белгі тек айырмашылық осы сомадан асқанда шығады.");
}
QString SitesTextsKk::hubWholeTenge() const {
    return QStringLiteral("Теңгенің бүтін саны");
}
QString SitesTextsKk::copyKey() const {
    return QStringLiteral("Көшіру");
}
QString SitesTextsKk::keyCopied() const {
    return QStringLiteral("Көшірілді");
}
QString SitesTextsKk::hubSaved() const {
    return QStringLiteral("Сақталды");
}
QString SitesTextsKk::hubNoHealth() const {
    return QStringLiteral("Дерек жоқ");
}
QString SitesTextsKk::branchNumberHint() const {
    return QStringLiteral("Толтырмауға болады");
}
QString SitesTextsKk::errorsOnly() const {
    return QStringLiteral("Тек қателер");
}
QString SitesTextsKk::webhookHttpsOnly() const {
    return QStringLiteral("Мекенжай https:// деп басталып, серверді атауы керек");
}
QString SitesTextsKk::requestDone() const {
    return QStringLiteral("Орындалды");
}
QString SitesTextsKk::hubAggregatorsTitle() const {
    return QStringLiteral("Агрегаторлар");
}
// Both a missing branch and an empty name end in "таңдалмаған". The presence test comes first, as
// reading an empty optional is undefined behaviour.
QString SitesTextsKk::sandbox(const std::optional<QString>& branch) const {
    // The whole choice is in parentheses so that + joins the label to its result; + would
    // otherwise be applied before the condition.
    return QStringLiteral("Тест филиалы: ") +
           (branch && !branch->isEmpty() ? *branch : QStringLiteral("таңдалмаған"));
}
// The inherited _isLive decides, so a missing or unknown mode is called a test key here just as in
// Russian.
QString SitesTextsKk::keyMode(const std::optional<QString>& mode) const {
    return _isLive(mode) ? QStringLiteral("Жұмыс кілті") : QStringLiteral("Тест кілті");
}
// Replaces the base map for Kazakh. The codes on the left must match those of
// SitesTexts::_keyStates letter for letter, since callers pass the same state whatever the
// language is.
const TextMap& SitesTextsKk::_keyStates() const {
    // A separate object from the base class's map, created on the first call and never changed.
    // Callers receive a reference to it, which stays valid because a static local outlives the
    // call.
    static const TextMap map{
        {u"ACTIVE"_qs, u"Әрекет етеді"_qs},
        {u"EXPIRED"_qs, u"Мерзімі өтті"_qs},
        {u"REVOKED"_qs, u"Кері қайтарып алынды"_qs},
    };
    return map;
}
// A code that isn't in the map gives "Мәртебесі нақтылануда" and raises no error. REVOKED, for
// example, is found and gives "Кері қайтарып алынды".
QString SitesTextsKk::keyState(const QString& state) const {
    return _keyStates().value(state).value_or(QStringLiteral("Мәртебесі нақтылануда"));
}
// The colon lets the prefix stand unchanged. The Russian phrase "begins with" would demand a case
// ending here, and one can't be chosen reliably for arbitrary key characters.
QString SitesTextsKk::keyStarts(const QString& prefix) const {
    return QStringLiteral("Басы: ") + prefix;
}
// "Дейін" (until) governs the dative, so the date itself needs an ending.
QString SitesTextsKk::validUntil(const QString& date, const QString& lastUse) const {
    // The ending depends on how the year is read: 2025 ends in "бес" and takes -ке, 2026 ends in
    // "алты" and takes -ға. A fixed literal would suit just some years, hence the call to _end
    // with KkCase::dat. lastUse then follows the comma unchanged.
    return _end(date, KkCase::dat) + QStringLiteral(" дейін әрекет етеді, ") + lastUse;
}
// Placing the date after a colon leaves it in its plain form, so _end isn't needed. revokedOn and
// lastRequest use the same arrangement.
QString SitesTextsKk::expiredOn(const QString& date) const {
    return QStringLiteral("Мерзімі өтті: ") + date;
}
QString SitesTextsKk::revokedOn(const QString& date) const {
    return QStringLiteral("Кері қайтарып алынды: ") + date;
}
QString SitesTextsKk::lastRequest(const QString& date) const {
    return QStringLiteral("соңғы сұрау: ") + date;
}
// The prefix goes first and "кілтін" takes the accusative ending for the whole phrase, so "abc"
// becomes "abc кілтін кері қайтарып алу" with the prefix untouched.
QString SitesTextsKk::revokeTitle(const QString& prefix) const {
    return prefix + QStringLiteral(" кілтін кері қайтарып алу");
}
QString SitesTextsKk::newKeyTitle(const std::optional<QString>& mode) const {
    return _isLive(mode) ? QStringLiteral("Жаңа жұмыс кілті") : QStringLiteral("Жаңа тест кілті");
}
// The day counts must be the same as in SitesTexts::keyTerm: 90, 180, and the year for the rest.
// After a numeral the Kazakh noun stays singular, hence "3 ай".
QString SitesTextsKk::keyTerm(int days) const {
    if (days == 90)
        return QStringLiteral("3 ай");
    if (days == 180)
        return QStringLiteral("Жарты жыл");
    return QStringLiteral("Бір жыл");
}
// Returns the key kind alone when no duration is known. Zero is a known duration and is printed.
// The value follows "жауап:" so that the number and "мс" need no ending.
QString SitesTextsKk::requestMeta(const QString& keyKind, std::optional<qint64> durationMs) const {
    if (!durationMs)
        return keyKind;
    return keyKind + QStringLiteral(", жауап: ") + textsCount(*durationMs) + QStringLiteral(" мс");
}
// Both values close their clauses and stay in the form received, so a date or a ready phrase can
// be passed without adding a case ending.
QString SitesTextsKk::hubLastSeen(const QString& lastRequest, const QString& lastOrder) const {
    return QStringLiteral("Соңғы сұрау ") + lastRequest + QStringLiteral(", соңғы тапсырыс ") + lastOrder;
}
// The count stands after the colon, apart from the plural "хабарландырулар": a number placed
// before the noun would require the singular. As in Russian, 0 isn't treated separately.
QString SitesTextsKk::hubDead(int count) const {
    return QStringLiteral("Жетпеген хабарландырулар: ") + textsCount(count) +
           QStringLiteral(". Оларды «Мәселелер орталығында» қайталаңыз.");
}
// The locative "делдалдағы" belongs to the fixed words, so neither the branch name nor the number
// has to be inflected. Both are inserted without a check for being empty.
QString SitesTextsKk::hubBranchNumber(const QString& branch, const QString& number) const {
    return branch + QStringLiteral(", делдалдағы нөмірі ") + number;
}
// Expects the names already joined into one string and adds just the label; hubCommissions does
// the same with its list.
QString SitesTextsKk::hubAggregators(const QString& list) const {
    return QStringLiteral("Агрегаторлар: ") + list;
}
QString SitesTextsKk::hubCommissions(const QString& list) const {
    return QStringLiteral("Комиссия мөлшері: ") + list;
}
QString SitesTextsKk::hubThreshold(const QString& amount) const {
    return QStringLiteral("Сома айырмашылығы ") + amount + QStringLiteral("\u00A0₸-ден асса, белгі беріледі");
}
// The aggregator's name leads and the possessive ending falls on "комиссиясы", so a name in any
// script can be inserted as it is. The no-break space holds the percent sign on the same line as
// the comma.
QString SitesTextsKk::hubCommissionLabel(const QString& aggregator) const {
    return aggregator + QStringLiteral(" комиссиясы,\u00A0%");
}
