/*
 * Supplies the Russian wording for managing roles and rights: creating and editing a role,
 * choosing its rights and scope, warning about people on shift, requiring a sign-in code and
 * switching a role off. The methods hold no state apart from the code tables, which are built on
 * the first call. Texts chosen by code look in such a table and fall back to the one value that
 * has no row; texts with numbers, names or dates are assembled around the caller's arguments.
 */
#include "i18n/staff/roles_texts.h"

#include "format/display_forms.h"
#include "i18n/common/text_map.h"

QString RolesTexts::tab() const {
    return QStringLiteral("Роли и права");
}
QString RolesTexts::intro() const {
    return QStringLiteral("Роль задаёт, что человек может делать и где. Готовые роли можно переименовать и "
                          "поменять им права, свои роли сеть заводит сама.");
}
QString RolesTexts::pickText() const {
    return QStringLiteral("Слева роли сети. Выберите роль, чтобы увидеть её права и людей с ней.");
}
QString RolesTexts::noRoles() const {
    return QStringLiteral("Ролей пока нет");
}
QString RolesTexts::newRole() const {
    return QStringLiteral("Новая роль");
}
QString RolesTexts::create() const {
    return QStringLiteral("Создать роль");
}
QString RolesTexts::created() const {
    return QStringLiteral("Роль создана");
}
QString RolesTexts::saved() const {
    return QStringLiteral("Роль сохранена");
}
// Feminine to agree with «роль», like switchedOff, so it cannot be reused for a noun of another
// gender.
QString RolesTexts::notSaved() const {
    return QStringLiteral("Не сохранена");
}
QString RolesTexts::readyRole() const {
    return QStringLiteral("Готовая роль");
}
QString RolesTexts::readyRoleHint() const {
    return QStringLiteral("Готовая роль Ovelka. Название и права можно поменять для вашей сети, удалить или "
                          "отключить её нельзя");
}
QString RolesTexts::ownRole() const {
    return QStringLiteral("Своя роль");
}
QString RolesTexts::nameRu() const {
    return QStringLiteral("Название на русском");
}
QString RolesTexts::nameRuHint() const {
    return QStringLiteral("Так роль видят в списках и в карточке сотрудника");
}
// Promises that an empty Kazakh name is replaced by the Russian one. This method only says so, and
// the wording has to follow what the application really displays.
QString RolesTexts::nameKkHint() const {
    return QStringLiteral("Для приложения на казахском. Если пусто, показываем русское название");
}
QString RolesTexts::nameRequired() const {
    return QStringLiteral("Напишите название роли");
}
QString RolesTexts::fixAbove() const {
    return QStringLiteral("Исправьте отмеченное выше");
}
QString RolesTexts::whereSection() const {
    return QStringLiteral("Где действует");
}
// For a role being created, while whereFixed is for one that exists: the scope is chosen once and
// then stays.
QString RolesTexts::whereNewHint() const {
    return QStringLiteral("Выберите один раз: после создания роли это не меняется");
}
QString RolesTexts::whereFixed() const {
    return QStringLiteral("Задано при создании роли и не меняется");
}
QString RolesTexts::scopeRequired() const {
    return QStringLiteral("Выберите, где действует роль");
}
QString RolesTexts::rightsSection() const {
    return QStringLiteral("Права");
}
QString RolesTexts::rightsHint() const {
    return QStringLiteral(
        "Отметьте, что люди с этой ролью могут делать. Изменения действуют у них сразу после сохранения");
}
QString RolesTexts::selectAll() const {
    return QStringLiteral("Выбрать всё в группе");
}
QString RolesTexts::clearAll() const {
    return QStringLiteral("Снять всё в группе");
}
QString RolesTexts::notYoursToGive() const {
    return QStringLiteral("Нет у вас, выдать не можете");
}
QString RolesTexts::takeAway() const {
    return QStringLiteral("Снять права");
}
QString RolesTexts::takenRights() const {
    return QStringLiteral("Снимаются права");
}
QString RolesTexts::onShiftTitle() const {
    return QStringLiteral("Права снимутся у людей на смене");
}
// Goes with rightsHint, which says that changes apply right after saving: for people at work that
// means losing rights in the middle of a shift, hence a warning of its own.
QString RolesTexts::onShiftText() const {
    return QStringLiteral(
        "Сейчас на смене люди с этой ролью. Снятые права перестанут у них действовать сразу.");
}
QString RolesTexts::holdersSection() const {
    return QStringLiteral("У кого роль");
}
QString RolesTexts::holdersNew() const {
    return QStringLiteral("После создания роль дают человеку в карточке сотрудника");
}
QString RolesTexts::noHolders() const {
    return QStringLiteral("Роль пока ни у кого нет. Её дают человеку в карточке сотрудника");
}
QString RolesTexts::navDefaultSection() const {
    return QStringLiteral("Полоса Zorizezo по умолчанию");
}
QString RolesTexts::navDefaultHint() const {
    return QStringLiteral("Люди с этой ролью видят разделы в этом порядке, пока не настроят свою полосу.");
}
QString RolesTexts::navDefaultNone() const {
    return QStringLiteral("Порядок приложения: разделы лежат так, как их разложил Ovelka.");
}
QString RolesTexts::navDefaultMine() const {
    return QStringLiteral("Взять порядок моей полосы");
}
QString RolesTexts::navDefaultReset() const {
    return QStringLiteral("Вернуть порядок приложения");
}
QString RolesTexts::codeRequired() const {
    return QStringLiteral("Обязателен для этой роли");
}
// Names two exceptions, PIN sign-in at the till and kitchen devices. They are part of what the
// network is told, so the text must change if the rule does.
QString RolesTexts::codeRequiredHint() const {
    return QStringLiteral(
        "Люди с этой ролью при следующем входе добавят Ovelka в приложение-аутентификатор и будут вводить "
        "код из него. Вход по PIN на кассе и устройства кухни код не спрашивают");
}
QString RolesTexts::codeOnDone() const {
    return QStringLiteral("Вход с кодом обязателен для роли");
}
QString RolesTexts::codeOffDone() const {
    return QStringLiteral("Вход с кодом для роли больше не обязателен");
}
QString RolesTexts::switchOff() const {
    return QStringLiteral("Отключить роль");
}
QString RolesTexts::switchOn() const {
    return QStringLiteral("Включить роль");
}
// Explains why the choice is switching off and not deletion: the role stays in the history. The
// condition for it, that nobody holds the role, is worded in switchOffNeedsNoPeople.
QString RolesTexts::switchOffText() const {
    return QStringLiteral("Её нельзя будет дать сотрудникам, пока вы не включите её снова. Удалить роль "
                          "нельзя: она остаётся в истории");
}
QString RolesTexts::switchOffNeedsNoPeople() const {
    return QStringLiteral("Отключить роль можно, когда она ни у кого не осталась");
}
QString RolesTexts::switchedOffDone() const {
    return QStringLiteral("Роль отключена");
}
QString RolesTexts::switchedOnDone() const {
    return QStringLiteral("Роль включена");
}
QString RolesTexts::switchedOff() const {
    return QStringLiteral("Отключена");
}
QString RolesTexts::offNote() const {
    return QStringLiteral("Роль отключена: её нельзя дать сотрудникам");
}
QString RolesTexts::actionName(const QString& code) const {
    static const TextMap names{
        {QStringLiteral("VIEW"), QStringLiteral("Просмотр")},
        {QStringLiteral("CREATE"), QStringLiteral("Создание")},
        {QStringLiteral("EDIT"), QStringLiteral("Изменение")},
        {QStringLiteral("DELETE"), QStringLiteral("Удаление")},
    };
    // Serves both the confirmation action, which has no row, and unknown codes. A new action
    // therefore needs a row, or it will be labelled as confirmation.
    return names.value(code).value_or(QStringLiteral("Подтверждение"));
}
QString RolesTexts::groupName(const QString& code) const {
    static const TextMap names{
        {QStringLiteral("ORDERS"), QStringLiteral("Заказы")},
        {QStringLiteral("TILL"), QStringLiteral("Касса")},
        {QStringLiteral("FINANCE"), QStringLiteral("Финансы")},
        {QStringLiteral("STOCK"), QStringLiteral("Склад")},
        {QStringLiteral("MENU"), QStringLiteral("Меню")},
        {QStringLiteral("GUESTS"), QStringLiteral("Гости")},
        {QStringLiteral("STAFF"), QStringLiteral("Персонал")},
        {QStringLiteral("REPORTS"), QStringLiteral("Отчёты")},
    };
    // Same pattern as actionName: the settings group is the fallback, so a group added without a
    // row would appear under that name.
    return names.value(code).value_or(QStringLiteral("Настройки"));
}
// The keys must match those of scopeHint, or a scope would get the name of one level and the hint
// of another.
QString RolesTexts::scopeName(const QString& code) const {
    static const TextMap names{
        {QStringLiteral("NETWORK"), QStringLiteral("Вся сеть")},
        {QStringLiteral("CITY"), QStringLiteral("Город")},
        {QStringLiteral("RESTAURANT"), QStringLiteral("Филиал")},
    };
    // The narrowest scope is the fallback, so an unknown code is not described as reaching beyond
    // a person's own data.
    return names.value(code).value_or(QStringLiteral("Только своё"));
}
QString RolesTexts::scopeHint(const QString& code) const {
    static const TextMap hints{
        {QStringLiteral("NETWORK"), QStringLiteral("Все города и филиалы сети")},
        {QStringLiteral("CITY"), QStringLiteral("Один город: его выбирают, когда дают роль человеку")},
        {QStringLiteral("RESTAURANT"), QStringLiteral("Один филиал: его выбирают, когда дают роль человеку")},
    };
    // Counterpart of the fallback in scopeName; both must go on describing the same scope.
    return hints.value(code).value_or(QStringLiteral("Только свои заказы, смены и заработок"));
}
// The chosen count comes first and the total second: 3 and 12 read as 3 out of 12.
QString RolesTexts::chosenOf(int chosen, int total) const {
    return textsCount(chosen) + QStringLiteral(" из ") + textsCount(total);
}
// The date arrives as finished text, and the full stop that closes the sentence is added here.
QString RolesTexts::navDefaultSet(const QString& date) const {
    return QStringLiteral("Сеть задала свой порядок ") + date + u'.';
}
QString RolesTexts::people(int count) const {
    // Zero gets its own phrase, which says outright that nobody holds the role instead of printing
    // a count.
    if (count == 0)
        return QStringLiteral("Ни у кого нет");
    // Russian picks the form by number: 1 человек, 2 человека, 5 человек. The first and third
    // forms are the same word, but both are passed because plural takes three.
    return textsCount(count) + u' ' +
           plural(count, QStringLiteral("человек"), QStringLiteral("человека"), QStringLiteral("человек"));
}
QString RolesTexts::switchOffTitle(const QString& role) const {
    return QStringLiteral("Отключить роль «") + role + QStringLiteral("»?");
}
// The names are joined with «или», so the sentence says that one of them is enough. An empty list
// would leave it with no right to name, so pass at least one.
QString RolesTexts::worksWith(const QStringList& names) const {
    return QStringLiteral("Работает только вместе с правом ") + textsQuoted(names, QStringLiteral(" или "));
}
// Lower case for a chip; onShiftHeading has the same words with a capital.
QString RolesTexts::onShiftChip() const {
    return QStringLiteral("на смене");
}
QString RolesTexts::onShiftHeading() const {
    return QStringLiteral("На смене");
}
QString RolesTexts::nameKk() const {
    return QStringLiteral("Название на казахском");
}
QString RolesTexts::codeSection() const {
    return QStringLiteral("Вход с кодом из приложения");
}
QString RolesTexts::pickTitle() const {
    return QStringLiteral("Выберите роль");
}
