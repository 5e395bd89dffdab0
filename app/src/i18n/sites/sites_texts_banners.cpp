// Guest-site banners and info pages: the banner list, editor and preview, and the info pages.
#include "i18n/sites/sites_texts.h"

// The plain getters from here down to removePicture each return one fixed string. QStringLiteral
// lays its data out at compile time, so a call copies no characters and depends on no state. Some
// of these words are typed again in the maps and sentence builders further down, so a reworded
// status or hint has to be looked up there too.
QString SitesTexts::bannerTitle() const {
    return QStringLiteral("Баннер на главной");
}
// Names the same five outcomes of a tap that _linkKinds holds. A new kind has to be added here, in
// linkNote, in linkWords, in _linkKinds and in the three maps of target texts. The adjacent
// literals join with nothing between them, so the space that ends a piece is what keeps two words
// apart.
QString SitesTexts::bannersNote() const {
    return QStringLiteral("Картинки вверху главной сайта и меню приложения. Показываются по порядку, каждый "
                          "в свой период; по окончании баннер пропадает сам. По нажатию баннер открывает "
                          "акцию, раздел меню, блюдо, страницу с текстом или ничего");
}
QString SitesTexts::newBanner() const {
    return QStringLiteral("Новый баннер");
}
QString SitesTexts::noBanners() const {
    return QStringLiteral(
        "Баннеров нет. Пока их нет, на главной сайта баннер о ресторане, в приложении карточки акций");
}
QString SitesTexts::infoPages() const {
    return QStringLiteral("Страницы с текстом");
}
QString SitesTexts::bannerLive() const {
    return QStringLiteral("На главной");
}
// The same words stand as a separate literal under WITHDRAWN in _pageBannerStatuses; change both
// together, or one state will read differently in two places.
QString SitesTexts::bannerWithdrawn() const {
    return QStringLiteral("Снят с главной");
}
QString SitesTexts::bannerWaits() const {
    return QStringLiteral("Ждёт первого дня");
}
QString SitesTexts::bannerNotEverywhere() const {
    return QStringLiteral("Не везде");
}
QString SitesTexts::bannerHidden() const {
    return QStringLiteral("Не показывается");
}
QString SitesTexts::bannerEnded() const {
    return QStringLiteral("Период закончился");
}
// pageStatus and pageBannerStatus type this word again as their fallback, so a new wording has to
// go there as well.
QString SitesTexts::draft() const {
    return QStringLiteral("Черновик");
}
QString SitesTexts::viewOnly() const {
    return QStringLiteral("Только просмотр");
}
// Short form of networkBannerNote. Both spell out the two roles as plain text, so a change in who
// may edit a network banner has to be carried into each, and into networkPageNote.
QString SitesTexts::networkBannerReadOnly() const {
    return QStringLiteral("Баннер сети: меняют собственник и маркетолог");
}
QString SitesTexts::noPicture() const {
    return QStringLiteral("Нет картинки");
}
QString SitesTexts::upload() const {
    return QStringLiteral("Загрузить");
}
QString SitesTexts::altKk() const {
    return QStringLiteral("Подпись на казахском");
}
QString SitesTexts::altKkHelp() const {
    return QStringLiteral("Необязательно. Если пусто, покажется русская");
}
// As worded, an empty caption and one of 3 characters are both fine, while 1 or 2 characters call
// for this message. altKkHelp tells what guests get when the field stays empty.
QString SitesTexts::altKkShort() const {
    return QStringLiteral("Подпись на казахском: от 3 знаков или пусто");
}
QString SitesTexts::altMissing() const {
    return QStringLiteral("Напишите подпись к картинке: что на баннере");
}
QString SitesTexts::altRu() const {
    return QStringLiteral("Подпись к картинке");
}
QString SitesTexts::bannerWithdrawnDone() const {
    return QStringLiteral("Баннер снят с главной");
}
QString SitesTexts::caption() const {
    return QStringLiteral("Подпись");
}
QString SitesTexts::captionNote() const {
    return QStringLiteral("Что на баннере, словами: её читают незрячим гостям и поисковики");
}
QString SitesTexts::computer() const {
    return QStringLiteral("Компьютер");
}
QString SitesTexts::foreignBranchesNote() const {
    return QStringLiteral(
        "Баннер показывается и в филиалах, где у вас нет права на баннеры: только просмотр");
}
QString SitesTexts::guestDoesNotSee() const {
    return QStringLiteral("Гость не видит баннер");
}
QString SitesTexts::inKazakhOptional() const {
    return QStringLiteral("На казахском, необязательно: если нет, покажется русская");
}
QString SitesTexts::inRussianRequired() const {
    return QStringLiteral("На русском, обязательно");
}
// States the rule that has to hold, and equal days satisfy it: 5 May to 5 May is a one-day period,
// 5 May to 4 May is not.
QString SitesTexts::lastBeforeFirst() const {
    return QStringLiteral("Последний день показа не раньше первого");
}
QString SitesTexts::linkNote() const {
    return QStringLiteral(
        "Баннер может быть просто картинкой или вести на акцию, раздел меню, блюдо или страницу с текстом");
}
QString SitesTexts::linkTitle() const {
    return QStringLiteral("Что открывается по нажатию");
}
QString SitesTexts::networkBannerNote() const {
    return QStringLiteral("Баннер на всю сеть. Менять и снимать его могут собственник и маркетолог");
}
QString SitesTexts::onTap() const {
    return QStringLiteral("По нажатию");
}
QString SitesTexts::phoneAndApp() const {
    return QStringLiteral("Телефон и приложение");
}
QString SitesTexts::pickBranches() const {
    return QStringLiteral("Выбрать филиалы");
}
QString SitesTexts::pictures() const {
    return QStringLiteral("Картинки");
}
QString SitesTexts::picturesNote() const {
    return QStringLiteral("Широкая картинка для сайта на компьютере, вторая для телефона и приложения");
}
QString SitesTexts::publishQuestion() const {
    return QStringLiteral("Опубликовать на главной?");
}
QString SitesTexts::publishedNote() const {
    return QStringLiteral("Сохранённые изменения сразу видны на главной");
}
QString SitesTexts::savedLive() const {
    return QStringLiteral("Сохранено, на главной уже новое");
}
QString SitesTexts::showPeriod() const {
    return QStringLiteral("Период показа");
}
// The days belong to the branch's own time zone, so one period can begin at different moments in
// two branches. periodOfBranch adds the same reminder to the dates themselves.
QString SitesTexts::showPeriodNote() const {
    return QStringLiteral("Дни по часовому поясу филиала. После последнего дня баннер пропадает сам");
}
QString SitesTexts::targetGone() const {
    return QStringLiteral("Цель снята");
}
// Lower case and feminine, to agree with "картинка": it reads as the tail of a labelled line, like
// those that picturesSummary builds, and not as a message of its own. pictureDone is the full
// sentence.
QString SitesTexts::uploaded() const {
    return QStringLiteral("загружена");
}
QString SitesTexts::whereTitle() const {
    return QStringLiteral("Где показывать");
}
QString SitesTexts::wholeNetwork() const {
    return QStringLiteral("Все филиалы сети");
}
QString SitesTexts::withdraw() const {
    return QStringLiteral("Снять с главной");
}
QString SitesTexts::withdrawQuestion() const {
    return QStringLiteral("Снять с главной?");
}
QString SitesTexts::preview() const {
    return QStringLiteral("Предпросмотр");
}
QString SitesTexts::previewApp() const {
    return QStringLiteral("Приложение");
}
QString SitesTexts::noKkPicture() const {
    return QStringLiteral("Казахской картинки нет: покажется русская");
}
QString SitesTexts::inKazakh() const {
    return QStringLiteral("На казахском");
}
QString SitesTexts::previewPhone() const {
    return QStringLiteral("Телефон");
}
// Same Russian word as computer(), but the Kazakh texts of the two differ, so replacing one getter
// with the other would put the wrong form on a Kazakh screen.
QString SitesTexts::previewComputer() const {
    return QStringLiteral("Компьютер");
}
QString SitesTexts::infoPagesNote() const {
    return QStringLiteral("Страницы с текстом, которые открывает баннер на главной: условия доставки, "
                          "новости, правила акции. Показываются на сайте и в приложении");
}
QString SitesTexts::newPage() const {
    return QStringLiteral("Новая страница");
}
QString SitesTexts::noPages() const {
    return QStringLiteral("Страниц пока нет");
}
QString SitesTexts::hasKazakh() const {
    return QStringLiteral("есть на казахском");
}
QString SitesTexts::bodyMissing() const {
    return QStringLiteral("Напишите текст страницы");
}
QString SitesTexts::changesSeenAtOnce() const {
    return QStringLiteral("изменения сразу видны гостям");
}
// The pronoun "её" stands for the page, so the text needs the page named just before it, as
// withdrawPageQuestion does. bannersDisappear opens with the same sentence.
QString SitesTexts::guestsCannotOpen() const {
    return QStringLiteral("Гости больше не смогут её открыть");
}
QString SitesTexts::kazakhNote() const {
    return QStringLiteral("Необязательно. Если не заполнить, гость на казахском увидит русский текст");
}
// Title and body form a pair: both filled or both empty is accepted by this wording, one without
// the other is not. With both empty, kazakhNote promises the Russian text to a Kazakh reader.
QString SitesTexts::kkBothOrNone() const {
    return QStringLiteral("На казахском: заполните и заголовок, и текст, или оставьте оба пустыми");
}
QString SitesTexts::kkTitleShort() const {
    return QStringLiteral("Заголовок на казахском: от 3 знаков");
}
QString SitesTexts::networkPageNote() const {
    return QStringLiteral("Страница сети. Менять и снимать её могут собственник и маркетолог");
}
QString SitesTexts::noKkVersion() const {
    return QStringLiteral("Казахского варианта нет: покажется русский");
}
QString SitesTexts::pagePicture() const {
    return QStringLiteral("Картинка страницы");
}
// The limits are plain text here and are computed from nothing. Both sizes keep the stated shape:
// 1600 / 900 and 960 / 540 each equal 16 / 9. pagePictureShort repeats the ratio and the lower
// size, so the two have to change together.
QString SitesTexts::pagePictureHint() const {
    return QStringLiteral("1600×900 px (16:9), не меньше 960×540. JPG, PNG или WebP до 5 МБ");
}
QString SitesTexts::pagePictureShort() const {
    return QStringLiteral("16:9, от 960×540");
}
QString SitesTexts::pagePublished() const {
    return QStringLiteral("Страница опубликована");
}
QString SitesTexts::pageTitle() const {
    return QStringLiteral("Страница с текстом");
}
QString SitesTexts::pageWithdrawn() const {
    return QStringLiteral("Страница снята с публикации");
}
QString SitesTexts::picture() const {
    return QStringLiteral("Картинка");
}
QString SitesTexts::pictureDone() const {
    return QStringLiteral("Картинка загружена");
}
QString SitesTexts::pictureNote() const {
    return QStringLiteral("Необязательно. Широкая картинка над текстом");
}
QString SitesTexts::publishPageQuestion() const {
    return QStringLiteral("Опубликовать страницу?");
}
QString SitesTexts::savedForGuests() const {
    return QStringLiteral("Сохранено, гости уже видят новое");
}
QString SitesTexts::titleAndText() const {
    return QStringLiteral("Заголовок и текст");
}
QString SitesTexts::titleAndTextNote() const {
    return QStringLiteral(
        "Абзацы разделяйте пустой строкой. Оформление текста не нужно: страница покажется в стиле сайта");
}
QString SitesTexts::titleKk() const {
    return QStringLiteral("Заголовок на казахском");
}
QString SitesTexts::titleMissing() const {
    return QStringLiteral("Напишите заголовок: от 3 знаков");
}
QString SitesTexts::titleRu() const {
    return QStringLiteral("Заголовок");
}
QString SitesTexts::whereOpens() const {
    return QStringLiteral("Где открывается");
}
QString SitesTexts::whereOpensNote() const {
    return QStringLiteral("Баннеры на главной, которые ведут на эту страницу");
}
QString SitesTexts::withdrawPage() const {
    return QStringLiteral("Снять с публикации");
}
QString SitesTexts::withdrawPageQuestion() const {
    return QStringLiteral("Снять страницу с публикации?");
}
QString SitesTexts::bodyKk() const {
    return QStringLiteral("Текст на казахском");
}
QString SitesTexts::bodyRu() const {
    return QStringLiteral("Текст");
}
QString SitesTexts::draftSaved() const {
    return QStringLiteral("Черновик сохранён");
}
QString SitesTexts::required() const {
    return QStringLiteral("Обязательно");
}
QString SitesTexts::publish() const {
    return QStringLiteral("Опубликовать");
}
QString SitesTexts::saveDraft() const {
    return QStringLiteral("Сохранить черновик");
}
QString SitesTexts::moveUp() const {
    return QStringLiteral("Выше");
}
QString SitesTexts::moveDown() const {
    return QStringLiteral("Ниже");
}
QString SitesTexts::cityFallback() const {
    return QStringLiteral("Город");
}
QString SitesTexts::branchRequired() const {
    return QStringLiteral("Выберите хотя бы один филиал");
}
QString SitesTexts::whereRow() const {
    return QStringLiteral("Где");
}
QString SitesTexts::whenRow() const {
    return QStringLiteral("Период");
}
QString SitesTexts::allBranchesPlacement() const {
    return QStringLiteral("Все филиалы");
}
QString SitesTexts::replacePicture() const {
    return QStringLiteral("Заменить");
}
QString SitesTexts::removePicture() const {
    return QStringLiteral("Убрать");
}
// The case ending sits on "акции", so the promotion's name can go in undeclined, whatever its
// form.
QString SitesTexts::promotionBanners(const QString& promotion) const {
    return QStringLiteral("Баннеры акции «") + promotion + u'»';
}
// Describes a link in one phrase: PROMOTION with the name "Лето" gives "Открывает акцию «Лето»",
// and without a name just "Открывает акцию". Codes are compared exactly, including letter case.
QString SitesTexts::linkWords(const QString& kind, const std::optional<QString>& name) const {
    // Leaves before the name is looked at, so a name still held from an earlier choice can't
    // appear beside a link that opens nothing.
    if (kind == u"NONE"_qs)
        return QStringLiteral("Ничего не открывает");
    // The promotion wording is the starting value, so it serves PROMOTION and also any code not
    // tested below. linkKind differs here: its fallback is the page text.
    QString words = QStringLiteral("Открывает акцию");
    if (kind == u"CATEGORY"_qs)
        words = QStringLiteral("Открывает категорию");
    else if (kind == u"PRODUCT"_qs)
        words = QStringLiteral("Открывает позицию");
    else if (kind == u"PAGE"_qs)
        words = QStringLiteral("Открывает страницу");
    // A missing name and an empty one are treated alike, which avoids a phrase ending in empty
    // quotes. The test for presence has to come first, since reading an empty optional is
    // undefined behaviour.
    if (name && !name->isEmpty())
        words += QStringLiteral(" «") + *name + u'»';
    return words;
}
// Starts in lower case so that it can stand inside a sentence. The Russian "по" takes in the last
// day, in line with showPeriodNote, where the banner goes only after that day.
QString SitesTexts::period(const QString& from, const QString& to) const {
    return QStringLiteral("с ") + from + QStringLiteral(" по ") + to;
}
// The dot separates the city from the rest, so its name needs no case ending. wholeCity,
// allBranchesOf and cityAll give three distinct labels for one city: "Алматы · весь город", "Все
// филиалы · Алматы" and "Алматы · все филиалы".
QString SitesTexts::wholeCity(const QString& city) const {
    return city + QStringLiteral(" · весь город");
}
QString SitesTexts::allBranchesOf(const QString& city) const {
    return QStringLiteral("Все филиалы · ") + city;
}
QString SitesTexts::cityAll(const QString& city) const {
    return city + QStringLiteral(" · все филиалы");
}
const TextMap& SitesTexts::_variants() const {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid; the language makes that first initialisation thread-safe. The other map getters below
    // work the same way.
    static const TextMap map{
        {u"desktop"_qs, u"Сайт, компьютер"_qs},
        {u"mobile"_qs, u"Телефон и приложение"_qs},
        {u"desktop-kk"_qs, u"Сайт, компьютер · на казахском"_qs},
        {u"mobile-kk"_qs, u"Телефон и приложение · на казахском"_qs},
    };
    return map;
}
// A slot code outside the four keys gets the text of "mobile-kk", so a new picture slot without an
// entry would show under that name and not as a blank.
QString SitesTexts::variant(const QString& slot) const {
    return _pick(_variants(), slot, u"mobile-kk"_qs);
}
// Ratio and lower limit have to agree: 1200 / 400 is 3:1 and 800 / 600 is 4:3. Change them as a
// pair.
QString SitesTexts::shapeShort(bool isDesktop) const {
    return isDesktop ? QStringLiteral("3:1, от 1200×400") : QStringLiteral("4:3, от 800×600");
}
// Joins the hint and the fallback note as two sentences, so base must come without its own full
// stop: "4:3, от 800×600" becomes "4:3, от 800×600. Если нет, покажется русская". With an empty
// base the separator is dropped, or the text would start with a stray dot.
QString SitesTexts::kkPictureHint(const QString& base) const {
    const QString rest = QStringLiteral("Если нет, покажется русская");
    return base.isEmpty() ? rest : base + QStringLiteral(". ") + rest;
}
QString SitesTexts::pictureUploaded(const QString& slotName) const {
    return QStringLiteral("Картинка «") + slotName + QStringLiteral("» загружена");
}
QString SitesTexts::uploadPictures(const QString& list) const {
    return QStringLiteral("Загрузите картинки: ") + list;
}
// Gives three lines, with both Kazakh pictures sharing the last one. The four arguments have the
// same type, so the compiler won't notice a swap: the order is desktop, mobile, then the Kazakh
// pair in that same order.
QString SitesTexts::picturesSummary(const QString& desktop, const QString& mobile, const QString& desktopKk,
                                    const QString& mobileKk) const {
    return QStringLiteral("Сайт, компьютер: ") + desktop + QStringLiteral("\nТелефон и приложение: ") +
           mobile + QStringLiteral("\nНа казахском: компьютер ") + desktopKk + QStringLiteral(", телефон ") +
           mobileKk;
}
const TextMap& SitesTexts::_linkKinds() const {
    static const TextMap map{
        {u"NONE"_qs, u"Ничего, только картинка"_qs}, {u"PROMOTION"_qs, u"Акция"_qs},
        {u"CATEGORY"_qs, u"Категория меню"_qs},      {u"PRODUCT"_qs, u"Позиция меню"_qs},
        {u"PAGE"_qs, u"Страница с текстом"_qs},
    };
    return map;
}
// A code that _linkKinds lacks is worded as PAGE. NONE has an entry of its own here, unlike in the
// three maps that follow.
QString SitesTexts::linkKind(const QString& kind) const {
    return _pick(_linkKinds(), kind, u"PAGE"_qs);
}
const TextMap& SitesTexts::_targetLabels() const {
    static const TextMap map{
        {u"PROMOTION"_qs, u"Акция"_qs},
        {u"CATEGORY"_qs, u"Категория меню"_qs},
        {u"PRODUCT"_qs, u"Позиция меню"_qs},
        {u"PAGE"_qs, u"Страница"_qs},
    };
    return map;
}
// NONE is not a key of _targetLabels, since a plain picture has no target to label. Passing it
// would return the label of PAGE, so the kind has to be tested before the call.
QString SitesTexts::targetLabel(const QString& kind) const {
    return _pick(_targetLabels(), kind, u"PAGE"_qs);
}
const TextMap& SitesTexts::_noTargetTexts() const {
    static const TextMap map{
        {u"PROMOTION"_qs, u"Нет действующих акций, которые видят все гости"_qs},
        {u"CATEGORY"_qs, u"В меню нет включённых категорий"_qs},
        {u"PRODUCT"_qs, u"В меню нет включённых позиций"_qs},
        {u"PAGE"_qs, u"Опубликованных страниц пока нет"_qs},
    };
    return map;
}
// Explains an empty list of targets, and the wording carries the condition for getting into it: a
// running promotion open to all guests, a category or item switched on, a published page. NONE
// would get the page text.
QString SitesTexts::noTargets(const QString& kind) const {
    return _pick(_noTargetTexts(), kind, u"PAGE"_qs);
}
const TextMap& SitesTexts::_linkMissingTexts() const {
    static const TextMap map{
        {u"PROMOTION"_qs, u"Выберите акцию"_qs},
        {u"CATEGORY"_qs, u"Выберите категорию меню"_qs},
        {u"PRODUCT"_qs, u"Выберите позицию меню"_qs},
        {u"PAGE"_qs, u"Выберите страницу с текстом"_qs},
    };
    return map;
}
// Asks for the target that the chosen kind still needs. NONE needs none, and if passed it would
// ask for a page.
QString SitesTexts::linkMissing(const QString& kind) const {
    return _pick(_linkMissingTexts(), kind, u"PAGE"_qs);
}
// Puts the label of linkKind before the quoted name: CATEGORY with "Супы" gives "Категория меню
// «Супы»". The name isn't tested for being empty as it is in linkWords, so a real one is expected
// for a kind other than NONE.
QString SitesTexts::linkTarget(const QString& kind, const QString& name) const {
    if (kind == u"NONE"_qs)
        return linkKind(kind);
    return linkKind(kind) + QStringLiteral(" «") + name + u'»';
}
// Capitalised, unlike the same words in period, so this and toDay can open a line by themselves.
// The day is inserted as given and has to arrive already formatted.
QString SitesTexts::fromDay(const QString& day) const {
    return QStringLiteral("С ") + day;
}
QString SitesTexts::toDay(const QString& day) const {
    return QStringLiteral("По ") + day;
}
QString SitesTexts::periodOfBranch(const QString& from, const QString& to) const {
    // The class name before period picks this class's version without virtual dispatch, so the
    // dates and the Russian ending stay in one language.
    return SitesTexts::period(from, to) + QStringLiteral(", по времени филиала");
}
// Current value first, then the limit: 12 and 60 read "12 из 60". The Kazakh text turns this order
// round, so a caller can't rely on the position of either number.
QString SitesTexts::counter(int current, int max) const {
    return textsCount(current) + QStringLiteral(" из ") + textsCount(max);
}
QString SitesTexts::captionIs(const QString& caption) const {
    return QStringLiteral("Подпись: ") + caption;
}
QString SitesTexts::pageOf(const std::optional<QString>& city) const {
    // No city at all and an empty city name both mean a page of the whole network. The test also
    // guards the dereference below.
    if (!city || city->isEmpty())
        return QStringLiteral("Страница сети");
    return QStringLiteral("Страница города ") + *city;
}
// Feminine forms, agreeing with "страница"; _pageBannerStatuses holds the masculine ones for
// "баннер". That is why the two maps can't be merged even though their keys match.
const TextMap& SitesTexts::_pageStatuses() const {
    static const TextMap map{
        {u"PUBLISHED"_qs, u"Опубликована"_qs},
        {u"WITHDRAWN"_qs, u"Снята с публикации"_qs},
    };
    return map;
}
// A state other than the two keys reads as a draft, an unknown code included. The fallback is a
// text and not another key, so the lookup is done directly and not through _pick.
QString SitesTexts::pageStatus(const QString& state) const {
    return _pageStatuses().value(state).value_or(QStringLiteral("Черновик"));
}
const TextMap& SitesTexts::_pageBannerStatuses() const {
    static const TextMap map{
        {u"PUBLISHED"_qs, u"Опубликован"_qs},
        {u"WITHDRAWN"_qs, u"Снят с главной"_qs},
    };
    return map;
}
QString SitesTexts::pageBannerStatus(const QString& state) const {
    return _pageBannerStatuses().value(state).value_or(QStringLiteral("Черновик"));
}
// The number follows a colon because Russian would otherwise need three forms of the noun, for 1,
// 2 and 5 banners. This order suits any count, zero too.
QString SitesTexts::openedByBanners(int count) const {
    return QStringLiteral("Открывают баннеры: ") + textsCount(count);
}
// Goes further than guestsCannotOpen by naming the banners that vanish along with the page. The
// list comes ready-joined and closes the text, so an empty one would leave it hanging after the
// colon.
QString SitesTexts::bannersDisappear(const QString& list) const {
    return QStringLiteral(
               "Гости больше не смогут её открыть. Баннеры, которые ведут на неё, пропадут с главной: ") +
           list;
}
QString SitesTexts::publishPageBody(const QString& title, bool hasKazakh) const {
    // The parentheses round the choice are needed: + binds tighter than ?:, so without them the
    // whole joined text would become the condition. The second variant repeats noKkVersion.
    return u'«' + title +
           QStringLiteral("» появится на сайте и в приложении, её можно будет открыть баннером. ") +
           (hasKazakh ? QStringLiteral("Есть вариант на казахском")
                      : QStringLiteral("Казахского варианта нет: покажется русский"));
}
// The size is shown with one decimal and the limit as a whole number: 5 767 168 bytes against 5
// starts "Файл 5,5 МБ: можно не больше 5 МБ". The limit is passed in here, while pagePictureHint
// has its 5 typed into the text.
QString SitesTexts::fileTooBig(qint64 sizeBytes, int maxMb) const {
    return QStringLiteral("Файл ") + _megabytes(sizeBytes) + QStringLiteral(" МБ: можно не больше ") +
           textsCount(maxMb) + QStringLiteral(" МБ. Сохраните картинку в JPG или WebP");
}
QString SitesTexts::pictureSize(int width, int height) const {
    return QStringLiteral("Загружена ") + textsCount(width) + u'×' + textsCount(height);
}

// Looks up code, then otherwise, then settles for an empty string, so a caller gets a text and no
// error even when both keys are absent. value_or takes a ready value, so the second lookup runs on
// each call, also when the first one succeeds.
QString SitesTexts::_pick(const TextMap& map, const QString& code, const QString& otherwise) {
    return map.value(code).value_or(map.value(otherwise).value_or(QString()));
}

// Megabytes of 1 048 576 bytes with one decimal and a comma, rounded half up in whole numbers.
QString SitesTexts::_megabytes(qint64 bytes) {
    constexpr qint64 mebibyte = 1048576;
    // A negative size would leave a negative remainder and put a minus sign after the comma, so it
    // counts as zero.
    const qint64 size = qMax<qint64>(bytes, 0);
    // Whole megabytes and the remainder are scaled separately, so a huge size isn't multiplied by
    // ten and can't overflow. Adding half a megabyte before the division does the rounding: 262
    // 144 bytes give (2 621 440 + 524 288) / 1 048 576 = 3 tenths.
    const qint64 tenths = size / mebibyte * 10 + (size % mebibyte * 10 + mebibyte / 2) / mebibyte;
    // Splitting after the rounding lets a carry reach the whole part: 1 048 575 bytes make 10
    // tenths and read "1,0". The decimal is printed even when it is zero.
    return QString::number(tenths / 10) + u',' + QString::number(tenths % 10);
}

// Texts no screen quotes: worded after the member and the screen that shows it.
QString SitesTexts::cityPlacement() const {
    return QStringLiteral("Весь город");
}
