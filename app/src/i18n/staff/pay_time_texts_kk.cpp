/*
 * Gives the Kazakh wording of paid time. Fixed texts are returned as literals; the option and
 * status methods compare a code with the ones they know and end in a fallback text, so an unknown
 * code still yields a line. Finished minutes go through the Kazakh duration of kit(), while the
 * editor's thresholds pass through _m or _abl, which also accept text that is not yet a number.
 * The whole-minute check, the rounding step and the override title come from the helpers declared
 * next to the base class.
 */
#include "i18n/staff/pay_time_texts_kk.h"

#include "i18n/common/text_map.h"
#include "i18n/kk_case.h"
#include "i18n/tabro_strings.h"

namespace {
// Always asks for Kazakh, whatever language the application is set to, so a duration inside a
// Kazakh sentence follows the sentence. It is a function and not a static object, so nothing is
// looked up before the first use.
const TabroStrings& kit() {
    return TabroStrings::forLanguage(QStringLiteral("kk"));
}
} // namespace

QString PayTimeTextsKk::_m(const QVariant& minutes) const {
    if (payTimeWholeMinutes(minutes))
        return kit().duration(minutes.toInt());
    // While the field holds no whole number, its text is shown as typed: 1x gives «1x мин».
    return minutes.toString() + QStringLiteral(" мин");
}
// Gives the ablative form, «from so many minutes», needed before «не одан» in the early-arrival
// and overtime options. Whole minutes go to kkDuration, because a Kazakh case ending depends on
// the word it follows.
QString PayTimeTextsKk::_abl(const QVariant& minutes) const {
    if (payTimeWholeMinutes(minutes))
        return kkDuration(minutes.toInt());
    // For unfinished text the unit is fixed, so its ending can be written out: 1x gives «1x
    // минуттан».
    return minutes.toString() + QStringLiteral(" минуттан");
}

QString PayTimeTextsKk::intro() const {
    return QStringLiteral("Ақша кесте бойынша есептеледі, келу мен кету белгілері кім орнында болғанын "
                          "көрсетеді. Мұнда желінің ережелері; филиал мен лауазымды бөлек баптауға болады");
}
QString PayTimeTextsKk::saved() const {
    return QStringLiteral("Уақыт төлемінің ережелері сақталды");
}
QString PayTimeTextsKk::recalculate() const {
    return QStringLiteral("Өзгеріс есептеуге енуі үшін жалақы кезеңін қайта есептеңіз");
}
QString PayTimeTextsKk::roundingNearest() const {
    return QStringLiteral("Жақынына");
}
QString PayTimeTextsKk::rateKindBase() const {
    return QStringLiteral("Әдеттегі");
}
QString PayTimeTextsKk::rateKindMultiplier() const {
    return QStringLiteral("Коэффициент");
}
QString PayTimeTextsKk::rateKindAmount() const {
    return QStringLiteral("Өз сомасы");
}
QString PayTimeTextsKk::multiplierLabel() const {
    return QStringLiteral("Коэффициент, мысалы 1,5");
}
// Cites an article of the Labour Code and says who answers for turning fines on. An edit here
// changes a legal statement and not just its style.
QString PayTimeTextsKk::finesLaw() const {
    return QStringLiteral(
        "ҚР Еңбек кодексінің 64-бабы бойынша тәртіп бұзғаны үшін ақшалай айыппұл "
        "қолданылмайды. Айыппұлды қосу: желінің шешімі мен жауапкершілігі. Айыппұлсыз кешігу "
        "тек төленетін уақытты азайтады");
}
// Quotes the name of the right and the roles that hold it by default as plain words. Nothing here
// reads them from the roles, so renaming the right or changing the defaults means changing this
// text too.
QString PayTimeTextsKk::whoApproves() const {
    return QStringLiteral(
        "«Үстеме жұмысты және жоспарсыз ауысымды растау» құқығы барлар растайды: әдепкі "
        "бойынша иесі, басқарушы және қала әкімшісі. «Рөлдер мен құқықтарда» өзгертуге болады");
}
// Spells out the search order for an empty field: position in the branch, position, branch,
// network. The order is only described here, so it must be kept equal to the one the calculation
// uses.
QString PayTimeTextsKk::overridesNote() const {
    return QStringLiteral("Бос өріс жоғарғы деңгейден алынады: филиал лауазымы, одан кейін лауазым, филиал, "
                          "соңында желі");
}
QString PayTimeTextsKk::noOverrides() const {
    return QStringLiteral("Өз ережелері жоқ: барлық жерде желі ережелері әрекет етеді");
}
QString PayTimeTextsKk::removed() const {
    return QStringLiteral("Өз ережесі өшірілді: жоғарғы деңгейдің ережелері әрекет етеді");
}
// Explains the short mark from waitingShort and its consequence: without approval the time is not
// paid.
QString PayTimeTextsKk::waitingLegend() const {
    return QStringLiteral(
        "Күтеді: үстеме жұмысты немесе жоспарсыз ауысымды растау керек, әйтпесе ол төленбейді");
}

QString PayTimeTextsKk::payBasisOption(const QString& code) const {
    // Built on the first call and kept. The overlap of schedule and actual time has no row of its
    // own, because it is also the answer for an unknown code.
    static const TextMap labels{
        {QStringLiteral("FACT"), QStringLiteral("Нақты уақыт толығымен")},
        {QStringLiteral("PLAN"), QStringLiteral("Кесте толығымен, кешіксе де")},
    };
    return labels.value(code).value_or(QStringLiteral("Кесте бойынша уақыт, нақтымен қиылысқаны"));
}
QString PayTimeTextsKk::earlyArrivalOption(const QString& code, const QVariant& minutes) const {
    if (code == u"ALL")
        return QStringLiteral("Төлеу");
    if (code == u"FROM")
        return _abl(minutes) + QStringLiteral(" не одан ерте келсе, төлеу");
    return QStringLiteral("Төлемеу");
}
QString PayTimeTextsKk::overtimeOption(const QString& code, const QVariant& minutes) const {
    if (code == u"NONE")
        return QStringLiteral("Төлемеу");
    if (code == u"AUTO")
        return _abl(minutes) + QStringLiteral(" не одан көп кідірсе, автоматты түрде");
    // Also covers unknown codes, so an unexpected value is described as needing approval and not
    // as paid automatically.
    return QStringLiteral("Тек расталғанын");
}
QString PayTimeTextsKk::overtimeRateOption(const QString& code, const std::optional<QString>& multiplier,
                                           const std::optional<QString>& amount) const {
    // A question mark fills in for an absent value, so the label stays a whole phrase: 1,5 gives
    // «Әдеттегі × 1,5», no value gives «Әдеттегі × ?».
    if (code == u"MULTIPLIER")
        return QStringLiteral("Әдеттегі × ") + multiplier.value_or(QStringLiteral("?"));
    // The currency sign is added here, so amount must come without it: 900 gives «Сағатына 900 ₸».
    if (code == u"AMOUNT")
        return QStringLiteral("Сағатына ") + amount.value_or(QStringLiteral("?")) + QStringLiteral(" ₸");
    return QStringLiteral("Әдеттегі: сағат мөлшерлемесі немесе ауысым ережесінің үстеме жұмыс мөлшерлемесі");
}
QString PayTimeTextsKk::shortfallOption(const QString& code, const QVariant& minutes) const {
    if (code == u"PLAN")
        return QStringLiteral("Кестені толық төлеу");
    // Uses _m and not _abl, since the duration after «Рұқсат» takes no case ending.
    if (code == u"GRACE")
        return QStringLiteral("Рұқсат ") + _m(minutes) + QStringLiteral(": оған дейін төлем азаймайды");
    return QStringLiteral("Нақты жұмыс істегенін төлеу");
}
QString PayTimeTextsKk::unplannedOption(const QString& code) const {
    static const TextMap labels{
        {QStringLiteral("FACT"), QStringLiteral("Нақты бойынша төлеу")},
        {QStringLiteral("NONE"), QStringLiteral("Төлемеу")},
    };
    return labels.value(code).value_or(QStringLiteral("Растауды күтеді"));
}
QString PayTimeTextsKk::roundingOption(const QVariant& step, const QString& mode) const {
    const std::optional<int> minutes = payTimeRoundingStep(step);
    // Without a usable step the mode is ignored. The word equals noRounding, so the two should
    // change together.
    if (!minutes)
        return QStringLiteral("Жоқ");
    // These are lower-case forms for the end of a phrase, separate from the labels roundingDown,
    // roundingUp and roundingNearest. Any other mode counts as nearest. Step 15 with UP gives «15
    // минутқа дейін, жоғары».
    const QString direction = mode == u"DOWN" ? QStringLiteral("төмен")
                              : mode == u"UP" ? QStringLiteral("жоғары")
                                              : QStringLiteral("жақынына");
    return QString::number(*minutes) + QStringLiteral(" минутқа дейін, ") + direction;
}
QString PayTimeTextsKk::overrideTitle(const std::optional<QString>& branch,
                                      const std::optional<QString>& position) const {
    return payTimeOverrideTitle(branch, position, QStringLiteral("Желі"));
}
// The times arrive as finished texts: 09:00 and 18:00 give «Жоспар 09:00-18:00».
QString PayTimeTextsKk::plan(const QString& start, const QString& end) const {
    return QStringLiteral("Жоспар ") + start + u'-' + end;
}
QString PayTimeTextsKk::fact(int minutes) const {
    return QStringLiteral("Нақты ") + kit().duration(minutes);
}
QString PayTimeTextsKk::paid(int minutes) const {
    return QStringLiteral("Төленеді ") + kit().duration(minutes);
}
QString PayTimeTextsKk::paidShort(int minutes) const {
    return QStringLiteral("төл. ") + kit().duration(minutes);
}
QString PayTimeTextsKk::earlyArrived(int minutes) const {
    return kit().duration(minutes) + QStringLiteral(" ерте келді");
}
QString PayTimeTextsKk::cameLate(int minutes) const {
    return kit().duration(minutes) + QStringLiteral(" кешікті");
}
QString PayTimeTextsKk::leftEarly(int minutes) const {
    return kit().duration(minutes) + QStringLiteral(" ерте кетті");
}
QString PayTimeTextsKk::leftLate(int minutes) const {
    return kit().duration(minutes) + QStringLiteral(" кеш кетті");
}
QString PayTimeTextsKk::notMore(int minutes) const {
    return kit().duration(minutes) + QStringLiteral(" артық емес");
}
// The reason goes between the quotation marks unchanged, so an empty one leaves «» at the end of
// the line.
QString PayTimeTextsKk::approvedBy(const QString& who, int minutes, const QString& reason) const {
    return kit().duration(minutes) + QStringLiteral(", ") + who + QStringLiteral(": «") + reason + u'»';
}
QString PayTimeTextsKk::overtimeStatus(const QString& state, int minutes) const {
    const QString head = QStringLiteral("Үстеме жұмыс ") + kit().duration(minutes);
    if (state == u"AWAITING")
        return head + QStringLiteral(": растауды күтеді");
    if (state == u"APPROVED")
        return head + QStringLiteral(" расталды");
    if (state == u"AUTO")
        return head + QStringLiteral(" шек бойынша төленді");
    // Reached by each state other than the three above, including an empty one; it leaves out the
    // minutes.
    return QStringLiteral("Кеш кету төленбейді");
}
QString PayTimeTextsKk::unplannedStatus(const QString& state) const {
    static const TextMap lines{
        {QStringLiteral("APPROVED"), QStringLiteral("Жоспарсыз ауысым расталды")},
        {QStringLiteral("PAID_FACT"), QStringLiteral("Жоспарсыз ауысым: нақты бойынша төленді")},
        {QStringLiteral("NOT_PAID"), QStringLiteral("Жоспарсыз ауысым төленбейді")},
    };
    // States without a row read as waiting, so a new final state needs a row or it will look
    // undecided.
    return lines.value(state).value_or(QStringLiteral("Жоспарсыз ауысым: растауды күтеді"));
}

// Worded here: named by the screens, or only the Russian text is given.
QString PayTimeTextsKk::title() const {
    return QStringLiteral("Уақыт төлемі");
}
QString PayTimeTextsKk::edit() const {
    return QStringLiteral("Ережелерді өзгерту");
}
QString PayTimeTextsKk::payBasis() const {
    return QStringLiteral("Нені төлеу");
}
QString PayTimeTextsKk::earlyArrival() const {
    return QStringLiteral("Ерте келу");
}
QString PayTimeTextsKk::overtime() const {
    return QStringLiteral("Кеш кету және үстеме жұмыс");
}
QString PayTimeTextsKk::overtimeRate() const {
    return QStringLiteral("Үстеме жұмыс мөлшерлемесі");
}
QString PayTimeTextsKk::shortfall() const {
    return QStringLiteral("Кешігу және ерте кету");
}
QString PayTimeTextsKk::unplanned() const {
    return QStringLiteral("Кестесіз ауысым");
}
QString PayTimeTextsKk::rounding() const {
    return QStringLiteral("Уақытты дөңгелектеу");
}
QString PayTimeTextsKk::roundingHow() const {
    return QStringLiteral("Қалай дөңгелектеу");
}
// The unit is in the label, so the field itself holds a bare number.
QString PayTimeTextsKk::earlyFromLabel() const {
    return QStringLiteral("Төлеу шегі, мин");
}
QString PayTimeTextsKk::thresholdLabel() const {
    return QStringLiteral("Шек, мин");
}
QString PayTimeTextsKk::amountLabel() const {
    return QStringLiteral("Сағатына сома, ₸");
}
QString PayTimeTextsKk::graceLabel() const {
    return QStringLiteral("Рұқсат, мин");
}
QString PayTimeTextsKk::overrides() const {
    return QStringLiteral("Филиалдар мен лауазымдардың өз ережелері");
}
QString PayTimeTextsKk::newOverride() const {
    return QStringLiteral("Өз ережесі");
}
QString PayTimeTextsKk::anyBranch() const {
    return QStringLiteral("Кез келген филиал");
}
QString PayTimeTextsKk::anyPosition() const {
    return QStringLiteral("Кез келген лауазым");
}
QString PayTimeTextsKk::pickLevel() const {
    return QStringLiteral("Филиалды, лауазымды немесе екеуін де таңдаңыз");
}
QString PayTimeTextsKk::asAbove() const {
    return QStringLiteral("Жоғарғы деңгейдегідей");
}
// Starts in lower case, unlike asAbove, to continue a line and not to open one.
QString PayTimeTextsKk::onlyAsAbove() const {
    return QStringLiteral("бәрі жоғарғы деңгейдегідей");
}
QString PayTimeTextsKk::resetToGeneral() const {
    return QStringLiteral("Жалпыға қайтару");
}
QString PayTimeTextsKk::approveOvertime() const {
    return QStringLiteral("Үстеме жұмысты растау");
}
QString PayTimeTextsKk::approveUnplanned() const {
    return QStringLiteral("Ауысымды растау");
}
QString PayTimeTextsKk::cancelApproval() const {
    return QStringLiteral("Растауды болдырмау");
}
QString PayTimeTextsKk::approved() const {
    return QStringLiteral("Расталды");
}
QString PayTimeTextsKk::cancelled() const {
    return QStringLiteral("Растау болдырылмады");
}
QString PayTimeTextsKk::minutesLabel() const {
    return QStringLiteral("Төленетін минуттар");
}
QString PayTimeTextsKk::noPlan() const {
    return QStringLiteral("Жоспарсыз");
}
QString PayTimeTextsKk::awaiting() const {
    return QStringLiteral("растауды күтеді");
}
QString PayTimeTextsKk::waitingShort() const {
    return QStringLiteral("күтеді");
}
QString PayTimeTextsKk::roundingDown() const {
    return QStringLiteral("Төмен");
}
QString PayTimeTextsKk::roundingUp() const {
    return QStringLiteral("Жоғары");
}

QString PayTimeTextsKk::approvalReasonLabel() const {
    return QStringLiteral("Себебі");
}
QString PayTimeTextsKk::noRounding() const {
    return QStringLiteral("Жоқ");
}
QString PayTimeTextsKk::branchLabel() const {
    return QStringLiteral("Филиал");
}
QString PayTimeTextsKk::positionLabel() const {
    return QStringLiteral("Лауазым");
}
