/*
 * Supplies the Kazakh wording of the application's interface, as const methods that either return
 * a fixed sentence, translate a key through a table or build a sentence around a value. Texts
 * shared more widely come from common(), and whole groups of texts come from getters generated by
 * a macro. The keyed methods keep their tables as function-local constants, built on the first
 * call and only read afterwards, so no order of calls is needed. Callers pass internal keys such
 * as "till-approvals" to the table methods, but ready display text to the methods that build
 * sentences. Several sentences quote other labels as plain text, so a renamed label has to be
 * changed there by hand as well.
 */
#include "i18n/common/strings_kk.h"

#include "i18n/tabro_strings.h"

#include <QHash>

namespace {} // namespace

// common() repeats this code as its own literal instead of calling langCode(), so a change here
// has to be made there too.
QString KkStrings::langCode() const {
    return QStringLiteral("kk");
}
// The Strings:: qualifier is what reaches the base class version; an unqualified appTitle() would
// call this method again without end. The title therefore isn't translated here, while the app
// name inside the phone sentences below is written out by hand and doesn't follow a change of the
// title.
QString KkStrings::appTitle() const {
    return Strings::appTitle();
}
// Returns a reference to an object it does not create or own. lockedFor() takes its minutes phrase
// from here.
const TabroStrings& KkStrings::common() const {
    return TabroStrings::forLanguage(QStringLiteral("kk"));
}

// Expanded once for each entry of STRINGS_GROUPS, giving one getter per group. The entry's four
// arguments must be accepted, but only the getter name and the Kazakh type matter here. The static
// object is built on the first call, with thread-safe initialisation guaranteed by C++11, and
// lives until the program ends, so the returned reference stays valid. Because the object is const
// and has no initialiser, the type Kk must be one that can be default-constructed as const.
#define STRINGS_GROUP_DEFINE_KK(getter, Ru, Kk, fixed)                                                       \
    const Kk& KkStrings::getter() const {                                                                    \
        static const Kk texts;                                                                               \
        return texts;                                                                                        \
    }
// A group added to the list gets its getter here without further edits, provided its Kazakh type
// is visible through the includes above.
STRINGS_GROUPS(STRINGS_GROUP_DEFINE_KK)
#undef STRINGS_GROUP_DEFINE_KK

QString KkStrings::sectionsOfYourRole() const {
    return QStringLiteral("Сіздің рөліңізге арналған бөлімдер");
}
// Same words as navHelpTitle(), held as a separate literal: changing one leaves the other as it
// was.
QString KkStrings::navSetUp() const {
    return QStringLiteral("Бүйір жолағын баптау");
}
QString KkStrings::navHelpTitle() const {
    return QStringLiteral("Бүйір жолағын баптау");
}
// Adjacent literals are joined with nothing between them, so the space that ends a piece is what
// separates the sentences. The text states the pin limit as the number 5 and quotes the «Тағы»
// label of moreActions(); neither is derived, so both must be edited if the limit or the label
// changes.
QString KkStrings::navHelpOrder() const {
    return QStringLiteral("Ретін ауыстыру үшін топтар мен бөлімдерді сол жақтағы тұтқасынан сүйреңіз. "
                          "Түйреуіш бөлімді жоғарыға бекітеді, 5-ке дейін. Көз бөлімді жасырады: ол «Тағы» "
                          "ішінде және іздеуде қалады. Топтың жанындағы көрсеткі оны жияды.");
}
// Explains what a user can't change: a section keeps its group, and a group keeps its name, so
// that people can direct each other by phone using the same words.
QString KkStrings::navHelpSame() const {
    return QStringLiteral(
        "Бөлімді басқа топқа ауыстыруға, топтың атын өзгертуге болмайды: желідегі барлық адамда бөлімдер "
        "бірдей аталып, бірдей орында тұрады, телефонмен «Қоймаға кір» деп айтуға болады.");
}
// Makes three promises to the user: the layout is stored under their name and is the same on phone
// and computer, it does not affect access, and the quoted reset command restores the order set for
// their role. A change to any of these behaviours makes the sentence untrue.
QString KkStrings::navHelpYours() const {
    return QStringLiteral(
        "Баптау сіздікі: ол сіздің атыңызда сақталады, телефонда да, компьютерде де бірдей. Қолжетімділікке "
        "әсер етпейді. «Бұрынғыдай қайтару» желі сіздің рөліңізге белгілеген ретті қояды.");
}
// The count is part of the sentence: the first two pinned sections go to the bottom menu, out of
// the up to five that navHelpOrder() allows.
QString KkStrings::navPhoneNote() const {
    return QStringLiteral("Алғашқы екі бекітілген бөлім төменгі мәзірге шығады");
}
QString KkStrings::searchTitle() const {
    return QStringLiteral("Іздеу");
}
QString KkStrings::searchStart() const {
    return QStringLiteral("Жаза бастаңыз: бөлім, құжат нөмірі, тауар немесе техкарта");
}
// Means that the search ran and matched nothing, so it advises other words. A search that could
// not load has searchFailed(), which advises checking the connection instead.
QString KkStrings::searchNothing() const {
    return QStringLiteral("Ештеңе табылмады. Сөздің бір бөлігін немесе құжат нөмірін жазып көріңіз");
}
QString KkStrings::searchFailed() const {
    return QStringLiteral("Жүктелмеді. Интернетті тексеріп, қайта көріңіз");
}
QString KkStrings::validationFailed() const {
    return QStringLiteral("Енгізілген деректерді тексеріңіз");
}
QString KkStrings::searchOnlyYours() const {
    return QStringLiteral("Тек сізге қолжетімдіні іздейді");
}
QString KkStrings::searchRecipe() const {
    return QStringLiteral("Тағам техкартасы");
}
// «ЖФ» abbreviates the Kazakh for semi-finished goods. The lower-case form is listed in
// searchWords() under "cooking", next to its Russian counterpart.
QString KkStrings::searchSemiRecipe() const {
    return QStringLiteral("ЖФ техкартасы");
}
// Speaks of favourites rather than pinning, as searchUnpin() and the "favourites" heading in
// searchGroup() do; the three should keep the same word.
QString KkStrings::searchPin() const {
    return QStringLiteral("Таңдаулыларға қосу");
}
QString KkStrings::searchUnpin() const {
    return QStringLiteral("Таңдаулылардан алып тастау");
}
QString KkStrings::searchPinned() const {
    return QStringLiteral("Бөлім");
}
QString KkStrings::periodPickerTitle() const {
    return QStringLiteral("Қашан");
}
QString KkStrings::placeNothing() const {
    return QStringLiteral("Ештеңе табылмады");
}
// Tells the user to choose a single branch, so it fits a screen that can't show a city or the
// whole network.
QString KkStrings::placeBranchOnly() const {
    return QStringLiteral("Бұл экран бір филиалды көрсетеді: оны таңдаңыз");
}
QString KkStrings::networkWord() const {
    return QStringLiteral("Желі");
}
QString KkStrings::wholeNetwork() const {
    return QStringLiteral("Бүкіл желі");
}
QString KkStrings::yourCity() const {
    return QStringLiteral("Сіздің қалаңыз");
}
QString KkStrings::yourBranches() const {
    return QStringLiteral("Сіздің филиалдарыңыз");
}
QString KkStrings::branchWord() const {
    return QStringLiteral("Филиал");
}
QString KkStrings::placeElsewhereText() const {
    return QStringLiteral("Сандар барлық жерде бірдей болуы үшін экран бір жерде жүргізіледі");
}
QString KkStrings::profile() const {
    return QStringLiteral("Профиль");
}
// Also tells the user to sign in again on other devices, so it is accurate only where a password
// change ends the sessions there.
QString KkStrings::passwordChanged() const {
    return QStringLiteral("Құпиясөз өзгертілді. Басқа құрылғыларда қайта кіріңіз");
}
QString KkStrings::logout() const {
    return QStringLiteral("Шығу");
}
QString KkStrings::openOnPhoneHint() const {
    return QStringLiteral("Телефон камерасын немесе Ovelka Zorizezo қосымшасын кодқа бағыттаңыз: телефон "
                          "сіздің атыңызбен, сол құқықтармен кіреді.");
}
QString KkStrings::phoneCodeExpired() const {
    return QStringLiteral("Кодтың мерзімі өтті. Жаңасын көрсетіңіз");
}
QString KkStrings::phoneCodeNew() const {
    return QStringLiteral("Жаңа код");
}
// A complete sentence, saying that the code opens in the phone's browser and that the download
// links are there too. phoneNoApp() ends in a colon instead and needs the links placed right after
// it.
QString KkStrings::phoneNoAppWeb() const {
    return QStringLiteral(
        "Қосымша жоқ па? Код Zorizezo-ті телефон браузерінде ашады, жүктеу сілтемелері де сонда.");
}
QString KkStrings::phoneNoApp() const {
    return QStringLiteral("Қосымша жоқ па? Ovelka Zorizezo жүктеп алыңыз:");
}
QString KkStrings::signInHint() const {
    return QStringLiteral("Телефон нөміріңіз бен құпиясөзіңізбен кіріңіз");
}
QString KkStrings::noBranches() const {
    return QStringLiteral("Сіздің қолжетімділік аймағыңызда филиал жоқ");
}
QString KkStrings::offline() const {
    return QStringLiteral("Байланыс жоқ. Интернет пайда болғанда қайталаңыз");
}
// For an operation whose result is unknown: it may have gone through, so the user is told to
// refresh before sending again. unknownError() says plainly that it did not work and invites a
// retry, which could lead to a duplicate if used in this case.
QString KkStrings::outcomeUnknown() const {
    return QStringLiteral(
        "Сервер операцияны растамады: ол өтіп кетуі мүмкін. Қайта жібермес бұрын деректерді жаңартыңыз");
}
// Unlike outcomeUnknown(), this one promises that sending again won't carry the operation out
// twice. It is true only where the resend is recognised as the same operation, not submitted as a
// new one. The two choices it offers, checking the list or resending, have their labels in
// keptCheck() and keptResend().
QString KkStrings::keptUnanswered() const {
    return QStringLiteral("Бұл операция бұрын жіберілген, бірақ сервер жауап бермеді: ол өтіп кетуі мүмкін. "
                          "Тізімді тексеріңіз немесе қайта жіберіңіз: ол екі рет өтпейді");
}
QString KkStrings::keptCheck() const {
    return QStringLiteral("Тексеру");
}
QString KkStrings::keptResend() const {
    return QStringLiteral("Қайта жіберу");
}
QString KkStrings::serverUnavailable() const {
    return QStringLiteral("Сервер уақытша қолжетімсіз. Сәлден кейін қайталаңыз");
}
QString KkStrings::unknownError() const {
    return QStringLiteral("Болмады. Қайталап көріңіз");
}
QString KkStrings::unclearAnswer() const {
    return QStringLiteral("Жауап түсініксіз, деректерді жаңартыңыз");
}
// States that nothing was saved and names the cause, another open copy of the program holding the
// data. storeFailed() makes the same statement without a cause. Neither fits a write that was
// partly kept.
QString KkStrings::storeBusy() const {
    return QStringLiteral("Бағдарламаның басқа ашық көшірмесі жауап бермейді және осы компьютердегі деректерді "
                          "ұстап тұр. Ештеңе сақталмады: оны жабып, қайталаңыз");
}
QString KkStrings::storeFailed() const {
    return QStringLiteral("Осы компьютерге деректерді жазу мүмкін болмады. Ештеңе сақталмады, қайталаңыз");
}
QString KkStrings::noRights() const {
    return QStringLiteral("Бұл бөлімге құқық жоқ");
}
// Says that the data has already been refreshed, so the refresh has to come before this message is
// shown.
QString KkStrings::operationRecorded() const {
    return QStringLiteral("Алдыңғы операция жазылып қойған: деректер жаңартылды, оларды тексеріңіз");
}
QString KkStrings::newOperation() const {
    return QStringLiteral("Жаңа операция");
}
// Gives no waiting time; lockedFor() and lockedMinutes() are the forms for a known number of
// minutes.
QString KkStrings::lockedLater() const {
    return QStringLiteral("Әрекет тым көп, кейінірек қайталаңыз");
}
// The first of three separate address messages: this one for no address, serverAddressMalformed()
// for text that does not look like an address, and serverAddressCleartext() for an unprotected
// connection to a computer outside the branch. Only the last two send the user to the
// administrator.
QString KkStrings::serverAddressEmpty() const {
    return QStringLiteral("Филиал компьютерінің мекенжайын көрсетіңіз");
}
QString KkStrings::serverAddressMalformed() const {
    return QStringLiteral("Бұл филиал компьютерінің мекенжайына ұқсамайды. Әкімшіден тексеріңіз");
}
QString KkStrings::serverAddressCleartext() const {
    return QStringLiteral("Қорғалған қосылымсыз тек филиал ішіндегі компьютермен жұмыс істеуге болады. "
                          "Мекенжайды әкімшіден тексеріңіз");
}
QString KkStrings::confirm() const {
    return QStringLiteral("Растау");
}
QString KkStrings::reasonLabel() const {
    return QStringLiteral("Себеп");
}
QString KkStrings::unsavedTitle() const {
    return QStringLiteral("Өзгерістер сақталмаған");
}
// Warns that leaving loses the edits on the card. The matching answers are discardChanges(), which
// reads "Don't save", and stayOnCard(), which reads "Stay".
QString KkStrings::unsavedText() const {
    return QStringLiteral("Қазір кетсеңіз, карточкадағы өзгерістер жоғалады.");
}
QString KkStrings::discardChanges() const {
    return QStringLiteral("Сақтамау");
}
QString KkStrings::stayOnCard() const {
    return QStringLiteral("Қалу");
}
QString KkStrings::hintClose() const {
    return QStringLiteral("Түсінікті");
}
// navHelpOrder() quotes this word to say where hidden sections are found.
QString KkStrings::moreActions() const {
    return QStringLiteral("Тағы");
}
QString KkStrings::todayNote() const {
    return QStringLiteral("Бүгін сізден не күтеді: өз жұмысыңыз және сіз басқаларға жібергеніңіз");
}
// Reads "Open", so the user is told to expect opening, not immediate posting.
QString KkStrings::todayPost() const {
    return QStringLiteral("Ашу");
}
// Explains why these documents can only be viewed: somebody else posts them.
QString KkStrings::todaySentNote() const {
    return QStringLiteral("Бұл құжаттарды басқа адам өткізеді: оларды тек қарауға болады");
}
QString KkStrings::todayNothing() const {
    return QStringLiteral("Бүгін сізді ештеңе күтпейді");
}
QString KkStrings::todayNothingHint() const {
    return QStringLiteral("Жаңа құжат немесе сұрау келсе, ол осында пайда болады");
}
QString KkStrings::waitingPartlyTitle() const {
    return QStringLiteral("Бәрі жүктелген жоқ");
}
// Covers a partial load and promises that the list will update by itself, so no action is asked of
// the user. When no decisions could be loaded, waitingNotLoaded() asks them to check the
// connection.
QString KkStrings::waitingPartlyText() const {
    return QStringLiteral("Шешімдердің бір бөлігі әзірге көрінбейді. Тізім өздігінен жаңарады");
}
QString KkStrings::waitingNotLoaded() const {
    return QStringLiteral("Шешімдер жүктелмеді. Байланысты тексеріңіз");
}
QString KkStrings::waitingDone() const {
    return QStringLiteral("Жауап жазылды");
}
QString KkStrings::waitingReturned() const {
    return QStringLiteral("Тапсырылмады");
}
// Gives the compact name of a section, where sectionTitle() gives the fuller heading: "overview"
// is «Желіге шолу» here but «Басқару орталығы» there, and "settings" is «Желі» against «Желі
// баптаулары». Both tables hold the same 35 keys, so a new section needs an entry in each.
// sectionTab() also relies on this method for keys it does not list itself.
QString KkStrings::sectionName(const QString& key) const {
    // Built once, on the first call, and shared by later calls. Keys must match exactly, including
    // case and hyphens. Should a key be listed twice, QHash keeps the later text.
    static const QHash<QString, QString> table{
        {QStringLiteral("today"), QStringLiteral("Бүгін")},
        {QStringLiteral("decisions"), QStringLiteral("Шешімдер")},
        {QStringLiteral("overview"), QStringLiteral("Желіге шолу")},
        {QStringLiteral("problems"), QStringLiteral("Мәселелер")},
        {QStringLiteral("reports"), QStringLiteral("Есептер")},
        {QStringLiteral("delivery"), QStringLiteral("Жеткізу")},
        {QStringLiteral("couriers"), QStringLiteral("Курьерлер")},
        {QStringLiteral("zones"), QStringLiteral("Аймақтар")},
        {QStringLiteral("orders"), QStringLiteral("Тапсырыстар")},
        {QStringLiteral("preorders"), QStringLiteral("Алдын ала тапсырыстар")},
        {QStringLiteral("till-approvals"), QStringLiteral("Сұраулар")},
        {QStringLiteral("menu"), QStringLiteral("Мәзір")},
        {QStringLiteral("stock"), QStringLiteral("Тауарлар мен қоймалар")},
        {QStringLiteral("purchase"), QStringLiteral("Сатып алу")},
        {QStringLiteral("staff"), QStringLiteral("Қызметкерлер")},
        {QStringLiteral("money"), QStringLiteral("Қаржы")},
        {QStringLiteral("pnl"), QStringLiteral("Пайда мен шығын")},
        {QStringLiteral("payroll"), QStringLiteral("Жалақы")},
        {QStringLiteral("approvals"), QStringLiteral("Келісу")},
        {QStringLiteral("customers"), QStringLiteral("Қонақтар")},
        {QStringLiteral("tasks"), QStringLiteral("Тапсырмалар")},
        {QStringLiteral("ratings"), QStringLiteral("Бағалар")},
        {QStringLiteral("messages"), QStringLiteral("Хабарламалар")},
        {QStringLiteral("promo"), QStringLiteral("Акциялар")},
        {QStringLiteral("banners"), QStringLiteral("Баннерлер")},
        {QStringLiteral("integrations"), QStringLiteral("Интеграциялар")},
        {QStringLiteral("branch"), QStringLiteral("Филиал және құрылғылар")},
        {QStringLiteral("hours"), QStringLiteral("Жұмыс уақыты")},
        {QStringLiteral("calendar"), QStringLiteral("Күнтізбе")},
        {QStringLiteral("rules"), QStringLiteral("Ережелер")},
        {QStringLiteral("modules"), QStringLiteral("Модульдер")},
        {QStringLiteral("devices"), QStringLiteral("Құрылғылар")},
        {QStringLiteral("notifications"), QStringLiteral("Хабарландырулар")},
        {QStringLiteral("settings"), QStringLiteral("Желі")},
        {QStringLiteral("journal"), QStringLiteral("Оқиғалар журналы")},
    };
    // The key doubles as the fallback, so a section without an entry shows its internal key
    // instead of a blank.
    return textsLookup(table, key, key);
}

// The longer counterpart of sectionName(). Many texts are equal in both tables, such as "orders"
// and "money", but they are separate literals, so rewording a section usually means editing both.
QString KkStrings::sectionTitle(const QString& key) const {
    static const QHash<QString, QString> table{
        {QStringLiteral("today"), QStringLiteral("Бүгін")},
        {QStringLiteral("decisions"), QStringLiteral("Шешімдер")},
        {QStringLiteral("overview"), QStringLiteral("Басқару орталығы")},
        {QStringLiteral("problems"), QStringLiteral("Мәселелер орталығы")},
        {QStringLiteral("reports"), QStringLiteral("Есептер")},
        {QStringLiteral("delivery"), QStringLiteral("Диспетчерлік")},
        {QStringLiteral("couriers"), QStringLiteral("Курьерлер")},
        {QStringLiteral("zones"), QStringLiteral("Жеткізу аймақтары")},
        {QStringLiteral("orders"), QStringLiteral("Тапсырыстар")},
        {QStringLiteral("preorders"), QStringLiteral("Алдын ала тапсырыстар")},
        {QStringLiteral("till-approvals"), QStringLiteral("Касса сұраулары")},
        {QStringLiteral("menu"), QStringLiteral("Мәзір")},
        {QStringLiteral("stock"), QStringLiteral("Тауарлар мен қоймалар")},
        {QStringLiteral("purchase"), QStringLiteral("Сатып алу")},
        {QStringLiteral("staff"), QStringLiteral("Қызметкерлер")},
        {QStringLiteral("money"), QStringLiteral("Қаржы")},
        {QStringLiteral("pnl"), QStringLiteral("Пайда мен шығын")},
        {QStringLiteral("payroll"), QStringLiteral("Жалақы")},
        {QStringLiteral("approvals"), QStringLiteral("Келісу")},
        {QStringLiteral("customers"), QStringLiteral("Қонақтар")},
        {QStringLiteral("tasks"), QStringLiteral("Қонақтар бойынша тапсырмалар")},
        {QStringLiteral("ratings"), QStringLiteral("Бағалар мен карта")},
        {QStringLiteral("messages"), QStringLiteral("Қонақтардың хабарламалары")},
        {QStringLiteral("promo"), QStringLiteral("Акциялар мен промокодтар")},
        {QStringLiteral("banners"), QStringLiteral("Басты беттегі баннерлер")},
        {QStringLiteral("integrations"), QStringLiteral("Интеграциялар")},
        {QStringLiteral("branch"), QStringLiteral("Филиал және құрылғылар")},
        {QStringLiteral("hours"), QStringLiteral("Жұмыс уақыты")},
        {QStringLiteral("calendar"), QStringLiteral("Желі күнтізбесі")},
        {QStringLiteral("rules"), QStringLiteral("Жұмыс ережелері")},
        {QStringLiteral("modules"), QStringLiteral("Желі модульдері")},
        {QStringLiteral("devices"), QStringLiteral("Құрылғылар")},
        {QStringLiteral("notifications"), QStringLiteral("Хабарландырулар")},
        {QStringLiteral("settings"), QStringLiteral("Желі баптаулары")},
        {QStringLiteral("journal"), QStringLiteral("Оқиғалар журналы")},
    };
    return textsLookup(table, key, key);
}

// Returns an optional, not a fallback text, so the caller can tell that a section has no short
// form and choose a replacement. A short form isn't always a cut of the full name: "preorders"
// shortens to «Алдын ала», while "staff" gets the different word «Ұжым».
std::optional<QString> KkStrings::sectionShort(const QString& key) const {
    static const QHash<QString, QString> table{
        {QStringLiteral("orders"), QStringLiteral("Тапсырыс")},
        {QStringLiteral("preorders"), QStringLiteral("Алдын ала")},
        {QStringLiteral("staff"), QStringLiteral("Ұжым")},
        {QStringLiteral("branch"), QStringLiteral("Филиал")},
        {QStringLiteral("stock"), QStringLiteral("Қоймалар")},
    };
    return textsFind(table, key);
}

// These keys name groups of sections, a separate set from the section keys above. An unlisted
// group shows its key.
QString KkStrings::sectionGroup(const QString& key) const {
    static const QHash<QString, QString> table{
        {QStringLiteral("network"), QStringLiteral("Желі")},
        {QStringLiteral("city-today"), QStringLiteral("Бүгінгі қала")},
        {QStringLiteral("branches"), QStringLiteral("Филиалдар")},
        {QStringLiteral("accounting"), QStringLiteral("Есеп")},
        {QStringLiteral("people"), QStringLiteral("Адамдар")},
        {QStringLiteral("guests"), QStringLiteral("Қонақтар")},
        {QStringLiteral("setup"), QStringLiteral("Баптаулар")},
        {QStringLiteral("watch"), QStringLiteral("Тек қарау")},
    };
    return textsLookup(table, key, key);
}

// Lists only the tabs whose label differs from the section name or that are not sections at all.
// "zones" gives «Жеткізу аймақтары» from this table, while "orders" is missing here and gets
// «Тапсырыстар» from sectionName(). "shiftQr" and "waiting" are unknown to sectionName(), so
// without their entries the raw key would appear.
QString KkStrings::sectionTab(const QString& key) const {
    static const QHash<QString, QString> table{
        {QStringLiteral("branch"), QStringLiteral("Филиал")},
        {QStringLiteral("till-approvals"), QStringLiteral("Касса сұраулары")},
        {QStringLiteral("zones"), QStringLiteral("Жеткізу аймақтары")},
        {QStringLiteral("shiftQr"), QStringLiteral("Ауысым QR коды")},
        {QStringLiteral("waiting"), QStringLiteral("Жауап күтеді")},
    };
    // The fallback is an ordinary argument, so sectionName() runs on each call, even when this
    // table has the key. A key found in neither table comes back unchanged.
    return textsLookup(table, key, sectionName(key));
}

// Headings for the groups of search results.
QString KkStrings::searchGroup(const QString& key) const {
    static const QHash<QString, QString> table{
        {QStringLiteral("recent"), QStringLiteral("Соңғылар")},
        {QStringLiteral("favourites"), QStringLiteral("Таңдаулылар")},
        {QStringLiteral("actions"), QStringLiteral("Әрекеттер")},
        {QStringLiteral("sections"), QStringLiteral("Бөлімдер")},
        {QStringLiteral("documents"), QStringLiteral("Құжаттар")},
        {QStringLiteral("items"), QStringLiteral("Тауарлар")},
        {QStringLiteral("recipes"), QStringLiteral("Технологиялық карталар")},
        {QStringLiteral("orders"), QStringLiteral("Тапсырыстар")},
        {QStringLiteral("guests"), QStringLiteral("Қонақтар")},
        {QStringLiteral("dishes"), QStringLiteral("Тағамдар")},
        {QStringLiteral("suppliers"), QStringLiteral("Жеткізушілер")},
    };
    // The fallback here is the heading for employees, not the key. That group has no entry of its
    // own, and an unlisted or misspelt key is also headed «Қызметкерлер», so a new group must be
    // added to the table to get its own heading.
    return textsLookup(table, key, QStringLiteral("Қызметкерлер"));
}

// Gives lists of search words separated by spaces, not sentences for display. They mix Kazakh with
// Russian and abbreviations, so that "pnl", for example, carries «опиу» as well as «пайда». The
// keys go beyond sections: "inventory" and "siteOffer" have no entry in sectionName().
QString KkStrings::searchWords(const QString& key) const {
    static const QHash<QString, QString> table{
        {QStringLiteral("inventory"), QStringLiteral("ревизия ревизии инвентаризация санақ")},
        {QStringLiteral("receipts"), QStringLiteral("приход приходы приходная кіріс")},
        {QStringLiteral("cooking"),
         QStringLiteral("производство заготовки полуфабрикаты пф өндіріс жф дайындау")},
        {QStringLiteral("recipes"), QStringLiteral("техкарта техкарталар рецепт рецептура")},
        {QStringLiteral("tillShifts"), QStringLiteral("смены кассы ауысым")},
        {QStringLiteral("pnl"), QStringLiteral("опиу прибыль убыток пайда")},
        {QStringLiteral("today"), QStringLiteral("решения сегодня шешімдер")},
        {QStringLiteral("zones"), QStringLiteral("карта доставка жеткізу аймақтар шекаралар kml")},
        {QStringLiteral("devices"), QStringLiteral("принтер касса құрылғылар компьютер ас үй экраны")},
        {QStringLiteral("hours"), QStringLiteral("жұмыс уақыты кесте часы работы")},
        {QStringLiteral("calendar"), QStringLiteral("мерекелер демалыс")},
        {QStringLiteral("roles"), QStringLiteral("рөл рөлдер құқықтар роль права")},
        {QStringLiteral("whatsapp"), QStringLiteral("ватсап whatsapp хабарламалар")},
        {QStringLiteral("site"), QStringLiteral("құпиялылық саясаты политика сайт құжаттары")},
        {QStringLiteral("siteOffer"), QStringLiteral("оферта шарт сайт құжаттары")},
        {QStringLiteral("siteContacts"), QStringLiteral("байланыс телефон instagram")},
        {QStringLiteral("stations"), QStringLiteral("станциялар цех ас үй")},
        {QStringLiteral("import"), QStringLiteral("импорт көшіру iiko excel")},
    };
    // An empty fallback, where the naming methods return the key: a key without an entry adds no
    // words and its internal name does not slip into the search text.
    return textsLookup(table, key, QString());
}

// Labels for shortcuts. The two that create a document take their wording from docs(), so it stays
// the same as in the document texts; the others use the table.
QString KkStrings::quickAction(const QString& key) const {
    static const QHash<QString, QString> table{
        {QStringLiteral("newReceipt"), QStringLiteral("Жаңа жүкқұжат")},
        {QStringLiteral("newWriteOff"), QStringLiteral("Жаңа есептен шығару актісі")},
        {QStringLiteral("startInventory"), QStringLiteral("Жаңа түгендеу")},
        {QStringLiteral("acceptTills"), QStringLiteral("Ауысымды қабылдау")},
        {QStringLiteral("stopList"), QStringLiteral("Стоп-парақ")},
        {QStringLiteral("dispatch"), QStringLiteral("Жеткізу")},
        {QStringLiteral("orderSupplies"), QStringLiteral("Жеткізушілерге тапсырыс")},
        {QStringLiteral("staffShifts"), QStringLiteral("Қызметкерлер ауысымдары")},
    };
    // Translates the shortcut key into the document type that docs() expects: "newReceipt" asks
    // for "RECEIPT". newOf() may return no text, and value_or() then gives the shortcut key
    // itself.
    if (key == u"newReceipt")
        return docs().newOf(QStringLiteral("RECEIPT")).value_or(key);
    // The same route for write-offs, with "WRITE_OFF" as the document type.
    if (key == u"newWriteOff")
        return docs().newOf(QStringLiteral("WRITE_OFF")).value_or(key);
    return textsLookup(table, key, key);
}

// Names one waiting item, so the texts are mostly singular where sectionName() names the whole
// section: "problems" is «Мәселе» here and «Мәселелер» there.
QString KkStrings::waitingKind(const QString& key) const {
    static const QHash<QString, QString> table{
        {QStringLiteral("problems"), QStringLiteral("Мәселе")},
        {QStringLiteral("till-approvals"), QStringLiteral("Касса сұрауы")},
        {QStringLiteral("approvals"), QStringLiteral("Келісуге")},
        {QStringLiteral("messages"), QStringLiteral("Қонақ хабарламасы")},
        {QStringLiteral("ratings"), QStringLiteral("Төмен баға")},
        {QStringLiteral("delivery"), QStringLiteral("Жеткізу")},
    };
    return textsLookup(table, key, key);
}

// No noun follows the number, so the sentence needs no agreement with it. The count is formatted
// by textsCount(), like the minutes in lockedMinutes().
QString KkStrings::waitingMore(int count) const {
    return QStringLiteral("Тағы ") + textsCount(count) + QStringLiteral(": бөлімді ашу");
}
// Expects the finished heading, not a section key. The parameter hides the method of the same
// name, so sectionTitle(key) can't be called inside this body. Placing the heading after a colon
// lets it stand unchanged, with no Kazakh case ending to add; todayDraftedBy(), onlyBranch() and
// profileOf() use the same form.
QString KkStrings::todayWholeList(const QString& sectionTitle) const {
    return QStringLiteral("Толық тізім: ") + sectionTitle;
}
QString KkStrings::todayDraftedBy(const QString& name) const {
    return QStringLiteral("Жасаған: ") + name;
}

// Codes are upper case and matched exactly.
QString KkStrings::periodName(const QString& code) const {
    static const QHash<QString, QString> table{
        {QStringLiteral("TODAY"), QStringLiteral("Бүгін")},
        {QStringLiteral("YESTERDAY"), QStringLiteral("Кеше")},
        {QStringLiteral("DAYS_7"), QStringLiteral("7 күн")},
        {QStringLiteral("DAYS_30"), QStringLiteral("30 күн")},
        {QStringLiteral("THIS_MONTH"), QStringLiteral("Осы ай")},
        {QStringLiteral("LAST_MONTH"), QStringLiteral("Өткен ай")},
    };
    // Any code outside the six presets is called the user's own period, so a new preset without an
    // entry would be labelled as a custom one.
    return textsLookup(table, code, QStringLiteral("Өз кезеңі"));
}

QString KkStrings::onlyBranch(const QString& branchName) const {
    return QStringLiteral("Тек филиал: ") + branchName;
}
// The case ending sits on the fixed word after the quotes, so any name fits as it is: «Қаржы»
// gives "«Қаржы» бөлімінде ашу". The parameter is display text and hides the sectionName() method
// within this body.
QString KkStrings::placeOpen(const QString& sectionName) const {
    return QStringLiteral("«") + sectionName + QStringLiteral("» бөлімінде ашу");
}
// Puts the screen first and its section second, each in its own quotes. With «Баннерлер» and
// «Мәзір» the result is "«Баннерлер» «Мәзір» бөлімінде"; swapping the arguments would reverse the
// meaning.
QString KkStrings::placeElsewhere(const QString& screenName, const QString& sectionName) const {
    return QStringLiteral("«") + screenName + QStringLiteral("» «") + sectionName +
           QStringLiteral("» бөлімінде");
}
// The suffix begins with its own space, so the label should be passed without a trailing one.
QString KkStrings::optionalLabel(const QString& label) const {
    return label + QStringLiteral(" (міндетті емес)");
}

// Explains an empty list of choices by saying where the first entry is created. Section names are
// quoted as literals and come from both naming tables: «Желі баптаулары» is the sectionTitle() of
// "settings", while «Акциялар» is the sectionName() of "promo". Renaming a section or a button
// means updating these sentences too.
QString KkStrings::emptyChoice(const QString& kind) const {
    static const QHash<QString, QString> table{
        {QStringLiteral("stations"),
         QStringLiteral(
             "Ас үй станциялары әлі жоқ. Олар «Желі баптаулары», «Ас үй станциялары» бөлімінде жасалады")},
        {QStringLiteral("categories"),
         QStringLiteral("Санаттар әлі жоқ. Мәзір тізімінің үстіндегі «Санат» түймесімен санат жасаңыз")},
        {QStringLiteral("positions"),
         QStringLiteral(
             "Лауазымдар әлі жоқ. Лауазым «Қызметкерлер» бөлімінде қызметкерді шақырғанда пайда болады")},
        {QStringLiteral("employees"),
         QStringLiteral("Қызметкерлер әлі жоқ. Оларды «Қызметкерлер» бөлімінде шақырыңыз")},
        {QStringLiteral("promotions"),
         QStringLiteral("Промокоды бар акциялар әлі жоқ. Олар «Акциялар» бөлімінде жасалады")},
        {QStringLiteral("cashCategories"),
         QStringLiteral("Баптар әлі жоқ. Олар «Қаржы», «Кіріс пен шығыс баптары» бөлімінде жасалады")},
        {QStringLiteral("accounts"),
         QStringLiteral("Шоттар әлі жоқ. Олар «Қаржы», «Ақша шоттары» бөлімінде жасалады")},
        {QStringLiteral("items"),
         QStringLiteral("Тауарлар әлі жоқ. Олар «Тауарлар мен қоймалар», «Тауарлар» бөлімінде жасалады")},
        {QStringLiteral("branches"),
         QStringLiteral(
             "Филиалдар әлі жоқ. Олар «Желі баптаулары», «Қалалар мен филиалдар» бөлімінде жасалады")},
        {QStringLiteral("cities"), QStringLiteral("Қалалар әлі жоқ. Қала «Желі баптаулары», «Қалалар мен "
                                                  "филиалдар» бөліміндегі алғашқы филиалмен пайда болады")},
        {QStringLiteral("addonGroups"), QStringLiteral("Қоспалар топтары әлі жоқ. Мәзір тізімінің үстіндегі "
                                                       "«Жаңа қоспалар тобы» түймесімен топ жасаңыз")},
    };
    // A kind without its own advice still gets a full sentence, saying only that there is nothing
    // to choose yet.
    return textsLookup(table, kind, QStringLiteral("Әзірге таңдайтын ештеңе жоқ"));
}

// Takes the remaining time already formatted, with its unit, because the sentence adds none.
QString KkStrings::phoneCodeLeft(const QString& timeLeft) const {
    return QStringLiteral("Код бір рет қолданылады, тағы ") + timeLeft + QStringLiteral(" жарамды");
}
QString KkStrings::downloadBusiness(const QString& platform) const {
    // Only the exact lower-case "ios" selects the iPhone text. Any other value, including an empty
    // one, is labelled as Android, so a further platform needs its own branch.
    if (platform == QStringLiteral("ios"))
        return QStringLiteral("iPhone үшін Zorizezo жүктеу");
    return QStringLiteral("Android үшін Zorizezo жүктеу");
}

// common().inMinutes() supplies the whole time phrase, since only the verb follows it here.
// lockedMinutes() passes a bare number and words the unit itself.
QString KkStrings::lockedFor(int minutes) const {
    return QStringLiteral("Әрекет тым көп, ") + common().inMinutes(minutes) + QStringLiteral(" қайталаңыз");
}
// «минуттан кейін» is the same after any number, as Kazakh nouns stay singular after numerals, so
// no plural forms are chosen.
QString KkStrings::lockedMinutes(int minutes) const {
    return QStringLiteral("Әрекет тым көп, ") + textsCount(minutes) +
           QStringLiteral(" минуттан кейін қайталаңыз");
}
QString KkStrings::profileOf(const QString& name) const {
    return QStringLiteral("Профиль: ") + name;
}

// Worded here, not quoted: for a language review.
QString KkStrings::sectionsTab() const {
    return QStringLiteral("Бөлімдер");
}
QString KkStrings::closeTab() const {
    return QStringLiteral("Қойындыны жабу");
}
// Speaks of setting up sections and not the sidebar that navSetUp() mentions, in keeping with
// navPhoneNote(), where pinned sections go to a bottom menu.
QString KkStrings::navSetUpPhone() const {
    return QStringLiteral("Бөлімдерді баптау");
}
QString KkStrings::searchHint() const {
    return QStringLiteral("Бөлімді, құжатты, тауарды табу");
}
// Lower case, like searchOpen() and searchClose(), unlike the capitalised button labels elsewhere.
QString KkStrings::searchPick() const {
    return QStringLiteral("таңдау");
}
QString KkStrings::searchOpen() const {
    return QStringLiteral("ашу");
}
QString KkStrings::searchClose() const {
    return QStringLiteral("жабу");
}
// Carries its own colon, as whereCaption() does, so none should be added around it. The headings
// periodPickerTitle() and whereTitle() have none.
QString KkStrings::whenCaption() const {
    return QStringLiteral("Қашан:");
}
QString KkStrings::whereCaption() const {
    return QStringLiteral("Қайда:");
}
QString KkStrings::whereTitle() const {
    return QStringLiteral("Қайда қарау");
}
QString KkStrings::periodBack() const {
    return QStringLiteral("Алдыңғы кезең");
}
QString KkStrings::periodForward() const {
    return QStringLiteral("Келесі кезең");
}
QString KkStrings::placeSearch() const {
    return QStringLiteral("Қаланы немесе филиалды табу");
}
QString KkStrings::changePassword() const {
    return QStringLiteral("Құпиясөзді өзгерту");
}
QString KkStrings::openOnPhone() const {
    return QStringLiteral("Телефонда ашу");
}
QString KkStrings::todayToPost() const {
    return QStringLiteral("Өткізуді күтуде");
}
QString KkStrings::todayAnswer() const {
    return QStringLiteral("Жауап күтеді");
}
QString KkStrings::todaySent() const {
    return QStringLiteral("Басқаларға жіберілген");
}
QString KkStrings::todayNumbers() const {
    return QStringLiteral("Сандар");
}
// Matches the "recent" heading in searchGroup(), but as a separate literal.
QString KkStrings::todayRecent() const {
    return QStringLiteral("Соңғылар");
}
QString KkStrings::waitingDecide() const {
    return QStringLiteral("Шешу");
}
QString KkStrings::waitingAnswer() const {
    return QStringLiteral("Жауап беру");
}
QString KkStrings::waitingOpenChat() const {
    return QStringLiteral("Чатты ашу");
}
