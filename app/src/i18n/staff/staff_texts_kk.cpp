/*
 * Builds the Kazakh text of the staff screens: sign-in and roles, shifts and timesheet, pay rules
 * and settlements, checklists, mood answers and consent to data processing. Parameterless methods
 * hand out fixed text or a constant table; the others join fixed pieces with the given values, or
 * look a code up and fall back to a set answer. Kazakh shows case by endings, so dates take theirs
 * from a month table, times go through kkCase, and other phrases put the ending on a word of their
 * own. Nothing here writes to the object, so calls may come in any order. Several notes quote a
 * label that another method returns, and such pairs must be reworded together.
 */
#include "i18n/staff/staff_texts_kk.h"

#include "i18n/kk_case.h"
#include "i18n/tabro_strings_kk.h"

namespace {
// Each month's name with the endings of a range's first day (ablative) and last day (dative).
struct KkMonth {
    // Base form in lower case, as Kazakh writes a month inside a sentence. An ending is joined
    // straight onto it, so the text must not end in a space.
    const char16_t* name;
    // Ablative ending. It follows the last sound: -дан or -ден after a vowel or voiced consonant,
    // -тан or -тен after a voiceless one, -нан or -нен after a nasal. The vowels of the word
    // decide within each pair.
    const char16_t* from;
    // Dative ending: -ға or -ге, hardened to -қа or -ке after a voiceless consonant.
    const char16_t* to;
};
// The rows must run from January to December, because the lookup uses the month number minus one.
// September, the ninth row, is the one that ends in a voiceless consonant, so it alone takes тен
// and ке. Rows for names ending in н or м take нан.
const KkMonth kMonths[12] = {
    {u"қаңтар", u"дан", u"ға"}, {u"ақпан", u"нан", u"ға"},  {u"наурыз", u"дан", u"ға"},
    {u"сәуір", u"ден", u"ге"},  {u"мамыр", u"дан", u"ға"},  {u"маусым", u"нан", u"ға"},
    {u"шілде", u"ден", u"ге"},  {u"тамыз", u"дан", u"ға"},  {u"қыркүйек", u"тен", u"ке"},
    {u"қазан", u"нан", u"ға"},  {u"қараша", u"дан", u"ға"}, {u"желтоқсан", u"нан", u"ға"},
};

// "5 қаңтардан" or "11 қаңтарға".
QString dayMonthWithEnding(const QDate& date, bool first) {
    // QDate counts months from 1, so March (3) reads row 2. The date must be valid: QDate gives
    // month 0 for an invalid one, which has no row in the table.
    const KkMonth& month = kMonths[date.month() - 1];
    // Nothing separates the name from its ending, since in Kazakh they form one word: 9 September
    // as a first day gives "9 қыркүйектен", as a last day "9 қыркүйекке". fromUtf16 gets no length
    // and so reads up to the terminating zero of each literal.
    return QString::number(date.day()) + u' ' + QString::fromUtf16(month.name) +
           QString::fromUtf16(first ? month.from : month.to);
}

// Borrows the deadline wording of TabroStringsKk, so that a change there also reaches the
// checklist lines built by assignment() and dueBy(). They call it without a qualifier, which means
// a class member named until would hide this function.
QString until(const QString& time) {
    return TabroStringsKk().until(time);
}
} // namespace

// Kazakh marks both ends of a range: the first day is ablative, the last dative, and дейін
// requires that dative. 5 to 11 January gives "5 қаңтардан 11 қаңтарға дейін". The month is
// written twice even when it is the same, and the year is left out, so a range over New Year shows
// no year either.
QString StaffTextsKk::_range(const QDate& from, const QDate& to) const {
    return dayMonthWithEnding(from, true) + u' ' + dayMonthWithEnding(to, false) + QStringLiteral(" дейін");
}

// Hint for a free-text reason, with a sample answer in quotes. QStringLiteral builds the UTF-16
// data at compile time, so returning such text allocates nothing; the compiler must read the
// source as UTF-8 for the Cyrillic to survive.
QString StaffTextsKk::blockSignInHint() const {
    return QStringLiteral("Неге, мысалы «Демалыс»");
}
QString StaffTextsKk::branchRequired() const {
    return QStringLiteral("Кемінде бір филиалды таңдаңыз");
}
// Tells the manager that the end time is the moment of the press, and that whatever the employee
// still holds lands in the section quoted in the text. That section name is part of the literal,
// so renaming the section means editing this sentence as well.
QString StaffTextsKk::closeShiftNote() const {
    return QStringLiteral(
        "Аяқталу уақыты басқан сәтте жазылады. Қызметкерде қалған нәрсе сізге «Мәселелер» бөліміне түседі");
}
// Long texts are split into adjacent literals that the compiler joins with nothing between them.
// The space at the end of a piece is therefore part of the sentence, and dropping it would run two
// words together.
QString StaffTextsKk::disconnectPointNote() const {
    return QStringLiteral("Оның коды бірден жарамсыз болады, басқа нүктелер жұмыс істей береді. Жаңа кодпен "
                          "қайта қосуға болады");
}
// СС:ММ is the hours and minutes pattern in Kazakh letters. startHm(), endHm() and missingTime()
// all show it, so they must change together or the error would ask for another format than the
// field label.
QString StaffTextsKk::endHm() const {
    return QStringLiteral("Аяқталуы, СС:ММ");
}
// Gives the reason the end time is obligatory: the shift has not been closed, so no end exists to
// fall back on. missingEnd() is the matching request to fill it in.
QString StaffTextsKk::endRequired() const {
    return QStringLiteral("Міндетті: ауысым жабылмаған");
}
QString StaffTextsKk::cellRunning() const {
    return QStringLiteral("жүріп жатыр");
}
QString StaffTextsKk::fixShift() const {
    return QStringLiteral("Түзету");
}
QString StaffTextsKk::hoursColumn() const {
    return QStringLiteral("Сағат");
}
// Label that already carries the word "required"; missingReason() is the message that goes with an
// empty field.
QString StaffTextsKk::reasonRequired() const {
    return QStringLiteral("Себеп, міндетті");
}
QString StaffTextsKk::saveCorrection() const {
    return QStringLiteral("Түзетуді сақтау");
}
// States three rules: a correction needs a reason, nobody corrects their own shift, and pay for a
// period cannot be approved while a shift with a problem remains. This is wording alone; no check
// happens here, so a change of rule has to be carried into the text by hand.
QString StaffTextsKk::fixNote() const {
    return QStringLiteral("Түзету тек себебімен. Өз ауысымыңызды түзетуге болмайды. Мәселесі бар ауысым "
                          "тұрғанда кезеңнің жалақысын бекітуге болмайды");
}
QString StaffTextsKk::missingEnd() const {
    return QStringLiteral("Ауысымның аяқталуын жазыңыз");
}
QString StaffTextsKk::missingReason() const {
    return QStringLiteral("Себебін жазыңыз");
}
QString StaffTextsKk::missingTime() const {
    return QStringLiteral("Уақытты СС:ММ түрінде жазыңыз");
}
QString StaffTextsKk::nameRequired() const {
    return QStringLiteral("Аты-жөнін енгізіңіз");
}
// Warns of the side effects before a new password is issued: the old one stops working, the
// employee is signed out on every device, and the temporary one is shown a single time.
// passwordOnce() repeats that last point when the password is on screen, so both must agree.
QString StaffTextsKk::newPasswordText() const {
    return QStringLiteral("Бұрынғы құпиясөз жарамсыз болады, қызметкер барлық құрылғыдан шығады. Жаңа "
                          "уақытша құпиясөз бір рет көрсетіледі; кіргенде қызметкер өзінікін ойлап табады.");
}
QString StaffTextsKk::noCheckinPoints() const {
    return QStringLiteral(
        "Белгілеу нүктелері жоқ: «Белгілеу» қосымшасы бар құрылғыны немесе кассаны қосыңыз");
}
// Having no role is described as a valid state, not an error: the person has a card for timesheet
// and pay but cannot sign in.
QString StaffTextsKk::noRoles() const {
    return QStringLiteral("Кірусіз: табель мен жалақыға арналған карточка");
}
// Unlike noRoles(), this speaks of one branch: the employee may hold roles, but none here that
// marks shifts.
QString StaffTextsKk::noShiftRoles() const {
    return QStringLiteral("Қызметкерде бұл филиалда ауысымды белгілейтін рөл жоқ");
}
// Mirror of closeShiftNote(): the start is the moment of the press. It also warns that who opened
// the shift, and why, stays visible both on the shift and in the event log.
QString StaffTextsKk::openShiftNote() const {
    return QStringLiteral("Басталу уақыты басқан сәтте жазылады. Ауысымды кім және неге ашқаны ауысымда және "
                          "оқиғалар журналында көрінеді");
}
QString StaffTextsKk::ownRoleNeedsPosition() const {
    return QStringLiteral("Желінің өз рөлі үшін лауазымды таңдаңыз");
}
// Must be read before the window is closed, since it says the password is shown once and stored
// nowhere. After that, issuing a new password is the way out that passwordShownBefore() describes.
QString StaffTextsKk::passwordOnce() const {
    return QStringLiteral("Құпиясөзді қызметкерге беріңіз: ол бір рет көрсетіледі және ешқайда сақталмайды. "
                          "Алғаш кіргенде қызметкер өзінікін ойлап табады.");
}
// Quotes the action text returned by newPassword(). If that label changes, this sentence would
// send people to a button they cannot find.
QString StaffTextsKk::passwordShownBefore() const {
    return QStringLiteral(
        "Құпиясөз алғаш сақтағанда көрсетілген. Жаңасын беру үшін карточкадағы «Жаңа құпиясөз беру»");
}
// Same sample number as phoneHelpCard(), plus a sentence saying that the invitation goes to this
// number. The extra sentence suits inviting someone; the shorter text suits a card where no
// invitation is sent.
QString StaffTextsKk::phoneHelp() const {
    return QStringLiteral("Мысалы +7 701 123 45 67. Шақыру осы нөмірге келеді");
}
QString StaffTextsKk::phoneHelpCard() const {
    return QStringLiteral("Мысалы +7 701 123 45 67");
}
// The error explains itself: the phone is needed because the person signs in with it.
// withoutPhoneNote() gives the same reason for cards that lack a number.
QString StaffTextsKk::phoneRequired() const {
    return QStringLiteral("Телефонды енгізіңіз: адам сол арқылы кіреді");
}
// The 30 seconds are typed into the sentence, not passed in. If the code changes at another
// interval, this text has to be edited too.
QString StaffTextsKk::qrDynamicNote() const {
    return QStringLiteral("Кодты белгілеу нүктесі көрсетеді, ол 30 секунд сайын өзгереді. Қызметкер оны "
                          "«Қызметкер» қосымшасында өз телефонымен сканерлейді");
}
// Counterpart of qrDynamicNote() for a printed code: it stays the same, so a photo of it keeps
// working until a new code is issued. rotateNote() adds that the printed sheet must then be
// replaced.
QString StaffTextsKk::qrStaticNote() const {
    return QStringLiteral(
        "Код басып шығарылып, филиалда ілулі тұр. Оны суретке түсіріп алып кетсе, жаңасын шығарыңыз");
}
QString StaffTextsKk::reinstateNote() const {
    return QStringLiteral(
        "Сол карточка мен телефон нөмірі. Кіру ашылады, жұмыстан шығарғанда алынған рөлдер қайта беріледі");
}
QString StaffTextsKk::reinstateReason() const {
    return QStringLiteral("Неге, мысалы «Дүйсенбіден қайта жұмыс істейді»");
}
QString StaffTextsKk::resetCodeDone() const {
    return QStringLiteral("Кодпен кіру қайтарылды. Қызметкер кіргенде оны қайта баптайды");
}
QString StaffTextsKk::resetCodeHint() const {
    return QStringLiteral("Неге, мысалы «Телефонын жоғалтты»");
}
QString StaffTextsKk::revokeAllHint() const {
    return QStringLiteral("Неге, мысалы «Басқа желіге ауыстырылды»");
}
// The limits of 3 and 500 characters are part of the literal. They have to match whatever checks
// the field, because nothing here derives them.
QString StaffTextsKk::revokeReasonHint() const {
    return QStringLiteral("Ол қызметкердің тарихында көрінеді. 3-тен 500 таңбаға дейін");
}
// Makes clear that removing a role ends its rights at once but not its record: the assignment
// stays in the history with the reason.
QString StaffTextsKk::revokeRoleText() const {
    return QStringLiteral(
        "Бұл рөлдің құқықтары адамда бірден жарамсыз болады. Тағайындау тарихта себебімен бірге қалады.");
}
// Describes how rights are composed: they come from the role, and a single right can be switched
// off for a person with a reason. allowRight() and denyRight() name the two directions.
QString StaffTextsKk::rightsHint() const {
    return QStringLiteral("Жеке құқықты себебін көрсетіп өшіруге болады, қалғаны рөлден алынады");
}
QString StaffTextsKk::roleByOwner() const {
    return QStringLiteral("Рөлді меншік иесі немесе желі басқарушысы береді");
}
QString StaffTextsKk::roleRequired() const {
    return QStringLiteral("Рөлді таңдаңыз");
}
QString StaffTextsKk::rotateNote() const {
    return QStringLiteral("Ескі кодтар жарамсыз болады, басылған кодты ауыстыру керек");
}
QString StaffTextsKk::signInBlockedDone() const {
    return QStringLiteral("Кіру бұғатталды, қызметкер барлық құрылғыдан шықты");
}
QString StaffTextsKk::startHm() const {
    return QStringLiteral("Басталуы, СС:ММ");
}
// Applies to the employee's next orders, so it promises nothing about the ones already made in
// training mode.
QString StaffTextsKk::trainingOffNote() const {
    return QStringLiteral("Қызметкердің келесі тапсырыстары нақты тапсырыс болады");
}
// The places that training orders do not reach (kitchen, stock, money, pay, reports) are listed
// again in trainingSwitchNote(). Keep the two lists equal, or two screens would describe one mode
// differently.
QString StaffTextsKk::trainingOnNote() const {
    return QStringLiteral("Қызметкердің тапсырыстары оқу тапсырыстары болады: асханаға, қоймаға, ақшаға, "
                          "жалақыға және есептерге түспейді");
}
QString StaffTextsKk::trainingOnValue() const {
    return QStringLiteral("қосулы: тапсырыстар оқу үшін, ешқайда бармайды");
}
QString StaffTextsKk::trainingSwitchNote() const {
    return QStringLiteral(
        "Тапсырыстар «Оқу» деп белгіленеді: асханаға, қоймаға, ақшаға, жалақыға және есептерге бармайды");
}
QString StaffTextsKk::unblockSignInHint() const {
    return QStringLiteral("Неге, мысалы «Демалыстан оралды»");
}
// The five wrong attempts are fixed text and must follow the real limit. The second sentence tells
// the manager that lifting the lock leaves the password and the open sessions as they are, in
// contrast to newPasswordText().
QString StaffTextsKk::unlockSignInText() const {
    return QStringLiteral("Қызметкер құпиясөзді 5 рет қате терді, кіру жабылды. Бұғатты аламыз: құпиясөз бен "
                          "ашық сеанстар өзгермейді.");
}
// Says which devices can show the changing code and which cannot, so that nobody looks for it on a
// kitchen screen. It also notes that the point does not reveal who is on shift.
QString StaffTextsKk::whereCodeNote() const {
    return QStringLiteral(
        "Өзгеретін кодты филиал құрылғысындағы «Белгілеу» қосымшасы немесе белгілеу нүктесі ретінде қосылған "
        "касса көрсетеді. Ас үй экрандары кодты көрсетпейді. Нүкте ауысымда кім бар екенін көрсетпейді");
}
QString StaffTextsKk::withoutPhoneNote() const {
    return QStringLiteral(
        "Нөмірді карточкада көрсетіңіз: қызметкер қосымшаларға нөмірі мен құпиясөзі арқылы кіреді");
}
// The conditions of a bonus rule are joined by "and": with two conditions, meeting one pays
// nothing.
QString StaffTextsKk::allConditionsNote() const {
    return QStringLiteral("Кезеңдегі барлық шарт орындалса, сыйақы төленеді");
}
// An empty selection means every position, not none. selectedPositionsNote() is the text for the
// other case, once at least one position is picked.
QString StaffTextsKk::allPositionsNote() const {
    return QStringLiteral("Ештеңе таңдалмаған: сыйақы барлық лауазымға");
}
QString StaffTextsKk::bonusesNote() const {
    return QStringLiteral("Күндік сатылар бойынша сыйақы ауысымдағы әр күн үшін төленеді; сатылар, сомалар "
                          "және лауазымдар күнінен бастап жаңа нұсқамен өзгертіледі");
}
QString StaffTextsKk::bonusNewNote() const {
    return QStringLiteral(
        "Ереже таңдалған күннен бастап қолданылады. Кейін тек күнінен бастап жаңа нұсқамен өзгертіледі");
}
// Versions follow each other without a gap or overlap: if the new one starts on the 10th, the old
// one still covers the 9th. A calculation keeps the version it was made with, so later versions do
// not alter it.
QString StaffTextsKk::bonusVersionNote() const {
    return QStringLiteral(
        "Бұрынғы нұсқа жаңасының алдындағы күнге дейін қолданылады; есеп қай нұсқамен есептегенін сақтайды");
}
// Items of the catalogue are suggestions in a period's calculation. The amount can be changed
// there, but a reason is then required, which defaultAmountHelp() says as well.
QString StaffTextsKk::catalogueNote() const {
    return QStringLiteral("Анықтамалық тармақтары кезең есебінде ұсынылады: «Есептеу немесе ұстау» тармақты "
                          "таңдайды, соманы өзгертуге болады, себебі міндетті");
}
QString StaffTextsKk::colValid() const {
    return QStringLiteral("Қолданылуы");
}
// For rules whose conditions the form cannot show in full: the text promises that a new version
// carries those conditions over unchanged.
QString StaffTextsKk::complexNote() const {
    return QStringLiteral("Бұл ереженің шарттары формадан күрделі: жаңа нұсқада олар өзгеріссіз қалады");
}
QString StaffTextsKk::courierPaySaved() const {
    return QStringLiteral("Сақталды. Жалақының келесі есебінде қолданылады");
}
// Names the separator of the copied table. It has to be the character really used in the copy,
// because the reader relies on it when the columns do not split by themselves.
QString StaffTextsKk::csvCopied() const {
    return QStringLiteral("Кесте көшірілді: Excel-ге қойыңыз, бөлгіш «;»");
}
QString StaffTextsKk::dayMarked() const {
    return QStringLiteral("Күн белгіленді: кезеңнің келесі есебіне кіреді");
}
// A plan for one day replaces the plan of the position on that day, so lateness and early leaving
// are measured against these hours.
QString StaffTextsKk::dayPlanNote() const {
    return QStringLiteral(
        "Бұл күні кешігу мен ерте кету лауазым жоспарынан емес, осы сағаттардан есептеледі");
}
// Explains day types as a multiplier on the shift rate; a type with 1,5 turns a rate of 10 000
// into 15 000. Days already marked keep the multiplier they had. The tab is quoted as
// tabEmployees() returns it, so both must be renamed together.
QString StaffTextsKk::daysNote() const {
    return QStringLiteral("Қызметкердің күні «Қызметкерлер» қойындысындағы оның карточкасында түрімен "
                          "белгіленеді: сол күнгі ауысым мөлшерлемесі көбейткішке көбейтіледі. Белгіленген "
                          "күндер өз көбейткішін сақтайды. Мереке желі күнтізбесінде бір рет белгіленеді.");
}
// Tiers do not add up: the highest one reached counts alone. With tiers at 10 and 20 deliveries, a
// day with 25 earns the tier of 20. It also tells that leaving a row blank removes it.
QString StaffTextsKk::dayTiersNote() const {
    return QStringLiteral("Күн жеткен ең үлкен саты алынады. Бос жол өшіріледі");
}
QString StaffTextsKk::defaultAmountHelp() const {
    return QStringLiteral("Есепте соманы өзгертуге болады, себебі міндетті");
}
// Blank has a meaning of its own here: not paid. overtimeHelp() says the same of overtime within a
// shift.
QString StaffTextsKk::emptyNotPaid() const {
    return QStringLiteral("Бос болса: төленбейді");
}
QString StaffTextsKk::holidayInCalendar() const {
    return QStringLiteral("Мереке желі күнтізбесінде белгіленеді және барлығына өзі қолданылады.");
}
// Sets the order of precedence: a mark on the employee wins over the holiday of the network
// calendar, and the calendar works without marking each person. Pay that is already calculated
// stays as it is.
QString StaffTextsKk::holidayText() const {
    return QStringLiteral(
        "Желі күнтізбесіндегі мерекеде жұмыс істегендер әрқайсысына белгі қоймай-ақ осы көбейткішпен ауысым "
        "мөлшерлемесін алады. Қызметкердің өз белгісі басым. Есептелген жалақы қайта есептелмейді.");
}
// Shows both directions of the multiplier: 2 doubles a day's rate and 0,8 cuts it to four fifths,
// so 10 000 becomes 20 000 or 8 000. The decimal mark is a comma, as in numberExample().
QString StaffTextsKk::multiplierHelp() const {
    return QStringLiteral("Мысалы, мерекеге 2, ауырған күнге 0,8");
}
// The Kazakh name is optional, since a blank one leaves the Russian name on the Kazakh screens.
QString StaffTextsKk::nameKkHelp() const {
    return QStringLiteral("Қазақша экрандар үшін. Бос болса, орысша атауы көрсетіледі");
}
// A salary is booked as an expense of a branch, which is why an employee without a branch cannot
// get one until a branch is assigned.
QString StaffTextsKk::noBranchForSalary() const {
    return QStringLiteral(
        "Қызметкердің филиалы жоқ: айлықақы филиал шығынына жатады, алдымен филиалды тағайындаңыз");
}
// Sends the reader to the tab by the name that tabPayRules() returns; a new tab name has to be
// copied into this sentence.
QString StaffTextsKk::noDayTypes() const {
    return QStringLiteral("Күн түрлері жоқ: оларды «Төлем ережелері» қойындысында қосады");
}
// Explains why no lateness appears: with no planned shift there is no start time to measure
// against.
QString StaffTextsKk::noPlans() const {
    return QStringLiteral("Жоспарлы ауысым жоқ: кешігулер есептелмейді");
}
QString StaffTextsKk::noSettlementRows() const {
    return QStringLiteral("Әзірге есеп айырысу жоқ: бекітілген кезеңдер мен төлемдер болған жоқ");
}
QString StaffTextsKk::operation() const {
    return QStringLiteral("Ақша операциясы");
}
QString StaffTextsKk::overtimeHelp() const {
    return QStringLiteral("Бос болса: ауысымдағы үстеме жұмыс төленбейді");
}
// An exception to paying per shift: a sick day is paid by the plan even though no shift exists for
// it.
QString StaffTextsKk::paidWithoutShiftNote() const {
    return QStringLiteral("Ауырған күн: ауысым болмаса да, жоспар бойынша күн мөлшерлемесі");
}
// The leading star has to match the mark set beside the figure it explains. partialRows() is the
// form without a star and adds that the total covers just those rows.
QString StaffTextsKk::partialFootnote() const {
    return QStringLiteral("* Тек сіздің филиалдарыңыздың жолдары көрінеді");
}
QString StaffTextsKk::partialRows() const {
    return QStringLiteral("Тек сіздің филиалдарыңыздың жолдары көрінеді: қорытынды солар бойынша");
}
QString StaffTextsKk::payMovedNote() const {
    return QStringLiteral(
        "Мысалы, Республика күні үшін 2026 жылғы 26 қазан. Әдепкі бойынша бұл кәдімгі төлем күні.");
}
// The quoted order status appears again in payNotDelivered(), so both texts must use the same word
// for it. The note also states the default, which is not to pay for such orders.
QString StaffTextsKk::payNotDeliveredNote() const {
    return QStringLiteral("Тапсырыс аймағының мөлшерлемесі бойынша, жеткізілген сияқты. Әдепкі бойынша "
                          "«Берілмеді» тапсырысы төленбейді");
}
// Until the chosen day the rate of the position applies; from that day on the personal one takes
// precedence.
QString StaffTextsKk::personalByPosition() const {
    return QStringLiteral(
        "Қазір лауазым мөлшерлемесімен төленеді. Таңдалған күннен бастап жеке мөлшерлеме басым болады");
}
// Like daysNote(), it points to the employee's card by the tab name from tabEmployees().
QString StaffTextsKk::personPlanNote() const {
    return QStringLiteral("Қызметкердің нақты бір күнгі жоспары (басқа сағаттар немесе демалыс) "
                          "«Қызметкерлер» қойындысындағы оның карточкасында беріледі");
}
// Fixes the two reference points: lateness counts from the planned start, early leaving up to the
// planned end. For a plan of 09:00 to 18:00, arriving at 09:20 is 20 minutes late and leaving at
// 17:45 is 15 minutes early.
QString StaffTextsKk::planNote() const {
    return QStringLiteral(
        "Кешігу жоспардың басынан, ерте кету оның соңына дейін есептеледі. Бұрынғы жоспар тарихта қалады");
}
// Same boundary as bonusVersionNote(), for rates: with a new rate from the 10th, the old one ends
// on the 9th and moves to the history.
QString StaffTextsKk::ratesRuleText() const {
    return QStringLiteral("Жаңа мөлшерлеме таңдалған күннен бастап қолданылады, бұрынғысы алдыңғы күні "
                          "аяқталып, тарихта қалады");
}
// A salary is paid in full for the period and does not depend on shifts, hence the examples of
// office and accounting.
QString StaffTextsKk::salaryHelp() const {
    return QStringLiteral("Кезең үшін толық, ауысымсыз төленеді: кеңсе, бухгалтерия");
}
// Gives the sign convention of the settlement table: plus is what the network owes the employee,
// minus is what was paid out or withheld. Reversing the signs of the figures without this text
// would turn debts round for the reader.
QString StaffTextsKk::settlementLegend() const {
    return QStringLiteral(
        "Плюс: желінің қызметкерге қарызы, минус: берілді немесе ұсталды. Жол операцияға дейін ашылады");
}
QString StaffTextsKk::startEqualsEnd() const {
    return QStringLiteral("Басталуы мен аяқталуы бірдей");
}
// Works like dayTiersNote(), but for lateness: with tiers at 10 and 30 minutes, being 35 minutes
// late falls under the tier of 30 alone.
QString StaffTextsKk::tiersNote() const {
    return QStringLiteral("Кешігу жеткен ең үлкен саты алынады. Бос жол өшіріледі");
}
QString StaffTextsKk::tillOpenerOnly() const {
    return QStringLiteral("Касса ауысымын кассаларды қабылдайтын адам ашады");
}
// A blank zone is not unpaid, unlike the fields that use emptyNotPaid(): it takes the general
// delivery rate.
QString StaffTextsKk::zoneRatesNote() const {
    return QStringLiteral(
        "Аймақтағы тапсырыс үшін өз сомасы. Бос аймақ жеткізудің жалпы мөлшерлемесімен төленеді");
}
// Archiving removes the assignments in every branch but keeps finished checklists and their marks,
// so the history stays readable.
QString StaffTextsKk::archiveNote() const {
    return QStringLiteral(
        "Барлық филиалдағы тағайындаулар алынады. Орындалған чек-парақтар мен белгілер сақталады.");
}
QString StaffTextsKk::askMood() const {
    return QStringLiteral("«Ауысым қалай өтті?» деп сұрау");
}
QString StaffTextsKk::averageOf5() const {
    return QStringLiteral("Орташа, 5 ұпайдан");
}
// A statement about sorting: the lowest average comes first. The list beside it has to be in that
// order for the note to be true.
QString StaffTextsKk::branchesNote() const {
    return QStringLiteral("Алдымен орташа мәні ең төмен филиалдар");
}
// Comments carry no names and the newest come first. commentsNamed() is the alternative for a
// network that chose to show names, which it says just the owner sees.
QString StaffTextsKk::commentsAnonymous() const {
    return QStringLiteral("Есімсіз, алдымен жаңалары");
}
QString StaffTextsKk::commentsNamed() const {
    return QStringLiteral("Есімдерімен: желі солай шешті, тек меншік иесі көреді");
}
QString StaffTextsKk::dataPolicyAccept() const {
    return QStringLiteral("Түсінікті, келісемін");
}
QString StaffTextsKk::dataPolicyAccepted() const {
    return QStringLiteral("Қолданыстағы ережелерді қабылдады");
}
QString StaffTextsKk::dataPolicyChanged() const {
    return QStringLiteral("Ережелер жаңартылды. Жаңа нұсқасын оқыңыз.");
}
QString StaffTextsKk::dataPolicyEarlier() const {
    return QStringLiteral("Бұрын қабылдаған");
}
QString StaffTextsKk::dataPolicyEmployer() const {
    return QStringLiteral("Жұмыс берушінің саясаты");
}
QString StaffTextsKk::dataPolicyIntro() const {
    return QStringLiteral("Жұмысқа дейін жүйе сіздің қандай деректеріңізді және не үшін көретінін оқыңыз.");
}
QString StaffTextsKk::dataPolicyLogout() const {
    return QStringLiteral("Шығу");
}
// Keeps apart two reasons for a missing consent: here the employee has no way to sign in and thus
// nowhere to accept, while dataPolicyNotAccepted() is for someone who simply has not done it yet.
QString StaffTextsKk::dataPolicyNoLogin() const {
    return QStringLiteral("Қызметкердің кіру жолы жоқ: келісім беретін жер жоқ");
}
QString StaffTextsKk::dataPolicyNotAccepted() const {
    return QStringLiteral("Қолданыстағы ережелерді әлі қабылдамады");
}
QString StaffTextsKk::dataPolicyNotAcceptedNote() const {
    return QStringLiteral("Ережелерді қолданбаға немесе Zorizezo-ке келесі кіргенде көрсетеміз");
}
// Covers the case where the employer has no policy of its own yet: the rules printed above this
// line apply meanwhile, so it has to stand below them.
QString StaffTextsKk::dataPolicyNotPublished() const {
    return QStringLiteral(
        "Жұмыс беруші деректерді өңдеу саясатын әлі жарияламаған. Әзірге жоғарыдағы ережелер қолданылады.");
}
QString StaffTextsKk::dataPolicyRead() const {
    return QStringLiteral("Толық оқу");
}
QString StaffTextsKk::dataPolicySection() const {
    return QStringLiteral("Деректерді өңдеуге келісім");
}
QString StaffTextsKk::dataPolicyTabroNotice() const {
    return QStringLiteral("Ovelka хабарламасы");
}
QString StaffTextsKk::dataPolicyTitle() const {
    return QStringLiteral("Деректеріңізді қалай пайдаланамыз");
}
// Tells the employee that work is not possible without consent and why, and sends questions to the
// manager.
QString StaffTextsKk::dataPolicyWhy() const {
    return QStringLiteral("Келісімсіз Zorizezo-те жұмыс істеуге болмайды: жүйе сіздің деректеріңізбен жұмыс "
                          "істейді. Сұрақтарды басшыға қойыңыз.");
}
QString StaffTextsKk::dueAtBranchTime() const {
    return QStringLiteral("Филиал уақытымен мерзімі");
}
// Names the two lowest scores, 2 and 1, in the words of _moodScores(). If those words change
// there, this heading has to follow.
QString StaffTextsKk::hardShare() const {
    return QStringLiteral("«Ауыр» және «өте ауыр»");
}
// Editing a template does not touch checklists already issued: their items stay as they were at
// the time.
QString StaffTextsKk::issuedKeepItems() const {
    return QStringLiteral("Берілген чек-парақтар өзгермейді: оларда тармақтар бұрынғыдай қалады.");
}
QString StaffTextsKk::moodOffNote() const {
    return QStringLiteral("Өшірулі: қызметкерлер ештеңе көрмейді");
}
// The question comes after the employee ends the shift and may be skipped, so a missing answer is
// normal. The button name is quoted and has to equal the one the employee sees.
QString StaffTextsKk::moodOnNote() const {
    return QStringLiteral(
        "«Ауысымды аяқтау» түймесінен кейін қызметкер жауап бере алады немесе өткізіп жібере алады");
}
// Beyond saying that the list is empty, it names typical first checklists and warns that employees
// see nothing until one exists.
QString StaffTextsKk::noTemplates() const {
    return QStringLiteral("Әзірге чек-парақ жоқ. Алғашқысын құрыңыз: ауысымды ашу және жабу, тазалау, "
                          "тоңазытқыштарды тексеру. Чек-парақтар болмаса, қызметкерлер ештеңе көрмейді.");
}
// Same state as noTemplates(), seen from the page of results. It sends the reader to the page
// titled by viewTemplates(), whose wording is quoted here.
QString StaffTextsKk::noTemplatesRuns() const {
    return QStringLiteral("Әзірге чек-парақ жоқ. Оларды «Чек-парақтар мен кесте» қойындысында құрыңыз.");
}
QString StaffTextsKk::numberExample() const {
    return QStringLiteral("Сан, мысалы 4,5");
}
QString StaffTextsKk::ownerChanges() const {
    return QStringLiteral("Тек желінің меншік иесі өзгерте алады");
}
// The scale runs from 1, very hard, to 5, excellent, so a rising line is good news. The words for
// both ends are those of _moodScores().
QString StaffTextsKk::seriesNote() const {
    return QStringLiteral("Орташа мән 1-ден (өте ауыр) 5-ке (тамаша) дейін. Жалпы көріністе есімдер жоқ");
}
// Says who sees what when names are on: everyone but the owner still gets nameless answers, and
// employees are told how theirs appear.
QString StaffTextsKk::showNamesNote() const {
    return QStringLiteral(
        "Қалғандары жауаптарды әрқашан есімсіз көреді. Қызметкер өз жауабының қалай көрінетінін біледі");
}
QString StaffTextsKk::timeFormat() const {
    return QStringLiteral("Уақыт 10:00 түрінде");
}

// The name follows a colon and so stays in its base form. This pattern lets any given text be
// inserted without working out a Kazakh ending for it; many titles below depend on it.
QString StaffTextsKk::allowRight(const QString& right) const {
    return QStringLiteral("Құқықты қайтару: ") + right;
}
QString StaffTextsKk::denyRight(const QString& right) const {
    return QStringLiteral("Құқықты өшіру: ") + right;
}
// The number goes through textsCount and stands after the colon, so neither the number nor the
// noun needs an ending.
QString StaffTextsKk::rightsTitle(int count) const {
    return QStringLiteral("Рөл құқықтары: ") + textsCount(count);
}
// Only the word after the quotes bends, so the role's name can be inserted as it is. The opening
// quote is a char16_t constant because it lies outside ASCII and would not fit a plain char in
// UTF-8.
QString StaffTextsKk::revokeRoleTitle(const QString& role) const {
    return u'«' + role + QStringLiteral("» рөлін алу керек пе?");
}
QString StaffTextsKk::loginIs(const QString& login) const {
    return QStringLiteral("Кіру: ") + login;
}
QString StaffTextsKk::openShiftTitle(const QString& name) const {
    return QStringLiteral("Ауысымды ашу: ") + name;
}
QString StaffTextsKk::closeShiftTitle(const QString& name) const {
    return QStringLiteral("Ауысымды жабу: ") + name;
}
QString StaffTextsKk::shiftOpenedFor(const QString& name) const {
    return QStringLiteral("Ауысым ашылды: ") + name;
}
QString StaffTextsKk::shiftClosedFor(const QString& name) const {
    return QStringLiteral("Ауысым жабылды: ") + name;
}
QString StaffTextsKk::fixShiftWith(const QString& problem) const {
    return QStringLiteral("Түзету: ") + problem;
}
// бастап ("since") demands the ablative. The ending of a time depends on how its last number is
// read aloud, which no fixed text can foresee, so kkCase supplies it.
QString StaffTextsKk::notClosedSince(const QString& time) const {
    return QStringLiteral("Ауысым жабылмаған, ") + kkCase(time, KkCase::abl) + QStringLiteral(" бастап");
}
// Same ablative phrase as notClosedSince(), but with the time in front, as it modifies the words
// for "on shift" that follow.
QString StaffTextsKk::onShiftSince(const QString& time) const {
    return kkCase(time, KkCase::abl) + QStringLiteral(" бастап") + QStringLiteral(" ауысымда");
}
// The duration comes as finished text; the judgement "too long" is made by the caller, since no
// limit is compared here.
QString StaffTextsKk::tooLong(const QString& duration) const {
    return QStringLiteral("Ауысым ") + duration + QStringLiteral(", тым ұзақ");
}
QString StaffTextsKk::trainingOnTitle(const QString& name) const {
    return QStringLiteral("Оқу режимін қосу: ") + name;
}
QString StaffTextsKk::trainingOffTitle(const QString& name) const {
    return QStringLiteral("Оқу режимін өшіру: ") + name;
}
QString StaffTextsKk::dismissTitle(const QString& name) const {
    return QStringLiteral("Жұмыстан шығару: ") + name;
}
QString StaffTextsKk::dismissQuestion(const QString& name) const {
    return name + QStringLiteral(" жұмыстан шығарылсын ба?");
}
// The list of effects (roles removed, sign-in blocked, signed out everywhere) tells what happens
// at once, while the card and timesheet remain. The way back is quoted with the words of
// reinstate(), so the two must stay equal. The date is followed directly by a full stop.
QString StaffTextsKk::dismissNote(const QString& date) const {
    return QStringLiteral("Жұмыстан шығару күні: ") + date +
           QStringLiteral(
               ". Қолжетімділік бірден жабылады: рөлдер алынады, кіру бұғатталады, қызметкер барлық "
               "құрылғыдан шығады. Карточка мен табель сақталады, «Жұмысқа қайтару» түймесімен "
               "қайтаруға болады");
}
// The count follows a middle dot instead of a colon, the separator that the headings of this class
// use between a title and its figures.
QString StaffTextsKk::dismissedCount(int count) const {
    return QStringLiteral("Жұмыстан шығарылғандар · ") + textsCount(count);
}
// The date comes first because the Kazakh verb closes the sentence.
QString StaffTextsKk::dismissedOn(const QString& date) const {
    return date + QStringLiteral(" шығарылды");
}
QString StaffTextsKk::reinstateTitle(const QString& name) const {
    return QStringLiteral("Жұмысқа қайтару: ") + name;
}
QString StaffTextsKk::reinstated(const QString& name) const {
    return name + QStringLiteral(" қайтадан қызметкерлерде");
}
// For 5 to 11 January and hours "38" it gives "Апта: 5 қаңтардан 11 қаңтарға дейін · есептелді
// 38". The hours are inserted as they come, so a unit has to be part of the argument.
QString StaffTextsKk::weekTitle(const QDate& from, const QDate& to, const QString& hours) const {
    return QStringLiteral("Апта: ") + _range(from, to) + QStringLiteral(" · есептелді ") + hours;
}
QString StaffTextsKk::positionCounted(const QString& position, const QString& hours) const {
    return position + QStringLiteral(" · есептелді ") + hours;
}
// With the noun first and the number after a colon, one wording fits every count, zero included.
QString StaffTextsKk::shiftsN(int count) const {
    return QStringLiteral("ауысым: ") + textsCount(count);
}
QString StaffTextsKk::problemsN(int count) const {
    return QStringLiteral("мәселе: ") + textsCount(count);
}
// The version is a number, yet it goes through textsCount like a quantity, so its look follows the
// counts on the same screen.
QString StaffTextsKk::qrVersion(int version) const {
    return QStringLiteral("Код шығарылымы: ") + textsCount(version);
}
// The moment is inserted ready-made, before the verb. It may be a clock time or a phrase, as long
// as it reads well in front of "was in contact".
QString StaffTextsKk::pointLastSeen(const QString& when) const {
    return when + QStringLiteral(" байланыста болды");
}
QString StaffTextsKk::disconnectPointTitle(const QString& name) const {
    return u'«' + name + QStringLiteral("» нүктесін ажыратасыз ба?");
}
// The static table is built on the first call, which C++ makes safe across threads, and lives
// until the program ends, so handing out a reference is fine. The keys are codes and must match
// exactly, case included; only the values are wording.
const TextMap& StaffTextsKk::_shiftReasonNames() const {
    static const TextMap map{
        {QStringLiteral("PHONE_DEAD"), QStringLiteral("Телефон отырып қалды")},
        {QStringLiteral("NO_PHONE"), QStringLiteral("Телефон жоқ")},
        {QStringLiteral("CAMERA_BROKEN"), QStringLiteral("Камера істемейді")},
        {QStringLiteral("FORGOT"), QStringLiteral("Жабуды ұмытып кетті")},
    };
    return map;
}
// The table lookup yields an optional value. A code that is not listed, or an empty one, reads as
// "Other", so a new code still shows something sensible before it gets its own row.
QString StaffTextsKk::shiftReasonName(const QString& code) const {
    return _shiftReasonNames().value(code).value_or(QStringLiteral("Басқа"));
}
// CORRECTED and PROBLEM are states of their own beside open and closed, so each code maps to one
// label and no combination has to be built.
const TextMap& StaffTextsKk::_shiftStatuses() const {
    static const TextMap map{
        {QStringLiteral("OPEN"), QStringLiteral("Жүріп жатыр")},
        {QStringLiteral("CLOSED"), QStringLiteral("Жабылды")},
        {QStringLiteral("CORRECTED"), QStringLiteral("Түзетілді")},
        {QStringLiteral("PROBLEM"), QStringLiteral("Мәселелі")},
    };
    return map;
}
// An unlisted status does not pass for a known one: the reader sees that the status is being
// clarified.
QString StaffTextsKk::shiftStatus(const QString& code) const {
    return _shiftStatuses().value(code).value_or(QStringLiteral("Мәртебесі нақтылануда"));
}
// Three separate steps in reading order: where the card appears, who grants roles and sign-in, and
// how the person can later be dismissed. The order of the entries is the order of the explanation.
QStringList StaffTextsKk::nextCard() const {
    return {QStringLiteral("Карточка таңдалған филиалдардың табелі мен жалақысында пайда болады"),
            QStringLiteral("Рөл мен кіруді меншік иесі не желі басқарушысы береді"),
            QStringLiteral(
                "Кейін карточкада себебін көрсетіп жұмыстан шығаруға болады. Ауысымдар тарихы сақталады")};
}
// Steps for an invited employee, who unlike the one in nextCard() gets a temporary password. Its
// single showing is mentioned first, as it calls for action right away.
QStringList StaffTextsKk::nextInvite() const {
    return {QStringLiteral("Уақытша құпиясөз осында бір рет көрсетіледі: оны қызметкерге беріңіз"),
            QStringLiteral("Staff не Zorizezo қосымшасына кіріп, алғаш кіргенде құпиясөзді ауыстырады"),
            QStringLiteral("Құқықтар рөлмен бірге, тек таңдалған филиалдарда беріледі")};
}

// The ending sits on the word күн ("day"), so the date can come in any written form without one of
// its own: "05.03" gives "05.03 күнінен бастап". The rate texts below build on this phrase.
QString StaffTextsKk::since(const QString& date) const {
    return date + QStringLiteral(" күнінен бастап");
}
// Takes finished date strings, unlike _range(), which takes QDate and bends the month name. Here
// күн carries both cases: "01.03" and "15.03" give "01.03 күнінен 15.03 күніне дейін".
QString StaffTextsKk::dateRange(const QString& from, const QString& to) const {
    return from + QStringLiteral(" күнінен ") + to + QStringLiteral(" күніне дейін");
}
// Puts the basis before the amount, as in "сағатына 1 500" for PER_HOUR and "1 500". The codes are
// compared exactly, and as they exclude each other the order of the checks does not matter.
QString StaffTextsKk::rateWith(const QString& amount, const QString& kind) const {
    if (kind == u"PER_SHIFT")
        return QStringLiteral("ауысымға ") + amount;
    if (kind == u"PER_HOUR")
        return QStringLiteral("сағатына ") + amount;
    if (kind == u"FIXED")
        return QStringLiteral("кезеңге айлықақы ") + amount;
    // For every other kind the amount is dropped: the person is described as paid by deliveries
    // alone, so no base rate is shown. rateLabel() has a different fallback, so a new kind needs a
    // decision in both.
    return QStringLiteral("тек жеткізулер");
}
QString StaffTextsKk::perDelivery(const QString& amount) const {
    return QStringLiteral("жеткізуге ") + amount;
}
QString StaffTextsKk::perOvertimeHour(const QString& amount) const {
    return QStringLiteral("үстеме жұмыстың сағатына ") + amount;
}
QString StaffTextsKk::byZones(const QString& zones) const {
    return QStringLiteral("аймақтар бойынша: ") + zones;
}
// Adds the currency to the zone's name, since the text labels an input field where just the number
// is typed.
QString StaffTextsKk::zoneRateLabel(const QString& zone) const {
    return zone + QStringLiteral(", ₸");
}
// Takes the rate first and the date second. The date passes through since(), so it must be bare,
// without any ending of its own.
QString StaffTextsKk::rateSince(const QString& rate, const QString& date) const {
    return rate + QStringLiteral(", ") + since(date);
}
// Arguments in the order rate, date. nextRateCell() has them the other way round, and as both are
// strings the compiler would not notice a swap.
QString StaffTextsKk::nextRateLine(const QString& rate, const QString& date) const {
    return QStringLiteral("Келесісі: ") + rate + QStringLiteral(", ") + since(date);
}
QString StaffTextsKk::nextRateCell(const QString& date, const QString& rate) const {
    return since(date) + QStringLiteral(": ") + rate;
}
// Shows the rate in force and how it ends: the day before the new one starts. The piece after the
// date begins with a full stop, so the date must not bring one along.
QString StaffTextsKk::rateNow(const QString& rate, const QString& date) const {
    return QStringLiteral("Қазір: ") + rate + QStringLiteral(", ") + since(date) +
           QStringLiteral(". Ескі мөлшерлеме жаңасының алдындағы күні аяқталып, тарихта қалады");
}
// Differs from rateNow() in its last sentence, which says "the previous one" instead of "the old
// rate". The rule about the last day is the same, so a change to it belongs in both.
QString StaffTextsKk::personalNow(const QString& rate, const QString& date) const {
    return QStringLiteral("Қазір: ") + rate + QStringLiteral(", ") + since(date) +
           QStringLiteral(". Бұрынғысы жаңасының алдындағы күні аяқталып, тарихта қалады");
}
QString StaffTextsKk::rateSaved(const QString& date) const {
    return QStringLiteral("Мөлшерлеме сақталды, ") + since(date);
}
QString StaffTextsKk::personalSaved(const QString& date) const {
    return QStringLiteral("Жеке мөлшерлеме сақталды, ") + since(date);
}
QString StaffTextsKk::newRateTitle(const QString& name) const {
    return QStringLiteral("Жаңа мөлшерлеме: ") + name;
}
QString StaffTextsKk::personalRateTitle(const QString& name) const {
    return QStringLiteral("Жеке мөлшерлеме: ") + name;
}
QString StaffTextsKk::rateHistoryTitle(const QString& name) const {
    return QStringLiteral("Мөлшерлемелер тарихы: ") + name;
}
QString StaffTextsKk::dayPlanTitle(const QString& name) const {
    return QStringLiteral("Бір күнгі ауысым: ") + name;
}
QString StaffTextsKk::markDayTitle(const QString& name) const {
    return QStringLiteral("Күнді белгілеу: ") + name;
}
QString StaffTextsKk::newVersionTitle(const QString& name) const {
    return QStringLiteral("Жаңа нұсқа: ") + name;
}
// Only the quoted name varies, and "to the archive" follows it, so the name keeps its base form.
QString StaffTextsKk::archiveRuleTitle(const QString& name) const {
    return u'«' + name + QStringLiteral("» мұрағатқа жіберу");
}
QString StaffTextsKk::branchOnly(const QString& branch) const {
    return QStringLiteral("Тек «") + branch + QStringLiteral("» филиалы");
}
// Kazakh writes an ordinal in digits with a hyphen: version "3" becomes "3-нұсқа", the third
// version. The argument must therefore end in a digit.
QString StaffTextsKk::versionLabel(const QString& version) const {
    return version + QStringLiteral("-нұсқа");
}
QString StaffTextsKk::archiveReason(const QString& reason) const {
    return QStringLiteral("Мұрағат: ") + reason;
}
QString StaffTextsKk::versionsN(int count) const {
    return QStringLiteral("нұсқа: ") + textsCount(count);
}
// The threshold arrives in minutes and kkDuration turns it into words, so callers pass the plain
// number. The amount is inserted as given.
QString StaffTextsKk::tier(int minutes, const QString& amount) const {
    return kkDuration(minutes) + QStringLiteral(": ") + amount;
}
// For tiers whose threshold is not a duration. The value takes the ablative through kkCase because
// бастап ("from") follows it.
QString StaffTextsKk::tierFrom(const QString& from, const QString& amount) const {
    return kkCase(from, KkCase::abl) + QStringLiteral(" бастап: ") + amount;
}
// Heading above a list of tiers, hence the colon at the end. The flag picks the measure: daily
// branch revenue or deliveries per day. The parentheses are needed because + binds tighter than ?:
// and would otherwise pull the text before it into the condition.
QString StaffTextsKk::dailyTiersTitle(bool revenue) const {
    return QStringLiteral("Ауысымдағы әр күн, ") +
           (revenue ? QStringLiteral("филиалдың күндік түсімі") : QStringLiteral("күндік жеткізулер")) +
           QStringLiteral(" бойынша:");
}
// Column heading for the same two measures as dailyTiersTitle(), so both have to get the same flag
// to agree.
QString StaffTextsKk::tierColumnFrom(bool revenue) const {
    return revenue ? QStringLiteral("Күндік түсім, бастап") : QStringLiteral("Жеткізулер, бастап");
}
// One-line form of a daily rule. It uses the same two phrases as dailyTiersTitle(), so rewording a
// measure means editing both. The tiers come joined into one text, with a single space placed
// before them.
QString StaffTextsKk::dailyFormula(bool revenue, const QString& tiers) const {
    return QStringLiteral("Ауысымдағы әр күн: ") +
           (revenue ? QStringLiteral("филиалдың күндік түсімі") : QStringLiteral("күндік жеткізулер")) +
           u' ' + tiers;
}
// Describes a bonus for the period. Conditions "A" and award "B" give "Кезең үшін, егер A: B";
// with no conditions it is "Кезең үшін: B".
QString StaffTextsKk::periodFormula(const QString& conditions, const QString& award) const {
    QString text = QStringLiteral("Кезең үшін");
    // A null and an empty string both count as empty, so a rule without conditions leaves no
    // dangling "if" behind.
    if (!conditions.isEmpty())
        text += QStringLiteral(", егер ") + conditions;
    return text + QStringLiteral(": ") + award;
}
// The metric stands after a colon in its base form, so the text returned by metric() fits without
// an ending.
QString StaffTextsKk::percentOf(const QString& percent, const QString& metric) const {
    return percent + QStringLiteral(" %, көрсеткіш: ") + metric;
}
// Minimum and maximum are shares of revenue in percent; "20", "25" and false give "Түсімнен
// жалақы: ең азы 20 %, ең көбі 25 %; " and then the two periods. Without the monthly flag the
// month splits into days 1 to 15 and 16 to its end, so the second part has 13 to 16 days.
QString StaffTextsKk::targetValue(const QString& min, const QString& max, bool monthly) const {
    return QStringLiteral("Түсімнен жалақы: ең азы ") + min + QStringLiteral(" %, ең көбі ") + max +
           QStringLiteral(" %; ") +
           (monthly ? QStringLiteral("кезең айына бір рет")
                    : QStringLiteral("кезеңдер: 1-ден 15-ке дейін және 16-дан ай соңына дейін"));
}
QString StaffTextsKk::settlementsOn(const QString& date) const {
    return date + QStringLiteral(" күнгі есеп айырысу");
}
// One spoken-style line for an employee's settlement. All the figures are finished text, and the
// parameters accrued, withheld, received and pending hide the methods of the same names inside
// this body. Since they are plain strings, a wrong order of arguments would compile.
QString StaffTextsKk::settlementSummary(const QString& accrued, const QString& withheld, const QString& paid,
                                        const std::optional<QString>& received,
                                        const std::optional<QString>& pending, const QString& balance) const {
    // These three parts always appear, also when an amount is zero, so the line keeps the same
    // beginning for everyone.
    QString text = QStringLiteral("Есептелді ") + accrued + QStringLiteral(", ұсталды ") + withheld +
                   QStringLiteral(", берілді ") + paid;
    // Presence decides, not the amount: an optional that holds "0" is still written out, while an
    // absent one leaves no trace in the line.
    if (received)
        text += QStringLiteral(", алынды ") + *received;
    // Money not yet taken into a calculation comes after the money received, and both can appear
    // together or separately.
    if (pending)
        text += QStringLiteral(", есепке әлі кірмегені ") + *pending;
    // The balance is not computed here. It starts a new sentence, so the argument should begin
    // with a capital, as the texts of owesNetwork() and toPayAmount() do.
    return text + QStringLiteral(". ") + balance;
}
// The opposite direction of toPayAmount(): here the employee is the debtor. The amount is shown
// after the words, so it is best passed without a minus sign.
QString StaffTextsKk::owesNetwork(const QString& amount) const {
    return QStringLiteral("Қызметкердің желіге қарызы ") + amount;
}
QString StaffTextsKk::toPayAmount(const QString& amount) const {
    return QStringLiteral("Берілетіні ") + amount;
}
// Lower-case form for use inside a line; paidOut() is the same word as a heading.
QString StaffTextsKk::paidOutLower(const QString& amount) const {
    return QStringLiteral("берілді ") + amount;
}
// Spells out the formula for the amount to pay. With 200 000 accrued in approved periods, 10 000
// withheld, 150 000 paid out or advanced, and 5 000 for meals and shortages not yet in a
// calculation, 35 000 remains. The text must follow any change in that sum.
QString StaffTextsKk::settlementsNote(bool partial) const {
    QString text =
        QStringLiteral("Берілетіні: бекітілген кезеңдер бойынша есептелгені, минус ұстаулар, минус "
                       "кассадан берілген төлемдер мен аванстар, минус есепке әлі кірмеген жалақы "
                       "есебінен тамақ пен жетіспеушілік");
    // Added when the viewer sees some branches only: the total then covers those, and an employee
    // may have further rows elsewhere. The piece begins with a full stop because the first
    // sentence ends without one.
    if (partial)
        text += QStringLiteral(". Қорытынды сіздің филиалдарыңыз бойынша: кейбір қызметкерлердің басқа "
                               "филиалдарда да жолдары бар");
    return text;
}
// Holds just hourly pay and salary. The rate per shift is missing on purpose of the lookup:
// rateLabel() supplies it as the fallback.
const TextMap& StaffTextsKk::_rateLabels() const {
    static const TextMap map{
        {QStringLiteral("PER_HOUR"), QStringLiteral("Сағаттық мөлшерлеме, ₸")},
        {QStringLiteral("FIXED"), QStringLiteral("Кезеңге айлықақы, ₸")},
    };
    return map;
}
// PER_SHIFT and any unlisted kind get the label for a rate per shift. The labels include the
// currency, as they stand beside a number.
QString StaffTextsKk::rateLabel(const QString& kind) const {
    return _rateLabels().value(kind).value_or(QStringLiteral("Ауысымдық мөлшерлеме, ₸"));
}
// BRANCH_ codes measure a branch and EMPLOYEE_ codes one person. In the percent rows a no-break
// space ties the sign to the word before it, so a line never starts with a lone percent sign. The
// names are lower case to fit inside a formula.
const TextMap& StaffTextsKk::_metrics() const {
    static const TextMap map{
        {QStringLiteral("BRANCH_REVENUE"), QStringLiteral("филиал түсімі")},
        {QStringLiteral("BRANCH_ORDERS"), QStringLiteral("филиал тапсырыстары")},
        {QStringLiteral("BRANCH_AVG_CHECK"), QStringLiteral("орташа чек")},
        {QStringLiteral("BRANCH_FOOD_COST_PCT"), QStringLiteral("өзіндік құн,\u00a0%")},
        {QStringLiteral("BRANCH_WRITE_OFFS"), QStringLiteral("есептен шығарулар")},
        {QStringLiteral("BRANCH_WRITE_OFF_PCT"), QStringLiteral("есептен шығарулар,\u00a0%")},
        {QStringLiteral("EMPLOYEE_SHIFTS"), QStringLiteral("ауысымдар")},
        {QStringLiteral("EMPLOYEE_HOURS"), QStringLiteral("сағаттар")},
        {QStringLiteral("EMPLOYEE_DELIVERIES"), QStringLiteral("жеткізулер")},
        {QStringLiteral("EMPLOYEE_LATE_DELIVERIES"), QStringLiteral("кешіккен жеткізулер")},
        {QStringLiteral("EMPLOYEE_LATE_DELIVERY_PCT"), QStringLiteral("кешіккен жеткізулер,\u00a0%")},
        {QStringLiteral("EMPLOYEE_AVG_DELIVERY_MINUTES"), QStringLiteral("жеткізудің орташа уақыты")},
        {QStringLiteral("EMPLOYEE_BASE"), QStringLiteral("негізгі төлем")},
    };
    return map;
}
// An unlisted code is returned as it is: the reader sees the raw code, which points straight to
// the missing row.
QString StaffTextsKk::metric(const QString& code) const {
    return _metrics().value(code).value_or(code);
}
// Words for the comparison signs. The strict and inclusive forms differ: ">=" reads "not less",
// ">" reads "more", so at a threshold of 20 the value 20 meets the first and fails the second.
const TextMap& StaffTextsKk::_comparators() const {
    static const TextMap map{
        {QStringLiteral(">="), QStringLiteral("кем емес")},
        {QStringLiteral(">"), QStringLiteral("көп")},
        {QStringLiteral("<="), QStringLiteral("артық емес")},
        {QStringLiteral("<"), QStringLiteral("аз")},
    };
    return map;
}
// Equality has no row, so "=" arrives at the fallback "equal", and so does every other sign that
// the table lacks.
QString StaffTextsKk::comparator(const QString& code) const {
    return _comparators().value(code).value_or(QStringLiteral("тең"));
}
// Key and value look alike but differ in the first character: a plain space against a no-break
// space. Text in which the one is replaced by the other keeps this word on the same line as the
// number before it.
const TextMap& StaffTextsKk::keepTogether() const {
    static const TextMap map{
        {QStringLiteral(" тапсырыс"), QStringLiteral("\u00a0тапсырыс")},
    };
    return map;
}

// Same hyphenated ordinal as versionLabel(): 3 gives "3-тармақ". The number is used as passed, so
// a caller that counts from zero has to add one.
QString StaffTextsKk::itemN(int n) const {
    return textsCount(n) + QStringLiteral("-тармақ");
}
// The unit is attached directly to the number. It must bring its own leading space if one is
// wanted: "2" with " °C" gives "норма: ең азы 2 °C", and an empty unit leaves the bare number.
QString StaffTextsKk::boundsMin(const QString& min, const QString& unit) const {
    return QStringLiteral("норма: ең азы ") + min + unit;
}
QString StaffTextsKk::boundsMax(const QString& max, const QString& unit) const {
    return QStringLiteral("норма: ең көбі ") + max + unit;
}
// Repeats the unit after each bound, so either half can be read alone. The minimum comes before
// the maximum in both the arguments and the text.
QString StaffTextsKk::boundsBoth(const QString& min, const QString& max, const QString& unit) const {
    return QStringLiteral("норма: ең азы ") + min + unit + QStringLiteral(", ең көбі ") + max + unit;
}
// Target, days and deadline are joined by middle dots. The parameter target hides the method
// target() here, so the caller has to pass the finished label and not its code.
QString StaffTextsKk::assignment(const QString& target, const QString& days, const QString& time) const {
    return target + QStringLiteral(" · ") + days + QStringLiteral(" · ") + until(time);
}
QString StaffTextsKk::assignTitle(const QString& name) const {
    return u'«' + name + QStringLiteral("» тағайындау");
}
QString StaffTextsKk::archiveQuestion(const QString& name) const {
    return u'«' + name + QStringLiteral("» мұрағатқа жіберілсін бе?");
}
// Gives the screens the same deadline phrase that assignment() uses, so a time limit reads alike
// wherever it is shown.
QString StaffTextsKk::dueBy(const QString& time) const {
    return until(time);
}
// The marked items come before the total: 3 of 8 gives "белгіленді: 3, барлығы 8". Both are plain
// ints, so a swap would go unnoticed by the compiler.
QString StaffTextsKk::runLine(const QString& name, const QString& due, int done, int total) const {
    return name + QStringLiteral(" · мерзімі ") + due + QStringLiteral(" · белгіленді: ") + textsCount(done) +
           QStringLiteral(", барлығы ") + textsCount(total);
}
QString StaffTextsKk::runTarget(const QString& target, const QString& due) const {
    return target + QStringLiteral(" · мерзімі ") + due;
}
// A time at which something happened takes the locative, unlike the ablative of onShiftSince();
// kkCase adds the ending that fits the number.
QString StaffTextsKk::completedBy(const QString& who, const QString& time) const {
    return QStringLiteral("Орындаған: ") + who + QStringLiteral(", ") + kkCase(time, KkCase::loc);
}
// Counts the values outside the norm. outOfRangeValue() opens with the same words but shows one
// value, so the two must not be mixed up.
QString StaffTextsKk::outOfRangeN(int count) const {
    return QStringLiteral("Нормадан тыс: ") + textsCount(count);
}
QString StaffTextsKk::corrected(const QString& reason) const {
    return QStringLiteral("Түзетілді: ") + reason;
}
// Shows what an answer was before it was corrected and who gave it. The reason is optional because
// an earlier value may have none recorded.
QString StaffTextsKk::was(const QString& value, const QString& who,
                          const std::optional<QString>& reason) const {
    QString text = QStringLiteral("Бұрын: ") + value + QStringLiteral(", ") + who;
    // Tests whether a reason was given, not whether it has text: an empty string in the optional
    // would still write the words "Corrected:". Absent reasons should therefore be passed as an
    // empty optional.
    if (reason)
        text += QStringLiteral(". Түзетілді: ") + *reason;
    return text;
}
// The number comes as text and the plain int is left unnamed, because Kazakh keeps the noun in the
// singular after any number: "1 жауап", "25 жауап".
QString StaffTextsKk::answersN(const QString& countText, int) const {
    return countText + QStringLiteral(" жауап");
}
// The quotes mark the word as the name of an answer. hardLower() is the form without quotes; in
// both the percent sign has to be part of the argument.
QString StaffTextsKk::hardIs(const QString& percent) const {
    return QStringLiteral("«ауыр» ") + percent;
}
QString StaffTextsKk::hardLower(const QString& percent) const {
    return QStringLiteral("ауыр ") + percent;
}
// Inside this body was means the parameter and hides the method of that name. The older value
// comes first, so the line reads in order of time.
QString StaffTextsKk::trend(const QString& was, const QString& now) const {
    return QStringLiteral("бұрын ") + was + QStringLiteral(", қазір ") + now;
}
// Public way to the private _range(), so the mood page writes its period just like the title of
// the week.
QString StaffTextsKk::moodRange(const QDate& from, const QDate& to) const {
    return _range(from, to);
}
// Takes the range as finished text, such as the result of moodRange(), and adds whose answers are
// meant.
QString StaffTextsKk::moodRangeNote(const QString& range) const {
    return range + QStringLiteral(" · ауысым соңындағы қызметкерлер жауаптары");
}
// Uses the first-day form alone, "from 5 January": 5 January gives "5 қаңтардан". The table of
// weeks thus needs no last day.
QString StaffTextsKk::weekFrom(const QDate& date) const {
    return dayMonthWithEnding(date, true);
}
// PHOTO is a mark that needs a picture, so its label builds on the word used for CHECK.
const TextMap& StaffTextsKk::_itemKinds() const {
    static const TextMap map{
        {QStringLiteral("CHECK"), QStringLiteral("Белгі")},
        {QStringLiteral("PHOTO"), QStringLiteral("Суретпен белгі")},
        {QStringLiteral("NUMBER"), QStringLiteral("Сан")},
        {QStringLiteral("TEXT"), QStringLiteral("Мәтін")},
    };
    return map;
}
// An unknown kind gives an empty string, not a guess, so a caller can test the result with
// isEmpty().
QString StaffTextsKk::itemKind(const QString& code) const {
    return _itemKinds().value(code).value_or(QString());
}
// RESTAURANT is worded as "everyone on shift": the checklist goes to those working in the branch,
// not to its whole staff.
const TextMap& StaffTextsKk::_targets() const {
    static const TextMap map{
        {QStringLiteral("RESTAURANT"), QStringLiteral("Ауысымдағылардың барлығы")},
        {QStringLiteral("POSITION"), QStringLiteral("Лауазым")},
    };
    return map;
}
// Anything but the two listed codes reads as "Employee", so a single person as target needs no row
// of its own.
QString StaffTextsKk::target(const QString& code) const {
    return _targets().value(code).value_or(QStringLiteral("Қызметкер"));
}
// "month" is worded as four weeks, that is 28 days and not a calendar month, so that it divides
// evenly into weekly points.
const TextMap& StaffTextsKk::_moodPeriods() const {
    static const TextMap map{
        {QStringLiteral("week"), QStringLiteral("Апта")},
        {QStringLiteral("month"), QStringLiteral("4 апта")},
    };
    return map;
}
// The longest period, three months, is the fallback and has no row. A misspelt code would
// therefore also read as three months.
QString StaffTextsKk::moodPeriod(const QString& code) const {
    return _moodPeriods().value(code).value_or(QStringLiteral("3 ай"));
}
// The scores are kept as text keys because the table maps strings to strings. A higher score is a
// better shift; several notes quote the words for 1, 2 and 5.
const TextMap& StaffTextsKk::_moodScores() const {
    static const TextMap map{
        {QStringLiteral("1"), QStringLiteral("Өте ауыр")}, {QStringLiteral("2"), QStringLiteral("Ауыр")},
        {QStringLiteral("3"), QStringLiteral("Қалыпты")},  {QStringLiteral("4"), QStringLiteral("Жақсы")},
        {QStringLiteral("5"), QStringLiteral("Тамаша")},
    };
    return map;
}
// QString::number gives the bare digits that the keys consist of: 4 finds "Жақсы". A score outside
// 1 to 5, such as 0, yields an empty string.
QString StaffTextsKk::moodScore(int score) const {
    return _moodScores().value(QString::number(score)).value_or(QString());
}
// The values already carry the locative ending ("in the app"), so they can go into a sentence
// about where consent was given without further bending.
const TextMap& StaffTextsKk::_dataPolicyApps() const {
    static const TextMap map{
        {QStringLiteral("COURIER"), QStringLiteral("курьер қолданбасында")},
        {QStringLiteral("BUSINESS"), QStringLiteral("Zorizezo-те")},
    };
    return map;
}
// Codes other than the two listed are taken as the employee app, which makes that the default
// place of acceptance.
QString StaffTextsKk::dataPolicyApp(const QString& code) const {
    return _dataPolicyApps().value(code).value_or(QStringLiteral("қызметкер қолданбасында"));
}
// A policy version is identified by its date, which stands before the noun in its base form.
QString StaffTextsKk::dataPolicyVersion(const QString& date) const {
    return date + QStringLiteral(" саясаты");
}
// What the employee reads before consenting, one subject per entry: identity, logged actions,
// shift and pay data, storage. The third entry is conditional in its own wording, since it
// concerns those who work by shifts. The last one makes promises about where data is kept and that
// it is not sold, so any change there alters what people agree to.
QStringList StaffTextsKk::dataPolicyItems() const {
    return {
        QStringLiteral("Аты, телефон және логин: Zorizezo-ке кіруіңіз үшін және әріптестер кім не істегенін "
                       "көруі үшін."),
        QStringLiteral("Zorizezo-тегі әрекеттеріңіз (тапсырыстар, ақша, қойма, баптаулар) журналға атыңызбен "
                       "және уақытымен жазылады."),
        QStringLiteral("Ауысыммен жұмыс істесеңіз: ауысымдар, табель, жалақы, сыйақылар және ұстаулар."),
        QStringLiteral("Деректер Қазақстанда сақталады және ешкімге сатылмайды. Сақтау мерзімін жұмыс беруші "
                       "белгілейді.")};
}

// Worded here: the screens name them, the Russian text is given or quoted by a screen.
QString StaffTextsKk::before(const QString& value) const {
    // The earlier value follows the word directly. trend() opens with the same word, which keeps
    // "before" uniform across the screens.
    return QStringLiteral("бұрын ") + value;
}
QString StaffTextsKk::addCheckinPoint() const {
    return QStringLiteral("Белгілеу нүктесін қосу");
}
// Uses the verb from which cellVoided() is formed, so the action and the state it leads to are
// recognisable as a pair.
QString StaffTextsKk::annul() const {
    return QStringLiteral("Жою");
}
QString StaffTextsKk::blockSignIn() const {
    return QStringLiteral("Кіруді бұғаттау");
}
// Explains the weight of the choice of branches: it settles where a person works and also where
// they can open a shift.
QString StaffTextsKk::branchesHelp() const {
    return QStringLiteral("Адам қай жерде жұмыс істейді және ауысым ашады");
}
QString StaffTextsKk::cardSaved() const {
    return QStringLiteral("Карточка сақталды");
}
// Lower case because it stands in a table cell, like cellRunning() and cellVoided(). The three are
// different states: in progress, left open, cancelled.
QString StaffTextsKk::cellNotClosed() const {
    return QStringLiteral("жабылмаған");
}
QString StaffTextsKk::cellVoided() const {
    return QStringLiteral("жойылған");
}
QString StaffTextsKk::checkinPointName() const {
    return QStringLiteral("Нүкте атауы");
}
QString StaffTextsKk::checkinPoints() const {
    return QStringLiteral("Белгілеу нүктелері");
}
QString StaffTextsKk::checklistsText() const {
    return QStringLiteral("Чек-парақтар лауазым мен филиал бойынша беріледі");
}
// Short action label. closeShiftFor() is the longer form that says the manager closes the shift in
// the employee's place, so the two do not replace each other.
QString StaffTextsKk::closeShiftAction() const {
    return QStringLiteral("Ауысымды жабу");
}
QString StaffTextsKk::closeShiftFor() const {
    return QStringLiteral("Қызметкердің орнына ауысымды жабу");
}
QString StaffTextsKk::copyPassword() const {
    return QStringLiteral("Көшіру");
}
QString StaffTextsKk::correctShift() const {
    return QStringLiteral("Ауысымды түзету");
}
QString StaffTextsKk::createCard() const {
    return QStringLiteral("Карточка жасау");
}
QString StaffTextsKk::dayPlan() const {
    return QStringLiteral("Бір күнгі ауысым");
}
QString StaffTextsKk::dismiss() const {
    return QStringLiteral("Жұмыстан шығару");
}
QString StaffTextsKk::dismissReason() const {
    return QStringLiteral("Жұмыстан шығару себебі");
}
QString StaffTextsKk::employee() const {
    return QStringLiteral("Қызметкер");
}
QString StaffTextsKk::fullName() const {
    return QStringLiteral("Аты-жөні");
}
QString StaffTextsKk::fullNameHelp() const {
    return QStringLiteral("Адамды табельде және кассада осылай көреді");
}
QString StaffTextsKk::giveRole() const {
    return QStringLiteral("Рөл беру");
}
QString StaffTextsKk::giveRoleTitle() const {
    return QStringLiteral("Қызметкерге рөл беру");
}
QString StaffTextsKk::hoursForWeek() const {
    return QStringLiteral("Аптадағы сағаттар");
}
QString StaffTextsKk::howShiftMarked() const {
    return QStringLiteral("Ауысым қалай белгіленеді");
}
QString StaffTextsKk::invite() const {
    return QStringLiteral("Шақыру");
}
QString StaffTextsKk::invited() const {
    return QStringLiteral("Қызметкер шақырылды");
}
// The general word for signing in; loginIs() puts the same word in front of a concrete login.
QString StaffTextsKk::login() const {
    return QStringLiteral("Кіру");
}
QString StaffTextsKk::markDay() const {
    return QStringLiteral("Күнді белгілеу");
}
QString StaffTextsKk::needAttention() const {
    return QStringLiteral("Назар аударуды қажет етеді");
}
QString StaffTextsKk::newEmployee() const {
    return QStringLiteral("Жаңа қызметкер");
}
// passwordShownBefore() quotes this text to say where to click, so a new wording has to be entered
// there as well.
QString StaffTextsKk::newPassword() const {
    return QStringLiteral("Жаңа құпиясөз беру");
}
QString StaffTextsKk::newPointCode() const {
    return QStringLiteral("Жаңа қосылу коды");
}
QString StaffTextsKk::newTime() const {
    return QStringLiteral("Жаңа уақыт");
}
// Reads as the heading over the steps from nextCard() or nextInvite(), which answer the question
// "what happens next".
QString StaffTextsKk::nextTitle() const {
    return QStringLiteral("Әрі қарай не болады");
}
QString StaffTextsKk::nextWeek() const {
    return QStringLiteral("Келесі апта");
}
QString StaffTextsKk::noEmployees() const {
    return QStringLiteral("Әзірге қызметкерлер жоқ");
}
// Lower case, for use as a remark after a name; noRoles() is the full explanation of the same
// state.
QString StaffTextsKk::noLogin() const {
    return QStringLiteral("кірусіз");
}
QString StaffTextsKk::noShiftsWeek() const {
    return QStringLiteral("Аптада ауысым жоқ");
}
QString StaffTextsKk::notOnShift() const {
    return QStringLiteral("Ауысымда емес");
}
QString StaffTextsKk::notSavedYet() const {
    return QStringLiteral("әлі сақталмаған");
}
QString StaffTextsKk::onShiftShort() const {
    return QStringLiteral("Ауысымда");
}
QString StaffTextsKk::openChecklists() const {
    return QStringLiteral("Чек-парақтарды ашу");
}
QString StaffTextsKk::openShiftFor() const {
    return QStringLiteral("Қызметкердің орнына ауысымды ашу");
}
// Says that the till opens by itself, so the reader does not look for a separate step to open it.
QString StaffTextsKk::opensTill() const {
    return QStringLiteral("Касса өзі ашылады");
}
QString StaffTextsKk::passwordCopied() const {
    return QStringLiteral("Құпиясөз көшірілді");
}
QString StaffTextsKk::passwordTitle() const {
    return QStringLiteral("Уақытша құпиясөз");
}
QString StaffTextsKk::personalRate() const {
    return QStringLiteral("Жеке мөлшерлеме");
}
QString StaffTextsKk::pickPerson() const {
    return QStringLiteral("Қызметкерді таңдаңыз");
}
QString StaffTextsKk::pickPersonText() const {
    return QStringLiteral("Сол жақта тізім, мұнда оның карточкасы: рөлі, филиалдары, ауысымдары мен төлемі");
}
QString StaffTextsKk::pointDisconnected() const {
    return QStringLiteral("Нүкте ажыратылды");
}
// Lower-case state of a check-in point. pointWaiting() is the state before it, while the point has
// not been connected yet.
QString StaffTextsKk::pointPaired() const {
    return QStringLiteral("қосылған");
}
QString StaffTextsKk::pointWaiting() const {
    return QStringLiteral("қосылуды күтуде");
}
QString StaffTextsKk::position() const {
    return QStringLiteral("Лауазым");
}
QString StaffTextsKk::positionInTimesheet() const {
    return QStringLiteral("Табельдегі лауазым");
}
QString StaffTextsKk::prevWeek() const {
    return QStringLiteral("Өткен апта");
}
QString StaffTextsKk::problemShort() const {
    return QStringLiteral("Мәселе");
}
QString StaffTextsKk::qrDynamic() const {
    return QStringLiteral("Белгілеу нүктесіндегі код, өзгеріп тұрады");
}
QString StaffTextsKk::qrStatic() const {
    return QStringLiteral("Басып шығарылған код");
}
// Sample of a reason, not a fixed choice. It shows the kind of answer expected: what happened, in
// a few words.
QString StaffTextsKk::reasonExample() const {
    return QStringLiteral("Кетуді белгілеуді ұмытып кетті");
}
// dismissNote() quotes this label as the way to undo a dismissal; rename both together.
QString StaffTextsKk::reinstate() const {
    return QStringLiteral("Жұмысқа қайтару");
}
QString StaffTextsKk::resetCode() const {
    return QStringLiteral("Кодпен кіруді қайтару");
}
QString StaffTextsKk::revokeAll() const {
    return QStringLiteral("Барлық рөлді алу");
}
QString StaffTextsKk::revokeAllDone() const {
    return QStringLiteral("Барлық рөл алынды");
}
QString StaffTextsKk::revokeRole() const {
    return QStringLiteral("Рөлді алу");
}
QString StaffTextsKk::rightOff() const {
    return QStringLiteral("өшірулі");
}
QString StaffTextsKk::role() const {
    return QStringLiteral("Рөл");
}
QString StaffTextsKk::roleGiven() const {
    return QStringLiteral("Рөл берілді");
}
QString StaffTextsKk::roleHelp() const {
    return QStringLiteral("Құқықтар рөлден алынады");
}
QString StaffTextsKk::roleRevoked() const {
    return QStringLiteral("Рөл алынды");
}
QString StaffTextsKk::rotateQr() const {
    return QStringLiteral("Жаңа код шығару");
}
QString StaffTextsKk::rotateTitle() const {
    return QStringLiteral("Ауысымның жаңа коды");
}
QString StaffTextsKk::searchPeople() const {
    return QStringLiteral("Қызметкерді іздеу");
}
QString StaffTextsKk::shiftAndPay() const {
    return QStringLiteral("Ауысымдар мен төлем");
}
// Begins in lower case because it continues a sentence about how the employee marks shifts: by the
// QR code of a check-in point, at the start and at the end.
QString StaffTextsKk::shiftByQr() const {
    return QStringLiteral("белгілеу нүктесінің QR кодымен бастайды және аяқтайды");
}
QString StaffTextsKk::shiftLines() const {
    return QStringLiteral("Цехтар");
}
// Tells that this choice takes several values, which a list of options alone does not show.
QString StaffTextsKk::shiftLinesHint() const {
    return QStringLiteral("Бірнешеуін таңдауға болады");
}
QString StaffTextsKk::shiftReasonText() const {
    return QStringLiteral("Не болды");
}
QString StaffTextsKk::shiftWithProblem() const {
    return QStringLiteral("Мәселесі бар ауысым");
}
QString StaffTextsKk::showAll() const {
    return QStringLiteral("Барлығын көрсету");
}
QString StaffTextsKk::showOnShift() const {
    return QStringLiteral("Тек ауысымдағыларды көрсету");
}
QString StaffTextsKk::signInBlocked() const {
    return QStringLiteral("Кіру бұғатталған");
}
QString StaffTextsKk::signInOpen() const {
    return QStringLiteral("Кіру ашық");
}
QString StaffTextsKk::signInUnblockedDone() const {
    return QStringLiteral("Кіру қайта ашылды");
}
QString StaffTextsKk::signInUnlocked() const {
    return QStringLiteral("Кіру бұғаты алынды");
}
QString StaffTextsKk::statHours() const {
    return QStringLiteral("Аптада есептелген сағаттар");
}
QString StaffTextsKk::statOnShift() const {
    return QStringLiteral("Қазір ауысымда");
}
QString StaffTextsKk::statPeople() const {
    return QStringLiteral("Филиалдағы қызметкерлер");
}
QString StaffTextsKk::statProblems() const {
    return QStringLiteral("Мәселесі бар ауысымдар");
}
QString StaffTextsKk::tabChecklists() const {
    return QStringLiteral("Чек-парақтар");
}
// Quoted by daysNote() and personPlanNote() when they send the reader to an employee's card, so a
// new tab name touches three texts.
QString StaffTextsKk::tabEmployees() const {
    return QStringLiteral("Қызметкерлер");
}
QString StaffTextsKk::tabMood() const {
    return QStringLiteral("Көңіл күй");
}
// noDayTypes() quotes this tab name to say where day types are added.
QString StaffTextsKk::tabPayRules() const {
    return QStringLiteral("Төлем ережелері");
}
QString StaffTextsKk::tabSettlements() const {
    return QStringLiteral("Есеп айырысу");
}
QString StaffTextsKk::tabTimesheet() const {
    return QStringLiteral("Табель");
}
// Makes known that the shifts in the table can be pressed, which is how the time is corrected.
QString StaffTextsKk::tapShiftToFix() const {
    return QStringLiteral("Уақытты түзету үшін ауысымды басыңыз");
}
// Lower-case twin of trainingMode(), for use within a line. Both must name the mode with the same
// words.
QString StaffTextsKk::trainingLower() const {
    return QStringLiteral("оқу режимі");
}
QString StaffTextsKk::trainingMode() const {
    return QStringLiteral("Оқу режимі");
}
QString StaffTextsKk::trainingOffDone() const {
    return QStringLiteral("Оқу режимі өшірілді");
}
QString StaffTextsKk::trainingOnDone() const {
    return QStringLiteral("Оқу режимі қосылды");
}
QString StaffTextsKk::unblockSignIn() const {
    return QStringLiteral("Кіруді бұғаттан шығару");
}
QString StaffTextsKk::unlockSignIn() const {
    return QStringLiteral("Кіру бұғатын алу");
}
QString StaffTextsKk::whereCode() const {
    return QStringLiteral("Код қайда көрсетіледі");
}
QString StaffTextsKk::withoutPhoneTitle() const {
    return QStringLiteral("Телефон нөмірі жоқ қызметкерлер");
}
QString StaffTextsKk::workAsToday() const {
    return QStringLiteral("Бүгін кім болып жұмыс істейді");
}
QString StaffTextsKk::cardBranches() const {
    return QStringLiteral("Филиалдар");
}
QString StaffTextsKk::cardPhone() const {
    return QStringLiteral("Телефон нөмірі");
}
QString StaffTextsKk::cardSave() const {
    return QStringLiteral("Сақтау");
}
QString StaffTextsKk::passwordDone() const {
    return QStringLiteral("Дайын");
}
QString StaffTextsKk::programsAccess() const {
    return QStringLiteral("Бағдарламаларға кіру");
}
QString StaffTextsKk::revokeReason() const {
    return QStringLiteral("Себебі");
}
QString StaffTextsKk::accrued() const {
    return QStringLiteral("Есептелді");
}
QString StaffTextsKk::addDayType() const {
    return QStringLiteral("Күн түрін қосу");
}
// The noun stays singular after the word for "all", as Kazakh grammar asks; a plural here would be
// wrong.
QString StaffTextsKk::allPositionsLower() const {
    return QStringLiteral("барлық лауазым");
}
QString StaffTextsKk::archived() const {
    return QStringLiteral("Мұрағатта");
}
QString StaffTextsKk::bonus() const {
    return QStringLiteral("Сыйақы");
}
QString StaffTextsKk::bonusAmount() const {
    return QStringLiteral("Сыйақы, ₸");
}
QString StaffTextsKk::bonusSaved() const {
    return QStringLiteral("Сыйақы ережесі сақталды");
}
QString StaffTextsKk::bonusSum() const {
    return QStringLiteral("Сыйақы сомасы, ₸");
}
QString StaffTextsKk::branchRevenue() const {
    return QStringLiteral("Филиал түсімі");
}
QString StaffTextsKk::canMark() const {
    return QStringLiteral("Белгілеуге болады");
}
QString StaffTextsKk::catalogueSaved() const {
    return QStringLiteral("Анықтамалық сақталды");
}
QString StaffTextsKk::colNextRate() const {
    return QStringLiteral("Келесі мөлшерлеме");
}
QString StaffTextsKk::condition() const {
    return QStringLiteral("Шарт");
}
QString StaffTextsKk::courierDeliveries() const {
    return QStringLiteral("Курьердің жеткізулері");
}
QString StaffTextsKk::courierPayTitle() const {
    return QStringLiteral("Курьерлерге төлем");
}
QString StaffTextsKk::dayOff() const {
    return QStringLiteral("Демалыс күні");
}
QString StaffTextsKk::dayPlanSaved() const {
    return QStringLiteral("Бір күнгі ауысым сақталды");
}
QString StaffTextsKk::dayType() const {
    return QStringLiteral("Күн түрі");
}
QString StaffTextsKk::dayTypeSaved() const {
    return QStringLiteral("Күн түрі сақталды");
}
QString StaffTextsKk::defaultAmount() const {
    return QStringLiteral("Әдепкі сома, ₸");
}
// Same text that tierColumnFrom() gives for deliveries; change them together so the form and the
// table agree.
QString StaffTextsKk::deliveriesFrom() const {
    return QStringLiteral("Жеткізулер, бастап");
}
QString StaffTextsKk::deliveriesOnly() const {
    return QStringLiteral("Тек жеткізулер");
}
QString StaffTextsKk::deliveryLabel() const {
    return QStringLiteral("Жеткізу үшін, ₸ (курьерлер)");
}
QString StaffTextsKk::early() const {
    return QStringLiteral("Ерте кету");
}
QString StaffTextsKk::earlyFine() const {
    return QStringLiteral("Ерте кеткені үшін айыппұл");
}
QString StaffTextsKk::emptyYet() const {
    return QStringLiteral("Әзірге бос");
}
QString StaffTextsKk::end() const {
    return QStringLiteral("Соңы");
}
QString StaffTextsKk::everyDay() const {
    return QStringLiteral("Күн сайын");
}
QString StaffTextsKk::expenseBranch() const {
    return QStringLiteral("Қай филиалдың шығыны");
}
QString StaffTextsKk::fineAmount() const {
    return QStringLiteral("Айыппұл, ₸");
}
QString StaffTextsKk::forPeriod() const {
    return QStringLiteral("Кезең үшін");
}
QString StaffTextsKk::fromMinute() const {
    return QStringLiteral("Минуттан бастап");
}
// Marks a holiday that came from the network calendar, in contrast to one set by hand on an
// employee's card.
QString StaffTextsKk::holidayFromCalendar() const {
    return QStringLiteral("Күнтізбедегі мереке");
}
QString StaffTextsKk::holidaySaved() const {
    return QStringLiteral("Мереке төлемі сақталды");
}
QString StaffTextsKk::keepPay() const {
    return QStringLiteral("Төлемді өзгертпеу");
}
// First half of a pair of fields: the minimum share of pay in revenue. laborTo() continues it in
// lower case and makes no sense alone.
QString StaffTextsKk::laborFrom() const {
    return QStringLiteral("Түсімнен жалақы, ең азы %");
}
QString StaffTextsKk::laborTo() const {
    return QStringLiteral("ең көбі %");
}
QString StaffTextsKk::lateFine() const {
    return QStringLiteral("Кешіккені үшін айыппұл");
}
QString StaffTextsKk::comment() const {
    return QStringLiteral("Түсініктеме");
}
QString StaffTextsKk::day() const {
    return QStringLiteral("Күн");
}
QString StaffTextsKk::history() const {
    return QStringLiteral("Тарих");
}
QString StaffTextsKk::none() const {
    return QStringLiteral("жоқ");
}
QString StaffTextsKk::pay() const {
    return QStringLiteral("Төлем");
}
QString StaffTextsKk::reason() const {
    return QStringLiteral("Себеп");
}
QString StaffTextsKk::viewBonuses() const {
    return QStringLiteral("Сыйақылар");
}
// Reads like bonus() today, but as a column heading it is a text of its own and can be shortened
// without touching the other places.
QString StaffTextsKk::colBonus() const {
    return QStringLiteral("Сыйақы");
}
QString StaffTextsKk::whyArchive() const {
    return QStringLiteral("Неге");
}
QString StaffTextsKk::newVersionButton() const {
    return QStringLiteral("Жаңа нұсқа");
}
QString StaffTextsKk::metricField() const {
    return QStringLiteral("Көрсеткіш");
}
QString StaffTextsKk::fixedSum() const {
    return QStringLiteral("Сома");
}
QString StaffTextsKk::nameLabel() const {
    return QStringLiteral("Атауы");
}
QString StaffTextsKk::switchedOff() const {
    return QStringLiteral("өшірілген");
}
// The short mark in brackets says that the field holds the Kazakh name; nameKkHelp() explains what
// a blank one leads to.
QString StaffTextsKk::nameKkLabel() const {
    return QStringLiteral("Атауы (қаз.)");
}
QString StaffTextsKk::bonusesHeading() const {
    return QStringLiteral("Сыйақылар");
}
QString StaffTextsKk::lateTitle() const {
    return QStringLiteral("Кешігу");
}
QString StaffTextsKk::where() const {
    return QStringLiteral("Қайда");
}
QString StaffTextsKk::tiersSaved() const {
    return QStringLiteral("Шектер сақталды");
}
QString StaffTextsKk::edit() const {
    return QStringLiteral("Өзгерту");
}
QString StaffTextsKk::loadingRules() const {
    return QStringLiteral("Төлем ережелерін жүктеп жатырмыз");
}
QString StaffTextsKk::mark() const {
    return QStringLiteral("Белгілеу");
}
QString StaffTextsKk::moreCondition() const {
    return QStringLiteral("Тағы шарт");
}
QString StaffTextsKk::moreTier() const {
    return QStringLiteral("Тағы саты");
}
QString StaffTextsKk::multiplier() const {
    return QStringLiteral("Мөлшерлеме көбейткіші");
}
QString StaffTextsKk::newBonusRule() const {
    return QStringLiteral("Жаңа сыйақы ережесі");
}
QString StaffTextsKk::newDayType() const {
    return QStringLiteral("Жаңа күн түрі");
}
QString StaffTextsKk::newPlan() const {
    return QStringLiteral("Жаңа жоспар");
}
QString StaffTextsKk::newRate() const {
    return QStringLiteral("Жаңа мөлшерлеме");
}
QString StaffTextsKk::newTypeTitle() const {
    return QStringLiteral("Анықтамалықтың жаңа тармағы");
}
QString StaffTextsKk::noBonusRules() const {
    return QStringLiteral("Әзірге сыйақы ережелері жоқ");
}
QString StaffTextsKk::noDayTypesYet() const {
    return QStringLiteral("Әзірге күн түрлері жоқ");
}
QString StaffTextsKk::noRate() const {
    return QStringLiteral("Мөлшерлеме жоқ");
}
// For use inside a line or cell, where the capital of noRate() would look like a new sentence.
QString StaffTextsKk::noRateLower() const {
    return QStringLiteral("мөлшерлеме жоқ");
}
QString StaffTextsKk::noRatesYet() const {
    return QStringLiteral("Мөлшерлемелер әлі болған жоқ");
}
QString StaffTextsKk::noSettlements() const {
    return QStringLiteral("Филиалда есеп айырысуы бар қызметкерлер жоқ");
}
QString StaffTextsKk::notFined() const {
    return QStringLiteral("айыппұл салынбайды");
}
QString StaffTextsKk::offered() const {
    return QStringLiteral("есепте ұсынылады");
}
QString StaffTextsKk::offerInCalc() const {
    return QStringLiteral("Есепте ұсыну");
}
QString StaffTextsKk::onceMonth() const {
    return QStringLiteral("Айына бір рет");
}
QString StaffTextsKk::originalOperation() const {
    return QStringLiteral("Бастапқы операция");
}
// Helper for an optional restriction: "otherwise for the whole network", so leaving it off widens
// the rule instead of disabling it.
QString StaffTextsKk::otherwiseNetwork() const {
    return QStringLiteral("Әйтпесе бүкіл желі үшін");
}
QString StaffTextsKk::overtimeLabel() const {
    return QStringLiteral("Үстеме жұмыстың сағаты үшін, ₸");
}
QString StaffTextsKk::paidOut() const {
    return QStringLiteral("Берілді");
}
QString StaffTextsKk::paidWithoutShift() const {
    return QStringLiteral("Ауысымсыз төленеді");
}
QString StaffTextsKk::paidWithoutShiftLower() const {
    return QStringLiteral("ауысымсыз төленеді");
}
// Concerns days off that were moved to another date; with it on, they are paid at the same
// increased rate as the holiday itself.
QString StaffTextsKk::payMovedDaysOff() const {
    return QStringLiteral("Ауыстырылған демалыс күнінде де солай төлеу");
}
// Quotes the order status in the same words as payNotDeliveredNote(), which explains the rate and
// the default.
QString StaffTextsKk::payNotDelivered() const {
    return QStringLiteral("«Берілмеді» тапсырысы үшін төлеу");
}
QString StaffTextsKk::penalties() const {
    return QStringLiteral("Айыппұлдар");
}
QString StaffTextsKk::penalty() const {
    return QStringLiteral("Айыппұл");
}
// Heading for money that no calculation includes yet; settlementSummary() mentions the same money
// inside its sentence.
QString StaffTextsKk::pending() const {
    return QStringLiteral("Есепке әлі кірмеген");
}
QString StaffTextsKk::percent() const {
    return QStringLiteral("Пайыз");
}
QString StaffTextsKk::percentFrom() const {
    return QStringLiteral("Пайыз, неден");
}
QString StaffTextsKk::perHour() const {
    return QStringLiteral("Сағатына");
}
QString StaffTextsKk::perShift() const {
    return QStringLiteral("Ауысымға");
}
QString StaffTextsKk::personalRules() const {
    return QStringLiteral("Қызметкерлердің жеке ережелері");
}
QString StaffTextsKk::plannedShifts() const {
    return QStringLiteral("Жоспарлы ауысымдар");
}
QString StaffTextsKk::planSaved() const {
    return QStringLiteral("Жоспарлы ауысым сақталды");
}
QString StaffTextsKk::planTitle() const {
    return QStringLiteral("Жоспарлы ауысым");
}
QString StaffTextsKk::positionLower() const {
    return QStringLiteral("лауазым");
}
QString StaffTextsKk::positions() const {
    return QStringLiteral("Лауазымдар");
}
QString StaffTextsKk::ratesRuleTitle() const {
    return QStringLiteral("Мөлшерлеме күнінен бастап өзгереді");
}
QString StaffTextsKk::rateStarts() const {
    return QStringLiteral("Мөлшерлеме көрсетілген күннен бастап қолданылады");
}
QString StaffTextsKk::received() const {
    return QStringLiteral("Алынды");
}
QString StaffTextsKk::removeCondition() const {
    return QStringLiteral("Шартты алып тастау");
}
QString StaffTextsKk::revenueFrom() const {
    return QStringLiteral("Түсім, бастап, ₸");
}
QString StaffTextsKk::reversalTitle() const {
    return QStringLiteral("Операцияны сторно");
}
QString StaffTextsKk::ruleArchived() const {
    return QStringLiteral("Ереже мұрағатта");
}
QString StaffTextsKk::salary() const {
    return QStringLiteral("Айлықақы");
}
QString StaffTextsKk::savedInHistory() const {
    return QStringLiteral("Өзгерістер тарихында сақталады");
}
QString StaffTextsKk::saveFromDate() const {
    return QStringLiteral("Күнінен бастап сақтау");
}
// The counterpart of allPositionsNote(): as soon as one position is selected, the bonus is limited
// to the selected ones.
QString StaffTextsKk::selectedPositionsNote() const {
    return QStringLiteral("Сыйақы тек таңдалған лауазымдарға");
}
QString StaffTextsKk::settingsSaved() const {
    return QStringLiteral("Баптаулар сақталды");
}
// Says that nothing is owed either way, the third case beside owesNetwork() and toPayAmount(). It
// starts with a capital like them, so it can follow the full stop in settlementSummary().
QString StaffTextsKk::settled() const {
    return QStringLiteral("Есеп айырысу жабылды");
}
QString StaffTextsKk::shift() const {
    return QStringLiteral("Ауысым");
}
QString StaffTextsKk::start() const {
    return QStringLiteral("Басы");
}
QString StaffTextsKk::targetTitle() const {
    return QStringLiteral("Мақсат және кезеңдер");
}
QString StaffTextsKk::threshold() const {
    return QStringLiteral("Шек");
}
QString StaffTextsKk::toExcel() const {
    return QStringLiteral("Excel-ге");
}
// Same word that toPayAmount() puts before a sum and settlementsNote() explains, so the column,
// the line and the note must keep one term.
QString StaffTextsKk::toPay() const {
    return QStringLiteral("Берілетіні");
}
QString StaffTextsKk::twiceMonth() const {
    return QStringLiteral("Айына екі рет");
}
QString StaffTextsKk::typeTitle() const {
    return QStringLiteral("Анықтамалық тармағы");
}
QString StaffTextsKk::validFrom() const {
    return QStringLiteral("Қолданыла бастайды");
}
QString StaffTextsKk::versionSaved() const {
    return QStringLiteral("Жаңа нұсқа сақталды");
}
QString StaffTextsKk::viewCatalogue() const {
    return QStringLiteral("Айыппұлдар мен сыйақылар");
}
QString StaffTextsKk::viewDays() const {
    return QStringLiteral("Күн түрлері");
}
QString StaffTextsKk::viewRates() const {
    return QStringLiteral("Мөлшерлемелер");
}
QString StaffTextsKk::viewShifts() const {
    return QStringLiteral("Ауысымдар мен кешігулер");
}
QString StaffTextsKk::wholeNetwork() const {
    return QStringLiteral("бүкіл желі");
}
QString StaffTextsKk::withheld() const {
    return QStringLiteral("Ұсталды");
}
// Begins with a comma and a space because it is attached to the end of another text; used alone it
// would look broken.
QString StaffTextsKk::withoutShiftSuffix() const {
    return QStringLiteral(", ауысымсыз");
}
QString StaffTextsKk::zoneRatesTitle() const {
    return QStringLiteral("Аймақтар бойынша жеткізу үшін");
}
QString StaffTextsKk::addItem() const {
    return QStringLiteral("Тармақ қосу");
}
QString StaffTextsKk::answers() const {
    return QStringLiteral("Жауаптар");
}
QString StaffTextsKk::average() const {
    return QStringLiteral("Орташа");
}
QString StaffTextsKk::byBranches() const {
    return QStringLiteral("Филиалдар бойынша");
}
QString StaffTextsKk::byPositions() const {
    return QStringLiteral("Лауазымдар бойынша");
}
QString StaffTextsKk::byWeeks() const {
    return QStringLiteral("Апталар бойынша");
}
QString StaffTextsKk::checklist() const {
    return QStringLiteral("Чек-парақ");
}
QString StaffTextsKk::choosePosition() const {
    return QStringLiteral("Лауазымды таңдаңыз");
}
QString StaffTextsKk::comments() const {
    return QStringLiteral("Пікірлер");
}
QString StaffTextsKk::dayEarlier() const {
    return QStringLiteral("Бір күн бұрын");
}
QString StaffTextsKk::dayLater() const {
    return QStringLiteral("Бір күн кейін");
}
QString StaffTextsKk::doneMark() const {
    return QStringLiteral("Жасалды");
}
QString StaffTextsKk::editChecklist() const {
    return QStringLiteral("Чек-парақты өзгерту");
}
// Lower-case form of everyDay(), fit for the days part of assignment(), which stands in the middle
// of a line.
QString StaffTextsKk::everyDayLower() const {
    return QStringLiteral("күн сайын");
}
// A remark for cells where too few answers exist to show a figure; it replaces the number and so
// is in lower case.
QString StaffTextsKk::fewData() const {
    return QStringLiteral("деректер аз");
}
QString StaffTextsKk::hardColumn() const {
    return QStringLiteral("«Ауыр»");
}
QString StaffTextsKk::howToMark() const {
    return QStringLiteral("Қалай белгілеу");
}
QString StaffTextsKk::inThisBranch() const {
    return QStringLiteral("Осы филиалда");
}
QString StaffTextsKk::issueOnce() const {
    return QStringLiteral("Бір рет беру");
}
QString StaffTextsKk::issueTitle() const {
    return QStringLiteral("Чек-парақты бір рет беру");
}
QString StaffTextsKk::itemsInOrder() const {
    return QStringLiteral("Тармақтар ретімен");
}
// Attached to a finished text, hence the comma in front. It marks a checklist issued by hand,
// apart from those that come by schedule.
QString StaffTextsKk::manualSuffix() const {
    return QStringLiteral(", қолмен берілді");
}
// Another attached piece: it follows the note of who completed an item, and the item counts as
// done though late.
QString StaffTextsKk::markedLate() const {
    return QStringLiteral(", мерзімнен кеш");
}
QString StaffTextsKk::markRemoved() const {
    return QStringLiteral("Белгі алынды");
}
QString StaffTextsKk::nameExample() const {
    return QStringLiteral("Мысалы, ауысымды ашу");
}
QString StaffTextsKk::newChecklist() const {
    return QStringLiteral("Жаңа чек-парақ");
}
QString StaffTextsKk::noAnswers() const {
    return QStringLiteral("Кезеңде жауап жоқ");
}
QString StaffTextsKk::noComments() const {
    return QStringLiteral("Пікірлер жоқ");
}
// Label of the lower bound while editing; boundsMin() shows the same bound in the finished
// checklist with its unit.
QString StaffTextsKk::normFrom() const {
    return QStringLiteral("Норма, ең азы");
}
QString StaffTextsKk::normTo() const {
    return QStringLiteral("Норма, ең көбі");
}
QString StaffTextsKk::noRunsDay() const {
    return QStringLiteral("Бұл күні чек-парақтар болған жоқ.");
}
QString StaffTextsKk::notAssigned() const {
    return QStringLiteral("Тағайындалмаған");
}
QString StaffTextsKk::notMarked() const {
    return QStringLiteral("Белгіленбеген");
}
QString StaffTextsKk::photo() const {
    return QStringLiteral("Сурет");
}
QString StaffTextsKk::removeItem() const {
    return QStringLiteral("Тармақты алып тастау");
}
QString StaffTextsKk::requiredItem() const {
    return QStringLiteral("Міндетті тармақ");
}
QString StaffTextsKk::requiredLower() const {
    return QStringLiteral("міндетті");
}
QString StaffTextsKk::runDone() const {
    return QStringLiteral("Орындалды");
}
// Says "not completed in time", which is stronger than markedLate(): there an item was marked
// after the deadline.
QString StaffTextsKk::runOverdue() const {
    return QStringLiteral("Мерзімінде орындалмады");
}
QString StaffTextsKk::shareOfAnswers() const {
    return QStringLiteral("жауаптар үлесі");
}
QString StaffTextsKk::showNames() const {
    return QStringLiteral("Есімдерді меншік иесіне көрсету");
}
QString StaffTextsKk::toArchive() const {
    return QStringLiteral("Мұрағатқа");
}
QString StaffTextsKk::toWhom() const {
    return QStringLiteral("Кімге");
}
QString StaffTextsKk::trendColumn() const {
    return QStringLiteral("Өзгеріс");
}
QString StaffTextsKk::unassign() const {
    return QStringLiteral("Алып тастау");
}
QString StaffTextsKk::viewRuns() const {
    return QStringLiteral("Орындалуы");
}
// noTemplatesRuns() quotes this title to show where checklists are created, so both have to be
// changed at once.
QString StaffTextsKk::viewTemplates() const {
    return QStringLiteral("Чек-парақтар мен кесте");
}
QString StaffTextsKk::weekdays() const {
    return QStringLiteral("Апта күндері");
}
QString StaffTextsKk::whatToDo() const {
    return QStringLiteral("Не істеу немесе тексеру керек");
}
// Just the noun, while newEmployee() has the full phrase "new employee". It depends on the button
// around it to convey the adding.
QString StaffTextsKk::newEmployeeButton() const {
    return QStringLiteral("Қызметкер");
}
QString StaffTextsKk::openTile() const {
    return QStringLiteral("Ашу");
}
QString StaffTextsKk::shiftReasonCaption() const {
    return QStringLiteral("Себебі");
}
QString StaffTextsKk::openShiftAction() const {
    return QStringLiteral("Ауысымды ашу");
}
// Starts with the word of shiftReasonCaption(), so the caption of the field and the line shown
// later match.
QString StaffTextsKk::reasonLine(const QString& reason) const {
    return QStringLiteral("Себебі: ") + reason;
}

// The checklist screens.
QString StaffTextsKk::checklistYesterday() const {
    return QStringLiteral("Кеше");
}
QString StaffTextsKk::checklistTomorrow() const {
    return QStringLiteral("Ертең");
}
QString StaffTextsKk::assignAction() const {
    return QStringLiteral("Тағайындау");
}
QString StaffTextsKk::issueAction() const {
    return QStringLiteral("Беру");
}
QString StaffTextsKk::whenCaption() const {
    return QStringLiteral("Қашан");
}
QString StaffTextsKk::chooseEmployee() const {
    return QStringLiteral("Қызметкерді таңдаңыз");
}
QString StaffTextsKk::moveUp() const {
    return QStringLiteral("Жоғары");
}
QString StaffTextsKk::moveDown() const {
    return QStringLiteral("Төмен");
}
QString StaffTextsKk::unitCaption() const {
    return QStringLiteral("Өлшем бірлігі");
}
// Shows the offending value itself with its unit if the argument has one; outOfRangeN() is the
// form with a count.
QString StaffTextsKk::outOfRangeValue(const QString& value) const {
    return QStringLiteral("Нормадан тыс: ") + value;
}

QString StaffTextsKk::settlementDateLabel() const {
    return QStringLiteral("Күні");
}
QString StaffTextsKk::factAmount() const {
    return QStringLiteral("Сома");
}
QString StaffTextsKk::factWhen() const {
    return QStringLiteral("Қашан");
}
QString StaffTextsKk::factCashOperation() const {
    return QStringLiteral("Касса операциясы");
}
QString StaffTextsKk::factCategory() const {
    return QStringLiteral("Бап");
}
QString StaffTextsKk::factReason() const {
    return QStringLiteral("Негіздеме");
}
QString StaffTextsKk::factStatus() const {
    return QStringLiteral("Мәртебе");
}
// States that the operation has been reversed; reversalTitle() uses the same accounting term for
// carrying it out.
QString StaffTextsKk::factReversed() const {
    return QStringLiteral("Сторно жасалды");
}
