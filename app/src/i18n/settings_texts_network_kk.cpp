/*
 * Supplies the Kazakh wording for the network settings screens: first-run setup, branches, staff
 * invitations, brand colour, password change, modules and the list of things to finish before the
 * first order. The bulk of the methods return a fixed literal; those near the end build a sentence
 * from arguments or turn a code into words through a small table. No method changes the object,
 * and the only lasting state is the constant tables inside a few methods, so calls can come in any
 * order. Deciding which text applies is left to the caller. QStringLiteral makes UTF-16 data at
 * compile time, so the source must be read as UTF-8.
 */
#include "i18n/settings_texts_kk.h"

#include "i18n/text_map.h"

QString SettingsTextsKk::firstRun() const {
    return QStringLiteral("Алғашқы іске қосу");
}
QString SettingsTextsKk::newNetworkSetup() const {
    return QStringLiteral("Жаңа желіні баптау");
}
QString SettingsTextsKk::stepNetwork() const {
    return QStringLiteral("Желі және бренд");
}
QString SettingsTextsKk::stepBranches() const {
    return QStringLiteral("Қалалар мен филиалдар");
}
QString SettingsTextsKk::stepTemplate() const {
    return QStringLiteral("Мекеме түрі");
}
QString SettingsTextsKk::stepPayments() const {
    return QStringLiteral("Төлем тәсілдері");
}
QString SettingsTextsKk::stepImport() const {
    return QStringLiteral("Мәзір және қонақтар");
}
QString SettingsTextsKk::stepZones() const {
    return QStringLiteral("Жеткізу аймақтары");
}
QString SettingsTextsKk::stepStaff() const {
    return QStringLiteral("Қызметкерлер");
}
QString SettingsTextsKk::stepSummary() const {
    return QStringLiteral("Не дайын");
}
QString SettingsTextsKk::tabNameZone() const {
    return QStringLiteral("Атауы және уақыт белдеуі");
}
QString SettingsTextsKk::tabColorLogo() const {
    return QStringLiteral("Түс және логотип");
}
QString SettingsTextsKk::tabMenuStock() const {
    return QStringLiteral("Мәзір және қойма");
}
QString SettingsTextsKk::tabGuests() const {
    return QStringLiteral("Қонақтар");
}
QString SettingsTextsKk::next() const {
    return QStringLiteral("Әрі қарай");
}
QString SettingsTextsKk::back() const {
    return QStringLiteral("Артқа");
}
QString SettingsTextsKk::startWork() const {
    return QStringLiteral("Жұмысты бастау");
}
QString SettingsTextsKk::continueLater() const {
    return QStringLiteral("Кейінірек жалғастыру");
}
QString SettingsTextsKk::exit() const {
    return QStringLiteral("Шығу");
}
// States a rule that setup has to keep: the remaining steps open once the network has a branch.
// branchFirst() and branchBeforeStaff() rest on the same rule, so all three texts need another
// look if the order of setup changes.
QString SettingsTextsKk::stepsLocked() const {
    return QStringLiteral("Қалған қадамдар желіде филиал болғанда ашылады");
}
QString SettingsTextsKk::yourNetwork() const {
    return QStringLiteral("Сіздің желіңіз");
}
// The two quoted pieces are joined into one string by the compiler with nothing put between them.
// The space before the first closing quote is therefore the only gap between the words; the other
// split texts here depend on the same trailing space.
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
QString SettingsTextsKk::nameTheNetwork() const {
    return QStringLiteral("Желі атауын жазыңыз");
}
QString SettingsTextsKk::branchFirst() const {
    return QStringLiteral("Алдымен филиал қосыңыз: онсыз касса, ас үй және қойма жұмыс істемейді");
}
QString SettingsTextsKk::noOwnDelivery() const {
    return QStringLiteral("Өз курьерлерімен жеткізу жоқ");
}
// Directs the user to a module and a section by the names shown on screen, quoted inside the
// sentence. They are plain words and not calls to other methods, so renaming either one on screen
// means editing this text by hand.
QString SettingsTextsKk::noOwnDeliveryText() const {
    return QStringLiteral(
        "Таңдалған мекеме түрі өз курьерлерінсіз жұмыс істейді. Жеткізу керек болса, «Модульдер» бөлімінде "
        "«Өз курьерлері» модулін қосып, «Аймақтар» бөлімінде аймақтарды салыңыз.");
}
QString SettingsTextsKk::branchesOfNetwork() const {
    return QStringLiteral("Желі филиалдары");
}
QString SettingsTextsKk::editBranch() const {
    return QStringLiteral("Өзгерту");
}
QString SettingsTextsKk::changeBranch() const {
    return QStringLiteral("Филиалды өзгерту");
}
QString SettingsTextsKk::anotherBranch() const {
    return QStringLiteral("Тағы филиал");
}
QString SettingsTextsKk::firstBranch() const {
    return QStringLiteral("Бірінші филиал");
}
// Tells the user that the city of a branch stays fixed and that one pair of hours applies to each
// day. Both are promises about how the edit form behaves, so the wording has to follow any change
// there.
QString SettingsTextsKk::changeBranchNote() const {
    return QStringLiteral("Филиалдың қаласы өзгермейді. Уақыт барлық күнге бірдей, күндер бойынша әртүрлісі "
                          "«Жұмыс уақыты» бөлімінде беріледі.");
}
// Differs from changeBranchNote() because a new branch has effects an edit does not: the city is
// added by its name and the branch gets its own stock at once.
QString SettingsTextsKk::newBranchNote() const {
    return QStringLiteral("Қала атауы бойынша өзі қосылады. Филиалдың бірден өз қоймасы болады. Уақытты "
                          "кейін «Жұмыс уақыты» бөлімінде өзгертуге болады.");
}
QString SettingsTextsKk::city() const {
    return QStringLiteral("Қала");
}
QString SettingsTextsKk::branchName() const {
    return QStringLiteral("Филиал атауы");
}
QString SettingsTextsKk::address() const {
    return QStringLiteral("Мекенжай");
}
QString SettingsTextsKk::opensAt() const {
    return QStringLiteral("Ашылады");
}
QString SettingsTextsKk::closesAt() const {
    return QStringLiteral("Жабылады");
}
QString SettingsTextsKk::addBranch() const {
    return QStringLiteral("Филиал қосу");
}
QString SettingsTextsKk::cityAndBranchName() const {
    return QStringLiteral("Қала мен филиал атауын жазыңыз");
}
// Shows the expected form of the hours by example, two digits, a colon and two digits.
// hoursFromTo() joins values of this kind into a range.
QString SettingsTextsKk::hoursForm() const {
    return QStringLiteral("Жұмыс уақыты 10:00 және 23:00 түрінде");
}
QString SettingsTextsKk::inviteEmployee() const {
    return QStringLiteral("Қызметкерді шақыру");
}
QString SettingsTextsKk::inviteNote() const {
    return QStringLiteral("Қызметкер қосымшаға телефон нөмірі немесе логин мен уақытша құпиясөз арқылы "
                          "кіреді, кейін өзінікін қояды.");
}
QString SettingsTextsKk::fullName() const {
    return QStringLiteral("Аты-жөні");
}
QString SettingsTextsKk::phoneOrLogin() const {
    return QStringLiteral("Телефон немесе логин");
}
QString SettingsTextsKk::role() const {
    return QStringLiteral("Рөл");
}
QString SettingsTextsKk::invite() const {
    return QStringLiteral("Шақыру");
}
// Explains why an earlier temporary password can't be shown again: it is not stored, so the way
// forward is to set a new one. setNewPassword() words that action, and passOnPassword() gives the
// matching warning that a password is shown once.
QString SettingsTextsKk::invitedBeforeNote() const {
    return QStringLiteral("Бұрын көрсетілген құпиясөз ешқайда сақталмайды. Жаңа уақытша құпиясөз қойып, оны "
                          "қызметкерге беріңіз.");
}
QString SettingsTextsKk::setNewPassword() const {
    return QStringLiteral("Жаңа құпиясөз қою");
}
QString SettingsTextsKk::passOnPassword() const {
    return QStringLiteral("Құпиясөзді қызметкерге беріңіз. Ол енді ешқайда көрсетілмейді.");
}
QString SettingsTextsKk::nameAndLogin() const {
    return QStringLiteral("Қызметкердің атын және телефонын немесе логинін жазыңыз");
}
QString SettingsTextsKk::branchBeforeStaff() const {
    return QStringLiteral("Алдымен филиал қосыңыз");
}
QString SettingsTextsKk::partNetwork() const {
    return QStringLiteral("Желі");
}
QString SettingsTextsKk::partBranches() const {
    return QStringLiteral("Филиалдар");
}
QString SettingsTextsKk::partMenu() const {
    return QStringLiteral("Мәзір");
}
QString SettingsTextsKk::writeName() const {
    return QStringLiteral("Атауын жазыңыз");
}
QString SettingsTextsKk::addABranch() const {
    return QStringLiteral("Филиал қосыңыз");
}
// Used in two ways: as a text of its own, and by templateName() as the answer for a code that has
// no entry in its table. Rewording it changes both.
QString SettingsTextsKk::noTemplate() const {
    return QStringLiteral("Таңдалмаған, бәрі әдепкі бойынша");
}
QString SettingsTextsKk::loadMenu() const {
    return QStringLiteral("Мәзірді жүктеңіз");
}
QString SettingsTextsKk::guestsLater() const {
    return QStringLiteral("Кейін жүктеуге болады");
}
QString SettingsTextsKk::drawZones() const {
    return QStringLiteral("Аймақтарды салыңыз");
}
QString SettingsTextsKk::inviteThem() const {
    return QStringLiteral("Шақырыңыз");
}
QString SettingsTextsKk::allReady() const {
    return QStringLiteral("Бәрі жұмысқа дайын");
}
QString SettingsTextsKk::almostReady() const {
    return QStringLiteral("Барлығы дерлік дайын");
}
// Quotes the button label that startWork() returns. The label is typed out again here, so a new
// wording there has to be copied into this sentence or the user will look for a button that does
// not exist.
QString SettingsTextsKk::allReadyNote() const {
    return QStringLiteral("«Жұмысты бастау» түймесін басыңыз. Кез келген қадам кейін өз бөлімінде өзгереді.");
}
QString SettingsTextsKk::beforeFirstOrder() const {
    return QStringLiteral("Алғашқы тапсырыс алдында");
}
QString SettingsTextsKk::resetColor() const {
    return QStringLiteral("Ovelka түсін қайтару");
}
QString SettingsTextsKk::saveColor() const {
    return QStringLiteral("Түсті сақтау");
}
QString SettingsTextsKk::styleSaved() const {
    return QStringLiteral("Стиль сақталды");
}
QString SettingsTextsKk::colorOvelka() const {
    return QStringLiteral("Ovelka түсі");
}
QString SettingsTextsKk::colorSaved() const {
    return QStringLiteral("Түс сақталды");
}
QString SettingsTextsKk::logo() const {
    return QStringLiteral("Логотип");
}
QString SettingsTextsKk::noLogoNote() const {
    return QStringLiteral("Логотип жоқ: қосымшаларда желі атауы");
}
// Format and size limits appear here as words only; nothing in this method enforces them. If the
// accepted formats or the 1 MB limit change where uploads are checked, this text must change too.
QString SettingsTextsKk::logoNote() const {
    return QStringLiteral("PNG немесе SVG, 1 МБ-қа дейін, мөлдір фонда болғаны жақсы");
}
QString SettingsTextsKk::uploadLogo() const {
    return QStringLiteral("Жүктеу");
}
QString SettingsTextsKk::replaceLogo() const {
    return QStringLiteral("Ауыстыру");
}
QString SettingsTextsKk::removeLogo() const {
    return QStringLiteral("Алып тастау");
}
QString SettingsTextsKk::networkColor() const {
    return QStringLiteral("Желі түсі");
}
QString SettingsTextsKk::oneColorNote() const {
    return QStringLiteral("қызметкерлердің барлық қосымшасына бір түс");
}
QString SettingsTextsKk::ownColor() const {
    return QStringLiteral("Өз түсіңіз");
}
// Describes the accepted form as # followed by six characters, which makes seven in all, as in the
// sample. A short three-digit form or a code without # does not fit this description.
QString SettingsTextsKk::colorCodeError() const {
    return QStringLiteral("Түс коды: # және алты таңба, мысалы #187256");
}
QString SettingsTextsKk::contrastCheck() const {
    return QStringLiteral("Контрастты тексеру");
}
QString SettingsTextsKk::contrastWhite() const {
    return QStringLiteral("Түймедегі ақ мәтін");
}
QString SettingsTextsKk::contrastOnWhite() const {
    return QStringLiteral("Ақ фондағы желі түсі: сілтемелер, таңдалғандар");
}
// Quotes the word that previewReady() returns, since this contrast line is about that label on its
// soft background. Keep the two the same, so that the user can match the check with the sample.
QString SettingsTextsKk::contrastSoft() const {
    return QStringLiteral("Жұмсақ фондағы «Дайын» мәтіні");
}
QString SettingsTextsKk::readable() const {
    return QStringLiteral("Жарайды");
}
QString SettingsTextsKk::unreadable() const {
    return QStringLiteral("Оқылмайды");
}
QString SettingsTextsKk::howStaffSee() const {
    return QStringLiteral("Қызметкерлер қалай көреді");
}
QString SettingsTextsKk::staffAppsNote() const {
    return QStringLiteral("курьер, аспаз, касса, планшет");
}
QString SettingsTextsKk::previewNote() const {
    return QStringLiteral("Желі түсі тек негізгі түймелерде, «дайын», таңдалған және белсенді жерлерде");
}
QString SettingsTextsKk::previewLater() const {
    return QStringLiteral("Кейін");
}
QString SettingsTextsKk::previewStartShift() const {
    return QStringLiteral("Ауысымды бастау");
}
QString SettingsTextsKk::previewReady() const {
    return QStringLiteral("Дайын");
}
QString SettingsTextsKk::previewCooking() const {
    return QStringLiteral("Дайындалуда");
}
QString SettingsTextsKk::previewOnTheWay() const {
    return QStringLiteral("Жолда");
}
QString SettingsTextsKk::previewProblem() const {
    return QStringLiteral("Мәселе");
}
QString SettingsTextsKk::previewOffShift() const {
    return QStringLiteral("Ауысымда емес");
}
QString SettingsTextsKk::previewOrders() const {
    return QStringLiteral("Тапсырыстар");
}
QString SettingsTextsKk::previewStock() const {
    return QStringLiteral("Қойма");
}
QString SettingsTextsKk::previewSelectedCard() const {
    return QStringLiteral("Таңдалған карточка");
}
// Made-up sample order for the colour preview. The number and the street are part of the literal,
// so no real order or guest data is read here.
QString SettingsTextsKk::previewOrder() const {
    return QStringLiteral("№ 1047 · Vurevuz Dodorad к-сі, 45");
}
QString SettingsTextsKk::previewLink() const {
    return QStringLiteral("Сілтеме: тапсырысты ашу");
}
QString SettingsTextsKk::logoSaved() const {
    return QStringLiteral("Логотип сақталды");
}
QString SettingsTextsKk::logoRemoved() const {
    return QStringLiteral("Логотип алынды");
}
QString SettingsTextsKk::templatesIntro() const {
    return QStringLiteral("Түр модульдер мен жұмыс ережелерін белгілейді. Не өзгеретінін көру үшін түрді "
                          "басыңыз. Бәрін кейін «Модульдер» және «Ережелер» бөлімдерінде өзгертуге болады.");
}
QString SettingsTextsKk::yourNetworkNow() const {
    return QStringLiteral("Қазір сіздің желіңізде");
}
QString SettingsTextsKk::whatChanges() const {
    return QStringLiteral("Не өзгереді");
}
QString SettingsTextsKk::typeAlreadyThere() const {
    return QStringLiteral("Бұл түр желіде бар");
}
QString SettingsTextsKk::nothingChanges() const {
    return QStringLiteral("Ештеңе өзгермейді");
}
QString SettingsTextsKk::sameAsType() const {
    return QStringLiteral("Желінің модульдері мен ережелері осы түрдегідей.");
}
QString SettingsTextsKk::currentPassword() const {
    return QStringLiteral("Ағымдағы құпиясөз");
}
QString SettingsTextsKk::newPassword() const {
    return QStringLiteral("Жаңа құпиясөз");
}
QString SettingsTextsKk::repeatPassword() const {
    return QStringLiteral("Жаңа құпиясөз тағы бір рет");
}
// Gives the length range, the ban on matching the login and the need to sign in again on other
// devices. newPasswordLength() repeats the range of 10 to 128, so both texts and the check behind
// them have to move together.
QString SettingsTextsKk::passwordRules() const {
    return QStringLiteral("10-нан 128-ге дейін таңба, логинмен сәйкес келмейді. Ауыстырғаннан кейін басқа "
                          "құрылғыларда қайта кіру керек.");
}
QString SettingsTextsKk::showPasswords() const {
    return QStringLiteral("Құпиясөздерді көрсету");
}
QString SettingsTextsKk::currentPasswordEmpty() const {
    return QStringLiteral("Ағымдағы құпиясөзді енгізіңіз");
}
QString SettingsTextsKk::newPasswordLength() const {
    return QStringLiteral("Жаңа құпиясөз: 10-нан 128-ге дейін таңба");
}
QString SettingsTextsKk::newPasswordSame() const {
    return QStringLiteral("Жаңа құпиясөз ағымдағымен бірдей");
}
QString SettingsTextsKk::passwordsDiffer() const {
    return QStringLiteral("Құпиясөздер сәйкес емес");
}
// Says outright that the password has not changed. That holds only when the request did not take
// effect, so this text does not suit a failure whose outcome is unknown, such as a reply lost
// after the server had applied the change.
QString SettingsTextsKk::passwordOffline() const {
    return QStringLiteral("Байланыс жоқ. Құпиясөз өзгерген жоқ, қайталап көріңіз");
}
QString SettingsTextsKk::groupMain() const {
    return QStringLiteral("Негізгі");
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
QString SettingsTextsKk::groupSite() const {
    return QStringLiteral("Сайт құжаттары");
}
QString SettingsTextsKk::groupData() const {
    return QStringLiteral("Деректер");
}
QString SettingsTextsKk::brandStyle() const {
    return QStringLiteral("Фирмалық стиль");
}
QString SettingsTextsKk::kitchenStations() const {
    return QStringLiteral("Асхана станциялары");
}
QString SettingsTextsKk::tillAndReceipt() const {
    return QStringLiteral("Касса және чек");
}
QString SettingsTextsKk::connectApps() const {
    return QStringLiteral("Қосымшаларды қосу");
}
QString SettingsTextsKk::controlThresholds() const {
    return QStringLiteral("Бақылау шектері");
}
QString SettingsTextsKk::dataImport() const {
    return QStringLiteral("Импорттау");
}
QString SettingsTextsKk::dataExport() const {
    return QStringLiteral("Деректерді түсіру");
}
QString SettingsTextsKk::paymentTypesPage() const {
    return QStringLiteral("Төлем түрлері");
}
QString SettingsTextsKk::noAddress() const {
    return QStringLiteral("Мекенжай көрсетілмеген");
}
QString SettingsTextsKk::hoursNotGiven() const {
    return QStringLiteral("Берілмеген");
}
QString SettingsTextsKk::branchWorks() const {
    return QStringLiteral("Жұмыс істейді");
}
QString SettingsTextsKk::columnCity() const {
    return QStringLiteral("Қала");
}
QString SettingsTextsKk::columnBranch() const {
    return QStringLiteral("Бөлімше");
}
QString SettingsTextsKk::columnAddress() const {
    return QStringLiteral("Мекенжай");
}
QString SettingsTextsKk::columnHours() const {
    return QStringLiteral("Жұмыс уақыты");
}
QString SettingsTextsKk::columnStatus() const {
    return QStringLiteral("Күйі");
}
QString SettingsTextsKk::closeReason() const {
    return QStringLiteral("Жабу себебі");
}
QString SettingsTextsKk::newName() const {
    return QStringLiteral("Жаңа атауы");
}
// Promises that a module which is switched off disappears for all staff while its data is kept.
// moduleOffText() makes the same promise when the user is about to switch one off, so the two must
// agree.
QString SettingsTextsKk::modulesIntro() const {
    return QStringLiteral("Касса, асхана, қойма, ақша және қызметкерлер әр желіде әрқашан бар. Мұнда желі "
                          "одан тыс пайдаланатыны қосылады. Өшірілген модуль барлық қосымшаларда барлық "
                          "қызметкерлерден жоғалады, оның деректері сақталады.");
}
QString SettingsTextsKk::modulesOwnerOnly() const {
    return QStringLiteral("Модульдерді желі иесі қосады және өшіреді.");
}
QString SettingsTextsKk::soon() const {
    return QStringLiteral("Жақында");
}
QString SettingsTextsKk::moduleOn() const {
    return QStringLiteral("Қосулы");
}
QString SettingsTextsKk::moduleOff() const {
    return QStringLiteral("Өшірулі");
}
QString SettingsTextsKk::moduleOffText() const {
    return QStringLiteral(
        "Бөлім желінің барлық қызметкерлерінің мәзірі мен экрандарынан жоғалады, оның әрекеттері қолжетімсіз "
        "болады. Деректер сақталады: қайта қоссаңыз, бәрі орнында болады.");
}
QString SettingsTextsKk::keep() const {
    return QStringLiteral("Қалдыру");
}
QString SettingsTextsKk::switchOff() const {
    return QStringLiteral("Өшіру");
}
QString SettingsTextsKk::keptHeading() const {
    return QStringLiteral("Өзіңіз қойғандай қалады");
}
// Turns a role code into its Kazakh name. The match is on the exact upper-case code: "COOK" gives
// "Аспаз", while "cook" is not in the table.
QString SettingsTextsKk::roleName(const QString& code) const {
    // Built on the first call and reused afterwards; C++ guarantees that this first initialisation
    // is thread-safe. The table is const, so later calls only read it.
    static const QHash<QString, QString> names{
        {QStringLiteral("CASHIER"), QStringLiteral("Кассир")},
        {QStringLiteral("COOK"), QStringLiteral("Аспаз")},
        {QStringLiteral("ASSEMBLER"), QStringLiteral("Жинаушы")},
        {QStringLiteral("COURIER"), QStringLiteral("Курьер")},
        {QStringLiteral("CITY_ADMIN"), QStringLiteral("Қала әкімшісі")}};
    // The code itself is passed as the last argument, the text for a code outside the table. A
    // role added elsewhere then shows up as its raw code instead of an empty label until it gets
    // an entry here.
    return textsLookup(names, code, code);
}
// The name comes last, after a colon, so it needs no Kazakh case ending. Such endings depend on
// the sounds of the word and could not simply be glued to an arbitrary name. loginIs(),
// temporaryPasswordIs() and networkPhone() follow the same pattern.
QString SettingsTextsKk::alreadyInvited(const QString& name) const {
    return QStringLiteral("Қызметкер бұрын шақырылған: ") + name;
}
QString SettingsTextsKk::loginIs(const QString& login) const {
    return QStringLiteral("Логин: ") + login;
}
// Puts the password into the returned string as readable text. Whatever holds or logs this string
// holds the password as well, so it should go to the screen and nowhere else.
QString SettingsTextsKk::temporaryPasswordIs(const QString& password) const {
    return QStringLiteral("Уақытша құпиясөз: ") + password;
}
QString SettingsTextsKk::templateName(const QString& code) const {
    static const QHash<QString, QString> names{
        {QStringLiteral("PIZZA_DELIVERY"), QStringLiteral("Жеткізуі бар пиццерия")},
        {QStringLiteral("SUSHI"), QStringLiteral("Суши")},
        {QStringLiteral("CAFE_HALL"), QStringLiteral("Залы бар кафе")},
        {QStringLiteral("EMPTY"), QStringLiteral("Бос")}};
    // Unlike roleName(), an unknown or empty code is not echoed back but answered with the "not
    // chosen" text. "EMPTY" is a different case: it is a real template with its own entry, "Бос".
    return textsLookup(names, code, noTemplate());
}
QString SettingsTextsKk::productsCount(qint64 count) const {
    return QStringLiteral("позициялар: ") + textsCount(count);
}
// Places the number after a colon, so the sentence reads the same for 1 or 7 steps. A count of 0
// gets no special wording; allReady() and allReadyNote() hold the texts for that case.
QString SettingsTextsKk::stepsLeft(int count) const {
    return QStringLiteral("Қалған қадамдар: ") + textsCount(count) +
           QStringLiteral(". Оларды қазір немесе кейін өз бөлімдерінде жасауға болады.");
}
// Takes the ratio as ready-made text and adds ":1", so "5,9" ends as "5,9:1". Rounding and the
// decimal sign are up to the caller; the fixed figure in whiteReadsPoorly() is written with a
// comma.
QString SettingsTextsKk::whiteReads(const QString& ratio) const {
    return QStringLiteral("Ақ мәтін оқылады · ") + ratio + QStringLiteral(":1");
}
// The required 4,5:1 is part of the text, matching the usual accessibility minimum for normal-size
// text. No comparison is made here: the caller picks between this method and whiteReads(), and its
// threshold must equal the printed one.
QString SettingsTextsKk::whiteReadsPoorly(const QString& ratio) const {
    return QStringLiteral("Ақ мәтін нашар оқылады · ") + ratio + QStringLiteral(":1, 4,5:1 керек");
}
QString SettingsTextsKk::takeDarker(const QString& code) const {
    return QStringLiteral("Қоюырақ алу · ") + code;
}
QString SettingsTextsKk::colorNamed(const QString& code) const {
    return QStringLiteral("Түс ") + code;
}
QString SettingsTextsKk::applyTemplate(const QString& title) const {
    return QStringLiteral("«") + title + QStringLiteral("» қолдану");
}
// Puts a setting's value into words, for example to fill the old and new values of changeLine().
// true gives "қосулы", the string "DENY" gives "болмайды", and a number such as 15 passes all the
// tests and goes to the base class.
QString SettingsTextsKk::valueWords(const QJsonValue& value) const {
    if (value.isBool())
        return value.toBool() ? QStringLiteral("қосулы") : QStringLiteral("өшірулі");
    // Comparing QJsonValue objects checks the type as well as the content, so a number, null or
    // object simply fails to match and needs no separate test. The match is case-sensitive.
    if (value == QJsonValue(QStringLiteral("ALLOW")))
        return QStringLiteral("болады");
    if (value == QJsonValue(QStringLiteral("CONFIRM")))
        return QStringLiteral("растаумен");
    if (value == QJsonValue(QStringLiteral("DENY")))
        return QStringLiteral("болмайды");
    // The class name in front makes this a direct call to the base version. Without it the call
    // would come back to this same override and recurse without end.
    return SettingsTexts::valueWords(value);
}
// With the title "Касса", was "өшірулі" and becomes "қосулы", the result is "Касса: бұрын өшірулі,
// енді қосулы". The values go in as given, so they must already be words and not raw codes.
QString SettingsTextsKk::changeLine(const QString& title, const QString& was, const QString& becomes) const {
    return title + QStringLiteral(": бұрын ") + was + QStringLiteral(", енді ") + becomes;
}
// The count covers cities and branches together, and the noun stays singular after a number in
// Kazakh, so one form fits any count. Zero is not treated specially and would print as 0, so the
// line makes sense only when some place has its own value.
QString SettingsTextsKk::overridesLine(const QString& title, qint64 count) const {
    return title + QStringLiteral(": ") + textsCount(count) +
           QStringLiteral(" қалада немесе филиалда өз мәні бар, онда ол өзгермейді");
}
QString SettingsTextsKk::networkNamed(const QString& name) const {
    return QStringLiteral("«") + name + QStringLiteral("» желісі");
}
// Builds one line from two or three parts. For 2 cities and 5 branches it starts "2 қала · 5
// филиал · " and ends with the note on what guests see.
QString SettingsTextsKk::branchesSummary(int cities, int branches) const {
    QStringList parts;
    // With no cities the part is left out altogether, so the line opens with the branch count and
    // has no stray separator. The branch count is added even when it is 0.
    if (cities > 0)
        parts.append(QString::number(cities) + QStringLiteral(" қала"));
    parts.append(QString::number(branches) + QStringLiteral(" филиал"));
    parts.append(QStringLiteral("мекенжай мен жұмыс уақытын қонақтар сайтта және қосымшада көреді"));
    // join() puts the separator only between parts, which is why the optional city part can be
    // skipped without any cleanup.
    return parts.join(QStringLiteral(" · "));
}
QString SettingsTextsKk::networkPhone(const QString& phone) const {
    return QStringLiteral("Желі телефоны: ") + phone;
}
// Joins the two times with an en dash and no spaces: "10:00" and "23:00" give "10:00–23:00".
// Neither value is checked, so an empty one would leave a bare dash at that side; hoursNotGiven()
// is the text for missing hours.
QString SettingsTextsKk::hoursFromTo(const QString& from, const QString& to) const {
    return from + QStringLiteral("–") + to;
}
QString SettingsTextsKk::moduleOffTitle(const QString& title) const {
    return QStringLiteral("«") + title + QStringLiteral("» модулін өшіру керек пе?");
}
QString SettingsTextsKk::moduleSwitched(const QString& title, bool on) const {
    // The brackets are required because + binds tighter than ?:, and without them the joined
    // string would become the condition. Both endings begin with the closing quotation mark, so a
    // new ending must carry it too.
    return QStringLiteral("«") + title +
           (on ? QStringLiteral("» модулі қосылды") : QStringLiteral("» модулі өшірілді"));
}
QString SettingsTextsKk::howToConnect() const {
    return QStringLiteral("Қызметкерді қалай қосу керек");
}
QString SettingsTextsKk::appConnectHint() const {
    return QStringLiteral("Қызметкер қосымшаны жүктеп, өз нөмірі мен құпиясөзімен кіреді");
}
QString SettingsTextsKk::installAppText() const {
    return QStringLiteral("App Store немесе Google Play-ден Ovelka Касса, Ovelka Курьер, Ovelka Қызметкер "
                          "немесе Ovelka Асхана.");
}
QString SettingsTextsKk::linksLoadFailed() const {
    return QStringLiteral("Қосымшалар сілтемелері жүктелмеді");
}
// Tells the user that only https links are opened. The scheme is not tested here, so the text has
// to stay true to the check that refuses the link.
QString SettingsTextsKk::linkRefused() const {
    return QStringLiteral("Сілтеме ашылмады: бағдарлама тек қорғалған мекенжайларды (https) ашады");
}
QString SettingsTextsKk::storeAppName(const QString& app) const {
    static const QHash<QString, QString> names{{QStringLiteral("courier"), QStringLiteral("Ovelka Курьер")},
                                               {QStringLiteral("staff"), QStringLiteral("Ovelka Қызметкер")},
                                               {QStringLiteral("kds"), QStringLiteral("Ovelka Асхана")}};
    // An app code outside the three entries gets the bare product name, so the caption is never
    // empty.
    return textsLookup(names, app, QStringLiteral("Ovelka"));
}
// Names one item of the list to finish before the first order. firstOrderDone() and
// firstOrderTodo() use the same four keys, and for "stations" the three give the title, "бар" when
// done and the advice when not. A new item needs an entry in all three tables.
QString SettingsTextsKk::firstOrderPart(const QString& item) const {
    static const TextMap parts{
        {QStringLiteral("hours"), QStringLiteral("Жұмыс уақыты")},
        {QStringLiteral("printer"), QStringLiteral("Чек басып шығару")},
        {QStringLiteral("stations"), QStringLiteral("Асхана станциялары")},
        {QStringLiteral("documents"), QStringLiteral("Саясат және оферта")},
    };
    // Guest sign-in by code has no key of its own: it is the answer for anything the table lacks.
    // A misspelt or newly added key would therefore be shown as guest sign-in, here and in the two
    // methods below.
    return parts.value(item).value_or(QStringLiteral("Қонақтардың кодпен кіруі"));
}
QString SettingsTextsKk::firstOrderDone(const QString& item) const {
    static const TextMap done{
        {QStringLiteral("hours"), QStringLiteral("берілген")},
        {QStringLiteral("printer"), QStringLiteral("басып шығару компьютері қосылған")},
        {QStringLiteral("stations"), QStringLiteral("бар")},
        {QStringLiteral("documents"), QStringLiteral("жарияланған")},
    };
    return done.value(item).value_or(QStringLiteral("қонақтар код алады"));
}
// Says what is missing, what follows from it and, for the keyed items, where to go to fix it. The
// quoted places are typed out as words; "Асхана станциялары" and "Сайт құжаттары" repeat what
// kitchenStations() and groupSite() return, so a renamed section has to be changed here as well.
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
    // The fallback names no section to open, unlike the four entries above. It tells the owner
    // that neither SMS nor WhatsApp is connected, so guests have no way to receive a sign-in code.
    return todo.value(item).value_or(
        QStringLiteral("SMS та, WhatsApp та қосылмаған: қонақтар сайтқа және қосымшаға кіре алмайды"));
}
