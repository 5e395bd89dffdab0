/*
 * Gives the Kazakh wording: fixed texts are returned as literals, and texts with parameters are
 * put together at each call. Kazakh marks case with endings that change with the sound of the
 * word, so amounts and limits that need one go through kkCase, while period() takes the endings of
 * month names from its own tables. The date texts build on each other: monthName() holds the
 * names, month() turns them to lower case, and dayMonth(), monthYear() and period() use month().
 * unit() is the one override here that falls back to the Russian base. The only static data are
 * constant tables, so calls may come in any order.
 */
#include "i18n/tabro_strings_kk.h"

#include "i18n/kk_case.h"

#include <array>

// QStringLiteral lays the string data out at compile time, so returning one of these texts does
// not allocate memory.
QString TabroStringsKk::close() const { return QStringLiteral("Жабу"); }
QString TabroStringsKk::done() const { return QStringLiteral("Дайын"); }
QString TabroStringsKk::retry() const { return QStringLiteral("Қайталау"); }
QString TabroStringsKk::theme() const { return QStringLiteral("Тақырып"); }
QString TabroStringsKk::language() const { return QStringLiteral("Тіл"); }
QString TabroStringsKk::pinnedSections() const { return QStringLiteral("Бекітілгендер"); }
// The limit of 5 is written into the sentence, and again in pinnedOf(). If the limit changes, both
// texts have to follow.
QString TabroStringsKk::pinnedFull() const { return QStringLiteral("5 бөлімнен артық бекітуге болмайды"); }
QString TabroStringsKk::dragToMove() const { return QStringLiteral("Ретін ауыстыру үшін сүйреңіз"); }
QString TabroStringsKk::foldGroup() const { return QStringLiteral("Топты жию"); }
QString TabroStringsKk::unfoldGroup() const { return QStringLiteral("Топты ашу"); }
QString TabroStringsKk::pin() const { return QStringLiteral("Бекіту"); }
QString TabroStringsKk::unpin() const { return QStringLiteral("Бекітуден алу"); }
QString TabroStringsKk::show() const { return QStringLiteral("Көрсету"); }
QString TabroStringsKk::hide() const { return QStringLiteral("Жасыру"); }
QString TabroStringsKk::signIn() const { return QStringLiteral("Кіру"); }
QString TabroStringsKk::phoneNumber() const { return QStringLiteral("Телефон нөмірі"); }
QString TabroStringsKk::forgotPassword() const { return QStringLiteral("Құпиясөзді ұмыттыңыз ба?"); }
QString TabroStringsKk::rememberMe() const { return QStringLiteral("Мені есте сақта"); }
QString TabroStringsKk::rememberMeHint() const { return QStringLiteral("Қайта іске қосқаннан кейін қайта кірудің қажеті жоқ. Бөтен құрылғыда белгілемеңіз"); }
QString TabroStringsKk::phoneNeeded() const { return QStringLiteral("Телефон нөмірін енгізіңіз: бұл құрылғыда алғаш кіру тек нөмір арқылы"); }
QString TabroStringsKk::wrongPhoneOrPassword() const { return QStringLiteral("Нөмір немесе құпиясөз қате"); }
// The 10 minutes are plain wording and not a parameter, so the text does not follow a change in
// the length of the wait.
QString TabroStringsKk::tooManyTries() const { return QStringLiteral("Әрекет тым көп. 10 минут күтіп, қайталап көріңіз"); }
QString TabroStringsKk::directoryDown() const { return QStringLiteral("Ovelka-мен байланыс орнамады. Интернетті тексеріп, қайталап көріңіз немесе қолдау қызметіне жазыңыз"); }
// The quoted button name repeats the wording of retry(). Rename that button and this sentence has
// to change too, or it sends people to a button they cannot find.
QString TabroStringsKk::directoryUnavailable() const { return QStringLiteral("Алғаш қосылу үшін интернет керек. Құрылғыны интернетке немесе Wi-Fi-ға қосып, «Қайталау» түймесін басыңыз"); }
QString TabroStringsKk::chooseNetworkTitle() const { return QStringLiteral("Желіні таңдаңыз"); }
QString TabroStringsKk::chooseNetworkText() const { return QStringLiteral("Бұл нөмір мен құпиясөз бірнеше желіге сәйкес келеді. Қайсысына кіретініңізді таңдаңыз"); }
QString TabroStringsKk::forgotTitle() const { return QStringLiteral("Әкімшіден құпиясөзді қайта орнатуды сұраңыз"); }
QString TabroStringsKk::forgotText() const { return QStringLiteral("Желі әкімшісі сізге уақытша құпиясөз береді. Онымен кіріңіз, қолданба жаңа құпиясөз ойлап табуды сұрайды"); }
QString TabroStringsKk::newPasswordTitle() const { return QStringLiteral("Өз құпиясөзіңізді ойлап табыңыз"); }
QString TabroStringsKk::newPasswordText() const { return QStringLiteral("Сізге уақытша құпиясөз берілді. Өзіңіздікін ойлап табыңыз: әрі қарай тек соны енгізіп кіресіз"); }
QString TabroStringsKk::newPasswordLabel() const { return QStringLiteral("Жаңа құпиясөз"); }
QString TabroStringsKk::newPasswordAgain() const { return QStringLiteral("Жаңа құпиясөзді қайталаңыз"); }
QString TabroStringsKk::newPasswordSave() const { return QStringLiteral("Сақтау және кіру"); }
QString TabroStringsKk::newPasswordSame() const { return QStringLiteral("Жаңа құпиясөз уақытшамен бірдей"); }
QString TabroStringsKk::passwordsDiffer() const { return QStringLiteral("Құпиясөздер сәйкес келмейді"); }
QString TabroStringsKk::connectionSettings() const { return QStringLiteral("Қызметтік қосылу"); }
QString TabroStringsKk::connectionSettingsText() const { return QStringLiteral("Ovelka қолдауы мен тексеруге арналған. Әдетте қолданба желіні телефон нөмірі арқылы табады, ал филиал компьютерін өзі табады"); }
QString TabroStringsKk::branchAddressHelp() const { return QStringLiteral("Мысалы, 192.168.1.5. Қалғанын қосымша өзі толықтырады"); }
QString TabroStringsKk::edgeAlone() const { return QStringLiteral("Интернет жоқ, филиал компьютері арқылы жұмыс істеп тұрмыз"); }
// The code length of 6 digits is spelled out here and in codeText(), so the two have to stay
// equal.
QString TabroStringsKk::secondFactorText() const { return QStringLiteral("Құпиясөзден кейін Ovelka телефондағы аутентификатор қосымшасынан 6 цифрды сұрайды. Құпиясөзді білген адам осылай кіре алмайды"); }
QString TabroStringsKk::secondFactorRequired() const { return QStringLiteral("Сіздің рөліңіз үшін міндетті"); }
QString TabroStringsKk::secondFactorOff() const { return QStringLiteral("Өшірулі"); }
QString TabroStringsKk::secondFactorUnavailable() const { return QStringLiteral("Қосымшадағы кодпен кіру қазір қолжетімсіз. Желі әкімшісіне хабарлаңыз"); }
QString TabroStringsKk::enrolRequiredText() const { return QStringLiteral("Сіздің рөліңіз үшін кіру тек қосымшадағы кодпен. Оны бір рет қосыңыз"); }
QString TabroStringsKk::totpKey() const { return QStringLiteral("Кілт"); }
QString TabroStringsKk::codeText() const { return QStringLiteral("Аутентификатор қосымшасын ашып, Ovelka үшін 6 цифрды енгізіңіз"); }
QString TabroStringsKk::useAppCode() const { return QStringLiteral("Қосымшадағы кодты енгізу"); }
QString TabroStringsKk::useBackupCode() const { return QStringLiteral("Резервтік кодты енгізу"); }
QString TabroStringsKk::backupCode() const { return QStringLiteral("Резервтік код"); }
// The number of codes, 10, is fixed in the wording, while backupLeft() receives its count at run
// time.
QString TabroStringsKk::backupCodeText() const { return QStringLiteral("Қосқан кезде сақтаған 10 кодтың бірі. Әр код бір рет жұмыс істейді"); }
QString TabroStringsKk::backupTitle() const { return QStringLiteral("Резервтік кодтар"); }
QString TabroStringsKk::backupText() const { return QStringLiteral("Оларды сенімді жерде сақтаңыз. Телефон қолыңызда болмаса, әр код бір рет жұмыс істейді. Біз оларды қайта көрсетпейміз"); }
QString TabroStringsKk::copyCodes() const { return QStringLiteral("Кодтарды көшіру"); }
QString TabroStringsKk::copied() const { return QStringLiteral("Көшірілді"); }
QString TabroStringsKk::turnOffText() const { return QStringLiteral("Құпиясөзді және қосымшадағы кодты немесе резервтік кодты енгізіңіз"); }
QString TabroStringsKk::tillPinText() const { return QStringLiteral("Кассир кассаға нөмір мен құпиясөзсіз, тек PIN арқылы кіреді"); }
QString TabroStringsKk::tillPinNotSet() const { return QStringLiteral("Орнатылмаған"); }
QString TabroStringsKk::newPin() const { return QStringLiteral("Жаңа PIN"); }
QString TabroStringsKk::changePin() const { return QStringLiteral("PIN ауыстыру"); }
// States the full rule: 4 to 6 digits, not one digit repeated and not digits in a row. The endings
// after 4 and 6 are typed by hand and fit only these numbers, so another limit needs other endings
// and not just another digit.
QString TabroStringsKk::pinRule() const { return QStringLiteral("4-тен 6-ға дейін цифр, бір цифр емес және қатарынан емес"); }
// Names only the length and the digits, without the ban on repeated or consecutive ones. It shares
// the limits 4 and 6 with pinRule().
QString TabroStringsKk::pinDigitsOnly() const { return QStringLiteral("PIN: 4-тен 6-ға дейін цифр"); }
QString TabroStringsKk::deleteAccount() const { return QStringLiteral("Аккаунтты жою"); }
QString TabroStringsKk::deleteAccountTitle() const { return QStringLiteral("Аккаунтты жоясыз ба?"); }
QString TabroStringsKk::deleteAccountText() const { return QStringLiteral("Аккаунтыңызды Ovelka жүйесінде жұмыс беруші ашқан, сондықтан оны жұмыс беруші жояды. Өтінішіңізді желі басшысына жібереміз: ол Ovelka қосымшаларына кіруді жауып, деректеріңізді желі белгілеген мерзімде жояды."); }
QString TabroStringsKk::deleteAccountKept() const { return QStringLiteral("Ауысымдарды, табельді және төлемдерді жұмыс беруші заң талап ететін мерзімде сақтайды. Аккаунт жабылғанша қосымшаны әдеттегідей пайдалана бересіз."); }
// The button asks for deletion instead of announcing it, in line with deleteAccountText(), which
// says that the request goes to the head of the network and that the account stays until they act.
QString TabroStringsKk::deleteAccountAction() const { return QStringLiteral("Жоюды сұрау"); }
QString TabroStringsKk::deleteAccountSent() const { return QStringLiteral("Өтініш желі басшысына жіберілді"); }
QString TabroStringsKk::changeNetwork() const { return QStringLiteral("Осы құрылғыда желіні ауыстыру"); }
QString TabroStringsKk::changeNetworkTitle() const { return QStringLiteral("Осы құрылғыда желіні ауыстырасыз ба?"); }
QString TabroStringsKk::changeNetworkAction() const { return QStringLiteral("Желіні ауыстыру"); }
QString TabroStringsKk::updateRequiredTitle() const { return QStringLiteral("Жаңа нұсқа керек"); }
QString TabroStringsKk::updateRequiredText() const { return QStringLiteral("Қосымшаның бұл нұсқасы ескірді және енді жұмыс істемейді. Жұмысты жалғастыру үшін қосымшаны жаңартыңыз"); }
// The updateHow texts differ by where the new build comes from, and the caller picks one. Those
// that send the user out of the app end with the same request to come back here; the ones for the
// web page and for asking the administrator do not.
QString TabroStringsKk::updateHowServer() const { return QStringLiteral("Жаңа нұсқаны жүктеп алып, орнатыңыз. Содан кейін осында оралыңыз"); }
// The ending after the store name follows its sound: "-да" here, "-де" after Google Play in the
// next text. A store name cannot be swapped without checking its ending.
QString TabroStringsKk::updateHowAppStore() const { return QStringLiteral("Қосымшаны App Store-да жаңартыңыз. Содан кейін осында оралыңыз"); }
QString TabroStringsKk::updateHowPlay() const { return QStringLiteral("Қосымшаны Google Play-де жаңартыңыз. Содан кейін осында оралыңыз"); }
QString TabroStringsKk::updateHowWeb() const { return QStringLiteral("Браузердегі бетті жаңартыңыз"); }
QString TabroStringsKk::updateHowAndroid() const { return QStringLiteral("App Tester қосымшасын ашып, осы қосымшаны сол жерде жаңартыңыз. Содан кейін осында оралыңыз"); }
QString TabroStringsKk::updateHowApple() const { return QStringLiteral("TestFlight қосымшасын ашып, осы қосымшаны сол жерде жаңартыңыз. Содан кейін осында оралыңыз"); }
QString TabroStringsKk::updateHowAsk() const { return QStringLiteral("Жаңа нұсқаны орнатуды әкімшіден сұраңыз"); }
QString TabroStringsKk::updateOpenAppStore() const { return QStringLiteral("App Store ашу"); }
QString TabroStringsKk::updateOpenPlay() const { return QStringLiteral("Google Play ашу"); }
QString TabroStringsKk::updateOpenTestFlight() const { return QStringLiteral("TestFlight ашу"); }
QString TabroStringsKk::updateDownloading() const { return QStringLiteral("Жаңа нұсқаны жүктеп жатырмыз"); }
QString TabroStringsKk::updateDownloadFailed() const { return QStringLiteral("Жаңа нұсқа жүктелмеді. Интернетті тексеріп, қайталап көріңіз"); }
QString TabroStringsKk::updateInstallingTitle() const { return QStringLiteral("Жаңартуды орнатып жатырмыз"); }
// Prepares the user for the app closing and opening again by itself, so that they do not take it
// for a crash. The minute is a rough figure in the wording, not a measured value.
QString TabroStringsKk::updateInstallingText() const { return QStringLiteral("Қосымша жабылып, өзі қайта ашылады. Бұл шамамен бір минутқа созылады"); }
QString TabroStringsKk::updateFailed() const { return QStringLiteral("Жаңарту мүмкін болмады. Кейінірек қайталаңыз"); }
QString TabroStringsKk::updateLater() const { return QStringLiteral("Кейінірек"); }
QString TabroStringsKk::aboutVersion() const { return QStringLiteral("Нұсқа"); }
QString TabroStringsKk::linkOnline() const { return QStringLiteral("Желіде"); }
QString TabroStringsKk::linkSyncing() const { return QStringLiteral("Синхрондау"); }
QString TabroStringsKk::offline() const { return QStringLiteral("Байланыс жоқ"); }
QString TabroStringsKk::allSections() const { return QStringLiteral("Барлық бөлімдер"); }
QString TabroStringsKk::less() const { return QStringLiteral("Азырақ"); }
QString TabroStringsKk::more() const { return QStringLiteral("Көбірек"); }
QString TabroStringsKk::loadFailed() const { return QStringLiteral("Жүктелмеді"); }
QString TabroStringsKk::nothingToChoose() const { return QStringLiteral("Әзірге таңдайтын ештеңе жоқ"); }
QString TabroStringsKk::nothingToChooseText() const { return QStringLiteral("Тізім бос: алдымен кемінде бір нұсқа қосыңыз."); }
QString TabroStringsKk::themeLight() const { return QStringLiteral("Ашық"); }
QString TabroStringsKk::themeDark() const { return QStringLiteral("Қараңғы"); }
QString TabroStringsKk::themeSystem() const { return QStringLiteral("Жүйедегідей"); }
// Shares its first word with awaitingOnline(); only the part after the comma tells a paid order
// from one still waiting for the money.
QString TabroStringsKk::paidOnline() const { return QStringLiteral("Онлайн, төленді"); }
QString TabroStringsKk::awaitingOnline() const { return QStringLiteral("Онлайн, төлем күтілуде"); }
QString TabroStringsKk::otherPayment() const { return QStringLiteral("Басқа тәсіл"); }
QString TabroStringsKk::serverError() const { return QStringLiteral("Бірдеңе дұрыс болмады. Бір минуттан кейін қайталаңыз"); }
QString TabroStringsKk::cannotReachOvelka() const { return QStringLiteral("Ovelka-мен байланыс жоқ. Интернетті немесе Wi-Fi-ды тексеріп, қайталап көріңіз"); }
QString TabroStringsKk::branchSilent() const { return QStringLiteral("Филиал компьютері жауап бермейді. Оның қосулы екенін және құрылғы филиалдың Wi-Fi желісінде екенін тексеріңіз"); }
QString TabroStringsKk::enrolText() const { return QStringLiteral("Аутентификатор қосымшасында, мысалы Google Authenticator-да QR-ды сканерлеңіз немесе кілтті қолмен енгізіңіз"); }
QString TabroStringsKk::resetMenu() const { return QStringLiteral("Бұрынғыдай қайтару"); }
QString TabroStringsKk::openToOperations() const { return QStringLiteral("Операцияларға дейін ашу"); }
QString TabroStringsKk::backupSaved() const { return QStringLiteral("Кодтар сақталды, жалғастыру"); }
QString TabroStringsKk::cancel() const { return QStringLiteral("Бас тарту"); }
QString TabroStringsKk::save() const { return QStringLiteral("Сақтау"); }
QString TabroStringsKk::back() const { return QStringLiteral("Артқа"); }
QString TabroStringsKk::loading() const { return QStringLiteral("Жүктелуде…"); }
QString TabroStringsKk::today() const { return QStringLiteral("Бүгін"); }
QString TabroStringsKk::updateAvailable() const { return QStringLiteral("Жаңарту бар"); }
QString TabroStringsKk::updating() const { return QStringLiteral("Жаңартып жатырмыз"); }
QString TabroStringsKk::updateDownload() const { return QStringLiteral("Жүктеп алу"); }
QString TabroStringsKk::checkAgain() const { return QStringLiteral("Қайта тексеру"); }
QString TabroStringsKk::password() const { return QStringLiteral("Құпиясөз"); }
QString TabroStringsKk::showPassword() const { return QStringLiteral("Құпиясөзді көрсету"); }
QString TabroStringsKk::hidePassword() const { return QStringLiteral("Құпиясөзді жасыру"); }
QString TabroStringsKk::signingIn() const { return QStringLiteral("Кіріп жатырмыз…"); }
QString TabroStringsKk::serverAddress() const { return QStringLiteral("Сервер мекенжайы"); }
QString TabroStringsKk::networkLogo() const { return QStringLiteral("Желі логотипі"); }
QString TabroStringsKk::secondFactor() const { return QStringLiteral("Қосымшадағы кодпен кіру"); }
QString TabroStringsKk::enrolTitle() const { return QStringLiteral("Аутентификатор қосымшасын қосыңыз"); }
QString TabroStringsKk::codeTitle() const { return QStringLiteral("Қосымшадағы код"); }
QString TabroStringsKk::turnOff() const { return QStringLiteral("Өшіру"); }
QString TabroStringsKk::updateInstall() const { return QStringLiteral("Орнату"); }
// State and action differ only by the ending: "Қосулы" says that it is on, "Қосу" switches it on.
// secondFactorOff() and turnOff() form the same pair, so a mix-up would make a button read like a
// status.
QString TabroStringsKk::secondFactorOn() const { return QStringLiteral("Қосулы"); }
QString TabroStringsKk::turnOn() const { return QStringLiteral("Қосу"); }
QString TabroStringsKk::copyKey() const { return QStringLiteral("Кілтті көшіру"); }
QString TabroStringsKk::tillPin() const { return QStringLiteral("Кассаға арналған PIN"); }
QString TabroStringsKk::tillPinSet() const { return QStringLiteral("Орнатылған"); }
QString TabroStringsKk::setPin() const { return QStringLiteral("PIN орнату"); }
QString TabroStringsKk::pinSaved() const { return QStringLiteral("PIN сақталды"); }
// Starts with a small letter, unlike the labels around it, so it suits a place after other text
// better than one on its own.
QString TabroStringsKk::hiddenSection() const { return QStringLiteral("жасырын"); }

// The case ending sits on the word "желісі" that follows the quotes, so the name itself stays
// unchanged and needs no kkCase.
QString TabroStringsKk::network(const QString& name) const { return u"«" + name + u"» желісі"; }
QString TabroStringsKk::stepOf(int step, int total) const {
    // Step 2 of 5 reads "2-қадам, барлығы 5". Neither number is checked, so a step above the total
    // is printed as given.
    return QString::number(step) + u"-қадам, барлығы " + QString::number(total);
}
// The amount has to stand in the ablative before "қайтарым", since the phrase means change from
// that sum; kkCase picks the ending.
QString TabroStringsKk::changeFrom(const QString& amount) const { return kkCase(amount, KkCase::abl) + u" қайтарым"; }
// The start takes the ablative and the end the dative, because "дейін" requires the dative before
// it. Both bounds are ready text, so the method serves times as well as numbers.
QString TabroStringsKk::fromTo(const QString& from, const QString& to) const {
    return kkCase(from, KkCase::abl) + u' ' + kkCase(to, KkCase::dat) + u" дейін";
}

// Returns the name with a capital letter, as it stands alone in a heading. Dates inside a sentence
// go through month() instead.
QString TabroStringsKk::monthName(int month) const {
    // The order is the calendar order and the position is the month number minus one. period()
    // keeps two tables of endings in this same order, so a name changed here may need another
    // ending there.
    static const std::array<const char16_t*, 12> names = {u"Қаңтар", u"Ақпан", u"Наурыз", u"Сәуір",
                                                          u"Мамыр", u"Маусым", u"Шілде", u"Тамыз",
                                                          u"Қыркүйек", u"Қазан", u"Қараша", u"Желтоқсан"};
    // The clamp has to come before the cast: month 0 would otherwise turn into -1 and then into a
    // huge index. With it, 0 gives index 0, "Қаңтар", and 13 gives index 11, "Желтоқсан".
    // fromUtf16 without a length reads up to the terminating zero of the literal.
    return QString::fromUtf16(names[static_cast<size_t>(qBound(1, month, 12) - 1)]);
}

// Month names are written with a small letter inside a date, so 5 gives "мамыр" and not "Мамыр".
// The clamping of monthName() applies here as well.
QString TabroStringsKk::month(int month) const { return monthName(month).toLower(); }

// The parameter is called m because one named month would hide the method month() that is called
// here. Day 9 of month 5 reads "9 мамыр"; the day is not checked.
QString TabroStringsKk::dayMonth(int day, int m) const { return QString::number(day) + u' ' + month(m); }

// The year goes first and is followed by "ж.", the short form of the word for year: 2024 and 3
// give "2024 ж. наурыз".
QString TabroStringsKk::monthYear(int year, int m) const { return QString::number(year) + u" ж. " + month(m); }

// Chooses the shortest form that is still clear: one date for a single day, a day range within one
// month, and otherwise two full dates with case endings. Both dates must be valid, since the month
// numbers index the tables of endings directly, without the clamp that monthName() has.
QString TabroStringsKk::period(const QDate& from, const QDate& to) const {
    // The year is compared along with the month, because May of one year and May of the next share
    // a month number but are not one month.
    if (from.year() == to.year() && from.month() == to.month()) {
        // Without this case a single day would read as a range from a day to itself, such as "9-9
        // мамыр".
        if (from.day() == to.day())
            return dayMonth(from.day(), from.month());
        // The month is named once, after both days: 3 to 10 May reads "3-10 мамыр". With a hyphen
        // between the days no case endings are needed.
        return QString::number(from.day()) + u'-' + QString::number(to.day()) + u' ' + month(from.month());
    }
    // Ablative and dative endings of the month names, January first.
    static const std::array<const char16_t*, 12> abl = {u"дан", u"нан", u"дан", u"ден", u"дан", u"нан",
                                                        u"ден", u"дан", u"тен", u"нан", u"дан", u"нан"};
    // The ending follows the sound of the name: "ге" after the soft "сәуір" and "шілде", "ке"
    // after "қыркүйек" with its voiceless last consonant, "ға" after the others. Entries have to
    // stay in step with the names in monthName().
    static const std::array<const char16_t*, 12> dat = {u"ға", u"ға", u"ға", u"ге", u"ға", u"ға",
                                                        u"ге", u"ға", u"ке", u"ға", u"ға", u"ға"};
    // Years are shown only when they differ, and then on both dates. A period within one year
    // prints none, so a caller who needs the year has to add it.
    const bool years = from.year() != to.year();
    QString text;
    if (years)
        text += QString::number(from.year()) + u" ж. ";
    // From 28 February to 3 March, abl[1] is "нан", so this part gives "28 ақпаннан ". The ending
    // is joined directly to the lower-case name, and the space after it separates the second date.
    text += QString::number(from.day()) + u' ' + month(from.month()) +
            QString::fromUtf16(abl[static_cast<size_t>(from.month() - 1)]) + u' ';
    // The second year is placed right before its own date, so 30 December 2024 to 2 January 2025
    // reads "2024 ж. 30 желтоқсаннан 2025 ж. 2 қаңтарға дейін".
    if (years)
        text += QString::number(to.year()) + u" ж. ";
    // The dative is taken from the month of the end date, not of the start. For an end on 3 March
    // dat[2] is "ға", which gives "3 наурызға дейін".
    text += QString::number(to.day()) + u' ' + month(to.month()) +
            QString::fromUtf16(dat[static_cast<size_t>(to.month() - 1)]) + u" дейін";
    return text;
}

// Out-of-range days are clamped and not wrapped round: 0 gives Monday, and 8 gives Sunday instead
// of the next Monday.
QString TabroStringsKk::weekdayLong(int weekday) const {
    static const std::array<const char16_t*, 7> names = {u"Дүйсенбі", u"Сейсенбі", u"Сәрсенбі", u"Бейсенбі",
                                                         u"Жұма", u"Сенбі", u"Жексенбі"};
    // Day 7 gives index 6, "Жексенбі". As with the months, clamping before the cast keeps a zero
    // or negative day from becoming a huge index.
    return QString::fromUtf16(names[static_cast<size_t>(qBound(1, weekday, 7) - 1)]);
}

// Uses the same Monday-first order and the same clamp as weekdayLong(), so both forms name the
// same day for any number.
QString TabroStringsKk::weekdayShort(int weekday) const {
    static const std::array<const char16_t*, 7> names = {u"Дс", u"Сс", u"Ср", u"Бс", u"Жм", u"Сб", u"Жс"};
    return QString::fromUtf16(names[static_cast<size_t>(qBound(1, weekday, 7) - 1)]);
}

QString TabroStringsKk::hoursMinutesShort(int hours, int minutes) const {
    // A whole number of hours drops the minutes: 2 and 0 read "2 сағ" and not "2 сағ 0 мин".
    if (minutes == 0)
        return QString::number(hours) + u" сағ";
    // Zero hours are still printed, so 0 and 45 read "0 сағ 45 мин". A time under an hour reads
    // better through minutesShort().
    return QString::number(hours) + u" сағ " + QString::number(minutes) + u" мин";
}

QString TabroStringsKk::unit(const QString& code) const {
    // The comparison is exact and case-sensitive, so "PCS" does not match and goes to the base
    // class.
    if (code == u"pcs")
        return u"дана"_qs;
    // The class name in front is essential: it calls the base version directly. A plain unit(code)
    // would dispatch back to this override and recurse without end.
    return TabroStrings::unit(code);
}

// Turns the code of an order's channel into a word for display. Codes are matched exactly, in
// capitals, and a new channel needs its own line here to get a name.
QString TabroStringsKk::orderSource(const QString& code) const {
    if (code == u"POS")
        return u"Касса"_qs;
    // The wording names the call by which the order came in, not the operator who took it.
    if (code == u"OPERATOR")
        return u"Қоңырау"_qs;
    if (code == u"WEB")
        return u"Сайт"_qs;
    if (code == u"APP")
        return u"Қосымша"_qs;
    if (code == u"AGGREGATOR")
        return u"Агрегатор"_qs;
    if (code == u"KIOSK")
        return u"Киоск"_qs;
    // Unknown and empty codes end here with a general "other channel". Unlike unit(), this does
    // not fall back to the base class, so no Russian word can appear among the Kazakh ones.
    return u"Басқа арна"_qs;
}

// How the minutes are worded is left to kkDuration; only the word "кейін" is added after it.
QString TabroStringsKk::inMinutes(int minutes) const { return kkDuration(minutes) + u" кейін"; }
// "дейін" requires the dative, so the time goes through kkCase first, like the end bound in
// fromTo().
QString TabroStringsKk::until(const QString& time) const { return kkCase(time, KkCase::dat) + u" дейін"; }
// The count stands after a colon, so no word has to agree with it and the same sentence works for
// 0, 1 or 10.
QString TabroStringsKk::backupLeft(int count) const { return u"Қалған резервтік кодтар: " + QString::number(count); }
// Putting the name after a colon avoids a case ending on it, which matters for a name that can be
// any text.
QString TabroStringsKk::totpAccount(const QString& name) const { return u"Қосымшадағы жазба: " + name; }
// The moment is inserted unchanged between two words, without kkCase, so the caller has to pass it
// in a form that reads well before the verb.
QString TabroStringsKk::deleteAccountSentAt(const QString& when) const {
    return u"Өтініш " + when + u" жіберілді. Желі басшысы кіруді жауып, деректерді жояды.";
}
QString TabroStringsKk::changeNetworkText(const std::optional<QString>& name) const {
    // The name is read only after the test that it is present. Both openings end on a word in the
    // accusative, "желісін" or "желіні", because the verb in the shared second half governs it.
    const QString head = name ? u"Қолданба шығып, «" + *name + u"» желісін" : u"Қолданба шығып, желіні"_qs;
    // The shared half starts with a space since neither opening ends with one.
    return head + u" осы құрылғыда ұмытады. Содан кейін өз нөміріңізбен және құпиясөзіңізбен кіріңіз.";
}
// The limits 10 and 128 are passed as text because kkCase works on strings and chooses the ending
// to suit the number. They are repeated in newPasswordRules(), so both methods have to change
// together.
QString TabroStringsKk::newPasswordLength() const {
    return u"Жаңа құпиясөз: " + kkCase(u"10"_qs, KkCase::abl) + u' ' + kkCase(u"128"_qs, KkCase::dat) +
           u" дейін таңба";
}
// Begins directly with the numbers, without the label that newPasswordLength() has, and adds that
// the password must differ from the temporary one and from the user name.
QString TabroStringsKk::newPasswordRules() const {
    return kkCase(u"10"_qs, KkCase::abl) + u' ' + kkCase(u"128"_qs, KkCase::dat) +
           u" дейін таңба, уақытша құпиясөзбен және пайдаланушы атымен бірдей болмауы керек";
}
QString TabroStringsKk::user(const QString& name) const { return u"Пайдаланушы: " + name; }
// An empty role would leave the comma hanging at the end; for a user without a role, user() gives
// the clean line.
QString TabroStringsKk::userWithRole(const QString& name, const QString& role) const {
    return u"Пайдаланушы: " + name + u", " + role;
}
// The total comes first in Kazakh, the count last: 3 pinned sections read "5 ішінен 3".
QString TabroStringsKk::pinnedOf(int count) const { return u"5 ішінен " + QString::number(count); }
// The build number stands before its noun, so version "1.2" with build "34" reads "1.2, 34
// құрастыру".
QString TabroStringsKk::versionAndBuild(const QString& version, const QString& build) const {
    return version + u", " + build + u" құрастыру";
}
// Zero roles take the singular like one role does; the plural starts at 2.
QString TabroStringsKk::aboutRole(int roles) const { return roles < 2 ? u"Рөл"_qs : u"Рөлдер"_qs; }
// The store name opens the sentence and takes no ending, so any name fits. The next sentence
// refers to it with a pronoun for the same reason.
QString TabroStringsKk::updateOpenFailed(const QString& store) const {
    return store + u" ашылмады. Оны өзіңіз ашып, қосымшаны сол жерде жаңартыңыз";
}
// Both arguments are strings, so a swap goes unnoticed by the compiler: the installed version
// comes first, the lowest accepted one second.
QString TabroStringsKk::updateVersions(const QString& current, const QString& required) const {
    return u"Қазір " + current + u" нұсқасы, " + required + u" немесе жаңарағы керек";
}
// The two wordings differ in case as well as in noun: "Курьерге" is the dative, to the courier,
// and "Кассада" the locative, at the till. That is why each is written out whole instead of being
// joined from parts.
QString TabroStringsKk::kaspiTo(bool courier) const { return courier ? u"Курьерге Kaspi QR"_qs : u"Кассада Kaspi QR"_qs; }
QString TabroStringsKk::cardTo(bool courier) const { return courier ? u"Курьерге картамен"_qs : u"Кассада картамен"_qs; }
// Follows the same pattern as cardTo() and kaspiTo(), so the three methods stay parallel when
// shown in one list of payment ways.
QString TabroStringsKk::cashTo(bool courier) const { return courier ? u"Курьерге қолма-қол"_qs : u"Кассада қолма-қол"_qs; }
