/*
 * Supplies the kit's interface texts in Russian and decides which language's set a caller gets.
 * tabroSetStringsLanguage() stores one code for the whole program, and TabroStrings::of() turns it
 * into one of two long-lived objects, Russian unless the code is kk. Texts come as fixed
 * sentences, listed by name in fixedTexts(), or are built from arguments such as dates, durations
 * and names. A change counter lets caches of laid-out text notice a switch without a signal. A
 * reference taken before a switch keeps its old language, so callers ask again after one.
 */
#include "i18n/tabro_strings.h"

#include "i18n/strings_changes.h"
#include "i18n/tabro_strings_kk.h"

#include <QWidget>

#include <array>
#include <cmath>

namespace {
// Joins a number to its unit in bindNumbers() and durationDecimal(), so a line cannot break
// between them.
const QChar kNbsp(0x00A0);

// One code for the whole program, Russian until tabroSetStringsLanguage() is first called with
// something else.
QString currentCode = QStringLiteral("ru");
// Counts real switches and never goes back. A cache that starts its own number at 0 hears of no
// change until the first switch after program start.
int changes = 0;

// Every ordinary space right after a digit becomes a no-break space, so a number never
// parts from its unit.
QString bindNumbers(QString text) {
    // Starts at 1 because each step looks back one character. In "2 ч 5 мин" the spaces after 2
    // and 5 are replaced while the one after "ч" stays, so a long duration may still wrap between
    // hours and minutes.
    for (qsizetype i = 1; i < text.size(); ++i) {
        if (text[i] == u' ' && text[i - 1].isDigit())
            text[i] = kNbsp;
    }
    return text;
}

// Months count from 1 and the array from 0. Out-of-range months are clamped and not refused: 0
// gives January and 13 gives December, so the index stays inside the array.
const char16_t* pick(const std::array<const char16_t*, 12>& names, int month) {
    return names[static_cast<size_t>(qBound(1, month, 12) - 1)];
}
} // namespace

// The counter moves only when the code differs, so setting the same language again does not make
// caches throw their texts away. Going from ru to kk and back adds 2, so a cache that looked at
// neither step still learns that something happened. The code is stored as given; forLanguage()
// decides what an unknown one means.
void tabroSetStringsLanguage(const QString& code) {
    if (code != currentCode)
        ++changes;
    currentCode = code;
}

// Answers true once per switch for each `seen`, because it overwrites the caller's number with the
// current count. Every cache therefore needs a number of its own: two caches sharing one would
// leave the second with stale texts. Several switches between two calls are reported as a single
// change.
bool tabroStringsChangedSince(int& seen) {
    if (seen == changes)
        return false;
    seen = changes;
    return true;
}

// Gives back the stored code itself, not the language forLanguage() would settle on for it.
QString tabroStringsLanguage() { return currentCode; }

// Both objects are function statics, built on the first call and kept until the program ends, so
// the returned reference can be held without owning it. Anything other than exactly "kk" gets
// Russian, an empty code included.
const TabroStrings& TabroStrings::forLanguage(const QString& code) {
    static const TabroStrings ru;
    static const TabroStringsKk kk;
    if (code == u"kk")
        return kk;
    return ru;
}

// The widget is not looked at: all widgets share the one current language, and a null pointer
// works as well. The language is read at the moment of the call.
const TabroStrings& TabroStrings::of(const QWidget*) { return forLanguage(currentCode); }

// The Russian wording lives in the base class. TabroStringsKk is handed out through the same base
// type, so callers hold a TabroStrings reference whichever language is shown.
QString TabroStrings::close() const { return QStringLiteral("Закрыть"); }
QString TabroStrings::done() const { return QStringLiteral("Готово"); }
QString TabroStrings::retry() const { return QStringLiteral("Повторить"); }
QString TabroStrings::theme() const { return QStringLiteral("Тема"); }
QString TabroStrings::language() const { return QStringLiteral("Язык"); }
QString TabroStrings::pinnedSections() const { return QStringLiteral("Закреплённые"); }
// The limit is written into the sentence, and pinnedOf() writes the same 5 into its counter.
// Change both together, or the two texts will disagree on screen.
QString TabroStrings::pinnedFull() const { return QStringLiteral("Закрепить можно не больше 5"); }
QString TabroStrings::dragToMove() const { return QStringLiteral("Перетащите, чтобы поменять порядок"); }
QString TabroStrings::foldGroup() const { return QStringLiteral("Свернуть группу"); }
QString TabroStrings::unfoldGroup() const { return QStringLiteral("Развернуть группу"); }
QString TabroStrings::pin() const { return QStringLiteral("Закрепить"); }
QString TabroStrings::unpin() const { return QStringLiteral("Открепить"); }
QString TabroStrings::show() const { return QStringLiteral("Показать"); }
QString TabroStrings::hide() const { return QStringLiteral("Скрыть"); }
QString TabroStrings::signIn() const { return QStringLiteral("Войти"); }
QString TabroStrings::phoneNumber() const { return QStringLiteral("Номер телефона"); }
QString TabroStrings::forgotPassword() const { return QStringLiteral("Забыли пароль?"); }
QString TabroStrings::rememberMe() const { return QStringLiteral("Запомнить меня"); }
QString TabroStrings::rememberMeHint() const { return QStringLiteral("Не нужно входить заново после перезапуска. На чужом устройстве не отмечайте"); }
QString TabroStrings::phoneNeeded() const { return QStringLiteral("Введите номер телефона: первый вход на этом устройстве только по номеру"); }
QString TabroStrings::wrongPhoneOrPassword() const { return QStringLiteral("Неверный номер или пароль"); }
// The wait is part of the sentence and not an argument, so a different wait needs the text itself
// edited.
QString TabroStrings::tooManyTries() const { return QStringLiteral("Слишком много попыток. Подождите 10 минут и попробуйте снова"); }
QString TabroStrings::directoryDown() const { return QStringLiteral("Не получилось связаться с Ovelka. Проверьте интернет и попробуйте ещё раз, или обратитесь в поддержку"); }
// Quotes the label that retry() returns. If that label is reworded, this sentence has to follow,
// or it will send the user to a button with another name.
QString TabroStrings::directoryUnavailable() const { return QStringLiteral("Для первого подключения нужен интернет. Подключите устройство к интернету или Wi-Fi и нажмите «Повторить»"); }
QString TabroStrings::chooseNetworkTitle() const { return QStringLiteral("Выберите сеть"); }
QString TabroStrings::chooseNetworkText() const { return QStringLiteral("Этот номер и пароль подходят к нескольким сетям. Выберите, в какую войти"); }
QString TabroStrings::forgotTitle() const { return QStringLiteral("Попросите администратора сбросить пароль"); }
QString TabroStrings::forgotText() const { return QStringLiteral("Администратор сети задаст вам временный пароль. Войдите с ним, и приложение попросит придумать новый"); }
QString TabroStrings::newPasswordTitle() const { return QStringLiteral("Придумайте свой пароль"); }
QString TabroStrings::newPasswordText() const { return QStringLiteral("Вам выдали временный пароль. Придумайте свой: дальше вы будете входить только с ним"); }
QString TabroStrings::newPasswordLabel() const { return QStringLiteral("Новый пароль"); }
QString TabroStrings::newPasswordAgain() const { return QStringLiteral("Новый пароль ещё раз"); }
QString TabroStrings::newPasswordSave() const { return QStringLiteral("Сохранить и войти"); }
// Names one of the conditions newPasswordRules() lists, the match with the temporary password. The
// length condition has its own message in newPasswordLength().
QString TabroStrings::newPasswordSame() const { return QStringLiteral("Новый пароль совпадает с временным"); }
QString TabroStrings::passwordsDiffer() const { return QStringLiteral("Пароли не совпадают"); }
QString TabroStrings::connectionSettings() const { return QStringLiteral("Служебное подключение"); }
QString TabroStrings::connectionSettingsText() const { return QStringLiteral("Для поддержки Ovelka и проверки. Обычно приложение находит сеть по номеру телефона, а компьютер филиала находит само"); }
QString TabroStrings::branchAddressHelp() const { return QStringLiteral("Например, 192.168.1.5. Остальное приложение допишет само"); }
QString TabroStrings::edgeAlone() const { return QStringLiteral("Нет интернета, работаем через компьютер филиала"); }
QString TabroStrings::secondFactorText() const { return QStringLiteral("После пароля Ovelka спросит 6 цифр из приложения-аутентификатора на телефоне. Так войти не сможет тот, кто узнал пароль"); }
// This word and the on and off states are masculine to agree with "вход" in secondFactor().
// Renaming that feature with a noun of another gender means rewording all three.
QString TabroStrings::secondFactorRequired() const { return QStringLiteral("Обязателен для вашей роли"); }
QString TabroStrings::secondFactorOff() const { return QStringLiteral("Выключен"); }
QString TabroStrings::secondFactorUnavailable() const { return QStringLiteral("Вход с кодом из приложения сейчас недоступен. Сообщите администратору сети"); }
QString TabroStrings::enrolRequiredText() const { return QStringLiteral("Для вашей роли вход только с кодом из приложения. Подключите его, это один раз"); }
QString TabroStrings::totpKey() const { return QStringLiteral("Ключ"); }
QString TabroStrings::codeText() const { return QStringLiteral("Откройте приложение-аутентификатор и введите 6 цифр для Ovelka"); }
QString TabroStrings::useAppCode() const { return QStringLiteral("Ввести код из приложения"); }
QString TabroStrings::useBackupCode() const { return QStringLiteral("Ввести резервный код"); }
QString TabroStrings::backupCode() const { return QStringLiteral("Резервный код"); }
// The number of codes issued is fixed in this sentence, while backupLeft() takes the number
// remaining as an argument. Issuing a different number would need a new text here but none there.
QString TabroStrings::backupCodeText() const { return QStringLiteral("Один из 10 кодов, которые вы сохранили при подключении. Каждый работает один раз"); }
QString TabroStrings::backupTitle() const { return QStringLiteral("Резервные коды"); }
QString TabroStrings::backupText() const { return QStringLiteral("Сохраните их в надёжном месте. Каждый код работает один раз, если телефона нет под рукой. Больше мы их не покажем"); }
QString TabroStrings::copyCodes() const { return QStringLiteral("Скопировать коды"); }
QString TabroStrings::copied() const { return QStringLiteral("Скопировано"); }
QString TabroStrings::turnOffText() const { return QStringLiteral("Введите пароль и код из приложения или резервный код"); }
QString TabroStrings::tillPinText() const { return QStringLiteral("Кассир входит на кассе только PIN, без номера и пароля"); }
// Masculine, like tillPinSet(), because both describe the PIN named by tillPin().
QString TabroStrings::tillPinNotSet() const { return QStringLiteral("Не задан"); }
QString TabroStrings::newPin() const { return QStringLiteral("Новый PIN"); }
QString TabroStrings::changePin() const { return QStringLiteral("Сменить PIN"); }
// Gives the full rule: the length, no single repeated digit, no run of consecutive digits.
// pinDigitsOnly() repeats only the length, so a new range has to be entered in both.
QString TabroStrings::pinRule() const { return QStringLiteral("От 4 до 6 цифр, не одна цифра и не подряд"); }
QString TabroStrings::pinDigitsOnly() const { return QStringLiteral("PIN: от 4 до 6 цифр"); }
QString TabroStrings::deleteAccount() const { return QStringLiteral("Удалить аккаунт"); }
QString TabroStrings::deleteAccountTitle() const { return QStringLiteral("Удалить аккаунт?"); }
QString TabroStrings::deleteAccountText() const { return QStringLiteral("Ваш аккаунт создал работодатель в системе Ovelka, поэтому удаляет его тоже работодатель. Мы передадим вашу просьбу руководителю сети: он закроет вход в приложения Ovelka и удалит ваши данные в сроки, которые задала сеть."); }
QString TabroStrings::deleteAccountKept() const { return QStringLiteral("Смены, табель и выплаты работодатель хранит столько, сколько требует закон. Пока аккаунт не закрыт, приложением можно пользоваться как обычно."); }
QString TabroStrings::deleteAccountAction() const { return QStringLiteral("Попросить удалить"); }
// The undated form of the confirmation. deleteAccountSentAt() is used when the time is known, and
// it also says what happens next.
QString TabroStrings::deleteAccountSent() const { return QStringLiteral("Просьба отправлена руководителю сети"); }
QString TabroStrings::changeNetwork() const { return QStringLiteral("Сменить сеть на этом устройстве"); }
QString TabroStrings::changeNetworkTitle() const { return QStringLiteral("Сменить сеть на этом устройстве?"); }
QString TabroStrings::changeNetworkAction() const { return QStringLiteral("Сменить сеть"); }
QString TabroStrings::updateRequiredTitle() const { return QStringLiteral("Нужна новая версия"); }
QString TabroStrings::updateRequiredText() const { return QStringLiteral("Эта версия приложения устарела и больше не работает. Чтобы продолжить работу, обновите приложение"); }
// The updateHow texts differ by where the new version comes from. Those that send the user out to
// a download, a store or a testing app end by asking them to come back here; the browser and
// administrator ones do not, as nothing there has to be returned from.
QString TabroStrings::updateHowServer() const { return QStringLiteral("Скачайте новую версию и установите её. Потом вернитесь сюда"); }
QString TabroStrings::updateHowAppStore() const { return QStringLiteral("Обновите приложение в App Store. Потом вернитесь сюда"); }
QString TabroStrings::updateHowPlay() const { return QStringLiteral("Обновите приложение в Google Play. Потом вернитесь сюда"); }
QString TabroStrings::updateHowWeb() const { return QStringLiteral("Обновите страницу в браузере"); }
QString TabroStrings::updateHowAndroid() const { return QStringLiteral("Откройте приложение App Tester и обновите это приложение там. Потом вернитесь сюда"); }
QString TabroStrings::updateHowApple() const { return QStringLiteral("Откройте приложение TestFlight и обновите это приложение там. Потом вернитесь сюда"); }
QString TabroStrings::updateHowAsk() const { return QStringLiteral("Попросите администратора поставить новую версию"); }
// The label carries the store's name inside it, whereas updateOpenFailed() receives the name as an
// argument. The name passed there should match the one on the button just pressed.
QString TabroStrings::updateOpenAppStore() const { return QStringLiteral("Открыть App Store"); }
QString TabroStrings::updateOpenPlay() const { return QStringLiteral("Открыть Google Play"); }
QString TabroStrings::updateOpenTestFlight() const { return QStringLiteral("Открыть TestFlight"); }
QString TabroStrings::updateDownloading() const { return QStringLiteral("Скачиваем новую версию"); }
QString TabroStrings::updateDownloadFailed() const { return QStringLiteral("Не получилось скачать новую версию. Проверьте интернет и попробуйте ещё раз"); }
QString TabroStrings::updateInstallingTitle() const { return QStringLiteral("Ставим обновление"); }
QString TabroStrings::updateInstallingText() const { return QStringLiteral("Приложение закроется и откроется само, это займёт около минуты"); }
QString TabroStrings::updateFailed() const { return QStringLiteral("Не получилось обновить. Попробуйте позже"); }
QString TabroStrings::updateLater() const { return QStringLiteral("Позже"); }
QString TabroStrings::aboutVersion() const { return QStringLiteral("Версия"); }
QString TabroStrings::linkOnline() const { return QStringLiteral("В сети"); }
QString TabroStrings::linkSyncing() const { return QStringLiteral("Синхронизация"); }
QString TabroStrings::offline() const { return QStringLiteral("Нет связи"); }
QString TabroStrings::allSections() const { return QStringLiteral("Все разделы"); }
QString TabroStrings::less() const { return QStringLiteral("Меньше"); }
QString TabroStrings::more() const { return QStringLiteral("Больше"); }
QString TabroStrings::loadFailed() const { return QStringLiteral("Не загрузилось"); }
QString TabroStrings::nothingToChoose() const { return QStringLiteral("Пока выбрать не из чего"); }
QString TabroStrings::nothingToChooseText() const { return QStringLiteral("Список пуст: сначала добавьте сюда хотя бы один вариант."); }
QString TabroStrings::themeLight() const { return QStringLiteral("Светлая"); }
QString TabroStrings::themeDark() const { return QStringLiteral("Тёмная"); }
QString TabroStrings::themeSystem() const { return QStringLiteral("Как в системе"); }
QString TabroStrings::paidOnline() const { return QStringLiteral("Онлайн, оплачено"); }
QString TabroStrings::awaitingOnline() const { return QStringLiteral("Онлайн, ждёт оплаты"); }
QString TabroStrings::otherPayment() const { return QStringLiteral("Другой способ"); }
QString TabroStrings::serverError() const { return QStringLiteral("Что-то пошло не так. Повторите через минуту"); }
QString TabroStrings::cannotReachOvelka() const { return QStringLiteral("Не получается связаться с Ovelka. Проверьте интернет или Wi-Fi и попробуйте ещё раз"); }
QString TabroStrings::branchSilent() const { return QStringLiteral("Компьютер филиала не отвечает. Проверьте, что он включён и устройство в Wi-Fi филиала"); }
QString TabroStrings::enrolText() const { return QStringLiteral("Отсканируйте QR в приложении-аутентификаторе, например Google Authenticator, или введите ключ вручную"); }
QString TabroStrings::resetMenu() const { return QStringLiteral("Вернуть как было"); }
QString TabroStrings::openToOperations() const { return QStringLiteral("Раскрыть до операций"); }
QString TabroStrings::backupSaved() const { return QStringLiteral("Коды сохранены, продолжить"); }
QString TabroStrings::cancel() const { return QStringLiteral("Отмена"); }
QString TabroStrings::save() const { return QStringLiteral("Сохранить"); }
QString TabroStrings::back() const { return QStringLiteral("Назад"); }
// The three dots are one ellipsis character, here and in signingIn(). Code comparing or searching
// these texts must not expect three full stops.
QString TabroStrings::loading() const { return QStringLiteral("Загрузка…"); }
QString TabroStrings::today() const { return QStringLiteral("Сегодня"); }
QString TabroStrings::updateAvailable() const { return QStringLiteral("Есть обновление"); }
QString TabroStrings::updating() const { return QStringLiteral("Обновляем"); }
QString TabroStrings::updateDownload() const { return QStringLiteral("Скачать"); }
QString TabroStrings::checkAgain() const { return QStringLiteral("Проверить ещё раз"); }
QString TabroStrings::password() const { return QStringLiteral("Пароль"); }
QString TabroStrings::showPassword() const { return QStringLiteral("Показать пароль"); }
QString TabroStrings::hidePassword() const { return QStringLiteral("Скрыть пароль"); }
QString TabroStrings::signingIn() const { return QStringLiteral("Входим…"); }
QString TabroStrings::networkLogo() const { return QStringLiteral("Логотип сети"); }
QString TabroStrings::secondFactor() const { return QStringLiteral("Вход с кодом из приложения"); }
QString TabroStrings::enrolTitle() const { return QStringLiteral("Подключите приложение-аутентификатор"); }
QString TabroStrings::codeTitle() const { return QStringLiteral("Код из приложения"); }
QString TabroStrings::codeLabel() const { return QStringLiteral("Код"); }
QString TabroStrings::turnOff() const { return QStringLiteral("Отключить"); }
QString TabroStrings::updateInstall() const { return QStringLiteral("Установить"); }
QString TabroStrings::secondFactorOn() const { return QStringLiteral("Включён"); }
QString TabroStrings::turnOn() const { return QStringLiteral("Включить"); }
QString TabroStrings::copyKey() const { return QStringLiteral("Скопировать ключ"); }
QString TabroStrings::tillPin() const { return QStringLiteral("PIN для кассы"); }
QString TabroStrings::tillPinSet() const { return QStringLiteral("Задан"); }
QString TabroStrings::setPin() const { return QStringLiteral("Задать PIN"); }
QString TabroStrings::pinSaved() const { return QStringLiteral("PIN сохранён"); }
QString TabroStrings::hiddenSection() const { return QStringLiteral("скрыт"); }
QString TabroStrings::appWord() const { return QStringLiteral("Бизнес"); }
QString TabroStrings::phoneHint() const { return QStringLiteral("+7 701 234 56 78"); }
QString TabroStrings::serverAddress() const { return QStringLiteral("Адрес сервера"); }

// Pairs each text's name with a pointer to its method, so code can walk the texts without calling
// them one by one. A pointer is tied to no object: applied to the Russian or the Kazakh instance,
// the same row reads that instance's text. Methods that take arguments cannot be listed, because
// their type does not fit the row.
const std::vector<TabroStrings::FixedText>& TabroStrings::fixedTexts() {
    // Built once on the first call. Nothing derives the rows from the methods, so a fixed text
    // added above appears here only when its row is written by hand, with the name spelled like
    // the method. The last field is true for codeLabel, appWord and phoneHint and false for the
    // others.
    static const std::vector<FixedText> all = {
        {"close", &TabroStrings::close, false},
        {"done", &TabroStrings::done, false},
        {"retry", &TabroStrings::retry, false},
        {"theme", &TabroStrings::theme, false},
        {"language", &TabroStrings::language, false},
        {"pinnedSections", &TabroStrings::pinnedSections, false},
        {"pinnedFull", &TabroStrings::pinnedFull, false},
        {"dragToMove", &TabroStrings::dragToMove, false},
        {"foldGroup", &TabroStrings::foldGroup, false},
        {"unfoldGroup", &TabroStrings::unfoldGroup, false},
        {"pin", &TabroStrings::pin, false},
        {"unpin", &TabroStrings::unpin, false},
        {"show", &TabroStrings::show, false},
        {"hide", &TabroStrings::hide, false},
        {"signIn", &TabroStrings::signIn, false},
        {"phoneNumber", &TabroStrings::phoneNumber, false},
        {"forgotPassword", &TabroStrings::forgotPassword, false},
        {"rememberMe", &TabroStrings::rememberMe, false},
        {"rememberMeHint", &TabroStrings::rememberMeHint, false},
        {"phoneNeeded", &TabroStrings::phoneNeeded, false},
        {"wrongPhoneOrPassword", &TabroStrings::wrongPhoneOrPassword, false},
        {"tooManyTries", &TabroStrings::tooManyTries, false},
        {"directoryDown", &TabroStrings::directoryDown, false},
        {"directoryUnavailable", &TabroStrings::directoryUnavailable, false},
        {"chooseNetworkTitle", &TabroStrings::chooseNetworkTitle, false},
        {"chooseNetworkText", &TabroStrings::chooseNetworkText, false},
        {"forgotTitle", &TabroStrings::forgotTitle, false},
        {"forgotText", &TabroStrings::forgotText, false},
        {"newPasswordTitle", &TabroStrings::newPasswordTitle, false},
        {"newPasswordText", &TabroStrings::newPasswordText, false},
        {"newPasswordLabel", &TabroStrings::newPasswordLabel, false},
        {"newPasswordAgain", &TabroStrings::newPasswordAgain, false},
        {"newPasswordSave", &TabroStrings::newPasswordSave, false},
        {"newPasswordSame", &TabroStrings::newPasswordSame, false},
        {"passwordsDiffer", &TabroStrings::passwordsDiffer, false},
        {"connectionSettings", &TabroStrings::connectionSettings, false},
        {"connectionSettingsText", &TabroStrings::connectionSettingsText, false},
        {"branchAddressHelp", &TabroStrings::branchAddressHelp, false},
        {"edgeAlone", &TabroStrings::edgeAlone, false},
        {"secondFactorText", &TabroStrings::secondFactorText, false},
        {"secondFactorRequired", &TabroStrings::secondFactorRequired, false},
        {"secondFactorOff", &TabroStrings::secondFactorOff, false},
        {"secondFactorUnavailable", &TabroStrings::secondFactorUnavailable, false},
        {"enrolRequiredText", &TabroStrings::enrolRequiredText, false},
        {"totpKey", &TabroStrings::totpKey, false},
        {"codeText", &TabroStrings::codeText, false},
        {"useAppCode", &TabroStrings::useAppCode, false},
        {"useBackupCode", &TabroStrings::useBackupCode, false},
        {"backupCode", &TabroStrings::backupCode, false},
        {"backupCodeText", &TabroStrings::backupCodeText, false},
        {"backupTitle", &TabroStrings::backupTitle, false},
        {"backupText", &TabroStrings::backupText, false},
        {"copyCodes", &TabroStrings::copyCodes, false},
        {"copied", &TabroStrings::copied, false},
        {"turnOffText", &TabroStrings::turnOffText, false},
        {"tillPinText", &TabroStrings::tillPinText, false},
        {"tillPinNotSet", &TabroStrings::tillPinNotSet, false},
        {"newPin", &TabroStrings::newPin, false},
        {"changePin", &TabroStrings::changePin, false},
        {"pinRule", &TabroStrings::pinRule, false},
        {"pinDigitsOnly", &TabroStrings::pinDigitsOnly, false},
        {"deleteAccount", &TabroStrings::deleteAccount, false},
        {"deleteAccountTitle", &TabroStrings::deleteAccountTitle, false},
        {"deleteAccountText", &TabroStrings::deleteAccountText, false},
        {"deleteAccountKept", &TabroStrings::deleteAccountKept, false},
        {"deleteAccountAction", &TabroStrings::deleteAccountAction, false},
        {"deleteAccountSent", &TabroStrings::deleteAccountSent, false},
        {"changeNetwork", &TabroStrings::changeNetwork, false},
        {"changeNetworkTitle", &TabroStrings::changeNetworkTitle, false},
        {"changeNetworkAction", &TabroStrings::changeNetworkAction, false},
        {"updateRequiredTitle", &TabroStrings::updateRequiredTitle, false},
        {"updateRequiredText", &TabroStrings::updateRequiredText, false},
        {"updateHowServer", &TabroStrings::updateHowServer, false},
        {"updateHowAppStore", &TabroStrings::updateHowAppStore, false},
        {"updateHowPlay", &TabroStrings::updateHowPlay, false},
        {"updateHowWeb", &TabroStrings::updateHowWeb, false},
        {"updateHowAndroid", &TabroStrings::updateHowAndroid, false},
        {"updateHowApple", &TabroStrings::updateHowApple, false},
        {"updateHowAsk", &TabroStrings::updateHowAsk, false},
        {"updateOpenAppStore", &TabroStrings::updateOpenAppStore, false},
        {"updateOpenPlay", &TabroStrings::updateOpenPlay, false},
        {"updateOpenTestFlight", &TabroStrings::updateOpenTestFlight, false},
        {"updateDownloading", &TabroStrings::updateDownloading, false},
        {"updateDownloadFailed", &TabroStrings::updateDownloadFailed, false},
        {"updateInstallingTitle", &TabroStrings::updateInstallingTitle, false},
        {"updateInstallingText", &TabroStrings::updateInstallingText, false},
        {"updateFailed", &TabroStrings::updateFailed, false},
        {"updateLater", &TabroStrings::updateLater, false},
        {"aboutVersion", &TabroStrings::aboutVersion, false},
        {"linkOnline", &TabroStrings::linkOnline, false},
        {"linkSyncing", &TabroStrings::linkSyncing, false},
        {"offline", &TabroStrings::offline, false},
        {"allSections", &TabroStrings::allSections, false},
        {"less", &TabroStrings::less, false},
        {"more", &TabroStrings::more, false},
        {"loadFailed", &TabroStrings::loadFailed, false},
        {"nothingToChoose", &TabroStrings::nothingToChoose, false},
        {"nothingToChooseText", &TabroStrings::nothingToChooseText, false},
        {"themeLight", &TabroStrings::themeLight, false},
        {"themeDark", &TabroStrings::themeDark, false},
        {"themeSystem", &TabroStrings::themeSystem, false},
        {"paidOnline", &TabroStrings::paidOnline, false},
        {"awaitingOnline", &TabroStrings::awaitingOnline, false},
        {"otherPayment", &TabroStrings::otherPayment, false},
        {"serverError", &TabroStrings::serverError, false},
        {"cannotReachOvelka", &TabroStrings::cannotReachOvelka, false},
        {"branchSilent", &TabroStrings::branchSilent, false},
        {"enrolText", &TabroStrings::enrolText, false},
        {"resetMenu", &TabroStrings::resetMenu, false},
        {"openToOperations", &TabroStrings::openToOperations, false},
        {"backupSaved", &TabroStrings::backupSaved, false},
        {"cancel", &TabroStrings::cancel, false},
        {"save", &TabroStrings::save, false},
        {"back", &TabroStrings::back, false},
        {"loading", &TabroStrings::loading, false},
        {"today", &TabroStrings::today, false},
        {"updateAvailable", &TabroStrings::updateAvailable, false},
        {"updating", &TabroStrings::updating, false},
        {"updateDownload", &TabroStrings::updateDownload, false},
        {"checkAgain", &TabroStrings::checkAgain, false},
        {"password", &TabroStrings::password, false},
        {"showPassword", &TabroStrings::showPassword, false},
        {"hidePassword", &TabroStrings::hidePassword, false},
        {"signingIn", &TabroStrings::signingIn, false},
        {"networkLogo", &TabroStrings::networkLogo, false},
        {"secondFactor", &TabroStrings::secondFactor, false},
        {"enrolTitle", &TabroStrings::enrolTitle, false},
        {"codeTitle", &TabroStrings::codeTitle, false},
        {"codeLabel", &TabroStrings::codeLabel, true},
        {"turnOff", &TabroStrings::turnOff, false},
        {"updateInstall", &TabroStrings::updateInstall, false},
        {"secondFactorOn", &TabroStrings::secondFactorOn, false},
        {"turnOn", &TabroStrings::turnOn, false},
        {"copyKey", &TabroStrings::copyKey, false},
        {"tillPin", &TabroStrings::tillPin, false},
        {"tillPinSet", &TabroStrings::tillPinSet, false},
        {"setPin", &TabroStrings::setPin, false},
        {"pinSaved", &TabroStrings::pinSaved, false},
        {"hiddenSection", &TabroStrings::hiddenSection, false},
        {"appWord", &TabroStrings::appWord, true},
        {"phoneHint", &TabroStrings::phoneHint, true},
        {"serverAddress", &TabroStrings::serverAddress, false}
    };
    // The vector is static, so the reference stays valid and callers need no copy.
    return all;
}

// The quotation marks are added here, so the name should come without its own. changeNetworkText()
// does the same.
QString TabroStrings::network(const QString& name) const { return u"Сеть «" + name + u"»"; }
// Both numbers are printed as they come, counted from 1 by the caller: step 2 of 3 reads "Шаг 2 из
// 3". Nothing here limits the step to the total.
QString TabroStrings::stepOf(int step, int total) const {
    return u"Шаг " + QString::number(step) + u" из " + QString::number(total);
}
// The amount arrives as finished text, with its grouping and currency sign already chosen by the
// caller.
QString TabroStrings::changeFrom(const QString& amount) const { return u"Сдача с " + amount; }
// Both ends are ready text and are not reordered. The result begins with a small letter, so it
// suits the middle of a line.
QString TabroStrings::fromTo(const QString& from, const QString& to) const { return u"с " + from + u" до " + to; }

// The nominative form with a capital, for a month standing alone or before a year. After a day
// number Russian needs the genitive, which dayMonth() keeps in its own table.
QString TabroStrings::monthName(int month) const {
    static const std::array<const char16_t*, 12> names = {u"Январь", u"Февраль", u"Март", u"Апрель",
                                                          u"Май", u"Июнь", u"Июль", u"Август",
                                                          u"Сентябрь", u"Октябрь", u"Ноябрь", u"Декабрь"};
    return QString::fromUtf16(pick(names, month));
}

// Day 5 of month 3 gives "5 марта". The month is clamped by pick() but the day is printed
// unchecked, so the pair should come from a real date.
QString TabroStrings::dayMonth(int day, int month) const {
    static const std::array<const char16_t*, 12> genitive = {
        u"января", u"февраля", u"марта", u"апреля", u"мая", u"июня",
        u"июля", u"августа", u"сентября", u"октября", u"ноября", u"декабря"};
    return QString::number(day) + u' ' + QString::fromUtf16(pick(genitive, month));
}

// Month 3 of 2024 gives "Март 2024", with the nominative because no day stands before it.
QString TabroStrings::monthYear(int year, int month) const {
    return monthName(month) + u' ' + QString::number(year);
}

// Says as little as the two dates allow, dropping whatever they share. Both are expected to be
// valid and in order: they are neither checked nor swapped. A year appears only when the dates lie
// in different years, so a period within some past year reads just like one in the current year.
QString TabroStrings::period(const QDate& from, const QDate& to) const {
    // The year is compared along with the month, or March of two different years would be taken
    // for one month.
    if (from.year() == to.year() && from.month() == to.month()) {
        if (from.day() == to.day())
            return dayMonth(from.day(), from.month());
        // Within one month its name is said once, after the second day: 5 and 9 March give "с 5 по
        // 9 марта".
        return u"с " + QString::number(from.day()) + u" по " + dayMonth(to.day(), to.month());
    }
    // Different months of one year name both months and no year: "с 28 февраля по 3 марта".
    if (from.year() == to.year())
        return u"с " + dayMonth(from.day(), from.month()) + u" по " + dayMonth(to.day(), to.month());
    // Across a year boundary each end carries its year, even when they are days apart: "с 30
    // декабря 2024 по 2 января 2025".
    return u"с " + dayMonth(from.day(), from.month()) + u' ' + QString::number(from.year()) + u" по " +
           dayMonth(to.day(), to.month()) + u' ' + QString::number(to.year());
}

// Days run from 1 for Monday to 7 for Sunday, the numbering QDate::dayOfWeek() uses. Other values
// are clamped, so the 0 an invalid date returns shows as Monday.
QString TabroStrings::weekdayLong(int weekday) const {
    static const std::array<const char16_t*, 7> names = {u"Понедельник", u"Вторник", u"Среда", u"Четверг",
                                                         u"Пятница", u"Суббота", u"Воскресенье"};
    return QString::fromUtf16(names[static_cast<size_t>(qBound(1, weekday, 7) - 1)]);
}

// Same numbering and clamping as weekdayLong(). The two tables must keep the same order.
QString TabroStrings::weekdayShort(int weekday) const {
    static const std::array<const char16_t*, 7> names = {u"Пн", u"Вт", u"Ср", u"Чт", u"Пт", u"Сб", u"Вс"};
    return QString::fromUtf16(names[static_cast<size_t>(qBound(1, weekday, 7) - 1)]);
}

// A negative value is turned positive, formatted by a second call and given a true minus sign in
// front, so the division and remainder below never see a negative number: -75 gives "−1 ч 15 мин".
QString TabroStrings::duration(int minutes) const {
    if (minutes < 0)
        return QChar(0x2212) + duration(-minutes);
    // Hours appear from 60 minutes up: 59 stays "59 мин", 60 becomes "1 ч", and 125 splits into 2
    // and 5 for "2 ч 5 мин".
    const QString text = minutes >= 60 ? hoursMinutesShort(minutes / 60, minutes % 60) : minutesShort(minutes);
    // Binding happens on the finished text, which lets the two helpers use ordinary spaces.
    // Calling a helper directly skips this step, and its number may then part from its unit.
    return bindNumbers(text);
}

// Takes minutes as decimal text and keeps the digits it was given while the value is below an
// hour. From an hour up the fraction is dropped by rounding and duration() does the rest: "12.5"
// gives "12,5 мин" and "75.4" gives "1 ч 15 мин".
QString TabroStrings::durationDecimal(const QString& minutes) const {
    const QString trimmed = minutes.trimmed();
    bool ok = false;
    // This conversion expects a dot whatever the system locale. Text it cannot read, such as
    // "12,5" with a comma, leaves ok false and goes on as text to the lines below.
    const double value = trimmed.toDouble(&ok);
    // The size is tested before rounding, so "59.7" stays "59,7 мин" and does not turn into an
    // hour. Halves round away from zero: "60.5" becomes 61 minutes. The sign survives and
    // duration() draws it.
    if (ok && std::abs(value) >= 60)
        return duration(static_cast<int>(std::llround(value)));
    // Works on the text and not on the parsed number, so no digit is lost or invented: "12.50"
    // keeps its final zero.
    QString text = trimmed;
    text.replace(u'.', u',');
    // Only the first hyphen is replaced, which is the sign of a negative number: "-4.5" gives
    // "−4,5 мин", with the same minus character duration() uses.
    if (const qsizetype minus = text.indexOf(u'-'); minus >= 0)
        text[minus] = QChar(0x2212);
    text += u" мин";
    // The text was trimmed, so for a plain number the first space is the one just added before the
    // unit.
    if (const qsizetype space = text.indexOf(u' '); space >= 0)
        text[space] = kNbsp;
    return text;
}

// Whole hours leave the minutes out, so 2 and 0 give "2 ч" and not "2 ч 0 мин". Zero hours are not
// left out; duration() avoids that by coming here only from 60 minutes up.
QString TabroStrings::hoursMinutesShort(int hours, int minutes) const {
    if (minutes == 0)
        return QString::number(hours) + u" ч";
    return QString::number(hours) + u" ч " + QString::number(minutes) + u" мин";
}

// The abbreviation does not change with the number, so no plural form has to be chosen.
QString TabroStrings::minutesShort(int minutes) const { return QString::number(minutes) + u" мин"; }

// Codes are matched exactly, in lower case. An unknown one is returned as it is, so a new unit
// shows its code on screen until it gets a line here.
QString TabroStrings::unit(const QString& code) const {
    if (code == u"g")
        return u"г"_qs;
    if (code == u"kg")
        return u"кг"_qs;
    if (code == u"ml")
        return u"мл"_qs;
    if (code == u"l")
        return u"л"_qs;
    if (code == u"pcs")
        return u"шт"_qs;
    return code;
}

// Unlike unit(), an unknown code is not shown: it becomes the general "Другой канал", and so does
// an empty one. The codes are in capitals and the comparison is case-sensitive.
QString TabroStrings::orderSource(const QString& code) const {
    if (code == u"POS")
        return u"Касса"_qs;
    if (code == u"OPERATOR")
        return u"Звонок"_qs;
    if (code == u"WEB")
        return u"Сайт"_qs;
    if (code == u"APP")
        return u"Приложение"_qs;
    if (code == u"AGGREGATOR")
        return u"Агрегатор"_qs;
    if (code == u"KIOSK")
        return u"Киоск"_qs;
    return u"Другой канал"_qs;
}

// Goes through duration(), so 90 gives "через 1 ч 30 мин". The phrase makes sense only for a time
// still ahead; a negative value would put a minus after "через".
QString TabroStrings::inMinutes(int minutes) const { return u"через " + duration(minutes); }
// The number stands after a colon, so the noun keeps one form for any count; placed before the
// noun it would need the Russian plural rules.
QString TabroStrings::backupLeft(int count) const { return u"Осталось резервных кодов: " + QString::number(count); }
QString TabroStrings::totpAccount(const QString& name) const { return u"Запись в приложении: " + name; }
// The moment is inserted in the middle of a sentence, so it must be text that reads on after
// "отправлена", without a full stop of its own.
QString TabroStrings::deleteAccountSentAt(const QString& when) const {
    return u"Просьба отправлена " + when + u". Руководитель сети закроет вход и удалит данные.";
}
// With no name the sentence leaves out the quotation marks as well. An optional holding an empty
// string still counts as a name and prints an empty pair, so a caller without a name passes
// nullopt.
QString TabroStrings::changeNetworkText(const std::optional<QString>& name) const {
    const QString head = name ? u"Приложение выйдет и забудет сеть «" + *name + u"»"
                              : u"Приложение выйдет и забудет сеть"_qs;
    return head + u" на этом устройстве. Потом войдите своим номером и паролем.";
}
// The same range stands in newPasswordRules(). It is typed out in both, so a new limit must be
// entered twice.
QString TabroStrings::newPasswordLength() const { return u"Новый пароль: от 10 до 128 символов"_qs; }
QString TabroStrings::newPasswordRules() const {
    return u"От 10 до 128 символов, не совпадает с временным паролем и логином"_qs;
}
QString TabroStrings::user(const QString& name) const { return u"Пользователь: " + name; }
// Repeats the opening of user() and adds the role after a comma, so both forms line up when one
// replaces the other. An empty role would leave the comma hanging; use user() then.
QString TabroStrings::userWithRole(const QString& name, const QString& role) const {
    return u"Пользователь: " + name + u", " + role;
}
// The total is the limit pinnedFull() announces, so 3 pinned sections read "3 из 5".
QString TabroStrings::pinnedOf(int count) const { return QString::number(count) + u" из 5"; }
// Both parts are text, so a version such as 1.10 is shown exactly as written and not as a number.
QString TabroStrings::versionAndBuild(const QString& version, const QString& build) const {
    return version + u", сборка " + build;
}
// The singular covers 0 as well as 1; the plural starts at 2.
QString TabroStrings::aboutRole(int roles) const { return roles < 2 ? u"Роль"_qs : u"Роли"_qs; }
// The store's name goes in undeclined after the verb, and the next sentence refers to it as "его",
// so a masculine name reads best.
QString TabroStrings::updateOpenFailed(const QString& store) const {
    return u"Не получилось открыть " + store + u". Откройте его сами и обновите приложение там";
}
// Both versions are shown as given, without comparing them; the caller has already decided that
// the current one is too old.
QString TabroStrings::updateVersions(const QString& current, const QString& required) const {
    return u"Сейчас версия " + current + u", нужна " + required + u" или новее";
}
// Here and in the two below, each branch is a whole phrase, because the courier takes the dative
// and the till a preposition with another case. Gluing a payment name to a place would not carry
// over to a language with a different word order.
QString TabroStrings::kaspiTo(bool courier) const { return courier ? u"Kaspi QR курьеру"_qs : u"Kaspi QR на кассе"_qs; }
QString TabroStrings::cardTo(bool courier) const { return courier ? u"Картой курьеру"_qs : u"Картой на кассе"_qs; }
QString TabroStrings::cashTo(bool courier) const { return courier ? u"Наличные курьеру"_qs : u"Наличные на кассе"_qs; }
