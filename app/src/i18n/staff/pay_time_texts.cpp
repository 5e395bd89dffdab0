/*
 * Words the rules for paying time, and the state of single shifts, in Russian. Beside the fixed
 * labels, the methods build sentences from rule codes and minutes: int counts go straight to kit()
 * for a duration, while loosely typed values pass through _m() first. Codes are compared exactly,
 * and one that is not recognised is not reported but gets the method's closing wording. The free
 * functions hold the logic that does not depend on wording, such as reading a rounding step or
 * joining the names in an override's title.
 */
#include "i18n/staff/pay_time_texts.h"

#include "i18n/common/text_map.h"
#include "i18n/tabro_strings.h"

namespace {
// Fixed to Russian because its durations are spliced into the Russian sentences below, whatever
// language is chosen elsewhere.
const TabroStrings& kit() {
    return TabroStrings::forLanguage(QStringLiteral("ru"));
}
} // namespace

// Judges the stored type, not the value: an int 30 passes, while a double 30.0, the string "30"
// and an invalid variant do not.
bool payTimeWholeMinutes(const QVariant& minutes) {
    const int type = minutes.typeId();
    return type == QMetaType::Int || type == QMetaType::LongLong || type == QMetaType::UInt ||
           type == QMetaType::ULongLong;
}

// Whole counts get the common duration wording. Other values keep their own text plus the unit, so
// a double 7.5 becomes "7.5 мин" instead of being cut to 7.
QString PayTimeTexts::_m(const QVariant& minutes) const {
    if (payTimeWholeMinutes(minutes))
        return kit().duration(minutes.toInt());
    return minutes.toString() + QStringLiteral(" мин");
}

QString PayTimeTexts::title() const {
    return QStringLiteral("Оплата времени");
}
QString PayTimeTexts::intro() const {
    return QStringLiteral(
        "Деньги начисляются по графику, отметки прихода и ухода показывают, кто был на месте. "
        "Здесь правила сети; филиал и должность можно настроить отдельно");
}
QString PayTimeTexts::edit() const {
    return QStringLiteral("Изменить правила");
}
QString PayTimeTexts::saved() const {
    return QStringLiteral("Правила оплаты времени сохранены");
}
QString PayTimeTexts::recalculate() const {
    return QStringLiteral("Пересчитайте период зарплаты, чтобы изменение попало в расчёт");
}
QString PayTimeTexts::payBasis() const {
    return QStringLiteral("Что оплачивать");
}
QString PayTimeTexts::earlyArrival() const {
    return QStringLiteral("Ранний приход");
}
QString PayTimeTexts::overtime() const {
    return QStringLiteral("Поздний уход и переработка");
}
QString PayTimeTexts::overtimeRate() const {
    return QStringLiteral("Ставка переработки");
}
QString PayTimeTexts::shortfall() const {
    return QStringLiteral("Опоздание и ранний уход");
}
QString PayTimeTexts::unplanned() const {
    return QStringLiteral("Смена без графика");
}
QString PayTimeTexts::rounding() const {
    return QStringLiteral("Округление времени");
}
QString PayTimeTexts::roundingHow() const {
    return QStringLiteral("Как округлять");
}
QString PayTimeTexts::roundingNearest() const {
    return QStringLiteral("К ближайшему");
}
QString PayTimeTexts::roundingDown() const {
    return QStringLiteral("Вниз");
}
QString PayTimeTexts::roundingUp() const {
    return QStringLiteral("Вверх");
}
QString PayTimeTexts::rateKindBase() const {
    return QStringLiteral("Обычная");
}
QString PayTimeTexts::rateKindAmount() const {
    return QStringLiteral("Своя сумма");
}
QString PayTimeTexts::earlyFromLabel() const {
    return QStringLiteral("Оплачивать от, мин");
}
QString PayTimeTexts::thresholdLabel() const {
    return QStringLiteral("Порог, мин");
}
QString PayTimeTexts::multiplierLabel() const {
    return QStringLiteral("Коэффициент, например 1,5");
}
QString PayTimeTexts::amountLabel() const {
    return QStringLiteral("Сумма за час, ₸");
}
QString PayTimeTexts::graceLabel() const {
    return QStringLiteral("Допуск, мин");
}
QString PayTimeTexts::finesLaw() const {
    return QStringLiteral(
        "По ст. 64 Трудового кодекса РК денежные штрафы за нарушение дисциплины не "
        "применяются. Включать штрафы: решение и ответственность сети. Без штрафов опоздание "
        "только уменьшает оплачиваемое время");
}
QString PayTimeTexts::whoApproves() const {
    return QStringLiteral(
        "Подтверждает тот, у кого есть право «Подтвердить переработку и смену без плана»: по "
        "умолчанию владелец, управляющий и администратор города. Изменить можно в «Роли и "
        "права»");
}
QString PayTimeTexts::overrides() const {
    return QStringLiteral("Свои правила филиалов и должностей");
}
QString PayTimeTexts::overridesNote() const {
    // States the order in which an empty field is filled, with position ahead of branch. If a
    // position in a branch leaves a field empty, the position's own rule is asked before the
    // branch's, and the network's comes last. The text must change together with that order.
    return QStringLiteral(
        "Пустое поле берётся уровнем выше: должность филиала, затем должность, затем филиал, "
        "затем сеть");
}
QString PayTimeTexts::noOverrides() const {
    return QStringLiteral("Своих правил нет: везде действуют правила сети");
}
QString PayTimeTexts::newOverride() const {
    return QStringLiteral("Своё правило");
}
QString PayTimeTexts::anyBranch() const {
    return QStringLiteral("Любой филиал");
}
QString PayTimeTexts::anyPosition() const {
    return QStringLiteral("Любая должность");
}
QString PayTimeTexts::pickLevel() const {
    return QStringLiteral("Выберите филиал, должность или оба");
}
QString PayTimeTexts::asAbove() const {
    return QStringLiteral("Как уровнем выше");
}
QString PayTimeTexts::onlyAsAbove() const {
    return QStringLiteral("всё как уровнем выше");
}
QString PayTimeTexts::resetToGeneral() const {
    return QStringLiteral("Вернуть общее");
}
QString PayTimeTexts::removed() const {
    return QStringLiteral("Своё правило удалено: действуют правила уровнем выше");
}
QString PayTimeTexts::approveOvertime() const {
    return QStringLiteral("Подтвердить переработку");
}
QString PayTimeTexts::approveUnplanned() const {
    return QStringLiteral("Подтвердить смену");
}
QString PayTimeTexts::cancelApproval() const {
    return QStringLiteral("Отменить подтверждение");
}
QString PayTimeTexts::approved() const {
    return QStringLiteral("Подтверждено");
}
QString PayTimeTexts::cancelled() const {
    return QStringLiteral("Подтверждение отменено");
}
QString PayTimeTexts::minutesLabel() const {
    return QStringLiteral("Минут к оплате");
}
QString PayTimeTexts::noPlan() const {
    return QStringLiteral("Без плана");
}
QString PayTimeTexts::awaiting() const {
    return QStringLiteral("ждёт подтверждения");
}
QString PayTimeTexts::waitingShort() const {
    return QStringLiteral("ждёт");
}
QString PayTimeTexts::waitingLegend() const {
    // Says what waiting costs: without approval, the overtime or unplanned shift is not paid.
    return QStringLiteral(
        "Ждёт: переработку или смену без плана надо подтвердить, иначе она не оплачивается");
}

// The third basis has no entry in the map: codes other than FACT and PLAN, an empty one included,
// get the overlap wording. For a plan of 10:00-18:00 and a presence of 10:20-18:30, that wording
// describes 10:20-18:00.
QString PayTimeTexts::payBasisOption(const QString& code) const {
    // Built on the first call and kept for later ones.
    static const TextMap labels{
        {QStringLiteral("FACT"), QStringLiteral("Фактическое время целиком")},
        {QStringLiteral("PLAN"), QStringLiteral("График целиком, даже при опоздании")},
    };
    return labels.value(code).value_or(QStringLiteral("Время по графику, пересечённое с фактом"));
}
// The minutes are read only for FROM, so callers may pass an invalid value with other codes. An
// unknown code reads as not paid.
QString PayTimeTexts::earlyArrivalOption(const QString& code, const QVariant& minutes) const {
    if (code == u"ALL")
        return QStringLiteral("Оплачивать");
    if (code == u"FROM")
        return QStringLiteral("Оплачивать, если пришёл раньше на ") + _m(minutes) +
               QStringLiteral(" и больше");
    return QStringLiteral("Не оплачивать");
}
// The fallback differs from earlyArrivalOption(): here "not paid" needs the explicit code NONE,
// and an unknown code reads as "only if approved". The minutes matter only for AUTO.
QString PayTimeTexts::overtimeOption(const QString& code, const QVariant& minutes) const {
    if (code == u"NONE")
        return QStringLiteral("Не оплачивать");
    if (code == u"AUTO")
        return QStringLiteral("Автоматически, если задержался на ") + _m(minutes) +
               QStringLiteral(" и больше");
    return QStringLiteral("Только подтверждённую");
}
// Both values arrive as ready text and are shown unchanged: MULTIPLIER with "1,5" gives "Обычная ×
// 1,5". The question mark stands in only for an absent value; a present but empty string stays
// empty. Other codes ignore both arguments.
QString PayTimeTexts::overtimeRateOption(const QString& code, const std::optional<QString>& multiplier,
                                         const std::optional<QString>& amount) const {
    if (code == u"MULTIPLIER")
        return QStringLiteral("Обычная × ") + multiplier.value_or(QStringLiteral("?"));
    if (code == u"AMOUNT")
        return amount.value_or(QStringLiteral("?")) + QStringLiteral(" ₸ за час");
    return QStringLiteral("Обычная: ставка часа или ставка переработки правила за смену");
}
// PLAN means full pay despite lateness, GRACE names the tolerated minutes, and any other code
// reads as pay for time actually worked.
QString PayTimeTexts::shortfallOption(const QString& code, const QVariant& minutes) const {
    if (code == u"PLAN")
        return QStringLiteral("Оплачивать полный график");
    if (code == u"GRACE")
        return QStringLiteral("Допуск ") + _m(minutes) + QStringLiteral(": до него оплата не уменьшается");
    return QStringLiteral("Оплачивать фактически отработанное");
}
QString PayTimeTexts::unplannedOption(const QString& code) const {
    static const TextMap labels{
        {QStringLiteral("FACT"), QStringLiteral("Оплачивать по факту")},
        {QStringLiteral("NONE"), QStringLiteral("Не оплачивать")},
    };
    // A code missing from the map is shown as awaiting approval, not as paid or unpaid.
    return labels.value(code).value_or(QStringLiteral("Ждёт подтверждения"));
}

// Reads the step through its text, so the number 15 and the string " 15 " both give 15. An invalid
// variant, an empty string, "abc" and "7.5" give nullopt, and so does 0, which lets callers treat
// "no step" and "zero step" alike.
std::optional<int> payTimeRoundingStep(const QVariant& step) {
    bool whole = false;
    const int minutes = step.toString().trimmed().toInt(&whole);
    if (!step.isValid() || !whole || minutes == 0)
        return std::nullopt;
    return minutes;
}

// Without a usable step the mode is ignored and the answer is "Нет". Step 15 with mode UP gives
// "До 15 мин вверх". The step is printed as plain minutes, not through kit(), so 60 stays "60
// мин".
QString PayTimeTexts::roundingOption(const QVariant& step, const QString& mode) const {
    const std::optional<int> minutes = payTimeRoundingStep(step);
    if (!minutes)
        return QStringLiteral("Нет");
    // Any mode besides DOWN and UP, an empty one included, reads as rounding to the nearest step.
    const QString direction = mode == u"DOWN" ? QStringLiteral("вниз")
                              : mode == u"UP" ? QStringLiteral("вверх")
                                              : QStringLiteral("к ближайшему");
    return QStringLiteral("До ") + QString::number(*minutes) + QStringLiteral(" мин ") + direction;
}

// Absent and empty names are treated alike, so no separator is left hanging: branch "A" with
// position "B" gives "A · B", and "B" alone gives "B". The caller supplies the wording for the
// case with no names, which keeps this function free of any language.
QString payTimeOverrideTitle(const std::optional<QString>& branch, const std::optional<QString>& position,
                             const QString& neither) {
    QStringList names;
    if (branch && !branch->isEmpty())
        names.append(*branch);
    if (position && !position->isEmpty())
        names.append(*position);
    return names.isEmpty() ? neither : names.join(QStringLiteral(" · "));
}

// A rule with neither branch nor position is titled as the network's own.
QString PayTimeTexts::overrideTitle(const std::optional<QString>& branch,
                                    const std::optional<QString>& position) const {
    return payTimeOverrideTitle(branch, position, QStringLiteral("Сеть"));
}
QString PayTimeTexts::plan(const QString& start, const QString& end) const {
    // The sum starts with a QString, so u'-' is appended as a character. The times are used as
    // given: "10:00" and "18:00" give "План 10:00-18:00".
    return QStringLiteral("План ") + start + u'-' + end;
}
// From here on the minutes are plain ints, so they go to kit() directly and need no type check in
// _m().
QString PayTimeTexts::fact(int minutes) const {
    return QStringLiteral("Факт ") + kit().duration(minutes);
}
QString PayTimeTexts::paid(int minutes) const {
    return QStringLiteral("Оплачено ") + kit().duration(minutes);
}
QString PayTimeTexts::paidShort(int minutes) const {
    return QStringLiteral("опл. ") + kit().duration(minutes);
}
QString PayTimeTexts::earlyArrived(int minutes) const {
    return QStringLiteral("Пришёл на ") + kit().duration(minutes) + QStringLiteral(" раньше");
}
QString PayTimeTexts::cameLate(int minutes) const {
    return QStringLiteral("Опоздал на ") + kit().duration(minutes);
}
QString PayTimeTexts::leftEarly(int minutes) const {
    return QStringLiteral("Ушёл на ") + kit().duration(minutes) + QStringLiteral(" раньше");
}
QString PayTimeTexts::leftLate(int minutes) const {
    return QStringLiteral("Ушёл на ") + kit().duration(minutes) + QStringLiteral(" позже");
}
QString PayTimeTexts::notMore(int minutes) const {
    return QStringLiteral("Не больше ") + kit().duration(minutes);
}
// Puts the duration first, then the person, then the reason in quotation marks; an empty reason
// would leave the marks with nothing between them.
QString PayTimeTexts::approvedBy(const QString& who, int minutes, const QString& reason) const {
    return kit().duration(minutes) + QStringLiteral(", ") + who + QStringLiteral(": «") + reason + u'»';
}
// The three known states share the opening with the duration. Any other state drops it and says
// that leaving late is not paid, so the minutes do not appear there.
QString PayTimeTexts::overtimeStatus(const QString& state, int minutes) const {
    const QString head = QStringLiteral("Переработка ") + kit().duration(minutes);
    if (state == u"AWAITING")
        return head + QStringLiteral(": ждёт подтверждения");
    if (state == u"APPROVED")
        return head + QStringLiteral(" подтверждена");
    if (state == u"AUTO")
        return head + QStringLiteral(" оплачена от порога");
    return QStringLiteral("Поздний уход не оплачивается");
}
// A state outside the map reads as still awaiting approval, matching the fallback of
// unplannedOption().
QString PayTimeTexts::unplannedStatus(const QString& state) const {
    static const TextMap lines{
        {QStringLiteral("APPROVED"), QStringLiteral("Смена без плана подтверждена")},
        {QStringLiteral("PAID_FACT"), QStringLiteral("Смена без плана: оплачена по факту")},
        {QStringLiteral("NOT_PAID"), QStringLiteral("Смена без плана не оплачивается")},
    };
    return lines.value(state).value_or(QStringLiteral("Смена без плана: ждёт подтверждения"));
}

// The returned function keeps a reference to texts, not a copy, so the texts object must outlive
// it. The label is looked up at each call.
std::function<QString(const QString&)> payBasisLabels(const PayTimeTexts& texts) {
    return [&texts](const QString& code) { return texts.payBasisOption(code); };
}
// The same lifetime rule as for payBasisLabels() applies: texts must still exist whenever the
// function is called.
std::function<QString(const QString&)> unplannedLabels(const PayTimeTexts& texts) {
    return [&texts](const QString& code) { return texts.unplannedOption(code); };
}

// Worded here: only the Kazakh text is given.
QString PayTimeTexts::rateKindMultiplier() const {
    return QStringLiteral("Коэффициент");
}

QString PayTimeTexts::approvalReasonLabel() const {
    return QStringLiteral("Причина");
}
QString PayTimeTexts::noRounding() const {
    // The same word that roundingOption() returns for a missing or zero step; change both together
    // so that the choice and its summary agree.
    return QStringLiteral("Нет");
}
QString PayTimeTexts::branchLabel() const {
    return QStringLiteral("Филиал");
}
QString PayTimeTexts::positionLabel() const {
    return QStringLiteral("Должность");
}
