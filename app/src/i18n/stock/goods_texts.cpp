/*
 * Supplies the Russian wording for the goods and stock pages: headings, buttons, hints, table
 * columns, and lines built around a value. Fixed texts take no arguments and return a literal.
 * Lines with parameters join literals with strings the caller has already formatted, while plain
 * counts go through textsCount first. Codes such as document types or order sources are looked up
 * in constant tables built on first use, and each lookup settles for itself what an unknown code
 * yields. The methods are const and change no state here, so they can be called in any order.
 */
#include "i18n/stock/goods_texts.h"

#include "format/display_forms.h"

QString GoodsTexts::groupReports() const {
    return QStringLiteral("Отчёты");
}
QString GoodsTexts::groupSettings() const {
    return QStringLiteral("Справочники");
}
QString GoodsTexts::secItems() const {
    return QStringLiteral("Номенклатура");
}
QString GoodsTexts::secSemis() const {
    return QStringLiteral("Полуфабрикаты");
}
QString GoodsTexts::secRecipes() const {
    return QStringLiteral("Технологические карты");
}
QString GoodsTexts::secBalances() const {
    return QStringLiteral("Остатки на складах");
}
QString GoodsTexts::secMovement() const {
    return QStringLiteral("Движение товаров");
}
QString GoodsTexts::secUsage() const {
    return QStringLiteral("Отчёт о вхождении");
}
QString GoodsTexts::secReasons() const {
    return QStringLiteral("Причины списания");
}
QString GoodsTexts::allNomenclature() const {
    return QStringLiteral("Вся номенклатура");
}
QString GoodsTexts::root() const {
    return QStringLiteral("Корень");
}
QString GoodsTexts::toRoot() const {
    return QStringLiteral("В корень");
}
QString GoodsTexts::newFolder() const {
    return QStringLiteral("Новая папка");
}
QString GoodsTexts::newSubfolder() const {
    return QStringLiteral("Новая вложенная папка");
}
QString GoodsTexts::folderName() const {
    return QStringLiteral("Название папки");
}
QString GoodsTexts::folderActions() const {
    return QStringLiteral("Действия с папкой");
}
QString GoodsTexts::moveToFolder() const {
    return QStringLiteral("Переместить в папку");
}
QString GoodsTexts::deleteFolder() const {
    return QStringLiteral("Удалить папку");
}
// Names the three actions of the folder's context menu in prose, so a change to that menu has to
// be repeated here.
QString GoodsTexts::treeHint() const {
    return QStringLiteral("Перетащите позицию или папку, чтобы переложить. Правый щелчок по папке: "
                          "переименовать, переместить, удалить.");
}
QString GoodsTexts::emptyFolder() const {
    return QStringLiteral("В папке пока ничего нет");
}
// A full sentence with its stop, like the one folderHolds builds for a folder that has contents;
// emptyFolder is the variant without the stop.
QString GoodsTexts::folderEmpty() const {
    return QStringLiteral("Папка пустая.");
}
// A promise to the user about what deletion leaves alone: balances, unit cost, recipe cards and
// documents. It must stay true of the delete operation itself.
QString GoodsTexts::deleteKeeps() const {
    return QStringLiteral("Остатки, себестоимость, техкарты и документы не меняются.");
}
// Quotes the button caption returned by undo() and states the 10 second limit as plain text.
// Neither is taken from code, so a new caption or another time limit must be written in here by
// hand.
QString GoodsTexts::deleteUndo() const {
    return QStringLiteral("Вернуть можно кнопкой «Отменить» 10 секунд. Удаление записывается в журнал.");
}
// Ends on a preposition because the target folder is expected to follow it; a stop or colon would
// break the phrase.
QString GoodsTexts::moveContentsTo() const {
    return QStringLiteral("Перенести всё содержимое в");
}
QString GoodsTexts::moveAndDelete() const {
    return QStringLiteral("Перенести и удалить");
}
QString GoodsTexts::searchAll() const {
    return QStringLiteral("Найти во всей номенклатуре");
}
QString GoodsTexts::searchShort() const {
    return QStringLiteral("Найти позицию");
}
QString GoodsTexts::inAll() const {
    return QStringLiteral("Во всей номенклатуре");
}
QString GoodsTexts::inFolder() const {
    return QStringLiteral("В этой папке");
}
// Starts in lower case, as do foundFolderHint, noPrice and noReceipts: these are fragments, not
// sentences.
QString GoodsTexts::foundAllHint() const {
    return QStringLiteral("во всех папках · строка открывает карточку");
}
QString GoodsTexts::foundFolderHint() const {
    return QStringLiteral("в этой папке и вложенных");
}
QString GoodsTexts::filterNoPrice() const {
    return QStringLiteral("Без цены");
}
QString GoodsTexts::filterNegative() const {
    return QStringLiteral("Отрицательный остаток");
}
// The same abbreviation is written out inside semisHint, usageIntro and elsewhere as part of
// longer literals, so changing it here alone leaves the texts inconsistent.
QString GoodsTexts::semiShort() const {
    return QStringLiteral("ПФ");
}
QString GoodsTexts::noPrice() const {
    return QStringLiteral("нет цены");
}
QString GoodsTexts::noReceipts() const {
    return QStringLiteral("нет поступлений");
}
QString GoodsTexts::cards() const {
    return QStringLiteral("Карточки");
}
QString GoodsTexts::noItems() const {
    return QStringLiteral("Позиций пока нет");
}
QString GoodsTexts::colName() const {
    return QStringLiteral("Наименование");
}
QString GoodsTexts::colArticle() const {
    return QStringLiteral("Артикул");
}
QString GoodsTexts::colUnit() const {
    return QStringLiteral("Единица");
}
QString GoodsTexts::colUnitCost() const {
    return QStringLiteral("Себестоимость единицы");
}
QString GoodsTexts::itemsFile() const {
    return QStringLiteral("Товары");
}
// Tells the reader two things about the figure: it is planned, built from the unit costs of the
// components including nested semi-finished goods, and dishes already sold keep the cost they had.
QString GoodsTexts::semisHint() const {
    return QStringLiteral("Плановая себестоимость: по себестоимости единицы входящих позиций, вложенные ПФ "
                          "тоже. Проданные блюда сохраняют свою себестоимость.");
}
QString GoodsTexts::addAndChange() const {
    return QStringLiteral("Добавить или изменить");
}
QString GoodsTexts::showDeleted() const {
    return QStringLiteral("Показать удалённые");
}
QString GoodsTexts::noRecipe() const {
    return QStringLiteral("нет техкарты");
}
QString GoodsTexts::colStatus() const {
    return QStringLiteral("Статус");
}
// Same words as the start of yieldLine, which adds the quantity; keep the two in step.
QString GoodsTexts::colYield() const {
    return QStringLiteral("Выход по техкарте");
}
QString GoodsTexts::colRecipeCost() const {
    return QStringLiteral("Себестоимость выхода");
}
QString GoodsTexts::statusActive() const {
    return QStringLiteral("Активен");
}
QString GoodsTexts::statusDeleted() const {
    return QStringLiteral("Удалён");
}
QString GoodsTexts::recipesSearch() const {
    return QStringLiteral("Найти техкарту по названию");
}
QString GoodsTexts::noRecipes() const {
    return QStringLiteral("Техкарт пока нет");
}
QString GoodsTexts::recipeNoActive() const {
    return QStringLiteral("Нет действующей версии");
}
QString GoodsTexts::allWarehouses() const {
    return QStringLiteral("Все склады");
}
QString GoodsTexts::onDate() const {
    return QStringLiteral("На дату");
}
QString GoodsTexts::modeSummary() const {
    return QStringLiteral("Сводно");
}
QString GoodsTexts::modeByWarehouse() const {
    return QStringLiteral("По складам");
}
// Shorter than filterNegative, though both speak of a balance below zero.
QString GoodsTexts::negativeOnly() const {
    return QStringLiteral("В минусе");
}
QString GoodsTexts::sortQty() const {
    return QStringLiteral("По количеству");
}
QString GoodsTexts::sortValue() const {
    return QStringLiteral("По сумме");
}
QString GoodsTexts::total() const {
    return QStringLiteral("Всего");
}
QString GoodsTexts::balancesFile() const {
    return QStringLiteral("Остатки");
}
QString GoodsTexts::balancesPrintTitle() const {
    return QStringLiteral("Остатки товаров на складе");
}
QString GoodsTexts::signedBy() const {
    return QStringLiteral("Составил");
}
QString GoodsTexts::checkedBy() const {
    return QStringLiteral("Проверил");
}
QString GoodsTexts::signCaption() const {
    return QStringLiteral("должность, подпись, фамилия и инициалы");
}
QString GoodsTexts::usageIntro() const {
    return QStringLiteral("В каких блюдах и ПФ используется позиция. Строка открывает её техкарты.");
}
QString GoodsTexts::unusedTitle() const {
    return QStringLiteral("Неиспользуемые позиции номенклатуры");
}
// Speaks only of positions in work, so it does not claim that switched-off ones are used
// somewhere.
QString GoodsTexts::unusedNone() const {
    return QStringLiteral("Все позиции в работе где-то используются");
}
QString GoodsTexts::usageFile() const {
    return QStringLiteral("Неиспользуемые");
}
QString GoodsTexts::openRecipe() const {
    return QStringLiteral("Открыть техкарту");
}
// States the rule that a reason is switched off rather than deleted; reasonActive and reasonOff
// name the two states this leaves.
QString GoodsTexts::reasonsIntro() const {
    return QStringLiteral(
        "Причины, которые выбирают в акте списания. Удалить нельзя: ненужную причину выключают.");
}
QString GoodsTexts::categoryDefault() const {
    return QStringLiteral("Статья «Списания»");
}
QString GoodsTexts::filterActs() const {
    return QStringLiteral("Акты");
}
QString GoodsTexts::filterNoRevenue() const {
    return QStringLiteral("За счёт заведения");
}
QString GoodsTexts::noNoRevenue() const {
    return QStringLiteral("Заказов за счёт заведения пока нет");
}
QString GoodsTexts::noProcessing() const {
    return QStringLiteral("Актов переработки пока нет");
}
QString GoodsTexts::expenseCategory() const {
    return QStringLiteral("Статья расходов");
}
QString GoodsTexts::expenseCategoryHint() const {
    return QStringLiteral("Как у причины");
}
QString GoodsTexts::toWarehouse() const {
    return QStringLiteral("Склад поступления");
}
QString GoodsTexts::sameWarehouse() const {
    return QStringLiteral("Тот же склад");
}
QString GoodsTexts::recostMovement() const {
    return QStringLiteral("Пересчёт себестоимости");
}
// Describes the effect of posting: a draft moves no stock, posting writes off the inputs and
// brings in the outputs at the inputs' cost. If inputs cost 1000 in total, the outputs together
// arrive at 1000.
QString GoodsTexts::processingNote() const {
    return QStringLiteral("Черновик склад не меняет. При проведении исходное спишется, полученное придёт по "
                          "стоимости исходного.");
}
QString GoodsTexts::inputs() const {
    return QStringLiteral("Списано");
}
QString GoodsTexts::addInput() const {
    return QStringLiteral("Добавить исходное");
}
QString GoodsTexts::addOutput() const {
    return QStringLiteral("Добавить полученное");
}
QString GoodsTexts::costShare() const {
    return QStringLiteral("Доля стоимости, %");
}
// Explains what a blank share means: the cost is then divided by the unit cost of the received
// goods, so blank is not the same as 0.
QString GoodsTexts::costShareHelp() const {
    return QStringLiteral("Пусто: делится по себестоимости единицы полученного");
}
QString GoodsTexts::portions() const {
    return QStringLiteral("Порций");
}
QString GoodsTexts::layoutTitle() const {
    return QStringLiteral("Что спишется");
}
// Describes a split in two steps. If 5 kg of a semi-finished product are needed and 2 kg are in
// stock, 2 kg are written off as they are and the other 3 kg are broken down by recipe to raw
// materials. Dishes and add-ons skip the first step. originStock and originRecipe name the same
// two sources.
QString GoodsTexts::layoutHint() const {
    return QStringLiteral("Полуфабрикат сначала списывается со своего остатка, недостающее раскладывается по "
                          "техкарте до сырья. Блюдо и добавка всегда по техкарте.");
}
QString GoodsTexts::originStock() const {
    return QStringLiteral("со склада");
}
QString GoodsTexts::originRecipe() const {
    return QStringLiteral("по техкарте");
}
QString GoodsTexts::shortTitle() const {
    return QStringLiteral("На складе не хватает");
}
QString GoodsTexts::postNegative() const {
    return QStringLiteral("Провести в минус");
}
// Gives the reason for the refusal and then the two ways out, a receipt or a smaller quantity; the
// counterpart of postNegative, which offers to go ahead.
QString GoodsTexts::noNegative() const {
    return QStringLiteral(
        "Сеть не разрешает проводить в минус. Сначала оформите приход или уменьшите количество.");
}
QString GoodsTexts::preordersTitle() const {
    return QStringLiteral("Предзаказы");
}
// Says that the kitchen starts a preorder by itself and that the warning time is a branch setting,
// so no number of minutes is written here.
QString GoodsTexts::preordersHint() const {
    return QStringLiteral("Кухня возьмёт предзаказ в работу сама в своё время. За сколько минут "
                          "предупреждать, задаётся в правилах филиала.");
}
QString GoodsTexts::noPreorders() const {
    return QStringLiteral("Предзаказов нет");
}
QString GoodsTexts::allDays() const {
    return QStringLiteral("Все дни");
}
QString GoodsTexts::tomorrow() const {
    return QStringLiteral("Завтра");
}
QString GoodsTexts::noGuest() const {
    return QStringLiteral("Гость не указан");
}
QString GoodsTexts::modifierKind() const {
    return QStringLiteral("Что делает добавка");
}
QString GoodsTexts::replaces() const {
    return QStringLiteral("Что заменяет в техкарте");
}
QString GoodsTexts::colType() const {
    return QStringLiteral("Вид");
}
QString GoodsTexts::allTypes() const {
    return QStringLiteral("Все виды");
}
// The on-screen word is the one for category, although the folder texts above use the word for
// folder. allFolders follows the same choice, so change both together.
QString GoodsTexts::colFolder() const {
    return QStringLiteral("Категория");
}
QString GoodsTexts::allFolders() const {
    return QStringLiteral("Все категории");
}
QString GoodsTexts::colBalance() const {
    return QStringLiteral("Остаток");
}
QString GoodsTexts::colWarehouse() const {
    return QStringLiteral("Склад");
}
QString GoodsTexts::colCost() const {
    return QStringLiteral("Себестоимость");
}
// The verb form, quoted word for word by deleteUndo. cancel() returns the noun instead, so the two
// captions are not interchangeable.
QString GoodsTexts::undo() const {
    return QStringLiteral("Отменить");
}
QString GoodsTexts::del() const {
    return QStringLiteral("Удалить");
}
QString GoodsTexts::addItem() const {
    return QStringLiteral("Добавить позицию");
}
QString GoodsTexts::rename() const {
    return QStringLiteral("Переименовать");
}
QString GoodsTexts::create() const {
    return QStringLiteral("Создать");
}
QString GoodsTexts::save() const {
    return QStringLiteral("Сохранить");
}
QString GoodsTexts::cancel() const {
    return QStringLiteral("Отмена");
}
QString GoodsTexts::productDish() const {
    return QStringLiteral("Блюдо");
}
QString GoodsTexts::productSemi() const {
    return QStringLiteral("Полуфабрикат");
}
QString GoodsTexts::versionActive() const {
    return QStringLiteral("Действует");
}
QString GoodsTexts::now() const {
    return QStringLiteral("Сейчас");
}
QString GoodsTexts::print() const {
    return QStringLiteral("Печать");
}
QString GoodsTexts::sortName() const {
    return QStringLiteral("По названию");
}
QString GoodsTexts::excel() const {
    return QStringLiteral("Excel");
}
// Shows the word for a chain, not for an organisation.
QString GoodsTexts::printOrganisation() const {
    return QStringLiteral("Сеть");
}
QString GoodsTexts::printWarehouse() const {
    return QStringLiteral("Склад");
}
QString GoodsTexts::printDate() const {
    return QStringLiteral("Дата");
}
QString GoodsTexts::newReason() const {
    return QStringLiteral("Новая причина");
}
QString GoodsTexts::nameLabel() const {
    return QStringLiteral("Название");
}
QString GoodsTexts::nameKkLabel() const {
    return QStringLiteral("Название на казахском");
}
QString GoodsTexts::reasonActive() const {
    return QStringLiteral("В работе");
}
QString GoodsTexts::reasonOff() const {
    return QStringLiteral("Выключена");
}
QString GoodsTexts::kindItem() const {
    return QStringLiteral("Позиция номенклатуры");
}
// Same word as productDish and dishWord. They are separate methods, so a change of wording in one
// place does not reach the others.
QString GoodsTexts::kindDish() const {
    return QStringLiteral("Блюдо");
}
QString GoodsTexts::kindAddon() const {
    return QStringLiteral("Добавка");
}
QString GoodsTexts::dishWord() const {
    return QStringLiteral("Блюдо");
}
QString GoodsTexts::addonWord() const {
    return QStringLiteral("Добавка");
}
QString GoodsTexts::openOrder() const {
    return QStringLiteral("Открыть заказ");
}
QString GoodsTexts::pieces() const {
    return QStringLiteral("Штук");
}
QString GoodsTexts::receivedTitle() const {
    return QStringLiteral("Получено");
}
// Currently the same caption as openOrder, but returned by its own method, so each can be reworded
// alone.
QString GoodsTexts::openSource() const {
    return QStringLiteral("Открыть заказ");
}
QString GoodsTexts::today() const {
    return QStringLiteral("Сегодня");
}
QString GoodsTexts::groupDocuments() const {
    return QStringLiteral("Документы");
}
// The percent sign is added here, so share must come without one: "25" gives "доля стоимости 25
// %".
QString GoodsTexts::shareLine(const QString& share) const {
    return QStringLiteral("доля стоимости ") + share + QStringLiteral(" %");
}
// The shortage is inserted as given, so the caller has to include the unit: "Мука" and "2 кг" give
// "«Мука»: не хватает 2 кг".
QString GoodsTexts::shortLine(const QString& item, const QString& shortage) const {
    return QStringLiteral("«") + item + QStringLiteral("»: не хватает ") + shortage;
}
// Number 12 and "18:30" give "№ 12 к 18:30". The order number gets no letter prefix, unlike the
// document numbers from docNo.
QString GoodsTexts::preorderTitle(int number, const QString& when) const {
    return QStringLiteral("№ ") + textsCount(number) + QStringLiteral(" к ") + when;
}
// The impersonal verb fits any count, so no plural form has to be chosen here.
QString GoodsTexts::found(int count) const {
    return QStringLiteral("Найдено ") + textsCount(count);
}
// Leaves out the noun, so 1 and 5 read equally well: "1 без цены", "5 без цены".
QString GoodsTexts::noPriceCount(int count) const {
    return textsCount(count) + QStringLiteral(" без цены");
}
QString GoodsTexts::noRecipeCount(int count) const {
    return textsCount(count) + QStringLiteral(" без техкарты");
}
QString GoodsTexts::deleteTitle(const QString& folder) const {
    return QStringLiteral("Удалить папку «") + folder + QStringLiteral("»?");
}
// Both names stay inside quotation marks in their base form, since a name typed by a user cannot
// be declined. Joining the parts also keeps a name that contains "%1" intact, where chained arg()
// calls could substitute into it.
QString GoodsTexts::folderMovedTo(const QString& folder, const QString& target) const {
    return QStringLiteral("Папка «") + folder + QStringLiteral("» теперь в «") + target + QStringLiteral("»");
}
QString GoodsTexts::folderDeleted(const QString& folder) const {
    return QStringLiteral("Папка «") + folder + QStringLiteral("» удалена");
}
// The wording sets the meaning of the figures: the whole of the given day counts, and only posted
// documents do, so drafts are left out.
QString GoodsTexts::asOfNote(const QString& day) const {
    return QStringLiteral("Остатки на конец дня ") + day + QStringLiteral(" по проведённым документам");
}
// The second part drops its noun and leans on the first, so the order matters: "1200" and "300"
// give "Себестоимость выхода 1200, единицы 300".
QString GoodsTexts::recipeCostLine(const QString& outputCost, const QString& unitCost) const {
    return QStringLiteral("Себестоимость выхода ") + outputCost + QStringLiteral(", единицы ") + unitCost;
}
QString GoodsTexts::yieldLine(const QString& qty) const {
    return QStringLiteral("Выход по техкарте ") + qty;
}
// Putting the count after a colon lets the noun keep one form for every number, so plural is not
// needed.
QString GoodsTexts::warehousesCount(int count) const {
    return QStringLiteral("складов: ") + textsCount(count);
}
// With 3 items and 2 folders the result is "В ней 3 позиции и вложенных папок: 2." and with no
// folders "В ней 3 позиции."
QString GoodsTexts::folderHolds(int items, int folders) const {
    QString text = QStringLiteral("В ней ") + positions(items);
    // Only the folder part is dropped at zero; the item part stays, so a folder holding nothing
    // but subfolders still reports its item count.
    if (folders != 0)
        text += QStringLiteral(" и вложенных папок: ") + textsCount(folders);
    // The stop is added last because the sentence may end after either part.
    return text + u'.';
}
// There is no verb to agree with the count, so the phrase works for one position as well as many:
// "5 позиций теперь в «Овощи»".
QString GoodsTexts::movedTo(int count, const QString& folder) const {
    return positions(count) + QStringLiteral(" теперь в «") + folder + QStringLiteral("»");
}
// The shared way to write a number of positions, used by folderHolds and movedTo, so both pick the
// noun form alike.
QString GoodsTexts::positions(int count) const {
    // The forms are passed in the order used for 1, 2 and 5: "1 позиция", "2 позиции", "5
    // позиций". Swapping them would give wrong grammar without any build error.
    return textsCount(count) + u' ' +
           plural(count, QStringLiteral("позиция"), QStringLiteral("позиции"), QStringLiteral("позиций"));
}
QString GoodsTexts::onHandLine(const QString& qty, const QString& where) const {
    // An empty place, null string included, drops the comma too; otherwise the line would end in
    // ", ".
    if (where.isEmpty())
        return QStringLiteral("Остаток ") + qty;
    return QStringLiteral("Остаток ") + qty + QStringLiteral(", ") + where;
}
// Builds the number shown for a document from its type and stored number: RECEIPT with "15" gives
// "Н-15", TRANSFER with "7" gives "ПМ-7".
QString GoodsTexts::docNo(const QString& type, const std::optional<QString>& no) const {
    // A document without a number gives an empty string rather than a bare prefix. A number that
    // is present but empty passes this check and comes out as the prefix alone.
    if (!no)
        return QString();
    // Built once, on the first call that gets this far, and shared by later calls. Keys are the
    // exact type codes; values carry no dash, as it is added below.
    static const TextMap prefixes{
        {QStringLiteral("RECEIPT"), QStringLiteral("Н")},
        {QStringLiteral("WRITE_OFF"), QStringLiteral("С")},
        {QStringLiteral("PROCESSING"), QStringLiteral("П")},
        {QStringLiteral("TRANSFER"), QStringLiteral("ПМ")},
        {QStringLiteral("OPENING_BALANCE"), QStringLiteral("НО")},
        {QStringLiteral("NO_REVENUE"), QStringLiteral("ЗЗ")},
    };
    // An unknown type falls back to "Д". The dash joins the prefix before the comparison below,
    // which keeps "Н" apart from "НО" and "П" apart from "ПМ": "НО-3" does not start with "Н-".
    const QString prefix = prefixes.value(type).value_or(QStringLiteral("Д")) + u'-';
    // A number that already carries its prefix is not given a second one.
    if (no->startsWith(prefix))
        return *no;
    return prefix + *no;
}
// The number is inserted as it comes, with no prefix added here, so a caller wanting "Н-15" must
// pass it in that form.
QString GoodsTexts::recostLine(const QString& documentType, const QString& number,
                               const std::optional<QString>& amount) const {
    // Only RECEIPT gets its own noun; every other type, known or not, is called simply a document.
    QString text = QStringLiteral("Себестоимость пересчитана: ") +
                   (documentType == u"RECEIPT" ? QStringLiteral("накладная") : QStringLiteral("документ")) +
                   u' ' + number;
    // Without an amount the line ends after the number, with no trailing comma. A RECEIPT numbered
    // "Н-15" with amount "1200" ends in "накладная Н-15, 1200".
    if (amount)
        text += QStringLiteral(", ") + *amount;
    return text;
}
// Both endings share the same opening, so it is built once: number 12 at "18:30" starts with "Пора
// начинать: № 12 к 18:30".
QString GoodsTexts::startsSoon(int number, const QString& time, int minutes) const {
    const QString start =
        QStringLiteral("Пора начинать: № ") + textsCount(number) + QStringLiteral(" к ") + time;
    // Zero and negative values, when the start time has already come or passed, read as starting
    // now, so the line never shows "через 0 мин" or a minus.
    if (minutes < 1)
        return start + QStringLiteral(", кухня начинает сейчас");
    // Reached from 1 minute up. The abbreviated unit has one form for all numbers, so no plural
    // choice is needed.
    return start + QStringLiteral(", кухня начнёт через ") + textsCount(minutes) + QStringLiteral(" мин");
}
QString GoodsTexts::source(const QString& code) const {
    static const TextMap table{
        {QStringLiteral("POS"), QStringLiteral("Касса")},
        {QStringLiteral("OPERATOR"), QStringLiteral("Оператор")},
        {QStringLiteral("WEB"), QStringLiteral("Сайт")},
        {QStringLiteral("APP"), QStringLiteral("Приложение")},
        {QStringLiteral("AGGREGATOR"), QStringLiteral("Агрегатор")},
        {QStringLiteral("KIOSK"), QStringLiteral("Киоск")},
    };
    // An unknown code yields an empty string, not the code itself, so a caller that puts a
    // separator beside the label should test for empty first.
    return table.value(code).value_or(QString());
}
QString GoodsTexts::orderType(const QString& code) const {
    static const TextMap table{
        {QStringLiteral("DELIVERY"), QStringLiteral("Доставка")},
        {QStringLiteral("PICKUP"), QStringLiteral("Самовывоз")},
        {QStringLiteral("DINE_IN"), QStringLiteral("В зале")},
    };
    // As in source(), an unknown code gives an empty string.
    return table.value(code).value_or(QString());
}
// Unlike source() and orderType(), this one always returns a visible word.
QString GoodsTexts::modifierKindName(const QString& code) const {
    static const TextMap table{
        {QStringLiteral("VARIANT"), QStringLiteral("Вариант выбора")},
        {QStringLiteral("REPLACE"), QStringLiteral("Замена")},
        {QStringLiteral("EXCLUDE"), QStringLiteral("Исключение")},
    };
    // Whatever is missing from the table, an empty code included, is shown as an addition. A new
    // kind therefore needs its own row, or it will pass for an addition unnoticed.
    return table.value(code).value_or(QStringLiteral("Добавление"));
}
// Lower case because the result is meant to continue a line; the cost comes ready formatted and is
// not altered.
QString GoodsTexts::costLine(const QString& cost) const {
    return QStringLiteral("себестоимость ") + cost;
}
QString GoodsTexts::groupItems() const {
    return QStringLiteral("Номенклатура");
}
QString GoodsTexts::allKinds() const {
    return QStringLiteral("Все виды");
}
QString GoodsTexts::allCategories() const {
    return QStringLiteral("Все категории");
}
// Repeats the wording of secSemis but does not call it, so the section name can change without
// touching this text.
QString GoodsTexts::semisFile() const {
    return QStringLiteral("Полуфабрикаты");
}
QString GoodsTexts::kindSemi() const {
    return QStringLiteral("Полуфабрикат");
}
QString GoodsTexts::recipeActive() const {
    return QStringLiteral("Действует");
}
// Same word as colType, just as allKinds repeats allTypes and allCategories repeats allFolders;
// renaming a column on every page means editing both members of the pair.
QString GoodsTexts::colKind() const {
    return QStringLiteral("Вид");
}
