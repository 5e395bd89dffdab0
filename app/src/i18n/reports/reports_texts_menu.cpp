/*
 * Builds the Russian wording of a menu report: fixed labels and notes, a list of table headings,
 * and sentences assembled from values passed in. Numbers that arrive as int go through textsCount
 * and, where the noun is spelled out, take a word form from daysWord or plural. QString arguments
 * are inserted as they come, so the caller formats them first. Some phrases fit inside others: the
 * word from shareOf completes the first line of menuNote, and daysShort and hoursShort feed longer
 * phrases. The methods are const and keep nothing between calls apart from constant label tables.
 */
#include "i18n/reports/reports_texts.h"

#include "format/display_forms.h"

// Adjacent literals inside QStringLiteral join into one string at compile time, so the space at
// the end of a piece is what separates the words at the seam. Keep it when the text is wrapped
// differently.
QString ReportsTexts::unsoldNote() const {
    return QStringLiteral(
        "Позиции в продаже, которые филиал не продал за это время. Дата последней продажи видна, если она на "
        "краю этого срока. Новая позиция попадает сюда не раньше, чем через столько же дней");
}
QString ReportsTexts::stopNote() const {
    return QStringLiteral("Пока позиция в стопе, её не продают ни на кассе, ни на сайте");
}
QString ReportsTexts::guestNeedsTime() const {
    return QStringLiteral("Гостю нужно время, чтобы вернуться");
}
// The 8 weeks are a sample that sits above the 4 full weeks named in xyzNeedsWeeks. If that
// minimum grows, check that the advice here still satisfies it.
QString ReportsTexts::xyzWhy() const {
    return QStringLiteral("Выберите период длиннее, например 8 недель");
}
// The number is part of the label, so the action behind it has to open exactly 90 days for the
// text to stay true.
QString ReportsTexts::show90() const {
    return QStringLiteral("Показать за 90 дней");
}
QString ReportsTexts::oneInCategory() const {
    return QStringLiteral("в категории одна позиция");
}
QString ReportsTexts::xyzNoSales() const {
    return QStringLiteral("нет продаж в целых неделях");
}
// Starts with a capital to stand alone. When such a text is passed to menuRowSubtitle as repeat,
// it is lowercased there to fit the middle of a line.
QString ReportsTexts::fewData() const {
    return QStringLiteral("Мало данных");
}
QString ReportsTexts::noData() const {
    return QStringLiteral("Нет данных");
}
QString ReportsTexts::noGuests() const {
    return QStringLiteral("Нет гостей");
}
QString ReportsTexts::noSuchItems() const {
    return QStringLiteral("Таких позиций нет");
}
QString ReportsTexts::soldPieces() const {
    return QStringLiteral("Продано, шт.");
}
// The same words stand as a separate literal in menuColumns, so a new wording has to be entered in
// both places.
QString ReportsTexts::colAdvice() const {
    return QStringLiteral("Что сделать");
}
QString ReportsTexts::noRecipeShort() const {
    return QStringLiteral("нет техкарты");
}
QString ReportsTexts::colDaysUnsold() const {
    return QStringLiteral("Дней без продаж");
}
QString ReportsTexts::colGroups() const {
    return QStringLiteral("Выручка, продажи, маржа");
}
QString ReportsTexts::colInStop() const {
    return QStringLiteral("В стопе, ч");
}
QString ReportsTexts::colLastSale() const {
    return QStringLiteral("Последняя продажа");
}
QString ReportsTexts::colMargin() const {
    return QStringLiteral("Маржа");
}
QString ReportsTexts::colOrderedAgain() const {
    return QStringLiteral("Заказали снова");
}
QString ReportsTexts::colXyz() const {
    return QStringLiteral("XYZ");
}
QString ReportsTexts::itemsRevenue() const {
    return QStringLiteral("Выручка позиций");
}
QString ReportsTexts::menuFile() const {
    return QStringLiteral("Анализ меню");
}
QString ReportsTexts::menuItems() const {
    return QStringLiteral("Позиции меню");
}
QString ReportsTexts::noReason() const {
    return QStringLiteral("без причины");
}
// Differs from noReason in the first letter alone: this one opens a line, the other continues one.
// Change them together.
QString ReportsTexts::noReasonCap() const {
    return QStringLiteral("Без причины");
}
QString ReportsTexts::whoOrderedAgain() const {
    return QStringLiteral("Кто заказал снова");
}
// The position in the list is the meaning: 19 headings, and a row built for them must put its
// values in the same order. Adding or moving a heading shifts whatever follows it. The
// non-breaking space keeps the percent sign on the line of the word before it.
QStringList ReportsTexts::menuColumns() const {
    return {
        QStringLiteral("Позиция"),
        QStringLiteral("Категория"),
        QStringLiteral("Продано"),
        QStringLiteral("Выручка"),
        QStringLiteral("Себестоимость"),
        QStringLiteral("Маржа"),
        QStringLiteral("Маржа на одну продажу"),
        QStringLiteral("Группа по выручке"),
        QStringLiteral("Группа по продажам"),
        QStringLiteral("Группа по марже"),
        QStringLiteral("Продано раньше"),
        QStringLiteral("Выручка раньше"),
        QStringLiteral("Что сделать"),
        QStringLiteral("Заказали снова,\u00A0%"),
        QStringLiteral("Заказали снова, гостей"),
        QStringLiteral("Гостей в расчёте"),
        QStringLiteral("Заказали снова по категории,\u00A0%"),
        QStringLiteral("Группа XYZ"),
        QStringLiteral("Вариация продаж по неделям,\u00A0%"),
    };
}
// Two codes are looked up, and whatever else comes in, an empty string included, gets the margin
// label. A new code therefore needs its own entry, or it will read as margin without any error.
QString ReportsTexts::abcBy(const QString& code) const {
    static const TextMap labels{
        {QStringLiteral("revenue"), QStringLiteral("По выручке")},
        {QStringLiteral("quantity"), QStringLiteral("По продажам")},
    };
    return labels.value(code).value_or(QStringLiteral("По марже"));
}
QString ReportsTexts::abcGroupsBy(const QString& code) const {
    static const TextMap labels{
        {QStringLiteral("revenue"), QStringLiteral("Группы по выручке")},
        {QStringLiteral("quantity"), QStringLiteral("Группы по продажам")},
    };
    return labels.value(code).value_or(QStringLiteral("Группы по марже"));
}
// The words are in the genitive because they follow a share, as in "80 % выручки". They suit the
// basis argument of menuNote and would not work as standalone labels.
QString ReportsTexts::shareOf(const QString& code) const {
    static const TextMap labels{
        {QStringLiteral("revenue"), QStringLiteral("выручки")},
        {QStringLiteral("quantity"), QStringLiteral("продаж")},
    };
    return labels.value(code).value_or(QStringLiteral("маржи"));
}

// Returns six lines in display order. The shares a, b and c come as bare numbers, since the
// percent signs are added here: 80, 15 and 5 with basis "выручки" open with "Группа A: позиции,
// которые дают 80 % выручки". The guest noun follows "Меньше" and so takes genitive forms: "гостя"
// for 21, "гостей" for 3 or 20. That is why its forms differ from those in guests.
QStringList ReportsTexts::menuNote(const QString& a, const QString& b, const QString& c, const QString& basis,
                                   int days, int minGuests) const {
    // Built once because the same span appears twice in the repeat-order line: as the time a guest
    // has to come back, and as the tail of the period whose first orders are left out.
    const QString window = textsCount(days) + u' ' + daysWord(days);
    return {
        QStringLiteral("Группа A: позиции, которые дают ") + a + QStringLiteral(" % ") + basis,
        QStringLiteral("Группа B: следующие ") + b + QStringLiteral("\u00A0%"),
        QStringLiteral("Группа C: остальные ") + c + QStringLiteral("\u00A0%"),
        QStringLiteral("Рядом то, что было за прошлый период той же длины"),
        QStringLiteral("Что сделать: по продажам и марже на одну продажу, сравнение внутри категории"),
        QStringLiteral("Заказали снова: сколько гостей заказали позицию ещё раз в течение ") + window +
            QStringLiteral(" после первого заказа за период. Гости, впервые заказавшие её в последние ") +
            window +
            QStringLiteral(
                " периода, не считаются: они ещё не успели. Заказы без гостя не считаются. Меньше ") +
            textsCount(minGuests) + u' ' +
            plural(minGuests, QStringLiteral("гостя"), QStringLiteral("гостей"), QStringLiteral("гостей")) +
            QStringLiteral(": мало данных"),
    };
}
// The second number is an increment and not a running total: 80 and 15 give "A до 80 %, B ещё 15
// %", so B ends at 95 % and C takes the last 5 %.
QString ReportsTexts::abcThresholds(const QString& a, const QString& b) const {
    return QStringLiteral("A до ") + a + QStringLiteral(" %, B ещё ") + b + QStringLiteral("\u00A0%");
}
// Joins ready pieces, with extra as the one optional part: when it is empty, its comma goes too.
// The other pieces are not checked, so an empty one leaves its separators behind. Lowercasing
// repeat turns "Мало данных" into "заказали снова мало данных", but it also lowers any other
// capitals in that text.
QString ReportsTexts::menuRowSubtitle(const QString& groups, const QString& advice, const QString& perSale,
                                      const QString& sold, const QString& soldBefore, const QString& repeat,
                                      const QString& extra) const {
    return groups + QStringLiteral(" · ") + advice + QStringLiteral(", ") + perSale +
           QStringLiteral(" · продано ") + sold + QStringLiteral(", раньше ") + soldBefore +
           QStringLiteral(" · заказали снова ") + repeat.toLower() +
           (extra.isEmpty() ? QString() : QStringLiteral(", ") + extra);
}
// The comparison follows a comma, so it should start in lower case, as categoryAverage and
// oneInCategory do: "на продажу 300, в среднем по категории 250".
QString ReportsTexts::perSale(const QString& amount, const QString& comparison) const {
    return QStringLiteral("на продажу ") + amount + QStringLiteral(", ") + comparison;
}
QString ReportsTexts::categoryAverage(const QString& amount) const {
    return QStringLiteral("в среднем по категории ") + amount;
}
// The text is what the reader sees, while count only selects the noun form. Both must come from
// the same number: "21" with 21 gives "21 гость", "3" with 3 gives "3 гостя".
QString ReportsTexts::guests(const QString& countText, qint64 count) const {
    return countText + u' ' +
           plural(count, QStringLiteral("гость"), QStringLiteral("гостя"), QStringLiteral("гостей"));
}
QString ReportsTexts::repeatedOf(const QString& repeated, const QString& total) const {
    return repeated + QStringLiteral(" из ") + total;
}
QString ReportsTexts::byCategory(const QString& share) const {
    return QStringLiteral("по категории ") + share;
}
// Longer is meant strictly. By the rule in menuNote, first orders in the last days of the period
// are not counted, so a period no longer than that window would leave nobody to count.
QString ReportsTexts::repeatNeedsLonger(int days) const {
    return QStringLiteral("Кто заказал снова, видно за период длиннее ") + textsCount(days) + u' ' +
           daysWord(days);
}
// The minimum of 4 is written into the sentence, and weeks is just the current number of full
// weeks. A changed minimum has to be edited here by hand.
QString ReportsTexts::xyzNeedsWeeks(int weeks) const {
    return QStringLiteral("XYZ считается за период от 4 полных недель. Сейчас полных недель: ") +
           textsCount(weeks);
}
// The noun after "по" is in the dative: "по 21 неделе", "по 4 неделям". The limits x and y come
// without a percent sign, which is added here.
QString ReportsTexts::xyzNote(const QString& x, const QString& y, int weeks) const {
    return QStringLiteral("XYZ: насколько ровно позиция продаётся по ") + textsCount(weeks) + u' ' +
           plural(weeks, QStringLiteral("неделе"), QStringLiteral("неделям"), QStringLiteral("неделям")) +
           QStringLiteral(
               " периода. Вариация: отклонение продаж недели от среднего, в процентах от среднего. X до ") +
           x + QStringLiteral(" %, Y до ") + y + QStringLiteral(" %, Z больше");
}
QString ReportsTexts::xyzOfRow(const QString& group) const {
    return QStringLiteral("XYZ ") + group;
}
QString ReportsTexts::xyzVariation(const QString& share) const {
    return QStringLiteral("вариация ") + share;
}
// Includes the limit itself: 30 reads as "30 дней и дольше", whereas noSalesLonger says more than
// 30. Choose between them by how the boundary day is treated.
QString ReportsTexts::unsoldTitle(int days) const {
    return QStringLiteral("Не продаются ") + textsCount(days) + u' ' + daysWord(days) +
           QStringLiteral(" и дольше");
}
QString ReportsTexts::noSalesLonger(int days) const {
    return QStringLiteral("нет продаж больше ") + daysShort(days);
}
QString ReportsTexts::earlierThan(int days) const {
    return QStringLiteral("Раньше ") + daysShort(days);
}
// The abbreviation fits any number, so no word form is chosen. noSalesLonger and earlierThan build
// on it, and a change here shows in both.
QString ReportsTexts::daysShort(int days) const {
    return textsCount(days) + QStringLiteral(" дн.");
}
QString ReportsTexts::hoursShort(int hours) const {
    return textsCount(hours) + QStringLiteral(" ч");
}
QString ReportsTexts::moreThan(const QString& value) const {
    return QStringLiteral("Больше ") + value;
}
QString ReportsTexts::stopTitle(int hours) const {
    return QStringLiteral("В стоп-листе дольше ") + hoursShort(hours);
}
// The date is inserted unchanged, so it must already be in a form that reads well after "с".
QString ReportsTexts::since(const QString& date) const {
    return QStringLiteral("с ") + date;
}
QString ReportsTexts::lastSaleOn(const QString& date) const {
    return QStringLiteral("последняя продажа ") + date;
}
QString ReportsTexts::lastSaleTitle(const QString& item) const {
    return item + QStringLiteral(": последняя продажа");
}
QString ReportsTexts::ofRevenue(const QString& share) const {
    return share + QStringLiteral(" выручки");
}
