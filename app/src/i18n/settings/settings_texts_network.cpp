/*
 * Supplies the Russian wording for network settings, first-run setup, branches, venue templates,
 * modules, staff invitations and password changes. Most methods return a fixed literal; the ones
 * with arguments join ready strings or counts into a phrase, or look a code up in a table. The
 * tables are function-local statics, built on the first call and only read afterwards, and no
 * method here reads any member data. A code absent from its table falls back to a default phrase
 * or to the code itself, so a new code needs its own entry wherever the default would mislead.
 * Several texts quote the label of another button or section, so those labels have to be reworded
 * together.
 */
#include "i18n/settings/settings_texts.h"

#include "format/display_forms.h"
#include "i18n/common/text_map.h"

#include <QLocale>
#include <QVariant>

#include <cstdlib>

QString SettingsTexts::groupData() const {
    return QStringLiteral("Данные");
}
QString SettingsTexts::groupMain() const {
    return QStringLiteral("Основное");
}
// The same words are repeated as literals in stepTitle() and summaryPart() under the key
// "template", so renaming the label means changing three places.
QString SettingsTexts::placeType() const {
    return QStringLiteral("Тип заведения");
}
QString SettingsTexts::controlThresholds() const {
    return QStringLiteral("Пороги контроля");
}
QString SettingsTexts::dataExportTab() const {
    return QStringLiteral("Выгрузка данных");
}
QString SettingsTexts::connectApps() const {
    return QStringLiteral("Подключить приложения");
}
QString SettingsTexts::tillAndReceipt() const {
    return QStringLiteral("Касса и чек");
}
// firstOrderTodo() quotes this label when it tells the user where to publish the documents.
QString SettingsTexts::siteDocuments() const {
    return QStringLiteral("Документы сайта");
}
QString SettingsTexts::brandStyle() const {
    return QStringLiteral("Фирменный стиль");
}
QString SettingsTexts::citiesAndBranches() const {
    return QStringLiteral("Города и филиалы");
}
// newBranchNote(), editBranchNote() and firstOrderTodo() send the user to a section by this exact
// name. Renaming it here alone would leave them pointing to a label that no longer appears.
QString SettingsTexts::hoursColumn() const {
    return QStringLiteral("Часы работы");
}
QString SettingsTexts::guestsSeeAddress() const {
    return QStringLiteral("адрес и часы работы видят гости на сайте и в приложении");
}
QString SettingsTexts::city() const {
    return QStringLiteral("Город");
}
QString SettingsTexts::address() const {
    return QStringLiteral("Адрес");
}
QString SettingsTexts::noAddress() const {
    return QStringLiteral("Адрес не указан");
}
// Plural, to agree with «часы»; it does not fit a singular noun such as an address, which has its
// own text in noAddress().
QString SettingsTexts::hoursNotGiven() const {
    return QStringLiteral("Не заданы");
}
QString SettingsTexts::yourNetwork() const {
    return QStringLiteral("Ваша сеть");
}
// The literal is split across two source lines that the compiler joins, so the space before the
// closing quote of the first piece is what separates the words. The same holds for the other split
// texts below.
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
QString SettingsTexts::sampleLink() const {
    return QStringLiteral("Ссылка: открыть заказ");
}
// A fixed sample with no real order behind it; nothing is filled in at run time.
QString SettingsTexts::sampleOrder() const {
    return QStringLiteral("№ 1047 · ул. Vurevuz Dodorad, 45");
}
QString SettingsTexts::chosenCard() const {
    return QStringLiteral("Выбранная карточка");
}
// previewNote() quotes this status in lower case, along with the ones from sampleOnTheWay() and
// sampleProblem().
QString SettingsTexts::cooking() const {
    return QStringLiteral("Готовится");
}
// readyOnSoft() quotes this word as the text whose contrast is being judged, so the two have to
// stay the same.
QString SettingsTexts::ready() const {
    return QStringLiteral("Готов");
}
QString SettingsTexts::startShift() const {
    return QStringLiteral("Начать смену");
}
// Verdict for a failed contrast, the counterpart of fits(). Neither method measures anything; the
// caller picks one.
QString SettingsTexts::unreadable() const {
    return QStringLiteral("Не читается");
}
QString SettingsTexts::fits() const {
    return QStringLiteral("Подходит");
}
// States a rule of the colour scheme: the network colour touches the main buttons, «готово», the
// selected item and the active menu entry, while the status colours stay equal across networks. If
// the set of recoloured elements changes, this explanation becomes false.
QString SettingsTexts::previewNote() const {
    return QStringLiteral(
        "Цвет сети только на главных кнопках, «готово», выбранном и активном пункте меню. Цвета статусов "
        "«готовится», «в пути», «проблема» одинаковые у всех сетей, чтобы сотрудник не путался.");
}
QString SettingsTexts::staffDevices() const {
    return QStringLiteral("курьер, повар, касса, планшет");
}
QString SettingsTexts::howStaffSee() const {
    return QStringLiteral("Как увидят сотрудники");
}
QString SettingsTexts::readyOnSoft() const {
    return QStringLiteral("Текст «Готов» на мягком фоне");
}
QString SettingsTexts::colourOnWhite() const {
    return QStringLiteral("Цвет сети на белом: ссылки, выбранное");
}
QString SettingsTexts::whiteOnButton() const {
    return QStringLiteral("Белый текст на кнопке");
}
QString SettingsTexts::contrastCheck() const {
    return QStringLiteral("Проверка контраста");
}
// Describes the expected input as # plus six characters, seven in total, as in the example it
// shows. It only informs; no parsing happens here.
QString SettingsTexts::colourCodeHelp() const {
    return QStringLiteral("Код цвета: # и шесть знаков, например #187256");
}
QString SettingsTexts::ownColour() const {
    return QStringLiteral("Свой цвет");
}
QString SettingsTexts::oneColour() const {
    return QStringLiteral("один цвет на все приложения сотрудников");
}
QString SettingsTexts::networkColour() const {
    return QStringLiteral("Цвет сети");
}
QString SettingsTexts::logoRemoved() const {
    return QStringLiteral("Логотип убран");
}
// The formats and the 1 MB limit are plain words here, so they have to be kept equal to whatever
// limit the upload applies.
QString SettingsTexts::logoFormat() const {
    return QStringLiteral("PNG или SVG до 1 МБ, лучше на прозрачном фоне");
}
QString SettingsTexts::noLogo() const {
    return QStringLiteral("Логотипа нет: в приложениях название сети");
}
QString SettingsTexts::logo() const {
    return QStringLiteral("Логотип");
}
QString SettingsTexts::tabroColour() const {
    return QStringLiteral("Цвет Ovelka");
}
QString SettingsTexts::resetColour() const {
    return QStringLiteral("Вернуть цвет Ovelka");
}
QString SettingsTexts::colourSaved() const {
    return QStringLiteral("Цвет сохранён");
}
QString SettingsTexts::styleSaved() const {
    return QStringLiteral("Стиль сохранён");
}
QString SettingsTexts::saveColour() const {
    return QStringLiteral("Сохранить цвет");
}
QString SettingsTexts::logoSaved() const {
    return QStringLiteral("Логотип сохранён");
}
QString SettingsTexts::newNetworkSetup() const {
    return QStringLiteral("Настройка новой сети");
}
QString SettingsTexts::firstStart() const {
    return QStringLiteral("Первый запуск");
}
// Gives the reason the later steps are closed: they depend on the network having a branch.
// addBranchFirst() explains the same dependency from the side of the till, kitchen and stock.
QString SettingsTexts::stepsLocked() const {
    return QStringLiteral("Остальные шаги откроются, когда у сети будет филиал");
}
QString SettingsTexts::continueLater() const {
    return QStringLiteral("Продолжить позже");
}
QString SettingsTexts::next() const {
    return QStringLiteral("Далее");
}
// allReadyNote() tells the user to press the button with this exact caption.
QString SettingsTexts::startWork() const {
    return QStringLiteral("Начать работу");
}
QString SettingsTexts::nameAndZone() const {
    return QStringLiteral("Название и часовой пояс");
}
QString SettingsTexts::colourAndLogo() const {
    return QStringLiteral("Цвет и логотип");
}
QString SettingsTexts::menuAndStock() const {
    return QStringLiteral("Меню и склад");
}
QString SettingsTexts::noOwnDelivery() const {
    return QStringLiteral("Доставки своими курьерами нет");
}
// Names the module and both sections literally, so the user can find them in the menu. Renaming
// any of the three elsewhere has to be repeated here.
QString SettingsTexts::noOwnDeliveryText() const {
    return QStringLiteral(
        "Выбранный тип заведения работает без своих курьеров. Если доставка нужна, включите модуль «Свои "
        "курьеры» в разделе «Модули» и нарисуйте зоны в разделе «Зоны».");
}
// The long form with the reason; addBranchFirstShort() is the same request without it, for tighter
// places.
QString SettingsTexts::addBranchFirst() const {
    return QStringLiteral("Сначала добавьте филиал: без него не работают касса, кухня и склад");
}
QString SettingsTexts::writeNetworkName() const {
    return QStringLiteral("Напишите название сети");
}
QString SettingsTexts::networkBranches() const {
    return QStringLiteral("Филиалы сети");
}
QString SettingsTexts::firstBranch() const {
    return QStringLiteral("Первый филиал");
}
QString SettingsTexts::anotherBranch() const {
    return QStringLiteral("Ещё филиал");
}
QString SettingsTexts::editBranch() const {
    return QStringLiteral("Изменить филиал");
}
// An infinitive, the form used for button captions here. addABranch() is the same action as a
// polite request, so the two are not interchangeable.
QString SettingsTexts::addBranch() const {
    return QStringLiteral("Добавить филиал");
}
QString SettingsTexts::branchName() const {
    return QStringLiteral("Название филиала");
}
QString SettingsTexts::opens() const {
    return QStringLiteral("Открывается");
}
QString SettingsTexts::closes() const {
    return QStringLiteral("Закрывается");
}
// Promises three effects of creating a branch: the city is made from its name, the branch gets its
// own stock, and the hours can be edited later. The text is true only while branch creation does
// all of that.
QString SettingsTexts::newBranchNote() const {
    return QStringLiteral("Город появится сам по названию. У филиала сразу будет свой склад. Часы можно "
                          "поменять потом в разделе «Часы работы».");
}
// Differs from newBranchNote() on the city: it is given when the branch is created and is fixed
// afterwards. One pair of hours covers the whole week, and differences between days are set in the
// section named here.
QString SettingsTexts::editBranchNote() const {
    return QStringLiteral(
        "Город филиала не меняется. Часы те же на все дни, разные по дням задаются в разделе «Часы работы».");
}
QString SettingsTexts::hoursFormat() const {
    return QStringLiteral("Часы работы в виде 10:00 и 23:00");
}
QString SettingsTexts::writeCityAndBranch() const {
    return QStringLiteral("Напишите город и название филиала");
}
QString SettingsTexts::templateIntro() const {
    return QStringLiteral("Тип задаёт модули и правила работы. Нажмите на тип, чтобы увидеть, что изменится. "
                          "Всё можно поменять потом в разделах «Модули» и «Правила».");
}
QString SettingsTexts::templateNow() const {
    return QStringLiteral("Сейчас у вашей сети");
}
QString SettingsTexts::templateIsNow() const {
    return QStringLiteral("Этот тип уже у сети");
}
QString SettingsTexts::sameAsType() const {
    return QStringLiteral("Модули и правила сети такие, как у этого типа.");
}
QString SettingsTexts::nothingChanges() const {
    return QStringLiteral("Ничего не изменится");
}
// Marks settings the owner has set by hand, which applying a template leaves alone.
// templateOverrides() says the same about values held by single cities or branches.
QString SettingsTexts::keptByOwner() const {
    return QStringLiteral("Останется, как вы поставили сами");
}
QString SettingsTexts::inviteEmployee() const {
    return QStringLiteral("Пригласить сотрудника");
}
QString SettingsTexts::inviteNote() const {
    return QStringLiteral("Сотрудник входит в приложение по номеру телефона или логину и временному паролю, "
                          "потом задаёт свой.");
}
QString SettingsTexts::phoneOrLogin() const {
    return QStringLiteral("Телефон или логин");
}
QString SettingsTexts::role() const {
    return QStringLiteral("Роль");
}
// For a person who already has an invitation. An earlier temporary password cannot be shown again,
// so the only way on is to set a new one, which setNewPassword() offers.
QString SettingsTexts::alreadyInvitedNote() const {
    return QStringLiteral("Пароль, который показывался раньше, нигде не сохраняется. Задайте новый временный "
                          "пароль и передайте его сотруднику.");
}
QString SettingsTexts::setNewPassword() const {
    return QStringLiteral("Задать новый пароль");
}
// Warns that this is the one moment the password is visible; it goes with the text from
// temporaryPassword().
QString SettingsTexts::passPasswordOn() const {
    return QStringLiteral("Передайте пароль сотруднику. Больше он нигде не показывается.");
}
QString SettingsTexts::addBranchFirstShort() const {
    return QStringLiteral("Сначала добавьте филиал");
}
QString SettingsTexts::writeNameAndLogin() const {
    return QStringLiteral("Напишите имя и телефон или логин сотрудника");
}
QString SettingsTexts::almostReady() const {
    return QStringLiteral("Готово почти всё");
}
QString SettingsTexts::allReady() const {
    return QStringLiteral("Всё готово к работе");
}
// Quotes the caption from startWork(), so both have to change together.
QString SettingsTexts::allReadyNote() const {
    return QStringLiteral("Нажмите «Начать работу». Любой шаг потом меняется в своём разделе.");
}
QString SettingsTexts::beforeFirstOrder() const {
    return QStringLiteral("Перед первым заказом");
}
QString SettingsTexts::addABranch() const {
    return QStringLiteral("Добавьте филиал");
}
QString SettingsTexts::loadMenu() const {
    return QStringLiteral("Загрузите меню");
}
QString SettingsTexts::canLoadLater() const {
    return QStringLiteral("Можно загрузить потом");
}
QString SettingsTexts::drawZones() const {
    return QStringLiteral("Нарисуйте зоны");
}
QString SettingsTexts::inviteThem() const {
    return QStringLiteral("Пригласите");
}
QString SettingsTexts::soon() const {
    return QStringLiteral("Скоро");
}
QString SettingsTexts::modulesOwnerOnly() const {
    return QStringLiteral("Модули включает и выключает владелец сети.");
}
// Draws the line between the parts every network has, which are the till, kitchen, stock, money
// and staff, and the optional modules that can be switched. It also promises that switching a
// module off keeps its data.
QString SettingsTexts::modulesIntro() const {
    return QStringLiteral("Касса, кухня, склад, деньги и сотрудники есть у каждой сети всегда. Здесь "
                          "включается то, чем сеть пользуется сверх этого. Выключенный модуль пропадает у "
                          "всех сотрудников во всех приложениях, его данные сохраняются.");
}
QString SettingsTexts::keep() const {
    return QStringLiteral("Оставить");
}
// Explains the consequences behind the question from moduleOffTitle(). It repeats the promise of
// modulesIntro() that data survives, so the two must not contradict each other.
QString SettingsTexts::moduleOffText() const {
    return QStringLiteral("Раздел пропадёт из меню и экранов у всех сотрудников сети, и его действия станут "
                          "недоступны. Данные сохранятся: включите снова, и всё будет на месте.");
}
QString SettingsTexts::installAppText() const {
    return QStringLiteral(
        "Ovelka Касса, Ovelka Курьер, Ovelka Сотрудник или Ovelka Кухня из App Store или Google Play.");
}
QString SettingsTexts::appConnectHint() const {
    return QStringLiteral("Сотрудник скачивает приложение и входит своим номером и паролем");
}
QString SettingsTexts::howToConnect() const {
    return QStringLiteral("Как подключить сотрудника");
}
QString SettingsTexts::linksLoadFailed() const {
    return QStringLiteral("Не получилось загрузить ссылки на приложения");
}
QString SettingsTexts::showPasswords() const {
    return QStringLiteral("Показать пароли");
}
QString SettingsTexts::currentPassword() const {
    return QStringLiteral("Текущий пароль");
}
// Asserts that the password was not changed, so it suits only a failure where the old password is
// known to be still in force.
QString SettingsTexts::passwordOffline() const {
    return QStringLiteral("Нет связи. Пароль не изменён, попробуйте ещё раз");
}
QString SettingsTexts::newPasswordSame() const {
    return QStringLiteral("Новый пароль совпадает с текущим");
}
QString SettingsTexts::currentPasswordEmpty() const {
    return QStringLiteral("Введите текущий пароль");
}
QString SettingsTexts::paymentTypes() const {
    return QStringLiteral("Типы оплат");
}
QString SettingsTexts::importTab() const {
    return QStringLiteral("Импорт");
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
QString SettingsTexts::contacts() const {
    return QStringLiteral("Контакты");
}
QString SettingsTexts::status() const {
    return QStringLiteral("Статус");
}
// Caption for when there is no logo yet; replaceLogo() is the one for when a logo exists. The
// caller chooses between them.
QString SettingsTexts::uploadLogo() const {
    return QStringLiteral("Загрузить");
}
QString SettingsTexts::replaceLogo() const {
    return QStringLiteral("Заменить");
}
QString SettingsTexts::sampleLater() const {
    return QStringLiteral("Позже");
}
QString SettingsTexts::sampleOnTheWay() const {
    return QStringLiteral("В пути");
}
QString SettingsTexts::sampleProblem() const {
    return QStringLiteral("Проблема");
}
QString SettingsTexts::sampleNotOnShift() const {
    return QStringLiteral("Не на смене");
}
QString SettingsTexts::sampleOrders() const {
    return QStringLiteral("Заказы");
}
QString SettingsTexts::sampleStock() const {
    return QStringLiteral("Склад");
}
// Same word as groupGuests(), held in a separate literal: editing one leaves the other as it was.
QString SettingsTexts::guests() const {
    return QStringLiteral("Гости");
}
QString SettingsTexts::signOut() const {
    return QStringLiteral("Выйти");
}
QString SettingsTexts::editAction() const {
    return QStringLiteral("Изменить");
}
QString SettingsTexts::whatChanges() const {
    return QStringLiteral("Что изменится");
}
QString SettingsTexts::fullName() const {
    return QStringLiteral("Имя и фамилия");
}
QString SettingsTexts::invite() const {
    return QStringLiteral("Пригласить");
}
QString SettingsTexts::writeName() const {
    return QStringLiteral("Напишите название");
}
QString SettingsTexts::switchOff() const {
    return QStringLiteral("Выключить");
}
QString SettingsTexts::newPassword() const {
    return QStringLiteral("Новый пароль");
}
QString SettingsTexts::newPasswordAgain() const {
    return QStringLiteral("Новый пароль ещё раз");
}
QString SettingsTexts::passwordsDiffer() const {
    return QStringLiteral("Пароли не совпадают");
}
// The range of 10 to 128 characters is repeated in newPasswordLength(), and both have to match the
// rule that is really enforced. The text also warns that other devices will be signed out.
QString SettingsTexts::passwordRules() const {
    return QStringLiteral(
        "От 10 до 128 символов, не совпадает с логином. После смены на других устройствах нужно "
        "будет войти заново.");
}
QString SettingsTexts::newPasswordLength() const {
    return QStringLiteral("Новый пароль: от 10 до 128 символов");
}
QString SettingsTexts::networkPhone(const QString& phone) const {
    return QStringLiteral("Телефон сети: ") + phone;
}
// Passes the three Russian noun forms in the order one, few, many, as in 1 филиал, 2 филиала, 5
// филиалов. Swapping the arguments would still compile and give wrong grammar.
QString SettingsTexts::branches(int count) const {
    return textsCount(count) + u' ' +
           plural(count, QStringLiteral("филиал"), QStringLiteral("филиала"), QStringLiteral("филиалов"));
}
QString SettingsTexts::cities(int count) const {
    return textsCount(count) + u' ' +
           plural(count, QStringLiteral("город"), QStringLiteral("города"), QStringLiteral("городов"));
}
// Expects the colour code already formatted, because it is appended unchanged: "#187256" gives
// «Взять темнее · #187256».
QString SettingsTexts::takeDarker(const QString& code) const {
    return QStringLiteral("Взять темнее · ") + code;
}
// The ratio arrives as ready text and is not compared with the limit here, so the caller decides
// between this and whiteReads(). The limit of 4,5:1 is the WCAG AA minimum for normal text. It is
// written with a decimal comma, so the ratio should be too: "3,2" gives «3,2:1, нужно 4,5:1».
QString SettingsTexts::whiteReadsBadly(const QString& ratio) const {
    return QStringLiteral("Белый текст плохо читается · ") + ratio + QStringLiteral(":1, нужно 4,5:1");
}
QString SettingsTexts::whiteReads(const QString& ratio) const {
    return QStringLiteral("Белый текст читается · ") + ratio + QStringLiteral(":1");
}
// The name is appended without inflection, so it has to read correctly straight after «Цвет».
QString SettingsTexts::colourOf(const QString& name) const {
    return QStringLiteral("Цвет ") + name;
}
// The number stands after a colon, so the noun keeps one form for any count and plural() is not
// needed: «Осталось шагов: 1» and «Осталось шагов: 5» are both correct.
QString SettingsTexts::stepsLeft(int count) const {
    return QStringLiteral("Осталось шагов: ") + textsCount(count) +
           QStringLiteral(". Их можно сделать сейчас или потом в своих разделах.");
}
// Turns a setup step key into its heading. Matching is by the literal key, and the keys differ
// from those of summaryPart(): here one step, "import", covers both menu and guests.
QString SettingsTexts::stepTitle(const QString& step) const {
    static const TextMap steps{
        {QStringLiteral("network"), QStringLiteral("Сеть и бренд")},
        {QStringLiteral("branches"), QStringLiteral("Города и филиалы")},
        {QStringLiteral("template"), QStringLiteral("Тип заведения")},
        {QStringLiteral("payments"), QStringLiteral("Способы оплаты")},
        {QStringLiteral("import"), QStringLiteral("Меню и гости")},
        {QStringLiteral("zones"), QStringLiteral("Зоны доставки")},
        {QStringLiteral("staff"), QStringLiteral("Сотрудники")},
    };
    // The closing summary has no entry of its own and gets its heading from this default. A
    // misspelt or newly added key would therefore also be titled «Что готово».
    return steps.value(step).value_or(QStringLiteral("Что готово"));
}
// Names the rows of the setup summary. Menu and guests are separate rows here, although
// stepTitle() has them under the single key "import".
QString SettingsTexts::summaryPart(const QString& part) const {
    static const TextMap parts{
        {QStringLiteral("network"), QStringLiteral("Сеть")},
        {QStringLiteral("branches"), QStringLiteral("Филиалы")},
        {QStringLiteral("template"), QStringLiteral("Тип заведения")},
        {QStringLiteral("payments"), QStringLiteral("Способы оплаты")},
        {QStringLiteral("menu"), QStringLiteral("Меню")},
        {QStringLiteral("guests"), QStringLiteral("Гости")},
        {QStringLiteral("zones"), QStringLiteral("Зоны доставки")},
    };
    // The staff row relies on this default, so a new part without an entry would be labelled as
    // staff.
    return parts.value(part).value_or(QStringLiteral("Сотрудники"));
}
// "EMPTY" is a real template with its own name, «Пустой». It differs from having no template,
// which falls to the default below.
QString SettingsTexts::templateName(const QString& code) const {
    static const TextMap names{
        {QStringLiteral("PIZZA_DELIVERY"), QStringLiteral("Пиццерия с доставкой")},
        {QStringLiteral("SUSHI"), QStringLiteral("Суши")},
        {QStringLiteral("CAFE_HALL"), QStringLiteral("Кафе с залом")},
        {QStringLiteral("EMPTY"), QStringLiteral("Пустой")},
    };
    // Any unlisted code reads as "not chosen", so a new template has to be added to the table or a
    // network using it will look as if it had none.
    return names.value(code).value_or(QStringLiteral("Не выбран, всё по умолчанию"));
}
QString SettingsTexts::temporaryPassword(const QString& password) const {
    return QStringLiteral("Временный пароль: ") + password;
}
QString SettingsTexts::loginIs(const QString& login) const {
    return QStringLiteral("Логин: ") + login;
}
QString SettingsTexts::alreadyInvited(const QString& name) const {
    return QStringLiteral("Сотрудник уже приглашён: ") + name;
}
// The name goes between guillemets unchanged, so templateName() output fits: "SUSHI" leads to
// «Применить «Суши»».
QString SettingsTexts::applyTemplate(const QString& name) const {
    return QStringLiteral("Применить «") + name + QStringLiteral("»");
}
// Says how many cities or branches keep their own value of a setting. After «в» the noun takes the
// prepositional case, which has just two forms, so the choice is made here instead of through
// plural() with its three.
QString SettingsTexts::templateOverrides(const QString& setting, qint64 count) const {
    // In C++ the remainder keeps the sign of the dividend, so -21 % 10 is -1 and abs() makes it 1.
    // Taking abs() after the remainder also avoids overflow, which abs() of the smallest qint64
    // would cause.
    const qint64 r10 = std::abs(count % 10);
    const qint64 r100 = std::abs(count % 100);
    // The singular form goes with numbers ending in 1 except those ending in 11. For 21 the
    // remainders are 1 and 21, giving «в 21 городе или филиале»; for 111 they are 1 and 11, giving
    // «в 111 городах или филиалах». Zero takes the plural form.
    const bool one = r10 == 1 && r100 != 11;
    return setting + QStringLiteral(": в ") + textsCount(count) +
           (one ? QStringLiteral(" городе или филиале") : QStringLiteral(" городах или филиалах")) +
           QStringLiteral(" своё значение, там оно не изменится");
}
// Both sides must already be worded, for instance by valueWords(): true and then false give «было
// включено, станет выключено».
QString SettingsTexts::wasWillBe(const QString& was, const QString& willBe) const {
    return QStringLiteral("было ") + was + QStringLiteral(", станет ") + willBe;
}
// Words a JSON setting value for display. Booleans are settled here, and the rest goes to
// _valueWords() together with the table of approval codes.
QString SettingsTexts::valueWords(const QJsonValue& value) const {
    // Must come before the general conversion, which would turn a boolean into the English words
    // "true" or "false". Only a real JSON boolean matches; the string "true" goes on to the string
    // branch.
    if (value.isBool())
        return value.toBool() ? QStringLiteral("включено") : QStringLiteral("выключено");
    static const TextMap approvals{
        {QStringLiteral("ALLOW"), QStringLiteral("можно")},
        {QStringLiteral("CONFIRM"), QStringLiteral("с подтверждением")},
        {QStringLiteral("DENY"), QStringLiteral("нельзя")},
    };
    return _valueWords(value, approvals);
}
// Uses no object state: the table comes in as an argument, so the caller decides which codes are
// translated. The type checks run from string to number to missing value, with a generic
// conversion last.
QString SettingsTexts::_valueWords(const QJsonValue& value, const TextMap& approvals) {
    // A string outside the table is returned as it is, so free text and unknown codes stay
    // visible: "DENY" becomes «нельзя», while "abc" stays "abc".
    if (value.isString())
        return approvals.value(value.toString()).value_or(value.toString());
    // JSON numbers are doubles, whole ones included. The 'f' format rules out exponents, and the
    // shortest precision drops needless digits, so 15.0 gives "15", 0.5 gives "0.5" and 1e6 gives
    // "1000000". QString::number() ignores the user's locale, so the decimal sign is a point.
    if (value.isDouble())
        return QString::number(value.toDouble(), 'f', QLocale::FloatingPointShortest);
    // Looking up an absent key in a QJsonObject yields an undefined value, so a setting that is
    // not there shows the same dash as an explicit null.
    if (value.isNull() || value.isUndefined())
        return QStringLiteral("—");
    // Through valueWords(), only arrays and objects get this far, since the other JSON types have
    // already returned.
    return value.toVariant().toString();
}
QString SettingsTexts::roleName(const QString& code) const {
    static const TextMap names{
        {QStringLiteral("OWNER"), QStringLiteral("Собственник")},
        {QStringLiteral("NETWORK_MANAGER"), QStringLiteral("Управляющий сети")},
        {QStringLiteral("CITY_ADMIN"), QStringLiteral("Администратор города")},
        {QStringLiteral("CITY_DISPATCHER"), QStringLiteral("Диспетчер города")},
        {QStringLiteral("CASHIER"), QStringLiteral("Кассир")},
        {QStringLiteral("COOK"), QStringLiteral("Повар")},
        {QStringLiteral("ASSEMBLER"), QStringLiteral("Сборщик")},
        {QStringLiteral("COURIER"), QStringLiteral("Курьер")},
        {QStringLiteral("PURCHASER"), QStringLiteral("Снабженец")},
        {QStringLiteral("COST_ACCOUNTANT_FINANCE"), QStringLiteral("Бухгалтер и финансы")},
        {QStringLiteral("MARKETING"), QStringLiteral("Маркетолог")},
    };
    // Unlike the other code tables here, this one falls back to the code itself, so a role without
    // a translation can still be told apart on screen.
    return names.value(code).value_or(code);
}
// Masculine, to agree with «модуль»; valueWords() uses the neuter for a setting.
QString SettingsTexts::moduleState(bool on) const {
    return on ? QStringLiteral("Включён") : QStringLiteral("Выключен");
}
// Each branch of the condition begins with the closing guillemet of the title, so neither may lose
// it when reworded.
QString SettingsTexts::moduleSwitched(const QString& title, bool on) const {
    return QStringLiteral("Модуль «") + title +
           (on ? QStringLiteral("» включён") : QStringLiteral("» выключен"));
}
// Phrased as a question, with switchOff() and keep() fitting as its two answers.
QString SettingsTexts::moduleOffTitle(const QString& title) const {
    return QStringLiteral("Выключить «") + title + QStringLiteral("»?");
}
QString SettingsTexts::storeAppName(const QString& app) const {
    static const TextMap names{
        {QStringLiteral("courier"), QStringLiteral("Ovelka Курьер")},
        {QStringLiteral("staff"), QStringLiteral("Ovelka Сотрудник")},
        {QStringLiteral("kds"), QStringLiteral("Ovelka Кухня")},
    };
    // An unlisted app key gives the bare product name without the part that tells the apps apart.
    return names.value(app).value_or(QStringLiteral("Ovelka"));
}
// Starts in lower case to sit inside a line, and puts the count after a colon so that the noun
// needs no agreement with it.
QString SettingsTexts::menuItemsCount(qint64 count) const {
    return QStringLiteral("позиций: ") + textsCount(count);
}
QString SettingsTexts::networkNamed(const QString& name) const {
    return QStringLiteral("Сеть «") + name + QStringLiteral("»");
}
// The times are inserted as given, so "10:00" and "23:00" give «с 10:00 до 23:00», the same
// notation hoursFormat() asks for.
QString SettingsTexts::hoursFromTo(const QString& from, const QString& to) const {
    return QStringLiteral("с ") + from + QStringLiteral(" до ") + to;
}
// Titles an item of the checklist before the first order. firstOrderDone() and firstOrderTodo()
// take the same keys and describe the item's two states, so a new key has to be added to all three
// tables.
QString SettingsTexts::firstOrderPart(const QString& item) const {
    static const TextMap parts{
        {QStringLiteral("hours"), QStringLiteral("Часы работы")},
        {QStringLiteral("printer"), QStringLiteral("Печать чеков")},
        {QStringLiteral("stations"), QStringLiteral("Станции кухни")},
        {QStringLiteral("documents"), QStringLiteral("Политика и оферта")},
    };
    // Guest sign-in by code has no key in any of the three tables and is served by their defaults.
    // An unknown key would show up as a consistent but wrong sign-in item.
    return parts.value(item).value_or(QStringLiteral("Вход гостей по коду"));
}
// The words agree in gender and number with the titles from firstOrderPart(): «заданы» goes with
// «Часы работы», «опубликованы» with «Политика и оферта».
QString SettingsTexts::firstOrderDone(const QString& item) const {
    static const TextMap done{
        {QStringLiteral("hours"), QStringLiteral("заданы")},
        {QStringLiteral("printer"), QStringLiteral("компьютер печати подключён")},
        {QStringLiteral("stations"), QStringLiteral("есть")},
        {QStringLiteral("documents"), QStringLiteral("опубликованы")},
    };
    return done.value(item).value_or(QStringLiteral("гости получат код"));
}
// Each entry gives the consequence of leaving the item undone, and the table entries then name the
// section and the page where it is fixed. Those names are literal copies of menu labels and have
// to follow them.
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
    // The default for guest sign-in gives only the consequence and names no section. It speaks of
    // both SMS and WhatsApp being absent, so it fits only when neither channel works.
    return todo.value(item).value_or(
        QStringLiteral("Ни SMS, ни WhatsApp не подключены: гости не войдут на сайт и в приложение"));
}

// Worded here: texts the screens show that no quoted wording gives.
QString SettingsTexts::back() const {
    return QStringLiteral("Назад");
}
// The text states the rule that only https addresses are opened; the check itself belongs to the
// caller.
QString SettingsTexts::linkRefused() const {
    return QStringLiteral("Ссылка не открыта: программа открывает только защищённые адреса (https)");
}
// The bare word for a branch; branchName() is the label for the branch's name.
QString SettingsTexts::branchLabel() const {
    return QStringLiteral("Филиал");
}
