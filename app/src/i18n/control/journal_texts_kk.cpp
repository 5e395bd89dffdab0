/*
 * Gives the journal its Kazakh wording by overriding the virtual texts of the base class, so
 * screens that call them through JournalTexts need no language check. The bodies keep no state,
 * and apart from two constant maps they only return literals or join them with the arguments.
 * Sentences with parameters are written out whole and not assembled from translated pieces,
 * because Kazakh puts the inserted value in other places than Russian does. The formats for an
 * object's number and for a picked metric have no body here and are inherited. Each change of
 * meaning in the Russian texts has to be repeated here by hand, as the build can check only that a
 * text exists.
 */
#include "i18n/control/journal_texts_kk.h"

// Carries its own copy of the 6 hour interval, apart from the one in the Russian text. Change both
// when the schedule changes.
QString JournalTextsKk::scheduleNote() const {
    return QStringLiteral("Журнал 6 сағат сайын өзі де тексеріледі. Бұзушылық туралы хабарлама келеді");
}

QString JournalTextsKk::apply() const {
    return QStringLiteral("Көрсету");
}

QString JournalTextsKk::employee() const {
    return QStringLiteral("Қызметкер");
}

// The same word as employee(), as in Russian. Both names need a body, since the list of fixed
// texts has them as two entries.
QString JournalTextsKk::colEmployee() const {
    return QStringLiteral("Қызметкер");
}

QString JournalTextsKk::allEmployees() const {
    return QStringLiteral("Барлық қызметкерлер");
}

QString JournalTextsKk::allSections() const {
    return QStringLiteral("Барлық бөлімдер");
}

QString JournalTextsKk::importanceNothing() const {
    return QStringLiteral("Ештеңе табылмады");
}

QString JournalTextsKk::templateName() const {
    return QStringLiteral("Үлгі атауы");
}

QString JournalTextsKk::cardWhen() const {
    return QStringLiteral("Қашан");
}

QString JournalTextsKk::cardWho() const {
    return QStringLiteral("Кім");
}

// Shares its word with colPlace(), and templateNote() uses it too when it says that the place is
// not saved. A new term for a place has to reach all three.
QString JournalTextsKk::cardPlace() const {
    return QStringLiteral("Нүкте");
}

QString JournalTextsKk::cardObject() const {
    return QStringLiteral("Нысан");
}

QString JournalTextsKk::colTime() const {
    return QStringLiteral("Уақыты");
}

QString JournalTextsKk::colEvent() const {
    return QStringLiteral("Оқиға");
}

QString JournalTextsKk::wholeNetwork() const {
    return QStringLiteral("Бүкіл желі");
}

QString JournalTextsKk::emptyValue() const {
    return QStringLiteral("бос");
}

QString JournalTextsKk::openOrder() const {
    return QStringLiteral("Тапсырысты ашу");
}

QString JournalTextsKk::openShift() const {
    return QStringLiteral("Ауысымды ашу");
}

QString JournalTextsKk::openDocument() const {
    return QStringLiteral("Құжатты ашу");
}

QString JournalTextsKk::activityTotal() const {
    return QStringLiteral("Барлығы");
}

QString JournalTextsKk::orderOperations() const {
    return QStringLiteral("Операциялар");
}

// The date goes inside the first sentence, before the word for "from", while in Russian it closes
// that sentence. The spaces around it belong to the two literals, so the date should come without
// any.
QString JournalTextsKk::since(const QString& date) const {
    return QStringLiteral("Тізбек ") + date +
           QStringLiteral(" бастап жүргізіледі. Бұл күнге дейінгі жазбаларды өзгертуге тыйым салынған");
}

QString JournalTextsKk::checkedAt(const QString& when) const {
    return QStringLiteral("Соңғы тексеру ") + when;
}

// Keeps the order of the Russian text, the count and then the time. With n = 12 shown as "12" and
// when = "бүгін" it gives "Тексерілген жазбалар: 12. Тексеру бүгін".
QString JournalTextsKk::intactText(qint64 n, const QString& when) const {
    return QStringLiteral("Тексерілген жазбалар: ") + textsCount(n) + QStringLiteral(". Тексеру ") + when;
}

QString JournalTextsKk::broken(const QString& problem) const {
    return QStringLiteral("Бұзушылық табылды: ") + problem;
}

QString JournalTextsKk::brokenWhere(const QString& where) const {
    return QStringLiteral("Қайда: ") + where;
}

QString JournalTextsKk::brokenWhen(const QString& when) const {
    return QStringLiteral("Қашан: ") + when;
}

// In lower case, so that it can follow the prefix of brokenWhere(): "Қайда: жазба № 12".
QString JournalTextsKk::brokenRecord(qint64 n) const {
    return QStringLiteral("жазба № ") + textsCount(n);
}

// The word matches filters(), so a button keeps its name when a count is added. The number comes
// after the colon and needs no ending to agree with it.
QString JournalTextsKk::filtersCount(int n) const {
    return QStringLiteral("Сүзгілер: ") + textsCount(n);
}

QString JournalTextsKk::templatesCount(int n) const {
    return QStringLiteral("Үлгілер: ") + textsCount(n);
}

// Here the quoted name comes first and the word for template follows it, the reverse of Russian.
// "Касса" gives "«Касса» үлгісі сақталды".
QString JournalTextsKk::templateSaved(const QString& name) const {
    // The opening quote is a single char16_t. The + joins text only because name is a QString;
    // between two plain characters it would add their codes as numbers.
    return u'«' + name + QStringLiteral("» үлгісі сақталды");
}

// Repeats the word of importance() as its prefix. toLower works by Unicode rules, so Kazakh
// letters such as Қ are lowered correctly whatever the system locale.
QString JournalTextsKk::importanceChip(const QString& name) const {
    return QStringLiteral("Маңыздылығы: ") + name.toLower();
}

QString JournalTextsKk::numberChip(const QString& kind, qint64 n) const {
    // The keys are codes and stay the same in each language; only the labels are translated. A key
    // changed here alone would send that kind to the fallback label.
    static const TextMap map{
        {u"ORDER"_qs, u"Тапсырыс № "_qs},
        {u"SHIFT"_qs, u"Ауысым № "_qs},
    };
    // Kind "ORDER" with 7 gives "Тапсырыс № 7". A kind outside the map gets the label for cash
    // paid in or taken out, followed by the same number.
    return map.value(kind).value_or(u"Енгізу немесе алу № "_qs) + textsCount(n);
}

QString JournalTextsKk::numberKind(const QString& kind) const {
    // Must list the codes that JOURNAL_TEXTS_CHOICES names for this method, in the same order, as
    // the Russian map does.
    static const TextMap map{
        {u"ORDER"_qs, u"Тапсырыс немесе оның төлемі"_qs},
        {u"SHIFT"_qs, u"Касса ауысымы"_qs},
    };
    return map.value(kind).value_or(u"Енгізу немесе алу"_qs);
}

QString JournalTextsKk::importanceAtLeast(const QString& name, bool lowest) const {
    // The phrase for the lowest level names that level itself, with a case ending, so it cannot be
    // built from the name argument. For other levels "Жоғары" gives "Жоғары және одан жоғары".
    return lowest ? QStringLiteral("Кез келген, қалыптыдан бастап")
                  : name + QStringLiteral(" және одан жоғары");
}

// Covers changed fields that have no name to show, so the user still learns how many there are.
// The number is put last, after the colon.
QString JournalTextsKk::otherChanges(int n) const {
    return QStringLiteral("Атауы жоқ тағы өзгерген өрістер: ") + textsCount(n);
}

QString JournalTextsKk::relatedCount(int n) const {
    return QStringLiteral("Байланысты оқиғалар: ") + textsCount(n);
}

// A short phrase for what the network has changed, with the count after the colon. It does not
// reuse importanceOwnOnly(), whose wording is independent.
QString JournalTextsKk::importanceCount(int n) const {
    return QStringLiteral("Желі өзгерткені: ") + textsCount(n);
}

// Inside the brackets the default follows a colon, which Russian does without. "Жоғары" with
// default "Орташа" gives "Жоғары, желі белгіледі (әдепкі: орташа)".
QString JournalTextsKk::importanceOwn(const QString& name, const QString& defaultName) const {
    return name + QStringLiteral(", желі белгіледі (әдепкі: ") + defaultName.toLower() + u')';
}

// Uses the same word for "default" as the bracket in importanceOwn(), so the two states of a type
// read as a pair; keep the term common to both.
QString JournalTextsKk::importanceDefault(const QString& name) const {
    return QStringLiteral("Әдепкі: ") + name.toLower();
}

// Worded here, in the register of the texts above; kept together for a language review.
QString JournalTextsKk::tabEvents() const {
    return QStringLiteral("Оқиғалар");
}

QString JournalTextsKk::tabActivity() const {
    return QStringLiteral("Қызметкерлер белсенділігі");
}

QString JournalTextsKk::tabImportance() const {
    return QStringLiteral("Оқиғалардың маңыздылығы");
}

QString JournalTextsKk::tabIntegrity() const {
    return QStringLiteral("Тұтастық");
}

QString JournalTextsKk::forbidden() const {
    return QStringLiteral("Оқиғалар журналын оқуға құқық жоқ");
}

QString JournalTextsKk::failed() const {
    return QStringLiteral("Журналды жүктеу мүмкін болмады");
}

QString JournalTextsKk::searchLabel() const {
    return QStringLiteral("Журнал бойынша іздеу");
}

QString JournalTextsKk::search() const {
    return QStringLiteral("Нөмір, тегі немесе сөз");
}

// Describes the order of the feed, newest at the top, and must agree with the Russian note, as
// both describe the same sorting.
QString JournalTextsKk::note() const {
    return QStringLiteral("Уақыт филиал белдеуі бойынша, жаңалары жоғарыда");
}

QString JournalTextsKk::filters() const {
    return QStringLiteral("Сүзгілер");
}

QString JournalTextsKk::clearAll() const {
    return QStringLiteral("Сүзгілерді тазарту");
}

QString JournalTextsKk::empty() const {
    return QStringLiteral("Бұл кезеңде оқиғалар жоқ");
}

QString JournalTextsKk::emptyFiltered() const {
    return QStringLiteral("Бұл сүзгілер бойынша оқиғалар жоқ");
}

QString JournalTextsKk::more() const {
    return QStringLiteral("Тағы көрсету");
}

QString JournalTextsKk::related() const {
    return QStringLiteral("Байланысты оқиғалар");
}

QString JournalTextsKk::errorsOnly() const {
    return QStringLiteral("Тек қателер");
}

QString JournalTextsKk::templates() const {
    return QStringLiteral("Үлгілер");
}

QString JournalTextsKk::saveTemplate() const {
    return QStringLiteral("Сүзгілерді үлгі ретінде сақтау");
}

QString JournalTextsKk::deleteTemplate() const {
    return QStringLiteral("Үлгіні өшіру");
}

QString JournalTextsKk::templateNote() const {
    return QStringLiteral("Кезең мен нүкте сақталмайды");
}

QString JournalTextsKk::clear() const {
    return QStringLiteral("Тазарту");
}

QString JournalTextsKk::eventType() const {
    return QStringLiteral("Оқиға түрі");
}

QString JournalTextsKk::allTypes() const {
    return QStringLiteral("Барлық түрлер");
}

QString JournalTextsKk::section() const {
    return QStringLiteral("Бөлім");
}

QString JournalTextsKk::role() const {
    return QStringLiteral("Рөл");
}

QString JournalTextsKk::allRoles() const {
    return QStringLiteral("Барлық рөлдер");
}

QString JournalTextsKk::result() const {
    return QStringLiteral("Нәтиже");
}

QString JournalTextsKk::anyResult() const {
    return QStringLiteral("Кез келген нәтиже");
}

QString JournalTextsKk::origin() const {
    return QStringLiteral("Дереккөз");
}

QString JournalTextsKk::anyOrigin() const {
    return QStringLiteral("Кез келген дереккөз");
}

// importanceIntro() quotes this word as the name of the filter, so the two have to stay identical.
QString JournalTextsKk::importance() const {
    return QStringLiteral("Маңыздылығы");
}

QString JournalTextsKk::anyImportance() const {
    return QStringLiteral("Кез келген маңыздылық");
}

QString JournalTextsKk::device() const {
    return QStringLiteral("Құрылғы");
}

QString JournalTextsKk::anyDevice() const {
    return QStringLiteral("Кез келген құрылғы");
}

QString JournalTextsKk::number() const {
    return QStringLiteral("Нөмір");
}

QString JournalTextsKk::numberOf() const {
    return QStringLiteral("Кімнің нөмірі");
}

// Begins with the word from number(), so that the message and its field keep one name.
QString JournalTextsKk::numberInvalid() const {
    return QStringLiteral("Нөмір: тек цифрлар");
}

QString JournalTextsKk::errorsOnlyNote() const {
    return QStringLiteral("Басып шығару, алмасу, төлем және синхрондау қателері");
}

QString JournalTextsKk::cardFailed() const {
    return QStringLiteral("Оқиғаны ашу мүмкін болмады");
}

QString JournalTextsKk::deviceSignedIn() const {
    return QStringLiteral("Құрылғыға кіру");
}

QString JournalTextsKk::deviceAddress() const {
    return QStringLiteral("Құрылғы мекенжайы");
}

QString JournalTextsKk::service() const {
    return QStringLiteral("Сервис");
}

QString JournalTextsKk::field() const {
    return QStringLiteral("Өріс");
}

QString JournalTextsKk::before() const {
    return QStringLiteral("Бұрын");
}

QString JournalTextsKk::after() const {
    return QStringLiteral("Кейін");
}

QString JournalTextsKk::beforeAfter() const {
    return QStringLiteral("Бұрын және кейін");
}

QString JournalTextsKk::noChanges() const {
    return QStringLiteral("Өрістер бойынша өзгерістер жоқ");
}

QString JournalTextsKk::relatedNote() const {
    return QStringLiteral("Бір операцияның оқиғалары: түзету және ол түзеткен нәрсе");
}

QString JournalTextsKk::objectHistory() const {
    return QStringLiteral("Нысан тарихы");
}

QString JournalTextsKk::reason() const {
    return QStringLiteral("Себеп");
}

QString JournalTextsKk::colObject() const {
    return QStringLiteral("Нысан");
}

QString JournalTextsKk::colPlace() const {
    return QStringLiteral("Нүкте");
}

QString JournalTextsKk::colResultOrigin() const {
    return QStringLiteral("Нәтиже және дереккөз");
}

QString JournalTextsKk::colWhoRole() const {
    return QStringLiteral("Кім және рөлі");
}

QString JournalTextsKk::activityEmpty() const {
    return QStringLiteral("Бұл кезеңде әрекеттер жоқ");
}

QString JournalTextsKk::activityNote() const {
    return QStringLiteral("Оның оқиғаларын көру үшін санды басыңыз");
}

// One string made of two literals that the compiler joins; the space at the end of the first keeps
// the words apart. It names the filter by the text of importance() and repeats the default levels,
// high for an error and medium for a server refusal, so it depends on both.
QString JournalTextsKk::importanceIntro() const {
    return QStringLiteral(
        "Оқиға түрінің маңыздылығы журналда, «Маңыздылығы» сүзгісінде және Excel-де көрінеді. Желі түрдің "
        "маңыздылығын белгілемейінше, оның қатесі жоғары, ал сервердің бас тартуы орташа.");
}

QString JournalTextsKk::importanceSearch() const {
    return QStringLiteral("Оқиға түрі немесе бөлім");
}

QString JournalTextsKk::importanceOwnOnly() const {
    return QStringLiteral("Тек өзгертілгендер");
}

QString JournalTextsKk::integrityTitle() const {
    return QStringLiteral("Журнал тұтастығын тексеру");
}

// Makes the same promise as the Russian text, that an altered, inserted or deleted record is
// found. Keep the three cases in step with it, as users of both languages rely on the same check.
QString JournalTextsKk::integrityIntro() const {
    return QStringLiteral("Журналдың әр жазбасы алдыңғысымен байланысты. Тексеру желінің бүкіл тізбегін "
                          "қайта есептеп, өзгертілген, кірістірілген немесе жойылған жазбаны табады");
}

QString JournalTextsKk::check() const {
    return QStringLiteral("Журналды тексеру");
}

QString JournalTextsKk::checking() const {
    return QStringLiteral("Журналды тексеріп жатырмыз");
}

QString JournalTextsKk::neverChecked() const {
    return QStringLiteral("Журнал әлі тексерілмеген");
}

QString JournalTextsKk::intact() const {
    return QStringLiteral("Журнал бүтін");
}

// Starts in lower case because it completes a sentence: after brokenWhere() it reads "Қайда:
// журналдың соңында, соңғы тексеруден кейін".
QString JournalTextsKk::brokenAtEnd() const {
    return QStringLiteral("журналдың соңында, соңғы тексеруден кейін");
}

QString JournalTextsKk::openRecord() const {
    return QStringLiteral("Жазбаны ашу");
}

QString JournalTextsKk::history() const {
    return QStringLiteral("Оқиғалар тарихы");
}

// Object histories run from old to new, the reverse of what note() says about the feed, so the two
// texts are not interchangeable.
QString JournalTextsKk::historyNote() const {
    return QStringLiteral("Уақыт бойынша, ескілерінен жаңаларына");
}

QString JournalTextsKk::historyEmpty() const {
    return QStringLiteral("Әзірге оқиғалар жоқ");
}

QString JournalTextsKk::historyForbidden() const {
    return QStringLiteral("Бұл нысанның оқиғаларын оқуға құқық жоқ");
}

QString JournalTextsKk::orderEvents() const {
    // Uses the same word for an order as openOrder() and the order labels in numberChip() and
    // numberKind(); a change of term concerns all of them.
    return QStringLiteral("Тапсырыс оқиғалары");
}
