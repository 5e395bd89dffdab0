/*
 * Gives the Kazakh wording for the same reports, with the method signatures, codes and column
 * order of the Russian ReportsTexts. Sentences are rebuilt rather than translated word by word:
 * inserted values often move to another place so that they need no case ending. Where a percentage
 * does need one, _pct adds it, and costGoal and grownNote both go through that helper. As in the
 * Russian texts, values arrive already formatted, counts pass through textsCount, and the constant
 * label tables are the only state.
 */
#include "i18n/reports/reports_texts_kk.h"

#include "i18n/kk_case.h"

// The ending after the sign belongs to the spoken word: "%-ы" is read as "пайызы", the share of
// the revenue.
QString ReportsTextsKk::costShare() const {
    return QStringLiteral("Өзіндік құн, түсімнің %-ы");
}
// Names the same colours as the Russian note, a band for the goal and red for a day above it, so
// both texts have to follow a change in the chart.
QString ReportsTextsKk::costByDayNote() const {
    return QStringLiteral(
        "Түсті жолақ: желі мақсаты, қызыл баған мақсаттан жоғары. Тапсырыстарын ашу үшін күнді басыңыз");
}
QString ReportsTextsKk::whyChangedNote() const {
    // Here the break between the literals falls after a word, and the trailing space of the first
    // one keeps "кезеңмен" and "салыстыру" apart.
    return QStringLiteral("Екі кезеңде де сатылған позициялар бойынша осындай ұзақтықтағы өткен кезеңмен "
                          "салыстыру. ₸ сомасы осы кезеңнің сатылым көлемімен");
}
QString ReportsTextsKk::sameVolume() const {
    return QStringLiteral("кезеңдегідей сатылым көлемімен");
}
QString ReportsTextsKk::portionNote() const {
    return QStringLiteral("Кезеңдегі және бұрынғы бір порцияның өзіндік құны");
}
QString ReportsTextsKk::purchasesNote() const {
    return QStringLiteral("өткізілген қабылдаулар, қабылдау күні бойынша");
}
QString ReportsTextsKk::discrepanciesNote() const {
    return QStringLiteral(
        "Қабылдау кезінде жазылғаны: жүкқұжатпен сәйкес келмеді, бас тарту, баға тапсырыстағыдай емес");
}
QString ReportsTextsKk::supplierPricesNote() const {
    return QStringLiteral("Кезеңге дейінгі және кезеңдегі соңғы баға. Қабылдауларды ашу үшін жолды басыңыз");
}
// Carries the same rule as the Russian note: "тек" limits the loss to deliveries dearer than the
// opening price.
QString ReportsTextsKk::priceLossNote() const {
    return QStringLiteral("тек бастапқы бағадан қымбат жеткізілімдер");
}
// Says that the saving is not taken off the loss. It must stay in step with priceLossNote, since
// together they explain why the two sums are separate.
QString ReportsTextsKk::priceDecreaseNote() const {
    return QStringLiteral("бастапқыдан арзан жеткізілімдер, шығыннан шегерілмейді");
}
// The period length is fixed in the text here too, so it must match the 30 in the Russian last30.
QString ReportsTextsKk::last30() const {
    return QStringLiteral("соңғы 30 күнде");
}
QString ReportsTextsKk::noCauses() const {
    return QStringLiteral("Өнім бағалары мен техкарта нормалары өзгерген жоқ");
}
QString ReportsTextsKk::noReceiptsPeriod() const {
    return QStringLiteral("Кезеңде қабылдау болмады");
}
QString ReportsTextsKk::noDiscrepancies() const {
    return QStringLiteral("Айырмашылық жоқ");
}
QString ReportsTextsKk::noCheaper() const {
    return QStringLiteral("Арзанырағы табылмады");
}
QString ReportsTextsKk::allResolved() const {
    return QStringLiteral("барлығы қаралды");
}
QString ReportsTextsKk::now() const {
    return QStringLiteral("Қазір");
}
QString ReportsTextsKk::costFile() const {
    return QStringLiteral("Өзіндік құн");
}
QString ReportsTextsKk::boughtTotal() const {
    return QStringLiteral("Сатып алынды");
}
QString ReportsTextsKk::colQuantity() const {
    return QStringLiteral("Саны");
}
QString ReportsTextsKk::colStatus() const {
    return QStringLiteral("Мәртебе");
}
QString ReportsTextsKk::colPrice() const {
    return QStringLiteral("Баға");
}
QString ReportsTextsKk::colHint() const {
    return QStringLiteral("Кеңес");
}
QString ReportsTextsKk::byCategories() const {
    return QStringLiteral("Санаттар бойынша");
}
// Uses the general word for positions, while colItem says "Мәзір позициясы" to make clear that a
// dish on the menu is meant and not a purchased product.
QString ReportsTextsKk::byItems() const {
    return QStringLiteral("Позициялар бойынша");
}
QString ReportsTextsKk::cheaperElsewhere() const {
    return QStringLiteral("Басқа жеткізушіде арзанырақ");
}
QString ReportsTextsKk::colBought() const {
    return QStringLiteral("Сатып алынды");
}
QString ReportsTextsKk::colChange() const {
    return QStringLiteral("Өзгеріс");
}
QString ReportsTextsKk::colDiscrepancies() const {
    return QStringLiteral("Айырмашылықтар");
}
QString ReportsTextsKk::colEffect() const {
    return QStringLiteral("Әсері");
}
QString ReportsTextsKk::colExpectedCame() const {
    return QStringLiteral("Күтілді, келді");
}
QString ReportsTextsKk::colGrowth() const {
    return QStringLiteral("Өсім");
}
QString ReportsTextsKk::colItem() const {
    return QStringLiteral("Мәзір позициясы");
}
QString ReportsTextsKk::colLoss() const {
    return QStringLiteral("Шығын");
}
QString ReportsTextsKk::colPortion() const {
    return QStringLiteral("Бір порция");
}
QString ReportsTextsKk::colProductAndSupplier() const {
    return QStringLiteral("Өнім және жеткізуші");
}
QString ReportsTextsKk::colReceipt() const {
    return QStringLiteral("Қабылдау");
}
// Adds "саны", number of, because a heading for a count can't be told from one for a single
// receipt by the noun's ending, as it can in Russian.
QString ReportsTextsKk::colReceipts() const {
    return QStringLiteral("Қабылдау саны");
}
QString ReportsTextsKk::colWhatWrong() const {
    return QStringLiteral("Не дұрыс емес");
}
QString ReportsTextsKk::costByDay() const {
    return QStringLiteral("Күндер бойынша өзіндік құн үлесі");
}
QString ReportsTextsKk::costChange() const {
    return QStringLiteral("Өзіндік құнның өзгерісі");
}
QString ReportsTextsKk::costSold() const {
    return QStringLiteral("Сатылғанның өзіндік құны");
}
QString ReportsTextsKk::discrepancies() const {
    return QStringLiteral("Қабылдау айырмашылықтары");
}
QString ReportsTextsKk::earlier() const {
    return QStringLiteral("Бұрын");
}
// A plural noun for the group of products that went up, while grownBadge is a verb form said of
// one product.
QString ReportsTextsKk::grown() const {
    return QStringLiteral("Қымбаттағандар");
}
QString ReportsTextsKk::grownBadge() const {
    return QStringLiteral("Қымбаттады");
}
QString ReportsTextsKk::newItem() const {
    return QStringLiteral("жаңа");
}
QString ReportsTextsKk::newProduct() const {
    return QStringLiteral("жаңа өнім");
}
// Same word as newItem, since Kazakh has no grammatical gender. The two methods stay separate
// because the Russian forms differ.
QString ReportsTextsKk::newProductShort() const {
    return QStringLiteral("жаңа");
}
QString ReportsTextsKk::normsChanged() const {
    return QStringLiteral("нормалар өзгерді");
}
QString ReportsTextsKk::ordersWithItem() const {
    return QStringLiteral("Осы позициясы бар тапсырыстар");
}
QString ReportsTextsKk::priceDecrease() const {
    return QStringLiteral("Баға төмендеуінен үнем");
}
QString ReportsTextsKk::priceLoss() const {
    return QStringLiteral("Баға өсімінен шығын");
}
QString ReportsTextsKk::pricesFile() const {
    return QStringLiteral("Сатып алу бағалары");
}
QString ReportsTextsKk::productPrice() const {
    return QStringLiteral("Өнім бағасы");
}
QString ReportsTextsKk::purchasesFile() const {
    return QStringLiteral("Сатып алу");
}
QString ReportsTextsKk::recipeNorms() const {
    return QStringLiteral("Техкарта нормалары");
}
QString ReportsTextsKk::supplierPrices() const {
    return QStringLiteral("Жеткізуші бағалары");
}
QString ReportsTextsKk::whyChanged() const {
    return QStringLiteral("Неге өзгерді");
}
// Position is the only link between a heading and its values, so the order must equal that of the
// Russian list: day, orders, revenue, cost, cost share. U+00A0 keeps the percent sign on the line
// of the last word.
QStringList ReportsTextsKk::costColumns() const {
    return {
        QStringLiteral("Күн"),
        QStringLiteral("Тапсырыстар"),
        QStringLiteral("Түсім"),
        QStringLiteral("Өзіндік құн"),
        QStringLiteral("Өзіндік құн үлесі,\u00A0%"),
    };
}
// Two pairs of count and sum, first for receipts and then for discrepancies. "саны" and "сома"
// tell them apart, and swapping entries would label money as a count.
QStringList ReportsTextsKk::purchasesColumns() const {
    return {
        QStringLiteral("Қабылдау саны"),
        QStringLiteral("Сома"),
        QStringLiteral("Айырмашылық саны"),
        QStringLiteral("Айырмашылық сомасы"),
    };
}
// Must keep the twelve positions of the Russian list. Growth is sixth, loss and saving are ninth
// and tenth, and the cheaper supplier comes right before the price there, which "Ондағы баға"
// refers back to.
QStringList ReportsTextsKk::pricesColumns() const {
    return {
        QStringLiteral("Өнім"),
        QStringLiteral("Жеткізуші"),
        QStringLiteral("Бірлік"),
        QStringLiteral("Кезеңге дейінгі баға"),
        QStringLiteral("Қазіргі баға"),
        QStringLiteral("Өсім,\u00A0%"),
        QStringLiteral("Сатып алынды"),
        QStringLiteral("Сома"),
        QStringLiteral("Өсімнен шығын"),
        QStringLiteral("Төмендеуден үнем"),
        QStringLiteral("Арзанырақ жеткізуші"),
        QStringLiteral("Ондағы баға"),
    };
}
// The key is the code and not display text, so it stays the same in both languages; only the label
// and the fallback are translated.
QString ReportsTextsKk::purchasesView(const QString& code) const {
    static const TextMap labels{
        {QStringLiteral("prices"), QStringLiteral("Жеткізуші бағалары")},
    };
    return labels.value(code).value_or(QStringLiteral("Сатып алу және айырмашылықтар"));
}
// Handles the same two codes as the Russian method and falls back to days for the rest, so a
// switch of language never changes which cut is named.
QString ReportsTextsKk::purchasesCut(const QString& code) const {
    static const TextMap labels{
        {QStringLiteral("supplier"), QStringLiteral("Жеткізушілер бойынша")},
        {QStringLiteral("item"), QStringLiteral("Өнімдер бойынша")},
    };
    return labels.value(code).value_or(QStringLiteral("Күндер бойынша"));
}
// Gives the singular noun for the heading of the grouping column, where purchasesCut gives the
// phrase "by suppliers" or "by products". Both tables need an entry for a new cut.
QString ReportsTextsKk::purchasesCutColumn(const QString& code) const {
    static const TextMap labels{
        {QStringLiteral("supplier"), QStringLiteral("Жеткізуші")},
        {QStringLiteral("item"), QStringLiteral("Өнім")},
    };
    return labels.value(code).value_or(QStringLiteral("Күн"));
}
// Codes other than the two listed read "Ашық", open, just as in Russian. A new status needs an
// entry in both languages, or the same record would be named differently in each.
QString ReportsTextsKk::discrepancyStatus(const QString& code) const {
    static const TextMap labels{
        {QStringLiteral("RESOLVED"), QStringLiteral("Қаралды")},
        {QStringLiteral("CLAIMED"), QStringLiteral("Жұмыста")},
    };
    return labels.value(code).value_or(QStringLiteral("Ашық"));
}

// Adds the sign and a case ending to a bare number: "32" with dat gives "32 %‑ға", "28" with abl
// gives "28 %‑дан". The ending follows the spoken word "пайыз" and not the number, so one form per
// case fits all values. Whatever is not dat gets the ablative, so a further case needs its own
// branch.
QString ReportsTextsKk::_pct(const QString& value, KkCase kase) {
    // U+00A0 and the non-breaking hyphen U+2011 hold number, sign and ending together; an ordinary
    // hyphen would let a line break leave the ending alone on the next line.
    return value + QStringLiteral("\u00A0%\u2011") +
           (kase == KkCase::dat ? QStringLiteral("ға") : QStringLiteral("дан"));
}

// The range is "from, ablative" and "up to, dative", the latter required by "дейін", so the two
// cases can't be swapped. "28", "32" and "31,5 %" give "мақсат: 28 %‑дан 32 %‑ға дейін, бұрын 31,5
// %". min and max must come without a sign, while previous brings its own.
QString ReportsTextsKk::costGoal(const QString& min, const QString& max, const QString& previous) const {
    return QStringLiteral("мақсат: ") + _pct(min, KkCase::abl) + u' ' + _pct(max, KkCase::dat) +
           QStringLiteral(" дейін, бұрын ") + _pctTogether(previous);
}
// Uses "between min and max percent" with the unit as a word, so the numbers need no endings and
// _pct is not called: "мақсат 28 және 32 пайыз аралығы".
QString ReportsTextsKk::costChartLabel(const QString& min, const QString& max) const {
    return QStringLiteral("Күндер бойынша өзіндік құн үлесі, мақсат ") + min + QStringLiteral(" және ") +
           max + QStringLiteral(" пайыз аралығы");
}
QString ReportsTextsKk::costDayLabel(const QString& date, const QString& value) const {
    return date + QStringLiteral(": ") + value + QStringLiteral(", тапсырыстарды ашу");
}
QString ReportsTextsKk::beforeWithStaff(const QString& before, const QString& staff) const {
    return QStringLiteral("бұрын ") + before +
           QStringLiteral(", оның ішінде қызметкерлерге сатылған қайтарымдар ") + staff;
}
QString ReportsTextsKk::revenueAndShare(const QString& revenue, const QString& share) const {
    return QStringLiteral("түсім ") + revenue + QStringLiteral(" · үлес ") + share;
}
QString ReportsTextsKk::portionSub(const QString& cost, const std::optional<QString>& previous,
                                   const QString& share) const {
    // The conditional stands in parentheses because + would otherwise be applied first. Without a
    // previous cost it yields an empty string, and the text goes straight from the portion cost to
    // the share.
    return QStringLiteral("бір порция ") + cost +
           (previous ? QStringLiteral(", бұрын ") + *previous : QString()) + QStringLiteral(" · үлес ") +
           share;
}
QString ReportsTextsKk::costGrewByRecipe(const QString& amount) const {
    return QStringLiteral("Техкарта нормаларына байланысты өзіндік құн ") + amount + QStringLiteral(" өсті");
}
QString ReportsTextsKk::soldQty(const QString& quantity) const {
    return QStringLiteral("сатылды ") + quantity;
}
QString ReportsTextsKk::usedQty(const QString& quantity, const QString& unit) const {
    return QStringLiteral("жұмсалды ") + quantity + u' ' + unit;
}
// The unit moves in front after a fixed "1", which leaves it in its base form whatever it is: "900
// ₸" and "кг" give "1 кг: 900 ₸". priceFor and priceSub are built the same way.
QString ReportsTextsKk::perUnit(const QString& price, const QString& unit) const {
    return QStringLiteral("1 ") + unit + QStringLiteral(": ") + price;
}
QString ReportsTextsKk::priceFor(const QString& product, const QString& price, const QString& unit) const {
    return product + QStringLiteral(": 1 ") + unit + QStringLiteral(" бағасы ") + price;
}
QString ReportsTextsKk::was(const QString& value) const {
    return QStringLiteral("бұрын ") + value;
}
QString ReportsTextsKk::wasChange(const QString& before, const QString& change) const {
    return QStringLiteral("бұрын ") + before + QStringLiteral(", ") + change;
}
QString ReportsTextsKk::receiptsOf(const QString& product) const {
    return product + QStringLiteral(": қабылдаулар");
}
QString ReportsTextsKk::recipeOf(const QString& item) const {
    return item + QStringLiteral(" техкартасы");
}
QString ReportsTextsKk::noRecipe(const QString& item) const {
    return item + QStringLiteral(": техкартасыз");
}
QString ReportsTextsKk::approvedOn(const QString& date) const {
    return QStringLiteral("бекітілді: ") + date;
}
// A number followed by a hyphen reads as an ordinal, so it stands before the noun: version 3 is
// "3-нұсқа".
QString ReportsTextsKk::version(const QString& item, int number) const {
    return item + QStringLiteral(": ") + textsCount(number) + QStringLiteral("-нұсқа");
}
// Both numbers carry the noun, because an ordinal with a hyphen can't stand alone. From 2 and to 3
// give "бұрын 2-нұсқа, енді 3-нұсқа".
QString ReportsTextsKk::versionsMoved(int from, int to) const {
    return QStringLiteral("бұрын ") + textsCount(from) + QStringLiteral("-нұсқа, енді ") + textsCount(to) +
           QStringLiteral("-нұсқа");
}
// A Kazakh noun stays singular after a numeral, so one form serves 1 and 5 alike and the plural
// helper of the Russian method is not needed.
QString ReportsTextsKk::receiptsCount(int count) const {
    return textsCount(count) + QStringLiteral(" қабылдау");
}
QString ReportsTextsKk::discrepanciesOn(int count, const QString& amount) const {
    return QStringLiteral("айырмашылық ") + textsCount(count) + QStringLiteral(", сомасы ") + amount;
}
QString ReportsTextsKk::unresolved(int count) const {
    return QStringLiteral("қаралмаған: ") + textsCount(count);
}
QString ReportsTextsKk::expectedCame(const QString& expected, const QString& came) const {
    return QStringLiteral("күтілді ") + expected + QStringLiteral(", келді ") + came;
}
QString ReportsTextsKk::expectedAndCame(const QString& expected, const QString& came) const {
    return expected + QStringLiteral(" және ") + came;
}
// The date comes first and the noun takes the possessive ending, the reverse of the Russian order;
// date is inserted without an ending of its own.
QString ReportsTextsKk::receiptsOn(const QString& date) const {
    return date + QStringLiteral(" қабылдаулары");
}
// "бастап" requires the ablative, hence abl: a threshold of "5" gives "кезеңдегі өсім 5 %‑дан
// бастап". A threshold that already had a sign would show it twice.
QString ReportsTextsKk::grownNote(const QString& threshold) const {
    return QStringLiteral("кезеңдегі өсім ") + _pct(threshold, KkCase::abl) + QStringLiteral(" бастап");
}
QString ReportsTextsKk::priceSub(const QString& price, const QString& unit, const QString& before,
                                 const QString& change) const {
    return QStringLiteral("1 ") + unit + QStringLiteral(": ") + price + QStringLiteral(", бұрын ") + before +
           QStringLiteral(" (") + change + u')';
}
// The case ending sits on "жеткізушісінде" after the quoted name, so the name itself is never
// inflected. switchSupplier does the same with "етіп".
QString ReportsTextsKk::atSupplier(const QString& supplier, const QString& price) const {
    return QStringLiteral("«") + supplier + QStringLiteral("» жеткізушісінде ") + price;
}
QString ReportsTextsKk::cheaperBy(const QString& amount) const {
    return amount + QStringLiteral(" арзанырақ");
}
QString ReportsTextsKk::switchSupplier(const QString& supplier, const QString& price,
                                       const QString& saving) const {
    return QStringLiteral("Жеткізушіні «") + supplier + QStringLiteral("» етіп ауыстырыңыз: бағасы ") +
           price + QStringLiteral(", үнем ") + saving;
}
QString ReportsTextsKk::itemAtSupplier(const QString& product, const QString& supplier) const {
    return product + QStringLiteral(", жеткізуші «") + supplier + QStringLiteral("»");
}
