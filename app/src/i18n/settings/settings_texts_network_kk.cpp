/*
 * Supplies the Kazakh wording for the settings screens: first start, branches, brand colour and
 * logo, modules, staff invitations and passwords. The methods are const and use no fields, so a
 * result depends on the arguments alone. Plain labels return a literal; the others join literals
 * with the caller's text or look a code up in a static table that is built on the first call and
 * then reused. Most tables leave one known case to the value_or() fallback, so an unknown code
 * silently gets that case's text. Several notes quote labels returned by other methods, so
 * rewording a label means rewording those notes too.
 */
#include "i18n/settings/settings_texts_kk.h"

#include "i18n/common/text_map.h"
#include "i18n/kk_case.h"

QString SettingsTextsKk::groupData() const {
    return QStringLiteral("Деректер");
}
QString SettingsTextsKk::groupMain() const {
    return QStringLiteral("Негізгі");
}
QString SettingsTextsKk::placeType() const {
    return QStringLiteral("Мекеме түрі");
}
QString SettingsTextsKk::controlThresholds() const {
    return QStringLiteral("Бақылау шектері");
}
QString SettingsTextsKk::dataExportTab() const {
    return QStringLiteral("Деректерді түсіру");
}
QString SettingsTextsKk::connectApps() const {
    return QStringLiteral("Қосымшаларды қосу");
}
QString SettingsTextsKk::tillAndReceipt() const {
    return QStringLiteral("Касса және чек");
}
QString SettingsTextsKk::siteDocuments() const {
    return QStringLiteral("Сайт құжаттары");
}
QString SettingsTextsKk::brandStyle() const {
    return QStringLiteral("Фирмалық стиль");
}
QString SettingsTextsKk::citiesAndBranches() const {
    return QStringLiteral("Қалалар мен филиалдар");
}
QString SettingsTextsKk::hoursColumn() const {
    return QStringLiteral("Жұмыс уақыты");
}
// Starts in lower case because it is worded as the continuation of a line, not as a sentence.
// staffDevices() and oneColour() follow the same pattern, so a capital letter here would look out
// of place after other text.
QString SettingsTextsKk::guestsSeeAddress() const {
    return QStringLiteral("мекенжай мен жұмыс уақытын қонақтар сайтта және қосымшада көреді");
}
QString SettingsTextsKk::city() const {
    return QStringLiteral("Қала");
}
QString SettingsTextsKk::address() const {
    return QStringLiteral("Мекенжай");
}
QString SettingsTextsKk::noAddress() const {
    return QStringLiteral("Мекенжай көрсетілмеген");
}
QString SettingsTextsKk::hoursNotGiven() const {
    return QStringLiteral("Берілмеген");
}
QString SettingsTextsKk::yourNetwork() const {
    return QStringLiteral("Сіздің желіңіз");
}
// Warns that the time zone is more than a display choice: the working day, the reports and the
// opening hours all follow it. The name half matters to staff, who see the network under this name
// in their apps.
QString SettingsTextsKk::yourNetworkNote() const {
    return QStringLiteral("Желі қызметкерлер қосымшаларында осылай аталады. Уақыт белдеуі жұмыс күнін, "
                          "есептер мен жұмыс уақытын белгілейді.");
}
QString SettingsTextsKk::networkName() const {
    return QStringLiteral("Желі атауы");
}
QString SettingsTextsKk::timeZone() const {
    return QStringLiteral("Уақыт белдеуі");
}
QString SettingsTextsKk::currency() const {
    return QStringLiteral("Валюта");
}
QString SettingsTextsKk::tenge() const {
    return QStringLiteral("Теңге, ₸");
}
QString SettingsTextsKk::sampleLink() const {
    return QStringLiteral("Сілтеме: тапсырысты ашу");
}
// Fixed sample text. The number and the address are part of the literal and are not read from an
// order, so nothing here changes with the network's data.
QString SettingsTextsKk::sampleOrder() const {
    return QStringLiteral("№ 1047 · Vurevuz Dodorad к-сі, 45");
}
QString SettingsTextsKk::chosenCard() const {
    return QStringLiteral("Таңдалған карточка");
}
QString SettingsTextsKk::cooking() const {
    return QStringLiteral("Дайындалуда");
}
QString SettingsTextsKk::ready() const {
    return QStringLiteral("Дайын");
}
QString SettingsTextsKk::startShift() const {
    return QStringLiteral("Ауысымды бастау");
}
QString SettingsTextsKk::unreadable() const {
    return QStringLiteral("Оқылмайды");
}
QString SettingsTextsKk::fits() const {
    return QStringLiteral("Жарайды");
}
// Quotes four status words that this class also returns by themselves: ready(), cooking(),
// sampleOnTheWay() and sampleProblem(). If one of those labels is reworded, this sentence must
// change with it, or the note would speak of a status the reader cannot find. The rule it states
// is that the network colour marks buttons, "ready", the selection and the active menu item, while
// the other statuses look alike in every network.
QString SettingsTextsKk::previewNote() const {
    return QStringLiteral(
        "Желі түсі тек негізгі түймелерде, «дайын», таңдалған және белсенді мәзір тармағында. «Дайындалуда», "
        "«жолда», «мәселе» мәртебелерінің түстері қызметкер шатаспауы үшін барлық желіде бірдей.");
}
QString SettingsTextsKk::staffDevices() const {
    return QStringLiteral("курьер, аспаз, касса, планшет");
}
QString SettingsTextsKk::howStaffSee() const {
    return QStringLiteral("Қызметкерлер қалай көреді");
}
// Names one of three text and background pairs: "ready" on a soft background here, the network
// colour on white in colourOnWhite(), and white text on a button in whiteOnButton(). One colour
// can pass in one pair and fail in another, so the labels must stay distinct.
QString SettingsTextsKk::readyOnSoft() const {
    return QStringLiteral("Жұмсақ фондағы «Дайын» мәтіні");
}
QString SettingsTextsKk::colourOnWhite() const {
    return QStringLiteral("Ақ фондағы желі түсі: сілтемелер, таңдалғандар");
}
QString SettingsTextsKk::whiteOnButton() const {
    return QStringLiteral("Түймедегі ақ мәтін");
}
QString SettingsTextsKk::contrastCheck() const {
    return QStringLiteral("Контрастты тексеру");
}
// Describes the accepted form as # plus six characters, with a full example. The example is part
// of the literal and does not follow the colour currently chosen.
QString SettingsTextsKk::colourCodeHelp() const {
    return QStringLiteral("Түс коды: # және алты таңба, мысалы #187256");
}
QString SettingsTextsKk::ownColour() const {
    return QStringLiteral("Өз түсіңіз");
}
QString SettingsTextsKk::oneColour() const {
    return QStringLiteral("қызметкерлердің барлық қосымшасына бір түс");
}
QString SettingsTextsKk::networkColour() const {
    return QStringLiteral("Желі түсі");
}
QString SettingsTextsKk::logoRemoved() const {
    return QStringLiteral("Логотип алынды");
}
// The formats and the 1 MB limit are plain words in this literal. They do not follow a limit
// changed elsewhere, so the text has to be edited together with it.
QString SettingsTextsKk::logoFormat() const {
    return QStringLiteral("PNG немесе SVG, 1 МБ-қа дейін, мөлдір фонда болғаны жақсы");
}
// Tells what an absent logo leads to: the apps show the network name in its place, so having no
// logo is a valid state and not an error.
QString SettingsTextsKk::noLogo() const {
    return QStringLiteral("Логотип жоқ: қосымшаларда желі атауы");
}
QString SettingsTextsKk::logo() const {
    return QStringLiteral("Логотип");
}
QString SettingsTextsKk::tabroColour() const {
    return QStringLiteral("Ovelka түсі");
}
QString SettingsTextsKk::resetColour() const {
    return QStringLiteral("Ovelka түсін қайтару");
}
QString SettingsTextsKk::colourSaved() const {
    return QStringLiteral("Түс сақталды");
}
QString SettingsTextsKk::styleSaved() const {
    return QStringLiteral("Стиль сақталды");
}
QString SettingsTextsKk::saveColour() const {
    return QStringLiteral("Түсті сақтау");
}
QString SettingsTextsKk::logoSaved() const {
    return QStringLiteral("Логотип сақталды");
}
QString SettingsTextsKk::newNetworkSetup() const {
    return QStringLiteral("Жаңа желіні баптау");
}
QString SettingsTextsKk::firstStart() const {
    return QStringLiteral("Алғашқы іске қосу");
}
// States the order of the first setup: the remaining steps open once the network has a branch.
// addBranchFirst() gives the reason, since till, kitchen and stock do not work without one, and
// addBranchFirstShort() is the same request without the reason.
QString SettingsTextsKk::stepsLocked() const {
    return QStringLiteral("Қалған қадамдар желіде филиал болғанда ашылады");
}
QString SettingsTextsKk::continueLater() const {
    return QStringLiteral("Кейінірек жалғастыру");
}
QString SettingsTextsKk::next() const {
    return QStringLiteral("Әрі қарай");
}
QString SettingsTextsKk::startWork() const {
    return QStringLiteral("Жұмысты бастау");
}
QString SettingsTextsKk::nameAndZone() const {
    return QStringLiteral("Атауы және уақыт белдеуі");
}
QString SettingsTextsKk::colourAndLogo() const {
    return QStringLiteral("Түс және логотип");
}
QString SettingsTextsKk::menuAndStock() const {
    return QStringLiteral("Мәзір және қойма");
}
QString SettingsTextsKk::noOwnDelivery() const {
    return QStringLiteral("Өз курьерлерімен жеткізу жоқ");
}
// Explains why there are no zones to draw for a place type without its own couriers, and gives the
// way round in its working order: first switch the courier module on, then draw the zones. The
// quoted section and module names must match what the user sees on screen.
QString SettingsTextsKk::noOwnDeliveryText() const {
    return QStringLiteral(
        "Таңдалған мекеме түрі өз курьерлерінсіз жұмыс істейді. Жеткізу керек болса, «Модульдер» бөлімінде "
        "«Өз курьерлері» модулін қосып, «Аймақтар» бөлімінде аймақтарды салыңыз.");
}
QString SettingsTextsKk::addBranchFirst() const {
    return QStringLiteral("Алдымен филиал қосыңыз: онсыз касса, ас үй және қойма жұмыс істемейді");
}
QString SettingsTextsKk::writeNetworkName() const {
    return QStringLiteral("Желі атауын жазыңыз");
}
QString SettingsTextsKk::networkBranches() const {
    return QStringLiteral("Желі филиалдары");
}
QString SettingsTextsKk::firstBranch() const {
    return QStringLiteral("Бірінші филиал");
}
QString SettingsTextsKk::anotherBranch() const {
    return QStringLiteral("Тағы филиал");
}
QString SettingsTextsKk::editBranch() const {
    return QStringLiteral("Филиалды өзгерту");
}
QString SettingsTextsKk::addBranch() const {
    return QStringLiteral("Филиал қосу");
}
QString SettingsTextsKk::branchName() const {
    return QStringLiteral("Филиал атауы");
}
QString SettingsTextsKk::opens() const {
    return QStringLiteral("Ашылады");
}
QString SettingsTextsKk::closes() const {
    return QStringLiteral("Жабылады");
}
// Tells the user about two side effects of adding a branch: the city is added by its name, and the
// branch gets its own stock at once. The hours can be corrected later in the section named by
// hoursColumn().
QString SettingsTextsKk::newBranchNote() const {
    return QStringLiteral("Қала атауы бойынша өзі қосылады. Филиалдың бірден өз қоймасы болады. Уақытты "
                          "кейін «Жұмыс уақыты» бөлімінде өзгертуге болады.");
}
// Differs from newBranchNote() on two points. The city of an existing branch is fixed, and the
// hours entered here apply to all days alike; hours that vary by day belong to the section that
// hoursColumn() names.
QString SettingsTextsKk::editBranchNote() const {
    return QStringLiteral("Филиалдың қаласы өзгермейді. Уақыт барлық күнге бірдей, күндер бойынша әртүрлісі "
                          "«Жұмыс уақыты» бөлімінде беріледі.");
}
// Shows the expected form by example, two digits for the hour and two for the minutes, instead of
// describing it.
QString SettingsTextsKk::hoursFormat() const {
    return QStringLiteral("Жұмыс уақыты 10:00 және 23:00 түрінде");
}
QString SettingsTextsKk::writeCityAndBranch() const {
    return QStringLiteral("Қала мен филиал атауын жазыңыз");
}
// Promises that pressing a type only shows what would change, and that the choice can be adjusted
// later. A screen that applied the type on the first press would contradict this text.
QString SettingsTextsKk::templateIntro() const {
    return QStringLiteral("Түр модульдер мен жұмыс ережелерін белгілейді. Не өзгеретінін көру үшін түрді "
                          "басыңыз. Бәрін кейін «Модульдер» және «Ережелер» бөлімдерінде өзгертуге болады.");
}
QString SettingsTextsKk::templateNow() const {
    return QStringLiteral("Қазір сіздің желіңізде");
}
QString SettingsTextsKk::templateIsNow() const {
    return QStringLiteral("Бұл түр желіде бар");
}
QString SettingsTextsKk::sameAsType() const {
    return QStringLiteral("Желінің модульдері мен ережелері осы түрдегідей.");
}
QString SettingsTextsKk::nothingChanges() const {
    return QStringLiteral("Ештеңе өзгермейді");
}
// Marks a value that the owner set personally and that a new place type leaves alone.
// nothingChanges() is the wider statement that there is no difference at all.
QString SettingsTextsKk::keptByOwner() const {
    return QStringLiteral("Өзіңіз қойғандай қалады");
}
QString SettingsTextsKk::inviteEmployee() const {
    return QStringLiteral("Қызметкерді шақыру");
}
// Describes the sign-in path of an invited employee: phone number or login with a temporary
// password first, then a password of their own. The wording depends on temporaryPassword() and
// loginIs() giving the inviter both parts to pass on.
QString SettingsTextsKk::inviteNote() const {
    return QStringLiteral("Қызметкер қосымшаға телефон нөмірі немесе логин мен уақытша құпиясөз арқылы "
                          "кіреді, кейін өзінікін қояды.");
}
QString SettingsTextsKk::phoneOrLogin() const {
    return QStringLiteral("Телефон немесе логин");
}
QString SettingsTextsKk::role() const {
    return QStringLiteral("Рөл");
}
// Explains why the earlier password cannot be shown again: it is not stored. The only way on is a
// new temporary one, which is the action that setNewPassword() labels.
QString SettingsTextsKk::alreadyInvitedNote() const {
    return QStringLiteral("Бұрын көрсетілген құпиясөз ешқайда сақталмайды. Жаңа уақытша құпиясөз қойып, оны "
                          "қызметкерге беріңіз.");
}
QString SettingsTextsKk::setNewPassword() const {
    return QStringLiteral("Жаңа құпиясөз қою");
}
// Warns that this is the last time the password is visible. It belongs beside the password itself,
// because after leaving the screen the user would have to set a new one.
QString SettingsTextsKk::passPasswordOn() const {
    return QStringLiteral("Құпиясөзді қызметкерге беріңіз. Ол енді ешқайда көрсетілмейді.");
}
QString SettingsTextsKk::addBranchFirstShort() const {
    return QStringLiteral("Алдымен филиал қосыңыз");
}
QString SettingsTextsKk::writeNameAndLogin() const {
    return QStringLiteral("Қызметкердің атын және телефонын немесе логинін жазыңыз");
}
QString SettingsTextsKk::almostReady() const {
    return QStringLiteral("Барлығы дерлік дайын");
}
QString SettingsTextsKk::allReady() const {
    return QStringLiteral("Бәрі жұмысқа дайын");
}
// Quotes the button text returned by startWork(), so the two must be reworded together.
QString SettingsTextsKk::allReadyNote() const {
    return QStringLiteral("«Жұмысты бастау» түймесін басыңыз. Кез келген қадам кейін өз бөлімінде өзгереді.");
}
QString SettingsTextsKk::beforeFirstOrder() const {
    return QStringLiteral("Алғашқы тапсырыс алдында");
}
QString SettingsTextsKk::addABranch() const {
    return QStringLiteral("Филиал қосыңыз");
}
QString SettingsTextsKk::loadMenu() const {
    return QStringLiteral("Мәзірді жүктеңіз");
}
QString SettingsTextsKk::canLoadLater() const {
    return QStringLiteral("Кейін жүктеуге болады");
}
QString SettingsTextsKk::drawZones() const {
    return QStringLiteral("Аймақтарды салыңыз");
}
QString SettingsTextsKk::inviteThem() const {
    return QStringLiteral("Шақырыңыз");
}
QString SettingsTextsKk::soon() const {
    return QStringLiteral("Жақында");
}
QString SettingsTextsKk::modulesOwnerOnly() const {
    return QStringLiteral("Модульдерді желі иесі қосады және өшіреді.");
}
// Separates the parts that every network has from the optional modules, and states what switching
// one off does: it disappears for all staff in all apps while its data is kept. moduleOffText()
// repeats that promise, so both texts must stay in agreement.
QString SettingsTextsKk::modulesIntro() const {
    return QStringLiteral("Касса, асхана, қойма, ақша және қызметкерлер әр желіде әрқашан бар. Мұнда желі "
                          "одан тыс пайдаланатыны қосылады. Өшірілген модуль барлық қосымшаларда барлық "
                          "қызметкерлерден жоғалады, оның деректері сақталады.");
}
QString SettingsTextsKk::keep() const {
    return QStringLiteral("Қалдыру");
}
// Worded as the body under the question from moduleOffTitle(), with keep() and switchOff() as the
// two answers. It says that the actions become unavailable but the data stays, so switching the
// module on again restores everything.
QString SettingsTextsKk::moduleOffText() const {
    return QStringLiteral(
        "Бөлім желінің барлық қызметкерлерінің мәзірі мен экрандарынан жоғалады, оның әрекеттері қолжетімсіз "
        "болады. Деректер сақталады: қайта қоссаңыз, бәрі орнында болады.");
}
// Spells the app names out in the sentence. Three of them also come from storeAppName(), so a
// renamed app has to be changed in both places.
QString SettingsTextsKk::installAppText() const {
    return QStringLiteral("App Store немесе Google Play-ден Ovelka Касса, Ovelka Курьер, Ovelka Қызметкер "
                          "немесе Ovelka Асхана.");
}
QString SettingsTextsKk::appConnectHint() const {
    return QStringLiteral("Қызметкер қосымшаны жүктеп, өз нөмірі мен құпиясөзімен кіреді");
}
QString SettingsTextsKk::howToConnect() const {
    return QStringLiteral("Қызметкерді қалай қосу керек");
}
QString SettingsTextsKk::linksLoadFailed() const {
    return QStringLiteral("Қосымшалар сілтемелері жүктелмеді");
}
QString SettingsTextsKk::showPasswords() const {
    return QStringLiteral("Құпиясөздерді көрсету");
}
QString SettingsTextsKk::currentPassword() const {
    return QStringLiteral("Ағымдағы құпиясөз");
}
// Assures the user that the password has not changed. It therefore fits only a request known not
// to have been carried out, not one whose outcome is uncertain.
QString SettingsTextsKk::passwordOffline() const {
    return QStringLiteral("Байланыс жоқ. Құпиясөз өзгерген жоқ, қайталап көріңіз");
}
QString SettingsTextsKk::newPasswordSame() const {
    return QStringLiteral("Жаңа құпиясөз ағымдағымен бірдей");
}
QString SettingsTextsKk::currentPasswordEmpty() const {
    return QStringLiteral("Ағымдағы құпиясөзді енгізіңіз");
}
QString SettingsTextsKk::paymentTypes() const {
    return QStringLiteral("Төлем түрлері");
}
QString SettingsTextsKk::importTab() const {
    return QStringLiteral("Импорттау");
}
QString SettingsTextsKk::groupMoney() const {
    return QStringLiteral("Ақша");
}
QString SettingsTextsKk::groupGuests() const {
    return QStringLiteral("Қонақтар");
}
QString SettingsTextsKk::groupStaff() const {
    return QStringLiteral("Қызметкерлер");
}
QString SettingsTextsKk::groupControl() const {
    return QStringLiteral("Бақылау");
}
QString SettingsTextsKk::contacts() const {
    return QStringLiteral("Байланыстар");
}
QString SettingsTextsKk::status() const {
    return QStringLiteral("Мәртебесі");
}
QString SettingsTextsKk::uploadLogo() const {
    return QStringLiteral("Жүктеу");
}
QString SettingsTextsKk::replaceLogo() const {
    return QStringLiteral("Ауыстыру");
}
QString SettingsTextsKk::sampleLater() const {
    return QStringLiteral("Кейінірек");
}
QString SettingsTextsKk::sampleOnTheWay() const {
    return QStringLiteral("Жолда");
}
QString SettingsTextsKk::sampleProblem() const {
    return QStringLiteral("Мәселе");
}
QString SettingsTextsKk::sampleNotOnShift() const {
    return QStringLiteral("Ауысымда емес");
}
QString SettingsTextsKk::sampleOrders() const {
    return QStringLiteral("Тапсырыстар");
}
QString SettingsTextsKk::sampleStock() const {
    return QStringLiteral("Қойма");
}
// Returns the same word as groupGuests(). They are separate methods, so changing the group heading
// does not change this label.
QString SettingsTextsKk::guests() const {
    return QStringLiteral("Қонақтар");
}
QString SettingsTextsKk::signOut() const {
    return QStringLiteral("Шығу");
}
QString SettingsTextsKk::editAction() const {
    return QStringLiteral("Өзгерту");
}
QString SettingsTextsKk::whatChanges() const {
    return QStringLiteral("Не өзгереді");
}
QString SettingsTextsKk::fullName() const {
    return QStringLiteral("Аты-жөні");
}
QString SettingsTextsKk::invite() const {
    return QStringLiteral("Шақыру");
}
QString SettingsTextsKk::writeName() const {
    return QStringLiteral("Атауын жазыңыз");
}
QString SettingsTextsKk::switchOff() const {
    return QStringLiteral("Өшіру");
}
QString SettingsTextsKk::newPassword() const {
    return QStringLiteral("Жаңа құпиясөз");
}
QString SettingsTextsKk::newPasswordAgain() const {
    return QStringLiteral("Жаңа құпиясөзді қайталаңыз");
}
QString SettingsTextsKk::passwordsDiffer() const {
    return QStringLiteral("Құпиясөздер сәйкес келмейді");
}
// Gives the password rules: 10 to 128 characters, not equal to the user name, and a new sign-in on
// other devices after the change. newPasswordLength() repeats the same bounds in its own literals,
// so a changed limit must be edited in both.
QString SettingsTextsKk::passwordRules() const {
    // Kazakh marks "from" and "up to" with endings on the number itself, and the ending depends on
    // how the number is spoken. Each number therefore goes through kkCase(), ablative for the
    // lower bound and dative for the upper, since "дейін" requires the dative. Writing the endings
    // by hand would go wrong as soon as a number changed.
    return kkCase(QStringLiteral("10"), KkCase::abl) + u' ' + kkCase(QStringLiteral("128"), KkCase::dat) +
           QStringLiteral(" дейін таңба, пайдаланушы атымен бірдей болмауы керек. Ауыстырғаннан кейін басқа "
                          "құрылғыларда қайта кіру керек болады.");
}
// The short form of passwordRules(), with the length alone. It puts a heading and a colon before
// the two inflected numbers, so the sentence still reads "from 10 up to 128 characters".
QString SettingsTextsKk::newPasswordLength() const {
    return QStringLiteral("Жаңа құпиясөз: ") + kkCase(QStringLiteral("10"), KkCase::abl) + u' ' +
           kkCase(QStringLiteral("128"), KkCase::dat) + QStringLiteral(" дейін таңба");
}
// The phone comes after a colon and is added exactly as given, so any grouping or plus sign has to
// be in the argument already.
QString SettingsTextsKk::networkPhone(const QString& phone) const {
    return QStringLiteral("Желі телефоны: ") + phone;
}
// A Kazakh noun stays singular after a number, so one form serves 1, 2 and 5 alike and no plural
// choice is needed. cities() and menuItemsCount() rely on the same rule.
QString SettingsTextsKk::branches(int count) const {
    return textsCount(count) + QStringLiteral(" филиал");
}
QString SettingsTextsKk::cities(int count) const {
    return textsCount(count) + QStringLiteral(" қала");
}
// Adds the colour code after a middle dot, so the label shows what would be chosen: "#187256"
// gives "Қоюырақ алу · #187256".
QString SettingsTextsKk::takeDarker(const QString& code) const {
    return QStringLiteral("Қоюырақ алу · ") + code;
}
// Takes the ratio as ready text and adds ":1" itself, so the caller passes only the first number.
// With "3,2" the result is "Ақ мәтін нашар оқылады · 3,2:1, 4,5:1 керек". The required 4,5 is part
// of the literal and uses a decimal comma, so the ratio should be formatted the same way.
QString SettingsTextsKk::whiteReadsBadly(const QString& ratio) const {
    return QStringLiteral("Ақ мәтін нашар оқылады · ") + ratio + QStringLiteral(":1, 4,5:1 керек");
}
// The passing counterpart of whiteReadsBadly(). It names no required ratio, because there is
// nothing left to correct.
QString SettingsTextsKk::whiteReads(const QString& ratio) const {
    return QStringLiteral("Ақ мәтін оқылады · ") + ratio + QStringLiteral(":1");
}
QString SettingsTextsKk::colourOf(const QString& name) const {
    return QStringLiteral("Түс ") + name;
}
// Puts the number after a colon, which keeps the sentence correct for any count without inflecting
// a word around it.
QString SettingsTextsKk::stepsLeft(int count) const {
    return QStringLiteral("Қалған қадамдар: ") + textsCount(count) +
           QStringLiteral(". Оларды қазір немесе кейін өз бөлімдерінде жасауға болады.");
}
// Maps a setup step to its title. The keys are not those of summaryPart(): here a single "import"
// step covers menu and guests, while the summary lists them apart.
QString SettingsTextsKk::stepTitle(const QString& step) const {
    static const TextMap steps{
        {QStringLiteral("network"), QStringLiteral("Желі және бренд")},
        {QStringLiteral("branches"), QStringLiteral("Қалалар мен филиалдар")},
        {QStringLiteral("template"), QStringLiteral("Мекеме түрі")},
        {QStringLiteral("payments"), QStringLiteral("Төлем тәсілдері")},
        {QStringLiteral("import"), QStringLiteral("Мәзір және қонақтар")},
        {QStringLiteral("zones"), QStringLiteral("Жеткізу аймақтары")},
        {QStringLiteral("staff"), QStringLiteral("Қызметкерлер")},
    };
    // The closing step, which sums up what is ready, has no entry and is served by this fallback.
    // A new step needs its own entry, or it would carry the summary's title.
    return steps.value(step).value_or(QStringLiteral("Не дайын"));
}
// Maps a line of the summary to its name. The names are shorter than the step titles in places:
// "network" is "Желі" here and "Желі және бренд" in stepTitle().
QString SettingsTextsKk::summaryPart(const QString& part) const {
    static const TextMap parts{
        {QStringLiteral("network"), QStringLiteral("Желі")},
        {QStringLiteral("branches"), QStringLiteral("Филиалдар")},
        {QStringLiteral("template"), QStringLiteral("Мекеме түрі")},
        {QStringLiteral("payments"), QStringLiteral("Төлем тәсілдері")},
        {QStringLiteral("menu"), QStringLiteral("Мәзір")},
        {QStringLiteral("guests"), QStringLiteral("Қонақтар")},
        {QStringLiteral("zones"), QStringLiteral("Жеткізу аймақтары")},
    };
    // Staff is the part without an entry, so "staff" and any unlisted key both give this word.
    return parts.value(part).value_or(QStringLiteral("Қызметкерлер"));
}
QString SettingsTextsKk::templateName(const QString& code) const {
    static const TextMap names{
        {QStringLiteral("PIZZA_DELIVERY"), QStringLiteral("Жеткізуі бар пиццерия")},
        {QStringLiteral("SUSHI"), QStringLiteral("Суши")},
        {QStringLiteral("CAFE_HALL"), QStringLiteral("Залы бар кафе")},
        {QStringLiteral("EMPTY"), QStringLiteral("Бос")},
    };
    // Any code outside the four above reads as "not chosen, everything by default". A newly added
    // place type would appear as unchosen until it gets an entry.
    return names.value(code).value_or(QStringLiteral("Таңдалмаған, бәрі әдепкідей"));
}
// The result contains the password in clear text, so it should go to the screen and not into a
// log.
QString SettingsTextsKk::temporaryPassword(const QString& password) const {
    return QStringLiteral("Уақытша құпиясөз: ") + password;
}
QString SettingsTextsKk::loginIs(const QString& login) const {
    return QStringLiteral("Пайдаланушы аты: ") + login;
}
// Keeps the name after a colon, so it needs no Kazakh case ending, which would depend on the last
// sounds of the name.
QString SettingsTextsKk::alreadyInvited(const QString& name) const {
    return QStringLiteral("Қызметкер бұрын шақырылған: ") + name;
}
// Quotes the name so that it stays uninflected in front of the verb: "Суши" gives "«Суши»
// қолдану".
QString SettingsTextsKk::applyTemplate(const QString& name) const {
    return QStringLiteral("«") + name + QStringLiteral("» қолдану");
}
// Tells how many cities or branches have their own value for a setting and so will not follow the
// new place type. A count of 3 gives the setting, a colon and "3 қалада не филиалда өз мәні бар,
// онда ол өзгермейді".
QString SettingsTextsKk::templateOverrides(const QString& setting, qint64 count) const {
    return setting + QStringLiteral(": ") + textsCount(count) +
           QStringLiteral(" қалада не филиалда өз мәні бар, онда ол өзгермейді");
}
// Both values are inserted in mid-sentence, which suits the lower-case words of valueWords():
// "бұрын: өшірулі, енді: қосулы".
QString SettingsTextsKk::wasWillBe(const QString& was, const QString& willBe) const {
    return QStringLiteral("бұрын: ") + was + QStringLiteral(", енді: ") + willBe;
}
// Turns a raw JSON setting into words. Booleans are answered here; every other value goes to
// _valueWords() together with the Kazakh words for the three approval codes.
QString SettingsTextsKk::valueWords(const QJsonValue& value) const {
    // The type is tested first because toBool() returns false for a value that is not a boolean.
    // Without the test, a number or a code such as "ALLOW" would be shown as switched off.
    if (value.isBool())
        return value.toBool() ? QStringLiteral("қосулы") : QStringLiteral("өшірулі");
    static const TextMap approvals{
        {QStringLiteral("ALLOW"), QStringLiteral("болады")},
        {QStringLiteral("CONFIRM"), QStringLiteral("растаумен")},
        {QStringLiteral("DENY"), QStringLiteral("болмайды")},
    };
    return _valueWords(value, approvals);
}
QString SettingsTextsKk::roleName(const QString& code) const {
    static const TextMap names{
        {QStringLiteral("OWNER"), QStringLiteral("Меншік иесі")},
        {QStringLiteral("NETWORK_MANAGER"), QStringLiteral("Желі басқарушысы")},
        {QStringLiteral("CITY_ADMIN"), QStringLiteral("Қала әкімшісі")},
        {QStringLiteral("CITY_DISPATCHER"), QStringLiteral("Қала диспетчері")},
        {QStringLiteral("CASHIER"), QStringLiteral("Кассир")},
        {QStringLiteral("COOK"), QStringLiteral("Аспаз")},
        {QStringLiteral("ASSEMBLER"), QStringLiteral("Жинаушы")},
        {QStringLiteral("COURIER"), QStringLiteral("Курьер")},
        {QStringLiteral("PURCHASER"), QStringLiteral("Жабдықтаушы")},
        {QStringLiteral("COST_ACCOUNTANT_FINANCE"), QStringLiteral("Бухгалтер және қаржы")},
        {QStringLiteral("MARKETING"), QStringLiteral("Маркетолог")},
    };
    // Returns the code itself for a role without an entry. Unlike the tables that fall back to a
    // known case, this shows an unlisted role as its raw code and never under another role's name.
    return names.value(code).value_or(code);
}
// Capitalised, for use as a label by itself. valueWords() has the same two words in lower case for
// use inside a sentence.
QString SettingsTextsKk::moduleState(bool on) const {
    return on ? QStringLiteral("Қосулы") : QStringLiteral("Өшірулі");
}
QString SettingsTextsKk::moduleSwitched(const QString& title, bool on) const {
    // The closing quotation mark belongs to both endings, so the title is always enclosed: a title
    // "X" switched on gives "«X» модулі қосылды".
    return QStringLiteral("«") + title +
           (on ? QStringLiteral("» модулі қосылды") : QStringLiteral("» модулі өшірілді"));
}
QString SettingsTextsKk::moduleOffTitle(const QString& title) const {
    return QStringLiteral("«") + title + QStringLiteral("» модулін өшіру керек пе?");
}
QString SettingsTextsKk::storeAppName(const QString& app) const {
    static const TextMap names{
        {QStringLiteral("courier"), QStringLiteral("Ovelka Курьер")},
        {QStringLiteral("staff"), QStringLiteral("Ovelka Қызметкер")},
        {QStringLiteral("kds"), QStringLiteral("Ovelka Асхана")},
    };
    // An app without an entry is shown under the bare brand name, with no word for its role.
    return names.value(app).value_or(QStringLiteral("Ovelka"));
}
QString SettingsTextsKk::menuItemsCount(qint64 count) const {
    return textsCount(count) + QStringLiteral(" позиция");
}
// The possessive ending sits on the word for network, so the quoted name itself stays unchanged
// whatever it is.
QString SettingsTextsKk::networkNamed(const QString& name) const {
    return QStringLiteral("«") + name + QStringLiteral("» желісі");
}
// Joins the times with an en dash and no spaces, as in "10:00–23:00". The arguments are neither
// checked nor reordered, so the opening time must come first.
QString SettingsTextsKk::hoursFromTo(const QString& from, const QString& to) const {
    return from + QStringLiteral("–") + to;
}
// Names a check to make before the first order. firstOrderDone() and firstOrderTodo() use the same
// four keys for its two outcomes, and all three leave guest sign-in by code to the fallback. A new
// check must be added to all three tables, or it would be described as guest sign-in.
QString SettingsTextsKk::firstOrderPart(const QString& item) const {
    static const TextMap parts{
        {QStringLiteral("hours"), QStringLiteral("Жұмыс уақыты")},
        {QStringLiteral("printer"), QStringLiteral("Чек басып шығару")},
        {QStringLiteral("stations"), QStringLiteral("Асхана станциялары")},
        {QStringLiteral("documents"), QStringLiteral("Саясат және оферта")},
    };
    return parts.value(item).value_or(QStringLiteral("Қонақтардың кодпен кіруі"));
}
// Lower case, because the words describe the state of the check named by firstOrderPart(): for
// "hours" that name is "Жұмыс уақыты" and this is "берілген".
QString SettingsTextsKk::firstOrderDone(const QString& item) const {
    static const TextMap done{
        {QStringLiteral("hours"), QStringLiteral("берілген")},
        {QStringLiteral("printer"), QStringLiteral("басып шығару компьютері қосылған")},
        {QStringLiteral("stations"), QStringLiteral("бар")},
        {QStringLiteral("documents"), QStringLiteral("жарияланған")},
    };
    return done.value(item).value_or(QStringLiteral("қонақтар код алады"));
}
// Each text gives the consequence of the gap and, for the four listed keys, the sections to open.
// The quoted titles repeat hoursColumn(), siteDocuments() and the "stations" name in
// firstOrderPart(), so those have to change together.
QString SettingsTextsKk::firstOrderTodo(const QString& item) const {
    static const TextMap todo{
        {QStringLiteral("hours"), QStringLiteral("Берілмеген: сайт тапсырысты кез келген уақытта қабылдайды. "
                                                 "«Филиал және құрылғылар», «Жұмыс уақыты»")},
        {QStringLiteral("printer"),
         QStringLiteral("Басып шығару компьютері қосылмаған. «Филиал және құрылғылар», «Құрылғылар»")},
        {QStringLiteral("stations"),
         QStringLiteral(
             "Станциялар жоқ: асхана тапсырысты көрмейді. «Желі баптаулары», «Асхана станциялары»")},
        {QStringLiteral("documents"),
         QStringLiteral("Жарияланбаған: қонақ олармен келісе алмайды. «Желі баптаулары», «Сайт құжаттары»")},
    };
    // The guest sign-in case: with neither SMS nor WhatsApp connected, guests cannot receive a
    // code and so cannot enter the site or the app. It names no section to open.
    return todo.value(item).value_or(
        QStringLiteral("SMS та, WhatsApp та қосылмаған: қонақтар сайтқа және қосымшаға кіре алмайды"));
}

// Worded here: texts the screens show that no quoted wording gives.
QString SettingsTextsKk::back() const {
    return QStringLiteral("Артқа");
}
// Gives the reason for the refusal, namely that only https addresses are opened, so the user can
// see that the link itself must change and that trying again will not help.
QString SettingsTextsKk::linkRefused() const {
    return QStringLiteral("Сілтеме ашылмады: бағдарлама тек қорғалған мекенжайларды (https) ашады");
}
QString SettingsTextsKk::branchLabel() const {
    return QStringLiteral("Филиал");
}
