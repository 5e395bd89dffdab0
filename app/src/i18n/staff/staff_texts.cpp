/*
 * Supplies the Russian wording of the staff screens: people, shifts, rates, bonuses, settlements,
 * checklists, mood answers and the data policy. Fixed texts return a literal; methods with
 * arguments join ready strings, numbers and dates into a phrase, and some reuse a smaller one, as
 * the rate lines do with since. Codes go through function-local static tables, built on first use
 * and handed out by reference, with a fallback for a code without a row. Nothing here changes
 * state, so calls need no order; amounts, hours and names must arrive already formatted.
 */
#include "i18n/staff/staff_texts.h"

#include "format/display_forms.h"
#include "i18n/tabro_strings.h"

namespace {
// The language is fixed to Russian instead of following the current one, because the results are
// set inside Russian sentences. tier takes durations from it and moodRange takes days with the
// month's name.
const TabroStrings& kit() {
    return TabroStrings::forLanguage(QStringLiteral("ru"));
}

// Two-digit day and month, no year: 05.03.
QString _ddmm(const QDate& date) {
    // Width 2, base 10 and the fill character pad each number with a zero, so 5 March gives
    // "05.03" and 12 November "12.11". Chained arg calls fill the lowest marker left, day first
    // and month second; digits bring in no new marker. An invalid QDate has day and month 0 and
    // would print "00.00".
    return QStringLiteral("%1.%2").arg(date.day(), 2, 10, QChar(u'0')).arg(date.month(), 2, 10, QChar(u'0'));
}
} // namespace

QString StaffTexts::addCheckinPoint() const {
    return QStringLiteral("Подключить точку отметки");
}
QString StaffTexts::annul() const {
    return QStringLiteral("Аннулировать");
}
// A block set by a person, with a reason, and lifted by unblockSignIn. It is separate from the
// lockout after wrong passwords, which unlockSignIn lifts; the two sets of texts must not be
// mixed.
QString StaffTexts::blockSignIn() const {
    return QStringLiteral("Заблокировать вход");
}
// The hint carries an example reason in guillemets. The hints for unblocking, resetting the code,
// removing roles and reinstating follow the same pattern, so the fields read alike.
QString StaffTexts::blockSignInHint() const {
    return QStringLiteral("Почему, например «Отпуск»");
}
QString StaffTexts::branchesHelp() const {
    return QStringLiteral("Где человек работает и открывает смену");
}
QString StaffTexts::branchRequired() const {
    return QStringLiteral("Выберите хотя бы один филиал");
}
QString StaffTexts::cardSaved() const {
    return QStringLiteral("Карточка сохранена");
}
// Lower case, like cellVoided and cellRunning: these are short states for a timesheet cell, not
// sentences.
QString StaffTexts::cellNotClosed() const {
    return QStringLiteral("не закрыта");
}
QString StaffTexts::cellVoided() const {
    return QStringLiteral("аннулирована");
}
QString StaffTexts::checkinPointName() const {
    return QStringLiteral("Название точки");
}
QString StaffTexts::checkinPoints() const {
    return QStringLiteral("Точки отметки");
}
QString StaffTexts::checklistsText() const {
    return QStringLiteral("Чек-листы задаются по должности и филиалу");
}
QString StaffTexts::closeShiftAction() const {
    return QStringLiteral("Закрыть смену");
}
QString StaffTexts::closeShiftFor() const {
    return QStringLiteral("Закрыть смену за сотрудника");
}
// Tells the closer two consequences: the end time is the moment of pressing and cannot be typed
// here, and whatever the employee leaves open moves to the closer's name.
QString StaffTexts::closeShiftNote() const {
    return QStringLiteral(
        "Время окончания запишется в момент нажатия. Что осталось за сотрудником, уйдёт в «Проблемы» на вас");
}
QString StaffTexts::copyPassword() const {
    return QStringLiteral("Скопировать");
}
QString StaffTexts::correctShift() const {
    return QStringLiteral("Исправить смену");
}
QString StaffTexts::createCard() const {
    return QStringLiteral("Создать карточку");
}
QString StaffTexts::dayPlan() const {
    return QStringLiteral("Смена на день");
}
// Limits the effect for the reader: only this point's code stops working, and connecting the point
// again needs a new code.
QString StaffTexts::disconnectPointNote() const {
    return QStringLiteral(
        "Её код перестанет действовать сразу, остальные точки работают. Подключить снова можно новым кодом");
}
QString StaffTexts::dismiss() const {
    return QStringLiteral("Уволить");
}
QString StaffTexts::dismissReason() const {
    return QStringLiteral("Причина увольнения");
}
QString StaffTexts::employee() const {
    return QStringLiteral("Сотрудник");
}
QString StaffTexts::endHm() const {
    return QStringLiteral("Конец, ЧЧ:ММ");
}
// Said when a correction concerns a shift that has no end yet; the end cannot then be left as it
// was.
QString StaffTexts::endRequired() const {
    return QStringLiteral("Обязательно: смена не закрыта");
}
QString StaffTexts::cellRunning() const {
    return QStringLiteral("идёт");
}
QString StaffTexts::fixShift() const {
    return QStringLiteral("Исправить");
}
QString StaffTexts::hoursColumn() const {
    return QStringLiteral("Часы");
}
// The word for "required" is part of the label, as a correction is not accepted without a reason;
// missingReason is the message for an empty field.
QString StaffTexts::reasonRequired() const {
    return QStringLiteral("Причина, обязательно");
}
QString StaffTexts::saveCorrection() const {
    return QStringLiteral("Сохранить исправление");
}
// Three rules in one note: a correction needs a reason, nobody corrects their own shift, and one
// shift with a problem holds up the approval of pay for the whole period.
QString StaffTexts::fixNote() const {
    return QStringLiteral("Исправление только с причиной. Свою смену исправить нельзя. Пока смена с "
                          "проблемой, зарплату за период не утвердить");
}
QString StaffTexts::fullName() const {
    return QStringLiteral("Имя и фамилия");
}
QString StaffTexts::fullNameHelp() const {
    return QStringLiteral("Как человека видят в табеле и на кассе");
}
QString StaffTexts::giveRole() const {
    return QStringLiteral("Дать роль");
}
QString StaffTexts::giveRoleTitle() const {
    return QStringLiteral("Дать роль сотруднику");
}
QString StaffTexts::hoursForWeek() const {
    return QStringLiteral("Часы за неделю");
}
QString StaffTexts::howShiftMarked() const {
    return QStringLiteral("Как отмечают смену");
}
QString StaffTexts::invite() const {
    return QStringLiteral("Пригласить");
}
QString StaffTexts::invited() const {
    return QStringLiteral("Сотрудник приглашён");
}
QString StaffTexts::login() const {
    return QStringLiteral("Вход");
}
QString StaffTexts::markDay() const {
    return QStringLiteral("Отметить день");
}
QString StaffTexts::missingEnd() const {
    return QStringLiteral("Напишите конец смены");
}
QString StaffTexts::missingReason() const {
    return QStringLiteral("Напишите причину");
}
// Names the expected form of the time in the message itself, the same hours and minutes pattern
// that startHm and endHm carry in their labels.
QString StaffTexts::missingTime() const {
    return QStringLiteral("Напишите время как ЧЧ:ММ");
}
QString StaffTexts::nameRequired() const {
    return QStringLiteral("Введите имя и фамилию");
}
QString StaffTexts::needAttention() const {
    return QStringLiteral("Требуют внимания");
}
QString StaffTexts::newEmployee() const {
    return QStringLiteral("Новый сотрудник");
}
QString StaffTexts::newPassword() const {
    return QStringLiteral("Задать новый пароль");
}
// Spells out the side effects before the button is pressed: the old password stops working and the
// employee is signed out on every device. The new one is temporary and appears once.
QString StaffTexts::newPasswordText() const {
    return QStringLiteral("Прежний пароль перестанет действовать, сотрудник выйдет на всех устройствах. "
                          "Новый временный пароль покажется один раз; при входе сотрудник придумает свой.");
}
QString StaffTexts::newPointCode() const {
    return QStringLiteral("Новый код подключения");
}
QString StaffTexts::newTime() const {
    return QStringLiteral("Новое время");
}
QString StaffTexts::nextTitle() const {
    return QStringLiteral("Что будет дальше");
}
QString StaffTexts::nextWeek() const {
    return QStringLiteral("Следующая неделя");
}
QString StaffTexts::noCheckinPoints() const {
    return QStringLiteral("Точек отметки нет: подключите устройство с «Отметкой» или кассу");
}
QString StaffTexts::noEmployees() const {
    return QStringLiteral("Сотрудников пока нет");
}
// A lower-case remark to put beside a name. noRoles is the full sentence for the same state, a
// card kept for the timesheet and pay.
QString StaffTexts::noLogin() const {
    return QStringLiteral("без входа");
}
QString StaffTexts::noRoles() const {
    return QStringLiteral("Без входа: карточка для табеля и зарплаты");
}
// Both conditions count: a role with shift marking, and in this branch. A person may have such a
// role elsewhere and still get this text.
QString StaffTexts::noShiftRoles() const {
    return QStringLiteral("У сотрудника нет роли с отметкой смены в этом филиале");
}
QString StaffTexts::noShiftsWeek() const {
    return QStringLiteral("Смен за неделю нет");
}
QString StaffTexts::notOnShift() const {
    return QStringLiteral("Не на смене");
}
// Masculine, lower-case remark that agrees with "сотрудник"; it would not fit after a feminine or
// neuter noun.
QString StaffTexts::notSavedYet() const {
    return QStringLiteral("ещё не сохранён");
}
QString StaffTexts::onShiftShort() const {
    return QStringLiteral("На смене");
}
QString StaffTexts::openChecklists() const {
    return QStringLiteral("Открыть чек-листы");
}
QString StaffTexts::openShiftFor() const {
    return QStringLiteral("Открыть смену за сотрудника");
}
// As with closing, the start is the moment of pressing. The note also says that who opened the
// shift and why stays visible in the shift and the event log.
QString StaffTexts::openShiftNote() const {
    return QStringLiteral("Время начала запишется в момент нажатия. Кто и почему открыл смену, видно в смене "
                          "и журнале событий");
}
QString StaffTexts::opensTill() const {
    return QStringLiteral("Касса откроется сама");
}
// A role made by the network does not bring a position with it, so the position has to be chosen
// separately.
QString StaffTexts::ownRoleNeedsPosition() const {
    return QStringLiteral("Для своей роли сети выберите должность");
}
QString StaffTexts::passwordCopied() const {
    return QStringLiteral("Пароль скопирован");
}
// The password is shown once and not kept, so closing the window without passing it on means
// issuing a new one. nextInvite repeats the same promise in its first step.
QString StaffTexts::passwordOnce() const {
    return QStringLiteral("Передайте пароль сотруднику: он показывается один раз и больше нигде не хранится. "
                          "При первом входе сотрудник придумает свой.");
}
// Covers a repeated save, when the password has already been shown. It quotes the button's caption
// word for word, so a change to newPassword has to be made here too.
QString StaffTexts::passwordShownBefore() const {
    return QStringLiteral(
        "Пароль уже был показан при первом сохранении. Новый выдаёт кнопка «Задать новый пароль» в карточке");
}
QString StaffTexts::passwordTitle() const {
    return QStringLiteral("Временный пароль");
}
QString StaffTexts::personalRate() const {
    return QStringLiteral("Личная ставка");
}
QString StaffTexts::phoneRequired() const {
    return QStringLiteral("Введите телефон: им человек входит");
}
QString StaffTexts::pickPerson() const {
    return QStringLiteral("Выберите сотрудника");
}
QString StaffTexts::pickPersonText() const {
    return QStringLiteral("Слева список, здесь его карточка: роль, филиалы, смены и оплата");
}
QString StaffTexts::pointDisconnected() const {
    return QStringLiteral("Точка отключена");
}
QString StaffTexts::pointPaired() const {
    return QStringLiteral("подключена");
}
QString StaffTexts::pointWaiting() const {
    return QStringLiteral("ждёт подключения");
}
QString StaffTexts::position() const {
    return QStringLiteral("Должность");
}
QString StaffTexts::positionInTimesheet() const {
    return QStringLiteral("Должность в табеле");
}
QString StaffTexts::prevWeek() const {
    return QStringLiteral("Прошлая неделя");
}
QString StaffTexts::problemShort() const {
    return QStringLiteral("Проблема");
}
QString StaffTexts::qrDynamic() const {
    return QStringLiteral("Код на точке отметки, меняется");
}
// The 30 seconds are plain text in the sentence; if the code changes at another pace, the number
// has to be changed here by hand.
QString StaffTexts::qrDynamicNote() const {
    return QStringLiteral("Код показывает точка отметки, он меняется каждые 30 секунд. Сотрудник сканирует "
                          "его в «Сотруднике» своим телефоном");
}
QString StaffTexts::qrStatic() const {
    return QStringLiteral("Напечатанный код");
}
// A printed code does not change by itself, so a photograph of it would go on working; the remedy
// named here is the action behind rotateQr.
QString StaffTexts::qrStaticNote() const {
    return QStringLiteral(
        "Код напечатан и висит в филиале. Если его сфотографировали и унесли, выпустите новый");
}
QString StaffTexts::reasonExample() const {
    return QStringLiteral("Забыл отметить уход");
}
QString StaffTexts::reinstate() const {
    return QStringLiteral("Вернуть на работу");
}
// Coming back reuses the card and phone number instead of making a second person, and roles
// removed at dismissal are given again. It mirrors dismissNote, which lists what dismissal takes
// away.
QString StaffTexts::reinstateNote() const {
    return QStringLiteral(
        "Та же карточка и номер телефона. Вход откроется, роли, снятые при увольнении, выдадутся заново");
}
QString StaffTexts::reinstateReason() const {
    return QStringLiteral("Почему, например «Снова работает с понедельника»");
}
QString StaffTexts::resetCode() const {
    return QStringLiteral("Сбросить вход по коду");
}
// Only the code step is cleared: the employee sets it up again at the next sign-in. The password
// is not mentioned because this action does not concern it.
QString StaffTexts::resetCodeDone() const {
    return QStringLiteral("Вход по коду сброшен. При входе сотрудник настроит его заново");
}
QString StaffTexts::resetCodeHint() const {
    return QStringLiteral("Почему, например «Потерял телефон»");
}
QString StaffTexts::revokeAll() const {
    return QStringLiteral("Снять все роли");
}
QString StaffTexts::revokeAllDone() const {
    return QStringLiteral("Все роли сняты");
}
QString StaffTexts::revokeAllHint() const {
    return QStringLiteral("Почему, например «Перевели в другую сеть»");
}
// The limits 3 and 500 are written out as words in the hint, so a change of the allowed length has
// to be repeated here.
QString StaffTexts::revokeReasonHint() const {
    return QStringLiteral("Её видно в истории сотрудника. От 3 до 500 знаков");
}
QString StaffTexts::revokeRole() const {
    return QStringLiteral("Снять роль");
}
// Removing a role ends its rights at once but does not erase the assignment, which stays in the
// history with the reason.
QString StaffTexts::revokeRoleText() const {
    return QStringLiteral("Права этой роли перестанут действовать у человека сразу. Назначение останется в "
                          "истории с причиной.");
}
QString StaffTexts::rightOff() const {
    return QStringLiteral("отключено");
}
// Rights come from the role; a single one can be switched off for a person with a reason.
// denyRight and allowRight are the captions for those two directions.
QString StaffTexts::rightsHint() const {
    return QStringLiteral("Отдельное право можно отключить с причиной, остальное берётся из роли");
}
QString StaffTexts::role() const {
    return QStringLiteral("Роль");
}
QString StaffTexts::roleByOwner() const {
    return QStringLiteral("Роль выдаёт собственник или управляющий сети");
}
QString StaffTexts::roleGiven() const {
    return QStringLiteral("Роль дана");
}
QString StaffTexts::roleHelp() const {
    return QStringLiteral("Права берутся из роли");
}
QString StaffTexts::roleRequired() const {
    return QStringLiteral("Выберите роль");
}
QString StaffTexts::roleRevoked() const {
    return QStringLiteral("Роль снята");
}
// A new code makes the earlier ones invalid together, including the printed sheet, which has to be
// replaced on the wall.
QString StaffTexts::rotateNote() const {
    return QStringLiteral("Старые коды перестанут действовать, напечатанный придётся заменить");
}
QString StaffTexts::rotateQr() const {
    return QStringLiteral("Выпустить новый код");
}
QString StaffTexts::rotateTitle() const {
    return QStringLiteral("Новый код смены");
}
QString StaffTexts::searchPeople() const {
    return QStringLiteral("Поиск сотрудника");
}
QString StaffTexts::shiftAndPay() const {
    return QStringLiteral("Смены и оплата");
}
// Lower case and without a subject: it continues a line that already names the person.
QString StaffTexts::shiftByQr() const {
    return QStringLiteral("начинает и заканчивает по QR точки отметки");
}
QString StaffTexts::shiftLines() const {
    return QStringLiteral("Цехи");
}
QString StaffTexts::shiftLinesHint() const {
    return QStringLiteral("Можно выбрать несколько");
}
QString StaffTexts::shiftReasonText() const {
    return QStringLiteral("Что случилось");
}
QString StaffTexts::shiftWithProblem() const {
    return QStringLiteral("Смена с проблемой");
}
QString StaffTexts::showAll() const {
    return QStringLiteral("Показать всех");
}
// The counterpart of showAll: the two captions switch the same list between people on shift and
// everyone.
QString StaffTexts::showOnShift() const {
    return QStringLiteral("Показать только тех, кто на смене");
}
QString StaffTexts::signInBlocked() const {
    return QStringLiteral("Вход заблокирован");
}
// Reports both effects of a block, closed sign-in and sign-out on all devices; signInBlocked is
// the lasting state without the second part.
QString StaffTexts::signInBlockedDone() const {
    return QStringLiteral("Вход заблокирован, сотрудник вышел на всех устройствах");
}
QString StaffTexts::signInOpen() const {
    return QStringLiteral("Вход открыт");
}
// Follows the lifting of a block set by a person. signInUnlocked is the message after a lockout
// caused by wrong passwords.
QString StaffTexts::signInUnblockedDone() const {
    return QStringLiteral("Вход снова открыт");
}
QString StaffTexts::signInUnlocked() const {
    return QStringLiteral("Блокировка входа снята");
}
QString StaffTexts::startHm() const {
    return QStringLiteral("Начало, ЧЧ:ММ");
}
// "Counted" hours, not hours present: weekTitle and positionCounted use the same word, so the
// figure and the lines should mean one thing.
QString StaffTexts::statHours() const {
    return QStringLiteral("Засчитано часов за неделю");
}
QString StaffTexts::statOnShift() const {
    return QStringLiteral("На смене сейчас");
}
QString StaffTexts::statPeople() const {
    return QStringLiteral("Сотрудников в филиале");
}
QString StaffTexts::statProblems() const {
    return QStringLiteral("Смены с проблемой");
}
QString StaffTexts::tabChecklists() const {
    return QStringLiteral("Чек-листы");
}
QString StaffTexts::tabEmployees() const {
    return QStringLiteral("Сотрудники");
}
QString StaffTexts::tabMood() const {
    return QStringLiteral("Настроение");
}
QString StaffTexts::tabPayRules() const {
    return QStringLiteral("Правила оплаты");
}
QString StaffTexts::tabSettlements() const {
    return QStringLiteral("Расчёты");
}
QString StaffTexts::tabTimesheet() const {
    return QStringLiteral("Табель");
}
QString StaffTexts::tapShiftToFix() const {
    return QStringLiteral("Нажмите на смену, чтобы исправить время");
}
// The mid-sentence form of trainingMode. Both are kept as separate texts, so a change of the term
// needs both edited.
QString StaffTexts::trainingLower() const {
    return QStringLiteral("учебный режим");
}
QString StaffTexts::trainingMode() const {
    return QStringLiteral("Учебный режим");
}
QString StaffTexts::trainingOffDone() const {
    return QStringLiteral("Учебный режим выключен");
}
// The switch works forward only: orders taken after it are real, and the note does not promise
// anything for those made in training.
QString StaffTexts::trainingOffNote() const {
    return QStringLiteral("Следующие заказы сотрудника будут настоящими");
}
QString StaffTexts::trainingOnDone() const {
    return QStringLiteral("Учебный режим включён");
}
// Lists what a training order stays out of: kitchen, stock, money, pay and reports.
// trainingSwitchNote gives the same list, and the two have to stay equal.
QString StaffTexts::trainingOnNote() const {
    return QStringLiteral(
        "Заказы сотрудника будут учебными: не попадут на кухню, в склад, деньги, зарплату и отчёты");
}
QString StaffTexts::trainingOnValue() const {
    return QStringLiteral("включён: заказы учебные и никуда не идут");
}
QString StaffTexts::trainingSwitchNote() const {
    return QStringLiteral(
        "Заказы помечаются «Учебный»: не идут на кухню, в склад, деньги, зарплату и отчёты");
}
QString StaffTexts::unblockSignIn() const {
    return QStringLiteral("Разблокировать вход");
}
QString StaffTexts::unblockSignInHint() const {
    return QStringLiteral("Почему, например «Вернулся из отпуска»");
}
QString StaffTexts::unlockSignIn() const {
    return QStringLiteral("Снять блокировку входа");
}
// Says that unlocking touches neither the password nor the open sessions, in contrast to
// newPasswordText and signInBlockedDone. The 5 attempts are written into the sentence and do not
// follow a setting.
QString StaffTexts::unlockSignInText() const {
    return QStringLiteral("Сотрудник 5 раз ошибся паролем, и вход закрылся. Снимаем блокировку: пароль и "
                          "открытые сеансы остаются прежними.");
}
QString StaffTexts::whereCode() const {
    return QStringLiteral("Где показывается код");
}
// Answers where the changing code can be seen: on a branch device or on a till connected as a
// point. Kitchen screens are ruled out, and the point does not reveal who is on shift.
QString StaffTexts::whereCodeNote() const {
    return QStringLiteral(
        "Меняющийся код показывает приложение «Отметка» на устройстве филиала или касса, подключённая как "
        "точка отметки. Экраны кухни кода не показывают. Точка не показывает, кто на смене");
}
// A missing number matters because the phone number and the password are what the employee signs
// in with.
QString StaffTexts::withoutPhoneNote() const {
    return QStringLiteral("Укажите номер в карточке: сотрудник входит в приложения по номеру и паролю");
}
QString StaffTexts::withoutPhoneTitle() const {
    return QStringLiteral("Сотрудники без номера телефона");
}
QString StaffTexts::workAsToday() const {
    return QStringLiteral("Кем работает сегодня");
}
QString StaffTexts::cardBranches() const {
    return QStringLiteral("Филиалы");
}
QString StaffTexts::cardPhone() const {
    return QStringLiteral("Телефон");
}
QString StaffTexts::cardSave() const {
    return QStringLiteral("Сохранить");
}
QString StaffTexts::passwordDone() const {
    return QStringLiteral("Готово");
}
QString StaffTexts::programsAccess() const {
    return QStringLiteral("Доступ в программы");
}
QString StaffTexts::revokeReason() const {
    return QStringLiteral("Причина");
}
QString StaffTexts::accrued() const {
    return QStringLiteral("Начислено");
}
QString StaffTexts::addDayType() const {
    return QStringLiteral("Добавить тип дня");
}
// Conditions are joined by "and": with two conditions, meeting one of them pays nothing for that
// period.
QString StaffTexts::allConditionsNote() const {
    return QStringLiteral("Премия платится, если выполнены все условия за период");
}
QString StaffTexts::allPositionsLower() const {
    return QStringLiteral("все должности");
}
// An empty choice means everyone, not nobody. selectedPositionsNote takes over as soon as at least
// one position is picked.
QString StaffTexts::allPositionsNote() const {
    return QStringLiteral("Ничего не выбрано: премия всем должностям");
}
QString StaffTexts::archived() const {
    return QStringLiteral("В архиве");
}
QString StaffTexts::bonus() const {
    return QStringLiteral("Премия");
}
QString StaffTexts::bonusAmount() const {
    return QStringLiteral("Премия, ₸");
}
QString StaffTexts::bonusesNote() const {
    // Tells the per-day bonus apart from a bonus for the period, and says that steps, amounts and
    // positions are changed through a new version with a date, not by editing in place.
    return QStringLiteral("Премия по ступеням дня платится за каждый день на смене; ступени, суммы и "
                          "должности меняются новой версией с даты");
}
QString StaffTexts::bonusNewNote() const {
    return QStringLiteral(
        "Правило начнёт действовать с выбранного дня. Правка потом только новой версией с даты");
}
QString StaffTexts::bonusSaved() const {
    return QStringLiteral("Правило премии сохранено");
}
QString StaffTexts::bonusSum() const {
    return QStringLiteral("Сумма премии, ₸");
}
// The old version ends the day before the new one starts, so the two do not overlap: a version
// from 15 May leaves the earlier one valid through 14 May. A calculation keeps the version it was
// made with.
QString StaffTexts::bonusVersionNote() const {
    return QStringLiteral(
        "Прежняя версия действует до дня перед новой; расчёт помнит, по какой версии считал");
}
QString StaffTexts::branchRevenue() const {
    return QStringLiteral("Выручка филиала");
}
QString StaffTexts::canMark() const {
    return QStringLiteral("Можно отмечать");
}
// A catalogue entry is only a suggestion in the calculation: the sum may be changed there, but the
// reason is required in either case.
QString StaffTexts::catalogueNote() const {
    return QStringLiteral("Пункты справочника предлагаются в расчёте периода: «Начисление или удержание» "
                          "выбирает пункт, сумму можно изменить, причина обязательна");
}
QString StaffTexts::catalogueSaved() const {
    return QStringLiteral("Справочник сохранён");
}
QString StaffTexts::colNextRate() const {
    return QStringLiteral("Следующая ставка");
}
// For a rule whose conditions the form cannot show. They are carried over unchanged into the new
// version, so the user does not take the fields on screen for the whole rule.
QString StaffTexts::complexNote() const {
    return QStringLiteral("Условия этого правила сложнее формы: в новой версии они останутся как есть");
}
QString StaffTexts::condition() const {
    return QStringLiteral("Условие");
}
QString StaffTexts::courierDeliveries() const {
    return QStringLiteral("Доставки курьера");
}
// Nothing already calculated changes on saving; the new courier pay counts from the next
// calculation.
QString StaffTexts::courierPaySaved() const {
    return QStringLiteral("Сохранено. Применится при следующем расчёте зарплаты");
}
QString StaffTexts::courierPayTitle() const {
    return QStringLiteral("Оплата курьерам");
}
QString StaffTexts::dayMarked() const {
    return QStringLiteral("День отмечен: войдёт в следующий расчёт периода");
}
QString StaffTexts::dayOff() const {
    return QStringLiteral("Выходной");
}
// A plan for one day outranks the position's plan. If the position starts at 10:00 and this day at
// 12:00, coming at 12:10 is 10 minutes late, not 130.
QString StaffTexts::dayPlanNote() const {
    return QStringLiteral(
        "Опоздание и ранний уход в этот день считаются от этих часов, а не от плана должности");
}
QString StaffTexts::dayPlanSaved() const {
    return QStringLiteral("Смена на день сохранена");
}
// A marked day multiplies the shift rate, and days already marked keep the multiplier they were
// marked with, so editing a type does not change the past. The tab is quoted by name and has to
// match tabEmployees.
QString StaffTexts::daysNote() const {
    return QStringLiteral("День сотрудника отмечается типом в его карточке на вкладке «Сотрудники»: ставка "
                          "смены этого дня умножается на множитель. Уже отмеченные дни хранят свой "
                          "множитель. Праздник отмечается один раз в календаре сети.");
}
// The highest step reached counts, not the sum of steps: with steps at 300 000 and 500 000, a day
// of 450 000 pays the first one. An empty row is how a step is removed.
QString StaffTexts::dayTiersNote() const {
    return QStringLiteral("Берётся самая большая ступень, до которой дошёл день. Пустая строка удаляется");
}
QString StaffTexts::dayType() const {
    return QStringLiteral("Тип дня");
}
QString StaffTexts::dayTypeSaved() const {
    return QStringLiteral("Тип дня сохранён");
}
QString StaffTexts::defaultAmount() const {
    return QStringLiteral("Сумма по умолчанию, ₸");
}
QString StaffTexts::defaultAmountHelp() const {
    return QStringLiteral("В расчёте сумму можно изменить, причина обязательна");
}
QString StaffTexts::deliveriesFrom() const {
    return QStringLiteral("Доставок от");
}
QString StaffTexts::deliveriesOnly() const {
    return QStringLiteral("Только доставки");
}
QString StaffTexts::deliveryLabel() const {
    return QStringLiteral("За доставку, ₸ (курьеры)");
}
QString StaffTexts::early() const {
    return QStringLiteral("Ранний уход");
}
QString StaffTexts::earlyFine() const {
    return QStringLiteral("Штраф за ранний уход");
}
// An empty field means this part is not paid, so leaving it blank is a valid choice and not an
// error.
QString StaffTexts::emptyNotPaid() const {
    return QStringLiteral("Пусто: не платится");
}
QString StaffTexts::emptyYet() const {
    return QStringLiteral("Пока пусто");
}
QString StaffTexts::end() const {
    return QStringLiteral("Конец");
}
QString StaffTexts::everyDay() const {
    return QStringLiteral("Каждый день");
}
QString StaffTexts::expenseBranch() const {
    return QStringLiteral("Расход какого филиала");
}
QString StaffTexts::fineAmount() const {
    return QStringLiteral("Штраф, ₸");
}
QString StaffTexts::forPeriod() const {
    return QStringLiteral("За период");
}
QString StaffTexts::fromMinute() const {
    return QStringLiteral("С минуты");
}
QString StaffTexts::holidayFromCalendar() const {
    return QStringLiteral("Праздник из календаря");
}
// A public holiday is not marked person by person: it is set once in the network's calendar and
// applies to everyone by itself.
QString StaffTexts::holidayInCalendar() const {
    return QStringLiteral("Праздник отмечается в календаре сети и действует для всех сам.");
}
QString StaffTexts::holidaySaved() const {
    return QStringLiteral("Оплата праздника сохранена");
}
// Gives the order of precedence: an employee's own mark beats the calendar holiday. Pay that has
// already been accrued is not recalculated when the multiplier changes.
QString StaffTexts::holidayText() const {
    return QStringLiteral(
        "Кто работал в праздник календаря сети, получает ставку смены с этим множителем, без отметки у "
        "каждого. Своя отметка сотрудника важнее. Начисленная зарплата не пересчитывается.");
}
QString StaffTexts::keepPay() const {
    return QStringLiteral("Не менять оплату");
}
// Read together with laborTo over two neighbouring fields as one phrase, "from % to %", so neither
// caption makes full sense on its own.
QString StaffTexts::laborFrom() const {
    return QStringLiteral("Зарплата от выручки, от %");
}
QString StaffTexts::laborTo() const {
    return QStringLiteral("до %");
}
QString StaffTexts::lateFine() const {
    return QStringLiteral("Штраф за опоздание");
}
QString StaffTexts::comment() const {
    return QStringLiteral("Комментарий");
}
QString StaffTexts::day() const {
    return QStringLiteral("День");
}
QString StaffTexts::history() const {
    return QStringLiteral("История");
}
QString StaffTexts::none() const {
    return QStringLiteral("нет");
}
QString StaffTexts::pay() const {
    return QStringLiteral("Оплата");
}
QString StaffTexts::reason() const {
    return QStringLiteral("Причина");
}
QString StaffTexts::viewBonuses() const {
    return QStringLiteral("Премии");
}
// Same word as bonus, kept as a text of its own for the column; editing one does not change the
// other.
QString StaffTexts::colBonus() const {
    return QStringLiteral("Премия");
}
QString StaffTexts::whyArchive() const {
    return QStringLiteral("Почему");
}
QString StaffTexts::newVersionButton() const {
    return QStringLiteral("Новая версия");
}
QString StaffTexts::metricField() const {
    return QStringLiteral("Показатель");
}
QString StaffTexts::fixedSum() const {
    return QStringLiteral("Сумма");
}
QString StaffTexts::nameLabel() const {
    return QStringLiteral("Название");
}
// Masculine and lower case, unlike rightOff, which is neuter to agree with "право". The noun
// beside it decides which of the two fits.
QString StaffTexts::switchedOff() const {
    return QStringLiteral("отключён");
}
QString StaffTexts::nameKkLabel() const {
    return QStringLiteral("Название (қаз.)");
}
QString StaffTexts::bonusesHeading() const {
    return QStringLiteral("Премии");
}
QString StaffTexts::lateTitle() const {
    return QStringLiteral("Опоздание");
}
QString StaffTexts::where() const {
    return QStringLiteral("Где");
}
QString StaffTexts::tiersSaved() const {
    return QStringLiteral("Пороги сохранены");
}
QString StaffTexts::edit() const {
    return QStringLiteral("Изменить");
}
QString StaffTexts::loadingRules() const {
    return QStringLiteral("Загружаем правила оплаты");
}
QString StaffTexts::mark() const {
    return QStringLiteral("Отметить");
}
QString StaffTexts::moreCondition() const {
    return QStringLiteral("Ещё условие");
}
QString StaffTexts::moreTier() const {
    return QStringLiteral("Ещё ступень");
}
QString StaffTexts::multiplier() const {
    return QStringLiteral("Множитель ставки");
}
// The multiplier applies to the shift rate: 8 000 with 2 gives 16 000, and with 0.8 gives 6 400.
// The example shows a decimal comma, as numbers are written in Russian.
QString StaffTexts::multiplierHelp() const {
    return QStringLiteral("Например 2 для праздника, 0,8 для больничного");
}
// The Kazakh name may be left empty; the Russian one is then shown on Kazakh screens.
QString StaffTexts::nameKkHelp() const {
    return QStringLiteral("Для экранов на казахском. Пусто: покажем русское");
}
QString StaffTexts::newBonusRule() const {
    return QStringLiteral("Новое правило премии");
}
QString StaffTexts::newDayType() const {
    return QStringLiteral("Новый тип дня");
}
QString StaffTexts::newPlan() const {
    return QStringLiteral("Новый план");
}
QString StaffTexts::newTypeTitle() const {
    return QStringLiteral("Новый пункт справочника");
}
QString StaffTexts::noBonusRules() const {
    return QStringLiteral("Правил премий пока нет");
}
// A salary is charged to a branch as an expense, so it cannot be set for someone who belongs to
// none; the text names the step to do first.
QString StaffTexts::noBranchForSalary() const {
    return QStringLiteral(
        "У сотрудника нет филиала: оклад относится в расходы филиала, сначала назначьте его");
}
// Shown where a day is being marked, and sends the reader to the place where day types are
// created. noDayTypesYet is the plain empty state without directions.
QString StaffTexts::noDayTypes() const {
    return QStringLiteral("Типов дней нет: их заводят в «Правилах оплаты»");
}
QString StaffTexts::noDayTypesYet() const {
    return QStringLiteral("Типов дней пока нет");
}
// No plan means no lateness at all, not lateness counted from some default hour.
QString StaffTexts::noPlans() const {
    return QStringLiteral("Плановых смен нет: опоздания не считаются");
}
QString StaffTexts::noRate() const {
    return QStringLiteral("Ставки нет");
}
QString StaffTexts::noRateLower() const {
    return QStringLiteral("ставки нет");
}
QString StaffTexts::noRatesYet() const {
    return QStringLiteral("Ставок ещё не было");
}
// Explains why the list is empty: rows come from approved periods and payments, and there have
// been none. noSettlements is about a branch without such people, not a person without rows.
QString StaffTexts::noSettlementRows() const {
    return QStringLiteral("Расчётов ещё нет: утверждённых периодов и выплат не было");
}
QString StaffTexts::noSettlements() const {
    return QStringLiteral("В филиале нет сотрудников с расчётами");
}
QString StaffTexts::notFined() const {
    return QStringLiteral("не штрафуется");
}
QString StaffTexts::offered() const {
    return QStringLiteral("предлагается в расчёте");
}
QString StaffTexts::offerInCalc() const {
    return QStringLiteral("Предлагать в расчёте");
}
QString StaffTexts::onceMonth() const {
    return QStringLiteral("Раз в месяц");
}
QString StaffTexts::originalOperation() const {
    return QStringLiteral("Исходная операция");
}
QString StaffTexts::otherwiseNetwork() const {
    return QStringLiteral("Иначе для всей сети");
}
// An empty overtime rate means the extra time is not paid; it does not fall back to the hourly
// rate.
QString StaffTexts::overtimeHelp() const {
    return QStringLiteral("Пусто: переработка за смену не оплачивается");
}
QString StaffTexts::overtimeLabel() const {
    return QStringLiteral("За час переработки, ₸");
}
QString StaffTexts::paidOut() const {
    return QStringLiteral("Выдано");
}
QString StaffTexts::paidWithoutShift() const {
    return QStringLiteral("Оплачивается без смены");
}
QString StaffTexts::paidWithoutShiftLower() const {
    return QStringLiteral("оплачивается без смены");
}
// For day types such as sick leave: the day is paid by the plan although nobody came to work.
// withoutShiftSuffix is the short mark for the same property.
QString StaffTexts::paidWithoutShiftNote() const {
    return QStringLiteral("Больничный: ставка дня по плану, хотя смены не было");
}
// The asterisk belongs to the text: it pairs with a mark beside a figure that covers the viewer's
// own branches only.
QString StaffTexts::partialFootnote() const {
    return QStringLiteral("* Видны строки только ваших филиалов");
}
// Adds that the total, too, covers just the visible rows, so it can differ from the person's full
// balance.
QString StaffTexts::partialRows() const {
    return QStringLiteral("Видны строки только ваших филиалов: итог по ним");
}
QString StaffTexts::payMovedDaysOff() const {
    return QStringLiteral("Платить так же в перенесённый выходной");
}
// The date in the example is fixed text. The rule itself is in the last sentence: a moved day off
// is paid as an ordinary day unless this is switched on.
QString StaffTexts::payMovedNote() const {
    return QStringLiteral(
        "Например, 26 октября 2026 за День Республики. По умолчанию это обычный день оплаты.");
}
QString StaffTexts::payNotDelivered() const {
    return QStringLiteral("Платить за заказ «Не вручён»");
}
// When switched on, an undelivered order is paid at the zone's rate like a delivered one; by
// default it brings nothing.
QString StaffTexts::payNotDeliveredNote() const {
    return QStringLiteral(
        "По ставке зоны заказа, как за доставленный. По умолчанию заказ «Не вручён» не оплачивается");
}
QString StaffTexts::penalties() const {
    return QStringLiteral("Штрафы");
}
QString StaffTexts::penalty() const {
    return QStringLiteral("Штраф");
}
QString StaffTexts::pending() const {
    return QStringLiteral("Ещё не в расчёте");
}
QString StaffTexts::percent() const {
    return QStringLiteral("Процент");
}
QString StaffTexts::percentFrom() const {
    return QStringLiteral("Процент от");
}
QString StaffTexts::perHour() const {
    return QStringLiteral("За час");
}
QString StaffTexts::perShift() const {
    return QStringLiteral("За смену");
}
// A personal rate outranks the position's rate from the chosen day; before that day the position's
// rate still applies.
QString StaffTexts::personalByPosition() const {
    return QStringLiteral("Сейчас платится по ставке должности. Личная ставка важнее её с выбранного дня");
}
QString StaffTexts::personalRules() const {
    return QStringLiteral("Личные правила сотрудников");
}
// Points to where one person's day is planned. The quoted tab name has to stay equal to
// tabEmployees.
QString StaffTexts::personPlanNote() const {
    return QStringLiteral("План сотрудника на конкретный день (другие часы или выходной) задаётся в его "
                          "карточке на вкладке «Сотрудники»");
}
QString StaffTexts::plannedShifts() const {
    return QStringLiteral("Плановые смены");
}
// With a plan of 10:00 to 22:00, lateness runs from 10:00 and early leaving is the time missing
// before 22:00. A new plan does not overwrite the earlier one, which stays in the history.
QString StaffTexts::planNote() const {
    return QStringLiteral(
        "Опоздание считается от начала плана, ранний уход до его конца. Прежний план остаётся в истории");
}
QString StaffTexts::planSaved() const {
    return QStringLiteral("Плановая смена сохранена");
}
QString StaffTexts::planTitle() const {
    return QStringLiteral("Плановая смена");
}
QString StaffTexts::positionLower() const {
    return QStringLiteral("должность");
}
QString StaffTexts::positions() const {
    return QStringLiteral("Должности");
}
// Rates follow each other without a gap or overlap: a rate from 1 June ends the earlier one on 31
// May, and the earlier one stays in the history.
QString StaffTexts::ratesRuleText() const {
    return QStringLiteral("Новая ставка начинает действовать с выбранного дня, прежняя заканчивается "
                          "накануне и остаётся в истории");
}
QString StaffTexts::ratesRuleTitle() const {
    return QStringLiteral("Ставка меняется с даты");
}
QString StaffTexts::rateStarts() const {
    return QStringLiteral("Ставка начнёт действовать с указанной даты");
}
QString StaffTexts::received() const {
    return QStringLiteral("Получено");
}
QString StaffTexts::removeCondition() const {
    return QStringLiteral("Убрать условие");
}
QString StaffTexts::revenueFrom() const {
    return QStringLiteral("Выручка от, ₸");
}
QString StaffTexts::reversalTitle() const {
    return QStringLiteral("Сторно операции");
}
QString StaffTexts::ruleArchived() const {
    return QStringLiteral("Правило в архиве");
}
QString StaffTexts::salary() const {
    return QStringLiteral("Оклад");
}
// A salary covers the period as a whole and needs no shifts, in contrast to the hourly and
// per-shift kinds.
QString StaffTexts::salaryHelp() const {
    return QStringLiteral("Платится за период целиком, без смен: офис, бухгалтерия");
}
QString StaffTexts::savedInHistory() const {
    return QStringLiteral("Сохранится в истории изменений");
}
QString StaffTexts::saveFromDate() const {
    return QStringLiteral("Сохранить с даты");
}
QString StaffTexts::selectedPositionsNote() const {
    return QStringLiteral("Премия только выбранным должностям");
}
QString StaffTexts::settingsSaved() const {
    return QStringLiteral("Настройки сохранены");
}
QString StaffTexts::settled() const {
    return QStringLiteral("Расчёты закрыты");
}
// Fixes the sign of the figures: plus is what the network owes the employee, minus is what was
// paid out or withheld.
QString StaffTexts::settlementLegend() const {
    return QStringLiteral(
        "Плюс: сеть должна сотруднику, минус: выдано или удержано. Строка открывается до операции");
}
QString StaffTexts::shift() const {
    return QStringLiteral("Смена");
}
QString StaffTexts::start() const {
    return QStringLiteral("Начало");
}
// An error text: equal start and end give no way to tell a shift of no length from one of a full
// day.
QString StaffTexts::startEqualsEnd() const {
    return QStringLiteral("Начало и конец совпадают");
}
QString StaffTexts::targetTitle() const {
    return QStringLiteral("Цель и периоды");
}
QString StaffTexts::threshold() const {
    return QStringLiteral("Порог");
}
// Works like dayTiersNote, but on minutes of lateness: with steps at 5, 15 and 30 minutes, 20
// minutes late takes the step of 15. Fines of several steps are not added up.
QString StaffTexts::tiersNote() const {
    return QStringLiteral(
        "Берётся самая большая ступень, до которой дошло опоздание. Пустая строка удаляется");
}
// Gives the reason a till shift cannot be opened here: it is reserved for whoever takes the tills
// over.
QString StaffTexts::tillOpenerOnly() const {
    return QStringLiteral("Смену кассы открывает тот, кто принимает кассы");
}
QString StaffTexts::toExcel() const {
    return QStringLiteral("В Excel");
}
QString StaffTexts::toPay() const {
    return QStringLiteral("К выдаче");
}
QString StaffTexts::twiceMonth() const {
    return QStringLiteral("Два раза в месяц");
}
QString StaffTexts::typeTitle() const {
    return QStringLiteral("Пункт справочника");
}
QString StaffTexts::validFrom() const {
    return QStringLiteral("Действует с");
}
QString StaffTexts::versionSaved() const {
    return QStringLiteral("Новая версия сохранена");
}
QString StaffTexts::viewCatalogue() const {
    return QStringLiteral("Штрафы и премии");
}
QString StaffTexts::viewDays() const {
    return QStringLiteral("Типы дней");
}
QString StaffTexts::viewRates() const {
    return QStringLiteral("Ставки");
}
QString StaffTexts::viewShifts() const {
    return QStringLiteral("Смены и опоздания");
}
QString StaffTexts::wholeNetwork() const {
    return QStringLiteral("вся сеть");
}
QString StaffTexts::withheld() const {
    return QStringLiteral("Удержано");
}
// Begins with a comma, so it is appended straight after the day type's name with no space of its
// own in between.
QString StaffTexts::withoutShiftSuffix() const {
    return QStringLiteral(", без смены");
}
// A zone without a sum is paid at the general delivery rate, so empty here does not mean unpaid,
// unlike emptyNotPaid.
QString StaffTexts::zoneRatesNote() const {
    return QStringLiteral("Своя сумма за заказ в зоне. Пустая зона платится общей ставкой за доставку");
}
QString StaffTexts::zoneRatesTitle() const {
    return QStringLiteral("За доставку по зонам");
}
QString StaffTexts::addItem() const {
    return QStringLiteral("Добавить пункт");
}
QString StaffTexts::answers() const {
    return QStringLiteral("Ответов");
}
// Archiving removes the assignments in every branch, but finished checklists and their marks
// remain.
QString StaffTexts::archiveNote() const {
    return QStringLiteral("Назначения во всех филиалах снимутся. Выполненные чек-листы и отметки останутся.");
}
QString StaffTexts::askMood() const {
    return QStringLiteral("Спрашивать «Как прошла смена?»");
}
QString StaffTexts::average() const {
    return QStringLiteral("Среднее");
}
QString StaffTexts::averageOf5() const {
    return QStringLiteral("Среднее, из 5");
}
// Explains the sorting of the table, lowest average first, so that the branches in most trouble
// stand on top.
QString StaffTexts::branchesNote() const {
    return QStringLiteral("Сначала филиалы с самым низким средним");
}
QString StaffTexts::byBranches() const {
    return QStringLiteral("По филиалам");
}
QString StaffTexts::byPositions() const {
    return QStringLiteral("По должностям");
}
QString StaffTexts::byWeeks() const {
    return QStringLiteral("По неделям");
}
QString StaffTexts::checklist() const {
    return QStringLiteral("Чек-лист");
}
QString StaffTexts::choosePosition() const {
    return QStringLiteral("Выберите должность");
}
QString StaffTexts::comments() const {
    return QStringLiteral("Комментарии");
}
// One of two captions for the same list. This one goes with hidden names, commentsNamed with names
// that the network has chosen to show to the owner.
QString StaffTexts::commentsAnonymous() const {
    return QStringLiteral("Без имён, новые сначала");
}
QString StaffTexts::commentsNamed() const {
    return QStringLiteral("С именами: так решила сеть, видит только собственник");
}
QString StaffTexts::dataPolicyAccept() const {
    return QStringLiteral("Понятно, согласен");
}
QString StaffTexts::dataPolicyAccepted() const {
    return QStringLiteral("Принял действующие правила");
}
QString StaffTexts::dataPolicyChanged() const {
    return QStringLiteral("Правила обновились. Прочитайте новую версию.");
}
QString StaffTexts::dataPolicyEarlier() const {
    return QStringLiteral("Раньше принимал");
}
QString StaffTexts::dataPolicyEmployer() const {
    return QStringLiteral("Политика работодателя");
}
QString StaffTexts::dataPolicyIntro() const {
    return QStringLiteral("Перед работой прочитайте, какие ваши данные видит система и зачем.");
}
QString StaffTexts::dataPolicyLogout() const {
    return QStringLiteral("Выйти");
}
// Consent is given at sign-in, so a person without a login has nowhere to give it; this is told
// apart from dataPolicyNotAccepted, where the person can but has not yet.
QString StaffTexts::dataPolicyNoLogin() const {
    return QStringLiteral("У сотрудника нет входа: согласие дать негде");
}
QString StaffTexts::dataPolicyNotAccepted() const {
    return QStringLiteral("Ещё не принял действующие правила");
}
QString StaffTexts::dataPolicyNotAcceptedNote() const {
    return QStringLiteral("Правила покажем при следующем входе в приложение или в Zorizezo");
}
// Without a published employer policy the general rules above it on the screen remain in force;
// the text says so instead of leaving the section empty.
QString StaffTexts::dataPolicyNotPublished() const {
    return QStringLiteral(
        "Работодатель ещё не опубликовал свою политику обработки данных. Пока действуют правила выше.");
}
QString StaffTexts::dataPolicyRead() const {
    return QStringLiteral("Прочитать полностью");
}
QString StaffTexts::dataPolicySection() const {
    return QStringLiteral("Согласие на обработку данных");
}
QString StaffTexts::dataPolicyTabroNotice() const {
    return QStringLiteral("уведомление Ovelka");
}
QString StaffTexts::dataPolicyTitle() const {
    return QStringLiteral("Как мы используем ваши данные");
}
// Says why there is no way past the screen without consent, and whom to ask. dataPolicyLogout is
// the caption for leaving instead.
QString StaffTexts::dataPolicyWhy() const {
    return QStringLiteral("Без согласия работать в Zorizezo нельзя: система работает с вашими данными. "
                          "Вопросы задайте руководителю.");
}
QString StaffTexts::dayEarlier() const {
    return QStringLiteral("День раньше");
}
QString StaffTexts::dayLater() const {
    return QStringLiteral("День позже");
}
QString StaffTexts::doneMark() const {
    return QStringLiteral("Сделано");
}
QString StaffTexts::dueAtBranchTime() const {
    return QStringLiteral("Сделать к времени филиала");
}
QString StaffTexts::editChecklist() const {
    return QStringLiteral("Изменить чек-лист");
}
QString StaffTexts::everyDayLower() const {
    return QStringLiteral("каждый день");
}
// Lower case, for a cell in place of a figure when there are too few answers to show one.
QString StaffTexts::fewData() const {
    return QStringLiteral("мало данных");
}
QString StaffTexts::hardColumn() const {
    return QStringLiteral("«Тяжело»");
}
QString StaffTexts::hardShare() const {
    // The share covers two answers together, scores 1 and 2 in _moodScores. hardColumn is the
    // shortened heading for it.
    return QStringLiteral("«Тяжело» и «очень тяжело»");
}
QString StaffTexts::howToMark() const {
    return QStringLiteral("Как отмечать");
}
QString StaffTexts::inThisBranch() const {
    return QStringLiteral("В этом филиале");
}
// Editing a template reaches future checklists only; those already issued keep the items they were
// issued with.
QString StaffTexts::issuedKeepItems() const {
    return QStringLiteral("Выданные чек-листы не меняются: в них остаются пункты, какими они были.");
}
QString StaffTexts::issueOnce() const {
    return QStringLiteral("Выдать разово");
}
QString StaffTexts::issueTitle() const {
    return QStringLiteral("Выдать чек-лист разово");
}
QString StaffTexts::itemsInOrder() const {
    return QStringLiteral("Пункты по порядку");
}
// Starts with a comma and is joined directly to the checklist's line, in the masculine to agree
// with "чек-лист".
QString StaffTexts::manualSuffix() const {
    return QStringLiteral(", выдан вручную");
}
// Another tail with its own comma, despite a name that does not say so: it goes right behind a
// mark to say it was made after the deadline.
QString StaffTexts::markedLate() const {
    return QStringLiteral(", позже срока");
}
QString StaffTexts::markRemoved() const {
    return QStringLiteral("Отметка снята");
}
// Off means employees see no question at all; moodOnNote describes the other state, where the
// answer may still be skipped.
QString StaffTexts::moodOffNote() const {
    return QStringLiteral("Выключено: сотрудники ничего не видят");
}
QString StaffTexts::moodOnNote() const {
    return QStringLiteral("После «Закончить смену» сотрудник может ответить или пропустить");
}
QString StaffTexts::nameExample() const {
    return QStringLiteral("Например, открытие смены");
}
QString StaffTexts::newChecklist() const {
    return QStringLiteral("Новый чек-лист");
}
QString StaffTexts::noAnswers() const {
    return QStringLiteral("Ответов за период нет");
}
QString StaffTexts::noComments() const {
    return QStringLiteral("Комментариев нет");
}
QString StaffTexts::normFrom() const {
    return QStringLiteral("Норма от");
}
QString StaffTexts::normTo() const {
    return QStringLiteral("Норма до");
}
QString StaffTexts::noRunsDay() const {
    return QStringLiteral("В этот день чек-листов не было.");
}
QString StaffTexts::notAssigned() const {
    return QStringLiteral("Не назначен");
}
QString StaffTexts::noTemplates() const {
    return QStringLiteral("Чек-листов пока нет. Составьте первый: открытие и закрытие смены, уборка, "
                          "проверка холодильников. Пока чек-листов нет, сотрудники ничего не видят.");
}
// Shown where checklists are carried out, so it sends the reader to the tab for making them. The
// quoted name must match viewTemplates.
QString StaffTexts::noTemplatesRuns() const {
    return QStringLiteral("Чек-листов пока нет. Составьте их во вкладке «Чек-листы и расписание».");
}
QString StaffTexts::notMarked() const {
    return QStringLiteral("Не отмечено");
}
QString StaffTexts::numberExample() const {
    return QStringLiteral("Число, например 4,5");
}
QString StaffTexts::ownerChanges() const {
    return QStringLiteral("Менять может собственник сети");
}
QString StaffTexts::photo() const {
    return QStringLiteral("Фото");
}
QString StaffTexts::removeItem() const {
    return QStringLiteral("Убрать пункт");
}
QString StaffTexts::requiredItem() const {
    return QStringLiteral("Обязательный пункт");
}
QString StaffTexts::requiredLower() const {
    return QStringLiteral("обязательно");
}
QString StaffTexts::runDone() const {
    return QStringLiteral("Выполнен");
}
QString StaffTexts::runOverdue() const {
    return QStringLiteral("Не выполнен к сроку");
}
// Gives the direction of the scale, where a higher average is better. The two ends match the first
// and last rows of _moodScores.
QString StaffTexts::seriesNote() const {
    return QStringLiteral("Среднее от 1 (очень тяжело) до 5 (отлично). Имён в общем виде нет");
}
QString StaffTexts::shareOfAnswers() const {
    return QStringLiteral("доля ответов");
}
QString StaffTexts::showNames() const {
    return QStringLiteral("Показывать имена собственнику");
}
// Names go to the owner alone even when switched on, and the employee is told beforehand how the
// answer will be seen.
QString StaffTexts::showNamesNote() const {
    return QStringLiteral("Остальные всегда видят ответы без имён. Сотрудник знает, как увидят его ответ");
}
// Shows the form by example; the time is the branch's local time, as dueAtBranchTime says.
QString StaffTexts::timeFormat() const {
    return QStringLiteral("Время в виде 10:00");
}
QString StaffTexts::toArchive() const {
    return QStringLiteral("В архив");
}
QString StaffTexts::toWhom() const {
    return QStringLiteral("Кому");
}
QString StaffTexts::trendColumn() const {
    return QStringLiteral("Динамика");
}
QString StaffTexts::unassign() const {
    return QStringLiteral("Снять");
}
QString StaffTexts::viewRuns() const {
    return QStringLiteral("Выполнение");
}
QString StaffTexts::viewTemplates() const {
    return QStringLiteral("Чек-листы и расписание");
}
QString StaffTexts::weekdays() const {
    return QStringLiteral("Дни недели");
}
QString StaffTexts::whatToDo() const {
    return QStringLiteral("Что сделать или проверить");
}

// The opposite of denyRight. Both place the right's readable name after a colon, so the name keeps
// its dictionary form and needs no case ending.
QString StaffTexts::allowRight(const QString& right) const {
    return QStringLiteral("Вернуть право: ") + right;
}
QString StaffTexts::denyRight(const QString& right) const {
    return QStringLiteral("Отключить право: ") + right;
}
// The colon form avoids agreeing a noun with the number: "Права роли: 5" works for 1, 3 or 12
// alike.
QString StaffTexts::rightsTitle(int count) const {
    return QStringLiteral("Права роли: ") + textsCount(count);
}
// The guillemets and the question mark are added here, so the role's name is passed bare.
QString StaffTexts::revokeRoleTitle(const QString& role) const {
    return QStringLiteral("Снять роль «") + role + QStringLiteral("»?");
}
QString StaffTexts::loginIs(const QString& login) const {
    return QStringLiteral("Вход: ") + login;
}
// The colon before the name is deliberate grammar: "за" would need the name in another case, while
// after a colon it stays as written in the card. The other titles with a person's name do the
// same.
QString StaffTexts::openShiftTitle(const QString& name) const {
    return QStringLiteral("Открыть смену: ") + name;
}
QString StaffTexts::closeShiftTitle(const QString& name) const {
    return QStringLiteral("Закрыть смену: ") + name;
}
QString StaffTexts::shiftOpenedFor(const QString& name) const {
    return QStringLiteral("Смена открыта: ") + name;
}
QString StaffTexts::shiftClosedFor(const QString& name) const {
    return QStringLiteral("Смена закрыта: ") + name;
}
QString StaffTexts::fixShiftWith(const QString& problem) const {
    return QStringLiteral("Исправить: ") + problem;
}
// Takes a time as text; together with onShiftSince it covers the two readings of a shift without
// an end, forgotten and still running. The caller decides which one applies.
QString StaffTexts::notClosedSince(const QString& time) const {
    return QStringLiteral("Не закрыл смену, с ") + time;
}
QString StaffTexts::onShiftSince(const QString& time) const {
    return QStringLiteral("На смене с ") + time;
}
// The limit is not tested here: the caller calls this once a shift counts as too long. A duration
// of "18 ч" gives "Смена 18 ч, слишком длинная".
QString StaffTexts::tooLong(const QString& duration) const {
    return QStringLiteral("Смена ") + duration + QStringLiteral(", слишком длинная");
}
QString StaffTexts::trainingOnTitle(const QString& name) const {
    return QStringLiteral("Включить учебный режим: ") + name;
}
QString StaffTexts::trainingOffTitle(const QString& name) const {
    return QStringLiteral("Выключить учебный режим: ") + name;
}
QString StaffTexts::dismissTitle(const QString& name) const {
    return QStringLiteral("Уволить: ") + name;
}
// Here the name follows the verb directly and is not declined; dismissTitle uses a colon and
// avoids the question of case.
QString StaffTexts::dismissQuestion(const QString& name) const {
    return QStringLiteral("Уволить ") + name + u'?';
}
// The full stop after the date comes from the second literal, so the date must not bring one. The
// closing words quote the button, and they have to follow a change to reinstate.
QString StaffTexts::dismissNote(const QString& date) const {
    return QStringLiteral("Дата увольнения: ") + date +
           QStringLiteral(
               ". Доступ закроется сразу: роли снимутся, вход заблокируется, сотрудник выйдет на всех "
               "устройствах. Карточка и табель остаются, вернуть можно кнопкой «Вернуть на работу»");
}
QString StaffTexts::dismissedCount(int count) const {
    return QStringLiteral("Уволенные · ") + textsCount(count);
}
// Lower-case masculine remark behind a name; the date is put in as given.
QString StaffTexts::dismissedOn(const QString& date) const {
    return QStringLiteral("уволен ") + date;
}
QString StaffTexts::reinstateTitle(const QString& name) const {
    return QStringLiteral("Вернуть на работу: ") + name;
}
QString StaffTexts::reinstated(const QString& name) const {
    return name + QStringLiteral(" снова в сотрудниках");
}
// From 3 to 9 March with "38 ч" reads "Неделя с 03.03 по 09.03 · засчитано 38 ч". The year is left
// out, and the hours are not recomputed from the dates.
QString StaffTexts::weekTitle(const QDate& from, const QDate& to, const QString& hours) const {
    return QStringLiteral("Неделя с ") + _ddmm(from) + QStringLiteral(" по ") + _ddmm(to) +
           QStringLiteral(" · засчитано ") + hours;
}
// Shares its tail with weekTitle, so the line for one position and the total for the week read the
// same way.
QString StaffTexts::positionCounted(const QString& position, const QString& hours) const {
    return position + QStringLiteral(" · засчитано ") + hours;
}
// The chips keep the noun before the number, uninflected.
QString StaffTexts::shiftsN(int count) const {
    return QStringLiteral("смен ") + textsCount(count);
}
// Follows shiftsN in putting the number last, which keeps "с проблемой 1" and "с проблемой 5"
// correct with one form.
QString StaffTexts::problemsN(int count) const {
    return QStringLiteral("с проблемой ") + textsCount(count);
}
QString StaffTexts::qrVersion(int version) const {
    return QStringLiteral("Выпуск кода: ") + textsCount(version);
}
// The moment is ready text that must fit after "на связи", such as a clock time or a day with a
// time.
QString StaffTexts::pointLastSeen(const QString& when) const {
    return QStringLiteral("на связи ") + when;
}
QString StaffTexts::disconnectPointTitle(const QString& name) const {
    return QStringLiteral("Отключить точку «") + name + QStringLiteral("»?");
}
// Built on the first call and then shared, so the reference stays valid for the whole run of the
// program. Handing the table out apart from the lookup lets other code of the class go over the
// choices.
const TextMap& StaffTexts::_shiftReasonNames() const {
    static const TextMap map{
        {QStringLiteral("PHONE_DEAD"), QStringLiteral("Телефон разряжен")},
        {QStringLiteral("NO_PHONE"), QStringLiteral("Нет телефона")},
        {QStringLiteral("CAMERA_BROKEN"), QStringLiteral("Камера не работает")},
        {QStringLiteral("FORGOT"), QStringLiteral("Забыл закрыть")},
    };
    return map;
}
// "NO_PHONE" gives "Нет телефона"; a code outside the table, an empty one too, becomes "Другое". A
// new reason would hide under that word until it gets a row.
QString StaffTexts::shiftReasonName(const QString& code) const {
    return _shiftReasonNames().value(code).value_or(QStringLiteral("Другое"));
}
// Capitalised words for a status on its own, whereas cellRunning and cellNotClosed are the
// lower-case forms for timesheet cells.
const TextMap& StaffTexts::_shiftStatuses() const {
    static const TextMap map{
        {QStringLiteral("OPEN"), QStringLiteral("Идёт")},
        {QStringLiteral("CLOSED"), QStringLiteral("Закрыта")},
        {QStringLiteral("CORRECTED"), QStringLiteral("Исправлена")},
        {QStringLiteral("PROBLEM"), QStringLiteral("С проблемой")},
    };
    return map;
}
// The fallback does not claim any state: an unfamiliar code must not look like an open or closed
// shift.
QString StaffTexts::shiftStatus(const QString& code) const {
    return _shiftStatuses().value(code).value_or(QStringLiteral("Статус уточняется"));
}
// Steps in the order they happen when a card is made without a login. The order of the list is
// what the reader sees, so a new step has to be inserted at its place in time.
QStringList StaffTexts::nextCard() const {
    return {QStringLiteral("Карточка появится в табеле и зарплате выбранных филиалов"),
            QStringLiteral("Роль и вход выдаёт собственник или управляющий сети"),
            QStringLiteral("Уволить можно позже в карточке, с причиной. История смен останется")};
}
// The same kind of list for an invitation with a login: first the password, then the sign-in, then
// the rights. The first step repeats the warning of passwordOnce that the password appears once.
QStringList StaffTexts::nextInvite() const {
    return {QStringLiteral("Временный пароль покажется здесь один раз: передайте его сотруднику"),
            QStringLiteral("Войдёт в Staff или Zorizezo и при первом входе сменит пароль"),
            QStringLiteral("Права придут с ролью, только на выбранных филиалах")};
}

// The common piece of the rate texts: rateSince, nextRateLine, nextRateCell, rateNow, personalNow
// and the saved messages build on it. A change here reaches them together. The date must read well
// after "с", for example "1 марта".
QString StaffTexts::since(const QString& date) const {
    return QStringLiteral("с ") + date;
}
// Adds the unit that the amount counts for. "8 000 ₸" with "PER_SHIFT" becomes "8 000 ₸ за смену",
// and with "FIXED" it becomes "8 000 ₸ оклад за период".
QString StaffTexts::rateWith(const QString& amount, const QString& kind) const {
    if (kind == u"PER_SHIFT")
        return amount + QStringLiteral(" за смену");
    if (kind == u"PER_HOUR")
        return amount + QStringLiteral(" за час");
    if (kind == u"FIXED")
        return amount + QStringLiteral(" оклад за период");
    // Reached by any kind not compared above, so a new kind would read as deliveries only until it
    // gets a branch of its own.
    return amount + QStringLiteral(" только доставки");
}
QString StaffTexts::perDelivery(const QString& amount) const {
    return amount + QStringLiteral(" за доставку");
}
QString StaffTexts::perOvertimeHour(const QString& amount) const {
    return amount + QStringLiteral(" за час переработки");
}
// Takes the list of zones as one ready string; separators between zones are up to the caller.
QString StaffTexts::byZones(const QString& zones) const {
    return QStringLiteral("по зонам: ") + zones;
}
// Fits the result of rateWith: "8 000 ₸ за смену" and "1 марта" give "8 000 ₸ за смену с 1 марта".
QString StaffTexts::rateSince(const QString& rate, const QString& date) const {
    return rate + u' ' + since(date);
}
QString StaffTexts::nextRateLine(const QString& rate, const QString& date) const {
    return QStringLiteral("Следующая: ") + rate + u' ' + since(date);
}
// The date comes first here, also in the parameters, unlike nextRateLine just above, which takes
// the rate first. Both arguments are strings, so the compiler does not notice a swap.
QString StaffTexts::nextRateCell(const QString& date, const QString& rate) const {
    return since(date) + QStringLiteral(": ") + rate;
}
// States the present rate and what becomes of it: it ends the day before the new one. The literal
// begins with the full stop, so the date has to come without one, and the text ends without a
// stop.
QString StaffTexts::rateNow(const QString& rate, const QString& date) const {
    return QStringLiteral("Сейчас: ") + rate + u' ' + since(date) +
           QStringLiteral(". Старая ставка закончится накануне новой и останется в истории");
}
// The same sentence for a personal rate, differing only in the words for the earlier rate; the two
// are edited separately.
QString StaffTexts::personalNow(const QString& rate, const QString& date) const {
    return QStringLiteral("Сейчас: ") + rate + u' ' + since(date) +
           QStringLiteral(". Прежняя закончится накануне новой и останется в истории");
}
// The date is the day the rate starts, not the day it was saved: "Ставка сохранена с 1 марта".
QString StaffTexts::rateSaved(const QString& date) const {
    return QStringLiteral("Ставка сохранена ") + since(date);
}
QString StaffTexts::personalSaved(const QString& date) const {
    return QStringLiteral("Личная ставка сохранена ") + since(date);
}
QString StaffTexts::newRateTitle(const QString& name) const {
    return QStringLiteral("Новая ставка: ") + name;
}
QString StaffTexts::personalRateTitle(const QString& name) const {
    return QStringLiteral("Личная ставка: ") + name;
}
QString StaffTexts::rateHistoryTitle(const QString& name) const {
    return QStringLiteral("История ставок: ") + name;
}
QString StaffTexts::dayPlanTitle(const QString& name) const {
    return QStringLiteral("Смена на день: ") + name;
}
QString StaffTexts::markDayTitle(const QString& name) const {
    return QStringLiteral("Отметить день: ") + name;
}
QString StaffTexts::newVersionTitle(const QString& name) const {
    return QStringLiteral("Новая версия: ") + name;
}
// The closing guillemet fits one UTF-16 unit, so a char literal is enough; a title needs no
// question mark, which archiveQuestion adds for its own dialog.
QString StaffTexts::archiveRuleTitle(const QString& name) const {
    return QStringLiteral("Архивировать «") + name + u'»';
}
QString StaffTexts::branchOnly(const QString& branch) const {
    return QStringLiteral("Только филиал «") + branch + u'»';
}
QString StaffTexts::versionLabel(const QString& version) const {
    return QStringLiteral("Версия ") + version;
}
QString StaffTexts::archiveReason(const QString& reason) const {
    return QStringLiteral("Архив: ") + reason;
}
// The genitive plural stands before the number and stays the same: "версий 1", "версий 4".
QString StaffTexts::versionsN(int count) const {
    return QStringLiteral("версий ") + textsCount(count);
}
// Minutes are turned into words by the Russian kit, so a long lateness is not shown as a bare
// number of minutes. tierFrom is the same shape for a threshold that is already text.
QString StaffTexts::tier(int minutes, const QString& amount) const {
    return QStringLiteral("от ") + kit().duration(minutes) + QStringLiteral(": ") + amount;
}
// With "300 000 ₸" and "5 000 ₸" the line reads "от 300 000 ₸: 5 000 ₸", threshold first and
// payment second.
QString StaffTexts::tierFrom(const QString& from, const QString& amount) const {
    return QStringLiteral("от ") + from + QStringLiteral(": ") + amount;
}
QString StaffTexts::dailyTiersTitle(bool revenue) const {
    // The words are in the dative because of "по", so they cannot be shared with dailyFormula,
    // which needs other endings. The parentheses keep the choice to the middle piece: the
    // conditional operator binds more loosely than plus.
    return QStringLiteral("Каждый день на смене, по ") +
           (revenue ? QStringLiteral("выручке филиала за день") : QStringLiteral("доставкам за день")) + u':';
}
// The flag has the same meaning as in dailyTiersTitle and dailyFormula: true for the branch's
// revenue, false for the number of deliveries.
QString StaffTexts::tierColumnFrom(bool revenue) const {
    return revenue ? QStringLiteral("Выручка дня от") : QStringLiteral("Доставок от");
}
// One line for the whole daily rule. With true and "от 300 000 ₸: 5 000 ₸" it gives "Каждый день
// на смене: выручка филиала за день от 300 000 ₸: 5 000 ₸". The steps are expected to begin with
// "от", as tierFrom writes them.
QString StaffTexts::dailyFormula(bool revenue, const QString& tiers) const {
    return QStringLiteral("Каждый день на смене: ") +
           (revenue ? QStringLiteral("выручка филиала за день") : QStringLiteral("доставок за день")) + u' ' +
           tiers;
}
// Award "20 000 ₸" with condition "смен не меньше 20" gives "За период, если смен не меньше 20: 20
// 000 ₸".
QString StaffTexts::periodFormula(const QString& conditions, const QString& award) const {
    QString text = QStringLiteral("За период");
    // Without conditions the clause is dropped whole, leaving "За период: 20 000 ₸" and no stray
    // "если".
    if (!conditions.isEmpty())
        text += QStringLiteral(", если ") + conditions;
    return text + QStringLiteral(": ") + award;
}
// The colon lets the metric keep its dictionary form, as metric returns it: "5 % от: выручка
// филиала".
QString StaffTexts::percentOf(const QString& percent, const QString& metric) const {
    return percent + QStringLiteral(" % от: ") + metric;
}
// The bounds come as bare numbers, since the percent sign is added once after the second:
// "Зарплата от 20 до 30 % выручки; период раз в месяц". When monthly is false, the month is split
// after the 15th, and the second period runs to the month's end whatever its length.
QString StaffTexts::targetValue(const QString& min, const QString& max, bool monthly) const {
    return QStringLiteral("Зарплата от ") + min + QStringLiteral(" до ") + max +
           QStringLiteral(" % выручки; ") +
           (monthly ? QStringLiteral("период раз в месяц")
                    : QStringLiteral("периоды с 1 по 15 и с 16 до конца месяца"));
}
QString StaffTexts::settlementsOn(const QString& date) const {
    return QStringLiteral("Расчёты на ") + date;
}
// Example: "120 000 ₸", "5 000 ₸", "60 000 ₸", no received, pending "3 000 ₸" and balance "К
// выдаче 52 000 ₸" give "Начислено 120 000 ₸, удержано 5 000 ₸, выдано 60 000 ₸, ещё не в расчёте
// 3 000 ₸. К выдаче 52 000 ₸". Six texts in a row are easy to misplace, and no sum is checked
// here.
QString StaffTexts::settlementSummary(const QString& accrued, const QString& withheld, const QString& paid,
                                      const std::optional<QString>& received,
                                      const std::optional<QString>& pending, const QString& balance) const {
    QString text = QStringLiteral("Начислено ") + accrued + QStringLiteral(", удержано ") + withheld +
                   QStringLiteral(", выдано ") + paid;
    // The presence of the optional decides, not its content: an amount of zero passed in is still
    // printed, so a part to be left out must come as nullopt.
    if (received)
        text += QStringLiteral(", получено ") + *received;
    if (pending)
        text += QStringLiteral(", ещё не в расчёте ") + *pending;
    // The balance forms a sentence of its own after the full stop, so it should begin with a
    // capital, as toPayAmount and owesNetwork do.
    return text + QStringLiteral(". ") + balance;
}
// For a balance below zero. The words already say who owes whom, so the amount goes in without a
// minus sign.
QString StaffTexts::owesNetwork(const QString& amount) const {
    return QStringLiteral("Сотрудник должен сети ") + amount;
}
// The no-break space keeps the one-letter "К" on the same line as the next word; toPay has an
// ordinary space there.
QString StaffTexts::toPayAmount(const QString& amount) const {
    return QStringLiteral("К\u00a0выдаче ") + amount;
}
QString StaffTexts::paidOutLower(const QString& amount) const {
    return QStringLiteral("выдано ") + amount;
}
// Writes out the balance: 120 000 accrued, 5 000 withheld, 60 000 paid out and 3 000 of food and
// shortage not yet in a calculation leave 52 000. If the calculation changes, this sentence has to
// change with it.
QString StaffTexts::settlementsNote(bool partial) const {
    QString text =
        QStringLiteral("К выдаче: начислено по утверждённым периодам, минус удержания, минус выплаты и "
                       "авансы из кассы, минус еда в счёт зарплаты и недостача, ещё не вошедшие в "
                       "расчёт");
    // Added when the viewer sees only part of the branches, so that a total lacking other
    // branches' rows is not taken for the full debt. The literal begins with the stop that ends
    // the first sentence.
    if (partial)
        text += QStringLiteral(". Итог по вашим филиалам: у части сотрудников есть строки других филиалов");
    return text;
}
// Holds the kinds whose caption differs from the usual one. PER_SHIFT has no row and gets its
// caption from the fallback in rateLabel.
const TextMap& StaffTexts::_rateLabels() const {
    static const TextMap map{
        {QStringLiteral("PER_HOUR"), QStringLiteral("Ставка за час, ₸")},
        {QStringLiteral("FIXED"), QStringLiteral("Оклад за период, ₸")},
    };
    return map;
}
// A caption for the amount field, with the currency inside it. Kinds missing from the table read
// as a rate per shift, while rateWith sends its unknown kinds to deliveries, so a new kind needs
// attention in both.
QString StaffTexts::rateLabel(const QString& kind) const {
    return _rateLabels().value(kind).value_or(QStringLiteral("Ставка за смену, ₸"));
}
// Lower case, because the names are set inside formulas such as percentOf. In the rows with a
// percent sign, a no-break space keeps the sign from moving to the next line alone.
const TextMap& StaffTexts::_metrics() const {
    static const TextMap map{
        {QStringLiteral("BRANCH_REVENUE"), QStringLiteral("выручка филиала")},
        {QStringLiteral("BRANCH_ORDERS"), QStringLiteral("заказов филиала")},
        {QStringLiteral("BRANCH_AVG_CHECK"), QStringLiteral("средний чек")},
        {QStringLiteral("BRANCH_FOOD_COST_PCT"), QStringLiteral("себестоимость,\u00a0%")},
        {QStringLiteral("BRANCH_WRITE_OFFS"), QStringLiteral("списания")},
        {QStringLiteral("BRANCH_WRITE_OFF_PCT"), QStringLiteral("списания,\u00a0%")},
        {QStringLiteral("EMPLOYEE_SHIFTS"), QStringLiteral("смен")},
        {QStringLiteral("EMPLOYEE_HOURS"), QStringLiteral("часов")},
        {QStringLiteral("EMPLOYEE_DELIVERIES"), QStringLiteral("доставок")},
        {QStringLiteral("EMPLOYEE_LATE_DELIVERIES"), QStringLiteral("опозданий")},
        {QStringLiteral("EMPLOYEE_LATE_DELIVERY_PCT"), QStringLiteral("опозданий,\u00a0%")},
        {QStringLiteral("EMPLOYEE_AVG_DELIVERY_MINUTES"), QStringLiteral("среднее время доставки")},
        {QStringLiteral("EMPLOYEE_BASE"), QStringLiteral("база")},
    };
    return map;
}
// Unlike the other lookups this one falls back to the code itself: an unfamiliar metric shows raw
// but still tells one rule from another, where a general word would hide the difference.
QString StaffTexts::metric(const QString& code) const {
    return _metrics().value(code).value_or(code);
}
// The keys are the signs themselves and must match exactly: ">=" and ">" are separate rows, and a
// space around the sign would be a miss.
const TextMap& StaffTexts::_comparators() const {
    static const TextMap map{
        {QStringLiteral(">="), QStringLiteral("не меньше")},
        {QStringLiteral(">"), QStringLiteral("больше")},
        {QStringLiteral("<="), QStringLiteral("не больше")},
        {QStringLiteral("<"), QStringLiteral("меньше")},
    };
    return map;
}
// Equality has no row and comes from the fallback, and so does any sign that is not in the table.
// ">=" gives "не меньше", so 20 itself meets "не меньше 20".
QString StaffTexts::comparator(const QString& code) const {
    return _comparators().value(code).value_or(QStringLiteral("равно"));
}
// Pairs of a phrase and the same phrase with no-break spaces, used by staffKeepTogether. The
// ordinary spaces at the edges of the keys are part of the match: the first key needs one after
// the number sign.
const TextMap& StaffTexts::keepTogether() const {
    static const TextMap map{
        {QStringLiteral("заказ № "), QStringLiteral("заказ\u00a0№\u00a0")},
        {QStringLiteral(" к выплате"), QStringLiteral(" к\u00a0выплате")},
    };
    return map;
}

// The number is printed as given, so the caller passes a position counted from one and not a
// zero-based index.
QString StaffTexts::itemN(int n) const {
    return QStringLiteral("Пункт ") + textsCount(n);
}
// The unit is attached without a space, so it has to bring its own: "2" and " °C" give "норма не
// меньше 2 °C", while an empty unit leaves no trailing gap.
QString StaffTexts::boundsMin(const QString& min, const QString& unit) const {
    return QStringLiteral("норма не меньше ") + min + unit;
}
QString StaffTexts::boundsMax(const QString& max, const QString& unit) const {
    return QStringLiteral("норма не больше ") + max + unit;
}
// For a norm with both ends set; boundsMin and boundsMax serve a norm open on one side. The caller
// chooses by which bounds exist. The unit is named once, after the upper bound.
QString StaffTexts::boundsBoth(const QString& min, const QString& max, const QString& unit) const {
    return QStringLiteral("норма от ") + min + QStringLiteral(" до ") + max + unit;
}
// Whom, on which days and by what time, in that order: "Все на смене · каждый день · до 10:00".
// The arguments are ready texts, such as those of target and everyDayLower.
QString StaffTexts::assignment(const QString& target, const QString& days, const QString& time) const {
    return target + QStringLiteral(" · ") + days + QStringLiteral(" · до ") + time;
}
QString StaffTexts::assignTitle(const QString& name) const {
    return QStringLiteral("Назначить «") + name + u'»';
}
// The dialog's question for archiving; archiveNote tells what it does to assignments and finished
// checklists.
QString StaffTexts::archiveQuestion(const QString& name) const {
    return QStringLiteral("Убрать в архив «") + name + QStringLiteral("»?");
}
QString StaffTexts::dueBy(const QString& time) const {
    return QStringLiteral("До ") + time;
}
// With 3 of 5 marked: "Открытие смены · срок 10:00 · отмечено 3 из 5". done stands before total
// both in the parameters and in the text; neither is checked against the other.
QString StaffTexts::runLine(const QString& name, const QString& due, int done, int total) const {
    return name + QStringLiteral(" · срок ") + due + QStringLiteral(" · отмечено ") + textsCount(done) +
           QStringLiteral(" из ") + textsCount(total);
}
QString StaffTexts::runTarget(const QString& target, const QString& due) const {
    return target + QStringLiteral(" · срок ") + due;
}
// The time follows "в", so it is a time of day such as "10:05", not a date.
QString StaffTexts::completedBy(const QString& who, const QString& time) const {
    return QStringLiteral("Выполнил ") + who + QStringLiteral(" в ") + time;
}
// A count of items outside their norm. outOfRangeValue opens with the same words but is followed
// by the measured value, so the two should not meet in one place.
QString StaffTexts::outOfRangeN(int count) const {
    return QStringLiteral("Вне нормы: ") + textsCount(count);
}
QString StaffTexts::corrected(const QString& reason) const {
    return QStringLiteral("Исправлено: ") + reason;
}
// Keeps the earlier value visible after a correction: "Было: 7, Айгуль. Исправлено: ошибка" for a
// value, a name and a reason.
QString StaffTexts::was(const QString& value, const QString& who,
                        const std::optional<QString>& reason) const {
    QString text = QStringLiteral("Было: ") + value + QStringLiteral(", ") + who;
    // Without a reason the text ends at the name; the full stop is part of the added piece, so
    // none is left hanging.
    if (reason)
        text += QStringLiteral(". Исправлено: ") + *reason;
    return text;
}
// The number comes twice: countText is what is printed, count only picks the noun's form, and they
// must stand for the same amount. The forms go in as for 1, 2 and 5: "1 ответ", "2 ответа", "5
// ответов".
QString StaffTexts::answersN(const QString& countText, int count) const {
    return countText + u' ' +
           plural(count, QStringLiteral("ответ"), QStringLiteral("ответа"), QStringLiteral("ответов"));
}
// Keeps the answer's name in guillemets, as in hardColumn; hardLower is the same remark without
// them. Both expect the percent sign inside the argument.
QString StaffTexts::hardIs(const QString& percent) const {
    return QStringLiteral("«тяжело» ") + percent;
}
QString StaffTexts::hardLower(const QString& percent) const {
    return QStringLiteral("тяжело ") + percent;
}
QString StaffTexts::before(const QString& value) const {
    return QStringLiteral("раньше ") + value;
}
// The earlier value is the first argument and the present one the second; no direction is worked
// out, so swapped values would turn a rise into a fall.
QString StaffTexts::trend(const QString& was, const QString& now) const {
    return QStringLiteral("было ") + was + QStringLiteral(", стало ") + now;
}
// One month named once: "С 5 по 11 января"; the year is never shown.
QString StaffTexts::moodRange(const QDate& from, const QDate& to) const {
    // The year is compared too: without it, a range from January of one year to January of the
    // next would pass for a single month and lose the first month's name.
    const bool sameMonth = from.year() == to.year() && from.month() == to.month();
    // In one month the first day is printed as a bare number, since the month follows after the
    // second day. Otherwise both ends get their month: "С 28 января по 3 февраля".
    const QString start = sameMonth ? textsCount(from.day()) : kit().dayMonth(from.day(), from.month());
    return QStringLiteral("С ") + start + QStringLiteral(" по ") + kit().dayMonth(to.day(), to.month());
}
QString StaffTexts::moodRangeNote(const QString& range) const {
    return range + QStringLiteral(" · ответы сотрудников в конце смены");
}
// The short form for a week, named by its first day alone: 5 March gives "с 05.03".
QString StaffTexts::weekFrom(const QDate& date) const {
    return QStringLiteral("с ") + _ddmm(date);
}
const TextMap& StaffTexts::_itemKinds() const {
    static const TextMap map{
        {QStringLiteral("CHECK"), QStringLiteral("Отметка")},
        {QStringLiteral("PHOTO"), QStringLiteral("Отметка с фото")},
        {QStringLiteral("NUMBER"), QStringLiteral("Число")},
        {QStringLiteral("TEXT"), QStringLiteral("Текст")},
    };
    return map;
}
// An unknown kind gives an empty string, so the place stays blank instead of naming a wrong kind.
// "PHOTO" reads "Отметка с фото".
QString StaffTexts::itemKind(const QString& code) const {
    return _itemKinds().value(code).value_or(QString());
}
const TextMap& StaffTexts::_targets() const {
    static const TextMap map{
        {QStringLiteral("RESTAURANT"), QStringLiteral("Все на смене")},
        {QStringLiteral("POSITION"), QStringLiteral("Должность")},
    };
    return map;
}
// Assignment to one person has no row and comes through the fallback, as does any code apart from
// the two in the table.
QString StaffTexts::target(const QString& code) const {
    return _targets().value(code).value_or(QStringLiteral("Сотрудник"));
}
// These codes are lower case, unlike the upper-case ones in the other tables, and must be passed
// that way: "WEEK" would miss and read as three months.
const TextMap& StaffTexts::_moodPeriods() const {
    static const TextMap map{
        {QStringLiteral("week"), QStringLiteral("Неделя")},
        {QStringLiteral("month"), QStringLiteral("4 недели")},
    };
    return map;
}
// "month" is shown as "4 недели", a span of whole weeks and not a calendar month; the longest
// period is the fallback.
QString StaffTexts::moodPeriod(const QString& code) const {
    return _moodPeriods().value(code).value_or(QStringLiteral("3 месяца"));
}
// The table is keyed by text, so the scores are kept as digits in strings. The scale rises from
// very hard at 1 to excellent at 5.
const TextMap& StaffTexts::_moodScores() const {
    static const TextMap map{
        {QStringLiteral("1"), QStringLiteral("Очень тяжело")},
        {QStringLiteral("2"), QStringLiteral("Тяжело")},
        {QStringLiteral("3"), QStringLiteral("Нормально")},
        {QStringLiteral("4"), QStringLiteral("Хорошо")},
        {QStringLiteral("5"), QStringLiteral("Отлично")},
    };
    return map;
}
// The number becomes plain digits to match the keys: 4 is looked up as "4" and gives "Хорошо".
// Anything outside 1 to 5, such as 0, gives an empty string.
QString StaffTexts::moodScore(int score) const {
    return _moodScores().value(QString::number(score)).value_or(QString());
}
// The phrases are in the form that answers "where", so they can follow a statement that the policy
// was accepted.
const TextMap& StaffTexts::_dataPolicyApps() const {
    static const TextMap map{
        {QStringLiteral("COURIER"), QStringLiteral("в приложении курьера")},
        {QStringLiteral("BUSINESS"), QStringLiteral("в Zorizezo")},
    };
    return map;
}
// The employee's own app has no row, so a code outside these two is reported as that app.
QString StaffTexts::dataPolicyApp(const QString& code) const {
    return _dataPolicyApps().value(code).value_or(QStringLiteral("в приложении сотрудника"));
}
QString StaffTexts::dataPolicyVersion(const QString& date) const {
    return QStringLiteral("политика от ") + date;
}
// The list is put together anew on each call, and its order is the order on the screen: personal
// data, logged actions, work records, storage. The third item is worded as a condition because not
// everyone works in shifts.
QStringList StaffTexts::dataPolicyItems() const {
    return {
        QStringLiteral(
            "Имя, телефон и логин: чтобы вы входили в Zorizezo, а коллеги видели, кто что сделал."),
        QStringLiteral("Ваши действия в Zorizezo (заказы, деньги, склад, настройки) записываются в журнал с "
                       "вашим именем и временем."),
        QStringLiteral("Если вы работаете сменами: смены, табель, зарплата, премии и удержания."),
        QStringLiteral("Данные хранятся в Казахстане и никому не продаются. Сроки хранения устанавливает "
                       "работодатель.")};
}

// Replaces the spaces in known phrases with no-break ones, so that a label does not wrap between a
// number sign and its number. Text without such a phrase comes back unchanged, and a second pass
// finds nothing more to replace.
QString staffKeepTogether(const StaffTexts& texts, const QString& label) {
    // Works on a copy, since replace changes the string in place and the label belongs to the
    // caller.
    QString out = label;
    // The loop goes over the table itself, whose pairs unpack into what to find and what to put
    // there. keepTogether returns a reference to a static, so nothing it points to ends during the
    // loop.
    for (const auto& [from, to] : texts.keepTogether())
        out.replace(from, to);
    return out;
}

// Worded here: named by the screens, or only the Kazakh text is given.
QString StaffTexts::colValid() const {
    return QStringLiteral("Действует");
}
// Names the separator, because a semicolon table pasted where another separator is expected would
// land in one column.
QString StaffTexts::csvCopied() const {
    return QStringLiteral("Таблица скопирована: вставьте в Excel, разделитель «;»");
}
QString StaffTexts::operation() const {
    return QStringLiteral("Операция");
}
// Both ends are ready texts; the result begins in lower case, to follow a heading or another
// phrase.
QString StaffTexts::dateRange(const QString& from, const QString& to) const {
    return QStringLiteral("с ") + from + QStringLiteral(" по ") + to;
}
// The currency is added after the zone's name, so the name alone is passed: "Центр" gives "Центр,
// ₸".
QString StaffTexts::zoneRateLabel(const QString& zone) const {
    return zone + QStringLiteral(", ₸");
}
QString StaffTexts::newRate() const {
    return QStringLiteral("Новая ставка");
}
// Promises an invitation to the number, so it fits the inviting form. phoneHelpCard gives the
// example without that promise, for a card where nothing is sent.
QString StaffTexts::phoneHelp() const {
    return QStringLiteral("Например +7 701 123 45 67. На него придёт приглашение");
}
QString StaffTexts::phoneHelpCard() const {
    return QStringLiteral("Например +7 701 123 45 67");
}
// The noun alone, for a button that adds a person; newEmployee is the full wording for a title.
QString StaffTexts::newEmployeeButton() const {
    return QStringLiteral("Сотрудник");
}
QString StaffTexts::openTile() const {
    return QStringLiteral("Открыть");
}
QString StaffTexts::shiftReasonCaption() const {
    return QStringLiteral("Причина");
}
QString StaffTexts::openShiftAction() const {
    return QStringLiteral("Открыть смену");
}
// Puts a given reason into a line; shiftReasonCaption is the caption over the field where it is
// chosen.
QString StaffTexts::reasonLine(const QString& reason) const {
    return QStringLiteral("Причина: ") + reason;
}

// The checklist screens.
QString StaffTexts::checklistYesterday() const {
    return QStringLiteral("Вчера");
}
QString StaffTexts::checklistTomorrow() const {
    return QStringLiteral("Завтра");
}
QString StaffTexts::assignAction() const {
    return QStringLiteral("Назначить");
}
QString StaffTexts::issueAction() const {
    return QStringLiteral("Выдать");
}
QString StaffTexts::whenCaption() const {
    return QStringLiteral("Когда");
}
QString StaffTexts::chooseEmployee() const {
    return QStringLiteral("Выберите сотрудника");
}
// Refers to the item's place in the list: up means earlier, which matters because itemsInOrder
// presents the items as a sequence.
QString StaffTexts::moveUp() const {
    return QStringLiteral("Выше");
}
QString StaffTexts::moveDown() const {
    return QStringLiteral("Ниже");
}
QString StaffTexts::unitCaption() const {
    return QStringLiteral("Единица");
}
// Takes the measured value as text, with its unit if it has one; nothing is added behind it.
QString StaffTexts::outOfRangeValue(const QString& value) const {
    return QStringLiteral("Вне нормы: ") + value;
}

// The settlements' date field and the money operation sheet.
QString StaffTexts::settlementDateLabel() const {
    // Caption of the day the balances are taken for; settlementsOn is the heading that repeats the
    // chosen date.
    return QStringLiteral("На дату");
}
QString StaffTexts::factAmount() const {
    return QStringLiteral("Сумма");
}
QString StaffTexts::factWhen() const {
    return QStringLiteral("Когда");
}
QString StaffTexts::factCashOperation() const {
    return QStringLiteral("Операция кассы");
}
QString StaffTexts::factCategory() const {
    return QStringLiteral("Статья");
}
QString StaffTexts::factReason() const {
    return QStringLiteral("Основание");
}
QString StaffTexts::factStatus() const {
    return QStringLiteral("Состояние");
}
QString StaffTexts::factReversed() const {
    // Feminine, to agree with "операция": a state of the operation on its sheet, while
    // reversalTitle is the heading of the reversing action.
    return QStringLiteral("Сторнирована");
}
