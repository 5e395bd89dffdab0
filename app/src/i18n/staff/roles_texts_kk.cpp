/*
 * Supplies the Kazakh wording for roles and their rights: plain sentences, code tables and phrases
 * built around a number, name or date. The fixed ones return a compile-time literal; the lookups
 * keep a function-local TextMap that is filled on the first call and shared by later ones. A code
 * without a row does not fail: value_or puts the last choice in its place. Phrases with parameters
 * follow Kazakh word order, which can differ from the order of the arguments. No state changes
 * after the tables are built, so the methods can be called in any order.
 */
#include "i18n/staff/roles_texts_kk.h"

#include "i18n/common/text_map.h"

QString RolesTextsKk::tab() const {
    return QStringLiteral("Рөлдер мен құқықтар");
}
QString RolesTextsKk::intro() const {
    // The compiler joins adjacent literals before QStringLiteral uses them, so the space at the
    // end of the first piece is the only one between the two words. The other split texts depend
    // on the same trailing space.
    return QStringLiteral("Рөл адамның не істей алатынын және қай жерде екенін анықтайды. Дайын рөлдердің "
                          "атауын және құқықтарын өзгертуге болады, өз рөлдерін желі өзі жасайды.");
}
QString RolesTextsKk::pickText() const {
    return QStringLiteral("Сол жақта желі рөлдері. Құқықтары мен адамдарын көру үшін рөлді таңдаңыз.");
}
QString RolesTextsKk::noRoles() const {
    return QStringLiteral("Әзірге рөлдер жоқ");
}
QString RolesTextsKk::newRole() const {
    return QStringLiteral("Жаңа рөл");
}
QString RolesTextsKk::create() const {
    return QStringLiteral("Рөл жасау");
}
QString RolesTextsKk::created() const {
    return QStringLiteral("Рөл жасалды");
}
QString RolesTextsKk::saved() const {
    return QStringLiteral("Рөл сақталды");
}
QString RolesTextsKk::notSaved() const {
    return QStringLiteral("Сақталмаған");
}
QString RolesTextsKk::readyRole() const {
    return QStringLiteral("Дайын рөл");
}
// States the rule for ready roles: their name and rights may change, but they can be neither
// deleted nor switched off. The switching-off texts further down therefore concern the network's
// own roles.
QString RolesTextsKk::readyRoleHint() const {
    return QStringLiteral("Ovelka дайын рөлі. Желіңіз үшін атауы мен құқықтарын өзгертуге болады, оны жоюға "
                          "немесе өшіруге болмайды");
}
QString RolesTextsKk::ownRole() const {
    return QStringLiteral("Желінің өз рөлі");
}
QString RolesTextsKk::nameRu() const {
    return QStringLiteral("Орысша атауы");
}
QString RolesTextsKk::nameRuHint() const {
    return QStringLiteral("Рөл тізімдерде және қызметкер карточкасында осылай көрінеді");
}
// Marks the Kazakh name as optional: left empty, the Russian name is shown in its place.
QString RolesTextsKk::nameKkHint() const {
    return QStringLiteral("Қазақ тіліндегі қосымша үшін. Бос болса, орысша атауы көрсетіледі");
}
QString RolesTextsKk::nameRequired() const {
    return QStringLiteral("Рөл атауын жазыңыз");
}
QString RolesTextsKk::fixAbove() const {
    return QStringLiteral("Жоғарыда белгіленгенді түзетіңіз");
}
QString RolesTextsKk::whereSection() const {
    return QStringLiteral("Қай жерде әрекет етеді");
}
// Said while the role is being made; whereFixed says the same afterwards. Both carry one rule,
// that the scope is chosen once and stays, so a change of wording in one has to be mirrored in the
// other.
QString RolesTextsKk::whereNewHint() const {
    return QStringLiteral("Бір рет таңдаңыз: рөл жасалғаннан кейін бұл өзгермейді");
}
QString RolesTextsKk::whereFixed() const {
    return QStringLiteral("Рөл жасалғанда берілген және өзгермейді");
}
QString RolesTextsKk::scopeRequired() const {
    return QStringLiteral("Рөл қай жерде әрекет ететінін таңдаңыз");
}
QString RolesTextsKk::rightsSection() const {
    return QStringLiteral("Құқықтар");
}
QString RolesTextsKk::rightsHint() const {
    return QStringLiteral("Осы рөлі бар адамдар не істей алатынын белгілеңіз. Өзгерістер сақталғаннан кейін "
                          "оларда бірден күшіне енеді");
}
QString RolesTextsKk::selectAll() const {
    return QStringLiteral("Топтағының бәрін таңдау");
}
QString RolesTextsKk::clearAll() const {
    return QStringLiteral("Топтағының бәрін алып тастау");
}
// The reason a right cannot be ticked: a person may pass on only rights they hold themselves.
QString RolesTextsKk::notYoursToGive() const {
    return QStringLiteral("Сізде жоқ, бере алмайсыз");
}
QString RolesTextsKk::takeAway() const {
    return QStringLiteral("Құқықтарды алу");
}
QString RolesTextsKk::takenRights() const {
    return QStringLiteral("Алынатын құқықтар");
}
QString RolesTextsKk::onShiftTitle() const {
    return QStringLiteral("Ауысымдағы адамдардан құқықтар алынады");
}
// Warns that the loss takes effect at once for people in the middle of a shift, rather than when
// the shift ends.
QString RolesTextsKk::onShiftText() const {
    return QStringLiteral(
        "Қазір осы рөлі бар адамдар ауысымда. Алынған құқықтар оларда бірден әрекет етуін тоқтатады.");
}
QString RolesTextsKk::holdersSection() const {
    return QStringLiteral("Рөл кімде");
}
QString RolesTextsKk::holdersNew() const {
    return QStringLiteral("Жасалғаннан кейін рөлді адамға қызметкер карточкасында береді");
}
QString RolesTextsKk::noHolders() const {
    return QStringLiteral("Рөл әзірге ешкімде жоқ. Оны адамға қызметкер карточкасында береді");
}
QString RolesTextsKk::navDefaultSection() const {
    return QStringLiteral("Zorizezo бүйір жолағының әдепкі реті");
}
QString RolesTextsKk::navDefaultHint() const {
    return QStringLiteral("Бұл рөлдегі адамдар өз жолағын баптағанша бөлімдерді осы ретпен көреді.");
}
QString RolesTextsKk::navDefaultNone() const {
    return QStringLiteral("Қолданба реті: бөлімдер Ovelka орналастырғандай тұр.");
}
QString RolesTextsKk::navDefaultMine() const {
    return QStringLiteral("Менің жолағымның ретін алу");
}
QString RolesTextsKk::navDefaultReset() const {
    return QStringLiteral("Қолданба ретін қайтару");
}
QString RolesTextsKk::codeRequired() const {
    return QStringLiteral("Бұл рөл үшін міндетті");
}
// Explains what changes at the holder's next sign-in and names two exceptions, PIN sign-in at the
// till and the kitchen devices, which do not ask for the code.
QString RolesTextsKk::codeRequiredHint() const {
    return QStringLiteral(
        "Бұл рөлдегі адамдар келесі кіруде Ovelka-ді аутентификатор қосымшасына қосып, одан кодты енгізеді. "
        "Кассадағы PIN арқылы кіру мен ас үй құрылғылары кодты сұрамайды");
}
QString RolesTextsKk::codeOnDone() const {
    return QStringLiteral("Рөл үшін кодпен кіру міндетті");
}
QString RolesTextsKk::codeOffDone() const {
    return QStringLiteral("Рөл үшін кодпен кіру енді міндетті емес");
}
QString RolesTextsKk::switchOff() const {
    return QStringLiteral("Рөлді өшіру");
}
QString RolesTextsKk::switchOn() const {
    return QStringLiteral("Рөлді қосу");
}
// Switching off stands in for deletion: the role can no longer be given, but it stays in the
// history and can be switched on again. It goes with switchOffNeedsNoPeople, by which nobody may
// still hold the role.
QString RolesTextsKk::switchOffText() const {
    return QStringLiteral(
        "Оны қайта қоспайынша қызметкерлерге беруге болмайды. Рөлді жоюға болмайды: ол тарихта қалады");
}
QString RolesTextsKk::switchOffNeedsNoPeople() const {
    return QStringLiteral("Рөлді ешкімде қалмағанда өшіруге болады");
}
QString RolesTextsKk::switchedOffDone() const {
    return QStringLiteral("Рөл өшірілді");
}
QString RolesTextsKk::switchedOnDone() const {
    return QStringLiteral("Рөл қосылды");
}
QString RolesTextsKk::switchedOff() const {
    return QStringLiteral("Өшірілген");
}
QString RolesTextsKk::offNote() const {
    return QStringLiteral("Рөл өшірілген: оны қызметкерлерге беруге болмайды");
}
// The table is built on the first call, and the language guarantees that concurrent first calls do
// not build it twice. "EDIT" gives "Өзгерту"; a code that is not among the four rows ends in
// "Растау".
QString RolesTextsKk::actionName(const QString& code) const {
    static const TextMap names{
        {QStringLiteral("VIEW"), QStringLiteral("Қарау")},
        {QStringLiteral("CREATE"), QStringLiteral("Жасау")},
        {QStringLiteral("EDIT"), QStringLiteral("Өзгерту")},
        {QStringLiteral("DELETE"), QStringLiteral("Жою")},
    };
    // A miss comes back as an empty optional and is settled here. The last choice has no row, so a
    // new action code would be shown under this word until it gets one.
    return names.value(code).value_or(QStringLiteral("Растау"));
}
QString RolesTextsKk::groupName(const QString& code) const {
    static const TextMap names{
        {QStringLiteral("ORDERS"), QStringLiteral("Тапсырыстар")},
        {QStringLiteral("TILL"), QStringLiteral("Касса")},
        {QStringLiteral("FINANCE"), QStringLiteral("Қаржы")},
        {QStringLiteral("STOCK"), QStringLiteral("Қойма")},
        {QStringLiteral("MENU"), QStringLiteral("Мәзір")},
        {QStringLiteral("GUESTS"), QStringLiteral("Қонақтар")},
        {QStringLiteral("STAFF"), QStringLiteral("Қызметкерлер")},
        {QStringLiteral("REPORTS"), QStringLiteral("Есептер")},
    };
    // The settings group has no row either and is reached through the miss, the same way as the
    // last action above.
    return names.value(code).value_or(QStringLiteral("Баптаулар"));
}
// Uses the same three codes as scopeHint and falls back to the same meaning, the person's own
// data. Rows have to be added to both tables together.
QString RolesTextsKk::scopeName(const QString& code) const {
    static const TextMap names{
        {QStringLiteral("NETWORK"), QStringLiteral("Бүкіл желі")},
        {QStringLiteral("CITY"), QStringLiteral("Қала")},
        {QStringLiteral("RESTAURANT"), QStringLiteral("Филиал")},
    };
    return names.value(code).value_or(QStringLiteral("Тек өзінікі"));
}
QString RolesTextsKk::scopeHint(const QString& code) const {
    static const TextMap hints{
        {QStringLiteral("NETWORK"), QStringLiteral("Желінің барлық қалалары мен филиалдары")},
        {QStringLiteral("CITY"), QStringLiteral("Бір қала: оны адамға рөл бергенде таңдайды")},
        {QStringLiteral("RESTAURANT"), QStringLiteral("Бір филиал: оны адамға рөл бергенде таңдайды")},
    };
    return hints.value(code).value_or(QStringLiteral("Тек өз тапсырыстары, ауысымдары мен табысы"));
}
// Kazakh names the whole first, so the arguments are printed in reverse: chosen 3 and total 12
// give "12 ішінен 3".
QString RolesTextsKk::chosenOf(int chosen, int total) const {
    return textsCount(total) + QStringLiteral(" ішінен ") + textsCount(chosen);
}
QString RolesTextsKk::navDefaultSet(const QString& date) const {
    return QStringLiteral("Желі өз ретін ") + date + QStringLiteral(" белгіледі.");
}
QString RolesTextsKk::people(int count) const {
    // Zero is taken out first because "0 адам" would read as a count, while the screen needs a
    // statement that nobody has the role.
    if (count == 0)
        return QStringLiteral("Ешкімде жоқ");
    // The noun stays in the singular after a number in Kazakh, so 1 and 25 share this form and no
    // plural rule is needed.
    return textsCount(count) + QStringLiteral(" адам");
}
QString RolesTextsKk::switchOffTitle(const QString& role) const {
    // The opening guillemet is one UTF-16 unit and can be a char literal; the closing one is part
    // of the literal after the name. "Кассир" gives "«Кассир» рөлін өшіру керек пе?".
    return u'«' + role + QStringLiteral("» рөлін өшіру керек пе?");
}
// The names are joined with the Kazakh word for "or", since one of them is enough. The sentence
// has no branch for an empty list, so it makes sense only with at least one name.
QString RolesTextsKk::worksWith(const QStringList& names) const {
    return QStringLiteral("Тек ") + textsQuoted(names, QStringLiteral(" немесе ")) +
           QStringLiteral(" құқығымен бірге жұмыс істейді");
}
// Lower case, for a chip beside other text; onShiftHeading is the same word with a capital for
// standing alone.
QString RolesTextsKk::onShiftChip() const {
    return QStringLiteral("ауысымда");
}
QString RolesTextsKk::onShiftHeading() const {
    return QStringLiteral("Ауысымда");
}
QString RolesTextsKk::nameKk() const {
    return QStringLiteral("Қазақша атауы");
}
QString RolesTextsKk::codeSection() const {
    return QStringLiteral("Қолданбадағы кодпен кіру");
}
QString RolesTextsKk::pickTitle() const {
    return QStringLiteral("Рөлді таңдаңыз");
}
