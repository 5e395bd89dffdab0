/*
 * Supplies the Russian wording for the menu, recipe, purchasing and delivery screens. Fixed
 * phrases are returned whole, while the methods with parameters place names, counts and
 * ready-formatted dates or sums between fixed pieces. Codes are turned into words by constant
 * tables or short chains of comparisons, with a fallback picked per method. Counts go through
 * textsCount and noun endings through plural; dishesCount serves the bulk messages and _ofSize the
 * price checks. Nothing but constant tables outlives a call, so order does not matter. Many notes
 * quote a button or a tab word for word, so such labels and notes must change together.
 */
#include "i18n/menu/menu_texts.h"

#include "format/display_forms.h"

QString MenuTexts::findInMenu() const {
    return QStringLiteral("Найти блюдо, добавку, код");
}
QString MenuTexts::dishesTitle() const {
    return QStringLiteral("Блюда");
}
QString MenuTexts::menuWord() const {
    return QStringLiteral("Меню");
}
QString MenuTexts::loadingMenu() const {
    return QStringLiteral("Загружаем меню");
}
QString MenuTexts::menuEmpty() const {
    return QStringLiteral("Меню пусто");
}
// Longer form of menuEmpty that adds the first step. It sends the user to a category and not to a
// dish because a dish has to stand in one, which addCategoryFirst also insists on. The sample name
// is the same as in categoryHint.
QString MenuTexts::menuEmptyStart() const {
    return QStringLiteral("Меню пусто. Начните с категории, например «Пицца»");
}
QString MenuTexts::noDishes() const {
    return QStringLiteral("Блюд пока нет");
}
QString MenuTexts::noGroups() const {
    return QStringLiteral("Групп добавок пока нет");
}
QString MenuTexts::expandAll() const {
    return QStringLiteral("Развернуть все");
}
QString MenuTexts::collapseAll() const {
    return QStringLiteral("Свернуть все");
}
QString MenuTexts::newDish() const {
    return QStringLiteral("Новое блюдо");
}
QString MenuTexts::newCategory() const {
    return QStringLiteral("Новая категория");
}
QString MenuTexts::addCategoryFirst() const {
    return QStringLiteral("Сначала добавьте категорию");
}
QString MenuTexts::pickDishTitle() const {
    return QStringLiteral("Выберите блюдо или добавку");
}
QString MenuTexts::pickDishText() const {
    return QStringLiteral("Здесь откроется карточка: цены, техкарта, добавки и стоп");
}
QString MenuTexts::checksWithoutCard() const {
    return QStringLiteral("Без карточки в меню");
}
// Explains why a search of the menu cannot show such an item. When the typed name does match one,
// semiFound goes further and says in which section to look.
QString MenuTexts::semiNote() const {
    return QStringLiteral("Полуфабрикаты не продаются гостю, поэтому в «Меню» их нет.");
}
QString MenuTexts::notOfferedShort() const {
    return QStringLiteral("не предлагается");
}
// The feminine ending agrees with nouns such as категория, группа and добавка. statusHidden is
// neuter, for блюдо, and notSavedYet is masculine. Russian endings follow the noun, so these short
// marks cannot stand in for one another.
QString MenuTexts::hiddenShort() const {
    return QStringLiteral("скрыта");
}
QString MenuTexts::notSavedYet() const {
    return QStringLiteral("ещё не сохранён");
}
QString MenuTexts::cardNotLoaded() const {
    return QStringLiteral("карта не загружена");
}
QString MenuTexts::nothingFound() const {
    return QStringLiteral("Ничего не нашлось");
}
QString MenuTexts::tabAddons() const {
    return QStringLiteral("Добавки");
}
// The same words are the fallback of filterName and the start of chefChecksOnCard. Tab, filter and
// card mark read as one thing as long as the three are reworded together.
QString MenuTexts::tabChefChecks() const {
    return QStringLiteral("Проверить шефу");
}
QString MenuTexts::toCheck() const {
    return QStringLiteral("Проверить");
}
QString MenuTexts::colWhereSold() const {
    return QStringLiteral("Где продаётся");
}
QString MenuTexts::colStop() const {
    return QStringLiteral("Стоп");
}
QString MenuTexts::colDish() const {
    return QStringLiteral("Блюдо");
}
QString MenuTexts::colPrice() const {
    return QStringLiteral("Цена");
}
QString MenuTexts::category() const {
    return QStringLiteral("Категория");
}
QString MenuTexts::markNoStation() const {
    return QStringLiteral("Не указан цех");
}
QString MenuTexts::markUntranslated() const {
    return QStringLiteral("Без перевода");
}
QString MenuTexts::markNoSizes() const {
    return QStringLiteral("Нет размеров");
}
// Equal to the noPhoto row of filterName; markNoRecipe, markUntranslated and statusHidden match
// the noRecipe, untranslated and hidden rows in the same way. A mark on a dish and the filter that
// finds it should keep the same words.
QString MenuTexts::noPhotoMark() const {
    return QStringLiteral("Нет фото");
}
QString MenuTexts::notSelling() const {
    return QStringLiteral("Не продаётся");
}
QString MenuTexts::onSale() const {
    return QStringLiteral("В продаже");
}
QString MenuTexts::statusHidden() const {
    return QStringLiteral("Скрыто");
}
// Equal to what stopReason gives for NO_PRODUCT, so a mark and a stop reason about a missing
// product read the same.
QString MenuTexts::noProduct() const {
    return QStringLiteral("Нет продукта");
}
QString MenuTexts::outOfSchedule() const {
    return QStringLiteral("Вне расписания");
}
QString MenuTexts::markNoRecipe() const {
    return QStringLiteral("Нет техкарты");
}
QString MenuTexts::addonsLike() const {
    return QStringLiteral("похоже на добавки");
}
// Heads a hint whose body comes from addonsHintText. The next two labels are its answers:
// addonsHintDishes keeps things as they are, followed by addonsHintAnswered, and addonsHintOff
// takes the items off the site and the app, followed by addonsHintOffDone.
QString MenuTexts::addonsHintTitle() const {
    return QStringLiteral("Это добавки, а не блюда?");
}
QString MenuTexts::addonsHintDishes() const {
    return QStringLiteral("Это блюда");
}
QString MenuTexts::addonsHintOff() const {
    return QStringLiteral("Убрать с сайта и из приложения");
}
QString MenuTexts::bulkStopOff() const {
    return QStringLiteral("Снять со стопа");
}
QString MenuTexts::removeSelectedText() const {
    return QStringLiteral(
        "Позиции пропадут с кассы, сайта и из приложения. Вернуть их можно в фильтре «Скрытые»");
}
QString MenuTexts::undone() const {
    return QStringLiteral("Отменено");
}
// The 30 seconds are plain words here, and stopManyNote repeats them. Neither text reads a timer,
// so a different undo time means changing both by hand.
QString MenuTexts::undo30() const {
    return QStringLiteral("Отменить · 30 с");
}
QString MenuTexts::noDraftsChosen() const {
    return QStringLiteral("У выбранных позиций нет черновиков техкарт");
}
QString MenuTexts::bulkReturn() const {
    return QStringLiteral("Вернуть");
}
QString MenuTexts::bulkChannels() const {
    return QStringLiteral("Каналы");
}
// Same word as cancelAction, kept as a separate method: this one takes back a change already made,
// the other calls off a document. A rewording of one need not touch the other.
QString MenuTexts::undo() const {
    return QStringLiteral("Отменить");
}
QString MenuTexts::forNetwork() const {
    return QStringLiteral("для всей сети");
}
// Zero passes by this wording, unlike an empty price. A price of 0 has its own reminder in
// checkPriceZero, while a missing price is noPrice, so the two states must not be merged.
QString MenuTexts::priceWhole() const {
    return QStringLiteral("Цена: целое число тенге, не меньше 0");
}
// First of the two answers to priceChangeText: overwrite the branches that have their own price.
// priceKeepOwn is the other, which leaves them. The question ends with these same words, so reword
// it along with this label.
QString MenuTexts::priceEverywhere() const {
    return QStringLiteral("Сделать везде одинаково");
}
QString MenuTexts::priceKeepOwn() const {
    return QStringLiteral("Оставить их цены");
}
QString MenuTexts::whereToStop() const {
    return QStringLiteral("Где остановить");
}
QString MenuTexts::stopSizes() const {
    return QStringLiteral("Какие размеры");
}
QString MenuTexts::stopBranches() const {
    return QStringLiteral("В каких филиалах");
}
// Tells that a stop covers the channels together unless one is picked. The narrower choice is
// later shown through onlyChannel or onlyIn.
QString MenuTexts::stopChannelHelp() const {
    return QStringLiteral("Везде: касса, сайт, приложение и другие. Можно остановить только в одном канале");
}
QString MenuTexts::putOnStop() const {
    return QStringLiteral("Поставить на стоп");
}
QString MenuTexts::reasonForJournal() const {
    return QStringLiteral("Причина, её увидят в журнале");
}
// For a reason outside the ready ones in stopReason. What is typed here appears in the journal
// that reasonForJournal mentions, so it should make sense to another reader.
QString MenuTexts::reasonOwnWords() const {
    return QStringLiteral("Причина своими словами");
}
QString MenuTexts::reasonOwnHint() const {
    return QStringLiteral("Закончилось тесто");
}
// Asks for two things on a line: the mark that it was checked and the decision in words.
// whatDecided labels the second, and decision shows it afterwards among the checked lines.
QString MenuTexts::chefIntroShort() const {
    return QStringLiteral(
        "Места, которые стоит проверить шефу. Отметьте строку проверенной и напишите, что решили");
}
QString MenuTexts::nothingToCheck() const {
    return QStringLiteral("Проверять нечего");
}
QString MenuTexts::nothingChecked() const {
    return QStringLiteral("Проверенного пока нет");
}
QString MenuTexts::wholeCard() const {
    return QStringLiteral("Вся карта");
}
QString MenuTexts::checked() const {
    return QStringLiteral("Проверено");
}
QString MenuTexts::checkedByChef() const {
    return QStringLiteral("Проверено шефом");
}
QString MenuTexts::whatDecided() const {
    return QStringLiteral("Что решили");
}
// The quoted button is edit(). An approved version is not altered in place, so a finding by the
// chef leads to a new draft and not to a correction of the card he is reading.
QString MenuTexts::newVersionNote() const {
    return QStringLiteral("Если в карте нужна правка, сделайте её новой версией кнопкой «Изменить»: "
                          "утверждённая версия не меняется");
}
QString MenuTexts::markedChecked() const {
    return QStringLiteral("Отмечено: проверено");
}
QString MenuTexts::checkedHistoryNote() const {
    return QStringLiteral("Что проверили раньше и что решили");
}
QString MenuTexts::schedule() const {
    return QStringLiteral("Расписание");
}
QString MenuTexts::setSchedule() const {
    return QStringLiteral("Задать расписание");
}
QString MenuTexts::ownSchedule() const {
    return QStringLiteral("Своё расписание");
}
QString MenuTexts::removeSchedule() const {
    return QStringLiteral("Убрать расписание");
}
QString MenuTexts::removeScheduleQuestion() const {
    return QStringLiteral("Убрать расписание?");
}
// Differs from removeDishText because the effects differ. Without a category schedule its dishes
// sell whenever the branch is open, except those with a schedule of their own, which keep it.
QString MenuTexts::removeCategoryText() const {
    return QStringLiteral("Блюда категории будут продаваться всегда, пока открыт филиал. Блюда со своим "
                          "расписанием продаются по нему.");
}
// A dish that loses its own schedule does not simply become free: if its category has one, that
// one takes over. Suppose the dish sold 12:00-15:00 and the category 10:00-18:00; after removal
// the dish sells 10:00-18:00.
QString MenuTexts::removeDishText() const {
    return QStringLiteral("Блюдо будет продаваться всегда, пока открыт филиал, или по расписанию своей "
                          "категории, если оно задано.");
}
QString MenuTexts::seenAtOnce() const {
    return QStringLiteral("Касса, сайт, приложение и агрегаторы увидят это сразу.");
}
QString MenuTexts::loadingSchedule() const {
    return QStringLiteral("Загружаем расписание");
}
QString MenuTexts::noScheduleCategory() const {
    return QStringLiteral("Без расписания: блюда категории продаются всё время работы филиала");
}
QString MenuTexts::noScheduleDish() const {
    return QStringLiteral("Без расписания: продаётся всё время работы филиала");
}
// States the order of precedence: a dish schedule replaces the category one, it does not narrow
// it. categoryScheduleActs is the opposite case, where the dish has none and follows its category.
QString MenuTexts::ownDishSchedule() const {
    return QStringLiteral("Своё расписание блюда: расписание категории для него не действует");
}
QString MenuTexts::availableNow() const {
    return QStringLiteral("Сейчас доступно");
}
// The bracket matters in a network with branches in more than one time zone: 12:00 means noon by
// the branch clock, not by the clock of whoever fills in the form.
QString MenuTexts::whenSold() const {
    return QStringLiteral("Когда продаётся (время филиала)");
}
QString MenuTexts::interval() const {
    return QStringLiteral("Интервал");
}
// Quotes the field labels timeFrom and timeTo. An end earlier than the start is valid input, not a
// mistake: 22:00-04:00 lasts six hours and ends the next day, which throughMidnight marks. A check
// that demands start before end would contradict this text.
QString MenuTexts::intervalHelp() const {
    return QStringLiteral("«До» раньше «С»: через полночь, например 22:00-04:00. Несколько интервалов в "
                          "день: добавьте ещё один");
}
QString MenuTexts::removeInterval() const {
    return QStringLiteral("Убрать интервал");
}
QString MenuTexts::timeTo() const {
    return QStringLiteral("До");
}
QString MenuTexts::throughMidnight() const {
    return QStringLiteral("через полночь");
}
// Title for a choice between two modes, set for the whole network: hideOutOfSchedule with its
// result in outHidden, or showGrey with its result in outShown.
QString MenuTexts::outOfScheduleTitle() const {
    return QStringLiteral("Блюдо вне расписания на кассе, сайте и в приложении, для всей сети");
}
QString MenuTexts::outHidden() const {
    return QStringLiteral("Вне расписания блюдо скрыто на кассе, сайте и в приложении");
}
// The time in quotes is a fixed sample and not the opening time of the dish in hand. showGrey
// carries the same sample, so keep the two equal.
QString MenuTexts::outShown() const {
    return QStringLiteral("Вне расписания блюдо видно серым: «Доступно с 12:00»");
}
QString MenuTexts::showGrey() const {
    return QStringLiteral("Показывать серым: «Доступно с 12:00»");
}
QString MenuTexts::hideOutOfSchedule() const {
    return QStringLiteral("Скрывать");
}
QString MenuTexts::categoryScheduleIntro() const {
    return QStringLiteral("Например: бизнес-ланч с 12:00 до 15:00 по будням, завтраки, ночное меню. Блюда "
                          "появляются и исчезают сами");
}
QString MenuTexts::everyDay() const {
    return QStringLiteral("Каждый день");
}
QString MenuTexts::timeFrom() const {
    return QStringLiteral("С");
}
QString MenuTexts::newDishNote() const {
    return QStringLiteral("Введите название, добавьте размер и цену");
}
QString MenuTexts::createDish() const {
    return QStringLiteral("Создать блюдо");
}
QString MenuTexts::editMain() const {
    return QStringLiteral("Название, категория и описание");
}
QString MenuTexts::dishNameRequired() const {
    return QStringLiteral("Введите название блюда");
}
QString MenuTexts::dishNameHelp() const {
    return QStringLiteral("Как в меню для гостя, например «Пепперони»");
}
// Says outright that the field may stay empty, so an empty description should not be answered with
// an error.
QString MenuTexts::descriptionHelp() const {
    return QStringLiteral("Для гостя, можно пусто");
}
QString MenuTexts::description() const {
    return QStringLiteral("Описание");
}
QString MenuTexts::descriptionKk() const {
    return QStringLiteral("Описание (қаз.)");
}
QString MenuTexts::categoryHelp() const {
    return QStringLiteral("В каком разделе меню стоит блюдо");
}
QString MenuTexts::inMenu() const {
    return QStringLiteral("В меню");
}
QString MenuTexts::collapse() const {
    return QStringLiteral("Свернуть");
}
QString MenuTexts::readOnlyMenu() const {
    return QStringLiteral("Цены, фото и состав меняет бухгалтер или собственник");
}
QString MenuTexts::productHidden() const {
    return QStringLiteral("Скрыто: не показывается в меню");
}
// Hiding the dish takes its sizes along. For one size alone the matching text is
// removeSizeFromSale, which leaves the rest of the dish on sale.
QString MenuTexts::productHiddenWarning() const {
    return QStringLiteral("Блюдо со всеми размерами пропадёт с кассы, сайта и из приложения");
}
QString MenuTexts::removeFromMenu() const {
    return QStringLiteral("Убрать из меню");
}
QString MenuTexts::returnToMenu() const {
    return QStringLiteral("Вернуть в меню");
}
QString MenuTexts::nameLabel() const {
    return QStringLiteral("Название");
}
QString MenuTexts::whereCooked() const {
    return QStringLiteral("Где готовят");
}
// The quoted option is noKitchenShort. It is a real answer and not a skipped field: «assembly
// only» says the dish needs no station, while an untouched field leads to stationMissingTitle.
QString MenuTexts::chooseWhereCooked() const {
    return QStringLiteral("Выберите станцию или «Без кухни: только сборка»");
}
QString MenuTexts::stationHelp() const {
    return QStringLiteral("Куда уходит заказ на кухне. Для всех размеров блюда");
}
QString MenuTexts::noKitchenShort() const {
    return QStringLiteral("Без кухни: только сборка");
}
QString MenuTexts::stationMissingTitle() const {
    return QStringLiteral("Не указано, где готовят блюдо");
}
// Quotes the field label whereCooked and the option noKitchenShort, so both have to be found on
// screen under exactly these words. It also gives the reason to bother: without a station, sales
// are not credited to the right workshop in the report.
QString MenuTexts::stationMissingText() const {
    return QStringLiteral("Выберите в поле «Где готовят» станцию или «Без кухни: только сборка». Тогда "
                          "продажи блюда попадут в нужный цех в отчёте по продажам");
}
QString MenuTexts::sizesAndPrices() const {
    return QStringLiteral("Размеры и цены");
}
// The price in the size row is the widest level. City and branch prices are laid over it as
// priceRules describes, so a change here does not reach a place that has its own price.
QString MenuTexts::sizesNote() const {
    return QStringLiteral(
        "Цена по всей сети. Отдельную цену для города или филиала можно задать в строке размера.");
}
QString MenuTexts::size() const {
    return QStringLiteral("Размер");
}
QString MenuTexts::sizeHint() const {
    return QStringLiteral("35 см");
}
// A size may have no name, for a dish sold in one form. _ofSize counts on this and adds nothing
// for an empty size.
QString MenuTexts::sizeHelp() const {
    return QStringLiteral("Например 35 см или 0,5 л. Можно пусто");
}
QString MenuTexts::sizeKk() const {
    return QStringLiteral("Размер на казахском");
}
QString MenuTexts::sizeDetails() const {
    return QStringLiteral("Название, отдельные цены и продажа");
}
QString MenuTexts::sizeNameHelp() const {
    return QStringLiteral("Так позиция видна на кассе и в чеке");
}
QString MenuTexts::nameAtTill() const {
    return QStringLiteral("Название на кассе и в чеке");
}
QString MenuTexts::nameAtTillKk() const {
    return QStringLiteral("Название на казахском");
}
QString MenuTexts::priceHint() const {
    return QStringLiteral("цена");
}
// Lists the accepted shapes, including one size without a name. At least one size is needed since
// the price belongs to a size and not to the dish.
QString MenuTexts::noSizesHint() const {
    return QStringLiteral(
        "Размеров пока нет. Добавьте хотя бы один: «30 см», «0,5 л» или один размер без названия");
}
QString MenuTexts::howSold() const {
    return QStringLiteral("Как продаётся");
}
// One of three ways a size can be sold, with boughtShort and bundleShort. The way decides what
// must exist first: an approved recipe, nothing more, or a filled composition. The longer notes
// byRecipe, boughtNoRecipe and compositeNote follow the same split.
QString MenuTexts::cookedShort() const {
    return QStringLiteral("По технологической карте");
}
QString MenuTexts::boughtShort() const {
    return QStringLiteral("Покупное, без техкарты");
}
QString MenuTexts::bundleShort() const {
    return QStringLiteral("Набор");
}
QString MenuTexts::producedSwitch() const {
    return QStringLiteral("Готовит кухня (нужна техкарта)");
}
QString MenuTexts::byRecipe() const {
    return QStringLiteral("Продаётся по техкарте");
}
QString MenuTexts::boughtNoRecipe() const {
    return QStringLiteral("Без техкарты: покупной товар");
}
QString MenuTexts::compositeNote() const {
    return QStringLiteral("Набор из других блюд: состав ниже");
}
// Gives the order of steps for a kitchen size: save, get a draft recipe, approve it, then sell.
// The draft alone does not open the sale, which is the refusal worded in noValidRecipe.
QString MenuTexts::newSizeKitchenHelp() const {
    return QStringLiteral(
        "Черновик техкарты появится сразу после сохранения. Продавать можно после её утверждения");
}
QString MenuTexts::newSizeBoughtHelp() const {
    return QStringLiteral("Покупной товар, например напиток: техкарта не нужна");
}
// The quoted button is create(). A bundle can be filled just after it exists, so its composition
// is not part of this form; until then compositionRequired explains why it cannot be sold.
QString MenuTexts::newSizeBundleHelp() const {
    return QStringLiteral(
        "Сет или комбо из других блюд: без техкарты и станции, состав задаётся ниже после «Создать»");
}
QString MenuTexts::removeSize() const {
    return QStringLiteral("Убрать размер");
}
QString MenuTexts::removeSizeFromSale() const {
    return QStringLiteral("Снять размер с продажи во всей сети");
}
QString MenuTexts::noPrice() const {
    return QStringLiteral("Цена не задана");
}
// Lower-case twin of noPrice, for use after other text in a line. The pair has to be reworded
// together.
QString MenuTexts::noPriceLower() const {
    return QStringLiteral("цена не задана");
}
QString MenuTexts::priceWholeTenge() const {
    return QStringLiteral("Цена: целое число тенге, например 3290");
}
QString MenuTexts::costColumn() const {
    return QStringLiteral("Себестоимость");
}
QString MenuTexts::marginColumn() const {
    return QStringLiteral("Маржа");
}
QString MenuTexts::startSelling() const {
    return QStringLiteral("Начать продавать");
}
QString MenuTexts::startSellingHint() const {
    return QStringLiteral("Почему, например «Новинка»");
}
QString MenuTexts::stopSellingHint() const {
    return QStringLiteral("Почему, например «Убрали из меню»");
}
// First of three reasons why a sale cannot start. It names the one way round it, a network setting
// that the owner switches on; noRecipeDish quotes the same setting, so its name must match in
// both.
QString MenuTexts::noValidRecipe() const {
    return QStringLiteral(
        "Пока нельзя продавать: у размера нет утверждённой техкарты. Продавать без неё можно, если "
        "собственник включит «Продавать блюда без техкарты» в «Правилах работы»");
}
QString MenuTexts::compositionRequired() const {
    return QStringLiteral("Пока нельзя продавать: у набора не задан состав");
}
// A bundle is held back by its weakest part: with four dishes on sale and one switched off it
// still cannot be sold. compositionRequired covers the earlier state, when no parts have been
// given at all.
QString MenuTexts::componentInactive() const {
    return QStringLiteral("Пока нельзя продавать: в наборе есть блюдо, которое не продаётся");
}
QString MenuTexts::checksTitle() const {
    return QStringLiteral("Проверьте");
}
// The lines under this title come from checkCostHigh, checkCostLow and checkPriceZero. They advise
// and do not block saving, unlike noValidRecipe, and their percentages are passed in because a
// network can change them.
QString MenuTexts::checksNote() const {
    return QStringLiteral("Это подсказка, она ничего не запрещает. Пороги сеть меняет в «Правилах».");
}
QString MenuTexts::photoFromSite() const {
    return QStringLiteral("Фото на сайте, в приложении и на кассе");
}
QString MenuTexts::photoNone() const {
    return QStringLiteral("Фото нет. Гость видит значок блюда");
}
QString MenuTexts::uploadPhoto() const {
    return QStringLiteral("Загрузить фото");
}
QString MenuTexts::replacePhoto() const {
    return QStringLiteral("Заменить фото");
}
QString MenuTexts::removePhoto() const {
    return QStringLiteral("Убрать фото");
}
QString MenuTexts::removePhotoText() const {
    return QStringLiteral("Сайт, приложение и касса покажут значок блюда. Прежнее фото останется в истории");
}
QString MenuTexts::photoUploaded() const {
    return QStringLiteral("Фото сохранено");
}
QString MenuTexts::photoRemoved() const {
    return QStringLiteral("Фото убрано");
}
// The three formats are repeated in photoHelpLines, which is read before a file is picked. Adding
// a format means editing both, or the advice and the refusal will disagree.
QString MenuTexts::notAPhoto() const {
    return QStringLiteral("Это не фото. Выберите файл JPEG, PNG или WebP");
}
// Nothing in this method measures the file; the limit is written as words. If the limit moves,
// this sentence has to be changed by hand.
QString MenuTexts::photoTooBig() const {
    return QStringLiteral("Фото больше 10 МБ. Выберите файл поменьше");
}
// A failed load is not the same as a missing price. Showing noPrice here would suggest the size
// has none and invite the user to enter one over a price that is merely unknown on screen.
QString MenuTexts::pricesNotLoaded() const {
    return QStringLiteral("Цены не загрузились: цену пока нельзя изменить");
}
QString MenuTexts::newMark() const {
    return QStringLiteral("Новинка");
}
QString MenuTexts::newMarkNote() const {
    return QStringLiteral("Значок «Новинка» на карточке блюда на сайте и в приложении");
}
QString MenuTexts::newUntil() const {
    return QStringLiteral("Показывать до");
}
// An empty end date has a meaning: the mark stays until someone switches it off. newUntilClear
// returns to this state, and newUntilDay is the text once a day is picked.
QString MenuTexts::newUntilNone() const {
    return QStringLiteral("Без срока: пока не выключите");
}
QString MenuTexts::newUntilClear() const {
    return QStringLiteral("Без срока");
}
QString MenuTexts::pickDate() const {
    return QStringLiteral("Выбрать дату");
}
QString MenuTexts::stopByBranches() const {
    return QStringLiteral("Стоп по филиалам");
}
// Concerns stops set by a person: they stay until a person lifts them. A stop caused by stock
// behaves otherwise and is described by backByItself, or by backWithAddon when a required addon is
// the cause.
QString MenuTexts::stopByBranchesNote() const {
    return QStringLiteral("Стоп ставят вручную с причиной и снимают вручную");
}
QString MenuTexts::stopRightsNote() const {
    return QStringLiteral(
        "Ставить в стоп и возвращать в продажу может администратор города или кассир филиала");
}
QString MenuTexts::allBranches() const {
    return QStringLiteral("Все филиалы");
}
QString MenuTexts::everywhereLower() const {
    return QStringLiteral("везде");
}
QString MenuTexts::reasonNotGiven() const {
    return QStringLiteral("не указана");
}
QString MenuTexts::backWithAddon() const {
    return QStringLiteral("Вернётся в продажу вместе с обязательной добавкой");
}
QString MenuTexts::backByItself() const {
    return QStringLiteral("Вернётся в продажу сам, когда продукт будет на складе");
}
QString MenuTexts::pricesOfSize() const {
    return QStringLiteral("Цены размера");
}
// Place and channel are two separate orders. With 3000 for the network, 3200 for the city and 3500
// for the branch, guests of that branch pay 3500 and the rest of the city 3200. A price for one
// channel, in turn, beats the price for everywhere.
QString MenuTexts::priceRules() const {
    return QStringLiteral("Цена филиала главнее цены города, а цена города главнее цены сети. Цена для "
                          "одного канала главнее цены «Везде». Время по часам филиала.");
}
QString MenuTexts::pricesChangedBy() const {
    return QStringLiteral("Цены меняют владелец и бухгалтер-калькулятор");
}
QString MenuTexts::noPriceNotSelling() const {
    return QStringLiteral("Цена не задана: позиция не продаётся");
}
QString MenuTexts::addPrice() const {
    return QStringLiteral("Добавить цену");
}
QString MenuTexts::separatePrice() const {
    return QStringLiteral("Отдельная цена");
}
// Warns before saving that a separate price can be replaced but not withdrawn. An aggregator's own
// price is the exception, with backToCommonPrice as its way back and commonPriceBack as the
// confirmation.
QString MenuTexts::separatePriceNote() const {
    return QStringLiteral("Отдельную цену филиала, города или канала пока нельзя убрать и вернуть общую: "
                          "только поставить новую");
}
QString MenuTexts::forWhom() const {
    return QStringLiteral("Для кого");
}
QString MenuTexts::whereSold() const {
    return QStringLiteral("Где продают");
}
QString MenuTexts::everywhere() const {
    return QStringLiteral("Везде");
}
QString MenuTexts::priceChannelChoice() const {
    return QStringLiteral("Один канал продаж или все сразу");
}
// The list offered here is wider than the branch filter at the top of the screen, so a price can
// be set for a place that is not currently selected.
QString MenuTexts::priceScopeChoice() const {
    return QStringLiteral("Любой город или филиал сети, не только выбранный вверху");
}
QString MenuTexts::priceAggregatorChoice() const {
    return QStringLiteral("Своя цена для Wolt, Glovo или другого агрегатора");
}
QString MenuTexts::allAggregators() const {
    return QStringLiteral("Все агрегаторы: общая цена");
}
// Adds one more rule to priceRules. The comparison holds within one level: at the branch, the
// price of a named aggregator beats the common one of that branch, and likewise for city and
// network.
QString MenuTexts::aggregatorPriceNote() const {
    return QStringLiteral(
        "Цена агрегатора главнее общей цены «Агрегаторы» на том же уровне: филиал, город, сеть");
}
QString MenuTexts::allCityBranches() const {
    return QStringLiteral("Все филиалы города");
}
QString MenuTexts::otherCity() const {
    return QStringLiteral("Другой город");
}
QString MenuTexts::otherBranch() const {
    return QStringLiteral("Другой филиал");
}
QString MenuTexts::cityOfBranch() const {
    return QStringLiteral("Город филиала");
}
QString MenuTexts::fromDateTime() const {
    return QStringLiteral("С даты и времени филиала");
}
QString MenuTexts::rightAway() const {
    return QStringLiteral("Сразу");
}
// The quoted choice is rightAway. A price cannot start in the past, so the user gets two ways out:
// a later moment or an immediate start.
QString MenuTexts::pastMoment() const {
    return QStringLiteral("Дата и время уже прошли: выберите будущий момент или «Сразу»");
}
QString MenuTexts::wholeTenge() const {
    return QStringLiteral("Целые тенге, без тиынов");
}
QString MenuTexts::priceReasonHelp() const {
    return QStringLiteral("Необязательно. Останется в истории цен");
}
QString MenuTexts::priceReasonHint() const {
    return QStringLiteral("Новый прайс");
}
// Two valid states: empty, or three letters and more. A reason of one or two letters is refused
// because it would explain nothing in the price history. Recipe approval is stricter, see
// approveReasonHelp.
QString MenuTexts::reasonTooShort() const {
    return QStringLiteral("Причина: не короче 3 букв или оставьте пустой");
}
// A new price ends the current one at the chosen moment and leaves the past as it was. If 3000 is
// in force and 3300 starts on the 10th, sales up to the 10th keep 3000. startsAt, actsFromTo and
// actedUntil word these stages.
QString MenuTexts::oldPricesNote() const {
    return QStringLiteral("Старые цены не меняются: новая цена закрывает действующую с выбранного момента");
}
QString MenuTexts::priceSaved() const {
    return QStringLiteral("Цена сохранена");
}
QString MenuTexts::backToCommonPrice() const {
    return QStringLiteral("Вернуть общую цену");
}
QString MenuTexts::commonPriceBack() const {
    return QStringLiteral("Цена агрегатора больше не действует");
}
QString MenuTexts::wholeNetwork() const {
    return QStringLiteral("Вся сеть");
}
QString MenuTexts::reason() const {
    return QStringLiteral("Причина");
}
QString MenuTexts::fromWhen() const {
    return QStringLiteral("С какого момента");
}
QString MenuTexts::aggregator() const {
    return QStringLiteral("Агрегатор");
}
QString MenuTexts::guestPaysFailed() const {
    return QStringLiteral("Не удалось узнать цены");
}
// Covers two causes at once, the size off sale or the dish hidden. Either way there is no price to
// show, which is not the failure named by guestPaysFailed.
QString MenuTexts::notSoldNow() const {
    return QStringLiteral("Сейчас размер не продаётся: он снят с продажи или блюдо скрыто");
}
QString MenuTexts::notShownAt() const {
    return QStringLiteral("Скрыто");
}
QString MenuTexts::aggregatorsTitle() const {
    return QStringLiteral("Показ у агрегаторов");
}
// Hiding keeps the dish out of the aggregator's menu, yet an order for it can still come in; by
// this text it waits for a person and is not dropped. The levels work as with prices: branch over
// city over network.
QString MenuTexts::aggregatorsNote() const {
    return QStringLiteral("Скрытое блюдо не приходит в меню агрегатора, а его заказ ждёт сотрудника. Филиал "
                          "главнее города, город главнее сети");
}
QString MenuTexts::aggregatorsChangedBy() const {
    return QStringLiteral("Показ меняет тот, кто меняет цены");
}
QString MenuTexts::aggregatorsLevel() const {
    return QStringLiteral("Уровень");
}
QString MenuTexts::aggregatorsLevelHelp() const {
    return QStringLiteral("Вся сеть, город или один филиал");
}
// Shown when no level has a setting: silence means visible. setHere marks a level with its own
// choice, and resetToAbove drops that choice so the level above decides again.
QString MenuTexts::shownByDefault() const {
    return QStringLiteral("По умолчанию: показывается");
}
QString MenuTexts::setHere() const {
    return QStringLiteral("Задано на этом уровне");
}
QString MenuTexts::resetToAbove() const {
    return QStringLiteral("Как уровень выше");
}
QString MenuTexts::createCategory() const {
    return QStringLiteral("Создать категорию");
}
QString MenuTexts::categoryNameRequired() const {
    return QStringLiteral("Введите название категории");
}
QString MenuTexts::categoryNameHelp() const {
    return QStringLiteral("Так раздел называется на кассе, сайте и в приложении");
}
QString MenuTexts::categoryHint() const {
    return QStringLiteral("Пицца");
}
QString MenuTexts::hiddenInMenu() const {
    return QStringLiteral("Скрыта: не показывается в меню");
}
QString MenuTexts::categoryHiddenWarning() const {
    return QStringLiteral("Все блюда этой категории пропадут с кассы, сайта и из приложения");
}
QString MenuTexts::sortOrder() const {
    return QStringLiteral("Порядок");
}
// States the direction of the order, which the number alone does not: a category with 10 stands
// above one with 20. Gaps between numbers leave room to insert another without renumbering.
QString MenuTexts::sortOrderHelp() const {
    return QStringLiteral("Меньше число: выше в меню");
}
QString MenuTexts::sortOrderInvalid() const {
    return QStringLiteral("Порядок: целое число, например 10");
}
QString MenuTexts::categoryOrder() const {
    return QStringLiteral("Порядок категорий");
}
QString MenuTexts::categoryOrderNote() const {
    return QStringLiteral(
        "Перетащите категорию за ручку справа: в таком порядке категории покажут касса, сайт и приложение");
}
QString MenuTexts::dishOrder() const {
    return QStringLiteral("Порядок блюд");
}
// Until someone moves a dish the order is by name, so the first drag changes the list from
// alphabetical to manual for the till, the site and the app alike.
QString MenuTexts::dishOrderNote() const {
    return QStringLiteral("Перетащите блюдо за ручку справа: в таком порядке его покажут касса, сайт и "
                          "приложение. Пока порядок не меняли, блюда идут по названию");
}
QString MenuTexts::moveUp() const {
    return QStringLiteral("Выше");
}
QString MenuTexts::moveDown() const {
    return QStringLiteral("Ниже");
}
QString MenuTexts::newCardNote() const {
    return QStringLiteral("Введите название");
}
QString MenuTexts::categoryStopHeader() const {
    return QStringLiteral("Стоп-лист категорией");
}
QString MenuTexts::categoryStopAll() const {
    return QStringLiteral("Поставить всю категорию на стоп");
}
QString MenuTexts::categoryLift() const {
    return QStringLiteral("Снять стоп со всей категории");
}
// Speaks of the dishes that are on stop in the chosen branch, and of that branch alone. Stops
// elsewhere are not affected, so check the branch in categoryStoppedCount before confirming.
QString MenuTexts::categoryLiftText() const {
    return QStringLiteral("Все блюда категории, стоящие на стопе в выбранном филиале, снова будут "
                          "продаваться на кассе, сайте, в приложении и у агрегаторов");
}
QString MenuTexts::newAddonGroup() const {
    return QStringLiteral("Новая группа добавок");
}
QString MenuTexts::createGroup() const {
    return QStringLiteral("Создать группу");
}
QString MenuTexts::addonGroupWord() const {
    return QStringLiteral("Группа добавок");
}
QString MenuTexts::groupNameLabel() const {
    return QStringLiteral("Название, его видит гость");
}
QString MenuTexts::groupNameHelp() const {
    return QStringLiteral("Заголовок над добавками в карточке блюда");
}
QString MenuTexts::groupNameRequired() const {
    return QStringLiteral("Введите название группы");
}
QString MenuTexts::defaultGroupName() const {
    return QStringLiteral("Дополнительно");
}
QString MenuTexts::groupMin() const {
    return QStringLiteral("Не меньше");
}
// The minimum doubles as the «required» switch: 0 leaves the choice to the guest and 1 forces one.
// A required group has side effects on stops, see addonStopNote.
QString MenuTexts::groupMinHelp() const {
    return QStringLiteral("0: добавка по желанию. 1: гость обязан выбрать");
}
QString MenuTexts::groupMax() const {
    return QStringLiteral("Не больше");
}
// An empty field means no upper limit, not zero. ruleRange receives it as an absent max and words
// it as «any number».
QString MenuTexts::groupMaxHelp() const {
    return QStringLiteral("Сколько добавок группы можно взять. Пусто: сколько угодно");
}
// Quotes the labels groupMax and groupMin. Equal values are allowed: 2 and 2 means exactly two,
// while 3 and 2 is refused since no choice could satisfy it.
QString MenuTexts::groupRuleInvalid() const {
    return QStringLiteral("«Не больше» должно быть числом не меньше «Не меньше»");
}
QString MenuTexts::requiredOne() const {
    return QStringLiteral("Обязательно выбрать одну");
}
// Names what the group becomes when the switch labelled by requiredOne is off. The resulting rules
// are shown in short as ruleOne and ruleOptional; other limits are spelled out by ruleRange.
QString MenuTexts::optionalSeveral() const {
    return QStringLiteral("Иначе: необязательно, можно несколько");
}
QString MenuTexts::ruleOne() const {
    return QStringLiteral("обязательно одна");
}
QString MenuTexts::ruleOptional() const {
    return QStringLiteral("необязательно, можно несколько");
}
QString MenuTexts::groupEmpty() const {
    return QStringLiteral("В группе пока нет добавок");
}
QString MenuTexts::groupHidden() const {
    return QStringLiteral("Группа убрана вместе со своими добавками");
}
// An empty group is visible to staff and not to guests, so it needs no hiding. That differs from
// groupHidden, where the group was removed on purpose together with its addons.
QString MenuTexts::emptyGroupHidden() const {
    return QStringLiteral("пустая: гости её не видят");
}
QString MenuTexts::removeGroup() const {
    return QStringLiteral("Убрать группу");
}
QString MenuTexts::removeGroupText() const {
    return QStringLiteral(
        "Группа и все её добавки перестанут предлагаться. Их можно вернуть: в списке выберите «Скрытые»");
}
QString MenuTexts::noDishGroups() const {
    return QStringLiteral("У блюда нет добавок");
}
QString MenuTexts::openGroupCard() const {
    return QStringLiteral("Открыть группу");
}
QString MenuTexts::detachGroup() const {
    return QStringLiteral("Отвязать");
}
// Detaching undoes the link between one dish and the group, along with the prices set for that
// dish's sizes. The group and its addons remain, whereas removeGroupText takes them out
// everywhere.
QString MenuTexts::detachGroupText() const {
    return QStringLiteral("Добавки группы перестанут предлагаться с этим блюдом, свои цены размеров "
                          "уберутся. Группа и её добавки останутся");
}
QString MenuTexts::addAddon() const {
    return QStringLiteral("Добавить добавку");
}
QString MenuTexts::add() const {
    return QStringLiteral("Добавить");
}
QString MenuTexts::create() const {
    return QStringLiteral("Создать");
}
QString MenuTexts::notOffered() const {
    return QStringLiteral("не предлагается");
}
QString MenuTexts::newAddonTitle() const {
    return QStringLiteral("Новая добавка");
}
QString MenuTexts::createAddon() const {
    return QStringLiteral("Создать добавку");
}
QString MenuTexts::addon() const {
    return QStringLiteral("Добавка");
}
QString MenuTexts::addonNameHelp() const {
    return QStringLiteral("Как видит гость, например «Перчик халапеньо»");
}
QString MenuTexts::addonNameRequired() const {
    return QStringLiteral("Введите название добавки");
}
QString MenuTexts::nameKk() const {
    return QStringLiteral("Название (қаз.)");
}
// An empty Kazakh name is accepted because the Russian one is shown in its place, so nothing on
// the site is left blank.
QString MenuTexts::nameKkHelp() const {
    return QStringLiteral("Для сайта и приложения на казахском. Пусто: покажем русское");
}
QString MenuTexts::addonArticleHelp() const {
    return QStringLiteral("Необязательно. Свой у каждой добавки в сети");
}
QString MenuTexts::addonGroupHelp() const {
    return QStringLiteral("Группа задаёт, сколько добавок выбирает гость");
}
// Counterpart of addCategoryFirst: an addon belongs to a group, which sets how many a guest picks,
// so a group has to exist before the first addon.
QString MenuTexts::addGroupFirst() const {
    return QStringLiteral("Сначала добавьте группу добавок");
}
QString MenuTexts::priceTenge() const {
    return QStringLiteral("Цена, ₸");
}
// The figure is added to the dish price and does not replace it: a dish for 3000 with an addon for
// 150 costs 3150. Zero is a valid price and means free.
QString MenuTexts::addonPriceHelp() const {
    return QStringLiteral("Сколько добавка прибавляет к цене блюда. 0: бесплатно");
}
QString MenuTexts::addonPriceInvalid() const {
    return QStringLiteral("Цена добавки: число, например 150");
}
QString MenuTexts::addonHidden() const {
    return QStringLiteral("Добавка убрана: не предлагается ни к одному блюду");
}
QString MenuTexts::removeAddon() const {
    return QStringLiteral("Убрать добавку");
}
QString MenuTexts::removeAddonText() const {
    return QStringLiteral(
        "Добавка перестанет предлагаться ко всем блюдам. Её можно вернуть: в списке выберите «Скрытые»");
}
QString MenuTexts::addonDishes() const {
    return QStringLiteral("К каким блюдам");
}
// An empty size price has a meaning of its own: the addon's common price applies. Entering 0 is a
// different thing and makes the addon free for that size.
QString MenuTexts::addonDishesNote() const {
    return QStringLiteral(
        "Отметьте блюда, с которыми предлагать добавку. Цена для размера: пусто, значит общая цена добавки");
}
QString MenuTexts::findDish() const {
    return QStringLiteral("Найти блюдо");
}
// Whether the dish survives the stop depends on the group. With an optional addon the dish goes on
// selling; with a required one the guest could not complete the choice, so the dish stops as well
// and later returns as backWithAddon says.
QString MenuTexts::addonStopNote() const {
    return QStringLiteral(
        "Добавка перестанет продаваться везде. Блюдо остаётся в продаже, если добавка не обязательная.");
}
QString MenuTexts::markStop() const {
    return QStringLiteral("Стоп");
}
QString MenuTexts::giveBack() const {
    return QStringLiteral("Вернуть");
}
QString MenuTexts::article() const {
    return QStringLiteral("Артикул");
}
QString MenuTexts::addonTakes() const {
    return QStringLiteral("Что списывается");
}
// Quantities are per single addon and in the unit the stock item is counted in. For an item kept
// in grams, 30 means 30 g, not 30 pieces.
QString MenuTexts::addonTakesNote() const {
    return QStringLiteral(
        "Позиции номенклатуры, которые списываются на одну добавку. Количество в единице учёта позиции");
}
// An empty list does not stop the sale of the addon. It just leaves stock untouched, which suits
// an addon with no material behind it, so it is worded as a state and not as an error.
QString MenuTexts::addonTakesNothing() const {
    return QStringLiteral("Пока ничего: добавка продаётся, со склада за неё ничего не списывается");
}
QString MenuTexts::product() const {
    return QStringLiteral("Сырьё и ПФ");
}
QString MenuTexts::removeFromComposition() const {
    return QStringLiteral("Убрать строку");
}
// Zero is refused here, unlike in an addon price: a line that takes nothing from stock should be
// removed, not kept at 0.
QString MenuTexts::deltaQtyInvalid() const {
    return QStringLiteral("Количество позиции: число больше нуля, например 30");
}
QString MenuTexts::unknownItem() const {
    return QStringLiteral("Позиция номенклатуры");
}
QString MenuTexts::compositionTitle() const {
    return QStringLiteral("Что входит");
}
// The number of dishes decides how a slot behaves; there is no separate switch. One dish gives
// slotFixed, two or more give slotChoice. The surcharge may be negative: a base of 5000 with a
// choice at -300 comes to 4700.
QString MenuTexts::compositionNote() const {
    return QStringLiteral("Слот с одним блюдом входит всегда, из нескольких гость выбирает. Доплата за выбор "
                          "может быть и скидкой");
}
QString MenuTexts::compositionEmpty() const {
    return QStringLiteral("Состав ещё не задан: такой набор не продаётся");
}
QString MenuTexts::addSlot() const {
    return QStringLiteral("Добавить слот");
}
QString MenuTexts::removeSlot() const {
    return QStringLiteral("Убрать слот");
}
QString MenuTexts::slotName() const {
    return QStringLiteral("Слот");
}
QString MenuTexts::slotNameHint() const {
    return QStringLiteral("Например «Пицца на выбор»");
}
QString MenuTexts::slotNameNeeded() const {
    return QStringLiteral("Назовите каждый слот");
}
QString MenuTexts::slotQty() const {
    return QStringLiteral("Сколько");
}
QString MenuTexts::slotFixed() const {
    return QStringLiteral("Входит всегда");
}
// The marked dish is what the guest gets without choosing, so a slot with several dishes still has
// a definite content from the start.
QString MenuTexts::slotChoice() const {
    return QStringLiteral("Гость выбирает, отмеченное стоит по умолчанию");
}
QString MenuTexts::addOption() const {
    return QStringLiteral("Добавить блюдо в слот");
}
QString MenuTexts::extraCharge() const {
    return QStringLiteral("Доплата");
}
QString MenuTexts::noDishesToAdd() const {
    return QStringLiteral("Других блюд в меню нет");
}
QString MenuTexts::saveComposition() const {
    return QStringLiteral("Сохранить состав");
}
QString MenuTexts::compositionSaved() const {
    return QStringLiteral("Состав сохранён");
}
QString MenuTexts::remove() const {
    return QStringLiteral("Убрать");
}
QString MenuTexts::byDefault() const {
    return QStringLiteral("По умолчанию");
}
QString MenuTexts::packagingTitle() const {
    return QStringLiteral("Упаковка по типу заказа");
}
// Packaging leaves stock by order type and apart from the recipe. Listing the same box in the
// recipe too would write it off twice.
QString MenuTexts::packagingNote() const {
    return QStringLiteral("Списывается со склада вместе с заказом, отдельно от техкарты блюда");
}
QString MenuTexts::packagingNone() const {
    return QStringLiteral("Упаковка не задана");
}
QString MenuTexts::packagingItem() const {
    return QStringLiteral("Упаковка");
}
QString MenuTexts::addPackaging() const {
    return QStringLiteral("Добавить упаковку");
}
QString MenuTexts::packagingLineNeeded() const {
    return QStringLiteral("В каждой строке выберите упаковку и количество больше нуля");
}
QString MenuTexts::savePackaging() const {
    return QStringLiteral("Сохранить упаковку");
}
QString MenuTexts::packagingSaved() const {
    return QStringLiteral("Упаковка сохранена");
}
QString MenuTexts::createRecipe() const {
    return QStringLiteral("Создать техкарту");
}
// Without a recipe two things go missing, the stock write-off and the cost. The network setting it
// quotes lifts the ban on selling but not these gaps.
QString MenuTexts::noRecipeDish() const {
    return QStringLiteral(
        "Техкарты пока нет: продукты по блюду не списываются, себестоимость не считается. Без техкарты блюдо "
        "продаётся, только если сеть включила «Продавать блюда без техкарты»");
}
// A semi-finished item is not sold, so this variant says nothing of sales. Its cost feeds the
// dishes made from it, which is why the recipe still matters.
QString MenuTexts::noRecipeSemi() const {
    return QStringLiteral(
        "Техкарты пока нет: без неё не посчитать, сколько сырья уходит на полуфабрикат и сколько он стоит");
}
// Orders point to the version they were sold under. Editing an active version in place would
// change the cost of past sales, hence the draft as the one place for edits.
QString MenuTexts::recipeImmutableNote() const {
    return QStringLiteral(
        "Действующая версия не меняется: правка идёт в черновик, старые заказы хранят свою версию.");
}
QString MenuTexts::noComposition() const {
    return QStringLiteral("Строк пока нет");
}
QString MenuTexts::emptyDraftHint() const {
    return QStringLiteral("Строк пока нет. Добавьте первую позицию в поле ниже");
}
QString MenuTexts::net() const {
    return QStringLiteral("Нетто");
}
QString MenuTexts::gross() const {
    return QStringLiteral("Брутто");
}
QString MenuTexts::actsInNetwork() const {
    return QStringLiteral("действует во всей сети");
}
QString MenuTexts::actsInCity() const {
    return QStringLiteral("действует в городе");
}
QString MenuTexts::edit() const {
    return QStringLiteral("Изменить");
}
QString MenuTexts::colSum() const {
    return QStringLiteral("Сумма");
}
QString MenuTexts::hideVersions() const {
    return QStringLiteral("Скрыть версии");
}
QString MenuTexts::compareWithActive() const {
    return QStringLiteral("Сравнить с действующей");
}
QString MenuTexts::noChangesYet() const {
    return QStringLiteral("Изменений пока нет");
}
QString MenuTexts::showChanges() const {
    return QStringLiteral("Показать изменения");
}
QString MenuTexts::hideChanges() const {
    return QStringLiteral("Скрыть изменения");
}
QString MenuTexts::cancelChanges() const {
    return QStringLiteral("Отменить изменения");
}
// Confirms that the earlier version is still the one in force. changesCancelledReason is the short
// form of the same event without that assurance.
QString MenuTexts::changesCancelled() const {
    return QStringLiteral("Изменения отменены: действует прежняя версия");
}
QString MenuTexts::changesCancelledReason() const {
    return QStringLiteral("Изменения отменены");
}
QString MenuTexts::discardDraft() const {
    return QStringLiteral("Отбросить черновик");
}
// Discarding moves the draft to the archive, the state recipeStatus calls ARCHIVED, so the version
// stays in the list.
QString MenuTexts::discardNote() const {
    return QStringLiteral("Черновик уйдёт в архив, ничего не удаляется. Действующая версия не меняется");
}
// Start of the approval path: a DRAFT goes ON_REVIEW, from where approve accepts it and
// returnForRework sends it back. The status words along the way come from recipeStatus.
QString MenuTexts::submitForApproval() const {
    return QStringLiteral("Отправить на утверждение");
}
QString MenuTexts::draftSubmitted() const {
    return QStringLiteral("Черновик отправлен на утверждение");
}
QString MenuTexts::returnForRework() const {
    return QStringLiteral("Вернуть на доработку");
}
QString MenuTexts::approve() const {
    return QStringLiteral("Утвердить");
}
QString MenuTexts::approveDraft() const {
    return QStringLiteral("Утвердить черновик");
}
// Approval works forward in time. Past orders keep their cost unless the start day lies in the
// past and the user agrees to the recalculation that pastDayNote announces.
QString MenuTexts::approveNote() const {
    return QStringLiteral(
        "Новая версия действует для будущих продаж. Заказы, проданные раньше, хранят свою себестоимость");
}
QString MenuTexts::whatChanged() const {
    return QStringLiteral("Что изменилось и почему");
}
// A reason is expected here, with at least three letters. In reasonTooShort, for prices, an empty
// one is accepted, so the two fields must not share one check.
QString MenuTexts::approveReasonHelp() const {
    return QStringLiteral("Не короче 3 букв. Останется в истории версий");
}
QString MenuTexts::effectiveFromLabel() const {
    return QStringLiteral("Действует с");
}
QString MenuTexts::fromNow() const {
    return QStringLiteral("сегодня, с этой минуты");
}
QString MenuTexts::pickDay() const {
    return QStringLiteral("Выбрать день");
}
// Tells in advance that a past start brings one more question, worded by recalcQuestion. The lower
// bound is the open month: once a month is closed its days cannot be chosen, since its figures are
// final.
QString MenuTexts::pastDayNote() const {
    return QStringLiteral("День в прошлом: после «Утвердить» Ovelka спросит, пересчитать ли продажи с этого "
                          "дня. День раньше открытого месяца выбрать нельзя");
}
QString MenuTexts::startSellingToo() const {
    return QStringLiteral("Сразу начать продажу");
}
QString MenuTexts::startSellingTooNote() const {
    return QStringLiteral("Размер появится на кассе, сайте и в приложении с этой же причиной");
}
QString MenuTexts::versionApproved() const {
    return QStringLiteral("Версия утверждена");
}
// Past write-offs are reversed and posted again, not edited. The new entry carries the sale date,
// so the stock movement lands on the day of the sale and not on the day of approval.
QString MenuTexts::recalcNote() const {
    return QStringLiteral("Прежнее списание сторнируется, новое проводится по этой версии датой продажи. "
                          "Закрытый месяц не меняется");
}
QString MenuTexts::noRecalc() const {
    return QStringLiteral("Не пересчитывать");
}
QString MenuTexts::recalc() const {
    return QStringLiteral("Пересчитать");
}
QString MenuTexts::output() const {
    return QStringLiteral("Выход");
}
QString MenuTexts::packagingCost() const {
    return QStringLiteral("Упаковка и расходные материалы");
}
// Names the basis of the figure: unit cost in stock, so it is a planned cost and moves with
// deliveries. costByAverageOn is the same phrase for a given day.
QString MenuTexts::costByAverage() const {
    return QStringLiteral("плановая себестоимость по себестоимости единицы на складе");
}
QString MenuTexts::noStockPrice() const {
    return QStringLiteral("Нет цены: по позиции не было поступлений");
}
// A total with gaps is too low, not wrong by chance: with lines at 200, 150 and one without a
// price, it shows 350. noStockPrice explains the single line, this text the sum.
QString MenuTexts::incompleteCost() const {
    return QStringLiteral("Не у всех позиций есть себестоимость: итог неполный");
}
// Rounding happens per line and again for the total. Two lines of 10.4 tiyn are shown as 10 and
// 10, but their sum of 20.8 is shown as 21, one more than the lines add up to.
QString MenuTexts::roundedNote() const {
    return QStringLiteral("Суммы округлены до тиына: итог может отличаться от суммы строк на 1 тиын");
}
QString MenuTexts::products() const {
    return QStringLiteral("Продукты");
}
QString MenuTexts::addProductHelp() const {
    return QStringLiteral(
        "Начните вводить название: найдём в номенклатуре. Если позиции нет, её можно создать здесь же");
}
// The list is cut at six matches, so an item that is not shown may still exist. Without this hint
// a user could take it for missing and create it a second time.
QString MenuTexts::typeMoreLetters() const {
    return QStringLiteral("Показаны первые 6. Введите больше букв");
}
QString MenuTexts::createAndUse() const {
    return QStringLiteral("Создать и подставить");
}
QString MenuTexts::itemNameHelp() const {
    return QStringLiteral("Как в накладной поставщика, например «Базилик сушёный»");
}
QString MenuTexts::itemNameRequired() const {
    return QStringLiteral("Введите название позиции");
}
// Explains the four kinds that itemKind names. The choice matters at creation since itemKindFixed
// says it cannot be changed afterwards.
QString MenuTexts::itemKindHelp() const {
    return QStringLiteral(
        "Сырьё: покупаемые продукты. Полуфабрикат: продукт собственного производства по техкарте. Упаковка "
        "уходит с заказом. Расходные материалы: перчатки, моющие средства");
}
QString MenuTexts::itemKindFixed() const {
    return QStringLiteral("Сырьё уже создано: вид и единицу теперь не поменять");
}
QString MenuTexts::itemGroupHelp() const {
    return QStringLiteral("Для порядка в списках склада");
}
// The base unit is final because stock and recipes are counted in it: turning grams into pieces
// would give a new meaning to quantities already recorded.
QString MenuTexts::itemBaseUnitHelp() const {
    return QStringLiteral("В этой единице идут остаток и техкарты. Потом её не поменять");
}
QString MenuTexts::itemPackage() const {
    return QStringLiteral("Фасовка поставщика");
}
QString MenuTexts::itemPackageHelp() const {
    return QStringLiteral("Необязательно. Нужна, если поставщик привозит коробками или мешками");
}
QString MenuTexts::noPackage() const {
    return QStringLiteral("Без фасовки");
}
// The factor is counted in the base unit of the item: a 5 kg bag of something kept in grams is
// 5000, not 5.
QString MenuTexts::packageFactorRequired() const {
    return QStringLiteral("Укажите, сколько в одной упаковке, например 5000");
}
// Arises when the item exists from an earlier attempt with another kind or unit. Those two are
// fixed, so the form shows the existing values, and the way out is an item under a different name.
QString MenuTexts::itemAlreadyMade() const {
    return QStringLiteral("Это сырьё уже создано с другим видом или единицей. Они показаны выше и больше не "
                          "меняются. Нужны другие: отмените и создайте сырьё с другим названием");
}
QString MenuTexts::addItem() const {
    return QStringLiteral("Добавить позицию");
}
QString MenuTexts::kind() const {
    return QStringLiteral("Вид");
}
QString MenuTexts::tabSuppliers() const {
    return QStringLiteral("Поставщики");
}
QString MenuTexts::needSearchHint() const {
    return QStringLiteral("Позиция или поставщик");
}
// The stock figure is withheld during a count so that those counting write what they see, not what
// the system expects. It is a reason shown in place of a number, not a zero.
QString MenuTexts::stockHidden() const {
    return QStringLiteral("скрыт: идёт инвентаризация");
}
QString MenuTexts::noSupplier() const {
    return QStringLiteral("Нет поставщика");
}
// Grouping is by supplier and warehouse together: lines from one supplier for two warehouses make
// two drafts. Quantities are turned into the supplier's packages, so the ordered amount can differ
// from the requested one.
QString MenuTexts::makeOrdersNote() const {
    return QStringLiteral("Будет по черновику заказа на каждого поставщика и склад, в упаковке поставщика и "
                          "с учётом его минимального заказа");
}
// The quoted tab is tabSupplierOrders. The drafts are a beginning: they still have to be checked,
// approved and sent, in that order.
QString MenuTexts::checkOrdersNote() const {
    return QStringLiteral("Проверьте их во вкладке «Заказы поставщикам», утвердите и отправьте поставщику");
}
QString MenuTexts::ordersNotMade() const {
    return QStringLiteral("Заказы не созданы");
}
QString MenuTexts::branch() const {
    return QStringLiteral("Филиал");
}
QString MenuTexts::colStock() const {
    return QStringLiteral("Остаток");
}
QString MenuTexts::openOrder() const {
    return QStringLiteral("Открыть заказ");
}
QString MenuTexts::orderLinesTitle() const {
    return QStringLiteral("Строки заказа · в упаковке поставщика");
}
QString MenuTexts::item() const {
    return QStringLiteral("Позиция");
}
QString MenuTexts::ordered() const {
    return QStringLiteral("Заказано");
}
QString MenuTexts::orderTotal() const {
    return QStringLiteral("Итого по ценам заказа");
}
// The supplier's text is held back until approval because a draft can still change, and a copied
// message would then not match the order.
QString MenuTexts::messageLater() const {
    return QStringLiteral("Текст появится после утверждения");
}
QString MenuTexts::copied() const {
    return QStringLiteral("Текст скопирован");
}
QString MenuTexts::linkCopied() const {
    return QStringLiteral("Ссылка скопирована: откройте её в браузере");
}
// Opening the messenger proves nothing about sending, so the status is not moved by it. The quoted
// mark is the SENT value of orderStatus, set by a person through markSent.
QString MenuTexts::whatsappNote() const {
    return QStringLiteral("Открыть WhatsApp не значит отправить: отметку «Отправлен» ставите сами");
}
// Closing short ends the waiting and leaves stock alone. If 10 were ordered and 7 received, the
// missing 3 are no longer expected and the 7 stay as received.
QString MenuTexts::closeShortNote() const {
    return QStringLiteral("Остаток по заказу больше не ждут. Склад меняет только проведённая приёмка");
}
// Stock grows by net weight at the moment of posting. With 10 kg net brought and 1 kg rejected, 9
// kg are added; a saved draft adds nothing.
QString MenuTexts::stockNetNote() const {
    return QStringLiteral(
        "Склад меняет только проведённая приёмка, по весу нетто. Брак в остаток не попадает");
}
QString MenuTexts::colOrder() const {
    return QStringLiteral("Заказ");
}
QString MenuTexts::colSupplier() const {
    return QStringLiteral("Поставщик");
}
QString MenuTexts::colWarehouse() const {
    return QStringLiteral("Склад");
}
QString MenuTexts::colStatus() const {
    return QStringLiteral("Статус");
}
QString MenuTexts::history() const {
    return QStringLiteral("История событий");
}
QString MenuTexts::copy() const {
    return QStringLiteral("Скопировать");
}
QString MenuTexts::noSuppliers() const {
    return QStringLiteral("Поставщиков пока нет");
}
QString MenuTexts::newSupplier() const {
    return QStringLiteral("Новый поставщик");
}
QString MenuTexts::suppliersNoteManage() const {
    return QStringLiteral("Нажмите на поставщика: его позиции, цены и журнал цен. Каждая смена цены пишется "
                          "в журнал с причиной");
}
QString MenuTexts::suppliersNoteView() const {
    return QStringLiteral("Цены поставщиков меняют те, кому сеть дала право «Поставщики и цены»");
}
QString MenuTexts::supplierNameHelp() const {
    return QStringLiteral("Как в накладной поставщика");
}
QString MenuTexts::leadTimeHelp() const {
    return QStringLiteral("Сколько дней от заказа до поставки");
}
QString MenuTexts::minOrderHelp() const {
    return QStringLiteral("Меньше этой суммы поставщик не привозит");
}
QString MenuTexts::paymentDelayDays() const {
    return QStringLiteral("Отсрочка оплаты, дней");
}
// An empty field is read as no delay and is later shown that way by paymentDelayValue.
QString MenuTexts::paymentDelayHelp() const {
    return QStringLiteral("Сколько дней после поставки можно платить. Пусто: без отсрочки");
}
// The range is just worded here, as in missingPaymentDelay with 0 to 365; the number itself is
// tested elsewhere. Both ends belong to the range, and 0 means delivery on the day of the order.
QString MenuTexts::missingLeadTime() const {
    return QStringLiteral("Срок доставки: от 0 до 90 дней");
}
QString MenuTexts::missingMinOrder() const {
    return QStringLiteral("Проверьте сумму минимального заказа");
}
QString MenuTexts::missingPaymentDelay() const {
    return QStringLiteral("Отсрочка оплаты: от 0 до 365 дней");
}
QString MenuTexts::phone() const {
    return QStringLiteral("Телефон");
}
QString MenuTexts::supplierNotLoaded() const {
    return QStringLiteral("Не удалось загрузить поставщика. Проверьте связь");
}
QString MenuTexts::supplierItems() const {
    return QStringLiteral("Позиции и цены");
}
QString MenuTexts::noSupplierItems() const {
    return QStringLiteral("Позиций пока нет");
}
QString MenuTexts::newSupplierItem() const {
    return QStringLiteral("Новая позиция");
}
QString MenuTexts::paymentDelay() const {
    return QStringLiteral("Отсрочка оплаты");
}
QString MenuTexts::paymentDelaySaved() const {
    return QStringLiteral("Отсрочка оплаты сохранена");
}
QString MenuTexts::changePrice() const {
    return QStringLiteral("Изменить цену");
}
QString MenuTexts::newPrice() const {
    return QStringLiteral("Новая цена, ₸");
}
QString MenuTexts::whyPrice() const {
    return QStringLiteral("Почему меняется цена");
}
QString MenuTexts::ownReason() const {
    return QStringLiteral("Своя причина");
}
QString MenuTexts::savePrice() const {
    return QStringLiteral("Сохранить цену");
}
QString MenuTexts::missingPrice() const {
    return QStringLiteral("Напишите цену");
}
QString MenuTexts::missingPriceReason() const {
    return QStringLiteral("Выберите, почему меняется цена");
}
QString MenuTexts::priceJournal() const {
    return QStringLiteral("Журнал цен");
}
QString MenuTexts::journalAllItems() const {
    return QStringLiteral("Все позиции");
}
QString MenuTexts::noPriceChanges() const {
    return QStringLiteral("Цены ещё не менялись");
}
// Used when the journal is narrowed to one item; noPriceChanges is for the whole supplier. The
// general phrase would be untrue if other items had changed.
QString MenuTexts::noItemPriceChanges() const {
    return QStringLiteral("Цена этой позиции ещё не менялась");
}
QString MenuTexts::save() const {
    return QStringLiteral("Сохранить");
}
QString MenuTexts::missingReason() const {
    return QStringLiteral("Напишите причину");
}
QString MenuTexts::addSupplierItem() const {
    return QStringLiteral("Добавить позицию");
}
QString MenuTexts::stockItemHint() const {
    return QStringLiteral("Начните вводить название продукта");
}
QString MenuTexts::stockItemFindHelp() const {
    return QStringLiteral("Найдём на складе по названию");
}
QString MenuTexts::otherStockItem() const {
    return QStringLiteral("Другая позиция");
}
QString MenuTexts::itemNameAtSupplier() const {
    return QStringLiteral("Название у поставщика");
}
QString MenuTexts::purchaseUnit() const {
    return QStringLiteral("В чём привозят");
}
QString MenuTexts::grossHelp() const {
    return QStringLiteral("Вместе с упаковкой, рассолом, костями. Необязательно");
}
// Net is the amount per purchase unit that reaches stock, and packageToStock shows the result.
// Gross is optional, net is not, see missingNet.
QString MenuTexts::netHelp() const {
    return QStringLiteral("Сколько из одной единицы пойдёт на склад");
}
// The first price needs no reason since it changes nothing. It still enters the journal, where
// priceChange words it as a first price; later changes do ask why.
QString MenuTexts::firstPriceHelp() const {
    return QStringLiteral("Первая цена, без причины, попадёт в журнал цен. Можно указать позже");
}
QString MenuTexts::missingStockItem() const {
    return QStringLiteral("Выберите позицию склада");
}
QString MenuTexts::missingItemName() const {
    return QStringLiteral("Напишите название у поставщика");
}
QString MenuTexts::missingPurchaseUnit() const {
    return QStringLiteral("Выберите, в чём привозят");
}
QString MenuTexts::missingNet() const {
    return QStringLiteral("Напишите нетто");
}
// Net is what remains of gross without packaging, brine or bones, so it cannot exceed it. A gross
// of 10 with a net of 12 usually means the two fields were swapped.
QString MenuTexts::netAboveGross() const {
    return QStringLiteral("Нетто больше брутто: проверьте вес");
}
QString MenuTexts::missingFirstPrice() const {
    return QStringLiteral("Проверьте цену");
}
QString MenuTexts::supplierItemAdded() const {
    return QStringLiteral("Позиция добавлена");
}
QString MenuTexts::stockItemsNotLoaded() const {
    return QStringLiteral("Не удалось загрузить позиции склада. Проверьте связь");
}
QString MenuTexts::receiptHead() const {
    return QStringLiteral("Приёмка поставки");
}
QString MenuTexts::loadingReceipt() const {
    return QStringLiteral("Загружаем приёмку");
}
QString MenuTexts::readyReason() const {
    return QStringLiteral("Причина подтверждения");
}
QString MenuTexts::acceptedAt() const {
    return QStringLiteral("Когда принято");
}
QString MenuTexts::receiptLinesTitle() const {
    return QStringLiteral("Строки · в упаковке поставщика");
}
QString MenuTexts::brought() const {
    return QStringLiteral("Привезено");
}
QString MenuTexts::difference() const {
    return QStringLiteral("Расхождение");
}
QString MenuTexts::rejected() const {
    return QStringLiteral("Брак");
}
QString MenuTexts::expiry() const {
    return QStringLiteral("Годен до");
}
// Three texts for one rule, by the space they have: this one for a line, needExpiryShort for a
// narrow cell and expiryRequired as the field label. The rule depends on the item, so others may
// go without a date.
QString MenuTexts::needExpiry() const {
    return QStringLiteral("нужен срок годности");
}
QString MenuTexts::needExpiryShort() const {
    return QStringLiteral("нужен срок");
}
QString MenuTexts::none() const {
    return QStringLiteral("нет");
}
QString MenuTexts::receivedLabel() const {
    return QStringLiteral("Привезли и приняли");
}
QString MenuTexts::rejectedLabel() const {
    return QStringLiteral("Брак, не приняли");
}
QString MenuTexts::rejectedHelp() const {
    return QStringLiteral("В остаток не попадает");
}
QString MenuTexts::rejectWhat() const {
    return QStringLiteral("Что с браком");
}
// Receiving more than ordered is possible but has to be explained. With 10 ordered and 12 brought,
// the reason accounts for the extra 2.
QString MenuTexts::overReason() const {
    return QStringLiteral("Почему больше заказанного");
}
QString MenuTexts::lotNo() const {
    return QStringLiteral("Номер партии, если есть");
}
QString MenuTexts::expiryRequired() const {
    return QStringLiteral("Годен до: обязательно для этой позиции");
}
// First step of the delivery path: a draft goes to checking, then readyToPost, then post. stepBack
// returns it by one step. The status at each point is worded by receiptStatus and the advice by
// receiptNote.
QString MenuTexts::sendToCheck() const {
    return QStringLiteral("Отправить на проверку");
}
QString MenuTexts::onCheck() const {
    return QStringLiteral("Приёмка на проверке");
}
QString MenuTexts::readyToPost() const {
    return QStringLiteral("Готово к проведению");
}
QString MenuTexts::receiptReady() const {
    return QStringLiteral("Приёмка готова к проведению");
}
QString MenuTexts::stepBack() const {
    return QStringLiteral("Вернуть на шаг назад");
}
QString MenuTexts::steppedBack() const {
    return QStringLiteral("Приёмку вернули на шаг назад");
}
QString MenuTexts::confirmReceipt() const {
    return QStringLiteral("Подтвердите приёмку");
}
QString MenuTexts::post() const {
    return QStringLiteral("Провести");
}
QString MenuTexts::postReceiptQuestion() const {
    return QStringLiteral("Провести приёмку?");
}
// Spells out the effects because posting cannot be reversed by editing: accepted goods enter
// stock, differences from the order become supplier discrepancies, and a later mistake needs a
// return to the supplier. This is the last place where the user can still stop.
QString MenuTexts::postReceiptText() const {
    return QStringLiteral("Товар придёт на склад по весу нетто, брак в остаток не попадёт. Расхождения с "
                          "заказом станут расхождениями с поставщиком. Проведённая приёмка не меняется: "
                          "ошибку исправляют возвратом поставщику.");
}
QString MenuTexts::receiptPosted() const {
    return QStringLiteral("Приёмка проведена");
}
QString MenuTexts::stockIncome() const {
    return QStringLiteral("Приход на складе");
}
QString MenuTexts::cancelReceipt() const {
    return QStringLiteral("Отменить приёмку");
}
QString MenuTexts::cancelAction() const {
    return QStringLiteral("Отменить");
}
// Two separate lines and not one string, so the caller can lay them out itself; formats and size
// come first. The three formats must agree with notAPhoto.
QStringList MenuTexts::photoHelpLines() const {
    return {QStringLiteral("JPEG, PNG или WebP, лучше квадрат 800×800"),
            QStringLiteral("Ovelka сам сделает квадрат, не обрезая фото")};
}

QString MenuTexts::allCategories(int count) const {
    return QStringLiteral("Все категории ") + textsCount(count);
}

// Seven filter keys have a row here. The table is a function-local static, built on the first call
// and just read afterwards; the same pattern is used for the other tables below.
QString MenuTexts::filterName(const QString& key) const {
    static const QHash<QString, QString> table{
        {QStringLiteral("noPhoto"), QStringLiteral("Нет фото")},
        {QStringLiteral("noRecipe"), QStringLiteral("Нет техкарты")},
        {QStringLiteral("stop"), QStringLiteral("На стопе")},
        {QStringLiteral("noAddons"), QStringLiteral("Без добавок")},
        {QStringLiteral("hidden"), QStringLiteral("Скрыто")},
        {QStringLiteral("notOnWeb"), QStringLiteral("Не на сайте")},
        {QStringLiteral("untranslated"), QStringLiteral("Без перевода")},
    };
    // A key without a row is worded as the chef-check filter, the one filter not in the table. A
    // new filter therefore needs its own row, or it will appear under that name.
    return textsLookup(table, key, QStringLiteral("Проверить шефу"));
}

// Answers a search that hit a semi-finished item, which semiNote says the menu does not list. It
// gives the section and the entry to open, so these names must follow the navigation.
QString MenuTexts::semiFound(const QString& name) const {
    return QStringLiteral("Полуфабрикат «") + name +
           QStringLiteral("»: в разделе «Товары и склады», пункт «Полуфабрикаты»");
}
// The noun stands before the colon, so one form fits 1, 2 or 5 and plural is not needed. Several
// counters below use the same device.
QString MenuTexts::offeredShort(int count) const {
    return QStringLiteral("размеров: ") + textsCount(count);
}
QString MenuTexts::versionNote(const QString& versionNo, const QString& status) const {
    return QStringLiteral("версия ") + versionNo + QStringLiteral(" · ") + status;
}
// Joins the sizes into one line: "30 см" and "35 см" give «без техкарты: 30 см, 35 см». At least
// one size is expected, otherwise nothing follows the colon.
QString MenuTexts::withoutRecipe(const QStringList& sizes) const {
    return QStringLiteral("без техкарты: ") + sizes.join(QStringLiteral(", "));
}

// Builds singular or plural wording from the number of further items. With others = 0 it reads
// «Соус» продаётся отдельным блюдом; with others = 2 it reads «Соус» и ещё 2 продаются отдельными
// блюдами. The category follows in both cases.
QString MenuTexts::addonsHintText(const QString& name, int others, const QString& category) const {
    // One flag steers both the «and N more» part and the verb, so they cannot disagree. Values
    // below 1 count as a single item.
    const bool alone = others < 1;
    return QStringLiteral("«") + name + QStringLiteral("»") +
           (alone ? QString() : QStringLiteral(" и ещё ") + textsCount(others)) + QStringLiteral(" ") +
           (alone ? QStringLiteral("продаётся отдельным блюдом")
                  : QStringLiteral("продаются отдельными блюдами")) +
           QStringLiteral(": гости видят категорию «") + category +
           QStringLiteral("» на сайте и в приложении.");
}
QString MenuTexts::addonsHintAnswered(const QString& name) const {
    return QStringLiteral("«") + name + QStringLiteral("»: подсказка больше не покажется никому в сети");
}
QString MenuTexts::addonsHintOffDone(const QString& name, const QString& where) const {
    return QStringLiteral("«") + name + QStringLiteral("»: убрана с сайта и из приложения ") + where;
}

QString MenuTexts::pickOnScreen(int count) const {
    return QStringLiteral("на экране ") + textsCount(count);
}
QString MenuTexts::pickAllByFilter(int count) const {
    return QStringLiteral("Выбрать все по фильтру: ") + textsCount(count);
}
// Here the channel opens the phrase and keeps its capital, as in channelOn and channelOff. In
// channelSwitched and channelMany it stands inside the sentence and is put in lower case.
QString MenuTexts::channelSell(const QString& channel, bool sell) const {
    return channel + QStringLiteral(": ") +
           (sell ? QStringLiteral("продавать") : QStringLiteral("не продавать"));
}
QString MenuTexts::attachGroupItem(const QString& group) const {
    return QStringLiteral("Привязать «") + group + QStringLiteral("»");
}
QString MenuTexts::detachGroupItem(const QString& group) const {
    return QStringLiteral("Отвязать «") + group + QStringLiteral("»");
}
QString MenuTexts::removeSelected(int count) const {
    return QStringLiteral("Убрать из меню: ") + textsCount(count);
}
// The noun forms are given for 1, for 2 to 4 and for 5 and up, the order Russian needs: 1 блюдо, 3
// блюда, 5 блюд. dishesCount passes the same three.
QString MenuTexts::stopManyTitle(int count) const {
    return QStringLiteral("На стоп: ") + textsCount(count) + QStringLiteral(" ") +
           plural(count, QStringLiteral("блюдо"), QStringLiteral("блюда"), QStringLiteral("блюд"));
}
// Quotes bulkStopOff and undo as the two ways back, the second for 30 seconds, as undo30 says. The
// branch list should not be empty, since the sentence is built around it.
QString MenuTexts::stopManyNote(const QStringList& branches) const {
    return QStringLiteral("Филиалы: ") + branches.join(QStringLiteral(", ")) +
           QStringLiteral(". Вернуть можно «Снять со стопа» или «Отменить» 30 с.");
}
// One method for both directions, so lifted picks between «taken off stop» and «on stop». where
// comes ready-made, for instance from forBranch: 3 dishes, lifted, gives «3 блюда: снято со стопа
// в филиале «Центр»».
QString MenuTexts::stoppedMany(int count, bool lifted, const QString& where) const {
    return dishesCount(count) + QStringLiteral(": ") +
           (lifted ? QStringLiteral("снято со стопа") : QStringLiteral("на стопе")) + QStringLiteral(" ") +
           where;
}
// The channel name is lowered since it follows a colon: «Сайт» becomes «5 блюд: сайт выключен»
// plus the place. It expects a display name from channel(), not a code.
QString MenuTexts::channelMany(int count, const QString& channel, bool on, const QString& where) const {
    return dishesCount(count) + QStringLiteral(": ") + channel.toLower() + QStringLiteral(" ") +
           (on ? QStringLiteral("включён") : QStringLiteral("выключен")) + QStringLiteral(" ") + where;
}
QString MenuTexts::attachedMany(int count, const QString& group) const {
    return QStringLiteral("«") + group + QStringLiteral("» привязана: ") + dishesCount(count);
}
QString MenuTexts::detachedMany(int count, const QString& group) const {
    return QStringLiteral("«") + group + QStringLiteral("» отвязана: ") + dishesCount(count);
}
QString MenuTexts::movedMany(int count, const QString& category) const {
    return dishesCount(count) + QStringLiteral(" перенесены в «") + category + QStringLiteral("»");
}
QString MenuTexts::shownMany(int count) const {
    return dishesCount(count) + QStringLiteral(" вернулись в меню");
}
QString MenuTexts::hiddenMany(int count) const {
    return dishesCount(count) + QStringLiteral(" убраны из меню");
}
// Shared start of the bulk messages, so number and noun are joined in one place. It returns the
// bare «3 блюда», with no space at the end; callers add their own.
QString MenuTexts::dishesCount(int count) const {
    return textsCount(count) + QStringLiteral(" ") +
           plural(count, QStringLiteral("блюдо"), QStringLiteral("блюда"), QStringLiteral("блюд"));
}
QString MenuTexts::selectedCount(int count) const {
    return QStringLiteral("Выбрано: ") + textsCount(count);
}

QString MenuTexts::stopTitle(const QString& name) const {
    return QStringLiteral("«") + name + QStringLiteral("»: поставить на стоп");
}
// The second and third forms are equal on purpose: after «в» Russian has «в 1 филиале» but «в 2
// филиалах» and «в 5 филиалах». The same triple appears in the other branch counters.
QString MenuTexts::stopScopeNote(int count) const {
    return QStringLiteral("На кассе, сайте, в приложении и у агрегаторов, в ") + textsCount(count) +
           QStringLiteral(" ") +
           plural(count, QStringLiteral("филиале"), QStringLiteral("филиалах"), QStringLiteral("филиалах")) +
           QStringLiteral(". Вернуть можно той же кнопкой.");
}
QString MenuTexts::stopped(const QString& name, bool lifted, const QString& where) const {
    return QStringLiteral("«") + name + QStringLiteral("»: ") +
           (lifted ? QStringLiteral("снято со стопа") : QStringLiteral("на стопе")) + QStringLiteral(" ") +
           where;
}
QString MenuTexts::unstopTitle(const QString& name) const {
    return QStringLiteral("Вернуть «") + name + QStringLiteral("» в продажу");
}
// Promises a sale just where the dish has not been switched off. Lifting a stop does not turn a
// disabled channel back on, so the two settings stay independent.
QString MenuTexts::unstopText(int count) const {
    return QStringLiteral("Стоп снимется в ") + textsCount(count) + QStringLiteral(" ") +
           plural(count, QStringLiteral("филиале"), QStringLiteral("филиалах"), QStringLiteral("филиалах")) +
           QStringLiteral(": блюдо снова будет продаваться везде, где его не выключили.");
}
QString MenuTexts::stopShort(int stopped, int total) const {
    // With fewer than two branches, or with the dish stopped in all of them, a fraction would tell
    // nothing new. The caller is expected to ask when something is stopped, since (0, 1) also
    // gives «На стопе»; (2, 5) goes on to «2 из 5».
    if (total < 2 || stopped == total)
        return QStringLiteral("На стопе");
    return textsCount(stopped) + QStringLiteral(" из ") + textsCount(total);
}
QString MenuTexts::channelSwitched(const QString& name, const QString& channel, bool on,
                                   const QString& where) const {
    return QStringLiteral("«") + name + QStringLiteral("»: ") + channel.toLower() + QStringLiteral(" ") +
           (on ? QStringLiteral("включён") : QStringLiteral("выключен")) + QStringLiteral(" ") + where;
}

// Turns a channel code into the name used across the menu texts. Other methods take this name as
// their channel argument, so the lookup comes first and the phrase after it.
QString MenuTexts::channel(const QString& code) const {
    static const QHash<QString, QString> table{
        {QStringLiteral("POS"), QStringLiteral("Касса")},
        {QStringLiteral("OPERATOR"), QStringLiteral("Оператор по телефону")},
        {QStringLiteral("WEB"), QStringLiteral("Сайт")},
        {QStringLiteral("APP"), QStringLiteral("Приложение")},
        {QStringLiteral("AGGREGATOR"), QStringLiteral("Агрегаторы")},
        {QStringLiteral("KIOSK"), QStringLiteral("Киоск")},
    };
    // An unlisted code reads as «another channel», which keeps a raw code off the screen but gives
    // two unlisted channels the same name.
    return textsLookup(table, code, QStringLiteral("Другой канал"));
}

QString MenuTexts::channelOn(const QString& channel) const {
    return channel + QStringLiteral(": продаётся");
}
QString MenuTexts::channelOff(const QString& channel) const {
    return channel + QStringLiteral(": не продаётся");
}
// Two numbers of the same type stand side by side, off before total, and the compiler will not
// notice a swap: (2, 5) gives «не продаётся в 2 из 5». offInPart takes them in the same order.
QString MenuTexts::channelOffIn(const QString& channel, int off, int total) const {
    return channel + QStringLiteral(": не продаётся в ") + textsCount(off) + QStringLiteral(" из ") +
           textsCount(total);
}
QString MenuTexts::forBranch(const QString& branch) const {
    return QStringLiteral("в филиале «") + branch + QStringLiteral("»");
}
QString MenuTexts::forCity(const QString& city) const {
    // An empty city gives an empty string, so a message joined with it does not end in a bare «в
    // городе». forBranch has no such case and expects a name.
    if (city.isEmpty())
        return QString();
    return QStringLiteral("в городе ") + city;
}

// level opens the sentence and needs a capital, as the values of priceOfLevel have. With «Цена
// сети» and 2 it says the network price will change and that 2 branches keep their own, then asks
// whether to level them.
QString MenuTexts::priceChangeText(const QString& level, int count) const {
    return level + QStringLiteral(" изменится. В ") + textsCount(count) + QStringLiteral(" ") +
           plural(count, QStringLiteral("филиале"), QStringLiteral("филиалах"), QStringLiteral("филиалах")) +
           QStringLiteral(" своя цена, там останется как есть. Сделать везде одинаково?");
}
QString MenuTexts::ownPriceIn(int count) const {
    return QStringLiteral("в ") + textsCount(count) + QStringLiteral(" ") +
           plural(count, QStringLiteral("филиале"), QStringLiteral("филиалах"), QStringLiteral("филиалах")) +
           QStringLiteral(" своя цена");
}
// Two codes are tested and the rest count as the network level, the widest one. RESTAURANT is the
// code for what the texts call a branch. Comparing with a UTF-16 literal needs no temporary
// QString.
QString MenuTexts::priceOfLevel(const QString& scope) const {
    if (scope == u"CITY")
        return QStringLiteral("Цена города");
    if (scope == u"RESTAURANT")
        return QStringLiteral("Цена филиала");
    return QStringLiteral("Цена сети");
}
QString MenuTexts::priceFrom(const QString& price) const {
    return QStringLiteral("от ") + price;
}
QString MenuTexts::branchPrice(const QString& branch, const QString& price) const {
    return branch + QStringLiteral(": ") + price;
}

QString MenuTexts::onlyChannel(const QString& channel) const {
    return QStringLiteral("Только: ") + channel;
}
// Two codes are tested, and the last return holds the packaging reason together with codes not
// named above. A new reason therefore needs its own test before that line.
QString MenuTexts::stopReason(const QString& code) const {
    if (code == u"NO_PRODUCT")
        return QStringLiteral("Нет продукта");
    if (code == u"EQUIPMENT")
        return QStringLiteral("Сломалось оборудование");
    return QStringLiteral("Закончилась упаковка");
}
QString MenuTexts::decision(const QString& text) const {
    return QStringLiteral("Решение: ") + text;
}
QString MenuTexts::rowOf(const QString& no) const {
    return QStringLiteral("Строка ") + no;
}

QString MenuTexts::categoryScheduleActs(const QString& category) const {
    return QStringLiteral("Действует расписание категории «") + category + QStringLiteral("»");
}
// The added sentence matters as much as the list: a schedule limited to some channels leaves the
// others selling without one.
QString MenuTexts::whereChannels(const QString& channels) const {
    return QStringLiteral("Где: ") + channels + QStringLiteral(". В остальных каналах без расписания");
}
QString MenuTexts::unavailable(const QString& when) const {
    return QStringLiteral("Недоступно · ") + when;
}

QString MenuTexts::inKazakh(const QString& text) const {
    return QStringLiteral("на казахском: ") + text;
}
QString MenuTexts::removeDishTitle(const QString& name) const {
    return QStringLiteral("Убрать «") + name + QStringLiteral("» из меню?");
}
QString MenuTexts::stationOf(const QString& station) const {
    return QStringLiteral("где готовят: ") + station;
}
QString MenuTexts::recipeOf(const QString& size) const {
    return QStringLiteral("Техкарта · ") + size;
}
QString MenuTexts::startSellingTitle(const QString& name) const {
    return QStringLiteral("Начать продавать «") + name + QStringLiteral("»");
}
QString MenuTexts::stopSellingTitle(const QString& name) const {
    return QStringLiteral("Снять «") + name + QStringLiteral("» с продажи во всей сети");
}

// Tail for the three check texts below. A size without a name, which the form allows, gives an
// empty tail and so no loose dot: «Цена 0 ₸» against «Цена 0 ₸ · 35 см».
QString MenuTexts::_ofSize(const QString& size) const {
    if (size.isEmpty())
        return QString();
    return QStringLiteral(" · ") + size;
}
QString MenuTexts::checkCostHigh(const QString& percent, const QString& size) const {
    return QStringLiteral("Себестоимость больше ") + percent + QStringLiteral("\u00A0% цены") + _ofSize(size);
}
QString MenuTexts::checkCostLow(const QString& percent, const QString& size) const {
    return QStringLiteral("Себестоимость меньше ") + percent + QStringLiteral("\u00A0% цены") + _ofSize(size);
}
QString MenuTexts::checkPriceZero(const QString& size) const {
    return QStringLiteral("Цена 0 ₸") + _ofSize(size);
}

QString MenuTexts::removePhotoTitle(const QString& name) const {
    return QStringLiteral("Убрать фото «") + name + QStringLiteral("»?");
}
// «Inclusive» is needed because «до» in Russian leaves it open whether the last day counts. With
// 10 May the mark is still shown on the 10th, by the branch clock.
QString MenuTexts::newUntilDay(const QString& date) const {
    return QStringLiteral("До ") + date + QStringLiteral(" включительно, по часам филиала");
}
QString MenuTexts::stopWhere(const QString& where) const {
    return QStringLiteral("Стоп · ") + where;
}
QString MenuTexts::stoppedInBranches(int count) const {
    return QStringLiteral("на стопе в ") + textsCount(count) + QStringLiteral(" ") +
           plural(count, QStringLiteral("филиале"), QStringLiteral("филиалах"), QStringLiteral("филиалах"));
}
QString MenuTexts::onlyIn(const QString& channel) const {
    return QStringLiteral("только ") + channel;
}
// Marks a stop set by hand, with its place and start. Such a stop waits for a person to lift it,
// unlike the one backByItself describes.
QString MenuTexts::manualSince(const QString& where, const QString& time) const {
    return QStringLiteral("Вручную, ") + where + QStringLiteral(", с ") + time;
}
QString MenuTexts::notSoldHere(const QString& where) const {
    return QStringLiteral("Не продаётся в этом филиале (") + where + QStringLiteral(")");
}
QString MenuTexts::stoppedToast(const QString& name) const {
    return QStringLiteral("«") + name + QStringLiteral("» в стопе");
}
QString MenuTexts::backOnSale(const QString& name) const {
    return QStringLiteral("«") + name + QStringLiteral("» снова продаётся");
}
QString MenuTexts::reasonOf(const QString& reason) const {
    return QStringLiteral("Причина: ") + reason;
}

QString MenuTexts::cityNamed(const QString& city) const {
    return QStringLiteral("Город ") + city;
}
QString MenuTexts::onlyBranch(const QString& branch) const {
    return QStringLiteral("Только филиал «") + branch + QStringLiteral("»");
}
QString MenuTexts::startsAt(const QString& from) const {
    return QStringLiteral("Начнёт действовать ") + from;
}
QString MenuTexts::actsSince(const QString& from) const {
    return QStringLiteral("Действует с ") + from;
}
// For a price with both ends known. actsSince is for one without an end, startsAt for one still
// ahead and actedUntil for one that is over; the caller picks by comparing the dates with now.
QString MenuTexts::actsFromTo(const QString& from, const QString& to) const {
    return QStringLiteral("Действует с ") + from + QStringLiteral(" до ") + to;
}
QString MenuTexts::actedUntil(const QString& to) const {
    return QStringLiteral("Действовала до ") + to;
}

QString MenuTexts::guestPaysNow(const QString& branch) const {
    return QStringLiteral("Что гость платит сейчас в филиале «") + branch + QStringLiteral("»");
}
QString MenuTexts::offInBranch(const QString& branch, const QString& channels) const {
    return branch + QStringLiteral(": не продаётся: ") + channels;
}
QString MenuTexts::offInPart(int off, int total) const {
    return QStringLiteral("не продаётся в ") + textsCount(off) + QStringLiteral(" из ") + textsCount(total);
}
// Says that some branches differ from the level being viewed, without saying how. That keeps a
// network-wide setting from looking as if it held everywhere.
QString MenuTexts::otherwiseIn(int count) const {
    return QStringLiteral("в ") + textsCount(count) + QStringLiteral(" ") +
           plural(count, QStringLiteral("филиале"), QStringLiteral("филиалах"), QStringLiteral("филиалах")) +
           QStringLiteral(" иначе");
}
QString MenuTexts::showAt(const QString& value) const {
    return QStringLiteral("Показывать: ") + value;
}
QString MenuTexts::asAbove(const QString& level) const {
    return QStringLiteral("Как на уровне «") + level + QStringLiteral("»");
}

QString MenuTexts::categoryDishes(int count) const {
    return QStringLiteral("Категория · блюд: ") + textsCount(count);
}
QString MenuTexts::removeCategoryTitle(const QString& name) const {
    return QStringLiteral("Убрать категорию «") + name + QStringLiteral("» из меню?");
}
QString MenuTexts::categoryLiftTitle(const QString& name) const {
    return QStringLiteral("Вернуть в продажу всю категорию «") + name + QStringLiteral("»?");
}
// The arguments come in another order than the words: the branch is passed last but opens the
// sentence. (3, 8, "Центр") gives «В филиале «Центр» на стопе 3 из 8». For zero stopped there is
// categoryNothingStopped.
QString MenuTexts::categoryStoppedCount(int stopped, int total, const QString& branch) const {
    return QStringLiteral("В филиале «") + branch + QStringLiteral("» на стопе ") + textsCount(stopped) +
           QStringLiteral(" из ") + textsCount(total);
}
QString MenuTexts::categoryNothingStopped(const QString& branch) const {
    return QStringLiteral("В филиале «") + branch + QStringLiteral("» все блюда категории в продаже");
}
QString MenuTexts::categoryStoppedToast(const QString& name) const {
    return QStringLiteral("Категория «") + name + QStringLiteral("» на стопе");
}
QString MenuTexts::categoryBackToast(const QString& name) const {
    return QStringLiteral("Категория «") + name + QStringLiteral("» снова продаётся");
}
// An absent max means no upper limit and must be tested before it is dereferenced below. (0,
// nullopt) gives «от 0 до любого числа» and (1, 3) gives «от 1 до 3».
QString MenuTexts::ruleRange(int min, std::optional<int> max) const {
    if (!max)
        return QStringLiteral("от ") + textsCount(min) + QStringLiteral(" до любого числа");
    return QStringLiteral("от ") + textsCount(min) + QStringLiteral(" до ") + textsCount(*max);
}
QString MenuTexts::removeGroupTitle(const QString& name) const {
    return QStringLiteral("Убрать группу «") + name + QStringLiteral("»?");
}
// Counts the groups with their noun, «1 группа», «2 группы», «5 групп», and adds how to reorder
// them. The side of the handle is written in words, so moving it on screen means changing this
// text.
QString MenuTexts::dishGroupsNote(int count) const {
    return textsCount(count) + QStringLiteral(" ") +
           plural(count, QStringLiteral("группа"), QStringLiteral("группы"), QStringLiteral("групп")) +
           QStringLiteral(" · порядок меняет ручка слева");
}
QString MenuTexts::detachGroupTitle(const QString& group) const {
    return QStringLiteral("Отвязать «") + group + QStringLiteral("» от блюда?");
}
QString MenuTexts::addonPriceForSize(const QString& size) const {
    return QStringLiteral("Цена добавки для размера ") + size;
}
QString MenuTexts::removeAddonTitle(const QString& name) const {
    return QStringLiteral("Убрать добавку «") + name + QStringLiteral("»?");
}
// Zero becomes «nowhere» because an addon tied to no dish deserves notice, which «блюд: 0» would
// hardly give it.
QString MenuTexts::addonDishesCount(int count) const {
    if (count == 0)
        return QStringLiteral("нигде");
    return QStringLiteral("блюд: ") + textsCount(count);
}
QString MenuTexts::addonStoppedToast(const QString& name) const {
    return QStringLiteral("«") + name + QStringLiteral("» в стопе");
}
// For a quantity that holds for one size and not for the whole addon; the size is stated so the
// line is not taken for the general amount.
QString MenuTexts::deltaForSize(const QString& item, const QString& qty, const QString& size) const {
    return item + QStringLiteral(": ") + qty + QStringLiteral(" только для «") + size + QStringLiteral("»");
}
QString MenuTexts::slotEmpty(const QString& slot) const {
    return QStringLiteral("В слоте «") + slot + QStringLiteral("» нет ни одного блюда");
}

QString MenuTexts::checkSmallQty(const QString& qty, const QString& unit) const {
    return QStringLiteral("Меньше ") + qty + QStringLiteral(" ") + unit +
           QStringLiteral(": проверьте количество");
}
QString MenuTexts::pendingLineHint(const QString& unit) const {
    return QStringLiteral("введите брутто в ") + unit;
}
QString MenuTexts::chefChecksOnCard(int count) const {
    return QStringLiteral("Проверить шефу: ") + textsCount(count);
}
QString MenuTexts::actsInBranch(const QString& branch) const {
    return QStringLiteral("действует в филиале ") + branch;
}
QString MenuTexts::versionsCount(int count) const {
    return QStringLiteral("Версии: ") + textsCount(count);
}
QString MenuTexts::statusOfVersion(const QString& status, const QString& versionNo) const {
    return status + QStringLiteral(" ") + versionNo;
}

// Covers the life of a recipe version from draft to archive. The words are in lower case with
// feminine endings where needed, to follow «версия» in versionNote and versionHead.
QString MenuTexts::recipeStatus(const QString& code) const {
    static const QHash<QString, QString> table{
        {QStringLiteral("DRAFT"), QStringLiteral("черновик")},
        {QStringLiteral("ON_REVIEW"), QStringLiteral("на утверждении")},
        {QStringLiteral("APPROVED"), QStringLiteral("утверждена")},
        {QStringLiteral("ACTIVE"), QStringLiteral("действует")},
        {QStringLiteral("ARCHIVED"), QStringLiteral("в архиве")},
    };
    return textsLookup(table, code, QStringLiteral("статус уточняется"));
}

QString MenuTexts::madeBy(const QString& name) const {
    return QStringLiteral("создал: ") + name;
}
QString MenuTexts::approvedBy(const QString& name, const QString& when) const {
    return QStringLiteral("утвердил: ") + name + QStringLiteral(", ") + when;
}
// Both ends are given, so it fits a version that has been replaced. For the one in force, since
// names just the start.
QString MenuTexts::versionFromTo(const QString& from, const QString& to) const {
    return QStringLiteral("действовала с ") + from + QStringLiteral(" по ") + to;
}
QString MenuTexts::changesSince(const QString& versionNo) const {
    return QStringLiteral("Что изменилось по сравнению с версией ") + versionNo;
}
QString MenuTexts::compareAdded(const QString& item, const QString& qty) const {
    return item + QStringLiteral(": добавлен, ") + qty;
}
QString MenuTexts::compareRemoved(const QString& item) const {
    return item + QStringLiteral(": убран");
}
// Shows one line of a version comparison with both values: «Сыр: было 100 г, стало 120 г».
// compareAdded and compareRemoved serve lines present in one version alone, where there is no
// second value.
QString MenuTexts::compareChanged(const QString& item, const QString& before, const QString& after) const {
    return item + QStringLiteral(": было ") + before + QStringLiteral(", стало ") + after;
}
QString MenuTexts::compareCost(const QString& before, const QString& after,
                               const std::optional<QString>& percent) const {
    // The bracket appears when a percentage is known; it cannot be worked out from a zero or
    // missing earlier cost. With "+10" the line ends in «(+10 %)», without it at the new cost.
    const QString share = percent ? QStringLiteral(" (") + *percent + QStringLiteral(" %)") : QString();
    return QStringLiteral("Себестоимость: было ") + before + QStringLiteral(", стало ") + after + share;
}
QString MenuTexts::versionOf(const QString& no) const {
    return QStringLiteral("Версия ") + no;
}
QString MenuTexts::versionHead(const QString& no, const QString& status) const {
    return QStringLiteral("Версия ") + no + QStringLiteral(" · ") + status;
}
QString MenuTexts::since(const QString& date) const {
    return QStringLiteral("с ") + date;
}
QString MenuTexts::wasOf(const QString& value) const {
    return QStringLiteral("было ") + value;
}

QString MenuTexts::draftCreated(const QString& versionNo) const {
    return QStringLiteral("Создан черновик версии ") + versionNo +
           QStringLiteral(": правьте его, действующая не меняется");
}
// The draft number comes first and the base second, both as text, so a swap compiles and reverses
// the meaning. ("4", "3") says that draft 4 holds changes to version 3.
QString MenuTexts::draftOfVersion(const QString& draftNo, const QString& baseNo) const {
    return QStringLiteral("Черновик версии ") + draftNo + QStringLiteral(": изменения к версии ") + baseNo;
}
QString MenuTexts::changedLines(int count) const {
    return QStringLiteral("Изменено строк: ") + textsCount(count);
}
QString MenuTexts::approveVersion(const QString& versionNo) const {
    return QStringLiteral("Утвердить версию ") + versionNo;
}
// date is the start of the version already in force. Two versions cannot begin on the same day, so
// the new one has to start later than that day, not on it.
QString MenuTexts::dayBeforeActive(const QString& date) const {
    return QStringLiteral("С этого дня уже действует другая версия: выберите день позже ") + date;
}
// The noun is the object of the verb and so in the accusative: «1 продажу», «2 продажи», «5
// продаж». The first form differs from the usual «продажа», which is easy to lose when copying
// forms from elsewhere.
QString MenuTexts::recalcQuestion(int count, const QString& date) const {
    return QStringLiteral("Пересчитать ") + textsCount(count) + QStringLiteral(" ") +
           plural(count, QStringLiteral("продажу"), QStringLiteral("продажи"), QStringLiteral("продаж")) +
           QStringLiteral(" с ") + date + QStringLiteral("?");
}
// Says «станет», will become, since the recalculation is still being offered. compareCost uses
// «стало» for two versions that already exist.
QString MenuTexts::recalcCost(const QString& before, const QString& after) const {
    return QStringLiteral("Себестоимость: было ") + before + QStringLiteral(", станет ") + after;
}
// These sales had no write-off at all, so for them the recalculation adds one instead of replacing
// it. The count is part of the number in recalcQuestion, not an addition to it.
QString MenuTexts::recalcWithoutRecipe(int count) const {
    return QStringLiteral("Из них без техкарты: ") + textsCount(count) +
           QStringLiteral(", по ним появится списание");
}
QString MenuTexts::recalcDone(int count) const {
    return QStringLiteral("Версия утверждена, пересчитано продаж: ") + textsCount(count);
}
QString MenuTexts::costByAverageOn(const QString& date) const {
    return QStringLiteral("плановая себестоимость по себестоимости единицы на складе на ") + date;
}

QString MenuTexts::createItemNamed(const QString& name) const {
    return QStringLiteral("Создать сырьё «") + name + QStringLiteral("»");
}
// Label for the number of base units in one package; packageFactorHelp gives a sample and
// packageFactorRequired is shown when it is missing.
QString MenuTexts::packageFactor(const QString& package, const QString& unit) const {
    return package + QStringLiteral(": сколько ") + unit;
}
QString MenuTexts::packageFactorHelp(const QString& unit) const {
    return QStringLiteral("Число в ") + unit + QStringLiteral(", например 5000");
}
QString MenuTexts::itemKind(const QString& code) const {
    static const QHash<QString, QString> table{
        {QStringLiteral("RAW"), QStringLiteral("Сырьё")},
        {QStringLiteral("SEMI_FINISHED"), QStringLiteral("Полуфабрикат")},
        {QStringLiteral("PACKAGING"), QStringLiteral("Упаковка")},
        {QStringLiteral("CONSUMABLE"), QStringLiteral("Расходные материалы")},
    };
    // An unlisted kind gives an empty string here, not a phrase, so a caller that builds a line
    // from it should be ready for nothing.
    return textsLookup(table, code, QString());
}
// Grams and millilitres are tested by code; everything else is worded as pieces. Another base unit
// would need its own test before the last return.
QString MenuTexts::unitName(const QString& code) const {
    if (code == u"g")
        return QStringLiteral("Граммы");
    if (code == u"ml")
        return QStringLiteral("Миллилитры");
    return QStringLiteral("Штуки");
}

// The time of the last update is added when there is one. Before the first load the subtitle is
// just the fixed part, without a loose dot.
QString MenuTexts::needSubtitle(const std::optional<QString>& updated) const {
    return QStringLiteral("Заявки кухонь ваших филиалов") +
           (updated ? QStringLiteral(" · обновлено ") + *updated : QString());
}
QString MenuTexts::stockOf(const QString& branch, const QString& stock) const {
    return branch + QStringLiteral(" · остаток ") + stock;
}
QString MenuTexts::linesShort(int count) const {
    return textsCount(count) + QStringLiteral(" стр.");
}
QString MenuTexts::arrives(const QString& date) const {
    return QStringLiteral("привезут ") + date;
}
QString MenuTexts::moreOrders(int count) const {
    return QStringLiteral("ещё ") + textsCount(count) + QStringLiteral(" · все заказы");
}
// Lines come before suppliers, both as plain numbers. The number of drafts may be larger than that
// of suppliers, since makeOrdersNote splits by warehouse as well.
QString MenuTexts::selectedSummary(int lines, int suppliers) const {
    return QStringLiteral("Выбрано строк: ") + textsCount(lines) + QStringLiteral(" · поставщиков: ") +
           textsCount(suppliers);
}
QString MenuTexts::makeOrders(int count) const {
    return QStringLiteral("Сформировать заказы (") + textsCount(count) + QStringLiteral(")");
}
QString MenuTexts::draftsMade(int count) const {
    return QStringLiteral("Создано черновиков заказов: ") + textsCount(count);
}
// Names a line left out when the drafts were made, so a partial result is not taken for a full
// one. draftsMade reports the part that succeeded.
QString MenuTexts::lineSkipped(const QString& name) const {
    return QStringLiteral("Не вошла строка: ") + name;
}

// Order statuses are masculine, for «заказ», while receiptStatus has feminine ones for «приёмка».
// DRAFT and CANCELLED occur in both tables, so the tables cannot be merged.
QString MenuTexts::orderStatus(const QString& code) const {
    static const QHash<QString, QString> table{
        {QStringLiteral("DRAFT"), QStringLiteral("Черновик")},
        {QStringLiteral("APPROVED"), QStringLiteral("Утверждён")},
        {QStringLiteral("SENT"), QStringLiteral("Отправлен")},
        {QStringLiteral("CONFIRMED"), QStringLiteral("Подтверждён")},
        {QStringLiteral("PARTIALLY_RECEIVED"), QStringLiteral("Принят частично")},
        {QStringLiteral("RECEIVED"), QStringLiteral("Принят")},
        {QStringLiteral("CLOSED_SHORT"), QStringLiteral("Закрыт с недопоставкой")},
        {QStringLiteral("CANCELLED"), QStringLiteral("Отменён")},
    };
    // An order with a status that has no row still opens and reads as being clarified; the raw
    // code stays hidden.
    return textsLookup(table, code, QStringLiteral("Статус уточняется"));
}
QString MenuTexts::orderTitle(const QString& no) const {
    return QStringLiteral("Заказ поставщику ") + no;
}
QString MenuTexts::warehouseOf(const QString& warehouse) const {
    return QStringLiteral("склад ") + warehouse;
}
QString MenuTexts::expectedOf(const QString& date) const {
    return QStringLiteral("ждали ") + date;
}
// Puts ordered and received side by side in the supplier's unit. What is left between them is the
// quantity that waiting words.
QString MenuTexts::lineFacts(const QString& unit, const QString& ordered, const QString& received) const {
    return unit + QStringLiteral(" · заказано ") + ordered + QStringLiteral(" · принято ") + received;
}
QString MenuTexts::waiting(const QString& qty) const {
    return QStringLiteral("Ждём ") + qty;
}
// Two known remarks have their own text. Any other code still gives a general one, so a new kind
// of warning is visible even before it is worded.
QString MenuTexts::orderWarning(const QString& code) const {
    if (code == u"BELOW_MIN_ORDER_AMOUNT")
        return QStringLiteral("Сумма ниже минимального заказа поставщика");
    if (code == u"NO_PRICE")
        return QStringLiteral("У части строк нет цены");
    return QStringLiteral("Есть замечание к заказу");
}
// Names how the order reached the supplier, as asked by howSent. Codes beyond the four tested read
// as «other», which also serves as the choice for a way not listed.
QString MenuTexts::sendChannel(const QString& code) const {
    if (code == u"WHATSAPP")
        return QStringLiteral("WhatsApp");
    if (code == u"PHONE")
        return QStringLiteral("По телефону");
    if (code == u"EMAIL")
        return QStringLiteral("Почтой");
    if (code == u"IN_PERSON")
        return QStringLiteral("Лично");
    return QStringLiteral("Другое");
}
QString MenuTexts::receiptAt(const QString& date) const {
    return QStringLiteral("Приёмка ") + date;
}

QString MenuTexts::minOrder(const QString& amount) const {
    return QStringLiteral("минимальный заказ ") + amount;
}
QString MenuTexts::leadTime(const QString& days) const {
    return QStringLiteral("привозит за ") + days + QStringLiteral(" дн.");
}
// An absent value is worded as no delay, matching the hint in paymentDelayHelp. The value "0" is
// not absent and would read «0 дн.».
QString MenuTexts::paymentDelayValue(const std::optional<QString>& days) const {
    if (!days)
        return QStringLiteral("Без отсрочки");
    return *days + QStringLiteral(" дн.");
}
// Without a package the price stands alone; with one it is tied to the unit, so "3 000 ₸" and
// "box" give «3 000 ₸ за коробку». The code goes through perUnit, which is why a display name
// should not be passed here.
QString MenuTexts::priceOf(const QString& price, const std::optional<QString>& package) const {
    if (!package)
        return price;
    return price + QStringLiteral(" за ") + perUnit(*package);
}
// The words are in the accusative because they follow «за»: «за коробку», «за банку». They are not
// labels and would read wrongly at the start of a line.
QString MenuTexts::perUnit(const QString& package) const {
    static const QHash<QString, QString> table{
        {QStringLiteral("box"), QStringLiteral("коробку")},
        {QStringLiteral("jar"), QStringLiteral("банку")},
        {QStringLiteral("bag"), QStringLiteral("мешок")},
        {QStringLiteral("bucket"), QStringLiteral("ведро")},
        {QStringLiteral("pack"), QStringLiteral("упаковку")},
        {QStringLiteral("bottle"), QStringLiteral("бутылку")},
        {QStringLiteral("g"), QStringLiteral("г")},
        {QStringLiteral("kg"), QStringLiteral("кг")},
        {QStringLiteral("ml"), QStringLiteral("мл")},
        {QStringLiteral("l"), QStringLiteral("л")},
        {QStringLiteral("pcs"), QStringLiteral("шт")},
    };
    // The code itself is the fallback, so a package without a row still shows something after
    // «за».
    return textsLookup(table, package, package);
}
// Three codes have their own words and the remaining ones read as «other». For a first price no
// reason is asked at all, see firstPriceHelp.
QString MenuTexts::priceReason(const QString& code) const {
    if (code == u"SUPPLIER_RAISED")
        return QStringLiteral("Поставщик поднял цену");
    if (code == u"NEW_CONTRACT")
        return QStringLiteral("Новый договор");
    if (code == u"INPUT_ERROR")
        return QStringLiteral("Ошибка ввода");
    return QStringLiteral("Другое");
}
// Words one journal entry in three shapes. No earlier price gives «Мука: первая цена 300 ₸», two
// prices give «Мука: было 300 ₸, стало 350 ₸», and a price taken away gives «стало без цены».
QString MenuTexts::priceChange(const QString& product, const std::optional<QString>& before,
                               const std::optional<QString>& after) const {
    // The earlier price must be tested first: the line below dereferences it. In this branch the
    // new price is expected to be present, since a first entry without one would have nothing to
    // report.
    if (!before)
        return product + QStringLiteral(": первая цена ") + after.value_or(QString());
    return product + QStringLiteral(": было ") + *before + QStringLiteral(", стало ") +
           after.value_or(QStringLiteral("без цены"));
}
QString MenuTexts::packageGross(const QString& unit) const {
    return QStringLiteral("Брутто, ") + unit;
}
QString MenuTexts::packageNet(const QString& unit) const {
    return QStringLiteral("Нетто, ") + unit;
}
// Label of the price field, narrowed once the unit is known: "box" gives «Цена за коробку, ₸».
// Until then the plain form avoids naming a unit the user has not picked.
QString MenuTexts::firstPrice(const std::optional<QString>& package) const {
    if (!package)
        return QStringLiteral("Цена, ₸");
    return QStringLiteral("Цена за ") + perUnit(*package) + QStringLiteral(", ₸");
}
// Shows the conversion the net field causes: «1 коробка = 10 кг на склад». The package must come
// in the nominative here, so the words of perUnit do not fit.
QString MenuTexts::packageToStock(const QString& package, const QString& qty) const {
    return QStringLiteral("1 ") + package + QStringLiteral(" = ") + qty + QStringLiteral(" на склад");
}

QString MenuTexts::receiptTitle(const QString& no) const {
    return QStringLiteral("Приёмка по заказу ") + no;
}
// Follows the path of a delivery from draft to posted, with cancelled as the other ending. The
// endings are feminine, to agree with «приёмка».
QString MenuTexts::receiptStatus(const QString& code) const {
    static const QHash<QString, QString> table{
        {QStringLiteral("DRAFT"), QStringLiteral("Черновик")},
        {QStringLiteral("CHECKING"), QStringLiteral("Проверка")},
        {QStringLiteral("READY_TO_POST"), QStringLiteral("Готова к проведению")},
        {QStringLiteral("POSTED"), QStringLiteral("Проведена")},
        {QStringLiteral("CANCELLED"), QStringLiteral("Отменена")},
    };
    return textsLookup(table, code, QStringLiteral("Статус уточняется"));
}
// Advice for the person holding the document at its current stage. CANCELLED has a name in
// receiptStatus but no row here, so the optional result lets the screen leave the note out instead
// of drawing an empty one.
std::optional<QString> MenuTexts::receiptNote(const QString& status) const {
    static const QHash<QString, QString> table{
        {QStringLiteral("DRAFT"), QStringLiteral("Нажмите на строку и укажите, сколько привезли, брак и срок "
                                                 "годности. Черновик склад не меняет")},
        {QStringLiteral("CHECKING"),
         QStringLiteral("Проверьте строки. Провести может тот, у кого есть право проводить приход")},
        {QStringLiteral("READY_TO_POST"),
         QStringLiteral("Всё проверено. После проведения товар придёт на склад")},
        {QStringLiteral("POSTED"),
         QStringLiteral(
             "Приёмка проведена и не меняется. Вернуть товар можно возвратом поставщику на складе")},
    };
    return textsFind(table, status);
}
QString MenuTexts::rejectOf(const QString& qty) const {
    return QStringLiteral("Брак: ") + qty;
}
QString MenuTexts::rejectedQty(const QString& qty) const {
    return QStringLiteral("брак ") + qty;
}
QString MenuTexts::priceIs(const QString& price) const {
    return QStringLiteral("Цена ") + price;
}
QString MenuTexts::toStock(const QString& package, const QString& item) const {
    return package + QStringLiteral(" · на склад ") + item;
}
QString MenuTexts::goodUntil(const QString& date) const {
    return QStringLiteral("годен до ") + date;
}
// Takes the package as ready wording and does not run it through perUnit, unlike firstPrice. Pass
// the accusative form, or the phrase after «за» will not agree.
QString MenuTexts::pricePer(const QString& package) const {
    return QStringLiteral("Цена за ") + package + QStringLiteral(", ₸");
}
QString MenuTexts::orderedOf(const QString& qty) const {
    return QStringLiteral("заказано ") + qty;
}
QString MenuTexts::unitOf(const QString& package) const {
    return QStringLiteral("Единица: ") + package;
}
// Supplier and price are each optional and bring their own separator, so no stray comma or colon
// is left. A date alone gives «Прошлый приход 5 мая»; with both it ends in «, База: 3 000 ₸».
QString MenuTexts::lastReceipt(const QString& date, const std::optional<QString>& supplier,
                               const std::optional<QString>& price) const {
    return QStringLiteral("Прошлый приход ") + date +
           (supplier ? QStringLiteral(", ") + *supplier : QString()) +
           (price ? QStringLiteral(": ") + *price : QString());
}

// Worded here, not quoted: for a language review.
QString MenuTexts::dishWord() const {
    return QStringLiteral("Блюдо");
}
QString MenuTexts::search() const {
    return QStringLiteral("Поиск");
}
QString MenuTexts::addonGroupAction() const {
    return QStringLiteral("Группа добавок");
}
QString MenuTexts::semisTitle() const {
    return QStringLiteral("Полуфабрикаты");
}
QString MenuTexts::photoMissing() const {
    return QStringLiteral("Фото не загружено");
}
QString MenuTexts::noPhotoHint() const {
    return QStringLiteral("Фото нет");
}
QString MenuTexts::select() const {
    return QStringLiteral("Выбрать");
}
QString MenuTexts::selectDone() const {
    return QStringLiteral("Готово");
}
// Names the menu in full, while bulkHide has the short form for tighter places. bulkStop and
// bulkStopOn are another such pair; both forms of a pair lead to the same kind of action.
QString MenuTexts::bulkRemove() const {
    return QStringLiteral("Убрать из меню");
}
QString MenuTexts::bulkStop() const {
    return QStringLiteral("На стоп");
}
QString MenuTexts::whereActs() const {
    return QStringLiteral("Где действует");
}
QString MenuTexts::removeShort() const {
    return QStringLiteral("Убрать");
}
QString MenuTexts::qtyLabel() const {
    return QStringLiteral("Количество");
}
QString MenuTexts::piecesQty() const {
    return QStringLiteral("Количество, шт");
}
QString MenuTexts::recipe() const {
    return QStringLiteral("Техкарта");
}
// The total is per portion, so it is comparable with the price of one size and not with the cost
// of a batch.
QString MenuTexts::totalPerPortion() const {
    return QStringLiteral("Итого на порцию");
}
QString MenuTexts::newItemTitle() const {
    return QStringLiteral("Новое сырьё");
}
QString MenuTexts::baseUnit() const {
    return QStringLiteral("Единица учёта");
}
QString MenuTexts::tabNeed() const {
    return QStringLiteral("Потребность");
}
// checkOrdersNote quotes this tab when it sends the user to check new drafts. Reword both at once.
QString MenuTexts::tabSupplierOrders() const {
    return QStringLiteral("Заказы поставщикам");
}
QString MenuTexts::kitchenRequest() const {
    return QStringLiteral("Заявка кухни");
}
QString MenuTexts::requested() const {
    return QStringLiteral("Просят");
}
QString MenuTexts::dailyUse() const {
    return QStringLiteral("Расход в день");
}
QString MenuTexts::noSupplierChosen() const {
    return QStringLiteral("Без выбранного поставщика");
}
// The four metric texts follow a number drawn by the screen, hence the lower case and the form
// without a count of their own.
QString MenuTexts::metricLines() const {
    return QStringLiteral("строк в заявках кухни");
}
QString MenuTexts::metricOnWay() const {
    return QStringLiteral("позиции уже в пути");
}
// Counts lines where a supplier still has to be picked. metricNone is a separate group, lines that
// have none, and the steps to solve them differ, so the two numbers should not be added into one.
QString MenuTexts::metricChoose() const {
    return QStringLiteral("нужно выбрать поставщика");
}
QString MenuTexts::metricNone() const {
    return QStringLiteral("без поставщика");
}
QString MenuTexts::awaitedTitle() const {
    return QStringLiteral("Ожидается по заказам");
}
QString MenuTexts::noOpenOrders() const {
    return QStringLiteral("Открытых заказов нет");
}
QString MenuTexts::noRequests() const {
    return QStringLiteral("Заявок кухни нет");
}
QString MenuTexts::onTheWay() const {
    return QStringLiteral("В пути");
}
QString MenuTexts::chooseSupplier() const {
    return QStringLiteral("Выберите поставщика");
}
QString MenuTexts::noOrders() const {
    return QStringLiteral("Заказов поставщикам пока нет");
}
QString MenuTexts::awaited() const {
    return QStringLiteral("Ждём");
}
QString MenuTexts::orderApproved() const {
    return QStringLiteral("Заказ утверждён");
}
// The mark is set by hand after the message has really gone, as whatsappNote explains. howSent
// asks for the channel, and markedSent confirms.
QString MenuTexts::markSent() const {
    return QStringLiteral("Отметить отправленным");
}
QString MenuTexts::howSent() const {
    return QStringLiteral("Как заказ ушёл поставщику");
}
QString MenuTexts::markedSent() const {
    return QStringLiteral("Отмечено: заказ отправлен");
}
QString MenuTexts::supplierConfirmed() const {
    return QStringLiteral("Поставщик подтвердил");
}
QString MenuTexts::markedConfirmed() const {
    return QStringLiteral("Отмечено: поставщик подтвердил");
}
QString MenuTexts::messageTitle() const {
    return QStringLiteral("Текст для поставщика");
}
QString MenuTexts::whatsappLink() const {
    return QStringLiteral("Ссылка WhatsApp");
}
QString MenuTexts::cancelOrder() const {
    return QStringLiteral("Отменить заказ");
}
QString MenuTexts::orderCancelled() const {
    return QStringLiteral("Заказ отменён");
}
// Ends an order that will not arrive in full; closeShortNote states the effect and CLOSED_SHORT is
// the resulting status. cancelOrder is the other way to end one.
QString MenuTexts::closeShort() const {
    return QStringLiteral("Закрыть с недопоставкой");
}
QString MenuTexts::closedShort() const {
    return QStringLiteral("Заказ закрыт с недопоставкой");
}
QString MenuTexts::orderReceipts() const {
    return QStringLiteral("Приёмки по заказу");
}
QString MenuTexts::receiveDelivery() const {
    return QStringLiteral("Принять поставку");
}
// For a delivery already begun; receiveDelivery starts a new one. Offering the wrong one could
// leave two open documents for the same goods.
QString MenuTexts::continueReceipt() const {
    return QStringLiteral("Продолжить приёмку");
}
QString MenuTexts::noPriceShort() const {
    return QStringLiteral("без цены");
}
QString MenuTexts::package() const {
    return QStringLiteral("Упаковка");
}
QString MenuTexts::colReceived() const {
    return QStringLiteral("Принято");
}
QString MenuTexts::colChange() const {
    return QStringLiteral("Изменение");
}
QString MenuTexts::createSupplier() const {
    return QStringLiteral("Создать поставщика");
}
QString MenuTexts::contactName() const {
    return QStringLiteral("Контактное лицо");
}
// The same sample format is written out in whatsappHelp, missingPhone and missingWhatsapp. Hint
// and error should show one pattern, so change the four together.
QString MenuTexts::phoneHelp() const {
    return QStringLiteral("В формате +7 701 123 45 67");
}
QString MenuTexts::supplierWhatsapp() const {
    return QStringLiteral("WhatsApp");
}
QString MenuTexts::whatsappHelp() const {
    return QStringLiteral("Сюда уходит текст заказа. В формате +7 701 123 45 67");
}
QString MenuTexts::leadTimeDays() const {
    return QStringLiteral("Срок доставки, дней");
}
QString MenuTexts::minOrderAmount() const {
    return QStringLiteral("Минимальный заказ, ₸");
}
QString MenuTexts::missingSupplierName() const {
    return QStringLiteral("Напишите название поставщика");
}
QString MenuTexts::missingPhone() const {
    return QStringLiteral("Телефон в формате +7 701 123 45 67");
}
QString MenuTexts::missingWhatsapp() const {
    return QStringLiteral("WhatsApp в формате +7 701 123 45 67");
}
QString MenuTexts::supplierCreated() const {
    return QStringLiteral("Поставщик создан");
}
QString MenuTexts::supplierName() const {
    return QStringLiteral("Название поставщика");
}
QString MenuTexts::itemColumn() const {
    return QStringLiteral("Позиция");
}
QString MenuTexts::stockItem() const {
    return QStringLiteral("Позиция склада");
}
QString MenuTexts::postedAt() const {
    return QStringLiteral("Когда проведено");
}
QString MenuTexts::cancelReason() const {
    return QStringLiteral("Причина отмены");
}
QString MenuTexts::pickExpiryDate() const {
    return QStringLiteral("Выберите дату «годен до»");
}
// Slots count whole dishes, so the number is an integer from 1. Packaging lines just need an
// amount above zero, which is why packagingLineNeeded is worded more loosely.
QString MenuTexts::slotQtyNeeded() const {
    return QStringLiteral("Укажите в каждом слоте количество: целое число от 1");
}
// An addon that replaces something must say what it takes the place of in the recipe; without that
// there is no line to swap.
QString MenuTexts::addonReplacesRequired() const {
    return QStringLiteral("Выберите, что добавка заменяет в техкарте");
}
QString MenuTexts::bulkHide() const {
    return QStringLiteral("Убрать");
}
QString MenuTexts::bulkStopOn() const {
    return QStringLiteral("Поставить на стоп");
}
// Same words as chooseSupplier, kept apart as a hint. The column and label methods that follow
// repeat earlier texts in the same way, so one place on screen can be reworded without the other.
QString MenuTexts::chooseSupplierHint() const {
    return QStringLiteral("Выберите поставщика");
}
QString MenuTexts::openMadeOrder() const {
    return QStringLiteral("Открыть заказ");
}
QString MenuTexts::colBranch() const {
    return QStringLiteral("Филиал");
}
QString MenuTexts::colOnWay() const {
    return QStringLiteral("В пути");
}
QString MenuTexts::orderColumn() const {
    return QStringLiteral("Заказ");
}
QString MenuTexts::supplierLabel() const {
    return QStringLiteral("Поставщик");
}
QString MenuTexts::warehouseLabel() const {
    return QStringLiteral("Склад");
}
QString MenuTexts::statusColumn() const {
    return QStringLiteral("Статус");
}
QString MenuTexts::sumColumn() const {
    return QStringLiteral("Сумма");
}
QString MenuTexts::withoutPrice() const {
    return QStringLiteral("нет цены");
}
QString MenuTexts::packageColumn() const {
    return QStringLiteral("Упаковка");
}
QString MenuTexts::receivedColumn() const {
    return QStringLiteral("Принято");
}
QString MenuTexts::priceColumn() const {
    return QStringLiteral("Цена");
}
QString MenuTexts::copyText() const {
    return QStringLiteral("Копировать");
}
QString MenuTexts::historyTitle() const {
    return QStringLiteral("История");
}
QString MenuTexts::changeEvent() const {
    return QStringLiteral("Изменение");
}
QString MenuTexts::noPurchaseOrders() const {
    return QStringLiteral("Заказов пока нет");
}
// Receiving and cancelling wait for the list of deliveries. Without it there is no telling whether
// to offer receiveDelivery or continueReceipt, or whether goods have already come in. reloadOrder
// is the button that tries again.
QString MenuTexts::receiptsNotLoaded() const {
    return QStringLiteral("Не удалось загрузить приёмки по заказу: приёмку и отмену можно будет выбрать после обновления");
}
// A failed load must not look like noOpenOrders: an empty list would suggest nothing is on the way
// and lead to ordering the same goods twice.
QString MenuTexts::awaitedNotLoaded() const {
    return QStringLiteral("Не удалось загрузить заказы в пути");
}
QString MenuTexts::reloadOrder() const {
    return QStringLiteral("Обновить");
}
