/*
 * Holds the Russian wording for the settings screens: printers and test prints, paired devices,
 * kitchen stations, reasons, shift and discount rules, the seller and payment types. Most methods
 * hand back one fixed phrase; those further down put a name into a phrase or turn a stored code
 * into a caption. Code lookups use a table built once per method, and the fallback differs from
 * one to the next: a default caption, an empty string or the code itself. A few methods build on
 * others, such as foundVia() on printConnection(), so rewording one can change another. None of
 * the methods changes any state.
 */
#include "i18n/settings/settings_texts.h"

#include "i18n/common/text_map.h"

// One of three answers about a test print, with testFailed() and testPrinted(). This one means the
// branch computer hasn't picked up the sheet yet, so the advice is about the computer and its
// connection, not about the printer.
QString SettingsTexts::testWaiting() const {
    return QStringLiteral(
        "Компьютер филиала пока не забрал лист. Проверьте, что он включён и подключён к интернету");
}
// For a failure without a known cause, which is why it lists things to check. When there is a
// cause to show, testFailedBecause() opens with the same words and puts the cause after a colon.
QString SettingsTexts::testFailed() const {
    return QStringLiteral(
        "Принтер не напечатал. Проверьте, что он включён, в нём есть бумага, а кабель или сеть на месте");
}
QString SettingsTexts::testPrinted() const {
    return QStringLiteral("Пробный лист напечатан");
}
QString SettingsTexts::printerAdded() const {
    // Quotes the button caption from testPrint(), so the two have to be reworded together.
    return QStringLiteral("Принтер добавлен. Нажмите «Пробная печать», чтобы проверить его");
}
QString SettingsTexts::foundPrintersNone() const {
    // Shown in place of a list, so it has to explain that the search runs by itself and takes
    // minutes; otherwise an empty list would look like a fault.
    return QStringLiteral(
        "Компьютер филиала сам ищет принтеры: включённый принтер появится здесь через несколько минут. Если "
        "сетевого принтера нет в списке, он, скорее всего, не в сети ресторана: см. инструкцию");
}
QString SettingsTexts::foundPrinters() const {
    return QStringLiteral("Найдены рядом");
}
QString SettingsTexts::branchCodeNote() const {
    // This code lasts an hour and works once. codeOnceFor15() describes a code that lasts 15
    // minutes, so the two notes aren't interchangeable, and the lifetime in the words has to match
    // the one really applied to the code.
    return QStringLiteral("Код действует час и один раз. Установщик сам поставит программы, подключит "
                          "компьютер и проверит его, а в конце скажет «Готово»");
}
QString SettingsTexts::branchStepCode() const {
    // The step number is part of the text, so this must be displayed after branchStepDownload(),
    // which carries number 1. It ends with a colon because the code itself is meant to follow.
    return QStringLiteral("2. Когда установщик попросит код, введите:");
}
QString SettingsTexts::installerMissing() const {
    return QStringLiteral("Установщика пока нет для скачивания. Сообщите в поддержку Ovelka");
}
QString SettingsTexts::linkCopied() const {
    return QStringLiteral("Ссылка скопирована: откройте её на компьютере кассы");
}
QString SettingsTexts::copyLink() const {
    return QStringLiteral("Скопировать ссылку");
}
QString SettingsTexts::downloadInstaller() const {
    return QStringLiteral("Скачать установщик");
}
QString SettingsTexts::branchStepDownload() const {
    // Prepares the user for the Windows permission prompt, since the installer goes no further
    // until it is accepted.
    return QStringLiteral("1. На компьютере кассы скачайте установщик и запустите его. Windows спросит "
                          "разрешение, нажмите «Да»");
}
QString SettingsTexts::branchComputer() const {
    return QStringLiteral("Компьютер филиала");
}
QString SettingsTexts::connectBranchComputer() const {
    return QStringLiteral("Подключить компьютер филиала");
}
QString SettingsTexts::noPrinters() const {
    // Says what happens without a printer, documents appear on the till screen, so the empty list
    // reads as a working state.
    return QStringLiteral("Принтеров нет: документы показываются на экране кассы");
}
QString SettingsTexts::printers() const {
    return QStringLiteral("Принтеры");
}
QString SettingsTexts::noDevices() const {
    return QStringLiteral("Устройств нет");
}
// One of three phrases for the route a device takes. Here the branch has no computer at all;
// viaCloudNotEdge() is for a branch that has one which the device bypasses, and viaEdge() for a
// device that goes through it. They start in lower case so that they can continue a line.
QString SettingsTexts::viaCloudNoEdge() const {
    return QStringLiteral("через интернет: компьютера филиала нет");
}
QString SettingsTexts::viaCloudNotEdge() const {
    return QStringLiteral("через интернет, не через компьютер филиала");
}
QString SettingsTexts::viaEdge() const {
    return QStringLiteral("через компьютер филиала");
}
// With devicePaired() and deviceOff() this forms the set of device states. They are lower case and
// neuter where gender shows, to agree with the Russian word for device, so they don't suit a
// printer or a station.
QString SettingsTexts::deviceWaiting() const {
    return QStringLiteral("ждёт подключения по коду");
}
QString SettingsTexts::devicePaired() const {
    return QStringLiteral("подключено");
}
QString SettingsTexts::deviceOff() const {
    return QStringLiteral("отключено");
}
QString SettingsTexts::receiptOnSendShort() const {
    // Brief form of receiptOnSend(), cut down to fit in a line beside other details;
    // receiptOnSendHint() explains when the option is useful.
    return QStringLiteral("чек при «На кухню»");
}
QString SettingsTexts::receiptOnSendHint() const {
    return QStringLiteral(
        "Для принтера у сборщика: при «На кухню» сразу печатается чек со всем заказом, его крепят к пакету");
}
QString SettingsTexts::receiptOnSend() const {
    return QStringLiteral("Печатать чек гостя при отправке на кухню");
}
QString SettingsTexts::anyAgent() const {
    return QStringLiteral("Любой агент филиала");
}
QString SettingsTexts::anyAgentHint() const {
    // Repeats the phrase from anyAgent() after its label, for a place where the value stands
    // without a caption. Change both when the wording changes.
    return QStringLiteral("Агент печати: любой агент филиала");
}
QString SettingsTexts::usbPrinterNone() const {
    // The list fills by itself about a minute after the printer is plugged in and switched on, so
    // the text asks for no further action in the program.
    return QStringLiteral("USB-принтер не найден. Подключите принтер кабелем к компьютеру филиала и включите "
                          "его: через минуту он появится здесь сам");
}
QString SettingsTexts::usbPrinterLabel() const {
    return QStringLiteral("USB-принтер");
}
QString SettingsTexts::printerAddressMissing() const {
    return QStringLiteral("Укажите, куда печатать");
}
QString SettingsTexts::printerFileHint() const {
    return QStringLiteral("Папка на компьютере агента печати");
}
// Shows the expected form of a network printer's address, the host followed by a colon and the
// port. printerFileHint() is its counterpart for printing into a folder.
QString SettingsTexts::printerAddressHint() const {
    return QStringLiteral("IP-адрес и порт, например 192.168.1.50:9100");
}
QString SettingsTexts::printerDevice() const {
    return QStringLiteral("Устройство или папка на компьютере агента");
}
QString SettingsTexts::printerAddress() const {
    return QStringLiteral("Адрес принтера в сети и порт");
}
QString SettingsTexts::wholeOrder() const {
    return QStringLiteral("Весь заказ, все станции");
}
QString SettingsTexts::newPrinter() const {
    return QStringLiteral("Новый принтер");
}
QString SettingsTexts::screenThemeSoon() const {
    // The new theme isn't applied at once: the screen picks it up within minutes or at its next
    // start. Without this note a user would take the delay for a setting that wasn't saved.
    return QStringLiteral("Экран переключится сам в течение нескольких минут или при следующем запуске");
}
QString SettingsTexts::getCode() const {
    return QStringLiteral("Получить код");
}
QString SettingsTexts::deviceNameHint() const {
    return QStringLiteral("Пицца, планшет 1");
}
QString SettingsTexts::newDevice() const {
    return QStringLiteral("Новое устройство");
}
QString SettingsTexts::codeOnceFor15() const {
    return QStringLiteral("Действует 15 минут и один раз: введите его на устройстве");
}
QString SettingsTexts::printLanguageGuestHint() const {
    // Explains the guest language choice from printLanguage(): the language comes from the site or
    // app where the order was placed, and for an order taken at the till it is the till's
    // language.
    return QStringLiteral(
        "Язык сайта или приложения, откуда пришёл заказ. Заказ с кассы печатается на языке кассы");
}
QString SettingsTexts::printAgentLabel() const {
    return QStringLiteral("Через какой компьютер печатает");
}
QString SettingsTexts::printConnectionLabel() const {
    return QStringLiteral("Как подключён");
}
QString SettingsTexts::printStationLabel() const {
    return QStringLiteral("Какие строки заказа");
}
QString SettingsTexts::printLanguageLabel() const {
    return QStringLiteral("Язык печати");
}
QString SettingsTexts::testPrint() const {
    return QStringLiteral("Пробная печать");
}
QString SettingsTexts::screenTheme() const {
    return QStringLiteral("Тема экрана");
}
QString SettingsTexts::usbPrinterChoose() const {
    return QStringLiteral("Выберите найденный принтер");
}
QString SettingsTexts::printer() const {
    return QStringLiteral("Принтер");
}
QString SettingsTexts::printPurposeLabel() const {
    return QStringLiteral("Что печатает");
}
QString SettingsTexts::stationSwitchedOff() const {
    return QStringLiteral("Станция выключена");
}
QString SettingsTexts::stationSwitchedOn() const {
    return QStringLiteral("Станция включена");
}
QString SettingsTexts::stationOffNote() const {
    // Switching a station off keeps it in past sales and reports and only stops dishes from being
    // assigned to it. The text has to make clear that this isn't a deletion.
    return QStringLiteral("Блюда на неё не поставить. В прошлых продажах и отчётах она остаётся");
}
QString SettingsTexts::stationWorks() const {
    return QStringLiteral("Станция работает");
}
QString SettingsTexts::stationDescriptionHelp() const {
    return QStringLiteral("Необязательно: что готовят на станции, например пицца и выпечка");
}
QString SettingsTexts::stationOff() const {
    // Feminine, to agree with the Russian word for station; offLower() is the lower-case masculine
    // form. Swapping them would give a grammatical error, not just a different letter case.
    return QStringLiteral("Выключена");
}
QString SettingsTexts::stationPaperRu() const {
    // States the result of a missing Kazakh name in a list line; optionalPaper() says the same
    // beside the input field.
    return QStringLiteral("на казахском чеке печатается русское название");
}
QString SettingsTexts::stationsNotLoaded() const {
    return QStringLiteral("Не получилось загрузить станции");
}
QString SettingsTexts::noStations() const {
    return QStringLiteral("Станций пока нет");
}
QString SettingsTexts::stationSaved() const {
    return QStringLiteral("Станция сохранена");
}
QString SettingsTexts::stationCreated() const {
    return QStringLiteral("Станция создана");
}
QString SettingsTexts::optionalPaper() const {
    return QStringLiteral("Необязательно: без него на казахском кухонном чеке печатается русское");
}
QString SettingsTexts::stationNameKk() const {
    return QStringLiteral("Название на казахском для бумаги");
}
QString SettingsTexts::stationNameHelp() const {
    return QStringLiteral("Как станцию видят повара на экране кухни и в техкартах");
}
QString SettingsTexts::stationsNote() const {
    // The last sentence heads off a common mix-up: a station decides where a dish is sent, and
    // assigning one gives an employee no role.
    return QStringLiteral("Станции делят заказ между участками кухни: пицца, горячий цех, сборка. Блюдо идёт "
                          "на станцию из своей техкарты. Станция это маршрут, а не роль сотрудника.");
}
QString SettingsTexts::newStation() const {
    return QStringLiteral("Новая станция");
}
QString SettingsTexts::stationsTab() const {
    return QStringLiteral("Станции кухни");
}
QString SettingsTexts::paperKkSaved() const {
    return QStringLiteral("Названия сохранены");
}
QString SettingsTexts::savePaperKk() const {
    return QStringLiteral("Сохранить названия");
}
QString SettingsTexts::paperKazakhNote() const {
    // The two quoted printer languages are the captions printLanguage() returns for KK and GUEST,
    // and networkNameKkNote() and kazakhPaperNote() quote them too. A change to either caption has
    // to reach all three notes. The closing rule is the same in each: an empty Kazakh name means
    // the Russian one is printed.
    return QStringLiteral("Название сети печатается на этикетке без логотипа, название станции на кухонном "
                          "чеке станции и в «ПЕРЕДЕЛКЕ». Печатает принтер «Қазақша» и «Язык гостя» для "
                          "заказа на казахском. Пусто: печатается русское");
}
QString SettingsTexts::paperKazakhTitle() const {
    return QStringLiteral("Названия на бумаге на казахском");
}
QString SettingsTexts::networkNameKk() const {
    return QStringLiteral("Название сети на казахском");
}
QString SettingsTexts::networkNameKkNote() const {
    return QStringLiteral("Печатается на этикетке без логотипа на принтере «Қазақша» и «Язык гостя». Пусто: "
                          "печатается русское");
}
QString SettingsTexts::reasonNameKk() const {
    return QStringLiteral("Причина на казахском");
}
QString SettingsTexts::reasonKkSaved() const {
    return QStringLiteral("Причина на казахском сохранена");
}
QString SettingsTexts::noKazakh() const {
    // The empty case of inKazakh(): that method puts a given text after its label, while this
    // phrase stands in when there is none.
    return QStringLiteral("на казахском не задано");
}
QString SettingsTexts::kazakhPaperNote() const {
    return QStringLiteral(
        "Печатает принтер «Қазақша» и «Язык гостя» для заказа на казахском. Пусто: печатается русский");
}
QString SettingsTexts::deliveryReasonsNote() const {
    // Says that the reason's text, not a reference to the list entry, goes into the order and the
    // log. Renaming a reason therefore leaves the wording of earlier orders as it was.
    return QStringLiteral(
        "Касса показывает их кнопками, когда адрес вне зон доставки: зона вручную или своя цена доставки. В "
        "заказ и журнал записывается текст причины, у кассира есть и «Свой вариант»");
}
QString SettingsTexts::deliveryReasons() const {
    return QStringLiteral("Причины доставки вне зон");
}
QString SettingsTexts::deliveryReasonNameLength() const {
    // The minimum of 3 is stated in words only and must equal the limit that the input is checked
    // against. reasonNameLength() states 2, so the two messages can't share one text.
    return QStringLiteral("Название причины: от 3 символов");
}
QString SettingsTexts::writeOffFixed() const {
    // Warns before saving that the choice is final, because cancellations made with the reason
    // keep it.
    return QStringLiteral("Потом не меняется: отмены с этой причиной его сохраняют");
}
QString SettingsTexts::withProductWriteOff() const {
    return QStringLiteral("Со списанием продуктов");
}
QString SettingsTexts::cancelReasonsNote() const {
    // Spells out what writeOff() shortens to a label. With write-off, products of started items go
    // to waste; without it they return to stock, provided cooking hasn't begun.
    return QStringLiteral("Касса и Zorizezo отменяют заказ только с причиной из этого списка. Со списанием: "
                          "продукты начатых позиций уходят в отходы. Без списания: продукты возвращаются на "
                          "склад, пока заказ не начали готовить");
}
QString SettingsTexts::cancelReasons() const {
    return QStringLiteral("Причины отмены");
}
QString SettingsTexts::addReason() const {
    return QStringLiteral("Добавить причину");
}
QString SettingsTexts::reasonName() const {
    return QStringLiteral("Название причины");
}
QString SettingsTexts::newReason() const {
    return QStringLiteral("Новая причина");
}
QString SettingsTexts::reasonNameLength() const {
    return QStringLiteral("Название причины: от 2 символов");
}
QString SettingsTexts::shiftCloseCheckNote() const {
    // Lists what is checked at the end of a shift: undelivered orders, cash held by a courier, an
    // open till and unfinished station tasks. Leftovers don't block closing outright, but an
    // administrator has to confirm it.
    return QStringLiteral(
        "Сотрудник заканчивает смену и видит, что за ним осталось: недоставленные заказы, наличные у "
        "курьера, открытая касса, незаконченные задачи станции. Если что-то осталось, смену закрывают только "
        "с подтверждением администратора, а остаток уходит в «Проблемы»");
}
QString SettingsTexts::shiftCloseCheck() const {
    return QStringLiteral("Закрытие смены с проверкой");
}
QString SettingsTexts::discountRuleSaved() const {
    return QStringLiteral("Правило скидки сохранено");
}
QString SettingsTexts::discountOverPromotion() const {
    // Heading for a rule whose possible values are explained by discountOverPromotionNote().
    return QStringLiteral("Ручная скидка к заказу, где уже есть акция");
}
QString SettingsTexts::tillRules() const {
    return QStringLiteral("Правила кассы");
}
QString SettingsTexts::saveSeller() const {
    return QStringLiteral("Сохранить юрлицо");
}
QString SettingsTexts::sellerNameHint() const {
    return QStringLiteral("ИП или ТОО");
}
QString SettingsTexts::sellerName() const {
    return QStringLiteral("Название продавца");
}
QString SettingsTexts::sellerMissingText() const {
    return QStringLiteral("Касса не напечатает чек гостя, пока здесь нет названия продавца");
}
QString SettingsTexts::sellerMissing() const {
    return QStringLiteral("У филиала не заполнено юрлицо");
}
QString SettingsTexts::sellerNote() const {
    return QStringLiteral(
        "Продавец, который печатается на чеке этого филиала. Без него чек гостя не печатается");
}
QString SettingsTexts::sellerOnReceipt() const {
    return QStringLiteral("Юрлицо филиала на чеке");
}
QString SettingsTexts::sellerSaved() const {
    return QStringLiteral("Юрлицо филиала сохранено");
}
QString SettingsTexts::taxIdFormat() const {
    // The same length applies to both kinds of number, so one message covers a company and a sole
    // trader.
    return QStringLiteral("БИН или ИИН: 12 цифр");
}
QString SettingsTexts::wholeOrderOnly() const {
    // Lower-case phrase for continuing a line about a payment type; wholeOrder() is about which
    // stations' rows a printer gets, although the wording is close.
    return QStringLiteral("только весь заказ");
}
QString SettingsTexts::likeName() const {
    // Placeholder for the name on the receipt, telling the user that an empty field takes the
    // type's own name.
    return QStringLiteral("Как название");
}
QString SettingsTexts::newPaymentType() const {
    return QStringLiteral("Новый тип оплаты");
}
QString SettingsTexts::onTill() const {
    return QStringLiteral("на кассе");
}
QString SettingsTexts::typeOff() const {
    return QStringLiteral("отключён");
}
QString SettingsTexts::systemType() const {
    return QStringLiteral("системный");
}
QString SettingsTexts::noPaymentTypes() const {
    return QStringLiteral("Типов оплат нет");
}
QString SettingsTexts::newType() const {
    return QStringLiteral("Новый тип");
}
QString SettingsTexts::paymentTypesIntro() const {
    // Payment types are switched off and not removed, since past payments still refer to them.
    // offStaysInHistory() repeats the point next to the switch itself.
    return QStringLiteral("Касса показывает только включённые типы. Тип не удаляется: его можно отключить, "
                          "оплаты им остаются в истории.");
}
QString SettingsTexts::paymentTypeSaved() const {
    return QStringLiteral("Тип оплаты сохранён");
}
QString SettingsTexts::paymentTypeCreated() const {
    return QStringLiteral("Тип оплаты создан");
}
QString SettingsTexts::offStaysInHistory() const {
    return QStringLiteral("Выключено: тип отключён, оплаты им остаются в истории");
}
QString SettingsTexts::showOnTill() const {
    return QStringLiteral("Показывать на кассе");
}
QString SettingsTexts::combinable() const {
    return QStringLiteral("Можно сочетать с другими оплатами");
}
QString SettingsTexts::byDefault() const {
    return QStringLiteral("По умолчанию");
}
QString SettingsTexts::orderLimit() const {
    // The currency sign sits in the label, so the number in the field is entered without it. An
    // empty limit is described by noLimit().
    return QStringLiteral("Лимит на заказ, ₸");
}
QString SettingsTexts::category() const {
    return QStringLiteral("Статья");
}
QString SettingsTexts::expenseCategory() const {
    // Marks the field as required in its own caption, unlike category(), which is the plain short
    // label.
    return QStringLiteral("Статья расхода, обязательно");
}
QString SettingsTexts::receiptName() const {
    return QStringLiteral("Имя в чеке");
}
QString SettingsTexts::otherBank() const {
    return QStringLiteral("Другой банк");
}
QString SettingsTexts::terminal() const {
    return QStringLiteral("Терминал");
}
QString SettingsTexts::kind() const {
    return QStringLiteral("Вид");
}
QString SettingsTexts::refresh() const {
    return QStringLiteral("Обновить");
}
QString SettingsTexts::add() const {
    return QStringLiteral("Добавить");
}
QString SettingsTexts::name() const {
    return QStringLiteral("Название");
}
QString SettingsTexts::printerOn() const {
    return QStringLiteral("Включён");
}
QString SettingsTexts::newCode() const {
    return QStringLiteral("Новый код");
}
QString SettingsTexts::disconnect() const {
    return QStringLiteral("Отключить");
}
QString SettingsTexts::device() const {
    return QStringLiteral("Устройство");
}
QString SettingsTexts::offLower() const {
    return QStringLiteral("выключен");
}
QString SettingsTexts::create() const {
    return QStringLiteral("Создать");
}
QString SettingsTexts::save() const {
    return QStringLiteral("Сохранить");
}
QString SettingsTexts::edit() const {
    return QStringLiteral("Изменить");
}
QString SettingsTexts::stationNameLabel() const {
    // Same word as name(), under a separate method, so the station form can be reworded without
    // touching the other forms. createType() stands beside create() in the same way.
    return QStringLiteral("Название");
}
QString SettingsTexts::description() const {
    return QStringLiteral("Описание");
}
QString SettingsTexts::taxId() const {
    return QStringLiteral("БИН или ИИН");
}
QString SettingsTexts::sellerAddress() const {
    return QStringLiteral("Адрес продавца");
}
QString SettingsTexts::paymentType() const {
    return QStringLiteral("Тип оплаты");
}
QString SettingsTexts::createType() const {
    return QStringLiteral("Создать");
}
QString SettingsTexts::noLimit() const {
    return QStringLiteral("Без лимита");
}
QString SettingsTexts::testFailedBecause(const QString& reason) const {
    // The reason is added as it comes, with no translation or final stop. An empty reason would
    // leave the sentence hanging on its colon, so use testFailed() when there is none.
    return QStringLiteral("Принтер не напечатал: ") + reason;
}
QString SettingsTexts::addFoundOf(const QString& label) const {
    return QStringLiteral("Добавить принтер · ") + label;
}
// The connection is a code, translated here by printConnection(), while the computer name is shown
// as given. "USB" and "KASSA-1" give "Кабелем USB · компьютер «KASSA-1»". An unknown code
// translates to an empty string, and the line then begins with the separator.
QString SettingsTexts::foundVia(const QString& connection, const QString& computer) const {
    return printConnection(connection) + QStringLiteral(" · компьютер «") + computer + QStringLiteral("»");
}
QString SettingsTexts::versionIs(const QString& version) const {
    // Lower case for use inside a line; installerVersion() has the same words with a capital for
    // standing alone.
    return QStringLiteral("версия ") + version;
}
QString SettingsTexts::installerVersion(const QString& version) const {
    return QStringLiteral("Версия ") + version;
}
QString SettingsTexts::replacesComputer(const QString& name) const {
    // The name is used twice, for the computer connected now and for the one that will be cut off,
    // because both are the same machine. The text has to name it as the loser: entering the code
    // on another computer moves the branch over to that one.
    return QStringLiteral("К филиалу уже подключён компьютер «") + name +
           QStringLiteral("». Если ввести код на другом компьютере, филиал будет работать через него, а «") +
           name + QStringLiteral("» отключится");
}
// Lower-case form for the middle of a line; stationNamed() opens a line with the same words. The
// quotation marks are added here, so the name must come without them.
QString SettingsTexts::stationOf(const QString& name) const {
    return QStringLiteral("станция «") + name + QStringLiteral("»");
}
QString SettingsTexts::onlyStation(const QString& name) const {
    return QStringLiteral("Только станция «") + name + QStringLiteral("»");
}
QString SettingsTexts::disconnectOf(const QString& name) const {
    return QStringLiteral("Отключить «") + name + QStringLiteral("»");
}
QString SettingsTexts::screenThemeOf(const QString& name) const {
    return QStringLiteral("Тема экрана · ") + name;
}
QString SettingsTexts::pairingCodeOf(const QString& name) const {
    return QStringLiteral("Код подключения: ") + name;
}
QString SettingsTexts::themeIs(const QString& code) const {
    // Built from the caption so that the theme names are kept in one place: "LIGHT" gives
    // "Светлая", toLower() makes it "светлая", and the result is "тема светлая". The lowering is
    // needed because the name lands in mid-phrase.
    return QStringLiteral("тема ") + screenThemeName(code).toLower();
}
QString SettingsTexts::printLanguage(const QString& code) const {
    static const TextMap labels{
        {QStringLiteral("KK"), QStringLiteral("Қазақша")},
        {QStringLiteral("GUEST"), QStringLiteral("Язык гостя")},
    };
    // Russian has no entry of its own: it is the answer for a code other than the two listed, an
    // empty one included. A new print language must be added to the table, or its printers will be
    // labelled as Russian.
    return labels.value(code).value_or(QStringLiteral("Русский"));
}
QString SettingsTexts::printPurpose(const QString& code) const {
    static const TextMap labels{
        {QStringLiteral("KITCHEN"), QStringLiteral("Кухня")},
        {QStringLiteral("RECEIPT"), QStringLiteral("Чек гостя")},
        {QStringLiteral("LABEL"), QStringLiteral("Этикетки заготовок")},
    };
    // An unknown purpose gives an empty string and not the code, so a caller that joins it with
    // other parts should be ready for an empty piece.
    return labels.value(code).value_or(QString());
}
QString SettingsTexts::printConnection(const QString& code) const {
    static const TextMap labels{
        {QStringLiteral("NETWORK"), QStringLiteral("По сети")},
        {QStringLiteral("USB"), QStringLiteral("Кабелем USB")},
        {QStringLiteral("FILE"), QStringLiteral("Папка")},
    };
    // Empty for an unknown connection, which foundVia() passes straight on into its line.
    return labels.value(code).value_or(QString());
}
QString SettingsTexts::screenThemeName(const QString& code) const {
    // Compares with a UTF-16 literal, so no temporary string is built. The match is case-sensitive
    // and one-sided: "LIGHT" alone is light, while "light", an empty code or a new theme reads as
    // dark.
    return code == u"LIGHT" ? QStringLiteral("Светлая") : QStringLiteral("Тёмная");
}
QString SettingsTexts::deviceKind(const QString& code) const {
    static const TextMap labels{
        {QStringLiteral("KDS_STATION"), QStringLiteral("Экран станции")},
        {QStringLiteral("ASSEMBLY"), QStringLiteral("Экран сборки")},
        {QStringLiteral("STATUS_BOARD"), QStringLiteral("Табло для гостей")},
        {QStringLiteral("PRINT_AGENT"), QStringLiteral("Агент печати")},
        {QStringLiteral("BRANCH_EDGE"), QStringLiteral("Компьютер филиала")},
        {QStringLiteral("CHECKIN_POINT"), QStringLiteral("Точка отметки")},
        {QStringLiteral("POS_TILL"), QStringLiteral("Касса")},
    };
    // Falls back to the general word that device() also returns, so a kind added elsewhere still
    // gets a readable caption. The BRANCH_EDGE entry repeats branchComputer(), and the two should
    // keep one name for the same machine.
    return labels.value(code).value_or(QStringLiteral("Устройство"));
}
QString SettingsTexts::stationKkOf(const QString& name) const {
    return QStringLiteral("Станция «") + name + QStringLiteral("» на казахском");
}
// Short label for the choice explained in cancelReasonsNote(); true means the products are written
// off.
QString SettingsTexts::writeOff(bool on) const {
    return on ? QStringLiteral("Со списанием") : QStringLiteral("Без списания");
}
QString SettingsTexts::shiftCloseCheckSwitched(bool on) const {
    // The argument is the state after the change, because the message reports what has just been
    // done.
    return on ? QStringLiteral("Проверка закрытия смены включена")
              : QStringLiteral("Проверка закрытия смены выключена");
}
QString SettingsTexts::discountOverPromotionNote(const QString& code) const {
    static const TextMap notes{
        {QStringLiteral("ALLOW"), QStringLiteral("Кассир даёт скидку сам")},
        {QStringLiteral("CONFIRM"),
         QStringLiteral("Подтверждает администратор: PIN на кассе или запрос в Zorizezo")},
    };
    // A code other than ALLOW or CONFIRM is described as forbidding the discount, so an unknown
    // value reads as the strictest rule and never promises the cashier a right.
    return notes.value(code).value_or(QStringLiteral("Ручная скидка к заказу с акцией не даётся"));
}
QString SettingsTexts::limitOf(const QString& amount) const {
    // Takes the amount as finished text, so number format and currency sign are the caller's job;
    // unlike orderLimit(), no sign is added here.
    return QStringLiteral("лимит ") + amount;
}
QString SettingsTexts::categoryOf(const QString& name) const {
    return QStringLiteral("статья «") + name + QStringLiteral("»");
}
QString SettingsTexts::switchedOffCategory(const QString& name) const {
    // Keeps a disabled category recognisable where it is still selected, by adding the mark after
    // the name. The mark is feminine to agree with the Russian word for category.
    return name + QStringLiteral(" (отключена)");
}
// Expects a caption, not a code, so the code has to go through paymentKind() first: "CASH" becomes
// "Наличные", and this gives "Вид: Наличные". A code passed directly would be shown raw.
QString SettingsTexts::kindIs(const QString& caption) const {
    return QStringLiteral("Вид: ") + caption;
}
QString SettingsTexts::paymentKind(const QString& code) const {
    static const TextMap labels{
        {QStringLiteral("CASH"), QStringLiteral("Наличные")},
        {QStringLiteral("CARD"), QStringLiteral("Карта или терминал")},
        {QStringLiteral("ONLINE"), QStringLiteral("Онлайн")},
        {QStringLiteral("AGGREGATOR"), QStringLiteral("Агрегатор")},
        {QStringLiteral("NO_REVENUE"), QStringLiteral("Без выручки")},
        {QStringLiteral("PAYROLL"), QStringLiteral("В счёт зарплаты")},
    };
    // An unknown kind shows its code, so the type can still be told apart in a list.
    return labels.value(code).value_or(code);
}
QString SettingsTexts::paymentKindHint(const QString& code) const {
    // Has the same six keys as the table in paymentKind(). A new kind needs an entry in both,
    // otherwise it gets a caption with no explanation.
    static const TextMap hints{
        {QStringLiteral("CASH"), QStringLiteral("Деньги приходят в кассу филиала, где их приняли")},
        {QStringLiteral("CARD"),
         QStringLiteral("Гость платит на терминале, кассир отмечает оплату одной кнопкой")},
        {QStringLiteral("ONLINE"), QStringLiteral("Оплата на сайте или в приложении")},
        {QStringLiteral("AGGREGATOR"), QStringLiteral("Заказ оплачивает агрегатор")},
        {QStringLiteral("NO_REVENUE"),
         QStringLiteral("Заказ закрывается с выручкой 0, блюда списываются на статью "
                        "расходов. Нужны причина и право")},
        {QStringLiteral("PAYROLL"),
         QStringLiteral("Сотрудник ест в счёт зарплаты: выручка есть, деньги становятся его долгом")},
    };
    // Empty and not the code, unlike paymentKind(): the caption already shows the code, and
    // repeating it as a hint would explain nothing.
    return hints.value(code).value_or(QString());
}
QString SettingsTexts::stationNamed(const QString& name) const {
    return QStringLiteral("Станция «") + name + QStringLiteral("»");
}
QString SettingsTexts::inKazakh(const QString& text) const {
    // Puts the label before a text that exists; for an empty one use noKazakh(), or the line would
    // end at the colon.
    return QStringLiteral("на казахском: ") + text;
}
QString SettingsTexts::accountOf(const QString& name) const {
    return QStringLiteral("счёт «") + name + QStringLiteral("»");
}

// Worded here: texts the screens show that no quoted wording gives.
QString SettingsTexts::account() const {
    // Capitalised label for a field. accountOf() writes the same word itself in lower case before
    // a quoted name, so a new term has to be changed in both.
    return QStringLiteral("Счёт");
}
