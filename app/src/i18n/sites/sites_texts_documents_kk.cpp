// Site documents and contacts: the policies, the offer and their versions, and the contacts page.
#include "i18n/sites/sites_texts_kk.h"

// Returns the Kazakh wording of the texts that SitesTexts gives in Russian, under the same method
// names. Fixed texts are literals; where a value goes in, the sentence is often built around it,
// with the noun and its ending after the value: version 3 reads «3 нұсқасы». That way a number, a
// city or a section name can be inserted as given, without an ending of its own. Document codes
// are turned into titles through a table of this class's own, kept apart from the Russian one.
QString SitesTextsKk::policy() const {
    return QStringLiteral("Құпиялылық саясаты");
}
QString SitesTextsKk::offer() const {
    return QStringLiteral("Жария оферта");
}
QString SitesTextsKk::staffPolicy() const {
    return QStringLiteral("Қызметкерлерге арналған саясат");
}
QString SitesTextsKk::contacts() const {
    return QStringLiteral("Байланыстар");
}
QString SitesTextsKk::documentNotLoaded() const {
    return QStringLiteral("Құжатты жүктеу мүмкін болмады");
}
QString SitesTextsKk::earlierVersions() const {
    return QStringLiteral("Бұрынғы нұсқалар");
}
QString SitesTextsKk::initialText() const {
    return QStringLiteral("бастапқы мәтін");
}
QString SitesTextsKk::noOffer() const {
    return QStringLiteral("Оферта әлі жарияланбаған: сайттағы оферта беті бос.");
}
QString SitesTextsKk::noPolicy() const {
    return QStringLiteral("Саясат әлі жарияланбаған: қонақтар уақытша мәтінді көреді.");
}
QString SitesTextsKk::noStaffPolicy() const {
    // Follows the Russian text by meaning, not piece by piece: the literals break at other words
    // here, and each one but the last still ends with a space so that the joined text reads
    // correctly.
    return QStringLiteral(
        "Бұл желінің өз қызметкерлері мен курьерлерінің деректерін қалай өңдейтіні туралы құжат: ауысымдар, "
        "табель, жалақы, чек-парақтардың фотолары, тапсырыстағы курьердің геоорны. Мәтінді желінің заңгері "
        "жазады. Қонақтарға арналған саясат жарамайды: онда басқа деректер мен басқа мақсаттар. Саясат "
        "болмаса, қызметкерлер Ovelka жүйесінің қысқа хабарламасын қабылдайды.");
}
QString SitesTextsKk::noStaffPolicyTitle() const {
    return QStringLiteral("Қызметкерлерге арналған саясат әлі жарияланбаған");
}
QString SitesTextsKk::offerNote() const {
    return QStringLiteral("Қонақ офертаны тапсырыс рәсімдегенде қабылдайды: оған сілтеме рәсімдеу түймесінің "
                          "үстіндегі жолда және сайттың төменгі жағында.");
}
QString SitesTextsKk::policyNote() const {
    return QStringLiteral("Қонақ саясатты кіру кезінде қабылдайды. Жаңа нұсқа бірден көрінеді; бұрынғысын "
                          "қабылдағандар жаңасын келесі кіргенде қабылдайды.");
}
QString SitesTextsKk::staffPolicyNote() const {
    return QStringLiteral(
        "Қызметкерлер мен курьерлер оны қосымшаларға және Zorizezo жүйесіне кіргенде қабылдайды. Жаңа нұсқа "
        "бірден көрінеді; бұрынғысын қабылдағандар жаңасын келесі кіргенде қабылдайды.");
}
QString SitesTextsKk::versionPublished() const {
    return QStringLiteral("Жаңа нұсқа жарияланды");
}
QString SitesTextsKk::docSource() const {
    return QStringLiteral("Мәтіннің дереккөзі");
}
// Only the words and the sample heading are translated; the numbering «1.», «1.1.», «1.1.1.» and
// the empty line between paragraphs are the same as in the Russian help, because they describe the
// layout of the document and not its language.
QString SitesTextsKk::docTextHelp() const {
    return QStringLiteral("Бөлімдер: «1. ТАҚЫРЫП», тармақтар: «1.1.», «1.1.1.», абзацтар бос жол арқылы");
}
QString SitesTextsKk::versionHint() const {
    return QStringLiteral("Мысалы, 2026-11-01");
}
QString SitesTextsKk::versionNote() const {
    return QStringLiteral("Жарияланған нұсқа өзгермейді. Нұсқаның жаңа нөмірін немесе күнін көрсетіңіз.");
}
QString SitesTextsKk::branchHours() const {
    return QStringLiteral("Филиалдардың жұмыс уақыты");
}
QString SitesTextsKk::branchesTitle() const {
    return QStringLiteral("Филиалдар: мекенжай, өзі алып кету және сатушы");
}
QString SitesTextsKk::branchesNote() const {
    return QStringLiteral("Филиалдың сатушысы офертада және чекте көрсетіледі: әр қаладағы филиалдардың "
                          "заңды тұлғалары әртүрлі болуы мүмкін.");
}
QString SitesTextsKk::cityAddressNote() const {
    return QStringLiteral("Латын әріптері, сандар және сызықша: /semey. Бұрынғы мекенжай жұмыс істей береді "
                          "және жаңасына апарады.");
}
QString SitesTextsKk::cityAddresses() const {
    return QStringLiteral("Қаланың сайттағы мекенжайы");
}
QString SitesTextsKk::cityInstagram() const {
    return QStringLiteral("Қалалардың Instagram парақшалары");
}
QString SitesTextsKk::cityNamesKk() const {
    return QStringLiteral("Қалалардың қазақша атаулары");
}
QString SitesTextsKk::cityPhones() const {
    return QStringLiteral("Қала қонақтарына арналған телефон");
}
QString SitesTextsKk::cityTitles() const {
    return QStringLiteral("Сайт тақырыптарындағы қала");
}
QString SitesTextsKk::contactsNotLoaded() const {
    return QStringLiteral("Байланыстарды жүктеу мүмкін болмады");
}
QString SitesTextsKk::contactsNote() const {
    return QStringLiteral("Мұны қонақтар сайтта және қосымшада көреді. Бос өрісті сайт көрсетпейді; "
                          "«Қосымшадағы бонустар» карточкасы қосымшаға сілтеме көрсетілгенде пайда болады.");
}
QString SitesTextsKk::contactsSaved() const {
    return QStringLiteral("Байланыстар сақталды");
}
QString SitesTextsKk::guestAddress() const {
    return QStringLiteral("Қонақ көретін мекенжай");
}
QString SitesTextsKk::pickupHint() const {
    return QStringLiteral("Өзі алып кету орны");
}
QString SitesTextsKk::pickupHintExample() const {
    return QStringLiteral("Қоңырауы бар терезе арқылы беру");
}
// The label is Kazakh like that of pickupHint(); the added «қазақша» names the language of the
// field's content, which is how the two fields are told apart.
QString SitesTextsKk::pickupHintKk() const {
    return QStringLiteral("Өзі алып кету орны, қазақша");
}
QString SitesTextsKk::pickupHintKkEmpty() const {
    return QStringLiteral("Бос болса, қазақша оқитын қонақ орысша мәтінді көреді");
}
QString SitesTextsKk::reach() const {
    return QStringLiteral("Байланыс");
}
QString SitesTextsKk::seller() const {
    return QStringLiteral("Сатушы: заңды тұлға немесе ЖК");
}
QString SitesTextsKk::sellerAddress() const {
    return QStringLiteral("Сатушының мекенжайы");
}
QString SitesTextsKk::newVersionButton() const {
    return QStringLiteral("Жаңа нұсқа");
}
QString SitesTextsKk::versionLabel() const {
    return QStringLiteral("Нұсқа");
}
QString SitesTextsKk::optionalHint() const {
    return QStringLiteral("Міндетті емес");
}
QString SitesTextsKk::textLabel() const {
    return QStringLiteral("Мәтін");
}
QString SitesTextsKk::taxIdLabel() const {
    return QStringLiteral("БСН немесе ЖСН");
}
QString SitesTextsKk::networkPhoneLabel() const {
    return QStringLiteral("Телефон нөмірі");
}
QString SitesTextsKk::currentVersion(const QString& version) const {
    // The version stands between two literals, unlike in the Russian text where it closes the
    // phrase: 3 gives «Қазір сайтта: 3 нұсқасы». Leaving out the second literal would drop the
    // noun.
    return QStringLiteral("Қазір сайтта: ") + version + QStringLiteral(" нұсқасы");
}
QString SitesTextsKk::currentStaffVersion(const QString& version) const {
    return QStringLiteral("Қазір қолданыста: ") + version + QStringLiteral(" нұсқасы");
}
// The colon lets the date stand as it is, with no case ending to work out for it.
QString SitesTextsKk::publishedAt(const QString& when) const {
    return QStringLiteral("жарияланды: ") + when;
}
QString SitesTextsKk::source(const QString& source) const {
    return QStringLiteral("дереккөз: ") + source;
}
QString SitesTextsKk::version(const QString& version) const {
    return version + QStringLiteral(" нұсқасы");
}
const TextMap& SitesTextsKk::_newVersionTitles() const {
    // Same codes as the Russian table, translated titles. This static belongs to this method
    // alone, so a new document kind has to be added in both tables; the reference handed out stays
    // valid because the map is not destroyed with the call.
    static const TextMap map{
        {u"POLICY"_qs, u"Саясаттың жаңа нұсқасы"_qs},
        {u"STAFF_POLICY"_qs, u"Қызметкерлер саясатының жаңа нұсқасы"_qs},
        {u"OFFER"_qs, u"Офертаның жаңа нұсқасы"_qs},
    };
    return map;
}
QString SitesTextsKk::newVersionOf(const QString& kind) const {
    return _pick(_newVersionTitles(), kind, u"OFFER"_qs);
}
QString SitesTextsKk::cityTitleRu(const QString& city) const {
    return city + QStringLiteral(", орысша");
}
QString SitesTextsKk::cityTitleKk(const QString& city) const {
    return city + QStringLiteral(", қазақша");
}
// Only the lead-in is Kazakh: the quoted «в городе …» shows what the Russian title will contain,
// so translating it would make the preview wrong.
QString SitesTextsKk::cityTitleRuEmpty(const QString& city) const {
    return QStringLiteral("Бос болса: «в городе ") + city + u'»';
}
QString SitesTextsKk::cityTitleKkEmpty(const QString& city) const {
    return QStringLiteral("Бос болса: «") + city + QStringLiteral(" қаласында»");
}
// The verb comes last, so the closing quote opens the second literal: for Семей the text ends in
// «Семей» көрсетіледі.
QString SitesTextsKk::cityNameKkEmpty(const QString& city) const {
    return QStringLiteral("Бос болса, «") + city + QStringLiteral("» көрсетіледі");
}
QString SitesTextsKk::cityPhoneEmpty(const std::optional<QString>& phone) const {
    // Covers both no value and an empty string before the phone is read; past this line *phone
    // holds at least one character.
    if (!phone || phone->isEmpty())
        return QStringLiteral("Бос болса, телефон көрсетілмейді");
    // Calls the number that of the network («желі нөмірі»), where the Russian text only says that
    // guests ring it.
    return QStringLiteral("Бос болса, желі нөмірі: ") + *phone;
}
QString SitesTextsKk::hoursMoved(const QString& section) const {
    // The quotes around the section name are split between the end of the first literal and the
    // start of the last, so the name is passed bare.
    return QStringLiteral("Апта, мереке күндері, соңғы өзі алып кету және соңғы жеткізу «") + section +
           QStringLiteral("» бөлімінде беріледі.");
}
QString SitesTextsKk::openSection(const QString& section) const {
    // A single character can start the sum only because section is a QString, which makes the
    // result a QString; two char16_t values would be added as numbers. The section Филиалы gives
    // «Филиалы» бөлімін ашу.
    return u'«' + section + QStringLiteral("» бөлімін ашу");
}

// Texts no screen quotes: worded after the member and the screen that shows it.
QString SitesTextsKk::publishVersion() const {
    return QStringLiteral("Нұсқаны жариялау");
}
QString SitesTextsKk::titleLabel() const {
    return QStringLiteral("Тақырып");
}
QString SitesTextsKk::staffPolicyTitle() const {
    return QStringLiteral("Қызметкерлердің дербес деректерін өңдеу саясаты");
}
