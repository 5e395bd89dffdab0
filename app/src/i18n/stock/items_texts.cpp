/*
 * Supplies the Russian interface texts for the stock item list and item card. Most methods return
 * a fixed literal; the rest join literals with names, quantities or counts from the caller, or
 * turn a kind or unit code into words through a local table. Nothing here keeps state between
 * calls except those constant tables, so methods can be called in any order. Several texts quote
 * one another or state a rule about input and stock, so a change to one wording or rule may need a
 * matching change elsewhere.
 */
#include "i18n/stock/items_texts.h"

#include "i18n/common/strings.h"

QString ItemsTexts::tabTitle() const {
    return QStringLiteral("Позиции");
}
// This word is quoted inside emptyListStart, which tells the user to press «Позиция». Rename both
// together, or the hint will point to a button that is not on the screen.
QString ItemsTexts::newItemButton() const {
    return QStringLiteral("Позиция");
}
QString ItemsTexts::newItemTitle() const {
    return QStringLiteral("Новая позиция номенклатуры");
}
QString ItemsTexts::newItemNote() const {
    return QStringLiteral("ещё не сохранено");
}
QString ItemsTexts::searchHint() const {
    return QStringLiteral("Название или штрихкод");
}
QString ItemsTexts::kindFilter() const {
    return QStringLiteral("Вид позиции");
}
QString ItemsTexts::allKindsOption() const {
    return QStringLiteral("Все виды");
}
QString ItemsTexts::loadingItems() const {
    return QStringLiteral("Загружаем номенклатуру");
}
QString ItemsTexts::emptyListStart() const {
    return QStringLiteral("Позиций пока нет. Нажмите «Позиция», чтобы добавить первую");
}
// Unlike emptyListStart, this leaves out the instruction to press the button, so it fits a view
// where adding an item is not offered. noMatches covers the other case, where a search or filter
// gives no result.
QString ItemsTexts::emptyList() const {
    return QStringLiteral("Позиций пока нет");
}
QString ItemsTexts::noMatches() const {
    return QStringLiteral("Ничего не нашлось");
}
// minLevelHelp quotes this mark word for word when it explains what happens below the minimum, so
// the two must stay equal.
QString ItemsTexts::markLow() const {
    return QStringLiteral("Заканчивается");
}
QString ItemsTexts::markOut() const {
    return QStringLiteral("Нет на складе");
}
QString ItemsTexts::markCounting() const {
    return QStringLiteral("Идёт инвентаризация");
}
QString ItemsTexts::markUnused() const {
    return QStringLiteral("Не в работе");
}
QString ItemsTexts::pickTitle() const {
    return QStringLiteral("Выберите позицию");
}
QString ItemsTexts::pickText() const {
    return QStringLiteral(
        "Здесь откроется карточка: название, фасовки поставщика, минимальный остаток, партии и движения");
}
QString ItemsTexts::barcode() const {
    return QStringLiteral("Штрихкод");
}
QString ItemsTexts::barcodeHelp() const {
    return QStringLiteral("Введите или отсканируйте сканером");
}
QString ItemsTexts::createWithBarcode() const {
    return QStringLiteral("Создать позицию с этим штрихкодом");
}
QString ItemsTexts::createItem() const {
    return QStringLiteral("Создать позицию");
}
QString ItemsTexts::newCardNote() const {
    return QStringLiteral("Введите название, выберите вид и единицу");
}
QString ItemsTexts::readOnlyNote() const {
    return QStringLiteral("Позицию меняет тот, кто ведёт техкарты. Вам карточка доступна для просмотра");
}
QString ItemsTexts::nameLabel() const {
    return QStringLiteral("Название");
}
QString ItemsTexts::nameHelp() const {
    return QStringLiteral("Как в накладной поставщика, например «Мука высший сорт»");
}
QString ItemsTexts::nameRequired() const {
    return QStringLiteral("Введите название");
}
QString ItemsTexts::nameKkLabel() const {
    return QStringLiteral("Название (қаз.)");
}
// Promises that an empty Kazakh name falls back to the Russian one, so an empty field is valid
// here, while nameRequired asks for the main name.
QString ItemsTexts::nameKkHelp() const {
    return QStringLiteral("Для списков склада на казахском. Пусто: покажем русское");
}
QString ItemsTexts::kindLabel() const {
    return QStringLiteral("Вид");
}
QString ItemsTexts::kindHint() const {
    return QStringLiteral(
        "Сырьё: покупаемые продукты. Полуфабрикат: продукт собственного производства по техкарте. Упаковка "
        "уходит с заказом. Расходные материалы: перчатки, моющие средства");
}
QString ItemsTexts::unitLabel() const {
    return QStringLiteral("Единица учёта");
}
// Warns before creation that the unit is permanent. fixedNote gives the reason afterwards and the
// way round it: create a new item and substitute it in the recipes.
QString ItemsTexts::unitHint() const {
    return QStringLiteral("В этой единице идут остаток и техкарты. Потом её не поменять");
}
QString ItemsTexts::fixedNote() const {
    return QStringLiteral("Вид и единица не меняются: в них идёт вся история остатков и техкарт. Нужна "
                          "другая единица: создайте новую позицию и замените ею эту в техкартах");
}
QString ItemsTexts::groupLabel() const {
    return QStringLiteral("Категория");
}
QString ItemsTexts::groupHelp() const {
    return QStringLiteral("Для порядка в списках склада");
}
QString ItemsTexts::shelfLife() const {
    return QStringLiteral("Срок годности, дней");
}
QString ItemsTexts::shelfLifeHelp() const {
    return QStringLiteral("Приход сам предложит дату «годен до». Пусто: без срока");
}
// States the accepted range with both ends included: 1 and 3650 pass, 0 and 3651 do not. The check
// on the field must use the same limits. An empty field is a separate case, which shelfLifeHelp
// describes as having no term.
QString ItemsTexts::shelfLifeInvalid() const {
    return QStringLiteral("Целое число дней от 1 до 3650");
}
// Zero is refused as well as negative numbers, because the absence of a minimum is expressed by an
// empty field, as minLevelHelp says. The example uses a decimal comma.
QString ItemsTexts::minLevelInvalid() const {
    return QStringLiteral("Число больше нуля, например 2,5");
}
// Fits only after a save was rejected because of someone else's change and the field already shows
// the newer value. Shown before that value is loaded, the text would mislead the user about what
// they are checking.
QString ItemsTexts::minLevelChangedElsewhere() const {
    return QStringLiteral("Минимум только что изменил кто-то другой, поэтому ваш не сохранён. Здесь уже "
                          "новое значение: проверьте его и измените, если нужно");
}
QString ItemsTexts::trackExpiry() const {
    return QStringLiteral("Следить за сроком годности");
}
// Describes the order in which lots are used up, nearest expiry first. lotsNote repeats the same
// rule beside the lot list, so a change in that order affects both texts.
QString ItemsTexts::trackExpiryHelp() const {
    return QStringLiteral("В приходе указывают «годен до». Первой уходит партия с ближайшим сроком");
}
QString ItemsTexts::trackLot() const {
    return QStringLiteral("Вести по партиям");
}
QString ItemsTexts::trackLotHelp() const {
    return QStringLiteral("Каждый приход становится партией: видно, из какой поставки остаток");
}
QString ItemsTexts::balanceRule() const {
    return QStringLiteral("Остаток меняют только документы: приход, списание, перемещение, инвентаризация");
}
// During a blind count the balance is withheld until approval, so this text stands in for the
// figures instead of accompanying them.
QString ItemsTexts::countingNote() const {
    return QStringLiteral("Идёт инвентаризация вслепую: остаток откроется, когда её утвердят");
}
// Means that the warehouse has no movements for the item at all, which is different from a balance
// that has dropped to zero; markOut words that second state.
QString ItemsTexts::noStockYet() const {
    return QStringLiteral("Движений по этому складу ещё не было: остаток появится после первого прихода");
}
QString ItemsTexts::onHand() const {
    return QStringLiteral("Остаток");
}
QString ItemsTexts::reserved() const {
    return QStringLiteral("В резерве");
}
QString ItemsTexts::available() const {
    return QStringLiteral("Свободно");
}
QString ItemsTexts::stockValue() const {
    return QStringLiteral("Сумма остатка");
}
QString ItemsTexts::avgCost() const {
    return QStringLiteral("Себестоимость единицы");
}
QString ItemsTexts::openMovements() const {
    return QStringLiteral("Все движения");
}
QString ItemsTexts::movementsTitle() const {
    return QStringLiteral("Последние движения");
}
QString ItemsTexts::lotsTitle() const {
    return QStringLiteral("Партии");
}
QString ItemsTexts::lotsNote() const {
    return QStringLiteral("Первой уходит партия с ближайшим сроком");
}
QString ItemsTexts::packagesTitle() const {
    return QStringLiteral("Фасовки поставщика");
}
// Entering a new quantity for an existing package replaces the old one for later use, while posted
// documents keep the quantity they were made with. For example, changing a sack from 25 to 20 does
// not alter a receipt already posted with 25.
QString ItemsTexts::packagesNote() const {
    return QStringLiteral("Нужны, если поставщик привозит коробками или мешками. Новое число той же фасовки "
                          "заменяет прежнее, проведённые документы хранят своё");
}
QString ItemsTexts::package() const {
    return QStringLiteral("Фасовка");
}
QString ItemsTexts::packageHelp() const {
    return QStringLiteral("Фасовка поставщика: коробка, мешок, банка");
}
QString ItemsTexts::packageNewHelp() const {
    return QStringLiteral("Необязательно. Нужна, если поставщик привозит коробками или мешками");
}
QString ItemsTexts::pickPackage() const {
    return QStringLiteral("Выберите фасовку");
}
QString ItemsTexts::noPackage() const {
    return QStringLiteral("Без фасовки");
}
QString ItemsTexts::addPackage() const {
    return QStringLiteral("Добавить фасовку");
}
QString ItemsTexts::packageHoldsHelp() const {
    return QStringLiteral("Например 25 для мешка на 25 кг");
}
QString ItemsTexts::packageHoldsRequired() const {
    return QStringLiteral("Укажите, сколько в одной фасовке, например 25");
}
QString ItemsTexts::usageTitle() const {
    return QStringLiteral("Где используется");
}
QString ItemsTexts::usageNote() const {
    return QStringLiteral("Замена ставит другую позицию во все техкарты сразу, с выбранного дня");
}
QString ItemsTexts::openUsage() const {
    return QStringLiteral("Техкарты и замена");
}
QString ItemsTexts::notUsed() const {
    return QStringLiteral("В техкартах пока не используется");
}
QString ItemsTexts::remove() const {
    return QStringLiteral("Убрать из работы");
}
// Removal is described as reversible: the item leaves the pickers, but its balance, movements and
// history remain. returnItem and returnTitle word the way back.
QString ItemsTexts::removeNote() const {
    return QStringLiteral("Позиция пропадёт из выбора в приходной накладной и техкартах. Остаток, движения и "
                          "история останутся. Вернуть можно в любой момент");
}
QString ItemsTexts::removeReasonHint() const {
    return QStringLiteral("Например: больше не закупаем");
}
QString ItemsTexts::unusedNotice() const {
    return QStringLiteral("Не в работе: в приходе и техкартах его не предлагают");
}
QString ItemsTexts::returnItem() const {
    return QStringLiteral("Вернуть в работу");
}
QString ItemsTexts::returnReasonHint() const {
    return QStringLiteral("Например: снова закупаем");
}
// Takes the kind name from the shared Russian stock strings and not from the table in kind below,
// so a changed kind name may have to be edited in both places.
QString ItemsTexts::kindOption(const QString& kind) const {
    return stringsFor(QStringLiteral("ru")).stock().itemType(kind);
}
QString ItemsTexts::unused(int count) const {
    return QStringLiteral("Не в работе: ") + textsCount(count);
}
// Putting the label before the number avoids Russian plural endings: label «Упаковка» with count 5
// reads as the label, a colon and 5, and the same form works for 1 or 2. The other count texts
// follow this pattern.
QString ItemsTexts::countOf(const QString& label, int count) const {
    return label + QStringLiteral(": ") + textsCount(count);
}
QString ItemsTexts::barcodeNotFound(const QString& code) const {
    return QStringLiteral("Позиции со штрихкодом ") + code + QStringLiteral(" нет");
}

// Matches the code exactly as written, upper case included. The table is static, so it is built on
// the first call and reused afterwards. A code outside the four entries falls back to an empty
// string, which leaves the label blank instead of showing the raw code.
QString ItemsTexts::kind(const QString& kind) const {
    static const QHash<QString, QString> table{
        {QStringLiteral("RAW"), QStringLiteral("Сырьё")},
        {QStringLiteral("SEMI_FINISHED"), QStringLiteral("Полуфабрикат")},
        {QStringLiteral("PACKAGING"), QStringLiteral("Упаковка")},
        {QStringLiteral("CONSUMABLE"), QStringLiteral("Расходные материалы")},
    };
    return textsLookup(table, kind, QString());
}

// Only grams and millilitres have entries; every other code, including an empty one, is worded as
// pieces. A new unit therefore needs its own entry here and in countedIn, otherwise it would be
// shown as pieces without any error.
QString ItemsTexts::unitName(const QString& unit) const {
    static const QHash<QString, QString> table{
        {QStringLiteral("g"), QStringLiteral("Граммы")},
        {QStringLiteral("ml"), QStringLiteral("Миллилитры")},
    };
    return textsLookup(table, unit, QStringLiteral("Штуки"));
}

QString ItemsTexts::countedIn(const QString& unit) const {
    static const QHash<QString, QString> table{
        {QStringLiteral("g"), QStringLiteral("единица учёта: граммы")},
        {QStringLiteral("ml"), QStringLiteral("единица учёта: миллилитры")},
    };
    return textsLookup(table, unit, QStringLiteral("единица учёта: штуки"));
}

// The unit word is appended unchanged, so the caller supplies it ready for display, not as a code
// to be translated: «кг» gives «Минимальный остаток, кг». noPackages and packageHolds treat their
// argument the same way, and in noPackages it follows the preposition «в», so its form must read
// correctly there.
QString ItemsTexts::minLevel(const QString& unitWord) const {
    return QStringLiteral("Минимальный остаток, ") + unitWord;
}
// The warehouse name opens the text as a sentence of its own, because the minimum applies to that
// warehouse. An empty name would leave the text starting with a full stop.
QString ItemsTexts::minLevelHelp(const QString& warehouseName) const {
    return warehouseName +
           QStringLiteral(". Когда остаток ниже, позиция помечается «Заканчивается». Пусто: без минимума");
}
QString ItemsTexts::stockTitle(const QString& warehouseName) const {
    return QStringLiteral("На складе: ") + warehouseName;
}
QString ItemsTexts::noPackages(const QString& unitWord) const {
    return QStringLiteral("Фасовок нет: поступление вводится в ") + unitWord;
}
QString ItemsTexts::packageHolds(const QString& unitWord) const {
    return QStringLiteral("Сколько в одной, ") + unitWord;
}
// Here unit is the name of the package, and quantity is already formatted with its measure:
// «мешок» and «25 кг» give «1 мешок = 25 кг».
QString ItemsTexts::packageLine(const QString& unit, const QString& quantity) const {
    return QStringLiteral("1 ") + unit + QStringLiteral(" = ") + quantity;
}
QString ItemsTexts::usedInRecipes(int count) const {
    return QStringLiteral("В техкартах: ") + textsCount(count);
}
// Starts in lower case, as does usedInPackaging, so both can continue a line opened by
// usedInRecipes. Used alone, either would begin without a capital letter.
QString ItemsTexts::usedInAddons(int count) const {
    return QStringLiteral("в добавках: ") + textsCount(count);
}
QString ItemsTexts::usedInPackaging(int count) const {
    return QStringLiteral("в упаковке блюд: ") + textsCount(count);
}
// The name is joined by concatenation, not by placeholders, so a percent sign in it comes through
// unchanged. The guillemets keep the name in its base form, with no need to decline it;
// removedTitle and returnTitle do the same.
QString ItemsTexts::removeTitle(const QString& name) const {
    return QStringLiteral("Убрать «") + name + QStringLiteral("» из работы?");
}
QString ItemsTexts::removedTitle(const QString& name) const {
    return QStringLiteral("«") + name + QStringLiteral("» убрано из работы");
}
QString ItemsTexts::returnTitle(const QString& name) const {
    return QStringLiteral("Вернуть «") + name + QStringLiteral("» в работу?");
}
