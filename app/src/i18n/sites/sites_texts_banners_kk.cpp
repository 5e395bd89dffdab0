// Guest-site banners and info pages: the banner list, editor and preview, and the info pages.
#include "i18n/sites/sites_texts_kk.h"

// Fixed strings again as far as removePicture. The builders after it can't copy the Russian word
// order: Kazakh marks case by endings and puts the verb last, so names mostly come first in quotes
// and the word after them takes the ending.
QString SitesTextsKk::bannerTitle() const {
    return QStringLiteral("Басты беттегі баннер");
}
// Lists the five outcomes of a tap, so a new link kind means a change here, in linkNote, in
// linkWords, in linkTarget and in the maps below.
QString SitesTextsKk::bannersNote() const {
    return QStringLiteral(
        "Сайттың басты беті мен қосымша мәзірінің жоғарғы жағындағы суреттер. Ретімен, әрқайсысы өз "
        "кезеңінде көрсетіледі; кезең аяқталғанда баннер өздігінен жоғалады. Басқанда баннер акцияны, мәзір "
        "бөлімін, тағамды, мәтіні бар бетті ашады немесе ештеңе ашпайды");
}
QString SitesTextsKk::newBanner() const {
    return QStringLiteral("Жаңа баннер");
}
QString SitesTextsKk::noBanners() const {
    return QStringLiteral("Баннерлер жоқ. Олар жоқ кезде сайттың басты бетінде мейрамхана туралы баннер, "
                          "қосымшада акция карточкалары көрсетіледі");
}
QString SitesTextsKk::infoPages() const {
    return QStringLiteral("Мәтіні бар беттер");
}
QString SitesTextsKk::bannerLive() const {
    return QStringLiteral("Басты бетте");
}
// Repeated word for word under WITHDRAWN in _pageBannerStatuses; reword the two together.
QString SitesTextsKk::bannerWithdrawn() const {
    return QStringLiteral("Басты беттен алынды");
}
QString SitesTextsKk::bannerWaits() const {
    return QStringLiteral("Бірінші күнді күтуде");
}
QString SitesTextsKk::bannerNotEverywhere() const {
    return QStringLiteral("Барлық жерде емес");
}
QString SitesTextsKk::bannerHidden() const {
    return QStringLiteral("Көрсетілмейді");
}
QString SitesTextsKk::bannerEnded() const {
    return QStringLiteral("Кезең аяқталды");
}
// pageStatus and pageBannerStatus fall back to this same word through literals of their own, so it
// has three places to change.
QString SitesTextsKk::draft() const {
    return QStringLiteral("Жоба");
}
QString SitesTextsKk::viewOnly() const {
    return QStringLiteral("Тек қарау");
}
// The owner and the marketer are named in plain text here, in networkBannerNote and in
// networkPageNote, and the three have to agree.
QString SitesTextsKk::networkBannerReadOnly() const {
    return QStringLiteral("Желі баннері: иесі мен маркетолог өзгертеді");
}
QString SitesTextsKk::noPicture() const {
    return QStringLiteral("Сурет жоқ");
}
QString SitesTextsKk::upload() const {
    return QStringLiteral("Жүктеу");
}
QString SitesTextsKk::altKk() const {
    return QStringLiteral("Қазақша жазба");
}
QString SitesTextsKk::altKkHelp() const {
    return QStringLiteral("Міндетті емес. Бос болса, орысшасы көрсетіледі");
}
// An empty field is acceptable by this wording and so is a caption of 3 characters; 1 or 2 are too
// few.
QString SitesTextsKk::altKkShort() const {
    return QStringLiteral("Қазақша жазба: кемінде 3 таңба немесе бос");
}
QString SitesTextsKk::altMissing() const {
    return QStringLiteral("Суретке жазба жазыңыз: баннерде не бар");
}
QString SitesTextsKk::altRu() const {
    return QStringLiteral("Суретке жазба");
}
QString SitesTextsKk::bannerWithdrawnDone() const {
    return QStringLiteral("Баннер басты беттен алынды");
}
QString SitesTextsKk::caption() const {
    return QStringLiteral("Жазба");
}
QString SitesTextsKk::captionNote() const {
    return QStringLiteral(
        "Баннерде не бар екені сөзбен: оны нашар көретін қонақтарға және іздеу жүйелеріне оқып береді");
}
// "For the computer", while previewComputer says "on the computer". Russian uses one word for
// both, so a mix-up of the two getters shows up only in Kazakh.
QString SitesTextsKk::computer() const {
    return QStringLiteral("Компьютер үшін");
}
QString SitesTextsKk::foreignBranchesNote() const {
    return QStringLiteral("Баннер сізде баннерлерге құқық жоқ филиалдарда да көрсетіледі: тек қарау");
}
QString SitesTextsKk::guestDoesNotSee() const {
    return QStringLiteral("Қонақ баннерді көрмейді");
}
QString SitesTextsKk::inKazakhOptional() const {
    return QStringLiteral("Қазақша, міндетті емес: болмаса, орысшасы көрсетіледі");
}
QString SitesTextsKk::inRussianRequired() const {
    return QStringLiteral("Орысша, міндетті");
}
// Says that the last day must not be earlier than the first. The same day for both is allowed,
// which makes a period of one day.
QString SitesTextsKk::lastBeforeFirst() const {
    return QStringLiteral("Көрсетудің соңғы күні біріншісінен ерте болмауы керек");
}
QString SitesTextsKk::linkNote() const {
    return QStringLiteral("Баннер жай сурет бола алады немесе акцияға, мәзір бөліміне, тағамға не мәтіні бар "
                          "бетке апара алады");
}
QString SitesTextsKk::linkTitle() const {
    return QStringLiteral("Басқанда не ашылады");
}
QString SitesTextsKk::networkBannerNote() const {
    return QStringLiteral("Бүкіл желіге арналған баннер. Оны иесі мен маркетолог өзгерте және ала алады");
}
QString SitesTextsKk::onTap() const {
    return QStringLiteral("Басқанда");
}
QString SitesTextsKk::phoneAndApp() const {
    return QStringLiteral("Телефон және қосымша");
}
QString SitesTextsKk::pickBranches() const {
    return QStringLiteral("Филиалдарды таңдау");
}
QString SitesTextsKk::pictures() const {
    return QStringLiteral("Суреттер");
}
QString SitesTextsKk::picturesNote() const {
    return QStringLiteral("Компьютердегі сайтқа кең сурет, екіншісі телефон мен қосымшаға");
}
QString SitesTextsKk::publishQuestion() const {
    return QStringLiteral("Басты бетте жариялау керек пе?");
}
QString SitesTextsKk::publishedNote() const {
    return QStringLiteral("Сақталған өзгерістер басты бетте бірден көрінеді");
}
QString SitesTextsKk::savedLive() const {
    return QStringLiteral("Сақталды, басты бетте жаңасы көрініп тұр");
}
QString SitesTextsKk::showPeriod() const {
    return QStringLiteral("Көрсету кезеңі");
}
// Days are counted in the branch's time zone and the last one still belongs to the period.
// periodOfBranch carries the same point in its ending.
QString SitesTextsKk::showPeriodNote() const {
    return QStringLiteral(
        "Күндер филиалдың уақыт белдеуі бойынша. Соңғы күннен кейін баннер өздігінен жоғалады");
}
QString SitesTextsKk::targetGone() const {
    return QStringLiteral("Мақсат алынып тасталды");
}
// Lower case, to finish a labelled line such as those of picturesSummary; pictureDone is the
// separate message.
QString SitesTextsKk::uploaded() const {
    return QStringLiteral("жүктелді");
}
QString SitesTextsKk::whereTitle() const {
    return QStringLiteral("Қайда көрсету");
}
QString SitesTextsKk::wholeNetwork() const {
    return QStringLiteral("Желінің барлық филиалдары");
}
QString SitesTextsKk::withdraw() const {
    return QStringLiteral("Басты беттен алу");
}
QString SitesTextsKk::withdrawQuestion() const {
    return QStringLiteral("Басты беттен алу керек пе?");
}
QString SitesTextsKk::preview() const {
    return QStringLiteral("Алдын ала қарау");
}
QString SitesTextsKk::previewApp() const {
    return QStringLiteral("Қосымшада");
}
QString SitesTextsKk::noKkPicture() const {
    return QStringLiteral("Қазақша сурет жоқ: орысшасы көрсетіледі");
}
QString SitesTextsKk::inKazakh() const {
    return QStringLiteral("Қазақша");
}
QString SitesTextsKk::previewPhone() const {
    return QStringLiteral("Телефонда");
}
QString SitesTextsKk::previewComputer() const {
    return QStringLiteral("Компьютерде");
}
QString SitesTextsKk::infoPagesNote() const {
    return QStringLiteral("Басты беттегі баннер ашатын мәтіні бар беттер: жеткізу шарттары, жаңалықтар, "
                          "акция ережелері. Сайтта және қосымшада көрсетіледі");
}
QString SitesTextsKk::newPage() const {
    return QStringLiteral("Жаңа бет");
}
QString SitesTextsKk::noPages() const {
    return QStringLiteral("Әзірге беттер жоқ");
}
QString SitesTextsKk::hasKazakh() const {
    return QStringLiteral("қазақшасы бар");
}
QString SitesTextsKk::bodyMissing() const {
    return QStringLiteral("Беттің мәтінін жазыңыз");
}
QString SitesTextsKk::changesSeenAtOnce() const {
    return QStringLiteral("өзгерістер қонақтарға бірден көрінеді");
}
// "Оны" points back to the page, so the page has to be mentioned right before this text.
// bannersDisappear begins with the same sentence, typed again.
QString SitesTextsKk::guestsCannotOpen() const {
    return QStringLiteral("Қонақтар оны енді аша алмайды");
}
QString SitesTextsKk::kazakhNote() const {
    return QStringLiteral("Міндетті емес. Толтырылмаса, қазақша оқитын қонақ орысша мәтінді көреді");
}
// Asks for both fields or neither, because a title without a body would be half a translation.
// Leaving both empty is a valid choice, and kazakhNote says what the guest then reads.
QString SitesTextsKk::kkBothOrNone() const {
    return QStringLiteral("Қазақша: тақырыпты да, мәтінді де толтырыңыз немесе екеуін де бос қалдырыңыз");
}
QString SitesTextsKk::kkTitleShort() const {
    return QStringLiteral("Қазақша тақырып: кемінде 3 таңба");
}
QString SitesTextsKk::networkPageNote() const {
    return QStringLiteral("Желі беті. Оны иесі мен маркетолог өзгерте және ала алады");
}
QString SitesTextsKk::noKkVersion() const {
    return QStringLiteral("Қазақша нұсқасы жоқ: орысшасы көрсетіледі");
}
QString SitesTextsKk::pagePicture() const {
    return QStringLiteral("Беттің суреті");
}
// Ratio, sizes and the 5 MB limit are typed into the text, here and in the Russian version, and
// pagePictureShort repeats part of them. A changed limit has to be entered in each of these.
QString SitesTextsKk::pagePictureHint() const {
    return QStringLiteral("1600×900 px (16:9), кемінде 960×540. JPG, PNG немесе WebP, 5 МБ-қа дейін");
}
QString SitesTextsKk::pagePictureShort() const {
    return QStringLiteral("16:9, кемінде 960×540");
}
QString SitesTextsKk::pagePublished() const {
    return QStringLiteral("Бет жарияланды");
}
QString SitesTextsKk::pageTitle() const {
    return QStringLiteral("Мәтіні бар бет");
}
QString SitesTextsKk::pageWithdrawn() const {
    return QStringLiteral("Бет жариялаудан алынды");
}
QString SitesTextsKk::picture() const {
    return QStringLiteral("Сурет");
}
QString SitesTextsKk::pictureDone() const {
    return QStringLiteral("Сурет жүктелді");
}
QString SitesTextsKk::pictureNote() const {
    return QStringLiteral("Міндетті емес. Мәтіннің үстіндегі кең сурет");
}
QString SitesTextsKk::publishPageQuestion() const {
    return QStringLiteral("Бетті жариялау керек пе?");
}
QString SitesTextsKk::savedForGuests() const {
    return QStringLiteral("Сақталды, қонақтар жаңасын көріп тұр");
}
QString SitesTextsKk::titleAndText() const {
    return QStringLiteral("Тақырып және мәтін");
}
QString SitesTextsKk::titleAndTextNote() const {
    return QStringLiteral(
        "Абзацтарды бос жолмен бөліңіз. Мәтінді безендірудің қажеті жоқ: бет сайт стилінде көрсетіледі");
}
QString SitesTextsKk::titleKk() const {
    return QStringLiteral("Тақырып (қазақша)");
}
QString SitesTextsKk::titleMissing() const {
    return QStringLiteral("Тақырып жазыңыз: кемінде 3 таңба");
}
QString SitesTextsKk::titleRu() const {
    return QStringLiteral("Тақырып");
}
QString SitesTextsKk::whereOpens() const {
    return QStringLiteral("Қайда ашылады");
}
QString SitesTextsKk::whereOpensNote() const {
    return QStringLiteral("Басты беттегі осы бетке апаратын баннерлер");
}
QString SitesTextsKk::withdrawPage() const {
    return QStringLiteral("Жариялаудан алу");
}
QString SitesTextsKk::withdrawPageQuestion() const {
    return QStringLiteral("Бетті жариялаудан алу керек пе?");
}
QString SitesTextsKk::bodyKk() const {
    return QStringLiteral("Мәтін (қазақша)");
}
QString SitesTextsKk::bodyRu() const {
    return QStringLiteral("Мәтін (орысша)");
}
QString SitesTextsKk::draftSaved() const {
    return QStringLiteral("Жоба сақталды");
}
QString SitesTextsKk::required() const {
    return QStringLiteral("Міндетті");
}
QString SitesTextsKk::publish() const {
    return QStringLiteral("Жариялау");
}
QString SitesTextsKk::saveDraft() const {
    return QStringLiteral("Жобаны сақтау");
}
QString SitesTextsKk::moveUp() const {
    return QStringLiteral("Жоғары");
}
QString SitesTextsKk::moveDown() const {
    return QStringLiteral("Төмен");
}
QString SitesTextsKk::cityFallback() const {
    return QStringLiteral("Қала");
}
QString SitesTextsKk::branchRequired() const {
    return QStringLiteral("Кемінде бір филиалды таңдаңыз");
}
QString SitesTextsKk::whereRow() const {
    return QStringLiteral("Қайда");
}
QString SitesTextsKk::whenRow() const {
    return QStringLiteral("Кезең");
}
QString SitesTextsKk::allBranchesPlacement() const {
    return QStringLiteral("Барлық филиалдар");
}
QString SitesTextsKk::replacePicture() const {
    return QStringLiteral("Ауыстыру");
}
QString SitesTextsKk::removePicture() const {
    return QStringLiteral("Алып тастау");
}
// The endings are carried by "акциясының баннерлері" and the name stays untouched inside the
// quotes, so no ending has to be fitted to its last letter.
QString SitesTextsKk::promotionBanners(const QString& promotion) const {
    return u'«' + promotion + QStringLiteral("» акциясының баннерлері");
}
// Builds a whole phrase for each kind, because the name comes before the noun and the verb after
// it: PRODUCT with "Лагман" gives "«Лагман» позициясын ашады". Without a name the sentence isn't
// merely shorter but worded differently, so a name can't simply be appended.
QString SitesTextsKk::linkWords(const QString& kind, const std::optional<QString>& name) const {
    // Comes before the name is examined, so a leftover name has no effect when the link opens
    // nothing.
    if (kind == u"NONE"_qs)
        return QStringLiteral("Ештеңе ашпайды");
    // Worked out once for the four kinds below. The presence test stands on the left of &&, so an
    // empty optional is not dereferenced; both a missing and an empty name count as unnamed.
    const bool named = name && !name->isEmpty();
    if (kind == u"CATEGORY"_qs)
        return named ? u'«' + *name + QStringLiteral("» санатын ашады")
                     : QStringLiteral("Мәзір санатын ашады");
    if (kind == u"PRODUCT"_qs)
        return named ? u'«' + *name + QStringLiteral("» позициясын ашады")
                     : QStringLiteral("Мәзір позициясын ашады");
    if (kind == u"PAGE"_qs)
        return named ? u'«' + *name + QStringLiteral("» бетін ашады")
                     : QStringLiteral("Мәтіні бар бетті ашады");
    // Reached by PROMOTION and by any code that matched nothing above, so an unknown kind is
    // described as a promotion.
    return named ? u'«' + *name + QStringLiteral("» акциясын ашады") : QStringLiteral("Акцияны ашады");
}
QString SitesTextsKk::period(const QString& from, const QString& to) const {
    // The first day goes into the ablative, "from", and the second into the dative, which "дейін"
    // requires. Kazakh endings change with the vowels and the last sound of the word, so a fixed
    // suffix in the literal would be wrong for many dates, and _end is called for each day.
    return _end(from, KkCase::abl) + u' ' + _end(to, KkCase::dat) + QStringLiteral(" дейін");
}
// The city stays in its base form on one side of the dot, here and in the next two methods, so no
// ending has to be matched to its name.
QString SitesTextsKk::wholeCity(const QString& city) const {
    return city + QStringLiteral(" · бүкіл қала");
}
QString SitesTextsKk::allBranchesOf(const QString& city) const {
    return QStringLiteral("Барлық филиалдар · ") + city;
}
QString SitesTextsKk::cityAll(const QString& city) const {
    return city + QStringLiteral(" · барлық филиалдар");
}
const TextMap& SitesTextsKk::_variants() const {
    // Created once, on the first call, and alive until the program ends, which is what makes
    // returning a reference valid. The keys are codes and have to equal those of the Russian map;
    // only the values are translated.
    static const TextMap map{
        {u"desktop"_qs, u"Компьютердегі сайт"_qs},
        {u"mobile"_qs, u"Телефон және қосымша"_qs},
        {u"desktop-kk"_qs, u"Компьютердегі сайт · қазақша"_qs},
        {u"mobile-kk"_qs, u"Телефон және қосымша · қазақша"_qs},
    };
    return map;
}
// The last argument is a key and not a text: the entry of "mobile-kk" is the one to fall back on
// for a slot the map doesn't hold.
QString SitesTextsKk::variant(const QString& slot) const {
    return _pick(_variants(), slot, u"mobile-kk"_qs);
}
// The numbers have to stay equal to those in the Russian shapeShort: 1200×400 is 3:1 and 800×600
// is 4:3.
QString SitesTextsKk::shapeShort(bool isDesktop) const {
    return isDesktop ? QStringLiteral("3:1, кемінде 1200×400") : QStringLiteral("4:3, кемінде 800×600");
}
// The note about the Russian picture follows base as a second sentence, so base must not end in a
// full stop. When base is empty the note stands alone, without a leading dot.
QString SitesTextsKk::kkPictureHint(const QString& base) const {
    const QString rest = QStringLiteral("Болмаса, орысшасы көрсетіледі");
    return base.isEmpty() ? rest : base + QStringLiteral(". ") + rest;
}
// The slot's name opens the sentence in quotes and "суреті" takes the possessive ending, so a name
// from variant fits in unchanged.
QString SitesTextsKk::pictureUploaded(const QString& slotName) const {
    return u'«' + slotName + QStringLiteral("» суреті жүктелді");
}
QString SitesTextsKk::uploadPictures(const QString& list) const {
    return QStringLiteral("Суреттерді жүктеңіз: ") + list;
}
// The first two values get a line each and the Kazakh pair shares the third. All four are strings,
// so a wrong order compiles and merely shows the wrong state beside a label.
QString SitesTextsKk::picturesSummary(const QString& desktop, const QString& mobile, const QString& desktopKk,
                                      const QString& mobileKk) const {
    return QStringLiteral("Компьютердегі сайт: ") + desktop + QStringLiteral("\nТелефон және қосымша: ") +
           mobile + QStringLiteral("\nҚазақша: компьютер ") + desktopKk + QStringLiteral(", телефон ") +
           mobileKk;
}
// Holds an entry for NONE, which linkTarget depends on when there is nothing to name.
const TextMap& SitesTextsKk::_linkKinds() const {
    static const TextMap map{
        {u"NONE"_qs, u"Ештеңе, тек сурет"_qs}, {u"PROMOTION"_qs, u"Акция беті"_qs},
        {u"CATEGORY"_qs, u"Мәзір санаты"_qs},  {u"PRODUCT"_qs, u"Мәзір позициясы"_qs},
        {u"PAGE"_qs, u"Мәтіні бар бет"_qs},
    };
    return map;
}
QString SitesTextsKk::linkKind(const QString& kind) const {
    return _pick(_linkKinds(), kind, u"PAGE"_qs);
}
const TextMap& SitesTextsKk::_targetLabels() const {
    static const TextMap map{
        {u"PROMOTION"_qs, u"Қай акция"_qs},
        {u"CATEGORY"_qs, u"Мәзір санаты"_qs},
        {u"PRODUCT"_qs, u"Мәзір позициясы"_qs},
        {u"PAGE"_qs, u"Бет"_qs},
    };
    return map;
}
// A label for choosing the target, so it makes sense only for a kind that has one. NONE is absent
// from the map, and PAGE is the key given as the fallback.
QString SitesTextsKk::targetLabel(const QString& kind) const {
    return _pick(_targetLabels(), kind, u"PAGE"_qs);
}
// Each text says why there is nothing to choose from, and so repeats the condition a target meets:
// seen by all guests, switched on, or published. If such a condition changes, its sentence has to
// follow.
const TextMap& SitesTextsKk::_noTargetTexts() const {
    static const TextMap map{
        {u"PROMOTION"_qs, u"Барлық қонақ көретін белсенді акция жоқ"_qs},
        {u"CATEGORY"_qs, u"Мәзірде қосулы санат жоқ"_qs},
        {u"PRODUCT"_qs, u"Мәзірде қосулы позиция жоқ"_qs},
        {u"PAGE"_qs, u"Әзірге жарияланған бет жоқ"_qs},
    };
    return map;
}
QString SitesTextsKk::noTargets(const QString& kind) const {
    return _pick(_noTargetTexts(), kind, u"PAGE"_qs);
}
// One request per kind that needs a target. NONE is left out because a banner that is only a
// picture has nothing to pick.
const TextMap& SitesTextsKk::_linkMissingTexts() const {
    static const TextMap map{
        {u"PROMOTION"_qs, u"Акцияны таңдаңыз"_qs},
        {u"CATEGORY"_qs, u"Мәзір санатын таңдаңыз"_qs},
        {u"PRODUCT"_qs, u"Мәзір позициясын таңдаңыз"_qs},
        {u"PAGE"_qs, u"Мәтіні бар бетті таңдаңыз"_qs},
    };
    return map;
}
QString SitesTextsKk::linkMissing(const QString& kind) const {
    return _pick(_linkMissingTexts(), kind, u"PAGE"_qs);
}
// Doesn't reuse the labels of linkKind for a named target, because the noun after a name takes a
// possessive ending: CATEGORY is "Мәзір санаты" as a label, but with the name "Сорпалар" the
// result is "«Сорпалар» санаты".
QString SitesTextsKk::linkTarget(const QString& kind, const QString& name) const {
    // Only this kind goes without a name, so the plain label is returned and the name ignored.
    if (kind == u"NONE"_qs)
        return linkKind(kind);
    // Built once for all the kinds below. It isn't tested for being empty, so a target name is
    // expected here.
    const QString quoted = u'«' + name + u'»';
    if (kind == u"CATEGORY"_qs)
        return quoted + QStringLiteral(" санаты");
    if (kind == u"PRODUCT"_qs)
        return quoted + QStringLiteral(" позициясы");
    if (kind == u"PAGE"_qs)
        return quoted + QStringLiteral(" беті");
    // Serves PROMOTION and also any unrecognised code, the same choice that linkWords makes at its
    // end.
    return quoted + QStringLiteral(" акциясы");
}
// "Бастап" requires the ablative, so the ending is fitted to the day before the word is added.
QString SitesTextsKk::fromDay(const QString& day) const {
    return _end(day, KkCase::abl) + QStringLiteral(" бастап");
}
// "Дейін" requires the dative, and not the ablative used in fromDay; swapping the two cases would
// give a phrase that isn't Kazakh.
QString SitesTextsKk::toDay(const QString& day) const {
    return _end(day, KkCase::dat) + QStringLiteral(" дейін");
}
QString SitesTextsKk::periodOfBranch(const QString& from, const QString& to) const {
    // Naming the class calls this very version of period with no virtual dispatch, so the Kazakh
    // dates get a Kazakh ending.
    return SitesTextsKk::period(from, to) + QStringLiteral(", филиал уақыты бойынша");
}
// The limit comes first, because the phrase means "of 60 characters, 12": 12 and 60 give "60
// таңбаның 12". The parameters keep the Russian order, current before max, so callers pass them
// the same way for both languages.
QString SitesTextsKk::counter(int current, int max) const {
    return textsCount(max) + QStringLiteral(" таңбаның ") + textsCount(current);
}
QString SitesTextsKk::captionIs(const QString& caption) const {
    return QStringLiteral("Жазба: ") + caption;
}
QString SitesTextsKk::pageOf(const std::optional<QString>& city) const {
    // Without a city, or with an empty name, the page belongs to the whole network. Leaving here
    // also makes the dereference below valid.
    if (!city || city->isEmpty())
        return QStringLiteral("Желі беті");
    // The genitive ending goes on "қаласының", so the city name is used as it is: "Алматы
    // қаласының беті".
    return *city + QStringLiteral(" қаласының беті");
}
const TextMap& SitesTextsKk::_pageStatuses() const {
    static const TextMap map{
        {u"PUBLISHED"_qs, u"Жарияланған"_qs},
        {u"WITHDRAWN"_qs, u"Жариялаудан алынған"_qs},
    };
    return map;
}
// A draft has no key of its own; it is whatever the map doesn't hold, so a new state without an
// entry would also read as a draft.
QString SitesTextsKk::pageStatus(const QString& state) const {
    return _pageStatuses().value(state).value_or(QStringLiteral("Жоба"));
}
// Kazakh has no gender, so PUBLISHED reads the same as in _pageStatuses. WITHDRAWN still differs,
// since a banner leaves the main page while a page leaves publication, and this keeps the maps
// separate.
const TextMap& SitesTextsKk::_pageBannerStatuses() const {
    static const TextMap map{
        {u"PUBLISHED"_qs, u"Жарияланған"_qs},
        {u"WITHDRAWN"_qs, u"Басты беттен алынды"_qs},
    };
    return map;
}
QString SitesTextsKk::pageBannerStatus(const QString& state) const {
    return _pageBannerStatuses().value(state).value_or(QStringLiteral("Жоба"));
}
// Kazakh keeps a noun singular after a number, yet the heading here is plural; with the count set
// after a colon, one text fits any number.
QString SitesTextsKk::openedByBanners(int count) const {
    return QStringLiteral("Ашатын баннерлер: ") + textsCount(count);
}
// The names of the banners come last, already joined by the caller. The text promises a list, so
// it suits a page that banners do lead to; guestsCannotOpen is the version without one.
QString SitesTextsKk::bannersDisappear(const QString& list) const {
    return QStringLiteral("Қонақтар оны енді аша алмайды. Оған апаратын баннерлер басты беттен жоғалады: ") +
           list;
}
QString SitesTextsKk::publishPageBody(const QString& title, bool hasKazakh) const {
    // The choice has to stay in parentheses, since + is evaluated before ?: and would otherwise
    // swallow the condition. The part for a page without Kazakh repeats noKkVersion.
    return u'«' + title +
           QStringLiteral("» сайтта және қосымшада пайда болады, оны баннер арқылы ашуға болады. ") +
           (hasKazakh ? QStringLiteral("Қазақша нұсқасы бар")
                      : QStringLiteral("Қазақша нұсқасы жоқ: орысшасы көрсетіледі"));
}
// Actual size first, with one decimal, then the whole-number limit. The words about the limit
// stand on both sides of the number, so it can't be moved to the end of the text.
QString SitesTextsKk::fileTooBig(qint64 sizeBytes, int maxMb) const {
    return QStringLiteral("Файл ") + _megabytes(sizeBytes) + QStringLiteral(" МБ: ең көбі ") +
           textsCount(maxMb) + QStringLiteral(" МБ болуы керек. Суретті JPG немесе WebP форматында сақтаңыз");
}
// Width before height, as in the size hints, so the result can be compared with them at a glance:
// 1600 and 900 belong to the 16:9 shape that pagePictureHint asks for.
QString SitesTextsKk::pictureSize(int width, int height) const {
    return QStringLiteral("Жүктелді: ") + textsCount(width) + u'×' + textsCount(height);
}

// Texts no screen quotes: worded after the member and the screen that shows it.
QString SitesTextsKk::cityPlacement() const {
    return QStringLiteral("Бүкіл қала");
}
