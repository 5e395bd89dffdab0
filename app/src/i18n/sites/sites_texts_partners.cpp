// Partner sites and hub connections: keys, the key term dialog, the request log, the order
// webhook and the hub settings.
#include "i18n/sites/sites_texts.h"

// Supplies the Russian wording for partner sites and hub connections from the base class, whose
// methods SitesTextsKk overrides with Kazakh. The methods up to hubAggregatorsTitle return fixed
// literals, and those from sandbox on join literals with values that the caller has already
// formatted or that textsCount turns into text. Key states go from keyState through the
// overridable _keyStates map, while keyMode and newKeyTitle share the _isLive test. Nothing
// changes between calls apart from the first-use construction of that map, so the methods can be
// called in any order.
QString SitesTexts::noPartnerSites() const {
    return QStringLiteral("Свой сайт ещё не подключён.");
}
QString SitesTexts::hubEmpty() const {
    return QStringLiteral("Посредник ещё не подключён.");
}
QString SitesTexts::partnerSitesNote() const {
    return QStringLiteral(
        "Сайт или приложение сети, которые сделал другой разработчик, берут из Ovelka меню, цены сайта, "
        "стоп-лист, филиалы и зоны доставки и присылают заказы. Заказ идёт на кухню, в доставку и на склад "
        "как обычный заказ сайта. Цену считает Ovelka: если сумма на сайте другая, заказ не примется.");
}
// Differs from partnerSitesNote in the rule on totals: there a different sum refuses the order,
// here the order is accepted and the difference is shown in it. hubThresholdNote repeats the hub
// rule, so the two must change together.
QString SitesTexts::hubNote() const {
    return QStringLiteral(
        "Wolt, Glovo и Яндекс Еда подключаются через посредника, например Kwaaka. Посредник берёт из Ovelka "
        "меню, цены для агрегаторов и стоп-лист выбранных филиалов и передаёт их заказы. Заказ идёт на кухню "
        "как обычный заказ агрегатора, деньги приходят от агрегатора. Цену считает Ovelka: если у агрегатора "
        "сумма другая, заказ всё равно принимается, а разница видна в заказе.");
}
QString SitesTexts::connectSite() const {
    return QStringLiteral("Подключить сайт или приложение");
}
QString SitesTexts::hubConnect() const {
    return QStringLiteral("Подключить посредника");
}
QString SitesTexts::acceptFromSite() const {
    return QStringLiteral("Принимать заказы с сайта");
}
QString SitesTexts::hubAccept() const {
    return QStringLiteral("Принимать заказы через посредника");
}
QString SitesTexts::notAccepting() const {
    return QStringLiteral("Заказы не принимаются");
}
QString SitesTexts::acceptsOrders() const {
    return QStringLiteral("Принимает заказы");
}
QString SitesTexts::keys() const {
    return QStringLiteral("Ключи");
}
QString SitesTexts::noKeys() const {
    return QStringLiteral("Ключей ещё нет: выпустите тестовый ключ для разработчика сайта.");
}
QString SitesTexts::hubNoKeys() const {
    return QStringLiteral("Ключей ещё нет: выпустите тестовый ключ для посредника.");
}
QString SitesTexts::issueTest() const {
    return QStringLiteral("Выпустить тестовый ключ");
}
QString SitesTexts::issueLive() const {
    return QStringLiteral("Выпустить рабочий ключ");
}
// Begins in lower case, like lastRequest, so that it can follow the comma in validUntil:
// "Действует до 31.12.2026, запросов не было".
QString SitesTexts::noRequests() const {
    return QStringLiteral("запросов не было");
}
QString SitesTexts::revoke() const {
    return QStringLiteral("Отозвать");
}
// Tells the reader that revoking takes effect at once, for both reading the menu and sending
// orders. hubRevokeNote makes the same promise about the hub.
QString SitesTexts::revokeNote() const {
    return QStringLiteral("Сайт с этим ключом сразу перестанет получать меню и отправлять заказы.");
}
QString SitesTexts::hubRevokeNote() const {
    return QStringLiteral("Посредник с этим ключом сразу перестанет получать меню и передавать заказы.");
}
QString SitesTexts::keyRevoked() const {
    return QStringLiteral("Ключ отозван");
}
// Makes the same statement about test orders as sandboxNote (not cooked, not counted in money or
// stock), so a change to that rule has to reach both texts and their Kazakh overrides.
QString SitesTexts::testKeyOnce() const {
    return QStringLiteral("Тестовый ключ видит только тестовый филиал, его заказы не готовятся и не попадают "
                          "в деньги и склад. Скопируйте его сейчас: второй раз ключ не показать.");
}
// Explains why the key can't be shown again: just its fingerprint is stored. The way out it offers
// is a new key plus revoking the old one, which relies on the wording of issueLive and revoke
// staying recognisable.
QString SitesTexts::liveKeyOnce() const {
    return QStringLiteral(
        "Передайте ключ разработчику сайта. Скопируйте его сейчас: Ovelka хранит только его отпечаток, "
        "второй раз ключ не показать. Потеряли ключ: выпустите новый, а старый отзовите.");
}
// Has the same content as liveKeyOnce with the hub as the receiver. The two are separate literals,
// so an edit to one doesn't reach the other.
QString SitesTexts::hubLiveKeyOnce() const {
    return QStringLiteral(
        "Передайте ключ посреднику. Скопируйте его сейчас: Ovelka хранит только его отпечаток, второй раз "
        "ключ не показать. Потеряли ключ: выпустите новый, а старый отзовите.");
}
QString SitesTexts::connect() const {
    return QStringLiteral("Подключить");
}
QString SitesTexts::defaultSiteName() const {
    return QStringLiteral("Сайт сети");
}
QString SitesTexts::siteNameHint() const {
    return QStringLiteral("Сайт tasty-pizza.kz");
}
QString SitesTexts::hubNameHint() const {
    return QStringLiteral("Название посредника");
}
QString SitesTexts::sandboxBranch() const {
    return QStringLiteral("Тестовый филиал");
}
QString SitesTexts::sandboxNote() const {
    return QStringLiteral("Тестовый ключ видит только этот филиал. Заказы с тестовым ключом не готовятся и "
                          "не попадают в деньги и склад.");
}
QString SitesTexts::keyLasts() const {
    return QStringLiteral("Сколько действует ключ");
}
QString SitesTexts::keyRenew() const {
    return QStringLiteral("Когда срок подойдёт к концу, выпустите новый ключ и передайте его разработчику.");
}
QString SitesTexts::issue() const {
    return QStringLiteral("Выпустить");
}
QString SitesTexts::lastRequests() const {
    return QStringLiteral("Последние запросы сайта");
}
QString SitesTexts::hubLastRequests() const {
    return QStringLiteral("Последние запросы посредника");
}
QString SitesTexts::siteSilent() const {
    return QStringLiteral("Сайт ещё не обращался к Ovelka");
}
QString SitesTexts::hubSilent() const {
    return QStringLiteral("Посредник ещё не обращался к Ovelka");
}
QString SitesTexts::noErrors() const {
    return QStringLiteral("Ошибок не было");
}
QString SitesTexts::requestError() const {
    return QStringLiteral("Ошибка");
}
QString SitesTexts::notifications() const {
    return QStringLiteral("Уведомления о заказах");
}
QString SitesTexts::hubNotifications() const {
    return QStringLiteral("Уведомления о заказах и стоп-листе");
}
// The statuses named here aren't the hub's: a site hears that an order is on its way or delivered,
// while hubNotificationsNote speaks of ready and handed over, and adds stop list changes.
QString SitesTexts::notificationsNote() const {
    return QStringLiteral(
        "Куда Ovelka сообщает сайту, что заказ принят, готовится, в пути, доставлен или отменён.");
}
QString SitesTexts::hubNotificationsNote() const {
    return QStringLiteral("Куда Ovelka сообщает посреднику, что заказ принят, готовится, готов, выдан или "
                          "отменён, и что изменился стоп-лист.");
}
QString SitesTexts::webhookAddress() const {
    return QStringLiteral("Адрес сайта для уведомлений");
}
QString SitesTexts::hubAddress() const {
    return QStringLiteral("Адрес посредника для уведомлений");
}
QString SitesTexts::noAddress() const {
    return QStringLiteral("Адрес не задан");
}
QString SitesTexts::saveAddress() const {
    return QStringLiteral("Сохранить адрес");
}
QString SitesTexts::addressSaved() const {
    return QStringLiteral("Адрес сохранён");
}
QString SitesTexts::notificationsOff() const {
    return QStringLiteral("Уведомления выключены");
}
QString SitesTexts::testNotifications() const {
    return QStringLiteral("Проверить уведомления");
}
QString SitesTexts::checkAccepted() const {
    return QStringLiteral("Сайт принял проверку");
}
QString SitesTexts::hubCheckAccepted() const {
    return QStringLiteral("Посредник принял проверку");
}
QString SitesTexts::checkRefused() const {
    return QStringLiteral("Сайт не принял проверку");
}
QString SitesTexts::hubCheckRefused() const {
    return QStringLiteral("Посредник не принял проверку");
}
// "Ключ подписи" keeps this key apart from the access keys listed under keys(): it signs
// notifications going out, whereas an access key comes with requests coming in.
QString SitesTexts::webhookSecretTitle() const {
    return QStringLiteral("Ключ подписи уведомлений");
}
QString SitesTexts::newSecret() const {
    return QStringLiteral("Новый ключ подписи");
}
QString SitesTexts::newSecretTitle() const {
    return QStringLiteral("Новый ключ подписи уведомлений");
}
// Warns that there is no overlap between the two keys: the old one stops at once, so notifications
// are rejected until the developer installs the new one.
QString SitesTexts::newSecretNote() const {
    return QStringLiteral("Прежний ключ перестанет действовать сразу. Пока разработчик не поставит новый, "
                          "сайт будет отклонять уведомления Ovelka.");
}
QString SitesTexts::hubRotateNote() const {
    return QStringLiteral("Прежний ключ перестанет действовать сразу. Пока посредник не поставит новый, он "
                          "будет отклонять уведомления Ovelka.");
}
// Opens with "его" and doesn't name the key until the last sentence, so it reads properly just
// below a heading that does, such as webhookSecretTitle. hubSecretFor is built the same way.
QString SitesTexts::webhookSecretRotated() const {
    return QStringLiteral("Передайте его разработчику сайта: по нему сайт проверяет, что уведомление пришло "
                          "от Ovelka. Ключ показывается один раз.");
}
QString SitesTexts::hubSecretFor() const {
    return QStringLiteral("Передайте его посреднику: по нему посредник проверяет, что уведомление пришло от "
                          "Ovelka. Ключ показывается один раз.");
}
QString SitesTexts::hubHealthTitle() const {
    return QStringLiteral("Состояние подключения");
}
QString SitesTexts::hubBranchesTitle() const {
    return QStringLiteral("Филиалы для посредника");
}
QString SitesTexts::hubNoBranches() const {
    return QStringLiteral("Филиалы не выбраны: посредник не видит ни меню, ни стоп-лист.");
}
QString SitesTexts::hubEdit() const {
    return QStringLiteral("Изменить филиалы и агрегаторы");
}
QString SitesTexts::hubSettingsTitle() const {
    return QStringLiteral("Филиалы и агрегаторы");
}
QString SitesTexts::hubSettingsNote() const {
    return QStringLiteral("Посредник видит меню, цены и стоп-лист только отмеченных филиалов. Если у "
                          "посредника свой номер филиала, впишите его.");
}
QString SitesTexts::hubBranchNumberLabel() const {
    return QStringLiteral("Номер филиала у посредника");
}
// The bounds are plain characters in the literal. If the accepted percentage range changes, this
// text and its Kazakh override have to be edited by hand.
QString SitesTexts::hubPercentRange() const {
    return QStringLiteral("Число от 0 до 100");
}
QString SitesTexts::hubThresholdLabel() const {
    return QStringLiteral("Порог разницы сумм, ₸");
}
// The wording sets a strict comparison: with a threshold of 500, a difference of 500 raises no
// signal and 501 does. The threshold affects the signal alone, never whether the order is
// accepted. hubThreshold also says "больше".
QString SitesTexts::hubThresholdNote() const {
    return QStringLiteral("Заказ с разницей принимается всегда, разница видна в заказе. Сигнал в «Центре "
                          "проблем» появляется, только если разница больше этой суммы.");
}
QString SitesTexts::hubWholeTenge() const {
    return QStringLiteral("Целое число тенге");
}
QString SitesTexts::copyKey() const {
    return QStringLiteral("Скопировать");
}
QString SitesTexts::keyCopied() const {
    return QStringLiteral("Скопировано");
}
QString SitesTexts::hubSaved() const {
    return QStringLiteral("Сохранено");
}
QString SitesTexts::hubNoHealth() const {
    return QStringLiteral("Нет данных");
}
QString SitesTexts::branchNumberHint() const {
    return QStringLiteral("Можно не заполнять");
}
QString SitesTexts::errorsOnly() const {
    return QStringLiteral("Только ошибки");
}
QString SitesTexts::webhookHttpsOnly() const {
    return QStringLiteral("Адрес должен начинаться с https:// и называть сервер");
}
QString SitesTexts::requestDone() const {
    return QStringLiteral("Выполнен");
}
QString SitesTexts::hubAggregatorsTitle() const {
    return QStringLiteral("Агрегаторы");
}
// A missing branch and an empty name give the same result, "Тестовый филиал: не выбран". The
// optional is tested before it is dereferenced, and && keeps that order.
QString SitesTexts::sandbox(const std::optional<QString>& branch) const {
    // The parentheses are needed because + binds tighter than && and ?:. Without them the label
    // would be joined to the condition instead of to the chosen name.
    return QStringLiteral("Тестовый филиал: ") +
           (branch && !branch->isEmpty() ? *branch : QStringLiteral("не выбран"));
}
// Two outcomes for three kinds of input: LIVE gives the working key, while a missing mode and any
// other value both read as a test key.
QString SitesTexts::keyMode(const std::optional<QString>& mode) const {
    return _isLive(mode) ? QStringLiteral("Рабочий ключ") : QStringLiteral("Тестовый ключ");
}
// The keys are state codes and must be the same in each language; the values alone are translated.
// A code added here needs an entry in SitesTextsKk::_keyStates as well, otherwise the Kazakh text
// falls back to its "being clarified" wording.
const TextMap& SitesTexts::_keyStates() const {
    // Built once, on the first call, and kept until the program ends, which is what makes
    // returning a reference valid. The language guarantees that concurrent first calls construct
    // it once.
    static const TextMap map{
        {u"ACTIVE"_qs, u"Действует"_qs},
        {u"EXPIRED"_qs, u"Срок истёк"_qs},
        {u"REVOKED"_qs, u"Отозван"_qs},
    };
    return map;
}
// The lookup gives an optional, so a code absent from the map becomes "Статус уточняется" rather
// than an empty string or the raw code. For example, EXPIRED gives "Срок истёк", and an unlisted
// PAUSED gives the fallback.
QString SitesTexts::keyState(const QString& state) const {
    return _keyStates().value(state).value_or(QStringLiteral("Статус уточняется"));
}
QString SitesTexts::keyStarts(const QString& prefix) const {
    return QStringLiteral("Начинается на ") + prefix;
}
// Expects lastUse to be a ready phrase in lower case, as it continues the sentence after the
// comma. lastRequest and noRequests have that form: "Действует до 31.12.2026, последний запрос
// 01.12.2026".
QString SitesTexts::validUntil(const QString& date, const QString& lastUse) const {
    return QStringLiteral("Действует до ") + date + QStringLiteral(", ") + lastUse;
}
// The date is appended exactly as received, so its format is the caller's choice. The opening
// words match the EXPIRED entry in _keyStates, and revokedOn matches REVOKED in the same way.
QString SitesTexts::expiredOn(const QString& date) const {
    return QStringLiteral("Срок истёк ") + date;
}
QString SitesTexts::revokedOn(const QString& date) const {
    return QStringLiteral("Отозван ") + date;
}
QString SitesTexts::lastRequest(const QString& date) const {
    return QStringLiteral("последний запрос ") + date;
}
QString SitesTexts::revokeTitle(const QString& prefix) const {
    return QStringLiteral("Отозвать ключ ") + prefix;
}
// Uses the same test as keyMode, so the dialog title and the key's label can't disagree about one
// mode value, including a missing one.
QString SitesTexts::newKeyTitle(const std::optional<QString>& mode) const {
    return _isLive(mode) ? QStringLiteral("Новый рабочий ключ") : QStringLiteral("Новый тестовый ключ");
}
// Matches exact day counts: 90 gives "3 месяца" and 180 gives "Полгода". Anything else, 365
// included, reaches "Год", so a further term needs its own branch above the last return.
QString SitesTexts::keyTerm(int days) const {
    if (days == 90)
        return QStringLiteral("3 месяца");
    if (days == 180)
        return QStringLiteral("Полгода");
    return QStringLiteral("Год");
}
// The optional is tested for presence, not for zero: without a duration the key kind stands alone,
// but a duration of 0 still gets the ", ответ за … мс" part.
QString SitesTexts::requestMeta(const QString& keyKind, std::optional<qint64> durationMs) const {
    if (!durationMs)
        return keyKind;
    return keyKind + QStringLiteral(", ответ за ") + textsCount(*durationMs) + QStringLiteral(" мс");
}
QString SitesTexts::hubLastSeen(const QString& lastRequest, const QString& lastOrder) const {
    return QStringLiteral("Последний запрос ") + lastRequest + QStringLiteral(", последний заказ ") +
           lastOrder;
}
// The number follows a colon so that the noun needn't agree with it: Russian would want different
// endings for 1, 2 and 5. There is no branch for zero, so a count of 0 also produces the request
// to repeat.
QString SitesTexts::hubDead(int count) const {
    return QStringLiteral("Не дошло уведомлений: ") + textsCount(count) +
           QStringLiteral(". Повторите их в «Центре проблем».");
}
// The number is appended without a check. An empty one would leave the line ending in "номер у
// посредника ", so this form suits a branch that has a number.
QString SitesTexts::hubBranchNumber(const QString& branch, const QString& number) const {
    return branch + QStringLiteral(", номер у посредника ") + number;
}
// Takes a list already joined into one string; separators and order are decided by the caller. The
// same goes for hubCommissions.
QString SitesTexts::hubAggregators(const QString& list) const {
    return QStringLiteral("Агрегаторы: ") + list;
}
QString SitesTexts::hubCommissions(const QString& list) const {
    return QStringLiteral("Комиссия: ") + list;
}
QString SitesTexts::hubThreshold(const QString& amount) const {
    return QStringLiteral("Сигнал о разнице сумм, если она больше ") + amount + QStringLiteral("\u00A0₸");
}
// The no-break space ties the percent sign to the comma before it, so the sign can't be left alone
// on the next line of a narrow label.
QString SitesTexts::hubCommissionLabel(const QString& aggregator) const {
    return QStringLiteral("Комиссия ") + aggregator + QStringLiteral(",\u00A0%");
}

// Presence is checked before the value is read. The comparison is exact and case-sensitive, so
// "live" counts as not live. SitesTextsKk uses this test as well, which keeps both languages in
// step on what a live key is.
bool SitesTexts::_isLive(const std::optional<QString>& mode) {
    return mode && *mode == u"LIVE"_qs;
}
