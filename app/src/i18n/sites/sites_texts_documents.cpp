// Site documents and contacts: the policies, the offer and their versions, and the contacts page.
#include "i18n/sites/sites_texts.h"

// Returns the Russian wording for the document and contact screens as ready QStrings. Fixed labels
// and notes are single literals; the methods that take an argument join it, as given, to the
// literals around it, so formatting and checks of the value are up to the caller. newVersionOf()
// is the one that goes through a table: it looks a document code up in _newVersionTitles(). Apart
// from that table, built on first use and then only read, nothing is kept between calls, so no
// order of calls is needed.
QString SitesTexts::policy() const {
    return QStringLiteral("Политика конфиденциальности");
}
QString SitesTexts::offer() const {
    return QStringLiteral("Публичная оферта");
}
QString SitesTexts::staffPolicy() const {
    return QStringLiteral("Политика для сотрудников");
}
QString SitesTexts::contacts() const {
    return QStringLiteral("Контакты");
}
QString SitesTexts::documentNotLoaded() const {
    return QStringLiteral("Не получилось загрузить документ");
}
QString SitesTexts::earlierVersions() const {
    return QStringLiteral("Прежние версии");
}
QString SitesTexts::initialText() const {
    return QStringLiteral("начальный текст");
}
QString SitesTexts::noOffer() const {
    return QStringLiteral("Оферта ещё не опубликована: на сайте страница оферты пустая.");
}
QString SitesTexts::noPolicy() const {
    return QStringLiteral("Политика ещё не опубликована: гости видят временный текст.");
}
QString SitesTexts::noStaffPolicy() const {
    // The compiler joins the adjacent literals into one, with no line break or gap between them:
    // each piece but the last must end with its own space, or two words run together.
    return QStringLiteral("Это документ о том, как сеть обрабатывает данные своих сотрудников и курьеров: "
                          "смены, табель, зарплату, фото чек-листов, геопозицию курьера на заказе. Текст "
                          "пишет юрист сети. Политика для гостей не подходит: в ней другие данные и другие "
                          "цели. Пока политики нет, сотрудники принимают короткое уведомление Ovelka.");
}
QString SitesTexts::noStaffPolicyTitle() const {
    return QStringLiteral("Политика для сотрудников ещё не опубликована");
}
QString SitesTexts::offerNote() const {
    return QStringLiteral("Оферту гость принимает, оформляя заказ: ссылка на неё в строке над кнопкой "
                          "оформления и в подвале сайта.");
}
// Makes two promises about a new version: guests can read it at once, but those who accepted the
// previous one are asked again only at their next sign-in. staffPolicyNote() repeats the rule for
// staff, so a change of the rule touches both.
QString SitesTexts::policyNote() const {
    return QStringLiteral("Гость принимает политику при входе. Новая версия видна сразу; принявшие прежнюю "
                          "примут новую при следующем входе.");
}
QString SitesTexts::staffPolicyNote() const {
    return QStringLiteral("Сотрудники и курьеры принимают её при входе в приложения и в Zorizezo. Новая "
                          "версия видна сразу; принявшие прежнюю примут новую при следующем входе.");
}
QString SitesTexts::versionPublished() const {
    return QStringLiteral("Новая версия опубликована");
}
QString SitesTexts::docSource() const {
    return QStringLiteral("Источник текста");
}
// Spells out the plain-text layout of a document: a section is «1.» with a heading in capitals,
// points are numbered «1.1.» and «1.1.1.», and an empty line parts paragraphs.
QString SitesTexts::docTextHelp() const {
    return QStringLiteral("Разделы: «1. ЗАГОЛОВОК», пункты: «1.1.», «1.1.1.», абзацы через пустую строку");
}
QString SitesTexts::versionHint() const {
    return QStringLiteral("Например, 2026-11-01");
}
QString SitesTexts::versionNote() const {
    return QStringLiteral("Опубликованная версия не меняется. Укажите новый номер или дату версии.");
}
QString SitesTexts::branchHours() const {
    return QStringLiteral("Часы работы филиалов");
}
QString SitesTexts::branchesTitle() const {
    return QStringLiteral("Филиалы: адрес, самовывоз и продавец");
}
QString SitesTexts::branchesNote() const {
    return QStringLiteral(
        "Продавец филиала указывается в оферте и чеке: у филиалов разных городов могут быть разные юрлица.");
}
QString SitesTexts::cityAddressNote() const {
    return QStringLiteral(
        "Латинские буквы, цифры и дефис: /semey. Прежний адрес продолжит работать и будет вести на новый.");
}
QString SitesTexts::cityAddresses() const {
    return QStringLiteral("Адрес города на сайте");
}
QString SitesTexts::cityInstagram() const {
    return QStringLiteral("Instagram городов");
}
QString SitesTexts::cityNamesKk() const {
    return QStringLiteral("Названия городов на казахском");
}
QString SitesTexts::cityPhones() const {
    return QStringLiteral("Телефон для гостей города");
}
QString SitesTexts::cityTitles() const {
    return QStringLiteral("Город в заголовках сайта");
}
QString SitesTexts::contactsNotLoaded() const {
    return QStringLiteral("Не получилось загрузить контакты");
}
QString SitesTexts::contactsNote() const {
    return QStringLiteral("Это видят гости на сайте и в приложении. Пустое поле сайт не показывает; карточка "
                          "«Бонусы в приложении» появляется, когда указана ссылка на приложение.");
}
QString SitesTexts::contactsSaved() const {
    return QStringLiteral("Контакты сохранены");
}
QString SitesTexts::guestAddress() const {
    return QStringLiteral("Адрес, как его видит гость");
}
QString SitesTexts::pickupHint() const {
    return QStringLiteral("Где забрать самовывоз");
}
QString SitesTexts::pickupHintExample() const {
    return QStringLiteral("Выдача через окошко со звонком");
}
QString SitesTexts::pickupHintKk() const {
    return QStringLiteral("Где забрать самовывоз, на казахском");
}
QString SitesTexts::pickupHintKkEmpty() const {
    return QStringLiteral("Если пусто, гость на казахском читает русский текст");
}
QString SitesTexts::reach() const {
    return QStringLiteral("Связь");
}
QString SitesTexts::seller() const {
    return QStringLiteral("Продавец: юрлицо или ИП");
}
QString SitesTexts::sellerAddress() const {
    return QStringLiteral("Адрес продавца");
}
QString SitesTexts::newVersionButton() const {
    return QStringLiteral("Новая версия");
}
QString SitesTexts::versionLabel() const {
    return QStringLiteral("Версия");
}
QString SitesTexts::optionalHint() const {
    return QStringLiteral("Необязательно");
}
QString SitesTexts::textLabel() const {
    return QStringLiteral("Текст");
}
QString SitesTexts::taxIdLabel() const {
    return QStringLiteral("БИН или ИИН");
}
QString SitesTexts::networkPhoneLabel() const {
    return QStringLiteral("Телефон");
}
QString SitesTexts::currentVersion(const QString& version) const {
    return QStringLiteral("Сейчас на сайте: версия ") + version;
}
// Says «действует» (in force) where currentVersion() says «на сайте»: staff meet this policy when
// signing in to the apps, not on the guests' site.
QString SitesTexts::currentStaffVersion(const QString& version) const {
    return QStringLiteral("Сейчас действует: версия ") + version;
}
// Starts in lower case, as source() does, so that it can follow other text on a line. The date
// comes already formatted, and an empty one leaves the phrase ending in a space.
QString SitesTexts::publishedAt(const QString& when) const {
    return QStringLiteral("опубликована ") + when;
}
QString SitesTexts::source(const QString& source) const {
    return QStringLiteral("источник: ") + source;
}
QString SitesTexts::version(const QString& version) const {
    return QStringLiteral("Версия ") + version;
}
const TextMap& SitesTexts::_newVersionTitles() const {
    // Built once, on the first call, and shared by later ones, which is why a reference can be
    // returned: the map outlives the call. The keys are document codes, not text for the screen,
    // and must match the codes newVersionOf() receives.
    static const TextMap map{
        {u"POLICY"_qs, u"Новая версия политики"_qs},
        {u"STAFF_POLICY"_qs, u"Новая версия политики для сотрудников"_qs},
        {u"OFFER"_qs, u"Новая версия оферты"_qs},
    };
    return map;
}
QString SitesTexts::newVersionOf(const QString& kind) const {
    // The third argument is a key, not a title: OFFER has to remain one of the keys in
    // _newVersionTitles(). With kind POLICY the result is «Новая версия политики».
    return _pick(_newVersionTitles(), kind, u"OFFER"_qs);
}
QString SitesTexts::cityTitleRu(const QString& city) const {
    return city + QStringLiteral(", по-русски");
}
QString SitesTexts::cityTitleKk(const QString& city) const {
    return city + QStringLiteral(", по-казахски");
}
// The word «городе» carries the case, so the city name goes in unchanged: Семей gives «в городе
// Семей». The closing quote is a single character, appended after the name.
QString SitesTexts::cityTitleRuEmpty(const QString& city) const {
    return QStringLiteral("Если пусто: «в городе ") + city + u'»';
}
// The quoted part stays Kazakh inside the Russian hint because it previews the Kazakh title: Семей
// gives «Семей қаласында».
QString SitesTexts::cityTitleKkEmpty(const QString& city) const {
    return QStringLiteral("Если пусто: «") + city + QStringLiteral(" қаласында»");
}
QString SitesTexts::cityNameKkEmpty(const QString& city) const {
    return QStringLiteral("Если пусто, покажем «") + city + u'»';
}
QString SitesTexts::cityPhoneEmpty(const std::optional<QString>& phone) const {
    // A missing phone and an empty one mean the same here. The test for a value comes first, since
    // calling isEmpty() through an empty optional is undefined.
    if (!phone || phone->isEmpty())
        return QStringLiteral("Если пусто, телефон не показывается");
    return QStringLiteral("Если пусто, гости звонят на ") + *phone;
}
// The section name goes in without quotes of its own: the literals on both sides already hold
// them, and the last one also ends the sentence.
QString SitesTexts::hoursMoved(const QString& section) const {
    return QStringLiteral(
               "Неделя, праздники, последний самовывоз и последняя доставка задаются в разделе «") +
           section + QStringLiteral("».");
}
QString SitesTexts::openSection(const QString& section) const {
    return QStringLiteral("Открыть «") + section + u'»';
}

// Texts no screen quotes: worded after the member and the screen that shows it.
QString SitesTexts::publishVersion() const {
    return QStringLiteral("Опубликовать версию");
}
QString SitesTexts::titleLabel() const {
    return QStringLiteral("Заголовок");
}
QString SitesTexts::staffPolicyTitle() const {
    return QStringLiteral("Политика обработки персональных данных сотрудников");
}
