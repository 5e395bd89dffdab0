/*
 * Supplies the Russian wording for the settings pages and the first-run setup, and is the base
 * that SettingsTextsKk overrides method by method. A method without parameters returns one fixed
 * sentence; one with parameters joins ready pieces into a phrase, looks a code up in a table, or
 * picks the word form that fits a number. Values are inserted exactly as the caller passes them,
 * with no check, trimming or escaping. Nothing here changes state: the lookup tables are static
 * constants, built on the first call of their method and only read afterwards, so the methods can
 * be called in any order.
 */
#include "i18n/settings_texts.h"

#include "i18n/text_map.h"

namespace {
// Last resort of valueWords, for values that have no wording of their own. The type is tested
// before conversion because QJsonValue::toString gives an empty string for anything that is not a
// string.
QString plainValue(const QJsonValue& value) {
    if (value.isString())
        return value.toString();
    // JSON integers also count as doubles, so whole numbers come through here. The 'f' format with
    // the shortest precision keeps them free of exponents and padding: 1000000 prints as
    // "1000000", where the default format would give "1e+06", and 4.5 prints as "4.5". The
    // separator is a dot, whatever the system locale.
    if (value.isDouble())
        return QString::number(value.toDouble(), 'f', QLocale::FloatingPointShortest);
    // Undefined is what QJsonObject returns for a key it does not have, so a setting that is
    // absent and one that is explicitly null both show a dash.
    if (value.isNull() || value.isUndefined())
        return QStringLiteral("—");
    // When the call comes from valueWords, only arrays and objects get this far, since booleans
    // have already been turned into words there.
    return value.toVariant().toString();
}
} // namespace

QString SettingsTexts::firstRun() const {
    return QStringLiteral("Первый запуск");
}
QString SettingsTexts::newNetworkSetup() const {
    return QStringLiteral("Настройка новой сети");
}
QString SettingsTexts::stepNetwork() const {
    return QStringLiteral("Сеть и бренд");
}
QString SettingsTexts::stepBranches() const {
    return QStringLiteral("Города и филиалы");
}
QString SettingsTexts::stepTemplate() const {
    return QStringLiteral("Тип заведения");
}
QString SettingsTexts::stepPayments() const {
    return QStringLiteral("Способы оплаты");
}
QString SettingsTexts::stepImport() const {
    return QStringLiteral("Меню и гости");
}
QString SettingsTexts::stepZones() const {
    return QStringLiteral("Зоны доставки");
}
QString SettingsTexts::stepStaff() const {
    return QStringLiteral("Сотрудники");
}
QString SettingsTexts::stepSummary() const {
    return QStringLiteral("Что готово");
}
QString SettingsTexts::tabNameZone() const {
    return QStringLiteral("Название и часовой пояс");
}
QString SettingsTexts::tabColorLogo() const {
    return QStringLiteral("Цвет и логотип");
}
QString SettingsTexts::tabMenuStock() const {
    return QStringLiteral("Меню и склад");
}
QString SettingsTexts::tabGuests() const {
    return QStringLiteral("Гости");
}
QString SettingsTexts::next() const {
    return QStringLiteral("Далее");
}
QString SettingsTexts::back() const {
    return QStringLiteral("Назад");
}
QString SettingsTexts::startWork() const {
    return QStringLiteral("Начать работу");
}
QString SettingsTexts::continueLater() const {
    return QStringLiteral("Продолжить позже");
}
QString SettingsTexts::exit() const {
    return QStringLiteral("Выйти");
}
// States a rule that the setup screen has to keep: the remaining steps stay closed until the
// network has a branch. Change the text together with that condition.
QString SettingsTexts::stepsLocked() const {
    return QStringLiteral("Остальные шаги откроются, когда у сети будет филиал");
}
QString SettingsTexts::yourNetwork() const {
    return QStringLiteral("Ваша сеть");
}
QString SettingsTexts::yourNetworkNote() const {
    return QStringLiteral("Так сеть называется в приложениях сотрудников. Часовой пояс задаёт рабочий день, "
                          "отчёты и часы работы.");
}
QString SettingsTexts::networkName() const {
    return QStringLiteral("Название сети");
}
QString SettingsTexts::timeZone() const {
    return QStringLiteral("Часовой пояс");
}
QString SettingsTexts::currency() const {
    return QStringLiteral("Валюта");
}
QString SettingsTexts::tenge() const {
    return QStringLiteral("Тенге, ₸");
}
QString SettingsTexts::nameTheNetwork() const {
    return QStringLiteral("Напишите название сети");
}
QString SettingsTexts::branchFirst() const {
    return QStringLiteral("Сначала добавьте филиал: без него не работают касса, кухня и склад");
}
QString SettingsTexts::noOwnDelivery() const {
    return QStringLiteral("Доставки своими курьерами нет");
}
// Quotes the module and the two sections by their captions. If «Модули», «Зоны» or the courier
// module is renamed, this sentence has to be renamed with it, or it sends the reader to a caption
// that does not exist.
QString SettingsTexts::noOwnDeliveryText() const {
    return QStringLiteral(
        "Выбранный тип заведения работает без своих курьеров. Если доставка нужна, включите модуль «Свои "
        "курьеры» в разделе «Модули» и нарисуйте зоны в разделе «Зоны».");
}
QString SettingsTexts::branchesOfNetwork() const {
    return QStringLiteral("Филиалы сети");
}
QString SettingsTexts::editBranch() const {
    return QStringLiteral("Изменить");
}
QString SettingsTexts::changeBranch() const {
    return QStringLiteral("Изменить филиал");
}
QString SettingsTexts::anotherBranch() const {
    return QStringLiteral("Ещё филиал");
}
QString SettingsTexts::firstBranch() const {
    return QStringLiteral("Первый филиал");
}
// Promises that the city of an existing branch stays fixed, and that the form sets one pair of
// hours for the whole week. Different hours per day belong to the section quoted here, whose name
// matches columnHours.
QString SettingsTexts::changeBranchNote() const {
    return QStringLiteral(
        "Город филиала не меняется. Часы те же на все дни, разные по дням задаются в разделе «Часы работы».");
}
QString SettingsTexts::newBranchNote() const {
    return QStringLiteral("Город появится сам по названию. У филиала сразу будет свой склад. Часы можно "
                          "поменять потом в разделе «Часы работы».");
}
QString SettingsTexts::city() const {
    return QStringLiteral("Город");
}
QString SettingsTexts::branchName() const {
    return QStringLiteral("Название филиала");
}
QString SettingsTexts::address() const {
    return QStringLiteral("Адрес");
}
QString SettingsTexts::opensAt() const {
    return QStringLiteral("Открывается");
}
QString SettingsTexts::closesAt() const {
    return QStringLiteral("Закрывается");
}
QString SettingsTexts::addBranch() const {
    return QStringLiteral("Добавить филиал");
}
QString SettingsTexts::cityAndBranchName() const {
    return QStringLiteral("Напишите город и название филиала");
}
// Serves as the error for hours in the wrong form, so the two samples show the expected shape: two
// digits, a colon, two digits.
QString SettingsTexts::hoursForm() const {
    return QStringLiteral("Часы работы в виде 10:00 и 23:00");
}
QString SettingsTexts::inviteEmployee() const {
    return QStringLiteral("Пригласить сотрудника");
}
QString SettingsTexts::inviteNote() const {
    return QStringLiteral("Сотрудник входит в приложение по номеру телефона или логину и временному паролю, "
                          "потом задаёт свой.");
}
QString SettingsTexts::fullName() const {
    return QStringLiteral("Имя и фамилия");
}
QString SettingsTexts::phoneOrLogin() const {
    return QStringLiteral("Телефон или логин");
}
QString SettingsTexts::role() const {
    return QStringLiteral("Роль");
}
QString SettingsTexts::invite() const {
    return QStringLiteral("Пригласить");
}
// Goes with alreadyInvited: the earlier temporary password cannot be shown again, so the way
// forward is setNewPassword. The sentence is true only while the password is not kept anywhere.
QString SettingsTexts::invitedBeforeNote() const {
    return QStringLiteral("Пароль, который показывался раньше, нигде не сохраняется. Задайте новый временный "
                          "пароль и передайте его сотруднику.");
}
QString SettingsTexts::setNewPassword() const {
    return QStringLiteral("Задать новый пароль");
}
// Warns that this is the one time the password is visible. A screen that showed it again later
// would contradict the text.
QString SettingsTexts::passOnPassword() const {
    return QStringLiteral("Передайте пароль сотруднику. Больше он нигде не показывается.");
}
QString SettingsTexts::nameAndLogin() const {
    return QStringLiteral("Напишите имя и телефон или логин сотрудника");
}
QString SettingsTexts::branchBeforeStaff() const {
    return QStringLiteral("Сначала добавьте филиал");
}
QString SettingsTexts::partNetwork() const {
    return QStringLiteral("Сеть");
}
QString SettingsTexts::partBranches() const {
    return QStringLiteral("Филиалы");
}
QString SettingsTexts::partMenu() const {
    return QStringLiteral("Меню");
}
QString SettingsTexts::writeName() const {
    return QStringLiteral("Напишите название");
}
QString SettingsTexts::addABranch() const {
    return QStringLiteral("Добавьте филиал");
}
// Also the fallback of templateName, so a network without a template and one with an unknown
// template code read the same. A new wording here changes both.
QString SettingsTexts::noTemplate() const {
    return QStringLiteral("Не выбран, всё по умолчанию");
}
QString SettingsTexts::loadMenu() const {
    return QStringLiteral("Загрузите меню");
}
QString SettingsTexts::guestsLater() const {
    return QStringLiteral("Можно загрузить потом");
}
QString SettingsTexts::drawZones() const {
    return QStringLiteral("Нарисуйте зоны");
}
QString SettingsTexts::inviteThem() const {
    return QStringLiteral("Пригласите");
}
QString SettingsTexts::allReady() const {
    return QStringLiteral("Всё готово к работе");
}
QString SettingsTexts::almostReady() const {
    return QStringLiteral("Готово почти всё");
}
// Quotes the caption returned by startWork; the two must be changed together.
QString SettingsTexts::allReadyNote() const {
    return QStringLiteral("Нажмите «Начать работу». Любой шаг потом меняется в своём разделе.");
}
QString SettingsTexts::beforeFirstOrder() const {
    return QStringLiteral("Перед первым заказом");
}
QString SettingsTexts::resetColor() const {
    return QStringLiteral("Вернуть цвет Ovelka");
}
QString SettingsTexts::saveColor() const {
    return QStringLiteral("Сохранить цвет");
}
QString SettingsTexts::styleSaved() const {
    return QStringLiteral("Стиль сохранён");
}
QString SettingsTexts::colorOvelka() const {
    return QStringLiteral("Цвет Ovelka");
}
QString SettingsTexts::colorSaved() const {
    return QStringLiteral("Цвет сохранён");
}
QString SettingsTexts::logo() const {
    return QStringLiteral("Логотип");
}
QString SettingsTexts::noLogoNote() const {
    return QStringLiteral("Логотипа нет: в приложениях название сети");
}
// The formats and the size limit are only words here and nothing in this method enforces them.
// They have to stay in step with whatever checks the chosen file.
QString SettingsTexts::logoNote() const {
    return QStringLiteral("PNG или SVG до 1 МБ, лучше на прозрачном фоне");
}
QString SettingsTexts::uploadLogo() const {
    return QStringLiteral("Загрузить");
}
QString SettingsTexts::replaceLogo() const {
    return QStringLiteral("Заменить");
}
QString SettingsTexts::removeLogo() const {
    return QStringLiteral("Убрать");
}
QString SettingsTexts::networkColor() const {
    return QStringLiteral("Цвет сети");
}
QString SettingsTexts::oneColorNote() const {
    return QStringLiteral("один цвет на все приложения сотрудников");
}
QString SettingsTexts::ownColor() const {
    return QStringLiteral("Свой цвет");
}
// Describes the accepted form: a hash sign and six characters, as in the sample. A three-character
// short form does not fit this description.
QString SettingsTexts::colorCodeError() const {
    return QStringLiteral("Код цвета: # и шесть знаков, например #187256");
}
QString SettingsTexts::contrastCheck() const {
    return QStringLiteral("Проверка контраста");
}
QString SettingsTexts::contrastWhite() const {
    return QStringLiteral("Белый текст на кнопке");
}
QString SettingsTexts::contrastOnWhite() const {
    return QStringLiteral("Цвет сети на белом: ссылки, выбранное");
}
// Quotes the status word that previewReady returns, so the caption of the contrast check and the
// sample it describes stay recognisable as a pair only if both are changed together.
QString SettingsTexts::contrastSoft() const {
    return QStringLiteral("Текст «Готов» на мягком фоне");
}
QString SettingsTexts::readable() const {
    return QStringLiteral("Подходит");
}
QString SettingsTexts::unreadable() const {
    return QStringLiteral("Не читается");
}
QString SettingsTexts::howStaffSee() const {
    return QStringLiteral("Как увидят сотрудники");
}
QString SettingsTexts::staffAppsNote() const {
    return QStringLiteral("курьер, повар, касса, планшет");
}
QString SettingsTexts::previewNote() const {
    return QStringLiteral("Цвет сети только на главных кнопках, «готово», выбранном и активном");
}
QString SettingsTexts::previewLater() const {
    return QStringLiteral("Позже");
}
QString SettingsTexts::previewStartShift() const {
    return QStringLiteral("Начать смену");
}
QString SettingsTexts::previewReady() const {
    return QStringLiteral("Готов");
}
QString SettingsTexts::previewCooking() const {
    return QStringLiteral("Готовится");
}
QString SettingsTexts::previewOnTheWay() const {
    return QStringLiteral("В пути");
}
QString SettingsTexts::previewProblem() const {
    return QStringLiteral("Проблема");
}
QString SettingsTexts::previewOffShift() const {
    return QStringLiteral("Не на смене");
}
QString SettingsTexts::previewOrders() const {
    return QStringLiteral("Заказы");
}
QString SettingsTexts::previewStock() const {
    return QStringLiteral("Склад");
}
QString SettingsTexts::previewSelectedCard() const {
    return QStringLiteral("Выбранная карточка");
}
// A fixed sample line for the preview, with no order behind it. The number and the street are
// constants and do not depend on the network being set up.
QString SettingsTexts::previewOrder() const {
    return QStringLiteral("№ 1047 · ул. Vurevuz Dodorad, 45");
}
QString SettingsTexts::previewLink() const {
    return QStringLiteral("Ссылка: открыть заказ");
}
QString SettingsTexts::logoSaved() const {
    return QStringLiteral("Логотип сохранён");
}
QString SettingsTexts::logoRemoved() const {
    return QStringLiteral("Логотип убран");
}
QString SettingsTexts::templatesIntro() const {
    return QStringLiteral("Тип задаёт модули и правила работы. Нажмите на тип, чтобы увидеть, что изменится. "
                          "Всё можно поменять потом в разделах «Модули» и «Правила».");
}
QString SettingsTexts::yourNetworkNow() const {
    return QStringLiteral("Сейчас у вашей сети");
}
QString SettingsTexts::whatChanges() const {
    return QStringLiteral("Что изменится");
}
QString SettingsTexts::typeAlreadyThere() const {
    return QStringLiteral("Этот тип уже у сети");
}
QString SettingsTexts::nothingChanges() const {
    return QStringLiteral("Ничего не изменится");
}
// Explains nothingChanges by comparing modules and rules, which is a different statement from
// typeAlreadyThere: settings can match a type without that type being the chosen one.
QString SettingsTexts::sameAsType() const {
    return QStringLiteral("Модули и правила сети такие, как у этого типа.");
}
QString SettingsTexts::currentPassword() const {
    return QStringLiteral("Текущий пароль");
}
QString SettingsTexts::newPassword() const {
    return QStringLiteral("Новый пароль");
}
QString SettingsTexts::repeatPassword() const {
    return QStringLiteral("Новый пароль ещё раз");
}
// The length range is repeated in newPasswordLength. Both texts must name the same limits, and the
// same ones the password check uses, or the hint and the error will disagree. The text also
// promises that other devices are signed out after the change.
QString SettingsTexts::passwordRules() const {
    return QStringLiteral("От 10 до 128 символов, не совпадает с логином. После смены на других устройствах "
                          "нужно будет войти заново.");
}
QString SettingsTexts::showPasswords() const {
    return QStringLiteral("Показать пароли");
}
QString SettingsTexts::currentPasswordEmpty() const {
    return QStringLiteral("Введите текущий пароль");
}
QString SettingsTexts::newPasswordLength() const {
    return QStringLiteral("Новый пароль: от 10 до 128 символов");
}
QString SettingsTexts::newPasswordSame() const {
    return QStringLiteral("Новый пароль совпадает с текущим");
}
QString SettingsTexts::passwordsDiffer() const {
    return QStringLiteral("Пароли не совпадают");
}
// Says outright that the password was not changed, so it suits only a failure where that is known
// to be true.
QString SettingsTexts::passwordOffline() const {
    return QStringLiteral("Нет связи. Пароль не изменён, попробуйте ещё раз");
}
QString SettingsTexts::groupMain() const {
    return QStringLiteral("Основное");
}
QString SettingsTexts::groupMoney() const {
    return QStringLiteral("Деньги");
}
QString SettingsTexts::groupGuests() const {
    return QStringLiteral("Гости");
}
QString SettingsTexts::groupStaff() const {
    return QStringLiteral("Сотрудники");
}
QString SettingsTexts::groupControl() const {
    return QStringLiteral("Контроль");
}
QString SettingsTexts::groupSite() const {
    return QStringLiteral("Документы сайта");
}
QString SettingsTexts::groupData() const {
    return QStringLiteral("Данные");
}
QString SettingsTexts::brandStyle() const {
    return QStringLiteral("Фирменный стиль");
}
QString SettingsTexts::kitchenStations() const {
    return QStringLiteral("Станции кухни");
}
QString SettingsTexts::tillAndReceipt() const {
    return QStringLiteral("Касса и чек");
}
QString SettingsTexts::connectApps() const {
    return QStringLiteral("Подключить приложения");
}
QString SettingsTexts::controlThresholds() const {
    return QStringLiteral("Пороги контроля");
}
QString SettingsTexts::dataImport() const {
    return QStringLiteral("Импорт");
}
QString SettingsTexts::dataExport() const {
    return QStringLiteral("Выгрузка данных");
}
QString SettingsTexts::paymentTypesPage() const {
    return QStringLiteral("Типы оплат");
}
QString SettingsTexts::noAddress() const {
    return QStringLiteral("Адрес не указан");
}
// Plural, to agree with "hours" in the column heading. The same word opens the "hours" text of
// firstOrderTodo, so the branch list and the first-order checks describe the state alike.
QString SettingsTexts::hoursNotGiven() const {
    return QStringLiteral("Не заданы");
}
QString SettingsTexts::branchWorks() const {
    return QStringLiteral("Работает");
}
// Has the same wording as city but is a separate method, so the table heading can be reworded
// without touching the form field. The same goes for columnAddress and address.
QString SettingsTexts::columnCity() const {
    return QStringLiteral("Город");
}
QString SettingsTexts::columnBranch() const {
    return QStringLiteral("Филиал");
}
QString SettingsTexts::columnAddress() const {
    return QStringLiteral("Адрес");
}
QString SettingsTexts::columnHours() const {
    return QStringLiteral("Часы работы");
}
QString SettingsTexts::columnStatus() const {
    return QStringLiteral("Статус");
}
QString SettingsTexts::closeReason() const {
    return QStringLiteral("Причина закрытия");
}
QString SettingsTexts::newName() const {
    return QStringLiteral("Новое название");
}
QString SettingsTexts::modulesIntro() const {
    return QStringLiteral("Касса, кухня, склад, деньги и сотрудники есть у каждой сети всегда. Здесь "
                          "включается то, чем сеть пользуется сверх этого. Выключенный модуль пропадает у "
                          "всех сотрудников во всех приложениях, его данные сохраняются.");
}
QString SettingsTexts::modulesOwnerOnly() const {
    return QStringLiteral("Модули включает и выключает владелец сети.");
}
QString SettingsTexts::soon() const {
    return QStringLiteral("Скоро");
}
QString SettingsTexts::moduleOn() const {
    return QStringLiteral("Включён");
}
QString SettingsTexts::moduleOff() const {
    return QStringLiteral("Выключен");
}
// The promise that data is kept is repeated in modulesIntro. If switching a module off ever began
// to delete something, both texts would have to change.
QString SettingsTexts::moduleOffText() const {
    return QStringLiteral("Раздел пропадёт из меню и экранов у всех сотрудников сети, и его действия станут "
                          "недоступны. Данные сохранятся: включите снова, и всё будет на месте.");
}
QString SettingsTexts::keep() const {
    return QStringLiteral("Оставить");
}
QString SettingsTexts::switchOff() const {
    return QStringLiteral("Выключить");
}
// Heading for settings the user has set by hand, which applying a template leaves alone.
// overridesLine covers the other exception, values set separately in a city or branch.
QString SettingsTexts::keptHeading() const {
    return QStringLiteral("Останется, как вы поставили сами");
}
// The code is passed as its own fallback, so a role missing from the table is still shown, under
// its code, instead of as an empty label. Keys are matched exactly: "COOK" gives «Повар», while
// "cook" comes back as "cook".
QString SettingsTexts::roleName(const QString& code) const {
    static const QHash<QString, QString> names{
        {QStringLiteral("CASHIER"), QStringLiteral("Кассир")},
        {QStringLiteral("COOK"), QStringLiteral("Повар")},
        {QStringLiteral("ASSEMBLER"), QStringLiteral("Сборщик")},
        {QStringLiteral("COURIER"), QStringLiteral("Курьер")},
        {QStringLiteral("CITY_ADMIN"), QStringLiteral("Администратор города")}};
    return textsLookup(names, code, code);
}
// The name follows a colon so that it can stay in its basic form. The participle agrees with the
// word for employee, not with the person, so the phrase fits any name.
QString SettingsTexts::alreadyInvited(const QString& name) const {
    return QStringLiteral("Сотрудник уже приглашён: ") + name;
}
QString SettingsTexts::loginIs(const QString& login) const {
    return QStringLiteral("Логин: ") + login;
}
// The result contains the password in readable form. It is meant for the screen, and should not be
// written to logs or stored along with other messages.
QString SettingsTexts::temporaryPasswordIs(const QString& password) const {
    return QStringLiteral("Временный пароль: ") + password;
}
QString SettingsTexts::templateName(const QString& code) const {
    static const QHash<QString, QString> names{
        {QStringLiteral("PIZZA_DELIVERY"), QStringLiteral("Пиццерия с доставкой")},
        {QStringLiteral("SUSHI"), QStringLiteral("Суши")},
        {QStringLiteral("CAFE_HALL"), QStringLiteral("Кафе с залом")},
        {QStringLiteral("EMPTY"), QStringLiteral("Пустой")}};
    // An empty or unknown code is not echoed, unlike in roleName: it reads as no template chosen.
    // "EMPTY" is a real template with a name of its own and does not take this path.
    return textsLookup(names, code, noTemplate());
}
// Putting the noun before the colon in the genitive plural avoids choosing a form by number: the
// same words are correct for 1, 3 and 12. stepsLeft uses the same device.
QString SettingsTexts::productsCount(qint64 count) const {
    return QStringLiteral("позиций: ") + textsCount(count);
}
QString SettingsTexts::stepsLeft(int count) const {
    return QStringLiteral("Осталось шагов: ") + textsCount(count) +
           QStringLiteral(". Их можно сделать сейчас или потом в своих разделах.");
}
// The ratio arrives already formatted, and only ":1" is added: "4,56" gives «Белый текст читается
// · 4,56:1». The method does not judge the number; the caller chooses between this text and
// whiteReadsPoorly.
QString SettingsTexts::whiteReads(const QString& ratio) const {
    return QStringLiteral("Белый текст читается · ") + ratio + QStringLiteral(":1");
}
// The required ratio is written into the sentence, so it must match the limit by which the caller
// decides that white text reads poorly.
QString SettingsTexts::whiteReadsPoorly(const QString& ratio) const {
    return QStringLiteral("Белый текст плохо читается · ") + ratio + QStringLiteral(":1, нужно 4,5:1");
}
QString SettingsTexts::takeDarker(const QString& code) const {
    return QStringLiteral("Взять темнее · ") + code;
}
QString SettingsTexts::colorNamed(const QString& code) const {
    return QStringLiteral("Цвет ") + code;
}
QString SettingsTexts::applyTemplate(const QString& title) const {
    return QStringLiteral("Применить «") + title + QStringLiteral("»");
}
// Booleans come first, because plainValue would print them as "true" and "false". The words are
// neuter since they stand for any setting, whatever the gender of its title.
QString SettingsTexts::valueWords(const QJsonValue& value) const {
    if (value.isBool())
        return value.toBool() ? QStringLiteral("включено") : QStringLiteral("выключено");
    // Comparing whole QJsonValue objects checks the type as well as the text, so a number or null
    // simply fails all three tests. The match is exact: "ALLOW" becomes «можно», but "allow" falls
    // through to plainValue and is shown unchanged.
    if (value == QJsonValue(QStringLiteral("ALLOW")))
        return QStringLiteral("можно");
    if (value == QJsonValue(QStringLiteral("CONFIRM")))
        return QStringLiteral("с подтверждением");
    if (value == QJsonValue(QStringLiteral("DENY")))
        return QStringLiteral("нельзя");
    return plainValue(value);
}
// Both values must already be words, normally from valueWords, because nothing is converted here.
// With «включено» and «выключено» the result is «Title: было включено, станет выключено». Joining
// with plus, not with arg(), keeps a percent sign in a title or value from being read as a
// placeholder.
QString SettingsTexts::changeLine(const QString& title, const QString& was, const QString& becomes) const {
    return title + QStringLiteral(": было ") + was + QStringLiteral(", станет ") + becomes;
}
QString SettingsTexts::overridesLine(const QString& title, qint64 count) const {
    // After the Russian preposition «в» there are only two forms: singular for numbers ending in 1
    // except those ending in 11, plural for the rest. So 1, 21 and 101 take «городе или филиале»,
    // while 0, 2, 5, 11 and 111 take «городах или филиалах».
    const bool one = count % 10 == 1 && count % 100 != 11;
    return title + QStringLiteral(": в ") + textsCount(count) +
           (one ? QStringLiteral(" городе или филиале") : QStringLiteral(" городах или филиалах")) +
           QStringLiteral(" своё значение, там оно не изменится");
}
QString SettingsTexts::networkNamed(const QString& name) const {
    return QStringLiteral("Сеть «") + name + QStringLiteral("»");
}
// Joins the parts with a middle dot. For 2 cities and 5 branches it starts «2 города · 5 филиалов»
// and ends with the reminder of what guests see.
QString SettingsTexts::branchesSummary(int cities, int branches) const {
    // Counted nouns in the nominative need three forms, one more than in overridesLine, so the
    // caller passes all three in the order one, few, many.
    const auto form = [](int n, const char* one, const char* few, const char* many) -> QString {
        const int ten = n % 10, hundred = n % 100;
        // The last digit chooses the form, and the last two digits take out the teens. 1 and 21
        // use the first form, 2 and 34 the second, 5 and 0 the third. 11 fails the first test and
        // 12 to 14 fail the second, so they get the third form too, as does 112, whose last two
        // digits are 12.
        const char* word = ten == 1 && hundred != 11                                ? one
                           : ten >= 2 && ten <= 4 && (hundred < 12 || hundred > 14) ? few
                                                                                    : many;
        // The words are passed as plain char literals and have to be decoded as UTF-8 here. This
        // relies on the compiler keeping the Cyrillic literals in UTF-8.
        return QString::number(n) + u' ' + QString::fromUtf8(word);
    };
    QStringList parts;
    // With no cities the part is left out altogether, while the branch count is always printed, so
    // an empty network reads «0 филиалов» followed by the reminder.
    if (cities > 0)
        parts.append(form(cities, "город", "города", "городов"));
    parts.append(form(branches, "филиал", "филиала", "филиалов"));
    parts.append(QStringLiteral("адрес и часы работы видят гости на сайте и в приложении"));
    return parts.join(QStringLiteral(" · "));
}
QString SettingsTexts::networkPhone(const QString& phone) const {
    return QStringLiteral("Телефон сети: ") + phone;
}
// Takes both times as ready text: "10:00" and "23:00" give «с 10:00 до 23:00». An empty time would
// leave a gap in the phrase, so the case without hours needs hoursNotGiven instead.
QString SettingsTexts::hoursFromTo(const QString& from, const QString& to) const {
    return QStringLiteral("с ") + from + QStringLiteral(" до ") + to;
}
QString SettingsTexts::moduleOffTitle(const QString& title) const {
    return QStringLiteral("Выключить «") + title + QStringLiteral("»?");
}
// The ending agrees with the word «Модуль» and not with the title, so one pair of endings serves
// every module name.
QString SettingsTexts::moduleSwitched(const QString& title, bool on) const {
    return QStringLiteral("Модуль «") + title +
           (on ? QStringLiteral("» включён") : QStringLiteral("» выключен"));
}
QString SettingsTexts::howToConnect() const {
    return QStringLiteral("Как подключить сотрудника");
}
QString SettingsTexts::appConnectHint() const {
    return QStringLiteral("Сотрудник скачивает приложение и входит своим номером и паролем");
}
// The app names are spelled out here and again in storeAppName. Renaming an app means changing
// both places.
QString SettingsTexts::installAppText() const {
    return QStringLiteral(
        "Ovelka Касса, Ovelka Курьер, Ovelka Сотрудник или Ovelka Кухня из App Store или Google Play.");
}
QString SettingsTexts::linksLoadFailed() const {
    return QStringLiteral("Не получилось загрузить ссылки на приложения");
}
// Tells the user that only https links are opened. It must stay true of the check that refuses a
// link, including when more schemes are allowed.
QString SettingsTexts::linkRefused() const {
    return QStringLiteral("Ссылка не открыта: программа открывает только защищённые адреса (https)");
}
// These codes are lower case, unlike the role and template codes, and are matched exactly. A code
// outside the table gives the bare product name, so the label is never empty.
QString SettingsTexts::storeAppName(const QString& app) const {
    static const QHash<QString, QString> names{{QStringLiteral("courier"), QStringLiteral("Ovelka Курьер")},
                                               {QStringLiteral("staff"), QStringLiteral("Ovelka Сотрудник")},
                                               {QStringLiteral("kds"), QStringLiteral("Ovelka Кухня")}};
    return textsLookup(names, app, QStringLiteral("Ovelka"));
}
// This method, firstOrderDone and firstOrderTodo share one set of item keys, and guest sign-in has
// no key: it is the fallback in all three. A new check therefore needs an entry in each table.
// Without it, or with a misspelt key, the row would silently read as guest sign-in.
QString SettingsTexts::firstOrderPart(const QString& item) const {
    static const TextMap parts{
        {QStringLiteral("hours"), QStringLiteral("Часы работы")},
        {QStringLiteral("printer"), QStringLiteral("Печать чеков")},
        {QStringLiteral("stations"), QStringLiteral("Станции кухни")},
        {QStringLiteral("documents"), QStringLiteral("Политика и оферта")},
    };
    return parts.value(item).value_or(QStringLiteral("Вход гостей по коду"));
}
// Each text continues the caption from firstOrderPart and agrees with it in number. For "hours"
// the pair reads «Часы работы», «заданы», so rewording a caption may call for a new ending here.
QString SettingsTexts::firstOrderDone(const QString& item) const {
    static const TextMap done{
        {QStringLiteral("hours"), QStringLiteral("заданы")},
        {QStringLiteral("printer"), QStringLiteral("компьютер печати подключён")},
        {QStringLiteral("stations"), QStringLiteral("есть")},
        {QStringLiteral("documents"), QStringLiteral("опубликованы")},
    };
    return done.value(item).value_or(QStringLiteral("гости получат код"));
}
// Each entry names what is not ready, then what it leads to or where to set it up. The quoted
// sections repeat captions returned elsewhere, such as kitchenStations, groupSite and columnHours,
// and must follow them when they are renamed.
QString SettingsTexts::firstOrderTodo(const QString& item) const {
    static const TextMap todo{
        {QStringLiteral("hours"),
         QStringLiteral("Не заданы: сайт примет заказ в любое время. «Филиал и устройства», «Часы работы»")},
        {QStringLiteral("printer"),
         QStringLiteral("Компьютер печати не подключён. «Филиал и устройства», «Устройства»")},
        {QStringLiteral("stations"),
         QStringLiteral("Станций нет: кухня не увидит заказ. «Настройки сети», «Станции кухни»")},
        {QStringLiteral("documents"), QStringLiteral("Не опубликованы: гость не сможет согласиться с ними. "
                                                     "«Настройки сети», «Документы сайта»")},
    };
    // The sign-in check names both SMS and WhatsApp because either one is enough to deliver the
    // code: the text fits only when neither is connected.
    return todo.value(item).value_or(
        QStringLiteral("Ни SMS, ни WhatsApp не подключены: гости не войдут на сайт и в приложение"));
}
