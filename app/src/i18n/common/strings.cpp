#include "i18n/common/strings.h"

#include "format/display_forms.h"
#include "i18n/common/strings_kk.h"
#include "i18n/tabro_language.h"
#include "i18n/tabro_strings.h"

#include <QHash>
#include <QRegularExpression>

namespace {
const Strings* current = nullptr;
} // namespace

const Strings& stringsFor(const std::optional<QString>& code) {
    static const Strings russian;
    static const KkStrings kazakh;
    if (code && TabroLanguage::isKazakh(*code))
        return kazakh;
    return russian;
}

const Strings& appStrings() {
    return current ? *current : stringsFor(std::nullopt);
}

void setAppStrings(const Strings& strings) {
    current = &strings;
}

const Strings& Strings::of(const QWidget*) {
    return appStrings();
}

QString shortDocumentNo(const QVariant& number) {
    // [0-9], not \d: \d also takes the digits of other scripts.
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QStringLiteral("[A-Za-z]+-[0-9]{4}-0*([0-9]+)")));
    const QString text = number.toString();
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return text;
    return QStringLiteral("№ ") + match.captured(1);
}

QString Strings::langCode() const {
    return QStringLiteral("ru");
}
QString Strings::appTitle() const {
    return QStringLiteral("Ovelka Zorizezo");
}
const TabroStrings& Strings::common() const {
    return TabroStrings::forLanguage(QStringLiteral("ru"));
}

#define STRINGS_GROUP_DEFINE(getter, Ru, Kk, fixed)                                                          \
    const Ru& Strings::getter() const {                                                                      \
        static const Ru texts;                                                                               \
        return texts;                                                                                        \
    }
STRINGS_GROUPS(STRINGS_GROUP_DEFINE)
#undef STRINGS_GROUP_DEFINE

QString Strings::sectionsOfYourRole() const {
    return QStringLiteral("Разделы по вашей роли");
}
QString Strings::closeTab() const {
    return QStringLiteral("Закрыть вкладку");
}
QString Strings::navSetUp() const {
    return QStringLiteral("Настроить полосу");
}
QString Strings::navSetUpPhone() const {
    return QStringLiteral("Настроить разделы");
}
QString Strings::navHelpTitle() const {
    return QStringLiteral("Настройка полосы");
}
QString Strings::navHelpOrder() const {
    return QStringLiteral("Перетащите группы и разделы за ручку слева, чтобы поменять порядок. Булавка "
                          "закрепляет раздел сверху, до 5. Глаз скрывает раздел: он останется в «Ещё» и в "
                          "поиске. Стрелка у группы сворачивает её.");
}
QString Strings::navHelpSame() const {
    return QStringLiteral(
        "Раздел нельзя перенести в другую группу, а группу переименовать: так у всех в сети разделы "
        "называются и лежат одинаково, и по телефону можно сказать «зайди в Склад».");
}
QString Strings::navHelpYours() const {
    return QStringLiteral(
        "Настройка ваша: она хранится за вами и одинакова на телефоне и компьютере. На доступ она не влияет. "
        "«Вернуть как было» ставит порядок, который сеть задала для вашей роли.");
}
QString Strings::navPhoneNote() const {
    return QStringLiteral("Первые два закреплённых встают в нижнее меню");
}
QString Strings::searchTitle() const {
    return QStringLiteral("Поиск");
}
QString Strings::searchHint() const {
    return QStringLiteral("Найти раздел, документ, товар");
}
QString Strings::searchStart() const {
    return QStringLiteral("Начните вводить: раздел, номер документа, товар или техкарту");
}
QString Strings::searchNothing() const {
    return QStringLiteral("Ничего не нашлось. Попробуйте часть слова или номер документа");
}
QString Strings::searchFailed() const {
    return QStringLiteral("Не удалось загрузить. Проверьте интернет и попробуйте ещё раз");
}
QString Strings::validationFailed() const {
    return QStringLiteral("Проверьте введённые данные");
}
QString Strings::searchOnlyYours() const {
    return QStringLiteral("Ищет только то, что вам доступно");
}
QString Strings::searchPick() const {
    return QStringLiteral("выбрать");
}
QString Strings::searchOpen() const {
    return QStringLiteral("открыть");
}
QString Strings::searchClose() const {
    return QStringLiteral("закрыть");
}
QString Strings::searchRecipe() const {
    return QStringLiteral("Техкарта блюда");
}
QString Strings::searchSemiRecipe() const {
    return QStringLiteral("Техкарта ПФ");
}
QString Strings::searchPin() const {
    return QStringLiteral("Добавить в избранное");
}
QString Strings::searchUnpin() const {
    return QStringLiteral("Убрать из избранного");
}
QString Strings::searchPinned() const {
    return QStringLiteral("Раздел");
}
QString Strings::whenCaption() const {
    return QStringLiteral("Когда:");
}
QString Strings::whereCaption() const {
    return QStringLiteral("Где:");
}
QString Strings::whereTitle() const {
    return QStringLiteral("Где смотреть");
}
QString Strings::periodPickerTitle() const {
    return QStringLiteral("Когда");
}
QString Strings::periodBack() const {
    return QStringLiteral("Период назад");
}
QString Strings::periodForward() const {
    return QStringLiteral("Период вперёд");
}
QString Strings::placeSearch() const {
    return QStringLiteral("Найти город или филиал");
}
QString Strings::placeNothing() const {
    return QStringLiteral("Ничего не нашлось");
}
QString Strings::placeBranchOnly() const {
    return QStringLiteral("Этот экран показывает один филиал: выберите его");
}
QString Strings::networkWord() const {
    return QStringLiteral("Сеть");
}
QString Strings::wholeNetwork() const {
    return QStringLiteral("Вся сеть");
}
QString Strings::yourCity() const {
    return QStringLiteral("Ваш город");
}
QString Strings::yourBranches() const {
    return QStringLiteral("Ваши филиалы");
}
QString Strings::branchWord() const {
    return QStringLiteral("Филиал");
}
QString Strings::placeElsewhereText() const {
    return QStringLiteral("Экран ведётся в одном месте, чтобы цифры везде были одни и те же");
}
QString Strings::profile() const {
    return QStringLiteral("Профиль");
}
QString Strings::changePassword() const {
    return QStringLiteral("Сменить пароль");
}
QString Strings::passwordChanged() const {
    return QStringLiteral("Пароль изменён. На других устройствах войдите заново");
}
QString Strings::logout() const {
    return QStringLiteral("Выйти");
}
QString Strings::openOnPhone() const {
    return QStringLiteral("Открыть на телефоне");
}
QString Strings::openOnPhoneHint() const {
    return QStringLiteral("Наведите на код камеру телефона или приложение Ovelka Zorizezo: телефон войдёт "
                          "под вашим именем, с теми же правами.");
}
QString Strings::phoneCodeExpired() const {
    return QStringLiteral("Код истёк. Покажите новый");
}
QString Strings::phoneCodeNew() const {
    return QStringLiteral("Новый код");
}
QString Strings::phoneNoAppWeb() const {
    return QStringLiteral(
        "Нет приложения? Код откроет Zorizezo в браузере телефона, там же ссылки на загрузку.");
}
QString Strings::phoneNoApp() const {
    return QStringLiteral("Нет приложения? Скачайте Ovelka Zorizezo:");
}
QString Strings::signInHint() const {
    return QStringLiteral("Войдите своим номером телефона и паролем");
}
QString Strings::noBranches() const {
    return QStringLiteral("Нет филиалов в вашей зоне доступа");
}
QString Strings::offline() const {
    return QStringLiteral("Нет связи. Повторите, когда появится интернет");
}
QString Strings::outcomeUnknown() const {
    return QStringLiteral(
        "Сервер не подтвердил операцию: она могла пройти. Обновите данные, прежде чем отправлять снова");
}
QString Strings::keptUnanswered() const {
    return QStringLiteral("Такая операция уже отправлялась, но сервер не ответил: она могла пройти. Проверьте "
                          "список или отправьте её снова: дважды она не пройдёт");
}
QString Strings::keptCheck() const {
    return QStringLiteral("Проверить");
}
QString Strings::keptResend() const {
    return QStringLiteral("Отправить снова");
}
QString Strings::serverUnavailable() const {
    return QStringLiteral("Сервер временно недоступен. Повторите чуть позже");
}
QString Strings::unknownError() const {
    return QStringLiteral("Не получилось. Повторите ещё раз");
}
QString Strings::unclearAnswer() const {
    return QStringLiteral("Ответ не понятен, обновите данные");
}
QString Strings::storeBusy() const {
    return QStringLiteral("Другая открытая копия программы не отвечает и держит данные этого компьютера. "
                          "Ничего не сохранено: закройте её и повторите");
}
QString Strings::storeFailed() const {
    return QStringLiteral("Не удалось записать данные на этом компьютере. Ничего не сохранено, повторите");
}
QString Strings::noRights() const {
    return QStringLiteral("Нет прав на этот раздел");
}
QString Strings::operationRecorded() const {
    return QStringLiteral("Предыдущая операция уже записана: данные обновлены, проверьте их");
}
QString Strings::newOperation() const {
    return QStringLiteral("Новая операция");
}
QString Strings::lockedLater() const {
    return QStringLiteral("Слишком много попыток, попробуйте позже");
}
QString Strings::serverAddressEmpty() const {
    return QStringLiteral("Укажите адрес компьютера филиала");
}
QString Strings::serverAddressMalformed() const {
    return QStringLiteral("Это не похоже на адрес компьютера филиала. Проверьте его у администратора");
}
QString Strings::serverAddressCleartext() const {
    return QStringLiteral("Без защищённого подключения можно работать только с компьютером внутри филиала. "
                          "Проверьте адрес у администратора");
}
QString Strings::confirm() const {
    return QStringLiteral("Подтвердить");
}
QString Strings::reasonLabel() const {
    return QStringLiteral("Причина");
}
QString Strings::unsavedTitle() const {
    return QStringLiteral("Изменения не сохранены");
}
QString Strings::unsavedText() const {
    return QStringLiteral("Если уйти сейчас, изменения в карточке пропадут.");
}
QString Strings::discardChanges() const {
    return QStringLiteral("Не сохранять");
}
QString Strings::stayOnCard() const {
    return QStringLiteral("Остаться");
}
QString Strings::hintClose() const {
    return QStringLiteral("Понятно");
}
QString Strings::moreActions() const {
    return QStringLiteral("Ещё");
}
QString Strings::todayNote() const {
    return QStringLiteral("Что ждёт вас сегодня: своя работа и то, что вы отправили другим");
}
QString Strings::todayToPost() const {
    return QStringLiteral("Ждут проведения");
}
QString Strings::todayPost() const {
    return QStringLiteral("Открыть");
}
QString Strings::todayAnswer() const {
    return QStringLiteral("Требует ответа");
}
QString Strings::todaySent() const {
    return QStringLiteral("Отправлено другим");
}
QString Strings::todaySentNote() const {
    return QStringLiteral("Эти документы проведёт другой человек: их можно только посмотреть");
}
QString Strings::todayNumbers() const {
    return QStringLiteral("Цифры");
}
QString Strings::todayRecent() const {
    return QStringLiteral("Недавние");
}
QString Strings::todayNothing() const {
    return QStringLiteral("Сегодня вас ничего не ждёт");
}
QString Strings::todayNothingHint() const {
    return QStringLiteral("Когда придёт новый документ или запрос, он появится здесь");
}
QString Strings::waitingPartlyTitle() const {
    return QStringLiteral("Загрузилось не всё");
}
QString Strings::waitingPartlyText() const {
    return QStringLiteral("Часть решений сейчас не видна. Список обновится сам");
}
QString Strings::waitingNotLoaded() const {
    return QStringLiteral("Не удалось загрузить решения. Проверьте связь");
}
QString Strings::waitingDone() const {
    return QStringLiteral("Ответ записан");
}
QString Strings::waitingReturned() const {
    return QStringLiteral("Не вручён");
}
QString Strings::waitingDecide() const {
    return QStringLiteral("Решить");
}
QString Strings::waitingAnswer() const {
    return QStringLiteral("Ответить");
}
QString Strings::waitingOpenChat() const {
    return QStringLiteral("Открыть чат");
}
QString Strings::sectionName(const QString& key) const {
    static const QHash<QString, QString> table{
        {QStringLiteral("today"), QStringLiteral("Сегодня")},
        {QStringLiteral("decisions"), QStringLiteral("Решения")},
        {QStringLiteral("overview"), QStringLiteral("Обзор сети")},
        {QStringLiteral("problems"), QStringLiteral("Проблемы")},
        {QStringLiteral("reports"), QStringLiteral("Отчёты")},
        {QStringLiteral("delivery"), QStringLiteral("Доставка")},
        {QStringLiteral("couriers"), QStringLiteral("Курьеры")},
        {QStringLiteral("zones"), QStringLiteral("Зоны")},
        {QStringLiteral("orders"), QStringLiteral("Заказы")},
        {QStringLiteral("preorders"), QStringLiteral("Предзаказы")},
        {QStringLiteral("till-approvals"), QStringLiteral("Запросы")},
        {QStringLiteral("menu"), QStringLiteral("Меню")},
        {QStringLiteral("stock"), QStringLiteral("Товары и склады")},
        {QStringLiteral("purchase"), QStringLiteral("Закуп")},
        {QStringLiteral("staff"), QStringLiteral("Сотрудники")},
        {QStringLiteral("money"), QStringLiteral("Финансы")},
        {QStringLiteral("pnl"), QStringLiteral("ОПиУ")},
        {QStringLiteral("payroll"), QStringLiteral("Зарплата")},
        {QStringLiteral("approvals"), QStringLiteral("Согласовать")},
        {QStringLiteral("customers"), QStringLiteral("Гости")},
        {QStringLiteral("tasks"), QStringLiteral("Задачи")},
        {QStringLiteral("ratings"), QStringLiteral("Оценки")},
        {QStringLiteral("messages"), QStringLiteral("Сообщения")},
        {QStringLiteral("promo"), QStringLiteral("Акции")},
        {QStringLiteral("banners"), QStringLiteral("Баннеры")},
        {QStringLiteral("integrations"), QStringLiteral("Интеграции")},
        {QStringLiteral("branch"), QStringLiteral("Филиал и устройства")},
        {QStringLiteral("hours"), QStringLiteral("Часы работы")},
        {QStringLiteral("calendar"), QStringLiteral("Календарь")},
        {QStringLiteral("rules"), QStringLiteral("Правила")},
        {QStringLiteral("modules"), QStringLiteral("Модули")},
        {QStringLiteral("devices"), QStringLiteral("Устройства")},
        {QStringLiteral("notifications"), QStringLiteral("Уведомления")},
        {QStringLiteral("settings"), QStringLiteral("Сеть")},
        {QStringLiteral("journal"), QStringLiteral("Журнал событий")},
    };
    return textsLookup(table, key, key);
}

QString Strings::sectionTitle(const QString& key) const {
    static const QHash<QString, QString> table{
        {QStringLiteral("today"), QStringLiteral("Сегодня")},
        {QStringLiteral("decisions"), QStringLiteral("Решения")},
        {QStringLiteral("overview"), QStringLiteral("Центр управления")},
        {QStringLiteral("problems"), QStringLiteral("Центр проблем")},
        {QStringLiteral("reports"), QStringLiteral("Отчёты")},
        {QStringLiteral("delivery"), QStringLiteral("Диспетчерская")},
        {QStringLiteral("couriers"), QStringLiteral("Курьеры")},
        {QStringLiteral("zones"), QStringLiteral("Зоны доставки")},
        {QStringLiteral("orders"), QStringLiteral("Заказы")},
        {QStringLiteral("preorders"), QStringLiteral("Предзаказы")},
        {QStringLiteral("till-approvals"), QStringLiteral("Запросы кассы")},
        {QStringLiteral("menu"), QStringLiteral("Меню")},
        {QStringLiteral("stock"), QStringLiteral("Товары и склады")},
        {QStringLiteral("purchase"), QStringLiteral("Закуп")},
        {QStringLiteral("staff"), QStringLiteral("Сотрудники")},
        {QStringLiteral("money"), QStringLiteral("Финансы")},
        {QStringLiteral("pnl"), QStringLiteral("ОПиУ")},
        {QStringLiteral("payroll"), QStringLiteral("Зарплата")},
        {QStringLiteral("approvals"), QStringLiteral("Согласовать")},
        {QStringLiteral("customers"), QStringLiteral("Гости")},
        {QStringLiteral("tasks"), QStringLiteral("Задачи по гостям")},
        {QStringLiteral("ratings"), QStringLiteral("Оценки и карта")},
        {QStringLiteral("messages"), QStringLiteral("Сообщения гостей")},
        {QStringLiteral("promo"), QStringLiteral("Акции и промокоды")},
        {QStringLiteral("banners"), QStringLiteral("Баннеры на главной")},
        {QStringLiteral("integrations"), QStringLiteral("Интеграции")},
        {QStringLiteral("branch"), QStringLiteral("Филиал и устройства")},
        {QStringLiteral("hours"), QStringLiteral("Часы работы")},
        {QStringLiteral("calendar"), QStringLiteral("Календарь сети")},
        {QStringLiteral("rules"), QStringLiteral("Правила работы")},
        {QStringLiteral("modules"), QStringLiteral("Модули сети")},
        {QStringLiteral("devices"), QStringLiteral("Устройства")},
        {QStringLiteral("notifications"), QStringLiteral("Уведомления")},
        {QStringLiteral("settings"), QStringLiteral("Настройки сети")},
        {QStringLiteral("journal"), QStringLiteral("Журнал событий")},
    };
    return textsLookup(table, key, key);
}

std::optional<QString> Strings::sectionShort(const QString& key) const {
    static const QHash<QString, QString> table{
        {QStringLiteral("branch"), QStringLiteral("Филиал")},
        {QStringLiteral("stock"), QStringLiteral("Склады")},
    };
    return textsFind(table, key);
}

QString Strings::sectionGroup(const QString& key) const {
    static const QHash<QString, QString> table{
        {QStringLiteral("network"), QStringLiteral("Сеть")},
        {QStringLiteral("city-today"), QStringLiteral("Город сегодня")},
        {QStringLiteral("branches"), QStringLiteral("Филиалы")},
        {QStringLiteral("accounting"), QStringLiteral("Учёт")},
        {QStringLiteral("people"), QStringLiteral("Люди")},
        {QStringLiteral("guests"), QStringLiteral("Гости")},
        {QStringLiteral("setup"), QStringLiteral("Настройки")},
        {QStringLiteral("watch"), QStringLiteral("Только просмотр")},
    };
    return textsLookup(table, key, key);
}

QString Strings::sectionTab(const QString& key) const {
    static const QHash<QString, QString> table{
        {QStringLiteral("branch"), QStringLiteral("Филиал")},
        {QStringLiteral("till-approvals"), QStringLiteral("Запросы кассы")},
        {QStringLiteral("zones"), QStringLiteral("Зоны доставки")},
        {QStringLiteral("shiftQr"), QStringLiteral("QR для смены")},
        {QStringLiteral("waiting"), QStringLiteral("Ждут ответа")},
    };
    return textsLookup(table, key, sectionName(key));
}

QString Strings::searchGroup(const QString& key) const {
    static const QHash<QString, QString> table{
        {QStringLiteral("recent"), QStringLiteral("Недавние")},
        {QStringLiteral("favourites"), QStringLiteral("Избранное")},
        {QStringLiteral("actions"), QStringLiteral("Действия")},
        {QStringLiteral("sections"), QStringLiteral("Разделы")},
        {QStringLiteral("documents"), QStringLiteral("Документы")},
        {QStringLiteral("items"), QStringLiteral("Товары")},
        {QStringLiteral("recipes"), QStringLiteral("Технологические карты")},
        {QStringLiteral("orders"), QStringLiteral("Заказы")},
        {QStringLiteral("guests"), QStringLiteral("Гости")},
        {QStringLiteral("dishes"), QStringLiteral("Блюда")},
        {QStringLiteral("suppliers"), QStringLiteral("Поставщики")},
    };
    return textsLookup(table, key, QStringLiteral("Сотрудники"));
}

QString Strings::searchWords(const QString& key) const {
    static const QHash<QString, QString> table{
        {QStringLiteral("inventory"), QStringLiteral("ревизия ревизии пересчёт")},
        {QStringLiteral("receipts"), QStringLiteral("приход приходы приходная")},
        {QStringLiteral("cooking"),
         QStringLiteral("производство заготовки полуфабрикаты пф акт приготовления")},
        {QStringLiteral("recipes"), QStringLiteral("техкарта техкарты рецепт рецептура")},
        {QStringLiteral("tillShifts"), QStringLiteral("смены кассы")},
        {QStringLiteral("pnl"), QStringLiteral("прибыль убыток")},
        {QStringLiteral("today"), QStringLiteral("решения")},
        {QStringLiteral("zones"), QStringLiteral("карта доставка доставки полигоны границы kml")},
        {QStringLiteral("devices"),
         QStringLiteral("принтер принтеры касса кассы устройства компьютер филиала экран кухни")},
        {QStringLiteral("hours"), QStringLiteral("часы работы расписание открытие закрытие")},
        {QStringLiteral("calendar"), QStringLiteral("праздники выходные")},
        {QStringLiteral("roles"), QStringLiteral("роль роли права доступ")},
        {QStringLiteral("whatsapp"), QStringLiteral("ватсап whatsapp сообщения гостям")},
        {QStringLiteral("site"), QStringLiteral("политика конфиденциальности документы сайта")},
        {QStringLiteral("siteOffer"), QStringLiteral("оферта договор документы сайта")},
        {QStringLiteral("siteContacts"), QStringLiteral("контакты телефон instagram")},
        {QStringLiteral("stations"), QStringLiteral("станции цеха кухня")},
        {QStringLiteral("import"), QStringLiteral("импорт перенос iiko excel")},
    };
    return textsLookup(table, key, QString());
}

QString Strings::quickAction(const QString& key) const {
    static const QHash<QString, QString> table{
        {QStringLiteral("newReceipt"), QStringLiteral("Новая накладная")},
        {QStringLiteral("newWriteOff"), QStringLiteral("Новый акт списания")},
        {QStringLiteral("startInventory"), QStringLiteral("Новая инвентаризация")},
        {QStringLiteral("acceptTills"), QStringLiteral("Принять смену")},
        {QStringLiteral("stopList"), QStringLiteral("Стоп-лист")},
        {QStringLiteral("dispatch"), QStringLiteral("Доставка")},
        {QStringLiteral("orderSupplies"), QStringLiteral("Заказать поставщикам")},
        {QStringLiteral("staffShifts"), QStringLiteral("Смены сотрудников")},
    };
    // The two new-document actions read as the document texts name a new document.
    if (key == u"newReceipt")
        return docs().newOf(QStringLiteral("RECEIPT")).value_or(key);
    if (key == u"newWriteOff")
        return docs().newOf(QStringLiteral("WRITE_OFF")).value_or(key);
    return textsLookup(table, key, key);
}

QString Strings::waitingKind(const QString& key) const {
    static const QHash<QString, QString> table{
        {QStringLiteral("problems"), QStringLiteral("Проблема")},
        {QStringLiteral("till-approvals"), QStringLiteral("Запрос кассы")},
        {QStringLiteral("approvals"), QStringLiteral("На согласование")},
        {QStringLiteral("messages"), QStringLiteral("Сообщение гостя")},
        {QStringLiteral("ratings"), QStringLiteral("Плохой отзыв")},
        {QStringLiteral("delivery"), QStringLiteral("Доставка")},
    };
    return textsLookup(table, key, key);
}

QString Strings::waitingMore(int count) const {
    return QStringLiteral("Ещё ") + textsCount(count) + QStringLiteral(": открыть раздел");
}
QString Strings::todayWholeList(const QString& sectionTitle) const {
    return QStringLiteral("Весь список: ") + sectionTitle;
}
QString Strings::todayDraftedBy(const QString& name) const {
    return QStringLiteral("Создал: ") + name;
}

QString Strings::periodName(const QString& code) const {
    static const QHash<QString, QString> table{
        {QStringLiteral("TODAY"), QStringLiteral("Сегодня")},
        {QStringLiteral("YESTERDAY"), QStringLiteral("Вчера")},
        {QStringLiteral("DAYS_7"), QStringLiteral("7 дней")},
        {QStringLiteral("DAYS_30"), QStringLiteral("30 дней")},
        {QStringLiteral("THIS_MONTH"), QStringLiteral("Этот месяц")},
        {QStringLiteral("LAST_MONTH"), QStringLiteral("Прошлый месяц")},
    };
    return textsLookup(table, code, QStringLiteral("Свой период"));
}

QString Strings::onlyBranch(const QString& branchName) const {
    return QStringLiteral("Только филиал: ") + branchName;
}
QString Strings::placeOpen(const QString& sectionName) const {
    return QStringLiteral("Открыть в разделе «") + sectionName + QStringLiteral("»");
}
QString Strings::placeElsewhere(const QString& screenName, const QString& sectionName) const {
    return QStringLiteral("«") + screenName + QStringLiteral("» в разделе «") + sectionName +
           QStringLiteral("»");
}
QString Strings::optionalLabel(const QString& label) const {
    return label + QStringLiteral(" (необязательно)");
}

QString Strings::emptyChoice(const QString& kind) const {
    static const QHash<QString, QString> table{
        {QStringLiteral("stations"),
         QStringLiteral("Станций кухни ещё нет. Их создают в «Настройки сети», «Станции кухни»")},
        {QStringLiteral("categories"),
         QStringLiteral("Категорий ещё нет. Создайте категорию кнопкой «Категория» над списком меню")},
        {QStringLiteral("positions"),
         QStringLiteral(
             "Должностей ещё нет. Должность появляется, когда вы приглашаете сотрудника в «Сотрудники»")},
        {QStringLiteral("employees"), QStringLiteral("Сотрудников ещё нет. Пригласите их в «Сотрудники»")},
        {QStringLiteral("promotions"),
         QStringLiteral("Акций с промокодом ещё нет. Их создают в разделе «Акции»")},
        {QStringLiteral("cashCategories"),
         QStringLiteral("Статей ещё нет. Их создают в «Финансы», «Статьи доходов и расходов»")},
        {QStringLiteral("accounts"),
         QStringLiteral("Счетов ещё нет. Их создают в «Финансы», «Денежные счета»")},
        {QStringLiteral("items"),
         QStringLiteral("Товаров ещё нет. Их создают в «Товары и склады», «Товары»")},
        {QStringLiteral("branches"),
         QStringLiteral("Филиалов ещё нет. Их создают в «Настройки сети», «Города и филиалы»")},
        {QStringLiteral("cities"),
         QStringLiteral(
             "Городов ещё нет. Город появляется с первым филиалом в «Настройки сети», «Города и филиалы»")},
        {QStringLiteral("addonGroups"),
         QStringLiteral(
             "Групп добавок ещё нет. Создайте группу кнопкой «Новая группа добавок» над списком меню")},
    };
    return textsLookup(table, kind, QStringLiteral("Выбрать пока не из чего"));
}

QString Strings::phoneCodeLeft(const QString& timeLeft) const {
    return QStringLiteral("Код одноразовый, действует ещё ") + timeLeft;
}
QString Strings::downloadBusiness(const QString& platform) const {
    if (platform == QStringLiteral("ios"))
        return QStringLiteral("Скачать Zorizezo для iPhone");
    return QStringLiteral("Скачать Zorizezo для Android");
}

QString Strings::lockedFor(int minutes) const {
    return QStringLiteral("Слишком много попыток, попробуйте ") + common().inMinutes(minutes);
}
QString Strings::lockedMinutes(int minutes) const {
    return QStringLiteral("Слишком много попыток, попробуйте через ") + textsCount(minutes) + u' ' +
           plural(minutes, QStringLiteral("минуту"), QStringLiteral("минуты"), QStringLiteral("минут"));
}
QString Strings::profileOf(const QString& name) const {
    return QStringLiteral("Профиль: ") + name;
}

// Worded here, not quoted: for a language review.
QString Strings::sectionsTab() const {
    return QStringLiteral("Разделы");
}
