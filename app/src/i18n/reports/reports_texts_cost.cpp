/*
 * Builds the Russian wording for the cost, purchases and supplier price reports. Some methods
 * return a fixed literal or a list of column headings, some turn a code into a label with a
 * fallback, and the rest join fragments around strings passed in by the caller. Money, quantities
 * and dates arrive as ready text and are inserted as they are, while integer counts go through
 * textsCount. The only state is the constant label tables, filled on first use, so calls can come
 * in any order. ReportsTextsKk repeats these signatures, codes and column orders, so the two must
 * change together.
 */
#include "i18n/reports/reports_texts.h"

#include "format/display_forms.h"

// Ties the percent sign to its number so that a line can't break between them: "31,5 %" with a
// plain space comes back with U+00A0 in its place. Text with no plain space before the sign is
// returned unchanged.
QString ReportsTexts::_pctTogether(const QString& share) {
    // QString::replace edits the string in place, so it runs on a copy and the caller's share
    // stays as it was.
    QString out = share;
    return out.replace(QStringLiteral(" %"), QStringLiteral("\u00A0%"));
}

QString ReportsTexts::costShare() const {
    return QStringLiteral("Себестоимость, % выручки");
}
// Doubles as the colour key of the chart: the band is the goal and a red column is a day above it.
// Recolouring the chart means rewording this note.
QString ReportsTexts::costByDayNote() const {
    return QStringLiteral(
        "Цветная полоса: цель сети, красный столбец выше цели. Нажмите на день, чтобы открыть его заказы");
}
QString ReportsTexts::whyChangedNote() const {
    // The adjacent literals become one string at compile time. The space after the last word of
    // the first one must stay, or that word and the ₸ sign run together.
    return QStringLiteral("Сравнение с прошлым периодом той же длины по позициям, проданным в обоих. Сумма в "
                          "₸ при объёме продаж этого периода");
}
QString ReportsTexts::sameVolume() const {
    return QStringLiteral("при том же объёме продаж, что в периоде");
}
QString ReportsTexts::portionNote() const {
    return QStringLiteral("Себестоимость порции в периоде и раньше");
}
QString ReportsTexts::purchasesNote() const {
    return QStringLiteral("проведённые приёмки по дню приёмки");
}
QString ReportsTexts::discrepanciesNote() const {
    return QStringLiteral("Что записали при приёмке: не совпало с накладной, отказ, цена не как в заказе");
}
QString ReportsTexts::supplierPricesNote() const {
    return QStringLiteral("Цена до периода и последняя в периоде. Нажмите на строку, чтобы открыть приёмки");
}
// Tells the reader that deliveries at or below the opening price add nothing to the loss. With an
// opening price of 100, deliveries at 110 and 90 leave only the first in this sum.
QString ReportsTexts::priceLossNote() const {
    return QStringLiteral("только поставки дороже начальной цены");
}
// The counterpart of priceLossNote: savings are shown beside the loss and not netted against it.
// The wording holds only as long as the two sums are calculated separately.
QString ReportsTexts::priceDecreaseNote() const {
    return QStringLiteral("поставки дешевле начальной, из потерь не вычитается");
}
// The 30 is part of the sentence, not a parameter, so a different window length needs new text in
// both languages.
QString ReportsTexts::last30() const {
    return QStringLiteral("за последние 30 дней");
}
QString ReportsTexts::noCauses() const {
    return QStringLiteral("Цены продуктов и нормы техкарт не менялись");
}
QString ReportsTexts::noReceiptsPeriod() const {
    return QStringLiteral("За период приёмок нет");
}
QString ReportsTexts::noDiscrepancies() const {
    return QStringLiteral("Расхождений нет");
}
QString ReportsTexts::noCheaper() const {
    return QStringLiteral("Дешевле не нашлось");
}
QString ReportsTexts::allResolved() const {
    return QStringLiteral("все разобраны");
}
QString ReportsTexts::now() const {
    return QStringLiteral("Сейчас");
}
QString ReportsTexts::costFile() const {
    return QStringLiteral("Себестоимость");
}
QString ReportsTexts::boughtTotal() const {
    return QStringLiteral("Закуплено");
}
QString ReportsTexts::colQuantity() const {
    return QStringLiteral("Количество");
}
QString ReportsTexts::colStatus() const {
    return QStringLiteral("Статус");
}
QString ReportsTexts::colPrice() const {
    return QStringLiteral("Цена");
}
QString ReportsTexts::colHint() const {
    return QStringLiteral("Подсказка");
}
QString ReportsTexts::byCategories() const {
    return QStringLiteral("По категориям");
}
QString ReportsTexts::byItems() const {
    return QStringLiteral("По позициям");
}
QString ReportsTexts::cheaperElsewhere() const {
    return QStringLiteral("Дешевле у другого");
}
QString ReportsTexts::colBought() const {
    return QStringLiteral("Закуплено");
}
QString ReportsTexts::colChange() const {
    return QStringLiteral("Изменение");
}
QString ReportsTexts::colDiscrepancies() const {
    return QStringLiteral("Расхождения");
}
QString ReportsTexts::colEffect() const {
    return QStringLiteral("Эффект");
}
QString ReportsTexts::colExpectedCame() const {
    return QStringLiteral("Ждали, пришло");
}
QString ReportsTexts::colGrowth() const {
    return QStringLiteral("Рост");
}
QString ReportsTexts::colItem() const {
    return QStringLiteral("Позиция");
}
QString ReportsTexts::colLoss() const {
    return QStringLiteral("Потери");
}
QString ReportsTexts::colPortion() const {
    return QStringLiteral("Порция");
}
QString ReportsTexts::colProductAndSupplier() const {
    return QStringLiteral("Продукт и поставщик");
}
QString ReportsTexts::colReceipt() const {
    return QStringLiteral("Приёмка");
}
// Genitive plural, as the heading of a column of counts; colReceipt is the singular form for a
// single receipt.
QString ReportsTexts::colReceipts() const {
    return QStringLiteral("Приёмок");
}
QString ReportsTexts::colWhatWrong() const {
    return QStringLiteral("Что не так");
}
QString ReportsTexts::costByDay() const {
    return QStringLiteral("Доля себестоимости по дням");
}
QString ReportsTexts::costChange() const {
    return QStringLiteral("Изменение себестоимости");
}
QString ReportsTexts::costSold() const {
    return QStringLiteral("Себестоимость проданного");
}
QString ReportsTexts::discrepancies() const {
    return QStringLiteral("Расхождения приёмки");
}
QString ReportsTexts::earlier() const {
    return QStringLiteral("Раньше");
}
QString ReportsTexts::grown() const {
    return QStringLiteral("Подорожали");
}
// Singular, for a mark on one product, where grown is the plural that covers a group of them.
QString ReportsTexts::grownBadge() const {
    return QStringLiteral("Подорожал");
}
// Feminine, to agree with "позиция". newProductShort is masculine for "продукт", so the two can't
// be swapped or merged in Russian.
QString ReportsTexts::newItem() const {
    return QStringLiteral("новая");
}
QString ReportsTexts::newProduct() const {
    return QStringLiteral("новый продукт");
}
QString ReportsTexts::newProductShort() const {
    return QStringLiteral("новый");
}
QString ReportsTexts::normsChanged() const {
    return QStringLiteral("нормы изменились");
}
QString ReportsTexts::ordersWithItem() const {
    return QStringLiteral("Заказы с этой позицией");
}
QString ReportsTexts::priceDecrease() const {
    return QStringLiteral("Экономия на снижении цен");
}
QString ReportsTexts::priceLoss() const {
    return QStringLiteral("Потери от роста цен");
}
QString ReportsTexts::pricesFile() const {
    return QStringLiteral("Закупочные цены");
}
QString ReportsTexts::productPrice() const {
    return QStringLiteral("Цена продукта");
}
QString ReportsTexts::purchasesFile() const {
    return QStringLiteral("Закупки");
}
QString ReportsTexts::recipeNorms() const {
    return QStringLiteral("Нормы техкарты");
}
QString ReportsTexts::supplierPrices() const {
    return QStringLiteral("Цены у поставщиков");
}
// The verb is feminine because its unspoken subject is "себестоимость"; under a heading with
// another subject the form would be wrong.
QString ReportsTexts::whyChanged() const {
    return QStringLiteral("Почему изменилась");
}
// The list has no keys, so a heading belongs to its column by position alone: day, orders,
// revenue, cost, cost share. Moving an entry here means moving the values under it too.
QStringList ReportsTexts::costColumns() const {
    return {
        QStringLiteral("День"),
        QStringLiteral("Заказы"),
        QStringLiteral("Выручка"),
        QStringLiteral("Себестоимость"),
        QStringLiteral("Доля себестоимости,\u00A0%"),
    };
}
// Holds the four figures only. What a row stands for depends on the chosen cut, and
// purchasesCutColumn has the heading for that.
QStringList ReportsTexts::purchasesColumns() const {
    return {
        QStringLiteral("Приёмок"),
        QStringLiteral("Сумма"),
        QStringLiteral("Расхождений"),
        QStringLiteral("Сумма расхождений"),
    };
}
// Twelve headings laid out two to a source line; the order runs left to right and then down, so
// "Поставщик" is second and "Единица" third. The Kazakh list has the same order, one entry to a
// line.
QStringList ReportsTexts::pricesColumns() const {
    return {
        QStringLiteral("Продукт"),         QStringLiteral("Поставщик"),
        QStringLiteral("Единица"),         QStringLiteral("Цена до периода"),
        QStringLiteral("Цена сейчас"),     QStringLiteral("Рост,\u00A0%"),
        QStringLiteral("Закуплено"),       QStringLiteral("Сумма"),
        QStringLiteral("Потери от роста"), QStringLiteral("Экономия от снижения"),
        QStringLiteral("Дешевле у"),       QStringLiteral("Цена там"),
    };
}
// Only "prices" has its own label. Another code, an empty one included, gets the general purchases
// and discrepancies title, so a new view shows that title until it has an entry here.
QString ReportsTexts::purchasesView(const QString& code) const {
    static const TextMap labels{
        {QStringLiteral("prices"), QStringLiteral("Цены поставщиков")},
    };
    return labels.value(code).value_or(QStringLiteral("Закупки и расхождения"));
}
// The table is static and const: built on the first call and then shared by later ones. A code
// that is not in it falls back to the cut by day, which is why the day has no entry of its own.
QString ReportsTexts::purchasesCut(const QString& code) const {
    static const TextMap labels{
        {QStringLiteral("supplier"), QStringLiteral("По поставщикам")},
        {QStringLiteral("item"), QStringLiteral("По продуктам")},
    };
    return labels.value(code).value_or(QStringLiteral("По дням"));
}
// Must know the same codes as purchasesCut. If a cut were added there alone, its rows would stand
// under the heading "День".
QString ReportsTexts::purchasesCutColumn(const QString& code) const {
    static const TextMap labels{
        {QStringLiteral("supplier"), QStringLiteral("Поставщик")},
        {QStringLiteral("item"), QStringLiteral("Продукт")},
    };
    return labels.value(code).value_or(QStringLiteral("День"));
}
// Codes are matched in upper case as written here. Anything else reads as open, so an unfamiliar
// status looks like work still to be done rather than like a settled case.
QString ReportsTexts::discrepancyStatus(const QString& code) const {
    static const TextMap labels{
        {QStringLiteral("RESOLVED"), QStringLiteral("Разобрано")},
        {QStringLiteral("CLAIMED"), QStringLiteral("В работе")},
    };
    return labels.value(code).value_or(QStringLiteral("Открыто"));
}

// min and max come as bare numbers, since the text puts one percent sign after the pair, but
// previous brings its own. With "28", "32" and "31,5 %" the result is "цель от 28 до 32 %, раньше
// 31,5 %", with both signs held to their numbers by U+00A0.
QString ReportsTexts::costGoal(const QString& min, const QString& max, const QString& previous) const {
    return QStringLiteral("цель от ") + min + QStringLiteral(" до ") + max +
           QStringLiteral("\u00A0%, раньше ") + _pctTogether(previous);
}
// Spells the unit out as a word instead of using the sign, so min and max must be bare numbers
// here as well: "28" and "32" end the label with "цель от 28 до 32 процентов".
QString ReportsTexts::costChartLabel(const QString& min, const QString& max) const {
    return QStringLiteral("Доля себестоимости по дням, цель от ") + min + QStringLiteral(" до ") + max +
           QStringLiteral(" процентов");
}
// Adds no unit to value; whatever sign it needs must already be in the string.
QString ReportsTexts::costDayLabel(const QString& date, const QString& value) const {
    return date + QStringLiteral(": ") + value + QStringLiteral(", открыть заказы");
}
QString ReportsTexts::beforeWithStaff(const QString& before, const QString& staff) const {
    return QStringLiteral("раньше ") + before + QStringLiteral(", в том числе возвраты сотрудникам ") + staff;
}
QString ReportsTexts::revenueAndShare(const QString& revenue, const QString& share) const {
    return QStringLiteral("выручка ") + revenue + QStringLiteral(" · доля ") + share;
}
// The "было" part appears only when previous holds a value. An engaged optional with an empty
// string still prints ", было " with nothing after it, so a missing earlier cost has to be passed
// as nullopt.
QString ReportsTexts::portionSub(const QString& cost, const std::optional<QString>& previous,
                                 const QString& share) const {
    // The parentheses around the conditional are needed: + binds tighter than ?:, and without them
    // the joined text would become part of the condition.
    return QStringLiteral("порция ") + cost + (previous ? QStringLiteral(", было ") + *previous : QString()) +
           QStringLiteral(" · доля ") + share;
}
QString ReportsTexts::costGrewByRecipe(const QString& amount) const {
    return QStringLiteral("Себестоимость выросла на ") + amount + QStringLiteral(" из-за норм техкарты");
}
QString ReportsTexts::soldQty(const QString& quantity) const {
    return QStringLiteral("продано ") + quantity;
}
QString ReportsTexts::usedQty(const QString& quantity, const QString& unit) const {
    return QStringLiteral("ушло ") + quantity + u' ' + unit;
}
QString ReportsTexts::perUnit(const QString& price, const QString& unit) const {
    return price + QStringLiteral(" за ") + unit;
}
QString ReportsTexts::priceFor(const QString& product, const QString& price, const QString& unit) const {
    return product + QStringLiteral(": цена ") + price + QStringLiteral(" за ") + unit;
}
QString ReportsTexts::was(const QString& value) const {
    return QStringLiteral("было ") + value;
}
QString ReportsTexts::wasChange(const QString& before, const QString& change) const {
    return QStringLiteral("было ") + before + QStringLiteral(", ") + change;
}
QString ReportsTexts::receiptsOf(const QString& product) const {
    return product + QStringLiteral(": приёмки");
}
QString ReportsTexts::recipeOf(const QString& item) const {
    return item + QStringLiteral(": техкарта");
}
QString ReportsTexts::noRecipe(const QString& item) const {
    return item + QStringLiteral(": без техкарты");
}
QString ReportsTexts::approvedOn(const QString& date) const {
    return QStringLiteral("утверждена ") + date;
}
QString ReportsTexts::version(const QString& item, int number) const {
    return item + QStringLiteral(": версия ") + textsCount(number);
}
// The older number goes first: from 2 and to 3 give "версия 2, теперь 3". Both are int, so the
// compiler won't notice swapped arguments.
QString ReportsTexts::versionsMoved(int from, int to) const {
    return QStringLiteral("версия ") + textsCount(from) + QStringLiteral(", теперь ") + textsCount(to);
}
// Russian needs three noun forms, passed in the order one, few, many: 1 приёмка, 2 приёмки, 5
// приёмок. Changing their order would put wrong endings on the counts.
QString ReportsTexts::receiptsCount(int count) const {
    return textsCount(count) + u' ' +
           plural(count, QStringLiteral("приёмка"), QStringLiteral("приёмки"), QStringLiteral("приёмок"));
}
// The noun comes before the number in the genitive plural, which reads correctly with 1 as well as
// with 5, so no plural call is needed. unresolved avoids the problem in the same way.
QString ReportsTexts::discrepanciesOn(int count, const QString& amount) const {
    return QStringLiteral("расхождений ") + textsCount(count) + QStringLiteral(" на ") + amount;
}
QString ReportsTexts::unresolved(int count) const {
    return QStringLiteral("не разобрано ") + textsCount(count);
}
QString ReportsTexts::expectedCame(const QString& expected, const QString& came) const {
    return QStringLiteral("ждали ") + expected + QStringLiteral(", пришло ") + came;
}
// Joins just the two values, without the verbs that expectedCame adds, so the surrounding text or
// heading has to say which is which.
QString ReportsTexts::expectedAndCame(const QString& expected, const QString& came) const {
    return expected + QStringLiteral(" и ") + came;
}
QString ReportsTexts::receiptsOn(const QString& date) const {
    return QStringLiteral("Приёмки ") + date;
}
// threshold is a bare number because the sign is in the text: "5" gives "рост от 5 % за период".
QString ReportsTexts::grownNote(const QString& threshold) const {
    return QStringLiteral("рост от ") + threshold + QStringLiteral(" % за период");
}
// change goes into the brackets as it is, so its sign and unit must come with it: "500 ₸", "кг",
// "450 ₸" and "+11 %" give "500 ₸ за кг, было 450 ₸ (+11 %)".
QString ReportsTexts::priceSub(const QString& price, const QString& unit, const QString& before,
                               const QString& change) const {
    return price + QStringLiteral(" за ") + unit + QStringLiteral(", было ") + before + QStringLiteral(" (") +
           change + u')';
}
QString ReportsTexts::atSupplier(const QString& supplier, const QString& price) const {
    return QStringLiteral("У поставщика «") + supplier + QStringLiteral("» ") + price;
}
QString ReportsTexts::cheaperBy(const QString& amount) const {
    return QStringLiteral("дешевле на ") + amount;
}
// The supplier name is set in quotation marks and left uninflected, so a name of any gender or
// form fits the sentence. atSupplier and itemAtSupplier rely on the same device.
QString ReportsTexts::switchSupplier(const QString& supplier, const QString& price,
                                     const QString& saving) const {
    return QStringLiteral("Сменить поставщика на «") + supplier + QStringLiteral("» по ") + price +
           QStringLiteral(", экономия ") + saving;
}
QString ReportsTexts::itemAtSupplier(const QString& product, const QString& supplier) const {
    return product + QStringLiteral(", поставщик «") + supplier + QStringLiteral("»");
}
