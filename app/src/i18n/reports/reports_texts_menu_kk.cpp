/*
 * Builds the Kazakh wording of a menu report: labels, notes, table headings and sentences
 * assembled from passed values. Counted nouns stay singular in Kazakh, so no plural form is
 * chosen; the care goes into case endings instead. Where the ending depends on how a number is
 * read, kkCase or _pct adds it, and where a fixed word follows the number, that word carries the
 * ending in the literal. Word order often puts the whole before the part, so arguments may appear
 * in a different order from the parameter list. The methods are const and keep nothing between
 * calls apart from constant label tables.
 */
#include "i18n/reports/reports_texts_kk.h"

#include "i18n/kk_case.h"

// The two pieces form one string at compile time. The space before the closing quote of the first
// piece separates the words at the seam and has to survive rewrapping.
QString ReportsTextsKk::unsoldNote() const {
    return QStringLiteral(
        "Сатылымдағы, бірақ филиал осы уақытта сатпаған позициялар. Соңғы сатылым күні осы мерзімнің шетінде "
        "болса, көрінеді. Жаңа позиция мұнда сонша күн өткен соң ғана түседі");
}
QString ReportsTextsKk::stopNote() const {
    return QStringLiteral("Позиция стоп-тізімде тұрғанда оны кассада да, сайтта да сатпайды");
}
QString ReportsTextsKk::guestNeedsTime() const {
    return QStringLiteral("Қонақтың қайта келуіне уақыт керек");
}
// The suggested 8 weeks must stay at or above the minimum of 4 full weeks stated in xyzNeedsWeeks,
// or the advice would not help.
QString ReportsTextsKk::xyzWhy() const {
    return QStringLiteral("Ұзағырақ кезеңді таңдаңыз, мысалы 8 апта");
}
// The 90 is fixed text and has to match the length of the period that the label offers.
QString ReportsTextsKk::show90() const {
    return QStringLiteral("90 күнді көрсету");
}
QString ReportsTextsKk::oneInCategory() const {
    return QStringLiteral("санатта бір ғана позиция");
}
QString ReportsTextsKk::xyzNoSales() const {
    return QStringLiteral("толық апталарда сатылым жоқ");
}
QString ReportsTextsKk::fewData() const {
    return QStringLiteral("Дерек аз");
}
QString ReportsTextsKk::noData() const {
    return QStringLiteral("Дерек жоқ");
}
QString ReportsTextsKk::noGuests() const {
    return QStringLiteral("Қонақ жоқ");
}
QString ReportsTextsKk::noSuchItems() const {
    return QStringLiteral("Ондай позиция жоқ");
}
QString ReportsTextsKk::soldPieces() const {
    return QStringLiteral("Сатылды, дана");
}
// Repeated as a literal in menuColumns, as are the texts of colMargin and colXyz. Edit both places
// so that the headings stay the same.
QString ReportsTextsKk::colAdvice() const {
    return QStringLiteral("Не істеу керек");
}
QString ReportsTextsKk::noRecipeShort() const {
    return QStringLiteral("техкарта жоқ");
}
QString ReportsTextsKk::colDaysUnsold() const {
    return QStringLiteral("Сатылымсыз күн");
}
QString ReportsTextsKk::colGroups() const {
    return QStringLiteral("Түсім, сатылым, маржа");
}
QString ReportsTextsKk::colInStop() const {
    return QStringLiteral("Стопта, сағ");
}
QString ReportsTextsKk::colLastSale() const {
    return QStringLiteral("Соңғы сатылым");
}
QString ReportsTextsKk::colMargin() const {
    return QStringLiteral("Маржа, ₸");
}
QString ReportsTextsKk::colOrderedAgain() const {
    return QStringLiteral("Қайта тапсырыс");
}
QString ReportsTextsKk::colXyz() const {
    return QStringLiteral("XYZ тобы");
}
QString ReportsTextsKk::itemsRevenue() const {
    return QStringLiteral("Позициялар түсімі");
}
QString ReportsTextsKk::menuFile() const {
    return QStringLiteral("Мәзір талдауы");
}
QString ReportsTextsKk::menuItems() const {
    return QStringLiteral("Мәзір позициялары");
}
// The lower-case form is for use inside a line, and noReasonCap is the same word for the start of
// one.
QString ReportsTextsKk::noReason() const {
    return QStringLiteral("себепсіз");
}
QString ReportsTextsKk::noReasonCap() const {
    return QStringLiteral("Себепсіз");
}
QString ReportsTextsKk::whoOrderedAgain() const {
    return QStringLiteral("Қайта тапсырыс бергендер");
}
// Values are matched to these 19 headings by position, so a row must follow the same order: sales
// and margin first, then the three groups, the earlier figures, the advice, repeat orders and XYZ.
// The non-breaking space holds the percent sign to the preceding word.
QStringList ReportsTextsKk::menuColumns() const {
    return {
        QStringLiteral("Мәзір позициясы"),
        QStringLiteral("Санат"),
        QStringLiteral("Сатылды"),
        QStringLiteral("Түсім"),
        QStringLiteral("Өзіндік құн"),
        QStringLiteral("Маржа, ₸"),
        QStringLiteral("Бір сатылымның маржасы"),
        QStringLiteral("Түсім бойынша топ"),
        QStringLiteral("Сатылым бойынша топ"),
        QStringLiteral("Маржа бойынша топ"),
        QStringLiteral("Бұрын сатылды"),
        QStringLiteral("Бұрынғы түсім"),
        QStringLiteral("Не істеу керек"),
        QStringLiteral("Қайта тапсырыс,\u00A0%"),
        QStringLiteral("Қайта тапсырыс берген қонақ"),
        QStringLiteral("Есептегі қонақ"),
        QStringLiteral("Санат бойынша қайта тапсырыс,\u00A0%"),
        QStringLiteral("XYZ тобы"),
        QStringLiteral("Апталық сатылым ауытқуы,\u00A0%"),
    };
}
// Margin has no entry in the table: it is the answer for any code other than "revenue" and
// "quantity", an empty one included. An unknown code thus yields a plausible label and no sign of
// a mistake.
QString ReportsTextsKk::abcBy(const QString& code) const {
    static const TextMap labels{
        {QStringLiteral("revenue"), QStringLiteral("Түсім бойынша")},
        {QStringLiteral("quantity"), QStringLiteral("Сатылым бойынша")},
    };
    return labels.value(code).value_or(QStringLiteral("Маржа бойынша"));
}
// Recognises the same codes as abcBy and shareOf and falls back to margin as they do. A code added
// to one table belongs in all three, or the texts will name different measures.
QString ReportsTextsKk::abcGroupsBy(const QString& code) const {
    static const TextMap labels{
        {QStringLiteral("revenue"), QStringLiteral("Түсім бойынша топтар")},
        {QStringLiteral("quantity"), QStringLiteral("Сатылым бойынша топтар")},
    };
    return labels.value(code).value_or(QStringLiteral("Маржа бойынша топтар"));
}
// The genitive endings are needed because the word stands before the share it owns: "түсімнің 80
// %". Used alone, it would read as a torn-off phrase.
QString ReportsTextsKk::shareOf(const QString& code) const {
    static const TextMap labels{
        {QStringLiteral("revenue"), QStringLiteral("түсімнің")},
        {QStringLiteral("quantity"), QStringLiteral("сатылымның")},
    };
    return labels.value(code).value_or(QStringLiteral("маржаның"));
}

// Returns six lines in display order. Here basis comes before a, so 80 with "түсімнің" gives
// "түсімнің 80 %" plus the ending "ын", tied to the sign by a non-breaking hyphen so that a line
// cannot split there. The minimum number of guests goes through kkCase in the ablative, which "аз"
// (fewer than) requires; a fixed ending would not suit every number.
QStringList ReportsTextsKk::menuNote(const QString& a, const QString& b, const QString& c,
                                     const QString& basis, int days, int minGuests) const {
    // Holds the bare number without a noun, because the two places that use it need different
    // forms of the word for day: "күн ішінде" and "күнінде".
    const QString window = textsCount(days);
    return {
        QStringLiteral("A тобы: ") + basis + u' ' + a + QStringLiteral(" %\u2011ын беретін позициялар"),
        QStringLiteral("B тобы: келесі ") + b + QStringLiteral("\u00A0%"),
        QStringLiteral("C тобы: қалған ") + c + QStringLiteral("\u00A0%"),
        QStringLiteral("Қасында: осындай ұзақтықтағы өткен кезеңдегі көрсеткіш"),
        QStringLiteral(
            "Не істеу керек: сатылым мен бір сатылымның маржасы бойынша, санат ішінде салыстырылады"),
        QStringLiteral("Қайта тапсырыс: кезеңдегі алғашқы тапсырыстан кейін ") + window +
            QStringLiteral(
                " күн ішінде позицияға қайта тапсырыс берген қонақтар саны. Позицияға кезеңнің соңғы ") +
            window +
            QStringLiteral(
                " күнінде алғаш тапсырыс берген қонақтар есептелмейді: олар әлі үлгермеді. Қонақсыз "
                "тапсырыстар есептелмейді. ") +
            kkCase(textsCount(minGuests), KkCase::abl) + QStringLiteral(" аз қонақ: дерек аз"),
    };
}
// The first limit needs the dative before "дейін" (up to), so _pct gets the bare number and the
// case. The second is an addition to the first and stays uninflected: with 80 and 15, group B
// reaches 95 %.
QString ReportsTextsKk::abcThresholds(const QString& a, const QString& b) const {
    return QStringLiteral("A: ") + _pct(a, KkCase::dat) + QStringLiteral(" дейін, B: тағы ") + b +
           QStringLiteral("\u00A0%");
}
// The comma before extra is written only when extra has text. The remaining pieces are joined
// unchecked, so they should not be empty. Lowercasing repeat lets a standalone text such as "Дерек
// аз" continue the line as "қайта тапсырыс дерек аз".
QString ReportsTextsKk::menuRowSubtitle(const QString& groups, const QString& advice, const QString& perSale,
                                        const QString& sold, const QString& soldBefore, const QString& repeat,
                                        const QString& extra) const {
    return groups + QStringLiteral(" · ") + advice + QStringLiteral(", ") + perSale +
           QStringLiteral(" · сатылды ") + sold + QStringLiteral(", бұрын ") + soldBefore +
           QStringLiteral(" · қайта тапсырыс ") + repeat.toLower() +
           (extra.isEmpty() ? QString() : QStringLiteral(", ") + extra);
}
QString ReportsTextsKk::perSale(const QString& amount, const QString& comparison) const {
    return QStringLiteral("бір сатылымға ") + amount + QStringLiteral(", ") + comparison;
}
QString ReportsTextsKk::categoryAverage(const QString& amount) const {
    return QStringLiteral("санат бойынша орташа ") + amount;
}
// The numeric count is left unnamed because the noun does not change after a number: "1 қонақ" and
// "25 қонақ" are both right. The parameter stays so that the call takes the same arguments in both
// languages.
QString ReportsTextsKk::guests(const QString& countText, qint64) const {
    return countText + QStringLiteral(" қонақ");
}
// The total goes first, against the parameter order: 12 of 40 reads "40 ішінен 12". Swapping the
// arguments at the call would turn the meaning around.
QString ReportsTextsKk::repeatedOf(const QString& repeated, const QString& total) const {
    return total + QStringLiteral(" ішінен ") + repeated;
}
QString ReportsTextsKk::byCategory(const QString& share) const {
    return QStringLiteral("санат бойынша ") + share;
}
// The ablative ending sits on the word "күннен", so the number before it needs no ending. A period
// of exactly this length does not qualify: the text asks for a longer one.
QString ReportsTextsKk::repeatNeedsLonger(int days) const {
    return QStringLiteral("Қайта тапсырыс берген қонақтар ") + textsCount(days) +
           QStringLiteral(" күннен ұзақ кезеңде көрінеді");
}
// Only the current count of full weeks is filled in. The minimum of 4 is part of the text and must
// be changed together with the rule it describes.
QString ReportsTextsKk::xyzNeedsWeeks(int weeks) const {
    return QStringLiteral("XYZ кемінде 4 толық аптадан тұратын кезеңге есептеледі. Қазір толық апта: ") +
           textsCount(weeks);
}
// Pass x and y without a percent sign. The ending "ға" belongs to the spoken word for percent and
// not to the number, so it can be fixed here: 10 and 25 give limits of 10 % for X and 25 % for Y,
// with Z above that.
QString ReportsTextsKk::xyzNote(const QString& x, const QString& y, int weeks) const {
    return QStringLiteral("XYZ: позиция кезеңнің ") + textsCount(weeks) +
           QStringLiteral(
               " аптасында қаншалықты тұрақты сатылады. Ауытқу: апта сатылымының орташадан ауытқуы, "
               "орташаның пайызымен. X: ") +
           x + QStringLiteral(" %-ға дейін, Y: ") + y + QStringLiteral(" %-ға дейін, Z: одан көп");
}
QString ReportsTextsKk::xyzVariation(const QString& share) const {
    return QStringLiteral("ауытқу ") + share;
}
// The limit counts as part of the range: "30 күн және одан ұзақ" covers day 30 itself.
// noSalesLonger, with "астам", starts after it.
QString ReportsTextsKk::unsoldTitle(int days) const {
    return textsCount(days) + QStringLiteral(" күн және одан ұзақ сатылмайды");
}
QString ReportsTextsKk::noSalesLonger(int days) const {
    return textsCount(days) + QStringLiteral(" күннен астам сатылым жоқ");
}
QString ReportsTextsKk::earlierThan(int days) const {
    return textsCount(days) + QStringLiteral(" күннен бұрын");
}
// Gives the uninflected form. noSalesLonger and earlierThan spell out "күннен" themselves, since
// their next word needs the ablative, so a change here does not reach them.
QString ReportsTextsKk::daysShort(int days) const {
    return textsCount(days) + QStringLiteral(" күн");
}
QString ReportsTextsKk::hoursShort(int hours) const {
    return textsCount(hours) + QStringLiteral(" сағ");
}
// "Көп" (more than) requires the ablative on the value itself, whose ending depends on how the
// value is read, hence kkCase. The value should arrive without a case ending of its own.
QString ReportsTextsKk::moreThan(const QString& value) const {
    return kkCase(value, KkCase::abl) + QStringLiteral(" көп");
}
// Writes the hour in full as "сағаттан" and does not use hoursShort, because the abbreviation
// "сағ" has no room for the ending that "ұзақ" needs.
QString ReportsTextsKk::stopTitle(int hours) const {
    return QStringLiteral("Стоп-тізімде ") + textsCount(hours) + QStringLiteral(" сағаттан ұзақ");
}
// The label and colon let the date stand uninflected, so any date format fits without choosing an
// ending.
QString ReportsTextsKk::since(const QString& date) const {
    return QStringLiteral("басталған күні: ") + date;
}
QString ReportsTextsKk::lastSaleOn(const QString& date) const {
    return QStringLiteral("соңғы сатылым ") + date;
}
QString ReportsTextsKk::lastSaleTitle(const QString& item) const {
    return item + QStringLiteral(": соңғы сатылым");
}
// The share follows its owner in the genitive, and it must already carry its percent sign, since
// none is added here.
QString ReportsTextsKk::ofRevenue(const QString& share) const {
    return QStringLiteral("түсімнің ") + share;
}
