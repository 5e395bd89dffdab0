/*
 * Gives the Kazakh wording for the texts whose Russian defaults live in the base class, and
 * callers reach it through virtual calls. Fixed texts are returned as constants; phrases with
 * parameters are rebuilt here in Kazakh word order instead of translating a prefix, as many of the
 * words follow the value they belong to. Shift lines reuse the base class's _shiftLine with Kazakh
 * labels and affixes. The code maps are complete replacements, so their keys have to be kept in
 * step with the Russian ones by hand.
 */
#include "i18n/finance/cash_desk_texts_kk.h"

QString CashDeskTextsKk::basis() const {
    return QStringLiteral("Негіздеме");
}
// Spelled as in Russian, yet still defined here: the override is declared from the shared list,
// and leaving the body out would break the link. The same goes for cashier, colNo, colOperation
// and reversed.
QString CashDeskTextsKk::branch() const {
    return QStringLiteral("Филиал");
}
QString CashDeskTextsKk::cashBook() const {
    return QStringLiteral("Касса кітабы");
}
// Describes the layout of a day: opening balance, each receipt and expense, closing balance, with
// a shift's sales folded into one line. The wording has to stay in step with the Russian note, as
// both describe the same screen.
QString CashDeskTextsKk::cashBookNote() const {
    return QStringLiteral(
        "Филиал кассасы күндер бойынша: күн басындағы қалдық, әр кіріс пен шығыс, соңындағы қалдық. "
        "Ауысымның сатылымдары бір жолмен көрсетіледі, жол операцияларға дейін ашылады.");
}
QString CashDeskTextsKk::cashier() const {
    return QStringLiteral("Кассир");
}
QString CashDeskTextsKk::cashOrder() const {
    return QStringLiteral("Кассалық ордер");
}
QString CashDeskTextsKk::changeCategoryNote() const {
    return QStringLiteral("Операция қалады, тек бабы өзгереді. Жаңа бап есептерде көрінеді, ал операцияда "
                          "оны кім және қашан ауыстырғаны белгіленеді.");
}
QString CashDeskTextsKk::changesNote() const {
    return QStringLiteral("Кезеңде бухгалтер әр түрдегі операцияның бабын неше рет ауыстырды. Егер түр жиі "
                          "басқа бапқа жатқызылса, сол бапқа өз түрін ашыңыз.");
}
QString CashDeskTextsKk::closing() const {
    return QStringLiteral("Соңындағы қалдық");
}
QString CashDeskTextsKk::colIn() const {
    return QStringLiteral("Кіріс");
}
QString CashDeskTextsKk::colNo() const {
    return QStringLiteral("№");
}
QString CashDeskTextsKk::colOperation() const {
    return QStringLiteral("Операция");
}
QString CashDeskTextsKk::colOut() const {
    return QStringLiteral("Шығыс");
}
QString CashDeskTextsKk::corresponding() const {
    return QStringLiteral("Сәйкес шот, бап");
}
QString CashDeskTextsKk::formCode() const {
    return QStringLiteral("Нысан");
}
QString CashDeskTextsKk::head() const {
    return QStringLiteral("Басшы");
}
QString CashDeskTextsKk::inWords() const {
    return QStringLiteral("Сома жазбаша");
}
// Thirty days, as in the Russian label, and not the Kazakh word for a month; the two languages
// have to name the same span.
QString CashDeskTextsKk::month() const {
    return QStringLiteral("30 күн");
}
QString CashDeskTextsKk::noCategory() const {
    return QStringLiteral("бапсыз");
}
QString CashDeskTextsKk::opening() const {
    return QStringLiteral("Басындағы қалдық");
}
QString CashDeskTextsKk::paidTo() const {
    return QStringLiteral("Кімге берілсін");
}
QString CashDeskTextsKk::received() const {
    return QStringLiteral("Алдым");
}
QString CashDeskTextsKk::receivedFrom() const {
    return QStringLiteral("Кімнен қабылданды");
}
// Uses the same terms as reversed and recount, so the user can recognise the correction and its
// reversal by the words shown elsewhere. Keep them aligned when rewording one of these texts.
QString CashDeskTextsKk::recountNote() const {
    return QStringLiteral(
        "Қалдық енгізілмейді. Журналмен айырмашылық түзетумен өткізіледі: ол шот тізілімінде көрінеді, қайта "
        "санауға дейін ашылады және қайта санау қате болса, сторноланады.");
}
QString CashDeskTextsKk::reversed() const {
    return QStringLiteral("сторно");
}
QString CashDeskTextsKk::reversedOrder() const {
    return QStringLiteral("Операцияға сторно жасалды");
}
QString CashDeskTextsKk::signature() const {
    return QStringLiteral("қолы");
}
QString CashDeskTextsKk::smallPurchaseNote() const {
    return QStringLiteral("Кассадағы ақша өзіндік құн немесе шығыс бабына. Қойма өзгермейді: сатып алынған "
                          "зат кіріске алынбайды.");
}
QString CashDeskTextsKk::sourceChoiceNote() const {
    return QStringLiteral(
        "Филиалдың сейфі, есеп беретін қаражат немесе банкі: ақша сол жерден кассаға өтеді.");
}
QString CashDeskTextsKk::taxId() const {
    return QStringLiteral("БСН/ЖСН");
}
// Same word as colIn, kept separate as in the Russian class.
QString CashDeskTextsKk::totalIn() const {
    return QStringLiteral("Кіріс");
}
QString CashDeskTextsKk::totalOut() const {
    return QStringLiteral("Шығыс");
}
QString CashDeskTextsKk::week() const {
    return QStringLiteral("7 күн");
}
QString CashDeskTextsKk::cashBookOf(const QString& branch) const {
    return QStringLiteral("Касса кітабы: ") + branch;
}
// Without the colon of cashBookOf, as in the Russian version, so the two languages produce names
// of the same shape.
QString CashDeskTextsKk::cashBookFile(const QString& branch) const {
    return QStringLiteral("Касса кітабы ") + branch;
}
QString CashDeskTextsKk::dayOf(const QString& day) const {
    return day + QStringLiteral(" парағы");
}
// Both markers are postpositions and stand after their dates: "01.03 бастап 07.03 дейін". Each
// literal brings its own spaces, so trimming them would run the words into the dates.
QString CashDeskTextsKk::period(const QString& from, const QString& to) const {
    return from + QStringLiteral(" бастап ") + to + QStringLiteral(" дейін");
}
QString CashDeskTextsKk::shiftLine(const QString& kind, const std::optional<QString>& shift,
                                   int count) const {
    // This map is separate from the Russian one and there is no fallback between them: a kind
    // added only to the base class would show up here as its bare code, even though Russian has a
    // label for it.
    static const TextMap kinds{
        {QStringLiteral("CASH_SALE"), QStringLiteral("Сатылымдар")},
        {QStringLiteral("REFUND"), QStringLiteral("Қайтарулар")},
        {QStringLiteral("CORRECTION"), QStringLiteral("Төлемдерді түзету")},
    };
    // Here the word for shift comes after the number, so the suffix is used as well as the prefix.
    // CASH_SALE with shift "12" and 3 payments gives "Сатылымдар, № 12 ауысым, төлем саны: 3";
    // without a shift both affixes vanish along with it.
    return _shiftLine(kinds, kind, shift, QStringLiteral("№ "), QStringLiteral(" ауысым"),
                      QStringLiteral("төлем саны: ") + textsCount(count));
}
QString CashDeskTextsKk::changedBy(const QString& who, const QString& when) const {
    return QStringLiteral("Бапты ауыстырған: ") + who + QStringLiteral(", ") + when;
}
QString CashDeskTextsKk::changedFact(const QString& was, const QString& now) const {
    return QStringLiteral("Бұрын: ") + was + QStringLiteral(". Қазір: ") + now;
}
// The total is named first, so the arguments appear in reverse: changed 3 and total 20 read "20
// ішінен 3 өзгертілді".
QString CashDeskTextsKk::changesOf(int changed, int total) const {
    return textsCount(total) + QStringLiteral(" ішінен ") + textsCount(changed) +
           QStringLiteral(" өзгертілді");
}
// A Kazakh noun keeps its singular form after a number, so "рет" serves for 1, 3 and 5 alike and
// plural is not called. The case ending sits on "бабына" after the quotes, which leaves the
// category name itself unchanged.
QString CashDeskTextsKk::suggestion(const QString& category, int count) const {
    return QStringLiteral("Көбіне «") + category + QStringLiteral("» бабына жатқызады: ") +
           textsCount(count) + QStringLiteral(" рет");
}
QString CashDeskTextsKk::recountOf(const QString& account) const {
    return QStringLiteral("Ақшаны қайта санау: ") + account;
}
// Identical to the base body on purpose of the list it belongs to: texts with parameters must each
// be defined by the Kazakh class, even when no word needs translating.
QString CashDeskTextsKk::whoWhen(const QString& who, const QString& when) const {
    return who + QStringLiteral(", ") + when;
}
// Replaces the Russian map as a whole. The keys KO1 and KO2 must match those of the base class,
// since a form code added there alone would have no label in Kazakh.
const TextMap& CashDeskTextsKk::forms() const {
    static const TextMap map{
        {QStringLiteral("KO1"), QStringLiteral("Кіріс кассалық ордері")},
        {QStringLiteral("KO2"), QStringLiteral("Шығыс кассалық ордері")},
    };
    return map;
}

// Worded for these screens without a given Kazakh text; for a language review.
QString CashDeskTextsKk::byJournal() const {
    return QStringLiteral("Журнал бойынша");
}
QString CashDeskTextsKk::category() const {
    return QStringLiteral("Бап");
}
QString CashDeskTextsKk::categoryOptional() const {
    return QStringLiteral("Бап (міндетті емес)");
}
QString CashDeskTextsKk::changeCategory() const {
    return QStringLiteral("Бапты ауыстыру");
}
QString CashDeskTextsKk::changed() const {
    return QStringLiteral("Бап ауыстырылды");
}
QString CashDeskTextsKk::changesTitle() const {
    return QStringLiteral("Бухгалтер баптарды қалай ауыстырады");
}
QString CashDeskTextsKk::colCorresponding() const {
    return QStringLiteral("Сәйкес шот");
}
QString CashDeskTextsKk::colWho() const {
    return QStringLiteral("Кімнен, кімге");
}
// Stands beside byJournal and difference in a recount, so the three should stay short and
// parallel: what was counted, what the journal says, and the gap between them.
QString CashDeskTextsKk::counted() const {
    return QStringLiteral("Саналғаны");
}
QString CashDeskTextsKk::counts() const {
    return QStringLiteral("Қайта санаулар");
}
QString CashDeskTextsKk::createType() const {
    return QStringLiteral("Түр ашу");
}
QString CashDeskTextsKk::date() const {
    return QStringLiteral("Күні");
}
QString CashDeskTextsKk::difference() const {
    return QStringLiteral("Айырма");
}
QString CashDeskTextsKk::noChanges() const {
    return QStringLiteral("Кезеңде баптар ауыстырылмаған");
}
QString CashDeskTextsKk::noDays() const {
    return QStringLiteral("Кезеңде касса бойынша қозғалыс болған жоқ");
}
QString CashDeskTextsKk::pickBranch() const {
    return QStringLiteral("Филиалды таңдаңыз");
}
QString CashDeskTextsKk::reason() const {
    return QStringLiteral("Себеп");
}
QString CashDeskTextsKk::recount() const {
    return QStringLiteral("Қайта санау");
}
QString CashDeskTextsKk::recountDone() const {
    return QStringLiteral("Қайта санау өткізілді");
}
QString CashDeskTextsKk::smallPurchase() const {
    return QStringLiteral("Жүкқұжатсыз ұсақ сатып алу");
}
QString CashDeskTextsKk::sourceChoice() const {
    return QStringLiteral("Ақша қайдан алынатынын кассир таңдайды");
}
QString CashDeskTextsKk::sum() const {
    return QStringLiteral("Сомасы");
}
// A short lower-case form of smallPurchase without the part about the missing waybill;
// withSourceChoice is likewise a shorter form of sourceChoice. Rewording a long text means
// checking its short one too.
QString CashDeskTextsKk::withSmallPurchase() const {
    return QStringLiteral("ұсақ сатып алу");
}
QString CashDeskTextsKk::withSourceChoice() const {
    return QStringLiteral("ақша көзі таңдалады");
}
