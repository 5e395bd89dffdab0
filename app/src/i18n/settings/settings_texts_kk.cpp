/*
 * Gives the settings screens their Kazakh wording: printers and devices, kitchen stations,
 * receipts, reasons, sellers and payment types. Fixed texts come back as plain literals, while
 * texts with a parameter set the caller's string between literal pieces. Texts chosen by a code
 * look it up in a table local to the method, or compare it directly, and fall back to a set answer
 * for an unlisted code. The object holds no data of its own, and the tables are only read once
 * built, so calls need no particular order. Two methods build on others here: foundVia on
 * printConnection and themeIs on screenThemeName.
 */
#include "i18n/settings/settings_texts_kk.h"

#include "i18n/common/text_map.h"

QString SettingsTextsKk::testWaiting() const {
    // QStringLiteral lays the text out as UTF-16 at compile time, so the returned QString refers
    // to constant data and needs no conversion at run time.
    return QStringLiteral(
        "Филиал компьютері парақты әлі алған жоқ. Оның қосулы екенін және интернетке қосылғанын тексеріңіз");
}
// Speaks of the printer, so the advice covers power, paper and cable. testWaiting is the earlier
// state, where the branch computer has not taken the page yet, and its advice covers that
// computer's power and internet.
QString SettingsTextsKk::testFailed() const {
    // The compiler joins adjacent literals with nothing between them. The blank after "желі" must
    // stay inside the first piece, or two words would run together; the same holds for every text
    // split this way below.
    return QStringLiteral("Принтер басып шығармады. Оның қосулы екенін, қағаз барын, кабель немесе желі "
                          "орнында екенін тексеріңіз");
}
QString SettingsTextsKk::testPrinted() const {
    return QStringLiteral("Сынақ парағы басылды");
}
// Quotes the button «Сынақ басып шығару», which is the text of testPrint. Rewording one means
// rewording the other, or the message would name a button the user can't find.
QString SettingsTextsKk::printerAdded() const {
    return QStringLiteral("Принтер қосылды. Оны тексеру үшін «Сынақ басып шығару» түймесін басыңыз");
}
QString SettingsTextsKk::foundPrintersNone() const {
    return QStringLiteral(
        "Филиал компьютері принтерлерді өзі іздейді: қосулы принтер бірнеше минуттан кейін осында шығады. "
        "Желілік принтер тізімде болмаса, ол мейрамхана желісінде емес шығар: нұсқаулықты қараңыз");
}
QString SettingsTextsKk::foundPrinters() const {
    return QStringLiteral("Жақын жерден табылды");
}
// The lifetime of one hour and the single use are written into the sentence, not passed in, so the
// text must follow the rule that issues the code. This is the branch computer's code;
// codeOnceFor15 speaks of 15 minutes for a device's code.
QString SettingsTextsKk::branchCodeNote() const {
    return QStringLiteral("Код бір сағат және бір рет жарамды. Орнатушы бағдарламаларды өзі орнатады, "
                          "компьютерді қосып, тексереді, соңында «Дайын» дейді");
}
// The step number is part of the text. branchStepDownload carries number 1 and this one number 2,
// so they read properly only in that order, and a new step means renumbering the strings.
QString SettingsTextsKk::branchStepCode() const {
    return QStringLiteral("2. Орнатушы код сұрағанда, мынаны енгізіңіз:");
}
QString SettingsTextsKk::installerMissing() const {
    return QStringLiteral("Орнатушыны әзірге жүктеп алу мүмкін емес. Ovelka қолдау қызметіне хабарлаңыз");
}
QString SettingsTextsKk::linkCopied() const {
    return QStringLiteral("Сілтеме көшірілді: оны касса компьютерінде ашыңыз");
}
QString SettingsTextsKk::copyLink() const {
    return QStringLiteral("Сілтемені көшіру");
}
QString SettingsTextsKk::downloadInstaller() const {
    return QStringLiteral("Орнатушыны жүктеп алу");
}
QString SettingsTextsKk::branchStepDownload() const {
    return QStringLiteral("1. Касса компьютерінде орнатушыны жүктеп алып, іске қосыңыз. Windows рұқсат "
                          "сұрайды, «Иә» түймесін басыңыз");
}
QString SettingsTextsKk::branchComputer() const {
    return QStringLiteral("Филиал компьютері");
}
QString SettingsTextsKk::connectBranchComputer() const {
    return QStringLiteral("Филиал компьютерін қосу");
}
QString SettingsTextsKk::noPrinters() const {
    return QStringLiteral("Принтерлер жоқ: құжаттар касса экранында көрсетіледі");
}
QString SettingsTextsKk::printers() const {
    return QStringLiteral("Принтерлер");
}
QString SettingsTextsKk::noDevices() const {
    return QStringLiteral("Құрылғылар жоқ");
}
// Says that the branch has no computer at all. viaCloudNotEdge is for the other case, where the
// connection goes over the internet and not through the branch computer.
QString SettingsTextsKk::viaCloudNoEdge() const {
    return QStringLiteral("интернет арқылы: филиал компьютері жоқ");
}
QString SettingsTextsKk::viaCloudNotEdge() const {
    return QStringLiteral("интернет арқылы, филиал компьютері арқылы емес");
}
QString SettingsTextsKk::viaEdge() const {
    return QStringLiteral("филиал компьютері арқылы");
}
// One of three device states, with devicePaired and deviceOff. All three start with a small letter
// and should stay alike.
QString SettingsTextsKk::deviceWaiting() const {
    return QStringLiteral("код арқылы қосылуды күтуде");
}
QString SettingsTextsKk::devicePaired() const {
    return QStringLiteral("қосылған");
}
QString SettingsTextsKk::deviceOff() const {
    return QStringLiteral("ажыратылған");
}
// The short wording of the option that receiptOnSend names in full and receiptOnSendHint explains.
// Both this text and the hint quote the «Асханаға» button, so a new name for that button touches
// both.
QString SettingsTextsKk::receiptOnSendShort() const {
    return QStringLiteral("«Асханаға» кезінде чек");
}
QString SettingsTextsKk::receiptOnSendHint() const {
    return QStringLiteral("Жинаушыдағы принтер үшін: «Асханаға» басқанда бүкіл тапсырыс чегі бірден "
                          "басылады, оны пакетке бекітеді");
}
QString SettingsTextsKk::receiptOnSend() const {
    return QStringLiteral("Асханаға жібергенде қонақ чегін басып шығару");
}
QString SettingsTextsKk::anyAgent() const {
    return QStringLiteral("Филиалдың кез келген агенті");
}
// Repeats the wording of anyAgent after a lead-in. It is typed out and not composed from that
// method, so a change to one has to be made in the other by hand.
QString SettingsTextsKk::anyAgentHint() const {
    return QStringLiteral("Басып шығару агенті: филиалдың кез келген агенті");
}
QString SettingsTextsKk::usbPrinterNone() const {
    return QStringLiteral("USB-принтер табылмады. Принтерді филиал компьютеріне кабельмен қосып, іске "
                          "қосыңыз: бір минуттан кейін ол осында өзі шығады");
}
QString SettingsTextsKk::usbPrinterLabel() const {
    return QStringLiteral("USB-принтер");
}
// Asks where to print without naming an address, so the sentence fits a network address as well as
// a device or a folder.
QString SettingsTextsKk::printerAddressMissing() const {
    return QStringLiteral("Қайда басып шығаруды көрсетіңіз");
}
QString SettingsTextsKk::printerFileHint() const {
    return QStringLiteral("Басып шығару агенті компьютеріндегі қалта");
}
// Shows the expected form by example: an IP address, a colon, then the port.
QString SettingsTextsKk::printerAddressHint() const {
    return QStringLiteral("IP-мекенжай және порт, мысалы 192.168.1.50:9100");
}
QString SettingsTextsKk::printerDevice() const {
    return QStringLiteral("Агент компьютеріндегі құрылғы немесе қалта");
}
QString SettingsTextsKk::printerAddress() const {
    return QStringLiteral("Принтердің желідегі мекенжайы және порты");
}
QString SettingsTextsKk::wholeOrder() const {
    return QStringLiteral("Бүкіл тапсырыс");
}
QString SettingsTextsKk::newPrinter() const {
    return QStringLiteral("Жаңа принтер");
}
QString SettingsTextsKk::screenThemeSoon() const {
    return QStringLiteral("Экран бірнеше минут ішінде немесе келесі іске қосылғанда өзі ауысады");
}
QString SettingsTextsKk::getCode() const {
    return QStringLiteral("Код алу");
}
// A sample of a good device name, a station and a tablet number, and not an instruction.
QString SettingsTextsKk::deviceNameHint() const {
    return QStringLiteral("Пицца, 1-планшет");
}
QString SettingsTextsKk::newDevice() const {
    return QStringLiteral("Жаңа құрылғы");
}
// The 15 minutes are fixed in the text, so a different lifetime for device codes has to be changed
// here too.
QString SettingsTextsKk::codeOnceFor15() const {
    return QStringLiteral("15 минут және бір рет жарамды: оны құрылғыда енгізіңіз");
}
// Explains the choice that printLanguage captions for "GUEST": the language of the site or app the
// order came from. An order taken at the till has no such source and prints in the till's
// language.
QString SettingsTextsKk::printLanguageGuestHint() const {
    return QStringLiteral(
        "Тапсырыс келген сайттың немесе қосымшаның тілі. Кассадағы тапсырыс касса тілінде басылады");
}
QString SettingsTextsKk::printAgentLabel() const {
    return QStringLiteral("Қай компьютер арқылы басып шығарады");
}
QString SettingsTextsKk::printConnectionLabel() const {
    return QStringLiteral("Қалай қосылған");
}
QString SettingsTextsKk::printStationLabel() const {
    return QStringLiteral("Тапсырыстың қай жолдары");
}
QString SettingsTextsKk::printLanguageLabel() const {
    return QStringLiteral("Басып шығару тілі");
}
QString SettingsTextsKk::testPrint() const {
    return QStringLiteral("Сынақ басып шығару");
}
QString SettingsTextsKk::screenTheme() const {
    return QStringLiteral("Экран тақырыбы");
}
QString SettingsTextsKk::usbPrinterChoose() const {
    return QStringLiteral("Табылған принтерді таңдаңыз");
}
QString SettingsTextsKk::printer() const {
    return QStringLiteral("Принтер");
}
QString SettingsTextsKk::printPurposeLabel() const {
    return QStringLiteral("Не басып шығарады");
}
QString SettingsTextsKk::stationSwitchedOff() const {
    return QStringLiteral("Станция өшірілді");
}
QString SettingsTextsKk::stationSwitchedOn() const {
    return QStringLiteral("Станция қосылды");
}
// Tells what switching off does and doesn't do: no dish can be put on the station any more, but
// past sales and reports keep it.
QString SettingsTextsKk::stationOffNote() const {
    return QStringLiteral("Оған тағам қою мүмкін емес. Бұрынғы сатылымдар мен есептерде ол қалады");
}
QString SettingsTextsKk::stationWorks() const {
    return QStringLiteral("Станция жұмыс істейді");
}
QString SettingsTextsKk::stationDescriptionHelp() const {
    return QStringLiteral("Міндетті емес: станцияда не дайындалады, мысалы пицца мен тоқаш");
}
QString SettingsTextsKk::stationOff() const {
    return QStringLiteral("Өшірулі");
}
// Describes what happens when a Kazakh ticket has no Kazakh station name to print: the Russian one
// is used. optionalPaper tells the same rule to the person filling in the field.
QString SettingsTextsKk::stationPaperRu() const {
    return QStringLiteral("қазақша чекте орысша атауы басылады");
}
QString SettingsTextsKk::stationsNotLoaded() const {
    return QStringLiteral("Станцияларды жүктеу мүмкін болмады");
}
QString SettingsTextsKk::noStations() const {
    return QStringLiteral("Әзірге станция жоқ");
}
QString SettingsTextsKk::stationSaved() const {
    return QStringLiteral("Станция сақталды");
}
QString SettingsTextsKk::stationCreated() const {
    return QStringLiteral("Станция құрылды");
}
QString SettingsTextsKk::optionalPaper() const {
    return QStringLiteral("Міндетті емес: онсыз қазақша асхана чегінде орысшасы басылады");
}
QString SettingsTextsKk::stationNameKk() const {
    return QStringLiteral("Қағаз үшін қазақша атауы");
}
QString SettingsTextsKk::stationNameHelp() const {
    return QStringLiteral("Аспаздар станцияны асхана экранында және техкарталарда осылай көреді");
}
// Draws the line between a station and a staff role: a dish reaches a station through its own
// recipe card, so a station is a route for dishes and not a job.
QString SettingsTextsKk::stationsNote() const {
    return QStringLiteral("Станциялар тапсырысты асхана учаскелеріне бөледі: пицца, ыстық цех, жинау. Тағам "
                          "станцияға өз техкартасы бойынша барады. Станция қызметкердің рөлі емес, бағыт.");
}
QString SettingsTextsKk::newStation() const {
    return QStringLiteral("Жаңа станция");
}
QString SettingsTextsKk::stationsTab() const {
    return QStringLiteral("Асхана станциялары");
}
QString SettingsTextsKk::paperKkSaved() const {
    return QStringLiteral("Атаулар сақталды");
}
QString SettingsTextsKk::savePaperKk() const {
    return QStringLiteral("Атауларды сақтау");
}
// The quoted «Қазақша» and «Қонақтың тілі» are the captions printLanguage gives for "KK" and
// "GUEST". networkNameKkNote and kazakhPaperNote quote them as well, so renaming a caption means
// changing all three notes.
QString SettingsTextsKk::paperKazakhNote() const {
    return QStringLiteral("Желі атауы логотипсіз заттаңбада, станция атауы станцияның асхана чегінде және "
                          "«ҚАЙТА ЖАСАУ» чегінде басылады. Қазақша тапсырыс үшін «Қазақша» және «Қонақтың "
                          "тілі» принтері басады. Бос болса: орысшасы басылады");
}
QString SettingsTextsKk::paperKazakhTitle() const {
    return QStringLiteral("Қағаздағы қазақша атаулар");
}
QString SettingsTextsKk::networkNameKk() const {
    return QStringLiteral("Желінің қазақша атауы");
}
QString SettingsTextsKk::networkNameKkNote() const {
    return QStringLiteral("«Қазақша» және «Қонақтың тілі» принтерінде логотипсіз заттаңбада басылады. Бос "
                          "болса: орысшасы басылады");
}
QString SettingsTextsKk::reasonNameKk() const {
    return QStringLiteral("Себебі қазақша");
}
QString SettingsTextsKk::reasonKkSaved() const {
    return QStringLiteral("Қазақша себеп сақталды");
}
QString SettingsTextsKk::noKazakh() const {
    return QStringLiteral("қазақша берілмеген");
}
QString SettingsTextsKk::kazakhPaperNote() const {
    return QStringLiteral(
        "Қазақша тапсырыс үшін «Қазақша» және «Қонақтың тілі» принтері басады. Бос болса: орысшасы басылады");
}
// Explains that the reason's text itself is written to the order and the journal, and that the
// cashier may also enter a reason of their own beside the listed ones.
QString SettingsTextsKk::deliveryReasonsNote() const {
    return QStringLiteral(
        "Мекенжай жеткізу аймақтарынан тыс болғанда касса оларды түймелермен көрсетеді: аймақ қолмен немесе "
        "жеткізудің өз бағасы. Тапсырыс пен журналға себептің мәтіні жазылады, кассирде «Өз нұсқасы» да бар");
}
QString SettingsTextsKk::deliveryReasons() const {
    return QStringLiteral("Аймақтан тыс жеткізу себептері");
}
// The minimum here is 3 characters, while reasonNameLength says 2 for the other reasons. Nothing
// is checked in this class, so each number has to agree with the check that shows the message.
QString SettingsTextsKk::deliveryReasonNameLength() const {
    return QStringLiteral("Себеп атауы: кемінде 3 таңба");
}
// Warns that the write-off choice can't be changed later, because cancellations already made with
// the reason keep it.
QString SettingsTextsKk::writeOffFixed() const {
    return QStringLiteral("Кейін өзгермейді: осы себеппен болған бас тартулар оны сақтайды");
}
QString SettingsTextsKk::withProductWriteOff() const {
    return QStringLiteral("Өнімдерді есептен шығарумен");
}
// Explains both write-off choices under the same words writeOff returns. With write-off, the
// products of items already started count as waste; without it, products go back to stock as long
// as cooking has not begun.
QString SettingsTextsKk::cancelReasonsNote() const {
    return QStringLiteral("Касса мен Zorizezo тапсырысты тек осы тізімдегі себеппен жояды. Есептен "
                          "шығарумен: басталған позициялардың өнімдері қалдыққа кетеді. Есептен шығарусыз: "
                          "тапсырыс дайындала бастағанға дейін өнімдер қоймаға қайтады");
}
QString SettingsTextsKk::cancelReasons() const {
    return QStringLiteral("Бас тарту себептері");
}
QString SettingsTextsKk::addReason() const {
    return QStringLiteral("Себеп қосу");
}
QString SettingsTextsKk::reasonName() const {
    return QStringLiteral("Себеп атауы");
}
QString SettingsTextsKk::newReason() const {
    return QStringLiteral("Жаңа себеп");
}
QString SettingsTextsKk::reasonNameLength() const {
    return QStringLiteral("Себеп атауы: кемінде 2 таңба");
}
// Lists what can be left over at the end of a shift: undelivered orders, cash held by a courier,
// an open till and unfinished station tasks. With anything left, the shift closes only on an
// administrator's confirmation and the remainder goes to «Мәселелер».
QString SettingsTextsKk::shiftCloseCheckNote() const {
    return QStringLiteral(
        "Қызметкер ауысымды аяқтап, өзінде не қалғанын көреді: жеткізілмеген тапсырыстар, курьердегі "
        "қолма-қол ақша, ашық касса, станцияның аяқталмаған тапсырмалары. Бірдеңе қалса, ауысым тек "
        "әкімшінің растауымен жабылады, ал қалдық «Мәселелерге» кетеді");
}
QString SettingsTextsKk::shiftCloseCheck() const {
    return QStringLiteral("Ауысымды тексерумен жабу");
}
QString SettingsTextsKk::discountRuleSaved() const {
    return QStringLiteral("Жеңілдік ережесі сақталды");
}
QString SettingsTextsKk::discountOverPromotion() const {
    return QStringLiteral("Акциясы бар тапсырысқа қолмен жеңілдік");
}
QString SettingsTextsKk::tillRules() const {
    return QStringLiteral("Касса ережелері");
}
QString SettingsTextsKk::saveSeller() const {
    return QStringLiteral("Заңды тұлғаны сақтау");
}
QString SettingsTextsKk::sellerNameHint() const {
    return QStringLiteral("ЖК немесе ЖШС");
}
QString SettingsTextsKk::sellerName() const {
    return QStringLiteral("Сатушының атауы");
}
// Gives the consequence of an empty seller name: the till prints no guest receipt. sellerNote
// states the same rule beside the form, so the two must not drift apart.
QString SettingsTextsKk::sellerMissingText() const {
    return QStringLiteral("Мұнда сатушының атауы болмайынша, касса қонақ чегін баспайды");
}
QString SettingsTextsKk::sellerMissing() const {
    return QStringLiteral("Филиалдың заңды тұлғасы толтырылмаған");
}
QString SettingsTextsKk::sellerNote() const {
    return QStringLiteral("Осы филиалдың чегінде басылатын сатушы. Онсыз қонақ чегі басылмайды");
}
QString SettingsTextsKk::sellerOnReceipt() const {
    return QStringLiteral("Чектегі филиалдың заңды тұлғасы");
}
QString SettingsTextsKk::sellerSaved() const {
    return QStringLiteral("Филиалдың заңды тұлғасы сақталды");
}
// Adds the required length, 12 digits, to the wording of taxId. Both identifiers named here, for a
// company and for a person, have that length.
QString SettingsTextsKk::taxIdFormat() const {
    return QStringLiteral("БСН немесе ЖСН: 12 цифр");
}
QString SettingsTextsKk::wholeOrderOnly() const {
    return QStringLiteral("тек бүкіл тапсырыс");
}
QString SettingsTextsKk::likeName() const {
    return QStringLiteral("Атауы сияқты");
}
QString SettingsTextsKk::newPaymentType() const {
    return QStringLiteral("Жаңа төлем түрі");
}
QString SettingsTextsKk::onTill() const {
    return QStringLiteral("кассада");
}
QString SettingsTextsKk::typeOff() const {
    return QStringLiteral("өшірулі");
}
QString SettingsTextsKk::systemType() const {
    return QStringLiteral("жүйелік");
}
QString SettingsTextsKk::noPaymentTypes() const {
    return QStringLiteral("Төлем түрлері жоқ");
}
QString SettingsTextsKk::newType() const {
    return QStringLiteral("Жаңа түр");
}
// Tells why there is no delete: a type can only be switched off, and payments made with it stay in
// the history. offStaysInHistory repeats this at the switch itself.
QString SettingsTextsKk::paymentTypesIntro() const {
    return QStringLiteral("Касса тек қосулы түрлерді көрсетеді. Түр жойылмайды: оны өшіруге болады, онымен "
                          "төлемдер тарихта қалады.");
}
QString SettingsTextsKk::paymentTypeSaved() const {
    return QStringLiteral("Төлем түрі сақталды");
}
QString SettingsTextsKk::paymentTypeCreated() const {
    return QStringLiteral("Төлем түрі жасалды");
}
QString SettingsTextsKk::offStaysInHistory() const {
    return QStringLiteral("Өшірулі болса: түр өшіріледі, онымен төлемдер тарихта қалады");
}
QString SettingsTextsKk::showOnTill() const {
    return QStringLiteral("Кассада көрсету");
}
QString SettingsTextsKk::combinable() const {
    return QStringLiteral("Басқа төлемдермен біріктіруге болады");
}
QString SettingsTextsKk::byDefault() const {
    return QStringLiteral("Әдепкі бойынша");
}
// The currency sign stands in this label. limitOf adds none, so an amount passed there has to
// bring its own sign if one is to be shown.
QString SettingsTextsKk::orderLimit() const {
    return QStringLiteral("Бір тапсырысқа лимит, ₸");
}
QString SettingsTextsKk::category() const {
    return QStringLiteral("Бап");
}
QString SettingsTextsKk::expenseCategory() const {
    return QStringLiteral("Шығын бабы, міндетті");
}
QString SettingsTextsKk::receiptName() const {
    return QStringLiteral("Чектегі атауы");
}
QString SettingsTextsKk::otherBank() const {
    return QStringLiteral("Басқа банк");
}
QString SettingsTextsKk::terminal() const {
    return QStringLiteral("Терминал");
}
QString SettingsTextsKk::kind() const {
    return QStringLiteral("Түрі");
}
QString SettingsTextsKk::refresh() const {
    return QStringLiteral("Жаңарту");
}
QString SettingsTextsKk::add() const {
    return QStringLiteral("Қосу");
}
QString SettingsTextsKk::name() const {
    return QStringLiteral("Атауы");
}
QString SettingsTextsKk::printerOn() const {
    return QStringLiteral("Қосулы");
}
QString SettingsTextsKk::newCode() const {
    return QStringLiteral("Жаңа код");
}
QString SettingsTextsKk::disconnect() const {
    return QStringLiteral("Ажырату");
}
QString SettingsTextsKk::device() const {
    return QStringLiteral("Құрылғы");
}
// The same word as typeOff, and as stationOff but for the capital. They are separate methods, so
// rewording one place leaves the others as they were.
QString SettingsTextsKk::offLower() const {
    return QStringLiteral("өшірулі");
}
QString SettingsTextsKk::create() const {
    return QStringLiteral("Құру");
}
QString SettingsTextsKk::save() const {
    return QStringLiteral("Сақтау");
}
QString SettingsTextsKk::edit() const {
    return QStringLiteral("Өзгерту");
}
QString SettingsTextsKk::stationNameLabel() const {
    return QStringLiteral("Атауы");
}
QString SettingsTextsKk::description() const {
    return QStringLiteral("Сипаттамасы");
}
QString SettingsTextsKk::taxId() const {
    return QStringLiteral("БСН немесе ЖСН");
}
QString SettingsTextsKk::sellerAddress() const {
    return QStringLiteral("Сатушының мекенжайы");
}
QString SettingsTextsKk::paymentType() const {
    return QStringLiteral("Төлем түрі");
}
// Uses the verb that paymentTypeCreated confirms with. create uses another verb, the one in
// stationCreated, so each button agrees with its own message.
QString SettingsTextsKk::createType() const {
    return QStringLiteral("Жасау");
}
QString SettingsTextsKk::noLimit() const {
    return QStringLiteral("Лимитсіз");
}
// Appends the reason unchanged: "timeout" gives "Принтер басып шығармады: timeout". An empty
// reason would leave the colon hanging, and testFailed is the wording that needs no reason.
QString SettingsTextsKk::testFailedBecause(const QString& reason) const {
    return QStringLiteral("Принтер басып шығармады: ") + reason;
}
QString SettingsTextsKk::addFoundOf(const QString& label) const {
    return QStringLiteral("Принтер қосу · ") + label;
}
// Takes the raw connection code and words it through printConnection: "USB" and "PC-1" give "USB
// кабелімен · «PC-1» компьютері". The code should be one of the three listed there, since any
// other yields an empty caption and the text would open with the separator.
QString SettingsTextsKk::foundVia(const QString& connection, const QString& computer) const {
    return printConnection(connection) + QStringLiteral(" · «") + computer + QStringLiteral("» компьютері");
}
// Differs from installerVersion only in its small first letter, so this one suits the middle of a
// line and the other the start.
QString SettingsTextsKk::versionIs(const QString& version) const {
    return QStringLiteral("нұсқа ") + version;
}
QString SettingsTextsKk::installerVersion(const QString& version) const {
    return QStringLiteral("Нұсқа ") + version;
}
// The same name goes in twice: first as the computer connected now, then as the one that will be
// disconnected once the code is entered on another computer. Both places must receive the same
// value, or the warning would contradict itself.
QString SettingsTextsKk::replacesComputer(const QString& name) const {
    return QStringLiteral("Филиалға «") + name +
           QStringLiteral(
               "» компьютері қосылған. Кодты басқа компьютерде енгізсеңіз, филиал соның арқылы жұмыс "
               "істейді, ал «") +
           name + QStringLiteral("» ажыратылады");
}
// The grammatical ending sits on the noun after the quotes, so the name goes in unchanged whatever
// letter it ends with. The other texts that put a noun after a quoted name work the same way.
QString SettingsTextsKk::stationOf(const QString& name) const {
    return QStringLiteral("«") + name + QStringLiteral("» станциясы");
}
QString SettingsTextsKk::onlyStation(const QString& name) const {
    return QStringLiteral("«") + name + QStringLiteral("» станциясы ғана");
}
QString SettingsTextsKk::disconnectOf(const QString& name) const {
    return QStringLiteral("«") + name + QStringLiteral("» ажырату");
}
QString SettingsTextsKk::screenThemeOf(const QString& name) const {
    return QStringLiteral("Экран тақырыбы · ") + name;
}
// What follows the colon is the name passed in, not the code: this is a heading that tells whose
// code is shown.
QString SettingsTextsKk::pairingCodeOf(const QString& name) const {
    return QStringLiteral("Қосылу коды: ") + name;
}
// Takes a theme code and not a caption: "LIGHT" gives "тақырыбы: ашық".
QString SettingsTextsKk::themeIs(const QString& code) const {
    // Lower case is applied to the caption after the choice is made. Lowering the code first would
    // break the match, because screenThemeName compares with "LIGHT" exactly.
    return QStringLiteral("тақырыбы: ") + screenThemeName(code).toLower();
}
QString SettingsTextsKk::printLanguage(const QString& code) const {
    // Built on the first call and kept for the life of the program. C++ guarantees that this
    // initialisation happens once even with several threads, and later calls only read the table.
    static const TextMap labels{
        {QStringLiteral("KK"), QStringLiteral("Қазақша")},
        {QStringLiteral("GUEST"), QStringLiteral("Қонақтың тілі")},
    };
    // A missing code yields an empty optional, and value_or turns it into the fallback: "GUEST"
    // gives "Қонақтың тілі", "RU" gives "Русский". That fallback is the language's own name, not a
    // Kazakh word for it.
    return labels.value(code).value_or(QStringLiteral("Русский"));
}
// An unlisted code gives an empty string, not a guess, so a new purpose stays without a caption
// until a row is added here.
QString SettingsTextsKk::printPurpose(const QString& code) const {
    static const TextMap labels{
        {QStringLiteral("KITCHEN"), QStringLiteral("Асхана")},
        {QStringLiteral("RECEIPT"), QStringLiteral("Қонақ чегі")},
        {QStringLiteral("LABEL"), QStringLiteral("Дайындама заттаңбалары")},
    };
    return labels.value(code).value_or(QString());
}
// Also supplies the first half of foundVia, so a change of wording here shows in the list of found
// printers too.
QString SettingsTextsKk::printConnection(const QString& code) const {
    static const TextMap labels{
        {QStringLiteral("NETWORK"), QStringLiteral("Жергілікті желі арқылы")},
        {QStringLiteral("USB"), QStringLiteral("USB кабелімен")},
        {QStringLiteral("FILE"), QStringLiteral("Қалта")},
    };
    return labels.value(code).value_or(QString());
}
QString SettingsTextsKk::screenThemeName(const QString& code) const {
    // The comparison is exact and case-sensitive: "light" or an empty code falls to the dark
    // caption. The u"" literal is compared directly, without building a QString for it.
    return code == u"LIGHT" ? QStringLiteral("Ашық") : QStringLiteral("Қараңғы");
}
// An unlisted kind still gets a usable caption, the general word that device returns. The caption
// for "BRANCH_EDGE" is the same as branchComputer and should be reworded together with it.
QString SettingsTextsKk::deviceKind(const QString& code) const {
    static const TextMap labels{
        {QStringLiteral("KDS_STATION"), QStringLiteral("Станция экраны")},
        {QStringLiteral("ASSEMBLY"), QStringLiteral("Жинау экраны")},
        {QStringLiteral("STATUS_BOARD"), QStringLiteral("Қонақтарға арналған табло")},
        {QStringLiteral("PRINT_AGENT"), QStringLiteral("Басып шығару агенті")},
        {QStringLiteral("BRANCH_EDGE"), QStringLiteral("Филиал компьютері")},
        {QStringLiteral("CHECKIN_POINT"), QStringLiteral("Белгілеу нүктесі")},
        {QStringLiteral("POS_TILL"), QStringLiteral("Кассалық құрылғы")},
    };
    return labels.value(code).value_or(QStringLiteral("Құрылғы"));
}
QString SettingsTextsKk::stationKkOf(const QString& name) const {
    return QStringLiteral("«") + name + QStringLiteral("» станциясы қазақша");
}
// Returns the short form of the choice, in the words cancelReasonsNote uses to explain it.
// withProductWriteOff is the longer wording that also names the products.
QString SettingsTextsKk::writeOff(bool on) const {
    return on ? QStringLiteral("Есептен шығарумен") : QStringLiteral("Есептен шығарусыз");
}
// The flag is the state after the switch: true confirms that the check is now on, false that it is
// now off.
QString SettingsTextsKk::shiftCloseCheckSwitched(bool on) const {
    return on ? QStringLiteral("Ауысымды жабу тексерісі қосылды")
              : QStringLiteral("Ауысымды жабу тексерісі өшірілді");
}
// The fallback is the strictest of the three notes, so an empty or misspelt code reads as a ban on
// the manual discount and never as permission.
QString SettingsTextsKk::discountOverPromotionNote(const QString& code) const {
    static const TextMap notes{
        {QStringLiteral("ALLOW"), QStringLiteral("Кассир жеңілдікті өзі береді")},
        {QStringLiteral("CONFIRM"),
         QStringLiteral("Әкімші растайды: кассада PIN-код немесе Zorizezo-те сұрау")},
    };
    return notes.value(code).value_or(QStringLiteral("Акциясы бар тапсырысқа қолмен жеңілдік берілмейді"));
}
QString SettingsTextsKk::limitOf(const QString& amount) const {
    return QStringLiteral("лимиті ") + amount;
}
QString SettingsTextsKk::categoryOf(const QString& name) const {
    return QStringLiteral("«") + name + QStringLiteral("» бабы");
}
// The name stands without quotes and the mark follows in brackets. The blank before the bracket
// belongs to the literal, so "Жарнама" becomes "Жарнама (өшірілген)".
QString SettingsTextsKk::switchedOffCategory(const QString& name) const {
    return name + QStringLiteral(" (өшірілген)");
}
QString SettingsTextsKk::kindIs(const QString& caption) const {
    return QStringLiteral("Түрі: ") + caption;
}
// "CASH" gives "Қолма-қол", while an unlisted "VOUCHER" comes back as "VOUCHER", so a new kind
// stays visible on screen instead of leaving a blank.
QString SettingsTextsKk::paymentKind(const QString& code) const {
    static const TextMap labels{
        {QStringLiteral("CASH"), QStringLiteral("Қолма-қол")},
        {QStringLiteral("CARD"), QStringLiteral("Карта немесе терминал")},
        {QStringLiteral("ONLINE"), QStringLiteral("Онлайн төлем")},
        {QStringLiteral("AGGREGATOR"), QStringLiteral("Агрегатор төлемі")},
        {QStringLiteral("NO_REVENUE"), QStringLiteral("Түсімсіз")},
        {QStringLiteral("PAYROLL"), QStringLiteral("Жалақы есебінен")},
    };
    return labels.value(code).value_or(code);
}
// Covers the same six codes as paymentKind. The two tables are separate, so a new kind needs a row
// in both; with a row only there it would have a name but no explanation.
QString SettingsTextsKk::paymentKindHint(const QString& code) const {
    static const TextMap hints{
        {QStringLiteral("CASH"), QStringLiteral("Ақша оны қабылдаған филиалдың кассасына түседі")},
        {QStringLiteral("CARD"),
         QStringLiteral("Қонақ терминалда төлейді, кассир төлемді бір түймемен белгілейді")},
        {QStringLiteral("ONLINE"), QStringLiteral("Сайтта немесе қосымшада төлеу")},
        {QStringLiteral("AGGREGATOR"), QStringLiteral("Тапсырысты агрегатор төлейді")},
        {QStringLiteral("NO_REVENUE"),
         QStringLiteral("Тапсырыс 0 түсіммен жабылады, тағамдар шығын бабына есептен "
                        "шығарылады. Себеп пен құқық керек")},
        {QStringLiteral("PAYROLL"),
         QStringLiteral("Қызметкер жалақы есебінен тамақтанады: түсім бар, ақша оның қарызына айналады")},
    };
    return hints.value(code).value_or(QString());
}
// Gives the same result as stationOf: "Пицца" becomes "«Пицца» станциясы". Both exist as separate
// texts, so a change meant for every place has to be made in both, and onlyStation builds on the
// same phrase by hand.
QString SettingsTextsKk::stationNamed(const QString& name) const {
    return QStringLiteral("«") + name + QStringLiteral("» станциясы");
}
// Only puts the prefix before the text, so it needs a text that is not empty; noKazakh is the
// wording for a name with no Kazakh form.
QString SettingsTextsKk::inKazakh(const QString& text) const {
    return QStringLiteral("қазақша: ") + text;
}
// Uses the noun of account with the ending it takes after a name, so a new word for the account
// means changing both.
QString SettingsTextsKk::accountOf(const QString& name) const {
    return QStringLiteral("«") + name + QStringLiteral("» шоты");
}

// Worded here: texts the screens show that no quoted wording gives.
QString SettingsTextsKk::account() const {
    return QStringLiteral("Шот");
}
